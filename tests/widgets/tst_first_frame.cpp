// What runs once a window's first frame is on the screen: after the frame
// is painted and never before, for a window in the tray too, and within the
// bound for a window the window system never exposes.
#include "tests/support/TestEnv.h"

#include "widgets/FirstFrame.h"

#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Counts its paints, as the first frame shows them.
class PaintCounting : public QWidget
{
public:
    PaintCounting() { resize(320, 200); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Takes the window system's exposures of one window away before anything
// of the application sees them: a window on another workspace.
class EatExposures : public QObject
{
public:
    explicit EatExposures(QWindow *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~EatExposures() override { qApp->removeEventFilter(this); }
    int eaten = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose) {
            ++eaten;
            return true;
        }
        return false;
    }

private:
    QWindow *m_window;
};

// Lets the event loop take a few turns, posted events and timers due now
// included.
void turnTheLoop()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

class TestFirstFrame : public QObject
{
    Q_OBJECT

private slots:
    void runsAfterTheFirstPaint();
    void hiddenWindowRunsOnTheNextTurn();
    void neverExposedWindowRunsWithinTheBound();
    void goneWindowRunsNothing();
};

void TestFirstFrame::runsAfterTheFirstPaint()
{
    PaintCounting window;
    int paintsAtRun = -1;
    bool exposedAtRun = false;
    int runs = 0;
    window.show();
    afterFirstFrame(&window, [&] {
        ++runs;
        paintsAtRun = window.paints;
        exposedAtRun = window.windowHandle()->isExposed();
    });
    QCOMPARE(runs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 20000 * TestEnv::timeScale());
    QVERIFY(exposedAtRun);
    QVERIFY2(paintsAtRun >= 1, "ran before the window's first paint");
    // Once, however often the window is exposed again.
    window.hide();
    window.show();
    QTRY_VERIFY(window.windowHandle()->isExposed());
    turnTheLoop();
    QCOMPARE(runs, 1);
}

void TestFirstFrame::hiddenWindowRunsOnTheNextTurn()
{
    // A start in the tray: never shown, its work is not held back.
    PaintCounting window;
    int runs = 0;
    afterFirstFrame(&window, [&] { ++runs; });
    QCOMPARE(runs, 0);
    turnTheLoop();
    QCOMPARE(runs, 1);
    QCOMPARE(window.paints, 0);
}

void TestFirstFrame::neverExposedWindowRunsWithinTheBound()
{
    PaintCounting window;
    window.winId();
    EatExposures eat(window.windowHandle());
    int runs = 0;
    window.show();
    afterFirstFrame(&window, [&] { ++runs; });
    // The bound is the only thing left to end the wait.
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, (kFirstFrameWaitMs + 20000) * TestEnv::timeScale());
    QVERIFY(eat.eaten >= 1);
    QCOMPARE(window.paints, 0);
}

void TestFirstFrame::goneWindowRunsNothing()
{
    int runs = 0;
    {
        auto window = std::make_unique<PaintCounting>();
        window->show();
        afterFirstFrame(window.get(), [&] { ++runs; });
    }
    {
        auto hidden = std::make_unique<PaintCounting>();
        afterFirstFrame(hidden.get(), [&] { ++runs; });
    }
    QTest::qWait(2 * kFirstFrameWaitMs);
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestFirstFrame)
#include "tst_first_frame.moc"
