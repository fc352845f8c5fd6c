// The native home page on a screen scaled to 125 %, where the engine
// reports the sites page's size in device pixels and the page lays out in
// widget pixels.
#include "app/AppConfig.h"
#include "pages/MusicHomePage.h"
#include "tests/pages/HomeTestSupport.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

class TestHomeScaled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sitesBlockKeepsItsHeight();

private:
    TestServer m_server;
};

void TestHomeScaled::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(HomeTest::startServer(m_server));
    CefBridge::createInstance(nullptr);
    // The stand-in's sites page, shorter than the view: the engine reports
    // the view's own height for it.
    m_server.setRoute(QUrl(webPageUrl(PAGE_SITES)).path(),
                      TestServer::Route::text(MakerStandIn::homePage(), "text/html"));
}

// Each adopted height used to come back a quarter taller, the block grew
// by it every second and the home page scrolled over empty space.
void TestHomeScaled::sitesBlockKeepsItsHeight()
{
    // The page's own reports are what is judged. A stand-in height that
    // came first on a slow machine would stay: taller than the window, it
    // makes the view as tall, the page then reports that height, and the
    // block shrinks only to heights below 1000 px.
    MusicHomePage::setSitesSizeFallbackMs(600000);
    const auto restore = qScopeGuard([] { MusicHomePage::setSitesSizeFallbackMs(MusicHomePage::kSitesSizeFallbackMs); });
    QWidget window;
    window.resize(916, 900);
    MusicHomePage *page = HomeTest::openPage(&window);
    QCOMPARE(page->devicePixelRatioF(), 1.25);
    auto *block = page->findChild<QWidget *>(QStringLiteral("homeBlockWd"));
    auto *host = page->findChild<QWidget *>(QStringLiteral("cef_view_wid"));
    QScrollBar *bar = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->verticalScrollBar();
    // The view takes the room the page leaves, and its height comes back
    // once it has that room: a report made while the view was still
    // collapsed (the page answered first) is not that one.
    int reportsOfReleasedView = 0;
    connect(CefBridge::instance(), &CefBridge::sContentsSizeChanged, &window, [&] {
        if (host->height() > 1)
            ++reportsOfReleasedView;
    });
    QTRY_COMPARE_WITH_TIMEOUT(host->maximumHeight(), QWIDGETSIZE_MAX, 30000 * TestEnv::timeScale());
    QTRY_VERIFY_WITH_TIMEOUT(reportsOfReleasedView >= 1, 30000 * TestEnv::timeScale());

    // Ten seconds at the pace of the size reports, about one a second
    // while the loop ran.
    QTest::qWait(10000);
    QVERIFY2(block->minimumHeight() <= block->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(block->minimumHeight()).arg(block->height())));
    QVERIFY2(block->height() < window.height(), qPrintable(QString::number(block->height())));
    QCOMPARE(bar->maximum(), 0);
}

VELKORA_WEB_TEST_MAIN_SCALED(TestHomeScaled, "1.25")
#include "tst_home_scaled.moc"
