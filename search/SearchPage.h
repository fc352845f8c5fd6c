#pragma once

#include "engine/SiteType.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <mutex>

class BatchTitleWd;
class DownloadBaseListWidget;
class FilterList;
class HowToDownloadForSearch;
class QLabel;
class QJsonArray;
class QJsonObject;
class QListWidgetItem;
class QPushButton;
class RequestLoginWd;
class SearchListNextWd;
class SearchLoadingWd;
class SearchNoFound;
class SearchNoFoundUrl;
class NetworkError;
class SearchResultList;
class SearchTitleWd;
class SearchTitlesWd;
class SourceList;
class StdLabel;
class StdLoading;
class filterWd;
struct SearchListSharedState;

// The results page of one search site. It keeps a result holder per
// search-type key of its site, shows the current holder's list and around
// it the results header, the batch bar with its select-all line, the list
// footer, the loading veil, the no-results panels and the site-login
// prompt. All of it runs on the GUI thread.
class SearchPage : public QFrame
{
    Q_OBJECT
public:
    // The widgets of the page's form, by their object names.
    struct Ui
    {
        BatchTitleWd *batchTitleWd = nullptr;
        SearchTitlesWd *searchTitleWd2 = nullptr;
        SearchTitleWd *searchTitleWd = nullptr;
        QWidget *allSelectWd = nullptr;
        QPushButton *batch_title_all_btn = nullptr;
        QLabel *label = nullptr;
        QLabel *batch_title_number_label = nullptr;
        StdLoading *loading = nullptr;
        QWidget *loadingErrorWd = nullptr;
        QLabel *label_3 = nullptr;
        StdLabel *trayAgain = nullptr;
        StdLabel *showAll = nullptr;
        QLabel *label_2 = nullptr;
        QWidget *listWidgetContainer = nullptr;
        QLabel *nomoreLabel = nullptr;
        RequestLoginWd *requestLoginWd = nullptr;
        SearchListNextWd *nextSearchWd = nullptr;
        SearchNoFound *searchNoFound = nullptr;
        SearchNoFoundUrl *searchNoFoundUrl = nullptr;
        // The search got no answer or the service failed: no word on the
        // results, and a retry.
        NetworkError *searchNetworkError = nullptr;
    };

    explicit SearchPage(QWidget *parent = nullptr);
    ~SearchPage() override;

    void setSite(int siteType, const QSharedPointer<SearchListSharedState> &state);
    void createLists(int siteType);
    void setTitlesSite(int siteType);
    // 0 plain, 1 results, 2 batch selection, 4 photo batch selection.
    void setMode(int mode);

    // Makes the holder of the type current and shows its rows; searches
    // the current keyword when a keyword holder is still empty.
    void switchList(int siteType, const QString &searchType);
    SearchResultList *findList(int siteType, const QString &searchType) const;
    void placeListWidget();
    void updateSelectionCount();
    void updateHeaderDownloadButton(const QString &searchType);
    void showForSite(int siteType);
    static bool hasFilters(const QString &response);
    // The header after a reply: its tabs, its page by search type, and
    // whether it shows at all.
    void updateTitlesWd(bool isSearchKeyword, int siteType, const QString &searchType, const QString &searchUrl,
                        const QString &errorCode, int itemCount);
    // The first-use tip over the first row's quick-download button, a
    // moment after results are shown.
    void showHowToDownloadTip(int siteType);
    static constexpr int kHowToTipDelayMs = 2000;

    // Reply handling and the row window.
    void fillResultList(bool photo, const QJsonArray &items, int datetime, const QString &response,
                        const QString &searchType);
    void storeItems(const QJsonArray &items, bool capAt1000, const QJsonObject &extra);
    QListWidgetItem *createListItem(const QJsonObject &item, bool append);
    QListWidgetItem *createInsListItem(const QJsonObject &item, bool append);
    // Emits changeBatchState; returns the batch view mode for setMode.
    int setBatchState(bool isBatchState);
    void refreshSelectionCount();
    bool isPhotoList() const { return m_isPhotoList; }
    // Maximum number of row widgets the list keeps while it slides.
    static constexpr int kRowWindow = 20;

    // Paging, automatic loading and the bulk download.
    void setAutoLoading(bool on);
    // Asks the next page for automatic loading after delayMs, without
    // blocking the GUI thread.
    void autoLoadNext(int delayMs);
    void onAutoLoadResult(const QString &response, const QString &searchType);
    // Ends automatic loading before a new search, a list switch or a clear
    // takes over the page.
    void endAutoLoading();
    // Results that automatic loading stores before it offers "Show all >".
    static constexpr int kAutoLoadCap = 1000;
    static constexpr int kRetryDelayMs = 1000;

    // List headers, the single-address row, log-in codes and failures.
    bool handleLoginCodes(int datetime, int siteType, int requestId, const QString &response,
                          const QString &searchUrl, const QString &searchType);
    // May switch to the list the reply belongs to; releases the lock first.
    void applyListHeader(const QString &response, int siteType, QString &searchType, const QString &searchUrl,
                         std::unique_lock<QMutex> &lock);
    void showPlaylistHeader(const QString &response, bool isPlaylist, const QString &searchType);
    void showAccountHeader(const QString &response, const QString &searchType);
    void showUrlResult(const QString &response);
    void showFailure(bool isSearchKeyword, int datetime, int siteType, const QString &searchType,
                     const QString &searchUrl, int httpcode, const QString &response);
    void reportSearchFailure(int siteType, const QString &searchType, bool isSearchKeyword);
    // Hides the panels that stand in for a result list.
    void hideNoResultPanels();
    static QString channelTypeFromUrl(const QString &url);
    static QString accountTypeFromUrl(const QString &url);
    static bool isPlaylistOrChannelType(const QString &type);
    static bool isAccountType(const QString &type);
    static bool isHashtagType(const QString &type);
    // The wait before a failed "Music" search moves on to "Videos".
    static constexpr int kMusicFallbackDelayMs = 50;

    const Ui &ui() const { return m_ui; }
    int siteType() const { return m_siteType; }
    int mode() const { return m_mode; }
    int requestId() const { return m_requestId; }
    bool isSearchKeyword() const { return m_isSearchKeyword; }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading) { m_isLoading = loading; }
    SearchResultList *currentList() const { return m_currentList; }
    DownloadBaseListWidget *currentListWidget() const { return m_currentListWidget; }
    QList<SearchResultList *> lists() const { return m_lists; }
    SearchLoadingWd *loadingWd() const { return m_loadingWd; }
    SourceList *sourceList() const { return m_sourceList; }
    FilterList *filterList() const { return m_filterList; }
    filterWd *filterPopup() const { return m_filterPopup; }
    HowToDownloadForSearch *howToDownloadTip() const { return m_howToDownloadTip; }
    QIcon batchIcon(int index) const { return m_batchIcons[index]; }
    void setFilterReply(const QString &reply) { m_filterReply = reply; }

signals:
    void changeBatchState(bool isBatchState);
    void sUseSource(const QString &source);
    void sUpdateRepeatDownState(const QString &format);

public slots:
    void onBeginSearch();
    void onShowSourceList(bool bShow);
    void onShowFilterList(bool bShow);
    void onUseSource(SiteType sourceSite, int filterIndex);
    void onUseDurationAndDate(int durIndex, int dateIndex);
    void onToSource(SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
                    const QString &searchType, int requestId);
    void onUpdateRepeatDownState();
    void onChannelSearchTypeChange(const QString &searchType, const QString &url);
    void onBatchAllBtnClicked(bool isChecked);
    void onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                        const QString &response, const QString &searchType, const QString &searchUrl,
                        int requestId);
    void onListWidgetScrollBarMax();
    void onListWidgetScrollBarMin();
    void onListWidgetValueChange(int value);
    void onShowBatchList(bool bAutoLoad);
    void onBatchClose();
    void onBatchDownload(int type, const QString &quality, const QString &path);
    void onNextPage();
    void onTryAgainAutoLoading();
    void onShowAllPage();

private slots:
    void resetFilter();
    // The network panel's retry: the failed search again.
    void onRetrySearch();
    void onShowFilterWd();
    void onFilterLeave();
    void onShowSettings();
    void onClearAllList(int searchSiteType);
    void onItemCheckStateChanged(bool ischeck);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void connectSignals();
    // Stops the preview and ends a running parse in the shown rows.
    void quietCurrentRows();
    void showCurrentListOnly();
    // An empty list item at the end (append) or the top of the list.
    QListWidgetItem *newListItem(int height, bool append);

    Ui m_ui;
    SearchLoadingWd *m_loadingWd = nullptr;
    FilterList *m_filterList = nullptr;
    SourceList *m_sourceList = nullptr;
    QSharedPointer<SearchListSharedState> m_sharedState;
    bool m_isSearchKeyword = true;
    int m_mode = 0;
    int m_siteType = 0;
    bool m_isLoading = false;
    bool m_isPhotoList = false;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    QIcon m_batchIcons[3];
    HowToDownloadForSearch *m_howToDownloadTip = nullptr;
    QList<SearchResultList *> m_lists;
    SearchResultList *m_currentList = nullptr;
    QMutex m_mutex;
    DownloadBaseListWidget *m_currentListWidget = nullptr;
    filterWd *m_filterPopup = nullptr;
    QString m_filterReply;
    int m_requestId = -1;
    // True while the page itself sends an automatic request, so that the
    // worker's announcement of it is not taken for a new search.
    bool m_sendingAutoRequest = false;
    // Counts automatic waits, so that an ended wait never sends.
    int m_autoLoadGeneration = 0;
};
