/*
 * Polls the active modal widget every 20 ms and, for one not met before, queues the action after
 * the delay, so that it runs inside the modal window's own event loop.
 */
#include "tests/support/ModalAutoAnswer.h"

#include <QApplication>

ModalAutoAnswer::ModalAutoAnswer(Action action, int delayMs)
    : m_action(std::move(action))
    , m_delayMs(delayMs)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAutoAnswer::poll);
    m_timer.start(20);
}

void ModalAutoAnswer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    for (const auto &known : qAsConst(m_seen)) {
        if (known == modal)
            return;
    }
    m_seen.append(modal);
    // The window can be deleted during the delay.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(m_delayMs, this, [this, target] {
        if (!target)
            return;
        ++m_answered;
        m_action(target);
    });
}
