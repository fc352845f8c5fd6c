/*
 * Sends synthetic wheel and mouse events to a DownloadBaseListWidget and its vertical scroll bar
 * and counts the signals that come back. Each list test builds its own ListScene, shows it so that
 * the layout settles, and attaches its spies only afterwards, so setup is not counted. Events go
 * through QApplication::sendEvent, which returns after delivery, while reports that repeat under a
 * held slider need the event loop to run. The last test uses a bare CustomScrollBar in a plain
 * host.
 */
#include "widgets/CustomScrollBar.h"
#include "widgets/DownloadBaseListWidget.h"
#include "tests/support/TimerTurns.h"

#include <QtTest>

namespace {

struct ListScene
{
    DownloadBaseListWidget list;
    // Belongs to the list and is only borrowed here; set once the list has its rows and its size.
    QScrollBar *bar = nullptr;

    explicit ListScene(int rows)
    {
        for (int i = 0; i < rows; ++i)
            list.addItem(QStringLiteral("row %1").arg(i));
        list.resize(200, 150);
        bar = list.verticalScrollBar();
    }
    bool show()
    {
        list.show();
        return QTest::qWaitForWindowExposed(&list);
    }
    void wheel()
    {
        const QPoint pos(50, 50);
        // An angle delta of -120 is one wheel notch downwards; the pixel delta stays empty.
        QWheelEvent event(pos, list.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &event);
    }
    QPoint sliderCentre() const
    {
        // QScrollBar::initStyleOption() is protected, so the option is filled by hand from the
        // bar. The result is in the bar's own coordinates, as mouse() expects, and moves with the
        // value, so it has to be asked for after setValue().
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = false;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    }
    // buttons is the state after the event: a release passes Qt::NoButton, while a drag move keeps
    // Qt::LeftButton.
    void mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, bar->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    }
};

} // namespace

class TestListBase : public QObject
{
    Q_OBJECT
private slots:
    void installsCustomBar();
    void wheelReportsEnds_data();
    void wheelReportsEnds();
    void heldSliderRepeatsAtBottom();
    void pressWithoutVerticalMoveEmitsNothing();
    void draggedToTopReportsMin();
    void visibilitySignals();
};

void TestListBase::installsCustomBar()
{
    ListScene scene(100);
    auto *bar = qobject_cast<CustomScrollBar *>(scene.bar);
    QVERIFY(bar);
    QVERIFY(scene.show());

    QSignalSpy values(&scene.list, &DownloadBaseListWidget::sValueChanged);
    scene.bar->setValue(5);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 5);
}

void TestListBase::wheelReportsEnds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("maxSignals");
    QTest::addColumn<int>("minSignals");
    // The value before the wheel step decides: one before the end reports nothing although the
    // step goes down, and a downward step from the top still reports the minimum. With two rows
    // the range is empty, 0 is both ends, and only the maximum is reported.
    QTest::newRow("at the end") << 100 << "end" << 1 << 0;
    QTest::newRow("at the top") << 100 << "top" << 0 << 1;
    QTest::newRow("in the middle") << 100 << "middle" << 0 << 0;
    QTest::newRow("one before the end") << 100 << "before end" << 0 << 0;
    QTest::newRow("no range") << 2 << "top" << 1 << 0;
}

void TestListBase::wheelReportsEnds()
{
    QFETCH(int, rows);
    QFETCH(QString, position);
    QFETCH(int, maxSignals);
    QFETCH(int, minSignals);

    ListScene scene(rows);
    QVERIFY(scene.show());
    // Guards the premise of the rows: 100 of them must overflow the 150 pixel high list and 2 must
    // not.
    QCOMPARE(scene.bar->maximum() > 0, rows > 2);
    if (position == QLatin1String("end"))
        scene.bar->setValue(scene.bar->maximum());
    else if (position == QLatin1String("middle"))
        scene.bar->setValue(scene.bar->maximum() / 2);
    else if (position == QLatin1String("before end"))
        scene.bar->setValue(scene.bar->maximum() - 1);

    QSignalSpy max(&scene.list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy min(&scene.list, &DownloadBaseListWidget::sScrollBarMin);
    scene.wheel();
    QCOMPARE(max.count(), maxSignals);
    QCOMPARE(min.count(), minSignals);
}

void TestListBase::heldSliderRepeatsAtBottom()
{
    ListScene scene(100);
    QVERIFY(scene.show());
    scene.bar->setValue(scene.bar->maximum());
    QSignalSpy max(&scene.list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy moving(scene.bar, SIGNAL(sSliderMoving()));

    const QPoint grip = scene.sliderCentre();
    scene.mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The value is already the maximum, so dragging 20 pixels lower cannot raise it; the reports
    // come from the slider being held away from its press point.
    scene.mouse(QEvent::MouseMove, grip + QPoint(0, 20), Qt::LeftButton);

    // Held still at the bottom: reported on every pass of the event loop.
    QTRY_VERIFY(max.count() >= 5);
    QCOMPARE(scene.bar->value(), scene.bar->maximum());
    // Each sSliderMoving at the bottom gives one sScrollBarMax; both counts are read with no turn
    // of the event loop between them.
    QCOMPARE(max.count(), moving.count());

    scene.mouse(QEvent::MouseButtonRelease, grip + QPoint(0, 20), Qt::NoButton);
    const int atRelease = max.count();
    // Many passes of the event loop, each of which reported while held.
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(max.count(), atRelease);
}

void TestListBase::pressWithoutVerticalMoveEmitsNothing()
{
    ListScene scene(100);
    QVERIFY(scene.show());
    scene.bar->setValue(scene.bar->maximum());
    QSignalSpy moving(scene.bar, SIGNAL(sSliderMoving()));

    const QPoint grip = scene.sliderCentre();
    scene.mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // Three pixels sideways and none vertically: the held slider counts as not moved.
    scene.mouse(QEvent::MouseMove, grip + QPoint(3, 0), Qt::LeftButton);
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(moving.count(), 0);
    scene.mouse(QEvent::MouseButtonRelease, grip, Qt::NoButton);
}

void TestListBase::draggedToTopReportsMin()
{
    ListScene scene(100);
    QVERIFY(scene.show());
    QSignalSpy max(&scene.list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy min(&scene.list, &DownloadBaseListWidget::sScrollBarMin);

    const QPoint grip = scene.sliderCentre();
    scene.mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    scene.mouse(QEvent::MouseMove, grip - QPoint(0, 20), Qt::LeftButton);
    // The scene starts at value 0, so dragging up leaves it at the minimum, and the report repeats
    // while the slider is held.
    QTRY_VERIFY(min.count() >= 3);
    scene.mouse(QEvent::MouseButtonRelease, grip, Qt::NoButton);
    QCOMPARE(max.count(), 0);
}

void TestListBase::visibilitySignals()
{
    QList<bool> seen; // outlives the bar, which reports once more as it goes
    QWidget host;
    auto *bar = new CustomScrollBar(&host);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->maximum(), 10000);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Connected after the first show, so that one is not recorded and the list begins with the
    // hide.
    connect(bar, &CustomScrollBar::visibilityChanged, this, [&](bool visible) { seen << visible; });
    bar->hide();
    bar->show();
    QCOMPARE(seen, QList<bool>({false, true}));
}

QTEST_MAIN(TestListBase)
#include "tst_list_base.moc"
