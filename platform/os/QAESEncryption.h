#pragma once

#include <QByteArray>

// AES block encryption over OpenSSL's libcrypto, with the padding rules the
// program's stored texts use. OpenSSL's own padding is always off: padding
// is added and removed here, so every rule is visible in one place.
//
// Keys: the key bytes are zero-padded or cut to the level's key length
// (16 or 32 bytes). Input to decode whose length is not a whole number of
// blocks has its incomplete last block ignored.
//
// Each object holds only its settings; the cipher contexts belong to the
// call (CBC) or to the calling thread (ECB, kept keyed between calls), so
// objects and the static helpers may be used from any thread.
class QAESEncryption
{
public:
    enum Aes { AES_128, AES_256 };
    enum Mode { ECB, CBC };
    // ISO: one 0x80 byte, then zero bytes up to the block boundary; nothing
    // is added to input that already fills whole blocks.
    // PKCS7: 1 to 16 bytes, each holding the number of bytes added.
    enum Padding { ISO, PKCS7 };

    QAESEncryption(Aes level, Mode mode, Padding padding = ISO);

    // Pads and encrypts. CBC needs a 16-byte IV (shorter ones are
    // zero-padded, longer ones cut). Empty on a cipher failure.
    QByteArray encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    // Decrypts whole blocks; the padding stays (see removePadding).
    QByteArray decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    // Strips this object's padding. PKCS7 is checked: the last byte must be
    // 1 to 16 and the bytes it counts must all equal it; otherwise ok is set
    // to false and the input comes back unchanged.
    QByteArray removePadding(const QByteArray &rawText, bool *ok = nullptr) const;

    static QByteArray Crypt(Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key,
                            const QByteArray &iv = QByteArray(), Padding padding = ISO);
    static QByteArray Decrypt(Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key,
                              const QByteArray &iv = QByteArray(), Padding padding = ISO);
    static QByteArray RemovePadding(const QByteArray &rawText, Padding padding = ISO, bool *ok = nullptr);

    static constexpr int BlockSize = 16;

private:
    QByteArray run(bool encrypt, const QByteArray &data, const QByteArray &key, const QByteArray &iv) const;

    Aes m_level;
    Mode m_mode;
    Padding m_padding;
};
