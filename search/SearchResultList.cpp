/*
 * Keeps the results of one search as JSON and as data records, both keyed by uuid, beside a list
 * widget that may show only a stretch of them. storePending moves queued results into both stores.
 * nextResult and countAfterLastRow find the uuid of an edge row and look from there into the
 * stored results, while removeEdgeRow trims the shown stretch. The mutex guards the records only,
 * not the results, the queue or the widget.
 */
#include "search/SearchResultList.h"

#include "app/StyleHelpers.h"
#include "search/BaseSearchItemObject.h"
#include "search/ListItemPrivateData.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QListWidgetItem>
#include <QMutexLocker>
#include <QScrollBar>

int g_searchResultUuid = 1;

// The widget starts without a parent, so this object owns it until a parent takes it over.
SearchResultList::SearchResultList(const QString &searchType, int siteType)
    : m_listWidget(new DownloadBaseListWidget(nullptr))
    , m_siteType(siteType)
    , m_searchType(searchType)
{
    m_listWidget->setProperty("key", QStringLiteral("list"));
    m_listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listWidget->verticalScrollBar()->setSingleStep(10);
    m_listWidget->setSpacing(0);
    // Appended to the present style sheet, because setStyleSheet alone would replace what the
    // widget set for itself.
    m_listWidget->setStyleSheet(m_listWidget->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    useLightSelection(m_listWidget);
    m_listWidget->hide();
}

// A parented widget is left to its parent. The pointer is tested first because that parent may
// already have destroyed the widget.
SearchResultList::~SearchResultList()
{
    if (m_listWidget && !m_listWidget->parent())
        delete m_listWidget.data();
    releaseItems();
}

DownloadBaseListWidget *SearchResultList::listWidget() const
{
    return m_listWidget;
}

// The first result stored under a uuid wins. Row numbers start at 1: with two results held, the
// next gets row 3. The object is taken by value, so the caller's copy gets no "row".
void SearchResultList::storeResult(int uuid, QJsonObject result)
{
    if (m_results.contains(uuid))
        return;
    result.insert(QStringLiteral("row"), resultCount() + 1);
    m_results.insert(uuid, result);
}

// True means the holder now owns the record and releases it later; on false it stays with the
// caller, who must free it, as storePending does.
bool SearchResultList::storeItemData(int uuid, ListItemPrivateData *data)
{
    QMutexLocker locker(&m_mutex);
    if (!data || m_items.contains(uuid))
        return false;
    m_items.insert(uuid, data);
    return true;
}

// The lock covers the lookup, not the use of the record: don't keep the pointer past clear().
ListItemPrivateData *SearchResultList::itemData(int uuid)
{
    QMutexLocker locker(&m_mutex);
    return m_items.value(uuid, nullptr);
}

// Returns a copy of the pointers, so the caller can go through them without holding the lock.
QList<ListItemPrivateData *> SearchResultList::itemDataList()
{
    QMutexLocker lock(&m_mutex);
    return m_items.values();
}

// Numbers the queue from the caller's counter and advances it once per entry, even for a uuid
// already taken. With the counter at 7, three entries get 7, 8 and 9 and leave it at 10.
void SearchResultList::storePending(int &uuidCounter)
{
    for (const QJsonValue &value : qAsConst(m_pending)) {
        QJsonObject result = value.toObject();
        const int uuid = uuidCounter;
        result.insert(QStringLiteral("uuid"), uuid);
        storeResult(uuid, result);
        auto *data = new ListItemPrivateData(result, nullptr);
        if (!storeItemData(uuid, data))
            delete data;
        ++uuidCounter;
    }
    // Emptied so that a second call doesn't store the same results under new uuids.
    m_pending = QJsonArray();
}

// found reports whether there is an edge item at all. An item without a result row widget gives -1
// with found true, so callers still have to look the uuid up.
int SearchResultList::edgeRowUuid(bool last, bool *found) const
{
    *found = false;
    const int rows = m_listWidget->count();
    QListWidgetItem *item = m_listWidget->item(last ? rows - 1 : 0);
    if (!item)
        return -1;
    *found = true;
    const auto *row = qobject_cast<BaseSearchItemObject *>(m_listWidget->itemWidget(item));
    return row ? row->getUuid() : -1;
}

// Gives the stored neighbour just outside the shown rows, or an empty object when there is none.
// With results 4, 5 and 6 and only 5 shown, forward gives 6 and backward gives 4. An empty list
// starts at the first result in either direction.
QJsonObject SearchResultList::nextResult(bool forward)
{
    if (m_results.isEmpty())
        return QJsonObject();
    if (m_listWidget->count() == 0)
        return m_results.constBegin().value();
    bool found = false;
    const int uuid = edgeRowUuid(forward, &found);
    if (!found)
        return QJsonObject();
    // Lists reach thousands of results: look the edge row up by key rather
    // than walking the map.
    auto it = m_results.constFind(uuid);
    if (it == m_results.constEnd())
        return QJsonObject();
    if (forward) {
        ++it;
        return it == m_results.constEnd() ? QJsonObject() : it.value();
    }
    if (it == m_results.constBegin())
        return QJsonObject();
    --it;
    return it.value();
}

// Returns -1 when the last row's uuid is not among the results, which is different from 0 for
// nothing left.
int SearchResultList::countAfterLastRow()
{
    if (m_listWidget->count() == 0)
        return resultCount();
    bool found = false;
    const int uuid = edgeRowUuid(true, &found);
    if (!found)
        return 0;
    auto it = m_results.constFind(uuid);
    if (it == m_results.constEnd())
        return -1;
    // The distance includes the last row itself, hence the minus one: with results 1 to 10 and row
    // 7 last, it is 4 - 1 = 3.
    return static_cast<int>(std::distance(it, m_results.constEnd())) - 1;
}

void SearchResultList::removeEdgeRow(bool last)
{
    const int rows = m_listWidget->count();
    if (rows > 0)
        removeRowAt(last ? rows - 1 : 0);
}

void SearchResultList::removeRowAt(int index)
{
    QListWidgetItem *item = m_listWidget->item(index);
    if (!item)
        return;
    // The row is detached and deleted later: its own handlers may still be
    // running further up the stack.
    if (QWidget *row = m_listWidget->itemWidget(item)) {
        m_listWidget->removeItemWidget(item);
        row->deleteLater();
    }
    // takeItem hands ownership of the item to the caller, so it has to be deleted here.
    delete m_listWidget->takeItem(index);
}

// Also forgets the page token and the queue, so nothing of the old search carries over. The uuid
// counter belongs to the caller and is not reset.
void SearchResultList::clear()
{
    m_showAllPages = false;
    // Rows are scheduled for deletion before the records they point at, so
    // no living row ever refers to a freed record.
    while (m_listWidget->count() > 0)
        removeRowAt(m_listWidget->count() - 1);
    m_listWidget->clear();
    // The emptied list keeps its scroll offset until it is laid out again:
    // rows of the next search that come before would open at that offset.
    m_listWidget->verticalScrollBar()->setValue(0);
    m_results.clear();
    m_nextPageToken.clear();
    m_pending = QJsonArray();
    releaseItems();
}

// Deletion waits for the event loop, but the pointers are dropped under the same lock, so itemData
// can't return a released record.
void SearchResultList::releaseItems()
{
    QMutexLocker locker(&m_mutex);
    for (ListItemPrivateData *data : qAsConst(m_items))
        data->deleteLater();
    m_items.clear();
}

void SearchResultList::checkAll(bool checked)
{
    // setChecked emits under the lock: receivers must not call back into the
    // holder's locked operations.
    QMutexLocker locker(&m_mutex);
    for (ListItemPrivateData *data : qAsConst(m_items))
        data->setChecked(checked);
}

// Both totals are reset first, so the caller's earlier values don't count; with no records both
// are 0.
void SearchResultList::countChecked(int &checked, int &unchecked)
{
    QMutexLocker locker(&m_mutex);
    checked = 0;
    unchecked = 0;
    for (const ListItemPrivateData *data : qAsConst(m_items))
        (data->isChecked() ? checked : unchecked)++;
}

bool SearchResultList::hasChecked()
{
    QMutexLocker locker(&m_mutex);
    for (const ListItemPrivateData *data : qAsConst(m_items)) {
        if (data->isChecked())
            return true;
    }
    return false;
}

// Reads the first stored result only; a missing or non-string title gives an empty string.
QString SearchResultList::firstPlaylistTitle() const
{
    if (m_results.isEmpty())
        return QString();
    return m_results.constBegin().value().value(QStringLiteral("playlistTitle")).toString();
}
