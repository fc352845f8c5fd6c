#pragma once

#include <QStyledItemDelegate>

// Draws the entries of the remembered e-mail list with a small delete mark
// at their right end, and reports a press on that mark. The pointing hand
// over the mark is set on the list's viewport only, and the arrow comes back
// when the pointer leaves the mark or the list closes.
class LoginItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LoginItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the mark is drawn and where a press hits it, for an entry's rect.
    static QRect iconRect(const QRect &itemRect);
    static QRect hitRect(const QRect &itemRect);

signals:
    void deleteItem(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
