/*
 * Keeps waiting writes as rows of an SQLite table, each with its description and a binary body.
 * keep() adds the writes that have no entry and gives them their row ids, forget() deletes by
 * those ids, and owed() turns the rows left over back into writes. The three take the same mutex,
 * which also guards the flag that the table exists. serialise() and deserialise() must list the
 * same fields in the same order, because the body carries no field names.
 */
#include "store/StoreWriteJournal.h"

#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"

#include <QDataStream>
#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr quint8 kFormat = 1;

// AUTOINCREMENT never hands out an id again, even after the table was emptied, so a later entry
// always has a higher id than an earlier one. The range delete in forget() rests on that.
const QString kCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS owed (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, what TEXT NOT NULL, "
    "body BLOB NOT NULL)");

} // namespace

StoreWriteJournal::StoreWriteJournal(QString path, Connection connection)
    : m_path(std::move(path))
    , m_connection(std::move(connection))
{
}

// Called with m_mutex already held; locking it again here would deadlock, as the mutex is not
// recursive. The flag is set only after success, so a failed attempt is repeated at the next call.
bool StoreWriteJournal::ensureTable(QSqlDatabase &db)
{
    if (m_tableMade)
        return true;
    QSqlQuery query(db);
    if (!query.exec(kCreate)) {
        qWarning() << "[Database] cannot keep waiting writes in" << m_path << query.lastError().text();
        return false;
    }
    m_tableMade = true;
    return true;
}

bool StoreWriteJournal::keep(QVector<StoreWrite> &writes)
{
    QMutexLocker locker(&m_mutex);
    bool any = false;
    // With nothing new to keep, the call succeeds without asking for a connection, which leaves
    // the file unmade.
    for (const StoreWrite &write : qAsConst(writes))
        any = any || write.journalId == 0;
    if (!any)
        return true;
    QSqlDatabase db = m_connection();
    if (!db.isOpen() || !ensureTable(db))
        return false;
    // One transaction for the whole batch: either every new write gets an entry or none does.
    if (!db.transaction()) {
        qWarning() << "[Database] cannot keep waiting writes:" << db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO owed(what, body) VALUES(?, ?)"));
    // New ids wait here until the commit, so a rollback leaves each journalId at 0 and a later
    // call tries again. For writes with ids 4, 0, 0 this might hold 0, 5, 6, and the writes end as
    // 4, 5, 6.
    QVector<qint64> ids(writes.size(), 0);
    for (int i = 0; i < writes.size(); ++i) {
        if (writes.at(i).journalId != 0)
            continue;
        query.addBindValue(writes.at(i).what);
        query.addBindValue(serialise(writes.at(i)));
        if (!query.exec()) {
            qWarning() << "[Database] cannot keep waiting writes:" << query.lastError().text();
            db.rollback();
            return false;
        }
        ids[i] = query.lastInsertId().toLongLong();
    }
    if (!db.commit()) {
        qWarning() << "[Database] cannot keep waiting writes:" << db.lastError().text();
        db.rollback();
        return false;
    }
    for (int i = 0; i < writes.size(); ++i) {
        if (ids.at(i) != 0)
            writes[i].journalId = ids.at(i);
    }
    return true;
}

void StoreWriteJournal::forget(const QVector<StoreWrite> &writes)
{
    QMutexLocker locker(&m_mutex);
    QVariantList ids;
    for (const StoreWrite &write : writes) {
        if (write.journalId != 0)
            ids << write.journalId;
    }
    if (ids.isEmpty())
        return;
    QSqlDatabase db = m_connection();
    if (!db.isOpen())
        return;
    // Entries are made and dropped in order: the ones written are the
    // oldest, up to the newest of them.
    qint64 newest = 0;
    // With ids 3, 4 and 5 the newest is 5, and one statement removes everything up to it.
    for (const QVariant &id : qAsConst(ids))
        newest = qMax(newest, id.toLongLong());
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM owed WHERE id <= ?"));
    query.addBindValue(newest);
    if (!query.exec())
        qWarning() << "[Database] cannot drop written entries of" << m_path << query.lastError().text();
}

QVector<StoreWrite> StoreWriteJournal::owed()
{
    QMutexLocker locker(&m_mutex);
    QVector<StoreWrite> writes;
    // No file, no connection: nothing made it before a write had to wait.
    if (!QFileInfo::exists(m_path))
        return writes;
    QSqlDatabase db = m_connection();
    if (!db.isOpen() || !ensureTable(db))
        return writes;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, what, body FROM owed ORDER BY id"))) {
        qWarning() << "[Database] cannot read the waiting writes of" << m_path << query.lastError().text();
        return writes;
    }
    while (query.next()) {
        StoreWrite write;
        // An unreadable entry is skipped, so the others still come back; its row stays until
        // forget() deletes a range that covers it.
        if (!deserialise(query.value(2).toByteArray(), write)) {
            qWarning() << "[Database] a waiting write of the last run cannot be read:" << query.value(1).toString();
            continue;
        }
        write.journalId = query.value(0).toLongLong();
        write.what = query.value(1).toString();
        writes.append(write);
    }
    return writes;
}

// The body holds a format byte, a flag for the row, the row's fields if there is one, then the
// statement count and the statements. The description has its own column, and onWritten cannot be
// stored, so a write read back has no callback.
QByteArray StoreWriteJournal::serialise(const StoreWrite &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding of Qt's types; the reader sets the same version, so entries stay readable
    // under a later Qt.
    out.setVersion(QDataStream::Qt_5_15);
    out << kFormat << bool(write.row);
    if (write.row) {
        const LibraryInsertRecord &r = *write.row;
        out << r.snapshot << r.favicon << qint32(r.quality) << qint32(r.has_cc) << qint32(r.hideThumbnail) << r.title
            << r.filesize << r.format << r.meta << qint32(r.medialocation) << qint32(r.locationId) << r.relativepath
            << r.duration
            // Kept as the store keeps it: no address in the clear on disk.
            << aesEncryptString(r.downloadUrl, CryptoConstants::storedUrlPassphrase()) << r.sourceUrl
            << qint32(r.is_batch) << qint32(r.state)
            << r.playlist_head << qint32(r.insert_time);
    }
    out << qint32(write.statements.size());
    for (const StoreStatement &statement : write.statements)
        out << statement.sql << statement.values;
    return bytes;
}

bool StoreWriteJournal::deserialise(const QByteArray &bytes, StoreWrite &write)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint8 format = 0;
    bool hasRow = false;
    in >> format >> hasRow;
    // Raise kFormat whenever the layout changes: the bytes would otherwise be read into the wrong
    // fields.
    if (format != kFormat)
        return false;
    if (hasRow) {
        LibraryInsertRecord r;
        // Read as qint32 because they were written so, then copied to the record's own members.
        qint32 quality = 0, hasCc = 0, hide = 0, mediaLocation = 0, locationId = 0, isBatch = 0, state = 0, key = 0;
        in >> r.snapshot >> r.favicon >> quality >> hasCc >> hide >> r.title >> r.filesize >> r.format >> r.meta
            >> mediaLocation >> locationId >> r.relativepath >> r.duration >> r.downloadUrl >> r.sourceUrl >> isBatch
            >> state >> r.playlist_head >> key;
        r.downloadUrl = aesDecryptString(r.downloadUrl, CryptoConstants::storedUrlPassphrase(), true);
        r.quality = quality;
        r.has_cc = hasCc;
        r.hideThumbnail = hide;
        r.medialocation = mediaLocation;
        r.locationId = locationId;
        r.is_batch = isBatch;
        r.state = state;
        r.insert_time = key;
        write.row = r;
    }
    qint32 count = 0;
    in >> count;
    // A count past what the bytes could hold is a damaged entry.
    if (count < 0 || count > bytes.size())
        return false;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StoreStatement statement;
        in >> statement.sql >> statement.values;
        write.statements.append(statement);
    }
    // Reading past the end gives empty values and sets the status, so this one check also catches
    // a body cut short in the row's fields. On false, write may be partly filled and must be
    // discarded.
    return in.status() == QDataStream::Ok;
}
