#include "widgets/LSlider.h"

#include <QCursor>

LSlider::LSlider(QWidget *parent)
    : QSlider(parent)
{
}

void LSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    // The cursor as it is now, not the event's position: a release after a
    // drag reports where the pointer ended up.
    const int x = mapFromGlobal(QCursor::pos()).x();
    const double ratio = double(x) / double(rect().width());
    emit clickvValueChanged(int(ratio * maximum()));
}
