#include "app/DataNarrowing.h"
#include "store/Database.h"

#include <QMutex>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>
#include <cstdio>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Qt warns when a connection is used on a thread that did not make it;
// such a warning fails the test.
QMutex g_warningsMutex;
QStringList g_threadWarnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not belong to the calling thread"))
        || message.contains(QLatin1String("still in use"))) {
        QMutexLocker locker(&g_warningsMutex);
        g_threadWarnings << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

int connectionsNamed(const QString &prefix)
{
    int count = 0;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(prefix))
            ++count;
    }
    return count;
}

// Writes and reads a few settings rows of its own.
bool work(Database *db, const QString &tag, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        const QString key = QStringLiteral("%1_%2").arg(tag).arg(i % 5);
        db->setConfigValue(key, QString::number(i));
        if (db->getConfigValue(key) != QString::number(i))
            return false;
        if (!db->exec(QStringLiteral("INSERT INTO location(path) VALUES(?)"), {tag}))
            return false;
    }
    return true;
}

// A download's row, as the program records one.
bool recordDownload(Database *db, const QString &title)
{
    return db->libraryInsert(title, 1000, QStringLiteral("mp3"), QString(), 0, 1, title + QStringLiteral(".mp3"),
                             QStringLiteral("01:00"), 128, QStringLiteral("https://media.example/") + title,
                             QStringLiteral("https://site.example/") + title, 3)
           > 0;
}

// Records count downloads on a thread of their own, whose connection to
// the store is new.
bool recordOnNewThread(Database *db, const QString &tag, int count)
{
    std::atomic<bool> ok{true};
    QThread *thread = QThread::create([&] {
        for (int i = 0; i < count; ++i)
            ok = recordDownload(db, QStringLiteral("%1_%2").arg(tag).arg(i)) && ok;
    });
    thread->start();
    const bool ended = thread->wait(20000);
    delete thread;
    return ended && ok;
}

// The library rows another process finds in the store: it opens the file,
// reads it and closes it, as a backup tool or a database viewer does. -1
// when it cannot.
int libraryRowsSeenOutside(const QString &path)
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-store"), path});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return -1;
    bool ok = false;
    const int rows = reader.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? rows : -1;
}

// The reading process.
int readStoreOutside(const QString &path)
{
    int argc = 1;
    char name[] = "outside_reader";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outside"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT count(*) FROM library")) && query.next())
                rows = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outside"));
    std::printf("%d\n", rows);
    return rows >= 0 ? 0 : 1;
}

// Whether this process holds a lock on the file at path, as the kernel
// lists them ("1: POSIX  ADVISORY  READ <pid> <major>:<minor>:<inode> ...";
// a waiter has "->" after its number).
bool holdsLock(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray file = QString::asprintf("%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                                              static_cast<unsigned long long>(info.st_ino))
                                .toLatin1();
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields.at(1) == "POSIX" && fields.at(4) == pid && fields.at(5) == file)
            return true;
    }
    return false;
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
}

} // namespace

class tst_DbConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void threadsWorkAtOnce();
    void connectionGoesWithItsThread();
    void oneRowPerKeyUnderContention();
    void failedOpenIsNotKept();
    void storeThroughALinkIsNotOpened();
    void removedStoreComesBackPrivate();
    void outsideReaderLosesNoWrite();

private:
    QTemporaryDir m_dir;
};

void tst_DbConnections::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(recordWarnings);
}

void tst_DbConnections::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void tst_DbConnections::init()
{
    QMutexLocker locker(&g_warningsMutex);
    g_threadWarnings.clear();
}

void tst_DbConnections::threadsWorkAtOnce()
{
    Database db;
    QVERIFY(db.init(m_dir.filePath(QStringLiteral("at_once.db"))));

    std::atomic<bool> threadOk{false};
    QThread *thread = QThread::create([&] { threadOk = work(&db, QStringLiteral("thread"), 60); });
    QFuture<bool> poolTask = QtConcurrent::run([&] { return work(&db, QStringLiteral("pool"), 60); });
    thread->start();
    QVERIFY(work(&db, QStringLiteral("gui"), 60));
    QVERIFY(poolTask.result());
    QVERIFY(thread->wait(20000));
    delete thread;
    QVERIFY(threadOk);

    // Writes that met another thread's were queued, not waited for.
    db.waitForLibraryInserts();
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM location WHERE path IN (?, ?, ?)"),
                              {QStringLiteral("gui"), QStringLiteral("thread"), QStringLiteral("pool")}),
             180);
    QMutexLocker locker(&g_warningsMutex);
    QVERIFY2(g_threadWarnings.isEmpty(), qPrintable(g_threadWarnings.join(QLatin1Char('\n'))));
}

void tst_DbConnections::connectionGoesWithItsThread()
{
    Database db;
    QVERIFY(db.init(m_dir.filePath(QStringLiteral("per_thread.db"))));
    const QString prefix = QStringLiteral("velkora_db_");
    const int before = connectionsNamed(prefix);

    int during = 0;
    QThread *thread = QThread::create([&] {
        db.getConfigValue(QStringLiteral("dbversion"));
        db.getConfigValue(QStringLiteral("dbversion"));
        during = connectionsNamed(prefix);
    });
    thread->start();
    QVERIFY(thread->wait(20000));
    delete thread;

    // One new connection while the thread ran, reused; none after it ended.
    QCOMPARE(during, before + 1);
    QCOMPARE(connectionsNamed(prefix), before);
    QMutexLocker locker(&g_warningsMutex);
    QVERIFY2(g_threadWarnings.isEmpty(), qPrintable(g_threadWarnings.join(QLatin1Char('\n'))));
}

void tst_DbConnections::oneRowPerKeyUnderContention()
{
    Database db;
    QVERIFY(db.init(m_dir.filePath(QStringLiteral("contention.db"))));

    // Several threads write the same new keys at once: each key still ends
    // with exactly one row.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int t = 0; t < 4; ++t) {
        pool.start(QRunnable::create([&db, t] {
            for (int k = 0; k < 20; ++k)
                db.setConfigValue(QStringLiteral("shared_%1").arg(k), QString::number(t));
        }));
    }
    QVERIFY(pool.waitForDone(20000));
    db.waitForLibraryInserts();
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM config WHERE param LIKE 'shared\\_%' "
                                             "ESCAPE '\\'")),
             20);
}

void tst_DbConnections::failedOpenIsNotKept()
{
    const QString folder = m_dir.filePath(QStringLiteral("later"));
    const QString path = folder + QStringLiteral("/store.db");
    const QString prefix = QStringLiteral("velkora_db_");
    const int before = connectionsNamed(prefix);

    Database db;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: connection with database failed")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Database::init\\] cannot open")));
    QVERIFY(!db.init(path));
    QCOMPARE(connectionsNamed(prefix), before);

    // Once the folder exists the next statement opens the store.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(db.init(path));
    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QString::number(Database::CurrentVersion));
}

void tst_DbConnections::storeThroughALinkIsNotOpened()
{
    // A link in place of the store, to a file anyone may write: the store
    // is not opened through it, and the file behind it stays empty.
    const QString target = m_dir.filePath(QStringLiteral("anyones.db"));
    const QString path = m_dir.filePath(QStringLiteral("linked.db"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                              | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::link(target, path));

    Database db;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Database::init\\] the store is no private file")));
    QVERIFY(!db.init(path));
    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QString());
    QCOMPARE(QFileInfo(target).size(), qint64(0));
}

void tst_DbConnections::removedStoreComesBackPrivate()
{
    // The store removed while the program runs (by the user, a cleaner):
    // the next thread's connection must not let SQLite make it anew with
    // the umask's mode, readable by every account.
    const QString path = m_dir.filePath(QStringLiteral("removed.db"));
    Database db;
    QVERIFY(db.init(path));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    QVERIFY(!QFileInfo::exists(path));

    const mode_t umaskBefore = ::umask(022);
    bool opened = false;
    QThread *thread = QThread::create([&] { opened = db.getConnection().isOpen(); });
    thread->start();
    const bool ended = thread->wait(20000);
    delete thread;
    ::umask(umaskBefore);
    QVERIFY(ended);
    QVERIFY(opened);
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
}

void tst_DbConnections::outsideReaderLosesNoWrite()
{
    // Another process opens the store while the program writes to it,
    // reads it and closes it. The program's connections keep their lock on
    // the file all the while (none of its checks or narrowings opens and
    // closes the file, which would drop every lock the process has on it),
    // so that reader never takes itself for the last one: it neither
    // checkpoints nor deletes the WAL the program still writes to.
    const QString folder = m_dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/.link.db");
    Database db;
    QVERIFY(db.init(path));

    // Rows from the GUI thread, the insert worker and a thread of its own:
    // three connections, as the program has.
    QVERIFY(recordDownload(&db, QStringLiteral("gui_0")));
    db.libraryWithSnapshotInsert(QString(), QString(), 128, 0, 0, QStringLiteral("queued_0"), 1000,
                                 QStringLiteral("mp3"), QString(), 0, 1, QStringLiteral("queued_0.mp3"),
                                 QStringLiteral("01:00"), QStringLiteral("https://media.example/queued_0"),
                                 QStringLiteral("https://site.example/queued_0"), 0, 3, QString());
    db.waitForLibraryInserts();
    QVERIFY(recordOnNewThread(&db, QStringLiteral("first"), 3));
    QVERIFY(holdsLock(path));

    // The narrowing of the data folder, at a start and at the quit, while
    // the connections are open: the store is narrowed, its lock kept.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    DataNarrowing(folder).narrowRun();
    QCOMPARE(modeOf(path), mode_t(0600));
    QVERIFY(holdsLock(path));

    QCOMPARE(libraryRowsSeenOutside(path), 5);
    QVERIFY(QFileInfo::exists(path + QStringLiteral("-wal")));
    QVERIFY(holdsLock(path));

    // What the program writes after that read reaches the file: the next
    // process to open it finds every row.
    QVERIFY(recordDownload(&db, QStringLiteral("gui_1")));
    db.libraryWithSnapshotInsert(QString(), QString(), 128, 0, 0, QStringLiteral("queued_1"), 1000,
                                 QStringLiteral("mp3"), QString(), 0, 1, QStringLiteral("queued_1.mp3"),
                                 QStringLiteral("01:00"), QStringLiteral("https://media.example/queued_1"),
                                 QStringLiteral("https://site.example/queued_1"), 0, 3, QString());
    db.waitForLibraryInserts();
    QVERIFY(recordOnNewThread(&db, QStringLiteral("second"), 3));
    QCOMPARE(libraryRowsSeenOutside(path), 10);
    QVERIFY(holdsLock(path));
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM library")), 10);
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--read-store") == 0)
        return readStoreOutside(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    tst_DbConnections test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_db_connections.moc"
