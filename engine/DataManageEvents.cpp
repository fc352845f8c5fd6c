// The engine's task events: begin, progress, done, operation state and
// conversion progress, on the GUI thread.

#include "engine/DataManage.h"

#include "store/Database.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
// The engine's code for a transfer that ended without a usable file.
constexpr int kNoFileError = 3007;
} // namespace

void DataManage::onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    LibraryItemPtr item = getItemByTaskId(callbackId);
    if (!item)
        return;
    const int stored = item->getHttpCode();
    if ((httpCode == 403 || (stored >= 1 && stored <= 199)) && !item->isRetriedAfter403()) {
        qDebug() << "[Auto retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->standbyUrls;
        item->setRetriedAfter403();
        reparseItem(item);
        return;
    }
    item->setHttpLive(isHttpLive);
    item->setHttpCode(httpCode);
    const bool ok = httpCode == 200 || httpCode == 206;
    if (!item->isPaused())
        item->progressState = ok ? PROGRESS_DOWNLOADING : PROGRESS_FAILED;
    if (ok)
        forgetFailure(item);
    else
        keepFailure(item);
    if (ok && totoalSize > 0)
        item->filesize = totoalSize;
    emit sUpdateLibraryItem(item);
    if (totoalSize > 0)
        Database::instance()->updateLibraryFileSize(item->insert_time, totoalSize);
}

void DataManage::onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                                qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    LibraryItemPtr item = getItemByTaskId(callbackId);
    if (!item)
        return;
    item->setHttpCode(200);
    item->setThreadbits(threadbits);
    // A report the engine sent before it took in a pause may arrive after
    // it: the pause stands. A failure still comes as an operation state.
    if (!item->isPaused())
        item->progressState = PROGRESS_DOWNLOADING;
    item->setTotalSize(totoalSize);
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setDownloadSpeed(downloadSpeed);
        m_unsavedProgress.insert(item->insert_time, downloadedSize);
        if (!m_progressSave.isActive())
            m_progressSave.start();
    } else {
        item->setThreadProgress(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    LibraryItemPtr item = getItemByTaskId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker locker(&m_itemMutex);
        if (m_taskMap.value(callbackId) == item)
            m_taskMap.remove(callbackId);
    }
    // Only a transfer that succeeded and left a file is filed; anything
    // else stays in the list as failed.
    const QFileInfo work(item->path);
    const bool fileOk = work.exists() && work.size() > 0;
    if ((item->getProgressState() & PROGRESS_FAILED) || !item->isHttpOk() || !fileOk) {
        qDebug() << "[DataManage] done without a usable file:" << item->insert_time << item->getHttpCode();
        if (item->isHttpOk())
            item->setHttpCode(kNoFileError);
        item->progressState = PROGRESS_FAILED;
        forgetEndedTask(item, callbackId);
        keepFailure(item);
        emit sUpdateLibraryItem(item);
        return;
    }
    ArchiveLibrary(item->insert_time, true);
}

void DataManage::forgetEndedTask(const LibraryItemPtr &item, int callbackId)
{
    {
        QMutexLocker locker(&m_itemMutex);
        if (m_taskMap.value(callbackId) == item)
            m_taskMap.remove(callbackId);
    }
    if (item->getDownloadCallbackId() == callbackId)
        item->setDownloadCallbackId(-1);
}

void DataManage::onSDownloadDoneByImgae(int callbackId, int threadIdx)
{
    Q_UNUSED(threadIdx)
    ImageTaskRecord *record = m_imageTasks.value(callbackId, nullptr);
    if (!record)
        return;
    LibraryItemPtr item = insertLocalFile(record->path, QString(), record->title, QString(), record->sourceUrl,
                                          QStringLiteral("JPG"), record->folder, record->relativePath);
    emit sArchivesLibraryItem(item);
    m_imageTasks.remove(callbackId);
    delete record;
}

void DataManage::onSDownloadOperateState(int callbackId, int operatecode)
{
    LibraryItemPtr item = getItemByTaskId(callbackId);
    if (!item)
        return;
    if (item->isHttpLive() && operatecode == PROGRESS_PAUSED)
        return;
    // The confirmation of a pause that a resume has already followed: the
    // engine goes on with the task.
    if (operatecode == PROGRESS_PAUSED && !item->isPaused())
        return;
    // A failed task has ended in the engine and cannot be resumed: the
    // item lets go of it, so that starting it again makes a new transfer.
    if (operatecode & PROGRESS_FAILED)
        forgetEndedTask(item, callbackId);
    int state = operatecode;
    if (operatecode == PROGRESS_PAUSED)
        state |= item->isDownloadingAudio() ? PROGRESS_CONVERT_PAUSED : PROGRESS_MERGE_PAUSED;
    item->progressState = state;
    emit sUpdateLibraryItem(item);
    // A paused or failed task may stay so for good: the store has its
    // progress now, not a while later.
    if (operatecode & (PROGRESS_PAUSED | PROGRESS_FAILED))
        saveProgress();
}

void DataManage::onlinkConvertProgress(int callbackId, int filetype, int progress)
{
    LibraryItemPtr item = getItemByTaskId(callbackId);
    if (!item)
        return;
    item->progressState = (filetype & 1) ? PROGRESS_CONVERTING : PROGRESS_MERGING;
    item->setConvertProgress(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    reparseItem(getItem(fileId, false));
}
