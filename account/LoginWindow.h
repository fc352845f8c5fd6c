#pragma once

#include "account/AccountDialog.h"

#include <QModelIndex>
#include <QNetworkAccessManager>
#include <QString>

class QNetworkReply;

namespace Ui {
class LoginWindow;
}

// Log-in to the maker's account service with an e-mail address and a
// password. The e-mail box lists the addresses used here before; a good
// answer hands its token to the account model, whose verdict closes the
// dialog. The opener reads which link (if any) ended it.
class LoginWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit LoginWindow(QWidget *parent = nullptr);
    ~LoginWindow() override;

    void setEmail(const QString &email);

    bool isForgetPwdChosen() const { return m_bToForgetPwd; }
    bool isSignupChosen() const { return m_bToSignup; }

    // The program keeps the defaults (1000 ms between resends, 10000 ms
    // transfer time-out); tests shorten them.
    void setRetryDelay(int ms) { m_retryDelayMs = ms; }
    void setRequestTimeout(int ms) { m_requestTimeoutMs = ms; }

    bool m_bToForgetPwd = false;
    bool m_bToSignup = false;

signals:
    void sBeginNetworkLogin(const QString &email, const QString &pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onRememberBtnClicked();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onBeginNetworkLogin(const QString &email, const QString &pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut();
    void onLoginPwdEditFocusOut();
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter();
    void onLoginEmailText(const QString &text);

protected:
    void retranslate() override;

private slots:
    void onNetworkFinished(QNetworkReply *reply);
    void removeLoginItem(const QModelIndex &index);

private:
    void lineUpWithFields();
    bool checkEmail(bool send);
    bool checkPassword();
    void retryLogin();
    void parseLoginReply(const QString &body);
    void updateDropDownArrow();
    void showPwdTip(const QString &text);

    Ui::LoginWindow *m_ui;
    int m_checkEmailCallbackId = 0;
    QNetworkAccessManager m_loginManager;
    QString m_comboStyleSheet;
    QString m_email;
    QString m_pwd;
    // Set while the token this dialog handed over is being verified, so
    // verdicts on other tokens (a start-up check) leave the dialog alone.
    bool m_awaitingToken = false;
    int m_retryDelayMs = 1000;
    int m_requestTimeoutMs = 10000;
};
