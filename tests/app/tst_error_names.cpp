#include "app/NetworkErrorCode.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// A translator for a few names, standing in for a language file.
class GermanNames : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "NetworkErrorCode") != 0)
            return QString();
        if (qstrcmp(sourceText, "OPERATION TIMEDOUT") == 0)
            return QStringLiteral("ZEITÜBERSCHREITUNG");
        if (qstrcmp(sourceText, "UNKNOWN") == 0)
            return QStringLiteral("UNBEKANNT");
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
    QCOMPARE(codes.size(), 114);
    QSet<QString> names;
    for (int code : codes) {
        const QString name = NetworkErrorCode::instance()->errorName(code);
        QVERIFY2(name != QLatin1String("UNKNOWN"), qPrintable(QString::number(code)));
        QCOMPARE(name, name.toUpper());
        names.insert(name);
    }
    QCOMPARE(names.size(), 114);
}

void TestErrorNames::followsLanguageSwitch()
{
    NetworkErrorCode *names = NetworkErrorCode::instance();
    QCOMPARE(names->errorName(28), QStringLiteral("OPERATION TIMEDOUT"));
    GermanNames german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(names->errorName(28), QStringLiteral("ZEITÜBERSCHREITUNG"));
    QCOMPARE(names->errorName(-1), QStringLiteral("UNBEKANNT"));
    QCOMPARE(names->errorName(92), QStringLiteral("HTTP2 STREAM ERROY")); // not translated: the source text
    QVERIFY(QCoreApplication::removeTranslator(&german));
    QCOMPARE(names->errorName(28), QStringLiteral("OPERATION TIMEDOUT"));
}

QTEST_GUILESS_MAIN(TestErrorNames)
#include "tst_error_names.moc"
