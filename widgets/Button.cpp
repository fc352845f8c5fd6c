/*
 * Turns a push button's hover, focus, toggle and enabled changes into signals, with hover reported
 * only while the button is enabled.
 */
#include "widgets/Button.h"

#include <QEvent>

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, &Button::onToggled);
}

void Button::onToggled(bool checked)
{
    emit sToggled(checked);
}

bool Button::event(QEvent *event)
{
    // Qt sends this event after the change, so isEnabled() already gives the new state.
    if (event->type() == QEvent::EnabledChange)
        emit sEnable(isEnabled());
    return QWidget::event(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QPushButton::focusOutEvent(event);
}

void Button::enterEvent(QEvent *event)
{
    if (isEnabled())
        emit sEnter();
    QWidget::enterEvent(event);
}

void Button::leaveEvent(QEvent *event)
{
    if (isEnabled())
        emit sLeave();
    QWidget::leaveEvent(event);
}
