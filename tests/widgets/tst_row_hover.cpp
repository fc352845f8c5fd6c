#include "widgets/RowHover.h"

#include <QtTest>

// When a list row learns whether it is under the pointer. Asking the
// display where the pointer is costs a round trip: on a window's
// activation only the rows that show their hover ask, not every row of a
// long list.
class TestRowHover : public QObject
{
    Q_OBJECT
private slots:
    void whoAsks_data();
    void whoAsks();
};

void TestRowHover::whoAsks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    // -1: the event tells nothing; 0 or 1: the hover after it.
    QTest::addColumn<int>("after");

    QTest::newRow("activation, hover not shown") << int(QEvent::WindowActivate) << false << -1;
    QTest::newRow("deactivation, hover not shown") << int(QEvent::WindowDeactivate) << false << -1;
    QTest::newRow("activation, hover shown") << int(QEvent::WindowActivate) << true << 0;
    QTest::newRow("deactivation, hover shown") << int(QEvent::WindowDeactivate) << true << 0;
    QTest::newRow("hidden") << int(QEvent::Hide) << true << 0;
    QTest::newRow("blocked by a modal dialog") << int(QEvent::WindowBlocked) << true << 0;
    QTest::newRow("a paint") << int(QEvent::Paint) << true << -1;
}

void TestRowHover::whoAsks()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    QFETCH(int, after);

    // Far from the pointer, which the test leaves where it is.
    QWidget window;
    window.setGeometry(QRect(QCursor::pos() + QPoint(300, 300), QSize(200, 40)));
    auto *row = new QWidget(&window);
    row->setGeometry(0, 0, 200, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QEvent event(static_cast<QEvent::Type>(type));
    const std::optional<bool> hovered = RowHover::hoveredAfter(row, &event, shown);
    QCOMPARE(hovered.has_value(), after >= 0);
    if (hovered)
        QCOMPARE(int(*hovered), after);
}

QTEST_MAIN(TestRowHover)
#include "tst_row_hover.moc"
