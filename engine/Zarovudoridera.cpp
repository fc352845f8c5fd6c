/*
 * Loads the engine library at run time and wraps its C functions for the program: the methods
 * convert strings and call the resolved pointers, and the registered callbacks turn the engine's
 * answers into signals, emitted on the engine's threads. An answer may overtake the call that
 * started it, so parses and searches file a record between begin() and finish() of an id registry,
 * and the callback waits for that id before it takes the record. Downloads of quality -2 and
 * pictures are tracked so that a second request can join a running transfer; taskEnded() closes
 * that tracking. A function the library lacks turns its wrapper into a no-op or a fallback value.
 * performRemoteUrl() goes through Qt's network classes instead of the engine.
 */
#include "engine/Zarovudoridera.h"

#include "app/AppUrl.h"
#include "app/MediaTags.h"
#include "pictures/PictureTransfers.h"
#include "app/UrlHelpers.h"
#include "engine/HightSpeedManage.h"
#include "platform/os/TestHooks.h"
#include "store/LibraryItem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

const char kQualityMarker[] = "&tesquin_quality=";
const int kSavePathBuffer = ZV_SAVE_PATH_BUFFER;
const int kRsaBuffer = ZV_RSA_BUFFER;

// Numbers the requests of performRemoteUrl(), which get no id from the engine; the first one is 1.
std::atomic<int> g_remoteRequestCounter{0};

// Null becomes an empty string. The text is copied, so a queued slot can still read it after the
// callback has returned and the engine has reused its buffer.
QString fromEngine(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// Callbacks: called on engine threads, each emits one signal there.
void onDownloading(int id, int threadIdx, int64_t total, int64_t block, int64_t downloaded, int speed)
{
    // A part's number becomes a bit mask: part 3 gives 8, part 33 wraps round to 2, and 0 or a
    // negative number gives no bit.
    const int bits = threadIdx <= 0 ? 0 : (1 << (threadIdx % 32));
    emit Zarovudoridera::instance()->sDownloading(id, bits, threadIdx, total, block, downloaded, speed);
}

void onDownloadBegin(int id, int code, int64_t total)
{
    // A live stream is flagged by adding 10000 to the status: 10200 is reported as 200 and live,
    // 200 as 200 and not live.
    const bool live = code > 10000;
    const int httpCode = live ? code % 10000 : code;
    emit Zarovudoridera::instance()->sDownloadBegin(id, httpCode, total, live);
    if (httpCode != 200)
        HightSpeedManage::instance()->removeTask(id);
}

void onDownloadDone(int id, int threadIdx)
{
    // The file is whole before anyone hears of it: a reader that looks
    // after this signal finds it no longer being written, one that looked
    // before hears the signal after it joined.
    if (threadIdx == -1)
        Zarovudoridera::instance()->taskEnded(id);
    // The ends of single parts are passed on as well; only -1 means the whole download and
    // releases its bookkeeping.
    emit Zarovudoridera::instance()->sDownloadDone(id, threadIdx);
    if (threadIdx == -1)
        HightSpeedManage::instance()->removeTask(id);
}

void onOperateState(int id, int code)
{
    // The failed task is forgotten before the signal goes out. A listener that retries the same
    // address at once would otherwise be handed the id of the dead task by downloadFile().
    if (code == PROGRESS_FAILED)
        Zarovudoridera::instance()->taskEnded(id);
    emit Zarovudoridera::instance()->sDownloadOperateState(id, code);
}

void onParseResult(int id, int httpCode, const char *text)
{
    Zarovudoridera *w = Zarovudoridera::instance();
    int page = -1;
    int downloadIdx = -1;
    QString url;
    // Waits until startParse() has filed the record. An answer without a record is dropped without
    // a signal.
    if (!w->takeParse(id, page, downloadIdx, url))
        return;
    const QString response = fromEngine(text);
    emit w->sParseUtubedlUrl(id, httpCode, response, page, downloadIdx);
    // This runs after the signal, so a slot called directly by it may not find the standby
    // addresses of this answer yet. The key is the address recorded for the parse, not one read
    // from the answer.
    w->cacheFormatUrls(url, response);
}

void onRemoteRequest(int id, int httpCode, const char *text)
{
    emit Zarovudoridera::instance()->sRequestFromRemoteWwebServer(id, httpCode, fromEngine(text));
}

void onSearchResult(int id, int httpCode, const char *text)
{
    Zarovudoridera *w = Zarovudoridera::instance();
    // The id is registered only after rememberSearch() has run, so once this wait succeeds the
    // record has been filed and takeSearch() can look for it.
    if (!w->waitForSearchId(id))
        return;
    int searchIndxId = -1;
    int datetime = -1;
    int siteType = -1;
    if (!w->takeSearch(id, searchIndxId, datetime, siteType))
        return;
    emit w->sSearchResult(searchIndxId, datetime, siteType, httpCode, fromEngine(text));
}

void onAssociate(int id, const char *text)
{
    const QString list = fromEngine(text);
    qDebug() << list;
    qDebug() << list;
    emit Zarovudoridera::instance()->sAssociate(id, list);
}

void onAssociateHistory(int id, const char *text)
{
    const QString list = fromEngine(text);
    qDebug() << list;
    emit Zarovudoridera::instance()->sAssociateHistory(id, list);
}

void onPerformRemote(int id, int httpCode, const char *text)
{
    emit Zarovudoridera::instance()->sPerformRemoteUrl(id, httpCode, fromEngine(text));
}

void onConvertProgress(int id, int fileType, int progress)
{
    emit Zarovudoridera::instance()->sConvertProgress(id, fileType, progress);
}

void onSubtitleToLyrics(int id, const char *text)
{
    emit Zarovudoridera::instance()->sConvertSubtitleToLyric(id, fromEngine(text));
}

void onVideoToMp3(int id, const char *text)
{
    emit Zarovudoridera::instance()->sConvertVideoToMp3(id, fromEngine(text));
}

void onSitesLoginUrlInfo(const char *text)
{
    emit Zarovudoridera::instance()->sSitesLoginUrlInfo(fromEngine(text));
}

// The type comes from the member pointer passed in, and nothing checks it against the library: a
// changed engine signature has to be changed in the member's declaration too. A missing function
// leaves null, which has to be tested before a call.
template <typename F>
void resolve(QLibrary &library, F &target, const char *name)
{
    target = reinterpret_cast<F>(library.resolve(name));
    if (!target)
        qWarning() << "[Zarovudoridera] missing engine function" << name;
}

} // namespace

namespace {

// Kept outside instance() so that existing() can read it without creating the object, and atomic
// because engine threads read it.
std::atomic<Zarovudoridera *> g_wrapper{nullptr};

} // namespace

Zarovudoridera *Zarovudoridera::instance()
{
    static std::once_flag once;
    // The pointer is set only when the constructor has returned, and a callback that arrives on
    // another thread meanwhile waits here. Nothing the constructor runs may call instance() on the
    // same thread: entering call_once again with the same flag would deadlock.
    std::call_once(once, [] { g_wrapper = new Zarovudoridera(defaultLibraryPath()); });
    return g_wrapper;
}

// Null until instance() has finished building the object; this call does not build it.
Zarovudoridera *Zarovudoridera::existing()
{
    return g_wrapper;
}

QString Zarovudoridera::defaultLibraryPath()
{
    // Only the program folder is trusted: never the working directory.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libzarovudoridera.so");
}

Zarovudoridera::Zarovudoridera(const QString &libraryPath)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // The first instance() call may come from any thread. The object has to be moved from the
        // thread that creates it, and queued slots then run on the GUI thread.
        if (thread() != app->thread())
            moveToThread(app->thread());
    }
    // The speed-up switch must exist on the GUI thread before the first
    // engine callback can reach it.
    HightSpeedManage::instance();
    loadLibrary(libraryPath);

    CefCookiesManage *cookies = CefCookiesManage::instance();
    connect(cookies, &CefCookiesManage::toLinkMobileOpearate, this, &Zarovudoridera::onToLinkMobileOpearate);
    // The engine's callback reaches this object through instance(), which waits for the
    // constructor to end, so log-in information that arrives during loading is still emitted after
    // this connection exists.
    connect(this, &Zarovudoridera::sSitesLoginUrlInfo, cookies, &CefCookiesManage::onSitesLoginUrlInfo);
}

Zarovudoridera::~Zarovudoridera()
{
    // The library stays loaded: engine threads may still be running.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
}

void Zarovudoridera::loadLibrary(const QString &path)
{
    m_library.setFileName(path);
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    // A relative path is refused before load() is tried, because the loader would then search
    // folders that depend on the environment. After a failure no function is resolved and no
    // callback registered.
    if (!QFileInfo(path).isAbsolute() || !m_library.load()) {
        qWarning() << "[Zarovudoridera] cannot load the engine" << path << m_library.errorString();
        return;
    }
    // The strings are the library's exported names and have to match it letter for letter, odd
    // spellings such as "cancelDownoad" included. One missing name is logged and disables that
    // function alone.
    resolve(m_library, m_downloadFile, "downloadFile");
    resolve(m_library, m_pauseDownload, "pauseDownload");
    resolve(m_library, m_goonDownload, "goonDownload");
    resolve(m_library, m_cancelDownoad, "cancelDownoad");
    resolve(m_library, m_stopDownload, "stopDownload");
    resolve(m_library, m_setHightSpeedDownload, "setHightSpeedDownload");
    resolve(m_library, m_terminationAll, "terminationAll");
    resolve(m_library, m_unzipfile, "unzipfile");
    resolve(m_library, m_checkUpdateYoutbueDl, "checkUpdateYoutbueDl");
    resolve(m_library, m_parseUtubedlUrl, "parseUtubedlUrl");
    resolve(m_library, m_requestFromRemoteWwebServer, "requestFromRemoteWwebServer");
    resolve(m_library, m_setProxyServer, "setProxyServer");
    resolve(m_library, m_search, "search");
    resolve(m_library, m_associate, "associate");
    resolve(m_library, m_associateHistory, "associateHistory");
    resolve(m_library, m_saveAssociateHistory, "saveAssociateHistory");
    resolve(m_library, m_eraseAssociateHistory, "eraseAssociateHistory");
    resolve(m_library, m_setDownloadTask, "setDownloadTask");
    resolve(m_library, m_parseUrl, "parseUrl");
    resolve(m_library, m_rsaEncrypt, "rsaEncrypt");
    resolve(m_library, m_rsaDecrypt, "rsaDecrypt");
    resolve(m_library, m_performRemoteUrl, "performRemoteUrl");
    resolve(m_library, m_getMediaDuration, "getMediaDuration");
    resolve(m_library, m_isSearchlistUrl, "isSearchlistUrl");
    resolve(m_library, m_isSearchMixedUlr, "isSearchMixedUlr");
    resolve(m_library, m_isUrlInSupportedSites, "isUrlInSupportedSites");
    resolve(m_library, m_convertSubtitleToLyrics, "convertSubtitleToLyrics");
    resolve(m_library, m_convertVideoToMp3, "convertVideoToMp3");
    resolve(m_library, m_isLoginCookiesTagMatched, "isLoginCookiesTagMatched");
    resolve(m_library, m_setMediaMetadatas, "setMediaMetadatas");
    resolve(m_library, m_setDownloadingCallback, "setDownloadingCallback");
    resolve(m_library, m_setDownloadBeginCallback, "setDownloadBeginCallback");
    resolve(m_library, m_setDownloadDoneCallback, "setDownloadDoneCallback");
    resolve(m_library, m_setDownloadOperateStateCallback, "setDownloadOperateStateCallback");
    resolve(m_library, m_setParseUtubedlUrlCallback, "setParseUtubedlUrlCallback");
    resolve(m_library, m_setRequestFromRemoteWwebServerCallback, "setRequestFromRemoteWwebServerCallback");
    resolve(m_library, m_setSearchResultCallback, "setSearchResultCallback");
    resolve(m_library, m_setAssociateCallback, "setAssociateCallback");
    resolve(m_library, m_setAssociateHistoryCallback, "setAssociateHistoryCallback");
    resolve(m_library, m_setPerformRemoteUrlCallback, "setPerformRemoteUrlCallback");
    resolve(m_library, m_setConvertProgressCallback, "setConvertProgressCallback");
    resolve(m_library, m_setConvertSubtitleToLyricsCallback, "setConvertSubtitleToLyricsCallback");
    resolve(m_library, m_setConvertVideoToMp3Callback, "setConvertVideoToMp3Callback");
    resolve(m_library, m_setSitesLoginUrlInfoCallback, "setSitesLoginUrlInfoCallback");
    resolve(m_library, m_clearBatchParse, "clearBatchParse");

    // Registration comes after the last resolve(), as the engine is free to call back from here on
    // and a slot may then use any of the wrappers. A missing setter only leaves its own callback
    // unregistered.
    if (m_setDownloadingCallback)
        m_setDownloadingCallback(onDownloading);
    if (m_setDownloadBeginCallback)
        m_setDownloadBeginCallback(onDownloadBegin);
    if (m_setDownloadDoneCallback)
        m_setDownloadDoneCallback(onDownloadDone);
    if (m_setDownloadOperateStateCallback)
        m_setDownloadOperateStateCallback(onOperateState);
    if (m_setParseUtubedlUrlCallback)
        m_setParseUtubedlUrlCallback(onParseResult);
    if (m_setRequestFromRemoteWwebServerCallback)
        m_setRequestFromRemoteWwebServerCallback(onRemoteRequest);
    if (m_setSearchResultCallback)
        m_setSearchResultCallback(onSearchResult);
    if (m_setAssociateCallback)
        m_setAssociateCallback(onAssociate);
    if (m_setAssociateHistoryCallback)
        m_setAssociateHistoryCallback(onAssociateHistory);
    if (m_setPerformRemoteUrlCallback)
        m_setPerformRemoteUrlCallback(onPerformRemote);
    if (m_setConvertProgressCallback)
        m_setConvertProgressCallback(onConvertProgress);
    if (m_setConvertSubtitleToLyricsCallback)
        m_setConvertSubtitleToLyricsCallback(onSubtitleToLyrics);
    if (m_setConvertVideoToMp3Callback)
        m_setConvertVideoToMp3Callback(onVideoToMp3);
    if (m_setSitesLoginUrlInfoCallback)
        m_setSitesLoginUrlInfoCallback(onSitesLoginUrlInfo);
}

QString Zarovudoridera::cookiesOf(const QString &url)
{
    QString cookies;
    CefCookiesManage::instance()->cookiesForUrl(url, cookies);
    return cookies;
}

// Returns the engine's id, or -1 when the path is too long or the function is missing. Quality -2
// asks for sharing: if a task for the same address is still running, its id is returned and
// nothing is started, so the file goes to the path of the first request.
int Zarovudoridera::downloadFile(const QString &url, const QString &savePath, const QString &extraText, bool speedUp,
                                 int flags, int quality)
{
    // The text from the last marker on is cut before the engine sees the address:
    // "A&tesquin_quality=5" is sent as "A". The sharing map is keyed by the uncut address, so two
    // qualities of one address stay separate tasks.
    const int marker = url.lastIndexOf(QLatin1String(kQualityMarker));
    const QString sent = marker > 0 ? url.left(marker) : url;
    const QByteArray path = savePath.toLocal8Bit();
    // The limit counts bytes in the local encoding, not characters, and keeps one byte for the
    // terminating zero.
    if (path.size() > kSavePathBuffer - 1) {
        // The engine reads a fixed buffer; a longer path is refused, not cut.
        qWarning() << "[downloadFile] save path too long:" << path.size() << "bytes";
        return -1;
    }
    if (quality == -2) {
        // An unknown address gives -1, and a filed id below 1 is not shared either; both lead to a
        // new download.
        const int known = taskIdForUrl(url);
        if (known >= 1)
            return known;
    }
    if (!m_downloadFile)
        return -1;
    char buffer[kSavePathBuffer];
    // Zeroing the whole buffer supplies the terminator, since the copy below leaves it out.
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, path.constData(), static_cast<size_t>(path.size()));
    // This has to come before the engine call: the task may end on an engine thread before its id
    // is known here, and taskEnded() keeps such an early end only while a start is counted.
    if (quality == -2)
        beginTaskForUrl();
    const int id = m_downloadFile(sent.toLocal8Bit().constData(), buffer, speedUp, flags, quality,
                                  extraText.toLocal8Bit().constData());
    if (quality == -2)
        setTaskIdForUrl(url, id);
    // Only downloads with some flag set and bit 8 clear are handed to HightSpeedManage: flags 4
    // qualifies, 12 contains 8 and does not, and 0, which pictures use, does not. The three
    // suffixes are compared in lower case only.
    if (flags != 0 && !(flags & 8) && !savePath.endsWith(QLatin1String(".exe"))
        && !savePath.endsWith(QLatin1String(".dmg")) && !savePath.endsWith(QLatin1String(".json")))
        HightSpeedManage::instance()->addTask(id);
    return id;
}

int Zarovudoridera::downloadPicture(const QString &url, const QString &savePath, int quality)
{
    // The program's own services may lie on this machine (the stand-ins of
    // a local run): the engine takes their origins as they are configured
    // now.
    QJsonArray origins;
    for (const AppUrl::Origin which : {AppUrl::Origin::BackendBase, AppUrl::Origin::DefaultPageServer,
                                       AppUrl::Origin::ConfigService, AppUrl::Origin::SoftwareDownload,
                                       AppUrl::Origin::ImageProxy})
        origins.append(AppUrl::origin(which));
    // chop(1) removes the last character whatever it is, so the base has to end in its slash;
    // without it the text has the form of an origin. The contains() test keeps a proxy that is
    // already listed from being added twice.
    QString proxy = AppUrl::instance()->imageProxyBase();
    proxy.chop(1);
    if (!origins.contains(proxy))
        origins.append(proxy);
    // The engine receives this as its extra text, in the form {"picture":{"origins":[...]}}.
    const QJsonObject extra{{QStringLiteral("picture"), QJsonObject{{QStringLiteral("origins"), origins}}}};
    // One transfer per cache file: a caller that wants a file another
    // transfer writes now hears that transfer's end, which both wait for.
    // The file counts as being written before the engine may touch it.
    int token = 0;
    // Zero or more is the id of the transfer already writing this file, and it is returned
    // whatever address or quality this caller asked for. A negative result makes this caller the
    // one that starts the transfer, with token naming its claim.
    const int running = PictureTransfers::claim(savePath, &token);
    if (running >= 0)
        return running;
    if (TestHooks::pictureTransferBeginning)
        TestHooks::pictureTransferBeginning(savePath);
    const int id = downloadFile(url, savePath, QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)),
                                false, 0, quality);
    // Also called with -1 after a refused download, so that a claim made here is followed by its
    // started() in either case.
    PictureTransfers::started(token, id);
    return id;
}

void Zarovudoridera::pauseDownload(int id)
{
    if (m_pauseDownload)
        m_pauseDownload(id);
    // A halted transfer is not heard of again.
    taskEnded(id);
    HightSpeedManage::instance()->removeTask(id);
}

void Zarovudoridera::goonDownload(int id)
{
    if (m_goonDownload)
        m_goonDownload(id);
    // Undoes the removal made by pauseDownload(). The address is not filed for sharing again, so a
    // later quality -2 request for it starts its own task.
    HightSpeedManage::instance()->addTask(id);
}

void Zarovudoridera::cancelDownoad(int id)
{
    // A picture transfer another caller joined still serves that caller.
    if (!PictureTransfers::release(id))
        return;
    if (m_cancelDownoad)
        m_cancelDownoad(id);
    // The engine is told to stop first; only then is the task forgotten, so the file does not
    // count as free while the engine may still be writing it.
    taskEnded(id);
    HightSpeedManage::instance()->removeTask(id);
}

int Zarovudoridera::stopDownload(int id)
{
    // The result is -1 without the function; the task is forgotten whatever the engine answers.
    const int result = m_stopDownload ? m_stopDownload(id) : -1;
    taskEnded(id);
    return result;
}

void Zarovudoridera::setHightSpeedDownload(int id, bool on)
{
    if (m_setHightSpeedDownload)
        m_setHightSpeedDownload(id, on);
}

void Zarovudoridera::terminationAll()
{
    // Tagging a finished file runs ffmpeg on a pool thread, which the quit
    // would otherwise wait for.
    stopMediaTagging();
    if (m_terminationAll)
        m_terminationAll();
}

void Zarovudoridera::unzipfile(const QString &path)
{
    if (m_unzipfile)
        m_unzipfile(path.toLocal8Bit().constData());
}

void Zarovudoridera::checkUpdateYoutbueDl(const QString &text)
{
    if (m_checkUpdateYoutbueDl)
        m_checkUpdateYoutbueDl(text.toLocal8Bit().constData());
}

// page and downloadIdx are not sent to the engine. They are kept in the record and come back with
// the answer in sParseUtubedlUrl, so the caller can tell what it was for. The expanded address is
// recorded, and the standby addresses are later cached under it.
int Zarovudoridera::parseUtubedlUrl(const QString &url, int page, int downloadIdx)
{
    const QString rewritten = expandYouTubeShortLink(url);
    const QString cookies = cookiesOf(rewritten);
    if (!m_parseUtubedlUrl)
        return -1;
    return startParse(rewritten.toUtf8(), cookies.toUtf8(), page, downloadIdx, rewritten);
}

int Zarovudoridera::startParse(const QByteArray &url, const QByteArray &cookies, int page, int downloadIdx,
                               const QString &recordedUrl)
{
    // The answer may come before the call returns: it waits for the record.
    m_parseIds.begin();
    const int id = m_parseUtubedlUrl(url.constData(), cookies.constData());
    // The record has to be filed before finish(), which lets a waiting callback go on; the other
    // way round that callback would find nothing and drop the answer. The callers have already
    // checked that the engine function exists.
    rememberParse(id, page, downloadIdx, recordedUrl);
    m_parseIds.finish(id);
    return id;
}

int Zarovudoridera::requestFromRemoteWwebServer(const QString &url)
{
    // The page address leads the text; the download parameters follow it.
    const QString rewritten = expandYouTubeShortLink(url);
    const QString cookies = cookiesOf(rewritten);
    if (!m_requestFromRemoteWwebServer)
        return -1;
    return m_requestFromRemoteWwebServer(rewritten.toUtf8().constData(), cookies.toUtf8().constData());
}

void Zarovudoridera::setProxyServer(const QString &proxy, const QString &credentials)
{
    if (m_setProxyServer)
        m_setProxyServer(proxy.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

// Returns the search index, not the engine's id; sSearchResult carries the same index, so callers
// match answers by it. datetime is a running number rather than a time, and 0 when no stamp is
// asked for. An index is used up even when the function is missing and -1 is returned.
int Zarovudoridera::search(const QString &url, int searchSiteType, bool withStamp)
{
    qDebug("search url: %s", url.toUtf8().constData());
    const int searchIndxId = nextSearchIndex();
    const int datetime = withStamp ? nextSearchStamp() : 0;
    const QString rewritten = expandYouTubeShortLink(url);
    const QString cookies = cookiesOf(rewritten);
    // The ending, in either spelling, only decides whether this line is logged; the search goes
    // out the same way.
    if (!rewritten.endsWith(QLatin1String("&QuorvaneSearch = 1")) && !rewritten.endsWith(QLatin1String("&QuorvaneSearch=1"))) {
        // Cookie values are secrets: only whether there are any is logged.
        qDebug() << "[Search] Search without cookie!" << (cookies.isEmpty() ? "(no cookies)" : "(cookies present)");
    }
    if (!m_search)
        return -1;
    m_searchIds.begin();
    const int id = m_search(rewritten.toUtf8().constData(), cookies.toUtf8().constData());
    // The record first: the id's registration releases a waiting answer.
    rememberSearch(id, searchIndxId, datetime, searchSiteType);
    m_searchIds.finish(id);
    return searchIndxId;
}

int Zarovudoridera::associate(const QString &text)
{
    return m_associate ? m_associate(text.toUtf8().constData()) : -1;
}

int Zarovudoridera::associateHistory()
{
    return m_associateHistory ? m_associateHistory() : -1;
}

void Zarovudoridera::saveAssociateHistory(const QString &keyword)
{
    if (m_saveAssociateHistory)
        m_saveAssociateHistory(keyword.toUtf8().constData());
}

void Zarovudoridera::eraseAssociateHistory(const QString &keyword)
{
    if (m_eraseAssociateHistory)
        m_eraseAssociateHistory(keyword.toUtf8().constData());
}

void Zarovudoridera::setDownloadTask(int count)
{
    // The limit is remembered even when the engine cannot be told.
    m_downloadTaskLimit = count;
    if (m_setDownloadTask)
        m_setDownloadTask(count);
}

int Zarovudoridera::parseUrl(int mediaKind, const QString &url, int quality, const QString &subtitleFormat,
                             const QString &subtitleLanguage, const QString &saveFolder, bool flag,
                             const QString &itemTag)
{
    const QString rewritten = expandYouTubeShortLink(url);
    const QString cookies = cookiesOf(rewritten);
    if (!m_parseUrl)
        return -1;
    // The engine takes the cookies between the folder and the flag, so its argument order differs
    // from this method's; mixing up neighbouring strings would still compile.
    return m_parseUrl(mediaKind, rewritten.toUtf8().constData(), quality, subtitleFormat.toUtf8().constData(),
                      subtitleLanguage.toUtf8().constData(), saveFolder.toUtf8().constData(),
                      cookies.toUtf8().constData(), flag, itemTag.toUtf8().constData());
}

QString Zarovudoridera::rsaEncrypt(const QString &text)
{
    if (!m_rsaEncrypt)
        return QString();
    // The engine is not told the buffer's size, so it has to be the one agreed in the engine's
    // header. The last byte is set to zero afterwards, so that reading the result as a C string
    // stops inside the buffer even when it was filled to the end.
    QByteArray out(kRsaBuffer, '\0');
    m_rsaEncrypt(text.toUtf8().constData(), out.data());
    out[kRsaBuffer - 1] = '\0';
    return QString::fromUtf8(out.constData());
}

QString Zarovudoridera::rsaDecrypt(const QString &text)
{
    // An empty result can mean a missing function as well as an empty text. The buffer follows the
    // same rules as in rsaEncrypt().
    if (!m_rsaDecrypt)
        return QString();
    QByteArray out(kRsaBuffer, '\0');
    m_rsaDecrypt(text.toUtf8().constData(), out.data());
    out[kRsaBuffer - 1] = '\0';
    return QString::fromUtf8(out.constData());
}

int Zarovudoridera::getMediaDuration(const QString &path)
{
    return m_getMediaDuration ? m_getMediaDuration(path.toLocal8Bit().constData()) : -1;
}

// The engine judges a short link as the watch address it stands for, as
// it parses and searches it.
bool Zarovudoridera::isSearchlistUrl(const QString &url)
{
    return m_isSearchlistUrl && m_isSearchlistUrl(expandYouTubeShortLink(url).toUtf8().constData());
}

bool Zarovudoridera::isSearchMixedUlr(const QString &url)
{
    return m_isSearchMixedUlr && m_isSearchMixedUlr(expandYouTubeShortLink(url).toUtf8().constData());
}

bool Zarovudoridera::isUrlInSupportedSites(const QString &url)
{
    return m_isUrlInSupportedSites && m_isUrlInSupportedSites(expandYouTubeShortLink(url).toUtf8().constData());
}

int Zarovudoridera::convertSubtitleToLyrics(const QString &path)
{
    return m_convertSubtitleToLyrics ? m_convertSubtitleToLyrics(path.toLocal8Bit().constData()) : -1;
}

int Zarovudoridera::convertVideoToMp3(const QString &path, int a, int b)
{
    // The engine takes the two numbers in the opposite order, round the path: a = 1 and b = 2 are
    // passed as 2, path, 1.
    return m_convertVideoToMp3 ? m_convertVideoToMp3(b, path.toLocal8Bit().constData(), a) : -1;
}

bool Zarovudoridera::isLoginCookiesTagMatched(const QString &site, const QString &cookieName)
{
    return m_isLoginCookiesTagMatched
        && m_isLoginCookiesTagMatched(site.toLocal8Bit().constData(), cookieName.toLocal8Bit().constData());
}

bool Zarovudoridera::setMediaMetadatas(const QString &path, const QString &json)
{
    // Empty metadata counts as a failure and does not reach the engine. The path below goes out as
    // UTF-8, unlike in getMediaDuration(), which uses the local encoding.
    if (json.isEmpty() || !m_setMediaMetadatas)
        return false;
    return m_setMediaMetadatas(path.toUtf8().constData(), json.toUtf8().constData());
}

void Zarovudoridera::clearBatchParse()
{
    if (m_clearBatchParse)
        m_clearBatchParse();
}

int Zarovudoridera::taskIdForUrl(const QString &url)
{
    QMutexLocker locker(&m_urlMutex);
    return m_urlTaskIds.value(url, -1);
}

// Counts the starts whose id is not known yet. Each call has to be paired with one
// setTaskIdForUrl(), which lowers the count again.
void Zarovudoridera::beginTaskForUrl()
{
    QMutexLocker locker(&m_urlMutex);
    ++m_urlTasksStarting;
}

// Files a started task unless it has ended already. Example: the engine ends task 7 before its id
// gets here; taskEnded(7) finds no address and notes 7 as ended early, remove(7) then succeeds,
// and 7 is not filed, so the next request starts afresh instead of joining a finished task.
void Zarovudoridera::setTaskIdForUrl(const QString &url, int id)
{
    QMutexLocker locker(&m_urlMutex);
    --m_urlTasksStarting;
    // A task that has ended already is no task to share.
    if (!m_urlTasksEndedEarly.remove(id)) {
        const auto previous = m_urlTaskIds.constFind(url);
        // The address may still point to an older task. Its reverse entry goes first, so that the
        // two maps keep mirroring each other.
        if (previous != m_urlTaskIds.constEnd())
            m_urlOfTask.remove(previous.value());
        m_urlTaskIds.insert(url, id);
        m_urlOfTask.insert(id, url);
    }
    // Ends of other tasks met meanwhile are of no task being started.
    if (m_urlTasksStarting == 0)
        m_urlTasksEndedEarly.clear();
}

void Zarovudoridera::taskEnded(int id)
{
    // Called before m_urlMutex is taken, so that the two locks are not nested.
    PictureTransfers::ended(id);
    QMutexLocker locker(&m_urlMutex);
    const auto it = m_urlOfTask.find(id);
    if (it != m_urlOfTask.end()) {
        const auto remembered = m_urlTaskIds.find(it.value());
        // The address is released only if it still points to this task; the end of an older task
        // must not remove the entry of a newer one.
        if (remembered != m_urlTaskIds.end() && remembered.value() == id)
            m_urlTaskIds.erase(remembered);
        m_urlOfTask.erase(it);
    } else if (m_urlTasksStarting > 0) {
        // This may be a task whose start has not returned yet, which only setTaskIdForUrl() can
        // tell. With no start under way the id is not kept, so the set does not grow.
        m_urlTasksEndedEarly.insert(id);
    }
}

int Zarovudoridera::nextSearchIndex()
{
    QMutexLocker locker(&m_counterMutex);
    return ++m_searchIndex;
}

int Zarovudoridera::nextSearchStamp()
{
    QMutexLocker locker(&m_counterMutex);
    return ++m_searchStamp;
}

bool Zarovudoridera::waitForSearchId(int id)
{
    return m_searchIds.waitFor(id);
}

void Zarovudoridera::clearSearchIds()
{
    // Only the registered ids go; the search records stay in their maps.
    m_searchIds.clear();
}

void Zarovudoridera::rememberParse(int id, int page, int downloadIdx, const QString &url)
{
    auto record = QSharedPointer<ParseRequestRecord>::create();
    record->page = page;
    record->downloadIdx = downloadIdx;
    record->id = id;
    record->url = url;
    QMutexLocker locker(&m_parseMutex);
    m_parses.insert(id, record);
}

// Hands a parse record out once and removes it. The outputs are reset first, so a false result
// leaves -1, -1 and an empty address.
bool Zarovudoridera::takeParse(int id, int &page, int &downloadIdx, QString &url)
{
    page = -1;
    downloadIdx = -1;
    url.clear();
    if (!m_parseIds.waitFor(id))
        return false;
    m_parseIds.remove(id);
    QMutexLocker locker(&m_parseMutex);
    auto it = m_parses.find(id);
    if (it == m_parses.end() || it.value()->id != id)
        return false;
    const QSharedPointer<ParseRequestRecord> record = it.value();
    page = record->page;
    downloadIdx = record->downloadIdx;
    url = record->url;
    *record = ParseRequestRecord();
    m_parses.erase(it);
    return true;
}

// A search repeated after a log-in arrives with its old index and a new engine id. The record of
// that index is then reused, so entries in m_searchesById for both ids can point to it, with
// record->id naming the newest.
void Zarovudoridera::rememberSearch(int id, int searchIndxId, int datetime, int searchSiteType)
{
    QMutexLocker locker(&m_searchMutex);
    QSharedPointer<SearchRequestRecord> record = m_searchesByIndex.value(searchIndxId);
    if (!record) {
        record = QSharedPointer<SearchRequestRecord>::create();
        m_searchesByIndex.insert(searchIndxId, record);
    }
    record->searchIndxId = searchIndxId;
    record->datetime = datetime;
    record->id = id;
    record->searchSiteType = searchSiteType;
    m_searchesById.insert(id, record);
}

bool Zarovudoridera::takeSearch(int id, int &searchIndxId, int &datetime, int &searchSiteType)
{
    searchIndxId = -1;
    datetime = -1;
    searchSiteType = -1;
    QMutexLocker locker(&m_searchMutex);
    auto it = m_searchesById.find(id);
    // The second test rejects answers to a request that has been replaced. If index 5 was sent as
    // id 10 and again as id 12, both entries share a record whose id is 12: an answer for 10 is
    // refused, the one for 12 accepted.
    if (it == m_searchesById.end() || it.value()->id != id)
        return false;
    const QSharedPointer<SearchRequestRecord> record = it.value();
    searchIndxId = record->searchIndxId;
    datetime = record->datetime;
    searchSiteType = record->searchSiteType;
    // The blanked record stays in m_searchesByIndex, where rememberSearch() finds and refills it
    // if the search is repeated.
    record->searchIndxId = -1;
    record->datetime = -1;
    record->searchSiteType = -1;
    m_searchesById.erase(it);
    return true;
}

void Zarovudoridera::cacheFormatUrls(const QString &url, const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonObject root = doc.object();
    // Success is the string "0000" under code.error; a number there does not count. Any other
    // answer leaves the addresses cached earlier for this page as they are.
    const QJsonValue code = root.value(QStringLiteral("code")).toObject().value(QStringLiteral("error"));
    if (!code.isString() || code.toString() != QLatin1String("0000"))
        return;
    auto buckets = QSharedPointer<StandbyUrlBuckets>::create();
    const QJsonArray videos = root.value(QStringLiteral("data")).toObject().value(QStringLiteral("videos")).toArray();
    for (const QJsonValue &v : videos) {
        const QJsonObject format = v.toObject();
        const QString note = format.value(QStringLiteral("formatNote")).toString();
        bool ok = false;
        // The last character is dropped as the unit: "720p" gives 720. "1080p60" becomes "1080p6",
        // which is no number, so it lands in bucket 0, as does an empty note.
        int quality = note.left(note.size() - 1).toInt(&ok, 10);
        if (!ok)
            quality = 0;
        const QJsonArray standby = format.value(QStringLiteral("standby_items")).toArray();
        for (const QJsonValue &s : standby) {
            const QString standbyUrl = s.toObject().value(QStringLiteral("url")).toString();
            // Formats of the same quality share a bucket: "a" from one and "b" from the next
            // become "a;b".
            auto bucket = buckets->video.find(quality);
            if (bucket == buckets->video.end())
                buckets->video.insert(quality, standbyUrl);
            else
                bucket.value() += QLatin1Char(';') + standbyUrl;
        }
    }
    // The buckets are built before the lock is taken, so it covers the insert alone. A new answer
    // replaces the page's earlier buckets as a whole and is not merged with them.
    QMutexLocker locker(&m_standbyMutex);
    m_standby.insert(url, buckets);
}

// sourceUrl has to be the expanded address the parse was recorded under, or nothing is found. Kind
// 32 gets an empty result, as does a quality without a bucket.
QString Zarovudoridera::getStandbyUrls(int kind, const QString &sourceUrl, int quality)
{
    QMutexLocker locker(&m_standbyMutex);
    const QSharedPointer<StandbyUrlBuckets> record = m_standby.value(sourceUrl);
    if (!record || kind == 32)
        return QString();
    return record->video.value(quality);
}

void Zarovudoridera::onToLinkMobileOpearate(const QString &webUrl, const QString &cookies,
                                            CefCookiesManage::LinkmobileOperate op, const QString &param,
                                            int oldCallbackId)
{
    // Empty parts are kept so that the positions hold and the counts checked below come out right:
    // "1;;3" is three fields. A field that is missing or not a number reads as 0.
    const QStringList fields = param.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    auto number = [&fields](int i) { return fields.value(i).toInt(nullptr, 10); };
    // The operation goes on after a log-in with the cookies it brought; its
    // address is expanded as it was when the operation first ran.
    const QString pageUrl = expandYouTubeShortLink(webUrl);
    const QByteArray url = pageUrl.toUtf8();
    const QByteArray cookieText = cookies.toUtf8();
    switch (op) {
    case CefCookiesManage::Search: {
        if (fields.size() != 3 || !m_search)
            return;
        m_searchIds.begin();
        const int id = m_search(url.constData(), cookieText.constData());
        // The fields are index, stamp and site, so "5;3;7" files index 5, stamp 3, site 7 under
        // the new engine id. The answer thus arrives under the index the first caller already
        // holds.
        rememberSearch(id, number(0), number(1), number(2));
        m_searchIds.finish(id);
        return;
    }
    case CefCookiesManage::Parse:
    case CefCookiesManage::ParsePanel: {
        if (fields.size() != 2 || !m_parseUtubedlUrl)
            return;
        const int newId = startParse(url, cookieText, number(0), number(1), pageUrl);
        // The repeated parse has a new engine id; this tells whoever waits for the old one which
        // id to expect instead.
        emit sResetParseCallbackIdChange(newId, oldCallbackId);
        return;
    }
    case CefCookiesManage::ParseWithOptions: {
        if (fields.size() != 7 || !m_parseUrl)
            return;
        // The seven fields follow parseUrl()'s parameters without the address: media kind,
        // quality, subtitle format, subtitle language, folder, flag, item tag. The cookies are not
        // among them but come from the log-in.
        m_parseUrl(number(0), url.constData(), number(1), fields.at(2).toUtf8().constData(),
                   fields.at(3).toUtf8().constData(), fields.at(4).toUtf8().constData(), cookieText.constData(),
                   number(5) != 0, fields.at(6).toUtf8().constData());
        return;
    }
    case CefCookiesManage::Reparse:
        // Here param is one number as a whole, not a list of fields.
        emit sReparseDownloadItem(param.toInt(nullptr, 10));
        emit sReparseAllItems();
        return;
    }
}

// Call it on this object's thread: the network manager is created on first use as a child of this
// object, and Qt requires both to live in the same thread. The body is ignored for a GET. The
// answer comes through sPerformRemoteUrl under the returned id.
int Zarovudoridera::performRemoteUrl(const QString &url, const QString &body, bool post)
{
    const int callbackId = ++g_remoteRequestCounter;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(m_remoteTransferTimeoutMs);
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = post ? m_network->post(request, body.toUtf8()) : m_network->get(request);
    reply->setProperty("callbackId", callbackId);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onRemoteReplyFinished(reply); });
    return callbackId;
}

void Zarovudoridera::onRemoteReplyFinished(QNetworkReply *reply)
{
    const int callbackId = reply->property("callbackId").toInt();
    // A reply without an error is reported as 200 whatever its exact success status. After an
    // error the server's status is given, or 0 when there is none, as after a timeout or a failed
    // connection.
    int httpError = 200;
    if (reply->error() != QNetworkReply::NoError)
        httpError = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted (timed-out) reply is closed and has no body to read.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // The body ends at its first zero byte, just as the engine's C strings do that are sent
    // through the same signal.
    const int nul = body.indexOf('\0');
    const QString response = QString::fromUtf8(nul >= 0 ? body.left(nul) : body);
    emit sPerformRemoteUrl(callbackId, httpError, response);
    // The reply is still emitting its finished signal here, so it may only be deleted later, from
    // the event loop.
    reply->deleteLater();
}
