#pragma once

#include "account/AccountDialog.h"

#include <QString>

namespace Ui {
class SignupWindow;
}

// Creates an account on the maker's service from an e-mail address, a
// password and a user name, then hands the new token to the account model.
// The opener reads whether the log-in link ended it, and the address to
// fill in there.
class SignupWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit SignupWindow(QWidget *parent = nullptr);
    ~SignupWindow() override;

    bool isLoginChosen() const { return m_bToLogin; }
    // The address of the account made here, else what the e-mail field
    // holds, so the log-in dialog opens with it filled in.
    QString email() const;

    static bool isValidEmail(const QString &text);

    bool m_bToLogin = false;
    QString m_signedUpEmail;

signals:
    void sBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd);
    void onSignupEmailEditFocusOut();
    void onSignupNameEditFocusOut();
    void onSignupPwdEditFocusOut();
    void onSignupEmailEditFocusIn();
    void onSignupNameEditFocusIn();
    void onSignupPwdEditFocusIn();
    void onSignupEmailEditEnter();
    void onSignupNameEditEnter();
    void onSignupPwdEditEnter();

protected:
    void retranslate() override;

private:
    bool checkEmail(bool send);
    bool checkPassword();
    bool checkName();
    void handleSignupAnswer(int httperror, const QString &response);
    void handleCheckAnswer(int httperror, const QString &response);

    Ui::SignupWindow *m_ui;
    int m_registerCallbackId = 0;
    int m_checkEmailCallbackId = 0;
    QString m_email;
    QString m_pwd;
    QString m_name;
};
