#pragma once

#include "Json.h"

#include <mutex>
#include <string>

namespace zv {

// The engine's data folder (".link/" under the application data folder):
// site rules, canned search replies, suggestions and the keyword history.
class SiteData
{
public:
    void load(const std::string &dataDir);
    std::string dataDir() const;

    bool isSupported(const std::string &url) const;
    bool isSearchList(const std::string &url) const;
    bool isInList(const std::string &url) const;
    bool isLoginCookie(const std::string &site, const std::string &cookieName) const;
    // The site needs a log-in and no cookies came: fills its log-in address.
    bool needsLogin(const std::string &url, const std::string &cookies, std::string *loginUrl) const;
    // JSON array of [site, log-in address] pairs.
    std::string loginInfo() const;

    // The reply file that search.json maps the address to; false when none.
    bool searchReply(const std::string &url, std::string *reply) const;
    std::string suggestions(const std::string &text) const;

    std::string history() const;
    void saveHistory(const std::string &keyword);
    void eraseHistory(const std::string &keyword);

    static bool readFile(const std::string &path, std::string *out);
    static bool writeFile(const std::string &path, const std::string &data);

private:
    const Json *siteFor(const std::string &url) const;
    static bool hostMatches(const std::string &host, const Json &site);
    Json readHistory() const;

    mutable std::mutex m_mutex;
    std::string m_dir;
    Json m_sites;
    Json m_search;
    Json m_suggest;
};

} // namespace zv
