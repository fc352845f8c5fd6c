#pragma once

#include <QMap>
#include <QRecursiveMutex>
#include <QString>

#include <memory>

class SecretBackend;

// The program's secrets (account token, remembered password) kept in the
// system keychain as one entry. The entry is read once (waiting at most the
// read time-out) and kept in memory; every change is written through, and a
// value set to empty is removed. Without a keychain the values live in
// memory for this run only. Safe from any thread.
class SecretStore
{
public:
    static SecretStore *instance();

    // Replaces the backend and forgets what was read, as a restart would
    // (tests hand in an in-memory backend here).
    void setBackend(std::shared_ptr<SecretBackend> backend);
    void setReadTimeout(int ms);

    QString value(const QString &name);
    void setValue(const QString &name, const QString &value);
    // False when no keychain answered the read: nothing outlives this run.
    bool isPersistent();

private:
    SecretStore();
    void ensureLoaded();
    QByteArray serialized() const;

    // Recursive: the keychain read waits in a local event loop, and code run
    // from that loop on the same thread may ask for a value (it then sees
    // the values read so far).
    QRecursiveMutex m_mutex;
    std::shared_ptr<SecretBackend> m_backend;
    int m_readTimeoutMs = 3000;
    bool m_loaded = false;
    bool m_persistent = false;
    QMap<QString, QString> m_values;
};
