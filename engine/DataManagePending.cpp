// Temporary: replaced by the placement and item operations.
// Minimal bodies so the download manager links until the finished-file
// placement and the library item operations land; look-ups work, filing and
// removal do nothing yet.

#include "engine/DataManage.h"

#include "store/Database.h"

#include <QMutexLocker>

// Returns the cached item unchanged, or null when the id is not in memory; the file and the row
// are not touched.
LibraryItemPtr DataManage::ArchiveLibrary(int fileId)
{
    return getItem(fileId, true);
}

// The item keeps its path and relativepath, so it still points to where the file was downloaded.
void DataManage::moveDownloadedFile(LibraryItemPtr item)
{
    Q_UNUSED(item)
}

// The lock covers only the map look-up; the store is asked after its release, and not at all with
// memoryOnly.
LibraryItemPtr DataManage::getItem(int fileId, bool memoryOnly)
{
    {
        QMutexLocker locker(&m_itemMutex);
        LibraryItemPtr item = m_itemMap.value(fileId);
        if (item || memoryOnly)
            return item;
    }
    return Database::instance()->getLibraryItem(fileId);
}

LibraryItemPtr DataManage::getItemByTaskId(int callbackId)
{
    QMutexLocker locker(&m_itemMutex);
    LibraryItemPtr item = m_taskMap.value(callbackId);
    // The parse map is asked only when no transfer has this id; null means that neither map knows
    // it.
    return item ? item : m_parseMap.value(callbackId);
}

void DataManage::cacheItem(LibraryItemPtr item)
{
    if (!item)
        return;
    QMutexLocker locker(&m_itemMutex);
    // A newer item replaces an older one with the same insert_time.
    m_itemMap.insert(item->insert_time, item);
}

void DataManage::clearParseId(int callbackId)
{
    QMutexLocker locker(&m_itemMutex);
    // Map entry and the item's own parse id are cleared together under the lock, so neither keeps
    // a stale id.
    LibraryItemPtr item = m_parseMap.take(callbackId);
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

void DataManage::setFileState(int, FILE_STATE) {}
// The error setters accept a failure without recording it: the item's state stays as it was and no
// signal goes out.
void DataManage::setTaskError(int, int, int) {}
void DataManage::setItemErrorText(int, int, QString) {}
void DataManage::setItemErrorCode(int, int) {}
void DataManage::viewSourceLink(int) {}
void DataManage::copySourceLink(int) {}
void DataManage::openSourceLink(QString) {}
void DataManage::browseAdultPage() {}
// Files, rows and tasks all stay in place after these four calls, and the pages are not told of a
// removal.
void DataManage::removeItemFiles(LibraryItemPtr) {}
void DataManage::removeItem(int) {}
void DataManage::deleteItems(QVector<int>) {}
void DataManage::removeItems(QVector<int>) {}
// These three checks answer false for every input, so a caller that asks is never held back by a
// running or repeated download.
bool DataManage::isDownloading(QString, QString, QString, int) { return false; }
bool DataManage::hasActiveDownloads() { return false; }
bool DataManage::isRepeatDownload(QString, QString) { return false; }
void DataManage::addRepeatItem(LibraryItemPtr) {}
void DataManage::removeRepeatItem(LibraryItemPtr) {}
void DataManage::removeRepeatId(int) {}
// No signal is emitted, so this call starts no reading of the library.
void DataManage::requestAllLibrary() {}
void DataManage::removeMissingFiles(QVector<LibraryItemPtr>) {}

void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    // The records pass through unfiltered, and no repeat set is filled from them.
    emit sAllLibraryData(vec);
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list)
{
    Q_UNUSED(list)
}
