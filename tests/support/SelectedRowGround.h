#pragma once

// Shared by the tests of the lists of rows: what a row the user clicked lies
// on, read where the row's own widgets leave the list's paint bare.

#include <QAbstractItemView>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QtTest>

namespace SelectedRowGround {

// The colour that covers most of the picture.
inline QColor mostCommon(const QImage &shot)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

// Clicks the row a few pixels below its top edge, where it has no control,
// and returns the colour that covers most of the row's area afterwards;
// an invalid colour when the click did not select the row.
inline QColor afterClick(QAbstractItemView *view, const QModelIndex &index)
{
    QWidget *rowWidget = view->indexWidget(index);
    if (!rowWidget)
        return QColor();
    QTest::mouseClick(rowWidget, Qt::LeftButton, Qt::NoModifier, QPoint(rowWidget->width() / 2, 4));
    if (!view->selectionModel() || !view->selectionModel()->isSelected(index))
        return QColor();
    return mostCommon(view->viewport()->grab(view->visualRect(index)).toImage());
}

inline QColor afterClick(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    return item ? afterClick(list, list->model()->index(row, 0)) : QColor();
}

} // namespace SelectedRowGround
