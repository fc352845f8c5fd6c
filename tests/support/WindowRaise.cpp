/*
 * Brings the window to a visible, exposed state first, then hides, covers or minimises it and
 * reports whether that state came about.
 */
#include "tests/support/WindowRaise.h"

#include "shell/WindowShell.h"
#include "tests/support/WindowActivation.h"

#include <QTest>
#include <QWidget>

bool placeWindowForRaise(QWidget *window, WindowShell *shell, const QString &place, QWidget *cover)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    if (place == QLatin1String("tray")) {
        shell->onShowTrayIcon();
        return !window->isVisible();
    }
    if (place == QLatin1String("behind")) {
        cover->setWindowTitle(QStringLiteral("cover"));
        cover->setGeometry(window->geometry());
        return activateForTest(cover) && !window->isActiveWindow();
    }
    if (place == QLatin1String("maximised, minimised")) {
        window->showMaximized();
        if (!QTest::qWaitFor([window] { return window->isMaximized(); }))
            return false;
    }
    // Reached by "minimised" and any unlisted place, and by the maximised case once the window
    // reports itself maximised, so that the minimising starts from that state.
    window->showMinimized();
    return QTest::qWaitFor([window] { return window->isMinimized(); });
}
