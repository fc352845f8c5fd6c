/*
 * Tests the sign-up dialog from its address pattern and field rules through to a finished
 * registration, with a local server playing the account service and the analytics collector. A
 * click or Enter makes the dialog validate its fields, check the address and send the
 * registration; the tests then read its labels and the requests logged by the server. The account
 * model, the configuration and the analytics sender are process-wide singletons, so they are
 * pointed at the server once and the account is logged out after each test. The address-check
 * route also lasts for the whole run, so a test that replaces it has to put the accepting reply
 * back.
 */
#include "tests/account/AccountTestSupport.h"

#include "account/GAnalytics.h"
#include "account/SignupWindow.h"
#include "account/User.h"
#include "store/Config.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QPushButton>

using namespace AccountTest;

namespace {

// Outer spaces, a double space and a quote, all of which must reach the server unchanged, whereas
// the name field is tidied before sending.
const QString kPassword = QStringLiteral("  pa  ss\"wd ");
const QString kToken = QStringLiteral("tok-SIGNUP-51c0de");
const QString kCollectPath = QStringLiteral("/mp/collect");

StdLineedit *edit(SignupWindow &w, const char *name) { return w.findChild<StdLineedit *>(QLatin1String(name)); }

void fill(SignupWindow &w, const QString &email, const QString &pwd, const QString &name)
{
    edit(w, "signupEmailEdit")->setText(email);
    edit(w, "signupPwdEdit")->setText(pwd);
    edit(w, "signupNameEdit")->setText(name);
}

} // namespace

class TestSignupDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void emailPattern_data();
    void emailPattern();
    void fieldRules_data();
    void fieldRules();
    void signupSucceeds();
    void errorCodeShowsMessage();
    void sevenFailuresAtOnce();
    void foreignAndOlderAnswers();
    void loginLink();
    void retranslates();

private:
    TestServer m_server;
};

void TestSignupDialog::initTestCase()
{
    setUp(m_server);
    // Stays in place for the whole run: after a registration the account model asks for the user's
    // details with the new token, and counts as logged in only once they arrive.
    m_server.setRoute(userInfoPath(), TestServer::Route::json(userInfoReply(QStringLiteral("new@example.com"),
                                                                            QStringLiteral("Ann Lee"))));
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
    m_server.setRoute(kCollectPath, TestServer::Route::json(QByteArray(), 204));
    GAnalytics::instance()->setEndpoint(m_server.baseUrl());
    GAnalytics::instance()->setCookieProbeUrl(QString());
    GAnalytics::instance()->setMeasurementId(QStringLiteral("G-TEST"));
    GAnalytics::instance()->setApiSecret(QStringLiteral("test-secret"));
    GAnalytics::instance()->setSendInterval(50);
    // Switched on last, when the endpoint already points at the test server, so no event can go
    // elsewhere. The 50 ms interval keeps the wait for the event short.
    GAnalytics::instance()->setEnabled(true);
}

void TestSignupDialog::init()
{
    m_server.clearLog();
}

void TestSignupDialog::cleanup()
{
    m_server.removeRoute(registerPath());
    // The account model outlives the dialog, so without this a successful sign-up would leave the
    // next test logged in.
    User::instance()->logout();
}

void TestSignupDialog::cleanupTestCase()
{
    // Searches for a piece of the password without its quote, so it would be found even where the
    // quote was written escaped, as in a JSON body.
    QVERIFY(!outputContains(QStringLiteral("pa  ss")));
    QVERIFY(!outputContains(kToken));
}

void TestSignupDialog::emailPattern_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "ann@example.com" << true;
    QTest::newRow("dots, digits, hyphens") << "a.b-c_9@mail-1.example.co" << true;
    // The shortest forms the pattern takes: one character before the at sign, a label that ends in
    // an underscore, and a single character after the dot.
    QTest::newRow("underscore local part, label ending in underscore") << "_@a_.b" << true;
    QTest::newRow("no dot after the at sign") << "ann@example" << false;
    // The pattern itself does not trim, so a space on either side makes the address invalid.
    QTest::newRow("leading space") << " ann@example.com" << false;
    QTest::newRow("trailing space") << "ann@example.com " << false;
    QTest::newRow("plus sign") << "ann+x@example.com" << false;
    QTest::newRow("two at signs") << "a@b@c.com" << false;
    QTest::newRow("empty label") << "ann@example..com" << false;
}

void TestSignupDialog::emailPattern()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(SignupWindow::isValidEmail(email), valid);
}

void TestSignupDialog::fieldRules_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("emailTip");
    QTest::addColumn<QString>("pwdTip");
    QTest::addColumn<QString>("nameTip");
    // Expected number of requests to the address check and to the registration. A valid address is
    // checked even when another field is wrong, so 'abcde' as password gives 1 and 0, while an
    // address without a dot gives 0 and 0.
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("signups");

    const QString lengthRule = QStringLiteral("Password must be 6-18 characters.");
    const QString taken = QStringLiteral("Email already registered.");
    QTest::newRow("all empty") << "" << "" << "" << "Please enter your email." << "Please enter your password."
                               << "Please enter your name." << 0 << 0;
    QTest::newRow("no dot after the at sign") << "ann@example" << "secret1" << "Ann"
                                              << "Please enter a valid email address." << "" << "" << 0 << 0;
    QTest::newRow("leading space") << " ann@example.com" << "secret1" << "Ann"
                                   << "Please enter a valid email address." << "" << "" << 0 << 0;
    QTest::newRow("5 characters") << "ann@example.com" << "abcde" << "Ann" << "" << lengthRule << "" << 1 << 0;
    // Both ends of the 6-18 range are tried from inside and outside: 5 and 19 characters are
    // refused locally, 6 and 18 are sent. The server's refusal then shows in the label under the
    // name, hence the text in that column.
    QTest::newRow("6 characters") << "ann@example.com" << "abcdef" << "Ann" << "" << "" << taken << 1 << 1;
    QTest::newRow("18 characters") << "ann@example.com" << QString(18, QLatin1Char('x')) << "Ann" << "" << ""
                                   << taken << 1 << 1;
    QTest::newRow("19 characters") << "ann@example.com" << QString(19, QLatin1Char('x')) << "Ann" << ""
                                   << lengthRule << "" << 1 << 0;
    QTest::newRow("empty name") << "ann@example.com" << "abcdef" << "" << "" << "" << "Please enter your name." << 1
                                << 0;
}

void TestSignupDialog::fieldRules()
{
    QFETCH(QString, email);
    QFETCH(QString, pwd);
    QFETCH(QString, name);
    QFETCH(QString, emailTip);
    QFETCH(QString, pwdTip);
    QFETCH(QString, nameTip);
    QFETCH(int, checks);
    QFETCH(int, signups);

    // Every registration is refused, so a row that gets as far as sending keeps its dialog open
    // and leaves a visible trace in the name label.
    m_server.setRoute(registerPath(), TestServer::Route::json(envelope(QStringLiteral("40001"),
                                                                       QStringLiteral("Email already registered."))));
    SignupWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        fill(dialog, email, pwd, name);
        button(dialog, "signupBtn")->click();
        // Only rows that register have a reply to wait for; in the others the labels are compared
        // after the dialog has ended.
        if (signups > 0)
            QTRY_COMPARE(label(dialog, "signupNameLabel")->text(), nameTip);
        QTRY_COMPARE(m_server.requestCount(checkEmailPath()), checks);
        QVERIFY(runTimersDueWithin(100));
        // A full exchange on an unrelated path gives an unexpected registration time to reach the
        // log without changing either count.
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        dialog.reject();
    }));
    QCOMPARE(label(dialog, "signupEmailLabel")->text(), emailTip);
    QCOMPARE(label(dialog, "signupPwdLabel")->text(), pwdTip);
    QCOMPARE(label(dialog, "signupNameLabel")->text(), nameTip);
    QCOMPARE(m_server.requestCount(registerPath()), signups);
}

void TestSignupDialog::signupSucceeds()
{
    // With remembering off, the account address is still stored after the sign-up but the password
    // must stay empty, as checked below.
    Config::instance()->setMemberRememberLogin(false);
    m_server.setRoute(registerPath(), TestServer::Route::json(tokenReply(kToken)));
    ToastWatcher toasts;
    SignupWindow dialog;
    // The lambda never rejects the dialog: a successful reply has to close it, and the result is
    // kept to prove that.
    const bool endedByItself = execWith(dialog, [&] {
        fill(dialog, QStringLiteral("new@example.com"), kPassword, QStringLiteral(" Ann  \"Lee\" "));
        QTest::keyClick(edit(dialog, "signupNameEdit"), Qt::Key_Enter);
        QVERIFY(dialog.findChild<LoadingWd *>()->isVisible());
        QTRY_VERIFY(!dialog.isVisible());
    });
    QVERIFY(endedByItself);
    QCOMPARE(toasts.success, QStringList{QStringLiteral("Sign up successfully.")});
    QVERIFY(!dialog.isLoginChosen());
    QCOMPARE(dialog.m_signedUpEmail, QStringLiteral("new@example.com"));
    QCOMPARE(dialog.email(), QStringLiteral("new@example.com"));

    const QJsonObject body = bodyOf(m_server.requests(registerPath()).first());
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("new@example.com"));
    QCOMPARE(body.value(QStringLiteral("password")).toString(), kPassword);
    // Quotes and outer spaces are removed and the inner run of spaces shrinks to one, so ' Ann
    // "Lee" ' becomes 'Ann Lee'. The whole name goes into this one field.
    QCOMPARE(body.value(QStringLiteral("username")).toString(), QStringLiteral("Ann Lee"));
    // Passes for an empty value as well as for a missing key, since toString gives an empty string
    // for both.
    QCOMPARE(body.value(QStringLiteral("lastname")).toString(), QString());
    QCOMPARE(bodyOf(m_server.requests(checkEmailPath()).first()).value(QStringLiteral("action")).toString(),
             QStringLiteral("store"));

    // The token went to the account model, which verified it.
    QTRY_VERIFY(User::instance()->isLogin());
    QCOMPARE(User::instance()->getToken(), kToken);
    QCOMPARE(bodyOf(m_server.requests(userInfoPath()).first()).value(QStringLiteral("token")).toString(), kToken);
    QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QStringLiteral("new@example.com"));
    QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), QString());

    // The analytics event carries the reply's code in its name.
    auto sentEvent = [this](const QString &name) {
        // Reads the log afresh on each call, because the waiting macro repeats the call until the
        // event has arrived. One post can carry several events, so each array is searched through.
        const QList<TestServer::Request> posts = m_server.requests(kCollectPath);
        for (const TestServer::Request &post : posts) {
            const QJsonArray events = bodyOf(post).value(QStringLiteral("events")).toArray();
            for (const QJsonValue &event : events) {
                if (event.toObject().value(QStringLiteral("name")).toString() == name)
                    return true;
            }
        }
        return false;
    };
    // The name is 'user_sign_up_' followed by the reply's code, here 00000. The token and
    // user-info traffic runs separately, so this gets its own, longer wait.
    QTRY_VERIFY_WITH_TIMEOUT(sentEvent(QStringLiteral("user_sign_up_00000")), 10000);
}

void TestSignupDialog::errorCodeShowsMessage()
{
    m_server.setRoute(registerPath(), TestServer::Route::json(envelope(QStringLiteral("40001"),
                                                                       QStringLiteral("Email already registered."))));
    SignupWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        fill(dialog, QStringLiteral("ann@example.com"), QStringLiteral("secret12"), QStringLiteral("Ann"));
        button(dialog, "signupBtn")->click();
        QTRY_COMPARE(label(dialog, "signupNameLabel")->text(), QStringLiteral("Email already registered."));
        QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
        // An error code in a proper reply is final: nothing may be resent in this time, and the
        // dialog must stay open for another try. The count of 1 below confirms it.
        QVERIFY(runTimersDueWithin(300));
        QVERIFY(dialog.isVisible());
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        dialog.reject();
    }));
    QCOMPARE(m_server.requestCount(registerPath()), 1);
    QVERIFY(dialog.m_signedUpEmail.isEmpty());
}

void TestSignupDialog::sevenFailuresAtOnce()
{
    // The body is valid JSON, but the 500 status makes it a failed request, which is resent,
    // unlike a reply that carries an error code.
    m_server.setRoute(registerPath(), TestServer::Route::json(QByteArray("{}"), 500));
    SignupWindow dialog;
    // Created before the first click so that it covers the first send of the first round as well.
    ResendWatch watch(registerPath());
    QVERIFY(execWith(dialog, [&] {
        fill(dialog, QStringLiteral("ann@example.com"), QStringLiteral("secret12"), QStringLiteral("Ann"));
        for (int round = 1; round <= 2; ++round) {
            button(dialog, "signupBtn")->click();
            QTRY_COMPARE(label(dialog, "signupNameLabel")->text(), QStringLiteral("Network error. Please try again."));
            QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
            QVERIFY(runTimersDueWithin(200));
            // Makes sure an eighth send would already be in the log when the count is compared. A
            // click means one send and six resends, so the total is 7 after the first round and 14
            // after the second.
            QVERIFY(laterRequestAnswered(m_server));
            // The next click starts again with six resends.
            QCOMPARE(m_server.requestCount(registerPath()), 7 * round);
        }
        dialog.reject();
    }));
    // Resent at once, not after a wait.
    QCOMPARE(watch.resentAtOnce(), ResendWatch::sevenFailures(2));
}

void TestSignupDialog::foreignAndOlderAnswers()
{
    // The first check is answered late with a refusal, when a second check is already out. Only
    // the answer to the newest check may write to the label, so the label has to stay empty.
    m_server.setHandler(checkEmailPath(), staleFirstCheck(QStringLiteral("30002")));
    SignupWindow dialog;
    // The answers reach the dialog in the same emission on this thread.
    QSignalSpy answers(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl);
    QVERIFY(execWith(dialog, [&] {
        edit(dialog, "signupEmailEdit")->setText(QStringLiteral("ann@example.com"));
        dialog.onSignupEmailEditFocusOut();
        // Waits until the first check has reached the server, which fixes the order of the two
        // requests and so which of them is outdated.
        QTRY_COMPARE(m_server.requestCount(checkEmailPath()), 1);
        dialog.onSignupEmailEditFocusOut();
        QTRY_COMPARE(m_server.requestCount(checkEmailPath()), 2);
        // Both answers, the late one included, have been handled.
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 10000);
        QCOMPARE(label(dialog, "signupEmailLabel")->text(), QString());

        const QString refusal = QString::fromUtf8(envelope(QStringLiteral("30002"), QStringLiteral("not mine")));
        // Emits answers under request numbers that are not the dialog's own: first a refusal, then
        // a failure with no body. The slots on this thread run during the emission, so the labels
        // can be read straight away. The failure must not start a registration either.
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987654, 200, refusal);
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987655, 0, QString());
        QCOMPARE(label(dialog, "signupEmailLabel")->text(), QString());
        QCOMPARE(label(dialog, "signupNameLabel")->text(), QString());
        QCOMPARE(m_server.requestCount(registerPath()), 0);
        dialog.reject();
    }));
    // The counterpart to the silence above: the same code does appear when it answers the dialog's
    // own latest check, so the empty label came from telling the requests apart and not from
    // ignoring the code.
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("30002"),
                                                                         QStringLiteral("Email already registered."))));
    SignupWindow second;
    QVERIFY(execWith(second, [&] {
        edit(second, "signupEmailEdit")->setText(QStringLiteral("ann@example.com"));
        second.onSignupEmailEditFocusOut();
        QTRY_COMPARE(label(second, "signupEmailLabel")->text(), QStringLiteral("Email already registered."));
        second.reject();
    }));
    // The per-test clean-up removes only the registration route, so the accepting reply is
    // restored here for the tests that follow.
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
}

void TestSignupDialog::loginLink()
{
    SignupWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        edit(dialog, "signupEmailEdit")->setText(QStringLiteral("  typed@example.com "));
        button(dialog, "signupToLoginBtn")->click();
    }));
    QVERIFY(dialog.isLoginChosen());
    QVERIFY(dialog.m_signedUpEmail.isEmpty());
    // Leaving for the login page hands over the typed address without its outer spaces, while
    // m_signedUpEmail stays empty because no account was created.
    QCOMPARE(dialog.email(), QStringLiteral("typed@example.com"));
}

void TestSignupDialog::retranslates()
{
    SignupWindow dialog;
    BracketTranslator translator;
    QVERIFY(execWith(dialog, [&] {
        // A click on the empty form sets the tips before the translator is installed. Buttons,
        // titles and placeholders then change language, but tips already shown keep their wording.
        button(dialog, "signupBtn")->click();
        qApp->installTranslator(&translator);
        QTRY_COMPARE(label(dialog, "parseTipsLabel")->text(), QStringLiteral("[Sign Up]"));
        QCOMPARE(button(dialog, "signupBtn")->text(), QStringLiteral("[Sign up for Free]"));
        QCOMPARE(button(dialog, "signupToLoginBtn")->text(), QStringLiteral("[Already have an account? Log in >]"));
        QCOMPARE(edit(dialog, "signupNameEdit")->placeholderText(), QStringLiteral("[User Name]"));
        QCOMPARE(label(dialog, "signupEmailLabel")->text(), QStringLiteral("Please enter your email."));
        QCOMPARE(label(dialog, "signupNameLabel")->text(), QStringLiteral("Please enter your name."));
        qApp->removeTranslator(&translator);
        dialog.reject();
    }));
}

QTEST_MAIN(TestSignupDialog)
#include "tst_signup_dialog.moc"
