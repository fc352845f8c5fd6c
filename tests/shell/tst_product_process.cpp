// The program as a process with every maker origin on the stand-in: it
// shows the product page, the page's message reaches the bridge from that
// page, and the automatic update check asks once after its delay; a quit at
// each step of its start ends it whole.
#include "tests/support/MakerStandIn.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestProductProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void productPageAndUpdateCheck();
    void quitAtEachStepOfTheStart_data();
    void quitAtEachStepOfTheStart();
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

namespace {

// The processes whose environment names home: a program started with it
// and whatever that started, its browser's helpers included.
QStringList processesOfHome(const QString &home)
{
    QStringList found;
    const QByteArray entry = "HOME=" + QFile::encodeName(home);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        bool number = false;
        pid.toInt(&number);
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!number || !environment.open(QIODevice::ReadOnly))
            continue;
        if (!environment.readAll().split('\0').contains(entry))
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        command.open(QIODevice::ReadOnly);
        found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(command.readAll().replace('\0', ' '));
    }
    return found;
}

// The list of broadcasts a last run left in the store at dataFolder: an
// "Exit" one whose page is exitPage.
bool cacheExitBroadcast(const QString &dataFolder, const QString &exitPage)
{
    const QJsonObject first{{"Picture", "none"},
                            {"Text", "bye"},
                            {"Behavior", QJsonObject{{"ClickType", "browse"}, {"Url", exitPage}}},
                            {"showBanner", false}};
    const QJsonObject rect{{"Bar", "Exit"}, {"Width", "300"}, {"Height", "60"},
                           {"Pos", QJsonObject{{"Direction", "RightBottom"}, {"Point", QJsonObject{{"X", 5}, {"Y", 7}}}}}};
    const QString list = QString::fromUtf8(
        QJsonDocument(QJsonArray{QJsonObject{{"Broadcasts", QJsonArray{first}}, {"BroadcastRect", rect}}}).toJson());
    const QString name = QStringLiteral("last_run_store");
    bool cached = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dataFolder + QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM config WHERE param = 'ad_data'"));
            query.exec();
            query.prepare(QStringLiteral("INSERT INTO config(param, value) VALUES('ad_data', ?)"));
            query.addBindValue(list);
            cached = query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return cached;
}

} // namespace

void TestProductProcess::quitAtEachStepOfTheStart_data()
{
    QTest::addColumn<bool>("exitBroadcastCached"); // by a last run
    QTest::addColumn<bool>("pageMade"); // the quit comes once the product page is made, else on the first turn
    QTest::newRow("first turn") << false << false;
    QTest::newRow("first turn, an exit broadcast cached") << true << false;
    QTest::newRow("product page made") << false << true;
}

// A quit at each step of the start ends the program and all it started.
// Before the browser's start (the tray's Exit on the event loop's first
// turn, before the window's first frame) the quit leaves the browser
// unstarted: no page loads, the exit broadcast's neither, which would load
// outside the program's browser context, and nothing that binds to that
// context is made.
void TestProductProcess::quitAtEachStepOfTheStart()
{
    QFETCH(bool, exitBroadcastCached);
    QFETCH(bool, pageMade);
    TestServer server;
    QVERIFY(server.start());
    MakerStandIn standIn(server);
    const QString exitPath = QStringLiteral("/exit-broadcast/");
    server.setRoute(exitPath, TestServer::Route::text("<html>bye</html>", "text/html"));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env =
        TestEnv::withOwnHome(standIn.environmentFor(QProcessEnvironment::systemEnvironment()), root.path());
    const QString home = env.value(QStringLiteral("HOME"));
    if (exitBroadcastCached) {
        // The last run, which left its store.
        QProcessEnvironment last = env;
        last.insert(QStringLiteral("VELKORA_TEST_TRAY_EXIT_MS"), QStringLiteral("0"));
        ProgramProcess program({}, TestEnv::programPath(), last);
        QCOMPARE(program.finish(), 0);
        QVERIFY(cacheExitBroadcast(env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/velkora"),
                                   server.url(exitPath)));
    }
    if (!pageMade)
        env.insert(QStringLiteral("VELKORA_TEST_TRAY_EXIT_MS"), QStringLiteral("0"));

    ProgramProcess program({}, TestEnv::programPath(), env);
    if (pageMade) {
        QVERIFY2(program.waitForOutput(QStringLiteral("[VelkoraMainWindow] product page")), qPrintable(program.output()));
        program.terminate();
    }
    QCOMPARE(program.finish(), 0);
    const QString output = program.output();
    const int quit = output.indexOf(QLatin1String("[exitApp]"));
    QVERIFY2(quit >= 0, qPrintable(output));
    QVERIFY2(output.indexOf(QLatin1String("product page"), quit) < 0, qPrintable(output));
    QVERIFY2(output.indexOf(QLatin1String("Sandboxing disabled"), quit) < 0, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("no browser context")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("exit broadcast page")), qPrintable(output));
    QCOMPARE(server.requestCount(exitPath), 0);
    // Qt WebEngine's own default profile never started: its cache folder
    // is not there.
    QVERIFY(!QFileInfo::exists(env.value(QStringLiteral("XDG_CACHE_HOME")) + QStringLiteral("/velkora/QtWebEngine")));
    // Whatever the program started ends with it.
    QTRY_VERIFY2_WITH_TIMEOUT(processesOfHome(home).isEmpty(), qPrintable(processesOfHome(home).join('\n')), 30000);
}

QTEST_GUILESS_MAIN(TestProductProcess)
#include "tst_product_process.moc"
