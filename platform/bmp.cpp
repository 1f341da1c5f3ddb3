// Reading BMP files: the Windows and OS/2 headers, 1, 4, 8, 24 and 32 bits a
// pixel, uncompressed, stored bottom-up or top-down.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/internal.h"

namespace gr::detail {

using std::size_t;
namespace {

// Assembles a little-endian number from its highest byte down: bytes 36 04 (hex) give 0x0436.
// There is no bounds check, so the caller must know that o + bytes lies within d.
uint32_t Le(const std::vector<uint8_t>& d, size_t o, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[o + size_t(i)];
    return v;
}

}  // namespace

std::optional<DecodedBmp> DecodeBmp(const std::vector<uint8_t>& d) {
    // 26 bytes hold the 14-byte file header and the shortest, 12-byte picture header, so the
    // fields of that layout can be read without another size check.
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    const uint32_t dataOffset = Le(d, 10, 4);
    const uint32_t headerSize = Le(d, 14, 4);
    int32_t width, height;
    unsigned bits, compression = 0, colours = 0;
    size_t paletteEntry;
    if (headerSize == 12) {  // OS/2 1.x
        width = int16_t(Le(d, 18, 2));
        height = int16_t(Le(d, 20, 2));
        bits = Le(d, 24, 2);
        paletteEntry = 3;
    } else if (headerSize >= 40 && d.size() >= 14 + size_t(headerSize)) {
        width = int32_t(Le(d, 18, 4));
        height = int32_t(Le(d, 22, 4));
        bits = Le(d, 28, 2);
        compression = Le(d, 30, 4);
        colours = Le(d, 46, 4);
        paletteEntry = 4;
    } else {
        return std::nullopt;
    }
    const bool topDown = height < 0;
    if (height == INT32_MIN) return std::nullopt;  // no positive height to turn it into
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return std::nullopt;
    if (compression != 0) return std::nullopt;  // run-length coded files are not read
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;

    std::vector<uint32_t> palette;
    if (bits <= 8) {
        // A colour count of zero means the full table for the depth, for example 16 entries at 4
        // bits.
        unsigned n = colours ? colours : (1u << bits);
        if (n > 256) return std::nullopt;
        size_t at = 14 + headerSize;
        if (at + n * paletteEntry > d.size()) return std::nullopt;
        for (unsigned i = 0; i < n; ++i) {
            size_t o = at + i * paletteEntry;
            palette.push_back(uint32_t(d[o + 2]) | (uint32_t(d[o + 1]) << 8) | (uint32_t(d[o]) << 16));
        }
        // Filling a short table with black up to 2^bits entries keeps every possible pixel index
        // inside the palette.
        palette.resize(size_t(1) << bits, 0);
    }
    // Rows are padded to a multiple of 4 bytes: 10 pixels at 24 bits take 30 bytes and occupy 32.
    const size_t stride = (size_t(width) * bits + 31) / 32 * 4;
    // The offset is tested first so that the unsigned subtraction cannot wrap. Together the two
    // tests keep every row read below inside the file.
    if (dataOffset > d.size() || stride * size_t(height) > d.size() - dataOffset) return std::nullopt;

    DecodedBmp picture{width, height, std::vector<uint32_t>(size_t(width) * height, 0)};
    std::vector<uint32_t>& pixels = picture.pixels;
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = &d[dataOffset + stride * size_t(row)];
        // Rows of a bottom-up file are flipped here, so the decoded picture starts with its top
        // row either way.
        const int y = topDown ? row : height - 1 - row;
        uint32_t* out = &pixels[size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            switch (bits) {
                // The leftmost pixel sits in the highest bit of its byte; at 4 bits it is likewise
                // the high half.
                case 1: out[x] = palette[(src[x / 8] >> (7 - x % 8)) & 1]; break;
                case 4: out[x] = palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
                case 8: out[x] = palette[src[x]]; break;
                case 24: {
                    const uint8_t* p = src + 3 * size_t(x);
                    // The file stores blue, green, red; the result keeps red in the lowest byte,
                    // as the palette entries do.
                    out[x] = uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
                    break;
                }
                default: {
                    const uint8_t* p = src + 4 * size_t(x);
                    // The fourth byte of each pixel is skipped, so no transparency is carried
                    // over.
                    out[x] = uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
                    break;
                }
            }
        }
    }
    return picture;
}

}  // namespace gr::detail
