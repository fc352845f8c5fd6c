/*
 * Takes a new password typed twice, posts it to the account service and, once that accepts it,
 * logs in with it. Submitting tests both fields by the shared rule and then for equality, and
 * keeps the e-mail and password in members so that resends and the final log-in use what was sent.
 * The answer arrives through an engine signal and is matched by callback id. A bad status or an
 * unreadable body leads to the retry path, while a refusal ends the attempt with the service's
 * message under the second field.
 */
#include "account/ChangeDefaultPasswordWindow.h"

#include "ui_ChangeDefaultPasswordWindow.h"

#include "account/AccountDialogSupport.h"
#include "account/AccountRequests.h"
#include "account/PasswordRules.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "engine/Zarovudoridera.h"
#include "shell/Upgrade.h"
#include "store/Config.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"

#include <QDebug>

using namespace AccountDialogSupport;

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget *parent)
    : AccountDialog(parent, Popup | KeepOnClose)
    , m_ui(new Ui::ChangeDefaultPasswordWindow)
{
    m_ui->setupUi(baseMainFrame);
    finishFrame();
    // No automatic update check interrupts a new account's first password.
    setUpgradeWindowOpen(true);

    // These labels carry only rule and service messages, so they start empty whatever text the
    // form gave them.
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    // resizeEvent places this button by coordinates; raising it keeps overlapping siblings from
    // covering it or taking its clicks.
    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onClose);

    setUpPasswordEye(m_ui->changePwdEye);
    setUpPasswordEye(m_ui->changePwd2Eye);
    connect(m_ui->changePwdEye, &QAbstractButton::toggled, this, &ChangeDefaultPasswordWindow::onPwdEyeToggle);

    const AppColor *colors = AppColor::instance();
    // The rules are appended, so the form's own sheet stays in force. Arguments go by number, not
    // by place in the text: %1 and %2 are the normal gradient, %3 and %4 the hover one, %5 the
    // text and %6 the shadow.
    m_ui->widget_3->setStyleSheet(
        m_ui->widget_3->styleSheet()
        + QStringLiteral("QPushButton#submitBtn { border: 0; background: qlineargradient(spread : pad, x1 : 0, y1 : 0, "
                         "x2 : 1, y2 : 0, stop : 0 %1, stop : 1 %2); box-shadow: 0px 3px 7px 0px %6; border-radius: "
                         "20px; font-size: 16px;  color: %5; }QPushButton#submitBtn:hover { background: "
                         "qlineargradient(spread : pad,x1 : 0,y1 : 0,x2 : 1,y2 : 0,stop : 0 %3,stop : 1 %4); }")
              .arg(colors->appGradientButtonBegin(), colors->appGradientButtonEnd(),
                   colors->appGradientButtonHoverBegin(), colors->appGradientButtonHoverEnd(),
                   colors->appButtonText(), colors->appButtonShadow()));
    for (StdLineedit *edit : {m_ui->changePwdEdit, m_ui->changePwd2Edit})
        addFocusBorder(edit, colors->appButton());

    connect(m_ui->changePwd2Eye, &QAbstractButton::toggled, this, &ChangeDefaultPasswordWindow::onPwd2EyeToggle);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onSubmitBtnClicked);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeDefaultPasswordWindow::onChangePwdEditFocusOut);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeDefaultPasswordWindow::onChangePwdEditFocusIn);
    connect(m_ui->changePwdEdit, &StdLineedit::sEnter, this, &ChangeDefaultPasswordWindow::onChangePwdEditEnter);
    connect(m_ui->changePwd2Edit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut);
    connect(m_ui->changePwd2Edit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn);
    connect(m_ui->changePwd2Edit, &StdLineedit::sEnter, this, &ChangeDefaultPasswordWindow::onChangePwd2EditEnter);
    // Only retryRequest emits this signal; the first request calls the slot directly.
    connect(this, &ChangeDefaultPasswordWindow::sBeginNetworkLogin, this,
            &ChangeDefaultPasswordWindow::onBeginNetworkLogin);
    // The signal comes from a shared instance, so the slot has to pick out its own answer by id.
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this,
            &ChangeDefaultPasswordWindow::onPerformRemoteUrl);
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow()
{
    // Undoes the constructor's call, so the flag lasts as long as the object, not just while the
    // dialog is visible.
    setUpgradeWindowOpen(false);
    delete m_ui;
}

void ChangeDefaultPasswordWindow::onClose()
{
    // Dismissing the dialog clears the notice just as a successful change does.
    Config::instance()->setRegisterPwdNotice(QString());
    reject();
}

void ChangeDefaultPasswordWindow::onPwdEyeToggle(bool toggled)
{
    showPassword(m_ui->changePwdEdit, toggled);
}

void ChangeDefaultPasswordWindow::onPwd2EyeToggle(bool toggled)
{
    showPassword(m_ui->changePwd2Edit, toggled);
}

bool ChangeDefaultPasswordWindow::checkPassword()
{
    return PasswordRules::check(m_ui->changePwdEdit->text(), m_ui->changePwdLabel);
}

bool ChangeDefaultPasswordWindow::checkConfirmPassword()
{
    return PasswordRules::check(m_ui->changePwd2Edit->text(), m_ui->changePwd2Label);
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusOut()
{
    checkPassword();
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusIn()
{
    // An old message goes as soon as the user returns to the field; leaving it judges the text
    // again.
    m_ui->changePwdLabel->clear();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut()
{
    checkConfirmPassword();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn()
{
    m_ui->changePwd2Label->clear();
}

void ChangeDefaultPasswordWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditEnter()
{
    onSubmitBtnClicked();
}

void ChangeDefaultPasswordWindow::onSubmitBtnClicked()
{
    m_ui->changePwd2Label->clear();
    m_ui->changePwdLabel->clear();
    // Both passwords are taken and compared exactly as typed: that text is
    // what the rule judged and what log-in will send later.
    const QString confirm = m_ui->changePwd2Edit->text();
    const QString pwd = m_ui->changePwdEdit->text();
    // The test stops at the first failure: if the first password breaks the rule, the second is
    // not judged and its label stays empty.
    if (!checkPassword() || !checkConfirmPassword())
        return;
    // The comparison is exact, so "Abc12345" and "Abc12345 " with a trailing space do not match.
    if (confirm != pwd) {
        m_ui->changePwd2Label->setText(tr("The password does not match the previous one."));
        return;
    }
    showLoading();
    onBeginNetworkLogin(PasswordRules::registeredEmail(), pwd);
}

void ChangeDefaultPasswordWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    // Kept for retryRequest and for the log-in after success. Each post also replaces the id, so
    // an answer to an earlier request no longer matches.
    m_email = email;
    m_pwd = pwd;
    m_callbackId = postRemote(AppUrl::instance()->setPasswordUrl(), AccountRequests::setPasswordBody(email, pwd));
}

void ChangeDefaultPasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (callbackId != m_callbackId)
        return;
    // Any status but 200 counts as a failed attempt, and its body is not read.
    if (httperror != 200) {
        retryRequest();
        return;
    }
    // The answer carries the account's token: only its code is logged.
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0) {
        qDebug() << "[Change Default Pwd] status" << httperror << "answer is not a JSON object";
        retryRequest();
        return;
    }
    qDebug() << "[Change Default Pwd] status" << httperror << "code" << AccountRequests::errorCode(reply);
    // A refusal is a real answer, so it is shown and not retried.
    if (!AccountRequests::isSuccess(reply)) {
        endRequest();
        m_ui->changePwd2Label->setText(AccountRequests::errorMessage(reply));
        return;
    }
    m_loadingWd->hide();
    Config::instance()->setRegisterPwdNotice(QString());
    // Uses the stored pair and not the fields, so what is remembered and logged in with is what
    // the service accepted.
    PasswordRules::rememberLogin(m_email, m_pwd);
    User::instance()->login(m_email, m_pwd);
    AutoCloseMessageBox::showMessage(tr("Changed successfully."), geometry(), this, 0, 800, false, true);
    close();
}

// Resends the same pair at once, without a delay, as long as takeRetry() allows it; after that the
// network error text takes its place under the second field.
void ChangeDefaultPasswordWindow::retryRequest()
{
    if (takeRetry()) {
        emit sBeginNetworkLogin(m_email, m_pwd);
        return;
    }
    m_ui->changePwd2Label->setText(networkErrorText());
}

void ChangeDefaultPasswordWindow::retranslate()
{
    // This puts the form's own texts back, so the button and both message labels must be cleared
    // after it. The checks then run again to bring rule messages back in the new language.
    m_ui->retranslateUi(baseMainFrame);
    m_ui->closeBtn->setText(QString());
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    checkPassword();
    checkConfirmPassword();
}

void ChangeDefaultPasswordWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // Keeps the button's right edge 55 pixels from the window's: at width 500 and button width 20,
    // x is 500 - 20 - 55 = 425.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}
