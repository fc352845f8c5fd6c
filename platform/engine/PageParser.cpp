/*
 * Turns an address into a JSON reply listing the videos, audios, pictures and subtitles found
 * there, and such a reply into a download request. PageParser::parse settles log-in and direct
 * media addresses without reading a page; otherwise it does one bounded read and goes by the
 * content type: media, picture or HTML. For HTML, parseHtml pulls tags one at a time from a
 * TagScanner and gathers Format records in Formats, which buildReply renders as JSON.
 * markSilentVideos then probes the first videos for sound and may rewrite the finished reply.
 * downloadRequest fetches nothing: it picks from a reply by the keys that buildReply sets.
 */
#include "PageParser.h"

#include "HttpClient.h"
#include "MediaTools.h"
#include "SiteData.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace zv {

namespace {

// An end tag is a Tag too: its name starts with a slash, as in "/video", and its attrs are empty.
// So parseHtml can tell starts from ends by comparing the name alone.
struct Tag
{
    std::string name;
    std::map<std::string, std::string> attrs;
    // An offset into the page; parseHtml reads the text of a title element from here.
    size_t end = 0; // just after '>'
};

// One pass, and replaced text is not looked at again: "&amp;lt;" becomes "&lt;", not "<". Entities
// outside the table, and those in another letter case, stay as they are.
std::string decodeEntities(const std::string &s)
{
    static const std::pair<const char *, const char *> table[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&#x27;", "'"}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool hit = false;
        if (s[i] == '&') {
            for (const auto &e : table) {
                const size_t n = std::char_traits<char>::length(e.first);
                // compare() cuts its range at the end of s, so an entity broken off there simply
                // fails to match.
                if (s.compare(i, n, e.first) == 0) {
                    out += e.second;
                    i += n;
                    hit = true;
                    break;
                }
            }
        }
        if (!hit)
            out += s[i++];
    }
    return out;
}

// Text of nothing but white space gives an empty string, as a and b then meet.
std::string trim(const std::string &s)
{
    size_t a = 0, b = s.size();
    // The cast matters: isspace is undefined for negative values, which the bytes of non-ASCII
    // text can be where char is signed.
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// The start and end tags of a page one by one, with lower-case names and
// attribute keys: a page of millions of tags is never held as a list.
class TagScanner
{
public:
    explicit TagScanner(const std::string &html)
        : m_html(html)
    {
    }

    // The next tag; false at the end of the page.
    bool next(Tag &out);

private:
    // Not a copy: the page must outlive the scanner and stay unchanged, as m_at is an offset into
    // it.
    const std::string &m_html;
    // Where the next search starts. After a returned tag it is just past that tag, so no part of a
    // tag is scanned twice.
    size_t m_at = 0;
};

// Looks for the next "<" that opens a comment, an end tag or a start tag. Comments are skipped
// whole; a "<" followed by anything else, as in "a < b" or a doctype, counts as text and the
// search goes on one character later.
bool TagScanner::next(Tag &out)
{
    const std::string &html = m_html;
    size_t &i = m_at;
    while ((i = html.find('<', i)) != std::string::npos) {
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t e = html.find("-->", i + 4);
            // A comment that is not closed swallows the rest of the page.
            i = e == std::string::npos ? html.size() : e + 3;
            continue;
        }
        size_t j = i + 1;
        if (j + 1 < html.size() && html[j] == '/' && std::isalpha(static_cast<unsigned char>(html[j + 1]))) {
            Tag close;
            close.name = "/";
            ++j;
            while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j])))
                close.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j++])));
            // Whatever stands between the name and ">" is ignored; without a ">" the tag reaches
            // to the end of the page.
            const size_t e = html.find('>', j);
            close.end = e == std::string::npos ? html.size() : e + 1;
            i = close.end;
            out = std::move(close);
            return true;
        }
        if (j >= html.size() || !std::isalpha(static_cast<unsigned char>(html[j]))) {
            ++i;
            continue;
        }
        Tag tag;
        // Hyphen and colon belong to the name, so that an element called "video-player" is not
        // taken for "video".
        while (j < html.size() && (std::isalnum(static_cast<unsigned char>(html[j])) || html[j] == '-' || html[j] == ':'))
            tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j++])));
        // Each round reads one attribute: separators, key, then a value if "=" follows. It ends at
        // the first ">" outside quotes.
        while (j < html.size() && html[j] != '>') {
            // Slashes between attributes are separators, so the one that closes an element in XML
            // style does not become a key.
            while (j < html.size() && (std::isspace(static_cast<unsigned char>(html[j])) || html[j] == '/'))
                ++j;
            std::string key;
            while (j < html.size() && !std::isspace(static_cast<unsigned char>(html[j])) && html[j] != '='
                   && html[j] != '>' && html[j] != '/')
                key += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j++])));
            std::string value;
            // White space may stand on both sides of "=". When no "=" follows, the attribute has
            // no value and is stored with an empty one.
            while (j < html.size() && std::isspace(static_cast<unsigned char>(html[j])))
                ++j;
            if (j < html.size() && html[j] == '=') {
                ++j;
                while (j < html.size() && std::isspace(static_cast<unsigned char>(html[j])))
                    ++j;
                if (j < html.size() && (html[j] == '"' || html[j] == '\'')) {
                    const char q = html[j++];
                    // A quoted value runs to the same kind of quote, so it may hold ">" and the
                    // other quote. With the closing quote missing it takes the rest of the page,
                    // and the scan ends there.
                    const size_t e = html.find(q, j);
                    value = html.substr(j, e == std::string::npos ? std::string::npos : e - j);
                    j = e == std::string::npos ? html.size() : e + 1;
                } else {
                    // Unquoted values keep their slashes, which addresses need: src=/a/b.mp4 gives
                    // "/a/b.mp4".
                    while (j < html.size() && !std::isspace(static_cast<unsigned char>(html[j])) && html[j] != '>')
                        value += html[j++];
                }
            }
            // Entities are decoded here, once, so "?a=1&amp;b=2" reaches the readers as "?a=1&b=2"
            // and must not be decoded again. A key that comes twice keeps its last value. A value
            // without a key is dropped.
            if (!key.empty())
                tag.attrs[key] = decodeEntities(value);
            else if (j < html.size() && html[j] != '>')
                ++j;
        }
        tag.end = j < html.size() ? j + 1 : html.size();
        i = tag.end;
        out = std::move(tag);
        return true;
    }
    // The failed find left npos in m_at; the page's size is a valid offset again, and further
    // calls answer false as well.
    i = html.size();
    return false;
}

// A missing attribute and an empty one look the same to callers: both give an empty string. The
// key must be in lower case, as the scanner stores it.
std::string attr(const Tag &t, const std::string &key)
{
    auto it = t.attrs.find(key);
    return it == t.attrs.end() ? std::string() : trim(it->second);
}

// Lower-case extension of the last path part, without query and fragment: "/v/clip.MP4?t=1.5"
// gives "mp4". Empty when there is none, when it is longer than five characters or when it holds
// anything but letters and digits.
std::string extensionOf(const std::string &url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to the host or a folder: "/v1.2/watch" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string ext = HttpClient::lower(path.substr(dot + 1));
    if (ext.size() > 5 || ext.empty())
        return std::string();
    for (const char c : ext) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return std::string();
    }
    return ext;
}

bool isAudioExt(const std::string &ext)
{
    return ext == "mp3" || ext == "m4a" || ext == "aac" || ext == "ogg" || ext == "oga" || ext == "opus"
        || ext == "wav" || ext == "flac";
}

// Decides in parse whether an address is taken as media without reading it as a page. Expects
// lower case, as extensionOf gives it.
bool isMediaExt(const std::string &ext)
{
    return isAudioExt(ext) || ext == "mp4" || ext == "webm" || ext == "mkv" || ext == "mov" || ext == "m4v"
        || ext == "m3u8" || ext == "ogv" || ext == "avi" || ext == "flv" || ext == "ts";
}

// Parameters are cut off first, so "video/mp4; codecs=x" gives "mp4". An empty result means that
// the type names no known media; parse then goes on to treat the answer as a picture or a page.
std::string extFromType(const std::string &type)
{
    const std::string t = HttpClient::lower(type.substr(0, type.find(';')));
    if (t == "video/mp4")
        return "mp4";
    if (t == "video/webm")
        return "webm";
    if (t == "audio/mpeg" || t == "audio/mp3")
        return "mp3";
    if (t == "audio/mp4" || t == "audio/x-m4a")
        return "m4a";
    if (t == "audio/ogg")
        return "ogg";
    if (t == "audio/webm")
        return "weba";
    if (t == "application/vnd.apple.mpegurl" || t == "application/x-mpegurl" || t == "audio/mpegurl")
        return "m3u8";
    return std::string();
}

bool isPictureType(const std::string &type)
{
    return HttpClient::lower(type).rfind("image/", 0) == 0;
}

// Tries the attributes in this order and takes the first whose leading run of digits lies in
// 100..8640. With label "4K" and height "2160", the 4 is out of range and 2160 is returned. 0
// means that the height is unknown.
int heightFrom(const Tag &t)
{
    for (const char *key : {"size", "res", "data-res", "data-quality", "label", "height", "title"}) {
        const std::string v = attr(t, key);
        if (v.empty())
            continue;
        const size_t digit = v.find_first_of("0123456789");
        if (digit == std::string::npos)
            continue;
        const int n = std::atoi(v.c_str() + digit);
        if (n >= 100 && n <= 8640)
            return n;
    }
    return 0;
}

// One media address on its way into a reply. A height of 0 means unknown, and an empty ext is
// filled in by Formats::add.
struct Format
{
    std::string url;
    std::string ext;
    bool audio = false;
    int height = 0;
};

// The formats of a page, each address once.
struct Formats
{
    // Entries are only appended, never removed or moved to another place, so parseHtml can hold on
    // to their indexes.
    std::vector<Format> list;
    std::unordered_set<std::string> seen;

    // Refuses without a word: callers that must know whether f was taken compare the list's size
    // before and after. Of two formats with one address the first stays, with its height and
    // extension.
    void add(Format f)
    {
        // The insert comes last on purpose: an address is marked as seen only when the other two
        // checks have passed and it is really added.
        if (list.size() >= PageParser::kMaxFormats || !HttpClient::isWebUrl(f.url) || !seen.insert(f.url).second)
            return;
        // Neither the address nor a type told the format, so a common one is assumed; an
        // og:video:type that follows may still replace it for a video.
        if (f.ext.empty())
            f.ext = f.audio ? "mp3" : "mp4";
        list.push_back(std::move(f));
    }
};

Json videoEntry(const Format &f)
{
    Json v = Json::object();
    v.set("ext", f.ext);
    v.set("fileSize", 0);
    // downloadRequest reads the number back with atoi: "720p" gives 720, and the empty note of an
    // unknown height gives 0.
    v.set("formatNote", f.height > 0 ? std::to_string(f.height) + "p" : std::string());
    v.set("url", f.url);
    v.set("hd", f.height >= 720);
    // Assumed until shown otherwise: markSilentVideos sets it to false for a video whose streams
    // were read and hold no audio.
    v.set("audio_exist", true);
    v.set("orgin_audio_url", "");
    // Each source stands by for itself; the program gathers the sources
    // of one quality from all formats of that quality.
    Json standby = Json::array();
    Json item = Json::object();
    item.set("url", f.url);
    standby.push(item);
    v.set("standby_items", standby);
    return v;
}

Json audioEntry(const Format &f)
{
    Json a = Json::object();
    a.set("ext", f.ext);
    a.set("fileSize", 0);
    // A page does not tell an audio's bit rate, and its media is not read
    // here: the rate stays unknown rather than a guess that the badges of
    // the download would repeat. format_note names an audio track, which a
    // page does not tell either.
    a.set("formatNote", "");
    a.set("url", f.url);
    a.set("hd", false);
    a.set("format_note", "");
    return a;
}

// Splits the formats into videos and audios, keeping their order. The code depends on the formats
// alone: a page with pictures but no video or audio answers "3008", with its pictures still in
// data.
Json buildReply(const std::vector<Format> &formats, Json info, Json images, Json subtitles, Json meta)
{
    Json data = Json::object();
    data.set("info", std::move(info));
    Json videos = Json::array(), audios = Json::array();
    for (const Format &f : formats) {
        if (f.audio)
            audios.push(audioEntry(f));
        else
            videos.push(videoEntry(f));
    }
    data.set("videos", videos);
    data.set("audios", audios);
    data.set("images", std::move(images));
    data.set("subtitles", std::move(subtitles));
    data.set("meta", std::move(meta));
    Json reply = Json::object();
    Json code = Json::object();
    code.set("error", formats.empty() ? "3008" : "0000");
    code.set("msg", formats.empty() ? "no media found" : "success");
    reply.set("code", code);
    reply.set("data", data);
    return reply;
}

// Sets every key of info, so that a caller which knows only the title still gives a reply of the
// usual shape; parseHtml overwrites what it found.
Json emptyInfo(const std::string &title)
{
    Json info = Json::object();
    info.set("title", title);
    info.set("thumbnail", "");
    info.set("duration", 0);
    info.set("view_count", 0);
    info.set("publishedAt", "");
    return info;
}

Json emptyMeta(const std::string &title)
{
    Json meta = Json::object();
    meta.set("title", title);
    meta.set("artist", "");
    meta.set("album", "");
    meta.set("track", "");
    return meta;
}

// "/v/clip.final.mp4?x=1" gives "clip.final": only the last extension goes. Without any slash,
// rfind gives npos, npos + 1 is 0, and the whole text is the name.
std::string titleFromUrl(const std::string &url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

// data is an empty object rather than absent; for a log-in reply, parse replaces it with the
// addresses to go to.
Json PageParser::errorReply(const std::string &code, const std::string &message)
{
    Json reply = Json::object();
    Json c = Json::object();
    c.set("error", code);
    c.set("msg", message);
    reply.set("code", c);
    reply.set("data", Json::object());
    return reply;
}

// Reads the page in one pass, in document order, so that order decides: the first usable picture
// becomes the thumbnail, and a source belongs to the media element opened last. Relative addresses
// are resolved against pageUrl, which should therefore be the address after redirects. A cancelled
// parse gives an error reply and drops what was gathered.
Json PageParser::parseHtml(const std::string &html, const std::string &pageUrl, const std::function<bool()> &cancelled)
{
    TagScanner scanner(html);
    Tag t;
    size_t tagsRead = 0;
    Formats formats;
    // Video formats without a height, until an og:video:height tells it.
    std::vector<size_t> unsized;
    Json images = Json::array();
    Json subtitles = Json::array();
    size_t imageCount = 0, subtitleCount = 0;
    std::string title, ogTitle, thumbnail, published, artist, album;
    double durationS = 0;
    int ogHeight = 0;
    std::string mediaParent; // "video" or "audio" while inside one
    int parentHeight = 0;
    // Adds f and, if it was really taken and is a video without a height, remembers its index; the
    // old size of the list is the index of the new entry.
    const auto addFormat = [&formats, &unsized](Format f) {
        const size_t before = formats.list.size();
        formats.add(std::move(f));
        if (formats.list.size() > before && !formats.list.back().audio && formats.list.back().height == 0)
            unsized.push_back(before);
    };
    while (scanner.next(t)) {
        // Past the limit the rest of the page is left unread, and the reply is built from what was
        // found so far.
        if (++tagsRead > kMaxTags)
            break;
        // Asked only once in kTagsBetweenCancelChecks tags to keep the loop cheap. The function
        // may be empty, so it is tested before the call.
        if (tagsRead % kTagsBetweenCancelChecks == 0 && cancelled && cancelled())
            return errorReply("3008", "parse cancelled");
        // The first title with text wins; later title elements are ignored. The text ends at the
        // next "<", and without one it counts as empty.
        if (t.name == "title" && title.empty()) {
            const size_t close = html.find('<', t.end);
            title = trim(decodeEntities(html.substr(t.end, close == std::string::npos ? 0 : close - t.end)));
        } else if (t.name == "meta") {
            // Pages write these keys under either attribute; property goes before name when both
            // are there.
            const std::string key = HttpClient::lower(attr(t, "property").empty() ? attr(t, "name") : attr(t, "property"));
            const std::string content = attr(t, "content");
            if (content.empty())
                continue;
            const std::string resolved = HttpClient::resolveUrl(pageUrl, content);
            if (key == "og:video" || key == "og:video:url" || key == "og:video:secure_url") {
                Format f;
                f.url = resolved;
                f.ext = extensionOf(resolved);
                // Covers a height given before its video; one given after it reaches the format
                // through unsized.
                f.height = ogHeight;
                addFormat(f);
            } else if (key == "og:video:type" && !formats.list.empty() && extFromType(content).size()) {
                // Applies to the format added last, and only if its address shows no extension:
                // for "/stream?id=5" a type of "video/webm" replaces the assumed "mp4" with
                // "webm".
                if (!formats.list.back().audio && extensionOf(formats.list.back().url).empty())
                    formats.list.back().ext = extFromType(content);
            } else if (key == "og:video:height") {
                // Fills in the videos still waiting for a height: after an og:video without one, a
                // height of 720 makes it "720p" in the reply. Text that is no number gives 0, and
                // then the list is kept for a later tag.
                ogHeight = std::atoi(content.c_str());
                for (const size_t index : unsized) {
                    if (formats.list[index].height == 0)
                        formats.list[index].height = ogHeight;
                }
                if (ogHeight != 0)
                    unsized.clear();
            } else if (key == "og:audio" || key == "og:audio:url" || key == "og:audio:secure_url") {
                Format f;
                f.url = resolved;
                f.ext = extensionOf(resolved);
                f.audio = true;
                addFormat(f);
            } else if (key == "og:title") {
                ogTitle = content;
            } else if (key == "og:image" || key == "og:image:url") {
                // Pictures, unlike formats, are not checked for repeats; only their number is
                // limited.
                if (HttpClient::isWebUrl(resolved) && imageCount < kMaxListed) {
                    if (thumbnail.empty())
                        thumbnail = resolved;
                    images.push(resolved);
                    ++imageCount;
                }
            } else if (key == "video:duration" || key == "og:video:duration" || key == "music:duration") {
                // Whatever the page writes ("inf", "nan", "1e300"): only a
                // duration a media file can have is taken.
                const double seconds = std::strtod(content.c_str(), nullptr);
                // Text that is no number comes out of strtod as 0, which passes and means that the
                // length is unknown.
                if (MediaTools::isPlausibleDuration(seconds))
                    durationS = seconds;
            } else if (key == "article:published_time" || key == "video:release_date") {
                published = content;
            } else if (key == "music:musician" || key == "og:audio:artist") {
                artist = content;
            } else if (key == "music:album" || key == "og:audio:album") {
                album = content;
            }
        } else if (t.name == "video" || t.name == "audio") {
            // Remembered until the end tag, because source and track elements do not say
            // themselves whether they belong to a video or an audio.
            mediaParent = t.name;
            parentHeight = heightFrom(t);
            const std::string src = attr(t, "src");
            if (!src.empty()) {
                Format f;
                f.url = HttpClient::resolveUrl(pageUrl, src);
                f.ext = extensionOf(f.url);
                f.audio = t.name == "audio";
                f.height = parentHeight;
                addFormat(f);
            }
            const std::string poster = attr(t, "poster");
            // A poster serves only while there is no thumbnail, so an og:image earlier in the page
            // goes before it.
            if (!poster.empty() && thumbnail.empty() && HttpClient::isWebUrl(HttpClient::resolveUrl(pageUrl, poster)))
                thumbnail = HttpClient::resolveUrl(pageUrl, poster);
        } else if (t.name == "source" && !mediaParent.empty()) {
            const std::string src = attr(t, "src");
            if (src.empty())
                continue;
            Format f;
            f.url = HttpClient::resolveUrl(pageUrl, src);
            f.ext = extensionOf(f.url);
            // The address goes before the type attribute; if neither tells, Formats::add assumes
            // an extension.
            if (f.ext.empty())
                f.ext = extFromType(attr(t, "type"));
            f.audio = mediaParent == "audio";
            // A source's own height goes before that of the element around it: with 720 on the
            // video and 1080 on the source, the source is listed as 1080p.
            f.height = heightFrom(t) ? heightFrom(t) : parentHeight;
            addFormat(f);
        } else if (t.name == "track" && !mediaParent.empty()) {
            // A track without a kind counts as subtitles, which is HTML's default. Chapters,
            // descriptions and metadata are left out.
            const std::string kind = HttpClient::lower(attr(t, "kind"));
            const std::string src = HttpClient::resolveUrl(pageUrl, attr(t, "src"));
            if ((kind.empty() || kind == "subtitles" || kind == "captions") && HttpClient::isWebUrl(src)
                && subtitleCount < kMaxListed) {
                ++subtitleCount;
                Json sub = Json::object();
                // downloadRequest finds a subtitle by this language code; showname is only its
                // label, with the code standing in when there is none.
                sub.set("abbr", attr(t, "srclang"));
                sub.set("showname", attr(t, "label").empty() ? attr(t, "srclang") : attr(t, "label"));
                sub.set("url", src);
                subtitles.push(sub);
            }
        } else if (t.name == "/video" || t.name == "/audio" || t.name == "picture") {
            // A picture element has sources of its own that name images. Clearing the parent at
            // its start keeps them out of the formats even if a video before it was never closed.
            mediaParent.clear();
        }
    }
    // og:title goes before the title element, wherever the two stand in the page.
    if (!ogTitle.empty())
        title = ogTitle;
    Json info = emptyInfo(title);
    info.set("thumbnail", thumbnail);
    // The fraction is cut off: 93.7 becomes 93. The cast cannot overflow, since only plausible
    // durations were stored.
    info.set("duration", static_cast<int64_t>(durationS));
    info.set("publishedAt", published);
    Json meta = emptyMeta(title);
    meta.set("artist", artist);
    meta.set("album", album);
    return buildReply(formats.list, info, images, subtitles, meta);
}

namespace {

// How much of a video is read to tell whether it has sound: its head, and
// the same again of its end, where an MP4 written in one pass keeps the
// index that names its streams. Only the first few videos of a page are
// read.
constexpr int64_t kSoundProbeBytes = 512 << 10;
// Each probe can cost two reads and a run of ffprobe, all before parse returns, hence the small
// number.
constexpr int kMaxSoundProbes = 2;
// Half of MediaTools' own deadline. It limits ffprobe alone, not the reads before it.
constexpr int kSoundProbeDeadlineMs = 10000;

// pwrite may take fewer bytes than offered, so it is repeated from where it stopped. The offset is
// passed each time and the file's own position is not used, so head and tail are written
// independently. No bytes at all counts as success.
bool writeAt(int fd, const std::string &bytes, int64_t offset)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<int64_t>(done));
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// 1 when the video at url has sound, 0 when ffprobe reads its streams and
// none is audio, -1 when that cannot be told (no ffprobe, no answer, a
// server that sends no parts, an index in the middle of the file). The
// parts read lie at their places in a sparse file of the video's size.
int videoSound(const std::string &url, const std::string &cookies, const EngineSettings &settings,
               const std::atomic<bool> *cancel)
{
    // Checked before any request: without ffprobe the bytes read would be of no use.
    if (MediaTools::findTool("ffprobe", settings.ffmpegDir).empty())
        return -1;
    const size_t bound = static_cast<size_t>(kSoundProbeBytes);
    // Both ends of a range count: a bound of 524288 asks for bytes 0 to 524287.
    HttpResult head = HttpClient::get(url, cookies, settings, cancel, bound, "0-" + std::to_string(bound - 1));
    // A server that ignores the range sends the whole file, cut at the
    // bound (libcurl's 23): only that head is read then.
    const bool whole = head.httpCode == 200 && (head.curlCode == 0 || head.curlCode == 23);
    if (head.body.empty() || (head.httpCode != 206 && !whole) || (head.curlCode != 0 && head.curlCode != 23))
        return -1;
    HttpResult tail;
    // With the range ignored, the length of the body stands for the whole size, so tailStart
    // equals total and no second read follows. Otherwise the size is the one the server gave with
    // the range; one smaller than the body cannot be used.
    const int64_t total = whole ? static_cast<int64_t>(head.body.size()) : head.rangeTotal;
    if (total < static_cast<int64_t>(head.body.size()))
        return -1;
    // Starts no earlier than the head ends, so the two parts do not overlap. With a full head and
    // a total of 600000, total - 524288 is 75712, so the tail starts at 524288 and has 75712
    // bytes; with 10000000 it starts at 9475712.
    const int64_t tailStart = std::max<int64_t>(static_cast<int64_t>(head.body.size()), total - kSoundProbeBytes);
    if (tailStart < total) {
        tail = HttpClient::get(url, cookies, settings, cancel, bound,
                               std::to_string(tailStart) + "-" + std::to_string(total - 1));
        // A lost tail is no failure, as the head alone may name the streams. Only 206 is accepted:
        // a 200 would bring the start of the file, which must not be written at the place of its
        // end.
        if (tail.curlCode != 0 || tail.httpCode != 206)
            tail.body.clear();
    }
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zv-sound-XXXXXX";
    // mkstemp writes the real name over the X's, so it needs a writable buffer with its own
    // terminating zero. path points into that buffer, which has to live until the unlink.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    char *path = name.data();
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return -1;
    // ftruncate gives the file its full size even when the tail is missing, so that offsets in the
    // index match; the gap between the parts reads as zeros.
    const bool written = writeAt(fd, head.body, 0) && (tail.body.empty() || writeAt(fd, tail.body, tailStart))
        && ::ftruncate(fd, total) == 0;
    ::close(fd);
    // The probe goes by path, after the descriptor is closed. A file that was not written in full
    // is not probed, as its answer would say nothing about the video.
    const int sound = written ? MediaTools::hasSound(path, settings.ffmpegDir,
                                                     [cancel] { return cancel && cancel->load(); },
                                                     kSoundProbeDeadlineMs)
                              : -1;
    ::unlink(path);
    return sound;
}

// A page that offers no sound of its own gets MP3 as a conversion of its
// video: where the video is read to have no sound, the reply says so, and
// the program offers the video first.
void markSilentVideos(Json &reply, const std::string &cookies, const EngineSettings &settings,
                      const std::atomic<bool> *cancel)
{
    // A reference into reply, so reply stays untouched while the loop reads it; the changes go
    // into copies that are set at the end.
    const Json &data = reply["data"];
    // Nothing to probe in an error reply, in one that already offers audio, or in one without
    // videos.
    if (reply["code"]["error"].str() != "0000" || !data["audios"].items().empty() || data["videos"].items().empty())
        return;
    Json videos = Json::array();
    bool silent = false;
    int probes = 0;
    // Runs through all videos even after the probes are used up or a cancel, since the new list
    // replaces the old one and must hold each entry.
    for (const Json &video : data["videos"].items()) {
        Json entry = video;
        if (probes < kMaxSoundProbes && !(cancel && cancel->load())) {
            ++probes;
            // Only a certain 0 marks the video; -1, not known, leaves audio_exist as it was.
            if (videoSound(video["url"].str(), cookies, settings, cancel) == 0) {
                entry.set("audio_exist", false);
                silent = true;
            }
        }
        videos.push(std::move(entry));
    }
    if (!silent)
        return;
    Json marked = data;
    marked.set("videos", std::move(videos));
    reply.set("data", std::move(marked));
}

} // namespace

// The checks run from cheap to costly: log-in, extension of the address, then one read. cancel
// reaches the reads and the probes as well, while dropped is asked only during parseHtml.
PageParser::Outcome PageParser::parse(const std::string &url, const std::string &cookies,
                                      const EngineSettings &settings, const SiteData &sites,
                                      const std::atomic<bool> *cancel, const std::function<bool()> &dropped)
{
    Outcome out;
    std::string loginUrl;
    if (sites.needsLogin(url, cookies, &loginUrl)) {
        // Nothing was requested here; 200 says that the reply itself is complete. The branch for
        // direct media addresses does the same.
        out.httpCode = 200;
        out.reply = errorReply("10003", "log-in needed");
        Json data = Json::object();
        data.set("redirect_url", loginUrl);
        data.set("source_url", url);
        out.reply.set("data", data);
        return out;
    }
    const std::string ext = extensionOf(url);
    if (isMediaExt(ext) && HttpClient::isWebUrl(url)) {
        // A direct media address: no need to fetch it to know its format.
        Format f;
        f.url = url;
        f.ext = ext;
        f.audio = isAudioExt(ext);
        out.httpCode = 200;
        out.reply = buildReply({f}, emptyInfo(titleFromUrl(url)), Json::array(), Json::array(), emptyMeta(titleFromUrl(url)));
        // For a direct video this is the step that can use the network: the format was known from
        // the address, but its sound was not. An audio address returns from it at once.
        markSilentVideos(out.reply, cookies, settings, cancel);
        return out;
    }
    if (!HttpClient::isWebUrl(url)) {
        out.reply = errorReply("3008", "unsupported address");
        return out;
    }
    // Pages are read up to 8 MiB; a media body stops the read early.
    HttpResult page = HttpClient::get(url, cookies, settings, cancel, 8u << 20);
    // When no HTTP answer came, the curl code takes its place: a host that cannot be resolved
    // gives 6, a missing page 404.
    out.httpCode = page.curlCode != 0 && page.httpCode == 0 ? page.curlCode : page.httpCode;
    const std::string typeExt = extFromType(page.contentType);
    if (!typeExt.empty() && (page.curlCode == 0 || page.curlCode == 23)) {
        Format f;
        // The download takes the address after redirects, while the title comes from the address
        // asked for.
        f.url = page.effectiveUrl;
        f.ext = typeExt;
        // isAudioExt does not list "weba", so the type is asked too: "audio/webm" counts as audio
        // by its prefix. The same goes for "audio/mpegurl", whose extension "m3u8" does not tell
        // sound from video.
        f.audio = isAudioExt(typeExt) || page.contentType.rfind("audio/", 0) == 0;
        out.httpCode = page.httpCode;
        out.reply = buildReply({f}, emptyInfo(titleFromUrl(url)), Json::array(), Json::array(), emptyMeta(titleFromUrl(url)));
        markSilentVideos(out.reply, cookies, settings, cancel);
        return out;
    }
    // A picture is no page: nothing in it names video or music. One past
    // the read's bound ends the read (23) and is a picture all the same.
    if (isPictureType(page.contentType) && (page.curlCode == 0 || page.curlCode == 23) && page.httpCode < 400) {
        // A code of its own, so that callers can tell a picture from a page without media.
        out.reply = errorReply(kPictureAddress, "picture address");
        return out;
    }
    // Here 23 is a failure as well: a page that runs past the bound is refused rather than parsed
    // in part.
    if (page.curlCode != 0 || page.httpCode >= 400) {
        out.reply = errorReply("3008", "page not available");
        return out;
    }
    out.reply = parseHtml(page.body, page.effectiveUrl,
                          [cancel, &dropped] { return (cancel && cancel->load()) || (dropped && dropped()); });
    markSilentVideos(out.reply, cookies, settings, cancel);
    return out;
}

// Chooses one picture, audio or video of a reply by kind ("image", "music", anything else means
// video) and the quality nearest to the one asked for. Failures do not show in the return type:
// downloadInfo then holds a code, which is absent on success.
Json PageParser::downloadRequest(const Json &reply, const std::string &sourceUrl, const std::string &fileId,
                                 const std::string &kind, int quality, const std::string &subtitleLanguage,
                                 const std::string &saveFolder)
{
    Json req = Json::object();
    req.set("param", fileId);
    req.set("saveLocation", saveFolder);
    const Json &data = reply["data"];
    const Json &info = data["info"];
    req.set("name", info["title"].str());
    req.set("thumbnail", info["thumbnail"].str());
    const int64_t seconds = static_cast<int64_t>(info["duration"].num());
    char buf[32];
    // The hours are always printed: 3725 gives "01:02:05". Below an hour they are a single "0", so
    // skipping two characters drops exactly "0:", and 245 turns from "0:04:05" into "04:05". An
    // unknown length gives an empty text.
    std::snprintf(buf, sizeof buf, seconds >= 3600 ? "%02lld:%02lld:%02lld" : "%lld:%02lld:%02lld",
                  static_cast<long long>(seconds / 3600), static_cast<long long>((seconds / 60) % 60),
                  static_cast<long long>(seconds % 60));
    req.set("duration", seconds > 0 ? std::string(seconds >= 3600 ? buf : buf + 2) : std::string());
    req.set("downloadUrl", sourceUrl);
    Json downloadInfo = Json::object();
    downloadInfo.set("meta", data["meta"].isObject() ? data["meta"] : emptyMeta(info["title"].str()));
    std::string ext;
    int64_t size = 0;
    // A failed reply is passed on with its own code and message, "3008" if it has none, and with
    // the other fields present but empty.
    if (reply["code"]["error"].str() != "0000") {
        Json code = Json::object();
        code.set("error", reply["code"]["error"].str("3008"));
        code.set("msg", reply["code"]["msg"].str());
        downloadInfo.set("code", code);
        req.set("ext", "");
        req.set("totalSize", 0);
        req.set("subtitles", "");
        req.set("downloadInfo", downloadInfo);
        return req;
    }
    if (kind == "image") {
        const Json &images = data["images"];
        if (!images.items().empty()) {
            Json image = Json::object();
            image.set("link", images.items().front().str());
            downloadInfo.set("bit", "4");
            downloadInfo.set("image", image);
            ext = extensionOf(images.items().front().str());
            // Also keeps ext from being empty, which further down would mean that nothing was
            // found.
            if (ext.empty())
                ext = "jpg";
        }
    } else {
        const bool wantAudio = kind == "music";
        const Json *best = nullptr;
        int bestQuality = 0;
        // Music from a page without audios is taken from a video, whose sound is then converted.
        const Json &list = wantAudio && !data["audios"].items().empty() ? data["audios"] : data["videos"];
        // list is a reference and not a copy, so comparing addresses tells which of the two lists
        // was chosen.
        const bool fromAudios = &list == &data["audios"];
        for (const Json &f : list.items()) {
            const int q = std::atoi(f["formatNote"].str().c_str());
            // The nearest quality wins, and on a tie the one listed first: for 600, both 480 and
            // 720 are 120 away. An unknown quality counts as 0 and so loses to 1080 when 720 is
            // asked for.
            if (!best || std::abs(q - quality) < std::abs(bestQuality - quality)) {
                best = &f;
                bestQuality = q;
            }
        }
        if (best) {
            Json link = Json::object();
            link.set("link", (*best)["url"].str());
            // An audio of unknown rate (and the sound of a video) is
            // recorded at the rate asked for.
            const int asked = quality > 0 ? quality : 128;
            // For music at 192 from an audio without a rate this gives 192, and 128 when no
            // quality was asked for. For a video it is the height found, 0 if unknown, not the one
            // asked for.
            link.set("quality", wantAudio ? (fromAudios && bestQuality > 0 ? bestQuality : asked) : bestQuality);
            downloadInfo.set("bit", wantAudio ? "1" : "2");
            downloadInfo.set(wantAudio ? "audio" : "video", link);
            ext = wantAudio ? "mp3" : (*best)["ext"].str();
            if (ext == "m3u8" && wantAudio)
                ext = "m3u8";
            size = static_cast<int64_t>((*best)["fileSize"].num());
        }
    }
    std::string subtitle;
    // The language must equal the track's code exactly, and the first match is taken. An empty
    // language or "none" leaves the request without subtitles.
    for (const Json &s : data["subtitles"].items()) {
        if (!subtitleLanguage.empty() && subtitleLanguage != "none" && s["abbr"].str() == subtitleLanguage) {
            subtitle = s["url"].str();
            break;
        }
    }
    // An empty ext is the sign that nothing was chosen. A video asked for where there is only
    // audio gets its own code, so that the caller can tell it from a page with nothing fitting.
    if (ext.empty()) {
        const bool audioOnly = kind == "video" && data["videos"].items().empty() && !data["audios"].items().empty();
        Json code = Json::object();
        code.set("error", audioOnly ? kAudioOnly : "3008");
        code.set("msg", audioOnly ? "only audio" : "no format of that kind");
        downloadInfo.set("code", code);
    }
    req.set("ext", ext);
    req.set("totalSize", size);
    req.set("subtitles", subtitle);
    req.set("downloadInfo", downloadInfo);
    return req;
}

} // namespace zv
