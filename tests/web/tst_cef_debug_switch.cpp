// The browser layer never opens remote debugging, which every local account
// could reach: in debug mode F12 opens the developer tools in a window of
// the program instead. It sets the browser's environment before the
// application object exists and never afterwards, and a context that ends
// leaves the profile free for the next one.
#include "app/GlobalApplication.h"
#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

namespace {

// What the environment said after preparing without debug mode, although
// the program was started with remote debugging asked for.
bool g_openedWithoutDebugMode = false;

// The developer tools' views now open, of any page.
QList<QWebEngineView *> toolsViews()
{
    QList<QWebEngineView *> views;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *view = qobject_cast<QWebEngineView *>(widget);
        if (view && view->page()->inspectedPage())
            views << view;
    }
    return views;
}

QCefConfig debugConfig()
{
    QCefConfig config;
    config.setRemoteDebuggingPort(9333);
    config.setDebugMode(true);
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
    return config;
}

QByteArray browserEnvironment()
{
    QByteArray all;
    for (const char *name : {"QTWEBENGINE_REMOTE_DEBUGGING", "QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX"})
        all += name + QByteArrayLiteral("=") + qgetenv(name) + '\n';
    return all;
}

} // namespace

class TestCefDebugSwitch : public QObject
{
    Q_OBJECT
private slots:
    void debugModeOpensNoPort();
    void developerToolsInDebugModeOnly_data();
    void developerToolsInDebugModeOnly();
    void noDebugModeClosesThePort();
    void configDefaultsToNoDebug();
    void contextLeavesTheEnvironment();
    void laterContextServesTheBuiltinPages();
};

void TestCefDebugSwitch::debugModeOpensNoPort()
{
    QVERIFY2(!qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"), qgetenv("QTWEBENGINE_REMOTE_DEBUGGING"));
    QVERIFY(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--autoplay-policy=no-user-gesture-required"));
}

void TestCefDebugSwitch::developerToolsInDebugModeOnly_data()
{
    QTest::addColumn<bool>("debugMode");
    QTest::newRow("debug mode") << true;
    QTest::newRow("no debug mode") << false;
}

void TestCefDebugSwitch::developerToolsInDebugModeOnly()
{
    QFETCH(bool, debugMode);

    const QString program = QDir::tempPath() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(program));
    QDir(program + QStringLiteral("/debug")).removeRecursively();
    if (debugMode)
        QVERIFY(QDir().mkpath(program + QStringLiteral("/debug")));
    GlobalApplication::detectDebugMode(program);
    const auto restore = qScopeGuard([] { GlobalApplication::detectDebugMode(QString()); });
    QCOMPARE(GlobalApplication::isDebugMode(), debugMode);

    QWidget window;
    auto *view = new QWebEngineView(&window);
    view->setHtml(QStringLiteral("<p>inspected</p>"));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(view->focusProxy());
    QWidget *keys = view->focusProxy() ? view->focusProxy() : view;

    // The tools open on F12, in a window of the program's own, on the page
    // whose view has the key; a second F12 brings the same window back.
    QTest::keyClick(keys, Qt::Key_F12);
    if (!debugMode) {
        QVERIFY(toolsViews().isEmpty());
        return;
    }
    QCOMPARE(toolsViews().size(), 1);
    QWebEngineView *tools = toolsViews().first();
    const auto closeTools = qScopeGuard([tools] { delete tools; });
    QCOMPARE(tools->page()->inspectedPage(), view->page());
    QVERIFY(tools->isVisible());
    tools->hide();
    QTest::keyClick(keys, Qt::Key_F12);
    QCOMPARE(toolsViews(), QList<QWebEngineView *>{tools});
    QVERIFY(tools->isVisible());
}

void TestCefDebugSwitch::noDebugModeClosesThePort()
{
    QVERIFY(!g_openedWithoutDebugMode);
}

void TestCefDebugSwitch::configDefaultsToNoDebug()
{
    QVERIFY(!QCefConfig().debugMode());
}

void TestCefDebugSwitch::contextLeavesTheEnvironment()
{
    // Qt WebEngine's threads may run by now: a context whose configuration
    // differs still changes nothing in the environment.
    const QByteArray before = browserEnvironment();
    QCefConfig other;
    other.setRemoteDebuggingPort(9444);
    other.setDebugMode(true);
    other.setLogLevel(99);
    other.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    QCefContext context(qApp, 0, nullptr, &other);
    QCOMPARE(context.appliedSwitches(), QStringList{"renderer-process-limit=1"});
    QCOMPARE(browserEnvironment(), before);
}

void TestCefDebugSwitch::laterContextServesTheBuiltinPages()
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    const QByteArray scheme = QCefBuiltinPages::schemeName().toLatin1();
    const QCefConfig config = debugConfig();
    for (int round = 0; round < 2; ++round) {
        auto context = std::make_unique<QCefContext>(qApp, 0, nullptr, &config);
        const QWebEngineUrlSchemeHandler *handler = profile->urlSchemeHandler(scheme);
        QVERIFY2(handler, qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(handler->parent(), static_cast<QObject *>(context.get()));
        context.reset();
        QVERIFY(!profile->urlSchemeHandler(scheme));
    }
}

int main(int argc, char **argv)
{
    // Every change of the environment comes before the application object,
    // while this is the only thread. The first preparation stands for a
    // start outside debug mode from an environment that asks for debugging.
    QCefConfig plain;
    plain.setRemoteDebuggingPort(9333);
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "0.0.0.0:9333");
    QCefContext::prepareApplication(plain);
    g_openedWithoutDebugMode = qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING");
    QCefContext::prepareApplication(debugConfig());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    GlobalApplication app(argc, argv);
    TestCefDebugSwitch tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cef_debug_switch.moc"
