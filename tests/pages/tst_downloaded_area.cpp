/*
 * Drives a whole DownloadedMainWd with library entries that have real records behind them, and
 * reads the result from its pages, tab titles and link label. Each test sets the configuration or
 * brand it needs, then builds the area through newArea() and feeds it with onAllLibraryData().
 * Counts and titles are right at once, but list rows are built over later event-loop passes, so
 * row checks wait. The link settings live in the shared g_urlJson, which init() clears before each
 * test.
 */
#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "pages/downloaded/DownloadedMainWd.h"
#include "pages/downloaded/DownloadedWd.h"
#include "pages/downloaded/ImageWd.h"
#include "pages/downloaded/MusicWd.h"
#include "pages/downloaded/VideoWd.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/LibraryPagesTestSupport.h"
#include "tests/support/RichText.h"
#include "tests/support/TextFit.h"
#include "widgets/StdLabel.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextDocument>

using namespace LibraryTest;

namespace {

// Replaces the whole "target" object in the shared g_urlJson, or removes it when given an empty
// object. The tests call it before newArea(), so the area is built with the settings already in
// place.
void setAnchorConfig(const QJsonObject &downloaded)
{
    if (downloaded.isEmpty())
        g_urlJson.remove(QStringLiteral("target"));
    else
        g_urlJson.insert(QStringLiteral("target"), QJsonObject{{QStringLiteral("downloaded"), downloaded}});
}

} // namespace

// The Downloaded area standalone: the split of the library over its four
// pages, the tab titles and switching, the pages telling each other what
// was seen, and the server-configured link.
class TestDownloadedArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void split_data();
    void split();
    void tabsAndCounts();
    void wexaloSwapsMusicAndVideo();
    void seenOnOnePageOnAll();
    void anchor_data();
    void anchor();
    void anchorClick();
    void anchorBesideMusicTools();

private:
    // The area stays owned by m_area: the returned pointer is good until the next newArea() or the
    // reset in init().
    DownloadedMainWd *newArea();

    TestServer m_server;
    int m_locationId = 0;
    // Counted up for each file name, so data rows that share a test function do not reuse a name.
    int m_stem = 0;
    std::unique_ptr<DownloadedMainWd> m_area;
};

void TestDownloadedArea::initTestCase()
{
    QVERIFY(DownloadedTest::startAnalytics(m_server));
    QVERIFY(DownloadFixture::setUp(m_server));
    m_locationId = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    QVERIFY(m_locationId > 0);
}

void TestDownloadedArea::cleanupTestCase()
{
    // The area goes before the fixture it was built on is torn down.
    m_area.reset();
    DownloadFixture::tearDown();
}

void TestDownloadedArea::init()
{
    m_area.reset();
    setAnchorConfig({});
}

DownloadedMainWd *TestDownloadedArea::newArea()
{
    // The new area is built before reset() deletes the old one, so for a moment both exist.
    m_area.reset(new DownloadedMainWd);
    m_area->resize(1000, 700);
    m_area->show();
    return m_area.get();
}

void TestDownloadedArea::split_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("counts"); // All, Music, Video, Image
    // Each finished entry counts in All and in at most one other page. Audio comes before video
    // and video before image: audio with video gives 1, 1, 0, 0. Subtitles alone appear in All
    // only, and the downloading bit keeps an entry out of every page, whatever other bits it has.
    QTest::newRow("audio and video") << int(MEDIA_AUDIO | MEDIA_VIDEO) << QList<int>{1, 1, 0, 0};
    QTest::newRow("subtitles alone") << int(MEDIA_SUBTITLE) << QList<int>{1, 0, 0, 0};
    QTest::newRow("unfinished") << int(MEDIA_DOWNLOADING) << QList<int>{0, 0, 0, 0};
    QTest::newRow("unfinished audio") << int(MEDIA_DOWNLOADING | MEDIA_AUDIO) << QList<int>{0, 0, 0, 0};
    QTest::newRow("video") << int(MEDIA_VIDEO) << QList<int>{1, 0, 1, 0};
    QTest::newRow("video and image") << int(MEDIA_VIDEO | MEDIA_IMAGE) << QList<int>{1, 0, 1, 0};
    QTest::newRow("image") << int(MEDIA_IMAGE) << QList<int>{1, 0, 0, 1};
}

void TestDownloadedArea::split()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, counts);
    // The name ends in .mp4 for every kind, images included, so the page an entry lands on can
    // only come from its kind.
    const LibraryItemPtr item =
        DownloadedTest::addEntry(m_locationId, QStringLiteral("split%1.mp4").arg(++m_stem), kind, QStringLiteral("s"));
    QVERIFY(item);
    DownloadedMainWd *area = newArea();
    area->onAllLibraryData({item});
    const QList<LibraryListPage *> pages = {area->allPage(), area->musicPage(), area->videoPage(), area->imagePage()};
    for (int i = 0; i < pages.size(); ++i) {
        // itemCount() is the page's data and is compared directly; the list's row count follows as
        // rows are built, hence the waiting check after it.
        QCOMPARE(pages.at(i)->itemCount(), counts.at(i));
        QTRY_COMPARE(pages.at(i)->pageList()->count(), counts.at(i));
    }
    const QStringList titles = {QStringLiteral("All (%1)"), QStringLiteral("Music (%1)"),
                                QStringLiteral("Video (%1)"), QStringLiteral("Image (%1)")};
    const QStringList names = {QStringLiteral("allButton"), QStringLiteral("musicBtn"), QStringLiteral("videoBtn"),
                               QStringLiteral("imageBtn")};
    // Once the library has arrived a zero is written out too, as in "All (0)"; the bare titles
    // belong to the time before it.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(tabText(area->findChild<ImageButton *>(names.at(i))), titles.at(i).arg(counts.at(i)));
}

void TestDownloadedArea::tabsAndCounts()
{
    DownloadedMainWd *area = newArea();
    auto *all = area->findChild<ImageButton *>(QStringLiteral("allButton"));
    auto *music = area->findChild<ImageButton *>(QStringLiteral("musicBtn"));
    QCOMPARE(tabText(all), QStringLiteral("All"));
    QCOMPARE(tabText(music), QStringLiteral("Music"));

    // 30 items, newest first over the pages; each page builds its window a
    // row per event-loop pass, the page in view first.
    QVector<LibraryItemPtr> library;
    for (const LibraryItemPtr &item : addEntries(m_locationId, 25, MEDIA_AUDIO, QStringLiteral("tab"), "mp3"))
        library << item;
    // The images go in front of the songs. Prepending one at a time turns their order round, so
    // "pic 1" ends up first, and the Image page's first row is compared with exactly that entry.
    for (const LibraryItemPtr &item : addEntries(m_locationId, 5, MEDIA_IMAGE, QStringLiteral("pic"), "png"))
        library.prepend(item);
    area->onAllLibraryData(library);
    QTRY_COMPARE(rowNumbers(area->allPage()->pageList()), numbersFrom(1, 20));
    QCOMPARE(tabText(all), QStringLiteral("All (30)"));
    QCOMPARE(tabText(music), QStringLiteral("Music (25)"));
    // Out of view, the Music page builds 15 of its 25 rows, while the All page in view built 20 of
    // 30. Image has just 5 to build. The titles count items, not rows.
    QTRY_COMPARE(area->musicPage()->pageList()->count(), 15);
    QTRY_COMPARE(area->imagePage()->pageList()->count(), 5);
    QCOMPARE(rowIds(area->imagePage()->pageList()).first(), library.first()->insert_time);

    // A count of an unknown kind changes no title.
    area->onUpdateTableWidgetCount(4, 9);
    QCOMPARE(tabText(all), QStringLiteral("All (30)"));

    // A search on one page: its tab tells the matches among all its items,
    // beside its neighbours' whole counts; cleared, the whole count again.
    auto *search = area->allPage()->findChild<QLineEdit *>(QStringLiteral("downloaded_searchEdit"));
    search->setText(QStringLiteral("pic"));
    // "pic" matches the titles of the 5 images. The tab title follows within setText(), so no
    // waiting is needed.
    QCOMPARE(tabText(all), QStringLiteral("All (5 of 30)"));
    QCOMPARE(tabText(music), QStringLiteral("Music (25)"));
    search->clear();
    QCOMPARE(tabText(all), QStringLiteral("All (30)"));

    auto *stack = area->findChild<QStackedWidget *>(QStringLiteral("stack_widget"));
    // Only a press is sent, without a release: the tabs switch on the press.
    QTest::mousePress(music, Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(area->musicPage()));
    QTest::mousePress(area->findChild<ImageButton *>(QStringLiteral("imageBtn")), Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(area->imagePage()));
    QTest::mousePress(all, Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(area->allPage()));
}

void TestDownloadedArea::wexaloSwapsMusicAndVideo()
{
    const QJsonValue brand = g_infoJson.value(QStringLiteral("appName"));
    g_infoJson.insert(QStringLiteral("appName"), QStringLiteral("Wexalo"));
    DownloadedMainWd *area = newArea();
    // The brand is put back as soon as the area is built, so the swapped order must have been
    // settled during construction, and the second area below gets the usual name.
    g_infoJson.insert(QStringLiteral("appName"), brand);
    // The x positions mean nothing until the layouts have been applied.
    QVERIFY(TextFit::settleLayouts(area));
    const int music = area->findChild<ImageButton *>(QStringLiteral("musicBtn"))->x();
    const int video = area->findChild<ImageButton *>(QStringLiteral("videoBtn"))->x();
    QVERIFY2(video < music, qPrintable(QStringLiteral("video %1 music %2").arg(video).arg(music)));
    // The stack order stays.
    auto *stack = area->findChild<QStackedWidget *>(QStringLiteral("stack_widget"));
    // Only the buttons change places; index 1 is still Music, so code that picks pages by index
    // works for both brands.
    QCOMPARE(stack->widget(1), static_cast<QWidget *>(area->musicPage()));

    // This deletes the first area, so area and stack must not be used from here on.
    DownloadedMainWd *usual = newArea();
    QVERIFY(TextFit::settleLayouts(usual));
    QVERIFY(usual->findChild<ImageButton *>(QStringLiteral("musicBtn"))->x()
            < usual->findChild<ImageButton *>(QStringLiteral("videoBtn"))->x());
}

void TestDownloadedArea::seenOnOnePageOnAll()
{
    const LibraryItemPtr song =
        DownloadedTest::addEntry(m_locationId, QStringLiteral("seen%1.mp3").arg(++m_stem), MEDIA_AUDIO, "song");
    DownloadedMainWd *area = newArea();
    area->onAllLibraryData({song});
    QTRY_COMPARE(area->musicPage()->pageList()->count(), 1);
    // The style sheet of the first row's number label serves as the unseen mark: it has content
    // for a new entry and is empty once the entry is seen.
    const auto newMark = [](LibraryListPage *page) {
        return page->rowAt(false, 0)->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->styleSheet();
    };
    QVERIFY(!newMark(area->musicPage()).isEmpty());
    // The click is reported to the All page and the mark is read on the Music page. It is compared
    // with no wait, so the news has to cross between the pages within this call.
    area->allPage()->onClickedItem(song->insert_time);
    QCOMPARE(newMark(area->musicPage()), QString());
    QCOMPARE(DownloadedTest::storedState(song->insert_time), int(FILE_SEEN));
}

void TestDownloadedArea::anchor_data()
{
    QTest::addColumn<QJsonObject>("config");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("shown");
    QTest::newRow("not configured") << QJsonObject() << false << QString();
    // With open at 0 the label stays hidden even though there is a URL.
    QTest::newRow("closed") << QJsonObject{{"open", 0}, {"url", "https://a.test/"}} << false << QString();
    QTest::newRow("open") << QJsonObject{{"open", 1}, {"url", "https://a.test/"}, {"all_word", QJsonObject{{"en", "Get it"}}}}
                          << true << "Get it";
    // Both values carry markup: the URL has a quote that could end an attribute, and the word has
    // tags. The word must come out as typed, tags and ampersand included.
    QTest::newRow("markup in word")
        << QJsonObject{{"open", 1}, {"url", "https://a.test/\"><b>x"}, {"all_word", QJsonObject{{"en", "<b>Bold</b> & <i>co"}}}}
        << true << "<b>Bold</b> & <i>co";
    // A missing translation does not hide the link: the label is visible with empty text.
    QTest::newRow("no word for the language")
        << QJsonObject{{"open", 1}, {"url", "https://a.test/"}, {"all_word", QJsonObject{{"de", "Holen"}}}} << true
        << QString();
}

void TestDownloadedArea::anchor()
{
    QFETCH(QJsonObject, config);
    QFETCH(bool, visible);
    QFETCH(QString, shown);
    setAnchorConfig(config);
    DownloadedMainWd *area = newArea();
    StdLabel *label = area->anchorLabel();
    QCOMPARE(label->isVisible(), visible);
    // The text is compared only for a visible label, whereas the position is checked in every
    // case.
    if (visible)
        QCOMPARE(plainText(label->text()), shown);
    QCOMPARE(label->pos(), QPoint(135, 77));
}

void TestDownloadedArea::anchorClick()
{
    for (const QString &url : {QStringLiteral("https://a.test/offer"), QStringLiteral("file:///etc/passwd")}) {
        setAnchorConfig(QJsonObject{{"open", 1}, {"url", url}, {"all_word", QJsonObject{{"en", "Offer"}}}});
        DownloadedMainWd *area = newArea();
        // Registered for one turn of the loop: its destructor unregisters it, so each URL is
        // checked against a fresh, empty list.
        RecordingActions actions;
        QTest::mouseClick(area->anchorLabel(), Qt::LeftButton);
        const bool web = url.startsWith(QLatin1String("https"));
        // Only the https address reaches the desktop; for the file: address the list must remain
        // empty.
        QCOMPARE(actions.urls, web ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }
    const QStringList events = DownloadedTest::eventNames(m_server);
    // Both clicks are reported, including the one that opened nothing, so the count is 2.
    QCOMPARE(events.count(QStringLiteral("ad_click_downloaded_anchor")), 2);
}

void TestDownloadedArea::anchorBesideMusicTools()
{
    setAnchorConfig(QJsonObject{{"open", 1}, {"url", "https://a.test/"}, {"all_word", QJsonObject{{"en", "Offer"}}}});
    DownloadedMainWd *area = newArea();
    QTest::mousePress(area->findChild<ImageButton *>(QStringLiteral("musicBtn")), Qt::LeftButton);
    // On the Music tab the label moves to the x the page gives and to y 79. The move may come
    // after the press, so it is waited for.
    QTRY_COMPARE(area->anchorLabel()->pos(), QPoint(area->musicPage()->anchorPosition().x(), 79));
    // Without this, a label that had kept its usual x of 135 could still pass the comparison
    // above.
    QVERIFY(area->anchorLabel()->x() > 135);
    // Another tab puts it back at once.
    QTest::mousePress(area->findChild<ImageButton *>(QStringLiteral("videoBtn")), Qt::LeftButton);
    QCOMPARE(area->anchorLabel()->pos(), QPoint(135, 77));
}

QTEST_MAIN(TestDownloadedArea)
#include "tst_downloaded_area.moc"
