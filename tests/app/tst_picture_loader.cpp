/*
 * Feeds well-formed, broken and oversized pictures to PictureLoader and compares the verdict and
 * the size of the image that comes back. The table-driven tests call the loader directly and get
 * their answer as the call returns. The others queue requests on the shared loader instance and
 * turn the event loop until the callbacks have counted or stored enough answers. Files go into one
 * temporary folder for the whole run, and the oversized picture is built once, before the first
 * test, because several of them reuse it.
 */
#include "app/PictureLoader.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/TimerTurns.h"

#include <QtTest>

namespace {

QByteArray encoded(const QSize &size, const char *format, const QColor &colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Opening with WriteOnly truncates, so a name used again by the next data row keeps no tail of the
// longer picture before it. A short write counts as failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void read_data();
    void read();
    void cachedFileRefusedIsRemoved_data();
    void cachedFileRefusedIsRemoved();
    void loadAnswersOnTheGuiThreadById();
    void loadForAGoneReceiverAnswersNothing();
    void queueIsBounded();

private:
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QByteArray m_bomb;
};

void TestPictureLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_bomb = PictureBomb::png();
    // The file itself stays under 2 MiB, so the rows using it are about the pixels it declares and
    // not about its length on disk.
    QVERIFY(m_bomb.size() < 2 * 1024 * 1024);
}

// Returns an empty path on failure instead of checking here: QVERIFY expands to a bare return,
// which a function returning QString cannot hold.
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
    // Mode and verdict travel as int, which QTest can store and print without the loader's enum
    // being registered as a metatype; read() casts the mode back.
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QSize>("size");

    const QByteArray png = encoded(QSize(400, 200), "PNG");
    const int fill = Qt::KeepAspectRatioByExpanding;
    const int fit = Qt::KeepAspectRatio;
    // Expanding takes the larger factor: 100/400 is 0.25 and 100/200 is 0.5, so 400x200 becomes
    // 200x100 and overhangs the square.
    QTest::newRow("png covers the size shown") << png << QSize(100, 100) << fill << int(PictureLoader::Loaded)
                                                << QSize(200, 100);
    // Fitting takes the smaller factor, 0.25, which gives 100x50.
    QTest::newRow("png fits the size shown") << png << QSize(100, 100) << fit << int(PictureLoader::Loaded)
                                              << QSize(100, 50);
    // Covering 124x70 would need a factor of 3.5 and give 140x70; the picture has to stay 40x20.
    QTest::newRow("small is not blown up") << encoded(QSize(40, 20), "PNG") << QSize(124, 70) << fill
                                           << int(PictureLoader::Loaded) << QSize(40, 20);
    // A default QSize is invalid (-1 by -1) and stands for no scaling at all.
    QTest::newRow("no size kept as declared") << png << QSize() << fill << int(PictureLoader::Loaded)
                                              << QSize(400, 200);
    QTest::newRow("jpeg decoded scaled") << encoded(QSize(1600, 1200), "JPEG") << QSize(160, 120) << fit
                                         << int(PictureLoader::Loaded) << QSize(160, 120);
    // A refused picture comes back as a null QImage, whose size is 0x0 and not the invalid
    // QSize().
    QTest::newRow("huge declared size") << m_bomb << QSize(124, 70) << fill << int(PictureLoader::TooLarge)
                                        << QSize(0, 0);
    // One pixel past the side limit but only 4 high, so the area is small and the side alone must
    // cause the refusal.
    QTest::newRow("one side too long") << PictureBomb::png(QSize(PictureLoader::kMaxSide + 1, 4)) << QSize(124, 70)
                                       << fill << int(PictureLoader::TooLarge) << QSize(0, 0);
    // The larger factor is 124/4096, so the square source ends as 124x124, higher than the 70
    // asked for.
    QTest::newRow("largest allowed") << PictureBomb::png(QSize(4096, 4096)) << QSize(124, 70) << fill
                                     << int(PictureLoader::Loaded) << QSize(124, 124);
    QTest::newRow("truncated") << png.left(png.size() / 2) << QSize(124, 70) << fill
                               << int(PictureLoader::NotAPicture) << QSize(0, 0);
    QTest::newRow("not a picture") << QByteArray("<html>no icon here</html>") << QSize(124, 70) << fill
                                   << int(PictureLoader::NotAPicture) << QSize(0, 0);
    // The file exists but holds no bytes, which must be told apart from Missing.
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
    // Busy is expected by no row, so a call that forgets to set the verdict fails the comparison.
    // It is set again before readData() for the same reason.
    PictureLoader::Verdict why = PictureLoader::Busy;
    const QImage fromFile = PictureLoader::read(path, shownAt, Qt::AspectRatioMode(mode), &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(fromFile.size(), size);
    // A picture read from media tags takes the same path.
    why = PictureLoader::Busy;
    const QImage fromData = PictureLoader::readData(bytes, shownAt, Qt::AspectRatioMode(mode), &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(fromData.size(), size);
    // read() leaves any file where it is.
    QVERIFY(QFile::exists(path));
    // The header alone: a truncated picture passes it.
    const bool truncated = QByteArray(QTest::currentDataTag()) == "truncated";
    QCOMPARE(int(PictureLoader::check(path)), truncated ? int(PictureLoader::Loaded) : verdict);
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
    // One flag covers both results: an image is returned exactly when the file survives. read()
    // differs here, as it never removes what it refuses.
    QCOMPARE(QFile::exists(path), kept);
}

void TestPictureLoader::loadAnswersOnTheGuiThreadById()
{
    const QString good = write(QStringLiteral("good.png"), encoded(QSize(300, 300), "PNG"));
    const QString bomb = write(QStringLiteral("bomb.png"), m_bomb);
    QObject receiver;
    // Keyed by request id, since the answers may arrive in another order than the requests.
    QHash<int, QPair<QSize, int>> answers;
    bool offThread = false;
    auto done = [&](int id, const QImage &image, PictureLoader::Verdict verdict) {
        // Once true it stays true, so a single answer on a wrong thread is still seen after the
        // later ones.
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
    // No event loop turn lies between the request and this delete, so an answer already queued for
    // the receiver must be dropped as well.
    delete receiver;
    // Later requests to the same pool have answered: the first one is done.
    QObject other;
    int later = 0;
    for (int i = 0; i < 4; ++i) {
        PictureLoader::instance()->load(good, QSize(16, 16), Qt::KeepAspectRatio, &other,
                                        [&later](int, const QImage &, PictureLoader::Verdict) { ++later; });
    }
    QTRY_COMPARE(later, 4);
    // Turns the loop a little longer, so that a stray answer would still be counted before the
    // check below.
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(calls, 0);
}

void TestPictureLoader::queueIsBounded()
{
    const QString path = write(QStringLiteral("many.png"), encoded(QSize(800, 800), "PNG"));
    QObject receiver;
    const int asked = PictureLoader::kMaxQueued + 40;
    int answered = 0;
    int busy = 0;
    // The loop never returns to the event loop, so requests pile up faster than their answers can
    // be delivered.
    for (int i = 0; i < asked; ++i) {
        PictureLoader::instance()->load(path, QSize(8, 8), Qt::KeepAspectRatio, &receiver,
                                        [&](int, const QImage &, PictureLoader::Verdict verdict) {
                                            ++answered;
                                            busy += verdict == PictureLoader::Busy ? 1 : 0;
                                        });
    }
    // Every request is answered; those past the bound at once as Busy.
    QTRY_COMPARE_WITH_TIMEOUT(answered, asked, 60000);
    QVERIFY(busy > 0);
    // With 40 requests over the bound, at most 42 may be Busy. The count can be lower, as workers
    // may take requests off the queue while the loop is still adding, so the check above asks only
    // for more than none.
    QVERIFY(busy <= asked - PictureLoader::kMaxQueued + 2);
}

// The queued answers need an application object and its event loop, which this macro sets up; qApp
// is also what the thread check compares with.
QTEST_MAIN(TestPictureLoader)
#include "tst_picture_loader.moc"
