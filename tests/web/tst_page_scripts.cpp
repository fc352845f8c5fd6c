/*
 * Calls the page functions and compares the exact script text that each view is given to run.
 * initTestCase loads one view per page type from a local server and registers them with the
 * bridge, and an observer records every view and script pair. runs() turns that record into "name:
 * script" lines, which the slots compare with literal expectations. The ready flags and pending
 * calls outlive a slot, so the slots before calls() build on what the earlier ones left, and
 * init() empties only the record.
 */
#include "app/AppConfig.h"
#include "tests/support/TestServer.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"

#include <QPointer>

#include <functional>

using Call = std::function<void()>;
// QTest keeps column values in QVariant, so a std::function needs a metatype before it can be a
// column in calls_data().
Q_DECLARE_METATYPE(Call)

// Flags and pending scripts are process-wide: the slots below run in order
// and each leaves them as the next expects.
class TstPageScripts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs this before each slot and also before each data row.
    void init();
    void escaping_data();
    void escaping();
    void reserializing_data();
    void reserializing();
    void guardedCallsWaitForNothing();
    void searchResultWaitsForItsPage();
    void sitesEventWaitsForItsPage();
    void calls_data();
    void calls();
    void userInfoIsReserialised();
    void notSentToOtherHosts();

private:
    void makeView(const QString &name, int type, const QString &url, bool tab = false);
    // "name: script" for each script run since init(), in order.
    QStringList runs() const;

    // Members are destroyed in reverse order, so the server outlives the views, which are children
    // of m_host.
    TestServer m_server;
    QWidget m_host;
    // Keyed by pointer, so iteration follows addresses and not the order in which the views were
    // made.
    QMap<QCefView *, QString> m_names;
    QList<QPair<QCefView *, QString>> m_runs;
};

void TstPageScripts::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/page"), TestServer::Route::text("<html><body>page</body></html>", "text/html"));
    // Set before the bridge and the views exist. The loop at the end of this function passes only
    // once isPageHostUrl() accepts the address each view shows.
    g_urlJson = QJsonObject{{"useOemSitePage", true}, {"oemJsServer", m_server.baseUrl()}};
    CefBridge::createInstance(nullptr);
    // Installed before the first view is made, so scripts run at the end of the first loads are
    // recorded too; init() drops them before the first case.
    QCefView::setScriptObserver([this](QCefView *view, const QString &script) { m_runs.append({view, script}); });
    const QString page = m_server.url(QStringLiteral("/page"));
    makeView(QStringLiteral("home"), PAGE_HOME, page);
    makeView(QStringLiteral("search"), PAGE_SEARCH, page);
    makeView(QStringLiteral("user"), PAGE_USER, page);
    makeView(QStringLiteral("help"), PAGE_HELP, page);
    makeView(QStringLiteral("update"), PAGE_UPDATE, page);
    makeView(QStringLiteral("sites"), PAGE_SITES, page);
    makeView(QStringLiteral("tab"), PAGE_BROWSER_TAB, page, true);
    // Page functions reach a view once it shows the page host. A load's
    // end tells the page the language, which no case may see late.
    for (QCefView *view : m_names.keys()) {
        // keys() returns a copy, so the event processing inside these waits cannot disturb the
        // iteration. Both waits are needed: the address can turn to the page host while the load
        // is still running.
        QTRY_VERIFY_WITH_TIMEOUT(CefBridge::isPageHostUrl(view->currentUrl()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(static_cast<CefViewWidget *>(view)->isLoadFinished(), 30000);
    }
}

void TstPageScripts::cleanupTestCase()
{
    // The observer writes to m_runs through this. m_runs is destroyed before m_host and its views,
    // so an observer left installed could write to a dead list.
    QCefView::setScriptObserver(nullptr);
}

void TstPageScripts::init()
{
    m_runs.clear();
}

void TstPageScripts::makeView(const QString &name, int type, const QString &url, bool tab)
{
    QCefSetting setting;
    // m_host owns the view. The cast in initTestCase relies on m_names holding nothing but
    // CefViewWidget objects, which this function ensures.
    auto *view = new CefViewWidget(url, &setting, type, &m_host);
    view->setPageId(CefBridge::instance()->newPageId());
    // Tabs go in through a separate registration; hideAdult() and adultContent() are expected to
    // reach the tab as well as the sites view.
    if (tab)
        CefBridge::instance()->addBrowserView(view);
    else
        CefBridge::instance()->addAppView(view);
    m_names.insert(view, name);
}

QStringList TstPageScripts::runs() const
{
    QStringList out;
    // A view missing from m_names would give an empty name, so its line would start with ": " and
    // fail the comparison.
    for (const auto &run : m_runs)
        out.append(m_names.value(run.first) + QStringLiteral(": ") + run.second);
    return out;
}

void TstPageScripts::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("quote");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain") << "C:/Users/me/Music" << QChar('\'') << "C:/Users/me/Music";
    QTest::newRow("unicode letters") << QString::fromUtf8("Grüße 下载") << QChar('"') << QString::fromUtf8("Grüße 下载");
    // Just the quote that encloses the literal is escaped; the next row shows the other kind
    // passing unchanged.
    QTest::newRow("own quote") << "it's" << QChar('\'') << "it\\'s";
    QTest::newRow("other quote kept") << "say \"hi\"" << QChar('\'') << "say \"hi\"";
    QTest::newRow("double quote") << "say \"hi\"" << QChar('"') << "say \\\"hi\\\"";
    // The trailing backslash matters most: left single, it would escape the closing quote of the
    // literal.
    QTest::newRow("backslash") << "C:\\dir\\" << QChar('"') << "C:\\\\dir\\\\";
    QTest::newRow("line breaks") << "a\nb\rc\td" << QChar('"') << "a\\nb\\rc\\td";
    QTest::newRow("control") << QString("a") + QChar(0x01) + QChar(0x7f) << QChar('"') << "a\\u0001\\u007f";
    // JavaScript before ES2019 treats both characters as line ends, which may not stand raw inside
    // a string literal.
    QTest::newRow("line separators") << QString("a") + QChar(0x2028) + QChar(0x2029) << QChar('\'')
                                     << "a\\u2028\\u2029";
    QTest::newRow("breakout") << "'); alert(1); ('" << QChar('\'') << "\\'); alert(1); (\\'";
}

void TstPageScripts::escaping()
{
    QFETCH(QString, text);
    QFETCH(QChar, quote);
    QFETCH(QString, escaped);
    QCOMPARE(escapeJsString(text, quote), escaped);
}

void TstPageScripts::reserializing_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("out");

    QTest::newRow("object") << "{ \"a\" : 1,\n \"b\": [true, null] }" << true << "{\"a\":1,\"b\":[true,null]}";
    QTest::newRow("array") << "[1, \"x\"]" << true << "[1,\"x\"]";
    // U+2028 may stand raw in a JSON string, but the result is pasted into a script, so it must
    // come out as an escape.
    QTest::newRow("separator in a string") << QString("{\"t\":\"a") + QChar(0x2028) + "b\"}" << true
                                           << "{\"t\":\"a\\u2028b\"}";
    // The text begins with a complete object, yet the whole input is refused; no valid prefix is
    // kept.
    QTest::newRow("code after object") << "{\"a\":1}); alert(1); ({" << false << "";
    QTest::newRow("bare code") << "alert(1)" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void TstPageScripts::reserializing()
{
    QFETCH(QString, json);
    QFETCH(bool, ok);
    QFETCH(QString, out);
    // The marker shows that a refused text leaves the output argument alone. The empty "out" of
    // the failing rows is therefore never compared.
    QString result = QStringLiteral("untouched");
    QCOMPARE(reserializeJson(json, &result), ok);
    QCOMPARE(result, ok ? out : QStringLiteral("untouched"));
}

void TstPageScripts::guardedCallsWaitForNothing()
{
    // No page has said it is ready: guarded calls are dropped, popup is not
    // guarded.
    userDialogLogin();
    reloadUserPage();
    userReload();
    progress(3);
    downloadDefaultQuality(720);
    hideAdult(true);
    // The JSON is valid, so it is the guard that drops this call and not the parser.
    getUserInfo(QStringLiteral("{\"a\":1}"));
    popup(QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(runs(), QStringList{"update: window.popup(\"a\",\"b\");"});
}

void TstPageScripts::searchResultWaitsForItsPage()
{
    // Unlike progress(), this call is kept until the page is ready. There is room for one:
    // "second" replaces "first", and setting the flag to false neither sends nor discards it.
    searchResult(QStringLiteral("first"));
    searchResult(QStringLiteral("second"));
    setSearchPageReady(false);
    QVERIFY(runs().isEmpty());
    setSearchPageReady(true);
    // The progress(3) of the slot before does not turn up here, so guarded calls are dropped for
    // good and not queued.
    QCOMPARE(runs(), QStringList{"search: window.searchResult(\"second\");"});
    m_runs.clear();
    // Sending emptied the pending result, so raising the flag again must not repeat it.
    setSearchPageReady(true);
    QVERIFY(runs().isEmpty());
    QVERIFY(isSearchPageReady());
}

void TstPageScripts::sitesEventWaitsForItsPage()
{
    setSitesPageReady(true); // nothing pending: nothing sent
    QVERIFY(runs().isEmpty());
    setSitesPageReady(false);
    // Again the last call wins: "old" is replaced and never sent. The single pending event then
    // goes to both the sites view and the tab, in that order.
    gtagClientEvent({QStringLiteral("old")});
    gtagClientEvent({QStringLiteral("click"), QStringLiteral("it's")});
    QVERIFY(runs().isEmpty());
    setSitesPageReady(true);
    QCOMPARE(runs(), (QStringList{"sites: window.gtagClientEvent('click', 'it\\'s')",
                                  "tab: window.gtagClientEvent('click', 'it\\'s')"}));
}

void TstPageScripts::calls_data()
{
    // The lambdas are only stored here; calls() runs each one after it has raised the flags and
    // emptied the record.
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("expected");

    // The search and sites pages are ready from here on.
    QTest::newRow("userReload") << Call([] { userReload(); }) << QStringList{"user: window.userReload()"};
    QTest::newRow("progress") << Call([] { progress(42); }) << QStringList{"search: window.progress(42)"};
    // The number is passed as a quoted string, while progress() above passes a bare one.
    QTest::newRow("quality as text") << Call([] { downloadDefaultQuality(720); })
                                     << QStringList{"search: window.downloadDefaultQuality(\"720\");"};
    QTest::newRow("subtitles") << Call([] { downloadSubtitles(QStringLiteral("pt\"BR")); })
                               << QStringList{"search: window.downloadSubtitles(\"pt\\\"BR\");"};
    QTest::newRow("location") << Call([] { downloadLocation(QStringLiteral("/home/o'neil")); })
                              << QStringList{"search: window.downloadLocation('/home/o\\'neil');"};
    QTest::newRow("image tip") << Call([] { imageTip(QStringLiteral("a\nb")); })
                               << QStringList{"search: window.imageTip(\"a\\nb\");"};
    QTest::newRow("save location, search only") << Call([] { saveLocation(QStringLiteral("/m")); })
                                                << QStringList{"search: window.saveLocation(\"/m\");"};
    QTest::newRow("save location, home too") << Call([] {
        // The flag is process-wide, so the lambda lowers it again; otherwise later rows would run
        // with the home page ready.
        setHomePageReady(true);
        saveLocation(QStringLiteral("/m"));
        setHomePageReady(false);
    }) << QStringList{"search: window.saveLocation(\"/m\");", "home: window.saveLocation(\"/m\");"};
    QTest::newRow("hideAdult false is text") << Call([] { hideAdult(false); })
                                             << QStringList{"tab: window.hideAdult('false');",
                                                            "sites: window.hideAdult('false');"};
    QTest::newRow("adultContent") << Call([] { adultContent(); })
                                  << QStringList{"tab: window.adultContent();", "sites: window.adultContent();"};
    // The user flag is off here and the call is dropped. userReload() in the first row goes out in
    // the same state, so it hangs on a flag that calls() raises, not on this one.
    QTest::newRow("user dialog waits for the user page") << Call([] { userDialogAbout(); }) << QStringList();
    QTest::newRow("user dialog") << Call([] {
        setUserPageReady(true);
        userDialogAbout();
        reloadUserPage();
        setUserPageReady(false);
    }) << QStringList{"user: window.userDialog('about');", "user: window.userReload();"};
    QTest::newRow("video data to a view without the player") << Call([] { setVideoData(QStringLiteral("{}")); })
                                                              << QStringList();
    QTest::newRow("client event") << Call([] { sendGtagClientEvent(12, QStringLiteral("de")); })
                                  << QStringList{"sites: window.gtagClientEvent('de', 'language', 'surface')"};
    // A null QString becomes '' in the script, so the page still gets three arguments.
    QTest::newRow("client event, unknown surface") << Call([] { sendGtagClientEvent(3, QString()); })
                                                   << QStringList{"sites: window.gtagClientEvent('', '', 'surface')"};
}

void TstPageScripts::calls()
{
    QFETCH(Call, call);
    QFETCH(QStringList, expected);
    // Raising a flag can send a pending call, so the record is emptied after this and before the
    // call under test.
    setSearchPageReady(true);
    setSitesPageReady(true);
    m_runs.clear();
    call();
    QCOMPARE(runs(), expected);
}

void TstPageScripts::userInfoIsReserialised()
{
    // With the flag up, the guard cannot be what stops the three calls below.
    setSitesPageReady(true);
    getUserInfo(QString());
    getUserInfo(QStringLiteral("{\"a\":1}); alert(1); ({"));
    // reserializeJson() accepts an array, as its "array" row shows, so the demand for an object
    // comes from getUserInfo() itself.
    getUserInfo(QStringLiteral("[1]"));
    QVERIFY(runs().isEmpty());
    // The spaces are gone from the expected script, which shows that the rewritten JSON is sent
    // and not the caller's text.
    getUserInfo(QStringLiteral("{ \"name\" : \"x\" }"));
    QCOMPARE(runs(), (QStringList{"sites: window.getUserInfo({\"name\":\"x\"})",
                                  "help: window.getUserInfo({\"name\":\"x\"})"}));
}

void TstPageScripts::notSentToOtherHosts()
{
    setSearchPageReady(true);
    // The search page now shows a page elsewhere: the page functions stop
    // reaching it.
    CefViewWidget *search = CefBridge::instance()->findAppView(-1, PAGE_SEARCH);
    // The same server under another host name. Only the address matters here, so the wait below
    // checks the host and not the load's result.
    search->navigateToUrl(QStringLiteral("http://localhost:%1/elsewhere").arg(m_server.port()));
    QTRY_COMPARE_WITH_TIMEOUT(search->currentUrl().host(), QStringLiteral("localhost"), 30000);
    // The search flag is still up, so it is the view's address alone that holds this call back.
    progress(1);
    QVERIFY(runs().isEmpty());
    search->navigateToUrl(m_server.url(QStringLiteral("/page")));
    // The address turns before the load ends; the page is told the language
    // when it has loaded, which is the sign that the load is over.
    QTRY_VERIFY_WITH_TIMEOUT(runs().size() == 1 && runs().first().startsWith(QStringLiteral("search: window.languageChange")),
                             30000);
    QVERIFY(CefBridge::isPageHostUrl(search->currentUrl()));
    // Removes the language message, so that progress(2) is the single entry compared. The wait
    // above also saw no other script, so progress(1) was not sent late.
    m_runs.clear();
    progress(2);
    QCOMPARE(runs(), QStringList{"search: window.progress(2)"});
}

VELKORA_WEB_TEST_MAIN(TstPageScripts)
#include "tst_page_scripts.moc"
