#include "widgets/BaseDialog.h"
#include "widgets/WindowLook.h"

#include <QtTest>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Counts mouse releases that reached a widget, whichever one took them.
class WidgetReleases : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType())
            ++count;
        return false;
    }
};

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void press(QWidget *w, const QPoint &global)
{
    sendMouse(w, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
}

void dragTo(QWidget *w, const QPoint &global)
{
    sendMouse(w, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget *w, const QPoint &global)
{
    sendMouse(w, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}

// A dialog as its subclasses build one: caption hidden, a 552 x 196 panel.
std::unique_ptr<BaseDialog> makeDialog(QWidget *parent = nullptr)
{
    auto dialog = std::make_unique<BaseDialog>(parent, true);
    dialog->setTitleVisible(false);
    dialog->baseMainFrame->resize(552, 196);
    dialog->fitToMainFrame();
    dialog->move(100, 100);
    return dialog;
}

} // namespace

class TestDialogBase : public QObject
{
    Q_OBJECT
private slots:
    void pressZones_data();
    void pressZones();
    void leftEdgeStopsAtMinimumWidth();
    void bareEdgeZones_data();
    void bareEdgeZones();
    void edgeZonesOverChildren_data();
    void edgeZonesOverChildren();
    void dragIsClampedToScreens();
    void doubleClickZone();
    void windowManagersMaximiseDropsTheMargin();
    void defaultKeys();
    void fitToMainFrameCentresOnParent();
    void transparentMaskBlocksClicks();
    void cutWindowKeepsContentInPanel_data();
    void cutWindowKeepsContentInPanel();
};

void TestDialogBase::pressZones_data()
{
    QTest::addColumn<QPoint>("fromBottomRight"); // press point, inset from the bottom-right corner
    QTest::addColumn<bool>("useLeftTop");        // measure the inset from the top-left corner instead
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("change"); // expected change of x, y, width, height

    QTest::newRow("bottom-right corner, 10 px inside")
        << QPoint(10, 10) << false << int(Qt::SizeFDiagCursor) << QPoint(30, 20) << QRect(0, 0, 30, 20);
    QTest::newRow("right edge, 17 px inside: arrow, still resizes")
        << QPoint(17, 118) << false << int(Qt::ArrowCursor) << QPoint(30, 20) << QRect(0, 0, 30, 0);
    QTest::newRow("right edge, 10 px inside")
        << QPoint(10, 118) << false << int(Qt::SizeHorCursor) << QPoint(30, 20) << QRect(0, 0, 30, 0);
    QTest::newRow("bottom edge, 10 px inside")
        << QPoint(296, 10) << false << int(Qt::SizeVerCursor) << QPoint(30, 20) << QRect(0, 0, 0, 20);
    QTest::newRow("top-left corner")
        << QPoint(5, 5) << true << int(Qt::SizeFDiagCursor) << QPoint(-10, -15) << QRect(-10, -15, 10, 15);
    QTest::newRow("left edge, 15 px inside: arrow, still resizes")
        << QPoint(15, 118) << true << int(Qt::ArrowCursor) << QPoint(-25, 0) << QRect(-25, 0, 25, 0);
    QTest::newRow("top-right corner")
        << QPoint(5, 5) << false << int(Qt::SizeBDiagCursor) << QPoint(10, 10) << QRect(0, 0, 10, 0);
    QTest::newRow("middle: no resize")
        << QPoint(296, 118) << false << int(Qt::ArrowCursor) << QPoint(30, 20) << QRect(0, 0, 0, 0);
}

void TestDialogBase::pressZones()
{
    QFETCH(QPoint, fromBottomRight);
    QFETCH(bool, useLeftTop);
    QFETCH(int, cursor);
    QFETCH(QPoint, delta);
    QFETCH(QRect, change);

    auto dialog = makeDialog();
    dialog->setResizable(true);
    const QRect g = dialog->geometry();

    QPoint at;
    if (useLeftTop)
        at = g.topLeft() + fromBottomRight;
    else if (QTest::currentDataTag() == QByteArray("top-right corner"))
        at = QPoint(g.right() - fromBottomRight.x(), g.top() + fromBottomRight.y());
    else
        at = g.bottomRight() - fromBottomRight;

    sendMouse(dialog.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(dialog->cursor().shape()), cursor);

    press(dialog.get(), at);
    dragTo(dialog.get(), at + delta);
    release(dialog.get(), at + delta);

    const QRect after = dialog->geometry();
    if (QTest::currentDataTag() == QByteArray("top-right corner")) {
        // Right and top: the top edge moves down, the right edge out.
        QCOMPARE(after.right(), g.right() + delta.x());
        QCOMPARE(after.top(), g.top() + delta.y());
        QCOMPARE(after.bottom(), g.bottom());
        return;
    }
    QCOMPARE(after.x() - g.x(), change.x());
    QCOMPARE(after.y() - g.y(), change.y());
    QCOMPARE(after.width() - g.width(), change.width());
    QCOMPARE(after.height() - g.height(), change.height());

    // After the release, moves no longer resize.
    dragTo(dialog.get(), at + 2 * delta);
    QCOMPARE(dialog->geometry(), after);
}

// Without a compositor the band is dropped and the zones lie on the panel:
// a press on a label a little inside the edge is no resize.
void TestDialogBase::bareEdgeZones_data()
{
    QTest::addColumn<QPoint>("fromBottomRight");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("widthChange");

    QTest::newRow("right edge, 2 px inside") << QPoint(2, 98) << int(Qt::SizeHorCursor) << 30;
    QTest::newRow("right edge, 10 px inside") << QPoint(10, 98) << int(Qt::ArrowCursor) << 0;
    QTest::newRow("bottom-right corner, 3 px inside") << QPoint(3, 3) << int(Qt::SizeFDiagCursor) << 30;
    QTest::newRow("bottom-right corner, 15 px inside") << QPoint(15, 15) << int(Qt::ArrowCursor) << 0;
}

void TestDialogBase::bareEdgeZones()
{
    QFETCH(QPoint, fromBottomRight);
    QFETCH(int, cursor);
    QFETCH(int, widthChange);

    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    auto dialog = makeDialog();
    WindowLook::overrideCompositing(WindowLook::Compositing::Auto);
    QCOMPARE(dialog->shadowMargin(), 0);
    dialog->setResizable(true);
    const QRect g = dialog->geometry();
    const QPoint at = g.bottomRight() - fromBottomRight;

    sendMouse(dialog.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(dialog->cursor().shape()), cursor);
    press(dialog.get(), at);
    dragTo(dialog.get(), at + QPoint(30, 0));
    release(dialog.get(), at + QPoint(30, 0));
    QCOMPARE(dialog->width() - g.width(), widthChange);
}

void TestDialogBase::edgeZonesOverChildren_data()
{
    QTest::addColumn<QPoint>("fromBottomRight");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QSize>("change");

    QTest::newRow("right edge over a row") << QPoint(2, 120) << int(Qt::SizeHorCursor) << QSize(30, 0);
    QTest::newRow("bottom-right corner over the list") << QPoint(2, 2) << int(Qt::SizeFDiagCursor) << QSize(30, 20);
    QTest::newRow("bottom edge over the list") << QPoint(300, 1) << int(Qt::SizeVerCursor) << QSize(0, 20);
    QTest::newRow("inside the list: the list's own") << QPoint(20, 120) << int(Qt::ArrowCursor) << QSize(0, 0);
}

// Without the band the zones lie on the panel, where its children are: a
// list that takes presses itself and rows added after the dialog was made
// resizable, which do not track the mouse. The zones work over them, as
// the user's mouse reaches them (through the window, to the widget under
// the pointer).
void TestDialogBase::edgeZonesOverChildren()
{
    QFETCH(QPoint, fromBottomRight);
    QFETCH(int, cursor);
    QFETCH(QSize, change);

    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    auto dialog = makeDialog();
    WindowLook::overrideCompositing(WindowLook::Compositing::Auto);
    dialog->setResizable(true);
    auto *layout = new QVBoxLayout(dialog->baseMainFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new QListWidget(dialog->baseMainFrame);
    list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(list);
    for (int i = 0; i < 8; ++i) {
        auto *item = new QListWidgetItem(list);
        item->setSizeHint(QSize(0, 40));
        list->setItemWidget(item, new QWidget);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QSize before = dialog->size();
    const QPoint at = dialog->rect().bottomRight() - fromBottomRight;
    QWidget *under = dialog->childAt(at);
    QVERIFY(under && under != dialog->baseMainFrame && under->window() == dialog.get());

    QWindow *window = dialog->windowHandle();
    QTest::mouseMove(window, at);
    QTRY_COMPARE(int(dialog->cursor().shape()), cursor);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(window, at + QPoint(30, 20));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 20));
    if (change != QSize(0, 0))
        QTRY_COMPARE(dialog->size() - before, change);
    QCoreApplication::processEvents();
    QCOMPARE(dialog->size() - before, change);
}

void TestDialogBase::leftEdgeStopsAtMinimumWidth()
{
    auto dialog = makeDialog();
    dialog->baseMainFrame->setMinimumWidth(200);
    dialog->setResizable(true);
    const QRect g = dialog->geometry();
    const QPoint at(g.left() + 5, g.center().y());

    press(dialog.get(), at);
    dragTo(dialog.get(), at + QPoint(1000, 0));
    QCOMPARE(dialog->width(), 200 + 40);
    QCOMPARE(dialog->geometry().right(), g.right());
    release(dialog.get(), at + QPoint(1000, 0));
}

void TestDialogBase::dragIsClampedToScreens()
{
    auto dialog = makeDialog();
    dialog->setMovable(true);
    dialog->setTitleHeight(30);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    // A press below the drag zone (title 30 + margin 20) does not drag.
    const QPoint low = dialog->geometry().topLeft() + QPoint(100, 60);
    press(dialog.get(), low);
    dragTo(dialog.get(), low + QPoint(40, 40));
    QCOMPARE(dialog->pos(), QPoint(100, 100));
    release(dialog.get(), low + QPoint(40, 40));

    const QPoint grip = dialog->geometry().topLeft() + QPoint(100, 30);
    press(dialog.get(), grip);
    dragTo(dialog.get(), grip + QPoint(50, 20));
    QCOMPARE(dialog->pos(), QPoint(150, 120));

    dragTo(dialog.get(), QPoint(grip.x(), available.bottom() + 500));
    QCOMPARE(dialog->y(), available.bottom() - 50);

    dragTo(dialog.get(), QPoint(grip.x(), -400));
    QCOMPARE(dialog->y(), -40);

    // No limit on the left.
    dragTo(dialog.get(), QPoint(-700, grip.y()));
    QCOMPARE(dialog->x(), -700 - 100);
    release(dialog.get(), QPoint(-700, grip.y()));

    // Released: moving no longer drags.
    const QPoint pos = dialog->pos();
    dragTo(dialog.get(), QPoint(300, 300));
    QCOMPARE(dialog->pos(), pos);
}

void TestDialogBase::doubleClickZone()
{
    auto dialog = makeDialog();
    dialog->setTitleHeight(30);
    dialog->setDoubleClickMaximize(true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy spy(dialog.get(), &BaseDialog::windowShowState);

    auto doubleClickAt = [&](int y) {
        const QPoint global = dialog->mapToGlobal(QPoint(100, y));
        sendMouse(dialog.get(), QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
    };

    doubleClickAt(60); // below the 50 px zone of a normal dialog
    QCOMPARE(spy.count(), 0);

    doubleClickAt(30);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(dialog->isMaximized());

    doubleClickAt(30); // the zone is 30 px once maximised
    QCOMPARE(spy.count(), 1);

    doubleClickAt(20);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QVERIFY(!dialog->isMaximized());
}

// A window manager maximises and restores a window itself (a shortcut, a
// snap): the dialog follows as it does for its own button, without the
// shadow margin while it fills the screen, and tells the caption once each
// way; a dim layer opened then covers the whole window, not a margin
// round the panel.
void TestDialogBase::windowManagersMaximiseDropsTheMargin()
{
    WindowLook::overrideCompositing(WindowLook::Compositing::Present);
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    auto dialog = makeDialog();
    const int m = dialog->shadowMargin();
    QVERIFY(m > 0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy spy(dialog.get(), &BaseDialog::windowShowState);
    QLayout *panelRoom = dialog->mainCentralWidget->layout();
    QCOMPARE(panelRoom->contentsMargins(), QMargins(m, m, m, m));

    // What Qt does with the window manager's report of the new state.
    dialog->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(dialog->isMaximized());
    QCOMPARE(panelRoom->contentsMargins(), QMargins());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    dialog->showMaskLayer(true, false);
    auto *mask = dialog->findChild<QWidget *>(QStringLiteral("maskLayer"));
    QVERIFY(mask && mask->isVisible());
    QTRY_COMPARE(mask->geometry(), dialog->rect());
    dialog->showMaskLayer(false, false);

    dialog->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!dialog->isMaximized());
    QCOMPARE(panelRoom->contentsMargins(), QMargins(m, m, m, m));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);

    // The dialog's own toggle still tells the caption once each way.
    dialog->maximizedOrNormalWindow();
    dialog->maximizedOrNormalWindow();
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
    QCOMPARE(spy.at(3).at(0).toBool(), false);
    QCOMPARE(panelRoom->contentsMargins(), QMargins(m, m, m, m));
}

void TestDialogBase::defaultKeys()
{
    auto dialog = makeDialog();
    auto *button = new QPushButton(QStringLiteral("OK"), dialog->baseMainFrame);
    button->setDefault(true);
    QSignalSpy clicked(button, &QPushButton::clicked);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent keyEvent(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog.get(), &keyEvent);
    }
    QVERIFY(dialog->isVisible());
    QCOMPARE(clicked.count(), 0);

    dialog->setDefaultKeysEnabled(true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestDialogBase::fitToMainFrameCentresOnParent()
{
    QWidget parent;
    parent.setGeometry(100, 80, 800, 600);
    BaseDialog dialog(&parent, true);
    dialog.setTitleVisible(false);
    dialog.baseMainFrame->resize(552, 196);
    dialog.fitToMainFrame();
    QCOMPARE(dialog.size(), QSize(592, 236));
    QCOMPARE(dialog.pos(), QPoint(100 + (800 - 592) / 2, 80 + (600 - 236) / 2));
    QCOMPARE(dialog.mainFrameGeometry(), QRect(dialog.x() + 20, dialog.y() + 20, 552, 196));

    // With the caption shown its height is part of the dialog.
    BaseDialog captioned(nullptr, true);
    captioned.baseMainFrame->resize(552, 196);
    captioned.fitToMainFrame();
    QCOMPARE(captioned.size(), QSize(592, 236 + 30));
    const QSize screen = QGuiApplication::screens().first()->size();
    QCOMPARE(captioned.pos(), QPoint((screen.width() - 592) / 2, (screen.height() - 266) / 2));
}

void TestDialogBase::transparentMaskBlocksClicks()
{
    auto dialog = makeDialog();
    auto *layout = new QVBoxLayout(dialog->baseMainFrame);
    auto *button = new QPushButton(QStringLiteral("Press"), dialog->baseMainFrame);
    button->setMinimumHeight(150);
    layout->addWidget(button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    const QPoint centre = button->mapTo(dialog.get(), button->rect().center());
    const QColor plain = dialog->grab().toImage().pixelColor(centre);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_COMPARE(clicked.count(), 1);

    dialog->showMaskLayer(true, true);
    QCOMPARE(dialog->grab().toImage().pixelColor(centre), plain);
    WidgetReleases releases;
    qApp->installEventFilter(&releases);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    // The release has been handled, by the mask or by the button.
    QTRY_VERIFY(releases.count >= 1);
    qApp->removeEventFilter(&releases);
    QCOMPARE(clicked.count(), 1);

    // The dimming mask darkens what lies under it.
    dialog->showMaskLayer(true, false);
    QVERIFY(dialog->grab().toImage().pixelColor(centre).lightness() < plain.lightness());

    dialog->showMaskLayer(false, false);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_COMPARE(clicked.count(), 2);
}

void TestDialogBase::cutWindowKeepsContentInPanel_data()
{
    // How much smaller than its layout asks the window is held, as a
    // window cut down to a small screen is.
    QTest::addColumn<QSize>("cut");
    QTest::newRow("at its least size") << QSize(0, 0);
    QTest::newRow("shorter") << QSize(0, 9);
    QTest::newRow("narrower and shorter") << QSize(30, 120);
}

// Nothing of a window cut below its least size lies in its shadow margin:
// the panel's layout gives way where it can (a list shrinks, the bar
// under it keeps its height) and the rest is clipped to the panel.
void TestDialogBase::cutWindowKeepsContentInPanel()
{
    QFETCH(QSize, cut);
    WindowLook::overrideCompositing(WindowLook::Compositing::Present);
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    auto dialog = std::make_unique<BaseDialog>(nullptr, true);
    const int m = dialog->shadowMargin();
    QVERIFY(m > 0);
    // As a form sets it up: the panel's least size is the form's own.
    dialog->baseMainFrame->setMinimumSize(500, 400);
    auto *layout = new QVBoxLayout(dialog->baseMainFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new QListWidget(dialog->baseMainFrame);
    auto *bar = new QPushButton(QStringLiteral("Bottom"), dialog->baseMainFrame);
    bar->setFixedHeight(48);
    layout->addWidget(list);
    layout->addWidget(bar);
    const QSize size = dialog->minimumSizeHint() - cut;
    dialog->setMinimumSize(size);
    dialog->setGeometry(100, 100, size.width(), size.height());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QWidget *ground = dialog->mainCentralWidget;
    const QRect room = dialog->rect().adjusted(m, m, -m, -m);
    const auto at = [&dialog](const QWidget *widget) {
        return QRect(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
    };
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        if (child == ground || child->isWindow() || !child->isVisibleTo(dialog.get()))
            continue;
        // What of it shows: each parent clips it, up to the dialog's ground.
        QRect shown = at(child);
        for (QWidget *parent = child->parentWidget(); parent != ground && parent != dialog.get();
             parent = parent->parentWidget())
            shown &= at(parent);
        QVERIFY2(shown.isEmpty() || room.contains(shown),
                 qPrintable(child->metaObject()->className() + QLatin1Char(' ') + text(shown) + QLatin1String(" in ")
                            + text(room)));
    }
    QCOMPARE(bar->height(), 48);
    QVERIFY2(room.contains(at(bar)), qPrintable(text(at(bar))));
}

QTEST_MAIN(TestDialogBase)
#include "tst_dialog_base.moc"
