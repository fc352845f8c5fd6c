#include "search/BaseSearchItemObject.h"

BaseSearchItemObject::BaseSearchItemObject(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                                           QWidget *parent)
    : QWidget(parent)
    , m_siteType(siteType)
    , m_listItem(listItem)
    , m_itemData(itemData)
{
}
