/*
 * Runs the log-in dialog, from the typed address and password to the verdict on the token. A click
 * or Return checks both fields and posts them; the reply goes through onNetworkFinished to
 * parseLoginReply, which hands the token to User, and onTokenLoginSuccess then closes the dialog
 * or reports the failure. Unusable replies are sent again from m_email and m_pwd until the retries
 * run out. The address check on focus-out is a separate request, matched by its callback id. The
 * saved password follows the address box: each text change fills it in or clears it.
 */
#include "account/LoginWindow.h"

#include "ui_LoginWindow.h"

#include "account/AccountDialogSupport.h"
#include "account/AccountRequests.h"
#include "account/LoginItemDelegate.h"
#include "account/PasswordRules.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"
#include "store/Database.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/ComboPopup.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QListView>
#include <QNetworkReply>
#include <QTimer>

using namespace AccountDialogSupport;

namespace {

// The login button's room below it, as the form gives it.
constexpr int kButtonBottomMargin = 16;

} // namespace

LoginWindow::LoginWindow(QWidget *parent)
    : AccountDialog(parent, KeepOnClose)
    , m_ui(new Ui::LoginWindow)
{
    m_ui->setupUi(baseMainFrame);
    finishFrame();
    setTitle(tr("Login"));

    // The box's own line edit reports focus changes and Return like the
    // password field does.
    auto *emailEdit = new StdLineedit(m_ui->loginEmailComboBox);
    // The box takes ownership of this edit and drops the one it had, so the swap comes before any
    // lineEdit() call or connection.
    m_ui->loginEmailComboBox->setLineEdit(emailEdit);
    emailEdit->setPlaceholderText(tr("Email"));
    m_ui->loginEmailLabel->clear();
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &LoginWindow::onClose);

    // Set before toggled is connected below, so loading the setting does not write it back.
    m_ui->rememberCheck->setChecked(Config::instance()->getMemberRememberLogin());

    setUpPasswordEye(m_ui->loginPwdEye);

    const QString accent = AppColor::accent();
    // setStyleSheet replaces the whole sheet, so the form's own rules are read first and the new
    // ones appended.
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet()
                                  + QStringLiteral("QPushButton#loginBtn { border: 0; background: %1; border-radius: 4px; "
                                                   "font-size: 16px; color: %3; }QPushButton#loginBtn:hover { "
                                                   "background: %2 }")
                                        .arg(accent, AppColor::accentHover(), AppColor::instance()->appButtonText()));
    m_ui->widget_9->setStyleSheet(m_ui->widget_9->styleSheet()
                                  + QStringLiteral("StdLabel#loginForgetBtn {\tborder: 0; font-size: 14px;  color: "
                                                   "#6B6B6B; }StdLabel#loginForgetBtn:hover { color: %1;}")
                                        .arg(AppColor::instance()->appAccentText()));
    m_ui->loginSignupBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 0; font-size: 14px; color: #4F4F4F; }QPushButton:hover { color: %1; }")
            .arg(accent));
    addFocusBorder(m_ui->loginPwdEdit, accent);
    m_ui->loginEmailComboBox->setStyleSheet(m_ui->loginEmailComboBox->styleSheet()
                                            + QStringLiteral("QComboBox:focus { border: 1px solid %1; }").arg(accent));
    lineUpWithFields();
    m_ui->rememberCheck->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/image/batch_chackable.png)}"
                                                      "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png)}")
                                           .arg(appBrandKey()));

    connect(m_ui->loginPwdEye, &QAbstractButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(m_ui->rememberBtn, &StdLabel::sClicked, this, &LoginWindow::onRememberBtnClicked);
    connect(m_ui->loginForgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(m_ui->loginSignupBtn, &QPushButton::clicked, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(m_ui->rememberCheck, &QAbstractButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(m_ui->loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    connect(emailEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginEmailEditFocusOut);
    connect(emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    connect(emailEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginEmailEditFocusIn);
    connect(emailEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(m_ui->loginPwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginPwdEditFocusOut);
    connect(m_ui->loginPwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginPwdEditFocusIn);
    connect(m_ui->loginPwdEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(&m_loginManager, &QNetworkAccessManager::finished, this, &LoginWindow::onNetworkFinished);
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this, &LoginWindow::onPerformRemoteUrl);
    connect(this, &LoginWindow::sBeginNetworkLogin, this, &LoginWindow::onBeginNetworkLogin);
    connect(User::instance(), &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);

    // Adding to an empty box selects its first entry and so changes the edit's text. The last used
    // account is therefore set after the list, at the end of the constructor.
    m_ui->loginEmailComboBox->addItems(Database::instance()->getLoginEmails());

    // The item delegate belongs to the view, so the new view has to be in place before
    // setItemDelegate.
    m_ui->loginEmailComboBox->setView(new QListView(m_ui->loginEmailComboBox));
    // The saved addresses open under the box with a shadow, and never end
    // across the password field.
    ComboPopup::install(m_ui->loginEmailComboBox, m_ui->loginPwdEdit);
    // Taken once the sheet has its focus rule and the popup is installed, and before
    // updateDropDownArrow can strip the arrows from it: this is the copy that brings them back.
    m_comboStyleSheet = m_ui->loginEmailComboBox->styleSheet();
    auto *delegate = new LoginItemDelegate(this);
    m_ui->loginEmailComboBox->setItemDelegate(delegate);
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);
    updateDropDownArrow();

    emailEdit->setText(Config::instance()->getMemberRememberLoginAccount());
    // Set directly as well, since textChanged does not fire when the account equals the text
    // already in the box.
    m_ui->loginPwdEdit->setText(Config::instance()->getMemberRememberLoginPwd());
}

// Uses the field's maximum width, a fixed property, because the actual width is not settled before
// the layout has run.
void LoginWindow::lineUpWithFields()
{
    // The button and the remember row end where the fields end, rather
    // than at the frame's wider margin.
    const int fieldWidth = m_ui->loginPwdEdit->maximumWidth();
    m_ui->widget_5->setMaximumWidth(fieldWidth);
    m_ui->horizontalLayout_3->setContentsMargins(0, 0, 0, kButtonBottomMargin);
    m_ui->widget_9->setMaximumWidth(fieldWidth);
    m_ui->horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    // Both hints in the dialogs' light grey: the password field's dark text
    // colour made its hint look like typed text.
    setHintColor(m_ui->loginEmailComboBox->lineEdit(), QColor(kHintColor));
    setHintColor(m_ui->loginPwdEdit, QColor(kHintColor));
}

LoginWindow::~LoginWindow()
{
    // This frees only the structure of pointers; the widgets themselves belong to their Qt
    // parents.
    delete m_ui;
}

// Goes through textChanged, so a new address also fills in or clears the password by the rule in
// onLoginEmailText.
void LoginWindow::setEmail(const QString &email)
{
    m_ui->loginEmailComboBox->lineEdit()->setText(email);
}

void LoginWindow::onClose()
{
    reject();
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    showPassword(m_ui->loginPwdEdit, toggled);
}

void LoginWindow::onRememberBtnClicked()
{
    m_ui->rememberCheck->toggle();
}

void LoginWindow::onLoginForgetBtnClicked()
{
    // The flag is set before reject, since the opener may read it as soon as the dialog ends.
    m_bToForgetPwd = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked()
{
    m_bToSignup = true;
    reject();
}

// Saves only the choice; parseLoginReply stores the password itself, after a good answer.
void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    Config::instance()->setMemberRememberLogin(bToggled);
}

// Shows server and network errors of the log-in as well as password length errors.
void LoginWindow::showPwdTip(const QString &text)
{
    m_ui->loginPwdLabel->setText(text);
    m_ui->loginPwdLabel->show();
}

// True means only that the local check passed; the server's answer comes later through
// onPerformRemoteUrl and does not hold up a log-in. With send false no request is made.
bool LoginWindow::checkEmail(bool send)
{
    const QString email = m_ui->loginEmailComboBox->currentText().simplified();
    if (!requireEmail(email, m_ui->loginEmailLabel))
        return false;
    m_ui->loginEmailLabel->clear();
    // The namespace must be spelled out because this method hides the helper of the same name. A
    // new id replaces the old one, so a late answer to an earlier check no longer matches and is
    // ignored.
    if (send)
        m_checkEmailCallbackId = AccountDialogSupport::checkEmail(email, AccountRequests::checkEmailReset());
    return true;
}

// An empty error text means the length is accepted. The old tip is cleared first, so a corrected
// password leaves none behind.
bool LoginWindow::checkPassword()
{
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
    const QString error = PasswordRules::lengthError(m_ui->loginPwdEdit->text());
    if (!error.isEmpty())
        showPwdTip(error);
    return error.isEmpty();
}

void LoginWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void LoginWindow::onLoginPwdEditFocusOut()
{
    checkPassword();
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    m_ui->loginEmailLabel->clear();
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
}

// Return in the address field arrives here too, so either field starts the log-in.
void LoginWindow::onLoginPwdEditEnter()
{
    onLoginBtnClicked();
}

void LoginWindow::onLoginBtnClicked()
{
    // The address is judged first, and a bad one ends the click before the password is looked at.
    if (!checkEmail(false) || !checkPassword())
        return;
    const QString email = cleaned(m_ui->loginEmailComboBox->currentText());
    // The password goes out exactly as typed (and as its length was judged),
    // so it matches what sign-up and the password dialogs registered.
    const QString pwd = m_ui->loginPwdEdit->text();
    showLoading();
    onBeginNetworkLogin(email, pwd);
}

// Called directly for the first try and through sBeginNetworkLogin for each resend. Keeping the
// pair in members lets a resend, and the saving after success, use what was sent even if the
// fields were edited meanwhile.
void LoginWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    m_email = email;
    m_pwd = pwd;
    const QString url = AppUrl::instance()->loginUrl();
    // The body carries the password and the client key: only the address
    // is logged.
    qDebug() << "[URL] login_url:" << url;
    postJson(m_loginManager, url, AccountRequests::toText(AccountRequests::loginBody(email, pwd)), m_requestTimeoutMs);
}

void LoginWindow::onNetworkFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    if (!replyUsable(reply)) {
        retryLogin();
        return;
    }
    // The headers carry the session cookie and the body the token: the
    // status and the answer's error code are all the log gets.
    qDebug() << "[Login] http status" << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    parseLoginReply(QString::fromUtf8(reply->readAll()));
}

// Broken JSON and a success without a token count as transport trouble and are retried. An error
// code from the server is final: the request ends and its message is shown, since the same data
// would be refused again.
void LoginWindow::parseLoginReply(const QString &body)
{
    // The body of a good answer carries the token: log its code only.
    QJsonObject reply;
    if (parseJsonObject(body, reply) != 0) {
        qDebug() << "[login] parse json error retry";
        retryLogin();
        return;
    }
    qDebug() << "[Login]" << AccountRequests::errorCode(reply);
    if (!AccountRequests::isSuccess(reply)) {
        endRequest();
        showPwdTip(AccountRequests::errorMessage(reply));
        return;
    }
    const QString token = AccountRequests::token(reply);
    if (token.isEmpty()) {
        retryLogin();
        return;
    }
    // Set before setToken, so a verdict that arrives during that call is not taken for someone
    // else's.
    m_awaitingToken = true;
    User::instance()->setToken(token);
    Config *config = Config::instance();
    config->setMemberRememberLoginAccount(m_email);
    const bool remember = m_ui->rememberCheck->isChecked();
    config->setMemberRememberLogin(remember);
    // With the box unticked an empty text is stored, which wipes a password remembered earlier.
    config->setMemberRememberLoginPwd(remember ? m_pwd : QString());
}

void LoginWindow::retryLogin()
{
    if (takeRetry()) {
        // With the dialog as context object, the pending resend is dropped if the dialog is
        // destroyed during the delay.
        QTimer::singleShot(m_retryDelayMs, this, [this] { emit sBeginNetworkLogin(m_email, m_pwd); });
        return;
    }
    showPwdTip(networkErrorText());
}

// The signal also carries answers to requests made elsewhere, so only the id kept by checkEmail is
// accepted. The id is reset before the status is looked at, and a failed check then ends silently,
// with no tip for the user.
void LoginWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    qDebug() << "[CallbackId]" << callbackId << " [httpRetcode]" << httperror;
    if (callbackId != m_checkEmailCallbackId)
        return;
    m_checkEmailCallbackId = 0;
    if (httperror != 200)
        return;
    qDebug() << "[Check Email]" << response;
    showCheckEmailAnswer(response, m_ui->loginEmailLabel);
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    if (!m_awaitingToken)
        return;
    m_awaitingToken = false;
    m_loadingWd->hide();
    if (bSuccess) {
        // The user may have closed the dialog while the token was being verified; the success note
        // then stays away. After a failure the dialog remains open for another try.
        if (isVisible())
            AutoCloseMessageBox::showMessage(tr("Logged in successfully"), geometry(), this, 0, 800, false, true);
        close();
        return;
    }
    AutoCloseFailedBox::showMessage(tr("Failed to login."), geometry(), this, true);
}

// Runs on each change, typed or set by code. Only an exact match with the remembered account
// brings its password: with "abc" stored, "ab" leaves the field empty, "abc" fills it and "abcd"
// clears it again. A password typed before the address changes is lost too.
void LoginWindow::onLoginEmailText(const QString &text)
{
    m_ui->loginEmailComboBox->hidePopup();
    if (text == Config::instance()->getMemberRememberLoginAccount())
        m_ui->loginPwdEdit->setText(Config::instance()->getMemberRememberLoginPwd());
    else
        m_ui->loginPwdEdit->clear();
}

void LoginWindow::removeLoginItem(const QModelIndex &index)
{
    // Row and address are read first, because removing the row makes the index stale.
    const int row = index.row();
    const QString email = m_ui->loginEmailComboBox->itemText(row);
    Database::instance()->deleteLoginEmail(email);
    Config *config = Config::instance();
    // The account and its password are forgotten together, and before removeItem: removing the
    // current entry changes the box's text, and onLoginEmailText would otherwise compare it with
    // the old account.
    if (email == config->getMemberRememberLoginAccount()) {
        config->setMemberRememberLoginAccount(QString());
        config->setMemberRememberLoginPwd(QString());
    }
    m_ui->loginEmailComboBox->removeItem(row);
    updateDropDownArrow();
}

// Goes by the stored addresses, not by the box's entries, so a deletion must reach the database
// before this call. With none left, both arrow images are replaced by "none", as there is no list
// to open.
void LoginWindow::updateDropDownArrow()
{
    if (!Database::instance()->getLoginEmails().isEmpty()) {
        m_ui->loginEmailComboBox->setStyleSheet(m_comboStyleSheet);
        return;
    }
    QString sheet = m_ui->loginEmailComboBox->styleSheet();
    sheet.replace(QStringLiteral("url(:/image/std_dropdown.png)"), QStringLiteral("none"));
    sheet.replace(QStringLiteral("url(:/image/std_dropup.png)"), QStringLiteral("none"));
    m_ui->loginEmailComboBox->setStyleSheet(sheet);
}

void LoginWindow::retranslate()
{
    m_ui->parseTipsLabel->setText(tr("Login"));
    m_ui->loginEmailComboBox->lineEdit()->setPlaceholderText(tr("Email"));
    m_ui->loginPwdEdit->setPlaceholderText(tr("Password"));
    m_ui->rememberBtn->setText(tr("Remember password"));
    m_ui->loginForgetBtn->setText(tr("Forgot password >"));
    m_ui->loginBtn->setText(tr("Login"));
    m_ui->loginSignupBtn->setText(tr("New here? Sign up  >"));
    // Setting the text does not show the label: a hidden tip stays hidden, and showPwdTip puts in
    // its own text before showing it.
    m_ui->loginPwdLabel->setText(PasswordRules::tr("Password must be 6-18 characters."));
}
