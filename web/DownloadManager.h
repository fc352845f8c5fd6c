#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>

class QCefDownloadItem;

// The downloads pages start in the embedded browser: each new one is saved
// where the user chooses, each is forgotten once cancelled or complete, and
// whatever still runs when the application quits is cancelled.
class DownloadManager
{
public:
    static DownloadManager &instance();

    // From the browser view's new-download hook, inside the engine's
    // request: the save dialog runs here.
    void AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    void UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);

    // Cancels every download still in progress, in ascending id order.
    void cancelAll();
    QList<quint32> downloadIds() const { return m_items.keys(); }

private:
    DownloadManager();
    ~DownloadManager();
    DownloadManager(const DownloadManager &) = delete;
    DownloadManager &operator=(const DownloadManager &) = delete;

    QMap<quint32, QSharedPointer<QCefDownloadItem>> m_items;
};
