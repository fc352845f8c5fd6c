/*
 * Drives the two cookie services, CefCookiesManage and CookiesManage, with cookies from a local
 * server's pages, from the browser's cookie store and from direct calls. Cookies reach the shared
 * QCefContext some time after they are set, so the tests poll it before they ask a service. For
 * hand-offs, a test parks an operation with requestWebLogin(), reports a load end and lets the
 * delay run out before it counts signals. Services and store live for the whole run, so cookies
 * and parked operations carry over from one test function to the next.
 */
#include "platform/cef/QCefContext.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"
#include "web/CefCookiesManage.h"
#include "web/CefViewWidget.h"
#include "web/CookiesManage.h"
#include "web/PageType.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkCookie>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include <thread>

namespace {

constexpr int kLoadTimeoutMs = 30000;
// Given to both services as their delay. Tests that expect nothing more wait twice this long, 300
// ms, before they count.
constexpr int kHandOffMs = 150;

// Values that must never reach the log.
const char kLoginValue[] = "login-secret-7f3a";
const char kPrefValue[] = "pref-secret-91c2";

// Guards g_log: Qt calls the message handler on whichever thread logs.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // Held for the append only, so the output of the previous handler does not keep other
        // logging threads waiting.
        QMutexLocker locker(&g_logMutex);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Stands for the log-in test of both services: SID counts as signed in on any site, and PREF, LSID
// or PID alone do not.
bool isSid(const QString &, const QString &name)
{
    return name == QLatin1String("SID");
}

// An empty domain makes a host-only cookie: the store then takes the host from the origin passed
// along with it. A domain with a leading dot also covers the subdomains.
QNetworkCookie makeCookie(const QByteArray &name, const QByteArray &value, const QString &domain,
                          const QString &path = QStringLiteral("/"), bool secure = false)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(domain);
    cookie.setPath(path);
    cookie.setSecure(secure);
    return cookie;
}

} // namespace

// Cookies set by pages reach the cookie services through the browser's
// cookie store; a parked engine operation goes on after a load end shows the
// site's log-in cookie.
class TstBrowserCookies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void siteKeys_data();
    void siteKeys();
    void pageCookieIsSeenFromAnyThread();
    void parkedOperationFiresOnce_data();
    void parkedOperationFiresOnce();
    void loadEndWithoutParkedOperationHandsOnNothing();
    void googleSignInCountsAsYouTube_data();
    void googleSignInCountsAsYouTube();
    void siteLoginTable();
    void visitOfAllCookiesCompletes();
    void fileReaderMatchesDomains_data();
    void fileReaderMatchesDomains();
    void onlyTheRequestsOwnCookies_data();
    void onlyTheRequestsOwnCookies();
    void handOffCarriesTheParkedAddressCookies();
    void fileReaderHandOff_data();
    void fileReaderHandOff();
    void googleCookiesDeletedThroughTheStore();
    void noCookieValueInTheLog();

private:
    bool loadInView(const QString &url);
    void setStoreCookie(const QNetworkCookie &cookie, const QUrl &origin);

    TestServer m_server;
    QWidget m_window;
    // The window owns the view as its parent; the guarded pointer turns null when the view is
    // deleted.
    QPointer<CefViewWidget> m_view;
    CefCookiesManage *m_cookies = nullptr;
};

void TstBrowserCookies::initTestCase()
{
    // Installed before anything else, so that the log checked by the last test also holds what the
    // set-up writes.
    g_previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY(m_server.start());
    TestServer::Route login = TestServer::Route::text("<html><head><title>login</title></head><body>in</body></html>",
                                                      "text/html");
    // Neither cookie names a Domain, so both belong to the server's host alone; Path=/ makes them
    // valid for /plain as well.
    login.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray(QByteArray("SID=") + kLoginValue + "; Path=/")));
    login.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray(QByteArray("PREF=") + kPrefValue + "; Path=/")));
    m_server.setRoute(QStringLiteral("/login"), login);
    m_server.setRoute(QStringLiteral("/plain"),
                      TestServer::Route::text("<html><head><title>plain</title></head></html>", "text/html"));

    // Both services are shared instances, so the log-in test and the delay set here hold for all
    // the test functions.
    m_cookies = CefCookiesManage::instance();
    m_cookies->setLoginCookieTest(isSid);
    m_cookies->setHandOffDelay(kHandOffMs);
    CookiesManage::instance()->setLoginCookieTest(isSid);
    CookiesManage::instance()->setHandOffDelay(kHandOffMs);

    m_window.resize(640, 480);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    QCefSetting setting;
    m_view = new CefViewWidget(QString(), &setting, PAGE_BROWSER_TAB, &m_window);
    m_view->setGeometry(0, 0, 640, 480);
    m_view->show();
}

bool TstBrowserCookies::loadInView(const QString &url)
{
    // The spy is there before the navigation starts, so an early end is not missed. True says that
    // a load ended within 30 s, not that it succeeded.
    QSignalSpy finished(m_view.data(), &CefViewWidget::sLoadFinished);
    m_view->navigateToUrl(url);
    return finished.wait(kLoadTimeoutMs);
}

void TstBrowserCookies::setStoreCookie(const QNetworkCookie &cookie, const QUrl &origin)
{
    // The store works asynchronously: on return the cookie may not be visible yet, so callers poll
    // the context for it.
    QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, origin);
}

void TstBrowserCookies::siteKeys_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("subdomain") << "https://a.b.c/x" << "b.c";
    QTest::newRow("www and path") << "https://www.b.c/p/q.html" << "b.c";
    // The key comes from the host: a dot in the path or query plays no part.
    QTest::newRow("dot in query") << "https://www.b.c/watch?v=a.b" << "b.c";
    QTest::newRow("dot in path, no scheme") << "b.c/file.tar.gz" << "b.c";
    QTest::newRow("bare domain") << "youtube.com" << "youtube.com";
    QTest::newRow("single label") << "http://localhost/x.y" << "localhost";
    QTest::newRow("leading-dot cookie domain") << ".b.c" << "b.c";
}

void TstBrowserCookies::siteKeys()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    // Two steps: the host is taken out of the address first, then cut down to its key. Cutting the
    // whole address would let "v=a.b" decide.
    QCOMPARE(CefCookiesManage::domainKey(CefCookiesManage::hostOrText(address)), key);
}

void TstBrowserCookies::pageCookieIsSeenFromAnyThread()
{
    QVERIFY(loadInView(m_server.url(QStringLiteral("/login"))));
    QCefContext *context = QCefContext::instance();
    const QString expected = QStringLiteral("SID=") + kLoginValue;
    QTRY_VERIFY_WITH_TIMEOUT(context->getUrlCookiesCache(QStringLiteral(".0.1")).contains(expected), 5000);

    QString cookies;
    // Asks for another path than the one that set the cookies; with Path=/ they are sent there
    // too.
    QVERIFY(m_cookies->cookiesForUrl(m_server.url(QStringLiteral("/plain")), cookies));
    QVERIFY(cookies.contains(expected));
    QVERIFY(cookies.contains(QStringLiteral("PREF=") + kPrefValue));

    // The download manager's worker asks from its own thread.
    QString workerCache;
    QString workerCookies;
    bool workerSignedIn = false;
    // The worker writes to variables of this function by reference; the join below comes before
    // they are read, so no lock is needed.
    std::thread worker([&] {
        workerCache = context->getUrlCookiesCache(QStringLiteral(".0.1"));
        workerSignedIn = m_cookies->cookiesForUrl(m_server.url(QStringLiteral("/")), workerCookies);
    });
    worker.join();
    QVERIFY(workerCache.contains(expected));
    QVERIFY(workerSignedIn);
    QCOMPARE(workerCookies, cookies);

    // No log-in cookie for the site: false, and the text is left alone.
    QString untouched = QStringLiteral("as passed");
    // The engine's service writes to the text only when the site is signed in;
    // fileReaderMatchesDomains shows the other service clearing it.
    QVERIFY(!m_cookies->cookiesForUrl(QStringLiteral("https://nobody.invalid/"), untouched));
    QCOMPARE(untouched, QStringLiteral("as passed"));
}

void TstBrowserCookies::parkedOperationFiresOnce_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("page");       // expected toPage, 0 for none
    QTest::addColumn<bool>("downloading"); // expected toDownloadingWindow
    // The first four operations lead to a page, 2 or 4. The last one, 16, leads to the downloading
    // window and to no page.
    QTest::newRow("search") << 1 << 2 << false;
    QTest::newRow("parse") << 2 << 2 << false;
    QTest::newRow("parse url") << 4 << 2 << false;
    QTest::newRow("redirect parse") << 8 << 4 << false;
    QTest::newRow("reparse") << 16 << 0 << true;
}

void TstBrowserCookies::parkedOperationFiresOnce()
{
    QFETCH(int, op);
    QFETCH(int, page);
    QFETCH(bool, downloading);

    // Hand-offs of earlier load ends go first.
    QVERIFY(runTimersDueWithin(kHandOffMs * 2));
    // Dots in the queries: the site is still the host's.
    const QString loginUrl = m_server.url(QStringLiteral("/login?next=a.b&op=%1").arg(op));
    // Same host as the log-in address, so the load end of /login finds the record under which this
    // address was parked.
    const QString sourceUrl = m_server.url(QStringLiteral("/plain?v=x.y"));
    QSignalSpy webLogin(m_cookies, &CefCookiesManage::toWebLogin);
    QSignalSpy handed(m_cookies, &CefCookiesManage::toLinkMobileOpearate);
    QSignalSpy pages(m_cookies, &CefCookiesManage::toPage);
    QSignalSpy downloads(m_cookies, &CefCookiesManage::toDownloadingWindow);

    // "3;4" and 7 are passed through: the hand-off must give them back unchanged.
    m_cookies->requestWebLogin(loginUrl, sourceUrl, QStringLiteral("3;4"),
                               static_cast<CefCookiesManage::LinkmobileOperate>(op), 7);
    // Checked without waiting: the request for the log-in page is emitted inside the call itself.
    QCOMPARE(webLogin.count(), 1);
    QCOMPARE(webLogin.at(0).at(0).toString(), loginUrl);

    QSignalSpy finished(m_view.data(), &CefViewWidget::sLoadFinished);
    m_view->navigateToUrl(loginUrl);
    QVERIFY(finished.wait(kLoadTimeoutMs));
    QElapsedTimer sinceLoadEnd;
    sinceLoadEnd.start();
    // The load end itself must not hand on anything; it starts the delay.
    QCOMPARE(handed.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 5000);
    // The clock starts a little after the load end was noticed, and timers may be slightly early,
    // so 80 % of the delay, 120 ms, is enough.
    QVERIFY2(sinceLoadEnd.elapsed() >= kHandOffMs * 8 / 10, "handed on before the delay");
    const QList<QVariant> args = handed.at(0);
    QCOMPARE(args.at(0).toString(), sourceUrl);
    // The cookies are those the page has just set, not a state from the time of parking.
    QVERIFY(args.at(1).toString().contains(QStringLiteral("SID=") + kLoginValue));
    QCOMPARE(args.at(2).value<CefCookiesManage::LinkmobileOperate>(), op);
    QCOMPARE(args.at(3).toString(), QStringLiteral("3;4"));
    QCOMPARE(args.at(4).toInt(), 7);
    if (page) {
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), page);
    } else {
        QCOMPARE(pages.count(), 0);
    }
    QCOMPARE(downloads.count(), downloading ? 1 : 0);
    if (downloading)
        QCOMPARE(downloads.at(0).at(0).toString(), sourceUrl);

    // Once handed on the operation is gone.
    QVERIFY(runTimersDueWithin(kHandOffMs * 2));
    // A second hand-off from the same load end would have come within these 300 ms.
    QCOMPARE(handed.count(), 1);
    QVERIFY(!m_cookies->getCookieInfo(CefCookiesManage::hostOrText(sourceUrl))->hasOperation());
}

void TstBrowserCookies::loadEndWithoutParkedOperationHandsOnNothing()
{
    // Lets hand-offs of earlier load ends pass before the spies exist, as they would count as this
    // test's.
    QVERIFY(runTimersDueWithin(kHandOffMs * 2));
    QSignalSpy handed(m_cookies, &CefCookiesManage::toLinkMobileOpearate);
    QSignalSpy pages(m_cookies, &CefCookiesManage::toPage);
    QVERIFY(loadInView(m_server.url(QStringLiteral("/plain"))));
    // One hand-off is expected even here, as the server's host still has its SID cookie from
    // /login.
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 5000);
    // The idle record's hand-off carries no operation; the engine wrapper
    // does nothing with it and no page switch follows.
    QCOMPARE(handed.at(0).at(2).toInt(), 0);
    QVERIFY(handed.at(0).at(0).toString().isEmpty());
    QCOMPARE(pages.count(), 0);
}

void TstBrowserCookies::googleSignInCountsAsYouTube_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("fires");
    // The rows differ in where "google.com" stands: as the end of the host, in the query, and at
    // the start of a foreign host. The first alone counts.
    QTest::newRow("google sign-in") << "https://accounts.google.com/ServiceLogin?x=1" << true;
    QTest::newRow("google in the query only") << "https://evil.invalid/?next=google.com" << false;
    QTest::newRow("google as a prefix of another host") << "https://google.com.evil.invalid/" << false;
}

void TstBrowserCookies::googleSignInCountsAsYouTube()
{
    QFETCH(QString, loaded);
    QFETCH(bool, fires);
    // The site is signed in for every row, so that the loaded address alone decides whether the
    // operation goes on.
    setStoreCookie(makeCookie("SID", "yt-secret-55", QStringLiteral(".youtube.com")),
                   QUrl(QStringLiteral("https://www.youtube.com/")));
    QTRY_VERIFY(QCefContext::instance()->getUrlCookiesCache(QStringLiteral(".youtube.com")).contains("SID="));

    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abc");
    m_cookies->requestWebLogin(watch, watch, QStringLiteral("1;2"), CefCookiesManage::LinkParse, 9);
    QSignalSpy handed(m_cookies, &CefCookiesManage::toLinkMobileOpearate);
    // Reports the load end directly; no page is loaded, so the outcome does not hang on the
    // network.
    m_cookies->onDownloadComplete(loaded);
    QVERIFY(runTimersDueWithin(kHandOffMs * 2));
    // Idle hand-offs carry operation 0, so the total says nothing; only those with the parked
    // operation are counted.
    int parked = 0;
    for (const auto &args : handed)
        parked += args.at(2).toInt() == CefCookiesManage::LinkParse ? 1 : 0;
    QCOMPARE(parked, fires ? 1 : 0);
    // In the rows that do not fire the operation is still parked and would go off in a later test.
    m_cookies->getCookieInfo(QStringLiteral("youtube.com"))->resetOperation();
}

void TstBrowserCookies::siteLoginTable()
{
    // Of the five entries two survive, the pairs: the list of one, the bare 5 and the list of
    // three are skipped, and the number 1 becomes the key "1".
    m_cookies->onSitesLoginUrlInfo(
        QStringLiteral("[[\"youtube\", \"https://y.invalid/login\"], [\"x\"], 5, [\"a\", \"b\", \"c\"], [1, \"n\"]]"));
    QMap<QString, QString> expected{{"youtube", "https://y.invalid/login"}, {"1", "n"}};
    QCOMPARE(m_cookies->siteLoginUrls(), expected);
    // Text that is not JSON, or JSON that is not an array, leaves the table as it was instead of
    // emptying it.
    m_cookies->onSitesLoginUrlInfo(QStringLiteral("not json"));
    m_cookies->onSitesLoginUrlInfo(QStringLiteral("{\"youtube\": \"x\"}"));
    QCOMPARE(m_cookies->siteLoginUrls(), expected);
}

void TstBrowserCookies::visitOfAllCookiesCompletes()
{
    // Set up before the visit starts, so that a quick completion is not missed.
    QSignalSpy complete(QCefContext::instance(), &QCefContext::sGetAllCookiesComplete);
    m_cookies->loadAllCookies();
    QVERIFY(complete.wait(10000));
    QVERIFY(m_cookies->allCookiesVisited());
    // Leaves time for a second completion signal, which would be an error: one visit reports once.
    QVERIFY(runTimersDueWithin(300));
    QCOMPARE(complete.count(), 1);
}

void TstBrowserCookies::fileReaderMatchesDomains_data()
{
    // A data function runs once, before its first row, so the cookies are set a single time and
    // serve all the rows. Those of a.co.uk and b.co.uk share the key "co.uk", which makes them a
    // test of matching by host.
    setStoreCookie(makeCookie("SID", "a-secret-1", QString()), QUrl(QStringLiteral("https://a.co.uk/")));
    setStoreCookie(makeCookie("SID", "b-secret-2", QString()), QUrl(QStringLiteral("https://b.co.uk/")));
    setStoreCookie(makeCookie("SID", "p-secret-3", QStringLiteral(".example.org")),
                   QUrl(QStringLiteral("https://example.org/")));
    setStoreCookie(makeCookie("HID", "h-secret-4", QString()), QUrl(QStringLiteral("https://www.example.org/")));

    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("cookies");
    QTest::newRow("own host only, not the sibling") << "https://a.co.uk/x" << true << "SID=a-secret-1";
    QTest::newRow("sibling") << "https://b.co.uk/" << true << "SID=b-secret-2";
    QTest::newRow("parent-domain cookie") << "https://x.example.org/" << true << "SID=p-secret-3";
    QTest::newRow("domain cookie on its own domain") << "https://example.org/" << true << "SID=p-secret-3";
    QTest::newRow("no cookies there") << "https://c.co.uk/" << false << "";
    // Without a scheme this service finds no host in the address, and so no cookies.
    QTest::newRow("empty host") << "co.uk" << false << "";
    QTest::newRow("empty address") << "" << false << "";
}

void TstBrowserCookies::fileReaderMatchesDomains()
{
    QFETCH(QString, url);
    QFETCH(bool, signedIn);
    QFETCH(QString, cookies);
    QCefContext *context = QCefContext::instance();
    QTRY_COMPARE(context->cookiesForHost(QStringLiteral("b.co.uk")).size(), 1);
    QTRY_COMPARE(context->cookiesForHost(QStringLiteral("example.org")).size(), 1);
    // Two cookies here: the host's own HID, and the SID of the parent domain.
    QTRY_COMPARE(context->cookiesForHost(QStringLiteral("www.example.org")).size(), 2);

    // Unlike the engine's service, this one replaces the text even when it returns false: "stale"
    // must become empty.
    QString text = QStringLiteral("stale");
    QCOMPARE(CookiesManage::instance()->cookiesForUrl(url, text), signedIn);
    QCOMPARE(text, cookies);
}

void TstBrowserCookies::onlyTheRequestsOwnCookies_data()
{
    // The set covers the rules for sending a cookie: host-only or with a domain, Secure or not,
    // and a path of its own. The values differ, so a cookie from the wrong site shows in the
    // comparison.
    setStoreCookie(makeCookie("SID", "vid-1", QString()), QUrl(QStringLiteral("https://vidhost.co.uk/")));
    setStoreCookie(makeCookie("SID", "other-2", QString()), QUrl(QStringLiteral("https://othersite.co.uk/")));
    setStoreCookie(makeCookie("SID", "root-3", QStringLiteral(".rfc.test")), QUrl(QStringLiteral("https://rfc.test/")));
    setStoreCookie(makeCookie("SEC", "sec-4", QStringLiteral(".rfc.test"), QStringLiteral("/"), true),
                   QUrl(QStringLiteral("https://rfc.test/")));
    setStoreCookie(makeCookie("PID", "deep-5", QString(), QStringLiteral("/account")),
                   QUrl(QStringLiteral("https://www.rfc.test/account")));
    setStoreCookie(makeCookie("SID", "tls-6", QString(), QStringLiteral("/"), true),
                   QUrl(QStringLiteral("https://tls.test/")));

    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cookies"); // in the order sent; empty: not signed in
    QTest::addColumn<bool>("fileReaderToo"); // the second service agrees
    QTest::newRow("co.uk site gets its own") << "https://vidhost.co.uk/watch?v=1" << "SID=vid-1" << true;
    QTest::newRow("co.uk sibling gets its own") << "https://othersite.co.uk/" << "SID=other-2" << true;
    QTest::newRow("third co.uk site gets none") << "https://third.co.uk/" << "" << true;
    // For /account/settings, PID with path /account comes before SID with path /. SEC has a
    // matching path but is Secure, and the address is plain http.
    QTest::newRow("longer path first, no Secure over http")
        << "http://www.rfc.test/account/settings" << "PID=deep-5;SID=root-3" << true;
    QTest::newRow("Secure over https") << "https://www.rfc.test/account" << "PID=deep-5;SID=root-3;SEC=sec-4" << true;
    // "/accounts" starts with "/account", but the next character is "s" and not a slash, so PID is
    // not sent.
    QTest::newRow("path prefix not at a slash") << "https://www.rfc.test/accounts" << "SID=root-3;SEC=sec-4" << true;
    QTest::newRow("path is case-sensitive") << "https://www.rfc.test/Account" << "SID=root-3;SEC=sec-4" << true;
    QTest::newRow("host-only cookie not on the parent") << "https://rfc.test/account" << "SID=root-3;SEC=sec-4"
                                                         << true;
    // "evilrfc.test" ends in "rfc.test", but no dot stands before it, so it is another site.
    QTest::newRow("suffix without a dot") << "https://evilrfc.test/" << "" << true;
    // The site's one log-in cookie may not travel over http, so the site counts as not signed in
    // at this address.
    QTest::newRow("Secure log-in cookie over http") << "http://tls.test/" << "" << true;
    QTest::newRow("Secure log-in cookie over https") << "https://tls.test/" << "SID=tls-6" << true;
    QTest::newRow("other scheme") << "ftp://vidhost.co.uk/" << "" << true;
    // The engine's service takes a bare domain as a plain-http address.
    QTest::newRow("bare domain") << "vidhost.co.uk/watch" << "SID=vid-1" << false;
    // Taken as plain http by the engine's service, which then leaves the Secure cookie out; the
    // other service finds no host. Both say no.
    QTest::newRow("bare domain, Secure cookie") << "tls.test" << "" << true;
}

void TstBrowserCookies::onlyTheRequestsOwnCookies()
{
    QFETCH(QString, url);
    QFETCH(QString, cookies);
    QFETCH(bool, fileReaderToo);
    QCefContext *context = QCefContext::instance();
    // Three cookies, PID, SID and SEC: this lookup goes by host alone. Path and Secure are weighed
    // later, when the service has a whole address.
    QTRY_COMPARE(context->cookiesForHost(QStringLiteral("www.rfc.test")).size(), 3);
    QTRY_COMPARE(context->cookiesForHost(QStringLiteral("tls.test")).size(), 1);
    QTRY_COMPARE(context->cookiesForHost(QStringLiteral("othersite.co.uk")).size(), 1);

    // Every signed-in row expects at least its log-in cookie, so an empty expectation stands for
    // "not signed in".
    const bool signedIn = !cookies.isEmpty();
    QString text = QStringLiteral("as passed");
    QCOMPARE(m_cookies->cookiesForUrl(url, text), signedIn);
    QCOMPARE(text, signedIn ? cookies : QStringLiteral("as passed"));

    if (fileReaderToo) {
        text = QStringLiteral("stale");
        // The same address must give the same cookies in the same order; when not signed in, this
        // service leaves an empty text.
        QCOMPARE(CookiesManage::instance()->cookiesForUrl(url, text), signedIn);
        QCOMPARE(text, cookies);
    }
}

void TstBrowserCookies::handOffCarriesTheParkedAddressCookies()
{
    // A value of its own: an earlier test left SID=vid-1, and the store
    // reports the old one's removal and the new one's arrival later on.
    setStoreCookie(makeCookie("SID", "vid-7", QString()), QUrl(QStringLiteral("https://vidhost.co.uk/")));
    setStoreCookie(makeCookie("SID", "other-2", QString()), QUrl(QStringLiteral("https://othersite.co.uk/")));
    // Waits for the value, not just the count: with the old SID=vid-1 still there the count would
    // already be 1.
    QTRY_VERIFY(QCefContext::instance()->cookiesForHost(QStringLiteral("vidhost.co.uk")).size() == 1
                && QCefContext::instance()->cookiesForHost(QStringLiteral("vidhost.co.uk")).first().value() == "vid-7");
    QTRY_COMPARE(QCefContext::instance()->cookiesForHost(QStringLiteral("othersite.co.uk")).size(), 1);
    // Hand-offs still due from earlier tests must not be counted by the spy below.
    QVERIFY(runTimersDueWithin(kHandOffMs * 2));

    // Both sites share one record (its domain key is co.uk): a load end on
    // the other site hands the operation on, with the cookies of its own
    // address only.
    const QString watch = QStringLiteral("https://vidhost.co.uk/watch?v=7");
    m_cookies->requestWebLogin(watch, watch, QStringLiteral("1;2"), CefCookiesManage::LinkParse, 11);
    QSignalSpy handed(m_cookies, &CefCookiesManage::toLinkMobileOpearate);
    m_cookies->onDownloadComplete(QStringLiteral("https://othersite.co.uk/home"));
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 5000);
    QCOMPARE(handed.at(0).at(0).toString(), watch);
    // The load end came from othersite.co.uk, yet its SID=other-2 must not appear here: the
    // cookies are looked up for the parked address.
    QCOMPARE(handed.at(0).at(1).toString(), QStringLiteral("SID=vid-7"));
    QCOMPARE(handed.at(0).at(2).toInt(), int(CefCookiesManage::LinkParse));
}

void TstBrowserCookies::fileReaderHandOff_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("park");
    QTest::addColumn<bool>("fires");
    // A hand-off of this service needs both a log-in cookie and a parked operation. Unlike the
    // engine's service, it sends nothing for an idle record.
    QTest::newRow("parked, signed in") << "https://m.site-one.invalid/home" << true << true;
    QTest::newRow("signed in, nothing parked") << "https://m.site-one.invalid/home" << false << false;
    // Signed in and parked like the first row, but this site is left out of the hand-off.
    QTest::newRow("mixcloud never") << "https://www.mixcloud.com/" << true << false;
}

void TstBrowserCookies::fileReaderHandOff()
{
    QFETCH(QString, loaded);
    QFETCH(bool, park);
    QFETCH(bool, fires);
    CookiesManage *reader = CookiesManage::instance();
    // Cookies are given to the service directly, without the store, so they are there at once and
    // need no polling.
    reader->onCookieAdded(makeCookie("SID", "r-secret-5", ".site-one.invalid"));
    reader->onCookieAdded(makeCookie("SID", "r-secret-6", ".mixcloud.com"));
    // The maker's own cookies are not a site's.
    reader->onCookieAdded(makeCookie("SID", "m-secret-0", ".api.velkora.example"));
    QVERIFY(reader->getCookieInfo(QStringLiteral("velkora.example"))->cookies().isEmpty());
    const QString source = CefCookiesManage::hostWithin(CefCookiesManage::hostOf(loaded), "mixcloud.com")
        ? QStringLiteral("https://www.mixcloud.com/show/")
        : QStringLiteral("https://site-one.invalid/video/1");
    if (park)
        reader->requestWebLogin(loaded, source, QStringLiteral("5"), CefCookiesManage::LinkReparse, -1);
    QSignalSpy handed(reader, &CookiesManage::toLinkMobileOpearate);
    QSignalSpy downloads(reader, &CookiesManage::toDownloadingWindow);
    reader->onDownloadComplete(loaded);
    // Waits out the whole delay in every row, since the rows that expect no hand-off have no
    // signal to wait for.
    QVERIFY(runTimersDueWithin(kHandOffMs * 2));
    QCOMPARE(handed.count(), fires ? 1 : 0);
    if (fires) {
        QCOMPARE(handed.at(0).at(0).toString(), source);
        QCOMPARE(handed.at(0).at(1).toString(), QStringLiteral("SID=r-secret-5"));
        // A reparse goes on in the downloading window, as it does in the engine's service.
        QCOMPARE(downloads.count(), 1);
    }
    // The mixcloud row leaves its operation parked; both records are cleared so that nothing is
    // left for later load ends.
    reader->getCookieInfo(CefCookiesManage::hostOf(loaded))->resetOperation();
    reader->getCookieInfo(CefCookiesManage::hostOf(source))->resetOperation();
}

void TstBrowserCookies::googleCookiesDeletedThroughTheStore()
{
    // Three cases for the deletion: a cookie of the whole domain, a host-only one on a subdomain,
    // and one on a host that merely ends in the same letters.
    setStoreCookie(makeCookie("NID", "g-secret-7", QStringLiteral(".google.com")),
                   QUrl(QStringLiteral("https://www.google.com/")));
    setStoreCookie(makeCookie("LSID", "g-secret-8", QString()), QUrl(QStringLiteral("https://accounts.google.com/")));
    setStoreCookie(makeCookie("KEEP", "k-secret-9", QString()), QUrl(QStringLiteral("https://notgoogle.com/")));
    QCefContext *context = QCefContext::instance();
    QTRY_VERIFY(context->getUrlCookiesCache(QStringLiteral(".google.com")).contains("LSID="));
    // KEEP must be seen before the deletion, or finding it afterwards would not show that it was
    // spared.
    QTRY_VERIFY(!context->getUrlCookiesCache(QStringLiteral(".notgoogle.com")).isEmpty());

    m_cookies->deleteGoogleCookies();
    // The deletion goes through the store too, so its effect is polled for.
    QTRY_VERIFY(context->getUrlCookiesCache(QStringLiteral(".google.com")).isEmpty());
    QVERIFY(!context->getUrlCookiesCache(QStringLiteral(".notgoogle.com")).isEmpty());
    // This cookie was set by googleSignInCountsAsYouTube, which runs earlier. Google counts as
    // YouTube for a log-in, but not for the deletion.
    QVERIFY(!context->getUrlCookiesCache(QStringLiteral(".youtube.com")).isEmpty());
}

void TstBrowserCookies::noCookieValueInTheLog()
{
    // Declared last among the test slots and so run last, when the log holds the messages of all
    // the others.
    QMutexLocker locker(&g_logMutex);
    // An empty log would pass the search below without proving anything, for instance if the
    // handler had not been installed.
    QVERIFY(!g_log.isEmpty());
    // Values from each way in: page headers, the store, and direct calls to the service. They are
    // distinctive enough not to turn up in a message by chance.
    for (const char *secret : {kLoginValue, kPrefValue, "yt-secret-55", "a-secret-1", "p-secret-3", "r-secret-5",
                               "g-secret-7", "vid-1", "vid-7", "deep-5"}) {
        for (const QString &line : qAsConst(g_log))
            QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(QStringLiteral("logged: ") + line));
    }
}

// Supplies the one browser context that QCefContext::instance() returns throughout these tests.
VELKORA_WEB_TEST_MAIN(TstBrowserCookies)

#include "tst_browser_cookies.moc"
