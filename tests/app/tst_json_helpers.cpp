/*
 * Pins down the JSON and Base64 text helpers, mostly at their edges. The forgiving readers turn
 * unusable text into an empty value, while the checking readers return 0 or -1 and fill an object
 * or array passed in. The writers are held to their exact output, and the Base64 pair must give
 * back the text it was given.
 */
#include "app/JsonHelpers.h"

#include <QtTest>

class TestJsonHelpers : public QObject
{
    Q_OBJECT
private slots:
    void forgivingReaders_data();
    void forgivingReaders();
    void checkingReaders_data();
    void checkingReaders();
    void indentedText();
    void compactArray();
    void reformat();
    void base64RoundTrip_data();
    void base64RoundTrip();
    void base64StopsAtNul();
};

void TestJsonHelpers::forgivingReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("objectSize");
    QTest::addColumn<int>("arraySize");
    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("not json") << QStringLiteral("{oops") << 0 << 0;
    QTest::newRow("array") << QStringLiteral("[1,2,3]") << 0 << 3;
    // Sizes count top-level entries only: "a" and "b" make 2, and the nested [2] does not make
    // this an array.
    QTest::newRow("object") << QStringLiteral("{\"a\":1,\"b\":[2]}") << 2 << 0;
    QTest::newRow("non-ascii") << QStringLiteral("{\"t\":\"Grüße 日本\"}") << 1 << 0;
}

void TestJsonHelpers::forgivingReaders()
{
    QFETCH(QString, text);
    QFETCH(int, objectSize);
    QFETCH(int, arraySize);
    // Both readers get the same text, so the one for the other kind must come back empty, just as
    // for broken input.
    QCOMPARE(jsonObjectFromString(text).size(), objectSize);
    QCOMPARE(jsonArrayFromString(text).size(), arraySize);
}

void TestJsonHelpers::checkingReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("objectResult");
    QTest::addColumn<int>("arrayResult");
    QTest::newRow("empty object") << QStringLiteral("{}") << 0 << -1;
    QTest::newRow("array") << QStringLiteral("[{}]") << -1 << 0;
    // Blanks after the value are accepted, other characters are not, as the next row shows.
    QTest::newRow("trailing garbage") << QStringLiteral("{\"a\":1} x") << -1 << -1;
    QTest::newRow("trailing blanks") << QStringLiteral("{\"a\":1}  \n") << 0 << -1;
    // Reading ends at the NUL: without it, the "junk" behind the object would fail like the
    // trailing garbage above.
    QTest::newRow("cut at nul") << QStringLiteral("{\"a\":1}") + QChar(0) + QStringLiteral("junk") << 0 << -1;
    QTest::newRow("empty text") << QString() << -1 << -1;
}

void TestJsonHelpers::checkingReaders()
{
    QFETCH(QString, text);
    QFETCH(int, objectResult);
    QFETCH(int, arrayResult);

    // A non-empty start value, so that a reader clearing its target before it fails would be
    // noticed.
    const QJsonObject sentinel{{QStringLiteral("keep"), true}};
    QJsonObject obj = sentinel;
    QCOMPARE(parseJsonObject(text, obj), objectResult);
    if (objectResult != 0)
        QCOMPARE(obj, sentinel); // out unchanged on failure

    const QJsonArray sentinelArray{QStringLiteral("keep")};
    QJsonArray array = sentinelArray;
    QCOMPARE(parseJsonArray(text, array), arrayResult);
    if (arrayResult != 0)
        QCOMPARE(array, sentinelArray);
}

void TestJsonHelpers::indentedText()
{
    // An empty object still takes two lines, and the text ends in a line feed.
    QCOMPARE(jsonObjectToString(QJsonObject()), QStringLiteral("{\n}\n"));
    const QJsonObject obj{{QStringLiteral("a"), 1}};
    QCOMPARE(jsonObjectToString(obj), QStringLiteral("{\n    \"a\": 1\n}\n"));
    QCOMPARE(jsonObjectToText(obj), jsonObjectToString(obj));
}

void TestJsonHelpers::compactArray()
{
    QCOMPARE(jsonArrayToString(QJsonArray{1, QStringLiteral("x")}), QStringLiteral("[1,\"x\"]"));
}

void TestJsonHelpers::reformat()
{
    QCOMPARE(reformatJsonText(QString()), QString());
    QCOMPARE(reformatJsonText(QStringLiteral("[1]")), QString());
    // An empty object gives an empty string, the same as empty text or an array, so callers cannot
    // tell these apart by the result.
    QCOMPARE(reformatJsonText(QStringLiteral("{}")), QString());
    QCOMPARE(reformatJsonText(QStringLiteral("{\"a\":1}")), QStringLiteral("{\n    \"a\": 1\n}\n"));
}

void TestJsonHelpers::base64RoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("hello");
    QTest::newRow("non-ascii") << QStringLiteral("Grüße, 日本語, 😀");
    QTest::newRow("empty") << QString();
}

void TestJsonHelpers::base64RoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(fromBase64Text(toBase64Text(text)), text);
}

void TestJsonHelpers::base64StopsAtNul()
{
    // "hi" is two bytes, which Base64 writes as three characters and one "=" of padding.
    QCOMPARE(toBase64Text(QStringLiteral("hi")), QStringLiteral("aGk="));
    // The same code stands on both sides of the NUL; "hi" rather than "hihi" shows that the second
    // is ignored.
    QCOMPARE(fromBase64Text(QStringLiteral("aGk=") + QChar(0) + QStringLiteral("aGk=")), QStringLiteral("hi"));
}

// Runs without an application object, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestJsonHelpers)
#include "tst_json_helpers.moc"
