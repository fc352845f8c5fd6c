#include "widgets/PictureBackground.h"

#include <QPainter>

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
