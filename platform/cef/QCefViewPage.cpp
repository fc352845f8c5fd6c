#include "platform/cef/QCefViewPage.h"

#include "platform/cef/QCefView.h"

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
    // Decided before the new document runs a single script.
    if (isMainFrame)
        m_view->applyPagePermissions(url);
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void QCefViewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                            int lineNumber, const QString &sourceId)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceId)
    emit m_view->consoleMessage(message, static_cast<int>(level));
}
