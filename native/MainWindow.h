#pragma once

#include "widgets/BaseDialog.h"

#include <QJsonValue>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

class DownloadWarningWd;
class MainMidWidget;
class MainTitleWd;
class PlayerWidget;
class PlaylistWd;
class QMenu;
class SearchMusicHistoryList;
class Ui_MainWindow;
class VolumeWd;
class WindowShell;

// The native downloader window: the title bar with search and paste, the
// page host with the left navigation and every page, and the player strip.
// Around them it keeps the tray, the mask under modal windows, the close
// handling and the exit (through its WindowShell), the raise a later start
// asks for, the clipboard poll, the account-session refresh, the automatic
// update check, the engine's version tag, the search dispatch and the
// companion program's messages.
class MainWindow : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 500;
    static constexpr int kUpdateCheckDelayMs = 30000;
    static constexpr int kVersionEventDelayMs = 5000;
    static constexpr int kLoginDelayMs = 10;
    static constexpr int kLinkVersionWatchMs = 5000;
    // The playlist marker: the address asks for the whole list.
    static constexpr char kPlaylistMarker[] = "QuorvaneList=1";

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Tests shorten the waits; they apply to windows constructed afterwards.
    static void setUpdateCheckDelayMs(int ms);
    static void setLinkVersionWatchMs(int ms);

    MainTitleWd *titleBar() const;
    MainMidWidget *pageHost() const;
    PlayerWidget *player() const;
    QWidget *playerStrip() const;
    PlaylistWd *playlistPanel() const { return m_playlistWd; }
    VolumeWd *volumePopup() const { return m_volumeWd; }
    SearchMusicHistoryList *historyList() const { return m_historyList; }
    DownloadWarningWd *largeDownloadTip() const { return m_largeDownloadTip; }
    WindowShell *shell() const { return m_shell; }

    // The source a searched address belongs to (0 when none).
    static int siteTypeOfUrl(const QString &url);

    // True when the window may close: no download runs, or the user
    // confirmed. Unless force, a question already put is not put again.
    bool askQuitWhileDownloading(bool force);
    void exitApp();
    void placeLargeDownloadTip();
    void startLinkVersionWatch();
    void readLinkVersion();
    // A modal full-frame page over the content, following its size.
    void openFullFramePage(const QString &url);

signals:
    void sMainWindowSizeChange(const QRect &geometry);
    void sOpenLoginDialog(const QString &email);
    void sOpenSignupDialog();
    void sOpenForgetPwdDialog();

public slots:
    void on500Timeout();
    QPoint redBallAnimationEndPoint();
    void onTrayActived(QSystemTrayIcon::ActivationReason reason);
    void onShowTrayWindow();
    // A later start asked for this window: from the tray, the task bar or
    // behind other windows, it comes to the front.
    void onRaiseRequested();
    void onTrayClose();
    void onShowTrayIcon();
    void onShowPlayer(bool show);
    void onShowLargeDownloadTipWd(bool visible);
    void onPlaylistShow();
    void onPlaylistHide();
    void onVoiceCtrlClicked();

    // Search dispatch and its suggestion drop-down.
    void onSearchKeyword(const QString &keyword);
    void onShowAssociate(bool show);
    void onAssociate(int callbackId, const QString &json);
    void onAssociateHistory(int callbackId, const QString &json);
    void onHistorySearchText(const QString &keyword);

    // Account dialogs, one after another as the user chooses.
    void onLoginBtnClicked();
    void onOpenLoginDialog(const QString &email = QString());
    void onOpenSignupDialog();
    void onOpenForgetPwdDialog();
    void onOpenChangePwdDialog();
    void onUserResetPwd();
    void onUserChangePwd();

    void onOpenAboutDialog();
    void onShowUpgradeChecking();
    void onCheckUpdate();

    void onWebJsNotify(const QString &key, const QJsonValue &value);
    void onOpenFullWebviewUrl(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void showNoFreeDiskTips();
    void onDataReceived(const QString &text);
    void onCheckForUpdates();
    void onNeedUpgrade();
    void onAbout();
    void onHelpCenter();
    void onEmail();
    void onOpenFileLocation();
    void onTwitter();
    void onFacebook();
    void onYoutube();
    void onPasteLink();
    void onPauseAll();
    void onStartAll();

private:
    void makeConnections();
    void showAssociate(const QString &json, bool isHistory);
    int shadowMarginNow() const;
    QPoint playlistPanelPos() const;
    // Places an account dialog over the middle of the window.
    void centre(QWidget *dialog) const;
    void bringToFront();

    Ui_MainWindow *ui;
    WindowShell *m_shell = nullptr;
    VolumeWd *m_volumeWd = nullptr;
    SearchMusicHistoryList *m_historyList = nullptr;
    bool m_bAskedQuit = false;
    // A child, named "clipboardPollTimer", so that tests can count its
    // ticks.
    QTimer m_pollTimer{this};
    bool m_bResetPwdOpen = false;
    bool m_bChangePwdOpen = false;
    bool m_bUpdateChecked = false;
    qint64 m_lastRefreshTime = 0;
    PlaylistWd *m_playlistWd = nullptr;
    DownloadWarningWd *m_largeDownloadTip = nullptr;
    bool m_bPlayerShown = false;
};
