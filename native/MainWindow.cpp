/*
 * Assembles the native window and routes between its parts. The constructor builds in a fixed
 * order: shell, form, floating panels, signal wiring, then the poll timer, the tray and the two
 * hooks through which the shell calls back when it closes or quits. After that the event loop
 * drives it: the poll tick serves the clipboard and the session refresh, and a second timer waits
 * for the engine's version tag. Tray, close and exit calls go on to the shell. The playlist panel
 * and the download notice are placed from the window's size, so each resize places them again.
 */
#include "native/MainWindow.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/IPCClient.h"
#include "app/MediaTags.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "dialogs/DiskSpaceCheck.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "player/LPlayerList.h"
#include "player/PlayerWidget.h"
#include "player/PlaylistWd.h"
#include "player/VolumeWd.h"
#include "search/SearchMusicHistoryList.h"
#include "shell/Upgrade.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "store/Playlist.h"
#include "ui_MainWindow.h"
#include "web/CefBridge.h"
#include "web/FullFrameWebview.h"
#include "web/PageType.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/DownloadWarningWd.h"
#include "widgets/MainWindowPointer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSslSocket>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

int g_updateCheckDelayMs = MainWindow::kUpdateCheckDelayMs;
int g_linkVersionWatchMs = MainWindow::kLinkVersionWatchMs;

// Wall-clock seconds; the refresh check uses only the difference between two readings.
qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui_MainWindow)
{
    // The destructor writes 0 to the same key, so 1 marks the time a window exists. A run that
    // dies in between does not reach that second write.
    Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
    // The tray, the mask and the close and exit handling; made before the
    // pages, so that a modal window one of them opens is already masked.
    m_shell = new WindowShell(this);

    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    raise();
    activateWindow();

    // The form goes into the base dialog's frame, not into the window itself. The widget pointers
    // in ui are set by this call, so nothing may use them earlier.
    ui->setupUi(baseMainFrame);

    setResizable(true);
    setTitleVisible(false);
    setEscapeCloses(false);
    setDoubleClickMaximize(true);
    setMovable(true);
    setTitleHeight(59);
    fitToMainFrame();

    // Null until this line. resizeEvent tests the pointer because a resize can arrive before the
    // panel exists.
    m_playlistWd = new PlaylistWd(this);
    m_playlistWd->hide();
    // The bar cues the queue's first track while the form is built, before
    // anything listens for the queue: a queue the last run left shows the
    // bar from the start.
    ui->mainPlayerWd->hide();
    onShowPlayer(ui->playerwd->playerList()->count() > 0);

    g_mainWindow = this;

    // Qt hides a visible window when its flags change, so this belongs in the constructor, ahead
    // of showing the window. The existing flags are kept and only added to.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(AppInfo::instance()->appName());

    AppColor *color = AppColor::instance();
    // The selector names the one widget, so its children do not inherit the gradient, which runs
    // from %1 at the left edge to %2 at the right.
    ui->mainTitleWd->setStyleSheet(
        QStringLiteral("QWidget#mainTitleWd { background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 "
                       "%1,stop:1 %2); }")
            .arg(color->navGradientBegin(), color->navGradientEnd()));

    // Must exist before makeConnections, which connects it with the player in both directions;
    // connecting a null object only logs a warning and leaves the volume control dead.
    m_volumeWd = new VolumeWd(this);
    m_volumeWd->hide();
    applyCustomShadow(m_playlistWd);

    // Reads the version file at once and writes to the title bar, so the form has to be set up by
    // now.
    startLinkVersionWatch();

    makeConnections();

    m_pollTimer.setObjectName(QStringLiteral("clipboardPollTimer"));
    m_pollTimer.start(kPollIntervalMs);
    // Connecting after start() loses no tick, since timeouts are delivered only from the event
    // loop.
    connect(&m_pollTimer, &QTimer::timeout, this, &MainWindow::on500Timeout);

    m_shell->initTray();
    // Tray, close and exit are the shell's; the native window adds its
    // question about running downloads and its own part of quitting.
    m_shell->setDownloadQuestion([this] {
        // Forced, so each attempt to leave asks again while downloads run.
        if (!askQuitWhileDownloading(true))
            return WindowShell::DownloadAnswer::Stay;
        // A true answer has two meanings: nothing was running, or the user agreed to quit.
        // m_bAskedQuit tells them apart, because askQuitWhileDownloading clears it when it finds
        // no download and sets it when it asks.
        return m_bAskedQuit ? WindowShell::DownloadAnswer::Quit : WindowShell::DownloadAnswer::NoDownloads;
    });
    m_shell->setBeforeQuit([this] {
        // Both calls reach their widgets through ui, so this hook may run only while the window
        // still exists.
        ui->playerwd->stopWorkers();
        ui->mainMidWd->shutdown();
    });

    Ad::instance()->requestAd();
    Config::instance()->checkFirstInstall();

    qDebug() << "[QSslSocket::supportsSsl()]" << QSslSocket::supportsSsl();
    // This is the SSL version Qt was built against; supportsSsl above tells whether a usable
    // library was found at run time.
    qDebug() << "[QSslSocket::sslLibraryBuildVersionString()]" << QSslSocket::sslLibraryBuildVersionString();
}

MainWindow::~MainWindow()
{
    m_shell->stopWatchingWindow();
    // The poll slot uses ui, so the timer has to stop before ui is deleted.
    m_pollTimer.stop();
    Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    // A window constructed later may have taken over the global pointer; the comparison leaves
    // that one in place.
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    // Frees only the struct of pointers. The widgets are children of the window and go with the
    // base class destructor.
    delete ui;
}

void MainWindow::setUpdateCheckDelayMs(int ms)
{
    g_updateCheckDelayMs = ms;
}

void MainWindow::setLinkVersionWatchMs(int ms)
{
    g_linkVersionWatchMs = ms;
}

MainTitleWd *MainWindow::titleBar() const
{
    return ui->titlewd;
}

MainMidWidget *MainWindow::pageHost() const
{
    return ui->mainMidWd;
}

PlayerWidget *MainWindow::player() const
{
    return ui->playerwd;
}

// The strip onShowPlayer shows and hides, and whose height the placement methods subtract;
// player() returns a different widget of the form.
QWidget *MainWindow::playerStrip() const
{
    return ui->mainPlayerWd;
}

// Meant to run once, from the constructor: connect() adds another link each time, so a second run
// would deliver the signals twice. Searches from the title bar, the pages and the history list all
// lead to onSearchKeyword here.
void MainWindow::makeConnections()
{
    MainTitleWd *title = ui->titlewd;
    MainMidWidget *host = ui->mainMidWd;
    Pages *pages = Pages::instance();
    Zarovudoridera *engine = Zarovudoridera::instance();
    DataManage *manager = DataManage::instance();
    User *user = User::instance();

    connect(Playlist::instance(), &Playlist::sShowPlayer, this, &MainWindow::onShowPlayer);
    connect(this, &MainWindow::sOpenForgetPwdDialog, this, &MainWindow::onOpenForgetPwdDialog);
    connect(this, &MainWindow::sOpenLoginDialog, this, &MainWindow::onOpenLoginDialog);
    connect(this, &MainWindow::sOpenSignupDialog, this, &MainWindow::onOpenSignupDialog);
    // The bar declares the page-history signals and slots without using
    // them; they are wired by name so that either side may grow them.
    connect(title, SIGNAL(prePageClicked()), host, SLOT(onSwitchPrePage()));
    connect(title, SIGNAL(backPageCkciked()), host, SLOT(onSwitchNextPage()));
    connect(title, &MainTitleWd::sLoginBtnClicked, this, &MainWindow::onLoginBtnClicked);
    connect(title, &MainTitleWd::sShowSettingPage, host, &MainMidWidget::onSettingPageShow);
    connect(manager, &DataManage::sShowSettingPage, host, &MainMidWidget::onSettingPageShow);
    connect(pages, &Pages::sShowSettingPage, host, &MainMidWidget::onSettingPageShow);
    connect(title, &MainTitleWd::sChangePwd, this, &MainWindow::onOpenChangePwdDialog);
    connect(title, SIGNAL(sKillSearchText()), host, SLOT(onKillSearchText()));
    connect(host, SIGNAL(hasPreQueue(bool)), title, SLOT(onPreBtnEnable(bool)));
    connect(host, SIGNAL(hasBackQueue(bool)), title, SLOT(onBackBtnEnable(bool)));
    connect(title, &MainTitleWd::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(title, &MainTitleWd::showAssociate, this, &MainWindow::onShowAssociate);
    connect(host, &MainMidWidget::updateSearchKeyWord, title, &MainTitleWd::onOtherSearchTextChanged);
    connect(host, &MainMidWidget::searchKeyword, this, &MainWindow::onSearchKeyword);

    m_historyList = new SearchMusicHistoryList(this);
    // The list must not take the focus from the search edit: showAssociate drops answers that
    // arrive while the edit is not focused.
    m_historyList->setFocusPolicy(Qt::NoFocus);
    m_historyList->hide();
    // Slots run in the order they were connected, so the search is dispatched first and the title
    // bar receives the picked text after it.
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, this, &MainWindow::onHistorySearchText);
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, title, &MainTitleWd::onOtherSearchTextChanged);

    connect(engine, &Zarovudoridera::sAssociate, this, &MainWindow::onAssociate);
    connect(engine, &Zarovudoridera::sAssociateHistory, this, &MainWindow::onAssociateHistory);
    connect(ui->playerwd, &PlayerWidget::playlistShow, this, &MainWindow::onPlaylistShow);
    connect(ui->playerwd, &PlayerWidget::playlistHide, this, &MainWindow::onPlaylistHide);
    connect(ui->playerwd, &PlayerWidget::sVoiceCtrlClicked, this, &MainWindow::onVoiceCtrlClicked);
    connect(m_volumeWd, &VolumeWd::changeCurrentVolume, ui->playerwd, &PlayerWidget::onChangeCurrentVolume);
    connect(ui->playerwd, &PlayerWidget::notifyHistoryVolume, m_volumeWd, &VolumeWd::onNotifyHistoryVolume);
    connect(CefBridge::instance(), &CefBridge::webJsNotify, this,
            [this](const QString &key, const QJsonValue &value) { onWebJsNotify(key, value); });
    connect(pages, &Pages::sOpenFullWebviewUrl, this, &MainWindow::onOpenFullWebviewUrl);
    connect(pages, &Pages::sSearchPlaylistUrl, this, &MainWindow::onSearchKeyword);
    connect(pages, &Pages::sOpenAboutDialog, this, &MainWindow::onOpenAboutDialog);
    Upgrade *upgrade = Upgrade::instance();
    connect(upgrade, &Upgrade::sNeedUpgrade, this, &MainWindow::onNeedUpgrade);

    upgrade->setDialogParent(this);
    // The delay is read here, so a later setUpdateCheckDelayMs does not touch this window. With
    // this as context, the call is dropped if the window goes first.
    QTimer::singleShot(g_updateCheckDelayMs, this, &MainWindow::onCheckUpdate);
    QTimer::singleShot(kVersionEventDelayMs, this, [] {
        // replace() changes this local copy: a version 1.2.3 is sent as product_version_1_2_3.
        QString version = AppInfo::instance()->version();
        GAnalytics::instance()->sendEvent(QStringLiteral("product_version_")
                                          + version.replace(QLatin1Char('.'), QLatin1Char('_')));
    });
    // Fires only from the event loop, so the User signals connected below are in place before the
    // login can report anything.
    QTimer::singleShot(kLoginDelayMs, this, [] { User::instance()->tryLogin(); });
    // Starts the refresh interval now. Left at 0, the first poll tick would find the interval long
    // past and could log in a second time.
    m_lastRefreshTime = nowSecs();

    connect(user, &User::sUserResetPwd, this, &MainWindow::onUserResetPwd);
    connect(user, &User::sUserChangePwd, this, &MainWindow::onUserChangePwd);
    connect(user, &User::sShowLoginWindow, this, &MainWindow::onLoginBtnClicked);
    connect(manager, &DataManage::sShowLargeDownloadTip, this, &MainWindow::onShowLargeDownloadTipWd);
    // The companion program's messages, should the channel ever open.
    connect(IPCClient::instance(), &IPCClient::sDataReceived, this, &MainWindow::onDataReceived);
}

void MainWindow::on500Timeout()
{
    ui->titlewd->checkClipboard();

    // The interval is never below 10 seconds, even if the configured one is 0. The test is strict:
    // with 10 and a last refresh at second 100, second 110 does nothing and 111 refreshes.
    const qint64 interval = std::max<qint64>(10, AppInfo::instance()->refreshIntervalSecs());
    if (nowSecs() - m_lastRefreshTime > interval) {
        if (User::instance()->isLogin())
            User::instance()->tryLogin();
        // Moved on even when nobody is logged in, so the login state is looked at once per
        // interval and not on each tick.
        m_lastRefreshTime = nowSecs();
    }
}

// Reads once immediately, then again on each tick until a tag is known. The copy is made only in a
// tick, so even a tag found by the first read waits one period for it.
void MainWindow::startLinkVersionWatch()
{
    readLinkVersion();
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        readLinkVersion();
        if (AppInfo::instance()->linkVersion().isEmpty())
            return;
        // The engine's script runtime; an existing copy is kept, and a
        // failed copy is logged by copyFileTo and not tried again.
        copyFileTo(QCoreApplication::applicationDirPath() + QStringLiteral("/deno.exe"),
                   StoragePath::dataPath() + QStringLiteral(".link/deno.exe"), false);
        timer->stop();
        // Deferred because this code runs inside the timer's own signal; deleting the timer
        // directly would destroy the sender and this lambda while they are in use.
        timer->deleteLater();
    });
    timer->start(g_linkVersionWatchMs);
}

// Each early return before the tag is read leaves the shown version and the stored tag as they
// were, so the watch can simply call again. A missing file, broken JSON and an absent entry all
// end that way.
void MainWindow::readLinkVersion()
{
    QFile file(StoragePath::dataPath() + QStringLiteral(".link/version3.json"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    const QJsonValue entry = document.object().value(QStringLiteral("quorvane3-3.13"));
    if (!entry.isObject() || !entry.toObject().contains(QStringLiteral("url")))
        return;
    const QUrl url(entry.toObject().value(QStringLiteral("url")).toString());
    // An empty address counts as invalid too.
    if (!url.isValid())
        return;
    // The tag is the v parameter of the entry's address: with v=3.1 and a program version 2.0.0
    // the title bar shows 2.0.0_3.1.
    const QString tag = QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    AppInfo *info = AppInfo::instance();
    // Without a tag the plain version is shown and nothing is stored, so a watch that has no tag
    // yet keeps running.
    if (tag.isEmpty()) {
        ui->titlewd->setVersionText(info->version());
        return;
    }
    // Storing the tag is what lets the timer in startLinkVersionWatch finish.
    info->setLinkVersion(tag);
    ui->titlewd->setVersionText(info->version() + QLatin1Char('_') + tag);
}

void MainWindow::onTrayActived(QSystemTrayIcon::ActivationReason reason)
{
    m_shell->onTrayActived(reason);
}

void MainWindow::onRaiseRequested()
{
    qDebug() << "[MainWindow] a later start asked for the window";
    m_shell->bringToFront();
}

void MainWindow::onShowTrayWindow()
{
    m_shell->onShowTrayWindow();
}

void MainWindow::onShowTrayIcon()
{
    m_shell->onShowTrayIcon();
}

void MainWindow::onTrayClose()
{
    m_shell->onTrayClose();
}

void MainWindow::exitApp()
{
    m_shell->exitApp();
}

bool MainWindow::askQuitWhileDownloading(bool force)
{
    if (!force && m_bAskedQuit)
        return true;
    if (!DataManage::instance()->hasActiveDownloads()) {
        // Cleared so that the shell's hook can report that there were no downloads, and so that a
        // later download gets its own question.
        m_bAskedQuit = false;
        return true;
    }
    // Set before the question is put, so an unforced call arriving while it is open does not put a
    // second one.
    m_bAskedQuit = true;
    return WindowShell::askQuitWhileDownloading(this, true);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The base class sees the event only when the outcome is Quit; otherwise the event stays as
    // the shell left it.
    if (m_shell->handleClose(event) == WindowShell::CloseOutcome::Quit)
        BaseDialog::closeEvent(event);
}

// A window as wide as the primary screen is treated as having no shadow: 1920 on a 1920 screen
// gives 0, 1200 gives shadowMargin(). Without a primary screen the normal margin applies.
int MainWindow::shadowMarginNow() const
{
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary && width() == primary->size().width() ? 0 : shadowMargin();
}

// Puts the panel against the right edge, just above the player strip. A 1200x800 window with a
// 300x400 panel, margin 10 and strip 80 gives (890, 310).
QPoint MainWindow::playlistPanelPos() const
{
    const int margin = shadowMarginNow();
    return QPoint(width() - m_playlistWd->width() - margin,
                  height() - m_playlistWd->height() - margin - ui->mainPlayerWd->height());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    if (m_playlistWd)
        m_playlistWd->move(playlistPanelPos());
    AutoCloseFloatTip::closeBrowserDownloadTip();
    AutoCloseFloatTip::closeMultiSelectTip();
    // An open full-frame page takes its new geometry from this signal; see openFullFramePage.
    emit sMainWindowSizeChange(baseMainFrame->geometry());
    placeLargeDownloadTip();
}

void MainWindow::onShowPlayer(bool show)
{
    // Kept apart from isVisible(), which is false for the strip whenever the window itself is
    // hidden. placeLargeDownloadTip needs the intended state.
    m_bPlayerShown = show;
    // The cover is the bar's own: it shows the current track's and goes
    // when the queue empties. Showing the bar again for a track added
    // behind the current one must not blank it.
    ui->mainPlayerWd->setVisible(show);
    placeLargeDownloadTip();
}

void MainWindow::onPlaylistShow()
{
    m_playlistWd->show();
    // Moved after show() because Qt may size a widget when it is first shown, and the position
    // depends on that size.
    m_playlistWd->move(playlistPanelPos());
}

void MainWindow::onPlaylistHide()
{
    m_playlistWd->hide();
}

void MainWindow::onVoiceCtrlClicked()
{
    m_volumeWd->show();
    m_volumeWd->setFocus();
    // For a top-level window this is in screen coordinates, hence mapFromGlobal below. A 1200x800
    // window at (100, 50) has its right at 1299 and bottom at 849, so the corner is (1132, 549)
    // and the popup lands at (1032, 499) in the window.
    const QRect frame = geometry();
    QPoint corner(frame.right() - 167, frame.bottom() - 300);
    if (isMaximized())
        corner += QPoint(18, 18);
    m_volumeWd->move(mapFromGlobal(corner));
    m_volumeWd->setFocus();
}

void MainWindow::onShowLargeDownloadTipWd(bool visible)
{
    // Created on the first call, whether it shows or hides; until then placeLargeDownloadTip does
    // nothing.
    if (!m_largeDownloadTip) {
        m_largeDownloadTip = new DownloadWarningWd(this);
        // A language change gives the notice another height.
        connect(m_largeDownloadTip, &DownloadWarningWd::sHeightChanged, this, &MainWindow::placeLargeDownloadTip);
    }
    m_largeDownloadTip->setVisible(visible);
    if (visible)
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download_warning_300"));
    placeLargeDownloadTip();
}

// Lays the notice across the bottom, above the player strip if that is shown. It can be called at
// any time. In a 1200x800 window with margin 10, strip 80 and a notice 40 high, the notice is 1180
// wide at (10, 670).
void MainWindow::placeLargeDownloadTip()
{
    if (!m_largeDownloadTip)
        return;
    const int margin = isMaximized() ? 0 : shadowMargin();
    const int player = m_bPlayerShown ? ui->mainPlayerWd->height() : 0;
    // The width first: the height is the one the notice needs at it.
    m_largeDownloadTip->resize(width() - 2 * margin, m_largeDownloadTip->height());
    m_largeDownloadTip->updateHeight();
    const int h = m_largeDownloadTip->height();
    m_largeDownloadTip->move(margin, height() - h - margin - player);
}

void MainWindow::showNoFreeDiskTips()
{
    if (confirmDiskSpace(StoragePath::instance()->currentLocation(false), nullptr) == DiskSpaceAnswer::ChangePath)
        ui->mainMidWd->onSettingPageShow();
}

// Returns a screen position built from two widgets: the height is the page host's top edge, the
// horizontal place is the button's centre. If the button is not found, x stays at the window's
// left edge.
QPoint MainWindow::redBallAnimationEndPoint()
{
    QWidget *host = ui->mainMidWd;
    QPoint end(0, host->mapTo(this, QPoint(0, 0)).y());
    // The ball flies to the Downloading button, whose count it adds to.
    if (auto *button = host->findChild<QWidget *>(QStringLiteral("mid_downloadingbtn")))
        end.setX(button->mapTo(this, button->rect().center()).x());
    return mapToGlobal(end);
}

void MainWindow::openFullFramePage(const QString &url)
{
    auto *page = new FullFrameWebview(this);
    page->setGeometry(baseMainFrame->geometry());
    connect(this, SIGNAL(sMainWindowSizeChange(QRect)), page, SLOT(onMainWindowSizeChange(QRect)));
    // Loading starts before exec(), which does not return until the page is closed.
    page->loadUrl(url, true, PAGE_FULL_FRAME);
    page->exec();
    showMaskLayer(false, false);
    // The page is a child of the window, so without this each opened page would stay alive until
    // the window is destroyed.
    delete page;
}
