// The engine's C interface: every function returns at once and hands the
// work to the engine's threads, which answer through the callbacks.

#include "zarovudoridera.h"

#include "Engine.h"
#include "HttpClient.h"
#include "Json.h"
#include "MediaTools.h"
#include "PageParser.h"

#include <curl/curl.h>

#include <cstring>
#include <string>

using zv::Engine;
using zv::Json;
using zv::PageParser;

namespace {

// Turns a null pointer into empty text, since building a std::string from null is undefined. The
// result is a copy, so posted work can keep it after the caller has freed its buffer.
std::string text(const char *s)
{
    return s ? std::string(s) : std::string();
}

// A request of a batch item or a re-parse: the page address followed by
// '"quality*', '"type*', '"subtitleLan*' and '"param*' fields.
struct CompositeRequest
{
    // Everything before the quality marker; the whole text when that marker is absent.
    std::string url;
    // Still raw text, a number or a word; qualityOf turns it into a number.
    std::string quality;
    // "music" asks for audio; an empty type is later treated as "video".
    std::string type;
    std::string subtitleLanguage;
    std::string tag; // fileId, optionally "#audiotrack:" and a language
};

// Returns what stands between the marker and the next double quote, or the end of the text; empty
// when the marker is missing. In 'u"quality*720"type*music' the quality marker is at 1 and nine
// characters long, so the value starts at 10, the next quote is at 13 and the result is "720". A
// value therefore cannot contain a double quote.
std::string field(const std::string &textIn, const std::string &marker)
{
    const size_t at = textIn.find(marker);
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + marker.size();
    const size_t next = textIn.find('"', from);
    return textIn.substr(from, next == std::string::npos ? std::string::npos : next - from);
}

// Finds the fields by marker, so a missing one is just empty. The address is cut only at the
// quality marker, which means the quality field has to come directly after the address; the order
// of the others does not matter.
CompositeRequest splitComposite(const std::string &request)
{
    CompositeRequest r;
    r.url = request.substr(0, request.find("\"quality*"));
    r.quality = field(request, "\"quality*");
    r.type = field(request, "\"type*");
    r.subtitleLanguage = field(request, "\"subtitleLan*");
    r.tag = field(request, "\"param*");
    return r;
}

// A leading positive number wins, so "720p" gives 720. Otherwise the word decides, on separate
// scales for audio and video: "medium" is 192 or 720, "low" is 128 or 360. Any other text, the
// empty one included, gets the top step of 320 or 1080.
int qualityOf(const std::string &q, bool audio)
{
    const int n = std::atoi(q.c_str());
    if (n > 0)
        return n;
    const std::string w = zv::HttpClient::lower(q);
    if (w == "medium")
        return audio ? 192 : 720;
    if (w == "low")
        return audio ? 128 : 360;
    return audio ? 320 : 1080;
}

// Last step of both batch parses. The generation is the one noted when the item was accepted; if
// the engine's number has moved on since, the item ends without a callback.
void answerRemote(int id, const Json &request, unsigned generation)
{
    Engine &engine = Engine::instance();
    if (engine.batchGeneration() != generation)
        return; // dropped by clearBatchParse while it ran
    // The pointer is loaded once into cb, so the test and the call use the same value even if a
    // setter replaces the callback in between.
    if (auto cb = engine.remoteRequest.load())
        cb(id, 200, request.dump().c_str());
}

// Whether clearBatchParse has dropped the batch of that generation.
std::function<bool()> droppedSince(unsigned generation)
{
    // Captures the number by value, because the check runs on an engine thread after the exported
    // function has returned. answerRemote compares once more, which covers a batch dropped after
    // the parse has finished.
    return [generation] { return Engine::instance().batchGeneration() != generation; };
}

} // namespace

extern "C" {

int downloadFile(const char *url, char *savePath, bool speedUp, int flags, int quality, const char *extra)
{
    // A missing address or path is refused with -1 before any task exists; otherwise the result is
    // whatever addDownload returns.
    if (!url || !savePath)
        return -1;
    // The caller's buffer holds at most ZV_SAVE_PATH_BUFFER bytes.
    const std::string path(savePath, strnlen(savePath, ZV_SAVE_PATH_BUFFER - 1));
    // A picture that a page or a reply named is a plain file fetched under
    // the picture policy; any other download is the user's own request.
    zv::PicturePolicy policy;
    // If extra reads as a picture policy, the caller's flags are ignored and 0 is passed. The
    // policy moves into a shared object because the local one ends with this call, while the
    // download goes on.
    if (zv::PicturePolicy::fromRequestText(text(extra), &policy))
        return Engine::instance().addDownload(url, path, speedUp, 0, quality,
                                              std::make_shared<const zv::PicturePolicy>(std::move(policy)));
    return Engine::instance().addDownload(url, path, speedUp, flags, quality);
}

void pauseDownload(int id)
{
    Engine::instance().pause(id);
}

void goonDownload(int id)
{
    Engine::instance().resume(id);
}

void cancelDownoad(int id)
{
    Engine::instance().cancel(id);
}

int stopDownload(int id)
{
    return Engine::instance().stop(id);
}

void setHightSpeedDownload(int id, bool on)
{
    Engine::instance().setSpeedUp(id, on);
}

void terminationAll(void)
{
    Engine::instance().terminateAll();
}

void unzipfile(const char *path)
{
    // The engine carries no packed helpers; nothing to unpack.
    (void)path;
}

void checkUpdateYoutbueDl(const char *textIn)
{
    // No update check happens here: the text is handed to the engine as its configuration.
    Engine::instance().configure(text(textIn));
}

// Pattern of the posted calls: take an id, copy the arguments, post the work, return the id. The
// work runs on another thread and may call back before this function has returned, so the receiver
// must cope with an id its caller has not stored yet.
int parseUtubedlUrl(const char *url, const char *cookies)
{
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string u = text(url), c = text(cookies);
    engine.post([id, u, c] {
        Engine &e = Engine::instance();
        const PageParser::Outcome out = PageParser::parse(u, c, e.settings(), e.sites(), e.terminating());
        // The callback is looked up when the answer is ready, not when the call was made. One set
        // in the meantime gets the answer, and with none set the answer is dropped.
        if (auto cb = e.parseResult.load())
            cb(id, out.httpCode, out.reply.dump().c_str());
    });
    return id;
}

// Parses one batch item given as composite text. Unlike parseUtubedlUrl it does not return the
// parser's reply as it is, but a download request built from it, and it answers only while its
// batch is current.
int requestFromRemoteWwebServer(const char *textIn, const char *cookies)
{
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string request = text(textIn), c = text(cookies);
    // Must be read here and not inside the task: a task that was still queued during
    // clearBatchParse would otherwise pick up the new number and answer for a dropped batch.
    const unsigned generation = engine.batchGeneration();
    // The two parses that belong to a batch pass true as the second argument of post; the other
    // tasks leave it out.
    engine.post(
        [id, request, c, generation] {
            Engine &e = Engine::instance();
            const CompositeRequest r = splitComposite(request);
            // A tag "17#audiotrack:en" gives the fileId "17"; without '#' the find returns npos
            // and the whole tag is the fileId.
            const std::string fileId = r.tag.substr(0, r.tag.find('#'));
            const bool audio = r.type == "music";
            const PageParser::Outcome out =
                PageParser::parse(r.url, c, e.settings(), e.sites(), e.terminating(), droppedSince(generation));
            answerRemote(id,
                         PageParser::downloadRequest(out.reply, r.url, fileId, r.type.empty() ? "video" : r.type,
                                                     qualityOf(r.quality, audio), r.subtitleLanguage, std::string()),
                         generation);
        },
        true);
    return id;
}

void setProxyServer(const char *proxy, const char *credentials)
{
    Engine::instance().setProxy(text(proxy), text(credentials));
}

// Tries three ways in order: refuse what is not a web address, use a canned reply, fetch the
// address. Each of them ends in the callback, so the caller gets an answer for the id in every
// case as long as a callback is set.
int search(const char *url, const char *cookies)
{
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string u = text(url), c = text(cookies);
    engine.post([id, u, c] {
        Engine &e = Engine::instance();
        std::string reply;
        // Stands for a canned reply, which involves no HTTP exchange. The callback's code can be
        // an HTTP status or a libcurl error number.
        int code = 200;
        if (!zv::HttpClient::isWebUrl(u)) {
            // A search is a web request: the client would read a file:
            // address from the disk.
            code = CURLE_UNSUPPORTED_PROTOCOL;
        } else if (!e.sites().searchReply(u, &reply)) {
            // An address without a canned reply is fetched as it is.
            const zv::HttpResult r = zv::HttpClient::get(u, c, e.settings(), e.terminating());
            // The libcurl error counts only when no HTTP status arrived: a refused connection
            // gives 7, while a 404 page gives 404.
            code = r.curlCode != 0 && r.httpCode == 0 ? r.curlCode : r.httpCode;
            reply = r.body;
        }
        // The reply lives in this task and is gone once it ends, so the receiver must copy the
        // text before it returns.
        if (auto cb = e.searchResult.load())
            cb(id, code, reply.c_str());
    });
    return id;
}

int associate(const char *textIn)
{
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string t = text(textIn);
    engine.post([id, t] {
        Engine &e = Engine::instance();
        const std::string list = e.sites().suggestions(t);
        if (auto cb = e.associateResult.load())
            cb(id, list.c_str());
    });
    return id;
}

int associateHistory(void)
{
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    engine.post([id] {
        Engine &e = Engine::instance();
        const std::string list = e.sites().history();
        if (auto cb = e.associateHistoryResult.load())
            cb(id, list.c_str());
    });
    return id;
}

// Runs on the caller's thread with no id and no callback, as does eraseAssociateHistory. The site
// data is thus reached from the caller's thread as well as from posted tasks, which matters for
// changes to either side.
void saveAssociateHistory(const char *keyword)
{
    Engine::instance().sites().saveHistory(text(keyword));
}

void eraseAssociateHistory(const char *keyword)
{
    Engine::instance().sites().eraseHistory(text(keyword));
}

void setDownloadTask(int count)
{
    Engine::instance().setMaxRunning(count);
}

// Same path as requestFromRemoteWwebServer, with the fields as separate arguments. The quality is
// already a number and skips qualityOf, and the save folder goes into the download request.
int parseUrl(int mediaKind, const char *url, int quality, const char *subtitleFormat, const char *subtitleLanguage,
             const char *saveFolder, const char *cookies, bool flag, const char *itemTag)
{
    (void)subtitleFormat;
    (void)flag;
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string u = text(url), lang = text(subtitleLanguage), folder = text(saveFolder), c = text(cookies),
                      tag = text(itemTag);
    // Noted before posting, so that a clearBatchParse during the wait in the queue also drops this
    // item.
    const unsigned generation = engine.batchGeneration();
    engine.post(
        [id, mediaKind, u, quality, lang, folder, c, tag, generation] {
            Engine &e = Engine::instance();
            const std::string fileId = tag.substr(0, tag.find('#'));
            const PageParser::Outcome out =
                PageParser::parse(u, c, e.settings(), e.sites(), e.terminating(), droppedSince(generation));
            // Only a mediaKind of 1 means "music"; any other value is taken as "video".
            answerRemote(id,
                         PageParser::downloadRequest(out.reply, u, fileId, mediaKind == 1 ? "music" : "video", quality,
                                                     lang, folder),
                         generation);
        },
        true);
    return id;
}

int rsaEncrypt(const char *textIn, char *out)
{
    // No key pair ships with this engine: the answer is empty.
    (void)textIn;
    // The buffer needs room for one byte; null is accepted.
    if (out)
        out[0] = '\0';
    return 0;
}

int rsaDecrypt(const char *textIn, char *out)
{
    (void)textIn;
    if (out)
        out[0] = '\0';
    return 0;
}

int performRemoteUrl(const char *url, const char *body, bool post)
{
    // The program sends its own requests; the engine offers none.
    (void)url;
    (void)body;
    (void)post;
    // Nothing is posted, so no callback follows this answer.
    return -1;
}

// The duration is the return value, so the probe runs on the caller's thread and the caller waits
// for it.
int getMediaDuration(const char *path)
{
    Engine &engine = Engine::instance();
    // Quitting (terminationAll) kills a probe under way.
    const unsigned since = engine.terminations();
    return zv::MediaTools::duration(text(path), engine.settings().ffmpegDir,
                                    [since] { return Engine::instance().terminations() != since; });
}

bool isSearchlistUrl(const char *url)
{
    return Engine::instance().sites().isSearchList(text(url));
}

bool isSearchMixedUlr(const char *url)
{
    return Engine::instance().sites().isInList(text(url));
}

bool isUrlInSupportedSites(const char *url)
{
    return Engine::instance().sites().isSupported(text(url));
}

// Writes the lyrics beside the subtitle file and answers with the new path. The path stays empty
// when the file could not be read and is cleared when it could not be written, so an empty text
// means failure.
int convertSubtitleToLyrics(const char *path)
{
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string p = text(path);
    engine.post([id, p] {
        std::string content;
        std::string result;
        if (zv::SiteData::readFile(p, &content)) {
            const size_t dot = p.rfind('.');
            const size_t slash = p.rfind('/');
            // The dot counts as an extension only after the last slash. "/a/song.srt" becomes
            // "/a/song.lrc", but in "/a.b/song" the dot is at 2 and the slash at 4, so the name is
            // kept whole: "/a.b/song.lrc".
            result = (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? p.substr(0, dot) : p)
                + ".lrc";
            if (!zv::SiteData::writeFile(result, zv::MediaTools::subtitleToLyrics(content)))
                result.clear();
        }
        if (auto cb = Engine::instance().subtitleToLyrics.load())
            cb(id, result.c_str());
    });
    return id;
}

int convertVideoToMp3(int b, const char *path, int a)
{
    (void)a;
    (void)b;
    Engine &engine = Engine::instance();
    const int id = engine.nextId();
    const std::string p = text(path);
    engine.post([id, p] {
        Engine &e = Engine::instance();
        const size_t dot = p.rfind('.');
        const size_t slash = p.rfind('/');
        std::string out = (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? p.substr(0, dot) : p)
            + ".mp3";
        // An input that already ends in ".mp3" would be its own output. "/a/x.mp3" is therefore
        // written to "/a/x.mp3.mp3", which keeps the source from being overwritten while it is
        // read.
        if (out == p)
            out = p + ".mp3";
        // Progress goes out from inside the conversion under the same id, with a fixed 1 as the
        // second argument. The final callback comes after toMp3 has returned, and carries the
        // output path only on success.
        const bool ok = zv::MediaTools::toMp3(
            p, out, e.settings().ffmpegDir,
            [id](int pct) {
                if (auto cb = Engine::instance().convertProgress.load())
                    cb(id, 1, pct);
            },
            e.terminating());
        if (auto cb = e.videoToMp3.load())
            cb(id, ok ? out.c_str() : "");
    });
    return id;
}

bool isLoginCookiesTagMatched(const char *site, const char *cookieName)
{
    return Engine::instance().sites().isLoginCookie(text(site), text(cookieName));
}

// Runs on the caller's thread and reports through its return value. Unlike getMediaDuration it
// passes no check that could stop it early.
bool setMediaMetadatas(const char *path, const char *json)
{
    return zv::MediaTools::setMetadata(text(path), text(json), Engine::instance().settings().ffmpegDir);
}

// The setters store the pointer in the one Engine instance. Set them before starting work: an
// answer that finds no callback is dropped and not kept for later.
void setDownloadingCallback(ZvDownloadingCallback cb) { Engine::instance().downloading = cb; }
void setDownloadBeginCallback(ZvDownloadBeginCallback cb) { Engine::instance().begin = cb; }
void setDownloadDoneCallback(ZvDownloadDoneCallback cb) { Engine::instance().done = cb; }
void setDownloadOperateStateCallback(ZvDownloadOperateStateCallback cb) { Engine::instance().operateState = cb; }
void setParseUtubedlUrlCallback(ZvCodeTextCallback cb) { Engine::instance().parseResult = cb; }
void setRequestFromRemoteWwebServerCallback(ZvCodeTextCallback cb) { Engine::instance().remoteRequest = cb; }
void setSearchResultCallback(ZvCodeTextCallback cb) { Engine::instance().searchResult = cb; }
void setAssociateCallback(ZvTextCallback cb) { Engine::instance().associateResult = cb; }
void setAssociateHistoryCallback(ZvTextCallback cb) { Engine::instance().associateHistoryResult = cb; }
void setPerformRemoteUrlCallback(ZvCodeTextCallback cb) { Engine::instance().performRemote = cb; }
void setConvertProgressCallback(ZvConvertProgressCallback cb) { Engine::instance().convertProgress = cb; }
void setConvertSubtitleToLyricsCallback(ZvTextCallback cb) { Engine::instance().subtitleToLyrics = cb; }
void setConvertVideoToMp3Callback(ZvTextCallback cb) { Engine::instance().videoToMp3 = cb; }
void setSitesLoginUrlInfoCallback(ZvSitesLoginUrlInfoCallback cb) { Engine::instance().sitesLoginUrlInfo = cb; }

void clearBatchParse(void)
{
    // Batch tasks, queued or running, hold the older generation and end without an answer. Parses
    // started by parseUtubedlUrl carry no generation and still answer.
    Engine::instance().clearBatch();
}

} // extern "C"
