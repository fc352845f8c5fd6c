// The native window's companion messages and its slots: the record of what
// the companion reports, the language switch, "close" ending the program
// cleanly (in a child process, with a library row queued just before), the
// account dialogs leading into one another, one activation dialog at a
// time, the download folder by page, and the brand's addresses reaching
// the desktop only as http, https or a composed mail.
#include "tests/native/NativeWindowFixture.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/RemoteUrlConfig.h"
#include "tests/support/WindowActivation.h"

#include "account/ActivateAccountWindow.h"
#include "account/ChangeDefaultPasswordWindow.h"
#include "account/LoginWindow.h"
#include "account/SignupWindow.h"
#include "account/User.h"
#include "app/AppUrl.h"
#include "app/Pages.h"
#include "app/LanguageNotify.h"
#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "native/CompanionInfo.h"
#include "native/MainTitleWd.h"
#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"
#include "store/Config.h"
#include "store/Database.h"
#include "web/CefViewWidget.h"
#include "web/FullFrameWebview.h"
#include "web/PageType.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QtTest>

#include <cstdio>

namespace {

// The parent test puts this in the child's environment, and main only asks whether it is set, so
// any value, even an empty one, turns the run into runCloseChild.
constexpr char kCloseChildVariable[] = "VELKORA_TEST_COMPANION_CLOSE_CHILD";
// Shared by both processes: the child queues a row with this title and the parent counts the rows
// that carry it. The parent wants exactly one, so nothing else may store a row of this title.
constexpr char kQueuedTitle[] = "Queued just before close";

// Registers itself on construction and counts the notifications, so a test can tell a message that
// switched the language from one that was ignored.
class LanguageListener : public LanguageNotify
{
public:
    LanguageListener() { registerLanguageNotify(); }
    void languageChanged() override { ++calls; }
    int calls = 0;
};

// The meta-object call is virtual, so a dialog held as a plain QWidget still gives its own class:
// a LoginWindow gives "LoginWindow", the form the tests compare.
QString className(QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

class TestCompanionSlots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void companionRecord_data();
    void companionRecord();
    void showBringsTheWindowBack();
    void languageMessage();
    void closeEndsTheProgramCleanly();
    void accountDialogsLeadIntoOneAnother();
    void resetPasswordPageMessage();
    void fullFramePage();
    void oneActivationDialogAtATime_data();
    void oneActivationDialogAtATime();
    void downloadFolderByPage_data();
    void downloadFolderByPage();
    void brandAddresses_data();
    void brandAddresses();

private:
    void send(const QByteArray &message);

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    std::unique_ptr<MainWindow> m_window;
    QJsonObject m_brandUrls;
};

void TestCompanionSlots::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(NativeWindowFixture::setUp(m_server, m_standIn));
    // Copied after setUp, so it holds the addresses the tests run with. brandAddresses builds each
    // row's setting on this copy and puts it back afterwards.
    m_brandUrls = g_urlJson;
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Qt Test calls this before each data row, not only before each test. The record is global:
// without the reset, the e-mail left by an "info" row would still be there in the "unknown type"
// row, which expects it empty.
void TestCompanionSlots::init()
{
    companionInfo() = CompanionInfo();
}

void TestCompanionSlots::cleanupTestCase()
{
    m_window.reset();
    g_urlJson = m_brandUrls;
}

// Calls the slot by name. Window and test share a thread, so the call is direct and the message
// has been handled on return. A failed QVERIFY here leaves only this helper: the test is marked
// failed, but the caller carries on.
void TestCompanionSlots::send(const QByteArray &message)
{
    // Private: the channel's signal is its only caller.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "onDataReceived", Q_ARG(QString, QString::fromUtf8(message))));
}

void TestCompanionSlots::companionRecord_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("isLogin");
    QTest::addColumn<QStringList>("info"); // e-mail, product name, version

    const QStringList none{QString(), QString(), QString()};
    QTest::newRow("active") << QByteArray(R"({"type":"active","isLogin":true})") << true << none;
    QTest::newRow("active without isLogin") << QByteArray(R"({"type":"active"})") << false << none;
    QTest::newRow("info") << QByteArray(R"({"type":"info","email":"a@b.example","m_productName":"Other","version":"2.1"})")
                          << false << QStringList{"a@b.example", "Other", "2.1"};
    QTest::newRow("info, members missing") << QByteArray(R"({"type":"info","email":"a@b.example"})") << false
                                           << QStringList{"a@b.example", QString(), QString()};
    // Carries members that other types use, to show that the type alone decides whether they are
    // recorded.
    QTest::newRow("unknown type") << QByteArray(R"({"type":"bogus","isLogin":true,"email":"x"})") << false << none;
    QTest::newRow("not JSON") << QByteArray("{\"type\":\"active\",") << false << none;
    // Text after the first object makes the whole message invalid JSON, so neither part may act:
    // isLogin stays false and the "close" causes no quit.
    QTest::newRow("two objects in one") << QByteArray(R"({"type":"active","isLogin":true}{"type":"close"})") << false
                                        << none;
}

void TestCompanionSlots::companionRecord()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, isLogin);
    QFETCH(QStringList, info);

    int quits = 0;
    // Counts the quits asked for during this one message. The hook is cleared before the first
    // check, since a failed check returns at once and would leave behind a lambda that refers to a
    // dead local.
    Config::setQuitHook([&quits] { ++quits; });
    send(message);
    Config::setQuitHook({});
    const CompanionInfo &record = companionInfo();
    QCOMPARE(record.isLogin, isLogin);
    QCOMPARE(record.email, info.at(0));
    QCOMPARE(record.productName, info.at(1));
    QCOMPARE(record.version, info.at(2));
    QVERIFY(!record.closing);
    QCOMPARE(quits, 0);
    QVERIFY(m_window->isVisible());
}

void TestCompanionSlots::showBringsTheWindowBack()
{
    m_window->onShowTrayIcon();
    QVERIFY(!m_window->isVisible());
    send(R"({"type":"show"})");
    QVERIFY(m_window->isVisible());
    // Un-minimizing and activation are settled with the window system after the call returns, so
    // both are polled instead of checked once.
    QTRY_VERIFY(!m_window->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
}

void TestCompanionSlots::languageMessage()
{
    LanguageListener listener;
    send(R"({"type":"lan","value":"de"})");
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(listener.calls, 1);
    QCOMPARE(CefBridge::instance()->language(), QStringLiteral("de"));
    // Kept for the next start.
    QFile file(StoragePath::storagePath() + QStringLiteral(".lan"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("de"));
    QCOMPARE(StoragePath::language(QString()), QStringLiteral("de"));

    // Without a language the message switches nothing.
    send(R"({"type":"lan"})");
    // Still 1, the count from the "de" message: an ignored message must not notify the listeners
    // either.
    QCOMPARE(listener.calls, 1);
    QCOMPARE(StoragePath::language(QString()), QStringLiteral("de"));

    // The language belongs to the whole process, so it is set back to English for the tests that
    // follow.
    send(R"({"type":"lan","value":"en"})");
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), QStringLiteral("en"));
}

// Runs this same executable again with no arguments, because a real "close" would end the test run
// itself. The parent judges the child by its exit, its output and the row it left in the store.
void TestCompanionSlots::closeEndsTheProgramCleanly()
{
    QProcess child;
    QProcessEnvironment env = m_standIn->environmentFor(QProcessEnvironment::systemEnvironment());
    env.insert(QString::fromLatin1(kCloseChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Both output streams land in one buffer, so the marker lines are found whichever stream they
    // used, and a failure prints the child's whole log.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    QVERIFY2(finished, output.constData());
    // Checked before the exit code, which means nothing after a crash. A code of 10 would mean
    // that the child could not load its configuration.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, output.constData());
    // runCloseChild does not print this marker, so it shows that the program's own quit code ran.
    QVERIFY2(output.contains("[quitApp]"), output.constData());
    QVERIFY2(output.contains("[close child] row queued"), output.constData());
    // Without the lock the row might have been written before "close" arrived, and the test would
    // pass without having tried a queued row.
    QVERIFY2(!output.contains("[close child] no blocker"), output.constData());

    // The row the child queued before "close" reached the store's file.
    {
        // A named connection leaves the program's default one alone. The inner block ends the
        // query and the handle before removeDatabase, which Qt requires: a connection still in use
        // would be cut off with a warning.
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("companion_check"));
        store.setDatabaseName(StoragePath::databasePath());
        QVERIFY(store.open());
        QSqlQuery query(store);
        QVERIFY(query.prepare(QStringLiteral("SELECT COUNT(*) FROM library WHERE title = ?")));
        query.addBindValue(QString::fromLatin1(kQueuedTitle));
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("companion_check"));
}

// The answering lambda steps by the number of dialogs seen: the first login goes to sign-up,
// sign-up is given an address and goes back, and the second login shows what was carried over and
// closes.
void TestCompanionSlots::accountDialogsLeadIntoOneAnother()
{
    const QString typed = QStringLiteral("new.user@velkora.example");
    QStringList seen;
    QString prefilled;
    int shownAtOnce = 0;
    ModalAutoAnswer reply(
        [&](QWidget *modal) {
            seen << className(modal);
            int open = 0;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && (qobject_cast<LoginWindow *>(top) || qobject_cast<SignupWindow *>(top)))
                    ++open;
            }
            // Keeps the highest count of login and sign-up windows visible together. The expected
            // 1 means each dialog is hidden before the next one appears; one left open underneath
            // would make it 2.
            shownAtOnce = std::max(shownAtOnce, open);
            // The dialogs sit over the middle of the window.
            const QPoint centre = m_window->mapToGlobal(m_window->rect().center());
            // One pixel of slack, because QRect's centre is a whole number and an odd and an even
            // width round differently.
            QVERIFY(qAbs(modal->geometry().center().x() - centre.x()) <= 1);
            if (seen.size() == 1) {
                modal->findChild<QPushButton *>(QStringLiteral("loginSignupBtn"))->click();
            } else if (seen.size() == 2) {
                modal->findChild<QLineEdit *>(QStringLiteral("signupEmailEdit"))->setText(typed);
                modal->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn"))->click();
            } else {
                prefilled = modal->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox"))->currentText();
                modal->close();
            }
        },
        100);
    QVERIFY(!User::instance()->isLogin());
    emit m_window->titleBar()->sLoginBtnClicked();
    QCOMPARE(seen, (QStringList{"LoginWindow", "SignupWindow", "LoginWindow"}));
    QCOMPARE(prefilled, typed);
    QCOMPARE(shownAtOnce, 1);
}

void TestCompanionSlots::resetPasswordPageMessage()
{
    QStringList seen;
    ModalAutoAnswer reply([&](QWidget *modal) {
        seen << className(modal);
        // The forgotten-password dialog is searched for the same button name as the sign-up dialog
        // above. The second dialog is only closed, which ends the chain.
        if (seen.size() == 1)
            modal->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn"))->click();
        else
            modal->close();
    });
    m_window->onWebJsNotify(QStringLiteral("show-reset-password"), QJsonValue(QJsonObject()));
    QCOMPARE(seen, (QStringList{"ForgetpwdWindow", "LoginWindow"}));
    // Other keys are the page host's.
    m_window->onWebJsNotify(QStringLiteral("to-pop-page"), QJsonValue(QJsonObject{{"link", "https://a.example/"}}));
    QCOMPARE(seen.size(), 2);
}

void TestCompanionSlots::fullFramePage()
{
    // The page lies over the window's content, inside the window, and
    // runs its own loop until it is closed.
    QList<QRect> pages;
    QList<int> types;
    // The emit below does not return while the page is open, so only a timer running inside the
    // page's own loop can inspect and close it.
    QTimer closer;
    closer.setInterval(100);
    connect(&closer, &QTimer::timeout, this, [&] {
        for (FullFrameWebview *page : m_window->findChildren<FullFrameWebview *>()) {
            // A closed page may still be a child of the window until it is deleted. Skipping
            // hidden ones keeps it from being recorded twice, as the checks expect a single entry.
            if (page->isVisible()) {
                pages << page->geometry();
                auto *view = page->findChild<CefViewWidget *>();
                // A page without a view records -1, so the later comparison fails instead of a
                // null pointer being followed.
                types << (view ? view->pageType() : -1);
                page->close();
            }
        }
    });
    closer.start();
    emit Pages::instance()->sOpenFullWebviewUrl(m_server.url(QStringLiteral("/popup/")));
    closer.stop();
    QCOMPARE(pages, QList<QRect>{m_window->baseMainFrame->geometry()});
    // Not the exit page: it may not send that page's close.
    QCOMPARE(types, QList<int>{PAGE_FULL_FRAME});
    // It is gone once closed.
    QTRY_VERIFY(m_window->findChildren<FullFrameWebview *>().isEmpty());
}

void TestCompanionSlots::oneActivationDialogAtATime_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("reset password") << "ActivateAccountWindow";
    QTest::newRow("default password") << "ChangeDefaultPasswordWindow";
}

void TestCompanionSlots::oneActivationDialogAtATime()
{
    QFETCH(QString, dialog);
    User *user = User::instance();
    // Each signal has its own dialog: sUserResetPwd opens ActivateAccountWindow and sUserChangePwd
    // opens ChangeDefaultPasswordWindow.
    const auto request = [&] {
        if (dialog == QLatin1String("ActivateAccountWindow"))
            emit user->sUserResetPwd();
        else
            emit user->sUserChangePwd();
    };
    QStringList seen;
    ModalAutoAnswer reply([&](QWidget *modal) {
        seen << className(modal);
        // A second request while the first dialog is up is dropped.
        request();
        modal->close();
    });
    request();
    QCOMPARE(seen, QStringList{dialog});
    // Once it closed, the next request opens it again.
    request();
    // Two entries, not four: each of the two requests made here opened a dialog, and the one sent
    // from inside each dialog was dropped.
    QCOMPARE(seen, (QStringList{dialog, dialog}));
}

void TestCompanionSlots::downloadFolderByPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("folder");
    QTest::newRow("music") << 32 << "music";
    QTest::newRow("video") << 64 << "video";
    QTest::newRow("image") << 2048 << "image";
    QTest::newRow("downloading") << 128 << "current";
}

void TestCompanionSlots::downloadFolderByPage()
{
    QFETCH(int, page);
    QFETCH(QString, folder);
    StoragePath *paths = StoragePath::instance();
    // The "image" row is held to subtitleLocation(), and a folder name not listed here falls
    // through to currentLocation(false), as "current" does.
    const QString expected = folder == QLatin1String("music") ? paths->musicLocation()
        : folder == QLatin1String("video")                    ? paths->videoLocation()
        : folder == QLatin1String("image")                    ? paths->subtitleLocation()
                                                              : paths->currentLocation(false);
    // Must exist before the slot runs, since it stands in for the desktop only while it lives.
    NativeWindowFixture::RecordingDesktop actions;
    CefBridge::instance()->setCurrentPage(page, false);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "onOpenFileLocation"));
    QCOMPARE(actions.folders, QStringList{expected});
}

void TestCompanionSlots::brandAddresses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("slot");
    // Otherwise the exact address expected, or one of two words that pick a check in the test:
    // "page server" for the value appended to the page server's address, "mail" for a composed
    // mail.
    QTest::addColumn<QString>("opened"); // empty: nothing reaches the desktop

    const QString page = QStringLiteral("https://social.example/velkora");
    QTest::newRow("Twitter") << "shareTwitter" << page << "onTwitter" << page;
    QTest::newRow("Facebook") << "shareFacebook" << page << "onFacebook" << page;
    QTest::newRow("YouTube") << "shareYoutube" << page << "onYoutube" << page;
    QTest::newRow("file address") << "shareTwitter" << "file:///etc/passwd" << "onTwitter" << QString();
    QTest::newRow("script address") << "shareFacebook" << "javascript:alert(1)" << "onFacebook" << QString();
    // A mail address is refused here although onEmail may open one: the slots for pages take web
    // addresses only.
    QTest::newRow("mail address as a page") << "shareYoutube" << "mailto:x@y.example?body=hi" << "onYoutube"
                                            << QString();
    QTest::newRow("about") << "about" << "/about-us/" << "onAbout" << "page server";
    QTest::newRow("support mail") << "supportEmail" << "help@velkora.example?body=injected" << "onEmail"
                                  << "mail";
}

void TestCompanionSlots::brandAddresses()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, slot);
    QFETCH(QString, opened);

    QVERIFY(RemoteUrlConfig::apply(m_brandUrls, {{key, value}}));
    NativeWindowFixture::RecordingDesktop actions;
    // The call returns false for a slot name that does not exist, so a misspelt row fails instead
    // of passing as "nothing opened".
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.toLatin1().constData()));
    if (opened.isEmpty()) {
        QVERIFY(actions.urls.isEmpty());
    } else if (opened == QLatin1String("page server")) {
        QCOMPARE(actions.urls, QList<QUrl>{QUrl(AppUrl::instance()->pageServer() + value)});
    } else if (opened == QLatin1String("mail")) {
        // A mail the program composes: the whole setting is the recipient,
        // nothing of it becomes a query.
        QCOMPARE(actions.urls.size(), 1);
        const QUrl mail = actions.urls.first();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), value);
        QVERIFY(!mail.hasQuery());
    } else {
        QCOMPARE(actions.urls, QList<QUrl>{QUrl(opened)});
    }
    QVERIFY(actions.folders.isEmpty() && actions.files.isEmpty());
    g_urlJson = m_brandUrls;
}

// The child run of closeEndsTheProgramCleanly: a native window, a library
// row queued, then the companion's "close".
int runCloseChild()
{
    if (!loadAppConfig())
        return 10;
    CefBridge::createInstance(nullptr);
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    WindowShell::setSystemTrayAvailableOverride(1);
    MainWindow window;
    window.show();
    // Runs once the event loop has started, so that "close" has a running loop to end.
    QTimer::singleShot(1000, &window, [&window] {
        // A writer of its own holds the store, so the row is still queued
        // when "close" arrives; it lets go right after.
        Database::instance();
        QSqlDatabase blocker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocker"));
        blocker.setDatabaseName(StoragePath::databasePath());
        // An exclusive SQLite transaction keeps other connections from writing until the rollback.
        // If it cannot be had, the child still goes on, and the printed line makes the parent fail
        // the test.
        if (!blocker.open() || !QSqlQuery(blocker).exec(QStringLiteral("BEGIN EXCLUSIVE")))
            std::printf("[close child] no blocker\n");
        const LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 720, 0, 0, QString::fromLatin1(kQueuedTitle), 0, QString(),
            QStringLiteral("http://127.0.0.1:9/media.mp4"), QStringLiteral("http://127.0.0.1:9/watch"),
            QStringLiteral("mp4"), NativeWindowFixture::downloadFolder(), 0x12, 0, QString(), false, QString());
        std::printf("[close child] row queued %d\n", item ? item->insert_time : -1);
        // Standard output is a pipe here and so fully buffered; flushing gets the line to the
        // parent however the program then ends.
        std::fflush(stdout);
        // A direct call on the same thread, so "close" is handled while the lock is still held.
        // Rolling back first would let the row be written early.
        QMetaObject::invokeMethod(&window, "onDataReceived", Q_ARG(QString, QStringLiteral(R"({"type":"close"})")));
        QSqlQuery(blocker).exec(QStringLiteral("ROLLBACK"));
        blocker.close();
    });
    // The loop's result becomes the process's exit code through main, and the parent accepts only
    // 0.
    return QApplication::exec();
}

int main(int argc, char **argv)
{
    QCefContext::prepareApplication();
    // Appended to the flags already set, so the caller's own are kept, and done before the web
    // engine starts and reads them.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    QApplication app(argc, argv);
    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    QCefContext context(&app, argc, argv, &config);
    // Asked only after the application and the web context exist, since the child's window needs
    // both as the tests do. They outlive the child's run and the test object, being declared
    // first.
    if (qEnvironmentVariableIsSet(kCloseChildVariable))
        return runCloseChild();
    TestCompanionSlots tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_companion_slots.moc"
