#include "app/CryptoConstants.h"

namespace CryptoConstants {

QByteArray storedUrlPassphrase()
{
    return QByteArrayLiteral("wove6813!5307!%");
}

QByteArray remoteConfigKey()
{
    // 64 characters handed over as text; AES-256 uses the first 32 bytes.
    return QByteArrayLiteral("b3e80c2a7d94f1650a6c8e2b4f07d91c3a5e6b80f2d4197c0e8a3b5d6f412c97");
}

QByteArray remoteConfigIv()
{
    return QByteArrayLiteral("7c4be0a95f31d6e8");
}

} // namespace CryptoConstants
