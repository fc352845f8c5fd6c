#include "platform/os/QAESEncryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

int keyLength(QAESEncryption::Aes level)
{
    return level == QAESEncryption::AES_256 ? 32 : 16;
}

const EVP_CIPHER *cipherFor(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
#if OPENSSL_VERSION_MAJOR >= 3
    // Fetched once for the process: handing OpenSSL 3 the built-in cipher
    // objects makes every context initialisation look the algorithm up in
    // the provider tables again, which costs more than decrypting a short
    // text. A failed fetch falls back to the built-in objects.
    static EVP_CIPHER *const fetched[4] = {
        EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr), EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr),
        EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr), EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)};
    if (EVP_CIPHER *cipher = fetched[(level == QAESEncryption::AES_256 ? 2 : 0) + (mode == QAESEncryption::CBC ? 1 : 0)])
        return cipher;
#endif
    if (level == QAESEncryption::AES_256)
        return mode == QAESEncryption::CBC ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    return mode == QAESEncryption::CBC ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
}

// Zero-pads or cuts to exactly length bytes.
QByteArray fitted(const QByteArray &bytes, int length)
{
    QByteArray out = bytes.left(length);
    if (out.size() < length)
        out.append(length - out.size(), '\0');
    return out;
}

QByteArray addPadding(const QByteArray &data, QAESEncryption::Padding padding)
{
    const int block = QAESEncryption::BlockSize;
    QByteArray out = data;
    if (padding == QAESEncryption::PKCS7) {
        const int count = block - data.size() % block;
        out.append(count, char(count));
        return out;
    }
    if (data.size() % block != 0) {
        out.append(char(0x80));
        while (out.size() % block != 0)
            out.append('\0');
    }
    return out;
}

struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

} // namespace

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding)
    : m_level(level), m_mode(mode), m_padding(padding)
{
}

QByteArray QAESEncryption::run(bool encrypt, const QByteArray &data, const QByteArray &key,
                               const QByteArray &iv) const
{
    if (data.isEmpty())
        return QByteArray();
    const QByteArray keyBytes = fitted(key, keyLength(m_level));
    const EVP_CIPHER *cipher = cipherFor(m_level, m_mode);
    const int direction = encrypt ? 1 : 0;
    const auto *k = reinterpret_cast<const unsigned char *>(keyBytes.constData());

    // ECB keeps no state between calls, so each thread keeps one keyed
    // context and only resets it when cipher, key and direction repeat:
    // making and keying a context costs more than a short text's blocks,
    // and a library load decrypts thousands of addresses under one key.
    struct CachedContext
    {
        std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx;
        const EVP_CIPHER *cipher = nullptr;
        QByteArray key;
        int direction = -1;
    };
    thread_local CachedContext cached;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> own;
    EVP_CIPHER_CTX *ctx = nullptr;
    bool ready = false;
    if (m_mode == ECB) {
        if (!cached.ctx)
            cached.ctx.reset(EVP_CIPHER_CTX_new());
        ctx = cached.ctx.get();
        if (!ctx)
            return QByteArray();
        if (cached.cipher == cipher && cached.direction == direction && cached.key == keyBytes) {
            ready = EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, nullptr, direction) == 1;
        } else {
            cached.cipher = nullptr;
            ready = EVP_CipherInit_ex(ctx, cipher, nullptr, k, nullptr, direction) == 1;
            if (ready) {
                cached.cipher = cipher;
                cached.key = keyBytes;
                cached.direction = direction;
            }
        }
    } else {
        own.reset(EVP_CIPHER_CTX_new());
        ctx = own.get();
        if (!ctx)
            return QByteArray();
        const QByteArray ivBytes = fitted(iv, BlockSize);
        ready = EVP_CipherInit_ex(ctx, cipher, nullptr, k, reinterpret_cast<const unsigned char *>(ivBytes.constData()),
                                  direction)
            == 1;
    }
    if (!ready) {
        cached.cipher = nullptr;
        return QByteArray();
    }
    EVP_CIPHER_CTX_set_padding(ctx, 0);

    QByteArray out(data.size() + BlockSize, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_CipherUpdate(ctx, o, &written, reinterpret_cast<const unsigned char *>(data.constData()), data.size()) != 1
        || EVP_CipherFinal_ex(ctx, o + written, &tail) != 1) {
        // A failed context is keyed afresh next time.
        cached.cipher = nullptr;
        return QByteArray();
    }
    out.resize(written + tail);
    return out;
}

QByteArray QAESEncryption::encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    return run(true, addPadding(rawText, m_padding), key, iv);
}

QByteArray QAESEncryption::decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    // A damaged text may end in part of a block; only whole blocks are read.
    const int whole = rawText.size() - rawText.size() % BlockSize;
    return run(false, rawText.left(whole), key, iv);
}

QByteArray QAESEncryption::removePadding(const QByteArray &rawText, bool *ok) const
{
    return RemovePadding(rawText, m_padding, ok);
}

QByteArray QAESEncryption::Crypt(Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key,
                                 const QByteArray &iv, Padding padding)
{
    return QAESEncryption(level, mode, padding).encode(rawText, key, iv);
}

QByteArray QAESEncryption::Decrypt(Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key,
                                   const QByteArray &iv, Padding padding)
{
    return QAESEncryption(level, mode, padding).decode(rawText, key, iv);
}

QByteArray QAESEncryption::RemovePadding(const QByteArray &rawText, Padding padding, bool *ok)
{
    if (ok)
        *ok = true;
    if (padding == PKCS7) {
        // The last byte is only a claim; every byte it counts must agree,
        // or the text was not decrypted with the right key.
        const int count = rawText.isEmpty() ? 0 : static_cast<unsigned char>(rawText.back());
        bool valid = count >= 1 && count <= BlockSize && count <= rawText.size();
        for (int i = rawText.size() - count; valid && i < rawText.size(); ++i)
            valid = static_cast<unsigned char>(rawText.at(i)) == count;
        if (!valid) {
            if (ok)
                *ok = false;
            return rawText;
        }
        return rawText.left(rawText.size() - count);
    }
    // ISO: drop trailing zero bytes and the 0x80 that starts the padding.
    int end = rawText.size();
    while (end > 0 && rawText.at(end - 1) == '\0')
        --end;
    if (end > 0 && static_cast<unsigned char>(rawText.at(end - 1)) == 0x80)
        return rawText.left(end - 1);
    return rawText;
}
