#pragma once

#include <QString>

#include <cstdint>
#include <cstring>

// QString::fromUtf8 for bytes that are mostly plain ASCII, as a library's
// stored texts are: those are widened as Latin-1 (Qt does that sixteen
// bytes at a time) after a check eight bytes at a time, which together cost
// a fraction of the UTF-8 decoder. Anything else goes to the decoder. The
// result is the same either way: an ASCII byte is its own UTF-16 unit.
inline QString utf8Text(const char *bytes, int size)
{
    std::uint64_t high = 0;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        high |= word;
    }
    for (; i < size; ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    if (high & UINT64_C(0x8080808080808080))
        return QString::fromUtf8(bytes, size);
    return QString::fromLatin1(bytes, size);
}
