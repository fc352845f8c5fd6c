#include "app/PictureDecoder.h"
#include "app/PictureLoader.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QProcess>
#include <QtConcurrent>
#include <QtTest>

#include <csignal>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The tests' decoder meets each fault on a request shown at its width.
const char kFaults[] = "abort:71,hang:72,spin:73,grow:74,oversize:75";

using TestPictures::encoded;
using TestPictures::writeAll;

// Gone, or a zombie its new parent has yet to reap: no longer running.
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line.at(close + 2) != 'Z';
}

#ifdef SYS_pause
bool inPause(qint64 pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    return syscall.open(QIODevice::ReadOnly)
        && syscall.readAll().split(' ').value(0).toLongLong() == SYS_pause;
}
#endif

} // namespace

class TestPictureDecoder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void misbehavingDecoderIsARefusedPicture_data();
    void misbehavingDecoderIsARefusedPicture();
    void answerLargerThanAskedIsRefused();
    void brokenDecoderRemovesNoCacheFile_data();
    void brokenDecoderRemovesNoCacheFile();
    void ownResourcesDecodeInProcess();
    void idleProcessEnds();
    void atMostTwoProcesses();
    void decoderEndsWithTheProgram_data();
    void decoderEndsWithTheProgram();

private:
    QTemporaryDir m_dir;
    QString m_good;
};

void TestPictureDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("VELKORA_TEST_DECODER_FAULTS", kFaults);
    QVERIFY(QFileInfo(TestEnv::faultyPictureDecoderPath()).isExecutable());
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    m_good = m_dir.filePath(QStringLiteral("good.png"));
    QVERIFY(writeAll(m_good, encoded(QSize(200, 100), "PNG", Qt::darkGreen)));
}

void TestPictureDecoder::cleanup()
{
    PictureDecoder::setIdleMsForTest(0);
}

void TestPictureDecoder::misbehavingDecoderIsARefusedPicture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("verdict");
    QTest::newRow("abort") << 71 << int(PictureLoader::NotAPicture);
    // No processor time: ended for the time it sat on the request.
    QTest::newRow("hang") << 72 << int(PictureLoader::TooLarge);
    // Ended for the processor time it took.
    QTest::newRow("spin") << 73 << int(PictureLoader::TooLarge);
    // Its memory bound ends the allocation, not the machine's.
    QTest::newRow("allocate without end") << 74 << int(PictureLoader::TooLarge);
}

void TestPictureDecoder::misbehavingDecoderIsARefusedPicture()
{
    QFETCH(int, width);
    QFETCH(int, verdict);
    // The sanitizer's shadow memory takes no data limit, so its build of
    // the decoder has none: it would grow until its processor time runs
    // out, gigabytes later.
    if (width == 74 && qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        QSKIP("The sanitizer's build of the decoder has no memory limit.");
    const QString cached = m_dir.filePath(QStringLiteral("cached.png"));
    QVERIFY(writeAll(cached, encoded(QSize(300, 300), "PNG")));
    PictureLoader *loader = PictureLoader::instance();
    PictureDecoder::endProcesses();
    const int started = PictureDecoder::processesStarted();
    QVERIFY(ProcessMemory::resetPeak());
    const qint64 before = ProcessMemory::residentKb();

    // As a row asks for its cached picture.
    QObject receiver;
    bool answered = false;
    QImage image;
    int why = -1;
    loader->load(cached, QSize(width, width), Qt::KeepAspectRatio, &receiver,
                 [&](int, const QImage &picture, PictureLoader::Verdict v) {
                     answered = true;
                     image = picture;
                     why = v;
                 },
                 PictureLoader::DropBadFile);
    // The decoder is ended after 2 s of processor time or 5 s off it: the
    // answer comes well within this on a machine at any load.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);
    QCOMPARE(why, verdict);
    QVERIFY(image.isNull());
    // Not met again at the next start.
    QVERIFY(!QFile::exists(cached));
    const qint64 grownKb = ProcessMemory::peakResidentKb() - before;
    QVERIFY2(grownKb < 32 * 1024, qPrintable(QString::number(grownKb)));

    // The next picture decodes, in a new process.
    PictureLoader::Verdict next = PictureLoader::Missing;
    const QImage good = PictureLoader::read(m_good, QSize(50, 50), Qt::KeepAspectRatio, &next);
    QCOMPARE(int(next), int(PictureLoader::Loaded));
    QCOMPARE(good.size(), QSize(50, 25));
    QCOMPARE(good.pixelColor(10, 10), QColor(Qt::darkGreen));
    QCOMPARE(PictureDecoder::processesStarted(), started + 2);
}

void TestPictureDecoder::answerLargerThanAskedIsRefused()
{
    // The decoder answers a picture larger than the size it is shown at:
    // not trusted, however well-formed.
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::read(m_good, QSize(75, 75), Qt::KeepAspectRatio, &why);
    QCOMPARE(int(why), int(PictureLoader::TooLarge));
    QVERIFY(image.isNull());
    // The same picture at another size is answered as asked.
    const QImage fine = PictureLoader::read(m_good, QSize(76, 76), Qt::KeepAspectRatioByExpanding, &why);
    QCOMPARE(int(why), int(PictureLoader::Loaded));
    QCOMPARE(fine.size(), QSize(152, 76));
}

void TestPictureDecoder::brokenDecoderRemovesNoCacheFile_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no-such-decoder"));
    // Starts, and ends before it takes a request.
    QTest::newRow("ends at once") << QStringLiteral("/bin/false");
}

void TestPictureDecoder::brokenDecoderRemovesNoCacheFile()
{
    // No picture shows, but none is judged by a decoder that never ran.
    QFETCH(QString, program);
    PictureDecoder::setProgramForTest(program);
    const QString cached = m_dir.filePath(QStringLiteral("kept.png"));
    QVERIFY(writeAll(cached, encoded(QSize(40, 40), "PNG")));
    PictureLoader::Verdict why = PictureLoader::Loaded;
    QVERIFY(PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio, &why).isNull());
    QCOMPARE(int(why), int(PictureLoader::Missing));
    QVERIFY(QFile::exists(cached));
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    QVERIFY(!PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio, &why).isNull());
}

void TestPictureDecoder::ownResourcesDecodeInProcess()
{
    PictureDecoder::endProcesses();
    const int started = PictureDecoder::processesStarted();
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::read(QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-32.png"),
                                             QSize(16, 16), Qt::KeepAspectRatio, &why);
    QCOMPARE(int(why), int(PictureLoader::Loaded));
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(PictureDecoder::processesStarted(), started);
    QVERIFY(PictureDecoder::processIds().isEmpty());
}

void TestPictureDecoder::idleProcessEnds()
{
    PictureDecoder::setIdleMsForTest(200);
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(PictureDecoder::processIds().isEmpty(), 20000);
    // Ended and reaped by the program.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pids.first())), 20000);
    // The next picture starts another.
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    QCOMPARE(PictureDecoder::processIds().size(), 1);
}

void TestPictureDecoder::atMostTwoProcesses()
{
    // Many threads ask at once: they share two processes.
    PictureDecoder::endProcesses();
    QThreadPool threads;
    threads.setMaxThreadCount(6);
    QAtomicInt most = 0;
    QAtomicInt decoded = 0;
    for (int i = 0; i < 60; ++i) {
        threads.start(QRunnable::create([&] {
            if (!PictureLoader::read(m_good, QSize(40, 40), Qt::KeepAspectRatio).isNull())
                decoded.fetchAndAddOrdered(1);
            const int now = PictureDecoder::processIds().size();
            int seen = most.loadAcquire();
            while (now > seen && !most.testAndSetOrdered(seen, now))
                seen = most.loadAcquire();
        }));
    }
    threads.waitForDone();
    QCOMPARE(decoded.loadAcquire(), 60);
    QVERIFY(most.loadAcquire() >= 1);
    QVERIFY2(most.loadAcquire() <= PictureDecoder::kProcesses, qPrintable(QString::number(most.loadAcquire())));
}

namespace {

// The child: a program that has started its decoder, says the decoder's
// pid, and then quits or waits to be killed.
int runProgramChild(const QString &mode, const QString &decoder, const QString &picture)
{
    int argc = 1;
    char name[] = "tst_picture_decoder";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    PictureDecoder::setProgramForTest(decoder);
    // Killed: while the decoder hangs on a request. Quitting: with the
    // decoder idle after a picture.
    const int width = mode == QLatin1String("killed") ? 72 : 20;
    QtConcurrent::run([picture, width] { PictureLoader::read(picture, QSize(width, width), Qt::KeepAspectRatio); });
    while (PictureDecoder::processIds().isEmpty())
        QThread::msleep(10);
    const qint64 pid = PictureDecoder::processIds().first();
    if (mode == QLatin1String("killed")) {
        // Until it hangs in the request (not waiting to read one, which
        // the socket's closing would end).
#ifdef SYS_pause
        for (int looks = 0; looks < 3000 && !inPause(pid); ++looks)
            QThread::msleep(10);
#else
        QThread::msleep(2000);
#endif
    }
    printf("decoder=%lld\n", pid);
    fflush(stdout);
    if (mode == QLatin1String("killed")) {
        for (;;)
            ::pause();
    }
    // Quits when told, with the decoder still at work.
    char line[16];
    if (!fgets(line, sizeof line, stdin))
        return 1;
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

void TestPictureDecoder::decoderEndsWithTheProgram_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("quits") << QStringLiteral("quits");
    QTest::newRow("killed") << QStringLiteral("killed");
}

void TestPictureDecoder::decoderEndsWithTheProgram()
{
    QFETCH(QString, mode);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--program-child"), mode, TestEnv::faultyPictureDecoderPath(), m_good});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.startsWith("decoder="), said.constData());
    const qint64 pid = said.mid(8).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QVERIFY(running(pid));
    if (mode == QLatin1String("killed"))
        ::kill(pid_t(child.processId()), SIGKILL);
    else
        child.write("quit\n");
    QVERIFY2(child.waitForFinished(30000), "the program did not end");
    if (mode == QLatin1String("quits")) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
    // The kernel ends it with its parent: it is gone as soon as this
    // process looks, and a loaded machine gets a count of looks, not a
    // wall-clock window.
    int looks = 0;
    while (running(pid) && ++looks < 500)
        QThread::msleep(10);
    QVERIFY2(!running(pid), qPrintable(QStringLiteral("decoder %1 still runs").arg(pid)));
}

int main(int argc, char **argv)
{
    if (argc > 4 && qstrcmp(argv[1], "--program-child") == 0)
        return runProgramChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               QString::fromLocal8Bit(argv[4]));
    QApplication app(argc, argv);
    TestPictureDecoder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture_decoder.moc"
