#include "widgets/PictureBackground.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

PictureBackground::PictureBackground(const QString &file, QWidget *parent, const QString &highResolution)
    : QWidget(parent)
    , m_picture(file)
{
    if (!highResolution.isEmpty()) {
        m_highResolution = QPixmap(highResolution);
        m_highResolution.setDevicePixelRatio(2.0);
    }
}

const QPixmap &PictureBackground::picture() const
{
    if (devicePixelRatioF() > 1.0 && !m_highResolution.isNull())
        return m_highResolution;
    return m_picture;
}

QRect PictureBackground::opaqueArea(const QSize &at) const
{
    const QImage image = m_picture.toImage();
    if (image.isNull() || !image.hasAlphaChannel())
        return QRect(QPoint(0, 0), at);
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return QRect();
    const qreal sx = qreal(at.width()) / image.width();
    const qreal sy = qreal(at.height()) / image.height();
    return QRect(QPoint(qCeil(left * sx), qCeil(top * sy)), QPoint(qFloor((right + 1) * sx) - 1, qFloor((bottom + 1) * sy) - 1));
}

void PictureBackground::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QPixmap &shown = picture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Between whole scales the picture is resampled: smoothly, or its
    // edges turn to steps.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawTiledPixmap(rect(), shown);
}
