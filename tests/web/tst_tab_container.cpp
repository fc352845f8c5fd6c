/*
 * Drives the tab strip and the page container with synthetic mouse events and checks geometry,
 * colours, signal order and page visibility. Some tests build a bare strip and look at its heads;
 * the others use a fixture that pairs a container with its pages, where a click on a head or close
 * button travels from strip to container by signal and ends in a page being shown, hidden or given
 * up. Qt Test runs the private slots in declaration order, initTestCase first. Expected positions
 * are plain pixel numbers, so a change to the layout constants has to be matched here.
 */
#include "app/TextHelpers.h"
#include "web/TabHeadBtnContainerWd.h"
#include "web/TabHeaderBtnWd.h"
#include "web/TabWidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns the heads in child order, which matches tab order here because the tests append their
// tabs. A closed head stays a child until its delayed deletion, so it still takes an index in this
// list although the strip no longer counts it.
QList<TabHeaderBtnWd *> headsOf(QWidget *strip)
{
    return strip->findChildren<TabHeaderBtnWd *>(QString(), Qt::FindDirectChildrenOnly);
}

// The lookup goes by object name, so the name given in the head and the one here have to change
// together; a mismatch yields null.
QPushButton *closeButtonOf(TabHeaderBtnWd *head)
{
    return head->findChild<QPushButton *>(QStringLiteral("tabCloseBtn"));
}

QLabel *titleLabelOf(TabHeaderBtnWd *head)
{
    return head->findChild<QLabel *>(QStringLiteral("tabtitleLab"));
}

// A container with n plain pages, shown.
struct Fixture
{
    explicit Fixture(int n)
    {
        tabs.resize(800, 500);
        // Each added tab becomes current, so a fixture of n starts on its last page: with three
        // tabs, index 2 and page2.
        for (int i = 0; i < n; ++i) {
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i));
            pages.append(page);
            tabs.addNewTab(page);
        }
        tabs.show();
    }
    TabHeadBtnContainerWd *strip() const { return tabs.headContainer(); }
    TabWidget tabs;
    // Guarded pointers, since the container becomes the parent of the pages: an entry that turns
    // null tells a test that its page was deleted.
    QList<QPointer<QWidget>> pages;
};

} // namespace

class TstTabContainer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void headLayout_data();
    void headLayout();
    void squeezedHeadHidesIcon();
    void closingOnlyTabSignalsInOrder();
    void emptyContainerRefilledFromSignal();
    void closingTabBeforeCurrent();
    void titles_data();
    void titles();
    void titleOfUnknownPageIgnored();
    void currentTabOutOfRangeHidesAll();
    void nestedSwitchRefused();
    void releaseOutsideStillClicks();
    void currentAndHoverShapes();
};

void TstTabContainer::initTestCase()
{
    // The delay is static and so holds for the strips of all tests. 50 ms lets a test see the
    // closed head hidden but alive, and is short enough for QTRY_VERIFY to see it go.
    TabHeadBtnContainerWd::setHeadDeleteDelay(50);
}

// 38 px of the strip stay free of heads and the rest is shared out, up to 125 px each. 20 heads in
// 1000: 962 / 20 = 48. 3 heads: 962 / 3 = 320, cut to 125. 1 head in 100: 62. Neighbours overlap
// by 1 px, so the lefts advance by width minus one: 8, 55, 102.
void TstTabContainer::headLayout_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("heads");
    QTest::addColumn<int>("headWidth");
    QTest::addColumn<QList<int>>("lefts"); // of the first heads
    QTest::addColumn<int>("addLeft");

    // Squeezed, the add button sits at strip width minus 38, here 962. With room to spare it
    // follows the heads instead: the third one covers 256 to 380 and the button starts at 392.
    QTest::newRow("20 in 1000 squeezed") << 1000 << 20 << 48 << QList<int>{8, 55, 102} << 962;
    QTest::newRow("3 in a wide strip") << 1000 << 3 << 125 << QList<int>{8, 132, 256} << 392;
    QTest::newRow("1 in 100") << 100 << 1 << 62 << QList<int>{8} << 62;
}

void TstTabContainer::headLayout()
{
    QFETCH(int, stripWidth);
    QFETCH(int, heads);
    QFETCH(int, headWidth);
    QFETCH(QList<int>, lefts);
    QFETCH(int, addLeft);

    // This strip is never shown, so the heads must get their geometry without help from a show
    // event.
    TabHeadBtnContainerWd strip;
    strip.resize(stripWidth, 38);
    for (int i = 0; i < heads; ++i)
        strip.addNewTab(QString());
    const QList<TabHeaderBtnWd *> list = headsOf(&strip);
    QCOMPARE(list.size(), heads);
    for (int i = 0; i < lefts.size(); ++i)
        QCOMPARE(list.at(i)->x(), lefts.at(i));
    for (TabHeaderBtnWd *head : list) {
        QCOMPARE(head->width(), headWidth);
        QCOMPARE(head->y(), 2);
        QCOMPARE(head->height(), 36);
    }
    QCOMPARE(strip.findChild<QPushButton *>(QStringLiteral("addButton"))->x(), addLeft);
    QCOMPARE(strip.currentIndex(), heads - 1);
}

void TstTabContainer::squeezedHeadHidesIcon()
{
    TabHeadBtnContainerWd strip;
    strip.resize(1000, 38);
    // Needed for the icon checks: isVisible() is false for a child whose parent is not shown.
    strip.show();
    for (int i = 0; i < 20; ++i)
        strip.addNewTab(QString());
    // 48 px: the close button starts at 23, so the icon still shows.
    TabHeaderBtnWd *head = headsOf(&strip).first();
    // QRect::right() is the last column inside the rectangle. In a 48 px head that column is 47,
    // so the button ends at 42 with 5 px free after it, and the title ends at 22, right before the
    // button's start.
    QCOMPARE(closeButtonOf(head)->geometry().right(), head->width() - 1 - 5);
    QVERIFY(head->findChild<QLabel *>(QStringLiteral("tabIconLab"))->isVisible());
    QCOMPARE(titleLabelOf(head)->geometry().right(), closeButtonOf(head)->x() - 1);
    strip.resize(500, 38); // 462 / 20 = 23 px per head
    // A shown widget gets its resize event at once, so the new width can be read without running
    // the event loop.
    QCOMPARE(head->width(), 23);
    QVERIFY(!head->findChild<QLabel *>(QStringLiteral("tabIconLab"))->isVisible());
}

void TstTabContainer::closingOnlyTabSignalsInOrder()
{
    Fixture f(1);
    QStringList order;
    // Recorded ahead of the container's own slot, which runs inside the
    // emission.
    disconnect(f.strip(), &TabHeadBtnContainerWd::removeTabWd, &f.tabs, &TabWidget::removeTab);
    // Qt calls slots in the order they were connected, so this has to stand between the disconnect
    // and the reconnect. Otherwise removeTab would run first and its signals would land in the
    // list ahead of removeTabWd(0).
    connect(f.strip(), &TabHeadBtnContainerWd::removeTabWd, this, [&](int i) { order << QStringLiteral("removeTabWd(%1)").arg(i); });
    connect(f.strip(), &TabHeadBtnContainerWd::removeTabWd, &f.tabs, &TabWidget::removeTab);
    connect(&f.tabs, &TabWidget::tabWidgetIsEmpty, this, [&] { order << QStringLiteral("tabWidgetIsEmpty"); });
    connect(&f.tabs, &TabWidget::tabWdClosed, this, [&](QWidget *page) {
        order << QStringLiteral("tabWdClosed(%1)").arg(page->objectName());
    });
    QSignalSpy announced(f.strip(), &TabHeadBtnContainerWd::currentIndexChanged);

    // Guarded because the head outlives the click: it must be hidden yet alive right after it, and
    // null once the delay has passed.
    QPointer<TabHeaderBtnWd> head = headsOf(f.strip()).first();
    QTest::mouseClick(closeButtonOf(head), Qt::LeftButton);

    QCOMPARE(order, (QStringList{"removeTabWd(0)", "tabWidgetIsEmpty", "tabWdClosed(page0)"}));
    QVERIFY(head && head->isHidden());
    QCOMPARE(f.strip()->count(), 0);
    QCOMPARE(f.strip()->currentIndex(), -1);
    // Running empty announces no new index; tabWidgetIsEmpty is what tells the owner.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(f.tabs.tabCount(), 0);
    // The page is the owner's now: neither deleted nor re-parented.
    QVERIFY(f.pages.first());
    QCOMPARE(f.pages.first()->parentWidget(), &f.tabs);
    QTRY_VERIFY(!head);
}

void TstTabContainer::emptyContainerRefilledFromSignal()
{
    Fixture f(1);
    QPointer<QWidget> fresh;
    // tabWidgetIsEmpty comes before tabWdClosed, so this slot adds a page while the old one's
    // removal is still under way. The rest of that removal must leave the newcomer alone: one tab,
    // index 0, page visible.
    connect(&f.tabs, &TabWidget::tabWidgetIsEmpty, this, [&] {
        fresh = new QWidget;
        f.tabs.addNewTab(fresh);
    });
    QSignalSpy current(&f.tabs, &TabWidget::currentWidgetChanged);
    QTest::mouseClick(closeButtonOf(headsOf(f.strip()).first()), Qt::LeftButton);

    QCOMPARE(f.tabs.tabCount(), 1);
    QCOMPARE(f.tabs.currentWidget(), fresh.data());
    QVERIFY(fresh->isVisible());
    QCOMPARE(f.strip()->count(), 1);
    QCOMPARE(f.strip()->currentIndex(), 0);
    // Once from adding, once more when the strip re-announces its index.
    QCOMPARE(current.count(), 2);
    // The value does not go down on removal: one tab from the fixture and one from the slot make
    // 2, with a single tab left.
    QCOMPARE(f.tabs.getTabAddIndex(), 2);
}

void TstTabContainer::closingTabBeforeCurrent()
{
    Fixture f(3);
    f.tabs.setCurrentTab(1);
    QTest::mouseClick(closeButtonOf(headsOf(f.strip()).first()), Qt::LeftButton);

    // Position 1 stays current: the page that slid into it shows.
    QCOMPARE(f.strip()->currentIndex(), 1);
    QCOMPARE(f.tabs.currentWidget(), f.pages.at(2).data());
    QVERIFY(f.pages.at(2)->isVisible());
    QVERIFY(!f.pages.at(1)->isVisible());
    // With page0 gone, page1 has moved from position 1 to 0 and page2 from 2 to 1.
    QCOMPARE(f.tabs.getTabWidgetIndex(f.pages.at(1)), 0);

    // Closing the current last tab makes the new last one current.
    QTest::mouseClick(closeButtonOf(headsOf(f.strip()).at(2)), Qt::LeftButton);
    QCOMPARE(f.strip()->currentIndex(), 0);
    QCOMPARE(f.tabs.currentWidget(), f.pages.at(1).data());
    QVERIFY(f.pages.at(1)->isVisible());
}

void TstTabContainer::titles_data()
{
    // An empty label tells titles() to work out the expected text itself, since the place of a cut
    // depends on the font. The tool tip column holds escaped text, because tool tips are built as
    // HTML while the label shows plain text.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("toolTipText");
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty") << QString() << QString() << "All Sites" << QString();
    // The word Title itself is replaced by "All Sites" in the stored title as well, whereas an
    // empty title changes just what is shown and stays empty in storage.
    QTest::newRow("Title") << "Title" << "All Sites" << "All Sites" << "All Sites";
    QTest::newRow("page title") << "Cats & dogs" << "Cats & dogs" << "Cats &amp; dogs" << "Cats & dogs";
    QTest::newRow("markup stays text") << "<b>x</b>" << "<b>x</b>" << "&lt;b&gt;x&lt;/b&gt;" << "<b>x</b>";
    // Empty label: the title elided to the label's width.
    QTest::newRow("long title elided") << QString(60, QLatin1Char('w')) << QString()
                                       << QString(60, QLatin1Char('w')) << QString(60, QLatin1Char('w'));
}

void TstTabContainer::titles()
{
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(QString, toolTipText);
    QFETCH(QString, stored);

    // The title goes to the second of two tabs, so a page matched to the wrong head shows up in
    // the last check.
    Fixture f(2);
    f.tabs.setTabTitle(f.pages.at(1), title);
    TabHeaderBtnWd *head = headsOf(f.strip()).at(1);
    QLabel *titleLabel = titleLabelOf(head);
    // An empty title shows "All Sites" elided to 78 px in the label's font.
    const QString shown = title.isEmpty() ? elideTextRight(QStringLiteral("All Sites"), titleLabel->font(), 78)
        : label.isEmpty() ? elideTextRight(title, titleLabel->font(), titleLabel->contentsRect().width())
                          : label;
    QCOMPARE(titleLabel->text(), shown);
    if (!title.isEmpty() && label.isEmpty()) {
        // Cut with an ellipsis, never through a letter.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(textPixelWidth(shown, titleLabel->font()) <= titleLabel->contentsRect().width());
    }
    QCOMPARE(titleLabel->textFormat(), Qt::PlainText);
    QCOMPARE(head->toolTip(), smallLabelHtml(toolTipText));
    QCOMPARE(head->title(), stored);
    QCOMPARE(closeButtonOf(head)->toolTip(), smallLabelHtml(QStringLiteral("Close")));
    // The other head is untouched.
    QCOMPARE(headsOf(f.strip()).at(0)->title(), QString());
}

void TstTabContainer::titleOfUnknownPageIgnored()
{
    Fixture f(2);
    f.tabs.setTabTitle(f.pages.at(0), QStringLiteral("kept"));
    QWidget stranger;
    // A widget that was not added has no position, and neither call may fall back to an existing
    // head.
    f.tabs.setTabTitle(&stranger, QStringLiteral("stranger"));
    f.tabs.setTabIcon(&stranger, QIcon());
    QCOMPARE(headsOf(f.strip()).at(0)->title(), QStringLiteral("kept"));
    QCOMPARE(headsOf(f.strip()).at(1)->title(), QString());
}

void TstTabContainer::currentTabOutOfRangeHidesAll()
{
    Fixture f(3);
    QSignalSpy changed(&f.tabs, &TabWidget::currentWidgetChanged);
    // Index 5 with three tabs: the pages are hidden, the signal carries the 5 as asked and there
    // is no current widget, yet the strip keeps its index 2.
    f.tabs.setCurrentTab(5);
    for (const auto &page : qAsConst(f.pages))
        QVERIFY(page->isHidden());
    QCOMPARE(f.strip()->currentIndex(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 5);
    QCOMPARE(f.tabs.currentWidget(), nullptr);
}

void TstTabContainer::nestedSwitchRefused()
{
    Fixture f(3);
    int calls = 0;
    connect(&f.tabs, &TabWidget::currentWidgetChanged, this, [&](int index) {
        ++calls;
        if (index == 1)
            f.tabs.setCurrentTab(0);
    });
    // Must be set up before the call that warns. It also makes the warning compulsory: the test
    // fails if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setCurrentTab 0 refused")));
    // The slot asks for tab 0 while the signal for tab 1 is still being delivered. That inner call
    // is refused, so the slot runs once and page1 stays.
    f.tabs.setCurrentTab(1);
    QCOMPARE(calls, 1);
    QCOMPARE(f.tabs.currentWidget(), f.pages.at(1).data());
    // Outside the signal, switching works as before.
    f.tabs.setCurrentTab(0);
    QCOMPARE(f.tabs.currentWidget(), f.pages.at(0).data());
}

void TstTabContainer::releaseOutsideStillClicks()
{
    Fixture f(3);
    TabHeaderBtnWd *head = headsOf(f.strip()).at(0);
    QSignalSpy clicked(head, &TabHeaderBtnWd::clicked);
    QTest::mousePress(head, Qt::LeftButton, Qt::NoModifier, QPoint(30, 15));
    // The release is sent to the head itself though its point lies outside, as happens when a
    // pressed widget holds the mouse. The left press alone decides, and the container moves from
    // page2 to page0.
    QTest::mouseRelease(head, Qt::LeftButton, Qt::NoModifier, QPoint(-200, 300));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.tabs.currentWidget(), f.pages.at(0).data());
    QVERIFY(f.pages.at(0)->isVisible());
    // A right press does not arm it.
    QTest::mousePress(head, Qt::RightButton, Qt::NoModifier, QPoint(30, 15));
    QTest::mouseRelease(head, Qt::RightButton, Qt::NoModifier, QPoint(30, 15));
    QCOMPARE(clicked.count(), 1);
}

void TstTabContainer::currentAndHoverShapes()
{
    TabHeadBtnContainerWd strip;
    strip.resize(800, 38);
    // At 800 px the five heads are 125 wide and start at 8, 132, 256, 380 and 504, which gives the
    // sample points below.
    for (int i = 0; i < 5; ++i)
        strip.addNewTab(QString());
    strip.setCurrentIndex(1, false);
    strip.currentHover(3);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    const QImage image = strip.grab().toImage();
    const QList<TabHeaderBtnWd *> heads = headsOf(&strip);
    auto colourAt = [&](int x, int y) { return QColor(image.pixel(x, y)).name(); };
    const int low = heads.at(0)->geometry().bottom() - 1; // below title and close button

    QCOMPARE(colourAt(heads.at(1)->x() + 40, low), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(heads.at(3)->x() + 40, low), QStringLiteral("#f4f5f6"));
    QCOMPARE(colourAt(heads.at(2)->x() + 40, low), QStringLiteral("#eaeaec"));
    QCOMPARE(colourAt(heads.at(0)->x() + 40, low), QStringLiteral("#eaeaec"));
    // The current tab's foot reaches 6 px beyond its head at the base and
    // covers the separator on its left.
    const QRect current = heads.at(1)->geometry();
    // The current head starts at 132, so this reads x 129 on the bottom row, inside the
    // neighbour's area.
    QCOMPARE(colourAt(current.left() - 3, current.bottom()), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(current.left(), current.center().y() + 8), QStringLiteral("#ffffff"));
    // A separator nobody covers: darker than the strip.
    const QRect last = heads.at(4)->geometry();
    QVERIFY(QColor(image.pixel(last.right(), last.center().y() + 8)).lightness()
            < QColor(QStringLiteral("#eaeaec")).lightness());
    // Unhovered, the hover shape goes.
    strip.currentHover(-1);
    // grab() renders afresh, so the new state appears without waiting for a paint event.
    const QImage after = strip.grab().toImage();
    QCOMPARE(QColor(after.pixel(heads.at(3)->x() + 40, low)).name(), QStringLiteral("#eaeaec"));
}

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included below for the
// meta-object to be defined.
QTEST_MAIN(TstTabContainer)
#include "tst_tab_container.moc"
