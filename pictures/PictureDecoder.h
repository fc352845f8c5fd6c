#pragma once

#include "pictures/PictureDecode.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Runs the picture decoder processes (velkora-picture-decoder, beside the
// program) and hands them pictures from outside. At most kProcesses run,
// started at the first picture and ended after kIdleMs without one. Each
// process is started from a thread of the decoder's own that lives as long
// as the program, so that the process's parent-death signal follows the
// program and not a pool thread that expires.
//
// A process tests itself on a few pictures of its own before it says it is
// ready, and a request is timed from that moment. A process that dies of
// a fault of its own on a request (a bad access, an abort), answers what
// was not asked, or spends more of its own processor time on it than the
// picture's budget is ended and the picture refused: that is evidence
// about the picture. A process that ends otherwise (killed from outside, as
// by the system's memory killer; a call its filter refused, as a library
// of another system may make) or takes too long by any other clock (it
// never got ready, it waited for a processor, it or the program was
// stopped, its answer trickles) is ended too, but its picture is
// Unavailable, tried again later: none of that is the picture's doing. Such
// an end is logged once. A process that cannot start, or ends before it is
// ready (its test of itself included), is logged once, and further starts
// wait a growing pause; so do they after the second ready process in a
// row that ends by itself with no evidence about its picture (as a storm
// of kills from outside would end one after another), until a process
// answers a picture again.
class PictureDecoder
{
public:
    // Unavailable: no process could take the picture now (none could
    // start, the decoder was closed under it, or it ran out of time that
    // was not its own processor time), which says nothing of the picture.
    // The first three are PictureDecoderWire::Status's.
    enum Result {
        Decoded = PictureDecoderWire::Decoded,
        NotAPicture = PictureDecoderWire::NotAPicture,
        TooLarge = PictureDecoderWire::TooLarge,
        Unavailable
    };

    static constexpr int kProcesses = 2;
    static constexpr int kIdleMs = 30000;
    // Time a process may take to say it is ready, and time a request may
    // take beyond its processor-time budget, not counting waits for a
    // processor or a stopped program: past either, Unavailable.
    static constexpr int kStartMs = 10000;
    static constexpr int kWaitMs = 5000;
    // The pause before another start after one failed, doubled at each
    // failure in a row up to the longest.
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLastRetryMs = 5 * 60 * 1000;

    // Decodes bytes (checked already) in a decoder process, blocking the
    // calling thread, which is never the GUI thread, until it answers or is
    // ended. cpuMs: the processor time the picture may take (its budget,
    // see PictureLoader::cpuBudgetMs()). Never throws.
    static QImage decode(const QByteArray &bytes, const PictureDecode::Ask &ask, qint64 cpuMs, Result *result);

    // Ends every process and the thread that starts them (the application
    // goes). A decode still under way answers Unavailable.
    static void shutdown();

    // Ends the processes running and forgets failed starts; the next
    // request starts a fresh one.
    static void endProcesses();

    // The decoder processes running (tests, to look for orphans).
    static QList<qint64> processIds();
    // Decoder processes started since the start, and starts tried (those
    // that failed included).
    static int processesStarted();
    static int startsTried();

    // Tests: another decoder program (its tests' build); the time after
    // which an idle process ends; kWaitMs and kStartMs; where a process's
    // scheduler counters are read ("%1" for its pid). Defined in the tests'
    // builds only; 0 or empty for the program's own.
    static void setProgramForTest(const QString &path);
    static void setIdleMsForTest(int ms);
    static void setWaitMsForTest(int ms);
    static void setSchedstatPathForTest(const QString &pattern);
    // Tests: the clock the pauses between starts are read on, held at ms
    // (negative: the system's own again).
    static void setPauseClockForTest(qint64 ms);
};
