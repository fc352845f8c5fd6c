// Tags owed to filed songs: written after the move, on a pool thread,
// into the file that was filed and no other, and kept in the store until
// they are in, so that a quit or a restart takes them up again.

#include "engine/DataManage.h"

#include "app/JsonHelpers.h"
#include "app/MediaTags.h"
#include "app/StoragePath.h"
#include "pictures/PictureLater.h"
#include "store/Database.h"

#include <QDebug>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QtConcurrent>

namespace {

MediaFileIdentity identityOf(const OwedTagsRecord &owed)
{
    MediaFileIdentity identity;
    identity.device = owed.device;
    identity.inode = owed.inode;
    identity.size = owed.size;
    return identity;
}

void setIdentity(OwedTagsRecord &owed, const MediaFileIdentity &identity)
{
    owed.device = identity.device;
    owed.inode = identity.inode;
    owed.size = identity.size;
}

struct Tagged
{
    int result = -1;
    MediaFileIdentity written;
};

} // namespace

void DataManage::oweTags(const LibraryItemPtr &item, const QString &meta, const QString &cover)
{
    const MediaFileIdentity filed = mediaFileIdentity(item->path);
    if (filed.isNull())
        return;
    OwedTagsRecord owed;
    owed.fileId = item->insert_time;
    owed.path = item->path;
    setIdentity(owed, filed);
    owed.cover = cover;
    owed.meta = meta;
    Database::instance()->keepOwedTags(owed);
    writeOwedTags(owed, item);
}

void DataManage::resumeOwedTags()
{
    const QVector<OwedTagsRecord> rows = Database::instance()->owedTags();
    for (const OwedTagsRecord &owed : rows)
        writeOwedTags(owed, {});
}

int DataManage::owedTagsRunning() const
{
    return m_tagging.size();
}

void DataManage::writeOwedTags(const OwedTagsRecord &owed, const LibraryItemPtr &item)
{
    if (m_tagging.contains(owed.fileId))
        return;
    m_tagging.insert(owed.fileId);
    const int generation = mediaTaggingGeneration();
    auto *watcher = new QFutureWatcher<Tagged>(this);
    connect(watcher, &QFutureWatcher<Tagged>::finished, this, [this, watcher, owed, item, generation] {
        watcher->deleteLater();
        const Tagged tagged = watcher->result();
        owedTagsWritten(owed, item, tagged.result, tagged.written, generation);
    });
    watcher->setFuture(QtConcurrent::run([owed, generation] {
        const QJsonObject meta = jsonObjectFromString(owed.meta);
        Tagged tagged;
        tagged.result = embedMediaTags(owed.path, owed.cover, meta.value(QStringLiteral("title")).toString(),
                                       meta.value(QStringLiteral("artist")).toString(),
                                       meta.value(QStringLiteral("album")).toString(),
                                       meta.value(QStringLiteral("track")).toString(), generation,
                                       identityOf(owed), owed.textWritten, &tagged.written);
        return tagged;
    }));
}

void DataManage::owedTagsWritten(OwedTagsRecord owed, const LibraryItemPtr &item, int result,
                                 const MediaFileIdentity &written, int generation)
{
    m_tagging.remove(owed.fileId);
    if (result == -1 && mediaTaggingGeneration() != generation) {
        // Stopped by a quit: the store keeps what is owed for the next start.
        return;
    }
    if (result == kMediaTagsCoverLater) {
        if (!written.isNull()) {
            owed.textWritten = true;
            setIdentity(owed, written);
            Database::instance()->keepOwedTags(owed);
            showTaggedSize(owed, item);
        }
        waitForCover(owed, item);
        return;
    }
    // Done, or nothing more can be done: ffmpeg failed, or the file at the
    // path is no longer the song's (deleted, replaced, changed by another
    // program), which keeps what it has.
    Database::instance()->forgetOwedTags(owed.fileId);
    if (result == 0) {
        PictureLater::instance()->judged(StoragePath::snapshotPath(owed.cover));
        if (!written.isNull())
            showTaggedSize(owed, item);
    }
}

void DataManage::showTaggedSize(const OwedTagsRecord &owed, const LibraryItemPtr &item)
{
    const qint64 size = QFileInfo(owed.path).size();
    Database::instance()->updateLibraryFileSize(owed.fileId, size);
    // (After a restart the song's row is read from the store.)
    const LibraryItemPtr shown = item ? item : Database::instance()->getLibraryItem(owed.fileId);
    if (!shown || shown->path != owed.path)
        return;
    shown->filesize = size;
    emit sUpdateLibraryItem(shown);
}

void DataManage::waitForCover(const OwedTagsRecord &owed, const LibraryItemPtr &item)
{
    // Asked again when PictureLater says; given up in this run, the next
    // start asks again, up to a bound of runs that gave it up.
    PictureLater::instance()->later(
        StoragePath::snapshotPath(owed.cover), this, [this, owed, item] { writeOwedTags(owed, item); },
        [owed] {
            OwedTagsRecord kept = owed;
            if (++kept.givenUpRuns >= kCoverGiveUpRuns) {
                qDebug().noquote() << "[DataManage] no decoder could read the cover of" << kept.path << "in"
                                   << kept.givenUpRuns << "runs; the song keeps its text tags";
                Database::instance()->forgetOwedTags(kept.fileId);
            } else {
                Database::instance()->keepOwedTags(kept);
            }
        });
}
