// The picture decoder: a small process the program starts to decode the
// pictures that come from outside, so that a decoder that allocates or
// loops far beyond what a picture's checks foresaw costs one refused
// picture, never the program. It reads requests on descriptor 0 (a socket
// to the program), answers on the same socket, and ends when the program
// closes it or goes. The system bounds it: its data size, no file it may
// write, no privilege it may gain, and a system-call filter that leaves it
// nothing to do but decode and answer.
#include "pictures/PictureDecode.h"
#include "pictures/PictureDecoderWire.h"
#include "picturedecoder/RequestLoop.h"
#include "picturedecoder/SelfTest.h"
#include "picturedecoder/SyscallFilter.h"
#ifdef VELKORA_TEST_BUILD
#include "picturedecoder/TestFaults.h"
#endif

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <new>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build: a report (of undefined behaviour too, unless the
// environment says otherwise) ends the process with a status the program
// knows, and is made from what the process holds, with no symbolizer
// started beside it (the filter would kill the process first).
#define VELKORA_STRING_OF(x) #x
#define VELKORA_STRING(x) VELKORA_STRING_OF(x)
#define VELKORA_SANITIZER_OPTIONS \
    "exitcode=" VELKORA_STRING(VELKORA_DECODER_SANITIZER_EXIT) ":external_symbolizer_path=:color=never"
extern "C" const char *__asan_default_options()
{
    return VELKORA_SANITIZER_OPTIONS;
}
extern "C" const char *__ubsan_default_options()
{
    return VELKORA_SANITIZER_OPTIONS ":halt_on_error=1:print_stacktrace=1";
}
#endif

namespace {

using namespace PictureDecoderWire;

constexpr int kSocket = 0;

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

// The image readers' messages go to standard error, the null device (or
// the program's standard error in the sanitizer build), written here:
// Qt's own output would format them from the environment's pattern, which
// may ask for the time of day, and so for the time-zone files.
void toStandardError(QtMsgType, const QMessageLogContext &, const QString &message)
{
    const QByteArray line = "velkora-picture-decoder: " + message.toUtf8() + '\n';
    if (::write(2, line.constData(), size_t(line.size())) < 0)
        return;
}

// A process that does little else than decode one picture after another
// would have the allocator give the top of its heap back to the system
// after each picture (past a megabyte or so, glibc's threshold for a
// process whose largest blocks were a picture's) and take it again for
// the next: every page of it faulted in and zeroed anew, a kernel's share
// of processor time that rivals the decode. The program's own heap never
// does that, held up by what lives on top of it. Blocks up to a large
// picture's come from the heap, and up to twice that much of its top stays
// for the next picture; what lies above is given back as before. Both
// are within what glibc would reach by itself for pictures of that size,
// and all of it counts against the data bound as before.
void keepHeapBetweenPictures()
{
    constexpr int kHeapBlockBytes = 16 * 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
    ::mallopt(M_TRIM_THRESHOLD, 2 * kHeapBlockBytes);
}

void limit(int resource, rlim_t value)
{
    const struct rlimit bound = {value, value};
    ::setrlimit(resource, &bound);
}

// The address space the process has mapped, in bytes; 0 where the system
// does not say.
rlim_t mappedBytes()
{
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[128] = {};
    const ssize_t n = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (n <= 0)
        return 0;
    return rlim_t(std::strtoull(text, nullptr, 10)) * rlim_t(::sysconf(_SC_PAGESIZE));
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
// pool's threads start now, and stay (the filter lets no thread start
// later).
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

// Tests itself, then takes requests until the program goes; the process's
// exit status.
int serve()
{
    std::function<void()> beforeEachDecode;
#ifdef VELKORA_TEST_BUILD
    beforeEachDecode = TestFaults::beforeEachDecode;
#endif
    // (A refused call dies of its signal here, having said which it was.)
    if (!SelfTest::decodesEachFormat(beforeEachDecode))
        return kSelfTestFailedExit;
    if (!writeAll(&kReadyMagic, sizeof kReadyMagic))
        return 0;
    PictureDecoderLoop::Before before;
    PictureDecoderLoop::After after;
    PictureDecoderLoop::Write write = writeAll;
#ifdef VELKORA_TEST_BUILD
    before = [](const RequestHead &head, PictureDecode::Ask &ask) {
        TestFaults::misbehave(head);
        TestFaults::burn(head);
        TestFaults::beforeEachDecode();
        // The picture as decoded, not at the size asked.
        if (TestFaults::answersOversize(head))
            ask.shownAt = QSize();
    };
    after = [](const RequestHead &head, QImage &image) { image = TestFaults::reshaped(head, image); };
    write = [](const void *from, std::size_t size) { return TestFaults::answer(writeAll, from, size); };
#endif
    return PictureDecoderLoop::serve(readAll, write, before, after);
}

} // namespace

int main(int argc, char **argv)
{
    // Ends with the program, whatever ends it; a program gone already
    // before this line is seen by its pid.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 2 || ::getppid() != pid_t(std::atol(argv[1])))
        return 2;
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    // Nothing but the socket (0) and the null device (1, 2) is open.
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
    keepHeapBetweenPictures();
    limit(RLIMIT_CORE, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // No file grows from here. (In the sanitizer build, standard error is
    // the program's own, which may be a file, and the sanitizer's report
    // and the readers' warnings must reach it: the filter opens no file
    // for writing there either.)
    limit(RLIMIT_FSIZE, 0);
#endif
    // What reads files or starts threads is done before the filter: the
    // logging rules (read at the first message), the image readers (plugins)
    // and the scaling threads.
    qInstallMessageHandler(toStandardError);
    QLoggingCategory::defaultCategory();
    loadReaders();
    startScalingThreads();
#if !defined(__SANITIZE_ADDRESS__)
    // (Read while a descriptor is still free. A system that does not say
    // gets room for an idle decoder's mappings of this one, twice over.)
    rlim_t mapped = mappedBytes();
    if (mapped == 0)
        mapped = 512ull * 1024 * 1024;
#endif
    limit(RLIMIT_NOFILE, kDescriptors);
#if !defined(__SANITIZE_ADDRESS__)
    limit(RLIMIT_DATA, kDataBytes);
    limit(RLIMIT_AS, mapped + kDataBytes + kAddressSpaceRoomBytes);
#endif
#ifdef VELKORA_TEST_BUILD
    TestFaults::startSlowly();
#endif
    // Never a picture without the filter: a process that cannot install it
    // ends before it says it is ready.
    if (!SyscallFilter::install(kSocket))
        return 4;
    // Ended without the C library's and Qt's clean-up, which would make
    // calls the filter refuses.
    ::_exit(serve());
}
