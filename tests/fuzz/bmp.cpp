// A BMP picture or icon as LoadBitmap decodes it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    const auto picture = gr::detail::DecodeBmp(file);
    if (picture && picture->pixels.size() != size_t(picture->w) * size_t(picture->h)) __builtin_trap();
    return 0;
}
