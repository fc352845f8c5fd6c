/*
 * Walks a paged list reply by reply. loadPage sends one search and keeps its id, onSearchResult
 * picks out the answer with that id, and handleReply either marks the placeholder failed or sends
 * the page's entries as a batch and asks for the next page. m_url moves on to the reply's
 * next_page, so it names the page to load next. m_running ties the steps together: replies are
 * handled and batches sent while it is set, and finishLoad clears it before telling the manager.
 */
#include "player/PlaylistAutoLoad.h"

#include "app/JsonHelpers.h"
#include "app/SiteDomains.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"

#include <QDebug>
#include <QJsonDocument>
#include <QTimer>

namespace {
// The site type under which the engine files playlist page requests.
constexpr int kPlaylistSiteType = 1000;
constexpr int kPlaceholderDelayMs = 100;
// Stored as the item's HTTP code when a good reply lists no items, so an empty list shows as a
// failure of its own kind.
constexpr int kEmptyListCode = 10002;
const QString kSearchMarker = QStringLiteral("&QuorvaneSearch=1");

// Codes are compared as text, the form in which handleReply extracts them. For these two,
// markFailed also copies the addresses from the reply.
bool isLogInError(const QString &error)
{
    return error == QLatin1String("10003") || error == QLatin1String("100032");
}
} // namespace

// A given item means an entry already in the library is loaded again: it is reused and goes back
// to waiting at once. Without one, m_item stays null until the delayed placeholder is made, so
// code that runs earlier must allow for null.
PlaylistAutoLoad::PlaylistAutoLoad(QString url, bool isFirst, QPoint pos, LibraryItemPtr item, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_isFirst(isFirst)
    , m_item(item)
{
    if (!m_item) {
        m_placeholderPending = true;
        // Bound to the loader: a loader deleted first never creates it.
        QTimer::singleShot(kPlaceholderDelayMs, this, [this, pos] { createPlaceholder(pos); });
    } else {
        m_item->progressState = PROGRESS_WAITING;
        emit DataManage::instance()->sUpdateLibraryItem(m_item);
    }
    // The engine announces its results to each connected loader, which is why onSearchResult
    // compares ids. The connection is kept so that stop can cut exactly this one.
    m_searchConnection = connect(Zarovudoridera::instance(), &Zarovudoridera::sSearchResult, this,
                                 &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::createPlaceholder(QPoint pos)
{
    m_item = DataManage::instance()->addPlaylistItem(m_url, m_isFirst, pos);
    m_placeholderPending = false;
    // A reply that came early is played now, unless stop was called in the meantime. The slot is
    // emptied before handling, so the same reply cannot be played twice.
    if (m_heldReply.held && m_running) {
        const HeldReply reply = m_heldReply;
        m_heldReply = HeldReply();
        handleReply(reply.httpcode, reply.response);
    }
}

void PlaylistAutoLoad::loadPage()
{
    m_running = true;
    if (m_url.contains(QLatin1String("instagram.com"))
        || (m_url.contains(QLatin1String(SiteDomains::kTikTokDomain)) && m_url.contains(QLatin1String("/photo"))))
        m_url += kSearchMarker;
    // The new id replaces the previous page's, so a late answer to an earlier request no longer
    // matches and is dropped.
    m_searchIndxId = Zarovudoridera::instance()->search(m_url, kPlaylistSiteType, true);
}

// Emits no sLoadPageFinish, so the caller must start the next loader itself. The connection is
// made only in the constructor, so a stopped loader gets no further answers, even if loadPage is
// called again.
void PlaylistAutoLoad::stop()
{
    m_running = false;
    disconnect(m_searchConnection);
}

void PlaylistAutoLoad::onTryAgainLoadPage()
{
    // Makes a new failure mark the current item instead of adding another placeholder. m_url is
    // left alone, so the retry starts from the page that failed.
    m_firstPage = true;
    m_searchIndxId = 0;
    loadPage();
}

void PlaylistAutoLoad::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode,
                                      QString response)
{
    Q_UNUSED(datetime)
    Q_UNUSED(searchSiteType)
    if (searchIndxId != m_searchIndxId || !m_running)
        return;
    // One slot is enough while paging, because the next page is requested only after this reply
    // has been handled.
    if (m_placeholderPending) {
        m_heldReply.held = true;
        m_heldReply.httpcode = httpcode;
        m_heldReply.response = response;
        return;
    }
    handleReply(httpcode, response);
}

void PlaylistAutoLoad::markFailed(const LibraryItemPtr &item, const QString &error, const QJsonObject &code)
{
    if (!item)
        return;
    if (isLogInError(error)) {
        item->errorText = code.value(QStringLiteral("redirect_url")).toString();
        item->sourceUrl = code.value(QStringLiteral("source_url")).toString();
        item->setParseCallbackId(-1);
    }
    // The reply's own code is stored, not the transport status: "100032" becomes 100032, while an
    // error missing from the reply arrives as empty text and becomes 0.
    item->setHttpCode(error.toInt());
    item->progressState = PROGRESS_FAILED;
    emit DataManage::instance()->sUpdateLibraryItem(item);
}

void PlaylistAutoLoad::handleReply(int httpcode, const QString &response)
{
    QJsonObject reply;
    parseJsonObject(response, reply);
    const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
    // Going through QVariant accepts the code as a JSON number or a string, so 10003 and "10003"
    // read the same. Success must be the string "0000", since a number 0 would give "0".
    const QString error = code.value(QStringLiteral("error")).toVariant().toString();
    const bool good = httpcode == 200 && error == QLatin1String("0000");
    DataManage *manager = DataManage::instance();

    if (!good) {
        if (!m_firstPage) {
            // A later page failed: the placeholder already left the list,
            // so a new one for this page shows the failure, and retrying it
            // goes on with the list from here.
            emit manager->sRemoVevirtualLibraryItem(m_item);
            m_running = false;
            m_item = manager->addPlaylistItem(m_url, false, QPoint());
        }
        markFailed(m_item, error, code);
        finishLoad();
        return;
    }

    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    if (items.isEmpty()) {
        if (m_item) {
            m_item->setHttpCode(kEmptyListCode);
            m_item->progressState = PROGRESS_FAILED;
            emit manager->sUpdateLibraryItem(m_item);
        }
        finishLoad();
        return;
    }
    // Must change before loadPage below, so that a failure of the next page takes the later-page
    // branch above.
    m_firstPage = false;

    m_url = data.value(QStringLiteral("next_page")).toString();
    // Type and title are remembered across pages: if page 1 is titled "Mix" and page 2 has no
    // title, the second batch is still filed under "Mix".
    const QString type = data.value(QStringLiteral("type")).toString();
    if (!type.isEmpty())
        m_searchType = type;
    const QString title = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("title")).toString();
    if (!title.isEmpty())
        m_playlistTitle = title;
    // Has to come before finishLoad, which clears m_running; buildDownloadItems sends nothing once
    // that is false.
    buildDownloadItems(items, m_playlistTitle, m_searchType);
    if (data.value(QStringLiteral("is_next_page")).toBool())
        loadPage();
    else
        finishLoad();
    // finishLoad may already have made the manager drop this loader, but it does so with
    // deleteLater, so m_item can still be read here. A direct delete there would break this line.
    emit manager->sRemoVevirtualLibraryItem(m_item);
}

QString PlaylistAutoLoad::getQuality()
{
    // An empty format counts as MP3. A quality outside the list, or one that is no number and so
    // reads as 0, falls back to the highest: MP3 with 256 gives "320k", MP4 with 1440 gives
    // "1440p" and with 0 "8640p". Other formats give an empty text.
    const QString format = Config::instance()->getPasteurlFormat().toUpper();
    const int quality = Config::instance()->getPasteurlQuality().toInt();
    if (format.isEmpty() || format == QLatin1String("MP3")) {
        if (quality == 320 || quality == 192 || quality == 128)
            return QStringLiteral("%1k").arg(quality);
        return QStringLiteral("320k");
    }
    if (format == QLatin1String("MP4")) {
        static const QList<int> heights = {8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240};
        if (heights.contains(quality))
            return QStringLiteral("%1p").arg(quality);
        return QStringLiteral("8640p");
    }
    return QString();
}

void PlaylistAutoLoad::buildDownloadItems(QJsonArray items, QString playlistTitle, QString searchType)
{
    qDebug().noquote() << "[PlaylistAutoLoad] items" << QJsonDocument(items).toJson(QJsonDocument::Compact);
    Config *config = Config::instance();
    const QString quality = getQuality();
    const QString subtitleLanguage = config->getPasteurlLang();
    const bool skipDownloaded = config->isSkipDownloadedNew();
    // A parsed entry's kind carries over to the entries after it.
    int kind = m_format.toLower() == QLatin1String("mp4") ? 3 : 1;
    QJsonArray entries;
    for (const QJsonValue &value : items) {
        const QJsonObject source = value.toObject();
        QString address = source.value(QStringLiteral("url")).toString();
        const bool parsed = source.value(QStringLiteral("isParsed")).toBool();
        QJsonObject entry{
            {QStringLiteral("checkedTitle"), source.value(QStringLiteral("title")).toString().simplified()},
            {QStringLiteral("checkedUrl"), address},
            {QStringLiteral("isParse"), parsed},
            {QStringLiteral("subtitleLanguage"), subtitleLanguage},
        };
        if (parsed) {
            // The entry's own "bit" replaces the kind derived from m_format. After a parsed entry
            // with 2, an unparsed one that follows is filed as video too.
            kind = source.value(QStringLiteral("bit")).toInt();
            entry.insert(QStringLiteral("isInstagram"), true);
            if (kind == 4) {
                const QJsonArray images = source.value(QStringLiteral("download_info"))
                                              .toObject()
                                              .value(QStringLiteral("images"))
                                              .toArray();
                if (images.isEmpty())
                    continue;
                // From here on address is the first image's, so the favicon and the repeat check
                // below use it, while checkedUrl keeps the entry's own address.
                address = images.first().toObject().value(QStringLiteral("url")).toString();
                entry.insert(QStringLiteral("downloadUrl"), address);
            }
        }
        QString ext = QStringLiteral("mp3");
        if (kind == 1) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        } else if (kind == 2 || kind == 3) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
            ext = QStringLiteral("mp4");
        } else if (kind == 4) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
            ext = QStringLiteral("jpg");
        }
        entry.insert(QStringLiteral("needChangeLocation"), false);
        entry.insert(QStringLiteral("checkedLocation"), QString());
        entry.insert(QStringLiteral("checkedNeedSubtitles"), false);
        entry.insert(QStringLiteral("checkedExt"), ext);
        entry.insert(QStringLiteral("checkedQuality"), quality);
        // With https the two slashes sit at 6 and 7 and the host starts at 8, so a search from 9
        // finds the slash that ends the host. An address without a path has none and gets no
        // favicon.
        const int slash = address.indexOf(QLatin1Char('/'), 9);
        entry.insert(QStringLiteral("checkedFavicon"),
                     slash < 0 ? QString() : address.left(slash) + QStringLiteral("/favicon.ico"));
        const QString duration = source.value(QStringLiteral("duration")).toString();
        entry.insert(QStringLiteral("checkedDuration"), duration);
        entry.insert(QStringLiteral("checkedThumbnail"), source.value(QStringLiteral("thumbnail")).toString());
        entry.insert(QStringLiteral("duration"), duration);
        entry.insert(QStringLiteral("playlistTitle"), playlistTitle);
        entry.insert(QStringLiteral("searchType"), searchType);
        // Checked by address and extension together, so a track already downloaded as mp3 does not
        // by that alone rule out its mp4.
        if (skipDownloaded && DataManage::instance()->isRepeatDownload(address, ext))
            continue;
        entries.append(entry);
    }
    QJsonObject request{{QStringLiteral("url"), entries}, {QStringLiteral("paste_url_dl"), QStringLiteral("yes")}};
    // Read anew for each page, so pausing in the middle of a list affects the batches still to
    // come, not those already sent.
    if (m_paused)
        request.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
    if (m_running)
        DataManage::instance()->batchDownload(request, false);
}

// Success and failure both end here, so a failed list does not hold up the ones queued behind it.
// After the signal returns, the loader may be waiting for deletion.
void PlaylistAutoLoad::finishLoad()
{
    m_running = false;
    emit sLoadPageFinish(m_uuid);
}
