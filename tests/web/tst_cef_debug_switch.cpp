// The browser layer never opens remote debugging, which every local account
// could reach, whatever the environment or the command line asks for: in
// debug mode F12 opens the developer tools in a window of the program
// instead. It sets the browser's environment before the
// application object exists and never afterwards, and a context that ends
// leaves the profile free for the next one.
#include "app/GlobalApplication.h"
#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"

#include <QApplication>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the environment said after preparing without debug mode, although
// the program was started with remote debugging asked for.
bool g_openedWithoutDebugMode = false;

// Ports on 127.0.0.1 that the environment's flags and the program's own
// arguments ask the browser to debug on.
quint16 g_environmentPort = 0;
quint16 g_argumentPort = 0;

// A port number nothing listens on now: bound on the loopback address to
// find one, and given back at once.
quint16 freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    quint16 port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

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
    void remoteDebuggingSwitchesLeave_data();
    void remoteDebuggingSwitchesLeave();
    void noPortListensAfterTheBrowserStarts();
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

void TestCefDebugSwitch::remoteDebuggingSwitchesLeave_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("kept");

    const QString none;
    QTest::newRow("port") << "--remote-debugging-port=9000" << none;
    QTest::newRow("one dash") << "-remote-debugging-port=9000" << none;
    QTest::newRow("value apart") << "--remote-debugging-port 9000 --disable-gpu" << "--disable-gpu";
    QTest::newRow("no value, next is a switch") << "--remote-debugging-port --disable-gpu" << "--disable-gpu";
    QTest::newRow("upper case") << "--REMOTE-Debugging-Port=9000" << none;
    QTest::newRow("quoted") << "\"--remote-debugging-port=9000\"" << none;
    QTest::newRow("quoted in the middle") << "--remote-\"debugging\"-port=9000" << none;
    QTest::newRow("white space inside quotes") << "\"\t--remote-debugging-port=9000 \"" << none;
    QTest::newRow("pipe") << "--remote-debugging-pipe" << none;
    QTest::newRow("pipe with format") << "--remote-debugging-pipe=cbor" << none;
    QTest::newRow("address and port") << "--remote-debugging-address=0.0.0.0 --remote-debugging-port=9000" << none;
    QTest::newRow("allowed origins") << "--remote-allow-origins=*" << none;
    QTest::newRow("allowed origins apart") << "--remote-allow-origins * --lang=de" << "--lang=de";
    QTest::newRow("others stay, quoted value too")
        << "--disable-gpu --remote-debugging-port=1 \"--user-agent=a b\" --lang=de"
        << "--disable-gpu \"--user-agent=a b\" --lang=de";
    QTest::newRow("not a switch") << "remote-debugging-port=9000" << "remote-debugging-port=9000";
}

void TestCefDebugSwitch::remoteDebuggingSwitchesLeave()
{
    QFETCH(QString, flags);
    QFETCH(QString, kept);
    const QStringList left = QCefContext::withoutRemoteDebugging(QCefContext::splitChromiumFlags(flags));
    QCOMPARE(QCefContext::joinChromiumFlags(left), kept);
    // What is written back reads as the same arguments.
    QCOMPARE(QCefContext::splitChromiumFlags(QCefContext::joinChromiumFlags(left)), left);
}

void TestCefDebugSwitch::noPortListensAfterTheBrowserStarts()
{
    QVERIFY(g_environmentPort != 0 && g_argumentPort != 0);

    // Chromium opens the port while the browser starts, before any page
    // has loaded.
    QWebEngineView view;
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.setHtml(QStringLiteral("<p>started</p>"));
    view.show();
    QVERIFY(loaded.wait(30000));
    for (const quint16 port : {g_environmentPort, g_argumentPort}) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        QVERIFY2(!probe.waitForConnected(5000), qPrintable(QStringLiteral("port %1 listens").arg(port)));
        QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
    }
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
    // start outside debug mode from an environment that asks for debugging,
    // on a port in the browser's flags as well as through Qt's variable.
    g_environmentPort = freeLoopbackPort();
    g_argumentPort = freeLoopbackPort();
    QCefConfig plain;
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "0.0.0.0:9333");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--remote-debugging-port=" + QByteArray::number(g_environmentPort));
    QCefContext::prepareApplication(plain);
    g_openedWithoutDebugMode = qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING");
    // The program's own arguments ask for a port too, which Chromium must
    // not get from them either. The test runner's arguments stay as they
    // were.
    QByteArray asked = "--remote-debugging-port=" + QByteArray::number(g_argumentPort);
    QVector<char *> programArgs(argv, argv + argc);
    programArgs.insert(1, asked.data());
    programArgs.append(nullptr);
    int programArgc = argc + 1;
    QCefContext::prepareApplication(debugConfig());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    GlobalApplication app(programArgc, programArgs.data());
    TestCefDebugSwitch tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cef_debug_switch.moc"
