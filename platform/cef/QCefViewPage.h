#pragma once

#include <QWebEnginePage>

class QCefView;

// The page of a QCefView: hands new-window requests, main-frame navigations
// and console output to its view.
class QCefViewPage : public QWebEnginePage
{
    Q_OBJECT
public:
    QCefViewPage(QWebEngineProfile *profile, QCefView *view);
    ~QCefViewPage() override;

    QCefView *view() const { return m_view; }

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceId) override;

private:
    void clearBrowsingData();
    void clearHttpCacheIfPending();

    QCefView *m_view;
    // Set from the Clear link until the outcome page has loaded.
    bool m_httpCacheClearPending = false;
};
