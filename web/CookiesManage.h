#pragma once

#include "web/CefCookiesManage.h"
#include "web/SiteCookieRecord.h"

#include <QMap>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// The second cookie service: it keeps the sites' cookies in its own
// records, fed by its cookie slots, and when asked for a site reads the
// cookies the browser would send to that host. Its site log-in exchange
// hands a parked operation on only when one is parked and the site's
// record shows a log-in cookie. Its owner connects its slots.
class CookiesManage : public QObject
{
    Q_OBJECT
public:
    static CookiesManage *instance();

    // Always from the browser's cookie store (the records may hold cookies
    // of other hosts of the same domain key, or cookies since removed): what
    // it would send with a request to the address. cookies is emptied
    // whenever the answer is false.
    bool cookiesForUrl(const QString &url, QString &cookies);
    void requestWebLogin(const QString &url, const QString &sourceUrl, const QString &param,
                         CefCookiesManage::LinkmobileOperate op, int callbackId);
    bool hasLoginCookieForUrl(const QString &url);
    void deleteGoogleCookies();

    static QString appendListItem(const QString &item, QString &list);
    static QString appendListNumber(int n, QString &list);

    QSharedPointer<SiteCookieRecord> getCookieInfo(const QString &text);
    QMap<QString, QString> siteLoginUrls() const { return m_siteLoginUrls; }

    void setLoginCookieTest(LoginCookieTest test);
    void setHandOffDelay(int ms) { m_handOffDelayMs = ms; }

signals:
    void toWebLogin(const QString &url);
    void toPage(int page);
    void toLinkMobileOpearate(const QString &webUrl, const QString &cookies,
                              CefCookiesManage::LinkmobileOperate op, const QString &param, int oldCallbackId);
    void toDownloadingWindow(const QString &sourceUrl);

public slots:
    void onSitesLoginUrlInfo(const QString &json);
    void onDownloadComplete(const QString &url);
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);

private:
    CookiesManage();
    void handOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies);

    QMutex m_recordsLock;
    QMap<QString, QSharedPointer<SiteCookieRecord>> m_records;
    QMap<QString, QString> m_siteLoginUrls;
    QVector<QNetworkCookie> m_cookieList;
    LoginCookieTest m_loginTest;
    int m_handOffDelayMs = 2000;
};
