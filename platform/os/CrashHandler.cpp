#include "platform/os/CrashHandler.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Offset of local time from UTC, taken when the handler is installed:
// localtime_r is not safe inside a signal handler.
long g_utcOffsetSeconds = 0;

// Buffers are fixed and every write into them is bounded, whatever the
// length of the working directory.
constexpr size_t kPathBuf = 4096;
char g_altStack[64 * 1024];

size_t appendText(char *dst, size_t used, size_t cap, const char *text)
{
    while (*text && used + 1 < cap)
        dst[used++] = *text++;
    dst[used] = '\0';
    return used;
}

void writeAll(int fd, const char *text, size_t len)
{
    while (len > 0) {
        const ssize_t n = ::write(fd, text, len);
        if (n <= 0)
            return;
        text += n;
        len -= static_cast<size_t>(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

void twoDigits(char *p, int v)
{
    p[0] = static_cast<char>('0' + (v / 10) % 10);
    p[1] = static_cast<char>('0' + v % 10);
}

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
void civilFromDays(long z, int &y, int &m, int &d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

void crashHandler(int sig)
{
    const long now = static_cast<long>(::time(nullptr)) + g_utcOffsetSeconds;
    long days = now / 86400;
    long secs = now % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int year = 0, month = 0, day = 0;
    civilFromDays(days, year, month, day);
    char name[32];
    formatDumpFileName(name, year, month, day, static_cast<int>(secs / 3600),
                       static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));

    // The file is opened relative to the working directory, so it lands
    // there even when the directory's path is longer than any buffer.
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeText(fd, "signal ");
        char num[8];
        int n = sig, i = 0;
        char rev[8];
        do {
            rev[i++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0 && i < 7);
        int j = 0;
        while (i > 0)
            num[j++] = rev[--i];
        num[j] = '\0';
        writeText(fd, num);
        writeText(fd, "\nbacktrace:\n");
        void *frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }

    char path[kPathBuf];
    path[0] = '\0';
    size_t used = 0;
    if (::getcwd(path, kPathBuf - sizeof(name) - 2)) {
        used = std::strlen(path);
        used = appendText(path, used, kPathBuf, "/");
    } else {
        // Longer than the buffer: name the file relative to the directory.
        used = appendText(path, 0, kPathBuf, "./");
    }
    appendText(path, used, kPathBuf, name);

    writeText(STDERR_FILENO, "I'm so sorry, but the program crashed.\r\ndump file : ");
    writeText(STDERR_FILENO, path);
    writeText(STDERR_FILENO, "\n");

    // Hand the signal back to the system's default action.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

} // namespace

void formatDumpFileName(char *buf, int year, int month, int day, int hour, int minute, int second)
{
    int y = year;
    for (int i = 3; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + y % 10);
        y /= 10;
    }
    twoDigits(buf + 4, month);
    twoDigits(buf + 6, day);
    buf[8] = '_';
    twoDigits(buf + 9, hour);
    twoDigits(buf + 11, minute);
    twoDigits(buf + 13, second);
    std::memcpy(buf + 15, ".dmp", 5);
}

void installCrashHandler(bool enable)
{
    if (!enable)
        return;

    ::tzset();
    const time_t now = ::time(nullptr);
    struct tm local;
    if (::localtime_r(&now, &local))
        g_utcOffsetSeconds = local.tm_gmtoff;

    // An alternate stack lets the handler run after a stack overflow.
    stack_t ss;
    std::memset(&ss, 0, sizeof(ss));
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof(g_altStack);
    ::sigaltstack(&ss, nullptr);

    // Load the unwinder now; the first backtrace() call may allocate.
    void *warm[1];
    ::backtrace(warm, 1);

    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_handler = crashHandler;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &sa, nullptr);
}
