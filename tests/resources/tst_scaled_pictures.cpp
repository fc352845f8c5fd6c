// Pictures on a screen scaled above 100 %: Qt then looks for "name@2x.png"
// before every "name.png" that a style sheet or an icon names, so each such
// pair must be one picture at two sizes; where two dialogs name two
// different pictures under such a pair of names, the plain one is read from
// its exact file.
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"

#include "app/AppConfig.h"
#include "shell/UpgradeChecking.h"

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QtTest>

#include <memory>

namespace {

// The plain name and its @2x name that hold two different pictures, for two
// dialogs of their own; the dialog with the plain name reads it exactly.
const QStringList kCollisions = {QStringLiteral(":/image/upgrade_bg.png")};

// The mean difference, in levels of 255 per channel of premultiplied
// colour, between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

class TestScaledPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pairsAreOnePicture_data();
    void pairsAreOnePicture();
    void updateCheckShowsItsOwnBackground();

private:
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
};

void TestScaledPictures::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    // The check stays open on its own background: the service never answers.
    m_standIn->setUpdateRoute(TestServer::Route::stalled());
    QVERIFY(loadAppConfig());
    QCOMPARE(qApp->devicePixelRatio(), 1.25);
}

void TestScaledPictures::pairsAreOnePicture_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("doubled");
    int pairs = 0;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString doubled = it.next();
        // Qt's own styles register resources of their own: only ours count.
        if (doubled.startsWith(QLatin1String(":/qt-project.org/")))
            continue;
        const int dot = doubled.lastIndexOf(QLatin1Char('.'));
        if (dot < 3 || doubled.midRef(dot - 3, 3) != QLatin1String("@2x"))
            continue;
        const QString plain = doubled.left(dot - 3) + doubled.mid(dot);
        if (!QFile::exists(plain) || kCollisions.contains(plain))
            continue;
        QTest::newRow(qPrintable(plain)) << plain << doubled;
        ++pairs;
    }
    // The close cross, the play button, the two batch boxes, the question mark.
    QVERIFY(pairs >= 5);
}

void TestScaledPictures::pairsAreOnePicture()
{
    QFETCH(QString, plain);
    QFETCH(QString, doubled);
    const QImage small(plain);
    const QImage large(doubled);
    QVERIFY(!small.isNull() && !large.isNull());
    QCOMPARE(large.size(), small.size() * 2);
    const QImage halved = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(small, halved);
    QVERIFY2(difference < 4.0, qPrintable(QString::number(difference)));
}

// At 125 % the update check's sheet asked for upgrade_bg@2x.png, the check
// window's smaller panel, and tiled it over the dialog.
void TestScaledPictures::updateCheckShowsItsOwnBackground()
{
    UpgradeChecking dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *background = dialog.findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(background);
    const qreal ratio = background->devicePixelRatioF();
    QCOMPARE(ratio, 1.25);

    QImage shown(background->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::transparent);
    // The background alone: no children, and no window colour under it.
    background->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage own = QImage(QStringLiteral(":/image/upgrade_bg.png"))
                           .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(1);
    const double difference = meanDifference(own, shown);
    QVERIFY2(difference < 8.0, qPrintable(QString::number(difference)));
    dialog.close();
}

int main(int argc, char **argv)
{
    // A screen at 125 %, as the user's: any scale above 100 % has Qt look
    // for the @2x pictures.
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    TestScaledPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_pictures.moc"
