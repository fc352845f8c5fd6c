#pragma once

class QRect;
class QRegion;
class QWidget;

// One decision for every frameless window that wants round corners, a soft
// shadow or a dimmed view of what lies under it. Such a window is drawn
// see-through only where the desktop blends windows. Without a compositing
// manager its clear pixels would show black, and nothing can show what lies
// under it but the live windows themselves: it is drawn opaque on white,
// square, with no room kept for a shadow, and a thin grey edge tells it
// from whatever lies below, white page or dark window alike.
namespace WindowLook {

// Whether windows may be see-through now. VELKORA_COMPOSITING=1 or 0 in the
// environment overrides what the display reports.
bool translucentWindows();

// Tests: report a compositing desktop or none, whatever the display says;
// Auto asks the display again.
enum class Compositing { Auto, Present, Absent };
void overrideCompositing(Compositing compositing);

// Makes the widget see-through when it may be: always for a widget inside
// another (it only leaves its parent's paint bare), for a window only where
// windows may be see-through; an opaque window gets its edge. Call it after
// the window flags are set.
void setTranslucent(QWidget *widget);

// For a frameless window that never asks to be see-through and paints its
// own ground, dark or light: where windows are opaque it gets the same
// edge, so that it stands out from a dark desktop and a white one alike.
// Where windows may be see-through the desktop's own look frames it and
// nothing changes. Call it after the window flags are set.
void setEdge(QWidget *window);

// For a window whose visible part is a card inside it, the rest left clear
// for a shadow: a panel widget, or a rectangle of a picture the window
// paints (window coordinates). Where the window is opaque it is shaped to
// the card, so that no plate of its own ground stands round the card and
// what lies below shows there, live; its edge runs round the card. Does
// nothing to a see-through window. Call it before or after setTranslucent.
void setPanel(QWidget *window, QWidget *panel);
void setPanel(QWidget *window, const QRect &card);
// A part of such a window beside its card that shows as well, in window
// coordinates: the triangle of a tip that points at something. It takes no
// edge of its own.
void setPanelPointer(QWidget *window, const QRegion &pointer);

// Whether shadows drawn into the clear margins of the widget's window show,
// so that room kept for them is worth keeping: the window is see-through,
// never asked to be, or shows the window below (keepBackdrop).
bool shadowsShow(const QWidget *widget);

// For an opaque window that lies over its parent's window to dim it or to
// leave parts of it clear: it paints that window under its own paint, as
// the window draws itself now (never a picture of the screen, which would
// be stale and slow), so those parts look as they would over the live
// window instead of a white plate. Such a window lies over its own window
// and draws no edge. Does nothing to a see-through window.
void keepBackdrop(QWidget *window);

} // namespace WindowLook
