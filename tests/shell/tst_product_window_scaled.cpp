// The product window on a screen scaled by 1.25, as the program starts: the
// display's own density multiplies in, so that a widget's size in device
// pixels is seldom a whole number.
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/WebTestMain.h"

#include "app/AppConfig.h"
#include "shell/VelkoraMainWindow.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "widgets/WindowLook.h"

#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// Before the application exists, as in the program's main().
struct ScaledAsTheProgram
{
    ScaledAsTheProgram()
    {
        qputenv("QT_SCALE_FACTOR", "1.25");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    }
};
const ScaledAsTheProgram scaledAsTheProgram;

} // namespace

class TestProductWindowScaled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lastRowsAreTheWindowsOwn_data();
    void lastRowsAreTheWindowsOwn();

private:
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestProductWindowScaled::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    QVERIFY(loadAppConfig());
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
    QVERIFY(QGuiApplication::primaryScreen()->devicePixelRatio() >= 1.25);
}

void TestProductWindowScaled::lastRowsAreTheWindowsOwn_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<int>("height");
    for (const bool compositor : {false, true}) {
        for (const int height : {720, 721, 733}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 high")
                                         .arg(QLatin1String(compositor ? "compositor" : "no compositor"))
                                         .arg(height)))
                << compositor << height;
        }
    }
}

// The window's last row and column of device pixels show its own paint
// (the page's ground, or the edge), never the black of pixels that nothing
// painted: a white window under it shows where the window ends.
void TestProductWindowScaled::lastRowsAreTheWindowsOwn()
{
    QFETCH(bool, compositor);
    QFETCH(int, height);
    WindowLook::overrideCompositing(compositor ? WindowLook::Compositing::Present
                                               : WindowLook::Compositing::Absent);
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    QWidget below;
    below.setAutoFillBackground(true);
    QPalette palette = below.palette();
    palette.setColor(QPalette::Window, Qt::white);
    below.setPalette(palette);
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setGeometry(0, 0, 1400, 840);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));

    VelkoraMainWindow window;
    QSignalSpy loaded(window.pageView(), &CefViewWidget::sLoadFinished);
    window.setGeometry(30, 30, 1280, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(loaded.wait(20000));
    const QRect g(window.mapToGlobal(QPoint(0, 0)), window.size());
    // The page shows its dark ground before the border is looked at.
    const auto grab = [](int x, int y, int w, int h) {
        return QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage();
    };
    const auto dark = [](const QColor &c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    QTRY_VERIFY(dark(grab(g.center().x(), g.center().y(), 1, 1).pixelColor(0, 0)));

    const auto black = [](const QColor &c) { return c.red() < 8 && c.green() < 8 && c.blue() < 8; };
    const auto noBlack = [&](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (black(image.pixelColor(x, y)))
                    return false;
        return true;
    };
    // Device pixels round the bottom and the right border, from the
    // window's inside out to the white below it.
    QTRY_VERIFY2(noBlack(grab(g.center().x(), g.bottom() - 4, 1, 10)), "a black device row along the bottom");
    QTRY_VERIFY2(noBlack(grab(g.right() - 4, g.center().y() + 100, 10, 1)), "a black device column along the right");
}

VELKORA_WEB_TEST_MAIN(TestProductWindowScaled)

#include "tst_product_window_scaled.moc"
