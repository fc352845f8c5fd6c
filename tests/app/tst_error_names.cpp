/*
 * Checks the texts that the shared NetworkErrorCode object gives for a numeric code: a short
 * upper-case name from errorName and a full sentence from userMessage. In the table-driven tests a
 * _data slot fills the rows, and Qt Test then runs the slot of the same name once for each row.
 * The other tests walk through the codes that must have a name, and install a small translator to
 * see that the language can change while the object lives.
 */
#include "app/NetworkErrorCode.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// A translator for a few names, standing in for a language file.
class GermanNames : public QTranslator
{
public:
    // A QTranslator with nothing loaded counts as empty, and installTranslator returns false for
    // it; this override lets the installation succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // An installed translator can be asked for texts of other contexts too, Qt's own included,
        // so the context is compared first.
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "NetworkErrorCode") != 0)
            return QString();
        if (qstrcmp(sourceText, "OPERATION TIMEDOUT") == 0)
            return QStringLiteral("ZEITÜBERSCHREITUNG");
        if (qstrcmp(sourceText, "UNKNOWN") == 0)
            return QStringLiteral("UNBEKANNT");
        if (qstrcmp(sourceText, "The server did not answer in time.") == 0)
            return QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
        // The pattern is looked up apart from the sentence that fills %1, so code 28 needs both
        // entries to come out wholly in German.
        if (qstrcmp(sourceText, "%1 (code %2)") == 0)
            return QStringLiteral("%1 (Code %2)");
        // A null string means "no translation", and Qt goes on to the source text. An empty but
        // non-null string would count as the translation.
        return QString();
    }
};

} // namespace

class TestErrorNames : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void everyTableCodeHasItsOwnName();
    void followsLanguageSwitch();
    void userMessages_data();
    void userMessages();
};

void TestErrorNames::names_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "UNSUPPORTED PROTOCOL";
    QTest::newRow("16") << 16 << "HTTP2 PROBLEM";
    QTest::newRow("28") << 28 << "OPERATION TIMEDOUT";
    QTest::newRow("49") << 49 << "TELNET OPTION SYNTAX";
    QTest::newRow("79") << 79 << "SSH ERROR";
    QTest::newRow("81") << 81 << "SOCKET NOT READY";
    QTest::newRow("90") << 90 << "SSL PINNED PUBKEY NOT MATCH";
    QTest::newRow("92") << 92 << "HTTP2 STREAM ERROY";
    QTest::newRow("95") << 95 << "HTTP3 PROBLEM";
    QTest::newRow("96") << 96 << "QUIC CONNECT ERROR";
    QTest::newRow("98") << 98 << "OPEN FILE ERROR";
    QTest::newRow("3006") << 3006 << "INTENEL ERROR";
    QTest::newRow("3008") << 3008 << "PARSE URL ERROR";
    QTest::newRow("404") << 404 << "HTTP FILE NOT FOUND";
    QTest::newRow("501") << 501 << "HTTP SERVER DOES NOT SUPPORT THE REQUEST";
    QTest::newRow("503") << 503 << "HTTP CANNOT GET SERVICE";
    // From here on the codes have no name. 97 and 99 lie on either side of the named 98, and 504
    // follows the named 503, so a lookup by range instead of by exact code would fail.
    QTest::newRow("0") << 0 << "UNKNOWN";
    QTest::newRow("97") << 97 << "UNKNOWN";
    QTest::newRow("99") << 99 << "UNKNOWN";
    QTest::newRow("200") << 200 << "UNKNOWN";
    QTest::newRow("206") << 206 << "UNKNOWN";
    QTest::newRow("408") << 408 << "UNKNOWN";
    QTest::newRow("504") << 504 << "UNKNOWN";
    QTest::newRow("3009") << 3009 << "UNKNOWN";
    QTest::newRow("-1") << -1 << "UNKNOWN";
}

void TestErrorNames::names()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(NetworkErrorCode::instance()->errorName(code), name);
}

void TestErrorNames::everyTableCodeHasItsOwnName()
{
    // 96 libcurl codes, 4 engine codes (98, 3006-3008) and 14 HTTP statuses.
    QList<int> codes;
    for (int code = 1; code <= 96; ++code)
        codes << code;
    codes << 98 << 3006 << 3007 << 3008 << 400 << 401 << 403 << 404 << 405 << 406 << 407 << 410 << 412 << 414
          << 500 << 501 << 502 << 503;
    // 96 + 4 + 14 = 114, the number the set of names must reach as well.
    QCOMPARE(codes.size(), 114);
    QSet<QString> names;
    for (int code : codes) {
        const QString name = NetworkErrorCode::instance()->errorName(code);
        QVERIFY2(name != QLatin1String("UNKNOWN"), qPrintable(QString::number(code)));
        QCOMPARE(name, name.toUpper());
        names.insert(name);
    }
    // A set drops duplicates: two codes sharing one name would leave 113 entries.
    QCOMPARE(names.size(), 114);
}

void TestErrorNames::followsLanguageSwitch()
{
    NetworkErrorCode *names = NetworkErrorCode::instance();
    // The same object is asked before, during and after the installation. A text kept from the
    // first call would still be English in the second comparison.
    QCOMPARE(names->errorName(28), QStringLiteral("OPERATION TIMEDOUT"));
    GermanNames german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(names->errorName(28), QStringLiteral("ZEITÜBERSCHREITUNG"));
    QCOMPARE(names->errorName(-1), QStringLiteral("UNBEKANNT"));
    QCOMPARE(names->errorName(92), QStringLiteral("HTTP2 STREAM ERROY")); // not translated: the source text
    QCOMPARE(names->userMessage(28), QStringLiteral("Der Server hat nicht rechtzeitig geantwortet. (Code 28)"));
    QVERIFY(QCoreApplication::removeTranslator(&german));
    QCOMPARE(names->errorName(28), QStringLiteral("OPERATION TIMEDOUT"));
}

// A failed row tells the user what went wrong in words, the code after it.
void TestErrorNames::userMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString connection = QStringLiteral("Check your network connection.");
    QTest::newRow("6") << 6 << "The server could not be found. " + connection + " (code 6)";
    QTest::newRow("7") << 7 << "Could not connect to the server. " + connection + " (code 7)";
    QTest::newRow("28") << 28 << "The server did not answer in time. (code 28)";
    QTest::newRow("35") << 35 << "A secure connection to the server could not be made. (code 35)";
    QTest::newRow("56") << 56 << "The connection to the server broke off. (code 56)";
    QTest::newRow("23") << 23 << "The file could not be saved. Check the download folder and its free space. (code 23)";
    QTest::newRow("403") << 403 << "The server refused access to this file. (code 403)";
    QTest::newRow("404") << 404 << "The file is no longer on the server. (code 404)";
    QTest::newRow("503") << 503 << "The server has a problem. Please try again later. (code 503)";
    // 3008 has a name in names_data but gets the general sentence, while 3009 below is the
    // reverse: UNKNOWN as a name, yet with a sentence of its own.
    QTest::newRow("3007") << 3007 << "The download failed. (code 3007)";
    QTest::newRow("3008") << 3008 << "The download failed. (code 3008)";
    QTest::newRow("3009 picture") << 3009 << "This address is a picture, not a page with video or music. (code 3009)";
    QTest::newRow("3010 no sound") << 3010 << "This video has no sound, so it cannot be saved as MP3. (code 3010)";
    QTest::newRow("-1") << -1 << "The download failed. (code -1)";
}

void TestErrorNames::userMessages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(NetworkErrorCode::instance()->userMessage(code), message);
}

// installTranslator needs an application object; this macro creates a QCoreApplication, without
// any GUI.
QTEST_GUILESS_MAIN(TestErrorNames)
#include "tst_error_names.moc"
