// The settings window on each of its pages and its two account dialogs.

#include "Gallery.h"

#include "account/User.h"
#include "app/AppUrl.h"
#include "settings/ChangeEmailWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/SettingDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The dialogs check addresses with the account service: here a closed
// local port.
void keepServicesLocal()
{
    const QString nowhere = QStringLiteral("http://127.0.0.1:9");
    AppUrl::setOrigin(AppUrl::Origin::BackendBase, nowhere);
    AppUrl::setOrigin(AppUrl::Origin::ConfigService, nowhere);
    AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, nowhere);
}

// The user logged in for as long as the widget lives.
void logInWhile(QWidget *widget)
{
    User::instance()->setUserState(User::LoggedIn, QStringLiteral("Ann"));
    QObject::connect(widget, &QObject::destroyed,
                     [] { User::instance()->setUserState(User::LoggedOut, QString()); });
}

SettingDialog *settings(Gallery::Stage &stage, const char *page)
{
    keepServicesLocal();
    auto *dialog = new SettingDialog(nullptr);
    const QString shown = QLatin1String(page);
    stage.afterShow([dialog, shown] {
        if (shown == QLatin1String("general"))
            dialog->onNavGeneralClicked(true);
        else if (shown == QLatin1String("download"))
            dialog->onNavDownloadClicked(true);
        else if (shown == QLatin1String("account"))
            dialog->onNavAccountClicked(true);
        else
            dialog->onNavNotificationClicked(true);
        // The navigation settles once the login state is known.
        QTest::qWait(400);
    });
    return dialog;
}

QLabel *label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

GALLERY_SHOT("settings/SettingDialog-general-logged-out", Screen)
{
    return settings(stage, "general");
}

GALLERY_SHOT("settings/SettingDialog-download", Screen)
{
    return settings(stage, "download");
}

GALLERY_SHOT("settings/SettingDialog-notification", Screen)
{
    return settings(stage, "notification");
}

GALLERY_SHOT("settings/SettingDialog-account-logged-in", Screen)
{
    SettingDialog *dialog = settings(stage, "account");
    logInWhile(dialog);
    return dialog;
}

GALLERY_SHOT("settings/SettingDialog-account-logged-out", Screen)
{
    return settings(stage, "account");
}

GALLERY_SHOT("settings/SettingDialog-general-logged-in", Screen)
{
    SettingDialog *dialog = settings(stage, "general");
    logInWhile(dialog);
    return dialog;
}

GALLERY_SHOT("settings/ChangeEmailWindow-empty", Screen)
{
    keepServicesLocal();
    auto *dialog = new ChangeEmailWindow(nullptr);
    logInWhile(dialog);
    return dialog;
}

GALLERY_SHOT("settings/ChangeEmailWindow-error", Screen)
{
    keepServicesLocal();
    auto *dialog = new ChangeEmailWindow(nullptr);
    logInWhile(dialog);
    // Sent empty: each field's line says what it lacks.
    stage.afterShow([dialog] { dialog->onSubmitBtnClicked(); });
    stage.check([dialog] {
        QVERIFY(!label(dialog, "changeNewEmailLabel")->text().isEmpty());
        QVERIFY(label(dialog, "changeNewEmailLabel")->isVisible());
    });
    return dialog;
}

GALLERY_SHOT("settings/ChangePasswordWindow-empty", Screen)
{
    keepServicesLocal();
    auto *dialog = new ChangePasswordWindow(nullptr);
    logInWhile(dialog);
    return dialog;
}

GALLERY_SHOT("settings/ChangePasswordWindow-error", Screen)
{
    keepServicesLocal();
    auto *dialog = new ChangePasswordWindow(nullptr);
    logInWhile(dialog);
    stage.afterShow([dialog] {
        dialog->findChild<QLineEdit *>(QStringLiteral("changePwdEdit"))->setText(QStringLiteral("secret12"));
        dialog->findChild<QLineEdit *>(QStringLiteral("changeNewPwdEdit"))->setText(QStringLiteral("secret34"));
        dialog->findChild<QLineEdit *>(QStringLiteral("changeNewPwd2Edit"))->setText(QStringLiteral("secret35"));
        dialog->onSubmitBtnClicked();
    });
    stage.check([dialog] {
        QCOMPARE(label(dialog, "changeNewPwd2Label")->text(),
                 QStringLiteral("The password does not match the previous one."));
        QVERIFY(label(dialog, "changeNewPwd2Label")->isVisible());
    });
    return dialog;
}
