// What the main result row does when the user acts on it: the one-click
// download, the "Download" button that asks the engine for the formats,
// the preview, the retry and log-in after a failed parse and the change of
// the save folder.

#include "search/SearchListItemWd.h"

#include "account/GAnalytics.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "search/ListItemPrivateData.h"
#include "search/OneClickDownload.h"
#include "search/SearchListSharedState.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefCookiesManage.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QUrl>

namespace {

// Looks the text up in the "WebParseWd" translation context, so a text such as "Download" must be
// listed there; tr() would search this class's own context instead.
QString webParseText(const char *source)
{
    return QCoreApplication::translate("WebParseWd", source);
}

QString arrowPicture(bool up)
{
    return QStringLiteral(":/image/download_list_widget/arrow_%1_velkora.png")
        .arg(up ? QStringLiteral("up") : QStringLiteral("down"));
}

// Null for a row without an item and for an item that is in no list, so callers check the result
// before they scroll.
QListWidget *listOf(QListWidgetItem *item)
{
    return item ? item->listWidget() : nullptr;
}

} // namespace

// Only one-character parts change and no part is added: "1:2:03" becomes "01:02:03", "4:05"
// becomes "04:05", and an empty text stays empty.
QString SearchListItemWd::formatDuration(const QString &text)
{
    QStringList parts = text.split(QLatin1Char(':'));
    for (QString &part : parts) {
        if (part.size() == 1)
            part.prepend(QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}

// Replaces the whole list, whereas setSubtitles appends to it.
void SearchListItemWd::sortSubtitles(const QJsonArray &list)
{
    m_subtitles = FormatLists::englishFirst(list);
}

// Any configured format other than "mp4" is treated as music, type 1.
void SearchListItemWd::onQuickDownloadBtnClicked()
{
    const QString format = Config::instance()->getSettingsDownloadFormat();
    const int type = format == QLatin1String("mp4") ? 2 : 1;
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_one_click"));
    quickDownload(type, Config::instance()->getSettingsDownloadQuality());
}

// Works from the row's own fields, without the detail panel or a parse reply, so it can run before
// the formats were ever asked for. The item must be complete before submit, which is the last
// step.
void SearchListItemWd::quickDownload(int type, int quality)
{
    const OneClickSource source{m_title, m_url, m_duration, m_thumbnailUrl,
                                m_needChangeLocation, m_checkedLocation, m_bit};
    QJsonObject item = OneClickDownload::item(source, type, quality);
    item.insert(QStringLiteral("playlistTitle"), itemData() ? itemData()->getPlaylistTitle() : QString());
    item.insert(QStringLiteral("searchType"), itemData() ? itemData()->getSearchType() : QString());
    const QString audioTrack = Config::instance()->getSearchAudioTrackLanguage();
    // An unset setting is the original audio as well.
    if (!audioTrack.isEmpty() && audioTrack != QLatin1String("Original Audio"))
        item.insert(QStringLiteral("audioTrackLanguage"), audioTrack);
    OneClickDownload::submit(this, source, item);
}

// The button is a toggle whose meaning follows the row's state: it cancels a running parse, clears
// a shown failure, hides an open format list, shows one that was already filled, or starts the
// first parse. The early returns keep the first two cases from falling through to a new request.
void SearchListItemWd::onSearchItemDownloadBtnClicked()
{
    if (!m_moreFormatsReported) {
        m_moreFormatsReported = true;
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_more_format"));
    }
    // m_detail starts out null and is used below without a check, so the panel has to be set up
    // first.
    initDetailInfo();
    if (isParsing()) {
        collapseDetail();
        return;
    }
    // This click only puts the failure away; the next one asks the engine again. With the id at 0,
    // a late answer that carries another id is dropped by onParseUtubedlUrl.
    if (!isFormatListShown() && isParseFailed()) {
        setParseFailed(false);
        m_ui.downloadBtnIcon->setPixmap(QPixmap(arrowPicture(false)));
        m_ui.downloadBtnTitle->setText(webParseText("Download"));
        m_parseCallbackId = 0;
        return;
    }
    // "Cancel" stays the caption both while loading and when the list opens; only the branch that
    // hides the list changes it.
    QString text = tr("Cancel");
    setAsExpandedItem();
    if (isFormatListShown()) {
        setFormatListShown(false);
        text = webParseText("Download");
    } else if (m_isParsed) {
        setFormatListShown(true);
    } else {
        m_detail->loadingBlock->show();
        setParsing(true);
    }
    m_ui.downloadBtnTitle->setText(text);
    m_shownFolder = StoragePath::instance()->currentLocation(false);
    m_detail->searchItemPathLabel->setText(elideTextMiddle(m_shownFolder, m_detail->searchItemPathLabel->font(), 310));
    // A good reply kept in the record is replayed without asking the engine. The id is set to 1
    // first because onParseUtubedlUrl drops any answer whose id differs from m_parseCallbackId. If
    // the list is already filled, that call returns at once.
    ListItemPrivateData *record = itemData();
    if (record && record->isParseResultOk()) {
        m_parseCallbackId = 1;
        onParseUtubedlUrl(1, 200, record->getParseReply(), 0, 0);
    }
    // Tested again because the replay above sets m_isParsed when it succeeds. The engine is asked
    // only when there was no stored reply or it gave no formats.
    if (!m_isParsed) {
        const QString address = QUrl::fromEncoded(m_url.toUtf8()).toString();
        m_parseCallbackId = Zarovudoridera::instance()->parseUtubedlUrl(address, 0, 0);
        if (record)
            record->setParseCallbackId(m_parseCallbackId);
    }
    if (QListWidget *list = listOf(listItem()))
        list->scrollToItem(listItem());
    // isVisible() is false while any parent is hidden, so the row's state bits are checked as
    // well.
    const bool open = m_detail->detailBlock->isVisible() || m_detail->loadingBlock->isVisible()
                      || isFormatListShown() || isParsing();
    m_ui.downloadBtnIcon->setPixmap(QPixmap(arrowPicture(open)));
}

// A second click stops the preview. Otherwise the player widget from the shared state moves into
// this row: adding it to the layout takes it out of the row that held it before, and
// playerHostItem records the new host. The address is handed over only after the widget is in
// place.
void SearchListItemWd::onSearchItemPlayBtnClicked()
{
    initDetailInfo();
    if (isPlaying()) {
        stopPlay();
        return;
    }
    setAsPlayingItem();
    m_ui.searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    if (QSharedPointer<SearchListSharedState> state = sharedState()) {
        state->playerHostItem = this;
        if (state->playerWidget) {
            m_detail->horizontalLayout_16->addWidget(state->playerWidget);
            state->playerWidget->show();
        }
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_result_preview"),
                                      QStringLiteral("view_time"), m_duration);
    setPlaying(true);
    qDebug() << "[Player]" << m_playerUrl;
    setVideoData(m_playerUrl);
    QListWidget *list = listOf(listItem());
    if (!list)
        return;
    const int row = list->row(listItem());
    // Bringing the next row to the bottom edge leaves this row and its preview in view above it.
    // The last row has no next one: in a list of 5, row 4 asks for item 5, gets null and falls
    // back to item 4, itself.
    QListWidgetItem *target = list->item(row + 1);
    if (!target)
        target = list->item(list->count() - 1);
    if (!target)
        target = listItem();
    list->scrollToItem(target, QAbstractItemView::PositionAtBottom);
}

// One button serves both failure kinds. It acts only on a failed row with no request under way,
// which is why the failure paths of onParseUtubedlUrl set the callback id back to 0.
void SearchListItemWd::onSearchItemRetryBtnClicked()
{
    initDetailInfo();
    if (m_parseCallbackId != 0 || !isParseFailed())
        return;
    ListItemPrivateData *record = itemData();
    // showParseFailure shows this label for a plain failure and hides it for a log-in one, so its
    // own hidden flag tells "Retry" from "Login".
    if (!m_detail->mp3BtnTitle_3->isHidden()) {
        setParsing(true);
        const QString address = QUrl::fromEncoded(m_url.toUtf8()).toString();
        m_parseCallbackId = Zarovudoridera::instance()->parseUtubedlUrl(address, 0, 0);
        if (record)
            record->setParseCallbackId(m_parseCallbackId);
        return;
    }
    // The log-in addresses come from the failed reply kept in the record, so they are read before
    // the record is reset below. Without a record, or with a reply that is not JSON, both are
    // empty.
    const QJsonObject code = QJsonDocument::fromJson(record ? record->getParseReply().toUtf8() : QByteArray())
                                 .object()
                                 .value(QStringLiteral("code"))
                                 .toObject();
    const QString redirectUrl = code.value(QStringLiteral("redirect_url")).toString();
    const QString sourceUrl = code.value(QStringLiteral("source_url")).toString();
    QString cookies;
    // Only the result of the lookup matters here, the cookie text is not used. The address comes
    // from the reply, so it must be a web address before a log-in page is requested for it.
    if (!CefCookiesManage::instance()->cookiesForUrl(redirectUrl, cookies)) {
        if (isWebAddress(redirectUrl))
            CefCookiesManage::instance()->requestWebLogin(redirectUrl, sourceUrl, QString(),
                                                          CefCookiesManage::LinkParse, -1);
        else
            qWarning() << "[SearchListItemWd] log-in address refused:" << redirectUrl;
    }
    if (record)
        record->resetParseResult(false);
    // Whether or not a log-in was requested, the row returns to its "Download" state, and the
    // user's next click starts a fresh parse.
    setParseFailed(false);
    m_parseCallbackId = 0;
    clearStates(true);
    m_ui.downloadBtnIcon->setPixmap(QPixmap(arrowPicture(false)));
    m_ui.downloadBtnTitle->setText(webParseText("Download"));
}

void SearchListItemWd::onSearchItemChangeBtnClicked()
{
    initDetailInfo();
    QString folder;
    // A cancelled choice leaves the shown folder and both location fields as they were.
    if (!FormatLists::chooseSaveFolder(this, tr("Change saved Folder"), m_shownFolder, QStringLiteral("Search"),
                                       folder, m_needChangeLocation))
        return;
    m_shownFolder = folder;
    m_detail->searchItemPathLabel->setText(elideTextMiddle(folder, m_detail->searchItemPathLabel->font(), 310));
    // The flag and the folder belong together: with the flag off the folder is emptied, and
    // downloadChoice then sends an empty saveLocation.
    m_checkedLocation = m_needChangeLocation ? folder : QString();
}
