#include "tests/support/WindowSystemSync.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

bool windowSystemCaughtUp(int timeoutMs)
{
    QWidget marker(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                                | Qt::WindowTransparentForInput | Qt::BypassWindowManagerHint);
    // Never takes the focus, and sits in a corner no test looks at.
    marker.setAttribute(Qt::WA_ShowWithoutActivating);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    marker.setGeometry(QRect(screen.bottomRight(), QSize(1, 1)));
    marker.show();
    if (!QTest::qWaitForWindowExposed(&marker, timeoutMs))
        return false;
    // What those events posted in turn (repaints of uncovered parts).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}
