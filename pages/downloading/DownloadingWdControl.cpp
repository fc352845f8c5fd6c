// What the user and the system do to tasks through the Downloading page:
// start, pause, the re-creation after HTTP 403, the resumption after a site
// log-in, Start All, Pause All, Delete All, removal of one task, parallel
// downloads, speed-up and the download folder.

#include "pages/downloading/DownloadingWd.h"

#include "account/GAnalytics.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "player/PlaylistLoadMananger.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "web/CefCookiesManage.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/MessageDialog.h"
#include "widgets/OwnPrompt.h"
#include "widgets/StdIconDropdownGray.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QListWidgetItem>
#include <QMutexLocker>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
// Re-creations of one source, format and quality after HTTP 403, for the
// life of the page: a source that keeps refusing ends as a failure.
constexpr int kMaxRetriesAfter403 = 4;

// The states of a task that waits for its turn or runs.
constexpr int kPausableStates = PROGRESS_WAITING | PROGRESS_PARSE_PENDING | PROGRESS_DOWNLOADING
    | PROGRESS_CONVERTING | PROGRESS_MERGING | PROGRESS_CONVERT_WAITING | PROGRESS_MERGE_WAITING;
} // namespace

// The type is the state that is wanted, not the one the task has. The four running types lead to
// one start and the three paused types to one pause; other values do nothing. Start All, Pause All
// and both log-in resumptions come through here as well, so the 403 rule below holds for them too.
void DownloadingWd::onOprateBtnClicked(int fileId, PROGRESS_STATE type)
{
    const RecordPtr record = findRow(fileId);
    if (!record || !record->item)
        return;
    const LibraryItemPtr item = record->item;
    switch (type) {
    case PROGRESS_DOWNLOADING:
    case PROGRESS_WAITING:
    case PROGRESS_CONVERTING:
    case PROGRESS_MERGING:
        // The order of the two tests matters: canRetryAfter403 uses up one attempt each time it is
        // called, so it may only run once the code is known to be 403. When the attempts are
        // spent, the task falls through to an ordinary start.
        if (item->getHttpCode() == 403 && canRetryAfter403(item)) {
            retryAfter403(item);
            return;
        }
        DataManage::instance()->startDownload(item);
        break;
    case PROGRESS_PAUSED:
    case PROGRESS_CONVERT_PAUSED:
    case PROGRESS_MERGE_PAUSED:
        DataManage::instance()->pauseDownload(item);
        break;
    default:
        break;
    }
}

// The key names the request, not the task: fileId is left out because each re-creation gets a new
// one and would start again at zero. Format mp4 at quality 720 gives the source URL followed by
// "_mp4_720".
QString DownloadingWd::retryKey(const LibraryItemPtr &item)
{
    return QStringLiteral("%1_%2_%3").arg(item->sourceUrl, item->format).arg(item->spec_quality);
}

bool DownloadingWd::canRetryAfter403(LibraryItemPtr item)
{
    // The reference points into the map, and operator[] enters a missing key with 0. Calls one to
    // four therefore return true and leave 1, 2, 3 and 4 behind; the fifth finds 4 and returns
    // false without counting further.
    int &count = m_retryCounters[retryKey(item)];
    if (count >= kMaxRetriesAfter403)
        return false;
    ++count;
    return true;
}

// Takes the pointer by value on purpose to be kept: the removal further down drops the page's
// record of the old task, while its fields are still read for the parse after that.
void DownloadingWd::retryAfter403(LibraryItemPtr old)
{
    qDebug() << "[Downloading Delete] http 403" << old->sourceUrl << old->downloadUrl << old->standbyUrls;
    // Clearing the code before the insertion matters when no new task comes back: the old one
    // stays in the list, and its next start takes the ordinary way unless the server refuses
    // again.
    old->setHttpCode(200);
    const QString folder = StoragePath::instance()->currentLocationNative();
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr fresh =
        manager->insertLibrary(QString(), QString(), 0, 0, 0, old->title, 0, QString(), QString(), old->sourceUrl,
                               old->format, folder, old->medialocation, 1, QString(), false, old->playlist_head);
    if (!fresh)
        return;
    // The new task is the same request: it keeps the key that counts its
    // re-creations.
    fresh->spec_quality = old->spec_quality;
    // From here on insert_time serves as the fileId. The new task is announced before the old one
    // is removed and selected after that, so the selection is the last change to the list. The
    // parse carries the new id, not the old one.
    emit manager->sInsertLibraryItem(fresh);
    onOperateWdRemoveItem(old->insert_time);
    onSelect(fresh->insert_time);
    Zarovudoridera::instance()->parseUrl(old->format == QLatin1String("mp4") ? 2 : 1, old->sourceUrl,
                                         old->spec_quality, QString(), QString(), folder, false,
                                         QString::number(fresh->insert_time));
}

// Removes one task for good: its record, its row and its files. Then it refills the window from
// the neighbouring tasks and brings the count, the row numbers and the tool bar up to date. An
// unknown fileId changes nothing, so a second call for the same task is harmless.
void DownloadingWd::onOperateWdRemoveItem(int fileId)
{
    RecordPtr record;
    {
        QMutexLocker rowLocker(&m_rowMutex);
        record = findRow(fileId);
    }
    if (!record)
        return;
    {
        // The lock ends with this block, before any helper is called. QMutex is not recursive by
        // default, so a helper that takes m_mapMutex while it is still held here would block for
        // ever.
        QMutexLocker locker(&m_mapMutex);
        m_rows.remove(fileId);
    }
    // The local shared pointer keeps the record alive although its map entry is gone; the item is
    // still needed for the files below.
    dropRow(record);
    const LibraryItemPtr item = record->item;
    DataManage::instance()->removeItemFiles(item);
    if (item && item->medialocation == 112)
        PlaylistLoadMananger::instance()->stopLoadByFileId(fileId);
    // One row left, so at most one enters: the task after the window at the bottom or, when the
    // window already reaches the last task, the one before it at the top. Neither scrolls the
    // list. Numbering has to wait until this is done.
    if (const LibraryItemPtr next = neighbourItem(true))
        insertLibraryItem(next, true, false);
    else if (const LibraryItemPtr previous = neighbourItem(false))
        insertLibraryItem(previous, false, false);
    updateCount(false, false);
    renumberRows();
    deleteDownloadingDirIfNoItem();
    if (m_list->count() == 0)
        m_toolBar->setEnabled(false);
}

void DownloadingWd::onDownloadAsMp3(int fileId)
{
    RecordPtr record;
    {
        QMutexLocker rowLocker(&m_rowMutex);
        record = findRow(fileId);
    }
    if (!record || !record->item)
        return;
    // The new task first: the failed one, and its row, go only once the
    // sound is on its way.
    if (!DataManage::instance()->downloadSourceAsMp3(record->item))
        return;
    onOperateWdRemoveItem(fileId);
}

// A loginWaitMark of -1 is what singles out a waiting task. It is set back to 0 before the start,
// so a second call passes the task over. A task that is downloading already loses the mark but is
// not started again.
void DownloadingWd::resumeLoginWaitingItems()
{
    const QMap<int, RecordPtr> copy = recordsCopy();
    for (const RecordPtr &record : qAsConst(copy)) {
        if (!record->item || record->item->loginWaitMark != -1)
            continue;
        record->item->loginWaitMark = 0;
        if (!(record->item->getProgressState() & PROGRESS_DOWNLOADING))
            onOprateBtnClicked(record->item->insert_time, PROGRESS_DOWNLOADING);
    }
}

void DownloadingWd::onContinueDownload(const QString &url)
{
    // Resumes the tasks of the site whose log-in just arrived, in the window
    // or not; tasks that run or wait are left as they are.
    QString host = QUrl(url).host(QUrl::FullyDecoded).toLower();
    if (host.startsWith(QLatin1String("www.")))
        host = host.mid(4);
    // An empty or malformed URL has no host, and without one there is no site to choose tasks by.
    if (host.isEmpty())
        return;
    // A start may end in retryAfter403, which removes the old task from m_rows; walking the map
    // itself would then leave the loop with an invalid iterator.
    const QMap<int, RecordPtr> copy = recordsCopy();
    for (const RecordPtr &record : qAsConst(copy)) {
        if (!record->item)
            continue;
        const QString itemHost = QUrl(stripDownloadParam(record->item->sourceUrl)).host(QUrl::FullyDecoded);
        if (!CefCookiesManage::hostWithin(itemHost, host))
            continue;
        const int state = record->item->getProgressState();
        if (state & (PROGRESS_FAILED | PROGRESS_PAUSED | PROGRESS_STOPPED))
            onOprateBtnClicked(record->item->insert_time, PROGRESS_DOWNLOADING);
    }
}

// Playlist loading is released first, then each task is started unless it is converting or merging
// at the moment. Failed and stopped tasks are started too.
void DownloadingWd::onStartall()
{
    PlaylistLoadMananger::instance()->setAllPaused(false);
    const QMap<int, RecordPtr> copy = recordsCopy();
    for (const RecordPtr &record : qAsConst(copy)) {
        if (!record->item)
            continue;
        const int state = record->item->getProgressState();
        // The state is a bit mask, so the tests run one after the other and the merge test has the
        // last word. A task paused in conversion asks for PROGRESS_CONVERTING, one paused in
        // merging for PROGRESS_MERGING, the rest for PROGRESS_DOWNLOADING; onOprateBtnClicked
        // treats all three as a start.
        int type = PROGRESS_DOWNLOADING;
        if (state & PROGRESS_CONVERT_PAUSED)
            type = PROGRESS_CONVERTING;
        else if (state & PROGRESS_CONVERTING)
            continue;
        if (state & PROGRESS_MERGE_PAUSED)
            type = PROGRESS_MERGING;
        else if (state & PROGRESS_MERGING)
            continue;
        onOprateBtnClicked(record->item->insert_time, PROGRESS_STATE(type));
    }
}

void DownloadingWd::onPauseAll()
{
    PlaylistLoadMananger::instance()->setAllPaused(true);
    DataManage *manager = DataManage::instance();
    // The loop below reaches only tasks that are in m_rows. For those still pending or queued the
    // manager gets a flag instead, and only when there are some.
    if (manager->pendingInsertCount() > 0 || manager->batchQueueSize() > 0)
        manager->setPauseNewItems(true);
    const QMap<int, RecordPtr> copy = recordsCopy();
    qDebug() << "onPauseAll size:" << copy.size();
    for (const RecordPtr &record : qAsConst(copy)) {
        if (!record->item)
            continue;
        const int state = record->item->getProgressState();
        // Only what waits or runs has anything to pause. A failed task
        // keeps its state, and with it the reason and how far it got; a
        // stopped or paused one stays as it is.
        if ((state & PROGRESS_FAILED) || !(state & kPausableStates))
            continue;
        int type = PROGRESS_PAUSED;
        if (state & PROGRESS_CONVERTING)
            type = PROGRESS_CONVERT_PAUSED;
        if (state & PROGRESS_MERGING)
            type = PROGRESS_MERGE_PAUSED;
        onOprateBtnClicked(record->item->insert_time, PROGRESS_STATE(type));
    }
    Zarovudoridera::instance()->clearBatchParse();
}

// Asks before the list is deleted; the work itself is in onDeleteAnswer. With no rows there is
// nothing to ask, and only the folder is tidied.
void DownloadingWd::onEmptyall()
{
    if (m_list->count() == 0) {
        deleteDownloadingDirIfNoItem();
        return;
    }
    if (!m_deleteAnswered)
        return; // the question is open already
    // The hold lasts as long as the question is open. It is set only past the m_deleteAnswered
    // test and released only by the first answer, so each hold has one release.
    DataManage::instance()->setBatchHold(true);
    m_deleteAnswered = false;
    m_deleteBox = new DeleteMessageBox(tr("Do you really want to delete the list?"), this);
    m_deleteBox->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_deleteBox, &DeleteMessageBox::sClicked, this, &DownloadingWd::onDeleteAnswer);
    // Escape or a close of the window answers no: the batch hold must end.
    // The box reports its buttons only after it has finished, so the
    // answer for the other ways waits for them.
    connect(m_deleteBox, &QDialog::finished, this,
            [this] { QTimer::singleShot(0, this, [this] { onDeleteAnswer(false); }); });
    m_deleteBox->show();
}

// Both ways of answering end here, and the first one wins. After a click on Yes, the delayed "no"
// from the finished signal still arrives and is dropped by this flag.
void DownloadingWd::onDeleteAnswer(bool confirmed)
{
    if (m_deleteAnswered)
        return;
    m_deleteAnswered = true;
    // The box deletes itself on close, so the QPointer may be null by now.
    if (m_deleteBox) {
        m_deleteBox->hide();
        m_deleteBox->deleteLater();
    }
    DataManage *manager = DataManage::instance();
    Zarovudoridera *engine = Zarovudoridera::instance();
    if (confirmed) {
        // The abort and the emptied queues must be in place before the hold ends and the queue is
        // woken below; otherwise a batch could go on before it learns that it was cancelled.
        manager->setBatchAbort(true);
        // The wrapper's pending list: the searches whose answers are
        // still awaited.
        engine->clearSearchIds();
        manager->clearPendingInserts();
        manager->clearBatchQueue();
        PlaylistLoadMananger::instance()->stopAll();
        // clearAll reads m_rows when the timer fires, so rows that arrive during the wait are
        // deleted too. With this as context, the timer does nothing once the page is gone.
        QTimer::singleShot(m_clearDelayMs, this, [this] { clearAll(true); });
    }
    manager->setBatchHold(false);
    manager->wakeBatchQueue();
    engine->clearBatchParse();
}

void DownloadingWd::clearAll(bool cleanWorkFolder)
{
    QVector<int> fileIds;
    {
        // The ids are copied and the map emptied in one locked step; the manager deletes
        // afterwards, without the lock. A slot of the page that runs during the deletion finds no
        // old record and can take the mutex.
        QMutexLocker locker(&m_mapMutex);
        for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
            fileIds << it.key();
        m_rows.clear();
    }
    DataManage::instance()->deleteItems(fileIds);
    m_list->clear();
    updateCount(false, true);
    showListOrPlaceholder();
    if (cleanWorkFolder) {
        deleteDownloadingDirIfNoItem();
        m_toolBar->setEnabled(false);
    }
}

// Clears at once, with no question and no wait, and leaves the download folder and the tool bar as
// they are.
void DownloadingWd::onEmptyCriticalItem()
{
    clearAll(false);
}

void DownloadingWd::fillMaxTasksCombo()
{
    // Refilling emits currentIndexChanged: the first item added to an empty combo box becomes
    // current. With 3 stored, that index 0 would be saved as the choice of 1 task. Disconnecting
    // first also keeps a repeated call from connecting the slots twice.
    disconnect(m_maxTasksCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &DownloadingWd::onMaxDownloadTasksIndexChange);
    disconnect(Config::instance(), &Config::sSettingMaxDownloadTasksChange, this,
               &DownloadingWd::onSettingMaxDownloadTasksChange);
    m_maxTasksCombo->clear();
    for (const QString &text : {tr("1 Task"), tr("2 Tasks"), tr("3 Tasks"), tr("4 Tasks"), tr("5 Tasks"),
                                tr("6 Tasks")})
        m_maxTasksCombo->addItem(text, QVariant());
    const int stored = Config::instance()->getSettingsMaxDownloadTasks();
    // Index and number differ by one: 3 stored tasks select index 2.
    m_maxTasksCombo->setCurrentIndex(stored - 1);
    Zarovudoridera::instance()->setDownloadTask(stored);
    connect(m_maxTasksCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadingWd::onMaxDownloadTasksIndexChange);
    connect(Config::instance(), &Config::sSettingMaxDownloadTasksChange, this,
            &DownloadingWd::onSettingMaxDownloadTasksChange);
}

void DownloadingWd::onMaxDownloadTasksIndexChange(int index)
{
    if (index < 0 || index > 5)
        return;
    const int n = index + 1;
    // Choosing the stored number ends here, so a combo change that merely follows the setting is
    // not saved or reported again.
    if (n == Config::instance()->getSettingsMaxDownloadTasks())
        return;
    Config::instance()->setSettingsMaxDownloadTasks(n);
    Zarovudoridera::instance()->setDownloadTask(n);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_concurrent_dl_") + QString::number(n));
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int n)
{
    m_maxTasksCombo->setCurrentIndex(n - 1);
    // The engine is set here directly, because the combo's slot returns early for a number that is
    // already stored.
    Zarovudoridera::instance()->setDownloadTask(n);
}

void DownloadingWd::onHighSpeedBtnClicked()
{
    HightSpeedManage::instance()->toggle();
}

void DownloadingWd::onSpeedUpStateChanged()
{
    // The state is read back from the manager instead of being flipped, so the button shows what
    // is really in force.
    m_speedBtn->setChecked(HightSpeedManage::instance()->isEnabled());
}

void DownloadingWd::onOpenfolderClicked()
{
    StoragePath::instance()->openFolder(16);
}

void DownloadingWd::onChangeFolder()
{
    QString folder = FolderChooser::choose(this, tr("Change file location"),
                                           StoragePath::instance()->currentLocation(false));
    // This test must come before the slash is added: a cancelled choice would otherwise become
    // "/", the root folder.
    if (folder.isEmpty())
        return;
    folder += QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(folder);
    // Centred on the page itself, wherever its parent puts it.
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    AutoCloseMessageBox::showMessage(tr("Changed successfully."), area, this, 0, 0, false, true);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_chage_location_Library"));
}

void DownloadingWd::onChangeSavePath()
{
    QWidget *window = g_mainWindow ? g_mainWindow->window() : nullptr;
    m_pathTip->request(window, [this] { askChangeSavePath(); });
}

void DownloadingWd::askChangeSavePath()
{
    const QString style = QStringLiteral("font-size: 16px; font-weight: 400; line-height: 26px; text-align: center; "
                                         "color: #101417");
    const QString folderStyle = QStringLiteral("font-size: 16px; font-weight: 400; line-height: 26px; "
                                               "text-align: center; color: #6B6B6B;");
    QFont font(QStringLiteral("Poppins"), 16, 50);
    // The path is shortened first and escaped later; the other way round, the cut could fall
    // inside an entity such as "&amp;".
    const QString folder = elideTextMiddle(StoragePath::instance()->currentLocationNative(), font, 280);
    // The closing sentence never leaves its last word alone on a line
    // ("ändern." under "Sie können ihn in den Einstellungen").
    QString change = tr("You can change it in the Settings.").toHtmlEscaped();
    // The entity goes in after the escaping, which would otherwise show it as text. The English
    // sentence ends in "the&nbsp;Settings."; a translation without spaces gives -1 and stays as it
    // is.
    const int lastSpace = change.lastIndexOf(QLatin1Char(' '));
    if (lastSpace > 0)
        change.replace(lastSpace, 1, QStringLiteral("&nbsp;"));
    // All five values go into one arg call, which replaces the markers in a single pass, so a
    // folder name that contains "%5" is shown unchanged.
    const QString text = QStringLiteral("<p align=\"center\" style=\"%1\">%2<br/><span style=\"%3\">%4</span><br/>"
                                        "%5</p>")
                             .arg(style, tr("Your current download location is"), folderStyle,
                                  folder.toHtmlEscaped(), change);
    if (MessageDialog::question(text, tr("Change"), g_mainWindow, 0, QStringLiteral("firstChangePathDlg"),
                                QCoreApplication::translate("MessageDialog", "Cancel"), false))
        onChangeFolder();
}
