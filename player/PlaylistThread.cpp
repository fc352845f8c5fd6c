/*
 * Works through a queue of integers on its own thread: run takes the oldest, waits out the delay
 * and emits playlistOperate with it. One mutex guards the queue and the running flag. One
 * condition wakes the loop both for new work and for a stop.
 */
#include "player/PlaylistThread.h"

#include <QDeadlineTimer>

#include <atomic>

namespace {
std::atomic<int> g_delayMs{PlaylistThread::kDelayMs};
} // namespace

void PlaylistThread::setDelayMs(int ms)
{
    g_delayMs = ms;
}

PlaylistThread::PlaylistThread(QObject *parent)
    : QThread(parent)
{
}

void PlaylistThread::addOperation(int op)
{
    QMutexLocker locker(&m_mutex);
    m_operations.append(op);
    m_condition.wakeOne();
}

void PlaylistThread::startThread()
{
    {
        QMutexLocker locker(&m_mutex);
        // Set before the start, since run returns at once when it finds the flag false.
        m_running = true;
    }
    start(QThread::InheritPriority);
}

void PlaylistThread::stopThread()
{
    QMutexLocker locker(&m_mutex);
    m_running = false;
    m_operations.clear();
    m_condition.wakeAll();
    quit();
}

void PlaylistThread::run()
{
    QMutexLocker locker(&m_mutex);
    for (;;) {
        while (m_running && m_operations.isEmpty())
            m_condition.wait(&m_mutex);
        if (!m_running)
            return;
        const int op = m_operations.takeFirst();
        QDeadlineTimer delay(g_delayMs.load());
        // addOperation wakes this wait too; the fixed deadline makes the loop resume only the time
        // left.
        while (m_running && !delay.hasExpired())
            m_condition.wait(&m_mutex, delay);
        if (!m_running)
            return;
        // Unlocked while emitting, so a directly connected slot can call addOperation or
        // stopThread without deadlock.
        locker.unlock();
        emit playlistOperate(op);
        locker.relock();
    }
}
