#pragma once

#include <QColor>
#include <QPolygonF>
#include <QWidget>

class QLabel;
class QPushButton;

// Hover tip: a dark rounded bubble with a triangle on one side, shown next
// to its anchor while the pointer is over the anchor.
class BubbleTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BubbleTipsWidget(QWidget *parent = nullptr, bool closable = false);
    ~BubbleTipsWidget() override;

    void setAnchorWidget(QWidget *anchor);
    // side: 1 right of the anchor, 2 below, 3 left, 4 above; ratio: where
    // the triangle sits along its edge, as a fraction of that edge.
    void setArrowPosition(int side, double ratio);
    void setText(const QString &text, const QColor &textColor, bool wordWrap);
    void setTextWidth(int width);
    void setBackgroundColor(int r, int g, int b, int a);
    void showAtAnchor();

signals:
    void sTipResult();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The rounded body and the triangle on its side, in widget coordinates.
    QRectF body() const;
    QPolygonF triangle() const;
    void updateShape();
    void updateCloseButton();

    bool m_closable = false;
    QColor m_backgroundColor;
    int m_arrowSide = 4;
    int m_radius = 4;
    double m_arrowRatio = 0.75;
    int m_hMargin = 8;
    int m_vMargin = 4;
    QLabel *m_textLabel = nullptr;
    QWidget *m_anchor = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
