#pragma once

#include "account/GAnalytics.h"
#include "tests/support/TimerTurns.h"

#include <QtTest>

// Waits until the analytics sender has posted every event sent so far, so a
// count of the events that reached the server is final. An event leaves the
// queue once its post is answered; one handed over from another thread
// reaches the queue through this thread's loop, so the queue is read again
// after the loop has passed the send timer.
inline bool analyticsDrained()
{
    const auto drained = [] { return GAnalytics::instance()->queuedCount() == 0; };
    return QTest::qWaitFor(drained, 5000) && runTimersDueWithin(50) && QTest::qWaitFor(drained, 5000);
}
