/*
 * Checks the bridge between the program and the pages in its web views: which views a script
 * reaches, which calls from a page are accepted, and how loads, sizes and addresses are passed on.
 * Seven views made once on a local server are shared, five showing the page host and two showing
 * the same server as localhost, which counts as foreign. An observer records each issued script in
 * m_runs, which is emptied before each test, and the routing tests compare that record with the
 * names of the expected views. Tests that close views make their own.
 */
#include "app/AppConfig.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>

namespace {

// The view pointer is kept for comparison and is never followed here, since a view may be gone by
// the time the record is read.
struct ScriptRun
{
    QCefView *view;
    QString script;
    bool onGuiThread;
};

// Asks for a popup that never comes, and counts the timer ticks it gets.
class PopupProbe : public CefViewWidget
{
public:
    using CefViewWidget::CefViewWidget;
    void askForPopup()
    {
        QString name;
        QRect rect;
        QCefSetting settings;
        bool noScripts = false;
        onNewPopup(QStringLiteral("0"), QStringLiteral("about:blank"), name, CefWindowOpenDispositionNewPopup, rect,
                   settings, noScripts);
    }
    int ticks = 0;

protected:
    // Counts first and then hands the event on, because the base class does the work that ends the
    // timer; without that call the ticks would not stop.
    void timerEvent(QTimerEvent *event) override
    {
        ++ticks;
        CefViewWidget::timerEvent(event);
    }
};

} // namespace

class TstCefBridge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // QtTest runs the slots in the order of declaration. This one compares absolute ids, so it
    // must stay ahead of tests that ask for new ones.
    void pageIdsStartAndGrow();
    void routing_data();
    void routing();
    void scriptFromWorkerThread();
    void languageGoesToPageHostOnly();
    void loadedPageIsToldTheLanguage_data();
    void loadedPageIsToldTheLanguage();
    void sitesSizeIsDebounced();
    void closeAppView();
    void relayedTabNavigationReturns();
    void pageCallAcceptance_data();
    void pageCallAcceptance();
    void playerOriginIsTheFolderOnly_data();
    void playerOriginIsTheFolderOnly();
    void loadTabUrlDecodes();
    void pageAddresses();
    void popupPlacementGivesUp();

private:
    CefViewWidget *makeView(const QString &name, int type, const QString &url, bool tab);
    QStringList viewsThatRan(const QString &script) const;

    TestServer m_server;
    CefBridge *m_bridge = nullptr;
    QList<ScriptRun> m_runs;
    QMap<QString, QPointer<CefViewWidget>> m_views;
    // Parent and so owner of the shared views. As the last member it is destroyed first, taking
    // the views with it while the other members still exist.
    QWidget m_host;
};

void TstCefBridge::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/page"),
                      TestServer::Route::text("<html><head><title>one</title></head><body>one</body></html>", "text/html"));
    m_server.setRoute(QStringLiteral("/page2"),
                      TestServer::Route::text("<html><head><title>two</title></head><body>two</body></html>", "text/html"));
    g_urlJson = QJsonObject{{"useOemSitePage", true},
                            {"oemJsServer", m_server.baseUrl()},
                            {"jsServerDirectory", "/client"},
                            {"productTabUrl", "https://product.invalid/tab"}};
    CefBridge::createInstance(nullptr);
    m_bridge = CefBridge::instance();
    QVERIFY(m_bridge);
    // Runs on the thread that issues the script, so it can note whether that is the GUI thread. It
    // is set before the first view exists, and cleanupTestCase() removes it because it refers to
    // this object.
    QCefView::setScriptObserver([this](QCefView *view, const QString &script) {
        m_runs.append({view, script, QThread::currentThread() == qApp->thread()});
    });

    m_host.resize(400, 300);
    // App views: two sites pages (the earlier one registered first), a
    // search page, and a search page showing another host.
    const QString host = m_server.url(QStringLiteral("/page"));
    // Same server and page, but localhost in place of 127.0.0.1. The page loads normally and still
    // is not on the page host, because hosts are compared by name.
    const QString otherHost = QStringLiteral("http://localhost:%1/page").arg(m_server.port());
    makeView(QStringLiteral("sites1"), PAGE_SITES, host, false);
    makeView(QStringLiteral("sites2"), PAGE_SITES, host, false);
    makeView(QStringLiteral("search"), PAGE_SEARCH, host, false);
    makeView(QStringLiteral("foreign"), PAGE_SEARCH, otherHost, false);
    makeView(QStringLiteral("tab1"), PAGE_BROWSER_TAB, host, true);
    makeView(QStringLiteral("tab2"), PAGE_BROWSER_TAB, otherHost, true);
    // Registered as a tab although its type is PAGE_HOME, so that tests can tell a selection by
    // type from one by registry.
    makeView(QStringLiteral("tabOther"), PAGE_HOME, host, true);
    // Scopes look at what a view shows, which the engine reports shortly;
    // a load's end tells the page the language, which no case may see late.
    for (const auto &view : qAsConst(m_views)) {
        QTRY_VERIFY_WITH_TIMEOUT(!view->currentUrl().isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 30000);
    }
}

void TstCefBridge::cleanupTestCase()
{
    QCefView::setScriptObserver(nullptr);
}

void TstCefBridge::init()
{
    m_runs.clear();
}

// The id is given before the view is registered, because the bridge looks views up by it. The tab
// flag alone picks the registry, whatever the type. The view belongs to m_host, and m_views holds
// a guarded pointer that turns null if it is deleted.
CefViewWidget *TstCefBridge::makeView(const QString &name, int type, const QString &url, bool tab)
{
    QCefSetting setting;
    auto *view = new CefViewWidget(url, &setting, type, &m_host);
    view->setPageId(m_bridge->newPageId());
    // As the program connects its views: the bridge sees which view called.
    connect(view, &CefViewWidget::sWebCall, m_bridge, &CefBridge::onWebCall);
    if (tab)
        m_bridge->addBrowserView(view);
    else
        m_bridge->addAppView(view);
    m_views.insert(name, view);
    return view;
}

// Compares whole scripts, so callers must spell the text exactly. A view that ran the script twice
// is listed twice, which lets a comparison catch double delivery; views missing from m_views are
// skipped.
QStringList TstCefBridge::viewsThatRan(const QString &script) const
{
    QStringList names;
    for (const ScriptRun &run : m_runs) {
        if (run.script != script)
            continue;
        for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
            if (it.value() == run.view)
                names.append(it.key());
        }
    }
    return names;
}

void TstCefBridge::pageIdsStartAndGrow()
{
    // Runs first: initTestCase took the first seven ids of the run.
    QCOMPARE(m_views.value(QStringLiteral("sites1"))->pageId(), 268435460);
    const int next = m_bridge->newPageId();
    // The seven shared views hold 268435460 to 268435466, so the next id is 268435467.
    QCOMPARE(next, 268435460 + 7);
    QCOMPARE(m_bridge->newPageId(), next + 1);
    // The flag draws from a second sequence, which starts at 134217732 and is not moved by the
    // calls above.
    QCOMPARE(m_bridge->newPageId(true), 0x8000000 + 4);
}

// runJs looks among tabs and runJsEx among app views. Without allPage, page is a page id; with it,
// runJs takes page as a type, or -1 for all tabs. runJsEx uses viewid as the type when page is -1.
// The scope then drops views that do not show the page host.
void TstCefBridge::routing_data()
{
    QTest::addColumn<bool>("ex");
    QTest::addColumn<QString>("pageName"); // a view name for its page id, or empty
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("viewid");
    QTest::addColumn<bool>("allPage");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("expected");

    const int any = CefBridge::AnyPage;
    const int host = CefBridge::PageHostOnly;
    // A type value is not taken for a type here: no tab has page id 2, so nothing runs.
    QTest::newRow("runJs type as id") << false << "" << 2 << 0 << false << any << QStringList();
    QTest::newRow("runJs every browser tab") << false << "" << int(PAGE_BROWSER_TAB) << 0 << true << any
                                             << QStringList{"tab1", "tab2"};
    QTest::newRow("runJs every tab") << false << "" << -1 << 0 << true << any << QStringList{"tab1", "tab2", "tabOther"};
    QTest::newRow("runJs by page id") << false << "tab2" << 0 << 0 << false << any << QStringList{"tab2"};
    QTest::newRow("runJs -1 single") << false << "" << -1 << 0 << false << any << QStringList();
    QTest::newRow("runJs page host only") << false << "" << int(PAGE_BROWSER_TAB) << 0 << true << host
                                          << QStringList{"tab1"};
    QTest::newRow("runJsEx first of type") << true << "" << -1 << int(PAGE_SITES) << false << any
                                           << QStringList{"sites1"};
    // sites2 is not a search page and is reached all the same: an id settles it.
    QTest::newRow("runJsEx by id ignores type") << true << "sites2" << 0 << int(PAGE_SEARCH) << false << any
                                                << QStringList{"sites2"};
    QTest::newRow("runJsEx every app view") << true << "" << -1 << -1 << true << any
                                            << QStringList{"sites1", "sites2", "search", "foreign"};
    // allPage opens the call to all app views together with page -1; 5 is nobody's id and reaches
    // none.
    QTest::newRow("runJsEx allPage with a page") << true << "" << 5 << 0 << true << any << QStringList();
    QTest::newRow("runJsEx page host only") << true << "" << -1 << -1 << true << host
                                            << QStringList{"sites1", "sites2", "search"};
    // Being addressed by id does not lift the scope.
    QTest::newRow("runJsEx foreign view by id, host only") << true << "foreign" << 0 << 0 << false << host
                                                           << QStringList();
    QTest::newRow("runJsEx tab id is no app view") << true << "tab1" << 0 << 0 << false << any << QStringList();
}

void TstCefBridge::routing()
{
    QFETCH(bool, ex);
    QFETCH(QString, pageName);
    QFETCH(int, page);
    QFETCH(int, viewid);
    QFETCH(bool, allPage);
    QFETCH(int, scope);
    QFETCH(QStringList, expected);

    // Ids are known only at run time, so rows name a view and the name is turned into its id here.
    if (!pageName.isEmpty())
        page = m_views.value(pageName)->pageId();
    // The row's tag makes its script unique, and void makes it do nothing in the page. A tag must
    // not contain a single quote, which would end the string.
    const QString script = QStringLiteral("void '%1';").arg(QString::fromLatin1(QTest::currentDataTag()));
    if (ex)
        m_bridge->runJsEx(page, viewid, script, allPage, static_cast<CefBridge::ScriptScope>(scope));
    else
        m_bridge->runJs(page, script, allPage, static_cast<CefBridge::ScriptScope>(scope));
    // On the GUI thread the script is issued before the call returns.
    QStringList ran = viewsThatRan(script);
    ran.sort();
    expected.sort();
    QCOMPARE(ran, expected);
}

void TstCefBridge::scriptFromWorkerThread()
{
    const QString script = QStringLiteral("void 'from worker';");
    QThread *worker = QThread::create([this, script] { m_bridge->runJsEx(-1, PAGE_SEARCH, script, false); });
    worker->start();
    // Blocks the GUI thread, so the worker's call must return without waiting for it. The script
    // can be issued there only once events are processed again, hence the polling below.
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(viewsThatRan(script), QStringList{"search"});
    QVERIFY(m_runs.last().onGuiThread);
}

void TstCefBridge::languageGoesToPageHostOnly()
{
    m_bridge->setLanguage(QString());
    QCOMPARE(m_bridge->language(), QStringLiteral("en"));
    QStringList ran = viewsThatRan(QStringLiteral("window.languageChange ('en');"));
    ran.sort();
    // foreign and tab2 are absent because they show localhost.
    QCOMPARE(ran, (QStringList{"search", "sites1", "sites2", "tab1", "tabOther"}));

    m_runs.clear();
    // The quote must arrive escaped: de'x goes into the script as de\'x and leaves the string
    // literal whole.
    m_bridge->setLanguage(QStringLiteral("de'x"));
    QCOMPARE(viewsThatRan(QStringLiteral("window.languageChange ('de\\'x');")).size(), 5);
}

void TstCefBridge::loadedPageIsToldTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("told");
    QTest::newRow("app view on the page host") << "search" << true;
    QTest::newRow("app view on another host") << "foreign" << false;
    QTest::newRow("tab on the page host") << "tab1" << true;
    QTest::newRow("tab on another host") << "tab2" << false;
}

void TstCefBridge::loadedPageIsToldTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(bool, told);
    m_bridge->setLanguage(QStringLiteral("ja"));
    auto restore = qScopeGuard([this] { m_bridge->setLanguage(QStringLiteral("en")); });
    // Setting the language already ran the script in the views on the page host. Clearing the
    // record now leaves just what the reload brings.
    m_runs.clear();
    CefViewWidget *view = m_views.value(name);
    QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
    // A page loaded again knows nothing of what the one before was told.
    view->browserReload();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    QVERIFY(finished.last().at(0).toBool());
    QCOMPARE(viewsThatRan(QStringLiteral("window.languageChange ('ja');")), told ? QStringList{name} : QStringList());
}

// Sizes arrive at about 0, 300 and 600 ms, and each accepted one restarts the wait. The clock
// starts with the third; had the first size's timer of about a second kept running, it would fire
// some 400 ms later and fail the check for 900. One signal with the last accepted size, 800 by
// 2000, comes out.
void TstCefBridge::sitesSizeIsDebounced()
{
    QSignalSpy settled(m_bridge, &CefBridge::sContentsSizeChanged);
    QElapsedTimer clock;
    m_bridge->contentsSizeChanged(QSizeF(800, 1000), PAGE_SITES);
    QTest::qWait(300);
    m_bridge->contentsSizeChanged(QSizeF(800, 7999), PAGE_SITES);
    QTest::qWait(300);
    clock.start();
    m_bridge->contentsSizeChanged(QSizeF(800, 2000), PAGE_SITES);
    m_bridge->contentsSizeChanged(QSizeF(800, 8000), PAGE_SITES); // too tall: ignored
    QVERIFY(settled.wait(3000));
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(settled.size(), 1);
    QCOMPARE(settled.first().at(0).toInt(), int(PAGE_SITES));
    QCOMPARE(settled.first().at(1).toSizeF(), QSizeF(800, 2000));
    QVERIFY(runTimersDueWithin(200));
    QCOMPARE(settled.size(), 1);

    // The hide-scrollbar style goes in once, into the first sites page.
    int styles = 0;
    for (const ScriptRun &run : m_runs)
        styles += run.script.contains(QLatin1String("-webkit-scrollbar")) ? 1 : 0;
    QCOMPARE(styles, 1);

    // Not a sites page: nothing happens.
    m_bridge->contentsSizeChanged(QSizeF(1, 1), PAGE_SEARCH);
    QVERIFY(runTimersDueWithin(1200)); // past the settle delay
    QCOMPARE(settled.size(), 1);
}

void TstCefBridge::closeAppView()
{
    QCefSetting setting;
    // The shared views have none of the types used here, so closing by type cannot take away a
    // view that later tests need. Guarded pointers show when each object is really deleted.
    auto make = [&](int type) {
        auto *view = new CefViewWidget(QString(), &setting, type, &m_host);
        view->setPageId(m_bridge->newPageId());
        m_bridge->addAppView(view);
        return QPointer<CefViewWidget>(view);
    };
    QPointer<CefViewWidget> byId = make(PAGE_EXIT_BROADCAST);
    QPointer<CefViewWidget> frame1 = make(PAGE_FRAME_DIALOG);
    QPointer<CefViewWidget> frame2 = make(PAGE_FRAME_DIALOG);
    QPointer<CefViewWidget> other = make(PAGE_USER);

    // Unknown id: nothing changes.
    m_bridge->closeAppView(12345, PAGE_FRAME_DIALOG);
    QCOMPARE(m_bridge->findAppView(-1, PAGE_FRAME_DIALOG), frame1.data());

    // By id: gone when the call returns; the type is not looked at.
    const int id = byId->pageId();
    m_bridge->closeAppView(id, 0);
    QVERIFY(byId.isNull());
    QVERIFY(!m_bridge->findAppView(id, -1));

    // By type: out of the map at once, deleted with the next event-loop turn.
    m_bridge->closeAppView(-1, PAGE_FRAME_DIALOG);
    QVERIFY(!m_bridge->findAppView(-1, PAGE_FRAME_DIALOG));
    QTRY_VERIFY(frame1.isNull() && frame2.isNull());
    QVERIFY(!other.isNull());
    QCOMPARE(m_bridge->findAppView(-1, PAGE_USER), other.data());
    m_bridge->closeAppView(other->pageId(), -1);
    QVERIFY(other.isNull());
}

void TstCefBridge::relayedTabNavigationReturns()
{
    QCefSetting setting;
    auto *tab = new CefViewWidget(m_server.url(QStringLiteral("/page")), &setting, PAGE_BROWSER_TAB, &m_host);
    tab->setPageId(m_bridge->newPageId());
    const int id = tab->pageId();
    m_bridge->addBrowserView(tab);
    // makeView() does not connect these, so the bridge relays loads, addresses and titles for this
    // tab and not for the shared views.
    connect(tab, &CefViewWidget::sLoadStarted, m_bridge, &CefBridge::onLoadStarted);
    connect(tab, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished);
    connect(tab, &CefViewWidget::sUrlChanged, m_bridge, &CefBridge::onUrlChanged);
    connect(tab, &CefViewWidget::sTitleChanged, m_bridge, &CefBridge::onTitleChanged);

    // Receivers come straight back into the bridge, as the browser pane does.
    int reentered = 0;
    // Calls back into the bridge while it is still emitting. If it held a plain mutex or a map
    // iterator across the signal, these calls could hang it or upset it.
    auto reenter = [&](int page) {
        if (m_bridge->findBrowserView(page))
            ++reentered;
        m_bridge->pageUrl(page);
        m_bridge->canGoBack(page);
    };
    connect(m_bridge, &CefBridge::urlChanged, this, [&](int page, const QUrl &) { reenter(page); });
    connect(m_bridge, &CefBridge::loadStarted, this, reenter);

    QSignalSpy finished(m_bridge, &CefBridge::loadFinished);
    QSignalSpy titles(m_bridge, &CefBridge::titleChanged);
    QSignalSpy actions(m_bridge, &CefBridge::pageActionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);

    // Forgets the first load, so that the wait below ends with /page2 and not at once.
    finished.clear();
    m_bridge->loadUrl(tab, id, m_server.url(QStringLiteral("/page2")));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.last().at(0).toInt(), id);
    QCOMPARE(finished.last().at(1).toBool(), true);
    QTRY_COMPARE(titles.last().at(1).toString(), QStringLiteral("two"));
    QVERIFY(reentered > 0);
    QTRY_VERIFY(m_bridge->canGoBack(id));
    QCOMPARE(actions.last().at(0).toInt(), id);
    QCOMPARE(actions.last().at(1).toInt(), 2);
    QVERIFY(m_bridge->isPageLoadFinished(id));
    QCOMPARE(m_bridge->pageUrl(id), QUrl(m_server.url(QStringLiteral("/page2"))));

    // History report: false unless the tab is the current page.
    QSignalSpy history(m_bridge, &CefBridge::sShowCurrentPageHistory);
    m_bridge->setCurrentPage(id, true);
    m_bridge->goBack(id);
    QCOMPARE(history.last().at(1).toBool(), true);
    QTRY_COMPARE(titles.last().at(1).toString(), QStringLiteral("one"));
    // Page 1 is no tab of this test, so going forward in the tab now reports false.
    m_bridge->setCurrentPage(1, true);
    m_bridge->goForward(id);
    QCOMPARE(history.last().at(0).toInt(), id);
    QCOMPARE(history.last().at(1).toBool(), false);

    // closePage() takes the tab out of the lookup at once, while the object itself may go later
    // from the event loop.
    QPointer<CefViewWidget> guard(tab);
    m_bridge->closePage(id);
    QVERIFY(!m_bridge->findBrowserView(id));
    QTRY_VERIFY(guard.isNull());
}

// A call is accepted when the sending view is registered, carries its own page id and reports the
// page host with the same scheme, host and port. A tab must in addition use an allowed key, a
// limit that app views do not have.
void TstCefBridge::pageCallAcceptance_data()
{
    QTest::addColumn<QString>("viewName"); // the view whose page calls; none: a call with no sender view
    QTest::addColumn<QString>("claimed");  // the view whose page id and type the call carries
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");

    const QString host = QStringLiteral("HOST");
    QTest::newRow("app view on host, any key") << "search" << "search" << host << "download" << true;
    QTest::newRow("app view, other host name") << "search" << "search" << "http://localhost:PORT" << "download"
                                               << false;
    QTest::newRow("app view, other port") << "search" << "search" << "http://127.0.0.1:1" << "download" << false;
    QTest::newRow("app view, other scheme") << "search" << "search" << "https://127.0.0.1:PORT" << "download"
                                            << false;
    QTest::newRow("app view, no origin") << "search" << "search" << "" << "download" << false;
    QTest::newRow("tab on host, allowed key") << "tab1" << "tab1" << host << "openBrowser" << true;
    QTest::newRow("tab on host, privileged key") << "tab1" << "tab1" << host << "download" << false;
    QTest::newRow("tab elsewhere, allowed key") << "tab2" << "tab2" << "http://localhost:PORT" << "openBrowser"
                                                << false;
    // The view the call comes from decides, never the page id it carries.
    QTest::newRow("tab carrying an app view's page id") << "tab1" << "search" << host << "download" << false;
    // Even a key that tabs may use is refused under a borrowed id.
    QTest::newRow("tab carrying an app view's page id, tab key") << "tab1" << "search" << host << "openBrowser"
                                                                 << false;
    QTest::newRow("app view carrying another app view's page id") << "foreign" << "search" << host << "download"
                                                                  << false;
    QTest::newRow("app view carrying a tab's page id") << "search" << "tab1" << host << "openBrowser" << false;
    QTest::newRow("no sender view, app view's page id") << "" << "search" << host << "download" << false;
    QTest::newRow("unregistered page") << "" << "" << host << "download" << false;
}

void TstCefBridge::pageCallAcceptance()
{
    QFETCH(QString, viewName);
    QFETCH(QString, claimed);
    QFETCH(QString, origin);
    QFETCH(QString, key);
    QFETCH(bool, accepted);

    origin.replace(QLatin1String("HOST"), m_server.baseUrl());
    origin.replace(QLatin1String("PORT"), QString::number(m_server.port()));
    CefViewWidget *caller = m_views.value(viewName);
    CefViewWidget *claimedView = m_views.value(claimed);
    // 99 lies far below both id sequences, so it belongs to no view.
    const int pageId = claimedView ? claimedView->pageId() : 99;
    const int type = claimedView ? claimedView->pageType() : PAGE_SEARCH;

    QSignalSpy spy(m_bridge, &CefBridge::webJsNotify);
    const QString data = QStringLiteral(R"({"key":"%1","value":{"a":1}})").arg(key);
    if (caller)
        emit caller->sWebCall(data, type, pageId, origin);
    else
        m_bridge->onWebCall(data, type, pageId, origin);
    // A trusted marker behind it shows the first call was handled.
    CefViewWidget *search = m_views.value(QStringLiteral("search"));
    emit search->sWebCall(R"({"key":"marker","value":0})", search->pageType(), search->pageId(), m_server.baseUrl());
    // A refused call leaves no signal to wait for. With the marker sent second, a refusal shows as
    // one signal whose key is marker, an acceptance as two with the tested key first.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), accepted ? 2 : 1, 5000);
    QCOMPARE(spy.first().at(0).toString(), accepted ? key : QStringLiteral("marker"));
    if (accepted) {
        const auto sender = spy.first().at(2).value<PageSender>();
        QCOMPARE(sender.pageId, pageId);
        QCOMPARE(sender.pageType, type);
        QCOMPARE(sender.origin, origin);
        QCOMPARE(sender.appView, caller->pageType() != PAGE_BROWSER_TAB);
    }
}

// The rows rule out comparing text prefixes: /player-old and /playerx.html begin like the folder
// without lying in it, and the row with .. begins with /player/ but leads out once resolved. The
// folder itself is not a page in it.
void TstCefBridge::playerOriginIsTheFolderOnly_data()
{
    QTest::addColumn<QString>("path"); // below the program folder; empty: an http address
    QTest::addColumn<bool>("player");
    QTest::newRow("player page") << "/player/play.html" << true;
    QTest::newRow("page below the player folder") << "/player/sub/x.html" << true;
    QTest::newRow("sibling folder sharing the prefix") << "/player-old/play.html" << false;
    QTest::newRow("file sharing the prefix") << "/playerx.html" << false;
    QTest::newRow("the folder itself") << "/player" << false;
    QTest::newRow("out through ..") << "/player/../secret.html" << false;
    QTest::newRow("not a local file") << "" << false;
}

void TstCefBridge::playerOriginIsTheFolderOnly()
{
    QFETCH(QString, path);
    QFETCH(bool, player);
    // The http address has the same path as the real player page, so its scheme is what rules it
    // out.
    const QString origin = path.isEmpty()
        ? QStringLiteral("http://127.0.0.1/player/play.html")
        : QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + path).toString();
    QCOMPARE(CefBridge::isPlayerOrigin(origin), player);
}

void TstCefBridge::loadTabUrlDecodes()
{
    QSignalSpy spy(m_bridge, &CefBridge::toLoadUrl);
    const int id = m_bridge->loadTabUrl(nullptr, QStringLiteral("https://example.invalid/p?a\\u003d1\\u0026b\\u003d2"),
                                        false, true);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(1).toInt(), id);
    QCOMPARE(spy.first().at(2).toString(), QStringLiteral("https://example.invalid/p?a=1&b=2"));
    QCOMPARE(spy.first().at(3).toBool(), true);
}

void TstCefBridge::pageAddresses()
{
    m_bridge->setLanguage(QStringLiteral("fr"));
    const QString base = m_server.baseUrl() + QStringLiteral("/client");
    QCOMPARE(webBaseUrl(), base);
    // The beginning is compared because dt is followed by a stamp that changes. The language in
    // the address is the one just set on the bridge.
    QVERIFY(webPageUrl(PAGE_HOME).startsWith(base + QStringLiteral("/download2/#/index?language=fr&dt=")));
    QVERIFY(webPageUrl(PAGE_USER).startsWith(base + QStringLiteral("/user2/#/index?language=fr&dt=")));
    QCOMPARE(webPageUrl(PAGE_PLAYLIST), base + QStringLiteral("/download2/#/playlist-all?type=all"));
    QVERIFY(webPageUrl(PAGE_PRODUCT).isEmpty()); // the brand uses its own site pages
    QVERIFY(webPageUrl(PAGE_PLAYER).endsWith(QStringLiteral("/player/play.html")));
    // Ties the two together: the address the program builds for its player must pass its own
    // origin check.
    QVERIFY(CefBridge::isPlayerOrigin(webPageUrl(PAGE_PLAYER)));
    QVERIFY(!CefBridge::isPlayerOrigin(QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                                           + QStringLiteral("/player/../secret.html")).toString()));
    m_bridge->setLanguage(QStringLiteral("en"));
}

void TstCefBridge::popupPlacementGivesUp()
{
    // Lives on the stack with m_host as parent. It is destroyed first and takes itself off the
    // parent's child list, so it is not deleted twice.
    PopupProbe probe(&m_host);
    probe.askForPopup();
    // Two or three ticks pass before the second request. With the count begun anew, the total is
    // about 102 or 103, which the slack of 5 below allows; two timers side by side would go far
    // beyond it.
    QTest::qWait(120);
    probe.askForPopup(); // restarts the one timer
    // 50 ms ticks, at most 100 of them; then the timer is gone.
    QTRY_VERIFY_WITH_TIMEOUT(probe.ticks >= CefViewWidget::kPopupPlacementTicks, 15000);
    QVERIFY(runTimersDueWithin(400));
    const int settled = probe.ticks;
    QVERIFY2(settled <= CefViewWidget::kPopupPlacementTicks + 5, qPrintable(QString::number(settled)));
    // The count must now stand still for 300 ms, in which a live timer would tick about six times.
    QVERIFY(runTimersDueWithin(300));
    QCOMPARE(probe.ticks, settled);
}

VELKORA_WEB_TEST_MAIN(TstCefBridge)
#include "tst_cef_bridge.moc"
