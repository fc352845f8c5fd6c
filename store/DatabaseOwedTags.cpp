// Rows of the tags filed songs are still owed (OwedTagsRecord).

#include "store/Database.h"

#include <QSqlQuery>

// The whole record is written each time, so when it replaces a row nothing of the old one remains.
// Callers must therefore pass every field, not just the changed ones. The values stand in the
// order of the column list.
bool Database::keepOwedTags(const OwedTagsRecord &owed)
{
    return exec(QStringLiteral("INSERT OR REPLACE INTO owed_tags (fileId, path, device, inode, size, cover, meta, "
                               "text_written, given_up_runs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {owed.fileId, owed.path, owed.device, owed.inode, owed.size, owed.cover, owed.meta,
                 owed.textWritten ? 1 : 0, owed.givenUpRuns});
}

// Rows come back by ascending fileId. An empty list can mean no rows, a closed connection or a
// failed query.
QVector<OwedTagsRecord> Database::owedTags()
{
    QVector<OwedTagsRecord> rows;
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT fileId, path, device, inode, size, cover, meta, text_written, "
                                   "given_up_runs FROM owed_tags ORDER BY fileId")))
        return rows;
    while (query.next()) {
        OwedTagsRecord owed;
        // The positions follow the SELECT list above, so a column added there must be matched
        // here.
        owed.fileId = query.value(0).toInt();
        owed.path = query.value(1).toString();
        // Device, inode and size are read as 64-bit values, which an int could cut short.
        owed.device = query.value(2).toLongLong();
        owed.inode = query.value(3).toLongLong();
        owed.size = query.value(4).toLongLong();
        owed.cover = query.value(5).toString();
        owed.meta = query.value(6).toString();
        owed.textWritten = query.value(7).toInt() != 0;
        owed.givenUpRuns = query.value(8).toInt();
        rows << owed;
    }
    return rows;
}

void Database::forgetOwedTags(int fileId)
{
    exec(QStringLiteral("DELETE FROM owed_tags WHERE fileId = ?"), {fileId});
}
