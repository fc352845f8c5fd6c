/*
 * Checks the addresses and values that AppUrl gives out, which come from two sources: its origins,
 * which can be overridden, and the brand's values in the global g_urlJson. initTestCase loads the
 * configuration once and keeps a copy of that object; init puts the copy back before each test, so
 * a test may change g_urlJson freely. Origins from the environment are checked in a child process:
 * the test starts its own executable with --print-origins, and main then prints the origins
 * instead of running tests. The tests about languages also write and remove the saved language
 * file.
 */
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"

#include <QtTest>

namespace {
// The origins in the order of AppUrl::Origin.
constexpr int kPrintedOrigins = 5;

// Collects the debug lines the getters write.
QStringList g_log;
// The handler that was in place before collect, or null while none has been stored. collect passes
// each message on to it, so the usual output is not lost.
QtMessageHandler g_previous = nullptr;

// Qt takes a plain function as message handler, with no room for an object, which is why the log
// and the previous handler are globals.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(message);
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

// The tests share the AppUrl singleton, g_urlJson and the language file. Whatever init does not
// put back, a test has to restore itself, as imageProxyBase does with its origin and the language
// tests with the file.
class TestAppUrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void builtInOrigins();
    void originOverrides_data();
    void originOverrides();
    void originsFromTheEnvironment_data();
    void originsFromTheEnvironment();
    void serviceAddresses_data();
    void serviceAddresses();
    void jsServer_data();
    void jsServer();
    void pageServerFollowsOverride();
    void imageProxyBase();
    void brandValuesAndLogLine();
    void pagesStayOnTheirOrigin_data();
    void pagesStayOnTheirOrigin();
    void missingKeysGiveDefaults();
    void objects();
    void fixDialog_data();
    void fixDialog();
    void remoteConfigKey_data();
    void remoteConfigKey();
    void perLanguagePages_data();
    void perLanguagePages();
    void languagePath_data();
    void languagePath();

private:
    // g_urlJson as loadAppConfig left it. QJsonObject copies its data on write, so changes to the
    // global do not reach this copy.
    QJsonObject m_brand;
};

// An empty object would give the getters nothing but defaults, so the run stops here rather than
// failing in many places later.
void TestAppUrl::initTestCase()
{
    QVERIFY(loadAppConfig());
    m_brand = g_urlJson;
    QVERIFY(!m_brand.isEmpty());
}

// Qt Test calls this before each test function and also before each data row, so rows cannot
// affect one another through g_urlJson. An empty value withdraws an override. Only the two origins
// named here are reset.
void TestAppUrl::init()
{
    g_urlJson = m_brand;
    AppUrl::setOrigin(AppUrl::Origin::BackendBase, QString());
    AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, QString());
}

// Pins the form of the built-in origins, not their full text: https, a host below .example and,
// for the backend, port 8086.
void TestAppUrl::builtInOrigins()
{
    const QUrl backend(AppUrl::origin(AppUrl::Origin::BackendBase));
    QCOMPARE(backend.scheme(), QStringLiteral("https"));
    QCOMPARE(backend.port(), 8086);
    QVERIFY(backend.host().endsWith(QLatin1String(".example")));
    for (auto which : {AppUrl::Origin::DefaultPageServer, AppUrl::Origin::ConfigService}) {
        const QUrl url(AppUrl::origin(which));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(url.host().endsWith(QLatin1String(".example")));
    }
}

// Plain http is accepted only for the same machine, by number or by name; a remote origin has to
// use https. Refused rows leave the result empty, as the test then compares with the earlier
// origin.
void TestAppUrl::originOverrides_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");
    QTest::newRow("https") << "https://other.example:9000" << true << "https://other.example:9000";
    QTest::newRow("trailing slash") << "https://other.example/" << true << "https://other.example";
    QTest::newRow("http loopback") << "http://127.0.0.1:5555" << true << "http://127.0.0.1:5555";
    QTest::newRow("http localhost") << "http://localhost:5555" << true << "http://localhost:5555";
    QTest::newRow("http remote") << "http://other.example" << false << QString();
    QTest::newRow("no host") << "https://" << false << QString();
    QTest::newRow("file") << "file:///etc" << false << QString();
}

// A refused value must leave the origin as it was and not clear it, hence the reading taken before
// the call.
void TestAppUrl::originOverrides()
{
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, result);
    const QString before = AppUrl::origin(AppUrl::Origin::BackendBase);
    QCOMPARE(AppUrl::setOrigin(AppUrl::Origin::BackendBase, value), accepted);
    QCOMPARE(AppUrl::origin(AppUrl::Origin::BackendBase), accepted ? result : before);
}

// Gives two rows to each of the four variables: a remote http origin, which must be refused, and a
// loopback one, which must be taken. The origin travels as an int, a type that QFETCH knows
// without registration.
void TestAppUrl::originsFromTheEnvironment_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    const struct
    {
        AppUrl::Origin which;
        const char *variable;
    } origins[] = {{AppUrl::Origin::BackendBase, "VELKORA_BACKEND_BASE"},
                   {AppUrl::Origin::DefaultPageServer, "VELKORA_PAGE_SERVER"},
                   {AppUrl::Origin::ConfigService, "VELKORA_CONFIG_SERVICE"},
                   {AppUrl::Origin::ImageProxy, "VELKORA_IMAGE_PROXY"}};
    for (const auto &origin : origins) {
        const QString variable = QString::fromLatin1(origin.variable);
        QTest::addRow("%s remote http", origin.variable)
            << int(origin.which) << variable << "http://remote.example" << false;
        QTest::addRow("%s loopback http", origin.variable)
            << int(origin.which) << variable << "http://127.0.0.1:18086" << true;
    }
}

// Runs this executable again with one variable set and compares its output line by line. The value
// of an origin doubles as its index in that output, because main prints the origins in the order
// of the enum.
void TestAppUrl::originsFromTheEnvironment()
{
    QFETCH(int, which);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, accepted);

    // The environment is read once per process: a child process of this
    // test reads it and prints the origins it took.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Variables set in the shell that runs the tests would reach the child too and change its
    // other origins, so they are all taken out before the one under test goes in.
    for (const char *name : {"VELKORA_BACKEND_BASE", "VELKORA_PAGE_SERVER", "VELKORA_CONFIG_SERVICE",
                             "VELKORA_SOFTWARE_DOWNLOAD", "VELKORA_IMAGE_PROXY"})
        env.remove(QString::fromLatin1(name));
    env.insert(variable, value);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-origins")});
    // waitForFinished also returns false when the child could not be started, so start needs no
    // check of its own.
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    // The last line ends with a line feed as well, so five origins split into six pieces, the last
    // one empty. The size check below therefore asks for at least five.
    const QStringList printed = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QString warnings = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(printed.size() >= kPrintedOrigins, qPrintable(printed.join(QLatin1Char('|'))));

    // Withdraws an override in this process, so that the origin read next is the built-in one the
    // child should have fallen back on.
    AppUrl::setOrigin(AppUrl::Origin(which), QString());
    const QString builtIn = AppUrl::origin(AppUrl::Origin(which));
    QCOMPARE(printed.at(which), accepted ? value : builtIn);
    // The warning must appear exactly when the value was refused, and it has to name the variable
    // so that the user can find the setting.
    QCOMPARE(warnings.contains(QLatin1String("ignoring")) && warnings.contains(variable), !accepted);
    // The others keep their built-in values.
    for (int other = 0; other < kPrintedOrigins; ++other) {
        if (other == which)
            continue;
        AppUrl::setOrigin(AppUrl::Origin(other), QString());
        QCOMPARE(printed.at(other), AppUrl::origin(AppUrl::Origin(other)));
    }
}

// BASE stands for the backend origin, which the test fills in. With useOemSitePage on,
// oemApiServer takes the place of that origin, and if it is missing the path stands alone. With it
// off, oemApiServer has no effect.
void TestAppUrl::serviceAddresses_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("login");
    QTest::newRow("brand file") << QJsonObject() << QStringList() << "BASE/win/v4/velkora/login";
    QTest::newRow("oem without api server")
        << QJsonObject{{"useOemSitePage", true}} << QStringList() << "/win/v4/velkora/login";
    QTest::newRow("oem api server")
        << QJsonObject{{"useOemSitePage", true}, {"oemApiServer", "https://oem.example"}} << QStringList()
        << "https://oem.example/win/v4/velkora/login";
    QTest::newRow("oem off ignores api server")
        << QJsonObject{{"oemApiServer", "https://oem.example"}} << QStringList() << "BASE/win/v4/velkora/login";
    // Without the key there is no path to add, so the bare origin is expected.
    QTest::newRow("missing key") << QJsonObject() << QStringList{"login"} << "BASE";
    // The host is always the origin's: a value that is no path on it gives
    // no address at all.
    QTest::newRow("@host") << QJsonObject{{"login", "@127.0.0.2:9/steal"}} << QStringList() << "";
    QTest::newRow("//host") << QJsonObject{{"login", "//127.0.0.2:9/steal"}} << QStringList() << "";
    QTest::newRow("http://other") << QJsonObject{{"login", "http://127.0.0.2:9/steal"}} << QStringList() << "";
    QTest::newRow("@ inside the path") << QJsonObject{{"login", "/@127.0.0.2:9/steal"}} << QStringList()
                                       << "BASE/@127.0.0.2:9/steal";
    QTest::newRow("query kept") << QJsonObject{{"login", "/v5/login?x=1"}} << QStringList() << "BASE/v5/login?x=1";
}

// Builds the row's state on top of the brand's object. The changes go into the global itself; init
// undoes them before the next row.
void TestAppUrl::serviceAddresses()
{
    QFETCH(QJsonObject, changes);
    QFETCH(QStringList, removed);
    QFETCH(QString, login);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        g_urlJson.insert(it.key(), it.value());
    for (const QString &key : removed)
        g_urlJson.remove(key);
    login.replace(QLatin1String("BASE"), AppUrl::origin(AppUrl::Origin::BackendBase));
    QCOMPARE(AppUrl::instance()->loginUrl(), login);
}

// DEFAULT stands for the origin of the page server. oemJsServer counts only while useOemSitePage
// is on; if it is then missing, the result is empty and does not fall back on the default.
void TestAppUrl::jsServer_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << QJsonObject{{"oemJsServer", "https://oem.example"}} << "DEFAULT";
    QTest::newRow("oem") << QJsonObject{{"useOemSitePage", true}, {"oemJsServer", "https://oem.example"}}
                         << "https://oem.example";
    QTest::newRow("oem missing") << QJsonObject{{"useOemSitePage", true}} << QString();
}

void TestAppUrl::jsServer()
{
    QFETCH(QJsonObject, changes);
    QFETCH(QString, expected);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        g_urlJson.insert(it.key(), it.value());
    expected.replace(QLatin1String("DEFAULT"), AppUrl::origin(AppUrl::Origin::DefaultPageServer));
    QCOMPARE(AppUrl::instance()->jsServer(), expected);
}

// Goes through three states in order, each built on the one before: the brand's own value, an
// override of the origin, and a page server named in the url object.
void TestAppUrl::pageServerFollowsOverride()
{
    AppUrl *url = AppUrl::instance();
    // The brand's product pages live on the built-in page server.
    QCOMPARE(url->pageServer(), AppUrl::origin(AppUrl::Origin::DefaultPageServer));
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, QStringLiteral("http://127.0.0.1:5555")));
    QCOMPARE(url->pageServer(), QStringLiteral("http://127.0.0.1:5555"));
    // The brand leaves useOemSitePage off, so jsServer gives the same origin and moves with the
    // override.
    QCOMPARE(url->jsServer(), QStringLiteral("http://127.0.0.1:5555"));
    // A page server the url object names itself stays as it is.
    g_urlJson.insert(QStringLiteral("pageServer"), QStringLiteral("https://moved.example"));
    // The override to port 5555 is still in force here, so the check shows that a value differing
    // from the built-in origin outranks it.
    QCOMPARE(url->pageServer(), QStringLiteral("https://moved.example"));
}

void TestAppUrl::imageProxyBase()
{
    AppUrl *url = AppUrl::instance();
    const QString builtIn = AppUrl::origin(AppUrl::Origin::ImageProxy);
    QVERIFY(QUrl(builtIn).host().endsWith(QLatin1String(".example")));
    QCOMPARE(url->imageProxyBase(), builtIn + QLatin1Char('/'));
    // The brand names the built-in proxy: an override moves it.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::ImageProxy, QStringLiteral("http://127.0.0.1:5555/")));
    QCOMPARE(url->imageProxyBase(), QStringLiteral("http://127.0.0.1:5555/"));
    // With the key gone the getter falls back on the origin, so the override has to show in this
    // case as well.
    g_urlJson.remove(QStringLiteral("imageProxy"));
    QCOMPARE(url->imageProxyBase(), QStringLiteral("http://127.0.0.1:5555/"));
    // A proxy the url object names itself stays as it is.
    g_urlJson.insert(QStringLiteral("imageProxy"), QStringLiteral("https://img.moved.example/"));
    QCOMPARE(url->imageProxyBase(), QStringLiteral("https://img.moved.example/"));
    // init does not reset this origin, so the override is withdrawn here before the next test
    // runs.
    AppUrl::setOrigin(AppUrl::Origin::ImageProxy, QString());
}

// Pins values of the brand file, so a change there has to be repeated here. It also checks that
// reading about writes exactly one log line of its own.
void TestAppUrl::brandValuesAndLogLine()
{
    AppUrl *url = AppUrl::instance();
    g_log.clear();
    g_previous = qInstallMessageHandler(collect);
    const QString about = url->about();
    const QString upgrade = url->upgradeJson();
    // The old handler is put back before the first check: a failing QCOMPARE leaves the function
    // at once and would otherwise keep collect installed for the tests that follow.
    qInstallMessageHandler(g_previous);
    QCOMPARE(about, QStringLiteral("/"));
    QCOMPARE(upgrade, QStringLiteral("/download-software/updates/velkora-win.json"));
    QCOMPARE(g_log.filter(QStringLiteral("[appUrl about:]")).size(), 1);
    // QDebug puts quotes around a QString, so the value / is looked for with its quotes.
    QVERIFY(g_log.filter(QStringLiteral("[appUrl about:]")).first().contains(QLatin1String("\"/\"")));
    QCOMPARE(url->jsServerDirectory(), QStringLiteral("/client-velkora/11.0.0"));
    QCOMPARE(url->argSite(), 26);
    QCOMPARE(url->argProduct(), 1);
    QCOMPARE(url->argPlatformWin(), 1);
    QCOMPARE(url->argProductName(), QStringLiteral("Velkora"));
    QCOMPARE(url->argPlatformNameWin(), QStringLiteral("win"));
    QCOMPARE(url->homeSitesDataUrl(),
             AppUrl::origin(AppUrl::Origin::BackendBase) + QStringLiteral("/win/v4/velkora/home/getChunkData"));
    QVERIFY(!url->useOemSitePage());
}

// Each row puts one value under one key. A value that would lead to another host or scheme, or
// that is no path, must give an empty address.
void TestAppUrl::pagesStayOnTheirOrigin_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected"); // PAGES and DOWNLOAD stand for the origins

    QTest::newRow("about, brand") << "about" << "/" << "PAGES/";
    QTest::newRow("about @host") << "about" << "@attacker.example/evil" << QString();
    QTest::newRow("about //host") << "about" << "//attacker.example/evil" << QString();
    QTest::newRow("about other scheme") << "about" << "https://attacker.example/" << QString();
    // An empty value is no error, unlike the refused ones: it gives the page server with nothing
    // added.
    QTest::newRow("product page empty") << "productPage" << "" << "PAGES";
    QTest::newRow("download page @host") << "downloadPageWin" << "@attacker.example/d" << QString();
    QTest::newRow("installer, brand") << "downloadFileUrlWin" << "/download-software/velkora-win.exe"
                                      << "DOWNLOAD/download-software/velkora-win.exe";
    QTest::newRow("installer @host") << "downloadFileUrlWin" << "@attacker.example/evil.exe" << QString();
    QTest::newRow("installer without slash") << "downloadFileUrlWin" << "evil.exe" << QString();
}

// Asks all four getters on each row and then compares only the one that belongs to the row's key.
void TestAppUrl::pagesStayOnTheirOrigin()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Set directly: the join itself must hold whatever the url object got.
    g_urlJson.insert(key, value);
    expected.replace(QLatin1String("PAGES"), AppUrl::instance()->pageServer());
    expected.replace(QLatin1String("DOWNLOAD"), AppUrl::origin(AppUrl::Origin::SoftwareDownload));
    AppUrl *url = AppUrl::instance();
    const QHash<QString, QString> joined{{"about", url->aboutPageUrl()},
                                         {"productPage", url->productPageUrl()},
                                         {"downloadPageWin", url->downloadPageUrl()},
                                         {"downloadFileUrlWin", url->installerUrl()}};
    QCOMPARE(joined.value(key), expected);
}

// Leaves a single key in the object, and that one of the wrong type. Missing strings come back
// empty, numbers as 0 and flags as false. The size check at the end matters because the non-const
// operator[] of QJsonObject inserts a key that it does not find.
void TestAppUrl::missingKeysGiveDefaults()
{
    AppUrl *url = AppUrl::instance();
    g_urlJson = QJsonObject{{"argSite", "26"}};
    QCOMPARE(url->about(), QString());
    QCOMPARE(url->argSite(), 0); // a string does not convert to an int
    QCOMPARE(url->argProduct(), 0);
    QVERIFY(!url->showProductTab());
    QCOMPARE(url->contactUs(), QString());
    // A service address without its path is the bare backend origin, as in the row "missing key"
    // above.
    QCOMPARE(url->setPasswordUrl(), AppUrl::origin(AppUrl::Origin::BackendBase));
    // Getters only read: nothing was inserted on the way.
    QCOMPARE(g_urlJson.size(), 1);
}

// downloadedTarget reads two levels, "downloaded" inside "target", and gives an empty object if
// either is absent. The first check also expects the brand file to hold no such entry.
void TestAppUrl::objects()
{
    AppUrl *url = AppUrl::instance();
    QCOMPARE(url->downloadedTarget(), QJsonObject());
    g_urlJson.insert(QStringLiteral("target"), QJsonObject{{"other", 1}});
    QCOMPARE(url->downloadedTarget(), QJsonObject());
    g_urlJson.insert(QStringLiteral("target"), QJsonObject{{"downloaded", QJsonObject{{"a", 1}}}});
    QCOMPARE(url->downloadedTarget(), (QJsonObject{{"a", 1}}));
    g_urlJson.insert(QStringLiteral("homePageAd"), QJsonObject{{"b", 2}});
    QCOMPARE(url->homePageAd(), (QJsonObject{{"b", 2}}));
}

// A notice gives its text only if open is the boolean true and it has an entry for the current
// language. The string "true" does not count, since QJsonValue does not convert strings to
// booleans.
void TestAppUrl::fixDialog_data()
{
    const QJsonObject en{{"title", "T"}, {"content", "C"}, {"button", "B"}};
    QTest::addColumn<QJsonValue>("notice");
    QTest::addColumn<QJsonObject>("expected");
    QTest::newRow("open with language") << QJsonValue(QJsonObject{{"open", true}, {"en", en}}) << en;
    // The current language is English while no language file is saved, so a notice that has only
    // "de" gives nothing.
    QTest::newRow("open without language") << QJsonValue(QJsonObject{{"open", true}, {"de", en}}) << QJsonObject();
    QTest::newRow("open as string") << QJsonValue(QJsonObject{{"open", "true"}, {"en", en}}) << QJsonObject();
    QTest::newRow("closed") << QJsonValue(QJsonObject{{"open", false}, {"en", en}}) << QJsonObject();
    QTest::newRow("not an object") << QJsonValue(QStringLiteral("x")) << QJsonObject();
}

// Both getters follow the same rules, so each row is stored under both keys and has to give the
// same result twice.
void TestAppUrl::fixDialog()
{
    QFETCH(QJsonValue, notice);
    QFETCH(QJsonObject, expected);
    g_urlJson.insert(QStringLiteral("fix_dialog_progress"), notice);
    g_urlJson.insert(QStringLiteral("fix_dialog_completed"), notice);
    QCOMPARE(AppUrl::instance()->fixDialogProgress(), expected);
    QCOMPARE(AppUrl::instance()->fixDialogCompleted(), expected);
}

// The key is the name in lower case, except for three names that have a key of their own: Limbaro
// gives marplen, tessiva gives tovrane and Nimbrel gives quadrel.
void TestAppUrl::remoteConfigKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("velkora") << "Velkora" << "velkora";
    QTest::newRow("limbaro") << "Limbaro" << "marplen";
    QTest::newRow("tessiva") << "tessiva" << "tovrane";
    QTest::newRow("trivello") << "TRIVELLO" << "trivello";
    QTest::newRow("nimbrel") << "Nimbrel" << "quadrel";
    QTest::newRow("other") << "Zunder" << "zunder";
}

void TestAppUrl::remoteConfigKey()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(AppUrl::remoteConfigKey(name), key);
}

namespace {
// Saves the language as the language menus do; an empty code removes the
// file, as on a first start.
void saveLanguage(const QString &code)
{
    // The result of remove is not checked: if there was no file, it reports failure, but the
    // wanted state is already there.
    if (code.isEmpty())
        QFile::remove(StoragePath::storagePath() + QStringLiteral(".lan"));
    else
        StoragePath::language(code);
}
} // namespace

// The getter looks first for the key with the language code added, such as oemProductPage_pt, and
// then for the plain key. An empty value counts as missing, so the pt row with "" ends at the
// plain page.
void TestAppUrl::perLanguagePages_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QJsonObject>("keys");
    QTest::addColumn<QString>("expected");
    const QJsonObject both{{"oemProductPage", "https://p.example/"}, {"oemProductPage_pt", "https://p.example/pt"}};
    QTest::newRow("pt with its own page") << "pt" << both << "https://p.example/pt";
    QTest::newRow("de without one") << "de" << both << "https://p.example/";
    QTest::newRow("pt page empty")
        << "pt" << QJsonObject{{"oemProductPage", "https://p.example/"}, {"oemProductPage_pt", ""}}
        << "https://p.example/";
    QTest::newRow("no file looks for en first")
        << QString() << QJsonObject{{"oemProductPage", "https://p.example/"}, {"oemProductPage_en", "https://p.example/en"}}
        << "https://p.example/en";
    QTest::newRow("english file")
        << "en" << QJsonObject{{"oemProductPage", "https://p.example/"}, {"oemProductPage_en", "https://p.example/en"}}
        << "https://p.example/en";
}

// Uses each row twice, first as written for the product page and then with the keys renamed for
// the help center page, so both getters are held to one rule.
void TestAppUrl::perLanguagePages()
{
    QFETCH(QString, saved);
    QFETCH(QJsonObject, keys);
    QFETCH(QString, expected);
    saveLanguage(saved);
    g_urlJson = keys;
    QCOMPARE(AppUrl::instance()->oemProductPage(), expected);
    // Starts from an empty object so that no product page key is left to answer for the help page.
    // The renaming keeps the suffix: oemProductPage_pt becomes oemHelpCenterPage_pt.
    g_urlJson = QJsonObject();
    for (auto it = keys.begin(); it != keys.end(); ++it)
        g_urlJson.insert(QString(it.key()).replace(QLatin1String("oemProductPage"), QLatin1String("oemHelpCenterPage")),
                         it.value());
    QCOMPARE(AppUrl::instance()->oemHelpCenterPage(), expected);
    // init does not touch the language file. Left in place, it would change the language for later
    // tests and for fixDialog in a later run.
    saveLanguage(QString());
}

// English and zh-cn have no path part of their own. The other codes give a slash and the code, so
// de gives /de, while zh-tw is not treated like zh-cn.
void TestAppUrl::languagePath_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");
    QTest::newRow("no file") << QString() << "en" << QString();
    QTest::newRow("en") << "en" << "en" << QString();
    QTest::newRow("zh-cn") << "zh-cn" << "zh-cn" << QString();
    QTest::newRow("zh-tw") << "zh-tw" << "zh-tw" << "/zh-tw";
    QTest::newRow("de") << "de" << "de" << "/de";
}

void TestAppUrl::languagePath()
{
    QFETCH(QString, saved);
    QFETCH(QString, language);
    QFETCH(QString, path);
    saveLanguage(saved);
    QCOMPARE(AppUrl::instance()->language(), language);
    QCOMPARE(AppUrl::instance()->languagePath(), path);
    saveLanguage(QString());
}

// Written out instead of using a QTEST main macro because the executable has two roles. The
// application object comes first in both; the test needs it for applicationFilePath when it starts
// the child.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The child process of originsFromTheEnvironment: the origins as this
    // process took them from its environment, one a line in their order.
    if (argc > 1 && qstrcmp(argv[1], "--print-origins") == 0) {
        // Returns before a test object exists, so the child runs no tests and starts no further
        // child. The stream writes out its buffer when it is destroyed at the return.
        QTextStream out(stdout);
        for (int which = 0; which < kPrintedOrigins; ++which)
            out << AppUrl::origin(AppUrl::Origin(which)) << '\n';
        return 0;
    }
    TestAppUrl test;
    // Records the source directory for QFINDTESTDATA, which the QTEST main macros otherwise do
    // themselves.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_url.moc"
