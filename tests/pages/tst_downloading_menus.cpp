/*
 * Tests the two menus on their own by finding their buttons by object name, clicking them and
 * counting signals, then sends a download row a context-menu event and checks the menu it opens.
 * Qt Test runs a function once for each table row filled in by its _data partner. The server and
 * the main window are shared: initTestCase starts the server and publishes the window through
 * g_mainWindow, and cleanupTestCase withdraws the pointer. The placement test also changes that
 * window's state and a global compositing override, which have to be put back for the tests after
 * it.
 */
#include "app/AppConfig.h"
#include "pages/downloading/DownloadingMenu.h"
#include "pages/downloading/DownloadingMoreWd.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/WindowLook.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace DownloadingTestSupport;

// The two pop-up menus of an unfinished task, and the row's context menu:
// items, sizes, signals, focus loss and placement.
class TestDownloadingMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuItemsAndSize_data();
    void menuItemsAndSize();
    void longOpenLinkTextWidensMenu();
    void itemsEmitTheirSignal_data();
    void itemsEmitTheirSignal();
    void focusLossEmitsClose();
    void keysDoNothing();
    void moreMenu();
    void moreMenuIconPresses();
    void rowMenuPlacement_data();
    void rowMenuPlacement();
    void rowMenuActions();

private:
    TestServer m_server;
    QWidget m_mainWindow;
};

void TestDownloadingMenus::initTestCase()
{
    // The server has to be running before the fixture is set up with it. If either check fails, Qt
    // Test skips the test functions.
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    m_mainWindow.resize(1000, 700);
    g_mainWindow = &m_mainWindow;
}

void TestDownloadingMenus::cleanupTestCase()
{
    // The pointer is cleared while the window still exists, so nothing can follow it once this
    // object and its window are destroyed.
    g_mainWindow = nullptr;
    DownloadFixture::tearDown();
}

void TestDownloadingMenus::menuItemsAndSize_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("height");
    QTest::newRow("ordinary task") << false << 96;
    // The End item accounts for the extra 47 pixels, 143 against 96.
    QTest::newRow("live task") << true << 143;
}

void TestDownloadingMenus::menuItemsAndSize()
{
    QFETCH(bool, live);
    QFETCH(int, height);
    DownloadingMenu menu;
    menu.setEndDownloadVisible(live);
    QCOMPARE(menu.height(), height);
    // 186, or the Open Link text's width plus 110 once it needs more.
    auto *open = menu.findChild<QPushButton *>(QStringLiteral("openLinkBtn"));
    const int text = open->fontMetrics().horizontalAdvance(open->text());
    // The width jumps instead of growing smoothly: a text of 86 pixels still gives 186, but one of
    // 87 gives 197.
    QCOMPARE(menu.width(), text + 100 > 186 ? text + 110 : 186);
    // The menu is never shown here, so isVisible() would be false for every button; isHidden()
    // tells whether the button itself was hidden.
    QCOMPARE(!menu.findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isHidden(), live);
    QCOMPARE(menu.findChild<QPushButton *>(QStringLiteral("openLinkBtn"))->text(),
             QStringLiteral("Open Link in Browse"));
    QCOMPARE(menu.findChild<QPushButton *>(QStringLiteral("copyLinkBtn"))->text(), QStringLiteral("Copy Link"));
    // A button that took the focus when clicked would take it from the menu, and losing focus
    // closes the menu.
    for (QPushButton *button : menu.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestDownloadingMenus::longOpenLinkTextWidensMenu()
{
    DownloadingMenu menu;
    auto *open = menu.findChild<QPushButton *>(QStringLiteral("openLinkBtn"));
    open->setText(QStringLiteral("Open the link of this download in the web browser"));
    // Called after the new text is set, because the menu is expected to have its new size as soon
    // as this call returns.
    menu.setEndDownloadVisible(true);
    QCOMPARE(menu.width(), open->fontMetrics().horizontalAdvance(open->text()) + 110);
    QCOMPARE(menu.height(), 143);
}

void TestDownloadingMenus::itemsEmitTheirSignal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    // SIGNAL() yields a plain string, so a table column can hold it and the string constructor of
    // QSignalSpy can take it back.
    QTest::newRow("end") << "download_end_btn" << QString::fromLatin1(SIGNAL(sEndClicked()));
    QTest::newRow("open") << "openLinkBtn" << QString::fromLatin1(SIGNAL(sOpenLink()));
    QTest::newRow("copy") << "copyLinkBtn" << QString::fromLatin1(SIGNAL(sCopyLink()));
}

void TestDownloadingMenus::itemsEmitTheirSignal()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    DownloadingMenu menu;
    menu.setEndDownloadVisible(true);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy spy(&menu, signal.toLatin1().constData());
    QSignalSpy any(&menu, SIGNAL(sClose()));
    QTest::mouseClick(menu.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    // Choosing an item hides the menu without sClose, which keeps a choice distinct from a
    // dismissal.
    QCOMPARE(any.size(), 0);
    QVERIFY(menu.isHidden());
}

void TestDownloadingMenus::focusLossEmitsClose()
{
    DownloadingMenu menu;
    menu.setEndDownloadVisible(false);
    QSignalSpy close(&menu, &DownloadingMenu::sClose);
    menu.show();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // Sending the event by hand avoids depending on the window system for focus, and delivery is
    // synchronous, so the spy can be read at once.
    QApplication::sendEvent(&menu, &out);
    QCOMPARE(close.size(), 1);
    QVERIFY(menu.isHidden());
}

void TestDownloadingMenus::keysDoNothing()
{
    DownloadingMenu menu;
    menu.setEndDownloadVisible(false);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // These are the keys a standard dialog answers by closing or by pressing its default button.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&menu, Qt::Key(key));
    QVERIFY(menu.isVisible());
}

void TestDownloadingMenus::moreMenu()
{
    DownloadingMoreWd more;
    QCOMPARE(more.size(), QSize(246, 110));
    QVERIFY(more.findChild<QWidget *>(QStringLiteral("EndContainer"))->isHidden());
    more.setEndDownloadVisible(true);
    QCOMPARE(more.size(), QSize(246, 146));
    QVERIFY(!more.findChild<QWidget *>(QStringLiteral("EndContainer"))->isHidden());
    more.show();
    QVERIFY(QTest::qWaitForWindowExposed(&more));
    QSignalSpy deleted(&more, &DownloadingMoreWd::sMoreDelete);
    QTest::mouseClick(more.findChild<QPushButton *>(QStringLiteral("deleteBtn")), Qt::LeftButton);
    QCOMPARE(deleted.size(), 1);
    QVERIFY(more.isHidden());
}

void TestDownloadingMenus::moreMenuIconPresses()
{
    DownloadingMoreWd more;
    more.setEndDownloadVisible(true);
    more.show();
    QVERIFY(QTest::qWaitForWindowExposed(&more));
    QSignalSpy view(&more, &DownloadingMoreWd::sMoreViewLink);
    QSignalSpy end(&more, &DownloadingMoreWd::sEndClicked);
    // Presses go to the native window, so Qt itself picks the widget under the point, as with a
    // real mouse. The point must therefore be in the menu's coordinates, and windowHandle() needs
    // the menu to have been shown.
    auto clickAt = [&more](const char *iconName) {
        QWidget *icon = more.findChild<QWidget *>(QLatin1String(iconName));
        const QPoint at = icon->mapTo(&more, icon->rect().center());
        QTest::mouseClick(more.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // A press on this icon must not count as choosing End, whereas one on viewLinkIcon does choose
    // its item.
    clickAt("EndIcon");
    QCOMPARE(end.size(), 0);
    clickAt("viewLinkIcon");
    QCOMPARE(view.size(), 1);
}

void TestDownloadingMenus::rowMenuPlacement_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("nearCorner");
    QTest::addColumn<bool>("composited");
    QTest::newRow("normal window") << false << false << true;
    QTest::newRow("maximized window") << true << false << true;
    QTest::newRow("bottom-right corner") << false << true << true;
    // No shadow band round the menu: its panel opens where it does with one.
    QTest::newRow("normal window, no compositor") << false << false << false;
    QTest::newRow("bottom-right corner, no compositor") << false << true << false;
}

void TestDownloadingMenus::rowMenuPlacement()
{
    QFETCH(bool, maximized);
    QFETCH(bool, nearCorner);
    QFETCH(bool, composited);
    WindowLook::overrideCompositing(composited ? WindowLook::Compositing::Present : WindowLook::Compositing::Absent);
    // The guard also runs when a failed check returns early, so the override cannot leak into
    // later tests.
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    if (maximized)
        m_mainWindow.showMaximized();
    else
        m_mainWindow.showNormal();
    // The window system may apply the new state later, so this polls for it.
    QTRY_COMPARE(m_mainWindow.isMaximized(), maximized);
    QWidget page;
    QListWidgetItem listItem;
    LibraryItemPtr item = memoryItem(7001, 0x1);
    auto *row = new DownloadingOperateWd(7001, PROGRESS_DOWNLOADING, &listItem, item, &page);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint click = nearCorner ? area.bottomRight() - QPoint(2, 2) : area.center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), click);
    QApplication::sendEvent(row, &event);
    auto *menu = row->findChild<DownloadingMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Placed as a menu with its 20-pixel shadow band: the panel lies
    // inside that band.
    const int band = 20;
    // With a compositor the menu's size already includes the band; without one, 40 pixels are
    // added each way to get the same outer rectangle.
    const QSize placed = menu->size() + (composited ? QSize(0, 0) : QSize(2 * band, 2 * band));
    QPoint expected = click - QPoint(maximized ? 186 + 9 : 9, 9);
    // With an available area of 1920 by 1040 at the origin, right() is 1919 and the corner click
    // is at x 1917. The menu would start at 1908, and a width of 186 would end past the edge, so x
    // becomes 1733 and the panel is expected at 1753.
    if (expected.x() + placed.width() > area.right())
        expected.setX(area.right() - placed.width());
    if (expected.y() + placed.height() > area.bottom())
        expected.setY(area.bottom() - placed.height());
    QCOMPARE(menu->mainFrameGeometry().topLeft(), expected + QPoint(band, band));
    if (nearCorner) {
        QVERIFY(menu->geometry().right() <= area.right());
        QVERIFY(menu->geometry().bottom() <= area.bottom());
    }
    menu->close();
    // Deleted while listItem still exists; left to its parent page, the row would outlive it,
    // since locals are destroyed in reverse order.
    delete row;
    m_mainWindow.showNormal();
}

void TestDownloadingMenus::rowMenuActions()
{
    QWidget page;
    QListWidgetItem listItem;
    LibraryItemPtr item = memoryItem(7002, 0x1);
    auto *row = new DownloadingOperateWd(7002, PROGRESS_DOWNLOADING, &listItem, item, &page);
    // The quote and what follows it are not part of the address: both actions must hand out only
    // the part ending in /v/9.
    row->setSourceUrl(QStringLiteral("https://site.example/v/9\"quality\":720"));
    const QPoint click = QGuiApplication::primaryScreen()->availableGeometry().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), click);
    QApplication::sendEvent(row, &event);
    auto *menu = row->findChild<DownloadingMenu *>();
    QVERIFY(menu);
    // Not live: no End item.
    QVERIFY(menu->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isHidden());
    QSignalSpy view(DataManage::instance(), &DataManage::sViewSourceLink);
    // Emitting the menu's signals directly tests the row's connections alone, without the buttons.
    emit menu->sOpenLink();
    QCOMPARE(view.size(), 1);
    QCOMPARE(view.first().first().toString(), QStringLiteral("https://site.example/v/9"));
    // The clipboard is shared with the desktop session, so it is emptied on every way out.
    const auto release = qScopeGuard([] { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); });
    emit menu->sCopyLink();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://site.example/v/9"));
    delete row;
}

// QTEST_MAIN creates the QApplication before the test object, which the QWidget member needs in
// order to be constructed.
QTEST_MAIN(TestDownloadingMenus)
#include "tst_downloading_menus.moc"
