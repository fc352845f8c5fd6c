#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class threadRunClass;

// A thread that runs the body of its owner. The stop request is final: a
// stopped Stdthread never calls the body again. A body that merely returned
// may be started again.
//
// An owner that is ever destroyed ends its body in its own destructor
// (stop(), then wait()): once that destructor has run, the body would work
// on a half-destroyed object.
class Stdthread : public QThread
{
    Q_OBJECT
public:
    Stdthread();
    // Asks the body to stop, wakes it and waits until it has returned, then
    // calls the body's stopped() hook. The body must honour the request.
    ~Stdthread() override;

    void setRunObject(threadRunClass *body);

    // Final: the body should return soon; a sleeping body is woken.
    void stop();
    bool isStopRequested() const;

    // For the body: sleeps until wakeUp() or stop(), or until the time
    // passes (negative: no limit). A wake-up that came before the call is
    // not lost. False once a stop was requested.
    bool waitForWakeUp(int milliseconds = -1);
    // For the owner: there is new work for the body.
    void wakeUp();

protected:
    void run() override;

private:
    threadRunClass *m_runObject = nullptr;
    std::atomic<bool> m_stopped{false};
    QMutex m_mutex;
    QWaitCondition m_wakeCondition;
    bool m_wakePending = false;
};
