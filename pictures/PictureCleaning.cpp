#include "pictures/PictureCleaning.h"

#include "pictures/IconEntries.h"
#include "pictures/JpegSegments.h"
#include "pictures/PictureBytes.h"

#include <QHash>
#include <QPair>
#include <QVector>

#include <algorithm>
#include <array>

namespace {

// The bytes of a picture at [from, end) but for ranges left out, which
// come in order: each byte is copied once, and only once something is
// left out.
class Copy
{
public:
    Copy(const PictureBytes &bytes, qint64 from, qint64 end)
        : m_bytes(bytes)
        , m_kept(from)
        , m_end(end)
    {
    }
    void leaveOut(qint64 from, qint64 to)
    {
        if (!m_any)
            m_out.reserve(int(m_end - m_kept));
        m_any = true;
        keep(from);
        m_kept = qMax(m_kept, to);
    }
    bool any() const { return m_any; }
    QByteArray result()
    {
        keep(m_end);
        return m_out;
    }

private:
    void keep(qint64 to)
    {
        if (to > m_kept)
            m_out.append(reinterpret_cast<const char *>(m_bytes.data()) + m_kept, int(to - m_kept));
    }

    const PictureBytes &m_bytes;
    qint64 m_kept;
    qint64 m_end;
    bool m_any = false;
    QByteArray m_out;
};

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
const char *const kLooks[] = {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "pHYs", "iCCP"};
constexpr int kLookTypes = int(sizeof kLooks / sizeof *kLooks);

// Which of kLooks type is; -1 for none.
int looksType(const uchar *type)
{
    for (int i = 0; i < kLookTypes; ++i) {
        if (isChunk(type, kLooks[i]))
            return i;
    }
    return -1;
}

// Whether a chunk of kLooks type looks of length bytes may say something
// to the decoder of a PNG of colourType (its header's), given the palette's
// entries read before it (0 before the palette). One of another length, or
// out of its place (a palette picture's transparency or background before
// its palette), it ignores with a warning (so many empty ones cost a
// warning each), and takes the next of the type.
bool mayHold(int looks, qint64 length, int colourType, int paletteEntries)
{
    const bool grey = colourType == 0;
    const bool rgb = colourType == 2;
    const bool palette = colourType == 3;
    switch (looks) {
    case 0: // tRNS: for a palette, no more entries than the palette has
        return grey ? length == 2 : rgb ? length == 6 : palette && length >= 1 && length <= paletteEntries;
    case 1: // gAMA
        return length == 4;
    case 2: // cHRM
        return length == 32;
    case 3: // sRGB
        return length == 1;
    case 4: // sBIT
        return length == (grey ? 1 : colourType == 4 ? 2 : colourType == 6 ? 4 : 3);
    case 5: // bKGD
        return palette ? length == 1 && paletteEntries > 0 : length == (grey || colourType == 4 ? 2 : 6);
    case 6: // pHYs
        return length == 9;
    default: // iCCP: a name, its end, a method and the profile
        return length >= 3;
    }
}

// The CRC of a PNG chunk's type and data, as the decoder checks it: it
// drops an ancillary chunk whose CRC is wrong, and takes the next of its
// type.
quint32 chunkCrc(const uchar *from, qint64 count)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (qint64 i = 0; i < count; ++i)
        crc = table[(crc ^ from[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The PNG at [start, end) without the ancillary chunks no decoder needs to
// show it, nor a second chunk of any type that changes how its pixels look
// (the decoder takes the first it can read and warns of each other: a
// file of duplicate or empty ones costs it a warning a chunk), nor a
// colour profile past the bound; null when nothing is left out. After the
// pixel data (the first run of IDAT chunks) the decoder shows nothing more
// of what it reads but the end chunk, and warns of every chunk there, a
// palette or pixel data among them: only the end chunk stays. What stays
// goes on as it was, CRCs and all. A chunk the decoder refuses (a bad type
// or length) goes on with whatever follows it, so that the decoder refuses
// it as before, and so does one cut short by the end after the pixel
// data; the decoder reads nothing after the end chunk. Bytes whose first
// chunk is not a header of its length are no PNG to the decoder, whatever
// follows: they go on as they are, so that no cleaning makes one of them.
QByteArray cleanedPng(const PictureBytes &b, qint64 start, qint64 end)
{
    if (end - start < 8 + 12 + 13 || b.be32(start + 8) != 13 || !b.is(start + 12, "IHDR", 4))
        return QByteArray();
    const int colourType = b.byte(start + 8 + 8 + 9);
    Copy copy(b, start, end);
    bool seen[kLookTypes] = {};
    // The first palette's entries, once it is read.
    int paletteEntries = 0;
    bool paletteSeen = false;
    bool inPixelData = false;
    bool afterPixelData = false;
    qint64 pos = start + 8;
    while (pos < end) {
        if (end - pos < 8)
            break;
        const qint64 length = b.be32(pos);
        const uchar *type = b.data() + pos + 4;
        if (length > 0x7FFFFFFF || !isChunkType(type))
            break;
        const qint64 next = qMin(end, pos + 12 + length);
        const bool whole = next == pos + 12 + length;
        const bool pixelData = isChunk(type, "IDAT");
        afterPixelData = afterPixelData || (inPixelData && !pixelData);
        inPixelData = pixelData;
        if (afterPixelData) {
            if (isChunk(type, "IEND"))
                break;
            if (whole)
                copy.leaveOut(pos, next);
            pos = next;
            continue;
        }
        const int looks = looksType(type);
        bool kept = !(type[0] & 0x20);
        // (One cut short by the end has no CRC to check: it goes.)
        if (!kept && looks >= 0 && !seen[looks] && mayHold(looks, length, colourType, paletteEntries) && whole
            && chunkCrc(type, 4 + length) == quint32(b.be32(pos + 8 + length))) {
            seen[looks] = true;
            // A profile past the bound goes, and no later one stands in
            // for it.
            kept = !(isChunk(type, "iCCP") && length > PictureCleaning::kMaxProfileBytes);
        }
        if (isChunk(type, "PLTE") && !paletteSeen) {
            paletteSeen = true;
            paletteEntries = int(qMin<qint64>(length / 3, 256));
        }
        if (!kept)
            copy.leaveOut(pos, next);
        if (isChunk(type, "IEND"))
            break;
        pos = next;
    }
    return copy.any() ? copy.result() : QByteArray();
}

// What a JPEG's metadata segments are to its picture. The picture needs
// none but its orientation (the first Exif segment), its colour profile
// (ICC segments, within a bound) and what the first JFIF and Adobe
// segments say of its colours.
class JpegMetadata
{
public:
    enum Kind { Needed, Profile, Unneeded };

    Kind kind(const PictureBytes &b, const JpegSegments::Segment &segment)
    {
        const auto opens = [&b, &segment](const char *tag, qint64 count) {
            return segment.next - (segment.at + 2) >= count && b.is(segment.at + 2, tag, count);
        };
        if (segment.length < 2)
            return Unneeded;
        bool *first = nullptr;
        if (segment.marker == 0xE0 && opens("JFIF\0", 5))
            first = &m_jfif;
        else if (segment.marker == 0xE1 && opens("Exif\0\0", 6))
            first = &m_exif;
        else if (segment.marker == 0xEE && opens("Adobe", 5))
            first = &m_adobe;
        if (first && !*first) {
            *first = true;
            return Needed;
        }
        if (segment.marker == 0xE2 && opens("ICC_PROFILE\0", 12))
            return Profile;
        return Unneeded;
    }

private:
    bool m_jfif = false;
    bool m_exif = false;
    bool m_adobe = false;
};

using Range = IconEntries::Range;

} // namespace

QByteArray PictureCleaning::forDecoder(const QByteArray &bytes, const QByteArray &format)
{
    QByteArray cleaned;
    if (format == "png")
        cleaned = png(bytes);
    else if (format == "jpeg")
        cleaned = jpeg(bytes);
    else if (format == "ico" || format == "cur")
        return icon(bytes);
    return cleaned.isNull() ? bytes : cleaned;
}

QByteArray PictureCleaning::png(const QByteArray &bytes)
{
    const PictureBytes b(bytes);
    return cleanedPng(b, 0, b.size());
}

QByteArray PictureCleaning::jpeg(const QByteArray &bytes)
{
    // The decoder keeps every comment, APP1 and APP2 segment in memory and
    // reads them as text: megabytes of them cost seconds. Those the picture
    // needs not, with the fill bytes before them, are left out, and so is
    // what follows the end marker. Two passes: the first adds up the
    // colour profile, which goes as a whole when past its bound.
    const PictureBytes b(bytes);
    if (b.byte(0) != 0xFF || b.byte(1) != 0xD8)
        return QByteArray();
    qint64 profileBytes = 0;
    bool anyUnneeded = false;
    qint64 end = b.size();
    {
        JpegSegments walk(bytes);
        JpegMetadata metadata;
        JpegSegments::Segment segment;
        while (walk.next(&segment)) {
            if (!segment.metadata)
                continue;
            const JpegMetadata::Kind kind = metadata.kind(b, segment);
            if (kind == JpegMetadata::Profile)
                profileBytes += segment.next - segment.fill;
            anyUnneeded = anyUnneeded || kind == JpegMetadata::Unneeded;
        }
        end = walk.end();
    }
    const bool dropProfile = profileBytes > kMaxProfileBytes;
    if (!anyUnneeded && !dropProfile)
        return QByteArray();
    JpegSegments walk(bytes);
    JpegMetadata metadata;
    JpegSegments::Segment segment;
    Copy copy(b, 0, end);
    while (walk.next(&segment)) {
        if (!segment.metadata)
            continue;
        const JpegMetadata::Kind kind = metadata.kind(b, segment);
        if (kind == JpegMetadata::Unneeded || (kind == JpegMetadata::Profile && dropProfile))
            copy.leaveOut(segment.fill, segment.next);
    }
    return copy.result();
}

QByteArray PictureCleaning::icon(const QByteArray &bytes)
{
    // The icon again: its directory, then the bytes of each entry once in
    // the order listed, a PNG entry's cleaned. Entries naming the same
    // bytes (icon makers share a PNG between sizes) still share them, and
    // are cleaned once; entries that overlap so as to name, beside the
    // directory, more bytes than the icon holds are no icon any maker
    // writes, nor is one that would come out larger than it was.
    const PictureBytes b(bytes);
    IconEntries entries = IconEntries::of(b);
    if (!entries.sound)
        return QByteArray("");
    const QVector<Range> &ranges = entries.listed;
    const qint64 count = ranges.size();
    // Nothing is rebuilt where no PNG entry leaves out anything.
    bool anyCleaned = false;
    for (const Range &range : entries.distinct) {
        if (b.isPng(range.first) && !cleanedPng(b, range.first, range.first + range.second).isNull()) {
            anyCleaned = true;
            break;
        }
    }
    // Not kept beside the icon being rebuilt.
    QVector<Range>().swap(entries.distinct);
    if (!anyCleaned)
        return bytes;
    QByteArray icon = bytes.left(int(6 + 16 * count));
    icon.reserve(int(b.size()));
    qToLittleEndian<quint16>(quint16(count), icon.data() + 4);
    // Where in the new icon each entry's bytes went, and how many.
    QHash<Range, Range> placed;
    for (qint64 i = 0; i < count; ++i) {
        const Range &stated = ranges.at(int(i));
        auto at = placed.constFind(stated);
        if (at == placed.constEnd()) {
            QByteArray data;
            if (b.isPng(stated.first))
                data = cleanedPng(b, stated.first, stated.first + stated.second);
            if (data.isNull())
                data = QByteArray::fromRawData(bytes.constData() + stated.first, int(stated.second));
            if (icon.size() + qint64(data.size()) > b.size())
                return QByteArray("");
            at = placed.insert(stated, {icon.size(), data.size()});
            icon.append(data);
        }
        qToLittleEndian<quint32>(quint32(at->second), icon.data() + 6 + 16 * i + 8);
        qToLittleEndian<quint32>(quint32(at->first), icon.data() + 6 + 16 * i + 12);
    }
    return icon;
}
