/*
 * Keeps the log-in state of the account and moves it between the remote service, Config and the
 * web page. A token reaches onUseUserToken from tryLogin or setToken; the service's answer passes
 * through onNetworkFinished to processResponse, which stores the information, sets the state and
 * emits sUserInfo. onUserInfo holds that text back until emitUserInfo has marked the page ready.
 * Password log-in and token verification count their retries separately, and logout() sets
 * m_loggedOut so that pending start-up steps stop.
 */
#include "account/User.h"

#include "account/AccountRequests.h"
#include "account/GAnalytics.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "app/QReplyTimeout.h"
#include "app/SystemServices.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"
#include "store/Database.h"
#include "web/WebFunctions.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// What the page is given when nobody is logged in.
const QString kEmptyInfo = QStringLiteral("{}");
// The two password notices that are acted on: "reset" leads to sUserChangePwd and "password" to
// sUserResetPwd, in tryLogin as in processResponse.
const QString kNoticeReset = QStringLiteral("reset");
const QString kNoticePassword = QStringLiteral("password");
const QString kTokenKey = QStringLiteral("token");
const QByteArray kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                              "Chrome/36.0.1985.143 Safari/537.36";

} // namespace

User *User::instance()
{
    // The cache is loaded inside the initialiser, so no caller gets the model before that. Nothing
    // on this path may call instance() again, because entering a static's initialisation a second
    // time is undefined behaviour.
    static User *const user = [] {
        auto *created = new User;
        created->loadUserInfo();
        return created;
    }();
    return user;
}

User::User(const Timings &timings)
    : m_timings(timings)
{
    m_webPushTimer.setInterval(m_timings.webPushMs);
    // Queued, so the answer is handled from the event loop and not from inside the manager's own
    // signal.
    connect(&m_network, &QNetworkAccessManager::finished, this, &User::onNetworkFinished, Qt::QueuedConnection);
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    connect(&m_webPushTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
}

User::~User() = default;

void User::setTimings(const Timings &timings)
{
    m_timings = timings;
    // The push timer holds its own copy of the interval and must be told; single shots already
    // pending keep the delay they were started with.
    m_webPushTimer.setInterval(m_timings.webPushMs);
}

// Cached information ----------------------------------------------------------

bool User::cachedUserInfo(QJsonObject &obj) const
{
    Config *config = Config::instance();
    if (parseJsonObject(config->getUserInfo(), obj) != 0)
        return false;
    const QString storedToken = obj.value(kTokenKey).toString();
    if (!storedToken.isEmpty()) {
        // An older store kept the token inside the cached information: move
        // it to the keychain and store the information without it.
        if (config->getAccountToken().isEmpty())
            config->setAccountToken(storedToken);
        // A copy is stripped, because the caller still needs the token in obj.
        QJsonObject stripped = obj;
        stripped.remove(kTokenKey);
        config->setUserInfo(jsonObjectToString(stripped));
    } else {
        // Both branches leave the token in obj, where parseUserInfo looks for it.
        obj.insert(kTokenKey, config->getAccountToken());
    }
    return true;
}

void User::loadUserInfo()
{
    QJsonObject obj;
    if (!cachedUserInfo(obj))
        return;
    m_userInfoJson = jsonObjectToString(obj);
    parseUserInfo(obj);
    // Not applied at once: setUserState may call Zarovudoridera::instance(), whose construction
    // can ask for this model while instance() is still building it. The delay also lets listeners
    // connect first.
    QTimer::singleShot(m_timings.applyCacheMs, this, &User::applyLoginState);
}

void User::parseUserInfo(const QJsonObject &obj)
{
    // The token must already be in obj: whatever is found there, even nothing, becomes m_token and
    // replaces the stored one below.
    m_token = obj.value(kTokenKey).toString();
    // Going through QVariant accepts the id as a number or as text: 42 and "42" both give 42, and
    // a text that is no number gives 0.
    m_userId = obj.value(QStringLiteral("id")).toVariant().toInt();
    m_userName = obj.value(QStringLiteral("username")).toString();
    m_lastName = obj.value(QStringLiteral("lastname")).toString();
    m_email = obj.value(QStringLiteral("email")).toString();
    // "Ann" with the last name "Lee" gives "Ann Lee"; without a last name there is no trailing
    // space.
    m_displayName = m_lastName.isEmpty() ? m_userName : m_userName + QLatin1Char(' ') + m_lastName;
    m_allowChangeEmail = obj.value(QStringLiteral("isAllowChangeEmail")).toBool();
    m_pwdNotice = obj.value(QStringLiteral("pwd_notice")).toString();

    Config *config = Config::instance();
    config->setAccountToken(m_token);
    config->setAccountEmail(m_email);
    Database::instance()->saveLoginEmail(m_email, QString());
}

void User::applyLoginState()
{
    // Without a token nobody is logged in, whatever the cache said.
    if (m_token.isEmpty()) {
        emit sTokenLoginSuccess(false);
        return;
    }
    // The state is set first, so listeners to sTokenLoginSuccess already find the user logged in.
    setUserState(LoggedIn, m_userName);
    emit sTokenLoginSuccess(true);
}

// Start-up -----------------------------------------------------------------

void User::init()
{
}

void User::tryLogin()
{
    // logout() sets this mark and setToken() clears it.
    if (m_loggedOut)
        return;
    qDebug() << "[tryLogin]";
    Config *config = Config::instance();
    m_email = config->getRegisterEmail();
    if (m_email.isEmpty())
        m_email = config->getAccountEmail();
    m_pwdNotice = config->getRegisterPwdNotice();

    // A notice counts only together with an address. The two known notices take the place of the
    // token log-in, hence the returns; another text, such as "none", falls through to it.
    if (!m_email.isEmpty() && !m_pwdNotice.isEmpty()) {
        if (m_pwdNotice == kNoticeReset) {
            QTimer::singleShot(m_timings.noticeMs, this, [this] { emit sUserChangePwd(); });
            return;
        }
        if (m_pwdNotice == kNoticePassword) {
            QTimer::singleShot(m_timings.noticeMs, this, [this] { emit sUserResetPwd(); });
            return;
        }
    }

    QString token = config->getAccountToken();
    // The stored token only shows that someone was logged in: it is replaced by the fresh one, or
    // by an empty text when the log-in fails.
    if (!token.isEmpty())
        token = loginSync();

    if (!token.isEmpty()) {
        // The synchronous log-in ran a local event loop: a log-out may have
        // happened meanwhile.
        if (m_loggedOut)
            return;
        qDebug() << "[use Token]";
        // Allows retry() to fall back on the cached information if the service cannot be reached.
        m_tokenLoginActive = true;
        emit sUseUserToken(token);
    } else {
        // The member is set as well as the argument, because the push timer later sends the
        // member.
        m_userInfoJson = kEmptyInfo;
        onUserInfo(kEmptyInfo);
    }

    QTimer::singleShot(m_timings.stateUpdateMs, this, [this] {
        if (!m_loggedOut)
            emit sUserInfoUpdate(m_state);
    });
}

QString User::loginSync()
{
    Config *config = Config::instance();
    const QString account = config->getMemberRememberLoginAccount();
    const QString password = config->getMemberRememberLoginPwd();
    // An empty result stands for missing log-in details, a failed request and an answer without a
    // token alike.
    if (account.isEmpty() || password.isEmpty() || config->getAccountToken().isEmpty())
        return QString();

    // A separate manager keeps this reply away from onNetworkFinished, which would take it for the
    // answer to a token verification.
    QNetworkAccessManager manager;
    const QString body = AccountRequests::toText(AccountRequests::loginBody(account, password));
    QNetworkReply *reply = manager.post(AccountRequests::jsonRequest(AppUrl::instance()->loginUrl()), body.toUtf8());

    QEventLoop loop;
    QTimer abortTimer;
    abortTimer.setSingleShot(true);
    // An aborted reply still emits finished, with an error set. So the time-out ends the loop
    // through the same quit as an answer and leaves the token empty.
    connect(&abortTimer, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    abortTimer.start(m_timings.loginSyncAbortMs);
    // If the reply had already finished, its signal would be gone and nothing would end the loop.
    if (!reply->isFinished())
        loop.exec();

    QString token;
    if (reply->error() == QNetworkReply::NoError) {
        const QJsonObject answer = jsonObjectFromString(QString::fromUtf8(reply->readAll()));
        token = answer.value(QStringLiteral("data")).toObject().value(kTokenKey).toString();
    } else {
        qDebug() << "[loginSync] failed:" << reply->error();
    }
    delete reply;
    return token;
}

// Password log-in ------------------------------------------------------------

void User::login(const QString &email, const QString &password)
{
    // Kept for a retry and for remembering the account once the service has accepted it.
    m_loginEmail = email;
    m_loginPassword = password;
    // Connected at the first log-in, not at construction: the engine wrapper's
    // own construction creates this model (through the speed-up switch).
    if (!m_remoteConnected) {
        m_remoteConnected = true;
        connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this, &User::onPerformRemoteUrl);
    }
    const QString body = AccountRequests::toText(AccountRequests::loginBody(email, password));
    // Only the newest id is kept, so the answer to an earlier attempt is ignored.
    m_loginCallbackId = Zarovudoridera::instance()->performRemoteUrl(AppUrl::instance()->loginUrl(), body, true);
}

void User::onLogin(const QString &email, const QString &pwd)
{
    // The receiving end of retryLogin's signal. login() leaves the retry count alone, so repeats
    // go on counting.
    login(email, pwd);
}

void User::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (callbackId != m_loginCallbackId || m_loginCallbackId < 0)
        return;
    // The id is used up, so the same answer cannot be handled twice; the -1 also matches no answer
    // in the test above.
    m_loginCallbackId = -1;
    qDebug() << "[Login]" << "callbackId" << callbackId << "httperror" << httperror;

    // Only a failure to reach the service (no status, a server error, a
    // garbled answer) is worth sending again; a refusal stays a refusal.
    if (httperror != 200) {
        // For example, 0 and 503 are sent again, while 401 ends the attempt.
        if (httperror == 0 || httperror >= 500)
            retryLogin();
        else
            endLogin();
        return;
    }
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0) {
        retryLogin();
        return;
    }

    const QString code = AccountRequests::errorCode(reply);
    GAnalytics::instance()->sendEvent(QStringLiteral("user_login_") + code);
    const QString token = AccountRequests::token(reply);
    // A refusal ends the attempt too, so the count is reset before the token is looked at. The
    // address and password stay, as they are needed below.
    endLogin();
    if (token.isEmpty()) {
        qDebug() << "[Login] refused, code" << code;
        return;
    }

    // This also posts the verification request; its answer arrives through the event loop, after
    // the lines below have run.
    setToken(token);
    Config *config = Config::instance();
    config->setMemberRememberLoginAccount(m_loginEmail);
    if (config->getMemberRememberLogin())
        config->setMemberRememberLoginPwd(m_loginPassword);
    m_email = m_loginEmail;
    config->setAccountEmail(m_email);
}

void User::retryLogin()
{
    // The first post is not counted: a limit of 2 would allow three posts in all.
    if (m_loginRetries >= kMaxRetries) {
        endLogin();
        return;
    }
    ++m_loginRetries;
    QTimer::singleShot(m_timings.loginRetryMs, this, [this] {
        // A log-out meanwhile ended the attempt.
        if (m_loginEmail.isEmpty() && m_loginPassword.isEmpty())
            return;
        emit sLogin(m_loginEmail, m_loginPassword);
    });
}

void User::endLogin()
{
    m_loginRetries = 0;
}

// Token verification -----------------------------------------------------------

void User::setToken(const QString &token)
{
    m_token = token;
    Config::instance()->setAccountToken(token);
    // Without this, tryLogin would go on returning at once after an earlier log-out.
    m_loggedOut = false;
    emit sUseUserToken(token);
}

void User::onUseUserToken(const QString &token)
{
    // Kept apart until the service accepts the token: retry() sends it again from here, and
    // processResponse moves it to m_token.
    m_verifyingToken = token;
    const QString url = AppUrl::instance()->getUserInfoUrl();
    qDebug() << "[Token User Info]" << url;
    QNetworkRequest request = AccountRequests::jsonRequest(url);
    request.setRawHeader("User-Agent", kUserAgent);
    const QString body = AccountRequests::toText(AccountRequests::userInfoBody(token));
    QNetworkReply *reply = m_network.post(request, body.toUtf8());
    // The watchdog aborts a hung reply; the aborted reply then finishes with
    // an error, which is the one retry a time-out costs.
    new QReplyTimeout(reply, m_timings.tokenWatchdogMs);
}

void User::onNetworkFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP answer came, as when the host cannot be reached.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        retry();
        return;
    }
    // Qt reports HTTP 4xx and 5xx as errors too, so a 401 is tried again here, unlike in the
    // password log-in.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        retry();
        return;
    }
    processResponse(QString::fromUtf8(reply->readAll()));
}

void User::processResponse(const QString &text)
{
    QJsonObject reply;
    if (parseJsonObject(text, reply) != 0) {
        qDebug() << "[User::processResponse] not a JSON object";
        retry();
        return;
    }
    const QString code = AccountRequests::errorCode(reply);
    qDebug() << "[User::processResponse] code" << code;
    // The service has answered, so a refusal is final and the token is dropped without a retry.
    if (code != AccountRequests::successCode()) {
        m_tokenRetries = 0;
        m_token.clear();
        m_verifyingToken.clear();
        m_tokenLoginActive = false;
        emit sTokenLoginSuccess(false);
        return;
    }

    QJsonObject info = AccountRequests::data(reply);
    m_token = m_verifyingToken;
    m_verifyingToken.clear();
    m_tokenLoginActive = false;
    m_tokenRetries = 0;
    // Must come before parseUserInfo, which would otherwise read an empty token and store that.
    info.insert(kTokenKey, m_token);
    m_userInfoJson = jsonObjectToString(info);
    // The stored copy leaves the token to the keychain.
    QJsonObject stored = info;
    stored.remove(kTokenKey);
    Config *config = Config::instance();
    config->setUserInfo(jsonObjectToString(stored));
    qDebug() << "[UserInfo Detail save to JS]";
    parseUserInfo(info);

    // A notice in the answer is stored with its address, so tryLogin finds it at the next start.
    // With "none" or nothing in the answer, a notice stored earlier still applies: a stored
    // "password" leads to sUserResetPwd below.
    if (!m_pwdNotice.isEmpty() && m_pwdNotice != QLatin1String("none")) {
        config->setRegisterEmail(m_email);
        config->setRegisterPwdNotice(m_pwdNotice);
    } else {
        m_pwdNotice = config->getRegisterPwdNotice();
    }
    applyLoginState();
    if (m_pwdNotice == kNoticeReset)
        emit sUserChangePwd();
    else if (m_pwdNotice == kNoticePassword)
        emit sUserResetPwd();
    emit sUserInfo(m_userInfoJson);
    emit sUpdateUcContent();
}

void User::retry()
{
    if (m_tokenRetries < kMaxRetries) {
        ++m_tokenRetries;
        // The token is read when the timer fires, so one set in the meantime is the one sent.
        QTimer::singleShot(m_timings.tokenRetryMs, this, [this] { emit sUseUserToken(m_verifyingToken); });
        return;
    }
    m_tokenRetries = 0;
    m_token.clear();
    QJsonObject cache;
    // tryLogin sets m_tokenLoginActive; a token that came through setToken alone gets no fallback.
    // cachedUserInfo stands last because it may rewrite the store, and parseUserInfo then restores
    // the m_token cleared above.
    if (m_tokenLoginActive && !m_verifyingToken.isEmpty() && cachedUserInfo(cache)) {
        // The service cannot be reached: the cached information keeps the
        // user logged in.
        m_userInfoJson = jsonObjectToString(cache);
        parseUserInfo(cache);
        applyLoginState();
    } else {
        emit sTokenLoginSuccess(false);
    }
    m_verifyingToken.clear();
    m_tokenLoginActive = false;
}

// State ------------------------------------------------------------------------

void User::setUserState(int state, const QString &name)
{
    Config *config = Config::instance();
    // A state other than the two is ignored. The members and Config are written before the
    // signals, so listeners read the new values.
    if (state == LoggedIn) {
        m_state = LoggedIn;
        config->setMemberType(LoggedIn);
        config->setMemberName(name);
        emit sUserInfoUpdate(LoggedIn);
        qDebug() << "login";
        QString proxy;
        QString credentials;
        // The system proxy is passed on at each log-in; when none is reported, the engine's
        // setting is left as it is.
        if (system_proxy_server(proxy, credentials))
            Zarovudoridera::instance()->setProxyServer(proxy, credentials);
    } else if (state == LoggedOut) {
        m_state = LoggedOut;
        config->setMemberType(LoggedOut);
        m_displayName.clear();
        m_email.clear();
        emit sUserInfoUpdate(LoggedOut);
        emit sUserInfo(kEmptyInfo);
        qDebug() << "login out";
    }
}

void User::logout()
{
    qDebug() << "log out";
    // Set before the signals below go out, so code they trigger already sees the log-out.
    m_loggedOut = true;
    setUserState(LoggedOut, QString());
    // The two empty texts are the sign by which a retry already scheduled in retryLogin gives up.
    m_loginEmail.clear();
    m_loginPassword.clear();
    // A log-in answer still on its way must not log the user back in, and
    // the token and information of the old account go with it.
    m_loginCallbackId = -1;
    m_loginRetries = 0;
    m_token.clear();
    m_userInfoJson.clear();
    Config *config = Config::instance();
    config->setAccountEmail(QString());
    config->setAccountToken(QString());
    config->setUserInfo(QString());
}

// The page ---------------------------------------------------------------------

void User::onUserInfo(const QString &userInfo)
{
    if (m_pageReady) {
        // The log-in state is asked again here, so information that arrives after a log-out is
        // replaced by the empty object.
        getUserInfo(isLogin() ? userInfo : kEmptyInfo);
        m_userInfoPending = false;
        m_webPushTimer.stop();
        return;
    }
    m_userInfoPending = true;
    // A running timer is left alone, since its own ticks lead back here while the page is not
    // ready.
    if (!m_webPushTimer.isActive())
        m_webPushTimer.start();
}

void User::onTimerWebloginTimeout()
{
    // The signal leads back to onUserInfo: once the page is ready the text is handed over and the
    // timer stops, otherwise the next tick tries again. The member is sent, so the page gets the
    // newest information and not the text first held back.
    if (m_userInfoPending)
        emit sUserInfo(m_userInfoJson);
}

void User::emitUserInfo()
{
    // Set before the emit, or onUserInfo would hold the text back once more.
    m_pageReady = true;
    if (!m_userInfoJson.isEmpty())
        emit sUserInfo(m_userInfoJson);
}

void User::showLoginWindow()
{
    // The model opens no window itself; that is left to whoever listens to the signal.
    emit sShowLoginWindow();
}

void User::setLocation(const QString &city, const QString &country)
{
    // No signal is sent, so a reader sees the new place the next time it asks.
    m_city = city;
    m_country = country;
}

QString User::errorText(const QString &code)
{
    Q_UNUSED(code)
    return QString();
}

QString User::errorText(int code)
{
    Q_UNUSED(code)
    return QString();
}
