/*
 * Answers questions about web addresses from three JSON files in a data folder: which known site
 * an address belongs to, whether it is a list or needs a login, which stored reply answers a
 * search, and which words to suggest. load has to run first, as it sets the folder and the parsed
 * data that the queries read. One mutex guards that shared state; public methods take it, while
 * siteFor and readHistory rely on their caller holding it. The search history is not kept in
 * memory but read from its file for each use and rewritten after a change.
 */
#include "SiteData.h"

#include "HttpClient.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace zv {

namespace {

const size_t kHistoryLimit = 20;
const size_t kSuggestionLimit = 10;

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

bool SiteData::readFile(const std::string &path, std::string *out)
{
    // A file that can't be opened leaves out untouched; an empty one still counts as read and
    // gives an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return true;
}

bool SiteData::writeFile(const std::string &path, const std::string &data)
{
    // The data goes to a neighbouring file that is then renamed over the target, so a failed write
    // leaves the old content in place. The inner block closes the stream before the rename.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << data;
        if (!out.flush())
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

void SiteData::load(const std::string &dataDir)
{
    std::string dir = dataDir;
    if (!dir.empty() && !endsWith(dir, "/"))
        dir += '/';
    Json sites, search, suggest;
    std::string text;
    if (readFile(dir + "sites.json", &text))
        sites = Json::parse(text);
    if (readFile(dir + "search.json", &text))
        search = Json::parse(text);
    if (readFile(dir + "suggest.json", &text))
        suggest = Json::parse(text);
    ::mkdir(dir.c_str(), 0700);
    ::mkdir((dir + "results").c_str(), 0700);
    // Reading and parsing happen before the lock, so other threads wait only for the assignments.
    // A file that could not be read replaces the earlier data with an empty Json.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dir = dir;
    m_sites = sites;
    m_search = search;
    m_suggest = suggest;
}

std::string SiteData::dataDir() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dir;
}

bool SiteData::hostMatches(const std::string &host, const Json &site)
{
    for (const Json &h : site["hosts"].items()) {
        const std::string want = HttpClient::lower(h.str());
        if (want.empty())
            continue;
        if (host == want || endsWith(host, "." + want))
            return true;
    }
    return false;
}

// The caller holds m_mutex and keeps it while using the result, because load replaces m_sites. The
// first matching site in file order wins.
const Json *SiteData::siteFor(const std::string &url) const
{
    const std::string host = HttpClient::hostOf(url);
    if (host.empty())
        return nullptr;
    for (const Json &site : m_sites["sites"].items()) {
        if (hostMatches(host, site))
            return &site;
    }
    return nullptr;
}

bool SiteData::isSupported(const std::string &url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return siteFor(url) != nullptr;
}

bool SiteData::isSearchList(const std::string &url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json *site = siteFor(url);
    if (!site)
        return false;
    // Each pattern is a plain, case-sensitive piece of text looked for anywhere in the address.
    // Empty ones are skipped, since find would report them in every address.
    for (const Json &p : (*site)["list"].items()) {
        if (!p.str().empty() && url.find(p.str()) != std::string::npos)
            return true;
    }
    return false;
}

bool SiteData::isInList(const std::string &url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json *site = siteFor(url);
    if (!site)
        return false;
    for (const Json &p : (*site)["inList"].items()) {
        if (!p.str().empty() && url.find(p.str()) != std::string::npos)
            return true;
    }
    return false;
}

bool SiteData::isLoginCookie(const std::string &site, const std::string &cookieName) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string host = HttpClient::lower(site);
    for (const Json &s : m_sites["sites"].items()) {
        // site may be a host, matched with its subdomains, or the site's name in any letter case.
        // The cookie name must match exactly.
        if (!hostMatches(host, s) && HttpClient::lower(s["name"].str()) != host)
            continue;
        for (const Json &c : s["loginCookies"].items()) {
            if (c.str() == cookieName)
                return true;
        }
    }
    return false;
}

bool SiteData::needsLogin(const std::string &url, const std::string &cookies, std::string *loginUrl) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json *site = siteFor(url);
    // Any cookie text at all counts as being logged in; loginUrl is written only when the answer
    // is true.
    if (!site || !(*site)["loginRequired"].boolean() || !cookies.empty())
        return false;
    *loginUrl = (*site)["loginUrl"].str();
    return true;
}

std::string SiteData::loginInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Json pairs = Json::array();
    for (const Json &s : m_sites["sites"].items()) {
        if (s["loginUrl"].str().empty())
            continue;
        Json pair = Json::array();
        // Each pair is the site's first host, or its name when it lists no hosts, followed by the
        // login address.
        const std::string name = s["hosts"].items().empty() ? s["name"].str() : s["hosts"].items().front().str();
        pair.push(name);
        pair.push(s["loginUrl"].str());
        pairs.push(pair);
    }
    return pairs.dump();
}

bool SiteData::searchReply(const std::string &url, std::string *reply) const
{
    std::string file;
    std::string dir;
    {
        // The lock covers only the lookup; the reply file is read afterwards from the copied
        // names.
        std::lock_guard<std::mutex> lock(m_mutex);
        dir = m_dir;
        size_t best = 0;
        for (const auto &m : m_search.members()) {
            if (m.first == url) {
                file = m.second.str();
                break;
            }
            // A key ending in "*" stands for every address it begins.
            if (endsWith(m.first, "*") && m.first.size() - 1 > best
                && url.compare(0, m.first.size() - 1, m.first, 0, m.first.size() - 1) == 0) {
                best = m.first.size() - 1;
                file = m.second.str();
            }
        }
    }
    // Reply files stay inside the data folder.
    if (file.empty() || dir.empty() || file.find("..") != std::string::npos || file[0] == '/')
        return false;
    return readFile(dir + file, reply);
}

std::string SiteData::suggestions(const std::string &text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string needle = HttpClient::lower(text);
    Json out = Json::array();
    for (const Json &word : m_suggest.items()) {
        if (out.size() >= kSuggestionLimit)
            break;
        // Empty input matches nothing and gives an empty array; otherwise the first ten words
        // containing the text are taken in list order.
        if (!needle.empty() && HttpClient::lower(word.str()).find(needle) != std::string::npos)
            out.push(word.str());
    }
    return out.dump();
}

Json SiteData::readHistory() const
{
    std::string text;
    if (m_dir.empty() || !readFile(m_dir + "results/history.txt", &text))
        return Json::array();
    Json history = Json::parse(text);
    return history.isArray() ? history : Json::array();
}

std::string SiteData::history() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return readHistory().dump();
}

void SiteData::saveHistory(const std::string &keyword)
{
    if (keyword.empty())
        return;
    // Held from read to write, so two changes at once cannot lose one another's words.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_dir.empty())
        return;
    Json updated = Json::array();
    updated.push(keyword);
    const Json previous = readHistory();
    for (const Json &k : previous.items()) {
        // Dropping the old copy moves a repeated word to the front. With 20 stored words, a new
        // one pushes out the last.
        if (k.str() != keyword && updated.size() < kHistoryLimit)
            updated.push(k);
    }
    writeFile(m_dir + "results/history.txt", updated.dump());
}

void SiteData::eraseHistory(const std::string &keyword)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_dir.empty())
        return;
    Json updated = Json::array();
    const Json previous = readHistory();
    for (const Json &k : previous.items()) {
        if (k.str() != keyword)
            updated.push(k);
    }
    writeFile(m_dir + "results/history.txt", updated.dump());
}

} // namespace zv
