#pragma once

// What the start-up tests share: the program run as a process, its windows
// on the test's display, and its data folder and single-instance lock.

#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"

#include "platform/os/SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <sys/stat.h>

namespace StartupTestSupport {

using Program = ProgramProcess;

inline constexpr char kAppName[] = "Velkora";

// Window ids of top-level windows titled like the product, visible ones only
// when asked. The search is waited for however long it takes: on a processor
// shared out thinly it took over five seconds, and a search cut short would
// read as "no window". A display that hangs is bounded by the test's limit.
inline QStringList productWindows(bool onlyVisible)
{
    QStringList args{QStringLiteral("search")};
    if (onlyVisible)
        args << QStringLiteral("--onlyvisible");
    args << QStringLiteral("--name") << QStringLiteral("^%1$").arg(QLatin1String(kAppName));
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    xdotool.waitForFinished(-1);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What a failed count of product windows saw: each window's place, size,
// kind and owner, as the window system tells them.
inline QString describeProductWindows()
{
    QString text;
    for (const QString &id : productWindows(true)) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NAME"),
                                              QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("WM_TRANSIENT_FOR")});
        xprop.waitForFinished(-1);
        QProcess geometry;
        geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id});
        geometry.waitForFinished(-1);
        text += QString::fromLocal8Bit(geometry.readAllStandardOutput() + xprop.readAllStandardOutput());
    }
    return text.isEmpty() ? QStringLiteral("(none)\n") : text;
}

// Whether program shows a product window within the time (several times as
// long under the sanitizers). Its output is read all along, so the failure
// message tells what it did, and the wait ends when it has ended.
inline bool waitForVisibleWindow(Program &program, int timeoutMs = 60000)
{
    timeoutMs *= TestEnv::timeScale();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!productWindows(true).isEmpty())
            return true;
        QElapsedTimer turn;
        turn.start();
        while (turn.elapsed() < 100) {
            if (program.process().state() == QProcess::NotRunning)
                return false;
            program.waitForActivity(int(100 - turn.elapsed()));
        }
    }
    return false;
}

inline QString dataFolder()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/velkora");
}

// A file's permission bits, without following a link; 07777 where there
// is nothing.
inline mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
}

// What every start-up test needs before it starts the program: a display,
// the tests' build of the program, and the folder run_test.sh names, under
// which the started programs look their lock up (the test then looks there
// too). The folder, or why there is none.
inline QString takeSystemRoot(QString *why)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        *why = QStringLiteral("run under xvfb-run");
        return QString();
    }
    if (!QFileInfo::exists(TestEnv::programPath())) {
        *why = QStringLiteral("no program at ") + TestEnv::programPath();
        return QString();
    }
    const QString root = qEnvironmentVariable("VELKORA_TEST_SYSTEM_ROOT");
    if (root.isEmpty()) {
        *why = QStringLiteral("run through run_test.sh");
        return QString();
    }
    SingleInstance::setSystemRootForTest(root);
    return root;
}

inline QString lockFile()
{
    return SingleInstance(QString::fromLatin1(kAppName)).lockName();
}

} // namespace StartupTestSupport
