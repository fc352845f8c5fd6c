/*
 * Drives StopDownloadMessageBox with simulated clicks and keys, then compares its result with the
 * choice held in Config. The cases share one main window and the Config singleton, so a case that
 * depends on the stored choice sets it first. Since confirm() returns only after the box is
 * answered, whenModalOpens() is given the answering callback beforehand.
 */
#include "app/AppConfig.h"
#include "pages/downloading/StopDownloadMessageBox.h"
#include "store/Config.h"
#include "store/Database.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace DownloadingTestSupport;

// The live-stream stop question: its answers, the stored "don't remind"
// choice and where it lies over the main window.
class TestDownloadingStopBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void opensTickedWhenRemembered();
    void coversTheMainWindow_data();
    void coversTheMainWindow();

private:
    QWidget m_mainWindow;
};

void TestDownloadingStopBox::initTestCase()
{
    QVERIFY(loadAppConfig());
    Database::instance();
    m_mainWindow.setGeometry(100, 80, 900, 600);
    m_mainWindow.show();
    g_mainWindow = &m_mainWindow;
}

void TestDownloadingStopBox::cleanupTestCase()
{
    // The global holds a raw pointer to a member of this object, so it is cleared before the
    // object goes away.
    g_mainWindow = nullptr;
}

void TestDownloadingStopBox::answers_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("confirm") << 0 << 0 << true << true << 0;
    QTest::newRow("tick, confirm") << 0 << 1 << true << true << 1;
    QTest::newRow("tick, cancel") << 0 << 1 << false << false << 0;
    QTest::newRow("tick twice, confirm") << 0 << 2 << true << true << 0;
    // Starts remembered at 1; the single click turns the choice off, and confirming writes 0.
    QTest::newRow("remembered, untick, confirm") << 1 << 1 << true << true << 0;
}

void TestDownloadingStopBox::answers()
{
    QFETCH(int, stored);
    QFETCH(int, ticks);
    QFETCH(bool, confirm);
    QFETCH(bool, result);
    QFETCH(int, storedAfter);
    // Seeds every row, because the singleton still holds what the previous row stored.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(stored);
    whenModalOpens(this, [ticks, confirm](QWidget *box) {
        auto *choice = box->findChild<StdWidget *>(QStringLiteral("dontRemindMeAgain"));
        // Each click flips the choice, so two clicks bring back the state the box opened with.
        for (int i = 0; i < ticks; ++i)
            QTest::mouseClick(choice, Qt::LeftButton);
        QTest::mouseClick(box->findChild<QPushButton *>(confirm ? QStringLiteral("stopDlMsgBox_confirmBtn")
                                                                : QStringLiteral("cancelBtn")),
                          Qt::LeftButton);
    });
    QCOMPARE(StopDownloadMessageBox::confirm(&m_mainWindow), result);
    QCOMPARE(Config::instance()->getStopDownloadM3u8DontRemindMeAgain(), storedAfter);
}

void TestDownloadingStopBox::opensTickedWhenRemembered()
{
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(1);
    StopDownloadMessageBox ticked(&m_mainWindow);
    QVERIFY(ticked.isRemembered());
    // The label has a pixmap in both states, so this shows that an image is set, not which one.
    QVERIFY(!ticked.findChild<QLabel *>(QStringLiteral("dontRemindCheck"))->pixmap(Qt::ReturnByValue).isNull());
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(0);
    StopDownloadMessageBox unticked(&m_mainWindow);
    QVERIFY(!unticked.isRemembered());
    QVERIFY(!unticked.findChild<QLabel *>(QStringLiteral("dontRemindCheck"))->pixmap(Qt::ReturnByValue).isNull());
    // Escape stores nothing.
    unticked.onDontRemindMeAgain();
    unticked.show();
    QTest::keyClick(&unticked, Qt::Key_Escape);
    QCOMPARE(unticked.result(), int(QDialog::Rejected));
    // The toggle above changed only the box; had Escape saved it, this would read 1.
    QCOMPARE(Config::instance()->getStopDownloadM3u8DontRemindMeAgain(), 0);
}

void TestDownloadingStopBox::coversTheMainWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::newRow("large") << QRect(100, 80, 900, 600);
    QTest::newRow("small") << QRect(40, 30, 500, 380);
}

void TestDownloadingStopBox::coversTheMainWindow()
{
    QFETCH(QRect, window);
    m_mainWindow.setGeometry(window);
    // Both rectangles are filled by the callback while confirm() runs, and stay null if no box
    // opens.
    QRect boxGeometry;
    QRect card;
    whenModalOpens(this, [&boxGeometry, &card](QWidget *box) {
        boxGeometry = box->geometry();
        QWidget *frame = box->findChild<QWidget *>(QStringLiteral("frame"));
        // Maps the frame's origin into box coordinates, which works even if the frame is nested in
        // other widgets.
        card = QRect(frame->mapTo(box, QPoint(0, 0)), frame->size());
        // Closing without an answer must count as a refusal, hence the false expected from
        // confirm().
        box->close();
    });
    QVERIFY(!StopDownloadMessageBox::confirm(&m_mainWindow));
    QCOMPARE(boxGeometry, m_mainWindow.geometry());
    // QRect::center() rounds down: a 400 wide card at x 250 in a 900 wide box has its centre at
    // 449, not 450, so one pixel is allowed.
    QVERIFY(qAbs(card.center().x() - boxGeometry.width() / 2) <= 1);
    QVERIFY(qAbs(card.center().y() - boxGeometry.height() / 2) <= 1);
}

QTEST_MAIN(TestDownloadingStopBox)
#include "tst_downloading_stop_box.moc"
