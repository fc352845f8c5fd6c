#include "widgets/RowHover.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace RowHover {

namespace {

bool pointerOver(const QWidget *row)
{
    // Only a row of the active window can be under the pointer: while a
    // dialog over it is active the pointer is on the dialog.
    return row->isVisible() && row->isActiveWindow() && row->rect().contains(row->mapFromGlobal(QCursor::pos()));
}

} // namespace

std::optional<bool> hoveredAfter(const QWidget *row, const QEvent *event, bool shown)
{
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        return false;
    case QEvent::Show:
    case QEvent::WindowUnblocked:
        return pointerOver(row);
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (!shown)
            return std::nullopt;
        return pointerOver(row);
    default:
        return std::nullopt;
    }
}

} // namespace RowHover
