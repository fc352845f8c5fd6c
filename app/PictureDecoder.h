#pragma once

#include "app/PictureDecode.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Runs the picture decoder processes (velkora-picture-decoder, beside the
// program) and hands them pictures from outside. At most kProcesses run,
// started at the first picture and ended after kIdleMs without one; a
// process that dies, answers what was not asked, or takes more than
// kCpuMs of processor time or kWaitMs in all (not counting its waits for a
// processor, which a busy machine stretches) on a request is ended, its
// picture refused, and the next request starts a fresh one. Each process is started from a thread of the decoder's own
// that lives as long as the program, so that the process's parent-death
// signal follows the program and not a pool thread that expires.
class PictureDecoder
{
public:
    // Unavailable: no process could take the picture (none could start, or
    // the decoder was closed under it), which says nothing of the picture.
    enum Result { Decoded, NotAPicture, TooLarge, Unavailable };

    static constexpr int kProcesses = 2;
    static constexpr int kIdleMs = 30000;
    static constexpr int kCpuMs = 2000;
    static constexpr int kWaitMs = 5000;

    // Decodes bytes (checked already) in a decoder process, blocking the
    // calling thread, which is never the GUI thread, until it answers or is
    // ended. Never throws.
    static QImage decode(const QByteArray &bytes, const PictureDecode::Ask &ask, Result *result);

    // Ends every process and the thread that starts them (the application
    // goes). A decode still under way answers refused.
    static void shutdown();

    // Ends the processes running; the next request starts a fresh one.
    static void endProcesses();

    // The decoder processes running (tests, to look for orphans).
    static QList<qint64> processIds();
    // Decoder processes started since the start.
    static int processesStarted();

    // Tests: another decoder program (its tests' build); the time after
    // which an idle process ends. Defined in the tests' builds only.
    static void setProgramForTest(const QString &path);
    static void setIdleMsForTest(int ms);
};
