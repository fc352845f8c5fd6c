#pragma once

// Shared by the downloading page's tests: items known to the download
// manager, modal boxes answered from a timer, and the engine's transfer
// events of one task counted.

#include "account/GAnalytics.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/TestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <QApplication>
#include <QAtomicInt>
#include <QObject>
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

// Analytics events go to the local server's collect address.
inline bool setUpAnalytics(TestServer &server)
{
    server.setRoute(QStringLiteral("/mp/collect"), TestServer::Route::text("", "text/plain", 204));
    GAnalytics *ga = GAnalytics::instance();
    if (!ga->setEndpoint(server.baseUrl()) || !ga->setCookieProbeUrl(QString()))
        return false;
    ga->setMeasurementId(QStringLiteral("G-TEST"));
    ga->setApiSecret(QStringLiteral("s"));
    ga->setClientId(QStringLiteral("{client}"));
    ga->setSendInterval(10);
    ga->setEnabled(true);
    return true;
}

// Analytics events of that name that reached the local collect address.
inline int eventCount(const TestServer &server, const QString &name)
{
    if (!QTest::qWaitFor([] { return GAnalytics::instance()->queuedCount() == 0; }, 5000))
        return -1;
    QTest::qWait(50);
    int count = 0;
    for (const TestServer::Request &r : server.requests(QStringLiteral("/mp/collect"))) {
        const QJsonArray events = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("events")).toArray();
        for (const QJsonValue &e : events)
            count += e.toObject().value(QStringLiteral("name")).toString() == name ? 1 : 0;
    }
    return count;
}

// A download request for one video: page address and media link.
inline QJsonObject videoRequest(const QString &name, const QString &page, const QString &link, int quality)
{
    QJsonObject video{{QStringLiteral("link"), link}, {QStringLiteral("quality"), quality}};
    QJsonObject info{{QStringLiteral("bit"), QStringLiteral("2")}, {QStringLiteral("video"), video}};
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("type"), QStringLiteral("video")},
                       {QStringLiteral("ext"), QStringLiteral("mp4")},
                       {QStringLiteral("downloadUrl"), page},
                       {QStringLiteral("downloadInfo"), info}};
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
