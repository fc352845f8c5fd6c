#include "platform/cef/QCefBuiltinPages.h"

#include "app/AppColor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

QString g_schemeName = QStringLiteral("cefview");

const QString kSettingsHost = QStringLiteral("settings");
const QString kClearDataPath = QStringLiteral("/clearBrowserData");
const QString kActionKey = QStringLiteral("action");

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QByteArray clearDataHtml(bool done)
{
    const QString cleared = QCoreApplication::translate("QCefBuiltinPages", "Browsing data cleared.");
    const QString question = QCoreApplication::translate(
        "QCefBuiltinPages", "Clear the cache, cookies and browsing history of the built-in browser? "
                            "You will be signed out of the sites you use in it.");
    const QString clear = QCoreApplication::translate("QCefBuiltinPages", "Clear");
    const QString title = QCoreApplication::translate("QCefBuiltinPages", "Clear browsing data");
    const QString body = done
        ? QStringLiteral("<p id=\"state\">%1</p>").arg(htmlEscaped(cleared))
        : QStringLiteral("<p>%1</p><p><a id=\"clear\" href=\"%2\">%3</a></p>")
              .arg(htmlEscaped(question),
                   htmlEscaped(QCefBuiltinPages::clearDataPage().toString() + QStringLiteral("?action=clear")),
                   htmlEscaped(clear));
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-family:sans-serif;margin:40px;color:#333333;}"
                          "a{display:inline-block;padding:8px 24px;border-radius:4px;"
                          "background:%3;color:%4;text-decoration:none;}"
                          "a:hover{background:%5;}</style></head>"
                          "<body><h2>%1</h2>%2</body></html>")
        .arg(htmlEscaped(title), body, AppColor::accent(), AppColor::instance()->appButtonText(),
             AppColor::accentHover())
        .toUtf8();
}

} // namespace

QCefBuiltinPages::QCefBuiltinPages(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
{
}

void QCefBuiltinPages::registerScheme(const QString &schemeName)
{
    g_schemeName = schemeName.toLower();
    QWebEngineUrlScheme scheme(g_schemeName.toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Local: no web page can load or link to these pages; only the program
    // opens them.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QString QCefBuiltinPages::schemeName()
{
    return g_schemeName;
}

QUrl QCefBuiltinPages::pageFor(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("chrome"), Qt::CaseInsensitive) == 0
        && url.host().compare(kSettingsHost, Qt::CaseInsensitive) == 0
        && url.path().compare(kClearDataPath, Qt::CaseInsensitive) == 0) {
        return clearDataPage();
    }
    return QUrl();
}

QUrl QCefBuiltinPages::clearDataPage()
{
    QUrl url;
    url.setScheme(g_schemeName);
    url.setHost(kSettingsHost);
    url.setPath(kClearDataPath);
    return url;
}

QUrl QCefBuiltinPages::clearDataDonePage()
{
    QUrl url = clearDataPage();
    url.setQuery(QStringLiteral("action=done"));
    return url;
}

bool QCefBuiltinPages::isClearDataPage(const QUrl &url)
{
    return url.scheme() == g_schemeName && url.host() == kSettingsHost && url.path() == kClearDataPath;
}

bool QCefBuiltinPages::isClearAction(const QUrl &url)
{
    return isClearDataPage(url) && QUrlQuery(url).queryItemValue(kActionKey) == QLatin1String("clear");
}

void QCefBuiltinPages::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    if (!isClearDataPage(url)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The page itself never clears anything: a load of the Clear address
    // that the view did not take over shows the question again.
    const bool done = QUrlQuery(url).queryItemValue(kActionKey) == QLatin1String("done");
    auto *buffer = new QBuffer(job);
    buffer->setData(clearDataHtml(done));
    buffer->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html"), buffer);
}
