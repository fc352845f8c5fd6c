#include "HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace zv {

namespace {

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
    if (sink->body->size() + n > sink->maxBytes)
        return 0;
    sink->body->append(data, n);
    return n;
}

int abortWhenCancelled(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancel = static_cast<const std::atomic<bool> *>(user);
    return cancel && cancel->load() ? 1 : 0;
}

} // namespace

void HttpClient::applyCommonOptions(CURL *curl, const EngineSettings &settings)
{
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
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
                           const std::atomic<bool> *cancel, size_t maxBytes)
{
    HttpResult result;
    CURL *curl = curl_easy_init();
    if (!curl) {
        result.curlCode = CURLE_FAILED_INIT;
        return result;
    }
    MemorySink sink{&result.body, maxBytes, cancel};
    applyCommonOptions(curl, settings);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.requestTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToMemory);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
    if (!cookies.empty())
        curl_easy_setopt(curl, CURLOPT_COOKIE, cookies.c_str());
    result.curlCode = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    result.httpCode = static_cast<int>(code);
    char *type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        result.contentType = lower(type);
    char *effective = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        result.effectiveUrl = effective;
    else
        result.effectiveUrl = url;
    curl_easy_cleanup(curl);
    return result;
}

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

} // namespace zv
