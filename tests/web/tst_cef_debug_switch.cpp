// The browser layer opens remote debugging only when the configuration it is
// handed says the program runs in debug mode, and then on loopback only.
#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"

#include <QApplication>
#include <QtTest>

class TestCefDebugSwitch : public QObject
{
    Q_OBJECT
private slots:
    void debugModeOpensLoopbackPort();
    void configDefaultsToNoDebug();
};

void TestCefDebugSwitch::debugModeOpensLoopbackPort()
{
    QCOMPARE(qgetenv("QTWEBENGINE_REMOTE_DEBUGGING"), QByteArray("127.0.0.1:9333"));
}

void TestCefDebugSwitch::configDefaultsToNoDebug()
{
    QVERIFY(!QCefConfig().debugMode());
}

int main(int argc, char **argv)
{
    QCefContext::prepareApplication();
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    QApplication app(argc, argv);
    {
        // Without the debug switch a port in the configuration opens nothing.
        QCefConfig config;
        config.setRemoteDebuggingPort(9333);
        QCefContext context(&app, argc, argv, &config);
        if (qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"))
            qFatal("remote debugging opened without debug mode");
    }
    QCefConfig config;
    config.setRemoteDebuggingPort(9333);
    config.setDebugMode(true);
    QCefContext context(&app, argc, argv, &config);
    TestCefDebugSwitch tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cef_debug_switch.moc"
