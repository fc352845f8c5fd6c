/*
 * Turns Return, Enter and focus changes into signals, leaving other key presses to QLineEdit.
 */
#include "widgets/StdLineedit.h"

#include <QKeyEvent>

StdLineedit::StdLineedit(QWidget *parent)
    : QLineEdit(parent)
{
}

void StdLineedit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        emit sEnter();
        return;
    case Qt::Key_Escape:
        // Dropping the focus emits sStdLineeditFocusOut first; the break then still lets QLineEdit
        // see the Escape.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void StdLineedit::keyReleaseEvent(QKeyEvent *event)
{
    // QWidget's handler ignores the event, so a key release travels on to the parent.
    QWidget::keyReleaseEvent(event);
}

void StdLineedit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}
