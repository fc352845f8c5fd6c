/*
 * Checks an AES wrapper against published vectors, then its handling of odd key lengths,
 * incomplete blocks and padding. Where a test has a table, its data function fills the rows and Qt
 * Test runs the test body once for each. Most checks go through static calls that take all their
 * input at once; the padding round trip instead uses one object to encode, decode and strip. The
 * tests share only a constant plaintext, so they can run in any order.
 */
#include "platform/os/QAESEncryption.h"

#include <QtTest>

namespace {

// Four whole 16-byte blocks. The length must stay a multiple of 16, since the expected ciphertexts
// are compared byte for byte with no padding block.
const QByteArray kSpPlain = QByteArray::fromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");

} // namespace

class TestAesLayer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by name: the one ending in _data runs first, so both
    // must be renamed together.
    void knownAnswers_data();
    void knownAnswers();
    void shortKeyIsZeroPadded();
    void incompleteLastBlockIgnored();
    void padding_data();
    void padding();
    void pkcs7Removal_data();
    void pkcs7Removal();
};

void TestAesLayer::knownAnswers_data()
{
    // The enums travel as int, which needs no metatype declaration. QFETCH finds a column by name
    // and type, while each row must stream its values in this column order.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    // FIPS-197 Appendix C.1 and C.3.
    QTest::newRow("FIPS-197 C.1 AES-128")
        << int(QAESEncryption::AES_128) << int(QAESEncryption::ECB)
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") << QByteArray()
        << QByteArray::fromHex("00112233445566778899aabbccddeeff")
        << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("FIPS-197 C.3 AES-256")
        << int(QAESEncryption::AES_256) << int(QAESEncryption::ECB)
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
        << QByteArray() << QByteArray::fromHex("00112233445566778899aabbccddeeff")
        << QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089");
    // SP 800-38A F.1.1/F.1.2 (ECB-AES128) and F.2.5/F.2.6 (CBC-AES256).
    QTest::newRow("SP 800-38A F.1 ECB-AES128")
        << int(QAESEncryption::AES_128) << int(QAESEncryption::ECB)
        << QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c") << QByteArray() << kSpPlain
        << QByteArray::fromHex("3ad77bb40d7a3660a89ecaf32466ef97"
                               "f5d3d58503b9699de785895a96fdbaaf"
                               "43b1cd7f598ece23881b00e3ed030688"
                               "7b0c785e27e8ad3f8223207104725dd4");
    // The one CBC row; four blocks also show that each ciphertext block is chained into the next.
    QTest::newRow("SP 800-38A F.2 CBC-AES256")
        << int(QAESEncryption::AES_256) << int(QAESEncryption::CBC)
        << QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4")
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") << kSpPlain
        << QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
                               "9cfc4e967edb808d679f777bc6702c7d"
                               "39f23369a9d9bacfa530e26304231461"
                               "b2eb05e2c39be9fcda6c19078c6a9d1b");
}

void TestAesLayer::knownAnswers()
{
    QFETCH(int, level);
    QFETCH(int, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    const auto l = QAESEncryption::Aes(level);
    const auto m = QAESEncryption::Mode(mode);
    // Whole blocks: ISO padding adds nothing, so these are the raw vectors.
    QCOMPARE(QAESEncryption::Crypt(l, m, plain, key, iv).toHex(), cipher.toHex());
    // Starts from the published ciphertext rather than Crypt's output, so an error shared by both
    // directions cannot cancel itself out.
    QCOMPARE(QAESEncryption::Decrypt(l, m, cipher, key, iv).toHex(), plain.toHex());
}

void TestAesLayer::shortKeyIsZeroPadded()
{
    const QByteArray plain("0123456789abcdef");
    const QByteArray shortKey("wove6813!5307!%"); // 15 bytes
    // The zero byte is built with an explicit count because appending the literal "\0" would add
    // nothing: a C string ends at its first zero.
    const QByteArray padded = shortKey + QByteArray(1, '\0');
    const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, plain, padded);
    QCOMPARE(QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, plain, shortKey), cipher);
    // A longer key is cut to the level's length.
    QCOMPARE(QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, plain, padded + "tail"), cipher);
}

void TestAesLayer::incompleteLastBlockIgnored()
{
    const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, kSpPlain, key);
    const QByteArray damaged = cipher.left(40); // two blocks and 8 stray bytes
    // ECB blocks are independent, so cutting the third one leaves the first 2 * 16 = 32 bytes
    // decryptable.
    QCOMPARE(QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB, damaged, key), kSpPlain.left(32));
    QVERIFY(QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB, cipher.left(15), key).isEmpty());
}

void TestAesLayer::padding_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<int>("cipherSize");
    // ISO fills only up to the next multiple of 16: 12 becomes 16, 16 stays, 20 becomes 32.
    QTest::newRow("ISO 12") << int(QAESEncryption::ISO) << 12 << 16;
    QTest::newRow("ISO 16") << int(QAESEncryption::ISO) << 16 << 16;
    QTest::newRow("ISO 20") << int(QAESEncryption::ISO) << 20 << 32;
    // PKCS7 adds 1 to 16 bytes even to whole blocks, so 16 grows to 32 and empty input gives 16.
    QTest::newRow("PKCS7 15") << int(QAESEncryption::PKCS7) << 15 << 16;
    QTest::newRow("PKCS7 16") << int(QAESEncryption::PKCS7) << 16 << 32;
    QTest::newRow("PKCS7 0") << int(QAESEncryption::PKCS7) << 0 << 16;
}

void TestAesLayer::padding()
{
    QFETCH(int, padding);
    QFETCH(int, plainSize);
    QFETCH(int, cipherSize);
    const auto p = QAESEncryption::Padding(padding);
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'i');
    const QByteArray plain(plainSize, 'x');
    QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, p);
    const QByteArray cipher = aes.encode(plain, key, iv);
    QCOMPARE(cipher.size(), cipherSize);
    bool ok = false;
    // decode leaves the padding in place, so stripping is a separate step; ok starts false and
    // must be set by it.
    QCOMPARE(aes.removePadding(aes.decode(cipher, key, iv), &ok), plain);
    QVERIFY(ok);
}

void TestAesLayer::pkcs7Removal_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("result");
    // The last byte gives the number of bytes to strip, each holding that same value. Rejected
    // data must come back unchanged.
    QTest::newRow("one byte") << QByteArray("abc\x01") << true << QByteArray("abc");
    QTest::newRow("three bytes") << QByteArray("abc\x03\x03\x03") << true << QByteArray("abc");
    QTest::newRow("whole block") << QByteArray(16, '\x10') << true << QByteArray();
    // The explicit length keeps the trailing zero, which the constructor would otherwise take as
    // the string's end.
    QTest::newRow("zero") << QByteArray("abc\x00", 4) << false << QByteArray("abc\x00", 4);
    // 17 bytes of 17 agree with each other, so only the block-size limit can reject them.
    QTest::newRow("above 16") << QByteArray(17, '\x11') << false << QByteArray(17, '\x11');
    QTest::newRow("bytes disagree") << QByteArray("ab\x02\x03\x03") << false << QByteArray("ab\x02\x03\x03");
    QTest::newRow("longer than data") << QByteArray("\x05\x05") << false << QByteArray("\x05\x05");
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void TestAesLayer::pkcs7Removal()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QByteArray, result);
    // Starts as the opposite of the expected flag, so a call that never writes it fails the row.
    bool actualOk = !ok;
    QCOMPARE(QAESEncryption::RemovePadding(data, QAESEncryption::PKCS7, &actualOk), result);
    QCOMPARE(actualOk, ok);
}

// Creates no application object, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestAesLayer)
#include "tst_aes_layer.moc"
