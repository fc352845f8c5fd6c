// A large window kept inside its screen's available area: on its first
// showing, and again whenever it goes to a screen that holds more or less
// of it, its form's minimum given back where the screen holds it.
#include "widgets/ScreenAreaFit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <private/qhighdpiscaling_p.h>

class TestScreenAreaFit : public QObject
{
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
    void refitsOnAnotherScreen();
    void cleanup();
};

void TestScreenAreaFit::fitted_data()
{
    QTest::addColumn<QRect>("current");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");
    const QRect area(0, 0, 720, 450);
    QTest::newRow("inside stays") << QRect(10, 10, 400, 300) << QSize(300, 200) << QRect(10, 10, 400, 300);
    QTest::newRow("grown to its minimum") << QRect(10, 10, 200, 100) << QSize(300, 200) << QRect(10, 10, 300, 200);
    QTest::newRow("cut to the area") << QRect(0, 0, 1280, 720) << QSize(1024, 660) << QRect(0, 0, 720, 450);
    QTest::newRow("moved in from the right") << QRect(600, 400, 300, 200) << QSize() << QRect(420, 250, 300, 200);
    QTest::newRow("moved in from above") << QRect(-5, -20, 300, 200) << QSize() << QRect(0, 0, 300, 200);
    QTest::newRow("exactly the area") << QRect(0, 0, 720, 450) << QSize(720, 450) << area;
    QTest::newRow("one past the area") << QRect(0, 0, 721, 451) << QSize(721, 451) << area;
}

void TestScreenAreaFit::fitted()
{
    QFETCH(QRect, current);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenAreaFit::fitted(current, minimum, QRect(0, 0, 720, 450)), expected);
}

void TestScreenAreaFit::cleanup()
{
    QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), 1.0);
}

// The test's screen at twice Qt's scale stands for a second, smaller
// screen: the window that came up with its own minimum on the large one
// goes there, is cut to the area with its minimum lowered as far as it
// needs, and has its own minimum back when it returns.
void TestScreenAreaFit::refitsOnAnotherScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize own(1200, 700);
    QWidget window;
    window.setMinimumSize(own);
    window.resize(own);
    new ScreenAreaFit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(screen->availableGeometry().width() >= 2 * 720, "the test screen holds the window at scale 1");
    QCOMPARE(window.minimumSize(), own);

    const auto movedTo = [&](qreal factor) {
        QHighDpiScaling::setScreenFactor(screen, factor);
        emit window.windowHandle()->screenChanged(screen);
    };
    movedTo(2.0);
    const QRect small = screen->availableGeometry();
    QVERIFY(small.width() < own.width() || small.height() < own.height());
    QVERIFY(window.minimumSize().width() <= small.width() && window.minimumSize().height() <= small.height());
    QVERIFY(window.minimumSize().width() >= qMin(own.width(), small.width() - 2));
    QVERIFY(window.minimumSize().height() >= qMin(own.height(), small.height() - 2));
    QVERIFY2(small.contains(window.geometry()), "the window lies inside the smaller screen's area");

    movedTo(1.0);
    QCOMPARE(window.minimumSize(), own);
    QVERIFY(window.width() >= own.width() && window.height() >= own.height());
    QVERIFY(screen->availableGeometry().contains(window.geometry()));

    // The form's own minimum set while on the small screen is the one given
    // back.
    movedTo(2.0);
    const QSize later(1100, 650);
    window.setMinimumSize(later);
    movedTo(2.0);
    movedTo(1.0);
    QCOMPARE(window.minimumSize(), later);
}

QTEST_MAIN(TestScreenAreaFit)
#include "tst_screen_area_fit.moc"
