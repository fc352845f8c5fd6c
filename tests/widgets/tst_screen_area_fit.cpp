// A large window kept inside its screen's available area: on its first
// showing, and again whenever it goes to a screen that holds more or less
// of it, its form's minimum given back where the screen holds it.
#include "widgets/ScreenAreaFit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <private/qhighdpiscaling_p.h>
#include <private/qobject_p.h>

namespace {

// How many of the connections of sender's signal lead to receiver: each is
// one fit more for every change the signal tells.
int connections(QObject *sender, const char *signal, QObject *receiver)
{
    return QObjectPrivate::get(sender)->receiverList(signal).count(receiver);
}

} // namespace

class TestScreenAreaFit : public QObject
{
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
    void refitsOnAnotherScreen();
    void everyChangeCostsTheSame();
    void broughtBackInside_data();
    void broughtBackInside();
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

// Changing screens many times costs the same each time: one fit for each
// change, never a connection more, and the window ends where the first
// change of its kind put it.
void TestScreenAreaFit::everyChangeCostsTheSame()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QWidget window;
    window.setMinimumSize(1200, 700);
    window.resize(window.minimumSize());
    auto *fit = new ScreenAreaFit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow *handle = window.windowHandle();
    const auto watchers = [&] {
        return QList<int>{connections(handle, "screenChanged(QScreen*)", fit),
                          connections(screen, "availableGeometryChanged(QRect)", fit),
                          connections(screen, "logicalDotsPerInchChanged(qreal)", fit)};
    };
    QCOMPARE(watchers(), (QList<int>{1, 1, 1}));

    QRect onSmall;
    QRect onLarge;
    for (int change = 1; change <= 40; ++change) {
        const bool small = change % 2;
        QHighDpiScaling::setScreenFactor(screen, small ? 2.0 : 1.0);
        emit handle->screenChanged(screen);
        QVERIFY2(watchers() == (QList<int>{1, 1, 1}), qPrintable(QStringLiteral("change %1").arg(change)));
        QRect &first = small ? onSmall : onLarge;
        if (first.isNull())
            first = window.geometry();
        QCOMPARE(window.geometry(), first);
    }
    QVERIFY(onSmall.width() < onLarge.width());

    // Shown again, the window is watched as before: no more.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    handle = window.windowHandle();
    QCOMPARE(watchers(), (QList<int>{1, 1, 1}));
}

void TestScreenAreaFit::broughtBackInside_data()
{
    QTest::addColumn<QPoint>("overhang"); // past the area's right and bottom edges; negative: inside
    QTest::addColumn<bool>("areaChanged"); // the screen's area changed, else the window went to it
    QTest::newRow("at the edge stays") << QPoint(0, 0) << false;
    QTest::newRow("one past the right") << QPoint(1, -10) << false;
    QTest::newRow("one past the bottom") << QPoint(-10, 1) << true;
    QTest::newRow("the area shrank under its corner") << QPoint(480, 180) << true;
}

// A window that still fits the area in size but hangs over its edge, as
// when the screen shrinks under it (1920x1080 to 1440x900 with the window
// at 294,111): it comes back inside, at its size, only as far as it must.
void TestScreenAreaFit::broughtBackInside()
{
    QFETCH(QPoint, overhang);
    QFETCH(bool, areaChanged);
    QScreen *screen = QGuiApplication::primaryScreen();
    QWidget window;
    window.resize(800, 500);
    new ScreenAreaFit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), window.size());
    placed.moveBottomRight(area.bottomRight() + overhang);
    window.setGeometry(placed);
    // The display has placed it there: no later word of an older place.
    QTRY_COMPARE(window.windowHandle()->geometry(), placed);
    QCOMPARE(window.geometry(), placed);

    if (areaChanged)
        emit screen->availableGeometryChanged(area);
    else
        emit window.windowHandle()->screenChanged(screen);
    QRect inside = placed;
    inside.moveBottomRight(QPoint(qMin(placed.right(), area.right()), qMin(placed.bottom(), area.bottom())));
    QCOMPARE(window.geometry(), inside);
    QTRY_COMPARE(window.windowHandle()->geometry(), inside);
}

QTEST_MAIN(TestScreenAreaFit)
#include "tst_screen_area_fit.moc"
