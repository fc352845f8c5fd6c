/*
 * Runs keyword searches end to end with no live site behind them. initTestCase writes a lookup
 * file and a canned reply into the engine's data folder, then hands the engine its paths; after
 * that each test builds a page, starts a search on the shared Search object and polls the page
 * until the worker's rows arrive. The tests share that one Search object, so cleanupTestCase stops
 * it at the end.
 */
#include "tests/search/SearchReplyFixture.h"

#include "engine/Search.h"
#include "paste/BatchTitleWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchResultList.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QtTest>

// A keyword search through the search worker and the engine, answered from
// the engine's data files, up to the rows on the page.
class TestSearchE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keywordSearchShowsRows();
    void newSearchDuringAutoLoadingShowsItsRows();
};

void TestSearchE2e::initTestCase()
{
    QVERIFY(SearchReplies::answerSearchesLocally());
    // Every search of this test finds seven results and a further page.
    const QString link = StoragePath::dataPath() + QStringLiteral(".link/");
    // Both address patterns name the same reply file, so the outcome does not depend on the
    // keyword or the scheme.
    QFile search(link + QStringLiteral("search.json"));
    QVERIFY(search.open(QIODevice::WriteOnly));
    search.write("{\"https://*\":\"seven.json\",\"http://*\":\"seven.json\"}");
    search.close();
    QFile seven(link + QStringLiteral("seven.json"));
    QVERIFY(seven.open(QIODevice::WriteOnly));
    seven.write(SearchReplies::reply(SearchReplies::items(7, QStringLiteral("e2e"))).toUtf8());
    seven.close();
    // One argument carries two paths, split by a double quote. The call comes after both files are
    // closed, so their content is on disk by then.
    Zarovudoridera::instance()->checkUpdateYoutbueDl(StoragePath::dataPath() + QLatin1Char('"')
                                                     + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));
}

void TestSearchE2e::cleanupTestCase()
{
    Search::instance()->stop();
    Search::instance()->wait(5000);
}

void TestSearchE2e::keywordSearchShowsRows()
{
    // The page exists before the search starts, so it can take the request id checked below.
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, -1));
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    QVERIFY(page->requestId() >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(page->currentListWidget()->count(), 7, 10000);
    QCOMPARE(page->currentList()->resultCount(), 7);
    auto *row = qobject_cast<SearchListItemWd *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
    QVERIFY(row);
    QCOMPARE(row->title(), QStringLiteral("e2e 0"));
    QCOMPARE(page->mode(), 1);
}

void TestSearchE2e::newSearchDuringAutoLoadingShowsItsRows()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, -1));
    Search::instance()->search(QStringLiteral("dogs"), 1, QStringLiteral("Videos"));
    QTRY_COMPARE_WITH_TIMEOUT(page->currentListWidget()->count(), 7, 10000);
    page->onShowBatchList(true);
    QVERIFY(Search::instance()->isAutoLoading());
    // A new keyword search from the title bar while the list loads.
    page->onBatchClose();
    page->onShowBatchList(true);
    Search::instance()->search(QStringLiteral("birds"), 1, QStringLiteral("Videos"));
    // No event loop runs since the call above, so the search itself must have ended the auto
    // loading.
    QVERIFY(!Search::instance()->isAutoLoading());
    QVERIFY(page->ui().batchTitleWd->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(page->currentListWidget()->count() > 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page->currentList()->resultCount(), 7, 10000);
}

QTEST_MAIN(TestSearchE2e)
#include "tst_search_e2e.moc"
