/*
 * Turns a drag on a vertical scroll bar into a steady stream of sSliderMoving signals and reports
 * when the bar is shown or hidden.
 */
#include "widgets/CustomScrollBar.h"

#include <QMouseEvent>
#include <QTimer>

CustomScrollBar::CustomScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
    , m_dragTimer(new QTimer(this))
{
    setRange(0, 10000);
    // Interval 0: fires on every pass of the event loop while it runs.
    connect(m_dragTimer, &QTimer::timeout, this, [this] { emit sSliderMoving(); });
}

void CustomScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void CustomScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    m_dragTimer->stop();
    QScrollBar::mouseReleaseEvent(event);
}

void CustomScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    // Only vertical movement away from the press point starts the timer. Once started it keeps
    // firing, even with the pointer held still, until the button is released.
    if (m_pressed && event->pos().y() != m_pressPos.y() && !m_dragTimer->isActive())
        m_dragTimer->start();
    QScrollBar::mouseMoveEvent(event);
}

void CustomScrollBar::showEvent(QShowEvent *event)
{
    emit visibilityChanged(true);
    QWidget::showEvent(event);
}

void CustomScrollBar::hideEvent(QHideEvent *event)
{
    QScrollBar::hideEvent(event);
    emit visibilityChanged(false);
}
