/*
 * Checks the rows that show one downloadable format each, and the two headers above them, from the
 * pictures they load to how legible they are when drawn. The data-driven test covers how type,
 * badge flag, quality and extension become the shown texts, the badge and the extension used for
 * output. Further tests put rows into an exclusive button group, as the chosen row is found
 * through its button, and switch the language under the headers. The last one changes the
 * application's font and style sheet and puts them back however it ends.
 */
#include "tests/search/SearchTestSupport.h"

#include "app/AppConfig.h"
#include "app/StartupHelpers.h"
#include "tests/support/WcagContrast.h"
#include "search/SearchListItemAudioWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemVideoWd.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QtTest>

using SearchTest::imageOf;

// The format rows of a format list and their "Audio" and "Video" headers.
class TestFormatRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesLoad_data();
    void picturesLoad();
    void rowFaces_data();
    void rowFaces();
    void replyTextsStayPlain();
    void oneRowOfAGroupChecked();
    void headers();
    void smallTextsReadable_data();
    void smallTextsReadable();
};

void TestFormatRows::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestFormatRows::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"quality_HQ@2x.png", "quality_HD@2x.png", "quality_2K@2x.png", "quality_4K@2x.png",
                             "checked@2x_velkora.png", "checkable@2x.png", "search_item_audio@2x.png",
                             "search_item_video@2x.png"})
        QTest::newRow(name) << QStringLiteral(":/image/%1").arg(QLatin1String(name));
}

void TestFormatRows::picturesLoad()
{
    QFETCH(QString, path);
    // QPixmap reports a missing resource only by being null, so a misspelt path would otherwise
    // show up as an empty label.
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

void TestFormatRows::rowFaces_data()
{
    // The shown format and the output extension are separate results. An mpd video reads MP4 but
    // keeps "mpd" for output, while a WebM audio reads WEBM and gives "mp3".
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("badge");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("badgePicture");
    QTest::addColumn<QString>("formatText");
    QTest::addColumn<QString>("outputExt");
    QTest::addColumn<QString>("qualityText");

    // 2160 lines bring the 4K badge even with the flag off, and the capital P becomes a small one.
    QTest::newRow("2160P, no badge") << 2 << false << QStringLiteral("2160P") << QStringLiteral("mp4")
                                    << QStringLiteral("quality_4K@2x.png") << QStringLiteral("MP4")
                                    << QStringLiteral("mp4") << QStringLiteral("2160p");
    QTest::newRow("1440p with badge") << 2 << true << QStringLiteral("1440p") << QStringLiteral("webm")
                                      << QStringLiteral("quality_2K@2x.png") << QStringLiteral("WEBM")
                                      << QStringLiteral("webm") << QStringLiteral("1440p");
    QTest::newRow("1080p with badge") << 2 << true << QStringLiteral("1080p") << QStringLiteral("mp4")
                                      << QStringLiteral("quality_HD@2x.png") << QStringLiteral("MP4")
                                      << QStringLiteral("mp4") << QStringLiteral("1080p");
    // Same quality as the row before, but at 1080p the HD badge depends on the flag.
    QTest::newRow("1080p without badge") << 2 << false << QStringLiteral("1080p") << QStringLiteral("mp4")
                                         << QString() << QStringLiteral("MP4") << QStringLiteral("mp4")
                                         << QStringLiteral("1080p");
    QTest::newRow("mpd video") << 2 << false << QStringLiteral("720p") << QStringLiteral("mpd") << QString()
                               << QStringLiteral("MP4") << QStringLiteral("mpd") << QStringLiteral("720p");
    // The extension is recognised whatever its case, and the output keeps the spelling it came
    // with.
    QTest::newRow("M3U8 audio") << 1 << false << QStringLiteral("128K") << QStringLiteral("M3U8") << QString()
                                << QStringLiteral("MP3") << QStringLiteral("M3U8") << QStringLiteral("128k");
    QTest::newRow("WebM audio") << 1 << true << QStringLiteral("160k") << QStringLiteral("WebM")
                                << QStringLiteral("quality_HQ@2x.png") << QStringLiteral("WEBM")
                                << QStringLiteral("mp3") << QStringLiteral("160k");
    QTest::newRow("m4a audio") << 1 << false << QStringLiteral("128k") << QStringLiteral("m4a") << QString()
                               << QStringLiteral("M4A") << QStringLiteral("m4a") << QStringLiteral("128k");
    // An image gets no badge although the flag is set.
    QTest::newRow("image") << 4 << true << QStringLiteral("1080x1920") << QStringLiteral("jpg") << QString()
                           << QStringLiteral("JPG") << QStringLiteral("jpg") << QStringLiteral("1080x1920");
    // A type other than 1, 2 or 4 shows MP3 even for an mp4 extension, and no badge.
    QTest::newRow("unknown type") << 3 << true << QStringLiteral("720P") << QStringLiteral("mp4") << QString()
                                  << QStringLiteral("MP3") << QStringLiteral("mp4") << QStringLiteral("720p");
}

void TestFormatRows::rowFaces()
{
    QFETCH(int, type);
    QFETCH(bool, badge);
    QFETCH(QString, quality);
    QFETCH(QString, ext);
    QFETCH(QString, badgePicture);
    QFETCH(QString, formatText);
    QFETCH(QString, outputExt);
    QFETCH(QString, qualityText);

    SearchListItemQualityWd row;
    QCOMPARE(row.height(), 30);
    QVERIFY(row.badgeLabel()->pixmap(Qt::ReturnByValue).isNull());
    row.setExt(ext);
    row.setQuality(type, badge, quality);
    row.setSize(QStringLiteral("720.43m"));

    QCOMPARE(row.getQuality(), qualityText);
    QCOMPARE(row.qualityLabel()->text(), qualityText);
    QCOMPARE(row.formatLabel()->text(), formatText);
    QCOMPARE(row.getOutputExt(), outputExt);
    QCOMPARE(row.sizeLabel()->text(), QStringLiteral("720.43M"));
    // The unknown type 3 is reported as 0; the others come back unchanged.
    QCOMPARE(row.getType(), type == 3 ? 0 : type);
    // Qt::ReturnByValue picks the overload that returns a pixmap, which is null when the label has
    // none. The pictures are then compared as images, by their pixels.
    const QPixmap shown = row.badgeLabel()->pixmap(Qt::ReturnByValue);
    if (badgePicture.isEmpty())
        QVERIFY(shown.isNull());
    else
        QCOMPARE(shown.toImage(), imageOf(QStringLiteral(":/image/") + badgePicture));

    // Upper-casing leaves the placeholder for an unknown size as it is.
    row.setSize(QStringLiteral("--"));
    QCOMPARE(row.sizeLabel()->text(), QStringLiteral("--"));
}

void TestFormatRows::replyTextsStayPlain()
{
    SearchListItemQualityWd row;
    row.setExt(QStringLiteral("<b>mp4</b>"));
    row.setQuality(2, false, QStringLiteral("<i>720p</i>"));
    row.setSize(QStringLiteral("<u>1m</u>"));
    // Plain text format makes the labels show tags as characters instead of applying them.
    for (QLabel *label : {row.qualityLabel(), row.formatLabel(), row.sizeLabel()})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    // The tags are upper-cased along with the extension, as they are ordinary text to the row.
    QCOMPARE(row.formatLabel()->text(), QStringLiteral("<B>MP4</B>"));
}

void TestFormatRows::oneRowOfAGroupChecked()
{
    QWidget list;
    auto *layout = new QVBoxLayout(&list);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QButtonGroup group;
    // Rows know nothing of each other. The group holds only their buttons and unchecks the
    // previous one when another is checked.
    group.setExclusive(true);
    QList<SearchListItemQualityWd *> rows;
    for (const char *quality : {"1080p", "720p", "360p"}) {
        auto *row = new SearchListItemQualityWd(&list);
        row->setExt(QStringLiteral("mp4"));
        row->setQuality(2, false, QLatin1String(quality));
        row->setUrl(QStringLiteral("http://127.0.0.1/%1").arg(QLatin1String(quality)));
        layout->addWidget(row);
        group.addButton(row->getButton());
        rows << row;
    }
    rows.first()->getButton()->setChecked(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The lookup below depends on this: the way back from a checked button to its row is
    // parentWidget(), which works only while the row is the button's direct parent.
    QCOMPARE(rows.at(1)->getButton()->parentWidget(), rows.at(1));

    const QImage checked = imageOf(QStringLiteral(":/image/checked@2x_velkora.png"));
    const QImage unchecked = imageOf(QStringLiteral(":/image/checkable@2x.png"));
    QCOMPARE(rows.at(0)->checkLabel()->pixmap(Qt::ReturnByValue).toImage(), checked);
    QTest::mouseClick(rows.at(1)->getButton(), Qt::LeftButton);
    QCOMPARE(group.checkedButton(), rows.at(1)->getButton());
    auto *chosen = qobject_cast<SearchListItemQualityWd *>(group.checkedButton()->parentWidget());
    QVERIFY(chosen);
    QCOMPARE(chosen->getUrl(), QStringLiteral("http://127.0.0.1/720p"));
    // Nothing touched row 0 directly; the group unchecked its button, and the picture has to
    // follow the button's state.
    QCOMPARE(rows.at(0)->checkLabel()->pixmap(Qt::ReturnByValue).toImage(), unchecked);
    QCOMPARE(rows.at(1)->checkLabel()->pixmap(Qt::ReturnByValue).toImage(), checked);
    QCOMPARE(rows.at(2)->checkLabel()->pixmap(Qt::ReturnByValue).toImage(), unchecked);
}

void TestFormatRows::headers()
{
    QWidget holder;
    auto *audio = new SearchListItemAudioWd(&holder);
    auto *video = new SearchListItemVideoWd(&holder);
    QCOMPARE(audio->textLabel()->text(), QStringLiteral("Audio"));
    QCOMPARE(video->textLabel()->text(), QStringLiteral("Video"));
    QCOMPARE(audio->height(), 30);
    QCOMPARE(video->maximumHeight(), 30);
    holder.show();
    // Brackets around a text prove that it was translated again after the switch and not kept from
    // construction.
    SearchTest::BracketTranslator translator;
    SearchTest::switchLanguage(&translator, true);
    QCOMPARE(audio->textLabel()->text(), QStringLiteral("[Audio]"));
    QCOMPARE(video->textLabel()->text(), QStringLiteral("[Video]"));
    // The translator is a local object, so it is taken out before it goes away, and the headers
    // must return to their source texts.
    SearchTest::switchLanguage(&translator, false);
    QCOMPARE(video->textLabel()->text(), QStringLiteral("Video"));
}

void TestFormatRows::smallTextsReadable_data()
{
    QTest::addColumn<QString>("size");
    QTest::newRow("size") << "720.43M";
    // The placeholder of an unknown size: two thin strokes, which smoothing
    // lightens more than letters.
    QTest::newRow("unknown size") << "--";
}

// The row's small texts, as drawn on the parse panel's ground: their
// darkest pixels at least 4.5:1 against it.
void TestFormatRows::smallTextsReadable()
{
    QFETCH(QString, size);
    // The program's own look: its type, drawn without hinting, so that
    // strokes may fall between two rows of pixels.
    const QFont font = QApplication::font();
    const QString sheet = qApp->styleSheet();
    applyBrandLook(qApp);
    const auto restore = qScopeGuard([&] {
        qApp->setStyleSheet(sheet);
        QApplication::setFont(font);
    });
    // Must be the same colour as the panel's background below, since every drawn pixel is measured
    // against it.
    const QColor ground(QStringLiteral("#FAFAFA"));
    QWidget panel;
    panel.setObjectName(QStringLiteral("panel"));
    // The selector names the panel alone, so the row and its labels do not get this background
    // themselves.
    panel.setStyleSheet(QStringLiteral("QWidget#panel { background: #FAFAFA; }"));
    panel.setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(&panel);
    auto *row = new SearchListItemQualityWd(&panel);
    layout->addWidget(row);
    row->setExt(QStringLiteral("mp3"));
    row->setQuality(1, false, QStringLiteral("128k"));
    row->setSize(size);
    panel.resize(300, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    for (QLabel *label : {row->qualityLabel(), row->formatLabel(), row->sizeLabel()}) {
        // The label's corner is mapped into the panel and the panel is grabbed, so the image holds
        // the text together with the ground behind it.
        const QRect area(label->mapTo(&panel, QPoint(0, 0)), label->size());
        const QImage image = panel.grab(area).toImage();
        // Starts at 1, the ratio of two equal colours. Smoothed edges blend into the ground and
        // score lower, so the strongest pixel stands for the text's colour. By the WCAG formula a
        // solid #737373 reaches about 4.54 on this ground and passes, while #767676 gives about
        // 4.35 and fails.
        double best = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                best = qMax(best, WcagContrast::ratio(QColor(image.pixel(x, y)), ground));
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 \"%2\": %3").arg(label->objectName(), label->text()).arg(best)));
    }
}

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestFormatRows)
#include "tst_format_rows.moc"
