// Closing the product window: the tray, quitting or staying as the batch
// question, the close tip and the tray setting decide; the mask under modal
// windows; the exit sequence with its wait for the batch worker and the
// "Exit" broadcast page; the program's tray "Exit" as a process.
#include "tests/support/CloseAnswer.h"
#include "tests/support/HoverContrast.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"

#include "account/Ad.h"
#include "app/AppConfig.h"
#include "app/StartupHelpers.h"
#include "app/LinkTranslatorManage.h"
#include "engine/DataManage.h"
#include "shell/VelkoraMainWindow.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "store/Database.h"
#include "web/CefBridge.h"
#include "web/FullFrameWebview.h"
#include "widgets/StdMessageBox.h"

#include <QAction>
#include <QFileDialog>
#include <QJsonArray>
#include <QMenu>
#include <QtTest>
#include <QTemporaryDir>

#include <atomic>

namespace {

std::atomic<bool> g_batchRunning{false};
// How often the exit asked whether the batch still runs.
std::atomic<int> g_batchAsked{0};

} // namespace

class TestProductClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void closeDecision_data();
    void closeDecision();
    void trayMenuAndDoubleClick();
    void trayMenuLanguageAndHover_data();
    void trayMenuLanguageAndHover();
    void mask_data();
    void mask();
    void quitWaitsForBatchWorker();
    void exitBroadcastPage();
    void trayExitEndsProgram();

private:
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    int m_quits = 0;
};

void TestProductClose::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([this] { ++m_quits; });
    WindowShell::setBatchRunningProbe([] {
        ++g_batchAsked;
        return g_batchRunning.load();
    });
    // Xvfb has no tray; the cases decide.
    WindowShell::setSystemTrayAvailableOverride(1);
}

void TestProductClose::init()
{
    m_quits = 0;
    g_batchRunning = false;
}

void TestProductClose::closeDecision_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("tipHidden");
    QTest::addColumn<bool>("traySetting");
    QTest::addColumn<bool>("trayExit");
    QTest::addColumn<QString>("answer"); // to the batch question or the close tip
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("asked");

    const QStringList question{"StdMessageBox"};
    const QStringList tip{"CloseTipDialog"};
    QTest::newRow("batch, No") << true << true << true << false << "No" << "stays" << question;
    QTest::newRow("batch, Yes, tray on") << true << false << true << false << "Yes" << "quit" << question;
    QTest::newRow("batch, tray Exit, No") << true << false << true << true << "No" << "stays" << question;
    QTest::newRow("tip hidden, tray on") << false << true << true << false << QString() << "tray" << QStringList();
    QTest::newRow("tip hidden, tray off") << false << true << false << false << QString() << "quit" << QStringList();
    QTest::newRow("tip: tray") << false << false << false << false << "tray" << "tray" << tip;
    QTest::newRow("tip: exit") << false << false << true << false << "exit" << "quit" << tip;
    QTest::newRow("tip rejected") << false << false << true << false << "reject" << "stays" << tip;
    QTest::newRow("tray Exit, tip enabled") << false << false << true << true << QString() << "quit" << QStringList();
    QTest::newRow("tray Exit, tip hidden") << false << true << true << true << QString() << "quit" << QStringList();
}

void TestProductClose::closeDecision()
{
    QFETCH(bool, batch);
    QFETCH(bool, tipHidden);
    QFETCH(bool, traySetting);
    QFETCH(bool, trayExit);
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    QFETCH(QStringList, asked);

    Config::instance()->setHideCloseTipDialog(tipHidden);
    Config::instance()->setUseSystemTrayWhenClose(traySetting);
    g_batchRunning = batch;

    VelkoraMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (trayExit)
        window.showMinimized();
    QStringList seen;
    ModalAutoAnswer reply([&](QWidget *modal) {
        seen << QString::fromLatin1(modal->metaObject()->className());
        // The batch ends once it is told to stop.
        if (answer == QLatin1String("Yes"))
            g_batchRunning = false;
        CloseAnswer::answer(modal, answer);
    });

    if (trayExit)
        window.onTrayClose();
    else
        window.close();

    if (outcome == QLatin1String("quit")) {
        // A later start, or the tray, asking for the window while the quit
        // runs leaves it closed.
        QVERIFY(window.shell()->isExiting());
        window.onRaiseRequested();
        window.onShowTrayWindow();
        QVERIFY(!window.isVisible());
        QTRY_COMPARE(m_quits, 1);
        QVERIFY(!window.isVisible());
    } else {
        QVERIFY(runTimersDueWithin(300));
        QCOMPARE(m_quits, 0);
        QVERIFY(!window.shell()->isExiting());
        if (outcome == QLatin1String("tray"))
            QVERIFY(!window.isVisible());
        else
            QVERIFY(window.isVisible());
    }
    QCOMPARE(seen, asked);
    // The tray's "Exit" with the tip enabled restores the window first.
    if (trayExit && !tipHidden && !batch)
        QVERIFY(!window.isMinimized());
    // The icon stays for the whole run.
    QVERIFY(window.shell()->trayIcon()->isVisible());
}

void TestProductClose::trayMenuAndDoubleClick()
{
    VelkoraMainWindow window;
    QMenu *menu = window.shell()->trayMenu();
    QCOMPARE(window.shell()->trayIcon()->contextMenu(), menu);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Show Window", "Exit"}));

    window.onShowTrayIcon();
    QVERIFY(!window.isVisible());
    window.onTrayActived(QSystemTrayIcon::Trigger);
    window.onTrayActived(QSystemTrayIcon::MiddleClick);
    QVERIFY(!window.isVisible());
    window.onTrayActived(QSystemTrayIcon::DoubleClick);
    QVERIFY(window.isVisible());

    // Without a tray the window is minimised instead, so it can come back.
    WindowShell::setSystemTrayAvailableOverride(0);
    window.onShowTrayIcon();
    WindowShell::setSystemTrayAvailableOverride(1);
    QVERIFY(window.isVisible());
    QTRY_VERIFY(window.isMinimized());
    menu->actions().at(0)->trigger();
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestProductClose::trayMenuLanguageAndHover_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << QStringLiteral("en") << QStringList{"Show Window", "Exit"};
    QTest::newRow("de") << QStringLiteral("de") << QStringList{"Fenster anzeigen", "Beenden"};
    QTest::newRow("ja") << QStringLiteral("ja") << QStringList{QStringLiteral("ウィンドウを表示"), QStringLiteral("終了")};
}

void TestProductClose::trayMenuLanguageAndHover()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    VelkoraMainWindow window;
    QMenu *menu = window.shell()->trayMenu();
    // The menu is built once: it follows a switch made while it exists.
    LinkTranslatorManage::instance()->load(code);
    QStringList shown;
    for (QAction *action : menu->actions())
        shown << action->text().remove(QChar(0x2060)); // the joiners that keep a word whole
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    QCOMPARE(shown, texts);

    // The entry under the pointer stays readable on its dark ground under
    // the program's own style sheet, whose menus mark an entry with a light
    // ground and dark text.
    qApp->setStyleSheet(brandStyleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    for (QAction *action : menu->actions()) {
        const double ratio = menuHoverRatio(menu, action);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(action->text()).arg(ratio)));
    }
}

void TestProductClose::mask_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("masked");

    QTest::newRow("modal dialog") << QString() << true;
    QTest::newRow("file dialog exists") << "file dialog" << false;
    QTest::newRow("toast shows") << "toast" << false;
    QTest::newRow("hidden toast") << "hidden toast" << true;
}

void TestProductClose::mask()
{
    QFETCH(QString, other);
    QFETCH(bool, masked);

    VelkoraMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::unique_ptr<QWidget> extra;
    if (other == QLatin1String("file dialog")) {
        extra = std::make_unique<QFileDialog>();
    } else if (other.endsWith(QLatin1String("toast"))) {
        extra = std::make_unique<QWidget>();
        extra->setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
        if (other == QLatin1String("toast"))
            extra->show();
    }

    QDialog modal(&window);
    modal.setModal(true);
    modal.show();
    QWidget *layer = nullptr;
    if (!masked) {
        QVERIFY(runTimersDueWithin(100));
        layer = window.shell()->maskLayer();
        QVERIFY(!layer || !layer->isVisible());
        return;
    }
    QTRY_VERIFY((layer = window.shell()->maskLayer()) && layer->isVisible());
    QVERIFY(layer->styleSheet().contains(QStringLiteral("rgba(16, 20, 23, 0.5)")));
    QCOMPARE(layer->geometry(), QRect(QPoint(0, 0), window.size()));
    modal.hide();
    QTRY_VERIFY(!layer->isVisible());
}

void TestProductClose::quitWaitsForBatchWorker()
{
    g_batchRunning = true;
    Database::instance()->setWorkState(1);
    // The batch worker is the manager's: a run that inserts has made it.
    DataManage *manager = DataManage::instance();
    VelkoraMainWindow window;
    window.exitApp();
    // The store's work state is reset as the exit starts.
    QCOMPARE(Database::instance()->workState(), 0);
    QTRY_COMPARE(manager->isWorkerRunning(), 0);
    // The exit has seen the batch running again after that, and what it
    // handed to this thread before has arrived.
    const int asked = g_batchAsked;
    QTRY_VERIFY(g_batchAsked > asked + 1);
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(m_quits, 0);
    g_batchRunning = false;
    QTRY_COMPARE(m_quits, 1);
    // Once exiting, nothing starts it again.
    window.exitApp();
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(m_quits, 1);
}

void TestProductClose::exitBroadcastPage()
{
    const QJsonObject first{{"Picture", "none"},
                            {"Text", "bye"},
                            {"Behavior", QJsonObject{{"ClickType", "browse"}, {"Url", m_server.url("/popup/")}}},
                            {"showBanner", false}};
    const QJsonObject rect{{"Bar", "Exit"}, {"Width", "300"}, {"Height", "60"},
                           {"Pos", QJsonObject{{"Direction", "RightBottom"}, {"Point", QJsonObject{{"X", 5}, {"Y", 7}}}}}};
    QVERIFY(Ad::instance()->parseAdData(QJsonArray{QJsonObject{{"Broadcasts", QJsonArray{first}}, {"BroadcastRect", rect}}}));
    QVERIFY(Ad::instance()->getAdItem(QStringLiteral("Exit")));

    VelkoraMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QRect pageGeometry;
    int quitsWhilePage = -1;
    ModalAutoAnswer reply(
        [&](QWidget *modal) {
            if (auto *page = qobject_cast<FullFrameWebview *>(modal)) {
                pageGeometry = page->geometry();
                quitsWhilePage = m_quits;
            }
            modal->close();
        },
        300);
    Config::instance()->setHideCloseTipDialog(true);
    Config::instance()->setUseSystemTrayWhenClose(false);
    const QRect windowGeometry = window.geometry();
    window.close();
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 15000);
    QCOMPARE(quitsWhilePage, 0);
    QCOMPARE(pageGeometry, windowGeometry);
}

void TestProductClose::trayExitEndsProgram()
{
    // Its own data folder: this test's program holds the shared one open,
    // with its browser profile and a download under way.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env =
        TestEnv::withOwnHome(m_standIn->environmentFor(QProcessEnvironment::systemEnvironment()), root.path());
    env.insert(QStringLiteral("VELKORA_TEST_TRAY_EXIT_MS"), QStringLiteral("4000"));
    ProgramProcess program({}, TestEnv::programPath(), env);
    QVERIFY2(program.waitForOutput(QStringLiteral("[quitApp]"), 60000), qPrintable(program.output()));
    QCOMPARE(program.finish(), 0);
    QVERIFY(!program.output().contains(QStringLiteral("closeTipDialog")));
}

VELKORA_WEB_TEST_MAIN(TestProductClose)
#include "tst_product_close.moc"
