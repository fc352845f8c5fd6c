// The picture decoder's request loop on what the program sends it: any
// run of bytes as framed requests (a head, then the picture). Each answer
// the loop gives is one the program takes: a known status, and a decoded
// picture no larger than the request allowed, in one of the two formats,
// followed by exactly its rows.
#include "picturedecoder/RequestLoop.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/resource.h>

using namespace PictureDecoderWire;

// The decoder process bounds its data (RLIMIT_DATA), and an allocation past
// the bound fails: the picture is refused. The sanitizers' allocator keeps
// no such bound, and ends the run on a failed operator new: here an
// allocation past the bound fails as the process's would, by a null from
// malloc or std::bad_alloc from new. (The readers leave memory behind when
// an allocation fails in them, which is why the process ends after one:
// leaks are not looked for.) The bound is the process's own, kDataBytes.

#if defined(__SANITIZE_ADDRESS__) || defined(VELKORA_FUZZING)
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=512:detect_leaks=0";
}

namespace {

void *orFails(void *block)
{
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

// The sanitizers' own allocations (their nothrow forms, which answer null
// past the bound), so that a block is still released as it was allocated.
void *operator new(std::size_t size)
{
    return orFails(size <= kDataBytes ? ::operator new(size, std::nothrow) : nullptr);
}

void *operator new[](std::size_t size)
{
    return orFails(size <= kDataBytes ? ::operator new[](size, std::nothrow) : nullptr);
}
#endif

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(VELKORA_FUZZING)
    // As the decoder process bounds itself.
    // (Twice the process's: this program holds more of its own.)
    const rlimit bound = {2 * kDataBytes, 2 * kDataBytes};
    setrlimit(RLIMIT_DATA, &bound);
#endif
    return 0;
}

namespace {

struct Exchange
{
    const std::uint8_t *at;
    std::size_t left;
    // The request the answer now written is for.
    RequestHead head;
    bool headRead = false;
    // Row bytes still owed after an answer head.
    std::size_t rowsOwed = 0;
};

// What the program accepts of a decoded picture (PictureDecoder::decode).
bool accepted(const AnswerHead &answer, const RequestHead &head)
{
    const QSize size(answer.width, answer.height);
    if (answer.format != QImage::Format_RGB32 && answer.format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (size.isEmpty() || std::max(size.width(), size.height()) > head.maxSide
        || std::int64_t(size.width()) * size.height() > head.maxPixels)
        return false;
    PictureDecode::Ask ask;
    ask.shownAt = QSize(head.shownWidth, head.shownHeight);
    ask.mode = Qt::AspectRatioMode(head.mode);
    return PictureDecode::fitsShown(size, ask);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Exchange exchange{data, size, RequestHead(), false, 0};
    const auto read = [&exchange](void *into, std::size_t wanted) {
        if (wanted > exchange.left)
            return false;
        std::memcpy(into, exchange.at, wanted);
        if (!exchange.headRead && wanted == sizeof(RequestHead)) {
            std::memcpy(&exchange.head, exchange.at, sizeof(RequestHead));
            exchange.headRead = true;
        }
        exchange.at += wanted;
        exchange.left -= wanted;
        return true;
    };
    const auto write = [&exchange](const void *from, std::size_t count) {
        if (exchange.rowsOwed > 0) {
            FUZZ_CHECK(count == exchange.rowsOwed, "%zu row bytes for an answer of %zu", count, exchange.rowsOwed);
            exchange.rowsOwed = 0;
            return true;
        }
        FUZZ_CHECK(count == sizeof(AnswerHead) && exchange.headRead, "%zu bytes with no answer due", count);
        AnswerHead answer;
        std::memcpy(&answer, from, sizeof answer);
        const RequestHead &head = exchange.head;
        FUZZ_CHECK(answer.magic == kAnswerMagic, "answer magic %x", answer.magic);
        FUZZ_CHECK(answer.status == Decoded || answer.status == NotAPicture || answer.status == TooLarge,
                   "status %d", answer.status);
        if (answer.status != Decoded) {
            FUZZ_CHECK(answer.width == 0 && answer.height == 0, "a refusal of %dx%d", answer.width, answer.height);
        } else {
            // A head the program sends: a mode it knows, sizes not below 0.
            const bool programs = head.mode >= Qt::IgnoreAspectRatio && head.mode <= Qt::KeepAspectRatioByExpanding
                && head.shownWidth >= 0 && head.shownHeight >= 0;
            FUZZ_CHECK(!programs || accepted(answer, head),
                       "a %dx%d picture (format %d) answered for max side %d, max pixels %lld, shown at %dx%d mode %d",
                       answer.width, answer.height, answer.format, head.maxSide,
                       static_cast<long long>(head.maxPixels), head.shownWidth, head.shownHeight, head.mode);
            exchange.rowsOwed = std::size_t(answer.width) * 4 * std::size_t(answer.height);
            Fuzz::reached();
        }
        exchange.headRead = false;
        return true;
    };
    PictureDecoderLoop::serve(read, write);
    FUZZ_CHECK(exchange.rowsOwed == 0, "%zu row bytes never sent", exchange.rowsOwed);
    return 0;
}
