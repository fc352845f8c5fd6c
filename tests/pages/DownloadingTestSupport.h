#pragma once

// Shared by the downloading page's tests: items known to the download
// manager, modal boxes answered from a timer, and the engine's transfer
// events of one task counted.

#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"

#include <QApplication>
#include <QAtomicInt>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace DownloadingTestSupport {

// An unfinished task known to the download manager's map, not stored.
inline LibraryItemPtr memoryItem(int fileId, int state, int location = MEDIA_VIDEO | MEDIA_DOWNLOADING,
                                 const QString &sourceUrl = QStringLiteral("https://www.example.com/watch?v=1"))
{
    LibraryItemPtr item(new LibraryItem());
    item->insert_time = fileId;
    item->progressState = state;
    item->medialocation = location;
    item->title = QStringLiteral("Task %1").arg(fileId);
    item->format = QStringLiteral("mp4");
    item->sourceUrl = sourceUrl;
    DataManage::instance()->cacheItem(item);
    return item;
}

// Runs act on the modal box that opens next; whatever is still open after
// five seconds is closed, so a failing test never hangs.
inline void whenModalOpens(QObject *guard, std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(guard);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, guard, [poll, act] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(box);
        }
    });
    poll->start();
    QTimer::singleShot(5000, guard, [] {
        while (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
}

// Counts the engine's progress reports of one task.
class ProgressCounter : public QObject
{
public:
    explicit ProgressCounter(int taskId)
        : m_taskId(taskId)
    {
        connect(Zarovudoridera::instance(), &Zarovudoridera::sDownloading, this,
                [this](int id, int, int, qlonglong, qlonglong, qlonglong, int) {
                    if (id == m_taskId)
                        m_count.ref();
                },
                Qt::DirectConnection);
    }
    int count() const { return m_count.loadAcquire(); }

private:
    int m_taskId;
    QAtomicInt m_count;
};

} // namespace DownloadingTestSupport
