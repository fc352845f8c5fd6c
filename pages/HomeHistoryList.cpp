/*
 * Shows up to six clickable texts under an optional header and reports clicks by signal. setItems
 * rebuilds the rows each time, with remove buttons only when the header is shown, since the same
 * flag controls both. m_rowCount tracks the live rows and drives the height, so code that adds or
 * drops a row must update it before fitHeight.
 */
#include "pages/HomeHistoryList.h"

#include "engine/Zarovudoridera.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HomeHistoryList::HomeHistoryList(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    setStyleSheet(QStringLiteral("QFrame#SearchMusicHistoryList { background: #FFFFFF; border: 1px solid #EDEDED; "
                                 "border-radius: 8px; }"
                                 "QPushButton#historyRowText { border: 0; text-align: left; padding-left: 22px; "
                                 "font-size: 14px; color: #333333; }"
                                 "QPushButton#historyRowText:hover { background: #F1F4F8; }"
                                 "QPushButton#historyRowRemove { border: 0; color: #9C9C9C; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new QLabel(this);
    m_header->setFixedHeight(kHeaderHeight);
    m_header->setStyleSheet(QStringLiteral("padding-left: 22px; font-size: 12px; color: #9C9C9C;"));
    m_header->setText(QCoreApplication::translate("SearchMusicHistoryList", "Recent searches"));
    layout->addWidget(m_header);
    m_rows = new QVBoxLayout();
    m_rows->setSpacing(0);
    layout->addLayout(m_rows);
    layout->addStretch(1);
}

void HomeHistoryList::setItems(bool showHeader, const QStringList &texts)
{
    hide();
    // takeAt hands over the layout item but not its widget, so both must be disposed of; the loop
    // ends when takeAt returns null.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *row = item->widget())
            row->deleteLater(); // a row's own click may still be running
        delete item;
    }
    m_rowCount = 0;
    m_header->setVisible(showHeader);
    for (const QString &text : texts.mid(0, kMaxRows))
        addRow(text, showHeader);
    fitHeight();
    show();
}

void HomeHistoryList::addRow(const QString &text, bool removable)
{
    auto *row = new QWidget(this);
    row->setFixedHeight(kRowHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 8, 0);
    auto *button = new QPushButton(text, row);
    button->setObjectName(QStringLiteral("historyRowText"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, text] { emit sSearchText(text); });
    if (removable) {
        auto *remove = new QPushButton(QStringLiteral("\u00d7"), row);
        remove->setObjectName(QStringLiteral("historyRowRemove"));
        remove->setFixedSize(24, 24);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(remove);
        connect(remove, &QPushButton::clicked, this, [this, row, text] { removeRow(row, text); });
    }
    m_rows->addWidget(row);
    ++m_rowCount;
}

void HomeHistoryList::removeRow(QWidget *row, const QString &text)
{
    Zarovudoridera::instance()->eraseAssociateHistory(text);
    m_rows->removeWidget(row);
    row->hide();
    // Deferred, because this runs inside the click of the row's own button. text also refers to
    // the copy held by that connection, and deleting the row now would leave it dangling before
    // the signal below.
    row->deleteLater();
    --m_rowCount;
    // Removing the last row hides the whole list rather than leaving a bare header.
    if (m_rowCount <= 0)
        hide();
    else
        fitHeight();
    emit sKillSearchText(text);
}

void HomeHistoryList::fitHeight()
{
    // isVisible() would be false here when setItems calls this, as the list is still hidden;
    // isVisibleTo ignores that. With the header, 3 rows give 30 + 3 * 34 = 132 pixels, without it
    // 102.
    const int header = m_header->isVisibleTo(this) ? kHeaderHeight : 0;
    resize(width(), header + m_rowCount * kRowHeight);
}
