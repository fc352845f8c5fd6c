#pragma once

#include <QTimer>
#include <QtTest>

// For a check that something the program does on a timer did not happen:
// spins the event loop until a timer started now for ms has fired. Timers
// run in the order they fall due, so by then every timer due within ms has
// run (a coarse one may come up to 5% late: keep a margin), however busy
// the machine. A plain qWait(ms) can return without the loop having turned
// past ms when the test is held up in its last sleep.
inline bool runTimersDueWithin(int ms)
{
    bool fired = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, ms + 30000);
}
