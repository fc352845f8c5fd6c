/*
 * Turns a global position into one mouse event and delivers it synchronously with sendEvent, so
 * the widget has handled it by the time the call returns.
 */
#include "tests/support/MouseEvents.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

void sendMouseAt(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    const QPoint local = widget->mapFromGlobal(global);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
