#include "pictures/PictureDecoderExchange.h"

#include "platform/os/TestHooks.h"

#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace {

using Clock = std::chrono::steady_clock;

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

// The process's own processor time in milliseconds, or -1 where unknown.
qint64 cpuMsOf(const PictureDecoderProcess &process)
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

} // namespace

PictureDecoderExchange::PictureDecoderExchange(PictureDecoderProcess *process, qint64 cpuMs, qint64 waitMs)
    : m_process(process)
    , m_cpuMs(cpuMs)
    , m_waitMs(waitMs)
{
    m_lastLook = Clock::now();
    m_cpuStart = cpuMsOf(*process);
}

PictureDecoderExchange::Outcome PictureDecoderExchange::send(const void *from, qint64 size)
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

PictureDecoderExchange::Outcome PictureDecoderExchange::receive(void *into, qint64 size)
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

PictureDecoderExchange::Outcome PictureDecoderExchange::wait(short events)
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

PictureDecoderExchange::Outcome PictureDecoderExchange::look(bool timedOut)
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
