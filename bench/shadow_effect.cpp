// Paint cost of the custom shadow against Qt's own drop shadow of the same
// blur radius, both on an 800 x 600 panel in one run. Prints the median time
// of each and their ratio; exits 1 when the custom shadow costs more than
// twice Qt's.

#include "widgets/CustomShadowEffect.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFrames = 30;

struct Scene
{
    QWidget host;
    QWidget *panel;

    Scene()
    {
        host.resize(900, 700);
        panel = new QWidget(&host);
        panel->setGeometry(50, 50, 800, 600);
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, Qt::white);
        panel->setPalette(p);
        auto *layout = new QVBoxLayout(panel);
        for (int i = 0; i < 8; ++i)
            layout->addWidget(new QLabel(QStringLiteral("Row %1 of the panel").arg(i), panel));
    }
};

// One frame: the panel changes (so no cached source is reused) and the host
// is painted with the panel's effect.
qint64 frameNs(Scene &scene, QImage &target, int frame)
{
    QPalette p = scene.panel->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 255 - frame % 2));
    scene.panel->setPalette(p);
    QElapsedTimer timer;
    timer.start();
    scene.host.render(&target);
    return timer.nsecsElapsed();
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return double(values[values.size() / 2]);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Scene custom;
    applyCustomShadow(custom.panel);
    const qreal radius = static_cast<CustomShadowEffect *>(custom.panel->graphicsEffect())->blurRadius();

    Scene qt;
    auto *drop = new QGraphicsDropShadowEffect(qt.panel);
    drop->setBlurRadius(radius);
    drop->setOffset(0, 0);
    drop->setColor(QColor(200, 200, 200, 80));
    qt.panel->setGraphicsEffect(drop);

    QImage target(900, 700, QImage::Format_ARGB32_Premultiplied);
    // Warm-up, then interleave the two so both see the same machine load.
    frameNs(custom, target, 0);
    frameNs(qt, target, 0);
    std::vector<qint64> customTimes, qtTimes;
    for (int i = 0; i < kFrames; ++i) {
        customTimes.push_back(frameNs(custom, target, i));
        qtTimes.push_back(frameNs(qt, target, i));
    }

    const double c = median(customTimes) / 1e6;
    const double q = median(qtTimes) / 1e6;
    const double ratio = c / q;
    std::printf("custom shadow: %.2f ms per paint\n", c);
    std::printf("Qt drop shadow: %.2f ms per paint\n", q);
    std::printf("ratio: %.2f (at most 2)\n", ratio);
    return ratio <= 2.0 ? 0 : 1;
}
