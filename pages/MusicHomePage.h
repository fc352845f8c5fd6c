#pragma once

#include "app/LanguageNotify.h"

#include <QFrame>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

class CefViewWidget;
class Button;
class FocusLineEdit;
class SearchMusicHistoryList;
class MusicHomeSitesBlockWd;
class NetworkError;
class PageLoadGuard;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class StdLabel;
class StdWidget;
struct AdItem;

// The first page of the native downloader window: a how-to link with a
// first-time tip, the search-type buttons, the search box with its
// drop-down of recent searches and suggestions, the announcement line and
// banner area, and the maker's sites page embedded at the height of its
// content. The page starts no search itself: it sets the search type and
// emits searchKeywordOrUrl, which the window's search serves.
class MusicHomePage : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    // Without a size report from the sites page, it shows this much later
    // at a height of kSitesFallbackHeight.
    static constexpr int kSitesSizeFallbackMs = 8000;
    static constexpr int kSitesFallbackHeight = 4700;
    // A banner pass that still misses a picture runs again, at most this
    // often, after 2, 4, then 8 seconds.
    static constexpr int kBannerRetries = 3;
    static constexpr int kBannerRetryMs = 2000;

    explicit MusicHomePage(QWidget *parent = nullptr);
    ~MusicHomePage() override;

    // The "key" of the checked search-type button; empty when none is.
    QString getSearchType() const;

    void languageChanged() override;

    // Tests shorten the delays; pages built afterwards use them.
    static void setSitesSizeFallbackMs(int ms);
    static void setBannerRetryMs(int ms);

signals:
    void updateSearchKeyWord(QString keywordOrUrl);
    void searchKeywordOrUrl(QString keywordOrUrl);
    void sHomeHowToDownload();

public slots:
    void onHidePorn();
    void showNetworkError();
    void hideNetworkError();
    void onSearchEditFocusIn();
    void onUpdateEditTextChange(QString txt);
    void onSearchEditTextChange(QString txt);
    void onKillSearchText(QString txt);
    void onSearchEditFocusOut();
    void onSearchEditReturnPressed();
    void onSearchBtnEnter();
    void onSearchBtnLeave();
    void onSearchEditClearPressed();
    void onHomeHowToDownloadBtnClicked();
    void onPopularSitesLabelClicked();
    void onRetry();
    void onHistorySearchText(QString text);
    void onHideHomeAdultChange();
    void onAssociate(int callbackId, QString jsonString);
    void onAssociateHistory(int callbackId, QString jsonString);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onHowToDownloadTipClicked();
    void onContentsSizeChanged(int pageId, QSizeF size);
    void onPageScrolled(int direction, int position);
    void onLanguageChangedNotify();
    void onButtonGroupChange(QAbstractButton *btn);
    void onSearchTypeChange(QString searchType);

protected:
    // Keeps the first-time tip as wide as the column, over the link.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void applyBrandTexts();
    void buildSearchTypeButtons(int siteType);
    void createSitesView();
    // The error panel stands in for the browser's error page when the
    // sites page fails to load; its Retry reloads the page.
    void guardSitesLoad();
    void showSitesLoadError();
    void showAssociateList(QString json, bool history);
    void prepareBannerLabel();
    void loadHomePageAd();
    // One pass over the configured home pictures; fetch false only lays out
    // the pictures already cached.
    void layOutHomePageAd(bool fetch);
    void fetchHomePicture(const QString &pictureUrl);
    void onHomePictureFetched();
    void openAdLink(const QString &url, const char *clickEvent);

    SearchMusicHistoryList *m_historyList = nullptr;
    std::shared_ptr<AdItem> m_homeAd;
    QSizeF m_sitesSize;
    bool m_sitesSizeReceived = false;
    QButtonGroup *m_typeGroup = nullptr;
    QHBoxLayout *m_typeLayout = nullptr;
    QList<QPushButton *> m_typeButtons;
    CefViewWidget *m_sitesView = nullptr;
    PageLoadGuard *m_sitesGuard = nullptr;
    int m_siteType = 1;
    int m_pendingPictures = 0;
    bool m_pictureMissing = false;
    int m_bannerRetries = 0;

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_column = nullptr;
    QWidget *m_widgetTip = nullptr;
    StdLabel *m_howToDownloadTip = nullptr;
    StdWidget *m_howToBtn = nullptr;
    QLabel *m_howText = nullptr;
    QWidget *m_typeRow = nullptr;
    QWidget *m_searchRow = nullptr;
    FocusLineEdit *m_searchEdit = nullptr;
    Button *m_searchBtn = nullptr;
    QPushButton *m_clearBtn = nullptr;
    StdLabel *m_bannerLab = nullptr;
    QWidget *m_adArea = nullptr;
    StdLabel *m_adPic = nullptr;
    StdLabel *m_adPic2 = nullptr;
    StdLabel *m_adPic3 = nullptr;
    NetworkError *m_networkWd = nullptr;
    QWidget *m_blockWd = nullptr;
    QWidget *m_blockHeader = nullptr;
    StdLabel *m_popularTitle = nullptr;
    StdWidget *m_viewAll = nullptr;
    StdLabel *m_viewAllText = nullptr;
    MusicHomeSitesBlockWd *m_sitesBlock = nullptr;
    QWidget *m_cefHost = nullptr;
};
