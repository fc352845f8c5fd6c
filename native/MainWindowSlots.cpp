// The native window's slots for the companion program's messages, the
// account dialogs, about and update, help, mail, the brand's pages, the
// download folder, and the page messages the window itself acts on.
#include "native/MainWindow.h"

#include "account/ActivateAccountWindow.h"
#include "account/ChangeDefaultPasswordWindow.h"
#include "account/ForgetpwdWindow.h"
#include "account/LoginWindow.h"
#include "account/SignupWindow.h"
#include "account/User.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "native/CompanionInfo.h"
#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "settings/ChangePasswordWindow.h"
#include "shell/LanguageSwitch.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeActions.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/WebFunctions.h"

#include <QDebug>
#include <QJsonObject>

namespace {

// The library pages, as the bridge reports the current page, and the
// download folders they open.
constexpr int kMusicPage = 32;
constexpr int kVideoPage = 64;
constexpr int kImagePage = 2048;
constexpr int kMusicFolder = 1;
constexpr int kVideoFolder = 2;
constexpr int kImageFolder = 4;
constexpr int kCurrentFolder = 16;

} // namespace

void MainWindow::onDataReceived(const QString &text)
{
    const QJsonObject message = jsonObjectFromString(text);
    const QString type = message.value(QStringLiteral("type")).toString();
    CompanionInfo &info = companionInfo();
    if (type == QLatin1String("show")) {
        bringToFront();
    } else if (type == QLatin1String("active")) {
        info.isLogin = message.value(QStringLiteral("isLogin")).toBool(false);
    } else if (type == QLatin1String("close")) {
        info.closing = true;
        // At once, without question or exit page, but through the quit
        // routine: the store's queued rows and the engine's tasks must end
        // properly, which a bare process exit would skip.
        qDebug() << "[onDataReceived] the companion closes the program";
        hide();
        Config::quitApp();
    } else if (type == QLatin1String("showParsePage")) {
        titleBar()->onPasteAndQuery();
    } else if (type == QLatin1String("info")) {
        info.email = message.value(QStringLiteral("email")).toString();
        info.productName = message.value(QStringLiteral("m_productName")).toString();
        info.version = message.value(QStringLiteral("version")).toString();
    } else if (type == QLatin1String("lan")) {
        const QString language = message.value(QStringLiteral("value")).toString();
        // A message without a language switches nothing.
        if (!language.isEmpty())
            LanguageSwitch::load(language);
    }
}

void MainWindow::bringToFront()
{
    // A window closed to quit stays closed while the quit runs its course.
    if (m_shell->isExiting())
        return;
    // No stay-on-top toggle: under X11 a flag change re-creates the window
    // hidden.
    showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::centre(QWidget *dialog) const
{
    const QPoint local((width() - dialog->width()) / 2, (height() - dialog->height()) / 2);
    dialog->move(mapToGlobal(local));
}

void MainWindow::onLoginBtnClicked()
{
    onOpenLoginDialog(QString());
}

void MainWindow::onOpenLoginDialog(const QString &email)
{
    if (User::instance()->isLogin())
        return;
    bool toForget = false;
    bool toSignup = false;
    {
        LoginWindow dialog(this);
        if (!email.isEmpty())
            dialog.setEmail(email);
        centre(&dialog);
        dialog.exec();
        toForget = dialog.isForgetPwdChosen();
        toSignup = dialog.isSignupChosen();
    }
    // The next dialog opens once this one is gone.
    if (toForget)
        emit sOpenForgetPwdDialog();
    else if (toSignup)
        emit sOpenSignupDialog();
}

void MainWindow::onOpenSignupDialog()
{
    bool toLogin = false;
    QString email;
    {
        SignupWindow dialog(this);
        centre(&dialog);
        dialog.exec();
        toLogin = dialog.isLoginChosen();
        email = dialog.email();
    }
    if (toLogin)
        emit sOpenLoginDialog(email);
}

void MainWindow::onOpenForgetPwdDialog()
{
    bool toLogin = false;
    {
        ForgetpwdWindow dialog(this);
        centre(&dialog);
        dialog.exec();
        toLogin = dialog.isLoginChosen();
    }
    if (toLogin)
        emit sOpenLoginDialog(QString());
}

void MainWindow::onOpenChangePwdDialog()
{
    ChangePasswordWindow dialog(this);
    centre(&dialog);
    dialog.exec();
}

void MainWindow::onUserResetPwd()
{
    if (m_bResetPwdOpen)
        return;
    m_bResetPwdOpen = true;
    ActivateAccountWindow dialog(this);
    centre(&dialog);
    dialog.exec();
    m_bResetPwdOpen = false;
}

void MainWindow::onUserChangePwd()
{
    if (m_bChangePwdOpen)
        return;
    m_bChangePwdOpen = true;
    ChangeDefaultPasswordWindow dialog(this);
    centre(&dialog);
    dialog.exec();
    m_bChangePwdOpen = false;
}

void MainWindow::onOpenAboutDialog()
{
    UpgradeActions::runAboutDialog(this);
}

void MainWindow::onShowUpgradeChecking()
{
    UpgradeActions::checkForUpdates(this);
}

void MainWindow::onCheckForUpdates()
{
    Upgrade::instance()->checkUpdate(true);
}

void MainWindow::onCheckUpdate()
{
    if (m_bUpdateChecked)
        return;
    m_bUpdateChecked = true;
    UpgradeActions::runAutomaticCheck();
}

void MainWindow::onNeedUpgrade()
{
    UpgradeActions::offerUpdate();
}

// The brand's addresses can be replaced by the remote configuration: they
// reach the system only as http or https addresses, and the support mail
// only as an address the program composes.
void MainWindow::onAbout()
{
    openUrlInBrowser(AppUrl::instance()->aboutPageUrl());
}

void MainWindow::onHelpCenter()
{
    pageHost()->toHelp();
}

void MainWindow::onEmail()
{
    openMailTo(AppUrl::instance()->supportEmail(), QString(), QString());
}

void MainWindow::onOpenFileLocation()
{
    int folder = kCurrentFolder;
    switch (CefBridge::instance()->currentPage()) {
    case kMusicPage:
        folder = kMusicFolder;
        break;
    case kVideoPage:
        folder = kVideoFolder;
        break;
    case kImagePage:
        folder = kImageFolder;
        break;
    default:
        break;
    }
    StoragePath::instance()->openFolder(folder);
}

void MainWindow::onTwitter()
{
    openUrlInBrowser(AppUrl::instance()->shareTwitter());
}

void MainWindow::onFacebook()
{
    openUrlInBrowser(AppUrl::instance()->shareFacebook());
}

void MainWindow::onYoutube()
{
    openUrlInBrowser(AppUrl::instance()->shareYoutube());
}

void MainWindow::onPasteLink()
{
    titleBar()->onPasteAndQuery();
}

void MainWindow::onPauseAll()
{
    pageHost()->pauseAllDownloads();
}

void MainWindow::onStartAll()
{
    pageHost()->startAllDownloads();
}

void MainWindow::onWebJsNotify(const QString &key, const QJsonValue &value)
{
    Q_UNUSED(value)
    if (key == QLatin1String("show-reset-password"))
        onOpenForgetPwdDialog();
    else if (key == QLatin1String("sites_page_ready"))
        hideAdult(!Config::instance()->isShowAdult());
}

void MainWindow::onOpenFullWebviewUrl(const QString &url)
{
    openFullFramePage(url);
}
