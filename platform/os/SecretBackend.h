#pragma once

#include <QByteArray>
#include <QString>

// Where the secret store keeps its one entry: the system keychain in the
// program, memory in tests.
class SecretBackend
{
public:
    enum class ReadResult { Found, NotFound, Unavailable };

    virtual ~SecretBackend() = default;

    // Reads the entry under key, waiting at most timeoutMs. Unavailable when
    // no keychain answered (none running, access refused, time-out).
    virtual ReadResult read(const QString &key, QByteArray &value, int timeoutMs) = 0;
    // Stores value under key; an empty value deletes the entry. Writes may
    // complete after the call returns, in the order they were made.
    virtual void write(const QString &key, const QByteArray &value) = 0;
};
