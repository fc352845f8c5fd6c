#include "picturedecoder/SyscallFilter.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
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
#include <cstddef>
#include <cstring>
#include <linux/audit.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <sched.h>
#include <thread>

namespace {

// The tests' decoder meets each fault on a request shown at its width
// (picturedecoder/TestFaults.cpp); the faults from 81 on, and 69, reach
// outside the process; those from 61 to 68 are ends and acts that are no
// evidence about the picture (a trickled answer, a kill from outside, a
// refused call, a reader's warning) or reach for memory the data bound
// does not count.
const char kFaults[] = "abort:71,hang:72,spin:73,grow:74,oversize:75,tall:76,grow-and-keep:77,overflow:78,"
                       "open-file:81,unlink-file:82,chmod-file:83,truncate-file:84,kill-program:85,"
                       "limit-program:86,trace-program:87,program-memory-file:88,program-memory:89,"
                       "connect:90,fork:91,setsid-fork:92,exec-shell:93,map-shared:94,double:95,burn:96,"
                       "trickle:61,killed:62,refused-call:63,warn:65,map-growsdown:66,grow-mapping:67,"
                       "map-past-address-space:68,unlink-file-32bit:69,unlock-read-only:64";

// A request that makes the tests' decoder burn ms of processor time first.
QSize burning(qint64 ms)
{
    return QSize(96, int(ms));
}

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

// The processor time of pid in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

// Waits for pid's end as an event the kernel sends; the bound only keeps a
// fault from hanging the suite.
bool ends(qint64 pid, int boundMs)
{
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (fd < 0)
        return errno == ESRCH;
    pollfd watched = {fd, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&watched, 1, boundMs)) < 0 && errno == EINTR) {
    }
    ::close(fd);
    return ready > 0;
}

// A figure of /proc/<pid>/status in KiB ("VmData"), -1 where it says none.
qint64 statusKb(qint64 pid, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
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

// What the program logged since the last look.
QMutex g_loggedMutex;
QStringList g_logged;
QtMessageHandler g_previousHandler = nullptr;

void noteMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&g_loggedMutex);
        g_logged << text;
    }
    g_previousHandler(type, context, text);
}

// The lines logged since the last call that hold what.
QStringList loggedLines(const QString &what)
{
    QMutexLocker lock(&g_loggedMutex);
    const QStringList lines = g_logged.filter(what);
    g_logged.clear();
    return lines;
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
    void answerLargerThanAskedIsRefused_data();
    void answerLargerThanAskedIsRefused();
    void processorTimeBound_data();
    void processorTimeBound();
    void slowStartKeepsTheFile_data();
    void slowStartKeepsTheFile();
    void stoppedProgramKeepsTheFile();
    void busyMachineKeepsTheFile_data();
    void busyMachineKeepsTheFile();
    void brokenDecoderRemovesNoCacheFile();
    void ownResourcesDecodeInProcess();
    void idleProcessEnds();
    void atMostTwoProcesses();
    void decoderEndsWithTheProgram_data();
    void decoderEndsWithTheProgram();
    void filterRefusesOtherEntries_data();
    void filterRefusesOtherEntries();
    void pictureCodeReachesNothing_data();
    void pictureCodeReachesNothing();
    void decoderLimits();
    void memoryRules_data();
    void memoryRules();
    void selfTestFailureIsAStartFailure();
    void deathsAfterReadyPauseStarts();
    void requestSizesAreBounded_data();
    void requestSizesAreBounded();
    void decoderTakesOnlyTheEnvironmentItNeeds();
    void dataStopsAtItsBound();
    void readOnlyMemoryMadeWritableStaysNearTheDataBound();
    void decoderKeepsItsHeapBetweenPictures();
    void sanitizerSeesTheDecoder_data();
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
    g_previousHandler = qInstallMessageHandler(noteMessage);
    m_good = m_dir.filePath(QStringLiteral("good.png"));
    QVERIFY(writeAll(m_good, encoded(QSize(200, 100), "PNG", Qt::darkGreen)));
}

void TestPictureDecoder::cleanup()
{
    PictureDecoder::setIdleMsForTest(0);
    PictureDecoder::setWaitMsForTest(0);
    PictureDecoder::setSchedstatPathForTest(QString());
    PictureDecoder::setPauseClockForTest(-1);
    qunsetenv("VELKORA_TEST_DECODER_START");
    qunsetenv("VELKORA_TEST_DECODER_CALL");
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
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
    QTest::addColumn<QString>("told");
    QTest::newRow("abort") << 71 << int(PictureLoader::NotAPicture) << QString();
    // No processor time: ended for the time it sat on the request, which
    // is no evidence about the picture (a machine may stall as well).
    QTest::newRow("hang") << 72 << int(PictureLoader::Later) << QString();
    // Ended for the processor time it took.
    QTest::newRow("spin") << 73 << int(PictureLoader::TooLarge) << QString();
    // Its memory bound ends the allocation, not the machine's.
    QTest::newRow("allocate without end") << 74 << int(PictureLoader::TooLarge) << QString();
    // Ends that are not the picture's doing: no verdict on it.
    // (Each told once in the log, the call by its number.)
    QTest::newRow("killed from outside (the memory killer)")
        << 62 << int(PictureLoader::Later) << QStringLiteral("was killed from outside");
    QTest::newRow("a call the filter lacks, met only by this picture")
        << 63 << int(PictureLoader::Later)
        << QStringLiteral("stopped by its system-call filter at call %1").arg(SYS_getuid);
    // An answer a byte at a time runs out of time as one that never comes.
    QTest::newRow("answer trickles") << 61 << int(PictureLoader::Later) << QString();
}

void TestPictureDecoder::misbehavingDecoderIsARefusedPicture()
{
    QFETCH(int, width);
    QFETCH(int, verdict);
    QFETCH(QString, told);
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
    loggedLines(QString());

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
    // The decoder is ended after its budget of processor time, or 5 s past
    // it off the processor: the answer comes well within this at any load.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 60000 * TestEnv::timeScale());
    QCOMPARE(why, verdict);
    QVERIFY(image.isNull());
    if (!told.isEmpty())
        QCOMPARE(loggedLines(told).size(), 1);
    // A refused picture is not met again at the next start; one no decoder
    // judged is kept.
    QCOMPARE(QFile::exists(cached), verdict == PictureLoader::Later);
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

void TestPictureDecoder::answerLargerThanAskedIsRefused_data()
{
    // The tests' decoder answers more than asked on some widths; each
    // answer passes every check but the one the row names.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shownAt");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QSize>("size");
    const int fit = Qt::KeepAspectRatio;
    const int fill = Qt::KeepAspectRatioByExpanding;
    const int tooLarge = PictureLoader::TooLarge;
    const int loaded = PictureLoader::Loaded;
    // The picture as decoded (200x100), not at the size shown.
    QTest::newRow("larger than shown") << QSize(200, 100) << QSize(75, 75) << fit << tooLarge << QSize();
    // 76x200: covers the place with its width, within the picture's
    // bounds, and taller than filling the place makes it.
    QTest::newRow("fill: one side covers, the other too long")
        << QSize(200, 100) << QSize(76, 76) << fill << tooLarge << QSize();
    // 60x40 inside the place shown, twice the size the bytes declare.
    QTest::newRow("larger than the bytes say") << QSize(30, 20) << QSize(95, 95) << fit << tooLarge << QSize();
    QTest::newRow("fill, as asked") << QSize(200, 100) << QSize(79, 79) << fill << loaded << QSize(158, 79);
    QTest::newRow("fill, tall, as asked") << QSize(100, 200) << QSize(79, 79) << fill << loaded << QSize(79, 158);
    QTest::newRow("fit, as asked") << QSize(30, 20) << QSize(79, 79) << fit << loaded << QSize(30, 20);
}

void TestPictureDecoder::answerLargerThanAskedIsRefused()
{
    // Not trusted, however well-formed.
    QFETCH(QSize, picture);
    QFETCH(QSize, shownAt);
    QFETCH(int, mode);
    QFETCH(int, verdict);
    QFETCH(QSize, size);
    const QString path = m_dir.filePath(QStringLiteral("answer.png"));
    QVERIFY(writeAll(path, encoded(picture, "PNG")));
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::read(path, shownAt, Qt::AspectRatioMode(mode), &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
}

void TestPictureDecoder::processorTimeBound_data()
{
    // A picture's decode that takes a little less processor time than its
    // budget shows; a little more is refused, and the cache file removed.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("verdict");
    QTest::newRow("just inside") << 0.8 << int(PictureLoader::Loaded);
    QTest::newRow("just past") << 1.25 << int(PictureLoader::TooLarge);
}

void TestPictureDecoder::processorTimeBound()
{
    QFETCH(double, share);
    QFETCH(int, verdict);
    const QByteArray bytes = encoded(QSize(40, 40), "PNG");
    const qint64 budget = PictureLoader::cpuBudgetMs(PictureFacts::of(bytes));
    QVERIFY(budget >= PictureLoader::kBudgetBaseMs * PictureLoader::kSlowerMachine);
    const QString cached = m_dir.filePath(QStringLiteral("burnt.png"));
    QVERIFY(writeAll(cached, bytes));
    // A started process, so that its start is no part of the request.
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image =
        PictureLoader::readCached(cached, burning(qint64(budget * share)), Qt::KeepAspectRatio, &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(image.size(), verdict == PictureLoader::Loaded ? QSize(40, 40) : QSize(0, 0));
    QCOMPARE(QFile::exists(cached), verdict == PictureLoader::Loaded);
}

void TestPictureDecoder::slowStartKeepsTheFile_data()
{
    // The tests' decoder spends this before it says it is ready.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("verdict");
    // Twice a small picture's budget of processor time (loading, a disk
    // that wakes up): the clock starts after it.
    QTest::newRow("busy start") << QByteArray("burn:2") << 0 << int(PictureLoader::Loaded);
    // A start asleep past the bound is no verdict on the picture.
    QTest::newRow("start past its bound") << QByteArray("sleep:2") << 200 << int(PictureLoader::Later);
}

void TestPictureDecoder::slowStartKeepsTheFile()
{
    QFETCH(QByteArray, start);
    QFETCH(int, waitMs);
    QFETCH(int, verdict);
    const QByteArray bytes = encoded(QSize(40, 40), "PNG");
    const qint64 budget = PictureLoader::cpuBudgetMs(PictureFacts::of(bytes));
    // (In multiples of the budget: the tests' decoder reads milliseconds.)
    const QList<QByteArray> parts = start.split(':');
    qputenv("VELKORA_TEST_DECODER_START", parts.at(0) + ':' + QByteArray::number(parts.at(1).toInt() * budget));
    PictureDecoder::setWaitMsForTest(waitMs);
    PictureDecoder::endProcesses();
    const int started = PictureDecoder::processesStarted();
    const QString cached = m_dir.filePath(QStringLiteral("slow.png"));
    QVERIFY(writeAll(cached, bytes));
    // A request long enough to be looked at while it runs.
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::readCached(cached, burning(budget * 3 / 10), Qt::KeepAspectRatio, &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(image.isNull(), verdict != PictureLoader::Loaded);
    QVERIFY(QFile::exists(cached));
    if (verdict == PictureLoader::Later) {
        // The next start waits: the next picture is Later at once, with no
        // process started for it.
        QCOMPARE(PictureDecoder::processesStarted(), started + 1);
        QVERIFY(PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio, &why).isNull());
        QCOMPARE(int(why), int(PictureLoader::Later));
        QCOMPARE(PictureDecoder::processesStarted(), started + 1);
        QVERIFY(QFile::exists(cached));
    }
}

void TestPictureDecoder::busyMachineKeepsTheFile_data()
{
    // The decoder shares one processor with a thread that never sleeps: it
    // takes twice the time its processor time is. Where the system tells
    // the time it waited for the processor, that time is not its own;
    // where it does not, the wait bound runs out, which is no verdict on
    // the picture.
    QTest::addColumn<bool>("schedstat");
    QTest::addColumn<int>("verdict");
    QTest::newRow("schedstat") << true << int(PictureLoader::Loaded);
    QTest::newRow("no schedstat") << false << int(PictureLoader::Later);
}

void TestPictureDecoder::busyMachineKeepsTheFile()
{
    QFETCH(bool, schedstat);
    QFETCH(int, verdict);
    const QByteArray bytes = encoded(QSize(40, 40), "PNG");
    const qint64 budget = PictureLoader::cpuBudgetMs(PictureFacts::of(bytes));
    const QString cached = m_dir.filePath(QStringLiteral("busy.png"));
    QVERIFY(writeAll(cached, bytes));
    if (!schedstat)
        PictureDecoder::setSchedstatPathForTest(m_dir.filePath(QStringLiteral("no-schedstat-%1")));
    PictureDecoder::endProcesses();
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    // Started: past the budget by a fifth of it, while the decode of 0.7 of
    // the budget takes 1.4 of it in all.
    PictureDecoder::setWaitMsForTest(int(budget / 5));
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    cpu_set_t one;
    CPU_ZERO(&one);
    QVERIFY(sched_getaffinity(0, sizeof one, &one) == 0);
    int cpu = 0;
    while (!CPU_ISSET(cpu, &one))
        ++cpu;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    QVERIFY(sched_setaffinity(pid_t(pids.first()), sizeof one, &one) == 0);
    std::atomic<bool> stop{false};
    std::thread spinner([&] {
        sched_setaffinity(0, sizeof one, &one);
        while (!stop.load(std::memory_order_relaxed)) {
        }
    });
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::readCached(cached, burning(qint64(budget * 0.7)), Qt::KeepAspectRatio, &why);
    stop = true;
    spinner.join();
    PictureDecoder::endProcesses();
    QCOMPARE(int(why), verdict);
    QCOMPARE(image.isNull(), verdict != PictureLoader::Loaded);
    QVERIFY(QFile::exists(cached));
}

void TestPictureDecoder::stoppedProgramKeepsTheFile()
{
    // The program and its decoder are stopped in the middle of a decode
    // (Ctrl+Z), for longer than the decoder's wait bound, and go on: the
    // time they were stopped is nobody's, and the picture shows.
    const QByteArray bytes = encoded(QSize(40, 40), "PNG");
    const qint64 budget = PictureLoader::cpuBudgetMs(PictureFacts::of(bytes));
    const QString cached = m_dir.filePath(QStringLiteral("stopped.png"));
    QVERIFY(writeAll(cached, bytes));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--program-child"), QStringLiteral("stopped"), TestEnv::faultyPictureDecoderPath(),
                 cached, QString::number(budget * 7 / 10)});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.startsWith("decoder="), said.constData());
    const qint64 pid = said.mid(8).trimmed().toLongLong();
    // Stopped a little way into the burn.
    const qint64 before = cpuTicks(pid);
    for (int looks = 0; looks < 3000 && cpuTicks(pid) - before < 5; ++looks)
        QThread::msleep(10);
    QVERIFY(cpuTicks(pid) - before >= 5);
    ::kill(pid_t(pid), SIGSTOP);
    ::kill(pid_t(child.processId()), SIGSTOP);
    // Longer than the budget and the wait bound the child sets (half the
    // budget) together.
    QThread::msleep(3 * budget);
    ::kill(pid_t(child.processId()), SIGCONT);
    ::kill(pid_t(pid), SIGCONT);
    QVERIFY2(child.waitForFinished(60000), "the program did not end");
    const QByteArray out = child.readAllStandardOutput().trimmed();
    QCOMPARE(out, QByteArray("verdict=%1 kept=1").replace("%1", QByteArray::number(int(PictureLoader::Loaded))));
    QVERIFY(QFile::exists(cached));
}

void TestPictureDecoder::brokenDecoderRemovesNoCacheFile()
{
    // No picture shows, but none is judged by a decoder that never ran;
    // each program's failure is told once, and starts wait after it.
    const QString notExecutable = m_dir.filePath(QStringLiteral("not-executable"));
    QVERIFY(writeAll(notExecutable, QByteArray("#!/bin/sh\n")));
    const QStringList programs{m_dir.filePath(QStringLiteral("no-such-decoder")), notExecutable,
                               // Starts, and ends before it takes a request.
                               QStringLiteral("/bin/false")};
    static QAtomicInt told;
    told = 0;
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (text.contains(QLatin1String("[PictureDecoder] cannot start")))
            told.fetchAndAddOrdered(1);
        previous(type, context, text);
    });
    const QString cached = m_dir.filePath(QStringLiteral("kept.png"));
    QVERIFY(writeAll(cached, encoded(QSize(40, 40), "PNG")));
    for (const QString &program : programs) {
        PictureDecoder::setProgramForTest(program);
        // Every start tried counts, those that failed too: a program that is
        // missing is not tried again at every picture.
        const int tried = PictureDecoder::startsTried();
        for (int ask = 0; ask < 3; ++ask) {
            PictureLoader::Verdict why = PictureLoader::Loaded;
            QVERIFY(PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio, &why).isNull());
            QCOMPARE(int(why), int(PictureLoader::Later));
            QVERIFY2(QFile::exists(cached), qPrintable(program));
        }
        // One start, and the next ones wait.
        QCOMPARE(PictureDecoder::startsTried() - tried, 1);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(told.loadAcquire(), programs.size());
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    QVERIFY(!PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio).isNull());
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
// pid, and then quits or waits to be killed. "quits": with the decoder idle
// after a picture; "quits while decoding" and "killed": while the decoder
// hangs on a request for picture, a cache file; "quits while starting":
// while the decoder it started for picture sets itself up; "asks after
// quitting": with the decoder idle, then asks for picture once the
// application has gone. "stopped": reads picture while its decoder burns
// burnMs of processor time, says what it got. "width=N": asks for picture
// at a fault's width and says the verdict.
int runProgramChild(const QString &mode, const QString &decoder, const QString &picture, qint64 burnMs)
{
    int argc = 1;
    char name[] = "tst_picture_decoder";
    char *argv[] = {name, nullptr};
    QFuture<void> reading;
    std::atomic<int> verdict{-1};
    int started = 0;
    {
        QCoreApplication app(argc, argv);
        PictureDecoder::setProgramForTest(decoder);
        if (mode.startsWith(QLatin1String("width="))) {
            PictureLoader::Verdict why = PictureLoader::Missing;
            const int width = mode.mid(6).toInt();
            PictureLoader::read(picture, QSize(width, width), Qt::KeepAspectRatio, &why);
            printf("verdict=%d\n", int(why));
            return 0;
        }
        if (mode == QLatin1String("stopped")) {
            if (PictureLoader::readData(encoded(QSize(8, 8), "PNG"), QSize(4, 4), Qt::KeepAspectRatio).isNull())
                return 1;
            // Started: a request may take half its budget past it, off
            // the processor.
            PictureDecoder::setWaitMsForTest(int(qMax<qint64>(1, burnMs * 5 / 7)));
            printf("decoder=%lld\n", PictureDecoder::processIds().value(0));
            fflush(stdout);
            PictureLoader::Verdict why = PictureLoader::Missing;
            PictureLoader::readCached(picture, burning(burnMs), Qt::KeepAspectRatio, &why);
            printf("verdict=%d kept=%d\n", int(why), int(QFile::exists(picture)));
            fflush(stdout);
            return 0;
        }
        const bool starting = mode == QLatin1String("quits while starting");
        if (starting) {
            // Its start takes long, and no clock runs out before the quit.
            qputenv("VELKORA_TEST_DECODER_START", "sleep:600000");
            PictureDecoder::setWaitMsForTest(600000);
        }
        const bool hangs = mode == QLatin1String("quits while decoding") || mode == QLatin1String("killed");
        reading = QtConcurrent::run([picture, hangs, starting, &verdict] {
            PictureLoader::Verdict why = PictureLoader::Missing;
            if (hangs || starting)
                PictureLoader::readCached(picture, QSize(hangs ? 72 : 40, 40), Qt::KeepAspectRatio, &why);
            else
                PictureLoader::read(picture, QSize(20, 20), Qt::KeepAspectRatio, &why);
            verdict = int(why);
        });
        while (PictureDecoder::processIds().isEmpty())
            QThread::msleep(10);
        const qint64 pid = PictureDecoder::processIds().first();
        if (hangs || starting) {
            // Until it hangs in the request (not waiting to read one, which
            // the socket's closing would end).
            for (int looks = 0; looks < 3000 && !sleeping(pid); ++looks)
                QThread::msleep(10);
        } else {
            reading.waitForFinished();
        }
        started = PictureDecoder::processesStarted();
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
        if (app.exec() != 0)
            return 1;
    }
    // The application is gone, and its decoder with it: the read has its
    // answer.
    reading.waitForFinished();
    if (mode == QLatin1String("asks after quitting")) {
        PictureLoader::Verdict why = PictureLoader::Missing;
        PictureLoader::readCached(picture, QSize(40, 40), Qt::KeepAspectRatio, &why);
        verdict = int(why);
    }
    if (mode != QLatin1String("quits")) {
        printf("verdict=%d kept=%d started=%d\n", verdict.load(), int(QFile::exists(picture)),
               PictureDecoder::processesStarted() - started);
        fflush(stdout);
    }
    return 0;
}

} // namespace

void TestPictureDecoder::decoderEndsWithTheProgram_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("quits") << QStringLiteral("quits");
    QTest::newRow("quits while decoding") << QStringLiteral("quits while decoding");
    QTest::newRow("quits while starting") << QStringLiteral("quits while starting");
    QTest::newRow("asks after quitting") << QStringLiteral("asks after quitting");
    QTest::newRow("killed") << QStringLiteral("killed");
}

void TestPictureDecoder::decoderEndsWithTheProgram()
{
    QFETCH(QString, mode);
    QString picture = m_good;
    if (mode != QLatin1String("quits")) {
        // A cache file.
        picture = m_dir.filePath(QStringLiteral("quitting.png"));
        QVERIFY(writeAll(picture, encoded(QSize(40, 40), "PNG")));
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--program-child"), mode, TestEnv::faultyPictureDecoderPath(), picture});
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
    if (mode != QLatin1String("killed")) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
    // The kernel ends it with its parent: its end is an event this process
    // hears (the bound only keeps a fault from hanging the suite).
    QVERIFY2(ends(pid, 60000 * TestEnv::timeScale()), qPrintable(QStringLiteral("decoder %1 still runs").arg(pid)));
    QVERIFY(!running(pid));
    if (mode != QLatin1String("quits") && mode != QLatin1String("killed")) {
        // A decoder the quit ended, or none that could start, said nothing
        // of the picture: it is tried again at the next start, and the
        // cache file stays. Nothing is started after the quit.
        said += child.readAllStandardOutput();
        const QByteArray answer = "verdict=" + QByteArray::number(int(PictureLoader::Later)) + " kept=1 started=0";
        QVERIFY2(said.contains(answer), said.constData());
    }
}

namespace {

// What the kernel does with a call under the decoder's filter: its
// program run as the kernel runs it (the few instructions it is made of).
std::uint32_t filterAction(const seccomp_data &call)
{
    const std::vector<sock_filter> program = SyscallFilter::program();
    std::uint32_t accumulator = 0;
    for (size_t at = 0; at < program.size(); ++at) {
        const sock_filter &instruction = program.at(at);
        switch (instruction.code) {
        case BPF_LD | BPF_W | BPF_ABS:
            if (instruction.k + 4 > sizeof call)
                return 0xdeadu;
            std::memcpy(&accumulator, reinterpret_cast<const char *>(&call) + instruction.k, 4);
            break;
        case BPF_ALU | BPF_AND | BPF_K:
            accumulator &= instruction.k;
            break;
        case BPF_JMP | BPF_JEQ | BPF_K:
            at += accumulator == instruction.k ? instruction.jt : instruction.jf;
            break;
        case BPF_JMP | BPF_JGE | BPF_K:
            at += accumulator >= instruction.k ? instruction.jt : instruction.jf;
            break;
        case BPF_RET | BPF_K:
            return instruction.k;
        default:
            return 0xdeadu;
        }
    }
    return 0xdeadu;
}

// Whether this kernel takes calls through the 32-bit entry (some are
// built or started without it, and then int 0x80 faults).
bool has32BitEntry()
{
#if defined(__x86_64__)
    const pid_t child = ::fork();
    if (child == 0) {
        // (Not the test library's crash report: it is no crash of a test.)
        ::signal(SIGSEGV, SIG_DFL);
        long result = 20; // the 32-bit getpid
        asm volatile("int $0x80" : "+a"(result) : : "r8", "r9", "r10", "r11", "memory", "cc");
        ::_exit(result == ::getpid() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    return false;
#endif
}

} // namespace

void TestPictureDecoder::filterRefusesOtherEntries_data()
{
    // Calls through each entry the kernel may have, as the filter sees
    // them: through another architecture's (the 32-bit one, whose numbers
    // name other calls) or the x32 calls, the process dies at once;
    // through its own, a call it lacks is refused and reported.
    QTest::addColumn<quint32>("arch");
    QTest::addColumn<int>("number");
    // Its third and fourth arguments.
    QTest::addColumn<quint64>("third");
    QTest::addColumn<quint64>("fourth");
    QTest::addColumn<quint32>("action");
    const quint32 own = AUDIT_ARCH_X86_64;
    const quint32 allow = SECCOMP_RET_ALLOW;
    const quint32 refuse = SECCOMP_RET_TRAP;
    const quint32 kill = SECCOMP_RET_KILL_PROCESS;
    const quint64 read = PROT_READ;
    const quint64 mine = MAP_PRIVATE | MAP_ANONYMOUS;
    QTest::newRow("mprotect") << own << int(SYS_mprotect) << read << quint64(0) << allow;
    QTest::newRow("unlink") << own << int(SYS_unlink) << quint64(0) << quint64(0) << refuse;
    // 10 is the 32-bit unlink, and the 64-bit mprotect.
    QTest::newRow("32-bit unlink") << quint32(AUDIT_ARCH_I386) << 10 << quint64(0) << quint64(0) << kill;
    QTest::newRow("x32 mprotect") << own << int(0x40000000 | SYS_mprotect) << read << quint64(0) << kill;
    // The memory rules: a mapping of its own, not one that grows down
    // (counted as stack) or takes huge pages; mremap fails as memory
    // would, and the process goes on.
    QTest::newRow("mmap") << own << int(SYS_mmap) << read << mine << allow;
    QTest::newRow("mmap growing down") << own << int(SYS_mmap) << read << (mine | MAP_GROWSDOWN) << refuse;
    QTest::newRow("mmap of huge pages") << own << int(SYS_mmap) << read << (mine | MAP_HUGETLB) << refuse;
    QTest::newRow("mremap") << own << int(SYS_mremap) << quint64(0) << quint64(MREMAP_MAYMOVE)
                            << quint32(SECCOMP_RET_ERRNO | ENOMEM);
}

void TestPictureDecoder::filterRefusesOtherEntries()
{
#if !defined(__x86_64__)
    QSKIP("The rows name the calls of x86-64.");
#endif
    QFETCH(quint32, arch);
    QFETCH(int, number);
    QFETCH(quint64, third);
    QFETCH(quint64, fourth);
    QFETCH(quint32, action);
    seccomp_data call = {};
    call.nr = number;
    call.arch = arch;
    call.args[2] = third;
    call.args[3] = fourth;
    QCOMPARE(filterAction(call), action);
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
    // Its number there is mprotect's: only the check of the architecture
    // stops it.
    QTest::newRow("unlink it through the 32-bit entry") << 69;
}

void TestPictureDecoder::pictureCodeReachesNothing()
{
    QFETCH(int, width);
    if (width == 69 && !has32BitEntry())
        QSKIP("This kernel has no 32-bit entry (int 0x80 faults); filterRefusesOtherEntries runs the filter on "
              "such a call.");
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

    // The process was killed at the first call beyond its own, and the
    // next picture decodes. Such a call is no evidence about the picture
    // (a library of another system may make one the filter lacks): Later,
    // and a cache file would stay.
    QVERIFY(image.isNull());
    QCOMPARE(int(why), int(PictureLoader::Later));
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
    QCOMPARE(soft.value("Max address space"), QByteArray("unlimited"));
    // Its standard error is the program's, which may be a file: the
    // sanitizer's report must reach it (see sanitizerSeesTheDecoder).
    QVERIFY(soft.value("Max file size") != "0");
#else
    QCOMPARE(soft.value("Max data size"), QByteArray::number(quint64(PictureDecoderWire::kDataBytes)));
    QCOMPARE(soft.value("Max file size"), QByteArray("0"));
    // What it had mapped once set up, the data bound and the room beside
    // it: no more than it maps now, idle, and some of it.
    const qint64 setUp = soft.value("Max address space").toLongLong() - qint64(PictureDecoderWire::kDataBytes)
        - qint64(PictureDecoderWire::kAddressSpaceRoomBytes);
    const qint64 mapped = statusKb(pids.first(), "VmSize") * 1024;
    QVERIFY2(setUp > 16 * 1024 * 1024 && setUp <= mapped,
             qPrintable(QStringLiteral("set up with %1 bytes mapped, %2 now").arg(setUp).arg(mapped)));
#endif
    QCOMPARE(soft.value("Max open files"), QByteArray::number(quint64(PictureDecoderWire::kDescriptors)));
    QCOMPARE(soft.value("Max core file size"), QByteArray("0"));
    QFile status(QStringLiteral("/proc/%1/status").arg(pids.first()));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray said = status.readAll();
    // Mode 2: a filter of its own.
    QVERIFY(said.contains("\nSeccomp:\t2\n"));
    QVERIFY(said.contains("\nNoNewPrivs:\t1\n"));
}

void TestPictureDecoder::memoryRules_data()
{
    // Code a picture got to run in the decoder reaches for memory its data
    // bound does not count; each fault, let through, aborts the decoder
    // (the picture refused).
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("verdict");
    // 1.5 GiB that the kernel would count as stack: the filter refuses
    // the call (mmap), and the process dies of it (Later: see
    // pictureCodeReachesNothing). Past the address-space bound too, which
    // would refuse it had the filter let it through: the picture would
    // show.
    QTest::newRow("map growing down") << 66 << int(PictureLoader::Later);
    // Growing a mapping (as a page of the stack grows out of the data
    // bound's sight) fails, and the picture decodes on.
    QTest::newRow("grow a mapping") << 67 << int(PictureLoader::Loaded);
    // Address space the data bound does not count (never written): the
    // address-space bound refuses it.
    QTest::newRow("map past the address space") << 68 << int(PictureLoader::Loaded);
}

void TestPictureDecoder::memoryRules()
{
    QFETCH(int, width);
    QFETCH(int, verdict);
    if (width == 68 && qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        QSKIP("The sanitizer's build of the decoder has no address-space limit.");
    PictureDecoder::endProcesses();
    PictureLoader::Verdict why = PictureLoader::Missing;
    const QImage image = PictureLoader::read(m_good, QSize(width, width), Qt::KeepAspectRatio, &why);
    QCOMPARE(int(why), verdict);
    QCOMPARE(image.isNull(), verdict != PictureLoader::Loaded);
}

void TestPictureDecoder::selfTestFailureIsAStartFailure()
{
    // This system's libraries make a call the filter lacks in every decode
    // (the tests' decoder makes getuid before each): the decoder fails its
    // test of itself before it says it is ready. No picture is judged, the
    // cache file stays, the call is told once by its number, and starts
    // wait after it.
    qputenv("VELKORA_TEST_DECODER_CALL", QByteArray::number(SYS_getuid));
    PictureDecoder::endProcesses();
    loggedLines(QString());
    const QString cached = m_dir.filePath(QStringLiteral("tested.png"));
    QVERIFY(writeAll(cached, encoded(QSize(40, 40), "PNG")));
    const int started = PictureDecoder::processesStarted();
    for (int ask = 0; ask < 3; ++ask) {
        PictureLoader::Verdict why = PictureLoader::Loaded;
        QVERIFY(PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio, &why).isNull());
        QCOMPARE(int(why), int(PictureLoader::Later));
        QVERIFY(QFile::exists(cached));
    }
    // (processesStarted() counts the processes spawned, ready or not.)
    QCOMPARE(PictureDecoder::processesStarted(), started + 1);
    const QStringList told = loggedLines(QStringLiteral("[PictureDecoder]"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("cannot start"))
                 && told.first().contains(QStringLiteral("system-call filter at call %1").arg(SYS_getuid)),
             qPrintable(told.first()));

    // Where the libraries make no such call, the picture shows.
    qunsetenv("VELKORA_TEST_DECODER_CALL");
    PictureDecoder::endProcesses();
    PictureLoader::Verdict why = PictureLoader::Missing;
    QCOMPARE(PictureLoader::readCached(cached, QSize(20, 20), Qt::KeepAspectRatio, &why).size(), QSize(20, 20));
    QCOMPARE(int(why), int(PictureLoader::Loaded));
}

void TestPictureDecoder::deathsAfterReadyPauseStarts()
{
    // Decoders killed from outside after they said they were ready, one
    // after another (a storm of kills): no picture is judged. The first
    // loss is any picture's chance, and the next process starts at once;
    // from the second in a row, each start waits a pause that grows with
    // the losses, read on a clock the test holds. A picture answered ends
    // the run.
    qint64 now = 1000000;
    const auto at = [](qint64 ms) { PictureDecoder::setPauseClockForTest(ms); };
    at(now);
    PictureDecoder::endProcesses();
    const int started = PictureDecoder::processesStarted();
    const auto killed = [this] {
        PictureLoader::Verdict why = PictureLoader::Missing;
        return PictureLoader::read(m_good, QSize(62, 62), Qt::KeepAspectRatio, &why).isNull()
            && why == PictureLoader::Later;
    };
    QVERIFY(killed());
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 2);
    // Asked again at once, and just before the pause ends: no start.
    QVERIFY(killed());
    at(now + PictureDecoder::kFirstRetryMs - 1);
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 2);
    // At its end, one start, killed again: the next pause is twice as long.
    now += PictureDecoder::kFirstRetryMs;
    at(now);
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 3);
    at(now + 2 * PictureDecoder::kFirstRetryMs - 1);
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 3);
    now += 2 * PictureDecoder::kFirstRetryMs;
    at(now);
    PictureLoader::Verdict why = PictureLoader::Missing;
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio, &why).isNull());
    QCOMPARE(int(why), int(PictureLoader::Loaded));
    QCOMPARE(PictureDecoder::processesStarted(), started + 4);
    // Answered: the run starts again, with the first pause.
    QVERIFY(killed());
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 5);
    at(now + PictureDecoder::kFirstRetryMs - 1);
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 5);
    at(now + PictureDecoder::kFirstRetryMs);
    QVERIFY(killed());
    QCOMPARE(PictureDecoder::processesStarted(), started + 6);
}

namespace {

// A decoder this process starts itself, with a socket to it: what the
// program would never send can be sent.
struct RawDecoder
{
    pid_t pid = -1;
    int socket = -1;

    bool start()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        socket = ends[0];
        const QByteArray program = QFile::encodeName(TestEnv::faultyPictureDecoderPath());
        const QByteArray parent = QByteArray::number(qint64(::getpid()));
        pid = ::fork();
        if (pid == 0) {
            ::dup2(ends[1], 0);
            ::execl(program.constData(), program.constData(), parent.constData(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        quint32 ready = 0;
        return pid > 0 && receive(&ready, sizeof ready) && ready == PictureDecoderWire::kReadyMagic;
    }

    bool receive(void *into, size_t size)
    {
        auto *at = static_cast<char *>(into);
        while (size > 0) {
            const ssize_t n = ::recv(socket, at, size, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            at += n;
            size -= size_t(n);
        }
        return true;
    }

    bool send(const void *from, size_t size)
    {
        return ::send(socket, from, size, MSG_NOSIGNAL) == ssize_t(size);
    }

    // The exit status it ends with once its socket closes.
    int end()
    {
        ::close(socket);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }
};

} // namespace

void TestPictureDecoder::requestSizesAreBounded_data()
{
    // A request's read and shown sizes, and its bound on a side, at the
    // largest side and past it: past it, the decoder takes it for no
    // request of the program's (status 3) and decodes nothing.
    // (0: none.)
    QTest::addColumn<QSize>("read");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("maxSide");
    QTest::addColumn<bool>("answered");
    const int largest = PictureDecoderWire::kLargestSide;
    QTest::newRow("read at the largest side") << QSize(largest, 1) << QSize(0, 0) << largest << true;
    QTest::newRow("read past it") << QSize(largest + 1, 1) << QSize(0, 0) << largest << false;
    QTest::newRow("read tall past it") << QSize(1, largest + 1) << QSize(0, 0) << largest << false;
    QTest::newRow("read of 16318464x1128491264") << QSize(16318464, 1128491264) << QSize(0, 0) << largest << false;
    QTest::newRow("read negative") << QSize(-1, 2) << QSize(0, 0) << largest << false;
    QTest::newRow("shown at the largest side") << QSize(0, 0) << QSize(largest, largest) << largest << true;
    QTest::newRow("shown past it") << QSize(0, 0) << QSize(largest + 1, 20) << largest << false;
    QTest::newRow("shown tall past it") << QSize(0, 0) << QSize(20, largest + 1) << largest << false;
    QTest::newRow("bound past it") << QSize(0, 0) << QSize(20, 20) << largest + 1 << false;
}

void TestPictureDecoder::requestSizesAreBounded()
{
    QFETCH(QSize, read);
    QFETCH(QSize, shown);
    QFETCH(int, maxSide);
    QFETCH(bool, answered);
    const QByteArray bytes = encoded(QSize(3, 2), "JPEG");
    PictureDecoderWire::RequestHead head;
    head.bytes = quint32(bytes.size());
    qstrncpy(head.format, "jpeg", sizeof head.format);
    head.readWidth = read.width();
    head.readHeight = read.height();
    head.shownWidth = shown.width();
    head.shownHeight = shown.height();
    head.mode = Qt::IgnoreAspectRatio;
    head.maxSide = maxSide;
    head.maxPixels = qint64(PictureDecoderWire::kLargestSide) * 2;
    RawDecoder decoder;
    QVERIFY(decoder.start());
    QVERIFY(decoder.send(&head, sizeof head));
    // (The decoder may end before it reads them.)
    decoder.send(bytes.constData(), size_t(bytes.size()));
    PictureDecoderWire::AnswerHead answer;
    const bool got = decoder.receive(&answer, sizeof answer);
    const int status = decoder.end();
    QCOMPARE(got, answered);
    if (answered) {
        QCOMPARE(answer.magic, PictureDecoderWire::kAnswerMagic);
        QVERIFY(WIFEXITED(status));
    } else {
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 3, qPrintable(QString::number(status)));
    }
}

void TestPictureDecoder::decoderTakesOnlyTheEnvironmentItNeeds()
{
    // The program's environment holds what the decoder has no use for (a
    // proxy's credentials): it gets only where its libraries and plugins
    // are, the sanitizer build's options, and the tests' faults.
    qputenv("http_proxy", "http://someone:secret@127.0.0.1:9");
    qputenv("VELKORA_TEST_SECRET", "secret");
    PictureDecoder::endProcesses();
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    qunsetenv("http_proxy");
    qunsetenv("VELKORA_TEST_SECRET");
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pids.first()));
    QVERIFY(environ.open(QIODevice::ReadOnly));
    const QByteArray all = environ.readAll();
    QVERIFY(!all.contains("secret"));
    const QSet<QByteArray> needed{"LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS",
                                  "LSAN_OPTIONS"};
    QSet<QByteArray> names;
    for (const QByteArray &variable : all.split('\0')) {
        if (variable.isEmpty())
            continue;
        const QByteArray name = variable.left(variable.indexOf('='));
        names << name;
        QVERIFY2(needed.contains(name) || name.startsWith("VELKORA_TEST_DECODER_"), name.constData());
    }
    QVERIFY(names.contains("VELKORA_TEST_DECODER_FAULTS"));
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

void TestPictureDecoder::readOnlyMemoryMadeWritableStaysNearTheDataBound()
{
    // Code a picture got to run fills its data bound, maps read-only
    // memory (which the data bound does not count) as large as it can and
    // makes it writable: the kernel skips the data bound's check there
    // when the address-space bound fails it too, so that only the
    // address-space bound holds the process. It holds it near the data
    // bound: beyond it, no more than the room the address space gives and
    // the data the process had before the request. (With room for a
    // gigabyte of address space, it reached 800 MiB.)
    if (qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        QSKIP("The sanitizer's build of the decoder has no memory limit.");
    PictureDecoder::endProcesses();
    QVERIFY(!PictureLoader::read(m_good, QSize(20, 20), Qt::KeepAspectRatio).isNull());
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    const qint64 idleKb = statusKb(pids.first(), "VmData");
    QVERIFY(idleKb > 0);
    PictureLoader::Verdict why = PictureLoader::Missing;
    QVERIFY(!PictureLoader::read(m_good, QSize(64, 64), Qt::KeepAspectRatio, &why).isNull());
    QCOMPARE(PictureDecoder::processIds(), pids);
    const qint64 dataKb = statusKb(pids.first(), "VmData");
    const qint64 boundKb = qint64(PictureDecoderWire::kDataBytes / 1024);
    const qint64 roomKb = qint64(PictureDecoderWire::kAddressSpaceRoomBytes / 1024);
    // (It did fill its data bound. The mappings beside the data may have
    // shrunk a little since the process was set up: a few MiB spare.)
    QVERIFY2(dataKb > boundKb - 40 * 1024 && dataKb <= boundKb + roomKb + idleKb + 16 * 1024,
             qPrintable(QStringLiteral("data %1 KiB, bound %2 KiB, %3 KiB before").arg(dataKb).arg(boundKb).arg(idleKb)));
}

void TestPictureDecoder::decoderKeepsItsHeapBetweenPictures()
{
    // Row pictures one after another: the memory one picture freed serves
    // the next, and no page is faulted in and zeroed anew for each (a
    // kernel's share of processor time as large as the decode's).
    PictureDecoder::endProcesses();
    // Of several kinds and sizes, as a page's rows are.
    QVector<QByteArray> rows;
    for (int i = 0; i < 16; ++i)
        rows << TestPictures::rowPicture(i);
    int next = 0;
    const auto decode = [&rows, &next] {
        PictureLoader::Verdict why = PictureLoader::Missing;
        const QByteArray &row = rows.at(next++ % rows.size());
        return !PictureLoader::readData(row, QSize(124, 70), Qt::KeepAspectRatioByExpanding, &why).isNull()
            && why == PictureLoader::Loaded;
    };
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY(decode());
    const QList<qint64> pids = PictureDecoder::processIds();
    QCOMPARE(pids.size(), 1);
    const auto faults = [&pids] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pids.first()));
        if (!stat.open(QIODevice::ReadOnly))
            return qint64(-1);
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 9 ? fields.at(7).toLongLong() + fields.at(9).toLongLong() : qint64(-1);
    };
    const qint64 before = faults();
    QVERIFY(before >= 0);
    const int pictures = 4 * rows.size();
    for (int i = 0; i < pictures; ++i)
        QVERIFY(decode());
    QCOMPARE(PictureDecoder::processIds(), pids);
    const qint64 faulted = faults() - before;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps freed memory aside on purpose, to see
    // it used after its end: only the decodes are checked there.
    Q_UNUSED(faulted);
#else
    QVERIFY2(faulted < pictures / 2, qPrintable(QStringLiteral("%1 pages faulted in for %2 pictures")
                                                     .arg(faulted)
                                                     .arg(pictures)));
#endif
}

void TestPictureDecoder::sanitizerSeesTheDecoder_data()
{
    // Wherever the program's standard error goes, a pipe (as CTest runs
    // it) or a file ("2>log"), what the decoder writes there reaches it.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("toFile");
    QTest::newRow("heap overflow, standard error a pipe") << 78 << false;
    QTest::newRow("heap overflow, standard error a file") << 78 << true;
    // A reader's warning is no evidence against the picture, nor a reason
    // for the decoder to end.
    QTest::newRow("a reader's warning, standard error a file") << 65 << true;
}

void TestPictureDecoder::sanitizerSeesTheDecoder()
{
    // The "overflow" fault writes a byte past a block of the heap, within
    // what the C library hands out: a normal build decodes on, and the
    // sanitizer build reports it where the program's own reports go and
    // fails the program that asked. (The normal build's decoder writes to
    // the null device.)
    QFETCH(int, width);
    QFETCH(bool, toFile);
    const QString log = m_dir.filePath(QStringLiteral("program.log"));
    QFile::remove(log);
    QProcess child;
    if (toFile)
        child.setStandardErrorFile(log);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--program-child"), QStringLiteral("width=%1").arg(width),
                 TestEnv::faultyPictureDecoderPath(), m_good});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray said = child.readAllStandardOutput();
    QByteArray errors = child.readAllStandardError();
    if (toFile) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        errors = file.readAll();
    }
    const QByteArray loaded = "verdict=" + QByteArray::number(int(PictureLoader::Loaded));
#if defined(__SANITIZE_ADDRESS__)
    if (width == 65) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(said.trimmed() == loaded, (said + errors).constData());
        QVERIFY2(errors.contains("a warning of the tests' decoder"), errors.constData());
        return;
    }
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
    QVERIFY2(said.trimmed() == loaded, (said + errors).constData());
#endif
}

int main(int argc, char **argv)
{
    if (argc > 4 && qstrcmp(argv[1], "--program-child") == 0)
        return runProgramChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               QString::fromLocal8Bit(argv[4]), argc > 5 ? QByteArray(argv[5]).toLongLong() : 0);
    QApplication app(argc, argv);
    TestPictureDecoder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture_decoder.moc"
