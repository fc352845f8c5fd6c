/*
 * Keeps one site's parked operation as plain fields and its cookies in a map under a mutex.
 * Readers work on a copy of the map or build their text under the lock, so no reference into the
 * map leaves the record.
 */
#include "web/SiteCookieRecord.h"

#include <QDebug>
#include <QMutexLocker>
#include <QStringList>

namespace {

const QString kWatchedCookie = QStringLiteral("SAPISID");

} // namespace

SiteCookieRecord::SiteCookieRecord(const QString &domain)
    : m_domain(domain)
{
}

void SiteCookieRecord::setOperation(const QString &url, const QString &param, int op, int callbackId)
{
    m_url = url;
    m_param = param;
    m_op = op;
    m_callbackId = callbackId;
}

void SiteCookieRecord::resetOperation()
{
    m_op = 0;
    m_url.clear();
    m_param.clear();
}

bool SiteCookieRecord::hasOperation() const
{
    // Both parts are needed: a non-zero operation parked with an empty address counts as none.
    return m_op != 0 && !m_url.isEmpty();
}

void SiteCookieRecord::pushCookies(const QString &name, const QString &value)
{
    QMutexLocker locker(&m_mutex);
    // One value per name: a second cookie of the same name replaces the first, whatever its path.
    m_cookies.insert(name, value);
    if (name == kWatchedCookie)
        qDebug() << "@@@pushCookies SAPISID";
}

void SiteCookieRecord::removeCookies(const QString &name)
{
    QMutexLocker locker(&m_mutex);
    m_cookies.remove(name);
    if (name == kWatchedCookie)
        qDebug() << "@@@removeCookies SAPISID";
}

QMap<QString, QString> SiteCookieRecord::cookies() const
{
    QMutexLocker locker(&m_mutex);
    return m_cookies;
}

bool SiteCookieRecord::hasLoginCookie(const LoginCookieTest &test) const
{
    if (!test)
        return false;
    // The test calls into the engine library: not under the lock.
    const QStringList names = cookies().keys();
    for (const QString &name : names) {
        if (test(m_domain, name))
            return true;
    }
    return false;
}

bool SiteCookieRecord::cookieText(QString &out) const
{
    QMutexLocker locker(&m_mutex);
    QStringList pairs;
    for (auto it = m_cookies.cbegin(); it != m_cookies.cend(); ++it)
        pairs.append(it.key() + QLatin1Char('=') + it.value());
    // Overwrites out even when there are no cookies, leaving it empty with a false result.
    out = pairs.join(QLatin1Char(';'));
    return !out.isEmpty();
}

void SiteCookieRecord::copyCookiesFrom(const QSharedPointer<SiteCookieRecord> &other)
{
    if (!other || other.data() == this)
        return;
    // The other record's lock is released before this one is taken, so two records copying from
    // each other cannot deadlock.
    const QMap<QString, QString> copy = other->cookies();
    QMutexLocker locker(&m_mutex);
    m_cookies = copy;
}
