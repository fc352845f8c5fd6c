/*
 * Opens the home page against a local server and checks which banner pictures are fetched, cached,
 * decoded and shown, and which links are opened. Banners reach the page in two ways: from
 * "homePageAd" in g_urlJson, set before the page is opened, or from a broadcast handed to Ad once
 * the page exists. A picture is looked up in the snapshot cache by its address, fetched only when
 * missing there, and then judged by the shared PictureLoader. Because that loader, Ad and the
 * server outlive a test, each test gets a new window, and cleanup() waits for the loader to fall
 * idle.
 */
#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/StoragePath.h"
#include "pages/MusicHomePage.h"
#include "tests/pages/HomeTestSupport.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/PictureAnswers.h"
#include "tests/support/ServerTurn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/UrlRecorder.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "widgets/StdLabel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// One solid colour tells a picture's origin: cached files are written in red and the server's
// routes answer in blue.
QByteArray pngBytes(const QColor &colour)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Stores a red picture under the path the page derives from the same address, so the address must
// be the converUrl and not the link. The file closes on return, so its content is complete before
// a page is opened. A failed check in here ends only this helper; the calling test runs on,
// already marked as failed.
void cachePicture(const QString &address)
{
    QFile file(StoragePath::snapshotPath(address));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(pngBytes(Qt::red));
}

// One broadcast element for the place "Home".
QJsonObject homeElement(const QString &width, int x, int y, int height, const QJsonObject &extra,
                        const QString &clickType = QStringLiteral("explorer"),
                        const QString &url = QStringLiteral("https://click.example/"))
{
    QJsonObject broadcast{{"Picture", ""}, {"Text", ""},
                          {"Behavior", QJsonObject{{"ClickType", clickType}, {"Url", url}}}};
    // Inserting replaces a key that is already there, so a test can override the empty Picture and
    // Text or add the banner keys it is about.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        broadcast.insert(it.key(), it.value());
    // The nesting and the types follow the broadcast format: Width and Height are strings, which
    // lets Width also be "match-parent", while X and Y are numbers.
    return QJsonObject{{"Broadcasts", QJsonArray{broadcast}},
                       {"BroadcastRect",
                        QJsonObject{{"Bar", "Home"}, {"Width", width}, {"Height", QString::number(height)},
                                    {"Pos", QJsonObject{{"Direction", "LeftTop"},
                                                        {"Point", QJsonObject{{"X", x}, {"Y", y}}}}}}}};
}

} // namespace

// The announcement line and banner area of the home page, with pictures
// from the local server.
class TestHomeBanners : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoCachedPictures();
    void missingPictureFetchedAndShown();
    void cachedPictureWaitsForADecoder();
    void deadPictureAskedAtMostFourTimes();
    void pictureAnswersBounded_data();
    void pictureAnswersBounded();
    void matchParentBanner();
    void announcementLine();
    void linksOpenOnlyWebAddresses();

private:
    MusicHomePage *openPage();
    QJsonObject pictureEntry(const QString &path, int w, int h, int x, int y) const;
    int eventCount(const QString &name);

    // Serves the pictures and also supplies the request and event counts the tests compare.
    TestServer m_server;
    // g_urlJson as configured. Tests insert "homePageAd" into the global, and init() takes it out
    // again by restoring this copy.
    QJsonObject m_brandUrls;
    // Parent of the page under test, so deleting it in cleanup() ends the page too.
    QWidget *m_window = nullptr;
};

void TestHomeBanners::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(HomeTest::startServer(m_server));
    QVERIFY(PictureAnswers::configureEngine(QDir::homePath() + QStringLiteral("/appdata/")));
    m_brandUrls = g_urlJson;
    CefBridge::createInstance(nullptr);
    // Shortens the first delay between asks for a failed picture to 50 ms. The waits in
    // deadPictureAskedAtMostFourTimes are worked out from this value.
    MusicHomePage::setBannerRetryMs(50);
}

void TestHomeBanners::init()
{
    // Without this, the configured pictures of one test would take the banner area from the
    // broadcasts of the next.
    g_urlJson = m_brandUrls;
    m_window = new QWidget();
    m_window->resize(916, 800);
}

void TestHomeBanners::cleanup()
{
    // The page goes first, so it cannot ask for further pictures while the loader is being waited
    // for.
    delete m_window;
    m_window = nullptr;
    // A picture of this test's broadcast list still being judged would be
    // published (its list is still in force) onto the next test's page.
    PictureLoader *loader = PictureLoader::instance();
    QTRY_VERIFY_WITH_TIMEOUT(loader->waiting() == 0 && loader->decodesRunning() == 0, 15000);
    // Runs the event loop a little longer, so that results already on their way are delivered
    // while no page exists.
    QTest::qWait(50);
    // Request and event counts must start from zero, as several tests expect an exact number.
    m_server.clearLog();
}

// Call it after g_urlJson has been prepared; the page is expected to show the configured pictures
// from its opening on.
MusicHomePage *TestHomeBanners::openPage()
{
    return HomeTest::openPage(m_window);
}

// The two addresses have different roles: url is opened on a click, converUrl is where the picture
// is loaded from and what its cache file is named after.
QJsonObject TestHomeBanners::pictureEntry(const QString &path, int w, int h, int x, int y) const
{
    return QJsonObject{{"url", QStringLiteral("https://banner.example") + path},
                       {"converUrl", m_server.url(path)}, {"w", w}, {"h", h}, {"x", x}, {"y", y}};
}

int TestHomeBanners::eventCount(const QString &name)
{
    return HomeTest::eventCount(m_server, name);
}

void TestHomeBanners::twoCachedPictures()
{
    cachePicture(m_server.url("/cached1.png"));
    cachePicture(m_server.url("/cached2.png"));
    // The order in the array decides the label: the first entry goes to homeAdPic_2 and the second
    // to homeAdPic_3, each placed at its own x, y, w and h.
    g_urlJson.insert("homePageAd", QJsonObject{{"show", true},
                                               {"arry", QJsonArray{pictureEntry("/cached1.png", 71, 21, 430, 10),
                                                                   pictureEntry("/cached2.png", 90, 30, 520, 12)}}});
    MusicHomePage *page = openPage();
    auto *first = page->findChild<StdLabel *>("homeAdPic_2");
    auto *second = page->findChild<StdLabel *>("homeAdPic_3");
    auto *area = page->findChild<QWidget *>("homeAdWd");
    // Both files are checked and decoded in the picture decoder, whose
    // answers come when they come; the page is laid out on the last.
    QTRY_VERIFY_WITH_TIMEOUT(!first->pixmap(Qt::ReturnByValue).isNull(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!second->pixmap(Qt::ReturnByValue).isNull(), 15000);
    QCOMPARE(first->geometry(), QRect(430, 10, 71, 21));
    QCOMPARE(second->geometry(), QRect(520, 12, 90, 30));
    QVERIFY(area->isVisible());
    // The area is as high as its lowest picture edge: 10 + 21 = 31 for the first, 12 + 30 = 42 for
    // the second, so 42. Minimum and maximum are both set, which fixes the height.
    QCOMPARE(area->minimumHeight(), 42);
    QCOMPARE(area->maximumHeight(), 42);
    // One view event for each picture, numbered from 1 although the labels start at 2.
    QCOMPARE(eventCount("ad_view_home_banner1"), 1);
    QCOMPARE(eventCount("ad_view_home_banner2"), 1);
    // Both files were in the cache, so the server must not have been asked.
    QCOMPARE(m_server.requestCount("/cached1.png") + m_server.requestCount("/cached2.png"), 0);

    // The configured pictures own the area: a broadcast changes nothing.
    QVERIFY(Ad::instance()->parseAdData(QJsonArray{
        homeElement("100", 0, 0, 50, QJsonObject{{"showBanner", true}, {"bannerUrl", "https://x.example/"}})}));
    // The broadcast asked for the announcement line with showBanner, which would appear if no
    // pictures were configured, as announcementLine() shows.
    QVERIFY(page->findChild<StdLabel *>("bannerLab")->isHidden());
    QCOMPARE(area->minimumHeight(), 42);
}

// One picture is cached and the other exists only on the server, so a single fetch must fill the
// second place without disturbing the layout.
void TestHomeBanners::missingPictureFetchedAndShown()
{
    cachePicture(m_server.url("/have.png"));
    m_server.setRoute("/fetch.png", TestServer::Route::text(pngBytes(Qt::blue), "image/png"));
    g_urlJson.insert("homePageAd", QJsonObject{{"show", true},
                                               {"arry", QJsonArray{pictureEntry("/have.png", 71, 21, 430, 10),
                                                                   pictureEntry("/fetch.png", 71, 21, 520, 10)}}});
    MusicHomePage *page = openPage();
    auto *second = page->findChild<StdLabel *>("homeAdPic_3");
    QTRY_VERIFY(!second->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(second->geometry(), QRect(520, 10, 71, 21));
    QCOMPARE(m_server.requestCount("/fetch.png"), 1);
    // The fetched picture has to be stored as well as shown, so that a later page finds it in the
    // cache.
    QVERIFY(QFile::exists(StoragePath::snapshotPath(m_server.url("/fetch.png"))));
    // Lets one more request reach the server before counting again, so that a needless second
    // fetch already under way would be in the count.
    QVERIFY(testRequestArrives(m_server));
    QCOMPARE(m_server.requestCount("/fetch.png"), 1);
}

void TestHomeBanners::cachedPictureWaitsForADecoder()
{
    // No decoder starts: the cached picture is judged by nobody. The place
    // stays empty, the picture is neither fetched nor removed, and it is
    // decoded again later; once a decoder starts, it shows.
    cachePicture(m_server.url("/waits.png"));
    // The server would answer with a blue picture, so a wrong fetch shows both in the request
    // count and in the colour.
    m_server.setRoute("/waits.png", TestServer::Route::text(pngBytes(Qt::blue), "image/png"));
    g_urlJson.insert("homePageAd",
                     QJsonObject{{"show", true}, {"arry", QJsonArray{pictureEntry("/waits.png", 71, 21, 430, 10)}}});
    const NoDecoder noDecoder(QDir::temp().filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    // The loader's count runs on across tests, so only the difference from this value means
    // something.
    const int begun = noDecoder.begun();
    MusicHomePage *page = openPage();
    auto *label = page->findChild<StdLabel *>("homeAdPic_2");
    // Three decodes begun beyond the start show that the page tries again by itself and does not
    // give up after the first failure.
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 3, 20000);
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(QFile::exists(StoragePath::snapshotPath(m_server.url("/waits.png"))));
    PictureDecoder::setProgramForTest(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap(Qt::ReturnByValue).isNull(), 20000);
    // Red proves that the cached file was shown, not the blue one on the server.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(m_server.requestCount("/waits.png"), 0);
}

void TestHomeBanners::deadPictureAskedAtMostFourTimes()
{
    // A page that is no picture is never cached, so it is asked again, at
    // most three more times.
    m_server.setRoute("/dead.png", TestServer::Route::text("<html>gone</html>", "text/html"));
    g_urlJson.insert("homePageAd",
                     QJsonObject{{"show", true}, {"arry", QJsonArray{pictureEntry("/dead.png", 71, 21, 430, 10)}}});
    MusicHomePage *page = openPage();
    // The first ask and three repeats. The delays between them add up to 50 + 100 + 200 = 350 ms,
    // so five seconds leave ample room.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/dead.png"), 4, 5000);
    // The fourth answer handled (its fetch gone), then past the delay a
    // fifth ask would wait for (50, 100 and 200 ms apart; 400 next).
    QTRY_VERIFY(page->findChildren<QObject *>(QStringLiteral("homePictureFetch")).isEmpty());
    // The delay doubles each time, so a fifth ask would be due after 400 ms; 500 goes past that.
    QVERIFY(runTimersDueWithin(500));
    QVERIFY(testRequestArrives(m_server));
    QCOMPARE(m_server.requestCount("/dead.png"), 4);
    // An HTML page must leave no file behind, or the next start would take it for a cached
    // picture.
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(m_server.url("/dead.png"))));
    QVERIFY(page->findChild<StdLabel *>("homeAdPic_2")->pixmap(Qt::ReturnByValue).isNull());
}

void TestHomeBanners::pictureAnswersBounded_data()
{
    PictureAnswers::addRows();
}

// The pictures come through the engine's bounded picture transfer and are
// judged off the GUI thread: each answer ends, nothing of it is kept or
// shown, and the GUI thread answers all along.
void TestHomeBanners::pictureAnswersBounded()
{
    QFETCH(int, answer);
    // Every row has its own path, so neither the request count nor the cache file of one answer
    // can be mistaken for another's.
    const QString path = QStringLiteral("/answer-%1.png").arg(answer);
    m_server.setRoute(path, PictureAnswers::route(answer));
    g_urlJson.insert("homePageAd",
                     QJsonObject{{"show", true}, {"arry", QJsonArray{pictureEntry(path, 71, 21, 430, 10)}}});
    // Compared again at the end: an answer that was cut off must not have started a decode.
    const int decodes = PictureLoader::instance()->decodesBegun();
    MusicHomePage *page = openPage();
    // Exists from the opening of the page to the end of the test, so the bounds are watched
    // through all four asks.
    PictureBomb::Bounds bounds;
    // The first ask and three more, each over well within the bound.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(path), 4, 4 * PictureAnswers::kAnswerEndsWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->findChildren<QObject *>(QStringLiteral("homePictureFetch")).isEmpty(),
                             PictureAnswers::kAnswerEndsWithinMs);
    QVERIFY(runTimersDueWithin(500));
    QCOMPARE(m_server.requestCount(path), 4);
    const QString cache = StoragePath::snapshotPath(m_server.url(path));
    // Checked before the file itself: with a write still open, the file's absence would prove
    // nothing.
    QVERIFY(!PictureTransfers::isWriting(cache));
    QVERIFY(!QFile::exists(cache));
    QVERIFY(page->findChild<StdLabel *>("homeAdPic_2")->pixmap(Qt::ReturnByValue).isNull());
    // Applies only to answers that are cut; the others may arrive whole and be rejected by the
    // decoder, which does raise the count.
    if (PictureAnswers::isCut(answer))
        QCOMPARE(PictureLoader::instance()->decodesBegun(), decodes);
    QVERIFY(bounds.held());
}

void TestHomeBanners::matchParentBanner()
{
    MusicHomePage *page = openPage();
    auto *column = page->findChild<QWidget *>("widget");
    // The banner's width is derived from this column, so the layout must have settled before the
    // broadcast is sent.
    QTRY_COMPARE(column->width(), 800);
    QVERIFY(page->findChild<StdLabel *>("homeAdPic_2")->isHidden()); // no "homePageAd"
    const QString picture = m_server.url("/new-product.png");
    cachePicture(picture);
    QVERIFY(Ad::instance()->parseAdData(QJsonArray{
        homeElement("match-parent", 40, 5, 100, QJsonObject{{"showBanner", false}, {"newProductBannerUrl", picture}})}));
    auto *banner = page->findChild<StdLabel *>("homeAdPic");
    // "match-parent" takes the column's width less X, and centres the result: 800 - 40 = 760, with
    // (800 - 760) / 2 = 20 on each side. Y and the height are used as given.
    QCOMPARE(banner->geometry(), QRect(20, 5, 760, 100));
    QTRY_VERIFY(!banner->pixmap(Qt::ReturnByValue).isNull());
    auto *area = page->findChild<QWidget *>("homeAdWd");
    QVERIFY(area->isVisible());
    // The offset counts towards the area's height: 5 + 100 = 105.
    QCOMPARE(area->maximumHeight(), 105);
    QVERIFY(page->findChild<StdLabel *>("bannerLab")->isHidden());
}

void TestHomeBanners::announcementLine()
{
    MusicHomePage *page = openPage();
    const QString picture = m_server.url("/both.png");
    cachePicture(picture);
    // Offers an announcement and a picture in one broadcast. With showBanner true the line is
    // shown and the picture area stays hidden, even though the picture is in the cache.
    QVERIFY(Ad::instance()->parseAdData(QJsonArray{homeElement(
        "300", 0, 0, 50,
        QJsonObject{{"showBanner", true},
                    {"bannerUrl", "https://news.example/?a=1&b=\"2\""},
                    {"allBannerUrlText", QJsonObject{{"en", "New <b>version</b>"}}},
                    {"newProductBannerUrl", picture}})}));
    auto *line = page->findChild<StdLabel *>("bannerLab");
    QVERIFY(line->isVisible());
    QVERIFY(!page->findChild<QWidget *>("homeAdWd")->isVisible());
    // Server texts are escaped: the words show as written.
    QVERIFY2(line->text().contains(QStringLiteral(">New &lt;b&gt;version&lt;/b&gt;</a>")), qPrintable(line->text()));
    // The address goes into a quoted attribute, so its own quotes must become &quot;, or the href
    // would end after b=.
    QVERIFY(line->text().contains(QStringLiteral("href=\"https://news.example/?a=1&amp;b=&quot;2&quot;\"")));
    // At least once, not exactly once: this test does not fix how often the view is reported.
    QVERIFY(eventCount("ad_view_home_anchor") >= 1);
}

void TestHomeBanners::linksOpenOnlyWebAddresses()
{
    // Catches openings for these four schemes instead of passing them on. The javascript and file
    // schemes are listed so that a forbidden opening would be seen; without them the empty list
    // below would prove little.
    UrlRecorder recorder({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("javascript"),
                          QStringLiteral("file")});
    cachePicture(m_server.url("/link1.png"));
    QJsonObject bad = pictureEntry("/link1.png", 71, 21, 430, 10);
    // Replaces the web address from pictureEntry(); the picture itself still comes from the cache.
    bad.insert("url", "javascript:alert(1)");
    g_urlJson.insert("homePageAd", QJsonObject{{"show", true}, {"arry", QJsonArray{bad}}});
    MusicHomePage *page = openPage();
    auto *line = page->findChild<StdLabel *>("bannerLab");
    // The signal is emitted directly, so the handler is tested with addresses the line's own text
    // does not contain.
    emit line->linkActivated(QStringLiteral("javascript:alert(1)"));
    emit line->linkActivated(QStringLiteral("file:///etc/passwd"));
    QTest::mouseClick(page->findChild<StdLabel *>("homeAdPic_2"), Qt::LeftButton);
    // The click is still counted as an event; only the opening is refused.
    QCOMPARE(eventCount("ad_click_home_banner1"), 1);
    QVERIFY(recorder.opened.isEmpty());
    emit line->linkActivated(QStringLiteral("https://news.example/"));
    // The whole list is compared, so the web address must be the first and only one opened so far.
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl("https://news.example/")});

    // The picture banner's link: the same rule for every click type.
    g_urlJson.remove("homePageAd");
    const QString picture = m_server.url("/np.png");
    cachePicture(picture);
    // With "homePageAd" removed just above, the broadcast can take over the banner area of the
    // page that is already open.
    QVERIFY(Ad::instance()->parseAdData(QJsonArray{homeElement(
        "100", 0, 0, 50, QJsonObject{{"showBanner", false}, {"newProductBannerUrl", picture}}, "explorer",
        "javascript:alert(2)")}));
    QTest::mouseClick(page->findChild<StdLabel *>("homeAdPic"), Qt::LeftButton);
    // Still the single entry from the news link: the click on the broadcast picture has opened
    // nothing.
    QCOMPARE(recorder.opened.size(), 1);
}

VELKORA_WEB_TEST_MAIN(TestHomeBanners)
#include "tst_home_banners.moc"
