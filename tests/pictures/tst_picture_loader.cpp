#include "pictures/PictureDecoder.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TimerTurns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtConcurrent>
#include <QtTest>

#include <ctime>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The processor time of process pid in milliseconds (clock ticks).
qint64 processCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 12)
        return -1;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
}

qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

using TestPictures::encoded;
using TestPictures::writeAll;

// png with as many chunks of type and data as fill it to bytes, right
// before its pixels.
QByteArray filledPng(const QByteArray &png, const char *type, const QByteArray &data, qint64 bytes)
{
    // After the signature and the header chunk, where the chunk is put.
    const int header = 8 + 25;
    const QByteArray one = PictureBomb::pngWithChunk(png, type, data).mid(header, 12 + data.size());
    const int pixels = png.indexOf("IDAT") - 4;
    if (one.size() != 12 + data.size() || pixels < header)
        return QByteArray();
    return png.left(pixels) + one.repeated(int((bytes - png.size()) / one.size())) + png.mid(pixels);
}

// The sanitizers' build gives its decoder this many times the time.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kSanitizedDecoder = 3;
#else
constexpr qint64 kSanitizedDecoder = 1;
#endif

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void read_data();
    void read();
    void dearestPictureOfEachFormat_data();
    void dearestPictureOfEachFormat();
    void hostilePictures_data();
    void hostilePictures();
    void noRegularFileIsNoPicture_data();
    void noRegularFileIsNoPicture();
    void checkLaterAnswersOnTheGuiThread();
    void cachedFileRefusedIsRemoved_data();
    void cachedFileRefusedIsRemoved();
    void loadAnswersOnTheGuiThreadById();
    void loadForAGoneReceiverAnswersNothing();
    void queueStaysBounded();
    void newestRequestIsServedFirst();
    void oneReceiverDoesNotHoldEveryDecoder();
    void fileBeingWrittenIsLeftAlone_data();
    void fileBeingWrittenIsLeftAlone();
    void transferEndedBeforeItsIdWasKnown();
    void oneTransferPerFileWhicheverThreadAsksFirst();
    void exceptionIsARefusedPicture();
    void exitWithRequestsPending_data();
    void exitWithRequestsPending();

private:
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QByteArray m_bomb;
    QString m_fifo;
};

void TestPictureLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_bomb = PictureBomb::png();
    QVERIFY(m_bomb.size() < 2 * 1024 * 1024);
    // Nothing ever writes to it: whatever opens it for reading waits.
    m_fifo = m_dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
}

QString TestPictureLoader::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!writeAll(path, bytes))
        return QString();
    return path;
}

void TestPictureLoader::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("shownAt");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QSize>("size");

    const QByteArray png = encoded(QSize(400, 200), "PNG");
    const int fill = Qt::KeepAspectRatioByExpanding;
    const int fit = Qt::KeepAspectRatio;
    QTest::newRow("png covers the size shown") << png << QSize(100, 100) << fill << int(PictureLoader::Loaded)
                                                << QSize(200, 100);
    QTest::newRow("png fits the size shown") << png << QSize(100, 100) << fit << int(PictureLoader::Loaded)
                                              << QSize(100, 50);
    QTest::newRow("small is not blown up") << encoded(QSize(40, 20), "PNG") << QSize(124, 70) << fill
                                           << int(PictureLoader::Loaded) << QSize(40, 20);
    QTest::newRow("no size kept as declared") << png << QSize() << fill << int(PictureLoader::Loaded)
                                              << QSize(400, 200);
    QTest::newRow("jpeg decoded scaled") << encoded(QSize(1600, 1200), "JPEG") << QSize(160, 120) << fit
                                         << int(PictureLoader::Loaded) << QSize(160, 120);
    // Sites send these too: each decodes, scaled like the rest.
    QTest::newRow("webp decoded scaled") << encoded(QSize(400, 200), "WEBP") << QSize(100, 100) << fit
                                         << int(PictureLoader::Loaded) << QSize(100, 50);
    QTest::newRow("bmp decoded scaled") << encoded(QSize(400, 200), "BMP") << QSize(100, 100) << fit
                                        << int(PictureLoader::Loaded) << QSize(100, 50);
    QTest::newRow("ico decoded scaled") << encoded(QSize(64, 64), "ICO") << QSize(32, 32) << fit
                                        << int(PictureLoader::Loaded) << QSize(32, 32);
    QTest::newRow("huge declared size") << m_bomb << QSize(124, 70) << fill << int(PictureLoader::TooLarge)
                                        << QSize(0, 0);
    QTest::newRow("one side too long") << PictureBomb::png(QSize(PictureLoader::kMaxSide + 1, 4)) << QSize(124, 70)
                                       << fill << int(PictureLoader::TooLarge) << QSize(0, 0);
    QTest::newRow("largest allowed") << PictureBomb::dearPng(QSize(4096, 4096), 8) << QSize(124, 70) << fill
                                     << int(PictureLoader::Loaded) << QSize(124, 124);
    QTest::newRow("truncated") << png.left(png.size() / 2) << QSize(124, 70) << fill
                               << int(PictureLoader::NotAPicture) << QSize(0, 0);
    QTest::newRow("not a picture") << QByteArray("<html>no icon here</html>") << QSize(124, 70) << fill
                                   << int(PictureLoader::NotAPicture) << QSize(0, 0);
    QTest::newRow("zero size") << QByteArray() << QSize(124, 70) << fill << int(PictureLoader::NotAPicture)
                               << QSize(0, 0);
    QTest::newRow("declares no pixels") << PictureBomb::png(QSize(0, 0)) << QSize(124, 70) << fill
                                        << int(PictureLoader::NotAPicture) << QSize(0, 0);
}

void TestPictureLoader::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shownAt);
    QFETCH(int, mode);
    QFETCH(int, verdict);
    QFETCH(QSize, size);

    // The cache names every picture .png: the content decides.
    const QString path = write(QStringLiteral("picture.png"), bytes);
    QVERIFY(!path.isEmpty());
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage fromFile = PictureLoader::read(path, shownAt, Qt::AspectRatioMode(mode), &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(fromFile.size(), size);
    // A picture read from media tags takes the same path.
    why = PictureLoader::Missing;
    const QImage fromData = PictureLoader::readData(bytes, shownAt, Qt::AspectRatioMode(mode), &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(fromData.size(), size);
    // read() leaves any file where it is.
    QVERIFY(QFile::exists(path));
    // The header alone: a truncated picture passes it.
    const bool truncated = QByteArray(QTest::currentDataTag()) == "truncated";
    QCOMPARE(int(PictureLoader::check(path)), truncated ? int(PictureLoader::Loaded) : verdict);
}

void TestPictureLoader::dearestPictureOfEachFormat_data()
{
    // The most a picture within the bounds may ask of the decoder, for each
    // format, and for its bytes: it decodes within its budget, and the
    // budget lies between the figures written here, in milliseconds of the
    // decoder's processor time. least: what a machine three times slower
    // than a fast one takes for it under load (a load of three runnable
    // tasks a core: the decode's processor time three to five times a
    // quiet one's); most: a few times that, past which a hostile picture
    // holds a decoder for nothing. (A quiet fast machine takes about a
    // twelfth of least: 0.7 s for the 8-bit PNG.) Figures written, not
    // measured here: the check holds on a machine of any speed and load.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint64>("leastMs");
    QTest::addColumn<qint64>("mostMs");
    const QSize big(4096, 4096);
    QTest::newRow("png: RGBA, interlaced") << PictureBomb::dearPng(big, 8) << big << qint64(8000) << qint64(20000);
    QTest::newRow("png: 16-bit RGBA, interlaced")
        << PictureBomb::dearPng(big, 16) << big << qint64(12000) << qint64(24000);
    QTest::newRow("jpeg: progressive, at the scan bound")
        << PictureBomb::dearJpeg(big, PictureLoader::kMaxScans) << big << qint64(5000) << qint64(12000);
    // A plain progressive JPEG as large as the bounds let it be (quality
    // 90, the writer's own ten scans): decoded whole, it took up to 1.9 s
    // of processor time on a fast 8-core machine at a load of 38, so least
    // is three times that. (Decoded here for a row, it is read scaled
    // down, for far less.)
    const QSize wide(8192, 2048);
    QTest::newRow("jpeg: progressive as written, 8192x2048")
        << PictureBomb::dearJpeg(wide, 0) << wide << qint64(6000) << qint64(15000);
    QTest::newRow("webp: lossless") << PictureBomb::dearWebp(big) << big << qint64(4000) << qint64(10000);
    // Frames adding up to the pixel bound, as many as the frame bound.
    QTest::newRow("gif: animated, at the frame bound")
        << PictureBomb::dearGif(big, QSize(181, 181), PictureLoader::kMaxImages) << big << qint64(1500)
        << qint64(6000);
    // Three bytes a pixel: as many as the file bound holds.
    QTest::newRow("bmp") << encoded(QSize(2896, 2896), "BMP") << QSize(2896, 2896) << qint64(1200) << qint64(5000);
    // Entries naming one png: decoded once, whatever their count.
    const QByteArray shared = PictureBomb::dearPng(big, 8);
    QTest::newRow("ico: three entries naming one png, RGBA, interlaced")
        << PictureBomb::iconSharing(shared, 3) << big << qint64(8000) << qint64(20000);
    // What a picture of no pixels to speak of may take: the fixed part.
    const QByteArray dot = encoded(QSize(1, 1), "PNG");
    QTest::newRow("png: 1x1") << dot << QSize(1, 1) << qint64(300) << qint64(1000);
    // Bytes the decoder reads and checks, up to the file bound, for one
    // pixel: empty chunks of pixel data before the pixels, which no
    // cleaning may leave out.
    const qint64 full = PictureLoader::kMaxBytes - 4096;
    QTest::newRow("png: 1x1 after 32 MiB of empty pixel data chunks")
        << filledPng(dot, "IDAT", QByteArray(), full) << QSize(1, 1) << qint64(1500) << qint64(4000);
}

void TestPictureLoader::dearestPictureOfEachFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(qint64, leastMs);
    QFETCH(qint64, mostMs);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.size() <= PictureLoader::kMaxBytes);
    const PictureFacts facts = PictureFacts::of(bytes);
    QCOMPARE(facts.size(), size);
    // The figures, against what is written above (the sanitizers' build
    // gives its decoder three times the time).
    const qint64 budget = PictureLoader::cpuBudgetMs(facts);
    QVERIFY2(budget >= leastMs * kSanitizedDecoder && budget <= mostMs * kSanitizedDecoder,
             qPrintable(QStringLiteral("budget %1 ms").arg(budget)));
    // One process, started already: what it spends on this request is the
    // picture's.
    PictureDecoder::endProcesses();
    QVERIFY(!PictureLoader::readData(encoded(QSize(8, 8), "PNG"), QSize(4, 4), Qt::KeepAspectRatio).isNull());
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    const qint64 before = processCpuMs(pids.first());
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::readData(bytes, QSize(124, 70), Qt::KeepAspectRatioByExpanding, &why);
    const qint64 spent = processCpuMs(pids.first()) - before;
    qInfo("%s: %lld ms of processor time, budget %lld ms", QTest::currentDataTag(), spent, budget);
    // Decoded within it here and now, however loaded the machine.
    QCOMPARE(PictureDecoder::processIds(), pids);
    QCOMPARE(int(why), int(PictureLoader::Loaded));
    QCOMPARE(image.size(), size.scaled(QSize(124, 70), Qt::KeepAspectRatioByExpanding).boundedTo(size));
    QVERIFY2(spent <= budget, qPrintable(QStringLiteral("%1 ms, budget %2 ms").arg(spent).arg(budget)));
}

void TestPictureLoader::hostilePictures_data()
{
    // Each picture says little at first look (a directory, a first frame,
    // a header) and would take far more to decode; each has a counterpart
    // just inside the bounds that shows. verdict: what a read answers;
    // judged: what check() answers from the bytes alone; size: what a read
    // hands on for a 124x70 place it covers.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("judged");
    QTest::addColumn<QSize>("size");
    const int loaded = PictureLoader::Loaded;
    const int tooLarge = PictureLoader::TooLarge;
    const int none = PictureLoader::NotAPicture;
    const QSize square(124, 124);
    const QSize wide(280, 70);
    const QSize nothing(0, 0);
    // The dearest kind of PNG, small (its pixels all zero).
    const QByteArray inside = PictureBomb::dearPng(QSize(4096, 4096), 16, false);
    const QSize big(4096, 4096);

    // The decoder takes an entry's stated bytes in one piece.
    const QByteArray icon = encoded(QSize(48, 48), "PNG");
    QTest::newRow("ico: entry stating 0xFFFFFFFF bytes")
        << PictureBomb::iconStating(icon, 0xFFFFFFFF) << none << none << nothing;
    QTest::newRow("ico: entry stating a byte more than the file holds")
        << PictureBomb::iconStating(icon, quint32(icon.size() + 1)) << none << none << nothing;
    QTest::newRow("ico: entry stating its bytes")
        << PictureBomb::iconStating(icon, quint32(icon.size())) << loaded << loaded << QSize(48, 48);

    // Compressed text the decoder would inflate (7 MB a chunk) and keep,
    // before or after the pixels, alone or in an icon: left out, the
    // picture shows. A few small text chunks are what real favicons hold.
    const QByteArray dot = encoded(QSize(1, 1), "PNG");
    QTest::newRow("png: zTXt before the pixels")
        << PictureBomb::pngWithText(dot, "zTXt", 48, 7000000) << loaded << loaded << QSize(1, 1);
    QTest::newRow("png: zTXt after the pixels")
        << PictureBomb::pngWithText(dot, "zTXt", 48, 7000000, true) << loaded << loaded << QSize(1, 1);
    QTest::newRow("png: iTXt before the pixels")
        << PictureBomb::pngWithText(dot, "iTXt", 48, 7000000) << loaded << loaded << QSize(1, 1);
    QTest::newRow("png: iTXt after the pixels")
        << PictureBomb::pngWithText(dot, "iTXt", 48, 7000000, true) << loaded << loaded << QSize(1, 1);
    QTest::newRow("ico: png entry with zTXt")
        << PictureBomb::icon(PictureBomb::pngWithText(dot, "zTXt", 48, 7000000)) << loaded << loaded << QSize(1, 1);
    QTest::newRow("png: a few small text chunks")
        << PictureBomb::pngWithText(encoded(QSize(300, 300), "PNG"), "tEXt", 3, 40) << loaded << loaded << square;

    // Entries naming one png, as icon makers share one between sizes, up
    // to a thousand of them: read once, shown. Past the bound on entries,
    // and entries overlapping or nesting so that their bytes add up to
    // more than the file: refused before any entry is read.
    const QByteArray chatty = PictureBomb::pngWithText(encoded(QSize(48, 48), "PNG"), "tEXt", 6000, 10);
    const QByteArray small = PictureBomb::pngWithText(encoded(QSize(16, 16), "PNG"), "tEXt", 1, 40);
    QTest::newRow("ico: 1,000 entries naming one png of many text chunks")
        << PictureBomb::iconSharing(chatty, 1000) << loaded << loaded << QSize(48, 48);
    QImage grain(256, 256, QImage::Format_Grayscale8);
    for (int y = 0; y < grain.height(); ++y) {
        for (int x = 0; x < grain.width(); ++x)
            grain.scanLine(y)[x] = uchar((x * 7919 + y * 104729 + (x * y) % 251) % 253);
    }
    QByteArray grainy;
    QBuffer grainyBuffer(&grainy);
    QVERIFY(grainyBuffer.open(QIODevice::WriteOnly) && grain.save(&grainyBuffer, "PNG"));
    QTest::newRow("ico: 1,000 entries naming one png with text")
        << PictureBomb::iconSharing(PictureBomb::pngWithText(grainy, "tEXt", 1, 40), 1000) << loaded << loaded
        << QSize(124, 124);
    QTest::newRow("ico: as many entries as the bound")
        << PictureBomb::iconSharing(small, PictureLoader::kMaxImages) << loaded << loaded << QSize(16, 16);
    QTest::newRow("ico: an entry more than the bound")
        << PictureBomb::iconSharing(small, PictureLoader::kMaxImages + 1) << none << none << nothing;
    QTest::newRow("ico: 65,535 entries naming one png with text")
        << PictureBomb::iconSharing(small, 65535) << none << none << nothing;
    const quint32 one = quint32(small.size());
    QVector<QPair<quint32, quint32>> overlapping;
    QVector<QPair<quint32, quint32>> nested;
    for (quint32 i = 0; i < 200; ++i) {
        overlapping.append({i * one, 100 * one});
        nested.append({0, (300 - i) * one});
    }
    QTest::newRow("ico: overlapping entries")
        << PictureBomb::iconNaming(small.repeated(300), overlapping) << none << none << nothing;
    QTest::newRow("ico: nested entries") << PictureBomb::iconNaming(small.repeated(300), nested) << none << none
                                         << nothing;
    // As real icons are made: three sizes, two of them one png.
    const QByteArray large = PictureBomb::pngWithText(encoded(QSize(32, 32), "PNG"), "zTXt", 2, 500);
    QTest::newRow("ico: entries sharing a png")
        << PictureBomb::iconNaming(large + small, {{0, quint32(large.size())},
                                                   {quint32(large.size()), one},
                                                   {0, quint32(large.size())}})
        << loaded << loaded << QSize(32, 32);

    QTest::newRow("ico: 20000 px png entry listed as 16x16")
        << PictureBomb::icon(m_bomb) << tooLarge << tooLarge << nothing;
    QTest::newRow("ico: 4096 px png entry listed as 16x16")
        << PictureBomb::icon(inside) << loaded << loaded << square;
    QTest::newRow("cur: 20000 px png entry listed as 16x16")
        << PictureBomb::icon(m_bomb, true) << tooLarge << tooLarge << nothing;
    QTest::newRow("cur: 4096 px png entry listed as 16x16")
        << PictureBomb::icon(inside, true) << loaded << loaded << square;

    // Ever longer strings: codes the decoder goes on expanding past the
    // frame's last pixel. 6000 codes make 16 million pixels, 700 a quarter
    // million.
    QTest::newRow("gif: 1x1 frame, 9 KiB of codes")
        << PictureBomb::expandingGif(QSize(1, 1), 6000) << none << none << nothing;
    QTest::newRow("gif: 256x256 frame, codes making 4 times its pixels")
        << PictureBomb::expandingGif(QSize(256, 256), 700) << none << none << nothing;
    QByteArray noise(256 * 256, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 5) * 104729) % 251);
    QTest::newRow("gif: 256x256 noise") << PictureBomb::lzwGif(QSize(256, 256), noise) << loaded << loaded
                                        << square;
    QTest::newRow("gif: 16000 px screen, one 1x1 frame")
        << PictureBomb::gif(QSize(16000, 16000)) << tooLarge << tooLarge << nothing;
    QTest::newRow("gif: 4096 px screen, one 1x1 frame") << PictureBomb::gif(big) << loaded << loaded << square;
    QTest::newRow("gif: more frames than the bound")
        << PictureBomb::gif(QSize(1, 1), PictureLoader::kMaxImages + 1) << tooLarge << tooLarge << nothing;
    QTest::newRow("gif: as many frames as the bound")
        << PictureBomb::gif(QSize(1, 1), PictureLoader::kMaxImages) << loaded << loaded << QSize(1, 1);
    QTest::newRow("gif: frames adding up past the bound")
        << PictureBomb::gif(big, 1, {big, big, big, big}) << tooLarge << tooLarge << nothing;
    QTest::newRow("gif: frames adding up to the bound")
        << PictureBomb::gif(big, 1, {big, big, big, QSize(4096, 4095)}) << loaded << loaded << square;

    // The stand-in bitstream is no picture: the counterparts pass the
    // bounds and fail only to decode.
    QTest::newRow("webp: 16000 px canvas, 1x1 bitstream")
        << PictureBomb::webp(QSize(16000, 16000), QSize(1, 1)) << tooLarge << tooLarge << nothing;
    QTest::newRow("webp: 4096 px canvas") << PictureBomb::webp(big, big) << none << loaded << nothing;
    QTest::newRow("webp: 16000 px frame on a 64 px canvas")
        << PictureBomb::webp(QSize(64, 64), QSize(1, 1), QSize(16000, 16000)) << tooLarge << tooLarge << nothing;
    QTest::newRow("webp: 64 px frame on a 64 px canvas")
        << PictureBomb::webp(QSize(64, 64), QSize(64, 64), QSize(64, 64)) << none << loaded << nothing;

    // A real progressive JPEG has about ten scans.
    // 65,536 entropy groups, each with tables of 12 KiB; 1024 of them take
    // 12 MiB. The pictures are transparent.
    QTest::newRow("webp: lossless, 65,536 entropy groups")
        << PictureBomb::groupedWebp(QSize(1024, 1024), 65536) << none << none << nothing;
    // Tables of as many bytes as the bound, and a group's more.
    const int groups = int(PictureFacts::kMaxEntropyTableBytes / PictureFacts::entropyGroupBytes(0));
    QTest::newRow("webp: lossless, as many entropy groups as the bound")
        << PictureBomb::groupedWebp(QSize(1024, 1024), groups) << loaded << loaded << square;
    QTest::newRow("webp: lossless, an entropy group more than the bound")
        << PictureBomb::groupedWebp(QSize(1024, 1024), groups + 1) << none << none << nothing;
    QTest::newRow("webp: lossless, 1024 entropy groups")
        << PictureBomb::groupedWebp(QSize(1024, 1024), 1024) << loaded << loaded << square;
    QTest::newRow("webp: alpha of 65,536 entropy groups")
        << PictureBomb::groupedAlphaWebp(QSize(1024, 1024), 65536) << none << none << nothing;
    QTest::newRow("webp: alpha of 16 entropy groups")
        << PictureBomb::groupedAlphaWebp(QSize(1024, 1024), 16) << loaded << loaded << square;
    QTest::newRow("webp: lossless, from the system's encoder") << encoded(QSize(600, 300), "WEBP", Qt::darkCyan, 100)
                                                            << loaded << loaded << QSize(140, 70);

    QTest::newRow("jpeg: progressive, many scans")
        << PictureBomb::progressiveJpeg(QSize(2048, 512), 2000) << tooLarge << tooLarge << nothing;
    QTest::newRow("jpeg: progressive, a scan more than the bound")
        << PictureBomb::progressiveJpeg(QSize(2048, 512), PictureLoader::kMaxScans + 1) << tooLarge << tooLarge
        << nothing;
    QTest::newRow("jpeg: progressive, as many scans as the bound")
        << PictureBomb::progressiveJpeg(QSize(2048, 512), PictureLoader::kMaxScans) << loaded << loaded << wide;
    // Decoded slowly, and sent by no site.
    QTest::newRow("jpeg: arithmetic, progressive")
        << PictureBomb::jpegFramed(PictureBomb::progressiveJpeg(QSize(2048, 512), 12), 0xCA) << none << none
        << nothing;
    QTest::newRow("jpeg: arithmetic") << PictureBomb::jpegFramed(encoded(QSize(2048, 512), "JPEG"), 0xC9) << none
                                      << none << nothing;
    // Text the decoder would keep, left out: the picture shows.
    QTest::newRow("jpeg: 40 comments of 64 KiB")
        << PictureBomb::jpegWithSegment(QSize(2048, 512), 0xFE, QByteArray(65000, 'c'), 40) << loaded << loaded
        << wide;
    QTest::newRow("jpeg: 40 APP1 segments of 64 KiB")
        << PictureBomb::jpegWithSegment(QSize(2048, 512), 0xE1, QByteArray(65000, 'x'), 40) << loaded << loaded
        << wide;

    // Within 8192 a side, but four times the pixels of the largest square
    // allowed.
    const int longest = PictureLoader::kMaxSide;
    const int rows = int(PictureLoader::kMaxPixels / longest);
    QTest::newRow("png: 8192x4000") << PictureBomb::png(QSize(8192, 4000)) << tooLarge << tooLarge << nothing;
    QTest::newRow("png: a row more than the pixel bound")
        << PictureBomb::png(QSize(longest, rows + 1)) << tooLarge << tooLarge << nothing;
    QTest::newRow("png: as many pixels as the bound, the longest side allowed")
        << PictureBomb::dearPng(QSize(longest, rows), 16, false) << loaded << loaded << wide;
    QTest::newRow("png: a side a pixel longer than the bound")
        << PictureBomb::png(QSize(longest + 1, 4)) << tooLarge << tooLarge << nothing;

    QByteArray bmp = encoded(QSize(2, 2), "BMP");
    QTest::newRow("bmp") << bmp << loaded << loaded << QSize(2, 2);
    char side[4];
    qToLittleEndian<qint32>(20000, side);
    bmp.replace(18, 4, QByteArray(side, 4));
    qToLittleEndian<qint32>(-20000, side);
    bmp.replace(22, 4, QByteArray(side, 4));
    QTest::newRow("bmp: 20000 px header") << bmp << tooLarge << tooLarge << nothing;

    // Never read from outside, however small.
    const QByteArray svg = PictureBomb::svgWithPicture(m_bomb);
    QTest::newRow("svg with an embedded picture") << svg << none << none << nothing;
    QTest::newRow("svgz with an embedded picture") << PictureBomb::gzip(svg) << none << none << nothing;
    QTest::newRow("svg naming a fifo") << PictureBomb::svgNaming(m_fifo) << none << none << nothing;
    QTest::newRow("svg, harmless") << PictureBomb::svgWithPicture(encoded(QSize(4, 4), "PNG")) << none << none
                                   << nothing;
    QTest::newRow("pbm") << QByteArray("P1\n2 2\n0 1\n1 0\n") << none << none << nothing;
}

void TestPictureLoader::hostilePictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, verdict);
    QFETCH(int, judged);
    QFETCH(QSize, size);
    QVERIFY(!bytes.isEmpty());
    // Small to send and to keep: what makes them hostile is what they say.
    QVERIFY(bytes.size() < 4 * 1024 * 1024);
    const QString path = write(QStringLiteral("hostile.png"), bytes);
    QVERIFY(!path.isEmpty());

    // The decode runs in the decoder process: what this process spends on
    // a picture is its bytes, the checks of them and the answer at the
    // size shown, whatever the picture would take to decode. The peak is
    // taken from what is resident now, so that a row is not measured
    // against an earlier row's peak.
    QVERIFY(ProcessMemory::resetPeak());
    const qint64 before = ProcessMemory::residentKb();
    const qint64 cpuBefore = threadCpuMs();
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage fromFile = PictureLoader::read(path, QSize(124, 70), Qt::KeepAspectRatioByExpanding, &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(fromFile.size(), size);
    why = PictureLoader::Missing;
    const QImage fromData = PictureLoader::readData(bytes, QSize(124, 70), Qt::KeepAspectRatioByExpanding, &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(fromData.size(), size);
    QCOMPARE(int(PictureLoader::check(path)), judged);
    // This thread's own work (reading, checking, taking the answer), not
    // the time a loaded machine lets pass: the decoder's time is bounded
    // where it runs.
    const qint64 cpuMs = threadCpuMs() - cpuBefore;
    QVERIFY2(cpuMs < 1000, qPrintable(QString::number(cpuMs)));
    const qint64 grownKb = ProcessMemory::peakResidentKb() - before;
    QVERIFY2(grownKb < 64 * 1024, qPrintable(QString::number(grownKb)));
    // Judging it, as check() does: the program holds the file's bytes and
    // reads them, and builds nothing of them, whatever they claim (room
    // for the sanitizers' accounting of the bytes read).
    QVERIFY(ProcessMemory::resetPeak());
    const qint64 beforeJudging = ProcessMemory::residentKb();
    QCOMPARE(int(PictureLoader::check(path)), judged);
    const qint64 judgingKb = ProcessMemory::peakResidentKb() - beforeJudging;
    QVERIFY2(judgingKb < 2 * bytes.size() / 1024 + 2048, qPrintable(QString::number(judgingKb)));

    // On the pool, as the rows ask: a refused picture answers a null image,
    // and the row keeps its placeholder.
    QObject receiver;
    bool answered = false;
    QImage pooled;
    int pooledVerdict = -1;
    PictureLoader::instance()->load(path, QSize(124, 70), Qt::KeepAspectRatioByExpanding, &receiver,
                                    [&](int, const QImage &image, PictureLoader::Verdict v) {
                                        answered = true;
                                        pooled = image;
                                        pooledVerdict = v;
                                    });
    // The answer's arrival: well inside this bound at any load.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);
    QCOMPARE(pooledVerdict, verdict);
    QCOMPARE(pooled.size(), size);
}

void TestPictureLoader::noRegularFileIsNoPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("fifo") << m_fifo;
    QTest::newRow("folder") << m_dir.path();
    QTest::newRow("device") << QStringLiteral("/dev/zero");
}

void TestPictureLoader::noRegularFileIsNoPicture()
{
    // A page may name any local file as a picture: one that never ends, or
    // whose opening waits for a writer, is no picture, answered at once.
    QFETCH(QString, path);
    QElapsedTimer clock;
    clock.start();
    PictureLoader::Verdict why = PictureLoader::Missing;
    QVERIFY(PictureLoader::read(path, QSize(16, 16), Qt::KeepAspectRatio, &why).isNull());
    QCOMPARE(int(why), int(PictureLoader::NotAPicture));
    QCOMPARE(int(PictureLoader::check(path)), int(PictureLoader::NotAPicture));
    QVERIFY(clock.elapsed() < 2000);
}

void TestPictureLoader::checkLaterAnswersOnTheGuiThread()
{
    const QString good = write(QStringLiteral("check-good.png"), encoded(QSize(32, 32), "PNG"));
    const QString svg = write(QStringLiteral("check.svg"), PictureBomb::svgWithPicture(m_bomb));
    QObject receiver;
    QHash<int, int> verdicts;
    bool offThread = false;
    bool withImage = false;
    auto done = [&](int id, const QImage &image, PictureLoader::Verdict verdict) {
        offThread = offThread || QThread::currentThread() != qApp->thread();
        withImage = withImage || !image.isNull();
        verdicts.insert(id, verdict);
    };
    PictureLoader *loader = PictureLoader::instance();
    const int begun = loader->decodesBegun();
    const int goodId = loader->checkLater(good, &receiver, done);
    const int svgId = loader->checkLater(svg, &receiver, done);
    const int missingId = loader->checkLater(m_dir.filePath(QStringLiteral("none.png")), &receiver, done);
    QVERIFY(verdicts.isEmpty());
    QTRY_COMPARE(verdicts.size(), 3);
    QVERIFY(!offThread);
    QVERIFY(!withImage);
    QCOMPARE(verdicts.value(goodId), int(PictureLoader::Loaded));
    QCOMPARE(verdicts.value(svgId), int(PictureLoader::NotAPicture));
    QCOMPARE(verdicts.value(missingId), int(PictureLoader::Missing));
    // Judged, not decoded.
    QCOMPARE(loader->decodesBegun(), begun);
    // A receiver gone before its turn hears nothing.
    int late = 0;
    auto *gone = new QObject;
    loader->checkLater(good, gone, [&late](int, const QImage &, PictureLoader::Verdict) { ++late; });
    delete gone;
    const int lastId = loader->checkLater(good, &receiver, done);
    QTRY_VERIFY(verdicts.contains(lastId));
    QCOMPARE(late, 0);
}

void TestPictureLoader::cachedFileRefusedIsRemoved_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("kept");
    QTest::newRow("picture") << encoded(QSize(32, 32), "PNG") << true;
    QTest::newRow("huge declared size") << m_bomb << false;
    QTest::newRow("not a picture") << QByteArray("<html></html>") << false;
}

void TestPictureLoader::cachedFileRefusedIsRemoved()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, kept);
    const QString path = write(QStringLiteral("cached.png"), bytes);
    QVERIFY(!path.isEmpty());
    const QImage image = PictureLoader::readCached(path, QSize(16, 16), Qt::KeepAspectRatio);
    QCOMPARE(!image.isNull(), kept);
    QCOMPARE(QFile::exists(path), kept);
}

void TestPictureLoader::loadAnswersOnTheGuiThreadById()
{
    const QString good = write(QStringLiteral("good.png"), encoded(QSize(300, 300), "PNG"));
    const QString bomb = write(QStringLiteral("bomb.png"), m_bomb);
    QObject receiver;
    QHash<int, QPair<QSize, int>> answers;
    bool offThread = false;
    auto done = [&](int id, const QImage &image, PictureLoader::Verdict verdict) {
        offThread = offThread || QThread::currentThread() != qApp->thread();
        answers.insert(id, qMakePair(image.size(), int(verdict)));
    };
    PictureLoader *loader = PictureLoader::instance();
    const int bombId = loader->load(bomb, QSize(124, 70), Qt::KeepAspectRatio, &receiver, done);
    const int goodId = loader->load(good, QSize(30, 30), Qt::KeepAspectRatio, &receiver, done);
    const int missingId = loader->load(m_dir.filePath(QStringLiteral("none.png")), QSize(30, 30),
                                       Qt::KeepAspectRatio, &receiver, done);
    QCOMPARE(QSet<int>({bombId, goodId, missingId}).size(), 3);
    // Never within the call: a caller sets up its state after it.
    QVERIFY(answers.isEmpty());
    QTRY_COMPARE(answers.size(), 3);
    QVERIFY(!offThread);
    QCOMPARE(answers.value(goodId), qMakePair(QSize(30, 30), int(PictureLoader::Loaded)));
    QCOMPARE(answers.value(bombId), qMakePair(QSize(0, 0), int(PictureLoader::TooLarge)));
    QCOMPARE(answers.value(missingId), qMakePair(QSize(0, 0), int(PictureLoader::Missing)));
}

void TestPictureLoader::loadForAGoneReceiverAnswersNothing()
{
    const QString good = write(QStringLiteral("gone.png"), encoded(QSize(64, 64), "PNG"));
    int calls = 0;
    auto *receiver = new QObject;
    PictureLoader::instance()->load(good, QSize(16, 16), Qt::KeepAspectRatio, receiver,
                                    [&calls](int, const QImage &, PictureLoader::Verdict) { ++calls; });
    delete receiver;
    // Later requests to the same pool have answered: the first one is done.
    QObject other;
    int later = 0;
    for (int i = 0; i < 4; ++i) {
        PictureLoader::instance()->load(good, QSize(16, 16), Qt::KeepAspectRatio, &other,
                                        [&later](int, const QImage &, PictureLoader::Verdict) { ++later; });
    }
    QTRY_COMPARE(later, 4);
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(calls, 0);
}

void TestPictureLoader::queueStaysBounded()
{
    const QString path = write(QStringLiteral("many.png"), encoded(QSize(800, 800), "PNG", Qt::darkRed));
    PictureLoader *loader = PictureLoader::instance();
    QTRY_COMPARE(loader->waiting(), 0);
    const int begun = loader->decodesBegun();
    // Three live rows ask for their picture again and again (a list laid
    // out anew, scrolled back and forth); rows built and dropped at once
    // ask as often, in between.
    const int asked = 3000;
    QObject receivers[3];
    QHash<int, QColor> answers;
    int gone = 0;
    int mostQueued = 0;
    for (int i = 0; i < asked; ++i) {
        const int id = loader->load(path, QSize(8, 8), Qt::KeepAspectRatio, &receivers[i % 3],
                                    [&answers](int id, const QImage &image, PictureLoader::Verdict verdict) {
                                        answers.insert(id, verdict == PictureLoader::Loaded ? image.pixelColor(4, 4)
                                                                                            : QColor());
                                    });
        QVERIFY(id > 0);
        auto *dropped = new QObject;
        loader->load(path, QSize(8, 8), Qt::KeepAspectRatio, dropped,
                     [&gone](int, const QImage &, PictureLoader::Verdict) { ++gone; });
        delete dropped;
        mostQueued = qMax(mostQueued, loader->queued());
    }
    // What waits is one entry for each live row and picture, and what the
    // sweeps have yet to pass over: never the thousands asked.
    QVERIFY2(mostQueued <= 2 * PictureLoader::kMaxQueued, qPrintable(QString::number(mostQueued)));
    // A row that goes while its requests still wait: they cost nothing.
    auto *later = new QObject;
    for (int i = 0; i < 20; ++i) {
        loader->load(path, QSize(8, 8), Qt::KeepAspectRatio, later,
                     [&gone](int, const QImage &, PictureLoader::Verdict) { ++gone; });
    }
    delete later;
    // Every live request gets its picture; the requests of one row for one
    // picture share a decode.
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), asked, 60000);
    for (const QColor &colour : qAsConst(answers))
        QCOMPARE(colour, QColor(Qt::darkRed));
    QCOMPARE(gone, 0);
    QCOMPARE(loader->decodesBegun() - begun, 3);
    QCOMPARE(loader->waiting(), 0);
    QCOMPARE(loader->queued(), 0);
}

void TestPictureLoader::newestRequestIsServedFirst()
{
    // A list asks for many pictures, then a row scrolled into view asks
    // for its own: that one does not wait behind the rest.
    PictureLoader *loader = PictureLoader::instance();
    QTRY_COMPARE(loader->waiting(), 0);
    const QString filler = write(QStringLiteral("filler.png"), encoded(QSize(1500, 1500), "PNG", Qt::gray));
    const QString shown = write(QStringLiteral("shown.png"), encoded(QSize(600, 600), "PNG", Qt::darkYellow));
    QObject list;
    QObject row;
    QList<int> order;
    int firstId = -1;
    for (int i = 0; i < 40; ++i) {
        // Each a picture of its own size: no two share a decode.
        const int id = loader->load(filler, QSize(8 + i, 8 + i), Qt::KeepAspectRatio, &list,
                                    [&order](int id, const QImage &, PictureLoader::Verdict) { order << id; });
        if (firstId < 0)
            firstId = id;
    }
    const int rowId = loader->load(shown, QSize(8, 8), Qt::KeepAspectRatio, &row,
                                   [&order](int id, const QImage &, PictureLoader::Verdict) { order << id; });
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 41, 60000);
    // Two decodes run at a time, and the row's is among the first two
    // begun; the other may answer a few before it (while the row's
    // process starts). The first asked is among the last begun.
    QVERIFY2(order.indexOf(rowId) < 10, qPrintable(QString::number(order.indexOf(rowId))));
    QVERIFY2(order.indexOf(firstId) >= 30, qPrintable(QString::number(order.indexOf(firstId))));
}

void TestPictureLoader::oneReceiverDoesNotHoldEveryDecoder()
{
    // A row asks for its picture; a list then asks for many slow ones. The
    // list's are newer, but take one decoder at a time while the row's
    // request waits: the row does not wait behind them all.
    PictureLoader *loader = PictureLoader::instance();
    QTRY_COMPARE(loader->waiting(), 0);
    const QString slow = write(QStringLiteral("slow.png"), encoded(QSize(2000, 2000), "PNG", Qt::gray));
    const QString shown = write(QStringLiteral("turn.png"), encoded(QSize(300, 300), "PNG", Qt::darkBlue));
    QObject row;
    QObject list;
    QList<int> order;
    const int rowId = loader->load(shown, QSize(8, 8), Qt::KeepAspectRatio, &row,
                                   [&order](int id, const QImage &, PictureLoader::Verdict) { order << id; });
    for (int i = 0; i < 10; ++i) {
        // Each a picture of its own size: no two share a decode.
        loader->load(slow, QSize(8 + i, 8 + i), Qt::KeepAspectRatio, &list,
                     [&order](int id, const QImage &, PictureLoader::Verdict) { order << id; });
    }
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 11, 60000 * TestEnv::timeScale());
    QVERIFY2(order.indexOf(rowId) <= 1, qPrintable(QString::number(order.indexOf(rowId))));
}

void TestPictureLoader::fileBeingWrittenIsLeftAlone_data()
{
    // What a transfer has written so far: the head of a picture, or a page
    // that is about to be replaced.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("half a picture") << encoded(QSize(300, 300), "JPEG").left(400);
    QTest::newRow("no picture yet") << QByteArray("<html>");
}

void TestPictureLoader::fileBeingWrittenIsLeftAlone()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(QStringLiteral("written.png"), bytes);
    QVERIFY(!path.isEmpty());
    const int token = PictureTransfers::starting(path);
    PictureTransfers::started(token, 900001);
    QCOMPARE(PictureTransfers::taskWriting(path), 900001);

    // Neither the cache readers (cover, tags, search worker) nor a decode
    // on the pool read it or remove it.
    PictureLoader::Verdict why = PictureLoader::Loaded;
    QVERIFY(PictureLoader::readCached(path, QSize(16, 16), Qt::KeepAspectRatio, &why).isNull());
    QCOMPARE(int(why), int(PictureLoader::Missing));
    QObject receiver;
    QList<int> verdicts;
    const int begun = PictureLoader::instance()->decodesBegun();
    for (PictureLoader::BadFile bad : {PictureLoader::DropBadFile, PictureLoader::KeepBadFile}) {
        PictureLoader::instance()->load(path, QSize(16, 16), Qt::KeepAspectRatio, &receiver,
                                        [&verdicts](int, const QImage &, PictureLoader::Verdict verdict) {
                                            verdicts << verdict;
                                        },
                                        bad);
    }
    QTRY_COMPARE(verdicts.size(), 2);
    QCOMPARE(verdicts, QList<int>({PictureLoader::Missing, PictureLoader::Missing}));
    QCOMPARE(PictureLoader::instance()->decodesBegun(), begun);
    QVERIFY(QFile::exists(path));

    // Once the transfer has ended, what it left is judged as any file.
    PictureTransfers::ended(900001);
    QVERIFY(!PictureTransfers::isWriting(path));
    QVERIFY(PictureLoader::readCached(path, QSize(16, 16), Qt::KeepAspectRatio).isNull());
    QVERIFY(!QFile::exists(path));
}

void TestPictureLoader::transferEndedBeforeItsIdWasKnown()
{
    // The engine may end a task on its own threads before the call that
    // started it has returned its id.
    const QString path = m_dir.filePath(QStringLiteral("quick.png"));
    const int token = PictureTransfers::starting(path);
    QVERIFY(PictureTransfers::isWriting(path));
    QCOMPARE(PictureTransfers::taskWriting(path), -1);
    PictureTransfers::ended(900002);
    PictureTransfers::started(token, 900002);
    QVERIFY(!PictureTransfers::isWriting(path));
    // An end of another task (a media download) is no picture's.
    PictureTransfers::ended(900003);
    const int next = PictureTransfers::starting(path);
    PictureTransfers::started(next, 900003);
    QCOMPARE(PictureTransfers::taskWriting(path), 900003);
    PictureTransfers::ended(900003);
    QVERIFY(!PictureTransfers::isWriting(path));
}

void TestPictureLoader::oneTransferPerFileWhicheverThreadAsksFirst()
{
    // One caller claims the file and is still beginning its transfer (its
    // id not known yet) when another thread asks for the same file: that
    // one joins the transfer rather than begin a second into the file.
    const QString path = m_dir.filePath(QStringLiteral("claimed.png"));
    int token = 0;
    QCOMPARE(PictureTransfers::claim(path, &token), -1);
    QVERIFY(token > 0);
    QCOMPARE(PictureTransfers::waiting(), 0);
    QFuture<QPair<int, int>> other = QtConcurrent::run([path] {
        int second = 0;
        const int joined = PictureTransfers::claim(path, &second);
        return qMakePair(joined, second);
    });
    // It waits for the id however long the first caller takes: it is seen
    // waiting, and a claim that does not wait comes back instead.
    QTRY_VERIFY_WITH_TIMEOUT(PictureTransfers::waiting() == 1 || other.isFinished(), 30000);
    QVERIFY2(!other.isFinished(), "the second caller began a transfer of its own");
    PictureTransfers::started(token, 900011);
    QCOMPARE(other.result(), qMakePair(900011, 0));
    QCOMPARE(PictureTransfers::waiting(), 0);
    // Either caller's cancel leaves the transfer to the other one.
    QVERIFY(!PictureTransfers::release(900011));
    QCOMPARE(PictureTransfers::taskWriting(path), 900011);
    QVERIFY(PictureTransfers::release(900011));
    PictureTransfers::ended(900011);
    QVERIFY(!PictureTransfers::isWriting(path));
    // With none writing it, the next caller begins one.
    QCOMPARE(PictureTransfers::claim(path, &token), -1);
    PictureTransfers::started(token, -1);
    QVERIFY(!PictureTransfers::isWriting(path));
}

namespace {

// The child: asks for many decodes of a large picture and lets the
// application end while some run and the rest wait.
int runExitChild(const QString &mode, const QString &path)
{
    int answered = 0;
    {
        int argc = 1;
        char name[] = "tst_picture_loader";
        char *argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        QObject receiver;
        // Each at a size of its own: no two share a decode.
        for (int i = 0; i < 40; ++i) {
            PictureLoader::instance()->load(path, QSize(16 + i, 16 + i), Qt::KeepAspectRatio, &receiver,
                                            [&answered](int, const QImage &, PictureLoader::Verdict) {
                                                if (++answered == 1)
                                                    QCoreApplication::quit();
                                            });
        }
        if (mode == QLatin1String("before-any-answer"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
    }
    // The application is gone: nothing decodes any more, and nothing
    // answers.
    const int left = PictureLoader::instance()->decodesRunning();
    printf("answered=%d running=%d\n", answered, left);
    fflush(stdout);
    return 0;
}

// The child: reads a picture file on the pool with too little address
// space left for its bytes, and says what the loader answered.
int runTightChild(const QString &path)
{
    int argc = 1;
    char name[] = "tst_picture_loader";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QObject receiver;
    int answered = -1;
    // Room for the pool's thread, not for the file's 30 MB.
    qint64 usedKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                usedKb = line.mid(7).trimmed().split(' ').value(0).toLongLong();
        }
    }
    const rlim_t bound = rlim_t(usedKb + 20 * 1024) * 1024;
    const struct rlimit limit = {bound, bound};
    if (usedKb <= 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        return 2;
    PictureLoader::instance()->load(path, QSize(16, 16), Qt::KeepAspectRatio, &receiver,
                                    [&answered](int, const QImage &, PictureLoader::Verdict verdict) {
                                        answered = verdict;
                                        QCoreApplication::quit();
                                    });
    app.exec();
    printf("verdict=%d\n", answered);
    fflush(stdout);
    return 0;
}

} // namespace

void TestPictureLoader::exceptionIsARefusedPicture()
{
    // Memory runs out for a picture's bytes on a pool thread: the picture
    // is refused, and the program goes on.
    // (The sanitizer's allocator ends the program when its address space
    // runs out instead of throwing, and needs that space for itself.)
    if (qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        QSKIP("The sanitizer's allocator does not throw when memory runs out.");
    QByteArray bytes = encoded(QSize(64, 64), "PNG");
    bytes.append(QByteArray(30 * 1024 * 1024 - bytes.size(), '\0'));
    const QString path = write(QStringLiteral("tight.png"), bytes);
    QVERIFY(!path.isEmpty());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--tight-child"), path});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    QCOMPARE(out, QStringLiteral("verdict=%1").arg(int(PictureLoader::TooLarge)));
    QFile::remove(path);
}

void TestPictureLoader::exitWithRequestsPending_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("while decodes run") << QStringLiteral("after-first-answer");
    QTest::newRow("before any answer") << QStringLiteral("before-any-answer");
}

void TestPictureLoader::exitWithRequestsPending()
{
    QFETCH(QString, mode);
    const QString path = write(QStringLiteral("exit.png"), encoded(QSize(3000, 3000), "PNG"));
    QVERIFY(!path.isEmpty());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-child"), mode, path});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromLatin1(child.readAllStandardOutput());
    QVERIFY2(out.contains(QLatin1String("running=0")), qPrintable(out));
    // Decodes ran, and the requests still waiting were dropped unanswered.
    QVERIFY2(!out.contains(QLatin1String("answered=40")), qPrintable(out));
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--tight-child") == 0)
        return runTightChild(QString::fromLocal8Bit(argv[2]));
    if (argc > 3 && qstrcmp(argv[1], "--exit-child") == 0)
        return runExitChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPictureLoader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture_loader.moc"
