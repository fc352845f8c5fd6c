#include "search/SearchListItemWd.h"

#include "account/Ad.h"
#include "account/User.h"
#include "app/AppColor.h"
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
#include "widgets/StdLoading.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QColor>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

QMap<int, QString> thumbnailCache;

namespace {

const char kBrandKey[] = "velkora";
const char kAccent[] = "rgba(83, 251, 213, 1)";
const char kAccentHover[] = "rgba(83, 251, 213, 0.08)";
const char kAccentFilledHover[] = "rgba(83, 251, 213, 0.7)";

QString brandKey()
{
    return QLatin1String(kBrandKey);
}

// Titles, creators and dates of replies go into plain-text labels: markup
// in a reply shows as text.
template <typename Label>
Label *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *block(QWidget *parent, QVBoxLayout *layout, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    layout->addWidget(frame);
    return frame;
}

QString detailText(const char *source)
{
    return QCoreApplication::translate("searchItemDetailInfo", source);
}

} // namespace

SearchListItemWd::SearchListItemWd(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                                   QWidget *page)
    : BaseSearchItemObject(siteType, listItem, itemData, page)
    , m_page(page)
{
    setupRowForm();
    m_ui.searchItemDuration->setScaledContents(true);
    m_ui.batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui.batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{margin-right: 16px;border-image:url(:/image/batch_chackable.png);} "
                       "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);} "
                       "QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}")
            .arg(brandKey()));
    m_quickButtonGroup = new QButtonGroup(this);
    m_quickButtonGroup->setExclusive(true);
    m_ui.searchItemDescBtn->hide();

    const QString labelStyle = QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(QLatin1String(kAccent));
    for (ButtonV2 *button : {m_ui.searchItemQuickDownloadBtn, m_ui.searchItemDownloadBtn}) {
        button->setBackgroundColors(colorFromRgba(QLatin1String(kAccentHover)), Qt::transparent);
        button->setBorderColor(colorFromRgba(QLatin1String(kAccent)));
        button->setRadius(8);
    }
    m_ui.mp3BtnText->setStyleSheet(labelStyle);
    m_ui.downloadBtnTitle->setStyleSheet(labelStyle);
    m_ui.mp3BtnText->setText(downloadFormat().toUpper());
    m_ui.mp3BtnIcon->setScaledContents(true);
    m_ui.mp3BtnIcon->setPixmap(
        QPixmap(QStringLiteral(":/image/download_list_widget/download_arrow_%1.png").arg(brandKey())));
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
    connect(Search::instance(), &Search::sUpdateImageV2, this, &SearchListItemWd::onUpdateImage);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchListItemWd::onAdInfoUpdate);
    connect(User::instance(), &User::sUserInfoUpdate, this, &SearchListItemWd::onUserInfoUpdate);
    if (itemData) {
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
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchListItemWd::onFastDownloadFormatChanged);
    connect(Config::instance(), &Config::sSettingDownloadQualityChanged, this,
            &SearchListItemWd::onSettingDownloadQualityChanged);
    connect(m_quickButtonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &SearchListItemWd::onQuickBtnClick);
    updateBatchMode();
    registerLanguageNotify();
}

SearchListItemWd::~SearchListItemWd()
{
    qDebug() << "~SearchListItemWd()";
    delete m_detail;
}

void SearchListItemWd::setupRowForm()
{
    setObjectName(QStringLiteral("SearchListItemWd"));
    resize(661, 268);
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_ui.mainBlock = new QWidget(this);
    m_ui.mainBlock->setObjectName(QStringLiteral("mainBlock"));
    m_ui.mainBlock->setMaximumHeight(114);
    layout->addWidget(m_ui.mainBlock);
    m_ui.horizontalLayout_4 = new QHBoxLayout(m_ui.mainBlock);
    m_ui.horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_ui.horizontalLayout_4->setSpacing(0);
    m_ui.horizontalLayout_4->setContentsMargins(16, 12, 0, 12);

    m_ui.headConWd = new QWidget(m_ui.mainBlock);
    m_ui.headConWd->setObjectName(QStringLiteral("headConWd"));
    m_ui.headConWd->setMaximumWidth(62);
    auto *head = new QHBoxLayout(m_ui.headConWd);
    head->setContentsMargins(0, 0, 0, 0);
    m_ui.batchItemCheckbox = new QPushButton(m_ui.headConWd);
    m_ui.batchItemCheckbox->setObjectName(QStringLiteral("batchItemCheckbox"));
    m_ui.batchItemCheckbox->setCheckable(true);
    m_ui.batchItemCheckbox->setFixedSize(32, 16);
    head->addWidget(m_ui.batchItemCheckbox);
    m_ui.searchItemIndex = plainLabel<QLabel>(m_ui.headConWd, "searchItemIndex");
    m_ui.searchItemIndex->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    head->addWidget(m_ui.searchItemIndex);
    m_ui.searchItemIndex->setText(QStringLiteral("011"));
    m_ui.horizontalLayout_4->addWidget(m_ui.headConWd);

    m_ui.searchItemSnapshot = new QLabel(m_ui.mainBlock);
    m_ui.searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_ui.searchItemSnapshot->setFixedSize(160, 90);
    m_ui.searchItemSnapshot->setScaledContents(true);
    m_ui.searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    m_ui.horizontalLayout_4->addWidget(m_ui.searchItemSnapshot);
    m_ui.searchItemPlayBtn = new QPushButton(m_ui.searchItemSnapshot);
    m_ui.searchItemPlayBtn->setObjectName(QStringLiteral("searchItemPlayBtn"));
    m_ui.searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    m_ui.searchItemPlayBtn->setFlat(true);
    m_ui.searchItemPlayBtn->setStyleSheet(QStringLiteral("border: none; background: none;"));
    m_ui.searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
    m_ui.searchItemPlayBtn->setIconSize(QSize(40, 40));
    m_ui.searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    m_ui.searchItemDuration = plainLabel<QLabel>(m_ui.searchItemSnapshot, "searchItemDuration");
    m_ui.searchItemDuration->setStyleSheet(
        QStringLiteral("color: white; font-size: 12px; background: rgba(0,0,0,0.5); padding: 0 3px;"));
    m_ui.searchItemDuration->setText(QStringLiteral("00:00"));
    m_ui.searchItemDuration->adjustSize();
    placeDuration();
    m_ui.horizontalLayout_4->addSpacing(16);

    m_ui.stackedWidget = new QStackedWidget(m_ui.mainBlock);
    m_ui.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_ui.horizontalLayout_4->addWidget(m_ui.stackedWidget, 1);
    auto *page0 = new QWidget(m_ui.stackedWidget);
    page0->setObjectName(QStringLiteral("page"));
    auto *page0Layout = new QVBoxLayout(page0);
    page0Layout->setContentsMargins(0, 0, 0, 0);
    page0Layout->setSpacing(4);
    auto *titleLine = new QHBoxLayout;
    m_ui.searchItemTitle = plainLabel<StdLabel>(page0, "searchItemTitle");
    m_ui.searchItemTitle->setCursor(Qt::PointingHandCursor);
    m_ui.searchItemTitle->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    titleLine->addWidget(m_ui.searchItemTitle, 1);
    m_ui.searchItemDescBtn = new QPushButton(page0);
    m_ui.searchItemDescBtn->setObjectName(QStringLiteral("searchItemDescBtn"));
    m_ui.searchItemDescBtn->setIcon(QIcon(QStringLiteral(":/image/search_item_down@2x.png")));
    m_ui.searchItemDescBtn->setIconSize(QSize(10, 10));
    titleLine->addWidget(m_ui.searchItemDescBtn);
    page0Layout->addLayout(titleLine);
    m_ui.searchViewsLabel = plainLabel<QLabel>(page0, "searchViewsLabel");
    m_ui.searchViewsLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(156, 156, 156, 1);"));
    m_ui.searchViewsLabel->setText(QStringLiteral("104M views - 2 years ago"));
    page0Layout->addWidget(m_ui.searchViewsLabel);
    m_ui.downloadedData = new QWidget(page0);
    m_ui.downloadedData->setObjectName(QStringLiteral("downloadedData"));
    auto *buttons = new QHBoxLayout(m_ui.downloadedData);
    buttons->setSpacing(16);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_ui.searchItemQuickDownloadBtn = new ButtonV2(m_ui.downloadedData);
    m_ui.searchItemQuickDownloadBtn->setObjectName(QStringLiteral("searchItemQuickDownloadBtn"));
    m_ui.searchItemQuickDownloadBtn->setMinimumSize(77, 32);
    m_ui.searchItemQuickDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *quick = new QHBoxLayout(m_ui.searchItemQuickDownloadBtn);
    quick->setSpacing(8);
    quick->setContentsMargins(12, 0, 0, 0);
    m_ui.mp3BtnIcon = new QLabel(m_ui.searchItemQuickDownloadBtn);
    m_ui.mp3BtnIcon->setObjectName(QStringLiteral("mp3BtnIcon"));
    m_ui.mp3BtnIcon->setFixedSize(16, 16);
    quick->addWidget(m_ui.mp3BtnIcon);
    m_ui.mp3BtnText = new QLabel(m_ui.searchItemQuickDownloadBtn);
    m_ui.mp3BtnText->setObjectName(QStringLiteral("mp3BtnText"));
    quick->addWidget(m_ui.mp3BtnText);
    buttons->addWidget(m_ui.searchItemQuickDownloadBtn);
    m_ui.searchItemDownloadBtn = new ButtonV2(m_ui.downloadedData);
    m_ui.searchItemDownloadBtn->setObjectName(QStringLiteral("searchItemDownloadBtn"));
    m_ui.searchItemDownloadBtn->setMinimumSize(126, 32);
    m_ui.searchItemDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *download = new QHBoxLayout(m_ui.searchItemDownloadBtn);
    download->setSpacing(8);
    download->setContentsMargins(12, 0, 6, 0);
    m_ui.downloadBtnTitle = new QLabel(m_ui.searchItemDownloadBtn);
    m_ui.downloadBtnTitle->setObjectName(QStringLiteral("downloadBtnTitle"));
    download->addWidget(m_ui.downloadBtnTitle);
    m_ui.downloadBtnIcon = new QLabel(m_ui.searchItemDownloadBtn);
    m_ui.downloadBtnIcon->setObjectName(QStringLiteral("downloadBtnIcon"));
    m_ui.downloadBtnIcon->setFixedSize(20, 20);
    m_ui.downloadBtnIcon->setScaledContents(true);
    download->addWidget(m_ui.downloadBtnIcon);
    buttons->addWidget(m_ui.searchItemDownloadBtn);
    buttons->addStretch();
    page0Layout->addWidget(m_ui.downloadedData);
    m_ui.stackedWidget->addWidget(page0);

    auto *page1 = new QWidget(m_ui.stackedWidget);
    page1->setObjectName(QStringLiteral("page2"));
    auto *page1Layout = new QVBoxLayout(page1);
    page1Layout->setContentsMargins(0, 13, 0, 13);
    m_ui.searchItemTitle_2 = plainLabel<QLabel>(page1, "searchItemTitle_2");
    m_ui.searchItemTitle_2->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    page1Layout->addWidget(m_ui.searchItemTitle_2);
    m_ui.searchViewsLabel_2 = plainLabel<QLabel>(page1, "searchViewsLabel_2");
    m_ui.searchViewsLabel_2->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(156, 156, 156, 1);"));
    page1Layout->addWidget(m_ui.searchViewsLabel_2);
    m_ui.stackedWidget->addWidget(page1);
    m_ui.stackedWidget->setCurrentIndex(0);

    m_ui.detailBlockWd = new QWidget(this);
    m_ui.detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    layout->addWidget(m_ui.detailBlockWd);
    retranslateRowForm();
}

void SearchListItemWd::retranslateRowForm()
{
    setWindowTitle(QStringLiteral("SearchListItemWd"));
    m_ui.downloadBtnTitle->setText(tr("Download"));
}

QString SearchListItemWd::downloadFormat() const
{
    return Config::instance()->getSettingsDownloadFormat();
}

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
    m_indexText = n <= 9 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    m_ui.searchItemIndex->setText(m_indexText);
}

void SearchListItemWd::setTitle(const QString &title)
{
    m_title = title;
    m_ui.searchItemTitle->setText(title);
    m_ui.searchItemTitle_2->setText(title);
    onAdInfoUpdate();
}

void SearchListItemWd::setInfoText(const QString &text)
{
    QString shown = text;
    if (text.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QStringLiteral("views"));
    m_ui.searchViewsLabel->setText(shown);
    m_ui.searchViewsLabel_2->setText(shown);
}

void SearchListItemWd::setDuration(const QString &text, bool isShort)
{
    m_duration = text;
    m_ui.searchItemDuration->setText(text);
    m_ui.searchItemDuration->adjustSize();
    placeDuration();
    if (!text.isEmpty())
        return;
    const bool liveSite = m_url.contains(QLatin1String(SiteDomains::kYouTubeDomain))
                          || m_url.contains(QLatin1String(SiteDomains::kFacebookDomain))
                          || m_url.contains(QLatin1String(SiteDomains::kTikTokDomain))
                          || m_url.contains(QLatin1String(SiteDomains::kTwitchDomain));
    if (!isShort && liveSite) {
        m_ui.searchItemDuration->setFixedSize(48, 20);
        m_ui.searchItemDuration->setStyleSheet(QStringLiteral("border-image:url(:/image/download_list_widget/live.png)"));
        placeDuration();
    } else {
        m_ui.searchItemDuration->hide();
    }
}

void SearchListItemWd::placeDuration()
{
    // At the thumbnail's lower right, in list and in batch size alike.
    QLabel *label = m_ui.searchItemDuration;
    label->move(m_ui.searchItemSnapshot->width() - label->width() - 4,
                m_ui.searchItemSnapshot->height() - label->height() - 4);
}

void SearchListItemWd::showPicture(const QPixmap &picture)
{
    m_ui.searchItemSnapshot->setPixmap(roundedPixmap(picture, 6));
}

void SearchListItemWd::showLetterbox(const QPixmap &picture)
{
    m_ui.searchItemSnapshot->setPixmap(FormatLists::letterboxed(picture, QSize(160, 90), QColor(247, 247, 247)));
}

void SearchListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    const int uuid = getUuid();
    if (uuid == -1 || !thumbnailCache.contains(uuid)) {
        m_imageRequestId = Search::instance()->requestImage(url);
        return;
    }
    QPixmap picture;
    if (!picture.load(thumbnailCache.value(uuid)))
        return;
    if (siteType() == SiteTikTok)
        showLetterbox(picture);
    else
        showPicture(picture);
}

void SearchListItemWd::onUpdateImage(int requestId, const QString &filePath)
{
    if (requestId != m_imageRequestId)
        return;
    QPixmap picture;
    if (!picture.load(filePath))
        return;
    thumbnailCache.insert(getUuid(), filePath);
    if (siteType() == SiteTikTok) {
        if (picture.height() > 0)
            showLetterbox(picture);
        return;
    }
    if (QFile::exists(filePath)) {
        const int w = picture.width();
        const int h = picture.height();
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

void SearchListItemWd::setChecked(bool checked)
{
    m_ui.batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
}

void SearchListItemWd::onCheckedChange(bool checked)
{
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

void SearchListItemWd::updateItemSize()
{
    QListWidgetItem *item = listItem();
    if (!item)
        return;
    setVisible(false);
    if (isBatchMode()) {
        if (m_detail) {
            for (QFrame *frame : {m_detail->retryBlock, m_detail->moviePlayerBlock, m_detail->loadingBlock,
                                  m_detail->detailBlock, m_detail->adBlock})
                frame->hide();
        }
        item->setSizeHint(QSize(0, 96));
        m_ui.searchItemSnapshot->setFixedSize(128, 72);
        if (m_repeatBadge)
            m_repeatBadge->setGeometry(108, 0, 20, 20);
        m_ui.horizontalLayout_4->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(96);
        m_ui.headConWd->setFixedWidth(70);
    } else {
        int height = 114;
        if (isParsing())
            height += 85;
        if (isParseFailed())
            height += 248;
        if (isFormatListShown()) {
            height += detailHeight();
            if (m_detail)
                m_detail->detailBlock->setFixedHeight(qMax(0, detailHeight() - 10));
        }
        if (isAdShown() && m_adItem && !m_adItem->newProductBannerUrl.isEmpty())
            height += m_adItem->height + m_adItem->y;
        if (isPlaying()) {
            height += previewHeight();
            if (m_detail)
                m_detail->moviePlayerBlock->setFixedHeight(previewHeight());
        }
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
    placeDuration();
    setVisible(true);
    update();
}

void SearchListItemWd::initDetailInfo()
{
    if (m_detail)
        return;
    m_detail = new DetailForm;
    DetailForm &d = *m_detail;
    auto *layout = new QVBoxLayout(m_ui.detailBlockWd);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *host = m_ui.detailBlockWd;

    d.descBlock = block(host, layout, "descBlock");
    d.loadingBlock = block(host, layout, "loadingBlock");
    auto *loading = new QHBoxLayout(d.loadingBlock);
    d.loadingLabel = new StdLoading(d.loadingBlock);
    d.loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    d.loadingLabel->setFixedSize(24, 24);
    loading->addStretch();
    loading->addWidget(d.loadingLabel);
    d.label_3 = plainLabel<QLabel>(d.loadingBlock, "label_3");
    loading->addWidget(d.label_3);
    loading->addStretch();

    d.retryBlock = block(host, layout, "retryBlock");
    auto *retry = new QVBoxLayout(d.retryBlock);
    auto *failedPicture = new QLabel(d.retryBlock);
    failedPicture->setObjectName(QStringLiteral("label_6"));
    failedPicture->setFixedSize(120, 86);
    failedPicture->setScaledContents(true);
    failedPicture->setPixmap(QPixmap(QStringLiteral(":/image/parse_failed@2x.png")));
    retry->addWidget(failedPicture, 0, Qt::AlignHCenter);
    d.label_8 = plainLabel<QLabel>(d.retryBlock, "label_8");
    d.label_10 = plainLabel<QLabel>(d.retryBlock, "label_10");
    d.label_7 = plainLabel<QLabel>(d.retryBlock, "label_7");
    for (QLabel *label : {d.label_8, d.label_10, d.label_7}) {
        label->setAlignment(Qt::AlignCenter);
        retry->addWidget(label);
    }
    d.widget_9 = new QWidget(d.retryBlock);
    d.widget_9->setObjectName(QStringLiteral("widget_9"));
    auto *retryLine = new QHBoxLayout(d.widget_9);
    d.searchItemRetryBtn = new QPushButton(d.widget_9);
    d.searchItemRetryBtn->setObjectName(QStringLiteral("searchItemRetryBtn"));
    d.searchItemRetryBtn->setFixedSize(214, 40);
    auto *retryBtn = new QHBoxLayout(d.searchItemRetryBtn);
    d.mp3BtnTitle_3 = new QLabel(d.searchItemRetryBtn);
    d.mp3BtnTitle_3->setObjectName(QStringLiteral("mp3BtnTitle_3"));
    d.mp3BtnTitle_3->setFixedSize(16, 16);
    d.mp3BtnTitle_3->setScaledContents(true);
    d.mp3BtnIcon_3 = new QLabel(d.searchItemRetryBtn);
    d.mp3BtnIcon_3->setObjectName(QStringLiteral("mp3BtnIcon_3"));
    retryBtn->addStretch();
    retryBtn->addWidget(d.mp3BtnTitle_3);
    retryBtn->addWidget(d.mp3BtnIcon_3);
    retryBtn->addStretch();
    retryLine->addStretch();
    retryLine->addWidget(d.searchItemRetryBtn);
    retryLine->addStretch();
    retry->addWidget(d.widget_9);

    d.detailBlock = block(host, layout, "detailBlock");
    // The format block: 70 px in from the left, then the columns, the
    // subtitle and track lines, the folder line and the Download button,
    // each line of fixed height so that the row's computed height fits.
    auto *detailOuter = new QVBoxLayout(d.detailBlock);
    detailOuter->setContentsMargins(0, 0, 0, 0);
    auto *detailLine = new QHBoxLayout;
    detailLine->setContentsMargins(0, 0, 0, 0);
    detailOuter->addLayout(detailLine);
    detailLine->addSpacerItem(new QSpacerItem(70, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *detailColumn = new QWidget(d.detailBlock);
    detailColumn->setObjectName(QStringLiteral("widget_12"));
    detailLine->addWidget(detailColumn);
    detailLine->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *detail = new QVBoxLayout(detailColumn);
    // Tight enough that both choice lines fit the height the row computes.
    detail->setSpacing(4);
    detail->setContentsMargins(0, 0, 0, 0);
    d.qualityWd = new QWidget(detailColumn);
    d.qualityWd->setObjectName(QStringLiteral("qualityWd"));
    d.qualityWd->setFixedHeight(100);
    auto *columns = new QHBoxLayout(d.qualityWd);
    columns->setObjectName(QStringLiteral("horizontalLayout_12"));
    columns->setContentsMargins(0, 0, 0, 0);
    detail->addWidget(d.qualityWd);
    const QString lineLabelStyle = QStringLiteral("font-size: 12px; color:rgba(16, 20, 23, 1)");
    d.subtitleConWd = new QWidget(detailColumn);
    d.subtitleConWd->setObjectName(QStringLiteral("subtitleConWd"));
    d.subtitleConWd->setFixedHeight(22);
    auto *subtitles = new QHBoxLayout(d.subtitleConWd);
    subtitles->setContentsMargins(0, 0, 0, 0);
    d.label_4 = plainLabel<QLabel>(d.subtitleConWd, "label_4");
    d.label_4->setStyleSheet(lineLabelStyle);
    d.subtitlesCombo = new QComboBox(d.subtitleConWd);
    d.subtitlesCombo->setObjectName(QStringLiteral("subtitlesCombo"));
    d.subtitlesCombo->setMinimumSize(90, 16);
    d.subtitlesCombo->setCursor(Qt::PointingHandCursor);
    d.subtitlesCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    subtitles->addWidget(d.label_4);
    subtitles->addWidget(d.subtitlesCombo);
    subtitles->addStretch();
    detail->addWidget(d.subtitleConWd);
    d.audioTrackWd = new QWidget(detailColumn);
    d.audioTrackWd->setObjectName(QStringLiteral("audioTrackWd"));
    d.audioTrackWd->setFixedHeight(22);
    auto *tracks = new QHBoxLayout(d.audioTrackWd);
    tracks->setContentsMargins(0, 0, 0, 0);
    d.audioTrackLab = plainLabel<QLabel>(d.audioTrackWd, "audioTrackLab");
    d.audioTrackLab->setStyleSheet(lineLabelStyle);
    d.helpBtn = new QPushButton(d.audioTrackWd);
    d.helpBtn->setObjectName(QStringLiteral("helpBtn"));
    d.helpBtn->setFixedSize(20, 20);
    d.helpBtn->setCursor(Qt::PointingHandCursor);
    d.helpBtn->setStyleSheet(QStringLiteral(
        "QPushButton#helpBtn{ border: 0; border-radius: 4px; image: url(:/image/paste_url/help.png); padding: 0px;}"
        "QPushButton#helpBtn:hover{ image: url(:/image/paste_url/help_hover.png);}"));
    d.audioTrackCombo = new QComboBox(d.audioTrackWd);
    d.audioTrackCombo->setObjectName(QStringLiteral("audioTrackCombo"));
    d.audioTrackCombo->setMinimumSize(90, 16);
    d.audioTrackCombo->setCursor(Qt::PointingHandCursor);
    d.audioTrackCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    tracks->addWidget(d.audioTrackLab);
    tracks->addWidget(d.helpBtn);
    tracks->addWidget(d.audioTrackCombo);
    tracks->addStretch();
    detail->addWidget(d.audioTrackWd);
    auto *folderWd = new QWidget(detailColumn);
    folderWd->setObjectName(QStringLiteral("widget_16"));
    folderWd->setFixedHeight(20);
    auto *folderLine = new QHBoxLayout(folderWd);
    folderLine->setContentsMargins(0, 0, 0, 0);
    d.searchItemPathLabel = plainLabel<QLabel>(folderWd, "searchItemPathLabel");
    d.searchItemPathLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C;"));
    d.searchItemChangeBtn = new QPushButton(folderWd);
    d.searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    d.searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
    folderLine->addWidget(d.searchItemPathLabel);
    folderLine->addWidget(d.searchItemChangeBtn);
    folderLine->addStretch();
    detail->addWidget(folderWd);
    d.widget_14 = new QWidget(detailColumn);
    d.widget_14->setObjectName(QStringLiteral("widget_14"));
    d.widget_14->setFixedHeight(40);
    auto *downloadLine = new QHBoxLayout(d.widget_14);
    downloadLine->setContentsMargins(0, 0, 0, 0);
    d.searchItemQualityDownloadBtn = new QPushButton(d.widget_14);
    d.searchItemQualityDownloadBtn->setObjectName(QStringLiteral("searchItemQualityDownloadBtn"));
    d.searchItemQualityDownloadBtn->setFixedSize(148, 40);
    d.searchItemQualityDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *qualityBtn = new QHBoxLayout(d.searchItemQualityDownloadBtn);
    qualityBtn->setSpacing(9);
    qualityBtn->setContentsMargins(10, 0, 10, 0);
    auto *downloadIcon = new QLabel(d.searchItemQualityDownloadBtn);
    downloadIcon->setObjectName(QStringLiteral("mp3BtnTitle_2"));
    downloadIcon->setFixedSize(16, 16);
    downloadIcon->setAlignment(Qt::AlignCenter);
    downloadIcon->setStyleSheet(QStringLiteral("background: none;"));
    downloadIcon->setPixmap(QPixmap(QStringLiteral(":/image/Download@2x.png")));
    d.mp3BtnIcon_2 = new QLabel(d.searchItemQualityDownloadBtn);
    d.mp3BtnIcon_2->setObjectName(QStringLiteral("mp3BtnIcon_2"));
    d.mp3BtnIcon_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d.mp3BtnIcon_2->setStyleSheet(QStringLiteral("font-size: 14px; color: #FFFFFF; background: none;"));
    qualityBtn->addStretch();
    qualityBtn->addWidget(downloadIcon);
    qualityBtn->addWidget(d.mp3BtnIcon_2);
    qualityBtn->addStretch();
    downloadLine->addWidget(d.searchItemQualityDownloadBtn);
    downloadLine->addStretch();
    detail->addWidget(d.widget_14);
    detail->addStretch();

    d.moviePlayerBlock = block(host, layout, "moviePlayerBlock");
    d.moviePlayerLayout = new QHBoxLayout(d.moviePlayerBlock);
    d.moviePlayerLayout->setContentsMargins(0, 0, 0, 0);
    d.adBlock = block(host, layout, "adBlock");
    d.adPic = new StdLabel(d.adBlock);
    d.adPic->setObjectName(QStringLiteral("adPic"));

    // The blocks keep their heights whatever they hold: the row's height
    // is computed from them.
    d.loadingBlock->setFixedHeight(85);
    d.retryBlock->setFixedHeight(234);
    d.detailBlock->setFixedHeight(357);
    for (QFrame *frame : {d.retryBlock, d.moviePlayerBlock, d.loadingBlock, d.descBlock, d.detailBlock, d.adBlock})
        frame->hide();
    d.loadingLabel->setMaxDotDiameter(6);
    d.loadingLabel->setMinDotDiameter(1);
    d.loadingLabel->start();
    d.mp3BtnTitle_3->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));
    d.label_3->setStyleSheet(QStringLiteral("font-size: 14px;  color: %1;").arg(QLatin1String(kAccent)));
    d.searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; font-size: 12px;  color: %1; text-align:bottom;").arg(QLatin1String(kAccent)));
    const QString buttonText = AppColor::instance()->appButtonText();
    d.widget_9->setStyleSheet(d.widget_9->styleSheet()
                              + QStringLiteral("QPushButton#searchItemRetryBtn { background: %1; border-radius: 8px;\t"
                                               "font-size: 16px;  color: %3; }QPushButton#searchItemRetryBtn:hover { "
                                               "background: %2; }")
                                    .arg(QLatin1String(kAccent), QLatin1String(kAccentFilledHover), buttonText));
    d.widget_14->setStyleSheet(d.widget_14->styleSheet()
                               + QStringLiteral("QPushButton#searchItemQualityDownloadBtn { background: %1; "
                                                "border-radius: 8px; font-size: 16px; color: %3; "
                                                "}QPushButton#searchItemQualityDownloadBtn:hover { background: %2; }")
                                     .arg(QLatin1String(kAccent), QLatin1String(kAccentFilledHover), buttonText));
    connect(d.searchItemRetryBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemRetryBtnClicked);
    connect(d.searchItemChangeBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemChangeBtnClicked);
    connect(d.searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemQualityDownloadBtnClicked);
    connect(d.adPic, &StdLabel::sClicked, this, &SearchListItemWd::onAdPicClicked);
    m_shownFolder = StoragePath::instance()->currentLocation(false);
    d.searchItemPathLabel->setText(elideTextMiddle(m_shownFolder, d.searchItemPathLabel->font(), 310));

    m_audioTrackTip = new BubbleTipsWidget(parentWidget(), false);
    m_audioTrackTip->setAnchorWidget(d.helpBtn);
    m_audioTrackTip->setArrowPosition(2, 0.46);
    m_audioTrackTip->setTextWidth(360);
    retranslateDetailForm();
}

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
    d.mp3BtnIcon_3->setText(detailText("Retry"));
    d.searchItemChangeBtn->setText(detailText("Change "));
    d.mp3BtnIcon_2->setText(detailText("Download"));
    m_audioTrackTip->setText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."), Qt::white,
        true);
}

void SearchListItemWd::applyParseResult(const QString &reply)
{
    m_parseCallbackId = 1;
    onParseUtubedlUrl(1, 200, reply, 0, 0);
    onSearchItemDownloadBtnClicked();
}

QPoint SearchListItemWd::getQuickDownloadBtnPos() const
{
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
    retranslateRowForm();
    updateQuickDownloadTip();
}

void SearchListItemWd::resizeEvent(QResizeEvent *event)
{
    const QString elided = elideTextRight(m_title, m_ui.searchItemTitle->font(), width() - 280);
    m_ui.searchItemTitle->setText(elided);
    m_ui.searchItemTitle_2->setText(elided);
    if (m_repeatBadge)
        m_repeatBadge->setGeometry(m_ui.searchItemSnapshot->width() - 20, 0, 20, 20);
    QWidget::resizeEvent(event);
}

void SearchListItemWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui.mp3BtnText->setText(downloadFormat().toUpper());
    if (!m_detail) {
        m_ui.downloadBtnTitle->setText(tr("Download"));
    } else {
        m_ui.downloadBtnTitle->setText(isParsing() || isParseFailed() || isFormatListShown() ? tr("Cancel")
                                                                                               : tr("Download"));
        retranslateDetailForm();
    }
    updateDownloadButtonWidth(true);
}

void SearchListItemWd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
