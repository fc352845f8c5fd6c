#include "app/SystemServices.h"
#include "pages/CountryCityQuery.h"
#include "platform/os/AutoStartEntry.h"
#include "store/Config.h"
#include "tests/support/TestServer.h"

#include <QtTest>

namespace {

QStringList g_log;

void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

void storeLocation(const QString &country, const QString &city, const QString &lastOpenTime)
{
    Config::instance()->setConfigKeyValue(QStringLiteral("country"), country);
    Config::instance()->setConfigKeyValue(QStringLiteral("city"), city);
    Config::instance()->setConfigKeyValue(QStringLiteral("lastOpentime"), lastOpenTime);
}

QString stored(const char *key)
{
    return Config::instance()->getConfigValue(QString::fromLatin1(key));
}

// The lookup compares whole seconds; start a case early in a second so the
// clock does not tick over between setting the age and the lookup.
void waitForFreshSecond()
{
    while (QTime::currentTime().msec() > 300)
        QThread::msleep(20);
}

} // namespace

class TestSystemServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionTable_data();
    void versionTable();
    void versionOnThisSystem();
    void diskRatio_data();
    void diskRatio();
    void diskSpaceOfMissingVolumeCountsAsEnough();
    void proxy_data();
    void proxy();
    void autoStartEntryForPathWithSpaces();
    void autoStartOfThisProgram();
    void lookupAge_data();
    void lookupAge();
    void lookupStoresOnlyWithCountry();
    void lookupKeepsValuesOnError_data();
    void lookupKeepsValuesOnError();
    void startCountryCityQueryEnds();
    void smallLookups();

private:
    TestServer m_server;
};

void TestSystemServices::initTestCase()
{
    QVERIFY(m_server.start());
    setCountryLookupOrigin(m_server.baseUrl());
    m_server.setRoute(QStringLiteral("/json"),
                      TestServer::Route::json(R"({"ip":"127.0.0.1","city":"Lyon","country":"FR"})"));
}

void TestSystemServices::init()
{
    g_log.clear();
    m_server.clearLog();
    setCountryLookupTimeoutMs(5000);
}

void TestSystemServices::cleanup()
{
    qInstallMessageHandler(nullptr);
    qunsetenv("http_proxy");
}

void TestSystemServices::versionTable_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("wow64");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("11") << 10 << 0 << 22000 << false << "Windows 10.0\n" << "11";
    QTest::newRow("10") << 10 << 0 << 19045 << false << "Windows 10.0\n" << "10";
    QTest::newRow("10 32-bit on 64") << 10 << 0 << 19045 << true << "Windows 10.0\n x64" << "10";
    QTest::newRow("8.1") << 6 << 3 << 9600 << false << "Windows 8.1\n" << "8.1";
    QTest::newRow("8") << 6 << 2 << 9200 << false << "Windows 8.0\n" << "8";
    QTest::newRow("7") << 6 << 1 << 7601 << false << "Windows 7.0\n" << "7";
    QTest::newRow("vista") << 6 << 0 << 6002 << false << "Windows Vista" << "";
    QTest::newRow("vista 32-bit on 64") << 6 << 0 << 6002 << true << "Windows Vista x64" << "";
    QTest::newRow("xp") << 5 << 1 << 2600 << false << "Windows XP" << "";
}

void TestSystemServices::versionTable()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(bool, wow64);
    QFETCH(QString, text);
    QFETCH(QString, number);
    QCOMPARE(windowsVersionTextFor(major, minor, build, wow64), text);
    QCOMPARE(windowsVersionNumberFor(major, minor, build), number);
}

void TestSystemServices::versionOnThisSystem()
{
    QVERIFY(!windowsVersionText().isEmpty());
    QVERIFY(windowsVersionNumber().isEmpty());
    // No numbers to read here: the outputs keep what the caller put in.
    int major = -1;
    int minor = -2;
    int build = -3;
    QVERIFY(!ntVersionNumbers(major, minor, build));
    QCOMPARE(major, -1);
    QCOMPARE(minor, -2);
    QCOMPARE(build, -3);
    QVERIFY(!runsUnderWow64());
}

void TestSystemServices::diskRatio_data()
{
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("enough");
    QTest::newRow("5 %") << qint64(5) << qint64(100) << false;
    QTest::newRow("just under 10 %") << qint64(99999) << qint64(1000000) << false;
    QTest::newRow("exactly 10 %") << qint64(10) << qint64(100) << true;
    QTest::newRow("large volume") << qint64(2) * 1024 * 1024 * 1024 * 1024 << qint64(8) * 1024 * 1024 * 1024 * 1024 << true;
    QTest::newRow("no size known") << qint64(0) << qint64(0) << true;
}

void TestSystemServices::diskRatio()
{
    QFETCH(qint64, available);
    QFETCH(qint64, total);
    QFETCH(bool, enough);
    QCOMPARE(diskSpaceIsEnough(available, total), enough);
}

void TestSystemServices::diskSpaceOfMissingVolumeCountsAsEnough()
{
    QVERIFY(hasEnoughDiskSpace(QStringLiteral("/no/such/volume/here/file.mp4")));
}

void TestSystemServices::proxy_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("proxyText");
    QTest::addColumn<QString>("credentials");
    QTest::newRow("socks5 with credentials")
        << QByteArray("socks5://alice:s3cretPw@127.0.0.1:1080") << true
        << "socks5h://127.0.0.1:1080" << "alice:s3cretPw";
    QTest::newRow("http without user") << QByteArray("http://127.0.0.1:3128") << true << "127.0.0.1:3128" << "";
    QTest::newRow("user without password") << QByteArray("http://alice@127.0.0.1:3128") << true << "127.0.0.1:3128" << "";
    QTest::newRow("none") << QByteArray() << false << "" << "";
}

void TestSystemServices::proxy()
{
    QFETCH(QByteArray, environment);
    QFETCH(bool, found);
    QFETCH(QString, proxyText);
    QFETCH(QString, credentials);
    if (!environment.isEmpty())
        qputenv("http_proxy", environment);
    QString proxy = QStringLiteral("stale");
    QString creds = QStringLiteral("stale");
    qInstallMessageHandler(collectLog);
    const bool result = system_proxy_server(proxy, creds);
    qInstallMessageHandler(nullptr);
    QCOMPARE(result, found);
    QCOMPARE(proxy, proxyText);
    QCOMPARE(creds, credentials);
    // The password never reaches the log.
    const QString log = g_log.join(QLatin1Char('\n'));
    QVERIFY2(!log.contains(QStringLiteral("s3cretPw")), qPrintable(log));
    if (!found)
        QVERIFY(log.contains(QStringLiteral("[system_proxy_server] failed")));
}

void TestSystemServices::autoStartEntryForPathWithSpaces()
{
    const QString executable = QStringLiteral("/opt/My Apps/velkora");
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        + QStringLiteral("/autostart/velkora.desktop");
    QCOMPARE(AutoStartEntry::entryPath(executable), entry);

    QVERIFY(AutoStartEntry::write(executable));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QCOMPARE(lines.first(), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Exec=\"/opt/My Apps/velkora\" -m"));

    QVERIFY(AutoStartEntry::remove(executable));
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!AutoStartEntry::remove(executable));

    // Reserved characters are escaped inside the quotes; a line break is refused.
    QCOMPARE(AutoStartEntry::execLine(QStringLiteral("/opt/a\"b$c/x")), QStringLiteral("\"/opt/a\\\\\"b\\\\$c/x\" -m"));
    QVERIFY(!AutoStartEntry::write(QStringLiteral("/opt/x\nExec=evil")));
}

void TestSystemServices::autoStartOfThisProgram()
{
    const QString entry = AutoStartEntry::entryPath(QCoreApplication::applicationFilePath());
    QVERIFY(entry.endsWith(QStringLiteral("/autostart/tst_system_services.desktop")));
    QVERIFY(setAutoStart(true));
    QVERIFY(QFile::exists(entry));
    QVERIFY(setAutoStart(false));
    QVERIFY(!setAutoStart(false));
}

void TestSystemServices::lookupAge_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("looksUp");
    QTest::newRow("86399 s") << "DE" << "Berlin" << 86399 << false;
    QTest::newRow("86400 s") << "DE" << "Berlin" << 86400 << true;
    QTest::newRow("fresh, no city") << "DE" << "" << 10 << true;
    QTest::newRow("fresh, no country") << "" << "Berlin" << 10 << true;
    QTest::newRow("never") << "DE" << "Berlin" << -1 << true;
}

void TestSystemServices::lookupAge()
{
    QFETCH(QString, country);
    QFETCH(QString, city);
    QFETCH(int, ageSeconds);
    QFETCH(bool, looksUp);

    waitForFreshSecond();
    const QString last = ageSeconds < 0 ? QString()
                                        : QDateTime::currentDateTime().addSecs(-ageSeconds).toString(kTimeFormat);
    storeLocation(country, city, last);

    QString outCity = QStringLiteral("stale");
    QString outCountry = QStringLiteral("stale");
    const QString before = QDateTime::currentDateTime().toString(kTimeFormat);
    lookupCountryCity(outCity, outCountry);
    const QDateTime ended = QDateTime::currentDateTime();

    // The age counts whole seconds up to the lookup's own clock reading. On
    // a busy machine a second may pass after the fresh second began: the
    // row's age has then grown by it, and the answer follows the grown age.
    // Only when the lookup itself straddles a second is either answer right.
    if (ageSeconds >= 0 && !country.isEmpty() && !city.isEmpty()) {
        const QDateTime stamp = QDateTime::fromString(last, kTimeFormat);
        const QDateTime wholeStart = QDateTime::fromString(before, kTimeFormat);
        const QDateTime wholeEnd = QDateTime::fromString(ended.toString(kTimeFormat), kTimeFormat);
        if (wholeStart != wholeEnd) {
            looksUp = m_server.requestCount(QStringLiteral("/json")) == 1;
        } else {
            looksUp = stamp.secsTo(wholeStart) > 86399;
        }
    }
    QCOMPARE(m_server.requestCount(QStringLiteral("/json")), looksUp ? 1 : 0);
    if (looksUp) {
        QCOMPARE(outCountry, QStringLiteral("FR"));
        QCOMPARE(outCity, QStringLiteral("Lyon"));
        QCOMPARE(stored("country"), QStringLiteral("FR"));
        QCOMPARE(stored("city"), QStringLiteral("Lyon"));
        QVERIFY(stored("lastOpentime") >= before);
    } else {
        QCOMPARE(outCountry, country);
        QCOMPARE(outCity, city);
        QCOMPARE(stored("lastOpentime"), last);
    }
}

void TestSystemServices::lookupStoresOnlyWithCountry()
{
    storeLocation(QStringLiteral("DE"), QString(), QString());
    m_server.setRoute(QStringLiteral("/json"), TestServer::Route::json(R"({"city":"Nowhere"})"));
    QString city;
    QString country;
    lookupCountryCity(city, country);
    m_server.setRoute(QStringLiteral("/json"),
                      TestServer::Route::json(R"({"ip":"127.0.0.1","city":"Lyon","country":"FR"})"));
    QCOMPARE(city, QStringLiteral("Nowhere"));
    QCOMPARE(country, QString());
    QCOMPARE(stored("country"), QStringLiteral("DE"));
    QCOMPARE(stored("lastOpentime"), QString());
}

void TestSystemServices::lookupKeepsValuesOnError_data()
{
    QTest::addColumn<bool>("stall");
    QTest::newRow("time-out") << true;
    QTest::newRow("server error") << false;
}

void TestSystemServices::lookupKeepsValuesOnError()
{
    QFETCH(bool, stall);
    m_server.setRoute(QStringLiteral("/json"),
                      stall ? TestServer::Route::stalled() : TestServer::Route::json("{}", 500));
    setCountryLookupTimeoutMs(300);
    storeLocation(QStringLiteral("DE"), QStringLiteral("Berlin"), QString());

    QString city;
    QString country;
    QElapsedTimer clock;
    clock.start();
    lookupCountryCity(city, country);
    const qint64 elapsed = clock.elapsed();
    m_server.setRoute(QStringLiteral("/json"),
                      TestServer::Route::json(R"({"ip":"127.0.0.1","city":"Lyon","country":"FR"})"));

    QCOMPARE(m_server.requestCount(QStringLiteral("/json")), 1);
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
    QCOMPARE(country, QStringLiteral("DE"));
    QCOMPARE(city, QStringLiteral("Berlin"));
    QCOMPARE(stored("country"), QStringLiteral("DE"));
    QCOMPARE(stored("lastOpentime"), QString());
}

void TestSystemServices::startCountryCityQueryEnds()
{
    storeLocation(QString(), QString(), QString());
    startCountryCityQuery();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QCOMPARE(queriedCountry(), QStringLiteral("FR"));
    QCOMPARE(queriedCity(), QStringLiteral("Lyon"));
    QCOMPARE(stored("country"), QStringLiteral("FR"));
}

void TestSystemServices::smallLookups()
{
    QVERIFY(isStandardQuality(0x3, 1080));
    QVERIFY(!isStandardQuality(0x3, 320));
    QVERIFY(isStandardQuality(0x1, 196));
    QVERIFY(!isStandardQuality(0x1, 256));
    QVERIFY(!isStandardQuality(0x8, 720));
    QVERIFY(isYouTubeChannelListType(QStringLiteral("yt_channel_shorts")));
    QVERIFY(!isYouTubeChannelListType(QStringLiteral("Channel")));
    QVERIFY(isTikTokAccountListType(QStringLiteral("tiktok_account_liked")));
    QVERIFY(!isTikTokAccountListType(QStringLiteral("tiktok")));
    QCOMPARE(localeIniText(QStringLiteral("missing")), QString());
}

QTEST_GUILESS_MAIN(TestSystemServices)
#include "tst_system_services.moc"
