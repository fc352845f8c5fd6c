/*
 * Takes an e-mail address and asks the account service to mail a password reset to it. Leaving the
 * field posts a check of the address through one network manager, and submitting posts the mail
 * request through another, so each kind of answer reaches its own handler. A mail request whose
 * answer is unusable or unreadable is sent again after a delay with the address kept in m_email; a
 * refusal shows the service's message instead. The check is never retried.
 */
#include "account/ForgetpwdWindow.h"

#include "ui_ForgetpwdWindow.h"

#include "account/AccountDialogSupport.h"
#include "account/AccountRequests.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

using namespace AccountDialogSupport;

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
    : AccountDialog(parent, Popup)
    , m_ui(new Ui::ForgetpwdWindow)
{
    m_ui->setupUi(baseMainFrame);
    finishFrame();
    setTitle(tr("Login"));

    m_ui->forgetEmailLabel->clear();
    // On macOS the system would draw its own focus ring besides the border added below; elsewhere
    // this has no effect.
    m_ui->forgetEmailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    const QString accent = AppColor::accent();
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet()
                                  + QStringLiteral("QPushButton#sendMailBtn { border: 0; background: %1; border-radius: "
                                                   "4px; font-size: 16px;  color: %3; }QPushButton#sendMailBtn:hover "
                                                   "{ background: %2; }")
                                        .arg(accent, AppColor::accentHover(), AppColor::instance()->appButtonText()));
    addFocusBorder(m_ui->forgetEmailEdit, accent);

    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(m_ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sStdLineeditFocusOut, this, &ForgetpwdWindow::onLoginEmailEditFocusOut);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sEnter, this, &ForgetpwdWindow::onLoginEmailEditEnter);
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this, &ForgetpwdWindow::onBeginNetworkLogin);
    // The finished signal also comes for failed and timed-out requests, so both handlers test the
    // reply before reading it.
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&m_forgetManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailForget);
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    delete m_ui;
}

void ForgetpwdWindow::onClose()
{
    reject();
}

void ForgetpwdWindow::onToLoginBtn()
{
    // Must be set before reject(), since the opener reads it once the dialog has ended; a plain
    // close leaves it false.
    m_bToLogin = true;
    reject();
}

void ForgetpwdWindow::post(QNetworkAccessManager &manager, const QString &url, const QJsonObject &body)
{
    const QString text = AccountRequests::toText(body);
    qDebug() << "[Forget Password]" << url << "[Args]" << text;
    postJson(manager, url, text, m_requestTimeoutMs);
}

// Returns only the result of the local test; the service's verdict comes later in
// onNetworkFinishedEmailCheck. Submitting passes false, so that it does not post a check besides
// the mail request. An address that fails the local test is never posted.
bool ForgetpwdWindow::checkEmail(bool send)
{
    const QString email = m_ui->forgetEmailEdit->text();
    if (!requireEmail(email, m_ui->forgetEmailLabel))
        return false;
    if (send)
        post(m_checkManager, AppUrl::instance()->checkEmailUrl(),
             AccountRequests::checkEmailBody(email, AccountRequests::checkEmailReset()));
    return true;
}

void ForgetpwdWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void ForgetpwdWindow::onLoginEmailEditEnter()
{
    onSendMailBtnClicked();
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    m_ui->forgetEmailLabel->clear();
    const QString email = cleaned(m_ui->forgetEmailEdit->text());
    if (!checkEmail(false))
        return;
    showLoading();
    // Goes ahead on the local test alone: an address check still under way is not waited for.
    onBeginNetworkLogin(email);
}

void ForgetpwdWindow::onBeginNetworkLogin(const QString &email)
{
    // Kept because a resend happens later, when the field may hold other text.
    m_email = email;
    post(m_forgetManager, AppUrl::instance()->forgetPasswordEmailUrl(), AccountRequests::resetMailBody(email));
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below, and asking for it
    // first covers every way out.
    reply->deleteLater();
    // An unusable answer to the check is dropped without a message.
    if (replyUsable(reply))
        showCheckEmailAnswer(QString::fromUtf8(reply->readAll()), m_ui->forgetEmailLabel);
}

void ForgetpwdWindow::onNetworkFinishedEmailForget(QNetworkReply *reply)
{
    reply->deleteLater();
    if (!replyUsable(reply)) {
        retryForget();
        return;
    }
    parseForgetReply(QString::fromUtf8(reply->readAll()));
}

void ForgetpwdWindow::parseForgetReply(const QString &body)
{
    QJsonObject reply;
    // A body that is not a JSON object is treated like a failed transfer and retried, unlike a
    // refusal, which is final.
    if (parseJsonObject(body, reply) != 0) {
        retryForget();
        return;
    }
    if (!AccountRequests::isSuccess(reply)) {
        endRequest();
        m_ui->forgetEmailLabel->setText(AccountRequests::errorMessage(reply));
        return;
    }
    m_loadingWd->hide();
    AutoCloseMessageBox::showMessage(tr("Please check your inbox/spam to reset password."), geometry(), this, 0, 0,
                                     false, true);
}

void ForgetpwdWindow::retryForget()
{
    if (takeRetry()) {
        // With the dialog as context, the timer's call is dropped if the dialog is destroyed
        // first. With the default delay of 1000 ms, the resend follows about a second after the
        // failure.
        QTimer::singleShot(m_retryDelayMs, this, [this] { emit sBeginNetworkLogin(m_email); });
        return;
    }
    m_ui->forgetEmailLabel->setText(networkErrorText());
}

// Sets the texts one by one instead of calling retranslateUi, which leaves the message label as it
// is.
void ForgetpwdWindow::retranslate()
{
    m_ui->parseTipsLabel->setText(tr("Forget Password"));
    m_ui->loginEmailLabel_3->setText(tr("Don't worry. We will send an email to help\nyou reset your password."));
    m_ui->forgetEmailEdit->setPlaceholderText(tr(" Please enter your registered Email"));
    m_ui->sendMailBtn->setText(tr("Send Email"));
    m_ui->signupToLoginBtn->setText(tr(" Return to Login"));
}
