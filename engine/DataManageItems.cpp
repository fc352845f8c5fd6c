// Item-level operations of the download manager: look-ups, error marks,
// removal with files and side files, the repeat and running checks, and
// loading the whole library for the pages.

#include "engine/DataManage.h"

#include "app/FileHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/SubtitleDownloader.h"
#include "store/Database.h"
#include "store/Playlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// A parse state that does not keep the program from closing.
constexpr int kIdleParseState = 0x4104;

// Pause between the removals of missing files.
constexpr int kMissingFileRemovalPauseMs = 50;

// After the last file of a list download is gone its folder goes too: only
// a playlist or channel folder (the list's own folder, never one above it)
// and only when nothing at all, hidden entries included, is left in it.
void removeEmptyListFolder(const QString &filePath, const QString &relativepath)
{
    // "playlist/Mix/Song" has two slashes and passes; "playlist/Song" has one, and its folder
    // would be the shared "playlist" folder itself, which must stay.
    if (!relativepath.startsWith(QLatin1String("playlist/")) && !relativepath.startsWith(QLatin1String("channel/")))
        return;
    // "playlist/<list>/<file>": the list folder is the file's own folder.
    if (relativepath.count(QLatin1Char('/')) < 2 || filePath.isEmpty())
        return;
    const QString folder = QFileInfo(filePath).absolutePath();
    // rmdir removes only an empty directory, so it is the emptiness check as well. Its failure
    // while other files are left is the normal case and is ignored.
    QDir().rmdir(folder);
}

} // namespace

// Memory comes first, so callers share the live item while it is cached. With memoryOnly an
// uncached id gives null; otherwise the store is asked, and what it returns is not put into
// m_itemMap here.
LibraryItemPtr DataManage::getItem(int fileId, bool memoryOnly)
{
    {
        // The lock ends with this block, so the store is read without holding up other users of
        // the maps.
        QMutexLocker locker(&m_itemMutex);
        const LibraryItemPtr item = m_itemMap.value(fileId);
        if (item || memoryOnly)
            return item;
    }
    return Database::instance()->getLibraryItem(fileId);
}

// A callback id may belong to a transfer or to a parse. The transfer wins if both maps know the
// id; null means neither does, and callers must check for it.
LibraryItemPtr DataManage::getItemByTaskId(int callbackId)
{
    QMutexLocker locker(&m_itemMutex);
    LibraryItemPtr item = m_taskMap.value(callbackId);
    if (!item)
        item = m_parseMap.value(callbackId);
    return item;
}

// The key is insert_time, the same number other methods take as fileId. A second insert replaces
// the pointer, and fileMeasured drops a filing whose item is no longer the one in this map.
void DataManage::cacheItem(LibraryItemPtr item)
{
    if (!item)
        return;
    QMutexLocker locker(&m_itemMutex);
    m_itemMap.insert(item->insert_time, item);
}

int DataManage::getSecondTaskId(int fileId)
{
    QMutexLocker locker(&m_itemMutex);
    return m_secondTaskIds.value(fileId, -1);
}

void DataManage::setSecondTaskId(int fileId, int taskId)
{
    QMutexLocker locker(&m_itemMutex);
    // A negative id clears the entry, so the map holds no negative ids and the -1 of
    // getSecondTaskId always means "none".
    if (taskId < 0)
        m_secondTaskIds.remove(fileId);
    else
        m_secondTaskIds.insert(fileId, taskId);
}

void DataManage::clearParseId(int callbackId)
{
    QMutexLocker locker(&m_itemMutex);
    // take looks up and removes in one step under the lock. The item's own parse id is reset with
    // it, so map and item do not disagree; an unknown id changes nothing.
    const LibraryItemPtr item = m_parseMap.take(callbackId);
    if (item)
        item->setParseCallbackId(-1);
}

void DataManage::updateLibraryItem(int insertTime, QString duration, QString downloadUrl, QString title,
                                   qint64 filesize, QString snapshot, QString favicon, int quality, int has_cc,
                                   int show_snapshot, int medialocation, QString meta)
{
    Database::instance()->updateLibraryItem(insertTime, duration, downloadUrl, title, filesize, snapshot, favicon,
                                            quality, has_cc, show_snapshot, medialocation, meta);
}

void DataManage::setFileState(int nFileId, FILE_STATE fileState)
{
    Database::instance()->updateLibraryState(nFileId, fileState);
    emit sChangeFileState(nFileId, fileState);
}

void DataManage::setTaskError(int callbackId, int unused, int httpCode)
{
    Q_UNUSED(unused)
    markItemFailed(getItemByTaskId(callbackId), httpCode);
}

void DataManage::setItemErrorText(int fileId, int code, QString text)
{
    const LibraryItemPtr item = getItem(fileId, false);
    if (!item)
        return;
    // The text is set before the item is marked, so it is already in place when the failure is
    // handled; fileMeasured and prepareStart keep the same order.
    item->errorText = text;
    markItemFailed(item, code);
}

void DataManage::setItemErrorCode(int fileId, int code)
{
    markItemFailed(getItem(fileId, false), code);
}

void DataManage::viewSourceLink(int fileId)
{
    const LibraryItemPtr row = Database::instance()->getLibraryItem(fileId);
    if (row)
        emit sViewSourceLink(stripDownloadParam(row->sourceUrl), false);
}

void DataManage::copySourceLink(int fileId)
{
    const LibraryItemPtr row = Database::instance()->getLibraryItem(fileId);
    if (row)
        setClipboardText(stripDownloadParam(row->sourceUrl));
}

void DataManage::openSourceLink(QString url)
{
    emit sViewSourceLink(url, false);
}

void DataManage::browseAdultPage()
{
    emit sBrowseAdultPage();
}

// Removes one item completely: tasks, row, files, playlist entry, subtitles, then the list folder.
// The parameter holds the item throughout, so its path stays readable after the row is hidden.
void DataManage::removeItemFiles(LibraryItemPtr item)
{
    if (!item)
        return;
    releaseItemTasks(item);
    const int fileId = item->insert_time;
    // The row stays, hidden.
    Database::instance()->deleteLibraryItem(fileId);
    // The suffix is added to the whole name, not swapped for the old one: "a.webm" has its output
    // in "a.webm.mp3". Only an item still marked as downloading can have one.
    if (item->medialocation & MEDIA_DOWNLOADING)
        QFile::remove(item->path + QStringLiteral(".mp3")); // the conversion's output
    emit sRemoveLibraryItem(item);
    Playlist::instance()->removeMusic(fileId);
    QFile::remove(item->path);
    SubtitleDownloader::instance()->removeSubtitles(fileId);
    // This comes last, because the folder can go only once the file and its subtitles are out of
    // it.
    removeEmptyListFolder(item->path, item->relativepath);
}

void DataManage::removeItem(int fileId)
{
    removeItemFiles(getItem(fileId, false));
}

// Files are deleted only for items held in memory; other ids are skipped in the loop but still
// reach the store with the full list. Unlike removeItems, this emits no signal and leaves
// playlists and list folders alone.
void DataManage::deleteItems(QVector<int> fileIds)
{
    for (int fileId : fileIds) {
        const LibraryItemPtr item = getItem(fileId, true);
        if (!item)
            continue;
        releaseItemTasks(item);
        QFile::remove(item->path);
        SubtitleDownloader::instance()->removeSubtitles(fileId);
        if (item->medialocation & MEDIA_DOWNLOADING)
            QFile::remove(item->path + QStringLiteral(".mp3"));
    }
    Database::instance()->deleteLibraryItems(fileIds);
}

void DataManage::removeItems(QVector<int> fileIds)
{
    if (fileIds.isEmpty())
        return;
    Database *db = Database::instance();
    // Only the first entry's list folder may go; read it while it is visible.
    const LibraryItemPtr first = db->getLibraryItem(fileIds.first());
    // The paths come from the store, not from memory, and must be read before deleteLibraryItems
    // below hides the rows.
    const QVector<QString> paths = db->getLibraryPaths(fileIds);
    for (const QString &path : paths)
        QFile::remove(path);
    for (int fileId : fileIds) {
        Playlist::instance()->removeMusic(fileId);
        SubtitleDownloader::instance()->removeSubtitles(fileId);
    }
    if (!paths.isEmpty() && first)
        removeEmptyListFolder(first->path, first->relativepath);
    emit sRemoveLibraryItems(fileIds);
    db->deleteLibraryItems(fileIds);
}

// Looks only at m_taskMap, so an item still being parsed does not count. Subtitle formats and
// quality 0 are never reported as running.
bool DataManage::isDownloading(QString sourceUrl, QString downloadUrl, QString format, int quality)
{
    if (format == QLatin1String("vtt") || format == QLatin1String("lrc") || format == QLatin1String("srt")
        || quality == 0)
        return false;
    QMutexLocker locker(&m_itemMutex);
    for (const LibraryItemPtr &item : qAsConst(m_taskMap)) {
        // With a download address only that is compared; the page address serves when there is
        // none.
        const bool sameAddress =
            downloadUrl.isEmpty() ? item->sourceUrl == sourceUrl : item->downloadUrl == downloadUrl;
        // Either rate matches: an item asked for at 320 that turned out to be 128 is found by a
        // request for 320 and by one for 128.
        if (sameAddress && item->format == format && (quality == item->quality || quality == item->spec_quality))
            return true;
    }
    return false;
}

bool DataManage::hasActiveDownloads()
{
    QMutexLocker locker(&m_itemMutex);
    for (const LibraryItemPtr &item : qAsConst(m_parseMap)) {
        // The idle state is compared as a whole value, while paused is tested as a bit. A state of
        // 0x4104 with one more bit set is therefore not idle and is judged by the other two tests.
        if (item->progressState != kIdleParseState && !(item->progressState & PROGRESS_PAUSED) && item->isHttpOk())
            return true;
    }
    for (const LibraryItemPtr &item : qAsConst(m_taskMap)) {
        if (!(item->progressState & PROGRESS_PAUSED) && item->isHttpOk())
            return true;
    }
    return false;
}

bool DataManage::isRepeatDownload(QString url, QString format)
{
    const int kind = formatKind(format);
    QMutexLocker locker(&m_repeatMutex);
    for (const LibraryItemPtr &item : qAsConst(m_repeatItems)) {
        // addRepeatItem also accepts items still downloading, so the flag is tested at each
        // look-up. Once such an item is filed, the same entry starts to count.
        if (item->medialocation & MEDIA_DOWNLOADING)
            continue;
        // Only the stored address is reduced here; the caller must pass url already in that form.
        // Formats are compared by kind, so two formats of one kind count as a repeat.
        if (sourceUrlOfRequestText(item->sourceUrl) == url && formatKind(item->format) == kind)
            return true;
    }
    return false;
}

void DataManage::addRepeatItem(LibraryItemPtr item)
{
    if (!item)
        return;
    QMutexLocker locker(&m_repeatMutex);
    // The first entry for an id is kept, unlike in cacheItem, where the newer one replaces it.
    if (!m_repeatItems.contains(item->insert_time))
        m_repeatItems.insert(item->insert_time, item);
}

void DataManage::removeRepeatItem(LibraryItemPtr item)
{
    if (item)
        removeRepeatId(item->insert_time);
}

void DataManage::removeRepeatId(int fileId)
{
    QMutexLocker locker(&m_repeatMutex);
    m_repeatItems.remove(fileId);
}

void DataManage::requestAllLibrary()
{
    // The reader reads on its own thread; the repeat-download set is filled
    // from its records when they arrive, so the window never waits for a
    // large library.
    emit sLibraryDataGetWholeLibrary();
}

// The repeat set is rebuilt from the records, so entries absent from vec leave it.
void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    {
        QMutexLocker locker(&m_repeatMutex);
        m_repeatItems.clear();
        for (const LibraryItemPtr &item : qAsConst(vec)) {
            if (item && !(item->medialocation & MEDIA_DOWNLOADING))
                m_repeatItems.insert(item->insert_time, item);
        }
    }
    // Emitted after the lock is released, since a directly connected slot may call
    // isRepeatDownload, which takes the same mutex.
    emit sAllLibraryData(vec);
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list)
{
    removeMissingFiles(list);
}

// Each call removes at most one item and hands the rest to the timer. With five items and only the
// third missing, the first two are skipped at once, the third is removed, and the last two wait
// for the next call.
void DataManage::removeMissingFiles(QVector<LibraryItemPtr> items)
{
    // Removals are paced 50 ms apart, as the store expects, but by a timer:
    // sleeping here froze the window for a long list of missing files.
    while (!items.isEmpty()) {
        const LibraryItemPtr item = items.takeFirst();
        if (!item || item->isFileExists())
            continue;
        const int kind = item->medialocation;
        // The comparison is exact, so an item with an extra flag, such as one still downloading,
        // is left alone, and so is an image.
        if (kind != MEDIA_AUDIO && kind != MEDIA_VIDEO && kind != MEDIA_SUBTITLE)
            continue;
        removeItemFiles(item);
        // The lambda keeps its own copy of the remaining list. With this as context, the timer
        // does not fire into a destroyed manager.
        if (!items.isEmpty())
            QTimer::singleShot(kMissingFileRemovalPauseMs, this, [this, items] { removeMissingFiles(items); });
        return;
    }
}
