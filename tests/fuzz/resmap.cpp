// The resource map TORVEL.MAP: decoded, checked for what the game needs, and
// every pixel of every font and cursor read back. Each input is tried as it
// is and with its checksum made right, so that the fuzzer gets past the
// checksum into the directory and the entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/resmap.h"

namespace {

// Where the pixels read go, so that reading them is not optimised away.
volatile unsigned gPixelSum;

void Try(const std::vector<uint8_t>& bytes) {
    const resmap::MapFile file = resmap::Decode(bytes, "TORVEL.MAP");
    if (!file.map) return;
    const resmap::Map& map = *file.map;
    unsigned sum = 0;
    for (const auto& f : map.fonts)
        for (int c = 0; f.width > 0 && c < 256; ++c)
            for (int y = 0; y < f.height; ++y)
                for (int x = 0; x < f.width; ++x) sum += f.Pixel(static_cast<unsigned char>(c), x, y);
    for (const auto& c : map.cursors)
        if (c.pixels.size() != size_t(c.width) * size_t(c.height)) __builtin_trap();
    (void)resmap::Missing(map);
    gPixelSum = sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    Try(bytes);
    if (size >= 16) {
        uint32_t crc = uint32_t(crc32(0L, bytes.data(), uInt(size - 4)));
        for (int i = 0; i < 4; ++i) bytes[size - 4 + size_t(i)] = uint8_t(crc >> (8 * i));
        Try(bytes);
    }
    return 0;
}
