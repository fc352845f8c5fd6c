/*
 * Checks a widget that shows a grid of site tiles against a local HTTP server, from cached list to
 * reply to stored list. Setup points the program's base address at that server and installs
 * database triggers that count cache writes. Each test starts with an empty cache, an empty
 * language file and a fresh window, then sets its route, builds the block and attaches its signal
 * spies before setUrl starts the request. sHideNetworkError and sShowNetworkError mark the end of
 * a request, so tests wait for one of them before they compare tiles.
 */
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "pages/MusicHomeSite.h"
#include "pages/MusicHomeSitesBlockWd.h"
#include "store/Config.h"
#include "store/Database.h"
#include "tests/support/EngineTurn.h"
#include "tests/support/TestServer.h"

#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Has to equal the path in homeSitesDataUrl(); initTestCase compares the two, as a route set for
// another path would never be asked.
const QString kSitesPath = QStringLiteral("/win/v4/velkora/home/getChunkData");

QJsonArray sites(const QString &prefix, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QJsonObject{{"name", QStringLiteral("%1 %2").arg(prefix).arg(i)},
                                 {"url", QStringLiteral("https://site%1.example/").arg(i)},
                                 {"icon", QString()}});
    return array;
}

// The text form in which the cache is written and compared. QJsonObject keeps its keys sorted, so
// equal objects give equal text whatever order they were built in.
QString indented(const QJsonObject &data)
{
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
}

// Wraps the lists in the reply's envelope; the cache holds the inner data object without it.
QByteArray replyWith(const QJsonObject &data)
{
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "00000"}}}, {"data", data}}).toJson();
}

// Sorted, so that a comparison does not hang on the order of the children. findChildren also
// returns hidden tiles and tiles still waiting for deleteLater, so leftovers of an earlier list
// would show up here.
QStringList tileNames(QWidget *block)
{
    QStringList names;
    for (MusicHomeSite *tile : block->findChildren<MusicHomeSite *>())
        names << tile->findChild<QLabel *>(QStringLiteral("homeSiteTitle"))->text();
    names.sort();
    return names;
}

// The file is closed, and so flushed, when the function returns. A failing QVERIFY leaves this
// helper but not the calling test, which runs on although it is marked as failed.
void saveLanguage(const QString &code)
{
    QFile file(StoragePath::storagePath() + QStringLiteral(".lan"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(code.toUtf8());
}

} // namespace

// The popular-sites grid against the sites route of the local server.
class TestHomeSites : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test function and each of
    // its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void cacheFirstThenReply();
    void identicalReplyWritesNoRow();
    void failuresFallBackToTheCache_data();
    void failuresFallBackToTheCache();
    void hostNotFoundShowsTheErrorAndKeepsTiles();
    void hiddenOrWaitingSendsNothing();
    void languageFallback_data();
    void languageFallback();
    void seventeenTilesAndOneSpacer();
    void tileOpensOnlyWebAddresses();

private:
    // Returns -1 when the counter cannot be read.
    int cacheWrites();
    MusicHomeSitesBlockWd *shownBlock();

    // Shared by all tests. init clears its request log, so request counts start at 0 in each test.
    TestServer m_server;
    // Parent and owner of the block under test.
    QWidget *m_window = nullptr;
};

void TestHomeSites::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
    // Proves that the block's address leads to the local server before any test relies on it.
    QCOMPARE(AppUrl::instance()->homeSitesDataUrl(), m_server.url(kSitesPath));

    // A trigger counts every write of the cache row.
    Database::instance();
    // A second connection to the same database file. The triggers become part of the file's
    // schema, so they also fire for writes made through the program's own connection. SQLite
    // refuses a trigger on a table that does not exist, hence the call to Database::instance()
    // first.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
    db.setDatabaseName(StoragePath::databasePath());
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec("CREATE TABLE IF NOT EXISTS probe_writes (n INTEGER)"));
    QVERIFY(query.exec("INSERT INTO probe_writes VALUES (0)"));
    // Two triggers, probe_INSERT and probe_UPDATE, so a write counts whether it creates the row or
    // changes it.
    for (const char *event : {"INSERT", "UPDATE"})
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER probe_%1 AFTER %1 ON config WHEN NEW.param = "
                                          "'home_sites_data' BEGIN UPDATE probe_writes SET n = n + 1; END")
                               .arg(QLatin1String(event))));
}

void TestHomeSites::init()
{
    m_server.clearLog();
    // This may itself raise the write counter, which is why a test takes its own starting value.
    Config::instance()->setHomeSitesData(QString());
    saveLanguage(QString());
    m_window = new QWidget();
    m_window->resize(900, 400);
}

void TestHomeSites::cleanup()
{
    // Takes the block along as its child, so no block of an earlier test reacts to signals of the
    // next. Qt Test runs cleanup after a failed test too.
    delete m_window;
    m_window = nullptr;
}

int TestHomeSites::cacheWrites()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("probe")));
    return query.exec("SELECT n FROM probe_writes") && query.next() ? query.value(0).toInt() : -1;
}

MusicHomeSitesBlockWd *TestHomeSites::shownBlock()
{
    // The block is made before the window is shown, because a child added to a visible parent
    // stays hidden until it is shown itself, and a hidden block sends no request.
    auto *block = new MusicHomeSitesBlockWd(m_window);
    block->resize(850, 380);
    m_window->show();
    return block;
}

void TestHomeSites::cacheFirstThenReply()
{
    const QJsonObject cached{{"en", sites("Cached", 1)}};
    Config::instance()->setHomeSitesData(indented(cached));
    const QJsonObject fresh{{"en", sites("Fresh", 2)}, {"de", sites("Neu", 1)}};
    TestServer::Route route = TestServer::Route::json(replyWith(fresh));
    // Holds the reply back, so the cached tiles can be seen before it arrives.
    route.delayMs = 300;
    m_server.setRoute(kSitesPath, route);

    MusicHomeSitesBlockWd *block = shownBlock();
    QSignalSpy hidden(block, &MusicHomeSitesBlockWd::sHideNetworkError);
    block->setUrl(AppUrl::instance()->homeSitesDataUrl());
    // No wait here: the cached tile is there as soon as setUrl returns, and showing it does not
    // count as a reply.
    QCOMPARE(tileNames(block), QStringList{"Cached 0"});
    QCOMPARE(hidden.count(), 0);

    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(tileNames(block), (QStringList{"Fresh 0", "Fresh 1"}));
    // The whole data object is stored, with the German list that is not on show.
    QCOMPARE(Config::instance()->getHomeSitesData(), indented(fresh));
    // One public GET without a body: no client key leaves the program.
    const TestServer::Request request = m_server.requests(kSitesPath).first();
    QCOMPARE(request.method, QByteArray("GET"));
    QVERIFY(request.body.isEmpty());
}

void TestHomeSites::identicalReplyWritesNoRow()
{
    const QJsonObject data{{"en", sites("Same", 3)}};
    Config::instance()->setHomeSitesData(indented(data));
    m_server.setRoute(kSitesPath, TestServer::Route::json(replyWith(data)));
    // Taken after the test's own write to the cache, so that only writes caused by the reply can
    // change the number.
    const int before = cacheWrites();
    // Without this check two failed reads, -1 and -1, would compare as equal below.
    QVERIFY(before >= 0);
    MusicHomeSitesBlockWd *block = shownBlock();
    QSignalSpy hidden(block, &MusicHomeSitesBlockWd::sHideNetworkError);
    block->setUrl(AppUrl::instance()->homeSitesDataUrl());
    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(tileNames(block).size(), 3);
    QCOMPARE(cacheWrites(), before);
}

void TestHomeSites::failuresFallBackToTheCache_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    // The body is a well-formed list, so the status alone must rule it out; "Bad 0" among the
    // tiles would show that it was used.
    QTest::newRow("HTTP 500") << 500 << replyWith(QJsonObject{{"en", sites("Bad", 1)}});
    QTest::newRow("not JSON") << 200 << QByteArray("<html>");
    QTest::newRow("no data") << 200 << QByteArray(R"({"code":{"error":"00000"}})");
    QTest::newRow("empty data") << 200 << QByteArray(R"({"data":{}})");
    QTest::newRow("data not an object") << 200 << QByteArray(R"({"data":[1]})");
}

void TestHomeSites::failuresFallBackToTheCache()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    m_server.setRoute(kSitesPath, TestServer::Route::json(reply, status));

    // With a cache: the cached list, as for a good reply.
    Config::instance()->setHomeSitesData(indented(QJsonObject{{"en", sites("Cached", 2)}}));
    MusicHomeSitesBlockWd *block = shownBlock();
    QSignalSpy hidden(block, &MusicHomeSitesBlockWd::sHideNetworkError);
    QSignalSpy shown(block, &MusicHomeSitesBlockWd::sShowNetworkError);
    block->setUrl(AppUrl::instance()->homeSitesDataUrl());
    // Falling back to a cached list ends with the same signal as success, and the error signal
    // stays silent.
    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(tileNames(block), (QStringList{"Cached 0", "Cached 1"}));

    // Without one: the network error, and the tiles stay.
    Config::instance()->setHomeSitesData(QString());
    // Asks again on the same failing route, this time with nothing to fall back on.
    block->getData();
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(tileNames(block).size(), 2);
}

void TestHomeSites::hostNotFoundShowsTheErrorAndKeepsTiles()
{
    Config::instance()->setHomeSitesData(indented(QJsonObject{{"en", sites("Cached", 2)}}));
    // The server never answers, so the block keeps waiting until the test emits the engine's
    // signal by hand.
    m_server.setRoute(kSitesPath, TestServer::Route::stalled());
    Zarovudoridera *engine = Zarovudoridera::instance();
    MusicHomeSitesBlockWd *block = shownBlock();
    QSignalSpy shown(block, &MusicHomeSitesBlockWd::sShowNetworkError);
    QSignalSpy hidden(block, &MusicHomeSitesBlockWd::sHideNetworkError);
    // Request ids come from one counter: the block's is the next one.
    const int before = engine->performRemoteUrl(m_server.url(QStringLiteral("/elsewhere")), QString(), false);
    block->setUrl(AppUrl::instance()->homeSitesDataUrl());
    const int blockId = before + 1;

    // Another user's reply changes nothing, not even the waiting.
    emit engine->sPerformRemoteUrl(before, 200, QString::fromUtf8(replyWith(QJsonObject{{"en", sites("X", 5)}})));
    // Had the foreign reply been taken, five "X" tiles would stand here.
    QCOMPARE(tileNames(block).size(), 2);
    QCOMPARE(hidden.count(), 0);
    block->getData();
    QVERIFY(m_server.waitForRequests(kSitesPath, 1));
    QVERIFY(engineRemoteCallArrives(m_server));
    // Still the one request from setUrl: getData added none, since the block was waiting for its
    // own id.
    QCOMPARE(m_server.requestCount(kSitesPath), 1);

    // Code 6, host not found: the error, even with a cache.
    emit engine->sPerformRemoteUrl(blockId, 6, QString());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(tileNames(block), (QStringList{"Cached 0", "Cached 1"}));
    // The block is idle again: the next tick sends.
    block->getData();
    QVERIFY(m_server.waitForRequests(kSitesPath, 2));
}

void TestHomeSites::hiddenOrWaitingSendsNothing()
{
    // An open request keeps the block waiting, which the second getData below needs.
    m_server.setRoute(kSitesPath, TestServer::Route::stalled());
    MusicHomeSitesBlockWd *block = shownBlock();
    block->hide();
    block->setUrl(AppUrl::instance()->homeSitesDataUrl());
    block->getData();
    QVERIFY(engineRemoteCallArrives(m_server));
    // Neither setUrl nor getData sends while the block is hidden.
    QCOMPARE(m_server.requestCount(kSitesPath), 0);
    block->show();
    block->getData();
    block->getData(); // waiting: nothing more
    QVERIFY(m_server.waitForRequests(kSitesPath, 1));
    QVERIFY(engineRemoteCallArrives(m_server));
    QCOMPARE(m_server.requestCount(kSitesPath), 1);
}

void TestHomeSites::languageFallback_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<QStringList>("tiles");
    QTest::newRow("English reads en") << "" << QJsonObject{{"en", sites("En", 1)}, {"de", sites("De", 1)}}
                                      << QStringList{"En 0"};
    QTest::newRow("own language") << "de" << QJsonObject{{"en", sites("En", 1)}, {"de", sites("De", 2)}}
                                  << QStringList{"De 0", "De 1"};
    // An empty list counts like a missing one, so the block does not stay blank while "en" has
    // tiles.
    QTest::newRow("empty own list: en") << "de" << QJsonObject{{"en", sites("En", 1)}, {"de", QJsonArray()}}
                                        << QStringList{"En 0"};
    QTest::newRow("missing own list: en") << "ja" << QJsonObject{{"en", sites("En", 2)}}
                                          << QStringList{"En 0", "En 1"};
    // A language that is neither the user's nor "en" is not used: no tiles, yet the reply still
    // counts as good and is cached.
    QTest::newRow("neither") << "ja" << QJsonObject{{"fr", sites("Fr", 2)}} << QStringList();
}

void TestHomeSites::languageFallback()
{
    QFETCH(QString, language);
    QFETCH(QJsonObject, data);
    QFETCH(QStringList, tiles);
    // Written before the block exists, so the block cannot start with the language of the row
    // before.
    saveLanguage(language);
    m_server.setRoute(kSitesPath, TestServer::Route::json(replyWith(data)));
    MusicHomeSitesBlockWd *block = shownBlock();
    QSignalSpy hidden(block, &MusicHomeSitesBlockWd::sHideNetworkError);
    block->setUrl(AppUrl::instance()->homeSitesDataUrl());
    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(tileNames(block), tiles);
    QCOMPARE(Config::instance()->getHomeSitesData(), indented(data));
}

void TestHomeSites::seventeenTilesAndOneSpacer()
{
    MusicHomeSitesBlockWd *block = shownBlock();
    // A grid, whatever its object name says.
    auto *grid = block->findChild<QGridLayout *>(QStringLiteral("horizontalLayout_2"));
    QVERIFY(grid);
    // Builds that piled up would leave 51 tiles and three spacers. The test runs no event loop
    // before counting, so the old tiles have to be gone at once.
    for (int build = 0; build < 3; ++build)
        block->loadSites(QJsonObject{{"en", sites("S", 17)}});
    QCOMPARE(block->findChildren<MusicHomeSite *>().size(), 17);
    int spacers = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem *item = grid->itemAt(i);
        if (item->spacerItem()) {
            ++spacers;
            // The spacer sits in column 0 of row 6, below the three rows that 17 tiles fill.
            QCOMPARE(QPoint(column, row), QPoint(0, 6));
            continue;
        }
        auto *tile = qobject_cast<MusicHomeSite *>(item->widget());
        QVERIFY(tile);
        // mid(2) drops the one-letter prefix and the blank: "S 16" gives 16, so column 16 % 8 = 0
        // and row 16 / 8 = 2.
        const int index = tile->findChild<QLabel *>(QStringLiteral("homeSiteTitle"))->text().mid(2).toInt();
        QCOMPARE(QPoint(column, row), QPoint(index % 8, index / 8));
    }
    QCOMPARE(spacers, 1);
    QCOMPARE(grid->count(), 18);
}

void TestHomeSites::tileOpensOnlyWebAddresses()
{
    MusicHomeSitesBlockWd *block = shownBlock();
    QJsonArray list = sites("S", 1);
    // Listed like any other site; the scheme of its address has to stop it at the click.
    list.append(QJsonObject{{"name", "Bad"}, {"url", "javascript:alert(1)"}, {"icon", ""}});
    block->loadSites(QJsonObject{{"en", list}});
    QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
    for (MusicHomeSite *tile : block->findChildren<MusicHomeSite *>())
        tile->findChild<QPushButton *>(QStringLiteral("homeSite"))->click();
    // Two tiles at most are clicked but one signal comes out, carrying the https address.
    QCOMPARE(browse.count(), 1);
    QCOMPARE(browse.first().at(0).toString(), QStringLiteral("https://site0.example/"));
    QCOMPARE(browse.first().at(1).toBool(), false);
}

QTEST_MAIN(TestHomeSites)
#include "tst_home_sites.moc"
