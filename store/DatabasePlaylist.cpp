// Play-queue operations of Database on the playlist tables. Every value is
// bound; paths are joined by the rule of the library readers.
#include "store/Database.h"

#include "store/LibraryItem.h"
#include "store/LibraryRowReader.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// entryFromRow reads these columns by position, so their order must not change alone. Title and
// duration come from the library row, not from the copies kept in playlist. The inner joins leave
// out entries whose library row or location is gone. playlist.fileId holds the library's
// insert_time.
const QString kEntryColumns = QStringLiteral(
    "select pl.id, lib.insert_time, lib.title, lib.duration, ld.path AS location, lib.relativepath "
    "from library lib inner join location ld on lib.locationId = ld.id "
    "inner join playlist pl on pl.fileId = lib.insert_time ");

// The id is left out, so the database assigns it. addPlaylistRecords has its own statement because
// it chooses the ids itself.
const QString kInsertEntry = QStringLiteral(
    "INSERT INTO playlist(fileId, categoryId, path, title, duration ) "
    "values(:fileId, :categoryId, :path, :title, :duration)");

// The query must stand on a row of kEntryColumns. The category is not among those columns, so it
// is not set on the record here.
PlaylistRecordPtr entryFromRow(const QSqlQuery &query)
{
    PlaylistRecordPtr record(new PlaylistRecord);
    record->id = query.value(0).toInt();
    record->fileId = query.value(1).toInt();
    record->title = query.value(2).toString();
    record->duration = query.value(3).toString();
    record->path = LibraryRowReader::joinPath(query.value(4).toString(), query.value(5).toString());
    return record;
}

// Expects a query already prepared with these five names. Binding again replaces the former
// values, so one prepared statement serves a whole list of rows. An :id bound by the caller stays
// in place.
bool insertEntry(QSqlQuery &query, int fileId, int categoryId, const QString &path, const QString &title,
                 const QString &duration)
{
    query.bindValue(QStringLiteral(":fileId"), fileId);
    query.bindValue(QStringLiteral(":categoryId"), categoryId);
    query.bindValue(QStringLiteral(":path"), path);
    query.bindValue(QStringLiteral(":title"), title);
    query.bindValue(QStringLiteral(":duration"), duration);
    return query.exec();
}

} // namespace

// The keys of the map carry the colon of their placeholder, and as binding is by name their order
// does not matter. The query belongs to the caller, who can read the rows or lastError from it
// afterwards and must set forward-only mode beforehand.
bool Database::prepareAndExec(QSqlQuery &query, const QString &sql, const QVariantMap &values)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}

// Runs at once on the caller's connection and reports the result. Changes to library rows go
// through exec instead, to keep their order with the other writes.
bool Database::runStatement(const QString &sql, const QVariantMap &values)
{
    QSqlDatabase db = getConnection();
    bool ok = false;
    {
        QSqlQuery query(db);
        ok = prepareAndExec(query, sql, values);
        if (!ok)
            qDebug() << query.lastError().text() << "\nDatabase::exec failed" << sql;
    }
    return ok;
}

// Copies each row into a plain list, so the result no longer depends on the query or connection. A
// failed statement gives no rows, the same as an empty result.
QVector<QVariantList> Database::queryRows(const QString &sql, const QVariantMap &values)
{
    QVector<QVariantList> rows;
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        bool ok = prepareAndExec(query, sql, values);
        const int columns = query.record().count();
        while (ok && query.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(query.value(i));
            rows.append(row);
        }
    }
    return rows;
}

// Returns the id the database assigned to the entry, or 0 when the statement could not be prepared
// or run.
int Database::addPlaylistItem(int fileId, int categoryId, QString path, QString title, QString duration)
{
    QSqlDatabase db = getConnection();
    int id = 0;
    {
        QSqlQuery query(db);
        if (query.prepare(kInsertEntry) && insertEntry(query, fileId, categoryId, path, title, duration))
            id = query.lastInsertId().toInt();
        else
            qDebug() << "Database::sqlInsertAndGetLastId SQL exec Error:" << kInsertEntry << "\n"
                     << query.lastError().text();
    }
    return id;
}

// Opens no transaction of its own: both callers begin one first and roll it back when this returns
// false. It stops at the first failed row. An empty list counts as success. The items are used
// without a null check.
bool Database::writePlaylistItems(QSqlDatabase &db, const QVector<LibraryItemPtr> &items, int categoryId)
{
    QSqlQuery query(db);
    if (!query.prepare(kInsertEntry))
        return false;
    for (const LibraryItemPtr &item : items) {
        if (!insertEntry(query, item->insert_time, categoryId, item->path, item->title, item->duration)) {
            qDebug() << "[Database] playlist insert failed:" << query.lastError().text();
            return false;
        }
    }
    return true;
}

// The entries go in together: when one insert fails, those before it are rolled back as well.
bool Database::addPlaylistItems(QVector<LibraryItemPtr> items, int categoryId)
{
    QSqlDatabase db = getConnection();
    bool ok = db.transaction();
    if (ok)
        ok = writePlaylistItems(db, items, categoryId);
    if (ok)
        ok = db.commit();
    else
        db.rollback();
    return ok;
}

// Delete and inserts share one transaction, so a failure leaves the category with its former
// entries. An empty list simply clears it.
bool Database::replacePlaylistCategory(int categoryId, QVector<LibraryItemPtr> items)
{
    QSqlDatabase db = getConnection();
    bool ok = db.transaction();
    if (ok) {
        QSqlQuery clear(db);
        ok = clear.prepare(QStringLiteral("DELETE FROM playlist WHERE categoryId=:categoryId"));
        clear.bindValue(QStringLiteral(":categoryId"), categoryId);
        // The delete runs only if its statement was prepared; either failure skips the inserts and
        // leads to the rollback.
        ok = ok && clear.exec();
    }
    if (ok)
        ok = writePlaylistItems(db, items, categoryId);
    if (ok)
        ok = db.commit();
    if (!ok) {
        qDebug() << "[Database] playlist not replaced:" << db.lastError().text();
        db.rollback();
    }
    return ok;
}

// Gives -1 when the file is not in the category. If it is there more than once, one of its entries
// is returned in no fixed order.
int Database::getPlaylistId(int fileId, int categoryId)
{
    const QVector<QVariantList> rows = queryRows(
        QStringLiteral("SELECT id FROM playlist WHERE fileId = :fileId AND categoryId = :categoryId"),
        {{QStringLiteral(":fileId"), fileId}, {QStringLiteral(":categoryId"), categoryId}});
    return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
}

// Removes the file from every category, not just one. The library row itself is not touched.
void Database::deletePlaylistByFileId(int fileId)
{
    runStatement(QStringLiteral("DELETE FROM playlist WHERE fileId = :fileId"), {{QStringLiteral(":fileId"), fileId}});
}

// Deletes the entries only; the category's own row in playlistcategory stays.
void Database::deletePlaylistCategory(int categoryId)
{
    runStatement(QStringLiteral("DELETE FROM playlist WHERE categoryId=:categoryId"),
                 {{QStringLiteral(":categoryId"), categoryId}});
}

// Hidden library rows, state 2, are left out, so the list can be shorter than the one from
// playlistCategoryIds. The ascending id is the play order.
QVector<PlaylistRecordPtr> Database::getPlaylistItems(int categoryId)
{
    QVector<PlaylistRecordPtr> records;
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.prepare(kEntryColumns
                          + QStringLiteral("where lib.state != 2 and pl.categoryId = :categoryId ORDER BY pl.id ASC"))) {
            query.bindValue(QStringLiteral(":categoryId"), categoryId);
            if (query.exec()) {
                while (query.next())
                    records.append(entryFromRow(query));
            }
        }
    }
    return records;
}

// Unlike getPlaylistItems this does not test the state, so an entry of a hidden row is still
// found. The pointer is null when there is no such entry.
PlaylistRecordPtr Database::getPlaylistItem(int playlistId)
{
    PlaylistRecordPtr record;
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        if (query.prepare(kEntryColumns + QStringLiteral("where pl.id = :id "))) {
            query.bindValue(QStringLiteral(":id"), playlistId);
            if (query.exec() && query.next())
                record = entryFromRow(query);
        }
    }
    return record;
}

void Database::addPlaylistRecords(QVector<PlaylistRecordPtr> records)
{
    if (records.isEmpty())
        return;
    QSqlDatabase db = getConnection();
    {
        // MAX(id) and the inserts on one connection inside one transaction.
        bool ok = db.transaction();
        QSqlQuery query(db);
        int next = 1;
        // On an empty table MAX(id) is NULL, which toInt reads as 0, so numbering starts at 1.
        // With a highest id of 7, three records get 8, 9 and 10.
        if (ok && query.exec(QStringLiteral("SELECT MAX(id) id FROM playlist")) && query.next())
            next = query.value(0).toInt() + 1;
        ok = ok && query.prepare(QStringLiteral(
                       "INSERT INTO playlist(id, fileId, categoryId, path, title, duration ) "
                       "values(:id, :fileId, :categoryId, :path, :title, :duration)"));
        for (const PlaylistRecordPtr &record : records) {
            if (!ok)
                break;
            // The id is written into the caller's record, which is how the caller learns it.
            record->id = next++;
            query.bindValue(QStringLiteral(":id"), record->id);
            ok = insertEntry(query, record->fileId, record->categoryId, record->path, record->title, record->duration);
        }
        // Only a run in which every record was inserted is committed; a failed commit also reaches
        // the rollback below.
        if (ok)
            ok = db.commit();
        if (!ok) {
            qDebug() << "[Database] addPlaylistRecords failed:" << query.lastError().text();
            db.rollback();
        }
    }
}

void Database::clearDefaultPlaylist()
{
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("DELETE FROM playlist WHERE categoryId=1"));
    }
}

QVector<int> Database::getPlaylistIdsByFileId(int fileId)
{
    QVector<int> ids;
    for (const QVariantList &row : queryRows(QStringLiteral("SELECT id FROM playlist WHERE fileId = :fileId ORDER BY id ASC"),
                                             {{QStringLiteral(":fileId"), fileId}}))
        ids.append(row.value(0).toInt());
    return ids;
}

// Reads the playlist table alone, so entries of hidden library rows are counted. getPlaylistIdAt
// and getPlaylistIndex both use this order and so undo each other: with ids 4, 9 and 12, index 1
// gives 9 and id 9 gives 1.
QVector<int> Database::playlistCategoryIds(int categoryId)
{
    QVector<int> ids;
    for (const QVariantList &row : queryRows(
             QStringLiteral("SELECT id, fileId, path, title, duration FROM playlist WHERE categoryId = :categoryId ORDER BY id ASC"),
             {{QStringLiteral(":categoryId"), categoryId}}))
        ids.append(row.value(0).toInt());
    return ids;
}

// An index below 0 or past the end gives -1, which is not a valid entry id.
int Database::getPlaylistIdAt(int index, int categoryId)
{
    const QVector<int> ids = playlistCategoryIds(categoryId);
    return index >= 0 && index < ids.size() ? ids.at(index) : -1;
}

int Database::getPlaylistFileId(int playlistId)
{
    const QVector<QVariantList> rows = queryRows(QStringLiteral("SELECT fileId FROM playlist WHERE id = :id"),
                                                 {{QStringLiteral(":id"), playlistId}});
    return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
}

// The result is -1 when the entry is not in this category, as indexOf reports it.
int Database::getPlaylistIndex(int categoryId, int playlistId)
{
    return playlistCategoryIds(categoryId).indexOf(playlistId);
}

void Database::deletePlaylistItem(int playlistId)
{
    runStatement(QStringLiteral("DELETE FROM playlist WHERE id=:id"), {{QStringLiteral(":id"), playlistId}});
}

// Matches by title, so every category with the old title is renamed. Entries refer to their
// category by id and need no change.
void Database::renamePlaylistCategory(QString oldTitle, QString newTitle)
{
    runStatement(QStringLiteral("UPDATE playlistcategory SET title = :newTitle where title =:oldTitle"),
                 {{QStringLiteral(":newTitle"), newTitle}, {QStringLiteral(":oldTitle"), oldTitle}});
}

// The subselect turns the entry's id into the library key held in playlist.fileId. If the entry is
// gone it yields nothing and no row changes.
void Database::markPlaylistItemSeen(int playlistId)
{
    // A library row's state: in order with the other writes to it.
    exec(QStringLiteral("UPDATE library SET state = '1' WHERE insert_time IN (SELECT fileId FROM playlist WHERE id=?)"),
         {playlistId});
}
