#pragma once

#include "widgets/BaseDialog.h"

class DownloadSetting;
class GeneralSetting;

namespace Ui {
class settingFrame;
}

// The modal settings window: a title bar, a navigation column and a stack
// of four pages (General, Download, Account, Notification). Its only way
// out is the close button, which stores the Download and General pages'
// pending values before it closes. Built on the opener's stack for one
// opening; the opener picks the first page and runs exec().
class SettingDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit SettingDialog(QWidget *parent = nullptr);
    ~SettingDialog() override;

    // Toggle their navigation button; on the button already checked they
    // change nothing.
    void showGeneralPage();
    void showDownloadPage();
    void showAccountPage();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onConfirmClicked();
    void onCancelClicked();
    // Each shows its own page whatever the argument; called directly they
    // leave the buttons as they are.
    void onNavDownloadClicked(bool checked);
    void onNavGeneralClicked(bool checked);
    void onNavAccountClicked(bool checked);
    void onNavNotificationClicked(bool checked);

private:
    Ui::settingFrame *m_ui;
    DownloadSetting *m_downloadPage = nullptr;
    GeneralSetting *m_generalPage = nullptr;
};
