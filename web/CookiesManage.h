#pragma once

#include "web/SiteCookieService.h"

#include <QString>

// The second cookie service: it keeps the sites' cookies in its own
// records, fed by its cookie slots, and when asked for a site reads the
// cookies the browser would send to that host. Its site log-in exchange
// hands a parked operation on only when one is parked and the site's
// record shows a log-in cookie. Its owner connects its slots.
class CookiesManage : public SiteCookieService
{
    Q_OBJECT
public:
    static CookiesManage *instance();

    // Always from the browser's cookie store (the records may hold cookies
    // of other hosts of the same domain key, or cookies since removed): what
    // it would send with a request to the address. cookies is emptied
    // whenever the answer is false.
    bool cookiesForUrl(const QString &url, QString &cookies);

public slots:
    void onDownloadComplete(const QString &url);

private:
    CookiesManage() = default;
};
