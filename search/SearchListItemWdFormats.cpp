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
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "dialogs/DiskSpaceCheck.h"
#include "engine/DataManage.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemAudioWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemVideoWd.h"
#include "store/Config.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const int kSubtitleRole = 1234;
const int kTrackLinkRole = 1235;
const char kNone[] = "None";
const char kOriginalAudio[] = "Original Audio";

bool isLoginCode(const QString &code)
{
    return code == QLatin1String("10003") || code == QLatin1String("100032");
}

// "320k" gives 320, "1080p" 1080: the number before the type's letter, or
// the whole text when the letter is absent; 0 when it is no number.
int qualityNumber(int type, const QString &qualityText)
{
    const QString text = qualityText.toLower();
    QString number = text;
    if (type >= 1 && type <= 3) {
        const int cut = text.indexOf(QLatin1Char(type == 1 ? 'k' : 'p'));
        if (cut >= 0)
            number = text.left(cut);
    }
    return number.toInt();
}

// Media links can carry signed per-user tokens: the log keeps every address
// only up to its query.
QJsonValue withoutQueries(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withoutQueries(it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withoutQueries(element));
        return array;
    }
    if (value.isString()) {
        // Backup links are several addresses joined by a double quote.
        QStringList parts = value.toString().split(QLatin1Char('"'));
        for (QString &part : parts) {
            const int query = part.indexOf(QLatin1Char('?'));
            if (query >= 0 && part.contains(QLatin1String("://")))
                part = part.left(query);
        }
        return parts.join(QLatin1Char('"'));
    }
    return value;
}

QString comboData(const QComboBox *combo, int role)
{
    if (!combo || combo->count() == 0 || combo->currentIndex() < 0)
        return QString();
    return combo->currentData(role).toString();
}

// The user data of the first item whose text is exactly text.
bool dataOfText(const QComboBox *combo, const QString &text, QString &data)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    data = combo->itemData(index).toString();
    return true;
}

} // namespace

void SearchListItemWd::setSubtitles(const QJsonArray &subtitles)
{
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (subtitles.at(i).toObject().value(QStringLiteral("showname")).toString().toLower()
            == QLatin1String("english")) {
            english = i;
            break;
        }
    }
    if (english >= 0)
        m_subtitles.append(subtitles.at(english));
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            m_subtitles.append(subtitles.at(i));
    }
}

void SearchListItemWd::showParseFailure(bool login)
{
    m_loginFailure = login;
    m_detail->mp3BtnTitle_3->setVisible(!login);
    m_detail->mp3BtnIcon_3->setText(login ? tr("Login") : tr("Retry"));
    m_detail->label_10->setVisible(login);
    m_detail->label_7->setVisible(!login);
}

void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpCode, const QString &reply, int page, int downloadIdx)
{
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallbackId || m_formatListFilled)
        return;
    m_isParsed = false;
    setDetailHeight(0);
    initDetailInfo();

    if (httpCode != 200) {
        m_parseCallbackId = 0;
        if (!isParsing())
            return;
        setParseFailed(true);
        showParseFailure(false);
        return;
    }
    QJsonObject root;
    if (parseJsonObject(reply, root) != 0) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }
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
    if (m_bit == -1) {
        if (!videos.isEmpty())
            m_bit = 3;
        else if (!audios.isEmpty())
            m_bit = 1;
        else if (!images.isEmpty())
            m_bit = 4;
    }
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }

    m_formatListFilled = true;
    setSubtitles(data.value(QStringLiteral("subtitles")).toArray());
    int height = 90;
    if (!m_subtitles.isEmpty()) {
        fillSubtitleCombo();
        height += 22;
    }
    m_detail->subtitleConWd->setVisible(AppInfo::instance()->appName() != QLatin1String("Wexalo")
                                        && !m_subtitles.isEmpty());

    FormatBuildState state;
    const QString app = AppInfo::instance()->appName();
    if (app == QLatin1String("Corlimo") || app == QLatin1String("Nimbrel")) {
        buildVideoFormatList(videos, state);
        buildAudioFormatList(audios, state);
    } else {
        buildAudioFormatList(audios, state);
        buildVideoFormatList(videos, state);
    }
    if (state.trackNames.isEmpty())
        m_detail->audioTrackWd->hide();
    if (!m_detail->audioTrackWd->isHidden())
        height += 22;

    QLayout *columns = m_detail->qualityWd->layout();
    static_cast<QHBoxLayout *>(columns)->addSpacerItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const int columnsHeight = columns->totalSizeHint().height();
    height += columnsHeight;
    m_detail->qualityWd->setFixedHeight(columnsHeight);
    setDetailHeight(height);

    if (!state.defaultChecked && state.lastButton)
        state.lastButton->setChecked(true);
    m_isParsed = true;
    if (isParsing())
        setFormatListShown(true);
    if (state.defaultRow)
        setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, state.defaultRow->getOutputExt()));
}

void SearchListItemWd::storeMeta(const QJsonObject &data)
{
    m_meta.clear();
    if (data.contains(QStringLiteral("meta")))
        m_meta = QString::fromUtf8(
            QJsonDocument(data.value(QStringLiteral("meta")).toObject()).toJson(QJsonDocument::Indented));
}

void SearchListItemWd::fillSubtitleCombo()
{
    IconDropdown *combo = m_detail->subtitlesCombo;
    combo->clear();
    combo->addItem(QLatin1String(kNone), QLatin1String(kNone));
    const QString preferred = Config::instance()->getSearchSubtitleLanguage();
    int matched = -1;
    int english = -1;
    for (int i = 0; i < m_subtitles.size(); ++i) {
        const QJsonObject entry = m_subtitles.at(i).toObject();
        const QString abbr = entry.value(QStringLiteral("abbr")).toString();
        combo->addItem(entry.value(QStringLiteral("showname")).toString(), abbr);
        combo->setItemData(i + 1, entry.value(QStringLiteral("url")).toString(), kSubtitleRole);
        if (abbr.compare(preferred, Qt::CaseInsensitive) == 0)
            matched = i + 1;
        if (abbr.toLower() == QLatin1String("en"))
            english = i + 1;
    }
    int current = 1;
    if (preferred == QLatin1String(kNone) || preferred.isEmpty())
        current = 0;
    else if (matched >= 0)
        current = matched;
    else if (english >= 0)
        current = english;
    combo->setCurrentIndex(current);
}

SearchListItemQualityWd *SearchListItemWd::addFormatRow(QWidget *container, FormatBuildState &state)
{
    auto *row = new SearchListItemQualityWd(container);
    container->layout()->addWidget(row);
    m_quickButtonGroup->addButton(row->getButton());
    state.lastButton = row->getButton();
    return row;
}

void SearchListItemWd::buildAudioFormatList(const QJsonArray &audios, FormatBuildState &state)
{
    auto *container = new QWidget(this);
    m_detail->qualityWd->layout()->addWidget(container);
    container->setMinimumWidth(250);
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SearchListItemAudioWd(container));
    const bool preferMp4 = AppInfo::instance()->useMP4();

    if (audios.isEmpty()) {
        // The engine offered no audio: conversions of the video instead,
        // which the quick download produces.
        for (const QString &quality : {QStringLiteral("320k"), QStringLiteral("128k")}) {
            SearchListItemQualityWd *row = addFormatRow(container, state);
            row->setSize(QStringLiteral("--"));
            row->setExt(QStringLiteral("mp3"));
            row->setQuality(1, quality == QLatin1String("320k"), quality);
            row->setUrl(QString());
            if (quality == QLatin1String("320k") && !preferMp4 && !state.defaultChecked) {
                row->getButton()->setChecked(true);
                state.defaultChecked = true;
                state.defaultRow = row;
            }
        }
        layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
        return;
    }

    IconDropdown *tracks = m_detail->audioTrackCombo;
    tracks->clear();
    tracks->addItem(QLatin1String(kOriginalAudio), QLatin1String(kOriginalAudio));
    int position = 1;
    int preferredIndex = -1;
    int ownTrackIndex = 0;
    bool ownTrackFound = false;
    const QString preferred = Config::instance()->getSearchAudioTrackLanguage();
    state.trackNames.clear();
    int m4aState = 0;

    for (const QJsonValue &value : audios) {
        const QJsonObject entry = value.toObject();
        const QString ext = entry.value(QStringLiteral("ext")).toString();
        const QString url = entry.value(QStringLiteral("url")).toString();
        const QString track = entry.value(QStringLiteral("format_note")).toString();
        const bool isM4a = ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
        if (m4aState == 0 && isM4a)
            m4aState = 1;
        if (!track.isEmpty()) {
            state.trackNames << track;
            tracks->addItem(track, track);
            tracks->setItemData(position, url, kTrackLinkRole);
            if (!preferred.isEmpty() && track.contains(preferred, Qt::CaseInsensitive))
                preferredIndex = position;
            if (track.contains(QLatin1String("original"), Qt::CaseInsensitive)) {
                ownTrackFound = true;
                ownTrackIndex = position;
            }
            ++position;
        }
        // Tracks of one stream come as repeated m4a entries: one row for them.
        if (m4aState == 1 || !isM4a) {
            if (m4aState == 1)
                m4aState = 2;
            SearchListItemQualityWd *row = addFormatRow(container, state);
            row->setSize(entry.value(QStringLiteral("fileSize")).toString());
            row->setExt(ext);
            row->setQuality(1, entry.value(QStringLiteral("hd")).toBool(),
                            entry.value(QStringLiteral("formatNote")).toString());
            row->setUrl(url);
            if (!preferMp4 && !state.defaultChecked) {
                row->getButton()->setChecked(true);
                state.defaultChecked = true;
                state.defaultRow = row;
            }
        }
    }
    if (ownTrackFound) {
        tracks->removeItem(0);
        if (preferredIndex >= 0)
            --preferredIndex;
        --ownTrackIndex;
    }
    if (preferredIndex >= 0)
        tracks->setCurrentIndex(preferredIndex);
    else if (!state.trackNames.isEmpty())
        tracks->setCurrentIndex(ownTrackIndex);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void SearchListItemWd::buildVideoFormatList(const QJsonArray &videos, FormatBuildState &state)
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
    layout->addWidget(new SearchListItemVideoWd(container));

    for (const QJsonValue &value : videos) {
        const QJsonObject entry = value.toObject();
        const bool hasSound = entry.value(QStringLiteral("audio_exist")).toBool();
        SearchListItemQualityWd *row = addFormatRow(container, state);
        row->setExt(entry.value(QStringLiteral("ext")).toString());
        row->setQuality(2, entry.value(QStringLiteral("hd")).toBool(),
                        entry.value(QStringLiteral("formatNote")).toString());
        row->setSize(entry.value(QStringLiteral("fileSize")).toString());
        row->setUrl(entry.value(QStringLiteral("url")).toString());
        row->setOriginAudioUrl(hasSound ? QString() : entry.value(QStringLiteral("orgin_audio_url")).toString());
        if (!state.defaultChecked) {
            row->getButton()->setChecked(true);
            state.defaultChecked = true;
            state.defaultRow = row;
        }
        QStringList backups;
        for (const QJsonValue &standby : entry.value(QStringLiteral("standby_items")).toArray())
            backups << standby.toObject().value(QStringLiteral("url")).toString();
        row->setBkUrls(backups.join(QLatin1Char('"')));
    }
    auto *filler = new QWidget(container);
    filler->setMinimumSize(10, 20);
    layout->addWidget(filler);
    scroll->setWidget(container);
}

SearchListItemQualityWd *SearchListItemWd::checkedFormatRow() const
{
    for (QAbstractButton *button : m_quickButtonGroup->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    }
    return nullptr;
}

void SearchListItemWd::onQuickBtnClick(QAbstractButton *button)
{
    auto *row = button ? qobject_cast<SearchListItemQualityWd *>(button->parentWidget()) : nullptr;
    if (!row)
        return;
    setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, row->getOutputExt()));
}

void SearchListItemWd::onUpdateRepeatDownTag(const QString &format)
{
    QString shown = format;
    if (m_detail && m_ui.batchItemCheckbox->isHidden()) {
        if (SearchListItemQualityWd *row = checkedFormatRow())
            shown = row->getOutputExt();
    }
    setRepeatDown(DataManage::instance()->isRepeatDownload(m_url, shown));
}

void SearchListItemWd::onSubtitlesLanguageChanced(const QString &text)
{
    QString code;
    if (m_detail && dataOfText(m_detail->subtitlesCombo, text, code))
        Config::instance()->setSearchSubtitleLanguage(code);
}

void SearchListItemWd::onAudioTrackLanguageChanced(const QString &text)
{
    QString track;
    if (m_detail && dataOfText(m_detail->audioTrackCombo, text, track))
        Config::instance()->setSearchAudioTrackLanguage(track);
}

SearchListItemWd::DownloadChoice SearchListItemWd::downloadChoice() const
{
    DownloadChoice choice;
    QString ext;
    if (m_bit == 1)
        ext = QStringLiteral("mp3");
    else if (m_bit == 2 || m_bit == 3)
        ext = QStringLiteral("mp4");
    else if (m_bit == 4)
        ext = QStringLiteral("jpg");

    const QComboBox *subtitles = m_detail ? m_detail->subtitlesCombo : nullptr;
    const QComboBox *tracks = m_detail ? m_detail->audioTrackCombo : nullptr;
    const QString subtitleUrl = comboData(subtitles, kSubtitleRole);
    const QString trackLink = comboData(tracks, kTrackLinkRole);

    QJsonObject &request = choice.request;
    request.insert(QStringLiteral("name"), m_title);
    request.insert(QStringLiteral("duration"), m_duration);
    request.insert(QStringLiteral("saveLocation"), m_needChangeLocation ? m_checkedLocation : QString());
    request.insert(QStringLiteral("totalSize"), m_fileSize.toInt());
    request.insert(QStringLiteral("subtitles"), subtitleUrl);
    request.insert(QStringLiteral("downloadUrl"), m_url);
    request.insert(QStringLiteral("thumbnail"), m_thumbnailUrl);
    request.insert(QStringLiteral("playlistTitle"), itemData() ? itemData()->getPlaylistTitle() : QString());
    request.insert(QStringLiteral("searchType"), itemData() ? itemData()->getSearchType() : QString());

    int type = 0;
    int quality = 0;
    QString link;
    QString separateAudio;
    QString backups;
    if (const SearchListItemQualityWd *row = checkedFormatRow()) {
        type = row->getType();
        quality = qualityNumber(type, row->getQuality());
        link = row->getUrl();
        separateAudio = row->getOriginAudioUrl();
        ext = row->getOutputExt();
        backups = row->getBkUrls();
    }
    request.insert(QStringLiteral("ext"), ext);
    if (link.isEmpty() && ext == QLatin1String("mp3")) {
        choice.quickDownload = true;
        choice.quality = quality;
        return choice;
    }

    QJsonObject info;
    int bit = type;
    if (type == 1) {
        info.insert(QStringLiteral("audio"), QJsonObject{{QStringLiteral("link"), trackLink.isEmpty() ? link : trackLink},
                                                         {QStringLiteral("quality"), quality}});
    } else if (type == 2 || type == 3) {
        info.insert(QStringLiteral("video"), QJsonObject{{QStringLiteral("link"), link},
                                                         {QStringLiteral("quality"), quality},
                                                         {QStringLiteral("bkUrls"), backups}});
        if (!separateAudio.isEmpty()) {
            info.insert(QStringLiteral("audio"),
                        QJsonObject{{QStringLiteral("link"), trackLink.isEmpty() ? separateAudio : trackLink},
                                    {QStringLiteral("quality"), 0}});
            bit = 3;
        }
    } else if (type == 4) {
        info.insert(QStringLiteral("image"), QJsonObject{{QStringLiteral("link"), link},
                                                         {QStringLiteral("quality"), quality}});
    }
    info.insert(QStringLiteral("bit"), bit);
    QJsonObject meta;
    if (!m_meta.isEmpty() && parseJsonObject(m_meta, meta) != 0)
        meta = QJsonObject();
    info.insert(QStringLiteral("meta"), meta);
    request.insert(QStringLiteral("downloadInfo"), info);
    return choice;
}

void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    initDetailInfo();
    const QString saveLocation = m_needChangeLocation ? m_checkedLocation : QString();
    const QString folder =
        saveLocation.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false) : saveLocation;
    if (confirmDiskSpace(folder) == DiskSpaceAnswer::ChangePath) {
        Pages::instance()->showSettingPage();
        return;
    }

    const QString trackLink = comboData(m_detail->audioTrackCombo, kTrackLinkRole);
    GAnalytics::instance()->sendEvent(trackLink.isEmpty() ? QStringLiteral("dl_original_audio")
                                                          : QStringLiteral("dl_other_audio"));
    const DownloadChoice choice = downloadChoice();
    if (choice.quickDownload) {
        // No audio in the reply: the one-click download converts the video.
        quickDownload(1, choice.quality);
        return;
    }
    qDebug().noquote() << "[downloadInfo]"
                       << QJsonDocument(withoutQueries(choice.request).toObject()).toJson(QJsonDocument::Compact);
    Config::instance()->setSearchAudioTrackLanguage(comboData(m_detail->audioTrackCombo, Qt::UserRole));
    Config::instance()->setSearchSubtitleLanguage(comboData(m_detail->subtitlesCombo, Qt::UserRole));
    DataManage::instance()->addDownload(choice.request, false);
}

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
    const int pictureWidth = item->width != 0 ? item->width : width() - item->x;
    const QRect place(item->x, item->y, pictureWidth, item->height);
    if (fileExists(item->newProductBannerUrl)) {
        const QPixmap picture(item->newProductBannerUrl);
        m_detail->adPic->setGeometry(place);
        m_detail->adPic->setFixedSize(place.size());
        m_detail->adPic->setScaledContents(true);
        m_detail->adPic->setPixmap(picture);
    }
    m_detail->adBlock->setMinimumHeight(item->y + item->height);
    m_detail->adBlock->setMaximumHeight(item->y + item->height);
    setAdShown(true);
    GAnalytics::instance()->sendEvent(Ad::instance()->lastSearchByKeyword
                                          ? QStringLiteral("ad_view_search_keywords_result_banner")
                                          : QStringLiteral("ad_view_search_url_result_banner"));
}

void SearchListItemWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

void SearchListItemWd::onAdPicClicked()
{
    if (isBatchMode())
        toggleChecked();
    if (!m_adItem)
        return;
    // The link comes from the broadcast server: only web addresses open.
    const QString link = m_adItem->url;
    if (!isBrowserAddress(link)) {
        qWarning() << "[banner] ignored a link of scheme" << QUrl(link).scheme();
    } else if (m_adItem->clickType == 0) {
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
    if (!isBrowserAddress(m_url)) {
        qWarning() << "[searchItemTitle] ignored a link of scheme" << QUrl(m_url).scheme();
        return;
    }
    Pages::instance()->browseUrl(m_url, true);
}
