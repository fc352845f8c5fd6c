// The search page with a page of results, and the home page with its
// search box and sites, both served locally.

#include "Gallery.h"

#include "tests/pages/HomeTestSupport.h"
#include "tests/search/SearchReplyFixture.h"

#include "pages/MusicHomePage.h"
#include "search/SearchHome.h"
#include "search/SearchPage.h"

#include <QApplication>
#include <QListWidget>
#include <QtTest>

namespace {

constexpr int kYoutube = 4;
constexpr int kRequest = 7;

QJsonArray results()
{
    const QStringList titles{
        QStringLiteral("Evening walk through the old town, with the sounds of the market"),
        QStringLiteral("How to fold a paper crane in five minutes"),
        QStringLiteral("Lecture 3: sorting and searching"),
        QStringLiteral("Rain on a tin roof, 10 hours"),
        QStringLiteral("Building a desk from one sheet of plywood")};
    QJsonArray array;
    for (int i = 0; i < titles.size(); ++i)
        array.append(QJsonObject{{"title", titles[i]},
                                 {"url", QStringLiteral("https://www.youtube.com/watch?v=gallery%1").arg(i)},
                                 {"thumbnail", QStringLiteral("http://127.0.0.1:9/thumb%1.jpg").arg(i)},
                                 {"duration", QStringLiteral("%1:05").arg(3 + i)},
                                 {"bit", 2}});
    return array;
}

// Started by the first home shot; it stops as the application object
// ends, first thing, while its thread can still take the worker's end (as a
// child of the application its worker and sockets were never freed).
TestServer *g_homeServer = nullptr;

TestServer &homeServer()
{
    if (!g_homeServer) {
        g_homeServer = new TestServer;
        qAddPostRoutine([] {
            delete g_homeServer;
            g_homeServer = nullptr;
        });
    }
    return *g_homeServer;
}

} // namespace

GALLERY_SHOT_IN("search/SearchPage-results", Grab, "de")
{
    Gallery::keepServicesLocal();
    if (!SearchReplies::answerSearchesLocally())
        qWarning("search page: the engine answers no search locally");
    SearchPage *page = SearchReplies::makePage(kYoutube, kRequest);
    page->onSearchResult(true, 0, kYoutube, 200, SearchReplies::reply(results()), QStringLiteral("Videos"), QString(),
                         kRequest);
    stage.afterShow([page] {
        QTRY_VERIFY(page->findChildren<QListWidget *>().size() > 0);
        QTest::qWait(200);
    });
    stage.check([page] {
        int rows = 0;
        for (QListWidget *list : page->findChildren<QListWidget *>())
            if (list->isVisible())
                rows += list->count();
        QVERIFY(rows >= 5);
    });
    return page;
}

// A search the maker's service did not answer: the network panel with its
// retry in place of a list, never "No results found".
GALLERY_SHOT_IN("search/SearchPage-no-answer", Grab, "de ja")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    SearchPage *page = SearchReplies::makePage(kYoutube, kRequest);
    // The engine's code for a connection that was refused.
    page->onSearchResult(true, 0, kYoutube, 7, QString(), QStringLiteral("Videos"), QString(), kRequest);
    return page;
}

GALLERY_SHOT_IN("pages/MusicHomePage", Grab, "de ja")
{
    // The sites come from the local server only while this page shows.
    const QJsonObject urlsBefore = g_urlJson;
    TestServer &server = homeServer();
    if (server.port() == 0 && !HomeTest::startServer(server))
        qWarning("home page: no local server");
    // As the server's start set them, again for each language's shot.
    AppUrl::setOrigin(AppUrl::Origin::BackendBase, server.baseUrl());
    g_urlJson.insert(QStringLiteral("useOemSitePage"), true);
    g_urlJson.insert(QStringLiteral("oemJsServer"), server.baseUrl());
    g_urlJson.insert(QStringLiteral("oemApiServer"), server.baseUrl());
    server.clearLog();
    auto *page = new MusicHomePage;
    page->resize(1024, 700);
    QObject::connect(page, &QObject::destroyed, [urlsBefore] {
        g_urlJson = urlsBefore;
        Gallery::keepServicesLocal();
    });
    stage.afterShow([] {
        // The sites view asks the local server for its page.
        QTRY_VERIFY(!homeServer().requests().isEmpty());
        QTest::qWait(500);
    });
    return page;
}

// The search area before the first search, as large as the page area of
// the native window at its smallest.
GALLERY_SHOT_IN("search/SearchHome", Grab, "de ja")
{
    auto *home = new SearchHome;
    home->resize(788, 519);
    stage.check([home] {
        QVERIFY(home->tip1()->geometry().top() > home->picture()->geometry().bottom());
        QVERIFY(home->tip2()->geometry().top() > home->tip1()->geometry().bottom());
        // As read: the wrapping label keeps Japanese words whole with joiners.
        QVERIFY(QString(home->tip2()->text())
                    .remove(QChar(0x2060))
                    .replace(QChar(QChar::Nbsp), QLatin1Char(' '))
                    .contains(SearchHome::pasteButtonText()));
    });
    return home;
}
