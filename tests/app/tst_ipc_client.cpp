/*
 * Checks how the IPC client splits incoming bytes into messages and how it reports the result of a
 * send. The receiving tests pass bytes straight to dispatchIncoming and read the texts that
 * sDataReceived carried, so no socket is involved. The sending tests use a missing socket or a
 * writer function put in its place, then ask lastSendWritten. All of them share the one client
 * instance, so a writer set by a test has to be taken off again before it ends.
 */
#include "app/IPCClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

QtMessageHandler g_previousHandler = nullptr;
int g_messages = 0;

// Counts each message and passes it on, so the test log still shows it. g_previousHandler has to
// hold the handler that was replaced.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    ++g_messages;
    g_previousHandler(type, context, message);
}

} // namespace

class TestIpcClient : public QObject
{
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void backToBackObjectsGiveTwoSignals();
    void sendsWithoutSocketDoNothing();
    void writerReportsWhatWasWritten();
};

void TestIpcClient::framing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("one object") << QByteArray("{\"type\":\"showParsePage\"}")
                                << QStringList{"{\"type\":\"showParsePage\"}"};
    // Blanks go even within a string value, so "/a b.mp4" arrives as "/ab.mp4".
    QTest::newRow("space inside a string is lost") << QByteArray("{\"filePath\": \"/a b.mp4\"}")
                                                  << QStringList{"{\"filePath\":\"/ab.mp4\"}"};
    QTest::newRow("line feed between objects") << QByteArray("{\"a\":1}\n{\"b\":2}\n")
                                              << QStringList{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("three objects") << QByteArray("{\"a\":1}{\"b\":2}{\"c\":3}")
                                   << QStringList{"{\"a\":1}", "{\"b\":2}", "{\"c\":3}"};
    // The unfinished tail is still delivered with a closing brace added: {"b": becomes {"b":},
    // which is not valid JSON.
    QTest::newRow("cut object gets its brace") << QByteArray("{\"a\":1}{\"b\":")
                                              << QStringList{"{\"a\":1}", "{\"b\":}"};
    // A read of no bytes still gives one message, not none.
    QTest::newRow("empty read") << QByteArray() << QStringList{"{}"};
    QTest::newRow("non-ascii") << QByteArray("{\"t\":\"Grüße\"}") << QStringList{QString::fromUtf8("{\"t\":\"Grüße\"}")};
}

void TestIpcClient::framing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    QSignalSpy spy(IPCClient::instance(), &IPCClient::sDataReceived);
    IPCClient::instance()->dispatchIncoming(bytes);
    QStringList received;
    // The const view keeps the loop from detaching, and so copying, the spy's list.
    for (const QList<QVariant> &args : qAsConst(spy))
        received << args.at(0).toString();
    QCOMPARE(received, messages);
}

void TestIpcClient::backToBackObjectsGiveTwoSignals()
{
    QSignalSpy spy(IPCClient::instance(), &IPCClient::sDataReceived);
    IPCClient::instance()->dispatchIncoming("{\"a\":1}{\"b\":2}");
    QCOMPARE(spy.count(), 2);
    const QJsonObject first = QJsonDocument::fromJson(spy.at(0).at(0).toString().toUtf8()).object();
    const QJsonObject second = QJsonDocument::fromJson(spy.at(1).at(0).toString().toUtf8()).object();
    QCOMPARE(first, QJsonObject({{"a", 1}}));
    QCOMPARE(second, QJsonObject({{"b", 2}}));
}

void TestIpcClient::sendsWithoutSocketDoNothing()
{
    QSignalSpy spy(IPCClient::instance(), &IPCClient::sDataReceived);
    g_messages = 0;
    g_previousHandler = qInstallMessageHandler(countingHandler);
    IPCClient::instance()->sendData(QStringLiteral("{\"type\":\"video_converter\"}"));
    IPCClient::instance()->sendData(QJsonObject{{"type", "video_merger"}, {"filePath", "/x.mp4"}});
    // Put back before the checks, since a failing one returns at once and would leave the counter
    // installed.
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(g_messages, 0);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!IPCClient::instance()->lastSendWritten());
}

void TestIpcClient::writerReportsWhatWasWritten()
{
    IPCClient *client = IPCClient::instance();
    QList<QByteArray> written;
    bool accept = true;
    // accept is captured by reference, so changing it later changes the answer of this same
    // writer.
    client->setWriter([&](const QByteArray &bytes) {
        written << bytes;
        return accept;
    });
    const QJsonObject message{{"type", "video_trimmer"}, {"filePath", "/a b/Grüße.mp4"}};
    client->sendData(message);
    QVERIFY(client->lastSendWritten());
    QCOMPARE(written.size(), 1);
    // Compared as parsed JSON, so spacing does not matter, while the blank and the umlauts in the
    // path must survive.
    QCOMPARE(QJsonDocument::fromJson(written.first()).object(), message);

    accept = false;
    client->sendData(QStringLiteral("{}"));
    QVERIFY(!client->lastSendWritten());
    // The refused bytes count too: the writer notes them before it answers false.
    QCOMPARE(written.size(), 2);

    // Back to the socket, which does not exist: nothing is written.
    client->setWriter({});
    client->sendData(message);
    QVERIFY(!client->lastSendWritten());
    QCOMPARE(written.size(), 2);
}

QTEST_GUILESS_MAIN(TestIpcClient)
#include "tst_ipc_client.moc"
