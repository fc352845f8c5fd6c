#include "store/LibraryRowReader.h"

#include "app/StoragePath.h"
#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace {

// The store writes "yyyy-MM-dd hh:mm:ss" (SQLite's local datetime()). Such a
// text is rearranged into "yyyy/MM/dd hh:mm" by moving characters, after
// checking that it names a real date and time: no date object is made and
// no time-zone rule is consulted per row. Anything else takes the general
// path below.
bool quickCreateTime(const QString &text, QString *out)
{
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != int(sizeof(pattern)) - 1)
        return false;
    const QChar *c = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        const char want = pattern[i];
        const ushort got = c[i].unicode();
        if (want == 'd' ? (got < '0' || got > '9') : (got != ushort(want) && !(i == 10 && got == 'T')))
            return false;
    }
    const auto number = [c](int at, int digits) {
        int n = 0;
        for (int i = 0; i < digits; ++i)
            n = n * 10 + (c[at + i].unicode() - '0');
        return n;
    };
    if (!QDate::isValid(number(0, 4), number(5, 2), number(8, 2)) || number(11, 2) > 23 || number(14, 2) > 59
        || number(17, 2) > 59)
        return false;
    QString result(16, Qt::Uninitialized);
    QChar *r = result.data();
    for (int i = 0; i < 16; ++i)
        r[i] = c[i];
    r[4] = r[7] = QLatin1Char('/');
    r[10] = QLatin1Char(' ');
    *out = result;
    return true;
}

QString createTimeText(const QVariant &value)
{
    if (value.userType() == QMetaType::QString) {
        QString quick;
        if (quickCreateTime(value.toString(), &quick))
            return quick;
    }
    QDateTime time = value.toDateTime();
    if (!time.isValid())
        time = QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("yyyy/MM/dd hh:mm")) : QString();
}

// A row of a QSqlQuery.
struct QueryRow
{
    const QSqlQuery &query;

    QVariant variant(int column) const { return column < 0 ? QVariant() : query.value(column); }
    QString text(int column) const { return column < 0 ? QString() : query.value(column).toString(); }
    int integer(int column) const { return column < 0 ? 0 : query.value(column).toInt(); }
    qint64 int64(int column) const { return column < 0 ? 0 : query.value(column).toLongLong(); }
    QString decryptedUrl(int column) const { return LibraryRowReader::decryptStoredUrl(text(column)); }
    QString sharedText(int column, LibraryRowReader::Repeat &) const { return text(column); }
    QString createTime(int column, LibraryRowReader::Repeat &) const { return createTimeText(variant(column)); }
};

// A row of a statement stepped on SQLite. Text is read in UTF-8, as stored;
// the values are those the Qt driver's variants convert to.
struct StatementRow
{
    sqlite3_stmt *statement;

    QVariant variant(int column) const
    {
        if (column < 0)
            return QVariant();
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return QVariant(QVariant::String);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                              sqlite3_column_bytes(statement, column));
        default:
            return utf8(column);
        }
    }
    QString utf8(int column) const
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column)) : QString();
    }
    QString text(int column) const
    {
        if (column < 0)
            return QString();
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_TEXT)
            return utf8(column);
        return type == SQLITE_NULL ? QString() : variant(column).toString();
    }
    // The column's UTF-8 bytes in SQLite's own buffer, valid until the next
    // step; false for anything but text.
    bool rawText(int column, const char **bytes, int *size) const
    {
        if (column < 0 || sqlite3_column_type(statement, column) != SQLITE_TEXT)
            return false;
        *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        *size = sqlite3_column_bytes(statement, column);
        return *bytes != nullptr;
    }
    QString decryptedUrl(int column) const
    {
        const char *bytes = nullptr;
        int size = 0;
        if (column >= 0 && !rawText(column, &bytes, &size))
            return LibraryRowReader::decryptStoredUrl(text(column));
        return LibraryRowReader::decryptStoredUtf8(bytes, size);
    }
    // The text, shared with the last row's when the bytes repeat.
    QString sharedText(int column, LibraryRowReader::Repeat &last) const
    {
        const char *bytes = nullptr;
        int size = 0;
        if (!rawText(column, &bytes, &size) || size == 0)
            return text(column);
        if (!last.matches(bytes, size))
            last.keep(bytes, size, QString::fromUtf8(bytes, size));
        return last.text;
    }
    // The creation time in its shown form, made once for a run of rows that
    // store the same text.
    QString createTime(int column, LibraryRowReader::Repeat &last) const
    {
        const char *bytes = nullptr;
        int size = 0;
        if (!rawText(column, &bytes, &size))
            return createTimeText(variant(column));
        if (!last.matches(bytes, size))
            last.keep(bytes, size, createTimeText(QString::fromUtf8(bytes, size)));
        return last.text;
    }
    int integer(int column) const
    {
        if (column < 0)
            return 0;
        return sqlite3_column_type(statement, column) == SQLITE_INTEGER ? int(sqlite3_column_int64(statement, column))
                                                                       : variant(column).toInt();
    }
    qint64 int64(int column) const
    {
        if (column < 0)
            return 0;
        return sqlite3_column_type(statement, column) == SQLITE_INTEGER ? sqlite3_column_int64(statement, column)
                                                                       : variant(column).toLongLong();
    }
};

} // namespace

QString LibraryRowReader::selection()
{
    return QStringLiteral(
        "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, "
        "duration, createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, "
        "show_snapshot, is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt "
        "ON lib.locationId = lt.id WHERE (lib.state = 1 OR lib.state = 3) ");
}

template<typename IndexOf>
void LibraryRowReader::locate(IndexOf indexOf)
{
    m_insertTime = indexOf(QStringLiteral("insert_time"));
    m_title = indexOf(QStringLiteral("title"));
    m_filesize = indexOf(QStringLiteral("filesize"));
    m_downloadUrl = indexOf(QStringLiteral("downloadUrl"));
    m_sourceUrl = indexOf(QStringLiteral("sourceUrl"));
    m_format = indexOf(QStringLiteral("format"));
    m_medialocation = indexOf(QStringLiteral("medialocation"));
    m_locationId = indexOf(QStringLiteral("locationId"));
    m_duration = indexOf(QStringLiteral("duration"));
    m_createtm = indexOf(QStringLiteral("createtm"));
    m_relativepath = indexOf(QStringLiteral("relativepath"));
    m_location = indexOf(QStringLiteral("location"));
    m_state = indexOf(QStringLiteral("state"));
    m_snapshot = indexOf(QStringLiteral("snapshot"));
    m_favicon = indexOf(QStringLiteral("favicon"));
    m_quality = indexOf(QStringLiteral("quality"));
    m_hasCc = indexOf(QStringLiteral("has_cc"));
    m_showSnapshot = indexOf(QStringLiteral("show_snapshot"));
    m_isBatch = indexOf(QStringLiteral("is_batch"));
    m_specQuality = indexOf(QStringLiteral("spec_quality"));
    m_meta = indexOf(QStringLiteral("meta"));
    m_playlistHead = indexOf(QStringLiteral("playlist_head"));
}

LibraryRowReader::LibraryRowReader(const QSqlRecord &record, Mode mode)
    : m_mode(mode)
{
    locate([&record](const QString &name) { return record.indexOf(name); });
}

LibraryRowReader::LibraryRowReader(sqlite3_stmt *statement, Mode mode)
    : m_mode(mode)
{
    // As QSqlRecord::indexOf: the first column of that name, case ignored.
    QStringList names;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(sqlite3_column_name(statement, i));
    locate([&names](const QString &name) {
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    });
}

QString LibraryRowReader::joinPath(const QString &location, const QString &relativepath)
{
    const bool slash = !location.isEmpty() && !location.endsWith(QLatin1Char('/'));
    // One allocation of the exact size: every record of a library load
    // keeps its path.
    QString path;
    path.reserve(location.size() + (slash ? 1 : 0) + relativepath.size());
    path += location;
    if (slash)
        path += QLatin1Char('/');
    path += relativepath;
    return path;
}

QString LibraryRowReader::filePath(const QString &location, const QString &relativepath, int medialocation)
{
    if (medialocation & 0x10)
        return StoragePath::storagePath() + relativepath;
    return joinPath(location, relativepath);
}

QString LibraryRowReader::decryptStoredUrl(const QString &stored)
{
    if (stored.startsWith(QLatin1String("http")))
        return stored;
    const QByteArray utf8 = stored.toUtf8();
    return decryptStoredUtf8(utf8.constData(), utf8.size());
}

QString LibraryRowReader::decryptStoredUtf8(const char *stored, int size)
{
    if (size >= 4 && std::memcmp(stored, "http", 4) == 0)
        return QString::fromUtf8(stored, size);
    // The hashed key is derived once; a 16-byte key is used as it is.
    static const QByteArray hashedKey =
        QCryptographicHash::hash(CryptoConstants::storedUrlPassphrase(), QCryptographicHash::Sha256).left(16);
    const QString hashed = aesDecryptUtf8(stored, size, hashedKey, true);
    if (hashed.startsWith(QLatin1String("http")))
        return hashed;
    // Rows written under the passphrase taken directly as the key.
    const QString direct = aesDecryptUtf8(stored, size, CryptoConstants::storedUrlPassphrase(), false);
    return direct.startsWith(QLatin1String("http")) ? direct : QString();
}

bool LibraryRowReader::Repeat::matches(const char *data, int size) const
{
    return kept && bytes.size() == size && std::memcmp(bytes.constData(), data, size_t(size)) == 0;
}

void LibraryRowReader::Repeat::keep(const char *data, int size, const QString &made)
{
    bytes.resize(size);
    std::memcpy(bytes.data(), data, size_t(size));
    text = made;
    kept = true;
}

LibraryItemPtr LibraryRowReader::read(const QSqlQuery &query, LibraryItemPtr item) const
{
    return fill(QueryRow{query}, item);
}

LibraryItemPtr LibraryRowReader::read(sqlite3_stmt *statement, LibraryItemPtr item) const
{
    return fill(StatementRow{statement}, item);
}

template<typename Row>
LibraryItemPtr LibraryRowReader::fill(const Row &row, LibraryItemPtr item) const
{
    // One block for the record and its reference count.
    if (!item)
        item = LibraryItemPtr::create(QString());
    item->relativepath = row.text(m_relativepath);
    item->format = row.sharedText(m_format, m_formatRepeat);
    item->sourceUrl = row.text(m_sourceUrl);
    item->downloadUrl = m_mode == Mode::Decrypted ? row.decryptedUrl(m_downloadUrl) : row.text(m_downloadUrl);
    item->title = row.text(m_title);
    item->medialocation = row.integer(m_medialocation);
    item->setFilesize(row.int64(m_filesize));
    item->insert_time = row.integer(m_insertTime);
    item->state = row.integer(m_state);
    item->locationId = row.integer(m_locationId);
    item->setDuration(row.sharedText(m_duration, m_durationRepeat));
    item->createtm = m_createtm < 0 ? QString() : row.createTime(m_createtm, m_createtmRepeat);
    item->snapshot = row.text(m_snapshot);
    item->favicon = row.sharedText(m_favicon, m_faviconRepeat);
    item->quality = row.integer(m_quality);
    item->spec_quality = row.integer(m_specQuality);
    item->has_cc = row.integer(m_hasCc);
    item->show_snapshot = row.integer(m_showSnapshot);
    item->is_batch = row.integer(m_isBatch);
    item->meta = row.sharedText(m_meta, m_metaRepeat);
    if (m_mode == Mode::Decrypted)
        item->playlist_head = row.text(m_playlistHead);
    item->path = filePath(row.sharedText(m_location, m_locationRepeat), item->relativepath,
                          item->medialocation);
    return item;
}
