#pragma once

#include "EngineSettings.h"

#include <atomic>
#include <cstdint>
#include <string>

typedef void CURL;

namespace zv {

struct HttpResult
{
    int curlCode = 0;   // CURLcode, 0 on success
    int httpCode = 0;   // status of the last response, 0 when none came
    std::string body;
    std::string contentType;
    std::string effectiveUrl;
    // The whole resource's size that a 206 answer names, -1 when none did.
    int64_t rangeTotal = -1;
};

// Where an address leads, read as libcurl reads it and sends it: the
// origin that cookies stay with and that the picture policy judges.
struct UrlOrigin
{
    bool valid = false;    // scheme, host and port all known
    bool userInfo = false; // a user or a password is named
    std::string scheme;    // lower case
    // Lower case, as it goes out: an international name in its ASCII form,
    // IPv4 as four decimal parts, IPv6 in brackets.
    std::string host;
    std::string port; // the scheme's default port when the address names none
};

// One-shot requests into memory (pages, playlists, keys, segments), and the
// option set every transfer of the engine shares.
class HttpClient
{
public:
    // Schemes http, https and file; redirects to http(s) only; TLS verified;
    // the proxy applied.
    static void applyCommonOptions(CURL *curl, const EngineSettings &settings);

    // cancel, when given, aborts the request as soon as it turns true.
    // Redirects are followed here, not by libcurl: the cookies go only to
    // the origin they were given for, never to another host, port or to
    // plain http after https.
    // range, when given, asks for those bytes ("first-last").
    static HttpResult get(const std::string &url, const std::string &cookies, const EngineSettings &settings,
                          const std::atomic<bool> *cancel = nullptr, size_t maxBytes = 64u << 20,
                          const std::string &range = std::string());

    static bool isDropError(int curlCode);
    // http or https: the only schemes an address taken from a reply (a
    // playlist entry, a key, a redirect, page media) may have. file stays
    // for addresses the program chose itself.
    static bool isWebUrl(const std::string &url);
    static std::string resolveUrl(const std::string &base, const std::string &ref);
    static std::string hostOf(const std::string &url);
    static UrlOrigin originOf(const std::string &url);
    // A host name as libcurl puts it on the wire: an international one in
    // its ASCII form, by the same IDNA processing. Empty when it has none,
    // which libcurl refuses as well.
    static std::string hostAsSent(const std::string &host);
    static std::string lower(std::string text);
};

} // namespace zv
