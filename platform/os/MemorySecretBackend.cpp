/*
 * Keeps entries in a map behind one mutex and counts the reads and writes asked of it, so that a
 * caller can check both the contents and the traffic.
 */
#include "platform/os/MemorySecretBackend.h"

MemorySecretBackend::MemorySecretBackend(bool available)
    : m_available(available)
{
}

SecretBackend::ReadResult MemorySecretBackend::read(const QString &key, QByteArray &value, int timeoutMs)
{
    Q_UNUSED(timeoutMs)
    QMutexLocker locker(&m_mutex);
    // Counted before the availability test, so refused reads show up too; write() does the same.
    ++m_reads;
    if (!m_available)
        return ReadResult::Unavailable;
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return ReadResult::NotFound;
    value = *it;
    return ReadResult::Found;
}

void MemorySecretBackend::write(const QString &key, const QByteArray &value)
{
    QMutexLocker locker(&m_mutex);
    ++m_writes;
    if (!m_available)
        return;
    if (value.isEmpty())
        m_entries.remove(key);
    else
        m_entries.insert(key, value);
}

QByteArray MemorySecretBackend::entry(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    // A missing key gives an empty array, just like a deleted entry.
    return m_entries.value(key);
}

int MemorySecretBackend::readCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_reads;
}

int MemorySecretBackend::writeCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_writes;
}
