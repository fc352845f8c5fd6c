// Filing finished downloads: where a finished file belongs below its
// download location, the move out of the work folder, tags and side files.

#include "engine/DataManage.h"

#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "app/MediaTags.h"
#include "app/SaveFolder.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "engine/Mp3BitRate.h"
#include "engine/SubtitleDownloader.h"
#include "engine/Zarovudoridera.h"
#include "pictures/PictureLater.h"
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
// pool thread that tags reads nothing the pages may change meanwhile.
struct TagJob
{
    enum Kind { None, ByEngine, ByFfmpeg };
    Kind kind = None;
    QString path;
    QString meta;
    QString cover;
    // A quit that comes while the file is still measured ends the tagging
    // too.
    int stopGeneration = 0;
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
    job.stopGeneration = mediaTaggingGeneration();
    return job;
}

// Runs on a pool thread, in the work folder, before the move: ffmpeg, the
// cover's fetch and its decode take their time, and the GUI thread waits
// on none of them. embedMediaTags()'s answer.
int writeTags(const TagJob &job)
{
    if (job.kind == TagJob::ByEngine) {
        Zarovudoridera::instance()->setMediaMetadatas(job.path, job.meta);
        return 0;
    }
    if (job.kind != TagJob::ByFfmpeg)
        return 0;
    const QJsonObject meta = jsonObjectFromString(job.meta);
    // Without ffmpeg this does nothing; filing goes on either way.
    return embedMediaTags(job.path, job.cover, meta.value(QStringLiteral("title")).toString(),
                          meta.value(QStringLiteral("artist")).toString(),
                          meta.value(QStringLiteral("album")).toString(),
                          meta.value(QStringLiteral("track")).toString(), job.stopGeneration);
}

struct Measured
{
    int seconds = 0;
    qint64 bytes = 0;
    // The cover was cached, but no decoder could take it: nothing written.
    bool coverLater = false;
};

// The song was filed untagged because no decoder could take its cover: it
// is tagged, cover and all, where it is then, once PictureLater asks again
// and a decoder judges the cover. Given up, it keeps what it came with.
// GUI thread.
void tagWhenCoverJudged(DataManage *manage, int fileId, const LibraryItemPtr &item, const TagJob &job)
{
    const QString cover = StoragePath::snapshotPath(job.cover);
    PictureLater::instance()->later(
        cover, manage,
        [manage, fileId, item, job, cover] {
            TagJob again = job;
            again.path = item->path;
            again.stopGeneration = mediaTaggingGeneration();
            auto *watcher = new QFutureWatcher<int>(manage);
            QObject::connect(watcher, &QFutureWatcher<int>::finished, manage,
                             [manage, watcher, fileId, item, again, cover] {
                                 watcher->deleteLater();
                                 const int result = watcher->result();
                                 if (result == kMediaTagsCoverLater) {
                                     tagWhenCoverJudged(manage, fileId, item, again);
                                     return;
                                 }
                                 PictureLater::instance()->judged(cover);
                                 if (result != 0 || item->path != again.path)
                                     return;
                                 // The library tells the size of the tagged file.
                                 item->filesize = QFileInfo(item->path).size();
                                 Database::instance()->updateLibraryFileSize(fileId, item->filesize);
                                 emit manage->sUpdateLibraryItem(item);
                             });
            watcher->setFuture(QtConcurrent::run([again] { return writeTags(again); }));
        },
        [item] {
            qDebug().noquote() << "[DataManage] no decoder could read the cover of" << item->path
                               << "- the song keeps the tags it came with";
        });
}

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
    // Measured and tagged in the work folder, before the move, on a pool
    // thread: ffprobe and ffmpeg may take their time over a big or odd
    // file, and the GUI thread waits neither on them nor in a nested event
    // loop. The size is taken once the tags are in: the library shows what
    // the filed file holds.
    const QString path = item->path;
    const TagJob tags = tagJobFor(item);
    auto *watcher = new QFutureWatcher<Measured>(this);
    connect(watcher, &QFutureWatcher<Measured>::finished, this, [this, watcher, fileId, item, announce, tags] {
        watcher->deleteLater();
        const Measured measured = watcher->result();
        fileMeasured(fileId, item, measured.seconds, measured.bytes);
        if (announce)
            emit sUpdateLibraryItem(item);
        if (measured.coverLater && !(item->medialocation & MEDIA_DOWNLOADING))
            tagWhenCoverJudged(this, fileId, item, tags);
    });
    watcher->setFuture(QtConcurrent::run([path, tags] {
        Measured measured;
        measured.seconds = Zarovudoridera::instance()->getMediaDuration(path);
        measured.coverLater = writeTags(tags) == kMediaTagsCoverLater;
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
