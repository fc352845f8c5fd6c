/*
 * Feeds hand-made replies straight into a search page and checks what the page stores, which rows
 * it shows and which panel takes the place of the list. Each test builds its own page, nearly
 * always waiting for request 7, passes a reply to onSearchResult and then reads the page, its
 * current list and the row widgets. A list can store far more results than it shows as rows, so
 * the tests count the two separately. The uuid counter, the search engine and the ad object
 * outlive a page, so tests compare the counter with a value read beforehand and put back what they
 * change.
 */
#include "tests/search/SearchReplyFixture.h"

#include "account/Ad.h"
#include "engine/Search.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchResultList.h"
#include "search/SearchTitlesWd.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/NetworkError.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

// Replies on the search page: which are taken, how results are stored, the
// sliding window of rows and the two row kinds.
class TestSearchReplies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sevenThenTwenty();
    void olderRequestChangesNothing();
    void failureEvenWithSuccessText_data();
    void failureEvenWithSuccessText();
    void noAnswerOffersRetry_data();
    void noAnswerOffersRetry();
    void fullWindowGrowsByOne();
    void topOfTheListDoesNothing();
    void photoRows_data();
    void photoRows();
    void infoLine_data();
    void infoLine();
    void shortFlag_data();
    void shortFlag();
    void capHoldsResultsBack();
    void thousandResultsScrolledEndToEnd();
    void tabClickDuringTheEventPass();
    void replyTellsTheBannerItsKind();
    void newSearchStartsAtTheTop();

private:
    // Counts the rows in the window, not the stored results; those are counted by resultCount and
    // may be far more.
    static int rowCount(SearchPage *page) { return page->currentListWidget()->count(); }
    // Gives the uuid held by the row's widget, or 0 when that row has no widget of the expected
    // base class. Uuids are handed out one after another, so a window moved down by one result
    // starts at the old first uuid plus 1.
    static int uuidAt(SearchPage *page, int row)
    {
        auto *w = qobject_cast<BaseSearchItemObject *>(
            page->currentListWidget()->itemWidget(page->currentListWidget()->item(row)));
        return w ? w->getUuid() : 0;
    }
    // The defaults describe a reply the page accepts: its own site, the awaited request id 7 and
    // status 200, so a test changes only the value it is about. A datetime of 0 goes with the
    // first reply of a search; the tests pass 1 for a reply that adds to results already there.
    static void deliver(SearchPage *page, const QString &response, int datetime = 0, int requestId = 7,
                        int httpcode = 200, const QString &type = QStringLiteral("Videos"))
    {
        page->onSearchResult(true, datetime, page->siteType(), httpcode, response, type, QString(), requestId);
    }
};

void TestSearchReplies::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so no test runs without the local
    // answers.
    QVERIFY(SearchReplies::answerSearchesLocally());
}

void TestSearchReplies::cleanupTestCase()
{
    // The rows asked for many thumbnails: the worker's thread ends before
    // the process does.
    Search::instance()->stop();
    Search::instance()->wait(5000);
}

// Seven rows leave room for thirteen more, so the second reply fills the window to 20 rows while
// all 27 results are stored. The remaining seven can be reached only by scrolling.
void TestSearchReplies::sevenThenTwenty()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(7, "a")));
    QCOMPARE(rowCount(page.data()), 7);
    QCOMPARE(page->mode(), 1);
    QVERIFY(!page->loadingWd()->isVisible());
    QCOMPARE(page->currentList()->nextPageToken(), QStringLiteral("https://127.0.0.1/next"));

    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20, "b")), 1);
    QCOMPARE(rowCount(page.data()), 20);
    QCOMPARE(page->currentList()->resultCount(), 27);
    // Seven results wait below the window; each bottom reach shows one and
    // drops the first row.
    const int first = uuidAt(page.data(), 0);
    // The window moves from results 1 to 20 to results 2 to 21. The call for the top edge below
    // brings result 1 back and drops result 21, so the first uuid is the old one again.
    page->onListWidgetScrollBarMax();
    QCOMPARE(rowCount(page.data()), 20);
    QCOMPARE(uuidAt(page.data(), 0), first + 1);
    page->onListWidgetScrollBarMin();
    QCOMPARE(rowCount(page.data()), 20);
    QCOMPARE(uuidAt(page.data(), 0), first);
    auto *row = qobject_cast<SearchListItemWd *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(7)));
    QVERIFY(row);
    QCOMPARE(row->title(), QStringLiteral("b 0"));
    // The number on a row is its place in the whole list, counted from 1 and padded to two digits.
    // Seven results of the first reply come before "b 0", which makes it 08.
    QCOMPARE(row->rowForm().searchItemIndex->text(), QStringLiteral("08"));
}

void TestSearchReplies::olderRequestChangesNothing()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    const int uuidBefore = g_searchResultUuid;
    // Id 6 belongs to a request before the awaited 7, as when a slow answer arrives after a newer
    // search has begun.
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(5)), 0, 6);
    QCOMPARE(rowCount(page.data()), 0);
    QCOMPARE(page->currentList()->resultCount(), 0);
    // An unmoved counter shows that the reply was dropped before its items were stored, not merely
    // left without rows.
    QCOMPARE(g_searchResultUuid, uuidBefore);
    // Another site's reply with the right id is not this page's either.
    page->onSearchResult(true, 0, 4, 200, SearchReplies::reply(SearchReplies::items(5)), "Videos", QString(), 7);
    QCOMPARE(rowCount(page.data()), 0);
}

// All three cases arrive with status 200, so it is the body alone that turns them into a failure:
// unreadable text, an error code other than 0000, or a good code with an empty result list.
void TestSearchReplies::failureEvenWithSuccessText_data()
{
    QTest::addColumn<int>("httpcode");
    QTest::addColumn<QString>("response");
    QTest::newRow("not JSON") << 200 << "{items";
    QTest::newRow("error code") << 200 << SearchReplies::reply(SearchReplies::items(3), true, {}, "20001");
    QTest::newRow("no items") << 200 << SearchReplies::reply({});
}

void TestSearchReplies::failureEvenWithSuccessText()
{
    QFETCH(int, httpcode);
    QFETCH(QString, response);
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), response, 0, 7, httpcode);
    QCOMPARE(rowCount(page.data()), 0);
    // isHidden reads the widget's own flag, so the check does not depend on the page being on
    // screen.
    QVERIFY(!page->ui().searchNoFound->isHidden());
    QVERIFY(page->ui().listWidgetContainer->isHidden());
    // The mode is the same as after a reply with results: the page stays in its result view and
    // only swaps the list for the panel.
    QCOMPARE(page->mode(), 1);
}

void TestSearchReplies::noAnswerOffersRetry_data()
{
    QTest::addColumn<int>("httpcode");
    QTest::addColumn<QString>("response");
    // The engine reports a transfer that got no answer by its error code.
    QTest::newRow("cannot connect") << 7 << QString();
    QTest::newRow("timed out") << 28 << QString();
    // With status 200 this body would give three rows. It shows that the status is judged first
    // and a good code in the body cannot outweigh it.
    QTest::newRow("404 with 0000") << 404 << SearchReplies::reply(SearchReplies::items(3));
    QTest::newRow("server error") << 502 << "<html>Bad Gateway</html>";
}

// A search that got no answer, or whose service failed, says so and offers
// to try again, never that nothing was found; the retry asks the same
// search again and the panel gives way to the wait for it.
void TestSearchReplies::noAnswerOffersRetry()
{
    QFETCH(int, httpcode);
    QFETCH(QString, response);
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    const SearchPage::Ui &ui = page->ui();
    // Both spies exist before the search starts, so neither the request nor its answer can slip
    // past them.
    QSignalSpy results(Search::instance(), &Search::sSearchResult);
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    QCOMPARE(requests.count(), 1);
    // The local answer has to be in before the failing reply is delivered. If it came later, it
    // could replace the panel that the test is about to check.
    QTRY_COMPARE(results.count(), 1);
    // That search's answer as the engine gives it when the service failed.
    deliver(page.data(), response, 0, page->requestId(), httpcode);
    // Exactly one of the panels may show: the retry panel excludes both forms of "nothing found"
    // as well as the list.
    QVERIFY(!ui.searchNetworkError->isHidden());
    QVERIFY(ui.searchNoFound->isHidden());
    QVERIFY(ui.searchNoFoundUrl->isHidden());
    QVERIFY(ui.listWidgetContainer->isHidden());

    // The retry goes through the engine like any search, so it shows up as a second sToSource. The
    // keyword is not passed here; it is the one the engine still holds.
    ui.searchNetworkError->onRetryButtonClicked();
    QCOMPARE(requests.count(), 2);
    QCOMPARE(requests.at(1).at(4).toString(), QStringLiteral("Videos"));
    QCOMPARE(Search::instance()->getKeyword(), QStringLiteral("cats"));
    // The page must already wait for the id of the retry, otherwise it would drop the answer as
    // one to another request.
    QCOMPARE(page->requestId(), requests.at(1).at(5).toInt());
    QVERIFY(ui.searchNetworkError->isHidden());
}

// A window that is already full takes just one row from a further reply, although twenty results
// came: 40 are stored, 21 are shown and 19 wait below. A window that is not full is filled to 20
// instead, as in sevenThenTwenty.
void TestSearchReplies::fullWindowGrowsByOne()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20, "a")));
    QCOMPARE(rowCount(page.data()), 20);
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20, "b")), 1);
    QCOMPARE(rowCount(page.data()), 21);
    // From then on the scroll handlers keep 21 rows... until the window is
    // full again: one row in, one row out.
    page->onListWidgetScrollBarMax();
    QCOMPARE(rowCount(page.data()), 21);
}

void TestSearchReplies::topOfTheListDoesNothing()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(4)));
    const int first = uuidAt(page.data(), 0);
    // With four results the first row is also the first stored result. Nothing can come in above
    // it, so no row may be dropped at the bottom either.
    page->onListWidgetScrollBarMin();
    QCOMPARE(rowCount(page.data()), 4);
    QCOMPARE(uuidAt(page.data(), 0), first);
}

// Either the site or the category in the reply is enough to make a photo list. The last case has
// neither and gets ordinary rows.
void TestSearchReplies::photoRows_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("cateId");
    QTest::addColumn<bool>("photo");
    QTest::newRow("Instagram, any category") << 6 << 0 << true;
    QTest::newRow("YouTube, picture category") << 1 << 2 << true;
    QTest::newRow("YouTube, other category") << 1 << 1 << false;
}

void TestSearchReplies::photoRows()
{
    QFETCH(int, site);
    QFETCH(int, cateId);
    QFETCH(bool, photo);
    QScopedPointer<SearchPage> page(SearchReplies::makePage(site, 7));
    // The 4 is the bit each item carries, which the photo row gives back further down.
    QJsonArray results = SearchReplies::items(2, "p", 4);
    QJsonObject first = results.at(0).toObject();
    // The line break is there to show that a photo row removes it without putting a space in its
    // place.
    first.insert("title", "two\nwords");
    results.replace(0, first);
    deliver(page.data(), SearchReplies::reply(results, true, {}, "0000", cateId));
    QCOMPARE(rowCount(page.data()), 2);
    QWidget *widget = page->currentListWidget()->itemWidget(page->currentListWidget()->item(0));
    auto *photoRow = qobject_cast<SearchInsListItemWd *>(widget);
    // The cast gives null for an ordinary row, so this one comparison covers both kinds, and the
    // photo checks below run only for a photo row.
    QCOMPARE(photoRow != nullptr, photo);
    QCOMPARE(page->currentList()->isPhotoList(), photo);
    // The value returned follows the kind of list: 4 for photos and 2 otherwise, even though the
    // items of the ordinary list carry bit 4 too.
    QCOMPARE(page->setBatchState(false), photo ? 4 : 2);
    if (photoRow) {
        QCOMPARE(photoRow->title(), QStringLiteral("twowords"));
        QCOMPARE(photoRow->bit(), 4);
        // The list lays out a row by the size hint of its item, not by the widget set on it, so
        // the row height has to be stored in the item.
        QCOMPARE(page->currentListWidget()->item(0)->sizeHint().height(), 117);
    }
}

void TestSearchReplies::infoLine_data()
{
    QTest::addColumn<QString>("creator");
    QTest::addColumn<QString>("views");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("line");
    // The word "views" is added to a bare number only. A text that already says what it counts,
    // such as "3.4K plays", is used as it is.
    QTest::newRow("all") << "Ann" << "1.2K" << "2 days ago" << "Ann - 1.2K views - 2 days ago";
    QTest::newRow("plays") << "Ann" << "3.4K plays" << "2 days ago" << "Ann - 3.4K plays - 2 days ago";
    // The separator belongs to the creator's part, so it stays at the end when nothing follows.
    // With all three texts empty the line is empty too.
    QTest::newRow("creator alone") << "Ann" << "" << "" << "Ann - ";
    QTest::newRow("nothing") << "" << "" << "" << "";
}

void TestSearchReplies::infoLine()
{
    QFETCH(QString, creator);
    QFETCH(QString, views);
    QFETCH(QString, date);
    QFETCH(QString, line);
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    QJsonObject item = SearchReplies::items(1).at(0).toObject();
    item.insert("creator", creator);
    item.insert("viewCount", views);
    item.insert("publishedAt", date);
    deliver(page.data(), SearchReplies::reply(QJsonArray{item}));
    auto *row = qobject_cast<SearchListItemWd *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
    QVERIFY(row);
    QCOMPARE(row->rowForm().searchViewsLabel->text(), line);
}

// Without an is_short member the address decides, and its case matters: "/shorts" counts,
// "/Shorts" does not. When the member is present it overrides the address for the row.
void TestSearchReplies::shortFlag_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QVariant>("isShortMember");
    QTest::addColumn<bool>("isShort");
    QTest::newRow("shorts") << "https://www.youtube.com/shorts/x" << QVariant() << true;
    QTest::newRow("capital S") << "https://www.youtube.com/Shorts/x" << QVariant() << false;
    QTest::newRow("is_short false wins") << "https://www.youtube.com/shorts/x" << QVariant(false) << false;
}

void TestSearchReplies::shortFlag()
{
    QFETCH(QString, url);
    QFETCH(QVariant, isShortMember);
    QFETCH(bool, isShort);
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    QJsonObject item = SearchReplies::items(1).at(0).toObject();
    item.insert("url", url);
    // With an empty duration the label still stays visible on a row that is not a short, so its
    // hiding follows from the flag and not from the missing text.
    item.insert("duration", "");
    // An invalid QVariant stands for an item without the member, which is not the same case as a
    // member that is false.
    if (isShortMember.isValid())
        item.insert("is_short", isShortMember.toBool());
    deliver(page.data(), SearchReplies::reply(QJsonArray{item}));
    // The stored result keeps the page's own flag.
    const int uuid = uuidAt(page.data(), 0);
    // The record goes by the address alone. In the third case it therefore says short while the
    // row, which obeys is_short, does not.
    QCOMPARE(page->currentList()->itemData(uuid)->isShort(), url.contains("/shorts"));
    auto *row = qobject_cast<SearchListItemWd *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
    // A short shows no duration and no live badge.
    QCOMPARE(row->rowForm().searchItemDuration->isHidden(), isShort);
}

void TestSearchReplies::capHoldsResultsBack()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    page->storeItems(SearchReplies::items(998), true, {});
    const int before = g_searchResultUuid;
    // Only two places are left below the limit of 1000, so two of the five are stored and three
    // are held back.
    page->storeItems(SearchReplies::items(5, "late"), true, {});
    QCOMPARE(page->currentList()->resultCount(), 1000);
    QCOMPARE(g_searchResultUuid, before + 2);
    QCOMPARE(page->currentList()->pending().size(), 3);
    // A held-back result has no uuid yet. It gets one when it is stored, so the counter moves by
    // two here and not by five.
    QVERIFY(!page->currentList()->pending().at(0).toObject().contains("uuid"));
}

void TestSearchReplies::thousandResultsScrolledEndToEnd()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20)));
    // storeItems only stores and adds no row, so the window stays at 20, where a delivered reply
    // would have made it 21.
    page->storeItems(SearchReplies::items(980, "more"), true, {});
    QCOMPARE(page->currentList()->resultCount(), 1000);
    int most = 0;
    // The window covers the first 20 of 1000 results, so 980 steps of one row bring it exactly to
    // the end.
    for (int i = 0; i < 980; ++i) {
        page->onListWidgetScrollBarMax();
        most = qMax(most, rowCount(page.data()));
        // The test does not go back to the event loop between steps, so removed row widgets wait
        // for their deletion. Sending those events now and then keeps hundreds of them from piling
        // up.
        if (i % 100 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An empty object means that no result follows the last row, so the bottom was really reached.
    QCOMPARE(page->currentList()->nextResult(true), QJsonObject());
    for (int i = 0; i < 980; ++i) {
        page->onListWidgetScrollBarMin();
        most = qMax(most, rowCount(page.data()));
    }
    QCOMPARE(most, 20);
    QCOMPARE(rowCount(page.data()), 20);
    QCOMPARE(page->currentList()->nextResult(false), QJsonObject());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the waiting deletions are done, only the widgets of the shown rows may be left in the
    // list.
    QCOMPARE(page->currentListWidget()->findChildren<BaseSearchItemObject *>().size(), 20);
}

void TestSearchReplies::tabClickDuringTheEventPass()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    SearchResultList *shorts = page->findList(1, QStringLiteral("Shorts"));
    QVERIFY(shorts);
    // Delivered while the reply lets events run for the new rows.
    bool ran = false;
    // The page is the timer's context, so the call is dropped if the page goes first and the
    // captured locals are not touched after the test has returned.
    QTimer::singleShot(0, page.data(), [&] {
        ran = true;
        emit page->ui().searchTitleWd2->sChannelSearchTypeChange(QStringLiteral("Shorts"), QString());
    });
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(3)));
    // Without this check the test could pass although the click never came in the middle of the
    // reply.
    QVERIFY(ran);
    // The rest of the reply must not switch back to the list it was filling: the user's choice of
    // tab stays.
    QCOMPARE(page->currentList(), shorts);
}

void TestSearchReplies::replyTellsTheBannerItsKind()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    // Another request's reply tells nothing.
    page->onSearchResult(false, 0, page->siteType(), 200, SearchReplies::reply(SearchReplies::items(2)),
                         QStringLiteral("Videos"), QString(), 6);
    // The flag has to be true at the start, so that the reply to request 7, whose first argument
    // is false, visibly changes it.
    QVERIFY(Ad::instance()->lastSearchByKeyword);
    page->onSearchResult(false, 0, page->siteType(), 200, SearchReplies::reply(SearchReplies::items(2)),
                         QStringLiteral("Videos"), QString(), 7);
    QVERIFY(!Ad::instance()->lastSearchByKeyword);
    // The ad object is shared by the whole process, so the flag is put back for the tests that
    // follow.
    Ad::instance()->lastSearchByKeyword = true;
}

// A new search shows its results from the first row, however far the list
// of the search before had been scrolled, also when they come before the
// emptied list was laid out again.
void TestSearchReplies::newSearchStartsAtTheTop()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    // Scroll positions exist only for a list that has been laid out, so this page has to be on
    // screen.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20, "a")));
    QScrollBar *bar = page->currentListWidget()->verticalScrollBar();
    // A scroll bar limits its value to its range. Waiting for a range above 1000 makes sure that
    // 600 is really set.
    QTRY_VERIFY(bar->maximum() > 1000);
    bar->setValue(600);
    QVERIFY(page->currentListWidget()->indexAt(QPoint(1, 1)).row() > 0);

    // Starts request 8, which empties the list and makes the page wait for that id.
    page->onToSource(SiteYouTube, true, true, false, QStringLiteral("Videos"), 8);
    // No event runs between emptying and refilling, so the scroll bar may still hold the position
    // and range of the old list.
    deliver(page.data(), SearchReplies::reply(SearchReplies::items(20, "b")), 0, 8);
    // Position 0 tells something only when the list can scroll again, so the new rows must be laid
    // out first.
    QTRY_VERIFY(bar->maximum() > 1000);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(page->currentListWidget()->indexAt(QPoint(1, 1)).row(), 0);
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// for its meta-object to be built.
QTEST_MAIN(TestSearchReplies)
#include "tst_search_replies.moc"
