#pragma once

// Shared by the tests of the task lists: what a row the user clicked lies
// on, read where the row's own widgets leave the list's paint bare.

#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QtTest>

namespace SelectedRowGround {

// Clicks the row a few pixels below its top edge, where it has no control,
// and returns the colour that covers most of the row's area afterwards;
// an invalid colour when the click did not select the row.
inline QColor afterClick(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QWidget *rowWidget = item ? list->itemWidget(item) : nullptr;
    if (!rowWidget)
        return QColor();
    QTest::mouseClick(rowWidget, Qt::LeftButton, Qt::NoModifier, QPoint(rowWidget->width() / 2, 4));
    if (!item->isSelected())
        return QColor();
    const QImage shot = list->viewport()->grab(list->visualItemRect(item)).toImage();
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

} // namespace SelectedRowGround
