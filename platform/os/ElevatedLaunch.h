#pragma once

#include <QObject>
#include <QString>

class QProcess;

// Starts a downloaded installer with administrator rights: the elevation
// launcher (Debian's pkexec) runs the program's update helper with the
// installer's and the signature's absolute paths, and no shell between
// them; the helper runs a verified private copy (ElevatedInstall). The
// launch object lives until the launcher ends, independent of whoever asked
// for it; connect to failed() with a context object that may go away first.
class ElevatedLaunch : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kDefaultLauncher = "/usr/bin/pkexec";

    // Starts the launcher (the default one when empty). Failures come
    // through failed(), from the event loop.
    static ElevatedLaunch *launchElevated(const QString &installerPath, const QString &signaturePath,
                                          const QString &launcher = QString());

    // The update helper beside the program's executable.
    static QString helperPath();
    // Tests only: another helper; empty restores the program's own.
    static void setHelperPathForTest(const QString &path);

signals:
    // The launcher could not start, or refused (its exit codes 126, 127:
    // the user dismissed the prompt or is not allowed), or the helper ran
    // nothing (the copy did not verify or could not be made or run).
    void failed(const QString &reason);
    void started();

private:
    ElevatedLaunch(const QStringList &arguments, const QString &launcher);
    void onFinished(int exitCode, int exitStatus);

    QProcess *m_process = nullptr;
};
