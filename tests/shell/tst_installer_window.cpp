// The installer window with the real engine against the maker stand-in:
// progress rules, the action button, background mode, the verified launch
// through a recording launcher, the update helper running only its own
// verified copy and elevated only where root alone can change it,
// failures, Retry and destruction.
#include "tests/support/ElevatableHelpers.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "engine/Zarovudoridera.h"
#include "platform/os/ElevatedLaunch.h"
#include "shell/InstallerDownload.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "store/Config.h"
#include "store/Database.h"
#include "widgets/StdLabel.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An account that owns nothing of the program.
constexpr uid_t kOtherAccount = 65534;

const QString kTreeHelper = QStringLiteral("libexec/velkora/velkora-update-helper");
const QString kTreeLibrary = QStringLiteral("lib/velkora/libvelkora_trust_fixture_lib.so");
const QString kTreeMidLibrary = QStringLiteral("lib/velkora/libvelkora_trust_fixture_mid.so");
// A copy of the library in a root-owned glibc-hwcaps level folder, 644.
const QString kTreeHwcapsLibrary
    = QStringLiteral("lib/velkora/glibc-hwcaps/x86-64-v3/libvelkora_trust_fixture_lib.so");

// Makes the folders of path below prefix that are missing, root's, 755.
bool makeFolders(const QString &prefix, const QString &path)
{
    QString folder = prefix;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder = QDir(folder).filePath(part);
        if (QFileInfo::exists(folder))
            continue;
        if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
            return false;
    }
    return true;
}

// Lays out the stand-in helper and its library as an install under prefix
// would: root's, folders 755, the helper 755, the libraries 644. With
// rpath, the helper finds its library through a DT_RPATH and another
// library in between.
bool layOutInstall(const QString &prefix, bool rpath = false)
{
    const QString fixtures = QFileInfo(TestEnv::testHelperPath()).path();
    if (!QDir().mkpath(prefix) || ::chmod(QFile::encodeName(prefix).constData(), 0755) != 0
        || !makeFolders(prefix, QStringLiteral("libexec/velkora")) || !makeFolders(prefix, QStringLiteral("lib/velkora")))
        return false;
    const auto place = [&](const QString &from, const QString &to, mode_t mode) {
        const QString target = QDir(prefix).filePath(to);
        return QFile::copy(fixtures + QLatin1Char('/') + from, target)
            && ::chmod(QFile::encodeName(target).constData(), mode) == 0;
    };
    return place(rpath ? QStringLiteral("velkora_trust_fixture_rpath") : QStringLiteral("velkora_trust_fixture"),
                 kTreeHelper, 0755)
        && place(QStringLiteral("libvelkora_trust_fixture_lib.so"), kTreeLibrary, 0644)
        && (!rpath || place(QStringLiteral("libvelkora_trust_fixture_mid.so"), kTreeMidLibrary, 0644));
}

bool giveTo(const QString &path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

} // namespace

class TestInstallerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void progress_data();
    void progress();
    void clickGuardAndBackground();
    void verifiedLaunchAfterCompletion();
    void unverifiedInstallerNeverLaunches_data();
    void unverifiedInstallerNeverLaunches();
    void helperRunsOnlyItsVerifiedCopy_data();
    void helperRunsOnlyItsVerifiedCopy();
    void helperElevatedOnlyWhenRootAlone_data();
    void helperElevatedOnlyWhenRootAlone();
    void linksToTheHelperAreChecked();
    void notInstalledKeepsVerifiedInstaller();
    void refusalSaysWhatBlocks_data();
    void refusalSaysWhatBlocks();
    void refusedElevationKeepsInstall_data();
    void refusedElevationKeepsInstall();
    void retryAfterFailureStartsFresh();
    void deactivatedWindowStaysVisible();
    void closingCancelsAndClears();

private:
    UpgradeProgress10Dlg *openWindow();
    // A launch of a fresh install's helper, recorded alone: proves that an
    // earlier refused launch had its turn and recorded nothing.
    void expectOnlyLaunchOfFreshInstall(const QString &installer);
    QStringList launches() const { return m_launcher.launches(); }
    // The window's action button acts on at most one click in 2000 ms,
    // process-wide: each case waits out the last one before it clicks.
    void click(UpgradeProgress10Dlg *window);

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    // Files of the helper case's own stand-ins.
    QTemporaryDir m_dir;
    // The build's helpers, and trees laid out as installs, in a folder
    // that root alone can change.
    ElevatableHelpers m_helpers;
    // A fresh prefix there for each tree.
    QString newPrefix(const QString &name) const;
    RecordingLauncher m_launcher;
    QPointer<UpgradeProgress10Dlg> m_window;
    QElapsedTimer m_sinceClick;
};

void TestInstallerWindow::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    Config::setQuitHook([] {});
    // For the tests' build of the update helper only; the program itself
    // must not take it (see unverifiedInstallerNeverLaunches).
    qputenv("VELKORA_UPGRADE_PUBLIC_KEY", MakerStandIn::kTestPublicKey);
}

void TestInstallerWindow::init()
{
    m_launcher.reset();
    // The helper case names a launcher of its own.
    QVERIFY(m_launcher.install());
    // The program's own helper, where the program elevates it.
    ElevatedLaunch::setHelperPathForTest(m_helpers.programHelper());
    AppInfo::instance()->setUpgradePublicKeyOverride(QString::fromLatin1(MakerStandIn::kTestPublicKey));
    m_standIn->setInstaller(MakerStandIn::installerBody(), MakerStandIn::sign(MakerStandIn::installerBody()));
    m_server.clearLog();
}

void TestInstallerWindow::cleanup()
{
    const QString path = InstallerDownload::installerPath();
    delete m_window;
    // A cancelled running task removes its file when its thread ends: let
    // that happen before the next case downloads to the same path. Files of
    // finished tasks stay and are removed here.
    QElapsedTimer waited;
    waited.start();
    while (QFile::exists(path) && waited.elapsed() < 2000)
        QTest::qWait(50);
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".sig"));
    QVERIFY(!UpgradeProgress10Dlg::instance());
    QVERIFY(!isUpgradeWindowOpen());
}

QString TestInstallerWindow::newPrefix(const QString &name) const
{
    static int count = 0;
    return m_helpers.folder().filePath(QStringLiteral("%1-%2").arg(++count).arg(name).replace(QLatin1Char(' '), QLatin1Char('-')));
}

UpgradeProgress10Dlg *TestInstallerWindow::openWindow()
{
    m_window = new UpgradeProgress10Dlg(nullptr);
    m_window->showNormal();
    return m_window;
}

void TestInstallerWindow::click(UpgradeProgress10Dlg *window)
{
    if (m_sinceClick.isValid() && m_sinceClick.elapsed() < UpgradeProgress10Dlg::kClickGuardMs + 100)
        QTest::qWait(int(UpgradeProgress10Dlg::kClickGuardMs + 100 - m_sinceClick.elapsed()));
    emit window->form().retryBtnLabel->sClicked();
    m_sinceClick.restart();
}

void TestInstallerWindow::progress_data()
{
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<qlonglong>("downloaded");
    QTest::addColumn<int>("threadIdx");
    QTest::addColumn<bool>("otherId");
    QTest::addColumn<int>("shown");

    // Each row starts from a report of 10 %.
    QTest::newRow("total 0, nothing yet") << 0LL << 0LL << -1 << false << 0;
    QTest::newRow("total 0, some bytes") << 0LL << 5LL << -1 << false << 100;
    QTest::newRow("half") << 200LL << 100LL << -1 << false << 50;
    QTest::newRow("truncated") << 3LL << 2LL << -1 << false << 66;
    QTest::newRow("beyond total") << 100LL << 150LL << -1 << false << 100;
    QTest::newRow("per-thread report") << 100LL << 90LL << 0 << false << 10;
    QTest::newRow("other task") << 100LL << 90LL << -1 << true << 10;
}

void TestInstallerWindow::progress()
{
    QFETCH(qlonglong, total);
    QFETCH(qlonglong, downloaded);
    QFETCH(int, threadIdx);
    QFETCH(bool, otherId);
    QFETCH(int, shown);

    // A transfer that never moves: only the reports below count.
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    UpgradeProgress10Dlg *window = openWindow();
    const int id = window->callbackId();
    QVERIFY(id >= 0);
    Zarovudoridera *engine = Zarovudoridera::instance();
    emit engine->sDownloading(id, 1, -1, 100, 0, 10, 0);
    QCOMPARE(window->form().progressLabel->text(), QStringLiteral("10%"));
    emit engine->sDownloading(otherId ? id + 1000 : id, 1, threadIdx, total, 0, downloaded, 0);
    QCOMPARE(window->form().progressLabel->text(), QStringLiteral("%1%").arg(shown));
    QCOMPARE(window->form().progressBar->value(), shown);
}

void TestInstallerWindow::clickGuardAndBackground()
{
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    UpgradeProgress10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Run in Background"));

    click(window);
    QVERIFY(window->isBackground());
    QTRY_VERIFY(window->isMinimized());
    // Background mode ends whenever the window shows again.
    window->hide();
    window->showNormal();
    QVERIFY(!window->isBackground());

    // A second click within 2000 ms of the first is ignored.
    emit window->form().retryBtnLabel->sClicked();
    QVERIFY(!window->isBackground());
    QVERIFY(!window->isMinimized());

    click(window);
    QVERIFY(window->isBackground());
    // While in background mode the timer does not bring a hidden window back.
    window->hide();
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(!window->isVisible());
}

void TestInstallerWindow::verifiedLaunchAfterCompletion()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    UpgradeProgress10Dlg *window = openWindow();
    auto *download = window->findChild<InstallerDownload *>();
    QVERIFY(download);
    QElapsedTimer sinceCompletion;
    connect(download, &InstallerDownload::sCompleted, this, [&sinceCompletion] { sinceCompletion.start(); });
    QTRY_VERIFY_WITH_TIMEOUT(sinceCompletion.isValid(), 20000);
    QCOMPARE(window->form().progressLabel->text(), QStringLiteral("100%"));
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("version_upgrade_success_dialog")), QStringLiteral("1"));
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));

    // Only lower bounds: on a busy machine every step may come late. The
    // launch comes first, the "Install" step after its longer delay.
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 20000);
    const qint64 launchedAt = sinceCompletion.elapsed();
    QVERIFY2(launchedAt >= UpgradeProgress10Dlg::kLaunchDelayMs - 20, qPrintable(QString::number(launchedAt)));
    // The launcher starts the update helper on the file and its signature.
    const QString path = QFileInfo(window->installerPath()).absoluteFilePath();
    QCOMPARE(launches().first(),
             QStringList({QFileInfo(m_helpers.programHelper()).canonicalFilePath(), path, path + QStringLiteral(".sig")}).join(QLatin1Char(' ')));

    QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), 20000);
    QVERIFY2(sinceCompletion.elapsed() >= UpgradeProgress10Dlg::kReadyDelayMs - 20,
             qPrintable(QString::number(sinceCompletion.elapsed())));
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Install"));
    QVERIFY(window->isVisible());

    // "Install" launches again, half a second after the click.
    Database::instance()->setConfigValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
    QElapsedTimer sinceClick;
    sinceClick.start();
    click(window);
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
    QCOMPARE(launches().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 2, 20000);
    QVERIFY2(sinceClick.elapsed() >= UpgradeProgress10Dlg::kLaunchDelayMs - 20,
             qPrintable(QString::number(sinceClick.elapsed())));
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kInstallerPath)) >= 1, true);
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kSignaturePath)), 1);
}

void TestInstallerWindow::unverifiedInstallerNeverLaunches_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<bool>("serveSignature");
    QTest::addColumn<bool>("keyOnlyInEnvironment");

    const QByteArray good = MakerStandIn::installerBody();
    QByteArray tampered = good;
    tampered[1000] = char(tampered.at(1000) ^ 0x5a);
    // Any 32 bytes are an Ed25519 private key: a key the program does not know.
    const QByteArray otherKey = QByteArray(32, '\x07').toBase64();
    QTest::newRow("tampered file") << tampered << MakerStandIn::sign(good) << true << false;
    QTest::newRow("no signature") << good << QByteArray() << false << false;
    QTest::newRow("other key") << good << MakerStandIn::sign(good, otherKey) << true << false;
    QTest::newRow("truncated signature") << good << MakerStandIn::sign(good).left(40) << true << false;
    // The variable is set in this process: the program trusts the brand's
    // key alone.
    QTest::newRow("signer's key only in the environment") << good << MakerStandIn::sign(good) << true << true;
}

void TestInstallerWindow::unverifiedInstallerNeverLaunches()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, signature);
    QFETCH(bool, serveSignature);
    QFETCH(bool, keyOnlyInEnvironment);

    if (keyOnlyInEnvironment) {
        QCOMPARE(qgetenv("VELKORA_UPGRADE_PUBLIC_KEY"), QByteArray(MakerStandIn::kTestPublicKey));
        AppInfo::instance()->setUpgradePublicKeyOverride(QString());
    }
    m_standIn->setInstaller(body, signature, serveSignature);
    UpgradeProgress10Dlg *window = openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isFailed(), 20000);
    const QString path = window->installerPath();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".sig")));
    QVERIFY(window->form().failedLabel->isVisible());
    QVERIFY(!window->form().progressLabel->isVisible());
    QCOMPARE(window->form().label->text(), QStringLiteral("Update Failed"));
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Retry"));
    QVERIFY(window->form().textBrowser->toPlainText().contains(QStringLiteral("could not be verified")));
    // The ready step that was pending does not turn the button into "Install".
    QVERIFY(runTimersDueWithin(UpgradeProgress10Dlg::kReadyDelayMs + 300));
    QVERIFY(!window->isInstallReady());
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Retry"));
    QVERIFY(launches().isEmpty());
}

void TestInstallerWindow::helperRunsOnlyItsVerifiedCopy_data()
{
    QTest::addColumn<bool>("testsHelper"); // else the program's own
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<bool>("runs");

    QTest::newRow("verified copy runs") << true << false << true;
    // Another process of the user replaces the file while the launcher
    // asks for the password.
    QTest::newRow("swapped after the check") << true << true << false;
    // The program's helper trusts the brand's key alone, whatever the
    // environment says.
    QTest::newRow("program's helper, test key") << false << false << false;
}

void TestInstallerWindow::helperRunsOnlyItsVerifiedCopy()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    QFETCH(bool, testsHelper);
    QFETCH(bool, swapped);
    QFETCH(bool, runs);

    // The installer notes where it runs from and that folder's rights; the
    // swapped-in one leaves its own mark.
    const QString ran = m_dir.filePath(QStringLiteral("ran"));
    const QString evil = m_dir.filePath(QStringLiteral("evil"));
    QFile::remove(ran);
    QFile::remove(evil);
    const QByteArray installer = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" > '%1'\n"
                                                "stat -c '%a %u' \"$(dirname \"$0\")\" >> '%1'\n")
                                     .arg(ran).toUtf8();
    const QString evilScript = m_dir.filePath(QStringLiteral("evil.sh"));
    QFile evilFile(evilScript);
    QVERIFY(evilFile.open(QIODevice::WriteOnly));
    evilFile.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(evil).toUtf8());
    evilFile.close();
    m_standIn->setInstaller(installer, MakerStandIn::sign(installer));

    // A launcher that runs what it is given, as pkexec does, after swapping
    // the downloaded installer when asked.
    const QString userCopy = QFileInfo(InstallerDownload::installerPath()).absoluteFilePath();
    const QString runner = m_dir.filePath(QStringLiteral("runner.sh"));
    QFile runnerFile(runner);
    QVERIFY(runnerFile.open(QIODevice::WriteOnly));
    const QString swap = QStringLiteral("cat '%1' > '%2'\n").arg(evilScript, userCopy);
    runnerFile.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n%2exec \"$@\"\n")
                         .arg(m_launcher.callsFile(), swapped ? swap : QString())
                         .toUtf8());
    runnerFile.close();
    QFile::setPermissions(runner, QFile::permissions(runner) | QFileDevice::ExeOwner);
    Config::instance()->setConfigKeyValue(QString::fromLatin1(InstallerDownload::kLauncherSetting), runner);
    if (testsHelper)
        ElevatedLaunch::setHelperPathForTest(m_helpers.testsHelper());

    UpgradeProgress10Dlg *window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 20000);
    QCOMPARE(QFileInfo(window->installerPath()).absoluteFilePath(), userCopy);
    if (runs) {
        const auto noted = [&ran] {
            QFile note(ran);
            if (!note.open(QIODevice::ReadOnly))
                return QStringList();
            return QString::fromUtf8(note.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QTRY_COMPARE_WITH_TIMEOUT(noted().size(), 2, 30000);
        const QStringList lines = noted();
        const QString runPath = lines.value(0);
        QVERIFY2(runPath != userCopy && runPath.endsWith(QFileInfo(userCopy).fileName()), qPrintable(runPath));
        QCOMPARE(lines.value(1), QStringLiteral("700 %1").arg(::geteuid()));
        // The private folder goes when the installer has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QFileInfo(runPath).path()), 30000);
        QVERIFY(!window->form().textBrowser->toPlainText().contains(QStringLiteral("could not be started")));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(window->form().textBrowser->toPlainText().contains(QStringLiteral("could not be started")),
                                 30000);
        QVERIFY(!QFile::exists(ran));
    }
    QVERIFY(!QFile::exists(evil));
}

void TestInstallerWindow::expectOnlyLaunchOfFreshInstall(const QString &installer)
{
    const QString fresh = newPrefix(QStringLiteral("fresh"));
    QVERIFY(layOutInstall(fresh));
    ElevatedLaunch::setHelperPathForTest(QDir(fresh).filePath(kTreeHelper));
    QVERIFY(ElevatedLaunch::launchElevated(installer, installer + QStringLiteral(".sig"), m_launcher.launcherPath()));
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 10000);
    QCOMPARE(launches().first().section(QLatin1Char(' '), 0, 0),
             QFileInfo(QDir(fresh).filePath(kTreeHelper)).canonicalFilePath());
}

void TestInstallerWindow::helperElevatedOnlyWhenRootAlone_data()
{
    // The piece's folders are made where missing, root's and 755; the
    // hwcaps library piece is a copy of the tree's library.
    QTest::addColumn<QString>("piece"); // in the install tree; "." is its top
    QTest::addColumn<int>("owner");     // -1: stays root's
    QTest::addColumn<int>("mode");      // -1: as laid out
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<bool>("rpath");    // the tree whose helper has a DT_RPATH

    QTest::newRow("root's alone") << QString() << -1 << -1 << true << false;
    QTest::newRow("helper of another account") << kTreeHelper << int(kOtherAccount) << -1 << false << false;
    QTest::newRow("helper writable by group") << kTreeHelper << -1 << 0775 << false << false;
    QTest::newRow("helper writable by others") << kTreeHelper << -1 << 0757 << false << false;
    QTest::newRow("helper's folder of another account") << QStringLiteral("libexec/velkora") << int(kOtherAccount)
                                                        << -1 << false << false;
    QTest::newRow("folder above writable by group") << QStringLiteral(".") << -1 << 0775 << false << false;
    // Anyone may add entries to a sticky world-writable folder: refused,
    // as /tmp is.
    QTest::newRow("folder above world-writable, sticky") << QStringLiteral(".") << -1 << 01777 << false << false;
    QTest::newRow("library of another account") << kTreeLibrary << int(kOtherAccount) << -1 << false << false;
    QTest::newRow("library writable by others") << kTreeLibrary << -1 << 0666 << false << false;
    QTest::newRow("library's folder writable by group") << QStringLiteral("lib/velkora") << -1 << 0775 << false << false;
    QTest::newRow("folder above the library of another account") << QStringLiteral("lib") << int(kOtherAccount)
                                                                 << -1 << false << false;
    // Every folder the loader searches counts, empty or not: another
    // account adds its library there after the check. Below a RUNPATH
    // folder the loader tries the glibc-hwcaps levels and, up to glibc
    // 2.36, the per-processor folders (nested: tls/x86_64/x86_64), each of
    // them on some processor.
    QTest::newRow("empty hwcaps level of another account")
        << QStringLiteral("lib/velkora/glibc-hwcaps/x86-64-v2") << int(kOtherAccount) << -1 << false << false;
    QTest::newRow("empty hwcaps folder writable by group")
        << QStringLiteral("lib/velkora/glibc-hwcaps") << -1 << 0775 << false << false;
    QTest::newRow("empty tls folder of another account")
        << QStringLiteral("lib/velkora/tls") << int(kOtherAccount) << -1 << false << false;
    QTest::newRow("empty haswell folder writable by others")
        << QStringLiteral("lib/velkora/haswell") << -1 << 0777 << false << false;
    QTest::newRow("nested per-processor folder of another account")
        << QStringLiteral("lib/velkora/tls/x86_64") << int(kOtherAccount) << -1 << false << false;
    QTest::newRow("empty searched folders root's alone")
        << QStringLiteral("lib/velkora/glibc-hwcaps/x86-64-v3") << -1 << -1 << true << false;
    // A copy in a hwcaps level is the one the loader takes first on a
    // processor of that level: it is checked as the library itself.
    QTest::newRow("library in a hwcaps level of another account")
        << kTreeHwcapsLibrary << int(kOtherAccount) << -1 << false << false;
    QTest::newRow("library in a hwcaps level writable by others")
        << kTreeHwcapsLibrary << -1 << 0666 << false << false;
    QTest::newRow("library in a hwcaps level root's alone") << kTreeHwcapsLibrary << -1 << -1 << true << false;
    // A folder the loader never searches is none of its business.
    QTest::newRow("other folder of another account")
        << QStringLiteral("lib/velkora/plugins") << int(kOtherAccount) << -1 << true << false;
    // A program's RPATH also serves the libraries it loads that have no
    // RUNPATH: the library in between finds the fixture library there.
    QTest::newRow("RPATH: root's alone") << QString() << -1 << -1 << true << true;
    QTest::newRow("RPATH: library of the library of another account")
        << kTreeLibrary << int(kOtherAccount) << -1 << false << true;
    QTest::newRow("RPATH: library of the library writable by others")
        << kTreeLibrary << -1 << 0666 << false << true;
}

void TestInstallerWindow::helperElevatedOnlyWhenRootAlone()
{
    QFETCH(QString, piece);
    QFETCH(int, owner);
    QFETCH(int, mode);
    QFETCH(bool, elevated);
    QFETCH(bool, rpath);

    VELKORA_REQUIRE_ELEVATION(m_helpers);
    const QString prefix = newPrefix(QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(':')));
    QVERIFY(layOutInstall(prefix, rpath));
    if (!piece.isEmpty()) {
        const QString path = QDir(prefix).filePath(piece);
        if (piece == kTreeHwcapsLibrary) {
            QVERIFY(makeFolders(prefix, QFileInfo(piece).path()));
            QVERIFY(QFile::copy(QDir(prefix).filePath(kTreeLibrary), path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        QVERIFY(QFileInfo::exists(path) || makeFolders(prefix, piece));
        if (owner >= 0)
            QVERIFY(giveTo(path, uid_t(owner)));
        if (mode >= 0)
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    }
    const QString helper = QDir(prefix).filePath(kTreeHelper);
    ElevatedLaunch::setHelperPathForTest(helper);
    const QString installer = m_dir.filePath(QStringLiteral("installer"));
    TrustedHelper::Refusal refusal;
    ElevatedLaunch *launch = ElevatedLaunch::launchElevated(installer, installer + QStringLiteral(".sig"),
                                                            m_launcher.launcherPath(), &refusal);
    if (elevated) {
        QVERIFY2(launch, qPrintable(refusal.why));
        QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 10000);
        QCOMPARE(launches().first(), QStringList({QFileInfo(helper).canonicalFilePath(), installer,
                                                  installer + QStringLiteral(".sig")})
                                         .join(QLatin1Char(' ')));
    } else {
        QVERIFY(!launch);
        // Refused by the trust check, which says why.
        QVERIFY(!refusal.why.isEmpty());
        expectOnlyLaunchOfFreshInstall(installer);
    }
}

void TestInstallerWindow::linksToTheHelperAreChecked()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    const QString installer = m_dir.filePath(QStringLiteral("installer"));
    const QString prefix = newPrefix(QStringLiteral("linked"));
    QVERIFY(layOutInstall(prefix));
    const QString physical = QFileInfo(QDir(prefix).filePath(kTreeHelper)).canonicalFilePath();

    // A link in root's folder: the launcher gets the file it names, so
    // nothing on the way can be swapped afterwards.
    const QString rootLink = QDir(prefix).filePath(QStringLiteral("bin-helper"));
    QVERIFY(QFile::link(QDir(prefix).filePath(kTreeHelper), rootLink));
    ElevatedLaunch::setHelperPathForTest(rootLink);
    QVERIFY(ElevatedLaunch::launchElevated(installer, installer + QStringLiteral(".sig"), m_launcher.launcherPath()));
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 10000);
    QCOMPARE(launches().first().section(QLatin1Char(' '), 0, 0), physical);
    m_launcher.reset();

    // The same link in a folder of another account, which could point it
    // elsewhere at any time.
    const QString theirs = QDir(prefix).filePath(QStringLiteral("theirs"));
    QVERIFY(QDir().mkpath(theirs));
    const QString theirLink = theirs + QStringLiteral("/helper");
    QVERIFY(QFile::link(QDir(prefix).filePath(kTreeHelper), theirLink));
    QVERIFY(giveTo(theirs, kOtherAccount));
    ElevatedLaunch::setHelperPathForTest(theirLink);
    QVERIFY(!ElevatedLaunch::launchElevated(installer, installer + QStringLiteral(".sig"), m_launcher.launcherPath()));
    expectOnlyLaunchOfFreshInstall(installer);
    m_launcher.reset();

    // The library swapped for a link to another account's file.
    const QString swapped = newPrefix(QStringLiteral("swapped"));
    QVERIFY(layOutInstall(swapped));
    const QString library = QDir(swapped).filePath(kTreeLibrary);
    const QString their = QDir(swapped).filePath(QStringLiteral("their.so"));
    QVERIFY(QFile::rename(library, their));
    QVERIFY(giveTo(their, kOtherAccount));
    QVERIFY(QFile::link(their, library));
    ElevatedLaunch::setHelperPathForTest(QDir(swapped).filePath(kTreeHelper));
    QVERIFY(!ElevatedLaunch::launchElevated(installer, installer + QStringLiteral(".sig"), m_launcher.launcherPath()));
    expectOnlyLaunchOfFreshInstall(installer);
}

void TestInstallerWindow::notInstalledKeepsVerifiedInstaller()
{
    // The tests' helper copied to the test's own folder, under /tmp, as a
    // build in the user's checkout has it; as root, also handed to another
    // account.
    const QString helper = m_dir.filePath(QStringLiteral("velkora-update-helper"));
    QFile::remove(helper);
    QVERIFY(QFile::copy(TestEnv::testHelperPath(), helper));
    if (::geteuid() == 0)
        QVERIFY(giveTo(helper, kOtherAccount));
    ElevatedLaunch::setHelperPathForTest(helper);

    UpgradeProgress10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser *text = window->form().textBrowser;
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(QStringLiteral("The verified installer has been saved here")),
                             20000);
    const QString path = window->installerPath();
    QVERIFY(text->toPlainText().contains(QDir::toNativeSeparators(path)));
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(path + QStringLiteral(".sig")));
    QVERIFY(!window->isFailed());
    // The message takes the room of the link and progress rows.
    QVERIFY(!window->form().clickHereDownloadBtn->isVisible());
    QVERIFY(!window->form().widget_2->isVisible());
    QVERIFY(text->geometry().bottom() < window->form().retryBtnLabel->geometry().top());
    // "Install" tries again, with the same answer.
    QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), 20000);
    text->clear();
    click(window);
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(QStringLiteral("The verified installer has been saved here")),
                             20000);
    QVERIFY(launches().isEmpty());
    QVERIFY(QFile::exists(path));
}

void TestInstallerWindow::refusalSaysWhatBlocks_data()
{
    QTest::addColumn<QString>("piece"); // in the install tree
    QTest::addColumn<int>("owner");     // -1: stays root's
    QTest::addColumn<int>("mode");      // -1: as laid out
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("message"); // %1: the piece's path

    const QString notInstalled = QStringLiteral("was not installed by the system administrator");
    const QString changeable = QStringLiteral("because accounts other than the system administrator can change %1.");
    QTest::newRow("helper's folder of another account")
        << QStringLiteral("libexec/velkora") << int(kOtherAccount) << -1 << false << notInstalled;
    // Where the administrator did install it: a folder of root's that
    // others may write, such as an old /usr/local of group staff, 2775.
    QTest::newRow("helper's folder writable by group")
        << QStringLiteral("libexec") << -1 << 02775 << false << changeable;
    QTest::newRow("library folder writable by group")
        << QStringLiteral("lib/velkora") << -1 << 02775 << false << changeable;
    QTest::newRow("library folder of another account")
        << QStringLiteral("lib/velkora") << int(kOtherAccount) << -1 << false << changeable;
    // The loader cannot start the helper: the launcher would end with 127,
    // as it does when the password is refused.
    QTest::newRow("library missing") << kTreeLibrary << -1 << -1 << true
                                     << QStringLiteral("because its update helper is missing or damaged.");
}

void TestInstallerWindow::refusalSaysWhatBlocks()
{
    QFETCH(QString, piece);
    QFETCH(int, owner);
    QFETCH(int, mode);
    QFETCH(bool, remove);
    QFETCH(QString, message);

    VELKORA_REQUIRE_ELEVATION(m_helpers);
    const QString prefix = newPrefix(QStringLiteral("message"));
    QVERIFY(layOutInstall(prefix));
    const QString path = QDir(prefix).filePath(piece);
    if (owner >= 0)
        QVERIFY(giveTo(path, uid_t(owner)));
    if (mode >= 0)
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    if (remove)
        QVERIFY(QFile::remove(path));
    ElevatedLaunch::setHelperPathForTest(QDir(prefix).filePath(kTreeHelper));
    m_launcher.setExitCode(127);

    UpgradeProgress10Dlg *window = openWindow();
    QTextBrowser *text = window->form().textBrowser;
    const QString expected = message.contains(QLatin1String("%1")) ? message.arg(path) : message;
    QTRY_VERIFY2_WITH_TIMEOUT(text->toPlainText().contains(expected), qPrintable(text->toPlainText()), 20000);
    QVERIFY(text->toPlainText().contains(QStringLiteral("The verified installer has been saved here")));
    QVERIFY(text->toPlainText().contains(window->installerPath()));
    QVERIFY(QFile::exists(window->installerPath()));
    QVERIFY(!text->toPlainText().contains(QStringLiteral("could not be started")));
    QVERIFY(launches().isEmpty());
}

void TestInstallerWindow::refusedElevationKeepsInstall_data()
{
    QTest::addColumn<int>("code");
    // pkexec: the prompt dismissed, and no authentication.
    QTest::newRow("126") << 126;
    QTest::newRow("127") << 127;
}

void TestInstallerWindow::refusedElevationKeepsInstall()
{
    QFETCH(int, code);
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    m_launcher.setExitCode(code);
    UpgradeProgress10Dlg *window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 20000);
    QTRY_VERIFY(window->form().textBrowser->toPlainText().contains(QStringLiteral("could not be started")));
    QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), 20000);
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Install"));
    QVERIFY(!window->isFailed());
    QVERIFY(QFile::exists(window->installerPath()));
}

void TestInstallerWindow::retryAfterFailureStartsFresh()
{
    VELKORA_REQUIRE_ELEVATION(m_helpers);
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath),
                      TestServer::Route::text(QByteArray(), "text/plain", 404));
    // The failed attempt's signature never comes: its task still runs when
    // Retry starts the next one for the same file.
    const QString signaturePath = QString::fromLatin1(MakerStandIn::kSignaturePath);
    m_server.setRoute(signaturePath, TestServer::Route::stalled());
    UpgradeProgress10Dlg *window = openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isFailed(), 20000);
    QVERIFY(m_server.waitForRequests(signaturePath, 1, 20000));
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Retry"));
    const int failedId = window->callbackId();
    const QString path = window->installerPath();
    // A record that a resumed task would read.
    QFile record(path + QStringLiteral(".rec"));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write("stale");
    record.close();

    m_standIn->setInstaller(MakerStandIn::installerBody(), MakerStandIn::sign(MakerStandIn::installerBody()));
    // The new installer is complete only after the cancelled signature task
    // has noticed its cancel and removed its file.
    TestServer::Route late = TestServer::Route::text(MakerStandIn::installerBody(), "application/octet-stream");
    late.delayMs = 1500;
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), late);
    click(window);
    QVERIFY(!window->isFailed());
    QVERIFY(window->callbackId() != failedId);
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
    QCOMPARE(window->form().retryBtnLabel->text(), QStringLiteral("Run in Background"));
    QCOMPARE(window->form().label->text(), QStringLiteral("Downloading Updates"));
    // Late reports of the failed task change nothing.
    emit Zarovudoridera::instance()->sDownloading(failedId, 1, -1, 100, 0, 77, 0);
    QVERIFY(window->form().progressLabel->text() != QStringLiteral("77%"));
    QTRY_COMPARE_WITH_TIMEOUT(launches().size(), 1, 20000);
}

void TestInstallerWindow::deactivatedWindowStaysVisible()
{
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    UpgradeProgress10Dlg *window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window, &deactivate);
    QTRY_VERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(window->isVisible());
    // A top-most request puts the hint back.
    window->onTopMost();
    QTRY_VERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->isVisible());
}

void TestInstallerWindow::closingCancelsAndClears()
{
    // Slow enough to be cut off half-way.
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath),
                      TestServer::Route::generated(MakerStandIn::kInstallerSize, 16 * 1024));
    UpgradeProgress10Dlg *window = openWindow();
    QCOMPARE(UpgradeProgress10Dlg::instance(), window);
    QVERIFY(isUpgradeWindowOpen());
    const QString path = window->installerPath();
    QTRY_VERIFY_WITH_TIMEOUT(window->form().progressBar->value() > 0, 10000);

    // A system close only hides it: the download, the pointer and the flag
    // stay.
    window->close();
    QVERIFY(m_window);
    QCOMPARE(UpgradeProgress10Dlg::instance(), window);

    window->onCloseClicked();
    QTRY_VERIFY(!m_window);
    QVERIFY(!UpgradeProgress10Dlg::instance());
    QVERIFY(!isUpgradeWindowOpen());
    // Cancelling removes the partial file.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 5000);
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(launches().isEmpty());
}

QTEST_MAIN(TestInstallerWindow)
#include "tst_installer_window.moc"
