#pragma once

#include <QWidget>

// A ring that fills clockwise from twelve o'clock with the brand theme
// colour, the percentage written in its centre.
class RingsProgressbar : public QWidget
{
    Q_OBJECT
public:
    explicit RingsProgressbar(QWidget *parent = nullptr);
    ~RingsProgressbar() override;

    // An unchanged value schedules no repaint.
    void setValue(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_percent = 0;
};
