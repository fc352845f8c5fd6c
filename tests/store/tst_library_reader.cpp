#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"
#include "store/LibraryData.h"
#include "store/LibraryItem.h"
#include "store/LibraryRowReader.h"

#include <QMutex>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

QMutex g_logMutex;
QStringList g_log;

void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&g_logMutex);
    g_log << message;
}

// The process's mappings that are advised for huge pages ("hg" among the
// flags /proc/self/smaps lists for each).
QVector<QPair<quintptr, quintptr>> hugePageAdvisedRanges()
{
    QVector<QPair<quintptr, quintptr>> ranges;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    // Reported with a size of 0: read whole, not line by line to atEnd().
    if (!smaps.open(QIODevice::ReadOnly))
        return ranges;
    QPair<quintptr, quintptr> current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        // A mapping starts with "start-end perms ...", its fields with
        // "Name:".
        const int dash = line.indexOf('-');
        const int blank = line.indexOf(' ');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = dash > 0 ? line.left(dash).toULongLong(&startRead, 16) : 0;
        const quintptr end = blank > dash ? line.mid(dash + 1, blank - dash - 1).toULongLong(&endRead, 16) : 0;
        if (startRead && endRead) {
            current = {start, end};
        } else if (line.startsWith("VmFlags:") && line.split(' ').contains("hg")) {
            ranges.append(current);
        }
    }
    return ranges;
}

// Whether the system gives huge pages where they are asked for now: a
// probe of one, advised and touched.
bool systemGivesHugePages()
{
    const std::size_t hugePage = std::size_t(2) << 20;
    void *area = mmap(nullptr, 2 * hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return false;
    const quintptr start = (reinterpret_cast<quintptr>(area) + hugePage - 1) & ~quintptr(hugePage - 1);
    bool given = false;
    if (madvise(reinterpret_cast<void *>(start), hugePage, MADV_HUGEPAGE) == 0) {
        std::memset(reinterpret_cast<void *>(start), 1, hugePage);
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        if (smaps.open(QIODevice::ReadOnly)) {
            bool inProbe = false;
            for (const QByteArray &line : smaps.readAll().split('\n')) {
                const int dash = line.indexOf('-');
                bool read = false;
                const quintptr from = dash > 0 ? line.left(dash).toULongLong(&read, 16) : 0;
                if (read && line.indexOf(' ') > dash)
                    inProbe = from == start;
                else if (inProbe && line.startsWith("AnonHugePages:"))
                    given = line.mid(14).trimmed().split(' ').value(0).toLongLong() > 0;
            }
        }
    }
    munmap(area, 2 * hugePage);
    return given;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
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
    void recordsOfALongReadInHugePages();

private:
    int addRow(const QString &title, const QString &downloadUrl, int medialocation, int state, int locationId,
               const QString &relativepath);
    QVector<LibraryItemPtr> loadThroughLibraryData(const QString &sql);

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
    QSignalSpy spy(reader, &LibraryData::sLibraryGet);
    thread.start();
    QMetaObject::invokeMethod(reader, &LibraryData::doInit, Qt::QueuedConnection);
    QMetaObject::invokeMethod(reader, [reader, sql] { reader->doLibraryGet(sql); }, Qt::QueuedConnection);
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
        QSignalSpy spy(&first, &LibraryData::sLibraryGet);
        first.doLibraryGet(LibraryRowReader::selection() + QStringLiteral("AND title = 'nothing here'"));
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
    const QVector<LibraryItemPtr> read = data.queryLibraryItems(LibraryRowReader::wholeLibrary());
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
    const qint64 held = qint64(after.uordblks + after.hblkhd) - qint64(before.uordblks + before.hblkhd);
    const qint64 perRow = held / rows;
    const bool addressRead = !items.isEmpty() && items.first()->downloadUrl.startsWith(QLatin1String("https://"));
    const int read = items.size();
    items.clear();
    // The other cases count the library's rows: these go whatever the outcome.
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE locationId = ?"), {location}));

    QCOMPARE(read, rows);
    QVERIFY(addressRead);
    // The record with its QObject and reference count, and six texts of 17
    // to 64 characters: about 1.3 KB. Per-transfer state kept inline in
    // every record makes it 2.5 KB.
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

// Most of a long read's records land on heap pages touched for the first
// time, a fault each at 4 KB; the reader has the heap it fills advised for
// huge pages, a fault each at 2 MB. Whether the system then gives them is
// its own affair: where it gives them, the read takes fewer faults than the
// pages its records lie on; where not, the records lie in advised memory.
void TestLibraryReader::recordsOfALongReadInHugePages()
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    QSKIP("The heap is advised where glibc's allocator is in use.");
#endif
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        QSKIP("This kernel has no transparent huge pages.");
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

    // On a thread of its own, as the program reads: a thread's blocks come
    // from a heap of its own.
    const long faultsBefore = minorFaults();
    const QVector<LibraryItemPtr> items =
        loadThroughLibraryData(LibraryRowReader::selection() + QStringLiteral("AND lib.locationId = %1").arg(location));
    const long faults = minorFaults() - faultsBefore;
    const QVector<QPair<quintptr, quintptr>> advised = hugePageAdvisedRanges();
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library WHERE locationId = ?"), {location}));
    QCOMPARE(items.size(), rows);

    int inAdvised = 0;
    QSet<quintptr> smallPages;
    for (const LibraryItemPtr &item : items) {
        const auto record = reinterpret_cast<quintptr>(item.data());
        const auto title = reinterpret_cast<quintptr>(item->title.constData());
        smallPages << record / 4096 << title / 4096;
        const auto holds = [](const QPair<quintptr, quintptr> &range, quintptr at) {
            return at >= range.first && at < range.second;
        };
        if (std::any_of(advised.begin(), advised.end(), [&](const auto &range) { return holds(range, record); })
            && std::any_of(advised.begin(), advised.end(), [&](const auto &range) { return holds(range, title); }))
            ++inAdvised;
    }
    // The first few hundred rows come before the advice, those up to the
    // next 2 MB boundary fill small pages, and some blocks reuse space freed
    // earlier in the heap.
    QVERIFY2(inAdvised >= rows / 2, qPrintable(QStringLiteral("%1 of %2 records").arg(inAdvised).arg(rows)));
    // The whole read (the store's pages, the thread, the records) took
    // fewer faults than the records' pages alone would at 4 KB.
    if (systemGivesHugePages()) {
        QVERIFY2(faults < smallPages.size(),
                 qPrintable(QStringLiteral("%1 faults, records on %2 pages").arg(faults).arg(smallPages.size())));
    }
}

QTEST_GUILESS_MAIN(TestLibraryReader)
#include "tst_library_reader.moc"
