#include "settings/GeneralSetting.h"

#include "ui_GeneralSetting.h"

GeneralSetting::GeneralSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::generalSettingFrame)
{
    m_ui->setupUi(this);
}

GeneralSetting::~GeneralSetting()
{
    delete m_ui;
}

bool GeneralSetting::isChanged()
{
    return false;
}

void GeneralSetting::save()
{
}
