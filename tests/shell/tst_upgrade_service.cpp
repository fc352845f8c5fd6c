// The update service against the maker stand-in and the real engine: the
// description table, failures, stalls, cancels, joined checks and the
// result tip.
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "engine/Zarovudoridera.h"
#include "shell/CheckUpdateDlg.h"
#include "shell/Upgrade.h"
#include "store/Database.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Short enough to let a stalled check run its full course in a test. The later waits are built on
// it: 2 * 1500 = 3000 ms after a stall, 1500 + 500 = 2000 ms after a cancel.
const int kWatchdogMs = 1500;

QByteArray desc(const QString &version, const QString &osVersion = QString())
{
    return MakerStandIn::description(version, osVersion);
}

} // namespace

// Counts a widget's shows and hides.
class ShowCounter : public QObject
{
public:
    int shows = 0;
    int hides = 0;

protected:
    // Adds 0 or 1 per event and returns false, so the watched widget still handles every event
    // itself. Only events that arrive after installEventFilter() are counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

// All cases share one Upgrade object, one server and one database, so init() must put back
// whatever a case may have changed. Upgrade's signals are turned into short texts in m_events, and
// the cases compare that list, which checks the kind, number and order of signals at once.
class TestUpgradeService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void descriptions_data();
    void descriptions();
    void versionRules_data();
    void versionRules();
    void stalledCheckFailsOnceAfterWatchdog();
    void progressRules();
    void notFoundFailsOnce();
    void lateCompletionIgnored();
    void cancelEndsCheckSilently();
    void twoChecksShareOneTransfer();
    void resultTipRule();
    void guideShowingKeepsResult();
    void automaticCheckLeavesUsersResult();

private:
    void record();
    bool waitForResult(int count = 1, int timeoutMs = 10000);

    // Declared before m_standIn, which is built on it, so that it is destroyed after it.
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    // Borrowed from Upgrade::instance(); the test never deletes it.
    Upgrade *m_upgrade = nullptr;
    QStringList m_events;
    QList<QMetaObject::Connection> m_connections;
};

void TestUpgradeService::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());

    // The running version these cases compare with.
    const QString config = QDir::tempPath() + QStringLiteral("/config.json");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"INFO_APP_VERSION": "10.0.1"})");
    // QFile buffers what is written. Closing it puts the text on disk before loadConfigJson()
    // opens the same path.
    file.close();
    AppInfo::instance()->loadConfigJson(config);
    // Every expected result in descriptions_data() is worked out against 10.0.1, so a wrong
    // running version must stop the run here.
    QCOMPARE(Upgrade::currentVersion(), QStringLiteral("10.0.1"));

    m_upgrade = Upgrade::instance();
    // Both times are set once and hold for the whole run, since init() does not touch them.
    m_upgrade->setWatchdogInterval(kWatchdogMs);
    m_upgrade->setParseDelay(50);
    // Connected once only. Doing it in init() would add another set of connections per case and
    // record every signal several times.
    record();
}

void TestUpgradeService::record()
{
    m_connections << connect(m_upgrade, &Upgrade::sCloseUpgradeCheck, this, [this] { m_events << "close"; });
    m_connections << connect(m_upgrade, &Upgrade::sNeedUpgrade, this, [this] { m_events << "need"; });
    m_connections << connect(m_upgrade, &Upgrade::sNotNeedUpgrade, this, [this](bool unsupported, const QString &version) {
        // Gives "not os 10.0.2" for an unsupported system. With an empty version the text would
        // end in a space, which trimmed() removes to leave "not newer".
        m_events << QStringLiteral("not %1 %2").arg(unsupported ? "os" : "newer", version).trimmed();
    });
    m_connections << connect(m_upgrade, &Upgrade::sUpgrade404, this, [this](int code) {
        m_events << QStringLiteral("404 %1").arg(code);
    });
}

void TestUpgradeService::init()
{
    // Also runs before each row of a data-driven case, so every row starts with an empty event
    // list.
    m_events.clear();
    // Cases that expect exactly one request must not count those of earlier cases.
    m_server.clearLog();
    // An empty local version stands for an unknown system, which passes any minimum.
    m_upgrade->setLocalOsVersion(QString());
    // With nothing recorded, a case can tell whether the check wrote the online version or left
    // the value alone.
    Database::instance()->setConfigValue(QStringLiteral("APP_VERSION"), QString());
}

void TestUpgradeService::cleanup()
{
    // No check may run into the next case.
    QTRY_VERIFY_WITH_TIMEOUT(!m_upgrade->isChecking(), 15000);
    // There may be no dialog yet if only silent checks have run. An open one is closed because
    // later cases test whether it is visible.
    if (CheckUpdateDlg *dialog = m_upgrade->checkDialog())
        dialog->close();
}

// Polls in 20 ms steps; qWait() runs the event loop, without which no network reply or timer would
// be handled. It returns as soon as count events are there, so it cannot notice surplus ones.
// Cases that care run the timers a little longer and then compare the whole list.
bool TestUpgradeService::waitForResult(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_events.size() < count && timer.elapsed() < timeoutMs)
        QTest::qWait(20);
    // Judged by the list and not by the clock, so an event that arrives during the last wait still
    // counts.
    return m_events.size() >= count;
}

void TestUpgradeService::descriptions_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("localOs");
    QTest::addColumn<QStringList>("events");
    // What APP_VERSION must hold afterwards: the online version when no upgrade is offered, still
    // empty when one is offered or the check fails.
    QTest::addColumn<QString>("stored");

    QTest::newRow("newer") << desc("10.0.2") << QString() << QStringList{"close", "need"} << QString();
    QTest::newRow("equal") << desc("10.0.1") << QString() << QStringList{"not newer"} << "10.0.1";
    // 10.1 has two parts and 10.0.1 has three, so it is not newer although 1 is above 0 in the
    // second part. It is recorded all the same.
    QTest::newRow("other part count") << desc("10.1") << QString() << QStringList{"not newer"} << "10.1";
    // 10.0.2 is newer than 10.0.1, but the local 8.1 is below the required 10, so the system
    // decides and the signal names the version that was refused.
    QTest::newRow("system too old") << desc("10.0.2", "10") << "8.1" << QStringList{"not os 10.0.2"} << "10.0.2";
    QTest::newRow("system new enough") << desc("10.0.2", "8.1") << "10" << QStringList{"close", "need"} << QString();
    // A body that cannot be read as a description ends with the same event as a failed transfer.
    QTest::newRow("not json") << QByteArray("<html>update</html>") << QString() << QStringList{"404 28"} << QString();
    // Valid JSON, but the top level is an array; the version inside it is not looked for.
    QTest::newRow("array") << QByteArray(R"([{"version":"10.0.2"}])") << QString() << QStringList{"404 28"} << QString();
}

void TestUpgradeService::descriptions()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, localOs);
    QFETCH(QStringList, events);
    QFETCH(QString, stored);

    m_standIn->setUpdateDescription(body);
    m_upgrade->setLocalOsVersion(localOs);
    m_upgrade->checkUpdate(false);
    // On a timeout the message lists the events that did arrive.
    QVERIFY2(waitForResult(events.size()), qPrintable(m_events.join(", ")));
    // Gives a surplus signal time to show up before the exact comparison below.
    QVERIFY(runTimersDueWithin(300));
    QCOMPARE(m_events, events);
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("APP_VERSION")), stored);
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kUpdatePath)), 1);
    QVERIFY(!m_upgrade->isChecking());
}

void TestUpgradeService::versionRules_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("osSupported");

    // newer: a online against b running; osSupported: a local against b
    // minimum. Different part counts are never newer, but a missing part of
    // a system version counts as 0.
    QTest::newRow("10 vs 8.1") << "10" << "8.1" << false << true;
    // 8 is read as 8.0, and 0 is below 1, so the system is too old.
    QTest::newRow("8 vs 8.1") << "8" << "8.1" << false << false;
    QTest::newRow("8.1 vs 8.1") << "8.1" << "8.1" << false << true;
    QTest::newRow("11 vs 6.1") << "11" << "6.1" << false << true;
    QTest::newRow("11 vs 10") << "11" << "10" << true << true;
    // The part counts differ, so it is not newer; as a system version 10.0 becomes 10.0.0 and
    // 10.0.1 passes.
    QTest::newRow("10.0.1 vs 10.0") << "10.0.1" << "10.0" << false << true;
    // Parts are compared as numbers: 10 is above 9, while as text "10" would sort before "9".
    QTest::newRow("10.0.10 vs 10.0.9") << "10.0.10" << "10.0.9" << true << true;
    QTest::newRow("10.0.0 vs 10.0") << "10.0.0" << "10.0" << false << true;
    // The x is read as 0, which leaves 10.0.1 against 10.0.0, and the last part decides.
    QTest::newRow("letters count 0") << "10.x.1" << "10.0.0" << true << true;
    // The first differing part settles it: 9 is below 10, and the larger parts after it do not
    // matter.
    QTest::newRow("older") << "9.9.9" << "10.0.0" << false << false;
}

void TestUpgradeService::versionRules()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, newer);
    QFETCH(bool, osSupported);
    QCOMPARE(Upgrade::versionNewer(a, b), newer);
    QCOMPARE(Upgrade::osVersionSupported(a, b), osSupported);
    // An unknown system, or no minimum, passes.
    QVERIFY(Upgrade::osVersionSupported(QString(), b));
    QVERIFY(Upgrade::osVersionSupported(a, QString()));
}

void TestUpgradeService::stalledCheckFailsOnceAfterWatchdog()
{
    // The server never finishes its answer, so only the watchdog can end this check.
    m_standIn->setUpdateRoute(TestServer::Route::stalled());
    QElapsedTimer timer;
    timer.start();
    m_upgrade->checkUpdate(true);
    CheckUpdateDlg *dialog = m_upgrade->checkDialog();
    // The dialog must already be up when checkUpdate(true) returns, as no event loop has run in
    // between.
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(waitForResult(1, 8000));
    // Proves that the watchdog ended the check and not some earlier failure: at least 1450 ms,
    // with 50 ms allowed for timer inaccuracy.
    QVERIFY2(timer.elapsed() >= kWatchdogMs - 50, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_events, QStringList{"404 28"});
    QVERIFY(!dialog->isVisible());
    // 3000 ms is time for a second watchdog round, so a timer that repeated would add another
    // event.
    QVERIFY(runTimersDueWithin(2 * kWatchdogMs));
    QCOMPARE(m_events.size(), 1);
}

void TestUpgradeService::progressRules()
{
    // The stalled route keeps a transfer open without progress of its own, so the signals emitted
    // by hand below are what moves the bar.
    m_standIn->setUpdateRoute(TestServer::Route::stalled());
    m_upgrade->checkUpdate(true);
    CheckUpdateDlg *dialog = m_upgrade->checkDialog();
    // The signals carry the id of the transfer they belong to; this one makes them count as the
    // running check's.
    const int id = m_upgrade->lastCallbackId();
    Zarovudoridera *engine = Zarovudoridera::instance();
    QCOMPARE(dialog->progress(), 0);
    // Another transfer, one thread of it, and a total of 0 change nothing.
    emit engine->sDownloading(id + 1000, 1, -1, 1000, 0, 500, 0);
    emit engine->sDownloading(id, 1, 0, 1000, 0, 500, 0);
    emit engine->sDownloading(id, 1, -1, 0, 0, 0, 0);
    // A begin with status 404 must not move the bar either.
    emit engine->sDownloadBegin(id, 404, 0, false);
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(dialog->progress(), 0);
    // A begin with status 200 lifts the bar to 35 before any bytes are reported.
    emit engine->sDownloadBegin(id, 200, 1000, false);
    QTRY_COMPARE(dialog->progress(), 35);
    // 420 of 1000 bytes is 42 percent.
    emit engine->sDownloading(id, 1, -1, 1000, 0, 420, 0);
    QTRY_COMPARE(dialog->progress(), 42);
    // An unknown size counts as 100 KiB.
    emit engine->sDownloading(id, 1, -1, -1, 0, 51200, 0);
    QTRY_COMPARE(dialog->progress(), 50);
    // Ends the check now; otherwise cleanup() would have to wait for the watchdog.
    m_upgrade->onCancelChekcUpdate();
}

void TestUpgradeService::notFoundFailsOnce()
{
    m_standIn->setUpdateRoute(TestServer::Route::json("", 404));
    m_upgrade->checkUpdate(true);
    QVERIFY(waitForResult(1, 8000));
    // The first word only marks the sUpgrade404 signal. The code beside it is 28 and not the HTTP
    // status.
    QCOMPARE(m_events, QStringList{"404 28"});
    QVERIFY(!m_upgrade->checkDialog()->isVisible());
    QVERIFY(!m_upgrade->isChecking());
    // The watchdog was stopped with the failure: nothing follows it.
    QVERIFY(runTimersDueWithin(kWatchdogMs + 500));
    QCOMPARE(m_events.size(), 1);
}

void TestUpgradeService::lateCompletionIgnored()
{
    m_standIn->setUpdateRoute(TestServer::Route::stalled());
    m_upgrade->checkUpdate(false);
    // The watchdog ends the check here, before the engine reports anything.
    QVERIFY(waitForResult(1, 8000));
    QCOMPARE(m_events, QStringList{"404 28"});

    // A readable description is there, and the engine reports the transfer
    // done after all.
    QFile file(Upgrade::descriptionPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A version above 10.0.1, so if the late signal were taken up, "close" and "need" would join
    // the list.
    file.write(desc("10.0.2"));
    file.close();
    // The id still matches the transfer that was given up, so the id alone cannot be the reason
    // for ignoring the signal.
    emit Zarovudoridera::instance()->sDownloadDone(m_upgrade->lastCallbackId(), -1);
    // Well beyond the 50 ms parse delay, so a parse that had been started would have finished.
    QVERIFY(runTimersDueWithin(500));
    QCOMPARE(m_events, QStringList{"404 28"});
}

void TestUpgradeService::cancelEndsCheckSilently()
{
    m_standIn->setUpdateRoute(TestServer::Route::stalled());
    m_upgrade->checkUpdate(true);
    CheckUpdateDlg *dialog = m_upgrade->checkDialog();
    QVERIFY(dialog->isVisible());
    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("progress_btn"));
    QVERIFY(cancel && cancel->isVisible());
    cancel->click();
    // Hidden and idle as soon as click() returns, without waiting for the event loop.
    QVERIFY(!dialog->isVisible());
    QVERIFY(!m_upgrade->isChecking());
    // If the cancel left the watchdog running, "404 28" would arrive in this time.
    QVERIFY(runTimersDueWithin(kWatchdogMs + 500));
    QVERIFY2(m_events.isEmpty(), qPrintable(m_events.join(", ")));
}

void TestUpgradeService::twoChecksShareOneTransfer()
{
    TestServer::Route slow = TestServer::Route::json(desc("10.0.1"));
    // Holds the first answer back so that the second checkUpdate() finds a check still running.
    slow.delayMs = 400;
    m_standIn->setUpdateRoute(slow);
    m_upgrade->checkUpdate(false);
    m_upgrade->checkUpdate(true);
    QVERIFY(m_upgrade->checkDialog()->isVisible());
    QVERIFY(waitForResult(1, 8000));
    // Longer than the 400 ms delay, so a second transfer would have been answered by now and seen
    // below.
    QVERIFY(runTimersDueWithin(600));
    QCOMPARE(m_events, QStringList{"not newer"});
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kUpdatePath)), 1);
    // The joined check asked for the dialog: the result tip shows.
    auto *tip = m_upgrade->checkDialog()->findChild<QLabel *>(QStringLiteral("tip_txt_lab"));
    QCOMPARE(tip->text(), QStringLiteral("You're on the latest version 10.0.1"));
    QVERIFY(m_upgrade->checkDialog()->isVisible());
}

void TestUpgradeService::resultTipRule()
{
    // A cancel forgets that an earlier check asked for the dialog.
    m_standIn->setUpdateRoute(TestServer::Route::stalled());
    m_upgrade->checkUpdate(true);
    m_upgrade->onCancelChekcUpdate();
    CheckUpdateDlg *dialog = m_upgrade->checkDialog();

    m_standIn->setUpdateDescription(desc("10.0.1"));
    // The same version as the online one, so the silent check has nothing new to tell.
    Database::instance()->setConfigValue(QStringLiteral("APP_VERSION"), QStringLiteral("10.0.1"));
    m_upgrade->checkUpdate(false);
    QVERIFY(waitForResult());
    QVERIFY(runTimersDueWithin(200));
    QVERIFY2(!dialog->isVisible(), "a silent check shows no tip for the version it already recorded");

    // Online version newer than the recorded one: the tip shows anyway.
    m_events.clear();
    // 9.0.0 is below the online 10.0.1, which is enough to show the tip although nobody asked for
    // the dialog.
    Database::instance()->setConfigValue(QStringLiteral("APP_VERSION"), QStringLiteral("9.0.0"));
    m_upgrade->checkUpdate(false);
    QVERIFY(waitForResult());
    QTRY_VERIFY(dialog->isVisible());
    // Showing the tip also records the version, which is what keeps the next silent check quiet.
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("APP_VERSION")), QStringLiteral("10.0.1"));
}

// The user's check answered "latest version" and its result is still open
// when the automatic check runs: that one neither hides nor shows it again
// (it came back as a second window to close), and once the user has closed
// it an automatic check shows nothing.
void TestUpgradeService::automaticCheckLeavesUsersResult()
{
    m_standIn->setUpdateDescription(desc("10.0.1"));
    Database::instance()->setConfigValue(QStringLiteral("APP_VERSION"), QStringLiteral("10.0.1"));
    m_upgrade->checkUpdate(true);
    QVERIFY(waitForResult());
    CheckUpdateDlg *dialog = m_upgrade->checkDialog();
    QTRY_VERIFY(dialog->isVisible());
    ShowCounter counter;
    // Installed after the dialog is up, so the showing the user asked for is not counted.
    dialog->installEventFilter(&counter);
    // References, so the checks below read the current counts and not a copy taken here.
    const int &shows = counter.shows;
    const int &hides = counter.hides;

    // Emptied so that waitForResult() waits for the automatic check's answer and does not return
    // on the earlier one.
    m_events.clear();
    m_upgrade->checkUpdate(false);
    QVERIFY(waitForResult());
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(dialog->isVisible());
    QCOMPARE(shows, 0);
    QCOMPARE(hides, 0);

    // No check is running now; the call closes the open result.
    m_upgrade->onCancelChekcUpdate();
    QVERIFY(!dialog->isVisible());
    m_events.clear();
    m_upgrade->checkUpdate(false);
    QVERIFY(waitForResult());
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(!dialog->isVisible());
    // Only shows is compared here, because closing the dialog has itself raised hides.
    QCOMPARE(shows, 0);
}

// The download guide is up when a check answers: what it found is kept,
// and its tip waits for the guide to go.
void TestUpgradeService::guideShowingKeepsResult()
{
    QDialog guide;
    guide.setModal(true);
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    // Upgrade is told about the guide through this flag, which the test has to set and clear
    // itself.
    m_upgrade->setGuideShowing(true);

    m_standIn->setUpdateDescription(desc("10.0.2"));
    m_upgrade->checkUpdate(false);
    // An offered upgrade sends two signals, so one event would not be the whole answer.
    QVERIFY(waitForResult(2));
    QCOMPARE(m_events, (QStringList{"close", "need"}));

    // The version this program runs, newer than the one last recorded: the
    // tip that says so waits.
    m_events.clear();
    // Without this older value a silent check would show no tip at all, and the wait for the guide
    // would not be tested.
    Database::instance()->setConfigValue(QStringLiteral("APP_VERSION"), QStringLiteral("9.0.0"));
    m_standIn->setUpdateDescription(desc("10.0.1"));
    m_upgrade->checkUpdate(false);
    QVERIFY(waitForResult());
    QCOMPARE(m_events, QStringList{"not newer"});
    QVERIFY(runTimersDueWithin(500));
    QVERIFY(!m_upgrade->checkDialog()->isVisible());

    guide.close();
    // Clearing the flag releases the tip that was held back; no new check is started.
    m_upgrade->setGuideShowing(false);
    QTRY_VERIFY(m_upgrade->checkDialog()->isVisible());
}

// Creates a QApplication, which the dialogs need. The moc output is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUpgradeService)
#include "tst_upgrade_service.moc"
