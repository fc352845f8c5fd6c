#pragma once

#include <QWidget>

class ListItemPrivateData;
class QListWidgetItem;

// The base of every search result row: the site of the page that owns the
// row, the list item it sits in, and the uuid and record of the result it
// shows. The record belongs to the page's result holder; the row only
// points at it.
class BaseSearchItemObject : public QWidget
{
    Q_OBJECT
public:
    BaseSearchItemObject(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                         QWidget *parent = nullptr);

    int siteType() const { return m_siteType; }
    QListWidgetItem *listItem() const { return m_listItem; }
    ListItemPrivateData *itemData() const { return m_itemData; }
    void setUuid(int uuid) { m_uuid = uuid; }
    int getUuid() const { return m_uuid; }

private:
    int m_siteType;
    QListWidgetItem *m_listItem;
    ListItemPrivateData *m_itemData;
    int m_uuid = -1;
};
