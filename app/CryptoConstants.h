#pragma once

#include <QByteArray>

// The fixed keys of the program's encrypted texts, kept in one place. They
// ship inside every copy of the program, so they only obscure; they are no
// secret worth more than that, but they are still never logged.
namespace CryptoConstants {

// Passphrase whose SHA-256 digest keys the stored download addresses.
QByteArray storedUrlPassphrase();
// AES-256-CBC key and IV of the remote client configuration.
QByteArray remoteConfigKey();
QByteArray remoteConfigIv();

} // namespace CryptoConstants
