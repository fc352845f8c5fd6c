// The engine's page parser on any page: it answers a reply, and its time
// is linear in the page. The page is also parsed again repeated to 128 KiB,
// where a cost that grows faster than the page shows (a scan back over the
// page at each tag takes four times the bound there).
#include "platform/engine/PageParser.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Processor time a byte of page may take, and what a parse costs however
// short the page (the reply built and dropped).
constexpr std::int64_t kNsPerByte = 350;
constexpr std::int64_t kNsFixed = 2000000;
constexpr std::size_t kRepeatedTo = 128 * 1024;

std::int64_t parsed(const std::string &html)
{
    const std::int64_t start = Fuzz::threadCpuNs();
    const zv::Json reply = zv::PageParser::parseHtml(html, "https://page.example/watch/item.html?id=7");
    const std::int64_t took = Fuzz::threadCpuNs() - start;
    FUZZ_CHECK(reply.isObject(), "no reply object");
    Fuzz::reached();
    return took;
}

void parseWithin(const std::string &html)
{
    const std::int64_t bound = (kNsFixed + kNsPerByte * std::int64_t(html.size())) * Fuzz::slowdown();
    // A first use of a library (the URL parser's tables, the allocator's
    // new pages) costs once, and a machine short of memory charges its
    // reclaim to the thread that asks: a parse past the bound is timed
    // again, up to three times, and a cost of the page's own shows each time.
    std::int64_t took = parsed(html);
    for (int again = 0; again < 3 && took > bound; ++again)
        took = std::min(took, parsed(html));
    FUZZ_CHECK(took <= bound, "%lld ns for a page of %zu bytes (bound %lld ns)", static_cast<long long>(took),
               html.size(), static_cast<long long>(bound));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char *>(data), size);
    parseWithin(html);
    // The fuzzer repeats one page in eight (chosen by its bytes, so that a
    // finding fails again), and spends its time on new pages; the corpus
    // run repeats each.
#if defined(VELKORA_FUZZING)
    const bool repeat = std::hash<std::string>()(html) % 8 == 0;
#else
    const bool repeat = true;
#endif
    if (repeat && size > 0 && size < kRepeatedTo) {
        std::string repeated;
        repeated.reserve(kRepeatedTo + size);
        while (repeated.size() < kRepeatedTo)
            repeated += html;
        parseWithin(repeated);
    }
    return 0;
}
