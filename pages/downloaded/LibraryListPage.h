#pragma once

#include "app/LanguageNotify.h"
#include "store/LibraryItem.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

class BallWd;
class DownloadBaseListWidget;
class DownloadedOperateWd;
class NoFilesYet;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// One page of the Downloaded area: an ordered list of finished library
// items, newest first, a second list of the items whose titles match the
// search box, and a window of row widgets over each list. Rows exist only
// for a contiguous run of a list; scrolling at an end adds the neighbouring
// item's row, and a bounded window drops the row at the other end.
//
// The All, Music, Video and Image pages are thin classes over this one:
// they build their form, hand over its widgets and say what is theirs (the
// window, the kind they take, their count kind, their folder, their own
// steps). GUI thread only: the pages, their rows, the download manager and
// the play queue all live there, so the lists take no locks.
class LibraryListPage : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // Pause after a missing file's removal, so a long walk does not flood
    // the pages; tests shorten it.
    static void setInvalidFilePauseMs(int ms);
    static int invalidFilePauseMs();
    // Rows a page whose first fill is deferred builds per event-loop pass.
    static constexpr int kDeferredRowsPerPass = 1;

    // The first fill. With deferRows the window is built a few rows per
    // event-loop pass (the pages not shown while the library arrives).
    void loadItems(const QList<LibraryItemPtr> &items, bool deferRows = false);

    // Row window operations.
    void insertRow(LibraryItemPtr item, bool searchList, bool atTop, bool scrollTo);
    LibraryItemPtr neighbourItem(bool before, bool searchList) const;
    // Brings in the rows past the window's top or bottom that one turn of
    // the wheel moves over, and shows them.
    void extendWindow(bool searchList, bool atTop);
    void refillWindow();
    void renumberRows();
    void removeRow(int row, bool searchList);
    void removeFromLists(int fileId);
    void removeListItemFunc(DownloadBaseListWidget *list, int fileId, bool searchList);

    // Search operations.
    void filterItems(const QString &text);
    void showNoMatch(bool show, const QString &text);
    void setSearchMode(bool searching);

    int windowSize() const { return m_windowSize; }
    int itemCount() const { return m_items.size(); }
    int searchCount() const { return m_searchItems.size(); }
    bool isSearching() const { return m_searching; }
    DownloadBaseListWidget *pageList() const { return m_parts.pageList; }
    DownloadBaseListWidget *searchList() const { return m_parts.searchList; }
    // The row widget at a row of a list; null when there is none.
    DownloadedOperateWd *rowAt(bool searchList, int row) const;

signals:
    // The page's items, and those the search matches (-1: no search).
    void sUpdateTableWidgetCount(int fileType, int cnt, int matches);
    void sNotNewFile(LibraryItem *item);
    void sSearchTextChanged(const QString &text);

public slots:
    // Download manager and player.
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onDbRemoveLibraryItem(LibraryItemPtr item);
    void onRemoveLibraryItems(QVector<int> fileIds);
    void onChangeFileState(int fileId, FILE_STATE fileState);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onPlayMusic(int fileId);
    void onAlreadyInPlaylist(int fileId);
    // Rows.
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onCopyLink(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onOperateWdRemoveItem(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);
    void onAddPlaylist(int fileId);
    // Other pages.
    void onNotNewFile(LibraryItem *item);
    // Form.
    void onSearchEditChanged(const QString &text);
    void onClearSearchBtnClicked();
    void onScrollBarMax();
    void onScrollBarMin();
    void onOpenfolderClicked();
    void onEmptyallClicked();

protected:
    // What differs from page to page.
    struct Profile
    {
        int windowSize = 20;
        // Whether an insertion into a full window drops the row at the
        // other end (the typed pages) or the window only grows (All).
        bool boundedWindow = false;
        int slot = 0;
        int countKind = 0;
        // MEDIA_LOCATION bits of which an arriving item needs one.
        int acceptedKinds = MEDIA_AUDIO | MEDIA_VIDEO | MEDIA_IMAGE;
        int openFolderKind = 16;
        enum class RowFill { ItemKind, Video, Image } rowFill = RowFill::ItemKind;
        bool connectAddPlaylist = true;
        // Play: audio to the play queue and the seen state written (All,
        // Music), or every file opened (Video, Image).
        bool audioToPlayQueue = true;
        // Only rows of items with this bit lose their new mark; 0 for any.
        int notNewKind = 0;
        bool markOwnEntries = false;
        bool repeatBookkeeping = false;
        bool followsPlayer = false;
        bool keepBall = false;
        bool countOnConstruction = false;
        bool retranslateToolTips = true;
    };

    // The form's widgets the mechanism works on.
    struct Parts
    {
        DownloadBaseListWidget *pageList = nullptr;
        DownloadBaseListWidget *searchList = nullptr;
        QStackedWidget *stack = nullptr;
        QLineEdit *searchEdit = nullptr;
        QPushButton *searchBtn = nullptr;
        QPushButton *clearSearchBtn = nullptr;
        QPushButton *emptyallBtn = nullptr;
        // Hidden while searching: the Delete All button or its container.
        QWidget *emptyallHidden = nullptr;
        QPushButton *openfolderBtn = nullptr;
        // Enabled only while the page lists something.
        QWidget *toolBar = nullptr;
        // The note and the placeholder are centred over it.
        QWidget *content = nullptr;
    };

    explicit LibraryListPage(QWidget *parent);

    // Called by the page's constructor once its form is built.
    void setUpPage(const Profile &profile, const Parts &parts);
    // The page's own form texts.
    virtual void retranslateForm() = 0;
    // The page's own language steps after the shared ones.
    virtual void afterLanguageChange() {}
    // Every count report, after sUpdateTableWidgetCount.
    virtual void countReported(int count) { Q_UNUSED(count) }
    // Form texts, tool tips (where the page keeps them current), count.
    void refreshLanguage();

    // Recomputes the count, shows the placeholder and enables the tool bar.
    void updateCount();
    void setToolTips();

    void resizeEvent(QResizeEvent *event) override;
    void languageChanged() override;

    QList<LibraryItemPtr> m_items;
    QList<LibraryItemPtr> m_searchItems;

private:
    DownloadBaseListWidget *listOf(bool searchList) const;
    const QList<LibraryItemPtr> &itemsOf(bool searchList) const;
    void fillRow(DownloadedOperateWd *row, const LibraryItemPtr &item, bool searchList);
    void removeFileRowWithRefill(DownloadBaseListWidget *list, int fileId);
    void centre(QWidget *widget);
    void buildDeferredRows();
    void checkNextInvalidFile();
    void openOrShow(const LibraryItemPtr &item);
    // The download manager's record of a row's item, marked seen; null when
    // the manager no longer knows the id.
    LibraryItemPtr markSeen(int fileId);

    Profile m_profile;
    Parts m_parts;
    int m_windowSize = 20;
    bool m_searching = false;
    QString m_searchText;
    int m_count = 0;
    QLabel *m_noMatch = nullptr;
    NoFilesYet *m_placeholder = nullptr;
    BallWd *m_ball = nullptr;
    QTimer m_deferredFill;

protected:
    // The missing-file walk of the All page.
    void startInvalidFileWalk();

private:
    QList<LibraryItemPtr> m_invalidWalk;
    int m_invalidWalkPos = 0;
    QTimer m_invalidTimer;
};
