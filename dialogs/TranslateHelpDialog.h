#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class TranslateHelpDialog;
}

// Invites users to translate the interface. "Send Email" prepares a mail
// to support in the user's mail program, as often as it is pressed; the
// dialog itself sends nothing and stays open.
class TranslateHelpDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit TranslateHelpDialog(QWidget *parent = nullptr);
    ~TranslateHelpDialog() override;

public slots:
    void onCloseClicked();
    void onSendEmailClicked();

private:
    Ui::TranslateHelpDialog *m_ui;
};
