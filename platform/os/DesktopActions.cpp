#include "platform/os/DesktopActions.h"

#include <QAtomicPointer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

void DesktopActions::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}
