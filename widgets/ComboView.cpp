#include "widgets/ComboView.h"

ComboView::~ComboView() = default;

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem options = QListView::viewOptions();
    options.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    options.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    options.decorationPosition = QStyleOptionViewItem::Right;
    return options;
}
