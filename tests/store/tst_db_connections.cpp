#include "store/Database.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

#include <sys/stat.h>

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
    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QStringLiteral("17"));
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

QTEST_GUILESS_MAIN(tst_DbConnections)
#include "tst_db_connections.moc"
