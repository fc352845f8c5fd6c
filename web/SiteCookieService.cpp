/*
 * Sorts cookies into one record per site and carries a parked operation through a log-in. A
 * request stores the operation under both sites involved and signals for the log-in page;
 * scheduleHandOff() later waits, sends the operation out with the site's cookies, signals the page
 * to show and clears the record. Addresses are reduced to a host and then to a domain key, so
 * different pages of a site meet in the same record.
 */
#include "web/SiteCookieService.h"

#include "app/SiteDomains.h"
#include "engine/Zarovudoridera.h"
#include "platform/cef/QCefContext.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QTimer>

SiteCookieService::SiteCookieService()
{
    // Lets the enum travel as an argument of queued signal connections.
    qRegisterMetaType<SiteCookieService::LinkmobileOperate>();
    // Looked up at each call: the engine wrapper creates the services from
    // its own constructor.
    m_loginTest = [](const QString &domain, const QString &name) {
        return Zarovudoridera::instance()->isLoginCookiesTagMatched(domain, name);
    };
}

void SiteCookieService::setLoginCookieTest(LoginCookieTest test)
{
    m_loginTest = std::move(test);
}

bool SiteCookieService::isLoginCookie(const QString &domain, const QString &name) const
{
    return m_loginTest && m_loginTest(domain, name);
}

QString SiteCookieService::domainKey(const QString &text)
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

QString SiteCookieService::hostOf(const QString &url)
{
    QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
    return host;
}

QString SiteCookieService::hostOrText(const QString &url)
{
    QString host = hostOf(url);
    if (!host.isEmpty())
        return host;
    // A bare domain, perhaps with a path: its host, so that a dot in the
    // path or query never becomes part of the site.
    host = hostOf(QStringLiteral("http://") + url);
    return host.isEmpty() ? url : host;
}

bool SiteCookieService::hostWithin(const QString &host, const QString &domain)
{
    const QString h = host.toLower();
    const QString d = domain.toLower();
    // The added dot keeps the match on a label boundary: "a.example.com" lies within
    // "example.com", "myexample.com" does not.
    return !d.isEmpty() && (h == d || h.endsWith(QLatin1Char('.') + d));
}

QUrl SiteCookieService::requestUrl(const QString &url)
{
    QUrl request = QUrl::fromEncoded(url.trimmed().toUtf8(), QUrl::TolerantMode);
    // A bare domain names its host; with no scheme to say the channel is
    // secure, it gets no Secure cookie.
    if (request.scheme().isEmpty())
        request = QUrl::fromEncoded(QByteArray("http://") + url.trimmed().toUtf8(), QUrl::TolerantMode);
    return request;
}

QSharedPointer<SiteCookieRecord> SiteCookieService::getCookieInfo(const QString &text)
{
    qDebug() << "getCookieInfo: " << text;
    const QString key = domainKey(text);
    QMutexLocker locker(&m_recordsLock);
    // A new key yields a null pointer, filled in through the reference while the lock is held, so
    // two threads cannot create separate records for one site and callers get a usable one.
    QSharedPointer<SiteCookieRecord> &record = m_records[key];
    if (!record)
        record = QSharedPointer<SiteCookieRecord>::create(key);
    return record;
}

void SiteCookieService::requestWebLogin(const QString &url, const QString &sourceUrl, const QString &param,
                                        LinkmobileOperate op, int callbackId)
{
    // Both records keep sourceUrl as the address, not the log-in page. They are filled before the
    // signal, since a directly connected receiver runs before emit returns. If both addresses
    // share a key, the second call rewrites the same values.
    getCookieInfo(hostOrText(url))->setOperation(sourceUrl, param, op, callbackId);
    getCookieInfo(hostOrText(sourceUrl))->setOperation(sourceUrl, param, op, callbackId);
    emit toWebLogin(url);
}

void SiteCookieService::deleteGoogleCookies()
{
    if (QCefContext *context = QCefContext::instance())
        context->deleteCookiesOfDomain(QLatin1String(SiteDomains::kGoogleDomain));
}

QString SiteCookieService::appendListItem(const QString &item, QString &list)
{
    // The separator goes only between items: adding 1 and then 2 to an empty list gives "1;2". The
    // caller's list is changed as well as returned.
    if (!list.isEmpty())
        list.append(QLatin1Char(';'));
    list.append(item);
    return list;
}

QString SiteCookieService::appendListNumber(int n, QString &list)
{
    return appendListItem(QString::number(n), list);
}

void SiteCookieService::scheduleHandOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies)
{
    // The cookies are those of the moment of scheduling, but the operation is read from the record
    // when the timer fires. The captured pointer keeps the record alive until then, and a service
    // destroyed earlier cancels the call.
    QTimer::singleShot(m_handOffDelayMs, this, [this, record, cookies] { handOff(record, cookies); });
}

void SiteCookieService::handOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies)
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
    // Cleared last, because the signal above still reads the parameter from the record.
    record->resetOperation();
}

int SiteCookieService::pageForOperation(int op)
{
    // Bits are tested in this order and the first match wins: 1 gives page 2, and a combined 1 +
    // 16 = 17 also gives 2, not -1.
    if (op & (LinkSearch | LinkParse | LinkParseUrl))
        return 2;
    if (op & LinkRedirectParse)
        return 4;
    if (op & LinkReparse)
        return -1;
    return 0;
}

void SiteCookieService::onSitesLoginUrlInfo(const QString &json)
{
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
    readSiteLoginUrls(json, m_siteLoginUrls);
}

void SiteCookieService::readSiteLoginUrls(const QString &json, QMap<QString, QString> &urls)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Malformed text or a top level that is no array leaves the map as it was.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    for (const QJsonValue &element : document.array()) {
        const QJsonArray pair = element.toArray();
        // A bad element is skipped without losing the rest: [["a","b"],["c"],5] adds only "a". A
        // domain that is already known gets the newer address.
        if (!element.isArray() || pair.size() != 2)
            continue;
        urls.insert(pair.at(0).toVariant().toString(), pair.at(1).toVariant().toString());
    }
}

void SiteCookieService::onCookieAdded(const QNetworkCookie &cookie)
{
    qDebug() << "[CookiesManage] onCookieAdded" << cookie.domain() << ":" << cookie.name();
    QString domain = cookie.domain();
    while (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    // The dots are stripped for this test only, as domainKey() copes with a leading dot itself.
    // Cookies of this domain and its subdomains enter neither a record nor the list.
    if (hostWithin(domain, QLatin1String(SiteDomains::kMakerDomain)))
        return;
    getCookieInfo(cookie.domain())->pushCookies(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    m_cookieList.append(cookie);
}

void SiteCookieService::onCookieRemoved(const QNetworkCookie &cookie)
{
    // The list drops entries that equal the cookie as a whole, while the record goes by name
    // alone.
    m_cookieList.removeAll(cookie);
    getCookieInfo(cookie.domain())->removeCookies(QString::fromUtf8(cookie.name()));
}
