#pragma once

#include "account/AccountDialog.h"

#include <QString>

namespace Ui {
class ChangePasswordWindow;
}

// Changes the password of the logged-in account: the current password, the
// new one and its confirmation go to the account service in one request
// (resent at once while the service cannot be reached); on success the
// account logs in again with the new password.
class ChangePasswordWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit ChangePasswordWindow(QWidget *parent = nullptr);
    ~ChangePasswordWindow() override;

signals:
    void sBeginNetworkLogin(const QString &email, const QString &password, const QString &newPassword);

public slots:
    void onClose();
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &password, const QString &newPassword);
    void onPerformRemoteUrl(int requestId, int httpStatus, const QString &body);
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangeNewPwdEditFocusOut();
    void onChangeNewPwdEditFocusIn();
    void onChangeNewPwd2EditFocusOut();
    void onChangeNewPwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangeNewPwdEditEnter();
    void onChangeNewPwd2EditEnter();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override;

private:
    bool validateCurrentPassword();
    bool validateNewPassword();
    bool validateConfirmPassword();
    void retryChangePassword();

    Ui::ChangePasswordWindow *m_ui;
    QString m_email;
    QString m_password;
    QString m_newPassword;
    // The transport's ids start at 1: no answer matches before a request.
    int m_requestId = 0;
};
