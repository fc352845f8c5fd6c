#include "app/PictureFacts.h"

#include <QHash>
#include <QPair>
#include <QVarLengthArray>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace {

// Reads of fixed-size fields; a field past the end reads as absent.
class Bytes
{
public:
    explicit Bytes(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(bytes.size())
    {
    }
    qint64 size() const { return m_size; }
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= m_size - count; }
    int byte(qint64 at) const { return has(at, 1) ? m_data[at] : -1; }
    qint64 be16(qint64 at) const { return has(at, 2) ? qFromBigEndian<quint16>(m_data + at) : -1; }
    qint64 be32(qint64 at) const { return has(at, 4) ? qFromBigEndian<quint32>(m_data + at) : -1; }
    qint64 le16(qint64 at) const { return has(at, 2) ? qFromLittleEndian<quint16>(m_data + at) : -1; }
    qint64 le24(qint64 at) const
    {
        return has(at, 3) ? qint64(m_data[at]) | qint64(m_data[at + 1]) << 8 | qint64(m_data[at + 2]) << 16 : -1;
    }
    qint64 le32(qint64 at) const { return has(at, 4) ? qFromLittleEndian<quint32>(m_data + at) : -1; }
    // A signed little-endian 32-bit field, as a size: its magnitude.
    qint64 le32Magnitude(qint64 at) const
    {
        return has(at, 4) ? qAbs(qint64(qFromLittleEndian<qint32>(m_data + at))) : -1;
    }
    bool is(qint64 at, const char *text, qint64 count) const
    {
        return has(at, count) && memcmp(m_data + at, text, size_t(count)) == 0;
    }
    const uchar *data() const { return m_data; }

private:
    const uchar *m_data;
    qint64 m_size;
};

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

int clampedSide(qint64 side)
{
    return int(qBound<qint64>(0, side, INT_MAX));
}

// A PNG's own size, from its header chunk; invalid when there is none.
QSize pngSize(const Bytes &b, qint64 at)
{
    if (!b.is(at, kPngSignature, 8) || !b.is(at + 12, "IHDR", 4))
        return QSize();
    const qint64 width = b.be32(at + 16);
    const qint64 height = b.be32(at + 20);
    if (width < 0 || height < 0)
        return QSize();
    return QSize(clampedSide(width), clampedSide(height));
}

using Range = QPair<qint64, qint64>;

// The bytes at [from, to) without the ranges dropped (apart, within it).
QByteArray without(const uchar *data, qint64 from, qint64 to, QVector<Range> dropped)
{
    std::sort(dropped.begin(), dropped.end());
    const char *bytes = reinterpret_cast<const char *>(data);
    QByteArray out;
    out.reserve(int(to - from));
    qint64 at = from;
    for (const Range &range : qAsConst(dropped)) {
        if (range.first > at)
            out.append(bytes + at, int(range.first - at));
        at = qMax(at, range.second);
    }
    if (to > at)
        out.append(bytes + at, int(to - at));
    return out;
}

// A colour profile larger than this is left out: the picture shows, in
// colours a little off. Most take a few kilobytes, the largest some
// hundreds.
constexpr qint64 kMaxProfileBytes = 1024 * 1024;

bool isChunkType(const uchar *type)
{
    for (int i = 0; i < 4; ++i) {
        const uchar c = type[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

bool isChunk(const uchar *type, const char *name)
{
    return memcmp(type, name, 4) == 0;
}

// The ancillary chunks that change how the pixels look. Every other one
// (text, compressed text above all, which the decoder inflates and keeps;
// times, suggested palettes, animation, private chunks) only costs it.
bool showsPixels(const uchar *type)
{
    for (const char *name : {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "pHYs", "iCCP"}) {
        if (isChunk(type, name))
            return true;
    }
    return false;
}

// The PNG at [start, end) without the ancillary chunks no decoder needs to
// show it, nor a colour profile past the bound or after the first; null
// when nothing is left out. What stays goes on as it was, CRCs and all. A
// chunk the decoder refuses (a bad type or length) goes on with whatever
// follows it, so that the decoder refuses it as before; the decoder reads
// nothing after the end chunk.
QByteArray cleanedPng(const Bytes &b, qint64 start, qint64 end)
{
    if (end - start < 8)
        return QByteArray();
    QVector<Range> dropped;
    bool profile = false;
    qint64 pos = start + 8;
    while (pos < end) {
        if (end - pos < 8)
            break;
        const qint64 length = b.be32(pos);
        const uchar *type = b.data() + pos + 4;
        if (length > 0x7FFFFFFF || !isChunkType(type))
            break;
        const qint64 next = qMin(end, pos + 12 + length);
        bool kept = !(type[0] & 0x20) || showsPixels(type);
        if (isChunk(type, "iCCP")) {
            kept = !profile && length <= kMaxProfileBytes;
            profile = true;
        }
        if (!kept)
            dropped.append({pos, next});
        if (isChunk(type, "IEND"))
            break;
        pos = next;
    }
    if (dropped.isEmpty())
        return QByteArray();
    return without(b.data(), start, end, dropped);
}

// Follows the LZW codes of a GIF frame as the decoder expands them, and
// counts the pixels they make without making any. The decoder goes on
// expanding codes after a frame's last pixel, each to as many as 4096
// pixels: a frame of one pixel may cost minutes.
class LzwPixels
{
public:
    explicit LzwPixels(int minimumCodeSize)
    {
        if (minimumCodeSize < 0 || minimumCodeSize > kMaxBits) {
            m_ended = true;
            return;
        }
        m_minimum = minimumCodeSize;
        m_clear = 1 << minimumCodeSize;
        restart();
    }

    void feed(const uchar *data, qint64 count)
    {
        for (qint64 i = 0; i < count && !m_ended; ++i) {
            m_accumulator |= quint32(data[i]) << m_bits;
            m_bits += 8;
            while (m_bits >= m_codeSize && !m_ended) {
                const int code = int(m_accumulator & ((1u << m_codeSize) - 1));
                m_accumulator >>= m_codeSize;
                m_bits -= m_codeSize;
                take(code);
            }
        }
    }

    qint64 pixels() const { return m_pixels; }

private:
    static constexpr int kMaxBits = 12;
    static constexpr int kTableSize = 1 << kMaxBits;
    // The decoder gives up on a longer string.
    static constexpr int kLongest = 2 * kTableSize;

    void restart()
    {
        m_codeSize = m_minimum + 1;
        m_limit = 2 * m_clear;
        m_next = m_clear + 2;
    }

    int length(int code) const { return code < m_clear + 2 ? 1 : m_length[size_t(code)]; }

    void take(int code)
    {
        if (code == m_clear) {
            if (!m_first)
                restart();
            m_first = true;
            return;
        }
        if (code == m_clear + 1) {
            m_ended = true;
            return;
        }
        if (m_first) {
            ++m_pixels;
            m_previous = code;
            m_first = false;
            return;
        }
        // A code not in the table yet stands for the previous string and
        // its first pixel again; one the decoder cannot walk ends its
        // decode.
        const bool unknown = code >= m_next;
        const int walked = unknown ? m_previous : code;
        if (walked >= m_next)
            return stop();
        const int made = length(walked) + (unknown ? 1 : 0);
        if (made > kLongest)
            return stop();
        m_pixels += made;
        if (m_next < kTableSize) {
            // The previous string and one pixel more. A previous code the
            // table did not hold (bytes no encoder writes) counts as long
            // as the decoder allows.
            m_length[size_t(m_next)] = m_previous < m_next ? qMin(length(m_previous) + 1, kLongest + 1) : kLongest;
            ++m_next;
            if (m_next >= m_limit && m_limit < kTableSize) {
                m_limit *= 2;
                ++m_codeSize;
            }
        }
        m_previous = code;
    }

    void stop() { m_ended = true; }

    std::array<int, kTableSize> m_length{};
    int m_minimum = 0;
    int m_clear = 0;
    int m_codeSize = 0;
    int m_limit = 0;
    int m_next = 0;
    int m_previous = 0;
    bool m_first = true;
    bool m_ended = false;
    quint32 m_accumulator = 0;
    int m_bits = 0;
    qint64 m_pixels = 0;
};

// A GIF frame's data may take twice a byte per pixel and this much more:
// an encoder that never compresses spends 12 bits a pixel at most. Its
// codes may make twice its pixels and this many more; an encoder makes
// exactly its pixels.
constexpr qint64 kLzwSlackBytes = 1024;
constexpr qint64 kLzwSlackPixels = 64 * 1024;

// Reads a lossless WebP stream's bits, lowest first. A read past the end
// gives zeros and marks the reader failed.
class BitReader
{
public:
    BitReader(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }

    quint32 bits(int count)
    {
        quint32 value = 0;
        for (int done = 0; done < count;) {
            const qint64 byte = m_position >> 3;
            if (byte >= m_size) {
                m_failed = true;
                return 0;
            }
            const int shift = int(m_position & 7);
            const int take = qMin(8 - shift, count - done);
            value |= quint32((m_data[byte] >> shift) & ((1 << take) - 1)) << done;
            done += take;
            m_position += take;
        }
        return value;
    }

    bool failed() const { return m_failed; }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_position = 0;
    bool m_failed = false;
};

// A prefix code of a lossless WebP stream, read and refused as the decoder
// reads and refuses it.
class PrefixCode
{
public:
    bool read(BitReader &reader, int alphabet)
    {
        QVarLengthArray<int, 512> lengths(alphabet);
        std::fill(lengths.begin(), lengths.end(), 0);
        if (reader.bits(1)) {
            // One or two symbols, given as they are; any past the alphabet
            // the decoder leaves out.
            const int symbols = int(reader.bits(1)) + 1;
            const int first = int(reader.bits(reader.bits(1) ? 8 : 1));
            if (first < alphabet)
                lengths[first] = 1;
            if (symbols == 2) {
                const int second = int(reader.bits(8));
                if (second < alphabet)
                    lengths[second] = 1;
            }
        } else {
            static const int kOrder[kLengthCodes] = {17, 18, 0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
            int lengthLengths[kLengthCodes] = {};
            const int given = int(reader.bits(4)) + 4;
            for (int i = 0; i < given; ++i)
                lengthLengths[kOrder[i]] = int(reader.bits(3));
            PrefixCode lengthCode;
            if (!lengthCode.build(lengthLengths, kLengthCodes))
                return false;
            int left = alphabet;
            if (reader.bits(1)) {
                const int width = 2 + 2 * int(reader.bits(3));
                left = 2 + int(reader.bits(width));
                if (left > alphabet)
                    return false;
            }
            int previous = 8;
            for (int symbol = 0; symbol < alphabet;) {
                if (left-- == 0)
                    break;
                const int length = lengthCode.symbol(reader);
                if (reader.failed())
                    return false;
                if (length < 16) {
                    lengths[symbol++] = length;
                    if (length != 0)
                        previous = length;
                    continue;
                }
                static const int kExtraBits[3] = {2, 3, 7};
                static const int kLeast[3] = {3, 3, 11};
                const int slot = length - 16;
                const int repeat = int(reader.bits(kExtraBits[slot])) + kLeast[slot];
                if (symbol + repeat > alphabet)
                    return false;
                const int value = slot == 0 ? previous : 0;
                for (int i = 0; i < repeat; ++i)
                    lengths[symbol++] = value;
            }
        }
        return !reader.failed() && build(lengths.constData(), alphabet);
    }

    // -1 only where the reader has failed.
    int symbol(BitReader &reader) const
    {
        if (m_single >= 0)
            return m_single;
        // Canonical codes, their first bit read first.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kLongest; ++length) {
            code |= int(reader.bits(1));
            const int count = m_count[length];
            if (code - first < count)
                return m_symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    static constexpr int kLengthCodes = 19;
    static constexpr int kLongest = 15;

    // A code of no symbol, or of more than one that does not fill the code
    // space exactly, is refused; one of a single symbol takes no bits.
    bool build(const int *lengths, int alphabet)
    {
        std::fill(std::begin(m_count), std::end(m_count), 0);
        int used = 0;
        for (int symbol = 0; symbol < alphabet; ++symbol) {
            if (lengths[symbol] < 0 || lengths[symbol] > kLongest)
                return false;
            if (lengths[symbol] > 0) {
                ++m_count[lengths[symbol]];
                ++used;
                m_single = symbol;
            }
        }
        if (used == 0)
            return false;
        if (used == 1)
            return true;
        m_single = -1;
        int left = 1;
        for (int length = 1; length <= kLongest; ++length) {
            left = (left << 1) - m_count[length];
            if (left < 0)
                return false;
        }
        if (left != 0)
            return false;
        int offsets[kLongest + 2] = {};
        for (int length = 1; length <= kLongest; ++length)
            offsets[length + 1] = offsets[length] + m_count[length];
        m_symbols.resize(used);
        for (int symbol = 0; symbol < alphabet; ++symbol) {
            if (lengths[symbol] > 0)
                m_symbols[offsets[lengths[symbol]]++] = symbol;
        }
        return true;
    }

    int m_single = -1;
    int m_count[kLongest + 1] = {};
    QVector<int> m_symbols;
};

constexpr int kLiterals = 256;
constexpr int kCopyLengthCodes = 24;
constexpr int kDistanceCodes = 40;

qint64 subsampled(qint64 size, int bits)
{
    return (size + (qint64(1) << bits) - 1) >> bits;
}

// A copy's length or distance from its prefix symbol and extra bits.
qint64 prefixed(int symbol, BitReader &reader)
{
    if (symbol < 4)
        return symbol + 1;
    const int extra = (symbol - 2) >> 1;
    return (qint64(2 + (symbol & 1)) << extra) + reader.bits(extra) + 1;
}

// A stream's colour cache bits; -1 for a size the decoder refuses.
int colourCacheBits(BitReader &reader)
{
    if (!reader.bits(1))
        return 0;
    const int bits = int(reader.bits(4));
    return bits >= 1 && bits <= 11 ? bits : -1;
}

// Reads past an image of pixels pixels coded with one set of codes (a
// transform's data, the entropy image): its colour cache, its codes and
// its pixels. Notes in *largestGroup the largest group a pixel names (in
// its red and green): copies and cache hits repeat earlier pixels.
bool readSubImage(BitReader &reader, qint64 pixels, int *largestGroup)
{
    const int cache = colourCacheBits(reader);
    if (cache < 0)
        return false;
    const int alphabets[5] = {kLiterals + kCopyLengthCodes + (cache > 0 ? 1 << cache : 0), kLiterals, kLiterals,
                              kLiterals, kDistanceCodes};
    PrefixCode codes[5];
    for (int i = 0; i < 5; ++i) {
        if (!codes[i].read(reader, alphabets[i]))
            return false;
    }
    for (qint64 done = 0; done < pixels;) {
        const int green = codes[0].symbol(reader);
        if (green < kLiterals) {
            const int red = codes[1].symbol(reader);
            codes[2].symbol(reader);
            codes[3].symbol(reader);
            if (largestGroup)
                *largestGroup = qMax(*largestGroup, red << 8 | green);
            ++done;
        } else if (green < kLiterals + kCopyLengthCodes) {
            done += prefixed(green - kLiterals, reader);
            prefixed(codes[4].symbol(reader), reader);
            if (done > pixels)
                return false;
        } else {
            ++done;
        }
        if (reader.failed())
            return false;
    }
    return true;
}

// The decoder gives each entropy group's five codes tables of their own:
// this many entries of four bytes (the colour cache's symbols added), and
// a packed table beside them.
constexpr qint64 kGroupTableEntries = 2954;
constexpr qint64 kGroupBookkeepingBytes = 512;
// As much as the largest picture allowed takes: a real encoder's groups
// need a fraction of it.
constexpr qint64 kMaxEntropyTableBytes = 64LL * 1024 * 1024;
// Pixels of transform and entropy images read in one file: each is a
// sixteenth of its picture or less, so that no file within the pixel
// bounds comes near; past it, its pixels refuse it anyway.
constexpr qint64 kMaxLosslessRead = 16LL * 1024 * 1024;

} // namespace

PictureFacts PictureFacts::of(const QByteArray &bytes)
{
    PictureFacts facts;
    facts.m_decoderBytes = bytes;
    const Bytes b(bytes);
    if (b.is(0, kPngSignature, 8))
        facts.png(bytes);
    else if (b.byte(0) == 0xFF && b.byte(1) == 0xD8 && b.byte(2) == 0xFF)
        facts.jpeg(bytes);
    else if (b.is(0, "GIF87a", 6) || b.is(0, "GIF89a", 6))
        facts.gif(bytes);
    else if (b.is(0, "RIFF", 4) && b.is(8, "WEBP", 4))
        facts.webp(bytes);
    else if (b.is(0, "BM", 2))
        facts.bmp(bytes);
    else if (b.le16(0) == 0 && (b.le16(2) == 1 || b.le16(2) == 2))
        facts.ico(bytes);
    // Nothing decodes a picture that makes no pixels.
    if (facts.m_size.isEmpty() || facts.m_refused)
        facts.m_format.clear();
    return facts;
}

void PictureFacts::note(qint64 width, qint64 height)
{
    ++m_images;
    fit(width, height);
    // Saturates: far past any bound already.
    m_allPixels = qMin(m_allPixels + qBound<qint64>(0, width, INT_MAX) * qBound<qint64>(0, height, INT_MAX),
                       qint64(1) << 62);
}

void PictureFacts::fit(qint64 width, qint64 height)
{
    width = qBound<qint64>(0, width, INT_MAX);
    height = qBound<qint64>(0, height, INT_MAX);
    m_largestSide = clampedSide(qMax<qint64>(m_largestSide, qMax(width, height)));
    m_largestPixels = qMax(m_largestPixels, width * height);
}

void PictureFacts::png(const QByteArray &bytes)
{
    const Bytes b(bytes);
    const QSize size = pngSize(b, 0);
    if (!size.isValid())
        return;
    m_format = "png";
    m_size = size;
    note(size.width(), size.height());
    const QByteArray cleaned = cleanedPng(b, 0, b.size());
    if (!cleaned.isNull())
        m_decoderBytes = cleaned;
}

void PictureFacts::jpeg(const QByteArray &bytes)
{
    // Walked as the decoder walks it: stray bytes and fill bytes between
    // segments are skipped, a comment or APPn segment with a bad length is
    // two bytes long, a scan's coded data runs to the next marker that is
    // neither a stuffed byte nor a restart, and the picture ends at its
    // first end marker. Each scan is a pass over the whole picture, so a
    // few hundred kilobytes of scans cost minutes.
    //
    // The decoder keeps every comment, APP1 and APP2 segment in memory and
    // reads them as text: megabytes of them cost seconds. The picture needs
    // none but its orientation (the first Exif segment), its colour profile
    // (ICC segments, within a bound) and what JFIF and Adobe segments say
    // of its colours; the others, with the fill bytes before them, are left
    // out of the decoder's bytes, and so is what follows the end marker.
    const Bytes b(bytes);
    const uchar *data = b.data();
    const qint64 n = b.size();
    QVector<Range> dropped;
    QVector<Range> profile;
    qint64 profileBytes = 0;
    bool jfif = false;
    bool exif = false;
    bool adobe = false;
    qint64 end = n;
    qint64 pos = 2;
    bool frame = false;
    while (pos < n) {
        if (data[pos] != 0xFF) {
            const void *next = memchr(data + pos, 0xFF, size_t(n - pos));
            if (!next)
                break;
            pos = static_cast<const uchar *>(next) - data;
        }
        const qint64 fill = pos;
        while (pos < n && data[pos] == 0xFF)
            ++pos;
        if (pos >= n)
            break;
        const int marker = data[pos++];
        if (marker == 0xD9) {
            end = pos;
            break;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        const bool metadata = marker == 0xFE || (marker >= 0xE0 && marker <= 0xEF);
        const qint64 length = b.be16(pos);
        if (length < 2) {
            if (!metadata || length < 0)
                break;
            dropped.append({fill, pos + 2});
            pos += 2;
            continue;
        }
        const qint64 next = qMin(n, pos + length);
        if (metadata) {
            const auto opens = [&b, pos, next](const char *tag, qint64 count) {
                return next - (pos + 2) >= count && b.is(pos + 2, tag, count);
            };
            bool kept = false;
            if (marker == 0xE0 && !jfif && opens("JFIF\0", 5)) {
                kept = jfif = true;
            } else if (marker == 0xE1 && !exif && opens("Exif\0\0", 6)) {
                kept = exif = true;
            } else if (marker == 0xEE && !adobe && opens("Adobe", 5)) {
                kept = adobe = true;
            } else if (marker == 0xE2 && opens("ICC_PROFILE\0", 12)) {
                kept = true;
                profile.append({fill, next});
                profileBytes += next - fill;
            }
            if (!kept)
                dropped.append({fill, next});
            pos = next;
            continue;
        }
        // Arithmetic-coded frames: the decoder reads some, slowly, and
        // no site sends them.
        if (marker == 0xC9 || marker == 0xCA || marker == 0xCB || (marker >= 0xCD && marker <= 0xCF)) {
            m_refused = true;
            return;
        }
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (startOfFrame && b.has(pos, 7)) {
            const qint64 height = b.be16(pos + 3);
            const qint64 width = b.be16(pos + 5);
            if (frame) {
                fit(width, height);
            } else {
                m_size = QSize(int(width), int(height));
                note(width, height);
            }
            frame = true;
        }
        pos += length;
        if (marker != 0xDA)
            continue;
        ++m_scans;
        while (pos + 1 < n) {
            const void *next = memchr(data + pos, 0xFF, size_t(n - pos));
            if (!next) {
                pos = n;
                break;
            }
            pos = static_cast<const uchar *>(next) - data;
            qint64 after = pos + 1;
            while (after < n && data[after] == 0xFF)
                ++after;
            if (after >= n)
                break;
            const int following = data[after];
            if (following != 0x00 && !(following >= 0xD0 && following <= 0xD7))
                break;
            pos = after + 1;
        }
    }
    if (!frame)
        return;
    m_format = "jpeg";
    if (profileBytes > kMaxProfileBytes)
        dropped += profile;
    if (!dropped.isEmpty())
        m_decoderBytes = without(data, 0, end, dropped);
}

void PictureFacts::gif(const QByteArray &bytes)
{
    const Bytes b(bytes);
    const qint64 screenWidth = b.le16(6);
    const qint64 screenHeight = b.le16(8);
    const int flags = b.byte(10);
    if (flags < 0)
        return;
    qint64 pos = 13;
    if (flags & 0x80)
        pos += qint64(3) << ((flags & 7) + 1);
    const auto skipBlocks = [&b, &pos] {
        for (;;) {
            const int length = b.byte(pos++);
            if (length <= 0)
                return;
            pos += length;
        }
    };
    // The decoder draws every frame on the logical screen, made at the
    // screen's size (or the first frame's, where the screen names none):
    // a 1x1 frame on a screen of 16000 px is a picture of 16000 px.
    qint64 right = screenWidth;
    qint64 bottom = screenHeight;
    while (pos < b.size()) {
        const int introducer = b.byte(pos);
        if (introducer == 0x21) {
            pos += 2;
            skipBlocks();
        } else if (introducer == 0x2C && b.has(pos, 10)) {
            const qint64 left = b.le16(pos + 1);
            const qint64 top = b.le16(pos + 3);
            const qint64 width = b.le16(pos + 5);
            const qint64 height = b.le16(pos + 7);
            const int frameFlags = b.byte(pos + 9);
            pos += 10;
            if (frameFlags & 0x80)
                pos += qint64(3) << ((frameFlags & 7) + 1);
            // The frame's codes, in blocks: bounded by what its pixels can
            // need, in bytes and in the pixels they expand to.
            const qint64 pixels = width * height;
            LzwPixels codes(b.byte(pos++));
            qint64 coded = 0;
            for (;;) {
                const int length = b.byte(pos++);
                if (length <= 0)
                    break;
                if (pos < b.size())
                    codes.feed(b.data() + pos, qMin<qint64>(length, b.size() - pos));
                coded += length;
                pos += length;
                if (coded > 2 * pixels + kLzwSlackBytes) {
                    m_refused = true;
                    return;
                }
            }
            if (codes.pixels() > 2 * pixels + kLzwSlackPixels) {
                m_refused = true;
                return;
            }
            if (m_images == 0) {
                m_size = QSize(clampedSide(screenWidth > 0 ? screenWidth : left + width),
                               clampedSide(screenHeight > 0 ? screenHeight : top + height));
            }
            note(width, height);
            right = qMax(right, left + width);
            bottom = qMax(bottom, top + height);
        } else {
            break;
        }
    }
    if (m_images == 0)
        return;
    fit(right, bottom);
    m_format = "gif";
}

void PictureFacts::webp(const QByteArray &bytes)
{
    const Bytes b(bytes);
    // The size a bitstream chunk (lossy or lossless) codes.
    const auto bitstreamSize = [&b](qint64 at) -> QSize {
        if (b.is(at, "VP8 ", 4)) {
            const qint64 data = at + 8;
            if (b.byte(data + 3) == 0x9D && b.byte(data + 4) == 0x01 && b.byte(data + 5) == 0x2A && b.has(data, 10))
                return QSize(int(b.le16(data + 6) & 0x3FFF), int(b.le16(data + 8) & 0x3FFF));
        } else if (b.is(at, "VP8L", 4)) {
            const qint64 data = at + 8;
            if (b.byte(data) == 0x2F && b.has(data, 5)) {
                const qint64 bits = b.le32(data + 1);
                return QSize(int((bits & 0x3FFF) + 1), int(((bits >> 14) & 0x3FFF) + 1));
            }
        }
        return QSize();
    };
    // A lossless stream's entropy tables: a VP8L chunk's own, or the alpha
    // of a lossy one (an ALPH chunk before it, compressed losslessly).
    const auto weigh = [this, &b, &bytes](qint64 at, const QSize &coded, qint64 alpha) {
        if (b.is(at, "VP8L", 4))
            lossless(bytes, at + 8 + 5, at + 8 + b.le32(at + 4), coded.width(), coded.height());
        else if (alpha >= 0 && (b.byte(alpha + 8) & 3) == 1)
            lossless(bytes, alpha + 9, alpha + 8 + b.le32(alpha + 4), coded.width(), coded.height());
    };
    QSize canvas;
    QSize first;
    qint64 alpha = -1;
    qint64 pos = 12;
    while (b.has(pos, 8)) {
        const qint64 length = b.le32(pos + 4);
        const qint64 data = pos + 8;
        if (b.is(pos, "VP8X", 4) && b.has(data, 10)) {
            // Animations and pictures with extras are made on the canvas.
            canvas = QSize(clampedSide(b.le24(data + 4) + 1), clampedSide(b.le24(data + 7) + 1));
            fit(canvas.width(), canvas.height());
        } else if (b.is(pos, "ANMF", 4) && b.has(data, 16)) {
            const qint64 x = b.le24(data) * 2;
            const qint64 y = b.le24(data + 3) * 2;
            const qint64 width = b.le24(data + 6) + 1;
            const qint64 height = b.le24(data + 9) + 1;
            note(width, height);
            fit(x + width, y + height);
            // The frame's own bitstream may code another size.
            const qint64 end = qMin(b.size(), data + length);
            qint64 frameAlpha = -1;
            for (qint64 sub = data + 16; sub + 8 <= end;) {
                const QSize coded = bitstreamSize(sub);
                if (b.is(sub, "ALPH", 4))
                    frameAlpha = sub;
                if (coded.isValid()) {
                    fit(coded.width(), coded.height());
                    weigh(sub, coded, frameAlpha);
                    frameAlpha = -1;
                }
                sub += 8 + b.le32(sub + 4) + (b.le32(sub + 4) & 1);
            }
        } else if (b.is(pos, "ALPH", 4)) {
            alpha = pos;
        } else {
            const QSize coded = bitstreamSize(pos);
            if (coded.isValid()) {
                note(coded.width(), coded.height());
                if (!first.isValid())
                    first = coded;
                weigh(pos, coded, alpha);
                alpha = -1;
            }
        }
        pos = data + length + (length & 1);
    }
    m_size = canvas.isValid() ? canvas : first;
    if (m_images > 0 || canvas.isValid())
        m_format = "webp";
}

void PictureFacts::bmp(const QByteArray &bytes)
{
    const Bytes b(bytes);
    const qint64 header = b.le32(14);
    qint64 width = -1;
    qint64 height = -1;
    if (header == 12) {
        width = b.le16(18);
        height = b.le16(20);
    } else if (header >= 16) {
        // Negative heights are pictures stored top row first.
        width = b.le32Magnitude(18);
        height = b.le32Magnitude(22);
    }
    if (width < 0 || height < 0)
        return;
    m_format = "bmp";
    m_size = QSize(clampedSide(width), clampedSide(height));
    note(width, height);
}

void PictureFacts::ico(const QByteArray &bytes)
{
    // The directory's sizes are only a claim: an entry is a PNG of its own
    // size, or a bitmap whose header the decoder also reads. Every entry
    // counts, not only the one read first.
    const Bytes b(bytes);
    const qint64 count = b.le16(4);
    QVector<QByteArray> cleaned;
    bool anyCleaned = false;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * i;
        if (!b.has(entry, 16))
            break;
        const qint64 stated = b.le32(entry + 8);
        const qint64 offset = b.le32(entry + 12);
        // The decoder takes an entry's stated bytes in one piece before it
        // looks at them.
        if (!b.has(offset, stated)) {
            m_refused = true;
            return;
        }
        qint64 width = -1;
        qint64 height = -1;
        QByteArray png;
        if (b.is(offset, kPngSignature, 8)) {
            const QSize size = pngSize(b, offset);
            if (size.isValid()) {
                width = size.width();
                height = size.height();
            }
            png = cleanedPng(b, offset, offset + stated);
            anyCleaned = anyCleaned || !png.isNull();
        } else if (b.has(offset, 12)) {
            const qint64 listedWidth = b.byte(entry) == 0 ? 256 : b.byte(entry);
            const qint64 listedHeight = b.byte(entry + 1) == 0 ? 256 : b.byte(entry + 1);
            // A bitmap entry holds the picture and its mask: twice the height.
            width = qMax(listedWidth, b.le32Magnitude(offset + 4));
            height = qMax(listedHeight, b.le32Magnitude(offset + 8) / 2);
        }
        cleaned.append(png);
        if (width < 0)
            continue;
        if (i == 0)
            m_size = QSize(clampedSide(width), clampedSide(height));
        note(width, height);
    }
    if (m_images > 0 && m_size.isValid())
        m_format = b.le16(2) == 1 ? "ico" : "cur";
    if (!anyCleaned)
        return;
    // The icon again: its directory, then each entry's bytes once in the
    // order listed, a PNG entry's cleaned. Entries sharing bytes as no icon
    // maker writes them could make it larger than the file: no picture.
    const int listed = cleaned.size();
    QByteArray icon = bytes.left(6 + 16 * listed);
    qToLittleEndian<quint16>(quint16(listed), icon.data() + 4);
    QHash<Range, int> placed;
    for (int i = 0; i < listed; ++i) {
        const int entry = 6 + 16 * i;
        const Range stated(b.le32(entry + 12), b.le32(entry + 12) + b.le32(entry + 8));
        const QByteArray data = cleaned.at(i).isNull()
            ? QByteArray::fromRawData(bytes.constData() + stated.first, int(stated.second - stated.first))
            : cleaned.at(i);
        int at = placed.value(stated, -1);
        if (at < 0) {
            at = icon.size();
            if (qint64(at) + data.size() > bytes.size()) {
                m_refused = true;
                return;
            }
            icon.append(data);
            placed.insert(stated, at);
        }
        qToLittleEndian<quint32>(quint32(data.size()), icon.data() + entry + 8);
        qToLittleEndian<quint32>(quint32(at), icon.data() + entry + 12);
    }
    m_decoderBytes = icon;
}

void PictureFacts::lossless(const QByteArray &bytes, qint64 from, qint64 to, qint64 width, qint64 height)
{
    // Read as the decoder reads it up to the entropy image, which names the
    // entropy group of each block of pixels: the decoder builds tables for
    // every group up to the largest named, before it decodes a pixel. A
    // stream the decoder refuses on the way is left to it.
    const Bytes b(bytes);
    to = qMin(to, b.size());
    if (from < 0 || from >= to || width <= 0 || height <= 0)
        return;
    BitReader reader(b.data() + from, to - from);
    const auto afford = [this](qint64 pixels) {
        m_losslessRead += pixels;
        return m_losslessRead <= kMaxLosslessRead;
    };
    qint64 transformedWidth = width;
    unsigned transforms = 0;
    while (reader.bits(1) && !reader.failed()) {
        const int type = int(reader.bits(2));
        if (transforms & (1u << type))
            return;
        transforms |= 1u << type;
        if (type == 0 || type == 1) {
            // Predictor and colour transforms: an image of a value per block.
            const int bits = int(reader.bits(3)) + 2;
            const qint64 pixels = subsampled(transformedWidth, bits) * subsampled(height, bits);
            if (!afford(pixels) || !readSubImage(reader, pixels, nullptr))
                return;
        } else if (type == 3) {
            // A palette, and pixels packed into fewer columns.
            const int colours = int(reader.bits(8)) + 1;
            if (!afford(colours) || !readSubImage(reader, colours, nullptr))
                return;
            transformedWidth = subsampled(transformedWidth, colours > 16 ? 0 : colours > 4 ? 1 : colours > 2 ? 2 : 3);
        }
    }
    const int cache = colourCacheBits(reader);
    if (cache < 0 || reader.failed())
        return;
    qint64 groups = 1;
    if (reader.bits(1)) {
        const int bits = int(reader.bits(3)) + 2;
        const qint64 pixels = subsampled(transformedWidth, bits) * subsampled(height, bits);
        int largest = 0;
        if (!afford(pixels) || !readSubImage(reader, pixels, &largest))
            return;
        groups = largest + 1;
    }
    const qint64 perGroup = 4 * (kGroupTableEntries + (cache > 0 ? 1 << cache : 0)) + kGroupBookkeepingBytes;
    if (groups * perGroup > kMaxEntropyTableBytes)
        m_refused = true;
}
