/*
 * Checks what a shadow effect reports and paints around a widget. Some tests read the effect's
 * settings and bounding rectangle; the others grab a small scene into an image and compare its
 * pixels with the same scene drawn without an effect. Each test builds the objects it needs, so
 * none relies on another having run.
 */
#include "widgets/CustomShadowEffect.h"

#include <QtTest>
#include <QWidget>

namespace {

// A white host with one solid panel in it; grabbing the host shows the
// panel together with whatever its effect paints around it.
struct Scene
{
    QWidget host;
    QWidget *panel = nullptr;

    // The palette colours show because autoFillBackground is on. The panel covers x 50 to 149 and
    // y 40 to 119; the sampled points below depend on that.
    Scene()
    {
        host.resize(200, 160);
        host.setAutoFillBackground(true);
        QPalette hp = host.palette();
        hp.setColor(QPalette::Window, Qt::white);
        host.setPalette(hp);

        panel = new QWidget(&host);
        panel->setGeometry(50, 40, 100, 80);
        panel->setAutoFillBackground(true);
        QPalette pp = panel->palette();
        pp.setColor(QPalette::Window, QColor(20, 60, 200));
        panel->setPalette(pp);
    }

    // grab() renders the host with its children without a shown window, and one fixed format lets
    // two pictures be compared directly.
    QImage picture() { return host.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

class TestShadow : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void zeroEffectDrawsLikeNone();
    void boundingRectFollowsDistanceAndBlur();
    void appliedShadowTintsAroundPanel();
};

void TestShadow::defaults()
{
    CustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.color(), QColor(0, 0, 0, 80));
    // The margin on each side is distance plus blur radius, 4 + 10 = 14, so 10 px become 10 + 2 *
    // 14 = 38.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-14, -14, 38, 38));
}

void TestShadow::zeroEffectDrawsLikeNone()
{
    Scene plain;
    const QImage without = plain.picture();

    Scene shadowed;
    auto *effect = new CustomShadowEffect(shadowed.panel);
    effect->setDistance(0);
    effect->setBlurRadius(0);
    // Opaque red would show up in the comparison if any shadow were still painted.
    effect->setColor(QColor(255, 0, 0, 255));
    shadowed.panel->setGraphicsEffect(effect);

    QCOMPARE(effect->boundingRect(), QRectF(shadowed.panel->rect()));
    QCOMPARE(shadowed.picture(), without);
}

void TestShadow::boundingRectFollowsDistanceAndBlur()
{
    Scene scene;
    auto *effect = new CustomShadowEffect(scene.panel);
    scene.panel->setGraphicsEffect(effect);

    const QRectF before = effect->boundingRect();
    QCOMPARE(before, QRectF(-14, -14, 128, 108));

    effect->setColor(QColor(10, 200, 10, 200));
    QCOMPARE(effect->boundingRect(), before);

    effect->setDistance(1);
    // Now 1 + 10 = 11 on each side: 100 + 22 by 80 + 22.
    QCOMPARE(effect->boundingRect(), QRectF(-11, -11, 122, 102));
    effect->setBlurRadius(0);
    QCOMPARE(effect->boundingRect(), QRectF(-1, -1, 102, 82));
}

void TestShadow::appliedShadowTintsAroundPanel()
{
    Scene scene;
    const QImage without = scene.picture();
    applyCustomShadow(scene.panel);

    auto *effect = qobject_cast<CustomShadowEffect *>(scene.panel->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->parent(), scene.panel);
    QCOMPARE(effect->blurRadius(), 20.0);
    QCOMPARE(effect->distance(), 6.0);
    QCOMPARE(effect->color(), QColor(200, 200, 200, 80));

    const QImage with = scene.picture();
    // The panel itself is drawn unchanged over its shadow.
    QCOMPARE(with.pixelColor(100, 80), without.pixelColor(100, 80));
    QCOMPARE(with.pixelColor(100, 80), QColor(20, 60, 200));

    // Just outside the panel the white turns a light, neutral grey.
    for (const QPoint &p : {QPoint(152, 80), QPoint(100, 122), QPoint(47, 80), QPoint(100, 37)}) {
        // Each point lies 3 px past its edge, such as 152 against 149, within the 6 + 20 = 26 px
        // margin.
        const QColor c = with.pixelColor(p);
        QVERIFY2(c.red() < 255 && c.red() > 200, qPrintable(QString::number(c.red())));
        QCOMPARE(c.red(), c.green());
        QCOMPARE(c.green(), c.blue());
    }
    // Far away nothing is drawn.
    QCOMPARE(with.pixelColor(2, 2), QColor(Qt::white));
}

QTEST_MAIN(TestShadow)
#include "tst_shadow.moc"
