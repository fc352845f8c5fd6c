#include "pictures/PictureDecoder.h"

#include "pictures/PictureDecoderWire.h"
#include "platform/os/TestHooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVector>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using namespace PictureDecoderWire;
using Clock = std::chrono::steady_clock;

struct Process
{
    pid_t pid = -1;
    int socket = -1;
    Clock::time_point idleSince;
    // Ended by the decoder itself (quit, a test), not by its picture.
    std::atomic<bool> endedByUs{false};
    // It said it takes requests.
    bool ready = false;
    // Its processor time, as the kernel counts it; none known when the
    // system gives no such clock.
    clockid_t cpuClock = 0;
    bool cpuKnown = false;
    // It ended by itself (a zombie until end() reaps it, so that its pid
    // is no other process's yet): the signal it died of, or 0 and its exit
    // status.
    bool ended = false;
    int signal = 0;
    int exitStatus = 0;
};

QString programPath()
{
    if (TestHooks::pictureDecoderPath) {
        const QString path = TestHooks::pictureDecoderPath();
        if (!path.isEmpty())
            return path;
    }
    // Beside the program, by absolute path: never found through the
    // working folder or PATH.
    const QString folder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/velkora-picture-decoder");
}

qint64 waitTime(int standard)
{
    if (TestHooks::pictureDecoderWaitMs) {
        const int ms = TestHooks::pictureDecoderWaitMs();
        if (ms > 0)
            return ms;
    }
    return standard;
}

QString schedstatPath(pid_t pid)
{
    QString pattern = QStringLiteral("/proc/%1/schedstat");
    if (TestHooks::pictureDecoderSchedstatPath) {
        const QString other = TestHooks::pictureDecoderSchedstatPath();
        if (!other.isEmpty())
            pattern = other;
    }
    return pattern.arg(pid);
}

std::chrono::milliseconds idleTime()
{
    if (TestHooks::pictureDecoderIdleMs) {
        const int ms = TestHooks::pictureDecoderIdleMs();
        if (ms > 0)
            return std::chrono::milliseconds(ms);
    }
    return std::chrono::milliseconds(PictureDecoder::kIdleMs);
}

// In the sanitizer build, a decoder that ended with its sanitizer's status
// reported an error in its code (on the program's standard error): the
// program fails with it, and so does the test that asked.
void failOnSanitizerReport(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSanitizerExit)
        qFatal("[PictureDecoder] the decoder's sanitizer reported an error (above)");
#else
    (void)status;
#endif
}

// Ended and reaped: a process of ours is never left a zombie.
void end(Process *process)
{
    ::kill(process->pid, SIGKILL);
    ::close(process->socket);
    int status = 0;
    while (::waitpid(process->pid, &status, 0) < 0 && errno == EINTR) {
    }
    failOnSanitizerReport(status);
    delete process;
}

// A process whose socket closed, or that said a call of its was refused,
// is ending by itself: seen ended within ms (left to end() to reap), or
// not, when it runs on (then nothing is known of why its socket closed).
void endsByItself(Process *process, qint64 ms)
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
bool diedOfItsPicture(const Process &process)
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
QString endOf(const Process &process, int refusedCall)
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

// What the decoder inherits of the program's environment: where its
// libraries and Qt's plugins are found, and the sanitizer build's options.
// Nothing else (a proxy's credentials, the session's addresses): it needs
// none of it to decode. The tests' decoder also takes its faults.
QList<QByteArray> decoderEnvironment()
{
    static const char *const kNeeded[] = {"LD_LIBRARY_PATH", "QT_PLUGIN_PATH",
#if defined(__SANITIZE_ADDRESS__)
                                          "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS",
#endif
    };
    const bool testDecoder = TestHooks::pictureDecoderPath && !TestHooks::pictureDecoderPath().isEmpty();
    const QByteArray testVariables =
        testDecoder && TestHooks::pictureDecoderTestVariables ? TestHooks::pictureDecoderTestVariables() : QByteArray();
    QList<QByteArray> environment;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        const QByteArray name = variable.left(variable.indexOf('='));
        bool wanted = !testVariables.isEmpty() && name.startsWith(testVariables);
        for (const char *needed : kNeeded)
            wanted = wanted || name == needed;
        if (wanted)
            environment << variable;
    }
    return environment;
}

// The process's own processor time in milliseconds, or -1 where unknown.
qint64 cpuMsOf(const Process &process)
{
    timespec now{};
    if (!process.cpuKnown || ::clock_gettime(process.cpuClock, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The time the process spent waiting for a processor, in milliseconds
// (which a busy machine stretches), or 0 where the system does not say.
qint64 queuedMsOf(pid_t pid)
{
    QFile schedstat(schedstatPath(pid));
    if (!schedstat.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    const QList<QByteArray> fields = schedstat.read(256).trimmed().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() / 1000000 : 0;
}

class Decoders
{
public:
    static Decoders &the()
    {
        // Never destroyed: a pool thread may still ask while statics go.
        static Decoders *decoders = new Decoders;
        return *decoders;
    }

    // A process for one request, started when none is free; null when the
    // decoder is closed or cannot start.
    Process *take()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_closed)
                return nullptr;
            if (!m_idle.isEmpty()) {
                Process *process = m_idle.takeLast();
                // One that died while idle (killed from outside) is replaced.
                int status = 0;
                const pid_t reaped = ::waitpid(process->pid, &status, WNOHANG);
                if (reaped == 0) {
                    m_busy.append(process);
                    return process;
                }
                if (reaped == process->pid)
                    failOnSanitizerReport(status);
                process->pid = -1;
                ::close(process->socket);
                delete process;
                --m_count;
                continue;
            }
            if (m_count < PictureDecoder::kProcesses && Clock::now() < m_nextStart) {
                // Starts wait after one failed: those running still serve.
                if (m_count == 0)
                    return nullptr;
                m_changed.wait(lock);
                continue;
            }
            if (m_count < PictureDecoder::kProcesses) {
                if (!m_shutdownAtQuit) {
                    // The processes end with the application, before the
                    // pool threads that wait on them are waited for.
                    m_shutdownAtQuit = true;
                    qAddPostRoutine(PictureDecoder::shutdown);
                }
                ++m_count;
                auto ticket = std::make_shared<Ticket>();
                m_tickets.append(ticket);
                startManager();
                m_managerWake.notify_all();
                m_changed.wait(lock, [&] { return ticket->done; });
                if (!ticket->process || m_closed) {
                    // (One started as the decoder closed ends at once.)
                    --m_count;
                    m_changed.notify_all();
                    if (ticket->process) {
                        lock.unlock();
                        end(ticket->process);
                    }
                    return nullptr;
                }
                m_busy.append(ticket->process);
                return ticket->process;
            }
            m_changed.wait(lock);
        }
    }

    // Back after a request: kept for the next one when it answered as
    // asked, ended otherwise. True when the decoder itself ended it or
    // closed under it (the program quits, a test), which says nothing of
    // its picture.
    bool give(Process *process, bool healthy)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool endedByUs = m_closed || process->endedByUs;
        m_busy.removeOne(process);
        if (healthy && !m_closed && !process->endedByUs) {
            // (The manager sees it within an idle time: not woken for it,
            // which would cost a switch of threads for every picture.)
            process->idleSince = Clock::now();
            m_idle.append(process);
        } else {
            --m_count;
            lock.unlock();
            end(process);
            lock.lock();
        }
        m_changed.notify_all();
        return endedByUs;
    }

    // A process could not start, or ended or stalled before it was ready:
    // the next start waits, longer at each failure in a row.
    void startFailed(const QString &why)
    {
        int shift = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            shift = qMin(m_failures++, 20);
            const qint64 pause =
                qMin<qint64>(qint64(PictureDecoder::kFirstRetryMs) << shift, PictureDecoder::kLastRetryMs);
            m_nextStart = Clock::now() + std::chrono::milliseconds(pause);
            m_changed.notify_all();
        }
        // Told at the first failure of a run of them, not for every picture.
        if (shift == 0)
            qWarning().noquote() << "[PictureDecoder] cannot start" << programPath() << ":" << why
                                 << "- pictures from outside wait; starts are tried again at growing pauses";
    }

    void startSucceeded()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failures = 0;
    }

    void endAll(bool final)
    {
        QList<Process *> idle;
        std::thread manager;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (final)
                m_closed = true;
            m_failures = 0;
            m_nextStart = Clock::time_point();
            idle.swap(m_idle);
            m_count -= idle.size();
            // Those under way answer as their process ends.
            for (Process *process : qAsConst(m_busy)) {
                process->endedByUs = true;
                ::kill(process->pid, SIGKILL);
            }
            if (final) {
                m_stopping = true;
                manager.swap(m_manager);
            }
            m_managerWake.notify_all();
            m_changed.notify_all();
        }
        for (Process *process : qAsConst(idle))
            end(process);
        if (manager.joinable())
            manager.join();
    }

    QList<qint64> pids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<qint64> all;
        for (Process *process : qAsConst(m_idle))
            all << process->pid;
        for (Process *process : qAsConst(m_busy))
            all << process->pid;
        return all;
    }

    int started()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }

    int tried()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_tried;
    }

private:
    struct Ticket
    {
        Process *process = nullptr;
        bool done = false;
    };

    // Under m_mutex.
    void startManager()
    {
        if (!m_manager.joinable() && !m_stopping)
            m_manager = std::thread([this] { manage(); });
    }

    // Starts processes as requests ask and ends those idle too long.
    void manage()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopping) {
            while (!m_tickets.isEmpty()) {
                const std::shared_ptr<Ticket> ticket = m_tickets.takeFirst();
                ++m_tried;
                lock.unlock();
                QString why;
                Process *process = spawn(&why);
                if (!process)
                    startFailed(why);
                lock.lock();
                if (process)
                    ++m_started;
                ticket->process = process;
                ticket->done = true;
                m_changed.notify_all();
            }
            const auto now = Clock::now();
            const auto idleFor = idleTime();
            QList<Process *> expired;
            for (int i = m_idle.size() - 1; i >= 0; --i) {
                if (now - m_idle.at(i)->idleSince >= idleFor)
                    expired << m_idle.takeAt(i);
            }
            if (!expired.isEmpty()) {
                m_count -= expired.size();
                m_changed.notify_all();
                lock.unlock();
                for (Process *process : qAsConst(expired))
                    end(process);
                lock.lock();
                continue;
            }
            if (m_idle.isEmpty() && m_count == 0) {
                m_managerWake.wait(lock, [this] { return m_stopping || !m_tickets.isEmpty(); });
            } else if (m_idle.isEmpty()) {
                // All at work: one given back later goes idle no sooner
                // than now, and is looked at again within its idle time.
                m_managerWake.wait_until(lock, now + idleFor,
                                         [this] { return m_stopping || !m_tickets.isEmpty(); });
            } else {
                auto next = m_idle.first()->idleSince;
                for (Process *process : qAsConst(m_idle))
                    next = std::min(next, process->idleSince);
                m_managerWake.wait_until(lock, next + idleFor);
            }
        }
        // Requests that came in as the decoder closed.
        for (const std::shared_ptr<Ticket> &ticket : qAsConst(m_tickets))
            ticket->done = true;
        m_tickets.clear();
        m_changed.notify_all();
    }

    Process *spawn(QString *why)
    {
        const QByteArray program = QFile::encodeName(programPath());
        const QByteArray parent = QByteArray::number(qint64(::getpid()));
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            *why = QString::fromLocal8Bit(strerror(errno));
            return nullptr;
        }
        // Room for a row picture's answer in one go.
        const int buffer = 1024 * 1024;
        ::setsockopt(ends[0], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        ::setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);

        // The socket as descriptor 0, the null device as 1 and 2, and no
        // other descriptor of the program's. (In the sanitizer build, 2 is
        // the program's own: the decoder's reports show where its own do.)
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
#if !defined(__SANITIZE_ADDRESS__)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#endif
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(parent.constData()), nullptr};
        const QList<QByteArray> environment = decoderEnvironment();
        QVector<char *> envp;
        for (const QByteArray &variable : environment)
            envp << const_cast<char *>(variable.constData());
        envp << nullptr;
        pid_t pid = -1;
        const int failed = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv, envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (failed != 0) {
            *why = QString::fromLocal8Bit(strerror(failed));
            ::close(ends[0]);
            return nullptr;
        }
        ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
        auto *process = new Process;
        process->pid = pid;
        process->socket = ends[0];
        process->cpuKnown = ::clock_getcpuclockid(pid, &process->cpuClock) == 0;
        return process;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_managerWake;
    QList<Process *> m_idle;
    QList<Process *> m_busy;
    QList<std::shared_ptr<Ticket>> m_tickets;
    int m_count = 0;
    int m_started = 0;
    // Starts tried, those that failed included.
    int m_tried = 0;
    bool m_closed = false;
    bool m_stopping = false;
    bool m_shutdownAtQuit = false;
    // Starts that failed in a row, and when the next may be tried.
    int m_failures = 0;
    Clock::time_point m_nextStart;
    std::thread m_manager;
};

// One request on one process, watched from the moment the process is
// ready: it is ended when it spends more than its budget of its own
// processor time (OutOfCpu: the picture's doing), or more than its wait
// bound off the processor for another reason than a want of one (OutOfTime:
// it stalled, or the machine did). Time this program itself did not run
// (stopped, suspended) hardly counts: of each pause between two looks, at
// most two looks' worth does. Every wait is a look, however soon the
// socket wakes it: an answer that trickles in runs out of time as one that
// never comes.
class Exchange
{
public:
    enum Outcome { Done, Died, OutOfCpu, OutOfTime };

    // cpuMs < 0: no processor-time bound (a start, which any picture's
    // verdict must not rest on).
    Exchange(Process *process, qint64 cpuMs, qint64 waitMs)
        : m_process(process)
        , m_cpuMs(cpuMs)
        , m_waitMs(waitMs)
    {
        m_lastLook = Clock::now();
        m_cpuStart = cpuMsOf(*process);
    }

    Outcome send(const void *from, qint64 size)
    {
        const auto *at = static_cast<const char *>(from);
        while (size > 0) {
            const ssize_t n = ::send(m_process->socket, at, size_t(size), MSG_NOSIGNAL);
            if (n > 0) {
                at += n;
                size -= n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN)
                return Died;
            const Outcome waited = wait(POLLOUT);
            if (waited != Done)
                return waited;
        }
        return Done;
    }

    Outcome receive(void *into, qint64 size)
    {
        auto *at = static_cast<char *>(into);
        while (size > 0) {
            const ssize_t n = ::recv(m_process->socket, at, size_t(size), 0);
            if (n > 0) {
                at += n;
                size -= n;
                continue;
            }
            if (n == 0)
                return Died;
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                return Died;
            const Outcome waited = wait(POLLIN);
            if (waited != Done)
                return waited;
        }
        return Done;
    }

private:
    static constexpr int kLookMs = 100;
    // The most of one pause between two looks that counts.
    static constexpr int kLongestStepMs = 2 * kLookMs;

    Outcome wait(short events)
    {
        for (;;) {
            pollfd watched = {m_process->socket, events, 0};
            const int ready = ::poll(&watched, 1, kLookMs);
            if (ready < 0 && errno != EINTR)
                return Died;
            const Outcome looked = look(ready == 0);
            if (looked != Done)
                return looked;
            if (ready > 0)
                return Done;
        }
    }

    // The time since the last look counted, and the bounds checked.
    Outcome look(bool timedOut)
    {
        const auto now = Clock::now();
        const qint64 step = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastLook).count();
        m_lastLook = now;
        m_waitedMs += qBound<qint64>(0, step, kLongestStepMs);
        const qint64 cpuNow = cpuMsOf(*m_process);
        if (m_cpuMs >= 0 && m_cpuStart >= 0 && cpuNow >= 0 && cpuNow - m_cpuStart > m_cpuMs)
            return OutOfCpu;
        const qint64 boundMs = qMax<qint64>(0, m_cpuMs) + m_waitMs;
        // (A wait the socket ended soon is not worth a read of the
        // scheduler's counters while the time is well within the bound.)
        if (!timedOut && m_waitedMs <= boundMs)
            return Done;
        // Time it held no processor for want of one is not its own
        // (counted from the first look that reads it: most requests need
        // none).
        const qint64 queuedMs = queuedMsOf(m_process->pid);
        if (m_queuedStart < 0)
            m_queuedStart = queuedMs;
        const qint64 ownMs = m_waitedMs - (queuedMs - m_queuedStart);
        if (ownMs > boundMs)
            return OutOfTime;
        return Done;
    }

    Process *m_process;
    qint64 m_cpuMs;
    qint64 m_waitMs;
    qint64 m_cpuStart = -1;
    qint64 m_queuedStart = -1;
    qint64 m_waitedMs = 0;
    Clock::time_point m_lastLook;
};

} // namespace

QImage PictureDecoder::decode(const QByteArray &bytes, const PictureDecode::Ask &ask, qint64 cpuMs, Result *result)
{
    *result = NotAPicture;
    if (bytes.size() > int(kMaxRequestBytes) || ask.format.size() >= int(sizeof(RequestHead::format)))
        return QImage();
    Process *process = Decoders::the().take();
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
        Exchange start(process, -1, waitTime(kStartMs));
        quint32 ready = 0;
        Exchange::Outcome outcome = start.receive(&ready, sizeof ready);
        if (outcome != Exchange::Done || ready != kReadyMagic) {
            int refusedCall = -1;
            AnswerHead report;
            if (outcome == Exchange::Done && ready == kRefusedCallMagic) {
                outcome = start.receive(reinterpret_cast<char *>(&report) + sizeof ready,
                                        sizeof report - sizeof ready);
                if (outcome == Exchange::Done)
                    refusedCall = report.status;
            }
            QString why = QStringLiteral("not ready in time");
            if (outcome != Exchange::OutOfTime) {
                endsByItself(process, waitTime(kWaitMs));
                why = process->ended && process->signal == 0 && process->exitStatus == kSelfTestFailedExit
                    ? QStringLiteral("it could not decode its own test pictures")
                    : QStringLiteral("it %1 before it was ready").arg(endOf(*process, refusedCall));
            }
            if (!Decoders::the().give(process, false))
                Decoders::the().startFailed(why);
            *result = Unavailable;
            return QImage();
        }
        process->ready = true;
        Decoders::the().startSucceeded();
    }
    // Timed from here: the picture's work, not the process's start.
    Exchange exchange(process, cpuMs, waitTime(kWaitMs));
    AnswerHead answer;
    Exchange::Outcome outcome = exchange.send(&head, sizeof head);
    if (outcome == Exchange::Done)
        outcome = exchange.send(bytes.constData(), bytes.size());
    if (outcome == Exchange::Done)
        outcome = exchange.receive(&answer, sizeof answer);
    QImage image;
    bool healthy = false;
    int refusedCall = -1;
    if (outcome == Exchange::Done && answer.magic == kRefusedCallMagic) {
        // It dies of the refusal: its end says what it is worth.
        refusedCall = answer.status;
        outcome = Exchange::Died;
    } else if (outcome == Exchange::Done) {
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
                if (outcome == Exchange::Done) {
                    *result = Decoded;
                    healthy = true;
                } else {
                    image = QImage();
                }
            }
        }
    }
    if (outcome == Exchange::OutOfCpu) {
        *result = TooLarge;
    } else if (outcome == Exchange::OutOfTime) {
        *result = Unavailable;
    } else if (outcome == Exchange::Died) {
        // Judged by how it ended, which only a process that ends by itself
        // says (one ended by the decoder itself says nothing either).
        endsByItself(process, waitTime(kWaitMs));
        if (diedOfItsPicture(*process)) {
            *result = NotAPicture;
        } else {
            *result = Unavailable;
            if (!process->endedByUs)
                tellOnce(endOf(*process, refusedCall));
        }
    }
    // A process ended under it by the decoder itself says nothing of the
    // picture.
    if (Decoders::the().give(process, healthy) && !healthy)
        *result = Unavailable;
    return image;
}

void PictureDecoder::shutdown()
{
    Decoders::the().endAll(true);
}

void PictureDecoder::endProcesses()
{
    Decoders::the().endAll(false);
}

QList<qint64> PictureDecoder::processIds()
{
    return Decoders::the().pids();
}

int PictureDecoder::processesStarted()
{
    return Decoders::the().started();
}

int PictureDecoder::startsTried()
{
    return Decoders::the().tried();
}
