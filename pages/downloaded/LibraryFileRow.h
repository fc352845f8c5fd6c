#pragma once

#include "app/LanguageNotify.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QListWidgetItem;

// What the music and video rows of the library have in common: the file
// and list item they show, the position number painted from the list, the
// new-file dot that follows the record's state, the columns laid over the
// list's width, the right-click and double-click gestures and the menu
// actions that only read the record. Each row brings its own form, its play
// and its menu.
class LibraryFileRow : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    void setListItem(QListWidgetItem *item);

public slots:
    // Shows or hides the new-file dot when fileId is this row's.
    void onStateChange(int fileId);

signals:
    void sRemoveItem(int fileId, int row);

protected slots:
    // The row's play button, also a double click.
    virtual void onPlayBtnClicked() = 0;
    // The row's menu, also a right click.
    virtual void onMoreBtnClicked() = 0;
    void onOpenFolder();
    void onViewLink();

protected:
    LibraryFileRow(int fileId, QListWidgetItem *item, QWidget *parent);

    // Called once the form is built: its number label, new-file dot and
    // the title, duration, size and date columns, in this order.
    void attachForm(QLabel *index, QWidget *newDot, const QVector<QWidget *> &columns);

    // The list's width the columns are laid over.
    int layoutWidth() const;
    // Lays the columns and the record's title over layoutWidth; returns the
    // x just right of the date column.
    int layoutColumns(QLabel *title);
    void markSeen();
    // The file's removal, asked of the page with the row's place in the list.
    void requestRemove();

    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    const int m_fileId;
    QListWidgetItem *m_listItem = nullptr;

private:
    QLabel *m_index = nullptr;
    QWidget *m_newDot = nullptr;
    QVector<QWidget *> m_columns;
    QWidget *m_layoutParent;
};
