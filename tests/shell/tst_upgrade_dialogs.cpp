// The manual check dialog and the result and offer dialogs: the service's
// answers, the update-window flag, the download link, the forced dialog
// that cannot be dismissed and its exit question, and the one installer
// window two accepted offers share.
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/OpenedUrls.h"
#include "tests/support/LaterDownload.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "pages/HowToDownloadForSites10.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeActions.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeChecking.h"
#include "shell/UpgradeFailed10Dlg.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/UpgradeLatestVersion.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "store/Config.h"
#include "widgets/StdLabel.h"
#include "widgets/OwnPrompt.h"
#include "widgets/StdMessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The question the user is answering. A pop-up box goes at a press outside
// it, and the suite's programs share one display: another program's pointer
// could answer it under the test. This one goes only when the test says so.
class HeldQuestion : public StdMessageBox
{
public:
    using StdMessageBox::StdMessageBox;
    void release()
    {
        m_held = false;
        close();
    }
    void done(int result) override
    {
        if (!m_held)
            StdMessageBox::done(result);
    }

private:
    bool m_held = true;
};

} // namespace

class TestUpgradeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void automaticOfferWaitsForQuestion_data();
    void automaticOfferWaitsForQuestion();
    void automaticOfferWaitsForGuide_data();
    void automaticOfferWaitsForGuide();
    void checkEndsInResult_data();
    void checkEndsInResult();
    void failedDialogLinkOpensDownloadPage();
    void failedDialogPlacedByWindowSystem_data();
    void failedDialogPlacedByWindowSystem();
    void offerTexts();
    void forcedDialogCannotBeDismissed();
    void forcedExitQuestion_data();
    void forcedExitQuestion();
    void twoAcceptedOffersOneInstaller();

private:
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    int m_quits = 0;
};

void TestUpgradeDialogs::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    Config::setQuitHook([this] { ++m_quits; });
    Upgrade::instance()->setParseDelay(50);
    Upgrade::instance()->setLocalOsVersion(QStringLiteral("10"));
}

void TestUpgradeDialogs::init()
{
    m_quits = 0;
    m_server.clearLog();
    QVERIFY(!isUpgradeWindowOpen());
}

void TestUpgradeDialogs::checkEndsInResult_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("result");

    const QString running = AppInfo::instance()->version();
    QTest::newRow("newer version") << MakerStandIn::description(QStringLiteral("99.0.0")) << QString();
    QTest::newRow("same version") << MakerStandIn::description(running) << "UpgradeLatestVersion";
    // The user hears nothing of the system or of the online version.
    QTest::newRow("system too old") << MakerStandIn::description(QStringLiteral("99.0.0"), QStringLiteral("11"))
                                    << "UpgradeLatestVersion";
    QTest::newRow("broken description") << QByteArray("{\"version\":") << "UpgradeFailed10Dlg";
}

void TestUpgradeDialogs::checkEndsInResult()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, result);

    m_standIn->setUpdateDescription(description);
    QStringList shown;
    QString versionText;
    QString latestTitle;
    bool flagWhileFailed = false;
    ModalAutoAnswer answer([&](QWidget *modal) {
        if (qobject_cast<UpgradeChecking *>(modal))
            return;
        shown << QString::fromLatin1(modal->metaObject()->className());
        if (auto *latest = qobject_cast<UpgradeLatestVersion *>(modal))
        {
            versionText = latest->versionText();
            latestTitle = latest->windowTitle();
        }
        if (qobject_cast<UpgradeFailed10Dlg *>(modal))
            flagWhileFailed = isUpgradeWindowOpen();
        modal->close();
    });
    int needs = 0;
    auto connection = connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, this, [&needs] { ++needs; });

    QElapsedTimer timer;
    timer.start();
    UpgradeChecking dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Check for Updates"));
    dialog.exec();
    disconnect(connection);
    QVERIFY(timer.elapsed() < 9000);

    QCOMPARE(shown, result.isEmpty() ? QStringList() : QStringList{result});
    QCOMPARE(needs, result.isEmpty() ? 1 : 0);
    if (result == QLatin1String("UpgradeLatestVersion"))
    {
        QCOMPARE(versionText, QStringLiteral("You're on the latest version %1").arg(AppInfo::instance()->version()));
        // It answers the check; nothing was updated.
        QCOMPARE(latestTitle, QStringLiteral("Check for Updates"));
    }
    if (result == QLatin1String("UpgradeFailed10Dlg"))
        QVERIFY(flagWhileFailed);
    QVERIFY(!isUpgradeWindowOpen());
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kUpdatePath)), 1);
}

void TestUpgradeDialogs::automaticOfferWaitsForQuestion_data()
{
    QTest::addColumn<bool>("afterUserCheck");
    QTest::newRow("first check of the run") << false;
    // The user's check has had its answer: it does not make the later
    // automatic one count as asked for.
    QTest::newRow("after the user's check found one") << true;
}

// The update the automatic check finds is offered neither over nor under
// a question the user is answering: once it is closed, and once only.
void TestUpgradeDialogs::automaticOfferWaitsForQuestion()
{
    QFETCH(bool, afterUserCheck);
    // A description without "osVersion" keeps the minimum an earlier one
    // named in this run (the system-too-old row's): this one names its own.
    m_standIn->setUpdateDescription(MakerStandIn::description(QStringLiteral("99.0.0"), QStringLiteral("10")));
    if (afterUserCheck) {
        int offered = 0;
        ModalAutoAnswer closeOffer([&offered](QWidget *modal) {
            if (qobject_cast<Upgrade10Dlg *>(modal)) {
                ++offered;
                modal->close();
            }
        });
        QObject offerer;
        connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, &offerer, &UpgradeActions::offerUpdate);
        // As the product window's "check for updates" asks.
        Upgrade::instance()->checkUpdate(true);
        QTRY_COMPARE(offered, 1);
        QTRY_VERIFY(!isUpgradeWindowOpen());
    }
    HeldQuestion question(nullptr);
    question.setText(QStringLiteral("Delete the file?"));
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));

    int offers = 0;
    bool questionUpAtOffer = false;
    ModalAutoAnswer answer([&](QWidget *modal) {
        if (!qobject_cast<Upgrade10Dlg *>(modal))
            return;
        ++offers;
        questionUpAtOffer = question.isVisible();
        modal->close();
    });
    // As both windows take it.
    QObject offerer;
    connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, &offerer, &UpgradeActions::offerUpdate);
    QSignalSpy needed(Upgrade::instance(), &Upgrade::sNeedUpgrade);
    UpgradeActions::runAutomaticCheck();
    QTRY_COMPARE_WITH_TIMEOUT(needed.count(), 1, 10000);
    // Several looks of the waiting offer go by.
    QTest::qWait(3 * OwnPrompt::kRetryMs);
    QVERIFY(question.isVisible());
    QCOMPARE(offers, 0);

    question.release();
    QTRY_COMPARE(offers, 1);
    QVERIFY(!questionUpAtOffer);
    QTest::qWait(3 * OwnPrompt::kRetryMs);
    QCOMPARE(offers, 1);
    QVERIFY(!isUpgradeWindowOpen());
}

void TestUpgradeDialogs::automaticOfferWaitsForGuide_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QStringList>("order");
    // The browser's float tip, requested when the guide opened, goes first.
    QTest::newRow("update") << false << QStringList{"tip", "offer"};
    // Nothing that waits comes before a forced update.
    QTest::newRow("forced update") << true << QStringList{"offer", "tip"};
}

// The automatic check answers while the browser's download guide is up:
// the update is offered once the guide has gone, never lost for it.
void TestUpgradeDialogs::automaticOfferWaitsForGuide()
{
    QFETCH(bool, forced);
    QFETCH(QStringList, order);
    m_standIn->setUpdateDescription(
        MakerStandIn::description(QStringLiteral("99.0.0"), QStringLiteral("10"), forced));

    QWidget host;
    host.resize(1100, 720);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(&host);
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide));

    QStringList opened;
    ModalAutoAnswer answer([&opened](QWidget *modal) {
        if (qobject_cast<UpgradeForce10Dlg *>(modal) || qobject_cast<Upgrade10Dlg *>(modal)) {
            opened << QStringLiteral("offer");
            // The forced one has no way out but its own buttons.
            static_cast<QDialog *>(modal)->reject();
        }
    });
    OwnPrompt tip(OwnPrompt::Need::NothingInTheWay, nullptr);
    tip.setRetryMs(20);
    tip.request(nullptr, [&opened] { opened << QStringLiteral("tip"); });

    QObject offerer;
    connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, &offerer, &UpgradeActions::offerUpdate);
    QSignalSpy needed(Upgrade::instance(), &Upgrade::sNeedUpgrade);
    UpgradeActions::runAutomaticCheck();
    QTRY_COMPARE_WITH_TIMEOUT(needed.count(), 1, 10000);
    // Several looks of the waiting prompts go by.
    QVERIFY(runTimersDueWithin(3 * OwnPrompt::kRetryMs));
    QVERIFY(guide->isVisible());
    QVERIFY(opened.isEmpty());

    QTest::keyClick(guide, Qt::Key_Escape);
    QTRY_VERIFY(guide.isNull());
    QTRY_COMPARE_WITH_TIMEOUT(opened, order, 10000);
    QVERIFY(runTimersDueWithin(3 * OwnPrompt::kRetryMs));
    QCOMPARE(opened, order);
    QVERIFY(!Upgrade::instance()->isChecking());
}

void TestUpgradeDialogs::failedDialogLinkOpensDownloadPage()
{
    OpenedUrls opened;
    UpgradeFailed10Dlg dialog(nullptr);
    QVERIFY(isUpgradeWindowOpen());
    dialog.show();
    auto *link = dialog.findChild<QPushButton *>(QStringLiteral("clickHereDownloadBtn"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("Click here to download >"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened.urls().size(), 1);
    QCOMPARE(opened.urls().first().toString(),
             AppUrl::instance()->pageServer() + QStringLiteral("/music-generator/download-win"));
    QVERIFY(dialog.isVisible());
    emit dialog.findChild<StdLabel *>(QStringLiteral("okBtnLabel"))->sClicked();
    QVERIFY(!dialog.isVisible());
}

void TestUpgradeDialogs::failedDialogPlacedByWindowSystem_data()
{
    QTest::addColumn<bool>("parentShown");
    QTest::newRow("shown parent") << true;
    // As the check window that hides itself before the dialog runs.
    QTest::newRow("hidden parent") << false;
}

void TestUpgradeDialogs::failedDialogPlacedByWindowSystem()
{
    QFETCH(bool, parentShown);

    QWidget parent;
    parent.setGeometry(420, 260, 700, 640);
    if (parentShown) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    UpgradeFailed10Dlg dialog(&parent);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A dialog centres itself over a shown parent, or on the screen when
    // the parent is hidden; this one does neither.
    const QPoint centred = parentShown ? parent.geometry().center() : dialog.screen()->geometry().center();
    QVERIFY(!dialog.testAttribute(Qt::WA_Moved));
    QVERIFY2((dialog.frameGeometry().center() - centred).manhattanLength() > 40,
             qPrintable(QStringLiteral("%1,%2").arg(dialog.x()).arg(dialog.y())));
}

void TestUpgradeDialogs::offerTexts()
{
    Upgrade10Dlg optional(nullptr);
    optional.setVersion(QStringLiteral("10.2.0"));
    optional.setRemark(QStringLiteral("<h3>Release Notes:</h3><ol><li>Faster</li></ol>"));
    QCOMPARE(optional.findChild<QTextBrowser *>(QStringLiteral("versionText"))->toPlainText(),
             QStringLiteral("A new version 10.2.0 is available. Would you like to update now?"));
    QVERIFY(optional.findChild<QTextBrowser *>(QStringLiteral("releaseNotesText"))->toPlainText().contains("Faster"));
    QVERIFY(optional.isModal());

    UpgradeForce10Dlg forced(nullptr);
    forced.setVersion(QStringLiteral("10.2.0"));
    const QString message = forced.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
    QVERIFY(!message.contains(QStringLiteral("10.2.0")));
    QVERIFY(message.contains(QStringLiteral("outdated version")));
    QCOMPARE(forced.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

void TestUpgradeDialogs::forcedDialogCannotBeDismissed()
{
    UpgradeForce10Dlg forced(nullptr);
    forced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forced));
    QTest::keyClick(&forced, Qt::Key_Escape);
    QTest::keyClick(&forced, Qt::Key_Return);
    QVERIFY(forced.isVisible());
    forced.close();
    QVERIFY(forced.isVisible());
    QCloseEvent systemClose;
    QApplication::sendEvent(&forced, &systemClose);
    QVERIFY(!systemClose.isAccepted());
    QVERIFY(forced.isVisible());
    QCOMPARE(m_quits, 0);
}

void TestUpgradeDialogs::forcedExitQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("quits");

    QTest::newRow("YES") << "YES" << 1;
    QTest::newRow("box closed") << QString() << 1;
    QTest::newRow("NO") << "NO" << 0;
}

void TestUpgradeDialogs::forcedExitQuestion()
{
    QFETCH(QString, answer);
    QFETCH(int, quits);

    UpgradeForce10Dlg forced(nullptr);
    forced.show();
    QString question;
    ModalAutoAnswer reply([&](QWidget *modal) {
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
    QTest::mouseClick(forced.findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    QVERIFY(question.contains(QStringLiteral("Exit will close %1 and stop update.").arg(AppInfo::instance()->appName())));
    QCOMPARE(m_quits, quits);
    // The forced dialog itself never closes; the quit ends it with the
    // program.
    QVERIFY(forced.isVisible());
}

void TestUpgradeDialogs::twoAcceptedOffersOneInstaller()
{
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    auto installers = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<UpgradeProgress10Dlg *>(widget) ? 1 : 0;
        return count;
    };
    for (int i = 0; i < 2; ++i) {
        Upgrade10Dlg offer(nullptr);
        offer.show();
        emit offer.findChild<StdLabel *>(QStringLiteral("updateBtnLabel"))->sClicked();
        QVERIFY(!offer.isVisible());
    }
    QPointer<UpgradeProgress10Dlg> window = UpgradeProgress10Dlg::instance();
    QVERIFY(window);
    QCOMPARE(installers(), 1);
    QVERIFY(window->isVisible());
    QVERIFY(!window->parent());
    QVERIFY(m_server.waitForRequests(QString::fromLatin1(MakerStandIn::kInstallerPath), 1, 5000));
    QVERIFY(runTimersDueWithin(500));
    QVERIFY(laterDownloadDone(m_server));
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kInstallerPath)), 1);

    window->onCloseClicked();
    QTRY_VERIFY(!window);
    QVERIFY(!isUpgradeWindowOpen());
}

QTEST_MAIN(TestUpgradeDialogs)
#include "tst_upgrade_dialogs.moc"
