/*
 * Drives one result row: its title, picture and duration, its download buttons, and a detail form
 * that is built only when needed. State flags for parsing, failure, format list, playback, ad and
 * batch mode decide which blocks are visible, and updateItemSize turns them into the heights of
 * both the widget and its list item. Pictures arrive asynchronously, first as a file and then as a
 * decoded image, and each step compares a request id so that late answers are dropped. Row and
 * record keep the check mark in step through the record's signal.
 */
#include "search/SearchListItemWd.h"

#include "account/Ad.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "app/SiteDomains.h"
#include "app/StoragePath.h"
#include "app/StyleHelpers.h"
#include "app/TextHelpers.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/ListItemPrivateData.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidgetItem>
#include <QColor>
#include <QPushButton>
#include <QResizeEvent>

// Maps a record's uuid to the path of its picture file and is shared by the rows. Only the path is
// held, so a row that finds its id here still has the file decoded again.
QMap<int, QString> thumbnailCache;

namespace {

const char kBrandKey[] = "velkora";
// The faint ground of a hovered bar button.
constexpr double kBarButtonHoverAlpha = 0.08;
// How long a row's width must hold before a banner that spans it is
// decoded again at that width.
constexpr int kAdResizeSettleMs = 150;

QString brandKey()
{
    return QLatin1String(kBrandKey);
}

// Looks the text up in the "searchItemDetailInfo" context. tr() would search under this class's
// name instead and would not find translations filed there.
QString detailText(const char *source)
{
    return QCoreApplication::translate("searchItemDetailInfo", source);
}

} // namespace

// The order matters: setupUi creates the widgets that the later lines use, and updateBatchMode
// comes near the end because it shows, hides and sizes them. itemData may be null, in which case
// the record's signals are not connected.
SearchListItemWd::SearchListItemWd(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                                   QWidget *page)
    : BaseSearchItemObject(siteType, listItem, itemData, page)
    , m_page(page)
{
    m_ui.setupUi(this);
    m_ui.searchItemDuration->setScaledContents(true);
    // The check box takes no clicks of its own; its state is changed in code, by toggleChecked,
    // setChecked and onCheckedChange.
    m_ui.batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui.batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{margin-right: 16px;border-image:url(:/image/batch_chackable.png);} "
                       "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);} "
                       "QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}")
            .arg(brandKey()));
    m_quickButtonGroup = new QButtonGroup(this);
    m_quickButtonGroup->setExclusive(true);
    m_ui.searchItemDescBtn->hide();

    m_ui.horizontalLayout->setSpacing(8);
    m_ui.horizontalLayout->setContentsMargins(12, 0, 0, 0);
    m_ui.horizontalLayout_7->setSpacing(8);
    m_ui.horizontalLayout_7->setContentsMargins(12, 0, 6, 0);
    const QString labelStyle =
        QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(AppColor::instance()->appAccentText());
    for (ButtonV2 *button : {m_ui.searchItemQuickDownloadBtn, m_ui.searchItemDownloadBtn}) {
        button->setBackgroundColors(colorFromRgba(AppColor::accentAt(kBarButtonHoverAlpha)), Qt::transparent);
        button->setBorderColor(colorFromRgba(AppColor::accent()));
        button->setRadius(8);
    }
    m_ui.mp3BtnText->setStyleSheet(labelStyle);
    m_ui.downloadBtnTitle->setStyleSheet(labelStyle);
    m_ui.mp3BtnText->setText(downloadFormat().toUpper());
    m_ui.mp3BtnIcon->setScaledContents(true);
    m_ui.mp3BtnIcon->setPixmap(
        QPixmap(QStringLiteral(":/image/download_list_widget/download_arrow_%1.png").arg(brandKey())));
    // Calling the leave handlers puts the buttons into their resting state; the one for the
    // download button also loads its arrow picture.
    onQuickDownloadBtnLeave();
    onDownloadBtnLeave();
    updateQuickDownloadTip();
    updateDownloadButtonWidth(false);

    connect(m_ui.searchItemQuickDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onQuickDownloadBtnEnter);
    connect(m_ui.searchItemQuickDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onQuickDownloadBtnLeave);
    connect(m_ui.searchItemQuickDownloadBtn, &QPushButton::clicked, this, &SearchListItemWd::onQuickDownloadBtnClicked);
    connect(m_ui.searchItemDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onDownloadBtnEnter);
    connect(m_ui.searchItemDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onDownloadBtnLeave);
    connect(m_ui.searchItemDownloadBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui.searchItemPlayBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemPlayBtnClicked);
    connect(m_ui.searchItemTitle, &StdLabel::sClicked, this, &SearchListItemWd::onSearchItemTitleClicked);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchListItemWd::onAdInfoUpdate);
    // Starting a running QTimer restarts it, so a burst of resizes ends in one placeAdPicture
    // call, 150 ms after the last of them.
    m_adResizeTimer.setSingleShot(true);
    m_adResizeTimer.setInterval(kAdResizeSettleMs);
    connect(&m_adResizeTimer, &QTimer::timeout, this, &SearchListItemWd::placeAdPicture);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchListItemWd::onAdInfoUpdate);
    connect(User::instance(), &User::sUserInfoUpdate, this, &SearchListItemWd::onUserInfoUpdate);
    if (itemData) {
        // The row listens to its record, not to the engine. The engine's signal goes to the record
        // itself, so the reply still reaches the record after this row has been destroyed.
        connect(itemData, &ListItemPrivateData::sParseUtubedlUrl, this, &SearchListItemWd::onParseUtubedlUrl);
        // Rows come and go for the same record as the list scrolls: one
        // connection per record, whichever row made it.
        connect(Zarovudoridera::instance(), &Zarovudoridera::sParseUtubedlUrl, itemData,
                &ListItemPrivateData::onParseUtubedlUrl, Qt::UniqueConnection);
        connect(itemData, &ListItemPrivateData::sChecked, this, &SearchListItemWd::onCheckedChange);
    }
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchListItemWd::onUseLocation);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchListItemWd::onSettingDownloadFormatChanged);
    // This signal now has two slots. Qt runs them in the order of connection, so the tip is
    // refreshed before onFastDownloadFormatChanged runs.
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchListItemWd::onFastDownloadFormatChanged);
    connect(Config::instance(), &Config::sSettingDownloadQualityChanged, this,
            &SearchListItemWd::onSettingDownloadQualityChanged);
    // buttonClicked has more than one overload in Qt 5, so the one that passes the button has to
    // be named.
    connect(m_quickButtonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &SearchListItemWd::onQuickBtnClick);
    updateBatchMode();
    registerLanguageNotify();
}

SearchListItemWd::~SearchListItemWd()
{
    qDebug() << "~SearchListItemWd()";
    // DetailForm is created without a parent, so it is freed here. If the form was never built the
    // pointer is null, and deleting null does nothing.
    delete m_detail;
}

QString SearchListItemWd::downloadFormat() const
{
    return Config::instance()->getSettingsDownloadFormat();
}

// Sets 116 by default and 140 for the listed languages. For two languages the flag matters: "de"
// gets 145 when the row is built and 140 after a switch, "es" gets 140 when built and 116 after a
// switch.
void SearchListItemWd::updateDownloadButtonWidth(bool languageChange)
{
    const QString lang = LinkTranslatorManage::instance()->currentLanguage();
    static const QStringList wide = {QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("sv"),
                                     QStringLiteral("nl"), QStringLiteral("ja")};
    int width = 116;
    if (wide.contains(lang))
        width = 140;
    else if (lang == QLatin1String("de"))
        width = languageChange ? 140 : 145;
    else if (lang == QLatin1String("es") && !languageChange)
        width = 140;
    m_ui.searchItemDownloadBtn->setFixedWidth(width);
}

void SearchListItemWd::setIndex(int n)
{
    m_index = n;
    // Pads to two digits: 7 becomes "07", while 10 stays "10".
    m_indexText = n <= 9 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    m_ui.searchItemIndex->setText(m_indexText);
}

void SearchListItemWd::setTitle(const QString &title)
{
    // The whole title is kept because resizeEvent shortens it afresh from here; the labels hold
    // the full text until then.
    m_title = title;
    m_ui.searchItemTitle->setText(title);
    m_ui.searchItemTitle_2->setText(title);
    onAdInfoUpdate();
}

void SearchListItemWd::setInfoText(const QString &text)
{
    QString shown = text;
    // Text that begins with "views" has no count in front of it, so the bare word is taken out:
    // "views 2 days ago" keeps only " 2 days ago". "1.2M views" does not start with the word and
    // is left alone.
    if (text.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QStringLiteral("views"));
    m_ui.searchViewsLabel->setText(shown);
    m_ui.searchViewsLabel_2->setText(shown);
}

void SearchListItemWd::setDuration(const QString &text, bool isShort)
{
    m_duration = text;
    m_ui.searchItemDuration->setText(text);
    if (!text.isEmpty())
        return;
    // Reads m_url, so the URL has to be set before the duration. The test is a plain substring
    // search, which matches a domain anywhere in the address.
    const bool liveSite = m_url.contains(QLatin1String(SiteDomains::kYouTubeDomain))
                          || m_url.contains(QLatin1String(SiteDomains::kFacebookDomain))
                          || m_url.contains(QLatin1String(SiteDomains::kTikTokDomain))
                          || m_url.contains(QLatin1String(SiteDomains::kTwitchDomain));
    // An empty duration on one of these sites is taken as a live stream, unless the entry is a
    // short. The label's text is empty, so only the live picture is seen. In the other cases the
    // label is hidden.
    if (!isShort && liveSite) {
        m_ui.searchItemDuration->setFixedSize(48, 20);
        m_ui.searchItemDuration->setStyleSheet(QStringLiteral("border-image:url(:/image/download_list_widget/live.png)"));
    } else {
        m_ui.searchItemDuration->hide();
    }
}

void SearchListItemWd::showPicture(const QPixmap &picture)
{
    m_ui.searchItemSnapshot->setPixmap(roundedPixmap(picture, 6));
}

void SearchListItemWd::showLetterbox(const QPixmap &picture)
{
    // 160 x 90 is the size updateItemSize gives the snapshot outside batch mode.
    m_ui.searchItemSnapshot->setPixmap(FormatLists::letterboxed(picture, QSize(160, 90), QColor(247, 247, 247)));
}

void SearchListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    const int uuid = getUuid();
    // showFetchedPicture stores under whatever getUuid returns, so rows with id -1 would share one
    // entry. They skip the cache and have their picture requested each time.
    if (uuid == -1 || !thumbnailCache.contains(uuid)) {
        // Answered to this row alone, by id.
        m_imageRequestId = Search::instance()->requestImage(url, this, [this](int id, const QImage &, const QString &filePath) {
            onUpdateImage(id, filePath);
        });
        return;
    }
    // A picture asked for at another width is not waited for any more.
    PictureLater::instance()->cancel(m_pictureDecodeId);
    m_pictureDecodeId = PictureLater::instance()->load(
        thumbnailCache.value(uuid), QSize(), Qt::KeepAspectRatio, this,
        [this](int id, const QImage &image, PictureLoader::Verdict) {
            // The id differs when a newer load has replaced this one, and the late result is then
            // dropped. A null image leaves the current picture in place.
            if (id != m_pictureDecodeId || image.isNull())
                return;
            // No cropping is done here: where showFetchedPicture cropped a picture, it saved the
            // result to this same file. TikTok files are not rewritten, so they are letterboxed
            // again on each load.
            if (siteType() == SiteTikTok)
                showLetterbox(QPixmap::fromImage(image));
            else
                showPicture(QPixmap::fromImage(image));
        });
}

void SearchListItemWd::onUpdateImage(int requestId, const QString &filePath)
{
    // A later setThumbnail call that asks for a picture stores a new id, so the answer to the
    // earlier request stops here and cannot replace the newer picture.
    if (requestId != m_imageRequestId)
        return;
    // Within the loader's bounds, at the picture's own size: the cache
    // keeps a small copy of a large one below.
    PictureLater::instance()->cancel(m_pictureDecodeId);
    m_pictureDecodeId = PictureLater::instance()->load(
        filePath, QSize(), Qt::KeepAspectRatio, this,
        [this, filePath](int id, const QImage &image, PictureLoader::Verdict) {
            if (id == m_pictureDecodeId && !image.isNull())
                showFetchedPicture(QPixmap::fromImage(image), filePath);
        });
}

void SearchListItemWd::showFetchedPicture(QPixmap picture, const QString &filePath)
{
    // The path is cached before the crop below. As the crop is saved to the same path, later loads
    // through the cache read the cropped file.
    thumbnailCache.insert(getUuid(), filePath);
    // These pictures are shown whole on a plain ground, so they skip both the crop and the
    // rewriting of the file.
    if (siteType() == SiteTikTok) {
        if (picture.height() > 0)
            showLetterbox(picture);
        return;
    }
    if (QFile::exists(filePath)) {
        const int w = picture.width();
        const int h = picture.height();
        // The height that gives width w the shape 124:70, rounded down. A 640 x 480 picture gets
        // 361, so the copy starts at row (480 - 361) / 2 = 59, and since 640 is over 500 it is
        // reduced to 124 x 70. A 1280 x 720 picture gets 722, which is not below 720, so it is
        // neither cropped nor saved again.
        const int band = static_cast<int>(w * 70.0 / 124.0);
        // Tall pictures keep their middle band; large ones are stored small,
        // so later loads are cheap.
        if (band < h) {
            picture = picture.copy(0, (h - band) / 2, w, band);
            if (w > 500 || band > 500)
                picture = picture.scaled(124, 70, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            picture.save(filePath);
        }
    }
    showPicture(picture);
}

void SearchListItemWd::setRepeatDown(bool shown)
{
    // Created on first use as a child of the snapshot, so it moves with the picture. It sits in
    // the top right corner: a snapshot 160 wide puts it at x = 140.
    if (!m_repeatBadge) {
        m_repeatBadge = new QLabel(m_ui.searchItemSnapshot);
        m_repeatBadge->setObjectName(QStringLiteral("repeatBadge"));
        m_repeatBadge->setScaledContents(true);
        m_repeatBadge->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
        m_repeatBadge->setGeometry(m_ui.searchItemSnapshot->width() - 20, 0, 20, 20);
    }
    m_repeatBadge->setVisible(shown);
    if (itemData())
        itemData()->setRepeatDown(shown);
    qDebug() << "setRepeatDown:" << shown;
}

// Sets the row and its record without emitting checkStateChanged; only toggleChecked reports a
// change that way.
void SearchListItemWd::setChecked(bool checked)
{
    m_ui.batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
}

void SearchListItemWd::onCheckedChange(bool checked)
{
    // The change comes from the record, so the check box must not announce it again. blockSignals
    // returns the previous setting, which is put back afterwards in case signals were already
    // blocked.
    const bool blocked = m_ui.batchItemCheckbox->blockSignals(true);
    m_ui.batchItemCheckbox->setChecked(checked);
    m_ui.batchItemCheckbox->blockSignals(blocked);
}

void SearchListItemWd::toggleChecked()
{
    const bool checked = !m_ui.batchItemCheckbox->isChecked();
    m_ui.batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
    emit checkStateChanged(checked);
}

// Batch mode swaps the stacked page, hides the play button and disables the title. The size comes
// last because its height also depends on the mode.
void SearchListItemWd::updateBatchMode()
{
    const bool batch = isBatchMode();
    m_ui.batchItemCheckbox->setVisible(batch);
    m_ui.downloadedData->setVisible(!batch);
    m_ui.searchItemPlayBtn->setVisible(!batch);
    m_ui.searchItemTitle->setEnabled(!batch);
    m_ui.stackedWidget->setCurrentIndex(batch ? 1 : 0);
    updateItemSize();
}

// Call this after a change to any state flag that affects the layout, as the widget's height and
// the item's size hint must change together. The row is hidden while its parts are adjusted and
// shown again at the end, so a hidden row becomes visible. Without a list item it returns early
// and changes nothing.
void SearchListItemWd::updateItemSize()
{
    QListWidgetItem *item = listItem();
    if (!item)
        return;
    setVisible(false);
    if (isBatchMode()) {
        // The detail form does not exist until initDetailInfo has run, so each use of it here is
        // guarded.
        if (m_detail) {
            for (QFrame *frame : {m_detail->retryBlock, m_detail->moviePlayerBlock, m_detail->loadingBlock,
                                  m_detail->detailBlock, m_detail->adBlock})
                frame->hide();
        }
        // 96 is the 72 of the smaller snapshot plus margins of 12 above and below. The badge's x
        // of 108 is 128 - 20.
        item->setSizeHint(QSize(0, 96));
        m_ui.searchItemSnapshot->setFixedSize(128, 72);
        if (m_repeatBadge)
            m_repeatBadge->setGeometry(108, 0, 20, 20);
        m_ui.horizontalLayout_4->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(96);
        m_ui.headConWd->setFixedWidth(70);
    } else {
        // The 90 of the snapshot plus 12 above and 12 below. Each active state then adds its own
        // share, and the states are not treated as exclusive. While only parsing, the row is 114 +
        // 85 = 199 high.
        int height = 114;
        if (isParsing())
            height += 85;
        if (isParseFailed())
            height += 248;
        if (isFormatListShown()) {
            height += detailHeight();
            // The block is 10 lower than the space reserved for it: a detail height of 300 gives
            // 290. qMax keeps a height under 10 from turning into a negative size.
            if (m_detail)
                m_detail->detailBlock->setFixedHeight(qMax(0, detailHeight() - 10));
        }
        // An ad adds height only when its item has a banner address; y is the banner's offset from
        // the top, so it counts as well.
        if (isAdShown() && m_adItem && !m_adItem->newProductBannerUrl.isEmpty())
            height += m_adItem->height + m_adItem->y;
        if (isPlaying()) {
            height += previewHeight();
            if (m_detail)
                m_detail->moviePlayerBlock->setFixedHeight(previewHeight());
        }
        // The item is 3 taller than the widget, which leaves a gap before the next row.
        item->setSizeHint(QSize(0, height + 3));
        m_ui.searchItemSnapshot->setFixedSize(160, 90);
        if (m_repeatBadge)
            m_repeatBadge->setGeometry(140, 0, 20, 20);
        m_ui.horizontalLayout_4->setContentsMargins(8, 12, 0, 12);
        setFixedHeight(height);
        if (m_detail) {
            m_detail->retryBlock->setVisible(isParseFailed());
            m_detail->moviePlayerBlock->setVisible(isPlaying());
            m_detail->loadingBlock->setVisible(isParsing());
            m_detail->detailBlock->setVisible(isFormatListShown());
            m_detail->adBlock->setVisible(isAdShown());
        }
        m_ui.headConWd->setFixedWidth(40);
    }
    setVisible(true);
    update();
}

void SearchListItemWd::initDetailInfo()
{
    // The form is built once per row; later calls keep the existing widgets and their connections.
    if (m_detail)
        return;
    m_detail = new DetailForm;
    DetailForm &d = *m_detail;
    d.setupUi(m_ui.detailBlockWd);
    // All blocks start hidden. updateItemSize later shows those whose flag is set.
    for (QFrame *frame : {d.retryBlock, d.moviePlayerBlock, d.loadingBlock, d.descBlock, d.detailBlock, d.adBlock}) {
        frame->hide();
        frame->setFrameShape(QFrame::NoFrame);
    }
    d.loadingLabel->setMaxDotDiameter(6);
    d.loadingLabel->setMinDotDiameter(1);
    d.loadingLabel->start();
    d.mp3BtnTitle_3->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));
    const QString accentText = AppColor::instance()->appAccentText();
    d.label_3->setStyleSheet(QStringLiteral("font-size: 14px;  color: %1;").arg(accentText));
    d.searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; font-size: 12px;  color: %1; text-align:bottom;").arg(accentText));
    const QString buttonText = AppColor::instance()->appButtonText();
    // Appended to the form's own sheet, so its existing rules stay in force. The numbers in arg()
    // go by value, not by position: %1 is the accent, %2 its hover shade and %3 the text colour.
    d.widget_9->setStyleSheet(d.widget_9->styleSheet()
                              + QStringLiteral("QPushButton#searchItemRetryBtn { background: %1; border-radius: 8px;\t"
                                               "font-size: 16px;  color: %3; }QPushButton#searchItemRetryBtn:hover { "
                                               "background: %2; }")
                                    .arg(AppColor::accent(), AppColor::accentHover(), buttonText));
    d.widget_14->setStyleSheet(d.widget_14->styleSheet()
                               + QStringLiteral("QPushButton#searchItemQualityDownloadBtn { background: %1; "
                                                "border-radius: 8px; font-size: 16px; color: %3; "
                                                "}QPushButton#searchItemQualityDownloadBtn:hover { background: %2; }")
                                     .arg(AppColor::accent(), AppColor::accentHover(), buttonText));
    // The buttons' texts are labels of their own, white in the form.
    for (QLabel *label : {d.mp3BtnIcon_3, d.mp3BtnIcon_2})
        label->setStyleSheet(label->styleSheet().replace(QLatin1String("#FFFFFF"), buttonText));
    connect(d.searchItemRetryBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemRetryBtnClicked);
    connect(d.searchItemChangeBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemChangeBtnClicked);
    connect(d.searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemQualityDownloadBtnClicked);
    connect(d.adPic, &StdLabel::sClicked, this, &SearchListItemWd::onAdPicClicked);
    // The full path is kept here because the label holds only a shortened form of it.
    m_shownFolder = StoragePath::instance()->currentLocation(false);
    d.searchItemPathLabel->setText(elideTextMiddle(m_shownFolder, d.searchItemPathLabel->font(), 310));

    // Must exist before retranslateDetailForm runs, which checks only m_detail and then sets this
    // tip's text.
    m_audioTrackTip = new BubbleTipsWidget(parentWidget(), false);
    m_audioTrackTip->setAnchorWidget(d.helpBtn);
    m_audioTrackTip->setArrowPosition(2, 0.46);
    m_audioTrackTip->setTextWidth(360);
    retranslateDetailForm();
}

// Runs at the end of initDetailInfo and again on a language change. Texts from detailText and
// those from tr() belong to two translation contexts, so moving one between the two calls also
// changes where its translation is looked up.
void SearchListItemWd::retranslateDetailForm()
{
    if (!m_detail)
        return;
    DetailForm &d = *m_detail;
    d.label_4->setText(detailText("Subtitles/Lyrics"));
    d.audioTrackLab->setText(detailText("Audio Track"));
    d.label_3->setText(detailText("Loading..."));
    d.label_8->setText(detailText("Parsing failed"));
    d.label_7->setText(detailText("Please try again later."));
    d.label_10->setText(detailText("Please log in to your YouTube account and try again."));
    // The caption that the last failure chose, not always "Retry".
    d.mp3BtnIcon_3->setText(m_loginFailure ? tr("Login") : detailText("Retry"));
    d.searchItemChangeBtn->setText(detailText("Change "));
    d.mp3BtnIcon_2->setText(detailText("Download"));
    m_audioTrackTip->setText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."), Qt::white,
        true);
}

void SearchListItemWd::applyParseResult(const QString &reply)
{
    // Feeds a reply that is already at hand through the normal reply slot. The id stored here
    // equals the 1 passed as the first argument, so it has to be set before the call. The download
    // button's handler runs last, when the reply has been processed.
    m_parseCallbackId = 1;
    onParseUtubedlUrl(1, 200, reply, 0, 0);
    onSearchItemDownloadBtnClicked();
}

QPoint SearchListItemWd::getQuickDownloadBtnPos() const
{
    // Screen coordinates of the button's top left corner; a caller that places a widget inside a
    // parent has to map them back.
    return m_ui.searchItemQuickDownloadBtn->mapToGlobal(QPoint(0, 0));
}

void SearchListItemWd::stopPlay()
{
    setPlaying(false);
    setVideoData(QString());
    m_ui.searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
}

void SearchListItemWd::collapseDetail()
{
    setParsing(false);
    onDownloadBtnLeave();
    // Matches changeEvent, which chooses "Cancel" while the row is parsing, has failed or shows
    // its formats, and "Download" otherwise.
    m_ui.downloadBtnTitle->setText(tr("Download"));
}

void SearchListItemWd::onQuickDownloadBtnEnter() {}

void SearchListItemWd::onQuickDownloadBtnLeave() {}

void SearchListItemWd::onDownloadBtnEnter()
{
    m_downloadBtnHovered = true;
}

void SearchListItemWd::onDownloadBtnLeave()
{
    // Entering only records the hover, whereas leaving also loads the down arrow again. The
    // constructor and collapseDetail rely on that to reset the icon.
    m_downloadBtnHovered = false;
    m_ui.downloadBtnIcon->setPixmap(
        QPixmap(QStringLiteral(":/image/download_list_widget/arrow_down_%1.png").arg(brandKey())));
}

void SearchListItemWd::onUseLocation(int locationId, const QString &folder)
{
    Q_UNUSED(locationId)
    if (!m_detail)
        return;
    m_shownFolder = folder;
    m_detail->searchItemPathLabel->setText(elideTextMiddle(folder, m_detail->searchItemPathLabel->font(), 356));
}

void SearchListItemWd::onSettingDownloadFormatChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::onSettingDownloadQualityChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::languageChanged()
{
    // The form's texts are renewed first, so the quick download tip set afterwards has the last
    // word.
    m_ui.retranslateUi(this);
    updateQuickDownloadTip();
}

void SearchListItemWd::resizeEvent(QResizeEvent *event)
{
    // Shortened from m_title and not from the label's text, since a title already cut could not
    // grow back when the row gets wider. The 280 is the width kept for the rest of the row.
    const QString elided = elideTextRight(m_title, m_ui.searchItemTitle->font(), width() - 280);
    m_ui.searchItemTitle->setText(elided);
    m_ui.searchItemTitle_2->setText(elided);
    if (m_repeatBadge)
        m_repeatBadge->setGeometry(m_ui.searchItemSnapshot->width() - 20, 0, 20, 20);
    // The list lays the row out after the banner was placed: one that spans
    // the row follows its width, decoded again once the width settles (a
    // window being dragged wider resizes the row many times).
    if (isAdShown() && m_adItem && m_adItem->width == 0 && event->size().width() != event->oldSize().width()) {
        // An ad width of 0 marks a banner that spans the row. Comparing old and new widths keeps
        // changes of height alone, such as those made by updateItemSize, from starting the timer.
        if (m_detail) {
            QRect place = m_detail->adPic->geometry();
            // The banner runs from its x to the row's right edge: a row 800 wide with x = 12 gives
            // 788.
            place.setWidth(width() - m_adItem->x);
            m_detail->adPic->setGeometry(place);
            m_detail->adPic->setFixedSize(place.size());
            m_detail->adPlaceholder->setGeometry(place);
            // Once the real picture is shown the placeholder is only resized, not drawn again.
            if (!m_adPictureShown)
                m_detail->adPlaceholder->setPixmap(FormatLists::bannerPlaceholder(place.size(), devicePixelRatioF()));
        }
        m_adResizeTimer.start();
    }
    QWidget::resizeEvent(event);
}

void SearchListItemWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui.mp3BtnText->setText(downloadFormat().toUpper());
    // Without a detail form the three state flags are not consulted and the caption is simply
    // "Download".
    if (!m_detail) {
        m_ui.downloadBtnTitle->setText(tr("Download"));
    } else {
        m_ui.downloadBtnTitle->setText(isParsing() || isParseFailed() || isFormatListShown() ? tr("Cancel")
                                                                                               : tr("Download"));
        retranslateDetailForm();
    }
    // Passing true selects the widths for a language switch, which differ from the constructor's
    // for "de" and "es".
    updateDownloadButtonWidth(true);
}

void SearchListItemWd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
