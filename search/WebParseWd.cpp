/*
 * Shows what can be downloaded from one web page and starts the download. setUrl begins a parse,
 * and m_parseCallbackId ties the later reply to it; onParseUtubedlUrl then leads to the retry
 * view, to a log-in or to fill. fill builds the audio and video rows, whose buttons share
 * m_qualityGroup, and loads the subtitle and track combos. The download handler reads its request
 * back from that state: the checked row, the combos and the stored title, duration and addresses.
 * A linkless mp3 row goes to the batch worker, anything else to addDownload.
 */
#include "search/WebParseWd.h"

#include "ui_WebParseWd.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/FormatLists.h"
#include "search/OneClickDownload.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchRowHooks.h"
#include "store/Config.h"
#include "web/CefCookiesManage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QJsonDocument>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>

using namespace FormatLists;

namespace {

// A missing key and a value that is not a string both give an empty string, so callers need only
// test for emptiness.
QString member(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The engine gives the length in seconds and the view count as a number,
// 0 where the page said nothing; other sources give both as text, already
// as people read them.
QString durationText(const QJsonValue &value)
{
    // The cap comes before the cast because converting a double beyond the int range is undefined.
    // A length of 75.9 is formatted as 75 seconds, and 0.4 gives no text at all.
    if (value.isDouble())
        return value.toDouble() >= 1 ? formatDuration(int(qMin(value.toDouble(), double(INT_MAX)))) : QString();
    return value.toString();
}

QString viewCountText(const QJsonValue &value)
{
    // The cap lies just below the qint64 maximum of about 9.22e18. That maximum itself has no
    // exact double and would round up to a value that no longer fits.
    if (value.isDouble())
        return value.toDouble() >= 1 ? formatCount(qint64(qMin(value.toDouble(), 9.0e18))) : QString();
    return value.toString();
}

// A column of format rows: a vertical layout without spacing or margins.
QWidget *newColumn(QWidget *parent, int minimumWidth)
{
    // The parent given here is temporary: adding the column to a layout or a scroll area gives it
    // its final parent, which then owns it.
    auto *column = new QWidget(parent);
    column->setMinimumWidth(minimumWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return column;
}

QScrollArea *newScrollArea(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    scroll->setMinimumWidth(250);
    return scroll;
}

} // namespace

WebParseWd::WebParseWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::WebParseWd)
{
    m_ui->setupUi(this);
    // The page's title is text, whatever markup it holds.
    m_ui->searchItemTitle->setTextFormat(Qt::PlainText);

    m_ui->loadingLabel->start();
    m_ui->loadingLabel->setMaxDotDiameter(6.0f);
    m_ui->loadingLabel->setMinDotDiameter(1.0f);

    // Audio and video rows join this one exclusive group, so checking a row in one column unchecks
    // the row in the other.
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);

    m_ui->retryBlock->hide();
    m_ui->loadingBlock->show();
    m_ui->detailBlock->hide();
    m_ui->mainBlock->hide();
    m_ui->mp3BtnTitle_3->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 50));
    shadow->setOffset(4, 4);
    // Replaces only the horizontal part of the offset above, so the shadow falls 2 to the right
    // and 4 down.
    shadow->setXOffset(2);
    setGraphicsEffect(shadow);

    for (QFrame *block : {m_ui->loadingBlock, m_ui->mainBlock, m_ui->retryBlock, m_ui->detailBlock})
        block->setFrameShape(QFrame::NoFrame);

    // These colours are read once, so a panel that already exists keeps the ones it was built
    // with.
    const QString accent = AppColor::accent();
    const QString hover = AppColor::accentHover();
    const QString buttonText = AppColor::instance()->appButtonText();
    const QString accentText = AppColor::instance()->appAccentText();
    m_ui->label_3->setStyleSheet(QStringLiteral("font-size: 14px; color: %1; ").arg(accentText));
    // The rules are appended to the form's own sheet: what the form sets for other widgets stays,
    // and among equally specific rules the later one wins.
    m_ui->widget_9->setStyleSheet(
        m_ui->widget_9->styleSheet()
        + QStringLiteral("QPushButton#searchItemRetryBtn { background: %1; border-radius: 8px; font-size: 16px; "
                         "color: %3;\t}QPushButton#searchItemRetryBtn:hover { background: %2; }")
              .arg(accent, hover, buttonText));
    // The buttons' texts are labels of their own, white in the form.
    for (QLabel *label : {m_ui->mp3BtnIcon_3, m_ui->mp3BtnIcon_2})
        label->setStyleSheet(label->styleSheet().replace(QLatin1String("#FFFFFF"), buttonText));
    m_ui->searchItemChangeBtn->setStyleSheet(QStringLiteral("border: 0; font-size: 12px;  color: %1;").arg(accentText));
    m_ui->widget_14->setStyleSheet(
        m_ui->widget_14->styleSheet()
        + QStringLiteral("QPushButton#searchItemQualityDownloadBtn { background: %1; border-radius: 8px; "
                         "font-size: 16px; color: %3; }QPushButton#searchItemQualityDownloadBtn:hover { "
                         "background: %2; }")
              .arg(accent, hover, buttonText));

    connect(m_ui->searchItemRetryBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemRetryBtnClicked);
    connect(m_ui->searchItemChangeBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemChangeBtnClicked);
    connect(m_ui->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &WebParseWd::onSearchItemQualityDownloadBtnClicked);

    showSaveFolder(StoragePath::instance()->currentLocation(false));

    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &WebParseWd::onUseLocation);
    // The engine and the image search are shared, so their signals also bring answers to requests
    // made elsewhere. The slots compare ids and ignore what is not theirs.
    connect(Zarovudoridera::instance(), &Zarovudoridera::sParseUtubedlUrl, this, &WebParseWd::onParseUtubedlUrl);
    connect(Zarovudoridera::instance(), &Zarovudoridera::sResetParseCallbackIdChange, this,
            &WebParseWd::onResetParseCallbackIdChange);
    connect(Search::instance(), &Search::sUpdateImage, this, &WebParseWd::onUpdateImage);
}

WebParseWd::~WebParseWd()
{
    // Frees only the struct of pointers made by uic; the widgets themselves are children of the
    // panel and go with it.
    delete m_ui;
}

// An address equal to the current one does nothing, even after a failed parse; parsing it again
// takes the Retry button. m_pageUrl has to be set before the parse starts, because the retry slot
// reads it from there.
void WebParseWd::setUrl(const QString &url)
{
    if (url == m_pageUrl)
        return;
    show();
    m_pageUrl = url;
    showSaveFolder(StoragePath::instance()->currentLocation(false));
    onSearchItemRetryBtnClicked();
}

// Expects loadingBlock, retryBlock or detailBlock. Passing mainBlock would hide everything, since
// that block follows detailBlock.
void WebParseWd::showOnly(QWidget *view)
{
    m_ui->loadingBlock->setVisible(view == m_ui->loadingBlock);
    m_ui->retryBlock->setVisible(view == m_ui->retryBlock);
    // The header belongs to the formats.
    m_ui->mainBlock->setVisible(view == m_ui->detailBlock);
    m_ui->detailBlock->setVisible(view == m_ui->detailBlock);
    update();
}

void WebParseWd::showFailure()
{
    showOnly(m_ui->retryBlock);
}

// Serves both the first parse and every retry. The new id replaces the old one, so a late reply to
// an earlier parse is dropped.
void WebParseWd::onSearchItemRetryBtnClicked()
{
    showOnly(m_ui->loadingBlock);
    // Decodes percent-encoded characters for the engine where that keeps the address readable:
    // %C3%A9 becomes é. Tolerant mode also accepts addresses with small encoding mistakes.
    const QString address = QUrl::fromEncoded(m_pageUrl.toUtf8(), QUrl::TolerantMode).toString();
    m_parseCallbackId = Zarovudoridera::instance()->parseUtubedlUrl(address, 0, 0);
}

void WebParseWd::onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx)
{
    if (callbackId != m_parseCallbackId)
        return;
    if (httpcode != 200) {
        // Forgets the request, so a second reply under the same id cannot change the view any
        // more.
        m_parseCallbackId = -1;
        showFailure();
        return;
    }
    QJsonObject root;
    const bool isObject = parseJsonObject(response, root) == 0;
    const QJsonObject code = root.value(QStringLiteral("code")).toObject();
    const QString error = member(code, "error");
    if (isObject && isLoginCode(error)) {
        const QString loginUrl = member(code, "redirect_url");
        const QString sourceUrl = member(code, "source_url");
        // The log-in page opens for the user's credentials: only a web
        // address of the reply may be opened there.
        if (!isWebAddress(loginUrl) || !isWebAddress(sourceUrl)) {
            // Only the schemes are logged, because the full addresses may carry private values in
            // their queries.
            qWarning() << "[WebParseWd] log-in addresses refused, schemes" << QUrl(loginUrl).scheme()
                       << QUrl(sourceUrl).scheme();
            showFailure();
            return;
        }
        QString param;
        CefCookiesManage::appendListNumber(page, param);
        CefCookiesManage::appendListNumber(downloadIdx, param);
        // The engine parses again after the log-in and announces the new id.
        CefCookiesManage::instance()->requestWebLogin(loginUrl, sourceUrl, param,
                                                      CefCookiesManage::LinkRedirectParse, m_parseCallbackId);
        // The loading view stays up during the log-in. m_parseCallbackId still holds the old id
        // until onResetParseCallbackIdChange replaces it.
        return;
    }
    // Success is the exact text 0000, so a reply without a code object, or with the code as a
    // number, counts as a failure.
    if (!isObject || error != QLatin1String("0000")) {
        showFailure();
        return;
    }
    if (!fill(root.value(QStringLiteral("data")).toObject()))
        showFailure();
}

// Without this swap the reply to the repeated parse would fail the id check in onParseUtubedlUrl.
// If this panel waits for 7 and the change is from 7 to 12, it now waits for 12; a panel waiting
// for 9 is unaffected.
void WebParseWd::onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId)
{
    if (oldCallbackId == m_parseCallbackId)
        m_parseCallbackId = newCallbackId;
}

// Returns false, with the view and the old rows untouched, when the reply lists no media; the
// caller then shows the failure. Otherwise it replaces everything that belongs to the previous
// page.
bool WebParseWd::fill(const QJsonObject &data)
{
    m_metaText = FormatLists::metaText(data);
    const QJsonArray audios = data.value(QStringLiteral("audios")).toArray();
    const QJsonArray videos = data.value(QStringLiteral("videos")).toArray();
    const QJsonArray images = data.value(QStringLiteral("images")).toArray();
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty())
        return false;
    showOnly(m_ui->detailBlock);

    const QJsonObject info = data.value(QStringLiteral("info")).toObject();
    setTitle(member(info, "title").simplified());
    setThumbnail(member(info, "thumbnail"));
    setDuration(durationText(info.value(QStringLiteral("duration"))));
    setViews(viewCountText(info.value(QStringLiteral("view_count"))).trimmed(), member(info, "publishedAt").trimmed());

    fillSubtitles(data.value(QStringLiteral("subtitles")).toArray());
    // Has to run before the new rows are built: old and new rows would otherwise share the group,
    // and checkedRow could find a row of the previous page.
    clearColumns();

    // Without audios of its own, mp3 is a conversion of the page's video:
    // a page whose video has no sound offers none, and its video is checked.
    const bool silent = withoutSound(audios, videos);
    // Both lambdas below write into this one state, so after they have run it tells whether either
    // column checked a default row.
    BuildState state;
    state.group = m_qualityGroup;
    state.tracks = m_ui->audioTrackCom;
    state.preferMp4 = AppInfo::instance()->useMP4() || silent;
    QLayout *columns = m_ui->qualityWd->layout();
    const auto addAudio = [&] {
        if (silent) {
            // The combo outlives the page. Entries left from the previous one would put their
            // track link into this page's download.
            m_ui->audioTrackCom->clear();
            return;
        }
        if (audios.isEmpty()) {
            // This column goes into the layout directly, without a scroll area. clearColumns copes
            // with both forms because it searches below whatever widget the layout holds.
            QWidget *column = newColumn(this, 250);
            columns->addWidget(column);
            addAudioRows(column, audios, QString(), state);
            m_ui->audioTrackCom->clear();
            return;
        }
        QScrollArea *scroll = newScrollArea(this);
        columns->addWidget(scroll);
        QWidget *column = newColumn(this, 230);
        addAudioRows(column, audios, Config::instance()->getSearchAudioTrackLanguage(), state);
        // Set only after the rows are in: the scroll area is not resizable, so it sizes the column
        // to its size hint at this call and would not count rows added later.
        scroll->setWidget(column);
    };
    const auto addVideo = [&] {
        if (videos.isEmpty())
            return;
        QScrollArea *scroll = newScrollArea(this);
        columns->addWidget(scroll);
        QWidget *column = newColumn(this, 250);
        addVideoRows(column, videos, false, state);
        scroll->setWidget(column);
    };
    const QString app = AppInfo::instance()->appName();
    // The calling order decides which column stands first, and also which rows are built last,
    // which matters for the fallback to state.lastButton below.
    if (app == QLatin1String("Corlimo") || app == QLatin1String("Nimbrel")) {
        addVideo();
        addAudio();
    } else {
        addAudio();
        addVideo();
    }
    m_audioTrackNames = state.trackNames;
    // Makes sure that a row is checked if any was built. Without one, the download handler would
    // send a request with an empty ext.
    if (!state.defaultChecked && state.lastButton)
        state.lastButton->setChecked(true);
    m_ui->audioTrackWd->setVisible(!m_audioTrackNames.isEmpty());
    // The cast is unchecked, so the form must keep a horizontal layout in qualityWd. The spacer
    // takes the spare width after the columns; clearColumns removes it along with them, so spacers
    // do not pile up over several pages.
    static_cast<QHBoxLayout *>(columns)->addSpacerItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return true;
}

void WebParseWd::fillSubtitles(const QJsonArray &subtitles)
{
    m_subtitleEntries = englishFirst(subtitles);
    IconDropdown *combo = m_ui->subtitlesCombo;
    if (m_subtitleEntries.isEmpty()) {
        // Clearing matters as well as hiding, because the download handler reads the combo even
        // when it is not visible.
        combo->clear();
        combo->hide();
    } else {
        fillSubtitleCombo(combo, m_subtitleEntries, Config::instance()->getSearchSubtitleLanguage(), false);
        combo->show();
    }
    m_ui->subtitleLab->setVisible(!m_subtitleEntries.isEmpty());
}

// The columns of the previous page go, and their rows leave the group, so
// that the group holds only the rows on show.
void WebParseWd::clearColumns()
{
    QLayout *columns = m_ui->qualityWd->layout();
    while (QLayoutItem *item = columns->takeAt(0)) {
        if (QWidget *column = item->widget()) {
            // findChildren searches at every depth, so it also finds rows that sit in a column
            // inside a scroll area.
            for (SearchListItemQualityWd *row : column->findChildren<SearchListItemQualityWd *>())
                m_qualityGroup->removeButton(row->getButton());
            // takeAt hands over only the layout item, which does not own its widget, so both need
            // deleting. For the spacer, widget() is null and only the item goes.
            delete column;
        }
        delete item;
    }
}

// The full title is kept for the download request, while the label shows it cut to 480 pixels. The
// tooltip is HTML and needs the title escaped; the label is plain text and would show the escapes
// literally.
void WebParseWd::setTitle(const QString &title)
{
    m_titleText = title;
    m_ui->searchItemTitle->setText(elideTextRight(title, m_ui->searchItemTitle->font(), 480));
    m_ui->searchItemTitle->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
}

void WebParseWd::setViews(const QString &viewCount, const QString &published)
{
    m_viewCount = viewCount;
    m_published = published;
    showViews();
}

// A count of 1.2K and a date of 2 days ago give "1.2K views - 2 days ago"; with one part missing
// the other stands alone, and with neither the label is hidden.
void WebParseWd::showViews()
{
    QString views = m_viewCount.isEmpty() ? QString() : m_viewCount + tr(" views");
    if (!m_published.isEmpty())
        views = views.isEmpty() ? m_published : views + tr(" - ") + m_published;
    m_ui->searchViewsLabel->setText(views);
    m_ui->searchViewsLabel->setVisible(!views.isEmpty());
}

void WebParseWd::setDuration(const QString &duration)
{
    m_durationText = duration;
    m_ui->searchItemDuration->setText(duration);
    // A page without a length (a live stream, a picture) gets no badge.
    m_ui->searchItemDuration->setVisible(!duration.trimmed().isEmpty());
}

// The placeholder stays until the picture arrives. Taking a new request id also shuts out a late
// picture of the previous page.
void WebParseWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    m_ui->searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    m_imageRequestId = Search::instance()->requestImage(url);
}

void WebParseWd::onUpdateImage(int callbackId, const QImage &img)
{
    if (callbackId != m_imageRequestId || img.isNull())
        return;
    m_ui->searchItemSnapshot->setPixmap(
        letterboxed(QPixmap::fromImage(img), QSize(160, 90), QColor(247, 247, 247, 255)));
}

// The label may lose the middle of a long path, so m_saveFolder keeps the whole one as the
// starting point for the folder dialog.
void WebParseWd::showSaveFolder(const QString &folder)
{
    m_saveFolder = folder;
    m_ui->searchItemPathLabel->setText(elideTextMiddle(folder, m_ui->searchItemPathLabel->font(), 356));
}

void WebParseWd::onSearchItemChangeBtnClicked()
{
    QString folder;
    bool custom = false;
    if (!chooseSaveFolder(this, tr("Change saved Folder"), m_saveFolder, QStringLiteral("Browse"), folder, custom))
        return;
    showSaveFolder(folder);
    // The flag and the path change together: a choice that is not custom empties the path, and the
    // download then uses the standard folder.
    m_customLocationSet = custom;
    m_customLocation = custom ? folder : QString();
}

void WebParseWd::onUseLocation(int locationId, const QString &location)
{
    Q_UNUSED(locationId)
    showSaveFolder(location);
}

// Stores the entry's code, not its shown text. A text that matches no entry leaves the setting as
// it was.
void WebParseWd::onSubtitlesLanguageChanced(const QString &text)
{
    QString code;
    if (dataOfText(m_ui->subtitlesCombo, text, code))
        Config::instance()->setSearchSubtitleLanguage(code);
}

void WebParseWd::onAudioTrackLanguageChanced(const QString &text)
{
    QString track;
    if (dataOfText(m_ui->audioTrackCom, text, track))
        Config::instance()->setSearchAudioTrackLanguage(track);
}

void WebParseWd::onSubtitlesCheckToggled(bool bToggled)
{
    Config::instance()->setSearchIsDownloadSubtitles(!bToggled);
}

// The shadow lies outside the panel, over the browser's page, which is
// drawn on the graphics card: a change that repaints only some children
// leaves the shadow beside them unpainted, a white band in it. A new view
// or a new layout repaints the whole panel, and with it the whole shadow.
bool WebParseWd::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        update();
    return handled;
}

// Texts are renewed one by one, so a new fixed text in the form needs its line here to follow the
// language.
void WebParseWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->label_3->setText(tr("Loading..."));
    m_ui->label_8->setText(tr("Parsing failed"));
    m_ui->label_7->setText(tr("Please try again later."));
    m_ui->mp3BtnIcon_3->setText(tr("Retry"));
    m_ui->subtitleLab->setText(tr("Subtitles/Lyrics"));
    m_ui->audioTrackLab->setText(tr("Audio Track"));
    m_ui->searchItemChangeBtn->setText(tr("Change"));
    m_ui->mp3BtnIcon_2->setText(tr("Download"));
    // The word for views is translated too, so the line is rebuilt from the stored count and date.
    showViews();
}

void WebParseWd::onSearchItemQualityDownloadBtnClicked()
{
    // The panel is dismissed first, so it is gone even when the disk space check below ends the
    // download.
    emit sHideWd();
    GAnalytics *analytics = GAnalytics::instance();
    analytics->sendEvent(QStringLiteral("dl_downloads_browse"));
    // An empty saveLocation stands for the standard folder and goes into the request as it is. The
    // disk check needs a real path, so folder resolves it.
    const QString saveLocation = m_customLocationSet ? m_customLocation : QString();
    const QString folder =
        saveLocation.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false) : saveLocation;
    if (!SearchRowHooks::confirmDiskSpace(nullptr, folder))
        return;

    // Each combo entry carries two strings: an address for the request, and a code or track name
    // to be remembered in the settings.
    const QString subtitleUrl = currentData(m_ui->subtitlesCombo, kSubtitleUrlRole);
    const QString subtitleCode = currentData(m_ui->subtitlesCombo, Qt::UserRole);
    const QString trackLink = currentData(m_ui->audioTrackCom, kTrackLinkRole);
    const QString trackName = currentData(m_ui->audioTrackCom, Qt::UserRole);
    analytics->sendEvent(trackLink.isEmpty() ? QStringLiteral("dl_original_audio")
                                             : QStringLiteral("dl_other_audio"));

    QJsonObject request{{QStringLiteral("name"), m_titleText},
                        {QStringLiteral("duration"), m_durationText},
                        {QStringLiteral("saveLocation"), saveLocation},
                        {QStringLiteral("totalSize"), 0},
                        {QStringLiteral("subtitles"), subtitleUrl},
                        {QStringLiteral("downloadUrl"), m_pageUrl},
                        {QStringLiteral("thumbnail"), m_thumbnailUrl}};
    const SearchListItemQualityWd *row = checkedRow(m_qualityGroup);
    // Only the batch route at the end uses this number; the direct route describes the row through
    // downloadInfo.
    const int quality = row ? qualityNumber(row->getType(), row->getQuality()) : 0;
    const QString link = row ? row->getUrl() : QString();
    const QString ext = row ? row->getOutputExt() : QString();
    request.insert(QStringLiteral("ext"), ext);
    request.insert(QStringLiteral("downloadInfo"), downloadInfo(row, trackLink, m_metaText, false));

    // Only an mp3 row without a link falls through to the batch route. An mp3 with its own link, a
    // row of another format without one, and even no checked row at all are handed to addDownload.
    if (!link.isEmpty() || ext != QLatin1String("mp3")) {
        // Only the logged copy passes through withoutQueries; addDownload receives the request
        // unchanged.
        qDebug().noquote() << "[downloadInfo]"
                           << QJsonDocument(withoutQueries(request).toObject()).toJson(QJsonDocument::Compact);
        Config::instance()->setSearchAudioTrackLanguage(trackName);
        Config::instance()->setSearchSubtitleLanguage(subtitleCode);
        DataManage::instance()->addDownload(request, false);
        return;
    }
    // A placeholder mp3 row: the batch worker converts the page's media.
    OneClickSource source;
    source.title = m_titleText;
    source.url = m_pageUrl;
    source.duration = m_durationText;
    source.thumbnailUrl = m_thumbnailUrl;
    // Both values are passed on, so the worker can tell a folder chosen in this panel from the
    // standard one.
    source.needChangeLocation = m_customLocationSet;
    source.checkedLocation = m_customLocation;
    // The batch call takes a list, so the single page is wrapped in an array of one item.
    DataManage::instance()->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{OneClickDownload::item(source, 1, quality)}}}, true);
}
