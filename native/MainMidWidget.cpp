/*
 * Hosts the program's pages: a navigation column on the left and, on the right, widgets of equal
 * size that are shown and hidden in place. Button clicks and page requests arriving as signals
 * lead to onSwitchToPage(), which brings the buttons, the visible page, the bridge's current page
 * and m_pageHistory into line. The bridge's page number later decides what back and forward act
 * on. Web views come from CefBridge, whose instance may be null, so it is fetched and tested at
 * each use. The constructor must run setupUi() before anything that reaches into ui.
 */
#include "native/MainMidWidget.h"

#include "account/GAnalytics.h"
#include "account/User.h"
#include "app/AppUrl.h"
#include "app/Pages.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "player/PlaylistLoadMananger.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefCookiesManage.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/OpenFrameWebview.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/BallWd.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/OwnPrompt.h"

#include "ui_MainMidWidget.h"

#include <QJsonObject>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Page ids are separate single bits, because onSwitchToPage() tests most of them with &. A new id
// needs a bit of its own, or two pages would show at once.
constexpr int kHomePage = 0x1;
constexpr int kSearchPage = 0x2;
constexpr int kSitesPage = 0x4;
constexpr int kUserPage = 0x10;
constexpr int kDownloadingPage = 0x80;
constexpr int kToPage = 0x100;
constexpr int kDownloadedPage = 0x1000;
constexpr int kProductsPage = 0x2000;
constexpr int kSearchAssociate = 0x10000;
constexpr int kSearchHistory = 0x20000;

// A name that ends in @2x makes Qt load the picture with a device pixel ratio of 2, so 48 pixels
// are drawn as 24 logical ones. A name missing from the resources gives a null pixmap, not an
// error.
QPixmap navPixmap(const char *name)
{
    return QPixmap(QStringLiteral(":/image/home_menu/") + QLatin1String(name));
}

} // namespace

MainMidWidget::MainMidWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MainMidWidget)
{
    // From here on other code can reach this object, but the widget pointers in ui are not set
    // until setupUi() has run.
    g_mainMidWidget = this;

    // The manager is process-wide and outlives the page host, which
    // shutdown() deletes: it gets no parent here.
    m_dataManage = DataManage::instance();
    // window() is the top-level ancestor at this moment. The parent must already sit in its final
    // window, and without a parent this widget itself is handed over.
    m_dataManage->setMainWidget(window());
    CefCookiesManage::instance()->loadAllCookies();

    ui->setupUi(this);
    m_sitesGuide = new OwnPrompt(OwnPrompt::Need::NothingInTheWay, this);
    m_sitesTip = new OwnPrompt(OwnPrompt::Need::NothingInTheWay, this);
    // The navigation icons are placed by the buttons' size at the time they
    // are set: let the column lay its buttons out first.
    ui->verticalLayout->activate();

    m_ballWd = new BallWd(this);
    m_ballWd->setTargetWidget(ui->mid_downloadingbtn);

    ui->mid_prodsbtn->setVisible(AppUrl::instance()->showProductTab());
    ui->mid_eraserbtn->hide();
    initLeftNav(true);

    connect(ui->mid_homebtn, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(ui->mid_searchbtn, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(ui->mid_sitesbtn, &QPushButton::clicked, this, &MainMidWidget::onSitesBtnClicked);
    connect(ui->mid_prodsbtn, &QPushButton::clicked, this, &MainMidWidget::onProductsBtnClicked);
    connect(ui->mid_downloadingbtn, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(ui->mid_downloadedbtn, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(ui->mid_eraserbtn, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(ui->mid_downloadingwd, &DownloadingWd::sDownloadingCountChanged, this,
            &MainMidWidget::onDownloadingCountChanged);
    connect(ui->mid_home_page, &MusicHomePage::searchKeywordOrUrl, this, &MainMidWidget::searchKeyword);
    connect(ui->mid_home_page, &MusicHomePage::updateSearchKeyWord, this, &MainMidWidget::updateSearchKeyWord);
    connect(ui->mid_home_page, &MusicHomePage::sHomeHowToDownload, this, &MainMidWidget::onShowHowToDownload);
    // Without a bridge the page host still comes up: the pages made of ordinary widgets work, and
    // the web views are simply not created.
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::webJsNotify, this, &MainMidWidget::onWebJsNotify);
        connect(bridge, &CefBridge::sNewAppBrowser, this, &MainMidWidget::onNewAppBrowser);
    } else {
        qWarning() << "[MainMidWidget] no web bridge: page messages will not arrive";
    }
    connect(ui->mid_siteswd, &CefBrowserWidget::switchToHome, this, &MainMidWidget::onSwitchToHome);
    connect(ui->mid_siteswd, &CefBrowserWidget::switchToDownloadView, this, &MainMidWidget::onSwitchToDownloadView);
    connect(ui->mid_siteswd, &CefBrowserWidget::showHelp, this, &MainMidWidget::onHelpBtnClicked);
    connect(ui->mid_siteswd, &CefBrowserWidget::searchUrl, this, &MainMidWidget::onSearchKeyword);
    connect(ui->mid_siteswd, &CefBrowserWidget::switchToSitePage, this, &MainMidWidget::onSwitchToSitePage);
    Zarovudoridera *engine = Zarovudoridera::instance();
    // The engine emits these on its own threads. The automatic connection queues them to this
    // widget's thread, so the slots may touch widgets.
    connect(engine, &Zarovudoridera::sParseUtubedlUrl, this, &MainMidWidget::onParseUtubedlUrl);
    connect(engine, &Zarovudoridera::sRequestFromRemoteWwebServer, this,
            &MainMidWidget::onRequestFromRemoteWwebServer);
    connect(m_dataManage, &DataManage::sAllTaskComplete, this, &MainMidWidget::onAllTaskFinished);
    connect(m_dataManage, &DataManage::sShowBallAnimation, this, &MainMidWidget::onShowBallAnimation);
    connect(m_dataManage, &DataManage::sViewSourceLink, this, &MainMidWidget::onViewSourceLink);
    Pages *pages = Pages::instance();
    connect(pages, &Pages::sBrowseFirstPage, this, &MainMidWidget::onViewBrowserFirstPage);
    connect(pages, &Pages::sSearchPlaylistUrl, this, &MainMidWidget::updateSearchKeyWord);
    connect(m_dataManage, &DataManage::sAllLibraryData, this, &MainMidWidget::onAllLibraryData);
    connect(pages, &Pages::sOpenFrameUrl, this, &MainMidWidget::onOpenFrameUrl);
    connect(pages, &Pages::sGotoHome, this, &MainMidWidget::onGotoHome);
    connect(pages, &Pages::sGotoDownloaded, this, &MainMidWidget::onGotoDownloaded);
    connect(pages, &Pages::sGotoHelp, this, &MainMidWidget::toHelp);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainMidWidget::onUserInfoUpdate);
    connect(pages, &Pages::sBrowseUrl, this, &MainMidWidget::onViewSourceLink);
    CefCookiesManage *cookies = CefCookiesManage::instance();
    connect(cookies, &CefCookiesManage::toWebLogin, this, &MainMidWidget::onToWebLogin);
    connect(cookies, &CefCookiesManage::toPage, this, &MainMidWidget::onToPage);
    // The ad bar of the form is never shown.
    ui->mid_adwd->hide();
    // Emitting the signal is another way into onSwitchToPage(). From another thread the call is
    // queued to this object's thread instead of running at once.
    connect(this, &MainMidWidget::sSwitchToPage, this, &MainMidWidget::onSwitchToPage);
    connect(cookies, &CefCookiesManage::toDownloadingWindow, this, &MainMidWidget::onGotoDownloading);

    // Home is shown without entering the history. As m_pageHistory does not hold it, neither
    // hasPreQueue nor hasBackQueue is emitted for this first switch.
    onSwitchToPage(kHomePage, false);

    // Only singletons: the load may outlive the page host.
    QTimer::singleShot(kStartupLoadDelayMs, [] {
        User::instance()->init();
        DataManage::instance()->requestAllLibrary();
    });

    connect(&m_invalidFileTimer, &QTimer::timeout, this, &MainMidWidget::onCheckInvalidFiles);
    m_invalidFileTimer.start(kInvalidFileCheckMs);

    // createToPageView() adds its view through layout() of this widget and does not test for null,
    // so the layout has to exist before the first loadToPageUrl().
    auto *toPageLayout = new QVBoxLayout(ui->mid_topage_wd);
    toPageLayout->setContentsMargins(0, 0, 0, 0);
    createProductsPageView();
    registerLanguageNotify();
}

MainMidWidget::~MainMidWidget()
{
    PlaylistLoadMananger::instance()->deleteAll();
    // A framed dialog lives outside the page host once it is shown.
    if (m_frameWebview)
        m_frameWebview->deleteLater();
    // Frees only the struct of pointers. The widgets it points to are children and are deleted
    // afterwards by the QWidget destructor, so nothing may use ui after this.
    delete ui;
}

// Runs once with first set, from the constructor, and again without it from languageChanged().
// What depends on the language is set on both passes; the button group, the number's geometry and
// the starting selection only on the first.
void MainMidWidget::initLeftNav(bool first)
{
    if (first) {
        for (QAbstractButton *button :
             {static_cast<QAbstractButton *>(ui->mid_homebtn), static_cast<QAbstractButton *>(ui->mid_sitesbtn),
              static_cast<QAbstractButton *>(ui->mid_searchbtn), static_cast<QAbstractButton *>(ui->mid_prodsbtn),
              static_cast<QAbstractButton *>(ui->mid_eraserbtn), static_cast<QAbstractButton *>(ui->mid_downloadingbtn),
              static_cast<QAbstractButton *>(ui->mid_downloadedbtn)})
            m_navGroup.addButton(button);
    }
    ui->mid_homebtn->setTitle(tr("Home"));
    ui->mid_homebtn->setIcons(navPixmap("home@2x.png"), navPixmap("home_active@2x.png"));
    ui->mid_sitesbtn->setTitle(tr("Browse"));
    ui->mid_sitesbtn->setIcons(navPixmap("Sites@2x.png"), navPixmap("Sites_active@2x.png"));
    ui->mid_searchbtn->setTitle(tr("Search"));
    ui->mid_searchbtn->setIcons(navPixmap("Search@2x.png"), navPixmap("Search_active@2x.png"));
    ui->mid_prodsbtn->setTitle(tr("Products"));
    ui->mid_prodsbtn->setIcons(navPixmap("Products.png"), navPixmap("Products_active.png"));
    ui->mid_downloadingbtn->setTitle(tr("Downloading"));
    ui->mid_downloadingbtn->setIcons(navPixmap("Downloading@2x.png"), navPixmap("Downloading_active@2x.png"));
    ui->mid_eraserbtn->setTitle(tr("Erase Watermark"));
    ui->mid_eraserbtn->setIcons(navPixmap("Downloading@2x.png"), navPixmap("Downloading_active@2x.png"));
    if (first) {
        ui->mid_downloadingbtn->setNumberGeometry(QRect(139, 10, 24, 13));
        ui->mid_download_number->hide();
    }
    placeDownloadingBadge();
    ui->mid_downloadedbtn->setTitle(tr("Downloaded"));
    ui->mid_downloadedbtn->setIcons(navPixmap("Downloaded@2x.png"), navPixmap("Downloaded_active@2x.png"));
    ui->ai_label->setPixmap(navPixmap("ai.png"));
    // On a language change this would move the highlight to Home while another page is showing.
    if (first)
        ui->mid_homebtn->setChecked(true);
}

OpenFrameWebview *MainMidWidget::frameWebview() const
{
    return m_frameWebview;
}

// Shows nothing by itself: the mode is read at the next onSwitchToPage(). Mode 0 selects
// mid_search_home and mode 1 mid_search_page; with another value both keep the visibility they
// had.
void MainMidWidget::setSearchMode(int mode)
{
    m_searchMode = mode;
}

QString MainMidWidget::homeSearchType() const
{
    return ui->mid_home_page->getSearchType();
}

void MainMidWidget::startAllDownloads()
{
    ui->mid_downloadingwd->onStartall();
}

void MainMidWidget::pauseAllDownloads()
{
    ui->mid_downloadingwd->onPauseAll();
}

void MainMidWidget::resumeLoginWaitingDownloads()
{
    ui->mid_downloadingwd->resumeLoginWaitingItems();
}

// Stops the search and the bridge's notify worker before closing the web pages. The object itself
// goes last and through the event loop, so it stays valid until the caller has returned there.
void MainMidWidget::shutdown()
{
    Search::instance()->stop();
    ui->mid_siteswd->resetParseButton();
    if (CefBridge *bridge = CefBridge::instance()) {
        bridge->stopNotifyWorker();
        bridge->closeAllPages();
    }
    deleteLater();
}

// Sets every button and page from pageId alone, so a repeated call with the same id does no harm.
// insertQueue tells whether the visit is recorded in m_pageHistory; the signals at the end depend
// on what that list holds.
void MainMidWidget::onSwitchToPage(int pageId, bool insertQueue)
{
    AutoCloseFloatTip::closeBrowserDownloadTip();
    AutoCloseFloatTip::closeMultiSelectTip();
    // For these ids the bridge keeps its former page number. After kUserPage, which changes
    // nothing visible here either, back and forward therefore still act on the page that is on
    // screen.
    if (pageId != kUserPage && pageId != kSearchAssociate && pageId != kSearchHistory) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->setCurrentPage(pageId, false);
    }
    if (pageId == kUserPage)
        return;

    ui->mid_homebtn->setChecked(pageId & kHomePage);
    // The web page behind kToPage has no button of its own and lights Search. With pageId 0x100
    // the test against 0x2 gives 0 and the one against 0x100 does not, so Search is checked while
    // mid_topage_wd is shown.
    ui->mid_searchbtn->setChecked((pageId & kSearchPage) || (pageId & kToPage));
    ui->mid_sitesbtn->setChecked(pageId & kSitesPage);
    ui->mid_prodsbtn->setChecked(pageId == kProductsPage);
    ui->mid_downloadingbtn->setChecked(pageId & kDownloadingPage);
    ui->mid_downloadedbtn->setChecked(pageId & kDownloadedPage);

    if (pageId & kDownloadedPage) {
        // A missing "open" entry reads as 0 and sends nothing. Otherwise the event goes out on
        // every switch to this page, also when it was already showing.
        if (AppUrl::instance()->downloadedTarget().value(QStringLiteral("open")).toInt() != 0)
            GAnalytics::instance()->sendEvent(QStringLiteral("ad_view_downloaded_anchor"));
    }

    ui->mid_downloadingwd->setVisible(pageId & kDownloadingPage);
    ui->main_downloadedwd->setVisible(pageId & kDownloadedPage);
    ui->mid_siteswd->setVisible(pageId & kSitesPage);
    ui->mid_topage_wd->setVisible(pageId & kToPage);
    ui->mid_products_page_wd->setVisible(pageId == kProductsPage);
    ui->mid_erase_watermark_page->hide();
    if (m_searchMode == 0) {
        ui->mid_search_home->setVisible(pageId & kSearchPage);
        ui->mid_search_page->hide();
    } else if (m_searchMode == 1) {
        ui->mid_search_page->setVisible(pageId & kSearchPage);
        ui->mid_search_home->hide();
    }
    ui->mid_home_page->setVisible(pageId & kHomePage);

    if (pageId & kSitesPage) {
        // Each shows only if the browser pane is still the page shown when
        // its moment comes.
        if (Config::instance()->isShowSitesDownloadTip()) {
            m_sitesGuide->request(window(), [this] {
                Config *config = Config::instance();
                // Runs when the prompt gets its turn, possibly long after the switch, so both
                // conditions are tested anew. isHidden() looks at the pane's own state as set by
                // setVisible(), not at whether the whole window is visible.
                if (ui->mid_siteswd->isHidden() || !config->isShowSitesDownloadTip())
                    return;
                // Cleared before the help opens, so that a switch to the browser pane in the
                // meantime does not request the guide a second time.
                config->setShowSitesDownloadTip(false);
                onHelpBtnClicked();
            });
        }
        // Requested after the guide: it waits for the guide to close.
        m_sitesTip->request(window(), [this] {
            if (!ui->mid_siteswd->isHidden())
                AutoCloseFloatTip::showBrowserDownloadTip(mapToGlobal(QPoint(width() - 8, 0)));
        });
    }

    if (insertQueue) {
        // Removing the id first keeps each page in the list once, with the latest visit at the
        // end. With 0x1, 0x4, 0x80 recorded, a new visit to 0x4 gives 0x1, 0x80, 0x4.
        m_pageHistory.removeAll(pageId);
        m_pageHistory.append(pageId);
    }
    // A page shown without being recorded may still be in the list from earlier. In 0x1, 0x80, 0x4
    // page 0x80 has index 1, so both signals carry true; page 0x4 at the end has index 2 and gets
    // true and false. An id not in the list emits nothing, and receivers keep their last state.
    const int index = m_pageHistory.indexOf(pageId);
    if (index < 0)
        return;
    emit hasPreQueue(index > 0);
    emit hasBackQueue(index < m_pageHistory.size() - 1);
}

void MainMidWidget::onToPage(int pageId)
{
    onSwitchToPage(pageId, false);
}

void MainMidWidget::onSwitchBtnClicked()
{
    // sender() is set only while a signal is being delivered. Called directly, this slot finds no
    // button and does nothing.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    if (button == ui->mid_homebtn) {
        onSwitchToPage(kHomePage, true);
    } else if (button == ui->mid_searchbtn) {
        onSwitchToPage(kSearchPage, true);
    } else if (button == ui->mid_prodsbtn) {
        onSwitchToPage(kProductsPage, true);
    } else if (button == ui->mid_downloadingbtn) {
        sendGtagClientEvent(8, QString());
        onSwitchToPage(kDownloadingPage, true);
    } else if (button == ui->mid_downloadedbtn) {
        sendGtagClientEvent(9, QString());
        onSwitchToPage(kDownloadedPage, true);
    }
}

// Has its own slot because of the event: onSwitchToSitePage() and onViewBrowserFirstPage() open
// the same page without sending browse_view.
void MainMidWidget::onSitesBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("browse_view"));
    onSwitchToPage(kSitesPage, true);
}

void MainMidWidget::onProductsBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("product_view"));
    onSwitchToPage(kProductsPage, true);
}

void MainMidWidget::onProductsPageLoadFailed()
{
}

void MainMidWidget::onSwitchToSitePage()
{
    onSwitchToPage(kSitesPage, true);
}

// Leaves the history order alone, unlike onSwitchToHome(), which moves Home to the end of it. The
// same holds for onGotoDownloading() beside onSwitchToDownloadView().
void MainMidWidget::onGotoHome()
{
    onSwitchToPage(kHomePage, false);
}

void MainMidWidget::onGotoDownloading()
{
    onSwitchToPage(kDownloadingPage, false);
}

void MainMidWidget::onGotoDownloaded()
{
    onSwitchToPage(kDownloadedPage, false);
}

void MainMidWidget::onViewBrowserFirstPage()
{
    onSwitchToPage(kSitesPage, true);
}

void MainMidWidget::onSwitchToHome()
{
    onSwitchToPage(kHomePage, true);
}

void MainMidWidget::onSwitchToDownloadView()
{
    onSwitchToPage(kDownloadingPage, true);
}

// Gives the id under which the bridge knows the current tab, or -1 when no tab is open.
int MainMidWidget::currentSitesTabId() const
{
    MultiCefBrowser *tab = ui->mid_siteswd->currentBrowser();
    return tab ? tab->pageId() : -1;
}

// The bridge keeps the page host's page number as its current page, which
// names no browser tab; on the Sites page the history that moves is the
// current tab's.
void MainMidWidget::onSwitchPrePage()
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    const int page = bridge->currentPage();
    // With current page 0x4 the tab's id is passed; with 0x1 the number 1 itself goes to the
    // bridge.
    bridge->goBack((page & kSitesPage) ? currentSitesTabId() : page);
}

void MainMidWidget::onSwitchNextPage()
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    const int page = bridge->currentPage();
    bridge->goForward((page & kSitesPage) ? currentSitesTabId() : page);
}

// Creates the view on first need and returns at once when it exists. Without a bridge m_toPageView
// stays null, so the caller has to test it, and the next call tries again.
void MainMidWidget::createToPageView()
{
    if (m_toPageView)
        return;
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    m_toPageView = bridge->newAppView(QStringLiteral("about:blank"), &setting, kToPage, ui->mid_topage_wd);
    ui->mid_topage_wd->layout()->addWidget(m_toPageView);
}

void MainMidWidget::loadToPageUrl(const QString &url, int pageType)
{
    createToPageView();
    if (!m_toPageView)
        return;
    // The type is set first, so the new address already loads under it.
    m_toPageView->setPageType(pageType);
    m_toPageView->navigateToUrl(url);
}

// Meant to run once, from the constructor: a second call would make another view, and Qt refuses a
// second layout on a widget that has one. Unlike the view for kToPage, this one gets its real
// address at creation, before the page is first opened.
void MainMidWidget::createProductsPageView()
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    m_productsView = bridge->newAppView(webPageUrl(PAGE_PRODUCT), &setting, PAGE_PRODUCT, ui->mid_products_page_wd);
    auto *layout = new QVBoxLayout(ui->mid_products_page_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_productsView);
}

void MainMidWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFrameWebview();
    onDownloadingCountChanged(m_downloadingCount);
    const QRect r = rect();
    // Only the bottom edge moves; position and width of the column stay as they are. This comes
    // before the right side, whose left edge is taken from the result.
    QRect left = ui->mid_leftwd->geometry();
    left.setBottom(r.bottom());
    ui->mid_leftwd->setGeometry(left);
    QRect right = ui->mid_rightwd->geometry();
    right.setBottom(r.bottom());
    // QRect::right() is left plus width minus 1. With a host 1000 wide and a column 180 wide at x
    // 0, the right edge becomes 998 and the left edge 180, a width of 819 that leaves one pixel
    // free at the window's edge.
    right.setRight(r.right() - 1);
    right.setLeft(ui->mid_leftwd->geometry().right() + 1);
    ui->mid_rightwd->setGeometry(right);
    // The size is read back after setGeometry(), so a minimum or maximum size of the widget is
    // respected. Hidden pages are resized too and already fit when onSwitchToPage() shows them.
    const QRect page(QPoint(0, 0), ui->mid_rightwd->size());
    for (QWidget *widget : {ui->mid_topage_wd, static_cast<QWidget *>(ui->mid_siteswd), ui->mid_products_page_wd,
                            static_cast<QWidget *>(ui->mid_search_home), static_cast<QWidget *>(ui->mid_search_page),
                            static_cast<QWidget *>(ui->mid_home_page), static_cast<QWidget *>(ui->mid_downloadingwd),
                            static_cast<QWidget *>(ui->main_downloadedwd),
                            static_cast<QWidget *>(ui->mid_erase_watermark_page)})
        widget->setGeometry(page);
}

void MainMidWidget::languageChanged()
{
    // Comes first because it puts back the form's own texts; the titles and the count set from
    // code have to be written over them afterwards.
    ui->retranslateUi(this);
    initLeftNav(false);
    onDownloadingCountChanged(m_downloadingCount);
}
