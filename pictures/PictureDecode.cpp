#include "pictures/PictureDecode.h"

#include "pictures/PictureCleaning.h"

#include <QBuffer>
#include <QImageReader>

QImage PictureDecode::run(const QByteArray &bytes, const Ask &ask, PictureDecoderWire::Status *status)
{
    *status = PictureDecoderWire::NotAPicture;
    // What the reader needs not to show the picture is left out where it
    // decodes: for a picture from outside, in the decoder process, under
    // its bounds.
    QBuffer buffer;
    buffer.setData(PictureCleaning::forDecoder(bytes, ask.format));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, ask.format);
    reader.setAutoDetectImageFormat(false);
    if (!ask.readSize.isEmpty())
        reader.setScaledSize(ask.readSize);
    QImage image = reader.read();
    if (image.isNull())
        return QImage();
    // What the decoder made, against the bound and against what the bytes
    // said: a picture larger than either goes no further.
    const qint64 pixels = qint64(image.width()) * image.height();
    if (qMax(image.width(), image.height()) > ask.maxSide || pixels > ask.maxPixels) {
        *status = PictureDecoderWire::TooLarge;
        return QImage();
    }
    image = fitted(image, ask.shownAt, ask.mode);
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image = image.convertToFormat(format);
    if (image.isNull())
        return QImage();
    *status = PictureDecoderWire::Decoded;
    return image;
}

QImage PictureDecode::fitted(const QImage &image, const QSize &shownAt, Qt::AspectRatioMode mode)
{
    if (shownAt.isEmpty())
        return image;
    const QSize wanted = image.size().scaled(shownAt, mode).expandedTo(QSize(1, 1));
    if (wanted.width() >= image.width() && wanted.height() >= image.height())
        return image;
    return image.scaled(wanted.boundedTo(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool PictureDecode::fitsShown(const QSize &size, const Ask &ask)
{
    // Both sides, in either mode: filling a place covers it with one side,
    // and the other is as long as the picture's own shape makes it.
    QSize most = ask.declared;
    if (!most.isEmpty() && !ask.shownAt.isEmpty())
        most = most.scaled(ask.shownAt, ask.mode).expandedTo(QSize(1, 1)).boundedTo(ask.declared);
    if (most.isEmpty()) {
        if (ask.shownAt.isEmpty())
            return true;
        if (ask.mode == Qt::KeepAspectRatioByExpanding)
            return size.width() <= ask.shownAt.width() + 1 || size.height() <= ask.shownAt.height() + 1;
        most = ask.shownAt;
    }
    return size.width() <= most.width() + 1 && size.height() <= most.height() + 1;
}
