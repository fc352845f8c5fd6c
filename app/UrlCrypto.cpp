#include "app/UrlCrypto.h"

#include "platform/os/QAESEncryption.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

QByteArray hashedKey(const QByteArray &key)
{
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
}

// Base64 decoding that skips every character outside the alphabet, as
// QByteArray::fromBase64 does without options, by table lookup: the stored
// addresses of a whole library are decoded twice each on load. Writes to
// out, which may be input itself (the output never overtakes the input),
// and returns the number of bytes written.
int decodeBase64Lenient(const char *input, int size, char *out)
{
    // A letter's six bits, and the same already shifted to its place in a
    // group of four; a character outside the alphabet sets kNotLetter.
    static constexpr quint32 kNotLetter = 0x80000000u;
    static const struct Table
    {
        signed char value[256];
        quint32 placed[4][256];
        Table()
        {
            for (int i = 0; i < 256; ++i) {
                value[i] = -1;
                for (int at = 0; at < 4; ++at)
                    placed[at][i] = kNotLetter;
            }
            const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (int i = 0; i < 64; ++i) {
                const auto letter = static_cast<unsigned char>(alphabet[i]);
                value[letter] = static_cast<signed char>(i);
                for (int at = 0; at < 4; ++at)
                    placed[at][letter] = quint32(i) << (18 - 6 * at);
            }
        }
    } table;
    char *o = out;
    unsigned int buf = 0;
    int bits = 0;
    int written = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(input);
    for (int i = 0; i < size; ++i) {
        // Four letters on a byte boundary make three bytes at once.
        while (bits == 0 && i + 4 <= size) {
            const quint32 group = table.placed[0][in[i]] | table.placed[1][in[i + 1]] | table.placed[2][in[i + 2]]
                | table.placed[3][in[i + 3]];
            if (group & kNotLetter)
                break;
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
    return written;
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
    // The cipher text goes to a buffer the thread keeps (reserved, so that
    // emptying it keeps its memory) and the inner layer is decoded where it
    // was decrypted: a library load decrypts an address per row.
    thread_local QByteArray cipher;
    if (cipher.capacity() == 0)
        cipher.reserve(512);
    cipher.resize(0);
    appendStoredCipher(text, size, &cipher);
    QByteArray inner = aesDecryptBlocks(cipher, key, hashKey);
    return inner.isEmpty() ? QString() : decryptedBlocksText(inner.data(), inner.size());
}

// Lenient Base64 on both layers: characters outside the alphabet are
// skipped, which also drops the 0x80/0x00 padding of the inner text.
int appendStoredCipher(const char *text, int size, QByteArray *cipher)
{
    if (size <= 0)
        return 0;
    const int at = cipher->size();
    cipher->resize(at + size * 3 / 4);
    const int decoded = decodeBase64Lenient(text, size, cipher->data() + at);
    // A damaged text may end in part of a block; only whole blocks are read.
    const int whole = decoded - decoded % QAESEncryption::BlockSize;
    cipher->resize(at + whole);
    return whole;
}

QByteArray aesDecryptBlocks(const QByteArray &cipher, const QByteArray &key, bool hashKey)
{
    const QByteArray aesKey = (key.size() != 16 && hashKey) ? hashedKey(key) : key;
    return QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB, cipher, aesKey);
}

QString decryptedBlocksText(char *bytes, int size)
{
    int length = decodeBase64Lenient(bytes, size, bytes);
    if (const void *nul = std::memchr(bytes, '\0', size_t(length)))
        length = int(static_cast<const char *>(nul) - bytes);
    return QString::fromUtf8(bytes, length);
}
