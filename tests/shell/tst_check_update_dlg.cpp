// The update check's progress dialog: its pages, its cancel, the progress a
// check drives through it, and its drag.
#include "tests/support/MakerStandIn.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/TestServer.h"

#include "app/AppConfig.h"
#include "shell/CheckUpdateDlg.h"
#include "shell/Upgrade.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

// Drives the update check's dialog directly in its first four cases, and through a real check
// against a local server in the last. The direct cases each build a fresh dialog, reach its
// widgets by object name and compare what is visible, emitted, written or moved. The pages and
// drag cases run once for each row of their _data slot. The last case uses the shared Upgrade
// instance and the dialog it hands out, recording the bar's values from start to completion.
class TestCheckUpdateDlg : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void cancelAndCloseEmit();
    void retranslateKeepsTip();
    void onlyLeftDragMoves_data();
    void onlyLeftDragMoves();
    void progressOfACheck();
};

void TestCheckUpdateDlg::pages_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("checking");
    QTest::addColumn<bool>("result");
    QTest::newRow("1 checking") << 1 << true << false;
    QTest::newRow("2 result") << 2 << false << true;
    QTest::newRow("3 neither") << 3 << false << false;
    QTest::newRow("0 neither") << 0 << false << false;
}

void TestCheckUpdateDlg::pages()
{
    QFETCH(int, state);
    QFETCH(bool, checking);
    QFETCH(bool, result);
    CheckUpdateDlg dialog;
    // A child counts as visible only while its parents are shown, so without this the true
    // expectations could not be trusted to test the page switch.
    dialog.show();
    dialog.setShowState(CheckUpdateDlg::SHOW_STATE(state));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("progress_wd"))->isVisible(), checking);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("tipWd"))->isVisible(), result);
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.size(), QSize(330, 150));
}

void TestCheckUpdateDlg::cancelAndCloseEmit()
{
    CheckUpdateDlg dialog;
    QSignalSpy cancels(&dialog, &CheckUpdateDlg::cancelCheckUpdate);
    dialog.show();
    dialog.setShowState(CheckUpdateDlg::SHOW_CHECKING);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("progress_btn")), Qt::LeftButton);
    QCOMPARE(cancels.count(), 1);

    dialog.setShowState(CheckUpdateDlg::SHOW_RESULT);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("tip_closebtn")), Qt::LeftButton);
    // The spy keeps its earlier entry, so 2 means this click added exactly one emission.
    QCOMPARE(cancels.count(), 2);
    QVERIFY(!dialog.isVisible());
}

void TestCheckUpdateDlg::retranslateKeepsTip()
{
    CheckUpdateDlg dialog;
    auto *checking = dialog.findChild<QLabel *>(QStringLiteral("progress_lab"));
    auto *tip = dialog.findChild<QLabel *>(QStringLiteral("tip_txt_lab"));
    QCOMPARE(checking->text(), QStringLiteral("Checking for Updates ..."));
    // Planted so that the later comparison proves languageChanged() rewrites the label; the text
    // set at construction would otherwise pass by itself.
    checking->setText(QStringLiteral("stale"));
    dialog.setShowTip(QStringLiteral("You're on the latest version 1.0.1"));
    dialog.languageChanged();
    QCOMPARE(checking->text(), QStringLiteral("Checking for Updates ..."));
    QCOMPARE(tip->text(), QStringLiteral("You're on the latest version 1.0.1"));
}

void TestCheckUpdateDlg::onlyLeftDragMoves_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("moved");
    // The offset from the start to the last move, not the sum of both moves, which would be (57,
    // -31).
    QTest::newRow("left") << int(Qt::LeftButton) << QPoint(37, -21);
    QTest::newRow("right") << int(Qt::RightButton) << QPoint();
    QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint();
}

void TestCheckUpdateDlg::onlyLeftDragMoves()
{
    QFETCH(int, button);
    QFETCH(QPoint, moved);
    CheckUpdateDlg dialog;
    dialog.move(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read back after exposure because a window manager may place the window elsewhere than at
    // (400, 300).
    const QPoint start = dialog.pos();
    // Fixed in global coordinates once, since a point mapped again after a move would travel with
    // the dialog.
    const QPoint grab = dialog.mapToGlobal(QPoint(160, 30));
    const auto which = Qt::MouseButton(button);
    sendMouseAt(&dialog, QEvent::MouseButtonPress, grab, which);
    sendMouseAt(&dialog, QEvent::MouseMove, grab + QPoint(20, -10), which);
    sendMouseAt(&dialog, QEvent::MouseMove, grab + QPoint(37, -21), which);
    sendMouseAt(&dialog, QEvent::MouseButtonRelease, grab + QPoint(37, -21), which);
    QCOMPARE(dialog.pos(), start + moved);
    // After the release a move drags nothing.
    sendMouseAt(&dialog, QEvent::MouseMove, grab + QPoint(80, 80), Qt::NoButton);
    QCOMPARE(dialog.pos(), start + moved);
}

void TestCheckUpdateDlg::progressOfACheck()
{
    TestServer server;
    QVERIFY(server.start());
    MakerStandIn standIn(server);
    standIn.pointProgramHere();
    QVERIFY(loadAppConfig());

    // A description large and slow enough for the engine to report progress.
    QByteArray body = MakerStandIn::description(Upgrade::currentVersion());
    // Takes off the closing brace so that the pad member can be added inside the object; the next
    // line closes it again.
    body.chop(1);
    body += ",\"pad\":\"" + QByteArray(96 * 1024, 'x') + "\"}";
    TestServer::Route slow = TestServer::Route::json(body);
    // The 96 KiB pad alone takes about two seconds at this rate, well within the 9000 ms wait
    // below.
    slow.bytesPerSecond = 48 * 1024;
    standIn.setUpdateRoute(slow);

    Upgrade *upgrade = Upgrade::instance();
    upgrade->setParseDelay(50);
    QList<int> values;
    upgrade->checkUpdate(true);
    CheckUpdateDlg *dialog = upgrade->checkDialog();
    auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("checkupdate_progress_bar"));
    // valueChanged reports only changes made after connecting, so the starting value is recorded
    // by hand.
    values << bar->value();
    connect(bar, &QProgressBar::valueChanged, this, [&values](int value) { values << value; });
    QSignalSpy done(upgrade, &Upgrade::sNotNeedUpgrade);
    QVERIFY(done.wait(9000));

    const QString seen = QStringLiteral("values: ") + [&values] {
        QStringList texts;
        for (int v : values)
            texts << QString::number(v);
        return texts.join(QLatin1Char(' '));
    }();
    QCOMPARE(values.first(), 0);
    // value(1) gives 0 when the list is too short, so the check fails with the recorded values
    // printed instead of reading out of range.
    QVERIFY2(values.value(1) == 35, qPrintable(seen));
    QCOMPARE(values.last(), 100);
    bool percentage = false;
    // Skips the first two values and the last: for 0 35 60 100 only 60 is examined, while 0 35 100
    // leaves nothing to examine and fails.
    for (int i = 2; i + 1 < values.size(); ++i)
        percentage |= values.at(i) > 0 && values.at(i) < 100;
    QVERIFY2(percentage, qPrintable(seen));
    // The dialog hid at completion and came back with the result page.
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("tipWd"))->isVisible());
}

QTEST_MAIN(TestCheckUpdateDlg)
#include "tst_check_update_dlg.moc"
