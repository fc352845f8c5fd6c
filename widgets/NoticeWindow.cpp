#include "widgets/NoticeWindow.h"

#include <QWidget>

namespace NoticeWindow {

void neverTakeFocus(QWidget *window)
{
    // The attribute asks the window manager not to focus the new window;
    // the flag tells it the window takes no input focus at all, and makes
    // Qt refuse to activate it when asked to.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

} // namespace NoticeWindow
