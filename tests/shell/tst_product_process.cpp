// The program as a process with every maker origin on the stand-in: it
// shows the product page, the page's message reaches the bridge from that
// page, and the automatic update check asks once after its delay.
#include "tests/support/MakerStandIn.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestServer.h"

#include <QRegularExpression>
#include <QtTest>

class TestProductProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void productPageAndUpdateCheck();
    void quitBeforeTheFirstFrame();
};

void TestProductProcess::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
}

void TestProductProcess::productPageAndUpdateCheck()
{
    TestServer server;
    QVERIFY(server.start());
    MakerStandIn standIn(server);
    const int delayMs = 3000;
    QProcessEnvironment env = standIn.environmentFor(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("VELKORA_TEST_UPDATE_CHECK_DELAY_MS"), QString::number(delayMs));
    // The program ends itself through its tray menu, on a timer armed at
    // its start: by its end the loop has run every timer due before, so a
    // second check would have been made. Long after the check: the page
    // must have announced itself first, which on a busy machine took
    // longer than the check and three seconds more (the program had ended
    // before it could).
    const int exitMs = 30000 * TestEnv::timeScale();
    env.insert(QStringLiteral("VELKORA_TEST_TRAY_EXIT_MS"), QString::number(exitMs));

    QElapsedTimer sinceStart;
    sinceStart.start();
    ProgramProcess program({}, TestEnv::programPath(), env);
    QVERIFY2(program.waitForOutput(QStringLiteral("/generate/?device=client\" page id ")), qPrintable(program.output()));
    const QRegularExpression pageLine(QStringLiteral("product page \"%1/generate/\\?device=client\" page id (\\d+)")
                                          .arg(QRegularExpression::escape(standIn.origin())));
    const QRegularExpressionMatch page = pageLine.match(program.output());
    QVERIFY2(page.hasMatch(), qPrintable(program.output()));

    // The stand-in page announces itself; the bridge accepts it from the
    // product page.
    const QString accepted = QStringLiteral("[BridgeNotifyWorker] \"%1\" from page %2")
                                 .arg(QLatin1String(MakerStandIn::kReadyKey), page.captured(1));
    QVERIFY2(program.waitForOutput(accepted, 60000), qPrintable(program.output()));

    const QString updatePath = QString::fromLatin1(MakerStandIn::kUpdatePath);
    QVERIFY2(server.waitForRequests(updatePath, 1, 60000), qPrintable(program.output()));
    QVERIFY2(sinceStart.elapsed() >= delayMs, qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(server.requests(updatePath).first().method, QByteArray("GET"));
    QVERIFY2(program.waitForOutput(QStringLiteral("[checkUpdate]")), qPrintable(program.output()));
    QCOMPARE(program.finish(exitMs + 60000), 0);
    QCOMPARE(server.requestCount(updatePath), 1);
}

void TestProductProcess::quitBeforeTheFirstFrame()
{
    // The tray's Exit on the event loop's first turn: the quit begins
    // before the window's first frame, and so before the browser's start,
    // which the quit leaves undone.
    TestServer server;
    QVERIFY(server.start());
    MakerStandIn standIn(server);
    QProcessEnvironment env = standIn.environmentFor(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("VELKORA_TEST_TRAY_EXIT_MS"), QStringLiteral("0"));
    ProgramProcess program({}, TestEnv::programPath(), env);
    QCOMPARE(program.finish(), 0);
    const QString output = program.output();
    const int quit = output.indexOf(QLatin1String("[exitApp]"));
    QVERIFY2(quit >= 0, qPrintable(output));
    QVERIFY2(output.indexOf(QLatin1String("product page"), quit) < 0, qPrintable(output));
    QVERIFY2(output.indexOf(QLatin1String("Sandboxing disabled"), quit) < 0, qPrintable(output));
}

QTEST_GUILESS_MAIN(TestProductProcess)
#include "tst_product_process.moc"
