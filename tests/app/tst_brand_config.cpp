// The brand configuration: the velkora brand's values from the program's own
// resources, the version file, and the search-source lookups.
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/StartupHelpers.h"

#include <QtTest>
#include <QGraphicsDropShadowEffect>

class TestBrandConfig : public QObject
{
    Q_OBJECT
private slots:
    void gettersBeforeLoading();
    void loadsThisBrandOnly();
    void colours();
    void versionFile_data();
    void versionFile();
    void keywordSources();
    void sourceLookupRules();
    void startupFontsAndStyle();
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

QTEST_MAIN(TestBrandConfig)
#include "tst_brand_config.moc"
