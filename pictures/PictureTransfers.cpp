#include "pictures/PictureTransfers.h"

#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QWaitCondition>

namespace {

struct State
{
    QMutex mutex;
    // A transfer's id became known (or that none began).
    QWaitCondition startedOne;
    int nextToken = 1;
    QHash<int, QString> starting; // by token: no task id yet
    QHash<int, QString> tasks;    // by task id
    QMultiHash<QString, int> writers; // file -> task id, or -token while starting
    QHash<int, int> wanted;           // task id -> callers that started or joined it
    int waiting = 0;                  // callers in claim() waiting for an id
    // Tasks that ended before their starter learned their id: the engine
    // may answer on its own threads before downloadFile() returns.
    QSet<int> endedEarly;
};

State &state()
{
    // Never destroyed: engine threads still end tasks while the program's
    // statics go.
    static State *s = new State;
    return *s;
}

} // namespace

namespace {

// Under s.mutex.
int claimStart(State &s, const QString &file)
{
    const int token = s.nextToken++;
    s.starting.insert(token, file);
    s.writers.insert(file, -token);
    return token;
}

} // namespace

int PictureTransfers::claim(const QString &file, int *token)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    for (;;) {
        bool beginning = false;
        for (auto it = s.writers.constFind(file); it != s.writers.constEnd() && it.key() == file; ++it) {
            if (it.value() >= 0) {
                ++s.wanted[it.value()];
                *token = 0;
                return it.value();
            }
            beginning = true;
        }
        if (!beginning)
            break;
        // Its starter is in the engine's call that returns the id.
        ++s.waiting;
        s.startedOne.wait(&s.mutex);
        --s.waiting;
    }
    *token = claimStart(s, file);
    return -1;
}

int PictureTransfers::starting(const QString &file)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    return claimStart(s, file);
}

void PictureTransfers::started(int token, int taskId)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    const QString file = s.starting.take(token);
    s.writers.remove(file, -token);
    if (taskId >= 0 && !s.endedEarly.remove(taskId)) {
        s.tasks.insert(taskId, file);
        s.writers.insert(file, taskId);
        s.wanted.insert(taskId, 1);
    }
    // Ends of other tasks met meanwhile are of no picture being started.
    if (s.starting.isEmpty())
        s.endedEarly.clear();
    s.startedOne.wakeAll();
}

void PictureTransfers::ended(int taskId)
{
    if (taskId < 0)
        return;
    State &s = state();
    QMutexLocker locker(&s.mutex);
    const auto it = s.tasks.find(taskId);
    if (it != s.tasks.end()) {
        s.writers.remove(it.value(), taskId);
        s.tasks.erase(it);
        s.wanted.remove(taskId);
    } else if (!s.starting.isEmpty()) {
        s.endedEarly.insert(taskId);
    }
}

bool PictureTransfers::release(int taskId)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    const auto it = s.wanted.find(taskId);
    if (it == s.wanted.end())
        return true;
    if (--it.value() > 0)
        return false;
    s.wanted.erase(it);
    return true;
}

int PictureTransfers::taskWriting(const QString &file)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    for (auto it = s.writers.constFind(file); it != s.writers.constEnd() && it.key() == file; ++it) {
        if (it.value() >= 0)
            return it.value();
    }
    return -1;
}

bool PictureTransfers::isWriting(const QString &file)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    return s.writers.contains(file);
}

int PictureTransfers::waiting()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    return s.waiting;
}
