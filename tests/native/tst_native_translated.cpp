// The native title bar, its option menu and the left navigation switched to
// German, Japanese and Polish: they retranslate while shown, and no text
// outgrows a widget of fixed width.
#include "tests/engine/DownloadFixture.h"
#include "tests/native/TitleBarHarness.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TranslatedTexts.h"
#include "tests/support/WebTestMain.h"

#include "native/MainMidWidget.h"
#include "store/Config.h"
#include "web/CefBridge.h"

#include <QMenu>
#include <QtTest>

using namespace TranslatedTexts;

class TestNativeTranslated : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void titleBarAndMenu_data();
    void titleBarAndMenu();
    void navigation_data();
    void navigation();
    void downloadPages_data();
    void downloadPages();

private:
    // Kept out of the slots section so that Qt Test doesn't run it as a test of its own.
    void languages();
    TestServer m_server;
    // Declared after m_server, so it is destroyed first, while the server it was built on still
    // exists.
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestNativeTranslated::initTestCase()
{
    // QVERIFY returns from the function on failure, so nothing below runs without a started
    // server.
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(DownloadFixture::setUp(m_server));
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
}

void TestNativeTranslated::cleanupTestCase()
{
    switchTo(QStringLiteral("en"));
    DownloadFixture::tearDown();
}

// Fills the table of the calling _data slot: one "code" column, with the language code doubling as
// the row name.
void TestNativeTranslated::languages()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("ja") << QStringLiteral("ja");
    QTest::newRow("pl") << QStringLiteral("pl");
}

void TestNativeTranslated::titleBarAndMenu_data()
{
    languages();
}

void TestNativeTranslated::titleBarAndMenu()
{
    QFETCH(QString, code);
    // The previous row leaves its own language active: without this, the "ja" row would start from
    // German texts.
    switchTo(QStringLiteral("en"));
    MainTitleWd *bar = nullptr;
    std::unique_ptr<BaseDialog> window(buildTitleBarWindow(&bar));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    checkBarAndMenu(bar, code, true);
}

void TestNativeTranslated::navigation_data()
{
    languages();
}

void TestNativeTranslated::navigation()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QWidget window;
    window.resize(1024, 660);
    auto *host = new MainMidWidget(&window);
    // 48 + 612 = 660, so the host fills the window below a 48-pixel strip at the top.
    host->setGeometry(0, 48, 1024, 612);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The left navigation: the pages beside it are families of their own.
    auto *navigation = host->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
    QVERIFY(navigation);
    // Has to be taken before the switch, as checkFamily compares against these English texts.
    const QVector<Shown> before = shownTexts(navigation);

    switchTo(code);
    checkFamily(before, code);
}

void TestNativeTranslated::downloadPages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QString>("page");
    // Three languages times three pages give nine rows, named like "de home". Each pairs the id
    // passed to onSwitchToPage with the object name used to find that page.
    for (const char *code : {"de", "ja", "pl"}) {
        QTest::addRow("%s home", code) << QString::fromLatin1(code) << 0x1 << QStringLiteral("mid_home_page");
        QTest::addRow("%s downloading", code) << QString::fromLatin1(code) << 0x80 << QStringLiteral("mid_downloadingwd");
        QTest::addRow("%s downloaded", code) << QString::fromLatin1(code) << 0x1000 << QStringLiteral("main_downloadedwd");
    }
}

void TestNativeTranslated::downloadPages()
{
    // The home, Downloading and Downloaded pages retranslate while shown,
    // the items of their choice boxes and the home page's search types too.
    QFETCH(QString, code);
    QFETCH(int, pageId);
    QFETCH(QString, page);
    switchTo(QStringLiteral("en"));
    QWidget window;
    window.resize(1024, 660);
    auto *host = new MainMidWidget(&window);
    host->setGeometry(0, 48, 1024, 612);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    host->onSwitchToPage(pageId, true);
    auto *shown = host->findChild<QWidget *>(page);
    // Finding the page isn't enough: it must also be visible, which proves that the id and the
    // object name of the row belong together.
    QVERIFY(shown && shown->isVisible());
    const QVector<Shown> before = shownTexts(shown);

    switchTo(code);
    checkFamily(before, code);
}

VELKORA_WEB_TEST_MAIN(TestNativeTranslated)
#include "tst_native_translated.moc"
