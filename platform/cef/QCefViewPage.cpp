#include "platform/cef/QCefViewPage.h"

#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefContext.h"
#include "platform/cef/QCefView.h"

#include <QDebug>

QCefViewPage::QCefViewPage(QWebEngineProfile *profile, QCefView *view)
    : QWebEnginePage(profile, view)
    , m_view(view)
{
    connect(this, &QWebEnginePage::loadFinished, this, [this] {
        if (url() == QCefBuiltinPages::clearDataDonePage())
            clearHttpCacheIfPending();
    });
}

QCefViewPage::~QCefViewPage()
{
    // Closed before the outcome showed: the cache goes all the same.
    clearHttpCacheIfPending();
}

QWebEnginePage *QCefViewPage::createWindow(WebWindowType type)
{
    return m_view->createWindowPage(type);
}

bool QCefViewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The engine begins this navigation now, whether it goes on or not: a
    // load the view held back for it may follow.
    if (isMainFrame)
        m_view->onEngineNavigating(url);
    // The Clear link of the built-in clear-data page, and only from that
    // page: the view clears and shows the outcome.
    if (isMainFrame && QCefBuiltinPages::isClearAction(url)) {
        if (QCefBuiltinPages::isClearDataPage(this->url()))
            clearBrowsingData();
        return false;
    }
    if (!isMainFrame && m_view->refusesFrame(url)) {
        qDebug() << "[QCefView] frame of another origin refused; scheme" << url.scheme();
        return false;
    }
    // Taken away before the new document runs a single script; given back
    // once a trusted document has committed.
    if (isMainFrame)
        m_view->revokePagePermissions();
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void QCefViewPage::clearBrowsingData()
{
    // The cookies and visited links go at once, the HTTP cache once the
    // outcome page has loaded: the engine can leave this page's next
    // navigation unfinished for good when it starts while the cache is
    // being cleared, and the user would stay on the question.
    if (QCefContext *context = QCefContext::instance())
        context->clearCookiesAndVisitedLinks();
    m_httpCacheClearPending = true;
    QMetaObject::invokeMethod(
        this, [this] { load(QCefBuiltinPages::clearDataDonePage()); }, Qt::QueuedConnection);
}

void QCefViewPage::clearHttpCacheIfPending()
{
    if (!m_httpCacheClearPending)
        return;
    m_httpCacheClearPending = false;
    if (QCefContext *context = QCefContext::instance())
        context->clearHttpCache();
}

void QCefViewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                            int lineNumber, const QString &sourceId)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceId)
    emit m_view->consoleMessage(message, static_cast<int>(level));
}
