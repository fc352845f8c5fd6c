#pragma once

// Set-up shared by the download manager's tests: the real engine with short
// time-outs, the brand's addresses pointed at the local test server, a
// download folder below the test's home, and the page host's part in
// handing remote parse answers back to the download manager.

#include "account/GAnalytics.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/TestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QString>
#include <QTest>

namespace DownloadFixture {

// The download folder of every test: below home, so requests may name it.
inline QString downloadFolder()
{
    return QDir::homePath() + QStringLiteral("/Downloads/Velkora/");
}

// Every file below the folder with its size; downloads are filed by kind
// in folders of their own.
inline QMap<QString, qint64> filesBelow(const QString &folder)
{
    QMap<QString, qint64> found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found.insert(it.filePath(), it.fileInfo().size());
    }
    return found;
}

// True once a file of that size that was not there before lies below the
// folder.
inline bool hasNewFile(const QString &folder, const QMap<QString, qint64> &before, qint64 size)
{
    const QMap<QString, qint64> now = filesBelow(folder);
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (!before.contains(it.key()) && it.value() == size)
            return true;
    }
    return false;
}

inline bool setUp(const TestServer &server)
{
    if (!loadAppConfig())
        return false;
    if (!AppUrl::setOrigin(AppUrl::Origin::BackendBase, server.baseUrl()))
        return false;
    Database::instance();
    QDir().mkpath(downloadFolder());
    StoragePath::instance()->setGlobalLocation(downloadFolder());

    const QString data = QDir::homePath() + QStringLiteral("/appdata/");
    QDir().mkpath(data + QStringLiteral(".link"));
    QFile cfg(data + QStringLiteral(".link/engine.json"));
    if (!cfg.open(QIODevice::WriteOnly))
        return false;
    cfg.write(R"({"connectTimeoutMs":2000,"lowSpeedTimeS":3,"retries":1})");
    cfg.close();
    Zarovudoridera *engine = Zarovudoridera::instance();
    engine->checkUpdateYoutbueDl(data + QStringLiteral("\"") + QCoreApplication::applicationDirPath()
                                 + QStringLiteral("/python3.zip"));
    DataManage::instance();
    return engine->isLoaded();
}

// As quitting does: the batch worker leaves, the engine's threads and the
// store's insert worker end before the application object goes (a test
// never emits aboutToQuit).
inline void tearDown()
{
    DataManage::instance()->setWorkerRunning(0);
    Zarovudoridera::instance()->terminationAll();
    Database::instance()->stopInsertWorker();
}

// The native window's page host: a remote parse answer clears the item's
// parse id and goes back to the download manager as a request.
inline QMetaObject::Connection answerRemoteParses(QObject *context)
{
    return QObject::connect(Zarovudoridera::instance(), &Zarovudoridera::sRequestFromRemoteWwebServer, context,
                            [](int callbackId, int httperror, const QString &response) {
                                DataManage *manager = DataManage::instance();
                                manager->clearParseId(callbackId);
                                const QJsonObject answer =
                                    QJsonDocument::fromJson(response.toUtf8()).object();
                                if (httperror == 200 && !answer.value(QStringLiteral("ext")).toString().isEmpty())
                                    manager->addDownload(answer, true);
                            });
}

// insert_time -> state of every library row, once the queued rows are on
// disk.
inline QMap<int, int> libraryStates()
{
    Database::instance()->waitForLibraryInserts();
    QMap<int, int> states;
    QSqlQuery query(Database::instance()->getConnection());
    query.exec(QStringLiteral("SELECT insert_time, state FROM library"));
    while (query.next())
        states.insert(query.value(0).toInt(), query.value(1).toInt());
    return states;
}

// The library as the next start reads it back (the start-up read, through
// the manager's own signal), in the order that read gives.
inline QVector<LibraryItemPtr> libraryReadBack()
{
    QVector<LibraryItemPtr> read;
    QObject listener;
    QObject::connect(DataManage::instance(), &DataManage::sAllLibraryData, &listener,
                     [&read](QVector<LibraryItemPtr> items) { read = items; });
    DataManage::instance()->requestAllLibrary();
    if (!QTest::qWaitFor([&read] { return !read.isEmpty(); }, 5000))
        return {};
    return read;
}

// The row of the read-back library that was stored as the given one; none
// when it is not read back.
inline LibraryItemPtr readBackOf(const LibraryItemPtr &stored)
{
    for (const LibraryItemPtr &item : libraryReadBack()) {
        if (item->insert_time == stored->insert_time)
            return item;
    }
    return {};
}

// Analytics events go to the local server's collect address, sent at once.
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

// Analytics events of that name that reached the local collect address;
// -1 when the sender's queue did not drain.
inline int analyticsEventCount(const TestServer &server, const QString &name)
{
    // Events of earlier steps may still wait in the sender's queue.
    if (!analyticsDrained())
        return -1;
    int count = 0;
    for (const TestServer::Request &r : server.requests(QStringLiteral("/mp/collect"))) {
        const QJsonArray events = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("events")).toArray();
        for (const QJsonValue &e : events)
            count += e.toObject().value(QStringLiteral("name")).toString() == name ? 1 : 0;
    }
    return count;
}

// A download request for one video: the page address and the media link.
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

} // namespace DownloadFixture
