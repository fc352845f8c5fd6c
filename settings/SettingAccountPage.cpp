/*
 * Shows the account's e-mail address and opens the dialogs that change the address or the
 * password. User supplies the log-in state and the address, and its sUserInfoUpdate signal has the
 * page read them again. The page keeps no copy of its own: a chosen download folder goes straight
 * to StoragePath.
 */
#include "settings/SettingAccountPage.h"

#include "ui_SettingAccountPage.h"

#include "account/User.h"
#include "app/StoragePath.h"
#include "settings/ChangeEmailWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/FolderChooser.h"

namespace {

// %1 takes the widget's object name, so one template serves several widgets and each rule matches
// only its own.
const char kCaptionSheet[] = "QLabel#%1{font-size: 12px; font-weight:460; line-height: 16px; color: #6B6B6B; }";
const char kFieldSheet[] = "QLineEdit#%1{border-radius: 4px; padding: 0 12px 0 12px; font-size: 14px;font-weight:460; "
                           "line-height: 20px; color: #101417;  border:1px solid #DEE3EF; }";
// The hover picture comes from the brand's own image folder.
const char kEditButtonSheet[] = "QPushButton#%1{ border:0; image:url(:/image/setting/edit.png); } "
                                "QPushButton#%1:hover{ image:url(:/image/setting/%2/edit_hover.png); }";
const char kHeadingSheet[] = "QLabel#account_label{font-size: 14px;font-weight:460;  line-height: 16px;color: #101417; "
                             "background: transparent; }";

} // namespace

SettingAccountPage::SettingAccountPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::SettingAccountPage)
{
    m_ui->setupUi(this);
    // Needs the widgets setupUi() has just made; later updates come through the signal connected
    // below.
    refreshEmail();

    connect(m_ui->changeEmailBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangeEmailBtnClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangePwdBtnClicked);
    // User outlives a single page; Qt drops this connection when the page is destroyed.
    connect(User::instance(), &User::sUserInfoUpdate, this, &SettingAccountPage::onUserLogin);

    for (QLabel *caption : {m_ui->email_label, m_ui->pwd_label})
        caption->setStyleSheet(QString::fromLatin1(kCaptionSheet).arg(caption->objectName()));
    for (QLineEdit *field : {m_ui->emailEdit, m_ui->lineEdit})
        field->setStyleSheet(QString::fromLatin1(kFieldSheet).arg(field->objectName()));
    for (QPushButton *button : {m_ui->changeEmailBtn, m_ui->changePwdBtn})
        button->setStyleSheet(
            QString::fromLatin1(kEditButtonSheet).arg(button->objectName(), QStringLiteral("velkora")));
    m_ui->account_label->setStyleSheet(QString::fromLatin1(kHeadingSheet));

    registerLanguageNotify();
}

SettingAccountPage::~SettingAccountPage()
{
    delete m_ui;
}

void SettingAccountPage::languageChanged()
{
    // The e-mail is no form text, so it stays as it is.
    m_ui->retranslateUi(this);
}

void SettingAccountPage::refreshEmail()
{
    User *user = User::instance();
    if (user->isLogin())
        m_ui->emailEdit->setText(user->getEmail());
}

void SettingAccountPage::execCentred(QDialog &dialog)
{
    // move() takes screen coordinates for a window, hence mapToGlobal(). A page 600 wide and a
    // dialog 400 wide give an offset of 100 from the page's left edge. A dialog larger than the
    // page gets a negative offset and still stays centred.
    dialog.move(mapToGlobal(QPoint((width() - dialog.width()) / 2, (height() - dialog.height()) / 2)));
    dialog.exec();
}

void SettingAccountPage::onChangeEmailBtnClicked()
{
    // Lives on the stack: exec() returns only once the dialog is closed, so it is destroyed right
    // after use.
    ChangeEmailWindow dialog(this);
    execCentred(dialog);
}

void SettingAccountPage::onChangePwdBtnClicked()
{
    ChangePasswordWindow dialog(this);
    execCentred(dialog);
}

void SettingAccountPage::onChangeSavedFolderBtnClicked()
{
    const QString folder =
        FolderChooser::choose(this, tr("Change saved Folder"), StoragePath::instance()->currentLocation(false));
    // An empty result means no folder was chosen, and the stored location stays.
    if (folder.isEmpty())
        return;
    // The location is stored with a closing slash: D:/Videos becomes D:/Videos/.
    StoragePath::instance()->setGlobalLocation(folder + QLatin1Char('/'));
}

void SettingAccountPage::onUserLogin(int)
{
    refreshEmail();
}

void SettingAccountPage::onLabelLoginClicked()
{
    User *user = User::instance();
    if (!user->isLogin())
        user->showLoginWindow();
}
