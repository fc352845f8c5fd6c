#pragma once

#include "account/AccountDialog.h"

#include <QNetworkAccessManager>
#include <QString>

class QJsonObject;
class QNetworkReply;

namespace Ui {
class ForgetpwdWindow;
}

// Asks the maker's service to mail a password-reset link. Success leaves
// the dialog open; the opener reads whether the way back to log-in ended it.
class ForgetpwdWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit ForgetpwdWindow(QWidget *parent = nullptr);
    ~ForgetpwdWindow() override;

    bool isLoginChosen() const { return m_bToLogin; }

    // The program keeps the defaults (1000 ms between resends, 10000 ms
    // transfer time-out); tests shorten them.
    void setRetryDelay(int ms) { m_retryDelayMs = ms; }
    void setRequestTimeout(int ms) { m_requestTimeoutMs = ms; }

    bool m_bToLogin = false;

signals:
    void sBeginNetworkLogin(const QString &email);

public slots:
    void onClose();
    void onToLoginBtn();
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(const QString &email);
    void onLoginEmailEditFocusOut();
    void onLoginEmailEditEnter();

protected:
    void retranslate() override;

private slots:
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailForget(QNetworkReply *reply);

private:
    bool checkEmail(bool send);
    void parseForgetReply(const QString &body);
    void retryForget();
    void post(QNetworkAccessManager &manager, const QString &url, const QJsonObject &body);

    Ui::ForgetpwdWindow *m_ui;
    QString m_email;
    QNetworkAccessManager m_forgetManager;
    QNetworkAccessManager m_checkManager;
    int m_retryDelayMs = 1000;
    int m_requestTimeoutMs = 10000;
};
