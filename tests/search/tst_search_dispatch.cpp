/*
 * Runs a SearchPage without the main window and checks its result holders, view modes, request id,
 * filters, how-to tip and header. Search, a singleton, announces a started request with sToSource
 * and an answer with sSearchResult; the cases start real searches, emit its signals or call the
 * page's handlers directly with made-up ids. initTestCase() first writes canned replies, so that
 * searches come back as an empty page. Search's keyword, the Config flag and the source
 * configuration outlive a case, so order matters: switchBeforeAnySearchOnlyShows() needs to run
 * before the first case that searches.
 */
#include "tests/search/TestRow.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WcagContrast.h"

#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "engine/Search.h"
#include "search/ListItemPrivateData.h"
#include "search/FilterList.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListNextWd.h"
#include "pages/HowToDownloadForSearch.h"
#include "store/Config.h"
#include "search/SearchListSharedState.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchPage.h"
#include "search/SearchResultList.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "search/filterWd.h"
#include "paste/BatchTitleWd.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

// A search page on its own: its holders, view modes, list switches and
// what it does with the search worker's dispatch signals.
class TestSearchDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void holdersOfTheBrandFile_data();
    void holdersOfTheBrandFile();
    void siteWithoutEntryHasNoHolder();
    void resultsModeKeepsFooterOfRunningRequest();
    void switchBeforeAnySearchOnlyShows();
    void toSourceForAnotherSiteHides();
    void clearingRequestTakesPlayerBack();
    void switchToHolderWithRows();
    void switchToEmptyKeywordHolderSearches();
    void emptyListHoldersStartNoSearch();
    void hasFilters_data();
    void hasFilters();
    void howToTipAtTheFirstQuickButton();
    void howToTipSkipped();
    void filterChipPopup();
    void newKeywordSearchDropsTheFilter();
    void headerAfterAReply_data();
    void headerAfterAReply();
    void loadErrorReadable();

private:
    static SearchPage *makePage(int site, QSharedPointer<SearchListSharedState> state = {});
    static void addRows(SearchResultList *list, int n);
};

void TestSearchDispatch::initTestCase()
{
    QVERIFY(loadAppConfig());
    // Every search of these tests is answered from the engine's data
    // folder: an empty page of results, never a fetch from the site.
    const QString link = StoragePath::dataPath() + QStringLiteral(".link/");
    QVERIFY(QDir().mkpath(link));
    QFile search(link + QStringLiteral("search.json"));
    QVERIFY(search.open(QIODevice::WriteOnly));
    search.write(R"({"https://*":"empty.json","http://*":"empty.json"})");
    // Closing flushes the file, so the engine finds the complete text when it reads it later.
    search.close();
    QFile empty(link + QStringLiteral("empty.json"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    // An empty item list under the code "0000", which the rows of headerAfterAReply_data() with
    // results carry too: a reply that succeeded and found nothing.
    empty.write(R"({"code":{"error":"0000"},"data":{"items":[]}})");
    empty.close();
    QVERIFY(Zarovudoridera::instance()->isLoaded());
    // Two paths travel in one string, joined by a double quote: first the data folder, then the
    // archive in the test program's own folder.
    Zarovudoridera::instance()->checkUpdateYoutbueDl(StoragePath::dataPath() + QLatin1Char('"')
                                                     + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));
}

// Builds a page in the order site, lists, titles, and leaves it hidden. The caller owns it and
// keeps it in a QScopedPointer, which deletes it even when a check returns early. Without a given
// state each page gets a fresh one, so two pages share a player only if a test passes them the
// same state.
SearchPage *TestSearchDispatch::makePage(int site, QSharedPointer<SearchListSharedState> state)
{
    auto *page = new SearchPage;
    page->resize(664, 778);
    page->setSite(site, state ? state : QSharedPointer<SearchListSharedState>::create());
    page->hide();
    page->createLists(site);
    page->setTitlesSite(site);
    return page;
}

// Fills a holder the way the page expects to find it: the result, its item data, the list item and
// the row widget, tied together by one uuid. The data is stored before the row is made, because
// the row's constructor is given it.
void TestSearchDispatch::addRows(SearchResultList *list, int n)
{
    for (int i = 0; i < n; ++i) {
        // Takes the number from the global counter, so rows in different holders never get the
        // same uuid.
        const int uuid = g_searchResultUuid++;
        const QJsonObject result{{QStringLiteral("uuid"), uuid}, {QStringLiteral("title"), QStringLiteral("t")}};
        list->storeResult(uuid, result);
        list->storeItemData(uuid, new ListItemPrivateData(result));
        auto *item = new QListWidgetItem;
        // At 100 px a row, the 30 rows of the footer test come to 3000 px, far more than the 778
        // px page, so the list can scroll.
        item->setSizeHint(QSize(0, 100));
        // The item must be in the list before setItemWidget() can attach a row to it. From here
        // the list widget owns the item, and later the row.
        list->listWidget()->addItem(item);
        auto *row = new TestRow(list->siteType(), item, list->itemData(uuid));
        row->setUuid(uuid);
        list->listWidget()->setItemWidget(item, row);
    }
}

void TestSearchDispatch::holdersOfTheBrandFile_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("YouTube") << 1
                             << QStringList{"Music", "Videos", "Shorts", "yt_channel_videos", "yt_channel_shorts",
                                            "yt_channel_streams", "playlist"};
    QTest::newRow("TikTok") << 7
                            << QStringList{"tiktok_videos", "tiktok_live", "tiktok_account_videos",
                                           "tiktok_account_image", "tiktok_account_favorites",
                                           "tiktok_account_liked", "tiktok_tag", "playlist", "slideshow"};
    QTest::newRow("SoundCloud") << 4 << QStringList{"Videos"};
    QTest::newRow("other") << 0 << QStringList{"Videos"};
}

void TestSearchDispatch::holdersOfTheBrandFile()
{
    QFETCH(int, site);
    QFETCH(QStringList, keys);
    QScopedPointer<SearchPage> page(makePage(site));
    QStringList got;
    for (SearchResultList *list : page->lists()) {
        got << list->searchType();
        QCOMPARE(list->listWidget()->parentWidget(), page->ui().listWidgetContainer);
    }
    // Compares the order as well as the content, since the first key decides which holder is
    // current.
    QCOMPARE(got, keys);
    // The first keyword entry is current, although the brand file marks
    // "Videos" as checked on the YouTube page.
    QCOMPARE(page->currentList()->searchType(), keys.first());
    QCOMPARE(page->currentListWidget(), page->currentList()->listWidget());
    // -1 stands for no request. A page takes an id only from a request for its own site.
    QCOMPARE(page->requestId(), -1);
    QCOMPARE(page->mode(), 0);
    QVERIFY(page->ui().searchTitleWd->isHidden());
}

void TestSearchDispatch::siteWithoutEntryHasNoHolder()
{
    // A reference to the live configuration: the removal below is seen by the page being built,
    // and the saved copy brings the entry back.
    QJsonArray &sources = searchSourceConfig();
    const QJsonArray saved = sources;
    // Goes from the end to the start, so removing an entry does not shift those still to be
    // visited.
    for (int i = sources.size() - 1; i >= 0; --i) {
        if (sources.at(i).toObject().value(QStringLiteral("searchSiteType")).toInt() == 8)
            sources.removeAt(i);
    }
    QScopedPointer<SearchPage> page(makePage(8));
    // Put back before the first check, because a failing one returns and would leave the entry out
    // for the later cases.
    sources = saved;
    QVERIFY(page->lists().isEmpty());
    QCOMPARE(page->currentList(), nullptr);
    QCOMPARE(page->currentListWidget(), nullptr);
    // Nothing that needs a holder runs.
    page->switchList(8, QStringLiteral("Videos"));
    page->onToSource(SiteAdult, true, true, false, QStringLiteral("Videos"), 5);
    // The site matches, so the request id is taken even though there is no holder to show.
    QCOMPARE(page->requestId(), 5);
}

void TestSearchDispatch::resultsModeKeepsFooterOfRunningRequest()
{
    QScopedPointer<SearchPage> page(makePage(1));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    addRows(page->currentList(), 30);
    QScrollBar *bar = page->currentListWidget()->verticalScrollBar();
    // The steps below stop 20 and 60 px before the end, so the list needs a range that holds both.
    QTRY_VERIFY(bar->maximum() > 100);

    // Results mode shows the header; the list settles to its new height.
    page->setMode(1);
    // The header changes the list's height and with it the scroll bar's maximum. Without the wait,
    // the positions below would be measured from an outdated end.
    QTest::qWait(100);
    page->setLoading(true);
    // With a request running, the footer stays 20 px before the end and goes 60 px before it, so
    // the limit lies somewhere between. Without a request it is hidden even at the very end.
    bar->setValue(bar->maximum() - 20);
    page->setMode(1);
    QVERIFY(page->ui().nextSearchWd->isVisible());
    QVERIFY(page->ui().searchTitleWd2->isVisible());
    QVERIFY(!page->ui().allSelectWd->isVisible());

    bar->setValue(bar->maximum() - 60);
    page->setMode(1);
    QVERIFY(!page->ui().nextSearchWd->isVisible());

    page->setLoading(false);
    bar->setValue(bar->maximum());
    page->setMode(1);
    QVERIFY(!page->ui().nextSearchWd->isVisible());

    // Mode 2 swaps the results header for the selection row. Modes 2 and 4 give the batch title
    // different heights, 141 and 113, and mode 0 hides it.
    page->setMode(2);
    QVERIFY(page->ui().allSelectWd->isVisible());
    QVERIFY(!page->ui().searchTitleWd2->isVisible());
    QCOMPARE(page->ui().batchTitleWd->height(), 141);
    page->setMode(4);
    QCOMPARE(page->ui().batchTitleWd->maximumHeight(), 113);
    page->setMode(0);
    QVERIFY(!page->ui().batchTitleWd->isVisible());
    QCOMPARE(page->mode(), 0);
}

void TestSearchDispatch::switchBeforeAnySearchOnlyShows()
{
    // A precondition: Search is a singleton and keeps its keyword from case to case, so this fails
    // if a case that searches is moved ahead of it.
    QVERIFY(Search::instance()->getKeyword().isEmpty());
    QScopedPointer<SearchPage> page(makePage(1));
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    emit Search::instance()->sChangeSearchType(1, QStringLiteral("Shorts"));
    QCOMPARE(page->currentList()->searchType(), QStringLiteral("Shorts"));
    QCOMPARE(requests.count(), 0);
    QCOMPARE(page->requestId(), -1);
    // The holder's list appears a little later, hence the retry. isHidden() is used because the
    // page itself is never shown, and isVisible() would be false for every list.
    QTRY_VERIFY(!page->currentListWidget()->isHidden());
    for (SearchResultList *list : page->lists())
        QCOMPARE(list->listWidget()->isHidden(), list != page->currentList());
    // Another site's switch changes nothing here.
    emit Search::instance()->sChangeSearchType(4, QStringLiteral("Videos"));
    QCOMPARE(page->currentList()->searchType(), QStringLiteral("Shorts"));
}

void TestSearchDispatch::toSourceForAnotherSiteHides()
{
    QScopedPointer<SearchPage> page(makePage(4));
    page->show();
    page->onToSource(SiteYouTube, true, true, false, QStringLiteral("Music"), 9);
    QVERIFY(page->isHidden());
    // A request for another site hides the page, and its id 9 is not taken.
    QCOMPARE(page->requestId(), -1);
    page->onToSource(SiteSoundCloud, false, true, false, QStringLiteral("Videos"), 10);
    QVERIFY(!page->isHidden());
    QCOMPARE(page->requestId(), 10);
    // An empty holder waits under the veil.
    QVERIFY(!page->loadingWd()->isHidden());
    // The veil has to cover the page completely, not just the list area.
    QCOMPARE(page->loadingWd()->geometry(), page->rect());
}

void TestSearchDispatch::clearingRequestTakesPlayerBack()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    auto *player = new QWidget;
    state->playerWidget = player;
    QScopedPointer<SearchPage> page(makePage(1, state));
    addRows(page->currentList(), 3);
    auto *host = qobject_cast<BaseSearchItemObject *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
    // Sets row 0 up as it is during playback: playing, expanded and parent of the player. Qt
    // deletes children with their parent, so the player would go with the row.
    host->setSharedState(state);
    host->setAsPlayingItem();
    host->setAsExpandedItem();
    state->playerHostItem = host;
    player->setParent(host);

    page->onToSource(SiteYouTube, true, true, false, QStringLiteral("Music"), 11);
    // The page becomes the parent before the rows are dropped, which is what keeps the player
    // alive while the holder is emptied.
    QCOMPARE(player->parentWidget(), page.data());
    QVERIFY(player->isHidden());
    QVERIFY(!state->playingItem);
    QVERIFY(!state->expandedItem);
    QCOMPARE(page->currentList()->resultCount(), 0);
    QCOMPARE(page->currentListWidget()->count(), 0);
    QTest::qWait(10);
    // Rows released with deleteLater() are destroyed here. Only after that does the next check
    // prove that the player did not go with them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(state->playerWidget);
    // The player belongs to whoever made it, here this test.
    const QPointer<QWidget> made(player);
    // The page is the player's parent now and may delete it. The QPointer then turns null, and
    // deleting null does nothing, so the player is never deleted twice.
    page.reset();
    delete made.data();
}

void TestSearchDispatch::switchToHolderWithRows()
{
    // Gives Search a keyword, so a switch could start a search. It comes before the page exists,
    // so the page does not take this request.
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Music"));
    QScopedPointer<SearchPage> page(makePage(1));
    addRows(page->findList(1, QStringLiteral("Videos")), 2);
    page->onToSource(SiteYouTube, false, true, false, QStringLiteral("Music"), 21);
    QCOMPARE(page->requestId(), 21);
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    page->switchList(1, QStringLiteral("Videos"));
    QCOMPARE(requests.count(), 0);
    // A holder that already has rows is simply shown. The page also stops waiting for request 21,
    // which was meant for the holder it left.
    QCOMPARE(page->requestId(), -1);
    QCOMPARE(page->currentList()->searchType(), QStringLiteral("Videos"));
    QCOMPARE(page->currentListWidget()->count(), 2);
}

void TestSearchDispatch::switchToEmptyKeywordHolderSearches()
{
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Music"));
    QScopedPointer<SearchPage> page(makePage(1));
    // Created after the "cats" search, so the count of 1 below belongs to the switch alone. Of the
    // signal's arguments, index 4 is the search type and index 5 the request id.
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    page->switchList(1, QStringLiteral("Shorts"));
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(4).toString(), QStringLiteral("Shorts"));
    // The page took the request it started.
    QCOMPARE(page->requestId(), requests.at(0).at(5).toInt());
    // Rules out that the two ids above agree only because both are -1.
    QVERIFY(page->requestId() != -1);
}

void TestSearchDispatch::emptyListHoldersStartNoSearch()
{
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Music"));
    QScopedPointer<SearchPage> page(makePage(1));
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    for (const char *type : {"yt_channel_videos", "playlist"}) {
        // A keyword is set and the holder is empty, as in the "Shorts" case above, but these types
        // only become current and send no request.
        page->switchList(1, QLatin1String(type));
        QCOMPARE(page->currentList()->searchType(), QLatin1String(type));
    }
    QCOMPARE(requests.count(), 0);
    QCOMPARE(page->requestId(), -1);
}

// Only a non-empty "fit" array inside "data" counts. A wrong type, a missing key or broken JSON
// must give false and not an error, because the raw reply text is passed in.
void TestSearchDispatch::hasFilters_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("has");
    QTest::newRow("chips") << R"({"data":{"fit":[{"name":"4K"}]}})" << true;
    QTest::newRow("empty fit") << R"({"data":{"fit":[]}})" << false;
    QTest::newRow("data not an object") << R"({"data":[1]})" << false;
    QTest::newRow("no fit") << R"({"data":{}})" << false;
    QTest::newRow("not JSON") << "{" << false;
}

void TestSearchDispatch::hasFilters()
{
    QFETCH(QString, response);
    QFETCH(bool, has);
    QCOMPARE(SearchPage::hasFilters(response), has);
}

void TestSearchDispatch::howToTipAtTheFirstQuickButton()
{
    QScopedPointer<SearchPage> page(makePage(1));
    // The page's own empty "Music" reply would move it on to "Videos", a
    // new search that hides the tip: this case looks at the tip alone.
    QObject::disconnect(Search::instance(), &Search::sSearchResult, page.data(), nullptr);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    auto *item = new QListWidgetItem;
    page->currentListWidget()->addItem(item);
    auto *row = new SearchListItemWd(1, item, nullptr, page->currentListWidget());
    page->currentListWidget()->setItemWidget(item, row);
    row->updateItemSize();
    // The tip is placed from the button's position on the screen, so the row has to reach its
    // final place first.
    QTest::qWait(100);

    QElapsedTimer clock;
    clock.start();
    page->showHowToDownloadTip(1);
    // It waits for the results to settle first (on a coarse timer, which
    // may fire up to 5% early).
    QVERIFY(page->howToDownloadTip()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(page->howToDownloadTip()->isVisible(), 20000);
    // With a delay of 2000 ms, for instance, 1900 ms would still pass. The 20 seconds above are
    // only the limit for giving up.
    QVERIFY2(clock.elapsed() >= SearchPage::kHowToTipDelayMs * 95 / 100, qPrintable(QString::number(clock.elapsed())));
    // The button's position is global, so it is first mapped into the page; the tip then points 68
    // px to the right of it and 73 px higher.
    QCOMPARE(page->howToDownloadTip()->tipPos(),
             page->mapFromGlobal(row->getQuickDownloadBtnPos()) + QPoint(68, -73));
    // The layer covers the whole page (its form is never narrower than 1024).
    QVERIFY(page->howToDownloadTip()->geometry().contains(page->rect()));
    // With the layer at the page's origin, a point in page coordinates is the same point in the
    // layer, so tipPos() needs no further conversion.
    QCOMPARE(page->howToDownloadTip()->pos(), QPoint(0, 0));
}

// Two ways to get no tip: a page of site 6, and a page of site 1 while the first-time flag is off.
void TestSearchDispatch::howToTipSkipped()
{
    QScopedPointer<SearchPage> instagram(makePage(6));
    instagram->show();
    auto *item = new QListWidgetItem;
    instagram->currentListWidget()->addItem(item);
    instagram->currentListWidget()->setItemWidget(item, new SearchListItemWd(6, item, nullptr, nullptr));
    instagram->showHowToDownloadTip(6);

    QScopedPointer<SearchPage> youtube(makePage(1));
    youtube->show();
    auto *item2 = new QListWidgetItem;
    youtube->currentListWidget()->addItem(item2);
    youtube->currentListWidget()->setItemWidget(item2, new SearchListItemWd(1, item2, nullptr, nullptr));
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
    youtube->showHowToDownloadTip(1);
    // The tip is always hidden at first, so the checks mean something only once the delay has
    // passed.
    QVERIFY(runTimersDueWithin(SearchPage::kHowToTipDelayMs + 300));
    // Switched on again before the checks, so that a failure cannot leave the flag off for later
    // cases.
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
    QVERIFY(instagram->howToDownloadTip()->isHidden());
    QVERIFY(youtube->howToDownloadTip()->isHidden());
}

void TestSearchDispatch::filterChipPopup()
{
    QScopedPointer<SearchPage> page(makePage(1));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    page->setFilterReply(QStringLiteral("first"));
    emit page->ui().searchTitleWd2->sShowFilterWd();
    // A QPointer turns null when its object is deleted. The last check of this case uses that to
    // see that the hidden pop-up is really destroyed and does not pile up.
    QPointer<filterWd> first = page->filterPopup();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->pos(), QPoint(10, 100));
    QCOMPARE(first->filters(), QStringLiteral("first"));

    // Open already: nothing changes.
    page->setFilterReply(QStringLiteral("second"));
    emit page->ui().searchTitleWd2->sShowFilterWd();
    QCOMPARE(page->filterPopup(), first.data());

    // Once hidden, a new pop-up reads the current chips.
    first->hide();
    emit page->ui().searchTitleWd2->sShowFilterWd();
    QVERIFY(page->filterPopup() != first.data());
    // A pop-up takes the reply text when it is created, which is why the one left open kept
    // showing "first".
    QCOMPARE(page->filterPopup()->filters(), QStringLiteral("second"));
    QTRY_VERIFY(!first);
}

void TestSearchDispatch::newKeywordSearchDropsTheFilter()
{
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    QScopedPointer<SearchPage> page(makePage(1));
    FilterList *filters = page->filterList();
    filters->findChild<QPushButton *>(QStringLiteral("durUnder4Btn"))->click();
    filters->findChild<QPushButton *>(QStringLiteral("dateMonthBtn"))->click();
    // The getters return the number of the chosen entry, here 1 and 2; 0 means no choice.
    QCOMPARE(filters->duration(), 1);
    QCOMPARE(filters->date(), 2);

    // "Under 4 minutes / This month" belonged to the old keyword.
    QSignalSpy answered(Search::instance(), &Search::sSearchResult);
    Search::instance()->search(QStringLiteral("dogs"), 1, QStringLiteral("Videos"));
    // Checked without waiting: the choice is dropped while search() runs, before any answer
    // arrives.
    QCOMPARE(filters->duration(), 0);
    QCOMPARE(filters->date(), 0);
    // Once the search is answered (a request still running would swallow
    // the same address), a re-run of the empty list goes out without it.
    // The answer to "cats" may come in first under load: wait for "dogs".
    const auto dogsAnswered = [&answered] {
        return std::any_of(answered.cbegin(), answered.cend(), [](const QList<QVariant> &args) {
            return args.at(6).toString().contains(QLatin1String("dogs"));
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(dogsAnswered(), 20000);
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    // Uses the page's own source again, so the same keyword is searched once more. The fourth
    // argument of sToSource, checked below, tells whether a filter is applied.
    page->onUseSource(SiteYouTube, 0);
    QCOMPARE(requests.count(), 1);
    QVERIFY(!requests.first().at(3).toBool());
}

// Keyword results and the channel, hashtag and account types show the header, the account even
// with an error and no items. A single address does not, not even with 3 items. The header page is
// 0 for keywords, 1 for a hashtag, 2 for a channel and 3 for an account.
void TestSearchDispatch::headerAfterAReply_data()
{
    QTest::addColumn<bool>("keyword");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("page");
    QTest::newRow("keyword results") << true << "Videos" << "" << "0000" << 20 << true << 0;
    QTest::newRow("channel shorts") << false << "yt_channel_shorts" << "https://www.youtube.com/@a/shorts" << "0000"
                                    << 5 << true << 2;
    QTest::newRow("hashtag") << false << "tiktok_tag" << "https://www.tiktok.com/tag/a" << "0000" << 5 << true << 1;
    QTest::newRow("account") << false << "tiktok_account_liked" << "https://www.tiktok.com/@a" << "10003" << 0
                             << true << 3;
    QTest::newRow("one address, nothing") << false << "Videos" << "https://example.com/v" << "0000" << 0 << false
                                          << 0;
    QTest::newRow("failed playlist address") << false << "Videos" << "https://www.youtube.com/playlist?list=1"
                                             << "10005" << 3 << false << 0;
}

void TestSearchDispatch::headerAfterAReply()
{
    QFETCH(bool, keyword);
    QFETCH(QString, type);
    QFETCH(QString, url);
    QFETCH(QString, error);
    QFETCH(int, items);
    QFETCH(bool, shown);
    QFETCH(int, page);
    QScopedPointer<SearchPage> searchPage(makePage(1));
    searchPage->show();
    // Results mode shows the header by itself, so in the rows expecting it hidden,
    // updateTitlesWd() has to take it away again.
    searchPage->setMode(1);
    searchPage->updateTitlesWd(keyword, 1, type, url, error, items);
    QCOMPARE(searchPage->ui().searchTitleWd2->isVisible(), shown);
    // A hidden header's page is not compared, so the 0 in those rows is only a filler.
    if (shown)
        QCOMPARE(searchPage->ui().searchTitleWd2->page(), page);
}

void TestSearchDispatch::loadErrorReadable()
{
    // "Some videos fail to load. Try again", on the page's white.
    QScopedPointer<SearchPage> page(makePage(1));
    for (const char *name : {"label_3", "trayAgain"}) {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        // Qt applies a style sheet when a widget is polished, normally on first show. This page is
        // never shown, so without this call the palette could still hold the default colour.
        label->ensurePolished();
        const double ratio = WcagContrast::ratio(label->palette().color(label->foregroundRole()), Qt::white);
        // WCAG asks for at least 4.5:1 for normal text. On white, #767676 just passes with about
        // 4.54, while #777777 fails with about 4.48.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(ratio)));
    }
}

QTEST_MAIN(TestSearchDispatch)
#include "tst_search_dispatch.moc"
