/*
 * Builds browser tabs and steers addresses into them. A request enters through openUrl or a bridge
 * signal; addBrowserTab then takes a page id, creates the view, registers it with CefBridge, wraps
 * it in a MultiCefBrowser and hands that to the TabWidget. View events go to the bridge, while tab
 * events come back here, where sender() tells which tab they concern. Closing is split in two:
 * onTabWdClosed queues the tab and unloads its page, and a single-shot timer later deletes all but
 * the newest entry of the queue.
 */
#include "web/CefBrowserWidget.h"

#include "app/AppInfo.h"
#include "platform/cef/QCefSetting.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/PageType.h"
#include "web/TabWidget.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

namespace {

// Shared by all panes and read when a tab is queued, so a new value applies from the next close on
// and leaves a running timer alone.
int s_closeDelayMs = 5000;

constexpr int kWindowlessFrameRate = 60;
// Top of a new view within the pane: below the head strip and address row.
constexpr int kViewTop = 76;

} // namespace

CefBrowserWidget::CefBrowserWidget(QWidget *parent)
    : QWidget(parent)
{
    m_tabWidget = new TabWidget(this);
    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_tabWidget, &TabWidget::newTab, this, &CefBrowserWidget::onNewTab);
    connect(m_tabWidget, &TabWidget::tabWdClosed, this, &CefBrowserWidget::onTabWdClosed);
    connect(m_tabWidget, &TabWidget::tabWidgetIsEmpty, this, &CefBrowserWidget::onTabWidgetIsEmpty);
    connect(m_tabWidget, &TabWidget::currentWidgetChanged, this, &CefBrowserWidget::onCurrentWidgetChanged);
    connect(m_closeTimer, &QTimer::timeout, this, &CefBrowserWidget::onCloseViewLater);
    // The first tab is made inside this constructor, so the view rectangle and the tab connections
    // must be in place before onNewTab. Moving the top edge keeps the bottom: a pane of 800 x 600
    // leaves a view area of 800 x 524.
    m_viewRect = rect();
    m_viewRect.setTop(kViewTop);
    onNewTab();
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::createNewWebPage, this, &CefBrowserWidget::onCreateNewWebPage);
        connect(bridge, &CefBridge::sNewBrowser, this, &CefBrowserWidget::onNewBrowser);
    }
}

CefBrowserWidget::~CefBrowserWidget()
{
    // Once set, onTabWdClosed still queues a tab but no longer calls unloadPage on it.
    m_destroying = true;
}

void CefBrowserWidget::setCloseDelay(int ms)
{
    s_closeDelayMs = ms;
}

void CefBrowserWidget::openUrl(const QString &url, bool newTab)
{
    MultiCefBrowser *current = currentBrowser();
    // A blank current tab is filled in place. With newTab true even a blank tab is passed over and
    // newTabPage supplies the target, which at kMaxTabs is an existing tab.
    if (!url.isEmpty() && !newTab && current && current->isBlank()) {
        current->loadUrl(url, false);
        return;
    }
    // For an empty url the work ends here: a fresh tab stays on the tab start page, and at the
    // limit the last tab is just brought to the front.
    MultiCefBrowser *tab = newTabPage();
    if (!tab || url.isEmpty())
        return;
    // This brand's first tab stays on its own start page.
    if (newTab && AppInfo::instance()->appName() == QLatin1String("Wexalo") && m_tabWidget->getTabAddIndex() == 1)
        return;
    tab->loadUrl(url, newTab);
}

int CefBrowserWidget::currentPageId() const
{
    return -1;
}

void CefBrowserWidget::setParseButtonHidden(bool hidden)
{
    if (MultiCefBrowser *tab = currentBrowser())
        tab->setParseButtonHidden(hidden);
}

void CefBrowserWidget::resetParseButton()
{
    if (MultiCefBrowser *tab = currentBrowser())
        tab->setParseButtonState(false);
}

MultiCefBrowser *CefBrowserWidget::currentBrowser() const
{
    // Null when there is no current widget or it is not a MultiCefBrowser, so callers check the
    // result.
    return qobject_cast<MultiCefBrowser *>(m_tabWidget->currentWidget());
}

MultiCefBrowser *CefBrowserWidget::newTabPage()
{
    // At the limit the last tab is reused: it becomes current and takes the
    // address.
    if (m_tabWidget->tabCount() >= kMaxTabs) {
        QWidget *last = m_tabWidget->lastWidget();
        m_tabWidget->setCurrentTabWd(last);
        return qobject_cast<MultiCefBrowser *>(last);
    }
    QCefSetting setting;
    setting.setWindowlessFrameRate(kWindowlessFrameRate);
    // Granted by the view on the program's own pages only; the sites shown
    // in tabs never get the clipboard.
    setting.setJavascriptAccessClipboard(true);
    // A page opens windows (tabs) only from a click or key press.
    setting.setJavascriptCanOpenWindows(false);
    addBrowserTab(webPageUrl(PAGE_BROWSER_TAB), &setting);
    // The tab just added is fetched as the last widget, which relies on addNewTab appending at the
    // end.
    return qobject_cast<MultiCefBrowser *>(m_tabWidget->lastWidget());
}

void CefBrowserWidget::addBrowserTab(const QString &url, QCefSetting *setting)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge) {
        qWarning() << "[CefBrowserWidget] no web bridge; tab not added";
        return;
    }
    const int pageId = bridge->newPageId();
    m_addingView = new CefViewWidget(url, setting, PAGE_BROWSER_TAB, this);
    connect(m_addingView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_addingView->setGeometry(m_viewRect);
    // addBrowserView gets nothing but the view, so the page id has to be set on it before it is
    // registered.
    m_addingView->setPageId(pageId);
    bridge->addBrowserView(m_addingView);
    auto *tab = new MultiCefBrowser(m_addingView, m_tabWidget);
    // Connected before the tab is inserted, so that nothing it emits while being added is missed.
    connectTab(tab, m_addingView);
    m_tabWidget->addNewTab(tab);
}

void CefBrowserWidget::connectTab(MultiCefBrowser *tab, CefViewWidget *view)
{
    connect(tab, &MultiCefBrowser::titleChanged, this, &CefBrowserWidget::onTitleChanged);
    connect(tab, &MultiCefBrowser::iconChanged, this, &CefBrowserWidget::onIconChanged);
    connect(tab, &MultiCefBrowser::pageLoaded, this, &CefBrowserWidget::onPageLoaded);
    connect(tab, &MultiCefBrowser::backToBlank, this, &CefBrowserWidget::onPageBackToBlank);
    connect(tab, &MultiCefBrowser::showHelp, this, &CefBrowserWidget::showHelp);
    connect(tab, &MultiCefBrowser::searchUrl, this, &CefBrowserWidget::searchUrl);
    connect(this, &CefBrowserWidget::sBallAnimation, tab, &MultiCefBrowser::onBallAnimation);

    // Used without a null check because addBrowserTab, the one caller, has already returned when
    // there is no bridge.
    CefBridge *bridge = CefBridge::instance();
    connect(view, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
    connect(view, &CefViewWidget::sLoadProgress, bridge, &CefBridge::onLoadProgress);
    connect(view, &CefViewWidget::sLoadStarted, bridge, &CefBridge::onLoadStarted);
    connect(view, &CefViewWidget::sIconChanged, bridge, &CefBridge::onIconChanged);
    connect(view, &CefViewWidget::sTitleChanged, bridge, &CefBridge::onTitleChanged);
    connect(view, &CefViewWidget::sUrlChanged, bridge, &CefBridge::onUrlChanged);
    connect(view, &CefViewWidget::sContentsSizeChanged, bridge, &CefBridge::onContentsSizeChanged);
    // Signal to signal: the request leaves the view, passes through the bridge and returns to
    // onNewBrowser by way of the connection made in the constructor.
    connect(view, &CefViewWidget::sNewBrowser, bridge, &CefBridge::sNewBrowser);
}

void CefBrowserWidget::onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                                    QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                                    QCefSetting &settings)
{
    Q_UNUSED(sourceFrameId)
    Q_UNUSED(name)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    // Pages' windows count against the limit like the pane's own tabs: a
    // page that keeps opening windows ends up reusing the last tab.
    if (m_tabWidget->tabCount() >= kMaxTabs) {
        // The address replaces what the last tab shows and the settings passed with the request
        // are dropped; below the limit they go into the new view.
        if (MultiCefBrowser *tab = newTabPage())
            tab->loadUrl(url, true);
        return;
    }
    addBrowserTab(url, &settings);
}

void CefBrowserWidget::onNewTab()
{
    openUrl(webPageUrl(PAGE_HOME), true);
}

void CefBrowserWidget::onTabWidgetIsEmpty()
{
    // Keeps the pane from standing empty: when the last tab goes, a new one is opened on the home
    // page.
    openUrl(webPageUrl(PAGE_HOME), true);
}

void CefBrowserWidget::onTitleChanged(int page, const QString &title)
{
    Q_UNUSED(page)
    if (auto *tab = qobject_cast<MultiCefBrowser *>(sender()))
        m_tabWidget->setTabTitle(tab, title);
}

void CefBrowserWidget::onIconChanged(const QIcon &icon)
{
    if (auto *tab = qobject_cast<MultiCefBrowser *>(sender()))
        m_tabWidget->setTabIcon(tab, icon);
}

void CefBrowserWidget::onCurrentWidgetChanged(int index)
{
    // Stored before the tab is looked up, because onPageBackToBlank later addresses the tab by
    // this index.
    m_currentIndex = index;
    auto *tab = qobject_cast<MultiCefBrowser *>(m_tabWidget->getTabWidget(index));
    if (!tab)
        return;
    const bool blank = tab->isBlank();
    setGuideWdVisible(blank);
    if (blank)
        tab->setParseButtonVisible(false);
}

void CefBrowserWidget::onPageLoaded()
{
    // A page that finishes in a background tab must not change what the current tab shows. The
    // null test keeps a call without a sender from matching when there is no current tab either.
    if (sender() && sender() == currentBrowser())
        setGuideWdVisible(false);
}

void CefBrowserWidget::onPageBackToBlank()
{
    onCurrentWidgetChanged(m_currentIndex);
    m_tabWidget->setTabTitle(m_currentIndex, QString());
    m_tabWidget->setTabIcon(m_currentIndex, QIcon());
}

void CefBrowserWidget::onCreateNewWebPage(CefViewWidget *page)
{
    if (!page)
        return;
    emit switchToSitePage();
    // The view passed in is not placed in a tab here; the signal just asks for the browser to be
    // shown with a tab ready. A blank current tab serves for that, otherwise one is requested.
    MultiCefBrowser *current = currentBrowser();
    if (!current || !current->isBlank())
        newTabPage();
}

void CefBrowserWidget::setGuideWdVisible(bool visible)
{
    Q_UNUSED(visible)
}

void CefBrowserWidget::onTabWdClosed(QWidget *page)
{
    auto *tab = qobject_cast<MultiCefBrowser *>(page);
    if (!tab)
        return;
    queueTabClose(tab);
    if (!m_destroying)
        tab->unloadPage();
}

void CefBrowserWidget::queueTabClose(QWidget *tab)
{
    QMutexLocker locker(&m_closeMutex);
    m_closeQueue.append(tab);
    // Starting a running timer restarts it, so closes in quick succession are handled together:
    // with 5000 ms, tabs closed at 0 s and 3 s are looked at once, at 8 s.
    m_closeTimer->start(s_closeDelayMs);
}

void CefBrowserWidget::onCloseViewLater()
{
    // The newest closed tab stays, hidden on its blank page, until the
    // next close.
    CefBridge *bridge = CefBridge::instance();
    QMutexLocker locker(&m_closeMutex);
    // With A, B and C queued, A and B are deleted and C stays. An entry whose widget was destroyed
    // elsewhere reads as null and is dropped.
    while (m_closeQueue.size() >= 2) {
        QPointer<QWidget> page = m_closeQueue.takeFirst();
        auto *tab = qobject_cast<MultiCefBrowser *>(page.data());
        if (!tab)
            continue;
        // The page id comes from the tab, so the bridge is told before the tab is scheduled for
        // deletion.
        if (bridge)
            bridge->closePage(tab->pageId());
        tab->deleteLater();
    }
}

void CefBrowserWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tabWidget->setGeometry(rect());
    // Kept for the next view addBrowserTab creates; existing views are not resized by it.
    m_viewRect = rect();
    m_viewRect.setTop(kViewTop);
}
