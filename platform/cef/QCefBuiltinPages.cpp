#include "platform/cef/QCefBuiltinPages.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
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

// The program's own typeface, written into the page: the browser sees only
// the system's fonts, not those the program registers with Qt, and a page
// of this scheme has no origin of its own, so the browser refuses a font
// fetched from beside it (a font load is a cross-origin request, allowed
// only to the web's own schemes and data addresses).
const QStringList kPageFonts = {QStringLiteral("Poppins-Regular.ttf"), QStringLiteral("Poppins-Medium.ttf")};

QString fontFace(const QString &file, int weight)
{
    QFile font(QStringLiteral(":/font/") + file);
    if (!font.open(QIODevice::ReadOnly))
        return QString();
    // The resource holds WOFF or TrueType; the browser reads either from
    // what the bytes are, whatever the type named.
    return QStringLiteral("@font-face{font-family:'Poppins';font-weight:%1;src:url('data:font/woff;base64,%2');}")
        .arg(weight)
        .arg(QString::fromLatin1(font.readAll().toBase64()));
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
        : QStringLiteral("<p>%1</p><div class=\"actions\"><a id=\"clear\" href=\"%2\">%3</a></div>")
              // Japanese phrases kept whole, as in the program's own
              // dialogs: the browser would start a line with a particle.
              .arg(guardCjkLineBreaks(htmlEscaped(question)),
                   htmlEscaped(QCefBuiltinPages::clearDataPage().toString() + QStringLiteral("?action=clear")),
                   htmlEscaped(clear));
    // The look of the program's own dialogs: its typeface (Open Sans, then
    // the system's, where Poppins is missing), a 16-pixel title, 14-pixel
    // grey text and the button at the bottom right.
    const QString fonts = fontFace(kPageFonts.at(0), 400) + fontFace(kPageFonts.at(1), 500);
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>%6"
                          "html,body{margin:0;height:100%;}"
                          "body{box-sizing:border-box;padding:28px 32px 24px;display:flex;flex-direction:column;"
                          "font-family:'Poppins','Open Sans',sans-serif;font-size:14px;line-height:20px;"
                          "color:#6B6B6B;background:#FFFFFF;}"
                          "h2{margin:0 0 12px;font-size:16px;line-height:22px;font-weight:500;color:#101417;}"
                          "p{margin:0;}"
                          ".actions{margin-top:auto;padding-top:16px;text-align:right;}"
                          "a{display:inline-block;min-width:72px;text-align:center;padding:8px 24px;"
                          "border-radius:4px;font-weight:500;background:%3;color:%4;text-decoration:none;}"
                          "a:hover{background:%5;}</style></head>"
                          "<body><h2>%1</h2>%2</body></html>")
        .arg(htmlEscaped(title), body, AppColor::accent(), AppColor::instance()->appButtonText(),
             AppColor::accentHover(), fonts)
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
