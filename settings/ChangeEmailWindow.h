#pragma once

#include "account/AccountDialog.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkReply;

namespace Ui {
class ChangeEmailWindow;
}

// Replaces the e-mail address of the logged-in account. The service checks
// a new address as soon as its field is left; a change is posted with the
// current password and the account token, resent after a pause when the
// service cannot be reached, and followed by a fresh log-in.
class ChangeEmailWindow : public AccountDialog
{
    Q_OBJECT
public:
    static constexpr int kRequestTimeoutMs = 10000;
    static constexpr int kResendDelayMs = 1000;

    explicit ChangeEmailWindow(QWidget *parent = nullptr);
    ~ChangeEmailWindow() override;

    // The pause before a failed change is sent again (tests shorten it).
    void setResendDelay(int ms);

signals:
    void sBeginNetworkLogin(const QString &email, const QString &password);

public slots:
    void onClose();
    void onPwdEyeToggle(bool on);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &password, const QString &token);
    void onChangeNewEmailEditFocusOut();
    void onChangePwdEditFocusOut();
    void onChangeNewEmailEditFocusIn();
    void onChangePwdEditFocusIn();
    void onChangeNewEmailEditEnter();
    void onChangePwdEditEnter();
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailChange(QNetworkReply *reply);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override;

private:
    // The new address as it is checked and sent: without outer blanks.
    QString newEmail() const;
    bool validateNewEmail(bool sendCheck);
    bool validatePassword();
    void retryChangeEmail();
    void processResponseEmailCheck(const QString &body);
    void processResponseEmailChange(const QString &body);

    Ui::ChangeEmailWindow *m_ui;
    QString m_email;
    QString m_token;
    QString m_password;
    QNetworkAccessManager m_checkManager;
    QNetworkAccessManager m_changeManager;
    // Only the answer to the latest check speaks for the address shown.
    QPointer<QNetworkReply> m_lastCheck;
    // Single-shot; a resend dies with the dialog.
    QTimer m_resendTimer;
};
