/*
 * Shows the search results of one site, with one list widget per search type of which the current
 * one is visible. createLists builds the lists for the site given to setSite; switchList or
 * onChannelSearchTypeChange then makes one current and may start a search if it is empty. Search
 * announces a request through sToSource, and onToSource notes its id, clears old rows when told to
 * and puts up the loading overlay. Signals from Search reach the pages of other sites too, so the
 * slots compare the site type before they touch a list.
 */
#include "search/SearchPage.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/JsonHelpers.h"
#include "app/SiteDomains.h"
#include "app/SystemServices.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "pages/HowToDownloadForSearch.h"
#include "paste/BatchTitleWd.h"
#include "search/BaseSearchItemObject.h"
#include "search/FilterList.h"
#include "search/RequestLoginWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchListSharedState.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchResultList.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "search/SourceList.h"
#include "search/filterWd.h"
#include "settings/SettingDialog.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/NetworkError.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <mutex>

namespace {

const char kBrandKey[] = "velkora";
const int kPlaceDelayMs = 50;

void fixHeight(QWidget *widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

} // namespace

// setupUi has to come first, because the rest works on the widgets it creates. The overlay, the
// two drop-down lists and the tip are in no layout, so they are placed by hand. connectSignals and
// resetFilter use m_filterList and must follow its creation.
SearchPage::SearchPage(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
    hideNoResultPanels();

    m_loadingWd = new SearchLoadingWd(this);
    m_loadingWd->hide();
    m_sourceList = new SourceList(this);
    m_sourceList->setMinimumWidth(160);
    m_sourceList->move(24, 44);
    m_sourceList->hide();
    connect(m_sourceList, &SourceList::sUseSource, this, &SearchPage::sUseSource);
    m_filterList = new FilterList(this);
    m_filterList->setGeometry(132, 44, 215, 349);
    m_filterList->hide();
    // The container can change size while the page does not, for example when the 58 pixel
    // selection bar appears above it. The page's own resizeEvent would miss that, so eventFilter
    // watches the container as well.
    m_ui.listWidgetContainer->installEventFilter(this);

    m_ui.searchTitleWd->hide();
    m_ui.loading->setDotCount(8);
    m_ui.loading->setMaxDotDiameter(4);
    m_ui.loading->setMinDotDiameter(2);
    m_ui.loading->hide();
    m_ui.loadingErrorWd->hide();
    m_ui.showAll->hide();
    m_ui.showAll->setStyleSheet(QStringLiteral("color:%1;font-size: 12px;").arg(AppColor::instance()->appAccentText()));
    m_ui.nomoreLabel->hide();
    m_ui.nomoreLabel->setStyleSheet(QStringLiteral("color:#6B6B6B;"));
    setMode(0);
    if (AppInfo::instance()->hideUser())
        m_filterList->move(32, 44);

    connectSignals();
    resetFilter();

    m_howToDownloadTip = new HowToDownloadForSearch(this);
    // It shows only when the first results call for it, never with the page.
    m_howToDownloadTip->hide();
    connect(m_howToDownloadTip, &HowToDownloadForSearch::sOpenSettings, this, &SearchPage::onShowSettings);

    m_batchIcons[0].addPixmap(QPixmap(QStringLiteral(":/image/batch_checked@2x_%1.png").arg(QLatin1String(kBrandKey))),
                              QIcon::Normal, QIcon::Off);
    m_batchIcons[1].addPixmap(QPixmap(QStringLiteral(":/image/batch_select@2x_%1.png").arg(QLatin1String(kBrandKey))),
                              QIcon::Normal, QIcon::Off);
    m_batchIcons[2].addPixmap(QPixmap(QStringLiteral(":/image/batch_chackable@2x.png")), QIcon::Normal, QIcon::On);
}

// Deleting the overlay and the tip here does not clash with the page being their parent: a QObject
// that is deleted first takes itself off its parent's child list, so it is not deleted twice.
SearchPage::~SearchPage()
{
    // The holders' list widgets are children of the list container and go
    // with the page; the holders then find no list of their own to delete.
    delete m_loadingWd;
    delete m_howToDownloadTip;
    qDeleteAll(m_lists);
    m_lists.clear();
}

void SearchPage::setupUi()
{
    setObjectName(QStringLiteral("SearchPage"));
    // The page is not on screen yet, so Qt holds the resize event back until it is shown.
    // resizeEvent uses m_loadingWd and m_howToDownloadTip, which do not exist at this point.
    resize(664, 778);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_ui.batchTitleWd = new BatchTitleWd(this);
    fixHeight(m_ui.batchTitleWd, 56);
    layout->addWidget(m_ui.batchTitleWd);
    m_ui.searchTitleWd2 = new SearchTitlesWd(this);
    fixHeight(m_ui.searchTitleWd2, 56);
    layout->addWidget(m_ui.searchTitleWd2);
    m_ui.searchTitleWd = new SearchTitleWd(this);
    m_ui.searchTitleWd->setObjectName(QStringLiteral("searchTitleWd"));
    m_ui.searchTitleWd->setMinimumSize(0, 56);
    m_ui.searchTitleWd->setMaximumSize(16777215, 56);
    m_ui.searchTitleWd->setStyleSheet(QStringLiteral("background: #F5F5F5;;"));
    layout->addWidget(m_ui.searchTitleWd);

    m_ui.allSelectWd = new QWidget(this);
    m_ui.allSelectWd->setObjectName(QStringLiteral("allSelectWd"));
    fixHeight(m_ui.allSelectWd, 58);
    auto *selectLayout = new QVBoxLayout(m_ui.allSelectWd);
    selectLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    selectLayout->setSpacing(0);
    selectLayout->setContentsMargins(30, 24, 30, 0);
    auto *line = new QWidget(m_ui.allSelectWd);
    line->setObjectName(QStringLiteral("widget"));
    fixHeight(line, 24);
    selectLayout->addWidget(line);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lineLayout->setSpacing(8);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    m_ui.batch_title_all_btn = new QPushButton(line);
    m_ui.batch_title_all_btn->setObjectName(QStringLiteral("batch_title_all_btn"));
    m_ui.batch_title_all_btn->setFixedSize(16, 16);
    m_ui.batch_title_all_btn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_ui.batch_title_all_btn->setCursor(Qt::PointingHandCursor);
    m_ui.batch_title_all_btn->setFocusPolicy(Qt::StrongFocus);
    m_ui.batch_title_all_btn->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: 0;\n}"));
    QIcon allIcon;
    allIcon.addPixmap(QPixmap(QStringLiteral(":/image/batch_chackable@2x.png")), QIcon::Normal, QIcon::On);
    allIcon.addPixmap(QPixmap(QStringLiteral(":/image/batch_checked@2x.png")), QIcon::Normal, QIcon::Off);
    m_ui.batch_title_all_btn->setIcon(allIcon);
    m_ui.batch_title_all_btn->setCheckable(true);
    m_ui.batch_title_all_btn->setChecked(true);
    lineLayout->addWidget(m_ui.batch_title_all_btn);
    m_ui.label = new QLabel(line);
    m_ui.label->setObjectName(QStringLiteral("label"));
    m_ui.label->setStyleSheet(QStringLiteral("color: #6B6B6B;\nfont-size: 16px;\nfont-weight: 400;\n\n"));
    lineLayout->addWidget(m_ui.label);
    m_ui.batch_title_number_label = new QLabel(line);
    m_ui.batch_title_number_label->setObjectName(QStringLiteral("batch_title_number_label"));
    m_ui.batch_title_number_label->setText(QStringLiteral("(1/27)"));
    m_ui.batch_title_number_label->setStyleSheet(QStringLiteral(
        "color: #6B6B6B;\nfont-family: \"Open Sans\";\nfont-size: 16px;\nfont-weight: 400;\n"));
    lineLayout->addWidget(m_ui.batch_title_number_label);
    m_ui.loading = new StdLoading(line);
    m_ui.loading->setObjectName(QStringLiteral("loading"));
    m_ui.loading->setFixedSize(24, 24);
    lineLayout->addWidget(m_ui.loading);
    m_ui.loadingErrorWd = new QWidget(line);
    m_ui.loadingErrorWd->setObjectName(QStringLiteral("loadingErrorWd"));
    m_ui.loadingErrorWd->setMinimumWidth(100);
    auto *errorLayout = new QHBoxLayout(m_ui.loadingErrorWd);
    errorLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    errorLayout->setSpacing(2);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    m_ui.label_3 = new QLabel(m_ui.loadingErrorWd);
    m_ui.label_3->setObjectName(QStringLiteral("label_3"));
    m_ui.label_3->setStyleSheet(QStringLiteral("\nfont-size: 12px;\nfont-weight: 400;\ncolor:rgba(220, 0, 0, 1)\n"));
    errorLayout->addWidget(m_ui.label_3);
    m_ui.trayAgain = new StdLabel(m_ui.loadingErrorWd);
    m_ui.trayAgain->setObjectName(QStringLiteral("trayAgain"));
    m_ui.trayAgain->setCursor(Qt::PointingHandCursor);
    m_ui.trayAgain->setStyleSheet(QStringLiteral("border: 0;\ntext-decoration: underline;\nfont-size: 12px;\n\n"
                                                 "text-decoration: underline;\ncolor:rgba(220, 0, 0, 1)"));
    errorLayout->addWidget(m_ui.trayAgain);
    lineLayout->addWidget(m_ui.loadingErrorWd);
    m_ui.showAll = new StdLabel(line);
    m_ui.showAll->setObjectName(QStringLiteral("showAll"));
    m_ui.showAll->setCursor(Qt::PointingHandCursor);
    lineLayout->addWidget(m_ui.showAll);
    lineLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    selectLayout->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_ui.label_2 = new QLabel(m_ui.allSelectWd);
    m_ui.label_2->setObjectName(QStringLiteral("label_2"));
    m_ui.label_2->setMinimumHeight(0);
    m_ui.label_2->setMaximumHeight(1);
    m_ui.label_2->setStyleSheet(QStringLiteral("QLabel {background-color:  rgba(234, 239, 243, 1);}"));
    selectLayout->addWidget(m_ui.label_2);
    layout->addWidget(m_ui.allSelectWd);

    m_ui.listWidgetContainer = new QWidget(this);
    m_ui.listWidgetContainer->setObjectName(QStringLiteral("listWidgetContainer"));
    m_ui.listWidgetContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui.listWidgetContainer->setStyleSheet(QStringLiteral("QWidget#listWidgetContainer{\nbackground:#fff;\n}"));
    auto *containerLayout = new QHBoxLayout(m_ui.listWidgetContainer);
    containerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ui.listWidgetContainer);

    m_ui.nomoreLabel = new QLabel(this);
    m_ui.nomoreLabel->setObjectName(QStringLiteral("nomoreLabel"));
    fixHeight(m_ui.nomoreLabel, 40);
    m_ui.nomoreLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_ui.nomoreLabel);
    m_ui.requestLoginWd = new RequestLoginWd(this);
    m_ui.requestLoginWd->setObjectName(QStringLiteral("requestLoginWd"));
    m_ui.requestLoginWd->setMinimumHeight(100);
    layout->addWidget(m_ui.requestLoginWd);
    m_ui.nextSearchWd = new SearchListNextWd(this);
    m_ui.nextSearchWd->setObjectName(QStringLiteral("nextSearchWd"));
    fixHeight(m_ui.nextSearchWd, 51);
    layout->addWidget(m_ui.nextSearchWd);
    m_ui.searchNoFound = new SearchNoFound(this);
    m_ui.searchNoFound->setObjectName(QStringLiteral("searchNoFound"));
    layout->addWidget(m_ui.searchNoFound);
    m_ui.searchNoFoundUrl = new SearchNoFoundUrl(this);
    m_ui.searchNoFoundUrl->setObjectName(QStringLiteral("searchNoFoundUrl"));
    layout->addWidget(m_ui.searchNoFoundUrl);
    m_ui.searchNetworkError = new NetworkError(this);
    m_ui.searchNetworkError->setObjectName(QStringLiteral("searchNetworkError"));
    // This is the one row with a stretch factor: while visible it takes the spare height ahead of
    // the rows with factor 0, and while hidden it has no effect on the layout.
    layout->addWidget(m_ui.searchNetworkError, 1);
    retranslateUi();
}

void SearchPage::retranslateUi()
{
    m_ui.label->setText(tr("Selected"));
    m_ui.label_3->setText(tr("Some videos fail to load."));
    m_ui.trayAgain->setText(tr("Try again"));
    m_ui.showAll->setText(tr("Show all >"));
    m_ui.label_2->setText(QString());
    m_ui.nomoreLabel->setText(tr("No more results"));
}

// Must run once per page, since a second run would connect the slots again and one click would be
// handled twice. sClearFilter is the exception among the Search signals: its slot compares no site
// type, so it resets the filters of each page.
void SearchPage::connectSignals()
{
    connect(DataManage::instance(), &DataManage::sUpdateRepeatDownState, this, &SearchPage::onUpdateRepeatDownState);
    connect(m_filterList, &FilterList::sUseDurationAndDate, this, &SearchPage::onUseDurationAndDate);
    connect(m_ui.searchTitleWd, &SearchTitleWd::sShowSourceList, this, &SearchPage::onShowSourceList);
    connect(m_ui.searchTitleWd, &SearchTitleWd::sShowFilterList, this, &SearchPage::onShowFilterList);
    connect(m_ui.searchTitleWd2, &SearchTitlesWd::sShowBatchList, this, &SearchPage::onShowBatchList);
    connect(m_ui.searchTitleWd2, &SearchTitlesWd::sShowFilterWd, this, &SearchPage::onShowFilterWd);
    connect(m_ui.searchTitleWd2, &SearchTitlesWd::sFilterLeave, this, &SearchPage::onFilterLeave);
    connect(m_ui.searchTitleWd2, &SearchTitlesWd::sChannelSearchTypeChange, this,
            &SearchPage::onChannelSearchTypeChange);
    connect(m_ui.showAll, &StdLabel::sClicked, this, &SearchPage::onShowAllPage);
    connect(m_ui.batch_title_all_btn, &QAbstractButton::clicked, this, &SearchPage::onBatchAllBtnClicked);
    connect(m_ui.batchTitleWd, &BatchTitleWd::sClose, this, &SearchPage::onBatchClose);
    connect(m_ui.batchTitleWd, &BatchTitleWd::sDownload, this, &SearchPage::onBatchDownload);
    connect(m_ui.batchTitleWd, &BatchTitleWd::sUpdateRepeatDownState, this, &SearchPage::sUpdateRepeatDownState);
    connect(m_ui.trayAgain, &StdLabel::sClicked, this, &SearchPage::onTryAgainAutoLoading);
    Search *search = Search::instance();
    connect(search, &Search::sToSource, this, &SearchPage::onToSource);
    connect(search, &Search::sClearFilter, this, &SearchPage::resetFilter);
    connect(search, &Search::sClearAllList, this, &SearchPage::onClearAllList);
    connect(search, &Search::sSearchResult, this, &SearchPage::onSearchResult);
    connect(m_ui.nextSearchWd, &SearchListNextWd::sRetry, this, &SearchPage::onNextPage);
    connect(m_ui.searchNetworkError, &NetworkError::sRetry, this, &SearchPage::onRetrySearch);
    // The page as context: a destroyed page is never called.
    connect(search, &Search::sChangeSearchType, this,
            [this](int searchSiteType, const QString &searchType) { switchList(searchSiteType, searchType); });
}

// Has to be called before createLists: switchList refuses a site other than m_siteType, so with a
// different site stored the new lists would exist without one being current. The state may be
// null; onToSource checks for that.
void SearchPage::setSite(int siteType, const QSharedPointer<SearchListSharedState> &state)
{
    m_siteType = siteType;
    m_sharedState = state;
}

// Makes one hidden list per source entry, keyword sources first, then URL sources. The list
// widgets are children of the container but not in its layout, so placeListWidget sets their
// geometry. Lists are only added here: after a second call findList would still return the first
// match. While Search has no keyword, the switchList call at the end sends no request.
void SearchPage::createLists(int siteType)
{
    QString checkedKey;
    QList<SearchSourceEntry> entries = keywordSearchSources(searchSourceConfig(), siteType, checkedKey);
    entries += urlSearchSources(searchSourceConfig(), siteType);
    for (const SearchSourceEntry &entry : qAsConst(entries)) {
        auto *list = new SearchResultList(entry.key, siteType);
        DownloadBaseListWidget *widget = list->listWidget();
        widget->setParent(m_ui.listWidgetContainer);
        widget->hide();
        connect(widget, &DownloadBaseListWidget::sScrollBarMax, this, &SearchPage::onListWidgetScrollBarMax);
        connect(widget, &DownloadBaseListWidget::sScrollBarMin, this, &SearchPage::onListWidgetScrollBarMin);
        connect(widget, &DownloadBaseListWidget::sValueChanged, this, &SearchPage::onListWidgetValueChange);
        m_lists.append(list);
    }
    // The first keyword entry starts current, whichever entry the brand
    // file marks as checked.
    if (!entries.isEmpty())
        switchList(siteType, entries.first().key);
}

void SearchPage::setTitlesSite(int siteType)
{
    m_ui.searchTitleWd2->setSearchTabs(siteType);
}

// Chooses the bars around the list. Mode 1 shows the tab header, modes 2 and 4 replace it with the
// selection bar and the batch bar (141 pixels high, or 113 in the compact form), and other values
// such as 0 hide them all.
void SearchPage::setMode(int mode)
{
    if (mode == 1) {
        m_ui.showAll->hide();
        m_ui.loadingErrorWd->hide();
        m_ui.batchTitleWd->hide();
        m_ui.allSelectWd->hide();
        m_ui.nextSearchWd->hide();
        m_ui.searchTitleWd2->show();
        m_ui.batchTitleWd->loadDefaultFormat();
        // A page request still running keeps its footer where the list ends.
        if (m_isLoading && m_currentListWidget) {
            const QScrollBar *bar = m_currentListWidget->verticalScrollBar();
            // True near the end of the range: with a maximum of 1000, a value of 971 shows the
            // footer and 970 does not. A list too short to scroll has value and maximum 0, and 0 >
            // -30 shows it as well.
            if (bar->value() > bar->maximum() - 30)
                m_ui.nextSearchWd->show();
        }
    } else if (mode == 2 || mode == 4) {
        m_ui.searchTitleWd2->hide();
        m_ui.allSelectWd->show();
        m_ui.batchTitleWd->show();
        m_ui.batchTitleWd->prepareShow();
        m_ui.batchTitleWd->setCompact(mode == 4);
        fixHeight(m_ui.batchTitleWd, mode == 2 ? 141 : 113);
        m_ui.nextSearchWd->hide();
        updateSelectionCount();
    } else {
        m_ui.allSelectWd->hide();
        m_ui.nextSearchWd->hide();
        m_ui.batchTitleWd->hide();
        m_ui.searchTitleWd2->hide();
    }
    m_mode = mode;
}

SearchResultList *SearchPage::findList(int siteType, const QString &searchType) const
{
    for (SearchResultList *list : m_lists) {
        if (list->siteType() == siteType && list->searchType() == searchType)
            return list;
    }
    return nullptr;
}

// Stops playback and folds open details in the list about to be left. It works on
// m_currentListWidget, so it must run before that pointer is changed. Items whose row widget is
// missing or of another type give a null cast and are skipped.
void SearchPage::quietCurrentRows()
{
    if (!m_currentListWidget)
        return;
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        auto *row = qobject_cast<BaseSearchItemObject *>(m_currentListWidget->itemWidget(m_currentListWidget->item(i)));
        if (!row)
            continue;
        if (row->isPlaying())
            row->stopPlay();
        if (row->isParsing())
            row->collapseDetail();
    }
}

// The placement waits so that the layout can first give the container its new size. The timer
// places whichever list is current when it fires, so after quick switches the last one chosen is
// placed.
void SearchPage::showCurrentListOnly()
{
    m_ui.listWidgetContainer->show();
    QTimer::singleShot(kPlaceDelayMs, this, &SearchPage::placeListWidget);
    for (SearchResultList *list : qAsConst(m_lists))
        list->listWidget()->setVisible(list == m_currentList);
}

// Makes the list for searchType current. Loading for the old list is ended before the lookup, so
// it is over even if no list is found and the old one stays current. With an empty keyword the
// method stops once the list is shown; otherwise an empty list may be searched at once.
void SearchPage::switchList(int siteType, const QString &searchType)
{
    // Everything here runs on the GUI thread: a nested call finds the lock
    // held by its own thread and is refused rather than waiting for itself.
    if (siteType != m_siteType)
        return;
    std::unique_lock<QMutex> lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        qWarning() << "[SearchPage] list switch refused while the page is busy";
        return;
    }
    endAutoLoading();
    m_ui.nomoreLabel->hide();
    m_isLoading = false;
    m_loadingWd->hide();
    SearchResultList *list = findList(siteType, searchType);
    if (!list)
        return;
    quietCurrentRows();
    m_currentList = list;
    m_currentListWidget = list->listWidget();
    showCurrentListOnly();

    Search *search = Search::instance();
    if (search->getKeyword().isEmpty())
        return;
    search->setSearchType(searchType);
    m_ui.nextSearchWd->showRetry();
    m_ui.nextSearchWd->hide();
    hideNoResultPanels();
    updateHeaderDownloadButton(searchType);
    // An empty list of one of these types is not searched from here. With "playlist" and no rows
    // the method falls through to the end, while an empty list of a type not named here sends the
    // keyword search.
    static const QStringList listTypes = {
        QStringLiteral("playlist"), QStringLiteral("channel"), QStringLiteral("yt_channel_videos"),
        QStringLiteral("yt_channel_shorts"), QStringLiteral("yt_channel_streams"), QStringLiteral("tiktok_account"),
        QStringLiteral("tiktok_account_videos"), QStringLiteral("tiktok_account_liked"),
        QStringLiteral("tiktok_account_favorites"), QStringLiteral("tiktok_tag")};
    if (m_currentListWidget->count() == 0 && !listTypes.contains(searchType)) {
        setMode(0);
        // Search emits sToSource synchronously; onToSource takes no lock.
        search->search(search->getKeyword(), siteType, searchType);
        return;
    }
    // The holder keeps what it shows; replies to an earlier request are
    // refused from now on.
    m_requestId = -1;
}

// Switches between the tabs of the header. Unlike switchList it searches with the url that the
// header passes, not with the keyword, and only if the tab has no rows yet; a tab with rows is
// shown again without a new request.
void SearchPage::onChannelSearchTypeChange(const QString &searchType, const QString &url)
{
    SearchResultList *list = findList(m_siteType, searchType);
    if (!list)
        return;
    m_ui.nomoreLabel->hide();
    quietCurrentRows();
    {
        endAutoLoading();
        // The lock covers only the swap of the two pointers, which must change as a pair. It is
        // released before search() below, so a call that comes back into switchList from there is
        // not refused.
        if (!m_mutex.tryLock()) {
            qWarning() << "[SearchPage] tab switch refused while the page is busy";
            return;
        }
        m_currentList = list;
        m_currentListWidget = list->listWidget();
        m_mutex.unlock();
    }
    showCurrentListOnly();
    m_ui.nextSearchWd->showRetry();
    m_ui.nextSearchWd->hide();
    hideNoResultPanels();
    updateHeaderDownloadButton(searchType);
    m_ui.searchTitleWd2->setBatchDownEnabled(3, true);
    m_ui.requestLoginWd->hide();
    if (m_currentListWidget->count() == 0)
        Search::instance()->search(url, m_siteType, searchType);
}

void SearchPage::showForSite(int siteType)
{
    setVisible(siteType == m_siteType);
}

// Runs when Search announces a request. A page of another site hides itself and changes nothing
// else. On the right site, isClear or isFromFilter drops the old rows, and an empty list gets the
// loading overlay; a list that keeps its rows gets none.
void SearchPage::onToSource(SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
                            const QString &searchType, int requestId)
{
    Q_UNUSED(searchType)
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    // The page's own automatic requests are announced here too; anything
    // else is a new search, which ends automatic loading.
    if (Search::instance()->isAutoLoading()) {
        // While this flag is set the request is the page's own, so only the id is updated and the
        // rows, mode and panels stay as they are. Otherwise automatic loading ends and the method
        // goes on as for a new search.
        if (m_sendingAutoRequest) {
            m_requestId = requestId;
            return;
        }
        endAutoLoading();
    }
    m_requestId = requestId;
    m_ui.requestLoginWd->hide();
    m_ui.listWidgetContainer->show();
    m_isSearchKeyword = isSearchKeyword;
    showForSite(sourceSite);
    if (isClear || isFromFilter) {
        setMode(0);
        // The player is taken back before the rows go, so deleting a row
        // never deletes the shared player.
        if (m_sharedState) {
            if (m_sharedState->playerWidget) {
                m_sharedState->playerWidget->setParent(this);
                m_sharedState->playerWidget->hide();
            }
            // Both pointers can refer to rows that clear() is about to remove, so they are reset
            // first; otherwise other users of the shared state could follow them to a deleted row.
            m_sharedState->expandedItem = nullptr;
            m_sharedState->playingItem = nullptr;
        }
        if (m_currentList)
            m_currentList->clear();
    }
    m_ui.nomoreLabel->hide();
    if (isClear)
        setVideoData(QString());
    // The filter button needs a keyword search on YouTube. The source button needs a keyword
    // search on a site other than Instagram and a list that is not a photo list, so a URL search
    // shows neither.
    m_ui.searchTitleWd->setFilterBtnVisible(m_siteType == SiteYouTube && isSearchKeyword);
    m_ui.searchTitleWd->setSourceBtnVisible(m_siteType != SiteInstagram && !m_isPhotoList && isSearchKeyword);
    hideNoResultPanels();
    if (m_currentListWidget && m_currentListWidget->count() == 0) {
        onBeginSearch();
        setMode(0);
        m_ui.nextSearchWd->setFinished(false);
    }
}

void SearchPage::hideNoResultPanels()
{
    m_ui.searchNoFound->hide();
    m_ui.searchNoFoundUrl->hide();
    m_ui.searchNetworkError->hide();
}

void SearchPage::onRetrySearch()
{
    hideNoResultPanels();
    onBeginSearch();
    Search::instance()->searchAgain(m_siteType);
}

// Puts the page into its waiting state. The overlay is resized and raised each time because no
// layout does it. The tab header is disabled so that the user cannot change tabs during the wait,
// and it is not enabled again here.
void SearchPage::onBeginSearch()
{
    m_loadingWd->setGeometry(rect());
    m_loadingWd->show();
    m_loadingWd->raise();
    m_ui.searchTitleWd2->setEnabled(false);
    m_howToDownloadTip->setGeometry(rect());
    m_howToDownloadTip->hide();
}

// Automatic loading is ended before the lists are emptied. The hidden lists of the site are
// cleared along with the visible one; the holders stay in m_lists and can be filled again.
void SearchPage::onClearAllList(int searchSiteType)
{
    if (searchSiteType != m_siteType)
        return;
    endAutoLoading();
    m_ui.searchTitleWd2->clearAvatar();
    for (SearchResultList *list : qAsConst(m_lists))
        list->clear();
}

void SearchPage::onShowSourceList(bool bShow)
{
    m_sourceList->adjustSize();
    m_sourceList->setVisible(bShow);
    m_sourceList->raise();
    m_sourceList->setFocus();
}

void SearchPage::onShowFilterList(bool bShow)
{
    m_filterList->setVisible(bShow);
    m_filterList->raise();
    m_filterList->setFocus();
}

// Searches only if the current list is empty; a list with rows is just shown again. On YouTube an
// index above 0 means a filter is set: duration 2 and date 0 goes to searchPage with both indexes,
// 0 and 0 goes to searchAgain.
void SearchPage::onUseSource(SiteType sourceSite, int filterIndex)
{
    m_sourceList->hide();
    m_sourceList->setCurrentSource(filterIndex);
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    show();
    if (m_currentListWidget && m_currentListWidget->count() == 0) {
        if (m_siteType == SiteYouTube && (m_durationIndex > 0 || m_dateIndex > 0))
            Search::instance()->searchPage(m_siteType, m_durationIndex, m_dateIndex);
        else
            Search::instance()->searchAgain(sourceSite);
    }
}

void SearchPage::onUseDurationAndDate(int durIndex, int dateIndex)
{
    // Both indexes are stored before the search so that onUseSource can apply the same filter
    // later.
    m_durationIndex = durIndex;
    m_dateIndex = dateIndex;
    Search::instance()->searchPage(m_siteType, durIndex, dateIndex);
}

void SearchPage::resetFilter()
{
    m_durationIndex = 0;
    m_dateIndex = 0;
    m_filterList->setDuration(0);
    m_filterList->setDate(0);
}

// Does nothing while a popup is open. An old hidden one is dropped with deleteLater(), which waits
// for the event loop, so it is not destroyed inside one of its own handlers. The new popup takes
// the focus because onFilterLeave hides only a popup that has it.
void SearchPage::onShowFilterWd()
{
    if (m_filterPopup && !m_filterPopup->isHidden())
        return;
    if (m_filterPopup)
        m_filterPopup->deleteLater();
    m_filterPopup = new filterWd(this);
    m_filterPopup->move(10, 100);
    m_filterPopup->setFilters(m_filterReply);
    m_filterPopup->show();
    m_filterPopup->setFocus();
}

void SearchPage::onFilterLeave()
{
    if (m_filterPopup && m_filterPopup->hasFocus())
        m_filterPopup->hide();
}

void SearchPage::onUpdateRepeatDownState()
{
    // isHidden() tells whether the batch bar itself was hidden, whatever the state of the page, so
    // a background page in batch mode still reports the format from its bar. isVisible() would be
    // false there and select the settings format.
    const QString format = m_ui.batchTitleWd->isHidden() ? Config::instance()->getSettingsDownloadFormat()
                                                          : m_ui.batchTitleWd->getFormat();
    emit sUpdateRepeatDownState(format);
}

void SearchPage::onShowSettings()
{
    SettingDialog dialog(g_mainWindow);
    dialog.onNavDownloadClicked(true);
    // exec() returns only when the dialog is closed, so the download section has to be selected
    // before it.
    dialog.exec();
}

// {"data":{"fit":[1]}} gives true, {"data":{"fit":[]}} gives false, and so does text that does not
// parse. A missing or wrongly typed fit becomes an empty array in toArray(), so it needs no check
// of its own.
bool SearchPage::hasFilters(const QString &response)
{
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0)
        return false;
    const QJsonValue data = reply.value(QStringLiteral("data"));
    return data.isObject() && !data.toObject().value(QStringLiteral("fit")).toArray().isEmpty();
}

// Sets up the header in three steps: hide it for an empty address result of a plain type, choose
// its page from the search type, then let the error code decide whether it is shown. While the
// batch bar is visible only the search tabs are updated, because batch mode keeps the header
// hidden.
void SearchPage::updateTitlesWd(bool isSearchKeyword, int siteType, const QString &searchType,
                                const QString &searchUrl, const QString &errorCode, int itemCount)
{
    Q_UNUSED(siteType)
    SearchTitlesWd *header = m_ui.searchTitleWd2;
    header->setSearchTabsVisible(isSearchKeyword);
    if (m_ui.batchTitleWd->isVisible())
        return;
    if (!isSearchKeyword && !isPlaylistOrChannelType(searchType)
        && !searchUrl.contains(QLatin1String(SiteDomains::kInstagramDomain)) && itemCount == 0
        && !isAccountType(searchType)) {
        header->hide();
        return;
    }
    // The three channel types share page 2 and differ by tab: videos 0, shorts 1, streams 2. The
    // plain tiktok_account type is kept out of page 3 and falls through to page 0.
    if (searchType == QLatin1String("yt_channel_videos")) {
        header->setPage(2);
        header->setChannelSearchType(0);
    } else if (searchType == QLatin1String("yt_channel_shorts")) {
        header->setPage(2);
        header->setChannelSearchType(1);
    } else if (searchType == QLatin1String("yt_channel_streams")) {
        header->setPage(2);
        header->setChannelSearchType(2);
    } else if (searchType == QLatin1String("playlist") || searchType == QLatin1String("tiktok_tag")) {
        header->setPage(1);
    } else if (isAccountType(searchType) && searchType != QLatin1String("tiktok_account")) {
        header->setPage(3);
    } else {
        header->setPage(0);
    }
    if (errorCode == QLatin1String("0000")) {
        header->show();
        return;
    }
    // For other codes the address can overrule the reported type: one that contains "playlist?"
    // counts as a playlist. If the last condition does not hold, as after a keyword search, the
    // header keeps the visibility it had.
    QString type = searchType;
    if (searchUrl.contains(QLatin1String("playlist?")) || searchUrl.contains(QLatin1String("playlist/"))
        || (!isPlaylistOrChannelType(type) && searchUrl.contains(QLatin1String("channel"))))
        type = QStringLiteral("playlist");
    if (!isSearchKeyword && !isAccountType(type) && !isYouTubeChannelListType(type)
        && (type == QLatin1String("playlist") || isValidUrl(searchUrl)))
        header->hide();
}

// Points the tip at the quick download button of the first row. The list is checked again after
// the delay, as it may have been cleared or switched by then; a first item without a
// SearchListItemWd gets no tip.
void SearchPage::showHowToDownloadTip(int siteType)
{
    if (siteType == SiteInstagram || m_isPhotoList || !Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip())
        return;
    // The main window's suggestion drop-down would cover the tip.
    if (g_mainWindow)
        QMetaObject::invokeMethod(g_mainWindow, "onShowAssociate", Q_ARG(bool, false));
    if (!m_currentListWidget || m_currentListWidget->count() == 0)
        return;
    QTimer::singleShot(kHowToTipDelayMs, this, [this] {
        if (!m_currentListWidget || m_currentListWidget->count() == 0)
            return;
        auto *row = qobject_cast<SearchListItemWd *>(m_currentListWidget->itemWidget(m_currentListWidget->item(0)));
        if (!row)
            return;
        // The button position is taken as global and turned into page coordinates, then shifted: a
        // button at (400, 200) in the page gives moveTip (468, 127). The tip widget itself covers
        // the whole page.
        m_howToDownloadTip->moveTip(mapFromGlobal(row->getQuickDownloadBtnPos()) + QPoint(68, -73));
        m_howToDownloadTip->setGeometry(rect());
        m_howToDownloadTip->show();
        m_howToDownloadTip->raise();
    });
}

// In a container of 664 by 500 the list gets x 18 and width 664 - 18 - 5 = 641. Its top gap is 10
// and its height 490, or 0 and 500 while the filter row is visible. Without a current list it does
// nothing, so resizeEvent can call it before createLists has run.
void SearchPage::placeListWidget()
{
    if (!m_currentListWidget)
        return;
    const bool filters = m_ui.searchTitleWd2->isFilterVisible();
    const QWidget *container = m_ui.listWidgetContainer;
    m_currentListWidget->setGeometry(18, filters ? 0 : 10, container->width() - 18 - 5,
                                     container->height() - (filters ? 0 : 10));
}

void SearchPage::onBatchAllBtnClicked(bool isChecked)
{
    if (!m_currentList)
        return;
    m_currentList->checkAll(isChecked);
    // setChecked() does not emit clicked(), so this slot is not called again. The count is
    // refreshed last, after the rows have changed.
    m_ui.batch_title_all_btn->setChecked(isChecked);
    updateSelectionCount();
}

void SearchPage::resizeEvent(QResizeEvent *event)
{
    m_loadingWd->setGeometry(rect());
    placeListWidget();
    m_howToDownloadTip->setGeometry(rect());
    QFrame::resizeEvent(event);
}

// Only observes the resize: the base class result is returned, so the container still handles the
// event itself.
bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.listWidgetContainer && event->type() == QEvent::Resize)
        placeListWidget();
    return QFrame::eventFilter(watched, event);
}

void SearchPage::changeEvent(QEvent *event)
{
    // A language change is finished once the texts are set again. Other changes go on to QFrame,
    // which needs style changes to update its frame.
    if (event->type() == QEvent::LanguageChange) {
        m_ui.label->setText(tr("Selected"));
        retranslateUi();
        return;
    }
    QFrame::changeEvent(event);
}
