// The single-instance guard in one process: which folder holds its files,
// what a later claim does, and that nothing planted in its way stops a start.
#include "platform/os/SingleInstance.h"

#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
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
    void folderFromUserAlone_data();
    void folderFromUserAlone();

private:
    QString loginFolder() const;
    QString fallbackFolder() const;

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
    QTest::addColumn<QString>("planted"); // relative to "shared:" or "runtime:"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("guarded");

    const QString uid = QString::number(::getuid());
    // Another user's lock in the shared folder cannot be removed: a folder
    // with content stands in for it.
    QTest::newRow("other user's lock in the shared folder")
        << QStringLiteral("Shared") << QStringLiteral("shared:Shared-%1.lock").arg(uid) << QStringLiteral("folder") << true;
    QTest::newRow("stale lock, owner gone")
        << QStringLiteral("Stale") << QStringLiteral("runtime:Stale.lock") << QStringLiteral("stale") << true;
    QTest::newRow("link in place of the lock")
        << QStringLiteral("Link") << QStringLiteral("runtime:Link.lock") << QStringLiteral("link") << true;
    QTest::newRow("folder in place of the lock")
        << QStringLiteral("Folder") << QStringLiteral("runtime:Folder.lock") << QStringLiteral("folder") << false;
}

void TestSingleInstance::plantedFilesNeverBlock()
{
    QFETCH(QString, key);
    QFETCH(QString, planted);
    QFETCH(QString, kind);
    QFETCH(bool, guarded);

    const QString base = planted.startsWith(QLatin1String("shared:")) ? QDir::tempPath()
                                                                       : SingleInstance::runtimeFolder();
    QVERIFY(!base.isEmpty());
    const QString path = base + QLatin1Char('/') + planted.section(QLatin1Char(':'), 1);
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
    SingleInstance later(key);
    later.setRaiseTimeout(300);
    QCOMPARE(later.claim(), !guarded);
}

void TestSingleInstance::folderFromUserAlone_data()
{
    QTest::addColumn<int>("loginMode");   // of <root>/run/user/<uid>; 0: no such folder
    QTest::addColumn<int>("parentMode");  // of <root>/run/user
    QTest::addColumn<QString>("kind");    // "folder", "link" (to a private folder) or "foreign" (another user's)
    QTest::addColumn<bool>("login");      // the login folder is the one chosen

    QTest::newRow("private login folder") << 0700 << 0755 << QStringLiteral("folder") << true;
    QTest::newRow("sticky shared parent") << 0700 << 01777 << QStringLiteral("folder") << true;
    QTest::newRow("no login folder") << 0 << 0755 << QStringLiteral("folder") << false;
    QTest::newRow("open to others") << 0755 << 0755 << QStringLiteral("folder") << false;
    QTest::newRow("another user's") << 0700 << 0755 << QStringLiteral("foreign") << false;
    QTest::newRow("a link") << 0700 << 0755 << QStringLiteral("link") << false;
    QTest::newRow("parent others may change") << 0700 << 0777 << QStringLiteral("folder") << false;
}

void TestSingleInstance::folderFromUserAlone()
{
    QFETCH(int, loginMode);
    QFETCH(int, parentMode);
    QFETCH(QString, kind);
    QFETCH(bool, login);

    if (kind == QLatin1String("foreign") && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    const QString parent = m_root + QStringLiteral("/run/user");
    QVERIFY(QDir().mkpath(parent));
    QCOMPARE(::chmod(QFile::encodeName(parent).constData(), mode_t(parentMode)), 0);
    if (loginMode != 0) {
        const QString made = kind == QLatin1String("link") ? m_root + QStringLiteral("/run/elsewhere") : loginFolder();
        QVERIFY(QDir().mkpath(made));
        QCOMPARE(::chmod(QFile::encodeName(made).constData(), mode_t(loginMode)), 0);
        if (kind == QLatin1String("foreign"))
            QCOMPARE(::chown(QFile::encodeName(made).constData(), 65534, 65534), 0);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(made, loginFolder()));
    }

    // What the start's environment says plays no part.
    const QString expected = login ? loginFolder() : fallbackFolder();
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

    if (!login) {
        // Widened by hand, the fallback is made private again.
        QCOMPARE(::chmod(QFile::encodeName(expected).constData(), 0755), 0);
        QCOMPARE(SingleInstance::runtimeFolder(), expected);
        QCOMPARE(modeOf(expected), mode_t(0700));
    }

    const QString key = QStringLiteral("Folder%1").arg(QTest::currentDataTag()).remove(QLatin1Char(' '));
    SingleInstance first(key);
    QVERIFY(first.claim());
    QVERIFY(QFileInfo::exists(expected + QLatin1Char('/') + key + QStringLiteral(".lock")));
    SingleInstance later(key);
    later.setRaiseTimeout(300);
    QVERIFY(!later.claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
