#pragma once

#include "account/AccountDialog.h"

#include <QString>

namespace Ui {
class ChangeDefaultPasswordWindow;
}

// Asks a user who is logged in with the default password for a new one,
// sets it through the account service and logs in again with it.
class ChangeDefaultPasswordWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit ChangeDefaultPasswordWindow(QWidget *parent = nullptr);
    ~ChangeDefaultPasswordWindow() override;

signals:
    void sBeginNetworkLogin(const QString &email, const QString &pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onPwd2EyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangePwd2EditFocusOut();
    void onChangePwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangePwd2EditEnter();

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool checkPassword();
    bool checkConfirmPassword();
    void retryRequest();

    Ui::ChangeDefaultPasswordWindow *m_ui;
    // The transport's ids start at 1: no reply matches before a request.
    int m_callbackId = 0;
    QString m_email;
    QString m_pwd;
};
