// The native window's title bar: logged out and logged in, with the search
// edit focused, and with the option menu open on its Language submenu.

#include "Gallery.h"

#include "tests/native/TitleBarHarness.h"
#include "tests/support/WindowActivation.h"
#include "tests/support/WindowSystemSync.h"

#include "account/User.h"
#include "native/MainTitleWd.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QtTest>

namespace {

// Every picture the bar and its menu name, beyond those of the brand's
// window buttons that the style sheets name.
const char *const kPictures[] = {
    ":/image/title_tool/nav_search_delete@2x.png", ":/image/title_tool/nav_search@2x.png",
    ":/image/nav_paste.png", ":/image/title_tool/freetrial@2x.png", ":/image/mrq/help.png",
    ":/image/logo/velkora/title_logo.png", ":/image/opt_lang@2x.png", ":/image/opt_settings@2x.png",
    ":/image/opt_help@2x.png", ":/image/opt_update@2x.png", ":/image/opt_about@2x.png",
    ":/image/opt_lang_checked@2x.png",
};

QWidget *bar(Gallery::Stage &stage, bool loggedIn, MainTitleWd **out, int height = 48)
{
    User::instance()->setUserState(loggedIn ? User::LoggedIn : User::LoggedOut, QStringLiteral("Ann"));
    MainTitleWd *title = nullptr;
    BaseDialog *window = buildTitleBarWindow(&title, 1280, height);
    title->setVersionText(QStringLiteral("1.0.1_2026.12.01"));
    stage.check([title, loggedIn] {
        QCOMPARE(titleBarChild(title, "title_login2btn")->isVisible(), !loggedIn);
        QCOMPARE(titleBarChild(title, "title_userbtn")->isVisible(), loggedIn);
        QVERIFY(!titleBarChild<QLabel>(title, "label_logo")->pixmap(Qt::ReturnByValue).isNull());
        for (const char *picture : kPictures)
            QVERIFY2(!QPixmap(QLatin1String(picture)).isNull(), picture);
    });
    if (out)
        *out = title;
    return window;
}

} // namespace

GALLERY_SHOT("native/MainTitleWd-loggedout", Grab)
{
    return bar(stage, false, nullptr);
}

GALLERY_SHOT("native/MainTitleWd-loggedin", Grab)
{
    return bar(stage, true, nullptr);
}

GALLERY_SHOT("native/MainTitleWd-searchfocused", Grab)
{
    MainTitleWd *title = nullptr;
    QWidget *window = bar(stage, true, &title);
    stage.afterShow([window, title] {
        QVERIFY(activateForTest(window));
        title->searchEdit()->setFocus();
        title->searchEdit()->setText(QStringLiteral("lofi beats"));
        QTRY_COMPARE(title->searchEdit()->width(), 420);
    });
    stage.check([title] {
        QVERIFY(!titleBarChild<QWidget>(title, "title_pasteWidget")->isVisible());
        QVERIFY(title->searchEdit()->hasFocus());
    });
    return window;
}

// The white bar with the pointer over Minimise and the option button held.
GALLERY_SHOT("native/MainTitleWd-hover", Grab)
{
    MainTitleWd *title = nullptr;
    QWidget *window = bar(stage, false, &title);
    stage.afterShow([title] {
        QPushButton *minimise = titleBarChild(title, "title_minbtn");
        QTest::mouseMove(minimise, minimise->rect().center());
        QTRY_VERIFY(minimise->underMouse());
        titleBarChild(title, "title_optbtn")->setDown(true);
    });
    return window;
}

GALLERY_SHOT("native/MainTitleWd-optionmenu", Screen)
{
    MainTitleWd *title = nullptr;
    QWidget *window = bar(stage, false, &title, 420);
    stage.afterShow([&stage, title] {
        title->onOptBtnClicked();
        QMenu *menu = title->optionMenu();
        QTRY_VERIFY(menu->isVisible());
        stage.addWindow(menu);
        QAction *language = menu->actions().first();
        QMenu *languages = language->menu();
        menu->setActiveAction(language);
        languages->popup(menu->mapToGlobal(menu->actionGeometry(language).topRight()));
        QTRY_VERIFY(languages->isVisible());
        stage.addWindow(languages);
        // Both on the screen and painted before the picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(QTest::qWaitForWindowExposed(languages));
        QVERIFY(windowSystemCaughtUp());
    });
    return window;
}

// The bar of a window cut down to a screen of 1440 x 900 at twice the scale
// (720 of Qt's units, less the shadow's bands where windows blend): every
// button keeps its whole text.
GALLERY_SHOT_IN("native/MainTitleWd-narrow", Grab, "de es fr it ja ko nl pl pt sv zh-cn zh-tw")
{
    MainTitleWd *title = nullptr;
    QWidget *window = bar(stage, false, &title);
    window->setMinimumSize(1, 1);
    window->resize(680, 48);
    stage.check([title] { QCOMPARE(title->width(), 680); });
    return window;
}
