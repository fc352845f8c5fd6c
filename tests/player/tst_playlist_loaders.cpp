/*
 * Tests how PlaylistLoadMananger and its PlaylistAutoLoad loaders turn a list address into batch
 * download requests, page by page. A test prepares replies with mapReplies or a server route,
 * starts a load, and waits for what comes out: placeholders announced by DataManage and requests
 * that captureMessage picks from the log. The manager, Config and the log buffers are shared, so
 * init waits for an idle manager, resets the paste settings and empties the buffers before each
 * test. The reply map and the placeholder list keep growing through the run, so tests depend on
 * list addresses that differ.
 */
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "player/PlaylistAutoLoad.h"
#include "player/PlaylistLoadMananger.h"
#include "store/Config.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestServer.h"

#include <QtTest>

#include <algorithm>

// The playlist loaders over the real engine, which answers list pages from
// its data files (search.json maps each page address to a reply file).
// Batch requests and page requests are read back from the program's log.

namespace {

// Guards the two buffers below, because Qt calls a message handler on whichever thread logs.
QMutex g_logMutex;
QList<QJsonObject> g_batchRequests;
QStringList g_searchUrls;
// The handler that was active before initTestCase. It still gets the messages after they are
// captured, and cleanupTestCase puts it back.
QtMessageHandler g_previousHandler = nullptr;

// Sorts log lines by their prefix and stores the rest of the line in one of the two buffers. The
// tags must match the program's log wording to the letter: if that wording changes, nothing is
// recorded and the tests time out or count zero requests.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QString batchTag = QStringLiteral("[DataManage::batchDownload] QJsonObject(");
    static const QString searchTag = QStringLiteral("search url: ");
    if (message.startsWith(batchTag)) {
        // The tag ends with the opening bracket and chopped(1) drops the closing one, so
        // QJsonObject({"a":1}) leaves {"a":1}. Text that does not parse would be stored as an
        // empty object, so it still counts as a request.
        const QString json = message.mid(batchTag.size()).chopped(1);
        QMutexLocker locker(&g_logMutex);
        g_batchRequests << QJsonDocument::fromJson(json.toUtf8()).object();
    } else if (message.startsWith(searchTag)) {
        QMutexLocker locker(&g_logMutex);
        g_searchUrls << message.mid(searchTag.size());
    }
    // The lock is already released here, so slow output does not hold up a thread that reads the
    // buffers.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Copies and clears under one lock, so a request logged by another thread in between cannot get
// lost. Tests use it to read and also to reset: a second call returns just what came since the
// first.
QList<QJsonObject> takeRequests()
{
    QMutexLocker locker(&g_logMutex);
    const QList<QJsonObject> taken = g_batchRequests;
    g_batchRequests.clear();
    return taken;
}

QStringList takeSearches()
{
    QMutexLocker locker(&g_logMutex);
    const QStringList taken = g_searchUrls;
    g_searchUrls.clear();
    return taken;
}

// Looks without emptying, so a QTRY macro can poll it before takeRequests collects the requests.
int requestCount()
{
    QMutexLocker locker(&g_logMutex);
    return g_batchRequests.size();
}

// Builds a successful list reply. The flag is_next_page is derived from next, so an empty next
// marks the last page. An empty title stands for a page that does not name its list.
QByteArray page(const QJsonArray &items, const QString &next, const QString &title = QStringLiteral("Mix"))
{
    const QJsonObject reply{
        {QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"),
         QJsonObject{{QStringLiteral("items"), items},
                     {QStringLiteral("is_next_page"), !next.isEmpty()},
                     {QStringLiteral("next_page"), next},
                     {QStringLiteral("type"), QStringLiteral("playlist")},
                     {QStringLiteral("header"), QJsonObject{{QStringLiteral("title"), title}}}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Builds an error reply. Both addresses are present whatever the code is, which lets the 3008 row
// of firstReplyFailures show that the redirect address is not taken over for each error.
QByteArray failure(const QString &error)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("code"),
                                      QJsonObject{{QStringLiteral("error"), error},
                                                  {QStringLiteral("redirect_url"), QStringLiteral("https://login.test/in")},
                                                  {QStringLiteral("source_url"), QStringLiteral("https://src.test/list")}}},
                                     {QStringLiteral("data"), QJsonObject()}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TestPlaylistLoaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void threePagesThreeRequests();
    void firstReplyFailures_data();
    void firstReplyFailures();
    void laterPageFailureLeavesRetryablePlaceholder();
    void pastesRunInOrder();
    void restartingAPlaceholderTwiceMakesOneLoader();
    void entriesOfARequest();
    void pausedLoaderMarksRequests();
    void markedAddresses_data();
    void markedAddresses();
    void qualities_data();
    void qualities();

private:
    QString addr(const QString &path) const { return m_server.url(path); }
    QJsonObject item(const QString &title, const QString &path) const;
    void writeFile(const QString &name, const QByteArray &content);
    // Maps addresses to reply files and makes the engine read them again.
    void mapReplies(const QMap<QString, QByteArray> &replies);
    // The placeholder announced for a list address (created 100 ms after
    // its loader).
    LibraryItemPtr placeholderFor(const QString &url);

    TestServer m_server;
    QString m_linkDir;
    // Placeholders announced since the start of the run, oldest first. The list is never cleared.
    QList<LibraryItemPtr> m_placeholders;
    // Written out whole by each mapReplies call, so earlier addresses stay mapped. Mapping an
    // address again replaces its reply, which the retry in
    // laterPageFailureLeavesRetryablePlaceholder depends on.
    QJsonObject m_searchMap;
    // Counts on through the run, so a new reply never overwrites the file of an older one.
    int m_fileCount = 0;
};

QJsonObject TestPlaylistLoaders::item(const QString &title, const QString &path) const
{
    return QJsonObject{{QStringLiteral("url"), addr(path)},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("duration"), QStringLiteral("03:00")},
                       {QStringLiteral("thumbnail"), addr(QStringLiteral("/t.png"))}};
}

// The file is closed on return, so its content is on disk before the engine is told to read it. A
// failed open marks the test as failed but leaves only this function, not the caller.
void TestPlaylistLoaders::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(m_linkDir + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestPlaylistLoaders::mapReplies(const QMap<QString, QByteArray> &replies)
{
    for (auto it = replies.begin(); it != replies.end(); ++it) {
        // The first call with three addresses writes reply1.json to reply3.json; the next call
        // starts at reply4.json.
        const QString name = QStringLiteral("reply%1.json").arg(++m_fileCount);
        writeFile(name, it.value());
        m_searchMap.insert(it.key(), name);
    }
    writeFile(QStringLiteral("search.json"), QJsonDocument(m_searchMap).toJson());
    const QString data = QDir::homePath() + QStringLiteral("/appdata/");
    // One argument packs two paths, the data directory and python3.zip beside the test program,
    // with a double quote between them. The call has to follow the writing of search.json, or the
    // engine would read the old map.
    Zarovudoridera::instance()->checkUpdateYoutbueDl(data + QStringLiteral("\"")
                                                     + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));
}

// A placeholder's title holds the address it stands for, which can be a later page:
// laterPageFailureLeavesRetryablePlaceholder finds one under the address of page two. Returns null
// while none has been announced, so it can be polled. If two share an address, the older one is
// returned.
LibraryItemPtr TestPlaylistLoaders::placeholderFor(const QString &url)
{
    for (const LibraryItemPtr &placeholder : qAsConst(m_placeholders)) {
        if (placeholder->title == url)
            return placeholder;
    }
    return LibraryItemPtr();
}

void TestPlaylistLoaders::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    m_linkDir = QDir::homePath() + QStringLiteral("/appdata/.link/");
    // Connected once for the whole run. Doing this in init would add a connection per test and
    // record each placeholder several times.
    connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this, [this](LibraryItemPtr inserted) {
        if (inserted->medialocation == MEDIA_PLAYLIST_PLACEHOLDER)
            m_placeholders << inserted;
    });
}

void TestPlaylistLoaders::init()
{
    // Runs before each test and data row. A loader still at work from the previous one would log
    // its requests into the buffers of the next.
    QTRY_VERIFY(!PlaylistLoadMananger::instance()->isLoading());
    Config::instance()->setSkipDownloadedNew(true);
    // These settings are global and qualities() overwrites them. entriesOfARequest needs MP3 at
    // 320 to get its 320k.
    Config::instance()->setPasteurlFormat(QStringLiteral("MP3"));
    Config::instance()->setPasteurlQuality(QStringLiteral("320"));
    takeRequests();
    takeSearches();
}

void TestPlaylistLoaders::cleanupTestCase()
{
    // The loaders go before the fixture they work with is torn down. The log handler is put back
    // last, so messages from the teardown still pass through it.
    PlaylistLoadMananger::instance()->deleteAll();
    DownloadFixture::tearDown();
    qInstallMessageHandler(g_previousHandler);
}

// Follows a list over three pages. Each page gives one batch request with its own entries, and
// next_page leads on until it is empty. The same placeholder is announced for removal once per
// page, not just at the end.
void TestPlaylistLoaders::threePagesThreeRequests()
{
    const QString first = addr(QStringLiteral("/list/three"));
    const QString second = addr(QStringLiteral("/list/three?page=2"));
    const QString third = addr(QStringLiteral("/list/three?page=3"));
    mapReplies({{first, page({item("One", "/e/1"), item("Two", "/e/2")}, second, "Three pages")},
                {second, page({item("Three", "/e/3")}, third, "")},
                {third, page({item("Four", "/e/4")}, QString(), "")}});

    QSignalSpy removals(DataManage::instance(), &DataManage::sRemoVevirtualLibraryItem);
    QList<int> order; // 0 reply seen, 1 placeholder created
    auto replies = connect(Zarovudoridera::instance(), &Zarovudoridera::sSearchResult, this,
                           [&order] { order << 0; });
    auto inserts = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                           [&order](LibraryItemPtr i) {
                               if (i->medialocation == MEDIA_PLAYLIST_PLACEHOLDER)
                                   order << 1;
                           });
    PlaylistLoadMananger::instance()->addLoad(first, true, QPoint(), LibraryItemPtr(), 320, QStringLiteral("MP3"));
    // The loader exists as soon as addLoad returns. Fetching it before the event loop runs puts
    // the spy in place before the load can finish.
    const QList<PlaylistAutoLoad *> loaders = PlaylistLoadMananger::instance()->findChildren<PlaylistAutoLoad *>();
    QCOMPARE(loaders.size(), 1);
    QSignalSpy finished(loaders.first(), &PlaylistAutoLoad::sLoadPageFinish);
    QTRY_COMPARE(finished.count(), 1);
    // Both lambdas hold a reference to the local order, while their context object lives on after
    // this function, so they must be cut off before it returns.
    disconnect(replies);
    disconnect(inserts);

    // The first reply came before the placeholder and was applied after it.
    QCOMPARE(order.first(), 0);
    const QList<QJsonObject> requests = takeRequests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(removals.count(), 3);
    const LibraryItemPtr placeholder = placeholderFor(first);
    QVERIFY(placeholder);
    for (const QVariantList &removal : qAsConst(removals))
        QCOMPARE(removal.first().value<LibraryItemPtr>(), placeholder);
    QStringList titles;
    for (const QJsonObject &request : requests) {
        QCOMPARE(request.value("paste_url_dl").toString(), QStringLiteral("yes"));
        // The key is absent, not set to "no", when nothing is paused. pausedLoaderMarksRequests
        // covers the other case.
        QVERIFY(!request.contains("allPause"));
        for (const QJsonValue &entry : request.value("url").toArray()) {
            titles << entry.toObject().value("checkedTitle").toString();
            // The title of the first page stays for the pages without one.
            QCOMPARE(entry.toObject().value("playlistTitle").toString(), QStringLiteral("Three pages"));
            QCOMPARE(entry.toObject().value("searchType").toString(), QStringLiteral("playlist"));
        }
    }
    // The order of the titles proves that pages and the entries within them keep the order of the
    // list.
    QCOMPARE(titles, QStringList({"One", "Two", "Three", "Four"}));
    QCOMPARE(takeSearches(), QStringList({first, second, third}));
    // The loader can outlive its finish signal for a moment, so its removal is polled.
    QTRY_VERIFY(PlaylistLoadMananger::instance()->findChildren<PlaylistAutoLoad *>().isEmpty());
}

// Each row gives a first reply and what must end up on the placeholder. A valid page without
// entries counts as failure 10002, text that is not JSON gives code 0, and an error string is
// taken over as a number, such as "100032" to 100032.
void TestPlaylistLoaders::firstReplyFailures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("errorText");
    QTest::newRow("no entries") << page({}, QString()) << 10002 << "";
    QTest::newRow("log-in") << failure("10003") << 10003 << "https://login.test/in";
    QTest::newRow("redirect") << failure("100032") << 100032 << "https://login.test/in";
    QTest::newRow("engine error") << failure("3008") << 3008 << "";
    QTest::newRow("not json") << QByteArray("<html>") << 0 << "";
}

// A list that fails on its first page keeps its placeholder, now in the failed state, and sends no
// batch request.
void TestPlaylistLoaders::firstReplyFailures()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(QString, errorText);
    // The row's name becomes part of the address, so placeholderFor cannot return the placeholder
    // of an earlier row.
    const QString url = addr(QStringLiteral("/list/fail/") + QTest::currentDataTag());
    mapReplies({{url, reply}});
    QSignalSpy removals(DataManage::instance(), &DataManage::sRemoVevirtualLibraryItem);
    PlaylistLoadMananger::instance()->addLoad(url, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    QTRY_VERIFY(placeholderFor(url));
    const LibraryItemPtr placeholder = placeholderFor(url);
    QTRY_COMPARE(placeholder->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(placeholder->getHttpCode(), code);
    QCOMPARE(placeholder->errorText, errorText);
    // Only the log-in and redirect rows expect an error text. For them the reply's source_url must
    // reach the placeholder too.
    if (!errorText.isEmpty()) {
        QCOMPARE(placeholder->sourceUrl, QStringLiteral("https://src.test/list"));
        QCOMPARE(placeholder->getParseCallbackId(), -1);
    }
    QTRY_VERIFY(!PlaylistLoadMananger::instance()->isLoading());
    QCOMPARE(removals.count(), 0);
    QCOMPARE(takeRequests().size(), 0);
}

// Page one succeeds and page two fails. The request of page one stays sent, and a failed
// placeholder titled with the address of page two is left. Starting it again resumes at that page,
// so the entries of page one are not requested twice.
void TestPlaylistLoaders::laterPageFailureLeavesRetryablePlaceholder()
{
    const QString first = addr(QStringLiteral("/list/broken"));
    const QString second = addr(QStringLiteral("/list/broken?page=2"));
    mapReplies({{first, page({item("Page one", "/e/b1")}, second)}, {second, failure("3008")}});
    PlaylistLoadMananger::instance()->addLoad(first, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    QTRY_VERIFY(placeholderFor(second));
    const LibraryItemPtr failed = placeholderFor(second);
    QTRY_COMPARE(failed->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(failed->getHttpCode(), 3008);
    QTRY_VERIFY(!PlaylistLoadMananger::instance()->isLoading());
    // Counts and empties in one go, so the single request expected after the retry can only be
    // that of page two.
    QCOMPARE(takeRequests().size(), 1);

    // Retrying the failed placeholder goes on with the list from its page.
    mapReplies({{second, page({item("Page two", "/e/b2")}, QString())}});
    // Forgets the page requests of the first run, so the last check sees just what the retry asked
    // for.
    takeSearches();
    QSignalSpy removals(DataManage::instance(), &DataManage::sRemoVevirtualLibraryItem);
    DataManage::instance()->startDownload(failed);
    // Compared without waiting: startDownload has to set the state before it returns.
    QCOMPARE(failed->getProgressState(), int(PROGRESS_WAITING));
    QTRY_COMPARE(removals.count(), 1);
    QCOMPARE(removals.first().first().value<LibraryItemPtr>(), failed);
    const QList<QJsonObject> requests = takeRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().value("url").toArray().first().toObject().value("checkedTitle").toString(),
             QStringLiteral("Page two"));
    QCOMPARE(takeSearches(), QStringList({second}));
}

// Three lists are added in a row but one loader works at a time. The lists y and z get their
// placeholders, yet ask for no page until x is stopped.
void TestPlaylistLoaders::pastesRunInOrder()
{
    // The first list's second page is slow (fetched from the test server),
    // so the others wait behind it.
    const QString slow = addr(QStringLiteral("/slowpage"));
    // The lambda is called on the spot to build the route. Its reply has no items, which is how
    // the end of the test recognises it, and the delay leaves time to stop x before that reply
    // arrives.
    m_server.setRoute(QStringLiteral("/slowpage"), [] {
        TestServer::Route route = TestServer::Route::json(page({}, QString()));
        route.delayMs = 1500;
        return route;
    }());
    const QString x = addr(QStringLiteral("/list/x"));
    const QString y = addr(QStringLiteral("/list/y"));
    const QString z = addr(QStringLiteral("/list/z"));
    mapReplies({{x, page({item("X1", "/e/x1")}, slow)},
                {y, page({item("Y1", "/e/y1")}, QString())},
                {z, page({item("Z1", "/e/z1")}, QString())}});
    PlaylistLoadMananger *manager = PlaylistLoadMananger::instance();
    manager->addLoad(x, true, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    manager->addLoad(y, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    manager->addLoad(z, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    QTRY_COMPARE(requestCount(), 1);
    QTRY_VERIFY(placeholderFor(x) && placeholderFor(y) && placeholderFor(z));
    // The first list is on its second page: the others would have begun.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/slowpage"), 1));
    // Just the two pages of x were asked for, so y and z are waiting. Taking the list also empties
    // it for the next check.
    QCOMPARE(takeSearches(), QStringList({x, slow}));
    QVERIFY(manager->isLoading());

    // Removing the running list's placeholder starts the next one at once.
    QueuedSpy results(Zarovudoridera::instance(), &Zarovudoridera::sSearchResult);
    // The manager finds a loader by the insert_time of its placeholder.
    manager->stopLoadByFileId(placeholderFor(x)->insert_time);
    // The request for X1 was counted above but not taken, so three means that Y1 and Z1 have
    // joined it.
    QTRY_COMPARE(requestCount(), 3);
    QCOMPARE(takeSearches(), QStringList({y, z}));
    QStringList titles;
    for (const QJsonObject &request : takeRequests())
        titles << request.value("url").toArray().first().toObject().value("checkedTitle").toString();
    QCOMPARE(titles, QStringList({"X1", "Y1", "Z1"}));
    // The stopped loader hears nothing of its late page (the only one
    // without items) and is gone.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(results.cbegin(), results.cend(),
                                         [](const QList<QVariant> &r) {
                                             return r.at(4).toString().contains(QLatin1String("\"items\":[]"));
                                         }),
                             10000);
    // Checked once the late reply is known to have come. Before that, an empty buffer would prove
    // nothing.
    QCOMPARE(takeRequests().size(), 0);
    QVERIFY(!manager->isLoading());
    QVERIFY(manager->findChildren<PlaylistAutoLoad *>().isEmpty());
    QVERIFY(manager->nextIdleLoad() == nullptr);
}

// Starting one placeholder twice in a row must not give it a second loader, which would ask for
// the list twice.
void TestPlaylistLoaders::restartingAPlaceholderTwiceMakesOneLoader()
{
    const QString url = addr(QStringLiteral("/list/restart"));
    m_server.setRoute(QStringLiteral("/list/restart"), [] {
        TestServer::Route route = TestServer::Route::json(failure("3008"));
        route.delayMs = 500;
        return route;
    }());
    const LibraryItemPtr placeholder = DataManage::instance()->addPlaylistItem(url, false, QPoint());
    QVERIFY(placeholder);
    DataManage::instance()->startDownload(placeholder);
    DataManage::instance()->startDownload(placeholder);
    QCOMPARE(PlaylistLoadMananger::instance()->findChildren<PlaylistAutoLoad *>().size(), 1);
    QTRY_COMPARE(placeholder->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(placeholder->getHttpCode(), 3008);
    // The server's own count also catches a second loader that has come and gone by now.
    QCOMPARE(m_server.requests(QStringLiteral("/list/restart")).size(), 1);
}

// Sends six items of different shapes and checks the entries made from them. The order of the
// items matters, because a parsed item affects the unparsed ones behind it.
void TestPlaylistLoaders::entriesOfARequest()
{
    const QString url = addr(QStringLiteral("/list/entries"));
    QJsonObject parsedVideo = item("Parsed video", "/e/pv");
    parsedVideo.insert("isParsed", true);
    // With isParsed set, the checks below expect a video entry for bit 2 and an image entry for
    // bit 4.
    parsedVideo.insert("bit", 2);
    QJsonObject emptyImage = item("No images", "/e/ni");
    emptyImage.insert("isParsed", true);
    emptyImage.insert("bit", 4);
    // An image item with an empty picture list gives no entry at all, so five entries come from
    // six items.
    emptyImage.insert("download_info", QJsonObject{{"images", QJsonArray()}});
    QJsonObject image = item("Image", "/e/img");
    image.insert("isParsed", true);
    image.insert("bit", 4);
    // Two pictures in one item still make one entry, and its downloadUrl is the first of them.
    image.insert("download_info",
                 QJsonObject{{"images", QJsonArray{QJsonObject{{"url", "https://cdn.test/p/1.jpg"}},
                                                   QJsonObject{{"url", "https://cdn.test/p/2.jpg"}}}}});
    // An address without a host gives an empty favicon. The title shows that outer and repeated
    // spaces are removed: "  Odd   title " becomes "Odd title".
    QJsonObject noPath{{"url", "x"}, {"title", "  Odd   title "}};
    mapReplies({{url, page({item("Plain", "/e/plain"), parsedVideo, item("After video", "/e/after"), emptyImage,
                            image, noPath},
                           QString())}});
    Config::instance()->setPasteurlLang(QStringLiteral("de"));
    PlaylistLoadMananger::instance()->addLoad(url, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    QTRY_COMPARE(requestCount(), 1);
    const QJsonArray entries = takeRequests().first().value("url").toArray();
    QCOMPARE(entries.size(), 5);

    const QJsonObject plain = entries.at(0).toObject();
    QCOMPARE(plain.value("checkedType").toString(), QStringLiteral("music"));
    QCOMPARE(plain.value("checkedExt").toString(), QStringLiteral("mp3"));
    // addLoad was given quality 0, yet the entry says 320k, which is what getQuality returns for
    // the settings made in init.
    QCOMPARE(plain.value("checkedQuality").toString(), QStringLiteral("320k"));
    QCOMPARE(plain.value("checkedFavicon").toString(), m_server.baseUrl() + QStringLiteral("/favicon.ico"));
    QCOMPARE(plain.value("subtitleLanguage").toString(), QStringLiteral("de"));
    QCOMPARE(plain.value("isParse").toBool(), false);
    QVERIFY(!plain.contains("isInstagram"));
    // The default passed here is the opposite of the expected value, so a missing key fails the
    // check. The "x" on the next line does the same job, telling an empty string from an absent
    // one.
    QCOMPARE(plain.value("needChangeLocation").toBool(true), false);
    QCOMPARE(plain.value("checkedLocation").toString("x"), QString());
    QCOMPARE(plain.value("checkedDuration").toString(), QStringLiteral("03:00"));
    QCOMPARE(plain.value("duration").toString(), QStringLiteral("03:00"));
    QCOMPARE(plain.value("checkedThumbnail").toString(), addr("/t.png"));

    QCOMPARE(entries.at(1).toObject().value("checkedType").toString(), QStringLiteral("video"));
    QCOMPARE(entries.at(1).toObject().value("isInstagram").toBool(), true);
    // A parsed entry's kind carries over to the entries after it.
    QCOMPARE(entries.at(2).toObject().value("checkedType").toString(), QStringLiteral("video"));
    // The load asked for MP3, so the mp4 here comes from the kind carried over, not from the
    // requested format.
    QCOMPARE(entries.at(2).toObject().value("checkedExt").toString(), QStringLiteral("mp4"));

    const QJsonObject picture = entries.at(3).toObject();
    QCOMPARE(picture.value("checkedTitle").toString(), QStringLiteral("Image"));
    QCOMPARE(picture.value("checkedUrl").toString(), addr("/e/img"));
    QCOMPARE(picture.value("downloadUrl").toString(), QStringLiteral("https://cdn.test/p/1.jpg"));
    // Taken from the host of the picture, not from the host of the page that lists it.
    QCOMPARE(picture.value("checkedFavicon").toString(), QStringLiteral("https://cdn.test/favicon.ico"));
    QCOMPARE(picture.value("checkedType").toString(), QStringLiteral("image"));
    QCOMPARE(picture.value("checkedExt").toString(), QStringLiteral("jpg"));

    const QJsonObject odd = entries.at(4).toObject();
    QCOMPARE(odd.value("checkedTitle").toString(), QStringLiteral("Odd title"));
    QCOMPARE(odd.value("checkedFavicon").toString("x"), QString());
}

void TestPlaylistLoaders::pausedLoaderMarksRequests()
{
    // Two pages; the loader is paused while its first page loads: both
    // requests carry "allPause", and the page requests go on.
    const QString first = addr(QStringLiteral("/list/paused"));
    const QString second = addr(QStringLiteral("/list/paused?page=2"));
    m_server.setRoute(QStringLiteral("/list/paused"), [&] {
        TestServer::Route route = TestServer::Route::json(page({item("P1", "/e/p1")}, second));
        route.delayMs = 400;
        return route;
    }());
    mapReplies({{second, page({item("P2", "/e/p2")}, QString())}});
    PlaylistLoadMananger *manager = PlaylistLoadMananger::instance();
    manager->addLoad(first, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP4"));
    // Waits until the server has the first request, so that the pause falls between request and
    // reply. The 400 ms delay keeps that gap open.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/list/paused")).size(), 1);
    manager->setAllPaused(true);
    QTRY_COMPARE(requestCount(), 2);
    QTRY_VERIFY(!manager->isLoading());
    // Reset before the comparisons: a failed one returns at once and would leave the shared
    // manager paused for later tests.
    manager->setAllPaused(false);
    const QList<QJsonObject> requests = takeRequests();
    QCOMPARE(requests.at(0).value("allPause").toString(), QStringLiteral("yes"));
    QCOMPARE(requests.at(1).value("allPause").toString(), QStringLiteral("yes"));
    // The MP4 passed to addLoad decides the kind here, although the paste setting from init is
    // MP3.
    QCOMPARE(requests.at(0).value("url").toArray().first().toObject().value("checkedType").toString(),
             QStringLiteral("video"));
}

// Pairs a pasted address with the one the engine must be asked for. Instagram addresses and TikTok
// photo addresses get QuorvaneSearch=1 joined with an ampersand, as they already have a query. A
// TikTok video address stays as it is.
void TestPlaylistLoaders::markedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("requested");
    QTest::newRow("instagram") << "https://www.instagram.com/u/?a=1" << "https://www.instagram.com/u/?a=1&QuorvaneSearch=1";
    QTest::newRow("tiktok photo") << "https://www.tiktok.com/@u/photo/1?b=2"
                                  << "https://www.tiktok.com/@u/photo/1?b=2&QuorvaneSearch=1";
    QTest::newRow("tiktok video") << "https://www.tiktok.com/@u/video/1" << "https://www.tiktok.com/@u/video/1";
}

void TestPlaylistLoaders::markedAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, requested);
    // Answered from a file: nothing leaves the machine.
    mapReplies({{QStringLiteral("https://www.instagram.com/*"), page({}, QString())},
                {QStringLiteral("https://www.tiktok.com/*"), page({}, QString())}});
    takeSearches();
    PlaylistLoadMananger::instance()->addLoad(url, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("MP3"));
    QTRY_VERIFY(!PlaylistLoadMananger::instance()->isLoading());
    QCOMPARE(takeSearches(), QStringList({requested}));
    // The placeholder comes after the first request and takes the marked
    // address the loader now holds.
    QTRY_VERIFY(placeholderFor(requested));
}

// The case of the format does not matter. A number not offered for the format falls back to its
// highest one here: 256 gives 320k for MP3, and 999 gives 8640p for MP4. M4A has no quality text,
// so the result is empty.
void TestPlaylistLoaders::qualities_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mp3 320") << "MP3" << "320" << "320k";
    QTest::newRow("mp3 192") << "mp3" << "192" << "192k";
    QTest::newRow("mp3 128") << "MP3" << "128" << "128k";
    QTest::newRow("mp3 256") << "MP3" << "256" << "320k";
    QTest::newRow("mp3 empty") << "MP3" << "" << "320k";
    QTest::newRow("mp4 1080") << "MP4" << "1080" << "1080p";
    QTest::newRow("mp4 8640") << "mp4" << "8640" << "8640p";
    QTest::newRow("mp4 240") << "MP4" << "240" << "240p";
    QTest::newRow("mp4 999") << "MP4" << "999" << "8640p";
    QTest::newRow("m4a") << "M4A" << "320" << "";
}

// getQuality is static and reads Config, so no loader or reply is needed. The changed settings
// last until init runs again.
void TestPlaylistLoaders::qualities()
{
    QFETCH(QString, format);
    QFETCH(QString, quality);
    QFETCH(QString, expected);
    Config::instance()->setPasteurlFormat(format);
    Config::instance()->setPasteurlQuality(quality);
    QCOMPARE(PlaylistAutoLoad::getQuality(), expected);
}

// The .moc include must stay below the class: Q_OBJECT is used in a .cpp, so the generated code
// has to be compiled in here, where the class is defined.
QTEST_MAIN(TestPlaylistLoaders)
#include "tst_playlist_loaders.moc"
