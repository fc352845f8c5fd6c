#pragma once

#include "shell/CheckUpdateDlg.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class OwnPrompt;
class QWidget;

// The process-wide update service: fetches the maker's update description
// through the download engine, tests the system version, compares versions
// and reports through four signals. It owns the small progress dialog a
// check can show. GUI thread only; the engine's signals arrive queued.
//
// A check ends in exactly one way: its result signals after the parse, one
// sUpgrade404 on a failure or a stall (transfer cancelled, dialog closed),
// or nothing on a cancel. What a check found is never dropped for a window
// that is up (the download guide, a question): what it shows of its own
// accord waits for that window to go (OwnPrompt).
class Upgrade : public QObject
{
    Q_OBJECT
public:
    static Upgrade *instance();
    ~Upgrade() override;

    static constexpr int kWatchdogMs = 10000;
    static constexpr int kParseDelayMs = 1000;

    // Starts a check and returns at once. A check asked for while one runs
    // joins it: no second transfer; with showDialog the dialog shows and the
    // watchdog of a running transfer starts again.
    void checkUpdate(bool showDialog);
    bool isChecking() const { return m_phase != Idle; }

    bool isOsVersionSupported() const;
    // Whether the online version of the last description is newer than
    // version. Versions with different numbers of parts are never newer.
    bool isNewerThan(const QString &version) const;

    bool isForceUpdate() const { return m_bForceUpdate; }
    // Whether a check asked to show its dialog (the user's own check).
    bool isShowDialog() const { return m_bShowDialog; }
    QString version() const { return m_version; }
    QString remark() const { return m_remark; }
    QString date() const { return m_date; }
    static QString currentVersion();
    static QString buildDate();

    void setDialogParent(QWidget *parent);
    // The download guide says here while it exists. Nothing waits on it:
    // the guide is modal, and the check's own windows wait for it to go.
    void setGuideShowing(bool showing);
    bool isGuideShowing() const { return m_bGuideShowing; }

    // The rules themselves. A missing part counts as 0 for the system test;
    // a part that is not a number counts as 0 in both.
    static bool osVersionSupported(const QString &local, const QString &minimum);
    static bool versionNewer(const QString &online, const QString &other);

    // The system version the service compares with "osVersion"; the
    // running system's unless set (an empty text passes every minimum).
    void setLocalOsVersion(const QString &version);
    // Tests shorten the watchdog and the wait before the parse.
    void setWatchdogInterval(int ms);
    void setParseDelay(int ms) { m_parseDelayMs = ms; }
    CheckUpdateDlg *checkDialog() const { return m_checkDlg; }
    int lastCallbackId() const { return m_callbackId; }
    // Where the description is saved.
    static QString descriptionPath();

signals:
    void sCloseUpgradeCheck();
    void sNeedUpgrade();
    void sNotNeedUpgrade(bool unsupportOs, const QString &onlineVersion);
    void sUpgrade404(int retCode);

public slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onDownloadDone(int callbackId, int threadIdx);
    void onCancelChekcUpdate();
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                       qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void onNetworkTimerout();

private:
    enum Phase { Idle, Transferring, Parsing };

    Upgrade();
    void connectEngine();
    void parseUpgradeJson();
    // Ends a running transfer: watchdog stopped, transfer cancelled, dialog
    // closed.
    void stopTransfer();
    void fail();
    // The result tip of a check the user did not ask for: once nothing
    // is in the way.
    void showResultTipWhenFree();

    QPointer<CheckUpdateDlg> m_checkDlg;
    OwnPrompt *m_tipPrompt = nullptr;
    bool m_bShowDialog = false;
    int m_callbackId = -1;
    bool m_engineConnected = false;
    bool m_bForceUpdate = false;
    QString m_osVersion;
    QString m_remark;
    QString m_version;
    QString m_date;
    QPointer<QWidget> m_dialogParent;
    bool m_bGuideShowing = false;
    QTimer m_timer;
    Phase m_phase = Idle;
    int m_parseDelayMs = kParseDelayMs;
    QString m_localOsVersion;
    bool m_localOsVersionSet = false;
};

// Whether an update window (installer window, failed dialog, or the account
// window that sets a new account's password) is open; while it is, no
// update check starts on its own.
void setUpgradeWindowOpen(bool open);
bool isUpgradeWindowOpen();
