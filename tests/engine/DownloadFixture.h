#pragma once

// Set-up shared by the download manager's tests: the real engine with short
// time-outs, the brand's addresses pointed at the local test server, a
// download folder below the test's home, and the page host's part in
// handing remote parse answers back to the download manager.

#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"
#include "tests/support/TestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QString>

namespace DownloadFixture {

// The download folder of every test: below home, so requests may name it.
inline QString downloadFolder()
{
    return QDir::homePath() + QStringLiteral("/Downloads/Velkora/");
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

} // namespace DownloadFixture
