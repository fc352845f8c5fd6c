#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Tests on addresses held as text. A valid address begins with http://,
// https://, ftp:// or "www." and a word character; nothing after that is
// looked at.
bool isValidUrl(QString text);
// The same test on the unchanged text (leading white space fails).
bool isUrlLike(QString text);
// The whole text is one address with an ASCII host of at least two labels.
bool isStrictUrl(QString text);

// The one test for an address that came from a page, a reply or the store
// and is about to be opened, shown or fetched: http or https with a host,
// nothing else (no file:, no address without a scheme, which the engine
// would read as http). Read as the browser and the system opener read it
// (QUrl, tolerant). The text is taken as it stands: a caller whose text may
// carry white space around the address trims it, and hands on the trimmed
// text, so that what was checked is what is used.
bool isWebAddress(const QString &address);
// isWebAddress; a refusal is logged under tag with the scheme alone, never
// the address (it may carry tokens or a local path).
bool acceptWebAddress(const QString &address, const char *tag);

// The valid addresses in pasted text, each once, in ascending order.
// Separators: "|", "," and white space.
QStringList extractValidUrls(QString text);
// The valid addresses of single items, each once, in ascending order. The
// first list or mixed address goes to firstListUrl (when given); the others
// are dropped. Separators: "|", ",", ";", the full-width comma, the
// ideographic full stop and comma, and white space.
QStringList extractDownloadUrls(QString text, QString *firstListUrl);
// Single-item addresses as the result (each once, ascending); list pages to
// listUrls (emptied first), items within a list to mixedUrls (appended to).
// Both out-lists keep input order and repeats.
QStringList classifyUrls(QString text, QStringList *listUrls, QStringList *mixedUrls);
// The addresses in the order in which the text first names them, split as
// extractDownloadUrls splits it; those it does not name follow, in their
// own order.
QStringList inTextOrder(const QStringList &addresses, QString text);

// The download engine's judgement: a list or search page, or one item that
// also names its list.
bool isSearchListUrl(QString address);
bool isSearchMixedUrl(QString address);

bool isTikTokPlaylistUrl(QString address);
bool isTikTokUserUrl(QString address);
bool isTikTokTagUrl(QString address);
bool isTikTokSearchUrl(QString address);
bool isYouTubeHistoryUrl(QString address);
bool isYouTubeUrl(QString address);
// Every address in text (addresses apart by white space) whose host is
// "youtu.be" (or "www.youtu.be"), in any case, becomes "youtube.com/watch?v=<id>";
// the short link's own query ("?si=...", "?t=...") goes on after a "&".
// Other hosts' addresses stay as they are, whatever their path or query
// carries.
QString expandYouTubeShortLink(QString text);
bool isInstagramUrl(QString address);

// False for landing pages (a site's home, language or section pages) and
// for filtered YouTube result pages: nothing there to parse.
bool isContentPageUrl(QString address);

// The site's "/favicon.ico" address; empty for an invalid address.
QString faviconUrl(QString address);

// The address with its download parameters appended, and back.
QString buildDownloadParam(QString address, QString quality, QString type, QString subtitleLanguage);
QString stripDownloadParam(QString text);

// A query text ("a=1&b=2", without "?") whose values are encoded whole:
// "&", "=", "#", "%" and "+" in a value stay part of it.
QString encodedQuery(const QList<QPair<QString, QString>> &items);
