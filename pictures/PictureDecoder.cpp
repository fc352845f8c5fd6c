#include "pictures/PictureDecoder.h"

#include "pictures/PictureDecoderExchange.h"
#include "pictures/PictureDecoderPool.h"
#include "pictures/PictureDecoderWire.h"
#include "platform/os/TestHooks.h"

#include <QDebug>
#include <QSet>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace PictureDecoderWire;
using Clock = std::chrono::steady_clock;

qint64 waitTime(int standard)
{
    if (TestHooks::pictureDecoderWaitMs) {
        const int ms = TestHooks::pictureDecoderWaitMs();
        if (ms > 0)
            return ms;
    }
    return standard;
}


// A process whose socket closed, or that said a call of its was refused,
// is ending by itself: seen ended within ms (left to end() to reap), or
// not, when it runs on (then nothing is known of why its socket closed).
void endsByItself(PictureDecoderProcess *process, qint64 ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        siginfo_t info = {};
        const int seen = ::waitid(P_PID, id_t(process->pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (seen == 0 && info.si_pid == process->pid) {
            process->ended = true;
            if (info.si_code == CLD_EXITED)
                process->exitStatus = info.si_status;
            else
                process->signal = info.si_status;
            return;
        }
        if ((seen < 0 && errno != EINTR) || Clock::now() >= until)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Whether a process that ended by itself with status died of its picture:
// a fault of its own (a bad access, an abort, an arithmetic or instruction
// fault), which a decoder meets only on the bytes it was given. Any other
// end is no evidence about the picture: a SIGKILL the program did not send
// (the kernel's memory killer, a user), a call the filter refused (a
// library of another system may make one the filter lacks), a limit met by
// a write to standard error (a reader's warning), an ordinary exit.
bool diedOfItsPicture(const PictureDecoderProcess &process)
{
    if (!process.ended)
        return false;
    switch (process.signal) {
    case SIGSEGV:
    case SIGBUS:
    case SIGABRT:
    case SIGFPE:
    case SIGILL:
    case SIGTRAP:
        return true;
    default:
        return false;
    }
}

// How a process ended, for the log; refusedCall: the call the filter
// refused, as the process said (-1 where it said none).
QString endOf(const PictureDecoderProcess &process, int refusedCall)
{
    if (!process.ended)
        return QStringLiteral("closed its socket and ran on");
    const int signal = process.signal;
    if (signal == 0)
        return QStringLiteral("exited with status %1").arg(process.exitStatus);
    if (signal == SIGSYS) {
        return refusedCall >= 0
            ? QStringLiteral("was stopped by its system-call filter at call %1").arg(refusedCall)
            : QStringLiteral("was stopped by its system-call filter at a call it did not report");
    }
    if (signal == SIGKILL)
        return QStringLiteral("was killed from outside (SIGKILL; the system's memory killer?)");
    return QStringLiteral("died of signal %1 (%2)").arg(signal).arg(QString::fromLocal8Bit(strsignal(signal)));
}

// Each end that says nothing of the picture is told once in a run.
void tellOnce(const QString &what)
{
    static std::mutex mutex;
    static QSet<QString> told;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (told.contains(what) || told.size() >= 64)
            return;
        told.insert(what);
    }
    qWarning().noquote() << "[PictureDecoder] a decoder" << what
                         << "while decoding a picture: no evidence about the picture, which is tried again later";
}

} // namespace

QImage PictureDecoder::decode(const QByteArray &bytes, const PictureDecode::Ask &ask, qint64 cpuMs, Result *result)
{
    *result = NotAPicture;
    if (bytes.size() > int(kMaxRequestBytes) || ask.format.size() >= int(sizeof(RequestHead::format)))
        return QImage();
    PictureDecoderProcess *process = PictureDecoderPool::the().take();
    if (!process) {
        *result = Unavailable;
        return QImage();
    }
    RequestHead head;
    head.bytes = quint32(bytes.size());
    qstrncpy(head.format, ask.format.constData(), sizeof head.format);
    // (No picture is read or bounded past the largest side, and one shown
    // at more than that is shown as it is: the decoder takes no more.)
    head.readWidth = qBound(0, ask.readSize.width(), kLargestSide);
    head.readHeight = qBound(0, ask.readSize.height(), kLargestSide);
    head.shownWidth = qBound(0, ask.shownAt.width(), kLargestSide);
    head.shownHeight = qBound(0, ask.shownAt.height(), kLargestSide);
    head.mode = int(ask.mode);
    head.maxSide = ask.maxSide;
    head.maxPixels = ask.maxPixels;

    if (!process->ready) {
        // A process that cannot set itself up (a broken install, a machine
        // too busy to start it) says nothing of the picture: no cache file
        // is removed for it.
        // It tests itself first: a call the filter refuses there is one
        // this system's libraries make and the filter lacks.
        PictureDecoderExchange start(process, -1, waitTime(kStartMs));
        quint32 ready = 0;
        PictureDecoderExchange::Outcome outcome = start.receive(&ready, sizeof ready);
        if (outcome != PictureDecoderExchange::Done || ready != kReadyMagic) {
            int refusedCall = -1;
            AnswerHead report;
            if (outcome == PictureDecoderExchange::Done && ready == kRefusedCallMagic) {
                outcome = start.receive(reinterpret_cast<char *>(&report) + sizeof ready,
                                        sizeof report - sizeof ready);
                if (outcome == PictureDecoderExchange::Done)
                    refusedCall = report.status;
            }
            QString why = QStringLiteral("not ready in time");
            if (outcome != PictureDecoderExchange::OutOfTime) {
                endsByItself(process, waitTime(kWaitMs));
                why = process->ended && process->signal == 0 && process->exitStatus == kSelfTestFailedExit
                    ? QStringLiteral("it could not decode its own test pictures")
                    : QStringLiteral("it %1 before it was ready").arg(endOf(*process, refusedCall));
            }
            if (!PictureDecoderPool::the().give(process, false))
                PictureDecoderPool::the().startFailed(why);
            *result = Unavailable;
            return QImage();
        }
        process->ready = true;
        PictureDecoderPool::the().startSucceeded();
    }
    // Timed from here: the picture's work, not the process's start.
    PictureDecoderExchange exchange(process, cpuMs, waitTime(kWaitMs));
    AnswerHead answer;
    PictureDecoderExchange::Outcome outcome = exchange.send(&head, sizeof head);
    if (outcome == PictureDecoderExchange::Done)
        outcome = exchange.send(bytes.constData(), bytes.size());
    if (outcome == PictureDecoderExchange::Done)
        outcome = exchange.receive(&answer, sizeof answer);
    QImage image;
    bool healthy = false;
    int refusedCall = -1;
    if (outcome == PictureDecoderExchange::Done && answer.magic == kRefusedCallMagic) {
        // It dies of the refusal: its end says what it is worth.
        refusedCall = answer.status;
        outcome = PictureDecoderExchange::Died;
    } else if (outcome == PictureDecoderExchange::Done) {
        const QSize size(answer.width, answer.height);
        const bool known = answer.magic == kAnswerMagic
            && (answer.status == PictureDecoderWire::Decoded || answer.status == PictureDecoderWire::NotAPicture
                || answer.status == PictureDecoderWire::TooLarge);
        if (!known) {
            *result = NotAPicture;
        } else if (answer.status != PictureDecoderWire::Decoded) {
            *result = Result(answer.status);
            healthy = answer.width == 0 && answer.height == 0 && !answer.ends;
        } else if (answer.format != QImage::Format_RGB32 && answer.format != QImage::Format_ARGB32_Premultiplied) {
            *result = NotAPicture;
        } else if (size.isEmpty() || qMax(size.width(), size.height()) > ask.maxSide
                   || qint64(size.width()) * size.height() > ask.maxPixels
                   || !PictureDecode::fitsShown(size, ask)) {
            // More than was asked: the process is not to be trusted again.
            *result = TooLarge;
        } else {
            image = QImage(size, QImage::Format(answer.format));
            if (image.isNull()) {
                *result = TooLarge;
            } else {
                outcome = exchange.receive(image.bits(), image.sizeInBytes());
                if (outcome == PictureDecoderExchange::Done) {
                    *result = Decoded;
                    healthy = true;
                } else {
                    image = QImage();
                }
            }
        }
    }
    if (outcome == PictureDecoderExchange::OutOfCpu) {
        *result = TooLarge;
    } else if (outcome == PictureDecoderExchange::OutOfTime) {
        *result = Unavailable;
    } else if (outcome == PictureDecoderExchange::Died) {
        // Judged by how it ended, which only a process that ends by itself
        // says (one ended by the decoder itself says nothing either).
        endsByItself(process, waitTime(kWaitMs));
        if (diedOfItsPicture(*process)) {
            *result = NotAPicture;
        } else {
            *result = Unavailable;
            if (!process->endedByUs) {
                tellOnce(endOf(*process, refusedCall));
                PictureDecoderPool::the().lost();
            }
        }
    }
    if (healthy)
        PictureDecoderPool::the().served();
    // A process ended under it by the decoder itself says nothing of the
    // picture.
    if (PictureDecoderPool::the().give(process, healthy) && !healthy)
        *result = Unavailable;
    return image;
}

void PictureDecoder::shutdown()
{
    PictureDecoderPool::the().endAll(true);
}

void PictureDecoder::endProcesses()
{
    PictureDecoderPool::the().endAll(false);
}

QList<qint64> PictureDecoder::processIds()
{
    return PictureDecoderPool::the().pids();
}

int PictureDecoder::processesStarted()
{
    return PictureDecoderPool::the().started();
}

int PictureDecoder::startsTried()
{
    return PictureDecoderPool::the().tried();
}
