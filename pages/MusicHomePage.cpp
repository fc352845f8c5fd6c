/*
 * Runs the home page: a search box with source buttons and a drop-down of suggestions, an ad area,
 * and a web view of popular sites inside one scrolling column. Typing and focus send requests to
 * the engine, whose answers come back later as signals and end in showAssociateList; a finished
 * search leaves the page through searchKeywordOrUrl and updateSearchKeyWord. The web view reports
 * its document size to the bridge, and onContentsSizeChanged turns the settled size into the
 * height of the sites block. The network panel and that block take turns on screen, with the load
 * guard's failed state deciding whether hideNetworkError may swap them back.
 */
#include "pages/MusicHomePage.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "app/Pages.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/SearchMusicHistoryList.h"
#include "pages/MusicHomeSitesBlockWd.h"
#include "platform/cef/QCefSetting.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageLoadGuard.h"
#include "widgets/Button.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/NetworkError.h"
#include "widgets/StdLabel.h"
#include "widgets/StdWidget.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

constexpr int kScrollStep = 25;
constexpr int kFocusCheckMs = 200;
constexpr int kPickedFocusMs = 500;
// The tip spans y 6 to 66 in the column, so its lowest 8 px reach past the 58 px kept free above
// the link.
constexpr int kTipRoom = 58;
constexpr int kTipTop = 6;
constexpr int kTipHeight = 60;

int g_sitesSizeFallbackMs = MusicHomePage::kSitesSizeFallbackMs;


// The explicit zeros replace the style's default margins, which would otherwise inset each nested
// row a little further. The layout belongs to the widget passed in.
QHBoxLayout *rowLayout(QWidget *widget)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

} // namespace

// The value is shared by all pages and read once, when createSitesView starts its timer, so it has
// to be set before a page is constructed to affect that page.
void MusicHomePage::setSitesSizeFallbackMs(int ms)
{
    g_sitesSizeFallbackMs = ms;
}

// The order matters: buildForm creates the widgets used by everything after it, the size signal is
// connected before the sites view exists so that no report is missed, and the load guard comes
// after the view it watches.
MusicHomePage::MusicHomePage(QWidget *parent)
    : QFrame(parent)
{
    buildForm();
    m_networkWd->hide();
    m_adArea->hide();
    m_blockHeader->hide();

    m_howText->setStyleSheet(
        QStringLiteral("border: 0; font-size: 14px;font-weight:460; color: %1;").arg(QStringLiteral("#6B6B6B")));
    // The right padding of 82 px keeps typed text from running under the clear and search buttons,
    // which lie inside the edit.
    m_searchRow->setStyleSheet(
        m_searchRow->styleSheet()
        + QStringLiteral("QLineEdit#homeSearchEdit { background: #FFFFFF; border: 2px solid %1; box-shadow: 0px 6px "
                         "10px 0px #1C8DFC; border-radius: 24px; font-size: 14px;  padding: 0 82px 0 22px; color:%2}")
              .arg(AppColor::accent(), QStringLiteral("#6B6B6B")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    setFocus();
    m_searchBtn->setIcon(QIcon(QStringLiteral(":/image/home_search@2x_%1.png").arg(appBrandKey())));

    // A first focus on the box, taken back at once, so that its later
    // focus-in is a real one.
    QTimer::singleShot(100, this, [this] {
        m_searchEdit->setFocus();
        m_searchEdit->clearFocus();
    });

    const QString appName = AppInfo::instance()->appName();
    // The app name picks the site type, which decides the buttons listed and is later sent along
    // with sChangeSearchType.
    buildSearchTypeButtons(appName == QLatin1String("Wexalo") ? 7 : appName == QLatin1String("Nimbrel") ? 8 : 1);
    prepareBannerLabel();
    applyBrandTexts();

    connect(m_searchEdit, &FocusLineEdit::sFocus, this, &MusicHomePage::onSearchEditFocusIn);
    // A click in a box that already has the focus brings no focus-in, so clicks are connected as
    // well and ask for the recent searches again.
    connect(m_searchEdit, &FocusLineEdit::clicked, this, &MusicHomePage::onSearchEditFocusIn);
    connect(m_searchEdit, &QLineEdit::textEdited, this, &MusicHomePage::onSearchEditTextChange);
    connect(m_searchEdit, &FocusLineEdit::sUnfocus, this, &MusicHomePage::onSearchEditFocusOut);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_searchBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_searchBtn, &Button::sEnter, this, &MusicHomePage::onSearchBtnEnter);
    connect(m_searchBtn, &Button::sLeave, this, &MusicHomePage::onSearchBtnLeave);
    connect(m_clearBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditClearPressed);
    connect(m_howToBtn, &StdWidget::sClicked, this, &MusicHomePage::onHomeHowToDownloadBtnClicked);
    connect(m_viewAll, &StdWidget::sClicked, this, &MusicHomePage::onPopularSitesLabelClicked);
    connect(m_networkWd, &NetworkError::sRetry, this, &MusicHomePage::onRetry);
    m_clearBtn->hide();

    Zarovudoridera *engine = Zarovudoridera::instance();
    // These signals come from a shared engine and the slots ignore the callback id, so an answer
    // is not matched to its request; showAssociateList filters by the state of the box instead.
    connect(engine, &Zarovudoridera::sAssociate, this, &MusicHomePage::onAssociate);
    connect(engine, &Zarovudoridera::sAssociateHistory, this, &MusicHomePage::onAssociateHistory);
    connect(Search::instance(), &Search::sSearchKeyword, this, &MusicHomePage::onUpdateEditTextChange);
    connect(Search::instance(), &Search::sSearchTypeChange, this, &MusicHomePage::onSearchTypeChange);

    connect(m_adPic, &StdLabel::sClicked, this, &MusicHomePage::onAdPicClicked);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &MusicHomePage::onAdInfoUpdate);
    connect(Config::instance(), &Config::sHideHomeAdultChange, this, &MusicHomePage::onHideHomeAdultChange);
    connect(m_howToDownloadTip, &StdLabel::sClicked, this, &MusicHomePage::onHowToDownloadTipClicked);

    m_historyList = new SearchMusicHistoryList(this);
    // If the list took the focus from the box, the check in onSearchEditFocusOut would hide it
    // while it is being used.
    m_historyList->setFocusPolicy(Qt::NoFocus);
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, this, &MusicHomePage::onHistorySearchText);
    connect(m_historyList, &SearchMusicHistoryList::sKillSearchText, this, &MusicHomePage::onKillSearchText);
    m_historyList->hide();

    auto *shadow = new QGraphicsDropShadowEffect(m_searchEdit);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setOffset(2, 4);
    m_searchEdit->setGraphicsEffect(shadow);

    // The load guard does not exist yet at this point, which is why hideNetworkError tests its
    // pointer before asking for its state.
    hideNetworkError();
    connect(m_sitesBlock, &MusicHomeSitesBlockWd::sShowNetworkError, this, &MusicHomePage::showNetworkError);
    connect(m_sitesBlock, &MusicHomeSitesBlockWd::sHideNetworkError, this, &MusicHomePage::hideNetworkError);

    // The tip shows on the first two openings of the page, never again.
    Config *config = Config::instance();
    // Stored counts of 0 and 1 show the tip and are written back as 1 and 2; from 2 on it stays
    // hidden and the count no longer changes. What is counted is the construction of a page, not
    // each time it comes into view.
    const int shown = config->getFirstTimeShowHomeHowToDownloadTooltip();
    if (shown >= 2)
        m_widgetTip->hide();
    else
        config->setFirstTimeShowHomeHowToDownloadTooltip(shown + 1);
    m_howToDownloadTip->setText(tr("Get a quick start guide"));

    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::sContentsSizeChanged, this, &MusicHomePage::onContentsSizeChanged);
        connect(bridge, &CefBridge::sPageScrolled, this, &MusicHomePage::onPageScrolled);
    }
    m_sitesBlock->hide();
    // The grid stays hidden, so it sends nothing; it has its address all
    // the same.
    m_sitesBlock->setUrl(AppUrl::instance()->homeSitesDataUrl());

    // The view must exist before guardSitesLoad, which hands it to the guard.
    createSitesView();
    guardSitesLoad();
    loadHomePageAd();
    registerLanguageNotify();
}

MusicHomePage::~MusicHomePage() = default;

// Nests a scroll area, a centring row and a column of at most 800 px; the column stacks the search
// block, banner, ad area, network panel and sites block. The tip is a child of the column but not
// in its layout. The source buttons are not made here, so the retranslateUi call at the end finds
// m_typeButtons empty and leaves them alone.
void MusicHomePage::buildForm()
{
    setObjectName(QStringLiteral("MusicHomePage"));
    resize(916, 1015);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
    setLineWidth(0);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the width of the viewport, without which the stretches beside the
    // column would have nothing to share.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollBar:vertical{\n    width:13px;\n    margin:0px,0px,0px,0px;\n}"));
    outer->addWidget(m_scrollArea);

    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *centring = rowLayout(contents);
    m_column = new QWidget(contents);
    m_column->setObjectName(QStringLiteral("widget"));
    m_column->setMaximumWidth(800);
    centring->addStretch(1);
    // The factor of 100 against 1 and 1 gives the column nearly all the width until it reaches its
    // 800 px maximum; beyond that the sides share the rest. A 1000 px viewport leaves about 100 px
    // on each side.
    centring->addWidget(m_column, 100);
    centring->addStretch(1);
    m_scrollArea->setWidget(contents);

    auto *column = new QVBoxLayout(m_column);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);

    // The search block.
    auto *input = new QWidget(m_column);
    input->setObjectName(QStringLiteral("homeInputWd"));
    input->setMinimumHeight(180 + kTipRoom);
    auto *inputLayout = new QVBoxLayout(input);
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    auto *howRow = new QWidget(input);
    howRow->setObjectName(QStringLiteral("widget_3"));
    auto *howRowLayout = rowLayout(howRow);
    // Room above the link for the first-time tip that points down at it;
    // the block grows by as much.
    howRowLayout->setContentsMargins(0, kTipRoom, 0, 0);
    m_howToBtn = new StdWidget(howRow);
    m_howToBtn->setObjectName(QStringLiteral("homeHowToDownloadBtn"));
    m_howToBtn->setCursor(Qt::PointingHandCursor);
    auto *howLayout = rowLayout(m_howToBtn);
    auto *howIcon = new QLabel(m_howToBtn);
    howIcon->setObjectName(QStringLiteral("label_how_icon"));
    howIcon->setFixedSize(16, 16);
    howIcon->setScaledContents(true);
    howIcon->setPixmap(QPixmap(QStringLiteral(":/image/home_howtodownload_logo.png")));
    m_howText = new QLabel(m_howToBtn);
    m_howText->setObjectName(QStringLiteral("label_how_text"));
    howLayout->addWidget(howIcon);
    howLayout->addWidget(m_howText);
    howRowLayout->addStretch(1);
    howRowLayout->addWidget(m_howToBtn);
    howRowLayout->addStretch(1);
    inputLayout->addWidget(howRow);
    inputLayout->addSpacing(34);
    // Left without a layout on purpose: buildSearchTypeButtons installs one and replaces it on a
    // rebuild, and a widget can hold only one layout at a time.
    m_typeRow = new QWidget(input);
    m_typeRow->setObjectName(QStringLiteral("widget_8"));
    m_typeRow->setMinimumHeight(30);
    inputLayout->addWidget(m_typeRow);
    inputLayout->addSpacing(18);
    m_searchRow = new QWidget(input);
    m_searchRow->setObjectName(QStringLiteral("widget_2"));
    m_searchRow->setMinimumHeight(60);
    auto *searchLayout = rowLayout(m_searchRow);
    m_searchEdit = new FocusLineEdit(m_searchRow);
    m_searchEdit->setObjectName(QStringLiteral("homeSearchEdit"));
    m_searchEdit->setMinimumSize(660, 48);
    m_searchEdit->setMaximumSize(600, 48);
    searchLayout->addStretch(1);
    searchLayout->addWidget(m_searchEdit);
    searchLayout->addStretch(1);
    // Both buttons are children of the edit, placed by hand. The clear button covers x 590 to 618
    // and the search button 624 to 648, so moving either means checking the edit's right padding
    // too.
    m_searchBtn = new Button(m_searchEdit);
    m_searchBtn->setObjectName(QStringLiteral("homeSearchBtn"));
    m_searchBtn->setGeometry(624, 12, 24, 24);
    m_searchBtn->setIconSize(QSize(24, 24));
    m_searchBtn->setStyleSheet(QStringLiteral("border: 0;\npadding: 0;"));
    m_searchBtn->setCursor(Qt::PointingHandCursor);
    m_searchBtn->setAutoRepeat(false);
    m_clearBtn = new QPushButton(m_searchEdit);
    m_clearBtn->setObjectName(QStringLiteral("homeSearchClearBtn"));
    m_clearBtn->setGeometry(590, 12, 28, 28);
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/std_input_x.png")));
    m_clearBtn->setIconSize(QSize(32, 32));
    m_clearBtn->setStyleSheet(QStringLiteral("border: 0;\npadding: 0;"));
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    inputLayout->addWidget(m_searchRow);
    column->addWidget(input);

    // Announcements.
    m_bannerLab = new StdLabel(m_column);
    m_bannerLab->setObjectName(QStringLiteral("bannerLab"));
    m_bannerLab->setMinimumHeight(20);
    m_bannerLab->setAlignment(Qt::AlignCenter);
    column->addWidget(m_bannerLab);
    m_adArea = new QWidget(m_column);
    m_adArea->setObjectName(QStringLiteral("homeAdWd"));
    m_adArea->setMinimumHeight(180);
    m_adArea->setMaximumHeight(180);
    // The labels have fixed places and no layout, so the area cannot work out a height from them;
    // that is why its height is pinned to 180 px above.
    const auto adLabel = [this](const char *name, const QRect &geometry) {
        auto *label = new StdLabel(m_adArea);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(geometry);
        label->setScaledContents(true);
        label->setCursor(Qt::PointingHandCursor);
        return label;
    };
    m_adPic = adLabel("homeAdPic", QRect(40, 30, 361, 111));
    m_adPic2 = adLabel("homeAdPic_2", QRect(430, 10, 71, 21));
    m_adPic3 = adLabel("homeAdPic_3", QRect(520, 10, 71, 21));
    column->addWidget(m_adArea);
    auto *gap = new QWidget(m_column);
    gap->setObjectName(QStringLiteral("widget_7"));
    gap->setFixedHeight(11);
    column->addWidget(gap);
    m_networkWd = new NetworkError(m_column);
    m_networkWd->setObjectName(QStringLiteral("homeNetworkWd"));
    m_networkWd->setMinimumHeight(300);
    column->addWidget(m_networkWd);

    // Popular sites.
    m_blockWd = new QWidget(m_column);
    m_blockWd->setObjectName(QStringLiteral("homeBlockWd"));
    // A floor for the time before the page's height is known; onContentsSizeChanged replaces it.
    m_blockWd->setMinimumHeight(160);
    auto *blockLayout = new QVBoxLayout(m_blockWd);
    blockLayout->setSpacing(6);
    blockLayout->setContentsMargins(6, 3, 0, 0);
    m_blockHeader = new QWidget(m_blockWd);
    m_blockHeader->setObjectName(QStringLiteral("widget_4"));
    m_blockHeader->setMaximumHeight(52);
    auto *headerLayout = rowLayout(m_blockHeader);
    auto *titleBox = new StdWidget(m_blockHeader);
    titleBox->setObjectName(QStringLiteral("popularSitesLabel_4"));
    auto *titleLayout = rowLayout(titleBox);
    const QString headingStyle = QStringLiteral("font-size: 16px;\nfont-weight:600;\ncolor: #333333;");
    m_popularTitle = new StdLabel(titleBox);
    m_popularTitle->setObjectName(QStringLiteral("popularSitesLabel_1"));
    m_popularTitle->setStyleSheet(headingStyle);
    titleLayout->addWidget(m_popularTitle);
    m_viewAll = new StdWidget(m_blockHeader);
    m_viewAll->setObjectName(QStringLiteral("popularSitesLabel"));
    m_viewAll->setCursor(Qt::PointingHandCursor);
    auto *viewAllLayout = rowLayout(m_viewAll);
    m_viewAllText = new StdLabel(m_viewAll);
    m_viewAllText->setObjectName(QStringLiteral("popularSitesLabel_3"));
    m_viewAllText->setStyleSheet(headingStyle);
    auto *arrow = new QLabel(m_viewAll);
    arrow->setObjectName(QStringLiteral("label_3"));
    arrow->setFixedSize(6, 10);
    arrow->setScaledContents(true);
    arrow->setPixmap(QPixmap(QStringLiteral(":/image/home_popular_arrow@2x.png")));
    viewAllLayout->addWidget(m_viewAllText);
    viewAllLayout->addWidget(arrow);
    headerLayout->addWidget(titleBox);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_viewAll);
    blockLayout->addWidget(m_blockHeader);
    m_sitesBlock = new MusicHomeSitesBlockWd(m_blockWd);
    m_sitesBlock->setObjectName(QStringLiteral("homeSitesBlockWd"));
    blockLayout->addWidget(m_sitesBlock);
    m_cefHost = new QWidget(m_blockWd);
    m_cefHost->setObjectName(QStringLiteral("cef_view_wid"));
    m_cefHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The stretch hands the host the block's remaining height, so onContentsSizeChanged can size
    // the web view by setting the block's minimum height alone.
    blockLayout->addWidget(m_cefHost, 1);
    column->addWidget(m_blockWd);

    // The first-time tip floats over the column, in the room above the link
    // and as wide as the column, so that its bubble is centred over the
    // link (centred in the column too) at any width the window gives.
    m_widgetTip = new QWidget(m_column);
    m_widgetTip->setObjectName(QStringLiteral("widget_tip"));
    m_widgetTip->setGeometry(0, kTipTop, m_column->width(), kTipHeight);
    // No layout manages the tip, so its width is kept equal to the column's by watching the
    // column's resize events. The filter goes in after m_widgetTip is created, because eventFilter
    // uses that pointer without a test.
    m_column->installEventFilter(this);
    m_widgetTip->setStyleSheet(QStringLiteral("background: none;"));
    auto *tipLayout = new QVBoxLayout(m_widgetTip);
    tipLayout->setSpacing(0);
    tipLayout->setContentsMargins(0, 0, 0, 0);
    auto *bubbleRow = new QHBoxLayout();
    m_howToDownloadTip = new StdLabel(m_widgetTip);
    m_howToDownloadTip->setObjectName(QStringLiteral("howToDownloadTip"));
    m_howToDownloadTip->setMaximumHeight(32);
    m_howToDownloadTip->setAlignment(Qt::AlignCenter);
    m_howToDownloadTip->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0.7);\nopacity: 0.7;\nborder-radius: "
                                                     "8px;\n\nfont-size: 14px;\nfont-weight:460;\n\ncolor: "
                                                     "#FFFFFF;\n\npadding: 0 10px;"));
    bubbleRow->addStretch(1);
    bubbleRow->addWidget(m_howToDownloadTip);
    bubbleRow->addStretch(1);
    auto *pointerRow = new QHBoxLayout();
    auto *pointer = new QLabel(m_widgetTip);
    pointer->setObjectName(QStringLiteral("label_4"));
    pointer->setFixedHeight(10);
    pointer->setPixmap(QPixmap(QStringLiteral(":/image/black_triangle_tip@2x.png")));
    pointerRow->addStretch(1);
    pointerRow->addWidget(pointer);
    pointerRow->addStretch(1);
    tipLayout->addLayout(bubbleRow);
    tipLayout->addLayout(pointerRow);
    m_widgetTip->raise();

    retranslateUi();
}

// Only observes: the result comes from the base class, so the column still gets its own resize
// event and lays out its children.
bool MusicHomePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_column && event->type() == QEvent::Resize)
        m_widgetTip->setGeometry(0, kTipTop, m_column->width(), kTipHeight);
    return QFrame::eventFilter(watched, event);
}

// Writes the default title of the sites block on each run, so applyBrandTexts has to follow it.
// The text of the tip is not set here; the constructor and languageChanged do that.
void MusicHomePage::retranslateUi()
{
    setWindowTitle(tr("Home"));
    m_howText->setText(tr("How to Download?"));
    m_searchEdit->setPlaceholderText(tr("Search by keywords or paste URL here"));
    m_popularTitle->setText(tr("Popular Sites"));
    m_viewAllText->setText(tr("View All"));
    m_viewAll->setToolTip(tr("<html><head/><body><p><span style=\" font-size:8pt;\">View All</span></p></body></html>"));
    // The sourceName property keeps the name as the source list gave it, so the title is looked up
    // afresh and not translated from the text now on the button.
    for (QPushButton *button : qAsConst(m_typeButtons))
        button->setText(searchSourceTitle(button->property("sourceName").toString()));
}

// Overrides one title for one app and leaves the others as retranslateUi wrote them, which makes
// it safe to repeat but useless if called before retranslateUi.
void MusicHomePage::applyBrandTexts()
{
    if (AppInfo::instance()->appName() == QLatin1String("Pramquist"))
        m_popularTitle->setText(tr("Browse on YouTube"));
}

// Builds the source buttons for a site type and can run again for another one. Old buttons, layout
// and group are cleared first, so m_typeButtons holds just the current set and getSearchType and
// onSearchTypeChange work on what is on screen.
void MusicHomePage::buildSearchTypeButtons(int siteType)
{
    if (m_typeLayout) {
        while (QLayoutItem *item = m_typeLayout->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                // Dropping the parent takes the button off the row at once, while deleteLater
                // keeps the object alive until control is back in the event loop, in case one of
                // its own signals led here.
                widget->setParent(nullptr);
                widget->deleteLater();
            }
            // takeAt passes the item to the caller, and deleting a layout item does not delete the
            // widget it refers to.
            delete item;
        }
        // Deleted at once and not later: while the row still has a layout, the new one created
        // below could not be installed.
        delete m_typeLayout;
        m_typeLayout = nullptr;
    }
    if (m_typeGroup)
        m_typeGroup->deleteLater();
    m_typeButtons.clear();
    m_siteType = siteType;

    QString checkedKey;
    const QList<SearchSourceEntry> entries = keywordSearchSources(searchSourceConfig(), siteType, checkedKey);
    m_typeLayout = new QHBoxLayout(m_typeRow);
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->setExclusive(true);
    const QString style =
        QStringLiteral("QPushButton{font-size: 14px;color:rgba(92, 92, 92, 1);background: %1;border-radius:8px;}"
                       "QPushButton:hover{font-size: 14px; color:#fff;background:rgba(16, 20, 23, "
                       "1);border-radius:8px;}QPushButton:checked{font-size: 14px;color:#fff; background:rgba(16, 20, "
                       "23, 1);border-radius:8px;}")
            .arg(QStringLiteral("rgba(241, 244, 248, 1)"));
    for (const SearchSourceEntry &entry : entries) {
        auto *button = new QPushButton(searchSourceTitle(entry.name), m_typeRow);
        button->setProperty("sourceName", entry.name);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumSize(76, 30);
        // The key is what Search receives as the search type; sourceName serves only to look up
        // the visible title.
        button->setProperty("key", entry.key);
        button->setStyleSheet(style);
        // If no entry matches checkedKey, no button starts checked and getSearchType returns an
        // empty string.
        button->setChecked(entry.key == checkedKey);
        m_typeGroup->addButton(button);
        m_typeLayout->addWidget(button);
        m_typeButtons.append(button);
    }
    m_typeLayout->addStretch(1);
    m_typeLayout->setSpacing(16);
    m_typeLayout->setContentsMargins(90, 0, 0, 0);
    // The row is hidden but the group is still filled, so a search in this app still takes its
    // type from the checked button.
    if (AppInfo::instance()->appName() == QLatin1String("Wexalo"))
        m_typeRow->hide();
    // buttonClicked follows clicks, not setChecked, so checking a button from code does not come
    // back as a user's choice. The connection is made here because each rebuild makes a new group.
    connect(m_typeGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &MusicHomePage::onButtonGroupChange);
}

// Gives an empty string when there is no group yet or no button is checked, so callers need no
// test of their own.
QString MusicHomePage::getSearchType() const
{
    QAbstractButton *checked = m_typeGroup ? m_typeGroup->checkedButton() : nullptr;
    return checked ? checked->property("key").toString() : QString();
}

// Creates the web view and wires its reports through the bridge. A missing bridge is allowed: the
// page id is then -1, no size comes back through sContentsSizeChanged, and the timer at the end is
// what opens the block.
void MusicHomePage::createSitesView()
{
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    m_sitesView = new CefViewWidget(webPageUrl(PAGE_SITES), &setting, PAGE_SITES, m_cefHost);
    m_sitesView->setPageId(pageId);
    // The engine reports the document's size; the bridge settles it and
    // hands it back through sContentsSizeChanged. The engine counts device
    // pixels, the layout the widgets' own: taken as they came, on a screen
    // scaled above 100 % a page no taller than its view reported a height
    // larger than the view by the scale, the block grew to it, the view
    // with it, and so on without end.
    CefViewWidget *view = m_sitesView;
    connect(view->webView()->page(), &QWebEnginePage::contentsSizeChanged, view,
            [view](const QSizeF &size) { emit view->sContentsSizeChanged(size / view->devicePixelRatioF()); });
    if (bridge) {
        connect(m_sitesView, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
        connect(m_sitesView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        connect(m_sitesView, &CefViewWidget::sContentsSizeChanged, bridge, &CefBridge::onContentsSizeChanged);
    }
    auto *layout = new QVBoxLayout(m_cefHost);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sitesView);
    if (bridge)
        bridge->addAppView(m_sitesView);
    // Collapsed rather than hidden until the page's height is known: a
    // hidden browser view lays nothing out and so reports no size.
    m_cefHost->setMaximumHeight(1);

    // If no size has arrived in time, a fixed height is fed through the normal path, which also
    // lifts the 1 px cap on the host. A real size that comes later is still applied, since
    // onContentsSizeChanged does not look at the flag.
    QTimer::singleShot(g_sitesSizeFallbackMs, this, [this] {
        if (m_sitesSizeReceived)
            return;
        m_sitesSizeReceived = true;
        onContentsSizeChanged(PAGE_SITES, QSizeF(0, kSitesFallbackHeight));
    });
}

void MusicHomePage::guardSitesLoad()
{
    m_sitesGuard = new PageLoadGuard(m_sitesView, m_networkWd);
    connect(m_sitesGuard, &PageLoadGuard::sShowPanel, this, &MusicHomePage::showSitesLoadError);
    connect(m_sitesGuard, &PageLoadGuard::sHidePanel, this, &MusicHomePage::hideNetworkError);
}

// The counterpart of hideNetworkError: the panel and the sites block swap places, so only one of
// them takes up room in the column.
void MusicHomePage::showSitesLoadError()
{
    m_networkWd->show();
    m_blockWd->hide();
}

void MusicHomePage::onContentsSizeChanged(int pageId, QSizeF size)
{
    qDebug() << "content" << size;
    // The bridge reports sizes for other pages too; one of those must not resize this block.
    if (pageId != PAGE_SITES)
        return;
    m_sitesSizeReceived = true;
    m_sitesSize = size;
    // Lifts the 1 px cap that createSitesView put on the host.
    m_cefHost->setMaximumHeight(QWIDGETSIZE_MAX);
    // Grows with the content; shrinks only to heights below 1000 px.
    const int height = static_cast<int>(size.height());
    // With the block at 1400 px, a page of 2000 raises the minimum to 2000 and one of 900 lowers
    // it to 900, while one of 1200 is neither taller than the block nor under 1000 and changes
    // nothing.
    if (size.height() > m_blockWd->height() || size.height() < 1000)
        m_blockWd->setMinimumHeight(height);
}

void MusicHomePage::onPageScrolled(int direction, int position)
{
    Q_UNUSED(position)
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    // A negative direction moves down by 25 px and anything else, zero included, moves up.
    // setValue clamps to the bar's range, so the ends need no check.
    bar->setValue(direction < 0 ? bar->value() + kScrollStep : bar->value() - kScrollStep);
}

// Serves both the Return key and the search button. Simplifying trims the ends and joins runs of
// spaces, so "  lofi   beats " is searched as "lofi beats" and a box of spaces starts no search.
void MusicHomePage::onSearchEditReturnPressed()
{
    const QString text = m_searchEdit->text().simplified();
    if (!text.isEmpty()) {
        GAnalytics::instance()->sendEvent(QStringLiteral("search_home"));
        // Set before the signals go out, so that whoever handles them already finds the source
        // chosen on this page.
        Search::instance()->setSearchType(getSearchType());
        emit searchKeywordOrUrl(text);
        emit updateSearchKeyWord(text);
    }
    // Called directly because Return does not move the focus by itself; the delayed check hides
    // the list only if the focus has left the box by then.
    onSearchEditFocusOut();
}

// clear() does not emit textEdited, so onSearchEditTextChange does not run and the button has to
// be hidden here. The empty keyword tells listeners that the term is gone.
void MusicHomePage::onSearchEditClearPressed()
{
    m_searchEdit->clear();
    m_clearBtn->hide();
    emit updateSearchKeyWord(QString());
}

void MusicHomePage::onUpdateEditTextChange(QString txt)
{
    // setText does not emit textEdited: no suggestions are asked for.
    m_searchEdit->setText(txt);
    m_clearBtn->setVisible(!txt.isEmpty());
}

// Stores the type first and then announces it with the site type, so receivers of the signal can
// already read the new value from Search.
void MusicHomePage::onButtonGroupChange(QAbstractButton *btn)
{
    const QString key = btn->property("key").toString();
    Search *search = Search::instance();
    search->setSearchType(key);
    emit search->sChangeSearchType(m_siteType, key);
}

// Brings the buttons in line with a type set elsewhere. A type that no button carries leaves the
// current check as it is, and types other than the three named below send no event.
void MusicHomePage::onSearchTypeChange(QString searchType)
{
    if (m_typeGroup) {
        // Keeps the group silent while the check moves. The previous state is saved and restored,
        // so a block that was already in place survives this call.
        const bool blocked = m_typeGroup->blockSignals(true);
        for (QPushButton *button : qAsConst(m_typeButtons)) {
            if (button->property("key").toString() == searchType) {
                button->setChecked(true);
                break;
            }
        }
        m_typeGroup->blockSignals(blocked);
    }
    if (searchType == QLatin1String("Videos"))
        GAnalytics::instance()->sendEvent(QStringLiteral("search_source_YT_Videos_click"));
    else if (searchType == QLatin1String("Music"))
        GAnalytics::instance()->sendEvent(QStringLiteral("search_source_YT_Music_click"));
    else if (searchType == QLatin1String("Shorts"))
        GAnalytics::instance()->sendEvent(QStringLiteral("search_source_YT_Shorts_click"));
}

void MusicHomePage::onHomeHowToDownloadBtnClicked()
{
    emit sHomeHowToDownload();
}

// Hides the tip on this page only; the count that limits later showings was already raised in the
// constructor.
void MusicHomePage::onHowToDownloadTipClicked()
{
    m_widgetTip->hide();
}

void MusicHomePage::onPopularSitesLabelClicked()
{
    Pages::instance()->browseFirstPage();
}

// The common way back to the normal page, also used after language and setting changes. Those
// calls can come at any time, so the failed state is tested before anything is touched; otherwise
// they would bring back a sites block that has nothing to show.
void MusicHomePage::hideNetworkError()
{
    // The panel stays while the sites page has failed to load.
    if (m_sitesGuard && m_sitesGuard->isFailed())
        return;
    m_networkWd->hide();
    m_networkWd->hideLoading();
    m_blockWd->show();
}

void MusicHomePage::showNetworkError()
{
    // The embedded sites page has its own error handling.
}

void MusicHomePage::onRetry()
{
}

void MusicHomePage::onSearchBtnEnter()
{
}

void MusicHomePage::onSearchBtnLeave()
{
}

void MusicHomePage::onHideHomeAdultChange()
{
    hideNetworkError();
}

void MusicHomePage::onHidePorn()
{
    Config *config = Config::instance();
    // The setting is written only when it is on, so repeated calls leave the configuration alone.
    if (config->isShowAdult())
        config->setShowAdult(false);
    hideNetworkError();
}

void MusicHomePage::onLanguageChangedNotify()
{
    languageChanged();
}

void MusicHomePage::languageChanged()
{
    retranslateUi();
    m_howToDownloadTip->setText(tr("Get a quick start guide"));
    Ad *ad = Ad::instance();
    // Parsing is repeated only if there is server data to parse; before that the ad is left alone.
    if (ad->isServerDataLoaded())
        ad->parseAdData();
    // Has to come after retranslateUi, which has just put the default title back.
    applyBrandTexts();
    hideNetworkError();
}

// Suggestions and recent searches.

void MusicHomePage::onSearchEditFocusIn()
{
    // The answer arrives through sAssociateHistory, so nothing is shown yet at this point.
    Zarovudoridera::instance()->associateHistory();
}

void MusicHomePage::onSearchEditTextChange(QString txt)
{
    // Spaces alone do not show the clear button, although they are still sent to the engine below;
    // the answer to them is dropped in showAssociateList, whose test simplifies the text first.
    m_clearBtn->setVisible(!txt.trimmed().isEmpty());
    if (!txt.isEmpty())
        Zarovudoridera::instance()->associate(txt);
    else
        m_historyList->hide();
}

// The wait gives a click on the list time to be handled, and lets the focus return, as it does in
// onKillSearchText, before the list is hidden. The page is the timer's context object, so the
// check is dropped if the page is destroyed meanwhile.
void MusicHomePage::onSearchEditFocusOut()
{
    QTimer::singleShot(kFocusCheckMs, this, [this] {
        if (!m_searchEdit->hasFocus())
            m_historyList->hide();
    });
}

void MusicHomePage::onAssociate(int callbackId, QString jsonString)
{
    Q_UNUSED(callbackId)
    showAssociateList(jsonString, false);
}

void MusicHomePage::onAssociateHistory(int callbackId, QString jsonString)
{
    Q_UNUSED(callbackId)
    showAssociateList(jsonString, true);
}

void MusicHomePage::showAssociateList(QString json, bool history)
{
    // Answers arrive late: only one for the box that still has the focus.
    if (QApplication::focusWidget() != m_searchEdit)
        return;
    // A suggestion that arrives after the box was emptied is out of date and is dropped. Recent
    // searches are meant for an empty box as well, so they skip this test.
    if (!history && m_searchEdit->text().simplified().isEmpty())
        return;
    QJsonArray array;
    // Unreadable or empty answers leave the list as it is, including items it may already be
    // showing.
    if (parseJsonArray(json, array) != 0 || array.isEmpty())
        return;
    QStringList texts;
    // Going through QVariant turns numbers into text as well, so 1999 becomes "1999"; a null or an
    // object becomes an empty string.
    for (const QJsonValue &value : qAsConst(array))
        texts << value.toVariant().toString();
    const bool wasHidden = m_historyList->isHidden();
    m_historyList->setItems(history, texts);
    // The place is worked out when the list opens; while it stays open, new answers change its
    // items but do not move it.
    if (wasHidden) {
        // The list is a child of the page and the box sits several widgets deeper, so the corner
        // is mapped to page coordinates. For the 48 px box, bottomLeft is at y 47, which puts the
        // list 52 px below the box's top.
        const QPoint corner = m_searchEdit->mapTo(this, m_searchEdit->rect().bottomLeft()) + QPoint(0, 5);
        m_historyList->setGeometry(corner.x(), corner.y(), m_searchEdit->width(), m_historyList->height());
        m_historyList->show();
        m_historyList->raise();
    }
}

// A picked entry is searched as it stands, without the trimming that typed text gets. setText does
// not emit textEdited, so filling the box asks for no new suggestions.
void MusicHomePage::onHistorySearchText(QString text)
{
    m_searchEdit->setText(text);
    Search::instance()->setSearchType(getSearchType());
    emit searchKeywordOrUrl(text);
    emit updateSearchKeyWord(text);
    // Moving the focus to the page half a second later triggers the box's focus-out check, which
    // hides the list after another 200 ms if it is still open.
    QTimer::singleShot(kPickedFocusMs, this, [this] { setFocus(); });
}

// Puts the focus back in the box, so a pending focus-out check finds it there and leaves the list
// open for more entries to be handled.
void MusicHomePage::onKillSearchText(QString txt)
{
    Q_UNUSED(txt)
    m_searchEdit->setFocus();
}
