#pragma once

#include "account/AccountPanel.h"

namespace Ui {
class UcNormal;
}

// The account panel under the title bar's account button: the name and
// e-mail of the logged-in account, "Change Password" and "Log out". It
// closes when the focus leaves it for a widget outside it.
class UcNormal : public AccountPanel
{
    Q_OBJECT
public:
    explicit UcNormal(QWidget *parent = nullptr);
    ~UcNormal() override;

signals:
    void sChangePwd();

public slots:
    void onChangePwdClicked();
    void onLogoutClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::UcNormal *m_ui;
};
