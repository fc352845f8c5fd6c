// A picture from outside as the program reads it before any decoder sees
// it (measured), and as the decoder cleans it before it decodes. The
// measuring's steps and the heap of either step stay within a small
// multiple of the file, whatever it claims; the cleaned bytes measure as
// the picture did (the cleaning drops nothing a decoder shows) and are no
// larger. A picture within the loader's bounds that decodes decodes within
// its budget, and to the same pixels once cleaned; a cleaned PNG's decoder
// gives no more than a few messages, however many chunks it held (the
// decoder process writes each, and 64 KiB of input cannot show their
// cost in time). What measures as no
// picture is never cleaned: the corpus run's refused/ folder holds
// pictures that must stay so (one past each bound), and each seed must
// reach the cleaning.
#include "pictures/PictureCleaning.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
#include "tests/fuzz/AllocationMeter.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdlib>

namespace {

// The file, a cleaned copy of it, and what the reading keeps beside them
// (an icon's directory rebuilt, a table of its entries). The seeds' reading
// holds at most 4 KiB beyond their size.
constexpr std::int64_t kHeapPerByte = 3;
constexpr std::int64_t kHeapFixed = 64 * 1024;
// The measuring's steps (PictureFacts::steps()): a prefix code of a
// lossless WebP fills and builds a table of up to 2,328 lengths for a few
// bits; no other walk comes near. A walk the bytes' claims drive (pixels
// coded in no bits, codes of one symbol) takes millions for a few bytes.
constexpr std::int64_t kStepsPerByte = 16 * 1024;
constexpr std::int64_t kStepsFixed = 64 * 1024;
// Pictures decoded here to compare their pixels: those the loader takes
// and the fuzzer can try many of in a second.
constexpr std::int64_t kDecodedPixels = 1024 * 1024;

// The decoders' messages, counted: the decoder process writes each one.
std::int64_t g_messages = 0;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++g_messages;
}

// The messages a PNG's decoder may give once it is cleaned, whatever its
// size: a few for each chunk that changes how it looks, kept once, and for
// its pixel data. (Each chunk the cleaning left the decoder to warn of,
// as many as a file holds, was a flood that cost it its budget.)
constexpr std::int64_t kPngMessages = 32;

// The corpus run's test of the steps' check itself: a measure planted to
// cost this many steps a byte stands in for the measuring's own count
// (VELKORA_FUZZ_PLANTED_STEPS_PER_BYTE); -1 where none is planted.
std::int64_t plantedStepsPerByte()
{
    static const std::int64_t planted = [] {
        const char *value = std::getenv("VELKORA_FUZZ_PLANTED_STEPS_PER_BYTE");
        return value ? std::int64_t(std::atoll(value)) : std::int64_t(-1);
    }();
    return planted;
}

// Whether size is no larger than the measure said: the decoder never
// makes a larger picture than the one the loader judged.
bool withinMeasure(const QSize &size, const PictureFacts &facts)
{
    return qMax(size.width(), size.height()) <= facts.largestSide()
        && std::int64_t(size.width()) * size.height() <= facts.largestPixels();
}

// The first image of bytes as a decoder reads it, in the format
// measured. The decoder's (judged: cleaned) states and makes no larger a
// picture than measured.
QImage decoded(const QByteArray &bytes, const PictureFacts &facts, bool judged)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, facts.format());
    reader.setAutoTransform(true);
    // (An icon's reader states its directory's sizes, not its entries'.)
    const QSize stated = reader.size();
    if (judged && facts.format() != "ico" && facts.format() != "cur" && stated.isValid()) {
        FUZZ_CHECK(withinMeasure(stated, facts), "a %s stating %dx%d to the decoder measured %d, %lld pixels",
                   facts.format().constData(), stated.width(), stated.height(), facts.largestSide(),
                   static_cast<long long>(facts.largestPixels()));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return image;
    FUZZ_CHECK(!judged || withinMeasure(image.size(), facts), "a %s decoded to %dx%d measured %d, %lld pixels",
               facts.format().constData(), image.width(), image.height(), facts.largestSide(),
               static_cast<long long>(facts.largestPixels()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool decodable(const PictureFacts &facts)
{
    return facts.largestSide() <= PictureLoader::kMaxSide && facts.largestPixels() <= kDecodedPixels
        && facts.allPixels() <= kDecodedPixels && facts.images() <= PictureLoader::kMaxImages
        && facts.scans() <= PictureLoader::kMaxScans;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Each broken picture's decoder warnings.
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    AllocationMeter::start();
    const PictureFacts facts = PictureFacts::of(bytes);
    const std::int64_t peak = AllocationMeter::peak();
    FUZZ_CHECK(peak <= kHeapPerByte * std::int64_t(size) + kHeapFixed, "%lld bytes of heap for a file of %zu",
               static_cast<long long>(peak), size);
    const std::int64_t steps =
        plantedStepsPerByte() >= 0 ? plantedStepsPerByte() * std::int64_t(size) : facts.steps();
    FUZZ_CHECK(steps <= kStepsPerByte * std::int64_t(size) + kStepsFixed, "%lld steps to measure a file of %zu",
               static_cast<long long>(steps), size);

    if (facts.format().isEmpty())
        return 0;
    AllocationMeter::start();
    const QByteArray cleaned = PictureCleaning::forDecoder(bytes, facts.format());
    const std::int64_t cleaningPeak = AllocationMeter::peak();
    Fuzz::reached();
    FUZZ_CHECK(cleaningPeak <= kHeapPerByte * std::int64_t(size) + kHeapFixed,
               "%lld bytes of heap to clean a file of %zu", static_cast<long long>(cleaningPeak), size);
    FUZZ_CHECK(cleaned.size() <= bytes.size(), "%d bytes cleaned from %d", cleaned.size(), bytes.size());

    if (decodable(facts)) {
        // As the decoder decodes it: the cleaned bytes, within the
        // picture's budget (the library's own decoders, here as there).
        const std::int64_t start = Fuzz::threadCpuNs();
        g_messages = 0;
        const QImage shown = decoded(cleaned, facts, true);
        FUZZ_CHECK(facts.format() != "png" || g_messages <= kPngMessages, "%lld messages decoding a cleaned png",
                   static_cast<long long>(g_messages));
        const std::int64_t tookMs = (Fuzz::threadCpuNs() - start) / 1000000;
        const std::int64_t budgetMs = PictureLoader::cpuBudgetMs(facts) * Fuzz::slowdown();
        FUZZ_CHECK(tookMs <= budgetMs, "a %s decode of %lld ms for a budget of %lld ms", facts.format().constData(),
                   static_cast<long long>(tookMs), static_cast<long long>(budgetMs));
        if (cleaned != bytes) {
            const QImage before = decoded(bytes, facts, false);
            FUZZ_CHECK(before.isNull() || shown == before, "the %s's pixels changed by the cleaning (%dx%d, %dx%d)",
                       facts.format().constData(), before.width(), before.height(), shown.width(), shown.height());
        }
    }

    if (cleaned == bytes)
        return 0;
    const PictureFacts again = PictureFacts::of(cleaned);
    FUZZ_CHECK(again.format() == facts.format(), "format %s became %s", facts.format().constData(),
               again.format().constData());
    FUZZ_CHECK(again.size() == facts.size(), "size %dx%d became %dx%d", facts.size().width(),
               facts.size().height(), again.size().width(), again.size().height());
    FUZZ_CHECK(again.largestSide() == facts.largestSide(), "largest side %d became %d", facts.largestSide(),
               again.largestSide());
    FUZZ_CHECK(again.largestPixels() == facts.largestPixels(), "largest pixels %lld became %lld",
               static_cast<long long>(facts.largestPixels()), static_cast<long long>(again.largestPixels()));
    FUZZ_CHECK(again.images() == facts.images(), "images %d became %d", facts.images(), again.images());
    FUZZ_CHECK(again.allPixels() == facts.allPixels(), "pixels %lld became %lld",
               static_cast<long long>(facts.allPixels()), static_cast<long long>(again.allPixels()));
    FUZZ_CHECK(again.scans() == facts.scans(), "scans %d became %d", facts.scans(), again.scans());
    return 0;
}
