/*
 * Connects native code with the pages shown in the program's web views. Views are kept by page id
 * in two maps, app views and browser tabs, each under its own mutex. Outgoing scripts and events
 * are handed to the bridge's own thread, where the target views are collected, checked by their
 * current address and then called. Incoming calls go the other way: onWebCall() ties a call to the
 * view that emitted it, trustOf() grades it, and the worker passes on what that grade allows. The
 * free functions at the end build page addresses and scripts on top of this.
 */
#include "web/CefBridge.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "app/UrlHelpers.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

namespace {

// Set by createInstance() and cleared by the destructor. It is null outside that span, which the
// free functions below test for.
CefBridge *g_bridge = nullptr;

constexpr int kSizeSettleMs = 1000;
constexpr double kMaxSitesHeight = 8000;

QString jsServer()
{
    return AppUrl::instance()->jsServer();
}

// canonicalFilePath() resolves links and ".." steps but gives an empty string for a path that does
// not exist. Such a path is only tidied as text: "a/b/../c" becomes "a/c", and links stay as they
// are.
QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

const char kSitesScrollbarScript[] =
    "var style = document.createElement('style');"
    "style.type = 'text/css';"
    "style.innerHTML = 'body::-webkit-scrollbar { display: none; }';"
    "document.getElementsByTagName('head')[0].appendChild(style);";

// Reports wheel turns of the sites page to native code.
const char kSitesWheelScript[] =
    "(function() {"
    "document.addEventListener('wheel', function(event) {"
    "var direction = event.deltaY > 0 ? -1 : 1;"
    "var scrollPosition = window.pageYOffset || document.documentElement.scrollTop;"
    "if (window.CefViewClient) window.CefViewClient.invoke('pageScrolled', direction, scrollPosition);"
    "});"
    "})();";

} // namespace

CefBridge::CefBridge(QObject *parent)
    : QObject(parent)
{
    // The worker emits from its own thread, so the sender is copied into a queued event, and Qt
    // can do that only for a registered type.
    qRegisterMetaType<PageSender>("PageSender");
    m_worker = new BridgeNotifyWorker(this);
    // The key sets are filled before startNotify(), so even the first text is checked against the
    // full sets.
    m_worker->setTabKeys(tabMessageKeys());
    m_worker->setExitPageKeys(exitPageMessageKeys());
    m_sizeTimer = new QTimer(this);
    m_sizeTimer->setSingleShot(true);
    m_sizeTimer->setInterval(kSizeSettleMs);

    // The bridge connects its own signals to its own slots so that runJs() and the like can be
    // called from another thread: Qt then queues the slot to the bridge's thread. For a call made
    // on that thread the slot runs before the emit returns.
    connect(this, &CefBridge::toRunJs, this, &CefBridge::onRunJs);
    connect(this, &CefBridge::toRunJsEx, this, &CefBridge::onRunJsEx);
    connect(this, &CefBridge::toLoadUrl, this, &CefBridge::onLoadUrl);
    connect(this, &CefBridge::toReload, this, &CefBridge::onReload);
    connect(m_worker, &BridgeNotifyWorker::webJsNotify, this, &CefBridge::webJsNotify);
    m_worker->startNotify();
    connect(m_sizeTimer, &QTimer::timeout, this, &CefBridge::onTimeSizeChange);
}

CefBridge::~CefBridge()
{
    // Stops the worker while the bridge is still whole. The worker object is deleted later, as a
    // child, and its destructor waits for the thread to end.
    m_worker->stopNotify();
    if (g_bridge == this)
        g_bridge = nullptr;
}

// While a bridge exists, further calls change nothing and their parent is ignored.
void CefBridge::createInstance(QObject *parent)
{
    if (!g_bridge)
        g_bridge = new CefBridge(parent);
}

CefBridge *CefBridge::instance()
{
    return g_bridge;
}

int CefBridge::newPageId(bool second)
{
    QMutexLocker locker(&m_tabMutex);
    int &counter = second ? m_secondPageIdCounter : m_pageIdCounter;
    // A counter at 0 gives id 4 and moves to 1, so the next id is 5. The tab mutex guards both
    // counters, also when the id is meant for an app view.
    return 4 + counter++;
}

// The view must have its page id by now, because the id is the map key. If the id is already in
// the map, the new view takes the place of the old one there.
void CefBridge::addAppView(CefViewWidget *view)
{
    if (!view)
        return;
    connect(view, &CefViewWidget::sNewBrowser, this, &CefBridge::sNewAppBrowser, Qt::UniqueConnection);
    followLanguage(view);
    // The lock is taken only after followLanguage(), which may run a script in the view.
    QMutexLocker locker(&m_appMutex);
    m_appViews.insert(view->pageId(), view);
}

void CefBridge::followLanguage(CefViewWidget *view)
{
    // A page learns the language when its document is there: start-up sets
    // it before any page exists, and a page loaded later, or loaded again,
    // would otherwise never hear of it.
    connect(view, &CefViewWidget::sLoadFinished, this, &CefBridge::onViewLoadFinished, Qt::UniqueConnection);
    // A view added after its page has loaded sends no more signals for that load, so it is told
    // right away.
    if (view->isLoadFinished())
        tellLanguage(view);
}

void CefBridge::onViewLoadFinished(bool ok)
{
    // A failed load shows the browser's error page, or keeps the page that
    // was told already.
    if (CefViewWidget *view = senderView(); view && ok)
        tellLanguage(view);
}

QString CefBridge::languageScript() const
{
    // The escaping is done for the single quote because that is the quote around the value in the
    // script.
    return QStringLiteral("window.languageChange ('%1');").arg(escapeJsString(language(), QLatin1Char('\'')));
}

void CefBridge::tellLanguage(CefViewWidget *view)
{
    if (inScope(view, PageHostOnly))
        view->runJs(languageScript());
}

CefViewWidget *CefBridge::newAppView(const QString &url, const QCefSetting *setting, int pageType, QWidget *parent)
{
    const int pageId = newPageId(false);
    auto *view = new CefViewWidget(url, setting, pageType, parent);
    connect(view, &CefViewWidget::sWebCall, this, &CefBridge::onWebCall);
    // The id has to be set before addAppView(), which files the view under it.
    view->setPageId(pageId);
    addAppView(view);
    return view;
}

void CefBridge::addBrowserView(CefViewWidget *view)
{
    if (!view)
        return;
    followLanguage(view);
    QMutexLocker locker(&m_tabMutex);
    m_tabViews.insert(view->pageId(), view);
}

// With a page id the type is ignored; with -1 the first live view of that type, in map order, is
// returned. The map holds guarded pointers, so a view deleted elsewhere comes back as null.
CefViewWidget *CefBridge::findAppView(int pageId, int pageType)
{
    QMutexLocker locker(&m_appMutex);
    if (pageId != -1)
        return m_appViews.value(pageId);
    for (const auto &view : qAsConst(m_appViews)) {
        if (view && view->pageType() == pageType)
            return view;
    }
    return nullptr;
}

CefViewWidget *CefBridge::findBrowserView(int pageId)
{
    if (pageId == -1)
        return nullptr;
    QMutexLocker locker(&m_tabMutex);
    return m_tabViews.value(pageId);
}

void CefBridge::runJs(int page, const QString &js, bool allPage, ScriptScope scope)
{
    emit toRunJs(page, js, allPage, scope);
}

void CefBridge::runJsEx(int page, int viewid, const QString &js, bool allPage, ScriptScope scope)
{
    emit toRunJsEx(page, viewid, js, allPage, scope);
}

void CefBridge::triggerEvent(int page, int viewid, const QCefEvent &event, bool allPage)
{
    // The event is captured by value, since the lambda may run later on the bridge's thread, when
    // the caller's event is gone.
    QMetaObject::invokeMethod(
        this,
        [this, page, viewid, event, allPage] {
            for (const auto &view : appTargets(page, viewid, allPage)) {
                if (view && inScope(view, PageHostOnly))
                    view->triggerEvent(event);
            }
        },
        Qt::AutoConnection);
}

// Here page is a page id, or -1 to search by viewid, which is a page type. With allPage set, page
// must be -1: another value selects nothing.
QList<QPointer<CefViewWidget>> CefBridge::appTargets(int page, int viewid, bool allPage)
{
    QList<QPointer<CefViewWidget>> targets;
    if (!allPage) {
        if (CefViewWidget *view = findAppView(page, viewid))
            targets.append(view);
        return targets;
    }
    if (page != -1)
        return targets;
    QMutexLocker locker(&m_appMutex);
    for (const auto &view : qAsConst(m_appViews)) {
        if (view)
            targets.append(view);
    }
    return targets;
}

// The meaning of page depends on allPage. Without it, page is a tab's id; with it, page is a page
// type, or -1 for every tab. So 5 is the tab with id 5 in one case and all tabs of type 5 in the
// other.
QList<QPointer<CefViewWidget>> CefBridge::tabTargets(int page, bool allPage)
{
    QList<QPointer<CefViewWidget>> targets;
    if (!allPage) {
        if (CefViewWidget *view = findBrowserView(page))
            targets.append(view);
        return targets;
    }
    QMutexLocker locker(&m_tabMutex);
    for (const auto &view : qAsConst(m_tabViews)) {
        if (view && (page == -1 || view->pageType() == page))
            targets.append(view);
    }
    return targets;
}

// Tested just before a view is called, against the address it has at that time, because the page
// may have changed since the script was asked for. A scope other than the two named here lets the
// script run in whatever page is shown.
bool CefBridge::inScope(CefViewWidget *view, int scope)
{
    switch (scope) {
    case PageHostOnly:
        return isPageHostUrl(view->currentUrl());
    case PlayerOnly:
        return isPlayerOrigin(view->currentUrl().toString());
    default:
        return true;
    }
}

// Views are collected under the lock and called after it is released: the
// engine emits some view signals synchronously, and their receivers may come
// back into the bridge.
void CefBridge::onRunJs(int page, const QString &js, bool allPage, int scope)
{
    // The list holds guarded pointers and each is tested again, as a script run in one view could
    // lead to another view being deleted.
    for (const auto &view : tabTargets(page, allPage)) {
        if (view && inScope(view, scope))
            view->runJs(js);
    }
}

void CefBridge::onRunJsEx(int page, int viewid, const QString &js, bool allPage, int scope)
{
    for (const auto &view : appTargets(page, viewid, allPage)) {
        if (view && inScope(view, scope))
            view->runJs(js);
    }
}

void CefBridge::setLanguage(const QString &language)
{
    {
        // The lock ends with this block because languageScript() takes the same mutex through
        // language().
        QMutexLocker locker(&m_languageMutex);
        m_language = language.isEmpty() ? QStringLiteral("en") : language;
    }
    const QString js = languageScript();
    // Page -1 with allPage set reaches every app view here and every tab in the next call. Views
    // showing a page from another host are passed over; onViewLoadFinished() tells them once a
    // page from the page host has loaded.
    runJsEx(-1, -1, js, true, PageHostOnly);
    runJs(-1, js, true, PageHostOnly);
}

QString CefBridge::language() const
{
    QMutexLocker locker(&m_languageMutex);
    return m_language.isEmpty() ? QStringLiteral("en") : m_language;
}

int CefBridge::loadTabUrl(CefViewWidget *view, const QString &url, bool second, bool bnew)
{
    QString text = url;
    text.replace(QStringLiteral("\\u003d"), QStringLiteral("="));
    text.replace(QStringLiteral("\\u0026"), QStringLiteral("&"));
    const QString decoded = QUrl(text).toString(QUrl::FullyDecoded);
    const int pageId = newPageId(second);
    emit toLoadUrl(view, pageId, decoded, bnew);
    return pageId;
}

void CefBridge::loadUrl(CefViewWidget *view, int pageId, const QString &url)
{
    emit toLoadUrl(view, pageId, url, false);
}

void CefBridge::reload(int pageId)
{
    emit toReload(pageId);
}

void CefBridge::onLoadUrl(CefViewWidget *, int page, const QString &url, bool)
{
    if (url.isEmpty())
        return;
    if (QPointer<CefViewWidget> view = findBrowserView(page))
        view->navigateToUrl(url);
}

void CefBridge::onReload(int page)
{
    if (QPointer<CefViewWidget> view = findBrowserView(page))
        view->browserReload();
}

void CefBridge::goBack(int pageId)
{
    QPointer<CefViewWidget> view = findBrowserView(pageId);
    if (!view)
        return;
    view->browserGoBack();
    // The stored flag belongs to the current page alone, so for another page false is reported.
    emit sShowCurrentPageHistory(pageId, pageId == m_currentPage ? m_historyFlag : false);
}

void CefBridge::goForward(int pageId)
{
    QPointer<CefViewWidget> view = findBrowserView(pageId);
    if (!view)
        return;
    view->browserGoForward();
    emit sShowCurrentPageHistory(pageId, pageId == m_currentPage ? m_historyFlag : false);
}

bool CefBridge::canGoBack(int pageId)
{
    QPointer<CefViewWidget> view = findBrowserView(pageId);
    return view && view->browserCanGoBack();
}

bool CefBridge::canGoForward(int pageId)
{
    QPointer<CefViewWidget> view = findBrowserView(pageId);
    return view && view->browserCanGoForward();
}

QUrl CefBridge::pageUrl(int pageId)
{
    QPointer<CefViewWidget> view = findBrowserView(pageId);
    return view ? QUrl(view->url()) : QUrl();
}

bool CefBridge::isPageLoadFinished(int pageId)
{
    QPointer<CefViewWidget> view = findBrowserView(pageId);
    return view && view->isLoadFinished();
}

void CefBridge::refreshView(CefViewWidget *view)
{
    if (!view)
        return;
    view->hide();
    view->show();
}

void CefBridge::setCurrentPage(int pageId, bool bShow)
{
    m_currentPage = pageId;
    m_historyFlag = bShow;
    emit sShowCurrentPageHistory(pageId, bShow);
}

void CefBridge::closePage(int pageId)
{
    qDebug() << "closePage :" << pageId;
    QPointer<CefViewWidget> view;
    {
        QMutexLocker locker(&m_tabMutex);
        // The entry leaves the map first: lookups by this id fail from here on, although the view
        // lives until the event loop deletes it. An unknown id gives a null pointer, and nothing
        // more happens.
        view = m_tabViews.take(pageId);
    }
    if (view)
        view->deleteLater();
}

void CefBridge::closeAppView(int pageId, int pageType)
{
    QList<QPointer<CefViewWidget>> closing;
    {
        QMutexLocker locker(&m_appMutex);
        if (pageId != -1) {
            if (m_appViews.contains(pageId))
                closing.append(m_appViews.take(pageId));
        } else {
            // Entries whose view is already gone are cleared out in the same pass, whatever type
            // was asked for.
            for (auto it = m_appViews.begin(); it != m_appViews.end();) {
                if (!it.value() || it.value()->pageType() == pageType) {
                    closing.append(it.value());
                    it = m_appViews.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    // The views are destroyed after the lock is released, since signals sent while a view goes
    // down could lead back into the bridge.
    for (const auto &view : closing) {
        if (!view)
            continue;
        // A view closed by page id is gone when this returns; by type, it
        // goes with the next event-loop turn.
        if (pageId != -1)
            delete view.data();
        else
            view->deleteLater();
    }
}

void CefBridge::closeAllPages()
{
    QList<QPointer<CefViewWidget>> closing;
    {
        QMutexLocker locker(&m_tabMutex);
        closing = m_tabViews.values();
        m_tabViews.clear();
    }
    for (const auto &view : closing) {
        if (view)
            view->deleteLater();
    }
}

// For callers that know only the page type. onContentsSizeChanged() is the slot for a view's own
// signal and takes the view from the sender.
void CefBridge::contentsSizeChanged(const QSizeF &size, int pageType)
{
    applySitesSize(findAppView(-1, pageType), size);
}

void CefBridge::onContentsSizeChanged(const QSizeF &size)
{
    applySitesSize(senderView(), size);
}

void CefBridge::applySitesSize(CefViewWidget *view, const QSizeF &size)
{
    if (!view || view->pageType() != PAGE_SITES)
        return;
    qDebug() << "Current date and time:" << QDateTime::currentDateTime().toString();
    // A height of 8000 or more is ignored, and the last smaller size stays stored.
    if (size.height() < kMaxSitesHeight) {
        m_contentSize = size;
        // Starting a running timer again resets it, so a size is reported only after a second
        // without a new one. Sizes at 0 ms and 600 ms give one signal at about 1600 ms, carrying
        // the second size.
        m_sizeTimer->start(kSizeSettleMs);
    }
    if (!m_scrollbarStyleSent) {
        m_scrollbarStyleSent = true;
        view->runJs(QString::fromLatin1(kSitesScrollbarScript));
    }
}

void CefBridge::onTimeSizeChange()
{
    emit sContentsSizeChanged(PAGE_SITES, m_contentSize);
}

void CefBridge::onWebCall(const QString &data, int viewid, int pageid, const QString &origin)
{
    PageSender sender;
    sender.pageId = pageid;
    sender.pageType = viewid;
    sender.origin = origin;
    // The view that emitted the call decides, never the page id it carries:
    // without a sending view nothing vouches for the page id.
    CefViewWidget *view = senderView();
    {
        QMutexLocker locker(&m_appMutex);
        const QPointer<CefViewWidget> registered = m_appViews.value(pageid);
        // The view is tested first: with no sending view and an unknown page id both pointers
        // would be null and compare equal.
        sender.appView = view && registered == view;
    }
    notifyWebView(data, sender);
}

void CefBridge::notifyWebView(const QString &param, const PageSender &sender)
{
    // senderView() still answers here because onWebCall() makes this call from within its slot.
    // Outside a slot started by a view's signal it gives null, and the text is queued as Untrusted
    // and dropped when it is parsed.
    m_worker->addNotify(param, sender, trustOf(sender, senderView()));
}

// Two things count: the emitting view must be the one registered under the page id, and the origin
// must fit. A page from the page host may send every key from an app view, but just the tab keys
// from a tab. A page from elsewhere may send nothing, unless it is the player's local page in a
// player view or the exit dialog.
BridgeNotifyWorker::Trust CefBridge::trustOf(const PageSender &sender, CefViewWidget *view)
{
    if (!view)
        return BridgeNotifyWorker::Untrusted;
    if (sender.appView) {
        if (isPageHostOrigin(sender.origin))
            return BridgeNotifyWorker::FullTrust;
        if (sender.pageType == PAGE_PLAYER && isPlayerOrigin(sender.origin))
            return BridgeNotifyWorker::FullTrust;
        // Closing its own dialog is all such a page may do; without it a
        // page from another host would hold up the exit. Other full-frame
        // pages have a type of their own and no such right.
        if (sender.pageType == PAGE_EXIT_BROADCAST)
            return BridgeNotifyWorker::ExitPageTrust;
        return BridgeNotifyWorker::Untrusted;
    }
    QPointer<CefViewWidget> tab = findBrowserView(sender.pageId);
    // A tab that gives the id of another tab finds that other view and fails this comparison. The
    // view was found non-null above, so an unknown id cannot match either.
    if (tab == view && isPageHostOrigin(sender.origin))
        return BridgeNotifyWorker::TabTrust;
    return BridgeNotifyWorker::Untrusted;
}

void CefBridge::stopNotifyWorker()
{
    m_worker->stopNotify();
}

// sender() is set only while a slot runs for a signal in the bridge's own thread, so this has to
// be called from such a slot. The cast gives null when the sender is not a view.
CefViewWidget *CefBridge::senderView() const
{
    return qobject_cast<CefViewWidget *>(sender());
}

void CefBridge::onLoadFinished(bool ok)
{
    CefViewWidget *view = senderView();
    if (!view)
        return;
    emit loadFinished(view->pageId(), ok);
    if (view->pageType() == PAGE_SITES) {
        // This runs after each load, and Qt::UniqueConnection keeps it to one connection: a second
        // one would report each wheel turn twice. The script must be sent again every time,
        // because its listener went away with the old document.
        connect(view, &QCefView::invokeMethod, this, &CefBridge::onViewInvoke, Qt::UniqueConnection);
        view->runJs(QString::fromLatin1(kSitesWheelScript));
    }
}

// This slot and its neighbours add the page id, which the view's signals do not carry, so that
// receivers can tell the pages apart.
void CefBridge::onLoadProgress(int progress)
{
    if (CefViewWidget *view = senderView())
        emit loadProgress(view->pageId(), progress);
}

void CefBridge::onLoadStarted()
{
    if (CefViewWidget *view = senderView())
        emit loadStarted(view->pageId());
}

void CefBridge::onIconChanged(const QIcon &icon)
{
    if (CefViewWidget *view = senderView())
        emit iconChanged(view->pageId(), icon);
}

void CefBridge::onTitleChanged(const QString &title)
{
    if (CefViewWidget *view = senderView())
        emit titleChanged(view->pageId(), title);
}

void CefBridge::onUrlChanged(const QUrl &url)
{
    // The pointer is guarded because a receiver of urlChanged may close the page. The second test
    // below then keeps a deleted view from being used.
    QPointer<CefViewWidget> view = senderView();
    if (!view)
        return;
    const int pageId = view->pageId();
    emit urlChanged(pageId, url);
    if (!view)
        return;
    // Two bits in one number: 2 for back and 1 for forward. A page that can go both ways gives 3,
    // one with no history 0.
    const int action = (view->browserCanGoBack() ? 2 : 0) + (view->browserCanGoForward() ? 1 : 0);
    emit pageActionChanged(pageId, action);
}

void CefBridge::onScrollPositionChanged(const QPointF &)
{
}

// As the wheel script sends it, direction is -1 for a turn down (deltaY above 0) and 1 otherwise;
// position is how far the page is scrolled from its top.
void CefBridge::pageScrolled(int direction, int position)
{
    emit sPageScrolled(direction, position);
}

void CefBridge::onViewInvoke(int, const QString &, const QString &method, const QVariantList &arguments)
{
    CefViewWidget *view = senderView();
    // The signal carries whatever call the page makes, so the name and the number of arguments are
    // checked before the two values are read.
    if (!view || view->pageType() != PAGE_SITES || method != QLatin1String("pageScrolled") || arguments.size() != 2)
        return;
    // The listener is added to whatever page the sites view has loaded, so reports from a page of
    // another host are left out here.
    if (!isPageHostOrigin(view->currentOrigin()))
        return;
    pageScrolled(arguments.at(0).toInt(), arguments.at(1).toInt());
}

bool CefBridge::isPageHostUrl(const QUrl &url)
{
    const QUrl host(jsServer());
    // Without a server host nothing matches. Otherwise a url with no host of its own could equal
    // the empty one.
    if (!host.isValid() || host.host().isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // A port left out counts as the default, so an https address without a port equals one with
    // port 443. One default serves both sides, because the ports are compared only after the
    // schemes are found equal.
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == host.scheme().toLower() && url.host().compare(host.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort) == host.port(defaultPort);
}

bool CefBridge::isPageHostOrigin(const QString &origin)
{
    return !origin.isEmpty() && isPageHostUrl(QUrl(origin));
}

bool CefBridge::isPlayerOrigin(const QString &origin)
{
    const QUrl url(origin);
    if (!url.isLocalFile())
        return false;
    // Folder and page are resolved in the same way, so a folder reached through a link still
    // matches and ".." steps are worked out before the comparison.
    const QString folder = canonicalOrClean(QUrl(StoragePath::playerPageUrl()).toLocalFile());
    const QString path = canonicalOrClean(url.toLocalFile());
    // The added slash keeps out folders whose names merely begin alike: for "web/player", the path
    // "web/player2/a.html" does not match.
    return path.startsWith(folder + QLatin1Char('/'));
}

// What the worker allows a sender with TabTrust. Another key from a tab is dropped even when its
// page comes from the page host.
QSet<QString> CefBridge::tabMessageKeys()
{
    return {QStringLiteral("openBrowser")};
}

QSet<QString> CefBridge::exitPageMessageKeys()
{
    return {QStringLiteral("main-full-page-close")};
}

QString webBaseUrl()
{
    return jsServer() + AppUrl::instance()->jsServerDirectory();
}

QString webPageUrl(PAGE_TYPE type)
{
    const QString base = webBaseUrl();
    const QString download = base + QStringLiteral("/download2");
    const QString user = base + QStringLiteral("/user2");
    // Addresses can be built before the bridge exists; the fallback is the same as in language().
    const QString language = CefBridge::instance() ? CefBridge::instance()->language() : QStringLiteral("en");
    // In the addresses with "/#/" this query comes after the "#" and so is part of the fragment.
    // The browser does not send it to the server; only scripts in the page can read it.
    const QString query =
        QLatin1Char('?')
        + encodedQuery({{QStringLiteral("language"), language},
                        {QStringLiteral("dt"), QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmm"))},
                        {QStringLiteral("Version"), AppInfo::instance()->version()},
                        {QStringLiteral("product"), QCoreApplication::applicationName()}});
    switch (static_cast<int>(type)) {
    case PAGE_HOME:
    case PAGE_SITES:
        return download + QStringLiteral("/#/index") + query;
    case PAGE_SEARCH:
        return download + QStringLiteral("/#/search2") + query;
    case PAGE_DISCOVER:
        return download + QStringLiteral("/#/discover-download") + query;
    case PAGE_USER:
        return user + QStringLiteral("/#/index") + query;
    case PAGE_HELP:
        return user + QStringLiteral("/#/help-exe") + query;
    case PAGE_UPDATE:
        return QStringLiteral("%1/download-software/updates/%2-win.json").arg(jsServer(), AppInfo::instance()->appFileName());
    case PAGE_PRODUCT:
        // With the OEM site page in use there is no address here, so callers must be ready for an
        // empty string.
        if (AppUrl::instance()->useOemSitePage())
            return QString();
        return AppUrl::instance()->productTabUrl() + query;
    case PAGE_PLAYLIST:
        // This page has a query of its own and gets none of the common parameters.
        return download + QStringLiteral("/#/playlist-all?type=all");
    case PAGE_BROWSER_TAB:
        if (AppInfo::instance()->appName() == QLatin1String("Wexalo"))
            return QStringLiteral("https://www.tiktok.com/explore");
        return download + QStringLiteral("/#/index") + query;
    case PAGE_SEARCH_ASSOCIATE:
        return download + QStringLiteral("/#/search-associate") + query;
    case PAGE_SEARCH_HISTORY:
        return download + QStringLiteral("/#/search-history") + query;
    case PAGE_PLAYER:
        // The file name is added without a slash, so playerPageUrl() has to end in one.
        // isPlayerOrigin() accepts files from this same folder.
        return StoragePath::playerPageUrl() + QStringLiteral("play.html");
    case PAGE_PRODUCT_APP:
        return QStringLiteral("https://www.google.com/");
    default:
        return AppUrl::instance()->sitesDefaultUrl();
    }
}

// The surface number picks an event and a category: 5 gives the script
// window.gtagClientEvent('lib_music', 'lib', 'surface'). The language argument matters for surface
// 12 alone, where it is itself the event.
void sendGtagClientEvent(int surface, const QString &language)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    QString event;
    QString category;
    switch (surface) {
    case 1: event = QStringLiteral("previous_page"); category = QStringLiteral("header"); break;
    case 2: event = QStringLiteral("next_page"); category = QStringLiteral("header"); break;
    case 4: event = QStringLiteral("user_box"); category = QStringLiteral("header"); break;
    case 5: event = QStringLiteral("lib_music"); category = QStringLiteral("lib"); break;
    case 6: event = QStringLiteral("lib_video"); category = QStringLiteral("lib"); break;
    case 8: event = QStringLiteral("lib_downloading"); category = QStringLiteral("lib"); break;
    case 10: event = QStringLiteral("play_music"); category = QStringLiteral("play"); break;
    case 11: event = QStringLiteral("play_video"); category = QStringLiteral("play"); break;
    case 12: event = language; category = QStringLiteral("language"); break;
    default: break;
    }
    const QChar quote = QLatin1Char('\'');
    // Both values go into one arg() call, which fills the places in a single pass. Chained calls
    // could replace a "%2" that came in with the event text.
    const QString js = QStringLiteral("window.gtagClientEvent('%1', '%2', 'surface')")
                           .arg(escapeJsString(event, quote), escapeJsString(category, quote));
    // Goes to the first sites view found, and to none if its page is not on the page host at that
    // time.
    bridge->runJsEx(-1, PAGE_SITES, js, false, CefBridge::PageHostOnly);
}

void setVideoData(const QString &json)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    // JSON is re-serialised; any other text (the empty text that empties
    // the player, an address, markup) goes as an escaped string, which the
    // player page reads as data and never inserts as markup.
    QString clean;
    if (!reserializeJson(json, &clean))
        clean = json;
    // JSON leaves single quotes as they are, and one of them would end the script's string, so the
    // text is escaped once more for that quote.
    const QString js = QStringLiteral("window.setVideoData('%1')").arg(escapeJsString(clean, QLatin1Char('\'')));
    // The script runs only while the player view shows a file from the player folder; with another
    // page in that view, or no such view, the data is dropped.
    bridge->runJsEx(-1, PAGE_PLAYER, js, false, CefBridge::PlayerOnly);
}
