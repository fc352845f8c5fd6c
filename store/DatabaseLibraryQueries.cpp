// Library record queries of Database: short lookups on pooled connections.
#include "store/Database.h"

#include "store/LibraryItem.h"
#include "store/LibraryRowReader.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// "%", "_" and the escape character itself match literally.
QString likeContains(const QString &text)
{
    // The result works only in a LIKE with ESCAPE '\', which both search statements here carry.
    // Empty text becomes "%%", which matches any title that is not NULL.
    QString escaped = text;
    // The backslash has to be doubled first. Done last, it would also double the ones put before
    // "%" and "_". For example 50%_a becomes 50\%\_a and is then wrapped as %50\%\_a%.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The search statement: title contains text, by media kind, oldest first.
QString searchStatement(const QString &head, int type)
{
    // The head must end inside an open WHERE clause, since the text added here starts with AND.
    QString sql = head + QStringLiteral("AND title LIKE :pattern ESCAPE '\\' ");
    // The number is put into the SQL only when it is one of these three values. 7 is the sum of 1,
    // 2 and 4 and takes all three kinds; any other type adds no filter.
    if (type == 1 || type == 2 || type == 4)
        sql += QStringLiteral("AND medialocation = %1 ").arg(type);
    else if (type == 7)
        sql += QStringLiteral("AND medialocation in (1, 2, 4) ");
    sql += QStringLiteral(" ORDER BY createtm ");
    return sql;
}

// The inner join drops rows whose locationId has no location, and the state test lets only 1 and 3
// through. The space at the end lets a further condition be appended directly.
const QString kIdsHead = QStringLiteral(
    "SELECT insert_time  FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
    "WHERE (lib.state = 1 OR lib.state = 3) ");

} // namespace

// Runs one SELECT and turns its rows into items. A negative limit reads them all. A failed query
// is logged and gives an empty list, which callers cannot tell from no match.
QVector<LibraryItemPtr> Database::runLibraryQuery(const QString &sql, const QVariantMap &values, int limit)
{
    QVector<LibraryItemPtr> items;
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        bool ok = prepareAndExec(query, sql, values);
        if (ok) {
            const LibraryRowReader reader(query.record(), LibraryRowReader::Mode::Stored);
            // The limit is tested before next(), so a lookup with limit 1 never steps to a second
            // row.
            while ((limit < 0 || items.size() < limit) && query.next())
                items.append(reader.read(query));
        } else {
            qDebug() << "[Database] library query failed:" << query.lastError().text();
        }
    }
    return items;
}

// The SQL runs as given with nothing bound, so any values must already be in its text. Gives the
// first row, or a null pointer when there is none.
LibraryItemPtr Database::queryLibraryItem(QString sql)
{
    const QVector<LibraryItemPtr> items = runLibraryQuery(sql, QVariantMap(), 1);
    return items.isEmpty() ? LibraryItemPtr() : items.first();
}

QVector<LibraryItemPtr> Database::queryLibraryItems(QString sql)
{
    return runLibraryQuery(sql, QVariantMap(), -1);
}

// The query must already stand on a valid row; nothing here moves it. The columns are taken from
// its own record, so the statement may be any the reader can handle.
LibraryItemPtr Database::queryToLibraryItem(LibraryItemPtr item, QSqlQuery query)
{
    return LibraryRowReader(query.record(), LibraryRowReader::Mode::Stored).read(query, item);
}

LibraryItemPtr Database::getLibraryItem(int insertTime)
{
    const QVector<LibraryItemPtr> items = runLibraryQuery(
        LibraryRowReader::selection() + QStringLiteral("AND insert_time = :insertTime"),
        {{QStringLiteral(":insertTime"), insertTime}}, 1);
    return items.isEmpty() ? LibraryItemPtr() : items.first();
}

// Without an ORDER BY, which row comes back is not fixed when several share the address. The same
// holds for the lookup by sourceUrl.
LibraryItemPtr Database::getLibraryItemByDownloadUrl(QString downloadUrl)
{
    const QVector<LibraryItemPtr> items = runLibraryQuery(
        LibraryRowReader::selection() + QStringLiteral("AND downloadUrl = :downloadUrl"),
        {{QStringLiteral(":downloadUrl"), downloadUrl}}, 1);
    return items.isEmpty() ? LibraryItemPtr() : items.first();
}

// Compares has_cc for equality with the given number, not as a yes or no flag, and looks only at
// vtt rows with medialocation 4.
LibraryItemPtr Database::getSubtitleItem(int hasCc)
{
    const QVector<LibraryItemPtr> items = runLibraryQuery(
        LibraryRowReader::selection()
            + QStringLiteral("AND lib.has_cc=:hasCc AND lib.medialocation=4 AND lib.format='vtt'"),
        {{QStringLiteral(":hasCc"), hasCc}}, 1);
    return items.isEmpty() ? LibraryItemPtr() : items.first();
}

LibraryItemPtr Database::getLibraryItemBySourceUrl(QString sourceUrl)
{
    const QVector<LibraryItemPtr> items = runLibraryQuery(
        LibraryRowReader::selection() + QStringLiteral("AND sourceUrl=:sourceUrl"),
        {{QStringLiteral(":sourceUrl"), sourceUrl}}, 1);
    return items.isEmpty() ? LibraryItemPtr() : items.first();
}

QVector<LibraryItemPtr> Database::searchLibraryItems(QString text, int type)
{
    return runLibraryQuery(searchStatement(LibraryRowReader::selection(), type),
                           {{QStringLiteral(":pattern"), likeContains(text)}}, -1);
}

// Uses the same statement as searchLibraryItems, so for the same text and type the keys follow the
// order of the items there.
QVector<int> Database::searchLibraryIds(QString text, int type)
{
    return queryIds(searchStatement(LibraryRowReader::selection(), type),
                    {{QStringLiteral(":pattern"), likeContains(text)}});
}

QVector<int> Database::searchAudioVideoIds(QString text)
{
    return queryIds(kIdsHead + QStringLiteral("AND title LIKE :pattern ESCAPE '\\' AND medialocation in (1, 2)  ORDER BY createtm "),
                    {{QStringLiteral(":pattern"), likeContains(text)}});
}

// Serves statements with different column lists, so insert_time is found by its name and not by a
// fixed position. A failed statement gives an empty list.
QVector<int> Database::queryIds(const QString &sql, const QVariantMap &values)
{
    QVector<int> ids;
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        bool ok = prepareAndExec(query, sql, values);
        const int column = query.record().indexOf(QStringLiteral("insert_time"));
        while (ok && query.next())
            ids.append(query.value(column).toInt());
    }
    return ids;
}

// The paths come in the order the database returns them, not in the order of the keys. Unknown
// keys and rows without a location are left out, and a repeated key yields one path, so the result
// can't be paired with the input by index. The state is not tested, so hidden rows give their
// paths too.
QVector<QString> Database::getLibraryPaths(QVector<int> insertTimes)
{
    QVector<QString> paths;
    if (insertTimes.isEmpty())
        return paths;
    QStringList ids;
    ids.reserve(insertTimes.size());
    for (int id : insertTimes)
        ids << QString::number(id);
    QSqlDatabase db = getConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The in-list holds integers only; the path is joined by the rule
        // every other reader uses.
        if (query.exec(QStringLiteral("select ld.path AS location, lib.relativepath, lib.medialocation "
                                      "from library lib inner join location ld on lib.locationId = ld.id "
                                      "where lib.insert_time in (%1);")
                           .arg(ids.join(QLatin1Char(','))))) {
            while (query.next())
                paths.append(LibraryRowReader::filePath(query.value(0).toString(), query.value(1).toString(),
                                                        query.value(2).toInt()));
        }
    }
    return paths;
}

void Database::setWorkState(int state)
{
    m_workState = state;
}
