#pragma once

#include "app/Stdthread.h"
#include "app/threadRunClass.h"
#include "store/LibraryItem.h"
#include "store/OwedTagsRecord.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class QWidget;
struct MediaFileIdentity;

// A picture fetched straight to its folder, waiting for its engine done.
struct ImageTaskRecord
{
    QString path;
    QString title;
    QString folder;
    QString relativePath;
    QString sourceUrl;
};

// The owner of every download task and library item held in memory: turns
// download requests into library items and engine tasks, creates the items
// of batch requests on its own worker, follows the engine's task events,
// reports downloads and files finished ones into the library.
//
// Lives on the GUI thread; its engine slots run there. The batch worker
// (run) creates items, announces them and sends their remote parses.
class DataManage : public QObject, public threadRunClass
{
    Q_OBJECT
public:
    static DataManage *instance(QObject *parent = nullptr);
    // The manager once something has made it, else null; makes nothing.
    // GUI thread.
    static DataManage *existing();
    static void release();

    // ---- Batch worker body ----
    void run() override;
    void stopped() override;

    // ---- Flags and queues ----
    bool isBatchRunning() const { return m_batchRunning; }
    // Only while a batch request is queued or running; wakes a held worker.
    void setBatchAbort(bool abort);
    void setBatchHold(bool hold);
    bool isBatchHold() const { return m_batchHold; }
    // Whether the batch worker stands still until the hold ends.
    bool isBatchWaiting() const { return m_batchWaiting; }
    void setPauseNewItems(bool pause) { m_pauseNewItems = pause; }
    bool isPauseNewItems() const { return m_pauseNewItems; }
    // 0 makes the batch worker leave at its next check (and wakes it).
    void setWorkerRunning(int running);
    int isWorkerRunning() const { return m_workerRunning; }
    void setMainWidget(QWidget *widget) { m_mainWidget = widget; }
    QWidget *mainWidget() const { return m_mainWidget; }
    int batchQueueSize();
    void clearBatchQueue();
    int pendingInsertCount();
    void appendPendingItem(LibraryItemPtr item);
    LibraryItemPtr takePendingItem();
    void clearPendingItems();
    // Drops the pending items from the maps and hides their rows; rows of
    // other downloads stay.
    void clearPendingInserts();
    // Waits while the hold flag is set and neither an abort nor a stop
    // asks the worker to go on.
    void waitBatchCondition();
    void wakeBatchQueue();

    void registerParseId(int parseId, LibraryItemPtr item);
    void releaseItemTasks(LibraryItemPtr item);

    // ---- Download requests ----
    void addDownload(const QJsonObject &request, bool fromRemote);
    LibraryItemPtr insertLibrary(QString thumbnail, QString favicon, int quality, int hasCc, int hideThumbnails,
                                 QString name, qint64 filesize, QString duration, QString link, QString sourceUrl,
                                 QString ext, QString folder, int kind, int isBatch, QString meta, bool batchInsert,
                                 QString playlistHead);
    void startDownload(LibraryItemPtr item);
    void pauseDownload(LibraryItemPtr item);
    void parseItemSource(LibraryItemPtr item);
    void reparseItem(LibraryItemPtr item);
    // A new task for the sound of failed's page as MP3, in failed's folder:
    // what a page with only sound offers when its video was asked for.
    LibraryItemPtr downloadSourceAsMp3(const LibraryItemPtr &failed);
    void downloadImage(QString folder, QString name, QString ext, QString link);
    LibraryItemPtr addPlaylistItem(QString url, bool showBall, QPoint point);
    LibraryItemPtr insertLocalFile(QString path, QString favicon, QString title, QString link, QString sourceUrl,
                                   QString format, QString folder, QString relativePath);
    QString buildPlaylistHead(const QJsonObject &request);
    void checkLargeDownloadTip();
    static QString sourceUrlOfRequestText(const QString &text);
    static int formatKind(const QString &ext);
    // A failed item: 0x40 with the code, announced by sUpdateLibraryItem.
    void markItemFailed(LibraryItemPtr item, int code);
    // The store keeps why the item failed, so a restart can show it; a
    // transfer that begins again clears it there.
    void keepFailure(const LibraryItemPtr &item);
    void forgetFailure(const LibraryItemPtr &item);
    // The code an item fails with when one of its links is no web address:
    // libcurl's "unsupported protocol", which the rows name as they name
    // the engine's own transfer errors. Items already failed hold it.
    static constexpr int kUnsupportedProtocolCode = 1;

    // ---- Progress kept in the store ----
    // Writes how far each download got since the last save, in one
    // transaction; a restart shows a stopped task there. Runs on its own a
    // short while after the engine reports, at once on a pause, a failure
    // and a quit.
    void saveProgress();
    // Tests make the wait before a save shorter.
    void setProgressSaveDelayMs(int ms) { m_progressSave.setInterval(ms); }

    // ---- Batch requests ----
    void batchDownload(const QJsonObject &request, bool showBall);
    static int audioQualityFromText(const QString &text);
    static int videoQualityFromText(const QString &text);

    // ---- Download records ----
    void reportDownloadRecord(QString quality);
    void reportBatchDownloadRecord(QStringList qualities);

    // ---- Finished-file placement ----
    // Files a finished download: its length is measured off this thread
    // (ffprobe may take its time), then the file is moved and the item
    // announced by sArchivesLibraryItem, or failed. Returns the item, or
    // null when there is none to file; the filing itself ends later. With
    // announce, sUpdateLibraryItem follows once it has ended (at once when
    // there is nothing to file).
    LibraryItemPtr ArchiveLibrary(int fileId, bool announce = false);
    // False when the file could not be placed; it then stays where it was.
    bool moveDownloadedFile(LibraryItemPtr item);
    // Called by startDownload before anything else starts. False when the
    // start ends here: the item's folder cannot be written (the item fails
    // with the folder's message), or its transfer had finished and only its
    // filing was tried again. An item whose folder cannot be written takes
    // the current download folder when that one can be written.
    bool prepareStart(LibraryItemPtr item);

    // ---- Tags owed to filed songs (DataManageTags.cpp) ----
    // Takes up the tags the store says filed songs are still owed: a quit
    // or a restart came before they were written. Once at start.
    void resumeOwedTags();
    // Taggings under way (tests).
    int owedTagsRunning() const;
    // Runs that may give a song's cover up (no decoder took it while
    // others decoded) before the song keeps its text tags only.
    static constexpr int kCoverGiveUpRuns = 3;

    // ---- Library item operations ----
    LibraryItemPtr getItem(int fileId, bool memoryOnly);
    LibraryItemPtr getItemByTaskId(int callbackId);
    // The engine task callbackId of item has ended: no event routes to the
    // item through it any more, and a start of the item makes a new task.
    void forgetEndedTask(const LibraryItemPtr &item, int callbackId);
    void cacheItem(LibraryItemPtr item);
    // A second engine task of a download (ended together with the first),
    // -1 when none is remembered.
    int getSecondTaskId(int fileId);
    void setSecondTaskId(int fileId, int taskId);
    void clearParseId(int callbackId);
    void updateLibraryItem(int insertTime, QString duration, QString downloadUrl, QString title, qint64 filesize,
                           QString snapshot, QString favicon, int quality, int has_cc, int show_snapshot,
                           int medialocation, QString meta);
    void setFileState(int nFileId, FILE_STATE fileState);
    void setTaskError(int callbackId, int unused, int httpCode);
    void setItemErrorText(int fileId, int code, QString text);
    void setItemErrorCode(int fileId, int code);
    void viewSourceLink(int fileId);
    void copySourceLink(int fileId);
    void openSourceLink(QString url);
    void browseAdultPage();
    void removeItemFiles(LibraryItemPtr item);
    void removeItem(int fileId);
    void deleteItems(QVector<int> fileIds);
    void removeItems(QVector<int> fileIds);
    bool isDownloading(QString sourceUrl, QString downloadUrl, QString format, int quality);
    bool hasActiveDownloads();
    bool isRepeatDownload(QString url, QString format);
    void addRepeatItem(LibraryItemPtr item);
    void removeRepeatItem(LibraryItemPtr item);
    void removeRepeatId(int fileId);
    void requestAllLibrary();
    void removeMissingFiles(QVector<LibraryItemPtr> items);

signals:
    void sChangeFileState(int nFileId, FILE_STATE fileState);
    void sInsertLibraryBatchItems(QVector<LibraryItemPtr> items);
    void sInsertLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sRemoVevirtualLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItems(QVector<int> fileIds);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sViewSourceLink(QString url, bool flag);
    void sBrowseAdultPage();
    void sDownloadComplete(LibraryItemPtr item);
    void sAllTaskComplete();
    void sDownloadedCountChange(int nCount);
    void sDownloaded10CountChange(int nCount);
    void sMusicCountChange(int nCount);
    void sVideoCountChange(int nCount);
    void sSubtitlesCountChange(int nCount);
    void sShowBallAnimation(QPoint point = QPoint());
    void sAllLibraryData(QVector<LibraryItemPtr> vec);
    void sLibraryDataInit();
    void sLibraryDataGetWholeLibrary();
    void sLibraryDataGetDownloaded(QString sql);
    void sSearchPlaylistUrl(QString url);
    void sShowSettingPage();
    void sBatchNewItemCount(int conut);
    void sUpdateBatchNewItemCount();
    void sUpdateRepeatDownState();
    void sReparseAllItems();
    void sPlayMusic(int fileId);
    void sShowLargeDownloadTip(bool visible);

public slots:
    void onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec);
    void onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list);
    void onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                        qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void onSDownloadDone(int callbackId, int threadIdx);
    void onSDownloadDoneByImgae(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onlinkConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);

private:
    explicit DataManage(QObject *parent);
    ~DataManage() override;

    struct BatchEntry
    {
        QJsonObject request;
        bool showBall = false;
    };

    // Batch worker steps (DataManageBatch.cpp).
    void processBatchRequest(const QJsonObject &request);
    // Hides the rows of a batch's items and drops them from the maps.
    void discardBatchItems(const QVector<LibraryItemPtr> &items);
    bool workerShouldStop() const;

    // Request checks (DataManageRequests.cpp).
    QString safeSaveFolder(const QString &requested);
    // True when the item's page may be parsed; otherwise the item fails
    // with kUnsupportedProtocolCode.
    bool acceptSourcePage(LibraryItemPtr item);
    // The location row of folder, made when the folder is not registered
    // yet (DataManagePlacement.cpp).
    static int locationIdFor(const QString &folder);
    // The rest of a filing once the file's length is known (seconds, or
    // -1 when unknown; DataManagePlacement.cpp).
    // seconds and bytes as measured before the tags were written.
    void fileMeasured(int fileId, LibraryItemPtr item, int seconds, qint64 bytes);

    // Tags (DataManageTags.cpp): owed to a filed song, kept in the store,
    // written on a pool thread; the cover waits for a decoder.
    void oweTags(const LibraryItemPtr &item, const QString &meta, const QString &cover);
    void writeOwedTags(const OwedTagsRecord &owed, const LibraryItemPtr &item);
    void owedTagsWritten(OwedTagsRecord owed, const LibraryItemPtr &item, int result,
                         const MediaFileIdentity &written, int generation);
    void showTaggedSize(const OwedTagsRecord &owed, const LibraryItemPtr &item);
    void waitForCover(const OwedTagsRecord &owed, const LibraryItemPtr &item);

    QMutex m_itemMutex;
    QMap<int, LibraryItemPtr> m_taskMap;
    QMap<int, LibraryItemPtr> m_parseMap;
    QMap<int, LibraryItemPtr> m_itemMap;
    QMap<int, int> m_secondTaskIds;
    QMap<int, ImageTaskRecord *> m_imageTasks;
    QMutex m_repeatMutex;
    QMap<int, LibraryItemPtr> m_repeatItems;
    QThread m_libraryThread;
    QNetworkAccessManager m_network;
    std::atomic<bool> m_batchRunning{false};
    std::atomic<bool> m_batchAbort{false};
    QMutex m_batchQueueMutex;
    Stdthread m_batchWorker;
    // Guarded by the batch queue mutex: whether a worker owns the queue.
    bool m_workerActive = false;
    QList<BatchEntry> m_batchQueue;
    QMutex m_pendingMutex;
    QList<LibraryItemPtr> m_pendingItems;
    QWidget *m_mainWidget = nullptr;
    std::atomic<int> m_workerRunning{1};
    std::atomic<bool> m_batchHold{false};
    std::atomic<bool> m_batchWaiting{false};
    std::atomic<bool> m_pauseNewItems{false};
    QMutex m_batchConditionMutex;
    QWaitCondition m_batchCondition;

    // GUI thread only: the ball animation is shown once per quiet spell.
    bool m_ballShown = false;
    // Guarded by the item mutex: items whose transfer finished but whose
    // file could not be filed.
    QSet<int> m_unfiledItems;
    // GUI thread only: the bytes reported for tasks since the last save,
    // by item, and the wait before they are written (one write for many
    // reports).
    QHash<int, qint64> m_unsavedProgress;
    QTimer m_progressSave;
    // Items whose filing waits for their length to be measured: a second
    // filing of one of them meanwhile would move the file twice.
    QSet<int> m_filing;
    // GUI thread: songs whose tags are being written now.
    QSet<int> m_tagging;

    static DataManage *s_instance;
};
