#pragma once

#include "shell/UpgradeForms.h"
#include "shell/UpgradeWindowDrag.h"

#include <QDialog>

class InstallerDownload;
class QTimer;

// The installer window of a forced update: downloads and launches like the
// optional one, but is modal and cannot be dismissed; its cross only offers
// to quit the program. The action button shows only after a failure
// ("Retry") or once the installer is ready ("Install").
class UpgradeProgressForce10Dlg : public UpgradeDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit UpgradeProgressForce10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

    bool isInstallReady() const { return m_bInstallReady; }
    int callbackId() const;
    const UpgradeForms::InstallerForm &form() const { return m_form; }

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();
    void onProgress(int percent);
    void onDownloadDone();
    void onDownloadFailed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void installUpgrade();
    void runInstaller();
    void showFailed();
    void setMessage(const QString &text);

    UpgradeForms::InstallerForm m_form;
    InstallerDownload *m_download = nullptr;
    bool m_bInstallReady = false;
    // A failed verification replaced the intro text: Retry puts it back.
    bool m_bVerifyFailed = false;
    QTimer *m_readyTimer = nullptr;
    QTimer *m_launchTimer = nullptr;
};
