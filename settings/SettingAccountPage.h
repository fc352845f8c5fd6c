#pragma once

#include "app/LanguageNotify.h"

#include <QFrame>

namespace Ui {
class SettingAccountPage;
}

// The Account page of the settings dialog: the account's e-mail address and
// a masked password, each with a button that opens the dialog changing it.
// The page stores nothing itself.
class SettingAccountPage : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SettingAccountPage(QWidget *parent = nullptr);
    ~SettingAccountPage() override;

    void languageChanged() override;

public slots:
    void onChangeEmailBtnClicked();
    void onChangePwdBtnClicked();
    // Lets the user pick another download folder.
    void onChangeSavedFolderBtnClicked();
    // Any change of the account state refreshes the e-mail shown.
    void onUserLogin(int state);
    // Asks for the log-in dialog unless somebody is logged in.
    void onLabelLoginClicked();

private:
    void refreshEmail();
    // Runs dialog modally, centred over the page.
    void execCentred(QDialog &dialog);

    Ui::SettingAccountPage *m_ui;
};
