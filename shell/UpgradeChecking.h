#pragma once

#include "shell/UpgradeWindowDrag.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The small dialog behind every "Check for Updates": starts one check
// through the update service, fills its bar in ten one-second steps and
// turns the service's answer into the latest-version or the failed dialog.
// A found update closes it; the window listening to the service offers it.
// Its opener runs it with exec().
class UpgradeChecking : public UpgradeDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit UpgradeChecking(QWidget *parent = nullptr);
    ~UpgradeChecking() override;

    int progressStep() const { return m_progressStep; }

public slots:
    void onCloseClicked();
    void onCloseUpgradeCheck();
    void onNotNeedUpgrade(bool unsupportOs, const QString &onlineVersion);
    void onUpgrade404(int retCode);
    void onTimeout();

private:
    QWidget *m_widget = nullptr;
    QLabel *m_label = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    int m_progressStep = 0;
    QTimer m_timer;
};
