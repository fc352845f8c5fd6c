#pragma once

#include "pictures/PictureDecoderProcess.h"

#include <QtGlobal>

#include <chrono>

// One request on one process, watched from the moment the process is
// ready: it is ended when it spends more than its budget of its own
// processor time (OutOfCpu: the picture's doing), or more than its wait
// bound off the processor for another reason than a want of one (OutOfTime:
// it stalled, or the machine did). Time this program itself did not run
// (stopped, suspended) hardly counts: of each pause between two looks, at
// most two looks' worth does. Every wait is a look, however soon the
// socket wakes it: an answer that trickles in runs out of time as one that
// never comes.
class PictureDecoderExchange
{
public:
    enum Outcome { Done, Died, OutOfCpu, OutOfTime };

    // cpuMs < 0: no processor-time bound (a start, which any picture's
    // verdict must not rest on).
    PictureDecoderExchange(PictureDecoderProcess *process, qint64 cpuMs, qint64 waitMs);

    Outcome send(const void *from, qint64 size);

    Outcome receive(void *into, qint64 size);

private:
    static constexpr int kLookMs = 100;
    // The most of one pause between two looks that counts.
    static constexpr int kLongestStepMs = 2 * kLookMs;

    Outcome wait(short events);

    // The time since the last look counted, and the bounds checked.
    Outcome look(bool timedOut);

    PictureDecoderProcess *m_process;
    qint64 m_cpuMs;
    qint64 m_waitMs;
    qint64 m_cpuStart = -1;
    qint64 m_queuedStart = -1;
    qint64 m_waitedMs = 0;
    std::chrono::steady_clock::time_point m_lastLook;
};
