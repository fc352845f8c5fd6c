#include "search/FilterList.h"

FilterList::FilterList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FilterList"));
}
