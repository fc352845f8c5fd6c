/*
 * Checks how Stdthread starts, wakes, stops and is destroyed, using small run objects whose atomic
 * counters record what was called. A run object is attached with setRunObject before start; its
 * run() either loops on waitForWakeUp until a stop is requested or returns at once. The tests wait
 * on a semaphore, on wait() or on a polled comparison before they trust a counter, so the results
 * do not hang on scheduling. They also pin the stopped() hook to one call by the time the thread
 * object is gone.
 */
#include "app/Stdthread.h"
#include "app/threadRunClass.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

namespace {

// An owner as the store and the download manager build one: a queue body
// that sleeps until there is work and ends when asked to stop.
class QueueOwner : public threadRunClass
{
public:
    explicit QueueOwner(std::atomic<int> *stoppedHooks = nullptr)
        : m_stoppedHooks(stoppedHooks)
    {
        m_thread.setRunObject(this);
    }

    ~QueueOwner()
    {
        // End the body before this object goes away.
        m_thread.stop();
        // Members die in reverse order, so m_pending and done would go before m_thread; run() uses
        // both and must have returned by then.
        m_thread.wait();
    }

    void start() { m_thread.start(QThread::InheritPriority); }
    void addWork()
    {
        // Count first, then wake: a body woken before the increment could find nothing pending and
        // go back to sleep.
        m_pending.fetch_add(1);
        m_thread.wakeUp();
    }

    void run() override
    {
        runs.fetch_add(1);
        entered.release();
        while (m_thread.waitForWakeUp()) {
            // Drains the whole count on one wake-up, so five addWork calls need not give five
            // separate wake-ups for done to reach 5.
            while (m_pending.load() > 0) {
                m_pending.fetch_sub(1);
                done.fetch_add(1);
            }
        }
    }

    void stopped() override
    {
        if (m_stoppedHooks)
            m_stoppedHooks->fetch_add(1);
    }

    Stdthread m_thread;
    std::atomic<int> runs{0};
    std::atomic<int> done{0};
    QSemaphore entered;

private:
    std::atomic<int> m_pending{0};
    std::atomic<int> *m_stoppedHooks = nullptr;
};

// A body that returns by itself.
class OneShot : public threadRunClass
{
public:
    void run() override { runs.fetch_add(1); }
    void stopped() override { stoppedCalls.fetch_add(1); }
    std::atomic<int> runs{0};
    std::atomic<int> stoppedCalls{0};
};

} // namespace

class TestThreadRunner : public QObject
{
    Q_OBJECT
private slots:
    void destroyingARunningOwnerReturns();
    void destroyingTheThreadEndsAWaitingBody();
    void wakeUpRunsQueuedWork();
    void wakeUpBeforeWaitIsNotLost();
    void waitForWakeUpTimesOut();
    void neverStarted();
    void stopBeforeStart();
    void restartAfterBodyReturned();
};

void TestThreadRunner::destroyingARunningOwnerReturns()
{
    QElapsedTimer timer;
    timer.start();
    {
        QueueOwner owner;
        owner.start();
        QVERIFY(owner.entered.tryAcquire(1, 5000));
        QVERIFY(owner.m_thread.isRunning());
    }
    QVERIFY2(timer.elapsed() < 3000, "the owner's destruction waited for a body that never ended");
}

void TestThreadRunner::destroyingTheThreadEndsAWaitingBody()
{
    // Without an owner destructor of its own: the Stdthread's destructor
    // stops and wakes the body, then calls the hook once.
    std::atomic<int> hooks{0};
    struct Body : threadRunClass
    {
        Stdthread *thread = nullptr;
        QSemaphore entered;
        std::atomic<int> *hooks = nullptr;
        void run() override
        {
            entered.release();
            while (thread->waitForWakeUp()) {
            }
        }
        void stopped() override { hooks->fetch_add(1); }
    } body;
    body.hooks = &hooks;
    auto *thread = new Stdthread;
    // Set before start, because run() uses the pointer on the other thread as soon as it begins.
    body.thread = thread;
    thread->setRunObject(&body);
    thread->start(QThread::InheritPriority);
    QVERIFY(body.entered.tryAcquire(1, 5000));
    // body lives on the stack and outlives the thread, so the hook called during this delete still
    // finds a live object.
    delete thread;
    QCOMPARE(hooks.load(), 1);
}

void TestThreadRunner::wakeUpRunsQueuedWork()
{
    QueueOwner owner;
    owner.start();
    QVERIFY(owner.entered.tryAcquire(1, 5000));
    for (int i = 0; i < 5; ++i)
        owner.addWork();
    QTRY_COMPARE(owner.done.load(), 5);
    QVERIFY(owner.m_thread.isRunning());
    QVERIFY(!owner.m_thread.isStopRequested());
}

void TestThreadRunner::wakeUpBeforeWaitIsNotLost()
{
    Stdthread thread;
    thread.wakeUp();
    QElapsedTimer timer;
    timer.start();
    // The earlier wakeUp() is remembered: the wait ends well before its 5000 ms limit.
    QVERIFY(thread.waitForWakeUp(5000));
    QVERIFY(timer.elapsed() < 2000);
}

void TestThreadRunner::waitForWakeUpTimesOut()
{
    Stdthread thread;
    QElapsedTimer timer;
    timer.start();
    // Running out of time returns true like a wake-up; the false after stop() below is what ends a
    // body's loop.
    QVERIFY(thread.waitForWakeUp(50));
    QVERIFY(timer.elapsed() >= 40);
    thread.stop();
    QVERIFY(thread.isStopRequested());
    QVERIFY(!thread.waitForWakeUp(5000));
}

void TestThreadRunner::neverStarted()
{
    OneShot body;
    {
        Stdthread thread;
        thread.setRunObject(&body);
    }
    QCOMPARE(body.runs.load(), 0);
    QCOMPARE(body.stoppedCalls.load(), 1);

    // Without a run object there is no hook to call.
    Stdthread bare;
    Q_UNUSED(bare)
}

void TestThreadRunner::stopBeforeStart()
{
    OneShot body;
    {
        Stdthread thread;
        thread.setRunObject(&body);
        thread.stop();
        thread.start(QThread::InheritPriority);
        // The stop request survives the start, so the thread finishes without entering run(), and
        // the hook still comes once.
        QVERIFY(thread.wait(5000));
    }
    QCOMPARE(body.runs.load(), 0);
    QCOMPARE(body.stoppedCalls.load(), 1);
}

void TestThreadRunner::restartAfterBodyReturned()
{
    OneShot body;
    {
        Stdthread thread;
        thread.setRunObject(&body);
        thread.start(QThread::InheritPriority);
        QVERIFY(thread.wait(5000));
        QVERIFY(!thread.isRunning());
        QCOMPARE(body.runs.load(), 1);
        thread.start(QThread::InheritPriority);
        QVERIFY(thread.wait(5000));
        QCOMPARE(body.runs.load(), 2);
        // A body that returns by itself does not trigger the hook, even after two runs; destroying
        // the thread does.
        QCOMPARE(body.stoppedCalls.load(), 0);
    }
    QCOMPARE(body.stoppedCalls.load(), 1);
}

QTEST_GUILESS_MAIN(TestThreadRunner)
#include "tst_thread_runner.moc"
