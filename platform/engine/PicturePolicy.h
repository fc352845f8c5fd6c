#pragma once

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

    // origins: the program's own origins, "scheme://host[:port]".
    explicit PicturePolicy(const std::vector<std::string> &origins = {});

    // The policy that the extra text of a download names, as the program
    // sends it for a picture: {"picture": {"origins": ["http://…", …]}}.
    // False (policy untouched) when the text names none.
    static bool fromRequestText(const std::string &extra, PicturePolicy *policy);

    // proxied: the connection goes to a proxy, which resolves host names
    // itself; only what the address tells can be judged, and the names
    // that stand for this machine are refused by name.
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
    // to an address that is not public is not opened and refused is set.
    struct PeerCheck
    {
        bool active = false;
        bool refused = false;
    };
    static void watchConnections(CURL *curl, PeerCheck *check);

private:
    struct Origin
    {
        std::string scheme;
        std::string host;
        std::string port;
    };
    std::vector<Origin> m_origins;
};

} // namespace zv
