#pragma once

#include "engine/EngineCallIds.h"
#include "engine/ParseRequestRecord.h"
#include "engine/SearchRequestRecord.h"
#include "engine/StandbyUrlBuckets.h"
#include "platform/engine/zarovudoridera.h"
#include "web/CefCookiesManage.h"

#include <QHash>
#include <QLibrary>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class QNetworkAccessManager;
class QNetworkReply;

// The one gateway to the download engine library: each engine function is
// a method here, each engine callback a signal. Callbacks arrive on engine
// threads and are emitted there; receivers on the GUI thread get them
// queued. Also runs the program's own JSON requests (performRemoteUrl).
class Zarovudoridera : public QObject
{
    Q_OBJECT
public:
    static Zarovudoridera *instance();
    // The wrapper once something has made it, else null; loads nothing.
    static Zarovudoridera *existing();

    // A wrapper over the library at libraryPath. The program uses
    // instance(), which loads the library from the program folder.
    explicit Zarovudoridera(const QString &libraryPath);
    ~Zarovudoridera() override;

    bool isLoaded() const { return m_library.isLoaded(); }
    static QString defaultLibraryPath();

    int downloadFile(const QString &url, const QString &savePath, const QString &extraText, bool speedUp, int flags,
                     int quality);
    // Fetches a picture that a page or a reply named (a thumbnail, a site
    // icon) into savePath, a file of the picture cache. The engine fetches
    // it only from public addresses and the program's own origins (AppUrl),
    // on every redirect too, never with user information or to a port that
    // browsers refuse; a refused picture fails with kPictureRefusedCode
    // before anything is sent and leaves no file. quality as for
    // downloadFile (-2 shares the task of an address). Where a transfer
    // into savePath runs already, its id: the caller joins it.
    int downloadPicture(const QString &url, const QString &savePath, int quality = 0);
    // libcurl's "access denied to remote resource".
    static constexpr int kPictureRefusedCode = 9;
    void pauseDownload(int id);
    void goonDownload(int id);
    // A picture transfer that another caller joined goes on for it.
    void cancelDownoad(int id);
    int stopDownload(int id);
    // The task ended (done, failed or halted): a picture transfer no longer
    // writes its file, and a later download of its address with quality -2
    // starts anew instead of being handed a task that reports nothing more.
    void taskEnded(int id);
    void setHightSpeedDownload(int id, bool on);
    void terminationAll();
    void unzipfile(const QString &path);
    void checkUpdateYoutbueDl(const QString &text);
    int parseUtubedlUrl(const QString &url, int page, int downloadIdx);
    int requestFromRemoteWwebServer(const QString &url);
    void setProxyServer(const QString &proxy, const QString &credentials);
    int search(const QString &url, int searchSiteType, bool withStamp);
    int associate(const QString &text);
    int associateHistory();
    void saveAssociateHistory(const QString &keyword);
    void eraseAssociateHistory(const QString &keyword);
    void setDownloadTask(int count);
    // The count last handed to setDownloadTask (0 before any), also while
    // no library is loaded.
    int downloadTaskLimit() const { return m_downloadTaskLimit; }
    int parseUrl(int mediaKind, const QString &url, int quality, const QString &subtitleFormat,
                 const QString &subtitleLanguage, const QString &saveFolder, bool flag, const QString &itemTag);
    QString rsaEncrypt(const QString &text);
    QString rsaDecrypt(const QString &text);
    int performRemoteUrl(const QString &url, const QString &body, bool post);
    int getMediaDuration(const QString &path);
    bool isSearchlistUrl(const QString &url);
    bool isSearchMixedUlr(const QString &url);
    bool isUrlInSupportedSites(const QString &url);
    int convertSubtitleToLyrics(const QString &path);
    int convertVideoToMp3(const QString &path, int a, int b);
    bool isLoginCookiesTagMatched(const QString &site, const QString &cookieName);
    bool setMediaMetadatas(const QString &path, const QString &json);
    void clearBatchParse();

    // Registries.
    // The running task remembered for a full address (quality -2), or -1.
    int taskIdForUrl(const QString &url);
    // Before the engine is asked for a task to remember.
    void beginTaskForUrl();
    // The task just started for url, remembered until it ends.
    void setTaskIdForUrl(const QString &url, int id);
    int nextSearchIndex();
    int nextSearchStamp();
    // For the search callback: the engine may answer before search() has
    // registered the id it just got; such an answer waits for that instead
    // of being dropped.
    bool waitForSearchId(int id);
    void clearSearchIds();
    void rememberParse(int id, int page, int downloadIdx, const QString &url);
    // For the parse callback: waits, as for a search, until a pending parse
    // call has recorded the id it got; false when the id has no record.
    bool takeParse(int id, int &page, int &downloadIdx, QString &url);
    void rememberSearch(int id, int searchIndxId, int datetime, int searchSiteType);
    bool takeSearch(int id, int &searchIndxId, int &datetime, int &searchSiteType);

    // Standby addresses of parsed formats.
    void cacheFormatUrls(const QString &url, const QString &text);
    QString getStandbyUrls(int kind, const QString &sourceUrl, int quality);

    // performRemoteUrl aborts a transfer that moves nothing this long.
    void setRemoteTransferTimeout(int ms) { m_remoteTransferTimeoutMs = ms; }

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                      qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, const QString &response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString &response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAssociate(int callbackId, const QString &arrayJson);
    void sAssociateHistory(int callbackId, const QString &historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void sConvertSubtitleToLyric(int callbackId, const QString &resultLyricFile);
    void sConvertVideoToMp3(int callbackId, const QString &resultMp3File);
    void sSitesLoginUrlInfo(const QString &json);
    void sReparseDownloadItem(int fileId);
    void sReparseAllItems();
    void sResetParseCallbackIdChange(int newId, int oldId);

public slots:
    void onToLinkMobileOpearate(const QString &webUrl, const QString &cookies,
                                CefCookiesManage::LinkmobileOperate op, const QString &param, int oldCallbackId);

private:
    void loadLibrary(const QString &path);
    // Starts a parse on the engine and records who asked for it.
    int startParse(const QByteArray &url, const QByteArray &cookies, int page, int downloadIdx,
                   const QString &recordedUrl);
    void onRemoteReplyFinished(QNetworkReply *reply);
    static QString cookiesOf(const QString &url);

    QNetworkAccessManager *m_network = nullptr;
    QMutex m_urlMutex;
    QMap<QString, int> m_urlTaskIds;
    QHash<int, QString> m_urlOfTask;
    // Remembered tasks being started, and those that ended before their
    // starter learned their id: the engine may answer on its own threads
    // before downloadFile() returns.
    int m_urlTasksStarting = 0;
    QSet<int> m_urlTasksEndedEarly;
    QMutex m_counterMutex;
    int m_searchIndex = 0;
    int m_searchStamp = 0;
    QMutex m_parseMutex;
    QMap<int, QSharedPointer<ParseRequestRecord>> m_parses;
    QMutex m_searchMutex;
    QMap<int, QSharedPointer<SearchRequestRecord>> m_searchesById;
    QMap<int, QSharedPointer<SearchRequestRecord>> m_searchesByIndex;
    QMutex m_standbyMutex;
    QMap<QString, QSharedPointer<StandbyUrlBuckets>> m_standby;
    EngineCallIds m_searchIds;
    EngineCallIds m_parseIds;
    QLibrary m_library;
    int m_remoteTransferTimeoutMs = 30000;

    // The engine's functions, null when the library lacks them.
    decltype(&::downloadFile) m_downloadFile = nullptr;
    decltype(&::pauseDownload) m_pauseDownload = nullptr;
    decltype(&::goonDownload) m_goonDownload = nullptr;
    decltype(&::cancelDownoad) m_cancelDownoad = nullptr;
    decltype(&::stopDownload) m_stopDownload = nullptr;
    decltype(&::setHightSpeedDownload) m_setHightSpeedDownload = nullptr;
    decltype(&::terminationAll) m_terminationAll = nullptr;
    decltype(&::unzipfile) m_unzipfile = nullptr;
    decltype(&::checkUpdateYoutbueDl) m_checkUpdateYoutbueDl = nullptr;
    decltype(&::parseUtubedlUrl) m_parseUtubedlUrl = nullptr;
    decltype(&::requestFromRemoteWwebServer) m_requestFromRemoteWwebServer = nullptr;
    decltype(&::setProxyServer) m_setProxyServer = nullptr;
    decltype(&::search) m_search = nullptr;
    decltype(&::associate) m_associate = nullptr;
    decltype(&::associateHistory) m_associateHistory = nullptr;
    decltype(&::saveAssociateHistory) m_saveAssociateHistory = nullptr;
    decltype(&::eraseAssociateHistory) m_eraseAssociateHistory = nullptr;
    decltype(&::setDownloadTask) m_setDownloadTask = nullptr;
    int m_downloadTaskLimit = 0;
    decltype(&::parseUrl) m_parseUrl = nullptr;
    decltype(&::rsaEncrypt) m_rsaEncrypt = nullptr;
    decltype(&::rsaDecrypt) m_rsaDecrypt = nullptr;
    decltype(&::performRemoteUrl) m_performRemoteUrl = nullptr;
    decltype(&::getMediaDuration) m_getMediaDuration = nullptr;
    decltype(&::isSearchlistUrl) m_isSearchlistUrl = nullptr;
    decltype(&::isSearchMixedUlr) m_isSearchMixedUlr = nullptr;
    decltype(&::isUrlInSupportedSites) m_isUrlInSupportedSites = nullptr;
    decltype(&::convertSubtitleToLyrics) m_convertSubtitleToLyrics = nullptr;
    decltype(&::convertVideoToMp3) m_convertVideoToMp3 = nullptr;
    decltype(&::isLoginCookiesTagMatched) m_isLoginCookiesTagMatched = nullptr;
    decltype(&::setMediaMetadatas) m_setMediaMetadatas = nullptr;
    decltype(&::setDownloadingCallback) m_setDownloadingCallback = nullptr;
    decltype(&::setDownloadBeginCallback) m_setDownloadBeginCallback = nullptr;
    decltype(&::setDownloadDoneCallback) m_setDownloadDoneCallback = nullptr;
    decltype(&::setDownloadOperateStateCallback) m_setDownloadOperateStateCallback = nullptr;
    decltype(&::setParseUtubedlUrlCallback) m_setParseUtubedlUrlCallback = nullptr;
    decltype(&::setRequestFromRemoteWwebServerCallback) m_setRequestFromRemoteWwebServerCallback = nullptr;
    decltype(&::setSearchResultCallback) m_setSearchResultCallback = nullptr;
    decltype(&::setAssociateCallback) m_setAssociateCallback = nullptr;
    decltype(&::setAssociateHistoryCallback) m_setAssociateHistoryCallback = nullptr;
    decltype(&::setPerformRemoteUrlCallback) m_setPerformRemoteUrlCallback = nullptr;
    decltype(&::setConvertProgressCallback) m_setConvertProgressCallback = nullptr;
    decltype(&::setConvertSubtitleToLyricsCallback) m_setConvertSubtitleToLyricsCallback = nullptr;
    decltype(&::setConvertVideoToMp3Callback) m_setConvertVideoToMp3Callback = nullptr;
    decltype(&::setSitesLoginUrlInfoCallback) m_setSitesLoginUrlInfoCallback = nullptr;
    decltype(&::clearBatchParse) m_clearBatchParse = nullptr;
};
