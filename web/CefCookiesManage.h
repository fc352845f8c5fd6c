#pragma once

#include "web/SiteCookieService.h"

#include <QString>

// The cookie service of the embedded browser. It tells, for an address,
// whether the user is signed in on the site and with which cookie text (the
// engine wrapper sends that text with searches, parses and requests), and it
// runs the site log-in exchange: an engine operation parked on a site goes
// to the engine wrapper shortly after a page load shows the site's log-in
// cookies, and the native window is told which page to show.
class CefCookiesManage : public SiteCookieService
{
    Q_OBJECT
public:
    // Created on the first call; the browser context must exist by then for
    // the service to hear of page loads.
    static CefCookiesManage *instance();

    // Visits every cookie of the browser profile.
    void loadAllCookies();
    // True when the user is signed in on the address's site; cookies then
    // holds the cookie text the browser would send with a request to the
    // address (its own host and path; Secure ones only over https). On
    // false cookies is left as passed. Callable from any thread: it touches
    // no member but the log-in test.
    bool cookiesForUrl(const QString &url, QString &cookies);

    QString getCefCookiesInfo(const QString &host);
    bool allCookiesVisited() const { return m_allCookiesVisited; }

public slots:
    void onDownloadComplete(const QString &url);
    void onGetAllCookiesComplete();
    void onGetUrlCookiesComplete(const QString &url, const QString &Cookies);

private:
    CefCookiesManage();

    bool m_allCookiesVisited = false;
};
