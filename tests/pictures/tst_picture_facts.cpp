#include "pictures/PictureCleaning.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestEnv.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtTest>

#include <ctime>
#include <functional>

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
    qint64 cpuMs = 0;
    qint64 peakGrownKb = 0;
};

qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

Cost costOf(const std::function<void()> &work)
{
    Cost cost;
    if (!ProcessMemory::resetPeak())
        return {-1, -1};
    const qint64 before = ProcessMemory::residentKb();
    const qint64 cpu = threadCpuMs();
    work();
    cost.cpuMs = threadCpuMs() - cpu;
    cost.peakGrownKb = ProcessMemory::peakResidentKb() - before;
    return cost;
}

// The address sanitizer keeps freed blocks aside (its quarantine) and pads
// each one, so a peak there is its allocator's, a few times the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kAllocatorSlack = 3;
#else
constexpr qint64 kAllocatorSlack = 1;
#endif

using Ranges = QVector<QPair<quint32, quint32>>;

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

    // Measured in the program's own process: the directory and each
    // entry's header are read, not its data, and nothing is copied.
    // The bounds catch work that grows with the entries (a copy per entry
    // took 130-720 ms); the sanitizers' build does the same work about
    // three times slower.
    const int slower = TestEnv::timeScale();
    PictureFacts facts;
    const Cost measured = costOf([&] { facts = PictureFacts::of(bytes); });
    QVERIFY2(measured.cpuMs >= 0 && measured.cpuMs < 50 * slower, qPrintable(QString::number(measured.cpuMs)));
    QVERIFY2(measured.peakGrownKb >= 0 && measured.peakGrownKb < fileKb + 1024,
             qPrintable(QString::number(measured.peakGrownKb)));
    QCOMPARE(facts.format(), format);
    if (!format.isEmpty())
        QCOMPARE(facts.images(), images);

    // Cleaned where it decodes: bytes shared by entries once, no larger
    // than the file; a refused icon is not cleaned.
    QByteArray cleaned;
    const Cost cleaning = costOf([&] { cleaned = PictureCleaning::forDecoder(bytes, "ico"); });
    QVERIFY2(cleaning.cpuMs >= 0 && cleaning.cpuMs < 100 * slower, qPrintable(QString::number(cleaning.cpuMs)));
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

QTEST_MAIN(TestPictureFacts)

#include "tst_picture_facts.moc"
