#include "app/AppUrl.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/CryptoConstants.h"
#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "platform/os/QAESEncryption.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

constexpr int kRemoteConfigTimeoutMs = 3000;
constexpr int kOriginCount = 5;

struct OriginSetting
{
    const char *envName;
    const char *defaultValue;
};

const OriginSetting &originSetting(AppUrl::Origin which)
{
    static const OriginSetting backend{"VELKORA_BACKEND_BASE", "https://api.velkora.example:8086"};
    static const OriginSetting pages{"VELKORA_PAGE_SERVER", "https://pages.velkora.example"};
    static const OriginSetting config{"VELKORA_CONFIG_SERVICE", "https://config.velkora.example"};
    static const OriginSetting software{"VELKORA_SOFTWARE_DOWNLOAD", "https://download.velkora.example"};
    static const OriginSetting imageProxy{"VELKORA_IMAGE_PROXY", "https://imgproxy.velkora.example"};
    switch (which) {
    case AppUrl::Origin::BackendBase:
        return backend;
    case AppUrl::Origin::DefaultPageServer:
        return pages;
    case AppUrl::Origin::ConfigService:
        break;
    case AppUrl::Origin::SoftwareDownload:
        return software;
    case AppUrl::Origin::ImageProxy:
        return imageProxy;
    }
    return config;
}

bool isHttpsWithHost(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool isLoopbackHost(const QString &host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// An override is https with a host, or plain http on this machine only.
bool isAcceptableOverride(const QString &text)
{
    if (isHttpsWithHost(text))
        return true;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

QString trimmedOrigin(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

struct Origins
{
    QMutex mutex;
    QString values[kOriginCount];
};

Origins &origins()
{
    static Origins *const o = [] {
        auto *created = new Origins;
        for (int i = 0; i < kOriginCount; ++i) {
            const OriginSetting &setting = originSetting(AppUrl::Origin(i));
            const QString env = trimmedOrigin(qEnvironmentVariable(setting.envName));
            if (!env.isEmpty() && !isAcceptableOverride(env))
                qWarning() << "[AppUrl] ignoring" << setting.envName << "(https, or http on loopback only)";
            created->values[i] = (!env.isEmpty() && isAcceptableOverride(env)) ? env
                                                                                 : QString::fromLatin1(setting.defaultValue);
        }
        return created;
    }();
    return *o;
}

QJsonValue urlValue(const QString &key)
{
    // Read through a const reference: a non-const lookup could insert.
    const QJsonObject &url = g_urlJson;
    return url.value(key);
}

QString urlText(const QString &key)
{
    return urlValue(key).toString();
}

QString logged(const char *tag, const QString &value)
{
    qDebug() << tag << value;
    return value;
}

// The keys whose values are paths joined to an origin: the service
// addresses, and the page-server paths of the in-app application and the
// update description.
const char *const kPathKeys[] = {"getAdvertisement", "getOnlineSearch", "downloadRecord", "addFeedback",
                                 "homeSitesData",    "registerUser",    "resetPassword",  "changeEmail",
                                 "checkEmail",       "login",           "getUserInfo",    "forgetPasswordEmail",
                                 "setPassword",      "jsServerDirectory", "upgradeJsonWin"};

// A path begins with exactly one "/": "@host…" would turn the origin into
// user information before another host, and "//host" or "http://…" would
// name a host of their own.
bool isOriginPath(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"));
}

// The keys whose values are paths on the page server or the download site,
// shown or fetched as they are joined to it; empty means the origin's own
// front page.
const char *const kPagePathKeys[] = {"about", "productPage", "downloadPageWin", "downloadFileUrlWin"};

bool isPagePath(const QString &path)
{
    return path.isEmpty() || isOriginPath(path);
}

// Each of keys that obj carries is a text that isPath accepts.
template <size_t N>
bool everyPathAccepted(const QJsonObject &obj, const char *const (&keys)[N], bool (*isPath)(const QString &))
{
    for (const char *key : keys) {
        const QString name = QString::fromLatin1(key);
        const QJsonValue value = obj.value(name);
        if (obj.contains(name) && (!value.isString() || !isPath(value.toString()))) {
            qDebug() << "[applyRemoteConfig] path refused:" << name;
            return false;
        }
    }
    return true;
}

// A server object is taken only when every origin it carries is an https
// address with a host and every path is a path on its origin; anything
// else would point the program somewhere it must not go.
bool urlObjectIsSafe(const QJsonObject &obj)
{
    for (const char *key : {"pageServer", "oemApiServer", "oemJsServer", "imageProxy"}) {
        const QString name = QString::fromLatin1(key);
        if (obj.contains(name) && !isHttpsWithHost(obj.value(name).toString())) {
            qDebug() << "[applyRemoteConfig] origin refused:" << name;
            return false;
        }
    }
    return everyPathAccepted(obj, kPathKeys, isOriginPath) && everyPathAccepted(obj, kPagePathKeys, isPagePath);
}

} // namespace

AppUrl *AppUrl::instance()
{
    static AppUrl *const url = new AppUrl;
    return url;
}

QString AppUrl::origin(Origin which)
{
    Origins &o = origins();
    QMutexLocker locker(&o.mutex);
    return o.values[int(which)];
}

bool AppUrl::setOrigin(Origin which, const QString &origin)
{
    const QString value = origin.isEmpty() ? QString::fromLatin1(originSetting(which).defaultValue)
                                            : trimmedOrigin(origin);
    if (!isAcceptableOverride(value))
        return false;
    Origins &o = origins();
    QMutexLocker locker(&o.mutex);
    o.values[int(which)] = value;
    return true;
}

QString AppUrl::remoteConfigKey(const QString &applicationName)
{
    const QString name = applicationName.toLower();
    if (name == QLatin1String("limbaro"))
        return QStringLiteral("marplen");
    if (name == QLatin1String("tessiva"))
        return QStringLiteral("tovrane");
    if (name == QLatin1String("nimbrel"))
        return QStringLiteral("quadrel");
    return name;
}

// One request to the client-configuration service on a thread of its own,
// from its network set-up to the decoding of the answer, so that start-up
// work that needs no address runs meanwhile. Its bound counts from the
// sending, whatever the caller does until it waits.
class RemoteConfigFetch
{
public:
    RemoteConfigFetch()
    {
        // Read here: the store and the program's facts belong to the
        // thread that starts.
        const QUrl address(AppUrl::origin(AppUrl::Origin::ConfigService) + QStringLiteral("/cliconf/")
                           + AppUrl::remoteConfigKey(QCoreApplication::applicationName()));
        QString lang = StoragePath::language(QString());
        if (lang.isEmpty())
            lang = QStringLiteral("en");
        const QByteArray version = AppInfo::instance()->version().toUtf8();
        m_thread.reset(QThread::create([this, address, lang, version] { run(address, lang, version); }));
        m_thread->setObjectName(QStringLiteral("RemoteConfigFetch"));
        m_thread->start();
    }

    ~RemoteConfigFetch() { m_thread->wait(); }

    // True when the service answered without a transport or HTTP error;
    // the url object it carried, when it carried a valid one.
    bool wait(std::optional<QJsonObject> *object)
    {
        m_thread->wait();
        *object = m_object;
        return m_answered;
    }

private:
    void run(const QUrl &address, const QString &lang, const QByteArray &version)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(address);
        request.setRawHeader("X-Version", version);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QJsonObject body;
        body.insert(QStringLiteral("lang"), lang);
        const std::unique_ptr<QNetworkReply> reply(
            manager.post(request, QJsonDocument(body).toJson(QJsonDocument::Indented)));

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        // A coarse timer may fire up to 5 % early; the bound is meant exactly.
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&reply, &loop] {
            reply->abort();
            loop.quit();
        });
        timer.start(kRemoteConfigTimeoutMs);
        if (!reply->isFinished())
            loop.exec();
        timer.stop();

        if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
            qDebug() << "[fetchRemoteConfig] no configuration:" << reply->errorString();
            return;
        }
        m_answered = true;
        m_object = AppUrl::urlObjectFromReply(QString::fromUtf8(reply->readAll()));
    }

    std::unique_ptr<QThread> m_thread;
    // Written by the thread, read once it has ended.
    bool m_answered = false;
    std::optional<QJsonObject> m_object;
};

AppUrl::AppUrl() = default;
AppUrl::~AppUrl() = default;

namespace {

// The service's url object, when it gave a valid one, replaces the one in
// use; true when it did.
bool replaceUrlObject(const std::optional<QJsonObject> &object)
{
    if (!object)
        return false;
    g_urlJson = *object;
    qDebug() << "[applyRemoteConfig] url object replaced," << object->size() << "keys";
    return true;
}

} // namespace

bool AppUrl::fetchRemoteConfig()
{
    beginRemoteConfigFetch();
    return finishRemoteConfigFetch();
}

void AppUrl::beginRemoteConfigFetch()
{
    if (!m_pendingFetch)
        m_pendingFetch = std::make_unique<RemoteConfigFetch>();
}

bool AppUrl::finishRemoteConfigFetch()
{
    if (!m_pendingFetch)
        return false;
    const std::unique_ptr<RemoteConfigFetch> fetch = std::move(m_pendingFetch);
    std::optional<QJsonObject> object;
    const bool answered = fetch->wait(&object);
    replaceUrlObject(object);
    return answered;
}

bool AppUrl::applyRemoteConfig(const QString &replyText)
{
    return replaceUrlObject(urlObjectFromReply(replyText));
}

std::optional<QJsonObject> AppUrl::urlObjectFromReply(const QString &replyText)
{
    const QString data = jsonObjectFromString(replyText).value(QStringLiteral("data")).toString();
    if (data.isEmpty())
        return std::nullopt;

    const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        qDebug() << "[applyRemoteConfig] data is not base64; brand addresses kept";
        return std::nullopt;
    }
    QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    bool padded = false;
    const QByteArray plain = aes.removePadding(
        aes.decode(*decoded, CryptoConstants::remoteConfigKey(), CryptoConstants::remoteConfigIv()), &padded);
    if (!padded) {
        qDebug() << "[applyRemoteConfig] data does not decrypt; brand addresses kept";
        return std::nullopt;
    }
    // The decrypted text names the program's servers; it stays out of the log.
    const QJsonObject obj = jsonObjectFromString(QString::fromUtf8(plain));
    if (obj.isEmpty()) {
        qDebug() << "[applyRemoteConfig] no url object in data; brand addresses kept";
        return std::nullopt;
    }
    if (!urlObjectIsSafe(obj)) {
        qDebug() << "[applyRemoteConfig] brand addresses kept";
        return std::nullopt;
    }
    return obj;
}

QString AppUrl::serviceUrl(const QString &key) const
{
    const QString base = useOemSitePage() ? oemApiServer() : origin(Origin::BackendBase);
    const QString path = urlText(key);
    if (path.isEmpty())
        return base;
    if (!isOriginPath(path)) {
        qWarning() << "[AppUrl] not a path on the service origin:" << key;
        return QString();
    }
    // Resolved, not appended: the host is the origin's whatever the path
    // holds.
    return QUrl(base).resolved(QUrl(path)).toString();
}

// The brand file names the built-in page server here; an override of that
// origin moves the product's pages with it, so the help centre and the
// pages the bridge trusts stay on one host.
QString AppUrl::pageServer() const
{
    const QString value = urlText(QStringLiteral("pageServer"));
    if (trimmedOrigin(value) == QLatin1String(originSetting(Origin::DefaultPageServer).defaultValue))
        return origin(Origin::DefaultPageServer);
    return value;
}

// As the page server: the brand file names the built-in proxy, which an
// override moves; a proxy the url object names itself stays.
QString AppUrl::imageProxyBase() const
{
    QString value = trimmedOrigin(urlText(QStringLiteral("imageProxy")));
    if (value.isEmpty() || value == QLatin1String(originSetting(Origin::ImageProxy).defaultValue))
        value = origin(Origin::ImageProxy);
    return value + QLatin1Char('/');
}

QString AppUrl::jsServer() const
{
    return useOemSitePage() ? oemJsServer() : origin(Origin::DefaultPageServer);
}

QString AppUrl::onOrigin(const QString &origin, const QString &path, const char *key) const
{
    if (!isPagePath(path)) {
        qWarning() << "[AppUrl] not a path on its origin:" << key;
        return QString();
    }
    return origin + path;
}

QString AppUrl::aboutPageUrl() const { return onOrigin(pageServer(), about(), "about"); }
QString AppUrl::productPageUrl() const { return onOrigin(pageServer(), productPage(), "productPage"); }
QString AppUrl::downloadPageUrl() const { return onOrigin(pageServer(), downloadPage(), "downloadPageWin"); }
QString AppUrl::installerUrl() const
{
    return onOrigin(origin(Origin::SoftwareDownload), downloadFileUrl(), "downloadFileUrlWin");
}

QString AppUrl::about() const { return logged("[appUrl about:]", urlText(QStringLiteral("about"))); }
QString AppUrl::productPage() const { return logged("[appUrl productPage:]", urlText(QStringLiteral("productPage"))); }
QString AppUrl::downloadPage() const
{
    return logged("[appUrl downloadPage:]", urlText(QStringLiteral("downloadPageWin")));
}
QString AppUrl::downloadFileUrl() const
{
    return logged("[appUrl downloadFileUrl:]", urlText(QStringLiteral("downloadFileUrlWin")));
}
QString AppUrl::upgradeJson() const
{
    return logged("[appUrl upgradeJson:]", urlText(QStringLiteral("upgradeJsonWin")));
}
QString AppUrl::jsServerDirectory() const
{
    return logged("[appUrl jsServerDirectory:]", urlText(QStringLiteral("jsServerDirectory")));
}
QString AppUrl::sitesDefaultUrl() const
{
    return logged("[appUrl sitesDefaultUrl:]", urlText(QStringLiteral("sitesDefaultUrl")));
}

QString AppUrl::getAdvertisementUrl() const
{
    return logged("[appUrl getAdvertisement:]", serviceUrl(QStringLiteral("getAdvertisement")));
}
QString AppUrl::getOnlineSearchUrl() const { return serviceUrl(QStringLiteral("getOnlineSearch")); }
QString AppUrl::downloadRecordUrl() const { return serviceUrl(QStringLiteral("downloadRecord")); }
QString AppUrl::addFeedbackUrl() const { return serviceUrl(QStringLiteral("addFeedback")); }
QString AppUrl::homeSitesDataUrl() const
{
    return logged("[appUrl homeSitesData:]", serviceUrl(QStringLiteral("homeSitesData")));
}
QString AppUrl::registerUserUrl() const { return serviceUrl(QStringLiteral("registerUser")); }
QString AppUrl::resetPasswordUrl() const { return serviceUrl(QStringLiteral("resetPassword")); }
QString AppUrl::changeEmailUrl() const { return serviceUrl(QStringLiteral("changeEmail")); }
QString AppUrl::checkEmailUrl() const { return serviceUrl(QStringLiteral("checkEmail")); }
QString AppUrl::loginUrl() const { return serviceUrl(QStringLiteral("login")); }
QString AppUrl::getUserInfoUrl() const { return serviceUrl(QStringLiteral("getUserInfo")); }
QString AppUrl::forgetPasswordEmailUrl() const { return serviceUrl(QStringLiteral("forgetPasswordEmail")); }
QString AppUrl::setPasswordUrl() const { return serviceUrl(QStringLiteral("setPassword")); }

int AppUrl::argSite() const { return urlValue(QStringLiteral("argSite")).toInt(); }
int AppUrl::argProduct() const { return urlValue(QStringLiteral("argProduct")).toInt(); }
int AppUrl::argPlatformWin() const { return urlValue(QStringLiteral("argPlatformWin")).toInt(); }
QString AppUrl::argProductName() const { return urlText(QStringLiteral("argProductName")); }
QString AppUrl::argPlatformNameWin() const { return urlText(QStringLiteral("argPlatformNameWin")); }

QString AppUrl::shareFacebook() const { return urlText(QStringLiteral("shareFacebook")); }
QString AppUrl::shareTwitter() const { return urlText(QStringLiteral("shareTwitter")); }
QString AppUrl::shareYoutube() const { return urlText(QStringLiteral("shareYoutube")); }
QString AppUrl::supportEmail() const { return urlText(QStringLiteral("supportEmail")); }
QString AppUrl::contactUs() const { return urlText(QStringLiteral("contactUs")); }

bool AppUrl::useOemSitePage() const { return urlValue(QStringLiteral("useOemSitePage")).toBool(); }
bool AppUrl::useSysBrowseOemSitePage() const { return urlValue(QStringLiteral("useSysBrowseOemSitePage")).toBool(); }
bool AppUrl::showProductTab() const { return urlValue(QStringLiteral("showProductTab")).toBool(); }
QString AppUrl::oemApiServer() const { return urlText(QStringLiteral("oemApiServer")); }
QString AppUrl::oemJsServer() const { return urlText(QStringLiteral("oemJsServer")); }
QString AppUrl::productTabUrl() const { return urlText(QStringLiteral("productTabUrl")); }

QString AppUrl::perLanguageText(const QString &key) const
{
    const QString localised = urlText(key + QLatin1Char('_') + language());
    return localised.isEmpty() ? urlText(key) : localised;
}

QString AppUrl::oemHelpCenterPage() const { return perLanguageText(QStringLiteral("oemHelpCenterPage")); }
QString AppUrl::oemProductPage() const { return perLanguageText(QStringLiteral("oemProductPage")); }
QString AppUrl::oemProductsRecommendPage() const { return perLanguageText(QStringLiteral("oemProductsRecommendPage")); }

QJsonObject AppUrl::homePageAd() const { return urlValue(QStringLiteral("homePageAd")).toObject(); }

QJsonObject AppUrl::downloadedTarget() const
{
    const QJsonObject target = urlValue(QStringLiteral("target")).toObject();
    if (target.isEmpty())
        return QJsonObject();
    return target.value(QStringLiteral("downloaded")).toObject();
}

QJsonObject AppUrl::fixDialog(const QString &key) const
{
    const QJsonObject notice = urlValue(key).toObject();
    if (notice.value(QStringLiteral("open")) != QJsonValue(true))
        return QJsonObject();
    return notice.value(language()).toObject();
}

QJsonObject AppUrl::fixDialogProgress() const { return fixDialog(QStringLiteral("fix_dialog_progress")); }
QJsonObject AppUrl::fixDialogCompleted() const { return fixDialog(QStringLiteral("fix_dialog_completed")); }

QString AppUrl::language() const
{
    const QString lang = StoragePath::language(QString());
    return lang.isEmpty() ? QStringLiteral("en") : lang;
}

QString AppUrl::languagePath() const
{
    const QString lang = language().toLower();
    if (lang.isEmpty() || lang == QLatin1String("en") || lang == QLatin1String("zh-cn"))
        return QString();
    return QLatin1Char('/') + lang;
}
