/*
 * Builds pictures whose headers, structure or decoding cost strain a decoder, and measures how
 * late the GUI thread runs and how far memory grows meanwhile. Small chunk, bit and LZW writers
 * feed the PNG, WebP and GIF builders, while other builders take a picture from a real encoder and
 * rewrite its chunks, segments or scans. Several builders return an empty array when the starting
 * picture cannot be encoded or lacks the part to rewrite, so a test can tell that from a finished
 * picture. Noise comes from fixed seeds, which keeps the pictures' pixels the same from run to
 * run.
 */
#include "tests/support/PictureBomb.h"

#include "app/StoragePath.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestServer.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <zlib.h>

namespace {

// The length counts the data alone, while the CRC covers type and data: an empty IEND has length 0
// and a CRC over its four type bytes. type must have four characters.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    QByteArray body(type, 4);
    body.append(data);
    png.append(body);
    char crc[4];
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                          crc);
    png.append(crc, 4);
}

// Only the low 16 bits are kept: 300 (0x012C) becomes the bytes 2C 01.
void appendLe16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

void appendLe24(QByteArray &bytes, int value)
{
    appendLe16(bytes, value & 0xFFFF);
    bytes.append(char((value >> 16) & 0xFF));
}

void appendLe32(QByteArray &bytes, quint32 value)
{
    appendLe16(bytes, int(value & 0xFFFF));
    appendLe16(bytes, int(value >> 16));
}

// The length field leaves out the padding byte that keeps chunks at even offsets: three bytes of
// data give a length of 3 and a chunk of 12 bytes.
QByteArray riffChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(type, 4);
    appendLe32(chunk, quint32(data.size()));
    chunk.append(data);
    if (data.size() % 2)
        chunk.append('\0');
    return chunk;
}

// The chunks of a PNG as (offset, whole chunk length) pairs.
QList<QPair<int, int>> pngChunks(const QByteArray &png)
{
    QList<QPair<int, int>> chunks;
    // The walk starts behind the 8-byte signature. 12 bytes is the smallest chunk: length, type
    // and CRC without data.
    for (int pos = 8; pos + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + pos));
        // A length of 2^31 or more turns negative as an int. Subtracting from the file size, not
        // adding to pos, keeps the comparison from overflowing. A chunk that is cut short ends the
        // list.
        if (length < 0 || length > png.size() - pos - 12)
            break;
        chunks.append({pos, length + 12});
        pos += length + 12;
    }
    return chunks;
}

QByteArray zlibbed(const QByteArray &bytes)
{
    // The bound is room for the worst case; compress2 then writes the real size back, and the
    // array is cut to it.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(int(size), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData()),
              uLong(bytes.size()), Z_BEST_COMPRESSION);
    out.truncate(int(size));
    return out;
}

// Writes the bits of a lossless WebP stream, lowest first.
class BitWriter
{
public:
    void put(quint32 value, int bits)
    {
        for (int i = 0; i < bits; ++i) {
            // A new byte is begun only when a bit is due, so no empty byte trails the stream.
            // put(5, 3) sets bits 0 and 2 of a fresh byte.
            if (m_used == 0)
                m_bytes.append('\0');
            if (value >> i & 1)
                m_bytes[m_bytes.size() - 1] = char(uchar(m_bytes.at(m_bytes.size() - 1)) | 1 << m_used);
            m_used = (m_used + 1) % 8;
        }
    }
    // A prefix code's bits: its first bit is its highest.
    void code(quint32 value, int bits)
    {
        // code(6, 3) sends 1, 1, 0, which lands in a fresh byte as 3, where put(6, 3) would give
        // 6.
        for (int i = bits - 1; i >= 0; --i)
            put(value >> i & 1, 1);
    }
    // A code of one symbol: it takes no bits in the data.
    void oneSymbol() { put(0x1, 4); }
    // A code giving each of the first 256 symbols of alphabet eight bits.
    void eightBitLiterals(int alphabet)
    {
        // A 0 bit announces the long form, in which the symbols' code lengths are coded
        // themselves. The next field is the number of code length codes listed, stored less 4.
        put(0, 1);
        put(12 - 4, 4);
        // Code length codes in their order (17, 18, 0, 1, 2, 3, 4, 5, 16,
        // 6, 7, 8): one bit each for lengths 0 and 8.
        for (int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1})
            put(quint32(length), 3);
        // No shorter symbol count is given, so a length has to follow for every symbol of the
        // alphabet.
        put(0, 1);
        // Of the two one-bit codes, 0 means length 0 and 1 means length 8. 256 codes of eight bits
        // fill the code space exactly, so each symbol's code is its own value.
        for (int symbol = 0; symbol < alphabet; ++symbol)
            put(symbol < 256 ? 1 : 0, 1);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    // Bits taken in the last byte. It is 0 again once that byte is full, which makes the next bit
    // start another.
    int m_used = 0;
};

// A lossless image stream (no header) of size whose entropy image names
// groups groups; every code of the picture itself has one symbol.
QByteArray groupedStream(const QSize &size, int groups)
{
    BitWriter bits;
    bits.put(0, 1); // no transform
    bits.put(0, 1); // no colour cache
    bits.put(1, 1); // an entropy image
    // Blocks are 1 << 2 = 4 pixels a side, the smallest the format allows; the field stores the
    // precision less 2.
    const int precision = 2;
    bits.put(precision - 2, 3);
    // Rounded up, so that partial blocks count: 10x10 pixels give 3 * 3 = 9 blocks.
    const int blocks = ((size.width() + 3) >> precision) * ((size.height() + 3) >> precision);
    // The entropy image has no colour cache either.
    bits.put(0, 1);
    // The five codes come in a fixed order: green (with 24 length symbols behind its 256 values),
    // red, blue, alpha, distance. Only green and red vary here, as they carry the group number.
    bits.eightBitLiterals(256 + 24);
    bits.eightBitLiterals(256);
    bits.oneSymbol();
    bits.oneSymbol();
    bits.oneSymbol();
    for (int i = 0; i < blocks; ++i) {
        // The numbers cycle through the blocks. There must be at least as many blocks as groups,
        // or the highest number named falls short of the code sets written below. Group 300 is
        // written as green 44 and red 1.
        const int group = i % groups;
        bits.code(quint32(group & 0xFF), 8);
        bits.code(quint32(group >> 8), 8);
    }
    // Each group brings its five codes. With one symbol in each, the pixels take no bits, and the
    // cost of the picture lies in the groups' tables.
    for (int i = 0; i < groups * 5; ++i)
        bits.oneSymbol();
    return bits.bytes() + QByteArray(64, '\0');
}

QByteArray riff(const QByteArray &chunks)
{
    QByteArray out("RIFF");
    // The size counts "WEBP" and the chunks, not the eight bytes before them: 10 bytes of chunks
    // give 14.
    appendLe32(out, quint32(chunks.size() + 4));
    return out + "WEBP" + chunks;
}

// LZW codes as a GIF decoder reads them: each in the code size the
// decoder's table has reached.
QByteArray packedCodes(const QVector<int> &codes, int minimumCodeSize)
{
    // With a minimum code size of 8, clear is 256, end is 257, the first free entry is 258 and
    // codes start at nine bits.
    const int clear = 1 << minimumCodeSize;
    int size = minimumCodeSize + 1;
    int next = clear + 2;
    bool first = true;
    QByteArray out;
    quint32 accumulator = 0;
    int bits = 0;
    for (int code : codes) {
        accumulator |= quint32(code) << bits;
        bits += size;
        // At most seven bits stay behind, so the next code of up to 12 bits always fits the 32-bit
        // accumulator.
        while (bits >= 8) {
            out.append(char(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
        if (code == clear) {
            size = minimumCodeSize + 1;
            next = clear + 2;
            first = true;
        } else if (code != clear + 1) {
            // The first code after a clear adds no table entry; each later one adds one until the
            // table is full at 4096. From 258, the 254th entry brings next to 512, and the codes
            // grow from nine to ten bits.
            if (!first && next < 4096 && ++next >= 1 << size && size < 12)
                ++size;
            first = false;
        }
    }
    // The last byte is filled up with zero bits.
    if (bits > 0)
        out.append(char(accumulator & 0xFF));
    return out;
}

// A GIF frame's header: at the screen's corner, of size, with no palette
// of its own.
void appendFrameHeader(QByteArray &gif, const QSize &size)
{
    gif.append(char(0x2C));
    appendLe16(gif, 0);
    appendLe16(gif, 0);
    appendLe16(gif, size.width());
    appendLe16(gif, size.height());
    gif.append(char(0));
}

// A GIF of one frame of size, its palette of 2^minimumCodeSize greys.
QByteArray gifFrame(const QSize &size, int minimumCodeSize, const QByteArray &data)
{
    QByteArray gif("GIF89a");
    appendLe16(gif, size.width());
    appendLe16(gif, size.height());
    // The top bit announces a palette for the whole file and the low three bits its size as a
    // power of two, less one: 8 gives 0x87 for 256 colours.
    gif.append(char(0x80 | (minimumCodeSize - 1)));
    gif.append(char(0));
    gif.append(char(0));
    const int colours = 1 << minimumCodeSize;
    // The greys are spread evenly from black to white: four colours are 0, 85, 170 and 255.
    for (int i = 0; i < colours; ++i)
        gif.append(QByteArray(3, char(i * 255 / (colours - 1))));
    appendFrameHeader(gif, size);
    gif.append(char(minimumCodeSize));
    // A data block's length is one byte, so 600 bytes go out as blocks of 255, 255 and 90.
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    // A block of length 0 ends the frame's data, and 0x3B ends the file.
    gif.append(char(0));
    gif.append(char(0x3B));
    return gif;
}

} // namespace

namespace PictureBomb {

// Puts equal text chunks right behind the first chunk or, with afterImage, before the last one.
// text is the length of the words once unpacked; a type other than zTXt and iTXt stores them
// uncompressed. Empty when png has fewer than two chunks.
QByteArray pngWithText(const QByteArray &png, const char *type, int chunks, int text, bool afterImage)
{
    const QByteArray words(text, 'a');
    QByteArray data("Comment");
    data.append('\0');
    if (qstrcmp(type, "zTXt") == 0) {
        // The compression method: 0 is deflate. The zero byte before it ends the keyword.
        data.append('\0');
        data.append(zlibbed(words));
    } else if (qstrcmp(type, "iTXt") == 0) {
        data.append("\x01\x00\x00\x00", 4); // compressed, no language, no translation
        data.append(zlibbed(words));
    } else {
        data.append(words);
    }
    QByteArray inserted;
    for (int i = 0; i < chunks; ++i)
        appendChunk(inserted, type, data);
    const QList<QPair<int, int>> list = pngChunks(png);
    if (list.size() < 2)
        return QByteArray();
    // The first chunk of a PNG is IHDR, 25 bytes from offset 8, so the usual place is 33.
    const int at = afterImage ? list.last().first : list.first().first + list.first().second;
    return png.left(at) + inserted + png.mid(at);
}

// The chunk goes right behind the first one, with a correct CRC whatever data holds. Empty when
// png has no whole chunk.
QByteArray pngWithChunk(const QByteArray &png, const char *type, const QByteArray &data)
{
    const QList<QPair<int, int>> list = pngChunks(png);
    if (list.isEmpty())
        return QByteArray();
    QByteArray chunk;
    appendChunk(chunk, type, data);
    const int at = list.first().first + list.first().second;
    return png.left(at) + chunk + png.mid(at);
}

// In file order, and only as far as the chunks are whole. The type stands four bytes into a chunk,
// behind its length.
QList<QByteArray> pngChunkTypes(const QByteArray &png)
{
    QList<QByteArray> types;
    for (const auto &chunk : pngChunks(png))
        types.append(png.mid(chunk.first + 4, 4));
    return types;
}

// Overwrites the size field of the single directory entry, 6 bytes of header plus 8 into the
// entry, so that stated can differ from the length of the PNG that follows.
QByteArray iconStating(const QByteArray &png, quint32 stated)
{
    QByteArray ico = icon(png);
    qToLittleEndian<quint32>(stated, ico.data() + 14);
    return ico;
}

// Each entry is an offset into data and a length, written without a check against data, so entries
// may overlap or reach past its end. The entry count has a 16-bit field.
QByteArray iconNaming(const QByteArray &data, const QVector<QPair<quint32, quint32>> &entries)
{
    QByteArray ico;
    appendLe16(ico, 0);
    appendLe16(ico, 1);
    appendLe16(ico, entries.size());
    // File offsets count from the start of the file: with two entries data begins at 6 + 32 = 38.
    const quint32 start = quint32(6 + 16 * entries.size());
    for (const auto &entry : entries) {
        ico.append(char(16));
        ico.append(char(16));
        ico.append(char(0));
        ico.append(char(0));
        appendLe16(ico, 1);
        appendLe16(ico, 32);
        appendLe32(ico, entry.second);
        appendLe32(ico, start + entry.first);
    }
    return ico + data;
}

// Every entry names the same bytes, so one more picture for the decoder costs the file only 16
// bytes.
QByteArray iconSharing(const QByteArray &png, int count)
{
    return iconNaming(png, QVector<QPair<quint32, quint32>>(count, {0, quint32(png.size())}));
}

// Compresses pixels, one palette index a byte, with a real LZW table. There must be at least one
// pixel, and as many as size holds for a complete picture. Three pixels of 7 give the codes 256,
// 7, 258, 257.
QByteArray lzwGif(const QSize &size, const QByteArray &pixels)
{
    const int clear = 256;
    QVector<int> codes{clear};
    QHash<quint32, int> table;
    int next = clear + 2;
    int prefix = uchar(pixels.at(0));
    for (int i = 1; i < pixels.size(); ++i) {
        const int pixel = uchar(pixels.at(i));
        // A code is below 4096 and a pixel is one byte, so each pair of string and next pixel has
        // a key of its own.
        const quint32 key = quint32(prefix) << 8 | quint32(pixel);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        codes.append(prefix);
        // The table is dropped just before it is full, and the clear code makes the decoder drop
        // its own at the same point; otherwise the two would give the codes different meanings.
        if (next < 4095) {
            table.insert(key, next++);
        } else {
            codes.append(clear);
            table.clear();
            next = clear + 2;
        }
        prefix = pixel;
    }
    // The string still being matched has not been written yet.
    codes.append(prefix);
    codes.append(clear + 1);
    return codedGif(size, 8, codes);
}

// codes must bring its own clear and end codes. How many pixels they make is not compared with
// size, which lets the builders below make too few or too many.
QByteArray codedGif(const QSize &size, int minimumCodeSize, const QVector<int> &codes)
{
    return gifFrame(size, minimumCodeSize, packedCodes(codes, minimumCodeSize));
}

QByteArray expandingGif(const QSize &size, int codes)
{
    // Colour 0, then each time the code the decoder is about to add: the
    // previous string and its first pixel again, one longer each time.
    // Once the table is full, its longest string again and again.
    const int clear = 4;
    QVector<int> list{clear, 0};
    int next = clear + 2;
    // The count includes the clear code and the first colour but not the end code. For 5 the list
    // is 4, 0, 6, 7, 8 and then 5, making 1 + 2 + 3 + 4 = 10 pixels. Code 4095 stands for 4091
    // pixels.
    while (list.size() < codes) {
        list.append(next < 4096 ? next : 4095);
        if (next < 4096)
            ++next;
    }
    list.append(clear + 1);
    return codedGif(size, 2, list);
}

// Makes exactly the given number of pixels, at least one, whatever size declares.
QByteArray gifMaking(const QSize &size, qint64 pixels)
{
    // Colour 0 (a pixel), then codes of strings of 2, 3, 4... pixels while
    // they fit, then single pixels for what is left.
    const int clear = 256;
    QVector<int> codes{clear, 0};
    qint64 made = 1;
    int next = clear + 2;
    // Code next stands for next - clear pixels, so 258 makes two. For 10 pixels the codes 0, 258,
    // 259 and 260 make 1 + 2 + 3 + 4, and no single pixels are left to add.
    while (next < 4095 && made + (next - clear) <= pixels) {
        made += next - clear;
        codes.append(next++);
    }
    for (; made < pixels; ++made)
        codes.append(0);
    codes.append(clear + 1);
    return codedGif(size, 8, codes);
}

// The codes end after one pixel, and zeros behind the end code fill the data up to bytes. Three
// codes of nine bits pack into 4 bytes, so bytes must be at least 4.
QByteArray gifOfCodeBytes(const QSize &size, int bytes)
{
    QByteArray data = packedCodes({256, 0, 257}, 8);
    data.append(QByteArray(bytes - data.size(), '\0'));
    return gifFrame(size, 8, data);
}

QByteArray groupedWebp(const QSize &size, int groups)
{
    // Signature, width and height less one, alpha flag and version make 8 + 14 + 14 + 1 + 3 = 40
    // bits. These are five whole bytes, so the stream can be appended without shifting its bits.
    // Each side is limited to 16384.
    BitWriter header;
    header.put(0x2F, 8);
    header.put(quint32(size.width() - 1), 14);
    header.put(quint32(size.height() - 1), 14);
    header.put(0, 1);
    header.put(0, 3);
    return riff(riffChunk("VP8L", header.bytes() + groupedStream(size, groups)));
}

QByteArray groupedAlphaWebp(const QSize &size, int groups)
{
    QImage image(size, QImage::Format_ARGB32);
    // A see-through colour makes the encoder write an alpha chunk, and the quality below 100 keeps
    // the picture itself lossy.
    image.fill(QColor(0, 128, 128, 100));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(80);
    if (!writer.write(image))
        return QByteArray();
    QByteArray chunks;
    bool replaced = false;
    // The chunks start behind the 12 bytes of RIFF header. Each step adds the padding byte of an
    // odd length.
    for (int pos = 12; pos + 8 <= bytes.size();) {
        const int length = int(qFromLittleEndian<quint32>(bytes.constData() + pos + 4));
        const QByteArray type = bytes.mid(pos, 4);
        if (type == "ALPH" && groups > 0) {
            // The leading byte says that the alpha is losslessly compressed and unfiltered. The
            // stream behind it has no header of its own, as its size is the frame's. With groups 0
            // the encoder's chunk stays.
            chunks.append(riffChunk("ALPH", QByteArray(1, '\x01') + groupedStream(size, groups)));
            replaced = true;
        } else {
            chunks.append(bytes.mid(pos, 8 + length + (length & 1)));
        }
        pos += 8 + length + (length & 1);
    }
    if (!replaced && groups > 0)
        return QByteArray();
    return riff(chunks);
}

QByteArray jpegWithSegment(const QSize &size, int marker, const QByteArray &data, int count)
{
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(marker));
    // The big-endian length counts its own two bytes: 300 bytes of data give 302, written 01 2E.
    // data can be at most 65533 bytes long.
    segment.append(char((data.size() + 2) >> 8));
    segment.append(char((data.size() + 2) & 0xFF));
    segment.append(data);
    QByteArray jpeg = TestPictures::encoded(size, "JPEG");
    QByteArray segments;
    for (int i = 0; i < count; ++i)
        segments.append(segment);
    // The segments go between the two-byte start marker and the rest of the JPEG.
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// Rewrites the second byte of the first baseline (C0) or progressive (C2) frame marker and leaves
// the rest alone, so the header names another coding than the data uses. Empty when neither marker
// is found.
QByteArray jpegFramed(const QByteArray &jpeg, int marker)
{
    QByteArray out = jpeg;
    for (int i = 2; i + 1 < out.size(); ++i) {
        if (uchar(out.at(i)) == 0xFF && (uchar(out.at(i + 1)) == 0xC0 || uchar(out.at(i + 1)) == 0xC2)) {
            out[i + 1] = char(marker);
            return out;
        }
    }
    return QByteArray();
}

// The entry lists 16x16 whatever the size of the PNG inside.
QByteArray icon(const QByteArray &png, bool cursor)
{
    QByteArray ico;
    appendLe16(ico, 0);
    appendLe16(ico, cursor ? 2 : 1);
    appendLe16(ico, 1);
    ico.append(char(16)); // listed width and height
    ico.append(char(16));
    ico.append(char(0));
    ico.append(char(0));
    // In a cursor these two fields are the hotspot; in an icon they are colour planes and bits per
    // pixel.
    appendLe16(ico, cursor ? 0 : 1);
    appendLe16(ico, cursor ? 0 : 32);
    appendLe32(ico, quint32(png.size()));
    // 18 bytes are written by now and this field takes 4 more, so the offset is 22, right behind
    // the single entry.
    appendLe32(ico, quint32(ico.size() + 4));
    ico.append(png);
    return ico;
}

QByteArray gif(const QSize &screen, int frames, const QList<QSize> &later)
{
    QByteArray gif("GIF89a");
    appendLe16(gif, screen.width());
    appendLe16(gif, screen.height());
    gif.append(char(0x80)); // a table of two colours
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray("\x00\x00\x00\xff\xff\xff", 6));
    // One pixel: clear, colour 0, end, in codes of three bits.
    const QByteArray pixel("\x02\x02\x44\x01\x00", 5);
    // The same one-pixel data serves each frame, so a frame from later can declare far more pixels
    // than its data makes.
    const auto frame = [&gif, &pixel](const QSize &size) {
        appendFrameHeader(gif, size);
        gif.append(pixel);
    };
    for (int i = 0; i < frames; ++i)
        frame(QSize(1, 1));
    for (const QSize &size : later)
        frame(size);
    gif.append(char(0x3B));
    return gif;
}

// Writes headers only: the VP8L chunk stops behind its size field and holds no pixels. The three
// sizes are written independently and may contradict each other. An invalid frame gives a still
// picture.
QByteArray webp(const QSize &canvas, const QSize &coded, const QSize &frame)
{
    QByteArray extended(4, '\0');
    if (frame.isValid())
        extended[0] = char(0x02); // animation
    appendLe24(extended, canvas.width() - 1);
    appendLe24(extended, canvas.height() - 1);
    QByteArray lossless(1, char(0x2F));
    // Both sides are stored less one, in 14 bits each, with the width lowest. The alpha flag and
    // version above them stay 0.
    appendLe32(lossless, quint32(coded.width() - 1) | quint32(coded.height() - 1) << 14);
    QByteArray body("WEBP");
    body.append(riffChunk("VP8X", extended));
    if (frame.isValid()) {
        QByteArray animation;
        appendLe32(animation, 0);
        appendLe16(animation, 0);
        body.append(riffChunk("ANIM", animation));
        QByteArray anmf;
        // The frame stands at the canvas's corner and shows for 100 ms.
        appendLe24(anmf, 0);
        appendLe24(anmf, 0);
        appendLe24(anmf, frame.width() - 1);
        appendLe24(anmf, frame.height() - 1);
        appendLe24(anmf, 100);
        anmf.append(char(0));
        anmf.append(riffChunk("VP8L", lossless));
        body.append(riffChunk("ANMF", anmf));
    } else {
        body.append(riffChunk("VP8L", lossless));
    }
    QByteArray riff("RIFF");
    appendLe32(riff, quint32(body.size()));
    return riff + body;
}

namespace {

// A progressive JPEG with its last scan (a refinement of the whole
// picture) repeated until it has scans of them: the decoder warns once and
// makes another pass for each. Empty when the JPEG has more already.
QByteArray withScans(const QByteArray &bytes, int scans)
{
    const QByteArray start("\xFF\xDA", 2);
    const int made = bytes.count(start);
    // The last scan runs from its marker to the two-byte end marker. In a JPEG of 10 scans asked
    // to have 50, it is appended 40 times.
    const int last = bytes.lastIndexOf(start);
    if (made == 0 || !bytes.endsWith("\xFF\xD9") || scans < made)
        return QByteArray();
    const QByteArray scan = bytes.mid(last, bytes.size() - 2 - last);
    QByteArray jpeg = bytes.left(bytes.size() - 2);
    for (int i = made; i < scans; ++i)
        jpeg.append(scan);
    jpeg.append("\xFF\xD9", 2);
    return jpeg;
}

} // namespace

// scans is the total, not the number added. A single colour keeps each scan short, so many of them
// make a small file.
QByteArray progressiveJpeg(const QSize &size, int scans)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        return QByteArray();
    return withScans(bytes, scans);
}

// The PNG travels inside the SVG as base64, so a decoder needs no second file to reach it.
QByteArray svgWithPicture(const QByteArray &png)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"16\" height=\"16\"><image width=\"16\" height=\"16\" "
                      "xlink:href=\"data:image/png;base64,")
        + png.toBase64() + "\"/></svg>";
}

// The SVG only points at file by its file URL and carries none of its bytes.
QByteArray svgNaming(const QString &file)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"16\" height=\"16\"><image width=\"16\" height=\"16\" xlink:href=\"")
        + QUrl::fromLocalFile(file).toEncoded() + "\"/></svg>";
}

QByteArray gzip(const QByteArray &bytes)
{
    z_stream stream{};
    // 15 is the largest window; adding 16 makes zlib write a gzip wrapper in place of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound leaves room for the whole result, so one call with Z_FINISH completes the
    // stream.
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

namespace {

// A PNG's image data deflated a row at a time, so that the raw picture is
// never held in memory.
class RowDeflater
{
public:
    RowDeflater() { deflateInit(&m_stream, Z_BEST_SPEED); }
    ~RowDeflater() { deflateEnd(&m_stream); }
    void feed(const QByteArray &row) { put(row, Z_NO_FLUSH); }
    // Ends the zlib stream, so no row can be fed afterwards.
    QByteArray finish()
    {
        put(QByteArray(), Z_FINISH);
        return m_deflated;
    }

private:
    void put(const QByteArray &bytes, int flush)
    {
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
        m_stream.avail_in = uInt(bytes.size());
        // A full output buffer can mean that more is waiting, so the loop goes on until a call
        // leaves room; by then zlib has taken all of the input.
        do {
            m_stream.next_out = reinterpret_cast<Bytef *>(m_out.data());
            m_stream.avail_out = uInt(m_out.size());
            deflate(&m_stream, flush);
            m_deflated.append(m_out.constData(), m_out.size() - int(m_stream.avail_out));
        } while (m_stream.avail_out == 0);
    }

    z_stream m_stream{};
    // Working space reused by each call; only the compressed bytes collect in m_deflated.
    QByteArray m_out = QByteArray(1 << 16, '\0');
    QByteArray m_deflated;
};

} // namespace

// An all-black grey picture that is costly only once unpacked: 20000x20000 means 20001 bytes a row
// and about 400 MB in all, while a single row is held here.
QByteArray png(const QSize &size)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    appendChunk(png, "IHDR", header);

    // Rows of zeros, the filter byte included.
    const QByteArray row(size.width() + 1, '\0');
    RowDeflater idat;
    for (int y = 0; y < size.height(); ++y)
        idat.feed(row);
    appendChunk(png, "IDAT", idat.finish());
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// Combines interlacing, the Paeth filter on every row and four channels, so that decoding takes
// much work per pixel. depth is 8 or 16 bits a channel.
QByteArray dearPng(const QSize &size, int depth, bool noisy)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = char(depth);
    header[9] = 6; // RGBA
    header[12] = 1; // Adam7
    appendChunk(png, "IHDR", header);
    const int pixelBytes = 4 * depth / 8;
    // The seven passes: first column and row, and steps between them.
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    RowDeflater idat;
    quint32 noise = 2463534242u;
    for (const auto &pass : passes) {
        // Counts the columns a pass touches, rounding up: for a width of 10 the first pass has 2
        // (columns 0 and 8) and the second, starting at column 4, has 1.
        const int width = size.width() > pass[0] ? (size.width() - pass[0] + pass[2] - 1) / pass[2] : 0;
        const int height = size.height() > pass[1] ? (size.height() - pass[1] + pass[3] - 1) / pass[3] : 0;
        // A pass without pixels has no rows in the stream, not even filter bytes.
        if (width == 0 || height == 0)
            continue;
        QByteArray row(1 + width * pixelBytes, '\0');
        row[0] = 4; // Paeth
        for (int y = 0; y < height; ++y) {
            for (int i = 1; i < row.size(); ++i) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // Noise bytes are only 0 or 1: they defeat long matches but still compress well
                // below their raw size.
                row[i] = char(noisy ? noise & 1 : 0);
            }
            idat.feed(row);
        }
    }
    appendChunk(png, "IDAT", idat.finish());
    appendChunk(png, "IEND", QByteArray());
    return png;
}

namespace {

// Opaque noise from a fixed seed. The format must have 32 bits a pixel, since each line is written
// as quint32 values.
QImage colourNoise(const QSize &size, QImage::Format format)
{
    QImage image(size, format);
    quint32 noise = 88675123u;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            line[x] = noise | 0xFF000000u;
        }
    }
    return image;
}

} // namespace

// With scans 0 the encoder's own scans stay; otherwise the file is brought up to that total, or
// comes back empty when it already has more.
QByteArray dearJpeg(const QSize &size, int scans)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(90);
    // A gradient with a little noise: every block's coefficients busy, and
    // its many scans still far inside the loader's file bound.
    QImage image = colourNoise(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        // Each channel is a slow ramp plus noise of 0 to 7, wrapped at 256: at x = 160 red lies
        // between 10 and 17.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x / 16 + (line[x] & 7)) & 0xFF, (y / 16 + (line[x] >> 8 & 7)) & 0xFF,
                           ((x + y) / 32 + (line[x] >> 16 & 7)) & 0xFF);
    }
    if (!writer.write(image))
        return QByteArray();
    return scans > 0 ? withScans(bytes, scans) : bytes;
}

QByteArray dearWebp(const QSize &size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    // At quality 100 Qt's WebP writer encodes losslessly.
    writer.setQuality(100);
    QImage image = colourNoise(size, QImage::Format_ARGB32);
    // Noise in the low bits only: lossless, and not the file bound's size.
    for (int y = 0; y < size.height(); ++y) {
        // Red becomes 0x40 to 0x43, green 0x60 to 0x63 and blue 0 to 3. Alpha is 0x83 throughout,
        // as colourNoise sets its bits to one.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = (line[x] & 0x03030303u) | 0x80406000u;
    }
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

// Compresses one noisy frame and repeats its bytes, so that the encoding is paid once and the
// decoding once per frame.
QByteArray dearGif(const QSize &screen, const QSize &frame, int frames)
{
    QByteArray noise(frame.width() * frame.height(), '\0');
    quint32 state = 19088743u;
    for (int i = 0; i < noise.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Four colours: the frames' codes stay within the file bound.
        noise[i] = char(state & 0x03);
    }
    const QByteArray one = lzwGif(frame, noise);
    // One frame's header and data, as lzwGif lays it after its colour table.
    const int tableEnd = 13 + 3 * 256;
    const QByteArray body = one.mid(tableEnd, one.size() - tableEnd - 1);
    QByteArray gif = one.left(tableEnd);
    // lzwGif wrote the frame's size as the screen's, so both fields are replaced. The frame's own
    // header keeps its size.
    qToLittleEndian<quint16>(quint16(screen.width()), gif.data() + 6);
    qToLittleEndian<quint16>(quint16(screen.height()), gif.data() + 8);
    // Each copy begins with a clear code and so decodes without the one before it.
    for (int i = 0; i < frames; ++i)
        gif.append(body);
    gif.append(char(0x3B));
    return gif;
}

namespace {

// How long the calling thread has stood ready and waited for a processor,
// in ms (the scheduler's own count).
qint64 runQueueWaitMs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The second field is the waiting time in nanoseconds. Where the file cannot be opened the
    // result stays 0, and lateness is then the plain gap between ticks.
    return stat.readLine().split(' ').value(1).trimmed().toLongLong() / 1000000;
}

} // namespace

// The timer ticks only while the creating thread runs its event loop, so a long gap between two
// ticks shows that the thread was held.
GuiLateness::GuiLateness()
{
    m_clock.start();
    m_lastWait = runQueueWaitMs();
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The gap less the time the thread waited for a processor: where
        // the processors are shared out thinly every gap is long, and that
        // is not the thread being held by what it runs.
        const qint64 now = m_clock.elapsed();
        const qint64 wait = runQueueWaitMs();
        // A gap of 500 ms of which 180 ms were spent waiting for a processor counts as 320. The 20
        // ms interval itself is part of the gap.
        m_worst = qMax(m_worst, (now - m_last) - (wait - m_lastWait));
        m_last = now;
        m_lastWait = wait;
    });
    m_timer.start();
}

// Stores the same bytes as the cached picture of each address. It stops at the first file that
// cannot be written, leaving the earlier ones in place.
bool seedCache(const QStringList &addresses, const QByteArray &bytes)
{
    for (const QString &address : addresses) {
        QFile cache(StoragePath::snapshotPath(address));
        if (!cache.open(QIODevice::WriteOnly) || cache.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Must be made before the work to be judged, since memory growth is counted from the figure read
// here.
Bounds::Bounds()
    : m_peakBeforeKb(ProcessMemory::peakResidentKb())
{
}

bool Bounds::held() const
{
    const qint64 grownKb = ProcessMemory::peakResidentKb() - m_peakBeforeKb;
    // Both limits are exclusive: a lateness of 1500 ms or a growth of 200 MiB already fails.
    const bool within = m_lateness.worstMs() < 1500 && grownKb < 200 * 1024;
    if (!within)
        qWarning("GUI thread late by %lld ms, memory grown by %lld KiB", m_lateness.worstMs(), grownKb);
    return within;
}

// The same kind of load in four wrappings. The row names also become part of the addresses in
// serveRowBomb.
void addRowBombRows()
{
    QTest::addColumn<QByteArray>("bomb");
    QTest::newRow("png") << png();
    QTest::newRow("ico") << icon(png());
    QTest::newRow("gif") << gif(QSize(16000, 16000));
    QTest::newRow("svgz") << gzip(svgWithPicture(png()));
}

// Needs a running data row, whose tag keeps the addresses of different rows apart. The same bytes
// are both served and put in the cache, so the picture is met whichever way it is fetched. thumb
// and icon must not be null; false means that the cache could not be written.
bool serveRowBomb(TestServer &server, const QByteArray &bomb, QString *thumb, QString *icon)
{
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString thumbPath = QStringLiteral("/bomb-%1.jpg").arg(tag);
    const QString iconPath = QStringLiteral("/bomb-%1.ico").arg(tag);
    // The declared types stay the same whatever format the bytes have.
    server.setRoute(thumbPath, TestServer::Route::text(bomb, "image/jpeg"));
    server.setRoute(iconPath, TestServer::Route::text(bomb, "image/png"));
    *thumb = server.url(thumbPath);
    *icon = server.url(iconPath);
    return seedCache({*thumb, *icon}, bomb);
}

} // namespace PictureBomb
