#pragma once

#include "shell/UpgradeForms.h"
#include "shell/UpgradeWindowDrag.h"

#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

class InstallerDownload;

// The installer window of an accepted optional update: downloads the new
// version's installer with progress, Retry and "Run in Background", and
// after completion starts it with administrator rights once its signature
// holds. At most one exists; while it does, an update window counts as
// open and the update commands bring it forward. Lives until its close
// button or Cancel, which also cancel the download.
class UpgradeProgress10Dlg : public UpgradeDraggable<QMainWindow>
{
    Q_OBJECT
public:
    static constexpr int kReadyDelayMs = 2000;
    static constexpr int kLaunchDelayMs = 500;
    static constexpr int kClickGuardMs = 2000;
    static constexpr int kTopMostIntervalMs = 50;

    explicit UpgradeProgress10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    static UpgradeProgress10Dlg *instance();

    bool isInstallReady() const { return m_bInstallReady; }
    bool isFailed() const { return m_bFailed; }
    bool isBackground() const { return m_bBackground; }
    int callbackId() const;
    QString installerPath() const;
    const UpgradeForms::InstallerForm &form() const { return m_form; }

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onProgress(int percent);
    void onDownloadDone();
    void onDownloadFailed();
    void onTopMost();
    void onNoTopMost();
    void onTimerTopMostTimeOut();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startDownload();
    void installUpgrade();
    void runInstaller();
    void showFailed();
    void setMessage(const QString &text);

    static UpgradeProgress10Dlg *s_instance;
    static QDateTime s_lastClick;

    UpgradeForms::InstallerForm m_form;
    InstallerDownload *m_download = nullptr;
    bool m_bInstallReady = false;
    bool m_bFailed = false;
    bool m_bActive = true;
    bool m_bTopMost = false;
    bool m_bBackground = false;
    QTimer m_topMostTimer;
    // Parented to the window: pending steps go with it.
    QTimer *m_readyTimer = nullptr;
    QTimer *m_launchTimer = nullptr;
};
