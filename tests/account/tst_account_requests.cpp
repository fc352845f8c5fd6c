/*
 * Checks without any network that each request body has exactly the expected members with the
 * right JSON types, and that a reply is reduced correctly to a code, a success flag and a token.
 * The two larger tests are tables whose rows hold finished bodies or raw replies, and one function
 * then applies the same rules to every row. A new kind of request is covered by adding a row with
 * its member names.
 */
#include "account/AccountRequests.h"
#include "app/AppConfig.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QtTest>

// The bodies sent to the account service and the reading of its answers.
class TestAccountRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bodies_data();
    void bodies();
    void clientKeyIsFixed();
    void textIsIndentedJson();
    void jsonRequestHeader();
    void replies_data();
    void replies();
};

void TestAccountRequests::initTestCase()
{
    // This runs before the data functions, which already build the bodies, so the configuration is
    // loaded by then.
    QVERIFY(loadAppConfig());
}

void TestAccountRequests::bodies_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QStringList>("members");
    const QString mail = QStringLiteral("a@b.example");
    QTest::newRow("log-in") << AccountRequests::loginBody(mail, QStringLiteral("pw"))
                            << QStringList{"email", "password", "site", "product", "platform", "encryption_key"};
    QTest::newRow("user information") << AccountRequests::userInfoBody(QStringLiteral("t")) << QStringList{"token"};
    QTest::newRow("sign-up") << AccountRequests::signupBody(mail, QStringLiteral("Ann"), QStringLiteral("pw"))
                             << QStringList{"email", "username", "lastname", "password", "site", "product", "platform"};
    QTest::newRow("e-mail check") << AccountRequests::checkEmailBody(mail, AccountRequests::checkEmailReset())
                                  << QStringList{"email", "site", "action"};
    QTest::newRow("set password") << AccountRequests::setPasswordBody(mail, QStringLiteral("pw"))
                                  << QStringList{"email", "password", "site"};
    QTest::newRow("reset mail") << AccountRequests::resetMailBody(mail) << QStringList{"email", "site", "product"};
}

void TestAccountRequests::bodies()
{
    QFETCH(QJsonObject, body);
    QFETCH(QStringList, members);
    QStringList keys = body.keys();
    // Both lists are sorted, so a row may name its members in any order. An extra member fails the
    // comparison just as a missing one does.
    keys.sort();
    members.sort();
    QCOMPARE(keys, members);
    // The brand's numbers go out as JSON numbers, never as text.
    const QMap<QString, int> numbers{{"site", 26}, {"product", 1}, {"platform", 1}};
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        // Bodies carry different subsets of these numbers: the log-in has all three, the e-mail
        // check just the site, the user information none.
        if (!body.contains(it.key()))
            continue;
        // The type is checked first, because toInt() on a text such as "26" would give 0 and hide
        // the real reason of a failure.
        QVERIFY2(body.value(it.key()).isDouble(), qPrintable(it.key()));
        QCOMPARE(body.value(it.key()).toInt(), it.value());
    }
    for (const char *text : {"email", "password", "token", "username", "action"}) {
        if (body.contains(text))
            QVERIFY2(body.value(text).isString(), qPrintable(text));
    }
    // Sign-up is given no last name, yet the member is sent and stays empty.
    if (body.contains("lastname"))
        QCOMPARE(body.value("lastname").toString(), QString());
}

void TestAccountRequests::clientKeyIsFixed()
{
    // E-mail and password differ between the two bodies, so equal keys show that the key depends
    // on neither. Its form is 32 letters or digits.
    const QString first = AccountRequests::loginBody("a@b.example", "x").value("encryption_key").toString();
    const QString second = AccountRequests::loginBody("c@d.example", "y").value("encryption_key").toString();
    QCOMPARE(first, second);
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}$")).match(first).hasMatch());
    QCOMPARE(AccountRequests::checkEmailBody("a@b.example", AccountRequests::checkEmailStore()).value("action").toString(),
             QStringLiteral("store"));
}

void TestAccountRequests::textIsIndentedJson()
{
    const QJsonObject body = AccountRequests::userInfoBody(QStringLiteral("t"));
    const QString text = AccountRequests::toText(body);
    // A line break tells the indented form from the compact one; parsing the text again shows that
    // the content is unchanged.
    QVERIFY(text.contains(QLatin1Char('\n')));
    QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object(), body);
}

void TestAccountRequests::jsonRequestHeader()
{
    const QNetworkRequest request = AccountRequests::jsonRequest(QStringLiteral("https://api.example/login"));
    QCOMPARE(request.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/json"));
    QCOMPARE(request.url(), QUrl(QStringLiteral("https://api.example/login")));
}

// "accepted" means that the answer could be read as a JSON object under a good HTTP status, not
// that the service agreed. The row "refused" is accepted and still no success, and its token T1 is
// withheld. In the row "http 500" the code stays empty although the body holds 00000, because a
// rejected reply is not handed on.
void TestAccountRequests::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("token");
    QTest::newRow("success") << 200 << R"({"code":{"error":"00000","msg":"ok"},"data":{"token":"T1"}})" << true
                             << "00000" << true << "T1";
    QTest::newRow("refused") << 200 << R"({"code":{"error":"10002","msg":"bad"},"data":{"token":"T1"}})" << true
                             << "10002" << false << "";
    QTest::newRow("no code") << 200 << R"({"data":{}})" << true << "" << false << "";
    QTest::newRow("not an object") << 200 << "[1,2]" << false << "" << false << "";
    QTest::newRow("not json") << 200 << "<html>" << false << "" << false << "";
    QTest::newRow("http 500") << 500 << R"({"code":{"error":"00000"}})" << false << "" << false << "";
    QTest::newRow("no status") << 0 << "" << false << "" << false << "";
}

void TestAccountRequests::replies()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, code);
    QFETCH(bool, success);
    QFETCH(QString, token);
    // Starts empty, so after a rejected reply the three readers below work on an object without
    // members and must return their empty results.
    QJsonObject reply;
    QCOMPARE(AccountRequests::readReply(status, text, reply), accepted);
    QCOMPARE(AccountRequests::errorCode(reply), code);
    QCOMPARE(AccountRequests::isSuccess(reply), success);
    QCOMPARE(AccountRequests::token(reply), token);
}

QTEST_GUILESS_MAIN(TestAccountRequests)
#include "tst_account_requests.moc"
