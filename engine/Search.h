#pragma once

#include "engine/PendingSearchRecord.h"
#include "engine/SiteType.h"
#include "engine/ThumbnailRecord.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class QNetworkAccessManager;

// The search worker: turns keywords and pasted addresses into site searches
// for the engine, keeps one pending search per site so that late or
// duplicate answers are recognised, and relays the answers to the search
// page. The object lives on the GUI thread, where every search operation and
// slot runs; its own thread serves only the thumbnail queue.
class Search : public QThread
{
    Q_OBJECT
public:
    static Search *instance();

    QString getKeyword() const { return m_keyword; }
    QString getSearchType() const { return m_searchType; }
    int getSiteType() const { return m_site; }
    void setSearchType(const QString &searchType);
    bool isAutoLoading() const { return m_autoLoading; }
    void setAutoLoading(bool on) { m_autoLoading = on; }

    void search(const QString &keyword, int siteType, const QString &searchType);
    void searchAgain(int siteType);
    void searchPage(int siteType, int durationIndex, int dateIndex);
    void searchWithFilter(int siteType, const QString &filterText);
    // A negative result is a request that was not sent (-100: the same
    // search of that site is still pending).
    int requestSearch(const QString &url, bool isContinuation, bool isSearchKeyword, bool isFromFilter, int siteType,
                      const QString &searchType, bool force);

    // The site an address belongs to, by the domains it contains.
    static int siteTypeOf(const QString &url);
    // The search page address of a keyword; empty for sites without a
    // keyword search. nowMs stamps TikTok searches.
    static QString buildSearchUrl(const QString &keyword, int siteType, const QString &searchType,
                                  const QString &filterText, qint64 nowMs);
    // The clock of TikTok's search stamp (milliseconds since 1970, UTC).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // Answers through sUpdateImage/sUpdateImageV2 with the returned id;
    // ids start at 0.
    int requestImage(const QString &url);
    // The picture (decoded within the loader's bounds; null when refused)
    // and its cache file.
    using ImageDone = std::function<void(int id, const QImage &image, const QString &filePath)>;
    // As above, and answers receiver alone by the returned id, on the GUI
    // thread, unless it is gone by then: widgets that come by the dozen or
    // the thousand (rows, tiles) need no connection each to the signals.
    // A picture that never comes is never answered. GUI thread.
    int requestImage(const QString &url, QObject *receiver, ImageDone done);
    void stop();

signals:
    void sSearchKeyword(const QString &keyword);
    void sClearFilter();
    void sSearchTypeChange(const QString &searchType);
    void sToSource(SiteType source, bool isClear, bool isSearchKeyword, bool isFromFilter, const QString &searchType,
                   int requestId);
    void sSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, const QString &response,
                       const QString &searchType, const QString &searchUrl, int requestId);
    void sUpdateImage(int callbackId, const QImage &img);
    void sUpdateImageV2(int callbackId, const QString &filePath);
    // Emitted on this object by other senders (the native window and the
    // search pages), which share it as their common sender.
    void sClearAllList(int searchSiteType);
    void sChangeSearchType(int searchSiteType, const QString &searchType);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString &response);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);

protected:
    void run() override;

private:
    Search();
    void dispatch(const QString &text, int siteType, bool isFromFilter);
    void reportOnlineSearch(const QString &address);
    void clearPendingSearches();
    void startThumbnail(const QSharedPointer<ThumbnailRecord> &record);
    // GUI thread: the cached file of record, decoded and answered, or
    // fetched anew when it is no picture.
    void readCached(const QSharedPointer<ThumbnailRecord> &record);
    void publishImage(const QSharedPointer<ThumbnailRecord> &record, const QImage &image);
    QList<QSharedPointer<ThumbnailRecord>> takeThumbnailTasks(int callbackId);
    // GUI thread: hands a picture to the receiver of its request, if any.
    void answerImage(int id, const QImage &image, const QString &filePath);
    // From any thread: the request ends without a picture.
    void dropImageReceiver(int id);
    // The receiver a record's picture is asked for under (GUI thread).
    QObject *pictureAsker(const QSharedPointer<ThumbnailRecord> &record);

    struct ImageReceiver
    {
        QPointer<QObject> target;
        ImageDone done;
    };
    QHash<int, ImageReceiver> m_imageReceivers; // by request id; GUI thread

    QString m_keyword;
    QString m_searchType = QStringLiteral("Music");
    int m_site = SiteYouTube;
    QString m_filterText;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    bool m_autoLoading = false;
    std::function<qint64()> m_clock;

    QMutex m_pendingMutex;
    QMap<int, QSharedPointer<PendingSearchRecord>> m_pending; // by SiteType

    QNetworkAccessManager *m_network = nullptr;

    QMutex m_thumbMutex;
    QWaitCondition m_thumbCondition;
    QWaitCondition m_startedCondition;
    QList<QSharedPointer<ThumbnailRecord>> m_thumbQueue;
    // By engine task id: requests for one picture share its transfer.
    QMultiMap<int, QSharedPointer<ThumbnailRecord>> m_thumbTasks;
    int m_thumbId = -1;
    bool m_running = false;
    bool m_threadActive = false; // the body has not yet decided to leave
    int m_startingDownloads = 0; // engine downloads started, not yet filed
};
