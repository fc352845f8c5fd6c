#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "widgets/LoadingWd.h"
#include "widgets/NetworkError.h"
#include "widgets/NetworkLoading.h"
#include "widgets/RingsProgressbar.h"
#include "widgets/StdLoading.h"
#include "tests/support/TimerTurns.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor kSpinner(83, 251, 213);

// Antialiasing may round a covered pixel by a step or two.
bool isSpinner(const QColor &c)
{
    return qAbs(c.red() - kSpinner.red()) <= 3 && qAbs(c.green() - kSpinner.green()) <= 3
        && qAbs(c.blue() - kSpinner.blue()) <= 3;
}

// The 40 x 40 spinner's dot centres: dot i lies i x 45 degrees clockwise
// from the right of the middle, on a ring of radius 15.
QPointF dotCentre(int i)
{
    const double a = -i * M_PI / 4;
    return QPointF(20 + 15 * std::cos(a), 20 - 15 * std::sin(a));
}

// How much spinner colour lies round a point, in pixels' worth: each pixel
// counts by how far it has moved from the background towards the colour.
double inkAround(const QImage &image, const QPointF &centre, const QColor &background)
{
    double ink = 0;
    for (int y = int(centre.y()) - 5; y <= int(centre.y()) + 5; ++y)
        for (int x = int(centre.x()) - 5; x <= int(centre.x()) + 5; ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            ink += double(background.red() - c.red()) / (background.red() - kSpinner.red());
        }
    return ink;
}

int largestDot(const QImage &image, const QColor &background, int count = 8)
{
    int best = -1;
    double bestInk = 0;
    for (int i = 0; i < count; ++i) {
        const double ink = inkAround(image, dotCentre(i), background);
        if (ink > bestInk) {
            bestInk = ink;
            best = i;
        }
    }
    return best;
}

// A white host holding a 40 x 40 spinner, so grabs show dots on white.
struct SpinnerScene
{
    QWidget host;
    StdLoading *spinner;

    SpinnerScene()
    {
        host.setAutoFillBackground(true);
        QPalette p = host.palette();
        p.setColor(QPalette::Window, Qt::white);
        host.setPalette(p);
        host.resize(60, 60);
        spinner = new StdLoading(&host);
        spinner->setGeometry(0, 0, 40, 40);
    }
    QImage paint() { return spinner->grab().toImage(); }
};

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestIndicators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void spinnerDotPlaces();
    void largestDotMovesClockwise();
    void spinnerTimerTicks();
    void dotCountNeverReadsPastLayout();
    void loadingVeil();
    void roundedLoadingVeil();
    void networkErrorSpinnerAndRetry();
    void ringRepaintsOnChangeOnly();
    void ringFillsClockwise();
};

void TestIndicators::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestIndicators::spinnerDotPlaces()
{
    SpinnerScene scene;
    scene.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.host));
    const QImage image = scene.paint();

    QCOMPARE(dotCentre(0), QPointF(35, 20));
    QVERIFY(qAbs(dotCentre(2).x() - 20) < 1e-9 && qAbs(dotCentre(2).y() - 35) < 1e-9);
    // Every dot (radius 1.5 or more) fully covers the four pixels round its centre.
    for (int i = 0; i < 8; ++i) {
        const QPoint c = dotCentre(i).toPoint();
        for (const QPoint &p : {c, c - QPoint(1, 1), c - QPoint(1, 0), c - QPoint(0, 1)})
            QVERIFY(isSpinner(image.pixelColor(p)));
    }
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::white));
}

void TestIndicators::largestDotMovesClockwise()
{
    SpinnerScene scene;
    scene.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.host));

    int previous = largestDot(scene.paint(), Qt::white);
    QVERIFY(previous >= 0);
    for (int i = 0; i < 9; ++i) {
        const int now = largestDot(scene.paint(), Qt::white);
        QCOMPARE(now, (previous + 1) % 8);
        previous = now;
    }
}

void TestIndicators::spinnerTimerTicks()
{
    SpinnerScene scene;
    PaintCounter counter;
    scene.spinner->installEventFilter(&counter);
    scene.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.host));

    QTest::qWait(120);
    const int idle = counter.paints;
    scene.spinner->start();
    QTRY_VERIFY(counter.paints >= idle + 3);
    scene.spinner->stop();
    QTest::qWait(60);
    const int stopped = counter.paints;
    // Past several ticks, had its timer gone on.
    QVERIFY(runTimersDueWithin(150));
    QCOMPARE(counter.paints, stopped);
}

void TestIndicators::dotCountNeverReadsPastLayout()
{
    // Before the first show: the resize lays out eight dots again.
    SpinnerScene before;
    before.spinner->setDotCount(12);
    before.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&before.host));
    QImage image = before.paint();
    for (int i = 0; i < 8; ++i)
        QVERIFY(isSpinner(image.pixelColor(dotCentre(i).toPoint())));

    // After it: a larger count than the laid-out dots still draws the eight.
    before.spinner->setDotCount(12);
    image = before.paint();
    for (int i = 0; i < 8; ++i)
        QVERIFY(isSpinner(image.pixelColor(dotCentre(i).toPoint())));

    // A smaller count draws only that many.
    before.spinner->setDotCount(4);
    image = before.paint();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(isSpinner(image.pixelColor(dotCentre(i).toPoint())), i < 4);
}

void TestIndicators::loadingVeil()
{
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette p = host.palette();
    p.setColor(QPalette::Window, Qt::white);
    host.setPalette(p);
    host.resize(300, 200);
    auto *veil = new LoadingWd(&host);
    veil->setGeometry(20, 20, 263, 164);
    QVERIFY(veil->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(veil->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(veil->windowTitle(), QStringLiteral("Loading"));
    auto *spinner = veil->findChild<StdLoading *>(QStringLiteral("loadingGif"));
    QVERIFY(spinner);
    QCOMPARE(spinner->maximumSize(), QSize(48, 48));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QImage image = host.grab().toImage();
    const int veiled = 255 - 20; // white under black of alpha 20
    for (const QPoint &pt : {QPoint(20, 20), QPoint(30, 100), QPoint(282, 183)}) {
        const QColor c = image.pixelColor(pt);
        QVERIFY2(qAbs(c.red() - veiled) <= 1 && c.red() == c.blue(), qPrintable(QString::number(c.red())));
    }
    // No outline inside or around it.
    QCOMPARE(image.pixelColor(19, 100), QColor(Qt::white));
    QCOMPARE(image.pixelColor(283, 100), QColor(Qt::white));
}

void TestIndicators::roundedLoadingVeil()
{
    // Over a dialog with 16 px corners the veil leaves the corners clear.
    QWidget host;
    host.resize(300, 200);
    auto *veil = new LoadingWd(&host);
    veil->setGeometry(20, 20, 263, 164);
    veil->setBorderRadius(16);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage image = veil->grab().toImage();
    for (const QPoint &corner : {QPoint(0, 0), QPoint(262, 0), QPoint(0, 163), QPoint(262, 163), QPoint(2, 2)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QVERIFY(qAbs(qAlpha(image.pixel(131, 82)) - 20) <= 1);
    QVERIFY(qAlpha(image.pixel(16, 1)) > 0);
}

void TestIndicators::networkErrorSpinnerAndRetry()
{
    NetworkError panel;
    auto *spinner = panel.findChild<StdLoading *>(QStringLiteral("timerLabel"));
    auto *retry = panel.findChild<QPushButton *>(QStringLiteral("retryBtn"));
    QVERIFY(spinner && retry);
    QCOMPARE(retry->text(), QStringLiteral(" Retry"));
    QVERIFY(retry->styleSheet().startsWith(QStringLiteral("background: %1;").arg(AppColor::instance()->appButton())));

    panel.resize(264, 355);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!spinner->isVisible());
    // The picture, texts and button are centred on the panel; the spinner
    // sits centred under the button, clear of the texts.
    const auto inPanel = [&panel](QWidget *w) { return QRect(w->mapTo(&panel, QPoint(0, 0)), w->size()); };
    for (const char *name : {"labelIcon", "labelError", "labelCheck", "retryBtn"}) {
        QWidget *part = panel.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(qAbs(inPanel(part).center().x() - panel.width() / 2) <= 1, name);
    }
    QCOMPARE(spinner->size(), QSize(40, 40));
    QVERIFY(qAbs(spinner->geometry().center().x() - panel.width() / 2) <= 1);
    QVERIFY(spinner->y() > inPanel(retry).bottom());
    QVERIFY(!spinner->geometry().intersects(inPanel(panel.findChild<QLabel *>(QStringLiteral("labelCheck")))));
    QVERIFY(panel.rect().contains(spinner->geometry()));

    QSignalSpy retried(&panel, &NetworkError::sRetry);
    QTest::mouseClick(retry, Qt::LeftButton);
    QCOMPARE(retried.count(), 1);
    QVERIFY(spinner->isVisible());
    QTest::mouseClick(retry, Qt::LeftButton);
    QCOMPARE(retried.count(), 2);

    panel.hideLoading();
    QVERIFY(!spinner->isVisible());

    // Shown again after a retry: no spinner.
    retry->click();
    panel.hide();
    panel.show();
    QVERIFY(!spinner->isVisible());
}

void TestIndicators::ringRepaintsOnChangeOnly()
{
    RingsProgressbar ring;
    ring.resize(100, 100);
    PaintCounter counter;
    ring.installEventFilter(&counter);
    ring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ring));
    QTest::qWait(50);
    counter.paints = 0;

    ring.setValue(50);
    ring.setValue(50);
    QTRY_COMPARE(counter.paints, 1);
    QVERIFY(runTimersDueWithin(50));
    QCOMPARE(counter.paints, 1);
}

void TestIndicators::ringFillsClockwise()
{
    const QColor theme(81, 177, 243); // the brand's appTheme
    const QColor track(97, 117, 118);

    NetworkLoading panel;
    auto *ring = panel.findChild<RingsProgressbar *>(QStringLiteral("networkLoading"));
    QVERIFY(ring);
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(ring->size(), QSize(100, 100));

    // The ring is 10 px wide: sample it at mid-width on four sides.
    const QPoint right(95, 50), bottom(50, 95), left(5, 50), top(50, 5);
    QImage image = ring->grab().toImage();
    for (const QPoint &pt : {right, bottom, left, top})
        QCOMPARE(image.pixelColor(pt), track);

    panel.setValue(50);
    image = ring->grab().toImage();
    QCOMPARE(image.pixelColor(right), theme);
    QCOMPARE(image.pixelColor(QPoint(83, 83)), theme);
    QCOMPARE(image.pixelColor(left), track);
    QCOMPARE(image.pixelColor(QPoint(16, 16)), track);

    panel.setValue(75);
    image = ring->grab().toImage();
    QCOMPARE(image.pixelColor(bottom), theme);
    QCOMPARE(image.pixelColor(QPoint(16, 83)), theme);
    QCOMPARE(image.pixelColor(QPoint(16, 16)), track);

    // The centre stays in the window colour round the text.
    QCOMPARE(image.pixelColor(QPoint(15, 50)), ring->palette().color(QPalette::Window));
}

QTEST_MAIN(TestIndicators)
#include "tst_indicators.moc"
