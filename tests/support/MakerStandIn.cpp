/*
 * Sets up a local TestServer to answer in place of the maker's services: pages, account calls,
 * update description, installer with signature, and proxied pictures. The constructor installs a
 * working default for each, and the setters replace the update and installer routes for tests that
 * need other answers. A program is then sent to the server either by pointProgramHere(), within
 * this process, or through the variables from environmentFor(), for a process started with them.
 * The server is only referred to, so it must outlive this object's use of it.
 */
#include "tests/support/MakerStandIn.h"

#include "app/AppUrl.h"
#include "app/SystemServices.h"

#include "app/AppInfo.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>

#include <memory>

namespace {

// The page reports itself through CefViewClient only where that object exists, so it also loads in
// a browser without it. languageChange() is there for the embedding program to call, and its
// effect can be read from the "lang" element.
const QByteArray kProductPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Velkora</title>
<style>
body { margin: 0; font-family: "Open Sans", Arial, sans-serif; background: #161517; color: #fff; }
main { padding: 48px 64px; }
h1 { font-size: 28px; font-weight: 600; margin: 0 0 12px; }
p { color: #9c9c9c; font-size: 14px; }
#lang { color: #53fbd5; }
button { margin-top: 16px; padding: 10px 24px; border: 0; border-radius: 20px; background: #53fbd5; color: #161517; font: inherit; font-size: 14px; }
</style></head>
<body><main>
<h1>Velkora stand-in</h1>
<p>The maker's product page, served locally. Interface language: <span id="lang">not told yet</span></p>
<button id="open" onclick="openPopup()">Open a page</button>
</main>
<script>
window.languageChange = function (lang) { document.getElementById('lang').textContent = lang; };
function openPopup() { window.open('/popup/?from=generate'); }
if (window.CefViewClient)
  CefViewClient.invoke(JSON.stringify({key: 'standInReady', value: {page: 'generate'}}));
</script></body></html>
)html";

// The in-app home page of the native window (its popular-sites block).
const QByteArray kHomePage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Home</title>
<style>
body { margin: 0; padding: 24px 40px; font-family: "Open Sans", Arial, sans-serif; background: #fff; color: #222; }
p { color: #666666; font-size: 14px; }
</style></head>
<body><p>The maker's home page is served by its own site; this local stand-in has no sites to show.</p></body></html>
)html";

// The level travels in the address. The product page opens "?from=generate", which has no level
// and counts as 1; openPopup() here would then ask for "?level=2".
const QByteArray kPopupPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Stand-in page</title>
<style>body { margin: 0; padding: 40px; font-family: Arial, sans-serif; background: #fff; color: #222; }</style>
</head><body>
<h2>A page opened from the product page</h2>
<p id="level"></p>
<script>
var level = Number(new URLSearchParams(location.search).get('level') || 1);
document.getElementById('level').textContent = 'Window level ' + level;
function openPopup() { window.open('/popup/?level=' + (level + 1)); }
</script></body></html>
)html";

// Calls for which a bare success is enough: each gets code "00000" with an empty data object.
// Those whose answer needs content have routes of their own in the constructor.
const char *const kEmptySuccessPaths[] = {
    "/cliconf/velkora", "/advertisement/getAdvertisement", "/onlineSearch", "/downloadRecord",
    "/feedback/addFeedback", "/win/v4/velkora/home/getChunkData", "/win/v4/velkora/register",
    "/win/v4/velkora/reset", "/win/v4/velkora/changeEmail", "/win/v4/velkora/checkEmail",
    "/win/v4/velkora/password/email", "/win/v4/velkora/setPassword",
};

// What the image proxy answers for every address put behind it: the
// stand-in reaches no other host, so it relays nothing.
QByteArray proxyPicture()
{
    QImage image(480, 270, QImage::Format_RGB32);
    image.fill(QColor(0x53, 0xfb, 0xd5));
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into png, so the encoded picture is complete there once save()
    // returns.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

MakerStandIn::MakerStandIn(TestServer &server)
    : m_server(server)
{
    // The proxy's paths are whole site addresses after the "/".
    const QByteArray picture = proxyPicture();
    // Proxied addresses cannot be listed beforehand, so they are recognised by their prefix here
    // instead of having routes. The picture is captured by value because the handler is called
    // long after the constructor's local is gone.
    m_server.setFallbackHandler([picture](const TestServer::Request &request) {
        if (isProxiedPath(request.path))
            return TestServer::Route::text(picture, "image/png");
        return TestServer::Route::text(QByteArray(), "text/plain", 404);
    });
    m_server.setRoute(QString::fromLatin1(kProductPagePath), TestServer::Route::text(kProductPage, "text/html"));
    m_server.setRoute(QString::fromLatin1(kPopupPagePath), TestServer::Route::text(kPopupPage, "text/html"));
    m_server.setRoute(QString::fromLatin1(kHomePagePath), TestServer::Route::text(kHomePage, "text/html"));
    // Goes through the same setter the tests use, so a test's later call simply takes the place of
    // this version.
    setUpdateDescription(description(QStringLiteral("1.0.1")));
    // The installer is generated from its size, while the signature is computed over
    // installerBody(). Both depend on kInstallerSize, and the signature only fits as long as the
    // two give the same bytes.
    m_server.setRoute(QString::fromLatin1(kInstallerPath), TestServer::Route::generated(kInstallerSize));
    m_server.setRoute(QString::fromLatin1(kSignaturePath),
                      TestServer::Route::text(sign(installerBody()), "application/octet-stream"));
    for (const char *path : kEmptySuccessPaths)
        m_server.setRoute(QString::fromLatin1(path), TestServer::Route::json(envelope(QStringLiteral("00000"))));

    // Unlike the paths above, a login has to hand back a token, so its data object is filled.
    m_server.setRoute(QStringLiteral("/win/v4/velkora/login"),
                      TestServer::Route::json(envelope(QStringLiteral("00000"),
                                                       QJsonObject{{QStringLiteral("token"), QStringLiteral("stand-in-token")}})));
    // A fixed account, whose address is kTestEmail so that tests can compare against the constant.
    m_server.setRoute(QStringLiteral("/win/v4/velkora/getUserInfo"),
                      TestServer::Route::json(envelope(
                          QStringLiteral("00000"),
                          QJsonObject{{QStringLiteral("id"), 7}, {QStringLiteral("username"), QStringLiteral("Tester")},
                                      {QStringLiteral("lastname"), QString()},
                                      {QStringLiteral("email"), QString::fromLatin1(kTestEmail)},
                                      {QStringLiteral("pwd_notice"), QStringLiteral("none")}})));
    // This answer is a bare object, without the code and data envelope of the other JSON calls.
    m_server.setRoute(QStringLiteral("/json"),
                      TestServer::Route::json(R"({"city":"Testville","country":"Testland"})"));
}

QByteArray MakerStandIn::homePage()
{
    return kHomePage;
}

QByteArray MakerStandIn::productPage()
{
    return kProductPage;
}

bool MakerStandIn::isProxiedPath(const QString &path)
{
    return path.startsWith(QLatin1String("/http://")) || path.startsWith(QLatin1String("/https://"));
}

QByteArray MakerStandIn::envelope(const QString &code, const QJsonObject &data)
{
    // With code "00000" and no data the result is {"code":{"error":"00000","msg":""},"data":{}}.
    // The data key is present even when empty, so a reader can count on finding an object there.
    QJsonObject obj{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), code}, {QStringLiteral("msg"), QString()}}}};
    obj.insert(QStringLiteral("data"), data);
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

QByteArray MakerStandIn::description(const QString &version, const QString &osVersion, bool forceUpdate)
{
    QJsonObject obj{{QStringLiteral("forceUpdate"), forceUpdate},
                    {QStringLiteral("version"), version},
                    {QStringLiteral("date"), QStringLiteral("2026/12/01")},
                    {QStringLiteral("remark"), QStringLiteral("<p>Release notes of %1</p>").arg(version)}};
    // An empty osVersion leaves the key out altogether, which is a different description from one
    // carrying an empty string.
    if (!osVersion.isEmpty())
        obj.insert(QStringLiteral("osVersion"), osVersion);
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

void MakerStandIn::setUpdateDescription(const QByteArray &body)
{
    setUpdateRoute(TestServer::Route::json(body));
}

// Takes a whole route and not just a body, so a test can also have the update check meet an error
// status or something that is not JSON.
void MakerStandIn::setUpdateRoute(const TestServer::Route &route)
{
    m_server.setRoute(QString::fromLatin1(kUpdatePath), route);
}

QByteArray MakerStandIn::installerBody()
{
    // Builds the whole installer in memory, since sign() needs all the bytes at once.
    return TestServer::patternData(0, kInstallerSize);
}

QByteArray MakerStandIn::sign(const QByteArray &data, const QByteArray &privateKeyBase64)
{
    // With no key given, kTestPrivateKey signs; pointProgramHere() gives the program
    // kTestPublicKey to check with. Passing another key yields a well-formed signature from a
    // different signer.
    const QByteArray raw = QByteArray::fromBase64(privateKeyBase64.isEmpty() ? QByteArray(kTestPrivateKey)
                                                                             : privateKeyBase64);
    // The key is the raw 32 bytes of Ed25519, not a PEM or DER file. Input of another length gives
    // a null key, which the check below turns into an empty result.
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(raw.constData()),
                                     raw.size()),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing; OpenSSL refuses the setup if one is
    // given.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QByteArray();
    QByteArray signature(64, '\0');
    // Passed in as the room available and changed by the call to the bytes written. An Ed25519
    // signature is 64 bytes, so the buffer fits exactly.
    size_t length = static_cast<size_t>(signature.size());
    // Ed25519 signs in one call over the complete data; OpenSSL offers no piecewise update for it.
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                       reinterpret_cast<const unsigned char *>(data.constData()), static_cast<size_t>(data.size()))
        != 1)
        return QByteArray();
    signature.resize(static_cast<int>(length));
    return signature;
}

// The signature is served as given and not checked against the body, so a test can pair an
// installer with one that does not belong to it.
void MakerStandIn::setInstaller(const QByteArray &body, const QByteArray &signature, bool serveSignature)
{
    m_server.setRoute(QString::fromLatin1(kInstallerPath), TestServer::Route::text(body, "application/octet-stream"));
    // Without a signature the route is still replaced, by a 404: otherwise the one set earlier for
    // another body would go on being served.
    if (serveSignature)
        m_server.setRoute(QString::fromLatin1(kSignaturePath),
                          TestServer::Route::text(signature, "application/octet-stream"));
    else
        m_server.setRoute(QString::fromLatin1(kSignaturePath), TestServer::Route::text(QByteArray(), "text/plain", 404));
}

void MakerStandIn::pointProgramHere() const
{
    // One server stands for all these services, so their paths share a single set of routes and
    // must not collide.
    AppUrl::setOrigin(AppUrl::Origin::BackendBase, origin());
    AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, origin());
    AppUrl::setOrigin(AppUrl::Origin::ConfigService, origin());
    AppUrl::setOrigin(AppUrl::Origin::SoftwareDownload, origin());
    AppUrl::setOrigin(AppUrl::Origin::ImageProxy, origin());
    // Needed along with the origins: the default installer is signed with the test key, not with
    // the maker's.
    AppInfo::instance()->setUpgradePublicKeyOverride(QString::fromLatin1(kTestPublicKey));
    setCountryLookupOrigin(origin());
}

// Works on its own copy of env and returns it, so the caller's is unchanged. The variables carry
// addresses only; the public key set by pointProgramHere() is not among them.
QProcessEnvironment MakerStandIn::environmentFor(QProcessEnvironment env) const
{
    for (const char *name : {"VELKORA_BACKEND_BASE", "VELKORA_PAGE_SERVER", "VELKORA_CONFIG_SERVICE",
                             "VELKORA_COUNTRY_LOOKUP_ORIGIN", "VELKORA_SOFTWARE_DOWNLOAD", "VELKORA_IMAGE_PROXY"})
        env.insert(QString::fromLatin1(name), origin());
    // This variable takes a full address with its path, where those in the loop take just the
    // origin.
    env.insert(QStringLiteral("VELKORA_GA_ENDPOINT"), origin() + QStringLiteral("/mp/collect"));
    env.insert(QStringLiteral("VELKORA_GA_COOKIE_PROBE"), QString());
    return env;
}
