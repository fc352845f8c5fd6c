#include "account/ActivateAccountWindow.h"

#include "ui_ActivateAccountWindow.h"

#include "account/AccountRequests.h"
#include "account/PasswordRules.h"
#include "account/User.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>

namespace {

const char kAccent[] = "rgba(83, 251, 213, 1)";
const char kAccentHover[] = "rgba(83, 251, 213, 0.7)";
constexpr int kMaxRetries = 6;

} // namespace

ActivateAccountWindow::ActivateAccountWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::ActivateAccountWindow)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(70);
    m_ui->setupUi(baseMainFrame);
    fitToMainFrame();
    setBorderRadius(16);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_ui->activateEmailLabel->clear();
    m_ui->activatePwdLabel->clear();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ActivateAccountWindow::onClose);
    m_ui->closeBtn->hide();

    m_ui->activatePwdEye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    m_ui->activatePwdEye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    m_ui->activatePwdEye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    m_ui->activatePwdEye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));

    const QString accent = QLatin1String(kAccent);
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet()
                                  + QStringLiteral("QPushButton#activateNextBtn { border: 0; background: %1; "
                                                   "border-radius: 20px; font-size: 16px;  color: white; "
                                                   "}QPushButton#activateNextBtn:hover { background: %2; }")
                                        .arg(accent, QLatin1String(kAccentHover)));
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_ui->activateEmailEdit), static_cast<QLineEdit *>(m_ui->activatePwdEdit)})
        edit->setStyleSheet(edit->styleSheet() + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(accent));

    connect(m_ui->activatePwdEye, &QAbstractButton::toggled, this, &ActivateAccountWindow::onPwdEyeToggle);
    connect(m_ui->activateNextBtn, &QPushButton::clicked, this, &ActivateAccountWindow::onActivateNextBtnClicked);
    connect(m_ui->activatePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ActivateAccountWindow::onActivatePwdEditFocusOut);
    connect(m_ui->activatePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ActivateAccountWindow::onActivatePwdEditFocusIn);
    connect(m_ui->activatePwdEdit, &StdLineedit::sEnter, this, &ActivateAccountWindow::onActivatePwdEditEnter);

    m_ui->activateEmailEdit->setEnabled(false);
    m_ui->activateEmailEdit->setText(PasswordRules::registeredEmail());

    connect(this, &ActivateAccountWindow::sBeginNetworkLogin, this, &ActivateAccountWindow::onBeginNetworkLogin);
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this,
            &ActivateAccountWindow::onPerformRemoteUrl);
    m_loadingWd = new LoadingWd(this);
    m_loadingWd->hide();
}

ActivateAccountWindow::~ActivateAccountWindow()
{
    delete m_loadingWd;
    delete m_ui;
}

void ActivateAccountWindow::onClose()
{
    reject();
}

void ActivateAccountWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->activatePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

bool ActivateAccountWindow::checkEmail()
{
    if (m_ui->activateEmailEdit->text().isEmpty()) {
        m_ui->activateEmailLabel->setText(QStringLiteral("Please enter your email."));
        return false;
    }
    return true;
}

bool ActivateAccountWindow::checkPassword()
{
    return PasswordRules::check(m_ui->activatePwdEdit->text(), m_ui->activatePwdLabel);
}

void ActivateAccountWindow::onActivatePwdEditFocusOut()
{
    checkPassword();
}

void ActivateAccountWindow::onActivatePwdEditFocusIn()
{
    m_ui->activatePwdLabel->clear();
}

void ActivateAccountWindow::onActivatePwdEditEnter()
{
    onActivateNextBtnClicked();
}

void ActivateAccountWindow::onActivateNextBtnClicked()
{
    m_ui->activateEmailLabel->clear();
    m_ui->activatePwdLabel->clear();
    const QString email = m_ui->activateEmailEdit->text().simplified().remove(QLatin1Char('"'));
    // The password is set exactly as typed: the text the rule judged and
    // the one log-in will send.
    const QString pwd = m_ui->activatePwdEdit->text();
    if (!checkEmail() || !checkPassword())
        return;
    m_loadingWd->setGeometry(baseMainFrame->geometry());
    m_loadingWd->show();
    m_loadingWd->raise();
    onBeginNetworkLogin(email, pwd);
}

void ActivateAccountWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    m_email = email;
    m_pwd = pwd;
    const QJsonObject body = AccountRequests::setPasswordBody(email, pwd);
    m_setPasswordCallbackId = Zarovudoridera::instance()->performRemoteUrl(AppUrl::instance()->setPasswordUrl(),
                                                                           AccountRequests::toText(body), true);
}

void ActivateAccountWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (callbackId != m_setPasswordCallbackId)
        return;
    QJsonObject reply;
    if (httperror == 200) {
        qDebug() << "[Change Default Pwd]" << response;
        if (parseJsonObject(response, reply) == 0) {
            if (!AccountRequests::isSuccess(reply)) {
                m_retryCount = 0;
                m_loadingWd->hide();
                m_ui->activatePwdLabel->setText(AccountRequests::errorMessage(reply));
                return;
            }
            m_loadingWd->hide();
            Config::instance()->setRegisterPwdNotice(QString());
            PasswordRules::rememberLogin(m_email, m_pwd);
            User::instance()->login(m_email, m_pwd);
            AutoCloseMessageBox::showMessage(tr("Set successfully."), geometry(), this, 0, 800, false, true);
            close();
            return;
        }
    }
    if (m_retryCount > kMaxRetries - 1) {
        m_retryCount = 0;
        m_loadingWd->hide();
        m_ui->activatePwdLabel->setText(QStringLiteral("Network error. Please try again."));
        return;
    }
    ++m_retryCount;
    emit sBeginNetworkLogin(m_email, m_pwd);
}

void ActivateAccountWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    setWindowTitle(tr("Activate Your Account"));
    m_ui->label->setText(tr("To activate your account, please set a password for your registered email."));
    m_ui->label_3->setText(tr("Email"));
    m_ui->label_4->setText(tr("Password"));
    m_ui->activateEmailEdit->setPlaceholderText(tr("Email"));
    m_ui->activatePwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_ui->activateNextBtn->setText(tr("Next"));
}
