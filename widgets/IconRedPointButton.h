#pragma once

#include <QPixmap>
#include <QPushButton>

// A pixmap button that swaps its icon for hover, press and the disabled
// state and carries a small round notification dot at its top-right corner.
// No meta-object of its own: style sheets see it as a QPushButton.
class IconRedPointButton : public QPushButton
{
public:
    explicit IconRedPointButton(QWidget *parent = nullptr);

    // None of these changes the icon shown; the owner sets the first icon.
    void setNormalPixmap(const QPixmap &pixmap);
    void setHoverPixmap(const QPixmap &pixmap);
    void setDisabledPixmap(const QPixmap &pixmap);
    void setPressedPixmap(const QPixmap &pixmap);

    // Only the size of the rectangle counts: the dot always sits at
    // (dot x, 4), dot x following the button's width.
    void setRedPointVisible(bool visible, const QRect &geometry);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    QPixmap m_saved;
    QWidget *m_redPoint;
    int m_redPointX = 99;
};
