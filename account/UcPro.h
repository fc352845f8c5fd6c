#pragma once

#include "account/AccountPanel.h"

namespace Ui {
class UcPro;
}

// The account panel of a pro account (gold look): like UcNormal, and its
// labels can be refreshed.
class UcPro : public AccountPanel
{
    Q_OBJECT
public:
    explicit UcPro(QWidget *parent = nullptr);
    ~UcPro() override;

signals:
    void sChangePwd();

public slots:
    void onLogoutClicked();
    void onChangePwdClicked();
    // Reads the name and e-mail from the account model again.
    void onUpdateUcContent();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::UcPro *m_ui;
};
