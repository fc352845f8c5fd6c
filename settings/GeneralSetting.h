#pragma once

#include <QFrame>

namespace Ui {
class generalSettingFrame;
}

// Placeholder of the General page: the real page (download folder, start
// with the system, adult sites, browser cache) replaces this file. It keeps
// the page operations the settings dialog calls.
class GeneralSetting : public QFrame
{
    Q_OBJECT
public:
    explicit GeneralSetting(QWidget *parent = nullptr);
    ~GeneralSetting() override;

    virtual bool isChanged();
    virtual void save();

private:
    Ui::generalSettingFrame *m_ui;
};
