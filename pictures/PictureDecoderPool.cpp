#include "pictures/PictureDecoderPool.h"

#include "pictures/PictureDecoder.h"
#include "pictures/PictureDecoderWire.h"
#include "platform/os/TestHooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using namespace PictureDecoderWire;
using Clock = std::chrono::steady_clock;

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
void end(PictureDecoderProcess *process)
{
    ::kill(process->pid, SIGKILL);
    ::close(process->socket);
    int status = 0;
    while (::waitpid(process->pid, &status, 0) < 0 && errno == EINTR) {
    }
    failOnSanitizerReport(status);
    delete process;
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

// The clock the pauses between starts are read on, in milliseconds: the
// system's steady clock, or one a test holds.
qint64 pauseClockMs()
{
    if (TestHooks::pictureDecoderPauseClockMs) {
        const qint64 ms = TestHooks::pictureDecoderPauseClockMs();
        if (ms >= 0)
            return ms;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

} // namespace

PictureDecoderPool &PictureDecoderPool::the()
{
    // Never destroyed: a pool thread may still ask while statics go.
    static PictureDecoderPool *decoders = new PictureDecoderPool;
    return *decoders;
}

PictureDecoderProcess *PictureDecoderPool::take()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_closed)
            return nullptr;
        if (!m_idle.isEmpty()) {
            PictureDecoderProcess *process = m_idle.takeLast();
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
        if (m_count < PictureDecoder::kProcesses && pauseClockMs() < m_nextStartMs) {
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

bool PictureDecoderPool::give(PictureDecoderProcess *process, bool healthy)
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

void PictureDecoderPool::startFailed(const QString &why)
{
    int shift = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        shift = qMin(m_failures++, 20);
        pauseStarts(shift);
    }
    // Told at the first failure of a run of them, not for every picture.
    if (shift == 0)
        qWarning().noquote() << "[PictureDecoder] cannot start" << programPath() << ":" << why
                             << "- pictures from outside wait; starts are tried again at growing pauses";
}

void PictureDecoderPool::startSucceeded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures = 0;
}

void PictureDecoderPool::lost()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // (The first is any picture's chance: the next process starts at once.)
    if (++m_losses >= 2)
        pauseStarts(qMin(m_losses - 2, 20));
}

void PictureDecoderPool::served()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_losses = 0;
}

void PictureDecoderPool::pauseStarts(int shift)
{
    const qint64 pause = qMin<qint64>(qint64(PictureDecoder::kFirstRetryMs) << shift, PictureDecoder::kLastRetryMs);
    m_nextStartMs = qMax(m_nextStartMs, pauseClockMs() + pause);
    m_changed.notify_all();
}

void PictureDecoderPool::endAll(bool final)
{
    QList<PictureDecoderProcess *> idle;
    std::thread manager;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (final)
            m_closed = true;
        m_failures = 0;
        m_losses = 0;
        m_nextStartMs = 0;
        idle.swap(m_idle);
        m_count -= idle.size();
        // Those under way answer as their process ends.
        for (PictureDecoderProcess *process : qAsConst(m_busy)) {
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
    for (PictureDecoderProcess *process : qAsConst(idle))
        end(process);
    if (manager.joinable())
        manager.join();
}

QList<qint64> PictureDecoderPool::pids()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<qint64> all;
    for (PictureDecoderProcess *process : qAsConst(m_idle))
        all << process->pid;
    for (PictureDecoderProcess *process : qAsConst(m_busy))
        all << process->pid;
    return all;
}

int PictureDecoderPool::started()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

int PictureDecoderPool::tried()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tried;
}

void PictureDecoderPool::startManager()
{
    if (!m_manager.joinable() && !m_stopping)
        m_manager = std::thread([this] { manage(); });
}

void PictureDecoderPool::manage()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        while (!m_tickets.isEmpty()) {
            const std::shared_ptr<Ticket> ticket = m_tickets.takeFirst();
            ++m_tried;
            lock.unlock();
            QString why;
            PictureDecoderProcess *process = spawn(&why);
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
        QList<PictureDecoderProcess *> expired;
        for (int i = m_idle.size() - 1; i >= 0; --i) {
            if (now - m_idle.at(i)->idleSince >= idleFor)
                expired << m_idle.takeAt(i);
        }
        if (!expired.isEmpty()) {
            m_count -= expired.size();
            m_changed.notify_all();
            lock.unlock();
            for (PictureDecoderProcess *process : qAsConst(expired))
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
            for (PictureDecoderProcess *process : qAsConst(m_idle))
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

PictureDecoderProcess *PictureDecoderPool::spawn(QString *why)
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
    auto *process = new PictureDecoderProcess;
    process->pid = pid;
    process->socket = ends[0];
    process->cpuKnown = ::clock_getcpuclockid(pid, &process->cpuClock) == 0;
    return process;
}
