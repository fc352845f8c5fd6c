#pragma once

#include "account/AccountPanel.h"

namespace Ui {
class UcNormalLicense;
}

// The account panel in its licence form: like UcNormal, but it closes on
// every focus-out, also when the focus moves to one of its own buttons.
class UcNormalLicense : public AccountPanel
{
    Q_OBJECT
public:
    explicit UcNormalLicense(QWidget *parent = nullptr);
    ~UcNormalLicense() override;

signals:
    void sChangePwd();

public slots:
    void onLogoutClicked();
    void onChangePwdClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::UcNormalLicense *m_ui;
};
