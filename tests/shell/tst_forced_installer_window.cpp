// The forced update's installer window with the real engine against the
// maker stand-in: the action button that shows only once ready or after a
// failure, the launch through a recording launcher, resuming after an
// engine failure, a new download after a failed verification, a window
// that cannot be dismissed, and its exit question.
#include "tests/support/ElevatableHelpers.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "platform/os/ElevatedLaunch.h"
#include "shell/InstallerDownload.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "shell/UpgradeProgressForce10Dlg.h"
#include "store/Config.h"
#include "store/Database.h"
#include "widgets/StdLabel.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include <unistd.h>

namespace {

constexpr int kDownloadTimeoutMs = 20000;
const QString kCacheFlag = QStringLiteral("cache/clear_web_cache_flag");

} // namespace

class TestForcedInstallerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonShowsOnlyWhenReady();
    void retryAfterEngineFailureDownloadsAgain();
    void retryAfterFailedVerificationStartsAnew();
    void escapeAndSystemCloseIgnored();
    void notInstalledKeepsVerifiedInstaller();
    void brokenHelperKeepsVerifiedInstaller();
    void exitQuestion_data();
    void exitQuestion();

private:
    UpgradeProgressForce10Dlg *openWindow();
    static bool buttonShown(UpgradeProgressForce10Dlg *window)
    {
        return window->form().retryBtnLabel->isVisible();
    }

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    RecordingLauncher m_launcher;
    // The program's helper where the program elevates it.
    ElevatableHelpers m_helpers;
    QPointer<UpgradeProgressForce10Dlg> m_window;
    int m_quits = 0;
};

void TestForcedInstallerWindow::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    Config::setQuitHook([this] { ++m_quits; });
    QVERIFY(m_launcher.install());
}

void TestForcedInstallerWindow::init()
{
    m_launcher.reset();
    m_quits = 0;
    ElevatedLaunch::setHelperPathForTest(m_helpers.programHelper());
    m_standIn->setInstaller(MakerStandIn::installerBody(), MakerStandIn::sign(MakerStandIn::installerBody()));
    m_server.clearLog();
}

void TestForcedInstallerWindow::cleanup()
{
    const QString path = InstallerDownload::installerPath();
    delete m_window;
    ElevatedLaunch::setHelperPathForTest(QString());
    // A cancelled running task removes its file when its thread ends.
    QElapsedTimer waited;
    waited.start();
    while (QFile::exists(path) && waited.elapsed() < 2000)
        QTest::qWait(50);
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".sig"));
}

UpgradeProgressForce10Dlg *TestForcedInstallerWindow::openWindow()
{
    m_window = new UpgradeProgressForce10Dlg(nullptr);
    m_window->show();
    return m_window;
}

void TestForcedInstallerWindow::buttonShowsOnlyWhenReady()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    // The forced window leaves the web cache alone, unlike the optional one.
    Database::instance()->setConfigValue(kCacheFlag, QStringLiteral("1"));
    Database::instance()->setConfigValue(QStringLiteral("version_upgrade_success_dialog"), QStringLiteral("0"));
    UpgradeProgressForce10Dlg *window = openWindow();
    // Connected before the event loop runs, so the completion is seen.
    auto *download = window->findChild<InstallerDownload *>();
    QVERIFY(download);
    QElapsedTimer sinceCompletion;
    connect(download, &InstallerDownload::sCompleted, this, [&sinceCompletion] { sinceCompletion.start(); });
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!buttonShown(window));
    QTRY_VERIFY_WITH_TIMEOUT(sinceCompletion.isValid(), kDownloadTimeoutMs);
    QCOMPARE(window->form().progressLabel->text(), QStringLiteral("100%"));
    QVERIFY(!buttonShown(window));
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("version_upgrade_success_dialog")),
             QStringLiteral("1"));

    // Only lower bounds: on a busy machine every step may come late.
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.launches().size(), 1, 20000);
    QVERIFY(sinceCompletion.elapsed() >= UpgradeProgress10Dlg::kLaunchDelayMs - 20);
    // The launcher starts the update helper on the file and its signature.
    const QString path = QFileInfo(download->path()).absoluteFilePath();
    QCOMPARE(m_launcher.launches().first(),
             QStringList({QFileInfo(m_helpers.programHelper()).canonicalFilePath(), path, path + QStringLiteral(".sig")}).join(QLatin1Char(' ')));

    QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), 20000);
    QVERIFY2(sinceCompletion.elapsed() >= UpgradeProgress10Dlg::kReadyDelayMs - 20,
             qPrintable(QString::number(sinceCompletion.elapsed())));
    QVERIFY(buttonShown(window));
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Install"));
    QVERIFY(window->isVisible());

    // Each click launches again half a second later: no click guard here.
    emit window->form().retryBtnLabel->sClicked();
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.launches().size(), 2, 20000);
    emit window->form().retryBtnLabel->sClicked();
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.launches().size(), 3, 20000);
    QCOMPARE(Database::instance()->getConfigValue(kCacheFlag), QStringLiteral("1"));
    QVERIFY(window->isVisible());
}

void TestForcedInstallerWindow::retryAfterEngineFailureDownloadsAgain()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath),
                      TestServer::Route::text(QByteArray(), "text/plain", 404));
    UpgradeProgressForce10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(buttonShown(window), kDownloadTimeoutMs);
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Retry"));
    QVERIFY(window->form().failedLabel->isVisible());
    QVERIFY(!window->form().progressLabel->isVisible());
    // The heading no longer says it downloads.
    QCOMPARE(window->form().label->text(), QStringLiteral("Update Failed"));
    const int failedId = window->callbackId();

    m_standIn->setInstaller(MakerStandIn::installerBody(), MakerStandIn::sign(MakerStandIn::installerBody()));
    emit window->form().retryBtnLabel->sClicked();
    QVERIFY(!buttonShown(window));
    QVERIFY(!window->form().failedLabel->isVisible());
    QVERIFY(window->form().progressLabel->isVisible());
    QCOMPARE(window->form().label->text(), QStringLiteral("Downloading Updates"));
    // The engine ends a failed transfer for good: the download starts
    // again, and the new task's reports are the ones that count.
    QVERIFY(window->callbackId() != failedId);
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.launches().size(), 1, kDownloadTimeoutMs);
    QCOMPARE(window->form().progressLabel->text(), QStringLiteral("100%"));
    QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), 20000);
}

void TestForcedInstallerWindow::retryAfterFailedVerificationStartsAnew()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    QByteArray tampered = MakerStandIn::installerBody();
    tampered[1000] = char(tampered.at(1000) ^ 0x5a);
    m_standIn->setInstaller(tampered, MakerStandIn::sign(MakerStandIn::installerBody()));
    UpgradeProgressForce10Dlg *window = openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->form().failedLabel->isVisible(), kDownloadTimeoutMs);
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Retry"));
    QVERIFY(window->form().textBrowser->toPlainText().contains(QStringLiteral("could not be verified")));
    QVERIFY(!QFile::exists(window->findChild<InstallerDownload *>()->path()));
    // The ready step that was pending does not turn the button into "Install".
    QVERIFY(runTimersDueWithin(UpgradeProgress10Dlg::kReadyDelayMs + 300));
    QVERIFY(!window->isInstallReady());
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Retry"));
    const int failedId = window->callbackId();

    // The files are gone, so Retry downloads anew rather than resuming.
    m_standIn->setInstaller(MakerStandIn::installerBody(), MakerStandIn::sign(MakerStandIn::installerBody()));
    emit window->form().retryBtnLabel->sClicked();
    QVERIFY(window->callbackId() != failedId);
    QVERIFY(!window->form().textBrowser->toPlainText().contains(QStringLiteral("could not be verified")));
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.launches().size(), 1, kDownloadTimeoutMs);
    QVERIFY(m_server.requestCount(QString::fromLatin1(MakerStandIn::kInstallerPath)) >= 2);
}

void TestForcedInstallerWindow::escapeAndSystemCloseIgnored()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    UpgradeProgressForce10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int id = window->callbackId();
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    // What Alt+F4 sends through the window system.
    QCloseEvent systemClose;
    QApplication::sendEvent(window, &systemClose);
    QVERIFY(!systemClose.isAccepted());
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(window->result(), 0);
    // The download went on and ends in the launch.
    QCOMPARE(window->callbackId(), id);
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.launches().size(), 1, kDownloadTimeoutMs);
    QCOMPARE(m_quits, 0);
}

void TestForcedInstallerWindow::notInstalledKeepsVerifiedInstaller()
{
    // A helper under the temporary folder, which everyone may write to, as
    // a build outside an install has it: never elevated.
    ElevatedLaunch::setHelperPathForTest(QDir::tempPath() + QStringLiteral("/velkora-update-helper"));
    UpgradeProgressForce10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser *text = window->form().textBrowser;
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(QStringLiteral("The verified installer has been saved here")),
                             kDownloadTimeoutMs);
    const QString path = QFileInfo(window->findChild<InstallerDownload *>()->path()).absoluteFilePath();
    QVERIFY(text->toPlainText().contains(QDir::toNativeSeparators(path)));
    QVERIFY(QFile::exists(path));
    QVERIFY(!window->form().widget_2->isVisible());
    // "Install" shows once the installer is ready, and answers the same.
    QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), kDownloadTimeoutMs);
    QVERIFY(buttonShown(window));
    QVERIFY(m_launcher.launches().isEmpty());
}

void TestForcedInstallerWindow::brokenHelperKeepsVerifiedInstaller()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    // A helper that root alone can change, without the library it needs:
    // the loader cannot start it, and the launcher would end with 127 as
    // for a refused password.
    const QString folder = m_helpers.folder().filePath(QStringLiteral("broken/libexec/velkora"));
    QVERIFY(QDir().mkpath(folder));
    for (QString path = folder; path != m_helpers.folder().path(); path = QFileInfo(path).path())
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString helper = folder + QStringLiteral("/velkora-update-helper");
    QFile::remove(helper);
    QVERIFY(QFile::copy(QFileInfo(TestEnv::testHelperPath()).path() + QStringLiteral("/velkora_trust_fixture"), helper));
    ElevatedLaunch::setHelperPathForTest(helper);
    m_launcher.setExitCode(127);

    UpgradeProgressForce10Dlg *window = openWindow();
    QTextBrowser *text = window->form().textBrowser;
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(QStringLiteral("its update helper is missing or damaged")),
                             kDownloadTimeoutMs);
    QVERIFY(text->toPlainText().contains(QStringLiteral("The verified installer has been saved here")));
    QVERIFY(QFile::exists(window->findChild<InstallerDownload *>()->path()));
    QVERIFY(!text->toPlainText().contains(QStringLiteral("could not be started")));
    QVERIFY(m_launcher.launches().isEmpty());
}

void TestForcedInstallerWindow::exitQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("quits");

    QTest::newRow("YES") << "YES" << 1;
    QTest::newRow("box closed") << QString() << 1;
    QTest::newRow("NO") << "NO" << 0;
}

void TestForcedInstallerWindow::exitQuestion()
{
    QFETCH(QString, answer);
    QFETCH(int, quits);

    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    UpgradeProgressForce10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int id = window->callbackId();
    QString question;
    ModalAutoAnswer reply([&](QWidget *modal) {
        if (modal == window)
            return;
        for (QLabel *label : modal->findChildren<QLabel *>())
            question += label->text();
        if (answer.isEmpty()) {
            modal->close();
            return;
        }
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            if (button->text() == answer)
                button->click();
        }
    });
    QTest::mouseClick(window->form().closeBtn, Qt::LeftButton);
    QVERIFY(question.contains(
        QStringLiteral("Exit will close %1 and stop update.").arg(AppInfo::instance()->appName())));
    QCOMPARE(m_quits, quits);
    // The window never closes itself; a quit ends it with the program.
    QVERIFY(window->isVisible());
    QCOMPARE(window->callbackId(), id);
}

QTEST_MAIN(TestForcedInstallerWindow)
#include "tst_forced_installer_window.moc"
