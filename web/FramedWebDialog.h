#pragma once

#include <QDialog>
#include <QPoint>

// What the framed web dialogs share: a frameless window dragged by its
// strip (unless its background is transparent, when the page owns the
// mouse) and a layout that stretches frame, page and strip over the dialog
// with the close button pinned near the right edge.
class FramedWebDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FramedWebDialog(QWidget *parent = nullptr);

protected:
    void setBackgroundTrans(bool backgroundTrans) { m_backgroundTrans = backgroundTrans; }
    // Right edge of the close button (left + width - 1) at the dialog's
    // width minus closeRightMargin.
    void layoutFrame(QWidget *frame, QWidget *view, QWidget *nav, QWidget *closeBtn,
                     int closeRightMargin);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_backgroundTrans = false;
};
