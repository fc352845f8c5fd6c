// Batch requests: queued on the caller's thread, turned into items and
// remote parses by the batch worker.

#include "engine/DataManage.h"

#include "account/GAnalytics.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"

#include <QDebug>
#include <QJsonArray>
#include <QMutexLocker>
#include <QThread>

namespace {

// The remote parse service takes at most one request per this many ms.
constexpr unsigned long kPacingMs = 100;
// A track with this name adds no track suffix to the parse text, just like an entry that names no
// track.
const QString kOriginalAudio = QStringLiteral("Original Audio");

// A missing key and a value that is no string, such as a number, both give an empty text, so
// callers need only one test.
QString entryText(const QJsonObject &entry, const QString &key)
{
    const QJsonValue v = entry.value(key);
    return v.isString() ? v.toString() : QString();
}

// "320k" and "1080p" give their number; words and anything else 0.
int qualityNumber(QString text)
{
    if (text.endsWith(QLatin1Char('k')) || text.endsWith(QLatin1Char('p')))
        text.chop(1);
    // toInt gives 0 for text that is no number. "720p" becomes 720, while "medium" becomes 0 and
    // sends the caller to the word tables below.
    return text.toInt();
}

// The report's quality text: a bare number gets its unit letter; a text
// that already has one (or is a word) is sent as it came.
QString reportQualityText(const QString &quality, const QString &type)
{
    // "320" with type music becomes "320k", and "320k" passes unchanged because its last character
    // is no digit. A bare number of another type gets no letter.
    if (quality.isEmpty() || !quality.at(quality.size() - 1).isDigit())
        return quality;
    if (type == QLatin1String("music"))
        return quality + QLatin1Char('k');
    if (type == QLatin1String("video"))
        return quality + QLatin1Char('p');
    return quality;
}

} // namespace

// Case does not matter. Anything but medium and low, an empty text included, gives the highest
// value, 320.
int DataManage::audioQualityFromText(const QString &text)
{
    if (text.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0)
        return 192;
    if (text.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0)
        return 128;
    return 320;
}

// Same rule as for audio: unknown or empty text falls to the highest value, 1080.
int DataManage::videoQualityFromText(const QString &text)
{
    if (text.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0)
        return 720;
    if (text.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0)
        return 360;
    return 1080;
}

void DataManage::batchDownload(const QJsonObject &request, bool showBall)
{
    qDebug() << "[DataManage::batchDownload]" << request;
    bool startWorker = false;
    {
        // Queueing and the decision to start a worker share one lock, so two callers at once
        // cannot both start one, and a worker about to leave cannot overlook the new entry.
        QMutexLocker locker(&m_batchQueueMutex);
        m_batchRunning = true;
        m_batchQueue.append({request, showBall});
        if (!m_workerActive) {
            m_workerActive = true;
            startWorker = true;
        }
    }
    if (showBall)
        emit sShowBallAnimation(QPoint(0, 0));
    if (startWorker) {
        // A worker that has just decided to leave may still be returning.
        m_batchWorker.wait();
        m_batchWorker.start(QThread::InheritPriority);
    }
}

bool DataManage::workerShouldStop() const
{
    return m_workerRunning == 0 || m_batchWorker.isStopRequested();
}

void DataManage::run()
{
    for (;;) {
        BatchEntry entry;
        {
            // The exit is decided under the queue mutex, so a request queued
            // meanwhile either is taken here or starts a new worker.
            QMutexLocker locker(&m_batchQueueMutex);
            if (m_batchWorker.isStopRequested()) {
                m_workerActive = false;
                return;
            }
            if (m_workerRunning == 0) {
                m_workerActive = false;
                m_batchRunning = false;
                // Unlocked first, so the queue mutex is not held while the pending mutex is taken.
                locker.unlock();
                clearPendingItems();
                qDebug() << "Out A";
                return;
            }
            if (m_batchQueue.isEmpty()) {
                m_workerActive = false;
                m_batchRunning = false;
                return;
            }
            entry = m_batchQueue.takeFirst();
        }
        // Runs without the queue mutex, so callers can queue more requests meanwhile; those are
        // taken in order of arrival on later rounds.
        processBatchRequest(entry.request);
        if (m_workerRunning == 0) {
            QMutexLocker locker(&m_batchQueueMutex);
            m_workerActive = false;
            m_batchRunning = false;
            return;
        }
    }
}

// Tasks are cancelled and map entries dropped before the rows go, and all rows go in one database
// call. The items must not be null, as insert_time is read from each.
void DataManage::discardBatchItems(const QVector<LibraryItemPtr> &items)
{
    QVector<int> fileIds;
    for (const LibraryItemPtr &item : items) {
        releaseItemTasks(item);
        fileIds.append(item->insert_time);
    }
    if (!fileIds.isEmpty())
        Database::instance()->deleteLibraryItems(fileIds);
}

// Works in two passes. The first turns every entry into an item, starts Instagram entries right
// away and puts the other usable ones on the pending list. The second takes the pending items one
// by one, announces each and sends its remote parse, stopping between items for a hold, an abort
// or a stop.
void DataManage::processBatchRequest(const QJsonObject &request)
{
    const QJsonArray entries = request.value(QStringLiteral("url")).toArray();
    const bool allPause = request.value(QStringLiteral("allPause")).toString() == QLatin1String("yes");
    const QString defaultFolder = StoragePath::instance()->currentLocation(false);
    int count = 0;
    QStringList qualities;
    QVector<LibraryItemPtr> batchItems;
    qDebug() << "Items size" << entries.size();

    for (const QJsonValue &value : entries) {
        // An abort undoes the whole request, including items already started. The flag is cleared
        // here so that it does not cancel the next request too.
        if (m_batchAbort) {
            discardBatchItems(batchItems);
            m_batchAbort = false;
            clearPendingItems();
            qDebug() << "Out B";
            return;
        }
        const QJsonObject entry = value.toObject();
        // Shown as the page gave it; the file is named when it is filed.
        const QString title = shownTitle(entryText(entry, QStringLiteral("checkedTitle")));
        const QString type = entryText(entry, QStringLiteral("checkedType"));
        const QString qualityText = entryText(entry, QStringLiteral("checkedQuality"));
        QString subtitleLanguage = entryText(entry, QStringLiteral("subtitleLanguage"));
        if (subtitleLanguage.isEmpty())
            subtitleLanguage = QStringLiteral("none");
        const QString pageUrl = entryText(entry, QStringLiteral("checkedUrl"));
        const QString requestText = buildDownloadParam(pageUrl, qualityText, type, subtitleLanguage);
        const QString location = entryText(entry, QStringLiteral("checkedLocation"));
        // A location of nothing but spaces counts as none and gives the default folder.
        const QString folder = location.trimmed().isEmpty() ? defaultFolder : location;
        const bool isInstagram = entry.value(QStringLiteral("isInstagram")).toBool(false);
        // Stays empty for other sites, and an empty link does not make the entry fail in the check
        // below.
        const QString directLink = isInstagram ? entryText(entry, QStringLiteral("downloadUrl")) : QString();
        // The engine fetches the entry's page, and an Instagram entry's file,
        // itself: an entry with an address that is no web address fetches
        // nothing and fails, as a single request with such a link does.
        const bool webLinks = acceptWebAddress(pageUrl, "batchDownload")
                              && (directLink.isEmpty() || acceptWebAddress(directLink, "batchDownload"));
        // The rows have the engine fetch the pictures: one that is no web
        // address is dropped.
        QString thumbnail = entryText(entry, QStringLiteral("checkedThumbnail"));
        if (!thumbnail.isEmpty() && !acceptWebAddress(thumbnail, "batchDownload thumbnail"))
            thumbnail.clear();
        QString favicon = entryText(entry, QStringLiteral("checkedFavicon"));
        if (!favicon.isEmpty() && !acceptWebAddress(favicon, "batchDownload favicon"))
            favicon.clear();

        // These defaults stay for each type other than music and image, a missing type included.
        int kind = 18;
        QString ext = QStringLiteral("mp4");
        if (type == QLatin1String("music")) {
            kind = 17;
            ext = QStringLiteral("mp3");
        } else if (type == QLatin1String("image")) {
            kind = 24;
            ext = QStringLiteral("jpg");
        }
        if (webLinks)
            qualities.append(reportQualityText(qualityText, type));

        // "1080p" gives 1080 directly. "Low" gives 0 first, then 128 for music or 360 for video;
        // for an image the quality stays 0.
        int quality = qualityNumber(qualityText);
        if (quality == 0) {
            if (kind == 17)
                quality = audioQualityFromText(qualityText);
            else if (kind == 18)
                quality = videoQualityFromText(qualityText);
        }

        LibraryItemPtr item = insertLibrary(thumbnail, favicon, quality, 0, 0, title, 0,
                                            entryText(entry, QStringLiteral("duration")),
                                            webLinks ? directLink : QString(), requestText, ext, folder, kind, 0,
                                            QString(), true, buildPlaylistHead(entry));
        if (!item)
            continue;
        // Remembered before anything is started or queued, so an abort can take this item back as
        // well.
        batchItems.append(item);
        item->progressState = allPause ? PROGRESS_PAUSED : (PROGRESS_WAITING | PROGRESS_PARSE_PENDING);
        item->quality = quality;
        item->spec_quality = quality;
        if (!webLinks) {
            // Announced first, because markItemFailed sends only an update, which needs a row to
            // apply to. The item then skips the pending list, so no parse is sent for it.
            emit sInsertLibraryItem(item);
            markItemFailed(item, kUnsupportedProtocolCode);
            continue;
        }
        if (isInstagram) {
            item->downloadUrl = directLink;
            // Pictures need no remote parse. For the rest the id is registered so that the parse
            // can be led back to this item.
            if (kind != 24) {
                const int parseId = Zarovudoridera::instance()->requestFromRemoteWwebServer(
                    requestText + QString::number(item->insert_time));
                item->setParseCallbackId(parseId);
                registerParseId(parseId, item);
            }
            startDownload(item);
        } else {
            appendPendingItem(item);
            ++count;
        }
        // A pending item still gets its track in time: the second pass reads it later on this same
        // thread.
        const QString audioTrack = entryText(entry, QStringLiteral("audioTrackLanguage"));
        if (!audioTrack.isEmpty())
            item->setAudioTrack(audioTrack);
    }

    // Counts only items on the pending list, not Instagram or failed ones, and is sent before the
    // first of them is announced.
    emit sBatchNewItemCount(count);
    if (!qualities.isEmpty()) {
        // The report goes through the manager's network access, which
        // belongs to the GUI thread.
        QMetaObject::invokeMethod(this, [this, qualities] { reportBatchDownloadRecord(qualities); },
                                  Qt::QueuedConnection);
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads"));

    bool first = true;
    for (;;) {
        // The list can also be emptied from outside by clearPendingInserts, which ends this loop
        // just as the last item does.
        LibraryItemPtr item = takePendingItem();
        if (!item)
            break;
        waitBatchCondition();
        // The wait may have ended for an abort or a stop, so both are checked before the item is
        // shown. An abort removes the rows of the whole batch, those already announced too; a stop
        // only empties the pending list and leaves the rows.
        if (m_batchAbort && m_workerRunning != 0) {
            discardBatchItems(batchItems);
            clearPendingItems();
            m_pauseNewItems = false;
            m_batchAbort = false;
            qDebug() << "Out D";
            return;
        }
        if (workerShouldStop()) {
            clearPendingItems();
            m_pauseNewItems = false;
            qDebug() << "Out C";
            return;
        }
        // Keeps the first parse at least one pacing step behind those the first pass may have sent
        // for Instagram entries, which are not followed by a sleep.
        if (first) {
            qDebug() << "getPrepareItem insert item:";
            QThread::msleep(kPacingMs);
            first = false;
        }
        // Read anew for each item, so a pause can begin in the middle of a batch. Items from then
        // on are announced as paused and no parse is sent for them.
        if (m_pauseNewItems)
            item->progressState = PROGRESS_PAUSED;
        emit sInsertLibraryItem(item);
        // With sourceUrl "X", insert_time 42 and track "French" the text becomes
        // "X42#audiotrack:French"; without a track it is "X42".
        QString text = item->sourceUrl + QString::number(item->insert_time);
        const QString track = item->getAudioTrack();
        if (!track.isEmpty() && track != kOriginalAudio) {
            text += QStringLiteral("#audiotrack:") + track;
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_other_audio"));
        } else {
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_original_audio"));
        }
        if (!m_pauseNewItems) {
            const int parseId = Zarovudoridera::instance()->requestFromRemoteWwebServer(text);
            item->setParseCallbackId(parseId);
            registerParseId(parseId, item);
            // Sleeps only after a parse was really sent, so paused items pass without delay.
            // Twenty parsed items take at least two seconds.
            QThread::msleep(kPacingMs);
        }
    }
    // Both flags belong to this batch; left set, they would pause or cancel the next one.
    m_pauseNewItems = false;
    m_batchAbort = false;
}
