// The native title bar's option menu and language switch: the five
// entries with their separators and actions, the Language submenu with the
// current language marked, the language slots with their analytics values,
// and "Check for Updates" with an installer window open.
#include "tests/engine/DownloadFixture.h"
#include "tests/native/TitleBarHarness.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/MenuIconColumns.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "store/Config.h"
#include "web/CefBridge.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>
#include <QStyle>

namespace {

// The order matters: languagesMarkCurrent gathers the submenu's texts from top to bottom and
// compares the whole list. A new language goes in here at its place in the menu, and the 21
// actions counted there grow by two, the entry and its separator.
const QStringList kEntries = {QStringLiteral("English"),  QStringLiteral("Italiano"),  QStringLiteral("Deutsch"),
                              QStringLiteral("Français"), QStringLiteral("Português"), QStringLiteral("Polski"),
                              QStringLiteral("Español"),  QStringLiteral("日本語"),    QStringLiteral("한국어"),
                              QStringLiteral("中文简体"), QStringLiteral("中文繁體")};

// The search goes by object name through the menu's descendants and gives null when no submenu has
// that name.
QMenu *languageMenu(QMenu *menu)
{
    return menu->findChild<QMenu *>(QStringLiteral("option_menu_lang"));
}

// Compares the whole visible text, so the menu has to be in English for the texts used here. The
// callers trigger the result without a null check: a renamed entry crashes the test instead of
// failing it.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestOptionMenuNative : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fiveEntriesAndSeparators();
    void iconsSitSixteenPixelsIn();
    void entriesReachTheirSlots();
    void languagesMarkCurrent_data();
    void languagesMarkCurrent();
    void languageSlots_data();
    void languageSlots();
    void emptyLanguageIsEnglish();
    void checkForUpdatesRaisesInstallerWindow();

private:
    TestServer m_server;
    // Declared after m_server, so it is destroyed before the server it was built on.
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestOptionMenuNative::initTestCase()
{
    // A failed QVERIFY in here makes Qt Test skip the tests, so none of them runs against a
    // half-prepared program.
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    QVERIFY(DownloadFixture::setUpAnalytics(m_server));
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
}

void TestOptionMenuNative::init()
{
    // Without this a language saved by one test or data row would be the starting language of the
    // next. The result is ignored, since there may be no file to remove.
    QFile::remove(StoragePath::storagePath() + QStringLiteral(".lan"));
}

void TestOptionMenuNative::fiveEntriesAndSeparators()
{
    TitleBarHarness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    h.bar->onOptBtnClicked();
    // A QPointer, as the second press below destroys this menu and the test then waits for the
    // pointer to turn null.
    QPointer<QMenu> menu = h.bar->optionMenu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("option_menu"));
    QTRY_VERIFY(menu->isVisible());

    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 9);
    const QStringList texts = {QStringLiteral("Language"), QStringLiteral("Settings"), QStringLiteral("Help Center"),
                               QStringLiteral("Check for Updates"), QStringLiteral("About")};
    // Nine actions are five entries at the even places 0 to 8 and four separators between them.
    // Half the index gives the text: action 6 is compared with text 3, "Check for Updates".
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->isSeparator(), i % 2 == 1);
        if (i % 2 == 0) {
            QCOMPARE(actions.at(i)->text(), texts.at(i / 2));
            QVERIFY(!actions.at(i)->icon().isNull());
        }
    }
    QCOMPARE(actions.first()->menu(), languageMenu(menu));

    // Under the bar, to the left of the option button.
    QPushButton *opt = h.child("title_optbtn");
    // geometry() is in the coordinates of the button's parent, so title_userwd does the mapping
    // and not the button. A button at (200, 10) of 20 x 20 has its bottom left at (200, 29), which
    // puts the menu at (60, 59) before mapping.
    const QPoint expected
        = h.child<QWidget>("title_userwd")->mapToGlobal(opt->geometry().bottomLeft() + QPoint(-140, 30));
    QCOMPARE(menu->pos(), expected);

    // A new press builds a new menu; the old one goes.
    h.bar->onOptBtnClicked();
    QTRY_VERIFY(!menu);
    QVERIFY(h.bar->optionMenu());
    // Counts by object name below the bar, so an old menu that was merely hidden would show up as
    // a second one.
    QCOMPARE(h.bar->findChildren<QMenu *>(QStringLiteral("option_menu")).size(), 1);
}

// With the brand's look the icons keep a 16 px margin to the menu's edge.
void TestOptionMenuNative::iconsSitSixteenPixelsIn()
{
    // Declared before the harness, so it exists while the bar is built and is destroyed after it.
    BrandSheetApplied look;
    TitleBarHarness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    h.bar->onOptBtnClicked();
    QMenu *menu = h.bar->optionMenu();
    QTRY_VERIFY(menu->isVisible());
    const QList<int> columns = menuIconColumns(menu);
    QCOMPARE(columns.size(), 5);
    // A column may lie up to four pixels beyond the margin. The message carries the measured
    // value, which the bare condition would not show on failure.
    for (int column : columns)
        QVERIFY2(column >= 16 && column <= 20, qPrintable(QString::number(column)));
    menu->close();
}

// The window is never shown, as trigger() works without a visible menu. The counts are read
// without waiting, so the signals have to come during trigger() itself, and a count of 1 also
// rules out an entry connected twice.
void TestOptionMenuNative::entriesReachTheirSlots()
{
    TitleBarHarness h;
    QSignalSpy settings(h.bar, &MainTitleWd::sShowSettingPage);
    QSignalSpy help(Pages::instance(), &Pages::sGotoHelp);
    QSignalSpy about(Pages::instance(), &Pages::sOpenAboutDialog);
    h.bar->onOptBtnClicked();
    QMenu *menu = h.bar->optionMenu();
    entry(menu, QStringLiteral("Settings"))->trigger();
    entry(menu, QStringLiteral("Help Center"))->trigger();
    entry(menu, QStringLiteral("About"))->trigger();
    QCOMPARE(settings.count(), 1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(about.count(), 1);

    entry(languageMenu(menu), QStringLiteral("Deutsch"))->trigger();
    // With an empty argument language() serves as a read. init() removed the file beforehand, so
    // "de" comes from the entry just triggered.
    QCOMPARE(StoragePath::language(QString()), QStringLiteral("de"));
    QCOMPARE(CefBridge::instance()->language(), QStringLiteral("de"));
}

void TestOptionMenuNative::languagesMarkCurrent_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("marked");
    QTest::newRow("none saved") << QString() << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Deutsch");
    QTest::newRow("Traditional Chinese") << QStringLiteral("zh-tw") << QStringLiteral("中文繁體");
    // Swedish has no entry: nothing is marked.
    QTest::newRow("no entry") << QStringLiteral("sv") << QString();
}

void TestOptionMenuNative::languagesMarkCurrent()
{
    QFETCH(QString, saved);
    QFETCH(QString, marked);
    // language() with a code saves it, which has to happen before the menu is built. The row
    // without a saved language skips the call and relies on init() having removed the file.
    if (!saved.isEmpty())
        QCOMPARE(StoragePath::language(saved), saved);
    TitleBarHarness h;
    h.bar->onOptBtnClicked();
    QMenu *languages = languageMenu(h.bar->optionMenu());
    QVERIFY(languages);
    QVERIFY(!languages->icon().isNull());
    QCOMPARE(languages->style()->pixelMetric(QStyle::PM_SmallIconSize), 12);

    const QList<QAction *> actions = languages->actions();
    // Eleven entries, a separator between each two and none after the last.
    QCOMPARE(actions.size(), 21);
    QStringList texts;
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->isSeparator(), i % 2 == 1);
        if (i % 2 == 1)
            continue;
        QAction *action = actions.at(i);
        texts << action->text();
        QVERIFY(!action->isCheckable());
        // The mark is an icon, not a check box. In the "sv" row the expected text is empty and
        // equals none of the entries, so each of the eleven must be without an icon.
        QCOMPARE(!action->icon().isNull(), action->text() == marked);
    }
    QCOMPARE(texts, kEntries);
}

// Slot name, language code and event name cannot be derived from one another, so each row spells
// out the three: onMenuLangNe goes with "nl" and set_language_Dutch.
void TestOptionMenuNative::languageSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("event");
    QTest::newRow("English") << "onMenuLangEng" << "en" << "set_language_English";
    QTest::newRow("Swedish") << "onMenuLangSv" << "sv" << "set_language_Swiss";
    QTest::newRow("Dutch") << "onMenuLangNe" << "nl" << "set_language_Dutch";
    QTest::newRow("Portuguese") << "onMenuLangPr" << "pt" << "set_language_Portuguese";
    QTest::newRow("Traditional Chinese") << "onMenuLangTraditionalChina" << "zh-tw" << "set_language_Chinese_TC";
}

void TestOptionMenuNative::languageSlots()
{
    QFETCH(QString, slot);
    QFETCH(QString, code);
    QFETCH(QString, event);
    TitleBarHarness h;
    // Cleared once the bar exists, so that requests made while building it do not count towards
    // the one event expected below.
    m_server.clearLog();
    // Calling by name lets the data row choose the slot; the call returns false if the bar has no
    // such slot. Both live in the same thread, so the slot has finished when the next line runs.
    QVERIFY(QMetaObject::invokeMethod(h.bar, slot.toLatin1().constData()));
    QCOMPARE(CefBridge::instance()->language(), code);
    // English is kept as an empty language file.
    QCOMPARE(StoragePath::savedLanguage(), code == QLatin1String("en") ? QString() : code);
    QCOMPARE(DownloadFixture::analyticsEventCount(m_server, event), 1);
    // The loop looks at the first event of each request and passes over other names. On its own it
    // would also pass with no request at all, which the count above rules out.
    for (const TestServer::Request &r : m_server.requests(QStringLiteral("/mp/collect"))) {
        const QJsonObject e = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("events")).toArray().at(0).toObject();
        if (e.value(QStringLiteral("name")).toString() == event)
            QCOMPARE(e.value(QStringLiteral("params")).toObject().value(QStringLiteral("category")).toString(),
                     QStringLiteral("User"));
    }
}

// French is set first, so that English afterwards is a real change in the bridge, the translator
// and the saved file. The last check requires the file to stay: going back to English empties it
// and does not delete it.
void TestOptionMenuNative::emptyLanguageIsEnglish()
{
    TitleBarHarness h;
    h.bar->onUseLang(QStringLiteral("fr"));
    QCOMPARE(StoragePath::savedLanguage(), QStringLiteral("fr"));
    h.bar->onUseLang(QString());
    QCOMPARE(CefBridge::instance()->language(), QStringLiteral("en"));
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), QStringLiteral("en"));
    QCOMPARE(StoragePath::savedLanguage(), QString());
    QVERIFY(QFile::exists(StoragePath::storagePath() + QStringLiteral(".lan")));
}

void TestOptionMenuNative::checkForUpdatesRaisesInstallerWindow()
{
    // A stalled installer download neither finishes nor fails, so the installer window stays open
    // for the length of the test.
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    TitleBarHarness h;
    h.window.show();
    QPointer<UpgradeProgress10Dlg> installer = new UpgradeProgress10Dlg(nullptr);
    // Minimized first, so that being raised by the menu entry can be observed.
    installer->showMinimized();
    QTRY_VERIFY(installer->isMinimized());
    m_server.clearLog();

    int modals = 0;
    // Closes and counts whatever modal dialog appears. Without it an unexpected one would block
    // the trigger() below instead of failing the count.
    ModalAutoAnswer reply([&modals](QWidget *modal) {
        ++modals;
        modal->close();
    });
    h.bar->onOptBtnClicked();
    entry(h.bar->optionMenu(), QStringLiteral("Check for Updates"))->trigger();
    QTRY_VERIFY(!installer->isMinimized());
    QVERIFY(installer->isVisible());
    // Gives a delayed dialog or update request the time to appear before the checks that there was
    // none.
    QVERIFY(runTimersDueWithin(300));
    QCOMPARE(modals, 0);
    // A check would have begun at the menu entry.
    QVERIFY(!Upgrade::instance()->isChecking());
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kUpdatePath)), 0);

    // The window destroys itself some time after closing, so the test waits for the pointer to
    // clear before asking whether an upgrade window is open.
    installer->onCloseClicked();
    QTRY_VERIFY(!installer);
    QVERIFY(!isUpgradeWindowOpen());
}

VELKORA_WEB_TEST_MAIN(TestOptionMenuNative)
#include "tst_option_menu_native.moc"
