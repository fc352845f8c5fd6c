/*
 * Runs the same checks on MusicWd, VideoWd and ImageWd through their common base LibraryListPage,
 * with pageColumns() giving the values in which they differ. A test stores real files with
 * entries(), builds a page with newPage(), fills it with loadItems() and compares the rows with
 * slices of the item list. Signals of the list and of DataManage are emitted by hand to stand for
 * scrolling and finished downloads. The store is shared by all tests and keeps what earlier ones
 * added, while the page is made anew for each data row.
 */
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "pages/downloaded/ImageWd.h"
#include "pages/downloaded/MusicWd.h"
#include "pages/downloaded/VideoWd.h"
#include "store/Playlist.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/LibraryPagesTestSupport.h"

#include <QApplication>
#include <QLineEdit>

using namespace LibraryTest;

// The Music, Video and Image pages standalone, as one table: their sliding
// windows, counts, arrivals, refills, plays and folders.
class TestLibraryTypedPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void slidingWindow_data();
    void slidingWindow();
    void searchKeepsWindow_data();
    void searchKeepsWindow();
    void deletionRefillsFromTheTop_data();
    void deletionRefillsFromTheTop();
    void arrivals_data();
    void arrivals();
    void playOpensTheFile_data();
    void playOpensTheFile();
    void playAllQueuesEveryAudioFile();
    void openFolder_data();
    void openFolder();
    void languageChangeResendsCount_data();
    void languageChangeResendsCount();

private:
    void pageColumns();
    LibraryListPage *newPage(const QString &which);
    QList<LibraryItemPtr> entries(int n, int kind, const QString &suffix);

    TestServer m_server;
    int m_locationId = 0;
    // Raised by each entries() call, so that the files of one call are named apart from those of
    // another: typed1, typed2 and so on.
    int m_stem = 0;
    std::unique_ptr<LibraryListPage> m_page;
};

void TestLibraryTypedPages::initTestCase()
{
    QVERIFY(DownloadFixture::setUp(m_server));
    m_locationId = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    QVERIFY(m_locationId > 0);
}

void TestLibraryTypedPages::cleanupTestCase()
{
    m_page.reset();
    DownloadFixture::tearDown();
}

void TestLibraryTypedPages::init()
{
    // Runs before each data row. A page left from the row before would still react to the
    // DataManage signals that the next test emits.
    m_page.reset();
}

// The window is the number of rows a page shows at once, countKind the first argument of its count
// signal, and kind and suffix describe the files to store. A test fetches just the columns it
// needs.
void TestLibraryTypedPages::pageColumns()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("countKind");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("music") << "music" << 15 << 1 << int(MEDIA_AUDIO) << "mp3";
    QTest::newRow("video") << "video" << 15 << 2 << int(MEDIA_VIDEO) << "mp4";
    QTest::newRow("image") << "image" << 10 << 8 << int(MEDIA_IMAGE) << "png";
}

// m_page owns the result, so the pointer is good until the next newPage() or init(). Any name
// other than music and video gives an ImageWd.
LibraryListPage *TestLibraryTypedPages::newPage(const QString &which)
{
    if (which == QLatin1String("music"))
        m_page.reset(new MusicWd);
    else if (which == QLatin1String("video"))
        m_page.reset(new VideoWd);
    else
        m_page.reset(new ImageWd);
    m_page->resize(900, 600);
    m_page->show();
    return m_page.get();
}

// The files go to the store and the disk but to no page; the caller hands them over with
// loadItems() or a signal. The list comes back newest first.
QList<LibraryItemPtr> TestLibraryTypedPages::entries(int n, int kind, const QString &suffix)
{
    return addEntries(m_locationId, n, kind, QStringLiteral("typed%1").arg(++m_stem), suffix);
}

void TestLibraryTypedPages::slidingWindow_data()
{
    pageColumns();
}

void TestLibraryTypedPages::slidingWindow()
{
    QFETCH(QString, which);
    QFETCH(int, window);
    QFETCH(int, countKind);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    // Five more than fit, 20 for music and 15 for images, which leaves room for one scroll step of
    // up to five rows.
    const QList<LibraryItemPtr> items = entries(window + 5, kind, suffix);
    LibraryListPage *page = newPage(which);
    QSignalSpy counts(page, &LibraryListPage::sUpdateTableWidgetCount);
    // No count before the first fill.
    QCOMPARE(counts.size(), 0);
    page->loadItems(items);
    QCOMPARE(rowIds(page->pageList()), idsOf(items, 0, window));
    // Kind, total and number of search matches, where -1 means no search is active. For music this
    // is 1, 20, -1.
    QCOMPARE(counts.last(), (QList<QVariant>{countKind, window + 5, -1}));

    // One step at the bottom slides the window by the rows a turn of the
    // wheel moves, one at the top slides it back.
    const int lines = QApplication::wheelScrollLines();
    // A longer step would run past the five spare items, and the slices below would no longer
    // describe the window.
    QVERIFY(lines >= 1 && lines <= 5);
    emit page->pageList()->sScrollBarMax();
    // With 3 lines and the music window, rows for items 3 to 17 are shown, numbered 4 to 18: the
    // numbers follow the place in the whole list, not in the window.
    QCOMPARE(rowIds(page->pageList()), idsOf(items, lines, window + lines));
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1 + lines, window + lines));
    emit page->pageList()->sScrollBarMin();
    QCOMPARE(rowIds(page->pageList()), idsOf(items, 0, window));
    // Already at the first item, so a further step up must change nothing.
    emit page->pageList()->sScrollBarMin();
    QCOMPARE(rowIds(page->pageList()), idsOf(items, 0, window));
}

void TestLibraryTypedPages::searchKeepsWindow_data()
{
    pageColumns();
}

void TestLibraryTypedPages::searchKeepsWindow()
{
    QFETCH(QString, which);
    QFETCH(int, window);
    QFETCH(int, countKind);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    const QList<LibraryItemPtr> items = entries(window + 5, kind, suffix);
    LibraryListPage *page = newPage(which);
    page->loadItems(items);
    QSignalSpy counts(page, &LibraryListPage::sUpdateTableWidgetCount);
    // Upper case on purpose: the stored names begin with "typed", so the search has to ignore case
    // to match all of them.
    page->findChild<QLineEdit *>(which + QStringLiteral("_searchEdit"))->setText(QStringLiteral("TYPED"));
    QCOMPARE(page->searchList()->count(), window);
    QCOMPARE(rowNumbers(page->searchList()), numbersFrom(1, window));
    // The third argument is now the number of matches. It counts all window + 5 of them, though
    // the result list shows just one window of rows.
    QCOMPARE(counts.last(), (QList<QVariant>{countKind, window + 5, window + 5}));
    // Delete All is hidden while searching; Open folder stays.
    QWidget *deleteAll = which == QLatin1String("music") ? page->findChild<QWidget *>(QStringLiteral("emptyallWidget"))
                                                         : page->findChild<QWidget *>(which + QStringLiteral("_emptyallBtn"));
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents. On
    // the music page the button sits in a container, and that is what gets hidden.
    QVERIFY(deleteAll->isHidden());
    QVERIFY(!page->findChild<QWidget *>(which + QStringLiteral("_openfolderBtn"))->isHidden());
    if (which == QLatin1String("music"))
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("music_playallBtn"))->isHidden());
}

void TestLibraryTypedPages::deletionRefillsFromTheTop_data()
{
    pageColumns();
}

void TestLibraryTypedPages::deletionRefillsFromTheTop()
{
    QFETCH(QString, which);
    QFETCH(int, window);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    // Only two items lie outside the window, so two steps down reach the end whether a step is one
    // row or several.
    QList<LibraryItemPtr> items = entries(window + 2, kind, suffix);
    LibraryListPage *page = newPage(which);
    page->loadItems(items);
    emit page->pageList()->sScrollBarMax();
    emit page->pageList()->sScrollBarMax();
    // The window reaches the last item: nothing comes after its last row.
    QCOMPARE(rowIds(page->pageList()), idsOf(items, 2, window + 2));
    // Index 5 is on screen, since the window now starts at index 2.
    const LibraryItemPtr gone = items.at(5);
    page->onOperateWdRemoveItem(gone->insert_time);
    QVERIFY(!QFile::exists(gone->path));
    // Keeps the expected list equal to the page's, so that the slice below skips the deleted item.
    items.removeAt(5);
    // Each refill takes the item before the first row; the second drops
    // the last row of the full window.
    QCOMPARE(rowIds(page->pageList()), idsOf(items, 0, window));
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, window));
    // For music: 17 items with 2 to 16 shown. Deleting one leaves 14 rows, item 1 fills the gap,
    // then item 0 comes in and the last row goes, which leaves 15 rows and 16 items.
    QCOMPARE(page->itemCount(), window + 1);
}

void TestLibraryTypedPages::arrivals_data()
{
    pageColumns();
}

void TestLibraryTypedPages::arrivals()
{
    QFETCH(QString, which);
    QFETCH(int, window);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    LibraryListPage *page = newPage(which);
    page->loadItems(entries(2, kind, suffix));
    const LibraryItemPtr fresh = entries(1, kind, suffix).first();
    // Storing the file does not tell the page about it; this signal does.
    emit DataManage::instance()->sArchivesLibraryItem(fresh);
    QCOMPARE(rowIds(page->pageList()).first(), fresh->insert_time);
    QCOMPARE(rowNumbers(page->pageList()), numbersFrom(1, 3));

    // Another kind is not this page's.
    const int other = kind == MEDIA_AUDIO ? MEDIA_VIDEO : MEDIA_AUDIO;
    emit DataManage::instance()->sArchivesLibraryItem(entries(1, other, QStringLiteral("webm")).first());
    // Still the two loaded and the one that arrived.
    QCOMPARE(page->itemCount(), 3);

    // With the window full the item is listed but gets no row yet.
    page->loadItems(entries(window, kind, suffix));
    const LibraryItemPtr late = entries(1, kind, suffix).first();
    emit DataManage::instance()->sArchivesLibraryItem(late);
    // window + 1 and not window + 4: loadItems() replaces the three items held before instead of
    // adding to them.
    QCOMPARE(page->itemCount(), window + 1);
    QVERIFY(!rowIds(page->pageList()).contains(late->insert_time));
}

void TestLibraryTypedPages::playOpensTheFile_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("opened");
    // The kind is a set of bits. A video that also has the audio bit is still opened as a file and
    // must not land in the play queue.
    QTest::newRow("video with sound") << "video" << int(MEDIA_VIDEO | MEDIA_AUDIO) << "mp4" << true;
    QTest::newRow("image") << "image" << int(MEDIA_IMAGE) << "webp" << true;
    // The suffix decides here, not the kind: such a file is shown in its folder instead of being
    // opened.
    QTest::newRow("video named .sh") << "video" << int(MEDIA_VIDEO) << "sh" << false;
}

void TestLibraryTypedPages::playOpensTheFile()
{
    QFETCH(QString, which);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    QFETCH(bool, opened);
    // Emptied first, so that the isEmpty() check below speaks for this play alone.
    Playlist::instance()->clearMusics(1);
    const LibraryItemPtr item = entries(1, kind, suffix).first();
    LibraryListPage *page = newPage(which);
    page->loadItems({item});
    // Has to exist before the play, since it records what is opened or shown from then on.
    RecordingActions actions;
    QSignalSpy states(DataManage::instance(), &DataManage::sChangeFileState);
    page->onPlayItem(item->insert_time);
    QCOMPARE(actions.opened, opened ? QStringList{item->path} : QStringList{});
    // The opposite of the line above: the path turns up in exactly one of the two lists.
    QCOMPARE(actions.shown, opened ? QStringList{} : QStringList{item->path});
    QVERIFY(Playlist::instance()->getMusics(1).isEmpty());
    // The entry becomes seen in the store without a sChangeFileState signal, also when the file
    // was merely shown.
    QCOMPARE(states.size(), 0);
    QCOMPARE(DownloadedTest::storedState(item->insert_time), int(FILE_SEEN));
}

void TestLibraryTypedPages::playAllQueuesEveryAudioFile()
{
    Playlist::instance()->clearMusics(1);
    MusicWd *page = static_cast<MusicWd *>(newPage(QStringLiteral("music")));
    const QList<LibraryItemPtr> audio = entries(3, MEDIA_AUDIO, QStringLiteral("mp3"));
    // The page gets one of the three songs, yet all three must be queued: Play All takes its files
    // from the library and not from the rows.
    page->loadItems(audio.mid(0, 1));
    page->onPlayallClicked();
    QStringList queued;
    for (const PlaylistRecordPtr &record : Playlist::instance()->getMusics(1))
        queued << record->path;
    // At least 3, as songs stored by earlier tests are queued too. The newest three come first and
    // are the ones compared.
    QVERIFY(queued.size() >= 3);
    // Newest first, whatever the page shows.
    QCOMPARE(queued.mid(0, 3), (QStringList{audio.at(0)->path, audio.at(1)->path, audio.at(2)->path}));
}

void TestLibraryTypedPages::openFolder_data()
{
    pageColumns();
}

void TestLibraryTypedPages::openFolder()
{
    QFETCH(QString, which);
    LibraryListPage *page = newPage(which);
    // An mp3 serves for all three pages, because the test looks only at the folder, which is the
    // same for each kind.
    page->loadItems(entries(1, MEDIA_AUDIO, QStringLiteral("mp3")));
    RecordingActions actions;
    page->findChild<QPushButton *>(which + QStringLiteral("_openfolderBtn"))->click();
    QCOMPARE(actions.folders.size(), 1);
    // Canonical paths, so that a trailing slash or a symbolic link makes no difference.
    QCOMPARE(QDir(actions.folders.first()).canonicalPath(), QDir(DownloadFixture::downloadFolder()).canonicalPath());
}

void TestLibraryTypedPages::languageChangeResendsCount_data()
{
    pageColumns();
}

// The tab titles are rebuilt from the counts each page sends again.
void TestLibraryTypedPages::languageChangeResendsCount()
{
    QFETCH(QString, which);
    QFETCH(int, countKind);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    LibraryListPage *page = newPage(which);
    page->loadItems(entries(2, kind, suffix));
    QSignalSpy counts(page, &LibraryListPage::sUpdateTableWidgetCount);
    // The hook is called directly, so no translation has to be installed for the test.
    static_cast<LanguageNotify *>(page)->languageChanged();
    // The spy was made after loadItems(), so the one signal it holds comes from the language
    // change.
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.last(), (QList<QVariant>{countKind, 2, -1}));
    if (which == QLatin1String("music")) {
        // "Play All" is narrower than 68 pixels in the test font.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("music_playallBtn"))->width(), 96);
    }
}

QTEST_MAIN(TestLibraryTypedPages)
#include "tst_library_typed_pages.moc"
