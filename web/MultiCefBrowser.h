#pragma once

#include "app/LanguageNotify.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

class ArrowWidget;
class BallWd;
class CefViewWidget;
class QPropertyAnimation;
class QPushButton;
class WebParseWd;

namespace Ui {
class MultiCefBrowser;
}

// One tab of the browser pane: an address row over one browser view. The
// round parse button, its tip and the parse panel belong to the tab but are
// children of the pane, so they can lie over the page; the tab shows and
// hides them itself. The view is driven only through CefBridge, by the
// tab's page id, which it keeps for life.
class MultiCefBrowser : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // parent is the pane's tab container; the companions go on its parent.
    MultiCefBrowser(CefViewWidget *view, QWidget *parent);
    ~MultiCefBrowser() override;

    int loadUrl(const QString &url, bool newTab);
    // Parks the view on about:blank and hides the tab.
    void unloadPage();

    void setParseButtonState(bool open);
    // While the page is full screen the parse button stays hidden.
    void setParseButtonHidden(bool hidden);
    void setParseButtonVisible(bool visible);

    // True after going back past the first page, or while the view has not
    // reported an address yet.
    bool isBlank() const;
    int pageId() const { return m_pageId; }
    CefViewWidget *view() const { return m_view; }
    // The address the tab last loaded or its view reported.
    QString currentUrl() const { return m_currentUrl; }

    QRect helpButtonRect() const;
    QRect parseButtonRect() const;

    void languageChanged() override;

    // Whether the address lies on the program's own page server.
    static bool isPageServerAddress(const QString &url);
    // Whether a page at the address gets the download button and its tip:
    // a web page of a site, not one of the program's own pages nor a page
    // the browser serves itself (the clear-data page), which the engine
    // cannot parse.
    static bool offersDownload(const QString &url);
    // Time from a load to the parse button's shake, and from a finished
    // load to the sign-in hint.
    static void setShakeDelay(int ms);
    static void setSignInHintDelay(int ms);

signals:
    void titleChanged(int page, const QString &title);
    void iconChanged(const QIcon &icon);
    void pageLoaded();
    void backToBlank();
    void showHelp();
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(const QString &url);
    void searchUrl(const QString &url);

public slots:
    void setVisible(bool visible) override;

    void onLoadFinished(int page, bool ok);
    void onIconChanged(int page, const QIcon &icon);
    void onTitleChanged(int page, const QString &title);
    void onUrlChanged(int page, const QUrl &url);

    void onBack();
    void onForward();
    void onReload();
    void onReturnPressed();

    void onParseBtnClicked();
    void onHideAndStopParse();
    void onHideWebParseWd();
    void onShakeWindow();
    void onBallAnimation();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeParseButton();
    void placeParsePanel();
    // Places the panel before it shows.
    void showParsePanel(bool show);
    void updateHistoryButtons();
    void scheduleSignInHint();
    // The companions may show only while the tab is the pane's visible one.
    bool companionsAllowed() const;

    int m_pageId = -1;
    QPointer<BallWd> m_ball;
    QPointer<ArrowWidget> m_tip;
    Ui::MultiCefBrowser *m_ui;
    QPointer<WebParseWd> m_parsePanel;
    QString m_currentUrl;
    // Source text of the parse button's tool tip, translated when set.
    const char *m_parseToolTip;
    bool m_parseButtonHidden = false;
    QRect m_helpRect;
    QRect m_parseRect;
    QRect m_mainFrameRect;
    CefViewWidget *m_view = nullptr;
    QPointer<QPushButton> m_parseButton;
    bool m_parseOpen = false;
    bool m_stateApplied = false;
    // Gone back past the first page: the view is parked on about:blank and
    // its reports are not the tab's until the next load.
    bool m_blank = false;
    QPointer<QPropertyAnimation> m_shake;
};
