/*
 * Checks the styled combo boxes against a plain QComboBox: style sheets, popup size and place,
 * arrow pictures, layout and painting. makeBox builds a box from its class name, so one test body
 * can run over several kinds as data rows. Shown puts the box in a host window at a fixed place,
 * and most tests fill it, show it and then read geometry, sheets or grabbed pixels. What is read
 * before the show can differ from what is read after it, so the order of these steps matters. The
 * expected sheets are kept here as whole texts and compared character for character.
 */
#include "app/AppConfig.h"
#include "widgets/ComboView.h"
#include "widgets/IconDropdown.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdIconDropdownGray.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>
#include <QLabel>
#include <QLayout>

namespace {

// The kind is matched by exact class name. Any other name, "QComboBox" included, falls through to
// a plain box, which the data tables use as the control case, so a misspelt kind would quietly
// test the wrong class.
QComboBox *makeBox(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("IconDropdown"))
        return new IconDropdown(parent);
    if (kind == QLatin1String("StdIconDropdown"))
        return new StdIconDropdown(parent);
    if (kind == QLatin1String("StdIconDropdownGray"))
        return new StdIconDropdownGray(parent);
    return new QComboBox(parent);
}

// The full sheet text expected for a given popup margin: iconDefault(6) puts "margin: 6px 0 0 0"
// into the QListView rule. The tests compare and concatenate this string whole, so even a changed
// space or a missing blank between two rules fails them.
QString iconDefault(int margin)
{
    return QStringLiteral(
               "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; "
               "border: 1px solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } "
               "IconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
               "IconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); "
               "font-size: 14px; border-radius: 4px; margin: %1px 0 0 0;}"
               "IconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
               "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid "
               "rgba(0,0,0,0.05); }"
               "IconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }")
        .arg(margin);
}

// The gray box's counterpart to iconDefault, with the margin put in at the same kind of place. It
// must match the widget's own text exactly, down to the double space after the font size.
QString grayDefault(int margin)
{
    return QStringLiteral(
               "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; "
               "padding-left: 12px; border: 1px solid rgba(243,243,243,1); font-size: 14px;  } "
               "StdIconDropdownGray::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
               "StdIconDropdownGray QListView { background-color: #FFF; border:1px solid rgba(243,243,243,1); "
               "font-size: 14px; border-radius: 4px; margin: %1px 0 0 0;}"
               "StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
               "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid "
               "rgba(0,0,0,0.05); background-color: rgba(247,247,247,1); }"
               "StdIconDropdownGray QListView::item:selected { background-color: rgba(255,255,255,1); }")
        .arg(margin);
}

QImage imageOf(const QString &path)
{
    // Loaded through a QPixmap because labelImage also reads from one: QImage equality compares
    // the format as well as the pixels, so both sides should take the same route.
    return QPixmap(path).toImage();
}

QImage labelImage(const QLabel *label)
{
    // Qt::ReturnByValue selects the overload that returns a pixmap rather than a pointer. A label
    // without a pixmap gives a null image, which equals no loaded arrow picture.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// The arrow label is the box's last child label.
QLabel *arrowOf(QComboBox *box)
{
    // Direct children only, so that labels deeper down, such as any inside the popup, are not
    // taken for the arrow.
    const QList<QLabel *> labels = box->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? nullptr : labels.last();
}

// A host window with one box in it at a fixed place, outside any layout. The box is a child of the
// host and is deleted with it, so a test only has to keep the Shown on its stack.
struct Shown
{
    QWidget host;
    QComboBox *box;

    explicit Shown(const QString &kind, int height = 30)
    {
        host.resize(300, 100);
        box = makeBox(kind, &host);
        // The host is still hidden here, so Qt holds the box's resize event back until the first
        // show. Whatever the box works out on a resize is therefore not seen before show().
        box->setGeometry(10, 10, 200, height);
    }
    // Waits until the window is really on screen and returns false if that times out, so callers
    // wrap it in QVERIFY.
    bool show()
    {
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }
};

// viewOptions() is protected in the view classes; the using declaration makes it public so that a
// test can read the options without painting.
class ViewProbe : public ComboView
{
public:
    using ComboView::viewOptions;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs each test with the slot
// of the same name plus "_data", which supplies its rows.
class TestDropdowns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void constructionSetsPopupAndAnimation();
    void wheelLeavesIndex_data();
    void wheelLeavesIndex();
    void iconDropdownSheetGrowsWithHeight();
    void sheetMerge();
    void popupMinimumHeight_data();
    void popupMinimumHeight();
    void closedBoxPaintsNoIcon_data();
    void closedBoxPaintsNoIcon();
    void popupIconsAtTheRight();
    void arrowFollowsPopup();
    void layoutSizes();
    void popupOpensBelowTheBox_data();
    void popupOpensBelowTheBox();
    void popupDrawsNoFocusFrame();
    void popupOpensAboveAtTheScreenBottom();
};

void TestDropdowns::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, so none of them runs without the
    // configuration.
    QVERIFY(loadAppConfig());
}

void TestDropdowns::constructionSetsPopupAndAnimation()
{
    // Switched on first, so that finding it off afterwards proves the constructor did it. The
    // setting belongs to the whole application, so building one such box stops the animation for
    // every combo box in the process.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
    StdIconDropdown box;
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
    QCOMPARE(box.maxVisibleItems(), 6);
    QVERIFY(dynamic_cast<ComboView *>(box.view()));
    // The view's window is the popup container that QComboBox makes around its list; the
    // frameless, shadowless and translucent settings belong on that window, not on the list.
    QWidget *popup = box.view()->window();
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
}

void TestDropdowns::wheelLeavesIndex_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("IconDropdown") << "IconDropdown" << true;
    QTest::newRow("StdIconDropdown") << "StdIconDropdown" << true;
    QTest::newRow("StdIconDropdownGray") << "StdIconDropdownGray" << true;
    // The same event does move a plain combo box.
    QTest::newRow("QComboBox") << "QComboBox" << false;
}

void TestDropdowns::wheelLeavesIndex()
{
    QFETCH(QString, kind);
    QFETCH(bool, keeps);

    Shown shown(kind);
    shown.box->addItems({"a", "b", "c"});
    // The middle item, so that a step either way would show.
    shown.box->setCurrentIndex(1);
    QVERIFY(shown.show());

    const QPoint pos(20, 15);
    // One wheel notch towards the user: -120 is 15 degrees in eighths of a degree. The plain box
    // goes from index 1 to 2 on it.
    QWheelEvent wheel(pos, shown.box->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.box, &wheel);
    QCOMPARE(shown.box->currentIndex() == 1, keeps);
    // The event must also be left unaccepted: Qt then offers it to the parent widget, so a page
    // around the box can still scroll.
    if (keeps)
        QVERIFY(!wheel.isAccepted());
}

void TestDropdowns::iconDropdownSheetGrowsWithHeight()
{
    Shown shown(QStringLiteral("IconDropdown"));
    QCOMPARE(shown.box->styleSheet(), iconDefault(6));
    QVERIFY(shown.show());
    QCOMPARE(shown.box->styleSheet(), iconDefault(6));

    shown.box->resize(200, 40);
    // The sheet for the new height goes in front and the earlier one stays behind it. Heights 30,
    // 40 and 41 expect margins 6, 8 and 8, which is a fifth of the height in whole numbers.
    QCOMPARE(shown.box->styleSheet(), iconDefault(8) + iconDefault(6));
    shown.box->resize(200, 41);
    // At 41 the margin is still 8 and that text is already in the sheet, so nothing is added a
    // second time.
    QCOMPARE(shown.box->styleSheet(), iconDefault(8) + iconDefault(6));
}

void TestDropdowns::sheetMerge()
{
    IconDropdown icon;
    const QString own = QStringLiteral("IconDropdown { color: red; }");
    icon.setStyleSheet(own);
    // The default is put in front of the owner's sheet, not replaced by it.
    QCOMPARE(icon.styleSheet(), iconDefault(6) + own);
    // The default sits at the end here, which shows that it is looked for anywhere in the text: a
    // sheet that already holds it is kept as it is.
    const QString holding = own + iconDefault(6);
    icon.setStyleSheet(holding);
    QCOMPARE(icon.styleSheet(), holding);

    StdIconDropdownGray gray;
    QCOMPARE(gray.styleSheet(), grayDefault(6));
    gray.setStyleSheet(own);
    QCOMPARE(gray.styleSheet(), grayDefault(6) + own);

    // This class has no default sheet, so what the owner sets is what stays, the empty sheet
    // included.
    StdIconDropdown plain;
    QVERIFY(plain.styleSheet().isEmpty());
    plain.setStyleSheet(own);
    QCOMPARE(plain.styleSheet(), own);
    plain.setStyleSheet(QString());
    QVERIFY(plain.styleSheet().isEmpty());
}

// The minimum is 28 for each row plus 10: no items give 10, one gives 38, two give 66. Twenty
// items count as only eight rows, 8 * 28 + 10 = 234. The 28 is the item height in the sheet.
void TestDropdowns::popupMinimumHeight_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("minimum");
    QTest::newRow("empty") << 0 << 10;
    QTest::newRow("one") << 1 << 38;
    QTest::newRow("two") << 2 << 66;
    QTest::newRow("twenty") << 20 << 234;
}

void TestDropdowns::popupMinimumHeight()
{
    QFETCH(int, items);
    QFETCH(int, minimum);

    Shown shown(QStringLiteral("IconDropdown"));
    auto *box = static_cast<IconDropdown *>(shown.box);
    for (int i = 0; i < items; ++i)
        box->addItem(QStringLiteral("item %1").arg(i), i);
    QCOMPARE(box->count(), items);
    // Looks at the last item's data, 19 for twenty items. An empty box has no item 0, but its
    // invalid variant converts to 0, so the same line holds for it.
    QCOMPARE(box->itemData(items ? items - 1 : 0).toInt(), items ? items - 1 : 0);
    // Laying the box out (as its owner does) brings a change event.
    QVERIFY(shown.show());
    QCOMPARE(box->view()->window()->minimumHeight(), minimum);
}

void TestDropdowns::closedBoxPaintsNoIcon_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("iconPainted");
    QTest::newRow("IconDropdown") << "IconDropdown" << false;
    QTest::newRow("StdIconDropdown") << "StdIconDropdown" << false;
    QTest::newRow("StdIconDropdownGray") << "StdIconDropdownGray" << false;
    QTest::newRow("QComboBox") << "QComboBox" << true;
}

void TestDropdowns::closedBoxPaintsNoIcon()
{
    QFETCH(QString, kind);
    QFETCH(bool, iconPainted);

    Shown shown(kind);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    shown.box->addItem(QIcon(red), QStringLiteral("with icon"));
    shown.box->setIconSize(QSize(16, 16));
    QVERIFY(shown.show());

    const QImage picture = shown.box->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == QColor(Qt::red))
                ++redPixels;
    // A fully painted icon gives 16 * 16 = 256 pure red pixels. The limit of 100 leaves room for
    // one that is partly clipped, and the plain box proves that the count does find a painted
    // icon.
    QCOMPARE(redPixels > 100, iconPainted);
}

void TestDropdowns::popupIconsAtTheRight()
{
    ViewProbe view;
    const QStyleOptionViewItem options = view.viewOptions();
    QCOMPARE(options.decorationPosition, QStyleOptionViewItem::Right);
    QCOMPARE(options.displayAlignment, Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(options.decorationAlignment, Qt::AlignRight | Qt::AlignCenter);
}

void TestDropdowns::arrowFollowsPopup()
{
    const QImage down = imageOf(QStringLiteral(":/image/std_dropdown.png"));
    const QImage up = imageOf(QStringLiteral(":/image/std_dropup.png"));
    // A picture that failed to load would have size 0 by 0. The sizes and the inequality below
    // make sure that the later comparisons can tell an open arrow from a closed one.
    QCOMPARE(down.size(), QSize(8, 5));
    QCOMPARE(up.size(), QSize(8, 5));
    QVERIFY(down != up);

    for (const QString &kind : {QStringLiteral("IconDropdown"), QStringLiteral("StdIconDropdownGray")}) {
        Shown shown(kind);
        shown.box->addItems({"a", "b"});
        QVERIFY(shown.show());
        QLabel *arrow = arrowOf(shown.box);
        QVERIFY(arrow);
        QCOMPARE(labelImage(arrow), down);

        // A press without a release is enough, as QComboBox opens its popup on the press. The
        // arrow is compared at once, while the list's appearance is waited for.
        QTest::mousePress(shown.box, Qt::LeftButton, {}, QPoint(20, 15));
        QCOMPARE(labelImage(arrow), up);
        QTRY_VERIFY(shown.box->view()->isVisible());
        shown.box->hidePopup();
        QCOMPARE(labelImage(arrow), down);
    }

    // StdIconDropdown keeps the arrow its owner gives, open or closed.
    Shown plain(QStringLiteral("StdIconDropdown"));
    plain.box->addItems({"a", "b"});
    auto *box = static_cast<StdIconDropdown *>(plain.box);
    // Unlike both arrow pictures in size and colour, so that any swap by the box would be noticed.
    QPixmap own(20, 20);
    own.fill(Qt::blue);
    box->setArrowPixmap(own);
    QVERIFY(plain.show());
    QLabel *arrow = arrowOf(box);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(labelImage(arrow), own.toImage());
    box->hidePopup();
    QCOMPARE(labelImage(arrow), own.toImage());
}

void TestDropdowns::layoutSizes()
{
    Shown icon(QStringLiteral("IconDropdown"), 40);
    Shown gray(QStringLiteral("StdIconDropdownGray"), 42);
    Shown plain(QStringLiteral("StdIconDropdown"), 42);
    // These are the sizes from construction, read while the resize to 40 or 42 is still pending.
    // The checks after show() see what the boxes work out from their real height; for the two
    // boxes 42 high, the side margins become 21, half of it.
    QCOMPARE(arrowOf(icon.box)->size(), QSize(8, 5));
    QCOMPARE(arrowOf(gray.box)->size(), QSize(20, 20));
    QCOMPARE(gray.box->layout()->contentsMargins(), QMargins(15, 0, 7, 0));
    QVERIFY(icon.show() && gray.show() && plain.show());

    QCOMPARE(arrowOf(icon.box)->size(), QSize(12, 12));
    QCOMPARE(icon.box->layout()->contentsMargins(), QMargins(10, 0, 4, 0));
    QCOMPARE(arrowOf(gray.box)->size(), QSize(8, 5));
    QCOMPARE(gray.box->layout()->contentsMargins(), QMargins(21, 0, 21, 0));
    QCOMPARE(arrowOf(plain.box)->size(), QSize(20, 20));
    QCOMPARE(plain.box->layout()->contentsMargins(), QMargins(21, 0, 21, 0));

    // The icon label appears with its pixmap, sized 2h/3 in the Std boxes.
    auto *std = static_cast<StdIconDropdown *>(plain.box);
    QPixmap dot(10, 10);
    dot.fill(Qt::green);
    std->setIconPixmap(dot);
    // The icon label is the first direct child label and the arrow the last, so the order in which
    // the box creates them matters to these tests.
    QLabel *iconLabel = std->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).first();
    QVERIFY(!iconLabel->isHidden());
    // 2 * 42 / 3 = 28. The maximum size is what is checked, as the pixmap itself is only 10 by 10.
    QCOMPARE(iconLabel->maximumSize(), QSize(28, 28));
}

void TestDropdowns::popupOpensBelowTheBox_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("IconDropdown") << "IconDropdown";
    QTest::newRow("StdIconDropdown") << "StdIconDropdown";
    QTest::newRow("StdIconDropdownGray") << "StdIconDropdownGray";
}

void TestDropdowns::popupOpensBelowTheBox()
{
    QFETCH(QString, kind);

    Shown shown(kind);
    // Away from the screen's bottom edge, so that there is room for four rows below the box.
    shown.host.move(100, 100);
    shown.box->addItems({"a", "b", "c", "d"});
    QVERIFY(shown.show());
    QTest::mouseClick(shown.box, Qt::LeftButton, {}, QPoint(20, 15));
    QAbstractItemView *list = shown.box->view();
    QTRY_VERIFY(list->isVisible());

    // The list starts under the box, so the box and its flipped arrow stay
    // in sight, and it is as wide as the box.
    const QRect box(shown.box->mapToGlobal(QPoint(0, 0)), shown.box->size());
    const QRect shownList(list->mapToGlobal(QPoint(0, 0)), list->size());
    // Both rectangles are in global coordinates, as the popup is a window of its own.
    // QRect::bottom() is the last row inside the rectangle: for a box covering rows 10 to 39, the
    // list may start at 40 at the earliest.
    QVERIFY2(shownList.top() > box.bottom(), qPrintable(QStringLiteral("%1 <= %2").arg(shownList.top()).arg(box.bottom())));
    QVERIFY(qAbs(shownList.left() - box.left()) <= 1);
    QVERIFY(qAbs(shownList.width() - box.width()) <= 2);
    // Every row is in sight, without a scroll bar.
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);

    // No square frame around the list: Qt's menu panel is kept out by the
    // mask, the window's own frame is off, and the list casts a shadow.
    auto *popup = qobject_cast<QFrame *>(list->window());
    QVERIFY(popup);
    QCOMPARE(popup->frameShape(), QFrame::NoFrame);
    // An empty region would mean that no mask is set.
    QVERIFY(!popup->mask().isEmpty());
    const QImage window = popup->grab().toImage();
    const QPoint listTopLeft = list->mapTo(popup, QPoint(0, 0));
    // Just below the middle of the list's lower edge, inside the popup but outside the list, so
    // anything painted there is the shadow. The popup's corner pixel, where a square frame would
    // show, must stay fully transparent.
    const QPoint underList = listTopLeft + QPoint(list->width() / 2, list->height() + 2);
    QVERIFY(qAlpha(window.pixel(underList)) > 0);
    QCOMPARE(qAlpha(window.pixel(0, 0)), 0);
    shown.box->hidePopup();
}

void TestDropdowns::popupDrawsNoFocusFrame()
{
    // The current row painted with and without the focus state looks the
    // same: the selection marks it, a focus rectangle does not.
    ComboView view;
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("MP4 1080P")));
    view.setModel(&model);
    QStyleOptionViewItem option;
    // Takes palette, font and state from the view; the rectangle and the selected state are then
    // set by hand, as the view is never shown.
    option.initFrom(&view);
    option.rect = QRect(0, 0, 120, 28);
    option.state |= QStyle::State_Selected | QStyle::State_Enabled;
    // Each call paints a fresh copy of the option on a fresh white image through the view's own
    // delegate, so the extra state is the only difference between two pictures.
    const auto paint = [&](QStyle::State extra) {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem item(option);
        item.state |= extra;
        view.itemDelegate()->paint(&painter, item, model.index(0, 0));
        return image;
    };
    QCOMPARE(paint(QStyle::State_HasFocus), paint(QStyle::State_None));
}

void TestDropdowns::popupOpensAboveAtTheScreenBottom()
{
    // No room below the box: the list opens above it, still clear of it.
    Shown shown(QStringLiteral("IconDropdown"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The box lies 10 below the host's top and is 30 high, so at most 21 pixel rows stay free
    // under it, less than a single 28 pixel item.
    shown.host.move(screen.left() + 100, screen.bottom() - 60);
    shown.box->addItems({"a", "b", "c", "d", "e", "f"});
    QVERIFY(shown.show());
    QTest::mouseClick(shown.box, Qt::LeftButton, {}, QPoint(20, 15));
    QAbstractItemView *list = shown.box->view();
    QTRY_VERIFY(list->isVisible());
    const QRect box(shown.box->mapToGlobal(QPoint(0, 0)), shown.box->size());
    const QRect shownList(list->mapToGlobal(QPoint(0, 0)), list->size());
    QVERIFY2(shownList.bottom() < box.top(), qPrintable(QStringLiteral("%1 >= %2").arg(shownList.bottom()).arg(box.top())));
    // Opening above must not push the list past another screen edge either.
    QVERIFY(screen.contains(shownList));
    shown.box->hidePopup();
}

// Creates the QApplication that the widgets and pixmaps need before any test slot runs.
QTEST_MAIN(TestDropdowns)
#include "tst_dropdowns.moc"
