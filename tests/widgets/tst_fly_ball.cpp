/*
 * Flies the ball across real windows and checks where it starts, where it ends, how long it takes
 * and what it leaves on the screen. The ball starts at the mouse pointer and its geometry is
 * relative to its parent, so the tests place pointer and windows at known global points and
 * subtract the parent's origin. A ball made by its owner hides after the flight and can fly again,
 * while one made by flyTo() is gone once its flight is over.
 */
#include "widgets/BallWd.h"
#include "widgets/BaseDialog.h"
#include "widgets/WindowLook.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <QFrame>

namespace {

// What the display shows of a window, read back from the screen: a
// picture the window repainted from its widgets would hide what it left.
QImage onScreen(QWidget *window)
{
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    // Window id 0 stands for the whole desktop, so the area has to be in global coordinates.
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace

class TestFlyBall : public QObject
{
    Q_OBJECT
private slots:
    void flightToTarget();
    void flyToUsesTheWindow();
    void flyToWithoutWidget();
    void paintsShrunkDisc();
    void flightLeavesNothingBehind_data();
    void flightLeavesNothingBehind();
};

void TestFlyBall::flightToTarget()
{
    QCursor::setPos(300, 200);
    // Some displays ignore setPos(); the start point below would then be unknown, so the test is
    // skipped rather than failed.
    if (QCursor::pos() != QPoint(300, 200))
        QSKIP("The pointer cannot be placed on this display.");

    QWidget parent;
    parent.setWindowFlags(Qt::FramelessWindowHint);
    parent.setGeometry(100, 100, 400, 300);
    QWidget outside;
    outside.setWindowFlags(Qt::FramelessWindowHint);
    outside.setGeometry(40, 50, 100, 100); // its point (10, 10) is at global (50, 60)
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    BallWd ball(&parent);
    ball.setTargetWidget(&outside);
    QCOMPARE(ball.geometry(), QRect(0, 0, 0, 0));

    QElapsedTimer clock;
    clock.start();
    ball.animation();
    QVERIFY(ball.isVisible());
    // The pointer at (300, 200) less the parent's origin (100, 100) gives (200, 100).
    QCOMPARE(ball.geometry(), QRect(200, 100, 20, 20));
    // The target point (50, 60) less (100, 100) gives (-50, -40): a target outside the parent
    // yields negative coordinates.
    QTRY_COMPARE_WITH_TIMEOUT(ball.geometry(), QRect(-50, -40, 3, 3), 2000);
    // Only lower bounds are checked on the clock, as a busy machine may make the flight longer but
    // never shorter.
    QVERIFY(clock.elapsed() >= 1400);
    QVERIFY(ball.isVisible()); // rests at the end before it hides
    QTRY_VERIFY_WITH_TIMEOUT(!ball.isVisible(), 1500);
    QVERIFY(clock.elapsed() >= 2000);

    // A ball kept by its owner flies again.
    ball.animationV2(QPoint(150, 150));
    // animationV2() takes a global point: (150, 150) less (100, 100) is (50, 50).
    QCOMPARE(ball.geometry(), QRect(50, 50, 20, 20));
    QVERIFY(ball.isVisible());
}

void TestFlyBall::flyToUsesTheWindow()
{
    QCursor::setPos(500, 400);
    BaseDialog window(nullptr, true);
    window.setGeometry(300, 200, 600, 400);
    auto *inner = new QWidget(window.baseMainFrame);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    BallWd::flyTo(QPoint(800, 250), inner);
    const QList<BallWd *> balls = window.findChildren<BallWd *>();
    QCOMPARE(balls.size(), 1);
    // The ball belongs to the top-level window, not to the inner widget passed in, so it is not
    // clipped to that widget.
    QCOMPARE(balls.first()->parentWidget(), &window);
    QVERIFY(balls.first()->isVisible());
    // The start is compared only if the pointer really got there: (500, 400) less the window's
    // (300, 200) is (200, 200). The checks after it hold for any start.
    if (QCursor::pos() == QPoint(500, 400))
        QCOMPARE(balls.first()->geometry(), QRect(200, 200, 15, 15));
    QTRY_COMPARE_WITH_TIMEOUT(balls.first()->geometry().size(), QSize(5, 5), 1500);
    // Single-flight balls go once hidden.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChildren<BallWd *>().isEmpty(), 1500);
}

void TestFlyBall::flyToWithoutWidget()
{
    // With no widget there is no window to fly in, so no ball may be created; a stray one would
    // raise this count.
    const int before = QApplication::allWidgets().size();
    BallWd::flyTo(QPoint(10, 10), nullptr);
    QCOMPARE(QApplication::allWidgets().size(), before);
}

void TestFlyBall::paintsShrunkDisc()
{
    QWidget parent;
    parent.resize(100, 100);
    BallWd ball(&parent);
    ball.setGeometry(0, 0, 15, 15);
    const QImage image = ball.grab().toImage();
    // A disc 13 pixels across in the 15 x 15 widget covers 0 to 12 in each direction, so its
    // centre is pixel 6.
    QCOMPARE(image.pixelColor(6, 6), QColor(255, 0, 0));       // red centre
    QCOMPARE(image.pixelColor(14, 14).alpha(), 0);             // outside the 13 x 13 disc
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);               // transparent corner
}

void TestFlyBall::flightLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("composited");
    QTest::newRow("see-through window") << true;
    QTest::newRow("opaque window") << false;
}

// The ball crosses a shadowed edit, a label and a bare page on its way to
// the target; once it is gone the window shows what it showed before.
void TestFlyBall::flightLeavesNothingBehind()
{
    QFETCH(bool, composited);
    // Set before the window is built, so that the window is built and shown under the chosen kind
    // of desktop.
    WindowLook::overrideCompositing(composited ? WindowLook::Compositing::Present : WindowLook::Compositing::Absent);
    BaseDialog window(nullptr, true);
    window.setGeometry(300, 200, 700, 460);
    window.baseMainFrame->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto *edit = new QLineEdit(window.baseMainFrame);
    edit->setGeometry(150, 200, 360, 48);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFFF; border: 2px solid #53FBD5; border-radius: 24px; }"));
    // The shadow is drawn beyond the edit's own rectangle, so restoring what the ball covered
    // there takes more than repainting the edit alone.
    auto *shadow = new QGraphicsDropShadowEffect(edit);
    shadow->setColor(QColor(28, 141, 252, 80));
    shadow->setOffset(0, 6);
    shadow->setBlurRadius(10);
    edit->setGraphicsEffect(shadow);
    auto *label = new QLabel(QStringLiteral("Downloading"), window.baseMainFrame);
    label->setGeometry(40, 20, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!onScreen(&window).isNull());
    QImage before;
    // Settled: two reads a moment apart agree.
    QTRY_VERIFY((before = onScreen(&window)) == onScreen(&window));

    QCursor::setPos(window.mapToGlobal(QPoint(600, 400)));
    // The point (60, 12) is the middle of the 120 x 24 label. Halfway from the pointer at (600,
    // 400) to it lies about (350, 216), which is within the edit, leaving the main frame's offset
    // aside.
    BallWd::flyTo(label->mapToGlobal(QPoint(60, 12)), edit);
    QCOMPARE(window.findChildren<BallWd *>().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(window.findChildren<BallWd *>().isEmpty(), 3000);
    // Retried, since the repaint after the ball's removal may reach the screen a moment later.
    QTRY_COMPARE(onScreen(&window), before);
    WindowLook::overrideCompositing(WindowLook::Compositing::Auto);
}

QTEST_MAIN(TestFlyBall)
#include "tst_fly_ball.moc"
