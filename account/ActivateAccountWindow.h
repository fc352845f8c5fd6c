#pragma once

#include "account/AccountDialog.h"

#include <QString>

namespace Ui {
class ActivateAccountWindow;
}

// Sets the first password of an account registered under the stored
// address, then logs in with it. It has no close control: it ends on
// success, and comes back until then.
class ActivateAccountWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit ActivateAccountWindow(QWidget *parent = nullptr);
    ~ActivateAccountWindow() override;

signals:
    void sBeginNetworkLogin(const QString &email, const QString &pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onActivateNextBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onActivatePwdEditFocusOut();
    void onActivatePwdEditFocusIn();
    void onActivatePwdEditEnter();

protected:
    void retranslate() override;

private:
    bool checkEmail();
    bool checkPassword();

    Ui::ActivateAccountWindow *m_ui;
    // The transport's ids start at 1: no reply matches before a request.
    int m_setPasswordCallbackId = 0;
    QString m_email;
    QString m_pwd;
};
