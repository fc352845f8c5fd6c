// The update offer and the installer window on a screen scaled to 1.25, as
// users with a scaled desktop meet them: the installer window and the
// forced update open over the product window and inside the screen, so
// does the forced update's quit question, no offer stays open behind the
// installer window, and the big update windows paint their picture drawn
// at twice the size.
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/TestServer.h"

#include "app/AppConfig.h"
#include "app/StartupHelpers.h"
#include "shell/Upgrade.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeActions.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/LanguageSwitch.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "shell/UpgradeProgressForce10Dlg.h"
#include "store/Config.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/PictureBackground.h"
#include "widgets/StdLabel.h"
#include "widgets/StdMessageBox.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

#include <QScreen>
#include <QtTest>

namespace {

// Takes the frame of the first window of a type as it shows. The quit
// question is a pop-up, and Qt closes every pop-up when the application
// loses the focus, as it does for a moment on a display slow to hand the
// focus on from a closed window: the question may be gone before a test's
// answer sees it, but its place was taken as it opened.
template <typename Window>
class FrameAtShow : public QObject
{
public:
    FrameAtShow() { qApp->installEventFilter(this); }
    QRect frame() const { return m_frame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_frame.isNull()) {
            if (auto *window = qobject_cast<Window *>(watched))
                m_frame = window->frameGeometry();
        }
        return false;
    }

private:
    QRect m_frame;
};

} // namespace

class TestUpgradePlacement : public QObject
{
    Q_OBJECT
public:
    // Before the application object: the scale is read once, at its start.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "1.25"); }

private slots:
    void initTestCase();
    void cleanup();
    void installerOpensOverItsOpener_data();
    void installerOpensOverItsOpener();
    void forcedOfferOverTheProductWindow_data();
    void forcedOfferOverTheProductWindow();
    void quitQuestionOfAWindowWithoutAPlace();
    void installerTextsFit_data();
    void installerTextsFit();
    void noOfferStaysBehind();
    void picturesAtTwiceTheSize();

private:
    // Runs the offer as the update service does and presses its Update
    // button with the mouse once it shows.
    void acceptOffer(Upgrade10Dlg &offer);
    // Whether a window's top-left corner lies where it should, within the
    // device pixel of rounding of this scale; the message names both.
    static bool placedAt(const QRect &frame, const QPoint &expected, QString *message);

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestUpgradePlacement::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    // The program's fonts: the texts below are measured in them.
    applyBrandLook(qApp);
    Config::setQuitHook([] {});
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
    // The places below are worked out on the test screen: 1920 x 1080
    // pixels, 1536 x 864 at this scale, no panels.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1536, 864));
    // The installer window's download never ends: nothing is launched.
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
}

void TestUpgradePlacement::cleanup()
{
    QPointer<UpgradeProgress10Dlg> window = UpgradeProgress10Dlg::instance();
    delete window;
    QVERIFY(!isUpgradeWindowOpen());
}

void TestUpgradePlacement::acceptOffer(Upgrade10Dlg &offer)
{
    bool clicked = false;
    QTimer::singleShot(0, &offer, [&offer, &clicked] {
        if (!QTest::qWaitForWindowExposed(&offer))
            return;
        QTest::mouseClick(offer.findChild<StdLabel *>(QStringLiteral("updateBtnLabel")), Qt::LeftButton);
        clicked = true;
    });
    offer.exec();
    QVERIFY(clicked);
}

bool TestUpgradePlacement::placedAt(const QRect &frame, const QPoint &expected, QString *message)
{
    *message = QStringLiteral("at %1,%2, expected %3,%4").arg(frame.x()).arg(frame.y()).arg(expected.x()).arg(expected.y());
    return (frame.topLeft() - expected).manhattanLength() <= 2;
}

void TestUpgradePlacement::installerOpensOverItsOpener_data()
{
    QTest::addColumn<QRect>("opener");
    QTest::addColumn<QPoint>("expected");

    // The installer window is 459 x 506: centred over the opener's centre
    // (649, 419), its corner lies at (649 - 229, 419 - 252).
    QTest::newRow("product window") << QRect(200, 120, 900, 600) << QPoint(420, 167);
    // Half off the screen's bottom-right corner: the installer window
    // stays whole on the screen, at (1536 - 459, 864 - 506).
    QTest::newRow("product window at the corner") << QRect(1085, 613, 900, 600) << QPoint(1077, 358);
}

void TestUpgradePlacement::installerOpensOverItsOpener()
{
    QFETCH(QRect, opener);
    QFETCH(QPoint, expected);

    QWidget product;
    product.setGeometry(opener);
    product.show();
    QVERIFY(QTest::qWaitForWindowExposed(&product));

    Upgrade10Dlg offer(&product);
    acceptOffer(offer);
    QVERIFY(!offer.isVisible());

    UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::instance();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->frameGeometry().size(), QSize(459, 506));
    QString where;
    QTRY_VERIFY2(placedAt(window->frameGeometry(), expected, &where), qPrintable(where));
    // The window keeps its place when it takes the stay-on-top flag, which
    // makes a new native window.
    QTRY_VERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(placedAt(window->frameGeometry(), expected, &where), qPrintable(QStringLiteral("moved: ") + where));
}

void TestUpgradePlacement::forcedOfferOverTheProductWindow_data()
{
    QTest::addColumn<QRect>("opener");
    QTest::addColumn<bool>("inTray");
    QTest::addColumn<QPoint>("offerAt");
    QTest::addColumn<QPoint>("questionAt");

    // The offer is 459 x 506 and its quit question 592 x 236: the question
    // is centred over the offer, at (offer + 229 - 295, offer + 252 - 117).
    QTest::newRow("product window") << QRect(200, 120, 900, 600) << false << QPoint(420, 167) << QPoint(354, 302);
    // Centred over the offer, the question would leave the screen on the
    // right: it ends at the screen's edge, 1536 - 592.
    QTest::newRow("product window at the corner")
        << QRect(1085, 613, 900, 600) << false << QPoint(1077, 358) << QPoint(944, 493);
    // Hidden in the tray, the product window gives no place: the offer is
    // centred on the screen, whose centre is (767, 431).
    QTest::newRow("product window in the tray")
        << QRect(200, 120, 900, 600) << true << QPoint(538, 179) << QPoint(472, 314);
}

// The update service asks for a forced update: the offer, which has no
// parent, opens over the product window, and its quit question over the
// offer, both whole on the screen.
void TestUpgradePlacement::forcedOfferOverTheProductWindow()
{
    QFETCH(QRect, opener);
    QFETCH(bool, inTray);
    QFETCH(QPoint, offerAt);
    QFETCH(QPoint, questionAt);

    m_standIn->setUpdateDescription(MakerStandIn::description(QStringLiteral("99.0.0"), QString(), true));
    Upgrade *upgrade = Upgrade::instance();
    upgrade->setParseDelay(0);
    upgrade->setLocalOsVersion(QStringLiteral("10"));
    QSignalSpy needed(upgrade, &Upgrade::sNeedUpgrade);
    upgrade->checkUpdate(false);
    QVERIFY(needed.wait(20000));
    QVERIFY(upgrade->isForceUpdate());

    QWidget product;
    product.setGeometry(opener);
    product.show();
    QVERIFY(QTest::qWaitForWindowExposed(&product));
    if (inTray)
        product.hide();
    g_mainWindow = &product;

    QRect offerFrame;
    FrameAtShow<StdMessageBox> question;
    ModalAutoAnswer answer([&](QWidget *modal) {
        if (auto *forced = qobject_cast<UpgradeForce10Dlg *>(modal)) {
            offerFrame = forced->frameGeometry();
            QTimer::singleShot(0, forced, [forced] {
                QTest::mouseClick(forced->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
                // The question is over, answered or gone by itself. The
                // offer cannot be closed: its run ends here, or nothing
                // would end it.
                forced->done(QDialog::Rejected);
            });
            return;
        }
        // "NO": the forced update goes on.
        if (qobject_cast<StdMessageBox *>(modal))
            static_cast<QDialog *>(modal)->accept();
    });
    UpgradeActions::offerUpdate();
    g_mainWindow = nullptr;

    QCOMPARE(offerFrame.size(), QSize(459, 506));
    QString where;
    QVERIFY2(placedAt(offerFrame, offerAt, &where), qPrintable(QStringLiteral("offer ") + where));
    const QRect questionFrame = question.frame();
    QCOMPARE(questionFrame.size(), QSize(592, 236));
    QVERIFY2(placedAt(questionFrame, questionAt, &where), qPrintable(QStringLiteral("question ") + where));
}

// A window that was never placed asks: its empty rectangle gives no place,
// and the question is centred on the screen, not put into its corner.
void TestUpgradePlacement::quitQuestionOfAWindowWithoutAPlace()
{
    QWidget asker;
    asker.resize(0, 0);
    QVERIFY(asker.frameGeometry().isEmpty());
    FrameAtShow<StdMessageBox> question;
    ModalAutoAnswer answer([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
    askQuitForcedUpdate(&asker, "UpgradeForce10Dlg");
    const QRect questionFrame = question.frame();
    QCOMPARE(questionFrame.size(), QSize(592, 236));
    QString where;
    // The screen's centre (767, 431) less half the question's size.
    QVERIFY2(placedAt(questionFrame, QPoint(472, 314), &where), qPrintable(where));
}

void TestUpgradePlacement::installerTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("message");

    // The installer windows' texts in the languages whose texts run longest
    // in them, as each window starts and after a failed verification.
    const char *const verifyFailed = "The update could not be verified, so it was not installed. Click \"Retry\" "
                                     "to download it again, or download it from our website.";
    for (const char *language : {"en", "de", "ja"}) {
        for (const bool forced : {false, true}) {
            const QString kind = forced ? QStringLiteral("forced") : QStringLiteral("optional");
            QTest::addRow("%s, %s", language, qPrintable(kind)) << language << forced << QString();
            QTest::addRow("%s, %s, not verified", language, qPrintable(kind))
                << language << forced << QString::fromLatin1(verifyFailed);
        }
    }
}

// Every line of the message shows, clear of the link and the progress row
// below it, and the action button's text stays on one line inside the
// button.
void TestUpgradePlacement::installerTextsFit()
{
    QFETCH(QString, language);
    QFETCH(bool, forced);
    QFETCH(QString, message);

    QCOMPARE(LanguageSwitch::load(language), language);
    std::unique_ptr<QWidget> window;
    const UpgradeForms::InstallerForm *form = nullptr;
    const char *context = forced ? "UpgradeProgressForce10Dlg" : "UpgradeProgress10Dlg";
    if (forced) {
        auto *dialog = new UpgradeProgressForce10Dlg(nullptr);
        form = &dialog->form();
        window.reset(dialog);
    } else {
        auto *dialog = new UpgradeProgress10Dlg(nullptr);
        form = &dialog->form();
        window.reset(dialog);
    }
    if (!message.isEmpty()) {
        // As the window says it once the download failed its check.
        const_cast<UpgradeForms::InstallerForm *>(form)->setMessage(
            QCoreApplication::translate(context, qPrintable(message)));
        form->retryBtnLabel->setText(QCoreApplication::translate(context, "Retry"));
        form->retryBtnLabel->show();
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    LanguageSwitch::load(QStringLiteral("en"));

    QTextBrowser *text = form->textBrowser;
    QTextDocument *document = text->document();
    document->setTextWidth(text->viewport()->width());
    QVERIFY2(document->size().height() <= text->viewport()->height(),
             qPrintable(QStringLiteral("%1 px of text in %2 px: %3")
                            .arg(document->size().height())
                            .arg(text->viewport()->height())
                            .arg(text->toPlainText())));
    QVERIFY2(text->geometry().bottom() < form->clickHereDownloadBtn->geometry().top(),
             qPrintable(QStringLiteral("the text ends at %1, the link starts at %2")
                            .arg(text->geometry().bottom())
                            .arg(form->clickHereDownloadBtn->geometry().top())));
    QVERIFY(form->clickHereDownloadBtn->geometry().bottom() < form->widget_2->geometry().top());
    QVERIFY(form->widget_2->geometry().bottom() < form->retryBtnLabel->geometry().top());

    QList<StdLabel *> buttons{form->retryBtnLabel};
    if (form->cancelBtnLabel)
        buttons << form->cancelBtnLabel;
    for (StdLabel *button : buttons) {
        if (!button->isVisible())
            continue;
        const QFontMetrics metrics(button->font());
        // Clear of the rounded ends, which take half the button's height.
        const int room = button->width() - button->height() / 2;
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= room,
                 qPrintable(QStringLiteral("\"%1\" is %2 px wide, its button has %3 px")
                                .arg(button->text())
                                .arg(metrics.horizontalAdvance(button->text()))
                                .arg(room)));
    }
}

void TestUpgradePlacement::noOfferStaysBehind()
{
    // Two checks, each with its offer: accepting one answers both.
    QWidget product;
    product.resize(900, 600);
    product.show();
    QVERIFY(QTest::qWaitForWindowExposed(&product));
    Upgrade10Dlg earlier(&product);
    earlier.show();
    QVERIFY(QTest::qWaitForWindowExposed(&earlier));

    Upgrade10Dlg offer(&product);
    acceptOffer(offer);
    QVERIFY(UpgradeProgress10Dlg::instance());
    QVERIFY(!offer.isVisible());
    QVERIFY(!earlier.isVisible());
}

void TestUpgradePlacement::picturesAtTwiceTheSize()
{
    Upgrade10Dlg offer(nullptr);
    auto *window = new UpgradeProgress10Dlg(nullptr);
    window->showNormal();
    offer.show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(QTest::qWaitForWindowExposed(&offer));
    for (QWidget *shown : {static_cast<QWidget *>(window), static_cast<QWidget *>(&offer)}) {
        auto *background = shown->findChild<PictureBackground *>(QStringLiteral("widget"));
        QVERIFY2(background, shown->metaObject()->className());
        QCOMPARE(background->picture().devicePixelRatio(), 2.0);
        QCOMPARE(background->picture().size(), QSize(918, 1012));
    }
}

QTEST_MAIN(TestUpgradePlacement)
#include "tst_upgrade_placement.moc"
