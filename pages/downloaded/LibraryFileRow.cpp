/*
 * Holds what library rows share whatever their form looks like: the number, the new dot, the
 * column layout and the common actions. A form is handed over through attachForm(), which also
 * starts listening for state changes; records are looked up by id in DataManage, and layout work
 * goes to LibraryRowLayout.
 */
#include "pages/downloaded/LibraryFileRow.h"

#include "app/AppColor.h"
#include "engine/DataManage.h"
#include "pages/downloaded/LibraryRowLayout.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QMouseEvent>

LibraryFileRow::LibraryFileRow(int fileId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_fileId(fileId)
    , m_listItem(item)
    , m_layoutParent(parent)
{
}

// Call it once, with a dot that is not null: a second call would connect again and run
// onStateChange() twice for each change.
void LibraryFileRow::attachForm(QLabel *index, QWidget *newDot, const QVector<QWidget *> &columns)
{
    m_index = index;
    m_newDot = newDot;
    m_columns = columns;
    m_newDot->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 2px;").arg(AppColor::accent()));
    connect(DataManage::instance(), &DataManage::sChangeFileState, this, &LibraryFileRow::onStateChange);
}

void LibraryFileRow::setListItem(QListWidgetItem *item)
{
    m_listItem = item;
}

void LibraryFileRow::onStateChange(int fileId)
{
    if (fileId != m_fileId || !m_newDot)
        return;
    const LibraryItemPtr record = DataManage::instance()->getItem(fileId, false);
    if (record)
        m_newDot->setVisible(record->isNewFile());
}

int LibraryFileRow::layoutWidth() const
{
    // The width comes from the parent given at construction, not from the row, whose own width
    // serves only when there was no parent.
    return m_layoutParent ? m_layoutParent->rect().width() : rect().width();
}

int LibraryFileRow::layoutColumns(QLabel *title)
{
    const int W = layoutWidth();
    const int x = LibraryRowLayout::layoutColumns(m_columns, W);
    LibraryRowLayout::showRecordTitle(title, m_fileId, W);
    return x;
}

void LibraryFileRow::markSeen()
{
    DataManage::instance()->setFileState(m_fileId, FILE_SEEN);
}

void LibraryFileRow::requestRemove()
{
    // The list row is looked up at this moment, since rows move when others are removed.
    emit sRemoveItem(m_fileId, LibraryRowLayout::listRow(m_listItem));
}

void LibraryFileRow::onOpenFolder()
{
    LibraryRowLayout::openRecordFolder(m_fileId);
}

void LibraryFileRow::onViewLink()
{
    DataManage::instance()->viewSourceLink(m_fileId);
}

void LibraryFileRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        onMoreBtnClicked();
    QWidget::mouseReleaseEvent(event);
}

void LibraryFileRow::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlayBtnClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void LibraryFileRow::paintEvent(QPaintEvent *event)
{
    const QString number = LibraryRowLayout::rowNumber(m_listItem);
    // Numbers are refreshed on painting, so they follow when rows move. The comparison matters:
    // setting the text on every paint would keep asking for another one.
    if (m_index && !number.isEmpty() && m_index->text() != number)
        m_index->setText(number);
    QWidget::paintEvent(event);
}
