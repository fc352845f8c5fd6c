// The search page's paging: further pages on demand, automatic loading of
// a whole list for batch selection, "Show all >", the selection count and
// the bulk download of the checked results.

#include "search/SearchPage.h"

#include "app/JsonHelpers.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "paste/BatchTitleWd.h"
#include "search/FilterList.h"
#include "search/ListItemPrivateData.h"
#include "search/RequestLoginWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchResultList.h"
#include "search/SearchRowHooks.h"
#include "search/SearchTitlesWd.h"
#include "store/Config.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Gives the "checkedType" text of a bulk entry. Kinds 2 and 3 both mean video, and a number
// outside 1 to 4 gives an empty string. The kind comes from the caller's type or, on photo pages,
// from a record's bit, so both must use this numbering.
QString kindType(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("music");
    case 2:
    case 3: return QStringLiteral("video");
    case 4: return QStringLiteral("image");
    default: return QString();
    }
}

// Keep the cases in step with kindType: kind 3 is "video" there and "mp4" here. The result is also
// the format in which onBatchDownload asks the download records for repeats.
QString kindExt(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("mp3");
    case 2:
    case 3: return QStringLiteral("mp4");
    case 4: return QStringLiteral("jpg");
    default: return QString();
    }
}

// The site's favicon: the address up to the first "/" after its scheme and
// host, followed by "/favicon.ico".
QString faviconOf(const QString &url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 10);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}

} // namespace

// Counts the holder's results afresh and sets the select-all button, its icon and the
// "(checked/total)" label from them. An empty list gives "(0/0)" and an unchecked button.
void SearchPage::updateSelectionCount()
{
    if (!m_currentList)
        return;
    int checked = 0, unchecked = 0;
    m_currentList->countChecked(checked, unchecked);
    // With a mixed selection the button keeps its state, and storeItems copies that state into new
    // results. If all 20 results are checked and one is then unchecked, the label reads "(19/20)",
    // the button stays checked and the next page arrives checked.
    if (checked == 0)
        m_ui.batch_title_all_btn->setChecked(false);
    else if (unchecked == 0)
        m_ui.batch_title_all_btn->setChecked(true);
    m_ui.batch_title_number_label->setText(QStringLiteral("(%1/%2)").arg(checked).arg(checked + unchecked));
    if (checked > 0 && unchecked == 0)
        m_ui.batch_title_all_btn->setIcon(m_batchIcons[0]);
    else
        m_ui.batch_title_all_btn->setIcon(m_currentList->hasChecked() ? m_batchIcons[1] : m_batchIcons[2]);
}

void SearchPage::updateHeaderDownloadButton(const QString &searchType)
{
    // Picks the header page whose button is set: 1 for a playlist, 2 for the channel types, 0 for
    // other types, hashtags and accounts included.
    int page = 0;
    if (isPlaylistOrChannelType(searchType))
        page = searchType == QLatin1String("playlist") ? 1 : 2;
    m_ui.searchTitleWd2->setBatchDownEnabled(page, m_currentList && m_currentList->resultCount() > 0);
}

// Enters batch selection and, if asked, starts loading the remaining pages. The panels and the
// loading veil go first, so that only the list and the batch bar are left to work with.
void SearchPage::onShowBatchList(bool bAutoLoad)
{
    hideNoResultPanels();
    m_ui.requestLoginWd->hide();
    // setBatchState tells the rows first, then returns the mode, 2 or 4, that suits the list.
    setMode(setBatchState(true));
    m_isLoading = false;
    m_loadingWd->hide();
    emit sUpdateRepeatDownState(m_ui.batchTitleWd->getFormat());
    if (!bAutoLoad || !m_currentList)
        return;
    // A list already at the cap doesn't load further by itself. "Show all >" is offered only if a
    // token says that another page exists.
    if (m_currentList->resultCount() >= kAutoLoadCap) {
        m_ui.showAll->setVisible(!m_currentList->nextPageToken().isEmpty());
        return;
    }
    autoLoadNext(0);
}

// Loading is stopped before the mode changes. Mode 1 is set outright, so the mode that
// setBatchState returns is not used here.
void SearchPage::onBatchClose()
{
    setAutoLoading(false);
    setMode(1);
    setBatchState(false);
}

// Asks for one further page on demand. It does nothing during automatic loading, which sends its
// own requests with the same token. The lock is not recursive, so this must not be called while
// the page holds it.
void SearchPage::onNextPage()
{
    Search *search = Search::instance();
    if (search->isAutoLoading() || !m_currentList)
        return;
    QString token, searchType;
    {
        QMutexLocker lock(&m_mutex);
        token = m_currentList->nextPageToken();
        searchType = m_currentList->searchType();
    }
    // An empty token means that the last page has been read. The footer gives way to the end
    // label, which appears only when the list has more than one row.
    if (token.isEmpty()) {
        m_ui.loadingErrorWd->hide();
        m_ui.showAll->hide();
        m_ui.nextSearchWd->hide();
        m_ui.nextSearchWd->showRetry();
        if (m_currentListWidget && m_currentListWidget->count() > 1)
            m_ui.nomoreLabel->show();
        return;
    }
    m_ui.nextSearchWd->show();
    m_ui.nextSearchWd->showLoading();
    search->requestSearch(token, true, m_isSearchKeyword, m_filterList->isVisible(), m_siteType, searchType, false);
    m_isLoading = true;
}

// Switches the spinner, the batch bar and the engine's flag together, so they can't disagree.
// Switching off also drops the request the page waits for and ends a pending wait.
void SearchPage::setAutoLoading(bool on)
{
    if (on)
        m_ui.loading->start();
    else
        m_ui.loading->stop();
    m_ui.loading->setVisible(on);
    m_ui.batchTitleWd->setEnabled(!on);
    Search::instance()->setAutoLoading(on);
    if (on) {
        m_ui.showAll->hide();
    } else {
        // onSearchResult compares ids, so a late reply to the dropped request no longer matches
        // and is ignored.
        m_requestId = -1;
        // A wait still running sends nothing.
        ++m_autoLoadGeneration;
    }
}

// Stops automatic loading but keeps the current request id. setAutoLoading(false) resets it to -1,
// and without putting it back the reply to the search that takes over would be turned away.
void SearchPage::endAutoLoading()
{
    if (!Search::instance()->isAutoLoading())
        return;
    const int requestId = m_requestId;
    setAutoLoading(false);
    m_requestId = requestId;
}

// Starts or resumes automatic loading from the stored token. The delay may be 0, but the request
// still goes out from the event loop and not from within this call.
void SearchPage::autoLoadNext(int delayMs)
{
    if (!m_currentList)
        return;
    QString token;
    {
        QMutexLocker lock(&m_mutex);
        token = m_currentList->nextPageToken();
    }
    if (token.isEmpty()) {
        setAutoLoading(false);
        m_requestId = -1;
        return;
    }
    // Set before the wait, so that scrolling to the end meanwhile doesn't make onNextPage ask for
    // the same page.
    setAutoLoading(true);
    // A newer call makes older waits lapse: if wait 5 is pending and another call takes 6, the
    // first timer finds 5 != 6 and sends nothing.
    const int generation = ++m_autoLoadGeneration;
    SearchResultList *list = m_currentList;
    // The page stays responsive while it waits: a single-shot timer, no
    // lock held.
    QTimer::singleShot(qMax(0, delayMs), this, [this, generation, list] {
        if (generation != m_autoLoadGeneration || list != m_currentList || !Search::instance()->isAutoLoading())
            return;
        // Read again, because the token may have changed during the wait.
        QString token, searchType;
        {
            QMutexLocker lock(&m_mutex);
            token = m_currentList->nextPageToken();
            searchType = m_currentList->searchType();
        }
        m_sendingAutoRequest = true;
        m_requestId = Search::instance()->requestSearch(token, true, m_isSearchKeyword, m_filterList->isVisible(),
                                                        m_siteType, searchType, true);
        m_sendingAutoRequest = false;
    });
}

// Stores one automatically loaded page and asks for the next. No row widgets are made here;
// scrolling creates them later from the stored results.
void SearchPage::onAutoLoadResult(const QString &response, const QString &searchType)
{
    if (!m_currentList)
        return;
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0
        || reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
               != QLatin1String("0000")) {
        // The stored token is still that of the failed page, so onTryAgainAutoLoading asks for the
        // same page again.
        setAutoLoading(false);
        m_ui.loadingErrorWd->show();
        return;
    }
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    if (items.isEmpty()) {
        // Nothing more comes of an empty page: end like a last page.
        setAutoLoading(false);
        m_ui.showAll->setVisible(!m_currentList->pending().isEmpty());
        m_ui.loadingErrorWd->hide();
        return;
    }
    const bool isNextPage = data.value(QStringLiteral("is_next_page")).toBool();
    m_currentList->setNextPageToken(data.value(QStringLiteral("next_page")).toString());
    QString title = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("title")).toString();
    if (title.isEmpty()
        && (isPlaylistOrChannelType(searchType) || isAccountType(searchType) || isHashtagType(searchType)))
        title = m_currentList->firstPlaylistTitle();
    // Until the user asks for everything, results above the cap are held back. With 990 stored and
    // 20 in the page, 10 are stored and 10 wait as pending.
    storeItems(items, !m_currentList->isShowAllPages(),
               QJsonObject{{QStringLiteral("searchType"), searchType}, {QStringLiteral("playlistTitle"), title}});
    updateSelectionCount();
    if (!isNextPage) {
        setAutoLoading(false);
        // Results held back by the cap can still be stored.
        m_ui.showAll->setVisible(!m_currentList->pending().isEmpty());
        m_ui.loadingErrorWd->hide();
        return;
    }
    // Checked after storing, so the page that reaches the cap is the last one requested.
    if (!m_currentList->isShowAllPages() && m_currentList->resultCount() >= kAutoLoadCap) {
        setAutoLoading(false);
        m_ui.showAll->show();
        return;
    }
    m_sendingAutoRequest = true;
    m_requestId = Search::instance()->requestSearch(m_currentList->nextPageToken(), true, m_isSearchKeyword,
                                                    m_filterList->isVisible(), m_siteType,
                                                    m_currentList->searchType(), true);
    m_sendingAutoRequest = false;
}

void SearchPage::onTryAgainAutoLoading()
{
    m_ui.loadingErrorWd->hide();
    autoLoadNext(kRetryDelayMs);
}

// Lifts the cap for this list. The flag is set before loading goes on, so later pages are stored
// whole, and the held-back results are stored first to keep their place ahead of those pages.
void SearchPage::onShowAllPage()
{
    if (!m_currentList)
        return;
    m_ui.showAll->hide();
    m_currentList->setShowAllPages(true);
    m_currentList->storePending(g_searchResultUuid);
    updateSelectionCount();
    // With no page left, storing the held-back results is all there is.
    if (m_currentList->nextPageToken().isEmpty())
        return;
    autoLoadNext(0);
}

// Turns the checked results into one bulk download. It walks the stored records, not the rows, so
// results scrolled out of the window are included.
void SearchPage::onBatchDownload(int type, const QString &quality, const QString &path)
{
    if (!m_currentList)
        return;
    const bool photoPage = m_siteType == SiteInstagram || m_isPhotoList;
    const bool skipDownloaded = Config::instance()->isSkipDownloadedNew();
    QJsonArray entries;
    bool anyChecked = false;
    for (ListItemPrivateData *record : m_currentList->itemDataList()) {
        if (!record->isChecked())
            continue;
        anyChecked = true;
        // On photo pages each record's bit decides, so one batch can mix images and videos.
        // Elsewhere the chosen type holds for all entries.
        const int kind = photoPage ? record->getBit() : type;
        // Records stored by automatic loading never heard the repeat
        // marks: ask the download records, in the format this entry is
        // downloaded as.
        if (skipDownloaded
            && (record->isRepeatDown()
                || DataManage::instance()->isRepeatDownload(record->getUrl(), kindExt(kind)))) {
            qDebug() << "onBatchDownload" << "@skip download title: " << record->getTitle() << ",url:"
                     << record->getUrl();
            continue;
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("checkedTitle"), record->getTitle());
        entry.insert(QStringLiteral("checkedUrl"), record->getUrl());
        entry.insert(QStringLiteral("isInstagram"), photoPage);
        entry.insert(QStringLiteral("playlistTitle"), record->getPlaylistTitle());
        entry.insert(QStringLiteral("searchType"), record->getSearchType());
        if (photoPage)
            entry.insert(QStringLiteral("downloadUrl"), record->getDownloadUrl());
        entry.insert(QStringLiteral("checkedType"), kindType(kind));
        entry.insert(QStringLiteral("needChangeLocation"), !path.isEmpty());
        entry.insert(QStringLiteral("checkedLocation"), path);
        entry.insert(QStringLiteral("checkedNeedSubtitles"), false);
        entry.insert(QStringLiteral("checkedExt"), kindExt(kind));
        entry.insert(QStringLiteral("checkedQuality"), quality);
        entry.insert(QStringLiteral("checkedFavicon"), faviconOf(record->getUrl()));
        entry.insert(QStringLiteral("checkedDuration"), record->getDuration());
        entry.insert(QStringLiteral("checkedThumbnail"), record->getThumbnail());
        entry.insert(QStringLiteral("duration"), record->getDuration());
        entries.append(entry);
    }
    if (!entries.isEmpty()) {
        DataManage::instance()->batchDownload(QJsonObject{{QStringLiteral("url"), entries}}, true);
        return;
    }
    // Nothing was sent: either no result was checked, or each checked one was skipped as
    // downloaded. anyChecked tells the two apart.
    const QString text = anyChecked ? tr("Files are already downloaded.") : tr("Select to download.");
    SearchRowHooks::showToast(anyChecked, text, this, QRect(mapToGlobal(QPoint(0, 0)), size()));
}
