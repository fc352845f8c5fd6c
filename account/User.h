#pragma once

#include "account/UserTimings.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

class QJsonObject;
class QNetworkReply;

// The account model: whether somebody is logged in to the maker's account
// service, the token and user information of that account, and a cached
// copy of that information that survives restarts. Lives on the GUI thread.
//
// The token and a remembered password live in the system keychain (through
// Config); the cached user information is stored without its token.
class User : public QObject
{
    Q_OBJECT
public:
    enum UserState { LoggedOut = 0, LoggedIn = 1 };

    using Timings = UserTimings;
    static constexpr int kMaxRetries = 6;

    // The process-wide model; the first call creates it and applies the
    // cached user information.
    static User *instance();

    // A separate model (tests); the program uses instance().
    explicit User(const Timings &timings = Timings());
    ~User() override;

    void setTimings(const Timings &timings);
    const Timings &timings() const { return m_timings; }

    // Reads the cached user information and, when it holds an object,
    // applies it (logged in after applyCacheMs when it carries a token).
    void loadUserInfo();

    void init();
    // Start-up log-in: a pending password notice, else a fresh log-in with
    // the remembered credentials followed by a token check.
    void tryLogin();
    // Password log-in through the remote-request path.
    void login(const QString &email, const QString &password);
    // Synchronous log-in with the remembered credentials: the token, or an
    // empty text.
    QString loginSync();
    // Takes a token (from a dialog's own log-in) and checks it.
    void setToken(const QString &token);
    void logout();
    void setUserState(int state, const QString &name);

    bool isLogin() const { return m_state == LoggedIn; }
    int getState() const { return m_state; }
    QString getToken() const { return m_token; }
    QString getName() const { return m_displayName; }
    QString getEmail() const { return m_email; }
    QString getCountry() const { return m_country; }
    QString getCity() const { return m_city; }
    int getUserId() const { return m_userId; }
    bool isAllowChangeEmail() const { return m_allowChangeEmail; }
    QString getPwdNotice() const { return m_pwdNotice; }
    // The cached user information as JSON text (with its token).
    QString getUserInfoJson() const { return m_userInfoJson; }

    // The result of the start-up location lookup.
    void setLocation(const QString &city, const QString &country);

    // The page that shows the user has said it is ready.
    void emitUserInfo();
    void showLoginWindow();

    // The model has no texts of its own for the service's codes: the
    // dialogs show the reply's "msg".
    static QString errorText(const QString &code);
    static QString errorText(int code);

signals:
    // type: the UserState.
    void sUserInfoUpdate(int type);
    void sUserInfo(const QString &userInfo);
    void sUseUserToken(const QString &token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(const QString &email, const QString &pwd);
    void sUpdateUcContent();

public slots:
    void onUseUserToken(const QString &token);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onUserInfo(const QString &userInfo);
    void onTimerWebloginTimeout();
    void onLogin(const QString &email, const QString &pwd);
    void retry();

private slots:
    void onNetworkFinished(QNetworkReply *reply);

private:
    void processResponse(const QString &text);
    void parseUserInfo(const QJsonObject &obj);
    void applyLoginState();
    void retryLogin();
    void endLogin();
    // The cached user information with the keychain's token put back.
    bool cachedUserInfo(QJsonObject &obj) const;

    Timings m_timings;
    int m_state = LoggedOut;
    QString m_displayName;
    QNetworkAccessManager m_network;
    QString m_token;
    QString m_verifyingToken;
    int m_tokenRetries = 0;
    int m_loginCallbackId = -1;
    bool m_remoteConnected = false;
    int m_userId = 0;
    QString m_userName;
    QString m_lastName;
    QString m_email;
    QString m_loginEmail;
    QString m_loginPassword;
    int m_loginRetries = 0;
    bool m_allowChangeEmail = false;
    QString m_pwdNotice;
    QString m_userInfoJson;
    bool m_pageReady = false;
    QTimer m_webPushTimer;
    bool m_userInfoPending = false;
    bool m_tokenLoginActive = false;
    bool m_loggedOut = false;
    QString m_country;
    QString m_city;
};
