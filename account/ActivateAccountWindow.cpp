/*
 * Drives the form that sets an account's password. The Next button or Enter checks the fields,
 * shows the busy veil and sends the request; the answer comes back through the engine's signal and
 * is matched by its id. A refusal puts the service's message into the password tip, a failed
 * transport is resent until AccountDialog's budget is spent, and success logs in and closes.
 * m_email and m_pwd hold what was last sent, for the resends and the log-in.
 */
#include "account/ActivateAccountWindow.h"

#include "ui_ActivateAccountWindow.h"

#include "account/AccountDialogSupport.h"
#include "account/AccountRequests.h"
#include "account/PasswordRules.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>

using namespace AccountDialogSupport;

ActivateAccountWindow::ActivateAccountWindow(QWidget *parent)
    : AccountDialog(parent, Popup | KeepOnClose)
    , m_ui(new Ui::ActivateAccountWindow)
{
    m_ui->setupUi(baseMainFrame);
    // Needs the finished form: it fits the dialog to it and looks up the line edits to colour
    // their hints.
    finishFrame();

    m_ui->activateEmailLabel->clear();
    m_ui->activatePwdLabel->clear();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ActivateAccountWindow::onClose);
    m_ui->closeBtn->hide();

    setUpPasswordEye(m_ui->activatePwdEye);

    const QString accent = AppColor::accent();
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet()
                                  + QStringLiteral("QPushButton#activateNextBtn { border: 0; background: %1; "
                                                   "border-radius: 20px; font-size: 16px;  color: %3; "
                                                   "}QPushButton#activateNextBtn:hover { background: %2; }")
                                        .arg(accent, AppColor::accentHover(), AppColor::instance()->appButtonText()));
    addFocusBorder(m_ui->activateEmailEdit, accent);
    addFocusBorder(m_ui->activatePwdEdit, accent);

    connect(m_ui->activatePwdEye, &QAbstractButton::toggled, this, &ActivateAccountWindow::onPwdEyeToggle);
    connect(m_ui->activateNextBtn, &QPushButton::clicked, this, &ActivateAccountWindow::onActivateNextBtnClicked);
    connect(m_ui->activatePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ActivateAccountWindow::onActivatePwdEditFocusOut);
    connect(m_ui->activatePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ActivateAccountWindow::onActivatePwdEditFocusIn);
    connect(m_ui->activatePwdEdit, &StdLineedit::sEnter, this, &ActivateAccountWindow::onActivatePwdEditEnter);

    // The address is fixed to the stored one; only the password is typed.
    m_ui->activateEmailEdit->setEnabled(false);
    m_ui->activateEmailEdit->setText(PasswordRules::registeredEmail());

    connect(this, &ActivateAccountWindow::sBeginNetworkLogin, this, &ActivateAccountWindow::onBeginNetworkLogin);
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this,
            &ActivateAccountWindow::onPerformRemoteUrl);
}

ActivateAccountWindow::~ActivateAccountWindow()
{
    // Frees only the struct of pointers; the widgets belong to baseMainFrame's tree and go with
    // it.
    delete m_ui;
}

void ActivateAccountWindow::onClose()
{
    reject();
}

void ActivateAccountWindow::onPwdEyeToggle(bool toggled)
{
    showPassword(m_ui->activatePwdEdit, toggled);
}

bool ActivateAccountWindow::checkEmail()
{
    return requireEmail(m_ui->activateEmailEdit->text(), m_ui->activateEmailLabel);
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
    const QString email = cleaned(m_ui->activateEmailEdit->text());
    // The password is set exactly as typed: the text the rule judged and
    // the one log-in will send.
    const QString pwd = m_ui->activatePwdEdit->text();
    // The checks stop at the first failure, so an empty address shows its tip alone.
    if (!checkEmail() || !checkPassword())
        return;
    showLoading();
    onBeginNetworkLogin(email, pwd);
}

// Sends the set-password request, for the first try and for each resend. The new id replaces the
// old one, so a late answer to an earlier try is ignored.
void ActivateAccountWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    m_email = email;
    m_pwd = pwd;
    m_setPasswordCallbackId =
        postRemote(AppUrl::instance()->setPasswordUrl(), AccountRequests::setPasswordBody(email, pwd));
}

void ActivateAccountWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // The signal belongs to the shared engine and can bring the answers to other requests.
    if (callbackId != m_setPasswordCallbackId)
        return;
    QJsonObject reply;
    if (httperror == 200) {
        // The answer carries the account's token: only its code is logged.
        if (parseJsonObject(response, reply) == 0) {
            qDebug() << "[Set Pwd] status" << httperror << "code" << AccountRequests::errorCode(reply);
            // A refusal is final and isn't resent. A text that is no JSON object falls through to
            // the retry below, like a status other than 200.
            if (!AccountRequests::isSuccess(reply)) {
                endRequest();
                m_ui->activatePwdLabel->setText(AccountRequests::errorMessage(reply));
                return;
            }
            m_loadingWd->hide();
            // Within this window only success empties the notice; a refusal or a network error
            // leaves it as it was.
            Config::instance()->setRegisterPwdNotice(QString());
            PasswordRules::rememberLogin(m_email, m_pwd);
            User::instance()->login(m_email, m_pwd);
            AutoCloseMessageBox::showMessage(tr("Set successfully."), geometry(), this, 0, 800, false, true);
            // Because of KeepOnClose this doesn't delete the window, which was just passed to the
            // message box.
            close();
            return;
        }
    }
    // Six failures are each answered with a resend; the seventh, counting the first try, ends the
    // request and shows the tip.
    if (!takeRetry()) {
        m_ui->activatePwdLabel->setText(networkErrorText());
        return;
    }
    emit sBeginNetworkLogin(m_email, m_pwd);
}

// Runs on a language change, so a text added to the form needs its line here too.
void ActivateAccountWindow::retranslate()
{
    setWindowTitle(tr("Activate Your Account"));
    m_ui->label->setText(tr("To activate your account, please set a password for your registered email."));
    m_ui->label_3->setText(tr("Email"));
    m_ui->label_4->setText(tr("Password"));
    m_ui->activateEmailEdit->setPlaceholderText(tr("Email"));
    m_ui->activatePwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_ui->activateNextBtn->setText(tr("Next"));
}
