#pragma once

#include "EngineSettings.h"
#include "Json.h"

#include <atomic>
#include <string>

namespace zv {

class SiteData;

// The generic parser: a direct media address gives one format; an HTML
// page gives the media of its <video>, <audio>, <source> elements and its
// og:video / og:audio tags. Answers in the parse-reply JSON.
class PageParser
{
public:
    struct Outcome
    {
        int httpCode = 0; // status of the page, or the libcurl code when none came
        Json reply;
    };

    static Outcome parse(const std::string &url, const std::string &cookies, const EngineSettings &settings,
                         const SiteData &sites, const std::atomic<bool> *cancel);

    // Parses HTML already fetched from pageUrl.
    static Json parseHtml(const std::string &html, const std::string &pageUrl);

    // A download request for one item of a batch or a re-parse: the format
    // nearest quality of the wanted kind ("music", "video" or "image").
    static Json downloadRequest(const Json &reply, const std::string &sourceUrl, const std::string &fileId,
                                const std::string &kind, int quality, const std::string &subtitleLanguage,
                                const std::string &saveFolder);

    static Json errorReply(const std::string &code, const std::string &message);
};

} // namespace zv
