// The native window's page host on a plain parent: pages by page id, the
// visit order, the downloading badge, the library at start, the remote web
// server's replies, the framed dialog's place and what quitting leaves.
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadedTestSupport.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/PostedTurn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TextFit.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WindowActivation.h"
#include "tests/support/WebTestMain.h"

#include "account/User.h"
#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "native/MainMidWidget.h"
#include "pages/HowToDownloadForSites10.h"
#include "pages/downloaded/DownloadedMainWd.h"
#include "pages/downloaded/DownloadedWd.h"
#include "pages/downloaded/LibraryListPage.h"
#include "pages/downloading/DownloadingWd.h"
#include "dialogs/DownloadCompleteTips.h"
#include "settings/SettingDialog.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefCookiesManage.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabWidget.h"
#include "web/OpenFrameWebview.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/MainWindowPointer.h"

#include <QLabel>
#include <QNetworkCookie>
#include <QPushButton>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

// Object names of the host's nine pages. shownPages() lists the visible ones in this order and
// uses each lookup without a null check, so a name the host does not have crashes the test.
const QStringList kPages = {"mid_home_page",     "mid_search_home",   "mid_search_page",
                            "mid_siteswd",       "mid_downloadingwd", "main_downloadedwd",
                            "mid_topage_wd",     "mid_products_page_wd", "mid_erase_watermark_page"};
// Object names of the navigation buttons, in the order in which checkedButton() joins them.
const QStringList kButtons = {"mid_homebtn",  "mid_searchbtn",      "mid_sitesbtn",     "mid_prodsbtn",
                              "mid_eraserbtn", "mid_downloadingbtn", "mid_downloadedbtn"};

// No data row uses this page id. It is put into the bridge before a switch, so finding it there
// afterwards shows that the host did not tell the bridge about the page.
constexpr int kUntold = -5;

} // namespace

// Each test gets a new window and host from init(), and cleanup() deletes them. The server, the
// library, Config and the other singletons live on through the run, so a test that depends on a
// setting sets it itself. Only the language is put back between tests.
class TestPageHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void form();
    void pages_data();
    void pages();
    void visitOrder();
    void badge_data();
    void badge();
    void libraryAtStart();
    void remoteReplies();
    void addressesReachTheBrowser();
    void sitesGuideOnTheFirstVisitOnly();
    void sitesTipWaitsForTheGuide_data();
    void sitesTipWaitsForTheGuide();
    void backAndForwardMoveTheCurrentTab();
    void newWindowsOfTheProgramsPages();
    void loginTextAndFinishedTip();
    void settingsDialogOverTheHost();
    void framedDialogPlace_data();
    void framedDialogPlace();
    // Last: it stops the bridge's message worker.
    void shutdownKeepsTheManager();

private:
    template <typename T = QWidget>
    T *child(const QString &name) const
    {
        // Matches both name and type among the host's descendants. A widget of the right name but
        // another class gives null, which most callers do not check.
        return m_host->findChild<T *>(name);
    }
    QStringList shownPages() const;
    QString checkedButton() const;
    void newHost();

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    QWidget *m_window = nullptr;
    // Owned by m_window as its child. The pointer clears itself when the window is deleted, and
    // also when the host goes on its own after shutdown().
    QPointer<MainMidWidget> m_host;
};

void TestPageHost::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    // The page most of the browser tests open, served locally so that they need no outside
    // network.
    m_server.setRoute(QStringLiteral("/frame"),
                      TestServer::Route::text("<html><body>frame</body></html>", "text/html"));
    QVERIFY(DownloadFixture::setUp(m_server));
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
    AutoCloseFloatTip::setCloseDelay(50);
}

void TestPageHost::cleanupTestCase()
{
    // cleanup() leaves this null after each test, and deleting null does nothing. A window still
    // standing has to go before the fixture below it is torn down.
    delete m_window;
    DownloadFixture::tearDown();
}

// Replaces the window and, with it, the host. The old pair is deleted first, so two hosts never
// answer the same singletons' signals. The host starts 48 pixels down and is 612 high, which fills
// the window's 660. A failed QVERIFY in here leaves this function only; a test that calls it
// directly goes on.
void TestPageHost::newHost()
{
    delete m_window;
    m_window = new QWidget;
    m_window->resize(1024, 660);
    m_host = new MainMidWidget(m_window);
    m_host->setGeometry(0, 48, 1024, 612);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPageHost::init()
{
    // That test has to put its entries into the library before a host exists, since it checks what
    // the host loads at start, and calls newHost() itself. The comparison with a QByteArray goes
    // by content, not by pointer.
    if (QTest::currentTestFunction() != QByteArray("libraryAtStart"))
        newHost();
}

// Runs after failed tests as well. The pointer is set to null because newHost() deletes whatever
// it holds, and English is loaded after the host is gone, so no old host has to follow that
// change.
void TestPageHost::cleanup()
{
    delete m_window;
    m_window = nullptr;
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
}

// isHidden() reads the page's own state and not that of its parents. Comparing the result with a
// list of one name therefore proves two things: that page is shown, and the other eight are not.
QStringList TestPageHost::shownPages() const
{
    QStringList shown;
    for (const QString &name : kPages) {
        if (!child(name)->isHidden())
            shown << name;
    }
    return shown;
}

// Several checked buttons come out joined by commas and none as an empty string, so equality with
// a single name also proves that no second button is checked.
QString TestPageHost::checkedButton() const
{
    QString checked;
    for (const QString &name : kButtons) {
        if (child<QPushButton>(name)->isChecked())
            checked += (checked.isEmpty() ? QString() : QStringLiteral(",")) + name;
    }
    return checked;
}

void TestPageHost::form()
{
    QCOMPARE(g_mainMidWidget.data(), m_host.data());
    QCOMPARE(m_host->objectName(), QStringLiteral("MainMidWidget"));
    // The pages take the names of the host's form, whatever their own say.
    QVERIFY(child(QStringLiteral("mid_erase_watermark_page")));
    QVERIFY(!m_host->findChild<QWidget *>(QStringLiteral("EraseWatermarkWdClass")));
    // A new host stands on Home, yet its history is empty: the starting page does not count as a
    // visit.
    QCOMPARE(checkedButton(), QStringLiteral("mid_homebtn"));
    QCOMPARE(shownPages(), QStringList{"mid_home_page"});
    QVERIFY(m_host->pageHistory().isEmpty());

    // Products only when the brand asks for it; the eraser never.
    QVERIFY(child(QStringLiteral("mid_prodsbtn"))->isHidden());
    QVERIFY(child(QStringLiteral("mid_eraserbtn"))->isHidden());
    QVERIFY(child(QStringLiteral("mid_adwd"))->isHidden());
    for (const char *name : {"mid_homebtn", "mid_searchbtn", "mid_sitesbtn", "mid_downloadedbtn"})
        QCOMPARE(child(QLatin1String(name))->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!child<QLabel>(QStringLiteral("ai_label"))->pixmap(Qt::ReturnByValue).isNull());

    // Every page fills the page area right of the navigation column.
    QWidget *left = child(QStringLiteral("mid_leftwd"));
    QWidget *right = child(QStringLiteral("mid_rightwd"));
    QCOMPARE(left->geometry(), QRect(0, 0, 170, 612));
    // The page area is 853 wide: 1024 less 170 for the navigation column and one pixel more. The
    // pages are then compared with that area's size, placed at its own origin.
    QCOMPARE(right->geometry(), QRect(170, 0, 1024 - 1 - 170, 612));
    for (const QString &name : kPages)
        QCOMPARE(child(name)->geometry(), QRect(QPoint(0, 0), right->size()));
}

// Page ids are bits, and the host can be handed a combination. 0x2004 is not equal to 0x2000, so
// Products does not match, while 0x2004 & 0x4 is not zero, so Sites is shown. In the rows with
// bridgeTold false the bridge must keep the page it had before.
void TestPageHost::pages_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("searchMode");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("bridgeTold");

    QTest::newRow("home") << 0x1 << 0 << "mid_homebtn" << QStringList{"mid_home_page"} << true;
    QTest::newRow("search, hint panel") << 0x2 << 0 << "mid_searchbtn" << QStringList{"mid_search_home"} << true;
    QTest::newRow("search, results") << 0x2 << 1 << "mid_searchbtn" << QStringList{"mid_search_page"} << true;
    QTest::newRow("sites") << 0x4 << 0 << "mid_sitesbtn" << QStringList{"mid_siteswd"} << true;
    // The user page only closes the tips.
    QTest::newRow("user page") << 0x10 << 0 << "mid_homebtn" << QStringList{"mid_home_page"} << false;
    QTest::newRow("downloading") << 0x80 << 0 << "mid_downloadingbtn" << QStringList{"mid_downloadingwd"} << true;
    QTest::newRow("to-page view") << 0x100 << 0 << "mid_searchbtn" << QStringList{"mid_topage_wd"} << true;
    QTest::newRow("downloaded") << 0x1000 << 0 << "mid_downloadedbtn" << QStringList{"main_downloadedwd"} << true;
    QTest::newRow("products") << 0x2000 << 0 << "mid_prodsbtn" << QStringList{"mid_products_page_wd"} << true;
    // Products is tested by equality, the Sites bit as a bit.
    QTest::newRow("products and sites bits") << 0x2004 << 0 << "mid_sitesbtn" << QStringList{"mid_siteswd"} << true;
    // The button checked before stays checked: the group is exclusive.
    QTest::newRow("search association") << 0x10000 << 0 << "mid_homebtn" << QStringList{} << false;
}

void TestPageHost::pages()
{
    QFETCH(int, pageId);
    QFETCH(int, searchMode);
    QFETCH(QString, checked);
    QFETCH(QStringList, shown);
    QFETCH(bool, bridgeTold);

    CefBridge *bridge = CefBridge::instance();
    // Has to be set before the switch: for page 0x2 it decides between the hint panel (0) and the
    // results (1).
    m_host->setSearchMode(searchMode);
    bridge->setCurrentPage(kUntold, false);
    QSignalSpy pre(m_host.data(), &MainMidWidget::hasPreQueue);
    // The second argument says whether the switch counts as a visit. With false the page is shown
    // and the history stays as it was.
    m_host->onSwitchToPage(pageId, false);
    QCOMPARE(checkedButton(), checked);
    QCOMPARE(shownPages(), shown);
    // The bridge gets the id as it was passed, not the bit that matched: 0x2004 arrives as 0x2004,
    // though the Sites page is shown.
    QCOMPARE(bridge->currentPage(), bridgeTold ? pageId : kUntold);
    // Not in the history: no history signal.
    QCOMPARE(pre.count(), 0);
}

// A page visited again moves to the end and is not listed twice: after 0x1, 0x80 and 0x1 the
// history is 0x80, 0x1. A switch that is no visit moves the position within that list and leaves
// its order alone.
void TestPageHost::visitOrder()
{
    // Mind the names: hasPreQueue reports whether the history holds an earlier page than the
    // current one, hasBackQueue whether it holds a later one.
    QSignalSpy pre(m_host.data(), &MainMidWidget::hasPreQueue);
    QSignalSpy back(m_host.data(), &MainMidWidget::hasBackQueue);
    m_host->onSwitchToPage(0x1, true);
    QTest::mouseClick(child<QPushButton>(QStringLiteral("mid_downloadingbtn")), Qt::LeftButton);
    QCOMPARE(shownPages(), QStringList{"mid_downloadingwd"});
    m_host->onSwitchToPage(0x1, true);
    QCOMPARE(m_host->pageHistory(), (QVector<int>{0x80, 0x1}));
    QCOMPARE(pre.last().at(0).toBool(), true);
    QCOMPARE(back.last().at(0).toBool(), false);

    // Back on a page of the history without a new visit: it has a later one.
    m_host->onSwitchToPage(0x80, false);
    // 0x80 is the first of the two entries, so nothing comes before it and 0x1 comes after it.
    QCOMPARE(pre.last().at(0).toBool(), false);
    QCOMPARE(back.last().at(0).toBool(), true);
    QCOMPARE(m_host->pageHistory(), (QVector<int>{0x80, 0x1}));

    // The Downloaded button, and a page the Pages hub asks for.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("mid_downloadedbtn")), Qt::LeftButton);
    QCOMPARE(checkedButton(), QStringLiteral("mid_downloadedbtn"));
    // The position was on 0x80 when the button was pressed. The new visit still goes to the very
    // end, and the later entry 0x1 is kept, not cut off as in a web browser.
    QCOMPARE(m_host->pageHistory(), (QVector<int>{0x80, 0x1, 0x1000}));
    Pages::instance()->gotoHome();
    QCOMPARE(shownPages(), QStringList{"mid_home_page"});
    // 0x1 is in the history already, so the size stays at 3 whether or not the hub's switch counts
    // as a visit.
    QCOMPARE(m_host->pageHistory().size(), 3);
}

// 99 is the highest count written out. From 100 on the text is "99+", and the smaller font makes
// the three characters fit.
void TestPageHost::badge_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fontSize");

    QTest::newRow("99") << 99 << "en" << "99" << "font-size: 12px";
    QTest::newRow("100") << 100 << "en" << "99+" << "font-size: 10px";
    // "Herunterladen" leaves the badge its room (the languages-fit test
    // checks every language).
    QTest::newRow("German") << 7 << "de" << "7" << "font-size: 12px";
}

void TestPageHost::badge()
{
    QFETCH(int, count);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, fontSize);

    auto *badge = child<QLabel>(QStringLiteral("mid_download_number"));
    QVERIFY(badge->isHidden());
    // Loaded while the badge is still hidden, so the count arrives at a host that is already in
    // the row's language.
    LinkTranslatorManage::instance()->load(language);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    // The form clears the AI tag on a language change; the host puts it back.
    QVERIFY(!child<QLabel>(QStringLiteral("ai_label"))->pixmap(Qt::ReturnByValue).isNull());
    // Emitted on behalf of the downloading page, so the connection from that page to the host is
    // tested along with the badge.
    emit child<DownloadingWd>(QStringLiteral("mid_downloadingwd"))->sDownloadingCountChanged(count);
    QCOMPARE(m_host->downloadingCount(), count);
    QVERIFY(!badge->isHidden());
    QCOMPARE(badge->text(), text);
    QVERIFY2(badge->styleSheet().contains(fontSize), qPrintable(badge->styleSheet()));
    // At the button's right end, 5 pixels in.
    const int x = 170 - 5 - 22;
    // x comes to 143. The first comparison waits for the layout to bring the badge there; the
    // second, after the layouts have settled, catches a later pass that would move it again.
    QTRY_COMPARE(badge->x(), x);
    QVERIFY(TextFit::settleLayouts(m_host));
    QCOMPARE(badge->x(), x);

    // A resize keeps the badge where the language puts it.
    m_host->resize(1100, 640);
    QVERIFY(TextFit::settleLayouts(m_host));
    // The navigation column keeps its 170 pixels when the host grows to 1100, so the badge belongs
    // at 143 as before.
    QCOMPARE(badge->x(), x);
    QCOMPARE(badge->text(), text);

    m_host->onDownloadingCountChanged(0);
    QVERIFY(badge->isHidden());
}

// The three entries cover the cases the host must tell apart: finished with its file, finished
// without it, and unfinished without it. The first goes into the downloaded list and the last into
// the downloading list, while the second is shown in neither.
void TestPageHost::libraryAtStart()
{
    const int location = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    const LibraryItemPtr present =
        DownloadedTest::addEntry(location, QStringLiteral("present.mp4"), MEDIA_VIDEO, QStringLiteral("present"));
    const LibraryItemPtr gone = DownloadedTest::addEntry(location, QStringLiteral("gone.mp4"), MEDIA_VIDEO,
                                                         QStringLiteral("gone"), false);
    // Unfinished, its temporary file missing as well.
    const LibraryItemPtr unfinished =
        DownloadedTest::addEntry(location, QStringLiteral("unfinished.mp4"), MEDIA_VIDEO | MEDIA_DOWNLOADING,
                                 QStringLiteral("unfinished"), false);
    QVERIFY(present && gone && unfinished);

    // Only now, with the library filled, is the host built. It loads in the background, hence the
    // wait for the first record.
    newHost();
    auto *downloading = child<DownloadingWd>(QStringLiteral("mid_downloadingwd"));
    auto *downloaded = child<DownloadedMainWd>(QStringLiteral("main_downloadedwd"));
    QTRY_COMPARE_WITH_TIMEOUT(downloading->recordCount(), 1, 5000);
    QCOMPARE(downloaded->allPage()->itemCount(), 1);
    // The manager removes the finished entry whose file is gone, a second
    // later; the unfinished one stays.
    const auto state = [](const LibraryItemPtr &item) {
        return DownloadFixture::libraryStates().value(item->insert_time, -1);
    };
    // Waiting for this entry to change first makes the two comparisons below worth something: they
    // then run after the manager has done its pass and still find the others untouched.
    QTRY_COMPARE_WITH_TIMEOUT(state(gone), 2, 5000);
    QCOMPARE(state(unfinished), int(FILE_NEW));
    QCOMPARE(state(present), int(FILE_NEW));

    // The minute's check looks for vanished files only while nothing runs.
    QFile::remove(present->path);
    // Makes the host believe that a download is running, without starting one.
    emit downloading->sDownloadingCountChanged(1);
    QMetaObject::invokeMethod(m_host, "onCheckInvalidFiles");
    // A check, had one begun, walks the list on a zero timer.
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(downloaded->allPage()->itemCount(), 1);
    emit downloading->sDownloadingCountChanged(0);
    // The same call with a count of 0 does remove the entry. This shows that the earlier call was
    // held back by the count, and not that it had no effect in general.
    QMetaObject::invokeMethod(m_host, "onCheckInvalidFiles");
    QTRY_COMPARE_WITH_TIMEOUT(downloaded->allPage()->itemCount(), 0, 5000);
}

// The signal carries a parse id, the HTTP status and the body. Each case has ids of its own, from
// 7101 and 9101 upwards, so what one case leaves behind cannot satisfy the checks of another.
void TestPageHost::remoteReplies()
{
    DataManage *manager = DataManage::instance();
    Zarovudoridera *engine = Zarovudoridera::instance();
    auto *downloading = child<DownloadingWd>(QStringLiteral("mid_downloadingwd"));

    // An HTTP error fails the task's item with that status.
    const LibraryItemPtr failing = DownloadingTestSupport::memoryItem(9101, PROGRESS_WAITING);
    // Ties the item to the parse id, as for a request under way. Once the reply is handled the tie
    // must be gone, which getItemByTaskId() shows below.
    manager->registerParseId(7101, failing);
    emit engine->sRequestFromRemoteWwebServer(7101, 404, QStringLiteral("12"));
    QTRY_COMPARE(failing->progressState, int(PROGRESS_FAILED));
    QCOMPARE(failing->httpCode, 404);
    QVERIFY(!manager->getItemByTaskId(7101));

    // With "ext" the error code is not read: the reply is a request.
    const LibraryItemPtr answered = DownloadingTestSupport::memoryItem(9102, PROGRESS_PAUSED);
    manager->registerParseId(7102, answered);
    const QString link = m_server.url(QStringLiteral("/media/clip.mp4"));
    QJsonObject reply = DownloadFixture::videoRequest(QStringLiteral("clip"), QStringLiteral("https://site.example/c"),
                                                      link, 720);
    // Names the item the reply is meant for: the number given to memoryItem() above, as text.
    reply.insert(QStringLiteral("param"), QStringLiteral("9102"));
    // value() returns a copy, so the changed object has to be inserted into the reply again to
    // take effect.
    QJsonObject info = reply.value(QStringLiteral("downloadInfo")).toObject();
    info.insert(QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("10003")}});
    reply.insert(QStringLiteral("downloadInfo"), info);
    emit engine->sRequestFromRemoteWwebServer(7102, 200, QString::fromUtf8(QJsonDocument(reply).toJson()));
    QTRY_COMPARE(answered->downloadUrl, link);
    QVERIFY(answered->progressState != PROGRESS_FAILED);
    QVERIFY(!manager->getItemByTaskId(7102));

    // "10003": the item waits for a log-in to its site; rows that waited
    // resume once the site has log-in cookies.
    const LibraryItemPtr waiting = DownloadingTestSupport::memoryItem(9103, PROGRESS_DOWNLOADING);
    downloading->loadAllDbLibraryItemVec({waiting});
    // -1 is the mark of a row not yet told to resume. It stays until a log-in reply comes for a
    // site that has log-in cookies, and then becomes 0.
    QCOMPARE(waiting->loginWaitMark, -1);
    // Counts a cookie named SID as a log-in whatever its domain. The outcome then depends on which
    // cookies the asked site has.
    CefCookiesManage::instance()->setLoginCookieTest(
        [](const QString &, const QString &name) { return name == QLatin1String("SID"); });
    const auto loginReply = [](const QString &source) {
        const QJsonObject code{{QStringLiteral("error"), QStringLiteral("10003")},
                               {QStringLiteral("redirect_url"), QStringLiteral("http://127.0.0.1:1/login")},
                               {QStringLiteral("source_url"), source}};
        const QJsonObject object{{QStringLiteral("ext"), QString()},
                                 {QStringLiteral("param"), QStringLiteral("9104")},
                                 {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("code"), code}}}};
        return QString::fromUtf8(QJsonDocument(object).toJson());
    };
    const LibraryItemPtr needsLogin = DownloadingTestSupport::memoryItem(9104, PROGRESS_WAITING);
    // This test registers nothing under 7103, so the item can be found only through the reply's
    // "param", 9104.
    emit engine->sRequestFromRemoteWwebServer(7103, 200, loginReply(QStringLiteral("http://nologin.example/v")));
    QTRY_COMPARE(needsLogin->progressState, int(PROGRESS_FAILED));
    QCOMPARE(needsLogin->httpCode, 10003);
    // The error text takes the reply's redirect_url, the page to log in at, and not the
    // source_url.
    QCOMPARE(needsLogin->errorText, QStringLiteral("http://127.0.0.1:1/login"));
    QCOMPARE(waiting->loginWaitMark, -1);

    QNetworkCookie cookie(QByteArrayLiteral("SID"), QByteArrayLiteral("1"));
    cookie.setDomain(QStringLiteral("www.login.example"));
    cookie.setPath(QStringLiteral("/"));
    QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, QUrl(QStringLiteral("http://www.login.example/")));
    QString cookies;
    // The cookie store works asynchronously. Without waiting until the cookie can be read back,
    // the next reply could be judged before the log-in exists.
    QTRY_VERIFY_WITH_TIMEOUT(
        CefCookiesManage::instance()->cookiesForUrl(QStringLiteral("http://www.login.example/v"), cookies), 5000);
    emit engine->sRequestFromRemoteWwebServer(7104, 200, loginReply(QStringLiteral("http://www.login.example/v")));
    QTRY_COMPARE(waiting->loginWaitMark, 0);

    // Not JSON: only the parse id goes.
    const LibraryItemPtr garbled = DownloadingTestSupport::memoryItem(9105, PROGRESS_WAITING);
    manager->registerParseId(7105, garbled);
    emit engine->sRequestFromRemoteWwebServer(7105, 200, QStringLiteral("{not json"));
    // Waits for the parse id first. The item was in the waiting state from the start, so checking
    // that alone would pass even before the reply had been handled.
    QTRY_VERIFY(!manager->getItemByTaskId(7105));
    QCOMPARE(garbled->progressState, int(PROGRESS_WAITING));
}

void TestPageHost::addressesReachTheBrowser()
{
    auto *pane = child<CefBrowserWidget>(QStringLiteral("mid_siteswd"));
    const QString page = m_server.url(QStringLiteral("/frame"));
    // Holds the number of tabs expected so far and is raised inside the comparisons below. That
    // works in QCOMPARE, which evaluates its arguments once; in QTRY_COMPARE, which may repeat
    // them, it would count too far.
    int tabs = pane->tabWidget()->tabCount();

    // A page the Pages hub asks for: Sites, in the visit order.
    Pages::instance()->browseUrl(page, true);
    QCOMPARE(shownPages(), QStringList{"mid_siteswd"});
    QCOMPARE(pane->tabWidget()->tabCount(), ++tabs);
    QCOMPARE(m_host->pageHistory(), QVector<int>{0x4});

    // A site's log-in page: a new tab, no history entry.
    m_host->onSwitchToPage(0x80, false);
    emit CefCookiesManage::instance()->toWebLogin(page);
    QCOMPARE(shownPages(), QStringList{"mid_siteswd"});
    QCOMPARE(pane->tabWidget()->tabCount(), ++tabs);

    // A site that refused too many requests: its answer shows when it is
    // a web address, and nothing else does.
    Zarovudoridera *engine = Zarovudoridera::instance();
    m_host->onSwitchToPage(0x80, false);
    // Each of these two replies meets one condition only: the first has status 429 but no web
    // address, the second a web address but status 200. Neither may leave the downloading page or
    // open a tab.
    emit engine->sParseUtubedlUrl(1, 429, QStringLiteral("file:///etc/hostname"), 0x4, -1);
    emit engine->sParseUtubedlUrl(2, 200, page, 0x4, -1);
    // Delivers what the signals may have queued; otherwise the two checks that nothing happened
    // could run too early.
    QVERIFY(postedEventsDelivered());
    QCOMPARE(shownPages(), QStringList{"mid_downloadingwd"});
    QCOMPARE(pane->tabWidget()->tabCount(), tabs);
    // Into the current tab when that one has no page yet, else a new one.
    const QString busy = m_server.url(QStringLiteral("/frame?busy"));
    // Now both conditions hold. The query part makes this address differ from the pages already
    // open, so the current tab can show it only because of this reply.
    emit engine->sParseUtubedlUrl(3, 429, busy, 0x4, -1);
    QTRY_COMPARE(shownPages(), QStringList{"mid_siteswd"});
    QTRY_COMPARE_WITH_TIMEOUT(CefBridge::instance()->pageUrl(pane->currentBrowser()->pageId()).toString(), busy, 20000);

    // Help: the help page in the to-page view.
    Pages::instance()->gotoHelp();
    QCOMPARE(shownPages(), QStringList{"mid_topage_wd"});
    QVERIFY(m_host->toPageView());
    QCOMPARE(m_host->toPageView()->pageType(), int(PAGE_HELP));
    QVERIFY(CefBridge::instance()->findAppView(m_host->toPageView()->pageId(), -1));
}

void TestPageHost::sitesGuideOnTheFirstVisitOnly()
{
    // The guide points at the current tab's help button: with a tab open,
    // the first visit shows it, later visits and a new host do not.
    Config::instance()->setShowSitesDownloadTip(true);
    const auto guides = [this] { return m_host->findChildren<HowToDownloadForSites10 *>().size(); };
    Pages::instance()->browseUrl(m_server.url(QStringLiteral("/frame")), true);
    QVERIFY(child<CefBrowserWidget>(QStringLiteral("mid_siteswd"))->currentBrowser());
    QCOMPARE(guides(), 1);
    // Closes the guide by hand; left in place, it would be counted in the later checks.
    delete m_host->findChild<HowToDownloadForSites10 *>();
    QVERIFY(!Config::instance()->isShowSitesDownloadTip());

    // Leaves Sites and comes back by the button, the other way in besides the hub.
    m_host->onSwitchToPage(0x1, true);
    QTest::mouseClick(child<QPushButton>(QStringLiteral("mid_sitesbtn")), Qt::LeftButton);
    QCOMPARE(shownPages(), QStringList{"mid_siteswd"});
    QCOMPARE(guides(), 0);

    // A second host shares Config with the first, so the cleared flag keeps the guide away here
    // too.
    newHost();
    Pages::instance()->browseUrl(m_server.url(QStringLiteral("/frame")), true);
    QCOMPARE(shownPages(), QStringList{"mid_siteswd"});
    QCOMPARE(guides(), 0);
}

void TestPageHost::backAndForwardMoveTheCurrentTab()
{
    m_server.setRoute(QStringLiteral("/second"),
                      TestServer::Route::text("<html><body>second</body></html>", "text/html"));
    auto *pane = child<CefBrowserWidget>(QStringLiteral("mid_siteswd"));
    CefBridge *bridge = CefBridge::instance();
    const QString first = m_server.url(QStringLiteral("/frame"));
    const QString second = m_server.url(QStringLiteral("/second"));
    Pages::instance()->browseUrl(first, true);
    MultiCefBrowser *tab = pane->currentBrowser();
    QVERIFY(tab);
    const int tabId = tab->pageId();
    QTRY_COMPARE_WITH_TIMEOUT(bridge->pageUrl(tabId).toString(), first, 20000);
    // Loads into the same tab, which gives it an earlier page to go back to.
    tab->loadUrl(second, false);
    QTRY_COMPARE_WITH_TIMEOUT(bridge->pageUrl(tabId).toString(), second, 20000);
    // Waited for separately from the address, since going back needs the tab's history and not
    // just the new page's URL.
    QTRY_VERIFY_WITH_TIMEOUT(bridge->canGoBack(tabId), 20000);

    // The bridge's current page is the host's Sites page, which names no
    // tab: back and forward move the pane's current tab.
    QCOMPARE(bridge->currentPage(), 0x4);
    // With Sites in front this slot moves the tab within its own history; the host stays on the
    // same page.
    m_host->onSwitchPrePage();
    QTRY_COMPARE_WITH_TIMEOUT(bridge->pageUrl(tabId).toString(), first, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(bridge->canGoForward(tabId), 20000);
    m_host->onSwitchNextPage();
    QTRY_COMPARE_WITH_TIMEOUT(bridge->pageUrl(tabId).toString(), second, 20000);
}

// The same signal is sent twice, and the window in front decides what becomes of it: a modal
// dialog over another window, a tab when it is the host's own.
void TestPageHost::newWindowsOfTheProgramsPages()
{
    auto *pane = child<CefBrowserWidget>(QStringLiteral("mid_siteswd"));
    CefBridge *bridge = CefBridge::instance();
    const QString url = m_server.url(QStringLiteral("/frame"));
    QRect rect;
    QCefSetting settings;

    // Another window in front: the page opens in a modal framed dialog.
    QWidget other;
    other.resize(200, 100);
    QVERIFY(activateForTest(&other));
    QString shownInDialog;
    ModalAutoAnswer answer([&](QWidget *modal) {
        auto *view = modal->findChild<CefViewWidget *>();
        QVERIFY(view);
        // Runs while the dialog is open. The address is read after the page has loaded and before
        // the dialog is closed, since the view may be gone afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl().isValid() && view->isLoadFinished(), 20000);
        shownInDialog = view->currentUrl().toString();
        modal->close();
    });
    const int tabs = pane->tabWidget()->tabCount();
    // Does not return until the modal dialog is closed, so the answer's results can be checked
    // right after it without waiting.
    emit bridge->sNewAppBrowser(QStringLiteral("0"), url, QString(), QCefView::CefWindowOpenDispositionNewPopup, rect,
                                settings);
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(shownInDialog, url);
    QCOMPARE(pane->tabWidget()->tabCount(), tabs);

    // The page host's window in front: a tab, and the Sites page a moment
    // later.
    QVERIFY(activateForTest(m_window));
    emit bridge->sNewAppBrowser(QStringLiteral("0"), url, QString(), QCefView::CefWindowOpenDispositionNewPopup, rect,
                                settings);
    // The tab is there at once, while Home is still in front; the switch to Sites follows later
    // and is therefore waited for. It counts as a visit.
    QCOMPARE(pane->tabWidget()->tabCount(), tabs + 1);
    QCOMPARE(shownPages(), QStringList{"mid_home_page"});
    QTRY_COMPARE(shownPages(), QStringList{"mid_siteswd"});
    QCOMPARE(m_host->pageHistory(), QVector<int>{0x4});
}

// Both rows begin with the guide open. They differ in whether the user moves to Home before it
// goes.
void TestPageHost::sitesTipWaitsForTheGuide_data()
{
    QTest::addColumn<bool>("leaveFirst");
    QTest::newRow("still on the browser pane") << false;
    QTest::newRow("left it meanwhile") << true;
}

// The first visit's guide is a modal card: the tip that comes with the visit
// does not open beneath it; it opens once the guide is gone, and only if
// the browser pane still shows.
void TestPageHost::sitesTipWaitsForTheGuide()
{
    QFETCH(bool, leaveFirst);
    Config *config = Config::instance();
    // The flag brings up the guide, and the counter at 0 means that the tip has not been shown
    // yet. The test reads the tip's opening from that counter and does not look for the tip
    // itself.
    config->setShowSitesDownloadTip(true);
    config->setFirstTimeShowHowToDownloadTooltip(0);
    Pages::instance()->browseUrl(m_server.url(QStringLiteral("/frame")), true);
    QPointer<HowToDownloadForSites10> guide = m_host->findChild<HowToDownloadForSites10 *>();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    // A good while later, with the tip looking again now and then.
    QVERIFY(runTimersDueWithin(600));
    QCOMPARE(config->getFirstTimeShowHowToDownloadTooltip(), 0);
    // Has to come before the guide is deleted, so that the tip finds another page in front when it
    // looks again.
    if (leaveFirst)
        m_host->onSwitchToPage(0x1, true);
    delete guide;
    if (leaveFirst) {
        // That nothing opens can be shown only by letting the whole time pass. The other branch
        // can stop as soon as the counter reaches 1.
        QVERIFY(runTimersDueWithin(600));
        QCOMPARE(config->getFirstTimeShowHowToDownloadTooltip(), 0);
    } else {
        QTRY_COMPARE(config->getFirstTimeShowHowToDownloadTooltip(), 1);
    }
}

void TestPageHost::loginTextAndFinishedTip()
{
    QSignalSpy login(m_host.data(), &MainMidWidget::changeLoginText);
    emit User::instance()->sUserInfoUpdate(1);
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.first().at(0).toString(), QStringLiteral("Login"));
    QCOMPARE(login.first().at(1).toInt(), 0);

    // Counts the tips that are visible among the program's top-level windows, so one that is
    // closed but not yet destroyed does not count.
    const auto tips = [] {
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += qobject_cast<DownloadCompleteTips *>(w) && w->isVisible() ? 1 : 0;
        return shown;
    };
    // The same signal is sent with the setting off and then on. The first count of 0 shows that
    // the setting holds the tip back, the second that the signal does lead to one.
    Config::instance()->setShowNotificationWhenDownloaded(false);
    emit DataManage::instance()->sAllTaskComplete();
    QCOMPARE(tips(), 0);
    Config::instance()->setShowNotificationWhenDownloaded(true);
    emit DataManage::instance()->sAllTaskComplete();
    QCOMPARE(tips(), 1);
    // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
    // disturb the iteration.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<DownloadCompleteTips *>(w))
            w->close();
    }
    QTRY_COMPARE(tips(), 0);
}

void TestPageHost::settingsDialogOverTheHost()
{
    QPoint at;
    QPoint expected;
    ModalAutoAnswer answer([&](QWidget *modal) {
        QVERIFY(qobject_cast<SettingDialog *>(modal));
        at = modal->pos();
        // Centred on the host and then 24 pixels higher. On a host of 1024 x 612 a dialog of 600 x
        // 400 would have its corner at (212, 82). The dialog's size is read while it is open,
        // since it is not known beforehand.
        expected = m_host->mapToGlobal(QPoint(m_host->width() / 2 - modal->width() / 2,
                                              m_host->height() / 2 - modal->height() / 2 - 24));
        modal->close();
    });
    m_host->onSettingPageShow();
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(at, expected);
}

// Two host heights, because the dialog does not grow at the same rate: 200 pixels more of host
// give 50 pixels more of dialog.
void TestPageHost::framedDialogPlace_data()
{
    QTest::addColumn<int>("hostHeight");
    QTest::addColumn<int>("dialogHeight");
    QTest::newRow("500") << 500 << 720;
    QTest::newRow("700") << 700 << 770;
}

void TestPageHost::framedDialogPlace()
{
    QFETCH(int, hostHeight);
    QFETCH(int, dialogHeight);
    // The window is kept 48 pixels higher than the host, as in newHost(), so the host still ends
    // at the window's lower edge.
    m_window->resize(1024, hostHeight + 48);
    m_host->setGeometry(0, 48, 1024, hostHeight);
    QRect placed;
    QPoint expectedTopLeft;
    ModalAutoAnswer answer([&](QWidget *modal) {
        // Taken while the dialog is open; the comparisons come after it has been closed.
        placed = modal->geometry();
        // 48 pixels above the host's parent, at the host's x.
        expectedTopLeft = m_window->mapToGlobal(QPoint(0, -48));
        modal->close();
    });
    // Too short an address opens nothing.
    Pages::instance()->openFrameUrl(QStringLiteral("http://a/"));
    QVERIFY(!m_host->frameWebview());
    Pages::instance()->openFrameUrl(m_server.url(QStringLiteral("/frame")));
    QCOMPARE(answer.answered(), 1);
    // The width follows the host's 1024 in both rows; only the height differs.
    QCOMPARE(placed.height(), dialogHeight);
    QCOMPARE(placed.width(), 1024);
    QCOMPARE(placed.topLeft(), expectedTopLeft);
    // The dialog stays known after it closed.
    QVERIFY(m_host->frameWebview());
    QVERIFY(!m_host->frameWebview()->isVisible());
}

// The host destroys itself some time after shutdown(), but the library's manager must outlive it:
// the same instance, with no parent that could take it along. The request at the end shows that it
// still works and has not merely been left in memory.
void TestPageHost::shutdownKeepsTheManager()
{
    DataManage *manager = DataManage::instance();
    QPointer<MainMidWidget> host = m_host;
    host->shutdown();
    QTRY_VERIFY(!host);
    QCOMPARE(DataManage::instance(), manager);
    QCOMPARE(manager->parent(), nullptr);
    // Set up before the request, so that an answer arriving quickly is not missed.
    QSignalSpy library(manager, &DataManage::sAllLibraryData);
    manager->requestAllLibrary();
    QVERIFY(library.wait(5000));
}

VELKORA_WEB_TEST_MAIN(TestPageHost)
#include "tst_page_host.moc"
