#pragma once

#include "widgets/BaseDialog.h"

#include <QString>

namespace Ui {
class VimeoPwdDialog;
}

// Asks for the password of a private video. OK with a password emits
// sPasswordEntered and waits, inputs off and spinner turning, until the
// dialog's user either accepts it (the password worked) or calls
// setRefused(). The dialog sends nothing itself, and the password is never
// logged.
class VimeoPwdDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit VimeoPwdDialog(QWidget *parent = nullptr);
    ~VimeoPwdDialog() override;

    // The password of the last OK, trimmed; empty before one and after a
    // refusal.
    QString password() const { return m_password; }
    // Back to asking, with the message that the password was wrong.
    void setRefused();

signals:
    void sPasswordEntered(const QString &password);

public slots:
    void onCloseClicked();
    void onOkClicked();
    void onLineEditChanged(const QString &text);

private:
    void setWaiting(bool waiting);

    Ui::VimeoPwdDialog *m_ui;
    QString m_password;
};
