#include "account/LoginItemDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSize = 12;
// The mark's left edge lies this far left of the entry's right edge.
constexpr int kIconRightOffset = 30;

} // namespace

LoginItemDelegate::LoginItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QRect LoginItemDelegate::iconRect(const QRect &itemRect)
{
    return QRect(itemRect.left() + itemRect.width() - kIconRightOffset,
                 itemRect.top() + (itemRect.height() - kIconSize) / 2, kIconSize, kIconSize);
}

QRect LoginItemDelegate::hitRect(const QRect &itemRect)
{
    // The press square sits a little lower than the drawn mark.
    return QRect(itemRect.left() + itemRect.width() - kIconRightOffset, itemRect.top() + (itemRect.height() - 9) / 2,
                 kIconSize, kIconSize);
}

void LoginItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    painter->drawPixmap(iconRect(option.rect), QPixmap(QStringLiteral(":/image/download_tips_close.png")));
}

bool LoginItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    QWidget *viewport = view ? view->viewport() : nullptr;
    bool overIcon = false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        overIcon = hitRect(option.rect).contains(mouse->pos());
        if (overIcon && event->type() == QEvent::MouseButtonPress) {
            if (viewport)
                viewport->unsetCursor();
            // The receiver may remove the row at once; index is stale then.
            emit deleteItem(index);
            return true;
        }
    }
    if (viewport) {
        // Watching the viewport brings the arrow back when the pointer
        // leaves the list or the list closes.
        viewport->installEventFilter(this);
        if (overIcon && event->type() == QEvent::MouseMove)
            viewport->setCursor(Qt::PointingHandCursor);
        else
            viewport->unsetCursor();
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool LoginItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            widget->unsetCursor();
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
