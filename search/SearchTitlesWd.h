#pragma once

#include <QString>
#include <QWidget>

// The results header of a search page, in the form the search page uses it:
// search-type tabs, the header pages of keyword, playlist, channel and
// account results and their download buttons, the Filters area. This
// smallest form keeps what it is told and emits what the page listens to;
// the header's own look and tabs come with the header's own work.
class SearchTitlesWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchTitlesWd(QWidget *parent = nullptr);

    void setSearchTabs(int siteType) { m_siteType = siteType; }
    int searchTabsSite() const { return m_siteType; }
    void setSearchTabsVisible(bool visible) { m_tabsVisible = visible; }
    // 0 keyword results, 1 playlist or hashtag, 2 channel, 3 account.
    void setPage(int page) { m_page = page; }
    int page() const { return m_page; }
    void setUrl(const QString &url) { m_url = url; }
    void setListInfo(bool isPlaylist, const QString &title, const QString &coverUrl, const QString &videoCount);
    void setAccountInfo(const QString &title, const QString &coverUrl, const QString &videoCount);
    void setPlaylistBatchText(const QString &text) { m_playlistBatchText = text; }
    void setChannelSearchType(int index) { m_channelIndex = index; }
    void setAccountSearchType(int index) { m_accountIndex = index; }
    void setBatchDownEnabled(int page, bool enabled);
    bool isBatchDownEnabled(int page) const;
    void setFilterVisible(bool visible) { m_filterVisible = visible; }
    bool isFilterVisible() const { return m_filterVisible; }
    void clearAvatar() {}

signals:
    void sShowBatchList(bool bAutoLoad);
    void sShowFilterWd();
    void sFilterLeave();
    void sChannelSearchTypeChange(const QString &searchType, const QString &url);

private:
    int m_siteType = 0;
    bool m_tabsVisible = true;
    int m_page = 0;
    QString m_url;
    QString m_playlistBatchText;
    int m_channelIndex = 0;
    int m_accountIndex = 0;
    bool m_filterVisible = false;
    bool m_batchDownEnabled[4] = {true, true, true, true};
};
