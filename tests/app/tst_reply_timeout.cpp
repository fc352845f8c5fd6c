/*
 * Checks, with requests to a local TestServer, that a QReplyTimeout aborts a reply still running
 * at its deadline and leaves a finished or null one alone. The watchdog acts from a timer, so the
 * tests count its timeout() with a spy and let the event loop run past the deadline before they
 * rely on the count. Given a reply, the watchdog is its child, so deleting the reply removes both.
 */
#include "app/QReplyTimeout.h"

#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class TestReplyTimeout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answeredInTimeIsLeftAlone();
    void stillRunningIsAbortedOnce_data();
    void stillRunningIsAbortedOnce();
    void finishedBeforeConstruction();
    void nullReply();

private:
    TestServer m_server;
    QNetworkAccessManager m_manager;
};

void TestReplyTimeout::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/quick"), TestServer::Route::json("{\"ok\":true}"));
    TestServer::Route slow = TestServer::Route::json("{\"late\":true}");
    // Far longer than the 200 ms the watchdog is given, so this answer cannot win the race.
    slow.delayMs = 3000;
    m_server.setRoute(QStringLiteral("/slow"), slow);
    m_server.setRoute(QStringLiteral("/stalled"), TestServer::Route::stalled());
}

void TestReplyTimeout::answeredInTimeIsLeftAlone()
{
    QNetworkReply *reply = m_manager.get(QNetworkRequest(QUrl(m_server.url(QStringLiteral("/quick")))));
    auto *watchdog = new QReplyTimeout(reply, 400);
    QCOMPARE(watchdog->parent(), reply);
    QSignalSpy timeouts(watchdog, &QReplyTimeout::timeout);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Turns null if the reply is deleted, so the check below can tell without touching a dangling
    // pointer.
    QPointer<QNetworkReply> alive(reply);

    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // Past the deadline the watchdog's timer fires and does nothing.
    QVERIFY(runTimersDueWithin(700));
    QCOMPARE(timeouts.count(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!alive.isNull());
    QCOMPARE(reply->readAll(), QByteArray("{\"ok\":true}"));
    delete reply; // takes the watchdog with it
}

void TestReplyTimeout::stillRunningIsAbortedOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("delayed answer") << "/slow";
    QTest::newRow("no answer") << "/stalled";
}

void TestReplyTimeout::stillRunningIsAbortedOnce()
{
    QFETCH(QString, path);
    QNetworkReply *reply = m_manager.get(QNetworkRequest(QUrl(m_server.url(path))));
    auto *watchdog = new QReplyTimeout(reply, 200);
    QSignalSpy timeouts(watchdog, &QReplyTimeout::timeout);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QNetworkReply::NetworkError errorAtFinish = QNetworkReply::NoError;
    // The error is copied when finished() comes, because the reply is deleted soon after and can
    // no longer be asked.
    connect(reply, &QNetworkReply::finished, this, [&] { errorAtFinish = reply->error(); });
    QPointer<QNetworkReply> alive(reply);

    QTRY_COMPARE_WITH_TIMEOUT(timeouts.count(), 1, 5000);
    // abort() emits finished() itself, so both signals have come from the same timer turn.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(errorAtFinish, QNetworkReply::OperationCanceledError);
    QTRY_VERIFY(alive.isNull()); // deleted later
    // Another 300 ms gives a second timeout or abort, if there were one, time to be counted.
    QVERIFY(runTimersDueWithin(300));
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(finished.count(), 1);
}

void TestReplyTimeout::finishedBeforeConstruction()
{
    QNetworkReply *reply = m_manager.get(QNetworkRequest(QUrl(m_server.url(QStringLiteral("/quick")))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The reply must have finished first: this case is about a deadline set on a reply that is
    // already done.
    QVERIFY(finished.wait(5000));
    auto *watchdog = new QReplyTimeout(reply, 10);
    QSignalSpy timeouts(watchdog, &QReplyTimeout::timeout);
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(timeouts.count(), 0);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    delete reply;
}

void TestReplyTimeout::nullReply()
{
    auto *watchdog = new QReplyTimeout(nullptr, 10);
    QSignalSpy timeouts(watchdog, &QReplyTimeout::timeout);
    QVERIFY(!watchdog->parent());
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(timeouts.count(), 0);
    // With no reply there is no parent to delete it.
    delete watchdog;
}

QTEST_GUILESS_MAIN(TestReplyTimeout)
#include "tst_reply_timeout.moc"
