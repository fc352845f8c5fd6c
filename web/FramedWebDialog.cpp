/*
 * Drags a dialog by the mouse and stretches its child widgets over it.
 */
#include "web/FramedWebDialog.h"

#include <QMouseEvent>

FramedWebDialog::FramedWebDialog(QWidget *parent)
    : QDialog(parent)
{
}

void FramedWebDialog::layoutFrame(QWidget *frame, QWidget *view, QWidget *nav, QWidget *closeBtn,
                                  int closeRightMargin)
{
    frame->setGeometry(rect());
    view->setGeometry(rect());
    nav->setGeometry(nav->x(), nav->y(), width(), nav->height());
    // In a dialog 800 wide with margin 10, a button 30 wide goes to x 761 and its right edge is
    // 790.
    closeBtn->move(width() - closeRightMargin - closeBtn->width() + 1, closeBtn->y());
}

void FramedWebDialog::mousePressEvent(QMouseEvent *event)
{
    if (m_backgroundTrans)
        return;
    m_pressPos = event->pos();
    m_dragging = true;
}

void FramedWebDialog::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_backgroundTrans)
        m_dragging = false;
}

void FramedWebDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_backgroundTrans || !m_dragging)
        return;
    // Positions are relative to the dialog, which follows the pointer, so the difference is just
    // the step still to make.
    move(geometry().topLeft() + (event->pos() - m_pressPos));
}
