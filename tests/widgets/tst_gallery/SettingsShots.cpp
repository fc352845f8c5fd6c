// The settings window on each of its pages and its two account dialogs;
// the pages with the longest texts also in the languages whose texts are
// longest.

#include "Gallery.h"

#include "tests/support/ViewScript.h"

#include "account/User.h"
#include "app/AppUrl.h"
#include "settings/ChangeEmailWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/GeneralSetting.h"
#include "settings/SettingDialog.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/OpenFrameWebview.h"
#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

using Gallery::keepServicesLocal;

// The user logged in, with the address the account pages show; dialogs
// read it when built.
void logIn()
{
    Config::instance()->setUserInfo(QStringLiteral(R"({"username":"Ann","email":"ann@example.com"})"));
    User::instance()->loadUserInfo();
    User::instance()->setUserState(User::LoggedIn, QStringLiteral("Ann"));
}

void logOutWhenGone(QWidget *widget)
{
    QObject::connect(widget, &QObject::destroyed, [] {
        User::instance()->setUserState(User::LoggedOut, QString());
        Config::instance()->setUserInfo(QString());
    });
}

// The stack page each navigation button shows.
const char *const kPages[][2] = {{"settingsNavGeneralBtn", "stackGeneralPage"},
                                 {"settingsNavDownloadBtn", "stackDownloadPage"},
                                 {"settingsNavAccountBtn", "stackAccountPage"},
                                 {"settingsNotificationBtn", "stackNotificationPage"}};

// The dialog on a page, reached as users reach it: opened on the General
// page as the title bars open it, then the page's navigation button
// clicked, or for the Account page of a logged-out user (its button is
// hidden) through showAccountPage.
SettingDialog *settings(Gallery::Stage &stage, const char *navButton, bool loggedIn)
{
    keepServicesLocal();
    if (loggedIn)
        logIn();
    auto *dialog = new SettingDialog(nullptr);
    if (loggedIn)
        logOutWhenGone(dialog);
    const QString name = QLatin1String(navButton);
    const QString pageName = name.isEmpty() ? QStringLiteral("stackAccountPage") : [&name] {
        for (const auto &pair : kPages)
            if (name == QLatin1String(pair[0]))
                return QString::fromLatin1(pair[1]);
        return QString();
    }();
    stage.afterShow([dialog, name, pageName, loggedIn] {
        // The navigation settles once the login state is known: a
        // logged-out user's Account button goes shortly after the build.
        auto *account = dialog->findChild<QPushButton *>(QStringLiteral("settingsNavAccountBtn"));
        QTRY_COMPARE(account->isHidden(), !loggedIn);
        dialog->showGeneralPage();
        if (name.isEmpty()) {
            dialog->showAccountPage();
        } else {
            auto *button = dialog->findChild<QPushButton *>(name);
            QVERIFY(button);
            button->click();
        }
        auto *stack = dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE(stack->currentWidget()->objectName(), pageName);
    });
    stage.check([dialog, name, pageName] {
        // The page shown is the one named, and the checked button is its own.
        auto *stack = dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), pageName);
        for (const auto &pair : kPages) {
            auto *button = dialog->findChild<QPushButton *>(QLatin1String(pair[0]));
            QVERIFY(button);
            if (button->isChecked())
                QVERIFY2(QLatin1String(pair[1]) == pageName, pair[0]);
        }
        if (!name.isEmpty())
            QVERIFY(dialog->findChild<QPushButton *>(name)->isChecked());
    });
    return dialog;
}

// Each hint is drawn lighter than typed text.
void checkHints(QWidget *dialog, const QStringList &edits)
{
    for (const QString &name : edits) {
        auto *edit = dialog->findChild<QLineEdit *>(name);
        QVERIFY2(edit, qPrintable(name));
        const QColor hint = edit->palette().color(QPalette::PlaceholderText);
        const QColor text = edit->palette().color(QPalette::Text);
        QVERIFY2(qGray(hint.rgb()) > qGray(text.rgb()) + 40 || hint.alpha() < 160, qPrintable(name));
    }
}

QLabel *label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

GALLERY_SHOT_IN("settings/SettingDialog-general-logged-out", Screen, "de ja fr pt")
{
    return settings(stage, "settingsNavGeneralBtn", false);
}

GALLERY_SHOT_IN("settings/SettingDialog-download", Screen, "de ja fr pt")
{
    return settings(stage, "settingsNavDownloadBtn", false);
}

GALLERY_SHOT_IN("settings/SettingDialog-notification", Screen, "de ja fr pt")
{
    return settings(stage, "settingsNotificationBtn", false);
}

GALLERY_SHOT("settings/SettingDialog-account-logged-in", Screen)
{
    return settings(stage, "settingsNavAccountBtn", true);
}

GALLERY_SHOT("settings/SettingDialog-account-logged-out", Screen)
{
    return settings(stage, "", false);
}

GALLERY_SHOT("settings/SettingDialog-general-logged-in", Screen)
{
    return settings(stage, "settingsNavGeneralBtn", true);
}

GALLERY_SHOT("settings/ChangeEmailWindow-empty", Screen)
{
    keepServicesLocal();
    logIn();
    auto *dialog = new ChangeEmailWindow(nullptr);
    logOutWhenGone(dialog);
    stage.check([dialog] { checkHints(dialog, {QStringLiteral("changeNewEmailEdit"), QStringLiteral("changePwdEdit")}); });
    return dialog;
}

GALLERY_SHOT("settings/ChangeEmailWindow-error", Screen)
{
    keepServicesLocal();
    logIn();
    auto *dialog = new ChangeEmailWindow(nullptr);
    logOutWhenGone(dialog);
    // Sent empty: each field's line says what it lacks.
    stage.afterShow([dialog] { dialog->onSubmitBtnClicked(); });
    stage.check([dialog] {
        QVERIFY(!label(dialog, "changeNewEmailLabel")->text().isEmpty());
        QVERIFY(label(dialog, "changeNewEmailLabel")->isVisible());
    });
    return dialog;
}

GALLERY_SHOT_IN("settings/ChangePasswordWindow-empty", Screen, "de ja")
{
    keepServicesLocal();
    logIn();
    auto *dialog = new ChangePasswordWindow(nullptr);
    logOutWhenGone(dialog);
    stage.check([dialog] {
        checkHints(dialog, {QStringLiteral("changePwdEdit"), QStringLiteral("changeNewPwdEdit"),
                            QStringLiteral("changeNewPwd2Edit")});
    });
    return dialog;
}

GALLERY_SHOT_IN("settings/ChangePasswordWindow-error", Screen, "de ja")
{
    keepServicesLocal();
    logIn();
    auto *dialog = new ChangePasswordWindow(nullptr);
    logOutWhenGone(dialog);
    stage.afterShow([dialog] {
        dialog->findChild<QLineEdit *>(QStringLiteral("changePwdEdit"))->setText(QStringLiteral("secret12"));
        dialog->findChild<QLineEdit *>(QStringLiteral("changeNewPwdEdit"))->setText(QStringLiteral("secret34"));
        dialog->findChild<QLineEdit *>(QStringLiteral("changeNewPwd2Edit"))->setText(QStringLiteral("secret35"));
        dialog->onSubmitBtnClicked();
    });
    stage.check([dialog] {
        // As read: a wrapping label keeps Japanese words whole with joiners.
        QCOMPARE(QString(label(dialog, "changeNewPwd2Label")->text()).remove(QChar(0x2060)),
                 QCoreApplication::translate("ChangePasswordWindow", "The password does not match the previous one."));
        QVERIFY(label(dialog, "changeNewPwd2Label")->isVisible());
    });
    return dialog;
}

// "Clear browsing data" from the General page: the question in the
// program's typeface, on a card framed as the other dialogs are.
GALLERY_SHOT_IN("settings/ClearBrowsingData", Screen, "de ja")
{
    keepServicesLocal();
    CefBridge::createInstance(nullptr);
    // Built inside the settings page, as the page builds it.
    QWidget owner;
    OpenFrameWebview *dialog = GeneralSetting::newClearDataDialog(&owner).release();
    // The card: the page where its shadow lies round it, else the whole
    // window with the edge line round the page.
    stage.setFrame(dialog->findChild<QWidget *>(
        WindowLook::translucentWindows() ? QStringLiteral("webView") : QStringLiteral("frame")));
    stage.check([dialog] {
        // Where windows are opaque no clear ground is left round the page.
        QVERIFY(WindowLook::translucentWindows() || !dialog->testAttribute(Qt::WA_TranslucentBackground));
    });
    stage.afterShow([dialog] {
        QPointer<CefViewWidget> view = CefBridge::instance()->findAppView(dialog->pageId(), -1);
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(!view || view->isLoadFinished(), 30000);
        QVERIFY(view);
        // Drawn once its faces are in.
        QTRY_VERIFY_WITH_TIMEOUT(
            evalInView(view, QStringLiteral("document.fonts.size > 0 && [...document.fonts].every("
                                            "f => f.status === 'loaded')"))
                .toBool(),
            10000);
        QTest::qWait(300);
    });
    return dialog;
}
