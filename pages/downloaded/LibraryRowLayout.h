#pragma once

#include <QVector>

class QDialog;
class QLabel;
class QListWidgetItem;
class QWidget;

// What the music and video rows share: their column layout, the title
// taken from the library record, the row number, the placement of their
// menus and the two menu actions that only read the record.
namespace LibraryRowLayout {

// Lays the title, duration, size and date columns over width W and returns
// the x just right of the date column. The title takes what the fixed
// columns and the buttons leave: W - 554.
int layoutColumns(const QVector<QWidget *> &columns, int W);
int titleWidth(int W);

// The library record's title elided to fit the title column; the label
// keeps its text when the record is gone.
void showRecordTitle(QLabel *title, int fileId, int W);

// The item's 1-based position in its list; empty without a list.
QString rowNumber(QListWidgetItem *item);
// The item's row in its list, -1 without one.
int listRow(QListWidgetItem *item);

// Opens a row menu with its right edge at the pointer, kept inside the
// primary screen's work area.
void showMenuAtCursor(QDialog *menu);

// Shows the record's file in the file manager; nothing when it is gone.
void openRecordFolder(int fileId);

} // namespace LibraryRowLayout
