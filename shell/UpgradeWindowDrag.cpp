/*
 * Moves a window by keeping the cursor at a stored offset from its top-left corner between press
 * and release.
 */
#include "shell/UpgradeWindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

void UpgradeWindowDrag::press(QWidget *window, QMouseEvent *event)
{
    if (m_bPressed || window->isMaximized() || event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    // A press at (500, 300) on a window at (400, 250) stores (100, 50).
    m_dragOffset = event->globalPos() - window->geometry().topLeft();
}

void UpgradeWindowDrag::move(QWidget *window, QMouseEvent *event)
{
    if (!m_bPressed)
        return;
    window->move(event->globalPos() - m_dragOffset);
    m_dragOffset = event->globalPos() - window->geometry().topLeft();
}

void UpgradeWindowDrag::release()
{
    m_bPressed = false;
}
