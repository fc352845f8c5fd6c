#include "web/CookiesManage.h"

#include "app/SiteDomains.h"
#include "engine/Zarovudoridera.h"
#include "platform/cef/QCefContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <QUrl>

CookiesManage *CookiesManage::instance()
{
    static CookiesManage *const manager = [] {
        auto *m = new CookiesManage;
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return manager;
}

CookiesManage::CookiesManage()
{
    m_loginTest = [](const QString &domain, const QString &name) {
        return Zarovudoridera::instance()->isLoginCookiesTagMatched(domain, name);
    };
}

void CookiesManage::setLoginCookieTest(LoginCookieTest test)
{
    m_loginTest = std::move(test);
}

bool CookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    cookies.clear();
    const QString host = CefCookiesManage::hostOf(url);
    if (host.isEmpty())
        return false;
    const QSharedPointer<SiteCookieRecord> record = getCookieInfo(host);
    QCefContext *context = QCefContext::instance();
    // What the browser would send with this very request (host, path,
    // Secure), not what the record holds from other hosts of its domain key.
    const QUrl request = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode);
    const QList<QNetworkCookie> sent = context ? context->cookiesForRequest(request) : QList<QNetworkCookie>();
    bool signedIn = false;
    for (const QNetworkCookie &cookie : sent) {
        const QString name = QString::fromUtf8(cookie.name());
        record->pushCookies(name, QString::fromUtf8(cookie.value()));
        signedIn = signedIn || (m_loginTest && m_loginTest(record->domain(), name));
    }
    if (!signedIn)
        return false;
    cookies = QCefContext::cookieText(sent);
    return true;
}

QSharedPointer<SiteCookieRecord> CookiesManage::getCookieInfo(const QString &text)
{
    qDebug() << "getCookieInfo: " << text;
    const QString key = CefCookiesManage::domainKey(text);
    QMutexLocker locker(&m_recordsLock);
    QSharedPointer<SiteCookieRecord> &record = m_records[key];
    if (!record)
        record = QSharedPointer<SiteCookieRecord>::create(key);
    return record;
}

void CookiesManage::requestWebLogin(const QString &url, const QString &sourceUrl, const QString &param,
                                    CefCookiesManage::LinkmobileOperate op, int callbackId)
{
    getCookieInfo(CefCookiesManage::hostOrText(url))->setOperation(sourceUrl, param, op, callbackId);
    getCookieInfo(CefCookiesManage::hostOrText(sourceUrl))->setOperation(sourceUrl, param, op, callbackId);
    emit toWebLogin(url);
}

bool CookiesManage::hasLoginCookieForUrl(const QString &url)
{
    return getCookieInfo(CefCookiesManage::hostOrText(url))->hasLoginCookie(m_loginTest);
}

void CookiesManage::deleteGoogleCookies()
{
    if (QCefContext *context = QCefContext::instance())
        context->deleteCookiesOfDomain(QLatin1String(SiteDomains::kGoogleDomain));
}

QString CookiesManage::appendListItem(const QString &item, QString &list)
{
    return CefCookiesManage::appendListItem(item, list);
}

QString CookiesManage::appendListNumber(int n, QString &list)
{
    return CefCookiesManage::appendListNumber(n, list);
}

void CookiesManage::onDownloadComplete(const QString &url)
{
    const QString loaded = CefCookiesManage::hostOrText(url);
    if (CefCookiesManage::hostWithin(loaded, QLatin1String(SiteDomains::kMixcloudDomain)))
        return;
    const QString host = CefCookiesManage::hostWithin(loaded, QLatin1String(SiteDomains::kGoogleDomain))
        ? QString::fromLatin1(SiteDomains::kYouTubeDomain)
        : loaded;
    const QSharedPointer<SiteCookieRecord> record = getCookieInfo(host);
    if (!record->hasLoginCookie(m_loginTest) || !record->hasOperation())
        return;
    QString cookies;
    record->cookieText(cookies);
    getCookieInfo(CefCookiesManage::hostOrText(record->url()))->copyCookiesFrom(record);
    QTimer::singleShot(m_handOffDelayMs, this, [this, record, cookies] { handOff(record, cookies); });
}

void CookiesManage::handOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies)
{
    const int op = record->op();
    const QString url = record->url();
    emit toLinkMobileOpearate(url, cookies, static_cast<CefCookiesManage::LinkmobileOperate>(op), record->param(),
                              record->callbackId());
    const int page = CefCookiesManage::pageForOperation(op);
    if (page > 0)
        emit toPage(page);
    else if (page < 0)
        emit toDownloadingWindow(url);
    record->resetOperation();
}

void CookiesManage::onSitesLoginUrlInfo(const QString &json)
{
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
    CefCookiesManage::readSiteLoginUrls(json, m_siteLoginUrls);
}

void CookiesManage::onCookieAdded(const QNetworkCookie &cookie)
{
    qDebug() << "[CookiesManage] onCookieAdded" << cookie.domain() << ":" << cookie.name();
    QString domain = cookie.domain();
    while (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    if (CefCookiesManage::hostWithin(domain, QLatin1String(SiteDomains::kMakerDomain)))
        return;
    getCookieInfo(cookie.domain())->pushCookies(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    m_cookieList.append(cookie);
}

void CookiesManage::onCookieRemoved(const QNetworkCookie &cookie)
{
    m_cookieList.removeAll(cookie);
    getCookieInfo(cookie.domain())->removeCookies(QString::fromUtf8(cookie.name()));
}
