#pragma once

#include <QColor>
#include <QStringList>

class QRect;

// The corners of a card with round corners as the display shows them where
// windows cannot be see-through. The window is shaped to the card and the
// card is square: its outermost pixels all round are its one edge, and
// every pixel between that edge and where the round outline runs reads as
// the card just beside it in the same row. A wedge of the window's own
// ground, of a shadow, of a second edge line or of what lies under the
// window is a fault. Read from the screen in its own pixels, so that a
// scaled display is judged as a user sees it.
namespace CardCorners {

// The edge of an opaque frameless window.
const QColor kEdge(0x8F, 0x8F, 0x8F);

// What is wrong in the four corners of the card that lies at card (global,
// in the program's coordinates); reach is how far the round outline runs
// along each side from a corner, edge the colour the card's edge shows.
// Empty when nothing is.
QStringList wedges(const QRect &card, int reach, const QColor &edge = kEdge);

} // namespace CardCorners
