#pragma once

#include <QString>

// Detached Ed25519 signatures of downloaded installers: the signature file
// holds the 64 raw signature bytes over the whole installer file, and the
// key is the base64 text of the signer's 32 raw public-key bytes.
namespace InstallerSignature {

enum class Result { Valid, MissingFile, MissingSignature, BadKey, BadSignature };

Result verify(const QString &filePath, const QString &signaturePath, const QString &publicKeyBase64);

// For logs: a short name of the result.
const char *resultName(Result result);

} // namespace InstallerSignature
