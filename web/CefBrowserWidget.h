#pragma once

#include "platform/cef/QCefView.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class CefViewWidget;
class MultiCefBrowser;
class QCefSetting;
class QTimer;
class TabWidget;

// The in-app browser of the native window: a tab container whose pages are
// browser tabs, each with one view registered with CefBridge under its own
// page id. It decides whether an address goes into the current tab or a
// new one, keeps at most kMaxTabs tabs for its own and the pages' requests,
// and deletes closed tabs with a delay. GUI thread only.
class CefBrowserWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxTabs = 30;

    explicit CefBrowserWidget(QWidget *parent = nullptr);
    ~CefBrowserWidget() override;

    // url empty: a new tab on the tab start page. newTab false: into the
    // current tab when that one is blank, else into a new tab.
    void openUrl(const QString &url, bool newTab);
    // No tab is identified by it: always -1.
    int currentPageId() const;
    void setParseButtonHidden(bool hidden);
    void resetParseButton();
    // A tab on url at once, whatever the number of tabs; for the program's
    // own pages' new-window requests.
    void addBrowserTab(const QString &url, QCefSetting *setting);
    MultiCefBrowser *currentBrowser() const;
    TabWidget *tabWidget() const { return m_tabWidget; }

    // Time a closed tab waits, hidden, before the next close deletes it.
    static void setCloseDelay(int ms);

signals:
    void switchToSitePage();
    void showHelp();
    void searchUrl(const QString &url);
    void sBallAnimation();
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(const QString &url);

public slots:
    // Hook for a guide over a blank tab; nothing is shown.
    void setGuideWdVisible(bool visible);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTitleChanged(int page, const QString &title);
    void onIconChanged(const QIcon &icon);
    void onNewTab();
    void onTabWidgetIsEmpty();
    void onCurrentWidgetChanged(int index);
    void onPageLoaded();
    void onTabWdClosed(QWidget *page);
    void onCreateNewWebPage(CefViewWidget *page);
    void onPageBackToBlank();
    void onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                      QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void onCloseViewLater();

private:
    MultiCefBrowser *newTabPage();
    void connectTab(MultiCefBrowser *tab, CefViewWidget *view);
    void queueTabClose(QWidget *tab);

    TabWidget *m_tabWidget = nullptr;
    CefViewWidget *m_addingView = nullptr;
    int m_currentIndex = 0;
    QRect m_viewRect;
    QList<QPointer<QWidget>> m_closeQueue;
    QMutex m_closeMutex;
    QTimer *m_closeTimer = nullptr;
    bool m_destroying = false;
};
