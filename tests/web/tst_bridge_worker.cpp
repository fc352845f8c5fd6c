/*
 * Feeds JSON texts, each with a sender and a trust level, to a BridgeNotifyWorker and checks which
 * of them come out as webJsNotify. A test connects record() before startNotify(), enqueues with
 * addNotify(), and lets the event loop deliver the results into a list on its own thread. Since a
 * dropped text gives no signal, the parse and trust tests enqueue a fully trusted marker behind
 * it: once the marker is there, the text before it has been dealt with.
 */
#include "web/BridgeNotifyWorker.h"
#include "tests/support/PostedTurn.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

class TstBridgeWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void trust_data();
    void trust();
    void keepsArrivalOrder();
    void dropsAfterStop();

private:
    // One delivery of webJsNotify, its three arguments copied so that they outlive the signal.
    struct Message
    {
        QString key;
        QJsonValue value;
        PageSender sender;
    };
    // Messages as a GUI-thread receiver sees them (queued across threads).
    static void record(BridgeNotifyWorker &worker, QObject &receiver, QList<Message> &messages)
    {
        // With receiver as the context object the lambda runs in receiver's thread, so the list is
        // touched by the test's thread alone and needs no lock.
        connect(&worker, &BridgeNotifyWorker::webJsNotify, &receiver,
                [&messages](const QString &key, const QJsonValue &value, const PageSender &from) {
                    messages.append({key, value, from});
                });
    }
    // The parse test compares the default page id and the origin after delivery; the ordering test
    // passes ids of its own to tell the messages apart.
    static PageSender sender(int pageId = 268435460)
    {
        PageSender s;
        s.pageId = pageId;
        s.pageType = 1;
        s.origin = QStringLiteral("http://127.0.0.1:1");
        s.appView = true;
        return s;
    }
};

void TstBridgeWorker::initTestCase()
{
    // A queued connection copies its arguments and needs the type registered by name; without this
    // PageSender could not cross threads.
    qRegisterMetaType<PageSender>("PageSender");
}

void TstBridgeWorker::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    // Rows with emitted false leave key and value empty, as the test does not read them then.
    QTest::newRow("object value") << R"({"key":"download","value":{"url":"x"}})" << true << "download"
                                  << QJsonValue(QJsonObject{{"url", "x"}});
    // An explicit null counts as a value and is delivered, unlike the "no value" row, where the
    // member is absent.
    QTest::newRow("null value") << R"({"key":"a","value":null})" << true << "a" << QJsonValue(QJsonValue::Null);
    QTest::newRow("array value, extra member") << R"({"key":"b","value":[1,2],"other":3})" << true << "b"
                                                << QJsonValue(QJsonArray{1, 2});
    // A key that is there but is not a string still passes, as an empty key.
    QTest::newRow("numeric key reads empty") << R"({"key":5,"value":1})" << true << "" << QJsonValue(1);
    // The NUL is appended as a QChar after the conversion, so the text really carries it and the
    // junk behind it.
    QTest::newRow("text after NUL ignored") << QString::fromUtf8("{\"key\":\"c\",\"value\":true}") + QChar(0) + "junk"
                                            << true << "c" << QJsonValue(true);
    QTest::newRow("no value") << R"({"key":"a"})" << false << "" << QJsonValue();
    QTest::newRow("no key") << R"({"value":1})" << false << "" << QJsonValue();
    QTest::newRow("array") << R"([{"key":"a","value":1}])" << false << "" << QJsonValue();
    QTest::newRow("bare string") << R"("text")" << false << "" << QJsonValue();
    QTest::newRow("not json") << "pageScrolled" << false << "" << QJsonValue();
    QTest::newRow("empty") << "" << false << "" << QJsonValue();
}

void TstBridgeWorker::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, emitted);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    // Declared before receiver and worker, so it is destroyed last: the lambda holds a reference
    // to it.
    QList<Message> spy;
    QObject receiver; // pending deliveries die with it
    BridgeNotifyWorker worker;
    record(worker, receiver, spy);
    worker.startNotify();
    worker.addNotify(text, sender(), BridgeNotifyWorker::FullTrust);
    // A marker behind it shows the text was handled.
    worker.addNotify(R"({"key":"marker","value":0})", sender(), BridgeNotifyWorker::FullTrust);
    // The text and the marker make 2 deliveries, a rejected text leaves the marker alone, 1.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), emitted ? 2 : 1, 5000);
    if (emitted) {
        QCOMPARE(spy.at(0).key, key);
        QCOMPARE(spy.at(0).value, value);
        const auto from = spy.at(0).sender;
        QCOMPARE(from.pageId, 268435460);
        QCOMPARE(from.origin, QStringLiteral("http://127.0.0.1:1"));
    }
    QCOMPARE(spy.last().key, QStringLiteral("marker"));
}

void TstBridgeWorker::trust_data()
{
    QTest::addColumn<int>("trust");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("emitted");

    // The rows pair trust levels with keys from both lists and from neither: a listed key passes
    // for the level its list belongs to, while full trust needs no list.
    QTest::newRow("own page, any key") << int(BridgeNotifyWorker::FullTrust) << "download" << true;
    QTest::newRow("tab, allowed key") << int(BridgeNotifyWorker::TabTrust) << "openBrowser" << true;
    // "download" is in neither list that the test sets, so a tab may not send it.
    QTest::newRow("tab, privileged key") << int(BridgeNotifyWorker::TabTrust) << "download" << false;
    QTest::newRow("exit page, close key") << int(BridgeNotifyWorker::ExitPageTrust) << "main-full-page-close" << true;
    QTest::newRow("exit page, tab key") << int(BridgeNotifyWorker::ExitPageTrust) << "openBrowser" << false;
    // The lists do not add up: a tab gets nothing from the exit page's keys, nor the exit page
    // from the tab's.
    QTest::newRow("tab, exit page key") << int(BridgeNotifyWorker::TabTrust) << "main-full-page-close" << false;
    QTest::newRow("untrusted, allowed key") << int(BridgeNotifyWorker::Untrusted) << "openBrowser" << false;
    QTest::newRow("untrusted, other key") << int(BridgeNotifyWorker::Untrusted) << "main-full-page-close" << false;
}

void TstBridgeWorker::trust()
{
    QFETCH(int, trust);
    QFETCH(QString, key);
    QFETCH(bool, emitted);

    QList<Message> spy;
    QObject receiver; // pending deliveries die with it
    BridgeNotifyWorker worker;
    // Both lists are set before the worker starts, so the first message already meets them.
    worker.setTabKeys({QStringLiteral("openBrowser")});
    worker.setExitPageKeys({QStringLiteral("main-full-page-close")});
    record(worker, receiver, spy);
    worker.startNotify();
    const QString text = QStringLiteral(R"({"key":"%1","value":"v"})").arg(key);
    worker.addNotify(text, sender(), static_cast<BridgeNotifyWorker::Trust>(trust));
    worker.addNotify(R"({"key":"marker","value":0})", sender(), BridgeNotifyWorker::FullTrust);
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), emitted ? 2 : 1, 5000);
    // When the message was dropped, the marker is the first to arrive.
    QCOMPARE(spy.first().key, emitted ? key : QStringLiteral("marker"));
}

void TstBridgeWorker::keepsArrivalOrder()
{
    QList<Message> spy;
    QObject receiver; // pending deliveries die with it
    BridgeNotifyWorker worker;
    record(worker, receiver, spy);
    worker.startNotify();
    // Enqueued from another thread, as pages' calls may be.
    QThread *producer = QThread::create([&worker] {
        // Key, value and page id carry the same number, so message 7 must arrive as "k7" from page
        // 7.
        for (int i = 0; i < 50; ++i)
            worker.addNotify(QStringLiteral(R"({"key":"k%1","value":%1})").arg(i), sender(i),
                             BridgeNotifyWorker::FullTrust);
    });
    producer->start();
    // All 50 are enqueued before the test goes on. Deliveries wait meanwhile, as this thread runs
    // no event loop until the check below.
    producer->wait();
    delete producer;
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 50, 5000);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(spy.at(i).key, QStringLiteral("k%1").arg(i));
        // Shows that each sender stayed with its own message.
        QCOMPARE(spy.at(i).sender.pageId, i);
    }
}

void TstBridgeWorker::dropsAfterStop()
{
    QList<Message> spy;
    QObject receiver; // pending deliveries die with it
    BridgeNotifyWorker worker;
    record(worker, receiver, spy);
    worker.startNotify();
    worker.addNotify(R"({"key":"before","value":1})", sender(), BridgeNotifyWorker::FullTrust);
    // Waits for the delivery before stopping, so the count of 1 below is settled and the stop has
    // nothing left to drop.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
    worker.stopNotify();
    // The stop wakes the thread at once; it ends without another message.
    QVERIFY(worker.wait(2000));
    // The thread has ended by now; the call must be harmless and lead to no delivery.
    worker.addNotify(R"({"key":"after","value":1})", sender(), BridgeNotifyWorker::FullTrust);
    // Lets anything already posted arrive first; otherwise the count could be right merely because
    // a delivery was still under way.
    QVERIFY(postedEventsDelivered());
    QCOMPARE(spy.size(), 1);
}

QTEST_GUILESS_MAIN(TstBridgeWorker)
#include "tst_bridge_worker.moc"
