#pragma once

// A signal spy for signals emitted on other threads (the engine's
// callbacks). QSignalSpy records on the emitting thread, while the test
// reads the same list on its own: a data race. This one records on the
// test's thread, through the event loop that the test's waits spin, and
// reads like QSignalSpy (a list of argument lists).

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

class QueuedSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename... Args>
    QueuedSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        connect(
            sender, signal, this,
            [this](Args... args) {
                append(QList<QVariant>{QVariant::fromValue(std::decay_t<Args>(args))...});
            },
            Qt::QueuedConnection);
    }
};
