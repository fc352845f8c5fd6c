#pragma once

class QWidget;

// Toasts, tips and notes that show themselves while the user works in
// another window of the program.
namespace NoticeWindow {

// The window never takes activation or the keyboard focus, neither when it
// shows nor when the window manager offers it: the window the user works
// in stays active, and the next click into it acts at once, as it would
// without the notice. Its buttons still take clicks. Call it after the
// window flags are set.
void neverTakeFocus(QWidget *window);

} // namespace NoticeWindow
