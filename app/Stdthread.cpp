/*
 * Runs an owner's body on a thread; one mutex and condition carry both its wake-ups and the final
 * stop.
 */
#include "app/Stdthread.h"

#include "app/threadRunClass.h"

#include <QDeadlineTimer>

Stdthread::Stdthread()
    : QThread(nullptr)
{
}

Stdthread::~Stdthread()
{
    stop();
    wait();
    if (m_runObject)
        m_runObject->stopped();
}

void Stdthread::setRunObject(threadRunClass *body)
{
    m_runObject = body;
}

void Stdthread::stop()
{
    // Without the lock, a stop could fall between the body's check and its sleep, and the wake
    // would be lost.
    QMutexLocker locker(&m_mutex);
    m_stopped.store(true);
    m_wakeCondition.wakeAll();
}

bool Stdthread::isStopRequested() const
{
    return m_stopped.load();
}

bool Stdthread::waitForWakeUp(int milliseconds)
{
    QMutexLocker locker(&m_mutex);
    // Fixed once, so spurious wake-ups do not lengthen the sleep.
    const QDeadlineTimer deadline = milliseconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                     : QDeadlineTimer(milliseconds);
    while (!m_wakePending && !m_stopped.load()) {
        if (!m_wakeCondition.wait(&m_mutex, deadline))
            break;
    }
    // Wake-ups do not add up: three before this call end one sleep.
    m_wakePending = false;
    return !m_stopped.load();
}

void Stdthread::wakeUp()
{
    QMutexLocker locker(&m_mutex);
    m_wakePending = true;
    m_wakeCondition.wakeAll();
}

void Stdthread::run()
{
    if (m_stopped.load() || !m_runObject)
        return;
    m_runObject->run();
}
