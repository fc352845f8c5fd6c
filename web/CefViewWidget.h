#pragma once

#include "platform/cef/QCefView.h"

#include <QIcon>
#include <QSizeF>
#include <QString>
#include <QUrl>

class QScreen;
class QWindow;

// The browser view of the program: a QCefView with its page kind and page
// id, a little state (address, title, loaded), relayed page events, page
// calls as sWebCall, and placement of the popups its page opens.
class CefViewWidget : public QCefView
{
    Q_OBJECT
public:
    explicit CefViewWidget(QWidget *parent = nullptr);
    CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr);
    CefViewWidget(const QString &url, const QCefSetting *setting, int pageType, QWidget *parent = nullptr);
    ~CefViewWidget() override;

    int pageType() const { return m_pageType; }
    void setPageType(int type) { m_pageType = type; }
    int pageId() const { return m_pageId; }
    void setPageId(int id) { m_pageId = id; }
    QString url() const { return m_url; }
    QString title() const { return m_title; }
    bool isLoadFinished() const { return m_loadFinished; }
    // The last load failed because the page answered with nothing to show
    // (not for want of a network).
    bool isLoadEmpty() const { return m_loadEmpty; }

    // Runs the script in the main frame; the result is not awaited.
    void runJs(const QString &script);

    // Popup placement gives up after this many 50 ms ticks.
    static constexpr int kPopupPlacementTicks = 100;

signals:
    void sLoadStarted();
    void sLoadProgress(int progress);
    // False when the main-frame load ended on an error page.
    void sLoadFinished(bool ok);
    void sUrlChanged(const QUrl &url);
    void sTitleChanged(const QString &title);
    void sIconChanged(const QIcon &icon);
    // The page called the bridge object: the method text, the page type,
    // the page id and the origin the view showed when the call arrived.
    void sWebCall(const QString &method, int viewid, int pageid, const QString &origin);
    void sNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                     QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void sWindowCloseRequested();
    void sContentsSizeChanged(const QSizeF &size);
    void sGetUrlCookiesComplete(const QString &url, const QString &cookies);

public slots:
    void onNativeBrowserWindowCreated(QWindow *window);
    void onScreenChanged(QScreen *screen);
    void onLoadingStateChanged(int browserId, bool isLoading, bool canGoBack, bool canGoForward);
    void onLoadStart(int browserId, const QString &frameId, bool isMainFrame, int transitionType);
    void onLoadEnd(int browserId, const QString &frameId, bool isMainFrame, int httpStatusCode);
    void onLoadError(int browserId, const QString &frameId, bool isMainFrame, int errorCode,
                     const QString &errorMsg, const QString &failedUrl);
    void onAddressChanged(const QString &frameId, const QString &url);
    void onTitleChanged(const QString &title);
    void onFaviconChanged(const QIcon &icon);
    void onStatusMessage(const QString &message);
    void onConsoleMessage(const QString &message, int level);
    void onLoadingProgressChanged(double progress);
    void onInvokeMethod(int browserId, const QString &frameId, const QString &method,
                        const QVariantList &arguments);
    void onReportJavascriptResult(int browserId, const QString &frameId, const QString &context,
                                  const QVariant &result);

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QCefView *onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                           CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings) override;
    bool onNewPopup(const QString &sourceFrameId, const QString &targetUrl, QString &targetFrameName,
                    CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings,
                    bool &disableJavascriptAccess) override;
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName) override;
    void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item) override;
    bool onRequestCloseFromWeb() override;
    bool isTrustedPage(const QUrl &url) const override;

private:
    void connectView();
    void placePopup(QWidget *popup);

    QWindow *m_nativeWindow = nullptr;
    int m_pageType = -1;
    int m_pageId = -1;
    QString m_url;
    QString m_title;
    bool m_loadFinished = false;
    bool m_loadFailed = false;
    bool m_loadEmpty = false;
    int m_popupTimerId = -1;
    int m_popupTicks = 0;
};
