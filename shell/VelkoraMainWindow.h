#pragma once

#include "platform/cef/QCefSetting.h"
#include "platform/cef/QCefView.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

class CefViewWidget;
class NetworkError;
class PageLoadGuard;
class WindowShell;

namespace Ui {
class VelkoraMainWindow;
}

// The product window: a frameless shell with the product title bar above
// one browser view on the product's web application. Pages that ask for a
// new window get a modal popup; About, the automatic update check and its
// dialogs are native. The page's messages go to the web bridge only. Its
// tray icon, mask, close handling and exit come from its WindowShell.
class VelkoraMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kUpdateCheckDelayMs = 30000;

    // When the page view is made: with the window, or by startPage once
    // the browser has started, which the program does after the window's
    // first frame is on the screen.
    enum class Page { WithWindow, Later };

    explicit VelkoraMainWindow(QWidget *parent = nullptr, Page page = Page::WithWindow);
    ~VelkoraMainWindow() override;

    // The product page: the page host followed by its client path.
    static QString productPageUrl();
    // Tests shorten the wait before the automatic update check; it applies
    // to windows constructed afterwards.
    static void setUpdateCheckDelayMs(int ms);

    // Makes the page view on the product page, once; the browser's context
    // exists by then.
    void startPage();
    CefViewWidget *pageView() const { return m_pageView; }
    WindowShell *shell() const { return m_shell; }

    // A page asks for a new window: a modal popup shows the address. The
    // popup runs from the event loop once the browser's new-window hook has
    // returned.
    void openPopupWindow(const QString &sourceFrameId, const QString &url, const QString &name,
                         QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                         QCefSetting &settings);

    void initTray();
    void showMaskLayer(bool show, bool transparent);
    // Starts the exit sequence; the close handling calls it.
    void exitApp();

public slots:
    void onTrayActived(QSystemTrayIcon::ActivationReason reason);
    void onTrayClose();
    void onShowTrayWindow();
    void onShowTrayIcon();
    void onOpenAboutDialog();
    void onCheckUpdate();
    void onNeedUpgrade();
    // A later start asked for this window: from the tray, the task bar or
    // behind other windows, it comes to the front.
    void onRaiseRequested();
    // Ends the program through the normal exit path (a termination signal).
    void onQuitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Keeps the network-error panel over the whole page view.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initConnections();
    void initNetworkError();
    void showNetworkError(bool show);
    void runPopup(const QString &url);

    Ui::VelkoraMainWindow *ui;
    CefViewWidget *m_pageView = nullptr;
    NetworkError *m_networkError = nullptr;
    WindowShell *m_shell = nullptr;
    bool m_bUpdateChecked = false;
};
