// A picture from outside as the program reads it before any decoder sees
// it (measured), and as the decoder cleans it before it decodes. The
// cleaned bytes measure as the picture did (the cleaning drops nothing a
// decoder shows) and are no larger, and the heap of either step stays
// within a small multiple of the file.
#include "pictures/PictureCleaning.h"
#include "pictures/PictureFacts.h"
#include "tests/fuzz/AllocationMeter.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QByteArray>

namespace {

// The file, a cleaned copy of it, and what the reading keeps beside them
// (an icon's directory rebuilt, a table of its entries). The seeds' reading
// holds at most 4 KiB beyond their size.
constexpr std::int64_t kHeapPerByte = 3;
constexpr std::int64_t kHeapFixed = 64 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    AllocationMeter::start();
    const PictureFacts facts = PictureFacts::of(bytes);
    const std::int64_t peak = AllocationMeter::peak();
    FUZZ_CHECK(peak <= kHeapPerByte * std::int64_t(size) + kHeapFixed, "%lld bytes of heap for a file of %zu",
               static_cast<long long>(peak), size);

    if (facts.format().isEmpty())
        return 0;
    AllocationMeter::start();
    const QByteArray cleaned = PictureCleaning::forDecoder(bytes, facts.format());
    const std::int64_t cleaningPeak = AllocationMeter::peak();
    FUZZ_CHECK(cleaningPeak <= kHeapPerByte * std::int64_t(size) + kHeapFixed,
               "%lld bytes of heap to clean a file of %zu", static_cast<long long>(cleaningPeak), size);
    FUZZ_CHECK(cleaned.size() <= bytes.size(), "%d bytes cleaned from %d", cleaned.size(), bytes.size());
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
