/*
 * Announces gaining and losing focus by signal before QPushButton has handled the event, so
 * receivers run first.
 */
#include "widgets/FocusButton.h"

FocusButton::FocusButton(QWidget *parent)
    : QPushButton(parent)
{
}

void FocusButton::focusInEvent(QFocusEvent *event)
{
    emit sFocus();
    QPushButton::focusInEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent *event)
{
    emit sUnfocus();
    QPushButton::focusOutEvent(event);
}
