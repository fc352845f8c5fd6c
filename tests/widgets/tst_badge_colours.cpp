/*
 * Measures the contrast between a badge's word and its ground, and tests the measuring itself on a
 * badge painted in memory. For a picture, both colours are read from its pixels. For a row's
 * label, the ground comes from a grab of the label and the word's colour from its palette. Rows
 * are built as children of one shared holder window, which has to be up, with the app
 * configuration loaded, before the first of them; they stay there until the final cleanup.
 */
#include "app/AppConfig.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "tests/support/BadgeColours.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QtTest>

// Every badge's word against its ground, at least 4.5:1: the pictures with
// the word drawn in (the format lists' HQ, HD, 2K and 4K), which the
// gallery's check of texts cannot read, and the labels of the downloading
// and library rows, drawn by their style sheets.
class TestBadgeColours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readable_data();
    void readable();
    void drawnWordNotAStrayPixel_data();
    void drawnWordNotAStrayPixel();

private:
    QLabel *rowBadge(const QString &row, const QString &format, const char *name);

    QWidget m_holder;
    // Shared by the rows, which are given its address. As a later member it is destroyed before
    // m_holder, so the rows must be gone by then.
    QListWidgetItem m_listItem;
};

void TestBadgeColours::initTestCase()
{
    // A failure here stops the run before any badge is measured.
    QVERIFY(loadAppConfig());
    m_holder.resize(1000, 300);
    m_holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_holder));
}

void TestBadgeColours::cleanupTestCase()
{
    // Direct children only: deleting a row deletes its own children too, so a recursive list would
    // hold pointers already freed.
    qDeleteAll(m_holder.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

// Builds a new row on each call and returns its label of that object name, or null if there is
// none. Any row other than "downloading" gives a library row. The holder owns the row, so the
// label stays valid after the return.
QLabel *TestBadgeColours::rowBadge(const QString &row, const QString &format, const char *name)
{
    QWidget *widget = nullptr;
    if (row == QLatin1String("downloading")) {
        auto *downloading = new DownloadingOperateWd(1, PROGRESS_DOWNLOADING, &m_listItem, LibraryItemPtr(), &m_holder);
        downloading->setFormat(format);
        widget = downloading;
    } else {
        auto *downloaded = new DownloadedOperateWd(2, &m_listItem, &m_holder);
        downloaded->setFormat(format);
        widget = downloaded;
    }
    widget->resize(978, 96);
    widget->show();
    auto *label = widget->findChild<QLabel *>(QLatin1String(name));
    if (label)
        label->show();
    return label;
}

void TestBadgeColours::readable_data()
{
    // A data row fills either picture or the other three columns; readable() chooses its branch by
    // whether picture is empty.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("badge");
    for (const char *name : {"quality_HQ@2x.png", "quality_HD@2x.png", "quality_2K@2x.png", "quality_4K@2x.png"})
        QTest::newRow(name) << QStringLiteral(":/image/%1").arg(QLatin1String(name)) << QString() << QString()
                            << QString();
    QTest::newRow("downloading, mp3 quality") << QString() << "downloading" << "mp3" << "downloadingQuality";
    QTest::newRow("downloading, mp4 quality") << QString() << "downloading" << "mp4" << "downloadingQuality";
    QTest::newRow("downloading, LIVE") << QString() << "downloading" << "mp4" << "downloading_live_lab";
    QTest::newRow("downloading, CC") << QString() << "downloading" << "mp4" << "downloadingSubtitle";
    QTest::newRow("library, mp3 quality") << QString() << "downloaded" << "mp3" << "downloadedQuality";
    QTest::newRow("library, mp4 quality") << QString() << "downloaded" << "mp4" << "downloadedQuality";
    QTest::newRow("library, CC") << QString() << "downloaded" << "mp4" << "downloadedSubtitle";
}

void TestBadgeColours::readable()
{
    QFETCH(QString, picture);
    QFETCH(QString, row);
    QFETCH(QString, format);
    QFETCH(QString, badge);
    QImage image;
    QColor text;
    QColor ground;
    if (!picture.isEmpty()) {
        image = QImage(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
        ground = BadgeColours::ground(image);
        text = BadgeColours::drawnText(image, ground);
    } else {
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup by name.
        QLabel *label = rowBadge(row, format, badge.toLatin1().constData());
        QVERIFY2(label, qPrintable(badge));
        // Without a word there would be a palette colour to compare but nothing drawn in it.
        QVERIFY(!label->text().isEmpty());
        image = label->grab().toImage();
        ground = BadgeColours::ground(image);
        // Letters are thinner than a pixel in places: the colour the style
        // sheet gives them, not their softened edges.
        text = label->palette().color(label->foregroundRole());
    }
    QVERIFY(ground.isValid());
    const double ratio = WcagContrast::ratio(text, ground);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(text.name(), ground.name())
                                          .arg(ratio, 0, 'f', 2)));
}

void TestBadgeColours::drawnWordNotAStrayPixel_data()
{
    // A badge of the 2K picture's size and ground, its word drawn as
    // strokes in one colour, and one pixel of another.
    QTest::addColumn<QColor>("letters");
    QTest::addColumn<QColor>("stray");
    QTest::addColumn<bool>("readable");
    // By the WCAG formula white on the ground below is about 5.0:1 and the faint colour about
    // 1.7:1, so taking the stray pixel for the word would flip either verdict.
    const QColor white(Qt::white);
    const QColor faint(QStringLiteral("#9c86f3"));
    QTest::newRow("faint word, one white pixel") << faint << white << false;
    QTest::newRow("white word, one faint pixel") << white << faint << true;
}

void TestBadgeColours::drawnWordNotAStrayPixel()
{
    QFETCH(QColor, letters);
    QFETCH(QColor, stray);
    QFETCH(bool, readable);
    const QColor ground(QStringLiteral("#7453ee"));
    QImage badge(56, 32, QImage::Format_ARGB32);
    badge.fill(ground);
    {
        // The block ends the painter before setPixel() and the reads touch the image.
        QPainter painter(&badge);
        for (const QRect &stroke : {QRect(10, 8, 12, 3), QRect(19, 8, 3, 16), QRect(30, 8, 3, 16), QRect(33, 14, 10, 3)})
            painter.fillRect(stroke, letters);
    }
    // Outside all the strokes. They cover 153 of the 1792 pixels, the first two overlapping by 9,
    // which leaves 1638 of ground and this one.
    badge.setPixel(50, 28, stray.rgb());

    QCOMPARE(BadgeColours::ground(badge), ground);
    const QColor text = BadgeColours::drawnText(badge, ground);
    // An exact match is possible because the strokes are filled on whole pixels, with no softened
    // edges.
    QCOMPARE(text, letters);
    QCOMPARE(WcagContrast::ratio(text, ground) >= 4.5, readable);
}

QTEST_MAIN(TestBadgeColours)
#include "tst_badge_colours.moc"
