/*
 * Exercises a tabbed browser pane against a local server: when an address gets a new tab, what
 * happens at the tab limit, how page-opened windows become tabs, and how closed tabs are deleted.
 * The setup must point the default page server at the local one and create the bridge before a
 * pane exists, since a new pane opens the home page at once. Each test then gets a pane of its
 * own, while the bridge, the server and the shortened delays are shared. Addresses are requested
 * through the pane, a tab or the bridge's signals, and the results are read back from tabs, heads
 * and views.
 */
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabHeadBtnContainerWd.h"
#include "web/TabHeaderBtnWd.h"
#include "web/TabWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>

namespace {

// Also the server's fallback answer, so unrouted paths, the home page included, give a head titled
// Page.
const QByteArray kPage = "<html><head><title>Page</title></head><body>page</body></html>";

// Blanks the digits after dt= so that addresses built at different moments compare equal:
// x?dt=123&y=1 becomes x?dt=&y=1.
QString withoutStamp(QString url)
{
    return url.replace(QRegularExpression(QStringLiteral("dt=\\d*")), QStringLiteral("dt="));
}

// Includes heads of closed tabs that are hidden but not yet deleted, so after a close the list can
// be longer than the tab count.
QList<TabHeaderBtnWd *> headsOf(CefBrowserWidget *pane)
{
    return pane->tabWidget()->headContainer()->findChildren<TabHeaderBtnWd *>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives null when the widget at that index is not a MultiCefBrowser.
MultiCefBrowser *tabAt(CefBrowserWidget *pane, int index)
{
    return qobject_cast<MultiCefBrowser *>(pane->tabWidget()->getTabWidget(index));
}

} // namespace

class TstBrowserPane : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshPaneHasOneTab();
    void openUrlPolicy();
    void limitReusesLastTab();
    void newWindowRequestsCountAgainstLimit();
    void windowOpenWithoutGestureOpensNothing();
    void linkClickOpensTab();
    void closedTabsDeletedLater();
    void closingLastTabOpensHome();
    void clipboardOnlyOnPageHost_data();
    void clipboardOnlyOnPageHost();

private:
    QString site(const QString &path) const
    {
        return QStringLiteral("http://sites.test:%1%2").arg(m_server.port()).arg(path);
    }
    // The count must not exceed kMaxTabs: at the limit openUrl reuses the last tab, so the loop
    // would never end.
    void fillTo(int tabs);

    TestServer m_server;
    CefBrowserWidget *m_pane = nullptr;
};

void TstBrowserPane::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setFallback(TestServer::Route::text(kPage, "text/html"));
    QByteArray opener = "<html><head><title>opener</title><script>"
                        "var opened = 0;"
                        "for (var i = 0; i < 40; ++i) if (window.open('/popup' + i)) ++opened;"
                        "window.openedCount = opened;"
                        "</script></head><body>opener</body></html>";
    // The script tries 40 windows while the page loads, with no user gesture, and leaves the
    // number that opened in window.openedCount.
    m_server.setRoute(QStringLiteral("/opener"), TestServer::Route::text(opener, "text/html"));
    // The link fills the whole viewport, so a click at the centre of the view hits it.
    m_server.setRoute(QStringLiteral("/link"), TestServer::Route::text(
        "<html><head><title>link</title></head><body style=\"margin:0\">"
        "<a href=\"/target\" target=\"_blank\" style=\"display:block;width:100vw;height:100vh\">open</a>"
        "</body></html>", "text/html"));
    const QByteArray paste = "<html><head><title>paste</title></head><body><textarea id=\"t\"></textarea></body></html>";
    // The same page is served at two paths, so only the address differs between the two clipboard
    // cases.
    m_server.setRoute(QStringLiteral("/paste"), TestServer::Route::text(paste, "text/html"));
    m_server.setRoute(QStringLiteral("/client/paste"), TestServer::Route::text(paste, "text/html"));
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, m_server.baseUrl()));
    g_urlJson = QJsonObject{{"jsServerDirectory", "/client"}};
    CefBridge::createInstance(nullptr);
    // Lets signal arguments of this pointer type be stored in a QVariant, which QSignalSpy and
    // queued connections need.
    qRegisterMetaType<CefViewWidget *>();
    // closedTabsDeletedLater depends on this value: it runs timers due within 400 ms, which must
    // stay above these 300 ms.
    CefBrowserWidget::setCloseDelay(300);
    TabHeadBtnContainerWd::setHeadDeleteDelay(50);
    // These two are set long rather than short: 60000 ms is well beyond the longest timeout used
    // here, 20000 ms.
    MultiCefBrowser::setShakeDelay(60000);
    MultiCefBrowser::setSignInHintDelay(60000);
}

// QtTest calls this before every test function and every data row, so tabs never carry over.
void TstBrowserPane::init()
{
    m_pane = new CefBrowserWidget;
    m_pane->resize(1000, 700);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane));
}

void TstBrowserPane::cleanup()
{
    delete m_pane;
    m_pane = nullptr;
    // Deletions requested with deleteLater() would otherwise wait for an event loop and could run
    // in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstBrowserPane::fillTo(int tabs)
{
    while (m_pane->tabWidget()->tabCount() < tabs)
        m_pane->openUrl(QString(), true);
}

void TstBrowserPane::freshPaneHasOneTab()
{
    QCOMPARE(m_pane->tabWidget()->tabCount(), 1);
    MultiCefBrowser *tab = m_pane->currentBrowser();
    QVERIFY(tab);
    QVERIFY(tab->isVisible());
    // The home page has no page id of its own to report, so -1 is expected here and again after
    // the load.
    QCOMPARE(m_pane->currentPageId(), -1);
    QCOMPARE(CefBridge::instance()->findBrowserView(tab->pageId()), tab->view());
    // It shows the in-app home page, with an empty address field.
    QTRY_VERIFY_WITH_TIMEOUT(tab->view()->isLoadFinished(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(withoutStamp(tab->view()->currentUrl().toString()),
                              withoutStamp(QUrl(webPageUrl(PAGE_HOME)).toString()), 10000);
    QCOMPARE(tab->findChild<QLineEdit *>(QStringLiteral("llink_input"))->text(), QString());
    QTRY_COMPARE(headsOf(m_pane).first()->title(), QStringLiteral("Page"));
    QCOMPARE(m_pane->currentPageId(), -1);
}

void TstBrowserPane::openUrlPolicy()
{
    MultiCefBrowser *first = m_pane->currentBrowser();
    // The first tab must have left its blank state, or the next openUrl would reuse it and the
    // count would stay at 1.
    QTRY_VERIFY_WITH_TIMEOUT(!first->isBlank(), 20000);

    // The current tab shows a page: a new tab takes the address.
    m_pane->openUrl(site(QStringLiteral("/a")), false);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 2);
    MultiCefBrowser *second = m_pane->currentBrowser();
    QVERIFY(second != first);
    // The tab reports the requested address at once, before its view has loaded anything, so no
    // waiting is needed.
    QCOMPARE(second->currentUrl(), site(QStringLiteral("/a")));
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());

    // No address: a new tab that stays on the tab start page.
    QSignalSpy loads(CefBridge::instance(), &CefBridge::toLoadUrl);
    m_pane->openUrl(QString(), true);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 3);
    // The spy was attached just before the call, so a count of 0 shows that opening an empty tab
    // asks no view to load.
    QCOMPARE(loads.count(), 0);
    MultiCefBrowser *third = m_pane->currentBrowser();
    QVERIFY(third->isBlank());

    // The current tab is blank (it has reported no address yet): it takes
    // the address itself.
    m_pane->openUrl(site(QStringLiteral("/b")), false);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 3);
    QCOMPARE(m_pane->currentBrowser(), third);
    QCOMPARE(third->currentUrl(), site(QStringLiteral("/b")));

    // Asked for a new tab, it gets one even on a blank current tab.
    m_pane->openUrl(site(QStringLiteral("/c")), true);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(m_pane->currentBrowser()->view()->currentUrl(), QUrl(site(QStringLiteral("/c"))), 20000);
    // Nothing has been closed in this pane, so the fourth head in the list belongs to the fourth
    // tab.
    QTRY_COMPARE_WITH_TIMEOUT(headsOf(m_pane).at(3)->title(), QStringLiteral("Page"), 10000);
}

void TstBrowserPane::limitReusesLastTab()
{
    fillTo(CefBrowserWidget::kMaxTabs);
    // Moves away from the last tab, so that its reuse below also has to bring it to the front.
    m_pane->tabWidget()->setCurrentTab(0);
    MultiCefBrowser *last = tabAt(m_pane, CefBrowserWidget::kMaxTabs - 1);

    m_pane->openUrl(site(QStringLiteral("/over")), true);
    QCOMPARE(m_pane->tabWidget()->tabCount(), CefBrowserWidget::kMaxTabs);
    QCOMPARE(m_pane->currentBrowser(), last);
    QVERIFY(last->isVisible());
    QVERIFY(tabAt(m_pane, 0)->isHidden());
    QCOMPARE(last->currentUrl(), site(QStringLiteral("/over")));
    // The selected head must follow the page shown, not just the visible widget.
    QCOMPARE(m_pane->tabWidget()->headContainer()->currentIndex(), CefBrowserWidget::kMaxTabs - 1);

    // The add button at the limit: the last tab goes to the home page.
    m_pane->tabWidget()->setCurrentTab(0);
    // Clicks the real button, to cover the path from the tab header to the pane as well as
    // openUrl.
    m_pane->tabWidget()->headContainer()->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
    QCOMPARE(m_pane->tabWidget()->tabCount(), CefBrowserWidget::kMaxTabs);
    QCOMPARE(m_pane->currentBrowser(), last);
    QCOMPARE(withoutStamp(last->currentUrl()), withoutStamp(webPageUrl(PAGE_HOME)));
}

void TstBrowserPane::newWindowRequestsCountAgainstLimit()
{
    CefBridge *bridge = CefBridge::instance();
    // Asking for an id uses one up. The pane already has one tab, so kMaxTabs - 1 views follow.
    // With a limit of 10 and firstId 5, they take 6 to 14 and the next id is 15, which is 5 + 10.
    const int firstId = bridge->newPageId();
    for (int i = 0; i < 40; ++i) {
        QRect rect;
        QCefSetting settings;
        emit bridge->sNewBrowser(QStringLiteral("0"), site(QStringLiteral("/win%1").arg(i)), QString(),
                                 QCefView::CefWindowOpenDispositionNewForegroundTab, rect, settings);
    }
    QCOMPARE(m_pane->tabWidget()->tabCount(), CefBrowserWidget::kMaxTabs);
    // Counts the views themselves, so a view created for a request over the limit and then left
    // unused would show up.
    QCOMPARE(m_pane->findChildren<CefViewWidget *>().size(), CefBrowserWidget::kMaxTabs);
    // One page id per new view, and no more.
    QCOMPARE(bridge->newPageId(), firstId + CefBrowserWidget::kMaxTabs);
    MultiCefBrowser *last = tabAt(m_pane, CefBrowserWidget::kMaxTabs - 1);
    QCOMPARE(m_pane->currentBrowser(), last);
    // Once the pane is full, each further request replaces the last tab's address, so the final
    // one, number 39, remains.
    QCOMPARE(last->currentUrl(), site(QStringLiteral("/win39")));
    // Reusing the last tab must not break the bridge's lookup from page id to view.
    for (int i = 0; i < CefBrowserWidget::kMaxTabs; ++i)
        QCOMPARE(bridge->findBrowserView(tabAt(m_pane, i)->pageId()), tabAt(m_pane, i)->view());
}

void TstBrowserPane::windowOpenWithoutGestureOpensNothing()
{
    int requests = 0;
    // Serves as the connection's context. It is destroyed before the counter that the lambda
    // refers to, which ends the connection when the test returns.
    QObject counting;
    connect(CefBridge::instance(), &CefBridge::sNewBrowser, &counting, [&] { ++requests; });
    MultiCefBrowser *tab = m_pane->currentBrowser();
    tab->loadUrl(site(QStringLiteral("/opener")), false);
    // Both conditions are needed: the finished flag alone could still describe the home page
    // loaded before.
    QTRY_VERIFY_WITH_TIMEOUT(tab->view()->currentUrl() == QUrl(site(QStringLiteral("/opener")))
                                 && tab->view()->isLoadFinished(), 20000);
    // Each window.open has had its answer, and none was a window.
    QCOMPARE(evalInView(tab->view(), QStringLiteral("String(window.openedCount)")).toString(), QStringLiteral("0"));
    QCOMPARE(requests, 0);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 1);
    // No popup address was fetched either, so the refusal came before any network request.
    QCOMPARE(m_server.requestCount(QStringLiteral("/popup0")), 0);
}

void TstBrowserPane::linkClickOpensTab()
{
    MultiCefBrowser *tab = m_pane->currentBrowser();
    tab->loadUrl(site(QStringLiteral("/link")), false);
    QTRY_VERIFY_WITH_TIMEOUT(tab->view()->currentUrl() == QUrl(site(QStringLiteral("/link")))
                                 && tab->view()->isLoadFinished(), 20000);
    // QWebEngineView passes input to an inner widget, its focus proxy. Mouse events sent to the
    // outer view would not reach the page.
    QWidget *surface = tab->view()->webView()->focusProxy();
    QVERIFY(surface);
    // A user's click may open a window: it becomes a tab. A click that
    // lands before the page takes input is tried again.
    for (int attempt = 0; attempt < 5 && m_pane->tabWidget()->tabCount() < 2; ++attempt) {
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, surface->rect().center());
        // Waits up to 2 seconds for the tab before clicking again, so a slow answer is less likely
        // to lead to a second window.
        if (QTest::qWaitFor([this] { return m_pane->tabWidget()->tabCount() >= 2; }, 2000))
            break;
    }
    // At least two rather than exactly two, because a repeated click can open one more.
    QVERIFY(m_pane->tabWidget()->tabCount() >= 2);
    MultiCefBrowser *opened = tabAt(m_pane, 1);
    QCOMPARE(m_pane->currentBrowser(), opened);
    QTRY_COMPARE_WITH_TIMEOUT(opened->view()->currentUrl(), QUrl(site(QStringLiteral("/target"))), 20000);
}

void TstBrowserPane::closedTabsDeletedLater()
{
    fillTo(4);
    QList<QPointer<MultiCefBrowser>> tabs;
    // Read while the tabs are alive, as a deleted tab can no longer be asked for its id.
    QList<int> ids;
    for (int i = 0; i < 4; ++i) {
        tabs << tabAt(m_pane, i);
        ids << tabs.last()->pageId();
    }
    QSignalSpy loads(CefBridge::instance(), &CefBridge::toLoadUrl);
    // Close tabs 1, 2, 3 from their heads, in quick succession.
    for (int i = 1; i <= 3; ++i) {
        // The head at position 1 (closed heads linger hidden for a moment).
        TabHeaderBtnWd *head = nullptr;
        // After each close the remaining heads move left, so the next one to close is again at x =
        // 8 + 124 = 132. That way the loop closes tabs 1, 2 and 3 in turn.
        for (TabHeaderBtnWd *candidate : headsOf(m_pane)) {
            if (!candidate->isHidden() && candidate->geometry().left() == 8 + 124)
                head = candidate;
        }
        QVERIFY(head);
        QTest::mouseClick(head->findChild<QPushButton *>(QStringLiteral("tabCloseBtn")), Qt::LeftButton);
        // Gone at once from sight, its view parked on a blank page.
        QVERIFY(tabs.at(i)->isHidden());
        // In toLoadUrl, argument 1 is the page id and argument 2 the address. Both are checked, so
        // parking some other tab's view would not pass.
        QCOMPARE(loads.last().at(2).toString(), QStringLiteral("about:blank"));
        QCOMPARE(loads.last().at(1).toInt(), ids.at(i));
    }
    QCOMPARE(m_pane->tabWidget()->tabCount(), 1);
    QCOMPARE(m_pane->currentBrowser(), tabs.at(0).data());

    // After the delay the first two are deleted with their views; the
    // newest stays queued until the next close.
    QTRY_VERIFY_WITH_TIMEOUT(!tabs.at(1) && !tabs.at(2), 5000);
    QCOMPARE(CefBridge::instance()->findBrowserView(ids.at(1)), nullptr);
    QCOMPARE(CefBridge::instance()->findBrowserView(ids.at(2)), nullptr);
    // Past the delay again: a timer for the newest would have fired.
    QVERIFY(runTimersDueWithin(400));
    // Carries out any deletion the timers have just requested. Without this, the newest tab could
    // look alive merely because its deletion was still pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tabs.at(3));
    QVERIFY(CefBridge::instance()->findBrowserView(ids.at(3)));
    QVERIFY(tabs.at(0));
}

void TstBrowserPane::closingLastTabOpensHome()
{
    // The closed tab stays queued and alive, so comparing it with the new one is sound: two live
    // objects cannot share an address.
    QPointer<MultiCefBrowser> only = m_pane->currentBrowser();
    QTest::mouseClick(headsOf(m_pane).first()->findChild<QPushButton *>(QStringLiteral("tabCloseBtn")), Qt::LeftButton);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 1);
    MultiCefBrowser *fresh = m_pane->currentBrowser();
    QVERIFY(fresh && fresh != only);
    QVERIFY(fresh->isVisible());
    QVERIFY(only && only->isHidden());
    QCOMPARE(withoutStamp(fresh->currentUrl()), withoutStamp(webPageUrl(PAGE_HOME)));
    QCOMPARE(m_pane->tabWidget()->headContainer()->currentIndex(), 0);
}

void TstBrowserPane::clipboardOnlyOnPageHost_data()
{
    QTest::addColumn<bool>("pageHost");
    QTest::addColumn<QString>("expected");
    // The result is what execCommand returned, a colon, then the text field's content. A refused
    // paste gives false and an empty field, hence "false:".
    QTest::newRow("third-party site") << false << "false:";
    QTest::newRow("page host") << true << "true:clip-4711";
}

void TstBrowserPane::clipboardOnlyOnPageHost()
{
    QFETCH(bool, pageHost);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip-4711"));
    // Both addresses reach the same server. Only the first combines the page server's own host
    // with the /client directory set up in initTestCase.
    const QString address = pageHost ? m_server.url(QStringLiteral("/client/paste")) : site(QStringLiteral("/paste"));
    MultiCefBrowser *tab = m_pane->currentBrowser();
    tab->loadUrl(address, false);
    QTRY_VERIFY_WITH_TIMEOUT(tab->view()->currentUrl() == QUrl(address) && tab->view()->isLoadFinished(), 20000);
    // The field must have the focus first, because the paste command acts on the focused editable
    // element.
    const QVariant result = evalInView(tab->view(), QStringLiteral(
        "(function() {"
        "var t = document.getElementById('t');"
        "t.focus();"
        "var ok = document.execCommand('paste');"
        "return ok + ':' + t.value;"
        "})()"));
    QCOMPARE(result.toString(), expected);
}

VELKORA_WEB_TEST_MAIN_LOOPBACK_HOSTS(TstBrowserPane)
#include "tst_browser_pane.moc"
