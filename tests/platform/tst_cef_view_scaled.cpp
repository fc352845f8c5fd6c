// A browser view on a screen scaled by 1.25, where device pixels and the
// widgets' pixels do not line up.
#include "tests/support/WebTestMain.h"

#include "platform/cef/QCefView.h"

#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>

class TestCefViewScaled : public QObject
{
    Q_OBJECT
private slots:
    void pageLeavesNoBareLine_data();
    void pageLeavesNoBareLine();
    void cornerOnHalfADevicePixel();
};

void TestCefViewScaled::pageLeavesNoBareLine_data()
{
    // Where the view lies in its white window: places whose corner and
    // size each round down in device pixels while their far edge rounds up.
    QTest::addColumn<QRect>("place");
    QTest::newRow("bottom and right") << QRect(1, 1, 301, 201);
    QTest::newRow("aligned") << QRect(0, 0, 300, 200);
}

// The page's picture reaches the view's far edges: no row or column just
// inside them shows black, as the bare pixels of a window do.
void TestCefViewScaled::pageLeavesNoBareLine()
{
    QFETCH(QRect, place);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    window.setGeometry(100, 100, place.right() + 8, place.bottom() + 8);
    auto *view = new QCefView(QString(), nullptr, &window);
    view->setGeometry(place);
    view->webView()->page()->setHtml(QStringLiteral("<html><body style=\"margin:0;background:#000080\"></body></html>"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatioF();
    QVERIFY(qAbs(ratio - 1.25) < 0.01);
    QScreen *screen = window.screen();
    // Device pixels of the screen, as the display shows them.
    const auto shot = [screen] {
        const QImage image = screen->grabWindow(0).toImage();
        return image;
    };
    const QPoint origin = window.mapToGlobal(QPoint(0, 0)) * ratio;
    const QPoint middle = origin + QPoint(qRound((place.center().x()) * ratio), qRound(place.center().y() * ratio));
    QTRY_COMPARE(shot().pixelColor(middle), QColor(0, 0, 0x80));
    const QImage image = shot();
    // The last device row and column the view's area reaches.
    const int bottom = origin.y() + qRound((place.y() + place.height()) * ratio) - 1;
    const int right = origin.x() + qRound((place.x() + place.width()) * ratio) - 1;
    const QColor belowEnd = image.pixelColor(middle.x(), bottom);
    const QColor rightEnd = image.pixelColor(right, middle.y());
    QVERIFY2(belowEnd != QColor(Qt::black), qPrintable(belowEnd.name()));
    QVERIFY2(rightEnd != QColor(Qt::black), qPrintable(rightEnd.name()));
}

// A view whose corner lies close to half a device pixel. The widgets paint
// with their ratio kept to 1/65536 and Qt lays the page's picture with the
// window's exact one: at the scale of 1.25 on a display of 100 dpi
// (1440x900 on 366 mm, as Xvfb gives one; 1.3012295 in all), a view 244
// pixels in lies at 317.5 device pixels, the paint was cleared from 317
// and the picture laid from 318. The column before it stayed bare, black
// without a compositing manager and see-through with one. A second pass
// runs this at that scale; where the two ratios agree there is no such
// place.
void TestCefViewScaled::cornerOnHalfADevicePixel()
{
    qreal painted = 0;
    qreal laid = 0;
    {
        QWidget probe(nullptr, Qt::FramelessWindowHint);
        probe.setGeometry(100, 100, 20, 20);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        painted = probe.devicePixelRatioF();
        laid = probe.windowHandle()->devicePixelRatio();
    }
    // The first place, in the widgets' pixels, that the two round apart.
    int corner = 0;
    for (int x = 1; x <= 600 && corner == 0; ++x) {
        if (qRound(x * painted) != qRound(x * laid))
            corner = x;
    }
    if (corner == 0)
        QSKIP("the widgets' ratio and the window's round alike at this scale");
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    window.setGeometry(100, 100, corner + 308, corner + 208);
    auto *view = new QCefView(QString(), nullptr, &window);
    view->setGeometry(corner, corner, 300, 200);
    view->webView()->page()->setHtml(QStringLiteral("<html><body style=\"margin:0;background:#000080\"></body></html>"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScreen *screen = window.screen();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0)) * laid;
    const QPoint middle = origin + QPoint(qRound((corner + 150) * laid), qRound((corner + 100) * laid));
    QTRY_COMPARE(screen->grabWindow(0).toImage().pixelColor(middle), QColor(0, 0, 0x80));
    const QImage image = screen->grabWindow(0).toImage();
    // Every device pixel from just before the view's corner into the page
    // shows the window's white or the page's blue: none is bare.
    const int first = qRound(corner * painted);
    for (int step = -1; step <= 2; ++step) {
        const QColor column = image.pixelColor(origin.x() + first + step, middle.y());
        const QColor row = image.pixelColor(middle.x(), origin.y() + first + step);
        QVERIFY2(column == QColor(Qt::white) || column == QColor(0, 0, 0x80),
                 qPrintable(QStringLiteral("column %1: %2").arg(first + step).arg(column.name())));
        QVERIFY2(row == QColor(Qt::white) || row == QColor(0, 0, 0x80),
                 qPrintable(QStringLiteral("row %1: %2").arg(first + step).arg(row.name())));
    }
}

VELKORA_WEB_TEST_MAIN_SCALED(TestCefViewScaled, "1.25")
#include "tst_cef_view_scaled.moc"
