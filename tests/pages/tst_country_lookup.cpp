/*
 * Runs the country and city lookup against a local server and checks where the result appears and
 * when. The answer can be read through queriedLocation() as soon as the worker has it, while User
 * receives it only once the GUI thread runs events. The fresh case needs an empty User country, so
 * it has to run before the cached case, which fills it; Qt Test keeps the order of declaration.
 */
#include "account/User.h"
#include "app/AppConfig.h"
#include "app/SystemServices.h"
#include "pages/CountryCityQuery.h"
#include "store/Config.h"
#include "tests/support/TestServer.h"

#include <QDateTime>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

// The start-up lookup of country and city, against the local server standing
// in for the geolocation service.
class TestCountryLookup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void freshLookupPublishesThePairThenTheAccount();
    void cachedValueLessThanADayOldSendsNothing();

private:
    TestServer m_server;
};

void TestCountryLookup::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    setCountryLookupOrigin(m_server.baseUrl());
}

void TestCountryLookup::freshLookupPublishesThePairThenTheAccount()
{
    TestServer::Route route = TestServer::Route::json(R"({"country":"FR","city":"Lyon"})");
    // Holds the answer back for 200 ms, so the polling below starts before there is a pair to
    // read.
    route.delayMs = 200;
    m_server.setRoute(QStringLiteral("/json"), route);
    User *user = User::instance();
    startCountryCityQuery();

    // The GUI thread runs no events meanwhile: the pair is published on the
    // worker, the account object gets it only through the GUI thread.
    QString city;
    QString country;
    QElapsedTimer clock;
    clock.start();
    // Sleeps instead of using qWait(), which would run events and could hand the pair to User
    // before the check that it is still empty.
    while (country.isEmpty() && clock.elapsed() < 5000) {
        QThread::msleep(5);
        queriedLocation(city, country);
    }
    QCOMPARE(country, QStringLiteral("FR"));
    QCOMPARE(city, QStringLiteral("Lyon"));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QCOMPARE(user->getCountry(), QString());
    // The worker has finished, so what is left is the GUI thread's part; QTRY_COMPARE runs the
    // events that deliver it.
    QTRY_COMPARE(user->getCountry(), QStringLiteral("FR"));
    QCOMPARE(user->getCity(), QStringLiteral("Lyon"));
    QCOMPARE(queriedCountry(), QStringLiteral("FR"));
    QCOMPARE(queriedCity(), QStringLiteral("Lyon"));
    QCOMPARE(m_server.requestCount(QStringLiteral("/json")), 1);
}

void TestCountryLookup::cachedValueLessThanADayOldSendsNothing()
{
    // Forgets the request made by the fresh case, otherwise the count of 0 at the end could not
    // hold.
    m_server.clearLog();
    Config *config = Config::instance();
    config->setConfigKeyValue(QStringLiteral("country"), QStringLiteral("DE"));
    config->setConfigKeyValue(QStringLiteral("city"), QStringLiteral("Berlin"));
    // A day has 86400 seconds, so this time stamp stays fresh for another 400 seconds, enough for
    // a slow run.
    config->setConfigKeyValue(QStringLiteral("lastOpentime"),
                              QDateTime::currentDateTime().addSecs(-86000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    startCountryCityQuery();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QString city;
    QString country;
    queriedLocation(city, country);
    QCOMPARE(country, QStringLiteral("DE"));
    QCOMPARE(city, QStringLiteral("Berlin"));
    QTRY_COMPARE(User::instance()->getCountry(), QStringLiteral("DE"));
    QCOMPARE(m_server.requestCount(QStringLiteral("/json")), 0);
}

QTEST_MAIN(TestCountryLookup)
#include "tst_country_lookup.moc"
