#pragma once

#include <QString>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// QString::fromUtf8 for bytes that are mostly plain ASCII, as a library's
// stored texts are: ASCII is widened to UTF-16 directly, sixteen bytes at a
// time where the processor allows, which costs a fraction of the UTF-8
// decoder; at the first byte that is not ASCII the decoder takes the whole
// text. The result is the same either way: an ASCII byte is its own UTF-16
// unit.
// Widens size bytes of plain ASCII into to, UTF-16 units; false (with to
// partly written) at the first byte that is not ASCII.
inline bool widenAscii(const char *bytes, int size, ushort *to)
{
    int i = 0;
#if defined(__SSE2__)
    // Whole blocks of sixteen, then the last sixteen bytes again, or two
    // overlapping halves of eight: no byte is left to the loop below unless
    // the text is shorter than eight.
    const __m128i zero = _mm_setzero_si128();
    const auto widen16 = [bytes, to, zero](int at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        if (_mm_movemask_epi8(chunk) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at + 8), _mm_unpackhi_epi8(chunk, zero));
        return true;
    };
    const auto widen8 = [bytes, to, zero](int at) {
        const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes + at));
        if (_mm_movemask_epi8(chunk) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), _mm_unpacklo_epi8(chunk, zero));
        return true;
    };
    if (size >= 16) {
        for (; i + 16 <= size; i += 16) {
            if (!widen16(i))
                return false;
        }
        return i == size || widen16(size - 16);
    }
    if (size >= 8)
        return widen8(0) && widen8(size - 8);
#endif
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80)
            return false;
        to[i] = byte;
    }
    return true;
}

inline QString utf8Text(const char *bytes, int size)
{
    if (!bytes || size <= 0)
        return QString::fromUtf8(bytes, size);
    QString text(size, Qt::Uninitialized);
    if (!widenAscii(bytes, size, reinterpret_cast<ushort *>(text.data())))
        return QString::fromUtf8(bytes, size);
    return text;
}
