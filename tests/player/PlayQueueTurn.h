#pragma once

#include "player/LPlayerList.h"
#include "player/PlaylistThread.h"
#include "tests/support/QueuedSpy.h"

#include <QtTest>

// For a check that the play queue made no automatic move: its worker hands
// moves back in the order they were handed to it, after its pause. A no-op
// handed to it now comes back once every move handed to it before has, and
// the list, connected first, has heard of each of them by then.
inline bool playQueueWorkerTurned(LPlayerList *list)
{
    auto *worker = list->findChild<PlaylistThread *>();
    if (!worker)
        return false;
    QueuedSpy handed(worker, &PlaylistThread::playlistOperate);
    worker->addOperation(0);
    return QTest::qWaitFor([&handed] { return !handed.isEmpty() && handed.last().at(0).toInt() == 0; }, 30000);
}
