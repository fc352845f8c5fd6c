/*
 * Drives one DownloadingOperateWd at a time the way its page would: makeRow builds it from a
 * library item, setters and slots are called on it, and the outcome is read from child widgets
 * found by object name and from signal spies. The tests about pictures and ending a live task also
 * need m_server and the real engine, which initTestCase starts before the first test and
 * cleanupTestCase winds down. Server, engine and settings outlive a single test, so tests take
 * fresh file ids and server paths, drop old cache files and stop the transfers they started.
 * Waiting is done by polling a condition or by letting a later transfer arrive, which shows that
 * the engine has got past the earlier ones.
 */
#include "app/SaveFolder.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "pages/ReportAnIssue.h"
#include "store/Config.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "tests/pages/RowHoverCheck.h"
#include "tests/support/EngineTurn.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/fence/FreedMemoryFence.h"
#include "web/CefCookiesManage.h"
#include "widgets/StdLabel.h"

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSemaphore>
#include <QTextDocument>
#include <QtTest>

using namespace DownloadingTestSupport;


// The downloading row on its own: the operate cycle and the status line,
// error texts and their clicks, the LIVE decision, ending a live task, the
// site log-in and the pictures loaded through the real engine from the
// local test server.
class TestDownloadingRow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name. initTestCase runs before the first test and
    // cleanupTestCase after the last; a slot ending in _data fills the table for the slot of the
    // same name without the ending, which then runs once per table row. Renaming one of a pair
    // parts the test from its table.
    void initTestCase();
    void cleanupTestCase();
    void operateCycle_data();
    void operateCycle();
    void initialStatus_data();
    void initialStatus();
    void setters();
    void titleIsPlainText();
    void errorStatus_data();
    void errorStatus();
    void retryClickResumes_data();
    void retryClickResumes();
    void unwritableFolderStatus();
    void reportClickOpensDialog();
    void hoverEndsWithoutALeaveEvent_data();
    void hoverEndsWithoutALeaveEvent();
    void deferredDeletion();
    void live_data();
    void live();
    void endDownloadStopsBothTasks();
    void endDownloadDeclinedStopsNothing();
    void loginHandsOnlyWebAddresses_data();
    void loginHandsOnlyWebAddresses();
    void snapshotFromServerAndCache();
    void deadThumbnailIsAskedThreeTimes();
    void brokenCachedFaviconIsFetchedAgain();
    void siteIconThatIsNoPictureKeepsTheGlobe();
    void bombPictureLeavesThePlaceholders_data();
    void bombPictureLeavesThePlaceholders();
    void rowsShareOneSiteIconTransfer();
    void languageChangeTranslatesTheStatus();

private:
    // The row becomes a child of m_page, but the test that asked for it normally deletes it, so
    // that it hears nothing from the engine during later tests. If a failed check returns early,
    // the row stays with m_page. Without an item, one is made from the same id and state.
    DownloadingOperateWd *makeRow(int fileId, int state, LibraryItemPtr item = LibraryItemPtr());
    static QString statusText(DownloadingOperateWd *row);
    // The status as read: rich text as plain, the link's arrow as a space.
    static QString plainStatus(DownloadingOperateWd *row);

    // Shared by the whole run, so a route set by one test is still there for the next. The tests
    // that name a path themselves therefore use one no other test uses, which keeps the request
    // counts apart.
    TestServer m_server;
    // Parent of the rows and never shown. A child of an unshown window is never isVisible(), which
    // is why the tests ask isHidden() or isVisibleTo(row) instead.
    QWidget m_page;
    // The list items belong to no list widget, so nothing else deletes them; they are kept here
    // until cleanupTestCase.
    QList<QListWidgetItem *> m_listItems;
    // Raised before use, so the first row gets 1001. A fresh id for each row keeps what is stored
    // under a file id, such as the second task id in DataManage, from reaching another test.
    int m_nextId = 1000;
};

void TestDownloadingRow::initTestCase()
{
    // QSignalSpy can only record an argument whose type the meta-type system knows under the name
    // used in the signal. Without this the state sent by oprateBtnClicked could not be read back.
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    QVERIFY(m_server.start());
    // Comes after the start of the server, which the fixture is given. A check that fails in
    // initTestCase makes Qt Test run none of the tests.
    QVERIFY(DownloadFixture::setUp(m_server));
    // Short enough to fit well inside the 300 that deadThumbnailIsAskedThreeTimes later gives
    // runTimersDueWithin, so a retry too many would show up there.
    DownloadingOperateWd::setImageRetryDelay(100);
}

void TestDownloadingRow::cleanupTestCase()
{
    // The list keeps its pointers after qDeleteAll, so nothing may use it from here on.
    qDeleteAll(m_listItems);
    DownloadFixture::tearDown();
}

DownloadingOperateWd *TestDownloadingRow::makeRow(int fileId, int state, LibraryItemPtr item)
{
    // The item is given the same state as the row, so that the two agree from the start. Tests
    // that need more in the item, such as an error text or a task id, build it first and pass it
    // in.
    if (!item)
        item = memoryItem(fileId, state);
    auto *listItem = new QListWidgetItem();
    m_listItems << listItem;
    // The tables hold states as plain integers because some are combinations of bits, for example
    // 0xA for 0x8 and 0x2 together; the cast happens only here.
    auto *row = new DownloadingOperateWd(fileId, PROGRESS_STATE(state), listItem, item, &m_page);
    // The tests apply no layout from a list, so the width is fixed by hand. titleIsPlainText
    // relies on it: a title of 400 letters must not fit.
    row->resize(978, 96);
    return row;
}

QString TestDownloadingRow::statusText(DownloadingOperateWd *row)
{
    // Returns the label's text as set, markup included. The result of findChild is used unchecked,
    // so the object name has to match the one the row gives its label.
    return row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text();
}

QString TestDownloadingRow::plainStatus(DownloadingOperateWd *row)
{
    // The document reads the markup much as a rich text label does: tags drop out and entities
    // turn into their characters, so a link at the end of a message is compared as "Retry >". A
    // status without markup comes through unchanged.
    QTextDocument shown;
    shown.setHtml(statusText(row));
    return shown.toPlainText().replace(QChar(0x00a0), QLatin1Char(' '));
}

void TestDownloadingRow::operateCycle_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("next"); // -1: nothing happens
    // A part of the tool tip expected after the click, not before it: a row that went from 0x1 to
    // 0x2 now offers "Download", one that went to 0x1 offers "Pause".
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("downloading pauses") << 0x1 << 0x2 << "Download";
    // 0x202 is 0x200 together with the paused bit 0x2. Such a row must go on with its merge at
    // 0x20 and not start the download anew at 0x1, as a plain 0x2 does. 0x102 goes to 0x10 in the
    // same way.
    QTest::newRow("merge paused resumes") << 0x202 << 0x20 << "Mergeing video";
    // The tool tip still names the merge after the click, since the button waits for the page
    // before it changes. The same holds for a conversion that is paused.
    QTest::newRow("merging pauses") << 0x20 << 0x200 << "Mergeing video";
    QTest::newRow("conversion paused resumes") << 0x102 << 0x10 << "Converting music";
    QTest::newRow("converting pauses") << 0x10 << 0x100 << "Converting music";
    QTest::newRow("paused starts") << 0x2 << 0x1 << "Pause";
    QTest::newRow("failed starts") << 0x40 << 0x1 << "Pause";
    QTest::newRow("none starts") << 0x0 << 0x1 << "Pause";
    QTest::newRow("stopped starts") << 0x2000 << 0x1 << "Pause";
    QTest::newRow("waiting stays") << 0x8 << -1 << "Waiting in queue";
    // 0x1008 contains the waiting bit 0x8, so the click is ignored as with a plain 0x8, but the
    // tool tip is a different one.
    QTest::newRow("waiting for a parse stays") << 0x1008 << -1 << "Download";
}

void TestDownloadingRow::operateCycle()
{
    QFETCH(int, state);
    QFETCH(int, next);
    QFETCH(QString, toolTip);
    DownloadingOperateWd *row = makeRow(++m_nextId, state);
    QSignalSpy clicked(row, &DownloadingOperateWd::oprateBtnClicked);
    auto *button = row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"));
    // Taken before the click, to be compared below for the two pauses that must leave the button
    // alone.
    const QString sheetBefore = button->styleSheet();
    // The slot is called directly and not through a mouse click: the button of a waiting row is
    // disabled and would swallow the click, and then the slot's own refusal would go untested.
    row->onOperateBtnClicked();
    if (next < 0) {
        QCOMPARE(clicked.size(), 0);
        // The row must not change its own state either, or it would disagree with a page that was
        // told nothing.
        QCOMPARE(row->progressState(), state);
    } else {
        QCOMPARE(clicked.size(), 1);
        // The signal carries the file id first and the wanted state second; the page has only
        // these two to go by.
        QCOMPARE(clicked.first().at(0).toInt(), m_nextId);
        QCOMPARE(clicked.first().at(1).value<PROGRESS_STATE>(), PROGRESS_STATE(next));
        // The row takes on the new state by itself on the click, without an answer from a page, as
        // none is connected here.
        QCOMPARE(row->progressState(), next);
    }
    // Checked for the ignored clicks as well, where it is the tool tip the row was built with.
    QVERIFY2(button->toolTip().contains(toolTip), qPrintable(button->toolTip()));
    // Pausing a conversion or merge leaves the button as it was until the
    // page reports the task's next state.
    if (next == 0x100 || next == 0x200)
        QCOMPARE(button->styleSheet(), sheetBefore);
    // The same state again changes nothing.
    const QString sheet = button->styleSheet();
    row->setProgressState(PROGRESS_STATE(row->progressState()));
    QCOMPARE(button->styleSheet(), sheet);
    delete row;
}

void TestDownloadingRow::initialStatus_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("image");
    // progress: the size so far and the percentage show beside the status.
    QTest::addColumn<bool>("progress");
    QTest::newRow("paused") << 0x2 << "Paused" << true << "downloading_operate_download.png" << true;
    QTest::newRow("waiting") << 0x8 << "Waiting in queue" << false << "downloading_operate_wait.png" << false;
    // 0xA is 0x8 with 0x2. The waiting bit decides the words, the picture and the disabled button,
    // while the paused bit still brings the progress into view.
    QTest::newRow("waiting and paused") << 0xA << "Waiting in queue" << false << "downloading_operate_wait.png"
                                        << true;
    QTest::newRow("stopped") << 0x2000 << "Stop" << true << "downloading_operate_download.png" << false;
    // A row just built at 0x1 reads "Stop" like a stopped one; in this table only the button's
    // picture tells the two apart.
    QTest::newRow("downloading") << 0x1 << "Stop" << true << "downloading_operate_pause.png" << false;
}

void TestDownloadingRow::initialStatus()
{
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(bool, enabled);
    QFETCH(QString, image);
    QFETCH(bool, progress);
    DownloadingOperateWd *row = makeRow(++m_nextId, state);
    QCOMPARE(statusText(row), status);
    // statusKey holds the untranslated text from which the label is filled again after a language
    // change. No translator is installed here, so key and label are equal.
    QCOMPARE(row->statusKey, status);
    QVERIFY(!row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->isHidden());
    // A paused row keeps how far it got in view; a paused task has no speed.
    row->setProgress(45);
    row->setSizeText(QStringLiteral("12.3MB/27.4MB"));
    // The size, the speed and their container are hidden as a group, so a row without progress
    // hides the container itself.
    QCOMPARE(row->findChild<QWidget *>(QStringLiteral("downloadingData"))->isHidden(), !progress);
    auto *size = row->findChild<QLabel *>(QStringLiteral("downloadingSizeLabel"));
    // isVisibleTo also takes hidden parents below the row into account. A label inside the hidden
    // container counts as not visible, although isHidden() on the label alone could say otherwise.
    QCOMPARE(size->isVisibleTo(row), progress);
    // The text is stored even while the label is out of view, so it is right as soon as the
    // progress is shown.
    QCOMPARE(size->text(), QStringLiteral("12.3MB/27.4MB"));
    QVERIFY(!row->findChild<QLabel *>(QStringLiteral("downloadingSpeedLabel"))->isVisibleTo(row));
    auto *percent = row->findChild<QLabel *>(QStringLiteral("link_progesstxt"));
    QCOMPARE(percent->isVisibleTo(row), progress);
    QCOMPARE(percent->text(), QStringLiteral("45%"));
    auto *button = row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"));
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY2(button->styleSheet().contains(image), qPrintable(button->styleSheet()));
    delete row;
}

void TestDownloadingRow::setters()
{
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    auto *index = row->findChild<QLabel *>(QStringLiteral("downloadingIndex"));
    // The index is shown as passed, counting from 0, and padded to two digits: 0 gives "00", 9
    // gives "09", and 12 stays "12".
    row->setIndex(0);
    QCOMPARE(index->text(), QStringLiteral("00"));
    row->setIndex(9);
    QCOMPARE(index->text(), QStringLiteral("09"));
    row->setIndex(12);
    QCOMPARE(index->text(), QStringLiteral("12"));

    auto *duration = row->findChild<QLabel *>(QStringLiteral("downloadingDuration"));
    row->setDuration(QStringLiteral("03:25"));
    QVERIFY(!duration->isHidden());
    // "00:00" stands for an unknown length and hides the label, yet the text is still set. The
    // label must also come back for a real duration, which is why "03:25" is tried first.
    row->setDuration(QStringLiteral("00:00"));
    QVERIFY(duration->isHidden());
    QCOMPARE(duration->text(), QStringLiteral("00:00"));

    auto *format = row->findChild<QLabel *>(QStringLiteral("downloadingFormatLabel"));
    auto *icon = row->findChild<QLabel *>(QStringLiteral("label_6"));
    auto *quality = row->findChild<QLabel *>(QStringLiteral("downloadingQuality"));
    // The format arrives in lower case and is shown in capitals. It also picks the icon, so going
    // from mp4 to mp3 on one row checks that the earlier style is replaced.
    row->setFormat(QStringLiteral("mp4"));
    QCOMPARE(format->text(), QStringLiteral("MP4"));
    QVERIFY(icon->styleSheet().contains(QLatin1String("video.png")));
    row->setFormat(QStringLiteral("mp3"));
    QCOMPARE(format->text(), QStringLiteral("MP3"));
    QVERIFY(icon->styleSheet().contains(QLatin1String("audio.png")));
    QVERIFY(quality->styleSheet().contains(QLatin1String("rgba(14, 116, 200, 1)")));

    row->setProgress(45);
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("link_progesstxt"))->text(), QStringLiteral("45%"));
    row->setSourceUrl(QStringLiteral("https://site.example/v/1\"quality\":720"));
    QCOMPARE(row->sourceUrl(), QStringLiteral("https://site.example/v/1"));
    delete row;
}

void TestDownloadingRow::titleIsPlainText()
{
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    const QString title = QStringLiteral("<img src=x> & <b>bold</b>");
    // Titles come from web pages and may hold markup characters. The label has a plain text format
    // and needs no escaping; a tool tip has no such setting and would be drawn as rich text.
    row->setTitle(title);
    auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingTitle"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), title);
    // The title must be escaped in the tool tip, so that <b> reaches it as &lt;b&gt; and is read
    // as typed instead of turning the text bold.
    QVERIFY(label->toolTip().contains(QLatin1String("&lt;img src=x&gt; &amp; &lt;b&gt;bold&lt;/b&gt;")));
    QVERIFY(!label->toolTip().contains(QLatin1String("<b>bold")));

    // A title wider than the row is elided at the right.
    row->setTitle(QString(400, QLatin1Char('w')));
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    delete row;
}

void TestDownloadingRow::errorStatus_data()
{
    QTest::addColumn<int>("code");
    // The value put into the item's loginWaitMark before the failure is shown: -1 for no mark, 0
    // for a log-in that has just been made.
    QTest::addColumn<int>("marker");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("login");
    QTest::addColumn<int>("codeAfter");
    QTest::newRow("log-in required") << 10003 << -1 << "Download requires login to the source site." << true
                                     << 10003;
    QTest::newRow("private video") << 100032 << -1 << "This is a private video." << true << 100032;
    // The same code as the row above, but with the mark at 0: the row goes back to waiting, hides
    // the log-in button and forgets the code, hence the 0 at the end.
    QTest::newRow("private video after log-in") << 100032 << 0 << "Waiting in queue" << false << 0;
    QTest::newRow("no access") << 10005 << -1 << "No access to this content." << false << 10005;
    QTest::newRow("no access too") << 30005 << -1 << "No access to this content." << false << 30005;
    QTest::newRow("write error")
        << 23 << -1 << "The file could not be saved. Check the download folder and its free space. (code 23) Retry >"
        << false << 23;
    QTest::newRow("file not opened")
        << 98 << -1 << "The file could not be saved. Check the download folder and its free space. (code 98) Retry >"
        << false << 98;
    QTest::newRow("connection cut") << 18 << -1 << "The connection to the server broke off. (code 18) Retry >"
                                    << false << 18;
    QTest::newRow("ssl error") << 35 << -1
                               << "A secure connection to the server could not be made. (code 35) Retry >" << false
                               << 35;
    // Here the link offers a report, while the four failures above offer another try. The log-in
    // and access errors have neither a link nor a code in their text.
    QTest::newRow("not found") << 404 << -1 << "The file is no longer on the server. (code 404) Report >" << false
                               << 404;
    QTest::newRow("unknown code") << 999 << -1 << "The download failed. (code 999) Report >" << false << 999;
}

void TestDownloadingRow::errorStatus()
{
    QFETCH(int, code);
    QFETCH(int, marker);
    QFETCH(QString, status);
    QFETCH(bool, login);
    QFETCH(int, codeAfter);
    const int fileId = ++m_nextId;
    // Built here and not by makeRow, because the mark has to be in the item before the row shows
    // its failure, and because the test reads the item again afterwards.
    LibraryItemPtr item = memoryItem(fileId, 0x40);
    item->loginWaitMark = marker;
    DownloadingOperateWd *row = makeRow(fileId, 0x40, item);
    // The code goes in first, since showFailure builds the message from it.
    row->setHttpCode(code);
    row->showFailure();
    QCOMPARE(plainStatus(row), status);
    // A failure keeps no words to translate: it is built from its code.
    QCOMPARE(row->statusKey, marker == 0 ? status : QString());
    // failureShown tells a failure message from an ordinary status; a row sent back to waiting
    // must not count as failed.
    QCOMPARE(row->failureShown(), marker != 0);
    QCOMPARE(!row->findChild<QPushButton *>(QStringLiteral("downloading_login_btn"))->isHidden(), login);
    QCOMPARE(row->httpCode(), codeAfter);
    // The mark is good for one failure and is back at -1 afterwards. If it stayed at 0, a private
    // video would return to waiting after each failure and the user would never be told.
    QCOMPARE(item->loginWaitMark, -1);
    if (marker == 0) {
        // The next log-in error is shown as one again.
        row->setHttpCode(code);
        row->showFailure();
        QCOMPARE(plainStatus(row), QStringLiteral("This is a private video."));
    }
    // A failure is built anew from its code, so without a new translator the message must come out
    // the same, with its code and link intact.
    row->languageChanged();
    QCOMPARE(plainStatus(row), marker == 0 ? QStringLiteral("This is a private video.") : status);
    // Clicks on log-in and access errors do nothing.
    if (code == 10003 || code == 100032 || code == 10005) {
        QSignalSpy clicked(row, &DownloadingOperateWd::oprateBtnClicked);
        row->onDownloadingStatusClicked();
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }
    delete row;
}

void TestDownloadingRow::retryClickResumes_data()
{
    // These are the codes whose message ends in the retry link in errorStatus_data. A code added
    // to one table as a retry belongs in the other too.
    QTest::addColumn<int>("code");
    QTest::newRow("write error") << 23;
    QTest::newRow("file not opened") << 98;
    QTest::newRow("connection cut") << 18;
    QTest::newRow("ssl error") << 35;
}

void TestDownloadingRow::retryClickResumes()
{
    QFETCH(int, code);
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x40);
    row->setHttpCode(code);
    row->showFailure();
    // A report link would open its dialog, modally, on the click.
    QVERIFY2(plainStatus(row).endsWith(QLatin1String("Retry >")), qPrintable(plainStatus(row)));
    // Created after showFailure, so only the signal caused by the click is counted.
    QSignalSpy clicked(row, &DownloadingOperateWd::oprateBtnClicked);
    // StdLabel is the class that reports clicks. A real mouse click on it also tests the
    // connection to the row's slot, which the tests that call onDownloadingStatusClicked directly
    // pass over.
    auto *status = row->findChild<StdLabel *>(QStringLiteral("downloadingStatus"));
    QTest::mouseClick(status, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(1).value<PROGRESS_STATE>(), PROGRESS_DOWNLOADING);
    delete row;
}

void TestDownloadingRow::hoverEndsWithoutALeaveEvent_data()
{
    RowHoverCheck::addCases();
}

// Under the pointer the row shows the percentage in place of its other
// text.
void TestDownloadingRow::hoverEndsWithoutALeaveEvent()
{
    QFETCH(bool, viaDialog);
    // Hovering needs a real window on screen, so the row is moved out of m_page into this one. The
    // window is on the stack and owns the row, which is why there is no delete at the end.
    QWidget window;
    window.setGeometry(100, 100, 1000, 300);
    const int fileId = ++m_nextId;
    DownloadingOperateWd *row = makeRow(fileId, 0x40);
    // Done before the window is shown, so that the row appears along with it. A widget given to a
    // parent that is already visible stays hidden until it is shown itself.
    row->setParent(&window);
    row->move(0, 0);
    // Puts the pointer outside the window first. Were it resting where the row appears, the row
    // would start out hovered.
    QCursor::setPos(window.geometry().bottomRight() + QPoint(200, 200));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *percent = row->findChild<QLabel *>(QStringLiteral("link_progesstxt"));
    auto *other = row->findChild<QLabel *>(QStringLiteral("link_progesstxt_2"));
    QVERIFY(percent && other);
    // One of the two labels is in view at a time, so exactly one must be hidden before the hover
    // starts.
    QVERIFY(percent->isHidden() != other->isHidden());
    // The lambda tells the shared check whether the row looks hovered: percentage shown, other
    // text hidden. Both are asked for, so a row stuck halfway does not count as hovered.
    RowHoverCheck::endsWithoutALeaveEvent(
        &window, row, [percent, other] { return !percent->isHidden() && other->isHidden(); }, viaDialog,
        QRect(300, 600, 300, 200));
}

void TestDownloadingRow::deferredDeletion()
{
    QWidget window;
    window.setGeometry(100, 100, 1000, 300);
    // Read beforehand, since the counter runs on across tests and only its growth says that this
    // row was caught.
    const int fenced = FreedMemoryFence::fencedCount();
    // The fence is armed with the exact size of a row and only around makeRow, so that the row's
    // own block is what it picks up and not the allocations of the rest of the test.
    FreedMemoryFence::arm(sizeof(DownloadingOperateWd));
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x40);
    FreedMemoryFence::disarm();
    // Where the fence is available the row must have been caught by it, or a later access to freed
    // memory would go unnoticed. Where it is not, the test still runs, without that extra check.
    QVERIFY(FreedMemoryFence::fencedCount() > fenced || !FreedMemoryFence::available());
    row->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *percent = row->findChild<QLabel *>(QStringLiteral("link_progesstxt"));
    QVERIFY(percent);
    RowHoverCheck::deferredDeletion(row, [percent] { return !percent->isHidden(); });
}

void TestDownloadingRow::reportClickOpensDialog()
{
    const int fileId = ++m_nextId;
    LibraryItemPtr item = memoryItem(fileId, 0x40);
    item->format = QStringLiteral("webm");
    item->spec_quality = 720;
    // A QPointer turns null when the row is deleted. The callback below deletes it, and the last
    // checks ask whether that happened.
    QPointer<DownloadingOperateWd> row = makeRow(fileId, 0x40, item);
    row->setSourceUrl(item->sourceUrl);
    row->show();

    // Holds what the dialog was given, copied while it is open, because the dialog is gone by the
    // end. The -1 values make the comparisons fail if no report dialog ever came up.
    struct Seen
    {
        int code = -1;
        QString url, format;
        int quality = -1;
        QPointer<QWidget> dialog;
    } seen;
    // A code inside 200 to 399 opens nothing.
    row->setHttpCode(302);
    row->showFailure();
    row->onDownloadingStatusClicked();
    QVERIFY(!QApplication::activeModalWidget());

    row->setHttpCode(404);
    row->showFailure();
    // Set up before the click, because the click does not return while the dialog is open; the
    // callback has to run from within the dialog's own event loop.
    whenModalOpens(this, [&seen, &row](QWidget *box) {
        if (auto *dialog = qobject_cast<ReportAnIssue *>(box)) {
            seen.code = dialog->errorCode();
            seen.url = dialog->url();
            seen.format = dialog->format();
            seen.quality = dialog->quality();
            seen.dialog = dialog;
        }
        // The row goes while the dialog is open: closing must not touch it.
        delete row;
        box->close();
    });
    // Returns once the callback has closed the dialog, by which time the row no longer exists. The
    // slot may therefore not use any member of the row after the dialog.
    row->onDownloadingStatusClicked();
    QCOMPARE(seen.code, 404);
    // The item outlives the row because the test holds it too, so its address can still be
    // compared here.
    QCOMPARE(seen.url, item->sourceUrl);
    QCOMPARE(seen.format, QStringLiteral("webm"));
    QCOMPARE(seen.quality, 720);
    QVERIFY(!row);
    // The dialog is deleted once closed.
    QTRY_VERIFY(!seen.dialog);
}

void TestDownloadingRow::live_data()
{
    QTest::addColumn<bool>("httpLive");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("live");
    QTest::newRow("live with a duration") << true << "01:00" << "https://site.example/a" << true;
    QTest::newRow("twitch without duration") << true << "" << "https://www.twitch.tv/someone" << true;
    QTest::newRow("kick without duration") << true << "" << "https://kick.com/someone" << true;
    QTest::newRow("other site without duration") << true << "" << "https://site.example/a" << false;
    QTest::newRow("not live") << false << "01:00" << "https://www.youtube.com/watch?v=1" << false;
}

void TestDownloadingRow::live()
{
    QFETCH(bool, httpLive);
    QFETCH(QString, duration);
    QFETCH(QString, url);
    QFETCH(bool, live);
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    row->setDuration(duration);
    row->setSourceUrl(url);
    // Comes last, once the duration and the address that the decision depends on are in the row.
    row->setLive(httpLive);
    QCOMPARE(!row->findChild<QLabel *>(QStringLiteral("downloading_live_lab"))->isHidden(), live);
    // A live row swaps the operate button for the end button, so the two must never be in view
    // together.
    QCOMPARE(!row->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isHidden(), live);
    QCOMPARE(!row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->isHidden(), !live);
    delete row;
}

void TestDownloadingRow::endDownloadStopsBothTasks()
{
    // Two slow transfers stand for a live task's two engine tasks.
    m_server.setRoute(QStringLiteral("/live/a.ts"), TestServer::Route::generated(4000000, 60000));
    m_server.setRoute(QStringLiteral("/live/b.ts"), TestServer::Route::generated(4000000, 60000));
    m_server.setRoute(QStringLiteral("/live/pace.ts"), TestServer::Route::generated(4000000, 60000));
    Zarovudoridera *engine = Zarovudoridera::instance();
    const QString folder = QDir::homePath() + QStringLiteral("/live/");
    QDir().mkpath(folder);
    const int first = engine->downloadFile(m_server.url(QStringLiteral("/live/a.ts")), folder + QStringLiteral("a.ts"),
                                           QString(), false, 0, 0);
    const int second = engine->downloadFile(m_server.url(QStringLiteral("/live/b.ts")),
                                            folder + QStringLiteral("b.ts"), QString(), false, 0, 0);
    // A transfer that could not be started gives a negative id, and the counters below would wait
    // for it in vain.
    QVERIFY(first >= 0 && second >= 0);
    ProgressCounter firstProgress(first);
    ProgressCounter secondProgress(second);
    // Both must really be running before they are stopped. Otherwise the later check for -1 would
    // also pass for a task that had not begun.
    QTRY_VERIFY_WITH_TIMEOUT(firstProgress.count() > 0 && secondProgress.count() > 0, 10000);

    const int fileId = ++m_nextId;
    LibraryItemPtr item = memoryItem(fileId, 0x1);
    // The two ids are kept in different places: the first in the item, the second in DataManage
    // under the file id. Ending the download has to look up both, or one transfer would go on
    // writing.
    item->setDownloadCallbackId(first);
    DataManage::instance()->setSecondTaskId(fileId, second);
    // 1 stands for a remembered answer and 0 makes the row ask. The setting is shared by the whole
    // run, so each of the two tests on ending a download sets the value it needs.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(1);
    DownloadingOperateWd *row = makeRow(fileId, 0x1, item);
    // Remembered: no question.
    row->onEndDownloadClicked();
    QVERIFY(!QApplication::activeModalWidget());
    // Both transfers end: a further stop finds nothing running.
    QTRY_VERIFY_WITH_TIMEOUT(engine->stopDownload(first) == -1 && engine->stopDownload(second) == -1, 10000);
    // Read only after both transfers have ended, so that a last report on the way to the stop is
    // not taken for a transfer that kept going.
    const int a = firstProgress.count();
    const int b = secondProgress.count();
    // A transfer that kept going would report again within the engine's
    // next few ticks: a third one's reports show those ticks have passed.
    const int pace = engine->downloadFile(m_server.url(QStringLiteral("/live/pace.ts")),
                                          folder + QStringLiteral("pace.ts"), QString(), false, 0, 0);
    QVERIFY(pace >= 0);
    ProgressCounter paceProgress(pace);
    QTRY_VERIFY_WITH_TIMEOUT(paceProgress.count() >= 5, 10000);
    // Stopped by hand, as it belongs to no row and would otherwise run on into the following
    // tests.
    engine->stopDownload(pace);
    QCOMPARE(firstProgress.count(), a);
    QCOMPARE(secondProgress.count(), b);
    // Takes the second id out of the shared DataManage again, so that it does not name a finished
    // task.
    DataManage::instance()->setSecondTaskId(fileId, -1);
    delete row;
}

void TestDownloadingRow::endDownloadDeclinedStopsNothing()
{
    m_server.setRoute(QStringLiteral("/live/c.ts"), TestServer::Route::generated(4000000, 60000));
    const QString folder = QDir::homePath() + QStringLiteral("/live/");
    QDir().mkpath(folder);
    const int task = Zarovudoridera::instance()->downloadFile(m_server.url(QStringLiteral("/live/c.ts")),
                                                              folder + QStringLiteral("c.ts"), QString(), false, 0, 0);
    ProgressCounter progress(task);
    // Waits for a first report, so that there is a running transfer which a wrong stop could end.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 10000);
    const int fileId = ++m_nextId;
    LibraryItemPtr item = memoryItem(fileId, 0x1);
    item->setDownloadCallbackId(task);
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(0);
    DownloadingOperateWd *row = makeRow(fileId, 0x1, item);
    bool asked = false;
    // Notes whether the right box came up before pressing cancel. Any other modal window would
    // leave asked at false and fail the test.
    whenModalOpens(this, [&asked](QWidget *box) {
        asked = box->objectName() == QLatin1String("StopDownloadMessageBox");
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    });
    row->onEndDownloadClicked();
    QVERIFY(asked);
    // Counted after the box has closed. The transfer has to report at least once more, which it
    // can only do if declining left it running.
    const int before = progress.count();
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > before, 5000);
    Zarovudoridera::instance()->stopDownload(task);
    delete row;
}

void TestDownloadingRow::loginHandsOnlyWebAddresses_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("loginUrl");
    QTest::addColumn<bool>("handed");
    QTest::newRow("https") << 10003 << "https://accounts.example/login" << true;
    QTest::newRow("http, private video") << 100032 << "http://accounts.example/login" << true;
    QTest::newRow("script") << 10003 << "javascript:alert(1)" << false;
    QTest::newRow("file") << 10003 << "file:///etc/passwd" << false;
    QTest::newRow("no host") << 10003 << "https:///login" << false;
    QTest::newRow("not a log-in code") << 404 << "https://accounts.example/login" << false;
}

void TestDownloadingRow::loginHandsOnlyWebAddresses()
{
    QFETCH(int, code);
    QFETCH(QString, loginUrl);
    QFETCH(bool, handed);
    const int fileId = ++m_nextId;
    LibraryItemPtr item = memoryItem(fileId, 0x40);
    // For a log-in failure the item's error text holds the address of the log-in page. It comes
    // from outside the program, hence the checks before it is handed to the browser.
    item->errorText = loginUrl;
    DownloadingOperateWd *row = makeRow(fileId, 0x40, item);
    row->setHttpCode(code);
    // The signal comes from an object shared by the whole program, so the spy is made anew for
    // each table row and starts from zero.
    QSignalSpy login(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
    // Called directly, so that the slot's own check of the code is tested too: with 404 the log-in
    // button is not on offer at all.
    row->onPrivateVideoLoginClicked();
    QCOMPARE(login.size(), handed ? 1 : 0);
    if (handed)
        QCOMPARE(login.first().first().toString(), loginUrl);
    delete row;
}

void TestDownloadingRow::snapshotFromServerAndCache()
{
    m_server.setRoute(QStringLiteral("/thumb/1.png"),
                      TestServer::Route::text(pngOf(Qt::darkCyan, QSize(160, 90)), "image/png"));
    const QString url = m_server.url(QStringLiteral("/thumb/1.png"));
    // A file left in the cache under this address would be shown at once, and the server would
    // never be asked.
    QFile::remove(StoragePath::snapshotPath(url));

    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    row->setMediaLocation(MEDIA_VIDEO | MEDIA_DOWNLOADING);
    auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingSnapshot"));
    row->setSnapshot(url);
    row->setSnapshot(url); // pending: not asked twice
    QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap(Qt::ReturnByValue).isNull(), 10000);
    // The 160 by 90 picture is fitted to the label: 124 * 90 / 160 = 69.75, which makes 70 rows of
    // pixels.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(124, 70));
    QCOMPARE(m_server.requestCount(QStringLiteral("/thumb/1.png")), 1);
    // The picture must also have been written to the cache as a readable file, since the second
    // row below depends on it.
    QVERIFY(!QImage(StoragePath::snapshotPath(url)).isNull());

    // A second row finds the cached file and asks nothing.
    DownloadingOperateWd *other = makeRow(++m_nextId, 0x1);
    other->setMediaLocation(MEDIA_VIDEO | MEDIA_DOWNLOADING);
    other->setSnapshot(url);
    auto *otherLabel = other->findChild<QLabel *>(QStringLiteral("downloadingSnapshot"));
    QTRY_VERIFY(!otherLabel->pixmap(Qt::ReturnByValue).isNull());
    // Still 1: the picture came from the file and not from a second transfer.
    QCOMPARE(m_server.requestCount(QStringLiteral("/thumb/1.png")), 1);
    // An address that is no web address is never asked.
    other->setSnapshot(QString());
    delete row;
    delete other;
}

void TestDownloadingRow::deadThumbnailIsAskedThreeTimes()
{
    m_server.setRoute(QStringLiteral("/thumb/dead.jpg"), TestServer::Route::text("gone", "text/plain", 404));
    const QString url = m_server.url(QStringLiteral("/thumb/dead.jpg"));
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    row->setSnapshot(url);
    // Three requests are the first attempt and two retries, the retries coming after the delay set
    // in initTestCase.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(QStringLiteral("/thumb/dead.jpg")), 3, 10000);
    // The third failure has reached the row.
    QTRY_VERIFY(!row->awaitsPicture(StoragePath::snapshotPath(url)));
    // Updates of the task keep calling setSnapshot; nothing more is asked,
    // neither at once nor after the retry delay.
    for (int i = 0; i < 5; ++i)
        row->setSnapshot(url);
    // Lets timers run for three times the retry delay of 100, so a fourth attempt, if one were
    // planned, would have been started by now.
    QVERIFY(runTimersDueWithin(300));
    // Another transfer through the same engine reaches the server, so a request queued before it
    // would have been counted as well.
    QVERIFY(engineTransferArrives(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/thumb/dead.jpg")), 3);
    delete row;
}

void TestDownloadingRow::brokenCachedFaviconIsFetchedAgain()
{
    m_server.setRoute(QStringLiteral("/favicon.ico"), TestServer::Route::text(pngOf(Qt::red, QSize(32, 32)), "image/png"));
    const QString url = m_server.url(QStringLiteral("/favicon.ico"));
    // Site icons share the cache used for snapshots, with the file name derived from the address
    // in the same way.
    const QString cache = StoragePath::snapshotPath(url);
    QFile broken(cache);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    row->setFavicon(url);
    // A request shows that the row tried to read the cached file and turned it down. Had it only
    // looked whether the file exists, it would have asked nothing and stayed without an icon.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(QStringLiteral("/favicon.ico")), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QImage(cache).isNull(), 10000);
    auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingFavicon"));
    // The label is filled after the file is written, so this polls too. The pixel (16, 16) lies
    // inside the icon and tells it from the placeholder.
    QTRY_COMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(16, 16), QColor(Qt::red));
    delete row;
}

void TestDownloadingRow::siteIconThatIsNoPictureKeepsTheGlobe()
{
    m_server.setRoute(QStringLiteral("/page-icon.ico"), TestServer::Route::text("<html>no icon</html>", "text/html"));
    const QString url = m_server.url(QStringLiteral("/page-icon.ico"));
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingFavicon"));
    // The placeholder is taken before any address is set. It must not be null, or the comparison
    // at the end would also pass for an empty label.
    const QImage globe = label->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!globe.isNull());
    row->setFavicon(url);
    // The answer has to have been asked for first; otherwise an untouched globe would prove
    // nothing.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/page-icon.ico"), 1, 10000));
    QVERIFY(engineTransferArrives(m_server));
    // The transfer's end and the row's re-show timer have run.
    QTRY_VERIFY_WITH_TIMEOUT(!row->awaitsPicture(StoragePath::snapshotPath(url)), 10000);
    QVERIFY(runTimersDueWithin(2100));
    // Compares the whole picture, so a cleared or redrawn icon would be noticed as well.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), globe);
    delete row;
}

void TestDownloadingRow::bombPictureLeavesThePlaceholders_data()
{
    PictureBomb::addRowBombRows();
}

void TestDownloadingRow::bombPictureLeavesThePlaceholders()
{
    QFETCH(QByteArray, bomb);
    QString thumb;
    QString icon;
    // Puts the two pictures in place and fills in the addresses under which the row is to ask for
    // them.
    QVERIFY(PictureBomb::serveRowBomb(m_server, bomb, &thumb, &icon));
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x1);
    auto *snapshot = row->findChild<QLabel *>(QStringLiteral("downloadingSnapshot"));
    auto *favicon = row->findChild<QLabel *>(QStringLiteral("downloadingFavicon"));
    const QImage globe = favicon->pixmap(Qt::ReturnByValue).toImage();

    // Made before the row gets an address, so that both calls of held() cover what loading the
    // pictures does.
    const PictureBomb::Bounds bounds;
    // Set up before the first request, so that no finished transfer is missed. Two are awaited
    // below, one for each address.
    QueuedSpy ended(Zarovudoridera::instance(), &Zarovudoridera::sDownloadDone);
    // Updates of the task pass both addresses again and again.
    for (int i = 0; i < 3; ++i) {
        row->setSnapshot(thumb);
        row->setFavicon(icon);
    }
    QVERIFY(runTimersDueWithin(100));
    QVERIFY(bounds.held());
    // Refused from the cache and removed, fetched once more, refused again.
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() >= 2, 20000);
    // A refused file may not stay in the cache, where the next row with the same address would
    // pick it up again.
    QTRY_VERIFY(!QFile::exists(StoragePath::snapshotPath(thumb)) && !QFile::exists(StoragePath::snapshotPath(icon)));
    // Passes the addresses again after the refusal. The row must remember that they failed, or
    // each update of the task would start another transfer.
    for (int i = 0; i < 3; ++i) {
        row->setSnapshot(thumb);
        row->setFavicon(icon);
    }
    // Past a turn of the row's re-show timer.
    QVERIFY(runTimersDueWithin(2100));
    // The two placeholders differ: an empty label for the snapshot, the globe for the site icon.
    QVERIFY(snapshot->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(favicon->pixmap(Qt::ReturnByValue).toImage(), globe);
    QVERIFY(engineTransferArrives(m_server));
    // The server counts by path, so the path is taken out of the full address. One request for
    // each picture means the updates after the refusal asked for nothing.
    QCOMPARE(m_server.requestCount(QUrl(thumb).path()), 1);
    QCOMPARE(m_server.requestCount(QUrl(icon).path()), 1);
    QVERIFY(bounds.held());
    delete row;
}

void TestDownloadingRow::rowsShareOneSiteIconTransfer()
{
    // The icon is held back until both rows have asked: the second row
    // comes while the first one's transfer runs.
    const auto release = QSharedPointer<QSemaphore>::create();
    const QByteArray icon = pngOf(Qt::blue, QSize(16, 16));
    // The handler stays with the server after the test has returned, so it holds the semaphore and
    // the icon by value instead of referring to locals of the test.
    m_server.setHandler(QStringLiteral("/shared.ico"), [release, icon](const TestServer::Request &) {
        // Waits for the test to let it go, but not for ever: if a check fails before release() is
        // called, the server still gets to answer.
        release->tryAcquire(1, 10000);
        return TestServer::Route::text(icon, "image/png");
    });
    const QString url = m_server.url(QStringLiteral("/shared.ico"));
    QFile::remove(StoragePath::snapshotPath(url));
    DownloadingOperateWd *first = makeRow(++m_nextId, 0x1);
    DownloadingOperateWd *second = makeRow(++m_nextId, 0x1);
    first->setFavicon(url);
    // The request has arrived and is being held, so the second row is certain to ask in the middle
    // of the transfer.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/shared.ico"), 1, 10000));
    second->setFavicon(url);
    // Only now may the answer go out. Released earlier, the second row could find the finished
    // file in the cache, and sharing a running transfer would not be tested.
    release->release();
    for (DownloadingOperateWd *row : {first, second}) {
        auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingFavicon"));
        QTRY_COMPARE_WITH_TIMEOUT(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::blue),
                                  10000);
    }
    // Both rows show the icon, yet the server was asked once: the end of the transfer has to reach
    // the row that did not start it as well.
    QCOMPARE(m_server.requestCount(QStringLiteral("/shared.ico")), 1);
    delete first;
    delete second;
}

namespace {
// Translates a few texts of the row's context into Italian.
class ItalianRow : public QTranslator
{
public:
    // A null string means that there is no translation here, and Qt then falls back to the source
    // text. The context is compared first, so the same words under another class stay in English.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "DownloadingWd") == 0 && qstrcmp(source, "Converting music ...") == 0)
            return QStringLiteral("Conversione musica ...");
        if (qstrcmp(context, "DownloadingOperateWd") != 0)
            return QString();
        static const QHash<QString, QString> texts{{QStringLiteral("Paused"), QStringLiteral("In pausa")},
                                                   {QStringLiteral("Login"), QStringLiteral("Accedi adesso")},
                                                   {QStringLiteral("Delete"), QStringLiteral("Elimina")}};
        // A text that is not in the table gives a null string, which again leaves it untranslated.
        return texts.value(QString::fromUtf8(source));
    }
    // A QTranslator that has loaded no file counts as empty, and Qt does not treat installing an
    // empty one as a change of language.
    bool isEmpty() const override { return false; }
};
} // namespace

void TestDownloadingRow::languageChangeTranslatesTheStatus()
{
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x2);
    QCOMPARE(statusText(row), QStringLiteral("Paused"));
    ItalianRow italian;
    QCoreApplication::installTranslator(&italian);
    // The status is not bound to the translator; the row has to look its texts up again when told
    // to.
    row->languageChanged();
    QCOMPARE(statusText(row), QStringLiteral("In pausa"));
    // The key stays in English. If it took on the translated text, the next change of language
    // would find no entry for it.
    QCOMPARE(row->statusKey, QStringLiteral("Paused"));
    auto *login = row->findChild<QPushButton *>(QStringLiteral("downloading_login_btn"));
    QCOMPARE(login->text(), QStringLiteral("Accedi adesso"));
    // A longer text widens the button past its 56 pixels.
    QCOMPARE(login->width(), login->fontMetrics().horizontalAdvance(login->text()) + 12);
    // Tool tips are set in code just as the texts are, so they need the same renewal.
    QVERIFY(row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->toolTip().contains(
        QLatin1String("Elimina")));
    // A progress line set by the Downloading page keeps its own context.
    row->statusKey = QStringLiteral("Converting music ...");
    // The key is known only under the context DownloadingWd, so the row has to look there as well
    // as under its own; with its own alone the line would stay in English.
    row->languageChanged();
    QCOMPARE(statusText(row), QStringLiteral("Conversione musica ..."));
    // The translator is a local object and has to be taken out of the application before it goes;
    // left installed, it would also translate the texts of later tests.
    QCoreApplication::removeTranslator(&italian);
    delete row;
}

void TestDownloadingRow::unwritableFolderStatus()
{
    DownloadingOperateWd *row = makeRow(++m_nextId, 0x40);
    // The markup is part of the folder's name. Put into the rich text status unescaped, it would
    // vanish and leave "usb" in bold, a folder that does not exist.
    const QString folder = QStringLiteral("/media/<b>usb</b>/");
    row->setHttpCode(SaveFolder::kFolderNotWritableCode);
    // With this code the error text carries the folder's name, so both have to be set before
    // showFailure builds the message.
    row->setErrorText(folder);
    row->showFailure();
    // The folder's message, the folder's name as it is written, no report
    // link; a language change keeps it.
    auto *status = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    QTextDocument shown;
    shown.setHtml(status->text());
    // Reading the markup back gives exactly the plain message, which holds only if the name was
    // escaped once, neither less nor more.
    QCOMPARE(shown.toPlainText(), SaveFolder::refusalText(folder));
    QVERIFY(shown.toPlainText().contains(QStringLiteral("/media/<b>usb</b>")));
    row->languageChanged();
    shown.setHtml(status->text());
    QCOMPARE(shown.toPlainText(), SaveFolder::refusalText(folder));
    QSignalSpy clicked(row, &DownloadingOperateWd::oprateBtnClicked);
    // The message has no link, so a click must neither start the download again nor open the
    // report dialog.
    row->onDownloadingStatusClicked();
    QCOMPARE(clicked.size(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    delete row;
}

// Creates the QApplication that widgets need and runs the slots. As the class with Q_OBJECT is
// defined in a source file and not in a header, the moc output has to be included below it.
QTEST_MAIN(TestDownloadingRow)
#include "tst_downloading_row.moc"
