// The bit rate read from an MP3 file's own headers (its ID3 tags skipped,
// a Xing, Info or VBRI header or the first frame read): any file gives a
// rate an MPEG audio layer III stream can have, or none.
#include "engine/Mp3BitRate.h"
#include "tests/fuzz/FuzzCheck.h"

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A file in memory, read by its path as any file.
    const int file = memfd_create("mp3", MFD_CLOEXEC);
    FUZZ_CHECK(file >= 0, "no memory file");
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(file, data + written, size - written);
        FUZZ_CHECK(n > 0, "the memory file took no more");
        written += std::size_t(n);
    }
    const int kbps = mp3BitRateKbps(QStringLiteral("/proc/self/fd/%1").arg(file));
    ::close(file);
    // An average from the headers' counts may stand above any frame's
    // rate, not past the reader's bound.
    FUZZ_CHECK(kbps >= 0 && kbps < 1000, "%d kbit/s", kbps);
    if (kbps > 0)
        Fuzz::reached();
    return 0;
}
