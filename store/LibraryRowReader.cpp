/*
 * Builds library records from database rows, taken either from a Qt query or straight from an
 * SQLite statement. A constructor looks up the column positions by name, and two small row
 * adapters then give one shared fill routine the same set of calls over either source. Reading a
 * whole statement steps it here, places the records in an arena, gathers encrypted addresses and
 * decrypts them a batch at a time, so a record may get its address some rows after its other
 * fields. Texts that repeat from row to row are shared through caches in the reader, which its
 * const read methods change, so one reader must not be used by two threads at once. The SQL of the
 * selections is kept here too, as is the sort that stands in for its ORDER BY.
 */
#include "store/LibraryRowReader.h"

#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "app/UrlCrypto.h"
#include "app/Utf8Text.h"
#include "store/LibraryItemArena.h"
#include "store/LibraryTextArena.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// Rows whose addresses are decrypted with one cipher call.
constexpr int kAddressBatch = 256;

// The size is tested first, so a shorter text, or a null pointer with size 0, is never read. The
// comparison is case-sensitive.
bool startsWithHttp(const char *bytes, int size)
{
    return size >= 4 && std::memcmp(bytes, "http", 4) == 0;
}

// The store's key: the first 16 bytes of the passphrase's SHA-256, derived
// once.
const QByteArray &hashedUrlKey()
{
    // Made at the first call, which C++ guards against concurrent entry; the returned reference
    // stays good for later calls. The digest has 32 bytes, of which the first half is kept.
    static const QByteArray key =
        QCryptographicHash::hash(CryptoConstants::storedUrlPassphrase(), QCryptographicHash::Sha256).left(16);
    return key;
}

// The store writes "yyyy-MM-dd hh:mm:ss" (SQLite's local datetime()). Such a
// text is rearranged into "yyyy/MM/dd hh:mm" by moving characters, after
// checking that it names a real date and time: no date object is made and
// no time-zone rule is consulted per row. Anything else takes the general
// path below.
bool quickCreateTime(const QString &text, QString *out)
{
    // A 'd' stands for any digit and every other character for itself. sizeof counts the closing
    // null, hence the - 1: a text must have exactly 19 characters.
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != int(sizeof(pattern)) - 1)
        return false;
    const QChar *c = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        const char want = pattern[i];
        const ushort got = c[i].unicode();
        // Position 10 may also hold the ISO separator, so "2024-03-05T14:07:09" passes just as the
        // form with a blank does.
        if (want == 'd' ? (got < '0' || got > '9') : (got != ushort(want) && !(i == 10 && got == 'T')))
            return false;
    }
    // Needs no check of its own: the loop above has proved that the positions read below hold
    // digits. For "2024-03-05 14:07:09", number(5, 2) gives 3.
    const auto number = [c](int at, int digits) {
        int n = 0;
        for (int i = 0; i < digits; ++i)
            n = n * 10 + (c[at + i].unicode() - '0');
        return n;
    };
    // Digits in the right places can still name no real time: 2023-02-29 or an hour of 24 is
    // refused here and left to the general path.
    if (!QDate::isValid(number(0, 4), number(5, 2), number(8, 2)) || number(11, 2) > 23 || number(14, 2) > 59
        || number(17, 2) > 59)
        return false;
    // The 16 characters are all written below, so leaving them uninitialized is sound. The seconds
    // are cut off, not rounded: "2024-03-05 14:07:59" becomes "2024/03/05 14:07".
    QString result(16, Qt::Uninitialized);
    QChar *r = result.data();
    for (int i = 0; i < 16; ++i)
        r[i] = c[i];
    r[4] = r[7] = QLatin1Char('/');
    r[10] = QLatin1Char(' ');
    *out = result;
    return true;
}

// Tries the character shuffle first, then the variant's own conversion to a date, then the store's
// format spelled out. A value that none of them can read gives a null string.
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
    // A reference, not a copy: the query must outlive this object and stand on a valid row. A
    // column of -1, one the selection lacks, reads as null or 0 in the getters below.
    const QSqlQuery &query;

    QVariant variant(int column) const { return column < 0 ? QVariant() : query.value(column); }
    QString text(int column) const { return column < 0 ? QString() : query.value(column).toString(); }
    int integer(int column) const { return column < 0 ? 0 : query.value(column).toInt(); }
    qint64 int64(int column) const { return column < 0 ? 0 : query.value(column).toLongLong(); }
    QString decryptedUrl(int column) const { return LibraryRowReader::decryptStoredUrl(text(column)); }
    // The cache is ignored here and in createTime(); the parameter is present so that fill()
    // compiles against both kinds of row.
    QString sharedText(int column, LibraryRowReader::Repeat &) const { return text(column); }
    QString createTime(int column, LibraryRowReader::Repeat &) const { return createTimeText(variant(column)); }
    QString path(const QString &location, const QString &relativepath, int medialocation) const
    {
        return LibraryRowReader::filePath(location, relativepath, medialocation);
    }
};

// A row of a statement stepped on SQLite. Text is read in UTF-8, as stored;
// the values are those the Qt driver's variants convert to. Each column is
// taken once as SQLite's value of it: the column calls take the
// connection's lock each, and a row has 22 columns. Such unprotected values
// are safe to read while one thread alone uses the connection, as the
// library reader's own connection is used.
struct StatementRow
{
    // Must stand on a row, after a step that returned SQLITE_ROW; what value() returns is good
    // until the statement is stepped again, reset or finalized.
    sqlite3_stmt *statement;
    // Where the row's texts go; on the heap when null.
    LibraryTextArena *texts = nullptr;

    sqlite3_value *value(int column) const { return sqlite3_column_value(statement, column); }

    static QVariant variant(sqlite3_value *value)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_NULL:
            // A null that still carries the string type, so toString() gives a null QString and
            // the number conversions give 0.
            return QVariant(QVariant::String);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
        default:
            return utf8(value);
        }
    }
    QVariant variant(int column) const { return column < 0 ? QVariant() : variant(value(column)); }
    static QString utf8(sqlite3_value *value)
    {
        // The text is asked for before its length: this call may convert the value to UTF-8, and
        // the byte count has to be that of the converted form.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
        if (!bytes)
            return QString();
        const int size = sqlite3_value_bytes(value);
        // Empty, as the driver gives it, without allocating.
        return size == 0 ? QString(QLatin1String("")) : utf8Text(bytes, size);
    }
    // A text of the row made from UTF-8 bytes.
    QString made(const char *bytes, int size) const
    {
        return texts ? texts->fromUtf8(bytes, size) : utf8Text(bytes, size);
    }
    // A text of the row made elsewhere, moved where the row's texts go.
    QString kept(const QString &text) const { return texts ? texts->copy(text) : text; }
    // Keeps null and empty apart: SQL NULL gives a null QString, a zero-length text an empty one
    // that is not null. Numbers and blobs take the longer way through a variant and are then moved
    // to where the row's texts go.
    QString text(sqlite3_value *value) const
    {
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_TEXT) {
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
            if (!bytes)
                return QString();
            const int size = sqlite3_value_bytes(value);
            // Empty, as the driver gives it, without allocating.
            return size == 0 ? QString(QLatin1String("")) : made(bytes, size);
        }
        return type == SQLITE_NULL ? QString() : kept(variant(value).toString());
    }
    QString text(int column) const { return column < 0 ? QString() : text(value(column)); }
    // The column's UTF-8 bytes in SQLite's own buffer, valid until the next
    // step; false for anything but text.
    static bool rawText(sqlite3_value *value, const char **bytes, int *size)
    {
        // Checking the type first keeps SQLite from converting a number or blob to text. In that
        // case the two outputs are left untouched, so callers may use them only after true.
        if (sqlite3_value_type(value) != SQLITE_TEXT)
            return false;
        *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
        *size = sqlite3_value_bytes(value);
        return *bytes != nullptr;
    }
    bool rawText(int column, const char **bytes, int *size) const
    {
        return column >= 0 && rawText(value(column), bytes, size);
    }
    // Plain addresses are made directly in the row's text storage. Decrypted ones are built on the
    // heap first and then moved there by kept().
    QString decryptedUrl(int column) const
    {
        if (column < 0)
            return LibraryRowReader::decryptStoredUtf8(nullptr, 0);
        sqlite3_value *stored = value(column);
        const char *bytes = nullptr;
        int size = 0;
        if (!rawText(stored, &bytes, &size))
            return kept(LibraryRowReader::decryptStoredUrl(variant(stored).toString()));
        if (startsWithHttp(bytes, size))
            return made(bytes, size);
        return kept(LibraryRowReader::decryptStoredUtf8(bytes, size));
    }
    // The text, shared with the last row's when the bytes repeat.
    QString sharedText(int column, LibraryRowReader::Repeat &last) const
    {
        if (column < 0)
            return QString();
        sqlite3_value *stored = value(column);
        const char *bytes = nullptr;
        int size = 0;
        // Empty and non-text values bypass the cache and leave it as it was: after "mp4", "",
        // "mp4" the third row still shares the first row's text.
        if (!rawText(stored, &bytes, &size) || size == 0)
            return text(stored);
        if (!last.matches(bytes, size))
            last.keep(bytes, size, made(bytes, size));
        return last.text;
    }
    // The creation time in its shown form, made once for a run of rows that
    // store the same text.
    QString createTime(int column, LibraryRowReader::Repeat &last) const
    {
        if (column < 0)
            return QString();
        sqlite3_value *stored = value(column);
        const char *bytes = nullptr;
        int size = 0;
        // Unlike in sharedText(), an empty text is cached as well. The cache compares the stored
        // bytes, seconds included, so two times within the same minute but with different seconds
        // are each made anew.
        if (!rawText(stored, &bytes, &size))
            return kept(createTimeText(variant(stored)));
        if (!last.matches(bytes, size))
            last.keep(bytes, size, kept(createTimeText(QString::fromUtf8(bytes, size))));
        return last.text;
    }
    QString path(const QString &location, const QString &relativepath, int medialocation) const
    {
        // With bit 0x10 clear the path is joined directly in the arena. With it set the path
        // starts from the storage folder, which the arena's join knows nothing of, so it is built
        // on the heap and copied over.
        if (texts && !(medialocation & 0x10))
            return texts->joinPath(location, relativepath);
        return kept(LibraryRowReader::filePath(location, relativepath, medialocation));
    }
    int integer(int column) const
    {
        if (column < 0)
            return 0;
        sqlite3_value *stored = value(column);
        // Integers skip the variant. The cast to int does not preserve a value beyond 32 bits, so
        // sizes are read with int64() instead. A text such as "12" still gives 12 through the
        // variant, and one that is no number gives 0.
        return sqlite3_value_type(stored) == SQLITE_INTEGER ? int(sqlite3_value_int64(stored))
                                                            : variant(stored).toInt();
    }
    qint64 int64(int column) const
    {
        if (column < 0)
            return 0;
        sqlite3_value *stored = value(column);
        return sqlite3_value_type(stored) == SQLITE_INTEGER ? sqlite3_value_int64(stored)
                                                            : variant(stored).toLongLong();
    }
};

} // namespace

namespace {

// The constructors find these columns by name, so their order here is free, but a new one also
// needs its line in locate(). The alias on lt.path is what lets the folder be found as "location".
const char kRecordColumns[] =
    "insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, createtm, "
    "relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, is_batch, "
    "spec_quality, meta ,playlist_head, error_code, error_text, downloaded_size";
// The parentheses matter: with a bare OR, an appended "AND x" would bind to state 3 alone and let
// every row of state 1 through. The inner join drops rows whose locationId has no location.
const char kVisibleRows[] =
    " FROM library lib INNER JOIN location lt ON lib.locationId = lt.id WHERE (lib.state = 1 OR lib.state = 3) ";

} // namespace

QString LibraryRowReader::selection()
{
    return QLatin1String("SELECT ") + QLatin1String(kRecordColumns) + QLatin1String(kVisibleRows);
}

QString LibraryRowReader::wholeLibrary()
{
    return selection() + QStringLiteral("ORDER BY filed_order DESC, fileId DESC");
}

// Cannot build on selection(), as the two extra columns have to come before the FROM. Their
// aliases are the names locate() looks for.
QString LibraryRowReader::wholeLibraryUnordered()
{
    return QLatin1String("SELECT ") + QLatin1String(kRecordColumns)
        + QLatin1String(", lib.filed_order AS filed_order, lib.fileId AS fileId") + QLatin1String(kVisibleRows);
}

// The result has one entry per key, and each key's row must be a valid index into items, used
// once, since the pointer is moved out. Move items in when calling: a vector still shared with the
// caller would be copied in full before the first move.
QVector<LibraryItemPtr> LibraryRowReader::ordered(QVector<LibraryItemPtr> items, QVector<OrderKey> keys)
{
    // Keys (filed 5, id 9), (7, 2), (5, 12) sort to (7, 2), (5, 12), (5, 9). The whole flag plays
    // no part here; a caller that cares about it has to look at the keys itself.
    std::sort(keys.begin(), keys.end(), [](const OrderKey &a, const OrderKey &b) {
        return a.filed != b.filed ? a.filed > b.filed : a.id > b.id;
    });
    QVector<LibraryItemPtr> result;
    result.reserve(keys.size());
    // Moved, not copied: no reference count changes hands.
    for (const OrderKey &key : qAsConst(keys))
        result.append(std::move(items[key.row]));
    return result;
}

// One table of names for both constructors, which differ just in how a name is looked up. indexOf
// gives -1 for a column the statement lacks, and the row adapters turn that into a null text or 0
// instead of failing.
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
    m_errorCode = indexOf(QStringLiteral("error_code"));
    m_errorText = indexOf(QStringLiteral("error_text"));
    // Statements made from selection() do not have these two columns, so both positions are -1 for
    // them; wholeLibraryUnordered() supplies them.
    m_filedOrder = indexOf(QStringLiteral("filed_order"));
    m_fileId = indexOf(QStringLiteral("fileId"));
    m_downloadedSize = indexOf(QStringLiteral("downloaded_size"));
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
    // A linear search per name is cheap enough, as it runs during construction and not per row.
    locate([&names](const QString &name) {
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    });
}

// "/media/a" and "b.mp4" give "/media/a/b.mp4"; "/media/a/" gives the same. An empty location gets
// no slash, so the relative path comes back unchanged.
QString LibraryRowReader::joinPath(const QString &location, const QString &relativepath)
{
    const bool slash = !location.isEmpty() && !location.endsWith(QLatin1Char('/'));
    // One allocation of the exact size, filled by copying: every record of
    // a library load keeps its path.
    QString path(location.size() + (slash ? 1 : 0) + relativepath.size(), Qt::Uninitialized);
    QChar *to = path.data();
    std::memcpy(to, location.constData(), sizeof(QChar) * size_t(location.size()));
    to += location.size();
    if (slash)
        *to++ = QLatin1Char('/');
    std::memcpy(to, relativepath.constData(), sizeof(QChar) * size_t(relativepath.size()));
    return path;
}

QString LibraryRowReader::filePath(const QString &location, const QString &relativepath, int medialocation)
{
    // The location is ignored for such files, and no separator is added between the two parts.
    if (medialocation & 0x10)
        return StoragePath::storagePath() + relativepath;
    return joinPath(location, relativepath);
}

QString LibraryRowReader::decryptStoredUrl(const QString &stored)
{
    if (stored.startsWith(QLatin1String("http")))
        return stored;
    // Held in a local because the call below reads through a pointer into it.
    const QByteArray utf8 = stored.toUtf8();
    return decryptStoredUtf8(utf8.constData(), utf8.size());
}

QString LibraryRowReader::decryptStoredUtf8(const char *stored, int size)
{
    if (startsWithHttp(stored, size))
        return utf8Text(stored, size);
    QByteArray cipher;
    appendStoredCipher(stored, size, &cipher);
    return addressOfCipher(cipher, true);
}

// Neither key is recorded with the row, so the result decides: a text that starts with "http" is
// taken as proof of the right key, anything else as a wrong one.
QString LibraryRowReader::addressOfCipher(const QByteArray &cipher, bool tryHashedKey)
{
    if (tryHashedKey) {
        QByteArray plain = aesDecryptBlocks(cipher, hashedUrlKey(), true);
        const QString hashed = plain.isEmpty() ? QString() : decryptedBlocksText(plain.data(), plain.size());
        if (hashed.startsWith(QLatin1String("http")))
            return hashed;
    }
    // Rows written under the passphrase taken directly as the key.
    QByteArray plain = aesDecryptBlocks(cipher, CryptoConstants::storedUrlPassphrase(), false);
    const QString direct = plain.isEmpty() ? QString() : decryptedBlocksText(plain.data(), plain.size());
    return direct.startsWith(QLatin1String("http")) ? direct : QString();
}

// The kept flag tells a cache never filled from one that holds an empty text: without it, zero
// bytes would match a fresh cache.
bool LibraryRowReader::Repeat::matches(const char *data, int size) const
{
    return kept && bytes.size() == size && std::memcmp(bytes.constData(), data, size_t(size)) == 0;
}

// The bytes are copied because the caller's pointer is usually into SQLite's buffer, which does
// not survive the next step.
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

// Sets no text arena, so the texts go on the heap. The statement must already stand on a row; it
// is not stepped here.
LibraryItemPtr LibraryRowReader::read(sqlite3_stmt *statement, LibraryItemPtr item) const
{
    return fill(StatementRow{statement}, item);
}

QVector<LibraryItemPtr> LibraryRowReader::readAll(sqlite3_stmt *statement, int *lastStep,
                                                  QVector<OrderKey> *order, LibraryTextArena *texts) const
{
    struct Pending
    {
        // A plain pointer is enough: the record is held by items, or by the loop's own item while
        // its row is still being handled.
        LibraryItem *item;
        // Where the row's blocks start in the shared cipher buffer, and below it how many bytes
        // they take.
        int offset;
        int size;
    };
    QVector<LibraryItemPtr> items;
    // Ends with this call, while the records made in it live on through their shared pointers.
    LibraryItemArena arena;
    // The cipher blocks of the rows read since the last batch, one after
    // another; reserved, so emptying it keeps its memory.
    QByteArray cipher;
    QVector<Pending> pending;
    // Without an address column there is nothing to gather, and fill() deals with each row alone.
    const bool batched = m_mode == Mode::Decrypted && m_downloadUrl >= 0;
    if (batched) {
        // Room for 256 bytes a row, 65536 in all; longer addresses make the buffer grow.
        cipher.reserve(kAddressBatch * 256);
        pending.reserve(kAddressBatch);
    }
    const auto decryptPending = [&cipher, &pending, texts] {
        // Decrypting many rows in one call relies on each block being decrypted independently of
        // the one before it. A chained cipher mode would spoil the start of every row but the
        // first.
        QByteArray plain = aesDecryptBlocks(cipher, hashedUrlKey(), true);
        // Any other size means the call did not yield the plain bytes of every block, so the
        // offsets could not be trusted and each row is decrypted alone below.
        const bool whole = plain.size() == cipher.size();
        for (const Pending &row : qAsConst(pending)) {
            QString address;
            if (whole) {
                char *bytes = plain.data() + row.offset;
                // Rows of 48 and 32 bytes lie at offsets 0 and 48; each is cut out of the common
                // result and turned to text separately.
                const int size = decryptedBlocksUtf8(bytes, row.size);
                address = texts ? texts->fromUtf8(bytes, size) : utf8Text(bytes, size);
            }
            if (!address.startsWith(QLatin1String("http"))) {
                // After a whole batch the hashed key has already failed for this row, so just the
                // passphrase itself is tried. After a failed batch both keys are.
                address = addressOfCipher(cipher.mid(row.offset, row.size), !whole);
                if (texts)
                    address = texts->copy(address);
            }
            row.item->downloadUrl = address;
        }
        cipher.resize(0);
        pending.clear();
    };
    int step;
    // Ends on SQLITE_DONE or on an error. The rows read until then are returned either way, so a
    // caller that must tell a full read from a broken one has to check lastStep.
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const StatementRow row{statement, texts};
        const char *stored = nullptr;
        int size = 0;
        LibraryItemPtr item;
        // Non-text values and plain addresses go the direct way in the else branch. The order of
        // the tests counts: stored and size are set once rawText() has returned true.
        if (batched && row.rawText(m_downloadUrl, &stored, &size) && !startsWithHttp(stored, size)) {
            // The address comes with its batch.
            item = fill(row, arena.make(), false);
            // Braces evaluate from left to right, so cipher.size() is read before the append and
            // gives this row's start. Turned into an ordinary function call, that order would no
            // longer be guaranteed.
            pending.append({item.data(), cipher.size(), appendStoredCipher(stored, size, &cipher)});
            if (pending.size() == kAddressBatch)
                decryptPending();
        } else {
            item = fill(row, arena.make());
        }
        if (order) {
            // A filing order that is absent, null or not an integer is recorded as 0 with whole
            // false, so the caller can tell it from a real 0.
            sqlite3_value *filed = m_filedOrder < 0 ? nullptr : row.value(m_filedOrder);
            const bool whole = filed && sqlite3_value_type(filed) == SQLITE_INTEGER;
            // items.size() is the index this row's record is about to get, so the key has to be
            // made before the append below.
            order->append({whole ? sqlite3_value_int64(filed) : 0, row.int64(m_fileId), items.size(), whole});
        }
        items.append(std::move(item));
    }
    // The last batch is rarely full: 600 encrypted rows are decrypted as 256, 256 and 88. Left
    // out, those 88 records would have no address.
    if (!pending.isEmpty())
        decryptPending();
    if (lastStep)
        *lastStep = step;
    return items;
}

// Shared by all the read methods. Each repeating column has a cache of its own, so different
// columns of one row do not push each other out. With withAddress false the address of a Decrypted
// read is not written, and the caller must supply it.
template<typename Row>
LibraryItemPtr LibraryRowReader::fill(const Row &row, LibraryItemPtr item, bool withAddress) const
{
    // One block for the record and its reference count.
    if (!item)
        item = LibraryItemPtr::create(QString());
    item->relativepath = row.text(m_relativepath);
    item->format = row.sharedText(m_format, m_formatRepeat);
    item->sourceUrl = row.text(m_sourceUrl);
    // Stored mode takes the address as it is and pays for no decryption, whatever withAddress
    // says.
    if (m_mode == Mode::Stored)
        item->downloadUrl = row.text(m_downloadUrl);
    else if (withAddress)
        item->downloadUrl = row.decryptedUrl(m_downloadUrl);
    item->title = row.text(m_title);
    item->medialocation = row.integer(m_medialocation);
    // Read as 64 bits, since a file may well be larger than an int can count.
    item->setFilesize(row.int64(m_filesize));
    // How far an unfinished download got when it last stopped.
    item->setDownloadedSize(row.int64(m_downloadedSize));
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
    // An unfinished download that failed: the record says so as it did
    // when it failed.
    if (const int errorCode = row.integer(m_errorCode)) {
        item->setHttpCode(errorCode);
        item->errorText = row.text(m_errorText);
        item->failureKept = true;
    }
    // Has to come after relativepath and medialocation are set, as the path is made from both. The
    // folder is shared between rows, but the joined path is made for each record.
    item->path = row.path(row.sharedText(m_location, m_locationRepeat), item->relativepath, item->medialocation);
    return item;
}
