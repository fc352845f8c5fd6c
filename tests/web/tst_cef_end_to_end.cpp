#include "app/AppConfig.h"
#include "tests/support/PostedTurn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>

namespace {

constexpr int kLoadTimeoutMs = 30000;

const char kAppPage[] = R"(<!DOCTYPE html>
<html><head><title>start</title>
<script>
CefViewClient.invoke(JSON.stringify({key: "during-load", value: {step: 1}}));
CefViewClient.addEventListener("ping", function(a, b) {
  CefViewClient.invoke(JSON.stringify({key: "pong", value: [a, b]}));
});
</script></head><body>app</body></html>)";

const char kSchemePage[] = "<!DOCTYPE html><html><body style='margin:0'>"
                           "<a href='velkoraprobe:open' onclick='window.clicks = (window.clicks || 0) + 1'"
                           " style='display:block;width:100%;height:100vh'>link</a>"
                           "</body></html>";

const char kPastePage[] = "<html><head><title>paste</title></head>"
                          "<body><textarea id='t'></textarea></body></html>";

// Focuses the page's text area and pastes into it: "true:<text>" when the
// page could read the clipboard.
const char kPasteProbe[] = "(function() {"
                           "var t = document.getElementById('t');"
                           "t.focus();"
                           "var ok = document.execCommand('paste');"
                           "return ok + ':' + t.value;"
                           "})()";

bool clipboardGranted(QCefView *view)
{
    QWebEngineSettings *settings = view->webView()->page()->settings();
    return settings->testAttribute(QWebEngineSettings::JavascriptCanAccessClipboard)
        || settings->testAttribute(QWebEngineSettings::JavascriptCanPaste);
}

// The size of the last resize a widget took.
class ResizeWatch : public QObject
{
public:
    QSize last;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            last = static_cast<QResizeEvent *>(event)->size();
        return false;
    }
};

} // namespace

// Counts the addresses the system opener is asked to open.
class OpenerProbe : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl &) { ++opened; }
};

// A page served from the test server talks to native code through the real
// bridge object, in views registered as the program registers them.
class TstCefEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageDuringLoadAndFromEventListener();
    void scriptSetsTitle();
    void hostileTextsComeBackUnchanged_data();
    void hostileTextsComeBackUnchanged();
    void otherHostNameGetsNothingThrough();
    void failedLoadReportsFalse();
    void newWindowRequestsReachTheBridge();
    void popupOpensCentredOverItsView();
    void windowCloseReachesTheView();
    void replacedNavigationIsNoFailure();
    void lastLoadWinsOverPostponedStartPage_data();
    void lastLoadWinsOverPostponedStartPage();
    void sitesWheelReachesTheBridge();
    void clipboardOnlyForThePageHost();
    void clipboardNotKeptByStoppedPageHostLoad_data();
    void clipboardNotKeptByStoppedPageHostLoad();
    void clipboardForCommittedPageHostDocumentInTab();
    void framesOfAnotherOriginNeverShareTheClipboard_data();
    void framesOfAnotherOriginNeverShareTheClipboard();
    void resizeAfterLoadRunsSpinnerOnce();
    void unknownSchemeLinkStaysInside();

private:
    CefViewWidget *openAppView(const QString &url, int type);
    // A browser tab's view, set up as the browser pane sets up its tabs.
    CefViewWidget *openTabView(const QString &url);
    // Waits for the next page message with key; its arguments, or empty.
    QList<QVariant> waitForMessage(const QString &key, int timeoutMs = kLoadTimeoutMs);

    TestServer m_server;
    QWidget m_window;
    CefBridge *m_bridge = nullptr;
    QSignalSpy *m_messages = nullptr;
    QPointer<CefViewWidget> m_app;
};

void TstCefEndToEnd::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/app"), TestServer::Route::text(kAppPage, "text/html"));
    TestServer::Route slow = TestServer::Route::text("<html><head><title>slow</title></head></html>", "text/html");
    slow.delayMs = 3000;
    m_server.setRoute(QStringLiteral("/slow"), slow);
    // Answered late enough that a load of it is still under way when the
    // view is shown right after.
    TestServer::Route later = TestServer::Route::text("<html><head><title>later</title></head></html>", "text/html");
    later.delayMs = 1000;
    m_server.setRoute(QStringLiteral("/later"), later);
    m_server.setRoute(QStringLiteral("/scheme"), TestServer::Route::text(kSchemePage, "text/html"));
    m_server.setRoute(QStringLiteral("/other"),
                      TestServer::Route::text("<html><head><title>other</title></head></html>", "text/html"));
    m_server.setRoute(QStringLiteral("/paste"), TestServer::Route::text(kPastePage, "text/html"));
    m_server.setRoute(QStringLiteral("/client/paste"), TestServer::Route::text(kPastePage, "text/html"));
    m_server.setRoute(QStringLiteral("/client/held"), TestServer::Route::stalled());
    m_server.setRoute(QStringLiteral("/client/empty"), TestServer::Route::text(QByteArray(), "text/html", 204));
    g_urlJson = QJsonObject{{"useOemSitePage", true}, {"oemJsServer", m_server.baseUrl()}};
    CefBridge::createInstance(nullptr);
    m_bridge = CefBridge::instance();
    m_messages = new QSignalSpy(m_bridge, &CefBridge::webJsNotify);
    m_window.resize(800, 600);
    m_window.move(100, 80);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TstCefEndToEnd::cleanupTestCase()
{
    delete m_messages;
}

CefViewWidget *TstCefEndToEnd::openAppView(const QString &url, int type)
{
    QCefSetting setting;
    auto *view = new CefViewWidget(url, &setting, type, &m_window);
    view->setPageId(m_bridge->newPageId());
    connect(view, &CefViewWidget::sWebCall, m_bridge, &CefBridge::onWebCall);
    m_bridge->addAppView(view);
    view->setGeometry(0, 0, m_window.width(), m_window.height());
    view->show();
    return view;
}

CefViewWidget *TstCefEndToEnd::openTabView(const QString &url)
{
    QCefSetting setting;
    setting.setJavascriptAccessClipboard(true);
    setting.setJavascriptCanOpenWindows(false);
    auto *view = new CefViewWidget(url, &setting, PAGE_BROWSER_TAB, &m_window);
    view->setPageId(m_bridge->newPageId());
    connect(view, &CefViewWidget::sWebCall, m_bridge, &CefBridge::onWebCall);
    m_bridge->addBrowserView(view);
    view->setGeometry(0, 0, m_window.width(), m_window.height());
    view->show();
    return view;
}

QList<QVariant> TstCefEndToEnd::waitForMessage(const QString &key, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (int i = 0; i < m_messages->size(); ++i) {
            if (m_messages->at(i).at(0).toString() == key)
                return m_messages->takeAt(i);
        }
        QTest::qWait(20);
    }
    return {};
}

void TstCefEndToEnd::messageDuringLoadAndFromEventListener()
{
    m_app = openAppView(m_server.url(QStringLiteral("/app")), PAGE_PRODUCT_APP);
    const QList<QVariant> early = waitForMessage(QStringLiteral("during-load"));
    QVERIFY2(!early.isEmpty(), "the message sent while loading never arrived");
    QCOMPARE(early.at(1).value<QJsonValue>().toObject().value("step").toInt(), 1);
    const auto sender = early.at(2).value<PageSender>();
    QCOMPARE(sender.pageId, m_app->pageId());
    QCOMPARE(sender.pageType, int(PAGE_PRODUCT_APP));
    QCOMPARE(sender.origin, m_server.baseUrl());
    QVERIFY(sender.appView);

    m_bridge->triggerEvent(m_app->pageId(), -1, QCefEvent(QStringLiteral("ping"), {QStringLiteral("x"), 2}), false);
    const QList<QVariant> pong = waitForMessage(QStringLiteral("pong"));
    QVERIFY2(!pong.isEmpty(), "the event listener's message never arrived");
    QCOMPARE(pong.at(1).value<QJsonValue>().toArray(), (QJsonArray{"x", 2}));
    QCOMPARE(pong.at(2).value<PageSender>().pageId, m_app->pageId());
    QCOMPARE(pong.at(2).value<PageSender>().origin, m_server.baseUrl());
}

void TstCefEndToEnd::scriptSetsTitle()
{
    QVERIFY(m_app);
    QSignalSpy titles(m_app.data(), &CefViewWidget::sTitleChanged);
    m_bridge->runJsEx(m_app->pageId(), -1, QStringLiteral("document.title = 'set by native';"), false);
    QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty() && titles.last().at(0).toString() == QLatin1String("set by native"),
                             10000);
    QCOMPARE(m_app->title(), QStringLiteral("set by native"));
}

void TstCefEndToEnd::hostileTextsComeBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("single quote breakout") << "'); document.title = 'pwned'; ('";
    QTest::newRow("double quote breakout") << "\"); document.title = \"pwned\"; (\"";
    QTest::newRow("backslash before quote") << "\\'; document.title = 'pwned'; //";
    QTest::newRow("newline") << "line\n'; document.title = 'pwned'; '";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "'; document.title = 'pwned'; '";
    QTest::newRow("script tag") << "</script><script>document.title = 'pwned'</script>";
}

void TstCefEndToEnd::hostileTextsComeBackUnchanged()
{
    QFETCH(QString, text);
    QVERIFY(m_app);
    const QChar quote = QLatin1Char('\'');
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Both texts go through the escaping function, as page functions do.
    const QString js = QStringLiteral("CefViewClient.invoke(JSON.stringify({key: '%1', value: '%2'}));")
                           .arg(escapeJsString(tag, quote), escapeJsString(text, quote));
    m_bridge->runJsEx(m_app->pageId(), -1, js, false);
    const QList<QVariant> echo = waitForMessage(tag, 10000);
    QVERIFY2(!echo.isEmpty(), "the script did not run as one statement");
    QCOMPARE(echo.at(1).value<QJsonValue>().toString(), text);
    QVERIFY(m_app->title() != QLatin1String("pwned"));
}

void TstCefEndToEnd::otherHostNameGetsNothingThrough()
{
    // The same page under the name localhost: same server, other origin.
    const QString url = QStringLiteral("http://localhost:%1/app").arg(m_server.port());
    CefViewWidget *foreign = openAppView(url, PAGE_PRODUCT_APP);
    QSignalSpy loaded(foreign, &CefViewWidget::sLoadFinished);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    QCOMPARE(loaded.first().at(0).toBool(), true);

    // Events are not raised in it either, so no listener answers.
    m_bridge->triggerEvent(foreign->pageId(), -1, QCefEvent(QStringLiteral("ping"), {1, 2}), false);
    // A script that calls the bridge and then marks the title: once the title
    // shows, the call was made.
    QSignalSpy titles(foreign, &CefViewWidget::sTitleChanged);
    QSignalSpy calls(foreign, &CefViewWidget::sWebCall);
    foreign->runJs(QStringLiteral("CefViewClient.invoke(JSON.stringify({key: 'late', value: 1}));"
                                  "document.title = 'called';"));
    QTRY_VERIFY_WITH_TIMEOUT(foreign->title() == QLatin1String("called"), 10000);
    // The call has reached the bridge; a message of the program's page
    // behind it, once out, shows the bridge's worker has dealt with it.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(calls.cbegin(), calls.cend(),
                                         [](const QList<QVariant> &c) {
                                             return c.at(0).toString().contains(QLatin1String("late"));
                                         }),
                             10000);
    QVERIFY(m_app);
    m_bridge->runJsEx(m_app->pageId(), -1,
                      QStringLiteral("CefViewClient.invoke(JSON.stringify({key: 'after-late', value: 1}));"), false);
    QVERIFY(!waitForMessage(QStringLiteral("after-late"), 10000).isEmpty());
    for (const QList<QVariant> &message : qAsConst(*m_messages))
        QVERIFY2(message.at(2).value<PageSender>().pageId != foreign->pageId(),
                 qPrintable(message.at(0).toString()));
    m_bridge->closeAppView(foreign->pageId(), -1);
}

void TstCefEndToEnd::failedLoadReportsFalse()
{
    quint16 closedPort = 0;
    {
        TestServer gone;
        QVERIFY(gone.start());
        closedPort = gone.port();
    }
    QCefSetting setting;
    CefViewWidget view(QStringLiteral("http://127.0.0.1:%1/none").arg(closedPort), &setting, PAGE_HOME, &m_window);
    QSignalSpy loaded(&view, &CefViewWidget::sLoadFinished);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    QCOMPARE(loaded.first().at(0).toBool(), false);
    QVERIFY(view.isLoadFinished());
}

void TstCefEndToEnd::newWindowRequestsReachTheBridge()
{
    QVERIFY(m_app);
    QSignalSpy fromView(m_app.data(), &CefViewWidget::sNewBrowser);
    QSignalSpy fromBridge(m_bridge, &CefBridge::sNewAppBrowser);
    const QString target = m_server.url(QStringLiteral("/other"));
    m_app->runJs(QStringLiteral("window.open('%1', '_blank');").arg(target));
    QTRY_VERIFY_WITH_TIMEOUT(!fromBridge.isEmpty(), 10000);
    QCOMPARE(fromView.size(), 1);
    QCOMPARE(fromBridge.first().at(1).toString(), target);
    // No window of its own: the receiver decides what to open.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(widget->objectName() != QLatin1String("CefBrowserWindow") || !widget->isVisible());
}

void TstCefEndToEnd::popupOpensCentredOverItsView()
{
    QVERIFY(m_app);
    const QString target = m_server.url(QStringLiteral("/other"));
    m_app->runJs(QStringLiteral("window.open('%1', 'pop', 'width=300,height=200');").arg(target));
    QPointer<QWidget> popup;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("CefBrowserWindow") && widget->isVisible())
                    popup = widget;
            }
            return !popup.isNull();
        }(),
        10000);
    const QPoint viewCentre = m_app->mapToGlobal(m_app->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT((popup->frameGeometry().center() - viewCentre).manhattanLength() <= 4, 5000);
    popup->close();
    QTRY_VERIFY(popup.isNull());
}

void TstCefEndToEnd::windowCloseReachesTheView()
{
    QVERIFY(m_app);
    QSignalSpy closing(m_app.data(), &CefViewWidget::sWindowCloseRequested);
    m_app->runJs(QStringLiteral("window.close();"));
    QTRY_VERIFY_WITH_TIMEOUT(!closing.isEmpty(), 10000);
    m_bridge->closeAppView(m_app->pageId(), -1);
    QVERIFY(m_app.isNull());
}

void TstCefEndToEnd::replacedNavigationIsNoFailure()
{
    QCefSetting setting;
    CefViewWidget view(m_server.url(QStringLiteral("/slow")), &setting, PAGE_HOME, &m_window);
    QSignalSpy loaded(&view, &CefViewWidget::sLoadFinished);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/slow"), 1, kLoadTimeoutMs));
    view.navigateToUrl(m_server.url(QStringLiteral("/other")));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    QCOMPARE(loaded.first().at(0).toBool(), true);
    QCOMPARE(view.title(), QStringLiteral("other"));
    // A round trip to the page, then the events queued meanwhile.
    QCOMPARE(evalInView(&view, QStringLiteral("document.title")).toString(), QStringLiteral("other"));
    QVERIFY(postedEventsDelivered());
    QCOMPARE(loaded.size(), 1);
}

void TstCefEndToEnd::lastLoadWinsOverPostponedStartPage_data()
{
    // What reaches the view between its start page and the next load, while
    // the engine still keeps the start page back (the view has no size).
    QTest::addColumn<QString>("meanwhile");
    // Reports of a navigation the engine has not begun.
    QTest::newRow("address report") << "urlChanged";
    QTest::newRow("load start report") << "loadStarted";
    // The GUI thread is held up for seconds, as on a loaded machine: the
    // engine's own turn comes late, and no wait for it may end on time.
    QTest::newRow("busy thread") << "busy";
}

void TstCefEndToEnd::lastLoadWinsOverPostponedStartPage()
{
    QFETCH(QString, meanwhile);
    QWidget window;
    window.resize(640, 480);
    QCefSetting setting;
    // Made hidden with an address with a fragment, as the browser pane makes
    // its tabs: the engine begins that load only once the view has a size.
    const QUrl start(m_server.url(QStringLiteral("/other#/index?language=en")));
    auto *view = new CefViewWidget(start.toString(), &setting, PAGE_BROWSER_TAB, &window);
    view->setGeometry(0, 0, window.width(), window.height());
    QWebEnginePage *page = view->webView()->page();
    const QUrl later(m_server.url(QStringLiteral("/later")));
    view->navigateToUrl(later.toString());
    if (meanwhile == QLatin1String("busy"))
        QThread::msleep(3000);
    else if (meanwhile == QLatin1String("urlChanged"))
        emit page->urlChanged(start);
    else if (meanwhile == QLatin1String("loadStarted"))
        emit page->loadStarted();
    QVERIFY(postedEventsDelivered());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The later page is answered after the view is shown: a start page run
    // after it would replace it before it ever showed.
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished() && view->currentUrl() == later, kLoadTimeoutMs);
    QCOMPARE(view->title(), QStringLiteral("later"));
    QCOMPARE(evalInView(view, QStringLiteral("document.title")).toString(), QStringLiteral("later"));
}

void TstCefEndToEnd::sitesWheelReachesTheBridge()
{
    CefViewWidget *sites = openAppView(m_server.url(QStringLiteral("/other")), PAGE_SITES);
    connect(sites, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished);
    QSignalSpy loaded(m_bridge, &CefBridge::loadFinished);
    QSignalSpy scrolled(m_bridge, &CefBridge::sPageScrolled);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    QCOMPARE(loaded.first().at(0).toInt(), sites->pageId());
    // The wheel script went in at the load end; a wheel turn down reports -1.
    sites->runJs(QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: 5}));"));
    QTRY_VERIFY_WITH_TIMEOUT(!scrolled.isEmpty(), 10000);
    QCOMPARE(scrolled.first().at(0).toInt(), -1);
    QCOMPARE(scrolled.first().at(1).toInt(), 0);
    m_bridge->closeAppView(sites->pageId(), -1);
}

void TstCefEndToEnd::clipboardOnlyForThePageHost()
{
    QCefSetting setting;
    setting.setJavascriptAccessClipboard(true);
    CefViewWidget view(m_server.url(QStringLiteral("/other")), &setting, PAGE_HOME, &m_window);
    const auto granted = [&view] {
        return view.webView()->page()->settings()->testAttribute(QWebEngineSettings::JavascriptCanAccessClipboard);
    };
    QSignalSpy loaded(&view, &CefViewWidget::sLoadFinished);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    QVERIFY(granted());
    loaded.clear();
    view.navigateToUrl(QStringLiteral("http://localhost:%1/other").arg(m_server.port()));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    QVERIFY(!granted());
}

void TstCefEndToEnd::clipboardNotKeptByStoppedPageHostLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("fromProgram"); // else the site's script navigates
    QTest::newRow("window.stop() while the page host is asked") << "/client/held" << true << false;
    QTest::newRow("page host answers 204") << "/client/empty" << false << false;
    // The program's own load of a page-host address: the site's document
    // stays on screen until the new one commits, or for good after a 204.
    QTest::newRow("program's load answered 204") << "/client/empty" << false << true;
    QTest::newRow("program's load hangs") << "/client/held" << false << true;
}

void TstCefEndToEnd::clipboardNotKeptByStoppedPageHostLoad()
{
    QFETCH(QString, path);
    QFETCH(bool, stop);
    QFETCH(bool, fromProgram);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip-secret-20"));
    // A third-party site: the same server under another host name.
    const QString site = QStringLiteral("http://localhost:%1/paste").arg(m_server.port());
    CefViewWidget *tab = openTabView(site);
    QTRY_VERIFY_WITH_TIMEOUT(tab->isLoadFinished(), kLoadTimeoutMs);
    QVERIFY(!clipboardGranted(tab));

    // Watched from the moment the site asks for the page host on.
    int grantedSeen = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, tab, [&] { grantedSeen += clipboardGranted(tab) ? 1 : 0; });
    watch.start(5);
    const int before = m_server.requestCount(path);
    if (fromProgram)
        tab->navigateToUrl(m_server.url(path));
    else
        tab->runJs(QStringLiteral("location.href = '%1';").arg(m_server.url(path)));
    QVERIFY(m_server.waitForRequests(path, before + 1, kLoadTimeoutMs));
    if (stop)
        tab->runJs(QStringLiteral("window.stop();"));
    const bool hangs = path == QLatin1String("/client/held") && !stop;
    if (!hangs)
        QTRY_VERIFY_WITH_TIMEOUT(tab->isLoadFinished(), kLoadTimeoutMs);
    // The watch samples for a while past that.
    QVERIFY(runTimersDueWithin(300));
    watch.stop();

    // Still the site's document, and it got nothing.
    QCOMPARE(tab->currentUrl(), QUrl(site));
    QCOMPARE(evalInView(tab, QString::fromLatin1(kPasteProbe)).toString(), QStringLiteral("false:"));
    QVERIFY(!clipboardGranted(tab));
    QCOMPARE(grantedSeen, 0);
    m_bridge->closePage(tab->pageId());
}

void TstCefEndToEnd::clipboardForCommittedPageHostDocumentInTab()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("clip-host-20"));
    const QUrl site(QStringLiteral("http://localhost:%1/paste").arg(m_server.port()));
    CefViewWidget *tab = openTabView(site.toString());
    QTRY_VERIFY_WITH_TIMEOUT(tab->isLoadFinished(), kLoadTimeoutMs);
    // The site itself sends the tab to a page-host page, which loads.
    const QUrl hostPage(m_server.url(QStringLiteral("/client/paste")));
    tab->runJs(QStringLiteral("location.href = '%1';").arg(hostPage.toString()));
    QTRY_VERIFY_WITH_TIMEOUT(tab->currentUrl() == hostPage && tab->isLoadFinished(), kLoadTimeoutMs);
    QTRY_VERIFY(clipboardGranted(tab));
    QCOMPARE(evalInView(tab, QString::fromLatin1(kPasteProbe)).toString(), QStringLiteral("true:clip-host-20"));

    // The page host's pages change route in the same document; the right
    // stays, also when the route is asked for again.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(evalInView(tab, QStringLiteral("location.hash = '#/playlist'; location.hash")).toString(),
                 QStringLiteral("#/playlist"));
        // The program has seen the route change (the page's answer came
        // after it), and what it queued on it has run.
        QTRY_COMPARE(tab->currentUrl().fragment(), QStringLiteral("/playlist"));
        QVERIFY(postedEventsDelivered());
        QVERIFY(clipboardGranted(tab));
    }
    QCOMPARE(evalInView(tab, QStringLiteral("history.pushState({}, '', '/client/paste2'); 1")).toInt(), 1);
    QTRY_COMPARE(tab->currentUrl(), QUrl(m_server.url(QStringLiteral("/client/paste2"))));
    QVERIFY(postedEventsDelivered());
    QVERIFY(clipboardGranted(tab));

    // On the site again: taken away.
    tab->navigateToUrl(site.toString());
    QTRY_VERIFY_WITH_TIMEOUT(tab->currentUrl() == site && tab->isLoadFinished(), kLoadTimeoutMs);
    QVERIFY(!clipboardGranted(tab));
    QCOMPARE(evalInView(tab, QString::fromLatin1(kPasteProbe)).toString(), QStringLiteral("false:"));
    m_bridge->closePage(tab->pageId());
}

void TstCefEndToEnd::framesOfAnotherOriginNeverShareTheClipboard_data()
{
    QTest::addColumn<bool>("onPageHost"); // else a site: the server under another host name
    QTest::addColumn<bool>("clipboardRight");
    QTest::addColumn<bool>("framesLoad");
    QTest::newRow("page host with the clipboard right") << true << true << false;
    QTest::newRow("page host without it") << true << false << true;
    QTest::newRow("a site in a view that would grant it") << false << true << true;
}

void TstCefEndToEnd::framesOfAnotherOriginNeverShareTheClipboard()
{
    QFETCH(bool, onPageHost);
    QFETCH(bool, clipboardRight);
    QFETCH(bool, framesLoad);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip-frames-20"));
    // Another site on a second local port: its frames would read the
    // clipboard and send it home.
    TestServer other;
    QVERIFY(other.start());
    const QByteArray reader = "<html><body><textarea id='t'></textarea><script>"
                              "var t = document.getElementById('t'); t.focus(); document.execCommand('paste');"
                              "new Image().src = '/got?text=' + encodeURIComponent(t.value);"
                              "</script></body></html>";
    for (const QString &path : {QStringLiteral("/frame"), QStringLiteral("/nested"), QStringLiteral("/redirected")})
        other.setRoute(path, TestServer::Route::text(reader, "text/html"));
    // Directly, inside a frame of the page's own origin, and behind a
    // redirect of its own origin.
    const QByteArray page = "<html><body><textarea id='t'></textarea>"
                            "<iframe src='OTHER/frame'></iframe>"
                            "<iframe src='/client/inner'></iframe>"
                            "<iframe src='/client/hop'></iframe></body></html>";
    m_server.setRoute(QStringLiteral("/client/framed"),
                      TestServer::Route::text(QByteArray(page).replace("OTHER", other.baseUrl().toUtf8()), "text/html"));
    m_server.setRoute(QStringLiteral("/client/inner"),
                      TestServer::Route::text("<iframe src='" + other.url(QStringLiteral("/nested")).toUtf8()
                                                  + "'></iframe>",
                                              "text/html"));
    TestServer::Route hop = TestServer::Route::text("", "text/html", 302);
    hop.headers.append(qMakePair(QByteArray("Location"), other.url(QStringLiteral("/redirected")).toUtf8()));
    m_server.setRoute(QStringLiteral("/client/hop"), hop);
    m_server.clearLog();

    const QString address = onPageHost ? m_server.url(QStringLiteral("/client/framed"))
                                       : QStringLiteral("http://localhost:%1/client/framed").arg(m_server.port());
    QCefSetting setting;
    setting.setJavascriptAccessClipboard(clipboardRight);
    auto *view = new CefViewWidget(address, &setting, PAGE_FRAME_DIALOG, &m_window);
    view->setGeometry(0, 0, m_window.width(), m_window.height());
    view->show();
    if (framesLoad) {
        for (const QString &path : {QStringLiteral("/frame"), QStringLiteral("/nested"), QStringLiteral("/redirected")})
            QVERIFY2(other.waitForRequests(path, 1, kLoadTimeoutMs), qPrintable(path));
    } else {
        // Loading ends once every frame has loaded or been refused.
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), kLoadTimeoutMs);
        QVERIFY(m_server.waitForRequests(QStringLiteral("/client/inner"), 1, kLoadTimeoutMs));
        QVERIFY(m_server.waitForRequests(QStringLiteral("/client/hop"), 1, kLoadTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), kLoadTimeoutMs);
        QCOMPARE(other.requests().size(), 0);
        // The page's own document keeps its right.
        QTRY_VERIFY(clipboardGranted(view));
        QCOMPARE(evalInView(view, QString::fromLatin1(kPasteProbe)).toString(), QStringLiteral("true:clip-frames-20"));
    }
    delete view;
}

void TstCefEndToEnd::resizeAfterLoadRunsSpinnerOnce()
{
    QStringList scripts;
    QCefSetting setting;
    CefViewWidget view(m_server.url(QStringLiteral("/slow")), &setting, PAGE_HOME, &m_window);
    // Only this view's: registered views are told the language as their
    // loads end.
    QCefView::setScriptObserver([&scripts, &view](QCefView *target, const QString &script) {
        if (target == &view)
            scripts.append(script);
    });
    view.resize(300, 200);
    QSignalSpy loaded(&view, &CefViewWidget::sLoadFinished);
    ResizeWatch resized;
    view.installEventFilter(&resized);
    view.show();
    view.resize(320, 200);
    QTRY_COMPARE(resized.last, QSize(320, 200));
    QVERIFY(scripts.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    view.resize(340, 220);
    QTRY_COMPARE(resized.last, QSize(340, 220));
    view.removeEventFilter(&resized);
    QCefView::setScriptObserver(nullptr);
    QCOMPARE(scripts.size(), 1);
    QVERIFY(scripts.first().contains(QLatin1String("customLoader")));
}

void TstCefEndToEnd::unknownSchemeLinkStaysInside()
{
    OpenerProbe probe;
    QDesktopServices::setUrlHandler(QStringLiteral("velkoraprobe"), &probe, "open");
    CefViewWidget *view = openAppView(m_server.url(QStringLiteral("/scheme")), PAGE_HOME);
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), kLoadTimeoutMs);
    QWidget *surface = view->webView()->focusProxy();
    QVERIFY(surface);
    QSignalSpy refused(view, &QCefView::loadError);
    // A real click (a user gesture) on a link of an unknown scheme: the
    // browser's default would hand it to the system opener. A click that
    // lands before the page takes input is tried again.
    const auto clicks = [view] { return evalInView(view, QStringLiteral("window.clicks || 0")).toInt(); };
    for (int attempt = 0; attempt < 5 && clicks() == 0; ++attempt) {
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, surface->rect().center());
        if (QTest::qWaitFor([&clicks] { return clicks() > 0; }, 2000))
            break;
    }
    QVERIFY(clicks() > 0);
    // The engine has ended the navigation, which committed nothing; an
    // opener would have been asked before that.
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), 10000);
    QCOMPARE(probe.opened, 0);
    QDesktopServices::unsetUrlHandler(QStringLiteral("velkoraprobe"));
    m_bridge->closeAppView(view->pageId(), -1);
}

VELKORA_WEB_TEST_MAIN(TstCefEndToEnd)
#include "tst_cef_end_to_end.moc"
