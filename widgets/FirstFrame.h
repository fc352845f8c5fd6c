#pragma once

#include <functional>

class QWidget;

// Runs then from the event loop once window has put its first frame on the
// screen: right after the window system first exposes it, since Qt paints
// an exposed window before it goes back to the event loop. A window that is
// not shown gets it on the event loop's next turn; one that is shown but
// never exposed (on another workspace, or minimised by the window manager)
// after kFirstFrameWaitMs at most. Nothing runs once the window is gone.
constexpr int kFirstFrameWaitMs = 1000;
void afterFirstFrame(QWidget *window, std::function<void()> then);
