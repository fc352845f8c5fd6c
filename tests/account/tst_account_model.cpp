/*
 * Drives a User object through log-in, token check, cached start and log-out against a scripted
 * local server, and judges it by the signals it emits, the requests the server logged and what
 * Config holds afterwards. The backend address and the analytics endpoint are pointed at that
 * server once for the whole run, while init gives each case a new keychain, blank settings and no
 * account routes. A case therefore scripts just the replies it needs before it creates its User.
 * To show that nothing more is sent, a case lets pending timers fire and then pushes a marker
 * token through the same User, so that a stray request would already be in the log. At the end the
 * captured log output is searched for the secrets used on the way.
 */
#include "tests/account/AccountTestSupport.h"

#include "account/GAnalytics.h"
#include "account/User.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "engine/Zarovudoridera.h"
#include "platform/os/MemorySecretBackend.h"
#include "platform/os/SecretStore.h"
#include "store/Config.h"
#include "tests/support/TestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Password and token are distinctive strings, so the substring search in cleanupTestCase does not
// hit ordinary log text by chance.
const QString kPassword = QStringLiteral("Pw-7f3c9e-SECRET");
const QString kToken = QStringLiteral("tok-4b81d2-SECRET");
const QString kEmail = QStringLiteral("ann@velkora.example");
// A token the tests have checked after the case's own requests.
const QString kMarkerToken = QStringLiteral("marker-token");

// Builds the reply of the user information request with the success code. An empty lastName still
// sends the member, which lets loginAndVerify check that the full name gets no trailing blank;
// pwd_notice, in contrast, is left out when empty.
QByteArray userInfoReply(const QString &lastName = QString(), const QString &notice = QString())
{
    QJsonObject data{{"id", 42}, {"username", "Ann"}, {"lastname", lastName}, {"email", kEmail},
                     {"isAllowChangeEmail", true}};
    if (!notice.isEmpty())
        data.insert("pwd_notice", notice);
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "00000"}, {"msg", ""}}}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

// Both account requests share this envelope of code and data, so serviceErrorCodeEndsCheck can
// also use it as an answer to the user information request.
QByteArray loginReply(const QString &code, const QString &token)
{
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", code}, {"msg", "m"}}},
                                     {"data", QJsonObject{{"token", token}}}})
        .toJson(QJsonDocument::Compact);
}

using AccountTest::pathOf;
using AccountTest::remoteRoundTrip;

} // namespace

// The account model against a scripted account service on 127.0.0.1.
class TestAccountModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these four by name: initTestCase and cleanupTestCase run once around the whole
    // class, init and cleanup around every test function and again around every data row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pendingNoticeOpensDialogWithoutRequest_data();
    void pendingNoticeOpensDialogWithoutRequest();
    void loginAndVerify();
    void loginRetries_data();
    void loginRetries();
    void refusedConnectionResendsSixTimes();
    void cachedInformationAtCreation_data();
    void cachedInformationAtCreation();
    void olderCacheLosesItsToken();
    void unreachableServiceFallsBack_data();
    void unreachableServiceFallsBack();
    void watchdogTimeoutCostsOneRequest();
    void serviceErrorCodeEndsCheck();
    void storedTokenWithoutPasswordIsNotChecked();
    void logoutClearsEverything();

private:
    std::unique_ptr<User> makeUser();
    void storeRemembered();
    int analyticsEvents(const QString &name) const;
    int tokenChecks(const QString &token) const;
    bool markerCheckReached(User *user);

    // One server for the whole run. init clears its log and the two account routes, but the
    // analytics route set in initTestCase has to survive.
    TestServer m_server;
    // Held together with SecretStore and replaced before every case.
    std::shared_ptr<MemorySecretBackend> m_keychain;
    // Both paths are derived from the AppUrl addresses and serve as route keys and as log filters,
    // so scripted replies and counts follow the addresses the model uses.
    QString m_loginPath;
    QString m_infoPath;
};

void TestAccountModel::initTestCase()
{
    // Capturing starts before anything else, so the final search for secrets also covers the
    // set-up.
    AccountTest::startCapture();
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    // The server must be running by now, because its base address contains the port it listens on.
    // The two paths are read after this change.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
    m_loginPath = pathOf(AppUrl::instance()->loginUrl());
    m_infoPath = pathOf(AppUrl::instance()->getUserInfoUrl());
    QVERIFY(m_loginPath.endsWith(QLatin1String("/login")));

    // Analytics go to the same server, so its log shows the log-in events.
    GAnalytics *analytics = GAnalytics::instance();
    QVERIFY(analytics->setEndpoint(m_server.baseUrl()));
    QVERIFY(analytics->setCookieProbeUrl(QString()));
    // Without both identifiers nothing would be sent.
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setApiSecret(QStringLiteral("s3"));
    analytics->setSendInterval(20);
    analytics->setEnabled(true);
    // With 204 an event counts as delivered and leaves the queue. An error status would have it
    // sent again and spoil the checks for exactly one event.
    m_server.setRoute(QStringLiteral("/mp/collect"), TestServer::Route::text("", "text/plain", 204));
}

void TestAccountModel::init()
{
    // A new, empty backend means that no token or password of an earlier case can be read back.
    m_keychain = std::make_shared<MemorySecretBackend>();
    SecretStore::instance()->setBackend(m_keychain);
    Config *config = Config::instance();
    // These rows live in Config and would outlast a case. The account token and the remembered
    // password are not listed because they are kept in the keychain replaced above.
    for (const char *key : {"user_info", "account_email", "register_email", "register_pwd_notice",
                            "member_remember_login_account", "member_type", "member_name"})
        config->setConfigKeyValue(QString::fromLatin1(key), QString());
    config->setMemberRememberLogin(false);
    m_server.clearLog();
    m_server.removeRoute(m_loginPath);
    m_server.removeRoute(m_infoPath);
}

void TestAccountModel::cleanup()
{
    // Let late timers of the model under test run out before the next case.
    QVERIFY(runTimersDueWithin(50));
}

void TestAccountModel::cleanupTestCase()
{
    AccountTest::stopCapture();
    const QStringList log = AccountTest::capturedLines();
    // With an empty capture the loop below would pass without having looked at anything.
    QVERIFY(!log.isEmpty());
    for (const QString &line : log) {
        QVERIFY2(!line.contains(kPassword), qPrintable(line));
        QVERIFY2(!line.contains(kToken), qPrintable(line));
        // This is a member name of the log-in body, so finding it would mean that a request body
        // was written to the log even if the password had been masked.
        QVERIFY2(!line.contains(QStringLiteral("encryption_key")), qPrintable(line));
    }
}

std::unique_ptr<User> TestAccountModel::makeUser()
{
    // loginRetryMs is not set here and keeps its default, so the log-in cases read it back through
    // user->timings() instead of assuming a number.
    User::Timings timings;
    timings.applyCacheMs = 50;
    timings.stateUpdateMs = 100;
    timings.tokenRetryMs = 30;
    timings.tokenWatchdogMs = 300;
    timings.loginSyncAbortMs = 2000;
    timings.webPushMs = 50;
    return std::make_unique<User>(timings);
}

// Puts Config in the state of a user who chose to be remembered: flag, account, password and
// token. It has to run after init and before tryLogin, which acts on these values.
void TestAccountModel::storeRemembered()
{
    Config *config = Config::instance();
    config->setMemberRememberLogin(true);
    config->setMemberRememberLoginAccount(kEmail);
    config->setMemberRememberLoginPwd(kPassword);
    config->setAccountToken(kToken);
}

int TestAccountModel::analyticsEvents(const QString &name) const
{
    int count = 0;
    for (const TestServer::Request &request : m_server.requests(QStringLiteral("/mp/collect"))) {
        // A body that is no JSON gives an empty object and thus an empty name, so it is not
        // counted. Looking at the first event is enough, as the sender posts one event per
        // request.
        const QJsonObject message = QJsonDocument::fromJson(request.body).object();
        if (message.value("events").toArray().first().toObject().value("name").toString() == name)
            ++count;
    }
    return count;
}

// Counts checks by the token in their body. Subtracting the marker's count from all requests on
// this path leaves those the model made on its own.
int TestAccountModel::tokenChecks(const QString &token) const
{
    int count = 0;
    for (const TestServer::Request &request : m_server.requests(m_infoPath)) {
        if (QJsonDocument::fromJson(request.body).object().value("token").toString() == token)
            ++count;
    }
    return count;
}

// Has the model check a token of the test's own and waits until the service
// saw it: a check the model sent before it has reached the service by then.
bool TestAccountModel::markerCheckReached(User *user)
{
    user->setToken(kMarkerToken);
    // One marker check is enough to go on, but the model may repeat it when the route answers with
    // an error. Callers therefore subtract tokenChecks(kMarkerToken) and not a fixed 1.
    return QTest::qWaitFor([this] { return tokenChecks(kMarkerToken) > 0; }, 5000);
}

void TestAccountModel::pendingNoticeOpensDialogWithoutRequest_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("change");
    // Mind the pairing: the notice "reset" is expected to raise sUserChangePwd, and the notice
    // "password" raises sUserResetPwd.
    QTest::newRow("reset") << "reset" << true;
    QTest::newRow("password") << "password" << false;
}

void TestAccountModel::pendingNoticeOpensDialogWithoutRequest()
{
    QFETCH(QString, notice);
    QFETCH(bool, change);
    // Everything a start-up log-in needs is stored. The same state makes tryLogin send a log-in
    // request in unreachableServiceFallsBack, so the zero counts below show that the notice goes
    // first.
    storeRemembered();
    Config::instance()->setRegisterEmail(kEmail);
    Config::instance()->setRegisterPwdNotice(notice);
    auto user = makeUser();
    QSignalSpy changeSpy(user.get(), &User::sUserChangePwd);
    QSignalSpy resetSpy(user.get(), &User::sUserResetPwd);
    QElapsedTimer timer;
    timer.start();
    user->tryLogin();
    QSignalSpy &expected = change ? changeSpy : resetSpy;
    QVERIFY(expected.wait(2000));
    // The signal has to come with a delay and not from within tryLogin; 450 ms is the lower bound.
    QVERIFY(timer.elapsed() >= 450);
    QVERIFY(runTimersDueWithin(200));
    // Both signals are watched, so a sum of 1 rules out that the other one fired too or that the
    // expected one came twice.
    QCOMPARE(changeSpy.count() + resetSpy.count(), 1);
    QVERIFY(markerCheckReached(user.get()));
    QCOMPARE(m_server.requestCount(m_loginPath), 0);
    QCOMPARE(m_server.requestCount(m_infoPath) - tokenChecks(kMarkerToken), 0);
}

void TestAccountModel::loginAndVerify()
{
    // Chosen before the log-in, since the checks further down expect the account and the password
    // to have been remembered.
    Config::instance()->setMemberRememberLogin(true);
    m_server.setRoute(m_loginPath, TestServer::Route::json(loginReply("00000", kToken)));
    m_server.setRoute(m_infoPath, TestServer::Route::json(userInfoReply()));
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy info(user.get(), &User::sUserInfo);
    user->login(kEmail, kPassword);
    // This signal ends the whole chain: the log-in reply delivers the token, the token is checked
    // with a user information request, and that answer makes the user logged in.
    QVERIFY(success.wait(5000));
    QCOMPARE(success.first().first().toBool(), true);
    QVERIFY(user->isLogin());
    QCOMPARE(user->getName(), QStringLiteral("Ann")); // no trailing blank
    QCOMPARE(user->getEmail(), kEmail);
    QCOMPARE(user->getToken(), kToken);

    // The log-in body and the verification request as the service sees them.
    const QJsonObject sent = QJsonDocument::fromJson(m_server.requests(m_loginPath).first().body).object();
    QCOMPARE(sent.value("email").toString(), kEmail);
    QCOMPARE(sent.value("password").toString(), kPassword);
    QCOMPARE(m_server.requestCount(m_infoPath), 1);
    const TestServer::Request check = m_server.requests(m_infoPath).first();
    QCOMPARE(QJsonDocument::fromJson(check.body).object().value("token").toString(), kToken);
    QVERIFY(check.header("User-Agent").startsWith("Mozilla/5.0"));
    QVERIFY(check.header("Content-Type").startsWith("application/json"));
    // Analytics events leave on their own send interval, independent of the log-in signal, so this
    // has to poll. The service code is appended to the event name.
    QTRY_COMPARE(analyticsEvents(QStringLiteral("user_login_00000")), 1);

    // Secrets went to the keychain; the rows hold none.
    Config *config = Config::instance();
    // getConfigValue reads the plain row, while the getters further down return the secret itself.
    // Checking both shows that the value was stored, and stored elsewhere.
    QCOMPARE(config->getConfigValue("account_token"), QString());
    QCOMPARE(config->getConfigValue("member_remember_login_pwd"), QString());
    // The row must hold something, or the search for a token member in the next line would prove
    // nothing.
    QVERIFY(!config->getConfigValue("user_info").isEmpty());
    QVERIFY(!QJsonDocument::fromJson(config->getConfigValue("user_info").toUtf8()).object().contains("token"));
    QCOMPARE(config->getAccountToken(), kToken);
    QCOMPARE(config->getMemberRememberLoginPwd(), kPassword);
    QCOMPARE(config->getMemberRememberLoginAccount(), kEmail);
    QCOMPARE(config->getAccountEmail(), kEmail);
    QCOMPARE(config->getMemberType(), 1);
    // The page copy keeps its token.
    QVERIFY(!info.isEmpty());
    QCOMPARE(QJsonDocument::fromJson(info.last().first().toString().toUtf8()).object().value("token").toString(),
             kToken);
}

void TestAccountModel::loginRetries_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("event");
    // A request count of 7 is the first send plus six resends. A readable answer from the service
    // ends the attempt at once, even with a wrong password or an empty token, and so does a 404; a
    // 503 or a body that is no JSON is tried again. No event is expected where no service code
    // could be read.
    QTest::newRow("wrong password") << 200 << loginReply("10003", "") << 1 << "user_login_10003";
    QTest::newRow("empty token") << 200 << loginReply("00000", "") << 1 << "user_login_00000";
    QTest::newRow("http 404") << 404 << QByteArray("{}") << 1 << "";
    QTest::newRow("http 503") << 503 << QByteArray("{}") << 7 << "";
    QTest::newRow("not json") << 200 << QByteArray("<html>busy</html>") << 7 << "";
}

void TestAccountModel::loginRetries()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QFETCH(QString, event);
    m_server.setRoute(m_loginPath, TestServer::Route::json(body, status));
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    // The spy hangs on the shared instance, so its count is compared before the later request goes
    // out.
    QSignalSpy answers(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl);
    user->login(kEmail, kPassword);
    QVERIFY(m_server.waitForRequests(m_loginPath, requests, 5000));
    // The last answer came back, the resend it would arm has fired, and a
    // request sent after that resend has been answered.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), requests, 5000);
    // With resends 200 ms apart this covers timers due within 300 ms, so one resend too many would
    // be sent before the count is taken.
    QVERIFY(runTimersDueWithin(user->timings().loginRetryMs + 100));
    QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
    const QList<TestServer::Request> sent = m_server.requests(m_loginPath);
    QCOMPARE(sent.size(), requests);
    // Arrival times jitter, so 150 ms is accepted as the smallest gap between resends.
    for (int i = 1; i < sent.size(); ++i)
        QVERIFY2(sent[i].receivedAtMs - sent[i - 1].receivedAtMs >= 150, "resends are 200 ms apart");
    if (!event.isEmpty())
        QTRY_COMPARE(analyticsEvents(event), 1);
    // None of the rows yields a usable token, so no token check may follow.
    QCOMPARE(m_server.requestCount(m_infoPath), 0);
    QVERIFY(!user->isLogin());
    QCOMPARE(success.count(), 0);

    // The count started again: a new attempt gets its full set of resends.
    if (requests > 1) {
        // Log and spy are both emptied so that the second round counts from zero. If the resend
        // counter kept its value from the first round, fewer than 7 requests would arrive here.
        m_server.clearLog();
        answers.clear();
        user->login(kEmail, kPassword);
        QVERIFY(m_server.waitForRequests(m_loginPath, requests, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), requests, 5000);
        QVERIFY(runTimersDueWithin(user->timings().loginRetryMs + 100));
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        QCOMPARE(m_server.requestCount(m_loginPath), requests);
    }
}

void TestAccountModel::refusedConnectionResendsSixTimes()
{
    // A port on which nothing listens any more.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, QStringLiteral("http://127.0.0.1:%1").arg(port)));

    auto user = makeUser();
    QList<qint64> answers;
    QList<int> answered;
    QElapsedTimer timer;
    timer.start();
    // The user is the context object, so the connection goes when the user does. The lambda holds
    // locals of this function by reference and must not be called in a later case.
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, user.get(),
            [&](int callbackId, int httperror, const QString &) {
                // A refused connection has no HTTP status, which is reported as 0.
                QCOMPARE(httperror, 0);
                answered << callbackId;
                answers << timer.elapsed();
            });
    user->login(kEmail, kPassword);
    // The test server sees none of these requests, so the answers are counted instead: one first
    // try and six resends.
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 7, 5000);
    // The resend the last answer would arm has fired, and a request sent
    // after it has been answered.
    QVERIFY(runTimersDueWithin(user->timings().loginRetryMs + 100));
    // Sent to the same dead port, this request is refused as well. It is recognised by its id, and
    // once it is answered a resend sent before it should have shown up too.
    const int later = Zarovudoridera::instance()->performRemoteUrl(
        QStringLiteral("http://127.0.0.1:%1/later").arg(port), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(answered.contains(later), 5000);
    // Takes the later request out of both lists. An eighth log-in try would leave 8 entries and
    // fail the size checks.
    answered.removeOne(later);
    answers.removeLast();
    QCOMPARE(answered.size(), 7);
    QCOMPARE(answers.size(), 7);
    for (int i = 1; i < answers.size(); ++i)
        QVERIFY(answers[i] - answers[i - 1] >= 150);
    // The origin is shared by the whole process, and the following cases expect the test server
    // behind it.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
}

void TestAccountModel::cachedInformationAtCreation_data()
{
    QTest::addColumn<bool>("withToken");
    QTest::newRow("keychain token") << true;
    QTest::newRow("no token") << false;
}

void TestAccountModel::cachedInformationAtCreation()
{
    QFETCH(bool, withToken);
    // The cache holds just the data object, without the code envelope of a reply, so that part is
    // cut out of a scripted answer.
    QJsonObject info = QJsonDocument::fromJson(userInfoReply("Lee")).object().value("data").toObject();
    Config::instance()->setUserInfo(QString::fromUtf8(QJsonDocument(info).toJson()));
    if (withToken)
        Config::instance()->setAccountToken(kToken);
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->loadUserInfo();
    // loadUserInfo applies the cache later and not inside the call, so the user is not yet logged
    // in here.
    QVERIFY(!user->isLogin());
    QVERIFY(success.wait(2000));
    // The token decides: with it the cached user counts as logged in and one update is sent;
    // without it the signal carries false and no update comes. The name is taken from the cache in
    // both rows.
    QCOMPARE(success.first().first().toBool(), withToken);
    QCOMPARE(user->isLogin(), withToken);
    QCOMPARE(user->getName(), QStringLiteral("Ann Lee"));
    QCOMPARE(update.count(), withToken ? 1 : 0);
    // A cached start is settled without asking the service.
    QCOMPARE(m_server.requestCount(m_infoPath), 0);
}

void TestAccountModel::olderCacheLosesItsToken()
{
    QJsonObject info = QJsonDocument::fromJson(userInfoReply()).object().value("data").toObject();
    // This is the older form of the row, with the token inside the user information. The keychain
    // is still empty, so the token found there at the end must have been moved out of this row.
    info.insert("token", kToken);
    Config::instance()->setUserInfo(QString::fromUtf8(QJsonDocument(info).toJson()));
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->loadUserInfo();
    QVERIFY(success.wait(2000));
    QVERIFY(user->isLogin());
    QVERIFY(!Config::instance()->getConfigValue("user_info").contains("token"));
    QCOMPARE(Config::instance()->getAccountToken(), kToken);
}

void TestAccountModel::unreachableServiceFallsBack_data()
{
    QTest::addColumn<bool>("withCache");
    QTest::newRow("valid cache") << true;
    QTest::newRow("no cache") << false;
}

// The log-in works but each token check gets a 503. After seven failed checks the cached user
// information decides: with it the user ends up logged in, without it the result is false.
void TestAccountModel::unreachableServiceFallsBack()
{
    QFETCH(bool, withCache);
    storeRemembered();
    if (withCache) {
        const QJsonObject info = QJsonDocument::fromJson(userInfoReply()).object().value("data").toObject();
        Config::instance()->setUserInfo(QString::fromUtf8(QJsonDocument(info).toJson()));
    }
    m_server.setRoute(m_loginPath, TestServer::Route::json(loginReply("00000", kToken)));
    m_server.setRoute(m_infoPath, TestServer::Route::json("{}", 503));
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->tryLogin();
    QVERIFY(success.wait(5000));
    // The failed tries are not reported one by one; a single signal gives the final result.
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first().first().toBool(), withCache);
    QCOMPARE(user->isLogin(), withCache);
    QCOMPARE(m_server.requestCount(m_loginPath), 1);
    QCOMPARE(m_server.requestCount(m_infoPath), 7);
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(markerCheckReached(user.get()));
    // Still 7 after the marker went through, so no further check was pending.
    QCOMPARE(m_server.requestCount(m_infoPath) - tokenChecks(kMarkerToken), 7);
}

void TestAccountModel::watchdogTimeoutCostsOneRequest()
{
    m_server.setRoute(m_infoPath, TestServer::Route::stalled());
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    // Setting a token is enough to start a check; no log-in is needed. Seven time-outs take at
    // least 7 * 300 = 2100 ms, well within the wait of 6000 ms.
    user->setToken(kToken);
    // Seven tries of 300 ms each, one request per time-out.
    QVERIFY(success.wait(6000));
    QCOMPARE(success.first().first().toBool(), false);
    QCOMPARE(m_server.requestCount(m_infoPath), 7);
    // Longer than one watchdog period of 300 ms, so a time-out still armed would fire here.
    QVERIFY(runTimersDueWithin(400));
    // A token that could not be checked is dropped when no cache can stand in for it.
    QCOMPARE(user->getToken(), QString());
    QVERIFY(markerCheckReached(user.get()));
    QCOMPARE(m_server.requestCount(m_infoPath) - tokenChecks(kMarkerToken), 7);
}

void TestAccountModel::serviceErrorCodeEndsCheck()
{
    // The service does answer, but with a code other than success. That is final: one request,
    // where a 503 costs seven.
    m_server.setRoute(m_infoPath, TestServer::Route::json(loginReply("20001", "")));
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->setToken(kToken);
    QVERIFY(success.wait(3000));
    QCOMPARE(success.first().first().toBool(), false);
    QVERIFY(runTimersDueWithin(200));
    QCOMPARE(user->getToken(), QString());
    QVERIFY(!user->isLogin());
    QVERIFY(markerCheckReached(user.get()));
    QCOMPARE(m_server.requestCount(m_infoPath) - tokenChecks(kMarkerToken), 1);
}

void TestAccountModel::storedTokenWithoutPasswordIsNotChecked()
{
    // Token and account are stored, but neither a password nor the remember flag, which init
    // switched off. tryLogin then reports state 0 and an empty user without sending a request.
    Config::instance()->setAccountToken(kToken);
    Config::instance()->setMemberRememberLoginAccount(kEmail);
    auto user = makeUser();
    QSignalSpy info(user.get(), &User::sUserInfo);
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->tryLogin();
    QVERIFY(update.wait(2000));
    QCOMPARE(update.first().first().toInt(), 0);
    QCOMPARE(user->getUserInfoJson(), QStringLiteral("{}"));
    QCOMPARE(m_server.requestCount(m_loginPath) + m_server.requestCount(m_infoPath), 0);
}

void TestAccountModel::logoutClearsEverything()
{
    m_server.setRoute(m_loginPath, TestServer::Route::json(loginReply("00000", kToken)));
    m_server.setRoute(m_infoPath, TestServer::Route::json(userInfoReply()));
    auto user = makeUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->login(kEmail, kPassword);
    QVERIFY(success.wait(5000));
    QVERIFY(user->isLogin());

    // These spies are created after the log-in, so their counts cover the log-out alone.
    QSignalSpy info(user.get(), &User::sUserInfo);
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->logout();
    QVERIFY(!user->isLogin());
    // Nothing is waited for after logout(), so both signals have to be sent from within the call.
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.first().first().toInt(), 0);
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.first().first().toString(), QStringLiteral("{}"));
    QCOMPARE(user->getEmail(), QString());
    QCOMPARE(user->getToken(), QString());
    Config *config = Config::instance();
    QCOMPARE(config->getAccountEmail(), QString());
    QCOMPARE(config->getAccountToken(), QString());
    // The cached information has to go as well, or the next start could bring the user back from
    // it.
    QCOMPARE(config->getUserInfo(), QString());
    QCOMPARE(config->getMemberType(), 0);
    // A log-out blocks the start-up log-in until a new token comes.
    m_server.clearLog();
    user->tryLogin();
    QVERIFY(runTimersDueWithin(200));
    // The marker is a new token and lifts the block, so it may be set only after the timers of
    // tryLogin have run out.
    QVERIFY(markerCheckReached(user.get()));
    QCOMPARE(m_server.requestCount(m_loginPath) + m_server.requestCount(m_infoPath) - tokenChecks(kMarkerToken), 0);
}

// Starts a QCoreApplication, whose event loop the timers and sockets need, without asking for a
// display. The moc output is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestAccountModel)
#include "tst_account_model.moc"
