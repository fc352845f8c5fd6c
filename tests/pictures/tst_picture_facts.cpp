#include "pictures/PictureCleaning.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/ProcessMemory.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtTest>

#include <ctime>
#include <functional>

#include <zlib.h>

namespace {

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

// Something like a photo: soft gradients and fine noise, which no encoder
// codes in few bits.
QImage photo(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(24));
            line[x] = qRgb((x * 255 / size.width() + grain) & 0xFF, (y * 255 / size.height() + grain) & 0xFF,
                           ((x + y) / 3 + grain) & 0xFF);
        }
    }
    return image;
}

// A site's icon: a few flat colours, soft edges, transparent corners.
QImage icon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2;
            const int dy = y - side / 2;
            const int inside = side * side / 4 - (dx * dx + dy * dy);
            if (inside > 0)
                image.setPixel(x, y, qRgba(x < side / 2 ? 200 : 30, 90, 160, qMin(255, inside)));
        }
    }
    return image;
}

QByteArray noise(int count, quint32 seed)
{
    QByteArray pixels(count, '\0');
    QRandomGenerator random(seed);
    for (char &pixel : pixels)
        pixel = char(random.bounded(256));
    return pixels;
}

QImage decoded(const QByteArray &bytes, const char *format)
{
    QImage image = QImage::fromData(bytes, format);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray jpegOfPhoto()
{
    return encoded(photo(QSize(320, 200)), "JPEG", 80);
}

// jpeg with segments (marker, data) after its start.
QByteArray withSegments(const QByteArray &jpeg, const QList<QPair<int, QByteArray>> &segments)
{
    QByteArray out = jpeg.left(2);
    for (const auto &segment : segments) {
        out.append(char(0xFF));
        out.append(char(segment.first));
        out.append(char((segment.second.size() + 2) >> 8));
        out.append(char((segment.second.size() + 2) & 0xFF));
        out.append(segment.second);
    }
    return out + jpeg.mid(2);
}

// What a piece of work cost this thread: processor time, and how far the
// process's peak rose above what was resident when it began.
struct Cost
{
    qint64 cpuUs = 0;
    qint64 peakGrownKb = 0;
};

qint64 threadCpuUs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

Cost costOf(const std::function<void()> &work)
{
    Cost cost;
    if (!ProcessMemory::resetPeak())
        return {-1, -1};
    const qint64 before = ProcessMemory::residentKb();
    const qint64 cpu = threadCpuUs();
    work();
    cost.cpuUs = threadCpuUs() - cpu;
    cost.peakGrownKb = ProcessMemory::peakResidentKb() - before;
    return cost;
}

// What one copy of count bytes costs this thread here and now (the least
// of a few, at least a microsecond): a unit of work measured in the same
// run as the work it is set against, so that a bound told in it holds on
// a machine of any speed and load, and under the sanitizers.
qint64 copyCostUs(qint64 count)
{
    const QByteArray from(int(count), 'c');
    qint64 least = -1;
    for (int i = 0; i < 5; ++i) {
        const qint64 cpu = threadCpuUs();
        QByteArray copy(from.constData(), from.size());
        copy[int(count / 2)] = 'd';
        const qint64 took = threadCpuUs() - cpu;
        least = least < 0 ? took : qMin(least, took);
    }
    return qMax<qint64>(1, least);
}

// The address sanitizer keeps freed blocks aside (its quarantine) and pads
// each one, so a peak there is its allocator's, a few times the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kAllocatorSlack = 3;
#else
constexpr qint64 kAllocatorSlack = 1;
#endif

// Copies of an icon's file the measuring or the cleaning of it may cost:
// each costs a small part of one, where work for each of its entries (up
// to 2,048 of them) costs one for each.
constexpr qint64 kCopies = 32;

using Ranges = QVector<QPair<quint32, quint32>>;

// A PNG chunk of type and data, its CRC right or (badCrc) one off.
QByteArray pngChunk(const char *type, const QByteArray &data, bool badCrc = false)
{
    QByteArray body = QByteArray(type, 4) + data;
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += body;
    char crc[4];
    const uLong sum = crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()));
    qToBigEndian<quint32>(quint32(sum + (badCrc ? 1 : 0)), crc);
    return chunk + QByteArray(crc, 4);
}

// png with chunks (whole ones, pngChunk()) right after its header chunk.
QByteArray afterHeader(const QByteArray &png, const QByteArray &chunks)
{
    const int header = 8 + 12 + 13;
    return png.left(header) + chunks + png.mid(header);
}

// png with chunks right after its first chunk of type, or before its end
// chunk (the last twelve bytes) for "IEND".
QByteArray afterChunk(const QByteArray &png, const char *type, const QByteArray &chunks)
{
    if (qstrcmp(type, "IEND") == 0)
        return png.left(png.size() - 12) + chunks + png.right(12);
    int at = 8;
    while (at + 8 <= png.size() && png.mid(at + 4, 4) != type)
        at += 12 + int(qFromBigEndian<quint32>(png.constData() + at));
    at += 12 + int(qFromBigEndian<quint32>(png.constData() + at));
    return png.left(at) + chunks + png.mid(at);
}

// A lossless WebP of size whose stream is the given bits, each (value,
// count), lowest bit first.
QByteArray losslessWebp(const QSize &size, const QVector<QPair<quint32, int>> &fields)
{
    QByteArray stream;
    quint64 accumulator = 0;
    int bits = 0;
    for (const auto &field : fields) {
        accumulator |= quint64(field.first) << bits;
        bits += field.second;
        while (bits >= 8) {
            stream.append(char(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        stream.append(char(accumulator & 0xFF));
    QByteArray chunk("\x2f", 1);
    char field[4];
    qToLittleEndian<quint32>(quint32(size.width() - 1) | quint32(size.height() - 1) << 14, field);
    chunk.append(field, 4);
    chunk += stream;
    QByteArray out("RIFF....WEBPVP8L....");
    qToLittleEndian<quint32>(quint32(chunk.size()), out.data() + 16);
    out += chunk;
    if (out.size() % 2)
        out.append('\0');
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

// The bits of a prefix code of one symbol.
QVector<QPair<quint32, int>> oneSymbolCode(int symbol)
{
    if (symbol < 2)
        return {{1, 1}, {0, 1}, {0, 1}, {quint32(symbol), 1}};
    return {{1, 1}, {0, 1}, {1, 1}, {quint32(symbol), 8}};
}

// The bits of a sub-image of one-symbol codes: no cache, then the five
// codes of green, red, blue, alpha and distance.
QVector<QPair<quint32, int>> oneSymbolImage(int green, int red)
{
    QVector<QPair<quint32, int>> bits{{0, 1}};
    for (int symbol : {green, red, 0, 0, 0})
        bits += oneSymbolCode(symbol);
    return bits;
}

} // namespace

class TestPictureFacts : public QObject
{
    Q_OBJECT
private slots:
    void costlyPicturesHaveNoFormat_data();
    void costlyPicturesHaveNoFormat();
    void decoderGetsNoTextNorMetadata_data();
    void decoderGetsNoTextNorMetadata();
    void iconRebuiltAroundCleanedEntries();
    void iconEntriesAreReadOnce_data();
    void iconEntriesAreReadOnce();
    void realGifsDecodeAsCoded();
    void anyBytesAreRead_data();
    void anyBytesAreRead();
    void headersAreReadWithinTheirLength_data();
    void headersAreReadWithinTheirLength();
    void measuringFollowsTheFileSize_data();
    void measuringFollowsTheFileSize();
    void pixelChunksReachTheDecoderOnce_data();
    void pixelChunksReachTheDecoderOnce();
};

void TestPictureFacts::costlyPicturesHaveNoFormat_data()
{
    // Each picture a decoder would spend far more on than its pixels need,
    // beside one just inside the bound, or a real one of its kind.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    const QByteArray none;

    // Ever longer strings: 6000 codes make 16 million pixels.
    QTest::newRow("gif: 1x1 frame, 9 KiB of codes") << PictureBomb::expandingGif(QSize(1, 1), 6000) << none;
    // 700 codes make 245,000 pixels, 300 make 45,000.
    QTest::newRow("gif: 256x256 frame, codes making 4 times its pixels")
        << PictureBomb::expandingGif(QSize(256, 256), 700) << none;
    QTest::newRow("gif: 256x256 frame, codes making fewer than its pixels")
        << PictureBomb::expandingGif(QSize(256, 256), 300) << QByteArray("gif");
    // Clear codes make no pixel; each is a turn of the decoder all the same.
    QVector<int> clears(2200, 256);
    clears.append(0);
    clears.append(257);
    QTest::newRow("gif: 16x16 frame, 2.5 KiB of codes")
        << PictureBomb::codedGif(QSize(16, 16), 8, clears) << none;
    clears.resize(1000);
    clears.append(0);
    clears.append(257);
    QTest::newRow("gif: 16x16 frame, 1.1 KiB of codes")
        << PictureBomb::codedGif(QSize(16, 16), 8, clears) << QByteArray("gif");
    // Noise codes in twelve bits a pixel, the most a real encoder takes.
    QTest::newRow("gif: 256x256 noise") << PictureBomb::lzwGif(QSize(256, 256), noise(256 * 256, 1))
                                        << QByteArray("gif");
    QTest::newRow("gif: 600x400 flat") << PictureBomb::lzwGif(QSize(600, 400), QByteArray(600 * 400, '\x07'))
                                       << QByteArray("gif");

    // The bounds themselves: a frame's coded bytes, and the pixels its
    // codes make, at the bound and a byte or a pixel past it.
    const qint64 tiny = 16 * 16;
    QTest::newRow("gif: as many code bytes as the bound")
        << PictureBomb::gifOfCodeBytes(QSize(16, 16), int(2 * tiny + PictureFacts::kLzwSlackBytes))
        << QByteArray("gif");
    QTest::newRow("gif: a code byte more than the bound")
        << PictureBomb::gifOfCodeBytes(QSize(16, 16), int(2 * tiny + PictureFacts::kLzwSlackBytes + 1)) << none;
    const qint64 frame = 256 * 256;
    QTest::newRow("gif: codes making as many pixels as the bound")
        << PictureBomb::gifMaking(QSize(256, 256), 2 * frame + PictureFacts::kLzwSlackPixels) << QByteArray("gif");
    QTest::newRow("gif: codes making a pixel more than the bound")
        << PictureBomb::gifMaking(QSize(256, 256), 2 * frame + PictureFacts::kLzwSlackPixels + 1) << none;

    // Entropy tables of as many bytes as the bound, and a group's more.
    const int groups = int(PictureFacts::kMaxEntropyTableBytes / PictureFacts::entropyGroupBytes(0));
    QTest::newRow("webp: lossless, as many entropy groups as the bound")
        << PictureBomb::groupedWebp(QSize(1024, 1024), groups) << QByteArray("webp");
    QTest::newRow("webp: lossless, an entropy group more than the bound")
        << PictureBomb::groupedWebp(QSize(1024, 1024), groups + 1) << none;
    QTest::newRow("webp: alpha of as many entropy groups as the bound")
        << PictureBomb::groupedAlphaWebp(QSize(1024, 1024), groups) << QByteArray("webp");
    QTest::newRow("webp: alpha of an entropy group more than the bound")
        << PictureBomb::groupedAlphaWebp(QSize(1024, 1024), groups + 1) << none;
    // 65,536 groups of tables of 12 KiB; 1024 of them take 12 MiB.
    QTest::newRow("webp: lossless, 65,536 entropy groups")
        << PictureBomb::groupedWebp(QSize(1024, 1024), 65536) << none;
    QTest::newRow("webp: lossless, 1024 entropy groups")
        << PictureBomb::groupedWebp(QSize(1024, 1024), 1024) << QByteArray("webp");
    QTest::newRow("webp: alpha of 65,536 entropy groups")
        << PictureBomb::groupedAlphaWebp(QSize(1024, 1024), 65536) << none;
    QTest::newRow("webp: alpha of 16 entropy groups")
        << PictureBomb::groupedAlphaWebp(QSize(1024, 1024), 16) << QByteArray("webp");
    // What the system's encoder makes, lossless and lossy with alpha.
    QTest::newRow("webp: lossless photo") << encoded(photo(QSize(600, 400)), "WEBP", 100) << QByteArray("webp");
    QTest::newRow("webp: lossless icon") << encoded(icon(64), "WEBP", 100) << QByteArray("webp");
    QTest::newRow("webp: lossy icon with alpha") << encoded(icon(256), "WEBP", 80) << QByteArray("webp");

    const QByteArray png = encoded(icon(48), "PNG");
    QTest::newRow("ico: entry stating 0xFFFFFFFF bytes") << PictureBomb::iconStating(png, 0xFFFFFFFF) << none;
    QTest::newRow("ico: entry stating a byte past the file")
        << PictureBomb::iconStating(png, quint32(png.size() + 1)) << none;
    QTest::newRow("ico: entry stating its bytes") << PictureBomb::iconStating(png, quint32(png.size()))
                                                  << QByteArray("ico");

    const QByteArray baseline = jpegOfPhoto();
    const QByteArray progressive = PictureBomb::progressiveJpeg(QSize(320, 200), 12);
    QTest::newRow("jpeg: baseline") << baseline << QByteArray("jpeg");
    QTest::newRow("jpeg: progressive") << progressive << QByteArray("jpeg");
    QTest::newRow("jpeg: arithmetic, progressive") << PictureBomb::jpegFramed(progressive, 0xCA) << none;
    for (int marker : {0xC9, 0xCB, 0xCD, 0xCE, 0xCF}) {
        QTest::addRow("jpeg: arithmetic, frame %X", marker) << PictureBomb::jpegFramed(baseline, marker) << none;
    }
}

void TestPictureFacts::costlyPicturesHaveNoFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QVERIFY(!bytes.isEmpty());
    const PictureFacts facts = PictureFacts::of(bytes);
    QCOMPARE(facts.format(), format);
    if (format.isEmpty())
        return;
    // Those inside the bounds are real pictures a decoder shows.
    const QImage image = decoded(PictureCleaning::forDecoder(bytes, format), format.constData());
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), facts.size());
}

void TestPictureFacts::decoderGetsNoTextNorMetadata_data()
{
    // gone: what the decoder's bytes no longer hold; kept: what they still
    // do. The picture decodes as it did.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<QByteArray>>("gone");
    QTest::addColumn<QList<QByteArray>>("kept");
    using List = QList<QByteArray>;

    const QByteArray png = encoded(icon(40), "PNG");
    QTest::newRow("png as written") << png << QByteArray("png") << List() << List({"IHDR", "IDAT", "IEND"});
    QTest::newRow("png: zTXt before the pixels")
        << PictureBomb::pngWithText(png, "zTXt", 3, 1000) << QByteArray("png") << List({"zTXt"})
        << List({"IDAT"});
    QTest::newRow("png: iTXt after the pixels")
        << PictureBomb::pngWithText(png, "iTXt", 3, 1000, true) << QByteArray("png") << List({"iTXt"})
        << List({"IDAT"});
    QTest::newRow("png: tEXt") << PictureBomb::pngWithText(png, "tEXt", 2, 100) << QByteArray("png")
                               << List({"tEXt"}) << List({"IDAT"});
    QTest::newRow("png: private and palette chunks")
        << PictureBomb::pngWithChunk(PictureBomb::pngWithChunk(png, "prVt", "private"), "sPLT", "x")
        << QByteArray("png") << List({"prVt", "sPLT"}) << List({"IDAT"});
    // Chunks that change how the pixels look stay, a colour profile within
    // its bound too; the text beside them goes.
    const QByteArray looks = PictureBomb::pngWithChunk(
        PictureBomb::pngWithChunk(PictureBomb::pngWithText(png, "zTXt", 1, 100), "gAMA",
                                  QByteArray("\x00\x00\xb1\x8f", 4)),
        "iCCP", QByteArray("profile\0\0", 9) + noise(2000, 3));
    QTest::newRow("png: gamma and a small profile") << looks << QByteArray("png") << List({"zTXt"})
                                                    << List({"gAMA", "iCCP"});
    const int profileBytes = int(PictureCleaning::kMaxProfileBytes);
    QTest::newRow("png: a profile as large as the bound")
        << PictureBomb::pngWithChunk(png, "iCCP", QByteArray("profile\0\0", 9) + noise(profileBytes - 9, 4))
        << QByteArray("png") << List() << List({"iCCP", "IDAT"});
    QTest::newRow("png: a profile a byte past the bound")
        << PictureBomb::pngWithChunk(png, "iCCP", QByteArray("profile\0\0", 9) + noise(profileBytes - 8, 4))
        << QByteArray("png") << List({"iCCP"}) << List({"IDAT"});
    // In an icon, around an entry of each kind.
    const QByteArray withText = PictureBomb::pngWithText(png, "zTXt", 3, 1000);
    QTest::newRow("ico: png entry with zTXt") << PictureBomb::icon(withText) << QByteArray("ico") << List({"zTXt"})
                                              << List({"IDAT"});
    QTest::newRow("cur: png entry with zTXt") << PictureBomb::icon(withText, true) << QByteArray("cur")
                                              << List({"zTXt"}) << List({"IDAT"});

    const QByteArray jpeg = jpegOfPhoto();
    QTest::newRow("jpeg as written") << jpeg << QByteArray("jpeg") << List() << List({"JFIF"});
    QTest::newRow("jpeg: comments") << PictureBomb::jpegWithSegment(QSize(320, 200), 0xFE, "said-here", 40)
                                    << QByteArray("jpeg") << List({"said-here"}) << List({"JFIF"});
    // The orientation is read from the first Exif segment, which follows
    // an XMP one here.
    const QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\0", 16);
    const QByteArray xmp("http://ns.adobe.com/xap/1.0/\0<x/>", 33);
    QTest::newRow("jpeg: xmp and exif") << withSegments(jpeg, {{0xE1, xmp}, {0xE1, exif}}) << QByteArray("jpeg")
                                        << List({"http://ns.adobe.com/xap"}) << List({exif, "JFIF"});
    const QByteArray adobe("Adobe\x00\x64\x00\x00\x00\x00\x01", 12);
    QTest::newRow("jpeg: adobe colour transform and an APP5 note")
        << withSegments(jpeg, {{0xE5, "a-note"}, {0xEE, adobe}}) << QByteArray("jpeg") << List({"a-note"})
        << List({adobe});
    const QByteArray profile = QByteArray("ICC_PROFILE\0\x01\x01", 14) + noise(2000, 5);
    QTest::newRow("jpeg: a small profile and a comment")
        << withSegments(jpeg, {{0xFE, "hi-there"}, {0xE2, profile}}) << QByteArray("jpeg") << List({"hi-there"})
        << List({profile});
    // Sixteen segments of 64 KiB in all (marker, length and data) make a
    // profile as large as the bound; a byte more in one, past it.
    QList<QPair<int, QByteArray>> parts;
    for (int i = 1; i <= 16; ++i)
        parts.append({0xE2, QByteArray("ICC_PROFILE\0", 12) + char(i) + char(16) + noise(65532 - 14, 7)});
    QTest::newRow("jpeg: a profile as large as the bound")
        << withSegments(jpeg, parts) << QByteArray("jpeg") << List() << List({parts.last().second});
    parts.last().second.append('\0');
    QTest::newRow("jpeg: a profile a byte past the bound")
        << withSegments(jpeg, parts) << QByteArray("jpeg") << List({"ICC_PROFILE"}) << List({"JFIF"});
    const QByteArray part = QByteArray("ICC_PROFILE\0\x01\x12", 14) + noise(60000, 6);
    QTest::newRow("jpeg: a profile past the bound")
        << PictureBomb::jpegWithSegment(QSize(320, 200), 0xE2, part, 18) << QByteArray("jpeg")
        << List({"ICC_PROFILE"}) << List({"JFIF"});
    // A bad length makes a segment of two bytes, to the decoder as here:
    // what it held is stray bytes, and the walk goes on after it.
    QTest::newRow("jpeg: a comment with a bad length")
        << withSegments(jpeg, {{0xFE, "stray"}, {0xFE, "after-it"}}).replace(4, 2, QByteArray("\x00\x01", 2))
        << QByteArray("jpeg") << List({QByteArray("\xFF\xFE\x00\x01", 4), "after-it"}) << List({"stray"});
    // Stray bytes after the segment first after the start follow the start
    // once it is left out; the decoder skips them either way.
    QTest::newRow("jpeg: a comment first, then stray bytes")
        << withSegments(jpeg, {{0xFE, "said-first"}}).insert(16, QByteArray("\x00\x12\x34", 3))
        << QByteArray("jpeg") << List({"said-first"}) << List({QByteArray("\xFF\xD8\x00\x12\x34", 5)});
}

void TestPictureFacts::decoderGetsNoTextNorMetadata()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(QList<QByteArray>, gone);
    QFETCH(QList<QByteArray>, kept);
    QVERIFY(!bytes.isEmpty());
    const PictureFacts facts = PictureFacts::of(bytes);
    QCOMPARE(facts.format(), format);
    const QByteArray handed = PictureCleaning::forDecoder(bytes, format);
    // What the decoder is handed measures as the picture did.
    const PictureFacts again = PictureFacts::of(handed);
    QCOMPARE(again.format(), facts.format());
    QCOMPARE(again.size(), facts.size());
    QCOMPARE(again.images(), facts.images());
    QCOMPARE(again.scans(), facts.scans());
    for (const QByteArray &text : gone) {
        QVERIFY2(bytes.contains(text), text.constData());
        QVERIFY2(!handed.contains(text), text.constData());
    }
    for (const QByteArray &text : kept)
        QVERIFY2(handed.contains(text), text.constData());
    // Nothing left out: the very bytes, not a copy.
    if (gone.isEmpty())
        QCOMPARE(handed.constData(), bytes.constData());
    const QImage before = decoded(bytes, format.constData());
    QVERIFY(!before.isNull());
    QCOMPARE(decoded(handed, format.constData()), before);
    if (format == "png")
        QCOMPARE(PictureBomb::pngChunkTypes(handed).last(), QByteArray("IEND"));
}

void TestPictureFacts::iconRebuiltAroundCleanedEntries()
{
    // A bitmap entry (as Qt's writer makes it), a PNG entry with text, and
    // a second entry naming the same PNG: each still shows.
    const QByteArray written = encoded(icon(16), "ICO");
    const QByteArray png = PictureBomb::pngWithText(encoded(icon(32), "PNG"), "zTXt", 2, 500);
    QVERIFY(written.size() > 22 && !png.isEmpty());
    const quint32 bitmapBytes = qFromLittleEndian<quint32>(written.constData() + 14);
    const QByteArray bitmap = written.mid(int(qFromLittleEndian<quint32>(written.constData() + 18)), int(bitmapBytes));
    QByteArray ico("\0\0\x01\0\x03\0", 6);
    const auto entry = [&ico](const QByteArray &listed, quint32 bytes, quint32 offset) {
        ico.append(listed);
        char field[4];
        qToLittleEndian<quint32>(bytes, field);
        ico.append(field, 4);
        qToLittleEndian<quint32>(offset, field);
        ico.append(field, 4);
    };
    // The bytes in another order than the entries.
    const quint32 data = 6 + 3 * 16;
    entry(written.mid(6, 8), bitmapBytes, data + quint32(png.size()));
    entry(QByteArray("\x20\x20\0\0\x01\0\x20\0", 8), quint32(png.size()), data);
    entry(QByteArray("\x20\x20\0\0\x01\0\x20\0", 8), quint32(png.size()), data);
    ico.append(png);
    ico.append(bitmap);

    const PictureFacts facts = PictureFacts::of(ico);
    QCOMPARE(facts.format(), QByteArray("ico"));
    QCOMPARE(facts.images(), 3);
    const QByteArray handed = PictureCleaning::forDecoder(ico, facts.format());
    QVERIFY(!handed.contains("zTXt"));
    // The entries naming the same bytes still share them.
    QCOMPARE(handed.count("\x89PNG"), 1);
    QVERIFY(handed.size() < ico.size());
    QBuffer before(&ico);
    QBuffer after(const_cast<QByteArray *>(&handed));
    QImageReader original(&before, "ico");
    QImageReader cleaned(&after, "ico");
    QCOMPARE(cleaned.imageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(original.jumpToImage(i) && cleaned.jumpToImage(i));
        const QImage shown = cleaned.read();
        QCOMPARE(shown.size(), i == 0 ? QSize(16, 16) : QSize(32, 32));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 original.read().convertToFormat(QImage::Format_ARGB32));
    }
}

void TestPictureFacts::iconEntriesAreReadOnce_data()
{
    // format and images: what the measure says; shown: the size the
    // cleaned icon's first entry decodes to (none where it is refused).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("images");
    QTest::addColumn<QSize>("shown");
    const QByteArray none;

    // Many text chunks: a walk of them for each entry is millions of steps,
    // and a cleaned copy for each, hundreds of megabytes.
    const QByteArray chatty = PictureBomb::pngWithText(encoded(icon(48), "PNG"), "tEXt", 6000, 10);
    const QByteArray small = PictureBomb::pngWithText(encoded(icon(16), "PNG"), "tEXt", 1, 40);
    QTest::newRow("1,000 entries naming one png of many text chunks")
        << PictureBomb::iconSharing(chatty, 1000) << QByteArray("ico") << 1000 << QSize(48, 48);
    // Pixels and a little text: a cleaned copy for each entry, a hundred
    // megabytes.
    const QByteArray grainy = PictureBomb::pngWithText(encoded(photo(QSize(256, 256)), "PNG"), "tEXt", 1, 40);
    QTest::newRow("1,000 entries naming one png with text")
        << PictureBomb::iconSharing(grainy, 1000) << QByteArray("ico") << 1000 << QSize(256, 256);
    // A large png: its bytes copied for each entry cost seconds.
    const QByteArray large = PictureBomb::pngWithText(encoded(icon(48), "PNG"), "tEXt", 1, 15 * 1000 * 1000);
    QTest::newRow("as many entries as the bound naming one png of 15 MB")
        << PictureBomb::iconSharing(large, PictureLoader::kMaxImages) << QByteArray("ico")
        << PictureLoader::kMaxImages << QSize(48, 48);
    QTest::newRow("as many entries as the bound") << PictureBomb::iconSharing(small, PictureLoader::kMaxImages)
                                                  << QByteArray("ico") << PictureLoader::kMaxImages << QSize(16, 16);
    QTest::newRow("an entry more than the bound")
        << PictureBomb::iconSharing(small, PictureLoader::kMaxImages + 1) << none << 0 << QSize();
    QTest::newRow("65,535 entries naming one png with text")
        << PictureBomb::iconSharing(small, 65535) << none << 0 << QSize();
    // Chunks that stay: nothing to leave out, the icon goes on as it was.
    const QByteArray plain = encoded(icon(16), "PNG");
    const QByteArray gamma = PictureBomb::pngWithChunk(plain, "gAMA", QByteArray("\x00\x00\xb1\x8f", 4));
    const int header = 8 + 25;
    const QByteArray kept = plain.left(header) + gamma.mid(header, 16).repeated(6000) + plain.mid(header);
    QTest::newRow("65,535 entries naming one png of chunks that stay")
        << PictureBomb::iconSharing(kept, 65535) << none << 0 << QSize();

    // Copies of a png one after another; entries naming windows of them
    // that overlap, or that nest in one another from the first: their bytes
    // add up to many times the file's.
    const int copies = 300;
    const QByteArray run = small.repeated(copies);
    const quint32 one = quint32(small.size());
    Ranges overlapping;
    for (quint32 i = 0; i < 200; ++i)
        overlapping.append({i * one, 100 * one});
    QTest::newRow("overlapping entries") << PictureBomb::iconNaming(run, overlapping) << none << 0 << QSize();
    Ranges nested;
    for (quint32 i = 0; i < 200; ++i)
        nested.append({0, (copies - i) * one});
    QTest::newRow("nested entries") << PictureBomb::iconNaming(run, nested) << none << 0 << QSize();

    // Two pngs one after the other: the directory and the bytes named add
    // up to the file, all a rebuilt icon would write. The second entry
    // reaching back a byte into the first: more than the file.
    const QByteArray pair = small + chatty;
    QTest::newRow("entries adding up to the file")
        << PictureBomb::iconNaming(pair, {{0, one}, {one, quint32(chatty.size())}}) << QByteArray("ico") << 2
        << QSize();
    QTest::newRow("entries adding up to a byte more")
        << PictureBomb::iconNaming(pair, {{0, one}, {one - 1, quint32(chatty.size()) + 1}}) << none << 0 << QSize();
    // A png with nothing to leave out, and an entry naming its first bytes
    // again: they would be copied twice beside the directory. With as many
    // spare bytes after the png, the rebuilt icon fits; without, it would
    // come out larger than the file.
    const quint32 plainSize = quint32(plain.size());
    QTest::newRow("a plain png entry, then one stating its first 8 bytes, 8 to spare")
        << PictureBomb::iconNaming(plain + QByteArray(8, '\0'), {{0, plainSize}, {0, 8}}) << QByteArray("ico") << 1
        << QSize(16, 16);
    QTest::newRow("a plain png entry, then one stating its first 8 bytes")
        << PictureBomb::iconNaming(plain, {{0, plainSize}, {0, 8}}) << none << 0 << QSize();

    // An entry is its stated bytes alone, as the decoder takes a png
    // entry's: one of two bytes, or of none, where a png begins is no
    // image, whatever follows it.
    QTest::newRow("an entry stating two bytes of a png")
        << PictureBomb::iconNaming(small, {{0, 2}}) << none << 0 << QSize();
    QTest::newRow("an entry stating no bytes, at a png")
        << PictureBomb::iconNaming(small, {{0, 0}}) << none << 0 << QSize();
    QTest::newRow("a png entry, then one stating two bytes of it")
        << PictureBomb::iconNaming(small + QByteArray(2, '\0'), {{0, one}, {0, 2}}) << QByteArray("ico") << 1
        << QSize(16, 16);
    QTest::newRow("a png entry, then one stating no bytes at it")
        << PictureBomb::iconNaming(small, {{0, one}, {0, 0}}) << QByteArray("ico") << 1 << QSize(16, 16);
}

void TestPictureFacts::iconEntriesAreReadOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(int, images);
    QFETCH(QSize, shown);
    const qint64 fileKb = bytes.size() / 1024;
    // The unit of the bounds below: a copy of the file, or of 16 MiB where
    // it is smaller (more than a processor's caches hold), measured here
    // and now.
    const qint64 copyUs = copyCostUs(qMax<qint64>(bytes.size(), 16 * 1024 * 1024));

    // Measured in the program's own process: the directory and each
    // entry's header are read, not its data, and nothing is copied. Work
    // that grows with the entries costs a copy of the png, or a walk of
    // its chunks, for each: hundreds or thousands of copies of the file,
    // where the measuring costs a fraction of one.
    PictureFacts facts;
    const Cost measured = costOf([&] { facts = PictureFacts::of(bytes); });
    QVERIFY2(measured.cpuUs >= 0 && measured.cpuUs < kCopies * copyUs,
             qPrintable(QStringLiteral("%1 us, a copy %2 us").arg(measured.cpuUs).arg(copyUs)));
    QVERIFY2(measured.peakGrownKb >= 0 && measured.peakGrownKb < fileKb + 1024,
             qPrintable(QString::number(measured.peakGrownKb)));
    QCOMPARE(facts.format(), format);
    if (!format.isEmpty())
        QCOMPARE(facts.images(), images);

    // Cleaned where it decodes: bytes shared by entries once, no larger
    // than the file; a refused icon is not cleaned.
    QByteArray cleaned;
    const Cost cleaning = costOf([&] { cleaned = PictureCleaning::forDecoder(bytes, "ico"); });
    QVERIFY2(cleaning.cpuUs >= 0 && cleaning.cpuUs < kCopies * copyUs,
             qPrintable(QStringLiteral("%1 us, a copy %2 us").arg(cleaning.cpuUs).arg(copyUs)));
    QVERIFY2(cleaning.peakGrownKb >= 0 && cleaning.peakGrownKb < kAllocatorSlack * (2 * fileKb + 1024),
             qPrintable(QString::number(cleaning.peakGrownKb)));
    QVERIFY(cleaned.size() <= bytes.size());
    // What measures as an icon is still one once cleaned.
    QCOMPARE(PictureFacts::of(cleaned).format(), format);
    if (!shown.isValid())
        return;
    QVERIFY(!cleaned.contains("tEXt"));
    QCOMPARE(cleaned.count("\x89PNG"), bytes.count("\x89PNG"));
    QCOMPARE(QImage::fromData(cleaned, "ico").size(), shown);
}

void TestPictureFacts::realGifsDecodeAsCoded()
{
    // The test's own encoder, checked: what the verdicts above call real
    // GIFs decode to the pixels coded.
    const QByteArray pixels = noise(97 * 61, 9);
    const QImage image = decoded(PictureBomb::lzwGif(QSize(97, 61), pixels), "gif");
    QCOMPARE(image.size(), QSize(97, 61));
    for (int i = 0; i < pixels.size(); i += 37) {
        const int grey = uchar(pixels.at(i));
        QCOMPARE(image.pixel(i % 97, i / 97), qRgb(grey, grey, grey));
    }
}

void TestPictureFacts::anyBytesAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("png with text") << PictureBomb::pngWithText(encoded(icon(16), "PNG"), "zTXt", 2, 100);
    QTest::newRow("ico") << PictureBomb::icon(PictureBomb::pngWithText(encoded(icon(16), "PNG"), "tEXt", 2, 10));
    QTest::newRow("gif") << PictureBomb::lzwGif(QSize(20, 20), noise(400, 2));
    QTest::newRow("webp lossless") << encoded(icon(24), "WEBP", 100);
    QTest::newRow("webp groups") << PictureBomb::groupedWebp(QSize(40, 40), 30);
    QTest::newRow("webp alpha") << PictureBomb::groupedAlphaWebp(QSize(32, 32), 9);
    QTest::newRow("jpeg") << PictureBomb::jpegWithSegment(QSize(24, 24), 0xE1, QByteArray("Exif\0\0", 6) + "x");
}

void TestPictureFacts::anyBytesAreRead()
{
    // Cut short anywhere or with a byte changed, a picture is read to some
    // verdict, and the decoder never gets more than was given, whatever
    // format it is told the bytes are in.
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    const auto cleanedNoLarger = [](const QByteArray &part) {
        PictureFacts::of(part);
        for (const char *format : {"png", "jpeg", "ico", "cur", "gif"}) {
            if (PictureCleaning::forDecoder(part, format).size() > part.size())
                return false;
        }
        return true;
    };
    QRandomGenerator random(11);
    for (int cut = 0; cut < bytes.size(); cut += 1 + cut / 16)
        QVERIFY(cleanedNoLarger(bytes.left(cut)));
    for (int i = 0; i < 400; ++i) {
        QByteArray changed = bytes;
        changed[int(random.bounded(changed.size()))] = char(random.bounded(256));
        QVERIFY(cleanedNoLarger(changed));
    }
}

void TestPictureFacts::headersAreReadWithinTheirLength_data()
{
    // format and size: what the measure says; leftAlone: the cleaning
    // hands the decoder the very bytes (a header it cannot read is no
    // picture to it, and no cleaning makes one).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("entry");
    const QByteArray none;

    // A frame header of 8 bytes and 3 a component; one stating fewer
    // would have its width read from the next segment's marker.
    const QByteArray jpeg = jpegOfPhoto();
    const auto shortFrame = [&jpeg](int length) {
        QByteArray frame("\xFF\xC0\x00\x05\x08\x00\x10\x00\x10\x01", 10);
        frame[3] = char(length);
        return jpeg.left(2) + frame.left(2 + length) + jpeg.mid(2);
    };
    QTest::newRow("jpeg: frame header of 5 bytes") << shortFrame(5) << none << QSize() << QByteArray();
    QTest::newRow("jpeg: frame header of 7 bytes") << shortFrame(7) << none << QSize() << QByteArray();
    QTest::newRow("jpeg: frame header of 8 bytes") << shortFrame(8) << QByteArray("jpeg") << QSize(16, 16)
                                                   << QByteArray();
    QTest::newRow("jpeg as written") << jpeg << QByteArray("jpeg") << QSize(320, 200) << QByteArray();

    // A header chunk is 13 bytes.
    const QByteArray png = encoded(icon(16), "PNG");
    const auto stating = [&png](quint32 length) {
        QByteArray out = png;
        qToBigEndian<quint32>(length, out.data() + 8);
        return out;
    };
    QTest::newRow("png: header stating 0 bytes") << stating(0) << none << QSize() << stating(0);
    QTest::newRow("png: header stating 12 bytes") << stating(12) << none << QSize() << stating(12);
    QTest::newRow("png: header stating 14 bytes") << stating(14) << none << QSize() << stating(14);
    QTest::newRow("png as written") << png << QByteArray("png") << QSize(16, 16) << QByteArray();

    // A chunk before the header: no PNG to the decoder, nor once cleaned.
    const QByteArray huge = encoded(QImage(2000, 1500, QImage::Format_Mono), "PNG");
    const QByteArray textFirst = huge.left(8) + pngChunk("tEXt", "Comment\0x") + huge.mid(8);
    QTest::newRow("png: text before the header") << textFirst << none << QSize() << textFirst;
    const QByteArray small = encoded(icon(1), "PNG");
    const quint32 one = quint32(small.size());
    QTest::newRow("ico: a 1x1 png entry, then one of text before the header")
        << PictureBomb::iconNaming(small + textFirst, {{0, one}, {one, quint32(textFirst.size())}})
        << QByteArray("ico") << QSize(1, 1) << textFirst;
    const QByteArray emptyHeader = PictureBomb::pngWithText(stating(0), "tEXt", 1, 10);
    QTest::newRow("ico: an entry of a header stating 0 bytes, with text")
        << PictureBomb::iconNaming(small + emptyHeader, {{0, one}, {one, quint32(emptyHeader.size())}})
        << QByteArray("ico") << QSize(1, 1) << emptyHeader;
}

void TestPictureFacts::headersAreReadWithinTheirLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QByteArray, entry);
    QVERIFY(!bytes.isEmpty());
    const PictureFacts facts = PictureFacts::of(bytes);
    QCOMPARE(facts.format(), format);
    if (!format.isEmpty())
        QCOMPARE(facts.size(), size);
    if (entry.isEmpty())
        return;
    // The bytes that were no PNG reach the decoder as they were, even
    // where it is told they are one.
    const QByteArray handed = PictureCleaning::forDecoder(bytes, format.isEmpty() ? "png" : format);
    QVERIFY(handed.contains(entry));
    const PictureFacts again = PictureFacts::of(handed);
    QCOMPARE(again.format(), facts.format());
    QCOMPARE(again.largestSide(), facts.largestSide());
}

void TestPictureFacts::measuringFollowsTheFileSize_data()
{
    // What the measuring costs, in its own steps, against the file's
    // bytes; a picture of its format beside each.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    using Bits = QVector<QPair<quint32, int>>;
    const QSize largest(16384, 16384);
    // A predictor transform of blocks of 4 pixels: 16.7 M of them, each
    // coded in no bits.
    const Bits predictor = Bits{{1, 1}, {0, 2}, {0, 3}} + oneSymbolImage(0, 0);
    QTest::newRow("webp: 16.7 M transform pixels in no bits")
        << losslessWebp(largest, predictor + Bits{{0, 1}, {0, 1}} + oneSymbolImage(0, 0)) << QByteArray("webp");
    // An entropy image of 16.7 M pixels all naming group 65,535, in no
    // bits: refused on its groups, however it is read.
    QTest::newRow("webp: 16.7 M entropy pixels in no bits naming 65,536 groups")
        << losslessWebp(largest, Bits{{0, 1}, {0, 1}, {1, 1}, {0, 3}} + oneSymbolImage(255, 255)) << QByteArray();
    QTest::newRow("webp: 16.7 M entropy pixels in no bits naming one group")
        << losslessWebp(largest, Bits{{0, 1}, {0, 1}, {1, 1}, {0, 3}} + oneSymbolImage(0, 0) + oneSymbolImage(0, 0))
        << QByteArray("webp");
    QTest::newRow("webp: lossless photo") << encoded(photo(QSize(300, 200)), "WEBP", 100) << QByteArray("webp");
    QTest::newRow("webp: 1024 entropy groups") << PictureBomb::groupedWebp(QSize(1024, 1024), 1024)
                                               << QByteArray("webp");
    QTest::newRow("gif: 256x256 noise") << PictureBomb::lzwGif(QSize(256, 256), noise(256 * 256, 1))
                                        << QByteArray("gif");
    QTest::newRow("jpeg: progressive") << PictureBomb::progressiveJpeg(QSize(320, 200), 12) << QByteArray("jpeg");
    QTest::newRow("ico: 2048 entries") << PictureBomb::iconSharing(encoded(icon(16), "PNG"), 2048)
                                       << QByteArray("ico");
}

void TestPictureFacts::measuringFollowsTheFileSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    // A prefix code's table is filled and built once: up to 2 x 2,328
    // steps for a code of a few bits. Anything past that is a walk the
    // bytes' claims drive (16.7 M steps for the files of 30 bytes above).
    constexpr qint64 kStepsPerByte = 16 * 1024;
    constexpr qint64 kStepsFixed = 64 * 1024;
    const PictureFacts facts = PictureFacts::of(bytes);
    QCOMPARE(facts.format(), format);
    QVERIFY2(facts.steps() > 0, "no step counted");
    QVERIFY2(facts.steps() <= kStepsPerByte * bytes.size() + kStepsFixed,
             qPrintable(QStringLiteral("%1 steps for %2 bytes").arg(facts.steps()).arg(bytes.size())));
}

void TestPictureFacts::pixelChunksReachTheDecoderOnce_data()
{
    // counts: how many chunks of each type the decoder is handed. The
    // decoder takes the first of each it can read, and warns of every
    // other: the pixels are the same.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QPair<QByteArray, int>>>("counts");
    using Counts = QList<QPair<QByteArray, int>>;

    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(0);
    grey.setPixel(1, 1, qRgb(200, 200, 200));
    const QByteArray png = encoded(grey, "PNG");
    const QByteArray gamma = pngChunk("gAMA", QByteArray("\x00\x00\xb1\x8f", 4));
    // Grey 200 transparent; the second names grey 0.
    const QByteArray clear200 = pngChunk("tRNS", QByteArray("\x00\xc8", 2));
    const QByteArray clear0 = pngChunk("tRNS", QByteArray("\x00\x00", 2));

    QTest::newRow("as written") << png << Counts{{"gAMA", 0}, {"tRNS", 0}};
    QTest::newRow("gamma, then 2,000 copies of it")
        << afterHeader(png, gamma.repeated(2001)) << Counts{{"gAMA", 1}};
    QTest::newRow("2,000 empty gamma chunks, then one")
        << afterHeader(png, pngChunk("gAMA", QByteArray()).repeated(2000) + gamma) << Counts{{"gAMA", 1}};
    QByteArray each;
    for (const char *type : {"sBIT", "pHYs", "cHRM", "sRGB", "bKGD", "iCCP"})
        each += pngChunk(type, QByteArray());
    // (The writer's own pHYs comes after them, and is read.)
    QTest::newRow("500 empty chunks of each type")
        << afterHeader(png, each.repeated(500))
        << Counts{{"sBIT", 0}, {"pHYs", 1}, {"cHRM", 0}, {"sRGB", 0}, {"bKGD", 0}, {"iCCP", 0}};
    QTest::newRow("transparency, then another")
        << afterHeader(png, clear200 + clear0) << Counts{{"tRNS", 1}};
    QTest::newRow("empty transparency, then the one read")
        << afterHeader(png, pngChunk("tRNS", QByteArray()) + clear200) << Counts{{"tRNS", 1}};
    QTest::newRow("transparency of a bad CRC, then the one read")
        << afterHeader(png, pngChunk("tRNS", QByteArray("\x00\x00", 2), true) + clear200) << Counts{{"tRNS", 1}};
    QTest::newRow("transparency of an RGB picture's length, then the one read")
        << afterHeader(png, pngChunk("tRNS", QByteArray(6, '\0')) + clear200) << Counts{{"tRNS", 1}};

    // A palette picture's transparency is read after its palette, and for
    // no more entries than the palette holds: the decoder warns of one
    // before it or longer, and reads the next (here, entry 1 clear).
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(200, 200, 200), qRgb(0, 0, 255)});
    indexed.fill(0);
    indexed.setPixel(1, 1, 1);
    const QByteArray palette = encoded(indexed, "PNG");
    const QByteArray clearEntry1 = pngChunk("tRNS", QByteArray("\xff\x00", 2));
    QTest::newRow("palette: transparency before the palette, then the one read")
        << afterChunk(afterHeader(palette, pngChunk("tRNS", QByteArray("\x00", 1))), "PLTE", clearEntry1)
        << Counts{{"PLTE", 1}, {"tRNS", 1}};
    QTest::newRow("palette: transparency longer than the palette, then the one read")
        << afterChunk(palette, "PLTE", pngChunk("tRNS", QByteArray(4, '\0')) + clearEntry1)
        << Counts{{"PLTE", 1}, {"tRNS", 1}};
    QTest::newRow("palette: transparency as long as the palette")
        << afterChunk(palette, "PLTE", pngChunk("tRNS", QByteArray("\xff\x00\xff", 3)))
        << Counts{{"PLTE", 1}, {"tRNS", 1}};

    // After the pixel data the decoder shows nothing it reads but the end
    // chunk, and warns of every chunk there, critical ones too.
    QTest::newRow("2,000 empty palettes after the pixels")
        << afterChunk(png, "IEND", pngChunk("PLTE", QByteArray()).repeated(2000))
        << Counts{{"PLTE", 0}, {"IDAT", 1}, {"IEND", 1}};
    const QByteArray oneByteData = pngChunk("IDAT", QByteArray(1, '\0')).repeated(2000);
    QTest::newRow("2,000 one-byte pixel data chunks after a chunk after the pixels")
        << afterChunk(png, "IEND", pngChunk("tEXt", QByteArray("a\0b", 3)) + oneByteData)
        << Counts{{"IDAT", 1}, {"tEXt", 0}, {"IEND", 1}};
    // Pixel data chunks that go on from the pixels' are theirs: the decoder
    // reads those past the pixels' end without a word.
    QTest::newRow("200 one-byte pixel data chunks going on from the pixels")
        << afterChunk(png, "IEND", pngChunk("IDAT", QByteArray(1, '\0')).repeated(200))
        << Counts{{"IDAT", 201}, {"IEND", 1}};
    QTest::newRow("transparency and gamma after the pixels")
        << afterChunk(png, "IEND", clear200 + gamma) << Counts{{"tRNS", 0}, {"gAMA", 0}, {"IEND", 1}};
}

void TestPictureFacts::pixelChunksReachTheDecoderOnce()
{
    using Counts = QList<QPair<QByteArray, int>>;
    QFETCH(QByteArray, bytes);
    QFETCH(Counts, counts);
    // The decoder's warning for each chunk it leaves, when the picture as
    // it came is decoded here.
    static QtMessageHandler previous = nullptr;
    static int warnings = 0;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (text.startsWith(QLatin1String("libpng warning")))
            ++warnings;
        else
            previous(type, context, text);
    });
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
    QCOMPARE(PictureFacts::of(bytes).format(), QByteArray("png"));
    const QByteArray handed = PictureCleaning::forDecoder(bytes, "png");
    const QList<QByteArray> types = PictureBomb::pngChunkTypes(handed);
    for (const auto &count : counts)
        QVERIFY2(types.count(count.first) == count.second,
                 qPrintable(count.first + ": " + QByteArray::number(types.count(count.first))));
    QVERIFY(handed.size() < 4096);
    const QImage before = decoded(bytes, "png");
    QVERIFY(!before.isNull());
    // (The decoder writes each warning in the decoder process: a few at
    // most for what it is handed, whatever the picture held.)
    warnings = 0;
    QCOMPARE(decoded(handed, "png"), before);
    QVERIFY2(warnings <= 1, qPrintable(QStringLiteral("%1 warnings").arg(warnings)));
}

QTEST_MAIN(TestPictureFacts)

#include "tst_picture_facts.moc"
