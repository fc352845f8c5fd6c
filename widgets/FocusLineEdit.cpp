/*
 * Emits a signal ahead of QLineEdit's own handling of focus and mouse release. The click counts at
 * release, not press, and for whichever mouse button was let go.
 */
#include "widgets/FocusLineEdit.h"

FocusLineEdit::FocusLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void FocusLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    QLineEdit::mouseReleaseEvent(event);
}

void FocusLineEdit::focusInEvent(QFocusEvent *event)
{
    emit sFocus();
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit sUnfocus();
    QLineEdit::focusOutEvent(event);
}
