// The picture decoder: a small process the program starts to decode the
// pictures that come from outside, so that a decoder that allocates or
// loops far beyond what a picture's checks foresaw costs one refused
// picture, never the program. It reads requests on descriptor 0 (a socket
// to the program), answers on the same socket, and ends when the program
// closes it or goes. The system bounds it: its data size, no file it may
// write, no descriptor it may open, no privilege it may gain.
#include "app/PictureDecode.h"
#include "app/PictureDecoderWire.h"

#include <QBuffer>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifdef VELKORA_TEST_BUILD
#include <thread>
#include <vector>
#endif

namespace {

using namespace PictureDecoderWire;

constexpr int kSocket = 0;
// Address space for data: the largest picture allowed (16 MP of four
// bytes), a converted copy of it, the scaled copy and what the image
// readers keep beside them, with room to spare.
constexpr rlim_t kDataBytes = 512ull * 1024 * 1024;

// Moves size bytes through the socket with read() or write(), however many
// calls it takes; false when the other end has gone.
template <typename Move, typename Bytes>
bool whole(Move move, Bytes *at, size_t size)
{
    while (size > 0) {
        const ssize_t n = move(kSocket, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= size_t(n);
    }
    return true;
}

bool readAll(void *into, size_t size)
{
    return whole(::read, static_cast<char *>(into), size);
}

bool writeAll(const void *from, size_t size)
{
    return whole(::write, static_cast<const char *>(from), size);
}

void limit(int resource, rlim_t value)
{
    const struct rlimit bound = {value, value};
    ::setrlimit(resource, &bound);
}

// The image readers are plugins, loaded from files on first use: loaded
// now, before the process may open no more files.
void loadReaders()
{
    for (const char *format : {"png", "jpeg", "gif", "webp", "bmp", "ico", "cur"}) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader reader(&empty, format);
        reader.canRead();
    }
}

// Qt scales and converts large pictures on its shared thread pool, and a
// thread opens descriptors for its event dispatcher as it starts: the
// pool's threads start now, and stay.
void startScalingThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = 2;
    pool->setMaxThreadCount(threads);
    pool->setExpiryTimeout(-1);
    // (Outlive this function: a thread may still be leaving acquire().)
    static QSemaphore arrived;
    static QSemaphore leave;
    for (int i = 0; i < threads; ++i) {
        pool->start(QRunnable::create([&] {
            arrived.release();
            leave.acquire();
        }));
    }
    arrived.acquire(threads);
    leave.release(threads);
}

#ifdef VELKORA_TEST_BUILD
// The tests' build misbehaves on request, as a decoder quirk nobody
// foresaw would: VELKORA_TEST_DECODER_FAULTS holds "fault:width" pairs
// ("abort:71,hang:72"), and a request shown at that width meets the fault.
void misbehave(const RequestHead &head)
{
    const char *faults = std::getenv("VELKORA_TEST_DECODER_FAULTS");
    if (!faults)
        return;
    const QList<QByteArray> pairs = QByteArray(faults).split(',');
    for (const QByteArray &pair : pairs) {
        const int colon = pair.indexOf(':');
        if (colon < 0 || pair.mid(colon + 1).toInt() != head.shownWidth)
            continue;
        const QByteArray fault = pair.left(colon);
        if (fault == "abort")
            std::abort();
        if (fault == "hang")
            for (;;)
                ::pause();
        if (fault == "spin")
            for (volatile unsigned long i = 0;; i = i + 1) {
            }
        if (fault == "grow") {
            // Touched, so that it is memory and not a reservation.
            std::vector<char *> kept;
            for (;;) {
                char *block = new char[16 * 1024 * 1024];
                std::memset(block, 1, 16 * 1024 * 1024);
                kept.push_back(block);
            }
        }
    }
}

bool hasFault(const char *fault, const RequestHead &head)
{
    const char *faults = std::getenv("VELKORA_TEST_DECODER_FAULTS");
    const QByteArray wanted = fault + QByteArray(":") + QByteArray::number(head.shownWidth);
    return faults && QByteArray(faults).split(',').contains(wanted);
}

bool answersOversize(const RequestHead &head)
{
    return hasFault("oversize", head);
}

// "burn": as many milliseconds of processor time as the request's shown
// height before the picture is decoded as asked.
void burn(const RequestHead &head)
{
    if (!hasFault("burn", head))
        return;
    const auto cpuMs = [] {
        timespec now{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    const qint64 until = cpuMs() + head.shownHeight;
    while (cpuMs() < until) {
    }
}

// VELKORA_TEST_DECODER_START: "burn:ms" or "sleep:ms" spent before the
// process says it is ready (a slow start).
void startSlowly()
{
    const QList<QByteArray> start = QByteArray(std::getenv("VELKORA_TEST_DECODER_START")).split(':');
    if (start.size() != 2)
        return;
    const qint64 ms = start.at(1).toLongLong();
    if (start.at(0) == "sleep") {
        ::usleep(useconds_t(ms * 1000));
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    const qint64 until = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 + ms;
    do {
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    } while (qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 < until);
}

// "tall": the answer as wide as shown and as tall as the bounds let it be;
// "double": twice the size decoded.
QImage reshaped(const RequestHead &head, const QImage &image)
{
    if (image.isNull())
        return image;
    if (hasFault("tall", head))
        return image.scaled(head.shownWidth, head.maxSide, Qt::IgnoreAspectRatio);
    if (hasFault("double", head))
        return image.scaled(image.size() * 2);
    return image;
}
#endif

} // namespace

int main(int argc, char **argv)
{
    // Ends with the program, whatever ends it; a program gone already
    // before this line is seen by its pid.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 2 || ::getppid() != pid_t(std::atol(argv[1])))
        return 2;
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    // Nothing but the socket (0, 1) and the null device (2) is open.
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, 0);
    loadReaders();
    startScalingThreads();
    // No descriptor beyond the three: no socket, no file opened.
    limit(RLIMIT_NOFILE, 3);
#if !defined(__SANITIZE_ADDRESS__)
    // (The address sanitizer's shadow memory is far larger.)
    limit(RLIMIT_DATA, kDataBytes);
#endif

#ifdef VELKORA_TEST_BUILD
    startSlowly();
#endif
    if (!writeAll(&kReadyMagic, sizeof kReadyMagic))
        return 0;
    for (;;) {
        RequestHead head;
        if (!readAll(&head, sizeof head))
            return 0;
        if (head.magic != kRequestMagic || head.bytes > kMaxRequestBytes)
            return 3;
        AnswerHead answer;
        QImage image;
        try {
            QByteArray bytes(int(head.bytes), Qt::Uninitialized);
            if (!readAll(bytes.data(), head.bytes))
                return 0;
#ifdef VELKORA_TEST_BUILD
            misbehave(head);
            burn(head);
#endif
            head.format[sizeof head.format - 1] = 0;
            PictureDecode::Ask ask;
            ask.format = QByteArray(head.format);
            ask.readSize = QSize(head.readWidth, head.readHeight);
            ask.shownAt = QSize(head.shownWidth, head.shownHeight);
            ask.mode = Qt::AspectRatioMode(head.mode);
            ask.maxSide = head.maxSide;
            ask.maxPixels = head.maxPixels;
#ifdef VELKORA_TEST_BUILD
            // The picture as decoded, not at the size asked.
            if (answersOversize(head))
                ask.shownAt = QSize();
#endif
            Status status = NotAPicture;
            image = PictureDecode::run(bytes, ask, &status);
#ifdef VELKORA_TEST_BUILD
            image = reshaped(head, image);
#endif
            answer.status = status;
        } catch (const std::bad_alloc &) {
            image = QImage();
            answer.status = TooLarge;
            answer.ends = 1;
        } catch (...) {
            image = QImage();
            answer.status = NotAPicture;
        }
        if (!image.isNull()) {
            answer.width = image.width();
            answer.height = image.height();
            answer.format = image.format();
        }
        if (!writeAll(&answer, sizeof answer) || answer.ends)
            return 0;
        // Four bytes a pixel: the rows lie one after another, unpadded.
        if (!image.isNull() && !writeAll(image.constBits(), size_t(answer.width) * 4 * size_t(answer.height)))
            return 0;
    }
}
