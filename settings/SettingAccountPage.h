#pragma once

#include <QFrame>

namespace Ui {
class SettingAccountPage;
}

// Placeholder of the Account page: the real page (the account's e-mail and
// password with their change dialogs) replaces this file.
class SettingAccountPage : public QFrame
{
    Q_OBJECT
public:
    explicit SettingAccountPage(QWidget *parent = nullptr);
    ~SettingAccountPage() override;

private:
    Ui::SettingAccountPage *m_ui;
};
