#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zv {

// One HLS playlist: either a master list of variants (and subtitle
// renditions) or a media list of segments.
struct HlsPlaylist
{
    struct Variant
    {
        std::string url;
        int height = 0;
        int64_t bandwidth = 0;
    };
    struct Segment
    {
        std::string url;
        int64_t sequence = 0;
        std::string keyMethod; // "NONE" or "AES-128"
        std::string keyUrl;
        std::string iv;        // 16 bytes, empty: the sequence number
    };

    bool valid = false;
    bool isMaster = false;
    bool ended = false; // #EXT-X-ENDLIST seen; without it the list is live
    double targetDuration = 0; // seconds, 0.5 to 60 once the tag was seen
    std::vector<Variant> variants;
    std::vector<std::string> subtitleUrls;
    std::vector<Segment> segments;

    static HlsPlaylist parse(const std::string &text, const std::string &baseUrl);
    // The variant whose height is nearest quality; the highest bandwidth
    // when quality is not positive or no variant names a height.
    const Variant *pick(int quality) const;
    // Every variant, rendition, segment and key is an http(s) address: a
    // list from a server may not pull local files into the download.
    bool namesOnlyWebAddresses() const;
};

// AES-128-CBC with PKCS#7 padding, as HLS encrypts segments.
bool aes128CbcDecrypt(const std::string &key, const std::string &iv, const std::string &in, std::string *out);
std::string sequenceIv(int64_t sequence);

} // namespace zv
