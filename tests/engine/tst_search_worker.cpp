#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/StoragePath.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "tests/support/LaterDownload.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

// The search worker over the real engine, which answers searches from its
// data files: site addresses, pending searches, pasted addresses and the
// thumbnail service.
class TestSearchWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void searchAddresses_data();
    void searchAddresses();
    void keywordSearchReachesEngine();
    void duplicatePendingSearch();
    void logInAnswerStaysPending();
    void pastedAddresses_data();
    void pastedAddresses();
    void cachedThumbnailNeedsNoDownload();
    void cachedThumbnailWaitsForADecoder();
    void givenUpThumbnailIsNotFetched();
    void missingThumbnailTriedTenTimes();
    void thumbnailPublishedOnlyWhenWholeTaskEnds();
    void thumbnailsOnlyFromOwnOrPublicOrigins();
    void bombPictureAnswersNoPicture();
    void answersReachTheirReceiverById();
    void fileAnotherTransferWritesIsLeftAlone();

private:
    Search *s() { return Search::instance(); }
    void writeDataFile(const QString &name, const QByteArray &content);
    static QByteArray pngBytes();
    bool laterStoredThumbnailShown(QSignalSpy &paths);

    TestServer m_server;
    QTemporaryDir m_dir;
    QString m_linkDir;
};

namespace {
constexpr qint64 kNow = 1700000000123;
const QByteArray kOkAnswer = R"({"code":{"error":"0000","msg":"success"},"data":{"items":[]}})";
const QByteArray kLogInAnswer =
    R"({"code":{"error":"10003","msg":"log in","redirect_url":"https://www.tiktok.com/login"},"data":{}})";
} // namespace

void TestSearchWorker::writeDataFile(const QString &name, const QByteArray &content)
{
    QFile file(m_linkDir + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray TestSearchWorker::pngBytes()
{
    QImage image(48, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 5, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Has the worker show a stored picture of the test's own and waits for it,
// then takes it out of paths: the worker has started every thumbnail queued
// before it by then.
bool TestSearchWorker::laterStoredThumbnailShown(QSignalSpy &paths)
{
    const QString url = m_server.url(QStringLiteral("/later-stored.png"));
    QFile stored(StoragePath::snapshotPath(url));
    if (!stored.open(QIODevice::WriteOnly) || stored.write(pngBytes()) <= 0)
        return false;
    stored.close();
    const int id = s()->requestImage(url);
    const auto isLater = [id](const QList<QVariant> &args) { return args.at(0).toInt() == id; };
    if (!QTest::qWaitFor([&] { return std::any_of(paths.cbegin(), paths.cend(), isLater); }, 30000))
        return false;
    paths.erase(std::remove_if(paths.begin(), paths.end(), isLater), paths.end());
    return true;
}

void TestSearchWorker::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    QVERIFY(m_dir.isValid());
    QVERIFY(Zarovudoridera::instance()->isLoaded());
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
    m_server.setRoute(QStringLiteral("/onlineSearch"), TestServer::Route::json("{}"));

    // Every https search is answered from a file; TikTok asks for a log-in.
    const QString data = m_dir.path() + QStringLiteral("/appdata/");
    m_linkDir = data + QStringLiteral(".link/");
    QVERIFY(QDir().mkpath(m_linkDir));
    writeDataFile(QStringLiteral("engine.json"), R"({"connectTimeoutMs":2000,"lowSpeedTimeS":5})");
    writeDataFile(QStringLiteral("ok.json"), kOkAnswer);
    writeDataFile(QStringLiteral("login.json"), kLogInAnswer);
    writeDataFile(QStringLiteral("search.json"),
                  R"({"https://*":"ok.json","https://www.tiktok.com/search*":"login.json"})");
    Zarovudoridera::instance()->checkUpdateYoutbueDl(data + QStringLiteral("\"")
                                                     + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));
    s()->setClock([] { return kNow; });
}

void TestSearchWorker::cleanupTestCase()
{
    s()->stop();
    s()->wait(5000);
}

void TestSearchWorker::searchAddresses_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("searchType");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("address");

    QTest::newRow("youtube music: +") << 1 << "Music" << "two words" << ""
                                      << "https://music.youtube.com/search?q=two+words";
    QTest::newRow("youtube videos: %20") << 1 << "Videos" << "two  words " << ""
                                         << "https://www.youtube.com/results?search_query=two%20words&type=All";
    QTest::newRow("youtube shorts") << 1 << "Shorts" << "a&b c" << ""
                                    << "https://www.youtube.com/results?search_query=a%26b+c&type=Shorts";
    QTest::newRow("youtube filter") << 1 << "Videos" << "x" << "/results?search_query=x&sp=EgIQAQ%3D%3D"
                                    << "https://www.youtube.com/results?search_query=x&sp=EgIQAQ%3D%3D&type=All";
    QTest::newRow("youtube non-ascii") << 1 << "Music" << QString::fromUtf8("caf\xc3\xa9") << ""
                                       << "https://music.youtube.com/search?q=caf%C3%A9";
    QTest::newRow("4shared fragment") << 2 << "" << " my  song " << ""
                                      << "https://www.4shared.com/web/q#query=my song&category=1";
    QTest::newRow("archive") << 3 << "" << "old \"film\"" << "" << "https://archive.org/search.php?query=old film";
    QTest::newRow("soundcloud asterisk") << 4 << "" << "star* boy" << ""
                                         << "https://soundcloud.com/search/sounds?q=star boy";
    QTest::newRow("jamendo") << 5 << "" << "a|b" << "" << "https://www.jamendo.com/search/tracks?q=ab";
    QTest::newRow("instagram keyword") << 6 << "" << "cats" << "" << "";
    QTest::newRow("tiktok videos") << 7 << "tiktok_videos" << "cute cats" << ""
                                   << "https://www.tiktok.com/search/video?q=cute%20cats&t=1700000000123";
    QTest::newRow("tiktok live") << 7 << "tiktok_live" << "dj" << ""
                                 << "https://www.tiktok.com/search/live?q=dj&t=1700000000123";
    QTest::newRow("tiktok other") << 7 << "tiktok_users" << "dj" << ""
                                  << "https://www.tiktok.com/search/?q=dj&t=1700000000123";
    QTest::newRow("adult default") << 8 << "Unknown" << "a b" << ""
                                   << "https://www.pornhub.com/video/search?search=a+b";
    QTest::newRow("xvideos") << 8 << "XVideos" << "a b" << "" << "https://www.xvideos.com/?k=a+b";
    QTest::newRow("xhamster") << 8 << "xHamster" << "a b" << "" << "https://xhamster.com/search/a+b";
    QTest::newRow("xnxx") << 8 << "XNXX" << "a b" << "" << "https://www.xnxx.com/search/a+b";
    QTest::newRow("youporn") << 8 << "YouPorn" << "a b" << "" << "https://www.youporn.com/search/?query=a+b";
    QTest::newRow("redtube") << 8 << "RedTube" << "a b" << "" << "https://www.redtube.com/?search=a+b";
    QTest::newRow("no site") << 0 << "Music" << "a" << "" << "";
}

void TestSearchWorker::searchAddresses()
{
    QFETCH(int, site);
    QFETCH(QString, searchType);
    QFETCH(QString, keyword);
    QFETCH(QString, filter);
    QFETCH(QString, address);
    const QString built = Search::buildSearchUrl(keyword, site, searchType, filter, kNow);
    QCOMPARE(built, address);
    // Every address built for a site classifies as that site again.
    QCOMPARE(Search::siteTypeOf(built), address.isEmpty() ? 0 : site);
}

void TestSearchWorker::keywordSearchReachesEngine()
{
    QSignalSpy toSource(s(), &Search::sToSource);
    QSignalSpy keywords(s(), &Search::sSearchKeyword);
    QSignalSpy results(s(), &Search::sSearchResult);
    s()->search(QStringLiteral("two words"), 1, QStringLiteral("Music"));
    QCOMPARE(keywords.size(), 1);
    QCOMPARE(toSource.size(), 1);
    const int requestId = toSource.first().at(5).toInt();
    QVERIFY(requestId > 0);
    QCOMPARE(toSource.first().at(0).value<SiteType>(), SiteYouTube);
    QCOMPARE(toSource.first().at(1).toBool(), true); // a fresh YouTube search clears the list
    QCOMPARE(toSource.first().at(2).toBool(), true);

    QTRY_COMPARE(results.size(), 1);
    const QList<QVariant> r = results.first();
    QCOMPARE(r.at(0).toBool(), true);
    QCOMPARE(r.at(2).toInt(), 1);
    QCOMPARE(r.at(3).toInt(), 200);
    QCOMPARE(r.at(4).toString().toUtf8(), kOkAnswer);
    QCOMPARE(r.at(5).toString(), QStringLiteral("Music"));
    QCOMPARE(r.at(6).toString(), QStringLiteral("https://music.youtube.com/search?q=two+words"));
    QCOMPARE(r.at(7).toInt(), requestId);
    QCOMPARE(s()->getKeyword(), QStringLiteral("two words"));
    // A keyword is not reported to the back end.
    QCOMPARE(m_server.requestCount(QStringLiteral("/onlineSearch")), 0);
}

void TestSearchWorker::duplicatePendingSearch()
{
    QSignalSpy toSource(s(), &Search::sToSource);
    QSignalSpy results(s(), &Search::sSearchResult);
    // Connected after the worker: an answer recorded here has been handled
    // by the worker first.
    QueuedSpy answers(Zarovudoridera::instance(), &Zarovudoridera::sSearchResult);
    s()->search(QStringLiteral("dup"), 4, QStringLiteral("Music"));
    QCOMPARE(toSource.size(), 1);
    const int first = toSource.first().at(5).toInt();
    const QString url = QStringLiteral("https://soundcloud.com/search/sounds?q=dup");

    // The answer is still queued: the same search again sends nothing.
    s()->searchAgain(4);
    QCOMPARE(toSource.size(), 1);
    QCOMPARE(s()->requestSearch(url, false, true, false, 4, QStringLiteral("Music"), false), -100);
    QCOMPARE(toSource.size(), 1);
    // A new search forgets pending searches and sends it again; the answer
    // to the first request is then stale.
    s()->search(QStringLiteral("dup"), 4, QStringLiteral("Music"));
    QCOMPARE(toSource.size(), 2);
    const int second = toSource.last().at(5).toInt();
    QVERIFY(second > first);
    QTRY_COMPARE(results.size(), 1);
    // The stale answer has arrived too.
    QTRY_VERIFY(std::any_of(answers.cbegin(), answers.cend(),
                            [first](const QList<QVariant> &answer) { return answer.at(0).toInt() == first; }));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(7).toInt(), second);
    QCOMPARE(results.first().at(6).toString(), url);
    // Answered: the same address may go out again.
    QVERIFY(s()->requestSearch(url, false, true, false, 4, QStringLiteral("Music"), false) > second);
    QTRY_COMPARE(results.size(), 2);
}

void TestSearchWorker::logInAnswerStaysPending()
{
    QSignalSpy results(s(), &Search::sSearchResult);
    QSignalSpy toSource(s(), &Search::sToSource);
    s()->search(QStringLiteral("cats"), 7, QStringLiteral("tiktok_videos"));
    const int requestId = toSource.first().at(5).toInt();
    QCOMPARE(toSource.first().at(1).toBool(), false); // only YouTube clears
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first().at(4).toString().toUtf8(), kLogInAnswer);
    const QString url = results.first().at(6).toString();
    QCOMPARE(url, QStringLiteral("https://www.tiktok.com/search/video?q=cats&t=1700000000123"));

    // No log-in cookies: still pending, so a repeat is refused and the
    // answer after a log-in is taken.
    QCOMPARE(s()->requestSearch(url, false, true, false, 7, QStringLiteral("tiktok_videos"), false), -100);
    emit Zarovudoridera::instance()->sSearchResult(requestId, 5, 7, 200, QString::fromUtf8(kOkAnswer));
    QTRY_COMPARE(results.size(), 2);
    QCOMPARE(results.last().at(1).toInt(), 5);
    QCOMPARE(results.last().at(7).toInt(), requestId);
    // That answer ended the search.
    emit Zarovudoridera::instance()->sSearchResult(requestId, 6, 7, 200, QString::fromUtf8(kOkAnswer));
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(results.size(), 2);
}

void TestSearchWorker::pastedAddresses_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("sent");

    QTest::newRow("instagram profile")
        << "https://www.instagram.com/someone/" << 6 << "https://www.instagram.com/someone/&QuorvaneSearch=1";
    QTest::newRow("tiktok photo") << " https://www.tiktok.com/@me/photo/123 " << 7
                                  << "https://www.tiktok.com/@me/photo/123&QuorvaneSearch=1";
    QTest::newRow("youtube list") << "https://www.youtube.com/playlist?list=PL1" << 1
                                  << "https://www.youtube.com/playlist?list=PL1";
}

void TestSearchWorker::pastedAddresses()
{
    QFETCH(QString, pasted);
    QFETCH(int, site);
    QFETCH(QString, sent);
    m_server.clearLog();
    QSignalSpy results(s(), &Search::sSearchResult);
    QSignalSpy toSource(s(), &Search::sToSource);
    s()->search(pasted, 1, QStringLiteral("Music"));
    QCOMPARE(toSource.size(), 1);
    QCOMPARE(int(toSource.first().at(0).value<SiteType>()), site);
    QCOMPARE(toSource.first().at(2).toBool(), false);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(results.first().at(6).toString(), sent);

    // The pasted address, without the marker, goes to the back end.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/onlineSearch"), 1));
    const TestServer::Request report = m_server.requests(QStringLiteral("/onlineSearch")).first();
    QCOMPARE(report.method, QByteArray("POST"));
    const QList<QByteArray> fields = report.body.split('&');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), QByteArray("product=Velkora"));
    QCOMPARE(fields.at(1), "url=" + QUrl::toPercentEncoding(pasted.trimmed()));
    QVERIFY(fields.at(2).startsWith("system="));
    QVERIFY(fields.at(3).startsWith("application="));
}

void TestSearchWorker::cachedThumbnailNeedsNoDownload()
{
    const QString url = m_server.url(QStringLiteral("/cached.png"));
    QFile cache(StoragePath::snapshotPath(url));
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.write(pngBytes());
    cache.close();
    m_server.clearLog();

    QSignalSpy images(s(), &Search::sUpdateImage);
    QSignalSpy paths(s(), &Search::sUpdateImageV2);
    const quint64 decoded = PictureLoader::decodedByDecoder();
    const int id = s()->requestImage(url);
    QCOMPARE(id, 0);
    QTRY_COMPARE(paths.size(), 1);
    QCOMPARE(images.size(), 1);
    // Decoded once: judged and shown by one decode.
    QCOMPARE(PictureLoader::decodedByDecoder(), decoded + 1);
    QCOMPARE(images.first().at(0).toInt(), 0);
    QCOMPARE(images.first().at(1).value<QImage>().size(), QSize(48, 48));
    QCOMPARE(paths.first().at(1).toString(), StoragePath::snapshotPath(url));
    QCOMPARE(s()->requestImage(url), 1);
    QTRY_COMPARE(paths.size(), 2);
    QCOMPARE(m_server.requestCount(QStringLiteral("/cached.png")), 0);
}

void TestSearchWorker::cachedThumbnailWaitsForADecoder()
{
    // No decoder starts: the cached thumbnail is judged by nobody. It is
    // kept, the site is asked nothing, and it is decoded again later; once
    // a decoder starts, its row gets it.
    const QString url = m_server.url(QStringLiteral("/undecoded.png"));
    m_server.setRoute(QStringLiteral("/undecoded.png"), TestServer::Route::text(pngBytes(), "image/png"));
    const QString cache = StoragePath::snapshotPath(url);
    QFile file(cache);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes());
    file.close();
    const NoDecoder noDecoder(m_dir.filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = noDecoder.begun();
    QObject row;
    QList<QImage> heard;
    s()->requestImage(url, &row, [&heard](int, const QImage &image, const QString &) { heard << image; });
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 3
                                 || m_server.requestCount(QStringLiteral("/undecoded.png")) > 0,
                             20000);
    QCOMPARE(m_server.requestCount(QStringLiteral("/undecoded.png")), 0);
    QCOMPARE(heard.size(), 0);
    QVERIFY(QFile::exists(cache));
    PictureDecoder::setProgramForTest(QString());
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, 20000);
    QCOMPARE(heard.first().size(), QSize(48, 48));
    QCOMPARE(m_server.requestCount(QStringLiteral("/undecoded.png")), 0);
}

void TestSearchWorker::givenUpThumbnailIsNotFetched()
{
    // The cached thumbnail was given up in this run (no decoder took it
    // while others decoded): it says nothing of the file, which is kept,
    // and the site is asked nothing for it; its row keeps its placeholder.
    const QString url = m_server.url(QStringLiteral("/given-up.png"));
    m_server.setRoute(QStringLiteral("/given-up.png"), TestServer::Route::text(pngBytes(), "image/png"));
    const QString cache = StoragePath::snapshotPath(url);
    QFile file(cache);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes());
    file.close();
    const QString fine = m_dir.filePath(QStringLiteral("fine.png"));
    QFile fineFile(fine);
    QVERIFY(fineFile.open(QIODevice::WriteOnly));
    fineFile.write(pngBytes());
    fineFile.close();
    QVERIFY(giveUpPicture(cache, fine));
    const auto forget = qScopeGuard([] { PictureLater::instance()->clear(); });

    QSignalSpy paths(s(), &Search::sUpdateImageV2);
    QObject row;
    int heard = 0;
    const int id = s()->requestImage(url, &row, [&heard](int, const QImage &, const QString &) { ++heard; });
    // A picture asked for after it has been shown: the given-up one's
    // answer came before, and a fetch it set off has begun.
    QVERIFY(laterStoredThumbnailShown(paths));
    // And a thumbnail fetched from the site after that has come.
    const QString fetchedUrl = m_server.url(QStringLiteral("/fetched-after.png"));
    m_server.setRoute(QStringLiteral("/fetched-after.png"), TestServer::Route::text(pngBytes(), "image/png"));
    const int fetched = s()->requestImage(fetchedUrl);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(paths.cbegin(), paths.cend(),
                                         [fetched](const QList<QVariant> &args) {
                                             return args.at(0).toInt() == fetched;
                                         }),
                             30000);
    QCOMPARE(m_server.requestCount(QStringLiteral("/given-up.png")), 0);
    QVERIFY(std::none_of(paths.cbegin(), paths.cend(),
                         [id](const QList<QVariant> &args) { return args.at(0).toInt() == id; }));
    QCOMPARE(heard, 0);
    QVERIFY(QFile::exists(cache));
}

void TestSearchWorker::missingThumbnailTriedTenTimes()
{
    m_server.setRoute(QStringLiteral("/missing.png"), TestServer::Route::text("no", "text/plain", 404));
    QSignalSpy paths(s(), &Search::sUpdateImageV2);
    // Connected after the worker: a report recorded here has been handled by
    // the worker first.
    QueuedSpy begins(Zarovudoridera::instance(), &Zarovudoridera::sDownloadBegin);
    const auto refusals = [&begins] {
        return std::count_if(begins.cbegin(), begins.cend(),
                             [](const QList<QVariant> &args) { return args.at(1).toInt() == 404; });
    };
    s()->requestImage(m_server.url(QStringLiteral("/missing.png")));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/missing.png"), 10, 20000 * TestEnv::timeScale()));
    // The tenth refusal has been handled, a try it queued has been started,
    // and a transfer started after that is done.
    QTRY_VERIFY_WITH_TIMEOUT(refusals() >= 10, 20000 * TestEnv::timeScale());
    QVERIFY(laterStoredThumbnailShown(paths));
    QVERIFY(laterDownloadDone(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/missing.png")), 10);
    QCOMPARE(paths.size(), 0);
}

void TestSearchWorker::thumbnailPublishedOnlyWhenWholeTaskEnds()
{
    const QByteArray png = pngBytes();
    TestServer::Route slow = TestServer::Route::text(png, "image/png");
    slow.bytesPerSecond = qMax(1, png.size() / 2); // about two seconds
    m_server.setRoute(QStringLiteral("/slow.png"), slow);
    const QString url = m_server.url(QStringLiteral("/slow.png"));

    QList<int> begun;
    // Ends with the test: later tests' transfers must not reach begun.
    QObject receiver;
    connect(Zarovudoridera::instance(), &Zarovudoridera::sDownloadBegin, &receiver,
            [&](int id, int httpCode, qlonglong, bool) {
                if (httpCode == 200)
                    begun.append(id);
            });
    QSignalSpy paths(s(), &Search::sUpdateImageV2);
    QSignalSpy images(s(), &Search::sUpdateImage);
    const int id = s()->requestImage(url);
    QTRY_COMPARE(begun.size(), 1);

    // One connection's end while the picture is still arriving.
    emit Zarovudoridera::instance()->sDownloadDone(begun.first(), 0);
    // Past the delay a publication would have had.
    QVERIFY(runTimersDueWithin(1200));
    QCOMPARE(paths.size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(paths.size(), 1, 10000);
    QCOMPARE(paths.first().at(0).toInt(), id);
    QCOMPARE(images.first().at(1).value<QImage>().size(), QSize(48, 48));
    QFile file(StoragePath::snapshotPath(url));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), png);
}

void TestSearchWorker::thumbnailsOnlyFromOwnOrPublicOrigins()
{
    // A page's pictures on another port of this machine, named directly
    // and reached by a redirect from the program's own origin (m_server).
    TestServer local;
    QVERIFY(local.start());
    local.setRoute(QStringLiteral("/private.png"), TestServer::Route::text(pngBytes(), "image/png"));
    TestServer::Route hop = TestServer::Route::text("", "text/plain", 302);
    hop.headers.append({"Location", local.url(QStringLiteral("/private.png")).toUtf8()});
    m_server.setRoute(QStringLiteral("/hop.png"), hop);
    const QStringList urls{local.url(QStringLiteral("/private.png")), m_server.url(QStringLiteral("/hop.png"))};

    QSignalSpy paths(s(), &Search::sUpdateImageV2);
    QueuedSpy begins(Zarovudoridera::instance(), &Zarovudoridera::sDownloadBegin);
    const auto refusals = [&begins] {
        return std::count_if(begins.cbegin(), begins.cend(), [](const QList<QVariant> &args) {
            return args.at(1).toInt() == Zarovudoridera::kPictureRefusedCode;
        });
    };
    for (const QString &url : urls)
        s()->requestImage(url);
    // Every try of both is refused, as the worker repeats a failed picture
    // ten times.
    QTRY_VERIFY_WITH_TIMEOUT(refusals() >= 20, 20000);
    QVERIFY(laterStoredThumbnailShown(paths));
    QCOMPARE(local.requests().size(), 0);
    QCOMPARE(m_server.requestCount(QStringLiteral("/hop.png")), 10);
    QCOMPARE(paths.size(), 0);
    for (const QString &url : urls)
        QVERIFY(!QFile::exists(StoragePath::snapshotPath(url)));
}

void TestSearchWorker::bombPictureAnswersNoPicture()
{
    // Left in the cache by an earlier run, and what the site answers.
    const QByteArray bomb = PictureBomb::png();
    m_server.setRoute(QStringLiteral("/bomb.png"), TestServer::Route::text(bomb, "image/png"));
    const QString url = m_server.url(QStringLiteral("/bomb.png"));
    QVERIFY(PictureBomb::seedCache({url}, bomb));
    const PictureBomb::Bounds bounds;
    QueuedSpy images(s(), &Search::sUpdateImage);
    const int id = s()->requestImage(url);
    // Not taken from the cache: fetched again, refused, gone from the cache.
    QTRY_COMPARE_WITH_TIMEOUT(images.size(), 1, 20000);
    QCOMPARE(images.first().at(0).toInt(), id);
    QVERIFY(images.first().at(1).value<QImage>().isNull());
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(url)));
    QCOMPARE(m_server.requestCount(QStringLiteral("/bomb.png")), 1);
    QVERIFY(bounds.held());
}

void TestSearchWorker::answersReachTheirReceiverById()
{
    // Rows and tiles by the dozen ask for pictures: each hears its own
    // answer, and one gone before it hears nothing.
    QStringList urls;
    for (const char *name : {"/by-id-1.png", "/by-id-2.png", "/by-id-3.png"}) {
        urls << m_server.url(QString::fromLatin1(name));
        QFile cache(StoragePath::snapshotPath(urls.last()));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        cache.write(pngBytes());
    }
    QObject first;
    QObject second;
    auto *gone = new QObject;
    QHash<QObject *, QList<int>> heard;
    QStringList files;
    const auto listen = [&](QObject *receiver) {
        return [&heard, &files, receiver](int id, const QImage &image, const QString &filePath) {
            if (image.size() == QSize(48, 48))
                heard[receiver] << id;
            files << filePath;
        };
    };
    QSignalSpy paths(s(), &Search::sUpdateImageV2);
    const int firstId = s()->requestImage(urls.at(0), &first, listen(&first));
    const int goneId = s()->requestImage(urls.at(1), gone, listen(gone));
    const int secondId = s()->requestImage(urls.at(2), &second, listen(&second));
    delete gone;
    QTRY_COMPARE(paths.size(), 3);
    QTRY_COMPARE(files.size(), 2);
    QCOMPARE(heard.value(&first), QList<int>{firstId});
    QCOMPARE(heard.value(&second), QList<int>{secondId});
    QVERIFY(!heard.contains(gone));
    QVERIFY(firstId != goneId && secondId != goneId);
    // (Cached pictures are decoded on the loader's pool, the newest first.)
    files.sort();
    QStringList expected{StoragePath::snapshotPath(urls.at(0)), StoragePath::snapshotPath(urls.at(2))};
    expected.sort();
    QCOMPARE(files, expected);
}

void TestSearchWorker::fileAnotherTransferWritesIsLeftAlone()
{
    // Another transfer is writing the cache file, and has written the head
    // of the picture so far (half a JPEG decodes, its lower half grey). The
    // request joins that transfer rather than start a second one into the
    // same file, and the picture is read once that one has ended.
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    const QByteArray half = jpeg.left(jpeg.size() / 2);
    const QString url = m_server.url(QStringLiteral("/written.png"));
    const QString cache = StoragePath::snapshotPath(url);
    QFile head(cache);
    QVERIFY(head.open(QIODevice::WriteOnly));
    head.write(half);
    head.close();
    // The other transfer, held open until the test lets it end; it brings
    // the whole picture.
    const auto release = QSharedPointer<QSemaphore>::create();
    m_server.setHandler(QStringLiteral("/other.png"), [release, jpeg](const TestServer::Request &) {
        release->tryAcquire(1, 20000);
        return TestServer::Route::text(jpeg, "image/jpeg");
    });
    m_server.setRoute(QStringLiteral("/written.png"), TestServer::Route::text(jpeg, "image/jpeg"));
    // Its caller is held inside the call that begins it (its id not known
    // yet) while a second caller asks for the file: that one waits for the
    // id and joins it rather than begin a transfer of its own.
    Zarovudoridera *engine = Zarovudoridera::instance();
    QSemaphore inside;
    QSemaphore goOn;
    QAtomicInt beginnings = 0;
    PictureTransfers::setBeginningForTest([&](const QString &file) {
        if (file == cache && beginnings.fetchAndAddOrdered(1) == 0) {
            inside.release();
            goOn.acquire();
        }
    });
    const auto unhook = qScopeGuard([&goOn] {
        goOn.release();
        PictureTransfers::setBeginningForTest(nullptr);
    });
    QFuture<int> first = QtConcurrent::run(
        [engine, cache, url = m_server.url(QStringLiteral("/other.png"))] { return engine->downloadPicture(url, cache); });
    QVERIFY(inside.tryAcquire(1, 30000));
    QFuture<int> second = QtConcurrent::run([engine, cache, url] { return engine->downloadPicture(url, cache); });
    QTRY_VERIFY_WITH_TIMEOUT(PictureTransfers::waiting() == 1 || second.isFinished(), 30000);
    QVERIFY2(!second.isFinished(), "the second caller began a transfer of its own");
    goOn.release();
    const int other = first.result();
    QVERIFY(other >= 0);
    QCOMPARE(second.result(), other);
    QCOMPARE(beginnings.loadAcquire(), 1);
    // The second caller no longer wants it: it goes on for the first.
    engine->cancelDownoad(other);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/other.png"), 1, 10000));
    QVERIFY(PictureTransfers::isWriting(cache));

    // A picture in the cache already, asked for next: its answer tells
    // that the worker has dealt with the first request.
    const QString besideUrl = m_server.url(QStringLiteral("/cached-beside.png"));
    QFile beside(StoragePath::snapshotPath(besideUrl));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.write(jpeg);
    beside.close();

    QueuedSpy images(s(), &Search::sUpdateImage);
    const int id = s()->requestImage(url);
    const int besideId = s()->requestImage(besideUrl);
    QTRY_COMPARE_WITH_TIMEOUT(images.size(), 1, 10000);
    QCOMPARE(images.takeFirst().at(0).toInt(), besideId);
    // While the other transfer runs, nothing of the half file is shown.
    QCOMPARE(images.size(), 0);
    // The caller that began the transfer no longer wants it: it still
    // serves the request that joined it.
    Zarovudoridera::instance()->cancelDownoad(other);
    QVERIFY(PictureTransfers::isWriting(cache));
    release->release();
    QTRY_COMPARE_WITH_TIMEOUT(images.size(), 1, 10000);
    QCOMPARE(images.first().at(0).toInt(), id);
    const QImage shown = images.first().at(1).value<QImage>();
    QCOMPARE(shown.size(), QSize(200, 200));
    QVERIFY(qAbs(shown.pixelColor(100, 190).blue() - QColor(Qt::darkBlue).blue()) < 16);
    QCOMPARE(m_server.requestCount(QStringLiteral("/written.png")), 0);
}

QTEST_GUILESS_MAIN(TestSearchWorker)
#include "tst_search_worker.moc"
