/*
 * Waits for the window's exposure, then asks for activation in turns of up to a second. The clock
 * starts before the show, so a slow exposure leaves less time for retries, but one is made in any
 * case.
 */
#include "tests/support/WindowActivation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

bool activateForTest(QWidget *w, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    w->show();
    if (!QTest::qWaitForWindowExposed(w, timeoutMs))
        return false;
    do {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        if (QTest::qWaitForWindowActive(w, 1000))
            return true;
    } while (clock.elapsed() < timeoutMs);
    return false;
}
