/*
 * Turns the text of an HLS playlist into variants or segments, chooses a variant, and decrypts
 * AES-128 segments. The parser goes through the text once, line by line: tag lines set state, and
 * the next address line takes that state with it. Relative addresses are resolved against the
 * list's own address during parsing, so namesOnlyWebAddresses can judge the finished list before
 * anything is fetched. For a segment without an IV of its own, sequenceIv builds one from its
 * number, which aes128CbcDecrypt then takes together with the key.
 */
#include "HlsPlaylist.h"

#include "HttpClient.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace zv {

namespace {

const double kMinTargetDuration = 0.5;
const double kMaxTargetDuration = 60;
// Sequence numbers are counted on from the list's first one: far enough
// below the int64 limit that counting never overflows.
const int64_t kMaxSequence = int64_t(1) << 62;

// A decimal number from a list, within 0..max whatever the text says.
int64_t boundedInteger(const std::string &text, int64_t max)
{
    // strtoll sets errno only on failure and does not clear it, so an old ERANGE would look like
    // an overflow here.
    errno = 0;
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    // Also covers text without digits, which strtoll reads as 0, and negative overflow.
    if (n <= 0)
        return 0;
    return errno == ERANGE || n > max ? max : n;
}

// Value of NAME=... in an attribute list, quotes removed.
std::string attribute(const std::string &line, const std::string &name)
{
    size_t pos = 0;
    while ((pos = line.find(name + "=", pos)) != std::string::npos) {
        // Skips a hit inside a longer name: in "AVERAGE-BANDWIDTH=1,BANDWIDTH=2" the first match
        // follows '-', so the search goes on and returns "2". The colon admits the first attribute
        // after the tag name.
        const bool boundary = pos == 0 || line[pos - 1] == ',' || line[pos - 1] == ':';
        pos += name.size() + 1;
        if (!boundary)
            continue;
        // A quoted value may contain commas, so it ends at the closing quote and not at the next
        // comma.
        if (pos < line.size() && line[pos] == '"') {
            const size_t end = line.find('"', pos + 1);
            return line.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
        }
        const size_t end = line.find(',', pos);
        return line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    }
    return std::string();
}

// "0x0A1F" gives the two bytes 0A and 1F; the prefix is optional and an odd last digit is dropped.
// The length is not checked here: aes128CbcDecrypt refuses an IV that is not 16 bytes long.
std::string hexToBytes(std::string hex)
{
    if (hex.size() > 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X'))
        hex = hex.substr(2);
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16));
    return out;
}

} // namespace

// Returns a list with valid still false when the first line is not #EXTM3U. Unknown tags are
// skipped.
HlsPlaylist HlsPlaylist::parse(const std::string &text, const std::string &baseUrl)
{
    HlsPlaylist list;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    int64_t sequence = 0;
    std::string keyMethod = "NONE", keyUrl, keyIv;
    bool pendingVariant = false;
    Variant variant;
    bool pendingSegment = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first) {
            // Drops a UTF-8 byte order mark, three bytes starting with EF, which would hide the
            // #EXTM3U behind it.
            if (line.size() >= 3 && static_cast<unsigned char>(line[0]) == 0xEF)
                line = line.substr(3);
            if (line.rfind("#EXTM3U", 0) != 0)
                return list;
            first = false;
            list.valid = true;
            continue;
        }
        if (line.empty())
            continue;
        if (line.rfind("#EXT-X-STREAM-INF:", 0) == 0) {
            list.isMaster = true;
            pendingVariant = true;
            variant = Variant();
            variant.bandwidth = boundedInteger(attribute(line, "BANDWIDTH"), INT64_MAX);
            const std::string res = attribute(line, "RESOLUTION");
            const size_t x = res.find('x');
            // "1920x1080" has its x at 4 and gives 1080. The bound keeps the cast and the
            // subtraction in pick within int.
            if (x != std::string::npos)
                variant.height = static_cast<int>(boundedInteger(res.substr(x + 1), 1 << 20));
        } else if (line.rfind("#EXT-X-MEDIA:", 0) == 0) {
            if (attribute(line, "TYPE") == "SUBTITLES" && !attribute(line, "URI").empty()) {
                list.isMaster = true;
                list.subtitleUrls.push_back(HttpClient::resolveUrl(baseUrl, attribute(line, "URI")));
            }
        } else if (line.rfind("#EXT-X-TARGETDURATION:", 0) == 0) {
            // The live poll waits half of it: keep it within reason before
            // anything converts it to an integer (1e300 or nan would not fit).
            const double d = std::atof(line.c_str() + 22);
            // Written as a negated comparison so that nan, for which every comparison is false,
            // also ends at the minimum. 0.2 becomes 0.5 and 600 becomes 60.
            list.targetDuration = !(d >= kMinTargetDuration) ? kMinTargetDuration : std::min(d, kMaxTargetDuration);
        } else if (line.rfind("#EXT-X-MEDIA-SEQUENCE:", 0) == 0) {
            sequence = boundedInteger(line.substr(22), kMaxSequence);
        } else if (line.rfind("#EXT-X-KEY:", 0) == 0) {
            // A key line replaces all three values and holds for the segments after it until the
            // next one. With METHOD=NONE and no other attributes, address and IV become empty.
            keyMethod = attribute(line, "METHOD");
            keyUrl = attribute(line, "URI");
            if (!keyUrl.empty())
                keyUrl = HttpClient::resolveUrl(baseUrl, keyUrl);
            keyIv = attribute(line, "IV");
            if (!keyIv.empty())
                keyIv = hexToBytes(keyIv);
        } else if (line.rfind("#EXTINF:", 0) == 0) {
            pendingSegment = true;
        } else if (line.rfind("#EXT-X-ENDLIST", 0) == 0) {
            list.ended = true;
        } else if (line[0] != '#') {
            // An address that cannot be resolved is stored empty, and namesOnlyWebAddresses then
            // refuses the list. An address line with neither tag before it is dropped.
            const std::string url = HttpClient::resolveUrl(baseUrl, line);
            if (pendingVariant) {
                variant.url = url;
                list.variants.push_back(variant);
                pendingVariant = false;
            } else if (pendingSegment) {
                Segment s;
                s.url = url;
                // Counts accepted segments only: after a media sequence of 100 they get 100, 101
                // and so on, and without that tag they start at 0.
                s.sequence = sequence++;
                s.keyMethod = keyMethod;
                s.keyUrl = keyUrl;
                s.iv = keyIv;
                list.segments.push_back(s);
                pendingSegment = false;
            }
        }
    }
    return list;
}

// The result points into variants and holds only while that list lives unchanged; it is null when
// there are none. For quality 600, heights 480 and 720 are both 120 away, so the higher bandwidth
// decides.
const HlsPlaylist::Variant *HlsPlaylist::pick(int quality) const
{
    const Variant *best = nullptr;
    for (const Variant &v : variants) {
        if (!best) {
            best = &v;
            continue;
        }
        if (quality > 0 && v.height > 0) {
            const int dNew = std::abs(v.height - quality);
            // A best without a height counts as very far off, so a variant that names one replaces
            // it.
            const int dOld = best->height > 0 ? std::abs(best->height - quality) : 1 << 30;
            if (dNew < dOld || (dNew == dOld && v.bandwidth > best->bandwidth))
                best = &v;
        } else if ((quality <= 0 || best->height <= 0) && v.bandwidth > best->bandwidth) {
            best = &v;
        }
    }
    return best;
}

bool HlsPlaylist::namesOnlyWebAddresses() const
{
    for (const Variant &v : variants) {
        if (!HttpClient::isWebUrl(v.url))
            return false;
    }
    for (const std::string &url : subtitleUrls) {
        if (!HttpClient::isWebUrl(url))
            return false;
    }
    for (const Segment &s : segments) {
        if (!HttpClient::isWebUrl(s.url) || (!s.keyUrl.empty() && !HttpClient::isWebUrl(s.keyUrl)))
            return false;
    }
    return true;
}

std::string sequenceIv(int64_t sequence)
{
    std::string iv(16, '\0');
    // Big-endian in the last eight bytes: 258 puts 1 in byte 14 and 2 in byte 15, and the rest
    // stay zero.
    for (int i = 0; i < 8; ++i)
        iv[15 - i] = static_cast<char>((static_cast<uint64_t>(sequence) >> (8 * i)) & 0xff);
    return iv;
}

bool aes128CbcDecrypt(const std::string &key, const std::string &iv, const std::string &in, std::string *out)
{
    if (key.size() != 16 || iv.size() != 16)
        return false;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return false;
    // EVP_DecryptUpdate may write up to one 16-byte block more than its input.
    out->assign(in.size() + 16, '\0');
    int len1 = 0, len2 = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.data()),
                                 reinterpret_cast<const unsigned char *>(iv.data()))
        == 1;
    ok = ok
        && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(&(*out)[0]), &len1,
                             reinterpret_cast<const unsigned char *>(in.data()), static_cast<int>(in.size()))
            == 1;
    // Checks and strips the padding, so it usually fails for a wrong key or a cut segment. The
    // contents of out mean nothing after a failure.
    ok = ok && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(&(*out)[0]) + len1, &len2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return false;
    out->resize(static_cast<size_t>(len1 + len2));
    return true;
}

} // namespace zv
