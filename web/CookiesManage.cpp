/*
 * Answers which cookies the browser would send to an address, and hands on an operation that waits
 * for a site log-in. cookiesForUrl asks the browser's store and pushes what it finds into the
 * host's record; onDownloadComplete works from the records. Both reach a record by host through
 * getCookieInfo.
 */
#include "web/CookiesManage.h"

#include "app/SiteDomains.h"
#include "platform/cef/QCefContext.h"

#include <QCoreApplication>
#include <QNetworkCookie>
#include <QUrl>

CookiesManage *CookiesManage::instance()
{
    // The first caller may be on another thread, so the object is moved to the application's
    // thread, where its queued slots then run.
    static CookiesManage *const manager = [] {
        auto *m = new CookiesManage;
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return manager;
}

bool CookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    cookies.clear();
    const QString host = hostOf(url);
    if (host.isEmpty())
        return false;
    const QSharedPointer<SiteCookieRecord> record = getCookieInfo(host);
    QCefContext *context = QCefContext::instance();
    // What the browser would send with this very request (host, path,
    // Secure), not what the record holds from other hosts of its domain key.
    const QUrl request = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode);
    const QList<QNetworkCookie> sent = context ? context->cookiesForRequest(request) : QList<QNetworkCookie>();
    bool signedIn = false;
    // No early exit once a log-in cookie is seen: the record is to get each cookie of the request.
    for (const QNetworkCookie &cookie : sent) {
        const QString name = QString::fromUtf8(cookie.name());
        record->pushCookies(name, QString::fromUtf8(cookie.value()));
        signedIn = signedIn || isLoginCookie(record->domain(), name);
    }
    // The record has taken the cookies by now even though the answer is false.
    if (!signedIn)
        return false;
    cookies = QCefContext::cookieText(sent);
    return true;
}

void CookiesManage::onDownloadComplete(const QString &url)
{
    const QString loaded = hostOrText(url);
    if (hostWithin(loaded, QLatin1String(SiteDomains::kMixcloudDomain)))
        return;
    // A page under the Google domain counts for YouTube, so YouTube's record is the one looked up.
    const QString host = hostWithin(loaded, QLatin1String(SiteDomains::kGoogleDomain))
        ? QString::fromLatin1(SiteDomains::kYouTubeDomain)
        : loaded;
    const QSharedPointer<SiteCookieRecord> record = getCookieInfo(host);
    if (!record->hasLoginCookie(loginTest()) || !record->hasOperation())
        return;
    QString cookies;
    record->cookieText(cookies);
    getCookieInfo(hostOrText(record->url()))->copyCookiesFrom(record);
    scheduleHandOff(record, cookies);
}
