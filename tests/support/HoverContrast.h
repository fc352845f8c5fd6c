#pragma once

// Shared by the title bar tests: how far a window button's picture under
// the mouse stands out from the bar behind it.

#include "tests/support/SelectedRowGround.h"
#include "tests/support/TestEnv.h"
#include "tests/support/WcagContrast.h"

#include <QAbstractButton>
#include <QImage>
#include <QMenu>
#include <QtTest>

// The waits below end as soon as their event comes; their bound leaves
// room for a machine whose processor is shared with three other tests.
inline int hoverWaitBound()
{
    return 20000 * TestEnv::timeScale();
}

// With the pointer moved onto the button, the largest difference in one
// colour channel between any pixel of the button, as the window shows it,
// and the bar's colour at the button's corner, which its pictures leave
// bare. A hovered picture drawn for another background drops to a few
// levels: it vanishes. -1 when the pointer did not reach the button.
inline int hoverContrast(QAbstractButton *button)
{
    QTest::mouseMove(button, button->rect().center());
    if (!QTest::qWaitFor([button] { return button->underMouse(); }, hoverWaitBound()))
        return -1;
    QWidget *window = button->window();
    const QImage hovered = window->grab(QRect(button->mapTo(window, QPoint(0, 0)), button->size())).toImage();
    const QRgb bar = hovered.pixel(0, 0);
    int most = 0;
    for (int y = 0; y < hovered.height(); ++y) {
        for (int x = 0; x < hovered.width(); ++x) {
            const QRgb p = hovered.pixel(x, y);
            most = qMax(most, qMax(qAbs(qRed(p) - qRed(bar)),
                                   qMax(qAbs(qGreen(p) - qGreen(bar)), qAbs(qBlue(p) - qBlue(bar)))));
        }
    }
    return most;
}

// Minimises window with a click on its button min and shows it again: the
// window went from under the pointer, so the button must show no hover.
inline bool noHoverAfterMinimise(QWidget *window, QAbstractButton *min)
{
    QTest::mouseMove(min, min->rect().center());
    if (!QTest::qWaitFor([min] { return min->underMouse(); }, hoverWaitBound()))
        return false;
    QTest::mouseClick(min, Qt::LeftButton);
    if (!QTest::qWaitFor([window] { return window->isMinimized(); }, hoverWaitBound()))
        return false;
    window->showNormal();
    if (!QTest::qWaitFor([window] { return !window->isMinimized(); }, hoverWaitBound()))
        return false;
    return !min->underMouse();
}

// A data table of the window buttons both bars always show, by object
// name, in the column "button".
inline void addWindowButtonRows()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"title_optbtn", "title_minbtn", "title_maxbtn", "title_closebtn"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// How far the picture's most distinct pixel stands out (WCAG ratio) from the
// colour that covers most of it: a glyph or a text against its ground.
inline double strongestRatio(const QImage &shot)
{
    const QColor ground = SelectedRowGround::mostCommon(shot);
    double best = 1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            best = qMax(best, WcagContrast::ratio(QColor::fromRgb(shot.pixel(x, y)), ground));
    }
    return best;
}

// Opens the menu, moves the pointer onto the entry and measures its text
// against the ground it is drawn on then: the ground is the colour most of
// the entry shows, the text the pixel furthest from it in luminance. A text
// left in its resting colour on a dark hover ground reads barely above 1.
// 0 when the menu did not open or the entry did not take the pointer.
inline double menuHoverRatio(QMenu *menu, QAction *action)
{
    const int bound = hoverWaitBound();
    menu->popup(QPoint(200, 200));
    if (!QTest::qWaitForWindowExposed(menu, bound))
        return 0;
    const QRect entry = menu->actionGeometry(action);
    // A menu takes the pointer only once it has moved some way since the
    // menu opened: move it to and fro across the entry until it does.
    bool left = true;
    const bool reached = QTest::qWaitFor(
        [menu, action, entry, &left] {
            QTest::mouseMove(menu, left ? QPoint(entry.left() + 2, entry.center().y()) : entry.center());
            left = !left;
            return menu->activeAction() == action;
        },
        bound);
    if (!reached) {
        menu->hide();
        return 0;
    }
    const QImage shot = menu->grab(entry).toImage();
    menu->hide();
    return strongestRatio(shot);
}
