#pragma once

#include "platform/cef/QCefEvent.h"
#include "platform/cef/QCefView.h"
#include "web/BridgeNotifyWorker.h"
#include "web/PageSender.h"
#include "web/PageType.h"

#include <QIcon>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUrl>

class CefViewWidget;
class QTimer;

// The one object through which native code deals with embedded pages: page
// ids, the registries of app views and browser tabs, scripts and events by
// page id or PAGE_TYPE from any thread, tab navigation, closing, relayed tab
// events, and page calls turned into webJsNotify on the GUI thread.
class CefBridge : public QObject
{
    Q_OBJECT
public:
    // Which views a script or event may reach, by what they show when it
    // runs: any page, only the page host, only the local player folder.
    enum ScriptScope { AnyPage = 0, PageHostOnly = 1, PlayerOnly = 2 };

    static void createInstance(QObject *parent);
    static CefBridge *instance();
    ~CefBridge() override;

    int newPageId(bool second = false);
    void addAppView(CefViewWidget *view);
    // A view of the program's own pages on url: a new page id, its page
    // calls connected to onWebCall, registered as an app view.
    CefViewWidget *newAppView(const QString &url, const QCefSetting *setting, int pageType, QWidget *parent);
    void addBrowserView(CefViewWidget *view);
    CefViewWidget *findAppView(int pageId, int pageType);
    CefViewWidget *findBrowserView(int pageId);

    // Return at once; the script runs on the GUI thread (before the call
    // returns when called there).
    void runJs(int page, const QString &js, bool allPage, ScriptScope scope = AnyPage);
    void runJsEx(int page, int viewid, const QString &js, bool allPage, ScriptScope scope = AnyPage);
    // Raises an event in app views (routed as runJsEx) that show the page
    // host; from any thread.
    void triggerEvent(int page, int viewid, const QCefEvent &event, bool allPage);

    void setLanguage(const QString &language);
    QString language() const;

    int loadTabUrl(CefViewWidget *view, const QString &url, bool second, bool bnew);
    void loadUrl(CefViewWidget *view, int pageId, const QString &url);
    void reload(int pageId);
    void goBack(int pageId);
    void goForward(int pageId);
    bool canGoBack(int pageId);
    bool canGoForward(int pageId);
    QUrl pageUrl(int pageId);
    bool isPageLoadFinished(int pageId);
    void refreshView(CefViewWidget *view);

    void setCurrentPage(int pageId, bool bShow);
    int currentPage() const { return m_currentPage; }

    void closePage(int pageId);
    void closeAppView(int pageId, int pageType);
    void closeAllPages();

    void contentsSizeChanged(const QSizeF &size, int pageType);
    void stopNotifyWorker();

    // The page host is scheme, host and port of the maker's page server.
    static bool isPageHostUrl(const QUrl &url);
    static bool isPageHostOrigin(const QString &origin);
    // A local file inside the player page's folder.
    static bool isPlayerOrigin(const QString &origin);
    // Message keys that tabs showing the page host may send.
    static QSet<QString> tabMessageKeys();
    // Message keys that the exit broadcast page, whose address the maker's
    // reply names, may send from any host.
    static QSet<QString> exitPageMessageKeys();

signals:
    void toRunJs(int page, const QString &js, bool allPage, int scope);
    void toRunJsEx(int page, int viewid, const QString &js, bool allPage, int scope);
    void toLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew = false);
    void toReload(int page);
    void webJsNotify(const QString &key, const QJsonValue &value, const PageSender &sender);
    void loadFinished(int page, bool ok);
    void loadProgress(int page, int progress);
    void loadStarted(int page);
    void iconChanged(int page, const QIcon &icon);
    void titleChanged(int page, const QString &title);
    void urlChanged(int page, const QUrl &url);
    void pageActionChanged(int page, int pageaction);
    void sShowCurrentPageHistory(int pageId, bool bShow);
    void sContentsSizeChanged(int page, const QSizeF &size);
    void sPageScrolled(int direction, int position);
    void sNewAppBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                        QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void sNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                     QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void createNewWebPage(CefViewWidget *view);

public slots:
    void onRunJs(int page, const QString &js, bool allPage, int scope);
    void onRunJsEx(int page, int viewid, const QString &js, bool allPage, int scope);
    void onLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew);
    void onReload(int page);
    void onContentsSizeChanged(const QSizeF &size);
    void onTimeSizeChange();
    // Connected to each view's sWebCall: the emitting view is who called.
    // A call that no view emitted is trusted with nothing.
    void onWebCall(const QString &data, int viewid, int pageid, const QString &origin);
    void notifyWebView(const QString &param, const PageSender &sender);

    void onLoadFinished(bool ok);
    void onLoadProgress(int progress);
    void onLoadStarted();
    void onIconChanged(const QIcon &icon);
    void onTitleChanged(const QString &title);
    void onUrlChanged(const QUrl &url);
    void onScrollPositionChanged(const QPointF &position);
    void pageScrolled(int direction, int position);

private slots:
    void onViewLoadFinished(bool ok);
    void onViewInvoke(int browserId, const QString &frameId, const QString &method, const QVariantList &arguments);

private:
    explicit CefBridge(QObject *parent);
    QList<QPointer<CefViewWidget>> appTargets(int page, int viewid, bool allPage);
    QList<QPointer<CefViewWidget>> tabTargets(int page, bool allPage);
    static bool inScope(CefViewWidget *view, int scope);
    // Registered views are told the language at the end of every load.
    void followLanguage(CefViewWidget *view);
    void tellLanguage(CefViewWidget *view);
    QString languageScript() const;
    BridgeNotifyWorker::Trust trustOf(const PageSender &sender, CefViewWidget *view);
    void applySitesSize(CefViewWidget *view, const QSizeF &size);
    CefViewWidget *senderView() const;

    BridgeNotifyWorker *m_worker = nullptr;
    QTimer *m_sizeTimer = nullptr;
    QSizeF m_contentSize;
    bool m_scrollbarStyleSent = false;
    QMutex m_tabMutex;
    QMutex m_appMutex;
    int m_pageIdCounter = 0x10000000;
    int m_secondPageIdCounter = 0x8000000;
    QMap<int, QPointer<CefViewWidget>> m_tabViews;
    QMap<int, QPointer<CefViewWidget>> m_appViews;
    bool m_historyFlag = false;
    int m_currentPage = -1;
    mutable QMutex m_languageMutex;
    QString m_language;
};

// Address of an in-app page.
QString webPageUrl(PAGE_TYPE type);
// The page server followed by the page directory.
QString webBaseUrl();
// A client analytics event in the sites page.
void sendGtagClientEvent(int surface, const QString &language);
// Data for the search page's player: JSON is re-serialised, other text
// (an address, markup, the empty text) goes as an escaped string.
void setVideoData(const QString &json);
