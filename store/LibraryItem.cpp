/*
 * Turns the raw fields of one download task or library row into what the rest of the program asks
 * of it: bit tests on its kind, percentages, display texts and a play-queue entry. Callers store
 * sizes, codes and thread reports in the record, and the getters work out their answer afresh on
 * each call. The record's bits and numbers are the only state here, apart from the per-thread
 * slots, which are made when first needed.
 */
#include "store/LibraryItem.h"

#include "app/FileHelpers.h"
#include "app/NetworkErrorCode.h"
#include "app/SaveFolder.h"
#include "app/TextHelpers.h"
#include "store/Database.h"

#include <QDateTime>

LibraryItem::LibraryItem()
    : createtm(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm")))
{
}

LibraryItem::LibraryItem(const QString &createdAt)
    : createtm(createdAt)
{
}

bool LibraryItem::isNewFile() const
{
    return state == FILE_NEW;
}

void LibraryItem::markAsSeen()
{
    Database::instance()->updateLibraryState(insert_time, FILE_SEEN);
    state = FILE_SEEN;
}

bool LibraryItem::isAudio() const { return medialocation & MEDIA_AUDIO; }
bool LibraryItem::isVideo() const { return medialocation & MEDIA_VIDEO; }
bool LibraryItem::isSubtitle() const { return medialocation & MEDIA_SUBTITLE; }
bool LibraryItem::isImage() const { return medialocation & MEDIA_IMAGE; }
bool LibraryItem::isDownloading() const { return medialocation & MEDIA_DOWNLOADING; }
bool LibraryItem::isM3u8() const { return medialocation & MEDIA_M3U8; }
bool LibraryItem::isMpd() const { return medialocation & MEDIA_MPD; }
// Compared whole because 0x70 is the downloading, M3U8 and MPD bits together: a placeholder also
// answers true to those three tests, so callers that must tell it apart ask this first.
bool LibraryItem::isPlaylistPlaceholder() const { return medialocation == MEDIA_PLAYLIST_PLACEHOLDER; }
bool LibraryItem::isDownloadingAudio() const { return isDownloading() && isAudio(); }
bool LibraryItem::isDownloadingVideo() const { return isDownloading() && isVideo(); }
bool LibraryItem::isDownloadingSubtitle() const { return isDownloading() && isSubtitle(); }

bool LibraryItem::isPaused() const
{
    return progressState & PROGRESS_PAUSED;
}

void LibraryItem::setPaused(bool paused)
{
    progressState = paused ? PROGRESS_PAUSED : PROGRESS_WAITING;
}

int LibraryItem::getProgress() const
{
    // Zero counts as a running conversion; only a negative value, the initial -1, falls through to
    // the download figures.
    if (convertProgress >= 0)
        return convertProgress;
    if (downloadedSize == 0 || totalSize == 0)
        return 0;
    // The known file size wins over the reported total: 50 bytes done with filesize 200 and
    // totalSize 100 gives 25. When filesize is not positive, the check above has ruled out a zero
    // divisor.
    const qint64 whole = filesize > 0 ? filesize : totalSize;
    return int(100.0 * double(downloadedSize) / double(whole));
}

void LibraryItem::setTotalSize(qint64 size)
{
    if (size > totalSize)
        totalSize = size;
}

int LibraryItem::activeThreadCount() const
{
    return ((threadbits & 0x1) ? 1 : 0) + ((threadbits & 0x2) ? 1 : 0) + ((threadbits & 0x4) ? 1 : 0);
}

void LibraryItem::setThreadProgress(int threadIdx, qint64 blocksize, qint64 done)
{
    if (threadIdx < 0 || threadIdx >= MaxThreads)
        return;
    if (!m_threadSlots)
        m_threadSlots.reset(new ThreadSlots);
    m_threadSlots->state[threadIdx] = 1;
    m_threadSlots->blocksize[threadIdx] = blocksize;
    // The count replaces the previous one, so done is the thread's running total for its block,
    // not an increment.
    m_threadSlots->downloaded[threadIdx] = done;
}

void LibraryItem::resetThreadProgress()
{
    // The slots stay allocated but are zeroed, so getThreadProgress() returns 0 until a thread
    // reports again.
    if (m_threadSlots)
        *m_threadSlots = ThreadSlots();
}

int LibraryItem::getThreadProgress(int threadIdx) const
{
    // The range and null tests must come before the slot is read.
    if (downloadCallbackId < 0 || threadIdx < 0 || threadIdx >= MaxThreads || !m_threadSlots
        || m_threadSlots->state[threadIdx] != 1)
        return 0;
    // A slot that has not been told its block size yet has made no progress.
    const qint64 blocksize = m_threadSlots->blocksize[threadIdx];
    if (blocksize == 0)
        return 0;
    return int(100.0 * double(m_threadSlots->downloaded[threadIdx]) / double(blocksize));
}

QString LibraryItem::getSizeText() const
{
    // Tested before the downloading bit, so an item being converted or merged shows one size even
    // while that bit is set.
    if (progressState & (PROGRESS_CONVERTING | PROGRESS_MERGING))
        return formatFileSize(filesize, false);
    if (medialocation & MEDIA_DOWNLOADING)
        return formatFileSize(downloadedSize, false) + QLatin1Char('/') + formatFileSize(filesize, downloadSpeed > 0);
    return formatFileSize(filesize, false);
}

QString LibraryItem::getSpeedText() const
{
    return formatFileSize(downloadSpeed, false) + QStringLiteral("/s");
}

QString LibraryItem::getStatusText() const
{
    if (isHttpOk())
        return getSpeedText();
    return tr("Error") + QStringLiteral(": %1").arg(httpCode);
}

QString LibraryItem::getErrorText() const
{
    if (isHttpOk())
        return QStringLiteral("success");
    if (httpCode == SaveFolder::kFolderNotWritableCode)
        return SaveFolder::refusalText(errorText);
    return NetworkErrorCode::instance()->userMessage(httpCode);
}

bool LibraryItem::isHttpOk() const
{
    // httpCode starts at 200, so an item with no response yet counts as fine; 206 answers a range
    // request.
    return httpCode == 200 || httpCode == 206;
}

void LibraryItem::setFilesize(qint64 size)
{
    // With filesize 1000 and 400 bytes downloaded, a new size of 700 is ignored; from 1000 bytes
    // on it is taken. When taken, it also overwrites totalSize, which may then shrink, unlike in
    // setTotalSize().
    const bool keepKnownHlsSize = isM3u8() && !httpLive && isVideo() && filesize != 0 && downloadedSize < filesize;
    if (keepKnownHlsSize)
        return;
    filesize = size;
    totalSize = size;
}

bool LibraryItem::isFileExists() const
{
    return fileExists(path);
}

PlaylistRecordPtr LibraryItem::toPlaylistRecord() const
{
    PlaylistRecordPtr record(new PlaylistRecord);
    record->fileId = insert_time;
    record->path = path;
    record->title = title;
    record->duration = duration;
    return record;
}
