// The single instance as real processes: a second start raises the first
// and ends, whatever its environment; a first instance on another machine,
// a squatter on the old System V keys and a crashed first instance block
// no start.
#include "tests/app/StartupTestSupport.h"
#include "tests/support/ForeignXClient.h"
#include "tests/support/TestServer.h"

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
#include <unistd.h>

using namespace StartupTestSupport;

namespace {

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

class TestStartupInstances : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void displayOutlivesItsLastClient();
    void secondInstanceRaisesFirst_data();
    void secondInstanceRaisesFirst();
    void changedHostNameMeetsTheFirst();
    void anotherMachinesInstanceDoesNotBlock();
    void startsBesideSemaphoreSquatter();
    void crashedFirstInstanceDoesNotBlock();

private:
    QString m_systemRoot;
};

void TestStartupInstances::initTestCase()
{
    QString why;
    m_systemRoot = takeSystemRoot(&why);
    QVERIFY2(!m_systemRoot.isEmpty(), qPrintable(why));
}

void TestStartupInstances::cleanup()
{
    SingleInstance::setSystemRootForTest(m_systemRoot);
}

void TestStartupInstances::displayOutlivesItsLastClient()
{
    // This test holds no connection to its display: between the programs
    // it starts one after another, the display has no client. A display
    // that starts afresh when its last client leaves drops a client that
    // connects meanwhile, and the next program then ends at once for want
    // of a display. Each round leaves a mark on the display and ends; the
    // next client must find the display, and the mark, as they were.
    QByteArrayList lost;
    for (int round = 0; round < 50; ++round) {
        const QByteArray mark = QByteArray::number(round);
        {
            ForeignXClient client;
            QVERIFY(client.setRootText(QByteArrayLiteral("VELKORA_TEST_ROUND"), mark));
        }
        ForeignXClient next;
        const QByteArray found = next.isOpen() ? next.rootText(QByteArrayLiteral("VELKORA_TEST_ROUND"))
                                               : QByteArrayLiteral("no connection");
        if (found != mark)
            lost.append(mark + " -> " + found);
    }
    QVERIFY2(lost.isEmpty(), lost.join(", ").constData());
}

void TestStartupInstances::secondInstanceRaisesFirst_data()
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

void TestStartupInstances::secondInstanceRaisesFirst()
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
        QVERIFY2(waitForVisibleWindow(first), qPrintable(first.output()));
    QVERIFY2(QFileInfo::exists(lockFile()), qPrintable(first.output()));
    // Started whole: the browser and the engine come after the window's
    // first frame, and on a starved processor the first would answer a
    // raise only once they are made.
    QVERIFY2(first.waitForOutput(QStringLiteral("[main] engine ready")), qPrintable(first.output()));

    // Every service the program asks, the configuration first of all
    // (before the browser and the windows are made), is this server for
    // the second start: a start that ended at once asked it nothing.
    TestServer services;
    QVERIFY(services.start());
    QProcessEnvironment secondEnv = environmentOf(secondRuntime);
    for (const char *origin : {"VELKORA_CONFIG_SERVICE", "VELKORA_BACKEND_BASE", "VELKORA_PAGE_SERVER",
                               "VELKORA_SOFTWARE_DOWNLOAD", "VELKORA_IMAGE_PROXY"})
        secondEnv.insert(QLatin1String(origin), services.baseUrl());
    Program second({}, TestEnv::programPath(), secondEnv);
    QCOMPARE(second.finish(), 255);
    QCOMPARE(services.requests().size(), 0);
    QVERIFY2(!second.output().contains(QLatin1String("[main] window shown")), qPrintable(second.output()));
    QVERIFY2(first.waitForOutput(QStringLiteral("[SingleInstance] raise requested"), 5000),
             qPrintable(first.output() + second.output()));
    // A window in the tray comes back.
    QVERIFY2(waitForVisibleWindow(first), qPrintable(first.output()));
    QTRY_VERIFY2_WITH_TIMEOUT(productWindows(true).size() == 1,
                              qPrintable(describeProductWindows() + first.output().right(3000)),
                              10000 * TestEnv::timeScale());

    // No System V key anywhere: no shared segment, no key file.
    QCOMPARE(keyedSegmentsCreatedBy(first.process().processId()), 0);
    QCOMPARE(QDir(SingleInstance::runtimeFolder()).entryList({QStringLiteral("qipc_*")}, QDir::Files).size(), 0);

    first.terminate();
    QCOMPARE(first.finish(), 0);
}

void TestStartupInstances::changedHostNameMeetsTheFirst()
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
    QVERIFY2(waitForVisibleWindow(first), qPrintable(first.output()));
    QVERIFY2(QFileInfo::exists(lockFile()), qPrintable(first.output()));
    QVERIFY2(first.waitForOutput(QStringLiteral("[main] engine ready")), qPrintable(first.output()));

    Program second(underHostName(QStringLiteral("after-the-change")), unshare);
    QCOMPARE(second.finish(30000), 255);
    QVERIFY2(first.waitForOutput(QStringLiteral("[SingleInstance] raise requested"), 5000),
             qPrintable(first.output() + second.output()));
    QTRY_VERIFY2_WITH_TIMEOUT(productWindows(true).size() == 1,
                              qPrintable(describeProductWindows() + first.output().right(3000)),
                              10000 * TestEnv::timeScale());

    first.terminate();
    QCOMPARE(first.finish(), 0);
}

void TestStartupInstances::anotherMachinesInstanceDoesNotBlock()
{
    // A home folder shared with another machine, whose instance holds its
    // lock there: its socket is out of this machine's reach, and this
    // machine's start runs on its own.
    SingleInstance elsewhere(QString::fromLatin1(kAppName), QStringLiteral("elsewhere"));
    QCOMPARE(elsewhere.claim(), SingleInstance::Claim::First);

    Program program;
    QVERIFY2(waitForVisibleWindow(program), qPrintable(program.output()));
    QVERIFY(QFileInfo::exists(lockFile()));
    QVERIFY(QFileInfo::exists(elsewhere.serverName()));
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

void TestStartupInstances::startsBesideSemaphoreSquatter()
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
    QVERIFY2(waitForVisibleWindow(program), qPrintable(program.output()));
    QCOMPARE(keyedSegmentsCreatedBy(program.process().processId()), 0);
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

void TestStartupInstances::crashedFirstInstanceDoesNotBlock()
{
    {
        Program crashed;
        QVERIFY2(waitForVisibleWindow(crashed), qPrintable(crashed.output()));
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
    QVERIFY2(waitForVisibleWindow(next), qPrintable(next.output()));
    QVERIFY(!QFileInfo::exists(held));
    QVERIFY(QFileInfo::exists(users));
    QVERIFY(!QFileInfo::exists(dataFolder() + QStringLiteral("/photo-placeholders.json")));
    next.terminate();
    QCOMPARE(next.finish(), 0);
}

QTEST_GUILESS_MAIN(TestStartupInstances)
#include "tst_startup_instances.moc"
