#pragma once

#include <QWidget>

class QLabel;

// Accent-coloured call-to-action tip laid over its parent. It shows only
// while its owner enables it, closes itself 3000 ms after showing, and
// stays away after a click until enabled again.
class ArrowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ArrowWidget(QWidget *parent = nullptr);
    ~ArrowWidget() override;

    void setText(const QString &text);
    // 0 triangle on the left edge pointing left, 1 right, 2 top, 3 bottom.
    void setArrowDirection(int direction);
    void setTipEnabled(bool enabled);

    // Time from showing to the automatic close, for tips shown later.
    static void setCloseDelay(int ms);

public slots:
    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_closedByUser = false;
    bool m_tipEnabled = false;
    int m_arrowOffset = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 15;
    int m_arrowDirection = 1;
    QLabel *m_textLabel = nullptr;
    bool m_autoClose = true;
};
