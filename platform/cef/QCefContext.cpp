#include "platform/cef/QCefContext.h"

#include "app/PrivateFolders.h"
#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefView.h"
#include "platform/cef/QCefViewPage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QHostAddress>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <algorithm>

#include <unistd.h>

namespace {

QCefContext *g_context = nullptr;

// Switches that have a Chromium meaning and are harmless to apply.
const char *const kAppliedSwitches[] = {
    "renderer-process-limit",
    "autoplay-policy",
    "disable-pinch",
    "enable-begin-frame-scheduling",
};

// Refused whatever the configuration says: they open the browser that holds
// the signed-in session to any origin, camera or microphone.
const char *const kRefusedSwitches[] = {
    "use-fake-ui-for-media-stream",
    "allow-file-access-from-files",
    "allow-universal-access-from-file-urls",
};

// How long a visit of all cookies waits for the store's batch before it
// counts an empty store as visited.
constexpr int kVisitFallbackMs = 2000;

// The cookie's domain without its leading dot, lower case.
QString bareDomain(const QNetworkCookie &cookie)
{
    QString domain = cookie.domain().toLower();
    while (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    return domain;
}

// A cookie set with a Domain attribute applies to subdomains too; the store
// marks it with a leading dot.
bool isDomainCookie(const QNetworkCookie &cookie)
{
    return cookie.domain().startsWith(QLatin1Char('.'));
}

bool isExpired(const QNetworkCookie &cookie, const QDateTime &now)
{
    return cookie.expirationDate().isValid() && cookie.expirationDate() <= now;
}

bool isWithin(const QString &domain, const QString &key)
{
    return !key.isEmpty() && (domain == key || domain.endsWith(QLatin1Char('.') + key));
}

// Domain matching: the host itself, or for a domain cookie a host below
// its domain; an IP address matches only itself.
bool sentToHost(const QNetworkCookie &cookie, const QString &host)
{
    const QString domain = bareDomain(cookie);
    if (host.isEmpty() || domain.isEmpty())
        return false;
    if (host == domain)
        return true;
    return isDomainCookie(cookie) && QHostAddress(host).isNull() && host.endsWith(QLatin1Char('.') + domain);
}

// Path matching: the same path, or the cookie's path is a leading part of
// the request's that ends at a "/".
bool sentToPath(const QNetworkCookie &cookie, const QString &path)
{
    const QString cookiePath = cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path();
    if (!path.startsWith(cookiePath))
        return false;
    return path.size() == cookiePath.size() || cookiePath.endsWith(QLatin1Char('/'))
        || path.at(cookiePath.size()) == QLatin1Char('/');
}

} // namespace

void QCefContext::prepareApplication(const QCefConfig &config)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (QWebEngineUrlScheme::schemeByName(config.builtinSchemeName().toLower().toLatin1()).name().isEmpty())
        QCefBuiltinPages::registerScheme(config.builtinSchemeName());

    // Remote debugging hands full control of every page (its cookies,
    // script beside the bridge) to whoever reaches the port or the pipe,
    // and a port on the loopback address is open to every account of the
    // machine: never, even when the environment the program was started in
    // asks for it. (Qt WebEngine 5.15 hands Chromium no switch from the
    // program's own arguments.) Debug mode opens the developer tools in a
    // window of the program instead (QCefDevTools).
    QStringList flags = withoutRemoteDebugging(splitChromiumFlags(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")));
    for (const QString &flag : switchesToApply(config))
        flags.append(QStringLiteral("--") + flag);
    if (config.logLevel() >= 99)
        flags.append(QStringLiteral("--disable-logging"));
    // Chromium refuses to start as root with its sandbox on.
    if (config.sandboxDisabled() || ::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", joinChromiumFlags(flags).toLocal8Bit());
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
}

QStringList QCefContext::splitChromiumFlags(const QString &text)
{
    // As Qt WebEngine splits the variable: at spaces only; a double quote
    // opens or closes a quoted stretch and is itself dropped.
    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inArgument = true;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (!argument.isEmpty())
        arguments.append(argument);
    return arguments;
}

QString QCefContext::joinChromiumFlags(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments) {
        const bool quote = argument.isEmpty() || argument.contains(QLatin1Char(' '));
        parts.append(quote ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    }
    return parts.join(QLatin1Char(' '));
}

bool QCefContext::isRemoteDebuggingSwitch(const QString &argument)
{
    // Chromium trims the argument, takes "--" or "-" as the switch prefix and
    // the text up to "=" as its name; names are matched in any case, which
    // takes in more than Chromium on Linux reads, never less.
    QString name = argument.trimmed();
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 2);
    else if (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    else
        return false;
    name = name.section(QLatin1Char('='), 0, 0);
    return name.startsWith(QLatin1String("remote-debugging"), Qt::CaseInsensitive)
        || name.compare(QLatin1String("remote-allow-origins"), Qt::CaseInsensitive) == 0;
}

QStringList QCefContext::withoutRemoteDebugging(const QStringList &arguments)
{
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        if (!isRemoteDebuggingSwitch(arguments.at(i))) {
            kept.append(arguments.at(i));
            continue;
        }
        // A value given apart ("--remote-debugging-port 9222") goes too.
        if (!arguments.at(i).contains(QLatin1Char('=')) && i + 1 < arguments.size()
            && !arguments.at(i + 1).trimmed().startsWith(QLatin1Char('-')))
            ++i;
    }
    return kept;
}

QStringList QCefContext::switchesToApply(const QCefConfig &config)
{
    QStringList applied;
    for (const auto &sw : config.commandLineSwitches()) {
        bool known = false;
        for (const char *name : kAppliedSwitches)
            known = known || sw.first == QLatin1String(name);
        if (!known || isSwitchRefused(sw.first))
            continue;
        applied.append(sw.second.isEmpty() ? sw.first : sw.first + QLatin1Char('=') + sw.second);
    }
    return applied;
}

bool QCefContext::isSwitchRefused(const QString &name)
{
    if (isRemoteDebuggingSwitch(QStringLiteral("--") + name))
        return true;
    for (const char *refused : kRefusedSwitches) {
        if (name == QLatin1String(refused))
            return true;
    }
    return false;
}

QCefContext::QCefContext(QCoreApplication *app, int argc, char **argv, const QCefConfig *config)
    : QObject(app)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    if (config)
        m_config = *config;
    g_context = this;

    m_appliedSwitches = switchesToApply(m_config);

    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    if (!m_config.cachePath().isEmpty()) {
        // Cached pages of the signed-in session: the user's alone.
        makePrivatePath(m_config.cachePath());
        profile->setCachePath(m_config.cachePath());
    }
    if (!m_config.userAgent().isEmpty())
        profile->setHttpUserAgent(m_config.userAgent());
    // Pages of the profile (popup windows too) never hand a link of an
    // unknown scheme to the system opener.
    profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    const QByteArray scheme = QCefBuiltinPages::schemeName().toLatin1();
    if (m_config.builtinSchemeName().toLower().toLatin1() != scheme)
        qWarning() << "[QCefContext] built-in pages stay under" << scheme << "(registered before the configuration)";
    if (!QWebEngineUrlScheme::schemeByName(scheme).name().isEmpty()) {
        m_builtinPages = new QCefBuiltinPages(this);
        profile->installUrlSchemeHandler(scheme, m_builtinPages);
    }

    connect(profile, &QWebEngineProfile::downloadRequested, this, &QCefContext::onDownloadRequested);
    connectCookieStore();
}

QCefContext::~QCefContext()
{
    // The profile outlives the context: a later context installs its own.
    if (m_builtinPages)
        QWebEngineProfile::defaultProfile()->removeUrlSchemeHandler(m_builtinPages);
    if (g_context == this)
        g_context = nullptr;
}

QCefContext *QCefContext::instance()
{
    return g_context;
}

void QCefContext::connectCookieStore()
{
    m_cookieStore = QWebEngineProfile::defaultProfile()->cookieStore();
    m_visitSettle = new QTimer(this);
    m_visitSettle->setSingleShot(true);
    m_visitSettle->setInterval(0);
    m_visitFallback = new QTimer(this);
    m_visitFallback->setSingleShot(true);
    m_visitFallback->setInterval(kVisitFallbackMs);
    auto finishVisit = [this] {
        if (!m_visitPending)
            return;
        m_visitPending = false;
        m_visitFallback->stop();
        emit sGetAllCookiesComplete();
    };
    connect(m_visitSettle, &QTimer::timeout, this, finishVisit);
    connect(m_visitFallback, &QTimer::timeout, this, finishVisit);
    connect(m_cookieStore, &QWebEngineCookieStore::cookieAdded, this, &QCefContext::onCookieAdded);
    connect(m_cookieStore, &QWebEngineCookieStore::cookieRemoved, this, &QCefContext::onCookieRemoved);
    // Change signals only tell what changes from now on; the cookies kept
    // on disk from earlier runs come with a visit.
    m_cookieStore->loadAllCookies();
}

void QCefContext::onCookieAdded(const QNetworkCookie &cookie)
{
    {
        QMutexLocker locker(&m_cookieMutex);
        for (int i = m_cookies.size() - 1; i >= 0; --i) {
            if (m_cookies.at(i).hasSameIdentifier(cookie))
                m_cookies.removeAt(i);
        }
        m_cookies.append(cookie);
    }
    if (m_visitPending)
        m_visitSettle->start();
}

void QCefContext::onCookieRemoved(const QNetworkCookie &cookie)
{
    QMutexLocker locker(&m_cookieMutex);
    for (int i = m_cookies.size() - 1; i >= 0; --i) {
        if (m_cookies.at(i).hasSameIdentifier(cookie))
            m_cookies.removeAt(i);
    }
}

bool QCefContext::VisitAllCookies()
{
    if (!m_cookieStore)
        return false;
    m_visitPending = true;
    m_visitFallback->start();
    m_cookieStore->loadAllCookies();
    return true;
}

bool QCefContext::VisitUrlCookies(const QString &url)
{
    // Queued: receivers get the answer after the load end has been handled,
    // as from an asynchronous visit.
    QMetaObject::invokeMethod(
        this, [this, url] { emit sGetUrlCookiesComplete(url, cookieHeaderFor(QUrl(url))); }, Qt::QueuedConnection);
    return true;
}

QString QCefContext::cookieHeaderFor(const QUrl &url) const
{
    return cookieText(cookiesForRequest(url));
}

QList<QNetworkCookie> QCefContext::cookiesForRequest(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    const bool secure = scheme == QLatin1String("https");
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.startsWith(QLatin1Char('/')))
        path = QStringLiteral("/");
    QList<QNetworkCookie> sent;
    for (const QNetworkCookie &cookie : cookiesForHost(url.host(QUrl::FullyEncoded))) {
        if ((!cookie.isSecure() || secure) && sentToPath(cookie, path))
            sent.append(cookie);
    }
    // Longer paths first, as browsers send them; otherwise in the order set.
    std::stable_sort(sent.begin(), sent.end(), [](const QNetworkCookie &a, const QNetworkCookie &b) {
        return a.path().size() > b.path().size();
    });
    return sent;
}

QString QCefContext::cookieText(const QList<QNetworkCookie> &cookies)
{
    QStringList pairs;
    for (const QNetworkCookie &cookie : cookies)
        pairs.append(QString::fromUtf8(cookie.name()) + QLatin1Char('=') + QString::fromUtf8(cookie.value()));
    return pairs.join(QLatin1Char(';'));
}

QString QCefContext::getUrlCookiesCache(const QString &key) const
{
    QString bare = key.toLower();
    while (bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QNetworkCookie> matched;
    QMutexLocker locker(&m_cookieMutex);
    for (const QNetworkCookie &cookie : m_cookies) {
        if (!isExpired(cookie, now) && isWithin(bareDomain(cookie), bare))
            matched.append(cookie);
    }
    locker.unlock();
    return cookieText(matched);
}

QList<QNetworkCookie> QCefContext::cookiesForHost(const QString &host) const
{
    const QString bare = host.toLower();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QNetworkCookie> matched;
    QMutexLocker locker(&m_cookieMutex);
    for (const QNetworkCookie &cookie : m_cookies) {
        if (!isExpired(cookie, now) && sentToHost(cookie, bare))
            matched.append(cookie);
    }
    return matched;
}

void QCefContext::deleteCookiesOfDomain(const QString &domain)
{
    if (!m_cookieStore)
        return;
    const QString bare = domain.toLower();
    QList<QNetworkCookie> doomed;
    {
        QMutexLocker locker(&m_cookieMutex);
        for (const QNetworkCookie &cookie : qAsConst(m_cookies)) {
            if (isWithin(bareDomain(cookie), bare))
                doomed.append(cookie);
        }
    }
    for (const QNetworkCookie &cookie : qAsConst(doomed))
        m_cookieStore->deleteCookie(cookie);
}

void QCefContext::clearHttpCache()
{
    qDebug() << "[QCefContext] clearing the HTTP cache";
    QWebEngineProfile::defaultProfile()->clearHttpCache();
}

void QCefContext::clearCookiesAndVisitedLinks()
{
    qDebug() << "[QCefContext] clearing the cookies and visited links";
    if (m_cookieStore)
        m_cookieStore->deleteAllCookies();
    QWebEngineProfile::defaultProfile()->clearAllVisitedLinks();
}

void QCefContext::onDownloadRequested(QWebEngineDownloadItem *item)
{
    auto *page = qobject_cast<QCefViewPage *>(item->page());
    if (!page || !page->view()) {
        // Not accepted here, so the engine drops it.
        qDebug() << "[QCefContext] download from a page without a view dropped:" << item->id();
        return;
    }
    page->view()->handleDownload(item);
}
