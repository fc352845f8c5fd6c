#pragma once

#include <functional>

class QWidget;

// Runs then from the event loop once window has put its first frame on the
// screen: right after the window system first exposes it, since Qt paints
// an exposed window before it goes back to the event loop. A window that is
// not shown gets it on the event loop's next turn; one that is shown but
// never exposed (on another workspace, or minimised by the window manager)
// after waitMs at most. Nothing runs once the window is gone.
//
// Right before then runs, a window on the screen is brought up to date:
// the geometry changes and exposures the window system has reported are
// handled, and the window is painted whole at the size it has. A long step
// (the browser's start holds the GUI thread most of a second) then leaves
// the window painted whole, not a frame of its old size on a larger window
// (one maximised as it appeared).
constexpr int kFirstFrameWaitMs = 1000;
void afterFirstFrame(QWidget *window, std::function<void()> then, int waitMs = kFirstFrameWaitMs);
