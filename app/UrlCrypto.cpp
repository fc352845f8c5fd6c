#include "app/UrlCrypto.h"

#include "platform/os/QAESEncryption.h"

#include <QCryptographicHash>

namespace {

QByteArray hashedKey(const QByteArray &key)
{
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
}

// Base64 decoding that skips every character outside the alphabet, as
// QByteArray::fromBase64 does without options, by table lookup: the stored
// addresses of a whole library are decoded twice each on load.
QByteArray fromBase64Lenient(const char *input, int size)
{
    static const struct Table
    {
        signed char value[256];
        Table()
        {
            for (int i = 0; i < 256; ++i)
                value[i] = -1;
            const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (int i = 0; i < 64; ++i)
                value[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        }
    } table;
    QByteArray out(size * 3 / 4, Qt::Uninitialized);
    char *o = out.data();
    unsigned int buf = 0;
    int bits = 0;
    int written = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(input);
    for (int i = 0; i < size; ++i) {
        // Four letters on a byte boundary make three bytes at once.
        while (bits == 0 && i + 4 <= size) {
            const int a = table.value[in[i]];
            const int b = table.value[in[i + 1]];
            const int c = table.value[in[i + 2]];
            const int e = table.value[in[i + 3]];
            if ((a | b | c | e) < 0)
                break;
            const unsigned int group = (unsigned(a) << 18) | (unsigned(b) << 12) | (unsigned(c) << 6) | unsigned(e);
            o[written] = char(group >> 16);
            o[written + 1] = char(group >> 8);
            o[written + 2] = char(group);
            written += 3;
            i += 4;
        }
        if (i >= size)
            break;
        const int d = table.value[in[i]];
        if (d < 0)
            continue;
        buf = (buf << 6) | unsigned(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            o[written++] = char(buf >> bits);
            buf &= (1u << bits) - 1;
        }
    }
    out.truncate(written);
    return out;
}

QByteArray fromBase64Lenient(const QByteArray &input)
{
    return fromBase64Lenient(input.constData(), input.size());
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
    return aesDecryptUtf8(text.toUtf8(), key, hashKey);
}

QString aesDecryptUtf8(const QByteArray &text, const QByteArray &key, bool hashKey)
{
    return aesDecryptUtf8(text.constData(), text.size(), key, hashKey);
}

QString aesDecryptUtf8(const char *text, int size, const QByteArray &key, bool hashKey)
{
    if (size <= 0)
        return QString();
    const QByteArray aesKey = (key.size() != 16 && hashKey) ? hashedKey(key) : key;
    // Lenient Base64 on both layers: characters outside the alphabet are
    // skipped, which also drops the 0x80/0x00 padding of the inner text.
    const QByteArray cipher = fromBase64Lenient(text, size);
    const QByteArray inner = QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB, cipher, aesKey);
    QByteArray plain = fromBase64Lenient(inner);
    const int nul = plain.indexOf('\0');
    if (nul >= 0)
        plain.truncate(nul);
    return QString::fromUtf8(plain);
}
