/*
 * Hands an icon and a style to buildFormatListHeader, which fills this widget, and keeps the label
 * it returns so that the caption can be set again after a switch of interface language.
 */
#include "search/SearchListItemVideoWd.h"

#include "search/FormatListHeader.h"

#include <QEvent>
#include <QLabel>

SearchListItemVideoWd::SearchListItemVideoWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemVideoWd"));
    m_text = buildFormatListHeader(this, ":/image/search_item_video@2x.png", 166,
                         QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #000000;"));
    m_text->setText(tr("Video"));
}

void SearchListItemVideoWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_text->setText(tr("Video"));
    QWidget::changeEvent(event);
}
