#include "pictures/PictureFacts.h"

#include "pictures/PictureBytes.h"

#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace {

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
    qint64 position() const { return m_position; }
    // Steps of the walk over these bits, beside the bits themselves.
    void step(qint64 count = 1) { m_steps += count; }
    qint64 steps() const { return m_steps; }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_position = 0;
    bool m_failed = false;
    qint64 m_steps = 0;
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
        // The lengths are filled and built over once each.
        reader.step(2 * qint64(alphabet));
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
        reader.step();
        const qint64 at = reader.position();
        const qint64 before = done;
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
        // A pixel (or a copy) coded in no bits: each of its codes has one
        // symbol, so every one after it is coded the same, in no bits. The
        // rest is answered without a walk of millions of pixels that a few
        // bytes claim.
        if (reader.position() == at) {
            const qint64 each = done - before;
            return each > 0 && (pixels - done) % each == 0;
        }
    }
    return true;
}

} // namespace

void PictureFacts::webp(const QByteArray &bytes)
{
    const PictureBytes b(bytes);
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
        ++m_steps;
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
                ++m_steps;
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

void PictureFacts::lossless(const QByteArray &bytes, qint64 from, qint64 to, qint64 width, qint64 height)
{
    // Read as the decoder reads it up to the entropy image, which names the
    // entropy group of each block of pixels: the decoder builds tables for
    // every group up to the largest named, before it decodes a pixel. A
    // stream the decoder refuses on the way is left to it.
    const PictureBytes b(bytes);
    to = qMin(to, b.size());
    if (from < 0 || from >= to || width <= 0 || height <= 0)
        return;
    BitReader reader(b.data() + from, to - from);
    // What the walk below took, whichever way it ends.
    struct Tally
    {
        qint64 *steps;
        const BitReader &reader;
        ~Tally() { *steps += reader.steps(); }
    } tally{&m_steps, reader};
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
    if (groups * entropyGroupBytes(cache) > kMaxEntropyTableBytes)
        m_refused = true;
}
