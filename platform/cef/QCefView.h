#pragma once

#include "platform/cef/QCefEvent.h"
#include "platform/cef/QCefSetting.h"

#include <QDateTime>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWidget>

#include <functional>

class QCefBridgeObject;
class QCefDownloadItem;
class QCefNewWindowPage;
class QCefViewPage;
class QWebEngineDownloadItem;
class QWebEngineSettings;
class QWebEngineView;
class QWindow;

// One embedded browser: a widget over a QWebEngineView whose main frame
// gets the bridge object (window.CefViewClient, named by QCefConfig) at
// document creation. Pages call native code with invoke(name, ...args) and
// listen to native events with addEventListener(name, fn).
class QCefView : public QWidget
{
    Q_OBJECT
public:
    enum CefWindowOpenDisposition {
        CefWindowOpenDispositionUnknown = 0,
        CefWindowOpenDispositionCurrentTab,
        CefWindowOpenDispositionSingletonTab,
        CefWindowOpenDispositionNewForegroundTab,
        CefWindowOpenDispositionNewBackgroundTab,
        CefWindowOpenDispositionNewPopup,
        CefWindowOpenDispositionNewWindow,
        CefWindowOpenDispositionSaveToDisk,
        CefWindowOpenDispositionOffTheRecord,
        CefWindowOpenDispositionIgnoreAction,
    };
    Q_ENUM(CefWindowOpenDisposition)

    // Scripts and events reach the main frame only.
    static constexpr qint64 MainFrameID = 0;

    explicit QCefView(QWidget *parent = nullptr);
    QCefView(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr);
    ~QCefView() override;

    int browserId() const { return m_browserId; }

    void navigateToUrl(const QString &url);
    bool browserCanGoBack() const;
    bool browserCanGoForward() const;
    void browserGoBack();
    void browserGoForward();
    bool browserIsLoading() const;
    void browserReload();
    void browserStopLoad();

    // Runs code in the main frame; false for any other frame.
    bool executeJavascript(qint64 frameId, const QString &code, const QString &url);
    // As executeJavascript; the result comes back as reportJavascriptResult
    // with the given context.
    bool executeJavascriptWithResult(qint64 frameId, const QString &code, const QString &url,
                                     const QString &context);
    // Calls the page's listeners of the event (main frame only).
    bool triggerEvent(const QCefEvent &event, qint64 frameId = MainFrameID);

    // The address the main frame shows now, read from the engine.
    QUrl currentUrl() const;
    // Its origin: "scheme://host[:port]", or for a local file the file's
    // address without query and fragment (local files have no host to
    // tell them apart).
    QString currentOrigin() const;

    // Null for a view made while no browser context exists: it has no page,
    // loads nothing and runs no script.
    QWebEngineView *webView() const { return m_webView; }

    // Local documents (file:) may read no other local file and no remote
    // address: a page that had one opened could send the disk's files out.
    // For every page the program's views and popups show.
    static void restrictLocalContent(QWebEngineSettings *settings);

    // Tests watch the scripts views run; null switches it off.
    using ScriptObserver = std::function<void(QCefView *view, const QString &script)>;
    static void setScriptObserver(ScriptObserver observer);

signals:
    void nativeBrowserCreated(QWindow *window);
    void loadingStateChanged(int browserId, bool isLoading, bool canGoBack, bool canGoForward);
    void loadStart(int browserId, const QString &frameId, bool isMainFrame, int transitionType);
    void loadEnd(int browserId, const QString &frameId, bool isMainFrame, int httpStatusCode);
    void loadError(int browserId, const QString &frameId, bool isMainFrame, int errorCode,
                   const QString &errorMsg, const QString &failedUrl);
    void addressChanged(const QString &frameId, const QString &url);
    void titleChanged(const QString &title);
    // The engine's icon of the page (empty when the page has none).
    void faviconChanged(const QIcon &icon);
    void statusMessage(const QString &message);
    void consoleMessage(const QString &message, int level);
    void loadingProgressChanged(double progress);
    void invokeMethod(int browserId, const QString &frameId, const QString &method,
                      const QVariantList &arguments);
    void reportJavascriptResult(int browserId, const QString &frameId, const QString &context,
                                const QVariant &result);

protected:
    // A page asks for a new browser window (a link with a target, a
    // window.open that is not a popup). Return a view to show the address
    // in, or null to leave it to the caller's own handling.
    virtual QCefView *onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                                   CefWindowOpenDisposition targetDisposition, QRect &rect,
                                   QCefSetting &settings);
    // A page opens a popup. Return true to cancel it; false lets it open in
    // a top-level window of its own (see takePopupWindow).
    virtual bool onNewPopup(const QString &sourceFrameId, const QString &targetUrl, QString &targetFrameName,
                            CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings,
                            bool &disableJavascriptAccess);
    // Page downloads; the download service routes its items here.
    virtual void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName);
    virtual void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    // window.close() in the page; true when handled.
    virtual bool onRequestCloseFromWeb();
    // Whether the page at url is one of the program's own and may get what
    // the settings grant only to those (clipboard access).
    virtual bool isTrustedPage(const QUrl &url) const;

    // The popup window opened since the last call, once it exists.
    QWidget *takePopupWindow();

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Ancestors that move or change their size move the view in its window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes the page to the view, less the device pixel at its right or
    // bottom that the page's picture would leave bare.
    void fitPage();
    void watchAncestors();
    friend class QCefContext;
    friend class QCefViewPage;
    void init(const QCefSetting *setting);
    // A download this view's page started: the new-download hook decides
    // (it must start the item), then every change reaches the update hook.
    void handleDownload(QWebEngineDownloadItem *item);
    void installBridge();
    QWebEnginePage *createWindowPage(QWebEnginePage::WebWindowType type);
    bool openNewBrowser(const QUrl &url, CefWindowOpenDisposition disposition);
    bool openPopup(QCefNewWindowPage *page, const QUrl &url);
    // Grants what the settings give the program's own pages when the
    // document shown is one; revoking is for every load start.
    void applyPagePermissions();
    void revokePagePermissions();
    void setClipboardAccess(bool on);
    // A sub-frame navigation that the view refuses: one of another origin
    // while the main frame is a trusted page with the clipboard right.
    bool refusesFrame(const QUrl &url) const;
    void startLoad(const QUrl &url);
    // The engine reports a main-frame navigation to requested: when it is
    // the postponed load, the held one follows it.
    void onEngineNavigating(const QUrl &requested);
    void onEngineLoadStarted();
    void onEngineLoadFinished(bool ok);
    void emitLoadingState();

    // The document the main frame shows: its address and its history entry
    // with the entry's commit time (a reload commits into the same entry).
    struct DocumentMark
    {
        QUrl url;
        int index = -1;
        int count = 0;
        QDateTime committed;
        bool operator==(const DocumentMark &other) const;
    };
    DocumentMark documentMark() const;

    int m_browserId;
    QCefSetting m_setting;
    QWebEngineView *m_webView = nullptr;
    QCefViewPage *m_page = nullptr;
    QCefBridgeObject *m_bridge = nullptr;
    QPointer<QWidget> m_popupWindow;
    int m_pendingLoads = 0;
    // The document shown when the latest load started. A failed load that
    // leaves it in place (a download, a 204, a stop) replaced nothing.
    DocumentMark m_markAtLoadStart;
    // The document shown is the engine's error page of a failed load.
    bool m_documentFailed = false;
    // A load with a fragment, issued while the view has no size, is held
    // back by the engine (m_postponedUrl); loads asked for meanwhile wait
    // for the engine to begin it (only the latest is kept), or they would
    // run first and be overtaken.
    bool m_holdingLoads = false;
    bool m_releasePosted = false;
    QUrl m_postponedUrl;
    QUrl m_heldUrl;
    bool m_nativeWindowReported = false;
};
