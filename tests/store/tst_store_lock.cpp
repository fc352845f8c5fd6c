#include "store/Database.h"
#include "tests/support/StoreHolder.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// A finished download's row, as the program queues one.
int finishedRow(Database &db, const QString &title, int locationId = 1)
{
    return db.libraryWithSnapshotInsert(QString(), QString(), 720, 0, 0, title, 1000, QStringLiteral("mp4"), QString(),
                                        0x12, locationId, title + QStringLiteral(".mp4"), QStringLiteral("01:00"),
                                        QStringLiteral("https://media.example/") + title,
                                        QStringLiteral("https://page.example/") + title, 0, 3, QString());
}

// Reads through a connection of the test's own: only what was committed.
QVariantList column(const QString &path, const QString &sql)
{
    QVariantList values;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        other.setDatabaseName(path);
        if (other.open()) {
            QSqlQuery query(other);
            if (query.exec(sql)) {
                while (query.next())
                    values << query.value(0);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return values;
}

// Ticks of a timer on a thread of its own, which nothing in the store can
// hold up: the yardstick for the GUI thread's own ticks.
class Ticker : public QThread
{
public:
    std::atomic<int> ticks{0};

protected:
    void run() override
    {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(5);
        exec();
    }
};

} // namespace

class TestStoreLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesWaitOutALockInOrder();
    void userToldPastTheBound_data();
    void userToldPastTheBound();
    void quitWhileLocked_data();
    void quitWhileLocked();

private:
    std::unique_ptr<Database> open(const LibraryInsertQueue::Pacing &pacing);
    // Frees the store from the worker's hook: the holder lives on this
    // thread, which the hook waits for.
    Q_INVOKABLE void releaseHolder();
    QString storePath() const { return m_dir->filePath(QStringLiteral(".link.db")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StoreHolder> m_holder;
    bool m_released = false;
};

std::unique_ptr<Database> TestStoreLock::open(const LibraryInsertQueue::Pacing &pacing)
{
    auto db = std::make_unique<Database>();
    db->setWritePacing(pacing);
    db->init(storePath());
    return db;
}

void TestStoreLock::releaseHolder()
{
    m_released = m_holder->release();
}

void TestStoreLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_holder = std::make_unique<StoreHolder>();
    m_released = false;
}

void TestStoreLock::cleanup()
{
    // However a test ended, its sqlite3 shell goes with it.
    m_holder.reset();
    m_dir.reset();
}

void TestStoreLock::writesWaitOutALockInOrder()
{
    auto db = open({5, 20, 1000000, 5});
    const int filed = finishedRow(*db, QStringLiteral("before"));
    db->waitForLibraryInserts();
    QVERIFY(m_holder->hold(storePath()));

    Ticker ticker;
    ticker.start();
    const auto stopTicker = qScopeGuard([&ticker] {
        ticker.quit();
        ticker.wait();
    });
    int guiTicks = 0;
    QTimer guiTimer;
    connect(&guiTimer, &QTimer::timeout, [&guiTicks] { ++guiTicks; });
    guiTimer.start(5);

    // While it is held: settings, a new download folder and rows filed in
    // it, a task's state changed twice, and the earlier row filed.
    db->setConfigValue(QStringLiteral("lock_test"), QStringLiteral("1"));
    db->setConfigValue(QStringLiteral("lock_test"), QStringLiteral("2"));
    const int location = db->setCurrentLocation(m_dir->filePath(QStringLiteral("elsewhere")));
    QVERIFY(location > 1);
    QVector<int> keys;
    for (int i = 0; i < 5; ++i)
        keys << finishedRow(*db, QStringLiteral("row%1").arg(i), location);
    db->updateLibraryState(keys.at(2), 4);
    db->updateLibraryState(keys.at(2), 5);
    db->updateLibraryFile(filed, 2000, 0x12, QStringLiteral("before.mp4"), QStringLiteral("02:00"));
    // A save of the tasks' progress and a log-in address wait the same way.
    db->updateLibraryProgress({{keys.at(3), 4096}, {keys.at(4), 8192}});
    db->saveLoginEmail(QStringLiteral("held@example.org"), QString());

    // What the program set is what it reads, though none of it is on disk.
    QCOMPARE(db->getConfigValue(QStringLiteral("lock_test")), QStringLiteral("2"));
    QCOMPARE(db->getLocationId(m_dir->filePath(QStringLiteral("elsewhere"))), location);
    QCOMPARE(column(storePath(), QStringLiteral("SELECT COUNT(*) FROM library")).value(0).toInt(), 1);

    // The worker keeps trying while the GUI thread's loop turns: it ticks
    // about as often as the free thread's timer does.
    const int tries = db->lockedTries();
    QTRY_VERIFY_WITH_TIMEOUT(db->lockedTries() >= tries + 5 && ticker.ticks >= 60, 60000);
    guiTimer.stop();
    const int freeTicks = ticker.ticks;
    QVERIFY2(guiTicks * 3 >= freeTicks, qPrintable(QStringLiteral("%1 of %2").arg(guiTicks).arg(freeTicks)));
    QCOMPARE(column(storePath(), QStringLiteral("SELECT COUNT(*) FROM library")).value(0).toInt(), 1);
    // Each waiting write is on disk beside the store, so a crash now loses
    // none: two settings, the folder and its choice, five rows, two states,
    // a filing, a save of progress and a log-in address.
    const QString waiting = db->waitingWritesPath();
    QCOMPARE(db->pendingWrites(), 14);
    QCOMPARE(column(waiting, QStringLiteral("SELECT COUNT(*) FROM owed")).value(0).toInt(), 14);

    QVERIFY(m_holder->release());
    QTRY_COMPARE_WITH_TIMEOUT(db->pendingWrites(), 0, 60000);
    QCOMPARE(column(waiting, QStringLiteral("SELECT COUNT(*) FROM owed")).value(0).toInt(), 0);

    const QString path = storePath();
    QCOMPARE(column(path, QStringLiteral("SELECT value FROM config WHERE param='lock_test'")),
             QVariantList{QStringLiteral("2")});
    QCOMPARE(column(path, QStringLiteral("SELECT value FROM config WHERE param='CurLocationId'")),
             QVariantList{QString::number(location)});
    QCOMPARE(column(path, QStringLiteral("SELECT path FROM location WHERE id=%1").arg(location)),
             QVariantList{m_dir->filePath(QStringLiteral("elsewhere"))});
    QVariantList expected;
    for (int key : keys)
        expected << key;
    QCOMPARE(column(path, QStringLiteral("SELECT insert_time FROM library WHERE locationId=%1 ORDER BY fileId")
                              .arg(location)),
             expected);
    // The later state of the task, not the earlier one.
    QCOMPARE(column(path, QStringLiteral("SELECT state FROM library WHERE insert_time=%1").arg(keys.at(2))),
             QVariantList{5});
    QCOMPARE(column(path, QStringLiteral("SELECT filesize FROM library WHERE insert_time=%1").arg(filed)),
             QVariantList{2000});
    QCOMPARE(column(path, QStringLiteral("SELECT downloaded_size FROM library WHERE locationId=%1 ORDER BY fileId")
                              .arg(location)),
             (QVariantList{0, 0, 0, 4096, 8192}));
    QCOMPARE(column(path, QStringLiteral("SELECT email FROM login_emails")),
             QVariantList{QStringLiteral("held@example.org")});
    QVERIFY(db->unwrittenWrites().isEmpty());
}

void TestStoreLock::userToldPastTheBound_data()
{
    QTest::addColumn<int>("releaseAt");
    QTest::addColumn<bool>("told");
    // The notice comes with the eighth try in a row that meets the lock.
    QTest::newRow("freed at the try before the bound") << 7 << false;
    QTest::newRow("freed at the bound's try") << 8 << true;
}

void TestStoreLock::userToldPastTheBound()
{
    QFETCH(int, releaseAt);
    QFETCH(bool, told);
    auto db = open({5, 20, 8, 5});
    QVERIFY(m_holder->hold(storePath()));
    std::atomic<int> notices{0};
    std::atomic<int> waitingTold{0};
    db->setLockNoticeHook([&](int waiting) {
        ++notices;
        waitingTold = waiting;
    });
    db->setLockedTryHook([&, releaseAt](int tries, int) {
        if (tries == releaseAt)
            QMetaObject::invokeMethod(this, "releaseHolder", Qt::BlockingQueuedConnection);
    });

    db->setConfigValue(QStringLiteral("lock_test"), QStringLiteral("1"));
    finishedRow(*db, QStringLiteral("row"));
    QTRY_VERIFY_WITH_TIMEOUT(m_released, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(db->pendingWrites(), 0, 60000);
    QCOMPARE(db->lockedTries(), releaseAt);
    QCOMPARE(notices.load(), told ? 1 : 0);
    if (told)
        QCOMPARE(waitingTold.load(), 2);
    QCOMPARE(column(storePath(), QStringLiteral("SELECT COUNT(*) FROM library")).value(0).toInt(), 1);
    QCOMPARE(column(storePath(), QStringLiteral("SELECT value FROM config WHERE param='lock_test'")),
             QVariantList{QStringLiteral("1")});
}

void TestStoreLock::quitWhileLocked_data()
{
    QTest::addColumn<int>("releaseAt");
    QTest::addColumn<bool>("written");
    // A quit makes four tries: freed after the third, the fourth writes;
    // freed after the fourth, the quit has given up already.
    QTest::newRow("freed within the quit's tries") << 3 << true;
    QTest::newRow("freed past them") << 4 << false;
}

void TestStoreLock::quitWhileLocked()
{
    QFETCH(int, releaseAt);
    QFETCH(bool, written);
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVector<int> keys;
    int location = 0;
    {
        auto db = open({5, 20, 1000000, 4});
        QVERIFY(m_holder->hold(storePath()));
        db->setLockedTryHook([&, releaseAt](int, int sinceStop) {
            if (sinceStop == releaseAt)
                QMetaObject::invokeMethod(this, "releaseHolder", Qt::BlockingQueuedConnection);
        });
        location = db->setCurrentLocation(elsewhere);
        for (int i = 0; i < 3; ++i)
            keys << finishedRow(*db, QStringLiteral("row%1").arg(i), location);
        db->updateLibraryState(keys.at(1), 5);
        QTRY_VERIFY_WITH_TIMEOUT(db->lockedTries() >= 2, 60000);

        // The quit waits for the worker; this thread must stay free to
        // release the holder, so the quit runs on one of its own.
        QThread *quit = QThread::create([&] { db->stopInsertWorker(); });
        quit->start();
        QTRY_VERIFY_WITH_TIMEOUT(quit->isFinished(), 60000);
        delete quit;
        QVERIFY(m_released);

        const QStringList unwritten = db->unwrittenWrites();
        QCOMPARE(unwritten.isEmpty(), written);
        if (!written) {
            // Told what it could not write, and each is kept for the next
            // start: the folder, its choice, three rows and a state.
            QCOMPARE(unwritten.size(), 6);
            QVERIFY(db->unwrittenAllKept());
            QCOMPARE(column(storePath(), QStringLiteral("SELECT COUNT(*) FROM library")).value(0).toInt(), 0);
            // A write after the quit gave up joins them, in order.
            db->updateLibraryState(keys.at(1), 6);
            QCOMPARE(db->unwrittenWrites().size(), 7);
        }
    }

    // The next start takes up what the last one owed, before anything else.
    auto db = open({5, 20, 1000000, 4});
    QCOMPARE(db->pendingWrites(), 0);
    const QString path = storePath();
    QVariantList expected;
    for (int key : keys)
        expected << key;
    QCOMPARE(column(path, QStringLiteral("SELECT insert_time FROM library WHERE locationId=%1 ORDER BY fileId")
                              .arg(location)),
             expected);
    QCOMPARE(column(path, QStringLiteral("SELECT state FROM library WHERE insert_time=%1").arg(keys.at(1))),
             QVariantList{written ? 5 : 6});
    QCOMPARE(column(path, QStringLiteral("SELECT path FROM location WHERE id=%1").arg(location)),
             QVariantList{elsewhere});
    QCOMPARE(db->getLocationPath(db->getConfigValue(QStringLiteral("CurLocationId")).toInt()), elsewhere);
    // Nothing is made twice on a further start.
    db.reset();
    db = open({5, 20, 1000000, 4});
    QCOMPARE(column(path, QStringLiteral("SELECT COUNT(*) FROM library")).value(0).toInt(), 3);
}

QTEST_GUILESS_MAIN(TestStoreLock)
#include "tst_store_lock.moc"
