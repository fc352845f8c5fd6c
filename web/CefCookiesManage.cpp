/*
 * Links finished page loads to the site log-in exchange. The browser context reports an address
 * whose cookies were visited, onDownloadComplete finds the record for that site, and cookiesForUrl
 * decides whether a log-in cookie is present. If one is, the cookie text goes with the record to
 * scheduleHandOff. The same test also answers direct questions about an address, without touching
 * any record.
 */
#include "web/CefCookiesManage.h"

#include "app/SiteDomains.h"
#include "platform/cef/QCefContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkCookie>
#include <QStringList>

namespace {

// Turns "a=1; b=2; c" into "a,b": parts without a name before an equals sign are skipped.
QString cookieNames(const QString &cookieText)
{
    QStringList names;
    for (const QString &part : cookieText.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            names.append(part.left(eq).trimmed());
    }
    return names.join(QLatin1Char(','));
}

} // namespace

CefCookiesManage *CefCookiesManage::instance()
{
    static CefCookiesManage *const manager = [] {
        auto *m = new CefCookiesManage;
        // The first call may come from any thread; moving the object makes queued signals arrive
        // on the application's thread.
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return manager;
}

CefCookiesManage::CefCookiesManage()
{
    if (QCefContext *context = QCefContext::instance()) {
        connect(context, &QCefContext::sGetAllCookiesComplete, this, &CefCookiesManage::onGetAllCookiesComplete);
        connect(context, &QCefContext::sGetUrlCookiesComplete, this, &CefCookiesManage::onGetUrlCookiesComplete);
    } else {
        qWarning() << "[CookiesManage] no browser context: page loads will not be seen";
    }
}

void CefCookiesManage::loadAllCookies()
{
    if (QCefContext *context = QCefContext::instance())
        context->VisitAllCookies();
}

QString CefCookiesManage::getCefCookiesInfo(const QString &host)
{
    qDebug() << "getCefCookiesInfo: " << host;
    QString key = domainKey(host);
    // The cache is asked with a leading dot, which is added when domainKey returns none. Without a
    // context the result is empty.
    if (!key.startsWith(QLatin1Char('.')))
        key.prepend(QLatin1Char('.'));
    QCefContext *context = QCefContext::instance();
    return context ? context->getUrlCookiesCache(key) : QString();
}

bool CefCookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    // Only what the browser itself would send with this request: never the
    // cookies of sibling hosts under a shared suffix (a.co.uk, b.co.uk).
    QCefContext *context = QCefContext::instance();
    if (!context)
        return false;
    const QList<QNetworkCookie> sent = context->cookiesForRequest(requestUrl(url));
    const QString host = hostOrText(url);
    for (const QNetworkCookie &cookie : sent) {
        // One log-in cookie is enough to count as signed in, but the text then holds all the
        // cookies of the request, not just that one.
        if (isLoginCookie(host, QString::fromUtf8(cookie.name()).trimmed())) {
            cookies = QCefContext::cookieText(sent);
            return true;
        }
    }
    return false;
}

void CefCookiesManage::onGetUrlCookiesComplete(const QString &url, const QString &Cookies)
{
    // Cookie values are secrets: only their names go to the log.
    qDebug() << "::" << url << "::" << cookieNames(Cookies);
    // Just the address is passed on, since the hand-off may need the cookies of a different
    // address, the parked one.
    onDownloadComplete(url);
}

void CefCookiesManage::onDownloadComplete(const QString &url)
{
    QString host = hostOrText(url);
    // A load on the Google domain is credited to the YouTube record. With nothing parked, the
    // cookies are then looked up for the YouTube root address instead of the page that loaded.
    const bool google = hostWithin(host, QLatin1String(SiteDomains::kGoogleDomain));
    if (google)
        host = QLatin1String(SiteDomains::kYouTubeDomain);
    const QSharedPointer<SiteCookieRecord> record = getCookieInfo(host);
    // The cookies go with the request of the parked operation, so they are
    // that address's own; with nothing parked, the loaded page's.
    QString target = record->url();
    if (target.isEmpty())
        target = google ? QStringLiteral("https://") + host + QLatin1Char('/') : url;
    QString cookies;
    if (!cookiesForUrl(target, cookies))
        return;
    scheduleHandOff(record, cookies);
}

void CefCookiesManage::onGetAllCookiesComplete()
{
    m_allCookiesVisited = true;
}
