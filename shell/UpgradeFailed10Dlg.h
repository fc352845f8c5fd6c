#pragma once

#include "shell/UpgradeWindowDrag.h"

#include <QDialog>

// "Update check failed", with a link to the product's download page. While
// it exists an update window counts as open, so no automatic check starts.
class UpgradeFailed10Dlg : public UpgradeDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit UpgradeFailed10Dlg(QWidget *parent = nullptr);
    ~UpgradeFailed10Dlg() override;

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();

protected:
    // Skips the dialog's centring over its parent, which is the hidden
    // check window: the window system places it like any new window.
    void showEvent(QShowEvent *event) override;
};
