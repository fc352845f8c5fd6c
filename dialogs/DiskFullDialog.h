#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class diskFullDialog;
}

// Asked before a download on a nearly full volume: OK (accepted) means
// "change the download folder instead", No or the close button (rejected)
// "download anyway". Openers skip the question while isShowing() is true.
class DiskFullDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit DiskFullDialog(QWidget *parent = nullptr);
    ~DiskFullDialog() override;

    // True exactly while a question is pending: from construction until an
    // answer or the dialog's destruction. GUI thread only.
    static bool isShowing() { return s_showing; }

public slots:
    void onNeverShowThisBtnToggled(bool checked);
    void onOkBtnClicked();
    void onCloseClicked();

private:
    static bool s_showing;
    Ui::diskFullDialog *m_ui;
};
