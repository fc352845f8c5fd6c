#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"
#include "platform/os/QAESEncryption.h"

#include <QCryptographicHash>
#include <QtTest>

class TestStoredUrlCrypto : public QObject
{
    Q_OBJECT
private slots:
    void lengths_data();
    void lengths();
    void layoutOfStoredText();
    void roundTrip_data();
    void roundTrip();
    void emptyStaysEmpty();
    void sixteenByteKeyIsNeverHashed();
    void wrongKeyGivesOtherText();
    void truncatedValue();
    void damagedTextAsQtDecodes_data();
    void damagedTextAsQtDecodes();
};

void TestStoredUrlCrypto::lengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("storedLength");
    QTest::newRow("10 bytes") << QStringLiteral("http://a.b") << 24;
    QTest::newRow("12 bytes") << QStringLiteral("http://ab.cd") << 24;
    QTest::newRow("13 bytes") << QStringLiteral("http://ab.cde") << 44;
}

void TestStoredUrlCrypto::lengths()
{
    QFETCH(QString, text);
    QFETCH(int, storedLength);
    const QString stored = aesEncryptString(text, CryptoConstants::storedUrlPassphrase());
    QCOMPARE(stored.size(), storedLength);
    QCOMPARE(aesEncryptString(text, CryptoConstants::storedUrlPassphrase()), stored);
}

void TestStoredUrlCrypto::layoutOfStoredText()
{
    // Built by hand: Base64, ISO padding, AES-128-ECB under the first half
    // of the passphrase's SHA-256, Base64.
    const QString text = QStringLiteral("https://media.example/v?id=42");
    const QByteArray key =
        QCryptographicHash::hash(CryptoConstants::storedUrlPassphrase(), QCryptographicHash::Sha256).left(16);
    QByteArray inner = text.toUtf8().toBase64();
    QVERIFY(inner.size() % 16 != 0);
    inner.append(char(0x80));
    while (inner.size() % 16)
        inner.append('\0');
    const QByteArray cipher = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB).encode(inner, key);
    QCOMPARE(aesEncryptString(text, CryptoConstants::storedUrlPassphrase()), QString::fromLatin1(cipher.toBase64()));
}

void TestStoredUrlCrypto::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("address") << QStringLiteral("https://www.site.example/watch?v=abc&t=1");
    QTest::newRow("non-ascii") << QStringLiteral("https://例え.example/音楽/Grüße?q=ñ €");
    QTest::newRow("one char") << QStringLiteral("h");
    QTest::newRow("long") << QStringLiteral("https://x.example/").append(QString(500, QLatin1Char('z')));
}

void TestStoredUrlCrypto::roundTrip()
{
    QFETCH(QString, text);
    const QByteArray pass = CryptoConstants::storedUrlPassphrase();
    const QString stored = aesEncryptString(text, pass);
    QVERIFY(stored != text);
    QCOMPARE(aesDecryptString(stored, pass, true), text);
}

void TestStoredUrlCrypto::emptyStaysEmpty()
{
    QCOMPARE(aesEncryptString(QString(), CryptoConstants::storedUrlPassphrase()), QString());
    QCOMPARE(aesDecryptString(QString(), CryptoConstants::storedUrlPassphrase(), true), QString());
}

void TestStoredUrlCrypto::sixteenByteKeyIsNeverHashed()
{
    const QByteArray key("0123456789abcdef");
    const QString text = QStringLiteral("https://a.example/x");
    const QString stored = aesEncryptString(text, key);
    QCOMPARE(aesDecryptString(stored, key, true), text);
    QCOMPARE(aesDecryptString(stored, key, false), text);
    const QByteArray raw = QByteArray::fromBase64(stored.toLatin1());
    const QByteArray inner = QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB, raw, key);
    QCOMPARE(QByteArray::fromBase64(inner), text.toUtf8());
}

void TestStoredUrlCrypto::wrongKeyGivesOtherText()
{
    const QByteArray pass = CryptoConstants::storedUrlPassphrase();
    const QString stored = aesEncryptString(QStringLiteral("https://a.example/clip.mp4"), pass);
    // The library reader's second try uses the passphrase unhashed.
    QVERIFY(!aesDecryptString(stored, pass, false).startsWith(QLatin1String("http")));
    QVERIFY(!aesDecryptString(stored, QByteArray("another key"), true).startsWith(QLatin1String("http")));
}

void TestStoredUrlCrypto::truncatedValue()
{
    const QByteArray pass = CryptoConstants::storedUrlPassphrase();
    const QString text = QStringLiteral("http://ab.cdefghijklmnop"); // 24 bytes: 32 inner, 44 stored
    const QString stored = aesEncryptString(text, pass);
    QCOMPARE(stored.size(), 44);
    // 30 characters decode to 22 bytes: one whole block, the rest is dropped.
    QCOMPARE(aesDecryptString(stored.left(30), pass, true), text.left(12));
    QCOMPARE(aesDecryptString(stored.left(10), pass, true), QString());
    // Stray characters outside the alphabet are skipped.
    QCOMPARE(aesDecryptString(stored.left(22) + QStringLiteral("\n*") + stored.mid(22), pass, true), text);
}

void TestStoredUrlCrypto::damagedTextAsQtDecodes_data()
{
    const QByteArray key = CryptoConstants::storedUrlPassphrase();
    const QString stored = aesEncryptString(QStringLiteral("https://media.example/a.mp4?sig=ÄÖ-1"), key);
    QTest::addColumn<QString>("text");
    QTest::newRow("as stored") << stored;
    QTest::newRow("line breaks") << stored.left(10) + QStringLiteral("\r\n ") + stored.mid(10);
    QTest::newRow("padding inside") << stored.left(7) + QStringLiteral("==") + stored.mid(7);
    QTest::newRow("non-ASCII inside") << stored.left(5) + QStringLiteral("é€") + stored.mid(5);
    QTest::newRow("URL alphabet") << QString(stored).replace(QLatin1Char('+'), QLatin1Char('-'));
    QTest::newRow("one letter short") << stored.left(stored.size() - 3);
    QTest::newRow("one letter over") << stored + QLatin1Char('Q');
    QTest::newRow("only junk") << QStringLiteral("!!! ***");
    // Letters are decoded sixteen, eight or four at a time where a run
    // allows it: a stray character at each place of such a run.
    const QString longer = aesEncryptString(QStringLiteral("https://media.example/").append(QString(90, 'v')), key);
    for (int at = 0; at < 40; ++at) {
        QTest::addRow("stray at %d", at) << longer.left(at) + QLatin1Char('\n') + longer.mid(at);
        QTest::addRow("padding at %d", at) << longer.left(at) + QLatin1Char('=') + longer.mid(at);
    }
}

// The decoder skips what is not Base64 exactly as QByteArray::fromBase64
// does without options: stored values decode as they always did.
void TestStoredUrlCrypto::damagedTextAsQtDecodes()
{
    QFETCH(QString, text);
    const QByteArray key = CryptoConstants::storedUrlPassphrase();
    const QByteArray hashed = QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
    const QByteArray inner = QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::ECB,
                                                     QByteArray::fromBase64(text.toUtf8()), hashed);
    QByteArray plain = QByteArray::fromBase64(inner);
    if (plain.indexOf('\0') >= 0)
        plain.truncate(plain.indexOf('\0'));
    QCOMPARE(aesDecryptString(text, key, true), QString::fromUtf8(plain));
    QCOMPARE(aesDecryptUtf8(text.toUtf8(), key, true), QString::fromUtf8(plain));
}

QTEST_APPLESS_MAIN(TestStoredUrlCrypto)
#include "tst_stored_url_crypto.moc"
