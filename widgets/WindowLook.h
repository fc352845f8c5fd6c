#pragma once

class QWidget;

// One decision for every frameless window that wants round corners, a soft
// shadow or a dimmed view of what lies under it. Such a window is drawn
// see-through only where the desktop blends windows; without a compositing
// manager its clear pixels would show black, so it is drawn opaque, with
// square corners and no shadow.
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
// windows may be see-through. An opaque window gets a white ground. Call it
// after the window flags are set. Returns whether the widget is see-through.
bool setTranslucent(QWidget *widget);

// Whether shadows drawn into the clear margins of the widget's window show:
// the window is see-through, never asked to be, or keeps a backdrop.
bool shadowsShow(const QWidget *widget);

// For an opaque window that lies over another window and dims it or leaves
// parts of it clear: it shows a picture of what lay under it when it was
// shown, so those parts look as they would over the live window instead of
// a white or black plate. Does nothing to a see-through window.
void keepBackdrop(QWidget *window);

} // namespace WindowLook
