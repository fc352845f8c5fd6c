#pragma once

#include <QPoint>
#include <QWidget>

class QPropertyAnimation;

namespace Ui {
class BallWd;
}

// A small red ball that flies, shrinking, to where an item will appear and
// then hides. All points it animates are in its parent's coordinates.
class BallWd : public QWidget
{
    Q_OBJECT
public:
    explicit BallWd(QWidget *parent = nullptr);
    ~BallWd() override;

    void setTargetWidget(QWidget *target);

    // Flies a ball of its own from the pointer to globalTarget, in the
    // window that holds from; the ball deletes itself once hidden.
    static void flyTo(const QPoint &globalTarget, QWidget *from);

public slots:
    void animation();
    void animationV2(QPoint globalStart);
    void animation(QPoint globalTarget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void flyToTarget(const QPoint &globalStart);

    Ui::BallWd *m_ui;
    QWidget *m_targetWidget = nullptr;
    QPropertyAnimation *m_animation = nullptr;
};
