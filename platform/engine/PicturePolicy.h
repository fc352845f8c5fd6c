#pragma once

#include "HttpClient.h"

#include <functional>
#include <string>
#include <vector>

typedef void CURL;
struct sockaddr;

namespace zv {

// Where the engine fetches a picture that a page or a reply named (a
// thumbnail, a site icon): http or https without user information, on no
// port that browsers refuse, from a public address, or from one of the
// program's own origins, which may lie on this machine. Every hop of a
// redirect meets checkUrl, and every connection it opens meets the check
// of the address the host name resolved to, so a name that leads to this
// machine or the local network is refused like the address itself.
class PicturePolicy
{
public:
    enum class Verdict {
        Refused,
        // One of the program's own origins: fetched wherever it lies.
        Own,
        // Allowed as far as the address tells; a host name is judged again
        // by the addresses it resolves to when the connection opens.
        Allowed,
    };

    // The addresses a host name resolves to, in text form (IPv6 without
    // brackets); none when it does not resolve.
    using Resolver = std::function<std::vector<std::string>(const std::string &host)>;

    // origins: the program's own origins, "scheme://host[:port]".
    // resolve: the system's resolver when not given.
    explicit PicturePolicy(const std::vector<std::string> &origins = {}, Resolver resolve = nullptr);

    // The policy that the extra text of a download names, as the program
    // sends it for a picture: {"picture": {"origins": ["http://…", …]}}.
    // False (policy untouched) when the text names none.
    static bool fromRequestText(const std::string &extra, PicturePolicy *policy);

    // The host is judged as libcurl sends it. proxied: the connection goes
    // to a proxy, which resolves host names itself; a name is resolved here
    // as well and refused when any address it has here is refused, and the
    // names that stand for this machine are refused by name.
    Verdict checkUrl(const std::string &url, bool proxied) const;

    // Whether a connection may go to this address: a public unicast one.
    // IPv4 inside IPv6 (mapped, NAT64, 6to4) is judged as IPv4.
    static bool isPublicPeer(const sockaddr *address);
    // The same for an address in text form (IPv6 without brackets); false
    // for text that is no address.
    static bool isPublicAddress(const std::string &text);
    // The ports that browsers refuse to fetch from (the Fetch standard's
    // bad ports): mail, shell and other services that would read an HTTP
    // request as commands.
    static bool isRefusedPort(long port);

    // Connection-level check of one transfer: while active, a connection
    // to an address that is not public is not opened.
    struct PeerCheck
    {
        bool active = false;
        int offered = 0; // connections libcurl asked to open
        int refused = 0; // of those, the ones not opened

        // Whether a connection to address may open, counted.
        bool admit(bool plainConnection, const sockaddr *address);
        // Only when every address offered was refused did the policy, and
        // not the network, end the transfer.
        bool allRefused() const { return offered > 0 && refused == offered; }
    };
    static void watchConnections(CURL *curl, PeerCheck *check);

private:
    std::vector<UrlOrigin> m_origins; // hosts without a trailing dot
    Resolver m_resolve;
};

} // namespace zv
