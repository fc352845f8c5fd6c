/*
 * Sets up a list view whose rows show text left and icon right, through the default view options,
 * and whose delegate drops the focus frame.
 */
#include "widgets/ComboView.h"

#include <QStyledItemDelegate>

namespace {

class NoFocusFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The option is const, so the focus flag is cleared on a copy.
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

} // namespace

ComboView::ComboView()
{
    // The view does not take ownership of a delegate; the parent given here deletes it.
    setItemDelegate(new NoFocusFrameDelegate(this));
}

ComboView::~ComboView() = default;

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem options = QListView::viewOptions();
    options.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    options.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    options.decorationPosition = QStyleOptionViewItem::Right;
    return options;
}
