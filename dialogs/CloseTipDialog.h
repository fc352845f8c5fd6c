#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class closeTipDialog;
}

// Asked when a main window closes: go on in the system tray or quit, and
// whether to ask again. OK stores the answer and accepts; the close button
// rejects and stores nothing. The opener reads isExitChosen() after an
// accepted exec().
class CloseTipDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit CloseTipDialog(QWidget *parent = nullptr);
    ~CloseTipDialog() override;

    bool isExitChosen() const { return !m_trayChosen; }

public slots:
    void onNeverShowThisBtnToggled(bool checked);
    void onOkBtnClicked();
    void onCloseClicked();
    void onExitToggled(bool checked);
    void onTrayToggled(bool checked);

private:
    Ui::closeTipDialog *m_ui;
    bool m_trayChosen = false;
    bool m_neverShow = false;
};
