/*
 * Hands an icon and a style to buildFormatListHeader, which fills this widget, and keeps the label
 * it returns so that the caption can be translated again when the interface language changes.
 */
#include "search/SearchListItemAudioWd.h"

#include "search/FormatListHeader.h"

#include <QEvent>
#include <QLabel>

SearchListItemAudioWd::SearchListItemAudioWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemAudioWd"));
    m_text = buildFormatListHeader(this, ":/image/search_item_audio@2x.png", 215,
                         QStringLiteral("font-size: 14px; color: #000000;"));
    m_text->setText(tr("Audio"));
}

void SearchListItemAudioWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_text->setText(tr("Audio"));
    QWidget::changeEvent(event);
}
