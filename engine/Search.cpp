/*
 * Turns a keyword or a pasted address into an engine search and matches the answer to it;
 * separately, it fetches pictures through a queue worked by its own thread. A search runs through
 * dispatch() and requestSearch(), which files one pending record per site for onSearchResult() to
 * compare. A picture goes from requestImage() to run(), which has a cached file read or starts an
 * engine download that ends in onDownloadDone(). m_pendingMutex guards the pending searches and
 * m_thumbMutex the picture queue, tasks and counters. m_imageReceivers has no lock, so the worker
 * thread changes it only through queued calls.
 */
#include "engine/Search.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/SiteDomains.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/Zarovudoridera.h"
#include "web/CefCookiesManage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <mutex>

namespace {

// The supported sites: the domains that classify an address (tested as
// plain, case-sensitive text, first hit wins, in this order) and the web
// hosts of their search pages.
struct SiteEntry
{
    int site;
    const char *domain;
};

const SiteEntry kSiteDomains[] = {
    {SiteYouTube, SiteDomains::kYouTubeDomain},
    {SiteYouTube, SiteDomains::kYouTubeShortDomain},
    {SiteYouTube, "music.youtube.com"},
    {Site4shared, "4shared.com"},
    {SiteArchive, "archive.org"},
    {SiteSoundCloud, "soundcloud.com"},
    {SiteJamendo, "jamendo.com"},
    {SiteInstagram, SiteDomains::kInstagramDomain},
    {SiteTikTok, SiteDomains::kTikTokDomain},
    {SiteAdult, "pornhub.com"},
    {SiteAdult, "xvideos.com"},
    {SiteAdult, "xhamster.com"},
    {SiteAdult, "youporn.com"},
    {SiteAdult, "redtube.com"},
    {SiteAdult, "www.xnxx.com"},
};

constexpr char kYouTubeHost[] = "https://www.youtube.com";
constexpr char kYouTubeMusicHost[] = "https://music.youtube.com";
constexpr char k4sharedHost[] = "https://www.4shared.com";
constexpr char kArchiveHost[] = "https://archive.org";
constexpr char kSoundCloudHost[] = "https://soundcloud.com";
constexpr char kJamendoHost[] = "https://www.jamendo.com";
constexpr char kTikTokHost[] = "https://www.tiktok.com";
constexpr char kPornhubHost[] = "https://www.pornhub.com";
constexpr char kXVideosHost[] = "https://www.xvideos.com";
constexpr char kXHamsterHost[] = "https://xhamster.com";
constexpr char kXnxxHost[] = "https://www.xnxx.com";
constexpr char kYouPornHost[] = "https://www.youporn.com";
constexpr char kRedTubeHost[] = "https://www.redtube.com";

// Marks a pasted address whose search needs no log-in cookies.
constexpr char kMakerSearchMarker[] = "&QuorvaneSearch=1";

// A picture is asked for at most this often.
constexpr int kThumbnailAttempts = 10;
// The engine may still be writing the file when its done arrives.
constexpr int kThumbnailPublishDelayMs = 1000;
// The pictures sent with sUpdateImage fit this: far more than any place
// that shows them (a cover, a site icon, a row's thumbnail) needs.
QSize thumbnailBound()
{
    return QSize(640, 640);
}

QString encoded(const QString &text)
{
    // Percent-encoding yields plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Spaces as "+", everything else percent-encoded.
QString plusEncoded(const QString &keyword)
{
    // A plus typed in the keyword has already become %2B, so the pluses put in here stand for
    // spaces alone: "a+b c" gives "a%2Bb+c".
    return encoded(keyword).replace(QLatin1String("%20"), QLatin1String("+"));
}

QString cleanKeyword(const QString &keyword)
{
    // Simplified a second time in case the stripping leaves spaces doubled or at an end.
    return stripFileNameChars(keyword.simplified()).simplified();
}

} // namespace

Search *Search::instance()
{
    static Search *search = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        search = new Search;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            search->moveToThread(app->thread());
            // The network manager has no parent, so it does not follow this object to the other
            // thread and has to be moved on its own.
            search->m_network->moveToThread(app->thread());
            // The thumbnail thread must not outlive the application, whose
            // end tears down what it uses. A program that never runs exec()
            // gets no aboutToQuit: the application's end stops it then.
            const auto stopThumbnails = [] {
                search->stop();
                // The wait is bounded: a worker held up in an engine call delays the exit by two
                // seconds at most.
                search->wait(2000);
            };
            // Direct connections run the handler inside the signal, so the stop and the wait are
            // over before the application goes on with its teardown.
            QObject::connect(app, &QCoreApplication::aboutToQuit, search, stopThumbnails, Qt::DirectConnection);
            QObject::connect(app, &QObject::destroyed, search, stopThumbnails, Qt::DirectConnection);
        }
    });
    return search;
}

Search::Search()
    : m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Registered so that sToSource, which carries a SiteType, can also be delivered through a
    // queued connection.
    qRegisterMetaType<SiteType>("SiteType");
    const QString appName = AppInfo::instance()->appName();
    // Two application names start with a site and search type of their own; any other name keeps
    // the initial values of the members.
    if (appName == QLatin1String("Wexalo")) {
        m_site = SiteTikTok;
        m_searchType = QStringLiteral("tiktok_videos");
    } else if (appName == QLatin1String("Nimbrel")) {
        m_site = SiteAdult;
        m_searchType = QStringLiteral("Pornhub");
    }
    m_network = new QNetworkAccessManager;
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sSearchResult, this, &Search::onSearchResult);
    connect(engine, &Zarovudoridera::sDownloadBegin, this, &Search::onDownloadBegin);
    connect(engine, &Zarovudoridera::sDownloadDone, this, &Search::onDownloadDone);
}

void Search::setSearchType(const QString &searchType)
{
    // Nothing is sent here; searchAgain(), searchPage() and searchWithFilter() pick the new type
    // up when they next build an address.
    m_searchType = searchType;
    emit sSearchTypeChange(searchType);
}

void Search::search(const QString &keyword, int siteType, const QString &searchType)
{
    emit sClearFilter();
    emit sSearchKeyword(keyword);
    // Dropped first, because requestSearch() refuses an address that is still pending. A late
    // answer to a dropped search finds no record and is ignored.
    clearPendingSearches();
    m_durationIndex = 0;
    m_dateIndex = 0;
    // The filter belongs to the previous keyword. Left in place, it would take the place of the
    // new one in a YouTube address, see buildSearchUrl().
    m_filterText.clear();
    m_searchType = searchType;
    m_site = siteType;
    dispatch(keyword, siteType, false);
}

void Search::searchAgain(int siteType)
{
    // Repeats the last text with the type and filter now in force. While m_keyword is empty,
    // dispatch() returns without sending.
    dispatch(m_keyword, siteType, false);
}

void Search::searchPage(int siteType, int durationIndex, int dateIndex)
{
    // Stored for the search header; the address does not depend on them.
    m_durationIndex = durationIndex;
    m_dateIndex = dateIndex;
    dispatch(m_keyword, siteType, true);
}

void Search::searchWithFilter(int siteType, const QString &filterText)
{
    // Stays set for later calls of searchAgain() and searchPage() until search() clears it.
    m_filterText = filterText;
    dispatch(m_keyword, siteType, true);
}

int Search::siteTypeOf(const QString &url)
{
    // The domain may stand anywhere in the text, the query included, so the order of the table
    // decides when two occur: archive.org beats soundcloud.com. An address without a match gives
    // SiteNone.
    for (const SiteEntry &entry : kSiteDomains) {
        if (url.contains(QLatin1String(entry.domain)))
            return entry.site;
    }
    return SiteNone;
}

// The result depends on the arguments alone; even the time is passed in, so the same input gives
// the same address. For the keyword "a b", the type "Music" ends in "q=a+b", while the plain
// YouTube search ends in "search_query=a%20b&type=All".
QString Search::buildSearchUrl(const QString &keyword, int siteType, const QString &searchType,
                               const QString &filterText, qint64 nowMs)
{
    switch (siteType) {
    case SiteYouTube:
        if (searchType == QLatin1String("Music"))
            return QLatin1String(kYouTubeMusicHost) + QStringLiteral("/search?q=") + plusEncoded(keyword);
        if (searchType == QLatin1String("Shorts"))
            return QLatin1String(kYouTubeHost) + QStringLiteral("/results?search_query=") + plusEncoded(keyword)
                + QStringLiteral("&type=Shorts");
        // The filter text follows the host directly and the keyword is not added, so the text must
        // begin with a slash and carry the keyword itself.
        if (!filterText.isEmpty())
            return QLatin1String(kYouTubeHost) + filterText + QStringLiteral("&type=All");
        return QLatin1String(kYouTubeHost) + QStringLiteral("/results?search_query=")
            + encoded(keyword.simplified()) + QStringLiteral("&type=All");
    case Site4shared:
        return QLatin1String(k4sharedHost) + QStringLiteral("/web/q#query=") + cleanKeyword(keyword)
            + QStringLiteral("&category=1");
    case SiteArchive:
        return QLatin1String(kArchiveHost) + QStringLiteral("/search.php?query=") + cleanKeyword(keyword);
    case SiteSoundCloud:
        return QLatin1String(kSoundCloudHost) + QStringLiteral("/search/sounds?q=") + cleanKeyword(keyword);
    case SiteJamendo:
        return QLatin1String(kJamendoHost) + QStringLiteral("/search/tracks?q=") + cleanKeyword(keyword);
    case SiteTikTok: {
        // Stays empty for any type but the two below, which leaves "/search/?q=" as the path.
        QString kind;
        if (searchType == QLatin1String("tiktok_videos"))
            kind = QStringLiteral("video");
        else if (searchType == QLatin1String("tiktok_live"))
            kind = QStringLiteral("live");
        // The time makes repeated searches for one keyword differ as addresses, so requestSearch()
        // does not take a repeat made in a later millisecond for the one still pending.
        return QLatin1String(kTikTokHost) + QStringLiteral("/search/") + kind + QStringLiteral("?q=")
            + encoded(cleanKeyword(keyword)) + QStringLiteral("&t=") + QString::number(nowMs);
    }
    case SiteAdult:
        if (searchType == QLatin1String("XVideos"))
            return QLatin1String(kXVideosHost) + QStringLiteral("/?k=") + plusEncoded(keyword);
        if (searchType == QLatin1String("xHamster"))
            return QLatin1String(kXHamsterHost) + QStringLiteral("/search/") + plusEncoded(keyword);
        if (searchType == QLatin1String("XNXX"))
            return QLatin1String(kXnxxHost) + QStringLiteral("/search/") + plusEncoded(keyword);
        if (searchType == QLatin1String("YouPorn"))
            return QLatin1String(kYouPornHost) + QStringLiteral("/search/?query=") + plusEncoded(keyword);
        if (searchType == QLatin1String("RedTube"))
            return QLatin1String(kRedTubeHost) + QStringLiteral("/?search=") + plusEncoded(keyword);
        // The fallback for every search type not named above.
        return QLatin1String(kPornhubHost) + QStringLiteral("/video/search?search=") + plusEncoded(keyword);
    default:
        // Sites without a keyword search end here, Instagram among them, although kSiteDomains
        // knows its domain.
        return QString();
    }
}

void Search::dispatch(const QString &text, int siteType, bool isFromFilter)
{
    if (text.isEmpty())
        return;
    QString address;
    bool isSearchKeyword = false;
    // For an address, siteType does not choose the site: requestSearch() reads that from the
    // address and uses siteType only for the clear flag of sToSource.
    if (isValidUrl(text)) {
        const QString pasted = text.trimmed();
        address = pasted;
        const bool tikTokPhoto = pasted.contains(QLatin1String("tiktok.com")) && pasted.contains(QLatin1String("/@"))
            && pasted.contains(QLatin1String("/photo"));
        if (pasted.contains(QLatin1String("instagram.com")) || tikTokPhoto)
            address += QLatin1String(kMakerSearchMarker);
        // The report gets the pasted text without the marker, which is meant for the engine's
        // address alone.
        reportOnlineSearch(pasted);
        // Encoded after the marker is on, so the engine and the pending record get one and the
        // same text to compare later.
        address = QString::fromUtf8(QUrl(address).toEncoded(QUrl::FullyEncoded));
    } else {
        m_site = siteType;
        address = buildSearchUrl(text, siteType, m_searchType, m_filterText, m_clock());
        isSearchKeyword = true;
    }
    // The text is kept rather than the address, so a repeated keyword search builds its address
    // anew from the site, type and filter of that moment.
    m_keyword = text;
    requestSearch(address, false, isSearchKeyword, isFromFilter, siteType, m_searchType, false);
}

int Search::requestSearch(const QString &url, bool isContinuation, bool isSearchKeyword, bool isFromFilter,
                          int siteType, const QString &searchType, bool force)
{
    // The record is filed under the site found in the address, and onSearchResult() looks it up by
    // the site the engine reports.
    const int site = siteTypeOf(url);
    m_site = site;
    {
        QMutexLocker locker(&m_pendingMutex);
        const QSharedPointer<PendingSearchRecord> pending = m_pending.value(site);
        if (pending) {
            // -100 tells the caller that this very address is already waiting; force sends it
            // again all the same. A different address replaces the old record, whose answer then
            // no longer matches.
            if (!force && pending->url == url)
                return -100;
            m_pending.remove(site);
        }
    }
    // Called with the lock released. The id it returns is what onSearchResult() compares with
    // searchIndxId.
    const int requestId = Zarovudoridera::instance()->search(url, site, isContinuation);
    {
        QMutexLocker locker(&m_pendingMutex);
        auto record = QSharedPointer<PendingSearchRecord>::create();
        record->url = url;
        record->isSearchKeyword = isSearchKeyword;
        record->requestId = requestId;
        m_pending.insert(site, record);
    }
    m_searchType = searchType;
    // Uses the caller's siteType, not the site found above: a new search asked for as YouTube
    // clears, its continuation does not.
    const bool isClear = !isContinuation && siteType == SiteYouTube;
    emit sToSource(static_cast<SiteType>(site), isClear, isSearchKeyword, isFromFilter, searchType, requestId);
    return requestId;
}

void Search::clearPendingSearches()
{
    QMutexLocker locker(&m_pendingMutex);
    m_pending.clear();
}

void Search::reportOnlineSearch(const QString &address)
{
    const QString endpoint = AppUrl::instance()->getOnlineSearchUrl();
    const QUrl endpointUrl(endpoint);
    // Without a scheme and a host there is nowhere to post to; the report is skipped and the
    // search goes on.
    if (!endpointUrl.isValid() || endpointUrl.scheme().isEmpty() || endpointUrl.host().isEmpty())
        return;
    // The address and the system text are encoded, so an "&" or "=" inside them cannot split the
    // form's fields.
    const QString body = QStringLiteral("product=") + AppUrl::instance()->argProductName() + QStringLiteral("&url=")
        + encoded(address) + QStringLiteral("&system=") + encoded(windowsVersionText())
        + QStringLiteral("&application=") + AppInfo::instance()->version();
    qDebug().noquote() << "search url is " + endpoint + "?" + body;
    m_network->clearAccessCache();
    m_network->clearConnectionCache();
    QNetworkReply *reply = m_network->post(QNetworkRequest(endpointUrl), body.toUtf8());
    // The answer is of no interest; the reply only has to go.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void Search::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode,
                            const QString &response)
{
    QSharedPointer<PendingSearchRecord> pending;
    {
        QMutexLocker locker(&m_pendingMutex);
        // The shared pointer is copied out, so the record outlives its removal from the map: its
        // fields are still read for the signal at the end, without the lock.
        pending = m_pending.value(searchSiteType);
    }
    // Stale, or an answer to another requester of the engine's search.
    if (!pending || pending->requestId != searchIndxId)
        return;
    qDebug().noquote() << "[Search result]" << response;

    bool keepPending = false;
    QJsonObject reply;
    // A failed request or an unreadable body leaves keepPending false, which ends the search. The
    // listeners get the raw answer in every case.
    if (httpcode == 200 && parseJsonObject(response, reply) == 0) {
        const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
        const QString error = code.value(QStringLiteral("error")).toString();
        if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
            QString cookies;
            const QString redirectUrl = code.value(QStringLiteral("redirect_url")).toString();
            // Without the site's log-in cookies the page asks the user to
            // log in; the search stays pending for the answer after that.
            keepPending = !CefCookiesManage::instance()->cookiesForUrl(redirectUrl, cookies);
        }
    }
    if (!keepPending) {
        QMutexLocker locker(&m_pendingMutex);
        // Compared by pointer, because a newer search may have replaced the record while the lock
        // was free, and that one must stay.
        if (m_pending.value(searchSiteType) == pending)
            m_pending.remove(searchSiteType);
    }
    emit sSearchResult(pending->isSearchKeyword, datetime, searchSiteType, httpcode, response, m_searchType,
                       pending->url, pending->requestId);
}

int Search::requestImage(const QString &url)
{
    bool needStart = false;
    int id = 0;
    {
        QMutexLocker locker(&m_thumbMutex);
        // Also takes back an earlier stop(): a worker that has not yet noticed it carries on, and
        // one that has left is started again below.
        m_running = true;
        // run() clears m_threadActive under this same lock when it decides to return. A request
        // therefore either reaches a loop that will still look at the queue or starts a new one,
        // and no record is left without a worker.
        if (!m_threadActive) {
            m_threadActive = true;
            needStart = true;
        }
        id = ++m_thumbId;
        auto record = QSharedPointer<ThumbnailRecord>::create();
        record->url = url;
        record->id = id;
        m_thumbQueue.append(record);
        m_thumbCondition.wakeAll();
    }
    if (needStart) {
        // A body that has just decided to leave may still be returning.
        wait();
        start(QThread::InheritPriority);
    }
    return id;
}

int Search::requestImage(const QString &url, QObject *receiver, ImageDone done)
{
    const int id = requestImage(url);
    // Answers reach this thread queued, so none comes before this entry.
    m_imageReceivers.insert(id, ImageReceiver{QPointer<QObject>(receiver), std::move(done)});
    return id;
}

void Search::answerImage(int id, const QImage &image, const QString &filePath)
{
    const auto it = m_imageReceivers.find(id);
    if (it == m_imageReceivers.end())
        return;
    const ImageReceiver receiver = it.value();
    // Removed before the call, so done runs at most once per id and may itself ask for another
    // picture, which changes this map. That is why the entry was copied first.
    m_imageReceivers.erase(it);
    // The QPointer turns null when the receiver is deleted; its callback, which may refer to it,
    // is then not run.
    if (receiver.target)
        receiver.done(id, image, filePath);
}

void Search::dropImageReceiver(int id)
{
    // Called from the worker thread, so the removal is posted to the thread this object lives on.
    QMetaObject::invokeMethod(
        this, [this, id] { m_imageReceivers.remove(id); }, Qt::QueuedConnection);
}

void Search::stop()
{
    QMutexLocker locker(&m_thumbMutex);
    // This only asks the loop to leave. Records still queued stay there for a later start, and a
    // caller that needs the thread gone must also call wait(), as instance() does.
    m_running = false;
    m_thumbCondition.wakeAll();
}

void Search::run()
{
    for (;;) {
        QSharedPointer<ThumbnailRecord> record;
        {
            QMutexLocker locker(&m_thumbMutex);
            // A loop, since a wait may end with nothing to do. m_running is tested again after it,
            // so a stop wins even when the queue still holds records.
            while (m_running && m_thumbQueue.isEmpty())
                m_thumbCondition.wait(&m_thumbMutex);
            if (!m_running) {
                m_threadActive = false;
                return;
            }
            record = m_thumbQueue.takeFirst();
        }
        record->localPath = StoragePath::snapshotPath(record->url);
        // A file another transfer still writes is not read: this request
        // joins that transfer.
        if (!PictureTransfers::isWriting(record->localPath) && QFileInfo::exists(record->localPath)) {
            // Posted, because readCached() creates a child of this object and reads
            // m_imageReceivers, which belongs on this object's thread. The captured pointer keeps
            // the record alive until then.
            QMetaObject::invokeMethod(
                this, [this, record] { readCached(record); }, Qt::QueuedConnection);
            continue;
        }
        // Without an address there is nothing to fetch: the receiver is forgotten and gets no
        // answer.
        if (record->url.isEmpty()) {
            dropImageReceiver(record->id);
            continue;
        }
        startThumbnail(record);
    }
}

QObject *Search::pictureAsker(const QSharedPointer<ThumbnailRecord> &record)
{
    // PictureLater keeps one ask per receiver and file: two rows of the
    // same picture are two askers. One whose row is gone takes its ask
    // with it.
    auto *asker = new QObject(this);
    const auto it = m_imageReceivers.constFind(record->id);
    // The asker is the context of this connection, so the handler disappears with it once an
    // answer has deleted the asker. A request without a receiver still gets an asker, just no such
    // handler.
    if (it != m_imageReceivers.constEnd() && it->target)
        connect(it->target, &QObject::destroyed, asker, [this, asker, id = record->id] {
            m_imageReceivers.remove(id);
            asker->deleteLater();
        });
    return asker;
}

void Search::readCached(const QSharedPointer<ThumbnailRecord> &record)
{
    // Decoded once, on the loader's pool. A picture no decoder can take
    // now is kept and asked again later, never fetched again; one that is
    // refused or no picture has left the cache and is fetched anew.
    QObject *asker = pictureAsker(record);
    PictureLater::instance()->load(
        record->localPath, thumbnailBound(), Qt::KeepAspectRatio, asker,
        [this, record, asker](int, const QImage &image, PictureLoader::Verdict verdict) {
            // Deleted later rather than at once, because this callback was registered for that
            // very object.
            asker->deleteLater();
            if (verdict == PictureLoader::Loaded) {
                publishImage(record, image);
            } else if (verdict == PictureLoader::Later || record->url.isEmpty()) {
                // Given up for this run: the row keeps its placeholder.
                m_imageReceivers.remove(record->id);
            } else {
                // This download starts from the object's own thread instead of run(), and it
                // counts as an attempt like any other.
                startThumbnail(record);
            }
        },
        PictureLoader::DropBadFile);
}

void Search::publishImage(const QSharedPointer<ThumbnailRecord> &record, const QImage &image)
{
    // Both signals go out for each published record, also when no receiver was registered;
    // answerImage() then finds no entry and does nothing.
    emit sUpdateImage(record->id, image);
    emit sUpdateImageV2(record->id, record->localPath);
    answerImage(record->id, image, record->localPath);
}

void Search::startThumbnail(const QSharedPointer<ThumbnailRecord> &record)
{
    {
        QMutexLocker locker(&m_thumbMutex);
        ++record->attempts;
        // Raised before the engine is called, so takeThumbnailTasks() knows that an id it cannot
        // find may still be filed.
        ++m_startingDownloads;
    }
    const int taskId = Zarovudoridera::instance()->downloadPicture(record->url, record->localPath);
    QMutexLocker locker(&m_thumbMutex);
    if (taskId >= 0)
        m_thumbTasks.insert(taskId, record);
    // Lowered for a negative id too; otherwise an answer to an unknown id would wait in
    // takeThumbnailTasks() without end.
    --m_startingDownloads;
    m_startedCondition.wakeAll();
}

QList<QSharedPointer<ThumbnailRecord>> Search::takeThumbnailTasks(int callbackId)
{
    // The engine's other downloads report here as well. Their ids are not in the map and yield an
    // empty list as soon as no start is under way.
    QMutexLocker locker(&m_thumbMutex);
    // The engine may answer before the thread has filed the task it just
    // started; such an answer waits for the filing instead of being lost.
    while (!m_thumbTasks.contains(callbackId) && m_startingDownloads > 0)
        m_startedCondition.wait(&m_thumbMutex);
    // One task id can stand for several records when requests for the same file share a transfer,
    // so all of them are taken together.
    const QList<QSharedPointer<ThumbnailRecord>> records = m_thumbTasks.values(callbackId);
    // Whoever takes the records owns them: after a failed begin, a done for the same task finds
    // nothing to publish.
    m_thumbTasks.remove(callbackId);
    return records;
}

void Search::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode == 200)
        return;
    // A begin with 200 has left the records filed for onDownloadDone(); any other code takes them
    // out here for a retry.
    const QList<QSharedPointer<ThumbnailRecord>> records = takeThumbnailTasks(callbackId);
    if (records.isEmpty())
        return;
    QMutexLocker locker(&m_thumbMutex);
    for (const QSharedPointer<ThumbnailRecord> &record : records) {
        // startThumbnail() raised the count before the download began. With a limit of 10, the
        // ninth failure still queues the record again, and the tenth finds 10 >= 10 and drops its
        // receiver unanswered.
        if (record->attempts >= kThumbnailAttempts)
            m_imageReceivers.remove(record->id);
        else
            m_thumbQueue.append(record);
    }
    // A retry passes through run() like a new request, so a file that has appeared in the meantime
    // is read instead of fetched.
    m_thumbCondition.wakeAll();
}

void Search::onDownloadDone(int callbackId, int threadIdx)
{
    // Only the end of the whole task means the picture is complete; a
    // single connection's end does not.
    if (threadIdx != -1)
        return;
    const QList<QSharedPointer<ThumbnailRecord>> records = takeThumbnailTasks(callbackId);
    // Decoded off the GUI thread; a picture refused or broken leaves the
    // cache and answers a null image. One no decoder can take now is kept
    // and asked again later; given up, it is not answered.
    for (const QSharedPointer<ThumbnailRecord> &record : records) {
        // Each record gets its own timer and its own asker, so records sharing one file are
        // answered separately, each under its own id.
        QTimer::singleShot(kThumbnailPublishDelayMs, this, [this, record] {
            QObject *asker = pictureAsker(record);
            PictureLater::instance()->load(record->localPath, thumbnailBound(), Qt::KeepAspectRatio, asker,
                                           [this, record, asker](int, const QImage &image,
                                                                 PictureLoader::Verdict verdict) {
                                               asker->deleteLater();
                                               // Unlike readCached(), a refused picture is not
                                               // fetched again here, so an address that keeps
                                               // delivering a bad file cannot go round between
                                               // download and decoding.
                                               if (verdict == PictureLoader::Later)
                                                   m_imageReceivers.remove(record->id);
                                               else
                                                   publishImage(record, image);
                                           },
                                           PictureLoader::DropBadFile);
        });
    }
}
