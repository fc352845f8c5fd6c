#include "web/CefCookiesManage.h"

#include "app/SiteDomains.h"
#include "engine/Zarovudoridera.h"
#include "platform/cef/QCefContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>

namespace {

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
        qRegisterMetaType<CefCookiesManage::LinkmobileOperate>("CefCookiesManage::LinkmobileOperate");
        auto *m = new CefCookiesManage;
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return manager;
}

CefCookiesManage::CefCookiesManage()
{
    // Looked up at each call: the engine wrapper creates this service from
    // its own constructor.
    m_loginTest = [](const QString &domain, const QString &name) {
        return Zarovudoridera::instance()->isLoginCookiesTagMatched(domain, name);
    };
    if (QCefContext *context = QCefContext::instance()) {
        connect(context, &QCefContext::sGetAllCookiesComplete, this, &CefCookiesManage::onGetAllCookiesComplete);
        connect(context, &QCefContext::sGetUrlCookiesComplete, this, &CefCookiesManage::onGetUrlCookiesComplete);
    } else {
        qWarning() << "[CookiesManage] no browser context: page loads will not be seen";
    }
}

void CefCookiesManage::setLoginCookieTest(LoginCookieTest test)
{
    m_loginTest = std::move(test);
}

bool CefCookiesManage::isLoginCookie(const QString &domain, const QString &name) const
{
    return m_loginTest && m_loginTest(domain, name);
}

QString CefCookiesManage::domainKey(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return text;
    QString last = parts.last();
    const int slash = last.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        last.truncate(slash);
    return parts.at(parts.size() - 2) + QLatin1Char('.') + last;
}

QString CefCookiesManage::hostOf(const QString &url)
{
    QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
    return host;
}

QString CefCookiesManage::hostOrText(const QString &url)
{
    QString host = hostOf(url);
    if (!host.isEmpty())
        return host;
    // A bare domain, perhaps with a path: its host, so that a dot in the
    // path or query never becomes part of the site.
    host = hostOf(QStringLiteral("http://") + url);
    return host.isEmpty() ? url : host;
}

bool CefCookiesManage::hostWithin(const QString &host, const QString &domain)
{
    const QString h = host.toLower();
    const QString d = domain.toLower();
    return !d.isEmpty() && (h == d || h.endsWith(QLatin1Char('.') + d));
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
    if (!key.startsWith(QLatin1Char('.')))
        key.prepend(QLatin1Char('.'));
    QCefContext *context = QCefContext::instance();
    return context ? context->getUrlCookiesCache(key) : QString();
}

QUrl CefCookiesManage::requestUrl(const QString &url)
{
    QUrl request = QUrl::fromEncoded(url.trimmed().toUtf8(), QUrl::TolerantMode);
    // A bare domain names its host; with no scheme to say the channel is
    // secure, it gets no Secure cookie.
    if (request.scheme().isEmpty())
        request = QUrl::fromEncoded(QByteArray("http://") + url.trimmed().toUtf8(), QUrl::TolerantMode);
    return request;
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
        if (isLoginCookie(host, QString::fromUtf8(cookie.name()).trimmed())) {
            cookies = QCefContext::cookieText(sent);
            return true;
        }
    }
    return false;
}

QSharedPointer<SiteCookieRecord> CefCookiesManage::getCookieInfo(const QString &text)
{
    qDebug() << "getCookieInfo: " << text;
    const QString key = domainKey(text);
    QMutexLocker locker(&m_recordsLock);
    QSharedPointer<SiteCookieRecord> &record = m_records[key];
    if (!record)
        record = QSharedPointer<SiteCookieRecord>::create(key);
    return record;
}

void CefCookiesManage::requestWebLogin(const QString &url, const QString &sourceUrl, const QString &param,
                                       LinkmobileOperate op, int callbackId)
{
    getCookieInfo(hostOrText(url))->setOperation(sourceUrl, param, op, callbackId);
    getCookieInfo(hostOrText(sourceUrl))->setOperation(sourceUrl, param, op, callbackId);
    emit toWebLogin(url);
}

bool CefCookiesManage::hasLoginCookieForUrl(const QString &url)
{
    return getCookieInfo(hostOrText(url))->hasLoginCookie(m_loginTest);
}

void CefCookiesManage::deleteGoogleCookies()
{
    if (QCefContext *context = QCefContext::instance())
        context->deleteCookiesOfDomain(QLatin1String(SiteDomains::kGoogleDomain));
}

QString CefCookiesManage::appendListItem(const QString &item, QString &list)
{
    if (!list.isEmpty())
        list.append(QLatin1Char(';'));
    list.append(item);
    return list;
}

QString CefCookiesManage::appendListNumber(int n, QString &list)
{
    return appendListItem(QString::number(n), list);
}

void CefCookiesManage::onGetUrlCookiesComplete(const QString &url, const QString &Cookies)
{
    // Cookie values are secrets: only their names go to the log.
    qDebug() << "::" << url << "::" << cookieNames(Cookies);
    onDownloadComplete(url);
}

void CefCookiesManage::onDownloadComplete(const QString &url)
{
    QString host = hostOrText(url);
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
    QTimer::singleShot(m_handOffDelayMs, this, [this, record, cookies] { handOff(record, cookies); });
}

void CefCookiesManage::handOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies)
{
    const int op = record->op();
    const QString url = record->url();
    emit toLinkMobileOpearate(url, cookies, static_cast<LinkmobileOperate>(op), record->param(),
                              record->callbackId());
    const int page = pageForOperation(op);
    if (page > 0)
        emit toPage(page);
    else if (page < 0)
        emit toDownloadingWindow(url);
    record->resetOperation();
}

int CefCookiesManage::pageForOperation(int op)
{
    if (op & (LinkSearch | LinkParse | LinkParseUrl))
        return 2;
    if (op & LinkRedirectParse)
        return 4;
    if (op & LinkReparse)
        return -1;
    return 0;
}

void CefCookiesManage::onSitesLoginUrlInfo(const QString &json)
{
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
    readSiteLoginUrls(json, m_siteLoginUrls);
}

void CefCookiesManage::readSiteLoginUrls(const QString &json, QMap<QString, QString> &urls)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    for (const QJsonValue &element : document.array()) {
        const QJsonArray pair = element.toArray();
        if (!element.isArray() || pair.size() != 2)
            continue;
        urls.insert(pair.at(0).toVariant().toString(), pair.at(1).toVariant().toString());
    }
}

void CefCookiesManage::onGetAllCookiesComplete()
{
    m_allCookiesVisited = true;
}

void CefCookiesManage::onCookieAdded(const QNetworkCookie &cookie)
{
    qDebug() << "[CookiesManage] onCookieAdded" << cookie.domain() << ":" << cookie.name();
    QString domain = cookie.domain();
    while (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    if (hostWithin(domain, QLatin1String(SiteDomains::kMakerDomain)))
        return;
    getCookieInfo(cookie.domain())->pushCookies(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    m_cookieList.append(cookie);
}

void CefCookiesManage::onCookieRemoved(const QNetworkCookie &cookie)
{
    m_cookieList.removeAll(cookie);
    getCookieInfo(cookie.domain())->removeCookies(QString::fromUtf8(cookie.name()));
}
