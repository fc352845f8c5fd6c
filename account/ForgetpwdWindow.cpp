#include "account/ForgetpwdWindow.h"

#include "ui_ForgetpwdWindow.h"

#include "account/AccountRequests.h"
#include "account/User.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

namespace {

const char kAccent[] = "rgba(83, 251, 213, 1)";
const char kAccentHover[] = "rgba(83, 251, 213, 0.7)";
constexpr int kMaxRetries = 6;

} // namespace

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::ForgetpwdWindow)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(70);
    m_ui->setupUi(baseMainFrame);
    fitToMainFrame();
    setTitle(tr("Login"));
    setBorderRadius(16);

    m_ui->forgetEmailLabel->clear();
    m_ui->forgetEmailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    const QString accent = QLatin1String(kAccent);
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet()
                                  + QStringLiteral("QPushButton#sendMailBtn { border: 0; background: %1; border-radius: "
                                                   "4px; font-size: 16px;  color: white; }QPushButton#sendMailBtn:hover "
                                                   "{ background: %2; }")
                                        .arg(accent, QLatin1String(kAccentHover)));
    m_ui->forgetEmailEdit->setStyleSheet(m_ui->forgetEmailEdit->styleSheet()
                                         + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(accent));

    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(m_ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sStdLineeditFocusOut, this, &ForgetpwdWindow::onLoginEmailEditFocusOut);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sEnter, this, &ForgetpwdWindow::onLoginEmailEditEnter);
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this, &ForgetpwdWindow::onBeginNetworkLogin);

    m_loadingWd = new LoadingWd(this);
    m_loadingWd->hide();

    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&m_forgetManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailForget);
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    delete m_loadingWd;
    delete m_ui;
}

void ForgetpwdWindow::onClose()
{
    reject();
}

void ForgetpwdWindow::onToLoginBtn()
{
    m_bToLogin = true;
    reject();
}

void ForgetpwdWindow::post(QNetworkAccessManager &manager, const QString &url, const QJsonObject &body)
{
    const QString text = AccountRequests::toText(body);
    qDebug() << "[Forget Password]" << url << "[Args]" << text;
    QNetworkRequest request = AccountRequests::jsonRequest(url);
    request.setTransferTimeout(m_requestTimeoutMs);
    manager.post(request, text.toUtf8());
}

bool ForgetpwdWindow::checkEmail(bool send)
{
    const QString email = m_ui->forgetEmailEdit->text();
    if (email.isEmpty()) {
        m_ui->forgetEmailLabel->setText(QStringLiteral("Please enter your email."));
        return false;
    }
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
    const QString email = m_ui->forgetEmailEdit->text().simplified().remove(QLatin1Char('"'));
    if (!checkEmail(false))
        return;
    m_loadingWd->setGeometry(baseMainFrame->geometry());
    m_loadingWd->show();
    m_loadingWd->raise();
    onBeginNetworkLogin(email);
}

void ForgetpwdWindow::onBeginNetworkLogin(const QString &email)
{
    m_email = email;
    post(m_forgetManager, AppUrl::instance()->forgetPasswordEmailUrl(), AccountRequests::resetMailBody(email));
}

bool ForgetpwdWindow::replyUsable(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        return false;
    }
    return true;
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    reply->deleteLater();
    if (replyUsable(reply))
        parseCheckEmailReply(QString::fromUtf8(reply->readAll()));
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

void ForgetpwdWindow::parseCheckEmailReply(const QString &body)
{
    QJsonObject reply;
    if (parseJsonObject(body, reply) != 0 || AccountRequests::isSuccess(reply))
        return;
    QString text = User::errorText(AccountRequests::errorCode(reply));
    if (text.isEmpty())
        text = AccountRequests::errorMessage(reply);
    m_ui->forgetEmailLabel->setText(text);
}

void ForgetpwdWindow::parseForgetReply(const QString &body)
{
    QJsonObject reply;
    if (parseJsonObject(body, reply) != 0) {
        retryForget();
        return;
    }
    if (!AccountRequests::isSuccess(reply)) {
        m_retryCount = 0;
        m_loadingWd->hide();
        m_ui->forgetEmailLabel->setText(AccountRequests::errorMessage(reply));
        return;
    }
    m_loadingWd->hide();
    AutoCloseMessageBox::showMessage(tr("Please check your inbox/spam to reset password."), geometry(), this, 0, 0,
                                     false, true);
}

void ForgetpwdWindow::retryForget()
{
    if (m_retryCount < kMaxRetries) {
        ++m_retryCount;
        QTimer::singleShot(m_retryDelayMs, this, [this] { emit sBeginNetworkLogin(m_email); });
        return;
    }
    m_retryCount = 0;
    m_loadingWd->hide();
    m_ui->forgetEmailLabel->setText(QStringLiteral("Network error. Please try again."));
}

void ForgetpwdWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Forget Password"));
    m_ui->loginEmailLabel_3->setText(tr("Don't worry. We will send an email to help\nyou reset your password."));
    m_ui->forgetEmailEdit->setPlaceholderText(tr(" Please enter your registered Email"));
    m_ui->sendMailBtn->setText(tr("Send Email"));
    m_ui->signupToLoginBtn->setText(tr(" Return to Login"));
}
