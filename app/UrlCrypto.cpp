#include "app/UrlCrypto.h"

#include "app/Utf8Text.h"
#include "platform/os/QAESEncryption.h"

#include <QCryptographicHash>

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

namespace {

QByteArray hashedKey(const QByteArray &key)
{
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
}

// What a decoding into a buffer of its own needs beyond the decoded size.
constexpr int kDecodeSlack = 4;

#if defined(__x86_64__) || defined(__i386__)
// Sixteen letters at a time with SSSE3's byte shuffles, where the processor
// has them (Muła and Lemire's decoder): from in[*at], writing at
// out[*written], while 16 letters are left. Each 16-byte store writes 4
// bytes past the 12 it makes: out must have kDecodeSlack bytes beyond the
// decoded size, or be the input itself (the stores stay behind the letters
// read). Stops at a block with anything outside the alphabet, which the
// caller decodes.
__attribute__((target("ssse3"))) void decodeBase64Blocks(const unsigned char *in, int size, int *at, char *out,
                                                         int *written)
{
    const __m128i lutLow = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                         0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i lutHigh = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                          0x10, 0x10, 0x10, 0x10);
    const __m128i lutRoll = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i slash = _mm_set1_epi8(0x2F);
    const __m128i pack = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int i = *at;
    int w = *written;
    while (i + 16 <= size) {
        const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(letters, 4), nibble);
        const __m128i low = _mm_and_si128(letters, nibble);
        const __m128i bad = _mm_and_si128(_mm_shuffle_epi8(lutLow, low), _mm_shuffle_epi8(lutHigh, high));
        if (_mm_movemask_epi8(_mm_cmpgt_epi8(bad, _mm_setzero_si128())) != 0)
            break;
        const __m128i roll = _mm_shuffle_epi8(lutRoll, _mm_add_epi8(_mm_cmpeq_epi8(letters, slash), high));
        const __m128i values = _mm_add_epi8(letters, roll);
        const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
        const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + w), _mm_shuffle_epi8(quads, pack));
        i += 16;
        w += 12;
    }
    *at = i;
    *written = w;
}

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

// Base64 decoding that skips every character outside the alphabet, as
// QByteArray::fromBase64 does without options, by table lookup: the stored
// addresses of a whole library are decoded twice each on load. Writes to
// out, which may be input itself (the output never overtakes the input)
// or else holds three quarters of size and kDecodeSlack bytes, and returns
// the number of bytes written.
int decodeBase64Lenient(const char *input, int size, char *out)
{
    // A letter's six bits, and the same already shifted to its place in a
    // group of four; a character outside the alphabet sets kNotLetter.
    static constexpr quint32 kNotLetter = 0x80000000u;
    // The same for a group of eight letters, six bytes at once.
    static constexpr quint64 kNotLetter8 = Q_UINT64_C(1) << 63;
    static const struct Table
    {
        signed char value[256];
        quint32 placed[4][256];
        quint64 placed8[8][256];
        Table()
        {
            for (int i = 0; i < 256; ++i) {
                value[i] = -1;
                for (int at = 0; at < 4; ++at)
                    placed[at][i] = kNotLetter;
                for (int at = 0; at < 8; ++at)
                    placed8[at][i] = kNotLetter8;
            }
            const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (int i = 0; i < 64; ++i) {
                const auto letter = static_cast<unsigned char>(alphabet[i]);
                value[letter] = static_cast<signed char>(i);
                for (int at = 0; at < 4; ++at)
                    placed[at][letter] = quint32(i) << (18 - 6 * at);
                for (int at = 0; at < 8; ++at)
                    placed8[at][letter] = quint64(i) << (42 - 6 * at);
            }
        }
    } table;
    char *o = out;
    unsigned int buf = 0;
    int bits = 0;
    int written = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(input);
#if defined(__x86_64__) || defined(__i386__)
    const bool blocks = hasSsse3();
#endif
    for (int i = 0; i < size; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        if (blocks && bits == 0)
            decodeBase64Blocks(in, size, &i, o, &written);
#endif
        // Eight letters on a byte boundary make six bytes at once; the
        // bytes are written after the letters are read, so decoding in
        // place stays behind the input.
        while (bits == 0 && i + 8 <= size) {
            const quint64 group = table.placed8[0][in[i]] | table.placed8[1][in[i + 1]]
                | table.placed8[2][in[i + 2]] | table.placed8[3][in[i + 3]] | table.placed8[4][in[i + 4]]
                | table.placed8[5][in[i + 5]] | table.placed8[6][in[i + 6]] | table.placed8[7][in[i + 7]];
            if (group & kNotLetter8)
                break;
            const quint64 bytes = __builtin_bswap64(group << 16);
            std::memcpy(o + written, &bytes, 6);
            written += 6;
            i += 8;
        }
        // Four letters likewise make three bytes.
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
    cipher->resize(at + size * 3 / 4 + kDecodeSlack);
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

int decryptedBlocksUtf8(char *bytes, int size)
{
    int length = decodeBase64Lenient(bytes, size, bytes);
    if (const void *nul = std::memchr(bytes, '\0', size_t(length)))
        length = int(static_cast<const char *>(nul) - bytes);
    return length;
}

QString decryptedBlocksText(char *bytes, int size)
{
    return utf8Text(bytes, decryptedBlocksUtf8(bytes, size));
}
