#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class SearchTitlesWd;
}

// The header bar above one site's search results: the site's search-type
// tabs with the Filters strip (page 0), and the playlist (1), channel (2)
// and account (3) headers with their own tabs and download buttons.
class SearchTitlesWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchTitlesWd(QWidget *parent = nullptr);
    ~SearchTitlesWd() override;

    void setSearchTabs(int searchSiteType);
    void setSearchTabsVisible(bool visible);
    void setPage(int page);
    int page() const { return m_currentPage; }
    void setFilterVisible(bool visible);
    bool isFilterVisible() const;
    void setUrl(const QString &url);
    QString url() const { return m_searchUrl; }
    void setPlaylistBatchText(const QString &text);
    void setListInfo(bool isPlaylist, const QString &title, const QString &coverUrl, const QString &videoCount);
    void setAccountInfo(const QString &title, const QString &coverUrl, const QString &videoCount);
    void setChannelSearchType(int type);
    void setAccountSearchType(int type);
    void setBatchDownEnabled(int page, bool enabled);
    void clearAvatar();

    QButtonGroup *searchTypeGroup() const { return m_searchTypeGroup; }

    // The address a channel tab ("yt_channel_…") or account tab
    // ("tiktok_account_…") searches, made from the remembered address.
    static QString channelTabUrl(const QString &searchUrl, const QString &key);
    static QString accountTabUrl(const QString &searchUrl, const QString &key);

signals:
    void sShowBatchList(bool bAutoLoad);
    void sShowFilterWd();
    void sFilterLeave();
    void sChannelSearchTypeChange(const QString &searchType, const QString &url);

public slots:
    void onSearchTypeClicked(QAbstractButton *btn);
    void onChannelSearchTypeClicked(QAbstractButton *btn);
    void onAccountSearchTypeClicked(QAbstractButton *btn);
    void onUpdateImage(int callbackId, const QImage &img);
    void onSearchTypeChange(int searchSiteType, const QString &searchType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateHeight();
    // Widens the download buttons to their texts in the current language.
    void fitBatchButtons();
    // The tabs that name kinds of media, in the interface language.
    void retranslateSourceTabs();
    // Widens the filter pill to its text and icon in the current language.
    void fitFilterPill();
    void fillHeader(bool isAccount, bool isPlaylist, const QString &title, const QString &coverUrl,
                    const QString &videoCount);

    std::unique_ptr<Ui::SearchTitlesWd> m_ui;
    int m_currentPage = 0;
    bool m_filterVisible = false;
    QButtonGroup *m_searchTypeGroup = nullptr;
    QButtonGroup *m_channelGroup = nullptr;
    QButtonGroup *m_accountGroup = nullptr;
    QString m_searchUrl;
    int m_playlistImageId = -1;
    int m_channelImageId = -1;
    int m_accountImageId = -1;
};
