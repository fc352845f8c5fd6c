#pragma once

#include <QCoreApplication>
#include <QtTest>

// For a check that a queued delivery did not happen: a call queued now on
// the test's thread runs only after every event posted to that thread
// before it, so once it ran, a signal another thread emitted earlier has
// reached its receiver here.
inline bool postedEventsDelivered()
{
    bool ran = false;
    QObject probe;
    QMetaObject::invokeMethod(&probe, [&ran] { ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran] { return ran; }, 30000);
}
