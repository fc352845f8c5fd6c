// Start-up as real processes: refusals, start hidden, the data folder
// kept to its user, and the clean quit. The single instance has its own
// program (tst_startup_instances): each starts the program many times, and
// apart they end well inside their time-out on a busy machine.
#include "tests/app/StartupTestSupport.h"

#include "app/GlobalApplication.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace StartupTestSupport;

namespace {

// The folder of the program's data; its "storage/.lan" names the interface
// language.
bool saveLanguage(const QString &code)
{
    const QString storage = dataFolder() + QStringLiteral("/storage");
    QFile file(storage + QStringLiteral("/.lan"));
    return QDir().mkpath(storage) && file.open(QIODevice::WriteOnly) && file.write(code.toUtf8()) == code.size();
}

// Everything below folder that another account could enter or read: a
// folder that is not 0700, a file with any right for group or others.
QStringList openToOthers(const QString &folder, bool filesToo)
{
    QStringList open;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const mode_t mode = modeOf(path);
        const bool isFolder = it.fileInfo().isDir() && !it.fileInfo().isSymLink();
        if ((isFolder && mode != 0700) || (!isFolder && filesToo && (mode & 077) != 0))
            open << QStringLiteral("%1 %2").arg(mode, 4, 8, QLatin1Char('0')).arg(path.mid(folder.size()));
    }
    return open;
}

// The abstract socket address libxcb tries first for the display ":number".
sockaddr_un displayAddress(int number, socklen_t *length)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    return address;
}

// Whether anything takes connections as the display ":number".
bool displayListens(int number)
{
    socklen_t length = 0;
    const sockaddr_un address = displayAddress(number, &length);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool listens = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(fd);
    return listens;
}

// A display of the test's own, ":number" on a number no other display
// has: it takes every connection and answers none, or, answerAfterMs after
// it took one, refuses it with the X protocol's "failed" set-up reply. It
// serves from a thread of its own, while the test waits for the program;
// gone, it has closed its socket and every connection.
class FakeDisplay
{
public:
    explicit FakeDisplay(int answerAfterMs)
        : m_answerAfterMs(answerAfterMs)
    {
        for (int number = 3000 + int(::getpid() % 3000); number < 6100 && m_listen < 0; ++number) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            socklen_t length = 0;
            const sockaddr_un address = displayAddress(number, &length);
            if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 && ::listen(fd, 8) == 0) {
                m_listen = fd;
                m_number = number;
            } else {
                ::close(fd);
            }
        }
        if (m_listen >= 0 && ::pipe2(m_stop, O_CLOEXEC) == 0)
            m_thread = std::thread([this] { serve(); });
    }

    ~FakeDisplay()
    {
        if (m_thread.joinable()) {
            const char stop = 0;
            (void)!::write(m_stop[1], &stop, 1);
            m_thread.join();
        }
        for (int fd : {m_stop[0], m_stop[1], m_listen})
            if (fd >= 0)
                ::close(fd);
    }

    bool isServing() const { return m_thread.joinable(); }
    int number() const { return m_number; }
    QString name() const { return QStringLiteral(":%1").arg(m_number); }
    int connections() const { return m_connections.load(); }

private:
    struct Connection
    {
        int fd;
        std::chrono::steady_clock::time_point taken;
        bool answered;
    };

    void serve()
    {
        std::vector<Connection> taken;
        for (;;) {
            int waitMs = -1;
            const auto now = std::chrono::steady_clock::now();
            for (Connection &connection : taken) {
                if (connection.answered || m_answerAfterMs < 0)
                    continue;
                const auto due = connection.taken + std::chrono::milliseconds(m_answerAfterMs);
                if (due <= now) {
                    refuse(connection.fd);
                    connection.answered = true;
                } else {
                    const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()) + 1;
                    waitMs = waitMs < 0 ? left : std::min(waitMs, left);
                }
            }
            pollfd watched[2] = {{m_stop[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
            if (::poll(watched, 2, waitMs) < 0 && errno != EINTR)
                break;
            if (watched[0].revents)
                break;
            if (watched[1].revents & POLLIN) {
                const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    taken.push_back({fd, std::chrono::steady_clock::now(), false});
                    ++m_connections;
                }
            }
        }
        for (const Connection &connection : taken)
            ::close(connection.fd);
    }

    // The set-up reply "failed", in the little-endian order the client
    // asked for, with its reason.
    static void refuse(int fd)
    {
        const QByteArray reason("test display refuses"); // 20 bytes: no padding
        QByteArray reply(8, '\0');
        reply[1] = char(reason.size());
        reply[2] = 11; // protocol 11.0
        reply[6] = char(reason.size() / 4);
        reply += reason;
        (void)!::write(fd, reply.constData(), size_t(reply.size()));
    }

    const int m_answerAfterMs;
    int m_listen = -1;
    int m_number = -1;
    int m_stop[2] = {-1, -1};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void shippedProgramHasNoTestRequests();
    void debugModeOnlyFromAKnownFolder_data();
    void debugModeOnlyFromAKnownFolder();
    void refusedWithoutBundle();
    void refusedWithBrokenBrandFile();
    void noDisplayTold_data();
    void noDisplayTold();
    void quitWhileTheDisplayIsAwaited();
    void minimizedArgument_data();
    void minimizedArgument();
    void dataIsItsUsersAlone_data();
    void dataIsItsUsersAlone();
    void unansweringFirstInstanceIsReported();
    void dataFolderNotTheUsersIsRefused_data();
    void dataFolderNotTheUsersIsRefused();

private:
    QString m_systemRoot;
};

void TestStartup::initTestCase()
{
    QString why;
    m_systemRoot = takeSystemRoot(&why);
    QVERIFY2(!m_systemRoot.isEmpty(), qPrintable(why));
}

void TestStartup::cleanup()
{
    SingleInstance::setSystemRootForTest(m_systemRoot);
}

void TestStartup::shippedProgramHasNoTestRequests()
{
    const auto contents = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray request("VELKORA_TEST_");
    const QByteArray shipped = contents(TestEnv::shippedProgramPath());
    QVERIFY(!shipped.isEmpty());
    QVERIFY2(!shipped.contains(request), "the shipped program reads test requests");
    const QByteArray core = contents(TestEnv::binDir() + QStringLiteral("/libvelkora_core.so"));
    QVERIFY(!core.isEmpty());
    QVERIFY(!core.contains(request));
    // Nor do the shipped library and program have the tests' entry points.
    for (const QByteArray &entry :
         {QByteArray("setSystemRootForTest"), QByteArray("setHelperPathForTest"), QByteArray("setDebugRootForTest")}) {
        QVERIFY2(!core.contains(entry), entry.constData());
        QVERIFY2(!shipped.contains(entry), entry.constData());
    }
    // What is looked for is what the tests' build has.
    QVERIFY(contents(TestEnv::programPath()).contains(request));
    QVERIFY(QFileInfo(TestEnv::programPath()).path() != QFileInfo(TestEnv::shippedProgramPath()).path());
}

void TestStartup::debugModeOnlyFromAKnownFolder_data()
{
    QTest::addColumn<QString>("folder"); // "<tmp>" stands for the temporary folder
    QTest::addColumn<bool>("debugMode");

    // An unknown (empty) folder would look for /debug/, which the stand-in
    // root has; a relative one, in the working folder, which has one too.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("relative") << QStringLiteral("relative") << false;
    QTest::newRow("program folder with debug") << QStringLiteral("<tmp>/relative") << true;
    QTest::newRow("program folder without") << QStringLiteral("<tmp>") << false;
}

void TestStartup::debugModeOnlyFromAKnownFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, debugMode);

    // The check looks under a root of this test's own, never at the real
    // one: suites side by side would make and remove /debug under each
    // other.
    const QString tmp = QDir::tempPath();
    const QString root = tmp + QStringLiteral("/root");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/debug")));
    QVERIFY(QDir().mkpath(root + tmp + QStringLiteral("/relative/debug")));
    QVERIFY(QDir().mkpath(tmp + QStringLiteral("/relative/debug")));
    GlobalApplication::setDebugRootForTest(root);
    const auto realRoot = qScopeGuard([] { GlobalApplication::setDebugRootForTest(QString()); });
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp));
    GlobalApplication::detectDebugMode(folder.replace(QStringLiteral("<tmp>"), tmp));
    QDir::setCurrent(previous);
    QCOMPARE(GlobalApplication::isDebugMode(), debugMode);
}

void TestStartup::refusedWithoutBundle()
{
    const QString dir = QDir::tempPath() + QStringLiteral("/nobundle");
    QVERIFY(TestEnv::copyProgramTo(dir, false, true));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));

    Program program({}, dir + QStringLiteral("/velkora"), env);
    QCOMPARE(program.finish(), 255);
    QVERIFY(productWindows(false).isEmpty());
    QVERIFY2(!QFileInfo::exists(dataFolder()), "a refused start creates no data folder");
    QVERIFY2(!QFileInfo::exists(lockFile()), "a refused start takes no single-instance lock");
}

void TestStartup::refusedWithBrokenBrandFile()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));
    // The stand-in resource library carries a colour file that is a JSON array.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), TestEnv::brokenBrandDir());

    Program program({}, TestEnv::programPath(), env);
    QCOMPARE(program.finish(), 255);
    QVERIFY(!QFileInfo::exists(dataFolder()));
    QVERIFY(!QFileInfo::exists(lockFile()));
}

void TestStartup::noDisplayTold_data()
{
    // The display: empty for not set, "<ours>" the test's own, "<silent>"
    // one that takes connections and never answers, "<refusing>" one that
    // answers each, refusing it, a tenth of the wait after it took it.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told"); // "%1" stands for the display
    QTest::addColumn<QString>("notTold");
    const QString noDisplay = QStringLiteral("no display could be opened");
    QTest::newRow("not set") << QString() << QString() << QStringList()
                             << "no display could be opened (DISPLAY is not set)" << "does not answer";
    // No server listens there.
    QTest::newRow("nobody there") << ":7321" << QString() << QStringList()
                                  << "no display could be opened (DISPLAY is :7321)" << "does not answer";
    // The option wins over a working DISPLAY, for Qt and for the check.
    QTest::newRow("nobody there, named with -display")
        << "<ours>" << QString() << QStringList{QStringLiteral("-display"), QStringLiteral(":7321")}
        << "no display could be opened (-display is :7321)" << "does not answer";
    QTest::newRow("answers within the wait") << "<refusing>" << QString() << QStringList()
                                             << "no display could be opened (DISPLAY is %1)" << "does not answer";
    QTest::newRow("never answers") << "<silent>" << QString() << QStringList()
                                   << "the display does not answer (DISPLAY is %1; waited 3 s)" << noDisplay;
    // The display works: Qt's reason is told, not the display's.
    QTest::newRow("unknown platform") << "<ours>" << "nosuchplatform" << QStringList()
                                      << "Could not find the Qt platform plugin \"nosuchplatform\"" << noDisplay;
    QTest::newRow("platform without its plugin") << "<ours>" << "wayland" << QStringList()
                                                 << "Could not find the Qt platform plugin \"wayland\"" << noDisplay;
}

// Started with no display to open, or none that answers, or no platform
// plugin that starts, the program says which and ends, with no crash
// report, no data folder and no lock; a display of the test's own is gone
// with the test.
void TestStartup::noDisplayTold()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    QFETCH(QString, notTold);
    const int waitMs = 3000;
    std::unique_ptr<FakeDisplay> fake;
    if (display == QLatin1String("<silent>") || display == QLatin1String("<refusing>")) {
        fake = std::make_unique<FakeDisplay>(display == QLatin1String("<silent>") ? -1 : waitMs / 10);
        QVERIFY(fake->isServing());
        display = fake->name();
    } else if (display == QLatin1String("<ours>")) {
        display = qEnvironmentVariable("DISPLAY");
    }
    told = told.arg(display);
    QTemporaryDir working;
    QVERIFY(working.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // The program's wait, shortened; the refusing display answers well
    // within it, even on a machine many times slower.
    env.insert(QStringLiteral("VELKORA_TEST_DISPLAY_WAIT_MS"), QString::number(waitMs));

    QProcess program;
    program.setWorkingDirectory(working.path());
    program.setProcessEnvironment(env);
    program.start(TestEnv::programPath(), arguments);
    QVERIFY(program.waitForFinished(60000 * TestEnv::timeScale()));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString line = QStringLiteral("velkora: cannot start: ");
    QVERIFY2(errors.contains(line), qPrintable(errors));
    const QString said = errors.mid(errors.indexOf(line)).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(said.contains(told), qPrintable(errors));
    QVERIFY2(!said.contains(notTold), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("crashed")), qPrintable(errors));
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(dataFolder()));
    QVERIFY(!QFileInfo::exists(lockFile()));
    if (fake) {
        // The program's check went to the display it was named, as Qt's
        // connection would.
        QVERIFY(fake->connections() >= 1);
        const int number = fake->number();
        fake.reset();
        QVERIFY(!displayListens(number));
    }
}

// A quit while the start waits for a display that does not answer ends
// it there, with nothing written and nothing left.
void TestStartup::quitWhileTheDisplayIsAwaited()
{
    FakeDisplay display(-1);
    QVERIFY(display.isServing());
    QTemporaryDir working;
    QVERIFY(working.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    // Far longer than the test waits: only the quit ends the start.
    env.insert(QStringLiteral("VELKORA_TEST_DISPLAY_WAIT_MS"), QString::number(3600 * 1000));
    QProcess program;
    program.setWorkingDirectory(working.path());
    program.setProcessEnvironment(env);
    program.start(TestEnv::programPath(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(display.connections() >= 1, 60000 * TestEnv::timeScale());
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(60000 * TestEnv::timeScale()));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!errors.contains(QLatin1String("crashed")), qPrintable(errors));
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(dataFolder()));
    QVERIFY(!QFileInfo::exists(lockFile()));
}

void TestStartup::minimizedArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("-m") << QStringList{QStringLiteral("-m")} << true;
    QTest::newRow("-M") << QStringList{QStringLiteral("-M")} << false;
    QTest::newRow("-mx") << QStringList{QStringLiteral("-mx")} << false;
    QTest::newRow("none") << QStringList() << false;
}

void TestStartup::minimizedArgument()
{
    QFETCH(QStringList, args);
    QFETCH(bool, hidden);

    Program program(args);
    const QString shown = QStringLiteral("[main] window shown");
    if (hidden) {
        // The tests' build says when its start-up has run (the event loop's
        // first turn) and whenever the window is shown.
        QVERIFY2(program.waitForOutput(QStringLiteral("[main] start-up done")), qPrintable(program.output()));
        QVERIFY(program.output().contains(QStringLiteral("[main] started hidden in the tray")));
        QVERIFY2(!program.output().contains(shown), qPrintable(program.output()));
        QVERIFY(productWindows(true).isEmpty());
    } else {
        QVERIFY2(waitForVisibleWindow(program), qPrintable(program.output()));
    }
    // The engine is made ready after the window, hidden or not, but still
    // in every start: once.
    const QString engineReady = QStringLiteral("[main] engine ready");
    QVERIFY2(program.waitForOutput(engineReady), qPrintable(program.output()));
    QCOMPARE(program.output().count(engineReady), 1);
    if (!hidden)
        QVERIFY2(program.output().indexOf(shown) < program.output().indexOf(engineReady), qPrintable(program.output()));
    // So is the product page, and with it the browser's start: a shown
    // window is on the screen before them.
    const QString page = QStringLiteral("[VelkoraMainWindow] product page");
    QVERIFY2(program.waitForOutput(page), qPrintable(program.output()));
    QCOMPARE(program.output().count(page), 1);
    if (!hidden)
        QVERIFY2(program.output().indexOf(shown) < program.output().indexOf(page), qPrintable(program.output()));
    // Nothing that binds to the browser's context was made before it.
    QVERIFY2(!program.output().contains(QLatin1String("no browser context")), qPrintable(program.output()));

    // A termination request ends the program through its quit routine.
    program.terminate();
    const int code = program.finish();
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit code %1:\n%2").arg(code).arg(program.output().right(4000))));
    QVERIFY(program.output().contains(QStringLiteral("[quitApp]")));
    QVERIFY(productWindows(false).isEmpty());
    // Hidden for the whole run, quitting included.
    QCOMPARE(program.output().contains(shown), !hidden);
}

void TestStartup::dataIsItsUsersAlone_data()
{
    QTest::addColumn<bool>("leftovers"); // files and folders an older version left open to all
    QTest::newRow("fresh home") << false;
    QTest::newRow("left open by an older version") << true;
}

void TestStartup::dataIsItsUsersAlone()
{
    QFETCH(bool, leftovers);

    const QString data = dataFolder();
    QDir(data).removeRecursively();
    const auto removeData = qScopeGuard([data] { QDir(data).removeRecursively(); });
    const QString store = QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");
    const QStringList kept = {store, store + QStringLiteral("-wal"), QStringLiteral("/storage/.lan"),
                              QStringLiteral("/.10c5d0172/5a869/58bb80/snapshot/0123.png"),
                              QStringLiteral("/.10c5d0172/5a869/58bb80/downloading/upgrade.json"),
                              QStringLiteral("/logs/velkora.log"), QStringLiteral("/Cache/index")};
    if (leftovers) {
        for (const QString &name : kept) {
            QVERIFY(QDir().mkpath(QFileInfo(data + name).path()));
            QFile file(data + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(::chmod(QFile::encodeName(data + name).constData(), 0644), 0);
        }
        QDirIterator it(data, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QCOMPARE(::chmod(QFile::encodeName(it.next()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0755), 0);
    }

    Program program({QStringLiteral("-m")});
    QVERIFY2(program.waitForOutput(QStringLiteral("[main] start-up done")), qPrintable(program.output()));
    // While it runs: the folder is its user's alone at once; every folder
    // below it, the store with its companions and whatever was left open
    // soon after (what an older version left is narrowed off the GUI
    // thread).
    QCOMPARE(modeOf(data), mode_t(0700));
    QTRY_COMPARE_WITH_TIMEOUT(openToOthers(data, false), QStringList(), 30000);
    QStringList privateFiles{store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm")};
    if (leftovers)
        privateFiles << kept;
    for (const QString &name : qAsConst(privateFiles)) {
        QTRY_VERIFY_WITH_TIMEOUT(modeOf(data + name) == 0600, 30000);
    }

    program.terminate();
    QCOMPARE(program.finish(), 0);
    // At rest, whatever the browser and the engine wrote meanwhile too.
    QVERIFY2(openToOthers(data, true).isEmpty(), qPrintable(openToOthers(data, true).join(QLatin1Char('\n'))));
}

void TestStartup::unansweringFirstInstanceIsReported()
{
    // This process holds the lock and its socket, but takes no request while
    // it waits for the second start to end: a first instance that hangs.
    SingleInstance first(QString::fromLatin1(kAppName));
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QVERIFY(saveLanguage(QStringLiteral("de")));
    const auto removeData = qScopeGuard([] { QDir(dataFolder()).removeRecursively(); });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));

    Program second({}, TestEnv::programPath(), env);
    QCOMPARE(second.finish(), 255);
    // The user was told, in the language of the interface.
    const QString told = QStringLiteral("[main] dismissing: Velkora läuft bereits, reagiert aber nicht.");
    QVERIFY2(second.output().contains(told), qPrintable(second.output()));
    QVERIFY(productWindows(false).isEmpty());
}

void TestStartup::dataFolderNotTheUsersIsRefused_data()
{
    // What stands in place of the data folder: "link to own" a link to a
    // folder of the user's holding their files, "link to other's" a link to
    // another account's folder holding a store anyone may write, "other's"
    // another account's folder, "open" a folder of the user's that every
    // account may change.
    QTest::addColumn<QString>("standIn");
    QTest::newRow("link to the user's own folder") << "link to own";
    QTest::newRow("link to another account's folder") << "link to other's";
    QTest::newRow("another account's folder") << "other's";
    QTest::newRow("folder every account may change") << "open";
}

void TestStartup::dataFolderNotTheUsersIsRefused()
{
    QFETCH(QString, standIn);
    const bool othersFolder = standIn == QLatin1String("link to other's") || standIn == QLatin1String("other's");
    if (othersFolder && ::geteuid() != 0)
        QSKIP("only root can hand a folder to another account");

    // The suite runs as root, whose rights pass every mode: the program
    // must tell another account's folder by its owner.
    const uid_t otherAccount = 65534;
    const QString data = dataFolder();
    QDir(data).removeRecursively();
    QFile::remove(data);
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const auto cleanUp = qScopeGuard([data] {
        QFile::remove(data);
        QDir(data).removeRecursively();
    });
    const QString store = QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");
    const QString where = standIn.startsWith(QLatin1String("link")) ? target.path() : data;
    // Files of the user's own, or another account's store anyone may write.
    const QStringList files = standIn == QLatin1String("link to own")
                                  ? QStringList{QStringLiteral("/docs/letter.txt"), QStringLiteral("/public_html/index.html")}
                                  : QStringList{store};
    for (const QString &name : files) {
        QVERIFY(QDir().mkpath(QFileInfo(where + name).path()));
        QFile file(where + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(::chmod(QFile::encodeName(where + name).constData(), 0666), 0);
    }
    QVERIFY(QDir().mkpath(where));
    QDirIterator folders(where, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList all{where};
    while (folders.hasNext())
        all << folders.next();
    for (const QString &name : files)
        all << where + name;
    for (const QString &path : qAsConst(all)) {
        if (QFileInfo(path).isDir())
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), standIn == QLatin1String("open") ? 0777 : 0755), 0);
        if (othersFolder)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), otherAccount, otherAccount), 0);
    }
    if (where != data) {
        QVERIFY(QDir().mkpath(QFileInfo(data).path()));
        QVERIFY(QFile::link(where, data));
    }
    QMap<QString, QPair<mode_t, uid_t>> before;
    for (const QString &path : qAsConst(all)) {
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        before.insert(path, {info.st_mode & 07777, info.st_uid});
    }
    const QStringList contentBefore = QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));
    Program program({}, TestEnv::programPath(), env);
    QCOMPARE(program.finish(), 255);
    QVERIFY2(program.output().contains(QStringLiteral("[main] dismissing: Velkora cannot start: its data folder")),
             qPrintable(program.output()));
    QVERIFY(productWindows(false).isEmpty());

    // Nothing in that folder was changed, and nothing was written there.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(it.key()).constData(), &info), 0);
        QVERIFY2((info.st_mode & 07777) == it.value().first && info.st_uid == it.value().second, qPrintable(it.key()));
    }
    for (const QString &name : files)
        QCOMPARE(QFileInfo(where + name).size(), qint64(0));
    QCOMPARE(QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), contentBefore);
    if (where != data)
        QVERIFY(QFileInfo(data).isSymLink());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
