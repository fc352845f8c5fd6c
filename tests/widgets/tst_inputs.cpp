/*
 * Sends key, mouse and focus events to the line edits, label, plain widget and slider, and checks
 * which signals come out, how often and in what order. Tests that need real keyboard focus put
 * their widgets into a FocusHost, activate its window and only then move the focus. A slot ending
 * in _data fills a table, and the test of the same name runs once for each row, fetching the
 * columns by name. Each test builds its own widgets, so none depends on another having run.
 */
#include "tests/support/WindowActivation.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/LSlider.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLineedit.h"
#include "widgets/StdWidget.h"

#include <QtTest>
#include <QVBoxLayout>

// A shown, active window with a focusable first widget, so focus events
// really happen.
struct FocusHost
{
    // Held by value, so it is destroyed with the host and takes its layout and child widgets
    // along. Widgets added by a test should have it as parent and need no delete.
    QWidget window;
    // Created first, so it leads the tab order. It also gives a test somewhere to move the focus
    // when the widget being tested has to lose it.
    QLineEdit *other = nullptr;

    FocusHost()
    {
        auto *layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        layout->addWidget(other);
    }

    // Call this, and check the result, before relying on setFocus(): in an inactive window a
    // widget is only remembered as the focus widget and gets no focus event yet.
    bool showActive()
    {
        // Xvfb has no window manager: activate the window ourselves.
        return activateForTest(&window);
    }
};

class TestInputs : public QObject
{
    Q_OBJECT
private slots:
    void enterKeysSubmitOnly_data();
    void enterKeysSubmitOnly();
    void escapeDropsFocusOnce();
    void focusSignalOrder();
    void focusLineEditClick();
    void clicksOnLabelAndWidget_data();
    void clicksOnLabelAndWidget();
    void stdWidgetHoverAndFocus();
    void sliderValueUnderCursor_data();
    void sliderValueUnderCursor();
};

void TestInputs::enterKeysSubmitOnly_data()
{
    // The key travels as an int and is cast back to Qt::Key in the test. Return is the main key
    // and Enter the one on the keypad, and Qt reports them as different keys.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestInputs::enterKeysSubmitOnly()
{
    QFETCH(int, key);
    StdLineedit edit;
    edit.setText(QStringLiteral("abc"));
    QSignalSpy enter(&edit, &StdLineedit::sEnter);
    QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
    QSignalSpy finished(&edit, &QLineEdit::editingFinished);

    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(enter.count(), 1);
    // QLineEdit itself would emit returnPressed and editingFinished for these keys. The two zero
    // counts show that StdLineedit keeps the key from that handling and emits sEnter instead.
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(edit.text(), QStringLiteral("abc"));

    // Other keys still edit.
    QTest::keyClick(&edit, Qt::Key_D);
    QCOMPARE(edit.text(), QStringLiteral("abcd"));
    QCOMPARE(enter.count(), 1);
}

void TestInputs::escapeDropsFocusOnce()
{
    FocusHost host;
    auto *edit = new StdLineedit(&host.window);
    host.window.layout()->addWidget(edit);
    QVERIFY(host.showActive());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    QSignalSpy out(edit, &StdLineedit::sStdLineeditFocusOut);
    QTest::keyClick(edit, Qt::Key_Escape);
    // No waiting is needed here: the focus must already be gone when the key event returns.
    QVERIFY(!edit->hasFocus());
    QCOMPARE(out.count(), 1);
    // keyClick() sends the key to the given widget even without focus. The edit has no focus left
    // to lose, so the count must stay at 1.
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(out.count(), 1);
}

void TestInputs::focusSignalOrder()
{
    FocusHost host;
    auto *std = new StdLineedit(&host.window);
    auto *focus = new FocusLineEdit(&host.window);
    host.window.layout()->addWidget(std);
    host.window.layout()->addWidget(focus);
    QVERIFY(host.showActive());

    // All six connections append to this one list. Separate spies would give the counts but not
    // the order of signals between them.
    QStringList order;
    connect(std, &StdLineedit::sStdLineeditFocusIn, this, [&] { order << "std in"; });
    connect(std, &StdLineedit::sStdLineeditFocusOut, this, [&] { order << "std out"; });
    connect(std, &QLineEdit::editingFinished, this, [&] { order << "std finished"; });
    connect(focus, &FocusLineEdit::sFocus, this, [&] { order << "focus in"; });
    connect(focus, &FocusLineEdit::sUnfocus, this, [&] { order << "focus out"; });
    connect(focus, &QLineEdit::editingFinished, this, [&] { order << "focus finished"; });

    // editingFinished on focus loss needs an edit first.
    std->setFocus();
    // Each focus change is waited for before typing or moving on, otherwise the next step could
    // run while the previous widget still has the focus.
    QTRY_VERIFY(std->hasFocus());
    QTest::keyClicks(std, QStringLiteral("a"));
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    QTest::keyClicks(focus, QStringLiteral("b"));
    // Moves the focus out of the second edit, which brings its "focus out" and "focus finished"
    // entries.
    host.other->setFocus();
    QTRY_VERIFY(host.other->hasFocus());

    // StdLineedit reports after the line edit's own handling, FocusLineEdit before it.
    QCOMPARE(order, QStringList({"std in", "std finished", "std out", "focus in", "focus out", "focus finished"}));
}

void TestInputs::focusLineEditClick()
{
    FocusLineEdit edit;
    QSignalSpy clicked(&edit, &FocusLineEdit::clicked);
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::mouseClick(&edit, Qt::RightButton);
    // One signal for the left click and one for the right: the button makes no difference.
    QCOMPARE(clicked.count(), 2);
}

void TestInputs::clicksOnLabelAndWidget_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("dragOff");
    // Two widget kinds with three cases each give six rows, named for example "StdLabel left" or
    // "StdWidget dragged off".
    for (bool label : {true, false}) {
        const char *name = label ? "StdLabel" : "StdWidget";
        QTest::addRow("%s left", name) << label << int(Qt::LeftButton) << false;
        QTest::addRow("%s right", name) << label << int(Qt::RightButton) << false;
        QTest::addRow("%s dragged off", name) << label << int(Qt::LeftButton) << true;
    }
}

void TestInputs::clicksOnLabelAndWidget()
{
    QFETCH(bool, label);
    QFETCH(int, button);
    QFETCH(bool, dragOff);

    QWidget host;
    host.resize(300, 200);
    QWidget *target = label ? static_cast<QWidget *>(new StdLabel(&host)) : new StdWidget(&host);
    target->setGeometry(10, 10, 80, 30);
    // The two sClicked signals belong to different classes, so the spy can only be made once the
    // kind is known. The pointer lets either branch create it and deletes it at the end.
    std::unique_ptr<QSignalSpy> clicked;
    if (label)
        clicked.reset(new QSignalSpy(static_cast<StdLabel *>(target), &StdLabel::sClicked));
    else
        clicked.reset(new QSignalSpy(static_cast<StdWidget *>(target), &StdWidget::sClicked));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const auto b = Qt::MouseButton(button);
    QTest::mousePress(target, b, {}, QPoint(5, 5));
    // The press alone must not count as a click; the signal belongs to the release.
    QCOMPARE(clicked->count(), 0);
    // The release goes to the widget that got the press, wherever it happens.
    QTest::mouseRelease(target, b, {}, dragOff ? QPoint(200, 150) : QPoint(5, 5));
    // In the dragged row the release is at (200, 150), well outside the 80 x 30 target, and still
    // counts as one click.
    QCOMPARE(clicked->count(), 1);
}

void TestInputs::stdWidgetHoverAndFocus()
{
    StdWidget w;
    QSignalSpy enter(&w, &StdWidget::sEnter);
    QSignalSpy leave(&w, &StdWidget::sLeave);
    QSignalSpy focusOut(&w, &StdWidget::sFocusOut);

    // sendEvent() delivers at once and does not take ownership, so the events can live on the
    // stack and the counts can be read without waiting.
    QEvent enterEvent(QEvent::Enter);
    QApplication::sendEvent(&w, &enterEvent);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(&w, &leaveEvent);
    // A focus event must be a real QFocusEvent, because QWidget casts it to that type before
    // calling the handler.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&w, &out);

    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(focusOut.count(), 1);
}

// The slider is 200 pixels wide with a maximum of 13000, so a pixel is worth 65: 100 x 65 = 6500
// and 199 x 65 = 12935. The last two rows show that the result is not held to the range: -10 gives
// -650 and 210 gives 13650, above the maximum.
void TestInputs::sliderValueUnderCursor_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    QTest::newRow("middle") << 100 << 6500;
    QTest::newRow("left edge") << 0 << 0;
    QTest::newRow("last pixel") << 199 << 12935;
    QTest::newRow("left of it") << -10 << -650;
    QTest::newRow("right of it") << 210 << 13650;
}

void TestInputs::sliderValueUnderCursor()
{
    QFETCH(int, x);
    QFETCH(int, value);

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(300, 300, 400, 60);
    auto *slider = new LSlider(&window);
    slider->setOrientation(Qt::Horizontal);
    // The slider starts 100 pixels into a 400 pixel window, so the rows at -10 and 210 put the
    // cursor beside the slider but still over the window. Its width and the maximum below
    // determine the expected values in the table.
    slider->setGeometry(100, 20, 200, 20);
    slider->setMaximum(13000);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setValue(3000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(slider, &LSlider::clickvValueChanged);
    const QPoint global = slider->mapToGlobal(QPoint(x, 10));
    QCursor::setPos(global);
    // The cursor must have arrived before the release is sent, since the slider reads the cursor
    // position at that moment.
    QTRY_COMPARE(QCursor::pos(), global);
    // The event's own position is ignored: only the cursor counts.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(1, 1));

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), value);
    // A release only reports the value under the cursor and leaves the slider where it was. The
    // start value 3000 is not expected in any row, so a moved slider would be noticed.
    QCOMPARE(slider->value(), 3000);
}

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
