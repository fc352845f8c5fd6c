/*
 * Checks a file against a detached Ed25519 signature with OpenSSL's one-pass verify call. The key
 * is decoded first, then the signature file is read, then the signed file is opened, so the first
 * unusable input decides the result. No state is kept between calls, and the OpenSSL objects are
 * freed on every return path.
 */
#include "platform/os/InstallerSignature.h"

#include <QByteArray>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace InstallerSignature {

namespace {

constexpr int kSignatureSize = 64;
constexpr int kPublicKeySize = 32;

struct KeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};

} // namespace

Result verify(const QString &filePath, const QString &signaturePath, const QString &publicKeyBase64)
{
    // With the abort flag a stray character gives an empty array instead of being skipped, so the
    // length test refuses it. A usable key is 44 characters: 43 digits and one '='.
    const QByteArray rawKey = QByteArray::fromBase64(publicKeyBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (rawKey.size() != kPublicKeySize)
        return Result::BadKey;
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(rawKey.constData()), rawKey.size()));
    if (!key)
        return Result::BadKey;

    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return Result::MissingSignature;
    // Asks for one byte too many so that an overlong file shows: 65 bytes read are refused, where
    // a read of 64 would hide the excess.
    const QByteArray signature = signatureFile.read(kSignatureSize + 1);
    if (signature.size() != kSignatureSize)
        return Result::BadSignature;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Result::MissingFile;
    // Ed25519 signs the whole message in one pass; a mapping spares a copy
    // of a large installer.
    const qint64 size = file.size();
    // Declared out here because data may point into it until the verify call is done.
    QByteArray copy;
    const unsigned char *data = nullptr;
    if (size > 0) {
        data = file.map(0, size);
        if (!data) {
            // Not every file can be mapped; a read that comes up short counts as no file.
            copy = file.readAll();
            if (copy.size() != size)
                return Result::MissingFile;
            data = reinterpret_cast<const unsigned char *>(copy.constData());
        }
    }
    // An empty file leaves data null, so the verify call gets a real address with length zero.
    static const unsigned char empty = 0;
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return Result::BadKey;
    const int ok = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                    signature.size(), data ? data : &empty, static_cast<size_t>(size));
    // A mismatch gives 0 and other errors may give a negative value, so only exactly 1 passes.
    return ok == 1 ? Result::Valid : Result::BadSignature;
}

const char *resultName(Result result)
{
    switch (result) {
    case Result::Valid:
        return "valid";
    case Result::MissingFile:
        return "missing file";
    case Result::MissingSignature:
        return "missing signature";
    case Result::BadKey:
        return "unusable key";
    case Result::BadSignature:
        break;
    }
    return "wrong signature";
}

} // namespace InstallerSignature
