// The engine's JSON reader on any text (site data, a tool's report): a
// value or a refusal, and a value written out reads back the same.
#include "platform/engine/Json.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    bool ok = false;
    const zv::Json value = zv::Json::parse(text, &ok);
    if (!ok)
        return 0;
    Fuzz::reached();
    const std::string written = value.dump();
    bool again = false;
    const zv::Json reread = zv::Json::parse(written, &again);
    FUZZ_CHECK(again, "its own text refused: %s", written.c_str());
    FUZZ_CHECK(reread.dump() == written, "%s read back as %s", written.c_str(), reread.dump().c_str());
    return 0;
}
