/*
 * Drives the button widgets with hand-made events and checks what they signal, draw and write into
 * their style sheets. Each test builds its own widget, so no button state carries over from one
 * test or data row to the next. Enter, leave and focus events go straight to the widget through
 * small helpers. Icons are filled with one flat colour, so reading a single middle pixel tells
 * which picture is showing. Tests that grab a picture, depend on layout or send mouse clicks to a
 * child show the window first and wait until it is exposed. The configuration has to load before
 * any of them runs.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "widgets/Button.h"
#include "widgets/ButtonV2.h"
#include "widgets/FocusButton.h"
#include "widgets/IconRedPointButton.h"
#include "widgets/ImageButton.h"
#include "widgets/StdCheckIconButton.h"
#include "widgets/StdIconHoverButton.h"

#include <QLabel>
#include <QtTest>

namespace {

// The default side of 8 equals the size iconColor() asks for, so the picture is not scaled and its
// colour comes back exact.
QPixmap solid(const QColor &color, int side = 8)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

// The colour in the middle of whatever an icon or label shows.
QColor iconColor(const QIcon &icon)
{
    // An invalid colour equals none of the real colours the tests expect, so a missing icon fails
    // the comparison instead of crashing on an empty image.
    if (icon.isNull())
        return QColor();
    // Asks for the icon's default Normal mode even when the button is disabled. A grey result is
    // therefore the pixmap the button put in, not Qt's own dimming of a disabled icon.
    const QImage image = icon.pixmap(8, 8).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QColor labelColor(const QLabel *label)
{
    // ReturnByValue picks the overload that returns a QPixmap, which is null for a label without a
    // picture. The other overload returns a pointer.
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return QColor();
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

// sendEvent() delivers at once, so the button has reacted by the time this returns. QWidget drops
// mouse presses on a disabled widget but not enter and leave events, so what a disabled button
// does with them is up to its own class.
void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// The widget need not hold the focus, or even be shown, for this event to reach its handler.
void sendFocusOut(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}

// Records the mouse presses that reach it.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    // The event arrives accepted and stays so, which ends its way up the parents here. Calling the
    // base class would ignore it and pass it on.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() first. A slot
// whose name ends in _data is not a test: it fills the table for the slot of the same name, which
// then runs once per row.
class TestButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonSignals_data();
    void buttonSignals();
    void enableAndToggleSignals();
    void disabledButtonPassesClickToParent();
    void buttonV2Paints();
    void buttonV2DrawsItsText();
    void checkIconBeforeItsText();
    void iconRedPointStates_data();
    void iconRedPointStates();
    void redPointPlacement();
    void checkIconSizeSheet_data();
    void checkIconSizeSheet();
    void checkIconSheetGrowsAndKeepsGiven();
    void iconHoverLooks_data();
    void iconHoverLooks();
    void iconHoverCheckedFromCode();
    void imageButtonLooks();
    void focusButtonSignals();
};

// A failure here makes Qt Test skip all the other tests, so they can count on the loaded
// configuration.
void TestButtons::initTestCase()
{
    // Brand colours and the image bundle, as start-up loads them.
    QVERIFY(loadAppConfig());
}

// The two disabled rows differ on purpose: a disabled Button keeps quiet about enter and leave,
// while a disabled ButtonV2 still reports them. Code that moves the hover handling into the shared
// base must keep that difference.
void TestButtons::buttonSignals_data()
{
    QTest::addColumn<bool>("v2");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("hoverSignals");
    QTest::newRow("Button enabled") << false << true << 1;
    QTest::newRow("Button disabled") << false << false << 0;
    QTest::newRow("ButtonV2 enabled") << true << true << 1;
    QTest::newRow("ButtonV2 disabled") << true << false << 1;
}

void TestButtons::buttonSignals()
{
    QFETCH(bool, v2);
    QFETCH(bool, enabled);
    QFETCH(int, hoverSignals);

    std::unique_ptr<Button> button(v2 ? new ButtonV2 : new Button);
    button->setEnabled(enabled);
    QSignalSpy enter(button.get(), &Button::sEnter);
    QSignalSpy leave(button.get(), &Button::sLeave);
    QSignalSpy focusOut(button.get(), &Button::sFocusOut);

    sendEnter(button.get());
    sendLeave(button.get());
    sendFocusOut(button.get());

    QCOMPARE(enter.count(), hoverSignals);
    QCOMPARE(leave.count(), hoverSignals);
    QCOMPARE(focusOut.count(), 1); // enabled or not
}

void TestButtons::enableAndToggleSignals()
{
    Button button;
    QSignalSpy enable(&button, &Button::sEnable);
    QSignalSpy toggled(&button, &Button::sToggled);

    // A new button is enabled, so both calls are real changes. Qt sends no change event when the
    // state stays the same, and the count would then fall short of 2.
    button.setEnabled(false);
    button.setEnabled(true);
    QCOMPARE(enable.count(), 2);
    QCOMPARE(enable.at(0).at(0).toBool(), false);
    QCOMPARE(enable.at(1).at(0).toBool(), true);

    // Has to come before setChecked(), which does nothing on a button that is not checkable.
    button.setCheckable(true);
    button.setChecked(true);
    button.setChecked(false);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

void TestButtons::disabledButtonPassesClickToParent()
{
    PressRecorder parent;
    parent.resize(200, 100);
    auto *button = new Button(&parent);
    button->setGeometry(10, 10, 80, 30);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The enabled button accepts the press, so it goes no further and the parent counts 0.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(parent.presses, 0);

    button->setEnabled(false);
    // The disabled button does not take the press, so Qt offers it to the parent: presses goes
    // from 0 to 1, while clicked stays at the 1 from the first click.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(parent.presses, 1);
}

void TestButtons::buttonV2Paints()
{
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0);
    QWidget host;
    host.resize(120, 60);
    auto *button = new ButtonV2(&host);
    button->setGeometry(10, 10, 100, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Each call draws the button anew, so the lambdas give its look at that moment. On the 100 x
    // 40 button, (50, 20) is the centre and (0, 20) is on the left border, halfway down and away
    // from the corners.
    auto middle = [&] { return button->grab().toImage().pixelColor(50, 20); };
    auto edge = [&] { return button->grab().toImage().pixelColor(0, 20); };

    // Transparent colours: only the style's own background shows.
    const QColor fresh = middle();
    // The style's background differs between platforms, so the test only rules out the two colours
    // that are set further down.
    QVERIFY(fresh != red && fresh != blue);

    // Colours given after the mouse entered show the normal one until the next enter.
    sendEnter(button);
    // The hover colour comes first and the normal colour second: red shows after an enter, blue
    // after a leave.
    button->setBackgroundColors(red, blue);
    button->setBorderColor(green);
    QCOMPARE(middle(), blue);
    QCOMPARE(edge(), green);

    sendEnter(button);
    QCOMPARE(middle(), red);
    sendLeave(button);
    QCOMPARE(middle(), blue);

    // The hover background shows on a disabled button as well.
    button->setEnabled(false);
    // The leave above had brought back blue, so only this enter can turn the middle red.
    sendEnter(button);
    QCOMPARE(middle(), red);
}

// Dark pixels in the middle third of a widget's picture: its text.
static int darkPixels(const QImage &image)
{
    int dark = 0;
    // For a height of 36 this scans rows 12 to 23, which leaves out the top and bottom borders.
    // The side borders are scanned, but the border colour used below, (83, 251, 213), has a grey
    // value of 187 and is not counted as dark.
    for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 120)
                ++dark;
    return dark;
}

void TestButtons::buttonV2DrawsItsText()
{
    QWidget host;
    host.resize(200, 60);
    auto *button = new ButtonV2(&host);
    button->setGeometry(10, 10, 160, 36);
    // Black text stays well under the limit of 120 in darkPixels(), whatever palette the desktop
    // uses.
    button->setStyleSheet(QStringLiteral("color: #000000; font-size: 14px;"));
    button->setBackgroundColors(QColor(83, 251, 213, 20), Qt::transparent);
    button->setBorderColor(QColor(83, 251, 213));
    button->setRadius(8);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // With no text set there must be no dark pixel at all. This shows that the later counts come
    // from the text and not from the border or background.
    QCOMPARE(darkPixels(button->grab().toImage()), 0);

    // The text shows, normal and hovered, over the painted background.
    button->setText(QStringLiteral("Download"));
    // The exact count depends on the font installed, so the test only asks for clearly more than a
    // few stray pixels.
    QVERIFY(darkPixels(button->grab().toImage()) > 20);
    sendEnter(button);
    QVERIFY(darkPixels(button->grab().toImage()) > 20);
}

void TestButtons::checkIconBeforeItsText()
{
    // As the paste dialog lays its check buttons out: 18 px high.
    QWidget host;
    host.resize(220, 40);
    auto *check = new StdCheckIconButton(&host);
    check->setText(QStringLiteral("Download subtitles"));
    check->setGeometry(10, 10, 180, 18);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The box sits at the left edge; the text starts past it (the sheet's
    // padding), not under it.
    QLabel *box = check->findChild<QLabel *>();
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(0, 0, 18, 18));
    // Whole-number steps: 18 * 2 is 36, a third of that is 12, plus 6 gives 18. QRect::right() is
    // the last column inside, 17 for this box, so the text starts on the very next pixel.
    const int textStart = 18 * 2 / 3 + 6;
    QVERIFY(box->geometry().right() < textStart);
    const QImage picture = check->grab().toImage();
    // The text (#707070) is darker than the box's grey outline.
    int textUnderBox = 0;
    // #707070 has a grey value of 112, well under the limit of 170, so text drawn over the box
    // would be counted.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            if (qGray(picture.pixel(x, y)) < 170)
                ++textUnderBox;
    QCOMPARE(textUnderBox, 0);
    int textAfterBox = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 18; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 170)
                ++textAfterBox;
    // Without this second count the test would also pass if the text were not drawn at all.
    QVERIFY(textAfterBox > 20);
}

// Each row plays its steps in order on a new, enabled button and names the picture left at the
// end. The last two rows make sure that neither a leave nor a release brings a disabled button
// back to another look.
void TestButtons::iconRedPointStates_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("enter") << QStringList{"enter"} << "hover";
    QTest::newRow("enter, leave") << QStringList{"enter", "leave"} << "normal";
    QTest::newRow("enter, press") << QStringList{"enter", "press"} << "pressed";
    QTest::newRow("enter, press, release") << QStringList{"enter", "press", "release"} << "hover";
    QTest::newRow("disable") << QStringList{"disable"} << "disabled";
    QTest::newRow("disable, enable") << QStringList{"disable", "enable"} << "normal";
    QTest::newRow("disabled enter") << QStringList{"disable", "enter", "leave"} << "disabled";
    QTest::newRow("disabled press, release") << QStringList{"disable", "press", "release"} << "disabled";
}

void TestButtons::iconRedPointStates()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);

    const QMap<QString, QColor> colors{{"normal", Qt::red},
                                       {"hover", Qt::green},
                                       {"disabled", Qt::gray},
                                       {"pressed", Qt::blue}};
    QWidget host;
    auto *button = new IconRedPointButton(&host);
    button->setGeometry(0, 0, 40, 40);
    button->setNormalPixmap(solid(colors["normal"]));
    button->setHoverPixmap(solid(colors["hover"]));
    button->setDisabledPixmap(solid(colors["disabled"]));
    button->setPressedPixmap(solid(colors["pressed"]));
    QVERIFY(button->icon().isNull()); // the setters show nothing
    button->setIcon(QIcon(solid(colors["normal"])));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Any step that is not one of the four names above reaches the last branch, where everything
    // except "enable" disables the button. A misspelt step therefore disables it without a
    // warning.
    for (const QString &step : steps) {
        if (step == "enter")
            sendEnter(button);
        else if (step == "leave")
            sendLeave(button);
        else if (step == "press")
            QTest::mousePress(button, Qt::LeftButton);
        else if (step == "release")
            QTest::mouseRelease(button, Qt::LeftButton);
        else
            button->setEnabled(step == "enable");
    }
    QCOMPARE(iconColor(button->icon()), colors[shown]);
}

void TestButtons::redPointPlacement()
{
    IconRedPointButton button;
    auto *dot = button.findChild<QWidget *>();
    QVERIFY(dot);
    QVERIFY(dot->isHidden());

    button.setRedPointVisible(true, QRect(500, 500, 8, 8));
    // Only the size of the given rectangle is used: the position 500, 500 has no effect. The
    // radius of 4 px in the sheet is half of the 8 px side, which makes the dot round.
    QCOMPARE(dot->geometry(), QRect(99, 4, 8, 8));
    // The button itself is not shown yet, so isVisible() would be false either way. isHidden()
    // tells whether the dot was hidden explicitly.
    QVERIFY(!dot->isHidden());
    QCOMPARE(dot->styleSheet(),
             QStringLiteral("background: %1;border-radius: 4px;").arg(AppColor::instance()->badge()));

    button.resize(60, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The resize moves the dot: 60 - 48 - 8 leaves 4 px on the right, the same as the gap at the
    // top.
    QCOMPARE(dot->pos(), QPoint(48, 4));

    button.setRedPointVisible(false, QRect(0, 0, 10, 10));
    // Hiding the dot still takes over the new 10 x 10 size but leaves its position at 48, 4.
    QCOMPARE(dot->geometry(), QRect(48, 4, 10, 10));
    QVERIFY(dot->isHidden());
}

// Compared character for character with what the widget sets, including the space at the end that
// separates it from the next part. A change to the widget's base sheet has to be made here too.
static const char *const kCheckBase =
    "StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
    "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } "
    "StdCheckIconButton:hover { color: #4F4F4F; } ";

static QString checkSize(int padding, int font)
{
    return QStringLiteral("StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ")
        .arg(padding)
        .arg(font);
}

// The expected values follow the height in whole numbers. The paddings fit height * 2 / 3 + 6, so
// 16 gives 10 + 6 = 16, and the fonts fit height * 3 / 5, so 18 gives 54 / 5 = 10.
void TestButtons::checkIconSizeSheet_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("font");
    QTest::newRow("30") << 30 << 26 << 18;
    QTest::newRow("18") << 18 << 18 << 10;
    QTest::newRow("16") << 16 << 16 << 9;
}

void TestButtons::checkIconSizeSheet()
{
    QFETCH(int, height);
    QFETCH(int, padding);
    QFETCH(int, font);

    QWidget host;
    auto *button = new StdCheckIconButton(&host);
    QVERIFY(button->isCheckable());
    button->setGeometry(0, 0, 120, height);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QString sheet = button->styleSheet();
    // Setting a style sheet from within the widget must not add the base part again, so it may
    // occur only once. The size part is checked at the end only, since earlier heights may have
    // left theirs in between.
    QCOMPARE(sheet.count(QLatin1String(kCheckBase)), 1);
    QVERIFY(sheet.startsWith(QLatin1String(kCheckBase)));
    QVERIFY2(sheet.endsWith(checkSize(padding, font)), qPrintable(sheet));

    auto *icon = button->findChild<QLabel *>();
    QVERIFY(icon);
    // Equal minimum and maximum sizes fix the box to a square as high as the button.
    QCOMPARE(icon->maximumSize(), QSize(height, height));
    QCOMPARE(icon->minimumSize(), QSize(height, height));
}

void TestButtons::checkIconSheetGrowsAndKeepsGiven()
{
    QWidget host;
    auto *button = new StdCheckIconButton(&host);
    button->setGeometry(0, 0, 120, 30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(button->styleSheet(), QLatin1String(kCheckBase) + checkSize(26, 18));

    // A sheet that holds both parts already is applied as it is.
    const QString full = QLatin1String("QLabel{} ") + QLatin1String(kCheckBase) + checkSize(26, 18);
    // The base part is not at the start here, so the widget has to look for it anywhere in the
    // sheet. A check of the beginning alone would add it a second time.
    button->setStyleSheet(full);
    QCOMPARE(button->styleSheet(), full);

    // An owner's sheet goes behind the base sheet.
    button->setStyleSheet(QStringLiteral("QLabel{} "));
    QCOMPARE(button->styleSheet(), QLatin1String(kCheckBase) + QStringLiteral("QLabel{} ") + checkSize(26, 18));

    // Every height change adds its size sheet; the earlier ones stay.
    button->resize(120, 18);
    button->resize(120, 16);
    // The three size rules have the same selector, so the last one wins: 16 px of padding and a 9
    // px font are in effect.
    QCOMPARE(button->styleSheet(), QLatin1String(kCheckBase) + QStringLiteral("QLabel{} ") + checkSize(26, 18)
                                       + checkSize(18, 10) + checkSize(16, 9));

    // Checking swaps the image and keeps the sheet.
    auto *icon = button->findChild<QLabel *>();
    // The colour is remembered rather than written out, so the test does not depend on the
    // pictures themselves, only on their middle pixels being different.
    const QColor unchecked = labelColor(icon);
    button->setChecked(true);
    QVERIFY(labelColor(icon) != unchecked);
    QCOMPARE(button->styleSheet().count(QLatin1String(kCheckBase)), 1);
    button->setChecked(false);
    QCOMPARE(labelColor(icon), unchecked);
}

void TestButtons::iconHoverLooks_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("normal") << true << false << false << QColor(Qt::red);
    QTest::newRow("hover") << true << false << true << QColor(Qt::green);
    QTest::newRow("checked") << true << true << false << QColor(Qt::blue);
    QTest::newRow("checked hover") << true << true << true << QColor(Qt::yellow);
    QTest::newRow("not checkable, hover") << false << false << true << QColor(Qt::green);
}

void TestButtons::iconHoverLooks()
{
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, over);
    QFETCH(QColor, shown);

    StdIconHoverButton button;
    button.setNormalPixmap(solid(Qt::red));
    button.setHoverPixmap(solid(Qt::green));
    button.setCheckedPixmap(solid(Qt::blue));
    button.setCheckedHoverPixmap(solid(Qt::yellow));
    QVERIFY(button.icon().isNull());
    button.setCheckable(checkable);
    button.setChecked(checked);

    // The pixmap setters leave the icon empty, so even the rows without hover need an event to get
    // a picture: they enter and then leave.
    sendEnter(&button);
    if (!over)
        sendLeave(&button);
    QCOMPARE(iconColor(button.icon()), shown);
}

void TestButtons::iconHoverCheckedFromCode()
{
    StdIconHoverButton button;
    button.setCheckable(true);
    button.setNormalPixmap(solid(Qt::red));
    button.setHoverPixmap(solid(Qt::green));
    button.setCheckedPixmap(solid(Qt::blue));
    button.setCheckedHoverPixmap(solid(Qt::yellow));

    // A toggle counts as under the mouse, even from code.
    button.setChecked(true);
    QCOMPARE(iconColor(button.icon()), QColor(Qt::yellow));
    sendEnter(&button);
    QCOMPARE(iconColor(button.icon()), QColor(Qt::yellow));
    sendLeave(&button);
    QCOMPARE(iconColor(button.icon()), QColor(Qt::blue));
    // The last event was a leave, yet unchecking shows the hover green and not the normal red, by
    // the same rule as the toggle above.
    button.setChecked(false);
    QCOMPARE(iconColor(button.icon()), QColor(Qt::green));
}

void TestButtons::imageButtonLooks()
{
    // Declared before the button so that the files outlive it. The directory is deleted when the
    // test ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto save = [&](const char *name, const QColor &c) {
        const QString path = dir.filePath(QLatin1String(name));
        // PNG keeps colours exactly, and a side of 16 matches the icon label, so the pixels can be
        // compared without tolerance.
        solid(c, 16).save(path, "PNG");
        return path;
    };
    const QString normal = save("n.png", Qt::red);
    const QString hover = save("h.png", Qt::green);
    const QString selected = save("s.png", Qt::blue);

    ImageButton button;
    auto *icon = button.findChild<QLabel *>(QStringLiteral("icon"));
    auto *text = button.findChild<QLabel *>(QStringLiteral("text"));
    QVERIFY(icon && text);
    QCOMPARE(icon->size(), QSize(16, 16));
    QCOMPARE(text->text(), QStringLiteral("123"));
    QCOMPARE(button.windowTitle(), QStringLiteral("image_button"));

    button.setTextColors(QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333"));
    // The first colour goes into the normal rule, the third into both the hover rule and the
    // selected sheet. The strings are compared exactly, and the doubled semicolons sit in
    // different places in the two sheets.
    const QString normalSheet =
        "QLabel{font-weight:460;font-size: 14px;;line-height: 16px;color:#111111}"
        "QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:#333333}";
    const QString selectedSheet = "QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:#333333}";
    QCOMPARE(button.styleSheet(), normalSheet);

    button.setIcons(normal, hover, selected);
    QCOMPARE(labelColor(icon), QColor(Qt::red));

    sendEnter(&button);
    QCOMPARE(labelColor(icon), QColor(Qt::green));
    // Hovering has an icon of its own but borrows the sheet of the selected state.
    QCOMPARE(button.styleSheet(), selectedSheet);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    sendLeave(&button);
    QCOMPARE(labelColor(icon), QColor(Qt::red));
    QCOMPARE(button.styleSheet(), normalSheet);

    // Selected: hovering changes nothing.
    button.setSelected(true);
    QCOMPARE(labelColor(icon), QColor(Qt::blue));
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(labelColor(icon), QColor(Qt::blue));
    QCOMPARE(button.styleSheet(), selectedSheet);

    // New icons while selected show the normal one until the next setSelected.
    button.setIcons(normal, hover, selected);
    QCOMPARE(labelColor(icon), QColor(Qt::red));
    // The value passed is the same as last time, yet the icon must change. A setter that returned
    // early on a repeated value would leave it red.
    button.setSelected(true);
    QCOMPARE(labelColor(icon), QColor(Qt::blue));

    QSignalSpy clicked(&button, &ImageButton::sClicked);
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mousePress(&button, Qt::LeftButton);
    // The signal comes on the press, without waiting for a release, and for the right button as
    // well as the left: one each makes 2.
    QCOMPARE(clicked.count(), 2);
}

void TestButtons::focusButtonSignals()
{
    FocusButton button;
    QSignalSpy in(&button, &FocusButton::sFocus);
    QSignalSpy out(&button, &FocusButton::sUnfocus);
    // The focus events are sent by hand, so the test needs neither a shown window nor an active
    // one.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&button, &focusIn);
    sendFocusOut(&button);
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 1);
}

// Creates the QApplication that widgets need and runs the test class. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
