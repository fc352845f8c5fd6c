/*
 * Answers questions about the machine and its user: system proxy, Windows version texts, free disk
 * space, autostart, and country and city. Most functions stand alone; the two proxy functions
 * share one search and differ in whether they describe the proxy or install it. The country lookup
 * serves stored values while they are fresh and otherwise blocks its thread in a local event loop
 * until the service answers or the time limit ends. Its origin and time limit are the only state
 * that changes here, and a mutex guards them because the lookup runs on a pool thread.
 */
#include "app/SystemServices.h"

#include "app/LinkTranslatorManage.h"
#include "platform/os/AutoStartEntry.h"
#include "platform/os/OsVersion.h"
#include "store/Config.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

namespace {

// The root of a public site; only its scheme and host matter to the proxy
// configuration, nothing is sent there.
const QString kProxyProbeUrl = QStringLiteral("https://www.debian.org/");

// Answers a GET on "/json" with an object holding "city" and "country".
const QString kDefaultCountryLookupOrigin = QStringLiteral("https://ipapi.co");
// The lookup holds a thread of the global pool, which the end of the
// program waits for: its wait must end on its own.
const int kDefaultCountryLookupTimeoutMs = 10000;

// Used both to write the stamp and to read it back. A stamp that does not parse counts as not old,
// so after a change of format the stored stamps would no longer trigger the daily refresh.
const QString kLastOpenTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// VELKORA_COUNTRY_LOOKUP_ORIGIN moves the lookup to a local stand-in: plain
// http only on this machine.
QString initialCountryLookupOrigin()
{
    const QString value = qEnvironmentVariable("VELKORA_COUNTRY_LOOKUP_ORIGIN");
    // Strict mode makes a malformed address invalid, where the tolerant default would try to
    // repair it.
    const QUrl url(value, QUrl::StrictMode);
    const bool local = url.scheme() == QLatin1String("http")
        && (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost"));
    if (!value.isEmpty() && url.isValid() && (url.scheme() == QLatin1String("https") || local))
        return value;
    return kDefaultCountryLookupOrigin;
}

QMutex g_lookupSettingsMutex;
// Set once at program start, so later changes of the variable have no effect. It has to stay below
// the default origin: globals of one source file are initialised in order, and this call may
// return that constant.
QString g_countryLookupOrigin = initialCountryLookupOrigin();
int g_countryLookupTimeoutMs = kDefaultCountryLookupTimeoutMs;

// The first proxy whose trimmed host is not empty; a direct connection is
// reported as an entry without host.
bool firstProxyWithHost(const QString &probe, QNetworkProxy &found)
{
    // Depending on the system's configuration this query can take a while, for instance when a
    // proxy script has to be fetched.
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(QUrl(probe), QNetworkProxyQuery::UrlRequest));
    for (const QNetworkProxy &proxy : proxies) {
        if (!proxy.hostName().trimmed().isEmpty()) {
            // The output is written only on success; without a match it keeps the caller's value.
            found = proxy;
            return true;
        }
    }
    return false;
}

} // namespace

bool system_proxy_server(QString &proxy, QString &credentials)
{
    QNetworkProxy found;
    if (!firstProxyWithHost(kProxyProbeUrl, found)) {
        proxy.clear();
        credentials.clear();
        qDebug() << "[system_proxy_server] failed";
        return false;
    }

    QString text = found.hostName().trimmed();
    // In curl's notation socks5h leaves the resolving of host names to the proxy. Other proxy
    // types get no scheme.
    if (found.type() == QNetworkProxy::Socks5Proxy)
        text = QStringLiteral("socks5h://") + text;
    // Port 0 means none was given: host "proxy" with port 3128 gives "proxy:3128", with port 0
    // just "proxy".
    if (found.port() != 0)
        text += QLatin1Char(':') + QString::number(found.port());

    const QString user = found.user().trimmed();
    const QString password = found.password().trimmed();
    proxy = text;
    // A user name without a password, or the reverse, counts as no credentials.
    credentials = (!user.isEmpty() && !password.isEmpty()) ? user + QLatin1Char(':') + password : QString();

    // Host and port only: the credentials stay out of the log.
    qDebug() << "[system_proxy_server] isSocks5:" << (found.type() == QNetworkProxy::Socks5Proxy)
             << "host:" << found.hostName() << "port:" << found.port()
             << "with credentials:" << !credentials.isEmpty();
    return true;
}

bool use_system_proxy_server()
{
    QNetworkProxy found;
    // The address without its final slash names the same host, so the search asks about the same
    // target as system_proxy_server.
    if (!firstProxyWithHost(kProxyProbeUrl.chopped(1), found)) {
        qDebug() << "[use_system_proxy_server] failed";
        return false;
    }
    // Affects network access in the whole program that has no proxy of its own. When the search
    // fails, this line is not reached and the current proxy stays.
    QNetworkProxy::setApplicationProxy(found);
    qDebug() << "[use_system_proxy_server]" << found.type() << found.hostName() << found.port();
    return true;
}

QString windowsVersionText()
{
    return osVersionText();
}

bool ntVersionNumbers(int &major, int &minor, int &build)
{
    // Only Windows keeps NT version numbers; there is nothing to read here.
    Q_UNUSED(major)
    Q_UNUSED(minor)
    Q_UNUSED(build)
    return false;
}

QString windowsVersionNumber()
{
    int major = 0;
    int minor = 0;
    int build = 0;
    if (!ntVersionNumbers(major, minor, build))
        return QString();
    return windowsVersionNumberFor(major, minor, build);
}

bool runsUnderWow64()
{
    return false;
}

QString windowsVersionTextFor(int major, int minor, int build, bool wow64)
{
    Q_UNUSED(build)
    int shownMajor = major;
    int shownMinor = minor;
    // Windows 7, 8 and 8.1 report themselves as 6.1, 6.2 and 6.3 and are mapped to their product
    // numbers. Versions from 10 on keep their own numbers.
    if (major == 6 && minor == 3) {
        shownMajor = 8;
        shownMinor = 1;
    } else if (major == 6 && minor == 2) {
        shownMajor = 8;
        shownMinor = 0;
    } else if (major == 6 && minor == 1) {
        shownMajor = 7;
        shownMinor = 0;
    }
    QString text = QStringLiteral("Windows %1.%2\n").arg(shownMajor).arg(shownMinor);
    if (major == 6 && minor == 0)
        text = QStringLiteral("Windows Vista");
    else if (major < 6)
        text = QStringLiteral("Windows XP");
    if (wow64)
        text += QStringLiteral(" x64");
    return text;
}

QString windowsVersionNumberFor(int major, int minor, int build)
{
    if (major == 6 && minor == 1)
        return QStringLiteral("7");
    if (major == 6 && minor == 2)
        return QStringLiteral("8");
    if (major == 6 && minor == 3)
        return QStringLiteral("8.1");
    // Windows 11 still reports major version 10, so the build decides: 19045 gives "10", 22000
    // gives "11".
    if (major == 10)
        return build < 22000 ? QStringLiteral("10") : QStringLiteral("11");
    return QString();
}

bool diskSpaceIsEnough(qint64 availableBytes, qint64 totalBytes)
{
    // An unknown size counts as enough room, and this also keeps zero out of the division.
    if (totalBytes <= 0)
        return true;
    // Divides as doubles, since integer division would give 0 for any disk not wholly free.
    // Exactly a tenth is enough: 10 of 100 passes, 9 of 100 does not.
    return double(availableBytes) / double(totalBytes) >= 0.1;
}

bool hasEnoughDiskSpace(const QString &path)
{
    const QString target = path.isEmpty() ? QDir::rootPath() : path;
    // Measures the folder that holds the target, so a file still to be written can be asked about:
    // "/data/a.mp4" looks at "/data".
    const QStorageInfo storage(QFileInfo(target).absoluteDir());
    qDebug() << storage.bytesTotal() << "bytes total" << storage.bytesAvailable()
             << "bytes available on" << storage.displayName();
    // A volume that cannot be read does not hold the caller up.
    if (!storage.isValid())
        return true;
    return diskSpaceIsEnough(storage.bytesAvailable(), storage.bytesTotal());
}

bool setAutoStart(bool enable)
{
    const QString executable = QCoreApplication::applicationFilePath();
    return enable ? AutoStartEntry::write(executable) : AutoStartEntry::remove(executable);
}

QString countryLookupOrigin()
{
    QMutexLocker locker(&g_lookupSettingsMutex);
    // The copy is made while the lock is held, so a setter on another thread cannot change the
    // text halfway.
    return g_countryLookupOrigin;
}

void setCountryLookupOrigin(const QString &origin)
{
    QMutexLocker locker(&g_lookupSettingsMutex);
    // Takes effect with the next lookup; one already under way has read its origin. "/json" is
    // appended directly, so the origin should have no slash at the end.
    g_countryLookupOrigin = origin;
}

int countryLookupTimeoutMs()
{
    QMutexLocker locker(&g_lookupSettingsMutex);
    return g_countryLookupTimeoutMs;
}

void setCountryLookupTimeoutMs(int ms)
{
    QMutexLocker locker(&g_lookupSettingsMutex);
    g_countryLookupTimeoutMs = ms;
}

void lookupCountryCity(QString &city, QString &country)
{
    Config *config = Config::instance();
    // The outputs get the stored values first, so a caller still has those when the request fails.
    country = config->getConfigValue(QStringLiteral("country"));
    city = config->getConfigValue(QStringLiteral("city"));
    const QDateTime now = QDateTime::currentDateTime();

    const QString lastOpenTime = config->getConfigValue(QStringLiteral("lastOpentime"));
    bool needed = lastOpenTime.isEmpty() || country.isEmpty() || city.isEmpty();
    if (!needed) {
        const QDateTime last = QDateTime::fromString(lastOpenTime, kLastOpenTimeFormat);
        // More than 86399 seconds means a full day of 86400 or longer. A stamp in the future gives
        // a negative difference and counts as fresh.
        needed = last.isValid() && last.secsTo(now) > 86399;
    }
    if (!needed) {
        qDebug() << "get country:" << country;
        return;
    }

    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(countryLookupOrigin() + QStringLiteral("/json"))));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // An expired wait aborts the reply, which then finishes with an error.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    // An aborted reply also emits finished, so this one connection ends the loop after an answer,
    // an error or a timeout.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(countryLookupTimeoutMs());
    // For a reply already finished the signal would not come again and the loop would never end.
    // Leaving out user input keeps clicks and keys from starting other work inside this wait.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    // A timeout arrives here too, as a cancelled operation; the stored values and the stamp stay
    // as they were.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Network error:" << reply->errorString();
    } else {
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        city = object.value(QStringLiteral("city")).toString();
        country = object.value(QStringLiteral("country")).toString();
        // Only a reply with a country is stored. Otherwise the old stamp remains, and the next
        // call asks again.
        if (!country.isEmpty()) {
            config->setConfigKeyValue(QStringLiteral("country"), country);
            config->setConfigKeyValue(QStringLiteral("city"), city);
            config->setConfigKeyValue(QStringLiteral("lastOpentime"), now.toString(kLastOpenTimeFormat));
            qDebug() << "get country:" << country;
        }
    }
    // The reply belongs to the caller. Its signals have all returned once the loop has ended, so
    // it can be deleted at once, while the manager still exists.
    delete reply;
}

QString localeIniText(const QString &key)
{
    // The path is built on each call, so a change of language shows with the next text read.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/locale/")
        + LinkTranslatorManage::instance()->currentLanguage() + QStringLiteral(".ini");
    if (!QFileInfo::exists(file))
        return QString();
    QSettings settings(file, QSettings::IniFormat);
    // Must come before the first read: without it Qt 5 takes the bytes of an ini file as Latin-1
    // and garbles other scripts.
    settings.setIniCodec("UTF-8");
    return settings.value(QStringLiteral("Lang/%1").arg(key)).toString();
}

bool isStandardQuality(int mediaLocation, int quality)
{
    static const QVector<int> videoHeights = {144, 240, 360, 480, 720, 1080, 1440, 2160, 4320};
    static const QVector<int> audioRates = {320, 196, 128, 192};
    // The video bit is tested first and settles the answer: with both bits set, 320 is refused
    // although it is a listed audio rate.
    if (mediaLocation & 0x2)
        return videoHeights.contains(quality);
    if (mediaLocation & 0x1)
        return audioRates.contains(quality);
    return false;
}

bool isTikTokAccountListType(const QString &type)
{
    // Whole, case-sensitive names are compared, so a new list type is not recognised until it is
    // added here.
    return type == QLatin1String("tiktok_account") || type == QLatin1String("tiktok_account_videos")
        || type == QLatin1String("tiktok_account_liked") || type == QLatin1String("tiktok_account_favorites");
}

bool isYouTubeChannelListType(const QString &type)
{
    // The bare "channel" counts as well as the three names with the prefix, so a test for the
    // prefix alone would miss it.
    return type == QLatin1String("channel") || type == QLatin1String("yt_channel_videos")
        || type == QLatin1String("yt_channel_shorts") || type == QLatin1String("yt_channel_streams");
}
