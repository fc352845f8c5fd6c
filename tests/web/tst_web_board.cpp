// The web board (one app view shown once a load ends, outcomes by signal)
// and the full-screen notice (clicks pass through, one fade on first show).
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"

#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/FullScreenNotification.h"
#include "web/LinkWebBoard.h"
#include "web/PageType.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// Loads run in a real browser view against a local server, so the results arrive through the event
// loop. The tests therefore wait on signals or on requests seen by the server, with generous time
// limits that are reached just on failure.
class TestWebBoard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void navigationBeforeViewDoesNothing();
    void containerShowsWhenLoadEnds();
    void loadOutcomes();
    void navigateWithTypeSetsPageType();
    void destructionReleasesView();
    void noticeLetsClicksThrough();
    void noticeFadesOnFirstShowOnly();

private:
    TestServer m_server;
};

void TestWebBoard::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/board"),
                      TestServer::Route::text("<html><body><h1>Board</h1></body></html>", "text/html"));
    // The bridge has to exist before the tests run, since they look views up through
    // CefBridge::instance().
    CefBridge::createInstance(nullptr);
}

void TestWebBoard::navigationBeforeViewDoesNothing()
{
    LinkWebBoard board;
    board.navigateToUrl(m_server.url(QStringLiteral("/board")));
    board.navigateWithType(PAGE_HELP, m_server.url(QStringLiteral("/board")));
    QVERIFY(!board.view());
    QVERIFY(board.testAttribute(Qt::WA_TranslucentBackground));
    // With a view, a later address is asked for: one kept from before would
    // have gone first.
    board.createView();
    // No route is set for this path, and none is needed: the request reaching the server is what
    // counts. Once it has arrived, an address kept from before would have been counted too.
    board.navigateToUrl(m_server.url(QStringLiteral("/board-later")));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/board-later"), 1, 30000));
    QCOMPARE(m_server.requestCount(QStringLiteral("/board")), 0);
}

void TestWebBoard::containerShowsWhenLoadEnds()
{
    LinkWebBoard board;
    // The spy is in place before the view is created, so the end of its first load cannot be
    // missed.
    QSignalSpy finished(&board, &LinkWebBoard::loadFinished);
    board.show();
    // isHidden() asks about the container itself, so it tells a container held back from one that
    // merely has a hidden parent. The board is already shown here.
    QVERIFY(board.container()->isHidden());
    board.createView();
    CefViewWidget *view = board.view();
    QVERIFY(view);
    // A second call must keep the existing view: same pointer, and a single view among the
    // children.
    board.createView();
    QCOMPARE(board.view(), view);
    QCOMPARE(board.findChildren<CefViewWidget *>().size(), 1);
    QCOMPARE(CefBridge::instance()->findAppView(view->pageId(), -1), view);
    // The page type stays -1 until navigateWithType sets one.
    QCOMPARE(view->pageType(), -1);
    QVERIFY(board.container()->isHidden());
    QVERIFY(finished.wait(15000));
    QVERIFY(board.container()->isVisible());
}

void TestWebBoard::loadOutcomes()
{
    LinkWebBoard board;
    board.show();
    board.createView();
    QSignalSpy finished(&board, &LinkWebBoard::loadFinished);
    QSignalSpy failed(&board, &LinkWebBoard::loadFailed);
    // createView starts a load of its own. It has to end and be cleared from the spy first, or its
    // signal could be taken for the outcome of the navigation below.
    QVERIFY(finished.wait(15000));
    finished.clear();

    board.navigateToUrl(m_server.url(QStringLiteral("/board")));
    QVERIFY(finished.wait(15000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_server.requestCount(QStringLiteral("/board")), 1);

    // Nothing listens on the discard port: the load fails.
    finished.clear();
    board.navigateToUrl(QStringLiteral("http://127.0.0.1:9/"));
    // A failed load reports through loadFailed alone, and the container that an earlier load made
    // visible is not hidden again.
    QVERIFY(failed.wait(15000));
    QCOMPARE(finished.count(), 0);
    QVERIFY(board.container()->isVisible());
}

void TestWebBoard::navigateWithTypeSetsPageType()
{
    LinkWebBoard board;
    board.createView();
    board.navigateWithType(PAGE_HELP, m_server.url(QStringLiteral("/board")));
    // The type is set within the call, so it can be read before the page has been requested.
    QCOMPARE(board.view()->pageType(), int(PAGE_HELP));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/board"), 1, 15000));
}

void TestWebBoard::destructionReleasesView()
{
    int pageId = -1;
    QPointer<CefViewWidget> view;
    {
        LinkWebBoard board;
        board.createView();
        view = board.view();
        // The id is copied out because the view is gone when the bridge is asked again after the
        // block.
        pageId = view->pageId();
        QCOMPARE(CefBridge::instance()->findAppView(pageId, -1), view.data());
    }
    // Leaving the block destroyed the board. The view must have gone with it and the bridge must
    // no longer find its id, or later lookups would return a dangling pointer.
    QVERIFY(!view);
    QVERIFY(!CefBridge::instance()->findAppView(pageId, -1));
}

void TestWebBoard::noticeLetsClicksThrough()
{
    QWidget window;
    window.resize(800, 600);
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("under"), &window);
    button->setMinimumSize(700, 500);
    layout->addWidget(button);
    FullScreenNotification notice(&window);
    // A stay of 5000 ms keeps the notice up while the checks run.
    notice.setTimings(5000, 100);
    // The notice is not in the layout, so it is sized by hand to cover the window, and raised
    // below to lie over the button.
    notice.setGeometry(0, 0, 800, 600);
    window.show();
    notice.show();
    notice.raise();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(notice.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(notice.text(), QStringLiteral("You are now in full screen mode. Press ESC to quit!"));
    // widgetAt() passes over widgets that are transparent for the mouse, so it finds the button
    // although the notice is on top.
    QCOMPARE(QApplication::widgetAt(button->mapToGlobal(button->rect().center())), button);
}

void TestWebBoard::noticeFadesOnFirstShowOnly()
{
    QWidget window;
    window.resize(600, 400);
    FullScreenNotification notice(&window);
    // 400 ms at full opacity, then a 300 ms fade. The check after 200 ms falls within the stay,
    // and the notice should be hidden after about 700 ms.
    notice.setTimings(400, 300);
    QSignalSpy shown(&notice, &FullScreenNotification::shown);
    window.show();
    notice.show();
    QCOMPARE(shown.count(), 1);
    QTest::qWait(200);
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.opacity(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 3000);
    QCOMPARE(notice.opacity(), 0.0);

    // Shown again: no second fade, at the opacity the first one left.
    notice.show();
    QCOMPARE(shown.count(), 1);
    // A second cycle would need 400 + 300 = 700 ms, so running the timers of the next 1000 ms
    // would bring it out.
    QVERIFY(runTimersDueWithin(1000)); // past a whole stay and fade
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.opacity(), 0.0);
}

VELKORA_WEB_TEST_MAIN(TestWebBoard)
#include "tst_web_board.moc"
