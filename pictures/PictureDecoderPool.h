#pragma once

#include "pictures/PictureDecoderProcess.h"

#include <QList>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The decoder processes: started as requests ask (at most
// PictureDecoder::kProcesses, from a thread of its own that lives as long as
// the program), handed out one request at a time, kept while idle and
// ended after PictureDecoder::kIdleMs without a request. Starts that fail
// wait a growing pause.
class PictureDecoderPool
{
public:
    static PictureDecoderPool &the();

    // A process for one request, started when none is free; null when the
    // decoder is closed or cannot start.
    PictureDecoderProcess *take();

    // Back after a request: kept for the next one when it answered as
    // asked, ended otherwise. True when the decoder itself ended it or
    // closed under it (the program quits, a test), which says nothing of
    // its picture.
    bool give(PictureDecoderProcess *process, bool healthy);

    // A process could not start, or ended or stalled before it was ready:
    // the next start waits, longer at each failure in a row.
    void startFailed(const QString &why);

    void startSucceeded();

    // A ready process ended by itself with no evidence about its picture
    // (killed from outside, a call its filter refused, an exit). From the
    // second in a row with no picture answered between them, the next
    // start waits as after failed starts, longer at each: processes that
    // keep dying are not started again at once, time after time.
    void lost();
    // A process answered a request as asked: the losses in a row end.
    void served();

    void endAll(bool final);

    QList<qint64> pids();

    int started();

    int tried();

private:
    struct Ticket
    {
        PictureDecoderProcess *process = nullptr;
        bool done = false;
    };

    // Under m_mutex.
    void startManager();

    // Under m_mutex: the next start waits kFirstRetryMs << shift at least,
    // at most kLastRetryMs.
    void pauseStarts(int shift);

    // Starts processes as requests ask and ends those idle too long.
    void manage();

    PictureDecoderProcess *spawn(QString *why);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_managerWake;
    QList<PictureDecoderProcess *> m_idle;
    QList<PictureDecoderProcess *> m_busy;
    QList<std::shared_ptr<Ticket>> m_tickets;
    int m_count = 0;
    int m_started = 0;
    // Starts tried, those that failed included.
    int m_tried = 0;
    bool m_closed = false;
    bool m_stopping = false;
    bool m_shutdownAtQuit = false;
    // Starts that failed in a row, ready processes lost in a row, and when
    // the next start may be tried (on pauseClockMs()).
    int m_failures = 0;
    int m_losses = 0;
    qint64 m_nextStartMs = 0;
    std::thread m_manager;
};
