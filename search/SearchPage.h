#pragma once

#include "engine/SiteType.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

class BatchTitleWd;
class DownloadBaseListWidget;
class FilterList;
class HowToDownloadForSearch;
class QLabel;
class QPushButton;
class RequestLoginWd;
class SearchListNextWd;
class SearchLoadingWd;
class SearchNoFound;
class SearchNoFoundUrl;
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

private slots:
    void resetFilter();
    void onShowFilterWd();
    void onFilterLeave();
    void onShowSettings();
    void onClearAllList(int searchSiteType);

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
};
