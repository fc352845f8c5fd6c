#include "tests/account/AccountTestSupport.h"

#include "account/Ad.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"
#include "tests/support/LaterDownload.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/PictureAnswers.h"
#include "tests/support/TestServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QJsonObject element(const QString &bar, const QString &picture = QStringLiteral("none"), bool showBanner = true,
                    const QString &text = QStringLiteral("t"))
{
    QJsonObject first{{"Picture", picture},
                      {"Text", text},
                      {"Behavior", QJsonObject{{"ClickType", "browse"}, {"Url", "https://www.velkora.example/x"}}},
                      {"showBanner", showBanner},
                      {"bannerUrl", "https://www.velkora.example/b"},
                      {"allBannerUrlText", QJsonObject{{"en", "Read more"}, {"de", "Mehr"}}}};
    QJsonObject rect{{"Bar", bar},
                     {"Width", "300"},
                     {"Height", "60"},
                     {"Pos", QJsonObject{{"Direction", "RightBottom"}, {"Point", QJsonObject{{"X", 5}, {"Y", 7}}}}}};
    return QJsonObject{{"Broadcasts", QJsonArray{first}}, {"BroadcastRect", rect}};
}

QJsonObject withRect(QJsonObject e, const QString &key, const QJsonValue &value)
{
    QJsonObject rect = e.value("BroadcastRect").toObject();
    rect.insert(key, value);
    e.insert("BroadcastRect", rect);
    return e;
}

QJsonObject withPoint(QJsonObject e, double x, double y)
{
    QJsonObject rect = e.value("BroadcastRect").toObject();
    QJsonObject pos = rect.value("Pos").toObject();
    pos.insert("Point", QJsonObject{{"X", x}, {"Y", y}});
    rect.insert("Pos", pos);
    e.insert("BroadcastRect", rect);
    return e;
}

QByteArray reply(const QJsonArray &list, const QString &code = QStringLiteral("00000"))
{
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", code}, {"msg", ""}}}, {"data", list}})
        .toJson(QJsonDocument::Compact);
}

// Whether a line the program logged since line from contains text.
bool loggedSince(int from, const QString &text)
{
    const QStringList lines = AccountTest::capturedSince(from);
    return std::any_of(lines.cbegin(), lines.cend(), [&text](const QString &line) { return line.contains(text); });
}

QString indented(const QJsonArray &list)
{
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

} // namespace

Q_DECLARE_METATYPE(TestServer::Route)

// The broadcasts service with its list from a local server and its
// pictures fetched through the real engine.
class TestBroadcasts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lists_data();
    void lists();
    void errorCodeEndsWithoutRetry();
    void answersWithoutAListBackOff_data();
    void answersWithoutAListBackOff();
    void languageSent_data();
    void languageSent();
    void cachedPicturePublishedWithoutDownload();
    void cachedPictureWaitsForADecoder();
    void replacedListKeepsItsPlace();
    void pictureFetchedIntoCache();
    void missingPictureTriedThreeTimes();
    void pictureAnswersBounded_data();
    void pictureAnswersBounded();
    void nextStartPublishesStoredList();

private:
    Ad *startAd();
    // Puts a small picture into the cache as an earlier run fetched it.
    static bool cachePicture(const QString &address);

    TestServer m_server;
    QTemporaryDir m_dir;
    QString m_adPath;
};

void TestBroadcasts::initTestCase()
{
    // The list's handling shows only in the log.
    AccountTest::startCapture();
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    QVERIFY(m_dir.isValid());
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
    m_adPath = QUrl(AppUrl::instance()->getAdvertisementUrl()).path();
    QVERIFY(Zarovudoridera::instance()->isLoaded());
    QVERIFY(PictureAnswers::configureEngine(m_dir.path() + QStringLiteral("/appdata/")));
    TestServer::Route png = TestServer::Route::text(PictureAnswers::smallPng(), "image/png");
    m_server.setRoute(QStringLiteral("/pic/ok.png"), png);
    m_server.setRoute(QStringLiteral("/pic/cached.png"), png);
    m_server.setRoute(QStringLiteral("/pic/missing.png"), TestServer::Route::text("gone", "text/plain", 404));
}

void TestBroadcasts::init()
{
    Ad::release();
    Config::instance()->setAdData(QString());
    m_server.clearLog();
}

void TestBroadcasts::cleanup()
{
    Ad::release();
}

Ad *TestBroadcasts::startAd()
{
    Ad *ad = Ad::instance();
    ad->setRetryDelay(50);
    ad->setPictureRetryDelay(100);
    return ad;
}

bool TestBroadcasts::cachePicture(const QString &address)
{
    QFile file(StoragePath::snapshotPath(address));
    return file.open(QIODevice::WriteOnly) && file.write(PictureAnswers::smallPng()) == PictureAnswers::smallPng().size();
}

void TestBroadcasts::lists_data()
{
    QTest::addColumn<QJsonArray>("list");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("geometry"); // x, y, width, height

    const QJsonObject plain = element("Home");
    QTest::newRow("match-parent") << QJsonArray{withRect(plain, "Width", "match-parent")} << true << "Home" << "t"
                                  << QList<int>{5, 7, 0, 60};
    QTest::newRow("X 12.9, Y -3.7") << QJsonArray{withPoint(plain, 12.9, -3.7)} << true << "Home" << "t"
                                    << QList<int>{12, -3, 300, 60};
    QTest::newRow("duplicate Bar")
        << QJsonArray{element("Home", "none", true, "first"), element("Home", "none", true, "second")} << true
        << "Home" << "first" << QList<int>{5, 7, 300, 60};
    QJsonObject noRect = plain;
    noRect.remove("BroadcastRect");
    QTest::newRow("missing BroadcastRect") << QJsonArray{element("Music"), noRect} << false << "Music" << ""
                                           << QList<int>{};
    QJsonObject noBroadcast = plain;
    noBroadcast.insert("Broadcasts", QJsonArray{});
    QTest::newRow("empty Broadcasts") << QJsonArray{noBroadcast} << false << "Home" << "" << QList<int>{};
    QTest::newRow("Exit without picture")
        << QJsonArray{element("Exit", QStringLiteral("http://127.0.0.1:1/pic/exit.png"), false, "bye")} << true
        << "Exit" << "bye" << QList<int>{5, 7, 300, 60};
}

void TestBroadcasts::lists()
{
    QFETCH(QJsonArray, list);
    QFETCH(bool, accepted);
    QFETCH(QString, bar);
    QFETCH(QString, text);
    QFETCH(QList<int>, geometry);

    // A good list from an earlier run is cached and published at start.
    const QJsonArray old{element("Old")};
    Config::instance()->setAdData(indented(old));
    Ad *ad = startAd();
    QVERIFY(ad->getAdItem("Old"));

    m_server.setRoute(m_adPath, TestServer::Route::json(reply(list)));
    QSignalSpy updates(ad, &Ad::sAdInfoUpdate);
    ad->requestAd();
    QVERIFY(m_server.waitForRequests(m_adPath, 1));
    const TestServer::Request request = m_server.requests(m_adPath).first();
    QCOMPARE(request.query.queryItemValue("product"), QStringLiteral("Velkora"));
    QCOMPARE(request.query.queryItemValue("platform"), QStringLiteral("win"));
    QVERIFY(request.query.hasQueryItem("lang"));

    if (accepted) {
        QTRY_COMPARE(Config::instance()->getAdData(), indented(list));
        const std::shared_ptr<AdItem> item = ad->getAdItem(bar);
        QVERIFY(item);
        QCOMPARE(item->text, text);
        QCOMPARE((QList<int>{item->x, item->y, item->width, item->height}), geometry);
        QCOMPARE(item->direction, int(AdItem::RightBottom));
        QCOMPARE(item->clickType, int(AdItem::Browse));
        if (bar == QLatin1String("Exit")) {
            QCOMPARE(item->picturePath, QString());
            QCOMPARE(item->downloadId, -1);
        } else {
            QCOMPARE(item->allBannerUrlText, QStringLiteral("Read more"));
        }
        QVERIFY(ad->isServerDataLoaded());
    } else {
        // The answer has been read (and its list turned down).
        QTRY_VERIFY(ad->isServerDataLoaded());
        QVERIFY(runTimersDueWithin(300));
        QCOMPARE(Config::instance()->getAdData(), indented(old));
        QVERIFY(!ad->getAdItem(bar));
        // The rejected list is not asked for again in this run.
        ad->requestAd();
        QVERIFY(runTimersDueWithin(200));
        QVERIFY(laterRequestAnswered(m_server));
    }
    QCOMPARE(m_server.requestCount(m_adPath), 1);
    // Items of the earlier list stay published.
    QVERIFY(ad->getAdItem("Old"));
}

void TestBroadcasts::errorCodeEndsWithoutRetry()
{
    Ad *ad = startAd();
    m_server.setRoute(m_adPath, TestServer::Route::json(reply(QJsonArray{element("Home")}, "10001")));
    const int logged = AccountTest::capturedLines().size();
    ad->requestAd();
    QVERIFY(m_server.waitForRequests(m_adPath, 1));
    // The answer has been read; a resend it armed has had its time.
    QTRY_VERIFY(loggedSince(logged, QStringLiteral("[Json]: ")));
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(m_adPath), 1);
    QVERIFY(!ad->isServerDataLoaded());
    QVERIFY(!ad->getAdItem("Home"));
}

void TestBroadcasts::answersWithoutAListBackOff_data()
{
    QTest::addColumn<TestServer::Route>("route");
    const auto json = [](const QByteArray &body, int status = 200) { return TestServer::Route::json(body, status); };
    QTest::newRow("data not a list") << json(R"({"code":{"error":"00000","msg":""},"data":{}})");
    QTest::newRow("not an object") << json("[1, 2]");
    QTest::newRow("empty body") << json("");
    QTest::newRow("blank body") << json(" \r\n");
    QTest::newRow("server error") << json(R"({"code":{"error":"00000","msg":""},"data":[]})", 503);
    TestServer::Route dropped = json(R"({"code":{"error":"00000","msg":""},"data":[]})");
    dropped.closeAfterBytes = 0;
    QTest::newRow("connection dropped") << dropped;
}

// Each such answer, and each request that fails, doubles the wait before
// the next request (50 ms here, 3 s in the program): 50, 100, 200, 400 ms.
// Timed where the program asks, from its log: on a connection dropped before
// any answer, the network layer now and then sends the same request again
// at once, and the server sees one request more than the program made.
void TestBroadcasts::answersWithoutAListBackOff()
{
    QFETCH(TestServer::Route, route);
    Ad *ad = startAd();
    m_server.setRoute(m_adPath, route);
    const int logged = AccountTest::capturedLines().size();
    const QString ask = QStringLiteral("adUrl = ");
    ad->requestAd();
    QTRY_VERIFY_WITH_TIMEOUT(AccountTest::capturedTimesSince(logged, ask).size() >= 5, 20000);
    QVERIFY(m_server.waitForRequests(m_adPath, 5, 20000));
    const QList<qint64> times = AccountTest::capturedTimesSince(logged, ask);
    QList<qint64> gaps;
    for (int i = 1; i < 5; ++i)
        gaps << times.at(i) - times.at(i - 1);
    const QString shown = QStringLiteral("gaps %1, %2, %3, %4 ms").arg(gaps[0]).arg(gaps[1]).arg(gaps[2]).arg(gaps[3]);
    // A timer is never early by more than a coarse timer's 5%; late it may be.
    QVERIFY2(gaps[2] >= 190 && gaps[3] >= 380, qPrintable(shown));
}

void TestBroadcasts::languageSent_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("sent");
    QTest::newRow("no language file") << false << QByteArray() << "en";
    // English is kept as an empty file.
    QTest::newRow("English") << true << QByteArray() << "en";
    QTest::newRow("German") << true << QByteArray("de") << "de";
    QTest::newRow("simplified Chinese") << true << QByteArray("zh-cn") << "zh-cn";
    QTest::newRow("legacy name") << true << QByteArray("Japanese") << "ja";
    QTest::newRow("no interface language") << true << QByteArray("xx") << "en";
}

void TestBroadcasts::languageSent()
{
    QFETCH(bool, hasFile);
    QFETCH(QByteArray, stored);
    QFETCH(QString, sent);
    // The language file, as the program keeps it.
    const QString path = StoragePath::storagePath() + QStringLiteral(".lan");
    QFile::remove(path);
    if (hasFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    m_server.setRoute(m_adPath, TestServer::Route::json(reply(QJsonArray{element("Home")})));
    startAd()->requestAd();
    QVERIFY(m_server.waitForRequests(m_adPath, 1));
    QFile::remove(path);
    const QUrlQuery query = m_server.requests(m_adPath).first().query;
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), sent);
}

void TestBroadcasts::cachedPicturePublishedWithoutDownload()
{
    const QString picture = m_server.url(QStringLiteral("/pic/cached.png"));
    QVERIFY(cachePicture(picture));

    Ad *ad = startAd();
    QSignalSpy updates(ad, &Ad::sAdInfoUpdate);
    QVERIFY(ad->parseAdData(QJsonArray{element("Video", picture, false)}));
    // Once judged off the GUI thread.
    QTRY_VERIFY(ad->getAdItem("Video"));
    const std::shared_ptr<AdItem> item = ad->getAdItem("Video");
    QCOMPARE(item->picturePath, StoragePath::snapshotPath(picture));
    QCOMPARE(updates.count(), 1);
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(laterDownloadDone(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/cached.png")), 0);
}

void TestBroadcasts::cachedPictureWaitsForADecoder()
{
    // No decoder starts: the cached picture is judged by nobody. Nothing is
    // published, the picture is neither fetched nor removed, and it is
    // decoded again later; once a decoder starts, it is published.
    const QString picture = m_server.url(QStringLiteral("/pic/cached.png"));
    QVERIFY(cachePicture(picture));
    const NoDecoder noDecoder(m_dir.filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = noDecoder.begun();
    Ad *ad = startAd();
    QSignalSpy updates(ad, &Ad::sAdInfoUpdate);
    QVERIFY(ad->parseAdData(QJsonArray{element("Video", picture, false)}));
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 3, 20000);
    QVERIFY(!ad->getAdItem("Video"));
    QCOMPARE(updates.count(), 0);
    QVERIFY(QFile::exists(StoragePath::snapshotPath(picture)));
    PictureDecoder::setProgramForTest(QString());
    QTRY_VERIFY_WITH_TIMEOUT(ad->getAdItem("Video"), 20000);
    QCOMPARE(ad->getAdItem("Video")->picturePath, StoragePath::snapshotPath(picture));
    QCOMPARE(updates.count(), 1);
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/cached.png")), 0);
}

// The list in force keeps its place: a broken list that came after it
// leaves its picture to be published, and a list that replaced it is not
// undone by the earlier list's picture, judged after the new list came.
void TestBroadcasts::replacedListKeepsItsPlace()
{
    const QString picture = m_server.url(QStringLiteral("/pic/cached.png"));
    QVERIFY(cachePicture(picture));
    PictureLoader *loader = PictureLoader::instance();
    // Every verdict asked for so far has come back and been handled.
    const auto judged = [loader] {
        return QTest::qWaitFor([loader] { return loader->waiting() == 0 && loader->decodesRunning() == 0; })
               && runTimersDueWithin(100);
    };

    Ad *ad = startAd();
    QVERIFY(ad->parseAdData(QJsonArray{element("Video", picture, false)}));
    QVERIFY(!ad->getAdItem("Video")); // its picture is being judged
    QVERIFY(!ad->parseAdData(QJsonArray{element("Video", picture, false), QJsonValue(42)}));
    QVERIFY(judged());
    const std::shared_ptr<AdItem> first = ad->getAdItem("Video");
    QVERIFY(first);
    QCOMPARE(first->picturePath, StoragePath::snapshotPath(picture));

    QVERIFY(ad->parseAdData(QJsonArray{element("Video", picture, false)}));
    QVERIFY(ad->parseAdData(QJsonArray{element("Video", QStringLiteral("none"), true, QStringLiteral("later"))}));
    const std::shared_ptr<AdItem> later = ad->getAdItem("Video");
    QVERIFY(later != first);
    QVERIFY(later->showBanner);
    QVERIFY(judged());
    QCOMPARE(ad->getAdItem("Video"), later);
}

void TestBroadcasts::pictureFetchedIntoCache()
{
    const QString picture = m_server.url(QStringLiteral("/pic/ok.png"));
    QFile::remove(StoragePath::snapshotPath(picture));
    Ad *ad = startAd();
    QSignalSpy updates(ad, &Ad::sAdInfoUpdate);
    QVERIFY(ad->parseAdData(QJsonArray{element("Downloaded", picture, false)}));
    QVERIFY(!ad->getAdItem("Downloaded"));
    QTRY_VERIFY_WITH_TIMEOUT(ad->getAdItem("Downloaded"), 10000);
    // (The test server's own picture: decoded here.)
    QVERIFY(hasPngOrJpegSignature(StoragePath::snapshotPath(picture)));
    QVERIFY(!QImage(StoragePath::snapshotPath(picture)).isNull());
    QCOMPARE(ad->getAdItem("Downloaded")->downloadId, -1);
    QCOMPARE(updates.count(), 1);
}

void TestBroadcasts::missingPictureTriedThreeTimes()
{
    const QString picture = m_server.url(QStringLiteral("/pic/missing.png"));
    Ad *ad = startAd();
    const int logged = AccountTest::capturedLines().size();
    QVERIFY(ad->parseAdData(QJsonArray{element("LeftBar", picture, false)}));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/pic/missing.png"), 3, 10000));
    // The third failure has been handled; a try it armed has had its time.
    QTRY_VERIFY_WITH_TIMEOUT(loggedSince(logged, QStringLiteral("[Ad] picture failed, giving up")), 10000);
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterDownloadDone(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/missing.png")), 3);
    QVERIFY(!ad->getAdItem("LeftBar"));
}

void TestBroadcasts::pictureAnswersBounded_data()
{
    PictureAnswers::addRows();
}

// The places' pictures come through the engine's bounded picture transfer
// and are judged off the GUI thread: each answer ends, nothing of it is
// kept or published, and the GUI thread answers all along.
void TestBroadcasts::pictureAnswersBounded()
{
    QFETCH(int, answer);
    const QString path = QStringLiteral("/pic/answer-%1.png").arg(answer);
    m_server.setRoute(path, PictureAnswers::route(answer));
    const QString picture = m_server.url(path);
    Ad *ad = startAd();
    const int logged = AccountTest::capturedLines().size();
    const int decodes = PictureLoader::instance()->decodesBegun();
    PictureBomb::Bounds bounds;
    QVERIFY(ad->parseAdData(QJsonArray{element("LeftBar", picture, false)}));
    // Three tries, each over well within the bound.
    QTRY_VERIFY_WITH_TIMEOUT(loggedSince(logged, QStringLiteral("[Ad] picture failed, giving up")),
                             3 * PictureAnswers::kAnswerEndsWithinMs);
    QCOMPARE(m_server.requestCount(path), 3);
    QVERIFY(!ad->getAdItem("LeftBar"));
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(picture)));
    if (PictureAnswers::isCut(answer))
        QCOMPARE(PictureLoader::instance()->decodesBegun(), decodes);
    QVERIFY(bounds.held());
}

void TestBroadcasts::nextStartPublishesStoredList()
{
    const QJsonArray list{element("SearchResultList")};
    m_server.setRoute(m_adPath, TestServer::Route::json(reply(list)));
    Ad *ad = startAd();
    ad->requestAd();
    QTRY_COMPARE(Config::instance()->getAdData(), indented(list));

    Ad::release();
    m_server.clearLog();
    ad = startAd();
    QVERIFY(ad->getAdItem("SearchResultList"));
    QVERIFY(!ad->isServerDataLoaded());
    QCOMPARE(m_server.requestCount(m_adPath), 0);
}

QTEST_GUILESS_MAIN(TestBroadcasts)
#include "tst_broadcasts.moc"
