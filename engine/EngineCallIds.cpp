/*
 * One mutex guards both the id set and the count of open calls, so a waiting answer sees the id
 * recorded and the count lowered as one change.
 */
#include "engine/EngineCallIds.h"

void EngineCallIds::begin()
{
    QMutexLocker locker(&m_mutex);
    ++m_open;
}

void EngineCallIds::finish(int id)
{
    QMutexLocker locker(&m_mutex);
    m_ids.insert(id);
    --m_open;
    m_finished.wakeAll();
}

bool EngineCallIds::waitFor(int id)
{
    QMutexLocker locker(&m_mutex);
    while (!m_ids.contains(id) && m_open > 0)
        m_finished.wait(&m_mutex);
    return m_ids.contains(id);
}

void EngineCallIds::remove(int id)
{
    QMutexLocker locker(&m_mutex);
    m_ids.remove(id);
}

void EngineCallIds::clear()
{
    QMutexLocker locker(&m_mutex);
    m_ids.clear();
}
