// The single-instance guard in one process: where its files live, what a
// later claim does, and that nothing planted in its way stops a start.
#include "platform/os/SingleInstance.h"

#include <QtTest>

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

char segmentByte(const QString &key)
{
    QSharedMemory segment;
    if (!SingleInstance::attachSegment(segment, key, QSharedMemory::ReadOnly))
        return 0;
    segment.lock();
    const char value = static_cast<const char *>(segment.constData())[0];
    segment.unlock();
    return value;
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
    void privateFallback_data();
    void privateFallback();

private:
    QByteArray m_runtime;
};

void TestSingleInstance::initTestCase()
{
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
    QVERIFY2(!m_runtime.isEmpty(), "run through run_test.sh");
    QCOMPARE(SingleInstance::runtimeFolder(), QString::fromLocal8Bit(m_runtime));
}

void TestSingleInstance::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_runtime);
}

void TestSingleInstance::laterClaimRaisesFirst()
{
    const QString key = QStringLiteral("Raise");
    SingleInstance first(key);
    QVERIFY(first.claim());
    QCOMPARE(segmentByte(key), 'c');
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance later(key);
    QVERIFY(!later.claim());
    QVERIFY(raised.wait());
    QCOMPARE(segmentByte(key), 'o');

    // Lock, socket and the segment's key files are in the private folder;
    // nothing of the guard is left in the shared temporary folder.
    const QDir runtime(QString::fromLocal8Bit(m_runtime));
    QVERIFY(runtime.exists(key + QStringLiteral(".lock")));
    QVERIFY(runtime.exists(key + QStringLiteral(".socket")));
    QCOMPARE(runtime.entryList({QStringLiteral("qipc_*") + key + QLatin1Char('*')}, QDir::Files).size(), 2);
    const QStringList shared = QDir(QDir::tempPath()).entryList({QLatin1Char('*') + key + QLatin1Char('*')},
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
                                                                       : QString::fromLocal8Bit(m_runtime);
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

void TestSingleInstance::privateFallback_data()
{
    QTest::addColumn<QString>("runtime"); // "-": unset; a relative name is made under the temporary folder
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");

    QTest::newRow("unset") << QStringLiteral("-") << 0 << false;
    QTest::newRow("relative") << QStringLiteral("relative") << 0 << false;
    QTest::newRow("missing") << QStringLiteral("/nonexistent/runtime") << 0 << false;
    QTest::newRow("open to others") << QStringLiteral("open") << 0755 << false;
    QTest::newRow("another user's") << QStringLiteral("foreign") << 0700 << true;
}

void TestSingleInstance::privateFallback()
{
    QFETCH(QString, runtime);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);

    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    if (runtime == QLatin1String("-")) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else if (mode != 0) {
        const QString path = QDir::tempPath() + QLatin1Char('/') + runtime;
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    } else {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                             + QStringLiteral("/velkora-runtime");
    QCOMPARE(SingleInstance::runtimeFolder(), fallback);
    QCOMPARE(modeOf(fallback), mode_t(0700));

    // Widened by hand, it is made private again.
    QCOMPARE(::chmod(QFile::encodeName(fallback).constData(), 0755), 0);
    QCOMPARE(SingleInstance::runtimeFolder(), fallback);
    QCOMPARE(modeOf(fallback), mode_t(0700));

    const QString key = QStringLiteral("Fallback");
    SingleInstance first(key);
    QVERIFY(first.claim());
    QVERIFY(QFileInfo::exists(fallback + QStringLiteral("/Fallback.lock")));
    SingleInstance later(key);
    later.setRaiseTimeout(300);
    QVERIFY(!later.claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
