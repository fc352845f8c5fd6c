// A browser view made while the program's browser context does not exist
// (the program prepared the application, as it does first, but a quit came
// before the browser's start): it makes no page, so nothing loads in Qt
// WebEngine's default profile, outside the program's cache folder, user
// agent, scheme policy and hooks; and every call on it is answered safely.
#include "platform/cef/QCefContext.h"
#include "platform/cef/QCefView.h"
#include "tests/support/TestServer.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class TestCefViewWithoutContext : public QObject
{
    Q_OBJECT
private slots:
    void makesNoPage();
};

void TestCefViewWithoutContext::makesNoPage()
{
    QVERIFY(!QCefContext::instance());
    TestServer server;
    QVERIFY(server.start());
    const QString page = server.url(QStringLiteral("/page"));
    QWidget window;
    window.resize(300, 200);
    QTest::ignoreMessage(QtWarningMsg, "[QCefView] no browser context: the view makes no page");
    auto *view = new QCefView(page, nullptr, &window);
    view->resize(window.size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!view->webView());
    QVERIFY(window.findChildren<QWebEngineView *>().isEmpty());
    QVERIFY(window.findChildren<QWebEnginePage *>().isEmpty());
    view->navigateToUrl(page);
    view->browserReload();
    view->browserGoBack();
    view->browserStopLoad();
    QVERIFY(!view->browserCanGoBack());
    QVERIFY(!view->browserIsLoading());
    QVERIFY(!view->executeJavascript(QCefView::MainFrameID, QStringLiteral("1"), QString()));
    QVERIFY(!view->executeJavascriptWithResult(QCefView::MainFrameID, QStringLiteral("1"), QString(), QString()));
    QVERIFY(!view->triggerEvent(QCefEvent(QStringLiteral("ready"))));
    QVERIFY(view->currentUrl().isEmpty());
    QVERIFY(view->currentOrigin().isEmpty());
    QCOMPARE(server.requestCount(QStringLiteral("/page")), 0);
}

int main(int argc, char **argv)
{
    // As the program does before its application exists; the context that
    // would follow is never made.
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    TestCefViewWithoutContext test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cef_view_without_context.moc"
