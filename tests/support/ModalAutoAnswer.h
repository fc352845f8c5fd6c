#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers modal windows for a test that cannot click: while it exists,
// every modal window that becomes the active one gets the action once
// (close it, press a button, ...), from the event loop of the modal run.
class ModalAutoAnswer : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *modal)>;

    // delayMs: how long a modal window shows before it is answered.
    explicit ModalAutoAnswer(Action action, int delayMs = 0);

    // Windows answered so far.
    int answered() const { return m_answered; }
    QList<QPointer<QWidget>> seen() const { return m_seen; }

    // The action most tests want.
    static void closeIt(QWidget *modal) { modal->close(); }

private:
    void poll();

    Action m_action;
    int m_delayMs;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_seen;
    int m_answered = 0;
};
