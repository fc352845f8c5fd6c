#pragma once

class QWidget;

// One decision for every frameless window that wants round corners, a soft
// shadow or a dimmed view of what lies under it. Such a window is drawn
// see-through only where the desktop blends windows; without a compositing
// manager its clear pixels would show black, so it is drawn opaque over a
// picture of what lay under it when it was shown: it keeps its corners and
// its shadow, and with them the edge that tells it from the window below.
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
// windows may be see-through. An opaque window keeps a backdrop (below).
// Call it after the window flags are set. Returns whether what the widget
// leaves clear shows what lies under it, blended by the desktop or as the
// backdrop's picture: room kept for a shadow is worth keeping.
bool setTranslucent(QWidget *widget);

// Whether shadows drawn into the clear margins of the widget's window show:
// the window is see-through, never asked to be, or keeps a backdrop.
bool shadowsShow(const QWidget *widget);

// For an opaque window that lies over another window and dims it or leaves
// parts of it clear: it shows a picture of what lay under it when it was
// shown, so those parts look as they would over the live window instead of
// a white or black plate. Does nothing to a see-through window; an opaque
// one made so by setTranslucent has it already.
void keepBackdrop(QWidget *window);

} // namespace WindowLook
