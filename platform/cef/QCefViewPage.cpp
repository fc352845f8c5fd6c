#include "platform/cef/QCefViewPage.h"

#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefContext.h"
#include "platform/cef/QCefView.h"

#include <QDebug>

QCefViewPage::QCefViewPage(QWebEngineProfile *profile, QCefView *view)
    : QWebEnginePage(profile, view)
    , m_view(view)
{
}

QWebEnginePage *QCefViewPage::createWindow(WebWindowType type)
{
    return m_view->createWindowPage(type);
}

bool QCefViewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The Clear link of the built-in clear-data page, and only from that
    // page: the view clears and shows the outcome.
    if (isMainFrame && QCefBuiltinPages::isClearAction(url)) {
        if (QCefBuiltinPages::isClearDataPage(this->url())) {
            if (QCefContext *context = QCefContext::instance())
                context->clearBrowsingData();
            QMetaObject::invokeMethod(
                this, [this] { load(QCefBuiltinPages::clearDataDonePage()); }, Qt::QueuedConnection);
        }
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

void QCefViewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                            int lineNumber, const QString &sourceId)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceId)
    emit m_view->consoleMessage(message, static_cast<int>(level));
}
