// A /PLAY script (and the demo's recorded input, which shares its format).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<gr::detail::Record> recs;
    std::string err;
    if (!gr::detail::ParseScript(text, recs, err) && err.empty()) __builtin_trap();
    for (const auto& r : recs)
        if (r.pause < 0 || r.key < 0 || r.key > 0xFFFF) __builtin_trap();
    return 0;
}
