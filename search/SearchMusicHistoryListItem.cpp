/*
 * Stacks a close button inside a wide text button and turns the two clicks into signals that carry
 * the row's data. The full text is kept in m_text and both signals send it, while the button shows
 * only a shortened copy that is cut again whenever the row is resized. setListItem() has to be
 * called before a close click can name its list row.
 */
#include "search/SearchMusicHistoryListItem.h"

#include "app/TextHelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

SearchMusicHistoryListItem::SearchMusicHistoryListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryListItem"));
    setWindowTitle(QStringLiteral("Form"));
    resize(375, 26);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "QWidget#SearchMusicHistoryListItem\n{\nbackground: #fff;\n}\nQPushButton#itemBtn\n{\nfont-family:"
        "\"Poppins\",\"Microsoft YaHei\";\nfont-size: 14px;\nText-align:left;\ncolor: #6B6B6B;\nborder: "
        "0;\npadding: 0 0px 0 16px;\n}\nQPushButton#itemBtn:hover\n{\nbackground: #F5F5F7;\n}\n"
        "QPushButton#closeBtn\n{\nborder: 0;\nbackground: none;\n}"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_itemBtn = new QPushButton(this);
    m_itemBtn->setObjectName(QStringLiteral("itemBtn"));
    m_itemBtn->setMinimumHeight(26);
    m_itemBtn->setCursor(Qt::PointingHandCursor);
    m_itemBtn->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_itemBtn);
    // The layout sits on the text button itself, and its stretch pushes the close button to the
    // right edge. A click on the close button goes to that child and does not also trigger a
    // search.
    auto *inner = new QHBoxLayout(m_itemBtn);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addStretch();
    m_closeBtn = new QPushButton(m_itemBtn);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setStyleSheet(QStringLiteral("margin-right: 10px"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    m_closeBtn->setIconSize(QSize(10, 10));
    inner->addWidget(m_closeBtn);

    connect(m_itemBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onItemClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onCloseClicked);
}

void SearchMusicHistoryListItem::setCloseVisible(bool visible)
{
    m_closeBtn->setVisible(visible);
}

void SearchMusicHistoryListItem::setText(const QString &text)
{
    // The shown label may be cut short, so searching and deleting must use this copy and not the
    // button's text.
    m_text = text;
    elideText();
}

void SearchMusicHistoryListItem::elideText()
{
    // The close button's width counts also while it is hidden.
    const int room = m_itemBtn->width() - m_closeBtn->width() - 20;
    m_itemBtn->setText(elideTextRight(m_text, m_itemBtn->font(), room));
}

void SearchMusicHistoryListItem::onItemClicked()
{
    emit sSearchItem(m_text);
}

void SearchMusicHistoryListItem::onCloseClicked()
{
    // The pointer is null until setListItem() is called; the row does not own it.
    emit sDeleteItem(m_text, m_listItem);
}

void SearchMusicHistoryListItem::resizeEvent(QResizeEvent *event)
{
    // The text is cut from the full string each time, so a widened row gets back letters that a
    // narrower one had dropped.
    elideText();
    QWidget::resizeEvent(event);
}
