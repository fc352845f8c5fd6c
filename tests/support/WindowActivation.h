#pragma once

class QWidget;

// Shows w and makes it the active window. Without a window manager (Xvfb)
// an activation can be lost, e.g. when another window hides at the same
// moment and X moves the input focus back; the request is repeated until
// timeoutMs has passed.
bool activateForTest(QWidget *w, int timeoutMs = 15000);
