/*
 * Paints a picture, tiled, as a widget's background. In a translucent window the picture is drawn
 * as it is; in any other, a squared copy replaces its clear or shadowed margins with the card's
 * edge colours, since nothing would show through there. Both ways take the high-resolution picture
 * when the screen's ratio is above 1 and one was loaded. The squared copies are made at the first
 * paint that needs them and kept.
 */
#include "widgets/PictureBackground.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

// The smallest rectangle round the picture's pixels that cover what lies
// under them (no clear or shadowed pixel); invalid when none does.
QRect coveringPart(const QImage &picture)
{
    // In this format each pixel is one QRgb with its alpha unmultiplied, which the cast below
    // relies on.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first covering pixel sets all four; right stays -1 when
    // there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

PictureBackground::PictureBackground(const QString &file, QWidget *parent, const QString &highResolution)
    : QWidget(parent)
    , m_picture(file)
{
    if (!highResolution.isEmpty()) {
        m_highResolution = QPixmap(highResolution);
        // At ratio 2 a file 200 pixels wide is laid out as 100, matching a normal picture of 100.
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
    const QRect card = coveringPart(image);
    if (!card.isValid())
        return QRect();
    // Rounds inwards, so that a pixel only partly covered is left out. A card from x 3 to 96 in a
    // picture 100 wide, shown at 150, gives 5 to 144.
    const qreal sx = qreal(at.width()) / image.width();
    const qreal sy = qreal(at.height()) / image.height();
    return QRect(QPoint(qCeil(card.left() * sx), qCeil(card.top() * sy)),
                 QPoint(qFloor((card.right() + 1) * sx) - 1, qFloor((card.bottom() + 1) * sy) - 1));
}

void PictureBackground::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QPixmap &shown = window()->testAttribute(Qt::WA_TranslucentBackground) ? picture() : squarePicture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Between whole scales the picture is resampled: smoothly, or its
    // edges turn to steps.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawTiledPixmap(rect(), shown);
}

namespace {

QPixmap squared(const QPixmap &picture)
{
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (source.isNull() || !source.hasAlphaChannel())
        return picture;
    const auto row = [&source](int y) { return reinterpret_cast<const QRgb *>(source.constScanLine(y)); };
    const QRect card = coveringPart(source);
    if (!card.isValid())
        return picture;
    const int left = card.left(), top = card.top(), right = card.right(), bottom = card.bottom();
    QImage image(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Rows above and below the card repeat its first and last row, so
        // that a picture resampled at another scale blends nothing clear
        // into the card's edge either.
        const QRgb *from = row(qBound(top, y, bottom));
        // Rounded corners make a row narrower than the card, so each row finds its own outermost
        // opaque pixels. With these at 12 and 87, x 5 copies pixel 12 and x 95 copies pixel 87.
        int first = left;
        while (first < right && qAlpha(from[first]) != 255)
            ++first;
        int last = right;
        while (last > first && qAlpha(from[last]) != 255)
            --last;
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = from[qBound(first, x, last)];
            // A see-through spot inside the card shows as over white, the
            // window's ground.
            const int a = qAlpha(pixel);
            // Black at alpha 128 becomes 255 * 127 / 255 = 127, a mid grey.
            const auto over = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            to[x] = a == 255 ? pixel : qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // The new image starts at ratio 1; without this a high-resolution copy would be drawn at twice
    // its size.
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

} // namespace

const QPixmap &PictureBackground::squarePicture() const
{
    // Each resolution has its own cached copy, so moving between screens does not redo the pixel
    // work.
    const bool high = devicePixelRatioF() > 1.0 && !m_highResolution.isNull();
    QPixmap &square = high ? m_squareHighResolution : m_square;
    if (square.isNull())
        square = squared(high ? m_highResolution : m_picture);
    return square;
}
