/*
 * Changes the account's e-mail address through two separate network paths. Leaving the new-address
 * field posts an advisory check, whose answer only updates the line under that field. Submitting
 * validates both fields locally and posts the change; an unusable answer goes to retryChangeEmail,
 * which sends the same values again after a pause, while a proper refusal ends the request with a
 * message. Success starts a fresh log-in, stores the new log-in name and closes the dialog.
 * m_email, m_password and m_token hold the values of the running change, so a resend doesn't
 * depend on later edits of the fields.
 */
#include "settings/ChangeEmailWindow.h"

#include "ui_ChangeEmailWindow.h"

#include "account/AccountDialogSupport.h"
#include "account/AccountRequests.h"
#include "account/PasswordRules.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "store/Config.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>
#include <QNetworkReply>

using namespace AccountDialogSupport;

ChangeEmailWindow::ChangeEmailWindow(QWidget *parent)
    : AccountDialog(parent, Popup)
    , m_ui(new Ui::ChangeEmailWindow)
{
    // Escape closes the dialog.
    setDefaultKeysEnabled(true);
    m_ui->setupUi(baseMainFrame);
    finishFrame();
    setTitle(tr("Login"));

    m_ui->changeEmailLabel->clear();
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();
    m_ui->closeBtn->raise();

    connect(m_ui->changeNewEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeEmailWindow::onChangeNewEmailEditFocusOut);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &ChangeEmailWindow::onChangePwdEditFocusOut);
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeEmailWindow::onChangeNewEmailEditFocusIn);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &ChangeEmailWindow::onChangePwdEditFocusIn);
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sEnter, this, &ChangeEmailWindow::onChangeNewEmailEditEnter);
    connect(m_ui->changePwdEdit, &StdLineedit::sEnter, this, &ChangeEmailWindow::onChangePwdEditEnter);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onClose);

    setUpPasswordEye(m_ui->loginPwdEye);
    connect(m_ui->loginPwdEye, &QAbstractButton::toggled, this, &ChangeEmailWindow::onPwdEyeToggle);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_ui->changeEmailEdit),
                            static_cast<QLineEdit *>(m_ui->changeNewEmailEdit),
                            static_cast<QLineEdit *>(m_ui->changePwdEdit)}) {
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    // The password stays masked.
    m_ui->loginPwdEye->hide();

    // Holds the current address only until a change is sent; onBeginNetworkLogin then puts the new
    // address here.
    m_email = Config::instance()->getAccountEmail();
    m_ui->changeEmailEdit->setText(m_email);

    // The three-argument arg() fills the marks by number, not by position: %3, the text colour,
    // stands before %2, the hover background.
    m_ui->submitBtn->setStyleSheet(QStringLiteral("QPushButton { border: 0; background: %1;border-radius: 4px; "
                                                  "font-size: 16px; color: %3; }QPushButton:hover { background: "
                                                  "%2 }")
                                       .arg(AppColor::accent(), AppColor::accentHover(), AppColor::instance()->appButtonText()));
    for (QWidget *edit : {static_cast<QWidget *>(m_ui->changeEmailEdit), static_cast<QWidget *>(m_ui->changeNewEmailEdit),
                          static_cast<QWidget *>(m_ui->changePwdEdit)}) {
        addFocusBorder(edit, AppColor::accent());
    }

    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onSubmitBtnClicked);
    // The signal carries no token, so the one stored by the first send is added here. Only the
    // resend timer emits this signal; a submit calls onBeginNetworkLogin directly.
    connect(this, &ChangeEmailWindow::sBeginNetworkLogin, this,
            [this](const QString &email, const QString &password) { onBeginNetworkLogin(email, password, m_token); });

    m_resendTimer.setSingleShot(true);
    m_resendTimer.setInterval(kResendDelayMs);
    connect(&m_resendTimer, &QTimer::timeout, this, [this] { emit sBeginNetworkLogin(m_email, m_password); });

    // One manager for each kind of request, so that the finished signal alone tells a check from a
    // change.
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ChangeEmailWindow::onNetworkFinishedEmailCheck);
    connect(&m_changeManager, &QNetworkAccessManager::finished, this,
            &ChangeEmailWindow::onNetworkFinishedEmailChange);
}

ChangeEmailWindow::~ChangeEmailWindow()
{
    // No answer of a request still running reaches a half-destroyed dialog.
    m_checkManager.disconnect(this);
    // The managers are members and are destroyed after this body has run, but m_ui is freed inside
    // it. A finished signal arriving in between would write to deleted labels.
    m_changeManager.disconnect(this);
    delete m_ui;
}

void ChangeEmailWindow::setResendDelay(int ms)
{
    m_resendTimer.setInterval(ms);
}

void ChangeEmailWindow::onClose()
{
    reject();
}

void ChangeEmailWindow::onPwdEyeToggle(bool on)
{
    showPassword(m_ui->changePwdEdit, on);
}

QString ChangeEmailWindow::newEmail() const
{
    return m_ui->changeNewEmailEdit->text().trimmed();
}

// True means only that requireEmail accepted the address. With sendCheck the service's verdict
// comes later, in onNetworkFinishedEmailCheck, and doesn't alter the result returned here.
bool ChangeEmailWindow::validateNewEmail(bool sendCheck)
{
    const QString email = newEmail();
    if (!requireEmail(email, m_ui->changeNewEmailLabel))
        return false;
    if (!sendCheck)
        return true;
    const QString url = AppUrl::instance()->checkEmailUrl();
    qDebug() << "[Check email]" << url;
    QNetworkRequest request = AccountRequests::jsonRequest(url);
    request.setTransferTimeout(kRequestTimeoutMs);
    const QJsonObject body = AccountRequests::checkEmailBody(email, AccountRequests::checkEmailStore());
    // Replacing the pointer makes earlier checks stale: if address A is posted and then B, the
    // answer for A no longer matches and is dropped.
    m_lastCheck = m_checkManager.post(request, AccountRequests::toText(body).toUtf8());
    return true;
}

bool ChangeEmailWindow::validatePassword()
{
    // Judged exactly as typed, and sent that way.
    return PasswordRules::check(m_ui->changePwdEdit->text(), m_ui->changePwdLabel);
}

void ChangeEmailWindow::onSubmitBtnClicked()
{
    m_ui->changeEmailLabel->clear();
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();
    // Stops at the first failure, so a bad address leaves the password unjudged. No check is
    // posted here, as the change request brings its own answer.
    if (!validateNewEmail(false) || !validatePassword())
        return;
    m_password = m_ui->changePwdEdit->text();
    onBeginNetworkLogin(newEmail(), m_password, Config::instance()->getAccountToken());
}

void ChangeEmailWindow::onBeginNetworkLogin(const QString &email, const QString &password, const QString &token)
{
    // Everything a resend needs is stored before posting. On a resend, email and password refer to
    // these very members, so the assignments leave them unchanged.
    m_email = email;
    m_password = password;
    m_token = token;
    showLoading();
    const QString url = AppUrl::instance()->changeEmailUrl();
    // The body holds the password and the token: only the address is logged.
    qDebug() << "[Change email]" << url;
    postJson(m_changeManager, url, AccountRequests::toText(AccountRequests::changeEmailBody(email, password, token)),
             kRequestTimeoutMs);
}

void ChangeEmailWindow::onChangeNewEmailEditFocusOut()
{
    validateNewEmail(true);
}

void ChangeEmailWindow::onChangePwdEditFocusOut()
{
    validatePassword();
}

void ChangeEmailWindow::onChangeNewEmailEditFocusIn()
{
    m_ui->changeNewEmailLabel->clear();
}

void ChangeEmailWindow::onChangePwdEditFocusIn()
{
    m_ui->changePwdLabel->clear();
}

void ChangeEmailWindow::onChangeNewEmailEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeEmailWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeEmailWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    reply->deleteLater();
    // The reply is released even when stale. deleteLater waits for the event loop, so the body can
    // still be read below.
    if (reply != m_lastCheck)
        return;
    // A failed check is dropped silently and not repeated; submitting doesn't depend on it.
    if (replyUsable(reply))
        processResponseEmailCheck(QString::fromUtf8(reply->readAll()));
}

void ChangeEmailWindow::onNetworkFinishedEmailChange(QNetworkReply *reply)
{
    reply->deleteLater();
    // Transport failures and, further on, bodies that aren't a JSON object both lead to
    // retryChangeEmail.
    if (replyUsable(reply))
        processResponseEmailChange(QString::fromUtf8(reply->readAll()));
    else
        retryChangeEmail();
}

void ChangeEmailWindow::processResponseEmailCheck(const QString &body)
{
    QJsonObject reply;
    // parseJsonObject returns 0 on success. The parsed object serves only the log line; the label
    // is filled from the raw body.
    if (parseJsonObject(body, reply) != 0) {
        qDebug() << "processResponseEmailCheck: no JSON object";
        return;
    }
    qDebug() << "processResponseEmailCheck" << AccountRequests::errorCode(reply);
    showCheckEmailAnswer(body, m_ui->changeNewEmailLabel);
}

void ChangeEmailWindow::processResponseEmailChange(const QString &body)
{
    QJsonObject reply;
    if (parseJsonObject(body, reply) != 0) {
        qDebug() << "processResponseEmailChange: no JSON object";
        retryChangeEmail();
        return;
    }
    qDebug() << "processResponseEmailChange" << AccountRequests::errorCode(reply);
    // A readable refusal is final: sending the same data again would not help, so the request ends
    // and the service's message is shown.
    if (!AccountRequests::isSuccess(reply)) {
        endRequest();
        m_ui->changePwdLabel->setText(AccountRequests::errorMessage(reply));
        return;
    }
    // The fresh log-in fetches the account information, the new address
    // included; the dialog itself writes no account data but the
    // remembered log-in name.
    User::instance()->tryLogin();
    m_loadingWd->hide();
    // m_email is the address that was posted, which can differ from the field if that was edited
    // during the request.
    Config::instance()->setMemberRememberLoginAccount(m_email);
    AutoCloseMessageBox::showMessage(tr("Your email has been changed."), geometry(), this, 0, 0, false, true);
    close();
}

void ChangeEmailWindow::retryChangeEmail()
{
    // Once takeRetry refuses, the network error is shown and nothing more is sent. Otherwise the
    // timer waits, 1000 ms by default, and its signal leads back to onBeginNetworkLogin with the
    // stored values.
    if (!takeRetry()) {
        m_ui->changePwdLabel->setText(networkErrorText());
        return;
    }
    m_resendTimer.start();
}

void ChangeEmailWindow::retranslate()
{
    m_ui->retranslateUi(baseMainFrame);
    setWindowTitle(baseMainFrame->windowTitle());
    // The form's own texts of the error lines are no verdict on the fields:
    // the lines are judged again.
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();
    validatePassword();
    // Posts a new service check when the address passes the local test, because the earlier
    // verdict was wiped with the label.
    validateNewEmail(true);
}

void ChangeEmailWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // Keeps the button's right edge 55 pixels from the dialog's: at width 500 with a 20-pixel
    // button, x is 500 - 20 - 55 = 425.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}
