// The engine's reading of an HLS playlist from a server: any text gives a
// list, what is picked from it is one of its own entries, and its target
// duration stays within what the live poll can wait.
#include "platform/engine/HlsPlaylist.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const zv::HlsPlaylist list = zv::HlsPlaylist::parse(text, "https://media.example/hls/master.m3u8");
    if (list.valid)
        Fuzz::reached();
    list.namesOnlyWebAddresses();
    for (const int quality : {0, 360, 720, 100000}) {
        const zv::HlsPlaylist::Variant *picked = list.pick(quality);
        FUZZ_CHECK(!picked || (picked >= list.variants.data() && picked < list.variants.data() + list.variants.size()),
                   "a variant picked from outside the list");
    }
    if (list.valid && !list.isMaster)
        FUZZ_CHECK(list.targetDuration == 0 || (list.targetDuration >= 0.5 && list.targetDuration <= 60),
                   "target duration %f", list.targetDuration);
    return 0;
}
