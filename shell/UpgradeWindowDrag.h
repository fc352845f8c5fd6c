#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// The window drag of the update family's frameless windows: a left-button
// press anywhere starts it (not while maximised, not while one runs), moves
// follow the cursor whatever buttons are held, any release ends it. The
// owner passes each event on to its own base handler afterwards.
class UpgradeWindowDrag
{
public:
    void press(QWidget *window, QMouseEvent *event);
    void move(QWidget *window, QMouseEvent *event);
    void release();
    bool isDragging() const { return m_bPressed; }

private:
    bool m_bPressed = false;
    QPoint m_dragOffset;
};

#include <QMouseEvent>
#include <QWidget>

// Gives a window class of the update family the drag above. Events go on to
// the plain widget handlers, as the family's windows expect.
template <class Base>
class UpgradeDraggable : public Base
{
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_drag.press(this, event);
        QWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        m_drag.move(this, event);
        QWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_drag.release();
        QWidget::mouseReleaseEvent(event);
    }

    UpgradeWindowDrag m_drag;
};
