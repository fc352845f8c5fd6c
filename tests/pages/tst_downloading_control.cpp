/*
 * Exercises the Downloading page end to end: tasks enter through DataManage signals,
 * loadAllDbLibraryItemVec or addDownload, and the checks then look at the row widgets, the shared
 * task objects, the database and the files on disk. One local HTTP server and one main window
 * serve the whole run, while the page is built anew before each test. DataManage, Config,
 * StoragePath and the loader are singletons that outlive a test, so what one test leaves in them
 * reaches the next; tests therefore set the value they start from or put it back. Questions that
 * block are answered by a handler armed with whenModalOpens before the action that opens them.
 */
#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "pages/downloading/DownloadingWd.h"
#include "player/PlaylistLoadMananger.h"
#include "store/Database.h"
#include "widgets/DownloadBaseListWidget.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "tests/support/ForeignXClient.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WindowActivation.h"
#include "web/CefCookiesManage.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/MessageDialog.h"
#include "widgets/StdIconDropdownGray.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <QDialog>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace DownloadingTestSupport;

// What the Downloading page does to tasks, through the real download
// manager and engine: start and pause, the re-creation after HTTP 403,
// Start All, Pause All, Delete All, removal of one task, the max-tasks
// choice, speed-up, the download folder, resumption after a site log-in
// and ending a live task whose row goes meanwhile.
class TestDownloadingControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pauseOfAConvertingTask();
    void forbiddenFiveTimes();
    void finishedDownloadResetsTheRetries();
    void startAll();
    void pauseAll();
    void pauseAllPausesABatch();
    void pauseAllRowStates_data();
    void pauseAllRowStates();
    void deleteAllOnEmptyList();
    void deleteAllAnswers_data();
    void deleteAllAnswers();
    void removeOneRefillsTheWindow();
    void soundOnlyPageOffersMp3();
    void maxTasks();
    void speedUpSwitch();
    void changeFolder();
    void loginResumesOnlyThatSite();
    void loginWaitResumption();
    void liveTaskArchivedWhileAsking();
    void folderTipAfterTheFirstTask_data();
    void folderTipAfterTheFirstTask();
    void folderTipWaitsForTheWindow_data();
    void folderTipWaitsForTheWindow();
    void folderTipWaitsForAQuestion();
    void folderTipWaitsForAModalThatTookNoFocus();
    void folderTipNotAboveAnotherProgram();
    void loadersAskToClear();

private:
    DownloadingOperateWd *rowOf(int fileId);

    // Serves the media and pages that tasks download, and also receives the analytics events that
    // maxTasks counts.
    TestServer m_server;
    // Parent of the page under test and the window g_mainWindow points to during the run. The
    // folder-tip tests hide, minimise and activate it, so its state is shared by all tests.
    QWidget m_mainWindow;
    // Null between tests. A test may delete the page itself, as deleteAllAnswers does, provided it
    // resets this pointer or builds a new page, because cleanup() deletes whatever is here.
    DownloadingWd *m_page = nullptr;
};

void TestDownloadingControl::initTestCase()
{
    // The type must be known to the meta-object system for a QSignalSpy to keep such an argument;
    // pauseOfAConvertingTask reads one back.
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    // The fixture and the analytics set-up both take the server, so it has to be running before
    // either of them.
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    DownloadFixture::answerRemoteParses(this);
    QVERIFY(setUpAnalytics(m_server));
    // True means the folder tip has had its turn. Without this, the first task inserted by an
    // unrelated test would bring up a modal window; the folder-tip tests set it to false
    // themselves.
    Config::instance()->setPathTip(true);
    m_mainWindow.setGeometry(50, 50, 1100, 760);
    m_mainWindow.show();
    g_mainWindow = &m_mainWindow;
}

void TestDownloadingControl::cleanupTestCase()
{
    // Cleared before the tear-down, so that nothing that still runs there finds the window through
    // the global pointer.
    g_mainWindow = nullptr;
    DownloadFixture::tearDown();
}

void TestDownloadingControl::init()
{
    // The constructor picks up the current singleton state, so a fresh page shows what Config
    // holds now. pauseAllRowStates calls this function itself to imitate a restart.
    m_page = new DownloadingWd(&m_mainWindow);
    // The delay between a yes to Delete All and the clearing of the page. It has to stay well
    // below the 100 that deleteAllAnswers lets pass before it concludes that nothing was cleared.
    m_page->setClearDelay(20);
    m_page->resize(1000, 700);
    m_page->show();
}

void TestDownloadingControl::cleanup()
{
    // Deleting null is harmless, which covers a test that has already deleted the page.
    delete m_page;
    m_page = nullptr;
}


// Finds a row by its task's insert_time, which is what fileId() holds. The page keeps row widgets
// for a window of at most 20 tasks, so null means "no row now", not "no such task"; several tests
// rely on that difference.
DownloadingOperateWd *TestDownloadingControl::rowOf(int fileId)
{
    for (DownloadingOperateWd *row : m_page->rows()) {
        if (row->fileId() == fileId)
            return row;
    }
    return nullptr;
}

// Pausing a conversion passes through two states: the row asks for PROGRESS_CONVERT_PAUSED in its
// signal, yet the task ends as plain PROGRESS_PAUSED. Both are compared exactly, so an extra state
// bit would fail the test.
void TestDownloadingControl::pauseOfAConvertingTask()
{
    LibraryItemPtr item = makeTasks(1, QStringLiteral("Convert")).first();
    emit DataManage::instance()->sInsertLibraryItem(item);
    item->progressState = PROGRESS_CONVERTING;
    // The row and the test share one task object. Writing the state changes the object, and the
    // update signal makes the page take notice of it.
    emit DataManage::instance()->sUpdateLibraryItem(item);
    DownloadingOperateWd *row = rowOf(item->insert_time);
    QSignalSpy clicked(row, &DownloadingOperateWd::oprateBtnClicked);
    row->onOperateBtnClicked();
    QCOMPARE(clicked.first().at(1).value<PROGRESS_STATE>(), PROGRESS_CONVERT_PAUSED);
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
}

// Plays the same task failing with 403 again and again. The first four failures each replace it by
// a new task with the same source and title, so the list of created tasks grows from 0 to 4; the
// fifth failure leaves it at 4 and the row shows the error instead.
void TestDownloadingControl::forbiddenFiveTimes()
{
    m_server.setRoute(QStringLiteral("/watch/forbidden"), TestServer::Route::text("<html></html>", "text/html"));
    LibraryItemPtr item = storedItem(QStringLiteral("Forbidden"), m_server.url(QStringLiteral("/watch/forbidden")));
    item->spec_quality = 480;
    emit DataManage::instance()->sInsertLibraryItem(item);
    QList<LibraryItemPtr> created;
    // Connected after the first insertion, so the list holds the re-created tasks and not the
    // original.
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&created](LibraryItemPtr i) { created << i; });
    LibraryItemPtr current = item;
    for (int failure = 1; failure <= 5; ++failure) {
        const int before = created.size();
        // State and code are both set before the signal, because the page decides on the
        // re-creation while the signal is being delivered: the new task is expected on the very
        // next line.
        current->progressState = PROGRESS_FAILED;
        current->setHttpCode(403);
        emit DataManage::instance()->sUpdateLibraryItem(current);
        if (failure <= 4) {
            QCOMPARE(created.size(), before + 1);
            LibraryItemPtr fresh = created.last();
            // The insert_time is the identity of a task. Were it reused, the checks below that the
            // old row and record are gone would find the new ones.
            QVERIFY(fresh->insert_time != current->insert_time);
            QCOMPARE(fresh->sourceUrl, item->sourceUrl);
            QCOMPARE(fresh->title, item->title);
            // The old task, its row and record went; the new one is selected.
            QVERIFY(!rowOf(current->insert_time));
            QVERIFY(!DataManage::instance()->getItem(current->insert_time, true));
            QCOMPARE(m_page->recordCount(), 1);
            DownloadingOperateWd *row = rowOf(fresh->insert_time);
            QVERIFY(row);
            auto *list = m_page->findChild<QListWidget *>(QStringLiteral("downloading_tab"));
            // Compares the widget of the selected list item, so the selection must have moved to
            // the replacement and not merely stayed at the same index.
            QCOMPARE(list->itemWidget(list->currentItem()), row);
            current = fresh;
        } else {
            // Refused: the failure shows.
            QCOMPARE(created.size(), before);
            DownloadingOperateWd *row = rowOf(current->insert_time);
            QVERIFY(row);
            QVERIFY(row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text().contains(
                QLatin1String("The server refused access to this file. (code 403)")));
        }
    }
    // A resume request now goes to the download manager, which parses the
    // source again; no new task.
    const int before = created.size();
    rowOf(current->insert_time)->onOperateBtnClicked();
    QCOMPARE(created.size(), before);
    // The lambda writes to a local list by reference, while its context object lives on after this
    // function. Left connected, the next insertion in a later test would write to a list that no
    // longer exists.
    disconnect(c);
}

// The retry count belongs to a key that tasks of the same title and source share, not to one task
// object. Four re-creations use it up, and archiving any task of that key starts it afresh.
void TestDownloadingControl::finishedDownloadResetsTheRetries()
{
    LibraryItemPtr item = storedItem(QStringLiteral("Reset"), QStringLiteral("https://site.example/reset"));
    emit DataManage::instance()->sInsertLibraryItem(item);
    LibraryItemPtr current = item;
    int recreations = 0;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) {
                         // Switches to the replacement during the signal, so the next turn of the
                         // loop fails the new task and not the one just removed.
                         current = i;
                         ++recreations;
                     });
    for (int i = 0; i < 5; ++i) {
        current->setHttpCode(403);
        emit DataManage::instance()->sUpdateLibraryItem(current);
    }
    // Five failures give four re-creations: the fifth is refused, as in forbiddenFiveTimes.
    QCOMPARE(recreations, 4);
    // Another task of the same key finishes: the key may be tried again.
    LibraryItemPtr twin = storedItem(QStringLiteral("Reset"), QStringLiteral("https://site.example/reset"));
    twin->medialocation = MEDIA_VIDEO;
    // The archive signal stands for a finished download. The twin was never inserted in the page,
    // which shows that the key alone is enough for the reset.
    emit DataManage::instance()->sArchivesLibraryItem(twin);
    current->setHttpCode(403);
    emit DataManage::instance()->sUpdateLibraryItem(current);
    // The same task that was refused a moment ago is now re-created, taking the count from 4 to 5.
    QCOMPARE(recreations, 5);
    disconnect(c);
}

// Puts four tasks in four different states and checks what Start All makes of each. The states are
// written into the items after loading and without an update signal, so the outcome depends on the
// items themselves and not on what the rows last drew.
void TestDownloadingControl::startAll()
{
    QList<LibraryItemPtr> items = makeTasks(4, QStringLiteral("StartAll"));
    m_page->loadAllDbLibraryItemVec(items);
    items[0]->progressState = PROGRESS_PAUSED;
    items[1]->progressState = PROGRESS_CONVERTING;
    // items[2] stays stopped, as loaded.
    items[3]->progressState = PROGRESS_PAUSED | PROGRESS_CONVERT_PAUSED;
    m_page->onStartall();
    // The paused and the stopped task are started (they have no link yet,
    // so a parse of their source is asked for); the converting task is
    // left alone; the paused conversion is resumed.
    QVERIFY(items[0]->getProgressState() & PROGRESS_WAITING);
    // Compared exactly, while the started tasks are tested with a bit mask: a started task may
    // carry further bits, such as PROGRESS_PARSE_PENDING, beside PROGRESS_WAITING.
    QCOMPARE(items[1]->getProgressState(), int(PROGRESS_CONVERTING));
    QVERIFY(items[2]->getProgressState() & PROGRESS_WAITING);
    QVERIFY(items[3]->getProgressState() & PROGRESS_WAITING);
    // The loader keeps its own paused flag, which Pause All sets. Start All has to leave it
    // cleared, or playlist loading would stay paused beside running tasks.
    QVERIFY(!PlaylistLoadMananger::instance()->isAllPaused());
}

// Merging, waiting and converting all end in the same plain paused state. The exact comparison
// also rules out a left-over PROGRESS_CONVERT_PAUSED bit, which pausing one converting row does
// use in its request.
void TestDownloadingControl::pauseAll()
{
    QList<LibraryItemPtr> items = makeTasks(3, QStringLiteral("PauseAll"));
    m_page->loadAllDbLibraryItemVec(items);
    items[0]->progressState = PROGRESS_MERGING;
    items[1]->progressState = PROGRESS_WAITING;
    items[2]->progressState = PROGRESS_CONVERTING;
    m_page->onPauseAll();
    for (const LibraryItemPtr &item : qAsConst(items))
        QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
    QVERIFY(PlaylistLoadMananger::instance()->isAllPaused());
    // No batch ran: new tasks are not held paused.
    QVERIFY(!DataManage::instance()->isPauseNewItems());
}

// One item appended to the manager but not yet announced is enough to count as a running batch.
// Pause All then also holds what the batch creates later, in contrast to pauseAll(), where nothing
// is pending.
void TestDownloadingControl::pauseAllPausesABatch()
{
    DataManage *manager = DataManage::instance();
    LibraryItemPtr pending = storedItem(QStringLiteral("Pending"), QStringLiteral("https://site.example/pending"));
    manager->appendPendingItem(pending);
    m_page->onPauseAll();
    QVERIFY(manager->isPauseNewItems());
    // Tasks the batch creates next arrive paused.
    LibraryItemPtr next = storedItem(QStringLiteral("Next"), QStringLiteral("https://site.example/next"));
    QCOMPARE(next->getProgressState(), int(PROGRESS_PAUSED));
    // The manager outlives this test. With the flag still set, tasks made by later tests would
    // start out paused.
    manager->clearPendingItems();
    manager->setPauseNewItems(false);
}

namespace {

// What a row tells the user: its status (as plain text) and, when the data
// line shows, the size so far and the share done.
QString shownText(DownloadingOperateWd *row)
{
    QStringList parts;
    auto *status = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    // isVisibleTo() asks whether the label would show if the row did, so the answer does not
    // depend on the row or its window being on screen at the moment.
    if (status->isVisibleTo(row)) {
        QTextDocument document;
        // The status is rich text that may hold markup and a link; passing it through a document
        // gives the words a user reads.
        document.setHtml(status->text());
        parts << document.toPlainText();
    }
    if (row->findChild<QWidget *>(QStringLiteral("downloadingData"))->isVisibleTo(row)) {
        parts << row->findChild<QLabel *>(QStringLiteral("downloadingSizeLabel"))->text();
        auto *percent = row->findChild<QLabel *>(QStringLiteral("link_progesstxt"));
        if (percent->isVisibleTo(row))
            parts << percent->text();
    }
    // The parts are joined by one space, which gives texts such as "Paused 3.00MB/12.00MB 25%"; a
    // stopped row, whose data line is hidden, gives just "Stop".
    return parts.join(QLatin1Char(' '));
}

} // namespace

void TestDownloadingControl::pauseAllRowStates_data()
{
    // For rows with a code the state column is not used to set up the task, since markItemFailed()
    // does that; it is there to make the row of data readable.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code"); // 0: the task has not failed
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("shown");
    // Bytes in one MB as the page counts it: 3 * mb of 12 * mb is 3145728 of 12582912 bytes, shown
    // as "3.00MB/12.00MB" and 25%.
    const qint64 mb = 1048576;
    QTest::newRow("waiting") << int(PROGRESS_WAITING) << 0 << qint64(0) << qint64(0) << int(PROGRESS_PAUSED)
                             << "Paused 0B/0B 0%";
    QTest::newRow("waiting for its parse") << int(PROGRESS_WAITING | PROGRESS_PARSE_PENDING) << 0 << qint64(0)
                                           << qint64(0) << int(PROGRESS_PAUSED) << "Paused 0B/0B 0%";
    QTest::newRow("running") << int(PROGRESS_DOWNLOADING) << 0 << 3 * mb << 12 * mb << int(PROGRESS_PAUSED)
                             << "Paused 3.00MB/12.00MB 25%";
    QTest::newRow("paused with progress") << int(PROGRESS_PAUSED) << 0 << 6 * mb << 12 * mb << int(PROGRESS_PAUSED)
                                          << "Paused 6.00MB/12.00MB 50%";
    // A stopped task neither waits nor runs, so it is expected to come out as it went in.
    QTest::newRow("stopped") << int(PROGRESS_STOPPED) << 0 << qint64(0) << qint64(0) << int(PROGRESS_STOPPED)
                             << "Stop";
    QTest::newRow("failed at the parse") << int(PROGRESS_FAILED) << 3008 << qint64(0) << qint64(0)
                                         << int(PROGRESS_FAILED) << "The download failed. (code 3008) Report";
    // Gives just the end of the message, as failed rows are checked with contains() and the
    // wording before the code is left open.
    QTest::newRow("failed in the transfer") << int(PROGRESS_FAILED) << 56 << 4 * mb << 10 * mb
                                            << int(PROGRESS_FAILED) << "(code 56)";
}

// Pause All, clicked, pauses what waits or runs; a failed row keeps its
// state, its reason and how far it got, also in the store a restart reads.
void TestDownloadingControl::pauseAllRowStates()
{
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, after);
    QFETCH(QString, shown);
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item =
        storedItem(QStringLiteral("Row state"), QStringLiteral("https://site.example/pause-all/row"));
    emit manager->sInsertLibraryItem(item);
    // The sizes go in before the state is announced, so that the refresh which follows draws the
    // row with them.
    item->filesize = total;
    item->setTotalSize(total);
    item->setDownloadedSize(done);
    const QString reason = QStringLiteral("page not available");
    if (code) {
        item->errorText = reason;
        // A failure goes through the manager and not through a plain state change, because the
        // code and the reason must also reach the store that is read back at the end.
        manager->markItemFailed(item, code);
    } else {
        item->progressState = state;
        emit manager->sUpdateLibraryItem(item);
    }
    DownloadingOperateWd *row = rowOf(item->insert_time);
    QVERIFY(row);
    // Taken after the row has drawn its sizes and before the click, so the later comparison shows
    // that Pause All did not reset the figures.
    const QString sizeBefore = row->findChild<QLabel *>(QStringLiteral("downloadingSizeLabel"))->text();

    auto *button = m_page->findChild<QPushButton *>(QStringLiteral("downloading_pausedAllBtn"));
    // A mouse click on a disabled button does nothing, and the failed and stopped cases would then
    // pass without Pause All having run.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    // The task and the row are checked apart, since the row reports a state of its own that could
    // lag behind the task.
    QCOMPARE(item->getProgressState(), after);
    QCOMPARE(row->progressState(), after);
    if (code) {
        QVERIFY2(shownText(row).contains(shown), qPrintable(shownText(row)));
        // A failed row must not merely keep its reason; the word "Paused" may not appear beside it
        // either.
        QVERIFY2(!shownText(row).contains(QLatin1String("Paused")), qPrintable(shownText(row)));
    } else {
        QCOMPARE(shownText(row), shown);
    }
    QCOMPARE(item->getDownloadedSize(), done);
    QCOMPARE(item->getFilesize(), total);
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("downloadingSizeLabel"))->text(), sizeBefore);
    if (!code)
        return;
    QCOMPARE(item->getHttpCode(), code);
    QCOMPARE(item->errorText, reason);

    // At the next start the row reads back as failed, for the same reason.
    const LibraryItemPtr read = DownloadFixture::readBackOf(item);
    // Read from the store into a new task object, so values that live in the old object alone
    // would be missing here.
    QVERIFY(read);
    QCOMPARE(read->getHttpCode(), code);
    QCOMPARE(read->errorText, reason);
    // A new page built by init() is given nothing but the task read back, so what its row shows
    // can come from the stored data alone. cleanup() later deletes this second page.
    delete m_page;
    init();
    m_page->loadAllDbLibraryItemVec({read});
    DownloadingOperateWd *restored = rowOf(read->insert_time);
    QVERIFY(restored);
    QCOMPARE(restored->progressState(), int(PROGRESS_FAILED));
    QVERIFY2(shownText(restored).contains(shown), qPrintable(shownText(restored)));
}

// With no tasks there is nothing to ask about: Delete All opens no question and clears left-over
// files from the downloading folder straight away.
void TestDownloadingControl::deleteAllOnEmptyList()
{
    m_page->loadAllDbLibraryItemVec({});
    const QString stale = StoragePath::downloadingPath() + QStringLiteral("stale.tmp");
    QFile file(stale);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The page host's menu can ask while the tool bar is disabled.
    QVERIFY(QMetaObject::invokeMethod(m_page, "onEmptyall"));
    QVERIFY(!QApplication::activeModalWidget());
    // The question box is a direct child of the page, as deleteAllAnswers finds it, so this
    // catches a box that was created but is not modal or not visible yet.
    QVERIFY(!m_page->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(!QFile::exists(stale));
}

void TestDownloadingControl::deleteAllAnswers_data()
{
    // Except for "escape", the answer is the object name of the button to click in the question
    // box.
    QTest::addColumn<QString>("answer"); // a button, or "escape"
    QTest::addColumn<bool>("deleted");
    QTest::newRow("no") << "cancelBtn" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("yes") << "deleteMsgBox_deleteBtn" << true;
}

void TestDownloadingControl::deleteAllAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, deleted);
    const QList<LibraryItemPtr> items = makeTasks(3, QStringLiteral("Delete"));
    m_page->loadAllDbLibraryItemVec(items);
    // A real file at the first task's path lets the test tell from the disk whether the work files
    // were deleted or kept.
    QFile work(items.first()->path);
    QVERIFY(work.open(QIODevice::WriteOnly));
    work.write("partial");
    work.close();
    DataManage *manager = DataManage::instance();
    // A batch item created but not announced yet.
    LibraryItemPtr pending = storedItem(QStringLiteral("Pending"), QStringLiteral("https://site.example/pend"));
    manager->appendPendingItem(pending);
    // The question does not block: click() returns and the test itself goes on to find and answer
    // the box, so no whenModalOpens handler is armed here.
    m_page->findChild<QPushButton *>(QStringLiteral("downloading_emptyAllBtn"))->click();
    QTRY_VERIFY(m_page->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly)
                && m_page->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly)->isVisible());
    auto *box = m_page->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    // While the question is open the batch worker is held, so that it adds no tasks to the list
    // the user is being asked about.
    QVERIFY(manager->isBatchHold());
    if (answer == QLatin1String("escape"))
        QTest::keyClick(box, Qt::Key_Escape);
    else
        QTest::mouseClick(box->findChild<QPushButton *>(answer), Qt::LeftButton);
    // Every answer ends the hold on the batch worker.
    QTRY_VERIFY(!manager->isBatchHold());
    if (deleted) {
        // Polled, because the page clears on the timer set by setClearDelay() and not during the
        // click.
        QTRY_COMPARE(m_page->recordCount(), 0);
        QCOMPARE(m_page->rows().size(), 0);
        QCOMPARE(m_page->shownCount(), 0);
        QVERIFY(m_page->isPlaceholderShown());
        QVERIFY(!m_page->isToolBarEnabled());
        QVERIFY(!QFile::exists(items.first()->path));
        QVERIFY(!Database::instance()->getLibraryItem(items.first()->insert_time));
        // The pending batch item went with them.
        QCOMPARE(manager->pendingInsertCount(), 0);
        // The pending item never had a row, so its stored state is the place to see that it was
        // deleted and not just dropped from the queue.
        QCOMPARE(DownloadFixture::libraryStates().value(pending->insert_time), int(FILE_DELETED));
    } else {
        QCOMPARE(manager->pendingInsertCount(), 1);
        // Puts the manager back for the next test; after a no, the pending item is expected to be
        // still there.
        manager->clearPendingItems();
        // A yes would have cleared the page on a timer by now.
        QVERIFY(runTimersDueWithin(100));
        QCOMPARE(m_page->recordCount(), 3);
        QCOMPARE(m_page->rows().size(), 3);
        QVERIFY(QFile::exists(items.first()->path));
        QFile::remove(items.first()->path);
        // The question can be asked again; a page that goes while it is
        // open releases the batch worker.
        QTRY_VERIFY(!m_page->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly));
        m_page->findChild<QPushButton *>(QStringLiteral("downloading_emptyAllBtn"))->click();
        QTRY_VERIFY(m_page->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly));
        QVERIFY(manager->isBatchHold());
        // Deletes the page with its question still open. The hold must end with the page, as no
        // answer can come any more and the batch worker would wait for ever.
        delete m_page;
        m_page = nullptr;
        QVERIFY(!manager->isBatchHold());
    }
}

// Loads two tasks more than the 20 rows the page keeps and checks that a removal is made good from
// whichever side still has tasks without a row: from below first, then from above.
void TestDownloadingControl::removeOneRefillsTheWindow()
{
    const QList<LibraryItemPtr> items = makeTasks(22, QStringLiteral("Remove"));
    m_page->loadAllDbLibraryItemVec(items);
    QFile work(items.at(3)->path);
    QVERIFY(work.open(QIODevice::WriteOnly));
    work.close();
    // Set up before the click so that it sees the removal; exactly one signal is expected for one
    // erased row.
    QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItem);
    // The erase button of the fourth row.
    QTest::mouseClick(rowOf(items.at(3)->insert_time)->findChild<QPushButton *>(QStringLiteral("download_erase_btn")),
                      Qt::LeftButton);
    QCOMPARE(removed.size(), 1);
    QVERIFY(!QFile::exists(items.at(3)->path));
    QCOMPARE(m_page->rows().size(), 20);
    // Tasks 0 to 19 had rows. With task 3 gone, task 20 moves in as the last row and the window is
    // full again.
    QVERIFY(rowOf(items.at(20)->insert_time));
    // 22 tasks less one. The count takes in the task that has no row at the moment, so it is
    // larger than the 20 rows.
    QCOMPARE(m_page->shownCount(), 21);
    // From above when nothing follows the window.
    auto *list = m_page->findChild<DownloadBaseListWidget *>(QStringLiteral("downloading_tab"));
    // Stands for scrolling to the bottom: the window moves down by one, so of the 21 tasks left,
    // the last gets a row and task 0 loses its own.
    emit list->sScrollBarMax();
    QVERIFY(!rowOf(items.at(0)->insert_time));
    // Task 21 was the last one, so nothing below can fill the gap. Exactly 20 tasks remain, and
    // task 0 has to come back as the first row.
    rowOf(items.at(21)->insert_time)->onEraseBtnClicked();
    QVERIFY(rowOf(items.at(0)->insert_time));
    QCOMPARE(m_page->rows().first()->fileId(), items.at(0)->insert_time);
    QCOMPARE(m_page->rows().size(), 20);
}

// A video asked of a page with only sound fails saying so, and offers the
// sound: the link starts the page's sound as MP3 in the failed task's place.
void TestDownloadingControl::soundOnlyPageOffersMp3()
{
    m_server.setRoute(QStringLiteral("/sound/song.mp3"), TestServer::Route::generated(400000, 100000));
    const QString page = m_server.url(QStringLiteral("/sound/page"));
    m_server.setRoute(QStringLiteral("/sound/page"),
                      TestServer::Route::text("<html><head><title>Only Sound</title></head><body><audio src=\""
                                                  + m_server.url(QStringLiteral("/sound/song.mp3")).toUtf8()
                                                  + "\"></audio></body></html>",
                                              "text/html"));
    const LibraryItemPtr failed = storedItem(QStringLiteral("Only Sound"), page);
    failed->progressState = PROGRESS_FAILED;
    // The failure is written in by hand; the row takes its message and the offer of MP3 from this
    // code.
    failed->setHttpCode(3011);
    emit DataManage::instance()->sInsertLibraryItem(failed);
    DownloadingOperateWd *row = rowOf(failed->insert_time);
    QVERIFY(row);
    auto *status = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    QTextDocument shown;
    shown.setHtml(status->text());
    // The status contains word joiners (U+2060) and no-break spaces that steer its line breaks.
    // They are taken out here so that the words can be compared as ordinary text.
    QCOMPARE(shown.toPlainText().remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), QLatin1Char(' ')),
             QStringLiteral("This page has only sound, no video. (code 3011) Download as MP3 >"));

    // Both spies start after the failed task was inserted, so the first insertion they record is
    // the sound task that replaces it.
    QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
    QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItem);
    row->onDownloadingStatusClicked();
    QCOMPARE(removed.size(), 1);
    QVERIFY(!rowOf(failed->insert_time));
    QVERIFY(!inserted.isEmpty());
    const LibraryItemPtr sound = inserted.first().first().value<LibraryItemPtr>();
    QVERIFY(sound && sound != failed);
    // The new task must be sound and nothing else; if it also counted as video it could fail for
    // the same reason again.
    QVERIFY(sound->isAudio() && !sound->isVideo());
    QCOMPARE(sound->sourceUrl, page);
    QCOMPARE(sound->format, QStringLiteral("mp3"));
    QVERIFY(rowOf(sound->insert_time));
    // The page is parsed for its sound, which then downloads.
    QTRY_VERIFY_WITH_TIMEOUT(sound->downloadUrl.startsWith(m_server.url(QStringLiteral("/sound/song.mp3"))), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount(QStringLiteral("/sound/song.mp3")) > 0, 15000);
    // The transfer has been seen to start, which is all this test needs; pausing it keeps it from
    // running on into the tests that follow.
    DataManage::instance()->pauseDownload(sound);
}

// The choice at index n stands for n + 1 tasks: index 2 sets 3, and a setting of 5 selects index
// 4. Checks both directions, from the box to Config and from Config to the box.
void TestDownloadingControl::maxTasks()
{
    auto *combo = m_page->findChild<StdIconDropdownGray *>(QStringLiteral("maxDownloadTasksCombo"));
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(2), QStringLiteral("3 Tasks"));
    // Starts from a value other than 3, so that choosing index 2 is a real change and sends its
    // event.
    Config::instance()->setSettingsMaxDownloadTasks(1);
    // The server keeps the events of the whole run, so the test compares with a count taken
    // beforehand and not with a fixed number.
    const int before = eventCount(m_server, QStringLiteral("set_concurrent_dl_3"));
    combo->setCurrentIndex(2);
    QCOMPARE(Config::instance()->getSettingsMaxDownloadTasks(), 3);
    QTRY_COMPARE(eventCount(m_server, QStringLiteral("set_concurrent_dl_3")), before + 1);
    // The same choice again sends nothing (the count waits for the sender's
    // queue to drain, and a change would have queued its event at once).
    combo->setCurrentIndex(2);
    QCOMPARE(eventCount(m_server, QStringLiteral("set_concurrent_dl_3")), before + 1);
    // A change made elsewhere shows here.
    Config::instance()->setSettingsMaxDownloadTasks(5);
    QCOMPARE(combo->currentIndex(), 4);
    // A stored value out of range shows one task.
    Config::instance()->setConfigKeyValue(QStringLiteral("settings_max_download_tasks"), QStringLiteral("9"));
    // A second page is needed because the value is written under its raw key; the new page reads
    // it while being built. 9 is beyond the six choices, so the box falls back to "1 Task".
    DownloadingWd other;
    QCOMPARE(other.findChild<StdIconDropdownGray *>(QStringLiteral("maxDownloadTasksCombo"))->currentText(),
             QStringLiteral("1 Task"));
}

// A task is loaded first because the page's tool bar is off while the list is empty, and click()
// on a disabled button does nothing. Two clicks bring the setting back to where it was, whichever
// value it started with.
void TestDownloadingControl::speedUpSwitch()
{
    m_page->loadAllDbLibraryItemVec(makeTasks(1, QStringLiteral("Speed")));
    auto *button = m_page->findChild<QPushButton *>(QStringLiteral("downloading_speedBtn"));
    const bool before = HightSpeedManage::instance()->isEnabled();
    QCOMPARE(button->isChecked(), before);
    button->click();
    QCOMPARE(HightSpeedManage::instance()->isEnabled(), !before);
    QCOMPARE(button->isChecked(), !before);
    button->click();
    QCOMPARE(HightSpeedManage::instance()->isEnabled(), before);
    QCOMPARE(button->isChecked(), before);
}

void TestDownloadingControl::changeFolder()
{
    const QString chosen = QDir::homePath() + QStringLiteral("/Chosen");
    QDir().mkpath(chosen);
    const QString old = StoragePath::instance()->currentLocation(false);
    QString asked;
    // An empty result is how a chooser reports that the user cancelled. The caption is kept to
    // show that the chooser was asked at all.
    FolderChooser::setChooser([&asked](QWidget *, const QString &caption, const QString &) {
        asked = caption;
        return QString();
    });
    QMetaObject::invokeMethod(m_page, "onChangeFolder");
    QCOMPARE(asked, QStringLiteral("Change file location"));
    QCOMPARE(StoragePath::instance()->currentLocation(false), old);

    FolderChooser::setChooser([&chosen](QWidget *, const QString &, const QString &) { return chosen; });
    // Inside the main window, the success toast is centred on the page.
    m_page->move(40, 30);
    QPoint toastCentre;
    // Armed before the call, because the toast opens during it and the call returns once the toast
    // is closed; the centre is therefore already known on the line after.
    whenModalOpens(this, [&toastCentre](QWidget *toast) {
        toastCentre = toast->geometry().center();
        toast->close();
    });
    QMetaObject::invokeMethod(m_page, "onChangeFolder");
    const QPoint pageCentre = m_page->mapToGlobal(m_page->rect().center());
    // (The toast's own width rounds its horizontal centre a little.)
    QVERIFY2(qAbs(toastCentre.y() - pageCentre.y()) <= 4 && qAbs(toastCentre.x() - pageCentre.x()) <= 15,
             qPrintable(QStringLiteral("%1,%2 / %3,%4")
                            .arg(toastCentre.x())
                            .arg(toastCentre.y())
                            .arg(pageCentre.x())
                            .arg(pageCentre.y())));
    // The folder was chosen without a slash at the end; the stored location has one.
    QCOMPARE(StoragePath::instance()->currentLocation(false), chosen + QLatin1Char('/'));
    // The chooser holds a reference to the local folder name, so it has to be removed before this
    // function returns. The location goes back as well, since later tests use the same
    // StoragePath.
    FolderChooser::setChooser(nullptr);
    StoragePath::instance()->setGlobalLocation(old);
}

void TestDownloadingControl::loginResumesOnlyThatSite()
{
    // A running download of another site, and a failed task of the site
    // whose log-in arrived, outside the window.
    m_server.setRoute(QStringLiteral("/media/other.mp4"), TestServer::Route::generated(3000000, 100000));
    // Twenty tasks fill the window of rows, so the tasks added next get none. A log-in must reach
    // them through the page's records and not through its rows.
    m_page->loadAllDbLibraryItemVec(makeTasks(20, QStringLiteral("Login")));
    DataManage::instance()->addDownload(videoRequest(QStringLiteral("Other Site"),
                                                     QStringLiteral("https://other.example/watch/1"),
                                                     m_server.url(QStringLiteral("/media/other.mp4")), 480),
                                        false);
    LibraryItemPtr running;
    LibraryItemPtr failed = storedItem(QStringLiteral("Needs Login"), QStringLiteral("https://m.login.example/v/1"));
    emit DataManage::instance()->sInsertLibraryItem(failed);
    QVERIFY(!rowOf(failed->insert_time)); // outside the window
    failed->progressState = PROGRESS_FAILED;
    failed->setHttpCode(10003);
    // Belongs to the same site but is already waiting, so the log-in should leave it as it is.
    LibraryItemPtr waiting = storedItem(QStringLiteral("Queued"), QStringLiteral("https://login.example/v/2"));
    emit DataManage::instance()->sInsertLibraryItem(waiting);
    waiting->progressState = PROGRESS_WAITING;

    // Find the running task through the manager's signal traffic.
    QSignalSpy updates(DataManage::instance(), &DataManage::sUpdateLibraryItem);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QList<QVariant> &args : qAsConst(updates)) {
                LibraryItemPtr i = args.first().value<LibraryItemPtr>();
                // QTRY evaluates the lambda anew on each poll. The spy keeps pointers to the
                // tasks, so the state read here is the present one, not the one at the time of the
                // signal.
                if (i && i->title == QLatin1String("Other Site") && i->getProgressState() == PROGRESS_DOWNLOADING)
                    running = i;
            }
            return bool(running);
        }(),
        10000);

    // Log-in addresses without a host resume nothing.
    emit CefCookiesManage::instance()->toDownloadingWindow(QStringLiteral("not an address"));
    QCOMPARE(failed->getProgressState(), int(PROGRESS_FAILED));

    emit CefCookiesManage::instance()->toDownloadingWindow(QStringLiteral("https://www.login.example/"));
    QVERIFY(failed->getProgressState() & PROGRESS_WAITING);
    // Compared exactly: had the log-in started this task again, a further bit such as
    // PROGRESS_PARSE_PENDING could have joined the waiting state.
    QCOMPARE(waiting->getProgressState(), int(PROGRESS_WAITING));
    // The other site's download goes on.
    const qint64 size = running->getDownloadedSize();
    QCOMPARE(running->getProgressState(), int(PROGRESS_DOWNLOADING));
    // The state alone could be stale; a size that keeps growing proves that the transfer itself
    // was not interrupted.
    QTRY_VERIFY_WITH_TIMEOUT(running->getDownloadedSize() > size, 10000);
    // Ends the transfer here so that it does not run on beside later tests.
    DataManage::instance()->pauseDownload(running);
}

// A task counts as waiting for a log-in while its loginWaitMark is not 0, as it is in the tasks
// made here. The call clears the mark of the paused and of the running task but starts just the
// paused one; the third, with its mark already 0, stays paused.
void TestDownloadingControl::loginWaitResumption()
{
    QList<LibraryItemPtr> items = makeTasks(3, QStringLiteral("Wait"));
    m_page->loadAllDbLibraryItemVec(items);
    items[0]->progressState = PROGRESS_PAUSED;
    items[1]->progressState = PROGRESS_DOWNLOADING;
    items[2]->progressState = PROGRESS_PAUSED;
    items[2]->loginWaitMark = 0; // resumed already
    m_page->resumeLoginWaitingItems();
    QCOMPARE(items[0]->loginWaitMark, 0);
    QVERIFY(items[0]->getProgressState() & PROGRESS_WAITING);
    QCOMPARE(items[1]->loginWaitMark, 0);
    QCOMPARE(items[1]->getProgressState(), int(PROGRESS_DOWNLOADING));
    QCOMPARE(items[2]->getProgressState(), int(PROGRESS_PAUSED));
    // A second call resumes nothing.
    items[0]->progressState = PROGRESS_PAUSED;
    // The first call cleared the mark, so a pause made by the user afterwards is respected.
    m_page->resumeLoginWaitingItems();
    QCOMPARE(items[0]->getProgressState(), int(PROGRESS_PAUSED));
}

// Ends a live task whose row vanishes while the confirmation is open. The engine download is
// started apart from the page and tied to the task by its id, so it goes on after the task is
// archived and shows whether the late answer stopped it.
void TestDownloadingControl::liveTaskArchivedWhileAsking()
{
    m_server.setRoute(QStringLiteral("/live/stream.ts"), TestServer::Route::generated(4000000, 60000));
    const QString folder = QDir::homePath() + QStringLiteral("/live/");
    QDir().mkpath(folder);
    const int task = Zarovudoridera::instance()->downloadFile(m_server.url(QStringLiteral("/live/stream.ts")),
                                                              folder + QStringLiteral("stream.ts"), QString(), false,
                                                              0, 0);
    ProgressCounter progress(task);
    // The engine has to be delivering data before the task refers to it; otherwise the final check
    // could not tell a stopped transfer from one that never started.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 10000);

    LibraryItemPtr item = storedItem(QStringLiteral("Live"), QStringLiteral("https://www.twitch.tv/someone"));
    emit DataManage::instance()->sInsertLibraryItem(item);
    item->setDownloadCallbackId(task);
    item->setHttpLive(true);
    item->progressState = PROGRESS_DOWNLOADING;
    emit DataManage::instance()->sUpdateLibraryItem(item);
    DownloadingOperateWd *row = rowOf(item->insert_time);
    QVERIFY(!row->findChild<QLabel *>(QStringLiteral("downloading_live_lab"))->isHidden());
    // With 0 the page asks before it ends a live task; a remembered choice would skip the question
    // this test depends on.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(0);
    bool asked = false;
    whenModalOpens(this, [&](QWidget *box) {
        asked = true;
        // The task ends and is archived while the question is open.
        item->medialocation &= ~MEDIA_DOWNLOADING;
        emit DataManage::instance()->sArchivesLibraryItem(item);
        // Carries out deletions put off with deleteLater() now, while the question is still open,
        // so that the click below is handled after the row has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("stopDlMsgBox_confirmBtn")), Qt::LeftButton);
    });
    // Returns after the question has been answered. From here on the row pointer may dangle, so
    // the check below looks the row up by id.
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("download_end_btn")), Qt::LeftButton);
    QVERIFY(asked);
    QVERIFY(!rowOf(item->insert_time));
    // Nothing was stopped.
    const int before = progress.count();
    // The user confirmed, yet progress must go on: the answer came too late to apply to this task.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > before, 5000);
    // Nothing else ends this transfer, since it was started directly on the engine.
    Zarovudoridera::instance()->stopDownload(task);
}

void TestDownloadingControl::folderTipAfterTheFirstTask_data()
{
    // The wrapping depends on the length of the words, so the check on the last line is made with
    // two translations.
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
}

// The last line of a rich-text label's text as it wraps in the label.
static QString lastShownLine(QLabel *label)
{
    // Lays the text out a second time with the label's font and width and no margin, so that the
    // lines break where they do in the label.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    document.setDocumentMargin(0);
    document.setTextWidth(label->contentsRect().width());
    document.size(); // lays the document out
    // A <br/> starts a new line but not a new block, so the last block still holds the closing
    // sentence.
    const QTextBlock block = document.lastBlock();
    const QTextLayout *layout = block.layout();
    // The caller takes an empty result as a failure, so a text that could not be laid out does not
    // pass unnoticed.
    if (!layout || layout->lineCount() == 0)
        return QString();
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    return block.text().mid(line.textStart(), line.textLength()).trimmed();
}

void TestDownloadingControl::folderTipAfterTheFirstTask()
{
    QFETCH(QString, language);
    // The tip waits until the main window is active, so without this it might never open.
    QVERIFY(activateForTest(&m_mainWindow));
    QVERIFY(loadAppConfig());
    LinkTranslatorManage::instance()->load(language);
    // A failed check returns from the function early; the guard puts English back even then, for
    // the tests that compare English texts.
    const auto english = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    Config::instance()->setPathTip(false);
    m_page->setPathTipDelay(10);
    QString name;
    QString text;
    QString lastLine;
    whenModalOpens(this, [&](QWidget *box) {
        name = box->objectName();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            text += label->text();
            // Picks out the label with the folder message: it wraps and has a forced line break.
            if (label->wordWrap() && label->text().contains(QLatin1String("<br/>")))
                lastLine = lastShownLine(label);
        }
        box->close();
    });
    emit DataManage::instance()->sInsertLibraryItem(makeTasks(1, QStringLiteral("First")).first());
    // The flag is set when the task arrives, before the tip is seen. A second task that comes in
    // during the delay therefore cannot ask for another one.
    QVERIFY(Config::instance()->isPathTip());
    QTRY_COMPARE(name, QStringLiteral("firstChangePathDlg"));
    if (language == QLatin1String("en")) {
        QVERIFY(text.contains(QLatin1String("Your current download location is")));
        QVERIFY(text.contains(QLatin1String("You can change it in the&nbsp;Settings.")));
    }
    // The closing sentence leaves no word alone on its last line.
    QVERIFY2(!lastLine.isEmpty(), qPrintable(text));
    // The line is trimmed, so any space left in it, ordinary or no-break, stands between two
    // words.
    QVERIFY2(lastLine.contains(QChar(QChar::Nbsp)) || lastLine.contains(QLatin1Char(' ')), qPrintable(lastLine));
    // Only once: the next task asks nothing.
    name.clear();
    emit DataManage::instance()->sInsertLibraryItem(makeTasks(1, QStringLiteral("Second")).first());
    QVERIFY(runTimersDueWithin(100));
    QVERIFY(name.isEmpty());
}

void TestDownloadingControl::folderTipWaitsForTheWindow_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("in the tray") << false;
    QTest::newRow("minimised") << true;
}

// Due while the window is away, the tip opens only once the window is back,
// over it.
void TestDownloadingControl::folderTipWaitsForTheWindow()
{
    QFETCH(bool, minimised);
    // The main window is shared with the tests that follow, so it is shown again at its usual
    // place even if a check fails while it is hidden or minimised.
    const auto restore = qScopeGuard([this] {
        m_mainWindow.showNormal();
        m_mainWindow.setGeometry(50, 50, 1100, 760);
    });
    Config::instance()->setPathTip(false);
    m_page->setPathTipDelay(10);
    QString name;
    bool windowBack = false;
    whenModalOpens(this, [&](QWidget *box) {
        name = box->objectName();
        // Noted at the moment the tip opens; looked at later, the window would be back in any
        // case.
        windowBack = m_mainWindow.isVisible() && !m_mainWindow.isMinimized();
        box->close();
    });
    if (minimised)
        m_mainWindow.showMinimized();
    else
        m_mainWindow.hide();
    // The window system may carry out the change a little later, and a task inserted before that
    // would meet a window that is still there.
    QTRY_VERIFY(minimised ? m_mainWindow.isMinimized() : !m_mainWindow.isVisible());
    emit DataManage::instance()->sInsertLibraryItem(makeTasks(1, QStringLiteral("Away")).first());
    // The tip counts as given from here on, although it has not been shown; the page has to
    // remember by itself that it still owes it.
    QVERIFY(Config::instance()->isPathTip());
    // The tip's time has come and gone, with the poll for it running.
    QVERIFY(runTimersDueWithin(300));
    QVERIFY2(name.isEmpty(), "asked while the window was away");
    // Back, and active as the window manager makes it.
    m_mainWindow.showNormal();
    QVERIFY(activateForTest(&m_mainWindow));
    QTRY_COMPARE(name, QStringLiteral("firstChangePathDlg"));
    QVERIFY(windowBack);
}

// Due while the user answers a question (the close question, say), the tip
// waits until it is answered: it neither covers the question nor takes the
// click meant for it.
void TestDownloadingControl::folderTipWaitsForAQuestion()
{
    QVERIFY(activateForTest(&m_mainWindow));
    Config::instance()->setPathTip(false);
    m_page->setPathTipDelay(10);
    QStringList opened;
    QStringList openedOverTheQuestion;
    // Ticks while the question is up and closes any other modal window that appears, so a tip that
    // opens too early is recorded and does not block the test.
    QTimer watch;
    // Runs inside the question's own event loop, as question() does not return until it is
    // answered. The task arrives and the tip's delay runs out entirely within this handler.
    whenModalOpens(this, [&](QWidget *question) {
        opened << question->objectName();
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != question) {
                openedOverTheQuestion << modal->objectName();
                modal->close();
            }
        });
        watch.start(10);
        emit DataManage::instance()->sInsertLibraryItem(makeTasks(1, QStringLiteral("Asking")).first());
        // The tip's time comes and goes while the question is up.
        runTimersDueWithin(600);
        watch.stop();
        // Armed before the answer is given, because the tip may open at any time after the
        // question closes.
        whenModalOpens(this, [&](QWidget *tip) {
            opened << tip->objectName();
            tip->close();
        });
        // This button is the one that confirms; the result checked below shows that the click
        // reached the question and was not taken by the tip.
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("tryBtn")), Qt::LeftButton);
    });
    const bool confirmed = MessageDialog::question(QStringLiteral("Quit while downloading?"), QStringLiteral("Quit"),
                                                   &m_mainWindow, 0, QStringLiteral("closeQuestion"),
                                                   QStringLiteral("Cancel"), false);
    QVERIFY2(openedOverTheQuestion.isEmpty(), qPrintable(openedOverTheQuestion.join(QLatin1Char(' '))));
    QVERIFY(confirmed);
    QVERIFY(Config::instance()->isPathTip());
    // Answered, the question gives the window back, and the tip opens.
    QVERIFY(activateForTest(&m_mainWindow));
    // The order matters as well as the names: the question first, then the tip, each once.
    QTRY_COMPARE(opened, (QStringList{QStringLiteral("closeQuestion"), QStringLiteral("firstChangePathDlg")}));
}

// A modal window that is no pop-up and left the main window active (a
// dialog shown without activation): the tip still waits until it is gone.
void TestDownloadingControl::folderTipWaitsForAModalThatTookNoFocus()
{
    QVERIFY(activateForTest(&m_mainWindow));
    Config::instance()->setPathTip(false);
    m_page->setPathTipDelay(10);
    auto *card = new QDialog(&m_mainWindow);
    card->setObjectName(QStringLiteral("quietCard"));
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setWindowFlags(card->windowFlags() | Qt::WindowDoesNotAcceptFocus);
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setWindowModality(Qt::ApplicationModal);
    card->resize(300, 200);
    // The card deletes itself when closed, which turns this pointer null. The guard then deletes
    // nothing, but it does remove the card if a check fails while it is still open.
    QPointer<QDialog> up(card);
    const auto gone = qScopeGuard([&up] { delete up; });
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    // As a window manager that keeps the focus where the user works does.
    QVERIFY(activateForTest(&m_mainWindow, 3000));
    // The case this covers: neither a pop-up nor the active window.
    QCOMPARE(card->windowType(), Qt::Dialog);
    QCOMPARE(QApplication::activeWindow(), &m_mainWindow);
    QStringList opened;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The card itself is the active modal window for most of this test, so it has to be left
        // out, or the watch would close it.
        if (modal && modal != card) {
            opened << modal->objectName();
            modal->close();
        }
    });
    // Keeps running after the card is closed: the same watch first proves that nothing opened and
    // later records and closes the tip.
    watch.start(10);
    emit DataManage::instance()->sInsertLibraryItem(makeTasks(1, QStringLiteral("Quiet")).first());
    QVERIFY(Config::instance()->isPathTip());
    // The tip's time comes and goes, with the poll for it running.
    QVERIFY(runTimersDueWithin(600));
    QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char(' '))));
    card->close();
    // Closed, the card gives the window back (other programs on the same
    // display may have taken the focus meanwhile), and the tip opens.
    QVERIFY(activateForTest(&m_mainWindow));
    QTRY_COMPARE(opened, QStringList{QStringLiteral("firstChangePathDlg")});
}

// Due while another program's window is in front, the tip waits until the
// user comes back to the program.
void TestDownloadingControl::folderTipNotAboveAnotherProgram()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the other program is another client of the X display");
    QVERIFY(activateForTest(&m_mainWindow));
    Config::instance()->setPathTip(false);
    m_page->setPathTipDelay(10);
    QString name;
    {
        // Lives for this block alone, so its window goes away at the closing brace and the tip can
        // follow.
        ForeignXClient other;
        // The other window lies 100 pixels inside the main window on each side, so a tip opened
        // now would appear in the midst of the other program's area.
        QVERIFY(other.showFocusedWindow(m_mainWindow.frameGeometry().adjusted(100, 100, -100, -100)));
        // With no focus window in this process, the X server has given the focus to the other
        // client; the task is inserted after that.
        QTRY_VERIFY(!QGuiApplication::focusWindow());
        // Stays armed beyond the block, which is why the name it fills is declared outside. The
        // same handler serves the check that nothing opens and the one that the tip comes at last.
        whenModalOpens(this, [&](QWidget *box) {
            name = box->objectName();
            box->close();
        });
        emit DataManage::instance()->sInsertLibraryItem(makeTasks(1, QStringLiteral("Behind")).first());
        QVERIFY(Config::instance()->isPathTip());
        QVERIFY(runTimersDueWithin(600));
        QVERIFY2(name.isEmpty(), "opened above another program's window");
    }
    QVERIFY(activateForTest(&m_mainWindow));
    QTRY_COMPARE(name, QStringLiteral("firstChangePathDlg"));
}

// A loader's request to clear empties the page and the store during the signal, with no question
// and no delay. Unlike Delete All, it leaves the files in the downloading folder and keeps the
// tool bar on.
void TestDownloadingControl::loadersAskToClear()
{
    const QList<LibraryItemPtr> items = makeTasks(3, QStringLiteral("Loader"));
    m_page->loadAllDbLibraryItemVec(items);
    const QString part = StoragePath::downloadingPath() + QStringLiteral("loader.part");
    QFile file(part);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    emit PlaylistLoadMananger::instance()->sClearAll();
    QCOMPARE(m_page->recordCount(), 0);
    QCOMPARE(m_page->rows().size(), 0);
    QCOMPARE(m_page->shownCount(), 0);
    QVERIFY(m_page->isPlaceholderShown());
    // The records are gone from the database too, so the tasks do not come back at the next start.
    QVERIFY(!Database::instance()->getLibraryItem(items.first()->insert_time));
    // The work folder and the tool bar are left as they are.
    QVERIFY(QFile::exists(part));
    QVERIFY(m_page->isToolBarEnabled());
    QFile::remove(part);
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a source file, so its generated code has to be included after it.
QTEST_MAIN(TestDownloadingControl)
#include "tst_downloading_control.moc"
