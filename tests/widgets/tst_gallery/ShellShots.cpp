// The product window's title bar, the update check dialog and the
// full-screen notice of the browser pane.

#include "Gallery.h"

#include "shell/CheckUpdateDlg.h"
#include "shell/VelkoraMainTitleWd.h"
#include "shell/WindowShell.h"
#include "web/FullScreenNotification.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The bar acts on its parent's parent, as in the product window's form:
// a frameless window holding a container holding the bar.
QWidget *titleBarWindow(VelkoraMainTitleWd **bar)
{
    auto *window = new QWidget;
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(window);
    outer->addWidget(container);
    auto *inner = new QVBoxLayout(container);
    inner->setContentsMargins(0, 0, 0, 0);
    *bar = new VelkoraMainTitleWd(container);
    (*bar)->setFixedHeight(48);
    (*bar)->setVersionText(QStringLiteral("1.4.2"));
    inner->addWidget(*bar);
    window->resize(1100, 48);
    return window;
}

QPushButton *button(QWidget *bar, const char *name)
{
    return bar->findChild<QPushButton *>(QLatin1String(name));
}

CheckUpdateDlg *checkDialog(CheckUpdateDlg::SHOW_STATE state)
{
    auto *dialog = new CheckUpdateDlg;
    dialog->setShowState(state);
    return dialog;
}

// The update service shows one of two pages; each shot shows its own page
// alone.
void checkPage(Gallery::Stage &stage, CheckUpdateDlg *dialog, const char *shown, const char *hidden)
{
    stage.check([dialog, shown, hidden] {
        QVERIFY2(dialog->findChild<QWidget *>(QLatin1String(shown))->isVisible(), shown);
        QVERIFY2(!dialog->findChild<QWidget *>(QLatin1String(hidden))->isVisible(), hidden);
    });
}

} // namespace

GALLERY_SHOT("shell/VelkoraMainTitleWd-normal", Grab)
{
    VelkoraMainTitleWd *bar = nullptr;
    QWidget *window = titleBarWindow(&bar);
    stage.check([bar] {
        QVERIFY(button(bar, "title_maxbtn")->isVisible());
        QVERIFY(!button(bar, "title_resbtn")->isVisible());
    });
    return window;
}

GALLERY_SHOT("shell/VelkoraMainTitleWd-maximised", Grab)
{
    VelkoraMainTitleWd *bar = nullptr;
    QWidget *window = titleBarWindow(&bar);
    // The bar's own button maximises the window.
    stage.afterShow([bar] {
        button(bar, "title_maxbtn")->click();
        QTRY_VERIFY(button(bar, "title_resbtn")->isVisible());
        QTest::qWait(200);
    });
    stage.check([bar] { QVERIFY(!button(bar, "title_maxbtn")->isVisible()); });
    return window;
}

// The dark bar with the pointer over Minimise and the option button held.
GALLERY_SHOT("shell/VelkoraMainTitleWd-hover", Grab)
{
    VelkoraMainTitleWd *bar = nullptr;
    QWidget *window = titleBarWindow(&bar);
    stage.afterShow([bar] {
        QPushButton *minimise = button(bar, "title_minbtn");
        QTest::mouseMove(minimise, minimise->rect().center());
        QTRY_VERIFY(minimise->underMouse());
        button(bar, "title_optbtn")->setDown(true);
    });
    return window;
}

GALLERY_SHOT("shell/CheckUpdateDlg-checking", Screen)
{
    CheckUpdateDlg *dialog = checkDialog(CheckUpdateDlg::SHOW_CHECKING);
    dialog->setProgress(40);
    checkPage(stage, dialog, "progress_wd", "tipWd");
    return dialog;
}

// The answer of a check the user asked for, worded as the update service
// words it.
GALLERY_SHOT_IN("shell/CheckUpdateDlg-result", Screen, "de ja")
{
    CheckUpdateDlg *dialog = checkDialog(CheckUpdateDlg::SHOW_RESULT);
    dialog->setShowTip(QCoreApplication::translate("Upgrade", "You're on the latest version %1").arg(QStringLiteral("1.4.2")));
    checkPage(stage, dialog, "tipWd", "progress_wd");
    return dialog;
}

GALLERY_SHOT("web/FullScreenNotification", Grab)
{
    // Over a dark stand-in for the full-screen page, centred as the browser
    // pane places it.
    auto *page = new QWidget;
    page->setStyleSheet(QStringLiteral("background-color: #3a3f44;"));
    page->resize(1280, 520);
    auto *notice = new FullScreenNotification(page);
    notice->setTimings(600000, 1000);
    notice->adjustSize();
    notice->move((page->width() - notice->width()) / 2, (page->height() - notice->height()) / 2);
    Q_UNUSED(stage);
    return page;
}

GALLERY_SHOT_IN("shell/TrayMenu-hover", Screen, "de ja")
{
    // The tray's menu with the pointer on its first entry, over a window.
    auto *window = new QWidget;
    window->resize(320, 160);
    auto *shell = new WindowShell(window);
    shell->initTray();
    stage.afterShow([&stage, window, shell] {
        QMenu *menu = shell->trayMenu();
        menu->popup(window->mapToGlobal(QPoint(40, 30)));
        QTRY_VERIFY(menu->isVisible());
        menu->setActiveAction(menu->actions().first());
        stage.addWindow(menu);
    });
    return window;
}
