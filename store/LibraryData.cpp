#include "store/LibraryData.h"

#include "app/StoragePath.h"
#include "store/Database.h"
#include "store/LibraryRowReader.h"
#include "store/LibraryTextArena.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>

namespace {

QAtomicInt g_instanceCounter;

// The SQLite connection under the Qt driver; null for any other driver.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Steps a statement on the driver's connection and reads a record per row
// (with its order key when order is given; its texts in texts when given): the rows come in UTF-8, without
// the driver's conversion of every column to UTF-16 and its cache. False
// when the statement fails.
bool stepStatement(sqlite3 *handle, const QString &sql, QVector<LibraryItemPtr> *items,
                   QVector<LibraryRowReader::OrderKey> *order, LibraryTextArena *texts)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK) {
        qDebug() << "[LibraryData] query failed:" << sqlite3_errmsg(handle);
        sqlite3_finalize(statement);
        return false;
    }
    int step = SQLITE_DONE;
    *items = LibraryRowReader(statement, LibraryRowReader::Mode::Decrypted).readAll(statement, &step, order, texts);
    if (step != SQLITE_DONE)
        qDebug() << "[LibraryData] query failed:" << sqlite3_errmsg(handle);
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

} // namespace

LibraryData::LibraryData()
    : QObject(nullptr)
    // Each reader owns its connection name, so a second reader (or one
    // made after another was destroyed) never takes over a live connection.
    , m_connectionName(QStringLiteral("libraryDataSqlite3_%1").arg(g_instanceCounter.fetchAndAddOrdered(1) + 1))
{
}

LibraryData::~LibraryData()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void LibraryData::doInit()
{
    if (m_db.isValid())
        return;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    QString error;
    if (!Database::openStore(m_db, StoragePath::databasePath(), &error))
        qDebug() << "[LibraryData] cannot open the library:" << error;
}

void LibraryData::doWholeLibraryGet()
{
    emit sLibraryGet(queryWholeLibrary());
}

void LibraryData::doDownloadedGet(QString sql)
{
    emit sDownloadedGet(queryLibraryItems(sql));
}

QVector<LibraryItemPtr> LibraryData::queryLibraryItems(const QString &sql)
{
    QVector<LibraryItemPtr> items;
    if (!m_db.isOpen())
        return items;
    if (sqlite3 *handle = sqliteHandle(m_db)) {
        stepStatement(handle, sql, &items, nullptr, nullptr);
        return items;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << "[LibraryData] query failed:" << query.lastError().text();
        return items;
    }
    const LibraryRowReader reader(query.record(), LibraryRowReader::Mode::Decrypted);
    while (query.next())
        items.append(reader.read(query));
    return items;
}

namespace {

// Holds the connection's page cache at a few hundred kilobytes while it
// lives, and gives the connection its own size back after.
class SmallPageCache
{
public:
    explicit SmallPageCache(sqlite3 *handle)
        : m_handle(handle)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA cache_size", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            m_size = sqlite3_column_int(statement, 0);
            m_known = true;
        }
        sqlite3_finalize(statement);
        if (m_known)
            sqlite3_exec(handle, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
    }
    ~SmallPageCache()
    {
        if (m_known)
            sqlite3_exec(m_handle, QByteArray("PRAGMA cache_size = " + QByteArray::number(m_size)).constData(),
                         nullptr, nullptr, nullptr);
    }
    SmallPageCache(const SmallPageCache &) = delete;
    SmallPageCache &operator=(const SmallPageCache &) = delete;

private:
    sqlite3 *m_handle;
    int m_size = 0;
    bool m_known = false;
};

} // namespace

QVector<LibraryItemPtr> LibraryData::queryWholeLibrary()
{
    sqlite3 *handle = m_db.isOpen() ? sqliteHandle(m_db) : nullptr;
    if (!handle)
        return queryLibraryItems(LibraryRowReader::wholeLibrary());
    // The program makes this read once per start: its texts go where they
    // stay for the process's life (see LibraryTextArena).
    LibraryTextArena texts;
    // The read passes over each page of the table once, so a small page
    // cache serves it as well as the connection's own; that one would fill
    // megabytes of fresh memory for pages never read again.
    const SmallPageCache cache(handle);
    QVector<LibraryItemPtr> items;
    // SQLite would carry every row, texts and all, through its sorter, which
    // costs more than reading the rows. They are read in the table's order
    // and their records put in order by their two numbers; where a filing
    // order is not a whole number (not one the program writes), SQLite
    // orders them after all.
    QVector<LibraryRowReader::OrderKey> order;
    if (stepStatement(handle, LibraryRowReader::wholeLibraryUnordered(), &items, &order, &texts)
        && std::all_of(order.cbegin(), order.cend(), [](const auto &key) { return key.whole; }))
        return LibraryRowReader::ordered(std::move(items), std::move(order));
    items.clear();
    stepStatement(handle, LibraryRowReader::wholeLibrary(), &items, nullptr, &texts);
    return items;
}

LibraryItemPtr LibraryData::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    return LibraryRowReader(query.record(), LibraryRowReader::Mode::Decrypted).read(query, item);
}

void LibraryData::exec(const QString &sql)
{
    if (!m_db.isOpen())
        return;
    QSqlQuery query(m_db);
    if (!query.prepare(sql) || !query.exec())
        qDebug() << "[LibraryData] exec failed:" << query.lastError().text();
}
