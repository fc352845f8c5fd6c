#pragma once

// Shared by the settings tests: analytics events counted at the local test
// server and settings rows read and written directly. Dialogs run with
// exec() through the account tests' helper.

#include "tests/account/AccountTestSupport.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/TestServer.h"

#include "account/GAnalytics.h"
#include "store/Config.h"
#include "store/Database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

namespace SettingsTest {

using AccountTest::execWith;

inline const QString &collectPath()
{
    static const QString path = QStringLiteral("/mp/collect");
    return path;
}

// Points the analytics sender at the test server with a short pace.
inline bool startAnalytics(TestServer &server)
{
    if (!server.start())
        return false;
    server.setRoute(collectPath(), TestServer::Route::text("", "text/plain", 204));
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

// Events of that name that reached the server since its log was cleared;
// -1 when the sender's queue did not drain.
inline int eventCount(TestServer &server, const QString &name)
{
    if (!analyticsDrained())
        return -1;
    int count = 0;
    for (const TestServer::Request &r : server.requests(collectPath())) {
        const QJsonArray events = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("events")).toArray();
        for (const QJsonValue &e : events)
            count += e.toObject().value(QStringLiteral("name")).toString() == name ? 1 : 0;
    }
    return count;
}

inline QString row(const QString &key)
{
    return Database::instance()->getConfigValue(key);
}

inline bool hasRow(const QString &key)
{
    return Database::instance()->hasConfigParam(key);
}

inline void setRow(const QString &key, const QString &value)
{
    Config::instance()->setConfigKeyValue(key, value);
}

// A settings row as it is stored, without any accessor's reading of it;
// "<no row>" when there is none.
inline QString configRow(const QString &param)
{
    QSqlQuery query(Database::instance()->getConnection());
    query.prepare(QStringLiteral("select value from config where param = ?"));
    query.addBindValue(param);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

// What a query of the row prints: nothing, or an empty value.
inline bool rowIsEmpty(const QString &param)
{
    const QString row = configRow(param);
    return row.isEmpty() || row == QLatin1String("<no row>");
}

} // namespace SettingsTest
