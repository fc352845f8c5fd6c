/*
 * Checks the two pop-up menus of a library row, alone and opened from a DownloadedOperateWd.
 * Alone, a menu must end in one way only: a chosen item emits its own signal, while losing the
 * focus or pressing Escape emits sClose. From a row, the tests follow the click position and media
 * kind into the items, height and place of the menu. Page supplies a row inside a list, and
 * lastMenu() finds what the row opened. Some tests change shared state, the compositing override
 * and g_mainWindow, and put it back.
 */
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "pages/downloaded/DownloadedMenu.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloaded/OlvetraMenu.h"
#include "app/StyleHelpers.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/WindowLook.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The order matters: shownItems() reports position plus one, and the table of signals in
// eachItemEmitsOnce() runs parallel to it. The converter menu uses the first four object names as
// well, which is why it is read with a count of 4.
const char *const kItems[] = {"downloadedMenuPlayBtn",     "downloadedMenuAddPlaylistBtn",
                              "downloadedMenuFileLocationBtn", "downloadedMenuOpenLinkBtn",
                              "downloadedMenuCopyLinkBtn", "downloadedMenuMRQBtn",
                              "downloadedMenuCopyLrcBtn",  "downloadedMenuDeleteBtn"};

// The 1-based numbers of the items a menu shows.
QList<int> shownItems(QWidget *menu, int count)
{
    QList<int> shown;
    for (int i = 0; i < count; ++i) {
        // isVisibleTo() asks whether the item would show if the menu did, so menus that were never
        // shown can be checked too. The button must exist, as the result of findChild() is used
        // directly.
        if (menu->findChild<QPushButton *>(QString::fromLatin1(kItems[i]))->isVisibleTo(menu))
            shown << i + 1;
    }
    return shown;
}

// Both ends are included: range(3, 8) gives 3, 4, 5, 6, 7, 8.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

// Delivers the event straight to the widget and returns after it is handled, so the outcome does
// not depend on a window manager moving the focus.
void sendFocusOut(QWidget *widget)
{
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &out);
}

// One row in a list in a shown window. The widget is a member and the list and row are its
// descendants, so the raw pointers last as long as the Page and need no delete.
struct Page
{
    Page()
    {
        auto *layout = new QVBoxLayout(&widget);
        list = new QListWidget(&widget);
        layout->addWidget(list);
        widget.resize(1000, 400);
        widget.show();
        auto *entry = new QListWidgetItem(list);
        entry->setSizeHint(QSize(900, 96));
        row = new DownloadedOperateWd(1, entry, &widget);
        list->setItemWidget(entry, row);
    }

    QWidget widget;
    QListWidget *list;
    DownloadedOperateWd *row;
};

// Qt lists children in the order they were added, so with several menus under one row the last is
// the newest. Returns null if the row has opened none.
template<typename Menu>
Menu *lastMenu(QWidget *row)
{
    const QList<Menu *> menus = row->findChildren<Menu *>();
    return menus.isEmpty() ? nullptr : menus.last();
}

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// The item menu and the converter menu: their items by media kind and
// brand, one signal per item, closing on focus loss, and where the row
// opens them.
class TestDownloadedMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fittedSizes();
    void itemTextsReadAsEnabled();
    void itemsByKindAndBrand_data();
    void itemsByKindAndBrand();
    void productMenuFromRow();
    void eachItemEmitsOnce_data();
    void eachItemEmitsOnce();
    void focusLossOnlyCloses();
    void escapeClosesReturnDoesNothing();
    void converterItems_data();
    void converterItems();
    void converterTrimmerAndFocusLoss();
    void placement_data();
    void placement();
    void maximizedWindowShiftsLeft();
    void companionPages_data();
    void companionPages();
    void closedMenuLeavesNoRowSelected();
};

void TestDownloadedMenus::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestDownloadedMenus::fittedSizes()
{
    DownloadedMenu menu;
    // The full size with all eight items. placement() and maximizedWindowShiftsLeft() work with
    // the same 232 and 323.
    QCOMPARE(menu.size(), QSize(232, 323));
    QCOMPARE(shownItems(&menu, 8), range(1, 8));
    OlvetraMenu converter;
    QCOMPARE(converter.size(), QSize(230, 238));
}

// The items' texts are dark: in the grey of the form they looked disabled.
void TestDownloadedMenus::itemTextsReadAsEnabled()
{
    DownloadedMenu menu;
    menu.show();
    for (const char *name : kItems) {
        auto *item = menu.findChild<QPushButton *>(QString::fromLatin1(name));
        // The style sheet's colours reach the palette when the widget is polished; read earlier,
        // the colour could be the default one.
        item->ensurePolished();
        QVERIFY2(item->isEnabled(), name);
        const QColor text = item->palette().color(QPalette::ButtonText);
        // Lightness runs from 0 to 255, so below 64 means the darkest quarter.
        QVERIFY2(text.lightness() < 64, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), text.name())));
    }
}

void TestDownloadedMenus::itemsByKindAndBrand_data()
{
    QTest::addColumn<int>("mediaLocation");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("height");
    // Everything but items 6 and 7, which appear only in the rows with a companion name. The
    // product's height is 260 whether four, five or six items show; a companion's is 323 with all
    // eight and 246 with fewer.
    const QList<int> noLinks{1, 2, 3, 4, 5, 8};
    QTest::newRow("audio, product") << 0x1 << "Velkora" << noLinks << 260;
    QTest::newRow("audio, companion") << 0x1 << "Brantoli" << range(1, 8) << 323;
    // The added subtitle bit costs the menu item 2, so that item depends on the value being
    // exactly 0x1 and not on the audio bit alone.
    QTest::newRow("audio with subtitle bit, product") << 0x5 << "Velkora" << QList<int>{1, 3, 4, 5, 8} << 260;
    // An image loses items 1 and 2, for the product and for a companion alike.
    QTest::newRow("image, product") << 0x8 << "Velkora" << QList<int>{3, 4, 5, 8} << 260;
    QTest::newRow("image, companion") << 0x8 << "Faltrine" << range(3, 8) << 246;
    QTest::newRow("video, product") << 0x2 << "Velkora" << QList<int>{1, 3, 4, 5, 8} << 260;
    QTest::newRow("video, companion") << 0x2 << "Tesmaro" << QList<int>{1, 3, 4, 5, 6, 7, 8} << 246;
    QTest::newRow("subtitle, product") << 0x4 << "Velkora" << QList<int>{1, 3, 4, 5, 8} << 260;
    QTest::newRow("none, companion") << 0x0 << "Pramquist" << QList<int>{1, 3, 4, 5, 6, 7, 8} << 246;
}

void TestDownloadedMenus::itemsByKindAndBrand()
{
    QFETCH(int, mediaLocation);
    QFETCH(QString, appName);
    QFETCH(QList<int>, items);
    QFETCH(int, height);
    DownloadedMenu menu;
    // The brand is passed as an argument, so other names can be tried without touching the
    // application's own settings.
    DownloadedOperateWd::trimMenu(&menu, mediaLocation, appName);
    QCOMPARE(shownItems(&menu, 8), items);
    QCOMPARE(menu.height(), height);
    QCOMPARE(menu.width(), 232);
}

void TestDownloadedMenus::productMenuFromRow()
{
    // This build's own brand is outside the companion family.
    QCOMPARE(AppInfo::instance()->appName(), QStringLiteral("Velkora"));
    Page page;
    page.row->setMediaLocation(0x1);
    page.row->onMenu(QPoint(300, 300));
    DownloadedMenu *menu = lastMenu<DownloadedMenu>(page.row);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(shownItems(menu, 8), (QList<int>{1, 2, 3, 4, 5, 8}));
    QCOMPARE(menu->height(), 260);
    // Each opening makes a new menu; none touches the page's sheet (the
    // lists carry their selection look themselves).
    const QString pageSheet = page.widget.styleSheet();
    // The first menu is still a child of the row at this point, so two are found.
    page.row->onMenu(QPoint(300, 300));
    QCOMPARE(page.row->findChildren<DownloadedMenu *>().size(), 2);
    // Lets short timers fire first, so a change to the sheet made with a delay would be noticed as
    // well.
    QVERIFY(runTimersDueWithin(60));
    QCOMPARE(page.widget.styleSheet(), pageSheet);
}

void TestDownloadedMenus::eachItemEmitsOnce_data()
{
    QTest::addColumn<int>("item");
    for (int i = 0; i < 8; ++i)
        QTest::newRow(kItems[i]) << i;
}

void TestDownloadedMenus::eachItemEmitsOnce()
{
    QFETCH(int, item);
    // Signal of each item, in the order of kItems.
    const char *const signalOf[] = {"sPlay()",     "sAddPlaylist()", "sFileLocation()", "sOpenLink()",
                                    "sCopyLink()", "sOpenLinkMRQ()", "sOpenLinkLrc()",  "sDelete()"};
    DownloadedMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // A QSignalSpy cannot be copied, so the list holds shared pointers to them.
    QList<QSharedPointer<QSignalSpy>> spies;
    // The "2" is the code the SIGNAL() macro puts before a signature. It is added by hand because
    // the signatures come from a table.
    for (const char *sig : signalOf)
        spies << QSharedPointer<QSignalSpy>::create(&menu, QByteArray("2").append(sig).constData());
    QSignalSpy closed(&menu, &DownloadedMenu::sClose);
    // Stays -1 if sPlay never arrives; otherwise 1 means the menu was visible during the signal
    // and 0 that it was already hidden.
    int countAtHide = -1;
    QObject::connect(&menu, &DownloadedMenu::sPlay, [&] { countAtHide = menu.isVisible() ? 1 : 0; });

    QTest::mouseClick(menu.findChild<QPushButton *>(QString::fromLatin1(kItems[item])), Qt::LeftButton);
    QVERIFY(!menu.isVisible());
    sendFocusOut(&menu); // hiding took the focus away: no second ending
    // All eight spies are read, so a button wired to a second item's signal fails as well as one
    // wired to the wrong signal.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(spies.at(i)->count(), i == item ? 1 : 0);
    // A chosen item must not report sClose too, or a listener would see two endings for one menu.
    QCOMPARE(closed.count(), 0);
    if (item == 0)
        QCOMPARE(countAtHide, 1); // emitted while the menu still showed
}

void TestDownloadedMenus::focusLossOnlyCloses()
{
    DownloadedMenu menu;
    menu.show();
    QSignalSpy closed(&menu, &DownloadedMenu::sClose);
    QSignalSpy played(&menu, &DownloadedMenu::sPlay);
    QSignalSpy deleted(&menu, &DownloadedMenu::sDelete);
    sendFocusOut(&menu);
    QCOMPARE(closed.count(), 1);
    // Counts cannot be negative, so a sum of 0 means neither signal came.
    QCOMPARE(played.count() + deleted.count(), 0);
    QVERIFY(!menu.isVisible());
}

// Return and Enter choose nothing in a menu with no item under the
// keyboard; Escape closes it as a click elsewhere does, choosing nothing.
void TestDownloadedMenus::escapeClosesReturnDoesNothing()
{
    DownloadedMenu menu;
    menu.show();
    QSignalSpy closed(&menu, &DownloadedMenu::sClose);
    QSignalSpy played(&menu, &DownloadedMenu::sPlay);
    QSignalSpy deleted(&menu, &DownloadedMenu::sDelete);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&menu, key);
    QVERIFY(menu.isVisible());
    QCOMPARE(closed.count(), 0);
    QTest::keyClick(&menu, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(played.count() + deleted.count(), 0);
    QVERIFY(!menu.isVisible());

    // The converter menu follows the same keyboard rules; its choices all come through
    // sAddConverter, so one spy covers them.
    OlvetraMenu converter;
    converter.show();
    QSignalSpy tools(&converter, &OlvetraMenu::sAddConverter);
    QSignalSpy converterClosed(&converter, &OlvetraMenu::sClose);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&converter, key);
    QVERIFY(converter.isVisible());
    QCOMPARE(converterClosed.count(), 0);
    QTest::keyClick(&converter, Qt::Key_Escape);
    QCOMPARE(converterClosed.count(), 1);
    QCOMPARE(tools.count(), 0);
    QVERIFY(!converter.isVisible());
}

void TestDownloadedMenus::converterItems_data()
{
    QTest::addColumn<int>("mediaLocation");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    QTest::newRow("audio") << 0x1 << 3 << 156;
    // One further bit brings back the fourth item and the full height of 238, so the shorter menu
    // is for a value of exactly 0x1.
    QTest::newRow("audio with a further bit") << 0x11 << 4 << 238;
    QTest::newRow("video") << 0x2 << 4 << 238;
    QTest::newRow("image") << 0x8 << 4 << 238;
}

void TestDownloadedMenus::converterItems()
{
    QFETCH(int, mediaLocation);
    QFETCH(int, items);
    QFETCH(int, height);
    Page page;
    page.row->setMediaLocation(mediaLocation);
    page.row->onOlvetroMenu(QPoint(400, 300));
    OlvetraMenu *menu = lastMenu<OlvetraMenu>(page.row);
    QVERIFY(menu);
    QCOMPARE(shownItems(menu, 4).size(), items);
    QCOMPARE(menu->height(), height);
    // The menu opens 85 pixels left of and 9 above the point: (400, 300) gives (315, 291).
    QCOMPARE(menu->pos(), QPoint(400 - 85, 300 - 9));
}

void TestDownloadedMenus::converterTrimmerAndFocusLoss()
{
    OlvetraMenu menu;
    menu.show();
    QSignalSpy tools(&menu, &OlvetraMenu::sAddConverter);
    QSignalSpy closed(&menu, &OlvetraMenu::sClose);
    // In this menu the button with the file location name is a tool: it emits sAddConverter with
    // the number 2.
    QTest::mouseClick(menu.findChild<QPushButton *>(QStringLiteral("downloadedMenuFileLocationBtn")), Qt::LeftButton);
    QCOMPARE(tools.count(), 1);
    QCOMPARE(tools.first().first().toInt(), 2);
    QVERIFY(!menu.isVisible());
    sendFocusOut(&menu);
    QCOMPARE(closed.count(), 0);

    // The opposite case needs a menu of its own: focus lost with nothing chosen gives sClose and
    // no tool.
    OlvetraMenu other;
    other.show();
    QSignalSpy otherTools(&other, &OlvetraMenu::sAddConverter);
    QSignalSpy otherClosed(&other, &OlvetraMenu::sClose);
    sendFocusOut(&other);
    QCOMPARE(otherClosed.count(), 1);
    QCOMPARE(otherTools.count(), 0);
    QVERIFY(!other.isVisible());
}

void TestDownloadedMenus::placement_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("composited");
    QTest::newRow("inside") << "inside" << true;
    QTest::newRow("right edge") << "right" << true;
    QTest::newRow("bottom edge") << "bottom" << true;
    QTest::newRow("corner") << "corner" << true;
    // No shadow band round the menu: its panel opens where it does with one.
    QTest::newRow("inside, no compositor") << "inside" << false;
    QTest::newRow("corner, no compositor") << "corner" << false;
}

void TestDownloadedMenus::placement()
{
    QFETCH(QString, where);
    QFETCH(bool, composited);
    WindowLook::overrideCompositing(composited ? WindowLook::Compositing::Present : WindowLook::Compositing::Absent);
    // The override is global. The guard resets it even when a failed check returns from the
    // function early, so later cases are not affected.
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    const QRect area = workArea();
    QPoint click(400, 300);
    // Fifty pixels from the edge leaves too little room for a menu 232 wide or 323 high, so the
    // clamp has to act.
    if (where == QLatin1String("right") || where == QLatin1String("corner"))
        click.setX(area.right() - 50);
    if (where == QLatin1String("bottom") || where == QLatin1String("corner"))
        click.setY(area.bottom() - 50);

    Page page;
    page.row->setMediaLocation(0x2);
    // The local point (10, 10) differs from the global one on purpose: the expected place is
    // worked out from click, so using the wrong one would show.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), click);
    QSignalSpy right(page.row, &DownloadedOperateWd::sRightClickedItem);
    QApplication::sendEvent(page.row, &event);
    QCOMPARE(right.count(), 1);
    DownloadedMenu *menu = lastMenu<DownloadedMenu>(page.row);
    QVERIFY(menu);

    // The clamp uses the fitted 232 x 323 with its 20-pixel shadow band,
    // before the items are trimmed; the panel lies inside the band.
    QPoint expected = click - QPoint(9, 9);
    // Example: with right() at 1919 the click is at x 1869 and the menu would start at 1860. As
    // 1860 + 232 is 2092, past the edge, it starts at 1687 instead. The inside case needs no clamp
    // and stays at (391, 291).
    if (expected.x() + 232 > area.right())
        expected.setX(area.right() - 232);
    if (expected.y() + 323 > area.bottom())
        expected.setY(area.bottom() - 323);
    // The panel is expected 20 pixels inside that corner with or without a compositor, so the
    // missing band does not make the menu jump.
    QCOMPARE(menu->mainFrameGeometry().topLeft(), expected + QPoint(20, 20));
    QVERIFY(menu->geometry().right() <= area.right());
    QVERIFY(menu->geometry().bottom() <= area.bottom());
}

void TestDownloadedMenus::maximizedWindowShiftsLeft()
{
    QWidget mainWindow;
    g_mainWindow = &mainWindow;
    Page page;

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(1000, 300));
    QApplication::sendEvent(page.row, &event);
    // A main window that is not maximized gives the plain offset of 9 each way: (991, 291).
    QCOMPARE(lastMenu<DownloadedMenu>(page.row)->pos(), QPoint(1000 - 9, 291));

    mainWindow.setWindowState(Qt::WindowMaximized);
    // mainWindow is never shown; setting the state is enough for isMaximized() to report it.
    QVERIFY(mainWindow.isMaximized());
    QApplication::sendEvent(page.row, &event);
    // Maximized, the menu goes a further 186 to the left: 1000 - 186 - 9 = 805. The height on
    // screen does not change.
    QCOMPARE(lastMenu<DownloadedMenu>(page.row)->pos(), QPoint(805, 291));

    // The More button opens it at its own corner, shifted the same way.
    page.row->onMoreBtnClicked();
    QWidget *more = page.row->findChild<QWidget *>(QStringLiteral("downloadedMoreBtn"));
    // pos() is in the parent's coordinates, so the parent has to do the mapping to the screen.
    const QPoint corner = more->parentWidget()->mapToGlobal(more->pos());
    const QPoint expected = QPoint(corner.x() - 186 - 9, corner.y() - 9);
    const QRect area = workArea();
    // qMin() applies the same right and bottom clamp as in placement(), since the button's place
    // on the screen is not fixed by the test.
    QCOMPARE(lastMenu<DownloadedMenu>(page.row)->pos(),
             QPoint(qMin(expected.x(), area.right() - 232), qMin(expected.y(), area.bottom() - 323)));
    // mainWindow is local to this function, so the shared pointer is cleared before it is
    // destroyed.
    g_mainWindow = nullptr;
}

void TestDownloadedMenus::companionPages_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QString>("tags");
    // The two companions share their pages and differ in the td value: Brantoli has music_more,
    // Lorvinta has its own. The product itself and an empty name get an empty string for both
    // tools.
    QTest::newRow("Brantoli") << "Brantoli" << "https://www.fennoric.example/lyric-finder/?td=music_more"
                              << "https://www.marquell.example/marquell/?td=music_more";
    QTest::newRow("Lorvinta") << "Lorvinta" << "https://www.fennoric.example/lyric-finder/?td=lorvinta_more"
                              << "https://www.marquell.example/marquell/?td=lorvinta_more";
    QTest::newRow("this product") << "Velkora" << "" << "";
    QTest::newRow("no name") << "" << "" << "";
}

void TestDownloadedMenus::companionPages()
{
    QFETCH(QString, appName);
    QFETCH(QString, lyrics);
    QFETCH(QString, tags);
    QCOMPARE(DownloadedOperateWd::companionToolUrl(DownloadedOperateWd::LyricsFinder, appName), lyrics);
    QCOMPARE(DownloadedOperateWd::companionToolUrl(DownloadedOperateWd::TagEditor, appName), tags);
}

// The window a row's menu came from is active again once the menu closes:
// no row looks chosen that the user did not choose.
void TestDownloadedMenus::closedMenuLeavesNoRowSelected()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new DownloadBaseListWidget(&window);
    useLightSelection(list);
    layout->addWidget(list);
    QList<DownloadedOperateWd *> rows;
    for (int i = 0; i < 3; ++i) {
        auto *entry = new QListWidgetItem(list);
        entry->setSizeHint(QSize(900, 60));
        rows << new DownloadedOperateWd(i + 1, entry, &window);
        list->setItemWidget(entry, rows.last());
    }
    window.resize(1000, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    // Taken once the window is active, because an inactive window may paint differently; the
    // picture after the menu is compared with it pixel by pixel.
    const QImage before = list->viewport()->grab().toImage();

    rows.last()->onMenu(window.mapToGlobal(QPoint(600, 200)));
    DownloadedMenu *menu = lastMenu<DownloadedMenu>(rows.last());
    QVERIFY(menu);
    // Activating the menu makes the window really lose its active state, so that coming back to it
    // is part of the test.
    menu->activateWindow();
    QTRY_VERIFY(menu->isActiveWindow());
    menu->close();
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    // Gives delayed work after the menu's closing time to run, so a late selection would be
    // caught.
    QVERIFY(runTimersDueWithin(60));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->viewport()->grab().toImage(), before);
    // Qt's item views can choose a current item by themselves when they gain the focus, without
    // selecting it, so this is checked separately from the selection.
    QCOMPARE(list->currentRow(), -1);
}

QTEST_MAIN(TestDownloadedMenus)
#include "tst_downloaded_menus.moc"
