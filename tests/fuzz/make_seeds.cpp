// Writes the picture seeds of the fuzz targets into their folders
// (make_seeds <tests/fuzz folder>): small real pictures of each format and
// small forms of the tests' hostile pictures, alone, framed as the
// decoder's requests, and decoder answers around them; and into refused/,
// what must stay refused: a picture one past each bound of the measuring,
// requests that are none. Run once when the seeds are to change; its
// output is kept in the project.
#include "pictures/PictureDecode.h"
#include "pictures/PictureDecoderWire.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
#include "tests/fuzz/decoder_answers/AnswerInput.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/TestPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstdio>
#include <cstring>

using namespace PictureDecoderWire;

namespace {

QByteArray raw(const void *from, int size)
{
    return QByteArray(static_cast<const char *>(from), size);
}

// For fields patched into finished bytes; the result is four bytes long for any value, so a
// replace of four bytes moves nothing behind it.
QByteArray little32(qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return QByteArray(bytes, 4);
}

// png with its header stating size (its pixels as they were): the few
// bytes of a decode of any size.
QByteArray declaring(QByteArray png, const QSize &size)
{
    // After the 8 bytes of signature come the header chunk's length and type, 4 bytes each, so the
    // width starts at 16 and the height at 20, both big-endian.
    char sides[8];
    qToBigEndian<quint32>(quint32(size.width()), sides);
    qToBigEndian<quint32>(quint32(size.height()), sides + 4);
    png.replace(16, 8, QByteArray(sides, 8));
    // The CRC covers the chunk's type and its 13 data bytes, 17 from offset 12, and so lies at 12
    // + 17 = 29. Left as it was, it would no longer match the new size, and a reader could refuse
    // the header for that instead of going by the size.
    char crc[4];
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17)), crc);
    png.replace(29, 4, QByteArray(crc, 4));
    return png;
}

// A PNG chunk of type and data, its CRC right.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    // Type and data are joined first because the CRC runs over both; the length in front counts
    // the data alone and is in no CRC.
    const QByteArray body = QByteArray(type, 4) + data;
    char bytes[4];
    qToBigEndian<quint32>(quint32(data.size()), bytes);
    QByteArray chunk(bytes, 4);
    // The length has already been copied into chunk, so its four bytes can be used again for the
    // CRC.
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                          bytes);
    return chunk + body + QByteArray(bytes, 4);
}

// An icon of entries entries, all naming the same bytes.
QByteArray sharedIcon(const QByteArray &png, int entries)
{
    // A directory of 6 bytes and 16 more for each entry, zeroed so that the fields not set below
    // read as 0.
    QByteArray icon(6 + 16 * entries, '\0');
    qToLittleEndian<quint16>(1, icon.data() + 2);
    qToLittleEndian<quint16>(quint16(entries), icon.data() + 4);
    for (int i = 0; i < entries; ++i) {
        char *entry = icon.data() + 6 + 16 * i;
        // The entry states 16x16 whatever the picture's own header says: the 8x6 PNG used here is
        // not measured for it.
        entry[0] = 16;
        entry[1] = 16;
        qToLittleEndian<quint16>(1, entry + 4);
        qToLittleEndian<quint16>(32, entry + 6);
        qToLittleEndian<quint32>(quint32(png.size()), entry + 8);
        // The same offset in each entry, just past the directory: with 3 entries 6 + 48 = 54. One
        // more entry costs 16 bytes, not another copy of the picture.
        qToLittleEndian<quint32>(quint32(6 + 16 * entries), entry + 12);
    }
    return icon + png;
}

// The head states how many picture bytes follow it, so requests can be joined end to end and still
// be told apart.
QByteArray request(const QByteArray &bytes, const QByteArray &format, const QSize &shown,
                   Qt::AspectRatioMode mode = Qt::KeepAspectRatio)
{
    RequestHead head;
    head.bytes = quint32(bytes.size());
    qstrncpy(head.format, format.constData(), sizeof head.format);
    head.shownWidth = shown.width();
    head.shownHeight = shown.height();
    head.mode = mode;
    // The same two bounds decide in main() which pictures are framed as requests at all; change
    // them together, or seeds will ask for pictures their own head forbids.
    head.maxSide = 8192;
    head.maxPixels = 4096ll * 4096;
    return raw(&head, sizeof head) + bytes;
}

QByteArray answer(const AnswerInput::Ask &ask, Status status, const QSize &size, QImage::Format format,
                  int rowBytes)
{
    AnswerHead head;
    head.status = status;
    head.width = size.width();
    head.height = size.height();
    head.format = format;
    return raw(&ask, sizeof ask) + raw(&head, sizeof head) + QByteArray(rowBytes, '\x7f');
}

} // namespace

int main(int argc, char **argv)
{
    // Made before the arguments are counted: Qt takes the options it knows out of argc and argv,
    // and the folder is looked for in what remains.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "make_seeds <tests/fuzz folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const auto put = [&root](const QString &target, const QString &name, const QByteArray &bytes) {
        // Exactly 8192 bytes are still written. A picture left out is only reported: the run goes
        // on and returns 0, and a file of that name from an earlier run stays.
        if (bytes.size() > 8 * 1024) {
            std::fprintf(stderr, "left out (%d bytes): %s/%s\n", bytes.size(), qPrintable(target), qPrintable(name));
            return;
        }
        root.mkpath(target + QStringLiteral("/seeds"));
        TestPictures::writeAll(root.filePath(target + QStringLiteral("/seeds/") + name), bytes);
    };
    // (Past a bound takes more bytes than a seed.)
    const auto refuse = [&root](const QString &target, const QString &name, const QByteArray &bytes) {
        // An empty input would be turned away for being empty and would pass the corpus run
        // without trying the bound it is named for.
        if (bytes.isEmpty() || bytes.size() > 64 * 1024) {
            std::fprintf(stderr, "left out (%d bytes): %s/refused/%s\n", bytes.size(), qPrintable(target),
                         qPrintable(name));
            return;
        }
        root.mkpath(target + QStringLiteral("/refused"));
        TestPictures::writeAll(root.filePath(target + QStringLiteral("/refused/") + name), bytes);
    };

    const QByteArray png = TestPictures::encoded(QSize(8, 6), "PNG");
    QList<QPair<QString, QByteArray>> pictures = {
        {"png", png},
        {"png-alpha", [] {
             QImage image(QSize(5, 7), QImage::Format_ARGB32);
             image.fill(QColor(10, 200, 30, 90));
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             image.save(&buffer, "PNG");
             return bytes;
         }()},
        {"jpeg", TestPictures::encoded(QSize(16, 8), "JPEG")},
        // (Qt writes no GIF.)
        {"gif", PictureBomb::lzwGif(QSize(6, 6), QByteArray("\x01\x02\x03\x04\x05\x06").repeated(6))},
        {"webp-lossy", TestPictures::encoded(QSize(12, 10), "WEBP")},
        {"webp-lossless", TestPictures::encoded(QSize(12, 10), "WEBP", Qt::darkCyan, 100)},
        {"bmp", TestPictures::encoded(QSize(3, 3), "BMP")},
        {"ico", TestPictures::encoded(QSize(16, 16), "ICO")},
        {"png-text", PictureBomb::pngWithText(png, "tEXt", 2, 40)},
        {"png-ztxt-after-image", PictureBomb::pngWithText(png, "zTXt", 1, 200, true)},
        {"png-private-chunk", PictureBomb::pngWithChunk(png, "prVt", QByteArray(64, 'p'))},
        {"png-declares-20000", declaring(png, QSize(20000, 20000))},
        {"ico-png-declares-20000", PictureBomb::icon(declaring(png, QSize(20000, 20000)))},
        {"cur-png", PictureBomb::icon(png, true)},
        {"ico-three-entries-one-png-with-text", sharedIcon(PictureBomb::pngWithText(png, "tEXt", 1, 30), 3)},
        {"gif-16000-screen", PictureBomb::gif(QSize(16000, 16000))},
        {"gif-frames", PictureBomb::gif(QSize(4, 4), 3, {QSize(2, 2), QSize(4000, 4000)})},
        {"gif-expanding", PictureBomb::expandingGif(QSize(1, 1), 300)},
        {"gif-coded", PictureBomb::codedGif(QSize(2, 2), 2, {4, 0, 1, 2, 3, 5})},
        {"webp-16000-canvas", PictureBomb::webp(QSize(16000, 16000), QSize(1, 1))},
        {"webp-16000-frame", PictureBomb::webp(QSize(64, 64), QSize(1, 1), QSize(16000, 16000))},
        {"webp-groups", PictureBomb::groupedWebp(QSize(16, 16), 16)},
        {"webp-alpha-groups", PictureBomb::groupedAlphaWebp(QSize(16, 16), 4)},
        {"jpeg-progressive", PictureBomb::progressiveJpeg(QSize(16, 16), 12)},
        {"jpeg-progressive-many-scans", PictureBomb::progressiveJpeg(QSize(8, 8), 40)},
        {"jpeg-comment", PictureBomb::jpegWithSegment(QSize(8, 8), 0xFE, QByteArray(100, 'c'), 2)},
        {"jpeg-app1", PictureBomb::jpegWithSegment(QSize(8, 8), 0xE1, QByteArray("Exif\0\0MM", 8) + QByteArray(40, 'x'))},
        {"png-palette-alpha", [] {
             QImage image(QSize(6, 4), QImage::Format_Indexed8);
             // Alpha 0, 128 and 255: one colour clear, one half clear, one opaque. The table must
             // be set before the pixels, which are indexes into it; (x + y) % 3 uses all three,
             // the first row being 0 1 2 0 1 2.
             image.setColorTable({qRgba(0, 0, 0, 0), qRgba(200, 30, 30, 128), qRgb(10, 10, 250)});
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 6; ++x)
                     image.setPixel(x, y, uint((x + y) % 3));
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             image.save(&buffer, "PNG");
             return bytes;
         }()},
        {"png-grey-key-twice", [] {
             QImage image(QSize(4, 4), QImage::Format_Grayscale8);
             image.fill(0);
             // In a grey image setPixel() takes a colour, not an index. Its grey of 200 is the
             // 0xc8 of the second key below.
             image.setPixel(1, 1, qRgb(200, 200, 200));
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             image.save(&buffer, "PNG");
             // Grey 200 transparent, then a second key the decoder leaves.
             return PictureBomb::pngWithChunk(PictureBomb::pngWithChunk(bytes, "tRNS", QByteArray("\0\0", 2)),
                                              "tRNS", QByteArray("\0\xc8", 2));
         }()},
    };
    // After the pixels, a chunk, then critical chunks the decoder warns of
    // one by one: only the end chunk is read there.
    pictures.append({"png-chunks-after-pixels",
                     png.left(png.size() - 12) + pngChunk("tEXt", QByteArray("a\0b", 3))
                         + pngChunk("IDAT", QByteArray(1, '\0')).repeated(300)
                         + pngChunk("PLTE", QByteArray()).repeated(300) + png.right(12)});
    // A palette's transparency before the palette (left by the decoder),
    // then the one it reads.
    {
        QImage image(QSize(4, 4), QImage::Format_Indexed8);
        // Both colours are opaque, so Qt writes no transparency of its own and the two chunks put
        // in below are the only ones.
        image.setColorTable({qRgb(0, 0, 0), qRgb(200, 200, 200)});
        image.fill(0);
        image.setPixel(1, 1, 1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // A chunk begins with its length, 4 bytes before its type. Length, type and CRC take 12
        // bytes besides the data: two colours of 3 bytes make a palette chunk of 18.
        const int palette = bytes.indexOf("PLTE") - 4;
        const int afterPalette = palette + 12 + qFromBigEndian<quint32>(bytes.constData() + palette);
        // The later place is filled first, since the insert at 33 would shift it. This chunk
        // leaves colour 0 opaque and makes colour 1, the pixel at (1, 1), clear.
        bytes.insert(afterPalette, pngChunk("tRNS", QByteArray("\xff\x00", 2)));
        // 8 bytes of signature and 25 of header chunk (4 + 4 + 13 + 4): right after the header,
        // ahead of the palette.
        bytes.insert(8 + 25, pngChunk("tRNS", QByteArray("\x00", 1)));
        pictures.append({"png-palette-alpha-before-palette", bytes});
    }
    QByteArray bmp = TestPictures::encoded(QSize(2, 2), "BMP");
    // Width and height lie at 18 and 22, behind the 14 bytes of file header and the info header's
    // own size. A negative height means rows stored from the top down. The pixels stay those of a
    // 2x2 picture.
    bmp.replace(18, 4, little32(20000));
    bmp.replace(22, 4, little32(-20000));
    pictures.append({"bmp-20000-header", bmp});

    // One past each bound of the measuring, and headers it cannot read.
    const auto facts = QStringLiteral("picture_facts");
    refuse(facts, QStringLiteral("svg-with-png"), PictureBomb::svgWithPicture(png));
    refuse(facts, QStringLiteral("ico-states-more"), PictureBomb::iconStating(png, 1u << 30));
    refuse(facts, QStringLiteral("ico-entries-past-bound"), sharedIcon(png, PictureLoader::kMaxImages + 1));
    refuse(facts, QStringLiteral("jpeg-arithmetic"),
           PictureBomb::jpegFramed(TestPictures::encoded(QSize(8, 8), "JPEG"), 0xC9));
    // One past two bytes for each of the 256 pixels plus the slack: 512 + slack + 1. Taken from
    // the constant, the seed follows it when it changes, but has to be made again.
    refuse(facts, QStringLiteral("gif-code-bytes-past-bound"),
           PictureBomb::gifOfCodeBytes(QSize(16, 16), int(2 * 16 * 16 + PictureFacts::kLzwSlackBytes + 1)));
    refuse(facts, QStringLiteral("gif-codes-past-bound"),
           PictureBomb::gifMaking(QSize(16, 16), 2 * 16 * 16 + PictureFacts::kLzwSlackPixels + 1));
    // The division rounds down to the groups that still fit, so one more is past the bound: were
    // it 100 bytes and a group 30, 3 would fit and 4 would take 120.
    const int groups = int(PictureFacts::kMaxEntropyTableBytes / PictureFacts::entropyGroupBytes(0));
    refuse(facts, QStringLiteral("webp-entropy-groups-past-bound"), PictureBomb::groupedWebp(QSize(512, 512), groups + 1));
    refuse(facts, QStringLiteral("webp-alpha-entropy-groups-past-bound"),
           PictureBomb::groupedAlphaWebp(QSize(512, 512), groups + 1));
    QByteArray shortFrame = TestPictures::encoded(QSize(16, 8), "JPEG");
    // Put in after the two bytes of the start marker: a frame header whose length of 5 covers
    // itself, the precision and a height of 16, and ends before the width. The picture's real
    // frame header still follows.
    shortFrame.insert(2, QByteArray("\xFF\xC0\x00\x05\x08\x00\x10", 7));
    refuse(facts, QStringLiteral("jpeg-frame-header-of-5-bytes"), shortFrame);
    QByteArray emptyHeader = png;
    // Only the length field at 8 becomes 0; the type, the 13 data bytes and their CRC stay in
    // place behind it.
    emptyHeader.replace(8, 4, QByteArray(4, '\0'));
    refuse(facts, QStringLiteral("png-header-of-0-bytes"), emptyHeader);

    for (const auto &picture : pictures) {
        put(QStringLiteral("picture_facts"), picture.first, picture.second);
        const PictureFacts facts = PictureFacts::of(picture.second);
        // Requests as the program makes them: of pictures within the
        // bounds they carry.
        if (facts.format().isEmpty() || facts.largestSide() > 8192 || facts.largestPixels() > 4096ll * 4096)
            continue;
        // Two requests in a row, as the process serves them.
        put(QStringLiteral("decoder_requests"), picture.first,
            request(picture.second, facts.format(), QSize(4, 4))
                + request(picture.second, facts.format(), QSize(), Qt::KeepAspectRatioByExpanding));
    }
    refuse(QStringLiteral("decoder_requests"), QStringLiteral("not-a-request"), QByteArray(48, '\x51'));
    // 60 bytes are fewer than head and picture together, so a read for more than is left fails and
    // no decoded answer can be due.
    refuse(QStringLiteral("decoder_requests"), QStringLiteral("cut-short"), request(png, "png", QSize(4, 4)).left(60));

    // These values lie below what the target reduces them by (20000 for sides, 64 Mi for pixels),
    // so it asks with them unchanged.
    const AnswerInput::Ask ask = {16, 16, Qt::KeepAspectRatio, 8192, 4096ll * 4096};
    const auto answers = QStringLiteral("decoder_answers");
    put(answers, QStringLiteral("decoded"), answer(ask, Decoded, QSize(4, 3), QImage::Format_RGB32, 4 * 4 * 3));
    put(answers, QStringLiteral("decoded-alpha"),
        answer(ask, Decoded, QSize(16, 2), QImage::Format_ARGB32_Premultiplied, 16 * 4 * 2));
    put(answers, QStringLiteral("rows-short"), answer(ask, Decoded, QSize(4, 3), QImage::Format_RGB32, 20));
    // All 40 x 3 x 4 = 480 row bytes are there, so the answer is complete and only its width, 40
    // for a place of 16, is wrong.
    put(answers, QStringLiteral("larger-than-shown"), answer(ask, Decoded, QSize(40, 3), QImage::Format_RGB32, 480));
    put(answers, QStringLiteral("other-format"), answer(ask, Decoded, QSize(2, 2), QImage::Format_RGB888, 12));
    put(answers, QStringLiteral("not-a-picture"), answer(ask, NotAPicture, QSize(), QImage::Format_Invalid, 0));
    put(answers, QStringLiteral("too-large-ends"), [&] {
        QByteArray bytes = answer(ask, TooLarge, QSize(), QImage::Format_Invalid, 0);
        // The head starts after the ask, so the field's offset is counted from there.
        bytes.replace(int(sizeof ask + offsetof(AnswerHead, ends)), 4, little32(1));
        return bytes;
    }());
    put(answers, QStringLiteral("unknown-status"), answer(ask, Status(7), QSize(1, 1), QImage::Format_RGB32, 4));
    const AnswerInput::Ask fill = {16, 16, Qt::KeepAspectRatioByExpanding, 8192, 4096ll * 4096};
    // 40 is past the place's height of 16, but the width fits, which is enough when the picture
    // fills the place; with the first ask the same size would be too large.
    put(answers, QStringLiteral("fill-decoded"), answer(fill, Decoded, QSize(16, 40), QImage::Format_RGB32, 16 * 40 * 4));
    return 0;
}
