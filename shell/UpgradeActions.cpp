#include "shell/UpgradeActions.h"

#include "app/AppUrl.h"
#include "dialogs/AboutDialog.h"
#include "app/FileHelpers.h"
#include "app/Pages.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeChecking.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/UpgradeForms.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/OwnPrompt.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace UpgradeActions {

namespace {

// The user's own check runs in its dialog until the dialog's run ends,
// which is after the found update is offered.
bool userCheckRunning()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget *window) { return qobject_cast<const UpgradeChecking *>(window); });
}

void showOffer()
{
    Upgrade *upgrade = Upgrade::instance();
    if (upgrade->isOsVersionSupported() && upgrade->isForceUpdate()) {
        UpgradeForce10Dlg dialog(nullptr);
        dialog.setVersion(upgrade->version());
        dialog.setRemark(upgrade->remark());
        // Without a parent the window system would place it anywhere (on a
        // scaled desktop, over the tray): it opens over the product window,
        // or in the middle of the screen while that is in the tray.
        const QWidget *product = g_mainWindow ? g_mainWindow->window() : nullptr;
        if (product && product->isVisible() && !product->isMinimized())
            UpgradeForms::placeOver(&dialog, product->frameGeometry());
        else if (const QScreen *screen = QGuiApplication::primaryScreen())
            UpgradeForms::placeOver(&dialog, screen->availableGeometry());
        dialog.exec();
        return;
    }
    Upgrade10Dlg dialog(g_mainWindow);
    dialog.setVersion(upgrade->version());
    dialog.setRemark(upgrade->remark());
    dialog.exec();
}

} // namespace

bool bringInstallerWindowForward()
{
    UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::instance();
    if (!window)
        return false;
    window->showMinimized();
    window->showNormal();
    window->raise();
    return true;
}

void checkForUpdates(QWidget *parent)
{
    if (isUpgradeWindowOpen()) {
        bringInstallerWindowForward();
        return;
    }
    UpgradeChecking dialog(parent);
    dialog.exec();
}

void runAboutDialog(QWidget *parent)
{
    bool checkUpdate = false;
    {
        AboutDialog dialog(g_mainWindow);
        dialog.exec();
        checkUpdate = dialog.isCheckUpdateClicked();
    }
    if (checkUpdate)
        checkForUpdates(parent);
}

void runAutomaticCheck()
{
    if (isUpgradeWindowOpen()) {
        qDebug() << "[checkUpdate] an update window is open: no automatic check";
        return;
    }
    Upgrade::instance()->checkUpdate(false);
}

void offerUpdate()
{
    Upgrade *upgrade = Upgrade::instance();
    // The answer to the user's own check comes at once.
    if (upgrade->isShowDialog() || userCheckRunning()) {
        showOffer();
        return;
    }
    // Found by the automatic check: not over, or under, a card, question or
    // menu the user is answering; it opens once that is gone. A forced
    // update waits the same way, but before any other card that waits: the
    // program cannot go on without it.
    static QPointer<OwnPrompt> prompt;
    if (!prompt)
        prompt = new OwnPrompt(OwnPrompt::Need::NothingInTheWay, upgrade);
    const bool forced = upgrade->isOsVersionSupported() && upgrade->isForceUpdate();
    prompt->request(
        nullptr,
        [] {
            // An installer or another update window opened meanwhile has
            // taken the offer's place.
            if (!isUpgradeWindowOpen())
                showOffer();
        },
        forced ? OwnPrompt::Turn::First : OwnPrompt::Turn::InOrder);
}

void openDownloadPage()
{
    AppUrl *url = AppUrl::instance();
    if (url->useOemSitePage()) {
        const QString page = url->oemProductPage();
        if (url->useSysBrowseOemSitePage())
            openUrlInBrowser(page);
        else
            Pages::instance()->browseUrl(page, false);
        return;
    }
    openUrlInBrowser(url->downloadPageUrl());
}

} // namespace UpgradeActions
