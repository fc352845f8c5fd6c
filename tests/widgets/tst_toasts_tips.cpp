#include "tests/support/WindowSystemSync.h"

#include "app/AppConfig.h"
#include "app/TextHelpers.h"
#include "dialogs/DownloadCompleteTips.h"
#include "store/Config.h"
#include "widgets/ArrowWidget.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BaseDialog.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/MainWindowPointer.h"

#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Toasts and tips are dialogs parented to the main window, so searching its children finds them at
// any depth. Those that are closed but not yet deleted are left out.
QList<QDialog *> visibleDialogs(const QWidget *parent)
{
    QList<QDialog *> visible;
    const QList<QDialog *> all = parent->findChildren<QDialog *>();
    for (QDialog *d : all) {
        if (d->isVisible())
            visible << d;
    }
    return visible;
}

} // namespace

class TestToastsTips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toastPlacement_data();
    void toastPlacement();
    void defaultDurationClosesAfter2500ms();
    void modalToast();
    void floatTipCounters_data();
    void floatTipCounters();
    void hiResTipPosition();
    void bubbleTipAtAnchor();
    void bubbleTipWithoutAnchor();
    void arrowTipSequence();
    void floatTipPointsAtItsPoint();
    void arrowTipTextStaysInside();
    void closedToastsAndTipsAreGone();
    void noticesLeaveTheFocus_data();
    void noticesLeaveTheFocus();

private:
    std::unique_ptr<BaseDialog> m_mainWindow;
};

void TestToastsTips::initTestCase()
{
    // A failure here keeps the tests from running at all.
    QVERIFY(loadAppConfig());
}

void TestToastsTips::init()
{
    // Tests stand a plain dialog in for the main window.
    m_mainWindow = std::make_unique<BaseDialog>(nullptr, true);
    m_mainWindow->setGeometry(100, 100, 1000, 700);
    m_mainWindow->show();
    // Positions and activation are only dependable once the window system has put the window on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow.get()));
    g_mainWindow = m_mainWindow.get();
    // The delay is shared by the floating tips, and one test shortens it to 50 ms; setting it here
    // keeps that from reaching the next test.
    AutoCloseFloatTip::setCloseDelay(3000);
}

void TestToastsTips::cleanup()
{
    // Cleared before the window is destroyed, so the global pointer does not dangle while the
    // window and its children go down.
    g_mainWindow = nullptr;
    m_mainWindow.reset();
}

void TestToastsTips::toastPlacement_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QString>("text");
    // In pixels; 0 leaves the text unshortened.
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("alignLeft");

    const QString longName = QStringLiteral("A very long file name of a downloaded concert recording, part two.mp4");
    QTest::newRow("success centred") << false << QStringLiteral("Share link copied.") << 0 << false;
    QTest::newRow("success left-aligned") << false << QStringLiteral("Share link copied.") << 0 << true;
    QTest::newRow("success elided at 200") << false << longName << 200 << false;
    QTest::newRow("success empty text") << false << QString() << 0 << false;
    QTest::newRow("failure centred") << true << longName << 0 << false;
}

void TestToastsTips::toastPlacement()
{
    QFETCH(bool, failure);
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(bool, alignLeft);

    // Differs from the main window's own geometry, so a toast placed by the window instead of the
    // given area would be noticed.
    const QRect area(150, 120, 800, 500);
    QDialog *toast = nullptr;
    int height = 0;
    if (failure) {
        AutoCloseFailedBox::showMessage(text, area, m_mainWindow.get(), false);
        toast = m_mainWindow->findChild<AutoCloseFailedBox *>();
        height = 42;
    } else {
        AutoCloseMessageBox::showMessage(text, area, m_mainWindow.get(), maxWidth, 0, alignLeft, false);
        toast = m_mainWindow->findChild<AutoCloseMessageBox *>();
        height = 32;
    }
    QVERIFY(toast);
    QVERIFY(toast->isVisible());

    const QFont font = AutoCloseMessageBox::messageFont();
    QCOMPARE(font.pixelSize(), 14);
    const QString shown = maxWidth ? elideTextMiddle(text, font, maxWidth) : text;
    if (maxWidth) {
        // The ellipsis proves that the long name really was shortened; otherwise comparing the
        // label with it would say nothing about eliding.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(textPixelWidth(shown, font) <= maxWidth);
    }
    auto *label = toast->findChild<QLabel *>(QStringLiteral("msgText"));
    QVERIFY(label);
    QCOMPARE(label->text(), shown);

    // Each kind measures in its own label's font.
    const int w = textPixelWidth(shown, label->font()) + 68;
    QCOMPARE(label->font().pixelSize(), 14);
    // For that width of 200, centring gives x = 150 + (800 - 200) / 2 = 450; left-aligned it is
    // 150.
    const int x = alignLeft ? area.left() : area.left() + (area.width() - w) / 2;
    // Vertically the toast is centred either way: 120 + (500 - 32) / 2 = 354 for success and 120 +
    // (500 - 42) / 2 = 349 for failure.
    QCOMPARE(toast->pos(), QPoint(x, area.top() + (area.height() - height) / 2));
    QCOMPARE(toast->property("m_bNoUseMaskLayer").toString(), QStringLiteral("true"));
    toast->close();
}

void TestToastsTips::defaultDurationClosesAfter2500ms()
{
    // When each toast goes, from before the first was shown. Only lower
    // bounds hold on a busy machine; the default toast's timer is a coarse
    // one, which may fire up to 5% early.
    QElapsedTimer clock;
    clock.start();
    const QRect area(0, 0, 400, 300);
    // A duration of 0 stands for the default of 2500 ms, while the next toast asks for its own 800
    // ms.
    AutoCloseMessageBox::showMessage(QStringLiteral("Saved."), area, m_mainWindow.get(), 0, 0, false, false);
    AutoCloseMessageBox::showMessage(QStringLiteral("Quick."), area, m_mainWindow.get(), 0, 800, false, false);
    AutoCloseFailedBox::showMessage(QStringLiteral("Failed."), area, m_mainWindow.get(), false);
    QCOMPARE(visibleDialogs(m_mainWindow.get()).size(), 3);
    QHash<QString, qint64> closedAt;
    // Declared after the clock and the hash, so it is destroyed before them and no late signal can
    // reach variables that are gone.
    QObject listening; // ends the connections when the case returns
    for (QDialog *toast : m_mainWindow->findChildren<QDialog *>()) {
        // Read now and captured by value, because the toast is already being torn down when
        // destroyed arrives.
        const QString text = toast->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        connect(toast, &QObject::destroyed, &listening,
                [&closedAt, &clock, text] { closedAt[text] = clock.elapsed(); });
    }

    QTRY_COMPARE_WITH_TIMEOUT(closedAt.size(), 3, 20000);
    // Closing a toast has to delete it too; a toast that was merely hidden would still be found
    // here.
    QVERIFY(m_mainWindow->findChildren<QDialog *>().isEmpty());
    const qint64 quick = closedAt.value(QStringLiteral("Quick."));
    const qint64 saved = closedAt.value(QStringLiteral("Saved."));
    const qint64 failed = closedAt.value(QStringLiteral("Failed."));
    // The lower bounds allow for the timer's 5%: 800 - 40 = 760 here and 2500 - 125 = 2375 for the
    // default toast.
    QVERIFY2(quick >= 760, qPrintable(QString::number(quick)));
    QVERIFY2(saved >= 2375 && saved >= quick, qPrintable(QString::number(saved)));
    // The failure toast is held to the full 2500 ms, without the 5%.
    QVERIFY2(failed >= 2500 && failed >= quick, qPrintable(QString::number(failed)));
}

void TestToastsTips::modalToast()
{
    QString property;
    bool blocking = false;
    QPointer<QWidget> shown;
    // The modal call below does not return until the toast closes, so the look at it must be
    // scheduled beforehand. It fires after 100 ms, inside the toast's 400 ms.
    QTimer::singleShot(100, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            blocking = qobject_cast<AutoCloseMessageBox *>(modal) != nullptr;
            property = modal->property("m_bNoUseMaskLayer").toString();
            shown = modal;
        }
    });
    AutoCloseMessageBox::showMessage(QStringLiteral("Copied."), m_mainWindow->geometry(), m_mainWindow.get(), 0,
                                     400, false, true);
    // Modal: the call returns once the toast has closed.
    QVERIFY(blocking);
    // The toast may have been deleted by now, in which case the QPointer is null; a toast still
    // alive must at least be hidden.
    QVERIFY(!shown || !shown->isVisible());
    QCOMPARE(property, QStringLiteral("true"));
    QVERIFY(!QApplication::activeModalWidget());

    // Not modal: the call returns with the toast still on screen.
    AutoCloseFailedBox::showMessage(QStringLiteral("Failed."), m_mainWindow->geometry(), m_mainWindow.get(), false);
    auto *failed = m_mainWindow->findChild<AutoCloseFailedBox *>();
    QVERIFY(failed && failed->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestToastsTips::floatTipCounters_data()
{
    // Index into the arrays of show functions, close functions and counters in the test, which
    // must keep the same order.
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<int>>("visibleAfterEachCall");
    QTest::addColumn<int>("finalCounter");

    // Three calls each; -1 means the role has no counter.
    QTest::newRow("select-to-download: always, replaces") << 0 << QList<int>{1, 1, 1} << -1;
    // Here the count stays at 1 because the second and third calls show nothing, which the counter
    // stopping at 1 confirms.
    QTest::newRow("multi-select: once") << 1 << QList<int>{1, 1, 1} << 1;
    // The first two calls add a tip each; the third finds the counter at 2 and adds none.
    QTest::newRow("browser-download: twice, keeps the older") << 2 << QList<int>{1, 2, 2} << 2;
    QTest::newRow("hi-res: once") << 3 << QList<int>{1, 1, 1} << 1;
}

void TestToastsTips::floatTipCounters()
{
    QFETCH(int, role);
    QFETCH(QList<int>, visibleAfterEachCall);
    QFETCH(int, finalCounter);

    Config *config = Config::instance();
    // The counters limit how often a tip appears, so each row must start from 0 or earlier
    // showings would suppress it.
    config->setFirstTimeShowBatchDownloadTooltip(0);
    config->setFirstTimeShowHowToDownloadTooltip(0);
    config->setFirstTimeShowParseDownloadTooltip(0);

    using Show = void (*)(QPoint);
    using Close = void (*)();
    const Show shows[] = {&AutoCloseFloatTip::showSelectToDownloadTip, &AutoCloseFloatTip::showMultiSelectTip,
                          &AutoCloseFloatTip::showBrowserDownloadTip, &AutoCloseFloatTip::showHiResTip};
    const Close closes[] = {&AutoCloseFloatTip::closeSelectToDownloadTip, &AutoCloseFloatTip::closeMultiSelectTip,
                            &AutoCloseFloatTip::closeBrowserDownloadTip, &AutoCloseFloatTip::closeHiResTip};

    // Closing a role that never showed does nothing.
    closes[role]();

    for (int i = 0; i < visibleAfterEachCall.size(); ++i) {
        shows[role](QPoint(400, 300));
        // Counted straight after each call, well before the 3000 ms close delay could remove a
        // tip.
        QCOMPARE(visibleDialogs(m_mainWindow.get()).size(), visibleAfterEachCall.at(i));
    }
    const int counters[] = {-1, config->getFirstTimeShowBatchDownloadTooltip(),
                            config->getFirstTimeShowHowToDownloadTooltip(),
                            config->getFirstTimeShowParseDownloadTooltip()};
    QCOMPARE(counters[role], finalCounter);

    // The close operation closes the role's last tip; a second does nothing.
    closes[role]();
    closes[role]();
    // Just one tip has gone after two close calls. For browser-download that leaves 2 - 1 = 1, the
    // older tip, which the role no longer closes; the other roles are left with 0.
    QCOMPARE(visibleDialogs(m_mainWindow.get()).size(), visibleAfterEachCall.last() - 1);
}

void TestToastsTips::hiResTipPosition()
{
    // The hi-res tip shows once only, so its counter is reset to make sure it appears here.
    Config::instance()->setFirstTimeShowParseDownloadTooltip(0);
    AutoCloseFloatTip::showHiResTip(QPoint(500, 300));
    auto *tip = m_mainWindow->findChild<AutoCloseFloatTip *>();
    QVERIFY(tip);
    QCOMPARE(tip->pos(), QPoint(480, 300));
    auto *triangle = tip->findChild<QLabel *>(QStringLiteral("triWidgetMid"));
    QVERIFY(triangle);
    // The tip starts 20 px left of the given point and the triangle sits 20 px inside it, so the
    // triangle's left edge is back at x = 480 + 20 = 500.
    QCOMPARE(triangle->pos(), QPoint(20, 30));
    AutoCloseFloatTip::closeHiResTip();
}

void TestToastsTips::bubbleTipAtAnchor()
{
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setGeometry(490, 390, 100, 100);
    auto *anchor = new QWidget(&host);
    anchor->setGeometry(10, 10, 16, 16); // global (500, 400)
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    auto *bubble = new BubbleTipsWidget(&host, false);
    bubble->setAnchorWidget(anchor);
    // Side 4 puts the bubble above its anchor with the arrow underneath; 0.46 is how far along the
    // width the arrow sits, 0.46 * 300 = 138 px.
    bubble->setArrowPosition(4, 0.46);
    bubble->setText(QStringLiteral("Best quality"), Qt::white, false);
    bubble->setFixedSize(300, 60);
    // Setting the bubble up must not show it; that is left to the pointer entering the anchor.
    QVERIFY(!bubble->isVisible());

    // The events are sent by hand, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(anchor, &enter);
    QVERIFY(bubble->isVisible());
    // The arrow points at the anchor's centre: x = 500 + 16 / 2 - 138 = 370. The bubble's bottom
    // meets the anchor's top: y = 400 - 60 = 340.
    QCOMPARE(bubble->pos(), QPoint(370, 340));

    // The triangle hangs under the body, its tip at (138, 56).
    const QImage image = bubble->grab().toImage();
    // Inside the triangle, just above its tip. The next point lies lower and 12 px to the side,
    // where the bubble must be transparent.
    QCOMPARE(image.pixelColor(138, 52).rgb(), QColor(92, 92, 92).rgb());
    QCOMPARE(image.pixelColor(150, 54).alpha(), 0);
    QCOMPARE(image.pixelColor(150, 30).rgb(), QColor(92, 92, 92).rgb());
    QCOMPARE(image.pixelColor(5, 5).alpha(), 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(anchor, &leave);
    QVERIFY(!bubble->isVisible());

    // The pointer reaching the bubble hides it as well.
    QApplication::sendEvent(anchor, &enter);
    QVERIFY(bubble->isVisible());
    QEvent bubbleEnter(QEvent::Enter);
    QApplication::sendEvent(bubble, &bubbleEnter);
    QVERIFY(!bubble->isVisible());

    // A side outside 1-4 is placed as side 4, without a triangle.
    bubble->setArrowPosition(9, 0.46);
    QApplication::sendEvent(anchor, &enter);
    QCOMPARE(bubble->pos(), QPoint(370, 340));
    QCOMPARE(bubble->grab().toImage().pixelColor(138, 52).alpha(), 0);
}

void TestToastsTips::bubbleTipWithoutAnchor()
{
    BubbleTipsWidget bubble(nullptr, false);
    // With no anchor there is no place to show at, so the call must leave the bubble hidden.
    bubble.showAtAnchor();
    QVERIFY(!bubble.isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&bubble, &enter); // nothing to send a leave to

    // The second argument gives the bubble a close button; clicking it must hide the bubble and
    // report the result exactly once.
    BubbleTipsWidget closable(nullptr, true);
    QSignalSpy result(&closable, &BubbleTipsWidget::sTipResult);
    closable.show();
    auto *close = closable.findChild<QPushButton *>();
    QVERIFY(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(result.count(), 1);
    QVERIFY(!closable.isVisible());
}

void TestToastsTips::arrowTipSequence()
{
    // Shared by the arrow tips and not reset in init(), so the test puts 3000 back at its end.
    ArrowWidget::setCloseDelay(300);
    auto *arrow = new ArrowWidget(m_mainWindow->baseMainFrame);
    arrow->setArrowDirection(1);
    arrow->setText(QStringLiteral("Click here to download music & video"));
    arrow->setGeometry(10, 10, 300, 90);
    arrow->hide();

    arrow->setVisible(true);
    QVERIFY(!arrow->isVisible()); // not enabled yet

    // Enabling only permits the tip; it takes the following setVisible(true) to show it.
    arrow->setTipEnabled(true);
    arrow->setVisible(true);
    QVERIFY(arrow->isVisible());
    // Drawn in the accent colour, with the right-pointing triangle.
    const QImage image = arrow->grab().toImage();
    QCOMPARE(image.pixelColor(40, 70).rgb(), QColor(83, 251, 213).rgb());
    // The body of a 300 by 90 tip covers x 15 to 284 and y 25 to 74. So (40, 70) lies in the body,
    // (287, 48) in the triangle beyond its right edge, and (150, 10) above both.
    QCOMPARE(image.pixelColor(287, 48).rgb(), QColor(83, 251, 213).rgb());
    QCOMPARE(image.pixelColor(150, 10).alpha(), 0);

    // A click both hides the tip and withdraws the permission to show, until setTipEnabled(true)
    // gives it again.
    QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
    QVERIFY(!arrow->isVisible());
    arrow->setVisible(true);
    QVERIFY(!arrow->isVisible()); // clicked away

    arrow->setTipEnabled(true);
    arrow->setVisible(true);
    QVERIFY(arrow->isVisible());
    QTRY_VERIFY(!arrow->isVisible()); // closes by itself
    // No setTipEnabled(true) comes before this call, so it succeeds only if the automatic close
    // left the permission in place.
    arrow->setVisible(true);
    QVERIFY(arrow->isVisible()); // the automatic close does not count as a click

    // Disabling does not hide a tip that shows.
    arrow->setTipEnabled(false);
    QVERIFY(arrow->isVisible());
    ArrowWidget::setCloseDelay(3000);
}

void TestToastsTips::closedToastsAndTipsAreGone()
{
    AutoCloseFloatTip::setCloseDelay(50);
    const QRect area = m_mainWindow->geometry();
    for (int i = 0; i < 25; ++i) {
        // The toasts last 30 to 54 ms and the tips 50 ms, so their closings overlap and arrive in
        // mixed order.
        AutoCloseMessageBox::showMessage(QStringLiteral("Toast %1").arg(i), area, m_mainWindow.get(), 0, 30 + i,
                                         i % 2 == 0, false);
        AutoCloseFloatTip::showTip(QPoint(300 + i, 300), QStringLiteral("Tip %1").arg(i));
    }
    // All 50 are still there only while no close timer has been served, so this must follow the
    // loop before anything processes events.
    QCOMPARE(m_mainWindow->findChildren<QDialog *>().size(), 50);
    // Hidden dialogs count here too, so reaching 0 means that every one was deleted, not just
    // closed.
    QTRY_COMPARE(m_mainWindow->findChildren<QDialog *>().size(), 0);
}

void TestToastsTips::floatTipPointsAtItsPoint()
{
    // The generic tip's one caller passes the centre of its target, 30 px
    // above the target's top: the triangle's tip lies under that centre.
    const QPoint point(600, 400);
    AutoCloseFloatTip::showTip(point, QStringLiteral("Download Hi-Res audio or HD video here."));
    auto *tip = m_mainWindow->findChild<AutoCloseFloatTip *>();
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    auto *triangle = tip->findChild<QLabel *>(QStringLiteral("triWidgetMid"));
    QVERIFY(triangle);
    // The middle of the triangle's bottom edge, in screen coordinates so that it can be compared
    // with the given point.
    const QPoint tipOfTriangle = triangle->mapToGlobal(QPoint(triangle->width() / 2, triangle->height()));
    // Halving an odd width rounds, hence the tolerance of 1 px.
    QVERIFY2(qAbs(tipOfTriangle.x() - point.x()) <= 1, qPrintable(QString::number(tipOfTriangle.x())));
    QCOMPARE(tip->y(), point.y());
    // The bubble fits its text, with the triangle in its middle.
    auto *text = tip->findChild<QLabel *>(QStringLiteral("msgText"));
    QVERIFY(textPixelWidth(text->text(), text->font()) <= text->width());
    QVERIFY(qAbs(triangle->geometry().center().x() - tip->width() / 2) <= 1);
    tip->close();
}

void TestToastsTips::arrowTipTextStaysInside()
{
    // A text longer than the tip is wide wraps inside the rounded body,
    // clear of its left edge and of the triangle on the right.
    QWidget host;
    host.resize(400, 120);
    auto *tip = new ArrowWidget(&host);
    tip->setArrowDirection(1);
    tip->setText(QStringLiteral("Nothing to parse. Please play videos or audio files first."));
    tip->setGeometry(10, 10, 300, 90);
    tip->setTipEnabled(true);
    host.show();
    tip->setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *label = tip->findChild<QLabel *>();
    QVERIFY(label);
    // The rounded body within the tip: 300 - 30 = 270 px wide and 90 - 40 = 50 px high, without
    // the margins that hold the triangle.
    const QRect body(15, 25, tip->width() - 30, tip->height() - 40);
    QVERIFY(body.contains(label->geometry()));
    const QRect text = label->contentsRect();
    // The text area must start and end inside the label, so that wrapped lines keep some padding
    // on both sides.
    QVERIFY(text.left() > 0 && text.right() < label->width() - 1);
    // Measures the wrapped text at the label's real width; 1000 px is merely enough height not to
    // limit the result.
    const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, text.width(), 1000),
                                                                  Qt::TextWordWrap, label->text());
    QVERIFY(needed.width() <= text.width());
    QVERIFY(needed.height() <= text.height());
}

void TestToastsTips::noticesLeaveTheFocus_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"toast", "failure toast", "float tip", "bubble tip", "download note"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A toast, tip or note that shows while the user types or clicks in the
// main window leaves that window active and its focus where it was, also
// when the window manager offers the new window the focus (a desktop that
// focuses new windows): the next click and key go where the user aims.
void TestToastsTips::noticesLeaveTheFocus()
{
    QFETCH(QString, kind);
    auto *edit = new QLineEdit(m_mainWindow->baseMainFrame);
    edit->setGeometry(20, 20, 200, 30);
    edit->show();
    m_mainWindow->activateWindow();
    // A widget has the focus only while its window is active, so activation is waited for before
    // the focus is set and checked.
    QTRY_VERIFY(m_mainWindow->isActiveWindow());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    const QRect area = m_mainWindow->geometry();
    QWidget *notice = nullptr;
    // Holds the download note, which has no parent to delete it; the other notices belong to the
    // main window.
    std::unique_ptr<QWidget> owned;
    if (kind == QLatin1String("toast")) {
        // The long duration keeps the toast from closing before the focus is checked.
        AutoCloseMessageBox::showMessage(QStringLiteral("Added"), area, m_mainWindow.get(), 0, 60000, false, false);
        notice = m_mainWindow->findChild<AutoCloseMessageBox *>();
    } else if (kind == QLatin1String("failure toast")) {
        AutoCloseFailedBox::showMessage(QStringLiteral("Failed"), area, m_mainWindow.get(), false);
        notice = m_mainWindow->findChild<AutoCloseFailedBox *>();
    } else if (kind == QLatin1String("float tip")) {
        AutoCloseFloatTip::showTip(QPoint(500, 400), QStringLiteral("Select to download"));
        notice = m_mainWindow->findChild<AutoCloseFloatTip *>();
    } else if (kind == QLatin1String("bubble tip")) {
        auto *bubble = new BubbleTipsWidget(m_mainWindow.get());
        bubble->setText(QStringLiteral("The original track"), Qt::white, false);
        bubble->move(500, 400);
        bubble->show();
        notice = bubble;
    } else {
        auto *note = new DownloadCompleteTips(nullptr);
        note->setCloseDelay(60000);
        owned.reset(note);
        note->show();
        notice = note;
    }
    QVERIFY(notice);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    // What a desktop that focuses new windows asks of the notice.
    notice->activateWindow();
    // Nothing may change: a focus change would have arrived by the time
    // the window system answered what was asked after it.
    QVERIFY(windowSystemCaughtUp());
    // On failure the message names the class of the window that took the activation, or none.
    QVERIFY2(m_mainWindow->isActiveWindow(), qPrintable(QStringLiteral("active: %1").arg(
                                                 QApplication::activeWindow()
                                                     ? QString::fromLatin1(QApplication::activeWindow()->metaObject()->className())
                                                     : QStringLiteral("none"))));
    QVERIFY(edit->hasFocus());
    // Its buttons still take a click.
    if (auto *note = qobject_cast<DownloadCompleteTips *>(notice)) {
        // Tells when the note has been deleted, which is how the test knows the click arrived.
        QPointer<DownloadCompleteTips> guard(note);
        note->setAttribute(Qt::WA_DeleteOnClose);
        // With WA_DeleteOnClose the note deletes itself when it closes, so ownership is given up
        // before the click; otherwise it would be deleted twice.
        owned.release();
        QTest::mouseClick(note->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
    } else {
        notice->close();
    }
}

QTEST_MAIN(TestToastsTips)
#include "tst_toasts_tips.moc"
