#pragma once
// The one piece of zlib the browser build uses: crc32, the checksum of the
// resource map and of a saved game's own block. Debian's emscripten ships no
// zlib of its own (its port downloads one), so the browser build finds this
// header instead; the native builds use the real library.

#include <array>
#include <cstdint>

using uInt = unsigned int;
using uLong = unsigned long;
using Bytef = unsigned char;
#define Z_NULL nullptr

inline uLong crc32(uLong crc, const Bytef* buf, uInt len) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    if (!buf) return 0;
    uint32_t c = uint32_t(crc) ^ 0xFFFFFFFFu;
    for (uInt i = 0; i < len; ++i) c = table[(c ^ buf[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
