/*
 * Changes the account password after checking the current one, the new one and its repetition. A
 * submit stores the values and posts them through the program-wide Zarovudoridera object, whose
 * answers go to all its listeners, so onPerformRemoteUrl picks out its own by m_requestId. Failed
 * transport or an unreadable body sends the stored values again at once, as long as takeRetry
 * allows it; a readable refusal ends the request with a message. Success logs in with the new
 * password and closes the dialog.
 */
#include "settings/ChangePasswordWindow.h"

#include "ui_ChangePasswordWindow.h"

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

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : AccountDialog(parent, Popup)
    , m_ui(new Ui::ChangePasswordWindow)
{
    // Escape closes the dialog.
    setDefaultKeysEnabled(true);
    m_ui->setupUi(baseMainFrame);
    finishFrame();

    m_ui->changePwdLabel->clear();
    m_ui->changeNewPwdLabel->clear();
    m_ui->changeNewPwd2Label->clear();
    // resizeEvent places this button by coordinates, so it has to lie above whatever else is
    // there.
    m_ui->closeBtn->raise();

    // The two rules are 28 blanks apart, as the style has always been.
    m_ui->submitBtn->setStyleSheet(QStringLiteral("QPushButton{border: 0;background:  %1; border-radius: 4px;font-size: "
                                                  "16px; color: %3;}                            "
                                                  "QPushButton:hover{background: %2;}")
                                       .arg(AppColor::accent(), AppColor::accentHover(), AppColor::instance()->appButtonText()));

    // These connections are looked up by name at run time: renaming a slot still compiles, and the
    // connection then fails with just a warning.
    connect(m_ui->closeBtn, SIGNAL(clicked()), this, SLOT(onClose()));
    connect(m_ui->changePwdEdit, SIGNAL(sStdLineeditFocusOut()), this, SLOT(onChangePwdEditFocusOut()));
    connect(m_ui->changePwdEdit, SIGNAL(sStdLineeditFocusIn()), this, SLOT(onChangePwdEditFocusIn()));
    connect(m_ui->changePwdEdit, SIGNAL(sEnter()), this, SLOT(onChangePwdEditEnter()));
    connect(m_ui->changeNewPwdEdit, SIGNAL(sStdLineeditFocusOut()), this, SLOT(onChangeNewPwdEditFocusOut()));
    connect(m_ui->changeNewPwdEdit, SIGNAL(sStdLineeditFocusIn()), this, SLOT(onChangeNewPwdEditFocusIn()));
    connect(m_ui->changeNewPwdEdit, SIGNAL(sEnter()), this, SLOT(onChangeNewPwdEditEnter()));
    connect(m_ui->changeNewPwd2Edit, SIGNAL(sStdLineeditFocusOut()), this, SLOT(onChangeNewPwd2EditFocusOut()));
    connect(m_ui->changeNewPwd2Edit, SIGNAL(sStdLineeditFocusIn()), this, SLOT(onChangeNewPwd2EditFocusIn()));
    connect(m_ui->changeNewPwd2Edit, SIGNAL(sEnter()), this, SLOT(onChangeNewPwd2EditEnter()));

    for (StdLineedit *edit : {m_ui->changePwdEdit, m_ui->changeNewPwdEdit, m_ui->changeNewPwd2Edit})
        addFocusBorder(edit, AppColor::accent());

    connect(m_ui->submitBtn, SIGNAL(clicked()), this, SLOT(onSubmitBtnClicked()));
    // Used by retryChangePassword only; the first send calls the slot directly.
    connect(this, SIGNAL(sBeginNetworkLogin(QString, QString, QString)), this,
            SLOT(onBeginNetworkLogin(QString, QString, QString)));
    // The sender is shared by the program, but Qt drops the connection when this dialog, the
    // receiver, is destroyed.
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this,
            &ChangePasswordWindow::onPerformRemoteUrl);
}

ChangePasswordWindow::~ChangePasswordWindow()
{
    // Frees only the structure of pointers; the widgets belong to their parent widgets.
    delete m_ui;
}

void ChangePasswordWindow::onClose()
{
    reject();
}

// Each password is judged, compared and sent exactly as typed: that is the
// text the next log-in sends.
bool ChangePasswordWindow::validateCurrentPassword()
{
    return PasswordRules::check(m_ui->changePwdEdit->text(), m_ui->changePwdLabel);
}

bool ChangePasswordWindow::validateNewPassword()
{
    return PasswordRules::check(m_ui->changeNewPwdEdit->text(), m_ui->changeNewPwdLabel);
}

bool ChangePasswordWindow::validateConfirmPassword()
{
    return PasswordRules::check(m_ui->changeNewPwd2Edit->text(), m_ui->changeNewPwd2Label);
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    m_ui->changePwdLabel->clear();
    m_ui->changeNewPwdLabel->clear();
    m_ui->changeNewPwd2Label->clear();
    // Evaluation stops at the first password that fails, so one submit judges no further field
    // after an error.
    if (!validateCurrentPassword() || !validateNewPassword() || !validateConfirmPassword())
        return;
    const QString newPassword = m_ui->changeNewPwdEdit->text();
    // An exact comparison, case and blanks included: "secret1" and "secret1 " don't match. It runs
    // last, when each text has already passed the rules.
    if (newPassword != m_ui->changeNewPwd2Edit->text()) {
        m_ui->changeNewPwd2Label->setText(tr("The password does not match the previous one."));
        return;
    }
    // Called here and not in onBeginNetworkLogin, so a resend doesn't call it again.
    showLoading();
    onBeginNetworkLogin(Config::instance()->getAccountEmail(), m_ui->changePwdEdit->text(), newPassword);
}

void ChangePasswordWindow::onBeginNetworkLogin(const QString &email, const QString &password,
                                               const QString &newPassword)
{
    // Kept for the resend and for the log-in after success, so edits made while the request runs
    // have no effect. During a resend the arguments are these same members.
    m_email = email;
    m_password = password;
    m_newPassword = newPassword;
    const QString url = AppUrl::instance()->resetPasswordUrl();
    // The body holds both passwords: only the address is logged.
    qDebug() << "[Change password]" << url;
    // Each send overwrites the id, so a late answer to an earlier attempt is ignored. An answer
    // can be recognised only after the id is stored here.
    m_requestId = Zarovudoridera::instance()->performRemoteUrl(
        url, AccountRequests::changePasswordText(email, password, newPassword), true);
}

// An id of 0 means that no request was sent, so an answer numbered 0 is ignored as well.
void ChangePasswordWindow::onPerformRemoteUrl(int requestId, int httpStatus, const QString &body)
{
    // Every answer of the program passes here; only this dialog's last
    // request counts.
    if (m_requestId == 0 || requestId != m_requestId)
        return;
    QJsonObject reply;
    // Any status but 200 is retried without looking at the body: a 500 with a JSON error inside is
    // sent again, while the same error under 200 counts as the service's decision.
    if (httpStatus != 200 || parseJsonObject(body, reply) != 0) {
        qDebug() << "[Change password] failed, HTTP" << httpStatus;
        retryChangePassword();
        return;
    }
    qDebug() << "[Change password]" << AccountRequests::errorCode(reply);
    // The refusal appears under the last field, whichever of the passwords it concerns.
    if (!AccountRequests::isSuccess(reply)) {
        endRequest();
        m_ui->changeNewPwd2Label->setText(AccountRequests::errorMessage(reply));
        return;
    }
    m_loadingWd->hide();
    // The password is remembered only when the user chose to remember it.
    PasswordRules::rememberLogin(m_email, m_newPassword);
    // Logs in with the password just accepted, taken from the request and not from the field.
    User::instance()->login(m_email, m_newPassword);
    AutoCloseMessageBox::showMessage(tr("Your password has been changed."), geometry(), this, 0, 0, false, true);
    close();
}

void ChangePasswordWindow::retryChangePassword()
{
    // Without a retry left the dialog stays open with the network error. Otherwise the signal
    // below runs onBeginNetworkLogin straight away, with no timer in between, and a new request id
    // is stored.
    if (!takeRetry()) {
        m_ui->changeNewPwd2Label->setText(networkErrorText());
        return;
    }
    emit sBeginNetworkLogin(m_email, m_password, m_newPassword);
}

void ChangePasswordWindow::onChangePwdEditFocusOut()
{
    validateCurrentPassword();
}

void ChangePasswordWindow::onChangePwdEditFocusIn()
{
    // The old verdict goes as soon as the field is entered; leaving the field judges it anew.
    m_ui->changePwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusOut()
{
    validateNewPassword();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusIn()
{
    m_ui->changeNewPwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusOut()
{
    validateConfirmPassword();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusIn()
{
    m_ui->changeNewPwd2Label->clear();
}

void ChangePasswordWindow::onChangePwdEditEnter()
{
    // Enter in a password field starts the full submit, with all three checks and the comparison.
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwd2EditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::retranslate()
{
    m_ui->retranslateUi(baseMainFrame);
    // The message lines take the form's texts again, in the new language.
    const QString rule = PasswordRules::tr("Password must be 6-18 characters.");
    // The text comes from PasswordRules' own tr, so its translation has to be found there and not
    // under this dialog. The lines are filled without judging the fields.
    m_ui->changePwdLabel->setText(rule);
    m_ui->changeNewPwdLabel->setText(rule);
    m_ui->changeNewPwd2Label->setText(rule);
}

void ChangePasswordWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // Measured from the right edge, so it must be repeated on each resize: width 600 and a
    // 20-pixel button give x = 525.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}
