#include "app/UrlHelpers.h"

#include "app/SiteDomains.h"
#include "engine/Zarovudoridera.h"

#include <QDebug>
#include <QHash>
#include <QMap>
#include <QUrl>
#include <QUrlQuery>
#include <QRegExp>

#include <algorithm>
#include <climits>

namespace {

// The last group may match nothing, so it refuses no address: the prefix and one word character
// decide.
const char kAddressPattern[] = "^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)";
const char kStrictAddressPattern[] = "^((http|https|ftp)://|www\\.)[a-zA-Z0-9\\-]+(\\.[a-zA-Z0-9\\-]+)+([/?].*)?$";
// Must stay the beginning of what buildDownloadParam appends first, or stripDownloadParam no
// longer finds the place to cut.
const char kQualityMarker[] = "\"quality";

// Built during static initialisation: the functions that use these two must not be called from
// another source file's static initialisers.
const QString tikTok = QLatin1String(SiteDomains::kTikTokDomain);
const QString youTube = QLatin1String(SiteDomains::kYouTubeDomain);

bool matchesAddressPattern(const QString &text)
{
    // The pattern object is local because QRegExp keeps the state of its last match; one shared
    // between threads would need a lock.
    QRegExp pattern(QLatin1String(kAddressPattern), Qt::CaseInsensitive, QRegExp::RegExp);
    return pattern.indexIn(text) == 0;
}

bool hasSpaceOrLineFeed(const QString &text)
{
    return text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('\n'));
}

// Splits pasted text at the separators and white space, keeping the valid
// addresses in input order.
QStringList validParts(QString text, bool fullSeparatorSet)
{
    QString separators = QStringLiteral("|,\n");
    if (fullSeparatorSet)
        separators += QStringLiteral(";") + QChar(0xFF0C) + QChar(0x3002) + QChar(0x3001);
    for (QChar &c : text) {
        if (separators.contains(c))
            c = QLatin1Char(' ');
    }
    QStringList result;
    // Splitting an empty text would give one empty part; SkipEmptyParts makes that no part at all.
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (isValidUrl(part))
            result << part;
    }
    return result;
}

// Each once, in ascending order of the texts.
QStringList uniqueSorted(const QStringList &addresses)
{
    QMap<QString, bool> unique;
    for (const QString &address : addresses)
        unique.insert(address, true);
    return unique.keys();
}

const QStringList &landingEndings()
{
    // Built on the first call and shared from then on; C++ makes this initialisation run once even
    // when threads meet here.
    static const QStringList endings = [] {
        QStringList list{
            QStringLiteral(".com"), QStringLiteral(".net"), QStringLiteral(".cc"), QStringLiteral(".org"),
            QStringLiteral(".gov"), QStringLiteral(".edu"), QStringLiteral(".biz"), QStringLiteral(".xyz"),
            QStringLiteral(".top"), QStringLiteral(".tv"), QStringLiteral(".fm"), QStringLiteral(".at"),
            QStringLiteral(".io"), QStringLiteral(".ai"), QStringLiteral(".to"), QStringLiteral(".tube"),
            QStringLiteral(".cn"), QStringLiteral(".ru"), QStringLiteral(".de"), QStringLiteral(".it"),
            QStringLiteral(".fr"), QStringLiteral(".us"), QStringLiteral(".uk"), QStringLiteral(".jp"),
            QStringLiteral("/cn"), QStringLiteral("/en"), QStringLiteral("/jp"), QStringLiteral("/hk"),
            QStringLiteral("/sg"), QStringLiteral("/au"), QStringLiteral("/fr"), QStringLiteral("/de"),
            QStringLiteral("/ru"), QStringLiteral("/it"), QStringLiteral("/br"), QStringLiteral("/pt"),
            QStringLiteral("/pl"), QStringLiteral("/ko"), QStringLiteral("/explore"), QStringLiteral("/foryou"),
            QStringLiteral("/gaming"), QStringLiteral("/start"), QStringLiteral("/upload"),
            QStringLiteral("/account"), QStringLiteral("/about"), QStringLiteral("/friends"),
            QStringLiteral("/messages"), QStringLiteral("/feedback"), QStringLiteral("/following"),
            QStringLiteral("index.html")};
        const QString channel = QStringLiteral("user/") + QLatin1String(SiteDomains::kYouTubeLandingChannel);
        list << channel << channel + QStringLiteral("/videos") << channel + QStringLiteral("/playlists")
             << channel + QStringLiteral("/community") << channel + QStringLiteral("/channels");
        list << tikTok + QStringLiteral("/foryou");
        // isContentPageUrl compares with a lower-cased address: an ending that kept a capital, as
        // a channel name may have, would never match.
        for (QString &ending : list)
            ending = ending.toLower();
        return list;
    }();
    return endings;
}

} // namespace

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool acceptWebAddress(const QString &address, const char *tag)
{
    if (isWebAddress(address))
        return true;
    qDebug().noquote() << QStringLiteral("[%1] refused an address of scheme").arg(QLatin1String(tag))
                       << QUrl(address, QUrl::TolerantMode).scheme().toLower();
    return false;
}

bool isValidUrl(QString text)
{
    // The trimming works on this function's copy: after a true answer the caller's text may still
    // have white space around it.
    text = text.trimmed();
    if (hasSpaceOrLineFeed(text))
        return false;
    return matchesAddressPattern(text);
}

bool isUrlLike(QString text)
{
    return matchesAddressPattern(text);
}

bool isStrictUrl(QString text)
{
    text = text.trimmed();
    if (text.isEmpty() || hasSpaceOrLineFeed(text))
        return false;
    QRegExp pattern(QLatin1String(kStrictAddressPattern), Qt::CaseInsensitive, QRegExp::RegExp);
    return pattern.exactMatch(text);
}

QStringList extractValidUrls(QString text)
{
    // With the short separator set, ";" and the full-width marks stay part of an address.
    return uniqueSorted(validParts(text, false));
}

QStringList extractDownloadUrls(QString text, QString *firstListUrl)
{
    QStringList singles;
    // firstListUrl is written at the first list or mixed address and otherwise left untouched, so
    // the caller sets it beforehand to tell "none found".
    bool reported = false;
    for (const QString &address : validParts(text, true)) {
        if (!isSearchListUrl(address) && !isSearchMixedUrl(address)) {
            singles << address;
        } else if (firstListUrl && !reported) {
            *firstListUrl = address;
            reported = true;
        }
    }
    return uniqueSorted(singles);
}

QStringList classifyUrls(QString text, QStringList *listUrls, QStringList *mixedUrls)
{
    if (listUrls)
        listUrls->clear();
    QStringList singles;
    for (const QString &address : validParts(text, true)) {
        // Asked before the list tests, so an address that passes both counts as mixed. When the
        // matching out-list is null the address is dropped, not returned as a single item.
        if (isSearchMixedUrl(address)) {
            if (mixedUrls)
                *mixedUrls << address;
        } else if (isSearchListUrl(address) || isTikTokTagUrl(address) || isYouTubeHistoryUrl(address)
                   || isTikTokPlaylistUrl(address) || isTikTokUserUrl(address)) {
            if (listUrls)
                *listUrls << address;
        } else {
            singles << address;
        }
    }
    return uniqueSorted(singles);
}

QStringList inTextOrder(const QStringList &addresses, QString text)
{
    QHash<QString, int> firstPlace;
    const QStringList parts = validParts(text, true);
    // Runs backwards because insert() replaces: for the parts a, b, a it stores a at 2, b at 1,
    // then a at 0, which leaves the first place of each.
    for (int i = parts.size() - 1; i >= 0; --i)
        firstPlace.insert(parts.at(i), i);
    QStringList ordered = addresses;
    // Addresses the text does not name all get INT_MAX and compare equal; the stable sort is what
    // keeps them in their own order at the end.
    std::stable_sort(ordered.begin(), ordered.end(), [&firstPlace](const QString &a, const QString &b) {
        return firstPlace.value(a, INT_MAX) < firstPlace.value(b, INT_MAX);
    });
    return ordered;
}

bool isSearchListUrl(QString address)
{
    return Zarovudoridera::instance()->isSearchlistUrl(address);
}

bool isSearchMixedUrl(QString address)
{
    return Zarovudoridera::instance()->isSearchMixedUlr(address);
}

bool isTikTokPlaylistUrl(QString address)
{
    return isValidUrl(address) && address.contains(tikTok + QLatin1Char('/'))
        && address.contains(QLatin1String("/playlist"));
}

bool isTikTokUserUrl(QString address)
{
    // A video's address carries its user's name as well, hence the "/video/" exclusion. Unlike
    // isValidUrl, contains() heeds case.
    return isValidUrl(address) && address.contains(tikTok + QLatin1String("/@"))
        && !address.contains(QLatin1String("/video/"));
}

bool isTikTokTagUrl(QString address)
{
    return address.contains(tikTok + QLatin1String("/tag/"));
}

bool isTikTokSearchUrl(QString address)
{
    return address.contains(tikTok + QLatin1String("/search")) && address.contains(QLatin1String("q="));
}

// A query after the word defeats the match: the last part is then "history?x=1", not "history".
bool isYouTubeHistoryUrl(QString address)
{
    if (!address.contains(youTube))
        return false;
    // The text after the last "/"; an address ending in "/" has none.
    return address.mid(address.lastIndexOf(QLatin1Char('/')) + 1) == QLatin1String("history");
}

bool isYouTubeUrl(QString address)
{
    return address.contains(QLatin1String(SiteDomains::kYouTubeHost));
}

bool isInstagramUrl(QString address)
{
    return address.contains(QLatin1String(SiteDomains::kInstagramHost));
}

bool isContentPageUrl(QString address)
{
    const QString lower = address.toLower();
    if (lower.contains(youTube + QLatin1String("/results")) && lower.contains(QLatin1String("&sp=")))
        return false;
    const QString lowerButLast = lower.left(lower.size() - 1);
    for (const QString &ending : landingEndings()) {
        if (lower.endsWith(ending) || lowerButLast.endsWith(ending))
            return false;
    }
    return true;
}

QString faviconUrl(QString address)
{
    if (!isValidUrl(address))
        return QString();
    const int slash = address.indexOf(QLatin1Char('/'), 8);
    const QString site = slash < 0 ? address : address.left(slash);
    return site + QStringLiteral("/favicon.ico");
}

QString buildDownloadParam(QString address, QString quality, QString type, QString subtitleLanguage)
{
    // Plain joining: filling a template one argument at a time would also
    // fill "%2", "%3" or "%4" inside the address (as in "%2F" or "%3D").
    return address + QStringLiteral("\"quality*") + quality + QStringLiteral("\"type*") + type
        + QStringLiteral("\"subtitleLan*") + subtitleLanguage + QStringLiteral("\"param*");
}

QString stripDownloadParam(QString text)
{
    // A text without the marker comes back unchanged, so stripping twice does no harm.
    const int marker = text.indexOf(QLatin1String(kQualityMarker));
    return marker < 0 ? text : text.left(marker);
}

namespace {

// The short link's own host, or with "www." before it.
bool isShortLinkHost(const QString &host)
{
    // The whole host is compared, so "notyoutu.be" does not pass, nor does a host with a port
    // after it.
    const QString shortHost = QLatin1String(SiteDomains::kYouTubeShortDomain);
    return host.compare(shortHost, Qt::CaseInsensitive) == 0
        || host.compare(QStringLiteral("www.") + shortHost, Qt::CaseInsensitive) == 0;
}

// "<scheme>:" is letters, digits, "+", "-" and "." after a first letter.
bool isScheme(const QStringRef &text)
{
    if (text.isEmpty() || !text.at(0).isLetter())
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

// One address without white space. Only its own host counts: the text
// "youtu.be/" in another host's name, path or query is another site's.
QString expandShortLinkAddress(const QString &address)
{
    // Stays 0 for an address typed without a scheme.
    int authority = 0;
    const int schemeEnd = address.indexOf(QLatin1String("://"));
    // A "://" after something that is no scheme lies in the path or query
    // of an address typed without one.
    if (schemeEnd > 0 && isScheme(address.leftRef(schemeEnd)))
        authority = schemeEnd + 3;
    int authorityEnd = authority;
    while (authorityEnd < address.size() && !QStringLiteral("/?#").contains(address.at(authorityEnd)))
        ++authorityEnd;
    // The id is the path: no host or no path, no short link.
    if (authorityEnd == authority || authorityEnd >= address.size() || address.at(authorityEnd) != QLatin1Char('/'))
        return address;
    const int userEnd = address.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
    const int hostStart = userEnd >= authority ? userEnd + 1 : authority;
    const QString host = address.mid(hostStart, authorityEnd - hostStart);
    if (!isShortLinkHost(host))
        return address;
    // "www." stays as written; the rest of the host becomes the main one.
    const int nameStart = host.size() > int(qstrlen(SiteDomains::kYouTubeShortDomain)) ? hostStart + 4 : hostStart;
    // The id runs to the query, the fragment or the download parameters
    // that may follow the address; the short link's own "?" becomes "&"
    // once the id sits in the query.
    const int idStart = authorityEnd + 1;
    int idEnd = idStart;
    while (idEnd < address.size() && !QStringLiteral("?&#\"").contains(address.at(idEnd)))
        ++idEnd;
    // Whatever ended the id is kept; a fragment or the download parameters follow unchanged.
    QString rest = address.mid(idEnd);
    if (rest.startsWith(QLatin1Char('?')))
        rest[0] = QLatin1Char('&');
    return address.left(nameStart) + youTube + QStringLiteral("/watch?v=") + address.mid(idStart, idEnd - idStart)
        + rest;
}

} // namespace

QString expandYouTubeShortLink(QString text)
{
    // Each address of the text on its own; the white space between them
    // stays as it is.
    QString result;
    int from = 0;
    // Each round takes a run of other characters and then a run of white space, so it always moves
    // on. Leading white space makes the first address empty, which expandShortLinkAddress returns
    // as it is.
    while (from < text.size()) {
        int end = from;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        result += expandShortLinkAddress(text.mid(from, end - from));
        from = end;
        while (end < text.size() && text.at(end).isSpace())
            ++end;
        result += text.midRef(from, end - from);
        from = end;
    }
    return result;
}

QString encodedQuery(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    // QUrlQuery reads "%" in a value as an escape: the value goes in
    // encoded already.
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    // A value "a&b=50%" leaves as "a%26b%3D50%25". Items keep their order and repeated names; the
    // names, unlike the values, are not encoded beforehand.
    return query.toString(QUrl::FullyEncoded);
}
