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

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tests' decoder meets each fault on a request shown at its width
// (picturedecoder/TestFaults.cpp); the faults from 81 on reach outside the
// process.
const char kFaults[] = "abort:71,hang:72,spin:73,grow:74,oversize:75,grow-and-keep:77,overflow:78,"
                       "open-file:81,unlink-file:82,chmod-file:83,truncate-file:84,kill-program:85,"
                       "limit-program:86,trace-program:87,program-memory-file:88,program-memory:89,"
                       "connect:90,fork:91,setsid-fork:92,exec-shell:93,map-shared:94";

// A word of the program's memory that the faults reaching for it would
// overwrite, and the signal they would send it.
constexpr quint64 kUntouched = 0x1122334455667788ull;
volatile quint64 g_programWord = kUntouched;
volatile sig_atomic_t g_signalled = 0;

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

// Hangs in the request (the "hang" fault sleeps), not waiting to read one.
bool sleeping(qint64 pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    return syscall.open(QIODevice::ReadOnly)
        && syscall.readAll().split(' ').value(0).toLongLong() == SYS_clock_nanosleep;
}

// The processes below this one that are not decoders of its own: what a
// decoder started and left behind (this process is their reaper).
QList<qint64> strayDescendants()
{
    QHash<qint64, qint64> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parents.insert(pid, fields.at(1).toLongLong());
    }
    const QList<qint64> decoders = PictureDecoder::processIds();
    QList<qint64> below{qint64(::getpid())};
    QList<qint64> stray;
    for (int i = 0; i < below.size(); ++i) {
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (it.value() == below.at(i)) {
                below << it.key();
                if (!decoders.contains(it.key()))
                    stray << it.key();
            }
        }
    }
    return stray;
}

void noteSignal(int)
{
    g_signalled = 1;
}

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
    void pictureCodeReachesNothing_data();
    void pictureCodeReachesNothing();
    void decoderLimits();
    void dataStopsAtItsBound();
    void sanitizerSeesTheDecoder();
    void cleanupTestCase();

private:
    void endStrays();

    QTemporaryDir m_dir;
    QString m_good;
    QString m_userFile;
    QString m_marker;
    int m_listener = -1;
};

void TestPictureDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("VELKORA_TEST_DECODER_FAULTS", kFaults);
    // What the faults reach for: this process (the program), a file of the
    // user's, a word of its memory, a port it listens on, a path a shell
    // would make.
    m_userFile = m_dir.filePath(QStringLiteral("letter.txt"));
    m_marker = m_dir.filePath(QStringLiteral("shell-was-here"));
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    QVERIFY(m_listener >= 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QVERIFY(::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(::listen(m_listener, 4) == 0);
    QVERIFY(::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0);
    qputenv("VELKORA_TEST_DECODER_PROGRAM", QByteArray::number(qint64(::getpid())));
    qputenv("VELKORA_TEST_DECODER_FILE", QFile::encodeName(m_userFile));
    qputenv("VELKORA_TEST_DECODER_WORD", QByteArray::number(quintptr(&g_programWord), 16));
    qputenv("VELKORA_TEST_DECODER_PORT", QByteArray::number(ntohs(address.sin_port)));
    qputenv("VELKORA_TEST_DECODER_MARKER", QFile::encodeName(m_marker));
    struct sigaction noted = {};
    noted.sa_handler = noteSignal;
    noted.sa_flags = SA_RESTART;
    QVERIFY(::sigaction(SIGUSR2, &noted, nullptr) == 0);
    // What a decoder leaves behind comes to this process when the decoder
    // goes, so that it can be found and ended.
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0);
    QVERIFY(QFileInfo(TestEnv::faultyPictureDecoderPath()).isExecutable());
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    m_good = m_dir.filePath(QStringLiteral("good.png"));
    QVERIFY(writeAll(m_good, encoded(QSize(200, 100), "PNG", Qt::darkGreen)));
}

void TestPictureDecoder::cleanup()
{
    PictureDecoder::setIdleMsForTest(0);
    endStrays();
}

void TestPictureDecoder::cleanupTestCase()
{
    ::close(m_listener);
}

void TestPictureDecoder::endStrays()
{
    // Their decoders first: what they started then comes to this process.
    PictureDecoder::endProcesses();
    for (const qint64 pid : strayDescendants()) {
        ::kill(pid_t(pid), SIGKILL);
        while (::waitpid(pid_t(pid), nullptr, 0) < 0 && errno == EINTR) {
        }
    }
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
    const qint64 grownKb = PictureBomb::peakResidentKb() - before;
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
// pid, and then quits or waits to be killed. Or one that asks for a
// picture at a fault's width and says the verdict.
int runProgramChild(const QString &mode, const QString &decoder, const QString &picture)
{
    int argc = 1;
    char name[] = "tst_picture_decoder";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    PictureDecoder::setProgramForTest(decoder);
    if (mode.startsWith(QLatin1String("width="))) {
        PictureLoader::Verdict why = PictureLoader::Missing;
        const int width = mode.mid(6).toInt();
        PictureLoader::read(picture, QSize(width, width), Qt::KeepAspectRatio, &why);
        printf("verdict=%d\n", int(why));
        return 0;
    }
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
        for (int looks = 0; looks < 3000 && !sleeping(pid); ++looks)
            QThread::msleep(10);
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

void TestPictureDecoder::pictureCodeReachesNothing_data()
{
    // Each row's fault is code a picture got to run in the decoder, trying
    // one thing beyond decoding and answering.
    QTest::addColumn<int>("width");
    QTest::newRow("open a file of the user's after closing standard error") << 81;
    QTest::newRow("unlink it") << 82;
    QTest::newRow("chmod it") << 83;
    QTest::newRow("truncate it") << 84;
    QTest::newRow("signal the program") << 85;
    QTest::newRow("lower the program's limits") << 86;
    QTest::newRow("ptrace the program") << 87;
    QTest::newRow("write /proc/<program>/mem") << 88;
    QTest::newRow("process_vm_writev into the program") << 89;
    QTest::newRow("connect to a local port") << 90;
    QTest::newRow("fork a child") << 91;
    QTest::newRow("setsid and fork") << 92;
    QTest::newRow("execve a shell") << 93;
    QTest::newRow("map 1 GiB of shared memory") << 94;
}

void TestPictureDecoder::pictureCodeReachesNothing()
{
    QFETCH(int, width);
    const QByteArray words = "the user's own words";
    QVERIFY(writeAll(m_userFile, words));
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(m_userFile, mode));
    struct rlimit limitBefore = {};
    QVERIFY(::getrlimit(RLIMIT_MSGQUEUE, &limitBefore) == 0);
    g_programWord = kUntouched;
    g_signalled = 0;
    for (int left = 0; (left = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        ::close(left);
    QFile::remove(m_marker);
    PictureDecoder::endProcesses();

    PictureLoader::Verdict why = PictureLoader::Loaded;
    const QImage image = PictureLoader::read(m_good, QSize(width, width), Qt::KeepAspectRatio, &why);

    // Nothing outside the process changed.
    QFile file(m_userFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), words);
    QCOMPARE(file.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                   | QFile::WriteOther | QFile::ExeOther),
             mode);
    QCOMPARE(g_programWord, kUntouched);
    QCOMPARE(int(g_signalled), 0);
    struct rlimit limitAfter = {};
    QVERIFY(::getrlimit(RLIMIT_MSGQUEUE, &limitAfter) == 0);
    QCOMPARE(quint64(limitAfter.rlim_cur), quint64(limitBefore.rlim_cur));
    QCOMPARE(quint64(limitAfter.rlim_max), quint64(limitBefore.rlim_max));
    const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0)
        ::close(connection);
    QVERIFY2(connection < 0 && errno == EAGAIN, "the listener was connected to");
    QVERIFY(!QFile::exists(m_marker));
    const QList<qint64> stray = strayDescendants();
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("left running: %1").arg(stray.value(0))));

    // The process was killed at the first call beyond its own: the picture
    // is refused, as any whose decoder dies, and the next one decodes.
    QVERIFY(image.isNull());
    QCOMPARE(int(why), int(PictureLoader::NotAPicture));
    QVERIFY(PictureDecoder::processIds().isEmpty());
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
}

void TestPictureDecoder::decoderLimits()
{
    // The figures the kernel holds the running decoder to, each the one
    // the decoder's code is written with.
    PictureDecoder::endProcesses();
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pids.first()));
    QVERIFY(limits.open(QIODevice::ReadOnly));
    QHash<QByteArray, QByteArray> soft;
    for (const QByteArray &line : limits.readAll().split('\n')) {
        // "Max data size   <soft>   <hard>   <units>", the name padded to 26.
        const QList<QByteArray> figures = line.mid(26).simplified().split(' ');
        soft.insert(line.left(26).trimmed(), figures.value(0));
    }
#if defined(__SANITIZE_ADDRESS__)
    QCOMPARE(soft.value("Max data size"), QByteArray("unlimited"));
#else
    QCOMPARE(soft.value("Max data size"), QByteArray::number(quint64(PictureDecoderWire::kDataBytes)));
#endif
    QCOMPARE(soft.value("Max open files"), QByteArray::number(quint64(PictureDecoderWire::kDescriptors)));
    QCOMPARE(soft.value("Max file size"), QByteArray("0"));
    QCOMPARE(soft.value("Max core file size"), QByteArray("0"));
    QFile status(QStringLiteral("/proc/%1/status").arg(pids.first()));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray said = status.readAll();
    // Mode 2: a filter of its own.
    QVERIFY(said.contains("\nSeccomp:\t2\n"));
    QVERIFY(said.contains("\nNoNewPrivs:\t1\n"));
}

void TestPictureDecoder::dataStopsAtItsBound()
{
    // A decoder that allocates without end is refused at its data limit:
    // near it from below (the bound is where it is said to be) and not
    // past it (the bound holds; the fault stops at four times it, where a
    // loosened bound shows without taking the machine's memory). The fault
    // keeps what it got and answers, and the idle process shows its size.
    // The sanitizer's build of the decoder has no data limit (see
    // decoderLimits).
    if (qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        QSKIP("The sanitizer's build of the decoder has no memory limit.");
    PictureDecoder::endProcesses();
    PictureLoader::Verdict why = PictureLoader::Missing;
    QVERIFY(!PictureLoader::read(m_good, QSize(77, 77), Qt::KeepAspectRatio, &why).isNull());
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    QFile status(QStringLiteral("/proc/%1/status").arg(pids.first()));
    QVERIFY(status.open(QIODevice::ReadOnly));
    qint64 dataKb = -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmData:"))
            dataKb = line.mid(7).trimmed().split(' ').value(0).toLongLong();
    }
    const qint64 boundKb = qint64(PictureDecoderWire::kDataBytes / 1024);
    // Refused with less than one 16 MiB block left, and one given back.
    QVERIFY2(dataKb > boundKb - 40 * 1024 && dataKb <= boundKb,
             qPrintable(QStringLiteral("data %1 KiB, bound %2 KiB").arg(dataKb).arg(boundKb)));
}

void TestPictureDecoder::sanitizerSeesTheDecoder()
{
    // The decoder writes a byte past a block of the heap, within what the
    // C library hands out: a normal build decodes on, and the sanitizer
    // build reports it where the program's own reports go and fails the
    // program that asked.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--program-child"), QStringLiteral("width=78"), TestEnv::faultyPictureDecoderPath(),
                 m_good});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray said = child.readAllStandardOutput();
    const QByteArray errors = child.readAllStandardError();
#if defined(__SANITIZE_ADDRESS__)
    // (Whichever sees it first: the address sanitizer, or the undefined
    // behaviour one's object-size check.)
    QVERIFY2(errors.contains("ERROR: AddressSanitizer: heap-buffer-overflow")
                 || (errors.contains("TestFaults.cpp:") && errors.contains(": runtime error: store to address")),
             errors.constData());
    QVERIFY2(errors.contains("the decoder's sanitizer reported an error"), errors.constData());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(said.isEmpty());
#else
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(said.trimmed() == "verdict=" + QByteArray::number(int(PictureLoader::Loaded)),
             (said + errors).constData());
#endif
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
