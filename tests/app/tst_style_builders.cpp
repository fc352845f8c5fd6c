#include "app/StyleHelpers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

class TestStyleBuilders : public QObject
{
    Q_OBJECT
private slots:
    void slider_data();
    void slider();
    void progressBar();
    void pushButtonAndLineEdit();
    void indicators();
    void scrollBar();
    void builderReplacesSheet();
    void hexToRgba_data();
    void hexToRgba();
    void parseRgba_data();
    void parseRgba();
    void colorFromRgba_data();
    void colorFromRgba();
    void roundedPixmap();
    void wrapTextToWidth();
};

void TestStyleBuilders::slider_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("grooveRadius");
    QTest::addColumn<int>("handleSize");
    QTest::addColumn<int>("overhang");
    QTest::addColumn<int>("handleRadius");
    QTest::newRow("1") << 1 << 0 << 1 << 0 << 0;
    QTest::newRow("4") << 4 << 2 << 6 << 1 << 3;
    QTest::newRow("6") << 6 << 3 << 10 << 2 << 5;
    QTest::newRow("10") << 10 << 5 << 17 << 4 << 8;
}

void TestStyleBuilders::slider()
{
    QFETCH(int, thickness);
    QFETCH(int, grooveRadius);
    QFETCH(int, handleSize);
    QFETCH(int, overhang);
    QFETCH(int, handleRadius);

    QSlider slider;
    setSliderStyleSheet(&slider, QStringLiteral("#111"), QStringLiteral("#222"), QStringLiteral("#333"), thickness);

    const QString t = QString::number(thickness);
    const QString r = QString::number(grooveRadius);
    const QString h = QString::number(handleSize);
    const QString m = QString::number(overhang);
    const QString hr = QString::number(handleRadius);
    const QString gradient = QStringLiteral(
        "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
        "stop:0.6 #FFFFFF,stop:0.8 #333);}");
    const QString expected
        = "QSlider::groove:horizontal{height:" + t + "px;border-radius:" + r + "px;background:#111;}"
        + "QSlider::add-page:horizontal{height:" + t + "px;border-radius:" + r + "px;background:#111;}"
        + "QSlider::sub-page:horizontal{height:" + t + "px;border-radius:" + r + "px;background:#222;}"
        + "QSlider::handle:horizontal{width:" + h + "px;margin-top:-" + m + "px;margin-bottom:-" + m
        + "px;border-radius:" + hr + "px;" + gradient
        + "QSlider::groove:vertical{width:" + t + "px;border-radius:" + r + "px;background:#111;}"
        + "QSlider::add-page:vertical{width:" + t + "px;border-radius:" + r + "px;background:#111;}"
        + "QSlider::sub-page:vertical{width:" + t + "px;border-radius:" + r + "px;background:#222;}"
        + "QSlider::handle:vertical{height:" + h + "px;margin-left:-" + m + "px;margin-right:-" + m
        + "px;border-radius:" + hr + "px;" + gradient;
    QCOMPARE(slider.styleSheet(), expected);
}

void TestStyleBuilders::progressBar()
{
    QProgressBar bar;
    setProgressBarStyleSheet(&bar, QStringLiteral("#eee"), QStringLiteral("rgb(1, 2, 3)"), 8);
    QCOMPARE(bar.styleSheet(),
             QStringLiteral("QProgressBar{font:9pt;max-height:8px;background:#eee;border-radius:8px;"
                            "text-align:center;border:1px solid #eee;}"
                            "QProgressBar:chunk{border-radius:8px;background-color:rgb(1, 2, 3);}"));
}

void TestStyleBuilders::pushButtonAndLineEdit()
{
    // Arguments come background first, the rules name the colour first.
    QPushButton button;
    setPushButtonStyleSheet(&button, QStringLiteral("bg"), QStringLiteral("fg"), QStringLiteral("hbg"),
                            QStringLiteral("hfg"), QStringLiteral("pbg"), QStringLiteral("pfg"));
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:fg;background:bg;}"
                            "QPushButton:hover{color:hfg;background:hbg;}"
                            "QPushButton:pressed{color:pfg;background:pbg;}"));

    QWidget edit;
    setLineEditStyleSheet(&edit, QStringLiteral("#a"), QStringLiteral("#b"));
    QCOMPARE(edit.styleSheet(),
             QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid #a;}"
                            "QLineEdit:focus{border:2px solid #b;}"));
}

void TestStyleBuilders::indicators()
{
    auto expected = [](const QString &selector) {
        return selector + QStringLiteral("::indicator{border-radius:7px;width:14px;height:14px;}") + selector
            + QStringLiteral("::indicator::unchecked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,"
                             "fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.7 #ccc);}")
            + selector
            + QStringLiteral("::indicator::checked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,"
                             "fx:0.5,fy:0.5,stop:0 #f00,stop:0.3 #f00,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,"
                             "stop:0.7 #f00);}");
    };
    QRadioButton radio;
    setRadioButtonStyleSheet(&radio, QStringLiteral("#ccc"), QStringLiteral("#f00"), 14, 7);
    QCOMPARE(radio.styleSheet(), expected(QStringLiteral("QRadioButton")));
    QCheckBox check;
    setCheckBoxStyleSheet(&check, QStringLiteral("#ccc"), QStringLiteral("#f00"), 14, 7);
    QCOMPARE(check.styleSheet(), expected(QStringLiteral("QCheckBox")));
}

void TestStyleBuilders::scrollBar()
{
    // The playlist page's arguments.
    const QString grey = QStringLiteral("rgb(217, 217, 217)");
    QScrollBar bar;
    setScrollBarStyleSheet(&bar, QStringLiteral("#fff"), grey, grey, grey, 20, 0, 10);
    const QString expected = QStringLiteral(
        "QScrollBar:horizontal{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;height:10px;}"
        "QScrollBar::handle:horizontal{background:rgb(217, 217, 217);min-width:20px;border-radius: 0px;}"
        "QScrollBar::handle:horizontal:hover{background:rgb(217, 217, 217);}"
        "QScrollBar::handle:horizontal:pressed{background:rgb(217, 217, 217);}"
        "QScrollBar::add-page:horizontal{background:#fff;}"
        "QScrollBar::sub-page:horizontal{background:#fff;}"
        "QScrollBar::add-line:horizontal{background:none;}"
        "QScrollBar::sub-line:horizontal{background:none;}"
        "QScrollBar:vertical{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;width:10px;}"
        "QScrollBar::handle:vertical{background:rgb(217, 217, 217);min-height:20px;border-radius: 0px;}"
        "QScrollBar::handle:vertical:hover{background:rgb(217, 217, 217);}"
        "QScrollBar::handle:vertical:pressed{background:rgb(217, 217, 217);}"
        "QScrollBar::add-page:vertical{background:#fff;border-radius: 0px;}"
        "QScrollBar::sub-page:vertical{background:#fff;border-radius: 0px;}"
        "QScrollBar::add-line:vertical{background:none;}"
        "QScrollBar::sub-line:vertical{background:none;}");
    QCOMPARE(bar.styleSheet(), expected);
}

void TestStyleBuilders::builderReplacesSheet()
{
    QProgressBar bar;
    bar.setStyleSheet(QStringLiteral("QProgressBar{color:red;}"));
    setProgressBarStyleSheet(&bar, QStringLiteral("#111"), QStringLiteral("#222"), 4);
    setProgressBarStyleSheet(&bar, QStringLiteral("#333"), QStringLiteral("#444"), 6);
    QVERIFY(!bar.styleSheet().contains(QLatin1String("red")));
    QVERIFY(!bar.styleSheet().contains(QLatin1String("#111")));
    QCOMPARE(bar.styleSheet().count(QLatin1String("QProgressBar{")), 1);
    QVERIFY(bar.styleSheet().contains(QLatin1String("max-height:6px")));
}

void TestStyleBuilders::hexToRgba_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mixed case") << "#1a2B3c" << 0.5f << "rgba(26, 43, 60, 0.5)";
    QTest::newRow("alpha one") << "#FFFFFF" << 1.0f << "rgba(255, 255, 255, 1)";
    QTest::newRow("float tenth") << "#000000" << 0.1f << "rgba(0, 0, 0, 0.1)";
    QTest::newRow("alpha not scaled") << "#010203" << 0.25f << "rgba(1, 2, 3, 0.25)";
    QTest::newRow("six characters") << "#1a2B3" << 0.5f << "";
    QTest::newRow("no hash") << "1a2B3c0" << 0.5f << "";
    QTest::newRow("not hex") << "#zz0000" << 0.5f << "";
    QTest::newRow("empty") << "" << 0.5f << "";
}

void TestStyleBuilders::hexToRgba()
{
    QFETCH(QString, hex);
    QFETCH(float, alpha);
    QFETCH(QString, expected);
    QCOMPARE(::hexToRgba(hex, alpha), expected);
}

void TestStyleBuilders::parseRgba_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("logged");
    QTest::newRow("spaces") << "rgba(83, 251, 213, 1)" << QList<int>{83, 251, 213, 1} << false;
    QTest::newRow("fraction truncated") << "rgba(1, 2, 3, 0.8)" << QList<int>{1, 2, 3, 0} << false;
    QTest::newRow("inside other text") << "color: rgba(4,5,6,1.0);" << QList<int>{4, 5, 6, 1} << false;
    QTest::newRow("rgb") << "rgb(1,2,3)" << QList<int>{0, 0, 0, 0} << true;
    QTest::newRow("empty") << "" << QList<int>{0, 0, 0, 0} << true;
}

void TestStyleBuilders::parseRgba()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    QFETCH(bool, logged);
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, "Invalid input string!");
    int r = -1, g = -1, b = -1, a = -1;
    ::parseRgba(text, r, g, b, a);
    QCOMPARE((QList<int>{r, g, b, a}), expected);
}

void TestStyleBuilders::colorFromRgba_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("rgba");
    QTest::newRow("spaced, among text") << "x rgba( 10 , 20 , 30 , .5 ) y" << true << QList<int>{10, 20, 30, 127};
    QTest::newRow("empty alpha") << "rgba(10,20,30,)" << true << QList<int>{10, 20, 30, 0};
    QTest::newRow("low alpha") << "rgba(83, 251, 213, 0.08)" << true << QList<int>{83, 251, 213, 20};
    QTest::newRow("opaque") << "rgba(1, 2, 3, 1)" << true << QList<int>{1, 2, 3, 255};
    QTest::newRow("no closing parenthesis") << "rgba(10,20,30,0.5" << false << QList<int>();
    QTest::newRow("alpha above one") << "rgba(10,20,30,1.5)" << false << QList<int>();
    QTest::newRow("component above 255") << "rgba(300,20,30,0.5)" << false << QList<int>();
    QTest::newRow("rgb") << "rgb(1,2,3)" << false << QList<int>();
}

void TestStyleBuilders::colorFromRgba()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QList<int>, rgba);
    const QColor color = ::colorFromRgba(text);
    QCOMPARE(color.isValid(), valid);
    if (valid)
        QCOMPARE((QList<int>{color.red(), color.green(), color.blue(), color.alpha()}), rgba);
}

void TestStyleBuilders::roundedPixmap()
{
    QPixmap source(40, 20);
    source.fill(Qt::red);

    const QImage plain = ::roundedPixmap(source, 0).toImage();
    QCOMPARE(plain.size(), source.size());
    QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(plain.pixelColor(39, 19), QColor(Qt::red));

    const QImage rounded = ::roundedPixmap(source, 8).toImage();
    QCOMPARE(rounded.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(rounded.pixelColor(39, 19).alpha(), 0);
    QCOMPARE(rounded.pixelColor(20, 10), QColor(Qt::red));

    // A radius beyond half the side still gives a picture with a solid centre.
    const QImage pill = ::roundedPixmap(source, 100).toImage();
    QCOMPARE(pill.pixelColor(20, 10), QColor(Qt::red));
    QCOMPARE(pill.pixelColor(0, 0).alpha(), 0);

    QCOMPARE(source.toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TestStyleBuilders::wrapTextToWidth()
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);

    const QString shortText = QStringLiteral("  fits  ");
    QCOMPARE(::wrapTextToWidth(shortText, font, 1000), QStringLiteral("fits"));

    const QString text = QStringLiteral("alpha beta gamma");
    // Room for "alpha beta" but not for the whole text.
    const int width = metrics.horizontalAdvance(QStringLiteral("alpha beta")) + 2;
    QVERIFY(metrics.horizontalAdvance(text) > width);
    const QString wrapped = ::wrapTextToWidth(text, font, width);
    QCOMPARE(wrapped, QStringLiteral("alpha beta\ngamma"));
    QVERIFY(!wrapped.contains(QLatin1String(" \n")));
}

QTEST_MAIN(TestStyleBuilders)
#include "tst_style_builders.moc"
