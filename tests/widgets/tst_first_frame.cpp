// What runs once a window's first frame is on the screen: after the frame
// is painted and never before, brought about by the exposure and not by the
// bound, on the window painted whole at the size it has then, for a window
// in the tray too, and within the bound for a window the window system
// never exposes.
#include "tests/support/TestEnv.h"

#include "widgets/FirstFrame.h"

#include <QPaintEvent>
#include <QWindow>
#include <QtTest>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>

namespace {

// A bound the tests never reach: what runs came from the exposure.
constexpr int kNoBound = 24 * 3600 * 1000;

// Counts its paints, as the first frame shows them, and the size of its
// last paint of the whole window.
class PaintCounting : public QWidget
{
public:
    PaintCounting() { resize(320, 200); }
    int paints = 0;
    QSize paintedWhole;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        if (event->region().contains(rect()))
            paintedWhole = size();
    }
};

// Calls onExpose on the event loop's turn after the window system first
// exposes window, ahead of anything that exposure posts itself: an
// application's filter sees the exposure before the window's own.
class AtFirstExposure : public QObject
{
public:
    AtFirstExposure(QWindow *window, std::function<void()> onExpose)
        : m_window(window)
        , m_onExpose(std::move(onExpose))
    {
        qApp->installEventFilter(this);
    }
    ~AtFirstExposure() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_onExpose
            && !static_cast<QExposeEvent *>(event)->region().isEmpty()) {
            QMetaObject::invokeMethod(this, std::move(m_onExpose), Qt::QueuedConnection);
            m_onExpose = nullptr;
        }
        return false;
    }

private:
    QWindow *m_window;
    std::function<void()> m_onExpose;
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
    void runsOnTheWindowPaintedAtItsSize_data();
    void runsOnTheWindowPaintedAtItsSize();
    void hiddenWindowRunsOnTheNextTurn();
    void neverExposedWindowRunsWithinTheBound();
    void goneWindowRunsNothing();
};

void TestFirstFrame::runsAfterTheFirstPaint()
{
    PaintCounting window;
    window.winId();
    int exposures = 0;
    AtFirstExposure seen(window.windowHandle(), [&] { ++exposures; });
    int paintsAtRun = -1;
    bool exposedAtRun = false;
    int runs = 0;
    window.show();
    const int children = window.children().size();
    // Twice: each runs once, and neither stays behind.
    for (int i = 0; i < 2; ++i)
        afterFirstFrame(
            &window,
            [&] {
                ++runs;
                paintsAtRun = window.paints;
                exposedAtRun = window.windowHandle()->isExposed();
            },
            kNoBound);
    QCOMPARE(runs, 0);
    // Only the exposure can bring it about.
    QTRY_COMPARE_WITH_TIMEOUT(runs, 2, 20000 * TestEnv::timeScale());
    QCOMPARE(exposures, 1);
    QVERIFY(exposedAtRun);
    QVERIFY2(paintsAtRun >= 1, "ran before the window's first paint");
    QTRY_COMPARE(window.children().size(), children);
    // Once, however often the window is exposed again.
    window.hide();
    window.show();
    QTRY_VERIFY(window.windowHandle()->isExposed());
    turnTheLoop();
    QCOMPARE(runs, 2);
}

void TestFirstFrame::runsOnTheWindowPaintedAtItsSize_data()
{
    // The size the window takes right after its first exposure: by the
    // program's own resize, or by the window system (a window manager's
    // maximising), reported to the application and not yet handled.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("byWindowSystem");
    QTest::newRow("larger") << QSize(900, 640) << false;
    QTest::newRow("smaller") << QSize(200, 120) << false;
    QTest::newRow("larger, by the window system") << QSize(900, 640) << true;
}

void TestFirstFrame::runsOnTheWindowPaintedAtItsSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, byWindowSystem);
    PaintCounting window;
    window.winId();
    // Its repaint is posted behind what the exposure posted; the window
    // system's report waits in the application's queue of them.
    AtFirstExposure resize(window.windowHandle(), [&] {
        if (!byWindowSystem) {
            window.resize(size);
            return;
        }
        QWindow *handle = window.windowHandle();
        const QRect geometry(handle->handle()->geometry().topLeft(), size);
        handle->handle()->setGeometry(geometry);
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::AsynchronousDelivery>(handle, geometry);
    });
    QSize sizeAtRun;
    QSize paintedAtRun;
    int runs = 0;
    window.show();
    afterFirstFrame(
        &window,
        [&] {
            ++runs;
            sizeAtRun = window.size();
            paintedAtRun = window.paintedWhole;
        },
        kNoBound);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 20000 * TestEnv::timeScale());
    QCOMPARE(sizeAtRun, size);
    QCOMPARE(paintedAtRun, size);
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
