#pragma once

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Delays each automatic move of the play queue (1 next, 2 previous) by
// 500 ms and hands it back by a queued signal. The delay is a timed wait on
// the condition, so stopThread wakes the worker at once, also mid-delay.
class PlaylistThread : public QThread
{
    Q_OBJECT
public:
    explicit PlaylistThread(QObject *parent = nullptr);

    void addOperation(int op);
    void startThread();
    void stopThread();

    static constexpr int kDelayMs = 500;
    // The delay of the moves that start after this call (tests: a pause
    // long enough that no stop can come after its end).
    static void setDelayMs(int ms);

signals:
    void playlistOperate(int op);

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_running = false;
    QList<int> m_operations;
};
