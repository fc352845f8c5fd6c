// Filing finished downloads: where a finished file belongs below its
// download location, the move out of the work folder, tags and side files.

#include "engine/DataManage.h"

#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "app/SaveFolder.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "engine/Mp3BitRate.h"
#include "engine/SubtitleDownloader.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QSysInfo>
#include <QtConcurrent>

namespace {

// The engine's code for a file it could not save.
constexpr int kSaveFileError = 98;

// The destination below the location folder, without extension.
QString destinationOf(const LibraryItemPtr &item, int kind)
{
    const QString title = sanitizeFileName(item->title);
    if (item->playlist_head.isEmpty()) {
        switch (kind) {
        case MEDIA_AUDIO:
            return QStringLiteral("music/") + title;
        case MEDIA_SUBTITLE:
            return (item->format == QLatin1String("lrc") ? QStringLiteral("music/") : QStringLiteral("video/"))
                + title;
        case MEDIA_IMAGE:
            return QStringLiteral("image/") + title;
        default:
            return QStringLiteral("video/") + title;
        }
    }
    const QJsonObject head = jsonObjectFromString(item->playlist_head);
    const QString searchType = head.value(QStringLiteral("searchType")).toString();
    const QString list = sanitizeFileName(head.value(QStringLiteral("playlistTitle")).toString());
    QString folder = QStringLiteral("channel/");
    if (searchType == QLatin1String("playlist"))
        folder = QStringLiteral("playlist/");
    else if (isTikTokAccountListType(searchType))
        folder = QStringLiteral("account/");
    else if (searchType == QLatin1String("tiktok_tag"))
        folder = QStringLiteral("hashtag/");
    return folder + list + QLatin1Char('/') + title;
}

// What tagging a finished file needs, copied on the GUI thread so the
// pool thread that measures reads nothing the pages may change meanwhile.
struct TagJob
{
    // ByEngine: written in the work folder, before the move. ByFfmpeg:
    // owed to the filed song (oweTags), which is filed without waiting for
    // ffmpeg or its cover.
    enum Kind { None, ByEngine, ByFfmpeg };
    Kind kind = None;
    QString path;
    QString meta;
    QString cover;
};

TagJob tagJobFor(const LibraryItemPtr &item)
{
    TagJob job;
    if (!(item->medialocation & MEDIA_AUDIO) || item->format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) != 0)
        return job;
    if (AppInfo::instance()->appName() == QLatin1String("Nimbrel"))
        job.kind = TagJob::ByEngine;
    else if (!QSysInfo::prettyProductName().contains(QLatin1String("10.15")))
        job.kind = TagJob::ByFfmpeg;
    job.path = item->path;
    job.meta = item->meta;
    job.cover = item->snapshot;
    return job;
}

struct Measured
{
    int seconds = 0;
    qint64 bytes = 0;
};

} // namespace

LibraryItemPtr DataManage::ArchiveLibrary(int fileId, bool announce)
{
    LibraryItemPtr item = getItem(fileId, true);
    const auto nothingToFile = [this, announce, &item] {
        if (announce && item)
            emit sUpdateLibraryItem(item);
        return item;
    };
    if (!item || item->medialocation == 0 || !(item->medialocation & MEDIA_DOWNLOADING))
        return nothingToFile();
    const int kind = item->medialocation & ~MEDIA_PLAYLIST_PLACEHOLDER;
    if (kind != MEDIA_AUDIO && kind != MEDIA_VIDEO && kind != MEDIA_SUBTITLE && kind != MEDIA_IMAGE)
        return nothingToFile();

    {
        QMutexLocker locker(&m_itemMutex);
        if (m_filing.contains(fileId))
            return nothingToFile();
        m_filing.insert(fileId);
    }
    // Measured in the work folder, before the move, on a pool thread:
    // ffprobe may take its time over a big or odd file, and the GUI thread
    // waits neither on it nor in a nested event loop. ffmpeg's tags and
    // their cover come after the move: a finished download never waits in
    // the work folder for them.
    const QString path = item->path;
    const TagJob tags = tagJobFor(item);
    auto *watcher = new QFutureWatcher<Measured>(this);
    connect(watcher, &QFutureWatcher<Measured>::finished, this, [this, watcher, fileId, item, announce, tags] {
        watcher->deleteLater();
        const Measured measured = watcher->result();
        fileMeasured(fileId, item, measured.seconds, measured.bytes);
        if (announce)
            emit sUpdateLibraryItem(item);
        // Filed (not left in the work folder by a failed move or a removal):
        // its tags are owed to it now, in the store until they are in.
        if (tags.kind == TagJob::ByFfmpeg && !(item->medialocation & MEDIA_DOWNLOADING))
            oweTags(item, tags.meta, tags.cover);
    });
    watcher->setFuture(QtConcurrent::run([path, tags] {
        Measured measured;
        measured.seconds = Zarovudoridera::instance()->getMediaDuration(path);
        if (tags.kind == TagJob::ByEngine)
            Zarovudoridera::instance()->setMediaMetadatas(tags.path, tags.meta);
        measured.bytes = QFileInfo(path).size();
        return measured;
    }));
    return item;
}

void DataManage::fileMeasured(int fileId, LibraryItemPtr item, int seconds, qint64 bytes)
{
    {
        QMutexLocker locker(&m_itemMutex);
        m_filing.remove(fileId);
        // Removed while it was measured: nothing is left to file.
        if (m_itemMap.value(fileId) != item)
            return;
    }
    const int kind = item->medialocation & ~MEDIA_PLAYLIST_PLACEHOLDER;

    // Kept for a failed move, which leaves the item as it was.
    const int workMedialocation = item->medialocation;
    const QString workRelativepath = item->relativepath;

    item->medialocation = kind;
    item->relativepath = destinationOf(item, kind);
    qDebug().noquote() << "archivesLibrary" << item->relativepath;

    if (seconds > 0)
        item->duration = formatDuration(seconds);
    if (bytes > 0)
        item->filesize = bytes;
    qDebug().noquote() << "[ArchiveLibrary] before arch,library: " + item->path;

    if (!moveDownloadedFile(item)) {
        item->medialocation = workMedialocation;
        item->relativepath = workRelativepath;
        {
            QMutexLocker locker(&m_itemMutex);
            m_unfiledItems.insert(fileId);
        }
        const QString folder = StoragePath::instance()->locationPath(item->locationId);
        if (SaveFolder::isWritable(folder)) {
            markItemFailed(item, kSaveFileError);
        } else {
            item->errorText = folder;
            markItemFailed(item, SaveFolder::kFolderNotWritableCode);
        }
        return;
    }

    Database::instance()->updateLibraryFile(fileId, item->filesize, item->medialocation, item->relativepath,
                                            item->duration);
    // The badge tells the rate of the filed file, not the one asked for
    // (which spec_quality keeps): a page seldom tells an audio's rate, so a
    // song may come at a rate other than the one asked, and a converted
    // sound has the rate its encoder chose.
    const int bitRate = kind == MEDIA_AUDIO && item->format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0
        ? mp3BitRateKbps(item->path)
        : 0;
    if (bitRate > 0 && bitRate != item->quality) {
        item->quality = bitRate;
        Database::instance()->updateLibraryQuality(fileId, bitRate);
    }
    {
        QMutexLocker locker(&m_itemMutex);
        m_taskMap.remove(item->getDownloadCallbackId());
        m_parseMap.remove(item->getParseCallbackId());
        m_itemMap.remove(fileId);
        m_unfiledItems.remove(fileId);
    }
    item->progressState = PROGRESS_NONE;
    emit sArchivesLibraryItem(item);
    emit sDownloadComplete(item);
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_success"));
}

int DataManage::locationIdFor(const QString &folder)
{
    StoragePath *paths = StoragePath::instance();
    const int id = paths->locationId(folder);
    return id >= 0 ? id : paths->addLocation(folder);
}

bool DataManage::prepareStart(LibraryItemPtr item)
{
    StoragePath *paths = StoragePath::instance();
    const QString folder = paths->locationPath(item->locationId);
    if (!SaveFolder::isWritable(folder)) {
        const QString current = paths->currentLocation(false);
        if (QDir(current) == QDir(folder) || !SaveFolder::isWritable(current)) {
            qDebug().noquote() << "[DataManage] save folder not writable:" << folder;
            item->errorText = folder;
            markItemFailed(item, SaveFolder::kFolderNotWritableCode);
            // A new item has no row yet: the pages learn of it failed.
            emit sInsertLibraryItem(item);
            return false;
        }
        // The user has chosen another download folder since: a retry goes
        // there, as a filing does when the item's folder is gone.
        item->locationId = locationIdFor(current);
        Database::instance()->updateLibraryLocationId(item->insert_time, item->locationId);
    }
    {
        QMutexLocker locker(&m_itemMutex);
        if (!m_unfiledItems.contains(item->insert_time))
            return true;
    }
    // The engine's task has ended with the whole file in the work folder:
    // resuming it would do nothing.
    ArchiveLibrary(item->insert_time, true);
    return false;
}

bool DataManage::moveDownloadedFile(LibraryItemPtr item)
{
    StoragePath *storage = StoragePath::instance();
    QString folder = storage->locationPath(item->locationId);
    if (!ensureDirExists(folder)) {
        folder = StoragePath::defaultSavePath();
        item->locationId = storage->setGlobalLocation(folder);
        Database::instance()->updateLibraryLocationId(item->insert_time, item->locationId);
    }

    const QString name = uniqueFileName(folder, item->relativepath, QStringLiteral(".") + item->format);
    const QString target = folder + name;
    // The title and the list title come from pages: the result must still
    // lie inside the location folder, links resolved.
    if (name.isEmpty() || !isPathInsideFolder(target, folder)) {
        qWarning().noquote() << "[moveDownloadedFile] destination outside the location folder:" << target;
        return false;
    }
    makePath(fileFolderPath(target));

    qDebug().noquote() << "QFile::rename:" + target;
    if (!QFile::rename(item->path, target)) {
        qWarning().noquote() << "Download finish move file failed."
                             << "src path:" << item->path << "dst path:" << target;
        if (!QFile::copy(item->path, target)) {
            QFile::remove(target);
            qWarning().noquote() << "[moveDownloadedFile] copy failed too; the file stays in the work folder";
            return false;
        }
        QFile::remove(item->path);
    }
    // In the work folder the file was private; in the user's folder it has
    // the mode the user's own new files have.
    giveUsualFileMode(target);

    SubtitleDownloader::instance()->moveSubtitles(item->insert_time, target);
    item->relativepath = name;
    item->path = target;
    return true;
}
