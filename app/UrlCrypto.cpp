#include "app/UrlCrypto.h"

#include "platform/os/QAESEncryption.h"

#include <QCryptographicHash>

namespace {

QByteArray hashedKey(const QByteArray &key)
{
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
}

} // namespace

QString aesEncryptString(QString text, QByteArray key)
{
    if (text.isEmpty())
        return QString();
    const QByteArray aesKey = key.size() == 16 ? key : hashedKey(key);
    const QByteArray inner = text.toUtf8().toBase64();
    const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, inner, aesKey);
    return QString::fromLatin1(cipher.toBase64());
}

QString aesDecryptString(QString text, QByteArray key, bool hashKey)
{
    if (text.isEmpty())
        return QString();
    const QByteArray aesKey = (key.size() != 16 && hashKey) ? hashedKey(key) : key;
    // Lenient Base64 on both layers: characters outside the alphabet are
    // skipped, which also drops the 0x80/0x00 padding of the inner text.
    const QByteArray cipher = QByteArray::fromBase64(text.toUtf8());
    const QByteArray inner = QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB, cipher, aesKey);
    QByteArray plain = QByteArray::fromBase64(inner);
    const int nul = plain.indexOf('\0');
    if (nul >= 0)
        plain.truncate(nul);
    return QString::fromUtf8(plain);
}
