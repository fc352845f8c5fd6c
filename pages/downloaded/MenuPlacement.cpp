/*
 * Adjusts the points where pop-up menus open: one function pulls a menu back from the right and
 * bottom edges, the other shifts it left while the main window is maximised.
 */
#include "pages/downloaded/MenuPlacement.h"

#include "widgets/MainWindowPointer.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

const int kMaximizedShift = 186;

} // namespace

QPoint keepMenuInWorkArea(QPoint pt, QSize menuSize)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pt;
    const QRect area = screen->availableGeometry();
    // With area.right() at 1919, a menu 200 wide at x = 1800 would reach 2000, so it moves to
    // 1719.
    if (pt.x() + menuSize.width() > area.right())
        pt.setX(area.right() - menuSize.width());
    if (pt.y() + menuSize.height() > area.bottom())
        pt.setY(area.bottom() - menuSize.height());
    return pt;
}

QPoint menuStartPoint(QPoint globalPos)
{
    if (g_mainWindow && g_mainWindow->isMaximized())
        globalPos.rx() -= kMaximizedShift;
    return globalPos;
}
