#pragma once

#include "app/LanguageNotify.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class MaskLayer;
class QAction;
class QCloseEvent;
class QMenu;
class QWidget;

// What a top-level window of the program does around its content: the
// tray icon with "Show Window" and "Exit", the mask that darkens it while a
// modal window blocks it, the decision on close between the tray and
// quitting, and the exit sequence that ends the program. One object per
// top-level window, a child of it; the window forwards its closeEvent.
// The tray menu follows the interface language.
class WindowShell : public QObject, public LanguageNotify
{
    Q_OBJECT
public:
    enum class CloseOutcome { Tray, Quit, Stays };
    // What a window that asks before quitting while downloads run learnt.
    enum class DownloadAnswer { NoDownloads, Quit, Stay };

    explicit WindowShell(QWidget *window);

    // Builds the tray icon and its menu; the icon stays for the whole run.
    void initTray();
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }

    // Covers the window with rgba(16, 20, 23, 0.5) (alpha 0 when
    // transparent), following its resizes; or hides the cover.
    // A dialog-based window uses its own cover, which leaves its shadow
    // margin out.
    void showMaskLayer(bool show, bool transparent);
    // Called first in the window's destructor: the windows that close with
    // it (a modal guide over it) must not make the shell cover or uncover
    // a window that is being torn down.
    void stopWatchingWindow();
    QWidget *maskLayer() const;

    // The close handling: asks while a batch is being inserted, otherwise
    // the close tip and the tray setting decide. Quitting starts the exit
    // sequence and leaves the event accepted; the tray and staying ignore
    // it.
    CloseOutcome handleClose(QCloseEvent *event);
    // Stops the batch worker and waits for it off the GUI thread, then
    // shows the "Exit" broadcast page when there is one and the browser has
    // started, releases the translator and calls the quit routine. Runs
    // once.
    void exitApp();
    bool isExiting() const { return m_exiting; }
    // Asked when a close with the close tip due is going to quit (the tip
    // chose it, or the tray's "Exit"); a window without downloads of its
    // own sets none.
    void setDownloadQuestion(std::function<DownloadAnswer()> question) { m_downloadQuestion = std::move(question); }
    // The window's own part of quitting, run on the GUI thread after the
    // translator is released and before the quit routine.
    void setBeforeQuit(std::function<void()> step) { m_beforeQuit = std::move(step); }
    bool isTrayExit() const { return m_bTrayExit; }
    // Shows the window when it is hidden in the tray, restores it when
    // minimised (a maximised one stays maximised), raises and activates it.
    void bringToFront();

    // The question about quitting while downloads run, over parent; true
    // for yes. translatedButtons: "Yes" and "No" in the interface language,
    // otherwise as they stand.
    static bool askQuitWhileDownloading(QWidget *parent, bool translatedButtons);

    // Whether the desktop offers a tray; tests decide it.
    static bool isSystemTrayAvailable();
    static void setSystemTrayAvailableOverride(int available); // -1: ask the desktop
    // Whether the batch worker is inserting; tests stand in for the worker.
    static void setBatchRunningProbe(std::function<bool()> probe);

    void languageChanged() override;

signals:
    // The final step has called the quit routine.
    void sExitFinished();

public slots:
    void onTrayActived(QSystemTrayIcon::ActivationReason reason);
    void onShowTrayWindow();
    void onShowTrayIcon();
    void onTrayClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishExit();
    static bool isBatchRunning();

    QWidget *m_window;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_exitAction = nullptr;
    MaskLayer *m_maskLayer = nullptr;
    bool m_bTrayExit = false;
    bool m_exiting = false;
    std::function<DownloadAnswer()> m_downloadQuestion;
    std::function<void()> m_beforeQuit;
};
