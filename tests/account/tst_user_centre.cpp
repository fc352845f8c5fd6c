/*
 * Checks the three account pop-ups that hang from the title bar: what they show, when losing the
 * focus closes them, and what their two buttons do. Data rows name the kind, makePopup builds it,
 * and each test activates it, acts on it and deletes it. The tests share one logged-in account, a
 * title bar that parents the pop-ups and a second window that can take the focus. Since the logout
 * tests end the login, it is restored before any test that finds it missing.
 */
#include "tests/account/AccountTestSupport.h"

#include "account/UcNormal.h"
#include "account/UcNormalLicense.h"
#include "account/UcPro.h"
#include "account/User.h"
#include "store/Config.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WindowActivation.h"

#include <QLineEdit>
#include <QPushButton>

using namespace AccountTest;

namespace {

const QString kToken = QStringLiteral("tok-UC-9d2b70");

BaseDialog *makePopup(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("normal"))
        return new UcNormal(parent);
    if (kind == QLatin1String("license"))
        return new UcNormalLicense(parent);
    // Any kind other than the two above gives the pro panel, so a misspelt row name would quietly
    // test that one.
    return new UcPro(parent);
}

QString nameOf(BaseDialog *popup, bool pro)
{
    // The normal and the licence panel use the same label names; only the pro panel has its own.
    return popup->findChild<QLabel *>(pro ? QStringLiteral("ucProNameLabel") : QStringLiteral("ucNormalNameLabel"))
        ->text();
}

QString emailOf(BaseDialog *popup, bool pro)
{
    return popup->findChild<QLabel *>(pro ? QStringLiteral("ucProEmailLabel") : QStringLiteral("ucNormalEmailLabel"))
        ->text();
}

void logIn()
{
    User::instance()->setToken(kToken);
    // Setting the token only starts the login; the account counts as logged in once the server's
    // reply has been handled. On a time-out the macro returns from this helper alone, with the
    // failure recorded for the running test.
    QTRY_VERIFY(User::instance()->isLogin());
}

} // namespace

class TestUserCentre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void showsAccount_data();
    void showsAccount();
    void focusRules_data();
    void focusRules();
    void changePassword_data();
    void changePassword();
    void logout_data();
    void logout();

private:
    void showActive(QWidget *window);

    TestServer m_server;
    QWidget *m_titleBar = nullptr;
    QLineEdit *m_elsewhere = nullptr;
};

void TestUserCentre::initTestCase()
{
    setUp(m_server);
    // First and last name come as separate fields, and the panels show them joined as 'Ann Lee'.
    const QJsonObject data{{QStringLiteral("id"), 3},
                           {QStringLiteral("username"), QStringLiteral("Ann")},
                           {QStringLiteral("lastname"), QStringLiteral("Lee")},
                           {QStringLiteral("email"), QStringLiteral("ann@example.com")},
                           {QStringLiteral("pwd_notice"), QStringLiteral("none")}};
    m_server.setRoute(userInfoPath(), TestServer::Route::json(envelope(QStringLiteral("00000"), QString(), data)));
    // The title bar the pop-ups hang from, and another window to move to.
    m_titleBar = new QWidget;
    m_titleBar->setGeometry(100, 100, 600, 60);
    m_titleBar->show();
    m_elsewhere = new QLineEdit;
    m_elsewhere->setGeometry(800, 400, 200, 30);
    m_elsewhere->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_elsewhere));
}

void TestUserCentre::init()
{
    if (!User::instance()->isLogin())
        logIn();
}

void TestUserCentre::cleanupTestCase()
{
    // Deleted before the check, because a failing QVERIFY returns at once and would leave both
    // windows behind.
    delete m_titleBar;
    delete m_elsewhere;
    QVERIFY(!outputContains(kToken));
}

void TestUserCentre::showActive(QWidget *window)
{
    QVERIFY(activateForTest(window));
}

void TestUserCentre::showsAccount_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("normal") << "normal";
    QTest::newRow("license") << "license";
    QTest::newRow("pro") << "pro";
}

void TestUserCentre::showsAccount()
{
    QFETCH(QString, kind);
    const bool pro = kind == QLatin1String("pro");
    BaseDialog *popup = makePopup(kind, m_titleBar);
    // Read before the panel is shown, so the labels have to be filled during construction.
    QCOMPARE(nameOf(popup, pro), QStringLiteral("Ann Lee"));
    QCOMPARE(emailOf(popup, pro), QStringLiteral("ann@example.com"));
    QCOMPARE(popup->size(), QSize(301, 205));
    QCOMPARE(popup->findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->text(), QStringLiteral("Change Password"));
    QCOMPARE(popup->findChild<QPushButton *>(QStringLiteral("logoutBtn"))->text(), QStringLiteral("Log out"));
    QVERIFY(!popup->isModal());

    showActive(popup);
    // The keyboard neither closes it nor presses a button.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(popup->isVisible());
    QVERIFY(User::instance()->isLogin());
    popup->close();

    if (pro) {
        // Only the pro panel can be refreshed, and only when asked.
        User::instance()->logout();
        // The panel still holds the old name after the logout. Only the explicit refresh below
        // reads the account again, which by then is empty.
        QCOMPARE(nameOf(popup, true), QStringLiteral("Ann Lee"));
        static_cast<UcPro *>(popup)->onUpdateUcContent();
        QCOMPARE(nameOf(popup, true), QString());
        QCOMPARE(emailOf(popup, true), QString());
    }
    delete popup;
}

void TestUserCentre::focusRules_data()
{
    QTest::addColumn<QString>("kind");
    // Whether the panel stays open when the focus moves from the panel itself to one of its own
    // buttons. The licence panel closes even then.
    QTest::addColumn<bool>("staysOnInnerMove");
    QTest::newRow("normal") << "normal" << true;
    QTest::newRow("license") << "license" << false;
    QTest::newRow("pro") << "pro" << true;
}

void TestUserCentre::focusRules()
{
    QFETCH(QString, kind);
    QFETCH(bool, staysOnInnerMove);
    BaseDialog *popup = makePopup(kind, m_titleBar);
    showActive(popup);
    popup->setFocus();
    // The focus has to rest on the panel itself first; otherwise the next step would not take it
    // away from the panel and the rule would go untested.
    QTRY_COMPARE(QApplication::focusWidget(), popup);

    // A move to one of its own buttons.
    popup->findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->setFocus();
    // Lets a close that is put off by a short timer happen before visibility is compared, so a
    // panel that should stay open is not passed too early.
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(popup->isVisible(), staysOnInnerMove);

    if (staysOnInnerMove) {
        popup->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), popup);
        // Focus leaves for another window of the program.
        m_elsewhere->activateWindow();
        m_elsewhere->setFocus();
        QTRY_VERIFY(!popup->isVisible());
    }
    // Closing only hides it: the title bar still owns it.
    QVERIFY(!popup->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(m_titleBar->findChildren<BaseDialog *>().contains(popup));
    delete popup;
}

void TestUserCentre::changePassword_data()
{
    QTest::addColumn<QString>("kind");
    // The licence panel emits its signal while still open and closes afterwards; the other two
    // close first and then emit.
    QTest::addColumn<bool>("visibleAtSignal");
    QTest::newRow("normal") << "normal" << false;
    QTest::newRow("license") << "license" << true;
    QTest::newRow("pro") << "pro" << false;
}

void TestUserCentre::changePassword()
{
    QFETCH(QString, kind);
    QFETCH(bool, visibleAtSignal);
    BaseDialog *popup = makePopup(kind, m_titleBar);
    showActive(popup);
    int requests = 0;
    bool visible = false;
    auto record = [&] {
        ++requests;
        // Taken inside the slot, which runs during the emission on the same thread, so it holds
        // the state at the moment of the signal and not the final one.
        visible = popup->isVisible();
    };
    if (auto *normal = qobject_cast<UcNormal *>(popup))
        connect(normal, &UcNormal::sChangePwd, this, record);
    else if (auto *license = qobject_cast<UcNormalLicense *>(popup))
        connect(license, &UcNormalLicense::sChangePwd, this, record);
    else
        connect(qobject_cast<UcPro *>(popup), &UcPro::sChangePwd, this, record);

    // A press would move the focus first, which alone closes the licence
    // panel; the order of the two steps shows with a plain click.
    popup->findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->click();
    QCOMPARE(requests, 1);
    QCOMPARE(visible, visibleAtSignal);
    // Whatever the order, the panel is closed by the time the click returns, and asking for a
    // password change does not log the user out.
    QVERIFY(!popup->isVisible());
    QVERIFY(User::instance()->isLogin());
    delete popup;
}

void TestUserCentre::logout_data()
{
    // Runs the logout for the same three kinds, so a kind added there is covered here too.
    showsAccount_data();
}

void TestUserCentre::logout()
{
    QFETCH(QString, kind);
    BaseDialog *popup = makePopup(kind, m_titleBar);
    showActive(popup);
    QVERIFY(User::instance()->isLogin());
    // A full press and release, which moves the focus to the button first. The licence panel
    // closes on that move alone, yet the logout must still go through.
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("logoutBtn")), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QVERIFY(!User::instance()->isLogin());
    QCOMPARE(User::instance()->getEmail(), QString());
    // The logout also has to empty the stored copy of the account, not just the one in memory.
    QCOMPARE(Config::instance()->getAccountEmail(), QString());
    QCOMPARE(Config::instance()->getAccountToken(), QString());
    QCOMPARE(Config::instance()->getUserInfo(), QString());
    delete popup;
}

QTEST_MAIN(TestUserCentre)
#include "tst_user_centre.moc"
