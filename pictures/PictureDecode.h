#pragma once

#include "pictures/PictureDecoderWire.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// The decode of a picture whose bytes have passed their checks, and its
// scaling to the size it is shown at. It runs in the picture decoder
// process for every picture from outside, and in the program itself for
// its own resources only.
class PictureDecode
{
public:
    struct Ask
    {
        QByteArray format;
        // Scaled while decoding (JPEG); empty for none.
        QSize readSize;
        QSize shownAt;
        Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
        // What the decoded picture may measure before it is scaled.
        int maxSide = 0;
        qint64 maxPixels = 0;
        // The size the bytes say a read gives (not sent to the decoder: the
        // program checks the answer against it).
        QSize declared;
    };

    // The picture of bytes, cleaned (PictureCleaning), scaled to
    // ask.shownAt, in one of the two formats the answer carries (see
    // PictureDecoderWire::AnswerHead); null with *status saying why.
    static QImage run(const QByteArray &bytes, const Ask &ask, PictureDecoderWire::Status *status);

    // Scaled down (never up) so that it covers shownAt (fill) or fits
    // inside it: what goes to the GUI thread is no larger than what is shown.
    static QImage fitted(const QImage &image, const QSize &shownAt, Qt::AspectRatioMode mode);
    // Whether an answer of size is no larger than what fitted() makes of
    // the picture ask declares for ask.shownAt, on either side (a pixel of
    // room for rounding), and no larger than ask.shownAt allows in its mode
    // where nothing is declared.
    static bool fitsShown(const QSize &size, const Ask &ask);
};
