/*
 * Fills a framed list with row widgets and sizes itself to fit them. setItems() rebuilds the rows
 * from scratch and connects each one's signals to the slots here: a clicked text is passed on as
 * sSearchText, while a closed row is erased from the engine's history, taken out of the list and
 * then reported as sKillSearchText. The clear button erases the stored entries one by one and
 * hides the panel. Each list row has a widget set on it, and both must be released together.
 */
#include "search/SearchMusicHistoryList.h"

#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "search/SearchMusicHistoryListItem.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent)
    : QFrame(parent)
{
    // Creates the button connected below and the labels that languageChanged() writes to, so it
    // comes before the connection and the registration.
    setupUi();
    setFocusPolicy(Qt::NoFocus);
    connect(m_clearBtn, &QPushButton::clicked, this, &SearchMusicHistoryList::onClearBtnClicked);
    registerLanguageNotify();
}

void SearchMusicHistoryList::setupUi()
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    resize(460, 219);
    setStyleSheet(QStringLiteral("QFrame#SearchMusicHistoryList\n{\nbackground: #FFFFFF;\nborder: 1px solid "
                                 "#9C9C9C;\nborder-radius: 8px;\n}\nQLabel#searchHistoryTitle\n{\nfont-size: "
                                 "16px;\ncolor: #000000;\n}"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 8, 0, 9);

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setMaximumHeight(32);
    layout->addWidget(m_titleWidget);
    auto *header = new QHBoxLayout(m_titleWidget);
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(6);
    header->setContentsMargins(16, 0, 10, 0);
    m_title = new QLabel(m_titleWidget);
    m_title->setObjectName(QStringLiteral("searchHistoryTitle"));
    m_title->setMinimumHeight(29);
    m_title->setMaximumHeight(37);
    QFont font = m_title->font();
    font.setFamily(QStringLiteral("Poppins"));
    m_title->setFont(font);
    m_title->setStyleSheet(QStringLiteral("font-family:\"Poppins\",\"Microsoft YaHei\""));
    header->addWidget(m_title);
    m_clearBtn = new QPushButton(m_titleWidget);
    m_clearBtn->setObjectName(QStringLiteral("clearSearchHistoryListBtn"));
    m_clearBtn->setFixedSize(28, 28);
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    m_clearBtn->setFocusPolicy(Qt::NoFocus);
    m_clearBtn->setStyleSheet(QStringLiteral("QPushButton#clearSearchHistoryListBtn\n{\nborder:0;\n}"));
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/delete_n.png")));
    m_clearBtn->setIconSize(QSize(20, 20));
    header->addWidget(m_clearBtn);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListWidget::item\n{\nbackground-color: #ffffff;\n}\n\nQScrollBar:vertical\n{\n}\n"));
    // The panel's height is computed from the number of rows, so no scroll bars are shown.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list);
    languageChanged();
}

void SearchMusicHistoryList::languageChanged()
{
    setWindowTitle(tr("Search History List"));
    m_title->setText(tr("Search History"));
}

void SearchMusicHistoryList::setItems(bool showHeader, const QStringList &items)
{
    // With nine items only the first six are shown. An empty list gives no rows but does not hide
    // the panel.
    const int n = qMin(kMaxRows, items.size());
    m_list->hide();
    // Rows of the previous call go with their list rows; their widgets are
    // deleted later, since a row's own click may have led here.
    while (m_list->count() > 0) {
        // Row 0 is taken each time because the remaining rows move up after every removal.
        QListWidgetItem *row = m_list->item(0);
        if (QWidget *widget = m_list->itemWidget(row)) {
            m_list->removeItemWidget(row);
            widget->deleteLater();
        }
        // takeItem() hands ownership to the caller, so the list row has to be deleted here.
        delete m_list->takeItem(0);
    }
    m_titleWidget->setVisible(showHeader);
    for (int i = 0; i < n; ++i) {
        auto *row = new QListWidgetItem;
        row->setSizeHint(QSize(0, m_rowHeight));
        m_list->addItem(row);
        auto *item = new SearchMusicHistoryListItem(this);
        // The row widget sends this pointer back with sDeleteItem, which is how onCloseItem()
        // finds the list row to remove.
        item->setListItem(row);
        item->setCloseVisible(showHeader);
        item->setText(items.at(i));
        connect(item, &SearchMusicHistoryListItem::sSearchItem, this, &SearchMusicHistoryList::onSearchItem);
        connect(item, &SearchMusicHistoryListItem::sDeleteItem, this, &SearchMusicHistoryList::onCloseItem);
        // The list takes the widget over as a child of its viewport and fits it to the row; the
        // resize that follows elides the text again for the real width.
        m_list->setItemWidget(row, item);
    }
    m_list->show();
    // Six history rows with the header give 6 * 26 + 8 + 16 + 29 = 209 pixels; two suggestions
    // without it give 52 + 24 = 76. Position and width stay as the owner set them.
    const int height = n * m_rowHeight + m_spaceAbove + m_spaceBelow + (showHeader ? m_headerHeight : 0);
    setGeometry(x(), y(), width(), height);
}

void SearchMusicHistoryList::onSearchItem(const QString &text)
{
    emit sSearchText(text);
}

void SearchMusicHistoryList::onCloseItem(const QString &text, QListWidgetItem *item)
{
    Zarovudoridera::instance()->eraseAssociateHistory(text);
    const int index = m_list->row(item);
    if (index >= 0) {
        // The row's widget is still inside its own click handler.
        if (QWidget *widget = m_list->itemWidget(item)) {
            m_list->removeItemWidget(item);
            // Deferred deletion also keeps the text argument valid, since it refers to the string
            // held by that row widget and is still needed for the signal at the end.
            widget->deleteLater();
        }
        delete m_list->takeItem(index);
    }
    // Closing one of three history rows shrinks the panel from 131 to 105 pixels. When the last
    // row goes, the panel hides instead of leaving a bare header.
    if (m_list->count() > 0)
        setGeometry(x(), y(), width(), height() - m_rowHeight);
    else
        hide();
    emit sKillSearchText(text);
}

void SearchMusicHistoryList::onClearBtnClicked()
{
    // The engine keeps the history; its file says what there is to erase.
    QFile file(StoragePath::searchHistoryPath());
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        QJsonArray history;
        // A result of 0 is taken as a successful parse. A file that cannot be opened, is empty or
        // does not parse erases nothing.
        if (!text.isEmpty() && parseJsonArray(text, history) == 0) {
            for (const QJsonValue &entry : qAsConst(history))
                Zarovudoridera::instance()->eraseAssociateHistory(entry.toString());
        }
    }
    // Runs whether or not anything was erased. The rows stay in the hidden list until the next
    // setItems() call.
    hide();
}
