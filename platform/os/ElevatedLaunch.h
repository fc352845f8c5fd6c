#pragma once

#include <QObject>
#include <QString>

class QProcess;

// Starts a downloaded installer with administrator rights through the
// elevation launcher (Debian's pkexec), with the installer's absolute path
// as its only argument and no shell between them. The launch object lives
// until the launcher ends, independent of whoever asked for it; connect to
// failed() with a context object that may go away first.
class ElevatedLaunch : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kDefaultLauncher = "/usr/bin/pkexec";

    // Makes the file executable for its owner and starts the launcher (the
    // default one when empty). Failures come through failed(), from the
    // event loop.
    static ElevatedLaunch *launchElevated(const QString &path, const QString &launcher = QString());

signals:
    // The launcher could not start, or refused (its exit codes 126, 127:
    // the user dismissed the prompt or is not allowed).
    void failed(const QString &reason);
    void started();

private:
    ElevatedLaunch(const QString &path, const QString &launcher);
    void onFinished(int exitCode, int exitStatus);

    QProcess *m_process = nullptr;
};
