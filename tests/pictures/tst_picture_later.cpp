// What every caller does with a picture no decoder could judge now.
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPictures.h"

#include <QtTest>

#include <algorithm>
#include <functional>

using TestPictures::encoded;
using TestPictures::writeAll;

namespace {

// The width the tests' decoder hangs at: the picture never comes back.
constexpr int kHangWidth = 71;

} // namespace

class TestPictureLater : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pausesGrowToTheLongest();
    void callersOfOnePictureShareItsRound();
    void givenUpOnlyWhileOthersDecode_data();
    void givenUpOnlyWhileOthersDecode();
    void judgedStartsOver();
    void loadWaitsForADecoder();
    void askedAgainOnlyAfterItsPause();
    void oneLiveAskPerReceiverAndFile();
    void askGoesWithItsReceiver_data();
    void askGoesWithItsReceiver();
    void pictureTheDecoderNeverAnswersIsGivenUp();

private:
    // Turns the loop until the loader has nothing waiting or running, as
    // many times as asked: whatever a turn set off has run by then.
    static void settle(int turns);
    static int pauseTimers() { return PictureLater::instance()->findChildren<QTimer *>().size(); }

    QTemporaryDir m_dir;
    qint64 m_now = 0;
    quint64 m_decoded = 0;
};

void TestPictureLater::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("VELKORA_TEST_DECODER_FAULTS", QByteArray("hang:") + QByteArray::number(kHangWidth));
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
}

void TestPictureLater::cleanup()
{
    PictureLater::instance()->setPauses(PictureLater::kFirstMs, PictureLater::kLastMs);
    PictureLater::instance()->clear();
    PictureDecoder::setWaitMsForTest(0);
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
}

void TestPictureLater::pausesGrowToTheLongest()
{
    PictureLater later([this] { return m_now; }, [this] { return m_decoded; });
    // The program's own schedule: from two seconds, doubled, to five minutes.
    QList<int> pauses;
    for (int round = 0; round < 12; ++round) {
        pauses << later.later(QStringLiteral("a.png"), nullptr, {}, {});
        m_now += pauses.last();
    }
    QCOMPARE(pauses, QList<int>({2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 300000, 300000, 300000,
                                 300000}));
    // Another picture has its own schedule.
    QCOMPARE(later.later(QStringLiteral("b.png"), nullptr, {}, {}), 2000);
}

void TestPictureLater::callersOfOnePictureShareItsRound()
{
    PictureLater later([this] { return m_now; }, [this] { return m_decoded; });
    later.setPauses(100, 1000);
    QCOMPARE(later.later(QStringLiteral("a.png"), nullptr, {}, {}), 100);
    // A second caller of the same picture, 30 ms on: it asks again with the
    // first, and the round counts once.
    m_now += 30;
    ++m_decoded;
    QCOMPARE(later.later(QStringLiteral("a.png"), nullptr, {}, {}), 70);
    m_now += 70;
    QCOMPARE(later.later(QStringLiteral("a.png"), nullptr, {}, {}), 200);

    // The pause runs on the caller's thread, and the call it asked for comes
    // after it; a caller gone by then hears nothing.
    QObject caller;
    auto *gone = new QObject;
    int again = 0;
    int goneAgain = 0;
    later.later(QStringLiteral("c.png"), &caller, [&again] { ++again; }, {});
    later.later(QStringLiteral("c.png"), gone, [&goneAgain] { ++goneAgain; }, {});
    delete gone;
    QCOMPARE(again, 0);
    QTRY_COMPARE(again, 1);
    QTest::qWait(150);
    QCOMPARE(goneAgain, 0);
}

void TestPictureLater::givenUpOnlyWhileOthersDecode_data()
{
    QTest::addColumn<bool>("othersDecode");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("givenUp");
    // The first round only starts the count: each later one in which other
    // pictures decoded counts.
    QTest::newRow("one round short") << true << PictureLater::kGiveUpAfter << false;
    QTest::newRow("the bound") << true << PictureLater::kGiveUpAfter + 1 << true;
    // No picture decodes at all: no decoder starts, nothing is known of
    // this one; it is asked again for as long as the run lasts.
    QTest::newRow("nothing decodes") << false << 100 << false;
}

void TestPictureLater::givenUpOnlyWhileOthersDecode()
{
    QFETCH(bool, othersDecode);
    QFETCH(int, rounds);
    QFETCH(bool, givenUp);
    PictureLater later([this] { return m_now; }, [this] { return m_decoded; });
    QObject caller;
    int gaveUp = 0;
    int pause = 0;
    for (int round = 0; round < rounds; ++round) {
        if (othersDecode)
            m_decoded += 3;
        pause = later.later(QStringLiteral("a.png"), nullptr, {}, {});
        m_now += qMax(0, pause);
    }
    QCOMPARE(later.givenUp(QStringLiteral("a.png")), givenUp);
    QCOMPARE(pause < 0, givenUp);
    if (!givenUp) {
        QCOMPARE(pause, rounds > 9 ? PictureLater::kLastMs : PictureLater::kFirstMs << (rounds - 1));
        return;
    }
    // Given up: asked again, it is answered so at once, and stays so.
    later.later(QStringLiteral("a.png"), &caller, {}, [&gaveUp] { ++gaveUp; });
    QTRY_COMPARE(gaveUp, 1);
    QCOMPARE(later.later(QStringLiteral("a.png"), nullptr, {}, {}), -1);
    QVERIFY(!later.givenUp(QStringLiteral("b.png")));
}

void TestPictureLater::judgedStartsOver()
{
    PictureLater later([this] { return m_now; }, [this] { return m_decoded; });
    for (int round = 0; round < 4; ++round) {
        ++m_decoded;
        m_now += later.later(QStringLiteral("a.png"), nullptr, {}, {});
    }
    later.judged(QStringLiteral("a.png"));
    // Judged: the next Later is a first one again, its count begun anew.
    QCOMPARE(later.later(QStringLiteral("a.png"), nullptr, {}, {}), PictureLater::kFirstMs);
    for (int round = 0; round < PictureLater::kGiveUpAfter - 1; ++round) {
        ++m_decoded;
        m_now += later.later(QStringLiteral("a.png"), nullptr, {}, {});
    }
    QVERIFY(!later.givenUp(QStringLiteral("a.png")));
}

void TestPictureLater::settle(int turns)
{
    PictureLoader *loader = PictureLoader::instance();
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::processEvents();
        QTRY_VERIFY(loader->waiting() == 0 && loader->decodesRunning() == 0);
    }
}

void TestPictureLater::loadWaitsForADecoder()
{
    // No decoder starts: the picture is kept, its caller hears nothing, and
    // it is decoded again at each pause; once a decoder starts, it shows.
    const QString file = m_dir.filePath(QStringLiteral("waits.png"));
    QVERIFY(writeAll(file, encoded(QSize(40, 20), "PNG", Qt::darkRed)));
    PictureLater::instance()->setPauses(20, 100);
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = loader->decodesBegun();
    QObject receiver;
    QList<PictureLoader::Verdict> heard;
    QImage shown;
    int id = -1;
    id = PictureLater::instance()->load(
        file, QSize(), Qt::KeepAspectRatio, &receiver,
        [&](int answered, const QImage &image, PictureLoader::Verdict verdict) {
            QCOMPARE(answered, id);
            heard << verdict;
            shown = image;
        },
        PictureLoader::DropBadFile);
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 5, 20000);
    QCOMPARE(heard, QList<PictureLoader::Verdict>());
    QVERIFY(QFile::exists(file));
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    QTRY_COMPARE_WITH_TIMEOUT(heard, QList<PictureLoader::Verdict>{PictureLoader::Loaded}, 20000);
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::darkRed));
    QVERIFY(!PictureLater::instance()->givenUp(file));
    QCOMPARE(PictureLater::instance()->asking(), 0);
    QCOMPARE(pauseTimers(), 0);
}

void TestPictureLater::askedAgainOnlyAfterItsPause()
{
    // No decoder starts, and the pause outlasts the test: once its first
    // decode has come back Later, the picture waits. However many turns the
    // loop takes meanwhile, it is not decoded again, nor answered.
    const QString file = m_dir.filePath(QStringLiteral("paused.png"));
    QVERIFY(writeAll(file, encoded(QSize(40, 20), "PNG", Qt::darkBlue)));
    PictureLater *later = PictureLater::instance();
    later->setPauses(600000, 600000);
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = loader->decodesBegun();
    int heard = 0;
    {
        QObject receiver;
        later->load(file, QSize(), Qt::KeepAspectRatio, &receiver,
                    [&heard](int, const QImage &, PictureLoader::Verdict) { ++heard; });
        QTRY_COMPARE(later->rounds(file), 1);
        settle(50);
        QCOMPARE(loader->decodesBegun(), begun + 1);
        QCOMPARE(heard, 0);
        QCOMPARE(later->asking(), 1);
        QCOMPARE(pauseTimers(), 1);
    }
    // Its receiver gone, nothing of the ask is left to run.
    QCOMPARE(later->asking(), 0);
    QCOMPARE(pauseTimers(), 0);
    settle(5);
    QCOMPARE(loader->decodesBegun(), begun + 1);
    QCOMPARE(heard, 0);
}

void TestPictureLater::oneLiveAskPerReceiverAndFile()
{
    // A row asks again at every width that settles, the player at every
    // track: asked many times, a receiver holds one ask of a file, one
    // pause, and hears only its newest. Another file, or another receiver,
    // is another ask; one taken back is neither decoded again nor answered.
    const QString file = m_dir.filePath(QStringLiteral("asked.png"));
    const QString other = m_dir.filePath(QStringLiteral("other.png"));
    QVERIFY(writeAll(file, encoded(QSize(40, 20), "PNG", Qt::darkRed)));
    QVERIFY(writeAll(other, encoded(QSize(40, 20), "PNG", Qt::darkGreen)));
    PictureLater *later = PictureLater::instance();
    later->setPauses(20, 100);
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    QObject row;
    QObject player;
    QList<int> answered;
    const auto answer = [&answered](int id, const QImage &image, PictureLoader::Verdict verdict) {
        QCOMPARE(verdict, PictureLoader::Loaded);
        QVERIFY(!image.isNull());
        answered << id;
    };
    int newest = -1;
    for (int width = 10; width < 30; ++width) {
        newest = later->load(file, QSize(width, width), Qt::KeepAspectRatio, &row, answer);
        QCOMPARE(later->asking(), 1);
        settle(1);
    }
    const int otherFile = later->load(other, QSize(), Qt::KeepAspectRatio, &row, answer);
    const int taken = later->load(file, QSize(), Qt::KeepAspectRatio, &player, answer);
    QCOMPARE(later->asking(), 3);
    // One pause for each ask, once its first decode came back Later.
    QTRY_COMPARE(pauseTimers(), 3);
    QTRY_VERIFY(later->rounds(file) >= 2);
    QCOMPARE(pauseTimers(), 3);
    later->cancel(taken);
    later->cancel(taken);
    QCOMPARE(later->asking(), 2);
    QCOMPARE(pauseTimers(), 2);

    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    QTRY_COMPARE_WITH_TIMEOUT(later->asking(), 0, 20000);
    settle(5);
    std::sort(answered.begin(), answered.end());
    QCOMPARE(answered, QList<int>({newest, otherFile}));
    QCOMPARE(pauseTimers(), 0);
}

void TestPictureLater::askGoesWithItsReceiver_data()
{
    QTest::addColumn<bool>("givenUp");
    QTest::newRow("waiting for its pause") << false;
    QTest::newRow("given up, its answer queued") << true;
}

void TestPictureLater::askGoesWithItsReceiver()
{
    // A receiver that goes takes its asks with it, whatever step they are
    // at: nothing runs for them afterwards, and nothing of them is kept.
    QFETCH(bool, givenUp);
    const QString file = m_dir.filePath(QStringLiteral("gone.png"));
    QVERIFY(writeAll(file, encoded(QSize(40, 20), "PNG", Qt::darkCyan)));
    PictureLater *later = PictureLater::instance();
    later->setPauses(600000, 600000);
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    int heard = 0;
    auto *receiver = new QObject;
    if (givenUp) {
        // Given up by the bound: every round another picture decoded.
        PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
        const QString fine = m_dir.filePath(QStringLiteral("fine-gone.png"));
        QVERIFY(writeAll(fine, encoded(QSize(40, 20), "PNG", Qt::darkGreen)));
        QVERIFY(giveUpPicture(file, fine));
    }
    const int begun = loader->decodesBegun();
    later->load(file, QSize(), Qt::KeepAspectRatio, receiver,
                [&heard](int, const QImage &, PictureLoader::Verdict) { ++heard; });
    if (!givenUp)
        QTRY_COMPARE(later->rounds(file), 1);
    QCOMPARE(later->asking(), 1);
    delete receiver;
    QCOMPARE(later->asking(), 0);
    QCOMPARE(pauseTimers(), 0);
    settle(5);
    QCOMPARE(heard, 0);
    QCOMPARE(loader->decodesBegun(), begun + (givenUp ? 0 : 1));
}

void TestPictureLater::pictureTheDecoderNeverAnswersIsGivenUp()
{
    // One picture makes the decoder hang whenever it is asked (a quirk no
    // bound here foresaw) while other pictures decode: after the bound it
    // is given up for the run. Its caller hears it once, its file is kept,
    // and no more decodes are spent on it.
    const QString stuck = m_dir.filePath(QStringLiteral("stuck.png"));
    const QString fine = m_dir.filePath(QStringLiteral("fine.png"));
    QVERIFY(writeAll(stuck, encoded(QSize(140, 70), "PNG", Qt::darkRed)));
    QVERIFY(writeAll(fine, encoded(QSize(40, 20), "PNG", Qt::darkGreen)));
    PictureLater::instance()->setPauses(10, 40);
    // What a hanging decode may take beyond its budget, and a start.
    PictureDecoder::setWaitMsForTest(1000 * TestEnv::timeScale());
    QObject receiver;
    QList<PictureLoader::Verdict> heard;
    PictureLater::instance()->load(
        stuck, QSize(kHangWidth, kHangWidth), Qt::KeepAspectRatio, &receiver,
        [&](int, const QImage &image, PictureLoader::Verdict verdict) {
            QVERIFY(image.isNull());
            heard << verdict;
        },
        PictureLoader::DropBadFile);
    // The other pictures, one after another all along, each at a size of
    // its own.
    QObject others;
    int fineDecoded = 0;
    int size = 8;
    bool decodeOthers = true;
    std::function<void()> next = [&] {
        PictureLoader::instance()->load(fine, QSize(++size % 200 + 8, 20), Qt::KeepAspectRatio, &others,
                                        [&](int, const QImage &image, PictureLoader::Verdict) {
                                            if (!image.isNull())
                                                ++fineDecoded;
                                            if (decodeOthers)
                                                next();
                                        });
    };
    next();
    QTRY_COMPARE_WITH_TIMEOUT(heard, QList<PictureLoader::Verdict>{PictureLoader::Later},
                              90000 * TestEnv::timeScale());
    decodeOthers = false;
    QTRY_VERIFY(PictureLoader::instance()->decodesRunning() == 0 && PictureLoader::instance()->waiting() == 0);
    QVERIFY(fineDecoded > PictureLater::kGiveUpAfter);
    QVERIFY(PictureLater::instance()->givenUp(stuck));
    QVERIFY(QFile::exists(stuck));
    // Asked for again in this run: answered so, without a decode.
    const int begun = PictureLoader::instance()->decodesBegun();
    PictureLater::instance()->load(stuck, QSize(kHangWidth, kHangWidth), Qt::KeepAspectRatio, &receiver,
                                   [&](int, const QImage &, PictureLoader::Verdict verdict) { heard << verdict; });
    QTRY_COMPARE(heard.size(), 2);
    QCOMPARE(heard.last(), PictureLoader::Later);
    QCOMPARE(PictureLoader::instance()->decodesBegun(), begun);
}

QTEST_MAIN(TestPictureLater)
#include "tst_picture_later.moc"
