#include "tests/account/AccountTestSupport.h"

#include "account/ActivateAccountWindow.h"
#include "account/ChangeDefaultPasswordWindow.h"
#include "account/User.h"
#include "store/Config.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QPushButton>

#include <memory>

using namespace AccountTest;

namespace {

// Twelve characters, so within the 6-18 rule. The outer blanks, the double blank and the quote
// would expose any trimming, collapsing or faulty escaping between the field, the request and the
// stored copy.
const QString kPassword = QStringLiteral("  pa  ss\"wd ");
// Handed out by the log-in route and searched for in the output at the end of the run.
const QString kToken = QStringLiteral("tok-PWD-0b5e11");

// The two dialogs behind one face: "change" sets a new default password
// (two fields), "activate" a first password (one field).
struct PasswordDialog
{
    // A value other than "change" selects the activate dialog.
    explicit PasswordDialog(const QString &which)
        : isChange(which == QLatin1String("change"))
    {
        if (isChange)
            dialog.reset(new ChangeDefaultPasswordWindow);
        else
            dialog.reset(new ActivateAccountWindow);
    }

    StdLineedit *pwdEdit() const
    {
        return dialog->findChild<StdLineedit *>(isChange ? QStringLiteral("changePwdEdit")
                                                         : QStringLiteral("activatePwdEdit"));
    }
    // The change dialog alone has a confirmation field; type() checks isChange before calling
    // this.
    StdLineedit *confirmEdit() const { return dialog->findChild<StdLineedit *>(QStringLiteral("changePwd2Edit")); }
    // In the activate dialog this is the same label as resultTip(), so a broken rule and a service
    // refusal both appear here. In the change dialog the two are separate labels.
    QLabel *pwdTip() const
    {
        return dialog->findChild<QLabel *>(isChange ? QStringLiteral("changePwdLabel")
                                                    : QStringLiteral("activatePwdLabel"));
    }
    // Where the outcome of the request shows.
    QLabel *resultTip() const
    {
        return dialog->findChild<QLabel *>(isChange ? QStringLiteral("changePwd2Label")
                                                    : QStringLiteral("activatePwdLabel"));
    }
    QPushButton *submit() const
    {
        return dialog->findChild<QPushButton *>(isChange ? QStringLiteral("submitBtn")
                                                         : QStringLiteral("activateNextBtn"));
    }
    // For the activate dialog confirm is dropped, so callers can pass both values without checking
    // which dialog they have.
    void type(const QString &pwd, const QString &confirm) const
    {
        pwdEdit()->setText(pwd);
        if (isChange)
            confirmEdit()->setText(confirm);
    }
    // A child widget counts as visible only while its ancestors are, so true also means that the
    // dialog is on screen.
    bool loadingShown() const { return dialog->findChild<LoadingWd *>()->isVisible(); }

    bool isChange;
    // Owns the dialog, which outlives its run: labels can still be read after reject() until the
    // PasswordDialog goes out of scope.
    std::unique_ptr<BaseDialog> dialog;
};

} // namespace

// Tests that need both dialogs take a "which" column; those about one dialog's own controls create
// that window directly. Slots with the _data suffix supply the rows for the slot of the same name.
class TestPasswordDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rules_data();
    void rules();
    void success_data();
    void success();
    void sevenFailuresAtOnce_data();
    void sevenFailuresAtOnce();
    void foreignAnswersIgnored_data();
    void foreignAnswersIgnored();
    void changeCloseClearsNotice();
    void activateWithoutAddress();
    void replySecretsStayOutOfTheLog_data();
    void replySecretsStayOutOfTheLog();
    void retranslates();

private:
    TestServer m_server;
    // Kept so that success() can look at what was written to the keychain.
    std::shared_ptr<MemorySecretBackend> m_keychain;
    // The encryption key from the latest log-in request in success(), kept for the search in
    // cleanupTestCase().
    QString m_clientKey;
};

void TestPasswordDialogs::initTestCase()
{
    // These two routes serve the whole run, so a test that replaces one must put it back.
    m_keychain = setUp(m_server);
    m_server.setRoute(loginPath(), TestServer::Route::json(tokenReply(kToken)));
    m_server.setRoute(userInfoPath(), TestServer::Route::json(userInfoReply(QStringLiteral("reg@example.com"),
                                                                            QStringLiteral("Reg"))));
}

void TestPasswordDialogs::init()
{
    // Tests compare exact request counts and read the first logged request, so entries from an
    // earlier row would break them.
    m_server.clearLog();
    Config::instance()->setRegisterEmail(QStringLiteral("reg@example.com"));
}

void TestPasswordDialogs::cleanup()
{
    m_server.removeRoute(setPasswordPath());
    // Without this, the isLogin() waits in later tests would pass at once on the session left by
    // an earlier row.
    User::instance()->logout();
}

void TestPasswordDialogs::cleanupTestCase()
{
    // Searches for the part of kPassword before its quote, so the match does not depend on how a
    // quote is escaped in the output.
    QVERIFY(!outputContains(QStringLiteral("pa  ss")));
    QVERIFY(!outputContains(kToken));
    // The key is filled in by success(), so a run that leaves that test out fails here instead of
    // searching for nothing.
    QVERIFY(!m_clientKey.isEmpty());
    QVERIFY(!outputContains(m_clientKey));
}

// Lengths 5, 6, 18 and 19 sit on both sides of each limit. For the activate rows confirmTip stays
// empty and is not compared, and the refusal is expected in pwdTip because both share one label.
void TestPasswordDialogs::rules_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("pwdTip");
    QTest::addColumn<QString>("confirmTip");
    QTest::addColumn<bool>("sent");

    const QString lengthRule = QStringLiteral("Password must be 6-18 characters.");
    const QString empty = QStringLiteral("Please enter your password.");
    const QString mismatch = QStringLiteral("The password does not match the previous one.");
    const QString refused = QStringLiteral("Refused by the service");
    const QString p18(18, QLatin1Char('x'));
    const QString p19(19, QLatin1Char('x'));
    QTest::newRow("change: both empty") << "change" << "" << "" << empty << "" << false;
    // Both fields are too short, yet just the first is flagged: checking stops at the first field
    // that fails.
    QTest::newRow("change: 5") << "change" << "abcde" << "abcde" << lengthRule << "" << false;
    QTest::newRow("change: 6") << "change" << "abcdef" << "abcdef" << "" << refused << true;
    QTest::newRow("change: 18") << "change" << p18 << p18 << "" << refused << true;
    QTest::newRow("change: 19") << "change" << p19 << p19 << lengthRule << "" << false;
    // "abcde" is both too short and different from "abcdef"; expecting the length message fixes
    // the order, length before match.
    QTest::newRow("change: confirmation 5") << "change" << "abcdef" << "abcde" << "" << lengthRule << false;
    QTest::newRow("change: mismatch") << "change" << "abcdef" << "abcdeg" << "" << mismatch << false;
    // Lengths 8 and 7 both pass the length rule, so a mismatch is reported only if inner blanks
    // are compared as typed. The next row does the same for a trailing blank, with 7 against 6.
    QTest::newRow("change: blanks differ") << "change" << "ab  cdef" << "ab cdef" << "" << mismatch << false;
    QTest::newRow("change: outer blank differs") << "change" << "abcdef " << "abcdef" << "" << mismatch << false;
    QTest::newRow("activate: empty") << "activate" << "" << "" << empty << "" << false;
    QTest::newRow("activate: 5") << "activate" << "abcde" << "" << lengthRule << "" << false;
    QTest::newRow("activate: 6") << "activate" << "abcdef" << "" << refused << "" << true;
    QTest::newRow("activate: 18") << "activate" << p18 << "" << refused << "" << true;
    QTest::newRow("activate: 19") << "activate" << p19 << "" << lengthRule << "" << false;
}

void TestPasswordDialogs::rules()
{
    QFETCH(QString, which);
    QFETCH(QString, pwd);
    QFETCH(QString, confirm);
    QFETCH(QString, pwdTip);
    QFETCH(QString, confirmTip);
    QFETCH(bool, sent);

    // A refusal keeps the dialog open and leaves a text in the result label, so a request that got
    // through can be told from one stopped by a rule.
    m_server.setRoute(setPasswordPath(), TestServer::Route::json(envelope(QStringLiteral("60001"),
                                                                          QStringLiteral("Refused by the service"))));
    PasswordDialog d(which);
    // A failing check inside the lambda returns from the lambda, not from the test function, which
    // is why the result of execWith is verified as well.
    QVERIFY(execWith(*d.dialog, [&] {
        d.type(pwd, confirm);
        d.submit()->click();
        if (sent)
            QTRY_COMPARE(d.resultTip()->text(), QStringLiteral("Refused by the service"));
        // Gives pending timers and a later request their turn before closing, so that a delayed or
        // repeated submission would show in the request count below.
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        d.dialog->reject();
    }));
    QCOMPARE(d.pwdTip()->text(), pwdTip);
    if (d.isChange)
        QCOMPARE(d.resultTip()->text(), confirmTip);
    // Zero proves that the rule stopped the input before the network; one proves that a refusal is
    // not sent again.
    QCOMPARE(m_server.requestCount(setPasswordPath()), sent ? 1 : 0);
    if (sent) {
        const QJsonObject body = bodyOf(m_server.requests(setPasswordPath()).first());
        QCOMPARE(body.value(QStringLiteral("password")).toString(), pwd);
        QCOMPARE(body.value(QStringLiteral("site")).toInt(), AppUrl::instance()->argSite());
        QVERIFY(!d.loadingShown());
    }
}

// The account address is used when the register address is empty. The "activate, remember off" row
// wraps the register address in blanks and quotes, which must be gone from the address sent.
void TestPasswordDialogs::success_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("registerEmail");
    QTest::addColumn<QString>("accountEmail");
    QTest::addColumn<QString>("sentEmail");
    QTest::addColumn<QString>("toast");

    const QString changed = QStringLiteral("Changed successfully.");
    const QString set = QStringLiteral("Set successfully.");
    QTest::newRow("change, remember off") << "change" << false << "reg@example.com" << "" << "reg@example.com"
                                          << changed;
    QTest::newRow("change, remember on") << "change" << true << "reg@example.com" << "" << "reg@example.com"
                                         << changed;
    QTest::newRow("change, account e-mail") << "change" << false << "" << "acct@example.com" << "acct@example.com"
                                            << changed;
    QTest::newRow("activate, remember off") << "activate" << false << "  \"reg@example.com\" " << ""
                                            << "reg@example.com" << set;
    QTest::newRow("activate, remember on") << "activate" << true << "reg@example.com" << "" << "reg@example.com"
                                           << set;
    QTest::newRow("activate, account e-mail") << "activate" << false << "" << "acct@example.com"
                                              << "acct@example.com" << set;
}

void TestPasswordDialogs::success()
{
    QFETCH(QString, which);
    QFETCH(bool, remember);
    QFETCH(QString, registerEmail);
    QFETCH(QString, accountEmail);
    QFETCH(QString, sentEmail);
    QFETCH(QString, toast);

    Config *config = Config::instance();
    config->setRegisterEmail(registerEmail);
    config->setAccountEmail(accountEmail);
    // Starts as a non-empty notice so that the check for an empty one at the end proves it was
    // cleared.
    config->setRegisterPwdNotice(which == QLatin1String("change") ? QStringLiteral("reset") : QStringLiteral("password"));
    config->setMemberRememberLogin(remember);
    // Emptied first, so a password found there later can only have been stored by this row.
    config->setMemberRememberLoginPwd(QString());
    m_server.setRoute(setPasswordPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));

    // Created before the dialog runs so that the toast raised on success is recorded.
    ToastWatcher toasts;
    PasswordDialog d(which);
    // The lambda never calls reject(); the dialog has to close on its own once the password is
    // accepted.
    const bool endedByItself = execWith(*d.dialog, [&] {
        d.type(kPassword, kPassword);
        QTest::keyClick(d.pwdEdit(), Qt::Key_Return);
        // Checked without waiting, so the overlay has to come up as part of the submission itself.
        QVERIFY(d.loadingShown());
        QTRY_VERIFY(!d.dialog->isVisible());
    });
    QVERIFY(endedByItself);
    QCOMPARE(toasts.success, QStringList{toast});

    const QJsonObject setBody = bodyOf(m_server.requests(setPasswordPath()).first());
    QCOMPARE(setBody.value(QStringLiteral("email")).toString(), sentEmail);
    QCOMPARE(setBody.value(QStringLiteral("password")).toString(), kPassword);

    // Then a log-in with the new password, exactly as it was set.
    QVERIFY(m_server.waitForRequests(loginPath(), 1));
    const QJsonObject loginBody = bodyOf(m_server.requests(loginPath()).first());
    QCOMPARE(loginBody.value(QStringLiteral("email")).toString(), sentEmail);
    QCOMPARE(loginBody.value(QStringLiteral("password")).toString(), kPassword);
    // Each row overwrites the key, so the last row's value is the one searched for at the end of
    // the run.
    m_clientKey = loginBody.value(QStringLiteral("encryption_key")).toString();
    // The log-in answer arrives after the dialog has closed, so the stored values are compared
    // once the session exists.
    QTRY_VERIFY(User::instance()->isLogin());

    QCOMPARE(config->getRegisterPwdNotice(), QString());
    QCOMPARE(config->getMemberRememberLogin(), remember);
    QCOMPARE(config->getMemberRememberLoginAccount(), sentEmail);
    QCOMPARE(config->getMemberRememberLoginPwd(), remember ? kPassword : QString());
    // The password may reach the keychain entry just when "remember" is on. As in the output
    // search, the fragment stops before the quote.
    QCOMPARE(m_keychain->entry(QStringLiteral("account")).contains("pa  ss"), remember);
}

void TestPasswordDialogs::sevenFailuresAtOnce_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("change") << "change";
    QTest::newRow("activate") << "activate";
}

void TestPasswordDialogs::sevenFailuresAtOnce()
{
    QFETCH(QString, which);
    int answers = 0;
    // Seven failures, one service refusal, then failures again: the refusal
    // gives the next round six fresh resends.
    m_server.setHandler(setPasswordPath(), [&answers](const TestServer::Request &) {
        ++answers;
        if (answers == 8)
            return TestServer::Route::json(envelope(QStringLiteral("60002"), QStringLiteral("Try later")));
        return answers % 2 ? TestServer::Route::json("{}", 503) : TestServer::Route::text("no json here");
    });
    PasswordDialog d(which);
    // Must exist before the first submit, since it has to observe the requests from the start.
    ResendWatch watch(setPasswordPath());
    QVERIFY(execWith(*d.dialog, [&] {
        d.type(QStringLiteral("secret12"), QStringLiteral("secret12"));
        d.submit()->click();
        QTRY_COMPARE(d.resultTip()->text(), QStringLiteral("Network error. Please try again."));
        QVERIFY(!d.loadingShown());
        // One submit makes seven requests, the original and six resends, before the error is
        // shown.
        QCOMPARE(m_server.requestCount(setPasswordPath()), 7);
        d.submit()->click();
        QTRY_COMPARE(d.resultTip()->text(), QStringLiteral("Try later"));
        d.submit()->click();
        QTRY_COMPARE(d.resultTip()->text(), QStringLiteral("Network error. Please try again."));
        QVERIFY(runTimersDueWithin(200));
        QVERIFY(laterRequestAnswered(m_server));
        // 7 + 1 + 7 requests. Timers and a later request run first, so an eighth attempt in the
        // last round would be counted.
        QCOMPARE(m_server.requestCount(setPasswordPath()), 15);
        d.dialog->reject();
    }));
    // Resent at once, not after a wait; the refusal in the middle is not
    // resent.
    QList<bool> expected = ResendWatch::sevenFailures(2);
    // Index 7 is the eighth request, the refusal: it goes between the two rounds of failures and
    // is marked as not resent.
    expected.insert(7, false);
    QCOMPARE(watch.resentAtOnce(), expected);
    QCOMPARE(m_server.requestCount(loginPath()), 0);
}

void TestPasswordDialogs::foreignAnswersIgnored_data()
{
    sevenFailuresAtOnce_data();
}

// Answers are announced by a signal that anyone can receive, so a dialog must act on those to its
// own request alone. The test emits answers the dialog did not ask for and expects no reaction.
void TestPasswordDialogs::foreignAnswersIgnored()
{
    QFETCH(QString, which);
    const QString good = QString::fromUtf8(envelope(QStringLiteral("00000")));
    const QString refusal = QString::fromUtf8(envelope(QStringLiteral("60001"), QStringLiteral("not mine")));
    Config::instance()->setRegisterPwdNotice(QStringLiteral("reset"));
    // The dialog's own request stays unanswered, so any change seen below must come from the
    // emitted signals.
    m_server.setRoute(setPasswordPath(), TestServer::Route::stalled());
    PasswordDialog d(which);
    QVERIFY(execWith(*d.dialog, [&] {
        // Before the first request no answer belongs to the dialog.
        emit Zarovudoridera::instance()->sPerformRemoteUrl(1, 200, good);
        emit Zarovudoridera::instance()->sPerformRemoteUrl(2, 200, refusal);
        d.type(QStringLiteral("secret12"), QStringLiteral("secret12"));
        d.submit()->click();
        QVERIFY(m_server.waitForRequests(setPasswordPath(), 1));
        // If taken as its own, the success would close the dialog and the 500 would cause a
        // resend. The visible dialog, the running overlay, the empty label and the count of 1 rule
        // out both.
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987654, 200, good);
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987655, 500, QString());
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        QVERIFY(d.dialog->isVisible());
        QVERIFY(d.loadingShown());
        QCOMPARE(d.resultTip()->text(), QString());
        QCOMPARE(m_server.requestCount(setPasswordPath()), 1);
        d.dialog->reject();
    }));
    // An accepted success would have emptied the notice, as success() shows.
    QCOMPARE(Config::instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
}

void TestPasswordDialogs::changeCloseClearsNotice()
{
    Config::instance()->setRegisterPwdNotice(QStringLiteral("reset"));
    ChangeDefaultPasswordWindow dialog;
    // The close button ends the dialog by itself, so no reject() is needed here.
    QVERIFY(execWith(dialog, [&] { dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click(); }));
    QCOMPARE(Config::instance()->getRegisterPwdNotice(), QString());

    // The first-password dialog has no close control; the notice stays.
    Config::instance()->setRegisterPwdNotice(QStringLiteral("password"));
    ActivateAccountWindow activate;
    QVERIFY(execWith(activate, [&] {
        QVERIFY(!activate.findChild<QPushButton *>(QStringLiteral("closeBtn"))->isVisible());
        // Escape must not dismiss this dialog, so the test ends it with a direct reject(), which
        // leaves the notice in place.
        QTest::keyClick(&activate, Qt::Key_Escape);
        QVERIFY(activate.isVisible());
        activate.reject();
    }));
    QCOMPARE(Config::instance()->getRegisterPwdNotice(), QStringLiteral("password"));
}

void TestPasswordDialogs::activateWithoutAddress()
{
    // Both sources are emptied, because the account address would otherwise stand in for the
    // missing register address.
    Config::instance()->setRegisterEmail(QString());
    Config::instance()->setAccountEmail(QString());
    ActivateAccountWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        // Three characters also break the length rule, so an empty password label afterwards shows
        // that the address is checked first.
        dialog.findChild<StdLineedit *>(QStringLiteral("activatePwdEdit"))->setText(QStringLiteral("abc"));
        dialog.findChild<QPushButton *>(QStringLiteral("activateNextBtn"))->click();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("activateEmailLabel"))->text(),
                 QStringLiteral("Please enter your email."));
        // The password rule is not reached.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("activatePwdLabel"))->text(), QString());
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        dialog.reject();
    }));
    // The address field is disabled, so the user cannot supply the missing address here.
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("activateEmailEdit"))->isEnabled());
    QCOMPARE(m_server.requestCount(setPasswordPath()), 0);
}

void TestPasswordDialogs::replySecretsStayOutOfTheLog_data()
{
    sevenFailuresAtOnce_data();
}

void TestPasswordDialogs::replySecretsStayOutOfTheLog()
{
    QFETCH(QString, which);
    // Both the set-password answer and the log-in that follows carry them.
    const ReplySecrets secrets;
    m_server.setRoute(setPasswordPath(), secrets.route());
    m_server.setRoute(loginPath(), secrets.route());
    // Marks where this row's output begins, so that lines from earlier tests are not searched.
    const int from = capturedLines().size();
    PasswordDialog d(which);
    QVERIFY(execWith(*d.dialog, [&] {
        d.type(QStringLiteral("secret12"), QStringLiteral("secret12"));
        d.submit()->click();
        QTRY_VERIFY(!d.dialog->isVisible());
    }));
    QTRY_VERIFY(User::instance()->isLogin());
    // Puts back the shared log-in route, which init() does not do. It comes before the checks
    // below because a failing one returns from the test.
    m_server.setRoute(loginPath(), TestServer::Route::json(tokenReply(kToken)));
    const QStringList lines = capturedSince(from);
    const QString leak = secrets.foundIn(lines);
    QVERIFY2(leak.isEmpty(), qPrintable(leak));
    // Finding the status line proves that the answer was logged at all; with no output the search
    // for leaks would pass without testing anything.
    bool codeLogged = false;
    for (const QString &line : lines)
        codeLogged = codeLogged || (line.contains(QLatin1String("status 200 code \"00000\"")));
    QVERIFY2(codeLogged, qPrintable(lines.join(QLatin1Char('\n'))));
}

// BracketTranslator makes translated text recognisable: "Submit" becomes "[Submit]". The
// translator is removed inside each run, before the dialog closes, so that later windows start
// untranslated.
void TestPasswordDialogs::retranslates()
{
    BracketTranslator translator;
    ChangeDefaultPasswordWindow change;
    QVERIFY(execWith(change, [&] {
        // Three characters break the length rule and the second field stays empty, so after the
        // language change each field has a different message to show, without a submit.
        change.findChild<StdLineedit *>(QStringLiteral("changePwdEdit"))->setText(QStringLiteral("abc"));
        qApp->installTranslator(&translator);
        // The language change reaches widgets through the event loop, hence the wait. Once the
        // button has changed, the labels can be compared directly.
        QTRY_COMPARE(change.findChild<QPushButton *>(QStringLiteral("submitBtn"))->text(), QStringLiteral("[Submit]"));
        // Fields that fail their rule show it again after the change, in
        // the new language.
        QCOMPARE(change.findChild<QLabel *>(QStringLiteral("changePwdLabel"))->text(),
                 QStringLiteral("[Password must be 6-18 characters.]"));
        QCOMPARE(change.findChild<QLabel *>(QStringLiteral("changePwd2Label"))->text(),
                 QStringLiteral("[Please enter your password.]"));
        qApp->removeTranslator(&translator);
        change.reject();
    }));

    ActivateAccountWindow activate;
    QVERIFY(execWith(activate, [&] {
        activate.findChild<QPushButton *>(QStringLiteral("activateNextBtn"))->click();
        qApp->installTranslator(&translator);
        QTRY_COMPARE(activate.windowTitle(), QStringLiteral("[Activate Your Account]"));
        QCOMPARE(activate.findChild<QPushButton *>(QStringLiteral("activateNextBtn"))->text(), QStringLiteral("[Next]"));
        // Unlike the change dialog, this one keeps the message from the click in the language in
        // which it was first shown.
        QCOMPARE(activate.findChild<QLabel *>(QStringLiteral("activatePwdLabel"))->text(),
                 QStringLiteral("Please enter your password."));
        qApp->removeTranslator(&translator);
        activate.reject();
    }));
}

// The class is declared in a .cpp file, so the moc output has to be included here for its
// meta-object code to be compiled and its slots to be found by name.
QTEST_MAIN(TestPasswordDialogs)
#include "tst_password_dialogs.moc"
