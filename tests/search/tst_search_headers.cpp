/*
 * Feeds hand-built replies to a search page and checks which list, prompt or row it then shows.
 * Most tests take a page from SearchReplies::makePage, pass JSON text straight to onSearchResult
 * and read the page's widgets afterwards. The 7 given to makePage comes back as the last argument
 * of onSearchResult, and one test moves the page on to 8 while a delayed step is still waiting.
 * The tests share the Search singleton, whose sChangeSearchType signal the two music tests watch
 * and which is stopped after the last test.
 */
#include "tests/search/SearchReplyFixture.h"
#include "tests/support/TimerTurns.h"

#include "engine/Search.h"
#include "search/ListItemPrivateData.h"
#include "search/RequestLoginWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchResultList.h"
#include "search/SearchTitlesWd.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QPushButton>
#include <QSignalSpy>

// Gives the reply as text, which is what onSearchResult takes, so the page's own JSON reading is
// part of each test that uses it.
static QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// List headers, the single-address row, the log-in prompt and the failure
// views of the search page.
class TestSearchHeaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typeFromAddress_data();
    void typeFromAddress();
    void channelReplySwitchesList();
    void loginPromptWithoutCookie();
    void noAccess();
    void musicFailureMovesToVideos();
    void musicFallbackOnlyForTheWaitingPage_data();
    void musicFallbackOnlyForTheWaitingPage();
    void singleAddressRow();
};

void TestSearchHeaders::initTestCase()
{
    // When this check fails, Qt Test runs none of the test functions, so no page is tested without
    // the local answers.
    QVERIFY(SearchReplies::answerSearchesLocally());
}

void TestSearchHeaders::cleanupTestCase()
{
    // The stop request has to come before the wait. The result of the wait is not checked, so a
    // slow end does not fail the run.
    Search::instance()->stop();
    Search::instance()->wait(5000);
}

void TestSearchHeaders::typeFromAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("account");
    QTest::newRow("shorts") << "https://www.youtube.com/@a/shorts" << "yt_channel_shorts" << "tiktok_account_videos";
    QTest::newRow("streams") << "https://www.youtube.com/@a/streams" << "yt_channel_streams"
                             << "tiktok_account_videos";
    // The type is read from what follows the last slash. Here that is empty, so the channel type
    // falls back to videos although "shorts" stands before it.
    QTest::newRow("trailing slash") << "https://www.youtube.com/@a/shorts/" << "yt_channel_videos"
                                    << "tiktok_account_videos";
    // As C++ escapes, each pair is one backslash. The account type still finds "liked", so
    // backslashes separate parts as slashes do; "liked" is no channel type, so that column shows
    // the fallback.
    QTest::newRow("backslashes") << "https:\\\\x\\@a\\liked" << "yt_channel_videos" << "tiktok_account_liked";
    QTest::newRow("favorites") << "https://www.tiktok.com/@a/favorites" << "yt_channel_videos"
                               << "tiktok_account_favorites";
}

void TestSearchHeaders::typeFromAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, channel);
    QFETCH(QString, account);
    QCOMPARE(SearchPage::channelTypeFromUrl(url), channel);
    QCOMPARE(SearchPage::accountTypeFromUrl(url), account);
}

void TestSearchHeaders::channelReplySwitchesList()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    const QJsonObject extra{{"type", "channel"},
                            {"header", QJsonObject{{"title", "Chan"}, {"videoCount", 12}}}};
    // The type passed in is "Videos", but the address ends in /shorts, and the address decides
    // which list becomes current.
    page->onSearchResult(false, 0, 1, 200, SearchReplies::reply(SearchReplies::items(3), true, extra), "Videos",
                         "https://www.youtube.com/@a/shorts", 7);
    QCOMPARE(page->currentList()->searchType(), QStringLiteral("yt_channel_shorts"));
    QCOMPARE(page->currentListWidget()->count(), 3);
    QCOMPARE(page->ui().searchTitleWd2->page(), 2);
    // The results keep the list header's title.
    const auto *row = qobject_cast<BaseSearchItemObject *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
    QCOMPARE(page->currentList()->itemData(row->getUuid())->getPlaylistTitle(), QStringLiteral("Chan"));
    QCOMPARE(page->currentList()->itemData(row->getUuid())->getSearchType(), QStringLiteral("yt_channel_shorts"));
}

void TestSearchHeaders::loginPromptWithoutCookie()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    page->setLoading(true);
    // The redirect address has a script scheme instead of a web one, which gives the sLogin signal
    // below something to turn down.
    const QString response = json(QJsonObject{
        {"code", QJsonObject{{"error", "10003"},
                             {"redirect_url", "javascript:alert(1)"},
                             {"source_url", "http://127.0.0.1:9/v"}}}});
    page->onSearchResult(false, 0, 1, 200, response, "Videos", "http://127.0.0.1:9/v", 7);
    QVERIFY(!page->ui().requestLoginWd->isHidden());
    QVERIFY(page->ui().listWidgetContainer->isHidden());
    QVERIFY(!page->isLoading());
    // An address that is not a web page opens nothing.
    emit page->ui().requestLoginWd->sLogin();
    QVERIFY(!page->isLoading());
    QVERIFY(!page->ui().requestLoginWd->isHidden());
}

void TestSearchHeaders::noAccess()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    page->setLoading(true);
    // This reply has neither a redirect nor a source address. The prompt widget still shows, and
    // the not-found view stays hidden.
    page->onSearchResult(false, 0, 1, 200, json(QJsonObject{{"code", QJsonObject{{"error", "10005"}}}}), "Videos", QString(), 7);
    QVERIFY(!page->ui().requestLoginWd->isHidden());
    QVERIFY(!page->isLoading());
    QVERIFY(page->ui().searchNoFound->isHidden());
}

void TestSearchHeaders::musicFailureMovesToVideos()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7, QStringLiteral("Music")));
    QSignalSpy moved(Search::instance(), &Search::sChangeSearchType);
    page->onSearchResult(true, 0, 1, 200, SearchReplies::reply({}), "Music", QString(), 7);
    // The move is delayed: right after the reply nothing has been sent and no failure view shows.
    // The signal then has to arrive within a second, with site 1 and "Videos".
    QCOMPARE(moved.count(), 0);
    QVERIFY(page->ui().searchNoFound->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(moved.count(), 1, 1000);
    QCOMPARE(moved.at(0).at(0).toInt(), 1);
    QCOMPARE(moved.at(0).at(1).toString(), QStringLiteral("Videos"));
}

void TestSearchHeaders::musicFallbackOnlyForTheWaitingPage_data()
{
    QTest::addColumn<bool>("pageGone");
    QTest::newRow("page closed") << true;
    QTest::newRow("another request") << false;
}

void TestSearchHeaders::musicFallbackOnlyForTheWaitingPage()
{
    QFETCH(bool, pageGone);
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7, QStringLiteral("Music")));
    // The spy watches the singleton and not the page, so it still counts after the page has been
    // deleted.
    QSignalSpy moved(Search::instance(), &Search::sChangeSearchType);
    page->onSearchResult(true, 0, 1, 200, SearchReplies::reply({}), "Music", QString(), 7);
    // Before the move is due, the page goes, or a new search takes it.
    if (pageGone)
        page.reset();
    else
        page->onToSource(SiteYouTube, true, true, false, QStringLiteral("Videos"), 8);
    // Waiting for twice the delay plus 100 ms lets a move that was not cancelled come due, so the
    // zero count below means something.
    QVERIFY(runTimersDueWithin(SearchPage::kMusicFallbackDelayMs * 2 + 100));
    QCOMPARE(moved.count(), 0);
    // The page must really have taken request 8; otherwise the missing move would prove nothing
    // about a newer search.
    if (!pageGone)
        QCOMPARE(page->requestId(), 8);
}

void TestSearchHeaders::singleAddressRow()
{
    QScopedPointer<SearchPage> page(SearchReplies::makePage(1, 7));
    const QJsonObject info{{"title", "  One   video "}, {"view_count", "12"}, {"publishedAt", "today"}};
    const QString response =
        json(QJsonObject{{"code", QJsonObject{{"error", "0000"}, {"source_url", "http://127.0.0.1:9/one"}}},
                         {"data", QJsonObject{{"items", QJsonArray()}, {"info", info}}}});
    // The row for a single address appears in the list widget without adding to the store, so the
    // count taken here must be the same after the reply.
    const int storedBefore = page->currentList()->resultCount();
    page->onSearchResult(false, 0, 1, 200, response, "Videos", "http://127.0.0.1:9/one", 7);
    QCOMPARE(page->currentListWidget()->count(), 1);
    QCOMPARE(page->currentList()->resultCount(), storedBefore);
    auto *row = qobject_cast<SearchListItemWd *>(
        page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
    QVERIFY(row);
    QVERIFY(row->getUuid() <= -2);
    QCOMPARE(row->title(), QStringLiteral("One video"));
    QCOMPARE(row->url(), QStringLiteral("http://127.0.0.1:9/one"));
    QCOMPARE(row->rowForm().searchViewsLabel->text(), QStringLiteral("12 views - today"));
    // The row owns the record that stands outside the store.
    QCOMPARE(row->itemData()->parent(), row);
}

QTEST_MAIN(TestSearchHeaders)
#include "tst_search_headers.moc"
