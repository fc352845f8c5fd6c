#include "platform/os/DesktopActions.h"

#include <QAtomicPointer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

const char kFileManagerService[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";

QAtomicPointer<DesktopActions> g_standIn;

DesktopActions *desktopDefault()
{
    static DesktopActions actions;
    return &actions;
}

} // namespace

DesktopActions::~DesktopActions() = default;

DesktopActions *DesktopActions::instance()
{
    if (DesktopActions *standIn = g_standIn.loadAcquire())
        return standIn;
    return desktopDefault();
}

void DesktopActions::setInstance(DesktopActions *actions)
{
    g_standIn.storeRelease(actions);
}

void DesktopActions::openFolder(const QString &folder)
{
    openWithDesktop(QUrl::fromLocalFile(folder), Target::Folder);
}

void DesktopActions::showFile(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).path();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kFileManagerService),
                                                       QLatin1String(kFileManagerPath),
                                                       QLatin1String(kFileManagerService),
                                                       QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(filePath).toString()} << QString();
    // Asynchronous: an absent or slow file manager must not hold the GUI
    // thread. Without one, the folder opens instead.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [folder](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<> reply = *w;
        if (reply.isError()) {
            qDebug() << "[showFile] no file manager on the session bus:" << reply.error().name();
            DesktopActions::instance()->openFolder(folder);
        }
        w->deleteLater();
    });
}

void DesktopActions::openFile(const QString &filePath)
{
    openWithDesktop(QUrl::fromLocalFile(filePath), Target::File);
}

void DesktopActions::openUrl(const QUrl &url)
{
    openWithDesktop(url, Target::Address);
}

void DesktopActions::openWithDesktop(const QUrl &url, Target target)
{
    const bool local = url.isLocalFile();
    // A relative path would be taken from the working folder, and one that
    // begins with "-" would reach the opener as an option.
    const QString path = local ? QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath()) : QString();
    const QString what = local ? QDir::toNativeSeparators(path) : url.toString();
    if (!local && url.isRelative()) {
        qDebug() << "[DesktopActions] not an address; not handed to the desktop";
        reportFailure(target, what);
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Qt then looks for a browser or a desktop tool of its own.
        if (!QDesktopServices::openUrl(local ? QUrl::fromLocalFile(path) : url))
            reportFailure(target, what, local && !QFileInfo::exists(path) ? Failure::Missing : Failure::NoProgram);
        return;
    }
    // Not detached, to learn its exit code: xdg-open ends with 2 when the
    // file or folder does not exist, 3 or 4 when no program takes it. It
    // may wait for the program it started; the process object then lives
    // on, and leaving the program does not end that program.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({local ? path : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QPointer<DesktopActions> self(this);
    QElapsedTimer started;
    started.start();
    connect(process, &QProcess::errorOccurred, process, [process, self, target, what](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qDebug() << "[DesktopActions] the opener did not start";
        if (self)
            self->reportFailure(target, what);
        process->deleteLater();
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
            [process, self, target, what, local, path, started](int code, QProcess::ExitStatus status) {
                if ((status != QProcess::NormalExit || code != 0) && started.elapsed() < kOpenFailureWindowMs) {
                    qDebug() << "[DesktopActions] the opener ended with" << code;
                    // Some desktops' openers end with "failed" rather than
                    // 2 for a missing file: once it failed, look.
                    const bool missing = local && (code == 2 || !QFileInfo::exists(path));
                    if (self)
                        self->reportFailure(target, what, missing ? Failure::Missing : Failure::NoProgram);
                }
                process->deleteLater();
            });
    process->start();
}

void DesktopActions::reportFailure(Target target, const QString &what, Failure failure)
{
    QMetaObject::invokeMethod(
        this, [this, target, what, failure] { emit openFailed(target, what, failure); }, Qt::QueuedConnection);
}
