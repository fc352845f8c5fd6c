#pragma once

#include <QByteArray>
#include <QFile>

// A process's memory, as the kernel counts it: the test's own, or that of
// a program it started.
namespace ProcessMemory {

// The figure of one field of /proc/<pid>/status (of this process when pid
// is 0), in KiB; -1 where it cannot be read.
inline qint64 statusKb(const char *field, qint64 pid = 0)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Resident now, in KiB; -1 where it cannot be read.
inline qint64 residentKb(qint64 pid = 0)
{
    return statusKb("VmRSS", pid);
}

// The highest resident memory so far (VmHWM), in KiB; -1 where it cannot
// be read.
inline qint64 peakResidentKb(qint64 pid = 0)
{
    return statusKb("VmHWM", pid);
}

// Sets the peak (VmHWM) back to what is resident now, so that a peak read
// afterwards is the peak of what ran since, not of anything earlier.
inline bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace ProcessMemory
