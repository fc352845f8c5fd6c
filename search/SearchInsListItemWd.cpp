/*
 * Builds and runs one Instagram result row of a list: snapshot, title and download buttons on top,
 * and below them a detail area with formats, target folder and player. The constructor builds and
 * wires the top part; initDetailInfo makes the detail area on demand, so code here calls it first
 * or tests m_detail. Setters fill the row from a result, and thumbnails arrive later through
 * callbacks matched by request id. updateItemSize turns batch mode, format list and playback into
 * visible blocks and into the heights of the widget and its list item.
 */
#include "search/SearchInsListItemWd.h"

#include "account/Ad.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "app/SiteDomains.h"
#include "app/StoragePath.h"
#include "app/StyleHelpers.h"
#include "app/TextHelpers.h"
#include "engine/Search.h"
#include "engine/SiteType.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemQualityWd.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Goes into the names of the tinted pictures, so a picture with this key in its name must exist in
// the resources for each pattern used.
const char kBrandKey[] = "velkora";
// The faint ground of a hovered bar button.
constexpr double kBarButtonHoverAlpha = 0.08;
const char kPhotoIcon[] = ":/image/downloaded_photo@2x.png";
const char kPlayIcon[] = ":/image/downloaded_play@2x.png";

// Puts kBrandKey in place of %1, so one pattern such as "arrow_up_%1.png" names the picture for
// the brand in use.
QString brandPicture(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(QLatin1String(kBrandKey));
}

// A template so that QLabel and StdLabel get the same treatment. Plain text matters for titles
// that come from results: characters such as < and & show as written.
template <typename Label>
Label *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Starts hidden, so a new block takes no room in the row until updateItemSize finds that its state
// calls for it.
QFrame *detailFrame(QWidget *parent, QVBoxLayout *layout, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->hide();
    layout->addWidget(frame);
    return frame;
}

// Shared by all the framed buttons of the row, in the top part and in the detail, so they keep one
// look: a faint accent ground and a transparent one, inside a full accent border.
void dressBarButton(ButtonV2 *button)
{
    button->setBackgroundColors(colorFromRgba(AppColor::accentAt(kBarButtonHoverAlpha)), Qt::transparent);
    button->setBorderColor(colorFromRgba(AppColor::accent()));
    button->setRadius(8);
}

// A bar button with an icon and a text inside.
ButtonV2 *barButton(QWidget *parent, const char *name, QLabel **icon, const char *iconName, QLabel **text,
                    const char *textName)
{
    auto *button = new ButtonV2(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(77, 32);
    button->setMaximumHeight(32);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(button);
    layout->setSpacing(8);
    layout->setContentsMargins(12, 0, 0, 0);
    *icon = new QLabel(button);
    (*icon)->setObjectName(QLatin1String(iconName));
    (*icon)->setFixedSize(16, 16);
    (*icon)->setStyleSheet(QStringLiteral("background: none;"));
    (*icon)->setScaledContents(true);
    layout->addWidget(*icon);
    *text = plainLabel<QLabel>(button, textName);
    (*text)->setFixedHeight(16);
    (*text)->setPixmap(QPixmap(QStringLiteral(":/image/fast_download@2x.png")));
    layout->addWidget(*text);
    // The last step is only the look; the two labels were handed back through icon and text, so
    // the caller can change them later without searching the button for them.
    dressBarButton(button);
    return button;
}

} // namespace

SearchInsListItemWd::SearchInsListItemWd(QListWidgetItem *listItem, ListItemPrivateData *itemData, QWidget *page)
    : BaseSearchItemObject(SiteInstagram, listItem, itemData, page)
    , m_page(page)
{
    // Everything below reaches into m_ui, whose widgets exist only after this call.
    setupRowForm();
    m_ui.mainBlock->setFrameShape(QFrame::NoFrame);
    // The mouse goes past the box to what lies behind it, so a click never toggles it directly.
    // Its state changes from code, through onChecked or toggleChecked.
    m_ui.batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_formatGroup = new QButtonGroup(this);
    // One format at a time: checking a button in setDownloadInfo or by a click unchecks the one
    // before.
    m_formatGroup->setExclusive(true);

    dressBarButton(m_ui.searchItemDownloadBtn);
    const QString textStyle =
        QStringLiteral("color:%1;;font-size: 14px;font-weight:460;").arg(AppColor::instance()->appAccentText());
    m_ui.downloadBtnTitle->setStyleSheet(
        QStringLiteral("color:%1;font-size: 14px;font-weight: 460;").arg(AppColor::instance()->appAccentText()));
    m_ui.mp3BtnText->setStyleSheet(textStyle);
    m_ui.imgBtnText->setStyleSheet(textStyle);
    // Replaces the picture barButton gave this label, as a QLabel shows either a picture or a
    // text. The image button's label keeps its picture until setExt.
    m_ui.mp3BtnText->setText(Config::instance()->getSettingsDownloadFormat().toUpper());
    m_ui.imgBtnIcon->setPixmap(QPixmap(brandPicture(":/image/download_list_widget/download_arrow_%1.png")));
    m_ui.batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/image/batch_chackable.png);} "
                       "QPushButton:!checked{border-image:url(:/image/batch_chackable.png);} "
                       "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);}")
            .arg(QLatin1String(kBrandKey)));
    // Called directly for its effect: it gives the download button its first arrow, before any
    // mouse event.
    onDownloadBtnLeave();

    connect(m_ui.searchItemDownloadBtn, &ButtonV2::sEnter, this, &SearchInsListItemWd::onDownloadBtnEnter);
    connect(m_ui.searchItemDownloadBtn, &ButtonV2::sLeave, this, &SearchInsListItemWd::onDownloadBtnLeave);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchInsListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchInsListItemWd::onAdInfoUpdate);
    // Signal to signal: a change of the box is announced as the row's own checkStateChanged.
    // toggleChecked blocks this path and emits by itself.
    connect(m_ui.batchItemCheckbox, &QPushButton::toggled, this, &BaseSearchItemObject::checkStateChanged);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchInsListItemWd::onUseLocation);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchInsListItemWd::onFastDownloadFormatChanged);
    connectActions();
    // Needs the finished form. It sets which widgets show and, through updateItemSize, the first
    // height of the row and of its list item.
    updateBatchMode();
    registerLanguageNotify();
}

SearchInsListItemWd::~SearchInsListItemWd()
{
    // Frees only the object that holds the detail's pointers. The widgets themselves are children
    // of detailBlockWd and go with the row; deleting null is harmless when no detail was made.
    delete m_detail;
}

// Builds the part every row shows, from left to right: check box or index, snapshot, then a stack
// with one page for the normal row and one for batch mode. Sizes given here are starting values;
// updateItemSize sets the snapshot and the index gap anew for each mode.
void SearchInsListItemWd::setupRowForm()
{
    setObjectName(QStringLiteral("SearchInsListItemWd"));
    resize(661, 200);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background: none;"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_ui.mainBlock = new QFrame(this);
    m_ui.mainBlock->setObjectName(QStringLiteral("mainBlock"));
    m_ui.mainBlock->setMaximumHeight(108);
    layout->addWidget(m_ui.mainBlock);
    auto *main = new QHBoxLayout(m_ui.mainBlock);
    main->setSpacing(0);
    main->setContentsMargins(0, 12, 0, 12);

    m_ui.headConWd = new QWidget(m_ui.mainBlock);
    m_ui.headConWd->setObjectName(QStringLiteral("headConWd"));
    m_ui.headConWd->setMinimumHeight(40);
    m_ui.headConWd->setStyleSheet(QStringLiteral("#headConWd { border: 1px solid transparent; }"));
    // Kept in m_ui because updateItemSize must invalidate it after changing the spacer. The check
    // box and the index share this place, and updateBatchMode shows one of them at a time.
    m_ui.horizontalLayout_21 = new QHBoxLayout(m_ui.headConWd);
    m_ui.horizontalLayout_21->setSpacing(0);
    m_ui.horizontalLayout_21->setContentsMargins(0, 0, 0, 0);
    m_ui.batchItemCheckbox = new QPushButton(m_ui.headConWd);
    m_ui.batchItemCheckbox->setObjectName(QStringLiteral("batchItemCheckbox"));
    m_ui.batchItemCheckbox->setFixedSize(16, 16);
    m_ui.batchItemCheckbox->setCheckable(true);
    m_ui.horizontalLayout_21->addWidget(m_ui.batchItemCheckbox);
    m_ui.searchItemIndex = plainLabel<QLabel>(m_ui.headConWd, "searchItemIndex");
    m_ui.searchItemIndex->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #6B6B6B;"));
    m_ui.searchItemIndex->setText(QStringLiteral("01"));
    m_ui.horizontalLayout_21->addWidget(m_ui.searchItemIndex);
    m_ui.indexSpacer = new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_ui.horizontalLayout_21->addItem(m_ui.indexSpacer);
    main->addWidget(m_ui.headConWd);

    m_ui.searchItemSnapshot = new QLabel(m_ui.mainBlock);
    m_ui.searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_ui.searchItemSnapshot->setFixedSize(150, 84);
    m_ui.searchItemSnapshot->setScaledContents(true);
    m_ui.searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    main->addWidget(m_ui.searchItemSnapshot);
    auto *corner = new QHBoxLayout(m_ui.searchItemSnapshot);
    corner->setSpacing(6);
    corner->setContentsMargins(0, 0, 0, 0);
    // This stretch pushes the badge to the right edge of the snapshot; the stretch at the end of
    // badgeColumn keeps it at the top.
    corner->addStretch();
    m_ui.widget_7 = new QWidget(m_ui.searchItemSnapshot);
    m_ui.widget_7->setObjectName(QStringLiteral("widget_7"));
    m_ui.widget_7->setStyleSheet(QStringLiteral("background: none;"));
    auto *badgeColumn = new QVBoxLayout(m_ui.widget_7);
    badgeColumn->setSpacing(6);
    badgeColumn->setContentsMargins(0, 0, 0, 0);
    m_ui.searchItemTypeWd = new QWidget(m_ui.widget_7);
    m_ui.searchItemTypeWd->setObjectName(QStringLiteral("searchItemTypeWd"));
    m_ui.searchItemTypeWd->setFixedSize(24, 24);
    m_ui.searchItemTypeWd->setAttribute(Qt::WA_StyledBackground);
    m_ui.searchItemTypeWd->setStyleSheet(
        QStringLiteral("#searchItemTypeWd { background: rgba(0,0,0,0.5); border-top-right-radius: 4px; }"));
    m_ui.searchItemTypeWd->setProperty("text", QStringLiteral("00:00"));
    auto *badge = new QHBoxLayout(m_ui.searchItemTypeWd);
    badge->setSpacing(0);
    badge->setContentsMargins(0, 0, 0, 0);
    m_ui.searchItemTypeIcon = new QLabel(m_ui.searchItemTypeWd);
    m_ui.searchItemTypeIcon->setObjectName(QStringLiteral("searchItemTypeIcon"));
    m_ui.searchItemTypeIcon->setFixedSize(16, 16);
    m_ui.searchItemTypeIcon->setScaledContents(true);
    m_ui.searchItemTypeIcon->setPixmap(QPixmap(QStringLiteral(":/image/ins_picture_sm@2x.png")));
    badge->addWidget(m_ui.searchItemTypeIcon);
    badgeColumn->addWidget(m_ui.searchItemTypeWd);
    badgeColumn->addStretch();
    corner->addWidget(m_ui.widget_7);
    m_ui.widget_7->raise();
    m_ui.searchItemPlayBtn = new QPushButton(m_ui.searchItemSnapshot);
    m_ui.searchItemPlayBtn->setObjectName(QStringLiteral("searchItemPlayBtn"));
    // Placed by hand and not by the snapshot's layout, so it stays at this spot when
    // updateItemSize resizes the snapshot.
    m_ui.searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    m_ui.searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    m_ui.searchItemPlayBtn->setStyleSheet(QStringLiteral("border: none; background: none;"));
    m_ui.searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPlayIcon)));
    m_ui.searchItemPlayBtn->setIconSize(QSize(40, 40));
    m_ui.searchItemPlayBtn->raise();
    main->addSpacerItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_ui.stackedWidget = new QStackedWidget(m_ui.mainBlock);
    m_ui.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    main->addWidget(m_ui.stackedWidget, 1);

    // Page 0 is the normal row, with title, date line and button bar. updateItemSize selects pages
    // by number, so it must be added before the batch page.
    auto *page0 = new QWidget(m_ui.stackedWidget);
    page0->setObjectName(QStringLiteral("page"));
    auto *column = new QVBoxLayout(page0);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *titleLine = new QWidget(page0);
    titleLine->setObjectName(QStringLiteral("widget_4"));
    titleLine->setFixedHeight(20);
    auto *titleLayout = new QHBoxLayout(titleLine);
    titleLayout->setSpacing(11);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_ui.searchItemTitle = plainLabel<StdLabel>(titleLine, "searchItemTitle");
    m_ui.searchItemTitle->setCursor(Qt::PointingHandCursor);
    m_ui.searchItemTitle->setStyleSheet(QStringLiteral("color: #000000; font-size: 14px;"));
    m_ui.searchItemTitle->setMargin(0);
    m_ui.searchItemTitle->setIndent(0);
    titleLayout->addWidget(m_ui.searchItemTitle);
    titleLayout->addStretch();
    column->addWidget(titleLine);
    m_ui.searchViewsLabel = plainLabel<QLabel>(page0, "searchViewsLabel");
    m_ui.searchViewsLabel->setStyleSheet(QStringLiteral("color: #6B6B6B; font-size: 12px;"));
    column->addWidget(m_ui.searchViewsLabel);
    m_ui.downloadedData = new QWidget(page0);
    m_ui.downloadedData->setObjectName(QStringLiteral("downloadedData"));
    m_ui.downloadedData->setMinimumHeight(32);
    auto *bar = new QHBoxLayout(m_ui.downloadedData);
    bar->setSpacing(16);
    bar->setContentsMargins(0, 0, 0, 0);
    // barButton writes the new labels straight into the two m_ui fields passed by address. The
    // icon stays empty here and gets its picture in initDetailInfo.
    m_ui.searchItemQuickDownloadBtn = barButton(m_ui.downloadedData, "searchItemQuickDownloadBtn", &m_ui.mp3BtnIcon,
                                                "mp3BtnIcon", &m_ui.mp3BtnText, "mp3BtnText");
    bar->addWidget(m_ui.searchItemQuickDownloadBtn);
    m_ui.searchItemDownloadBtn = new ButtonV2(m_ui.downloadedData);
    m_ui.searchItemDownloadBtn->setObjectName(QStringLiteral("searchItemDownloadBtn"));
    m_ui.searchItemDownloadBtn->setMinimumSize(140, 32);
    m_ui.searchItemDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *download = new QHBoxLayout(m_ui.searchItemDownloadBtn);
    download->setSpacing(8);
    download->setContentsMargins(12, 0, 12, 0);
    m_ui.downloadBtnTitle = new QLabel(m_ui.searchItemDownloadBtn);
    m_ui.downloadBtnTitle->setObjectName(QStringLiteral("downloadBtnTitle"));
    m_ui.downloadBtnTitle->setCursor(Qt::PointingHandCursor);
    m_ui.downloadBtnTitle->setAlignment(Qt::AlignCenter);
    download->addWidget(m_ui.downloadBtnTitle);
    m_ui.downloadBtnIcon = new QLabel(m_ui.searchItemDownloadBtn);
    m_ui.downloadBtnIcon->setObjectName(QStringLiteral("downloadBtnIcon"));
    m_ui.downloadBtnIcon->setFixedSize(20, 20);
    m_ui.downloadBtnIcon->setScaledContents(true);
    download->addWidget(m_ui.downloadBtnIcon);
    bar->addWidget(m_ui.searchItemDownloadBtn);
    // Stands in the same bar as the two video buttons; setVideoMode decides which of them show.
    m_ui.imageDownloadBtn = barButton(m_ui.downloadedData, "imageDownloadBtn", &m_ui.imgBtnIcon, "imgBtnIcon",
                                      &m_ui.imgBtnText, "imgBtnText");
    bar->addWidget(m_ui.imageDownloadBtn);
    bar->addStretch();
    column->addWidget(m_ui.downloadedData);
    m_ui.stackedWidget->addWidget(page0);

    // Page 1 is the batch row: only title and date line, without buttons. Its labels are placed by
    // hand, the second one ending at 43 + 32 = 75.
    auto *page1 = new QWidget(m_ui.stackedWidget);
    page1->setObjectName(QStringLiteral("page_2"));
    m_ui.searchItemTitle_2 = plainLabel<StdLabel>(page1, "searchItemTitle_2");
    m_ui.searchItemTitle_2->setGeometry(0, 13, 450, 20);
    m_ui.searchItemTitle_2->setCursor(Qt::PointingHandCursor);
    m_ui.searchItemTitle_2->setStyleSheet(QStringLiteral("color: #000000; font-size: 14px;"));
    m_ui.searchViewsLabel_2 = plainLabel<QLabel>(page1, "searchViewsLabel_2");
    m_ui.searchViewsLabel_2->setGeometry(0, 43, 450, 32);
    m_ui.searchViewsLabel_2->setStyleSheet(QStringLiteral("color: #6B6B6B; font-size: 12px;"));
    m_ui.stackedWidget->addWidget(page1);
    m_ui.stackedWidget->setCurrentIndex(0);

    // An empty host until initDetailInfo gives it a layout and the three hidden blocks.
    m_ui.detailBlockWd = new QWidget(this);
    m_ui.detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    layout->addWidget(m_ui.detailBlockWd);
    m_ui.downloadBtnTitle->setText(tr("Download"));
}

// Builds the detail area once and leaves its blocks hidden. Callers that use m_detail without a
// test must call this first; setDownloadInfo, stopPlay and onAdInfoUpdate rely on it.
void SearchInsListItemWd::initDetailInfo()
{
    // A repeated call must do nothing: the host already has its layout, and a second DetailForm
    // would lose the pointers to the first one's widgets.
    if (m_detail)
        return;
    m_detail = new DetailForm;
    DetailForm &d = *m_detail;
    QWidget *host = m_ui.detailBlockWd;
    auto *layout = new QVBoxLayout(host);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    d.detailBlock = detailFrame(host, layout, "detailBlock");
    auto *detail = new QVBoxLayout(d.detailBlock);
    detail->setContentsMargins(0, 0, 0, 0);
    auto *divider = new QLabel(d.detailBlock);
    divider->setObjectName(QStringLiteral("label_9"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #E1E1E1; margin-left: 44px; margin-right: 44px;"));
    detail->addWidget(divider);
    auto *content = new QWidget(d.detailBlock);
    content->setObjectName(QStringLiteral("deatailInfoConWd"));
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addSpacerItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *inner = new QWidget(content);
    inner->setObjectName(QStringLiteral("widget_12"));
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setSpacing(6);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // Left with an empty layout here; setDownloadInfo puts the scroll area with the formats into
    // it.
    d.qualityWd = new QWidget(inner);
    d.qualityWd->setObjectName(QStringLiteral("qualityWd"));
    d.qualityWd->setMinimumHeight(30);
    auto *quality = new QHBoxLayout(d.qualityWd);
    quality->setSpacing(6);
    quality->setContentsMargins(0, 0, 0, 0);
    innerLayout->addWidget(d.qualityWd);
    auto *folderLine = new QWidget(inner);
    folderLine->setObjectName(QStringLiteral("widget_16"));
    folderLine->setMaximumHeight(20);
    auto *folder = new QHBoxLayout(folderLine);
    folder->setSpacing(6);
    folder->setContentsMargins(0, 0, 0, 0);
    d.searchItemPathLabel = plainLabel<QLabel>(folderLine, "searchItemPathLabel");
    d.searchItemPathLabel->setMinimumHeight(16);
    d.searchItemPathLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #6B6B6B;"));
    d.searchItemPathLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    folder->addWidget(d.searchItemPathLabel);
    d.searchItemChangeBtn = new QPushButton(folderLine);
    d.searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    d.searchItemChangeBtn->setMinimumHeight(20);
    d.searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
    d.searchItemChangeBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    folder->addWidget(d.searchItemChangeBtn);
    innerLayout->addWidget(folderLine);
    auto *downloadLine = new QWidget(inner);
    downloadLine->setObjectName(QStringLiteral("widget_14"));
    downloadLine->setMaximumHeight(40);
    auto *downloadLayout = new QHBoxLayout(downloadLine);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    d.searchItemQualityDownloadBtn = new ButtonV2(downloadLine);
    d.searchItemQualityDownloadBtn->setObjectName(QStringLiteral("searchItemQualityDownloadBtn"));
    d.searchItemQualityDownloadBtn->setFixedSize(148, 32);
    d.searchItemQualityDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *qualityButton = new QHBoxLayout(d.searchItemQualityDownloadBtn);
    qualityButton->setSpacing(8);
    qualityButton->setContentsMargins(12, 0, 12, 0);
    // Together with the stretch after the text, this keeps icon and text in the middle of the
    // button.
    qualityButton->addStretch();
    d.mp3BtnTitle_2 = new QLabel(d.searchItemQualityDownloadBtn);
    d.mp3BtnTitle_2->setObjectName(QStringLiteral("mp3BtnTitle_2"));
    d.mp3BtnTitle_2->setFixedSize(16, 16);
    d.mp3BtnTitle_2->setScaledContents(true);
    qualityButton->addWidget(d.mp3BtnTitle_2);
    // The two names are crossed: mp3BtnIcon_2 carries the button's text, while mp3BtnTitle_2 above
    // carries the arrow picture.
    d.mp3BtnIcon_2 = new QLabel(d.searchItemQualityDownloadBtn);
    d.mp3BtnIcon_2->setObjectName(QStringLiteral("mp3BtnIcon_2"));
    d.mp3BtnIcon_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    qualityButton->addWidget(d.mp3BtnIcon_2);
    qualityButton->addStretch();
    downloadLayout->addWidget(d.searchItemQualityDownloadBtn);
    downloadLayout->addStretch();
    innerLayout->addWidget(downloadLine);
    innerLayout->addStretch();
    contentLayout->addWidget(inner);
    contentLayout->addStretch();
    detail->addWidget(content);

    d.moviePlayerBlock = detailFrame(host, layout, "moviePlayerBlock");
    // With 49 taken on the left and 12 at the bottom by the margins below, the player gets 688 by
    // 272.
    d.moviePlayerBlock->setFixedSize(737, 284);
    d.moviePlayerLayout = new QHBoxLayout(d.moviePlayerBlock);
    d.moviePlayerLayout->setSpacing(0);
    d.moviePlayerLayout->setContentsMargins(49, 0, 0, 12);
    d.adBlock = detailFrame(host, layout, "adBlock");
    // Takes up spare height, so the blocks that show stay directly under the top part.
    layout->addStretch();

    // The first colour is for the normal state, the second for the mouse over the button.
    d.searchItemChangeBtn->setStyleSheet(
        QStringLiteral("QPushButton { background:transparent; border: 0;  font-size: 14px;  color: %1; }"
                       "QPushButton:hover { color: %2; }")
            .arg(AppColor::instance()->appAccentText(), AppColor::instance()->appButtonText()));
    d.searchItemPathLabel->setText(StoragePath::instance()->currentLocation(false));
    dressBarButton(d.searchItemQualityDownloadBtn);
    d.mp3BtnIcon_2->setStyleSheet(
        QStringLiteral("color:%1;font-size: 14px;font-weight: 460;").arg(AppColor::instance()->appAccentText()));
    const QPixmap arrow(brandPicture(":/image/download_list_widget/download_arrow_%1.png"));
    // Belongs to the quick download button in the top part, which shows no arrow until the detail
    // is built.
    m_ui.mp3BtnIcon->setPixmap(arrow);
    d.mp3BtnTitle_2->setPixmap(arrow);
    d.mp3BtnIcon_2->setText(tr("Download"));
    // This text is looked up in another context than the class's own, and its trailing space is
    // part of the key; languageChanged must use the very same pair.
    d.searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));
    // Last, when all the widgets of the detail exist.
    connectDetailActions();
}

// The full title is kept in m_title because resizeEvent shortens what the labels show; a wider row
// can then get back the words cut before. Both pages of the stack carry the title.
void SearchInsListItemWd::setTitle(const QString &title)
{
    m_title = title;
    m_ui.searchItemTitle->setText(title);
    m_ui.searchItemTitle_2->setText(title);
}

void SearchInsListItemWd::setPublishedAt(const QString &text)
{
    m_ui.searchViewsLabel->setText(text);
    m_ui.searchViewsLabel_2->setText(text);
}

// A new call replaces both address and request id, so an answer that still arrives for an earlier
// address no longer matches and is dropped in onUpdateImage.
void SearchInsListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // Answered to this row alone, by id.
    m_imageRequestId =
        Search::instance()->requestImage(url, this, [this](int id, const QImage &, const QString &filePath) {
            onUpdateImage(id, filePath);
        });
}

void SearchInsListItemWd::setPlayer(const QString &player)
{
    // Instagram pictures and videos load only through the image proxy: each
    // address in the markup comes to stand whole behind the proxy's "/".
    const QString poster = QStringLiteral("poster=\"");
    // Both conditions must hold, otherwise the markup is kept as it came. The test for > 0 covers
    // a missing poster (-1) and also one at the very start, where no tag could come before it.
    if (player.indexOf(poster) > 0 && player.contains(QLatin1String(SiteDomains::kInstagramDomain))) {
        const QString base = AppUrl::instance()->imageProxyBase();
        QString rewritten = player;
        // Inserts the base right after the opening quote, so poster="ADDRESS becomes
        // poster="BASEADDRESS. The source address below gets the same treatment.
        rewritten.replace(poster, poster + base);
        const QString source = QStringLiteral("source src=\"");
        rewritten.replace(source, source + base);
        m_player = rewritten;
        return;
    }
    m_player = player;
}

// Tells a photo row from all others, which are shown as video. The buttons of the bar are not
// touched here; setVideoMode switches those.
void SearchInsListItemWd::setBit(int bit)
{
    m_bit = bit;
    if (bit == kPhotoBit) {
        m_ui.searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPhotoIcon)));
        m_ui.searchItemTypeIcon->setPixmap(QPixmap(QStringLiteral(":/image/ins_picture_sm@2x.png")));
        m_ui.downloadBtnIcon->hide();
    } else {
        m_ui.searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPlayIcon)));
        m_ui.searchItemTypeIcon->setPixmap(QPixmap(QStringLiteral(":/image/ins_video_sm@2x.png")));
    }
}

void SearchInsListItemWd::setExt(const QString &ext)
{
    m_ext = ext;
    // The label inside the button shows it; a button text would be drawn
    // over the label.
    m_ui.imgBtnText->setText(ext.toUpper());
}

// Fills the detail with one line per format, checks one of them and reserves the height. It may
// run again for the same row: old lines and their buttons are taken away first. An empty list
// leaves no scroll area.
void SearchInsListItemWd::setDownloadInfo(const QJsonArray &info)
{
    initDetailInfo();
    m_downloadInfo = info;
    // A second format list replaces the first.
    delete m_formatScroll;
    // The pointer must not outlive the deleted area: with an empty list none is created below, and
    // the next call deletes again.
    m_formatScroll = nullptr;
    for (QAbstractButton *button : m_formatGroup->buttons())
        m_formatGroup->removeButton(button);
    if (!info.isEmpty()) {
        m_formatScroll = new QScrollArea(this);
        m_formatScroll->setObjectName(QStringLiteral("formatScrollArea"));
        m_formatScroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
        m_formatScroll->setWidgetResizable(true);
        m_formatScroll->setMinimumWidth(250);
        m_detail->qualityWd->layout()->addWidget(m_formatScroll);
        auto *container = new QWidget(this);
        auto *rows = new QVBoxLayout(container);
        rows->setSpacing(0);
        rows->setContentsMargins(0, 0, 0, 0);
        SearchListItemQualityWd *last = nullptr;
        // Exactly one format ends up checked: the first that is not marked hd, or the last one if
        // all are. With hd, hd, plain, plain it is the third; with hd, hd the second.
        bool checked = false;
        for (const QJsonValue &value : info) {
            const QJsonObject format = value.toObject();
            const bool hd = format.value(QStringLiteral("hd")).toBool();
            const bool audioExists = format.value(QStringLiteral("audio_exist")).toBool();
            // A separate sound address is passed on only for a format without sound of its own;
            // otherwise it stays empty. The key is spelt "orgin_audio_url" in the data and has to
            // be read that way.
            const QString audioUrl =
                audioExists ? QString() : format.value(QStringLiteral("orgin_audio_url")).toString();
            auto *row = new SearchListItemQualityWd(container);
            row->setExt(format.value(QStringLiteral("ext")).toString());
            row->setQuality(2, hd, format.value(QStringLiteral("formatNote")).toString());
            row->setSize(format.value(QStringLiteral("fileSize")).toString());
            row->setUrl(format.value(QStringLiteral("url")).toString());
            row->setOriginAudioUrl(audioUrl);
            rows->addWidget(row);
            m_formatGroup->addButton(row->getButton());
            if (!checked && !hd) {
                row->getButton()->setChecked(true);
                checked = true;
            }
            last = row;
        }
        // The container already has its layout and rows at this point. The area now owns it, so
        // deleting the area at the next call takes the rows along.
        m_formatScroll->setWidget(container);
        if (!checked && last)
            last->getButton()->setChecked(true);
    }
    // 30 for each format and 90 for the rest of the block: three formats give 180, an empty list
    // 90.
    setDetailHeight(info.size() * 30 + 90);
}

// The two kinds exclude each other: a video row offers quick download and the format list, a
// picture row the single image button.
void SearchInsListItemWd::setVideoMode(bool video)
{
    m_ui.searchItemQuickDownloadBtn->setVisible(video);
    m_ui.searchItemDownloadBtn->setVisible(video);
    m_ui.imageDownloadBtn->setVisible(!video);
}

void SearchInsListItemWd::setIndex(int n)
{
    // Pads to two digits: 7 shows as 07, 12 stays 12 and 100 takes three.
    m_ui.searchItemIndex->setText(n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n));
}

// The box keeps its state while hidden, so a row checked earlier counts only while batch mode is
// on.
bool SearchInsListItemWd::isBatchChecked() const
{
    return isBatchMode() && m_ui.batchItemCheckbox->isChecked();
}

// Sets the box alone. If that changes its state, checkStateChanged follows from the connection in
// the constructor; unlike toggleChecked, this does not write to the item data.
void SearchInsListItemWd::onChecked(bool checked)
{
    m_ui.batchItemCheckbox->setChecked(checked);
}

// Second stage of the thumbnail: the fetch is done, now the file is decoded. Answers to an older
// request are dropped. The path is worked out from the address of the row and not taken from the
// argument.
void SearchInsListItemWd::onUpdateImage(int requestId, const QString &filePath)
{
    Q_UNUSED(filePath)
    if (requestId != m_imageRequestId)
        return;
    m_thumbnailFile = StoragePath::snapshotPath(m_thumbnailUrl);
    // Decoded off the GUI thread at twice the size shown.
    PictureLater::instance()->cancel(m_pictureDecodeId);
    // The new id replaces the old one, and the callback compares against it, so a decode that was
    // overtaken cannot put an older picture over a newer one.
    m_pictureDecodeId = PictureLater::instance()->load(
        m_thumbnailFile, QSize(320, 180), Qt::KeepAspectRatioByExpanding, this,
        [this](int id, const QImage &image, PictureLoader::Verdict) {
            if (id == m_pictureDecodeId)
                showThumbnail(QPixmap::fromImage(image));
        });
}

// Brings a picture of any shape onto a canvas of 160 by 90, so the label, which stretches its
// content, never distorts it. The batch size of 128 by 72 has the same proportions.
void SearchInsListItemWd::showThumbnail(const QPixmap &picture)
{
    // An empty picture, such as one that could not be decoded, has height 0. Leaving here avoids
    // the division below and keeps the picture already shown.
    if (picture.height() <= 0)
        return;
    // The height is brought to 90 and the width follows: 320 by 240 becomes 120 by 90.
    const int scaledWidth = picture.width() * 90 / picture.height();
    const QPixmap scaled = picture.scaled(scaledWidth, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(160, 90);
    canvas.fill(QColor(247, 247, 247, 255));
    QPainter painter(&canvas);
    // Centred sideways: a width of 120 starts at 20 and leaves grey strips on both sides, while a
    // width of 200 starts at -20 and loses 20 at each edge.
    painter.drawPixmap((160 - scaled.width()) / 2, 0, scaled);
    painter.end();
    m_ui.searchItemSnapshot->setPixmap(canvas);
}

void SearchInsListItemWd::onFastDownloadFormatChanged()
{
    m_ui.mp3BtnText->setText(Config::instance()->getSettingsDownloadFormat().toLower());
}

// The arrow tells the state of the format list, up while it is shown and down otherwise. The mouse
// only gives the occasion to refresh it, which is why leaving the button runs the same code.
void SearchInsListItemWd::onDownloadBtnEnter()
{
    m_ui.downloadBtnIcon->setPixmap(QPixmap(isFormatListShown()
                                                ? brandPicture(":/image/download_list_widget/arrow_up_%1.png")
                                                : brandPicture(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchInsListItemWd::onDownloadBtnLeave()
{
    onDownloadBtnEnter();
}

// Builds the detail if needed and keeps the ad block hidden. As resizeEvent calls it too, the
// first resize of a row already creates the detail area.
void SearchInsListItemWd::onAdInfoUpdate()
{
    initDetailInfo();
    m_detail->adBlock->hide();
}

// Without a detail there is no label to update, and nothing is lost: initDetailInfo asks for the
// current location when it builds one.
void SearchInsListItemWd::onUseLocation(int locationId, const QString &folder)
{
    Q_UNUSED(locationId)
    if (!m_detail)
        return;
    // Shortened in the middle, so the start of the path and its last folder stay readable within
    // 356.
    m_detail->searchItemPathLabel->setText(elideTextMiddle(folder, m_detail->searchItemPathLabel->font(), 356));
}

// Ends playback in the row's state, empties the video data and puts back the icon that setBit
// chose for this kind of row.
void SearchInsListItemWd::stopPlay()
{
    initDetailInfo();
    setPlaying(false);
    setVideoData(QString());
    if (m_bit == kPhotoBit) {
        m_ui.searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPhotoIcon)));
        m_ui.downloadBtnIcon->hide();
    } else {
        m_ui.searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPlayIcon)));
    }
}

// Ends the parsing state and restores the button's text. The frames themselves are shown and
// hidden in updateItemSize.
void SearchInsListItemWd::collapseDetail()
{
    initDetailInfo();
    setParsing(false);
    m_ui.downloadBtnTitle->setText(tr("Download"));
}

// Flips the box on behalf of the user and keeps three things in step: the box, the item data and
// the listeners, who hear of it once.
void SearchInsListItemWd::toggleChecked()
{
    const bool checked = !m_ui.batchItemCheckbox->isChecked();
    // The check box's own toggled signal would announce it a second time.
    const bool blocked = m_ui.batchItemCheckbox->blockSignals(true);
    m_ui.batchItemCheckbox->setChecked(checked);
    // Puts back the former blocking state instead of simply unblocking, so a block set elsewhere
    // stays in force.
    m_ui.batchItemCheckbox->blockSignals(blocked);
    if (itemData())
        itemData()->setChecked(checked);
    // Sent last, so a listener that reads the box or the item data finds the new state in both.
    emit checkStateChanged(checked);
}

// Swaps the row's controls when batch mode changes: check box and type badge in batch mode; index,
// buttons and play button outside it. The closing updateItemSize selects the matching page and
// height.
void SearchInsListItemWd::updateBatchMode()
{
    const bool batch = isBatchMode();
    m_ui.batchItemCheckbox->setVisible(batch);
    m_ui.searchItemIndex->setVisible(!batch);
    m_ui.downloadedData->setVisible(!batch);
    m_ui.searchItemPlayBtn->setVisible(!batch);
    m_ui.searchItemTypeWd->setVisible(batch);
    m_ui.searchItemTitle->setEnabled(!batch);
    QListWidgetItem *item = listItem();
    // Only the first row does the reset, so it runs once when every row of a list gets this call.
    // A row whose item is missing or not in a list skips it.
    if (item && item->listWidget() && item->listWidget()->row(item) == 0)
        resetActiveItems();
    updateItemSize();
}

// The one place that turns the row's state into size and visible blocks, so it has to run after
// batch mode, format list, playback or detail height change. A row without a list item is left as
// it is.
void SearchInsListItemWd::updateItemSize()
{
    QListWidgetItem *item = listItem();
    if (!item)
        return;
    const bool batch = isBatchMode();
    m_ui.stackedWidget->setCurrentIndex(batch ? 1 : 0);
    if (batch) {
        // Batch rows have one fixed height, so an open format list or player must be hidden; it
        // would not fit. The state itself is not reset, and the blocks can return after batch
        // mode.
        if (m_detail) {
            m_detail->moviePlayerBlock->hide();
            m_detail->detailBlock->hide();
            m_detail->adBlock->hide();
        }
        item->setSizeHint(QSize(0, 100));
        m_ui.searchItemSnapshot->setFixedSize(128, 72);
        m_ui.indexSpacer->changeSize(15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A spacer does not tell its layout that its size changed; without this the old gap could
        // remain.
        m_ui.horizontalLayout_21->invalidate();
        setFixedHeight(100);
        return;
    }
    // Starts from the closed row and adds each open part. With the list shown and a detailHeight()
    // of 180 the row is 114 + 180 = 294 high, its detail block 170 and its list item 297.
    int height = 114;
    if (isFormatListShown()) {
        height += detailHeight();
        // The block is 10 lower than the room added for it; qMax keeps the height from going
        // negative while detailHeight() is below 10.
        if (m_detail)
            m_detail->detailBlock->setFixedHeight(qMax(0, detailHeight() - 10));
    }
    if (isPlaying())
        height += previewHeight();
    // The item is 3 higher than the widget, which leaves a narrow gap between rows. Width 0 makes
    // no demand on the width of the list.
    item->setSizeHint(QSize(0, height + 3));
    m_ui.searchItemSnapshot->setFixedSize(160, 90);
    m_ui.indexSpacer->changeSize(6, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui.horizontalLayout_21->invalidate();
    setFixedHeight(height);
    // Player and format list are judged separately and may both be open, as their heights were
    // both added above.
    if (m_detail) {
        m_detail->moviePlayerBlock->setVisible(isPlaying());
        m_detail->detailBlock->setVisible(isFormatListShown());
        m_detail->adBlock->hide();
    }
}

// Sets again the texts this class translates itself. The detail's texts need the test, since a
// later initDetailInfo translates them when it creates them.
void SearchInsListItemWd::languageChanged()
{
    m_ui.downloadBtnTitle->setText(tr("Download"));
    if (m_detail) {
        m_detail->mp3BtnIcon_2->setText(tr("Download"));
        m_detail->searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));
    }
    // Fixes the button at 140, so a longer word in another language does not widen the bar.
    m_ui.searchItemDownloadBtn->setFixedWidth(140);
}

void SearchInsListItemWd::resizeEvent(QResizeEvent *event)
{
    onAdInfoUpdate();
    // Cut from the full m_title each time and never from the label's text. The 280 is room kept
    // for the rest of the row: at a width of 661 the title gets 381.
    const QString elided = elideTextRight(m_title, m_ui.searchItemTitle->font(), width() - 280);
    m_ui.searchItemTitle->setText(elided);
    m_ui.searchItemTitle_2->setText(elided);
    QWidget::resizeEvent(event);
}

// A language change is dealt with here and does not reach QWidget; all other changes do.
void SearchInsListItemWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        languageChanged();
        return;
    }
    QWidget::changeEvent(event);
}
