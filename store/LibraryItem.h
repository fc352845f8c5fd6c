#pragma once

#include "store/PlaylistRecord.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

// Transfer state bits of a task; several may be set at once.
enum PROGRESS_STATE {
    PROGRESS_NONE = 0x0,
    PROGRESS_DOWNLOADING = 0x1,
    PROGRESS_PAUSED = 0x2,
    PROGRESS_WAITING = 0x8,
    PROGRESS_CONVERTING = 0x10,
    PROGRESS_MERGING = 0x20,
    PROGRESS_FAILED = 0x40,
    PROGRESS_CONVERT_PAUSED = 0x100,
    PROGRESS_MERGE_PAUSED = 0x200,
    PROGRESS_CONVERT_WAITING = 0x400,
    PROGRESS_MERGE_WAITING = 0x800,
    PROGRESS_PARSE_PENDING = 0x1000,
    PROGRESS_STOPPED = 0x2000,
};

// Seen, hidden or new: the state column of a library row.
enum FILE_STATE {
    FILE_SEEN = 1,
    FILE_DELETED = 2,
    FILE_NEW = 3,
};

// Bit word of the medialocation column.
enum MEDIA_LOCATION {
    MEDIA_AUDIO = 0x1,
    MEDIA_VIDEO = 0x2,
    MEDIA_SUBTITLE = 0x4,
    MEDIA_IMAGE = 0x8,
    MEDIA_DOWNLOADING = 0x10,
    MEDIA_M3U8 = 0x20,
    MEDIA_MPD = 0x40,
    MEDIA_PLAYLIST_PLACEHOLDER = 0x70,
};

// One download task and library entry. Fields are public: the download
// manager and the pages fill them directly; the members carry the rules.
// The record holds no lock: whoever shares one across threads keeps writes
// and reads of it apart. It is no QObject: a library read makes one per row,
// and a QObject's private part and thread bookkeeping would cost each row
// more than its texts do.
class LibraryItem
{
    Q_DECLARE_TR_FUNCTIONS(LibraryItem)
    Q_DISABLE_COPY(LibraryItem)
public:
    static constexpr int MaxThreads = 64;

    LibraryItem();
    // A record whose creation text the caller already has: the library
    // reader fills every field itself and must not read the clock (and the
    // time-zone file behind local time) once per row.
    explicit LibraryItem(const QString &createdAt);

    bool isNewFile() const;
    // Writes state 1 to the row (always) and then to the record.
    void markAsSeen();

    bool isAudio() const;
    bool isVideo() const;
    bool isSubtitle() const;
    bool isImage() const;
    bool isDownloading() const;
    bool isM3u8() const;
    bool isMpd() const;
    bool isPlaylistPlaceholder() const;
    bool isDownloadingAudio() const;
    bool isDownloadingVideo() const;
    bool isDownloadingSubtitle() const;

    int getProgressState() const { return progressState; }
    bool isPaused() const;
    // Leaves exactly PROGRESS_PAUSED or PROGRESS_WAITING.
    void setPaused(bool paused);

    void setConvertProgress(int progress) { convertProgress = progress; }
    int getProgress() const;

    void setDownloadedSize(qint64 size) { downloadedSize = size; }
    qint64 getDownloadedSize() const { return downloadedSize; }
    // Keeps the largest size reported.
    void setTotalSize(qint64 size);
    qint64 getTotalSize() const { return totalSize; }
    void setDownloadSpeed(int speed) { downloadSpeed = speed; }
    int getDownloadSpeed() const { return downloadSpeed; }

    void setThreadbits(int bits) { threadbits = bits; }
    int activeThreadCount() const;
    void setThreadProgress(int threadIdx, qint64 blocksize, qint64 done);
    void resetThreadProgress();
    int getThreadProgress(int threadIdx) const;

    QString getSizeText() const;
    QString getSpeedText() const;
    QString getStatusText() const;
    QString getErrorText() const;

    void setDownloadCallbackId(int id) { downloadCallbackId = id; }
    int getDownloadCallbackId() const { return downloadCallbackId; }
    void setParseCallbackId(int id) { parseCallbackId = id; }
    int getParseCallbackId() const { return parseCallbackId; }
    bool isParsing() const { return parseCallbackId != -1; }

    void setHttpCode(int code) { httpCode = code; }
    int getHttpCode() const { return httpCode; }
    bool isHttpOk() const;
    void setHttpLive(bool live) { httpLive = live; }
    bool isHttpLive() const { return httpLive; }
    void setRetriedAfter403() { retriedAfter403 = true; }
    bool isRetriedAfter403() const { return retriedAfter403; }

    qint64 getFilesize() const { return filesize; }
    // An HLS video keeps its known size until the download has reached it.
    void setFilesize(qint64 size);
    QString getDuration() const { return duration; }
    void setDuration(const QString &value) { duration = value; }
    QString getAudioTrack() const { return audioTrack; }
    void setAudioTrack(const QString &track) { audioTrack = track; }
    void setCountOnInsert(bool count) { countOnInsert = count; }
    bool getCountOnInsert() const { return countOnInsert; }
    int getLoginWaitMark() const { return loginWaitMark; }

    bool isFileExists() const;
    // The play-queue entry for this item: not yet queued (id -1, category 1).
    PlaylistRecordPtr toPlaylistRecord() const;

    // Live HTTP stream, as reported when the transfer began. Named apart
    // from its getter isHttpLive(), which C++ cannot share a name with.
    bool httpLive = false;
    bool retriedAfter403 = false;
    // The store holds a failure for this unfinished item (error_code).
    bool failureKept = false;
    int quality = 0;
    int spec_quality = 0;
    int has_cc = 0;
    int show_snapshot = 1;
    int is_batch = 0;
    qint64 filesize = 0;
    QString snapshot;
    QString favicon;
    QString meta;
    int insert_time = -1;
    QString audioTrack;
    QString duration;
    int medialocation = 0;
    int state = FILE_NEW;
    int locationId = 0;
    QString createtm;
    QString title;
    QString downloadUrl;
    QString sourceUrl;
    QString errorText;
    QString format;
    QString relativepath;
    QString standbyUrls;
    QString path;
    int progressState = PROGRESS_NONE;
    int threadbits = 0;
    int convertProgress = -1;
    int downloadCallbackId = -1;
    int parseCallbackId = -1;
    qint64 downloadedSize = 0;
    qint64 totalSize = 0;
    int downloadSpeed = 0;
    bool countOnInsert = true;
    QString playlist_head;
    int loginWaitMark = -1;
    // 1-based position on the downloading page, written by that page.
    int downloadingPosition = 0;
    int httpCode = 200;
    // The item's 0-based position in the item list and in the search hits
    // of each library page, one slot per page: All 0, Music 1, Video and
    // Image 2 (an item is on one of those two at start).
    static constexpr int PageSlots = 4;
    int listIndex[PageSlots] = {};
    int searchIndex[PageSlots] = {};

private:
    // Per engine thread: reported yet (0 or 1), its block size and the
    // bytes it has done.
    struct ThreadSlots
    {
        int state[MaxThreads] = {};
        qint64 blocksize[MaxThreads] = {};
        qint64 downloaded[MaxThreads] = {};
    };
    // Made on a transfer's first thread report. A library load makes a
    // record per row, nearly all of finished files; inline, these 1.3 KB
    // would be most of each record and keep it out of the allocator's
    // small-block caches.
    std::unique_ptr<ThreadSlots> m_threadSlots;
};

// The download manager registers the names of these and of vectors of them.
using LibraryItemPtr = QSharedPointer<LibraryItem>;
Q_DECLARE_METATYPE(LibraryItemPtr)
