/*
 * Adapts one embedded browser view to the rest of the program. Signals of QCefView are received by
 * the object itself, turned into load flags, address and title, and sent on as its own signals for
 * the bridge and the tab. Page calls leave tagged with page type, page id and origin, and
 * new-window requests leave as signals instead of creating a view here. Popup windows are found by
 * polling a timer and centred over the view, and downloads go straight to DownloadManager.
 */
#include "web/CefViewWidget.h"

#include "platform/cef/QCefContext.h"
#include "web/CefBridge.h"
#include "web/DownloadManager.h"

#include <QDebug>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

namespace {

// A 1 px dot that lives for half a second: nudges the page to repaint after
// the view's size changed.
const char kSpinnerScript[] =
    "(function() {"
    "var loader = document.createElement('div');"
    "loader.id = 'customLoader';"
    "loader.style.position = 'fixed';"
    "loader.style.top = '50%';"
    "loader.style.left = '50%';"
    "loader.style.transform = 'translate(-50%, -50%)';"
    "loader.style.width = '1px';"
    "loader.style.height = '1px';"
    "loader.style.border = '1px solid #f3f3f3';"
    "loader.style.borderTop = '1px solid #f3f3f3';"
    "loader.style.borderRadius = '50%';"
    "loader.style.animation = 'spin 1s linear infinite';"
    "loader.style.zIndex = '9999';"
    "var style = document.createElement('style');"
    "style.innerHTML = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';"
    "if (document.head) document.head.appendChild(style);"
    "if (document.body) document.body.appendChild(loader);"
    "setTimeout(function() {"
    "var element = document.getElementById('customLoader');"
    "if (element && element.parentNode === document.body) document.body.removeChild(element);"
    "}, 500);"
    "})();";

} // namespace

CefViewWidget::CefViewWidget(QWidget *parent)
    : QCefView(parent)
{
    connectView();
}

CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent)
    : QCefView(url, setting, parent)
{
    qDebug() << "url::" << url;
    connectView();
}

CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, int pageType, QWidget *parent)
    : QCefView(url, setting, parent)
{
    qDebug() << "url::" << url;
    // A type of -1 leaves the member's default in place.
    if (pageType != -1)
        m_pageType = pageType;
    connectView();
}

CefViewWidget::~CefViewWidget()
{
    qDebug() << "~CefViewWidget :" << this;
    // The base still emits while it tears the browser down; this part of
    // the object is gone by then.
    disconnect(this, nullptr, this, nullptr);
}

// Called from each constructor once the base is built, so signals the base emits during its own
// construction are not seen here.
void CefViewWidget::connectView()
{
    connect(this, &QCefView::nativeBrowserCreated, this, &CefViewWidget::onNativeBrowserWindowCreated);
    connect(this, &QCefView::loadingStateChanged, this, &CefViewWidget::onLoadingStateChanged);
    connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart);
    connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd);
    connect(this, &QCefView::loadError, this, &CefViewWidget::onLoadError);
    connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged);
    connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged);
    connect(this, &QCefView::faviconChanged, this, &CefViewWidget::onFaviconChanged);
    connect(this, &QCefView::statusMessage, this, &CefViewWidget::onStatusMessage);
    connect(this, &QCefView::consoleMessage, this, &CefViewWidget::onConsoleMessage);
    connect(this, &QCefView::loadingProgressChanged, this, &CefViewWidget::onLoadingProgressChanged);
    connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod);
    connect(this, &QCefView::reportJavascriptResult, this, &CefViewWidget::onReportJavascriptResult);
}

void CefViewWidget::runJs(const QString &script)
{
    // Runs in the main frame without waiting. A result would arrive in onReportJavascriptResult,
    // which discards it, so callers cannot read anything back this way.
    executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), QString());
}

void CefViewWidget::onNativeBrowserWindowCreated(QWindow *window)
{
    m_nativeWindow = window;
    // The signal may come again for the same window; the unique connection keeps onScreenChanged
    // from being called twice per change.
    if (window)
        connect(window, &QWindow::screenChanged, this, &CefViewWidget::onScreenChanged, Qt::UniqueConnection);
}

void CefViewWidget::onScreenChanged(QScreen *)
{
}

void CefViewWidget::onLoadingStateChanged(int, bool, bool, bool)
{
}

void CefViewWidget::onLoadStart(int, const QString &, bool, int)
{
    // The outcome of the previous load is cleared before the signal goes out, so a slot that asks
    // for the state sees a load in progress.
    m_loadFinished = false;
    m_loadFailed = false;
    m_loadEmpty = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd(int, const QString &, bool, int)
{
    // The answer feeds the site log-in exchange of the cookie service.
    if (QCefContext *context = QCefContext::instance())
        context->VisitUrlCookies(m_url);
    // Finished means ended, not succeeded: it is set after a failed load too, and the signal's
    // argument carries the outcome. It is set before the emit so that slots see the new state.
    m_loadFinished = true;
    emit sLoadFinished(!m_loadFailed);
}

void CefViewWidget::onLoadError(int, const QString &, bool isMainFrame, int errorCode, const QString &errorMsg,
                                const QString &failedUrl)
{
    // Failures of subframes are logged but leave the flags alone. For the main frame, -324 sets
    // both flags, while -3 sets neither, so on its own it still lets onLoadEnd report success. The
    // flags hold until the next onLoadStart.
    qDebug() << "CefViewWidget onLoadError:" << m_pageType << "::" << errorMsg << "::" << failedUrl;
    // A navigation replaced by a newer one is no failure of the page.
    if (isMainFrame && errorCode != -3)
        m_loadFailed = true;
    // Chromium's ERR_EMPTY_RESPONSE: an answer without a document.
    if (isMainFrame && errorCode == -324)
        m_loadEmpty = true;
}

void CefViewWidget::onAddressChanged(const QString &, const QString &url)
{
    // Stored first because onLoadEnd asks for the cookies of this address.
    m_url = url;
    qDebug() << "url::" << url;
    emit sUrlChanged(QUrl(url));
}

void CefViewWidget::onTitleChanged(const QString &title)
{
    m_title = title;
    emit sTitleChanged(title);
}

void CefViewWidget::onFaviconChanged(const QIcon &icon)
{
    emit sIconChanged(icon);
}

void CefViewWidget::onStatusMessage(const QString &message)
{
    qDebug() << "CefViewWidget onStatusMessage:" << m_pageType << "::" << message;
}

void CefViewWidget::onConsoleMessage(const QString &message, int)
{
    qDebug() << "onConsoleMessage:" << message;
}

void CefViewWidget::onLoadingProgressChanged(double progress)
{
    // The small epsilon keeps 0.57 from truncating to 56.
    emit sLoadProgress(static_cast<int>(progress * 100.0 + 1e-9));
}

void CefViewWidget::onInvokeMethod(int, const QString &, const QString &method, const QVariantList &)
{
    // The method string itself is the message that onWebCall receives as its data; the argument
    // list is not used. The origin is taken from the view at the time of the call, not from
    // anything the page puts in its message.
    emit sWebCall(method, m_pageType, m_pageId, currentOrigin());
}

void CefViewWidget::onReportJavascriptResult(int, const QString &, const QString &, const QVariant &)
{
}

void CefViewWidget::timerEvent(QTimerEvent *event)
{
    // Timers other than the popup timer belong to the base class and must still reach it.
    if (event->timerId() != m_popupTimerId || m_popupTimerId == -1) {
        QCefView::timerEvent(event);
        return;
    }
    QWidget *popup = takePopupWindow();
    // Polling goes on until a popup turns up or kPopupPlacementTicks ticks have passed without
    // one; then the timer stops in either case.
    if (!popup && ++m_popupTicks < kPopupPlacementTicks)
        return;
    killTimer(m_popupTimerId);
    m_popupTimerId = -1;
    if (popup)
        placePopup(popup);
}

void CefViewWidget::placePopup(QWidget *popup)
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The frame geometry includes title bar and borders, so the whole window is centred. A view
    // 1000 wide and a popup 600 wide give an offset of 200; a wider popup gets a negative offset
    // and overhangs both sides.
    const QSize size = popup->frameGeometry().size();
    popup->move(origin.x() + (width() - size.width()) / 2, origin.y() + (height() - size.height()) / 2);
}

void CefViewWidget::resizeEvent(QResizeEvent *event)
{
    QCefView::resizeEvent(event);
    // Until a load has ended there is no complete page to nudge, so the script is skipped.
    if (m_loadFinished)
        runJs(QString::fromLatin1(kSpinnerScript));
    qDebug() << "CefViewWidget resize:" << m_pageType;
}

QCefView *CefViewWidget::onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                                      CefWindowOpenDisposition targetDisposition, QRect &rect,
                                      QCefSetting &settings)
{
    // rect and settings are the caller's objects passed by reference, so receivers must be
    // connected directly and use them before the emit returns.
    emit sNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    qDebug() << "url::" << url;
    return nullptr;
}

bool CefViewWidget::onNewPopup(const QString &, const QString &targetUrl, QString &, CefWindowOpenDisposition,
                               QRect &, QCefSetting &, bool &)
{
    // A second request during polling restarts the wait with a full count of ticks. The window is
    // looked for in timerEvent, at intervals of about 50 ms, rather than here.
    if (m_popupTimerId != -1)
        killTimer(m_popupTimerId);
    m_popupTicks = 0;
    m_popupTimerId = startTimer(50, Qt::CoarseTimer);
    qDebug() << "url::" << targetUrl;
    return false;
}

void CefViewWidget::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &)
{
    // The view keeps no reference to the item, so progress reported later through
    // onUpdateDownloadItem is matched up by the manager.
    DownloadManager::instance().AddNewDownloadItem(item);
}

void CefViewWidget::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    DownloadManager::instance().UpdateDownloadItem(item);
}

bool CefViewWidget::onRequestCloseFromWeb()
{
    // The view does not close itself; acting on the request is left to whoever is connected to the
    // signal.
    emit sWindowCloseRequested();
    return true;
}

bool CefViewWidget::isTrustedPage(const QUrl &url) const
{
    // Trust follows the address of the page server. Local player files have a separate test,
    // CefBridge::isPlayerOrigin, which is not consulted here.
    return CefBridge::isPageHostUrl(url);
}
