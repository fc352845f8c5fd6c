/*
 * Checks the look and behaviour of MenuButton and MenuSubButton through their inner labels, which
 * are found by object name: head for the icon, title, tail, and number for the badge. part()
 * fetches a label and shownColor() tells which single-colour pixmap it holds, so a test can see
 * which icon is in use. Checking a button has to change its own labels and release its siblings.
 * The configuration is loaded once before the tests, and formAndSheet() then changes the badge
 * entry of the global g_colorJson, which stays changed for the tests after it.
 */
#include "app/AppConfig.h"
#include "tests/support/WcagContrast.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuSubButton.h"

#include <QtTest>
#include <QLabel>

namespace {

QPixmap solid(const QColor &color)
{
    // Has to be larger than the point (4, 4) that shownColor() samples.
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return pixmap;
}

QColor shownColor(const QLabel *label)
{
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    // An invalid QColor equals none of the colours the tests compare with, so a missing icon fails
    // the comparison.
    if (pixmap.isNull())
        return QColor();
    return pixmap.toImage().pixelColor(4, 4);
}

QLabel *part(QWidget *button, const char *name)
{
    // Gives null for an unknown name, so the labels' object names are part of what these tests
    // depend on.
    return button->findChild<QLabel *>(QLatin1String(name));
}

// Both are compared as whole strings with a title's style sheet, so spacing and the case of the
// hex digits matter.
const QString kGrey = QStringLiteral("color: #5C5C5C;");
const QString kChecked = QStringLiteral("color: #101417;");

} // namespace

class TestNavButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formAndSheet();
    void exclusiveCheck();
    void subButtonsFollowCheck();
    void iconsFollowCheck();
    void titleColourWithHover();
    void titleReadsOnItsGround();
    void badgeNumber_data();
    void badgeNumber();
    void placing();
    void longTitleElided();
};

void TestNavButtons::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestNavButtons::formAndSheet()
{
    g_colorJson.insert(QStringLiteral("badge"), QStringLiteral("rgb(1, 2, 3)"));
    MenuButton button;
    QCOMPARE(button.objectName(), QStringLiteral("MenuButton"));
    QCOMPARE(button.size(), QSize(200, 32));
    QVERIFY(button.isCheckable());
    QVERIFY(button.autoExclusive());
    // isHidden() tells whether the label itself is hidden; isVisible() would be false for any
    // child of a button that is not shown.
    QVERIFY(part(&button, "tail")->isHidden());
    QVERIFY(part(&button, "number")->isHidden());
    QCOMPARE(part(&button, "number")->text(), QStringLiteral("99+"));
    QCOMPARE(part(&button, "title")->text(), QStringLiteral("MenuButton"));
    // Matched character by character, so a change to the widget's sheet has to be repeated here.
    // The badge colour inserted above appears near its end, which is why it is set before the
    // button is built.
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QPushButton {background:transparent; text-align: left; padding-left:57px; "
                            "font-size: 14px; font-weight:400; color: #FFFFFF; border-radius:0px; "
                            "line-height: 22px; } QPushButton QLabel {font-size:14px; font-weight:400; "
                            "color: #5C5C5C; }QPushButton[checked=\" true \"] QLabel {color: #101417; }"
                            "QPushButton #number {border-radius:3px; line-height: 13px; text-align: center; "
                            "font-size:11px; font-weight:600; color: #FFFFFF; background:rgb(1, 2, 3); }"
                            "QPushButton:checked{ background: rgba(83, 170, 255, 1); }"
                            "QPushButton:!checked:hover { background: rgba(217, 236, 255, 1); }"));

    // An empty badge colour still gives the sheet, with an empty value.
    g_colorJson.insert(QStringLiteral("badge"), QString());
    MenuButton plain;
    QVERIFY(plain.styleSheet().contains(QLatin1String("background:; }")));

    MenuSubButton sub;
    QCOMPARE(sub.objectName(), QStringLiteral("MenuSubButton"));
    QVERIFY(sub.styleSheet().isEmpty());
    QVERIFY(sub.text().isEmpty());
    QCOMPARE(part(&sub, "head")->geometry(), QRect(8, 8, 16, 16));
    QCOMPARE(part(&sub, "number")->geometry(), QRect(160, 0, 24, 13));
}

void TestNavButtons::exclusiveCheck()
{
    // Auto-exclusive buttons release each other only under a common parent, hence the one column
    // for all three.
    QWidget column;
    QVector<MenuButton *> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *b = new MenuButton(&column);
        b->move(0, i * 32);
        buttons << b;
    }
    column.resize(200, 96);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QVERIFY(buttons[0]->isChecked());
    QVERIFY(!part(buttons[0], "tail")->isHidden());
    QCOMPARE(part(buttons[0], "title")->styleSheet(), kChecked);

    // Clicking the checked one keeps it checked.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QVERIFY(buttons[0]->isChecked());

    // Moving the check: the old button has lost its checked look by the
    // time the new one reports its check.
    QStringList order;
    bool oldLookGoneFirst = false;
    connect(buttons[0], &QAbstractButton::toggled, this, [&](bool on) { order << QStringLiteral("0:%1").arg(on); });
    connect(buttons[2], &QAbstractButton::toggled, this, [&](bool on) {
        order << QStringLiteral("2:%1").arg(on);
        // Sampled inside the slot: once the click is over the old look is gone in either order, so
        // only here can the order be seen.
        oldLookGoneFirst = part(buttons[0], "tail")->isHidden()
            && part(buttons[0], "title")->styleSheet() == kGrey;
    });
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    // "0:0" is button 0 reporting that it is off, "2:1" is button 2 reporting that it is on.
    QCOMPARE(order, QStringList({"0:0", "2:1"}));
    QVERIFY(oldLookGoneFirst);
    QVERIFY(!buttons[0]->isChecked());
    QVERIFY(!buttons[1]->isChecked());
    QVERIFY(buttons[2]->isChecked());
    QVERIFY(!part(buttons[2], "tail")->isHidden());
}

void TestNavButtons::subButtonsFollowCheck()
{
    QWidget column;
    auto *a = new MenuSubButton(&column);
    auto *b = new MenuSubButton(&column);
    b->move(0, 32);
    // The first pixmap, red, is the normal icon and the second, blue, the checked one.
    a->setIcons(solid(Qt::red), solid(Qt::blue));
    b->setIcons(solid(Qt::red), solid(Qt::blue));

    a->setChecked(true);
    QCOMPARE(shownColor(part(a, "head")), QColor(Qt::blue));
    b->setChecked(true);
    QVERIFY(!a->isChecked());
    QCOMPARE(shownColor(part(a, "head")), QColor(Qt::red));
    QCOMPARE(shownColor(part(b, "head")), QColor(Qt::blue));
    QVERIFY(part(a, "tail")->isHidden());
    QVERIFY(!part(b, "tail")->isHidden());
    // Unlike MenuButton, a checked sub button has no style sheet on its title.
    QVERIFY(part(b, "title")->styleSheet().isEmpty());
}

void TestNavButtons::iconsFollowCheck()
{
    QWidget column;
    auto *button = new MenuButton(&column);
    button->setIcons(solid(Qt::red), solid(Qt::blue));
    QCOMPARE(shownColor(part(button, "head")), QColor(Qt::red));
    QCOMPARE(part(button, "head")->geometry(), QRect(11, 8, 16, 16));

    button->setChecked(true);
    QCOMPARE(shownColor(part(button, "head")), QColor(Qt::blue));
    // New icons on a checked button show the checked one at once.
    button->setIcons(solid(Qt::green), solid(Qt::yellow));
    QCOMPARE(shownColor(part(button, "head")), QColor(Qt::yellow));

    MenuSubButton sub;
    sub.setChecked(true);
    sub.setIcons(solid(Qt::green), solid(Qt::yellow));
    // A checked MenuSubButton shows the normal icon, green, after setIcons(), where the MenuButton
    // above showed the checked one. Its icon is 14 by 14 here, against 16 by 16 on a new sub
    // button.
    QCOMPARE(shownColor(part(&sub, "head")), QColor(Qt::green));
    QCOMPARE(part(&sub, "head")->geometry(), QRect(11, 9, 14, 14));
}

void TestNavButtons::titleColourWithHover()
{
    QWidget column;
    auto *checked = new MenuButton(&column);
    auto *other = new MenuButton(&column);
    other->move(0, 32);
    checked->setChecked(true);

    for (MenuButton *b : {checked, other}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        // The title's colour depends on the check alone, so it has to be the same after Enter and
        // after Leave.
        QCOMPARE(part(b, "title")->styleSheet(), b == checked ? kChecked : kGrey);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QCOMPARE(part(b, "title")->styleSheet(), b == checked ? kChecked : kGrey);
    }
}

// The title of each state against the ground the button paints under it,
// as the user sees them: checked, hovered and resting.
void TestNavButtons::titleReadsOnItsGround()
{
    QWidget column;
    column.resize(200, 96);
    auto *checked = new MenuButton(&column);
    auto *hovered = new MenuButton(&column);
    auto *resting = new MenuButton(&column);
    hovered->move(0, 32);
    resting->move(0, 64);
    checked->setChecked(true);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(hovered, &enter);
    // The style draws the hover state from this attribute, so the grab below shows the hovered
    // ground wherever the real pointer is.
    hovered->setAttribute(Qt::WA_UnderMouse);
    for (MenuButton *button : {checked, hovered, resting}) {
        QLabel *title = part(button, "title");
        // Style sheet colours reach the palette when the widget is polished, so this has to come
        // before the palette is read.
        title->ensurePolished();
        const QColor text = title->palette().color(title->foregroundRole());
        // A corner of the button: its own ground, away from icon and title.
        const QColor ground = button->grab().toImage().pixelColor(2, 2);
        const double ratio = WcagContrast::ratio(text, ground);
        // 4.5 to 1 is the WCAG AA minimum for text of normal size; a failure prints both colours
        // and the ratio.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), ground.name()).arg(ratio)));
    }
}

void TestNavButtons::badgeNumber_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("0") << 0u << "0" << 20;
    QTest::newRow("99") << 99u << "99" << 20;
    // 99 is the largest number shown in full; 100 becomes "99+" and the badge grows from 20 to 24
    // pixels.
    QTest::newRow("100") << 100u << "99+" << 24;
}

void TestNavButtons::badgeNumber()
{
    QFETCH(uint, number);
    QFETCH(QString, text);
    QFETCH(int, width);

    MenuButton button;
    button.setNumberGeometry(QRect(150, 9, 30, 14));
    button.setNumber(number);
    QLabel *badge = part(&button, "number");
    QCOMPARE(badge->text(), text);
    // setNumber() keeps the position and height just given but replaces the width: 30 becomes 20
    // for 99 and 24 for 100.
    QCOMPARE(badge->geometry(), QRect(150, 9, width, 14));
    QCOMPARE(badge->alignment(), Qt::AlignCenter);
    QVERIFY(badge->isHidden()); // the top-level badge is never shown

    MenuSubButton sub;
    sub.setNumber(number);
    QLabel *subBadge = part(&sub, "number");
    QCOMPARE(subBadge->text(), text);
    QCOMPARE(subBadge->width(), width);
    // The sub button's badge is hidden for 0 and shown for the other numbers tested.
    QCOMPARE(subBadge->isHidden(), number == 0);
}

void TestNavButtons::placing()
{
    MenuButton button;
    button.resize(180, 40);
    button.setTitle(QStringLiteral("Downloads"));
    // The title takes all that lies right of x = 36, which is 180 - 36 = 144 pixels, over the full
    // height.
    QCOMPARE(part(&button, "title")->geometry(), QRect(36, 0, 144, 40));
    button.setTailPixmap(solid(Qt::red));
    // The tail is 14 pixels square whatever the pixmap's size, 5 from the right edge (180 - 161 -
    // 14) and centred in height, (40 - 14) / 2 = 13.
    QCOMPARE(part(&button, "tail")->geometry(), QRect(161, 13, 14, 14));
}

void TestNavButtons::longTitleElided()
{
    for (QPushButton *button : std::initializer_list<QPushButton *>{new MenuButton, new MenuSubButton}) {
        // The list holds raw pointers; this takes each one over and deletes it, with its labels,
        // at the end of the pass.
        QScopedPointer<QPushButton> owner(button);
        button->resize(200, 32);
        const QString title = QStringLiteral("Downloaded files and folders of this computer");
        // The cast is needed because the loop variable is a QPushButton, which has no setTitle().
        if (auto *menu = qobject_cast<MenuButton *>(button))
            menu->setTitle(title);
        else
            static_cast<MenuSubButton *>(button)->setTitle(title);
        QLabel *label = part(button, "title");
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        // Without its last character, the ellipsis, the shown text has to be an unchanged start of
        // the title, so nothing is cut from the front or the middle.
        QVERIFY(title.startsWith(label->text().chopped(1)));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());

        // A title that fits stays whole.
        if (auto *menu = qobject_cast<MenuButton *>(button))
            menu->setTitle(QStringLiteral("Music"));
        else
            static_cast<MenuSubButton *>(button)->setTitle(QStringLiteral("Music"));
        QCOMPARE(label->text(), QStringLiteral("Music"));
    }
}

QTEST_MAIN(TestNavButtons)
#include "tst_nav_buttons.moc"
