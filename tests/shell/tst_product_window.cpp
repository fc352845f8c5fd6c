// The product window over the maker stand-in: its frame, the product page
// and its messages, popups the page opens, and the automatic update check.
#include "tests/support/CardCorners.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"
#include "tests/support/WindowRaise.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Pages.h"
#include "platform/cef/QCefDownloadItem.h"
#include "shell/LanguageSwitch.h"
#include "shell/Upgrade.h"
#include "shell/VelkoraMainWindow.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageType.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/NetworkError.h"
#include "widgets/StdMessageBox.h"
#include "widgets/WindowLook.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

class TestProductWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void frame();
    void opensInsideTheScreen();
    void edgeOnDarkAndWhiteDesktop_data();
    void edgeOnDarkAndWhiteDesktop();
    void edgeWholeAndDimmedToTheLastRow();
    void productPageTalksToBridge();
    void pageIsToldTheSavedLanguageWhenItLoads_data();
    void pageIsToldTheSavedLanguageWhenItLoads();
    void failedPageShowsPanelAndRetryReloads();
    void firstLoadAnsweredWithNoContentFails();
    void navigationThatReplacesNothingKeepsPage_data();
    void navigationThatReplacesNothingKeepsPage();
    void popupsStackAndLeaveTheBridge();
    void popupTakesThePagesTitle();
    void aboutOpensOnPagesSignal();
    void automaticCheckRunsOnce();
    void noAutomaticCheckWhileUpgradeWindowOpen();
    void laterStartBringsWindowForward_data();
    void laterStartBringsWindowForward();

private:
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestProductWindow::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    CefBridge::createInstance(nullptr);
    // Closing a window must not end the test's event loop.
    Config::setQuitHook([] {});
    Upgrade::instance()->setParseDelay(50);
}

void TestProductWindow::init()
{
    VelkoraMainWindow::setUpdateCheckDelayMs(VelkoraMainWindow::kUpdateCheckDelayMs);
    setUpgradeWindowOpen(false);
    m_server.clearLog();
}

void TestProductWindow::frame()
{
    VelkoraMainWindow window;
    QCOMPARE(g_mainWindow, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.minimumSize(), QSize(1280, 720));
    QVERIFY(window.width() >= 1280 && window.height() >= 720);
    // The minimum holds as the resize is asked for; nothing comes later.
    window.resize(900, 500);
    QVERIFY(window.width() >= 1280 && window.height() >= 720);
    QCOMPARE(window.windowTitle(), AppInfo::instance()->appName());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QWidget *bar = window.findChild<QWidget *>(QStringLiteral("titleWd"));
    QVERIFY(bar);
    QCOMPARE(bar->height(), 48);
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(bar->height(), 48);
}

// Its own minimum is more device pixels than a screen at a large scale
// has (a second pass runs this at one): the window and the popups its page
// opens come up inside the screen's available area, the title bar's
// buttons within reach. Where the screen holds it, the minimum stays.
void TestProductWindow::opensInsideTheScreen()
{
    VelkoraMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    const QSize own(1280, 720);
    const auto inside = [&area](const QRect &rect) {
        return qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                              .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
                              .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
    };
    if (area.width() >= own.width() && area.height() >= own.height()) {
        QCOMPARE(window.minimumSize(), own);
    } else {
        // No larger than the area, and no smaller than it by more than the
        // rounding to the display's pixels.
        const QSize minimum = window.minimumSize();
        QVERIFY(minimum.width() <= area.width() && minimum.height() <= area.height());
        QVERIFY(minimum.width() >= qMin(own.width(), area.width() - 2)
                && minimum.height() >= qMin(own.height(), area.height() - 2));
    }
    QTRY_VERIFY2(area.contains(window.frameGeometry()), inside(window.frameGeometry()));
    // Every button at the bar's right end, each inside the window and the
    // screen and none over another.
    QRect previous;
    for (const char *name : {"title_question_btn", "title_optbtn", "title_minbtn", "title_maxbtn", "title_closebtn"}) {
        auto *button = (&window)->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(rect) && window.frameGeometry().contains(rect), inside(rect));
        QVERIFY2(previous.isNull() || rect.left() > previous.right(), name);
        previous = rect;
    }

    CefViewWidget *view = window.pageView();
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);
    QRect popup;
    ModalAutoAnswer answer([&popup](QWidget *modal) {
        popup = modal->frameGeometry();
        modal->close();
    });
    view->runJs(QStringLiteral("openPopup();"));
    QTRY_COMPARE_WITH_TIMEOUT(answer.answered(), 1, 30000);
    QVERIFY2(area.contains(popup), inside(popup));
}

void TestProductWindow::edgeOnDarkAndWhiteDesktop_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::newRow("no compositor") << false;
    QTest::newRow("compositor") << true;
}

// Without a compositor nothing frames the dark window on a dark desktop:
// its outermost pixels are an edge that shows on black and on white. A
// blending desktop frames it itself, and the window keeps its own ground
// out to its border.
void TestProductWindow::edgeOnDarkAndWhiteDesktop()
{
    QFETCH(bool, compositor);
    WindowLook::overrideCompositing(compositor ? WindowLook::Compositing::Present
                                               : WindowLook::Compositing::Absent);
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    VelkoraMainWindow window;
    window.move(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto onScreen = [](const QPoint &global) {
        return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    const auto apart = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >= 24;
    };
    const QRect g = window.frameGeometry();
    const QPoint c = g.center();
    // The title bar above, the page below, and both sides.
    const QList<QPoint> sides = {QPoint(c.x(), g.top()), QPoint(c.x(), g.bottom()), QPoint(g.left(), c.y() + 100),
                                 QPoint(g.right(), c.y() + 100)};
    const QColor ground = onScreen(window.mapToGlobal(QPoint(window.width() / 2, 10)));
    for (const QPoint &side : sides) {
        if (compositor) {
            QTRY_VERIFY2(!apart(onScreen(side), ground), qPrintable(onScreen(side).name()));
            continue;
        }
        QTRY_VERIFY2(apart(onScreen(side), Qt::black) && apart(onScreen(side), Qt::white)
                         && apart(onScreen(side), QColor(0x16, 0x15, 0x17)),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(onScreen(side).name()).arg(side.x()).arg(side.y())));
    }
}

// Without a compositor the edge runs whole round the window, its last row
// and columns too, over the page; under a modal question all of the window
// dims, that edge and the page's last row with the rest.
void TestProductWindow::edgeWholeAndDimmedToTheLastRow()
{
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    VelkoraMainWindow window;
    window.move(60, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The page has drawn once its product page loaded.
    QVERIFY(m_server.waitForRequests(QString::fromLatin1(MakerStandIn::kProductPagePath), 1, 20000));
    QStringList wrong;
    QTRY_VERIFY2_WITH_TIMEOUT((wrong = CardCorners::wedges(window.frameGeometry(), 8)).isEmpty(),
                              qPrintable(wrong.join(QLatin1String("; "))), 10000);

    StdMessageBox box(&window);
    box.setText(QStringLiteral("Delete the file?"));
    box.setWindowModality(Qt::WindowModal);
    box.move(window.mapToGlobal(QPoint(300, 200)));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The edge's grey under the half-black cover.
    const QColor dimmed((0x8F + 16) / 2, (0x8F + 20) / 2, (0x8F + 23) / 2);
    QTRY_VERIFY2((wrong = CardCorners::wedges(window.frameGeometry(), 8, dimmed)).isEmpty(),
                 qPrintable(wrong.join(QLatin1String("; "))));
}

void TestProductWindow::productPageTalksToBridge()
{
    QList<PageSender> senders;
    // The listener goes with this function, even when a check returns early.
    QObject listener;
    connect(CefBridge::instance(), &CefBridge::webJsNotify, &listener,
            [&senders](const QString &key, const QJsonValue &, const PageSender &sender) {
                if (key == QLatin1String(MakerStandIn::kReadyKey))
                    senders << sender;
            });
    VelkoraMainWindow window;
    window.show();
    CefViewWidget *view = window.pageView();
    QCOMPARE(view->pageType(), int(PAGE_PRODUCT_APP));
    QCOMPARE(CefBridge::instance()->findAppView(view->pageId(), -1), view);

    QVERIFY(m_server.waitForRequests(QString::fromLatin1(MakerStandIn::kProductPagePath), 1, 20000));
    const TestServer::Request request = m_server.requests(QString::fromLatin1(MakerStandIn::kProductPagePath)).first();
    QCOMPARE(request.query.queryItemValue(QStringLiteral("device")), QStringLiteral("client"));
    // A window of an earlier case may still be heard from: its page's
    // message can be on its way when that window goes. Only this view's
    // counts.
    const auto fromView = [&senders, view] {
        for (const PageSender &sender : senders)
            if (sender.pageId == view->pageId())
                return sender;
        return PageSender();
    };
    QTRY_COMPARE_WITH_TIMEOUT(fromView().pageId, view->pageId(), 20000);
    QCOMPARE(fromView().pageType, int(PAGE_PRODUCT_APP));
    QVERIFY(fromView().appView);

    // The page shows the language it is told.
    CefBridge::instance()->setLanguage(QStringLiteral("de"));
    QTRY_COMPARE_WITH_TIMEOUT(
        evalInView(view, QStringLiteral("document.getElementById('lang').textContent")).toString(),
        QStringLiteral("de"), 20000);
}

void TestProductWindow::pageIsToldTheSavedLanguageWhenItLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("German") << "de";
}

void TestProductWindow::pageIsToldTheSavedLanguageWhenItLoads()
{
    QFETCH(QString, language);
    // As start-up does: the saved language reaches the bridge before any
    // page exists.
    QCOMPARE(LanguageSwitch::load(language), language);
    auto restore = qScopeGuard([] { LanguageSwitch::load(QStringLiteral("en")); });

    VelkoraMainWindow window;
    CefViewWidget *view = window.pageView();
    QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QVERIFY(finished.last().at(0).toBool());
    // Nothing resizes the window from here on: the page is told because it
    // loaded.
    QTRY_COMPARE_WITH_TIMEOUT(
        evalInView(view, QStringLiteral("document.getElementById('lang').textContent")).toString(), language, 20000);
}

void TestProductWindow::failedPageShowsPanelAndRetryReloads()
{
    const quint16 port = TestServer::closedPort();
    QVERIFY(port);
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, QStringLiteral("http://127.0.0.1:%1").arg(port)));
    auto restore = qScopeGuard([this] { AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, m_standIn->origin()); });

    VelkoraMainWindow window;
    CefViewWidget *view = window.pageView();
    // Before the event loop runs: the load's end cannot have been told yet.
    QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
    auto *panel = window.findChild<NetworkError *>(QStringLiteral("productNetworkError"));
    QVERIFY(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.last().at(0).toBool(), false);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("labelError"))->text(), QStringLiteral("Network Error"));
    QVERIFY(panel->findChild<QLabel *>(QStringLiteral("labelCheck"))->text().startsWith(QLatin1String("Please check your network")));
    // The panel, not the browser's error page, is what shows over the view.
    QCOMPARE(panel->geometry(), view->geometry());
    const QPoint middle = view->mapTo(&window, view->rect().center());
    QWidget *shown = window.childAt(middle);
    QVERIFY(shown == panel || panel->isAncestorOf(shown));
    window.resize(window.width() + 100, window.height() + 60);
    QTRY_COMPARE(panel->geometry(), view->geometry());

    // A load that replaces nothing leaves the failed page, and the panel.
    m_server.setRoute(QStringLiteral("/files/none"), TestServer::Route::text(QByteArray(), "text/html", 204));
    finished.clear();
    view->navigateToUrl(m_server.url(QStringLiteral("/files/none")));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/files/none"), 1, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.last().at(0).toBool(), false);
    QVERIFY(panel->isVisible());

    // The page's server comes up; Retry loads the page and the panel goes.
    TestServer late;
    QVERIFY(late.start(port));
    MakerStandIn lateStandIn(late);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("retryBtn")), Qt::LeftButton);
    QVERIFY(late.waitForRequests(QString::fromLatin1(MakerStandIn::kProductPagePath), 1, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 20000);
    QCOMPARE(finished.last().at(0).toBool(), true);
    QTRY_COMPARE(view->webView()->title(), QStringLiteral("Velkora"));
}

void TestProductWindow::firstLoadAnsweredWithNoContentFails()
{
    // The product page's server answers 204: the fresh view never gets a
    // document to show.
    TestServer blank;
    QVERIFY(blank.start());
    blank.setRoute(QString::fromLatin1(MakerStandIn::kProductPagePath),
                   TestServer::Route::text(QByteArray(), "text/html", 204));
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, blank.baseUrl()));
    auto restore = qScopeGuard([this] { AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, m_standIn->origin()); });

    VelkoraMainWindow window;
    CefViewWidget *view = window.pageView();
    QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
    auto *panel = window.findChild<NetworkError *>(QStringLiteral("productNetworkError"));
    QVERIFY(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(blank.waitForRequests(QString::fromLatin1(MakerStandIn::kProductPagePath), 1, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.last().at(0).toBool(), false);
    QVERIFY(panel->isVisible());
    // The network works: the panel says the page sent nothing, not to check
    // the connection.
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("labelError"))->text(), QStringLiteral("Nothing to Show"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("labelCheck"))->text(),
             QStringLiteral("The page answered with nothing.\nPlease try again later."));

    // The page is served now; Retry asks for it again and the panel goes.
    MakerStandIn served(blank);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("retryBtn")), Qt::LeftButton);
    QVERIFY(blank.waitForRequests(QString::fromLatin1(MakerStandIn::kProductPagePath), 2, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 20000);
    QCOMPARE(finished.last().at(0).toBool(), true);
    QTRY_COMPARE(view->webView()->title(), QStringLiteral("Velkora"));
}

void TestProductWindow::navigationThatReplacesNothingKeepsPage_data()
{
    QTest::addColumn<QString>("path"); // empty: an address nothing listens on
    QTest::addColumn<bool>("stopped"); // the page stops the navigation itself
    QTest::addColumn<bool>("offered"); // the file is offered for saving
    QTest::addColumn<bool>("failed");

    QTest::newRow("attachment") << "/files/report.pdf" << false << true << false;
    QTest::newRow("no content") << "/files/none" << false << false << false;
    QTest::newRow("stopped by the page") << "/files/stalled" << true << false << false;
    QTest::newRow("refused connection") << "" << false << false << true;
}

void TestProductWindow::navigationThatReplacesNothingKeepsPage()
{
    QFETCH(QString, path);
    QFETCH(bool, stopped);
    QFETCH(bool, offered);
    QFETCH(bool, failed);

    TestServer::Route attachment = TestServer::Route::text("%PDF-1.4 stand-in", "application/pdf");
    attachment.headers << qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"report.pdf\""));
    m_server.setRoute(QStringLiteral("/files/report.pdf"), attachment);
    m_server.setRoute(QStringLiteral("/files/none"), TestServer::Route::text(QByteArray(), "text/html", 204));
    m_server.setRoute(QStringLiteral("/files/stalled"), TestServer::Route::stalled());
    QStringList proposed;
    QCefDownloadItem::setSaveChooser([&proposed](const QString &path) {
        proposed << path;
        return QString();
    });
    auto restore = qScopeGuard([] { QCefDownloadItem::setSaveChooser(nullptr); });

    VelkoraMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CefViewWidget *view = window.pageView();
    auto *panel = window.findChild<NetworkError *>(QStringLiteral("productNetworkError"));
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);
    QVERIFY(!panel->isVisible());
    const QUrl page = view->currentUrl();
    // Gone with the document, should another one replace it.
    QCOMPARE(evalInView(view, QStringLiteral("window.keptMark = 'kept'; window.keptMark")).toString(),
             QStringLiteral("kept"));

    quint16 closed = 0;
    if (path.isEmpty()) {
        closed = TestServer::closedPort();
        QVERIFY(closed);
    }
    const QString link = path.isEmpty() ? QStringLiteral("http://127.0.0.1:%1/files/none").arg(closed) : m_server.url(path);
    QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
    view->runJs(QStringLiteral("location.href = '%1';").arg(link));
    if (!path.isEmpty())
        QVERIFY(m_server.waitForRequests(path, 1, 20000));
    if (stopped)
        view->runJs(QStringLiteral("window.stop();"));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.last().at(0).toBool(), !failed);
    QTRY_COMPARE(proposed.size(), offered ? 1 : 0);
    if (offered)
        QVERIFY(proposed.first().endsWith(QStringLiteral("report.pdf")));

    QCOMPARE(panel->isVisible(), failed);
    if (failed) {
        QCOMPARE(view->currentUrl(), QUrl(link));
        return;
    }
    // The page is still the one loaded before, and it still runs.
    QCOMPARE(view->currentUrl(), page);
    QCOMPARE(evalInView(view, QStringLiteral("window.keptMark")).toString(), QStringLiteral("kept"));
}

void TestProductWindow::popupsStackAndLeaveTheBridge()
{
    VelkoraMainWindow window;
    window.show();
    CefViewWidget *view = window.pageView();
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);

    QList<int> pageIds;
    QList<QSize> minimumSizes;
    QPointer<QWidget> first;
    bool clipboard = false;
    ModalAutoAnswer answer([&](QWidget *modal) {
        auto *popupView = modal->findChild<CefViewWidget *>();
        QVERIFY(popupView);
        pageIds << popupView->pageId();
        minimumSizes << modal->minimumSize();
        QVERIFY(modal->width() >= 1024 && modal->height() >= 720);
        if (!first) {
            // The popup's own page opens a further window. A popup on the
            // page host may use the clipboard.
            first = modal;
            auto openAgain = [popupView, &clipboard] {
                clipboard = popupView->webView()->settings()->testAttribute(
                    QWebEngineSettings::JavascriptCanAccessClipboard);
                popupView->runJs(QStringLiteral("openPopup();"));
            };
            if (popupView->isLoadFinished())
                openAgain();
            else
                connect(popupView, &CefViewWidget::sLoadFinished, popupView, openAgain);
            return;
        }
        // The second popup stacks above the first; once its page is there,
        // close both in turn.
        QVERIFY(first && first->isVisible());
        QPointer<QWidget> second(modal);
        auto closeBoth = [second, first] {
            if (second)
                second->close();
            QTimer::singleShot(300, first, [first] { first->close(); });
        };
        if (popupView->isLoadFinished())
            closeBoth();
        else
            connect(popupView, &CefViewWidget::sLoadFinished, popupView, closeBoth);
    });

    view->runJs(QStringLiteral("openPopup();"));
    QTRY_COMPARE_WITH_TIMEOUT(answer.answered(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() && !first, 10000);

    QCOMPARE(pageIds.size(), 2);
    QVERIFY(clipboard);
    QVERIFY(pageIds.at(0) != pageIds.at(1));
    for (const QSize &size : minimumSizes)
        QCOMPARE(size, QSize(1024, 720));
    for (int id : pageIds)
        QVERIFY(!CefBridge::instance()->findAppView(id, -1));
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kPopupPagePath)), 2);
    // The product page stays registered.
    QCOMPARE(CefBridge::instance()->findAppView(view->pageId(), -1), view);
}

void TestProductWindow::popupTakesThePagesTitle()
{
    VelkoraMainWindow window;
    window.show();
    CefViewWidget *view = window.pageView();
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);

    QString before;
    QString after;
    ModalAutoAnswer answer([&](QWidget *modal) {
        // Closed also when a check below fails, or the test would hang.
        auto closing = qScopeGuard([modal] { modal->close(); });
        // The product's name until the page has told its own.
        before = modal->windowTitle();
        const auto titled = [modal] { return modal->windowTitle() == QLatin1String("Stand-in page"); };
        QTRY_VERIFY_WITH_TIMEOUT(titled(), 20000);
        after = modal->windowTitle();
    });
    view->runJs(QStringLiteral("openPopup();"));
    QTRY_COMPARE_WITH_TIMEOUT(answer.answered(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    QVERIFY2(before == AppInfo::instance()->appName() || before == QLatin1String("Stand-in page"), qPrintable(before));
    QCOMPARE(after, QStringLiteral("Stand-in page"));
}

void TestProductWindow::aboutOpensOnPagesSignal()
{
    VelkoraMainWindow window;
    window.show();
    QString opened;
    QWidget *parent = nullptr;
    ModalAutoAnswer answer([&](QWidget *modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        parent = modal->parentWidget();
        modal->close();
    });
    // Returns once the modal About run has ended.
    Pages::instance()->openAboutDialog();
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(opened, QStringLiteral("AboutDialog"));
    QCOMPARE(parent, &window);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestProductWindow::automaticCheckRunsOnce()
{
    const QString path = QString::fromLatin1(MakerStandIn::kUpdatePath);
    {
        // The check waits for its delay: far longer than this case runs.
        VelkoraMainWindow::setUpdateCheckDelayMs(60000);
        VelkoraMainWindow waiting;
        QVERIFY(runTimersDueWithin(200));
        // A check that had begun would still run or have asked the server.
        QVERIFY(!Upgrade::instance()->isChecking());
        QCOMPARE(m_server.requestCount(path), 0);
    }
    VelkoraMainWindow::setUpdateCheckDelayMs(400);
    QSignalSpy results(Upgrade::instance(), &Upgrade::sNotNeedUpgrade);
    VelkoraMainWindow window;
    QVERIFY(m_server.waitForRequests(path, 1, 5000));
    QVERIFY(results.wait(10000));
    // A second check would begin here, at once.
    window.onCheckUpdate();
    QVERIFY(!Upgrade::instance()->isChecking());
    QCOMPARE(m_server.requestCount(path), 1);
}

void TestProductWindow::noAutomaticCheckWhileUpgradeWindowOpen()
{
    VelkoraMainWindow::setUpdateCheckDelayMs(200);
    setUpgradeWindowOpen(true);
    VelkoraMainWindow window;
    // The window's check has come and gone without a transfer.
    QVERIFY(runTimersDueWithin(400));
    QVERIFY(!Upgrade::instance()->isChecking());
    // Closing the update window later does not bring the check back.
    setUpgradeWindowOpen(false);
    window.onCheckUpdate();
    QVERIFY(!Upgrade::instance()->isChecking());
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kUpdatePath)), 0);
}

void TestProductWindow::laterStartBringsWindowForward_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("fromTrayMenu"); // else a later start
    for (bool tray : {false, true}) {
        const char *how = tray ? "tray menu" : "later start";
        QTest::addRow("%s: in the tray", how) << QStringLiteral("tray") << tray;
        QTest::addRow("%s: minimised", how) << QStringLiteral("minimised") << tray;
        QTest::addRow("%s: maximised, minimised", how) << QStringLiteral("maximised, minimised") << tray;
        QTest::addRow("%s: behind another window", how) << QStringLiteral("behind") << tray;
    }
}

void TestProductWindow::laterStartBringsWindowForward()
{
    QFETCH(QString, place);
    QFETCH(bool, fromTrayMenu);

    WindowShell::setSystemTrayAvailableOverride(1);
    auto restore = qScopeGuard([] { WindowShell::setSystemTrayAvailableOverride(-1); });
    VelkoraMainWindow window;
    QWidget cover;
    QVERIFY(placeWindowForRaise(&window, window.shell(), place, &cover));

    if (fromTrayMenu)
        window.shell()->onShowTrayWindow(); // "Show Window", or a double click on the icon
    else
        window.onRaiseRequested(); // what start-up connects the single-instance guard's request to
    QTRY_VERIFY2_WITH_TIMEOUT(window.isVisible() && !window.isMinimized() && window.isActiveWindow(),
                              qPrintable(QStringLiteral("visible %1 minimised %2 active %3")
                                             .arg(window.isVisible())
                                             .arg(window.isMinimized())
                                             .arg(window.isActiveWindow())),
                              10000);
    QCOMPARE(window.isMaximized(), place.startsWith(QLatin1String("maximised")));
}

VELKORA_WEB_TEST_MAIN(TestProductWindow)
#include "tst_product_window.moc"
