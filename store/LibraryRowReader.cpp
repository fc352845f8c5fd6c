#include "store/LibraryRowReader.h"

#include "app/StoragePath.h"
#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString textAt(const QSqlQuery &query, int column)
{
    return column < 0 ? QString() : query.value(column).toString();
}

int intAt(const QSqlQuery &query, int column)
{
    return column < 0 ? 0 : query.value(column).toInt();
}

QString createTimeText(const QVariant &value)
{
    QDateTime time = value.toDateTime();
    if (!time.isValid())
        time = QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("yyyy/MM/dd hh:mm")) : QString();
}

} // namespace

QString LibraryRowReader::selection()
{
    return QStringLiteral(
        "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, "
        "duration, createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, "
        "show_snapshot, is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt "
        "ON lib.locationId = lt.id WHERE (lib.state = 1 OR lib.state = 3) ");
}

LibraryRowReader::LibraryRowReader(const QSqlRecord &record, Mode mode)
    : m_mode(mode)
    , m_insertTime(record.indexOf(QStringLiteral("insert_time")))
    , m_title(record.indexOf(QStringLiteral("title")))
    , m_filesize(record.indexOf(QStringLiteral("filesize")))
    , m_downloadUrl(record.indexOf(QStringLiteral("downloadUrl")))
    , m_sourceUrl(record.indexOf(QStringLiteral("sourceUrl")))
    , m_format(record.indexOf(QStringLiteral("format")))
    , m_medialocation(record.indexOf(QStringLiteral("medialocation")))
    , m_locationId(record.indexOf(QStringLiteral("locationId")))
    , m_duration(record.indexOf(QStringLiteral("duration")))
    , m_createtm(record.indexOf(QStringLiteral("createtm")))
    , m_relativepath(record.indexOf(QStringLiteral("relativepath")))
    , m_location(record.indexOf(QStringLiteral("location")))
    , m_state(record.indexOf(QStringLiteral("state")))
    , m_snapshot(record.indexOf(QStringLiteral("snapshot")))
    , m_favicon(record.indexOf(QStringLiteral("favicon")))
    , m_quality(record.indexOf(QStringLiteral("quality")))
    , m_hasCc(record.indexOf(QStringLiteral("has_cc")))
    , m_showSnapshot(record.indexOf(QStringLiteral("show_snapshot")))
    , m_isBatch(record.indexOf(QStringLiteral("is_batch")))
    , m_specQuality(record.indexOf(QStringLiteral("spec_quality")))
    , m_meta(record.indexOf(QStringLiteral("meta")))
    , m_playlistHead(record.indexOf(QStringLiteral("playlist_head")))
{
}

QString LibraryRowReader::joinPath(const QString &location, const QString &relativepath)
{
    if (location.isEmpty() || location.endsWith(QLatin1Char('/')))
        return location + relativepath;
    return location + QLatin1Char('/') + relativepath;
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
    // The hashed key is derived once; a 16-byte key is used as it is.
    static const QByteArray hashedKey =
        QCryptographicHash::hash(CryptoConstants::storedUrlPassphrase(), QCryptographicHash::Sha256).left(16);
    const QString hashed = aesDecryptString(stored, hashedKey, true);
    if (hashed.startsWith(QLatin1String("http")))
        return hashed;
    // Rows written under the passphrase taken directly as the key.
    const QString direct = aesDecryptString(stored, CryptoConstants::storedUrlPassphrase(), false);
    return direct.startsWith(QLatin1String("http")) ? direct : QString();
}

LibraryItemPtr LibraryRowReader::read(const QSqlQuery &query, LibraryItemPtr item) const
{
    if (!item)
        item = LibraryItemPtr(new LibraryItem);
    item->relativepath = textAt(query, m_relativepath);
    item->format = textAt(query, m_format);
    item->sourceUrl = textAt(query, m_sourceUrl);
    const QString storedUrl = textAt(query, m_downloadUrl);
    item->downloadUrl = m_mode == Mode::Decrypted ? decryptStoredUrl(storedUrl) : storedUrl;
    item->title = textAt(query, m_title);
    item->medialocation = intAt(query, m_medialocation);
    item->setFilesize(m_filesize < 0 ? 0 : query.value(m_filesize).toLongLong());
    item->insert_time = intAt(query, m_insertTime);
    item->state = intAt(query, m_state);
    item->locationId = intAt(query, m_locationId);
    item->setDuration(textAt(query, m_duration));
    item->createtm = m_createtm < 0 ? QString() : createTimeText(query.value(m_createtm));
    item->snapshot = textAt(query, m_snapshot);
    item->favicon = textAt(query, m_favicon);
    item->quality = intAt(query, m_quality);
    item->spec_quality = intAt(query, m_specQuality);
    item->has_cc = intAt(query, m_hasCc);
    item->show_snapshot = intAt(query, m_showSnapshot);
    item->is_batch = intAt(query, m_isBatch);
    item->meta = textAt(query, m_meta);
    if (m_mode == Mode::Decrypted)
        item->playlist_head = textAt(query, m_playlistHead);
    item->path = filePath(textAt(query, m_location), item->relativepath, item->medialocation);
    return item;
}
