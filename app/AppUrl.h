#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class RemoteConfigFetch;

// The one place where native code gets the addresses of the maker's
// services and pages. Every getter reads the url object g_urlJson afresh
// (the brand file's, or the server's after the remote configuration
// replaced it), so getters are safe from any thread once start-up is done.
class AppUrl
{
public:
    static AppUrl *instance();

    // Built-in origins. Their defaults live under a reserved domain; an
    // override (setter, or the environment variables VELKORA_BACKEND_BASE,
    // VELKORA_PAGE_SERVER, VELKORA_CONFIG_SERVICE, VELKORA_SOFTWARE_DOWNLOAD,
    // VELKORA_IMAGE_PROXY) must be https with a host, or http on a loopback
    // host so tests can use a local server. SoftwareDownload is the site
    // installers come from; ImageProxy the service that relays pictures and
    // videos of sites that serve them to their own pages only.
    enum class Origin { BackendBase, DefaultPageServer, ConfigService, SoftwareDownload, ImageProxy };
    static QString origin(Origin which);
    // False (and nothing changes) when the origin is not acceptable; an
    // empty text restores the default.
    static bool setOrigin(Origin which, const QString &origin);

    // Asks the client-configuration service for the current url object,
    // waiting at most three seconds. True when the service answered without
    // a transport or HTTP error, whatever the answer then held.
    bool fetchRemoteConfig();
    // The same in two steps, so that start-up work that needs no address
    // runs while the service answers: the first sends the request, the
    // second waits for what is left of the three seconds and applies the
    // answer. The request, its network set-up and the decoding of the
    // answer run on a thread of their own. A second begin before the finish
    // is ignored; a finish with nothing begun is false.
    void beginRemoteConfigFetch();
    bool finishRemoteConfigFetch();
    // Replaces g_urlJson with the object the reply carries, when it carries
    // a valid one (https origins, and service and page paths that begin
    // with exactly one "/"); otherwise the url object stays as it is. True
    // when it replaced the object.
    bool applyRemoteConfig(const QString &replyText);
    // The url object a reply carries when it carries a valid one, checked
    // as above; reads nothing but the text, so any thread may ask.
    static std::optional<QJsonObject> urlObjectFromReply(const QString &replyText);
    // The configuration key sent for an application name.
    static QString remoteConfigKey(const QString &applicationName);

    QString pageServer() const;
    QString jsServer() const;
    QString about() const;
    QString productPage() const;
    QString downloadPage() const;
    QString downloadFileUrl() const;
    QString upgradeJson() const;
    // The pages and the installer above on their origins: the page server,
    // or the download site for the installer. Empty, with a warning, when
    // the url object's value is not a path there, so that no value can move
    // them to another host.
    QString aboutPageUrl() const;
    QString productPageUrl() const;
    QString downloadPageUrl() const;
    QString installerUrl() const;
    QString jsServerDirectory() const;
    QString sitesDefaultUrl() const;
    // The image proxy's base address, ending in "/": a site address put
    // behind it is fetched through the proxy.
    QString imageProxyBase() const;

    QString getAdvertisementUrl() const;
    QString getOnlineSearchUrl() const;
    QString downloadRecordUrl() const;
    QString addFeedbackUrl() const;
    QString homeSitesDataUrl() const;
    QString registerUserUrl() const;
    QString resetPasswordUrl() const;
    QString changeEmailUrl() const;
    QString checkEmailUrl() const;
    QString loginUrl() const;
    QString getUserInfoUrl() const;
    QString forgetPasswordEmailUrl() const;
    QString setPasswordUrl() const;

    int argSite() const;
    int argProduct() const;
    int argPlatformWin() const;
    QString argProductName() const;
    QString argPlatformNameWin() const;

    QString shareFacebook() const;
    QString shareTwitter() const;
    QString shareYoutube() const;
    QString supportEmail() const;
    QString contactUs() const;

    bool useOemSitePage() const;
    bool useSysBrowseOemSitePage() const;
    bool showProductTab() const;
    QString oemApiServer() const;
    QString oemJsServer() const;
    QString productTabUrl() const;

    QString oemHelpCenterPage() const;
    QString oemProductPage() const;
    QString oemProductsRecommendPage() const;

    QJsonObject homePageAd() const;
    QJsonObject downloadedTarget() const;
    QJsonObject fixDialogProgress() const;
    QJsonObject fixDialogCompleted() const;

    // The saved interface language code, "en" when none is saved.
    QString language() const;
    // "/<code>" for site paths; empty for English and simplified Chinese.
    QString languagePath() const;

private:
    AppUrl();
    ~AppUrl();

    QString serviceUrl(const QString &key) const;
    QString onOrigin(const QString &origin, const QString &path, const char *key) const;
    QString perLanguageText(const QString &key) const;
    QJsonObject fixDialog(const QString &key) const;

    std::unique_ptr<RemoteConfigFetch> m_pendingFetch;
};
