#pragma once

#include "platform/os/SecretBackend.h"

#include <QMap>
#include <QMutex>

// A keychain in memory, for tests: one object outlives a simulated restart
// of the secret store. An unavailable one behaves like a system without a
// keychain.
class MemorySecretBackend : public SecretBackend
{
public:
    explicit MemorySecretBackend(bool available = true);

    ReadResult read(const QString &key, QByteArray &value, int timeoutMs) override;
    void write(const QString &key, const QByteArray &value) override;

    QByteArray entry(const QString &key) const;
    int readCount() const;
    int writeCount() const;

private:
    mutable QMutex m_mutex;
    bool m_available;
    QMap<QString, QByteArray> m_entries;
    int m_reads = 0;
    int m_writes = 0;
};
