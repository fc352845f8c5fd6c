#pragma once

#include <cstdint>

// The frames the program and its picture decoder process exchange over
// their socket: a request head followed by the picture's bytes, and an
// answer head followed by the rows of the decoded picture. Both ends are
// the same build on the same machine, so the heads travel as they lie in
// memory.
namespace PictureDecoderWire {

constexpr std::uint32_t kRequestMagic = 0x56504451; // "VPDQ"
constexpr std::uint32_t kAnswerMagic = 0x56504441; // "VPDA"
// Sent once, when the process has set itself up and takes requests: a
// process that ends before it is broken, not met a hostile picture.
constexpr std::uint32_t kReadyMagic = 0x56504452; // "VPDR"
// Sent in place of the ready mark or of an answer head (as large as one,
// its status the call's number) when the system-call filter refused a
// call: the process dies of SIGSYS right after. Only what the program
// logs: a process that runs code of a picture's could send it too.
constexpr std::uint32_t kRefusedCallMagic = 0x56504446; // "VPDF"

enum Status : std::int32_t { Decoded = 0, NotAPicture = 1, TooLarge = 2 };

struct RequestHead
{
    std::uint32_t magic = kRequestMagic;
    std::uint32_t bytes = 0;
    // The reader's format name, NUL-terminated: the one read from the
    // bytes, and no other reader tried on them.
    char format[8] = {};
    // The size the decoder scales to while it decodes (JPEG); 0 for none.
    std::int32_t readWidth = 0;
    std::int32_t readHeight = 0;
    // The size the picture is shown at (0 for none) and Qt::AspectRatioMode.
    std::int32_t shownWidth = 0;
    std::int32_t shownHeight = 0;
    std::int32_t mode = 0;
    // What the decoded picture may measure before it is scaled down: the
    // bounds, and what the bytes said.
    std::int32_t maxSide = 0;
    std::int64_t maxPixels = 0;
};

struct AnswerHead
{
    std::uint32_t magic = kAnswerMagic;
    std::int32_t status = NotAPicture;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // QImage::Format_RGB32 or Format_ARGB32_Premultiplied, four bytes a
    // pixel and no padding: height * width * 4 bytes follow.
    std::int32_t format = 0;
    // The process ends after this answer (its memory ran out: what the
    // readers left behind is not to be trusted with another picture).
    std::int32_t ends = 0;
};

// The picture's bytes a request may carry (the loader's file bound).
constexpr std::uint32_t kMaxRequestBytes = 32u * 1024 * 1024;

// The largest side a request may name for the picture read, shown or
// bounded (the loader's bound on a picture's side): a size past it is no
// request of the program's.
constexpr std::int32_t kLargestSide = 8192;

// The decoder's address space for data (RLIMIT_DATA): the largest picture
// allowed (16 MP of four bytes), a converted copy of it, the scaled copy
// and what the image readers keep beside them, with room to spare. The
// sanitizer build has none: its shadow memory alone is far larger.
constexpr std::uint64_t kDataBytes = 512ull * 1024 * 1024;
// Its whole address space (RLIMIT_AS): what it has mapped once it is set
// up (its libraries, the thread stacks and what the allocator reserves
// beside them: about 220 MB), the data bound, and this much room for the
// allocator's reservations as a picture's decode grows them. A backstop
// for memory the data bound does not count (a mapping the kernel counts
// as stack), and the bound that holds memory mapped read-only and made
// writable: the kernel checks the data bound on such a change only where
// the address-space bound would let the mapping grow by as much again, so
// past that the address-space bound alone holds the decoder. Set near
// what the decoder needs, it holds the decoder's data within this room of
// the data bound (and the little data of its own set-up). The sanitizer
// build has none, for the same reason as above.
constexpr std::uint64_t kAddressSpaceRoomBytes = 128ull * 1024 * 1024;
// The descriptors it may hold: the socket and the null device. (The
// sanitizer build lifts it: its runtime opens pipes and its own files.)
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kDescriptors = 64;
#else
constexpr std::uint64_t kDescriptors = 3;
#endif

// The decoder ends with this status when it cannot decode its own test
// pictures (a reader missing), before it says it is ready.
constexpr int kSelfTestFailedExit = 5;

// The sanitizer build's decoder ends with this status when its sanitizer
// reports an error (a macro too: the runtime takes its options as text).
#define VELKORA_DECODER_SANITIZER_EXIT 86
constexpr int kSanitizerExit = VELKORA_DECODER_SANITIZER_EXIT;

} // namespace PictureDecoderWire
