/*
 * Wraps libcurl for fetches into memory and for taking web addresses apart. HttpClient::get sets
 * up one handle through applyCommonOptions, then follows redirects in its own loop, so that it can
 * decide at each hop whether the address is allowed and whether the cookies go along. That
 * decision compares origins, which originOf reads with libcurl's own URL parser and hostAsSent
 * brings to the form that is sent. Failures come back as libcurl codes in the result, not as
 * exceptions.
 */
#include "HttpClient.h"

#include <curl/curl.h>
#include <idn2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace zv {

namespace {

// Target of one transfer; it borrows its pointers, so they must outlive the perform calls.
struct MemorySink
{
    std::string *body;
    size_t maxBytes;
    const std::atomic<bool> *cancel;
};

size_t writeToMemory(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<MemorySink *>(user);
    const size_t n = size * count;
    // Returning fewer bytes than offered makes libcurl stop with a write error. The block is
    // refused whole, so the body never grows beyond maxBytes.
    if (sink->body->size() + n > sink->maxBytes)
        return 0;
    sink->body->append(data, n);
    return n;
}

// Copies one part of a parsed address and frees libcurl's buffer. With present the caller can tell
// a missing part from an empty one, which the returned text alone does not show.
std::string urlPart(CURLU *u, CURLUPart which, unsigned int flags, bool *present = nullptr)
{
    char *part = nullptr;
    const bool found = curl_url_get(u, which, &part, flags) == CURLUE_OK && part;
    if (present)
        *present = found;
    std::string out = found ? std::string(part) : std::string();
    curl_free(part);
    return out;
}

int abortWhenCancelled(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancel = static_cast<const std::atomic<bool> *>(user);
    // Any value but 0 makes libcurl abort the transfer. Without a cancel flag the transfer simply
    // runs on.
    return cancel && cancel->load() ? 1 : 0;
}

const int kMaxRedirects = 10;

// Whether cookies given for a request to `from` may go along to `to`: the
// same host and port, or the same host moving from http to https on the
// default ports. Never to plain http after https.
bool keepsCookies(const UrlOrigin &from, const UrlOrigin &to)
{
    // An address that could not be read has an empty host; without this test two such addresses
    // would count as the same place.
    if (from.host.empty() || from.host != to.host)
        return false;
    if (from.scheme == to.scheme)
        return from.port == to.port;
    // http on port 80 to https on 443 keeps the cookies; port 8080 to 8443 on the same host does
    // not.
    return from.scheme == "http" && to.scheme == "https" && from.port == "80" && to.port == "443";
}

// Reads the total of "Content-Range: bytes first-last/total".
size_t readRangeTotal(char *data, size_t size, size_t count, void *user)
{
    // libcurl calls this once per header line and expects the full length back, otherwise it
    // aborts. Header names may come in any case, hence the lowering.
    const size_t n = size * count;
    std::string line(data, n);
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
    // A status line opens a new response, so a total read from an earlier one, such as a redirect,
    // is forgotten.
    if (line.rfind("http/", 0) == 0)
        *static_cast<int64_t *>(user) = -1;
    if (line.rfind("content-range:", 0) == 0) {
        const size_t slash = line.find('/');
        // "bytes 0-99/1234" gives 1234. An unknown total, written as '*', is not a digit and
        // leaves the value at -1.
        if (slash != std::string::npos && slash + 1 < line.size()
            && std::isdigit(static_cast<unsigned char>(line[slash + 1])))
            *static_cast<int64_t *>(user) = std::strtoll(line.c_str() + slash + 1, nullptr, 10);
    }
    return n;
}

bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

void HttpClient::applyCommonOptions(CURL *curl, const EngineSettings &settings)
{
    // Keeps libcurl from using signals for its time-outs, which does not work with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The engine itself may open a file: address, but a redirect followed by libcurl may not lead
    // to one.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
    // Together with the next option this ends a transfer that stays below one byte per second for
    // lowSpeedTimeS seconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.lowSpeedTimeS));
    curl_easy_setopt(curl, CURLOPT_USERAGENT,
                     "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/127.0 Safari/537.36");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (!settings.proxy.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, settings.proxy.c_str());
        if (!settings.proxyCredentials.empty())
            curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, settings.proxyCredentials.c_str());
    } else {
        // An empty text switches off proxies taken from the environment.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
}

HttpResult HttpClient::get(const std::string &url, const std::string &cookies, const EngineSettings &settings,
                           const std::atomic<bool> *cancel, size_t maxBytes, const std::string &range)
{
    HttpResult result;
    CURL *curl = curl_easy_init();
    if (!curl) {
        result.curlCode = CURLE_FAILED_INIT;
        return result;
    }
    MemorySink sink{&result.body, maxBytes, cancel};
    applyCommonOptions(curl, settings);
    // libcurl would send CURLOPT_COOKIE to every host a redirect names.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Holds for each perform call, so every hop gets the full time anew and a chain of redirects
    // can take several times as long.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.requestTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToMemory);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress function, and with it the cancel check, only when this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
    if (!range.empty()) {
        curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readRangeTotal);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.rangeTotal);
    }
    const UrlOrigin cookieOrigin = originOf(url);
    bool sendCookies = !cookies.empty();
    std::string current = url;
    long code = 0;
    for (int hop = 0;; ++hop) {
        // Removes the body of the redirect before, which would otherwise stand in front of the
        // final one.
        result.body.clear();
        curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
        // The handle keeps its options between hops, so the cookies must be taken back explicitly
        // with null once they may no longer be sent.
        curl_easy_setopt(curl, CURLOPT_COOKIE, sendCookies ? cookies.c_str() : nullptr);
        result.curlCode = curl_easy_perform(curl);
        code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        char *location = nullptr;
        if (result.curlCode != CURLE_OK || !isRedirect(code)
            || curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            break;
        // Hops count from 0, so ten redirects are followed and an eleventh ends in an error.
        if (hop >= kMaxRedirects) {
            result.curlCode = CURLE_TOO_MANY_REDIRECTS;
            break;
        }
        // The target is set as an ordinary address on the next round, where the limit on redirect
        // protocols does not apply and file: is allowed. This test keeps a server from pointing
        // the client at the disk.
        if (!isWebUrl(location)) {
            result.curlCode = CURLE_UNSUPPORTED_PROTOCOL;
            break;
        }
        current = location;
        // Always compared with the first address, and never switched on again: a chain that leaves
        // the host and comes back continues without cookies.
        sendCookies = sendCookies && keepsCookies(cookieOrigin, originOf(current));
    }
    result.httpCode = static_cast<int>(code);
    // Only a 206 reply holds the requested range; with any other status the total says nothing
    // about the body.
    if (code != 206)
        result.rangeTotal = -1;
    char *type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        result.contentType = lower(type);
    // This text, like the content type, belongs to the handle and must be copied before the
    // cleanup.
    char *effective = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        result.effectiveUrl = effective;
    else
        result.effectiveUrl = current;
    curl_easy_cleanup(curl);
    return result;
}

// True for transfers that broke off or stalled. A cancelled transfer, a refused protocol or a body
// over the limit is not a drop.
bool HttpClient::isDropError(int curlCode)
{
    switch (curlCode) {
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_HTTP2_STREAM:
        return true;
    default:
        return false;
    }
}

bool HttpClient::isWebUrl(const std::string &url)
{
    const std::string l = lower(url.substr(0, 8));
    return l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0;
}

std::string HttpClient::resolveUrl(const std::string &base, const std::string &ref)
{
    std::string out;
    CURLU *u = curl_url();
    if (!u)
        return out;
    if (curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK
        && curl_url_set(u, CURLUPART_URL, ref.c_str(), 0) == CURLUE_OK) {
        char *full = nullptr;
        if (curl_url_get(u, CURLUPART_URL, &full, 0) == CURLUE_OK && full) {
            out = full;
            curl_free(full);
        }
    }
    curl_url_cleanup(u);
    return out;
}

std::string HttpClient::hostOf(const std::string &url)
{
    std::string out;
    CURLU *u = curl_url();
    if (!u)
        return out;
    // Accepts an address without a scheme, such as "example.com/x", which originOf would reject.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK) {
        char *host = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
            out = lower(host);
            curl_free(host);
        }
    }
    curl_url_cleanup(u);
    return out;
}

std::string HttpClient::lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// On failure valid stays false, so check it before relying on the other fields.
UrlOrigin HttpClient::originOf(const std::string &url)
{
    UrlOrigin o;
    CURLU *u = curl_url();
    if (!u)
        return o;
    // libcurl's own reading of the address, the one it connects by: it
    // writes every IPv4 spelling ("127.1", "2130706433", "0177.0.0.1")
    // as four decimal parts and IPv6 in its short form. An international
    // name it converts only when it connects; hostAsSent does the same.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        bool user = false, password = false;
        urlPart(u, CURLUPART_USER, 0, &user);
        urlPart(u, CURLUPART_PASSWORD, 0, &password);
        o.userInfo = user || password;
        o.scheme = lower(urlPart(u, CURLUPART_SCHEME, 0));
        o.host = hostAsSent(urlPart(u, CURLUPART_HOST, 0));
        o.port = urlPart(u, CURLUPART_PORT, CURLU_DEFAULT_PORT);
        o.valid = !o.scheme.empty() && !o.host.empty() && !o.port.empty();
    }
    curl_url_cleanup(u);
    return o;
}

// Gives the host in lower case, with an international name in its ASCII form. If both conversions
// fail the result is empty, and originOf then reports the address as not valid.
std::string HttpClient::hostAsSent(const std::string &host)
{
    const bool ascii
        = std::all_of(host.begin(), host.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return lower(host);
    // libcurl's conversion: UTS #46 non-transitional with NFC input, and
    // transitional where that fails. It maps full-width letters and digits
    // and the ideographic full stops to ASCII, so "１２７。０。０。１"
    // goes out as "127.0.0.1".
    char *out = nullptr;
    int rc = idn2_lookup_u8(reinterpret_cast<const uint8_t *>(host.c_str()), reinterpret_cast<uint8_t **>(&out),
                            IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    if (rc != IDN2_OK) {
        // Releases what the first attempt may have left before the pointer is used again.
        std::free(out);
        out = nullptr;
        rc = idn2_lookup_u8(reinterpret_cast<const uint8_t *>(host.c_str()), reinterpret_cast<uint8_t **>(&out),
                            IDN2_TRANSITIONAL);
    }
    std::string ace = rc == IDN2_OK && out ? lower(out) : std::string();
    std::free(out);
    return ace;
}

} // namespace zv
