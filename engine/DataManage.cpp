/*
 * Creates and destroys the one manager and keeps the state its batch worker and slots share.
 * Library rows arrive from a reader on its own thread and task events from the engine, both as
 * signals connected in the constructor. Separate mutexes guard the request queue, the pending
 * items and the item maps, while another, with a wait condition, lets the batch worker be held and
 * woken. Progress is gathered per item and written in one go; failures go to the database at once.
 * The destructor has to end both threads before the members they use disappear.
 */
#include "engine/DataManage.h"

#include "engine/Zarovudoridera.h"
#include "store/Database.h"
#include "store/LibraryData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaType>
#include <QMutexLocker>

DataManage *DataManage::s_instance = nullptr;

// The parent counts only in the call that creates the manager; later calls ignore it.
DataManage *DataManage::instance(QObject *parent)
{
    if (!s_instance)
        s_instance = new DataManage(parent);
    return s_instance;
}

DataManage *DataManage::existing()
{
    return s_instance;
}

// Works without a manager too, since deleting null does nothing. The pointer is reset so that a
// later instance() builds a new manager instead of returning a deleted one.
void DataManage::release()
{
    delete s_instance;
    s_instance = nullptr;
}

DataManage::DataManage(QObject *parent)
    : QObject(parent)
{
    // Queued signals between threads copy their arguments, which Qt can do only for types
    // registered with it.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<QVector<int>>("QVector<int>");

    m_batchRunning = false;
    m_batchAbort = false;
    m_batchHold = false;
    m_pauseNewItems = false;
    Database::instance();
    m_batchWorker.setRunObject(this);

    // Made without a parent, because Qt refuses to move an object that has one to another thread.
    // The finished connection below frees it instead.
    auto *reader = new LibraryData();
    reader->moveToThread(&m_libraryThread);
    connect(&m_libraryThread, &QThread::finished, reader, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, reader, &LibraryData::doInit);
    connect(reader, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetWholeLibrary, reader, &LibraryData::doWholeLibraryGet);
    connect(reader, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    connect(this, &DataManage::sLibraryDataGetDownloaded, reader, &LibraryData::doDownloadedGet);
    m_libraryThread.start(QThread::InheritPriority);
    emit sLibraryDataInit();

    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloading, this, &DataManage::onSDownloading);
    connect(engine, &Zarovudoridera::sDownloadBegin, this, &DataManage::onSDownloadBegin);
    connect(engine, &Zarovudoridera::sDownloadDone, this, &DataManage::onSDownloadDone);
    // Queued, so a picture's done is handled after the task's own done.
    connect(engine, &Zarovudoridera::sDownloadDone, this, &DataManage::onSDownloadDoneByImgae,
            Qt::QueuedConnection);
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, &DataManage::onSDownloadOperateState);
    connect(engine, &Zarovudoridera::sConvertProgress, this, &DataManage::onlinkConvertProgress);
    connect(engine, &Zarovudoridera::sReparseDownloadItem, this, &DataManage::onReparseDownloadItem);
    connect(engine, &Zarovudoridera::sReparseAllItems, this, &DataManage::sReparseAllItems);

    // One save in two seconds at most, whatever the number of tasks and of
    // their reports.
    constexpr int kProgressSaveMs = 2000;
    m_progressSave.setSingleShot(true);
    m_progressSave.setInterval(kProgressSaveMs);
    connect(&m_progressSave, &QTimer::timeout, this, &DataManage::saveProgress);
    // What the engine reported last before a quit stopped it stays.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &DataManage::saveProgress);

    m_workerRunning = 1;
    // What a last run left owed, once the loop runs.
    QMetaObject::invokeMethod(this, &DataManage::resumeOwedTags, Qt::QueuedConnection);
}

void DataManage::saveProgress()
{
    // A direct call, such as the one at quit, makes a waiting timeout needless, as the map is
    // emptied here. The map has one entry per item, so many reports for one task end as a single
    // row.
    m_progressSave.stop();
    QVector<QPair<int, qint64>> progress;
    progress.reserve(m_unsavedProgress.size());
    for (auto it = m_unsavedProgress.cbegin(); it != m_unsavedProgress.cend(); ++it)
        progress.append({it.key(), it.value()});
    m_unsavedProgress.clear();
    Database::instance()->updateLibraryProgress(progress);
}

DataManage::~DataManage()
{
    // The worker may be held on the batch condition: stop it before the
    // members it uses go away.
    m_workerRunning = 0;
    // Both flags are set before the wake, so a held worker finds its wait condition false and goes
    // on to leave. Woken first, it could go back to waiting and the wait below would not return.
    m_batchWorker.stop();
    wakeBatchQueue();
    m_batchWorker.wait();
    m_libraryThread.quit();
    m_libraryThread.wait();
    qDebug() << "delete DataManage";
    qDeleteAll(m_imageTasks);
}

void DataManage::stopped()
{
}

// Ignored while no batch runs: a flag left set would make processBatchRequest drop the next
// request at its first entry.
void DataManage::setBatchAbort(bool abort)
{
    if (!m_batchRunning)
        return;
    QMutexLocker locker(&m_batchConditionMutex);
    m_batchAbort = abort;
    if (abort)
        m_batchCondition.wakeAll();
}

void DataManage::setBatchHold(bool hold)
{
    QMutexLocker locker(&m_batchConditionMutex);
    m_batchHold = hold;
    if (!hold)
        m_batchCondition.wakeAll();
}

void DataManage::setWorkerRunning(int running)
{
    QMutexLocker locker(&m_batchConditionMutex);
    m_workerRunning = running;
    if (running == 0)
        m_batchCondition.wakeAll();
}

int DataManage::batchQueueSize()
{
    QMutexLocker locker(&m_batchQueueMutex);
    return m_batchQueue.size();
}

void DataManage::clearBatchQueue()
{
    QMutexLocker locker(&m_batchQueueMutex);
    m_batchQueue.clear();
}

int DataManage::pendingInsertCount()
{
    QMutexLocker locker(&m_pendingMutex);
    return m_pendingItems.size();
}

void DataManage::appendPendingItem(LibraryItemPtr item)
{
    QMutexLocker locker(&m_pendingMutex);
    m_pendingItems.append(item);
}

// Gives items in the order they were added; a null pointer means the list is empty and ends the
// worker's loop.
LibraryItemPtr DataManage::takePendingItem()
{
    QMutexLocker locker(&m_pendingMutex);
    if (m_pendingItems.isEmpty())
        return LibraryItemPtr();
    return m_pendingItems.takeFirst();
}

void DataManage::clearPendingItems()
{
    QMutexLocker locker(&m_pendingMutex);
    m_pendingItems.clear();
}

void DataManage::clearPendingInserts()
{
    QVector<LibraryItemPtr> items;
    {
        // The list is emptied under the same lock that copies it, so the worker cannot take one of
        // these items afterwards. Discarding runs unlocked, as it takes the item mutex and calls
        // the engine and the database.
        QMutexLocker locker(&m_pendingMutex);
        for (const LibraryItemPtr &item : qAsConst(m_pendingItems))
            items.append(item);
        m_pendingItems.clear();
    }
    discardBatchItems(items);
}

void DataManage::waitBatchCondition()
{
    QMutexLocker locker(&m_batchConditionMutex);
    // Tested again after each wake, because a wake may come without a change of these flags. The
    // caller has to check afterwards why the wait ended: hold lifted, abort or stop.
    while (m_batchHold && !m_batchAbort && m_workerRunning != 0 && !m_batchWorker.isStopRequested()) {
        m_batchWaiting = true;
        m_batchCondition.wait(&m_batchConditionMutex);
    }
    m_batchWaiting = false;
}

void DataManage::wakeBatchQueue()
{
    // Taking the mutex keeps the wake from falling between the worker's test of the flags and its
    // wait, where it would be lost.
    QMutexLocker locker(&m_batchConditionMutex);
    m_batchCondition.wakeAll();
}

void DataManage::registerParseId(int parseId, LibraryItemPtr item)
{
    QMutexLocker locker(&m_itemMutex);
    m_parseMap.insert(parseId, item);
}

void DataManage::releaseItemTasks(LibraryItemPtr item)
{
    if (!item)
        return;
    // A negative id means no such task. The engine is called before the item mutex is taken, so
    // the lock is not held during the cancel.
    const int taskId = item->getDownloadCallbackId();
    const int parseId = item->getParseCallbackId();
    if (taskId >= 0)
        Zarovudoridera::instance()->cancelDownoad(taskId);
    else if (parseId >= 0)
        Zarovudoridera::instance()->cancelDownoad(parseId);
    QMutexLocker locker(&m_itemMutex);
    // Removed only if the id still leads to this item; an id since given to another item keeps its
    // entry. An id not in the map gives null and matches nothing.
    if (m_parseMap.value(parseId) == item)
        m_parseMap.remove(parseId);
    if (m_taskMap.value(taskId) == item)
        m_taskMap.remove(taskId);
    if (m_itemMap.value(item->insert_time) == item)
        m_itemMap.remove(item->insert_time);
    m_unfiledItems.remove(item->insert_time);
}

void DataManage::markItemFailed(LibraryItemPtr item, int code)
{
    if (!item)
        return;
    item->setParseCallbackId(-1);
    item->setHttpCode(code);
    item->progressState = PROGRESS_FAILED;
    // Must follow setHttpCode, since keepFailure skips an item whose code still counts as a
    // success.
    keepFailure(item);
    emit sUpdateLibraryItem(item);
}

void DataManage::keepFailure(const LibraryItemPtr &item)
{
    if (!item || item->isHttpOk())
        return;
    Database::instance()->updateLibraryError(item->insert_time, item->getHttpCode(), item->errorText);
    item->failureKept = true;
}

// Writes code 0 and no text over the stored failure, but only when failureKept says one was
// stored, so an ordinary start costs no database write.
void DataManage::forgetFailure(const LibraryItemPtr &item)
{
    if (!item || !item->failureKept)
        return;
    Database::instance()->updateLibraryError(item->insert_time, 0, QString());
    item->failureKept = false;
}
