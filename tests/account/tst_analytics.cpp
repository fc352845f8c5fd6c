/*
 * Feeds events to the shared analytics sender and checks what reaches a local collect endpoint:
 * names, parameters, headers, order, and which events are held back, repeated or dropped. The
 * clock is replaced by one the test moves by hand, so the age limit can be hit to the millisecond.
 * Sender and settings live on between the functions, and there is no init to reset them, so their
 * order matters: the first one leaves sending switched on, and each ends by emptying the queue and
 * the server log through drain.
 */
#include "account/GAnalytics.h"
#include "store/Config.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/LaterRequest.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Added to the fixed base by the clock function. It is atomic, so the clock can be read on any
// thread while the test moves it.
std::atomic<qint64> g_clockOffsetMs{0};
// Taken once, so time stands still for the sender unless a test raises the offset. Without that an
// event could not be exactly four hours old.
const QDateTime g_clockBase = QDateTime::currentDateTime();

QString eventName(const TestServer::Request &request)
{
    const QJsonObject message = QJsonDocument::fromJson(request.body).object();
    return message.value("events").toArray().first().toObject().value("name").toString();
}

} // namespace

// The GA4 sender against a local collect endpoint.
class TestAnalytics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void switchedOffSendsNothing();
    void nameRule_data();
    void nameRule();
    void connectionHeader();
    void expiry_data();
    void expiry();
    void statusDecides();
    void eventsFromWorkerThreads();
    void nothingSentWithoutIdentifiers_data();
    void nothingSentWithoutIdentifiers();

private:
    GAnalytics *ga() { return GAnalytics::instance(); }
    QStringList sentNames() const;
    void drain();

    TestServer m_server;
};

void TestAnalytics::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/mp/collect"), TestServer::Route::text("", "text/plain", 204));
    TestServer::Route probe = TestServer::Route::text("ok", "text/html");
    probe.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("NID=511=abc; Path=/"));
    m_server.setRoute(QStringLiteral("/probe"), probe);

    // Plain http to another host and ftp even to this machine are turned down, while the test
    // server's own address is accepted below.
    QVERIFY(!ga()->setEndpoint(QStringLiteral("http://analytics.example")));
    QVERIFY(!ga()->setCookieProbeUrl(QStringLiteral("ftp://127.0.0.1/")));
    QVERIFY(ga()->setEndpoint(m_server.baseUrl()));
    QVERIFY(ga()->setCookieProbeUrl(m_server.url(QStringLiteral("/probe"))));
    ga()->setClock([] { return g_clockBase.addMSecs(g_clockOffsetMs.load()); });
    ga()->setClientId(QStringLiteral("{client-1}"));
    ga()->setMeasurementId(QStringLiteral("G-TEST"));
    ga()->setApiSecret(QStringLiteral("s3"));
    ga()->setSendInterval(30);
}

QStringList TestAnalytics::sentNames() const
{
    QStringList names;
    for (const TestServer::Request &request : m_server.requests(QStringLiteral("/mp/collect")))
        names << eventName(request);
    return names;
}

// Call this at the end of a function with sending switched on. It waits for the queue to empty
// before it clears the log, so no late post is counted in the next function.
void TestAnalytics::drain()
{
    QVERIFY(analyticsDrained());
    m_server.clearLog();
}

void TestAnalytics::switchedOffSendsNothing()
{
    // The setting "0" outranks setEnabled(true): the sender stays off, and the event is dropped at
    // once instead of being queued.
    Config::instance()->setConfigKeyValue(QStringLiteral("analytics_enabled"), QStringLiteral("0"));
    ga()->sendEvent(QStringLiteral("dropped"));
    ga()->setEnabled(true);
    QVERIFY(!ga()->isEnabled());
    QCOMPARE(ga()->queuedCount(), 0);
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(programRequestCount(m_server), 0);

    // Allowed again, but not switched on: events wait, nothing goes.
    Config::instance()->setConfigKeyValue(QStringLiteral("analytics_enabled"), QString());
    ga()->setEnabled(false);
    ga()->sendEvent(QStringLiteral("waiting"));
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(programRequestCount(m_server), 0);
    // Unlike the event sent under the setting "0", this one is kept until sending is switched on.
    QCOMPARE(ga()->queuedCount(), 1);

    // Switched on: the cookie probe runs once and the waiting event goes.
    ga()->setEnabled(true);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/mp/collect"), 1));
    QCOMPARE(sentNames(), QStringList{QStringLiteral("waiting")});
    QTRY_COMPARE(m_server.requestCount(QStringLiteral("/probe")), 1);
    // Switching off and on again must not run the cookie probe a second time.
    ga()->setEnabled(false);
    ga()->setEnabled(true);
    QVERIFY(runTimersDueWithin(100));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/probe")), 1);
    drain();
}

void TestAnalytics::nameRule_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("paramName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // A value is joined to the name with an underscore: user_sign_up and 10001 give
    // user_sign_up_10001. Without a value the name goes out as it is, even if a parameter name was
    // given.
    QTest::newRow("bare") << "" << "dl_downloads" << "" << "" << "dl_downloads";
    QTest::newRow("with value") << "account" << "user_sign_up" << "code" << "10001" << "user_sign_up_10001";
    QTest::newRow("name without value") << "c" << "open" << "param-name" << "" << "open";
}

void TestAnalytics::nameRule()
{
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(QString, paramName);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ga()->sendEvent(category, name, paramName, value);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/mp/collect"), 1));
    const TestServer::Request request = m_server.requests(QStringLiteral("/mp/collect")).first();
    // The body has to be compact JSON on a single line.
    QVERIFY(!request.body.contains('\n'));
    // The parameter name is accepted by the call but appears nowhere in the body; just its value
    // does, as part of the event name.
    if (!paramName.isEmpty())
        QVERIFY(!request.body.contains(paramName.toUtf8()));
    const QJsonObject message = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(message.value("client_id").toString(), QStringLiteral("{client-1}"));
    const QJsonArray events = message.value("events").toArray();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().toObject().value("name").toString(), expected);
    const QJsonObject params = events.first().toObject().value("params").toObject();
    QCOMPARE(params.value("category").toString(), category);
    QCOMPARE(params.value("engagement_time_msec").toInt(), 100);
    // The client id serves as the session id too.
    QCOMPARE(params.value("session_id").toString(), QStringLiteral("{client-1}"));
    QCOMPARE(params.value("operation_system").toString(), QStringLiteral("Linux"));
    QCOMPARE(request.query.queryItemValue("measurement_id"), QStringLiteral("G-TEST"));
    QCOMPARE(request.query.queryItemValue("api_secret"), QStringLiteral("s3"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    drain();
}

void TestAnalytics::connectionHeader()
{
    // Both events are queued while sending is off, so the sender knows at the first post that
    // another one follows. It then asks to keep the connection open, and with the last event it
    // asks to close it.
    ga()->setEnabled(false);
    ga()->sendEvent(QStringLiteral("first"));
    ga()->sendEvent(QStringLiteral("second"));
    ga()->setEnabled(true);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/mp/collect"), 2));
    const QList<TestServer::Request> sent = m_server.requests(QStringLiteral("/mp/collect"));
    QCOMPARE(eventName(sent[0]), QStringLiteral("first"));
    QCOMPARE(sent[0].header("Connection").toLower(), QByteArray("keep-alive"));
    QCOMPARE(eventName(sent[1]), QStringLiteral("second"));
    QCOMPARE(sent[1].header("Connection").toLower(), QByteArray("close"));
    drain();
}

void TestAnalytics::expiry_data()
{
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("sent");
    // The limit itself still counts as fresh: at 4 * 3600 * 1000 = 14400000 ms an event is sent,
    // and one millisecond later it is dropped.
    QTest::newRow("4 h + 1 ms: dropped") << qint64(4 * 3600 * 1000 + 1) << false;
    QTest::newRow("exactly 4 h: sent") << qint64(4 * 3600 * 1000) << true;
}

void TestAnalytics::expiry()
{
    QFETCH(qint64, ageMs);
    QFETCH(bool, sent);
    ga()->setEnabled(false);
    ga()->sendEvent(QStringLiteral("old"));
    // Moving the clock between the two calls ages "old" by ageMs and leaves "young" at age 0. The
    // offset adds up over the rows, which does no harm because just the difference matters.
    g_clockOffsetMs += ageMs;
    ga()->sendEvent(QStringLiteral("young"));
    ga()->setEnabled(true);
    // Events leave in the order they were queued, so once "young" has arrived, "old" has either
    // been sent before it or been dropped.
    QTRY_VERIFY(sentNames().contains(QStringLiteral("young")));
    QCOMPARE(sentNames().contains(QStringLiteral("old")), sent);
    QCOMPARE(sentNames().last(), QStringLiteral("young"));
    drain();
}

void TestAnalytics::statusDecides()
{
    m_server.setRoute(QStringLiteral("/mp/collect"), TestServer::Route::text("bad", "text/plain", 400));
    ga()->sendEvent(QStringLiteral("kept"));
    // After a 400 the event stays in the queue and is posted again. Three posts with a single
    // distinct name show that it is the same event each time.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/mp/collect"), 3));
    QCOMPARE(ga()->queuedCount(), 1);
    QStringList names = sentNames();
    names.removeDuplicates();
    QCOMPARE(names.size(), 1);

    m_server.setRoute(QStringLiteral("/mp/collect"), TestServer::Route::text("", "text/plain", 204));
    QTRY_COMPARE(ga()->queuedCount(), 0);
    // Counted after the queue has emptied, so the accepted post is included. Any later rise would
    // mean that a delivered event was sent again.
    const int posts = m_server.requestCount(QStringLiteral("/mp/collect"));
    QVERIFY(runTimersDueWithin(150));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/mp/collect")), posts);
    drain();
}

void TestAnalytics::eventsFromWorkerThreads()
{
    const int threads = 3;
    const int perThread = 15;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value, because the loop variable changes and ends while
        // the workers still run.
        workers << QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                GAnalytics::instance()->sendEvent(QStringLiteral("thread%1_%2").arg(t).arg(i));
        });
        workers.last()->start();
    }
    for (QThread *worker : qAsConst(workers)) {
        // This blocks the test thread without running its event loop, so sendEvent must return on
        // the worker without waiting for that loop.
        QVERIFY(worker->wait(5000));
        delete worker;
    }
    QVERIFY(m_server.waitForRequests(QStringLiteral("/mp/collect"), threads * perThread, 10000));
    QStringList names = sentNames();
    // 3 * 15 = 45 posts show that nothing was lost; 45 distinct names show that nothing was sent
    // twice in place of another event.
    QCOMPARE(names.size(), threads * perThread);
    names.removeDuplicates();
    QCOMPARE(names.size(), threads * perThread);
    drain();
}

void TestAnalytics::nothingSentWithoutIdentifiers_data()
{
    QTest::addColumn<QString>("measurementId");
    QTest::addColumn<QString>("apiSecret");
    // The brand ships no measurement id.
    QTest::newRow("no measurement id") << QString() << QStringLiteral("s3");
    QTest::newRow("no api secret") << QStringLiteral("G-TEST") << QString();
    QTest::newRow("neither") << QString() << QString();
}

void TestAnalytics::nothingSentWithoutIdentifiers()
{
    QFETCH(QString, measurementId);
    QFETCH(QString, apiSecret);
    drain();
    // Queued while both were set, then one is taken away.
    ga()->setEnabled(false);
    ga()->sendEvent(QStringLiteral("queued_before"));
    QCOMPARE(ga()->queuedCount(), 1);
    // The identifiers change while an event is already waiting, so the rows cover that event as
    // well as one sent afterwards.
    ga()->setMeasurementId(measurementId);
    ga()->setApiSecret(apiSecret);
    ga()->setEnabled(true);
    ga()->sendEvent(QStringLiteral("unconfigured"));
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(programRequestCount(m_server), 0);
    // Both events are gone and not merely held back, which is why "configured" is the only name to
    // arrive further down.
    QCOMPARE(ga()->queuedCount(), 0);

    // Both set again: events go once more.
    ga()->setMeasurementId(QStringLiteral("G-TEST"));
    ga()->setApiSecret(QStringLiteral("s3"));
    ga()->sendEvent(QStringLiteral("configured"));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/mp/collect"), 1));
    QCOMPARE(sentNames(), QStringList{QStringLiteral("configured")});
    const TestServer::Request sent = m_server.requests(QStringLiteral("/mp/collect")).first();
    QCOMPARE(sent.query.queryItemValue(QStringLiteral("measurement_id")), QStringLiteral("G-TEST"));
    QCOMPARE(sent.query.queryItemValue(QStringLiteral("api_secret")), QStringLiteral("s3"));
    drain();
}

QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
