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
    if (!window()->testAttribute(Qt::WA_TranslucentBackground))
        fillCardCorners(painter);
    // Between whole scales the picture is resampled: smoothly, or its
    // edges turn to steps.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawTiledPixmap(rect(), shown);
}

void PictureBackground::fillCardCorners(QPainter &painter)
{
    if (!m_cornersFound) {
        m_cornersFound = true;
        const QImage image = m_picture.toImage();
        const QRect card = opaqueArea(image.size());
        if (card.isValid() && image.hasAlphaChannel()) {
            const int reach = qMin(card.width(), card.height()) / 2;
            const QPoint corners[4][2] = {{card.topLeft(), QPoint(1, 1)},
                                          {card.topRight(), QPoint(-1, 1)},
                                          {card.bottomLeft(), QPoint(1, -1)},
                                          {card.bottomRight(), QPoint(-1, -1)}};
            for (const auto &corner : corners) {
                // Inward along the diagonal to the first pixel that covers
                // what lies under it: the square up to it holds the corner.
                for (int k = 0; k < reach; ++k) {
                    const QPoint p = corner[0] + k * corner[1];
                    if (qAlpha(image.pixel(p)) != 255)
                        continue;
                    if (k > 0)
                        m_cornerFills.append({QRect(corner[0], p).normalized(), image.pixelColor(p)});
                    break;
                }
            }
        }
    }
    // The picture is tiled from the top-left corner: its first tile lies
    // at the picture's own coordinates, at every scale.
    for (const auto &fill : qAsConst(m_cornerFills))
        painter.fillRect(fill.first, fill.second);
}
