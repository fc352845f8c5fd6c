// The program's reading of its picture decoder's answers: a stand-in
// decoder answers each request with bytes the fuzzer made, and the program
// takes from them only a picture within what it asked for.
#include "pictures/PictureDecoder.h"
#include "platform/os/TestHooks.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/decoder_answers/AnswerInput.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

// The stand-in beside this program, in place of the real decoder.
QString TestHooks::pictureDecoderPath()
{
    static const QString path =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/fuzz-answering-decoder");
    return path;
}

namespace {

// The stand-in answers at once: any budget the program gives a picture.
constexpr qint64 kCpuBudgetMs = 2000;

// What the program may take for a place of shown in mode, with nothing
// declared: written out here from the rule rather than asked of the
// program's own check, so that a fault in that check is not compared with
// itself. No side past the place's (a pixel of room for rounding); a
// picture that fills the place may run past it on one side, not both.
bool withinPlace(const QSize &size, const QSize &shown, Qt::AspectRatioMode mode)
{
    if (shown.width() <= 0 || shown.height() <= 0)
        return true;
    const bool narrow = size.width() <= shown.width() + 1;
    const bool low = size.height() <= shown.height() + 1;
    return mode == Qt::KeepAspectRatioByExpanding ? narrow || low : narrow && low;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AnswerInput::Ask given;
    if (size < sizeof given)
        return 0;
    std::memcpy(&given, data, sizeof given);
    // The asks the program makes: its bounds are positive, the shown size
    // none or positive.
    PictureDecode::Ask ask;
    ask.format = "png";
    ask.shownAt = QSize(std::max(0, given.shownWidth % 20000), std::max(0, given.shownHeight % 20000));
    ask.mode = Qt::AspectRatioMode(std::abs(given.mode % 3));
    ask.maxSide = std::max(1, std::abs(given.maxSide % 20000));
    ask.maxPixels = std::max<std::int64_t>(1, std::abs(given.maxPixels % (64ll * 1024 * 1024)));

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    PictureDecoder::Result result = PictureDecoder::NotAPicture;
    const int started = PictureDecoder::processesStarted();
    const QImage image = PictureDecoder::decode(bytes, ask, kCpuBudgetMs, &result);
    // Each input meets a decoder of its own.
    PictureDecoder::endProcesses();

    // (An answer cut short by the stand-in's end is Unavailable: a decoder
    // that ends is no evidence about the picture.)
    FUZZ_CHECK(PictureDecoder::processesStarted() > started, "the stand-in decoder did not start");
    Fuzz::reached();
    if (result != PictureDecoder::Decoded) {
        FUZZ_CHECK(image.isNull(), "a %dx%d picture with a refusal", image.width(), image.height());
        return 0;
    }
    FUZZ_CHECK(!image.isNull(), "decoded, and no picture");
    FUZZ_CHECK(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied,
               "format %d", int(image.format()));
    FUZZ_CHECK(std::max(image.width(), image.height()) <= ask.maxSide
                   && std::int64_t(image.width()) * image.height() <= ask.maxPixels
                   && withinPlace(image.size(), ask.shownAt, ask.mode),
               "a %dx%d picture taken for max side %d, max pixels %lld, shown at %dx%d mode %d", image.width(),
               image.height(), ask.maxSide, static_cast<long long>(ask.maxPixels), ask.shownAt.width(),
               ask.shownAt.height(), int(ask.mode));
    return 0;
}
