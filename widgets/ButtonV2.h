#pragma once

#include "widgets/Button.h"

#include <QColor>

// A Button that paints its own rounded background and 1-pixel outline, with
// a separate background while the mouse is over it (enabled or not). All
// colours start transparent, so a fresh one paints only its style sheet.
class ButtonV2 : public Button
{
    Q_OBJECT
public:
    explicit ButtonV2(QWidget *parent = nullptr);

    void setBackgroundColors(const QColor &hover, const QColor &normal);
    // Neither of these repaints; the next paint uses them.
    void setBorderColor(const QColor &color);
    void setRadius(int radius);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::transparent;
    QColor m_hoverBackground = Qt::transparent;
    QColor m_normalBackground = Qt::transparent;
    QColor m_currentBackground = Qt::transparent;
    int m_radius = 0;
};
