#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"
#include "store/LibraryData.h"
#include "store/LibraryItem.h"
#include "store/LibraryItemArena.h"
#include "store/LibraryTextArena.h"
#include "store/LibraryRowReader.h"

#include <QMutex>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>

namespace {

QMutex g_logMutex;
QStringList g_log;

void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&g_logMutex);
    g_log << message;
}

// The process's mappings: start and end of each.
QVector<QPair<quintptr, quintptr>> mappings()
{
    QVector<QPair<quintptr, quintptr>> ranges;
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Reported with a size of 0: read whole, not line by line to atEnd().
    if (!maps.open(QIODevice::ReadOnly))
        return ranges;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int blank = line.indexOf(' ');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = dash > 0 ? line.left(dash).toULongLong(&startRead, 16) : 0;
        const quintptr end = blank > dash ? line.mid(dash + 1, blank - dash - 1).toULongLong(&endRead, 16) : 0;
        if (startRead && endRead)
            ranges.append({start, end});
    }
    return ranges;
}

// Whether any mapping of the process holds the address.
bool isMapped(const void *address)
{
    const auto at = reinterpret_cast<quintptr>(address);
    const auto ranges = mappings();
    return std::any_of(ranges.begin(), ranges.end(),
                       [at](const auto &range) { return at >= range.first && at < range.second; });
}

// Minor page faults of the calling thread so far.
long threadMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Every field a library read fills, compared one by one.
bool sameRecord(const LibraryItem &a, const LibraryItem &b, QString *differs)
{
    const QList<QPair<const char *, QPair<QString, QString>>> texts = {
        {"title", {a.title, b.title}},
        {"downloadUrl", {a.downloadUrl, b.downloadUrl}},
        {"sourceUrl", {a.sourceUrl, b.sourceUrl}},
        {"format", {a.format, b.format}},
        {"duration", {a.duration, b.duration}},
        {"createtm", {a.createtm, b.createtm}},
        {"relativepath", {a.relativepath, b.relativepath}},
        {"path", {a.path, b.path}},
        {"snapshot", {a.snapshot, b.snapshot}},
        {"favicon", {a.favicon, b.favicon}},
        {"meta", {a.meta, b.meta}},
        {"playlist_head", {a.playlist_head, b.playlist_head}},
        {"errorText", {a.errorText, b.errorText}},
    };
    for (const auto &text : texts) {
        if (text.second.first != text.second.second || text.second.first.isNull() != text.second.second.isNull()) {
            *differs = QStringLiteral("%1: \"%2\" / \"%3\"")
                           .arg(QLatin1String(text.first), text.second.first.left(80), text.second.second.left(80));
            return false;
        }
    }
    const QList<QPair<const char *, QPair<qint64, qint64>>> numbers = {
        {"insert_time", {a.insert_time, b.insert_time}},
        {"filesize", {a.filesize, b.filesize}},
        {"medialocation", {a.medialocation, b.medialocation}},
        {"state", {a.state, b.state}},
        {"locationId", {a.locationId, b.locationId}},
        {"quality", {a.quality, b.quality}},
        {"spec_quality", {a.spec_quality, b.spec_quality}},
        {"has_cc", {a.has_cc, b.has_cc}},
        {"show_snapshot", {a.show_snapshot, b.show_snapshot}},
        {"is_batch", {a.is_batch, b.is_batch}},
        {"httpCode", {a.getHttpCode(), b.getHttpCode()}},
        {"failureKept", {a.failureKept, b.failureKept}},
    };
    for (const auto &number : numbers) {
        if (number.second.first != number.second.second) {
            *differs = QStringLiteral("%1: %2 / %3")
                           .arg(QLatin1String(number.first))
                           .arg(number.second.first)
                           .arg(number.second.second);
            return false;
        }
    }
    return true;
}

const QString kSignedUrl = QStringLiteral("https://media.example/b.mp4?token=SIGNED-SECRET");

} // namespace

class TestLibraryReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void readerOnItsOwnThread();
    void emptyResultAndOwnConnection();
    void directReadMatchesDriver_data();
    void directReadMatchesDriver();
    void wholeLibraryInItsStatementsOrder_data();
    void wholeLibraryInItsStatementsOrder();
    void recordsHoldLittlePerRow();
    void addressesOfManyRows();
    void arenaBlocksLiveWithTheirRecords();
    void recordsOfALongReadSideBySide();
    void wholeReadTextsAsTheHeapReadsThem_data();
    void wholeReadTextsAsTheHeapReadsThem();
    void wholeReadTextsOutliveTheirRecords();
    void wholeReadFaultsFewPages();
    // Takes all of the texts' storage: last.
    void wholeReadTextsPastTheCap();

private:
    int addRow(const QString &title, const QString &downloadUrl, int medialocation, int state, int locationId,
               const QString &relativepath);
    // The records of sql, or of the whole library when sql is empty, read
    // by a LibraryData on a thread of its own.
    QVector<LibraryItemPtr> loadThroughLibraryData(const QString &sql);
    // Compares the whole read with the same rows read onto the heap.
    void compareWholeReadWithHeapRead(bool inArena);

    Database *m_db = nullptr;
    int m_noSlash = 0;
    int m_slash = 0;
    int m_nextInsertTime = 5000;
    QHash<QString, int> m_ids;
};

void TestLibraryReader::initTestCase()
{
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    m_db = Database::instance();
    m_noSlash = m_db->insertLocation(QStringLiteral("/data/Music"));
    m_slash = m_db->insertLocation(QStringLiteral("/data/Video/"));
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QByteArray directKey = passphrase;
    directKey.resize(16);

    m_ids[QStringLiteral("plain")] = addRow(QStringLiteral("plain"), QStringLiteral("http://a.example/a.mp3"), 1, 1,
                                            m_noSlash, QStringLiteral("a.mp3"));
    m_ids[QStringLiteral("encrypted")] = addRow(QStringLiteral("encrypted"), aesEncryptString(kSignedUrl, passphrase),
                                                2, 3, m_slash, QStringLiteral("sub/b.mp4"));
    m_ids[QStringLiteral("direct key")] = addRow(QStringLiteral("direct key"),
                                                 aesEncryptString(QStringLiteral("https://c.example/c.mp3"), directKey),
                                                 1, 1, m_noSlash, QStringLiteral("c.mp3"));
    m_ids[QStringLiteral("undecryptable")] = addRow(QStringLiteral("undecryptable"), QStringLiteral("bm90IGFuIGFkZHJlc3M="),
                                                    1, 1, m_noSlash, QStringLiteral("d.mp3"));
    m_ids[QStringLiteral("downloading")] = addRow(QStringLiteral("downloading"), QString(), 0x12, 3, m_slash,
                                                  QStringLiteral("../work/e.mp4"));
    addRow(QStringLiteral("deleted"), QString(), 1, 2, m_noSlash, QStringLiteral("f.mp3"));
    addRow(QStringLiteral("no location"), QString(), 1, 1, 9999, QStringLiteral("g.mp3"));
    QVERIFY(m_db->exec(QStringLiteral("UPDATE library SET playlist_head = 'head', createtm = '2024-05-31 09:07:33' "
                                      "WHERE title = 'plain'")));
}

void TestLibraryReader::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

int TestLibraryReader::addRow(const QString &title, const QString &downloadUrl, int medialocation, int state,
                              int locationId, const QString &relativepath)
{
    const int insertTime = m_nextInsertTime++;
    m_db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                              "medialocation, state, locationId, relativepath, insert_time) "
                              "VALUES(?, 1234567890123, ?, 'https://page.example/', 'mp3', '01:02', ?, ?, ?, ?, ?)"),
               {title, downloadUrl, medialocation, state, locationId, relativepath, insertTime});
    return insertTime;
}

QVector<LibraryItemPtr> TestLibraryReader::loadThroughLibraryData(const QString &sql)
{
    QThread thread;
    auto *reader = new LibraryData;
    reader->moveToThread(&thread);
    connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    QSignalSpy spy(reader, sql.isEmpty() ? &LibraryData::sLibraryGet : &LibraryData::sDownloadedGet);
    thread.start();
    QMetaObject::invokeMethod(reader, &LibraryData::doInit, Qt::QueuedConnection);
    if (sql.isEmpty())
        QMetaObject::invokeMethod(reader, &LibraryData::doWholeLibraryGet, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(reader, [reader, sql] { reader->doDownloadedGet(sql); }, Qt::QueuedConnection);
    const bool got = spy.wait(10000);
    thread.quit();
    thread.wait();
    if (!got)
        return {};
    return spy.first().first().value<QVector<LibraryItemPtr>>();
}

void TestLibraryReader::readerOnItsOwnThread()
{
    {
        QMutexLocker locker(&g_logMutex);
        g_log.clear();
    }
    qInstallMessageHandler(collectLog);
    const QVector<LibraryItemPtr> items =
        loadThroughLibraryData(LibraryRowReader::selection() + QStringLiteral("ORDER BY fileId DESC"));
    qInstallMessageHandler(nullptr);

    QStringList titles;
    QHash<QString, LibraryItemPtr> byTitle;
    for (const LibraryItemPtr &item : items) {
        titles << item->title;
        byTitle.insert(item->title, item);
    }
    // Hidden rows and rows without a location row are not returned.
    QCOMPARE(titles, QStringList({"downloading", "undecryptable", "direct key", "encrypted", "plain"}));

    const LibraryItemPtr plain = byTitle.value(QStringLiteral("plain"));
    QCOMPARE(plain->downloadUrl, QStringLiteral("http://a.example/a.mp3"));
    QCOMPARE(plain->path, QStringLiteral("/data/Music/a.mp3"));
    QCOMPARE(plain->playlist_head, QStringLiteral("head"));
    QCOMPARE(plain->createtm, QStringLiteral("2024/05/31 09:07"));
    QCOMPARE(plain->filesize, Q_INT64_C(1234567890123));
    QCOMPARE(plain->locationId, m_noSlash);
    QCOMPARE(plain->state, 1);
    QCOMPARE(plain->insert_time, m_ids.value(QStringLiteral("plain")));
    QCOMPARE(plain->sourceUrl, QStringLiteral("https://page.example/"));

    const LibraryItemPtr encrypted = byTitle.value(QStringLiteral("encrypted"));
    QCOMPARE(encrypted->downloadUrl, kSignedUrl);
    QCOMPARE(encrypted->path, QStringLiteral("/data/Video/sub/b.mp4"));
    QCOMPARE(encrypted->state, 3);
    QCOMPARE(byTitle.value(QStringLiteral("direct key"))->downloadUrl, QStringLiteral("https://c.example/c.mp3"));
    QCOMPARE(byTitle.value(QStringLiteral("undecryptable"))->downloadUrl, QString());
    QCOMPARE(byTitle.value(QStringLiteral("downloading"))->path,
             StoragePath::storagePath() + QStringLiteral("../work/e.mp4"));

    // Signed addresses carry tokens: they never reach the log.
    QMutexLocker locker(&g_logMutex);
    QVERIFY2(!g_log.join(QLatin1Char('\n')).contains(QStringLiteral("SIGNED-SECRET")), qPrintable(g_log.join('\n')));
}

void TestLibraryReader::emptyResultAndOwnConnection()
{
    QSet<QString> names;
    {
        LibraryData first;
        LibraryData second;
        names << first.connectionName() << second.connectionName();
        first.doInit();
        second.doInit();
        QSignalSpy spy(&first, &LibraryData::sDownloadedGet);
        first.doDownloadedGet(LibraryRowReader::selection() + QStringLiteral("AND title = 'nothing here'"));
        QCOMPARE(spy.size(), 1);
        QVERIFY(spy.first().first().value<QVector<LibraryItemPtr>>().isEmpty());
        QCOMPARE(second.queryLibraryItems(LibraryRowReader::selection()).isEmpty(), false);
    }
    QCOMPARE(names.size(), 2);
    for (const QString &name : qAsConst(names))
        QVERIFY(!QSqlDatabase::contains(name));
}


// The library reader steps its statements on SQLite itself; what it returns
// must be what the Qt driver's values give, also for odd stored values.
void TestLibraryReader::directReadMatchesDriver_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("store time") << "createtm" << QVariant(QStringLiteral("2023-11-05 23:59:01"));
    QTest::newRow("time with T") << "createtm" << QVariant(QStringLiteral("2023-11-05T08:09:10"));
    QTest::newRow("no such day") << "createtm" << QVariant(QStringLiteral("2023-02-30 10:00:00"));
    QTest::newRow("hour 25") << "createtm" << QVariant(QStringLiteral("2023-02-03 25:00:00"));
    QTest::newRow("short time") << "createtm" << QVariant(QStringLiteral("2023-02-03 10:00"));
    QTest::newRow("time as number") << "createtm" << QVariant(qlonglong(1700000000));
    QTest::newRow("no time") << "createtm" << QVariant(QVariant::String);
    QTest::newRow("quality as text") << "quality" << QVariant(QStringLiteral("720"));
    QTest::newRow("quality with junk") << "quality" << QVariant(QStringLiteral("720p"));
    QTest::newRow("quality as real") << "quality" << QVariant(2.6);
    QTest::newRow("size as real") << "filesize" << QVariant(12.5);
    QTest::newRow("title non-ASCII") << "title" << QVariant(QStringLiteral("Ünïcödé 歌 \U0001F3B5"));
    QTest::newRow("title as number") << "title" << QVariant(qlonglong(42));
    QTest::newRow("title as real") << "title" << QVariant(0.1);
    QTest::newRow("format missing") << "format" << QVariant(QVariant::String);
    QTest::newRow("plain address") << "downloadUrl" << QVariant(QStringLiteral("http://x.example/a"));
    QTest::newRow("address as number") << "downloadUrl" << QVariant(qlonglong(7));
    // Columns whose text a run of rows repeats; the reader shares it.
    QTest::newRow("format other") << "format" << QVariant(QStringLiteral("mp4"));
    QTest::newRow("format prefix") << "format" << QVariant(QStringLiteral("mp"));
    QTest::newRow("format empty") << "format" << QVariant(QString(""));
    QTest::newRow("duration other") << "duration" << QVariant(QStringLiteral("59:59"));
    QTest::newRow("favicon") << "favicon" << QVariant(QStringLiteral("https://site.example/favicon.ico"));
    QTest::newRow("meta") << "meta" << QVariant(QStringLiteral("{\"title\":\"t\"}"));
}

void TestLibraryReader::directReadMatchesDriver()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    const int id = addRow(QStringLiteral("odd"), aesEncryptString(kSignedUrl, CryptoConstants::storedUrlPassphrase()),
                          1, 1, m_noSlash, QStringLiteral("odd.mp3"));
    // Two rows after it share its location: the reader reuses that text.
    const int next = addRow(QStringLiteral("next"), QString(), 2, 1, m_noSlash, QStringLiteral("n.mp4"));
    const int third = addRow(QStringLiteral("third"), QString(), 2, 1, m_slash, QStringLiteral("t.mp4"));
    // The first and the last row hold the value, the middle one the default.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE library SET %1 = ? WHERE insert_time IN (?, ?)").arg(column),
                       {value, id, third}));

    const QString sql = LibraryRowReader::selection()
        + QStringLiteral("AND insert_time IN (%1, %2, %3) ORDER BY insert_time").arg(id).arg(next).arg(third);
    LibraryData data;
    data.doInit();
    const QVector<LibraryItemPtr> direct = data.queryLibraryItems(sql);

    QSqlQuery query(QSqlDatabase::database(data.connectionName()));
    QVERIFY(query.exec(sql));
    const LibraryRowReader reader(query.record(), LibraryRowReader::Mode::Decrypted);
    QVector<LibraryItemPtr> driver;
    while (query.next())
        driver.append(reader.read(query));

    QCOMPARE(direct.size(), 3);
    QCOMPARE(direct.size(), driver.size());
    for (int i = 0; i < direct.size(); ++i) {
        const LibraryItem &a = *direct.at(i);
        const LibraryItem &b = *driver.at(i);
        QCOMPARE(a.title, b.title);
        QCOMPARE(a.createtm, b.createtm);
        QCOMPARE(a.quality, b.quality);
        QCOMPARE(a.filesize, b.filesize);
        QCOMPARE(a.format, b.format);
        QCOMPARE(a.format.isNull(), b.format.isNull());
        QCOMPARE(a.downloadUrl, b.downloadUrl);
        QCOMPARE(a.path, b.path);
        QCOMPARE(a.insert_time, b.insert_time);
        QCOMPARE(a.medialocation, b.medialocation);
        QCOMPARE(a.duration, b.duration);
        QCOMPARE(a.sourceUrl, b.sourceUrl);
        QCOMPARE(a.meta, b.meta);
        QCOMPARE(a.favicon, b.favicon);
        QCOMPARE(a.playlist_head, b.playlist_head);
    }
    QCOMPARE(direct.at(1)->path, QStringLiteral("/data/Music/n.mp4"));
    QCOMPARE(direct.at(2)->path, QStringLiteral("/data/Video/t.mp4"));
}

// The whole library is read unordered and its records put in the
// statement's order: the rows and their order must be those SQLite gives
// for the ordered statement, whatever the stored filing orders are.
void TestLibraryReader::wholeLibraryInItsStatementsOrder_data()
{
    QTest::addColumn<QVariantList>("filedOrders");
    QTest::newRow("filing order over ids") << QVariantList{30, 10, 20};
    QTest::newRow("equal orders by id") << QVariantList{7, 7, 3, 7};
    QTest::newRow("negative and large") << QVariantList{-5, qlonglong(1) << 40, 0, -(qlonglong(1) << 40)};
    QTest::newRow("one as real") << QVariantList{10, 15.5, 20};
    QTest::newRow("one as text") << QVariantList{10, QStringLiteral("soon"), 20};
}

void TestLibraryReader::wholeLibraryInItsStatementsOrder()
{
    QFETCH(QVariantList, filedOrders);
    QVariantList added;
    for (const QVariant &filed : qAsConst(filedOrders)) {
        const int id = addRow(QStringLiteral("filed %1").arg(filed.toString()),
                              aesEncryptString(kSignedUrl, CryptoConstants::storedUrlPassphrase()), 1, 3, m_slash,
                              QStringLiteral("filed.mp3"));
        QVERIFY(m_db->exec(QStringLiteral("UPDATE library SET filed_order = ? WHERE insert_time = ?"), {filed, id}));
        added << id;
    }

    LibraryData data;
    data.doInit();
    const QVector<LibraryItemPtr> read = data.queryWholeLibrary();
    QSqlQuery query(QSqlDatabase::database(data.connectionName()));
    QVERIFY(query.exec(LibraryRowReader::wholeLibrary()));
    const LibraryRowReader reader(query.record(), LibraryRowReader::Mode::Decrypted);
    QVector<LibraryItemPtr> driver;
    while (query.next())
        driver.append(reader.read(query));
    for (const QVariant &id : qAsConst(added))
        QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE insert_time = ?"), {id}));

    QCOMPARE(read.size(), driver.size());
    QVERIFY(read.size() > filedOrders.size());
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(read.at(i)->insert_time, driver.at(i)->insert_time);
        QCOMPARE(read.at(i)->title, driver.at(i)->title);
        QCOMPARE(read.at(i)->downloadUrl, driver.at(i)->downloadUrl);
        QCOMPARE(read.at(i)->path, driver.at(i)->path);
    }
}

// A whole library is read into memory at start, a record per row, and every
// page the records take is faulted in fresh: what a record holds beyond its
// texts is paid ten thousand times over.
void TestLibraryReader::recordsHoldLittlePerRow()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The sanitizer's allocator keeps its own books, which mallinfo2 does not read.");
#endif
    const int rows = 2000;
    const int location = m_db->insertLocation(QStringLiteral("/home/user/Music/Velkora/"));
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QVERIFY(m_db->transaction());
    for (int i = 0; i < rows; ++i) {
        const QString url = QStringLiteral("https://media.example/videoplayback/%1?expire=1718000000&itag=140").arg(i);
        QVERIFY(m_db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                                          "medialocation, state, locationId, relativepath, insert_time, snapshot) "
                                          "VALUES(?, 4000000, ?, ?, 'mp3', '03:25', 1, 3, ?, ?, ?, ?)"),
                           {QStringLiteral("Song number %1 (official audio)").arg(i), aesEncryptString(url, passphrase),
                            QStringLiteral("https://www.example.com/watch?v=%1").arg(i), location,
                            QStringLiteral("Song number %1.mp3").arg(i), 900000 + i,
                            QStringLiteral("https://img.example.com/vi/%1/hq.jpg").arg(i)}));
    }
    QVERIFY(m_db->commit());

    LibraryData data;
    data.doInit();
    const QString sql = LibraryRowReader::selection() + QStringLiteral("AND lib.locationId = %1").arg(location);
    // Warm up the connection's statement and page caches first, so only the
    // records are counted.
    QCOMPARE(data.queryLibraryItems(sql).size(), rows);
    const struct mallinfo2 before = mallinfo2();
    QVector<LibraryItemPtr> items = data.queryLibraryItems(sql);
    const struct mallinfo2 after = mallinfo2();
    // The heap's blocks and the records' own (in blocks of 2 MB, whose
    // unused end is no row's).
    const qint64 held = qint64(after.uordblks + after.hblkhd) - qint64(before.uordblks + before.hblkhd)
        + qint64(items.size()) * qint64(sizeof(LibraryItem));
    const qint64 perRow = held / rows;
    const bool addressRead = !items.isEmpty() && items.first()->downloadUrl.startsWith(QLatin1String("https://"));
    const int read = items.size();
    items.clear();
    // The other cases count the library's rows: these go whatever the outcome.
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE locationId = ?"), {location}));

    QCOMPARE(read, rows);
    QVERIFY(addressRead);
    // The record with its reference count, and six texts of 17 to 64
    // characters: about 1.2 KB. Per-transfer state kept inline in every
    // record makes it 2.5 KB.
    QVERIFY2(perRow <= 1600, qPrintable(QStringLiteral("%1 bytes per row").arg(perRow)));
}


// Addresses are decrypted in batches of rows: every row must still get its
// own, whatever kind its neighbours are and wherever a batch ends.
void TestLibraryReader::addressesOfManyRows()
{
    const int rows = 700;
    const int location = m_db->insertLocation(QStringLiteral("/data/Many/"));
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QByteArray directKey = passphrase;
    directKey.resize(16);
    QHash<int, QString> expected;
    QVERIFY(m_db->transaction());
    for (int i = 0; i < rows; ++i) {
        const QString url = QStringLiteral("https://media.example/many/%1?sig=%2").arg(i).arg(QString(i % 50, 'x'));
        QString stored = aesEncryptString(url, passphrase);
        QString address = url;
        if (i % 7 == 3) {
            stored = aesEncryptString(url, directKey);
        } else if (i % 11 == 5) {
            stored = url;
        } else if (i % 13 == 6) {
            stored = QStringLiteral("bm90IGFuIGFkZHJlc3M=");
            address.clear();
        } else if (i % 17 == 8) {
            stored.clear();
            address.clear();
        }
        expected.insert(700000 + i, address);
        QVERIFY(m_db->exec(QStringLiteral("INSERT INTO library(title, downloadUrl, medialocation, state, locationId, "
                                          "relativepath, insert_time) VALUES('many', ?, 1, 3, ?, 'm.mp3', ?)"),
                           {stored, location, 700000 + i}));
    }
    QVERIFY(m_db->commit());

    LibraryData data;
    data.doInit();
    const QVector<LibraryItemPtr> items = data.queryLibraryItems(
        LibraryRowReader::selection() + QStringLiteral("AND lib.locationId = %1 ORDER BY fileId DESC").arg(location));
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE locationId = ?"), {location}));

    QCOMPARE(items.size(), rows);
    for (const LibraryItemPtr &item : items)
        QCOMPARE(item->downloadUrl, expected.value(item->insert_time));
}

// A block of records is given back when its last record has gone, whichever
// thread ends it, and not before: a record outlives the arena that made it.
void TestLibraryReader::arenaBlocksLiveWithTheirRecords()
{
    const qint64 mappedBefore = LibraryItemArena::mappedBytes();
    QVector<LibraryItemPtr> first;
    LibraryItemPtr spilled;
    {
        LibraryItemArena arena;
        first.append(arena.make(QStringLiteral("2024/01/02 03:04")));
        while (true) {
            LibraryItemPtr item = arena.make();
            // Side by side until the first block is full.
            if (reinterpret_cast<const char *>(item.data())
                != reinterpret_cast<const char *>(first.last().data()) + sizeof(LibraryItem)) {
                spilled = item;
                break;
            }
            first.append(item);
            QVERIFY(first.size() <= 2 * LibraryItemArena::kFirstRecords);
        }
        QVERIFY(first.size() >= LibraryItemArena::kFirstRecords);
        for (int i = 0; i < first.size(); ++i)
            first[i]->title = QStringLiteral("record %1").arg(i);
    }
    QCOMPARE(first.first()->createtm, QStringLiteral("2024/01/02 03:04"));
    // The kernel may join neighbouring blocks into one mapping: what is
    // followed is whether a record's address is still mapped.
    const void *firstBlock = first.first().data();
    const void *secondBlock = spilled.data();
    QVERIFY(isMapped(firstBlock));
    QVERIFY(isMapped(secondBlock));
    QVERIFY(LibraryItemArena::mappedBytes() > mappedBefore);

    // All but the last record of the first block gone: the block stays,
    // and so does what the last one holds.
    const int lastIndex = first.size() - 1;
    LibraryItemPtr last = first.takeLast();
    first.clear();
    QVERIFY(isMapped(firstBlock));
    QCOMPARE(last->title, QStringLiteral("record %1").arg(lastIndex));

    // The last one ends on another thread.
    QThread *ending = QThread::create([record = std::move(last)]() mutable { record.reset(); });
    ending->start();
    QVERIFY(ending->wait(10000));
    delete ending;
    QVERIFY(!isMapped(firstBlock));
    QVERIFY(isMapped(secondBlock));
    spilled.reset();
    QVERIFY(!isMapped(secondBlock));
    QCOMPARE(LibraryItemArena::mappedBytes(), mappedBefore);
}

// A long read places its records side by side in a few blocks of their own
// instead of one heap block each among the texts.
void TestLibraryReader::recordsOfALongReadSideBySide()
{
    const int rows = 6000;
    const int location = m_db->insertLocation(QStringLiteral("/home/user/Music/Long/"));
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QVERIFY(m_db->transaction());
    for (int i = 0; i < rows; ++i) {
        const QString url = QStringLiteral("https://media.example/long/%1?expire=1718000000&itag=140").arg(i);
        QVERIFY(m_db->exec(QStringLiteral("INSERT INTO library(title, downloadUrl, sourceUrl, medialocation, state, "
                                          "locationId, relativepath, insert_time) VALUES(?, ?, ?, 1, 3, ?, ?, ?)"),
                           {QStringLiteral("Long song %1").arg(i), aesEncryptString(url, passphrase),
                            QStringLiteral("https://www.example.com/watch?v=%1").arg(i), location,
                            QStringLiteral("Long song %1.mp3").arg(i), 800000 + i}));
    }
    QVERIFY(m_db->commit());

    // On a thread of its own, as the program reads.
    QVector<LibraryItemPtr> items = loadThroughLibraryData(
        LibraryRowReader::selection() + QStringLiteral("AND lib.locationId = %1 ORDER BY fileId").arg(location));
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE locationId = ?"), {location}));
    QCOMPARE(items.size(), rows);

    int apart = 0;
    for (int i = 0; i < rows; ++i) {
        QCOMPARE(items.at(i)->title, QStringLiteral("Long song %1").arg(i));
        if (i > 0
            && reinterpret_cast<const char *>(items.at(i).data())
                != reinterpret_cast<const char *>(items.at(i - 1).data()) + sizeof(LibraryItem))
            ++apart;
    }
    // A first block of 64 records, then one of 2 MB holds the rest: a gap
    // between them at most.
    QVERIFY2(apart <= 1, qPrintable(QStringLiteral("%1 gaps between records").arg(apart)));
    const qint64 mapped = LibraryItemArena::mappedBytes();
    items.clear();
    QVERIFY(LibraryItemArena::mappedBytes() < mapped);
}

void TestLibraryReader::compareWholeReadWithHeapRead(bool inArena)
{
    // The program's read, on its thread, and the same rows onto the heap.
    const QVector<LibraryItemPtr> whole = loadThroughLibraryData(QString());
    LibraryData data;
    data.doInit();
    const QVector<LibraryItemPtr> heap = data.queryLibraryItems(LibraryRowReader::wholeLibrary());
    QCOMPARE(whole.size(), heap.size());
    QVERIFY(!whole.isEmpty());
    for (int i = 0; i < whole.size(); ++i) {
        QString differs;
        QVERIFY2(sameRecord(*whole.at(i), *heap.at(i), &differs), qPrintable(differs));
        QVERIFY(!LibraryTextArena::holds(heap.at(i)->title));
        const LibraryItem &item = *whole.at(i);
        for (const QString *text : {&item.title, &item.downloadUrl, &item.sourceUrl, &item.format, &item.duration,
                                    &item.createtm, &item.relativepath, &item.path, &item.snapshot, &item.favicon,
                                    &item.meta, &item.playlist_head, &item.errorText}) {
            // Held where the text fits, whatever its UTF-8 takes; on the
            // heap where it is too long.
            const bool fits = !text->isEmpty() && text->size() * 3 <= LibraryTextArena::kLongestText;
            if (inArena && fits)
                QVERIFY2(LibraryTextArena::holds(*text), qPrintable(text->left(80)));
            if (!inArena || text->size() > LibraryTextArena::kLongestText)
                QVERIFY2(!LibraryTextArena::holds(*text), qPrintable(text->left(80)));
        }
    }
}

// The whole read writes its texts into storage of its own; what it reads
// must be what a read onto the heap gives, field by field, for texts of
// any kind: texts too long for that storage go to the heap.
void TestLibraryReader::wholeReadTextsAsTheHeapReadsThem_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("relativepath");
    const QString longest(LibraryTextArena::kLongestText, QLatin1Char('t'));
    QTest::newRow("non-ASCII") << QStringLiteral("Ünïcödé 歌 \U0001F3B5") << QStringLiteral("https://ü.example/歌")
                               << QStringLiteral("歌/Ü.mp3");
    QTest::newRow("empty") << QString("") << QString("") << QString("");
    QTest::newRow("null") << QString() << QString() << QString();
    // A folder and a "/" take 12 characters of the path.
    QTest::newRow("longest kept") << longest << QStringLiteral("https://") + longest.left(16000)
                                  << longest.left(LibraryTextArena::kLongestText - 12);
    QTest::newRow("one past") << longest + QLatin1Char('x') << QStringLiteral("https://") + longest
                              << longest.left(LibraryTextArena::kLongestText - 11);
    QTest::newRow("non-ASCII past") << QString(LibraryTextArena::kLongestText / 2 + 1, QChar(0x6B4C))
                                    << QStringLiteral("https://x/") + QString(9000, QChar(0xFC)) << QStringLiteral("a");
}

void TestLibraryReader::wholeReadTextsAsTheHeapReadsThem()
{
    QFETCH(QString, title);
    QFETCH(QString, address);
    QFETCH(QString, relativepath);
    // Stored encrypted and plain, in a folder with and without a slash.
    const int encrypted =
        addRow(title, address.isEmpty() ? address : aesEncryptString(address, CryptoConstants::storedUrlPassphrase()),
               1, 3, m_slash, relativepath);
    const int plain = addRow(title, address, 2, 1, m_noSlash, relativepath);
    QVERIFY(m_db->exec(QStringLiteral("UPDATE library SET sourceUrl = ?, meta = ?, snapshot = ?, favicon = ?, "
                                      "playlist_head = ?, error_code = 404, error_text = ? WHERE insert_time IN (?, ?)"),
                       {address, title, relativepath, address, title, title, encrypted, plain}));
    QCOMPARE(loadThroughLibraryData(LibraryRowReader::selection() + QStringLiteral("AND insert_time = %1").arg(plain))
                 .value(0)
                 ->title,
             title);
    compareWholeReadWithHeapRead(true);
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE insert_time IN (?, ?)"), {encrypted, plain}));
}

// A text of the whole read may be copied anywhere and outlive its record:
// it stays as it was after every record of the read has gone, and a change
// to a record's field leaves the copies alone.
void TestLibraryReader::wholeReadTextsOutliveTheirRecords()
{
    QStringList titles;
    QStringList paths;
    QStringList addresses;
    QString changedBefore;
    {
        QVector<LibraryItemPtr> items = loadThroughLibraryData(QString());
        QVERIFY(items.size() >= 5);
        for (const LibraryItemPtr &item : qAsConst(items)) {
            QVERIFY(LibraryTextArena::holds(item->title));
            titles << item->title;
            paths << item->path;
            addresses << item->downloadUrl;
        }
        // A change detaches the field from the shared text.
        LibraryItem &first = *items.first();
        changedBefore = first.title;
        first.title.append(QStringLiteral(" (changed)"));
        first.path[0] = QLatin1Char('#');
        QVERIFY(!LibraryTextArena::holds(first.title));
        QVERIFY(!LibraryTextArena::holds(first.path));
        QCOMPARE(titles.first(), changedBefore);
        QVERIFY(!paths.first().startsWith(QLatin1Char('#')));
        // The records end on another thread, as the pages' do.
        QThread *ending = QThread::create([records = std::move(items)]() mutable { records.clear(); });
        ending->start();
        QVERIFY(ending->wait(10000));
        delete ending;
    }
    // Read again onto the heap: the copies hold what the rows hold.
    LibraryData data;
    data.doInit();
    const QVector<LibraryItemPtr> heap = data.queryLibraryItems(LibraryRowReader::wholeLibrary());
    QCOMPARE(heap.size(), titles.size());
    for (int i = 0; i < heap.size(); ++i) {
        QCOMPARE(titles.at(i), heap.at(i)->title);
        QCOMPARE(paths.at(i), heap.at(i)->path);
        QCOMPARE(addresses.at(i), heap.at(i)->downloadUrl);
    }
    QCOMPARE(titles.first(), changedBefore);
}

// Each page a read touches for the first time costs a fault, on virtual
// machines more than reading a row does. The whole read puts its records and
// texts in storage of its own, faulted in a few large pieces, instead of
// heap pages one at a time.
void TestLibraryReader::wholeReadFaultsFewPages()
{
    const int rows = 10000;
    const int location = m_db->insertLocation(QStringLiteral("/home/user/Music/Faults/"));
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QVERIFY(m_db->transaction());
    for (int i = 0; i < rows; ++i) {
        const QString url = QStringLiteral("https://media.example.com/videoplayback/%1?expire=1718000000&ei=abcdef"
                                           "&ip=203.0.113.7&id=o-AbCdEfGhIjKlMnOpQrStUvWxYz&itag=140&source=web")
                                .arg(i);
        QVERIFY(m_db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, "
                                          "duration, meta, medialocation, state, locationId, relativepath, "
                                          "insert_time, filed_order, snapshot) "
                                          "VALUES(?, ?, ?, ?, 'mp3', '03:25', '{\"title\":\"t\"}', 1, 3, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("A song title number %1 (official audio)").arg(i), 4000000 + i,
                            aesEncryptString(url, passphrase), QStringLiteral("https://www.example.com/watch?v=%1").arg(i),
                            location, QStringLiteral("A song title number %1.mp3").arg(i), 1700000000 + i,
                            1700000000 + i, QStringLiteral("https://img.example.com/vi/%1/hqdefault.jpg").arg(i)}));
    }
    QVERIFY(m_db->commit());

    // On a thread of its own, as the program reads, with a connection of
    // its own.
    long faults = -1;
    int read = 0;
    QThread *reading = QThread::create([&faults, &read] {
        LibraryData data;
        data.doInit();
        const long before = threadMinorFaults();
        const QVector<LibraryItemPtr> items = data.queryWholeLibrary();
        faults = threadMinorFaults() - before;
        read = items.size();
    });
    reading->start();
    QVERIFY(reading->wait(60000));
    delete reading;
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE locationId = ?"), {location}));
    QVERIFY(read >= rows);
    // The sanitizers' allocator and shadow memory fault pages of their own
    // (about 1,000 here): the read above still ran under them.
    if (qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        QSKIP("The sanitizers fault pages of their own.");
    // Measured here: about 440 with records and texts in storage of their
    // own and the page cache held small; 750 with the connection's own page
    // cache, 3,000 with the texts on the heap, 3,650 with the records there
    // too.
    QVERIFY2(faults < 600, qPrintable(QStringLiteral("%1 faults for %2 rows").arg(faults).arg(read)));
}

// The texts' storage is kept for the process's life and so is bounded:
// past its end, the whole read puts its texts on the heap, and reads them
// as before.
void TestLibraryReader::wholeReadTextsPastTheCap()
{
    const int id = addRow(QStringLiteral("Past the end ü"), QStringLiteral("http://past.example/a"), 1, 3, m_slash,
                          QStringLiteral("past.mp3"));
    {
        LibraryTextArena filler;
        const QString text(LibraryTextArena::kLongestText, QLatin1Char('f'));
        // Until a text no longer fits; nothing of it is given back.
        while (LibraryTextArena::holds(filler.copy(text))) {
        }
        QString last = filler.copy(QStringLiteral("x"));
        while (LibraryTextArena::holds(last))
            last = filler.copy(QStringLiteral("x"));
        QVERIFY(LibraryTextArena::heldBytes() <= LibraryTextArena::kMostBytes);
        QVERIFY(LibraryTextArena::heldBytes() > LibraryTextArena::kMostBytes - 64);
    }
    compareWholeReadWithHeapRead(false);
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE insert_time = ?"), {id}));
}

QTEST_GUILESS_MAIN(TestLibraryReader)
#include "tst_library_reader.moc"
