#pragma once

#include <QMutex>
#include <QSet>
#include <QWaitCondition>

// Ids the engine's calls returned, for answers that overtake their call:
// the engine answers on its own threads and may do so before the call that
// started the work has returned its id and the caller has recorded it.
// A call runs between begin() and finish(id); an answer first waits in
// waitFor(id) while calls are open. Any thread.
class EngineCallIds
{
public:
    void begin();
    // Records id and ends the call begun last; wakes waiting answers.
    void finish(int id);
    // Waits while calls are open and id is unknown; true when id is known.
    bool waitFor(int id);
    void remove(int id);
    void clear();

private:
    QMutex m_mutex;
    QWaitCondition m_finished;
    QSet<int> m_ids;
    int m_open = 0;
};
