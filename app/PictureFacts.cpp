#include "app/PictureFacts.h"

#include <QtEndian>

#include <algorithm>
#include <climits>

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

} // namespace

PictureFacts PictureFacts::of(const QByteArray &bytes)
{
    PictureFacts facts;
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
    if (facts.m_size.isEmpty())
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
    const QSize size = pngSize(Bytes(bytes), 0);
    if (!size.isValid())
        return;
    m_format = "png";
    m_size = size;
    note(size.width(), size.height());
}

void PictureFacts::jpeg(const QByteArray &bytes)
{
    // Walked as the decoder walks it: stray bytes and fill bytes between
    // segments are skipped, a scan's coded data runs to the next marker
    // that is neither a stuffed byte nor a restart, and the picture ends at
    // its first end marker. Each scan is a pass over the whole picture, so
    // a few hundred kilobytes of scans cost minutes.
    const Bytes b(bytes);
    const uchar *data = b.data();
    const qint64 n = b.size();
    qint64 pos = 2;
    bool frame = false;
    while (pos < n) {
        if (data[pos] != 0xFF) {
            const void *next = memchr(data + pos, 0xFF, size_t(n - pos));
            if (!next)
                break;
            pos = static_cast<const uchar *>(next) - data;
        }
        while (pos < n && data[pos] == 0xFF)
            ++pos;
        if (pos >= n)
            break;
        const int marker = data[pos++];
        if (marker == 0xD9)
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        const qint64 length = b.be16(pos);
        if (length < 2)
            break;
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
            if (pos + 1 >= n)
                break;
            const int following = data[pos + 1];
            if (following == 0xFF) {
                ++pos;
                continue;
            }
            if (following != 0x00 && !(following >= 0xD0 && following <= 0xD7))
                break;
            pos += 2;
        }
    }
    if (frame)
        m_format = "jpeg";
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
            ++pos; // the code size
            skipBlocks();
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
    QSize canvas;
    QSize first;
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
            for (qint64 sub = data + 16; sub + 8 <= end;) {
                const QSize coded = bitstreamSize(sub);
                if (coded.isValid())
                    fit(coded.width(), coded.height());
                sub += 8 + b.le32(sub + 4) + (b.le32(sub + 4) & 1);
            }
        } else {
            const QSize coded = bitstreamSize(pos);
            if (coded.isValid()) {
                note(coded.width(), coded.height());
                if (!first.isValid())
                    first = coded;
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
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * i;
        if (!b.has(entry, 16))
            break;
        const qint64 offset = b.le32(entry + 12);
        qint64 width = -1;
        qint64 height = -1;
        if (b.is(offset, kPngSignature, 8)) {
            const QSize size = pngSize(b, offset);
            if (size.isValid()) {
                width = size.width();
                height = size.height();
            }
        } else if (b.has(offset, 12)) {
            const qint64 listedWidth = b.byte(entry) == 0 ? 256 : b.byte(entry);
            const qint64 listedHeight = b.byte(entry + 1) == 0 ? 256 : b.byte(entry + 1);
            // A bitmap entry holds the picture and its mask: twice the height.
            width = qMax(listedWidth, b.le32Magnitude(offset + 4));
            height = qMax(listedHeight, b.le32Magnitude(offset + 8) / 2);
        }
        if (width < 0)
            continue;
        if (i == 0)
            m_size = QSize(clampedSide(width), clampedSide(height));
        note(width, height);
    }
    if (m_images > 0 && m_size.isValid())
        m_format = b.le16(2) == 1 ? "ico" : "cur";
}
