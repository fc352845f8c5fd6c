/*
 * Loads a library of 25 real files through DataManage into one DownloadedMainWd, then deletes from
 * it in several ways and compares pages, tab titles, store and disk after each. Qt Test runs the
 * private slots in the order they are declared, and each one starts from what the one before left:
 * the All page goes 25, 24, 20, 19 and 0. The three item lists are kept in step by taking out
 * whatever a test deletes, so they serve as the expected content of the pages. A slot run alone or
 * moved would meet other counts.
 */
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "pages/downloaded/DownloadedMainWd.h"
#include "pages/downloaded/DownloadedWd.h"
#include "pages/downloaded/ImageWd.h"
#include "pages/downloaded/MusicWd.h"
#include "pages/downloaded/VideoWd.h"
#include "store/Playlist.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/LibraryPagesTestSupport.h"

using namespace LibraryTest;

// The Downloaded area over the real download manager and a temporary store:
// the library read at start reaches the four pages, and what one page
// deletes leaves every page, the store and the disk.
class TestLibraryIntegration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void libraryReachesEveryPage();
    void deleteOneRowEverywhere();
    void deleteAllOnOnePage();
    void missingFileLeavesEveryPage();
    void repeatSetFollowsThePages();

private:
    TestServer m_server;
    int m_locationId = 0;
    std::unique_ptr<DownloadedMainWd> m_area;
    // Newest first in each list, the same order as the rows, so a slice of a list can be compared
    // with a page directly.
    QList<LibraryItemPtr> m_audio;
    QList<LibraryItemPtr> m_video;
    QList<LibraryItemPtr> m_image;
};

void TestLibraryIntegration::initTestCase()
{
    QVERIFY(DownloadFixture::setUp(m_server));
    m_locationId = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    QVERIFY(m_locationId > 0);
    LibraryListPage::setInvalidFilePauseMs(5);
    // The order of these three calls sets the order on the All page: audio is stored first and
    // ends up lowest, images last and on top.
    m_audio = addEntries(m_locationId, 18, MEDIA_AUDIO, QStringLiteral("song"), QStringLiteral("mp3"));
    m_video = addEntries(m_locationId, 4, MEDIA_VIDEO, QStringLiteral("clip"), QStringLiteral("mp4"));
    m_image = addEntries(m_locationId, 3, MEDIA_IMAGE, QStringLiteral("photo"), QStringLiteral("png"));
    QCOMPARE(m_audio.size() + m_video.size() + m_image.size(), 25);

    m_area.reset(new DownloadedMainWd);
    m_area->resize(1000, 700);
    m_area->show();
    // Connected before the first test asks for the library, as the answer arrives through this
    // signal. The area is the receiver, so the connection ends with it.
    connect(DataManage::instance(), &DataManage::sAllLibraryData, m_area.get(), &DownloadedMainWd::onAllLibraryData);
}

void TestLibraryIntegration::cleanupTestCase()
{
    // The area goes first, so that no page is alive while the fixture is taken down.
    m_area.reset();
    DownloadFixture::tearDown();
}

void TestLibraryIntegration::libraryReachesEveryPage()
{
    DataManage::instance()->requestAllLibrary();
    // The answer may come after the request returns, so the count is polled; the tab titles below
    // are then compared without waiting.
    QTRY_COMPARE(m_area->allPage()->itemCount(), 25);
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("allButton"))), QStringLiteral("All (25)"));
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("musicBtn"))), QStringLiteral("Music (18)"));
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("videoBtn"))), QStringLiteral("Video (4)"));
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("imageBtn"))), QStringLiteral("Image (3)"));
    // Newest first: the images were stored last.
    QTRY_COMPARE(rowNumbers(m_area->allPage()->pageList()), numbersFrom(1, 20));
    QCOMPARE(rowIds(m_area->allPage()->pageList()).first(), m_image.first()->insert_time);
    // Music shows a window of 15 of its 18 songs, while its tab title counts all 18.
    QTRY_COMPARE(m_area->musicPage()->pageList()->count(), 15);
    QTRY_COMPARE(rowIds(m_area->videoPage()->pageList()), idsOf(m_video, 0, 4));
    QTRY_COMPARE(rowIds(m_area->imagePage()->pageList()), idsOf(m_image, 0, 3));
}

void TestLibraryIntegration::deleteOneRowEverywhere()
{
    // Taken out of m_audio as well, so that the list again equals what the music page should hold.
    // Index 2 lies within the first 15 rows.
    const LibraryItemPtr song = m_audio.takeAt(2);
    QVERIFY(rowIds(m_area->musicPage()->pageList()).contains(song->insert_time));
    // The user deletes the song from its row on the All page.
    m_area->allPage()->onOperateWdRemoveItem(song->insert_time);
    // Compared without waiting: file, store entry and rows must be gone when the call returns.
    QVERIFY(!QFile::exists(song->path));
    QCOMPARE(DownloadedTest::storedState(song->insert_time), -1);
    for (LibraryListPage *page : {static_cast<LibraryListPage *>(m_area->allPage()),
                                  static_cast<LibraryListPage *>(m_area->musicPage())})
        QVERIFY(!rowIds(page->pageList()).contains(song->insert_time));
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("allButton"))), QStringLiteral("All (24)"));
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("musicBtn"))), QStringLiteral("Music (17)"));
    // The music window stays full of the next songs.
    QCOMPARE(rowIds(m_area->musicPage()->pageList()), idsOf(m_audio, 0, 15));
}

void TestLibraryIntegration::deleteAllOnOnePage()
{
    QObject owner;
    // The answer is arranged before the click, because the checks right after it expect the
    // deletion to be done already.
    answerDeleteBox(&owner, true);
    m_area->videoPage()->findChild<QPushButton *>(QStringLiteral("video_emptyallBtn"))->click();
    for (const LibraryItemPtr &clip : qAsConst(m_video)) {
        QVERIFY(!QFile::exists(clip->path));
        QVERIFY(!rowIds(m_area->allPage()->pageList()).contains(clip->insert_time));
    }
    QCOMPARE(m_area->videoPage()->itemCount(), 0);
    // 24 entries less the 4 clips.
    QCOMPARE(m_area->allPage()->itemCount(), 20);
    QCOMPARE(tabText(m_area->findChild<ImageButton *>(QStringLiteral("videoBtn"))), QStringLiteral("Video (0)"));
    // isVisibleTo() leaves out whether the page itself is on screen, so the check also holds while
    // another tab is in front.
    QVERIFY(m_area->videoPage()->findChild<QWidget *>(QStringLiteral("NoFilesYet"))->isVisibleTo(m_area->videoPage()));
    // Other kinds are untouched.
    QVERIFY(QFile::exists(m_audio.first()->path));
    QVERIFY(QFile::exists(m_image.first()->path));
    m_video.clear();
}

void TestLibraryIntegration::missingFileLeavesEveryPage()
{
    const LibraryItemPtr photo = m_image.takeAt(1);
    // Removed directly on disk, so the pages still list the photo until checkInvalidFiles() finds
    // the file gone.
    QVERIFY(QFile::remove(photo->path));
    m_area->checkInvalidFiles();
    QTRY_COMPARE(m_area->imagePage()->itemCount(), 2);
    // Once the image page has dropped the photo, the All page must have dropped it too: 20 less 1,
    // with no further wait.
    QCOMPARE(m_area->allPage()->itemCount(), 19);
    QVERIFY(!rowIds(m_area->allPage()->pageList()).contains(photo->insert_time));
    QCOMPARE(rowIds(m_area->imagePage()->pageList()), idsOf(m_image, 0, 2));
    QCOMPARE(DownloadedTest::storedState(photo->insert_time), -1);
}

void TestLibraryIntegration::repeatSetFollowsThePages()
{
    // Copied before the deletion and asked about twice: the source counts as a repeat while its
    // song is in the library and no longer once the All page is emptied.
    const QString source = m_audio.first()->sourceUrl;
    QVERIFY(DataManage::instance()->isRepeatDownload(source, QStringLiteral("mp3")));
    QObject owner;
    answerDeleteBox(&owner, true);
    m_area->allPage()->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->click();
    QCOMPARE(m_area->allPage()->itemCount(), 0);
    QCOMPARE(m_area->musicPage()->itemCount(), 0);
    QVERIFY(!DataManage::instance()->isRepeatDownload(source, QStringLiteral("mp3")));
}

QTEST_MAIN(TestLibraryIntegration)
#include "tst_library_integration.moc"
