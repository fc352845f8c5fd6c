// Library writes of Database: the insert-time keys, the insert queue and
// its worker, the direct insert, and the updates and hides of library rows.

#include "store/Database.h"

#include "app/AppInfo.h"
#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A null result from the encryption is turned into an empty string, because Qt binds a null
// QString as SQL NULL. The insert and both updates that write downloadUrl in this file go through
// here, so the column gets the same form from each.
QString encryptedUrl(const QString &plain)
{
    const QString stored = aesEncryptString(plain, CryptoConstants::storedUrlPassphrase());
    return stored.isNull() ? QString(QLatin1String("")) : stored;
}

// Null and empty text both become one space, so a value passed through here is never stored as
// NULL or as an empty string.
QString orSpace(const QString &value)
{
    return value.isEmpty() ? QStringLiteral(" ") : value;
}

} // namespace

// The inner MAX calls are aggregates over the table, the outer one is SQLite's scalar MAX of two
// values. That scalar form gives NULL if either argument is NULL, hence the IFNULL around each.
// With a highest insert_time of 100 and a highest filed_order of 250 the result is 250. An empty
// table gives 0, and so does a closed connection or a failed query.
int Database::maxInsertTime()
{
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return 0;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The list-order keys come from the same counter.
    if (!query.exec(QStringLiteral("SELECT MAX(IFNULL(MAX(insert_time), 0), IFNULL(MAX(filed_order), 0)) FROM library"))
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Seeds the key counter from the larger of the clock and the newest key in use. With the clock at
// 1000 and the newest key at 1005 the counter starts at 1006; with the newest key at 990 it starts
// at 1000.
void Database::startLibraryWrites()
{
    // Keys continue above the clock and above every key already written,
    // whatever order rows were written in.
    int counter = int(QDateTime::currentSecsSinceEpoch());
    // Rows a last run left waiting behind a lock have their keys already.
    const int newest = qMax(maxInsertTime(), m_waitingKeys);
    // Equality counts as well: a key equal to the clock is already taken.
    if (newest >= counter) {
        counter = newest + 1;
        qDebug() << "getLastInsertTime" << counter;
    }
    // The seed has to be set before keys are generated, or they would not follow the start value
    // worked out above.
    m_libraryWrites.seedCounter(counter);
    initIndexFromQueue();
}

void Database::initIndexFromQueue()
{
    m_libraryWrites.generateKeys();
}

void Database::generateInsertTime()
{
    m_libraryWrites.generateKey();
}

void Database::setInsertTimeBatchSize(int size)
{
    m_libraryWrites.setKeyBatchSize(size);
}

// Keys taken here come from the same source as the filed_order values of updateLibraryFile, so the
// two kinds never need separate counters.
int Database::takeInsertTime()
{
    return m_libraryWrites.takeKey();
}

void Database::enqueueLibraryInsert(const LibraryInsertRecord &record)
{
    m_libraryWrites.enqueue(record);
}

std::optional<LibraryInsertRecord> Database::takeLibraryInsert()
{
    return m_libraryWrites.take();
}

void Database::clearLibraryInsertQueue()
{
    m_libraryWrites.clear();
}

void Database::stopInsertWorker()
{
    m_libraryWrites.stop();
}

void Database::waitForLibraryInserts()
{
    m_libraryWrites.waitUntilAllWritten();
}

// Packs the arguments into one record and leaves the write, and the returned number, to
// m_libraryWrites. Only snapshot and meta are changed on the way, to a space when empty;
// downloadUrl goes into the record as it was passed, not yet encrypted.
int Database::libraryWithSnapshotInsert(QString snapshot, QString favicon, int quality, int has_cc, int hideThumbnail,
                                        QString title, qint64 filesize, QString format, QString meta,
                                        int medialocation, int locationId, QString relativepath, QString duration,
                                        QString downloadUrl, QString sourceUrl, int is_batch, int state,
                                        QString playlist_head)
{
    LibraryInsertRecord record;
    record.snapshot = orSpace(snapshot);
    record.favicon = favicon;
    record.quality = quality;
    record.has_cc = has_cc;
    record.hideThumbnail = hideThumbnail;
    record.title = title;
    record.filesize = filesize;
    record.format = format;
    record.meta = orSpace(meta);
    record.medialocation = medialocation;
    record.locationId = locationId;
    record.relativepath = relativepath;
    record.duration = duration;
    record.downloadUrl = downloadUrl;
    record.sourceUrl = sourceUrl;
    record.is_batch = is_batch;
    record.state = state;
    record.playlist_head = playlist_head;
    return m_libraryWrites.insert(record);
}

// Writes the row at once on the caller's own connection, without the insert queue. The column list
// has neither insert_time nor filed_order and no key is taken from the counter. Returns the id
// SQLite gave the new row, or 0 when the insert fails.
int Database::libraryInsert(QString title, qint64 filesize, QString format, QString meta, int medialocation,
                            int locationId, QString relativepath, QString duration, int quality, QString downloadUrl,
                            QString sourceUrl, int state)
{
    QSqlDatabase db = getConnection();
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO library(quality, spec_quality, title, filesize, format, medialocation, locationId, "
        "relativepath, duration, downloadUrl, sourceUrl, state, meta) values( :quality, :spec_quality, :title, "
        ":filesize, :format, :medialocation, :locationId, :relativepath, :duration, :downloadUrl, :sourceUrl, "
        ":state, :meta)"));
    // Keeps null strings from reaching the columns as SQL NULL; an empty string passes unchanged.
    const auto text = [](const QString &v) { return v.isNull() ? QString(QLatin1String("")) : v; };
    query.bindValue(QStringLiteral(":quality"), quality);
    // Both columns start with the same value. The later updates in this file change quality alone,
    // so spec_quality keeps what was given here.
    query.bindValue(QStringLiteral(":spec_quality"), quality);
    query.bindValue(QStringLiteral(":title"), text(title));
    query.bindValue(QStringLiteral(":filesize"), filesize);
    query.bindValue(QStringLiteral(":format"), text(format));
    query.bindValue(QStringLiteral(":medialocation"), medialocation);
    query.bindValue(QStringLiteral(":locationId"), locationId);
    query.bindValue(QStringLiteral(":relativepath"), text(relativepath));
    query.bindValue(QStringLiteral(":duration"), text(duration));
    query.bindValue(QStringLiteral(":downloadUrl"), encryptedUrl(downloadUrl));
    query.bindValue(QStringLiteral(":sourceUrl"), text(sourceUrl));
    query.bindValue(QStringLiteral(":state"), state);
    query.bindValue(QStringLiteral(":meta"), orSpace(meta));
    // A statement that could not be prepared ends here too, since exec then fails.
    if (!query.exec()) {
        qWarning() << query.lastQuery();
        qWarning() << "Database::libraryInsert SQL exec Error:" << query.lastError().text();
        return 0;
    }
    return query.lastInsertId().toInt();
}

void Database::updateLibraryState(int insertTime, int state)
{
    exec(QStringLiteral("UPDATE library SET state = ? where insert_time = ?"), {state, insertTime});
}

// The SQL text and the value list grow side by side. Binding is by position, so a column added to
// one needs its value added to the other at the same place.
void Database::updateLibraryItem(int insertTime, QString duration, QString downloadUrl, QString title,
                                 qint64 filesize, QString snapshot, QString favicon, int quality, int has_cc,
                                 int show_snapshot, int medialocation, QString meta)
{
    QString sql = QStringLiteral("UPDATE library SET duration=?, downloadUrl=?, title=?, filesize=?");
    // The title as shown: the file's name is made of it when it is filed.
    QVariantList values{duration, encryptedUrl(downloadUrl), title, filesize};
    // Under this one app name the stored snapshot stays as it is and the argument is ignored.
    // Otherwise it is overwritten, even with an empty value.
    if (AppInfo::instance()->appName() != QLatin1String("Wexalo")) {
        sql += QStringLiteral(", snapshot=?");
        values << snapshot;
    }
    // An empty favicon means no new one, so the stored icon is kept.
    if (!favicon.isEmpty()) {
        sql += QStringLiteral(", favicon=?");
        values << favicon;
    }
    sql += QStringLiteral(", quality=?, has_cc=?, medialocation=?, show_snapshot=?, meta=? where insert_time = ?");
    // The order follows the SQL, not the parameter list: medialocation comes before show_snapshot
    // here. Both are int, so the compiler would not notice a swap. The key goes last, for the
    // WHERE clause.
    values << quality << has_cc << medialocation << show_snapshot << meta << insertTime;
    exec(sql, values);
}

void Database::updateLibraryDurationUrl(int insertTime, QString duration, QString downloadUrl, int medialocation)
{
    exec(QStringLiteral("UPDATE library SET duration=?, medialocation=?, downloadUrl=? where insert_time = ?"),
         {duration, medialocation, encryptedUrl(downloadUrl), insertTime});
}

void Database::updateLibraryFile(int insertTime, qint64 filesize, int medialocation, QString relativepath,
                                 QString duration)
{
    // Filed now: the row goes to the top of the Downloaded list, there and
    // after a restart. A failure kept for the unfinished row goes.
    const int filedOrder = m_libraryWrites.takeKey();
    // Setting createtm anew also moves the row to the end of the title searches, which sort by
    // that column.
    exec(QStringLiteral("UPDATE library SET filesize=?, medialocation=?, relativepath=?, "
                        "createtm=datetime('now', 'localtime'), duration=?, filed_order=?, error_code=0, "
                        "error_text='' WHERE insert_time=?"),
         {filesize, medialocation, relativepath, duration, filedOrder, insertTime});
}

void Database::updateLibraryFileSize(int insertTime, qint64 filesize)
{
    exec(QStringLiteral("UPDATE library SET filesize=? WHERE insert_time=?"), {filesize, insertTime});
}

void Database::updateLibraryQuality(int insertTime, int quality)
{
    exec(QStringLiteral("UPDATE library SET quality=? WHERE insert_time=?"), {quality, insertTime});
}

void Database::updateLibraryLocationId(int insertTime, int locationId)
{
    exec(QStringLiteral("UPDATE library SET locationId=? WHERE insert_time=?"), {locationId, insertTime});
}

// The code and text stay on the row until the next call here or until updateLibraryFile resets
// them to 0 and an empty string.
void Database::updateLibraryError(int insertTime, int code, const QString &text)
{
    exec(QStringLiteral("UPDATE library SET error_code=?, error_text=? WHERE insert_time=?"),
         {code, text, insertTime});
}

// Hides the row instead of removing it: state 2 is left out by getPlaylistItems and by the audio
// and video search, while the row and its key remain.
void Database::deleteLibraryItem(int insertTime)
{
    exec(QStringLiteral("UPDATE library SET state=2 WHERE insert_time=?"), {insertTime});
}

void Database::deleteLibraryItems(QVector<int> insertTimes)
{
    if (insertTimes.isEmpty())
        return;
    // One placeholder per key, in chunks well below SQLite's variable limit,
    // all in one write.
    constexpr int kChunk = 500;
    StoreWrite hide;
    hide.what = QStringLiteral("hiding %1 library rows").arg(insertTimes.size());
    // With 1200 keys the loop makes three statements, of 500, 500 and 200 placeholders; qMin cuts
    // the last chunk to what is left.
    for (int start = 0; start < insertTimes.size(); start += kChunk) {
        const int count = qMin(kChunk, insertTimes.size() - start);
        QStringList marks;
        QVariantList keys;
        for (int i = 0; i < count; ++i) {
            marks << QStringLiteral("?");
            keys << insertTimes.at(start + i);
        }
        // Only question marks are put into the SQL text. The keys travel as bound values, one for
        // each mark.
        hide.statements.append({QStringLiteral("UPDATE library SET state=2 WHERE insert_time in (%1);")
                                    .arg(marks.join(QLatin1Char(','))),
                                keys});
    }
    write(std::move(hide));
}

// Tests a single bit, so other bits may be set beside it: a medialocation of 17 matches, as 17 &
// 16 is 16, and 4 does not.
void Database::deleteLibraryByMediaLocation()
{
    // Queued behind every row still waiting, so those are written first.
    exec(QStringLiteral("UPDATE library SET state=2 WHERE (medialocation & ?) = ?"), {16, 16});
}
