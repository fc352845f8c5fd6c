#pragma once

// Shared by the option menu tests: where a menu's icons start.

#include "app/StartupHelpers.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>

// For each entry with an icon, top to bottom, the first column from the
// menu's left edge that holds dark ink, as the menu paints itself: the
// icons' ink comes before the texts'. -1 where no dark ink is found.
inline QList<int> menuIconColumns(QMenu *menu)
{
    const QImage shot = menu->grab().toImage();
    QList<int> columns;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || action->icon().isNull())
            continue;
        const QRect item = menu->actionGeometry(action);
        int found = -1;
        for (int x = 0; x < shot.width() && found < 0; ++x) {
            for (int y = item.top(); y <= item.bottom() && y < shot.height(); ++y) {
                if (qGray(shot.pixel(x, y)) < 128) {
                    found = x;
                    break;
                }
            }
        }
        columns << found;
    }
    return columns;
}

// Applies the brand's style sheet, which gives the option menus their
// look, for the lifetime of the object.
struct BrandSheetApplied
{
    BrandSheetApplied()
        : previous(qApp->styleSheet())
    {
        qApp->setStyleSheet(brandStyleSheet());
    }
    ~BrandSheetApplied() { qApp->setStyleSheet(previous); }
    QString previous;
};
