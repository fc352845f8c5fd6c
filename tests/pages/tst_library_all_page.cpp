/*
 * Exercises the page that lists downloaded files, with real files and database rows made by a
 * download fixture. Items are created with entries(), handed to a fresh page through loadItems(),
 * and then changed by clicks, by direct calls or by signals that the test emits in the name of the
 * download manager, the playlist and the scroll bar. The page counts all its items but builds rows
 * for a window of them, 20 at first, so itemCount() and the number of rows are checked separately.
 * Results are read from the rows, the stored states and the files on disk.
 */
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "pages/downloaded/DownloadedWd.h"
#include "store/Playlist.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/LibraryPagesTestSupport.h"
#include "tests/support/SelectedRowGround.h"
#include "tests/support/TimerTurns.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextDocument>
#include <QWheelEvent>

using namespace LibraryTest;

// The All page standalone: its growing row window, arrivals, search, Delete
// All, plays and opens, single deletions and the missing-file walk.
class TestLibraryAllPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstFillAndScrolling();
    void wheelMovesAtTheDesktopsPace();
    void arrivalWhileShortOrFull();
    void sizeFollowsItsItem();
    void search_data();
    void search();
    void noMatchShowsTextAsTyped();
    void deleteAllKeepsLateArrival();
    void deleteAllRefused();
    void play_data();
    void play();
    void deleteOneRowRefills();
    void missingFiles();
    void followsManagerAndPlayer();
    void clickedRowStaysReadable();

private:
    // Makes n files with their library rows and returns the items without giving them to a page.
    QList<LibraryItemPtr> entries(int n, int kind = MEDIA_AUDIO, const QString &suffix = QStringLiteral("mp3"));
    // The returned pointer is good until the next newPage() or init(), which destroy the page.
    DownloadedWd *newPage();

    TestServer m_server;
    // The id of the download folder as a storage location; the items are filed under it.
    int m_locationId = 0;
    // Raised for each new group of files and never reset, so names do not clash between tests that
    // share one folder.
    int m_stem = 0;
    std::unique_ptr<DownloadedWd> m_page;
};

void TestLibraryAllPage::initTestCase()
{
    QVERIFY(DownloadFixture::setUp(m_server));
    m_locationId = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    QVERIFY(m_locationId > 0);
    // Shortens the pause of the missing-file walk to 5 ms, so missingFiles need not wait long for
    // it.
    LibraryListPage::setInvalidFilePauseMs(5);
}

void TestLibraryAllPage::cleanupTestCase()
{
    // The page listens to the download manager, so it goes before the fixture is torn down.
    m_page.reset();
    DownloadFixture::tearDown();
}

void TestLibraryAllPage::init()
{
    // Drops the page of the test before, so it cannot react to signals emitted by the next one.
    m_page.reset();
}

QList<LibraryItemPtr> TestLibraryAllPage::entries(int n, int kind, const QString &suffix)
{
    // One stem for each call, "item1", then "item2". The titles contain it, which
    // clickedRowStaysReadable uses to find its rows by the word "item".
    return addEntries(m_locationId, n, kind, QStringLiteral("item%1").arg(++m_stem), suffix);
}

DownloadedWd *TestLibraryAllPage::newPage()
{
    // The new page is built before reset() destroys the old one, so for a moment both exist.
    m_page.reset(new DownloadedWd);
    m_page->resize(900, 600);
    m_page->show();
    return m_page.get();
}

void TestLibraryAllPage::firstFillAndScrolling()
{
    const QList<LibraryItemPtr> items = entries(25);
    QCOMPARE(items.size(), 25);
    DownloadedWd *page = newPage();
    QSignalSpy counts(page, &LibraryListPage::sUpdateTableWidgetCount);
    page->loadItems(items);
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 20));
    QCOMPARE(rowIds(page->pageList()), idsOf(items, 0, 20));
    // The second number is the total, not the rows built. The third is -1 while no search is on;
    // during a search it is the number of matches.
    QCOMPARE(counts.last(), (QList<QVariant>{0, 25, -1}));

    // Each step at the bottom adds the next row, up to row 25.
    for (int step = 0; step < 8; ++step)
        emit page->pageList()->sScrollBarMax();
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 25));
    // The top of a window that starts at the first item adds nothing.
    emit page->pageList()->sScrollBarMin();
    QCOMPARE(page->pageList()->count(), 25);
}

namespace {

// The number shown by the row at the top of the list's view.
int topRowNumber(QListWidget *list)
{
    // The point lies in the viewport, one pixel below its top edge, so a row that is partly
    // scrolled out still counts as the top one. With no row there the result is -1.
    QListWidgetItem *entry = list->itemAt(QPoint(10, 1));
    auto *row = entry ? qobject_cast<DownloadedOperateWd *>(list->itemWidget(entry)) : nullptr;
    return row ? row->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text().toInt() : -1;
}

// Negative clicks scroll down, positive ones up.
void turnWheel(QListWidget *list, int clicks)
{
    const QPoint pos(50, 50);
    for (int i = 0; i < qAbs(clicks); ++i) {
        // 120 is one notch of a common mouse wheel in Qt's unit, an eighth of a degree.
        QWheelEvent event(pos, list->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, clicks < 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &event);
        // Lets the page react to this notch, and add rows if it has to, before the next one
        // arrives.
        QCoreApplication::processEvents();
    }
}

} // namespace

// A click of the wheel moves as many rows as the desktop's own lists move
// (QApplication::wheelScrollLines), inside the row window and past its
// ends alike, down and back up.
void TestLibraryAllPage::wheelMovesAtTheDesktopsPace()
{
    const int lines = QApplication::wheelScrollLines();
    QVERIFY(lines >= 1);
    // Enough to scroll far beyond the first window: at three lines a click, thirty clicks pass 90
    // rows.
    const QList<LibraryItemPtr> items = entries(160);
    QCOMPARE(items.size(), 160);
    DownloadedWd *page = newPage();
    page->loadItems(items);
    QListWidget *list = page->pageList();
    // Rows have their final places once the window is exposed; before that, the row at a point
    // means little.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(topRowNumber(list), 1);

    turnWheel(list, -1);
    QCOMPARE(topRowNumber(list), 1 + lines);
    // Thirty clicks in all take the list well past its first window.
    turnWheel(list, -29);
    const int down = topRowNumber(list) - 1;
    // One step of tolerance for a click that meets the edge of the window: at three lines, 87 to
    // 90 rows are accepted.
    QVERIFY2(down >= 30 * lines - lines && down <= 30 * lines, qPrintable(QString::number(down)));

    // Back up: a click that meets the window's top short of a full step
    // moves less, so one more click may be needed.
    turnWheel(list, 30);
    // At most one step from the top, row 4 at three lines a click; the click after this has to
    // reach row 1.
    QVERIFY2(topRowNumber(list) <= 1 + lines, qPrintable(QString::number(topRowNumber(list))));
    turnWheel(list, 1);
    QCOMPARE(topRowNumber(list), 1);
}

void TestLibraryAllPage::arrivalWhileShortOrFull()
{
    DownloadedWd *page = newPage();
    page->loadItems(entries(5));
    const LibraryItemPtr fresh = entries(1).first();
    // The test plays the download manager here. The slots run inside the emit, so the row can be
    // checked at once.
    emit DataManage::instance()->sArchivesLibraryItem(fresh);
    QCOMPARE(rowIds(page->pageList()).first(), fresh->insert_time);
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 6));
    QCOMPARE(page->itemCount(), 6);

    // Subtitles alone and unfinished items are not listed on arrival.
    const LibraryItemPtr subtitles = entries(1, MEDIA_SUBTITLE, QStringLiteral("srt")).first();
    emit DataManage::instance()->sArchivesLibraryItem(subtitles);
    LibraryItemPtr unfinished = entries(1).first();
    // Sets one more bit and leaves the others, so the item differs from a finished one in nothing
    // else.
    unfinished->medialocation |= MEDIA_DOWNLOADING;
    emit DataManage::instance()->sArchivesLibraryItem(unfinished);
    QCOMPARE(page->itemCount(), 6);

    // A second page, this time with its window full. From here the first page is gone.
    page = newPage();
    page->loadItems(entries(20));
    const LibraryItemPtr late = entries(1).first();
    emit DataManage::instance()->sArchivesLibraryItem(late);
    QCOMPARE(page->itemCount(), 21);
    // With 20 rows already built, the arrival raises the total to 21 but gets no row, and the list
    // does not jump under the user.
    QCOMPARE(page->pageList()->count(), 20);
    QVERIFY(!rowIds(page->pageList()).contains(late->insert_time));
    // Reaching the top of the list brings the held-back item in as the first row.
    emit page->pageList()->sScrollBarMin();
    QCOMPARE(rowIds(page->pageList()).first(), late->insert_time);
}

// A song's tags are written after it is filed and listed: its row shows
// the size it has then, not the one it was filed with.
void TestLibraryAllPage::sizeFollowsItsItem()
{
    DownloadedWd *page = newPage();
    const QList<LibraryItemPtr> items = entries(5);
    page->loadItems(items);
    // Looks the row up by file id, not by position, and gives an empty text when the item has no
    // row.
    const auto sizeShown = [page](int fileId) {
        QListWidget *list = page->pageList();
        for (int r = 0; r < list->count(); ++r) {
            auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(r)));
            if (row && row->getFileId() == fileId)
                return row->findChild<QLabel *>(QStringLiteral("downloadedSizeLabel"))->text();
        }
        return QString();
    };
    const LibraryItemPtr tagged = items.at(2);
    const QString before = sizeShown(tagged->insert_time);
    // 12 KiB is meant to show in the text; the comparison with the earlier text below fails if
    // rounding hides it.
    tagged->filesize += 12 * 1024;
    emit DataManage::instance()->sUpdateLibraryItem(tagged);
    QCOMPARE(sizeShown(tagged->insert_time), tagged->getSizeText());
    QVERIFY(sizeShown(tagged->insert_time) != before);
    // Its neighbours keep theirs.
    QCOMPARE(sizeShown(items.at(1)->insert_time), items.at(1)->getSizeText());
}

void TestLibraryAllPage::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("matches");
    QTest::newRow("case ignored") << "abc" << QStringList{"ABC song", "xabcx"};
    // The blank is part of the search text: "ab c" does not find "xabcx", and "abc" above does not
    // find "ab c".
    QTest::newRow("blank kept") << "ab c" << QStringList{"ab c"};
    QTest::newRow("none") << "zzz" << QStringList{};
}

void TestLibraryAllPage::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, matches);
    QList<LibraryItemPtr> items;
    for (const QString &title : {QStringLiteral("ab c"), QStringLiteral("xabcx"), QStringLiteral("ABC song")}) {
        // File name and title differ on purpose, so a match comes from the title given here.
        const LibraryItemPtr item = DownloadedTest::addEntry(
            m_locationId, QStringLiteral("s%1-%2.mp3").arg(++m_stem).arg(items.size()), MEDIA_AUDIO, title);
        QVERIFY(item);
        // The newest goes first, so the page gets "ABC song", "xabcx", "ab c", and the matches are
        // expected in that order.
        items.prepend(item);
    }
    DownloadedWd *page = newPage();
    page->loadItems(items);
    QSignalSpy counts(page, &LibraryListPage::sUpdateTableWidgetCount);
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("downloaded_searchEdit"));
    edit->setText(text);

    QStringList titles;
    // The rows lead and the items follow, so the titles come out in the order shown, not in the
    // order of the item list.
    for (int id : rowIds(page->searchList())) {
        for (const LibraryItemPtr &item : items) {
            if (item->insert_time == id)
                titles << item->title;
        }
    }
    QCOMPARE(titles, matches);
    QCOMPARE(rowNumbers(page->searchList()), numbersFrom(1, matches.size()));
    // For "abc" this is 0, 3, 2. A search without matches reports 0, which differs from the -1 of
    // no search.
    QCOMPARE(counts.last(), (QList<QVariant>{0, 3, matches.size()}));
    // Index 1 holds the search list, index 0 the page list.
    QCOMPARE(page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    // Delete All is out of reach during a search, when the user sees just a part of what it would
    // delete.
    QVERIFY(page->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->isHidden());
    // The placeholder belongs to an empty library, not to an empty search result.
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("NoFilesYet"))->isHidden());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("noMatchLabel"))->isVisible(), matches.isEmpty());

    // Clearing brings back the page list with its rows numbered from 1, the count of -1 and the
    // Delete All button.
    page->findChild<QPushButton *>(QStringLiteral("downloaded_clearSearchBtn"))->click();
    QCOMPARE(edit->text(), QString());
    QCOMPARE(page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
    QCOMPARE(counts.last(), (QList<QVariant>{0, 3, -1}));
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 3));
    QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->isHidden());
}

void TestLibraryAllPage::noMatchShowsTextAsTyped()
{
    DownloadedWd *page = newPage();
    page->loadItems(entries(2));
    // Holds markup, an ampersand and a place marker: each would be lost or changed if the text
    // went into the rich-text note unescaped or through a further arg().
    const QString typed = QStringLiteral("<b>%1 & co</b>");
    page->findChild<QLineEdit *>(QStringLiteral("downloaded_searchEdit"))->setText(typed);
    auto *note = page->findChild<QLabel *>(QStringLiteral("noMatchLabel"));
    QVERIFY(note->isVisible());
    QTextDocument shown;
    // Rendering the note as HTML gives what the user reads. Unescaped, the b tags would vanish
    // from the plain text.
    shown.setHtml(note->text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("We couldn't find a match for \"") + typed + QLatin1Char('"'));
}

void TestLibraryAllPage::deleteAllKeepsLateArrival()
{
    const QList<LibraryItemPtr> items = entries(3);
    DownloadedWd *page = newPage();
    page->loadItems(items);
    // Filed now but not yet announced, so the page does not know it when Delete All is clicked.
    const LibraryItemPtr late = entries(1).first();
    QObject owner;
    // The download finishes while the box is open: it was never shown to
    // the user, so it is not deleted.
    answerDeleteBox(&owner, true, [late] { emit DataManage::instance()->sArchivesLibraryItem(late); });
    QSignalSpy counts(page, &LibraryListPage::sUpdateTableWidgetCount);
    page->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->click();

    QCOMPARE(rowIds(page->pageList()), QList<int>{late->insert_time});
    QCOMPARE(page->itemCount(), 1);
    QCOMPARE(counts.last(), (QList<QVariant>{0, 1, -1}));
    QVERIFY(QFile::exists(late->path));
    // The late item keeps its file, its row and its state.
    QCOMPARE(DownloadedTest::storedState(late->insert_time), int(FILE_NEW));
    for (const LibraryItemPtr &item : items) {
        QVERIFY(!QFile::exists(item->path));
        // Deleted rows are no longer visible in the library.
        QCOMPARE(DownloadedTest::storedState(item->insert_time), -1);
    }

    // Deleting the rest empties the page: placeholder shown, tool bar off.
    answerDeleteBox(&owner, true);
    page->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->click();
    QCOMPARE(page->itemCount(), 0);
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("NoFilesYet"))->isVisible());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());
}

void TestLibraryAllPage::deleteAllRefused()
{
    const QList<LibraryItemPtr> items = entries(2);
    DownloadedWd *page = newPage();
    page->loadItems(items);
    QObject owner;
    ModalAutoAnswer *answer = answerDeleteBox(&owner, false);
    page->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->click();
    // Proves that the box was asked. Otherwise a button that does nothing would pass as well.
    QCOMPARE(answer->answered(), 1);
    QCOMPARE(page->pageList()->count(), 2);
    QVERIFY(QFile::exists(items.first()->path));
}

void TestLibraryAllPage::play_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("audio queued") << int(MEDIA_AUDIO) << "mp3" << "queued";
    QTest::newRow("video opened") << int(MEDIA_VIDEO) << "mp4" << "opened";
    QTest::newRow("image opened") << int(MEDIA_IMAGE) << "jpg" << "opened";
    // The suffix outweighs the kind: a script filed as video, or a desktop entry filed as image,
    // is shown in its folder and not opened.
    QTest::newRow("script shown in folder") << int(MEDIA_VIDEO) << "sh" << "shown";
    QTest::newRow("program shown in folder") << int(MEDIA_IMAGE) << "desktop" << "shown";
}

void TestLibraryAllPage::play()
{
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    // Empties the list that is read back below, so songs of an earlier data row do not count as
    // queued.
    Playlist::instance()->clearMusics(1);
    const LibraryItemPtr item = entries(1, kind, suffix).first();
    DownloadedWd *page = newPage();
    page->loadItems({item});
    // Has to exist before onPlayItem, so that its lists record what the page opens or shows.
    RecordingActions actions;
    QSignalSpy states(DataManage::instance(), &DataManage::sChangeFileState);
    page->onPlayItem(item->insert_time);

    QStringList queued;
    for (const PlaylistRecordPtr &record : Playlist::instance()->getMusics(1))
        queued << record->path;
    // Of the three lists one holds the path and the other two are empty, so an item that is both
    // queued and opened fails.
    QCOMPARE(queued, expected == QLatin1String("queued") ? QStringList{item->path} : QStringList{});
    QCOMPARE(actions.opened, expected == QLatin1String("opened") ? QStringList{item->path} : QStringList{});
    QCOMPARE(actions.shown, expected == QLatin1String("shown") ? QStringList{item->path} : QStringList{});
    // Playing marks the item as seen in each of the three cases, with a single signal.
    QCOMPARE(DownloadedTest::storedState(item->insert_time), int(FILE_SEEN));
    QCOMPARE(states.size(), 1);

    // An id the download manager does not know does nothing.
    page->onPlayItem(987654);
    // The totals are those from before the call: 0 for a queued song, 1 for an item opened or
    // shown.
    QCOMPARE(actions.opened.size() + actions.shown.size(), expected == QLatin1String("queued") ? 0 : 1);
}

void TestLibraryAllPage::deleteOneRowRefills()
{
    const QList<LibraryItemPtr> items = entries(25);
    DownloadedWd *page = newPage();
    page->loadItems(items);
    // The tenth item, so the gap falls inside the window of 20 rows.
    const LibraryItemPtr middle = items.at(9);
    page->onOperateWdRemoveItem(middle->insert_time);
    QVERIFY(!QFile::exists(middle->path));
    QVERIFY(!rowIds(page->pageList()).contains(middle->insert_time));
    // One refill for the gap, one more after the row's own delete.
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 21));
    QCOMPARE(page->itemCount(), 24);

    // A batch removal takes rows out without refilling.
    const QVector<int> three = {items.at(0)->insert_time, items.at(1)->insert_time, items.at(2)->insert_time};
    emit DataManage::instance()->sRemoveLibraryItems(three);
    // 21 rows less three are 18, although three more items wait outside the window; the total
    // falls from 24 to 21.
    QCOMPARE(page->pageList()->count(), 18);
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 18));
    QCOMPARE(page->itemCount(), 21);
}

void TestLibraryAllPage::missingFiles()
{
    const LibraryItemPtr gone = entries(1).first();
    const LibraryItemPtr kept = entries(1).first();
    const LibraryItemPtr twoKinds = entries(1, MEDIA_AUDIO | MEDIA_VIDEO, QStringLiteral("mp4")).first();
    // A file below a folder that is gone as a whole (a drive not mounted).
    const LibraryItemPtr unplugged =
        DownloadedTest::addEntry(m_locationId, QStringLiteral("drive/%1/u.mp3").arg(++m_stem), MEDIA_AUDIO, "u");
    QVERIFY(unplugged);
    DownloadedWd *page = newPage();
    page->loadItems({unplugged, twoKinds, kept, gone});
    // Here the file goes and its folder stays, which marks it as really deleted.
    QVERIFY(QFile::remove(gone->path));
    QVERIFY(QFile::remove(twoKinds->path));
    QVERIFY(QDir(QFileInfo(unplugged->path).absolutePath()).removeRecursively());

    page->checkInvalidFiles();
    // Of the four items just "gone" is dropped. The item of two kinds stays although its file is
    // missing too, and so does the one whose folder has disappeared.
    QTRY_COMPARE(page->itemCount(), 3);
    // Lets the rest of the walk run, with ten times its 5 ms pause, so an item dropped too many
    // would be noticed below.
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(rowIds(page->pageList()), (QList<int>{unplugged->insert_time, twoKinds->insert_time, kept->insert_time}));
    QCOMPARE(DownloadedTest::storedState(gone->insert_time), -1);
    QCOMPARE(DownloadedTest::storedState(unplugged->insert_time), int(FILE_NEW));
}

void TestLibraryAllPage::followsManagerAndPlayer()
{
    const QList<LibraryItemPtr> items = entries(3);
    DownloadedWd *page = newPage();
    page->loadItems(items);

    // The player's current song is selected.
    emit DataManage::instance()->sPlayMusic(items.at(1)->insert_time);
    QCOMPARE(page->pageList()->currentRow(), 1);

    // A state change makes the row read its mark again.
    const auto mark = [page](int row) {
        return page->rowAt(false, row)->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->styleSheet();
    };
    QVERIFY(!mark(2).isEmpty());
    // The state is stored before it is announced, so a row that reads the store on the signal
    // finds the new value.
    Database::instance()->updateLibraryState(items.at(2)->insert_time, FILE_SEEN);
    emit DataManage::instance()->sChangeFileState(items.at(2)->insert_time, FILE_SEEN);
    QCOMPARE(mark(2), QString());
    QVERIFY(!mark(0).isEmpty());

    // The already-queued toast shows over the page only while it is shown.
    // It is information, not a success, and it lies clear of the rows.
    QStringList toasts;
    bool information = false;
    QRect toastArea;
    // In place before the signal, because the toast is modal and the emit comes back after it is
    // closed.
    ModalAutoAnswer answer([&](QWidget *modal) {
        for (QLabel *label : modal->findChildren<QLabel *>())
            toasts << label->text();
        if (auto *toast = qobject_cast<AutoCloseMessageBox *>(modal))
            information = toast->kind() == AutoCloseMessageBox::Kind::Information;
        // Measured in screen coordinates before the toast is closed, to be compared with the area
        // of the rows.
        toastArea = QRect(modal->mapToGlobal(QPoint(0, 0)), modal->size());
        modal->close();
    });
    emit Playlist::instance()->sAlreadyInPlaylist(items.at(0)->insert_time);
    QCOMPARE(answer.answered(), 1);
    QVERIFY2(toasts.contains(QStringLiteral("This song is already in your playlist.")), qPrintable(toasts.join('|')));
    QVERIFY(information);
    QWidget *rows = page->pageList()->viewport();
    QVERIFY(!toastArea.intersects(QRect(rows->mapToGlobal(QPoint(0, 0)), rows->size())));
    // With the page hidden the same signal must bring up no further toast; the timers get 60 ms to
    // prove it.
    page->hide();
    emit Playlist::instance()->sAlreadyInPlaylist(items.at(0)->insert_time);
    QVERIFY(runTimersDueWithin(60));
    QCOMPARE(answer.answered(), 1);
}

// A clicked row lies on a light grey, in the page list as in the search
// list, from the start: the row's grey and red texts stay readable on it,
// and the page's own sheet is left as the page set it.
void TestLibraryAllPage::clickedRowStaysReadable()
{
    const QList<LibraryItemPtr> items = entries(3);
    DownloadedWd *page = newPage();
    // Kept from before any row is selected, to show at the end that the colour of the clicked row
    // did not come from a changed page sheet.
    const QString pageSheet = page->styleSheet();
    page->loadItems(items);
    QCOMPARE(SelectedRowGround::afterClick(page->pageList(), 1), QColor(0xf7, 0xf7, 0xf7));

    // Each title contains the stem "item", so all three rows appear in the search list.
    page->findChild<QLineEdit *>(QStringLiteral("downloaded_searchEdit"))->setText(QStringLiteral("item"));
    QCOMPARE(page->searchList()->count(), 3);
    QCOMPARE(SelectedRowGround::afterClick(page->searchList(), 0), QColor(0xf7, 0xf7, 0xf7));
    QCOMPARE(page->styleSheet(), pageSheet);
}

QTEST_MAIN(TestLibraryAllPage)
#include "tst_library_all_page.moc"
