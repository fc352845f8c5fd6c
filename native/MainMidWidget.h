#pragma once

#include "app/LanguageNotify.h"
#include "platform/cef/QCefView.h"
#include "store/LibraryItem.h"
#include "web/PageSender.h"

#include <QButtonGroup>
#include <QJsonValue>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

class BallWd;
class CefViewWidget;
class DataManage;
class OpenFrameWebview;
class OwnPrompt;
class QCefSetting;
class Ui_MainMidWidget;

// The page host of the native window: the left navigation column and the
// page area, where every page lies on one geometry and only the current
// page's widgets show. It switches pages by page id (PAGE_TYPE values,
// tested as bits), keeps the order of visited pages, tells the web bridge
// which page is current, acts on the in-app pages' messages and carries
// the services of the main area (library load at start, missing-file check,
// downloading badge, help overlays, framed web dialogs, remote requests).
// GUI thread only.
class MainMidWidget : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit MainMidWidget(QWidget *parent = nullptr);
    ~MainMidWidget() override;

    // 0: the Search page shows the hint panel; 1: the result pages. Takes
    // effect at the next switch to the Search page.
    void setSearchMode(int mode);
    int searchMode() const { return m_searchMode; }
    QString homeSearchType() const;

    void startAllDownloads();
    void pauseAllDownloads();
    void resumeLoginWaitingDownloads();

    // The page host's part of quitting; deletes the page host later.
    void shutdown();

    void loadToPageUrl(const QString &url, int pageType);
    // Lays the framed web dialog over the window, from 48 pixels above the
    // page host's parent down, at least 720 pixels high.
    void placeFrameWebview();

    void languageChanged() override;

    // What the page host holds, for the window around it and for tests;
    // its widgets are found by their object names.
    QVector<int> pageHistory() const { return m_pageHistory; }
    int downloadingCount() const { return m_downloadingCount; }
    QString pendingKeyword() const { return m_pendingKeyword; }
    int downloadIndex() const { return m_downloadIdx; }
    OpenFrameWebview *frameWebview() const;
    CefViewWidget *toPageView() const { return m_toPageView; }
    CefViewWidget *productsView() const { return m_productsView; }

    // How long a "page-frame" message waits before its dialog opens.
    static constexpr int kPageFrameDelayMs = 1200;
    static constexpr int kStartupLoadDelayMs = 500;
    static constexpr int kInvalidFileCheckMs = 60000;

signals:
    void hasPreQueue(bool has);
    void hasBackQueue(bool has);
    void changeLoginText(const QString &txt, int membertype);
    void searchTextUpdate(const QString &text);
    void searchKeyword(const QString &keyword);
    void updateSearchKeyWord(const QString &keyword);
    void sSwitchToPage(int pageId, bool insertQueue = false);
    // Declared for the window; the page host never emits them.
    void sChangeSearchText(const QString &text);
    void showAssociate(bool show, const QString &keyword, void *item, QRect rc);

public slots:
    // ---- Navigation ----
    void onSwitchToPage(int pageId, bool insertQueue = false);
    void onToPage(int pageId);
    void onSwitchBtnClicked();
    void onSitesBtnClicked();
    void onProductsBtnClicked();
    void onProductsPageLoadFailed();
    void onSwitchToSitePage();
    void onGotoHome();
    void onGotoDownloading();
    void onGotoDownloaded();
    void onViewBrowserFirstPage();
    void onSwitchPrePage();
    void onSwitchNextPage();

    // ---- Page messages ----
    // The sender is who sent the message (the bridge passes it); replies
    // that answer one page go back to it.
    void onWebJsNotify(const QString &key, const QJsonValue &value, const PageSender &sender = PageSender());

    // ---- Services ----
    void onDownloadingCountChanged(int count);
    void onAllTaskFinished();
    void onAllLibraryData(QVector<LibraryItemPtr> vec);
    void onCheckInvalidFiles();
    void onUserInfoUpdate(int type);
    void onHelpBtnClicked();
    void onOpenHelpCenter();
    void toHelp();
    void onShowHowToDownload();
    void onViewSourceLink(QString url, bool bNew);
    void onToWebLogin(QString url);
    void onOpenFrameUrl(QString url);
    void onNewAppBrowser(QString sourceFrameId, QString url, QString name,
                         QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void onSearchKeyword(QString keyword);
    void onSettingPageShow();
    void onKillSearchText();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onSwitchToHome();
    void onSwitchToDownloadView();
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void onShowBallAnimation(QPoint point);
    void onNotNewFile(int fileId);
    void openFrame(QString url, bool backgroundTrans = false);

private:
    void initLeftNav(bool first);
    void placeDownloadingBadge();
    void createToPageView();
    void createProductsPageView();
    // The page id of the in-app browser's current tab, -1 without one.
    int currentSitesTabId() const;

    // Page-message handlers that do more than one call.
    void onDetailUrl(const QString &url);
    void onMailTo(const QString &link);
    void onDownloadGuide();
    void onSaveInfo(const QString &url);
    void onChooseFolder(bool downloadLocation, const PageSender &sender);
    void onPageClose();
    void openOutsideBrowser(const QString &address);
    // Runs window.searchResult with text in the search page.
    void runSearchResult(const QString &text);
    // A reply to the page that sent a message.
    void runInSender(const PageSender &sender, const QString &js);

    int m_downloadIdx = -1;
    DataManage *m_dataManage = nullptr;
    BallWd *m_ballWd = nullptr;
    QPointer<OpenFrameWebview> m_frameWebview;
    Ui_MainMidWidget *ui;
    QVector<int> m_pageHistory;
    QButtonGroup m_navGroup;
    int m_memberType = 0;
    int m_downloadingCount = 0;
    QString m_pendingKeyword;
    QTimer m_invalidFileTimer;
    int m_searchMode = 0;
    CefViewWidget *m_toPageView = nullptr;
    CefViewWidget *m_productsView = nullptr;
    // The in-app browser's first-use guide and its tip open by themselves
    // on the way to the browser pane: after whatever card is up.
    OwnPrompt *m_sitesGuide = nullptr;
    OwnPrompt *m_sitesTip = nullptr;
};
