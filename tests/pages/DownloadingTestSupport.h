#pragma once

// Shared by the downloading page's tests: items known to the download
// manager, modal boxes answered from a timer, and the engine's transfer
// events of one task counted.

#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/TestServer.h"

#include <QBuffer>
#include <QImage>

#include <QApplication>
#include <QAtomicInt>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

Q_DECLARE_METATYPE(PROGRESS_STATE)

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

// An unfinished task created and stored by the download manager, as a
// request would create it (waiting, no transfer started).
inline LibraryItemPtr storedItem(const QString &title, const QString &sourceUrl,
                                 int location = MEDIA_VIDEO | MEDIA_DOWNLOADING)
{
    return DataManage::instance()->insertLibrary(QString(), QString(), 720, 0, 0, title, 0, QString(), QString(),
                                                 sourceUrl, QStringLiteral("mp4"), DownloadFixture::downloadFolder(),
                                                 location, 0, QString(), false, QString());
}

using DownloadFixture::setUpAnalytics;
using DownloadFixture::videoRequest;

inline int eventCount(const TestServer &server, const QString &name)
{
    return DownloadFixture::analyticsEventCount(server, name);
}

// n stored tasks titled "<prefix> 01" and on, each of its own source.
inline QList<LibraryItemPtr> makeTasks(int n, const QString &prefix)
{
    QList<LibraryItemPtr> items;
    for (int i = 0; i < n; ++i)
        items << storedItem(QStringLiteral("%1 %2").arg(prefix).arg(i + 1, 2, 10, QLatin1Char('0')),
                            QStringLiteral("https://site.example/%1/%2").arg(prefix).arg(i));
    return items;
}

// A picture of one colour, as PNG bytes.
inline QByteArray pngOf(const QColor &colour, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Runs act on the modal box that opens next in the calling test (function
// and data row). A box act leaves open is closed five seconds after act
// returned, so a failing test never hangs; nothing else is ever closed, and
// a request whose test has ended lapses, so no later test's window (a card
// it keeps up on purpose, a question it is answering) is touched.
inline void whenModalOpens(QObject *guard, std::function<void(QWidget *)> act)
{
    const QByteArray function(QTest::currentTestFunction());
    const QByteArray row(QTest::currentDataTag());
    const auto sameTest = [function, row] {
        return function == QTest::currentTestFunction() && row == QTest::currentDataTag();
    };
    auto *poll = new QTimer(guard);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, guard, [guard, poll, act, sameTest] {
        QWidget *box = sameTest() ? QApplication::activeModalWidget() : nullptr;
        if (sameTest() && !box)
            return;
        // act may turn an event loop that deletes the poll.
        poll->stop();
        poll->deleteLater();
        if (!box)
            return;
        const QPointer<QWidget> handled(box);
        act(box);
        QTimer::singleShot(5000, guard, [handled, sameTest] {
            if (handled && handled->isVisible() && sameTest())
                handled->close();
        });
    });
    poll->start();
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
