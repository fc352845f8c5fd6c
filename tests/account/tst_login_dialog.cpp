/*
 * Drives the log-in window against a local test server and checks what the user sees, what is sent
 * and what is kept afterwards. A typical case sets the server's answer, runs the dialog through
 * execWith with a lambda that types, clicks and waits, then reads the server's request log. User,
 * Config, Database and the server's routes are shared by all cases, so whatever a case changes
 * carries over unless cleanup or the case itself resets it. The successful log-in also records the
 * key it sent, because the last step searches the whole output for password, token and key.
 */
#include "tests/account/AccountTestSupport.h"

#include "account/LoginItemDelegate.h"
#include "account/LoginWindow.h"
#include "account/User.h"
#include "store/Config.h"
#include "store/Database.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLineedit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>

using namespace AccountTest;

namespace {

// Outer blanks, a double blank and a double quote: it must reach the
// service exactly as typed.
const QString kPassword = QStringLiteral("  pa  ss\"wd ");
// Handed out by the log-in reply, compared with what User holds afterwards, and searched for in
// the output at the end, so it has to be a text that nothing else prints.
const QString kToken = QStringLiteral("tok-LOGIN-7f3a9c");

// Both helpers look a child up by type and object name. findChild returns null when either
// differs, so renaming the widget in the window breaks the tests that use it.
QComboBox *emailBox(LoginWindow &w) { return w.findChild<QComboBox *>(QStringLiteral("loginEmailComboBox")); }
StdLineedit *pwdEdit(LoginWindow &w) { return w.findChild<StdLineedit *>(QStringLiteral("loginPwdEdit")); }

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each data
// row. A slot ending in _data fills the table for the slot of the same name.
class TestLoginDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fieldRules_data();
    void fieldRules();
    void links();
    void loginSucceedsAndRemembers_data();
    void loginSucceedsAndRemembers();
    void errorCodeShowsMessageAtOnce();
    void otherTokenVerdictsIgnored();
    void replySecretsStayOutOfTheLog();
    void sevenFailuresOneSecondApart();
    void noAnswerEndsInNetworkError();
    void checkEmailAnswers();
    void rememberedAddresses();
    void retranslates();

private:
    TestServer m_server;
    // The in-memory secret store that setUp returns, kept so a test can look at what was really
    // stored and not only at what Config reports.
    std::shared_ptr<MemorySecretBackend> m_keychain;
    // The encryption_key of the latest successful log-in request, filled in by
    // loginSucceedsAndRemembers and needed by cleanupTestCase.
    QString m_clientKey;
};

void TestLoginDialog::initTestCase()
{
    m_keychain = setUp(m_server);
    // These two answers stand for the whole run, since init clears only the request log.
    // checkEmailAnswers replaces the second one and puts it back, because moving the focus out of
    // the e-mail field in another test can ask for it too.
    m_server.setRoute(userInfoPath(), TestServer::Route::json(userInfoReply(QStringLiteral("ann@example.com"),
                                                                            QStringLiteral("Ann"))));
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
}

void TestLoginDialog::init()
{
    // Request counts and requests(...).first() then speak of the current row only.
    m_server.clearLog();
}

void TestLoginDialog::cleanup()
{
    // The log-in route differs from test to test and must not answer for the next one. User is a
    // singleton, so a log-in left standing would spoil later checks of isLogin.
    m_server.removeRoute(loginPath());
    User::instance()->logout();
}

void TestLoginDialog::cleanupTestCase()
{
    // The key is known only after loginSucceedsAndRemembers has run, so running another test
    // function alone fails here. Without this check the search for the key below would have
    // nothing definite to look for.
    QVERIFY(!m_clientKey.isEmpty());
    // Only the inner part of the password is searched for, so it is found even where the outer
    // blanks were trimmed or the quote was escaped.
    QVERIFY(!outputContains(QStringLiteral("pa  ss")));
    QVERIFY(!outputContains(kToken));
    QVERIFY(!outputContains(m_clientKey));
}

void TestLoginDialog::fieldRules_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("emailTip");
    QTest::addColumn<QString>("pwdTip");
    // How many log-in requests the row may cause: 0 when the dialog turns the input down itself, 1
    // when the service has to decide.
    QTest::addColumn<int>("requests");

    const QString lengthRule = QStringLiteral("Password must be 6-18 characters.");
    // A password that passes reaches the service, whose refusal then shows.
    const QString refused = QStringLiteral("Refused by the service");
    // The rows sit on both sides of each limit: 5 and 19 characters are stopped in the dialog, 6
    // and 18 go out. Six blanks count as six characters, so the password is measured untrimmed,
    // while an e-mail made of blanks counts as empty.
    QTest::newRow("blank e-mail") << "   " << "secret1" << "Please enter your email." << "" << 0;
    QTest::newRow("empty password") << "a@b.com" << "" << "" << "Please enter your password." << 0;
    QTest::newRow("5 characters") << "a@b.com" << "abcde" << "" << lengthRule << 0;
    QTest::newRow("6 characters") << "a@b.com" << "abcdef" << "" << refused << 1;
    QTest::newRow("18 characters") << "a@b.com" << QString(18, QLatin1Char('x')) << "" << refused << 1;
    QTest::newRow("19 characters") << "a@b.com" << QString(19, QLatin1Char('x')) << "" << lengthRule << 0;
    QTest::newRow("6 blanks") << "a@b.com" << "      " << "" << refused << 1;
}

void TestLoginDialog::fieldRules()
{
    QFETCH(QString, email);
    QFETCH(QString, pwd);
    QFETCH(QString, emailTip);
    QFETCH(QString, pwdTip);
    QFETCH(int, requests);

    m_server.setRoute(loginPath(), TestServer::Route::json(envelope(QStringLiteral("20001"),
                                                                    QStringLiteral("Refused by the service"))));
    LoginWindow dialog;
    // A failing QVERIFY or QCOMPARE inside the lambda returns from the lambda only, not from the
    // test function. The labels are therefore compared again after the dialog has ended.
    const bool ended = execWith(dialog, [&] {
        dialog.setEmail(email);
        pwdEdit(dialog)->setText(pwd);
        button(dialog, "loginBtn")->click();
        // With a request, the service's refusal is the sign that the answer was handled. Without
        // one there is nothing to wait for, so a request sent by mistake gets 100 ms to start.
        if (requests > 0)
            QTRY_COMPARE(label(dialog, "loginPwdLabel")->text(), pwdTip);
        else
            QVERIFY(runTimersDueWithin(100));
        dialog.reject();
    });
    QVERIFY(ended);
    // A further request is answered first, so that one the dialog sent late is in the log before
    // the count is taken.
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(label(dialog, "loginEmailLabel")->text(), emailTip);
    QCOMPARE(label(dialog, "loginPwdLabel")->text(), pwdTip);
    QCOMPARE(m_server.requestCount(loginPath()), requests);
    // The password must arrive unchanged; the row of six blanks would show any trimming.
    if (requests > 0)
        QCOMPARE(bodyOf(m_server.requests(loginPath()).first()).value(QStringLiteral("password")).toString(), pwd);
}

void TestLoginDialog::links()
{
    LoginWindow forgot;
    // None of the three lambdas calls reject, so the click itself has to end the dialog. The two
    // flags then tell the caller which way it was left, and closing sets neither.
    QVERIFY(execWith(forgot, [&] {
        QTest::mouseClick(forgot.findChild<StdLabel *>(QStringLiteral("loginForgetBtn")), Qt::LeftButton);
    }));
    QVERIFY(forgot.isForgetPwdChosen());
    QVERIFY(!forgot.isSignupChosen());

    LoginWindow signup;
    QVERIFY(execWith(signup, [&] { button(signup, "loginSignupBtn")->click(); }));
    QVERIFY(signup.isSignupChosen());
    QVERIFY(!signup.isForgetPwdChosen());

    LoginWindow closed;
    QVERIFY(execWith(closed, [&] { button(closed, "closeBtn")->click(); }));
    QVERIFY(!closed.isSignupChosen() && !closed.isForgetPwdChosen());
}

void TestLoginDialog::loginSucceedsAndRemembers_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remember on") << true;
    QTest::newRow("remember off") << false;
}

void TestLoginDialog::loginSucceedsAndRemembers()
{
    QFETCH(bool, remember);
    // Starts from the opposite setting, so that the one click on the label below brings it to the
    // wanted value. For "remember on" the box opens unchecked and the click checks it.
    Config::instance()->setMemberRememberLogin(!remember);
    m_server.setRoute(loginPath(), TestServer::Route::json(tokenReply(kToken)));

    ToastWatcher toasts;
    {
        LoginWindow dialog;
        auto *check = button(dialog, "rememberCheck");
        QCOMPARE(check->isChecked(), !remember);
        const bool endedByItself = execWith(dialog, [&] {
            // The label beside the box toggles it too.
            QTest::mouseClick(dialog.findChild<StdLabel *>(QStringLiteral("rememberBtn")), Qt::LeftButton);
            // The choice is stored at the click, before any log-in takes place.
            QCOMPARE(Config::instance()->getMemberRememberLogin(), remember);
            // The blanks and the stray quote around the address are to be dropped before sending,
            // whereas the password keeps its own blanks and quote.
            dialog.setEmail(QStringLiteral(" ann@example.com\" "));
            pwdEdit(dialog)->setText(kPassword);
            QTest::keyClick(pwdEdit(dialog), Qt::Key_Return);
            // The waiting display must be up as soon as the key press returns, before the answer
            // can have been handled.
            QVERIFY(dialog.findChild<LoadingWd *>()->isVisible());
            // Nothing here closes the dialog; the successful log-in has to.
            QTRY_VERIFY(!dialog.isVisible());
        });
        QVERIFY(endedByItself);
    }
    QCOMPARE(toasts.success, QStringList{QStringLiteral("Logged in successfully")});
    QVERIFY(User::instance()->isLogin());
    QCOMPARE(User::instance()->getToken(), kToken);

    const QJsonObject body = bodyOf(m_server.requests(loginPath()).first());
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("ann@example.com"));
    QCOMPARE(body.value(QStringLiteral("password")).toString(), kPassword);
    // Kept for the search in cleanupTestCase. With two rows, the key of the second one is what
    // remains.
    m_clientKey = body.value(QStringLiteral("encryption_key")).toString();
    QCOMPARE(m_clientKey.size(), 32);

    // The address is remembered in both rows; only the password depends on the box. The secret
    // store is checked as well, so a password left behind there with the box off is noticed.
    QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QStringLiteral("ann@example.com"));
    QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), remember ? kPassword : QString());
    QCOMPARE(m_keychain->entry(QStringLiteral("account")).contains("pa  ss"), remember);

    // The next dialog shows the remembered account.
    LoginWindow next;
    QCOMPARE(emailBox(next)->currentText(), QStringLiteral("ann@example.com"));
    QCOMPARE(pwdEdit(next)->text(), remember ? kPassword : QString());
    QCOMPARE(button(next, "rememberCheck")->isChecked(), remember);
}

void TestLoginDialog::errorCodeShowsMessageAtOnce()
{
    m_server.setRoute(loginPath(), TestServer::Route::json(envelope(QStringLiteral("20001"),
                                                                    QStringLiteral("Incorrect password"))));
    LoginWindow dialog;
    // A resend would be due after 50 ms, so the 300 ms waited below is ample time for one to show
    // up. An answer that carries an error code is final and must not be repeated.
    dialog.setRetryDelay(50);
    QVERIFY(execWith(dialog, [&] {
        dialog.setEmail(QStringLiteral("ann@example.com"));
        pwdEdit(dialog)->setText(QStringLiteral("secret12"));
        button(dialog, "loginBtn")->click();
        QTRY_COMPARE(label(dialog, "loginPwdLabel")->text(), QStringLiteral("Incorrect password"));
        QVERIFY(label(dialog, "loginPwdLabel")->isVisible());
        QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
        QVERIFY(runTimersDueWithin(300));
        dialog.reject();
    }));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(loginPath()), 1);
    QVERIFY(!User::instance()->isLogin());
}

void TestLoginDialog::otherTokenVerdictsIgnored()
{
    // A verdict on a token this dialog did not hand over (a start-up check)
    // neither closes it nor reports a failed log-in.
    ToastWatcher toasts;
    LoginWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        // Emitted straight from the shared User object, with no log-in under way in this dialog.
        // The failed verdict comes first, because a dialog that reacted to the successful one
        // would already be closed.
        emit User::instance()->sTokenLoginSuccess(false);
        emit User::instance()->sTokenLoginSuccess(true);
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(dialog.isVisible());
        dialog.reject();
    }));
    QVERIFY(toasts.success.isEmpty());
    QVERIFY(toasts.failure.isEmpty());
}

void TestLoginDialog::replySecretsStayOutOfTheLog()
{
    const ReplySecrets secrets;
    m_server.setRoute(loginPath(), secrets.route());
    // Marks the place in the captured output, so that only lines logged by this log-in are
    // examined.
    const int from = capturedLines().size();
    LoginWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        dialog.setEmail(QStringLiteral("ann@example.com"));
        pwdEdit(dialog)->setText(QStringLiteral("secret12"));
        button(dialog, "loginBtn")->click();
        QTRY_VERIFY(!dialog.isVisible());
    }));
    // Shows that the reply with the secrets was really read; otherwise a log without them would
    // prove nothing.
    QCOMPARE(User::instance()->getToken(), secrets.bodyToken);
    const QStringList lines = capturedSince(from);
    const QString leak = secrets.foundIn(lines);
    QVERIFY2(leak.isEmpty(), qPrintable(leak));
    // What is logged of the answer: its status and its code.
    QVERIFY(lines.contains(QStringLiteral("[Login] http status 200")));
    QVERIFY(lines.contains(QStringLiteral("[Login] \"00000\"")));
}

void TestLoginDialog::sevenFailuresOneSecondApart()
{
    // The body holds the success code but the HTTP status is 500: the status alone must make this
    // a failed try. The retry delay is left at the dialog's own value, since that is what is
    // measured.
    m_server.setRoute(loginPath(), TestServer::Route::json(envelope(QStringLiteral("00000")), 500));
    LoginWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        dialog.setEmail(QStringLiteral("ann@example.com"));
        pwdEdit(dialog)->setText(QStringLiteral("secret12"));
        button(dialog, "loginBtn")->click();
        // Seven tries have six waits of about one second between them, so the message is due after
        // some 6 s, well inside the 12 s allowed.
        QTRY_COMPARE_WITH_TIMEOUT(label(dialog, "loginPwdLabel")->text(),
                                  QStringLiteral("Network error. Please try again."), 12000);
        QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
        // Longer than one retry delay, so an eighth request would have been sent by now.
        QVERIFY(runTimersDueWithin(1300));
        dialog.reject();
    }));
    QVERIFY(laterRequestAnswered(m_server));
    const QList<TestServer::Request> sent = m_server.requests(loginPath());
    QCOMPARE(sent.size(), 7);
    // The lower limit is 1000 ms less the 5% by which a coarse timer may be early. The upper one
    // is wide, because a busy machine can delay a timer.
    const QString badGap = gapOutside(sent, sent.size(), 950, 5000);
    QVERIFY2(badGap.isEmpty(), qPrintable(badGap));
}

void TestLoginDialog::noAnswerEndsInNetworkError()
{
    m_server.setRoute(loginPath(), TestServer::Route::stalled());
    LoginWindow dialog;
    // With no answer, each try ends by its timeout: seven of 150 ms and six waits of 20 ms make
    // about 1.2 s in all.
    dialog.setRequestTimeout(150);
    dialog.setRetryDelay(20);
    QVERIFY(execWith(dialog, [&] {
        dialog.setEmail(QStringLiteral("ann@example.com"));
        pwdEdit(dialog)->setText(QStringLiteral("secret12"));
        button(dialog, "loginBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(label(dialog, "loginPwdLabel")->text(),
                                  QStringLiteral("Network error. Please try again."), 10000);
        dialog.reject();
    }));
    QCOMPARE(m_server.requestCount(loginPath()), 7);
}

void TestLoginDialog::checkEmailAnswers()
{
    // The first check is answered late with an error, the second at once
    // with success: the late answer belongs to an older check.
    m_server.setHandler(checkEmailPath(), staleFirstCheck(QStringLiteral("30001")));
    LoginWindow dialog;
    QLabel *tip = label(dialog, "loginEmailLabel");
    // The answers reach the dialog in the same emission on this thread.
    QSignalSpy answers(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl);
    QVERIFY(execWith(dialog, [&] {
        // Focus events reach a widget only in the active window, and leaving the e-mail field is
        // what starts a check.
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
        dialog.setEmail(QStringLiteral("  who@example.com "));
        emailBox(dialog)->lineEdit()->setFocus();
        pwdEdit(dialog)->setFocus();
        // The first check must have reached the server before the second is started, as the
        // handler treats the two by their order of arrival.
        QTRY_COMPARE(m_server.requestCount(checkEmailPath()), 1);
        emailBox(dialog)->lineEdit()->setFocus();
        pwdEdit(dialog)->setFocus();
        QTRY_COMPARE(m_server.requestCount(checkEmailPath()), 2);
        // Both answers, the late one included, have been handled.
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 10000);
        QCOMPARE(tip->text(), QString());

        // An answer with an id this dialog never asked for.
        emit Zarovudoridera::instance()->sPerformRemoteUrl(
            987654, 200, QString::fromUtf8(envelope(QStringLiteral("30001"), QStringLiteral("not mine"))));
        // Compared at once, without waiting, since the signal is delivered within the emit. The
        // answer carries an error message, so it would show here if the dialog did not compare
        // ids.
        QCOMPARE(tip->text(), QString());
        dialog.reject();
    }));
    const QJsonObject body = bodyOf(m_server.requests(checkEmailPath()).first());
    // The address is sent without the blanks typed around it.
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("who@example.com"));
    QCOMPARE(body.value(QStringLiteral("action")).toString(), QStringLiteral("reset"));
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));

    // A check refused by the service shows its message under the e-mail.
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("30001"),
                                                                         QStringLiteral("Email is not registered."))));
    LoginWindow second;
    QVERIFY(execWith(second, [&] {
        second.setEmail(QStringLiteral("who@example.com"));
        // Calls the slot directly, so this part depends on neither focus nor an active window.
        second.onLoginEmailEditFocusOut();
        QTRY_COMPARE(label(second, "loginEmailLabel")->text(), QStringLiteral("Email is not registered."));
        second.reject();
    }));
    // Puts back the success answer set in initTestCase for the tests that follow.
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
}

void TestLoginDialog::rememberedAddresses()
{
    // An earlier log-in in this run may have saved this address, and the counts below allow for
    // exactly two entries.
    Database::instance()->deleteLoginEmail(QStringLiteral("ann@example.com"));
    // The order of saving matters: the address saved last is listed first, so "new" is entry 0 and
    // "old" entry 1.
    Database::instance()->saveLoginEmail(QStringLiteral("old@example.com"), QString());
    Database::instance()->saveLoginEmail(QStringLiteral("new@example.com"), QString());
    Config::instance()->setMemberRememberLogin(true);
    // The older address is the remembered one, which tells apart preselecting the remembered
    // account and merely showing the first entry.
    Config::instance()->setMemberRememberLoginAccount(QStringLiteral("old@example.com"));
    Config::instance()->setMemberRememberLoginPwd(QStringLiteral("remembered1"));

    LoginWindow dialog;
    QComboBox *box = emailBox(dialog);
    QVERIFY(execWith(dialog, [&] {
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), QStringLiteral("new@example.com"));
        QCOMPARE(box->itemText(1), QStringLiteral("old@example.com"));
        QCOMPARE(box->currentText(), QStringLiteral("old@example.com"));
        QCOMPARE(pwdEdit(dialog)->text(), QStringLiteral("remembered1"));

        // The remembered password belongs to one address only: it goes when another entry is
        // chosen and comes back with its own.
        box->setCurrentIndex(0);
        QCOMPARE(pwdEdit(dialog)->text(), QString());
        box->setCurrentIndex(1);
        QCOMPARE(pwdEdit(dialog)->text(), QStringLiteral("remembered1"));
        pwdEdit(dialog)->setText(QStringLiteral("typed-over"));
        // Editing the address by hand clears even a password typed over the remembered one, so it
        // cannot go out with a different account.
        box->lineEdit()->setText(QStringLiteral("someone@example.com"));
        QCOMPARE(pwdEdit(dialog)->text(), QString());

        // The delete mark of the remembered entry, pressed in the open list.
        box->showPopup();
        QAbstractItemView *view = box->view();
        QTRY_VERIFY(view->isVisible());
        // Row 1 is the remembered address, so deleting it has to clear the remembered account and
        // password too.
        const QRect item = view->visualRect(box->model()->index(1, 0));
        const QPoint mark = LoginItemDelegate::hitRect(item).center();
        QTest::mouseMove(view->viewport(), mark);
        QTRY_COMPARE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // A point a third of the width left of the centre lies on the text, off the delete mark:
        // in an item 300 wide, 100 to the left. The hand cursor belongs to the mark alone.
        QTest::mouseMove(view->viewport(), item.center() - QPoint(item.width() / 3, 0));
        QTRY_COMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
        // The press alone deletes; no release is sent. The popup stays open, and hidePopup below
        // closes it.
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, mark);
        QTRY_COMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("new@example.com"));
        QCOMPARE(Database::instance()->getLoginEmails(), QStringList{QStringLiteral("new@example.com")});
        QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QString());
        QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), QString());
        QVERIFY(box->styleSheet().contains(QLatin1String("std_dropdown.png")));
        box->hidePopup();
        QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);

        // With the last entry gone, the arrows go too.
        box->showPopup();
        QTRY_VERIFY(view->isVisible());
        // The rectangle is taken afresh from the reopened list, where the remaining address is now
        // row 0.
        const QRect last = view->visualRect(box->model()->index(0, 0));
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, LoginItemDelegate::hitRect(last).center());
        QTRY_COMPARE(box->count(), 0);
        box->hidePopup();
        QVERIFY(Database::instance()->getLoginEmails().isEmpty());
        QVERIFY(!box->styleSheet().contains(QLatin1String("std_dropdown.png")));
        QVERIFY(!box->styleSheet().contains(QLatin1String("std_dropup.png")));
        dialog.reject();
    }));
}

void TestLoginDialog::retranslates()
{
    LoginWindow dialog;
    BracketTranslator translator;
    QVERIFY(execWith(dialog, [&] {
        // Both fields break a rule here, and one click judges both: the blank address does not
        // keep the password from being checked.
        dialog.setEmail(QStringLiteral("   "));
        pwdEdit(dialog)->setText(QStringLiteral("abc"));
        button(dialog, "loginBtn")->click();
        QCOMPARE(label(dialog, "loginEmailLabel")->text(), QStringLiteral("Please enter your email."));
        qApp->installTranslator(&translator);
        // Qt posts the language change to the windows, so the first text is waited for. Once it
        // has changed, the others are compared directly.
        QTRY_COMPARE(label(dialog, "parseTipsLabel")->text(), QStringLiteral("[Login]"));
        QCOMPARE(button(dialog, "loginBtn")->text(), QStringLiteral("[Login]"));
        QCOMPARE(button(dialog, "loginSignupBtn")->text(), QStringLiteral("[New here? Sign up  >]"));
        QCOMPARE(pwdEdit(dialog)->placeholderText(), QStringLiteral("[Password]"));
        QCOMPARE(emailBox(dialog)->lineEdit()->placeholderText(), QStringLiteral("[Email]"));
        // The e-mail tip is expected to keep the wording it was shown with, while the password tip
        // below follows the new language.
        QCOMPARE(label(dialog, "loginEmailLabel")->text(), QStringLiteral("Please enter your email."));
        QCOMPARE(label(dialog, "loginPwdLabel")->text(), QStringLiteral("[Password must be 6-18 characters.]"));
        // The translator is local to this test and acts on the whole application, so it is taken
        // out before the dialog ends.
        qApp->removeTranslator(&translator);
        dialog.reject();
    }));
}

// Creates a full QApplication, which the widgets, focus and mouse events used here require.
QTEST_MAIN(TestLoginDialog)
#include "tst_login_dialog.moc"
