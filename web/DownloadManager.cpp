/*
 * Holds a shared pointer to each running download under its id, so the item lives at least until
 * it is cancelled or complete. AddNewDownloadItem files and starts an item, and UpdateDownloadItem
 * drops it on a final state. cancelAll runs when the application is about to quit and again in the
 * destructor, where it finds only what was added in between.
 */
#include "web/DownloadManager.h"

#include "platform/cef/QCefDownloadItem.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

void logItem(const char *tag, const QCefDownloadItem &item)
{
    qDebug().noquote().nospace() << tag << "\n"
                                 << "  id: " << item.id() << "\n"
                                 << "  name: " << item.suggestedFileName() << "\n"
                                 << "  path: " << item.fullPath() << "\n"
                                 << "  percent: " << item.percentComplete() << "%, " << item.totalBytes() << "/"
                                 << item.receivedBytes() << "\n"
                                 << "  canceled: " << item.isCanceled() << "\n"
                                 << "  complete: " << item.isComplete();
}

} // namespace

DownloadManager &DownloadManager::instance()
{
    // Made before the application object exists, the manager has nothing to connect its quit hook
    // to, and only the destructor is left to cancel.
    static DownloadManager manager;
    return manager;
}

DownloadManager::DownloadManager()
{
    // At quit the browser profile still exists; in the static destructor,
    // after main has returned, it no longer does.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] { cancelAll(); });
}

DownloadManager::~DownloadManager()
{
    cancelAll();
}

void DownloadManager::AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    if (!item)
        return;
    logItem("DownloadManager::AddNewDownloadItem:", *item);
    // Filed before start, so an update that arrives while start is still running finds the item in
    // the map.
    m_items.insert(item->id(), item);
    item->start(QString(), true);
}

void DownloadManager::UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    if (!item)
        return;
    logItem("DownloadManager::UpdateDownloadItem:", *item);
    if (item->isCanceled() || item->isComplete())
        m_items.remove(item->id());
}

void DownloadManager::cancelAll()
{
    // Cancelling reports back through UpdateDownloadItem: work on a copy.
    const auto items = m_items;
    m_items.clear();
    for (const auto &item : items) {
        qDebug() << "[DownloadManager] cancelling" << item->id();
        item->cancel();
    }
}
