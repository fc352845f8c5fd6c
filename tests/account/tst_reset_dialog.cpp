/*
 * Drives the password-reset dialog against a local test server that the tests script with canned
 * replies, then compares what the dialog shows with what the server's log recorded. Each test
 * builds its own dialog and passes it to execWith with a lambda that clicks, waits and finally
 * ends the dialog, either by rejecting it or through one of its buttons. The server object is
 * shared by all tests: its log is cleared before each one and the two scripted routes are dropped
 * after it, so request counts start from zero and no reply carries over.
 */
#include "tests/account/AccountTestSupport.h"

#include "account/ForgetpwdWindow.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QPushButton>

using namespace AccountTest;

namespace {

// The lookup goes by object name, so this string and the name set in the dialog have to change
// together; findChild gives null when nothing matches.
StdLineedit *emailEdit(ForgetpwdWindow &w) { return w.findChild<StdLineedit *>(QStringLiteral("forgetEmailEdit")); }
QLabel *tip(ForgetpwdWindow &w) { return w.findChild<QLabel *>(QStringLiteral("forgetEmailLabel")); }

} // namespace

class TestResetDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyAddressSendsNothing();
    void resetMailSent();
    void errorCodeShowsMessage();
    void sevenFailuresOneSecondApart();
    void noAnswerEndsInNetworkError();
    void checkOnFocusOut();
    void returnToLogin();
    void retranslates();

private:
    TestServer m_server;
};

void TestResetDialog::initTestCase()
{
    setUp(m_server);
}

void TestResetDialog::init()
{
    // The tests compare absolute counts, such as exactly 7 requests, so entries left by the
    // previous test would break them.
    m_server.clearLog();
}

void TestResetDialog::cleanup()
{
    m_server.removeRoute(resetMailPath());
    m_server.removeRoute(checkEmailPath());
}

void TestResetDialog::emptyAddressSendsNothing()
{
    ForgetpwdWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        button(dialog, "sendMailBtn")->click();
        QCOMPARE(tip(dialog)->text(), QStringLiteral("Please enter your email."));
        // Called directly, so the focus-out check runs on the empty field without depending on
        // real window focus.
        dialog.onLoginEmailEditFocusOut();
        QVERIFY(runTimersDueWithin(200));
        dialog.reject();
    }));
    // This request leaves after anything the dialog could have sent, so once it is answered the
    // log is complete. Its own entries are then subtracted: one entry in all, minus one for this
    // path, leaves 0.
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requests().size() - m_server.requestCount(laterRequestPath()), 0);
}

void TestResetDialog::resetMailSent()
{
    m_server.setRoute(resetMailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
    ToastWatcher toasts;
    ForgetpwdWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        // No pattern rule here: the service decides what an address is.
        emailEdit(dialog)->setText(QStringLiteral(" \"ann\"@example.com  "));
        QTest::keyClick(emailEdit(dialog), Qt::Key_Return);
        // Checked without waiting, so the dialog has to show its loading indicator within the key
        // press itself.
        QVERIFY(dialog.findChild<LoadingWd *>()->isVisible());
        QTRY_COMPARE(toasts.success, QStringList{QStringLiteral("Please check your inbox/spam to reset password.")});
        // The toast is modal: the dialog is back once it closed, still open.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget()
                                     || QApplication::activeModalWidget() == &dialog, 5000);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
        QCOMPARE(emailEdit(dialog)->text(), QStringLiteral(" \"ann\"@example.com  "));
        dialog.reject();
    }));
    QCOMPARE(m_server.requestCount(resetMailPath()), 1);
    const QJsonObject body = bodyOf(m_server.requests(resetMailPath()).first());
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("ann@example.com"));
    QCOMPARE(body.value(QStringLiteral("site")).toInt(), AppUrl::instance()->argSite());
    QCOMPARE(body.value(QStringLiteral("product")).toInt(), AppUrl::instance()->argProduct());
}

void TestResetDialog::errorCodeShowsMessage()
{
    m_server.setRoute(resetMailPath(), TestServer::Route::json(envelope(QStringLiteral("50001"),
                                                                        QStringLiteral("Unknown account"))));
    ForgetpwdWindow dialog;
    // With resends only 20 ms apart, the 300 ms turn further down would be long enough to show
    // one, if an error code in a proper reply caused it.
    dialog.setRetryDelay(20);
    QVERIFY(execWith(dialog, [&] {
        emailEdit(dialog)->setText(QStringLiteral("ann@example.com"));
        button(dialog, "sendMailBtn")->click();
        QTRY_COMPARE(tip(dialog)->text(), QStringLiteral("Unknown account"));
        QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
        QVERIFY(runTimersDueWithin(300));
        dialog.reject();
    }));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(resetMailPath()), 1);
}

void TestResetDialog::sevenFailuresOneSecondApart()
{
    m_server.setRoute(resetMailPath(), TestServer::Route::json(QByteArray("{}"), 502));
    ForgetpwdWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        emailEdit(dialog)->setText(QStringLiteral("ann@example.com"));
        button(dialog, "sendMailBtn")->click();
        // The default delay is left in place here: seven sends have six gaps of about a second, so
        // the message comes after roughly 6 s, well within the 12 s allowed.
        QTRY_COMPARE_WITH_TIMEOUT(tip(dialog)->text(), QStringLiteral("Network error. Please try again."), 12000);
        QVERIFY(!dialog.findChild<LoadingWd *>()->isVisible());
        // Longer than one gap, so an eighth send would be logged before the count is taken.
        QVERIFY(runTimersDueWithin(1300));
        dialog.reject();
    }));
    QVERIFY(laterRequestAnswered(m_server));
    const QList<TestServer::Request> sent = m_server.requests(resetMailPath());
    QCOMPARE(sent.size(), 7);
    // The lower bound sits just under one second to allow for timer jitter. The result is empty
    // when every gap fits, otherwise it is the text of the failure.
    const QString badGap = gapOutside(sent, sent.size(), 950, 5000);
    QVERIFY2(badGap.isEmpty(), qPrintable(badGap));
}

void TestResetDialog::noAnswerEndsInNetworkError()
{
    // Unparsable bodies and time-outs take the same resend path.
    int answers = 0;
    m_server.setHandler(resetMailPath(), [&answers](const TestServer::Request &) {
        // Requests 1, 3, 5 and 7 stall and 2, 4 and 6 get the unparsable body. Four time-outs of
        // 150 ms and six waits of 20 ms make about 720 ms in all.
        return ++answers % 2 ? TestServer::Route::stalled() : TestServer::Route::text("not json");
    });
    ForgetpwdWindow dialog;
    dialog.setRequestTimeout(150);
    dialog.setRetryDelay(20);
    QVERIFY(execWith(dialog, [&] {
        emailEdit(dialog)->setText(QStringLiteral("ann@example.com"));
        button(dialog, "sendMailBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(tip(dialog)->text(), QStringLiteral("Network error. Please try again."), 10000);
        dialog.reject();
    }));
    QCOMPARE(m_server.requestCount(resetMailPath()), 7);
}

void TestResetDialog::checkOnFocusOut()
{
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("30001"),
                                                                         QStringLiteral("Email is not registered."))));
    // Scripted so that a reset mail sent by mistake would be answered normally; the zero count at
    // the end then shows that moving the focus to the button does not press it.
    m_server.setRoute(resetMailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
    ForgetpwdWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        dialog.activateWindow();
        // Focus events reach widgets of the active window only, so moving the focus earlier could
        // pass without any focus-out.
        QTRY_VERIFY(dialog.isActiveWindow());
        emailEdit(dialog)->setText(QStringLiteral(" who@example.com "));
        emailEdit(dialog)->setFocus();
        button(dialog, "sendMailBtn")->setFocus();
        QTRY_COMPARE(tip(dialog)->text(), QStringLiteral("Email is not registered."));
        dialog.reject();
    }));
    QCOMPARE(m_server.requestCount(checkEmailPath()), 1);
    const QJsonObject body = bodyOf(m_server.requests(checkEmailPath()).first());
    // The check sends the field as typed, outer spaces included, unlike the reset mail, which
    // strips them.
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral(" who@example.com "));
    QCOMPARE(body.value(QStringLiteral("action")).toString(), QStringLiteral("reset"));
    QCOMPARE(m_server.requestCount(resetMailPath()), 0);
}

void TestResetDialog::returnToLogin()
{
    ForgetpwdWindow dialog;
    QVERIFY(execWith(dialog, [&] { button(dialog, "signupToLoginBtn")->click(); }));
    QVERIFY(dialog.isLoginChosen());

    // A second dialog, because the two ways out must differ in isLoginChosen: true after the login
    // link, false after the close button.
    ForgetpwdWindow closed;
    QVERIFY(execWith(closed, [&] { button(closed, "closeBtn")->click(); }));
    QVERIFY(!closed.isLoginChosen());
}

void TestResetDialog::retranslates()
{
    ForgetpwdWindow dialog;
    BracketTranslator translator;
    QVERIFY(execWith(dialog, [&] {
        // Puts up the tip before the translator exists. The fixed texts follow the language
        // change, while this tip keeps the wording it was set with.
        button(dialog, "sendMailBtn")->click();
        qApp->installTranslator(&translator);
        QTRY_COMPARE(button(dialog, "sendMailBtn")->text(), QStringLiteral("[Send Email]"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("loginEmailLabel_3"))->text(),
                 QStringLiteral("[Don't worry. We will send an email to help\nyou reset your password.]"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("parseTipsLabel"))->text(),
                 QStringLiteral("[Forget Password]"));
        QCOMPARE(tip(dialog)->text(), QStringLiteral("Please enter your email."));
        qApp->removeTranslator(&translator);
        dialog.reject();
    }));
}

QTEST_MAIN(TestResetDialog)
#include "tst_reset_dialog.moc"
