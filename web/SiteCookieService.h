#pragma once

#include "web/SiteCookieRecord.h"

#include <QMap>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVector>

// What the two cookie services share: a record per site (domain key) fed by
// the cookie slots, the engine's table of site log-in pages, and the site
// log-in exchange: an engine operation parked on a site until the user has
// signed in there, then handed to the engine wrapper with the site's
// cookies, and the native window told which page to show. The services
// differ in where a site's cookies are read from and in when a page load
// hands a parked operation on.
class SiteCookieService : public QObject
{
    Q_OBJECT
public:
    // Parked engine operations. The engine wrapper compares values; the
    // page switch after a hand-off tests bits.
    enum LinkmobileOperate {
        LinkSearch = 1,
        LinkParse = 2,
        LinkParseUrl = 4,
        LinkRedirectParse = 8,
        LinkReparse = 16,
        // The names the engine wrapper uses for the same values.
        Search = LinkSearch,
        Parse = LinkParse,
        ParseWithOptions = LinkParseUrl,
        ParsePanel = LinkRedirectParse,
        Reparse = LinkReparse,
    };
    Q_ENUM(LinkmobileOperate)

    // Parks an operation on sourceUrl for the sites of url and sourceUrl
    // and asks for the log-in page url.
    void requestWebLogin(const QString &url, const QString &sourceUrl, const QString &param, LinkmobileOperate op,
                         int callbackId);
    // Deletes Google's cookies through the browser's cookie store.
    void deleteGoogleCookies();

    static QString appendListItem(const QString &item, QString &list);
    static QString appendListNumber(int n, QString &list);

    QSharedPointer<SiteCookieRecord> getCookieInfo(const QString &text);
    QMap<QString, QString> siteLoginUrls() const { return m_siteLoginUrls; }

    // Site of a text: with one dot-separated part the text itself, else the
    // last two parts (the last cut before its first "/").
    static QString domainKey(const QString &text);
    // The parsed host of an address, every "www." removed; empty without one.
    static QString hostOf(const QString &url);
    // The host, or for a text without a scheme (a bare domain) the host it
    // names.
    static QString hostOrText(const QString &url);
    // The address a cookie request is for; a bare domain (no scheme) is an
    // http address of that host.
    static QUrl requestUrl(const QString &url);
    // The host is the domain or lies below it.
    static bool hostWithin(const QString &host, const QString &domain);
    // Adds the engine's site log-in addresses, a JSON array of
    // [domain, address] pairs, to urls; anything else is ignored.
    static void readSiteLoginUrls(const QString &json, QMap<QString, QString> &urls);
    // Where a handed-off operation takes the window: page 2 or 4, -1 for the
    // downloading window, 0 for nowhere.
    static int pageForOperation(int op);

    // Defaults to the engine library's log-in cookie test.
    void setLoginCookieTest(LoginCookieTest test);
    // The wait between a load end and the hand-off (2000 ms).
    void setHandOffDelay(int ms) { m_handOffDelayMs = ms; }

signals:
    void toWebLogin(const QString &url);
    void toPage(int page);
    void toLinkMobileOpearate(const QString &webUrl, const QString &cookies,
                              SiteCookieService::LinkmobileOperate op, const QString &param, int oldCallbackId);
    void toDownloadingWindow(const QString &sourceUrl);

public slots:
    void onSitesLoginUrlInfo(const QString &json);
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);

protected:
    SiteCookieService();

    const LoginCookieTest &loginTest() const { return m_loginTest; }
    bool isLoginCookie(const QString &domain, const QString &name) const;
    // After the hand-off delay: the record's parked operation goes to the
    // engine wrapper with cookies, the window is told where to go, and the
    // operation is cleared.
    void scheduleHandOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies);

private:
    void handOff(const QSharedPointer<SiteCookieRecord> &record, const QString &cookies);

    QMutex m_recordsLock;
    QMap<QString, QSharedPointer<SiteCookieRecord>> m_records;
    QMap<QString, QString> m_siteLoginUrls;
    QVector<QNetworkCookie> m_cookieList;
    LoginCookieTest m_loginTest;
    int m_handOffDelayMs = 2000;
};
