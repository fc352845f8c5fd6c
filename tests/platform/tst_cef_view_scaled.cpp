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

VELKORA_WEB_TEST_MAIN_SCALED(TestCefViewScaled, "1.25")
#include "tst_cef_view_scaled.moc"
