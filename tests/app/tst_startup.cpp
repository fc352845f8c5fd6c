// Start-up as real processes: refusal, start hidden, single instance,
// recovery from a crashed first instance, and the clean quit.
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"

#include "app/GlobalApplication.h"
#include "platform/os/SingleInstance.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <thread>
#include <vector>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Program = ProgramProcess;

const char kAppName[] = "Velkora";

// Window ids of top-level windows titled like the product, visible ones only
// when asked.
QStringList productWindows(bool onlyVisible)
{
    QStringList args{QStringLiteral("search")};
    if (onlyVisible)
        args << QStringLiteral("--onlyvisible");
    args << QStringLiteral("--name") << QStringLiteral("^%1$").arg(QLatin1String(kAppName));
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    xdotool.waitForFinished(5000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool waitForVisibleWindow(int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!productWindows(true).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

QString dataFolder()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/velkora");
}

QString lockFile()
{
    return SingleInstance(QString::fromLatin1(kAppName)).lockName();
}

// The folder of the program's data; its "storage/.lan" names the interface
// language.
bool saveLanguage(const QString &code)
{
    const QString storage = dataFolder() + QStringLiteral("/storage");
    QFile file(storage + QStringLiteral("/.lan"));
    return QDir().mkpath(storage) && file.open(QIODevice::WriteOnly) && file.write(code.toUtf8()) == code.size();
}

// System V shared segments a process created at a key, from the kernel's
// table. Private ones (key 0: the display's and the graphics driver's) are
// nobody else's to find.
int keyedSegmentsCreatedBy(qint64 pid)
{
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    if (!table.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    table.readLine(); // the header
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // key shmid perms size cpid ...
        if (fields.size() > 4 && fields.at(0).toLongLong() != 0 && fields.at(4).toLongLong() == pid)
            ++count;
    }
    return count;
}

// Semaphore sets open to everyone at the given keys, each one taken as soon
// as anyone raises it: what another account does to hang a program that
// adopts a set at such a key.
class SemaphoreSquatter
{
public:
    SemaphoreSquatter() = default;
    SemaphoreSquatter(const SemaphoreSquatter &) = delete;
    SemaphoreSquatter &operator=(const SemaphoreSquatter &) = delete;
    ~SemaphoreSquatter()
    {
        // Removing a set wakes its waiter (EIDRM).
        for (int id : m_ids)
            ::semctl(id, 0, IPC_RMID);
        for (std::thread &waiter : m_waiters)
            waiter.join();
    }

    // False when the key is taken already (by nobody of this test).
    bool hold(key_t key)
    {
        const int id = ::semget(key, 1, IPC_CREAT | IPC_EXCL | 0666);
        if (id < 0)
            return false;
        m_ids.push_back(id);
        m_waiters.emplace_back([id] {
            sembuf take{0, -1, 0};
            while (::semop(id, &take, 1) == 0 || errno == EINTR) {
            }
        });
        return true;
    }

private:
    std::vector<int> m_ids;
    std::vector<std::thread> m_waiters;
};

// The key files Qt 5's shared segment and its semaphore would use for key
// in folder: a prefix, the key's letters and the SHA-1 of the key.
QStringList qtKeyFiles(const QString &folder, const QString &key)
{
    QString letters;
    for (const QChar c : key)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            letters += c;
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    return {folder + QStringLiteral("/qipc_systemsem_") + letters + hash,
            folder + QStringLiteral("/qipc_sharedmemory_") + letters + hash};
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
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

QProcessEnvironment environmentWithRuntime(const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (runtime.isEmpty())
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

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
    void minimizedArgument_data();
    void minimizedArgument();
    void secondInstanceRaisesFirst_data();
    void secondInstanceRaisesFirst();
    void dataIsItsUsersAlone_data();
    void dataIsItsUsersAlone();
    void unansweringFirstInstanceIsReported();
    void dataFolderNotTheUsersIsRefused_data();
    void dataFolderNotTheUsersIsRefused();
    void changedHostNameMeetsTheFirst();
    void anotherMachinesInstanceDoesNotBlock();
    void startsBesideSemaphoreSquatter();
    void crashedFirstInstanceDoesNotBlock();

private:
    QString m_systemRoot;
};

void TestStartup::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
    QVERIFY(QFileInfo::exists(TestEnv::programPath()));
    // The started programs look their lock up under this root; so does the
    // test, to find it.
    m_systemRoot = qEnvironmentVariable("VELKORA_TEST_SYSTEM_ROOT");
    QVERIFY2(!m_systemRoot.isEmpty(), "run through run_test.sh");
    SingleInstance::setSystemRootForTest(m_systemRoot);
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
        QVERIFY2(waitForVisibleWindow(), qPrintable(program.output()));
    }

    // A termination request ends the program through its quit routine.
    program.terminate();
    const int code = program.finish();
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit code %1:\n%2").arg(code).arg(program.output().right(4000))));
    QVERIFY(program.output().contains(QStringLiteral("[quitApp]")));
    QVERIFY(productWindows(false).isEmpty());
    // Hidden for the whole run, quitting included.
    QCOMPARE(program.output().contains(shown), !hidden);
}

void TestStartup::secondInstanceRaisesFirst_data()
{
    QTest::addColumn<QStringList>("firstArgs");
    // XDG_RUNTIME_DIR of each start: "runner" as the test runner set it,
    // "none" unset, "other" another private folder.
    QTest::addColumn<QString>("firstRuntime");
    QTest::addColumn<QString>("secondRuntime");
    QTest::addColumn<bool>("deepHome"); // a home folder whose socket path
                                        // passes a socket address's 107 bytes

    const QStringList none;
    const QString runner = QStringLiteral("runner");
    QTest::newRow("shown") << none << runner << runner << false;
    // Every start of one user meets the one lock, whatever its environment
    // (su, sudo -u, cron and ssh starts lack the variable).
    QTest::newRow("second without XDG_RUNTIME_DIR") << none << runner << QStringLiteral("none") << false;
    QTest::newRow("first without XDG_RUNTIME_DIR, second with another")
        << none << QStringLiteral("none") << QStringLiteral("other") << false;
    QTest::newRow("deep home folder") << none << runner << runner << true;
    QTest::newRow("first in the tray") << QStringList{QStringLiteral("-m")} << runner << runner << false;
    QTest::newRow("native window in the tray")
        << QStringList{QStringLiteral("--native-window"), QStringLiteral("-m")} << runner << runner << false;
}

void TestStartup::secondInstanceRaisesFirst()
{
    QFETCH(QStringList, firstArgs);
    QFETCH(QString, firstRuntime);
    QFETCH(QString, secondRuntime);
    QFETCH(bool, deepHome);

    const QString root = deepHome ? m_systemRoot + QLatin1Char('/') + QString(100, QLatin1Char('d')) : m_systemRoot;
    SingleInstance::setSystemRootForTest(root);

    QTemporaryDir other;
    QVERIFY(QFile::setPermissions(other.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto environmentOf = [&other, &root](const QString &which) {
        QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (which == QLatin1String("none"))
            runtime.clear();
        else if (which == QLatin1String("other"))
            runtime = other.path();
        QProcessEnvironment env = environmentWithRuntime(runtime);
        env.insert(QStringLiteral("VELKORA_TEST_SYSTEM_ROOT"), root);
        return env;
    };

    const bool hidden = firstArgs.contains(QStringLiteral("-m"));
    Program first(firstArgs, TestEnv::programPath(), environmentOf(firstRuntime));
    if (hidden)
        QVERIFY2(first.waitForOutput(QStringLiteral("[main] started hidden in the tray")), qPrintable(first.output()));
    else
        QVERIFY2(waitForVisibleWindow(), qPrintable(first.output()));
    QVERIFY2(QFileInfo::exists(lockFile()), qPrintable(first.output()));

    QElapsedTimer timer;
    timer.start();
    Program second({}, TestEnv::programPath(), environmentOf(secondRuntime));
    QCOMPARE(second.finish(), 255);
    // At once: before any browser, window or configuration request.
    QVERIFY2(timer.elapsed() < 15000, "a second start exits at once");
    QVERIFY2(first.waitForOutput(QStringLiteral("[SingleInstance] raise requested"), 5000),
             qPrintable(first.output() + second.output()));
    // A window in the tray comes back.
    QVERIFY2(waitForVisibleWindow(), qPrintable(first.output()));
    QCOMPARE(productWindows(true).size(), 1);

    // No System V key anywhere: no shared segment, no key file.
    QCOMPARE(keyedSegmentsCreatedBy(first.process().processId()), 0);
    QCOMPARE(QDir(SingleInstance::runtimeFolder()).entryList({QStringLiteral("qipc_*")}, QDir::Files).size(), 0);

    first.terminate();
    QCOMPARE(first.finish(), 0);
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
        if (standIn == QLatin1String("link to other's") || standIn == QLatin1String("other's"))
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

void TestStartup::changedHostNameMeetsTheFirst()
{
    // Two starts in one home on one machine whose host name changed between
    // them (DHCP, hostnamectl): each in a host-name namespace of its own.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty() || ::geteuid() != 0)
        QSKIP("a host-name namespace needs unshare and root");
    const QString idFile = m_systemRoot + QStringLiteral("/etc/machine-id");
    QVERIFY(QDir().mkpath(QFileInfo(idFile).path()));
    {
        QFile file(idFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("5c0ffee5c0ffee5c0ffee5c0ffee5c0f\n");
    }
    const auto removeId = qScopeGuard([idFile] { QFile::remove(idFile); });
    const auto underHostName = [&unshare](const QString &host) {
        return QStringList{QStringLiteral("--uts"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("hostname %1 && exec \"$0\"").arg(host), TestEnv::programPath()};
    };

    Program first(underHostName(QStringLiteral("before-the-change")), unshare);
    QVERIFY2(waitForVisibleWindow(), qPrintable(first.output()));
    QVERIFY2(QFileInfo::exists(lockFile()), qPrintable(first.output()));

    Program second(underHostName(QStringLiteral("after-the-change")), unshare);
    QCOMPARE(second.finish(30000), 255);
    QVERIFY2(first.waitForOutput(QStringLiteral("[SingleInstance] raise requested"), 5000),
             qPrintable(first.output() + second.output()));
    QCOMPARE(productWindows(true).size(), 1);

    first.terminate();
    QCOMPARE(first.finish(), 0);
}

void TestStartup::anotherMachinesInstanceDoesNotBlock()
{
    // A home folder shared with another machine, whose instance holds its
    // lock there: its socket is out of this machine's reach, and this
    // machine's start runs on its own.
    SingleInstance elsewhere(QString::fromLatin1(kAppName), QStringLiteral("elsewhere"));
    QCOMPARE(elsewhere.claim(), SingleInstance::Claim::First);

    Program program;
    QVERIFY2(waitForVisibleWindow(), qPrintable(program.output()));
    QVERIFY(QFileInfo::exists(lockFile()));
    QVERIFY(QFileInfo::exists(elsewhere.serverName()));
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

void TestStartup::startsBesideSemaphoreSquatter()
{
    // Today's guard takes no System V key at all; this start stands guard
    // against one coming back. Another account cannot see into the private
    // folder, so it covers every inode number of the folder's device; the
    // test, which can see, holds the keys of the very files a Qt 5 guard
    // would key its segment and semaphore on, the part of that range that
    // matters. A guard that adopted such a set would hang before any window.
    SemaphoreSquatter squatter;
    const QStringList keyFiles = qtKeyFiles(SingleInstance::runtimeFolder(), QString::fromLatin1(kAppName));
    const auto removeKeyFiles = qScopeGuard([&keyFiles] {
        for (const QString &path : keyFiles)
            QFile::remove(path);
    });
    for (const QString &path : keyFiles) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const key_t key = ::ftok(QFile::encodeName(path).constData(), 'Q');
        QVERIFY(key != -1);
        QVERIFY2(squatter.hold(key), "a semaphore set is there already");
    }

    Program program;
    QVERIFY2(waitForVisibleWindow(), qPrintable(program.output()));
    QCOMPARE(keyedSegmentsCreatedBy(program.process().processId()), 0);
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

void TestStartup::crashedFirstInstanceDoesNotBlock()
{
    {
        Program crashed;
        QVERIFY(waitForVisibleWindow());
        crashed.killHard();
        crashed.process().waitForFinished(5000);
    }
    // An empty file that held a photo's name when the crash came, recorded
    // in the side list, beside a user's empty file of a like name.
    const QString photos = QDir::homePath() + QStringLiteral("/crash-photos/");
    QVERIFY(QDir().mkpath(photos));
    const QString held = photos + QStringLiteral("photo.jpg");
    const QString users = photos + QStringLiteral("photo(1).jpg");
    for (const QString &path : {held, users}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        QFile list(dataFolder() + QStringLiteral("/photo-placeholders.json"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(QJsonDocument(QJsonArray{held}).toJson());
    }

    // Lock file and socket of the dead instance are still there.
    Program next;
    QVERIFY2(waitForVisibleWindow(), qPrintable(next.output()));
    QVERIFY(!QFileInfo::exists(held));
    QVERIFY(QFileInfo::exists(users));
    QVERIFY(!QFileInfo::exists(dataFolder() + QStringLiteral("/photo-placeholders.json")));
    next.terminate();
    QCOMPARE(next.finish(), 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
