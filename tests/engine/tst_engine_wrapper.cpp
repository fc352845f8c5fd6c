/*
 * Drives the engine wrapper against a local test server and checks what comes back through its
 * signals, return values and registries. initTestCase writes the engine's settings and site rules
 * to a temporary data folder and has the engine read them; tests that change those files put them
 * back and configure again. Answers arrive later, so the tests collect them with spies, and where
 * nothing may arrive they first wait for a request made afterwards. The wrapper and the server are
 * shared by the whole run, so ids, caches and routes carry over from one test to the next.
 */
#include "account/User.h"
#include "engine/HightSpeedManage.h"
#include "engine/Zarovudoridera.h"
#include "app/UrlHelpers.h"
#include "tests/support/EngineSiteRules.h"
#include "tests/support/LaterDownload.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>

// The wrapper over the real engine library: signals on the GUI thread,
// its registries, its own remote requests and its safe defaults.
class TestEngineWrapper : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared here, and some depend on it.
    // staleSearchAnswerIsDropped expects its search to get id 1 and remoteRequests expects ids 1
    // to 3, so a test placed before them must not make such calls on the shared wrapper.
    // linkOperations parses the /watch page that parseAnswerEchoedAndCached sets up.
    void initTestCase();
    void beginCodesAndThreads_data();
    void beginCodesAndThreads();
    void qualityMinusTwoReusesTask();
    void overlongSavePathIsRefused();
    void staleSearchAnswerIsDropped();
    void remoteRequests();
    void parseAnswerEchoedAndCached();
    void shortLinksReachTheEngineExpanded_data();
    void shortLinksReachTheEngineExpanded();
    void shortLinksJudgedExpanded_data();
    void shortLinksJudgedExpanded();
    void standbyCache_data();
    void standbyCache();
    void linkOperations();
    void missingLibraryGivesSafeDefaults();
    void accountUpdateSwitchesSpeedUpOn();

private:
    Zarovudoridera *w() { return Zarovudoridera::instance(); }
    bool laterSearchAnswered(QueuedSpy &results, int delayMs);
    QByteArray youTubeRules() const;
    // Has the engine read its data folder again.
    void configureEngine();
    // Ends with a slash, because file names and the separator of configureEngine are appended to
    // it directly.
    QString m_engineData;
    TestServer m_server;
    // Holds the saved files and the engine's data folder; QTemporaryDir deletes it with its
    // content when the test object goes.
    QTemporaryDir m_dir;
};

void TestEngineWrapper::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_dir.isValid());
    QVERIFY(w()->isLoaded());
    const QString data = m_dir.path() + QStringLiteral("/appdata/");
    QVERIFY(QDir().mkpath(data + QStringLiteral(".link")));
    QFile cfg(data + QStringLiteral(".link/engine.json"));
    QVERIFY(cfg.open(QIODevice::WriteOnly));
    cfg.write(R"({"connectTimeoutMs":2000,"lowSpeedTimeS":3})");
    // Closing writes the buffered text out; the engine reads the file when configureEngine is
    // called below.
    cfg.close();
    m_engineData = data;
    // The rules have to be in the folder before configureEngine, since that call is what makes the
    // engine read them.
    QVERIFY(EngineSiteRules::write(data, youTubeRules()));
    configureEngine();
}

// These are the rules in force for the whole run, except while shortLinksJudgedExpanded replaces
// them; its clean-up writes them again from here.
QByteArray TestEngineWrapper::youTubeRules() const
{
    // YouTube wants a log-in here: the engine answers a parse of its pages
    // with the address it was given, without fetching anything.
    return QStringLiteral(R"({"sites":[{"name":"YouTube","hosts":["youtube.com","youtu.be"],)"
                          R"("loginUrl":"%1","loginRequired":true}]})")
        .arg(m_server.url(QStringLiteral("/login")))
        .toUtf8();
}

void TestEngineWrapper::configureEngine()
{
    // Two paths travel in one string, parted by a double quote: first the data folder, then
    // python3.zip beside the test program.
    w()->checkUpdateYoutbueDl(m_engineData + QStringLiteral("\"") + QCoreApplication::applicationDirPath()
                              + QStringLiteral("/python3.zip"));
}

void TestEngineWrapper::beginCodesAndThreads_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<bool>("stillRegistered");
    // The rows are named after the code the engine reports for a stream. For 200 that is 10200,
    // which the wrapper passes on as code 200 with the live flag set; 10403 likewise becomes 403,
    // also live.
    QTest::newRow("10200") << 200 << 200 << true;
    QTest::newRow("10403") << 403 << 403 << false;
}

void TestEngineWrapper::beginCodesAndThreads()
{
    QFETCH(int, status);
    QFETCH(int, httpCode);
    QFETCH(bool, stillRegistered);
    // A body without a length is a stream: the engine adds 10000 to the
    // status and the wrapper turns that into the live flag.
    TestServer::Route stream = TestServer::Route::text(TestServer::patternData(0, 4000), "video/mp2t", status);
    // Without a length the total is unknown, which the begin signal reports as -1.
    stream.noLength = true;
    // The delay keeps the task waiting while the code below checks that it is registered. Without
    // it a 403 could arrive first and end the registration.
    stream.delayMs = 100;
    m_server.setRoute(QStringLiteral("/stream"), stream);

    QThread *gui = QThread::currentThread();
    QList<QVariantList> begins;
    bool emittedOffGui = false;
    bool receivedOnGui = true;
    // The context object belongs to the test's thread, so a signal emitted in another thread is
    // queued and this lambda runs in the event loop. It shows where receivers get the signal, not
    // where it was emitted.
    auto c1 = connect(w(), &Zarovudoridera::sDownloadBegin, this,
                      [&](int id, int code, qlonglong total, bool live) {
                          receivedOnGui = receivedOnGui && QThread::currentThread() == gui;
                          begins.append({id, code, total, live});
                      });
    // A direct connection runs the lambda in the emitting thread, which is the one thing the
    // queued connection above cannot show.
    auto c2 = connect(
        w(), &Zarovudoridera::sDownloadBegin, this,
        [&](int, int, qlonglong, bool) { emittedOffGui = QThread::currentThread() != gui; }, Qt::DirectConnection);

    const int id = w()->downloadFile(m_server.url(QStringLiteral("/stream")), m_dir.filePath(QStringLiteral("s.ts")),
                                     QString(), false, 2, 0);
    QVERIFY(id >= 1);
    // The task is registered by the time downloadFile returns, before any answer.
    QVERIFY(HightSpeedManage::instance()->hasTask(id));
    QTRY_COMPARE(begins.size(), 1);
    disconnect(c1);
    disconnect(c2);
    QCOMPARE(begins.first(), (QVariantList{id, httpCode, qlonglong(-1), true}));
    QVERIFY(receivedOnGui);
    QVERIFY(emittedOffGui);
    // After a 200 the task may stay registered while the body is still coming, so the end of the
    // registration is waited for. After a 403 it must already be gone once the begin has been
    // received, so it is checked without waiting.
    if (stillRegistered)
        QTRY_VERIFY(!HightSpeedManage::instance()->hasTask(id)); // done -1 ends the registration
    else
        QVERIFY(!HightSpeedManage::instance()->hasTask(id));
}

// Has the engine run a search of the test's own, answered after delayMs, and
// waits for its result, which it then takes out of results: an answer to an
// earlier search, no later than that, has been handled by then.
bool TestEngineWrapper::laterSearchAnswered(QueuedSpy &results, int delayMs)
{
    TestServer::Route route = TestServer::Route::json(R"({"which":"later"})");
    route.delayMs = delayMs;
    m_server.setRoute(QStringLiteral("/search-later"), route);
    const int index = w()->search(m_server.url(QStringLiteral("/search-later")), 3, false);
    // The index tells this search's result from those of the caller's searches, which may come in
    // during the same wait.
    const auto isLater = [index](const QVariantList &r) { return r.at(0).toInt() == index; };
    if (!QTest::qWaitFor([&] { return std::any_of(results.cbegin(), results.cend(), isLater); }, 30000))
        return false;
    // The caller compares the size of results afterwards, so the helper's own answer must not be
    // counted there.
    results.erase(std::remove_if(results.begin(), results.end(), isLater), results.end());
    return true;
}

// A last argument of -2 makes downloadFile return the task already running for the same address
// instead of starting another. The quality marker is part of that comparison, the save path is
// not.
void TestEngineWrapper::qualityMinusTwoReusesTask()
{
    // Answered late: the first task still runs when it is asked again.
    TestServer::Route thumb = TestServer::Route::text("jpegdata", "image/jpeg");
    thumb.delayMs = 1500;
    m_server.setRoute(QStringLiteral("/thumb.jpg"), thumb);
    const QString url = m_server.url(QStringLiteral("/thumb.jpg?x=1"));
    // Created before the first task, so that its end is caught however early it comes.
    QueuedSpy done(w(), &Zarovudoridera::sDownloadDone);
    const int first = w()->downloadFile(url + QStringLiteral("&tesquin_quality=128"),
                                        m_dir.filePath(QStringLiteral("t1.jpg")), QString(), false, 0, -2);
    const int again = w()->downloadFile(url + QStringLiteral("&tesquin_quality=128"),
                                        m_dir.filePath(QStringLiteral("t2.jpg")), QString(), false, 0, -2);
    // The second call names t2.jpg and still gets the task that saves to t1.jpg.
    QCOMPARE(again, first);
    const int other = w()->downloadFile(url + QStringLiteral("&tesquin_quality=320"),
                                        m_dir.filePath(QStringLiteral("t3.jpg")), QString(), false, 0, -2);
    // Only the marker differs, 320 instead of 128, and that is enough for a task of its own.
    QVERIFY(other != first);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/thumb.jpg"), 2));
    // Three calls should make two requests. Waiting for a later download gives a wrong third
    // request time to arrive before the count is compared.
    QVERIFY(laterDownloadDone(m_server));
    const auto requests = m_server.requests(QStringLiteral("/thumb.jpg"));
    QCOMPARE(requests.size(), 2);
    // The quality marker is cut off before the transfer.
    for (const auto &r : requests)
        QCOMPARE(r.query.toString(), QStringLiteral("x=1"));
    // Plain files are never registered for speed-up.
    QVERIFY(!HightSpeedManage::instance()->hasTask(first));
    // A task that has ended is not handed out again: the address is
    // fetched anew, and that task is the one shared now.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(done.cbegin(), done.cend(),
                                         [first](const QVariantList &d) {
                                             // The first field is the task's id, and -1 in the
                                             // second marks its end. The end of the 320 task must
                                             // not be taken for that of the first one.
                                             return d.at(0).toInt() == first && d.at(1).toInt() == -1;
                                         }),
                             10000);
    m_server.setRoute(QStringLiteral("/thumb.jpg"), thumb);
    const int anew = w()->downloadFile(url + QStringLiteral("&tesquin_quality=128"),
                                       m_dir.filePath(QStringLiteral("t4.jpg")), QString(), false, 0, -2);
    QVERIFY(anew >= 1 && anew != first);
    // The new task is still waiting for its delayed answer, so the same address must give its id
    // again. That makes three requests in all: the first task, the 320 one and this one.
    QCOMPARE(w()->downloadFile(url + QStringLiteral("&tesquin_quality=128"), m_dir.filePath(QStringLiteral("t5.jpg")),
                               QString(), false, 0, -2),
             anew);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/thumb.jpg"), 3));
}

void TestEngineWrapper::overlongSavePathIsRefused()
{
    m_server.setRoute(QStringLiteral("/long.bin"), TestServer::Route::text("x"));
    // The file name alone has 2160 characters, so the path is too long however short the temporary
    // folder's own path is.
    const QString longPath = m_dir.path() + QLatin1Char('/') + QString(2160, QLatin1Char('a'));
    QCOMPARE(w()->downloadFile(m_server.url(QStringLiteral("/long.bin")), longPath, QString(), false, 2, 0), -1);
    QVERIFY(laterDownloadDone(m_server));
    // The refusal must come before any network traffic: -1 as the id would not by itself show that
    // nothing was fetched.
    QCOMPARE(m_server.requestCount(QStringLiteral("/long.bin")), 0);
}

void TestEngineWrapper::staleSearchAnswerIsDropped()
{
    TestServer::Route slow = TestServer::Route::json(R"({"which":"old"})");
    // The old search has to be unanswered still when the log-in operation below replaces it, or
    // there would be no stale answer to drop.
    slow.delayMs = 600;
    m_server.setRoute(QStringLiteral("/search-old"), slow);
    m_server.setRoute(QStringLiteral("/search-new"), TestServer::Route::json(R"({"which":"new"})"));
    QueuedSpy results(w(), &Zarovudoridera::sSearchResult);

    const int searchIndxId = w()->search(m_server.url(QStringLiteral("/search-old")), 3, false);
    // The string "1;0;3" below names this search by its id, so the id has to be 1; this is the
    // first search of the run.
    QCOMPARE(searchIndxId, 1);
    // The same search again after a site log-in: the record moves on.
    emit CefCookiesManage::instance()->toLinkMobileOpearate(m_server.url(QStringLiteral("/search-new")), QString(),
                                                            CefCookiesManage::Search, QStringLiteral("1;0;3"), -1);
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/search-old"), 1));
    // Asked after the old search and answered as late.
    QVERIFY(laterSearchAnswered(results, slow.delayMs));
    // Both answers belong to id 1, so the id cannot tell them apart. A second result here would
    // mean that the old answer was passed on as well.
    QCOMPARE(results.size(), 1);
    const QVariantList r = results.first();
    // The first three fields repeat "1;0;3" from the log-in operation in the same order; then come
    // the HTTP status and the answer's text.
    QCOMPARE(r.at(0).toInt(), 1);
    QCOMPARE(r.at(1).toInt(), 0);
    QCOMPARE(r.at(2).toInt(), 3);
    QCOMPARE(r.at(3).toInt(), 200);
    QVERIFY(r.at(4).toString().contains(QStringLiteral("new")));

    // After the ids are cleared an answer finds no owner. The answer is
    // held back so that it cannot arrive before the ids are cleared, and
    // the search asked after it is answered later still.
    TestServer::Route held = TestServer::Route::json(R"({"which":"cleared"})");
    held.delayMs = 300;
    m_server.setRoute(QStringLiteral("/search-cleared"), held);
    w()->search(m_server.url(QStringLiteral("/search-cleared")), 2, true);
    // Called straight after the search, without returning to the event loop in between.
    w()->clearSearchIds();
    // The later answer is held for 600 ms against 300 ms for the cleared search, so the cleared
    // one has been dealt with by the time this returns.
    QVERIFY(laterSearchAnswered(results, 2 * held.delayMs));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/search-cleared"), 1));
    QCOMPARE(results.size(), 1);
}

void TestEngineWrapper::remoteRequests()
{
    m_server.setRoute(QStringLiteral("/created"), TestServer::Route::json("", 204));
    m_server.setRoute(QStringLiteral("/missing"), TestServer::Route::json(R"({"err":1})", 404));
    m_server.setRoute(QStringLiteral("/silent"), TestServer::Route::stalled());
    QSignalSpy answers(w(), &Zarovudoridera::sPerformRemoteUrl);
    // The silent address never answers, so its request ends only by this limit; 300 ms keeps the
    // wait short. The wrapper is shared, which is why the limit is raised again once all three
    // answers are in.
    w()->setRemoteTransferTimeout(300);

    // The ids count up from 1 in the order of the calls, and the answers are looked up by them
    // below.
    QCOMPARE(w()->performRemoteUrl(m_server.url(QStringLiteral("/created")), QStringLiteral("{\"a\":1}"), true), 1);
    QCOMPARE(w()->performRemoteUrl(m_server.url(QStringLiteral("/missing")), QString(), false), 2);
    QCOMPARE(w()->performRemoteUrl(m_server.url(QStringLiteral("/silent")), QString(), false), 3);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 3, 5000);
    w()->setRemoteTransferTimeout(30000);

    // The three requests run side by side and may end in any order, so the answers are sorted by
    // id before they are compared.
    QMap<int, QVariantList> byId;
    for (const QVariantList &a : answers)
        byId.insert(a.at(0).toInt(), a);
    // The server answers 204 here and the wrapper reports it as 200. Another status such as 404 is
    // passed on with its body, and a request that ran out of time is reported as 0.
    QCOMPARE(byId.value(1).at(1).toInt(), 200);
    QCOMPARE(byId.value(2).at(1).toInt(), 404);
    QCOMPARE(byId.value(2).at(2).toString(), QStringLiteral("{\"err\":1}"));
    QCOMPARE(byId.value(3).at(1).toInt(), 0);

    const auto posted = m_server.requests(QStringLiteral("/created")).first();
    // The last argument of performRemoteUrl, true for this request, makes it a POST with the given
    // text as its body.
    QCOMPARE(posted.method, QByteArray("POST"));
    QCOMPARE(posted.body, QByteArray("{\"a\":1}"));
    // The JSON content type is sent even with the request that has no body.
    QCOMPARE(m_server.requests(QStringLiteral("/missing")).first().header("Content-Type"), QByteArray("application/json"));
}

void TestEngineWrapper::parseAnswerEchoedAndCached()
{
    m_server.setRoute(QStringLiteral("/watch"),
                      TestServer::Route::text("<video><source src=\"/a720.mp4\" size=\"720\">"
                                              "<source src=\"/b720.webm\" size=\"720\">"
                                              "<source src=\"/c360.mp4\" size=\"360\"></video>",
                                              "text/html"));
    QueuedSpy parsed(w(), &Zarovudoridera::sParseUtubedlUrl);
    const QString page = m_server.url(QStringLiteral("/watch"));
    // The 3 and the 5 mean nothing to the page: they are handed back with the answer, as its
    // fields 3 and 4, so that the caller can match it to its request.
    const int id = w()->parseUtubedlUrl(page, 3, 5);
    QTRY_COMPARE(parsed.size(), 1);
    QCOMPARE(parsed.first().at(0).toInt(), id);
    QCOMPARE(parsed.first().at(1).toInt(), 200);
    QCOMPARE(parsed.first().at(3).toInt(), 3);
    QCOMPARE(parsed.first().at(4).toInt(), 5);
    // Parsing also fills the cache of addresses per quality. Both 720 sources come back, mp4 and
    // webm, made absolute, joined by a semicolon and in the order of the page; the 360 one is left
    // out.
    QCOMPARE(w()->getStandbyUrls(64, page, 720),
             m_server.url(QStringLiteral("/a720.mp4")) + QLatin1Char(';') + m_server.url(QStringLiteral("/b720.webm")));
    // Same page and same quality, but 32 instead of 64 as the first argument finds nothing.
    QCOMPARE(w()->getStandbyUrls(32, page, 720), QString());
}

namespace {

// The wrapper's calls that hand the engine a page address.
enum class PageCall {
    PageParse,       // parseUtubedlUrl
    DownloadParse,   // parseUrl
    ParameterParse,  // requestFromRemoteWwebServer: the address, then download parameters
    Search,          // search
    AfterLogInSearch, AfterLogInParse, AfterLogInDownloadParse, // operations resumed after a log-in
};

} // namespace
// The test data goes through QVariant, so the enum has to be known as a meta type. The macro
// specialises a Qt template and must therefore stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PageCall)

void TestEngineWrapper::shortLinksReachTheEngineExpanded_data()
{
    QTest::addColumn<PageCall>("call");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("sent");
    const QString watch = QStringLiteral("https://youtube.com/watch?v=");
    // Each of these calls is tried with the five addresses in the loop below, since each has its
    // own way to the engine and could miss the expansion.
    const QList<QPair<const char *, PageCall>> calls{
        {"page parse", PageCall::PageParse},
        {"download parse", PageCall::DownloadParse},
        {"parse with parameters", PageCall::ParameterParse},
        {"search", PageCall::Search},
        {"search after log-in", PageCall::AfterLogInSearch},
        {"parse after log-in", PageCall::AfterLogInParse},
        {"download parse after log-in", PageCall::AfterLogInDownloadParse},
    };
    for (const auto &call : calls) {
        // Starts a row and fills in its first column, so that each line below adds just the
        // address and what the engine should get.
        const auto row = [&call](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(call.first), QLatin1String(name))))
                << call.second;
        };
        row("bare") << "https://youtu.be/abc" << watch + "abc";
        // The id becomes the v parameter, which takes the question mark, so the link's own
        // parameters are joined on with "&": "abc?si=XY&t=42" turns into "watch?v=abc&si=XY&t=42".
        row("share id and time") << "https://youtu.be/abc?si=XY&t=42" << watch + "abc&si=XY&t=42";
        // A leading www is kept, while a host written in mixed case comes out in lower case, as
        // the next row shows.
        row("www") << "https://www.youtu.be/abc" << "https://www.youtube.com/watch?v=abc";
        row("any case") << "https://YouTu.BE/abc?t=1" << watch + "abc&t=1";
        // An address that is already long must pass through unchanged.
        row("watch address") << "https://www.youtube.com/watch?v=abc&t=1" << "https://www.youtube.com/watch?v=abc&t=1";
    }
    // A search goes to the engine only as a web address.
    QTest::newRow("page parse: start time") << PageCall::PageParse << "https://youtu.be/abc?t=42" << watch + "abc&t=42";
    QTest::newRow("page parse: share id") << PageCall::PageParse << "https://youtu.be/abc?si=XY" << watch + "abc&si=XY";
    // Nothing is added to an address without a scheme: only the host and the path are rewritten.
    QTest::newRow("page parse: no scheme") << PageCall::PageParse << "youtu.be/abc" << "youtube.com/watch?v=abc";
    QTest::newRow("download parse: no scheme") << PageCall::DownloadParse << "youtu.be/abc" << "youtube.com/watch?v=abc";
}

void TestEngineWrapper::shortLinksReachTheEngineExpanded()
{
    QFETCH(PageCall, call);
    QFETCH(QString, address);
    QFETCH(QString, sent);
    // The YouTube rule of initTestCase answers a parse with the address it
    // got, fetching nothing. A search is answered from canned replies: the
    // expected address gets its own, every other one a reply that says so
    // (never a fetch).
    const QString link = m_engineData + QStringLiteral(".link/");
    QFile reply(link + QStringLiteral("expected.txt"));
    QVERIFY(reply.open(QIODevice::WriteOnly));
    reply.write("the expanded address");
    reply.close();
    QFile other(link + QStringLiteral("other.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("another address");
    other.close();
    QFile canned(link + QStringLiteral("search.json"));
    QVERIFY(canned.open(QIODevice::WriteOnly));
    // The https pattern matches the expected address too, so the exact entry has to win. Its place
    // in this list cannot decide that, because QJsonObject sorts its keys.
    canned.write(QJsonDocument(QJsonObject{{sent, QStringLiteral("expected.txt")},
                                           {QStringLiteral("https://*"), QStringLiteral("other.txt")},
                                           {QStringLiteral("HTTPS://*"), QStringLiteral("other.txt")}})
                     .toJson());
    canned.close();
    configureEngine();
    // A failing QVERIFY or QCOMPARE returns from the function at once. The guard still runs then,
    // so the canned replies do not reach the tests that follow.
    auto restore = qScopeGuard([this] {
        QFile::remove(m_engineData + QStringLiteral(".link/search.json"));
        configureEngine();
    });

    // Each request carries a tag of its own: only its answer counts.
    static int serial = 0;
    // The counter is static, so it goes on across the rows: 701 for the first, 702 for the next. A
    // late answer to an earlier row carries another tag and is passed over.
    const QString tag = QString::number(700 + ++serial);
    QueuedSpy parsed(w(), &Zarovudoridera::sParseUtubedlUrl);
    QueuedSpy requested(w(), &Zarovudoridera::sRequestFromRemoteWwebServer);
    QueuedSpy searched(w(), &Zarovudoridera::sSearchResult);
    QSignalSpy reset(w(), &Zarovudoridera::sResetParseCallbackIdChange);
    CefCookiesManage *cookies = CefCookiesManage::instance();
    // These decide where the answer is looked for below: a parse id in parsed, a search id in
    // searched, and with both left at -1 the tag in requested.
    int parseId = -1;
    int searchId = -1;
    switch (call) {
    case PageCall::PageParse:
        parseId = w()->parseUtubedlUrl(address, 1, 2);
        break;
    case PageCall::DownloadParse:
        w()->parseUrl(2, address, 720, QString(), QString(), m_dir.path(), false, tag);
        break;
    case PageCall::ParameterParse:
        w()->requestFromRemoteWwebServer(buildDownloadParam(address, QStringLiteral("720"), QStringLiteral("video"),
                                                            QString())
                                         + tag);
        break;
    case PageCall::Search:
        searchId = w()->search(address, 1, false);
        break;
    case PageCall::AfterLogInSearch:
        // A resumed search brings its own id in the option string instead of getting one from
        // search(), so the test picks it, a different one for each row.
        searchId = 9000 + serial;
        emit cookies->toLinkMobileOpearate(address, QString(), CefCookiesManage::Search,
                                           QStringLiteral("%1;0;1").arg(searchId), -1);
        break;
    case PageCall::AfterLogInParse:
        emit cookies->toLinkMobileOpearate(address, QString(), CefCookiesManage::Parse, QStringLiteral("1;2"), 5);
        // The signal is emitted in this thread and handled before emit returns, so nothing is
        // waited for. Its first field is the id of the new parse, the one way to learn it here.
        QCOMPARE(reset.size(), 1);
        parseId = reset.first().at(0).toInt();
        break;
    case PageCall::AfterLogInDownloadParse:
        // The fields repeat the arguments of the plain parseUrl call above, without the address:
        // 2, 720, two empty ones, the folder, 0 for false, and the tag.
        emit cookies->toLinkMobileOpearate(address, QString(), CefCookiesManage::ParseWithOptions,
                                           QStringLiteral("2;720;;;%1;0;%2").arg(m_dir.path(), tag), -1);
        break;
    }

    QString got;
    if (parseId != -1) {
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(parsed.cbegin(), parsed.cend(),
                                             [&](const QList<QVariant> &a) { return a.at(0).toInt() == parseId; }),
                                 10000);
        for (const QList<QVariant> &a : qAsConst(parsed)) {
            const QJsonObject answer = QJsonDocument::fromJson(a.at(2).toString().toUtf8()).object();
            if (a.at(0).toInt() != parseId)
                continue;
            // With the log-in rule in force the parse ends with code 10003 and gives the address
            // it received as source_url. Any other code would mean that the rule did not apply.
            QCOMPARE(answer.value("code").toObject().value("error").toString(), QStringLiteral("10003"));
            got = answer.value("data").toObject().value("source_url").toString();
        }
    } else if (searchId != -1) {
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(searched.cbegin(), searched.cend(),
                                             [&](const QList<QVariant> &a) { return a.at(0).toInt() == searchId; }),
                                 10000);
        for (const QList<QVariant> &a : qAsConst(searched)) {
            // A search answer does not contain the address, only the text of the reply file chosen
            // for it. The text for the expected address is turned into that address; any other
            // text is kept and so appears in the failure message.
            if (a.at(0).toInt() == searchId)
                got = a.at(4).toString() == QLatin1String("the expanded address") ? sent : a.at(4).toString();
        }
    } else {
        // Gives an empty object until an answer with this row's tag is in, so that the wait below
        // can call it again and again.
        const auto answerOf = [&requested, &tag] {
            for (const QList<QVariant> &a : qAsConst(requested)) {
                const QJsonObject answer = QJsonDocument::fromJson(a.at(2).toString().toUtf8()).object();
                if (answer.value("param").toString() == tag)
                    return answer;
            }
            return QJsonObject();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!answerOf().isEmpty(), 10000);
        got = answerOf().value("downloadUrl").toString();
    }
    QCOMPARE(got, sent);
}

void TestEngineWrapper::shortLinksJudgedExpanded_data()
{
    QTest::addColumn<QString>("judgement");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("expected");
    // Under these rules only the long address is a supported one, and an
    // address that names a list is both a list page and an item in one.
    QTest::newRow("supported: short link") << "supported" << "https://youtu.be/abc" << true;
    QTest::newRow("supported: any case") << "supported" << "https://YOUTU.BE/abc" << true;
    // The host has to match as a whole; ending in "youtu.be" is not enough.
    QTest::newRow("supported: other host") << "supported" << "https://notyoutu.be/abc" << false;
    QTest::newRow("list page: short link with a list") << "list" << "https://youtu.be/abc?list=PL1" << true;
    // Expanded, this ends in "watch?v=abc&si=1", which has no "list=" and so is not a list page.
    QTest::newRow("list page: short link") << "list" << "https://youtu.be/abc?si=1" << false;
    // The rule looks for "&list=", which the short link's "?list=PL1" does not contain. Only the
    // expanded form, "watch?v=abc&list=PL1", matches, so true shows that the link was expanded
    // before it was judged.
    QTest::newRow("in a list: short link with a list") << "mixed" << "https://youtu.be/abc?list=PL1" << true;
    QTest::newRow("in a list: short link") << "mixed" << "https://youtu.be/abc?si=1" << false;
}

void TestEngineWrapper::shortLinksJudgedExpanded()
{
    QFETCH(QString, judgement);
    QFETCH(QString, address);
    QFETCH(bool, expected);
    // Unlike the usual rules these leave out youtu.be, so a short link counts as supported only
    // through its expanded form.
    QVERIFY(EngineSiteRules::write(m_engineData, R"({"sites":[{"name":"YouTube","hosts":["youtube.com"],)"
                                                 R"("list":["list="],"inList":["&list="]}]})"));
    configureEngine();
    // Puts the log-in rules back even if the comparison fails; otherwise the later tests would run
    // under the rules written above.
    auto restore = qScopeGuard([this] {
        EngineSiteRules::write(m_engineData, youTubeRules());
        configureEngine();
    });
    bool judged = false;
    if (judgement == QLatin1String("supported"))
        judged = w()->isUrlInSupportedSites(address);
    else if (judgement == QLatin1String("list"))
        judged = w()->isSearchlistUrl(address);
    else
        judged = w()->isSearchMixedUlr(address);
    // Each row asks just one of the three questions; "mixed" is the branch without a test of its
    // own.
    QCOMPARE(judged, expected);
}

void TestEngineWrapper::standbyCache_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("expected");
    // Two separate entries are marked 720p, with other formats between them. Their addresses are
    // collected under 720 in order of appearance: u1 and u2 from the first, u5 from the last.
    const QByteArray twoFormats = R"({"code":{"error":"0000"},"data":{"videos":[
        {"formatNote":"720p","standby_items":[{"url":"u1"},{"url":"u2"}]},
        {"formatNote":"720p60","standby_items":[{"url":"u3"}]},
        {"formatNote":"1080p","standby_items":[{"url":"u4"}]},
        {"formatNote":"720p","standby_items":[{"url":"u5"}]}]}})";
    QTest::newRow("shared bucket keeps order") << twoFormats << 720 << QStringLiteral("u1;u2;u5");
    // "720p60" does not read as a number once a closing p is taken off, so u3 is found under 0 and
    // not mixed in with the 720 addresses.
    QTest::newRow("not a number files under 0") << twoFormats << 0 << QStringLiteral("u3");
    QTest::newRow("1080p") << twoFormats << 1080 << QStringLiteral("u4");
    // The error is the number 0 here, not the text "0000" that marks success, so the answer is
    // ignored and the cached address stays.
    QTest::newRow("numeric error keeps old cache") << QByteArray(R"({"code":{"error":0},"data":{"videos":[]}})") << 720
                                                    << QStringLiteral("old");
    // This does count as success, so it replaces what was cached even though it brings nothing.
    QTest::newRow("success without videos empties") << QByteArray(R"({"code":{"error":"0000"},"data":{}})") << 720
                                                     << QString();
}

void TestEngineWrapper::standbyCache()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, quality);
    QFETCH(QString, expected);
    // The address is just the key of the cache and is not fetched. The row's name makes it
    // different for each row, so that no row finds what another has stored.
    const QString url = QStringLiteral("https://cache.test/") + QString::fromLatin1(QTest::currentDataTag());
    // Stores "old" first, so that the second call shows whether an answer replaces, empties or
    // leaves what is there.
    w()->cacheFormatUrls(url, QStringLiteral(R"({"code":{"error":"0000"},"data":{"videos":[{"formatNote":"720p","standby_items":[{"url":"old"}]}]}})"));
    w()->cacheFormatUrls(url, QString::fromUtf8(answer));
    QCOMPARE(w()->getStandbyUrls(64, url, quality), expected);
}

void TestEngineWrapper::linkOperations()
{
    QSignalSpy item(w(), &Zarovudoridera::sReparseDownloadItem);
    QSignalSpy all(w(), &Zarovudoridera::sReparseAllItems);
    QSignalSpy reset(w(), &Zarovudoridera::sResetParseCallbackIdChange);
    emit CefCookiesManage::instance()->toLinkMobileOpearate(QStringLiteral("https://x.test/"), QString(),
                                                            CefCookiesManage::Reparse, QStringLiteral("42"), -1);
    // The signals are handled within emit, so the counts can be compared at once. A reparse of
    // item 42 is announced twice over: for that item and for all items.
    QCOMPARE(item.size(), 1);
    QCOMPARE(item.first().at(0).toInt(), 42);
    QCOMPARE(all.size(), 1);
    emit CefCookiesManage::instance()->toLinkMobileOpearate(QStringLiteral("https://x.test/"), QString(),
                                                            CefCookiesManage::Parse, QString(), -1);
    emit CefCookiesManage::instance()->toLinkMobileOpearate(QStringLiteral("https://x.test/"), QString(),
                                                            CefCookiesManage::ParseWithOptions,
                                                            QStringLiteral("1;2;3;4;5;6"), -1);
    // Parse with no options and ParseWithOptions with six fields, one fewer than in the download
    // parse after a log-in above, must not announce a new parse id.
    QCOMPARE(reset.size(), 0);
    emit CefCookiesManage::instance()->toLinkMobileOpearate(m_server.url(QStringLiteral("/watch")), QString(),
                                                            CefCookiesManage::ParsePanel, QStringLiteral("1;2"), 77);
    QCOMPARE(reset.size(), 1);
    // The second field hands back the 77 given to the operation, so that a receiver can tell which
    // earlier parse the new id replaces.
    QCOMPARE(reset.first().at(1).toInt(), 77);
}

void TestEngineWrapper::missingLibraryGivesSafeDefaults()
{
    // A separate object, because the shared wrapper has the real library loaded. Constructing it
    // with a path that does not exist must leave it usable.
    Zarovudoridera missing(QStringLiteral("/nonexistent/libzarovudoridera.so"));
    QVERIFY(!missing.isLoaded());
    // Calls that return a number give -1 without the library, questions give false and texts are
    // empty, so callers need no check of their own before each call.
    QCOMPARE(missing.downloadFile(QStringLiteral("http://127.0.0.1:1/x"), m_dir.filePath(QStringLiteral("m")),
                                  QString(), false, 2, 0),
             -1);
    QCOMPARE(missing.parseUtubedlUrl(QStringLiteral("http://127.0.0.1:1/"), 0, 0), -1);
    QCOMPARE(missing.search(QStringLiteral("http://127.0.0.1:1/"), 0, false), -1);
    QCOMPARE(missing.getMediaDuration(QStringLiteral("/x.mp3")), -1);
    QCOMPARE(missing.stopDownload(1), -1);
    QVERIFY(!missing.isUrlInSupportedSites(QStringLiteral("https://x.test/")));
    QVERIFY(!missing.isLoginCookiesTagMatched(QStringLiteral("x.test"), QStringLiteral("SID")));
    QVERIFY(!missing.setMediaMetadatas(QStringLiteral("/x.mp3"), QStringLiteral("{}")));
    QCOMPARE(missing.rsaEncrypt(QStringLiteral("t")), QString());
    // These two return nothing to compare; what counts is that they come back at all without a
    // library behind them.
    missing.pauseDownload(1);
    missing.terminationAll();

    // A bare file name would be looked up elsewhere: only absolute paths load.
    Zarovudoridera relative(QStringLiteral("libzarovudoridera.so"));
    QVERIFY(!relative.isLoaded());
    // With the real engine, empty metadata still makes no call.
    QVERIFY(!w()->setMediaMetadatas(QStringLiteral("/x.mp3"), QString()));
}

void TestEngineWrapper::accountUpdateSwitchesSpeedUpOn()
{
    HightSpeedManage *speed = HightSpeedManage::instance();
    // The switch is shared and can only be toggled, so it is brought to off first; toggling
    // blindly could turn it on and leave the signal below nothing to change.
    if (speed->isEnabled())
        speed->toggle();
    QVERIFY(!speed->isEnabled());
    emit User::instance()->sUserInfoUpdate(0);
    QVERIFY(speed->isEnabled());
    speed->addTask(9001);
    QVERIFY(speed->hasTask(9001));
    speed->toggle();
    QVERIFY(!speed->isEnabled());
    // Removed while speed-up is off, which shows that taking a task out does not depend on the
    // switch.
    speed->removeTask(9001);
    QVERIFY(!speed->hasTask(9001));
}

// Runs with a QCoreApplication and no GUI. Its event loop is still needed, as signals from the
// engine's threads are delivered through it.
QTEST_GUILESS_MAIN(TestEngineWrapper)
#include "tst_engine_wrapper.moc"
