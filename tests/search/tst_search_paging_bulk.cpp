/*
 * Checks how a search page grows beyond its first reply and how its checked rows are handed over
 * for download. A page is built with a known request id and fed prepared replies through its own
 * slots, after which the tests read its lists, labels and request id. The bulk tests also listen
 * to DataManage and to the toast hook. The server, the fixture and the hook are set up once for
 * the whole class, and new items stay paused so that announcing them starts no transfer.
 */
#include "tests/search/SearchReplyFixture.h"

#include "app/StyleHelpers.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "paste/BatchTitleWd.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListNextWd.h"
#include "search/SearchResultList.h"
#include "search/SearchRowHooks.h"
#include "store/Config.h"
#include "store/LibraryItem.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/SelectedRowGround.h"
#include "tests/support/TestServer.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QLabel>
#include <QPushButton>

// Paging on the search page: the next page on demand, automatic loading
// for batch selection, "Show all >" and the bulk download.
class TestSearchPagingBulk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lastPageShowsNoMore();
    void autoLoadingStopsAtTheCap();
    void newSearchEndsAutoLoading();
    void bulkLeavesOutDownloaded();
    void bulkWithNothingChecked();
    void clickedRowStaysReadable();

private:
    // Calls the page's result slot as a successful search with status 200 would. The callers pass
    // the request id the page holds at that moment: 7 from makePage, or 99 once onToSource has set
    // it.
    static void deliver(SearchPage *page, const QString &response, int datetime, int requestId)
    {
        page->onSearchResult(true, datetime, page->siteType(), 200, response, QStringLiteral("Videos"), QString(),
                             requestId);
    }
    QJsonArray localItems(int n, const QString &tag) const
    {
        QJsonArray array = SearchReplies::items(n, tag);
        for (int i = 0; i < array.size(); ++i) {
            // toObject() gives a copy, so the changed item has to be put back with replace(). With
            // the tag "more" and i = 1 the address ends in /more1, which bulkLeavesOutDownloaded
            // relies on.
            QJsonObject item = array.at(i).toObject();
            item.insert("url", m_server.url(QStringLiteral("/%1%2").arg(tag).arg(i)));
            array.replace(i, item);
        }
        return array;
    }
    TestServer m_server;
    QStringList m_toasts;
};

void TestSearchPagingBulk::initTestCase()
{
    QVERIFY(SearchReplies::answerSearchesLocally());
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    // The texts pile up in m_toasts from one test to the next, so a test that compares its exact
    // content clears it first.
    SearchRowHooks::setToast([this](bool, const QString &text, QWidget *) { m_toasts << text; });
    // New downloads are announced but not started.
    DataManage::instance()->setPauseNewItems(true);
}

void TestSearchPagingBulk::cleanupTestCase()
{
    // The search thread gets up to five seconds to end before the fixture is taken down.
    Search::instance()->stop();
    Search::instance()->wait(5000);
    DownloadFixture::tearDown();
}

void TestSearchPagingBulk::lastPageShowsNoMore()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    // The false argument gives a reply without a next page token, so reaching the end of the
    // scroll bar shows the closing label instead of loading.
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(3), false), 0, 7);
    QVERIFY(page->currentList()->nextPageToken().isEmpty());
    page->onListWidgetScrollBarMax();
    QVERIFY(!page->ui().nomoreLabel->isHidden());
    QVERIFY(page->ui().nextSearchWd->isHidden());
    QVERIFY(!page->isLoading());
}

void TestSearchPagingBulk::autoLoadingStopsAtTheCap()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20)), 0, 7);
    // 20 + 975 makes 995 results, 5 short of the cap of 1000, so the next reply of 10 has to be
    // split between the list and pending().
    page->storeItems(SearchReplies::items(975, "s"), false, {});
    page->onShowBatchList(true);
    QVERIFY(Search::instance()->isAutoLoading());
    QVERIFY(!page->ui().batchTitleWd->isEnabled());
    // The reply to the automatic request: 10 more, 5 of them held back.
    page->onAutoLoadResult(SearchReplies::reply(SearchReplies::items(10, "auto")), QStringLiteral("Videos"));
    QVERIFY(!Search::instance()->isAutoLoading());
    QVERIFY(page->ui().batchTitleWd->isEnabled());
    QCOMPARE(page->currentList()->resultCount(), 1000);
    QCOMPARE(page->currentList()->pending().size(), 5);
    QVERIFY(!page->ui().showAll->isHidden());
    QCOMPARE(page->ui().batch_title_number_label->text(), QStringLiteral("(1000/1000)"));

    // Takes the 5 held back into the list: 1000 + 5 = 1005. Both numbers of the label move,
    // because the new rows arrive checked as well.
    page->onShowAllPage();
    QCOMPARE(page->currentList()->resultCount(), 1005);
    QVERIFY(page->currentList()->isShowAllPages());
    QCOMPARE(page->ui().batch_title_number_label->text(), QStringLiteral("(1005/1005)"));
    page->onBatchClose();
    QVERIFY(!Search::instance()->isAutoLoading());
    QCOMPARE(page->requestId(), -1);
}

void TestSearchPagingBulk::newSearchEndsAutoLoading()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(5)), 0, 7);
    page->onShowBatchList(true);
    QVERIFY(Search::instance()->isAutoLoading());
    // A new keyword search while the list loads.
    page->onToSource(SiteYouTube, true, true, false, QStringLiteral("Videos"), 99);
    QVERIFY(!Search::instance()->isAutoLoading());
    // The page now holds id 99 instead of 7. The 4 new items must replace the 5 old ones; a count
    // of 9 would mean that the two searches were joined.
    QCOMPARE(page->requestId(), 99);
    QVERIFY(page->ui().batchTitleWd->isEnabled());
    QVERIFY(page->ui().loading->isHidden());
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(4, "new")), 0, 99);
    QCOMPARE(page->currentListWidget()->count(), 4);
    QCOMPARE(page->currentList()->resultCount(), 4);
}

void TestSearchPagingBulk::bulkLeavesOutDownloaded()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(localItems(2, "bulk")), 0, 7);
    // Stored by automatic loading: these records never heard a repeat mark.
    page->storeItems(localItems(2, "more"), true, {});
    // The address of the second "more" item, whose record was stored before this download became
    // known. The check therefore has to happen when the bulk download is built.
    const QString downloaded = m_server.url(QStringLiteral("/more1"));
    LibraryItemPtr record(new LibraryItem);
    record->insert_time = 424242;
    record->sourceUrl = downloaded;
    record->format = QStringLiteral("mp4");
    DataManage::instance()->addRepeatItem(record);
    QVERIFY(DataManage::instance()->isRepeatDownload(downloaded, QStringLiteral("mp4")));
    Config::instance()->setSkipDownloadedNew(true);

    QStringList titles;
    auto connection = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                              [&](LibraryItemPtr item) { titles << item->title; });
    page->onShowBatchList(false);
    page->onBatchDownload(2, QStringLiteral("1080"), QString());
    // Four rows less the one already downloaded leave three. The announcements are waited for,
    // then sorted, so their order does not matter.
    QTRY_COMPARE(titles.size(), 3);
    disconnect(connection);
    titles.sort();
    QCOMPARE(titles, (QStringList{"bulk 0", "bulk 1", "more 0"}));
    QVERIFY(m_toasts.isEmpty());
}

void TestSearchPagingBulk::bulkWithNothingChecked()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(localItems(2, "none")), 0, 7);
    page->onShowBatchList(false);
    // Rows start out checked, as bulkLeavesOutDownloaded shows by downloading without checking
    // any, so they are unchecked here first.
    page->onBatchAllBtnClicked(false);
    m_toasts.clear();
    page->onBatchDownload(2, QStringLiteral("1080"), QString());
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Select to download.")});
}

// A clicked result row lies on the light grey of every list, in the plain
// list and in the bulk selection, not on the style's blue under which its
// date and counts cannot be read.
void TestSearchPagingBulk::clickedRowStaysReadable()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(3, "pick")), 0, 7);
    page->resize(1000, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    // The second click, in bulk selection, goes to row 2 instead of row 1, so a selection left
    // over from the first cannot satisfy it.
    QCOMPARE(SelectedRowGround::afterClick(page->currentListWidget(), 1), lightSelectionColor());
    page->onShowBatchList(false);
    QCOMPARE(SelectedRowGround::afterClick(page->currentListWidget(), 2), lightSelectionColor());
    page->onBatchClose();
}

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestSearchPagingBulk)
#include "tst_search_paging_bulk.moc"
