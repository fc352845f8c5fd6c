/*
 * Emits sClicked last, so directly connected slots run after QLabel's handling.
 */
#include "widgets/StdLabel.h"

StdLabel::StdLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
