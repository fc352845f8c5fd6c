#include "settings/SettingAccountPage.h"

#include "ui_SettingAccountPage.h"

SettingAccountPage::SettingAccountPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::SettingAccountPage)
{
    m_ui->setupUi(this);
}

SettingAccountPage::~SettingAccountPage()
{
    delete m_ui;
}
