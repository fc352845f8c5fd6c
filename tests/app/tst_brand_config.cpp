// The brand configuration: the velkora brand's values from the program's own
// resources, the version file, and the search-source lookups.
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/StartupHelpers.h"
#include "app/StyleHelpers.h"
#include "tests/support/TestEnv.h"
#include "tests/support/WcagContrast.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <QGraphicsDropShadowEffect>

class TestBrandConfig : public QObject
{
    Q_OBJECT
private slots:
    void gettersBeforeLoading();
    void loadsThisBrandOnly();
    void colours();
    void accentFromBrand_data();
    void accentFromBrand();
    void mintOnlyInTheColourFiles();
    void versionFile_data();
    void versionFile();
    void keywordSources();
    void sourceLookupRules();
    void brandLookWaitsForItsFonts();
    void startupFontsAndStyle();
    void textReadsOnItsGround_data();
    void textReadsOnItsGround();
};

void TestBrandConfig::gettersBeforeLoading()
{
    QCOMPARE(AppInfo::instance()->appName(), QString());
    QCOMPARE(AppInfo::instance()->hideUser(), false);
    QCOMPARE(AppColor::instance()->appTheme(), QString());
    int r = -1, g = -1, b = -1, a = -1;
    AppColor::instance()->appThemeRgba(r, g, b, a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({0, 0, 0, 0}));
}

void TestBrandConfig::loadsThisBrandOnly()
{
    QVERIFY(loadAppConfig());
    AppInfo *info = AppInfo::instance();
    QCOMPARE(info->appName(), QStringLiteral("Velkora"));
    QCOMPARE(info->appFileName(), QStringLiteral("velkora"));
    QCOMPARE(info->gaApiSecret(), QStringLiteral("Ib4XkR6mQw3TnV8hZs2LdC"));
    QCOMPARE(info->hideUser(), false);
    QCOMPARE(info->useMP4(), false);
    QCOMPARE(g_urlJson.value(QStringLiteral("login")).toString(), QStringLiteral("/win/v4/velkora/login"));
    QCOMPARE(g_urlJson.value(QStringLiteral("argSite")).toInt(), 26);
    // Other brands' files are in the resources too, and never read.
    QVERIFY(QFile::exists(QStringLiteral(":/config/info_lumora.json")));
    QVERIFY(!g_infoJson.value(QStringLiteral("appName")).toString().contains(QStringLiteral("Lumora")));
}

void TestBrandConfig::colours()
{
    QVERIFY(loadAppConfig());
    AppColor *color = AppColor::instance();
    QCOMPARE(color->appTheme(), QStringLiteral("rgb(81,177,243)"));
    QCOMPARE(color->appButtonHover(), QStringLiteral("rgba(81,177,243,0.8)"));
    QCOMPARE(color->howToDownloadBack(), QStringLiteral("rgb(234,242,245)"));
    int r, g, b, a;
    color->appButtonShadowRgba(r, g, b, a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({46, 153, 227, 128}));
    color->appThemeRgba(r, g, b, a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({81, 177, 243, 255}));

    QScopedPointer<QGraphicsDropShadowEffect> effect(color->buttonShadowEffect());
    QCOMPARE(effect->offset(), QPointF(2, 4));
    QCOMPARE(effect->blurRadius(), 16.0);
    QCOMPARE(effect->color(), QColor(46, 153, 227, 128));
    QVERIFY(!effect->parent());
}

// Every confirming button and mark takes the brand's accent; a brand file
// that names none, or names it in a form not every reader takes, keeps the
// mint one.
// Every confirming button and mark takes the brand's accent, and its hover
// and faint grounds are that accent at lower opacity; a brand file that
// names none, or names it in a form not every reader takes, keeps the mint
// one.
void TestBrandConfig::accentFromBrand_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("faint");
    const QString mint = QStringLiteral("rgba(83, 251, 213, 1)");
    const QString mintHover = QStringLiteral("rgba(83, 251, 213, 0.7)");
    const QString mintFaint = QStringLiteral("rgba(83, 251, 213, 0.08)");
    QTest::newRow("another brand") << QJsonValue(QStringLiteral("rgba(240, 90, 40, 1)"))
                                   << QStringLiteral("rgba(240, 90, 40, 1)") << QStringLiteral("rgba(240, 90, 40, 0.7)")
                                   << QStringLiteral("rgba(240, 90, 40, 0.08)");
    // The hover and grounds replace the accent's own opacity.
    QTest::newRow("half-transparent accent")
        << QJsonValue(QStringLiteral("rgba(240, 90, 40, 0.5)")) << QStringLiteral("rgba(240, 90, 40, 0.5)")
        << QStringLiteral("rgba(240, 90, 40, 0.7)") << QStringLiteral("rgba(240, 90, 40, 0.08)");
    // Painters read the accent through the rgba parsers: any other form
    // would paint black.
    QTest::newRow("rgb form") << QJsonValue(QStringLiteral("rgb(240,90,40)")) << mint << mintHover << mintFaint;
    QTest::newRow("text around") << QJsonValue(QStringLiteral("red; x: rgba(240, 90, 40, 1)")) << mint << mintHover
                                 << mintFaint;
    QTest::newRow("out of range") << QJsonValue(QStringLiteral("rgba(300, 90, 40, 1)")) << mint << mintHover
                                  << mintFaint;
    QTest::newRow("no alpha") << QJsonValue(QStringLiteral("rgba(240, 90, 40, )")) << mint << mintHover << mintFaint;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << mint << mintHover << mintFaint;
    QTest::newRow("empty") << QJsonValue(QString()) << mint << mintHover << mintFaint;
    QTest::newRow("number") << QJsonValue(5) << mint << mintHover << mintFaint;
}

void TestBrandConfig::accentFromBrand()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, expected);
    QFETCH(QString, hover);
    QFETCH(QString, faint);
    QVERIFY(loadAppConfig());
    QCOMPARE(g_colorJson.value(QStringLiteral("accent")).toString(), QStringLiteral("rgba(83, 251, 213, 1)"));
    if (value.isUndefined())
        g_colorJson.remove(QStringLiteral("accent"));
    else
        g_colorJson.insert(QStringLiteral("accent"), value);
    QCOMPARE(AppColor::accent(), expected);
    QCOMPARE(AppColor::accentHover(), hover);
    QCOMPARE(AppColor::accentAt(0.08), faint);
    QVERIFY(loadAppConfig());
}

// The mint is written in the colour files and, as the accent of a file
// without one, in AppColor alone: everything else takes it from AppColor,
// so that another brand's accent leaves no mint on screen.
void TestBrandConfig::mintOnlyInTheColourFiles()
{
    static const QRegularExpression mint(QStringLiteral("83\\s*,\\s*251\\s*,\\s*213|#?53fbd5"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString source = TestEnv::sourceDir();
    QStringList found;
    int read = 0;
    QDirIterator it(source,
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"), QStringLiteral("*.qss"),
                     QStringLiteral("*.html"), QStringLiteral("*.js"), QStringLiteral("*.css"), QStringLiteral("*.json")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(source).relativeFilePath(it.next());
        // The tests name the mint to check it; the build folder holds
        // generated copies of the sources.
        if (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("build"))
            || relative.startsWith(QLatin1String(".git")) || relative == QLatin1String("app/AppColor.cpp")
            || relative.startsWith(QLatin1String("resources/config/color")))
            continue;
        QFile file(it.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (mint.match(lines.at(i)).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(lines.at(i).trimmed());
    }
    QVERIFY(read > 100);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestBrandConfig::versionFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    const QStringList defaults{QStringLiteral("1.0.1"), QStringLiteral("7272"), QStringLiteral("2026/09/23")};
    QTest::newRow("missing") << QByteArray() << defaults;
    QTest::newRow("values") << QByteArray(R"({"INFO_APP_VERSION":"2.3.4","INFO_APP_VERSION_FOR_WEB":"8000","INFO_APP_UPGRADE_DATE":"2027/01/02"})")
                            << QStringList{QStringLiteral("2.3.4"), QStringLiteral("8000"), QStringLiteral("2027/01/02")};
    QTest::newRow("empty and number") << QByteArray(R"({"INFO_APP_VERSION":"","INFO_APP_VERSION_FOR_WEB":8000})") << defaults;
    QTest::newRow("array") << QByteArray(R"(["2.3.4"])") << defaults;
    QTest::newRow("broken") << QByteArray("{\"INFO_APP_VERSION\":") << defaults;
}

void TestBrandConfig::versionFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AppInfo *info = AppInfo::instance();
    info->loadConfigJson(path);
    QCOMPARE(QStringList({info->version(), info->webVersion(), info->upgradeDate()}), expected);
    info->loadConfigJson();
}

void TestBrandConfig::keywordSources()
{
    QVERIFY(loadAppConfig());
    const QJsonArray &sources = searchSourceConfig();
    QString selected = QStringLiteral("untouched");
    const QList<SearchSourceEntry> youtube = keywordSearchSources(sources, 1, selected);
    QCOMPARE(youtube.size(), 3);
    QCOMPARE(youtube.at(0).key, QStringLiteral("Music"));
    QCOMPARE(youtube.at(1).key, QStringLiteral("Videos"));
    QCOMPARE(youtube.at(2).key, QStringLiteral("Shorts"));
    QCOMPARE(selected, QStringLiteral("Videos"));

    selected = QStringLiteral("untouched");
    QVERIFY(keywordSearchSources(sources, 9, selected).isEmpty());
    QCOMPARE(selected, QStringLiteral("untouched"));

    const QList<SearchSourceEntry> tiktok = urlSearchSources(sources, 7);
    QCOMPARE(tiktok.size(), 7);
    QCOMPARE(tiktok.at(1).key, QStringLiteral("tiktok_account_image"));
    QCOMPARE(tiktok.at(1).name, QStringLiteral("Image"));
    QVERIFY(channelSearchSources(sources).isEmpty());
}

void TestBrandConfig::sourceLookupRules()
{
    // The first entry of a site type wins; an item carrying "isCheck" is the
    // selection whatever its value, the last such item winning.
    const QJsonArray sources = QJsonDocument::fromJson(R"([
        {"searchSiteType": 3, "keywordSerch": [
            {"name": "A", "key": "a", "isCheck": false},
            {"name": "B", "key": "b"},
            {"name": "C", "key": "c", "isCheck": true}],
         "channel": [{"name": "X", "key": "x"}]},
        {"searchSiteType": 3, "keywordSerch": [{"name": "Z", "key": "z"}]},
        {"searchSiteType": 1, "channel": [{"name": "Ch", "key": "ch"}]}
    ])").array();
    QString selected;
    const QList<SearchSourceEntry> list = keywordSearchSources(sources, 3, selected);
    QCOMPARE(list.size(), 3);
    QCOMPARE(selected, QStringLiteral("c"));
    QCOMPARE(channelSearchSources(sources).size(), 1);
    QCOMPARE(channelSearchSources(sources).first().key, QStringLiteral("ch"));
}

// Start-up begins reading the fonts on a pool thread; the brand look that
// follows has every one of them, with the application font among them.
void TestBrandConfig::brandLookWaitsForItsFonts()
{
    QVERIFY(loadAppConfig());
    QVERIFY(!QFontDatabase().families().contains(QStringLiteral("Poppins")));
    startLoadingBrandFonts();
    applyBrandLook(qApp);
    // The first fonts this process registers: one id each, in their order.
    const QStringList files = startupFontFiles();
    for (int id = 0; id < files.size(); ++id)
        QVERIFY2(!QFontDatabase::applicationFontFamilies(id).isEmpty(), qPrintable(files.at(id)));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Poppins"));
}

void TestBrandConfig::startupFontsAndStyle()
{
    QVERIFY(loadAppConfig());
    QCOMPARE(loadFontFile(fontResourcePath(QStringLiteral("OpenSans-Regular.ttf"))), QStringLiteral("Open Sans"));
    QTest::ignoreMessage(QtDebugMsg, "Open font file error");
    QCOMPARE(loadFontFile(fontResourcePath(QStringLiteral("NoSuchFont.ttf"))), QString());
    // Every font start-up registers is either in the bundle or absent;
    // none is listed without its file.
    for (const QString &name : startupFontFiles()) {
        if (QFile::exists(fontResourcePath(name)))
            QVERIFY2(!loadFontFile(fontResourcePath(name)).isEmpty(), qPrintable(name));
    }
    QVERIFY(brandStyleSheet().contains(QStringLiteral("velkora brand")));
}

// Every text colour of every brand on every ground it is drawn on reaches
// the contrast the accessibility guidelines ask (level AA). The pairs are
// read from the brand colour files and the brand style sheets themselves,
// so a colour changed there is measured again.
void TestBrandConfig::textReadsOnItsGround_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<double>("needed");
    QVERIFY(loadAppConfig());

    // In a colour file, a key ending in "Text" is the text on the key of its
    // stem, with its hover and "Back" forms. A text without such a ground
    // (the accent's text colour) is read on the page: white, the selected
    // row, the accent's faint row hover and the file's light fills.
    const QStringList files = QDir(QStringLiteral(":/config")).entryList({QStringLiteral("color*.json")});
    QVERIFY(files.size() >= 2);
    for (const QString &file : files) {
        QFile f(QStringLiteral(":/config/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject colours = QJsonDocument::fromJson(f.readAll()).object();
        QVERIFY(!colours.isEmpty());
        auto colour = [&](const QString &key) { return colours.value(key).toString(); };
        // The accent's hover and faint row ground as AppColor makes them
        // from this file's accent.
        const QString brandAccent = colour(QStringLiteral("accent"));
        QVERIFY2(!brandAccent.isEmpty(), qPrintable(file));
        g_colorJson.insert(QStringLiteral("accent"), brandAccent);
        const QString accentHover = AppColor::accentHover();
        const QString rowHover = AppColor::accentAt(0.08);
        QVERIFY(loadAppConfig());
        for (const QString &key : colours.keys()) {
            if (!key.endsWith(QLatin1String("Text")))
                continue;
            const QString stem = key.chopped(4);
            QStringList grounds;
            for (const QString &g : {stem, stem + QStringLiteral("Hover"), stem + QStringLiteral("Back")}) {
                if (colours.contains(g))
                    grounds << g;
            }
            QList<QPair<QString, QString>> named;
            for (const QString &g : grounds)
                named.append({g, colour(g)});
            if (grounds.isEmpty()) {
                named = {{QStringLiteral("white"), QStringLiteral("#FFFFFF")},
                         {QStringLiteral("selected row"), lightSelectionColor().name()},
                         {QStringLiteral("row hover"), rowHover}};
                for (const char *fill : {"appButtonLight", "navSearchEditBack", "menuHelpTranslate", "appSubmenuActive"})
                    named.append({QLatin1String(fill), colour(QLatin1String(fill))});
            }
            for (const auto &g : named)
                QTest::addRow("%s: %s on %s", qPrintable(file), qPrintable(key), qPrintable(g.first))
                    << colour(key) << g.second << 4.5;
        }
        // The confirming buttons: the brand's accent and its hover under
        // the brand's button text.
        for (const QString &accent : {brandAccent, accentHover})
            QTest::addRow("%s: appButtonText on %s", qPrintable(file), qPrintable(accent))
                << colour(QStringLiteral("appButtonText")) << accent << 4.5;
    }

    // In a style sheet, every rule that sets both a text colour and a plain
    // ground. Disabled states are left to the files' disabled pair.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    const QStringList sheets = QDir(QStringLiteral(":/qss")).entryList({QStringLiteral("*.qss")});
    QVERIFY(!sheets.isEmpty());
    for (const QString &sheet : sheets) {
        QFile f(QStringLiteral(":/qss/") + sheet);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll()).remove(comment);
        auto it = rule.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString selector = m.captured(1).simplified();
            if (selector.contains(QLatin1String(":disabled")))
                continue;
            QHash<QString, QString> declared;
            for (const QString &declaration : m.captured(2).split(QLatin1Char(';'))) {
                const int colon = declaration.indexOf(QLatin1Char(':'));
                if (colon > 0)
                    declared.insert(declaration.left(colon).trimmed().toLower(), declaration.mid(colon + 1).trimmed());
            }
            const QString textColour = declared.value(QStringLiteral("color"));
            const QString ground = declared.value(QStringLiteral("background-color"),
                                                  declared.value(QStringLiteral("background")));
            if (!WcagContrast::parse(textColour).isValid() || !WcagContrast::parse(ground).isValid())
                continue;
            const int size = QString(declared.value(QStringLiteral("font-size"))).remove(QStringLiteral("px")).toInt();
            const int weight = declared.value(QStringLiteral("font-weight")).toInt();
            QTest::addRow("%s: %s", qPrintable(sheet), qPrintable(selector))
                << textColour << ground << WcagContrast::required(size, weight);
        }
    }
}

void TestBrandConfig::textReadsOnItsGround()
{
    QFETCH(QString, text);
    QFETCH(QString, ground);
    QFETCH(double, needed);
    const QColor t = WcagContrast::parse(text);
    const QColor g = WcagContrast::parse(ground);
    QVERIFY2(t.isValid() && g.isValid(), qPrintable(text + QStringLiteral(" on ") + ground));
    const double ratio = WcagContrast::ratio(t, g);
    QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1, needs %4:1")
                                             .arg(text, ground)
                                             .arg(ratio, 0, 'f', 2)
                                             .arg(needed)));
}

QTEST_MAIN(TestBrandConfig)
#include "tst_brand_config.moc"
