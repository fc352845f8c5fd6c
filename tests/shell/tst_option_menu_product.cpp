// The product title bar's option menu and language switch: the two
// entries, "Check for Updates" with an installer window open, and the
// language applied with an empty code or an unwritable storage folder.
#include "tests/support/MakerStandIn.h"
#include "tests/support/MenuIconColumns.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/LaterRequest.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "shell/VelkoraMainTitleWd.h"
#include "shell/VelkoraMainWindow.h"
#include "store/Config.h"
#include "web/CefBridge.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include <unistd.h>

// Drives a real main window's title bar against a local test server and checks what the user would
// see or what ends up stored. Qt Test runs initTestCase() first, which prepares the configuration
// and the bridge singleton that the language tests read. Each test then builds its own window and
// calls the bar's handlers directly instead of simulating clicks. The server, the singletons and
// the storage folder carry over between tests, so the language tests first set the language they
// start from.
class TestOptionMenuProduct : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void menuHasTwoEntries();
    void iconsSitSixteenPixelsIn();
    void checkForUpdatesRaisesInstallerWindow();
    void emptyLanguageIsEnglish();
    void unwritableStorageKeepsLanguage();

private:
    VelkoraMainTitleWd *titleBar(VelkoraMainWindow &window);

    TestServer m_server;
    // Holds a reference to m_server, so it is declared after it and destroyed before it.
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestOptionMenuProduct::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
}

// Returns null when the window has no child of this type named "titleWd".
VelkoraMainTitleWd *TestOptionMenuProduct::titleBar(VelkoraMainWindow &window)
{
    return window.findChild<VelkoraMainTitleWd *>(QStringLiteral("titleWd"));
}

void TestOptionMenuProduct::menuHasTwoEntries()
{
    VelkoraMainWindow window;
    window.show();
    VelkoraMainTitleWd *bar = titleBar(window);
    QVERIFY(bar);
    bar->onOptBtnClicked();
    QPointer<QMenu> first = bar->optionMenu();
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("option_menu"));
    QTRY_VERIFY(first->isVisible());
    const QList<QAction *> actions = first->actions();
    // The separator counts as an action, so two entries give three.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Check for Updates"));
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("About"));
    QVERIFY(!actions.at(0)->icon().isNull());
    QVERIFY(!actions.at(2)->icon().isNull());

    // A new press builds a new menu; the old one goes.
    bar->onOptBtnClicked();
    // Checked without running the event loop, so the old menu has to be destroyed inside the call;
    // deleteLater() would leave the pointer set.
    QVERIFY(!first);
    QPointer<QMenu> second = bar->optionMenu();
    QTRY_VERIFY(second->isVisible());
    // A resize of the bar closes it.
    bar->resize(bar->width() - 10, bar->height());
    QVERIFY(!second->isVisible());
}

// With the brand's look the icons keep a 16 px margin to the menu's edge.
void TestOptionMenuProduct::iconsSitSixteenPixelsIn()
{
    // Declared before the window so that it is there first and outlives it.
    BrandSheetApplied look;
    VelkoraMainWindow window;
    window.show();
    VelkoraMainTitleWd *bar = titleBar(window);
    bar->onOptBtnClicked();
    QMenu *menu = bar->optionMenu();
    QTRY_VERIFY(menu->isVisible());
    const QList<int> columns = menuIconColumns(menu);
    // One column for each entry with an icon; the separator adds none.
    QCOMPARE(columns.size(), 2);
    for (int column : columns)
        QVERIFY2(column >= 16 && column <= 20, qPrintable(QString::number(column)));
    menu->close();
}

void TestOptionMenuProduct::checkForUpdatesRaisesInstallerWindow()
{
    // Set before the dialog exists, so an installer request it makes meets the stalled route.
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    VelkoraMainWindow window;
    window.show();
    QPointer<UpgradeProgress10Dlg> installer = new UpgradeProgress10Dlg(nullptr);
    installer->showMinimized();
    QTRY_VERIFY(installer->isMinimized());
    // From here on the log holds only requests made after the installer window was up.
    m_server.clearLog();

    int modals = 0;
    // Closing a modal keeps its nested event loop from hanging the test, while the count still
    // records that it appeared.
    ModalAutoAnswer reply([&modals](QWidget *modal) {
        ++modals;
        modal->close();
    });
    titleBar(window)->onOptCheckUpdate();
    QTRY_VERIFY(!installer->isMinimized());
    QVERIFY(installer->isVisible());
    // Zero modals and zero update requests prove nothing until late ones have had time to show up,
    // so due timers run and a later request is answered first.
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(modals, 0);
    QCOMPARE(m_server.requestCount(QString::fromLatin1(MakerStandIn::kUpdatePath)), 0);

    installer->onCloseClicked();
    // The dialog has no parent and the test never deletes it, so closing has to destroy it,
    // possibly on a later event loop turn.
    QTRY_VERIFY(!installer);
    QVERIFY(!isUpgradeWindowOpen());
}

void TestOptionMenuProduct::emptyLanguageIsEnglish()
{
    VelkoraMainWindow window;
    VelkoraMainTitleWd *bar = titleBar(window);
    // Starting from "de" makes the later "en" a real change and not a leftover default.
    bar->onUseLang(QStringLiteral("de"));
    QCOMPARE(CefBridge::instance()->language(), QStringLiteral("de"));
    QCOMPARE(StoragePath::language(QString()), QStringLiteral("de"));

    bar->onUseLang(QString());
    QCOMPARE(CefBridge::instance()->language(), QStringLiteral("en"));
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), QStringLiteral("en"));
    // English is stored as an empty language file.
    QFile file(StoragePath::storagePath() + QStringLiteral(".lan"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray());
}

void TestOptionMenuProduct::unwritableStorageKeepsLanguage()
{
    VelkoraMainWindow window;
    VelkoraMainTitleWd *bar = titleBar(window);
    bar->onUseLang(QStringLiteral("fr"));
    const QString folder = StoragePath::storagePath();
    const QString languageFile = folder + QStringLiteral(".lan");
    // An existing file could still be rewritten in a read-only folder, so it has to go for the
    // write to fail. The check also proves that "fr" was stored.
    QVERIFY(QFile::remove(languageFile));
    const QFile::Permissions permissions = QFile::permissions(folder);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes into a read-only folder: a folder in the file's
    // place makes the write fail for it too.
    const bool root = ::geteuid() == 0;
    if (root) {
        QVERIFY(QFile::setPermissions(folder, permissions));
        QVERIFY(QDir().mkdir(languageFile));
    }

    bar->onUseLang(QStringLiteral("de"));
    // Results are read now but compared after the cleanup, because a failed QCOMPARE returns at
    // once and would leave the folder blocked for later runs.
    const QString bridgeLanguage = CefBridge::instance()->language();
    const QString translator = LinkTranslatorManage::instance()->currentLanguage();

    if (root)
        QVERIFY(QDir().rmdir(languageFile));
    QVERIFY(QFile::setPermissions(folder, permissions));
    QCOMPARE(bridgeLanguage, QStringLiteral("de"));
    QCOMPARE(translator, QStringLiteral("de"));
}

// The .moc include below is needed because the Q_OBJECT class is defined in a source file.
VELKORA_WEB_TEST_MAIN(TestOptionMenuProduct)
#include "tst_option_menu_product.moc"
