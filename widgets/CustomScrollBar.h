#pragma once

#include <QPoint>
#include <QScrollBar>

class QTimer;

// A vertical scroll bar that reports a held, vertically moved slider as a
// stream of sSliderMoving, one per pass of the event loop until release.
class CustomScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CustomScrollBar(QWidget *parent = nullptr);

signals:
    void sSliderMoving();
    void visibilityChanged(bool isVisible);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPos;
    QTimer *m_dragTimer;
};
