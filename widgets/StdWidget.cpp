/*
 * Turns four widget events into signals around the QWidget handling; three emit first and use the
 * widget afterwards, so a directly connected slot must not delete it.
 */
#include "widgets/StdWidget.h"

StdWidget::StdWidget(QWidget *parent)
    : QWidget(parent)
{
}

void StdWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}

void StdWidget::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::enterEvent(QEvent *event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent *event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}
