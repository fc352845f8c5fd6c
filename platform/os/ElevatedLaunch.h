#pragma once

#include "platform/os/TrustedHelper.h"

#include <QObject>
#include <QString>

class QProcess;

// Starts a downloaded installer with administrator rights: the elevation
// launcher (Debian's pkexec) runs the program's update helper with the
// installer's and the signature's absolute paths, and no shell between
// them; the helper runs a verified private copy (ElevatedInstall). Only a
// helper that root alone can change, with all it loads (TrustedHelper), is
// ever handed to the launcher: a build in the user's own folders has none.
// Before the launcher asks for a password, the helper is started once
// without rights to see that the loader finds all it needs: the launcher
// ends with 127 both when it cannot authenticate and when the helper does
// not load, and a broken install is no refused password.
// The launch object lives until the launcher ends, independent of whoever
// asked for it; connect to failed() with a context object that may go away
// first.
class ElevatedLaunch : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kDefaultLauncher = "/usr/bin/pkexec";

    // Starts the launcher (the default one when empty). Failures come
    // through failed() or helperCannotStart(), from the event loop. Null,
    // and nothing started, when the helper may not be elevated
    // (TrustedHelper::checkedPath); refusal then says why.
    static ElevatedLaunch *launchElevated(const QString &installerPath, const QString &signaturePath,
                                          const QString &launcher = QString(),
                                          TrustedHelper::Refusal *refusal = nullptr);

    // The update helper: the installed one (libexec/velkora beside the
    // program's lib/velkora) where it exists, else the one beside the
    // executable, as a build has it.
    static QString helperPath();
#ifdef VELKORA_TEST_BUILD
    // Tests only: another helper; empty restores the program's own.
    // Defined by the tests' support code only.
    static void setHelperPathForTest(const QString &path);
#endif

signals:
    // The launcher could not start, or refused (its exit codes 126, 127:
    // the user dismissed the prompt or is not allowed), or the helper ran
    // nothing (the copy did not verify or could not be made or run).
    void failed(const QString &reason);
    // The helper did not start without rights either (the loader misses a
    // library, or it is no program): the launcher was not started.
    void helperCannotStart(const QString &reason);
    void started();

private:
    ElevatedLaunch(const QStringList &arguments, const QString &launcher);
    void onChecked(int exitCode, int exitStatus);
    void onFinished(int exitCode, int exitStatus);

    QProcess *m_check = nullptr;
    QProcess *m_process = nullptr;
};
