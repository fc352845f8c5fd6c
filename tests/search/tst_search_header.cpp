/*
 * Checks the header bar above the search results: address rewriting for its tabs, heights per
 * page, search type buttons, pictures, titles, batch buttons and the filter pill. The tests build
 * a bar, find its inner widgets by object name and drive them with clicks, sent events or signals
 * emitted on the shared Search object. Search, the app name and the language outlive a single
 * test, so a test that changes the name or language has to put it back. The local server answers
 * the cover address with an error, which leaves the pictures to the tests.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/LinkTranslatorManage.h"
#include "engine/Search.h"
#include "search/SearchTitlesWd.h"
#include "tests/support/RichText.h"
#include "tests/support/TestServer.h"


#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

// Finds a child at any depth by type and object name. A missing one ends the whole run through
// qFatal, so callers use the result without a null check; renaming a widget in the bar therefore
// breaks these tests at once.
template<typename T>
T *part(QObject *owner, const char *name)
{
    T *found = owner->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

class TestSearchHeader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void channelTabUrl_data();
    void channelTabUrl();
    void accountTabUrl_data();
    void accountTabUrl();
    void tabPressEmitsRewrittenAddress();
    void heights();
    void searchTypeTabs_data();
    void searchTypeTabs();
    void noTabsForWexalo();
    void tabPressSwitchesEveryBar();
    void pictures();
    void countLabelFollowsEachFill();
    void batchButtons();
    void filterPill();
    void filterPillFitsText_data();
    void filterPillFitsText();
    void languageChangeRestoresPlaylistText();
    void titleShowsAsTyped_data();
    void titleShowsAsTyped();

private:
    // Started once in initTestCase and kept for the whole run; pictures() builds its cover address
    // from it.
    TestServer m_server;
};

void TestSearchHeader::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    // A 404 with a text body can never decode to a picture, so the avatars in pictures() change
    // through the signals emitted there and not through a download.
    m_server.setRoute(QStringLiteral("/cover.jpg"), TestServer::Route::text("", "text/plain", 404));
}

void TestSearchHeader::cleanupTestCase()
{
    // The worker is asked to stop first and then given up to five seconds to finish, so it does
    // not run on into the teardown of the process.
    Search::instance()->stop();
    Search::instance()->wait(5000);
}

// A known tab word at the end of the address is replaced, while another last word is kept and the
// tab is added after it. A trailing slash counts as an ending of its own: "/videos/" with the
// shorts key becomes "/videos/shorts", not "/shorts".
void TestSearchHeader::channelTabUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString c = QStringLiteral("https://www.youtube.com/@chan");
    QTest::newRow("videos to shorts") << c + "/videos" << "yt_channel_shorts" << c + "/shorts";
    QTest::newRow("streams to videos") << c + "/streams" << "yt_channel_videos" << c + "/videos";
    QTest::newRow("other last word") << c + "/featured" << "yt_channel_shorts" << c + "/featured/shorts";
    QTest::newRow("bare channel") << c << "yt_channel_streams" << c + "/streams";
    QTest::newRow("trailing slash") << c + "/videos/" << "yt_channel_shorts" << c + "/videos/shorts";
    QTest::newRow("empty videos") << "" << "yt_channel_videos" << "/videos";
    QTest::newRow("empty shorts") << "" << "yt_channel_shorts" << "/shorts";
    QTest::newRow("empty live") << "" << "yt_channel_streams" << "/streams";
    // The marker goes before the last word is looked at, so "/videos" is still recognised and
    // replaced. The next row shows that its case does not matter and that a slash in front of it
    // goes too; otherwise the result would be "/videos/streams".
    QTest::newRow("marker removed") << c + "/videos&QuorvaneSearch=1" << "yt_channel_shorts" << c + "/shorts";
    QTest::newRow("slash marker removed")
        << c + "/videos/&quorvanesearch=1" << "yt_channel_streams" << c + "/streams";
}

void TestSearchHeader::channelTabUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(SearchTitlesWd::channelTabUrl(url, key), expected);
}

// Unlike the channel rows, these carry a query, which must stay behind the new tab word:
// "/videos?lang=en" becomes "/like?lang=en". A trailing slash is reused here, so "@user/" gives
// "@user/videos" with a single slash.
void TestSearchHeader::accountTabUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString a = QStringLiteral("https://www.tiktok.com/@user");
    QTest::newRow("like before lang") << a + "/videos?lang=en" << "tiktok_account_liked" << a + "/like?lang=en";
    QTest::newRow("favorites") << a + "/like" << "tiktok_account_favorites" << a + "/favorites";
    QTest::newRow("videos, trailing slash") << a + "/" << "tiktok_account_videos" << a + "/videos";
    QTest::newRow("marker removed")
        << a + "/favorites&QuorvaneSearch=1" << "tiktok_account_liked" << a + "/like";
}

void TestSearchHeader::accountTabUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(SearchTitlesWd::accountTabUrl(url, key), expected);
}

// Clicks tabs on two pages of the bar and reads the key and the rewritten address from the
// signal's two arguments.
void TestSearchHeader::tabPressEmitsRewrittenAddress()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    const QString base = QStringLiteral("https://www.youtube.com/@chan/videos");
    bar.setUrl(base);
    bar.setPage(2);
    // Simulated clicks need shown widgets with a real size, so the parent is sized and shown
    // before the first click.
    parent.resize(917, 300);
    parent.show();
    QSignalSpy spy(&bar, &SearchTitlesWd::sChannelSearchTypeChange);
    QTest::mouseClick(part<QPushButton>(&bar, "channel_short_btn"), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(&bar, "channel_live_btn"), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("yt_channel_shorts"));
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("https://www.youtube.com/@chan/shorts"));
    // The remembered address stays the base of every tab.
    QCOMPARE(spy.at(1).at(1).toString(), QStringLiteral("https://www.youtube.com/@chan/streams"));
    // Emitting an address must not store it. Had the first click replaced the base, the second
    // would start from "/shorts" instead of "/videos".
    QCOMPARE(bar.url(), base);

    // This address has no tab word at all, so "/like" is inserted between the user name and the
    // query.
    bar.setUrl(QStringLiteral("https://www.tiktok.com/@u?lang=en"));
    bar.setPage(3);
    QTest::mouseClick(part<QPushButton>(&bar, "account_liked_btn"), Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(1).toString(), QStringLiteral("https://www.tiktok.com/@u/like?lang=en"));
    // Polled, so the button may become checked after the signal has gone out.
    QTRY_VERIFY(part<QPushButton>(&bar, "account_liked_btn")->isChecked());
}

// The bar sets its own height from the page and the filter strip. On page 0 the strip adds 60 to
// the base of 60; with the strip switched on, page 1 takes 122 and pages 2 and 3 take 168. Going
// back to page 0 and hiding the strip must give 60 again, so no height may be left over from an
// earlier page.
void TestSearchHeader::heights()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    QCOMPARE(bar.height(), 60);
    QCOMPARE(part<QStackedWidget>(&bar, "stack_widget")->currentIndex(), 0);
    QVERIFY(!bar.isFilterVisible());
    QVERIFY(part<QPushButton>(&bar, "account_videos_btn")->isChecked());
    QVERIFY(!part<QPushButton>(&bar, "channel_video_btn")->isChecked());
    bar.setFilterVisible(true);
    QCOMPARE(bar.height(), 120);
    QVERIFY(bar.isFilterVisible());
    bar.setPage(1);
    QCOMPARE(bar.height(), 122);
    QCOMPARE(part<QStackedWidget>(&bar, "stack_widget")->currentIndex(), 1);
    bar.setPage(2);
    QCOMPARE(bar.height(), 168);
    bar.setPage(3);
    QCOMPARE(bar.height(), 168);
    bar.setPage(0);
    bar.setFilterVisible(false);
    QCOMPARE(bar.height(), 60);
}

// Each row gives a site number, the button texts in their expected order and the text of the
// button that starts out checked.
void TestSearchHeader::searchTypeTabs_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("checked");
    QTest::newRow("YouTube") << 1 << QStringList{"Music", "Videos", "Shorts"} << "Videos";
    QTest::newRow("TikTok") << 7 << QStringList{"Videos", "Live"} << "Videos";
    QTest::newRow("adult") << 8 << QStringList{"Pornhub", "XVideos", "xHamster", "XNXX", "YouPorn", "RedTube"}
                           << "Pornhub";
    QTest::newRow("4shared") << 2 << QStringList{"Videos"} << "";
    // A site number without an entry still gets a button group, just an empty one; the test calls
    // buttons() on it without a null check.
    QTest::newRow("no entry") << 42 << QStringList{} << "";
}

void TestSearchHeader::searchTypeTabs()
{
    QFETCH(int, site);
    QFETCH(QStringList, texts);
    QFETCH(QString, checked);
    QWidget parent;
    SearchTitlesWd bar(&parent);
    bar.setSearchTabsVisible(false); // no group yet: nothing happens
    bar.setSearchTabs(site);
    bar.setSearchTabs(site); // a rebuild leaves no old buttons behind
    QStringList shown;
    QString checkedText;
    // The group returns its buttons in the order they were added, so this also checks the order of
    // the tabs. Each button must carry its site number as a property.
    for (QAbstractButton *b : bar.searchTypeGroup()->buttons()) {
        shown << b->text();
        QCOMPARE(b->property("key").toString(), QStringLiteral("tabs"));
        QCOMPARE(b->property("searchSiteType").toInt(), site);
        if (b->isChecked())
            checkedText = b->text();
    }
    QCOMPARE(shown, texts);
    QCOMPARE(checkedText, checked);
    // Counts the real child widgets, not the group's members. After two builds for site 1, buttons
    // that merely left the group would make this six instead of three, and as no event loop runs
    // in between, a deferred delete would fail here too.
    QCOMPARE(part<QWidget>(&bar, "tabs_wd")->findChildren<QPushButton *>().size(), texts.size());
}

// Tabs are built under the usual name first, so the second call has to take existing buttons away
// and not merely skip adding new ones. The group object itself must remain.
void TestSearchHeader::noTabsForWexalo()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    bar.setSearchTabs(1);
    AppInfo::instance()->setAppNameForTest(QStringLiteral("Wexalo"));
    bar.setSearchTabs(1);
    // Put back before the checks, because a failing QVERIFY returns at once and would leave the
    // changed name to the tests that follow.
    AppInfo::instance()->setAppNameForTest(QString());
    QVERIFY(bar.searchTypeGroup());
    QVERIFY(bar.searchTypeGroup()->buttons().isEmpty());
    bar.setSearchTabsVisible(false); // an empty group: nothing to do
    // No result is compared: the call just has to cope with a group that has no buttons.
    bar.onSearchTypeChange(1, QStringLiteral("Videos"));
}

// Two bars show the same site and a third shows another one. A press on the first is announced
// once through Search, the second bar follows it, and the third keeps its own choice.
void TestSearchHeader::tabPressSwitchesEveryBar()
{
    QWidget parent;
    parent.resize(917, 400);
    SearchTitlesWd youtube(&parent), other(&parent), tiktok(&parent);
    youtube.setSearchTabs(1);
    other.setSearchTabs(1);
    tiktok.setSearchTabs(7);
    parent.show();
    // Site 1 has Music, Videos and Shorts in that order, so index 2 is Shorts and index 1, used
    // further down, is Videos.
    QAbstractButton *shorts = youtube.searchTypeGroup()->buttons().at(2);
    QSignalSpy change(Search::instance(), &Search::sChangeSearchType);
    QTest::mouseClick(shorts, Qt::LeftButton);
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.at(0).at(0).toInt(), 1);
    QCOMPARE(change.at(0).at(1).toString(), QStringLiteral("Shorts"));
    QVERIFY(other.searchTypeGroup()->buttons().at(2)->isChecked());
    QVERIFY(tiktok.searchTypeGroup()->buttons().at(0)->isChecked());
    // Shorts has no filter strip, so the height stays 60; the press on Videos below brings the
    // strip and 120.
    QVERIFY(!youtube.isFilterVisible());
    QCOMPARE(youtube.height(), 60);

    QTest::mouseClick(youtube.searchTypeGroup()->buttons().at(1), Qt::LeftButton);
    QVERIFY(youtube.isFilterVisible());
    QCOMPARE(youtube.height(), 120);
    QVERIFY(other.searchTypeGroup()->buttons().at(1)->isChecked());
    // Only the pressed bar shows its strip; the page decides for the others.
    QVERIFY(!other.isFilterVisible());

    // The tab is called Videos here as well, yet the strip stays hidden, so it depends on the site
    // and not just on the tab's text.
    QTest::mouseClick(tiktok.searchTypeGroup()->buttons().at(0), Qt::LeftButton);
    QVERIFY(!tiktok.isFilterVisible());
}

// Plays the part of the image loader: it works out the request ids the bar is waiting for and
// emits sUpdateImage with them by hand. The bar must take a picture only under its latest id for
// that avatar.
void TestSearchHeader::pictures()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    const QString cover = m_server.baseUrl() + QStringLiteral("/cover.jpg");
    bar.setListInfo(true, QStringLiteral("My list"), cover, QStringLiteral("12"));
    // Ids are handed out one by one, so a request made right after setListInfo gets the next
    // number. If the bar got 5, this call gets 6 and stale is 5; the second setListInfo then gets
    // 7, which is stale + 2. Any other image request in between would break the sum.
    const int stale = Search::instance()->requestImage(cover) - 1; // the playlist's id
    bar.setListInfo(true, QStringLiteral("My list"), cover, QStringLiteral("12"));
    const int current = stale + 2;

    QImage wide(400, 100, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    QImage tall(50, 100, QImage::Format_ARGB32);
    tall.fill(Qt::blue);
    const QImage before = part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).toImage();
    // A late answer to the first request must not replace what the second one is waiting for.
    emit Search::instance()->sUpdateImage(stale, tall);
    QCOMPARE(part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).toImage(), before);

    emit Search::instance()->sUpdateImage(current, tall);
    QImage canvas = part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).toImage();
    // The canvas is 180 by 100 and the picture 50 wide, so centred it covers x from 65 to 114.
    // Pixel 10 therefore lies in the grey margin and pixel 90 in the picture.
    QCOMPARE(canvas.size(), QSize(180, 100));
    QCOMPARE(canvas.pixelColor(10, 50), QColor(245, 246, 247));
    QCOMPARE(canvas.pixelColor(90, 50), QColor(Qt::blue));

    // Wider than the canvas: cut evenly on both sides.
    emit Search::instance()->sUpdateImage(current, wide);
    canvas = part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).toImage();
    // The picture is 400 wide at the canvas height, which is 220 too many, or 110 on each side.
    // Both outermost columns must then be red, with no margin left.
    QCOMPARE(canvas.pixelColor(0, 50), QColor(Qt::red));
    QCOMPARE(canvas.pixelColor(179, 50), QColor(Qt::red));

    // A null picture leaves it.
    emit Search::instance()->sUpdateImage(current, QImage());
    QCOMPARE(part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).toImage(), canvas);

    bar.setListInfo(false, QStringLiteral("Chan"), cover, QString());
    // Same sum as above: the channel's request came just before this one, so its id is one lower.
    const int channelId = Search::instance()->requestImage(cover) - 1;
    QImage square(80, 80, QImage::Format_ARGB32);
    square.fill(Qt::green);
    emit Search::instance()->sUpdateImage(channelId, square);
    const QImage round = part<QLabel>(&bar, "channel_avatar")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(round.pixelColor(40, 40), QColor(Qt::green));
    // The channel picture is cut to a circle: the centre keeps its colour and the corner is fully
    // transparent.
    QCOMPARE(round.pixelColor(0, 0).alpha(), 0);
    // The playlist and channel avatars are separate labels, so filling one leaves the other's
    // picture in place.
    QCOMPARE(part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).toImage(), canvas);

    bar.clearAvatar();
    QVERIFY(part<QLabel>(&bar, "playlist_avatar")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(part<QLabel>(&bar, "channel_avatar")->pixmap(Qt::ReturnByValue).isNull());
}

// Fills the same bar several times, as a label hidden by one fill must come back with the next.
// isHidden reads the label's own flag, whatever the state of its parents.
void TestSearchHeader::countLabelFollowsEachFill()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    bar.setPage(2);
    parent.show();
    bar.setListInfo(false, QStringLiteral("No count"), QString(), QString());
    QVERIFY(part<QLabel>(&bar, "channel_video_cnt")->isHidden());
    bar.setListInfo(false, QStringLiteral("Counted"), QString(), QStringLiteral("34"));
    QVERIFY(!part<QLabel>(&bar, "channel_video_cnt")->isHidden());
    QCOMPARE(part<QLabel>(&bar, "channel_video_cnt")->text(), QStringLiteral("34  videos"));
    QCOMPARE(part<QLabel>(&bar, "channel_title_text")->text(), QStringLiteral("Counted"));

    // The account header keeps its count label even without a count, which leaves the two spaces
    // and the word. The channel header hides the label in that case.
    bar.setAccountInfo(QStringLiteral("Acc"), QString(), QString());
    QVERIFY(!part<QLabel>(&bar, "account_video_cnt")->isHidden());
    QCOMPARE(part<QLabel>(&bar, "account_video_cnt")->text(), QStringLiteral("  videos"));

    // Far wider than the header, so the label must end up with an ellipsis (0x2026) while the tool
    // tip still holds the full text.
    const QString longTitle(300, QLatin1Char('x'));
    bar.setListInfo(true, longTitle, QString(), QStringLiteral("1"));
    QVERIFY(part<QLabel>(&bar, "playlist_title_text")->text().contains(QChar(0x2026)));
    QVERIFY(part<QLabel>(&bar, "playlist_title_text")->toolTip().contains(longTitle));
}

void TestSearchHeader::titleShowsAsTyped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::newRow("playlist") << "playlist" << "playlist_title_text";
    QTest::newRow("channel") << "channel" << "channel_title_text";
    QTest::newRow("account") << "account" << "account_title_text";
}

void TestSearchHeader::titleShowsAsTyped()
{
    // Titles come from the site: markup in them is text, in the header and
    // in its rich-text tool tip.
    QFETCH(QString, kind);
    QFETCH(QString, label);
    // Short enough that the header does not elide it.
    const QString title = QStringLiteral("<b>Rock</b> & <3 &amp;");
    QWidget parent;
    SearchTitlesWd bar(&parent);
    parent.show();
    if (kind == QLatin1String("account"))
        bar.setAccountInfo(title, QString(), QString());
    else
        bar.setListInfo(kind == QLatin1String("playlist"), title, QString(), QStringLiteral("3"));
    auto *shown = part<QLabel>(&bar, qPrintable(label));
    QCOMPARE(shownText(shown), title);
    QCOMPARE(plainText(shown->toolTip()), title);
}

void TestSearchHeader::batchButtons()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    parent.resize(917, 300);
    parent.show();
    QSignalSpy spy(&bar, &SearchTitlesWd::sShowBatchList);
    // Pairs each page number with the batch button that belongs to it.
    const QList<QPair<int, QPushButton *>> buttons = {{0, part<QPushButton>(&bar, "normal_batch_down")},
                                                       {1, part<QPushButton>(&bar, "playlist_batch_down")},
                                                       {2, part<QPushButton>(&bar, "channel_batch_down")},
                                                       {3, part<QPushButton>(&bar, "account_batch_down")}};
    for (const auto &pair : buttons) {
        bar.setPage(pair.first);
        pair.second->click();
    }
    QCOMPARE(spy.count(), 4);
    // The signal's argument tells the pages apart: false from page 0, the plain results, and true
    // from the other three.
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
    QCOMPARE(spy.at(3).at(0).toBool(), true);

    // The first argument is a page number, so this reaches the channel button although page 3 is
    // the current one.
    bar.setBatchDownEnabled(2, false);
    QVERIFY(!part<QPushButton>(&bar, "channel_batch_down")->isEnabled());
    bar.setBatchDownEnabled(7, false); // another page: nothing
    QVERIFY(part<QPushButton>(&bar, "normal_batch_down")->isEnabled());
}

// sendEvent delivers an event before it returns, so the signals and style can be checked on the
// next line without moving a real pointer.
void TestSearchHeader::filterPill()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    bar.setFilterVisible(true);
    QSignalSpy show(&bar, &SearchTitlesWd::sShowFilterWd);
    QSignalSpy leave(&bar, &SearchTitlesWd::sFilterLeave);
    QWidget *pill = part<QWidget>(&bar, "filter_btn");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(pill, &enter);
    QCOMPARE(show.count(), 1);
    QVERIFY(part<QLabel>(&bar, "normal_filter_text")->styleSheet().contains(AppColor::instance()->appAccentText()));
    QVERIFY(!part<QLabel>(&bar, "filterIcon")->pixmap(Qt::ReturnByValue).isNull());
    QEvent leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(pill, &leaveEvent);
    QCOMPARE(leave.count(), 1);
    QVERIFY(part<QLabel>(&bar, "normal_filter_text")->styleSheet().contains(QStringLiteral("rgba(92, 92, 92, 1)")));
    // A press asks for the filter panel just as entering does, which brings the count from one to
    // two.
    QTest::mousePress(pill, Qt::LeftButton);
    QCOMPARE(show.count(), 2);
}

void TestSearchHeader::filterPillFitsText_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"en", "ja", "de", "fr", "ko"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// In every language the pill holds its text and icon whole, with room
// inside its rounded ends, and both ends are rounded alike.
void TestSearchHeader::filterPillFitsText()
{
    QFETCH(QString, language);
    LinkTranslatorManage::instance()->load(language);
    // Makes sure the language really changed; otherwise the row would measure another language's
    // text and pass for the wrong reason.
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    // Runs on every way out, including the early return of a failed check, since later tests
    // compare English texts. It is declared before the window, so the window is destroyed first
    // and the reload does not reach its widgets.
    auto restore = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    QWidget window;
    window.resize(1000, 200);
    auto *bar = new SearchTitlesWd(&window);
    bar->setGeometry(0, 0, 1000, 120);
    bar->setFilterVisible(true);
    window.show();
    // Measuring starts after the window is on screen, as widths and positions are not final before
    // the layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *pill = part<QWidget>(bar, "filter_btn");
    auto *text = part<QLabel>(bar, "normal_filter_text");
    auto *icon = part<QLabel>(bar, "filterIcon");
    QTRY_VERIFY(text->width() > 0);
    QVERIFY2(text->width() >= text->fontMetrics().horizontalAdvance(text->text()),
             qPrintable(QStringLiteral("%1 px for %2").arg(text->width()).arg(text->text())));
    const int textLeft = text->mapTo(pill, QPoint(0, 0)).x();
    // Takes the point at the icon's right edge and expresses it in the pill's coordinates, so the
    // distance to the pill's end can be taken directly from its width.
    const int iconRight = icon->mapTo(pill, QPoint(icon->width(), 0)).x();
    // The curve of a 30 px pill takes 15 px at each end; the content keeps
    // most of that free.
    QVERIFY2(textLeft >= 10, qPrintable(QString::number(textLeft)));
    QVERIFY2(pill->width() - iconRight >= 10, qPrintable(QString::number(pill->width() - iconRight)));

    // The painted pixels in the top corner square of each end, clear of
    // the text and icon: as many on both sides, where a child painting the
    // pill's colour with a smaller rounding fills the right-hand corner.
    const QImage picture = window.grab(QRect(pill->mapTo(&window, QPoint(0, 0)), pill->size())).toImage();
    constexpr int kCorner = 10;
    const auto pillPixels = [&picture](int fromX) {
        // The grabbed picture is in device pixels while the pill is measured in logical ones. At a
        // ratio of 2, the 10 px corner square is 20 by 20 pixels in the picture.
        const int scale = qRound(picture.devicePixelRatio());
        int count = 0;
        // A pixel darker than 250 on the grey scale counts as painted; anything lighter counts as
        // the background behind the rounded corner.
        for (int y = 0; y < kCorner * scale; ++y)
            for (int x = fromX * scale; x < (fromX + kCorner) * scale; ++x)
                count += qGray(picture.pixel(x, y)) < 250 ? 1 : 0;
        return count;
    };
    const int left = pillPixels(0);
    const int right = pillPixels(pill->width() - kCorner);
    // Allows for small differences in edge smoothing, growing with the pixel ratio: at ratio 1, 60
    // against 64 passes and 60 against 65 does not.
    QVERIFY2(qAbs(left - right) <= 4 * qRound(picture.devicePixelRatio()),
             qPrintable(QStringLiteral("left end %1 px of the pill's colour, right end %2").arg(left).arg(right)));
}

// A text set through setPlaylistBatchText lasts until the next language change, which writes the
// standard text back. The event is sent straight to the bar, so no translation has to be loaded.
void TestSearchHeader::languageChangeRestoresPlaylistText()
{
    QWidget parent;
    SearchTitlesWd bar(&parent);
    bar.setPlaylistBatchText(QStringLiteral("Download Hashtag"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&bar, &change);
    QCOMPARE(part<QPushButton>(&bar, "playlist_batch_down")->text(), QStringLiteral("Download Playlist"));
    QCOMPARE(part<QPushButton>(&bar, "channel_short_btn")->text(), QStringLiteral("Shorts"));
    // The buttons are sized again along with their texts, and these are the least widths they may
    // end up with.
    QVERIFY(part<QPushButton>(&bar, "playlist_batch_down")->width() >= 159);
    QVERIFY(part<QPushButton>(&bar, "normal_batch_down")->width() >= 125);
}

QTEST_MAIN(TestSearchHeader)
#include "tst_search_header.moc"
