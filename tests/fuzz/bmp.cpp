// A BMP picture or icon as LoadBitmap decodes it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (gr::detail::DecodeBmp(file, w, h, pixels) && pixels.size() != size_t(w) * size_t(h)) __builtin_trap();
    return 0;
}
