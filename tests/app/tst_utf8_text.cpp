#include "app/Utf8Text.h"

#include <QtTest>

// The library reader's UTF-8 to QString conversion widens ASCII itself in
// blocks of sixteen and eight bytes; whatever the length and wherever a
// byte outside ASCII sits, the text must be QString::fromUtf8's.
class TestUtf8Text : public QObject
{
    Q_OBJECT
private slots:
    void asQtDecodes_data();
    void asQtDecodes();
};

void TestUtf8Text::asQtDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray("");
    for (int size = 1; size <= 40; ++size) {
        QByteArray ascii(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            ascii[i] = char('a' + (i * 7 + size) % 26);
        QTest::addRow("ascii %d", size) << ascii;
        // A two-byte character ending at each place, and a byte that
        // starts no character there.
        for (int at = 1; at < size; ++at) {
            QByteArray umlaut = ascii;
            umlaut[at - 1] = char(0xC3);
            umlaut[at] = char(0xBC);
            QTest::addRow("ü at %d of %d", at, size) << umlaut;
        }
        QByteArray broken = ascii;
        broken[size - 1] = char(0xFF);
        QTest::addRow("broken last of %d", size) << broken;
        QByteArray zero = ascii;
        zero[size / 2] = '\0';
        QTest::addRow("zero inside %d", size) << zero;
    }
}

void TestUtf8Text::asQtDecodes()
{
    QFETCH(QByteArray, bytes);
    const QString expected = QString::fromUtf8(bytes.constData(), bytes.size());
    const QString text = utf8Text(bytes.constData(), bytes.size());
    QCOMPARE(text, expected);
    QCOMPARE(text.size(), expected.size());
    QCOMPARE(text.isNull(), expected.isNull());
}

QTEST_APPLESS_MAIN(TestUtf8Text)
#include "tst_utf8_text.moc"
