#include "app/PictureTransfers.h"

#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

struct State
{
    QMutex mutex;
    int nextToken = 1;
    QHash<int, QString> starting; // by token: no task id yet
    QHash<int, QString> tasks;    // by task id
    QMultiHash<QString, int> writers; // file -> task id, or -token while starting
    QHash<int, int> wanted;           // task id -> callers that started or joined it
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

int PictureTransfers::starting(const QString &file)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    const int token = s.nextToken++;
    s.starting.insert(token, file);
    s.writers.insert(file, -token);
    return token;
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

int PictureTransfers::join(const QString &file)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    for (auto it = s.writers.constFind(file); it != s.writers.constEnd() && it.key() == file; ++it) {
        if (it.value() >= 0) {
            ++s.wanted[it.value()];
            return it.value();
        }
    }
    return -1;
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
