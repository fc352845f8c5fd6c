#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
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

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace TestPictures
