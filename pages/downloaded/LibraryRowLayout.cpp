/*
 * Computes the geometry and texts that library rows share, keeping no state of its own. The title
 * is the one elastic column: the column layout and the eliding of the title both take its width
 * from titleWidth, so text and column stay matched. Functions that need the library record look it
 * up by id on each call and do nothing when the lookup yields none.
 */
#include "pages/downloaded/LibraryRowLayout.h"

#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "pages/downloaded/MenuPlacement.h"

#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QtGlobal>

namespace {

const int kStartX = 60;
const int kGap = 10;
const int kRowHeight = 35;
const int kTitle = 386;
const int kDuration = 85;
const int kSize = 150;
const int kDate = 130;
const int kButtons = 132;

} // namespace

namespace LibraryRowLayout {

// The fixed parts add up to 943, so W = 1000 leaves a slack of 57 and a title of 386 + 57 + 3 =
// 446.
int titleWidth(int W)
{
    const int slack = W - (kStartX + kTitle + kDuration + kSize + kDate + kButtons);
    return kTitle + slack + 3;
}

int layoutColumns(const QVector<QWidget *> &columns, int W)
{
    const int widths[] = {titleWidth(W), kDuration, kSize, kDate};
    int x = kStartX;
    for (int i = 0; i < columns.size() && i < 4; ++i) {
        columns.at(i)->setGeometry(x, 0, widths[i], kRowHeight);
        x += widths[i] + kGap;
    }
    // The last gap is included: at W = 1000 the columns start at 60, 516, 611 and 771, and 911 is
    // returned.
    return x;
}

void showRecordTitle(QLabel *title, int fileId, int W)
{
    const LibraryItemPtr record = DataManage::instance()->getItem(fileId, false);
    if (!record)
        return;
    title->setText(elideTextRight(record->title, title->font(), titleWidth(W) - 10));
}

int listRow(QListWidgetItem *item)
{
    if (!item || !item->listWidget())
        return -1;
    return item->listWidget()->row(item);
}

QString rowNumber(QListWidgetItem *item)
{
    const int row = listRow(item);
    return row < 0 ? QString() : QString::number(row + 1);
}

void showMenuAtCursor(QDialog *menu)
{
    QPoint p = QCursor::pos();
    // With the pointer at x = 100 and a menu 150 wide the difference is -50, so the menu starts at
    // 10.
    p.setX(qMax(10, p.x() - menu->width()));
    p.setY(p.y() + 1);
    if (p.x() < 0)
        p.setX(0);
    if (p.y() < 0)
        p.setY(0);
    menu->move(keepMenuInWorkArea(p, menu->size()));
    menu->show();
    // Keys go to the active window: without this, Escape would reach the
    // main window under the menu, and the menu would stay.
    menu->raise();
    menu->activateWindow();
}

void openRecordFolder(int fileId)
{
    const LibraryItemPtr record = DataManage::instance()->getItem(fileId, false);
    if (record)
        showFileInFolder(record->path);
}

} // namespace LibraryRowLayout
