/*
 * Turns C++ calls into short JavaScript calls and sends them through CefBridge to the in-app
 * pages. Ready flags gate most of them: a call that comes too early is dropped, except that
 * searchResult and gtagClientEvent keep their script until the matching setter reports the page
 * ready. Text arguments are escaped and JSON is parsed and rewritten before it becomes part of a
 * script. The flags and waiting scripts are shared by all functions here and have no lock.
 */
#include "web/WebFunctions.h"

#include "app/AppInfo.h"
#include "web/CefBridge.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// Set and read on the GUI thread only.
bool g_searchPageReady = false;
bool g_homePageReady = false;
bool g_sitesPageReady = false;
bool g_userPageReady = false;
// Each waiting script is a single slot, not a queue: a later call replaces the earlier one. Empty
// means nothing is waiting.
QString g_pendingSearchScript;
QString g_pendingSitesScript;

// The quote given to escapeJsString must be the one that delimits the literal in the script
// template; the other kind is left unescaped.
const QChar kDouble = QLatin1Char('"');
const QChar kSingle = QLatin1Char('\'');

// Every page function goes only to views that show the page host.
void runInApp(int pageType, const QString &js)
{
    // Without a bridge the script is silently dropped; callers get no result.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(-1, pageType, js, false, CefBridge::PageHostOnly);
}

void runInAllTabs(const QString &js)
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJs(PAGE_BROWSER_TAB, js, true, CefBridge::PageHostOnly);
}

// The results are string constants, fit both for a %s in the log and as JavaScript text.
const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

QString escapeJsString(const QString &text, QChar quote)
{
    QString out;
    out.reserve(text.size());
    // A single pass over the input, so backslashes added here are not escaped again. With a single
    // quote as delimiter, it's becomes it\'s; with a double quote it stays as it is.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == quote) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\r') {
            out += QLatin1String("\\r");
        } else if (u == '\t') {
            out += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

bool reserializeJson(const QString &json, QString *out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return false;
    // In valid JSON the two separators replaced below can occur only inside strings, so replacing
    // them throughout the text doesn't alter its structure.
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    // Legal inside JSON strings, but older script engines end a line there.
    text.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    text.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    *out = text;
    return true;
}

void setSearchPageReady(bool ready)
{
    g_searchPageReady = ready;
    qDebug("[setSearchPageReady] %s", boolText(ready));
    // The script is cleared once sent, so a second ready report doesn't repeat it. Reporting not
    // ready leaves a waiting script in place.
    if (ready && !g_pendingSearchScript.isEmpty()) {
        runInApp(PAGE_SEARCH, g_pendingSearchScript);
        g_pendingSearchScript.clear();
    }
}

void setSitesPageReady(bool ready)
{
    g_sitesPageReady = ready;
    qDebug("[setSitesPageReady] %s", boolText(ready));
    if (ready && !g_pendingSitesScript.isEmpty()) {
        runInApp(PAGE_SITES, g_pendingSitesScript);
        runInAllTabs(g_pendingSitesScript);
        g_pendingSitesScript.clear();
    }
}

void setHomePageReady(bool ready)
{
    g_homePageReady = ready;
    qDebug("[setHomePageReady] %s", boolText(ready));
}

void setUserPageReady(bool ready)
{
    g_userPageReady = ready;
    qDebug("[setUserPageReady] %s", boolText(ready));
}

bool isSearchPageReady()
{
    return g_searchPageReady;
}

bool isHomePageReady()
{
    return g_homePageReady;
}

bool isSitesPageReady()
{
    return g_sitesPageReady;
}

bool isUserPageReady()
{
    return g_userPageReady;
}

// The name goes into the script unescaped, so pass only plain constants without quotes or
// backslashes, as the four callers do. Before the user page is ready the request is lost.
static void userDialog(const char *which)
{
    if (g_userPageReady)
        runInApp(PAGE_USER, QStringLiteral("window.userDialog('%1');").arg(QLatin1String(which)));
}

void userDialogLogin()
{
    userDialog("login");
}

void userDialogLogout()
{
    userDialog("logout");
}

void userDialogUserCenter()
{
    userDialog("userCenter");
}

void userDialogAbout()
{
    userDialog("about");
}

void reloadUserPage()
{
    if (g_userPageReady)
        runInApp(PAGE_USER, QStringLiteral("window.userReload();"));
}

void userReload()
{
    if (g_searchPageReady)
        runInApp(PAGE_USER, QStringLiteral("window.userReload()"));
}

void progress(int value)
{
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, QStringLiteral("window.progress(%1)").arg(QString::number(value)));
}

void downloadDefaultQuality(int quality)
{
    // The number goes in quotes, so the page receives a string, whereas progress passes a bare
    // number.
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, QStringLiteral("window.downloadDefaultQuality(\"%1\");").arg(QString::number(quality)));
}

void downloadSubtitles(const QString &language)
{
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, QStringLiteral("window.downloadSubtitles(\"%1\");").arg(escapeJsString(language, kDouble)));
}

void downloadLocation(const QString &path)
{
    // Escaping matters for Windows paths: C:\Videos is sent as 'C:\\Videos'. With a single
    // backslash the script would read \V as an escape and lose the backslash.
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, QStringLiteral("window.downloadLocation('%1');").arg(escapeJsString(path, kSingle)));
}

void imageTip(const QString &text)
{
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, QStringLiteral("window.imageTip(\"%1\");").arg(escapeJsString(text, kDouble)));
}

void versionCode()
{
    if (!g_searchPageReady)
        return;
    // The web version is a build number; anything else would not be one.
    bool ok = false;
    // The whole text must be an integer: "120" passes, "1.20" sets ok to false and nothing is
    // sent. The script gets the number printed anew, not the original text.
    const qlonglong version = AppInfo::instance()->webVersion().toLongLong(&ok);
    if (ok)
        runInApp(PAGE_SEARCH, QStringLiteral("window.versionCode(%1)").arg(QString::number(version)));
}

void searchResult(const QString &text)
{
    // Built before the check because both branches need it. Only the latest result survives until
    // the page is ready.
    const QString js = QStringLiteral("window.searchResult(\"%1\");").arg(escapeJsString(text, kDouble));
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, js);
    else
        g_pendingSearchScript = js;
}

void saveLocation(const QString &path)
{
    const QString js = QStringLiteral("window.saveLocation(\"%1\");").arg(escapeJsString(path, kDouble));
    // The two checks are independent: both pages may get the call, or neither, and then it is not
    // kept for later.
    if (g_searchPageReady)
        runInApp(PAGE_SEARCH, js);
    if (g_homePageReady)
        runInApp(PAGE_HOME, js);
}

void changeLocation(const QString &path, int n)
{
    CefBridge *bridge = CefBridge::instance();
    if (!g_searchPageReady || !bridge)
        return;
    // The target is whichever page the bridge reports as current. Both values go into one arg
    // call, which fills the markers in a single pass; with chained calls a path containing %2
    // would have the number put into it.
    bridge->runJs(bridge->currentPage(),
                  QStringLiteral("window.changeLocation('%1', %2);").arg(escapeJsString(path, kSingle), QString::number(n)),
                  false, CefBridge::PageHostOnly);
}

void popup(const QString &a, const QString &b)
{
    // No ready flag is checked here. Both texts again go into one arg call, so a %2 inside the
    // first stays as it is.
    runInApp(PAGE_UPDATE,
             QStringLiteral("window.popup(\"%1\",\"%2\");").arg(escapeJsString(a, kDouble), escapeJsString(b, kDouble)));
}

void hideAdult(bool hide)
{
    if (!g_sitesPageReady)
        return;
    // The value is quoted, so the page gets the text 'true' or 'false', not a boolean.
    const QString js = QStringLiteral("window.hideAdult('%1');").arg(QLatin1String(boolText(hide)));
    qDebug() << "[hideAdult] " << js;
    runInAllTabs(js);
    runInApp(PAGE_SITES, js);
}

void adultContent()
{
    if (!g_searchPageReady)
        return;
    const QString js = QStringLiteral("window.adultContent();");
    runInAllTabs(js);
    runInApp(PAGE_SITES, js);
}

void gtagClientEvent(const QStringList &args)
{
    QStringList quoted;
    // The arguments a and it's give window.gtagClientEvent('a', 'it\'s'); an empty list gives a
    // call without arguments.
    for (const QString &arg : args)
        quoted.append(kSingle + escapeJsString(arg, kSingle) + kSingle);
    const QString js = QStringLiteral("window.gtagClientEvent(%1)").arg(quoted.join(QStringLiteral(", ")));
    if (g_sitesPageReady)
        runInApp(PAGE_SITES, js);
    else
        g_pendingSitesScript = js;
}

void getUserInfo(const QString &json)
{
    if (!g_sitesPageReady || json.isEmpty())
        return;
    QString object;
    // reserializeJson accepts arrays too, so the second parse is what turns away input such as
    // [1].
    if (!reserializeJson(json, &object) || !QJsonDocument::fromJson(json.toUtf8()).isObject())
        return;
    // Inserted without quotes: the compact JSON is itself a JavaScript object literal.
    const QString js = QStringLiteral("window.getUserInfo(%1)").arg(object);
    runInApp(PAGE_SITES, js);
    runInApp(PAGE_HELP, js);
}
