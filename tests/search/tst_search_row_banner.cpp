/*
 * Follows a broadcast banner from its publication to a click on it, and checks a row's tool tip,
 * format label, batch view and title link besides. Banner data goes as JSON into the Ad singleton;
 * a row with index 1 made afterwards lays the banner out in its detail form and has the picture
 * decoded from the snapshot cache in the background. Clicks come out in one of three places: the
 * Opener, which stands in for the system browser, or one of two signals of Pages. The test server
 * logs the analytics events and counts picture requests. Ad, Config and the loader are shared by
 * the tests, so counts are taken from a cleared log or against a starting value.
 */
#include "tests/search/RowPanelSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/PictureAnswers.h"

#include "account/Ad.h"
#include "app/AppUrl.h"
#include "app/Pages.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/TextHelpers.h"
#include "search/SearchListItemWd.h"
#include "store/Config.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QDesktopServices>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace RowPanelTest;

// Records the addresses handed to the system browser.
class Opener : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given at registration, with the address as its one
    // argument, so it has to stay a slot with this name and signature.
    void open(const QUrl &url) { opened << url; }
};

// The broadcast banner of a page's first row and its clicks, the
// quick-download tool tip and label, the batch view and the title link.
class TestSearchRowBanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bannerStretchesToTheRightEdge();
    void bannerFollowsTheRowWidth();
    void bannerWaitsForADecoder();
    void bannerPictureAnswersBounded_data();
    void bannerPictureAnswersBounded();
    void clicks_data();
    void clicks();
    void toolTip_data();
    void toolTip();
    void formatChangeSetsTheLabel();
    void batchViewToggle();
    void titleOpensOnlyWebPages();

private:
    void publishBanner(const QString &clickType, const QString &url, const QString &width);
    void publishBannerOf(const QString &source, const QString &clickType, const QString &url, const QString &width);
    QListWidget m_list;
    TestServer m_server;
    Opener m_opener;
};

void TestSearchRowBanner::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(answerSearchesLocally());
    QVERIFY(SettingsTest::startAnalytics(m_server));
    // The banner's picture comes from the maker's own servers.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
    QVERIFY(PictureAnswers::configureEngine(StoragePath::dataPath()));
    // Keeps the waits between picture tries short. bannerPictureAnswersBounded() relies on the
    // value: it waits 300, three such delays, for a request that must not come.
    Ad::instance()->setPictureRetryDelay(100);
    // The file and javascript schemes are caught too, although no click may open them: a wrongly
    // opened address then lands in the Opener's list, where clicks() notices it, and does not
    // reach the system.
    for (const char *scheme : {"http", "https", "file", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opener, "open");
}

void TestSearchRowBanner::cleanupTestCase()
{
    // Takes back each scheme registered in initTestCase(), since the handler is a member of the
    // test object.
    for (const char *scheme : {"http", "https", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestSearchRowBanner::publishBanner(const QString &clickType, const QString &url, const QString &width)
{
    // The picture lies in the snapshot cache already: nothing is fetched.
    const QString source = m_server.baseUrl() + QStringLiteral("/banner.png");
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // snapshotPath() maps the address to its cache file, so the picture has to be saved under the
    // very source that is published below. Naming the format makes the save independent of that
    // path's suffix.
    QVERIFY(picture.save(StoragePath::snapshotPath(source), "PNG"));
    // Set up before publishing, because the first update may be sent while the data is still being
    // parsed.
    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    publishBannerOf(source, clickType, url, width);
    // Published with the list, and again once the cached picture is judged
    // good: rows made from here on see one update.
    QTRY_COMPARE(updates.count(), 2);
}

// Wraps one broadcast and its place into the form parseAdData() takes. The Bar name is the key
// under which getAdItem() finds the banner again. The place starts at (5, 7) and is 60 high; a
// width of "0" or "match-parent" lets it run to the row's right edge, while "300" is taken as it
// stands.
void TestSearchRowBanner::publishBannerOf(const QString &source, const QString &clickType, const QString &url,
                                          const QString &width)
{
    QJsonObject first{{"Picture", "none"},
                      {"Text", "t"},
                      {"Behavior", QJsonObject{{"ClickType", clickType}, {"Url", url}}},
                      {"showBanner", true},
                      {"newProductBannerUrl", source}};
    QJsonObject rect{{"Bar", "SearchResultList"},
                     {"Width", width},
                     {"Height", "60"},
                     {"Pos", QJsonObject{{"Direction", "LeftTop"}, {"Point", QJsonObject{{"X", 5}, {"Y", 7}}}}}};
    QVERIFY(Ad::instance()->parseAdData(
        QJsonArray{QJsonObject{{"Broadcasts", QJsonArray{first}}, {"BroadcastRect", rect}}}));
    QVERIFY(Ad::instance()->getAdItem(QStringLiteral("SearchResultList")));
}

void TestSearchRowBanner::bannerStretchesToTheRightEdge()
{
    publishBanner(QStringLiteral("browse"), QStringLiteral("https://example.com/a"), QStringLiteral("0"));
    // A banner is published at this point, yet the second row shows none and does not even create
    // its detail form.
    SearchListItemWd second(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    second.setIndex(2);
    second.setTitle(QStringLiteral("b"));
    QVERIFY(!second.detailForm());
    QVERIFY(!second.isAdShown());

    m_server.clearLog();
    // Set before the row exists, because the view event is sent while the row takes its banner in,
    // and this flag decides whether the keyword or the url event goes with it.
    Ad::instance()->lastSearchByKeyword = true;
    SearchListItemWd first(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    first.resize(700, first.height());
    first.setIndex(1);
    first.setTitle(QStringLiteral("a"));
    QVERIFY(first.isAdShown());
    const SearchListItemWd::DetailForm *d = first.detailForm();
    // The row is 700 wide and the banner starts at 5, which leaves 695.
    QCOMPARE(d->adPic->geometry(), QRect(5, 7, 695, 60));
    QTRY_VERIFY(!d->adPic->pixmap(Qt::ReturnByValue).isNull());
    // The banner's top at 7 plus its height of 60 gives 67; equal minimum and maximum fix the
    // block at that height.
    QCOMPARE(d->adBlock->minimumHeight(), 67);
    QCOMPARE(d->adBlock->maximumHeight(), 67);
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("ad_view_search_result_banner")), 1);
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("ad_view_search_keywords_result_banner")), 1);
}

void TestSearchRowBanner::bannerFollowsTheRowWidth()
{
    // The list lays a row out wider than it was made: a banner without a
    // width of its own ("match-parent") still spans it, decoded again at
    // the new width. The picture is less wide than the place, so its
    // decoded width follows the place's.
    const QString source = m_server.baseUrl() + QStringLiteral("/wide-banner.png");
    QImage picture(800, 400, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(StoragePath::snapshotPath(source), "PNG"));
    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    publishBannerOf(source, QStringLiteral("browse"), QStringLiteral("https://example.com/a"),
                    QStringLiteral("match-parent"));
    QTRY_COMPARE(updates.count(), 2);

    SearchListItemWd first(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    first.resize(500, first.height());
    first.setIndex(1);
    first.setTitle(QStringLiteral("a"));
    // Qt holds back the resize event of a hidden widget until it is shown. The row has to be on
    // the screen for the later resize to move the banner at once.
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(first.isAdShown());
    const SearchListItemWd::DetailForm *d = first.detailForm();
    QCOMPARE(d->adPic->geometry(), QRect(5, 7, 495, 60));
    QTRY_VERIFY(!d->adPic->pixmap(Qt::ReturnByValue).isNull());
    // Measured only after the first decode has arrived; an empty pixmap has width 0 and would make
    // the later comparison pass with any picture.
    const int narrow = d->adPic->pixmap(Qt::ReturnByValue).width();

    // The place changes within the resize, 800 less 5 giving 795, and is compared directly. The
    // new picture comes from a background decode and is waited for.
    first.resize(800, first.height());
    QCOMPARE(d->adPic->geometry(), QRect(5, 7, 795, 60));
    QTRY_VERIFY(d->adPic->pixmap(Qt::ReturnByValue).width() > narrow);

    // A banner with a width of its own keeps it.
    publishBanner(QStringLiteral("browse"), QStringLiteral("https://example.com/a"), QStringLiteral("300"));
    // The same living row takes over the newly published banner. No retry is needed, as
    // publishBanner() returns only after both updates have gone out.
    QCOMPARE(d->adPic->geometry(), QRect(5, 7, 300, 60));
    first.resize(900, first.height());
    QCOMPARE(d->adPic->geometry(), QRect(5, 7, 300, 60));
}

void TestSearchRowBanner::bannerWaitsForADecoder()
{
    // No decoder starts when the row comes: its banner is judged by nobody.
    // A placeholder fills the place and the picture is decoded again later;
    // once a decoder starts, it shows in the placeholder's stead.
    publishBanner(QStringLiteral("browse"), QStringLiteral("https://example.com/a"), QStringLiteral("0"));
    // Comes after publishing, so the picture was still judged good with a working decoder and what
    // fails from here on is the row's own decoding.
    const NoDecoder noDecoder(QDir::temp().filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = noDecoder.begun();
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    row.resize(700, row.height());
    row.setIndex(1);
    row.setTitle(QStringLiteral("a"));
    QVERIFY(row.isAdShown());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // Three more decodes than at the start show that the row keeps trying. Only then does the
    // missing picture below mean a failed decode and not one that has yet to begin.
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 3, 20000);
    const SearchListItemWd::DetailForm *d = row.detailForm();
    QVERIFY(d->adPic->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(d->adPlaceholder->isVisible());
    QCOMPARE(d->adPlaceholder->geometry(), d->adPic->geometry());
    // Seen on the screen: the place shows the placeholder's ground, not the
    // row's.
    const QImage band = row.grab().toImage();
    // One point lies 8 inside the banner, at (13, 15) of the block. The other, at (2, 2), is left
    // of and above the banner's corner at (5, 7) and so shows the row's own ground. The image is
    // addressed in device pixels, hence the factor on both points.
    const QPoint corner = d->adBlock->mapTo(&row, d->adPic->geometry().topLeft() + QPoint(8, 8));
    const QPoint beside = d->adBlock->mapTo(&row, QPoint(2, 2));
    QVERIFY2(band.pixelColor(corner * band.devicePixelRatio()) != band.pixelColor(beside * band.devicePixelRatio()),
             qPrintable(band.pixelColor(corner).name()));
    // Nothing is published again and the row stays the same: its own repeated decoding has to
    // bring the picture in.
    PictureDecoder::setProgramForTest(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!d->adPic->pixmap(Qt::ReturnByValue).isNull(), 20000);
    QVERIFY(d->adPlaceholder->isHidden());
}

void TestSearchRowBanner::bannerPictureAnswersBounded_data()
{
    // The rows have to fill an int column called answer, which is what the test fetches.
    PictureAnswers::addRows();
}

// The banner's picture is fetched by the broadcasts service through the
// engine's bounded picture transfer; what the cache holds is decoded off the
// GUI thread. No answer ends in a banner picture, and the GUI thread answers
// all along.
void TestSearchRowBanner::bannerPictureAnswersBounded()
{
    QFETCH(int, answer);
    // Each answer gets a path of its own, for example /banner-answer-3.png, so its request count
    // and its cache file start afresh.
    const QString path = QStringLiteral("/banner-answer-%1.png").arg(answer);
    const TestServer::Route route = PictureAnswers::route(answer);
    m_server.setRoute(path, route);
    const QString source = m_server.url(path);
    const QString cache = StoragePath::snapshotPath(source);
    QFile::remove(cache);
    if (!PictureAnswers::isCut(answer)) {
        // A picture that arrived whole lies in the cache as the row reads it.
        QFile file(cache);
        // The file closes at the end of this block, which puts the whole body on disk before the
        // banner is published and the row reads it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(route.body), qint64(route.body.size()));
    }
    // Both the decode count and the bounds are taken before publishing, so that they cover the
    // service's work as well as the row's.
    const int decodes = PictureLoader::instance()->decodesBegun();
    PictureBomb::Bounds bounds;
    publishBannerOf(source, QStringLiteral("browse"), QStringLiteral("https://example.com/a"), QStringLiteral("0"));
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    row.resize(700, row.height());
    row.setIndex(1);
    row.setTitle(QStringLiteral("a"));
    QVERIFY(row.isAdShown());
    // The service's three tries, each over well within the bound, and every
    // decode answered.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount(path) == 3 && !PictureTransfers::isWriting(cache)
                                 && PictureLoader::instance()->waiting() == 0
                                 && PictureLoader::instance()->decodesRunning() == 0,
                             3 * PictureAnswers::kAnswerEndsWithinMs);
    // Gives a fourth try time to show itself; the count after it must still be 3.
    QVERIFY(runTimersDueWithin(300));
    QCOMPARE(m_server.requestCount(path), 3);
    QVERIFY(row.detailForm()->adPic->pixmap(Qt::ReturnByValue).isNull());
    // The place is never left as an empty band.
    QVERIFY(!row.detailForm()->adPlaceholder->isHidden());
    // A placeholder without a picture of its own would still be an empty band. The row is not
    // shown in this test, so isHidden() is asked above: isVisible() would be false in any case.
    QVERIFY(!row.detailForm()->adPlaceholder->pixmap(Qt::ReturnByValue).isNull());
    // A cut answer was not put into the cache by the test and must not be kept by the transfer
    // either, so there is nothing to decode.
    if (PictureAnswers::isCut(answer))
        QCOMPARE(PictureLoader::instance()->decodesBegun(), decodes);
    QVERIFY(bounds.held());
}

void TestSearchRowBanner::clicks_data()
{
    QTest::addColumn<QString>("clickType");
    QTest::addColumn<QString>("url");
    // The three numbers are how often a click reaches the system browser, Pages::sBrowseUrl and
    // Pages::sOpenFrameUrl.
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("browsed");
    QTest::addColumn<int>("framed");
    const QString web = QStringLiteral("https://example.com/offer");
    QTest::newRow("explorer") << "explorer" << web << 1 << 0 << 0;
    QTest::newRow("browse") << "browse" << web << 0 << 1 << 0;
    QTest::newRow("boxdialog") << "boxdialog" << web << 0 << 0 << 1;
    // Whatever the click type, an address that is no web page opens nowhere: three types with two
    // schemes each give six rows of zeros.
    for (const char *type : {"explorer", "browse", "boxdialog"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 javascript:").arg(QLatin1String(type))))
            << type << "javascript:alert(1)" << 0 << 0 << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 file:").arg(QLatin1String(type))))
            << type << "file:///etc/passwd" << 0 << 0 << 0;
    }
}

void TestSearchRowBanner::clicks()
{
    QFETCH(QString, clickType);
    QFETCH(QString, url);
    QFETCH(int, system);
    QFETCH(int, browsed);
    QFETCH(int, framed);
    publishBanner(clickType, url, QStringLiteral("300"));
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    row.setIndex(1);
    row.setTitle(QStringLiteral("a"));
    QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
    QSignalSpy frame(Pages::instance(), &Pages::sOpenFrameUrl);
    // The Opener is shared by all data rows and has to be emptied, whereas the two spies are new
    // for each.
    m_opener.opened.clear();
    m_server.clearLog();
    Ad::instance()->lastSearchByKeyword = false;
    emit row.detailForm()->adPic->sClicked();
    QCOMPARE(m_opener.opened.size(), system);
    QCOMPARE(browse.count(), browsed);
    QCOMPARE(frame.count(), framed);
    // The second argument is false for a banner; a click on the row's title sends true, as
    // titleOpensOnlyWebPages() checks.
    if (browsed)
        QCOMPARE(browse.first().at(1).toBool(), false);
    // The click is counted even if the address is refused: "explorer file:" opens nothing and
    // still expects one of each event. With lastSearchByKeyword off, the second event is the url
    // one.
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("ad_click_search_result_banner")), 1);
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("ad_click_search_url_result_banner")), 1);
}

void TestSearchRowBanner::toolTip_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("text");
    QTest::newRow("mp3 320") << "mp3" << 320 << "Download MP3 320k";
    QTest::newRow("mp3 192") << "mp3" << 192 << "Download MP3 192k";
    QTest::newRow("mp3 128") << "mp3" << 128 << "Download MP3 128k";
    QTest::newRow("mp4 best") << "mp4" << 8640 << "Download MP4 Best";
    QTest::newRow("mp4 8K") << "mp4" << 4320 << "Download MP4 8K";
    QTest::newRow("mp4 4K") << "mp4" << 2160 << "Download MP4 4K";
    QTest::newRow("mp4 2K") << "mp4" << 1440 << "Download MP4 2K";
    QTest::newRow("mp4 1080") << "mp4" << 1080 << "Download MP4 1080p";
    QTest::newRow("mp4 240") << "mp4" << 240 << "Download MP4 240p";
    // 192 is a quality for mp3 and has no mp4 name, so the text ends after the blank that follows
    // the format.
    QTest::newRow("mp4 192: trailing blank") << "mp4" << 192 << "Download MP4 ";
}

void TestSearchRowBanner::toolTip()
{
    QFETCH(QString, format);
    QFETCH(int, quality);
    QFETCH(QString, text);
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    Config::instance()->setSettingsDownloadFormat(format);
    Config::instance()->setSettingsDownloadQuality(quality);
    // The handler reads the format and quality from Config, so both are stored before it is
    // called.
    row.onSettingDownloadQualityChanged();
    QCOMPARE(row.rowForm().searchItemQuickDownloadBtn->toolTip(), smallLabelHtml(text));
}

void TestSearchRowBanner::formatChangeSetsTheLabel()
{
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    // Stored in capitals on purpose of the check: the label shows the format in small letters.
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("MP4"));
    row.onFastDownloadFormatChanged();
    QCOMPARE(row.rowForm().mp3BtnText->text(), QStringLiteral("mp4"));
    QVERIFY(row.repeatBadge() && row.repeatBadge()->isHidden());
}

void TestSearchRowBanner::batchViewToggle()
{
    publishBanner(QStringLiteral("browse"), QStringLiteral("https://example.com/a"), QStringLiteral("300"));
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    row.setIndex(1);
    row.setTitle(QStringLiteral("a"));
    const SearchListItemWd::RowForm &f = row.rowForm();
    // isHidden() tells whether the widget itself was hidden, which also works here, where the row
    // is never put on the screen.
    QVERIFY(f.batchItemCheckbox->isHidden());
    QVERIFY(!f.downloadedData->isHidden());
    row.setBatchMode(true);
    QVERIFY(!f.batchItemCheckbox->isHidden());
    QVERIFY(f.downloadedData->isHidden());
    QVERIFY(f.searchItemPlayBtn->isHidden());
    QVERIFY(!f.searchItemTitle->isEnabled());
    QCOMPARE(f.stackedWidget->currentIndex(), 1);
    // In the batch view a banner click also ticks the row.
    QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
    // The tick comes on top of the banner's usual effect: it was published as "browse", so the
    // address is still sent out once.
    emit row.detailForm()->adPic->sClicked();
    QVERIFY(f.batchItemCheckbox->isChecked());
    QCOMPARE(browse.count(), 1);
    row.setBatchMode(false);
    QVERIFY(f.batchItemCheckbox->isHidden());
    QCOMPARE(f.stackedWidget->currentIndex(), 0);
    QVERIFY(f.searchItemTitle->isEnabled());
}

void TestSearchRowBanner::titleOpensOnlyWebPages()
{
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
    // One spy covers both addresses: the count stays 0 for the refused one and rises to 1 with the
    // web page.
    row.setUrl(QStringLiteral("javascript:alert(1)"));
    row.onSearchItemTitleClicked();
    QCOMPARE(browse.count(), 0);
    row.setUrl(QStringLiteral("https://example.com/watch?v=1"));
    row.onSearchItemTitleClicked();
    QCOMPARE(browse.count(), 1);
    QCOMPARE(browse.first().at(1).toBool(), true);
}

// Opener and the test class both carry Q_OBJECT inside a .cpp, so the moc output has to be
// included below them.
QTEST_MAIN(TestSearchRowBanner)
#include "tst_search_row_banner.moc"
