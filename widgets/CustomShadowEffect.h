#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QWidget;

// A soft shadow under a widget: a copy of the widget's own picture, grown by
// the distance on every side, blurred and tinted in one colour.
class CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    void setDistance(qreal distance);
    qreal distance() const { return m_distance; }

    void setBlurRadius(qreal radius);
    qreal blurRadius() const { return m_blurRadius; }

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

// The shared shadow of the dialogs' main panels. The widget owns the effect.
void applyCustomShadow(QWidget *widget);
