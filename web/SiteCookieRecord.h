#pragma once

#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <functional>

// Whether a cookie name is one of the site's log-in cookies: (domain, name).
using LoginCookieTest = std::function<bool(const QString &domain, const QString &name)>;

// What the cookie services know of one site (one domain key): the engine
// operation parked until the user has signed in there, and the site's
// cookies by name. The operation is used on the GUI thread only; the
// cookie map is guarded.
class SiteCookieRecord
{
public:
    explicit SiteCookieRecord(const QString &domain);

    int callbackId() const { return m_callbackId; }
    QString url() const { return m_url; }
    QString param() const { return m_param; }
    int op() const { return m_op; }
    QString domain() const { return m_domain; }

    void setOperation(const QString &url, const QString &param, int op, int callbackId);
    // Clears the operation; the callback id stays.
    void resetOperation();
    bool hasOperation() const;

    void pushCookies(const QString &name, const QString &value);
    void removeCookies(const QString &name);
    QMap<QString, QString> cookies() const;
    // True at the first name, in name order, that the test accepts for the
    // record's domain.
    bool hasLoginCookie(const LoginCookieTest &test) const;
    // "name=value" pairs in name order joined by ";"; true when not empty.
    bool cookieText(QString &out) const;
    void copyCookiesFrom(const QSharedPointer<SiteCookieRecord> &other);

private:
    int m_callbackId = -1;
    QString m_url;
    QString m_param;
    int m_op = 0;
    QMap<QString, QString> m_cookies;
    mutable QMutex m_mutex;
    QString m_domain;
};
