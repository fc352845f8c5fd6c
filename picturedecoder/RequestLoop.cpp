#include "picturedecoder/RequestLoop.h"

#include <QImage>

#include <new>

using namespace PictureDecoderWire;

namespace {

// A size the program may name: a reader told to scale to more than that
// (or a picture's bound set past it) would make a picture of gigabytes.
bool sideFits(std::int32_t side)
{
    return side >= 0 && side <= kLargestSide;
}

} // namespace

int PictureDecoderLoop::serve(const Read &read, const Write &write, const Before &before, const After &after)
{
    for (;;) {
        RequestHead head;
        if (!read(&head, sizeof head))
            return 0;
        // (A mode the program never sends is no request of its own either;
        // not even taken into the enumeration.)
        if (head.magic != kRequestMagic || head.bytes > kMaxRequestBytes || head.mode < Qt::IgnoreAspectRatio
            || head.mode > Qt::KeepAspectRatioByExpanding || !sideFits(head.readWidth)
            || !sideFits(head.readHeight) || !sideFits(head.shownWidth) || !sideFits(head.shownHeight)
            || !sideFits(head.maxSide))
            return 3;
        AnswerHead answer;
        QImage image;
        try {
            QByteArray bytes(int(head.bytes), Qt::Uninitialized);
            if (!read(bytes.data(), head.bytes))
                return 0;
            head.format[sizeof head.format - 1] = 0;
            PictureDecode::Ask ask;
            ask.format = QByteArray(head.format);
            ask.readSize = QSize(head.readWidth, head.readHeight);
            ask.shownAt = QSize(head.shownWidth, head.shownHeight);
            ask.mode = Qt::AspectRatioMode(head.mode);
            ask.maxSide = head.maxSide;
            ask.maxPixels = head.maxPixels;
            if (before)
                before(head, ask);
            Status status = NotAPicture;
            image = PictureDecode::run(bytes, ask, &status);
            answer.status = status;
            if (after)
                after(head, image);
        } catch (const std::bad_alloc &) {
            image = QImage();
            answer.status = TooLarge;
            answer.ends = 1;
        } catch (...) {
            image = QImage();
            answer.status = NotAPicture;
        }
        if (!image.isNull()) {
            answer.width = image.width();
            answer.height = image.height();
            answer.format = image.format();
        }
        if (!write(&answer, sizeof answer) || answer.ends)
            return 0;
        // Four bytes a pixel: the rows lie one after another, unpadded.
        if (!image.isNull() && !write(image.constBits(), std::size_t(answer.width) * 4 * std::size_t(answer.height)))
            return 0;
    }
}
