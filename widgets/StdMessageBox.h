#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class StdMessageBox;
}

// Two-button confirmation box: a rounded pop-up that stays on top, with a
// grey reject button and an accent accept button.
class StdMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit StdMessageBox(QWidget *parent = nullptr);
    ~StdMessageBox() override;

    void setText(const QString &text);
    void setOkText(const QString &text);
    void setCancelText(const QString &text);

    // Runs a box modally; true only when the user accepted it.
    static bool question(const QString &text, const QString &okText, const QString &cancelText,
                         QWidget *parent = nullptr);

private:
    Ui::StdMessageBox *m_ui;
};
