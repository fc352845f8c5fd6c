/*
 * Drives the account settings page and its dialogs for changing the e-mail and the password
 * against a local test server. Dialog tests set a route first, then hand execWith a lambda that
 * fills the fields, submits and waits for the outcome while the dialog is open. Message lines,
 * logged requests and stored settings are compared along the way and after the dialog has closed.
 * The server, Config, User and the keychain are shared by the tests, so init and cleanup reset the
 * routes, the log and the log-in between them. A test that changes other global state, such as
 * g_urlJson or the folder chooser, has to put it back itself.
 */
#include "tests/account/AccountTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/TextFit.h"

#include "account/User.h"
#include "app/StoragePath.h"
#include "app/AppConfig.h"
#include "settings/ChangeEmailWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/FolderChooser.h"
#include "settings/SettingAccountPage.h"
#include "store/Config.h"
#include "store/Database.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

using namespace AccountTest;
using namespace SettingsTest;

namespace {

// The account that init stores in Config and that the user info route reports, so both sources
// agree on the address.
const QString kAccount = QStringLiteral("ann@example.com");
// Answered by the log-in route and also stored directly by init. The distinctive text lets
// cleanupTestCase search the output for it.
const QString kToken = QStringLiteral("tok-ACC-77e1f0");
const QString kOldPwd = QStringLiteral("oldPw-4417");
const QString kNewPwd = QStringLiteral("newPw-9023");
// Outer blanks, a double blank, a quote, a backslash and a placeholder.
const QString kOddPwd = QStringLiteral(" q  \"z\\%1 ");
// Differs from kOddPwd in its letters and its placeholder, so swapped fields in the request body
// would show. Both lie within the 6-18 rule, with 10 and 11 characters, and therefore pass the
// form's own check.
const QString kOddNewPwd = QStringLiteral(" w  \"v\\%2x ");
const QString kLengthRule = QStringLiteral("Password must be 6-18 characters.");
const QString kEmptyPwd = QStringLiteral("Please enter your password.");
const QString kEmptyEmail = QStringLiteral("Please enter your email.");
const QString kMismatch = QStringLiteral("The password does not match the previous one.");
const QString kNetworkError = QStringLiteral("Network error. Please try again.");
// The message the test server sends with its refusals. The data rows also use it as a marker: a
// row that expects this text is one whose request must reach the server.
const QString kRefused = QStringLiteral("Refused by the service");

// Worked out at each call rather than kept in a constant, since file-level constants are built
// before main() and so before initTestCase has run.
QString changeEmailPath() { return pathOf(AppUrl::instance()->changeEmailUrl()); }
QString changePwdPath() { return pathOf(AppUrl::instance()->resetPasswordUrl()); }

// Gives null when the dialog has no StdLineedit of that object name. The callers use the result at
// once, so renaming a field in a form means renaming it here too.
StdLineedit *edit(QWidget &dialog, const char *name)
{
    return dialog.findChild<StdLineedit *>(QLatin1String(name));
}

// Expects the dialog to own a LoadingWd from the start, hidden or not; only its visibility is
// read.
bool loadingShown(QWidget &dialog)
{
    return dialog.findChild<LoadingWd *>()->isVisible();
}

// The first visible top-level widget of type T.
template <typename T>
T *openDialog()
{
    // topLevelWidgets() also lists hidden windows, such as a dialog that was closed but not yet
    // destroyed, hence the visibility test.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<T *>(w)) {
            if (dialog->isVisible())
                return dialog;
        }
    }
    return nullptr;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. The
// four set-up and clean-up slots are recognised by their names, and a slot ending in _data
// supplies the rows for the test of the same name.
class TestAccountSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test and, for tests with data, before each row, as does cleanup after it.
    // Rows therefore do not see each other's requests.
    void init();
    void cleanup();
    void cleanupTestCase();

    void emailFields_data();
    void emailFields();
    void checkOnLeavingTheField();
    void passwordFields_data();
    void passwordFields();
    void passwordsReachServerAsTyped();
    void passwordBodyLayout();
    void failuresEndInNetworkError_data();
    void failuresEndInNetworkError();
    void foreignAnswersIgnored();
    void passwordChanged_data();
    void passwordChanged();
    void emailChanged();
    void dialogsRetranslate();
    void passwordFormHasRoom();
    void accountPage();
    void accountPageSlots();

private:
    // One server for the whole run; the routes differ from test to test and its log is cleared in
    // init.
    TestServer m_server;
    // The secret store returned by setUp, kept so that passwordChanged can look at what was
    // written to it.
    std::shared_ptr<MemorySecretBackend> m_keychain;
};

// Sets the routes that stay for the whole run: log-in, user info and the e-mail check. The routes
// for the two changes are left to the tests, because the answer is what those tests vary.
void TestAccountSettings::initTestCase()
{
    m_keychain = setUp(m_server);
    m_server.setRoute(loginPath(), TestServer::Route::json(tokenReply(kToken)));
    m_server.setRoute(userInfoPath(), TestServer::Route::json(userInfoReply(kAccount, QStringLiteral("Ann"))));
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
}

// Starts with an empty log, so the request counts in a test are its own. Account and token go
// straight into Config without a log-in, which is why tests can expect a count of 0 on the log-in
// path.
void TestAccountSettings::init()
{
    m_server.clearLog();
    Config *config = Config::instance();
    config->setAccountEmail(kAccount);
    config->setAccountToken(kToken);
}

void TestAccountSettings::cleanup()
{
    m_server.removeRoute(changeEmailPath());
    m_server.removeRoute(changePwdPath());
    // checkOnLeavingTheField replaces this route with a refusal. Without the reset, later e-mail
    // tests would get "Address in use." for a valid address.
    m_server.setRoute(checkEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));
    // Several tests end logged in; accountPage and accountPageSlots rely on starting logged out.
    User::instance()->logout();
}

// Runs after the last test, so the search covers what the whole run has printed. A test that uses
// a new password should add it to this list.
void TestAccountSettings::cleanupTestCase()
{
    // The odd passwords are searched for by the piece before their quote. In JSON the quote and
    // the backslash are escaped, so the full text would not match a printed request body, while "q
    // " reads the same in both forms.
    for (const QString &secret : {kToken, kOldPwd, kNewPwd, QStringLiteral("q  "), QStringLiteral("w  "),
                                  QStringLiteral("secret12"), QStringLiteral("secret34")}) {
        QVERIFY2(!outputContains(secret), qPrintable(secret));
    }
    // Secrets live in the keychain; their settings rows stay empty.
    QVERIFY(rowIsEmpty(QStringLiteral("account_token")));
    // A missing row passes as well as an empty one. The row is read by a direct query, so an
    // accessor that fetches the password from the keychain cannot blur the result.
    QVERIFY(rowIsEmpty(QStringLiteral("member_remember_login_pwd")));
}

// Each row gives the two inputs and the message expected under each field. The password rows sit
// on both edges of the 6-18 rule: 5 and 19 characters are stopped in the form, 6 and 18 are sent.
void TestAccountSettings::emailFields_data()
{
    QTest::addColumn<QString>("newEmail");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("emailTip");
    QTest::addColumn<QString>("pwdTip");

    const QString p18(18, QLatin1Char('p'));
    const QString p19(19, QLatin1Char('p'));
    QTest::newRow("empty e-mail") << "" << "secret12" << kEmptyEmail << "";
    QTest::newRow("blank e-mail") << "   " << "secret12" << kEmptyEmail << "";
    QTest::newRow("empty password") << "new@example.com" << "" << "" << kEmptyPwd;
    QTest::newRow("password 5") << "new@example.com" << "secre" << "" << kLengthRule;
    QTest::newRow("password 6") << "new@example.com" << "secret" << "" << kRefused;
    QTest::newRow("password 18") << " new@example.com " << p18 << "" << kRefused;
    QTest::newRow("password 19") << "new@example.com" << p19 << "" << kLengthRule;
}

// Submits one pair of inputs and checks the message lines together with the request count, so an
// input refused by the form is also shown not to have been sent.
void TestAccountSettings::emailFields()
{
    QFETCH(QString, newEmail);
    QFETCH(QString, pwd);
    QFETCH(QString, emailTip);
    QFETCH(QString, pwdTip);
    // The refusal text can only come from the server, so expecting it means expecting one request.
    // "password 6" gives true and a count of 1, "password 5" gives false and a count of 0.
    const bool sent = pwdTip == kRefused;

    m_server.setRoute(changeEmailPath(), TestServer::Route::json(envelope(QStringLiteral("60001"), kRefused)));
    ChangeEmailWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        // The current address is filled in from the account that init stored, not typed by the
        // test.
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("changeEmailEdit"))->text(), kAccount);
        edit(dialog, "changeNewEmailEdit")->setText(newEmail);
        edit(dialog, "changePwdEdit")->setText(pwd);
        button(dialog, "submitBtn")->click();
        if (sent) {
            // Checked directly after the click, before the event loop can deliver the answer that
            // hides the indicator again.
            QVERIFY(loadingShown(dialog));
            QTRY_COMPARE(label(dialog, "changePwdLabel")->text(), kRefused);
        }
        // Gives a delayed or repeated request the chance to arrive before the dialog closes.
        // Without this wait a count of 0 could simply mean that the test looked too early.
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(laterRequestAnswered(m_server));
        QVERIFY(!loadingShown(dialog));
        dialog.reject();
    }));
    // The dialog lives on the stack and reject() only closes it, so its labels can still be read
    // here.
    QCOMPARE(label(dialog, "changeNewEmailLabel")->text(), emailTip);
    QCOMPARE(label(dialog, "changePwdLabel")->text(), pwdTip);
    QCOMPARE(m_server.requestCount(changeEmailPath()), sent ? 1 : 0);
    // The fields are filled by setText and the button is pressed by click(), neither of which
    // moves the focus, so the check made on leaving the field does not run.
    QCOMPARE(m_server.requestCount(checkEmailPath()), 0);
    if (sent) {
        const TestServer::Request request = m_server.requests(changeEmailPath()).first();
        // Indented JSON, as the service has always been sent.
        QVERIFY(request.body.startsWith("{\n    \""));
        const QJsonObject body = bodyOf(request);
        QCOMPARE(body.value(QStringLiteral("email")).toString(), newEmail.trimmed());
        QCOMPARE(body.value(QStringLiteral("password")).toString(), pwd);
        QCOMPARE(body.value(QStringLiteral("token")).toString(), kToken);
    }
}

// Moves the focus between the two fields to trigger the address check, first with nothing typed
// and then with an address the server refuses. No submit is involved.
void TestAccountSettings::checkOnLeavingTheField()
{
    m_server.setRoute(checkEmailPath(),
                      TestServer::Route::json(envelope(QStringLiteral("40002"), QStringLiteral("Address in use."))));
    ChangeEmailWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        StdLineedit *newEmail = edit(dialog, "changeNewEmailEdit");
        StdLineedit *pwd = edit(dialog, "changePwdEdit");
        // An empty field is not checked.
        newEmail->setFocus();
        pwd->setFocus();
        // The empty field gets its message from the form itself, at the moment the focus leaves.
        QCOMPARE(label(dialog, "changeNewEmailLabel")->text(), kEmptyEmail);
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(laterRequestAnswered(m_server));
        QCOMPARE(m_server.requestCount(checkEmailPath()), 0);

        newEmail->setFocus();
        // Coming back to the field clears its message. This also makes sure that the text awaited
        // below is a new one.
        QCOMPARE(label(dialog, "changeNewEmailLabel")->text(), QString());
        newEmail->setText(QStringLiteral("  taken@example.com "));
        pwd->setFocus();
        QTRY_COMPARE(label(dialog, "changeNewEmailLabel")->text(), QStringLiteral("Address in use."));
        QVERIFY(!loadingShown(dialog));
        dialog.reject();
    }));
    // The single request belongs to the second visit, as the empty field sent none.
    QCOMPARE(m_server.requestCount(checkEmailPath()), 1);
    const QJsonObject body = bodyOf(m_server.requests(checkEmailPath()).first());
    // The two leading blanks and the trailing one are gone from the address sent.
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("taken@example.com"));
    QCOMPARE(body.value(QStringLiteral("action")).toString(), QStringLiteral("store"));
    QCOMPARE(body.value(QStringLiteral("site")).toInt(), AppUrl::instance()->argSite());
}

// The three tips belong to the current password, the new one and its confirmation, in that order.
// Each row expects one message at most, because the form stops at the first field that fails: "all
// empty" reports only the current password.
void TestAccountSettings::passwordFields_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("newPwd");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QStringList>("tips");

    const QString p18(18, QLatin1Char('p'));
    const QString p19(19, QLatin1Char('p'));
    QTest::newRow("all empty") << "" << "" << "" << QStringList{kEmptyPwd, "", ""};
    QTest::newRow("current 5") << "secre" << "secret34" << "secret34" << QStringList{kLengthRule, "", ""};
    QTest::newRow("current 6") << "secret" << "secret34" << "secret34" << QStringList{"", "", kRefused};
    QTest::newRow("current 18") << p18 << "secret34" << "secret34" << QStringList{"", "", kRefused};
    QTest::newRow("current 19") << p19 << "secret34" << "secret34" << QStringList{kLengthRule, "", ""};
    QTest::newRow("new 5") << "secret12" << "secre" << "secre" << QStringList{"", kLengthRule, ""};
    QTest::newRow("new 19") << "secret12" << p19 << p19 << QStringList{"", kLengthRule, ""};
    QTest::newRow("confirmation empty") << "secret12" << "secret34" << "" << QStringList{"", "", kEmptyPwd};
    // Both entries have 8 characters and differ only in the first letter, so the comparison has to
    // respect case.
    QTest::newRow("case-only mismatch") << "secret12" << "secret34" << "Secret34" << QStringList{"", "", kMismatch};
    // The new password has 9 characters with its trailing blank, the confirmation 8. Trimming
    // either before comparing would make them equal and send the request.
    QTest::newRow("outer blank differs") << "secret12" << "secret34 " << "secret34" << QStringList{"", "", kMismatch};
}

void TestAccountSettings::passwordFields()
{
    QFETCH(QString, current);
    QFETCH(QString, newPwd);
    QFETCH(QString, confirm);
    QFETCH(QStringList, tips);
    // Server refusals appear on the confirmation's line, so the third tip decides whether a
    // request is expected.
    const bool sent = tips.at(2) == kRefused;

    m_server.setRoute(changePwdPath(), TestServer::Route::json(envelope(QStringLiteral("60001"), kRefused)));
    ChangePasswordWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        edit(dialog, "changePwdEdit")->setText(current);
        edit(dialog, "changeNewPwdEdit")->setText(newPwd);
        edit(dialog, "changeNewPwd2Edit")->setText(confirm);
        button(dialog, "submitBtn")->click();
        if (sent) {
            QVERIFY(loadingShown(dialog));
            QTRY_COMPARE(label(dialog, "changeNewPwd2Label")->text(), kRefused);
        }
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        // Covers the refused rows too: the indicator must be gone both after an answer and when
        // nothing was sent.
        QVERIFY(!loadingShown(dialog));
        dialog.reject();
    }));
    QCOMPARE(label(dialog, "changePwdLabel")->text(), tips.at(0));
    QCOMPARE(label(dialog, "changeNewPwdLabel")->text(), tips.at(1));
    QCOMPARE(label(dialog, "changeNewPwd2Label")->text(), tips.at(2));
    QCOMPARE(m_server.requestCount(changePwdPath()), sent ? 1 : 0);
    if (sent) {
        const QJsonObject body = bodyOf(m_server.requests(changePwdPath()).first());
        QCOMPARE(body.value(QStringLiteral("email")).toString(), kAccount);
        QCOMPARE(body.value(QStringLiteral("password")).toString(), current);
        QCOMPARE(body.value(QStringLiteral("new_password")).toString(), newPwd);
    }
}

// Sends passwords with characters that trimming, JSON escaping or QString::arg could alter, and
// compares them with what the server received. It submits with Return in one dialog and keypad
// Enter in the other, so both keys are covered as well.
void TestAccountSettings::passwordsReachServerAsTyped()
{
    m_server.setRoute(changeEmailPath(), TestServer::Route::json(envelope(QStringLiteral("60001"), kRefused)));
    m_server.setRoute(changePwdPath(), TestServer::Route::json(envelope(QStringLiteral("60001"), kRefused)));

    ChangeEmailWindow email;
    QVERIFY(execWith(email, [&] {
        edit(email, "changeNewEmailEdit")->setText(QStringLiteral("new@example.com"));
        edit(email, "changePwdEdit")->setText(kOddPwd);
        QTest::keyClick(edit(email, "changePwdEdit"), Qt::Key_Return);
        QTRY_COMPARE(label(email, "changePwdLabel")->text(), kRefused);
        email.reject();
    }));
    QCOMPARE(bodyOf(m_server.requests(changeEmailPath()).first()).value(QStringLiteral("password")).toString(),
             kOddPwd);

    ChangePasswordWindow pwd;
    QVERIFY(execWith(pwd, [&] {
        edit(pwd, "changePwdEdit")->setText(kOddPwd);
        edit(pwd, "changeNewPwdEdit")->setText(kOddNewPwd);
        edit(pwd, "changeNewPwd2Edit")->setText(kOddNewPwd);
        QTest::keyClick(edit(pwd, "changeNewPwd2Edit"), Qt::Key_Enter);
        QTRY_COMPARE(label(pwd, "changeNewPwd2Label")->text(), kRefused);
        pwd.reject();
    }));
    const TestServer::Request request = m_server.requests(changePwdPath()).first();
    // Compares the raw bytes: the quote must arrive as \" and the backslash as \\, with the outer
    // blanks kept. If the body were put together by chained arg() calls, the %1 inside the first
    // password would be replaced by a later value.
    QVERIFY(request.body.contains("\"password\": \" q  \\\"z\\\\%1 \", \"new_password\": \" w  \\\"v\\\\%2x \""));
    const QJsonObject body = bodyOf(request);
    // Parsing the body again shows that the escapes lead back to the typed text, not just that the
    // bytes look right.
    QCOMPARE(body.value(QStringLiteral("password")).toString(), kOddPwd);
    QCOMPARE(body.value(QStringLiteral("new_password")).toString(), kOddNewPwd);
}

// Fixes the password request byte for byte, including the order of the keys, the blanks after the
// separators and the one before the closing brace. A JSON object compared by value would not
// notice a change in any of these.
void TestAccountSettings::passwordBodyLayout()
{
    // A copy of the whole object, since the next line changes the global one that the request's
    // site number is read from.
    const QJsonObject urls = g_urlJson;
    g_urlJson.insert(QStringLiteral("argSite"), 7);
    m_server.setRoute(changePwdPath(), TestServer::Route::json(envelope(QStringLiteral("60001"), kRefused)));
    ChangePasswordWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        edit(dialog, "changePwdEdit")->setText(QStringLiteral("secret12"));
        edit(dialog, "changeNewPwdEdit")->setText(QStringLiteral("secret34"));
        edit(dialog, "changeNewPwd2Edit")->setText(QStringLiteral("secret34"));
        button(dialog, "submitBtn")->click();
        QTRY_COMPARE(label(dialog, "changeNewPwd2Label")->text(), kRefused);
        dialog.reject();
    }));
    // Put back before the body is compared, so a mismatch there does not leave site 7 behind for
    // the tests that follow.
    g_urlJson = urls;
    const QByteArray body = m_server.requests(changePwdPath()).first().body;
    QCOMPARE(body, QByteArray("{\"email\": \"ann@example.com\", \"password\": \"secret12\", "
                              "\"new_password\": \"secret34\", \"site\": 7 }"));
    QVERIFY(body.endsWith(", \"site\": 7 }"));
    QCOMPARE(bodyOf(m_server.requests(changePwdPath()).first()).value(QStringLiteral("site")).toInt(), 7);
}

// An HTTP error and a 200 answer with no body have to end the same way, for both dialogs.
void TestAccountSettings::failuresEndInNetworkError_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("status");
    QTest::newRow("e-mail, HTTP 500") << "email" << 500;
    QTest::newRow("e-mail, empty 200") << "email" << 200;
    QTest::newRow("password, HTTP 500") << "password" << 500;
    QTest::newRow("password, empty 200") << "password" << 200;
}

// Lets the requests fail until the dialog gives up, then submits again to show that the count of
// attempts starts afresh. The two dialogs share the steps and differ in their fields, their
// message line and the pause between attempts.
void TestAccountSettings::failuresEndInNetworkError()
{
    QFETCH(QString, which);
    QFETCH(int, status);
    const bool isEmail = which == QLatin1String("email");
    const QString path = isEmail ? changeEmailPath() : changePwdPath();
    m_server.setRoute(path, TestServer::Route::text(QByteArray(), "application/json", status));

    std::unique_ptr<AccountDialog> dialog;
    if (isEmail) {
        auto *email = new ChangeEmailWindow;
        // Set through the concrete type before the dialog is handed to the base class pointer. The
        // short delay keeps six resends within the time limits below.
        email->setResendDelay(30);
        dialog.reset(email);
    } else {
        dialog.reset(new ChangePasswordWindow);
    }
    // The dialogs show the outcome of a submit under their last field, which is a different label
    // in each.
    QLabel *tip = label(*dialog, isEmail ? "changePwdLabel" : "changeNewPwd2Label");
    QVERIFY(execWith(*dialog, [&] {
        if (isEmail) {
            edit(*dialog, "changeNewEmailEdit")->setText(QStringLiteral("new@example.com"));
            edit(*dialog, "changePwdEdit")->setText(QStringLiteral("secret12"));
        } else {
            edit(*dialog, "changePwdEdit")->setText(QStringLiteral("secret12"));
            edit(*dialog, "changeNewPwdEdit")->setText(QStringLiteral("secret34"));
            edit(*dialog, "changeNewPwd2Edit")->setText(QStringLiteral("secret34"));
        }
        button(*dialog, "submitBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(tip->text(), kNetworkError, 20000);
        QVERIFY(!loadingShown(*dialog));
        QVERIFY(runTimersDueWithin(200));
        QVERIFY(isEmail ? laterRequestAnswered(m_server) : remoteRoundTrip(m_server.url(laterRequestPath())));
        // One first attempt and six resends make 7. The waits above come first so that an eighth
        // would have been counted.
        QCOMPARE(m_server.requestCount(path), 7);
        // A new submit has its six resends again.
        m_server.clearLog();
        button(*dialog, "submitBtn")->click();
        // The log was cleared before this click, so 7 is the second submit's own count. Attempts
        // carried over from the first submit would leave it short.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(path), 7, 20000);
        QTRY_COMPARE(tip->text(), kNetworkError);
        dialog->reject();
    }, 60000));
    if (isEmail) {
        // The e-mail change waits between its attempts.
        const QString badGap = gapOutside(m_server.requests(path), 7, 25, 5000);
        QVERIFY2(badGap.isEmpty(), qPrintable(badGap));
    }
    // A failed change must not set off the log-in that follows a successful one.
    QCOMPARE(m_server.requestCount(loginPath()), 0);
}

// Answers arrive by a signal that is shared between requests, so the dialog has to pick out its
// own by number. The test emits answers with other numbers and expects the dialog to stay as it
// is.
void TestAccountSettings::foreignAnswersIgnored()
{
    const QString good = QString::fromUtf8(envelope(QStringLiteral("00000")));
    const QString refusal = QString::fromUtf8(envelope(QStringLiteral("60001"), QStringLiteral("not mine")));
    // The dialog's own request stays unanswered, which keeps it waiting while the other answers
    // come in.
    m_server.setRoute(changePwdPath(), TestServer::Route::stalled());
    ChangePasswordWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        // Before the first request no answer belongs to the dialog.
        emit Zarovudoridera::instance()->sPerformRemoteUrl(1, 200, good);
        emit Zarovudoridera::instance()->sPerformRemoteUrl(2, 500, refusal);
        edit(dialog, "changePwdEdit")->setText(QStringLiteral("secret12"));
        edit(dialog, "changeNewPwdEdit")->setText(QStringLiteral("secret34"));
        edit(dialog, "changeNewPwd2Edit")->setText(QStringLiteral("secret34"));
        button(dialog, "submitBtn")->click();
        // From here on the dialog has a request under way. Emitting earlier would only repeat the
        // case above, where it has none.
        QVERIFY(m_server.waitForRequests(changePwdPath(), 1));
        // The three answers cover the ways to react wrongly: a success would close the dialog, a
        // failure would resend, and a refusal would show its message. The checks below rule out
        // each of them.
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987654, 200, good);
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987655, 500, QString());
        emit Zarovudoridera::instance()->sPerformRemoteUrl(987656, 200, refusal);
        QVERIFY(runTimersDueWithin(100));
        QVERIFY(remoteRoundTrip(m_server.url(laterRequestPath())));
        QVERIFY(dialog.isVisible());
        QVERIFY(loadingShown(dialog));
        QCOMPARE(label(dialog, "changeNewPwd2Label")->text(), QString());
        // Still the one request, so the foreign failure with status 500 caused no resend.
        QCOMPARE(m_server.requestCount(changePwdPath()), 1);
        dialog.reject();
    }));
    QCOMPARE(m_server.requestCount(loginPath()), 0);
}

void TestAccountSettings::passwordChanged_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remember off") << false;
    QTest::newRow("remember on") << true;
}

// Follows a successful change to its end: the dialog closes, a log-in with the new password goes
// out, and the remembered credentials are updated according to the setting.
void TestAccountSettings::passwordChanged()
{
    QFETCH(bool, remember);
    Config *config = Config::instance();
    config->setMemberRememberLogin(remember);
    // Emptied first, so that the account and password found at the end were written by this change
    // and not by an earlier test.
    config->setMemberRememberLoginPwd(QString());
    config->setMemberRememberLoginAccount(QString());
    m_server.setRoute(changePwdPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));

    ToastWatcher toasts;
    ChangePasswordWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        edit(dialog, "changePwdEdit")->setText(kOldPwd);
        edit(dialog, "changeNewPwdEdit")->setText(kNewPwd);
        edit(dialog, "changeNewPwd2Edit")->setText(kNewPwd);
        button(dialog, "submitBtn")->click();
        // The dialog closes by itself on success; the lambda does not call reject() as in the
        // refusal tests.
        QTRY_VERIFY(!dialog.isVisible());
    }));
    QCOMPARE(toasts.success, QStringList{QStringLiteral("Your password has been changed.")});

    // A log-in with the new password follows.
    QVERIFY(m_server.waitForRequests(loginPath(), 1));
    const QJsonObject login = bodyOf(m_server.requests(loginPath()).first());
    QCOMPARE(login.value(QStringLiteral("email")).toString(), kAccount);
    QCOMPARE(login.value(QStringLiteral("password")).toString(), kNewPwd);
    QTRY_VERIFY(User::instance()->isLogin());

    QCOMPARE(config->getMemberRememberLogin(), remember);
    // The account is remembered in both rows, while the password below is kept only with the
    // setting on.
    QCOMPARE(config->getMemberRememberLoginAccount(), kAccount);
    QCOMPARE(config->getMemberRememberLoginPwd(), remember ? kNewPwd : QString());
    // The comparison works in both directions: with the setting on the keychain entry must contain
    // the new password, with it off it must not.
    QCOMPARE(m_keychain->entry(QStringLiteral("account")).contains(kNewPwd.toUtf8()), remember);
    QVERIFY(rowIsEmpty(QStringLiteral("member_remember_login_pwd")));
}

void TestAccountSettings::emailChanged()
{
    // Logged in, with the password remembered: the re-login after the
    // change runs from the stored credentials.
    Config *config = Config::instance();
    config->setMemberRememberLogin(true);
    config->setMemberRememberLoginAccount(kAccount);
    config->setMemberRememberLoginPwd(kOldPwd);
    User::instance()->login(kAccount, kOldPwd);
    QTRY_VERIFY(User::instance()->isLogin());
    // The first log-in also fetches the user info. Waiting for that request before clearing the
    // log keeps it from being taken for the fetch expected after the change.
    QVERIFY(m_server.waitForRequests(userInfoPath(), 1));
    m_server.clearLog();
    m_server.setRoute(changeEmailPath(), TestServer::Route::json(envelope(QStringLiteral("00000"))));

    ToastWatcher toasts;
    ChangeEmailWindow dialog;
    QVERIFY(execWith(dialog, [&] {
        edit(dialog, "changeNewEmailEdit")->setFocus();
        edit(dialog, "changeNewEmailEdit")->setText(QStringLiteral(" new@example.com"));
        // Moving the focus sends the address check. Its request is awaited before the password is
        // typed, so the check and the submit happen in a known order.
        edit(dialog, "changePwdEdit")->setFocus();
        QVERIFY(m_server.waitForRequests(checkEmailPath(), 1));
        edit(dialog, "changePwdEdit")->setText(kOldPwd);
        QTest::keyClick(edit(dialog, "changePwdEdit"), Qt::Key_Return);
        QTRY_VERIFY(!dialog.isVisible());
    }));
    QCOMPARE(toasts.success, QStringList{QStringLiteral("Your email has been changed.")});
    QCOMPARE(bodyOf(m_server.requests(changeEmailPath()).first()).value(QStringLiteral("email")).toString(),
             QStringLiteral("new@example.com"));
    // The remembered account has to follow the change, or the next log-in from stored credentials
    // would use the old address.
    QCOMPARE(config->getMemberRememberLoginAccount(), QStringLiteral("new@example.com"));
    // Logged in again, and the account information fetched anew.
    QVERIFY(m_server.requestCount(loginPath()) >= 1);
    QVERIFY(m_server.waitForRequests(userInfoPath(), 1));
    // Guards against a second submit, since the Return key and the default button could both react
    // to one key press.
    QCOMPARE(m_server.requestCount(changeEmailPath()), 1);
}

// Switches the language while each dialog is open. The translator puts texts in brackets, so a
// label that was not updated is easy to tell apart.
void TestAccountSettings::dialogsRetranslate()
{
    BracketTranslator translator;
    ChangeEmailWindow email;
    QVERIFY(execWith(email, [&] {
        edit(email, "changeNewEmailEdit")->setText(QStringLiteral("new@example.com"));
        edit(email, "changePwdEdit")->setText(QStringLiteral("abc"));
        qApp->installTranslator(&translator);
        // Waits instead of comparing at once, because the language change reaches the windows as a
        // posted event.
        QTRY_COMPARE(button(email, "submitBtn")->text(), QStringLiteral("[Submit]"));
        // The form's own error texts give way to the fields' verdicts, in
        // the new language.
        QCOMPARE(label(email, "changeNewEmailLabel")->text(), QString());
        // "abc" has 3 characters and so breaks the length rule, although nothing has been
        // submitted.
        QCOMPARE(label(email, "changePwdLabel")->text(), QLatin1Char('[') + kLengthRule + QLatin1Char(']'));
        QVERIFY(m_server.waitForRequests(checkEmailPath(), 1));
        // Removed before the second dialog is built, so that one also starts untranslated and has
        // to change while open.
        qApp->removeTranslator(&translator);
        email.reject();
    }));

    ChangePasswordWindow pwd;
    QVERIFY(execWith(pwd, [&] {
        qApp->installTranslator(&translator);
        QTRY_COMPARE(label(pwd, "parseTipsLabel")->text(), QStringLiteral("[Change password]"));
        QCOMPARE(edit(pwd, "changeNewPwdEdit")->placeholderText(), QStringLiteral("[Use 6 or more characters]"));
        // The message lines show the form's texts, in the new language.
        QCOMPARE(label(pwd, "changeNewPwdLabel")->text(), QStringLiteral("[Password must be 6-18 characters.]"));
        qApp->removeTranslator(&translator);
        pwd.reject();
    }));
}

// The Change password form keeps room between its lines as the other
// account forms do: the heading clear of the first field's name, and each
// message clear of the field above it and of what follows.
void TestAccountSettings::passwordFormHasRoom()
{
    ChangePasswordWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Each row names a field, its message label and the widget that comes next. For the last field
    // that is the button, not another label.
    const char *const fields[][3] = {{"changePwdEdit", "changePwdLabel", "signupEmailLabel_4"},
                                     {"changeNewPwdEdit", "changeNewPwdLabel", "signupEmailLabel_5"},
                                     {"changeNewPwd2Edit", "changeNewPwd2Label", "submitBtn"}};
    for (const auto &field : fields)
        label(dialog, field[1])->setText(QStringLiteral("Password must be 6-18 characters."));
    // Must come after the messages are set: an empty label has no text to measure, and new text
    // can move the widgets below it.
    QVERIFY(TextFit::settleLayouts(&dialog));
    // Where a widget, or the text of a label, lies in the dialog.
    const auto place = [&dialog](QWidget *w, bool text) {
        // For a label the area of its text counts, since the widget may be larger than what is
        // drawn in it. The result is mapped to the dialog so that widgets with different parents
        // can be compared.
        const QRect r = text ? TextFit::textArea(w) : w->rect();
        return QRect(w->mapTo(&dialog, r.topLeft()), r.size());
    };
    // A message sits close under its field and well above the next line.
    const auto apart = [](const QRect &above, const QRect &below, int room) { return below.top() - above.bottom() >= room; };
    auto *heading = label(dialog, "parseTipsLabel");
    auto *first = label(dialog, "signupEmailLabel_3");
    QVERIFY2(apart(place(heading, true), place(first, true), 12),
             qPrintable(QStringLiteral("heading ends at %1, the first field's name starts at %2")
                            .arg(place(heading, true).bottom()).arg(place(first, true).top())));
    for (const auto &field : fields) {
        const QRect edit = place(dialog.findChild<QWidget *>(QLatin1String(field[0])), false);
        const QRect message = place(label(dialog, field[1]), true);
        QWidget *next = dialog.findChild<QWidget *>(QLatin1String(field[2]));
        // A following label is measured by its text and the button by its whole area, as the
        // button's frame is visible too.
        const QRect after = place(next, qobject_cast<QLabel *>(next) != nullptr);
        QVERIFY2(apart(edit, message, 4) && apart(message, after, 12),
                 qPrintable(QStringLiteral("%1: field ends at %2, message %3-%4, next starts at %5")
                                .arg(QLatin1String(field[1])).arg(edit.bottom()).arg(message.top())
                                .arg(message.bottom()).arg(after.top())));
    }
}

// Checks what the page shows before, during and after a log-in, then that its two buttons open the
// right dialogs in the right place.
void TestAccountSettings::accountPage()
{
    SettingAccountPage page;
    page.resize(488, 450);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *email = page.findChild<QLineEdit *>(QStringLiteral("emailEdit"));
    auto *pwd = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // Empty although init has stored an account in Config: the page takes the address from a
    // log-in, as the next step shows.
    QCOMPARE(email->text(), QString());
    QVERIFY(email->isReadOnly());
    QVERIFY(pwd->isReadOnly());
    QCOMPARE(pwd->echoMode(), QLineEdit::Password);
    // No password has been used in this test yet, and kOldPwd has ten characters, so the six dots
    // do not give away a real length.
    QCOMPARE(pwd->text().size(), 6);

    User::instance()->login(kAccount, kOldPwd);
    QTRY_COMPARE(email->text(), kAccount);
    User::instance()->logout();
    // Logging out does not clear the address on the page.
    QCOMPARE(email->text(), kAccount);

    // The edit buttons open their dialogs centred over the page.
    const QPoint pageCentre = page.mapToGlobal(page.rect().center());
    // A failing QVERIFY leaves only this lambda, not the test, though the failure is still
    // recorded. Closing the dialog at the end lets the click() that opened it return.
    auto checkCentred = [&](QWidget *dialog) {
        QVERIFY(dialog);
        // Adds the horizontal and vertical offsets: 2 and 2 make 4 and pass, 3 and 2 do not. The
        // few pixels allow for rounding and the window frame.
        QVERIFY((dialog->frameGeometry().center() - pageCentre).manhattanLength() <= 4);
        dialog->close();
    };
    bool emailSeen = false;
    // Queued before the click, because click() does not return while the dialog is open; the timer
    // then fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(openDialog<ChangeEmailWindow>());
        emailSeen = true;
        checkCentred(openDialog<ChangeEmailWindow>());
    });
    page.findChild<QPushButton *>(QStringLiteral("changeEmailBtn"))->click();
    // Shows that the dialog really appeared. If the wait in the lambda times out, it returns
    // before setting the flag.
    QVERIFY(emailSeen);

    bool pwdSeen = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(openDialog<ChangePasswordWindow>());
        pwdSeen = true;
        checkCentred(openDialog<ChangePasswordWindow>());
    });
    page.findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->click();
    QVERIFY(pwdSeen);
}

void TestAccountSettings::accountPageSlots()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString answer;
    // The lambda holds answer by reference and reads it at each call, so assigning to it later
    // changes what the next call returns.
    FolderChooser::setChooser([&](QWidget *, const QString &, const QString &) { return answer; });
    SettingAccountPage page;
    StoragePath *paths = StoragePath::instance();
    const QString before = paths->currentLocation(false);

    // Cancelled: the download folder stays.
    page.onChangeSavedFolderBtnClicked();
    QCOMPARE(paths->currentLocation(false), before);
    answer = dir.path();
    page.onChangeSavedFolderBtnClicked();
    // The stored location ends in a slash even though the chosen path has none.
    QCOMPARE(paths->currentLocation(false), dir.path() + QLatin1Char('/'));
    // The chooser refers to a local variable of this test, so it has to be removed before the
    // function returns.
    FolderChooser::setChooser(nullptr);

    // The log-in dialog is asked for only while nobody is logged in.
    QSignalSpy loginAsked(User::instance(), &User::sShowLoginWindow);
    page.onLabelLoginClicked();
    QCOMPARE(loginAsked.count(), 1);
    User::instance()->login(kAccount, kOldPwd);
    QTRY_VERIFY(User::instance()->isLogin());
    page.onLabelLoginClicked();
    // The count includes the first request, so still 1 means that the second call asked for
    // nothing.
    QCOMPARE(loginAsked.count(), 1);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// meta-object code to see the class.
QTEST_MAIN(TestAccountSettings)
#include "tst_account_settings.moc"
