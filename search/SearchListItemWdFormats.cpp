// The result row's format panel: the engine's parse reply turned into the
// audio and video columns with their subtitle and track choices, the request
// that the panel's Download hands to the download manager, the broadcast
// banner of a page's first row and the quick-download button's texts.

#include "search/SearchListItemWd.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "app/Pages.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "dialogs/DiskSpaceCheck.h"
#include "engine/DataManage.h"
#include "search/FormatLists.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemQualityWd.h"
#include "store/Config.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

using namespace FormatLists;

// Earlier entries stay and only the new batch is reordered, so an English entry of a second batch
// still comes after the whole first batch.
void SearchListItemWd::setSubtitles(const QJsonArray &subtitles)
{
    for (const QJsonValue &entry : englishFirst(subtitles))
        m_subtitles.append(entry);
}

// Switches the failure block between its two forms. The visibility of mp3BtnTitle_3 is more than
// looks: onSearchItemRetryBtnClicked reads it to decide between a new parse and a log-in. The
// panel must exist before this is called.
void SearchListItemWd::showParseFailure(bool login)
{
    m_loginFailure = login;
    m_detail->mp3BtnTitle_3->setVisible(!login);
    m_detail->mp3BtnIcon_3->setText(login ? tr("Login") : tr("Retry"));
    m_detail->label_10->setVisible(login);
    m_detail->label_7->setVisible(!login);
}

// Turns one parse reply into the filled format panel or into a failure state. An answer to a
// cancelled or older request has a different id and is dropped, and so is any answer after the
// list was filled. Failures set the id back to 0 so that Retry accepts a click, and they mark the
// row as failed only while it is still waiting.
void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpCode, const QString &reply, int page, int downloadIdx)
{
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallbackId || m_formatListFilled)
        return;
    m_isParsed = false;
    setDetailHeight(0);
    initDetailInfo();

    // A transport failure is never a log-in matter, so the block offers "Retry". If the row no
    // longer waits, nothing is shown.
    if (httpCode != 200) {
        m_parseCallbackId = 0;
        if (!isParsing())
            return;
        setParseFailed(true);
        showParseFailure(false);
        return;
    }
    QJsonObject root;
    // parseJsonObject returns 0 on success, so any other value means the reply could not be read.
    if (parseJsonObject(reply, root) != 0) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }
    // Success is the text "0000" at code.error, as in {"code":{"error":"0000"},"data":{}}. A reply
    // without that field gives an empty string and counts as a failure.
    const QString code = root.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
    if (code != QLatin1String("0000")) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        showParseFailure(isLoginCode(code));
        return;
    }

    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    storeMeta(data);
    const QJsonArray audios = data.value(QStringLiteral("audios")).toArray();
    const QJsonArray videos = data.value(QStringLiteral("videos")).toArray();
    const QJsonArray images = data.value(QStringLiteral("images")).toArray();
    // Only a row whose kind is still unset takes it from the reply, with videos before audios
    // before images: 3 videos and 2 audios give 3, audios alone give 1. downloadChoice derives its
    // fallback extension from this value.
    if (m_bit == -1) {
        if (!videos.isEmpty())
            m_bit = 3;
        else if (!audios.isEmpty())
            m_bit = 1;
        else if (!images.isEmpty())
            m_bit = 4;
    }
    // A reply without a single format is a failure too. m_formatListFilled is still false here, so
    // a later reply can fill the panel.
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }

    // From here on further replies are ignored. The builders only add widgets and remove none, so
    // a second pass would double the columns.
    m_formatListFilled = true;
    setSubtitles(data.value(QStringLiteral("subtitles")).toArray());
    // The detail height is summed by hand: 90 as the base, 22 for subtitles, 22 for audio tracks,
    // plus the columns. With both choices and columns of 200 the result is 90 + 22 + 22 + 200 =
    // 334.
    int height = 90;
    if (!m_subtitles.isEmpty()) {
        fillSubtitleCombo();
        height += 22;
    }
    m_detail->subtitleConWd->setVisible(AppInfo::instance()->appName() != QLatin1String("Wexalo")
                                        && !m_subtitles.isEmpty());

    // Without audios of its own, mp3 is a conversion of the page's video:
    // a page whose video has no sound offers none, and its video is checked.
    const bool silent = withoutSound(audios, videos);
    // One state passes through both builders, so all rows join the same button group and only one
    // can be checked. The default row, last button and track names read below are therefore
    // results of both columns together.
    BuildState state;
    state.group = m_quickButtonGroup;
    state.tracks = m_detail->audioTrackCombo;
    state.preferMp4 = AppInfo::instance()->useMP4() || silent;
    const QString app = AppInfo::instance()->appName();
    // Each builder appends its column to the same layout, so the order of the calls is the order
    // on screen: video comes first in these two apps, audio in the others.
    if (app == QLatin1String("Corlimo") || app == QLatin1String("Nimbrel")) {
        buildVideoFormatList(videos, state);
        if (!silent)
            buildAudioFormatList(audios, state);
    } else {
        if (!silent)
            buildAudioFormatList(audios, state);
        buildVideoFormatList(videos, state);
    }
    if (state.trackNames.isEmpty())
        m_detail->audioTrackWd->hide();
    // isHidden() reads the widget's own flag. isVisible() would also be false while the panel
    // around it is not shown yet, and the 22 would be missing.
    if (!m_detail->audioTrackWd->isHidden())
        height += 22;

    // addSpacerItem belongs to QBoxLayout, hence the cast: the layout set in the form has to stay
    // a horizontal box. The spacer takes the spare width, so the columns keep together at one
    // side.
    QLayout *columns = m_detail->qualityWd->layout();
    static_cast<QHBoxLayout *>(columns)->addSpacerItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Measured only now that both columns are in the layout. The same number fixes the height of
    // the widget and enters the detail height, so the two agree.
    const int columnsHeight = columns->totalSizeHint().height();
    height += columnsHeight;
    m_detail->qualityWd->setFixedHeight(columnsHeight);
    setDetailHeight(height);

    // When the builders chose no default, the last button is checked, so that Download has a row
    // to work with.
    if (!state.defaultChecked && state.lastButton)
        state.lastButton->setChecked(true);
    // Set only after everything is built. If the user stopped waiting in the meantime, the filled
    // panel stays hidden and the next click on the button shows it without a new request.
    m_isParsed = true;
    if (isParsing())
        setFormatListShown(true);
    if (state.defaultRow)
        setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, state.defaultRow->getOutputExt()));
}

// Kept as text because the reply itself is not stored in this row, while downloadChoice needs this
// part later for the downloadInfo entry.
void SearchListItemWd::storeMeta(const QJsonObject &data)
{
    m_meta = metaText(data);
}

void SearchListItemWd::fillSubtitleCombo()
{
    // The qualifier is needed: the bare name would find this member function, which takes no
    // arguments, before the helper of the namespace.
    FormatLists::fillSubtitleCombo(m_detail->subtitlesCombo, m_subtitles,
                                   Config::instance()->getSearchSubtitleLanguage(), true);
}

// Unlike the video builder it does not stop at an empty list. An mp3 row without a link is a valid
// choice, which downloadChoice turns into a quick download.
void SearchListItemWd::buildAudioFormatList(const QJsonArray &audios, BuildState &state)
{
    auto *container = new QWidget(this);
    m_detail->qualityWd->layout()->addWidget(container);
    container->setMinimumWidth(250);
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout must already be on the container, since the rows are added to the container that
    // is passed in. The stored track language is the one quickDownload reads too.
    addAudioRows(container, audios, Config::instance()->getSearchAudioTrackLanguage(), state);
}

// Without videos no column is added at all. Otherwise the rows go into a scroll area, so a long
// list can scroll inside the panel.
void SearchListItemWd::buildVideoFormatList(const QJsonArray &videos, BuildState &state)
{
    if (videos.isEmpty())
        return;
    auto *scroll = new QScrollArea(this);
    scroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    m_detail->qualityWd->layout()->addWidget(scroll);
    scroll->setMinimumWidth(250);
    auto *container = new QWidget(this);
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    addVideoRows(container, videos, true, state);
    // Leaves 20 pixels of room below the last row.
    auto *filler = new QWidget(container);
    filler->setMinimumSize(10, 20);
    layout->addWidget(filler);
    // Done last because a scroll area needs the widget's layout to be in place when it takes the
    // widget over. From then on the scroll area owns the container.
    scroll->setWidget(container);
}

// Null when no row is checked, so callers test the result.
SearchListItemQualityWd *SearchListItemWd::checkedFormatRow() const
{
    return checkedRow(m_quickButtonGroup);
}

// The button sits directly inside its format row, so the parent leads to the row; a button with
// another parent is ignored. The repeat badge depends on address and extension together, so it has
// to follow the checked row: a result already saved as mp3 may still be new as mp4.
void SearchListItemWd::onQuickBtnClick(QAbstractButton *button)
{
    auto *row = button ? qobject_cast<SearchListItemQualityWd *>(button->parentWidget()) : nullptr;
    if (!row)
        return;
    setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, row->getOutputExt()));
}

// With the panel set up and the batch check box hidden, the checked row counts more than the
// format passed in: if "mp4" is announced while an mp3 row is checked, the badge answers for that
// row's extension. In batch mode, or with no row checked, the passed format is used.
void SearchListItemWd::onUpdateRepeatDownTag(const QString &format)
{
    QString shown = format;
    if (m_detail && m_ui.batchItemCheckbox->isHidden()) {
        if (SearchListItemQualityWd *row = checkedFormatRow())
            shown = row->getOutputExt();
    }
    setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, shown));
}

// The slot receives the text on display, but the setting keeps the data stored behind that entry.
// A text that matches no entry leaves the setting alone.
void SearchListItemWd::onSubtitlesLanguageChanced(const QString &text)
{
    QString code;
    if (m_detail && dataOfText(m_detail->subtitlesCombo, text, code))
        Config::instance()->setSearchSubtitleLanguage(code);
}

// Saved as soon as it is picked, so later one-click downloads and newly built audio lists start
// from the same track.
void SearchListItemWd::onAudioTrackLanguageChanced(const QString &text)
{
    QString track;
    if (m_detail && dataOfText(m_detail->audioTrackCombo, text, track))
        Config::instance()->setSearchAudioTrackLanguage(track);
}

// Collects the row's fields first and then lets the checked format row override the extension and
// supply quality and link. It also works before the panel exists, because it does not create one.
SearchListItemWd::DownloadChoice SearchListItemWd::downloadChoice() const
{
    DownloadChoice choice;
    // A fallback by the row's kind, used only if no format row is checked; for any other kind it
    // stays empty.
    QString ext;
    if (m_bit == 1)
        ext = QStringLiteral("mp3");
    else if (m_bit == 2 || m_bit == 3)
        ext = QStringLiteral("mp4");
    else if (m_bit == 4)
        ext = QStringLiteral("jpg");

    const QComboBox *subtitles = m_detail ? m_detail->subtitlesCombo : nullptr;
    const QComboBox *tracks = m_detail ? m_detail->audioTrackCombo : nullptr;
    const QString subtitleUrl = currentData(subtitles, kSubtitleUrlRole);
    const QString trackLink = currentData(tracks, kTrackLinkRole);

    QJsonObject &request = choice.request;
    request.insert(QStringLiteral("name"), m_title);
    request.insert(QStringLiteral("duration"), m_duration);
    // Empty means no folder was chosen for this row; the chosen path is sent only together with
    // its flag.
    request.insert(QStringLiteral("saveLocation"), m_needChangeLocation ? m_checkedLocation : QString());
    request.insert(QStringLiteral("totalSize"), m_fileSize.toInt());
    request.insert(QStringLiteral("subtitles"), subtitleUrl);
    request.insert(QStringLiteral("downloadUrl"), m_url);
    request.insert(QStringLiteral("thumbnail"), m_thumbnailUrl);
    request.insert(QStringLiteral("playlistTitle"), itemData() ? itemData()->getPlaylistTitle() : QString());
    request.insert(QStringLiteral("searchType"), itemData() ? itemData()->getSearchType() : QString());

    int quality = 0;
    QString link;
    const SearchListItemQualityWd *row = checkedFormatRow();
    if (row) {
        quality = qualityNumber(row->getType(), row->getQuality());
        link = row->getUrl();
        ext = row->getOutputExt();
    }
    // Inserted only after the checked row had its say: a row of kind 3 starts with "mp4" but sends
    // "mp3" when an mp3 row is checked.
    request.insert(QStringLiteral("ext"), ext);
    // An mp3 without a link has nothing to fetch directly, so the caller gets the quality for a
    // quick download instead. The request returned with it has no downloadInfo and is not meant to
    // be submitted.
    if (link.isEmpty() && ext == QLatin1String("mp3")) {
        choice.quickDownload = true;
        choice.quality = quality;
        return choice;
    }
    request.insert(QStringLiteral("downloadInfo"), downloadInfo(row, trackLink, m_meta, true));
    return choice;
}

// The disk space question comes first, so a user who prefers another folder leaves before anything
// is counted, saved or queued.
void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    initDetailInfo();
    const QString saveLocation = m_needChangeLocation ? m_checkedLocation : QString();
    // The folder is resolved only for the space check: a blank choice means the current download
    // folder. The request itself still carries the row's own value, which may be empty.
    const QString folder =
        saveLocation.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false) : saveLocation;
    if (confirmDiskSpace(folder) == DiskSpaceAnswer::ChangePath) {
        Pages::instance()->showSettingPage();
        return;
    }

    const QString trackLink = currentData(m_detail->audioTrackCombo, kTrackLinkRole);
    GAnalytics::instance()->sendEvent(trackLink.isEmpty() ? QStringLiteral("dl_original_audio")
                                                          : QStringLiteral("dl_other_audio"));
    const DownloadChoice choice = downloadChoice();
    if (choice.quickDownload) {
        // No audio in the reply: the one-click download converts the video.
        quickDownload(1, choice.quality);
        return;
    }
    // The log gets a copy with the address queries removed, while the download manager receives
    // the request unchanged.
    qDebug().noquote() << "[downloadInfo]"
                       << QJsonDocument(withoutQueries(choice.request).toObject()).toJson(QJsonDocument::Compact);
    // The choices in use become the stored defaults, from which the next panel preselects its
    // subtitle and track.
    Config::instance()->setSearchAudioTrackLanguage(currentData(m_detail->audioTrackCombo, Qt::UserRole));
    Config::instance()->setSearchSubtitleLanguage(currentData(m_detail->subtitlesCombo, Qt::UserRole));
    DataManage::instance()->addDownload(choice.request, false);
}

// Only the row with number 1 carries the banner. The slot can run many times; each run takes the
// current item and places it anew, and an item without a picture path hides the block.
void SearchListItemWd::onAdInfoUpdate()
{
    if (m_index != 1)
        return;
    std::shared_ptr<AdItem> item = Ad::instance()->getAdItem(QStringLiteral("SearchResultList"));
    if (!item)
        return;
    m_adItem = item;
    GAnalytics::instance()->sendEvent(QStringLiteral("ad_view_search_result_banner"));
    if (item->newProductBannerUrl.isEmpty()) {
        setAdShown(false);
        return;
    }
    initDetailInfo();
    placeAdPicture();
    // The picture starts at y inside the block, so the block needs y + height: an offset of 10 and
    // a height of 90 give 100. Equal minimum and maximum fix it there.
    m_detail->adBlock->setMinimumHeight(item->y + item->height);
    m_detail->adBlock->setMaximumHeight(item->y + item->height);
    setAdShown(true);
    GAnalytics::instance()->sendEvent(Ad::instance()->lastSearchByKeyword
                                          ? QStringLiteral("ad_view_search_keywords_result_banner")
                                          : QStringLiteral("ad_view_search_url_result_banner"));
}

// Can be repeated for the same item, for instance when the row's width changes. A picture already
// shown stays until the new decode is ready, and the placeholder covers the place only before the
// first one.
void SearchListItemWd::placeAdPicture()
{
    const std::shared_ptr<AdItem> item = m_adItem;
    if (!item || !m_detail)
        return;
    // A banner without a width of its own spans the row from x on.
    const int pictureWidth = item->width != 0 ? item->width : width() - item->x;
    // With a width of 0, an x of 20 and a row 800 wide, the banner gets 780 and so ends at the
    // row's right edge.
    const QRect place(item->x, item->y, pictureWidth, item->height);
    if (fileExists(item->newProductBannerUrl)) {
        m_detail->adPic->setGeometry(place);
        m_detail->adPic->setFixedSize(place.size());
        // The label stretches whatever it holds to its fixed size, so an earlier decode still
        // fills the new place until the next one arrives.
        m_detail->adPic->setScaledContents(true);
    }
    QLabel *placeholder = m_detail->adPlaceholder;
    placeholder->setGeometry(place);
    placeholder->setVisible(!m_adPictureShown);
    if (!m_adPictureShown)
        placeholder->setPixmap(bannerPlaceholder(place.size(), devicePixelRatioF()));
    // Decoded off the GUI thread within the loader's bounds, no larger than
    // the label stretches it to; a file that is no picture leaves the label
    // as it was. One a transfer still writes is not yet a picture: the
    // service publishes the item again once it is.
    if (fileExists(item->newProductBannerUrl) && !PictureTransfers::isWriting(item->newProductBannerUrl)) {
        // Screen pixels, not layout units: 780 x 90 at a ratio of 2 asks for 1560 x 180, so the
        // picture stays sharp on dense screens.
        const QSize shownAt = place.size() * devicePixelRatioF();
        // Only the newest decode counts. The id check in the callback also drops an answer that
        // belongs to an earlier load.
        PictureLater::instance()->cancel(m_adDecodeId);
        m_adDecodeId = PictureLater::instance()->load(
            item->newProductBannerUrl, shownAt, Qt::KeepAspectRatioByExpanding, this,
            [this](int id, const QImage &image, PictureLoader::Verdict) {
                if (id != m_adDecodeId)
                    return;
                m_adDecodeId = -1;
                // After a failed decode the label and the placeholder stay as they are, and a
                // later call can try again.
                if (image.isNull() || !m_detail)
                    return;
                m_detail->adPic->setPixmap(QPixmap::fromImage(image));
                m_adPictureShown = true;
                m_detail->adPlaceholder->hide();
            });
    }
}

// The kind of change makes no difference: the banner is looked up again each time.
void SearchListItemWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

void SearchListItemWd::onAdPicClicked()
{
    // In batch mode a click on the picture also toggles the row's check, as a click meant for the
    // row would otherwise be lost on the banner.
    if (isBatchMode())
        toggleChecked();
    if (!m_adItem)
        return;
    // The link comes from the broadcast server: only web addresses open.
    const QString link = m_adItem->url;
    if (!isWebAddress(link)) {
        qWarning() << "[banner] ignored a link of scheme" << QUrl(link).scheme();
    } else if (m_adItem->clickType == 0) {
        // clickType picks the place where the link opens: 0 the system browser, 1 the app's own
        // browsing page, 2 a frame page. Any other value opens nothing. The events below are sent
        // in every case.
        openUrlInBrowser(link);
    } else if (m_adItem->clickType == 1) {
        Pages::instance()->browseUrl(link, false);
    } else if (m_adItem->clickType == 2) {
        Pages::instance()->openFrameUrl(link);
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("Conversion"), QStringLiteral("ad_click"),
                                      QStringLiteral("ad_id"), QStringLiteral("search_result_banner"));
    GAnalytics::instance()->sendEvent(Ad::instance()->lastSearchByKeyword
                                          ? QStringLiteral("ad_click_search_keywords_result_banner")
                                          : QStringLiteral("ad_click_search_url_result_banner"));
}

// The label stays empty for a quality that does not belong to the format. MP3 with 320 reads
// "Download MP3 320k" and MP4 with 2160 reads "Download MP4 4K", but MP4 with 320 names no
// quality.
void SearchListItemWd::updateQuickDownloadTip()
{
    const QString format = downloadFormat().toUpper();
    const int quality = Config::instance()->getSettingsDownloadQuality();
    QString label;
    if (format == QLatin1String("MP3")) {
        if (quality == 320 || quality == 192 || quality == 128)
            label = QStringLiteral("%1k").arg(quality);
    } else if (format == QLatin1String("MP4")) {
        switch (quality) {
        case 8640: label = tr("Best"); break;
        case 4320: label = QStringLiteral("8K"); break;
        case 2160: label = QStringLiteral("4K"); break;
        case 1440: label = QStringLiteral("2K"); break;
        case 1080:
        case 720:
        case 480:
        case 360:
        case 240: label = QStringLiteral("%1p").arg(quality); break;
        default: break;
        }
    }
    m_ui.searchItemQuickDownloadBtn->setToolTip(
        smallLabelHtml(tr("Download") + QLatin1Char(' ') + format + QLatin1Char(' ') + label));
}

// The button text follows the format in both modes. The badge is updated here only while the batch
// check box is hidden.
void SearchListItemWd::onFastDownloadFormatChanged()
{
    const QString format = downloadFormat().toLower();
    m_ui.mp3BtnText->setText(format);
    if (m_ui.batchItemCheckbox->isHidden())
        setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, format));
}

void SearchListItemWd::onSearchItemTitleClicked()
{
    // Result addresses come from the engine's reply: only web pages open.
    if (!isWebAddress(m_url)) {
        // Only the scheme is logged, not the whole address.
        qWarning() << "[searchItemTitle] ignored a link of scheme" << QUrl(m_url).scheme();
        return;
    }
    Pages::instance()->browseUrl(m_url, true);
}
