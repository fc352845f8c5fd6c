// The update offer and the installer window on a screen scaled to 1.25, as
// users with a scaled desktop meet them: the installer window opens over
// the window that opened the offer and inside the screen, no offer stays
// open behind it, and the big update windows paint their picture drawn at
// twice the size.
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"

#include "app/AppConfig.h"
#include "shell/Upgrade.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "store/Config.h"
#include "widgets/PictureBackground.h"
#include "widgets/StdLabel.h"

#include <QScreen>
#include <QtTest>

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
    void noOfferStaysBehind();
    void picturesAtTwiceTheSize();

private:
    // Runs the offer as the update service does and presses its Update
    // button with the mouse once it shows.
    void acceptOffer(Upgrade10Dlg &offer);

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestUpgradePlacement::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    Config::setQuitHook([] {});
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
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

void TestUpgradePlacement::installerOpensOverItsOpener_data()
{
    QTest::addColumn<QRect>("opener");

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("product window") << QRect(area.left() + 200, area.top() + 120, 900, 600);
    // Half off the screen's bottom-right corner: the installer window
    // stays whole on the screen.
    QTest::newRow("product window at the corner")
        << QRect(area.right() - 450, area.bottom() - 250, 900, 600);
}

void TestUpgradePlacement::installerOpensOverItsOpener()
{
    QFETCH(QRect, opener);

    QWidget product;
    product.setGeometry(opener);
    product.show();
    QVERIFY(QTest::qWaitForWindowExposed(&product));
    const QRect productFrame = product.frameGeometry();

    Upgrade10Dlg offer(&product);
    acceptOffer(offer);
    QVERIFY(!offer.isVisible());

    UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::instance();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    QRect expected(QPoint(), window->frameGeometry().size());
    expected.moveCenter(productFrame.center());
    expected.moveLeft(qMin(expected.left(), area.right() + 1 - expected.width()));
    expected.moveTop(qMin(expected.top(), area.bottom() + 1 - expected.height()));
    // One device pixel of rounding at this scale.
    const auto near = [](const QPoint &a, const QPoint &b) { return (a - b).manhattanLength() <= 2; };
    QTRY_VERIFY2(near(window->frameGeometry().topLeft(), expected.topLeft()),
                 qPrintable(QStringLiteral("at %1,%2, expected %3,%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(expected.x())
                                .arg(expected.y())));
    QVERIFY(area.contains(window->frameGeometry()));
    // The window keeps its place when it takes the stay-on-top flag, which
    // makes a new native window.
    QTRY_VERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(near(window->frameGeometry().topLeft(), expected.topLeft()),
             qPrintable(QStringLiteral("moved to %1,%2").arg(window->frameGeometry().x()).arg(window->frameGeometry().y())));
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
