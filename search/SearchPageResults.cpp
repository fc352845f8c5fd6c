// The search page's reply handling: accepting a reply, storing its results,
// the sliding window of row widgets, list headers, the single-address row,
// the log-in prompt and the failure views.

#include "search/SearchPage.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/JsonHelpers.h"
#include "app/SiteDomains.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "paste/BatchTitleWd.h"
#include "search/ListItemPrivateData.h"
#include "search/RequestLoginWd.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchResultList.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "store/Config.h"
#include "web/CefCookiesManage.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/NetworkError.h"
#include "widgets/StdLabel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// Single-address rows count down from here, so they never meet the uuids
// of stored results.
int g_urlResultUuid = -2;

namespace {

// Compared as text, so the leading zeros count.
const char kSuccess[] = "0000";

// A missing "data" gives an empty object, so callers can chain further lookups without checking.
QJsonObject dataOf(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("data")).toObject();
}

// Gives an empty string when the code is missing. That differs from "0000", so such a reply is not
// taken for a success.
QString errorOf(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
}

// The title, count and cover of a list header.
void headerInfo(const QJsonObject &header, QString &title, QString &count, QString &cover)
{
    title = header.value(QStringLiteral("title")).toString();
    const QJsonValue videoCount = header.value(QStringLiteral("videoCount"));
    count = videoCount.isDouble() ? QString::number(videoCount.toDouble()) : videoCount.toString();
    const QJsonArray covers = header.value(QStringLiteral("cover")).toArray();
    // Takes the last entry of the cover list; a header without covers gives an empty address.
    cover = covers.isEmpty() ? QString() : covers.last().toObject().value(QStringLiteral("url")).toString();
}

QString lastSection(QString url)
{
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return url.section(QLatin1Char('/'), -1, -1);
}

} // namespace

// These types show a list header and leave the view mode alone on a first page. Hashtags are not
// among them and have their own test.
bool SearchPage::isPlaylistOrChannelType(const QString &type)
{
    return type == QLatin1String("playlist") || type == QLatin1String("yt_channel_videos")
           || type == QLatin1String("yt_channel_shorts") || type == QLatin1String("yt_channel_streams");
}

// Covers the type as the reply names it, "tiktok_account", and the three list keys that
// accountTypeFromUrl derives from the address.
bool SearchPage::isAccountType(const QString &type)
{
    return type == QLatin1String("tiktok_account") || type == QLatin1String("tiktok_account_videos")
           || type == QLatin1String("tiktok_account_liked") || type == QLatin1String("tiktok_account_favorites");
}

bool SearchPage::isHashtagType(const QString &type)
{
    return type == QLatin1String("tiktok_tag");
}

// The reply only says "channel", so the tab is read from the end of the address. "streams" matches
// "stream", and an ending with neither word counts as the videos tab.
QString SearchPage::channelTypeFromUrl(const QString &url)
{
    const QString section = lastSection(url);
    if (section.contains(QLatin1String("shorts")))
        return QStringLiteral("yt_channel_shorts");
    if (section.contains(QLatin1String("stream")))
        return QStringLiteral("yt_channel_streams");
    return QStringLiteral("yt_channel_videos");
}

// Chooses the account's list from the end of the address: "liked" contains "like" and gives the
// liked list, and an ending with neither word gives the videos.
QString SearchPage::accountTypeFromUrl(const QString &url)
{
    const QString section = lastSection(url);
    if (section.contains(QLatin1String("favorites")))
        return QStringLiteral("tiktok_account_favorites");
    if (section.contains(QLatin1String("like")))
        return QStringLiteral("tiktok_account_liked");
    return QStringLiteral("tiktok_account_videos");
}

// Takes a reply through its stages: log-in codes, automatic loading, a possible switch to the
// reply's own list, then rows, a single-address row or a failure view. Each stage that uses up the
// reply returns, so their order matters.
void SearchPage::onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                                const QString &response, const QString &searchType_, const QString &searchUrl,
                                int requestId)
{
    // Every page hears every reply: only the page of the site that waits
    // for this request takes it.
    if (searchSiteType != m_siteType || requestId != m_requestId)
        return;
    // The result banner reports whether the list came from a keyword.
    Ad::instance()->lastSearchByKeyword = isSearchKeyword;
    // The GUI thread is the only one that takes the lock: a nested reply
    // (delivered while an earlier one lets events run) is refused rather
    // than waiting for itself.
    std::unique_lock<QMutex> lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        qWarning() << "[SearchPage] reply refused while the page is busy";
        return;
    }
    // Comes before the automatic branch, so a page that needs a log-in shows the prompt instead of
    // a loading error.
    if (handleLoginCodes(datetime, searchSiteType, requestId, response, searchUrl, searchType_))
        return;
    // An automatic page is only stored. It leaves the headers, the rows and the veil alone, and it
    // runs with the lock released.
    if (Search::instance()->isAutoLoading()) {
        lock.unlock();
        onAutoLoadResult(response, searchType_);
        return;
    }
    // A copy, because applyListHeader may replace it with the type found in the reply; the code
    // below must use the new one. The lock may be released after that call.
    QString searchType = searchType_;
    applyListHeader(response, searchSiteType, searchType, searchUrl, lock);

    if (m_siteType == SiteYouTube && hasFilters(response))
        m_filterReply = response;
    m_isLoading = false;
    m_loadingWd->hide();
    m_ui.searchTitleWd2->setEnabled(true);
    // Makes up for showFailure, which disables this button when an account's list has no results.
    m_ui.searchTitleWd2->setBatchDownEnabled(3, true);
    m_ui.searchTitleWd2->setFilterVisible(searchSiteType == SiteYouTube && searchType == QLatin1String("Videos")
                                          && isSearchKeyword);

    QJsonObject reply;
    const bool parsed = parseJsonObject(response, reply) == 0;
    const QString error = parsed ? errorOf(reply) : QString();
    // All three must hold: a 200 answer, readable JSON and the code "0000". A 200 answer with
    // another code goes on to the failure view.
    const bool success = httpcode == 200 && parsed && error == QLatin1String(kSuccess);
    const QJsonObject data = dataOf(reply);
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    if (success && !items.isEmpty()) {
        // Remembered for the page, since it also decides the batch mode and the kind of each bulk
        // entry.
        m_isPhotoList = reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("cate_id")).toInt() == 2;
        m_ui.nextSearchWd->hide();
        // Only a reply with datetime 0 resets the view. Further pages keep the mode, so they don't
        // close a batch selection.
        if (datetime == 0 && !isPlaylistOrChannelType(searchType))
            setMode(1);
        // Set before the rows are filled, so that a scroll to the end afterwards continues from
        // this page.
        if (m_currentList)
            m_currentList->setNextPageToken(data.value(QStringLiteral("next_page")).toString());
        hideNoResultPanels();
        if (!data.value(QStringLiteral("is_next_page")).toBool()) {
            m_ui.loadingErrorWd->hide();
            m_ui.showAll->hide();
        }
        // Hidden while the rows are added and shown again once the list is filled.
        m_ui.listWidgetContainer->hide();
        const bool photo = m_siteType == SiteInstagram || m_isPhotoList;
        // The holder keeps its own mark, because the scroll handlers choose the row widget by it,
        // also after a switch between lists.
        if (m_currentList)
            m_currentList->setPhotoList(photo);
        fillResultList(photo, items, datetime, response, searchType);
        m_ui.listWidgetContainer->show();
        refreshSelectionCount();
        m_ui.nextSearchWd->setFinished(false);
        // New rows get laid out before the tip looks for the first one.
        // Events run only once the lock is released, so a tab click or a
        // reply delivered meanwhile never meets a held lock.
        if (lock.owns_lock())
            lock.unlock();
        QCoreApplication::processEvents();
        showHowToDownloadTip(searchSiteType);
        updateHeaderDownloadButton(searchType);
        // The last parameter is an int count. true arrives as 1, and the false that showFailure
        // passes arrives as 0, so it only tells whether there are results.
        updateTitlesWd(isSearchKeyword, searchSiteType, searchType, searchUrl, error, true);
        return;
    }
    // A success without items: the cleared token keeps scrolling from asking for another page.
    // "info" means that the address was a single item; without it the reply is treated as finding
    // nothing.
    if (success) {
        if (m_currentList)
            m_currentList->setNextPageToken(QString());
        if (data.contains(QStringLiteral("info"))) {
            showUrlResult(response);
            showHowToDownloadTip(searchSiteType);
            return;
        }
    }
    showFailure(isSearchKeyword, datetime, searchSiteType, searchType, searchUrl, httpcode, response);
}

// Stores all the page's results but makes only as many rows as the window has room for. The rest
// become rows when the user scrolls.
void SearchPage::fillResultList(bool photo, const QJsonArray &items, int datetime, const QString &response,
                                const QString &searchType)
{
    Q_UNUSED(datetime)
    if (!m_currentList || !m_currentListWidget)
        return;
    const QJsonObject header =
        dataOf(jsonObjectFromString(response)).value(QStringLiteral("header")).toObject();
    // A reply without a header title takes the one already stored for the list, so its results
    // keep the same playlist title.
    QString title = header.value(QStringLiteral("title")).toString();
    if (title.isEmpty()
        && (isPlaylistOrChannelType(searchType) || isAccountType(searchType) || isHashtagType(searchType)))
        title = m_currentList->firstPlaylistTitle();
    storeItems(items, false,
               QJsonObject{{QStringLiteral("searchType"), searchType}, {QStringLiteral("playlistTitle"), title}});
    updateSelectionCount();

    const int rows = m_currentListWidget->count();
    // Tops the window up. With 12 rows shown and 30 results after the last one, min(20 - 12, 30) =
    // 8 rows are added.
    if (rows < kRowWindow) {
        const int k = qMin(kRowWindow - rows, m_currentList->countAfterLastRow());
        for (int i = 0; i < k; ++i) {
            const QJsonObject next = m_currentList->nextResult(true);
            if (next.isEmpty())
                continue;
            if (photo)
                createInsListItem(next, true);
            else
                createListItem(next, true);
        }
        return;
    }
    // The window is already full. One row is appended, and onListWidgetScrollBarMax brings in the
    // others one at a time.
    const QJsonObject next = m_currentList->nextResult(true);
    if (next.isEmpty())
        return;
    if (photo)
        createInsListItem(next, true);
    else
        createListItem(next, true);
}

// Completes each result with the fields that rows and records read later, and stores it as JSON
// and as a record under the same uuid. With capAt1000 set, results above the limit are kept aside
// in their order.
void SearchPage::storeItems(const QJsonArray &items, bool capAt1000, const QJsonObject &extra)
{
    if (!m_currentList)
        return;
    QJsonArray pending;
    // Read once, so the whole page gets the same state. New results follow the select-all button.
    const bool checked = m_ui.batch_title_all_btn->isChecked();
    for (const QJsonValue &value : items) {
        QJsonObject item = value.toObject();
        item.insert(QStringLiteral("isShort"), item.value(QStringLiteral("url")).toString().contains(
                                                   QLatin1String("/shorts")));
        item.insert(QStringLiteral("searchType"), extra.value(QStringLiteral("searchType")));
        item.insert(QStringLiteral("playlistTitle"), extra.value(QStringLiteral("playlistTitle")));
        item.insert(QStringLiteral("isChecked"), checked);
        // A held-back result gets no uuid and no record yet. onShowAllPage hands the uuid counter
        // to storePending when these results are wanted.
        if (capAt1000 && m_currentList->resultCount() >= 1000) {
            pending.append(item);
            continue;
        }
        // The counter is shared by all pages, so results of different lists don't get the same
        // uuid.
        const int uuid = g_searchResultUuid;
        item.insert(QStringLiteral("uuid"), uuid);
        m_currentList->storeResult(uuid, item);
        auto *record = new ListItemPrivateData(item);
        connect(this, &SearchPage::sUpdateRepeatDownState, record, &ListItemPrivateData::onUpdateRepeatDownState);
        // On false the holder hasn't taken the record, so it is deleted here, and its connection
        // goes with it. The uuid is used up either way.
        if (!m_currentList->storeItemData(uuid, record))
            delete record;
        ++g_searchResultUuid;
    }
    // Skipped when nothing was held back, so a page stored whole doesn't touch results that are
    // already waiting.
    if (!pending.isEmpty())
        m_currentList->setPending(pending);
}

// The item goes into the list before its row widget is made, because setItemWidget needs an item
// that belongs to the list. Needs a current list widget; the callers check for it.
QListWidgetItem *SearchPage::newListItem(int height, bool append)
{
    auto *listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, height));
    if (append)
        m_currentListWidget->addItem(listItem);
    else
        m_currentListWidget->insertItem(0, listItem);
    return listItem;
}

// Builds a row from the stored JSON and its record. Rows are removed and made again as the window
// slides, so whatever must survive has to be in the JSON or the record, not just in the widget.
QListWidgetItem *SearchPage::createListItem(const QJsonObject &item, bool append)
{
    const int uuid = item.value(QStringLiteral("uuid")).toInt();
    QListWidgetItem *listItem = newListItem(117, append);
    // May be null if the holder has no record for this uuid; the checked state below allows for
    // that.
    ListItemPrivateData *data = m_currentList->itemData(uuid);
    auto *row = new SearchListItemWd(m_siteType, listItem, data, this);
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);

    const QString title = item.value(QStringLiteral("title")).toString().simplified();
    const QString publishedAt = item.value(QStringLiteral("publishedAt")).toString();
    const QString url = item.value(QStringLiteral("url")).toString();
    const QString duration = item.value(QStringLiteral("duration")).toString();
    const QString viewCount = item.value(QStringLiteral("viewCount")).toString();
    const QString creator = item.value(QStringLiteral("creator")).toString();
    const int bit = item.value(QStringLiteral("bit")).toInt();
    // The reply's own "is_short" wins over "isShort", which storeItems derived from "/shorts" in
    // the address.
    bool isShort = item.value(QStringLiteral("isShort")).toBool();
    if (item.contains(QStringLiteral("is_short")))
        isShort = item.value(QStringLiteral("is_short")).toBool();
    // The result was parsed before, so the row gets its format, size and links back from the JSON
    // without a new parse. Bit 4 reads the images and bit 2 the videos; other bits get no download
    // info.
    if (item.value(QStringLiteral("isParsed")).toBool()) {
        row->setParsed(true);
        row->setFormatNote(item.value(QStringLiteral("formatNote")).toString());
        row->setFileSize(item.value(QStringLiteral("fileSize")).toString());
        row->setExt(item.value(QStringLiteral("ext")).toString());
        const QJsonObject info = item.value(QStringLiteral("download_info")).toObject();
        if (bit == 4)
            row->setDownloadInfo(info.value(QStringLiteral("images")).toArray());
        else if (bit == 2)
            row->setDownloadInfo(info.value(QStringLiteral("videos")).toArray());
    }
    // A repeat depends on the format: the batch bar's choice counts while the bar is visible, and
    // the format from the settings otherwise.
    const QString format = m_ui.batchTitleWd->isVisible() ? m_ui.batchTitleWd->getFormat()
                                                          : Config::instance()->getSettingsDownloadFormat();
    if (DataManage::instance()->isRepeatDownload(url, format))
        row->setRepeatDown(true);

    // Joins the parts that exist. A creator "Ann" with "1,200" views and "2 days ago" gives "Ann -
    // 1,200 views - 2 days ago". A count that already says "plays" gets no " views", and
    // separators are left out beside a missing count or date.
    QString info = creator;
    if (!creator.isEmpty())
        info += QStringLiteral(" - ");
    info += viewCount;
    if (!viewCount.isEmpty() && !viewCount.contains(QLatin1String("plays")))
        info += QStringLiteral(" views");
    if (!viewCount.isEmpty() && !publishedAt.isEmpty())
        info += QStringLiteral(" - ");
    info += publishedAt;

    row->setIndex(item.value(QStringLiteral("row")).toInt());
    row->setTitle(title);
    row->setInfoText(info);
    row->setUrl(url);
    row->setDuration(duration, isShort);
    row->setUuid(uuid);
    row->setThumbnail(item.value(QStringLiteral("thumbnail")).toString());
    row->setPlayer(item.value(QStringLiteral("player")).toString());
    row->setFormat(item.value(QStringLiteral("format")).toString());
    row->setBit(bit);
    row->setBatchMode(m_ui.batchTitleWd->isVisible());
    // A record that no longer follows select-all keeps its own state when its row is made again.
    // Otherwise, or without a record, the button decides.
    const bool checked = data && !data->isFollowSelectAll() ? data->isChecked()
                                                            : m_ui.batch_title_all_btn->isChecked();
    row->setChecked(checked);
    row->setSharedState(m_sharedState);
    // From here on the list owns the row and deletes it along with its item.
    m_currentListWidget->setItemWidget(listItem, row);
    return listItem;
}

// The photo counterpart of createListItem, used for Instagram and photo lists. It has no info line
// and makes no check for repeated downloads.
QListWidgetItem *SearchPage::createInsListItem(const QJsonObject &item, bool append)
{
    const int uuid = item.value(QStringLiteral("uuid")).toInt();
    QListWidgetItem *listItem = newListItem(114, append);
    ListItemPrivateData *data = m_currentList->itemData(uuid);
    auto *row = new SearchInsListItemWd(listItem, data, this);
    // clicked comes from a click, not from setChecked, so when updateSelectionCount sets the
    // button to match the rows, this doesn't feed back into them.
    connect(m_ui.batch_title_all_btn, &QAbstractButton::clicked, row, &SearchInsListItemWd::onChecked);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);

    const int bit = item.value(QStringLiteral("bit")).toInt();
    const QString publishedAt = item.value(QStringLiteral("publishedAt")).toString();
    if (item.value(QStringLiteral("isParsed")).toBool()) {
        row->setParsed(true);
        row->setFormatNote(item.value(QStringLiteral("formatNote")).toString());
        row->setFileSize(item.value(QStringLiteral("fileSize")).toString());
        row->setExt(item.value(QStringLiteral("ext")).toString());
        const QJsonObject info = item.value(QStringLiteral("download_info")).toObject();
        // The bit chooses both the list of links and the look of the row: 4 reads "images", 2
        // reads "videos" and turns the video mode on.
        if (bit == 4 || bit == 2) {
            row->setDownloadInfo(info.value(bit == 4 ? QStringLiteral("images") : QStringLiteral("videos")).toArray());
            row->setVideoMode(bit == 2);
        }
    }
    row->setUuid(uuid);
    // Line breaks are removed without a space in their place; other spacing stays as it came.
    row->setTitle(item.value(QStringLiteral("title")).toString().remove(QLatin1Char('\n')));
    row->setPublishedAt(publishedAt);
    row->setDuration(item.value(QStringLiteral("duration")).toString());
    row->setThumbnail(item.value(QStringLiteral("thumbnail")).toString());
    row->setUrl(item.value(QStringLiteral("url")).toString());
    row->setPlayer(item.value(QStringLiteral("player")).toString());
    row->setFormat(item.value(QStringLiteral("format")).toString());
    row->setBit(bit);
    row->setBatchMode(m_ui.batchTitleWd->isVisible());
    row->onChecked(m_ui.batch_title_all_btn->isChecked());
    row->setSharedState(m_sharedState);
    row->setIndex(item.value(QStringLiteral("row")).toInt());
    m_currentListWidget->setItemWidget(listItem, row);
    return listItem;
}

// Slides the window down by one stored result, and asks for another page only when no stored
// result is left.
void SearchPage::onListWidgetScrollBarMax()
{
    if (!m_currentList || !m_currentListWidget)
        return;
    const QJsonObject next = m_currentList->nextResult(true);
    if (!next.isEmpty()) {
        // Room is made before the new row is added: with 20 rows, 20 + 1 > 20, so one is removed
        // first; with 19 none is.
        if (m_currentListWidget->count() + 1 > kRowWindow)
            m_currentList->removeEdgeRow(false);
        QListWidgetItem *item =
            m_currentList->isPhotoList() ? createInsListItem(next, true) : createListItem(next, true);
        m_currentListWidget->scrollToItem(item, QAbstractItemView::EnsureVisible);
        return;
    }
    // The three tests keep one scroll to the end from sending a second request: automatic loading
    // sends its own, a finished footer has nothing more to ask for, and m_isLoading marks a
    // request under way.
    if (!Search::instance()->isAutoLoading() && !m_ui.nextSearchWd->isFinished() && !m_isLoading)
        onNextPage();
}

// Slides the window up by one stored result. At the first result nextResult(false) is empty and
// nothing happens, since earlier results are never requested.
void SearchPage::onListWidgetScrollBarMin()
{
    if (!m_currentList || !m_currentListWidget)
        return;
    const QJsonObject previous = m_currentList->nextResult(false);
    if (previous.isEmpty())
        return;
    if (m_currentListWidget->count() + 1 > kRowWindow)
        m_currentList->removeEdgeRow(true);
    QListWidgetItem *item =
        m_currentList->isPhotoList() ? createInsListItem(previous, false) : createListItem(previous, false);
    // Brings the inserted row to the top of the view, so the list continues upward from there.
    m_currentListWidget->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void SearchPage::onListWidgetValueChange(int value)
{
    if (!m_currentListWidget)
        return;
    const int maximum = m_currentListWidget->verticalScrollBar()->maximum();
    qDebug() << "onListWidgetValueChange max" << maximum;
    qDebug() << "onListWidgetValueChange curr" << value;
    qDebug() << QStringLiteral("----------------------------");
    // The end label goes away once the view is more than 20 scroll units above the end: at a
    // maximum of 500, a value of 470 hides it and 485 leaves it.
    if (maximum - value > 20)
        m_ui.nomoreLabel->hide();
}

// The rows follow through their onBatchState connection. The returned mode depends only on the
// kind of list, 4 for photos and 2 for others, whatever state was passed, so it is of use only
// when batch selection begins.
int SearchPage::setBatchState(bool isBatchState)
{
    emit changeBatchState(isBatchState);
    return m_siteType == SiteInstagram || m_isPhotoList ? 4 : 2;
}

// Without the select-all button on screen the count isn't seen, so it is left as it is.
// onShowBatchList and the loading code bring it up to date through other calls.
void SearchPage::refreshSelectionCount()
{
    if (m_ui.batch_title_all_btn->isVisible())
        updateSelectionCount();
}

// The new state isn't needed, since the count is taken afresh from the holder.
void SearchPage::onItemCheckStateChanged(bool ischeck)
{
    Q_UNUSED(ischeck)
    updateSelectionCount();
}

// Moves the page to the list that the reply names and shows that list's header. Call it with the
// lock held. For a playlist, hashtag, channel or account it returns with the lock released and
// searchType replaced; for other replies both stay as they were.
void SearchPage::applyListHeader(const QString &response, int siteType, QString &searchType,
                                 const QString &searchUrl, std::unique_lock<QMutex> &lock)
{
    const QJsonObject data = dataOf(jsonObjectFromString(response));
    if (!data.value(QStringLiteral("header")).toObject().isEmpty())
        m_ui.searchTitleWd2->setUrl(searchUrl);
    const QString type = data.value(QStringLiteral("type")).toString();
    // The switch takes the page's lock itself.
    if (type == QLatin1String("playlist") || type == QLatin1String("tiktok_tag")) {
        // Waiting for a lock that this same thread holds would never end, so it is released before
        // switchList.
        lock.unlock();
        searchType = type;
        switchList(siteType, searchType);
        // A hashtag shares the playlist's header and page, while its results stay under the key
        // "tiktok_tag".
        showPlaylistHeader(response, true, QStringLiteral("playlist"));
        // Set here as well, because showPlaylistHeader returns early when the reply has no header.
        m_ui.searchTitleWd2->setPage(1);
    } else if (type == QLatin1String("channel")) {
        lock.unlock();
        // The reply's type doesn't name the tab, so it comes from the address: one ending in
        // "/streams" switches to "yt_channel_streams".
        searchType = channelTypeFromUrl(searchUrl);
        switchList(siteType, searchType);
        showPlaylistHeader(response, false, searchType);
        m_ui.searchTitleWd2->setPage(2);
    } else if (type == QLatin1String("tiktok_account")) {
        lock.unlock();
        searchType = accountTypeFromUrl(searchUrl);
        switchList(siteType, searchType);
        showAccountHeader(response, searchType);
        m_ui.searchTitleWd2->setPage(3);
    }
}

// Fills the shared header of playlists, hashtags and channels. A reply with an empty header
// changes nothing, so the header of an earlier reply stays on show.
void SearchPage::showPlaylistHeader(const QString &response, bool isPlaylist, const QString &searchType)
{
    const QJsonObject data = dataOf(jsonObjectFromString(response));
    const QJsonObject header = data.value(QStringLiteral("header")).toObject();
    if (header.isEmpty())
        return;
    const QString type = data.value(QStringLiteral("type")).toString();
    // The button text follows the reply's own type, because callers pass "playlist" for hashtags
    // too.
    if (type == QLatin1String("tiktok_tag"))
        m_ui.searchTitleWd2->setPlaylistBatchText(tr("Download Hashtag"));
    else if (type == QLatin1String("playlist"))
        m_ui.searchTitleWd2->setPlaylistBatchText(tr("Download Playlist"));
    QString title, count, cover;
    headerInfo(header, title, count, cover);
    m_ui.searchTitleWd2->setListInfo(isPlaylist, title, cover, count);
    if (!isPlaylist) {
        // Marks the tab that matches the list: 1 for shorts, 2 for streams, 0 for videos.
        m_ui.searchTitleWd2->setChannelSearchType(searchType == QLatin1String("yt_channel_shorts")    ? 1
                                                  : searchType == QLatin1String("yt_channel_streams") ? 2
                                                                                                      : 0);
    }
    m_ui.searchTitleWd2->setPage(isPlaylist ? 1 : 2);
    m_ui.searchTitleWd2->show();
}

// The account counterpart of showPlaylistHeader, on header page 3. An empty header likewise leaves
// everything as it is.
void SearchPage::showAccountHeader(const QString &response, const QString &searchType)
{
    const QJsonObject header = dataOf(jsonObjectFromString(response)).value(QStringLiteral("header")).toObject();
    if (header.isEmpty())
        return;
    QString title, count, cover;
    headerInfo(header, title, count, cover);
    m_ui.searchTitleWd2->setAccountInfo(title, cover, count);
    // Tab numbers: 1 for the liked list, 2 for the favorites, 0 for the videos.
    m_ui.searchTitleWd2->setAccountSearchType(searchType == QLatin1String("tiktok_account_liked")       ? 1
                                              : searchType == QLatin1String("tiktok_account_favorites") ? 2
                                                                                                        : 0);
    m_ui.searchTitleWd2->setPage(3);
    m_ui.searchTitleWd2->show();
}

// Shows the single item that an address led to. It gets a row but no entry in the holder, so the
// selection count and the bulk download don't include it.
void SearchPage::showUrlResult(const QString &response)
{
    if (!m_currentListWidget)
        return;
    const QJsonObject reply = jsonObjectFromString(response);
    const QJsonObject info = dataOf(reply).value(QStringLiteral("info")).toObject();
    const QString title = info.value(QStringLiteral("title")).toString().simplified();
    const QString viewCount = info.value(QStringLiteral("view_count")).toString();
    const QString publishedAt = info.value(QStringLiteral("publishedAt")).toString();
    const QString sourceUrl = reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("source_url")).toString();

    auto *listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, 117));
    // The record stays outside the holder's store: the row owns it.
    auto *record = new ListItemPrivateData(QJsonObject());
    auto *row = new SearchListItemWd(m_siteType, listItem, record, this);
    record->setParent(row);
    // The item has to be in the list before setItemWidget can attach the row to it.
    m_currentListWidget->addItem(listItem);
    m_currentListWidget->setItemWidget(listItem, row);
    m_currentListWidget->show();
    m_ui.listWidgetContainer->show();
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    // The first such row gets -2, the next -3, and so on.
    row->setUuid(g_urlResultUuid--);
    // The row isn't connected to changeBatchState either, so it stays out of batch selection.
    row->setBatchMode(false);
    row->setSharedState(m_sharedState);
    row->setPlayer(info.value(QStringLiteral("player")).toString());
    // Gives the row the whole reply as its parse result. The setters below run afterwards, so the
    // title, address and other values they pass are the last ones set.
    row->applyParseResult(response);
    row->setIndex(1);
    row->setTitle(title);
    row->setThumbnail(info.value(QStringLiteral("thumbnail")).toString());
    row->setDuration(info.value(QStringLiteral("duration")).toString(), false);
    row->setUrl(sourceUrl);
    // Built like the info line of createListItem but without a creator: "1,200" and "2 days ago"
    // give "1,200 views - 2 days ago".
    QString line = viewCount;
    if (!viewCount.isEmpty())
        line += tr(" views");
    if (!viewCount.isEmpty() && !publishedAt.isEmpty())
        line += QStringLiteral(" - ");
    line += publishedAt;
    row->setInfoText(line);
}

// Decides whether a reply calls for the log-in prompt. true means that the reply is used up and
// the caller must stop; false lets it go on to the ordinary handling.
bool SearchPage::handleLoginCodes(int datetime, int siteType, int requestId, const QString &response,
                                  const QString &searchUrl, const QString &searchType)
{
    m_ui.searchTitleWd->hide();
    QJsonObject reply;
    // An unreadable reply becomes an empty object. It then matches no code, and onSearchResult
    // goes on to treat it as a failure.
    if (parseJsonObject(response, reply) != 0)
        reply = QJsonObject();
    const QString error = errorOf(reply);
    if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
        const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
        const QString redirectUrl = code.value(QStringLiteral("redirect_url")).toString();
        const QString sourceUrl = code.value(QStringLiteral("source_url")).toString();
        QString cookies;
        const bool hasLogin = CefCookiesManage::instance()->cookiesForUrl(redirectUrl, cookies);
        m_ui.requestLoginWd->setMixcloudVisible(searchUrl.contains(QLatin1String(SiteDomains::kMixcloudDomain)));
        // Cookies for the address already exist, so asking for a log-in again would not help. The
        // reply goes on and, having failed, ends in the failure view.
        if (hasLogin) {
            m_ui.requestLoginWd->hide();
            return false;
        }
        // The prompt takes the place of the results, so the list, the veil and the other panels
        // are cleared first.
        m_ui.listWidgetContainer->hide();
        m_isLoading = false;
        m_loadingWd->hide();
        hideNoResultPanels();
        m_ui.requestLoginWd->setPage(true);
        m_ui.requestLoginWd->show();
        if (AppInfo::instance()->appName() == QLatin1String("Wexalo")) {
            // The code chooses between two texts: 100032 takes the first of each pair, 10003 the
            // second. When neither condition below holds, the title stays as it was.
            const bool needs = error == QLatin1String("100032");
            if (searchType == QLatin1String("tiktok_account_favorites") || searchUrl.contains(QLatin1String("/search")))
                m_ui.requestLoginWd->setTitle(needs ? tr("Log into your TikTok Account to Search")
                                                    : tr("Download requires login to the source site."));
            else if (isValidUrl(searchUrl))
                m_ui.requestLoginWd->setTitle(needs ? tr("This content is private or unavailable")
                                                    : tr("Download requires login to the source site."));
        }
        // Each prompt connects anew with its own request. Without dropping the earlier connection,
        // one click would also start the log-ins of past replies.
        disconnect(m_ui.requestLoginWd, &RequestLoginWd::sLogin, nullptr, nullptr);
        connect(m_ui.requestLoginWd, &RequestLoginWd::sLogin, this,
                [this, requestId, datetime, siteType, redirectUrl, sourceUrl] {
                    // Only a web address of the reply may open the log-in page.
                    if (!isWebAddress(redirectUrl)) {
                        qWarning() << "[SearchPage] log-in address refused:" << redirectUrl;
                        return;
                    }
                    QString param;
                    // The three numbers identify the search that waits for the log-in. Whoever
                    // reads them back depends on this order: request, datetime, site.
                    CefCookiesManage::appendListNumber(requestId, param);
                    CefCookiesManage::appendListNumber(datetime, param);
                    CefCookiesManage::appendListNumber(siteType, param);
                    CefCookiesManage::instance()->requestWebLogin(redirectUrl, sourceUrl, param,
                                                                  CefCookiesManage::LinkSearch, -1);
                    // The page counts as loading again while the log-in is under way.
                    m_isLoading = true;
                    m_loadingWd->show();
                    m_ui.requestLoginWd->hide();
                });
        return true;
    }
    // These codes use the prompt's other page. 10005 ends here; 30005 also ends here, except for
    // the favorites list.
    if (error == QLatin1String("10005") || error == QLatin1String("30005")) {
        m_isLoading = false;
        m_loadingWd->hide();
        m_ui.requestLoginWd->setPage(false);
        m_ui.requestLoginWd->show();
        if (error == QLatin1String("10005"))
            return true;
        if (searchType != QLatin1String("tiktok_account_favorites")) {
            m_ui.requestLoginWd->setTexts(tr("Authorize TikTok to enable in-app search and unlock"),
                                          tr("of Favorites, Liked, and private videos."));
            return true;
        }
        // false on purpose: showFailure still runs for the favorites and hides its address panel
        // for this code, so the prompt isn't joined by a second message.
        m_ui.requestLoginWd->updateBrandTexts();
        return false;
    }
    // Any other code takes down a prompt left by an earlier reply.
    m_ui.requestLoginWd->hide();
    return false;
}

// Shows what went wrong, in one of two ways. With datetime 0 or less the whole view changes to a
// panel; above 0 the results stay and only the list footer changes, since earlier pages are still
// worth showing.
void SearchPage::showFailure(bool isSearchKeyword, int datetime, int siteType, const QString &searchType,
                             const QString &searchUrl, int httpcode, const QString &response)
{
    QJsonObject reply;
    const QString error = parseJsonObject(response, reply) == 0 ? errorOf(reply) : QString();
    if (datetime <= 0) {
        // Reported only on this path, so a failed further page doesn't count as a failed search.
        reportSearchFailure(siteType, searchType, isSearchKeyword);
        hideNoResultPanels();
        if (httpcode != 200) {
            // No answer (the engine's transfer error) or the service failed:
            // nothing is known about the results, and trying again may help.
            m_ui.searchNetworkError->show();
        } else if (isSearchKeyword) {
            if (searchType != QLatin1String("Music")) {
                m_ui.searchNoFound->show();
                m_ui.searchNoFoundUrl->hide();
            } else {
                // A site without music results moves on to its videos,
                // unless the page has gone or started another request by
                // then: a late move would search again over that request.
                const int request = m_requestId;
                QTimer::singleShot(kMusicFallbackDelayMs, this, [this, siteType, request] {
                    if (m_requestId == request)
                        emit Search::instance()->sChangeSearchType(siteType, QStringLiteral("Videos"));
                });
            }
        } else {
            // An address that led to nothing. The contact line is hidden for channel and account
            // lists and shown for other addresses.
            m_ui.searchNoFoundUrl->show();
            m_ui.searchNoFound->hide();
            if (searchType == QLatin1String("yt_channel_videos") || searchType == QLatin1String("yt_channel_shorts")
                || searchType == QLatin1String("yt_channel_streams")) {
                m_ui.searchNoFoundUrl->setContactVisible(false);
            } else if (searchType == QLatin1String("tiktok_account_videos")
                       || searchType == QLatin1String("tiktok_account_liked")
                       || searchType == QLatin1String("tiktok_account_favorites")) {
                // There is nothing to download from an account's empty list; the next ordinary
                // reply enables the button again.
                m_ui.searchTitleWd2->setBatchDownEnabled(3, false);
                m_ui.searchNoFoundUrl->setContactVisible(false);
                // handleLoginCodes already shows its prompt for this pair of list and code.
                if (searchType == QLatin1String("tiktok_account_favorites") && error == QLatin1String("30005"))
                    m_ui.searchNoFoundUrl->hide();
            } else {
                m_ui.searchNoFoundUrl->setContactVisible(true);
            }
            m_ui.searchNoFoundUrl->setSearchType(searchType);
        }
        m_ui.listWidgetContainer->hide();
        // Leaves batch selection as well, as the list it worked on is hidden.
        setMode(1);
        updateTitlesWd(isSearchKeyword, siteType, searchType, searchUrl, error, false);
    } else {
        // In a batch mode, 2 or 4, the footer stays hidden. Otherwise it appears for a request
        // that failed, and stays hidden when the request succeeded but brought no results.
        if (m_mode >= 2) {
            m_ui.nextSearchWd->hide();
        } else if (httpcode != 200 || error != QLatin1String(kSuccess)) {
            m_ui.nextSearchWd->show();
        } else {
            m_ui.nextSearchWd->hide();
        }
        // Set even when the footer is hidden, so that it doesn't keep showing the loading state
        // that onNextPage gave it.
        m_ui.nextSearchWd->showRetry();
    }
    // Runs on both paths: the button stays usable when earlier pages left results in the list and
    // is disabled when there are none.
    updateHeaderDownloadButton(searchType);
}

// Sends one general event per failed search and, for YouTube keyword searches, a second one per
// tab. A failed "Music" keyword search there sends "search_keywords_failed" and
// "search_keywords_YT_Music_failed"; a failed address sends just "search_url_failed".
void SearchPage::reportSearchFailure(int siteType, const QString &searchType, bool isSearchKeyword)
{
    GAnalytics *analytics = GAnalytics::instance();
    analytics->sendEvent(isSearchKeyword ? QStringLiteral("search_keywords_failed")
                                         : QStringLiteral("search_url_failed"));
    if (!isSearchKeyword || siteType != SiteYouTube)
        return;
    if (searchType == QLatin1String("Videos"))
        analytics->sendEvent(QStringLiteral("search_keywords_YT_Videos_failed"));
    else if (searchType == QLatin1String("Music"))
        analytics->sendEvent(QStringLiteral("search_keywords_YT_Music_failed"));
    else if (searchType == QLatin1String("Shorts"))
        analytics->sendEvent(QStringLiteral("search_keywords_YT_Shorts_failed"));
}
