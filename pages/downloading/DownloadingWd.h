#pragma once

#include "app/LanguageNotify.h"
#include "pages/downloading/DownloadingRowRecord.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

class Button;
class DeleteMessageBox;
class DownloadBaseListWidget;
class NoFilesYet;
class OwnPrompt;
class ParseUrlGuid;
class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class StdIconDropdownGray;

// The Downloading page: every unfinished download task as a row, in a
// window of consecutive tasks (oldest first) that moves when the user
// scrolls at an end; a header with the count and the max-tasks choice; a
// tool bar with Start All, Pause All, Delete All, the folder and the
// speed-up switch. Every action goes to the download manager and the
// engine; the page keeps only shared pointers to the manager's items.
class DownloadingWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit DownloadingWd(QWidget *parent = nullptr);
    ~DownloadingWd() override;

    void languageChanged() override;

    void insertLibraryItem(LibraryItemPtr item, bool atEnd, bool scrollTo);
    void deleteDownloadingDirIfNoItem();
    // Called by the page host when a site's log-in cookies exist again.
    void resumeLoginWaitingItems();

    // Rows of the window, top to bottom; the count the header shows.
    QList<DownloadingOperateWd *> rows() const;
    int recordCount();
    int shownCount() const;
    bool isPlaceholderShown() const;
    bool isToolBarEnabled() const;
    // How long Delete All waits before it clears (tests shorten it).
    void setClearDelay(int ms) { m_clearDelayMs = ms; }
    // Tests shorten the wait before the download-folder tip.
    void setPathTipDelay(int ms) { m_pathTipDelayMs = ms; }

signals:
    void sDownloadingCountChanged(int count);
    void sTipChangeSavePath();

public slots:
    void loadAllDbLibraryItemVec(QList<LibraryItemPtr> items);
    void onInsertLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onRemoveVirtualLibraryItem(LibraryItemPtr item);
    void onSelect(int fileId);
    void onStartall();
    void onPauseAll();

private slots:
    void onBatchNewItemCount(int count);
    void onScrollBarMax();
    void onScrollBarMin();
    void onOprateBtnClicked(int fileId, PROGRESS_STATE type);
    void onOperateWdRemoveItem(int fileId);
    void onDownloadAsMp3(int fileId);
    void onEmptyall();
    void onEmptyCriticalItem();
    void onContinueDownload(const QString &url);
    void onSettingMaxDownloadTasksChange(int n);
    void onMaxDownloadTasksIndexChange(int index);
    void onHighSpeedBtnClicked();
    void onSpeedUpStateChanged();
    void onOpenfolderClicked();
    void onChangeFolder();
    void onChangeSavePath();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    using RecordPtr = QSharedPointer<DownloadingRowRecord>;

    void buildForm();
    void retranslateForm();
    void setToolTips();
    RecordPtr findRow(int fileId);
    LibraryItemPtr neighbourItem(bool after);
    void renumberRows();
    void updateCount(bool increment, bool fromMap);
    void showListOrPlaceholder();
    void removeLeftoverFiles(const QString &folder);
    void fitButtonWidth(QAbstractButton *button);
    // Takes a row out of the list and deletes it; the record keeps its item.
    void dropRow(const RecordPtr &record);
    // Scrolled at an end: the next task enters, the row at the far end goes.
    void moveWindow(bool down);
    // The loops over all tasks work on a copy: the manager's signals may
    // change the map while they run.
    QMap<int, RecordPtr> recordsCopy();
    void clearAll(bool cleanWorkFolder);
    void onDeleteAnswer(bool confirmed);
    void fillMaxTasksCombo();
    static QString retryKey(const LibraryItemPtr &item);
    bool canRetryAfter403(LibraryItemPtr item);
    void retryAfter403(LibraryItemPtr item);
    void fillRow(DownloadingOperateWd *row, const LibraryItemPtr &item);
    // The quality badge: the quality's name, hidden when none is known.
    static void showQuality(DownloadingOperateWd *row, const LibraryItemPtr &item);
    // The download-folder tip itself, once its moment has come.
    void askChangeSavePath();

    QMap<int, RecordPtr> m_rows;
    QMutex m_mapMutex;
    QMutex m_rowMutex;
    int m_windowSize = 20;
    QMap<QString, int> m_retryCounters;
    int m_clearDelayMs = 200;
    int m_pathTipDelayMs = 5000;
    // The download-folder tip, due, waits for a moment when it is in the
    // user's way nowhere.
    OwnPrompt *m_pathTip = nullptr;
    QPointer<DeleteMessageBox> m_deleteBox;
    bool m_deleteAnswered = true;

    // Form.
    QWidget *m_header = nullptr;
    QWidget *m_titleBlock = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_maxTasksLabel = nullptr;
    QLabel *m_tipBtn = nullptr;
    StdIconDropdownGray *m_maxTasksCombo = nullptr;
    QWidget *m_toolBar = nullptr;
    Button *m_startAllBtn = nullptr;
    Button *m_pauseAllBtn = nullptr;
    QPushButton *m_emptyAllBtn = nullptr;
    QPushButton *m_openFileBtn = nullptr;
    QLabel *m_speedUpLabel = nullptr;
    QPushButton *m_speedBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    NoFilesYet *m_noFiles = nullptr;
    DownloadBaseListWidget *m_list = nullptr;
    ParseUrlGuid *m_parseGuid = nullptr;
};
