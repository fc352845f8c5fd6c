/*
 * Checks the address helper functions, most of them against tables of input and expected output,
 * and then the sorting of pasted text into single items, lists and mixed items. Qt Test runs
 * initTestCase first; it writes the site rules into a temporary directory and hands that directory
 * to the engine singleton, which the list and mixed checks later in the run rely on. Most tests
 * come in pairs: a _data slot fills the rows, and the slot of the same name fetches one row per
 * call. Rows about TikTok, YouTube and Instagram are mostly built from the SiteDomains constants.
 */
#include "app/SiteDomains.h"
#include "app/UrlHelpers.h"
#include "engine/Zarovudoridera.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {

// As QString objects the constants can be joined to literals with + in the rows, and the channel
// name can be turned to lower case there.
const QString tikTok = QLatin1String(SiteDomains::kTikTokDomain);
const QString youTube = QLatin1String(SiteDomains::kYouTubeDomain);
const QString youTubeHost = QLatin1String(SiteDomains::kYouTubeHost);
const QString instagramHost = QLatin1String(SiteDomains::kInstagramHost);
const QString channel = QLatin1String(SiteDomains::kYouTubeLandingChannel);

// Site rules for the engine: on sample.example, "/playlist?" and "/search?"
// pages are lists, and an item carrying "&list=" is one within a list.
const QByteArray kSiteRules = R"({"sites":[{"name":"Sample","hosts":["sample.example"],
    "list":["/playlist?","/search?"],"inList":["&list="]}]})";

// One address for each outcome of the rules above: kList1 carries "/playlist?", kList2 "/search?",
// kMixed "&list=", and kVideo none of the three, so it counts as a single item.
const QString kList1 = QStringLiteral("https://sample.example/playlist?id=1");
const QString kList2 = QStringLiteral("https://sample.example/search?q=cats");
const QString kMixed = QStringLiteral("https://sample.example/watch?v=7&list=1");
const QString kVideo = QStringLiteral("https://sample.example/watch?v=2");

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot ending in _data is not a test itself: it is called before its partner, which
// then runs once per row.
class TestAddressHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void validUrl_data();
    void validUrl();
    void shortLink_data();
    void shortLink();
    void strictUrl_data();
    void strictUrl();
    void webAddress_data();
    void webAddress();
    void extractors_data();
    void extractors();
    void extractValidUrlsSmallerSeparatorSet();
    void siteTests_data();
    void siteTests();
    void contentPage_data();
    void contentPage();
    void favicon_data();
    void favicon();
    void downloadParam_data();
    void downloadParam();
    void engineJudgesListsAndMixed();
    void extractDownloadUrlsReportsFirstList();
    void classifyUrlsSortsIntoThreeLists();
    void queryValuesStayWhole();

private:
    // Holds the rules file for the whole run. QTemporaryDir deletes its directory when destroyed,
    // so as a local of initTestCase it would take the file away before the tests start.
    QTemporaryDir m_engineData;
};

// Runs once before the first test. A check that fails here keeps Qt Test from running the others,
// so they do not report wrong judgements that only come from missing rules.
void TestAddressHelpers::initTestCase()
{
    QVERIFY(m_engineData.isValid());
    QVERIFY(QDir(m_engineData.path()).mkpath(QStringLiteral(".link")));
    QFile rules(m_engineData.path() + QStringLiteral("/.link/sites.json"));
    QVERIFY(rules.open(QIODevice::WriteOnly));
    rules.write(kSiteRules);
    // Closing writes out what is still buffered, so the file is complete before the engine is
    // pointed at its directory.
    rules.close();
    Zarovudoridera *engine = Zarovudoridera::instance();
    QVERIFY(engine->isLoaded());
    // The argument is the directory followed by a slash and a double quote; the escaped quote is
    // part of the text that is passed.
    engine->checkUpdateYoutbueDl(m_engineData.path() + QStringLiteral("/\""));
}

// In an expanded link the id becomes the value of v, and the '?' that followed the id becomes '&',
// because the new address already has its one '?'. So youtu.be/abc?si=XY&t=5 ends as
// /watch?v=abc&si=XY&t=5. A fragment stays where it is.
void TestAddressHelpers::shortLink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("bare") << "https://youtu.be/abc" << "https://" + youTube + "/watch?v=abc";
    QTest::newRow("share id") << "https://youtu.be/abc?si=XY" << "https://" + youTube + "/watch?v=abc&si=XY";
    QTest::newRow("share id and time") << "https://youtu.be/abc?si=XY&t=5"
                                       << "https://" + youTube + "/watch?v=abc&si=XY&t=5";
    QTest::newRow("fragment") << "https://youtu.be/abc#t=5" << "https://" + youTube + "/watch?v=abc#t=5";
    // Each link has a '?' of its own to replace, so one replacement for the whole text would not
    // be enough.
    QTest::newRow("two links") << "https://youtu.be/a?si=1 https://youtu.be/b?si=2"
                               << "https://" + youTube + "/watch?v=a&si=1 https://" + youTube + "/watch?v=b&si=2";
    // The '?' belongs to the second address, which a blank separates from the link. Replacing the
    // first '?' found anywhere after the short host would damage that address.
    QTest::newRow("a '?' after the link stays") << "https://youtu.be/a https://x.example/?q=1"
                                                << "https://" + youTube + "/watch?v=a https://x.example/?q=1";
    // A slash with no id still expands, to an empty v. Without the slash, as in the row "short
    // host without a path", the text stays as it is.
    QTest::newRow("empty id") << "https://youtu.be/?si=XY" << "https://" + youTube + "/watch?v=&si=XY";
    QTest::newRow("watch address unchanged") << "https://www.youtube.com/watch?v=abc&si=XY"
                                             << "https://www.youtube.com/watch?v=abc&si=XY";
    // The short host is found in any case, but only the host and the slash after it are rewritten:
    // the capitals of the scheme stay as typed.
    QTest::newRow("host in any case") << "HTTPS://YOUTU.BE/abc?si=XY" << "HTTPS://" + youTube + "/watch?v=abc&si=XY";
    QTest::newRow("www host") << "https://Www.YouTu.be/abc" << "https://Www." + youTube + "/watch?v=abc";
    QTest::newRow("no scheme") << "youtu.be/abc?t=5" << youTube + "/watch?v=abc&t=5";
    QTest::newRow("id keeps its case") << "https://youtu.be/AbC-_9" << "https://" + youTube + "/watch?v=AbC-_9";
    // The quote starts the parameters that buildDownloadParam appends to an address. They have to
    // come through the expansion unchanged.
    QTest::newRow("download parameters after the link")
        << "https://youtu.be/abc\"quality*720\"type*video" << "https://" + youTube + "/watch?v=abc\"quality*720\"type*video";
    // Other sites' addresses, whatever they carry.
    QTest::newRow("host ending in the short host") << "https://notyoutu.be/abc" << "https://notyoutu.be/abc";
    QTest::newRow("short host as a subdomain") << "https://youtu.be.example/abc" << "https://youtu.be.example/abc";
    QTest::newRow("link in another site's query") << "https://x.example/share?u=https://youtu.be/abc&v=1"
                                                  << "https://x.example/share?u=https://youtu.be/abc&v=1";
    QTest::newRow("link in another site's path") << "https://x.example/youtu.be/abc" << "https://x.example/youtu.be/abc";
    // What stands before an '@' is a user name, so the host here is x.example and the address
    // belongs to another site.
    QTest::newRow("user name of another host") << "https://youtu.be@x.example/abc" << "https://youtu.be@x.example/abc";
    // The first occurrence lies in the query of another address and is left alone; the second is a
    // link of its own. The search therefore has to go on after an occurrence it passes over.
    QTest::newRow("other site, then a short link") << "https://x.example/?q=youtu.be/a https://youtu.be/b"
                                                   << "https://x.example/?q=youtu.be/a https://" + youTube + "/watch?v=b";
    QTest::newRow("short host without a path") << "https://youtu.be" << "https://youtu.be";
    QTest::newRow("no link") << "cats" << "cats";
}

void TestAddressHelpers::shortLink()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    QCOMPARE(expandYouTubeShortLink(text), expanded);
}

// Both functions judge the same text, isValidUrl in the column "valid" and isUrlLike in "like".
// They part on three rows: outer blanks are valid but not like, while an inner space or line feed
// is like but not valid.
void TestAddressHelpers::validUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("like");
    QTest::newRow("https") << "https://a.com/x?y=1" << true << true;
    QTest::newRow("padded") << "  https://a.com  " << true << false;
    // One character after the prefix is enough; the prefix alone, as in the next row, is not.
    QTest::newRow("www one letter") << "www.a" << true << true;
    QTest::newRow("www alone") << "www." << false << false;
    QTest::newRow("scheme alone") << "https://" << false << false;
    QTest::newRow("capital scheme") << "HTTPS://a" << true << true;
    QTest::newRow("capital www") << "WWW.a.com" << true << true;
    QTest::newRow("ftp") << "ftp://files.a.com" << true << true;
    QTest::newRow("space inside") << "https://a.com/b c" << false << true;
    // A tab passes where a space or a line feed makes the text invalid, so a caller that wants
    // tabs to separate addresses has to split at them before asking.
    QTest::newRow("tab inside") << "https://a.com/b\tc" << true << true;
    QTest::newRow("line feed inside") << "https://a.com\nhttps://b.com" << false << true;
    QTest::newRow("other script") << QString::fromUtf8("https://日本.jp") << true << true;
    QTest::newRow("underscore") << "http://_" << true << true;
    QTest::newRow("no scheme") << "a.com/x" << false << false;
    QTest::newRow("one slash") << "https:/a.com" << false << false;
    QTest::newRow("mailto") << "mailto:a@b.com" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("spaces") << "   " << false << false;
}

void TestAddressHelpers::validUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, like);
    QCOMPARE(isValidUrl(text), valid);
    QCOMPARE(isUrlLike(text), like);
}

// isStrictUrl is narrower than isValidUrl: the host needs a dot, and a port or a host in another
// script is refused. Outer blanks are accepted by both.
void TestAddressHelpers::strictUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("strict");
    QTest::newRow("plain") << "https://a.com" << true;
    QTest::newRow("path and query") << "https://a.b-c.com/x?y=1#z" << true;
    // The query may follow the host with no slash between them.
    QTest::newRow("query directly") << "http://a.com?x" << true;
    QTest::newRow("capitals") << "HTTP://A.COM/" << true;
    QTest::newRow("www") << "www.a.com" << true;
    QTest::newRow("padded") << " https://a.com " << true;
    QTest::newRow("single label") << "https://localhost/x" << false;
    QTest::newRow("port") << "https://a.com:8080/x" << false;
    QTest::newRow("other script") << QString::fromUtf8("https://日本.jp") << false;
    QTest::newRow("space") << "https://a.com/x y" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAddressHelpers::strictUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, strict);
    QCOMPARE(isStrictUrl(text), strict);
}

void TestAddressHelpers::webAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("web");
    QTest::newRow("https") << "https://a.example/x?y=1#z" << true;
    QTest::newRow("capitals") << "HTTPS://A.EXAMPLE/" << true;
    QTest::newRow("user and port") << "http://user:pw@a.example:8080/" << true;
    QTest::newRow("IPv6") << "http://[::1]:80/" << true;
    QTest::newRow("other script") << QString::fromUtf8("https://日本.jp/") << true;
    // A blank is accepted here, while the table of isValidUrl refuses one inside an address.
    QTest::newRow("blank in path") << "https://a.example/b c" << true;
    // The test is about the kind of address, not where its host is.
    QTest::newRow("loopback") << "http://127.0.0.1:8080/favicon.ico" << true;
    QTest::newRow("local network") << "http://192.168.1.1/" << true;
    QTest::newRow("leading blank") << " https://a.example/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("file with host") << "file://host/share" << false;
    QTest::newRow("ftp") << "ftp://a.example/x" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,x" << false;
    QTest::newRow("mailto") << "mailto:a@b.example" << false;
    QTest::newRow("about") << "about:blank" << false;
    // The outer scheme decides, not the https address that stands behind it; the same goes for the
    // next row.
    QTest::newRow("blob") << "blob:https://a.example/1" << false;
    QTest::newRow("view-source") << "view-source:https://a.example/" << false;
    QTest::newRow("scheme-relative") << "//a.example/x" << false;
    QTest::newRow("no scheme") << "a.example/x" << false;
    QTest::newRow("www") << "www.a.example" << false;
    // Forms the engine's transfers read as http to that host.
    QTest::newRow("address and port") << "127.0.0.1:8080/x" << false;
    QTest::newRow("name and port") << "localhost:8080/x" << false;
    QTest::newRow("three slashes") << "http:///127.0.0.1:8080/x" << false;
    QTest::newRow("one slash") << "http:/a.example" << false;
    QTest::newRow("port without host") << "http://:8080/x" << false;
    // Port numbers end at 65535, so 99999 names no port even though the rest of the address is
    // well formed.
    QTest::newRow("port out of range") << "https://a.example:99999/" << false;
    QTest::newRow("scheme alone") << "http://" << false;
    QTest::newRow("empty") << "" << false;
}

// acceptWebAddress has to give the same answer as isWebAddress on each row, so a change that makes
// one of the two stricter shows up here.
void TestAddressHelpers::webAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, web);
    QCOMPARE(isWebAddress(text), web);
    QCOMPARE(acceptWebAddress(text, "test"), web);
}

// The expected lists are sorted and hold each address once: "b, a, b" gives a, b. Pieces that are
// no valid address are dropped.
void TestAddressHelpers::extractors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("urls");
    const QString a = QStringLiteral("https://a.com/v");
    const QString b = QStringLiteral("https://b.com/v");
    QTest::newRow("b, a, b") << b + "," + a + "\n" + b << QStringList{a, b};
    QTest::newRow("CR LF") << b + "\r\n" + a + "\r\n" << QStringList{a, b};
    QTest::newRow("tabs and bars") << "\t" + b + "|" + a + "\t" << QStringList{a, b};
    QTest::newRow("space splits an address") << a + " tail" << QStringList{a};
    QTest::newRow("capitals sort first") << a + " https://Z.com" << QStringList{"https://Z.com", a};
    // The two differ only in case and are both kept. 'H' is 72 and 'h' is 104, so the capital form
    // comes first.
    QTest::newRow("case-sensitive repeats") << a + " " + a.toUpper() << QStringList{a.toUpper(), a};
    QTest::newRow("words dropped") << "see www.a.com and more" << QStringList{"www.a.com"};
    QTest::newRow("spaces only") << "    " << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

// None of the rows holds a list or a mixed item, so the three extractors must agree. The out
// parameters behave differently, though: extractDownloadUrls leaves the string alone when it meets
// no list, while classifyUrls empties lists, so "old" is gone afterwards.
void TestAddressHelpers::extractors()
{
    QFETCH(QString, text);
    QFETCH(QStringList, urls);
    QCOMPARE(extractValidUrls(text), urls);
    QString firstList = QStringLiteral("untouched");
    QCOMPARE(extractDownloadUrls(text, &firstList), urls);
    QCOMPARE(firstList, QStringLiteral("untouched"));
    QStringList lists{QStringLiteral("old")};
    QStringList mixed;
    QCOMPARE(classifyUrls(text, &lists, &mixed), urls);
    QVERIFY(lists.isEmpty());
    QVERIFY(mixed.isEmpty());
}

// Feeds the same pasted text to all three extractors. For extractValidUrls it has no separator in
// it, so the whole text comes back as one address.
void TestAddressHelpers::extractValidUrlsSmallerSeparatorSet()
{
    const QString a = QStringLiteral("https://a.com/v");
    const QString b = QStringLiteral("https://b.com/v");
    // Full-width comma, ideographic comma and full stop, and ";" split for the
    // download extractors only.
    const QString pasted = b + QChar(0xFF0C) + a + QChar(0x3001) + b + QChar(0x3002) + a + ";" + b;
    // The parentheses keep the preprocessor from taking the comma inside the braces as the start
    // of another macro argument. Passing nullptr is allowed for a caller that wants only the
    // single addresses.
    QCOMPARE(extractDownloadUrls(pasted, nullptr), (QStringList{a, b}));
    QCOMPARE(classifyUrls(pasted, nullptr, nullptr), (QStringList{a, b}));
    QCOMPARE(extractValidUrls(pasted), QStringList{pasted});
}

// A row's second value names the site tests that must hold, joined by blanks in the order in which
// siteTests asks them; an empty string means that none may hold. A new row has to keep to that
// order, "history youtube" and not "youtube history".
void TestAddressHelpers::siteTests_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected"); // the tests that hold, in table order
    // A playlist below a user's path passes the playlist test and the user test alike, while a
    // video below such a path, two rows down, passes neither.
    QTest::newRow("tiktok playlist") << "https://www." + tikTok + "/@u/playlist/x-1" << "playlist user";
    QTest::newRow("tiktok user") << "https://www." + tikTok + "/@someone" << "user";
    QTest::newRow("tiktok user video") << "https://www." + tikTok + "/@someone/video/123" << "";
    QTest::newRow("tiktok tag") << "https://www." + tikTok + "/tag/cats" << "tag";
    QTest::newRow("tiktok tag, no scheme") << "m." + tikTok + "/tag/cats" << "tag";
    QTest::newRow("tiktok search") << "https://www." + tikTok + "/search?q=cats" << "search";
    QTest::newRow("tiktok search without q") << "https://www." + tikTok + "/search/user" << "";
    // The text holds the domain and "/playlist", but the blank in it makes it no valid address, so
    // no test may hold.
    QTest::newRow("tiktok playlist, invalid") << "tiktok " + tikTok + "/playlist" << "";
    QTest::newRow("youtube history") << "https://" + youTubeHost + "/feed/history" << "history youtube";
    // The closing slash is enough to fail the history test; only the test for the host still
    // holds.
    QTest::newRow("youtube history slash") << "https://" + youTubeHost + "/feed/history/" << "youtube";
    // The history test takes the mobile host too, whereas isYouTubeUrl does not.
    QTest::newRow("youtube mobile history") << "https://m." + youTube + "/feed/history" << "history";
    QTest::newRow("youtube video") << "https://" + youTubeHost + "/watch?v=1" << "youtube";
    QTest::newRow("instagram") << "https://" + instagramHost + "/p/abc/" << "instagram";
    QTest::newRow("instagram without www") << "https://instagram.com/p/abc/" << "";
    QTest::newRow("case-sensitive") << "https://WWW.YOUTUBE.COM/watch?v=1" << "";
}

// The tests are asked one by one with no else between them, because more than one can hold for the
// same address.
void TestAddressHelpers::siteTests()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QStringList held;
    if (isTikTokPlaylistUrl(address))
        held << "playlist";
    if (isTikTokUserUrl(address))
        held << "user";
    if (isTikTokTagUrl(address))
        held << "tag";
    if (isTikTokSearchUrl(address))
        held << "search";
    if (isYouTubeHistoryUrl(address))
        held << "history";
    if (isYouTubeUrl(address))
        held << "youtube";
    if (isInstagramUrl(address))
        held << "instagram";
    QCOMPARE(held.join(' '), expected);
}

// False stands for start pages, language pages and pages for browsing, true for an address that
// leads to something more specific.
void TestAddressHelpers::contentPage_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("content");
    QTest::newRow("home .com") << "https://www.example.com" << false;
    QTest::newRow("home .com/") << "https://www.example.com/" << false;
    QTest::newRow("home .COM capitals") << "HTTPS://WWW.EXAMPLE.COM/" << false;
    // Two characters after ".com", the "/a", already make it content, while the single "/" of the
    // rows above does not.
    QTest::newRow("ending plus two") << "https://www.example.com/a" << true;
    QTest::newRow("language /en") << "https://site.example/en" << false;
    QTest::newRow("explore") << "https://" + youTubeHost + "/explore/" << false;
    QTest::newRow("index.html") << "https://a.org/index.html" << false;
    QTest::newRow(".tube") << "https://a.tube" << false;
    QTest::newRow("tiktok foryou") << "https://www." + tikTok + "/foryou?" << false;
    // For the landing channel the page itself, its videos and its community page are no content,
    // in lower case too. The row "other channel" shows that the same path under another user is.
    QTest::newRow("landing channel") << "https://" + youTubeHost + "/user/" + channel << false;
    QTest::newRow("landing channel videos") << "https://" + youTubeHost + "/user/" + channel + "/videos/" << false;
    QTest::newRow("landing channel lower case") << "https://" + youTubeHost + "/user/" + channel.toLower() + "/community" << false;
    QTest::newRow("other channel") << "https://" + youTubeHost + "/user/someoneelse/videos" << true;
    // The sp parameter makes the difference: the same results address without it, in the next row,
    // counts as content.
    QTest::newRow("filtered results") << "https://" + youTubeHost + "/results?search_query=x&sp=EgIQAQ" << false;
    QTest::newRow("results without filter") << "https://" + youTubeHost + "/results?search_query=x" << true;
    QTest::newRow("single video") << "https://" + youTubeHost + "/watch?v=dQw4w9WgXcQ" << true;
    QTest::newRow("single tiktok video") << "https://www." + tikTok + "/@u/video/123" << true;
}

void TestAddressHelpers::contentPage()
{
    QFETCH(QString, address);
    QFETCH(bool, content);
    QCOMPARE(isContentPageUrl(address), content);
}

void TestAddressHelpers::favicon_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("icon");
    QTest::newRow("no path") << "https://a.com" << "https://a.com/favicon.ico";
    QTest::newRow("deep path") << "https://a.com/x/y?z=1" << "https://a.com/favicon.ico";
    QTest::newRow("http") << "http://a.com/x" << "http://a.com/favicon.ico";
    // With a host of one character the slash that ends it follows closely on the two of the
    // scheme, which must not be mistaken for it.
    QTest::newRow("short host") << "http://a/b" << "http://a/favicon.ico";
    QTest::newRow("www") << "www.a.com/path" << "www.a.com/favicon.ico";
    QTest::newRow("invalid") << "a.com/x" << "";
    QTest::newRow("empty") << "" << "";
}

void TestAddressHelpers::favicon()
{
    QFETCH(QString, address);
    QFETCH(QString, icon);
    QCOMPARE(faviconUrl(address), icon);
}

void TestAddressHelpers::downloadParam_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("language");
    QTest::newRow("plain") << "https://a.com/watch?v=1" << "1080" << "mp4" << "en";
    QTest::newRow("empty fields") << "https://a.com/v" << "" << "" << "";
    // Percent escapes that look like placeholders stay as they are.
    QTest::newRow("percent escapes") << "https://a.com/x%2Fy%3Dz%41%4" << "%1" << "mp3" << "pt-BR";
}

void TestAddressHelpers::downloadParam()
{
    QFETCH(QString, address);
    QFETCH(QString, quality);
    QFETCH(QString, type);
    QFETCH(QString, language);
    const QString param = buildDownloadParam(address, quality, type, language);
    QCOMPARE(param, address + "\"quality*" + quality + "\"type*" + type + "\"subtitleLan*" + language + "\"param*");
    QCOMPARE(stripDownloadParam(param), address);
    // Text without parameters comes back as it was, so a caller may strip an address that was
    // stripped before.
    QCOMPARE(stripDownloadParam(address), address);
    // The marker is matched with its case: a capital Q does not start the parameters, and nothing
    // is cut off.
    QCOMPARE(stripDownloadParam(address + "\"Quality*1"), address + "\"Quality*1");
}

void TestAddressHelpers::engineJudgesListsAndMixed()
{
    QVERIFY(isSearchListUrl(kList1));
    QVERIFY(isSearchListUrl(kList2));
    QVERIFY(!isSearchListUrl(kVideo));
    QVERIFY(isSearchMixedUrl(kMixed));
    QVERIFY(!isSearchMixedUrl(kVideo));
    // The path matches a list rule, but the host is not among those the rule names, so the rule
    // must not apply.
    QVERIFY(!isSearchListUrl(QStringLiteral("https://other.example/playlist?id=1")));
}

// Of the five addresses only kVideo comes back, and only once although it occurs twice. The
// reported list is the first in the text, not in sorted order: "/playlist?" sorts before
// "/search?", yet kList2 is expected.
void TestAddressHelpers::extractDownloadUrlsReportsFirstList()
{
    const QString text = kList2 + "\n" + kVideo + QChar(0xFF0C) + kList1 + " " + kMixed + " " + kVideo;
    QString first;
    QCOMPARE(extractDownloadUrls(text, &first), QStringList{kVideo});
    QCOMPARE(first, kList2);

    QString untouched = QStringLiteral("before");
    // A mixed item counts as a list for this function. It is left out of the result and reported,
    // as it stands before kList1, so the earlier content of the string is replaced.
    QCOMPARE(extractDownloadUrls(kMixed + " " + kList1, &untouched), QStringList());
    QCOMPARE(untouched, kMixed);
    QCOMPARE(extractDownloadUrls(kList1 + " " + kVideo, nullptr), QStringList{kVideo});
}

// The three results follow different rules. Singles are sorted and free of repeats, while lists
// and mixed keep the order and the repeats of the text. Besides, lists is emptied first, so
// "stale" goes, but mixed is added to, so "kept" stays; a caller that reuses a mixed list must
// clear it.
void TestAddressHelpers::classifyUrlsSortsIntoThreeLists()
{
    const QString tiktokUser = "https://www." + tikTok + "/@someone";
    const QString tiktokUserVideo = "https://www." + tikTok + "/@someone/video/123";
    const QString tiktokTag = "https://www." + tikTok + "/tag/cats";
    const QString tiktokPlaylist = "https://www." + tikTok + "/@someone/playlist/mix-1";
    const QString history = "https://" + youTubeHost + "/feed/history";
    // Matches a list rule by "/playlist?" and the mixed rule by "&list=". It is expected among the
    // mixed items, so that rule goes first.
    const QString listAndMixed = kList1 + "&list=2";

    // The rules file names only sample.example, yet the TikTok user, tag and playlist pages and
    // the YouTube history are expected among the lists. The video below the TikTok user is a
    // single item.
    const QStringList input{kVideo,    tiktokUser, kMixed,     tiktokUserVideo, kList1, tiktokTag,
                            kVideo,    history,    tiktokPlaylist, listAndMixed, kList1,    kMixed};
    QStringList lists{QStringLiteral("stale")};
    QStringList mixed{QStringLiteral("kept")};
    const QStringList singles = classifyUrls(input.join('\n'), &lists, &mixed);

    QCOMPARE(singles, (QStringList{kVideo, tiktokUserVideo}));
    QCOMPARE(lists, (QStringList{tiktokUser, kList1, tiktokTag, history, tiktokPlaylist, kList1}));
    QCOMPARE(mixed, (QStringList{QStringLiteral("kept"), kMixed, listAndMixed, kMixed}));
}

// The value has to survive encoding and decoding unchanged. The percent sign itself must be
// escaped, so "%41" becomes "%2541"; left alone it would be read back as "A". The é becomes
// %C3%A9, its two UTF-8 bytes.
void TestAddressHelpers::queryValuesStayWhole()
{
    // Every character that could end a value or start another item.
    const QString query = encodedQuery({{QStringLiteral("lang"), QStringLiteral("de&x=1 %41+#?é")},
                                        {QStringLiteral("product"), QStringLiteral("Velkora")}});
    QCOMPARE(query, QStringLiteral("lang=de%26x%3D1%20%2541%2B%23%3F%C3%A9&product=Velkora"));
    const QUrlQuery back(query);
    // FullyDecoded is asked for because the default form may leave some escapes, such as %25, in
    // place.
    QCOMPARE(back.queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded), QStringLiteral("de&x=1 %41+#?é"));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAddressHelpers)
#include "tst_address_helpers.moc"
