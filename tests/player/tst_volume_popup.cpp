#include "app/AppConfig.h"
#include "player/VolumeWd.h"
#include "tests/support/WindowActivation.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

// The volume pop-up: slider, wheel, restored volume and closing on focus
// loss.
class TestVolumePopup : public QObject
{
    Q_OBJECT
private slots:
    void look();
    void brandAccent();
    void slider_data();
    void slider();
    void wheel_data();
    void wheel();
    void restoredVolume();
    void focusLoss();

private:
    static QString label(const VolumeWd &popup) { return popup.findChild<QLabel *>()->text(); }
    static QSlider *slider(const VolumeWd &popup) { return popup.findChild<QSlider *>(); }
};

void TestVolumePopup::look()
{
    QWidget window;
    VolumeWd popup(&window);
    QCOMPARE(popup.size(), QSize(94, 242));
    QCOMPARE(slider(popup)->geometry(), QRect(37, 29, 20, 148));
    QCOMPARE(slider(popup)->maximum(), 99);
    QCOMPARE(slider(popup)->value(), 50);
    QCOMPARE(label(popup), QStringLiteral("50%"));
    // In the interface language's form, whole in its place.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    VolumeWd german(&window);
    german.findChild<QSlider *>()->setValue(99);
    QLocale::setDefault(before);
    QCOMPARE(label(german), QStringLiteral("100") + QChar(0x00A0) + QLatin1Char('%'));
    const QLabel *shown = german.findChild<QLabel *>();
    QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->contentsRect().width());
    // No window type: drawn as a child inside the main window.
    QVERIFY(!popup.isWindow());
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
}

// The handle and the played track take the accent of the brand read at
// start, not one fixed when the program was loaded.
void TestVolumePopup::brandAccent()
{
    const QString brandAccent = QStringLiteral("rgba(240, 90, 40, 1)");
    g_colorJson.insert(QStringLiteral("accent"), brandAccent);
    QWidget window;
    VolumeWd popup(&window);
    g_colorJson.remove(QStringLiteral("accent"));
    const QString sheet = slider(popup)->styleSheet();
    QCOMPARE(sheet.count(brandAccent), 2);
    QVERIFY(!sheet.contains(QLatin1String("83, 251, 213")));
}

void TestVolumePopup::slider_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("reported");
    QTest::newRow("97") << 97 << 97;
    QTest::newRow("98") << 98 << 100;
    QTest::newRow("99") << 99 << 100;
    QTest::newRow("0") << 0 << 0;
}

void TestVolumePopup::slider()
{
    QFETCH(int, value);
    QFETCH(int, reported);
    VolumeWd popup(nullptr);
    QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
    slider(popup)->setValue(value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), reported);
    QCOMPARE(label(popup), QStringLiteral("%1%").arg(reported));
}

void TestVolumePopup::wheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("reported"); // -1: nothing reported
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sliderValue");
    QTest::newRow("up at 96") << 96 << 120 << 100 << "100%" << 99;
    QTest::newRow("up at 99") << 99 << 120 << -1 << "100%" << 99;
    QTest::newRow("down at 3") << 3 << -120 << 0 << "0%" << 0;
    QTest::newRow("up at 50") << 50 << 120 << 55 << "55%" << 55;
    QTest::newRow("down at 50") << 50 << -120 << 45 << "45%" << 45;
    QTest::newRow("no delta") << 40 << 0 << -1 << "40%" << 40;
}

void TestVolumePopup::wheel()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, reported);
    QFETCH(QString, text);
    QFETCH(int, sliderValue);
    VolumeWd popup(nullptr);
    slider(popup)->setValue(start);
    QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
    // Over the card, outside the slider: the pop-up's own wheel handling.
    const QPointF at(20, 200);
    QWheelEvent event(at, popup.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&popup, &event);
    QCOMPARE(spy.isEmpty() ? -1 : spy.last().first().toInt(), reported);
    QCOMPARE(label(popup), text);
    QCOMPARE(slider(popup)->value(), sliderValue);
}

void TestVolumePopup::restoredVolume()
{
    VolumeWd popup(nullptr);
    QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
    popup.onNotifyHistoryVolume(30);
    QCOMPARE(label(popup), QStringLiteral("30%"));
    QCOMPARE(slider(popup)->value(), 30);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 30);
    popup.onNotifyHistoryVolume(30); // unchanged: nothing reported
    QCOMPARE(spy.count(), 1);
}

void TestVolumePopup::focusLoss()
{
    QWidget window;
    window.resize(400, 400);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 100, 24);
    auto *popup = new VolumeWd(&window);
    popup->move(200, 100);
    QVERIFY(activateForTest(&window));

    // The cursor over the pop-up: it keeps itself open and takes the focus
    // back.
    popup->show();
    popup->setFocus();
    QTRY_VERIFY(popup->hasFocus());
    QCursor::setPos(popup->mapToGlobal(QPoint(47, 100)));
    QTRY_COMPARE(QCursor::pos(), popup->mapToGlobal(QPoint(47, 100)));
    edit->setFocus();
    QVERIFY(popup->isVisible());
    QTRY_VERIFY(popup->hasFocus());

    // The cursor elsewhere: the pop-up closes.
    QCursor::setPos(edit->mapToGlobal(QPoint(5, 5)));
    QTRY_COMPARE(QCursor::pos(), edit->mapToGlobal(QPoint(5, 5)));
    edit->setFocus();
    QVERIFY(popup->isHidden());
    QVERIFY(edit->hasFocus());
}

QTEST_MAIN(TestVolumePopup)
#include "tst_volume_popup.moc"
