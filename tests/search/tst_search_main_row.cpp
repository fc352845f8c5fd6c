/*
 * Tests one result row at a time, mostly without a page, list item or record, by calling its
 * setters and reading its labels and sizes. The thumbnail tests put a picture where
 * StoragePath::snapshotPath expects the address's file, so that setThumbnail finds it there. The
 * path then lands in the shared thumbnailCache under the row's uuid. That cache outlives the rows,
 * so each of these tests keeps to uuids of its own. The last test follows an engine signal through
 * a record that several rows share.
 */
#include "tests/support/NoDecoder.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemWd.h"
#include "widgets/StdLabel.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QStackedWidget>
#include <QtTest>

// The main result row's content and layout: number, sub-line, duration or
// live badge, thumbnails and their cache, and the row heights by state.
class TestSearchMainRow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void index_data();
    void index();
    void infoText();
    void durationOrLiveBadge_data();
    void durationOrLiveBadge();
    void heights();
    void titleMarkupShowsAsText();
    void thumbnails_data();
    void thumbnails();
    void secondRowForTheSameUuidAsksNothing();
    void cachedThumbnailWaitsForADecoder();
    void recordConnectedOnce();

private:
    // The using-declarations take over the row's constructors and make setDetailHeight callable
    // from the tests.
    struct Row : SearchListItemWd
    {
        using SearchListItemWd::SearchListItemWd;
        using BaseSearchItemObject::setDetailHeight;
    };
    // Owns the items that heights() creates in it, and outlives the rows there, which are local
    // variables that point to those items.
    QListWidget m_list;
};

void TestSearchMainRow::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestSearchMainRow::index_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // Numbers are padded to two digits and never cut: 9 becomes "09", 0 becomes "00" and 123 stays
    // as it is.
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "10";
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("123") << 123 << "123";
}

void TestSearchMainRow::index()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    row.setIndex(n);
    QCOMPARE(row.rowForm().searchItemIndex->text(), text);
}

void TestSearchMainRow::infoText()
{
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    row.setInfoText(QStringLiteral(" views - 2024-05-01"));
    // With no number before it, the word "views" is dropped but the spaces on both sides stay,
    // which is why the text starts with two. Both labels, for the normal and the compact line, get
    // the same text.
    QCOMPARE(row.rowForm().searchViewsLabel->text(), QStringLiteral("  - 2024-05-01"));
    QCOMPARE(row.rowForm().searchViewsLabel_2->text(), QStringLiteral("  - 2024-05-01"));
    row.setInfoText(QStringLiteral("Creator - 12 views - 2024-05-01"));
    QCOMPARE(row.rowForm().searchViewsLabel->text(), QStringLiteral("Creator - 12 views - 2024-05-01"));
}

void TestSearchMainRow::durationOrLiveBadge_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<bool>("isShort");
    QTest::addColumn<int>("face"); // 0 text, 1 live badge, 2 hidden
    QTest::newRow("duration") << "https://www.youtube.com/watch?v=a" << "03:10" << false << 0;
    // An empty duration means live only on sites that have live videos, and only when the video is
    // not a short. Otherwise the label is hidden, as the last two cases show.
    QTest::newRow("YouTube live") << "https://www.youtube.com/watch?v=a" << "" << false << 1;
    QTest::newRow("Twitch live") << "https://www.twitch.tv/x" << "" << false << 1;
    QTest::newRow("Facebook live") << "https://www.facebook.com/x/videos/1" << "" << false << 1;
    QTest::newRow("TikTok live") << "https://www.tiktok.com/@a/live" << "" << false << 1;
    QTest::newRow("short") << "https://www.youtube.com/shorts/a" << "" << true << 2;
    QTest::newRow("other site") << "https://soundcloud.com/a/b" << "" << false << 2;
}

void TestSearchMainRow::durationOrLiveBadge()
{
    QFETCH(QString, url);
    QFETCH(QString, duration);
    QFETCH(bool, isShort);
    QFETCH(int, face);
    QWidget page;
    // The row is made before the page is shown, because a child added to a visible parent stays
    // hidden until it is shown itself. The page owns the row and deletes it.
    auto *row = new SearchListItemWd(1, nullptr, nullptr, &page);
    page.show();
    // The address is set first, so that it is known when setDuration picks the face. The site
    // number is 1 in each case, so the live badge follows the address and not that number.
    row->setUrl(url);
    row->setDuration(duration, isShort);
    QLabel *label = row->rowForm().searchItemDuration;
    QCOMPARE(label->isVisible(), face != 2);
    if (face == 0)
        QCOMPARE(label->text(), duration);
    if (face == 1) {
        QCOMPARE(label->size(), QSize(48, 20));
        QVERIFY(label->styleSheet().contains(QStringLiteral("live.png")));
    }
}

void TestSearchMainRow::heights()
{
    auto *item = new QListWidgetItem(&m_list);
    Row soundcloudish(2, item, nullptr, nullptr);
    soundcloudish.setParsing(true);
    soundcloudish.setPlaying(true);
    QCOMPARE(soundcloudish.height(), 351);
    // Outside batch mode the list item is 3 pixels taller than its row: 351 gives 354 here, and
    // 522 gives 525 below.
    QCOMPARE(item->sizeHint(), QSize(0, 354));

    auto *item2 = new QListWidgetItem(&m_list);
    Row youtube(1, item2, nullptr, nullptr);
    youtube.setDetailHeight(112);
    youtube.setFormatListShown(true);
    youtube.setPlaying(true);
    QCOMPARE(youtube.height(), 522);
    QCOMPARE(item2->sizeHint(), QSize(0, 525));
    // The detail widgets have to exist before updateItemSize can set their limits. The detail
    // block gets 102, which is 10 less than the detail height of 112 set above.
    youtube.initDetailInfo();
    youtube.updateItemSize();
    QCOMPARE(youtube.detailForm()->moviePlayerBlock->maximumHeight(), 296);
    QCOMPARE(youtube.detailForm()->detailBlock->maximumHeight(), 102);

    // Batch mode: 96 whatever the bits; the compact line shows.
    youtube.setBatchMode(true);
    QCOMPARE(youtube.height(), 96);
    // In batch mode the 3 extra pixels are gone, and the item is exactly as high as the row.
    QCOMPARE(item2->sizeHint(), QSize(0, 96));
    QCOMPARE(youtube.rowForm().searchItemSnapshot->size(), QSize(128, 72));
    QCOMPARE(youtube.rowForm().stackedWidget->currentIndex(), 1);
    // Leaving batch mode has to bring back the large picture and the first line layout, as the
    // same row is used in both modes.
    youtube.setBatchMode(false);
    QCOMPARE(youtube.rowForm().searchItemSnapshot->size(), QSize(160, 90));
    QCOMPARE(youtube.rowForm().stackedWidget->currentIndex(), 0);
}

void TestSearchMainRow::titleMarkupShowsAsText()
{
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    row.resize(900, 114);
    row.setTitle(QStringLiteral("<b>bold</b> & <i>co</i>"));
    // QLabel by default guesses whether a text is markup, and text() returns the source string
    // either way. Only the format shows that the tags are not rendered.
    QCOMPARE(row.rowForm().searchItemTitle->textFormat(), Qt::PlainText);
    QCOMPARE(row.rowForm().searchItemTitle->text(), QStringLiteral("<b>bold</b> & <i>co</i>"));
    QCOMPARE(row.rowForm().searchItemTitle_2->textFormat(), Qt::PlainText);
    row.setInfoText(QStringLiteral("<script>x</script> - 3 views"));
    QCOMPARE(row.rowForm().searchViewsLabel->textFormat(), Qt::PlainText);
}

void TestSearchMainRow::thumbnails_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QSize>("picture");
    // The size of the cached file after the row has loaded it, since cropping rewrites the file
    // itself.
    QTest::addColumn<QSize>("stored");
    QTest::newRow("landscape, rounded only") << 1 << QSize(1280, 720) << QSize(1280, 720);
    QTest::newRow("portrait, cropped and stored small") << 1 << QSize(720, 1280) << QSize(124, 70);
    // The crop keeps the full width and cuts the height to 16:9: 300 * 9 / 16 is 168.75, rounded
    // to 169.
    QTest::newRow("small portrait, cropped") << 4 << QSize(300, 400) << QSize(300, 169);
    QTest::newRow("TikTok letterboxed") << 7 << QSize(720, 1280) << QSize(720, 1280);
}

void TestSearchMainRow::thumbnails()
{
    QFETCH(int, site);
    QFETCH(QSize, picture);
    QFETCH(QSize, stored);
    // The cached file of the address exists: the thumbnail thread loads it
    // and fetches nothing.
    const QString url = QStringLiteral("http://127.0.0.1:9/thumb-%1-%2x%3.jpg").arg(site).arg(picture.width()).arg(picture.height());
    const QString file = StoragePath::snapshotPath(url);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    // PNG loses no colour, so the pixels can be compared exactly later, although the file name
    // ends in .jpg.
    QVERIFY(image.save(file, "PNG"));

    // Each data case needs a fresh uuid: one that is already in thumbnailCache would make the row
    // skip its request, and the id check below would fail.
    static int nextUuid = 5000;
    const int uuid = nextUuid++;
    SearchListItemWd row(site, nullptr, nullptr, nullptr);
    row.setUuid(uuid);
    row.setThumbnail(url);
    QVERIFY(row.imageRequestId() >= 0);
    QTRY_VERIFY(thumbnailCache.contains(uuid));
    QCOMPARE(thumbnailCache.value(uuid), file);
    QCOMPARE(QImage(file).size(), stored);
    const QPixmap shown = row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue);
    if (site == 7) {
        QCOMPARE(shown.size(), QSize(160, 90));
        const QImage field = shown.toImage();
        // A 50 x 90 picture centred on a grey field.
        QCOMPARE(field.pixelColor(5, 45), QColor(247, 247, 247));
        // The picture is 50 wide in a field of 160, so it starts at x = (160 - 50) / 2 = 55. Hence
        // 56 is red and 53 is still grey.
        QCOMPARE(field.pixelColor(80, 45), QColor(200, 30, 30));
        QCOMPARE(field.pixelColor(56, 45), QColor(200, 30, 30));
        QCOMPARE(field.pixelColor(53, 45), QColor(247, 247, 247));
    } else {
        // For the other sites the label holds the picture at its stored size, not scaled to the
        // 160 x 90 of the label.
        QCOMPARE(shown.size(), stored);
        // Rounded corners.
        QCOMPARE(shown.toImage().pixelColor(0, 0).alpha(), 0);
    }
}

void TestSearchMainRow::secondRowForTheSameUuidAsksNothing()
{
    const QString url = QStringLiteral("http://127.0.0.1:9/again.jpg");
    QImage image(QSize(640, 360), QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(StoragePath::snapshotPath(url), "PNG"));
    {
        // The first row is destroyed at the end of this block, so the second one can only rely on
        // the cache entry it leaves behind.
        SearchListItemWd first(1, nullptr, nullptr, nullptr);
        first.setUuid(777);
        first.setThumbnail(url);
        QTRY_VERIFY(thumbnailCache.contains(777));
    }
    SearchListItemWd second(1, nullptr, nullptr, nullptr);
    second.setUuid(777);
    second.setThumbnail(url);
    // An id of -1 means that no request was made. The picture still arrives later, so its size is
    // waited for.
    QCOMPARE(second.imageRequestId(), -1);
    QTRY_COMPARE(second.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).size(), QSize(640, 360));
}

void TestSearchMainRow::cachedThumbnailWaitsForADecoder()
{
    // No decoder starts: the thumbnail another row cached is judged by
    // nobody. The row keeps its placeholder and the file, and the picture
    // is decoded again later; once a decoder starts, it shows.
    const QString url = QStringLiteral("http://127.0.0.1:9/waits.jpg");
    const QString file = StoragePath::snapshotPath(url);
    QImage image(QSize(320, 180), QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(file, "PNG"));
    // Stands in for another row that has already cached this picture, which sends the new row down
    // the path without a request.
    thumbnailCache.insert(778, file);
    const NoDecoder noDecoder(QDir::temp().filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    // The count is taken before the row exists, so that the three further decodes awaited below
    // are counted from here.
    const int begun = noDecoder.begun();
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    row.setUuid(778);
    row.setThumbnail(url);
    QCOMPARE(row.imageRequestId(), -1);
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 3, 20000);
    // Its placeholder still.
    QVERIFY(row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).size() != QSize(320, 180));
    QVERIFY(QFile::exists(file));
    // From here on a decoder can start. setThumbnail is not called again, so the picture has to
    // come from the row's own pending retry.
    PictureDecoder::setProgramForTest(QString());
    QTRY_COMPARE_WITH_TIMEOUT(row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).size(), QSize(320, 180),
                              20000);
    // This is the middle of the 320 x 180 picture, well away from the rounded corners.
    QCOMPARE(row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).toImage().pixelColor(160, 90),
             QColor(Qt::darkGreen));
}

void TestSearchMainRow::recordConnectedOnce()
{
    // The braces matter: with round brackets this line would declare a function. The record is
    // declared before the rows and so outlives them all.
    ListItemPrivateData record{QJsonObject()};
    // The engine's signal carries this id as its first argument, which is how the record knows
    // that an answer is its own.
    record.setParseCallbackId(4242);
    QSignalSpy passed(&record, &ListItemPrivateData::sParseUtubedlUrl);
    {
        SearchListItemWd a(1, nullptr, &record, nullptr);
        SearchListItemWd b(1, nullptr, &record, nullptr);
        emit Zarovudoridera::instance()->sParseUtubedlUrl(4242, 200, QStringLiteral("{}"), 0, 0);
        QTRY_COMPARE(passed.count(), 1);
        // The count has already reached 1. Running the timers for a while longer gives a second
        // delivery, one for each row, the chance to show up.
        QVERIFY(runTimersDueWithin(50));
        QCOMPARE(passed.count(), 1);
    }
    // Rows scrolled away and made again add no second connection.
    SearchListItemWd c(1, nullptr, &record, nullptr);
    // Two rows have gone and a third has come, yet one signal must raise the count by exactly one,
    // from 1 to 2.
    emit Zarovudoridera::instance()->sParseUtubedlUrl(4242, 200, QStringLiteral("{}"), 0, 0);
    QTRY_COMPARE(passed.count(), 2);
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(passed.count(), 2);
}

QTEST_MAIN(TestSearchMainRow)
#include "tst_search_main_row.moc"
