#pragma once

#include "engine/DataManage.h"
#include "tests/support/PostedTurn.h"

// For a check that a batch download announced nothing: waits until the
// batch worker has worked through every request handed to it so far (a
// request is queued at once, and the worker is busy until its queue is
// empty), then until what it announced has been delivered.
inline bool batchWorkerIdle()
{
    return QTest::qWaitFor([] { return !DataManage::instance()->isBatchRunning(); }, 30000)
        && postedEventsDelivered();
}
