#pragma once

#include "platform/cef/QCefConfig.h"

#include <QList>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QStringList>

class QCefBuiltinPages;
class QCoreApplication;
class QTimer;
class QUrl;
class QWebEngineCookieStore;
class QWebEngineDownloadItem;

// The browser context over Qt WebEngine: one per process, created after the
// application object, destroyed after the last view. The profile's cookie
// store is the source of truth for cookies; the context keeps a snapshot of
// it, fed by the store's change signals, that any thread may read. Page
// downloads go to the view whose page started them.
class QCefContext : public QObject
{
    Q_OBJECT
public:
    // Sets what Qt WebEngine needs before the application object exists:
    // the attributes, the built-in pages' scheme and every QTWEBENGINE_*
    // variable that the configuration asks for. Qt WebEngine's threads and
    // those of other services read the environment, so nothing changes it
    // once any thread may run: the context itself never does. Every remote
    // debugging switch leaves the browser's flags.
    static void prepareApplication(const QCefConfig &config = QCefConfig());

    // QTWEBENGINE_CHROMIUM_FLAGS as Qt WebEngine splits it into arguments,
    // and back.
    static QStringList splitChromiumFlags(const QString &text);
    static QString joinChromiumFlags(const QStringList &arguments);
    // A switch that opens the browser to remote debugging (a port, a pipe,
    // their address, the origins allowed to connect), in any spelling
    // Chromium reads.
    static bool isRemoteDebuggingSwitch(const QString &argument);
    // The arguments less those switches and a value given apart from one.
    static QStringList withoutRemoteDebugging(const QStringList &arguments);

    QCefContext(QCoreApplication *app, int argc, char **argv, const QCefConfig *config);
    ~QCefContext() override;

    static QCefContext *instance();
    const QCefConfig *cefConfig() const { return &m_config; }

    // The Chromium switches that were applied, in order ("name" or
    // "name=value").
    QStringList appliedSwitches() const { return m_appliedSwitches; }

    // Switches of the configuration that have no safe meaning here: they
    // would give any page the camera and microphone, other origins, or
    // remote debugging.
    static bool isSwitchRefused(const QString &name);
    // The switches of the configuration that are applied, as
    // appliedSwitches lists them.
    static QStringList switchesToApply(const QCefConfig &config);

    // Asks the store for every cookie it keeps (also those loaded from
    // disk); sGetAllCookiesComplete follows once they are in the snapshot.
    bool VisitAllCookies();
    // Answers, queued, through sGetUrlCookiesComplete with the cookies the
    // browser would send to url.
    bool VisitUrlCookies(const QString &url);
    // From any thread: the unexpired cookies whose domain is key (a leading
    // "." is ignored) or lies below it, as "name=value" joined by ";".
    QString getUrlCookiesCache(const QString &key) const;
    // From any thread: the unexpired cookies the browser would send to host
    // (the cookie's domain is the host or a parent of it; a host-only cookie
    // only to its own host). Nothing for an empty host.
    QList<QNetworkCookie> cookiesForHost(const QString &host) const;
    // From any thread: what the browser would send with a request to url
    // (RFC 6265): unexpired cookies whose domain matches the host, whose
    // path matches the path, Secure ones only over https; longer paths
    // first. Nothing for an address that is not http or https.
    QList<QNetworkCookie> cookiesForRequest(const QUrl &url) const;
    // "name=value" pairs joined by ";", as the engine sends them.
    static QString cookieText(const QList<QNetworkCookie> &cookies);
    // Deletes, through the store, every cookie whose domain is domain or
    // lies below it.
    void deleteCookiesOfDomain(const QString &domain);

    // Asynchronous, with no word of its end. The engine can leave a
    // navigation that starts while it runs unfinished for good (seen on a
    // busy machine, on the page that asked for it), so a page that
    // navigates after it asks once that navigation has finished.
    void clearHttpCache();
    // Every cookie and the visited links.
    void clearCookiesAndVisitedLinks();

signals:
    void sGetAllCookiesComplete();
    void sGetUrlCookiesComplete(const QString &url, const QString &cookies);

private:
    void connectCookieStore();
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);
    void onDownloadRequested(QWebEngineDownloadItem *item);
    QString cookieHeaderFor(const QUrl &url) const;

    QCefConfig m_config;
    QStringList m_appliedSwitches;
    QWebEngineCookieStore *m_cookieStore = nullptr;
    QCefBuiltinPages *m_builtinPages = nullptr;
    mutable QMutex m_cookieMutex;
    QList<QNetworkCookie> m_cookies;
    // A visit of all cookies is reported complete once the store's batch
    // has arrived (it comes in one go) or, for an empty store, after the
    // fallback wait.
    bool m_visitPending = false;
    QTimer *m_visitSettle = nullptr;
    QTimer *m_visitFallback = nullptr;
};
