#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSize>

// Plain pictures for the picture tests, made at test time.
namespace TestPictures {

// A picture of one colour, in format ("PNG", "JPEG", "WEBP", ...), at the
// writer's quality (100: a lossless WebP).
inline QByteArray encoded(const QSize &size, const char *format, const QColor &colour = Qt::darkCyan,
                          int quality = -1)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A row's picture of some detail (a gradient and shapes), as thumbnails
// have: a flat colour would compress to nothing and decode in no time.
// PNG, JPEG, WebP and ICO in turn, of 100 to 400 pixels (ICO: up to 256),
// a different one for each index.
inline QByteArray rowPicture(int index)
{
    static const char *formats[] = {"PNG", "JPEG", "WEBP", "ICO"};
    const char *format = formats[index % 4];
    const int side = 100 + (index * 37) % 301;
    const QSize size = qstrcmp(format, "ICO") == 0 ? QSize(qMin(side, 256), qMin(side, 256))
                                                   : QSize(side, side * 3 / 4 + (index % 5) * 10);
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((index * 29) % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 71) % 360, 120, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint((i * 53 + index) % size.width(), (i * 31) % size.height()), 8 + i, 5 + i);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace TestPictures
