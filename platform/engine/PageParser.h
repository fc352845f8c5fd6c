#pragma once

#include "EngineSettings.h"
#include "Json.h"

#include <atomic>
#include <cstddef>
#include <functional>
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

    // A page names its media in a few dozen elements; one with many more
    // is built to keep the parser busy, and a reply listing them all would
    // stall the program that shows it. Past these bounds the rest of the
    // page is left unread, or its further media unlisted.
    static constexpr size_t kMaxTags = 1000000;
    static constexpr size_t kMaxFormats = 500;
    static constexpr size_t kMaxListed = 200; // images, subtitles
    // A cancel is looked at after this many tags.
    static constexpr size_t kTagsBetweenCancelChecks = 1024;

    // cancel (the engine's quit) ends the fetch and the parse; dropped (a
    // batch cleared meanwhile) ends the parse. Either answers an error.
    static Outcome parse(const std::string &url, const std::string &cookies, const EngineSettings &settings,
                         const SiteData &sites, const std::atomic<bool> *cancel,
                         const std::function<bool()> &dropped = {});

    // Parses HTML already fetched from pageUrl; ends early with an error
    // reply once cancelled answers true.
    static Json parseHtml(const std::string &html, const std::string &pageUrl,
                          const std::function<bool()> &cancelled = {});

    // A download request for one item of a batch or a re-parse: the format
    // nearest quality of the wanted kind ("music", "video" or "image").
    static Json downloadRequest(const Json &reply, const std::string &sourceUrl, const std::string &fileId,
                                const std::string &kind, int quality, const std::string &subtitleLanguage,
                                const std::string &saveFolder);

    static Json errorReply(const std::string &code, const std::string &message);

    // The answer for an address that leads to a picture: the program tells
    // the user what the address is rather than that the parse failed.
    static constexpr const char *kPictureAddress = "3009";
    // The answer for a video asked of a page that has only sound: the
    // program says so and offers the sound as MP3.
    static constexpr const char *kAudioOnly = "3011";
};

} // namespace zv
