/*
 * Opens SQLite stores of different schema versions with Database::init and checks the tables,
 * columns, config values and rows that come out. To test an older store, a Fixture writes it at a
 * path from nextPath() and must be destroyed before a Database opens the same file. The results
 * are then read back raw through columnsOf() and libraryRows(), or through the program's own
 * library reads in shownTitleOf(). Expected ids rest on fresh AUTOINCREMENT tables, where the
 * first library row and the first location row both get id 1.
 */
#include "app/StoragePath.h"
#include "store/Database.h"
#include "store/LibraryRowReader.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Library columns as the schema history added them.
const char *const kLibraryV2 =
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
    "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,"
    "createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,"
    "locationId INTEGER default 1 not null,relativepath  TEXT)";
// Each entry is the tail of an ALTER TABLE ... ADD COLUMN statement. SQLite accepts a NOT NULL
// column there only with a default that is not null, so an entry added here needs both parts.
const char *const kColumnsV3[] = {
    "snapshot TEXT DEFAULT '' NOT NULL", "favicon TEXT DEFAULT '' NOT NULL", "quality INTEGER DEFAULT 0 NOT NULL",
    "has_cc INTEGER DEFAULT 0 NOT NULL", "show_snapshot INTEGER DEFAULT 0 NOT NULL",
    "is_batch INTEGER DEFAULT 0 NOT NULL", "spec_quality INTEGER DEFAULT 0 NOT NULL"};

// One library row for Fixture::build() to write. insertTime is used only where the built schema
// has the insert_time column and is ignored for versions 2 and 10.
struct Row
{
    QString title;
    int locationId;
    int insertTime; // -1: the store has no insert_time column
};

// Writes a store as an older build left it, through its own connection,
// which is closed before the code under test opens the file.
class Fixture
{
public:
    // The counter gives every fixture a connection name of its own, since addDatabase() with a
    // name in use would replace that connection. The local handle ends with the constructor; later
    // calls find the connection again by name.
    explicit Fixture(const QString &path)
        : m_name(QStringLiteral("fixture_%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
    }
    // Runs at the end of the block that holds the fixture, before the test calls init(). The
    // handle from database() is a temporary that is gone by the next statement, as
    // removeDatabase() warns when a handle is still alive. Passing false keeps the lookup from
    // opening the connection.
    ~Fixture()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    // Binds values to the "?" marks in order, so a title such as Rock'n'Roll needs no quoting. A
    // refused statement is printed with its SQL and gives false, which the caller has to check.
    bool exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(sql);
        for (const QVariant &v : values)
            query.addBindValue(v);
        if (!query.exec()) {
            qWarning() << "fixture:" << query.lastError().text() << sql;
            return false;
        }
        return true;
    }

    // version: the schema of that version; 0 means the newest schema with
    // no "dbversion" row.
    bool build(int version, const QList<Row> &rows)
    {
        // The tables every version shares, with library in its version 2 shape. The && chain stops
        // at the first failure, and ok then holds back every later statement, so the result is
        // true only for a store built whole.
        bool ok = exec(QStringLiteral("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                      "param  TEXT NOT NULL, value  TEXT NOT NULL)"))
                  && exec(QString::fromLatin1(kLibraryV2))
                  && exec(QStringLiteral("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                         "path  TEXT NOT NULL)"))
                  && exec(QStringLiteral("CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,"
                                         "fileId  INTEGER,categoryId  INTEGER default 1 not null,path  TEXT,"
                                         "url  TEXT,duration  TEXT,title TEXT)"))
                  && exec(QStringLiteral("CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT "
                                         "NOT NULL,title TEXT)"));
        // Version 0 takes every branch below. Otherwise a branch runs when the version has reached
        // it: 10 gets the columns up to playlist_head but no insert_time, while 15, 16 and 17 all
        // get the same tables as 11. Columns of later steps, such as filed_order, are left for
        // init() to add.
        const bool upTo = version == 0;
        if (upTo || version >= 3) {
            for (const char *column : kColumnsV3)
                ok = ok && addColumn(column);
        }
        if (upTo || version >= 5)
            ok = ok && exec(QStringLiteral("CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT "
                                           "NOT NULL, email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP "
                                           "default (datetime('now', 'localtime')))"));
        if (upTo || version >= 7)
            ok = ok && addColumn("meta TEXT DEFAULT '' NOT NULL");
        if (upTo || version >= 8)
            ok = ok && exec(QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)"));
        if (upTo || version >= 10)
            ok = ok && addColumn("playlist_head TEXT DEFAULT '' NOT NULL");
        const bool hasInsertTime = upTo || version >= 11;
        // The same flag picks the INSERT for the rows further down, because naming insert_time in
        // a table without that column would fail.
        if (hasInsertTime)
            ok = ok && addColumn("insert_time INTEGER DEFAULT 0 NOT NULL");
        if (version != 0)
            ok = ok && exec(QStringLiteral("INSERT INTO config(param, value) VALUES('dbversion', ?)"),
                            {QString::number(version)});
        // The first row of a new table gets id 1, so CurLocationId '1' and every Row with
        // locationId 1 point at /old/music.
        ok = ok && exec(QStringLiteral("INSERT INTO location(path) VALUES(?)"), {QStringLiteral("/old/music")})
             && exec(QStringLiteral("INSERT INTO config(param, value) VALUES('CurLocationId', '1')"));
        // Rows go in one by one in list order and so get fileId 1, 2, 3 and on. Tests count on
        // this when they name a row by its fileId or compare results by index.
        for (const Row &row : rows) {
            if (hasInsertTime)
                ok = ok && exec(QStringLiteral("INSERT INTO library(title, locationId, insert_time) VALUES(?, ?, ?)"),
                                {row.title, row.locationId, row.insertTime});
            else
                ok = ok && exec(QStringLiteral("INSERT INTO library(title, locationId) VALUES(?, ?)"),
                                {row.title, row.locationId});
        }
        return ok;
    }

    // The definition is put into the SQL as text, since a column definition cannot be bound as a
    // value. Tests also call this directly to add a column without raising the stored version.
    bool addColumn(const char *definition)
    {
        return exec(QStringLiteral("ALTER TABLE library ADD COLUMN %1").arg(QLatin1String(definition)));
    }

private:
    static int s_count;
    QString m_name;
};
int Fixture::s_count = 0;

// Gives the names in table order, which newStore() compares exactly. A table that does not exist
// gives an empty list, not an error.
QStringList columnsOf(Database &db, const QString &table)
{
    const QSqlRecord record = db.getConnection().record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// A library row as found in the table after init(). insertTime is -1 when the store has no such
// column, a value no test row stores.
struct LibraryRow
{
    int fileId;
    QString title;
    int locationId;
    int insertTime;
};

// Sorted by fileId, which is the order build() inserted the rows in, so index i here matches index
// i of the test's list. The literal -1 keeps four columns in either query. A query that fails
// gives an empty list, so callers compare the size first or would meet it at first().
QList<LibraryRow> libraryRows(Database &db)
{
    QList<LibraryRow> rows;
    QSqlQuery query(db.getConnection());
    const bool hasInsertTime = columnsOf(db, QStringLiteral("library")).contains(QStringLiteral("insert_time"));
    query.exec(hasInsertTime ? QStringLiteral("SELECT fileId, title, locationId, insert_time FROM library ORDER BY fileId")
                             : QStringLiteral("SELECT fileId, title, locationId, -1 FROM library ORDER BY fileId"));
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toInt()});
    return rows;
}

// A row's meta as a parse answer stores it.
QString metaOf(const QString &title)
{
    // The title goes into the JSON unescaped, so a caller must pass text already escaped for JSON:
    // "\\n" in the C++ source arrives as a backslash and an n, which a JSON parser reads as a line
    // break.
    return QStringLiteral("{\n    \"album\": \"\",\n    \"artist\": \"A\",\n    \"title\": \"%1\"\n}\n").arg(title);
}

// The title of the row the library reads show, by fileId.
QString shownTitleOf(Database &db, int fileId)
{
    // Items are matched by insert_time, so the row's value is looked up first and then sought
    // among the items read. Rows in one store therefore need different insert times, or the first
    // match would answer for both. The two texts in angle brackets let a failed comparison tell a
    // missing row from one the library read left out.
    QSqlQuery query(db.getConnection());
    query.prepare(QStringLiteral("SELECT insert_time FROM library WHERE fileId = ?"));
    query.addBindValue(fileId);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    const int insertTime = query.value(0).toInt();
    for (const LibraryItemPtr &item : db.queryLibraryItems(LibraryRowReader::selection())) {
        if (item->insert_time == insertTime)
            return item->title;
    }
    return QStringLiteral("<not read>");
}

// newStore() asks only that each of these is present, so a further table in the store does not
// fail it.
const QStringList kTables = {
    QStringLiteral("config"),   QStringLiteral("library"),          QStringLiteral("location"),
    QStringLiteral("playlist"), QStringLiteral("playlistcategory"), QStringLiteral("login_emails"),
    QStringLiteral("downloaded_subtitles"), QStringLiteral("owed_tags")};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. All tests share one temporary folder but no store file.
// StoragePath::instance() is outside any one Database, so it is read only after init() has opened
// the store in question.
class tst_DbSchema : public QObject
{
    Q_OBJECT

private slots:
    void newStore_data();
    void newStore();
    void secondStartKeepsStore();
    void migratesAndKeepsRows_data();
    void migratesAndKeepsRows();
    void failedStepLeavesVersionBelow();
    void columnAlreadyAddedCountsAsDone();
    void currentLocationRestored();
    void lostCurrentLocationReusesDefaultRow();
    void olderRowsShowTheTitleTheirMetaNames_data();
    void olderRowsShowTheTitleTheirMetaNames();
    void titlesRestoredWholeOrNotAtAll();

private:
    QTemporaryDir m_dir;
    // Every call moves the counter on: store1.db, then store2.db. A test that opens its store
    // again must keep the path it got, and each data row gets a new file because the test function
    // runs once per row.
    int m_files = 0;
    QString nextPath() { return m_dir.filePath(QStringLiteral("store%1.db").arg(++m_files)); }
};

// SQLite takes a file of zero length for an empty database, so both cases must end in the same
// complete store.
void tst_DbSchema::newStore_data()
{
    QTest::addColumn<bool>("emptyFile");
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

void tst_DbSchema::newStore()
{
    QFETCH(bool, emptyFile);
    const QString path = nextPath();
    if (emptyFile) {
        // Opening for writing creates the file, and the end of this block closes it, still empty,
        // before init() opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    Database db;
    QVERIFY(db.init(path));

    const QStringList tables = db.getConnection().tables();
    for (const QString &table : kTables)
        QVERIFY2(tables.contains(table), qPrintable(table));
    // Compared as a whole list, so a missing, extra or moved column fails. A schema change that
    // adds a library column must add it here at the same position.
    const QStringList expectedColumns = {
        "fileId", "title", "filesize", "downloadUrl", "sourceUrl", "format", "duration", "meta", "createtm",
        "medialocation", "state", "locationId", "relativepath", "snapshot", "favicon", "quality", "has_cc",
        "show_snapshot", "is_batch", "spec_quality", "playlist_head", "insert_time", "error_code", "error_text",
        "filed_order", "downloaded_size"};
    QCOMPARE(columnsOf(db, QStringLiteral("library")), expectedColumns);

    // The version is written out here and in the migration tests, so a new schema step means
    // changing each of these texts as well.
    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QStringLiteral("18"));
    QCOMPARE(db.getConfigValue(QStringLiteral("CurLocationId")), QStringLiteral("1"));
    QCOMPARE(db.getLocationPath(1), StoragePath::defaultSavePath());
    QCOMPARE(db.getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
    QCOMPARE(db.getConfigValue(QStringLiteral("settings_audiotrack_language")), QStringLiteral("Original Audio"));
    QCOMPARE(db.getConfigValue(QStringLiteral("pasteurl_noautoclipboard")), QStringLiteral("yes"));
    QCOMPARE(db.getConfigValue(QStringLiteral("DownloadTipShowNum")), QStringLiteral("0"));

    // Exactly one category may exist: the first next() finds id 1 and the second must find
    // nothing.
    QSqlQuery category(db.getConnection());
    QVERIFY(category.exec(QStringLiteral("SELECT id, title FROM playlistcategory")));
    QVERIFY(category.next());
    QCOMPARE(category.value(0).toInt(), 1);
    QCOMPARE(category.value(1).toString(), QStringLiteral("default"));
    QVERIFY(!category.next());

    // The current folder is also checked where the program asks for it: StoragePath must agree
    // with CurLocationId and location row 1.
    QCOMPARE(StoragePath::instance()->locationId(QString()), 1);
    QCOMPARE(StoragePath::instance()->currentLocation(false), StoragePath::defaultSavePath());
}

void tst_DbSchema::secondStartKeepsStore()
{
    const QString path = nextPath();
    {
        Database db;
        QVERIFY(db.init(path));
        // A new store starts with "0" here, so a second init() that wrote its defaults again would
        // turn this "1" back and be noticed.
        db.setConfigValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
    }
    Database db;
    QVERIFY(db.init(path));
    // Same version: nothing rewritten, no second default row.
    QCOMPARE(db.getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("1"));
    // Counting rows catches defaults inserted twice, which a look at the values alone would miss.
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM location")), 1);
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM playlistcategory")), 1);
}

void tst_DbSchema::migratesAndKeepsRows_data()
{
    // The fixture stores no web cache flag, so the value expected for it comes from init() itself,
    // and it depends on the version the store starts from: "1" from version 2, "0" from the
    // others.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("expectedVersion");
    QTest::addColumn<QString>("expectedWebCacheFlag");
    QTest::newRow("version 2") << 2 << "18" << "1";
    QTest::newRow("version 10") << 10 << "18" << "0";
    QTest::newRow("version 15") << 15 << "18" << "0";
    QTest::newRow("version 16") << 16 << "18" << "0";
    QTest::newRow("version 17") << 17 << "18" << "0";
    QTest::newRow("no dbversion") << 0 << "" << "0";
}

void tst_DbSchema::migratesAndKeepsRows()
{
    QFETCH(int, version);
    QFETCH(QString, expectedVersion);
    QFETCH(QString, expectedWebCacheFlag);

    // Each row covers one risk: a plain title, quotes that would break SQL pasted together, a
    // location id of -1 that names no folder, and an insert time already set that must survive.
    const QList<Row> rows = {
        {QStringLiteral("plain"), 1, 0},
        {QStringLiteral("Rock'n'Roll"), 1, 0},
        {QStringLiteral("lost folder"), -1, 0},
        {QStringLiteral("keyed"), 1, 1700000000},
    };
    const QString path = nextPath();
    {
        Fixture fixture(path);
        QVERIFY(fixture.build(version, rows));
    }

    Database db;
    QVERIFY(db.init(path));

    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), expectedVersion);
    QCOMPARE(db.getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), expectedWebCacheFlag);
    QCOMPARE(db.getConfigValue(QStringLiteral("settings_audiotrack_language")), QStringLiteral("Original Audio"));
    QVERIFY(db.getConnection().tables().contains(QStringLiteral("downloaded_subtitles")));
    QVERIFY(columnsOf(db, QStringLiteral("library")).contains(QStringLiteral("insert_time")));
    QVERIFY(columnsOf(db, QStringLiteral("library")).contains(QStringLiteral("downloaded_size")));
    // Tags owed to songs can be kept, whatever the version said.
    QVERIFY(db.keepOwedTags(OwedTagsRecord{7, QStringLiteral("/m/a.mp3"), 1, 2, 3, QStringLiteral("c"),
                                           QStringLiteral("{}"), false, 0}));
    // The fixture never creates owed_tags, so this also shows that init() adds the table to a
    // store without a dbversion row.
    QCOMPARE(db.owedTags().size(), 1);

    const QList<LibraryRow> after = libraryRows(db);
    QCOMPARE(after.size(), rows.size());
    // The step to version 11 fills insert_time from fileId. From version 2 or 10 the four rows end
    // with 1, 2, 3 and 4; from 15 to 17 they keep 0, 0, 0 and 1700000000. Version 0 keeps its
    // values too, since its store already has the column.
    const bool ranInsertTimeStep = version > 0 && version < 11;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(after.at(i).title, rows.at(i).title);
        // Holds for the "lost folder" row as well, whose -1 must have become 1.
        QCOMPARE(after.at(i).locationId, 1);
        const int expectedInsertTime = ranInsertTimeStep ? after.at(i).fileId : rows.at(i).insertTime;
        QCOMPARE(after.at(i).insertTime, expectedInsertTime);
    }
    // Whatever the version said, the library reads find the columns they
    // name, and the stored rows keep their order.
    QCOMPARE(db.queryLibraryItems(LibraryRowReader::selection()).size(), rows.size());
    // The fixture builds no filed_order column, so init() has to add it and copy insert_time into
    // it for every row, after any change the step to 11 made.
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM library WHERE filed_order = insert_time")),
             rows.size());
}

void tst_DbSchema::failedStepLeavesVersionBelow()
{
    const QString path = nextPath();
    {
        Fixture fixture(path);
        // One row is needed: the trigger below fires once per updated row, so with an empty table
        // the step would pass.
        QVERIFY(fixture.build(10, {{QStringLiteral("a"), 1, 0}}));
        // Step 11 rewrites the rows; make that refuse.
        QVERIFY(fixture.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON library BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    {
        Database db;
        // The result is left unchecked on purpose of the test: what counts is the stored version
        // and the columns left behind.
        db.init(path);
        QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QStringLiteral("10"));
        // The step's column went with its transaction.
        QVERIFY(!columnsOf(db, QStringLiteral("library")).contains(QStringLiteral("insert_time")));
        // The trigger is part of the store file and would stop the next start's step in the same
        // way.
        QVERIFY(db.exec(QStringLiteral("DROP TRIGGER refuse")));
    }
    // The next start retries the step.
    Database db;
    QVERIFY(db.init(path));
    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QStringLiteral("18"));
    const QList<LibraryRow> after = libraryRows(db);
    QCOMPARE(after.size(), 1);
    // The retried step ran in full: it added the column and also filled it, here with 1.
    QCOMPARE(after.first().insertTime, after.first().fileId);
}

void tst_DbSchema::columnAlreadyAddedCountsAsDone()
{
    const QString path = nextPath();
    {
        Fixture fixture(path);
        // Leaves version 10 with the column of step 11 already there and holding 0. The step must
        // get past the existing column and still fill it, turning 0 into 1, before the version may
        // rise.
        QVERIFY(fixture.build(10, {{QStringLiteral("a"), 1, 0}}));
        // An earlier run added the column and stopped before its version.
        QVERIFY(fixture.addColumn("insert_time INTEGER DEFAULT 0 NOT NULL"));
    }
    Database db;
    QVERIFY(db.init(path));
    QCOMPARE(db.getConfigValue(QStringLiteral("dbversion")), QStringLiteral("18"));
    QCOMPARE(libraryRows(db).first().insertTime, libraryRows(db).first().fileId);
}

void tst_DbSchema::currentLocationRestored()
{
    const QString path = nextPath();
    // Only a path; nothing here creates the folder on disk. It becomes location row 2, after the
    // /old/music row from build().
    const QString folder = m_dir.filePath(QStringLiteral("music"));
    {
        Fixture fixture(path);
        QVERIFY(fixture.build(16, {}));
        QVERIFY(fixture.exec(QStringLiteral("INSERT INTO location(path) VALUES(?)"), {folder}));
        QVERIFY(fixture.exec(QStringLiteral("UPDATE config SET value = '2' WHERE param = 'CurLocationId'")));
    }
    Database db;
    QVERIFY(db.init(path));
    QCOMPARE(StoragePath::instance()->locationId(QString()), 2);
    // The row holds the path without a slash at its end, while currentLocation() is expected to
    // give it with one.
    QCOMPARE(StoragePath::instance()->currentLocation(false), folder + QLatin1Char('/'));
    // Still the two rows of the fixture: a current location that names a real row must not make
    // init() add the default folder.
    QCOMPARE(db.librarysCount(QStringLiteral("SELECT count(*) AS count FROM location")), 2);
}

void tst_DbSchema::lostCurrentLocationReusesDefaultRow()
{
    // Row 1 holds another folder and "CurLocationId" names no row: the
    // default folder must get a real row and id, never 0.
    const QString path = nextPath();
    {
        Fixture fixture(path);
        QVERIFY(fixture.build(16, {}));
        QVERIFY(fixture.exec(QStringLiteral("UPDATE config SET value = '99' WHERE param = 'CurLocationId'")));
    }
    Database db;
    QVERIFY(db.init(path));
    const int id = db.getConfigValue(QStringLiteral("CurLocationId")).toInt();
    // Rules out 0, which toInt() also gives for text that is no number, and 1, which is the row of
    // /old/music.
    QVERIFY(id > 1);
    QCOMPARE(db.getLocationPath(id), StoragePath::defaultSavePath());
    QCOMPARE(StoragePath::instance()->locationId(QString()), id);

    // A second start finds that row again instead of adding one.
    db.setConfigValue(QStringLiteral("CurLocationId"), QStringLiteral("99"));
    // Opened while db is still alive, so both objects work on the same file. The default folder
    // must be found by its path, as the id 99 again leads nowhere.
    Database again;
    QVERIFY(again.init(path));
    QCOMPARE(again.getConfigValue(QStringLiteral("CurLocationId")).toInt(), id);
}

void tst_DbSchema::olderRowsShowTheTitleTheirMetaNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("meta");
    QTest::addColumn<int>("medialocation");
    QTest::addColumn<QString>("shown");
    // Columns are the title in the store, the row's meta, its medialocation and the title expected
    // after init(). Punctuation lost from the stored title has to come back from the meta.
    QTest::newRow("parentheses") << "Low Rate Song file is 128k" << metaOf("Low Rate Song (file is 128k)") << 0x1
                                 << "Low Rate Song (file is 128k)";
    QTest::newRow("colon and hyphen") << "PNG cover  a standin song" << metaOf("PNG cover: a stand-in song") << 0x1
                                      << "PNG cover: a stand-in song";
    QTest::newRow("unfinished download") << "Big Video disk full" << metaOf("Big Video (disk full)") << 0x12
                                         << "Big Video (disk full)";
    // The title in the meta has outer blanks, a run of three inside and an escaped line break at
    // its end; the shown one is trimmed, with single spaces.
    QTest::newRow("white space simplified") << "Spaced" << metaOf("  Two   words\\n ") << 0x1 << "Two words";
    QTest::newRow("no meta") << "Plain name" << " " << 0x2 << "Plain name";
    QTest::newRow("meta without title") << "Tagged" << "{\"artist\": \"Someone\"}" << 0x1 << "Tagged";
    QTest::newRow("empty title") << "Kept" << metaOf("") << 0x1 << "Kept";
    // The title has to be a JSON string; a number is passed over. The next row's meta ends inside
    // its text and does not parse, so that row keeps its title too.
    QTest::newRow("title no text") << "Numbered" << "{\"title\": 7}" << 0x1 << "Numbered";
    QTest::newRow("meta cut short") << "Cut meta" << "{\"title\": \"Cut (off" << 0x1 << "Cut meta";
    // Here the meta does name a usable title and the stored one must stay all the same, so a title
    // in the meta is not the only condition for the rewrite.
    QTest::newRow("list placeholder") << "https://list.example/p?list=1" << metaOf("A list") << 0x70
                                      << "https://list.example/p?list=1";
}

// A store whose title column held the file's name, stripped of its
// punctuation, shows the title the row's meta names from its next start on;
// a row that names none keeps what it has. Later starts change nothing, nor
// a title written since.
void tst_DbSchema::olderRowsShowTheTitleTheirMetaNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, meta);
    QFETCH(int, medialocation);
    QFETCH(QString, shown);
    const QString path = nextPath();
    {
        Fixture fixture(path);
        // The insert time is given because the step that fills it is behind a store of version 16,
        // and shownTitleOf() finds the row by it.
        QVERIFY(fixture.build(16, {{stored, 1, 1700000000}}));
        QVERIFY(fixture.exec(QStringLiteral("UPDATE library SET meta = ?, medialocation = ?"), {meta, medialocation}));
    }
    // The first start may rewrite the title; the next two must leave the result as it is. Both the
    // library read and the raw column are checked, so a title corrected only while reading would
    // not pass.
    for (int start = 0; start < 3; ++start) {
        Database db;
        QVERIFY(db.init(path));
        QCOMPARE(shownTitleOf(db, 1), shown);
        QCOMPARE(libraryRows(db).first().title, shown);
    }
    {
        Database db;
        QVERIFY(db.init(path));
        // The meta still names the earlier title. The next init() must not put that back, so the
        // rewrite may not simply repeat whenever title and meta differ.
        QVERIFY(db.exec(QStringLiteral("UPDATE library SET title = 'Named since'")));
    }
    Database db;
    QVERIFY(db.init(path));
    QCOMPARE(shownTitleOf(db, 1), QStringLiteral("Named since"));
}

// A start that cannot rewrite every such row rewrites none and tries again
// at the next start.
void tst_DbSchema::titlesRestoredWholeOrNotAtAll()
{
    const QString path = nextPath();
    {
        Fixture fixture(path);
        // The insert times differ by one so that shownTitleOf() can tell the two rows apart.
        QVERIFY(fixture.build(16, {{QStringLiteral("First song"), 1, 1700000000},
                                   {QStringLiteral("Second song"), 1, 1700000001}}));
        QVERIFY(fixture.exec(QStringLiteral("UPDATE library SET medialocation = 1, meta = ? WHERE fileId = 1"),
                             {metaOf(QStringLiteral("First song (live)"))}));
        QVERIFY(fixture.exec(QStringLiteral("UPDATE library SET medialocation = 1, meta = ? WHERE fileId = 2"),
                             {metaOf(QStringLiteral("Second song: remix"))}));
        // Refuses only a change of title, and only on row 2. Updates of other columns still work,
        // and row 1 alone could be rewritten, so its old title below shows that the whole rewrite
        // was undone.
        QVERIFY(fixture.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF title ON library "
                                            "WHEN OLD.fileId = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    {
        Database db;
        // init() must succeed although the titles could not be rewritten: the store stays usable
        // with its old ones.
        QVERIFY(db.init(path));
        QCOMPARE(shownTitleOf(db, 1), QStringLiteral("First song"));
        QCOMPARE(shownTitleOf(db, 2), QStringLiteral("Second song"));
        QVERIFY(db.exec(QStringLiteral("DROP TRIGGER refuse")));
    }
    Database db;
    QVERIFY(db.init(path));
    QCOMPARE(shownTitleOf(db, 1), QStringLiteral("First song (live)"));
    QCOMPARE(shownTitleOf(db, 2), QStringLiteral("Second song: remix"));
}

// Supplies a main() with a QCoreApplication, so the tests have an event loop but need no display.
QTEST_GUILESS_MAIN(tst_DbSchema)
#include "tst_db_schema.moc"
