#include "widgets/CustomShadowEffect.h"

#include "widgets/WindowLook.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Qt's own blur, a private export of the widgets library (the configure step
// checks that it links).
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(qreal distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(qreal radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    const QTransform kept = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    const QSize size(int(source.width() + 2 * m_distance), int(source.height() + 2 * m_distance));

    // Work in the pixmap's own pixels; only the finished shadow takes the
    // source's pixel ratio back, so it lines up with the source on high-DPI
    // screens.
    QImage picture = source.toImage();
    picture.setDevicePixelRatio(1.0);

    QImage grown(size, QImage::Format_ARGB32_Premultiplied);
    grown.fill(0);
    {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(-m_distance, -m_distance),
                    picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter p(&blurred);
        qt_blurImage(&p, grown, m_blurRadius, false, true);
    }

    {
        QPainter p(&blurred);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(blurred.rect(), m_color);
    }

    blurred.setDevicePixelRatio(source.devicePixelRatio());
    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(kept);
}

void applyCustomShadow(QWidget *widget)
{
    // On an opaque window the shadow would lie on a white plate.
    if (!WindowLook::shadowsShow(widget))
        return;
    auto *effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}
