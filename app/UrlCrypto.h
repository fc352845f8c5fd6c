#pragma once

#include <QByteArray>
#include <QString>

// Printable encrypted text of a stored address: Base64 of the UTF-8 text,
// ISO-padded, AES-128-ECB, Base64 again. The key is the 16 key bytes as
// given, or else the first 16 bytes of their SHA-256 digest. Reentrant.

// An empty text gives an empty text.
QString aesEncryptString(QString text, QByteArray key);

// The reverse. Never fails: a wrong key yields some unrelated text. With
// hashKey false a key that is not 16 bytes long is zero-padded or cut.
QString aesDecryptString(QString text, QByteArray key, bool hashKey);
// The same over the UTF-8 bytes of the printable text.
QString aesDecryptUtf8(const QByteArray &text, const QByteArray &key, bool hashKey);
// The same over size bytes at text, read where they are.
QString aesDecryptUtf8(const char *text, int size, const QByteArray &key, bool hashKey);

// The steps of the decryption one at a time, for a caller that decrypts
// many stored texts with one cipher call (ECB keeps blocks independent).
// Appends the whole cipher blocks under the outer Base64 layer of size
// bytes at text to cipher; returns how many bytes it appended.
int appendStoredCipher(const char *text, int size, QByteArray *cipher);
// Decrypts whole blocks, with the key taken as aesDecryptString takes it.
QByteArray aesDecryptBlocks(const QByteArray &cipher, const QByteArray &key, bool hashKey);
// The text in size decrypted bytes: the inner Base64 layer, decoded in
// place, up to its first zero byte.
QString decryptedBlocksText(char *bytes, int size);
// The same decoded in place, left there as UTF-8: its length in bytes.
int decryptedBlocksUtf8(char *bytes, int size);
