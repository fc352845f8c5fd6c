// The single-instance guard in one process: which folder holds its files,
// what a later claim does, and that nothing planted in its way stops a start.
#include "platform/os/SingleInstance.h"

#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

QString passwdHome()
{
    const struct passwd *entry = ::getpwuid(::geteuid());
    return entry ? QFile::decodeName(entry->pw_dir) : QString();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void laterClaimRaisesFirst();
    void plantedFilesNeverBlock_data();
    void plantedFilesNeverBlock();
    void oneLockWhateverTheLoginFolder_data();
    void oneLockWhateverTheLoginFolder();
    void deepHomeFolder();

private:
    QString loginFolder() const;
    QString fallbackFolder() const;
    void setLoginFolder(bool present);

    QString m_root;
};

void TestSingleInstance::initTestCase()
{
    m_root = qEnvironmentVariable("VELKORA_TEST_SYSTEM_ROOT");
    QVERIFY2(!m_root.isEmpty(), "run through run_test.sh");
    QVERIFY(QDir().mkpath(m_root));
    SingleInstance::setSystemRootForTest(m_root);
    QVERIFY(!passwdHome().isEmpty());
}

void TestSingleInstance::cleanup()
{
    SingleInstance::setSystemRootForTest(m_root);
    QDir(m_root + QStringLiteral("/run")).removeRecursively();
}

QString TestSingleInstance::loginFolder() const
{
    return m_root + QStringLiteral("/run/user/") + QString::number(::geteuid());
}

QString TestSingleInstance::fallbackFolder() const
{
    return m_root + QDir::cleanPath(passwdHome()) + QStringLiteral("/.cache/velkora-runtime");
}

// The login's private runtime folder /run/user/<uid> as a login manager
// makes it, or none.
void TestSingleInstance::setLoginFolder(bool present)
{
    if (!present) {
        QDir(m_root + QStringLiteral("/run")).removeRecursively();
        return;
    }
    QVERIFY(QDir().mkpath(loginFolder()));
    QCOMPARE(::chmod(QFile::encodeName(m_root + QStringLiteral("/run/user")).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(loginFolder()).constData(), 0700), 0);
}

void TestSingleInstance::laterClaimRaisesFirst()
{
    const QString key = QStringLiteral("Raise");
    SingleInstance first(key);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance later(key);
    QVERIFY(!later.claim());
    QVERIFY(raised.wait());

    // Lock and socket are in the private folder; no System V key file is
    // made anywhere, and nothing of the guard is in the shared temporary
    // folder.
    const QDir runtime(SingleInstance::runtimeFolder());
    QCOMPARE(runtime.path(), fallbackFolder());
    QVERIFY(runtime.exists(key + QStringLiteral(".lock")));
    QVERIFY(runtime.exists(key + QStringLiteral(".socket")));
    QCOMPARE(runtime.entryList({QStringLiteral("qipc_*")}, QDir::AllEntries | QDir::System).size(), 0);
    const QStringList shared = QDir(QDir::tempPath()).entryList({QLatin1Char('*') + key + QLatin1Char('*'),
                                                                 QStringLiteral("qipc_*")},
                                                                QDir::AllEntries | QDir::System | QDir::Hidden);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char(' '))));
}

void TestSingleInstance::plantedFilesNeverBlock_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("planted"); // in the runtime folder
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("guarded");

    QTest::newRow("stale lock, owner gone") << QStringLiteral("Stale") << QStringLiteral("Stale.lock")
                                            << QStringLiteral("stale") << true;
    QTest::newRow("link in place of the lock") << QStringLiteral("Link") << QStringLiteral("Link.lock")
                                               << QStringLiteral("link") << true;
    QTest::newRow("folder in place of the lock") << QStringLiteral("Folder") << QStringLiteral("Folder.lock")
                                                 << QStringLiteral("folder") << false;
    // A crash leaves the socket's file behind: the next first instance
    // must listen there again, or later starts reach nobody.
    QTest::newRow("socket left by a crash") << QStringLiteral("Crash") << QStringLiteral("Crash.socket")
                                            << QStringLiteral("stale") << true;
}

void TestSingleInstance::plantedFilesNeverBlock()
{
    QFETCH(QString, key);
    QFETCH(QString, planted);
    QFETCH(QString, kind);
    QFETCH(bool, guarded);

    const QString base = SingleInstance::runtimeFolder();
    QVERIFY(!base.isEmpty());
    const QString path = base + QLatin1Char('/') + planted;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/content")));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("/nonexistent/velkora.lock"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2147483646\nvelkora\nnohost\n");
    }

    SingleInstance first(key);
    first.setRaiseTimeout(300);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    SingleInstance later(key);
    later.setRaiseTimeout(300);
    QCOMPARE(later.claim(), !guarded);
    if (guarded)
        QVERIFY(raised.wait());
}

void TestSingleInstance::oneLockWhateverTheLoginFolder_data()
{
    // Whether the login's runtime folder exists at the first claim and at
    // the later one: a login manager makes it at a login, possibly after a
    // first start, and removes it at the last logout.
    QTest::addColumn<bool>("loginAtFirst");
    QTest::addColumn<bool>("loginAtLater");

    QTest::newRow("no login folder") << false << false;
    QTest::newRow("login folder all along") << true << true;
    QTest::newRow("login folder made after the first start") << false << true;
    QTest::newRow("login folder removed under the first") << true << false;
}

void TestSingleInstance::oneLockWhateverTheLoginFolder()
{
    QFETCH(bool, loginAtFirst);
    QFETCH(bool, loginAtLater);

    setLoginFolder(loginAtFirst);
    // What the start's environment says plays no part.
    const QString expected = fallbackFolder();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QByteArray home = qgetenv("HOME");
    QCOMPARE(SingleInstance::runtimeFolder(), expected);
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir::tempPath()));
    qputenv("HOME", QFile::encodeName(QDir::tempPath()));
    const QString withoutVariables = SingleInstance::runtimeFolder();
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("XDG_CACHE_HOME", cache);
    qputenv("HOME", home);
    QCOMPARE(withoutVariables, expected);
    QCOMPARE(modeOf(expected), mode_t(0700));
    // Widened by hand, the folder is made private again.
    QCOMPARE(::chmod(QFile::encodeName(expected).constData(), 0755), 0);
    QCOMPARE(SingleInstance::runtimeFolder(), expected);
    QCOMPARE(modeOf(expected), mode_t(0700));

    const QString key = QStringLiteral("Login%1%2").arg(int(loginAtFirst)).arg(int(loginAtLater));
    SingleInstance first(key);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    setLoginFolder(loginAtLater);
    SingleInstance later(key);
    later.setRaiseTimeout(300);
    QVERIFY(!later.claim());
    QVERIFY(raised.wait());
}

void TestSingleInstance::deepHomeFolder()
{
    // A local socket's address holds 107 bytes; a home folder deep enough
    // makes the socket's path longer than that.
    SingleInstance::setSystemRootForTest(m_root + QLatin1Char('/') + QString(120, QLatin1Char('d')));
    const QString key = QStringLiteral("Deep");
    QString socket;
    {
        SingleInstance first(key);
        QVERIFY(first.claim());
        socket = first.serverName();
        QVERIFY(QFile::encodeName(socket).size() >= int(sizeof(sockaddr_un::sun_path)));
        QVERIFY(QFileInfo::exists(socket));
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        SingleInstance later(key);
        later.setRaiseTimeout(300);
        QVERIFY(!later.claim());
        QVERIFY(raised.wait());
    }
    // The first instance takes its socket along.
    QVERIFY(!QFileInfo::exists(socket));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
