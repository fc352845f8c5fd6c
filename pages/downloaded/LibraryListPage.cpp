/*
 * Shows library records in a scrolling list, gives row widgets to just a run of them, and keeps
 * both in step with the download manager's signals. setUpPage has to come first, since the other
 * methods use the form parts, the placeholder and the profile it stores; loadItems then brings in
 * the records. Rows enter through insertRow and leave through removeRow, while neighbourItem uses
 * the id of the first or last row to find the record that continues the run. Typing a search
 * copies matching records into m_searchItems and switches the stack to a second list that works
 * the same way. Two single-shot timers split the long jobs, building the first rows and looking
 * for missing files, into short passes of the event loop.
 */
#include "pages/downloaded/LibraryListPage.h"

#include "app/AppColor.h"
#include "app/FileHelpers.h"
#include "app/StoragePath.h"
#include "app/StyleHelpers.h"
#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "pages/NoFilesYet.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "store/Playlist.h"
#include "web/CefBridge.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BallWd.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Missing files checked per event-loop pass of the periodic walk.
const int kInvalidCheckSlice = 64;
// Every row of the lists is this tall.
constexpr int kRowHeight = 100;
// Milliseconds the missing-file walk rests after it has removed one record. One value for the
// whole process, so a change reaches the pages' walks at their next pause.
int g_invalidFilePauseMs = 50;

// Files a click opens in their own program; anything else (a script, a
// program) is only shown in its folder.
bool isMediaFile(const QString &path)
{
    // Built once on the first call and kept. Entries must be lower case, because the lookup below
    // lowers the file's suffix first.
    static const QSet<QString> media = {
        QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("wav"),
        QStringLiteral("flac"), QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("wma"),
        QStringLiteral("weba"), QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mkv"),
        QStringLiteral("webm"), QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("flv"),
        QStringLiteral("wmv"), QStringLiteral("3gp"), QStringLiteral("ts"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("bmp"),
        QStringLiteral("webp")};
    // suffix() is the text after the last dot: "Song.MP3" gives "mp3" and is media, "song.mp3.exe"
    // gives "exe" and is not. A name without a dot gives an empty suffix, which is not in the set
    // either.
    return media.contains(QFileInfo(path).suffix().toLower());
}

// The pressed state shares the hover picture. The disabled rule stands last because, of rules
// equally specific, the later one wins in a style sheet.
QString buttonSheet(const QString &name, const QString &normal, const QString &hover, const QString &disabled)
{
    // The four values go into one arg() call, which replaces all the markers in a single pass, so
    // a percent sign inside a name is not taken for another marker.
    return QStringLiteral("QPushButton#%1{border-image:url(:/image/download_list_widget/%2);border:0px;}"
                          "QPushButton#%1:hover{border-image:url(:/image/download_list_widget/%3);}"
                          "QPushButton#%1:pressed{border-image:url(:/image/download_list_widget/%3);}"
                          "QPushButton#%1:disabled{border-image:url(:/image/download_list_widget/%4);}")
        .arg(name, normal, hover, disabled);
}

// The record that insertRow stored on the entry; a null entry gives a null pointer, which callers
// have to test.
LibraryItemPtr itemOfEntry(QListWidgetItem *entry)
{
    return entry ? entry->data(Qt::UserRole).value<LibraryItemPtr>() : LibraryItemPtr();
}

} // namespace

void LibraryListPage::setInvalidFilePauseMs(int ms)
{
    // A negative pause is stored as 0, since a timer interval can't be below zero: -5 becomes 0
    // and the walk goes on at the next event-loop pass.
    g_invalidFilePauseMs = std::max(0, ms);
}

int LibraryListPage::invalidFilePauseMs()
{
    return g_invalidFilePauseMs;
}

LibraryListPage::LibraryListPage(QWidget *parent)
    : QWidget(parent)
{
    // Single shot, so each pass decides for itself whether another follows. Starting the timer
    // while it is pending restarts it and doesn't queue a second pass.
    m_deferredFill.setSingleShot(true);
    connect(&m_deferredFill, &QTimer::timeout, this, &LibraryListPage::buildDeferredRows);
    m_invalidTimer.setSingleShot(true);
    connect(&m_invalidTimer, &QTimer::timeout, this, &LibraryListPage::checkNextInvalidFile);
}

// To be called once, after the form is built: a second call would connect the signals again and
// run each handler twice.
void LibraryListPage::setUpPage(const Profile &profile, const Parts &parts)
{
    m_profile = profile;
    m_parts = parts;
    m_windowSize = profile.windowSize;

    // Made before anything can call updateCount, which uses the placeholder without testing it for
    // null.
    m_placeholder = new NoFilesYet(this);
    m_placeholder->hide();
    m_placeholder->setHomeLink();
    // The first call creates the label, hidden, so that later calls only change its text and
    // visibility.
    showNoMatch(false, QString());
    setSearchMode(false);

    // The pages' own sheets paint their white background.
    setAttribute(Qt::WA_StyledBackground);
    m_parts.pageList->setFrameShape(QFrame::NoFrame);
    m_parts.searchList->setFrameShape(QFrame::NoFrame);
    // Typed text stays clear of the search and clear marks.
    m_parts.searchEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid rgba(234, 239, 243, 1);"
                                                     "border-radius:4px;padding-left:8px;padding-right:26px;}"));
    DownloadBaseListWidget *list = m_parts.pageList;
    // A step of the scroll bar is a row: a turn of the wheel moves as many
    // rows as the desktop's own lists move (QApplication::wheelScrollLines),
    // an arrow key one.
    for (DownloadBaseListWidget *l : {m_parts.pageList, m_parts.searchList}) {
        // Per pixel, the scroll bar counts in pixels, so a step of kRowHeight is one row of 100.
        // In per-item mode the same number would mean 100 rows.
        l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        l->verticalScrollBar()->setSingleStep(kRowHeight);
    }
    // Appended to the list's present sheet, as setStyleSheet replaces the whole text and would
    // drop the form's own rules.
    list->setStyleSheet(list->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    useLightSelection(m_parts.pageList);
    useLightSelection(m_parts.searchList);
    const QString brand = QStringLiteral("velkora");
    m_parts.emptyallBtn->setStyleSheet(buttonSheet(m_parts.emptyallBtn->objectName(), QStringLiteral("delete_n.png"),
                                                   QStringLiteral("delete_h_%1.png").arg(brand),
                                                   QStringLiteral("delete_d.png")));
    m_parts.openfolderBtn->setStyleSheet(
        buttonSheet(m_parts.openfolderBtn->objectName(), QStringLiteral("open_folder_n.png"),
                    QStringLiteral("open_folder_h_%1.png").arg(brand), QStringLiteral("open_folder_d.png")));
    setToolTips();

    for (DownloadBaseListWidget *l : {m_parts.pageList, m_parts.searchList}) {
        connect(l, &DownloadBaseListWidget::sScrollBarMax, this, &LibraryListPage::onScrollBarMax);
        connect(l, &DownloadBaseListWidget::sScrollBarMin, this, &LibraryListPage::onScrollBarMin);
    }
    connect(m_parts.openfolderBtn, &QPushButton::clicked, this, &LibraryListPage::onOpenfolderClicked);
    connect(m_parts.emptyallBtn, &QPushButton::clicked, this, &LibraryListPage::onEmptyallClicked);
    // Connected before the signal of the next line: Qt calls receivers in the order of connection,
    // so whoever listens to sSearchTextChanged finds the page already filtered.
    connect(m_parts.searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::onSearchEditChanged);
    connect(m_parts.searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::sSearchTextChanged);
    connect(m_parts.clearSearchBtn, &QPushButton::clicked, this, &LibraryListPage::onClearSearchBtnClicked);

    DataManage *manager = DataManage::instance();
    connect(manager, &DataManage::sArchivesLibraryItem, this, &LibraryListPage::onArchivesLibraryItem);
    connect(manager, &DataManage::sRemoveLibraryItem, this, &LibraryListPage::onDbRemoveLibraryItem);
    connect(manager, &DataManage::sRemoveLibraryItems, this, &LibraryListPage::onRemoveLibraryItems);
    connect(manager, &DataManage::sChangeFileState, this, &LibraryListPage::onChangeFileState);
    connect(manager, &DataManage::sUpdateLibraryItem, this, &LibraryListPage::onUpdateLibraryItem);
    // Only pages whose profile follows the player select the playing song and show the playlist
    // notice.
    if (m_profile.followsPlayer) {
        connect(manager, &DataManage::sPlayMusic, this, &LibraryListPage::onPlayMusic);
        connect(Playlist::instance(), &Playlist::sAlreadyInPlaylist, this, &LibraryListPage::onAlreadyInPlaylist);
    }
    registerLanguageNotify();
    // Before any records are loaded this reports a count of 0, shows the placeholder and disables
    // the tool bar.
    if (m_profile.countOnConstruction)
        updateCount();
}

// Apart from setUpPage so that refreshLanguage can call it again: tr() gives the text of the
// language in force at the moment of the call.
void LibraryListPage::setToolTips()
{
    m_parts.emptyallBtn->setToolTip(smallLabelHtml(smallLabelHtml(tr("Delete All"))));
    m_parts.openfolderBtn->setToolTip(smallLabelHtml(smallLabelHtml(tr("Open File Location"))));
}

// ---- First fill ----

void LibraryListPage::loadItems(const QList<LibraryItemPtr> &items, bool deferRows)
{
    // Both lists lose their rows before the records are replaced, since the rows still refer to
    // the old ones. Taking the last row each time shifts no other row.
    for (bool searchList : {false, true}) {
        while (listOf(searchList)->count() > 0)
            removeRow(listOf(searchList)->count() - 1, searchList);
    }
    m_items = items;
    // Numbers come before rows, because fillRow reads the record's listIndex when a row is built.
    renumberRows();
    // Deferred rows are built by buildDeferredRows once the event loop runs again. Otherwise the
    // first rows are made here: with 200 records and a window of 50, records 0 to 49 get one.
    if (deferRows) {
        m_deferredFill.start(0);
    } else {
        for (int i = 0; i < m_items.size() && i < m_windowSize; ++i)
            insertRow(m_items.at(i), false, false, false);
    }
    // Right even while rows are still to be built, as the count is taken from m_items and not from
    // the list.
    updateCount();
}

void LibraryListPage::buildDeferredRows()
{
    // Appends after the last row, so rows that arrived or went meanwhile
    // keep the window contiguous.
    for (int built = 0; built < kDeferredRowsPerPass; ++built) {
        // Also ends the job when rows that arrived between two passes have filled the window.
        if (m_parts.pageList->count() >= m_windowSize)
            return;
        // On an empty list this is the first record, later the one after the last row, and null
        // once the records run out. The null return leaves the timer stopped.
        const LibraryItemPtr next = neighbourItem(false, false);
        if (!next)
            return;
        insertRow(next, false, false, false);
    }
    // Another pass only while the window has room; the zero interval lets waiting input and
    // painting go first.
    if (m_parts.pageList->count() < m_windowSize)
        m_deferredFill.start(0);
}

// ---- Row window ----

DownloadBaseListWidget *LibraryListPage::listOf(bool searchList) const
{
    return searchList ? m_parts.searchList : m_parts.pageList;
}

const QList<LibraryItemPtr> &LibraryListPage::itemsOf(bool searchList) const
{
    return searchList ? m_searchItems : m_items;
}

// Null for a row number out of range and for an entry without a row widget, so every caller tests
// the result.
DownloadedOperateWd *LibraryListPage::rowAt(bool searchList, int row) const
{
    DownloadBaseListWidget *list = listOf(searchList);
    QListWidgetItem *entry = list->item(row);
    return entry ? qobject_cast<DownloadedOperateWd *>(list->itemWidget(entry)) : nullptr;
}

void LibraryListPage::insertRow(LibraryItemPtr item, bool searchList, bool atTop, bool scrollTo)
{
    if (!item)
        return;
    DownloadBaseListWidget *list = listOf(searchList);
    // A bounded window gives up the row at the far end before it takes a new one. With 50 rows of
    // 50, adding at the bottom drops row 0 and adding at the top drops row 49, so the rows stay a
    // contiguous run of the records.
    if (m_profile.boundedWindow && list->count() + 1 > m_windowSize)
        removeRow(atTop ? list->count() - 1 : 0, searchList);

    // Created without a list, because an entry given its list in the constructor is appended at
    // once and could not go to the top.
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(0, kRowHeight));
    // The record travels with its entry, which lets renumberRows read the new number without a
    // search by id.
    entry->setData(Qt::UserRole, QVariant::fromValue(item));
    if (atTop)
        list->insertItem(0, entry);
    else
        list->addItem(entry);

    // insert_time serves as the file's id throughout the page: it is what getFileId is compared
    // with and what the row's signals carry.
    auto *row = new DownloadedOperateWd(item->insert_time, entry, this);
    fillRow(row, item, searchList);
    list->setItemWidget(entry, row);
    connect(row, &DownloadedOperateWd::sPlayItem, this, &LibraryListPage::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &LibraryListPage::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &LibraryListPage::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &LibraryListPage::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &LibraryListPage::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &LibraryListPage::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &LibraryListPage::onRightClickedItem);
    if (m_profile.connectAddPlaylist)
        connect(row, &DownloadedOperateWd::sAddPlaylist, this, &LibraryListPage::onAddPlaylist);

    // A list that has just gained a row can't also say that nothing matched.
    showNoMatch(false, QString());
    if (m_profile.boundedWindow)
        updateCount();
    if (scrollTo)
        list->scrollToItem(entry);
}

// Copies the record's values into the row once. Later changes reach a shown row only through the
// handlers that look it up by id, such as onUpdateLibraryItem and onChangeFileState.
void LibraryListPage::fillRow(DownloadedOperateWd *row, const LibraryItemPtr &item, bool searchList)
{
    using RowFill = Profile::RowFill;
    const RowFill fill = m_profile.rowFill;
    row->setLibraryItem(item);
    row->setNewFile(item->state == FILE_NEW);
    row->setDate(item->createtm);
    row->setFileSize(item->getSizeText());
    row->setFormat(item->format);
    if (fill == RowFill::ItemKind)
        row->setMediaLocation(item->medialocation);
    else if (fill == RowFill::Image)
        row->setMediaLocation(MEDIA_IMAGE);
    // A record holds one number per slot for each kind of list. The page reads and writes only the
    // slot its profile names, so pages with different slots can share a record without upsetting
    // each other's numbers.
    row->setIndex((searchList ? item->searchIndex : item->listIndex)[m_profile.slot]);

    if (fill == RowFill::Image) {
        row->setQualityVisible(false);
    } else {
        // A quality below 1 means there is nothing to show, so the badge is hidden. The branches
        // below only choose its style, or hide it again for an image whatever its quality.
        row->setQualityVisible(item->quality >= 1);
        // On a page with the Video fill a record counts as video even if its own kind says
        // otherwise, so setQuality gets false as its second argument there and true for audio.
        const bool video = item->isVideo() || fill == RowFill::Video;
        if (video || item->isAudio())
            row->setQuality(item->quality, !video);
        else if (item->isImage())
            row->setQualityVisible(false);
    }
    row->setSubtitleVisible(item->has_cc == 1);
    row->setDuration(item->duration);
    // An image serves as its own thumbnail and is loaded from its path; other records use their
    // separate snapshot.
    if (item->show_snapshot == 1) {
        const bool ownFile =
            fill == RowFill::Image || (fill == RowFill::ItemKind && item->medialocation == MEDIA_IMAGE);
        row->setThumbnail(ownFile ? item->path : item->snapshot);
    }
    row->setFavicon(item->favicon);
    if (item->isAudio())
        row->setLrcSubtitle();
    // Last: the title is elided to what the badges shown by now leave.
    row->setTitle(item->title);
}

// Finds the record that would extend the rows by one at the top or the bottom, or null if there is
// none. With records A, B, C, D and rows for B and C, before gives A and after gives D.
LibraryItemPtr LibraryListPage::neighbourItem(bool before, bool searchList) const
{
    const QList<LibraryItemPtr> &items = itemsOf(searchList);
    DownloadBaseListWidget *list = listOf(searchList);
    // Without rows there is no edge to start from, so the first record is given in either
    // direction.
    if (list->count() == 0)
        return items.isEmpty() ? LibraryItemPtr() : items.first();
    const DownloadedOperateWd *edge = rowAt(searchList, before ? 0 : list->count() - 1);
    const int current = edge ? edge->getFileId() : -1;
    const bool log = !m_profile.boundedWindow;
    if (log)
        qDebug() << "---------------" << "cur id:" << current;
    // The edge entry has no row widget, hence no id to look for.
    if (current == -1)
        return LibraryItemPtr();
    // p stays -1 when the edge row's record is no longer in the list, and the result is then null
    // in both directions.
    int p = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->insert_time == current) {
            p = i;
            break;
        }
    }
    LibraryItemPtr result;
    if (p >= 0 && before && p > 0)
        result = items.at(p - 1);
    else if (p >= 0 && !before && p < items.size() - 1)
        result = items.at(p + 1);
    if (result && log)
        qDebug() << "next id:" << result->insert_time << "---------------";
    return result;
}

void LibraryListPage::onScrollBarMax()
{
    // sender() tells which of the two lists hit its end, as both are connected here. It is only
    // valid inside a slot called by a signal; a direct call would act on the page list.
    extendWindow(sender() == m_parts.searchList, false);
}

void LibraryListPage::onScrollBarMin()
{
    extendWindow(sender() == m_parts.searchList, true);
}

void LibraryListPage::extendWindow(bool searchList, bool atTop)
{
    // At the window's end a turn of the wheel brings in as many rows as it
    // moves inside the window, so that the list moves on at one pace.
    const int rows = qMax(1, QApplication::wheelScrollLines());
    // Stays null when no record is left on that side, and then the list is not scrolled. With 3
    // rows asked for and 2 records left, 2 are inserted.
    LibraryItemPtr last;
    for (int i = 0; i < rows; ++i) {
        const LibraryItemPtr item = neighbourItem(atTop, searchList);
        if (!item)
            break;
        insertRow(item, searchList, atTop, false);
        last = item;
    }
    if (!last)
        return;
    DownloadBaseListWidget *list = listOf(searchList);
    // Scrolled once, to the outermost new row, rather than at every insertion; that is why
    // insertRow is called without scrolling above.
    list->scrollToItem(list->item(atTop ? 0 : list->count() - 1));
}

// Must follow every insertion into or removal from m_items: it writes positions 0, 1, 2 and so on
// into the records, then passes them to the rows that exist. Rows of the search list are left
// alone, as they show searchIndex.
void LibraryListPage::renumberRows()
{
    const int slot = m_profile.slot;
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->listIndex[slot] = i;
    DownloadBaseListWidget *list = m_parts.pageList;
    for (int r = 0; r < list->count(); ++r) {
        DownloadedOperateWd *row = rowAt(false, r);
        const LibraryItemPtr item = itemOfEntry(list->item(r));
        if (row && item)
            row->setIndex(item->listIndex[slot]);
    }
}

void LibraryListPage::refillWindow()
{
    // Index 1 of the stack is the search list, as filterItems sets it; the list on show is the one
    // that gets the row.
    const bool searchList = m_parts.stack->currentIndex() == 1;
    // The record below comes first. If the rows already reach the last record, the one above fills
    // the gap: with rows for records 10 to 18 of 0 to 18, record 9 is added at the top.
    if (const LibraryItemPtr next = neighbourItem(false, searchList))
        insertRow(next, searchList, false, false);
    else if (const LibraryItemPtr previous = neighbourItem(true, searchList))
        insertRow(previous, searchList, true, false);
}

void LibraryListPage::removeRow(int row, bool searchList)
{
    DownloadBaseListWidget *list = listOf(searchList);
    QListWidgetItem *entry = list->item(row);
    if (!entry)
        return;
    // Deleted later, not now: a removal can be started by a signal of this very row, whose code
    // still has to return.
    if (QWidget *widget = list->itemWidget(entry))
        widget->deleteLater();
    // takeItem hands the entry over to the caller, so it must be deleted here.
    delete list->takeItem(row);
}

void LibraryListPage::removeFromLists(int fileId)
{
    // Compared by id and not by pointer, since the same file may be held as different record
    // objects.
    const auto sameId = [fileId](const LibraryItemPtr &item) { return item->insert_time == fileId; };
    for (QList<LibraryItemPtr> *items : {&m_items, &m_searchItems}) {
        const auto it = std::find_if(items->begin(), items->end(), sameId);
        if (it != items->end())
            items->erase(it);
    }
}

void LibraryListPage::removeFileRowWithRefill(DownloadBaseListWidget *list, int fileId)
{
    const bool searchList = list == m_parts.searchList;
    // Remembered to tell whether a row really went. A file outside the window has no row, and a
    // refill would then make the list grow.
    const int before = list->count();
    for (int r = before - 1; r >= 0; --r) {
        if (!list->item(r))
            break;
        const DownloadedOperateWd *row = rowAt(searchList, r);
        if (row && row->getFileId() == fileId) {
            removeRow(r, searchList);
            break;
        }
    }
    if (list->count() != before)
        refillWindow();
}

// Drops row and record without bringing in a replacement row, so that a batch of removals doesn't
// build rows that the next id may take away again.
void LibraryListPage::removeListItemFunc(DownloadBaseListWidget *list, int fileId, bool searchList)
{
    if (!m_profile.boundedWindow)
        qDebug() << "removeListItemFunc:" << list->count();
    for (int r = list->count() - 1; r >= 0; --r) {
        const DownloadedOperateWd *row = rowAt(searchList, r);
        if (row && row->getFileId() == fileId) {
            removeRow(r, searchList);
            break;
        }
    }
    removeFromLists(fileId);
}

// ---- Download manager and player ----

void LibraryListPage::onArchivesLibraryItem(LibraryItemPtr item)
{
    // Kinds are bits and acceptedKinds is a mask: a kind of 2 passes a mask of 6, as 2 & 6 is 2,
    // while a kind of 1 gives 0 and is refused.
    if (!item || item->isDownloading() || !(item->medialocation & m_profile.acceptedKinds))
        return;
    if (m_profile.repeatBookkeeping) {
        DataManage::instance()->addRepeatItem(item);
        emit DataManage::instance()->sUpdateRepeatDownState();
    }
    // Newest first. A window that is full gets no row for the record now; scrolling to the top
    // brings it in.
    m_items.prepend(item);
    updateCount();
    if (m_parts.pageList->count() < m_windowSize) {
        // The record just above the first row, which is the new one when the rows start at the top
        // of the list.
        if (const LibraryItemPtr first = neighbourItem(true, false))
            insertRow(first, false, true, false);
    }
    // Last, because the prepended record moves all others down by one, and its own row was filled
    // before it had a number.
    renumberRows();
}

void LibraryListPage::onDbRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    if (m_profile.repeatBookkeeping) {
        DataManage::instance()->removeRepeatItem(item);
        emit DataManage::instance()->sUpdateRepeatDownState();
    }
    const int fileId = item->insert_time;
    // Records go before rows. If the only row were removed while its record was still in the list,
    // neighbourItem would return that same record and the refill would bring it back.
    removeFromLists(fileId);
    removeFileRowWithRefill(m_parts.searchList, fileId);
    removeFileRowWithRefill(m_parts.pageList, fileId);
    renumberRows();
    updateCount();
    // Tested after the refill, which may have put another match in the place of the removed row.
    if (m_searching && m_parts.searchList->count() == 0)
        showNoMatch(true, m_searchText);
}

void LibraryListPage::onRemoveLibraryItems(QVector<int> fileIds)
{
    for (int fileId : qAsConst(fileIds)) {
        removeListItemFunc(m_parts.pageList, fileId, false);
        removeListItemFunc(m_parts.searchList, fileId, true);
        if (m_profile.repeatBookkeeping)
            DataManage::instance()->removeRepeatId(fileId);
    }
    // Announced once for the whole batch, not once per id.
    if (m_profile.repeatBookkeeping)
        emit DataManage::instance()->sUpdateRepeatDownState();
    renumberRows();
    updateCount();
}

void LibraryListPage::onChangeFileState(int fileId, FILE_STATE fileState)
{
    Q_UNUSED(fileState) // the row re-reads its item
    for (int r = m_parts.pageList->count() - 1; r >= 0; --r) {
        if (!m_parts.pageList->item(r))
            break;
        DownloadedOperateWd *row = rowAt(false, r);
        if (row && row->getFileId() == fileId)
            row->onStateChange(fileId);
    }
}

// A filed song's tags are written after it is listed: its size grows
// then. Routed to the shown row by id, in either list.
void LibraryListPage::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading())
        return;
    // While a search is on, the same file can have a row in both lists.
    for (const bool searchList : {false, true}) {
        for (int r = listOf(searchList)->count() - 1; r >= 0; --r) {
            DownloadedOperateWd *row = rowAt(searchList, r);
            if (row && row->getFileId() == item->insert_time)
                row->setFileSize(item->getSizeText());
        }
    }
}

// Selects the playing song's row. A song outside the window has no row, and the selection then
// stays as it was.
void LibraryListPage::onPlayMusic(int fileId)
{
    DownloadBaseListWidget *list = m_parts.pageList;
    for (int r = list->count() - 1; r >= 0; --r) {
        const DownloadedOperateWd *row = rowAt(false, r);
        if (row && row->getFileId() == fileId) {
            list->setCurrentRow(r);
            return;
        }
    }
}

void LibraryListPage::onAlreadyInPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    if (!isVisible())
        return;
    // Information, not a success: over the tool bar's row, so that it hides
    // no row of the list.
    QWidget *bar = m_parts.toolBar ? m_parts.toolBar : this;
    AutoCloseMessageBox::showInformation(tr("This song is already in your playlist."),
                                         QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()), this);
}

// ---- Rows ----

LibraryItemPtr LibraryListPage::markSeen(int fileId)
{
    // Null when the manager gives no record for the id; the row handlers then do nothing more.
    const LibraryItemPtr item = DataManage::instance()->getItem(fileId, false);
    if (item)
        item->markAsSeen();
    return item;
}

void LibraryListPage::onPlayItem(int fileId)
{
    const LibraryItemPtr item = markSeen(fileId);
    if (!item)
        return;
    sendGtagClientEvent(11, QString());
    // On these pages audio goes to the play queue and the method ends there; other kinds go on to
    // openOrShow.
    if (m_profile.audioToPlayQueue) {
        DataManage::instance()->setFileState(fileId, FILE_SEEN);
        if (item->isAudio()) {
            Playlist::instance()->playMusic(fileId, 1);
            return;
        }
    }
    openOrShow(item);
}

void LibraryListPage::openOrShow(const LibraryItemPtr &item)
{
    // Library files come from the web: only media open in their program.
    if (isMediaFile(item->path))
        openLocalFile(item->path);
    else
        showFileInFolder(item->path);
}

void LibraryListPage::onOpenFileLocation(int fileId)
{
    if (const LibraryItemPtr item = markSeen(fileId))
        showFileInFolder(item->path);
}

void LibraryListPage::onCopyLink(int fileId)
{
    if (markSeen(fileId))
        DataManage::instance()->copySourceLink(fileId);
}

void LibraryListPage::onOpenLinkInBrowser(int fileId)
{
    if (!markSeen(fileId))
        return;
    // Besides marking the record, this tells the manager that the file is seen, before the link is
    // opened.
    DataManage::instance()->setFileState(fileId, FILE_SEEN);
    DataManage::instance()->viewSourceLink(fileId);
}

void LibraryListPage::onRightClickedItem(int fileId)
{
    // The row opens its menu itself.
    markSeen(fileId);
}

void LibraryListPage::onClickedItem(int fileId)
{
    const LibraryItemPtr item = markSeen(fileId);
    if (!item)
        return;
    if (m_profile.markOwnEntries) {
        // The page's records may be other copies of the same row.
        for (const QList<LibraryItemPtr> *items : {&m_items, &m_searchItems}) {
            // One match per list is enough, as an id stands for one file.
            for (const LibraryItemPtr &entry : *items) {
                if (entry->insert_time == fileId) {
                    entry->state = FILE_SEEN;
                    break;
                }
            }
        }
    }
    emit sNotNewFile(item.data());
}

void LibraryListPage::onOperateWdRemoveItem(int fileId)
{
    DataManage::instance()->removeItem(fileId);
    refillWindow();
}

void LibraryListPage::onAddPlaylist(int fileId)
{
    Q_UNUSED(fileId) // the row has queued it already
    const QPoint target = mapToGlobal(QPoint(width(), height()) + QPoint(-50, 30));
    // The target lies 50 pixels left of the page's bottom right corner and 30 below it: on a page
    // of 800 by 600 that is (750, 630), turned into screen coordinates.
    if (!m_profile.keepBall) {
        BallWd::flyTo(target, this);
        return;
    }
    // Made at the first use and reused for later animations; the page is its parent and deletes
    // it.
    if (!m_ball)
        m_ball = new BallWd(this);
    m_ball->animation(target);
}

void LibraryListPage::onNotNewFile(LibraryItem *item)
{
    // A notNewKind of 0 accepts every kind; otherwise the record's kind must share a bit with it.
    if (!item || (m_profile.notNewKind && !(item->medialocation & m_profile.notNewKind)))
        return;
    for (int r = 0; r < m_parts.pageList->count(); ++r) {
        DownloadedOperateWd *row = rowAt(false, r);
        if (row && row->getFileId() == item->insert_time)
            row->setNewFile(false);
    }
}

// ---- Search ----

void LibraryListPage::onSearchEditChanged(const QString &text)
{
    // Hidden first, so an old message can't outlast its text; filterItems shows it again if the
    // new text has no match either.
    showNoMatch(false, QString());
    m_searchText = text;
    setSearchMode(!text.isEmpty());
    filterItems(text);
}

void LibraryListPage::onClearSearchBtnClicked()
{
    m_searchText.clear();
    // Changing the text already runs onSearchEditChanged through textChanged. The calls below
    // cover the case where the field was empty, as then no signal comes.
    m_parts.searchEdit->setText(QString());
    setSearchMode(false);
    filterItems(QString());
}

// The search mark and the clear mark replace each other, so exactly one of them is switched on.
void LibraryListPage::setSearchMode(bool searching)
{
    m_parts.clearSearchBtn->setVisible(searching);
    m_parts.searchBtn->setVisible(!searching);
    m_parts.emptyallHidden->setVisible(!searching);
}

void LibraryListPage::filterItems(const QString &text)
{
    m_parts.stack->setCurrentIndex(text.isEmpty() ? 0 : 1);
    // Set before rows are inserted, because insertRow may call updateCount, which reads it.
    m_searching = !text.isEmpty();
    if (!text.isEmpty()) {
        // Each change of the text starts over: old matches lose their rows before m_searchItems is
        // rebuilt.
        while (m_parts.searchList->count() > 0)
            removeRow(m_parts.searchList->count() - 1, true);
        const QList<LibraryItemPtr> items = m_items;
        m_searchItems.clear();
        for (const LibraryItemPtr &item : items) {
            // A match is any part of the title, in either case: "ove" finds "Love Song".
            if (item->title.contains(text, Qt::CaseInsensitive)) {
                // The size before the append is the position the match is about to get, so the
                // first match is number 0.
                item->searchIndex[m_profile.slot] = m_searchItems.size();
                m_searchItems.append(item);
            }
        }
        // Only the first window of matches gets rows; scrolling brings in the rest through
        // extendWindow.
        for (int i = 0; i < m_searchItems.size() && i < m_windowSize; ++i)
            insertRow(m_searchItems.at(i), true, false, false);
        if (m_searchItems.isEmpty())
            showNoMatch(true, text);
    }
    updateCount();
}

void LibraryListPage::showNoMatch(bool show, const QString &text)
{
    if (!m_noMatch) {
        m_noMatch = new QLabel(this);
        m_noMatch->setObjectName(QStringLiteral("noMatchLabel"));
        m_noMatch->setTextFormat(Qt::RichText);
        m_noMatch->hide();
    }
    if (!show) {
        m_noMatch->hide();
        return;
    }
    // The search text is the user's: escaped, so it shows as typed.
    m_noMatch->setText(tr("We couldn't find a match for ")
                       + QStringLiteral("<font style=\"color:%1\">\"").arg(AppColor::instance()->appAccentText())
                       + text.toHtmlEscaped() + QStringLiteral("\"</font>"));
    // Sized to its new text first, because centre works with the widget's current size.
    m_noMatch->adjustSize();
    centre(m_noMatch);
    m_noMatch->show();
    m_noMatch->raise();
}

void LibraryListPage::centre(QWidget *widget)
{
    const QSize area = m_parts.content->size();
    // Half the free space on each side: a label 200 wide in an area 800 wide goes to x = 400 - 100
    // = 300.
    widget->move(area.width() / 2 - widget->width() / 2, area.height() / 2 - widget->height() / 2);
}

// ---- Count ----

void LibraryListPage::updateCount()
{
    // Counts records, not rows, so the number also covers those outside the window. The signal
    // below carries -1 for the matches when no search is on, which keeps that apart from a search
    // with 0 matches.
    m_count = m_items.size();
    // The placeholder and the tool bar depend on the whole library, so they are left as they are
    // during a search.
    if (!m_searching) {
        m_placeholder->setVisible(m_count == 0);
        if (m_count == 0) {
            m_placeholder->adjustSize();
            centre(m_placeholder);
            m_placeholder->raise();
        }
        m_parts.toolBar->setEnabled(m_count > 0);
    }
    // The page's whole count always, the search's beside it: a tab that
    // showed its matches alone would read as a smaller library than its
    // neighbours' whole counts.
    emit sUpdateTableWidgetCount(m_profile.countKind, m_count, m_searching ? m_searchItems.size() : -1);
    countReported(m_count);
}

// ---- Delete All, folder ----

void LibraryListPage::onEmptyallClicked()
{
    if (m_items.isEmpty())
        return;
    // Collected before asking: a download that finishes while the box is
    // open was not shown to the user and is not deleted.
    QVector<int> fileIds;
    fileIds.reserve(m_items.size());
    for (const LibraryItemPtr &item : qAsConst(m_items))
        fileIds.append(item->insert_time);
    if (!DeleteMessageBox::confirm(tr("Do you really want to delete the list?"), this))
        return;
    // A set, so that the test for each row doesn't run through all the ids again.
    const QSet<int> chosen(fileIds.cbegin(), fileIds.cend());
    // From the last row up, since removing a row shifts those below it and an upward count would
    // skip one.
    for (int r = m_parts.pageList->count() - 1; r >= 0; --r) {
        const DownloadedOperateWd *row = rowAt(false, r);
        if (!row || chosen.contains(row->getFileId()))
            removeRow(r, false);
    }
    DataManage::instance()->removeItems(fileIds);
    updateCount();
}

void LibraryListPage::onOpenfolderClicked()
{
    StoragePath::instance()->openFolder(m_profile.openFolderKind);
}

// ---- Missing files ----

void LibraryListPage::startInvalidFileWalk()
{
    // A walk is under way while its position is short of its length. Both are reset to zero at the
    // end, which lets the next one start.
    if (m_invalidWalkPos < m_invalidWalk.size())
        return; // the last walk is still going
    // A copy, so that records added or removed during the walk don't shift its position.
    m_invalidWalk = m_items;
    m_invalidWalkPos = 0;
    m_invalidTimer.start(0);
}

void LibraryListPage::checkNextInvalidFile()
{
    // Each pass ends at the next slice or at the end of the walk: 150 records are looked at as 0
    // to 63, 64 to 127 and 128 to 149.
    const int end = std::min(m_invalidWalkPos + kInvalidCheckSlice, int(m_invalidWalk.size()));
    while (m_invalidWalkPos < end) {
        // The position moves on before the checks, so a record that is skipped or removed is not
        // looked at again in this walk.
        const LibraryItemPtr item = m_invalidWalk.at(m_invalidWalkPos++);
        const int kind = item->medialocation;
        if (kind != MEDIA_AUDIO && kind != MEDIA_VIDEO && kind != MEDIA_SUBTITLE && kind != MEDIA_IMAGE)
            continue;
        if (item->isFileExists())
            continue;
        // A folder that is gone as a whole is a drive not mounted now, not
        // a file the user deleted: its items stay.
        if (!QFileInfo(item->path).dir().exists())
            continue;
        // The walk holds a copy of the list, and the record may have left the page since it was
        // taken.
        if (!m_items.contains(item))
            continue;
        DataManage::instance()->removeItemFiles(item);
        // One removal ends the pass, and the rest of the walk waits for the pause. At 50 ms that
        // makes at most about 20 removals a second, which leaves time for the updates they cause.
        if (m_invalidWalkPos < m_invalidWalk.size()) {
            m_invalidTimer.start(g_invalidFilePauseMs);
        } else {
            m_invalidWalk.clear();
            m_invalidWalkPos = 0;
        }
        return;
    }
    // The slice held nothing to remove: go on without a pause, but through the event loop, so the
    // window keeps answering.
    if (m_invalidWalkPos < m_invalidWalk.size()) {
        m_invalidTimer.start(0);
    } else {
        m_invalidWalk.clear();
        m_invalidWalkPos = 0;
    }
}

// ---- Language and size ----

void LibraryListPage::languageChanged()
{
    refreshLanguage();
}

void LibraryListPage::refreshLanguage()
{
    // The form's texts change first; updateCount then measures and centres the placeholder anew if
    // it is on show.
    retranslateForm();
    if (m_profile.retranslateToolTips)
        setToolTips();
    updateCount();
    afterLanguageChange();
}

void LibraryListPage::resizeEvent(QResizeEvent *event)
{
    // A resize can arrive before setUpPage has made the label and the placeholder, and centre also
    // needs the content part stored there.
    if (m_noMatch)
        centre(m_noMatch);
    if (m_placeholder)
        centre(m_placeholder);
    QWidget::resizeEvent(event);
}
