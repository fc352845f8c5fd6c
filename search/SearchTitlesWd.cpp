#include "search/SearchTitlesWd.h"

SearchTitlesWd::SearchTitlesWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("searchTitleWd2"));
}

void SearchTitlesWd::setListInfo(bool, const QString &, const QString &, const QString &) {}

void SearchTitlesWd::setAccountInfo(const QString &, const QString &, const QString &) {}

void SearchTitlesWd::setBatchDownEnabled(int page, bool enabled)
{
    if (page >= 0 && page < 4)
        m_batchDownEnabled[page] = enabled;
}

bool SearchTitlesWd::isBatchDownEnabled(int page) const
{
    return page >= 0 && page < 4 && m_batchDownEnabled[page];
}
