#include "PicturePolicy.h"

#include "HttpClient.h"
#include "Json.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zv {

namespace {

bool inV4(uint32_t a, uint32_t net, int bits)
{
    const uint32_t mask = bits == 0 ? 0 : ~uint32_t(0) << (32 - bits);
    return (a & mask) == net;
}

// a in host order.
bool isPublicV4(uint32_t a)
{
    static const struct
    {
        uint32_t net;
        int bits;
    } kSpecial[] = {
        {0x00000000, 8},  // "this network", 0.0.0.0
        {0x0A000000, 8},  // private 10/8
        {0x64400000, 10}, // shared address space (carrier-grade NAT) 100.64/10
        {0x7F000000, 8},  // loopback
        {0xA9FE0000, 16}, // link-local, cloud metadata services 169.254/16
        {0xAC100000, 12}, // private 172.16/12
        {0xC0000000, 24}, // IETF protocol assignments 192.0.0/24
        {0xC0000200, 24}, // documentation 192.0.2/24
        {0xC0586300, 24}, // 6to4 relay anycast 192.88.99/24
        {0xC0A80000, 16}, // private 192.168/16
        {0xC6120000, 15}, // benchmarking 198.18/15
        {0xC6336400, 24}, // documentation 198.51.100/24
        {0xCB007100, 24}, // documentation 203.0.113/24
        {0xE0000000, 4},  // multicast
        {0xF0000000, 4},  // reserved, broadcast
    };
    for (const auto &s : kSpecial) {
        if (inV4(a, s.net, s.bits))
            return false;
    }
    return true;
}

uint32_t v4At(const unsigned char *b)
{
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

bool isPublicV6(const unsigned char *b)
{
    static const unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    static const unsigned char kNat64[12] = {0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};
    // IPv4 reached through IPv6: judged by the IPv4 address.
    if (std::memcmp(b, kMapped, 12) == 0 || std::memcmp(b, kNat64, 12) == 0)
        return isPublicV4(v4At(b + 12));
    if (b[0] == 0x20 && b[1] == 0x02) // 6to4
        return isPublicV4(v4At(b + 2));
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0d && b[3] == 0xb8) // documentation
        return false;
    // Global unicast is 2000::/3. Everything else is special: ::/8 with
    // the unspecified and loopback addresses and IPv4-compatible ones,
    // unique local fc00::/7, link-local fe80::/10, site-local fec0::/10,
    // multicast ff00::/8, the discard prefix 100::/64.
    return (b[0] & 0xe0) == 0x20;
}

// The host as a resolver reads it: one trailing dot ends a name without
// changing it, and libcurl drops it before it resolves.
std::string withoutTrailingDot(std::string host)
{
    if (host.size() > 1 && host.back() == '.')
        host.pop_back();
    return host;
}

bool isLocalhostName(const std::string &host)
{
    const std::string tail = ".localhost";
    return host == "localhost"
           || (host.size() > tail.size() && host.compare(host.size() - tail.size(), tail.size(), tail) == 0);
}

std::vector<std::string> systemResolve(const std::string &host)
{
    std::vector<std::string> out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return out;
    for (const addrinfo *a = found; a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void *raw = nullptr;
        if (a->ai_family == AF_INET)
            raw = &reinterpret_cast<const sockaddr_in *>(a->ai_addr)->sin_addr;
        else if (a->ai_family == AF_INET6)
            raw = &reinterpret_cast<const sockaddr_in6 *>(a->ai_addr)->sin6_addr;
        // An address of another family is none the policy can call public.
        out.push_back(raw && ::inet_ntop(a->ai_family, raw, text, sizeof text) ? text : "");
    }
    ::freeaddrinfo(found);
    return out;
}

} // namespace

PicturePolicy::PicturePolicy(const std::vector<std::string> &origins, Resolver resolve)
    : m_resolve(resolve ? std::move(resolve) : Resolver(systemResolve))
{
    for (const std::string &text : origins) {
        UrlOrigin o = HttpClient::originOf(text);
        if (o.valid && !o.userInfo) {
            o.host = withoutTrailingDot(o.host);
            m_origins.push_back(std::move(o));
        }
    }
}

bool PicturePolicy::fromRequestText(const std::string &extra, PicturePolicy *policy)
{
    if (extra.empty())
        return false;
    bool ok = false;
    const Json request = Json::parse(extra, &ok);
    if (!ok || !request.isObject() || !request["picture"].isObject())
        return false;
    std::vector<std::string> origins;
    for (const Json &origin : request["picture"]["origins"].items()) {
        if (origin.isString())
            origins.push_back(origin.str());
    }
    *policy = PicturePolicy(origins, policy->m_resolve);
    return true;
}

PicturePolicy::Verdict PicturePolicy::checkUrl(const std::string &url, bool proxied) const
{
    const UrlOrigin p = HttpClient::originOf(url);
    if (!p.valid || (p.scheme != "http" && p.scheme != "https"))
        return Verdict::Refused;
    // User information would go out as an Authorization header.
    if (p.userInfo)
        return Verdict::Refused;
    char *end = nullptr;
    const long port = std::strtol(p.port.c_str(), &end, 10);
    if (!end || *end != '\0' || isRefusedPort(port))
        return Verdict::Refused;
    // Judged as it goes out, not as the page spelled it: "127。0。0。1",
    // full-width digits and "127.0.0.1." all reach 127.0.0.1.
    const std::string host = withoutTrailingDot(p.host);
    for (const UrlOrigin &own : m_origins) {
        if (own.scheme == p.scheme && own.host == host && own.port == p.port)
            return Verdict::Own;
    }
    if (host.front() == '[') {
        const size_t close = host.find(']');
        return isPublicAddress(host.substr(1, close == std::string::npos ? std::string::npos : close - 1))
                   ? Verdict::Allowed
                   : Verdict::Refused;
    }
    in_addr v4{};
    // inet_aton reads every spelling of IPv4, as the system's resolver
    // does, should libcurl have left one as it was.
    if (::inet_aton(host.c_str(), &v4) != 0)
        return isPublicV4(ntohl(v4.s_addr)) ? Verdict::Allowed : Verdict::Refused;
    if (!proxied)
        return Verdict::Allowed; // the connection check sees what the name resolves to
    // A proxy resolves the name itself, and would resolve "localhost" to
    // itself. Any address here that the policy refuses refuses the name:
    // the proxy may well pick that one. A name that does not resolve here
    // is the proxy's to find, as on networks reached only through it.
    if (isLocalhostName(host))
        return Verdict::Refused;
    for (const std::string &address : m_resolve(host)) {
        if (!isPublicAddress(address))
            return Verdict::Refused;
    }
    return Verdict::Allowed;
}

bool PicturePolicy::isPublicPeer(const sockaddr *address)
{
    if (!address)
        return false;
    if (address->sa_family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(address);
        return isPublicV4(ntohl(in->sin_addr.s_addr));
    }
    if (address->sa_family == AF_INET6) {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(address);
        return isPublicV6(in6->sin6_addr.s6_addr);
    }
    return false;
}

bool PicturePolicy::isPublicAddress(const std::string &text)
{
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return isPublicV4(ntohl(v4.s_addr));
    // A zone ("fe80::1%eth0") belongs to link-local addresses only.
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.substr(0, text.find('%')).c_str(), &v6) == 1)
        return isPublicV6(v6.s6_addr);
    return false;
}

bool PicturePolicy::isRefusedPort(long port)
{
    static const long kBadPorts[] = {
        0,    1,    7,    9,    11,   13,   15,   17,   19,   20,   21,   22,   23,   25,   37,  42,   43,
        53,   69,   77,   79,   87,   95,   101,  102,  103,  104,  109,  110,  111,  113,  115, 117,  119,
        123,  135,  137,  139,  143,  161,  179,  389,  427,  465,  512,  513,  514,  515,  526, 530,  531,
        532,  540,  548,  554,  556,  563,  587,  601,  636,  989,  990,  993,  995,  1719, 1720, 1723, 2049,
        3659, 4045, 4190, 5060, 5061, 6000, 6566, 6665, 6666, 6667, 6668, 6669, 6679, 6697, 10080};
    return port < 0 || port > 65535 || std::find(std::begin(kBadPorts), std::end(kBadPorts), port) != std::end(kBadPorts);
}

namespace {

curl_socket_t openCheckedSocket(void *user, curlsocktype purpose, curl_sockaddr *address)
{
    auto *check = static_cast<PicturePolicy::PeerCheck *>(user);
    if (!check->admit(purpose == CURLSOCKTYPE_IPCXN, &address->addr))
        return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

} // namespace

bool PicturePolicy::PeerCheck::admit(bool plainConnection, const sockaddr *address)
{
    if (!active)
        return true;
    ++offered;
    if (plainConnection && isPublicPeer(address))
        return true;
    ++refused;
    return false;
}

void PicturePolicy::watchConnections(CURL *curl, PeerCheck *check)
{
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openCheckedSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, check);
}

} // namespace zv
