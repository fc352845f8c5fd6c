/*
 * Checks that library rows queued through the store reach the SQLite file with the right keys,
 * order and column values, and that later writes to a row which is still queued are not lost. Each
 * test opens a Database on a file in a fresh temporary directory, queues rows with queue(), and
 * usually calls waitForLibraryInserts() before reading. Reads go mostly through row() and count(),
 * which use a separate connection and so see committed data only. The key returned by a queued
 * insert is the row's insert_time, and that value ties the insert, the later updates and the final
 * read together.
 */
#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A queued insert with the fields the tests care about.
int queue(Database &db, const QString &title, const QString &sourceUrl = QStringLiteral("https://page.example/w"),
          const QString &downloadUrl = QStringLiteral("https://media.example/a.mp4"), int medialocation = 0x12)
{
    // The fixed values matter to callers: state 3 marks a row as not hidden, and file size 1000,
    // location 1 and duration 01:00 differ from what the update tests write later. The return
    // value is the insert_time key, handed out before the row need be on disk.
    return db.libraryWithSnapshotInsert(QString(), QString(), 720, 0, 0, title, 1000, QStringLiteral("mp4"), QString(),
                                        medialocation, 1, QStringLiteral("../dl/x.mp4"), QStringLiteral("01:00"),
                                        downloadUrl, sourceUrl, 0, 3, QString());
}

// A connection of the test's own to the store's file: what it reads was
// committed, so a write left inside an open transaction does not show.
QSqlDatabase secondConnection(Database &db)
{
    // The path differs from test to test because each one has its own temporary directory, so it
    // is asked from the store every time.
    const QString path = db.getConnection().databaseName();
    const QString name = QStringLiteral("second_connection");
    // Connection names are global to the process, so the connection made by the first caller is
    // found again here. Passing false keeps Qt from opening it on the old path during the lookup.
    QSqlDatabase other = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // A path left from an earlier test forces a reopen. The close has to come first, since a new
    // database name or new options only take effect at the next open.
    if (other.databaseName() != path || !other.isOpen()) {
        other.close();
        other.setDatabaseName(path);
        // Lets a read wait up to 3000 ms for a lock held by the store's writer instead of failing
        // at once with a busy error.
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        other.open();
    }
    return other;
}

// Reads one row by its insert_time key into a map from column name to value. A missing row or a
// failed query gives an empty map, whose values convert to 0 or an empty string, so a test that
// expects such values should also compare a column that is known to be filled.
QVariantMap row(Database &db, int insertTime)
{
    QSqlQuery query(secondConnection(db));
    query.prepare(QStringLiteral("SELECT * FROM library WHERE insert_time = ?"));
    query.addBindValue(insertTime);
    QVariantMap map;
    if (!query.exec() || !query.next())
        return map;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        map.insert(record.fieldName(i), record.value(i));
    return map;
}

// Counts the rows matching a condition, which is pasted into the SQL as it stands; the default of
// 1 is true for every row. A failed query gives -1, so it cannot pass for a count of 0.
int count(Database &db, const QString &where = QStringLiteral("1"))
{
    QSqlQuery query(secondConnection(db));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM library WHERE ") + where) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. A slot ending in _data fills the table for the slot of the same name. The
// Database is a local of each test, so it is destroyed before cleanup() removes the directory
// beneath it.
class TestLibraryWrites : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void consecutiveKeysInKeyOrder();
    void firstKeyAfterStart_data();
    void firstKeyAfterStart();
    void queuedRowColumns();
    void emptySourceUrlIsWritten();
    void writeRightAfterInsert_data();
    void writeRightAfterInsert();
    void quitDrainsQueueThenWritesDirectly();
    void keysBeyondBatch();
    void boundValuesKeepPercentAndQuotes();
    void titleKeptAsGivenAndFavicon();
    void hides();
    void directInsert();

private:
    std::unique_ptr<Database> open(int keyBatch = 0);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Opens the store on the test's directory, so a second call within one test reopens the same file,
// as a restart would. The batch size is set before init() so that it is in place before the first
// key is handed out; 0 leaves the store's own default.
std::unique_ptr<Database> TestLibraryWrites::open(int keyBatch)
{
    auto db = std::make_unique<Database>();
    if (keyBatch > 0)
        db->setInsertTimeBatchSize(keyBatch);
    db->init(m_dir->filePath(QStringLiteral(".link.db")));
    return db;
}

void TestLibraryWrites::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLibraryWrites::cleanup()
{
    m_dir.reset();
}

void TestLibraryWrites::consecutiveKeysInKeyOrder()
{
    auto db = open();
    const int k = queue(*db, QStringLiteral("first"));
    const int k1 = queue(*db, QStringLiteral("second"));
    // Compared before the wait: the keys are known to the caller at once and follow each other
    // without a gap.
    QCOMPARE(k1, k + 1);
    db->waitForLibraryInserts();
    QSqlQuery query(db->getConnection());
    // Sorting by fileId gives the order in which rows were written, so matching keys show that the
    // queue is written in the order the keys were handed out.
    QVERIFY(query.exec(QStringLiteral("SELECT insert_time, title FROM library ORDER BY fileId")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), k);
    QCOMPARE(query.value(1).toString(), QStringLiteral("first"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), k1);
}

void TestLibraryWrites::firstKeyAfterStart_data()
{
    QTest::addColumn<QList<int>>("aheadOfClock"); // insert_time offsets of existing rows, in fileId order
    QTest::addColumn<int>("expectedAhead");       // first key minus the start time, -1: clock + 1
    QTest::newRow("empty library") << QList<int>() << -1;
    QTest::newRow("rows in the past") << QList<int>{-5000, -100} << -1;
    // With the clock at 1000 the rows carry 990 and 1500, and the first key is 1502, two above the
    // highest one stored.
    QTest::newRow("newest row ahead") << QList<int>{-10, 500} << 502;
    // Seeded from the highest key, not from the newest row.
    QTest::newRow("older row further ahead") << QList<int>{900, 10} << 902;
}

void TestLibraryWrites::firstKeyAfterStart()
{
    QFETCH(QList<int>, aheadOfClock);
    QFETCH(int, expectedAhead);
    // Taken before the rows are made, since their offsets and the expected key are all relative to
    // this one moment.
    const int now = int(QDateTime::currentSecsSinceEpoch());
    {
        // The inner scope destroys this Database before the next one opens, so the second start
        // has to find its first key from the rows in the file.
        auto db = open();
        for (int offset : aheadOfClock)
            QVERIFY(db->exec(QStringLiteral("INSERT INTO library(title, insert_time) VALUES('x', ?)"), {now + offset}));
    }
    auto db = open();
    const int key = queue(*db, QStringLiteral("new"));
    const int after = int(QDateTime::currentSecsSinceEpoch());
    if (expectedAhead < 0) {
        // The clock may tick between the two readings, so a range is accepted: with now 1000 and
        // after 1001, both 1001 and 1002 pass.
        QVERIFY(key >= now + 1 && key <= after + 1);
    } else {
        // An exact match is possible here because the stored key lies hundreds of seconds ahead,
        // so a tick of the clock during the test does not change the result.
        QCOMPARE(key, now + expectedAhead);
    }
}

void TestLibraryWrites::queuedRowColumns()
{
    auto db = open();
    // The non-ASCII letter checks that the address keeps its text encoding through encryption and
    // back.
    const QString address = QStringLiteral("https://media.example/v/ä.mp4");
    // The size of 5000000000 does not fit in 32 bits, so a narrowing to int anywhere on the way to
    // the column would show.
    const int key = db->libraryWithSnapshotInsert(QString(), QString(), 480, 1, 1, QStringLiteral("T"), 5000000000LL,
                                                  QStringLiteral("mp4"), QString(), 0x12, 4, QStringLiteral("rel"),
                                                  QStringLiteral("03:00"), address,
                                                  QStringLiteral("https://page.example/x"), 1, 3,
                                                  QStringLiteral("head"));
    db->waitForLibraryInserts();
    const QVariantMap r = row(*db, key);
    // Empty snapshot and meta values are stored as a single space, while an empty favicon stays
    // empty.
    QCOMPARE(r.value("snapshot").toString(), QStringLiteral(" "));
    QCOMPARE(r.value("meta").toString(), QStringLiteral(" "));
    QCOMPARE(r.value("favicon").toString(), QString());
    QCOMPARE(r.value("quality").toInt(), 480);
    // The one quality argument fills both quality columns.
    QCOMPARE(r.value("spec_quality").toInt(), 480);
    QCOMPARE(r.value("has_cc").toInt(), 1);
    QCOMPARE(r.value("show_snapshot").toInt(), 0);
    QCOMPARE(r.value("filesize").toLongLong(), 5000000000LL);
    QCOMPARE(r.value("locationId").toInt(), 4);
    QCOMPARE(r.value("is_batch").toInt(), 1);
    QCOMPARE(r.value("state").toInt(), 3);
    QCOMPARE(r.value("playlist_head").toString(), QStringLiteral("head"));
    QCOMPARE(r.value("sourceUrl").toString(), QStringLiteral("https://page.example/x"));
    const QString stored = r.value("downloadUrl").toString();
    // Comparing the stored text itself requires that encrypting the same address with the same
    // passphrase gives the same result each time. The line after it checks the way back.
    QCOMPARE(stored, aesEncryptString(address, CryptoConstants::storedUrlPassphrase()));
    QCOMPARE(aesDecryptString(stored, CryptoConstants::storedUrlPassphrase(), true), address);
    // The creation time depends on when the test runs, so only its presence is checked.
    QVERIFY(!r.value("createtm").toString().isEmpty());
}

void TestLibraryWrites::emptySourceUrlIsWritten()
{
    auto db = open();
    const int key = queue(*db, QStringLiteral("no source"), QString(), QString());
    db->waitForLibraryInserts();
    const QVariantMap r = row(*db, key);
    // Proves that the row exists; without it the two empty comparisons below would also pass on an
    // empty map.
    QCOMPARE(r.value("title").toString(), QStringLiteral("no source"));
    QCOMPARE(r.value("sourceUrl").toString(), QString());
    // An empty address is stored empty, not as the encrypted form of an empty text.
    QCOMPARE(r.value("downloadUrl").toString(), QString());
}

void TestLibraryWrites::writeRightAfterInsert_data()
{
    // The operation name picks the branch in writeRightAfterInsert(), so a new row here needs a
    // branch there. The expected value should differ from what queue() stores, or the check would
    // pass without any write.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("state") << "state" << "state" << QVariant(1);
    QTest::newRow("hide") << "hide" << "state" << QVariant(2);
    QTest::newRow("hide list") << "hideList" << "state" << QVariant(2);
    QTest::newRow("file size") << "size" << "filesize" << QVariant(777);
    QTest::newRow("item") << "item" << "title" << QVariant(QStringLiteral("renamed"));
    QTest::newRow("location") << "location" << "locationId" << QVariant(9);
    QTest::newRow("file") << "file" << "relativepath" << QVariant(QStringLiteral("music/a.mp3"));
    QTest::newRow("duration url") << "durationUrl" << "duration" << QVariant(QStringLiteral("09:09"));
    // This call takes no key. It reaches the row because queue() uses medialocation 0x12 by
    // default, which has the 0x10 bit set.
    QTest::newRow("hide unarchived") << "hideUnarchived" << "state" << QVariant(2);
    QTest::newRow("progress") << "progress" << "downloaded_size" << QVariant(4096);
}

void TestLibraryWrites::writeRightAfterInsert()
{
    QFETCH(QString, operation);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    auto db = open();
    // A burst keeps the worker busy, so the last row is still queued when
    // the write addressed to it arrives.
    int key = 0;
    for (int i = 0; i < 300; ++i)
        key = queue(*db, QStringLiteral("row %1").arg(i));
    if (operation == "state")
        db->updateLibraryState(key, 1);
    else if (operation == "hide")
        db->deleteLibraryItem(key);
    else if (operation == "hideList")
        db->deleteLibraryItems({key});
    else if (operation == "size")
        db->updateLibraryFileSize(key, 777);
    else if (operation == "item")
        db->updateLibraryItem(key, QStringLiteral("01:00"), QString(), QStringLiteral("renamed"), 1, QString(),
                              QString(), 0, 0, 1, 0x12, QString());
    else if (operation == "location")
        db->updateLibraryLocationId(key, 9);
    else if (operation == "file")
        db->updateLibraryFile(key, 5, 0x1, QStringLiteral("music/a.mp3"), QStringLiteral("02:00"));
    else if (operation == "durationUrl")
        db->updateLibraryDurationUrl(key, QStringLiteral("09:09"), QStringLiteral("https://m.example/b"), 0x2);
    else if (operation == "hideUnarchived")
        db->deleteLibraryByMediaLocation();
    else if (operation == "progress")
        db->updateLibraryProgress({{key - 1, 1024}, {key, 4096}});
    // The caller does not wait for the row: its write queues behind it,
    // and is on the row once the queue is written, never lost before it.
    db->waitForLibraryInserts();
    // The expected values are int variants while SQLite returns 64-bit integers; QVariant compares
    // numbers by value, so the types need not match.
    QCOMPARE(row(*db, key).value(column), expected);
    // The later write must change the row in place, neither dropping a queued row nor adding one.
    QCOMPARE(count(*db), 300);
}

void TestLibraryWrites::quitDrainsQueueThenWritesDirectly()
{
    auto db = open();
    QList<int> keys;
    for (int i = 0; i < 1000; ++i)
        keys << queue(*db, QStringLiteral("row %1").arg(i));
    // The application's quit ends the worker after it wrote everything.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    // The quit posted above is only delivered once this event loop runs, and exec() returns after
    // it.
    QCoreApplication::exec();
    // There is no waitForLibraryInserts() here on purpose: a full count shows that quitting alone
    // emptied the queue.
    QCOMPARE(count(*db), 1000);
    QCOMPARE(count(*db, QStringLiteral("insert_time BETWEEN %1 AND %2").arg(keys.first()).arg(keys.last())), 1000);
    // After the worker ended, an insert is on disk when the call returns.
    const int late = queue(*db, QStringLiteral("late"));
    // The numbering goes on without a gap although the insert now takes the direct path.
    QCOMPARE(late, keys.last() + 1);
    QCOMPARE(row(*db, late).value("title").toString(), QStringLiteral("late"));
}

void TestLibraryWrites::keysBeyondBatch()
{
    // With batches of 3, ten keys need four batches, so the loop below crosses a batch border
    // after the third, sixth and ninth key.
    auto db = open(3);
    QList<int> keys;
    for (int i = 0; i < 10; ++i)
        keys << queue(*db, QStringLiteral("k%1").arg(i));
    for (int i = 1; i < keys.size(); ++i)
        QCOMPARE(keys.at(i), keys.at(i - 1) + 1);
    db->waitForLibraryInserts();
    QCOMPARE(count(*db), 10);
    QCOMPARE(count(*db, QStringLiteral("insert_time = %1").arg(keys.last())), 1);
}

void TestLibraryWrites::boundValuesKeepPercentAndQuotes()
{
    auto db = open();
    const int key = queue(*db, QStringLiteral("x"));
    // A percent mark followed by a digit would be replaced if the SQL were put together with
    // QString::arg(), and an apostrophe would end a quoted literal. Both survive only when values
    // are bound.
    const QString address = QStringLiteral("https://m.example/a?b=%2&c='%1'");
    db->updateLibraryItem(key, QStringLiteral("%2'"), address, QStringLiteral("Title %1'"), 42, QStringLiteral("s'%3"),
                          QStringLiteral("f%4'"), 1, 1, 0, 0x2, QStringLiteral("{\"k\":\"it's %1\"}"));
    // The update queues behind the row it addresses.
    db->waitForLibraryInserts();
    QVariantMap r = row(*db, key);
    QCOMPARE(r.value("duration").toString(), QStringLiteral("%2'"));
    QCOMPARE(aesDecryptString(r.value("downloadUrl").toString(), CryptoConstants::storedUrlPassphrase(), true), address);
    QCOMPARE(r.value("title").toString(), QStringLiteral("Title %1'"));
    QCOMPARE(r.value("filesize").toLongLong(), 42);
    QCOMPARE(r.value("snapshot").toString(), QStringLiteral("s'%3"));
    QCOMPARE(r.value("favicon").toString(), QStringLiteral("f%4'"));
    QCOMPARE(r.value("meta").toString(), QStringLiteral("{\"k\":\"it's %1\"}"));
    QCOMPARE(r.value("show_snapshot").toInt(), 0);

    // The queue is empty by now, so this update is expected in the file when the call returns and
    // is read without another wait.
    db->updateLibraryFile(key, 9, 0x2, QStringLiteral("it's/%1%2.mp4"), QStringLiteral("%1"));
    r = row(*db, key);
    QCOMPARE(r.value("relativepath").toString(), QStringLiteral("it's/%1%2.mp4"));
    QCOMPARE(r.value("duration").toString(), QStringLiteral("%1"));
    QCOMPARE(r.value("filesize").toLongLong(), 9);
}

// A parse answer's title is what the lists and the player show: it is
// kept as given, punctuation and all; only its file's name is made safe.
void TestLibraryWrites::titleKeptAsGivenAndFavicon()
{
    auto db = open();
    const int key = db->libraryWithSnapshotInsert(QString(), QStringLiteral("fav.png"), 0, 0, 0, QStringLiteral("t"), 1,
                                                  QStringLiteral("mp3"), QString(), 0x1, 1, QString(), QString(),
                                                  QString(), QStringLiteral("s"), 0, 3, QString());
    const QString title = QStringLiteral("Rock & Roll! {Live}_2 – Ünïcode 日本 ① (file is 128k): a stand-in");
    // The favicon argument is empty here, and the check below expects the stored fav.png to
    // remain: an empty favicon in an update does not erase the old one.
    db->updateLibraryItem(key, QString(), QString(), title, 1, QString(), QString(), 0, 0, 1, 0x1, QString());
    db->waitForLibraryInserts();
    const QVariantMap r = row(*db, key);
    QCOMPARE(r.value("title").toString(), title);
    QCOMPARE(r.value("favicon").toString(), QStringLiteral("fav.png"));
}

void TestLibraryWrites::hides()
{
    auto db = open();
    // The four locations separate the two groups: 0x1 and 0x2 lack the 0x10 bit, 0x10 and 0x11
    // have it, and deleteLibraryByMediaLocation() is to hide only the latter two.
    const int a = queue(*db, QStringLiteral("a"), QStringLiteral("s"), QString(), 0x1);
    const int b = queue(*db, QStringLiteral("b"), QStringLiteral("s"), QString(), 0x2);
    const int c = queue(*db, QStringLiteral("c"), QStringLiteral("s"), QString(), 0x10);
    const int d = queue(*db, QStringLiteral("d"), QStringLiteral("s"), QString(), 0x11);
    db->waitForLibraryInserts();
    // An empty list must hide nothing, rather than turn into a condition that matches all rows.
    db->deleteLibraryItems({});
    QCOMPARE(count(*db, QStringLiteral("state = 2")), 0);
    db->updateLibraryFileSize(b, 55);
    QCOMPARE(count(*db, QStringLiteral("filesize = 55")), 1);
    db->deleteLibraryByMediaLocation();
    QCOMPARE(row(*db, c).value("state").toInt(), 2);
    QCOMPARE(row(*db, d).value("state").toInt(), 2);
    QCOMPARE(row(*db, a).value("state").toInt(), 3);
    db->deleteLibraryItems({a, b});
    // Two rows hidden by location plus two by key make 4. Hiding sets state 2 and keeps the row,
    // which is why they can still be counted.
    QCOMPARE(count(*db, QStringLiteral("state = 2")), 4);
}

void TestLibraryWrites::directInsert()
{
    auto db = open();
    // Unlike the queued insert, this returns the row's fileId, and the row can be read at once
    // without waiting.
    const int fileId = db->libraryInsert(QStringLiteral("imported"), 10, QStringLiteral("mp3"), QString(), 0x1, 1,
                                         QStringLiteral("a.mp3"), QStringLiteral("00:10"), 0,
                                         QStringLiteral("https://m.example/a.mp3"), QString(), 3);
    QVERIFY(fileId > 0);
    QSqlQuery query(db->getConnection());
    QVERIFY(query.exec(QStringLiteral("SELECT insert_time, meta, downloadUrl, spec_quality FROM library WHERE fileId = %1")
                           .arg(fileId)));
    QVERIFY(query.next());
    // A direct insert gets no key of its own: insert_time stays 0, so the row has to be found by
    // fileId.
    QCOMPARE(query.value(0).toInt(), 0);
    QCOMPARE(query.value(1).toString(), QStringLiteral(" "));
    QCOMPARE(aesDecryptString(query.value(2).toString(), CryptoConstants::storedUrlPassphrase(), true),
             QStringLiteral("https://m.example/a.mp3"));
}

// Creates a QCoreApplication without a GUI, which the quit test needs for its event loop. The moc
// include below it supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLibraryWrites)
#include "tst_library_writes.moc"
