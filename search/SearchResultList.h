#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QString>

class DownloadBaseListWidget;
class ListItemPrivateData;

// The next uuid of a stored search result. One counter for every page and
// every holder of the process, never reset, so a uuid names one stored
// result everywhere (also in the thumbnail cache).
extern int g_searchResultUuid;

// Every result of one result list of a search page (one per site and
// search-type key), not only the rows on screen: the result JSON and a
// record per result, keyed by uuid in the order of storing, the list widget
// that shows at most a window of them, the next-page token and the results
// that automatic loading held back. The holder owns its records. GUI thread.
class SearchResultList
{
public:
    SearchResultList(const QString &searchType, int siteType);
    ~SearchResultList();
    SearchResultList(const SearchResultList &) = delete;
    SearchResultList &operator=(const SearchResultList &) = delete;

    int resultCount() const { return m_results.size(); }
    // Stores the result under the uuid with its "row" (1-based position in
    // this holder); a uuid already stored changes nothing.
    void storeResult(int uuid, QJsonObject result);
    // Takes the record over; false (and the caller keeps it) when a record
    // of that uuid is already stored.
    bool storeItemData(int uuid, ListItemPrivateData *data);
    ListItemPrivateData *itemData(int uuid);
    // The records of every stored result, in uuid order.
    QList<ListItemPrivateData *> itemDataList();

    void setPending(const QJsonArray &pending) { m_pending = pending; }
    QJsonArray pending() const { return m_pending; }
    // Stores every held-back result under the next uuids of the counter.
    void storePending(int &uuidCounter);

    // The stored result after the last row (forward) or before the first
    // row; the first stored result when the list has no row; empty at either
    // end or when the edge row is not a result of this holder.
    QJsonObject nextResult(bool forward);
    // Stored results after the last row; -1 when that row is not one of ours.
    int countAfterLastRow();
    void removeEdgeRow(bool last);
    void clear();

    void checkAll(bool checked);
    void countChecked(int &checked, int &unchecked);
    bool hasChecked();
    QString firstPlaylistTitle() const;

    bool isPhotoList() const { return m_photoList; }
    void setPhotoList(bool photoList) { m_photoList = photoList; }
    bool isShowAllPages() const { return m_showAllPages; }
    void setShowAllPages(bool showAll) { m_showAllPages = showAll; }

    DownloadBaseListWidget *listWidget() const;
    int siteType() const { return m_siteType; }
    QString searchType() const { return m_searchType; }
    QString nextPageToken() const { return m_nextPageToken; }
    void setNextPageToken(const QString &token) { m_nextPageToken = token; }

private:
    int edgeRowUuid(bool last, bool *found) const;
    void removeRowAt(int index);
    void releaseItems();

    // Deleted by the holder only while it has no parent: a page that took
    // the list into its container deletes it with its children.
    QPointer<DownloadBaseListWidget> m_listWidget;
    int m_siteType;
    QString m_searchType;
    QString m_nextPageToken;
    bool m_showAllPages = false;
    bool m_photoList = false;
    QJsonArray m_pending;
    QMap<int, QJsonObject> m_results;
    QMap<int, ListItemPrivateData *> m_items;
    QMutex m_mutex;
};
