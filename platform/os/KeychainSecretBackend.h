#pragma once

#include "platform/os/SecretBackend.h"

// The system keychain through QtKeychain (the Secret Service on Linux). The
// insecure plain-file fallback stays off: without a keychain nothing is
// stored.
class KeychainSecretBackend : public SecretBackend
{
public:
    explicit KeychainSecretBackend(const QString &service);

    ReadResult read(const QString &key, QByteArray &value, int timeoutMs) override;
    void write(const QString &key, const QByteArray &value) override;

private:
    QString m_service;
};
