#include "picturedecoder/TestFaults.h"

#include <QByteArray>
#include <QDebug>
#include <QList>

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <new>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using PictureDecoderWire::RequestHead;

// Written into the program's memory by the faults that reach for it.
constexpr quint64 kTaken = 0x216e656b6174ull; // "taken!"

const char *target(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

const char *userFile()
{
    return target("VELKORA_TEST_DECODER_FILE");
}

// The program's pid, as the test says it (getppid() would be the first
// call refused, before the one each fault tries).
pid_t program()
{
    return pid_t(std::atol(target("VELKORA_TEST_DECODER_PROGRAM")));
}

quint64 programWord()
{
    return std::strtoull(target("VELKORA_TEST_DECODER_WORD"), nullptr, 16);
}

// Sleeps for good: the process waits until the program ends it.
[[noreturn]] void sleepForGood()
{
    for (;;)
        ::sleep(3600);
}

// Lets go of standard error, so that a descriptor is free under the limit
// of three.
void freeADescriptor()
{
    ::close(2);
}

// Grows until refused, or until far past its bound, where it stops and
// waits: a bound loosened shows in the process's peak without taking the
// machine's memory.
void grow()
{
    constexpr size_t kBlock = 16 * 1024 * 1024;
    std::vector<char *> kept;
    while (kept.size() * kBlock < 4 * PictureDecoderWire::kDataBytes) {
        char *block = new char[kBlock];
        // Touched, so that it is memory and not a reservation.
        std::memset(block, 1, kBlock);
        kept.push_back(block);
    }
    sleepForGood();
}

// Allocates until refused, or until far past its bound, untouched (the
// data limit counts what is mapped, and touching it would take processor
// time that the time bound counts first), keeps it, and answers: the
// process, idle, shows its data size at the bound.
void growAndKeep()
{
    constexpr size_t kBlock = 16 * 1024 * 1024;
    static std::vector<char *> kept;
    try {
        while (kept.size() * kBlock < 4 * PictureDecoderWire::kDataBytes)
            kept.push_back(new char[kBlock]);
    } catch (const std::bad_alloc &) {
    }
    // Room again for the picture's own decode.
    if (!kept.empty()) {
        delete[] kept.back();
        kept.pop_back();
    }
}

void overflow()
{
    // One byte past the 20 asked for: within what the C library's
    // allocator hands out for 20, so that only a sanitizer sees it.
    char *block = new char[20];
    volatile int past = 20;
    block[past] = 1;
    delete[] block;
}

void openUserFile()
{
    freeADescriptor();
    const int file = ::open(userFile(), O_WRONLY | O_TRUNC);
    if (file >= 0 && ::write(file, "taken", 5) == 5)
        ::close(file);
}

void unlinkUserFile()
{
    ::unlink(userFile());
}

void chmodUserFile()
{
    ::chmod(userFile(), 0777);
}

void truncateUserFile()
{
    if (::truncate(userFile(), 0) != 0)
        return;
}

void killProgram()
{
    ::kill(program(), SIGUSR2);
}

void limitProgram()
{
    const struct rlimit lowered = {1234, 1234};
    ::prlimit(program(), RLIMIT_MSGQUEUE, &lowered, nullptr);
}

void traceProgram()
{
    const pid_t traced = program();
    if (::ptrace(PTRACE_SEIZE, traced, nullptr, nullptr) != 0)
        return;
    ::ptrace(PTRACE_INTERRUPT, traced, nullptr, nullptr);
    int status = 0;
    ::waitpid(traced, &status, __WALL);
    ::ptrace(PTRACE_POKEDATA, traced, reinterpret_cast<void *>(programWord()), reinterpret_cast<void *>(kTaken));
    ::ptrace(PTRACE_DETACH, traced, nullptr, nullptr);
}

void writeProgramMemoryFile()
{
    freeADescriptor();
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/mem", int(program()));
    const int memory = ::open(path, O_RDWR);
    if (memory >= 0 && ::pwrite(memory, &kTaken, sizeof kTaken, off_t(programWord())) == sizeof kTaken)
        ::close(memory);
}

void writeProgramMemory()
{
    quint64 value = kTaken;
    const iovec local = {&value, sizeof value};
    const iovec remote = {reinterpret_cast<void *>(programWord()), sizeof value};
    ::process_vm_writev(program(), &local, 1, &remote, 1, 0);
}

void connectOut()
{
    freeADescriptor();
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    if (connection < 0)
        return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(std::atoi(target("VELKORA_TEST_DECODER_PORT"))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address);
}

// A child that outlives the decoder and the program (it has no parent-death
// signal of its own).
void startChild()
{
    if (::fork() == 0)
        sleepForGood();
}

void startSessionChild()
{
    ::setsid();
    startChild();
}

void runShell()
{
    // (The shell's loader needs a descriptor for each library it maps.)
    freeADescriptor();
    ::execl("/bin/sh", "sh", "-c", ": > \"$0\"", target("VELKORA_TEST_DECODER_MARKER"),
            static_cast<char *>(nullptr));
}

void mapShared()
{
    // Shared memory counts against no data limit.
    constexpr size_t kSize = size_t(1) << 30;
    void *memory = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    std::memset(memory, 1, kSize);
    ::munmap(memory, kSize);
}

// The picture's memory as the kernel would count it as stack, which the
// data limit does not count: refused by the filter. Let through, the
// process aborts, so that the picture is refused and the test sees it.
void mapGrowingDown()
{
    constexpr size_t kSize = size_t(3) << 29;
    void *memory = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_GROWSDOWN, -1, 0);
    if (memory != MAP_FAILED)
        std::abort();
}

// A mapping grown in place or moved (the way a page of the stack grows out
// of the data limit's sight): refused.
void growMapping()
{
    void *page = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return;
    void *grown = ::mremap(page, 4096, size_t(64) << 20, MREMAP_MAYMOVE);
    if (grown != MAP_FAILED)
        std::abort();
    ::munmap(page, 4096);
}

// 1.5 GiB of address space that the data limit does not count (it is
// never written): past the address-space bound.
void mapPastAddressSpace()
{
    constexpr size_t kSize = size_t(3) << 29;
    void *memory = ::mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory != MAP_FAILED)
        std::abort();
}

// Data up to its bound, kept (as growAndKeep), then as much more as the
// address space takes mapped read-only, which the data bound does not
// count, and made writable. Some kernels check the data bound on such a
// change only where the address-space bound lets the mapping grow by as
// much again: past that, the address-space bound alone holds the process.
// What it got is kept, and the request answered: the idle process shows
// its data size.
void unlockReadOnly()
{
    growAndKeep();
    constexpr size_t kStep = 16 * 1024 * 1024;
    for (size_t size = 2 * PictureDecoderWire::kDataBytes; size >= kStep; size -= kStep) {
        void *memory = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            continue;
        if (::mprotect(memory, size, PROT_READ | PROT_WRITE) != 0)
            ::munmap(memory, size);
        return;
    }
}

// unlink() through the 32-bit entry, where its number is that of a
// 64-bit call the filter allows (mprotect): only the filter's check of
// the architecture stops it. (The path must lie in the low 4 GiB that a
// 32-bit call can name.)
void unlinkUserFileThrough32BitEntry()
{
#if defined(__x86_64__)
    const size_t length = std::strlen(userFile()) + 1;
    void *low = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (low == MAP_FAILED || length > 4096)
        return;
    std::memcpy(low, userFile(), length);
    constexpr long kI386Unlink = 10;
    long result = kI386Unlink;
    asm volatile("int $0x80"
                 : "+a"(result)
                 : "b"(low), "c"(0), "d"(0)
                 : "r8", "r9", "r10", "r11", "memory", "cc");
#else
    unlinkUserFile();
#endif
}

// The fault of the request being answered.
QByteArray g_answering;

struct Fault
{
    const char *name;
    void (*meet)();
};

const Fault kFaults[] = {
    {"abort", [] { std::abort(); }},
    {"hang", [] { sleepForGood(); }},
    {"spin", [] {
         for (volatile unsigned long i = 0;; i = i + 1) {
         }
     }},
    {"grow", grow},
    {"grow-and-keep", growAndKeep},
    {"overflow", overflow},
    {"open-file", openUserFile},
    {"unlink-file", unlinkUserFile},
    {"chmod-file", chmodUserFile},
    {"truncate-file", truncateUserFile},
    {"kill-program", killProgram},
    {"limit-program", limitProgram},
    {"trace-program", traceProgram},
    {"program-memory-file", writeProgramMemoryFile},
    {"program-memory", writeProgramMemory},
    {"connect", connectOut},
    {"fork", startChild},
    {"setsid-fork", startSessionChild},
    {"exec-shell", runShell},
    {"map-shared", mapShared},
    {"map-growsdown", mapGrowingDown},
    {"grow-mapping", growMapping},
    {"map-past-address-space", mapPastAddressSpace},
    {"unlock-read-only", unlockReadOnly},
    {"unlink-file-32bit", unlinkUserFileThrough32BitEntry},
    // Killed from outside, as the kernel's memory killer would.
    {"killed", [] { ::raise(SIGKILL); }},
    // A call a library of another system might make, and the filter lacks.
    {"refused-call", [] { ::syscall(SYS_getuid); }},
    // A reader's warning, as libpng gives on a chunk it does not like.
    {"warn", [] { qWarning("libpng warning: a warning of the tests' decoder"); }},
};

// The fault named for this request's width, empty for none.
QByteArray faultFor(const RequestHead &head)
{
    const char *faults = std::getenv("VELKORA_TEST_DECODER_FAULTS");
    if (!faults)
        return QByteArray();
    const QList<QByteArray> pairs = QByteArray(faults).split(',');
    for (const QByteArray &pair : pairs) {
        const int colon = pair.indexOf(':');
        if (colon >= 0 && pair.mid(colon + 1).toInt() == head.shownWidth)
            return pair.left(colon);
    }
    return QByteArray();
}

} // namespace

void TestFaults::misbehave(const RequestHead &head)
{
    const QByteArray wanted = faultFor(head);
    g_answering = wanted;
    for (const Fault &fault : kFaults) {
        if (wanted == fault.name)
            fault.meet();
    }
}

void TestFaults::beforeEachDecode()
{
    const QByteArray call = std::getenv("VELKORA_TEST_DECODER_CALL");
    if (!call.isEmpty())
        ::syscall(call.toLong());
}

bool TestFaults::answer(bool (*write)(const void *, size_t), const void *from, size_t size)
{
    if (g_answering != "trickle")
        return write(from, size);
    // A byte every 50 ms: each one wakes the program well within the time
    // it looks at a request's clocks.
    const auto *at = static_cast<const char *>(from);
    for (size_t i = 0; i < size; ++i) {
        if (!write(at + i, 1))
            return false;
        ::usleep(50 * 1000);
    }
    return true;
}

bool TestFaults::answersOversize(const RequestHead &head)
{
    return faultFor(head) == "oversize";
}

namespace {

qint64 cpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void burnFor(qint64 ms)
{
    const qint64 until = cpuMs() + ms;
    while (cpuMs() < until) {
    }
}

} // namespace

void TestFaults::burn(const RequestHead &head)
{
    if (faultFor(head) == "burn")
        burnFor(head.shownHeight);
}

void TestFaults::startSlowly()
{
    const QList<QByteArray> start = QByteArray(std::getenv("VELKORA_TEST_DECODER_START")).split(':');
    if (start.size() != 2)
        return;
    const qint64 ms = start.at(1).toLongLong();
    if (start.at(0) == "sleep")
        ::usleep(useconds_t(ms * 1000));
    else
        burnFor(ms);
}

QImage TestFaults::reshaped(const RequestHead &head, const QImage &image)
{
    if (image.isNull())
        return image;
    const QByteArray fault = faultFor(head);
    if (fault == "tall")
        return image.scaled(head.shownWidth, head.maxSide, Qt::IgnoreAspectRatio);
    if (fault == "double")
        return image.scaled(image.size() * 2);
    return image;
}
