/*
 * Holds named strings in memory and mirrors the whole set to one backend entry as compact JSON.
 * The first access loads that entry; later reads come from memory, and each real change writes the
 * full set again. If the backend is unavailable at loading, values last only as long as the store
 * keeps them in memory. One mutex guards all of this.
 */
#include "platform/os/SecretStore.h"

#include "platform/os/KeychainSecretBackend.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kEntryKey = QStringLiteral("account");

} // namespace

SecretStore *SecretStore::instance()
{
    // Made on first use and never deleted, so it stays usable while other statics are destroyed at
    // exit.
    static SecretStore *const store = new SecretStore;
    return store;
}

SecretStore::SecretStore()
    : m_backend(std::make_shared<KeychainSecretBackend>(QStringLiteral(VELKORA_BRAND_KEY)))
{
}

void SecretStore::setBackend(std::shared_ptr<SecretBackend> backend)
{
    QMutexLocker locker(&m_mutex);
    m_backend = std::move(backend);
    // The next access loads from the new backend; values held so far are dropped, not carried
    // over.
    m_loaded = false;
    m_persistent = false;
    m_values.clear();
}

void SecretStore::setReadTimeout(int ms)
{
    QMutexLocker locker(&m_mutex);
    m_readTimeoutMs = ms;
}

// Takes no lock itself: callers must already hold m_mutex.
void SecretStore::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before the read so that an unavailable backend is asked once, not waited for on each
    // access.
    m_loaded = true;
    if (!m_backend)
        return;
    QByteArray data;
    switch (m_backend->read(kEntryKey, data, m_readTimeoutMs)) {
    case SecretBackend::ReadResult::Found: {
        m_persistent = true;
        const QJsonObject obj = QJsonDocument::fromJson(data).object();
        for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
            const QString text = it.value().toString();
            if (!text.isEmpty())
                m_values.insert(it.key(), text);
        }
        break;
    }
    case SecretBackend::ReadResult::NotFound:
        // No entry is still an answer from a working backend, so later changes may be written.
        m_persistent = true;
        break;
    case SecretBackend::ReadResult::Unavailable:
        m_persistent = false;
        break;
    }
}

QByteArray SecretStore::serialized() const
{
    // An empty set becomes an empty value rather than "{}", which makes the backend delete the
    // entry.
    if (m_values.isEmpty())
        return QByteArray();
    QJsonObject obj;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        obj.insert(it.key(), it.value());
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

QString SecretStore::value(const QString &name)
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded();
    return m_values.value(name);
}

void SecretStore::setValue(const QString &name, const QString &value)
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded();
    // A missing name reads as empty, so clearing one that is not held writes nothing.
    if (m_values.value(name) == value)
        return;
    if (value.isEmpty())
        m_values.remove(name);
    else
        m_values.insert(name, value);
    if (m_persistent && m_backend)
        m_backend->write(kEntryKey, serialized());
}

bool SecretStore::isPersistent()
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded();
    return m_persistent;
}
