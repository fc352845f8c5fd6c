/*
 * Runs the sign-up form: a field is judged when it loses the focus and again when the form is sent
 * by the button or the Enter key. A passing form goes out through onBeginNetworkLogin, which keeps
 * the three values and the request's id; onPerformRemoteUrl uses that id to route the answer. An
 * unusable answer sends the kept values again through sBeginNetworkLogin while retries are left.
 * Success hands the token to User, remembers the log-in and closes the window, after which email()
 * still gives the new address.
 */
#include "account/SignupWindow.h"

#include "ui_SignupWindow.h"

#include "account/AccountDialogSupport.h"
#include "account/AccountRequests.h"
#include "account/GAnalytics.h"
#include "account/PasswordRules.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "engine/Zarovudoridera.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>
#include <QRegExp>

using namespace AccountDialogSupport;

SignupWindow::SignupWindow(QWidget *parent)
    : AccountDialog(parent, Popup)
    , m_ui(new Ui::SignupWindow)
{
    // The widgets behind m_ui exist only after this call, so everything below depends on it.
    m_ui->setupUi(baseMainFrame);
    finishFrame();
    setTitle(tr("Login"));

    m_ui->signupEmailLabel->clear();
    m_ui->signupPwdLabel->clear();
    m_ui->signupNameLabel->clear();
    // Puts the button on top of its siblings, so that none of them covers it or takes its clicks.
    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);

    // Turns off the native macOS focus ring, since the fields get their focus border from
    // addFocusBorder below.
    for (QWidget *edit : {static_cast<QWidget *>(m_ui->signupEmailEdit), static_cast<QWidget *>(m_ui->signupPwdEdit),
                          static_cast<QWidget *>(m_ui->signupNameEdit)})
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);

    setUpPasswordEye(m_ui->loginPwdEye);

    const QString accent = AppColor::accent();
    // setStyleSheet replaces the whole sheet, so the new rules are appended to the existing text.
    // The arguments go by number, not by position: the accent is %1, the hover colour %2 and the
    // button text colour %3, although %3 stands before %2.
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet()
                                  + QStringLiteral("QPushButton#signupBtn{ border: 0; background:%1;color:%3;"
                                                   "border-radius:4px; font-size: 16px;}QPushButton#signupBtn:hover{ "
                                                   "background: %2; }")
                                        .arg(accent, AppColor::accentHover(), AppColor::instance()->appButtonText()));
    m_ui->signupToLoginBtn->setStyleSheet(m_ui->signupToLoginBtn->styleSheet()
                                          + QStringLiteral("QPushButton:hover { color: %1; }")
                                                .arg(AppColor::instance()->appAccentText()));
    for (StdLineedit *edit : {m_ui->signupEmailEdit, m_ui->signupPwdEdit, m_ui->signupNameEdit})
        addFocusBorder(edit, accent);

    connect(m_ui->loginPwdEye, &QAbstractButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &SignupWindow::onToLoginBtnClicked);
    connect(m_ui->signupEmailEdit, &StdLineedit::sStdLineeditFocusOut, this, &SignupWindow::onSignupEmailEditFocusOut);
    connect(m_ui->signupEmailEdit, &StdLineedit::sStdLineeditFocusIn, this, &SignupWindow::onSignupEmailEditFocusIn);
    connect(m_ui->signupEmailEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupEmailEditEnter);
    connect(m_ui->signupPwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &SignupWindow::onSignupPwdEditFocusOut);
    connect(m_ui->signupPwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &SignupWindow::onSignupPwdEditFocusIn);
    connect(m_ui->signupPwdEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupPwdEditEnter);
    connect(m_ui->signupNameEdit, &StdLineedit::sStdLineeditFocusOut, this, &SignupWindow::onSignupNameEditFocusOut);
    connect(m_ui->signupNameEdit, &StdLineedit::sStdLineeditFocusIn, this, &SignupWindow::onSignupNameEditFocusIn);
    connect(m_ui->signupNameEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupNameEditEnter);
    connect(m_ui->signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    // The engine is shared, so answers to other requests arrive here too; the slot sorts them by
    // id.
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this, &SignupWindow::onPerformRemoteUrl);
    // This is the way back for a retry: handleSignupAnswer emits the signal and the slot posts
    // again.
    connect(this, &SignupWindow::sBeginNetworkLogin, this, &SignupWindow::onBeginNetworkLogin);
}

SignupWindow::~SignupWindow()
{
    // The Ui object is a plain holder without a Qt parent, so it must be deleted by hand; the
    // widgets themselves belong to their parent widgets.
    delete m_ui;
}

QString SignupWindow::email() const
{
    if (!m_signedUpEmail.isEmpty())
        return m_signedUpEmail;
    // simplified() trims the ends and turns each inner run of white space into one space.
    return m_ui->signupEmailEdit->text().simplified();
}

bool SignupWindow::isValidEmail(const QString &text)
{
    static const QRegExp pattern(QStringLiteral("^[A-Za-z0-9._-]+@[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$"));
    return pattern.exactMatch(text);
}

void SignupWindow::onClose()
{
    reject();
}

void SignupWindow::onToLoginBtnClicked()
{
    // Set before reject(), because the opener reads isLoginChosen() once the dialog has ended.
    m_bToLogin = true;
    reject();
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    showPassword(m_ui->signupPwdEdit, toggled);
}

// True means that the address passed the local rules; what the service says about it arrives later
// in handleCheckAnswer and does not change this result.
bool SignupWindow::checkEmail(bool send)
{
    const QString email = m_ui->signupEmailEdit->text();
    if (!requireEmail(email, m_ui->signupEmailLabel))
        return false;
    if (!isValidEmail(email)) {
        m_ui->signupEmailLabel->setText(tr("Please enter a valid email address."));
        return false;
    }
    // Keeping the newest id drops the answer to an address checked earlier, so a late reply cannot
    // write its tip over the current one.
    if (send)
        m_checkEmailCallbackId = AccountDialogSupport::checkEmail(email, AccountRequests::checkEmailStore());
    return true;
}

bool SignupWindow::checkPassword()
{
    return PasswordRules::check(m_ui->signupPwdEdit->text(), m_ui->signupPwdLabel);
}

bool SignupWindow::checkName()
{
    if (m_ui->signupNameEdit->text().isEmpty()) {
        m_ui->signupNameLabel->setText(tr("Please enter your name."));
        return false;
    }
    return true;
}

void SignupWindow::onSignupEmailEditFocusOut()
{
    // The result is not needed here; the call is made for the tip it shows and the request it
    // sends.
    checkEmail(true);
}

void SignupWindow::onSignupNameEditFocusOut()
{
    checkName();
}

void SignupWindow::onSignupPwdEditFocusOut()
{
    checkPassword();
}

void SignupWindow::onSignupEmailEditFocusIn()
{
    // The tip goes while the user corrects the field; leaving the field judges it anew.
    m_ui->signupEmailLabel->clear();
}

void SignupWindow::onSignupNameEditFocusIn()
{
    m_ui->signupNameLabel->clear();
}

void SignupWindow::onSignupPwdEditFocusIn()
{
    m_ui->signupPwdLabel->clear();
}

void SignupWindow::onSignupEmailEditEnter()
{
    // Enter in any of the three fields sends the whole form, so the fields not yet filled in show
    // their tips too.
    onSignupBtnClicked();
}

void SignupWindow::onSignupNameEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupPwdEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupBtnClicked()
{
    // Enter leaves the focus where it is, so no focus-in has cleared the tips; the name label may
    // also still hold the message of a failed attempt.
    m_ui->signupEmailLabel->clear();
    m_ui->signupPwdLabel->clear();
    m_ui->signupNameLabel->clear();
    const QString email = cleaned(m_ui->signupEmailEdit->text());
    const QString name = cleaned(m_ui->signupNameEdit->text());
    // The password is registered exactly as typed, the text whose length
    // the rule judged and the one log-in will send.
    const QString pwd = m_ui->signupPwdEdit->text();
    // Every rule runs, so every failing field shows its tip at once.
    const bool emailOk = checkEmail(true);
    const bool pwdOk = checkPassword();
    const bool nameOk = checkName();
    if (!emailOk || !pwdOk || !nameOk)
        return;
    showLoading();
    onBeginNetworkLogin(email, name, pwd);
}

void SignupWindow::onBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd)
{
    // The values are kept for a retry and for remembering the log-in. On a retry the arguments
    // refer to these same members, and assigning a QString to itself changes nothing.
    m_email = email;
    m_name = name;
    m_pwd = pwd;
    m_registerCallbackId =
        postRemote(AppUrl::instance()->registerUserUrl(), AccountRequests::signupBody(email, name, pwd));
}

void SignupWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (callbackId == m_registerCallbackId)
        handleSignupAnswer(httperror, response);
    else if (callbackId == m_checkEmailCallbackId)
        handleCheckAnswer(httperror, response);
}

void SignupWindow::handleSignupAnswer(int httperror, const QString &response)
{
    QJsonObject reply;
    // A refusal by the service also comes as status 200 with a JSON object and differs by its
    // code, so it is shown and not sent again. Another status or a garbled text goes on to the
    // retry below.
    if (httperror == 200 && parseJsonObject(response, reply) == 0) {
        const QString code = AccountRequests::errorCode(reply);
        // A good answer carries the new account's token: log the code only.
        qDebug() << "[Register]" << code;
        // Sent before the code is judged, so refusals are counted as well as successes.
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("user_sign_up"),
                                          QStringLiteral("status"), code);
        if (code != AccountRequests::successCode()) {
            endRequest();
            m_ui->signupNameLabel->setText(AccountRequests::errorMessage(reply));
            return;
        }
        User::instance()->setToken(AccountRequests::token(reply));
        // Uses the values kept when the request was posted, not the fields, which may have changed
        // since.
        PasswordRules::rememberLogin(m_email, m_pwd);
        m_loadingWd->hide();
        AutoCloseMessageBox::showMessage(tr("Sign up successfully."), geometry(), this, 0, 800, false, true);
        // Must be set before close(), so that the opener finds the registered address in email().
        m_signedUpEmail = m_email;
        close();
        return;
    }
    if (!takeRetry()) {
        m_ui->signupNameLabel->setText(networkErrorText());
        return;
    }
    // The new post replaces m_registerCallbackId, so from here on the answer to the new request is
    // the one that counts.
    emit sBeginNetworkLogin(m_email, m_name, m_pwd);
}

void SignupWindow::handleCheckAnswer(int httperror, const QString &response)
{
    // A failed check shows nothing and is not repeated; it does not hold back the sign-up.
    if (httperror != 200)
        return;
    qDebug() << "[Check Email]" << response;
    showCheckEmailAnswer(response, m_ui->signupEmailLabel);
}

void SignupWindow::retranslate()
{
    // Sets captions and placeholders only; a tip already on show keeps the language it was written
    // in.
    m_ui->parseTipsLabel->setText(tr("Sign Up"));
    m_ui->signupEmailEdit->setPlaceholderText(tr("Email"));
    m_ui->signupPwdEdit->setPlaceholderText(tr("Password"));
    m_ui->signupNameEdit->setPlaceholderText(tr("User Name"));
    m_ui->signupBtn->setText(tr("Sign up for Free"));
    m_ui->loginEmailLabel_3->setText(tr("By signing up, you agree to our Term of Use."));
    m_ui->signupToLoginBtn->setText(tr("Already have an account? Log in >"));
}
