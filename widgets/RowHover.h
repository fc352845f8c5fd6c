#pragma once

#include <optional>

class QEvent;
class QWidget;

// A list row that shows more under the pointer can miss its leave event:
// a dialog opened from it takes the pointer, or its window goes to the tray
// and comes back with the pointer anywhere. Its event() hands each event
// here after its own handling and, for those that tell, learns whether it
// is under the pointer now: on being shown or hidden, on a modal dialog's
// coming and going over its window (the window hands these on to its
// children) and on its window's activation. On activation only a row that
// shows its hover (shown) asks where the pointer is: a row under the
// pointer that does not show it gets its enter event, and asking the
// display for every row of a long list stalls each activation.
namespace RowHover {

std::optional<bool> hoveredAfter(const QWidget *row, const QEvent *event, bool shown);

} // namespace RowHover
