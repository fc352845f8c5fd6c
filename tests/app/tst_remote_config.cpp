/*
 * Runs AppUrl's remote configuration fetch against a local TestServer and checks what it does to
 * the shared g_urlJson. The loaded brand object is kept in m_brand and put back before each test
 * and data row, so one answer cannot leak into the next case. An accepted answer replaces
 * g_urlJson whole, while a refused one leaves it equal to m_brand. The fetch's return value tells
 * whether the service answered, not whether its answer was used.
 */
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "platform/os/QAESEncryption.h"
#include "tests/support/TestServer.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// A global because a Qt message handler is a plain function and can capture nothing.
QStringList g_log;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

// PKCS#7 adds 1 to 16 bytes: "{}" is padded with 14 bytes of value 14 to one 16-byte block, which
// base64 turns into 24 characters. Passing another key gives a well-formed cipher that the
// program's own key cannot turn back.
QByteArray encrypted(const QByteArray &plain, const QByteArray &key = CryptoConstants::remoteConfigKey())
{
    return QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, plain, key,
                                 CryptoConstants::remoteConfigIv(), QAESEncryption::PKCS7)
        .toBase64();
}

QByteArray reply(const QByteArray &data)
{
    return QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}}).toJson();
}

const char *kPath = "/cliconf/velkora";

} // namespace

class TestRemoteConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void request();
    void validAnswerReplacesUrlObject();
    void answerKeepsBrandObject_data();
    void answerKeepsBrandObject();
    void slowServiceIsAbortedAtThreeSeconds();
    void answerComesWhileTheCallerWorks();

private:
    QJsonObject m_brand;
    TestServer m_server;
};

void TestRemoteConfig::initTestCase()
{
    // The order matters: m_brand can be copied only once the configuration is loaded, and the
    // server's address is asked for only after it has started.
    QVERIFY(loadAppConfig());
    m_brand = g_urlJson;
    QVERIFY(m_server.start());
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::ConfigService, m_server.baseUrl()));
    QCoreApplication::setApplicationName(QStringLiteral("Velkora"));
}

void TestRemoteConfig::init()
{
    g_urlJson = m_brand;
    // The server is shared by the tests, so an old log would add to the next request count and an
    // old route would answer the next fetch.
    m_server.clearLog();
    m_server.removeRoute(QString::fromLatin1(kPath));
}

void TestRemoteConfig::request()
{
    m_server.setRoute(QString::fromLatin1(kPath), TestServer::Route::json("{}"));
    QVERIFY(AppUrl::instance()->fetchRemoteConfig());
    const QList<TestServer::Request> log = m_server.requests(QString::fromLatin1(kPath));
    QCOMPARE(log.size(), 1);
    const TestServer::Request &r = log.first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.header("X-Version"), AppInfo::instance()->version().toUtf8());
    // The comparison above would also hold if both sides were empty.
    QVERIFY(!r.header("X-Version").isEmpty());
    QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
    // No saved language: "en"; the body is Qt's indented form.
    QCOMPARE(r.body, QJsonDocument(QJsonObject{{"lang", "en"}}).toJson(QJsonDocument::Indented));
    QCOMPARE(g_urlJson, m_brand);

    // A saved language goes in the body.
    StoragePath::language(QStringLiteral("de"));
    // Without this, value(0) below would still be the first request, whose language is "en".
    m_server.clearLog();
    QVERIFY(AppUrl::instance()->fetchRemoteConfig());
    // Removed before the comparison, since a failed QCOMPARE leaves the function at once and the
    // saved language would stay for later tests.
    QFile::remove(StoragePath::storagePath() + QStringLiteral(".lan"));
    QCOMPARE(m_server.requests(QString::fromLatin1(kPath)).value(0).body,
             QJsonDocument(QJsonObject{{"lang", "de"}}).toJson(QJsonDocument::Indented));
}

void TestRemoteConfig::validAnswerReplacesUrlObject()
{
    const QJsonObject server{{"pageServer", "https://moved.example"},
                             {"login", "/v5/login"},
                             {"about", "/about-us"},
                             {"productPage", ""},
                             {"useOemSitePage", true},
                             {"oemApiServer", "https://partner.example:8443"},
                             {"contactUs", "secret-marker@partner.example"}};
    m_server.setRoute(QString::fromLatin1(kPath),
                      TestServer::Route::json(reply(encrypted(QJsonDocument(server).toJson()))));
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const bool ok = AppUrl::instance()->fetchRemoteConfig();
    // The handler is put back before ok is checked: QVERIFY returns on failure and would leave
    // collect() swallowing the messages of later tests.
    qInstallMessageHandler(previous);
    QVERIFY(ok);
    QCOMPARE(g_urlJson, server);
    AppUrl *url = AppUrl::instance();
    // With useOemSitePage true the login path goes on oemApiServer, port included, while the two
    // page addresses below stay on pageServer; an empty productPage gives the bare origin.
    QCOMPARE(url->loginUrl(), QStringLiteral("https://partner.example:8443/v5/login"));
    QCOMPARE(url->aboutPageUrl(), QStringLiteral("https://moved.example/about-us"));
    QCOMPARE(url->productPageUrl(), QStringLiteral("https://moved.example"));
    // Replaced, not merged: keys only the brand file held are gone.
    QCOMPARE(url->jsServerDirectory(), QString());
    QCOMPARE(url->argSite(), 0);
    // Neither the decrypted text nor the keys reach the log.
    const QString all = g_log.join(QLatin1Char('\n'));
    // The marker stands only inside the encrypted contactUs value, so finding it would mean the
    // decrypted text was logged.
    QVERIFY(!all.contains(QLatin1String("secret-marker")));
    QVERIFY(!all.contains(QLatin1String("partner.example")));
    QVERIFY(!all.contains(QString::fromLatin1(CryptoConstants::remoteConfigKey().left(12))));
    QVERIFY(!all.contains(QString::fromLatin1(CryptoConstants::remoteConfigIv())));
}

// Each row is one answer that must leave the brand object alone. Only the two error statuses count
// as not answered; a 200 with unusable content still makes the fetch return true.
void TestRemoteConfig::answerKeepsBrandObject_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("answered");

    const QByteArray good = QJsonDocument(QJsonObject{{"login", "/x"}}).toJson();
    QTest::newRow("404") << 404 << reply(encrypted(good)) << false;
    QTest::newRow("500") << 500 << QByteArray() << false;
    QTest::newRow("empty data") << 200 << QByteArray("{\"data\": \"\"}") << true;
    QTest::newRow("no data") << 200 << QByteArray("{\"other\": 1}") << true;
    QTest::newRow("not json") << 200 << QByteArray("<html>") << true;
    QTest::newRow("data not a string") << 200 << QByteArray("{\"data\": 7}") << true;
    QTest::newRow("not base64") << 200 << reply("@@not*base64@@") << true;
    QTest::newRow("wrong key, bad padding")
        << 200 << reply(encrypted(good, QByteArray(32, 'w'))) << true;
    // Whole blocks with ISO padding: the last byte is no PKCS#7 count.
    QTest::newRow("padding bytes disagree")
        << 200
        << reply(QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC,
                                       QByteArray("{\"login\":\"/x\"}\x01\x02", 16), CryptoConstants::remoteConfigKey(),
                                       CryptoConstants::remoteConfigIv())
                     .toBase64())
        << true;
    // Ten base64 characters hold 60 bits, so seven whole bytes: less than one AES block.
    QTest::newRow("truncated cipher") << 200 << reply(encrypted(good).left(10)) << true;
    QTest::newRow("not json inside") << 200 << reply(encrypted("plain words")) << true;
    // Decrypts and parses, but replacing g_urlJson with it would leave no URL at all.
    QTest::newRow("empty object") << 200 << reply(encrypted("{}")) << true;
    QTest::newRow("array inside") << 200 << reply(encrypted("[1,2]")) << true;
    QTest::newRow("http pageServer")
        << 200 << reply(encrypted(QJsonDocument(QJsonObject{{"pageServer", "http://plain.example"}}).toJson()))
        << true;
    QTest::newRow("http oemApiServer")
        << 200
        << reply(encrypted(QJsonDocument(QJsonObject{{"useOemSitePage", true}, {"oemApiServer", "http://plain.example"}})
                               .toJson()))
        << true;
    QTest::newRow("http imageProxy")
        << 200 << reply(encrypted(QJsonDocument(QJsonObject{{"imageProxy", "http://plain.example"}}).toJson()))
        << true;
    // The scheme is right but the host is empty, so a check of the prefix alone would let it
    // through.
    QTest::newRow("oemJsServer without host")
        << 200 << reply(encrypted(QJsonDocument(QJsonObject{{"oemJsServer", "https://"}}).toJson())) << true;
    // A path that is not a path on its origin would send passwords to
    // another host.
    const auto withPath = [](const char *key, const char *value) {
        // The good login path keeps a row about the named key. When key is "login" itself, the
        // later pair replaces the first, since QJsonObject inserts the pairs in order.
        return reply(encrypted(
            QJsonDocument(QJsonObject{{"login", "/v5/login"}, {QString::fromLatin1(key), value}}).toJson()));
    };
    // Joined to an origin, text starting with "@" turns the intended host into the user name, and
    // what follows becomes the host contacted.
    QTest::newRow("login @host") << 200 << withPath("login", "@127.0.0.2:9/steal") << true;
    QTest::newRow("login //host") << 200 << withPath("login", "//127.0.0.2:9/steal") << true;
    QTest::newRow("login http://other") << 200 << withPath("login", "http://127.0.0.2:9/steal") << true;
    // Without the slash the text would lengthen the host name: "api.example" + "steal" gives
    // "api.examplesteal".
    QTest::newRow("setPassword without slash") << 200 << withPath("setPassword", "steal") << true;
    QTest::newRow("getUserInfo not a string") << 200
        << reply(encrypted(QJsonDocument(QJsonObject{{"getUserInfo", 7}}).toJson())) << true;
    QTest::newRow("jsServerDirectory @host") << 200 << withPath("jsServerDirectory", "@127.0.0.2:9/app") << true;
    QTest::newRow("upgradeJsonWin //host") << 200 << withPath("upgradeJsonWin", "//127.0.0.2:9/u.json") << true;
    // The About page and the installer would move to another host.
    QTest::newRow("about @host") << 200 << withPath("about", "@127.0.0.2:9/evil") << true;
    QTest::newRow("downloadFileUrlWin @host") << 200 << withPath("downloadFileUrlWin", "@127.0.0.2:9/evil.exe") << true;
    QTest::newRow("downloadPageWin //host") << 200 << withPath("downloadPageWin", "//127.0.0.2:9/evil") << true;
    QTest::newRow("productPage not a string") << 200
        << reply(encrypted(QJsonDocument(QJsonObject{{"productPage", 7}}).toJson())) << true;
    QTest::newRow("javascript pageServer")
        << 200 << reply(encrypted(QJsonDocument(QJsonObject{{"pageServer", "javascript:alert(1)"}}).toJson()))
        << true;
}

void TestRemoteConfig::answerKeepsBrandObject()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, answered);
    m_server.setRoute(QString::fromLatin1(kPath), TestServer::Route::json(body, status));
    QCOMPARE(AppUrl::instance()->fetchRemoteConfig(), answered);
    QCOMPARE(g_urlJson, m_brand);
    // A URL built from the object is checked too, so that a value taken from the refused answer
    // outside g_urlJson would show.
    QCOMPARE(AppUrl::instance()->loginUrl(),
             AppUrl::origin(AppUrl::Origin::BackendBase) + QStringLiteral("/win/v4/velkora/login"));
}

void TestRemoteConfig::slowServiceIsAbortedAtThreeSeconds()
{
    TestServer::Route slow = TestServer::Route::json(
        reply(encrypted(QJsonDocument(QJsonObject{{"login", "/late"}}).toJson())));
    // Beyond the upper bound of 7000 ms below, so waiting for the answer cannot pass as a slow
    // abort.
    slow.delayMs = 10000;
    m_server.setRoute(QString::fromLatin1(kPath), slow);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!AppUrl::instance()->fetchRemoteConfig());
    const qint64 elapsed = clock.elapsed();
    // Given up at three seconds, long before the answer would come.
    QVERIFY2(elapsed >= 2990 && elapsed < 7000, qPrintable(QString::number(elapsed)));
    QCOMPARE(g_urlJson, m_brand);
}

// Start-up sends the request and goes on with its own work, turning no
// event loop, before it waits: the request still goes out and its answer
// counts, even when that work outlasts the three seconds.
void TestRemoteConfig::answerComesWhileTheCallerWorks()
{
    // Finishing with no fetch begun gives false; it also shows that no earlier test left one open.
    QVERIFY(!AppUrl::instance()->finishRemoteConfigFetch());
    const QJsonObject server{{"pageServer", "https://moved.example"}, {"login", "/v5/login"}};
    m_server.setRoute(QString::fromLatin1(kPath),
                      TestServer::Route::json(reply(encrypted(QJsonDocument(server).toJson()))));
    QElapsedTimer clock;
    clock.start();
    AppUrl::instance()->beginRemoteConfigFetch();
    // A second begin sends nothing more.
    AppUrl::instance()->beginRemoteConfigFetch();
    // Busy, as the browser's set-up is: no event of this thread is handled.
    while (m_server.requestCount(QString::fromLatin1(kPath)) == 0 && clock.elapsed() < 3000)
        QThread::msleep(5);
    QCOMPARE(m_server.requestCount(QString::fromLatin1(kPath)), 1);
    // Sleeps until more than three seconds have passed since before the fetch began. No event of
    // this thread runs meanwhile, so an answer already received is still unhandled when finish is
    // called, and it must not be taken for a timeout.
    while (clock.elapsed() < 3200)
        QThread::msleep(20);
    QVERIFY(AppUrl::instance()->finishRemoteConfigFetch());
    QCOMPARE(g_urlJson, server);
    // Counted again after the wait for the answer, when a request from the second begin could
    // still have gone out.
    QCOMPARE(m_server.requestCount(QString::fromLatin1(kPath)), 1);
    QVERIFY(!AppUrl::instance()->finishRemoteConfigFetch());
}

QTEST_GUILESS_MAIN(TestRemoteConfig)
#include "tst_remote_config.moc"

