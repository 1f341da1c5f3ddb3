#pragma once
// The resource map TORVEL.MAP: the platform's fonts and mouse cursors in one
// file, written at build time by tools/mapgen and read by InitGraph.
//
// File layout (all numbers little-endian):
//
//   offset  size  field
//   0       8     magic "TORVMAP" followed by the byte 0x1A
//   8       2     format version, 1
//   10      2     number of entries N
//   12      12*N  directory, one entry each:
//                   2  kind (1 = font, 2 = cursor)
//                   2  number (font 0, 1, ...; cursor 0..9)
//                   4  offset of the entry's data from the start of the file
//                   4  length of the entry's data in bytes
//   ...           entry data
//   end-4   4     CRC-32 (zlib's) of every byte before it
//
// Font data: a fixed-cell bitmap face of the 256 characters of code page 866.
//   1  cell width in pixels (1..16)
//   1  cell height in pixels (1..32)
//   2  reserved, 0
//   then for each character 0..255, cell height rows of ceil(width / 8) bytes;
//   the most significant bit of a row's first byte is its leftmost pixel.
//
// Cursor data:
//   1  width (1..32), 1  height (1..32), 1  hot spot x, 1  hot spot y
//   then width * height bytes row by row: 0 transparent, 1 black, 2 white,
//   3 the screen pixel inverted.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace resmap {

constexpr char kMagic[8] = {'T', 'O', 'R', 'V', 'M', 'A', 'P', 0x1A};
constexpr uint16_t kVersion = 1;
constexpr uint16_t kKindFont = 1;
constexpr uint16_t kKindCursor = 2;

struct Font {
    int width = 0, height = 0;
    std::vector<uint8_t> bits;  // 256 * height * RowBytes()
    // The rows of character c that have a pixel: inkRows[2c] up to but not
    // including inkRows[2c + 1] (equal for a blank one); empty until
    // FindInkRows is called.
    std::vector<uint8_t> inkRows;

    int RowBytes() const { return (width + 7) / 8; }
    void FindInkRows() {
        inkRows.assign(512, 0);
        const size_t rb = size_t(RowBytes());
        for (int c = 0; c < 256; ++c) {
            int first = height, end = 0;
            for (int y = 0; y < height; ++y)
                for (size_t b = 0; b < rb; ++b)
                    if (bits[(size_t(c) * height + y) * rb + b]) first = std::min(first, y), end = y + 1;
            if (first >= end) first = end = 0;
            inkRows[2 * c] = uint8_t(first);
            inkRows[2 * c + 1] = uint8_t(end);
        }
    }
    // Pixel (x, y) of character c.
    bool Pixel(unsigned char c, int x, int y) const {
        const uint8_t* row = &bits[(size_t(c) * height + y) * RowBytes()];
        return (row[x / 8] >> (7 - x % 8)) & 1;
    }
};

enum CursorPixel : uint8_t { kClear = 0, kBlack = 1, kWhite = 2, kInvert = 3 };

struct Cursor {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<uint8_t> pixels;  // width * height CursorPixel values
};

struct Map {
    std::vector<Font> fonts;      // by number
    std::vector<Cursor> cursors;  // by number
};

// A map file read: the map, or none and why not.
struct MapFile {
    std::optional<Map> map;
    std::string error;
};

// Reads a map file.
MapFile Load(const std::string& path);

// The same for the bytes of a map file; name is what the error calls it.
MapFile Decode(const std::vector<uint8_t>& bytes, const std::string& name);

// Whether a slot holds a font or a cursor: a number the directory skips
// leaves an empty slot (width 0).
inline bool Filled(const Font& f) { return f.width > 0; }
inline bool Filled(const Cursor& c) { return c.width > 0; }

// What the game needs from a map and this one lacks ("font 0", "cursor 3"),
// empty when nothing: font 0 (every window's text) and cursors 0..9.
std::string Missing(const Map& map);

// The bytes of a map file holding the given fonts and cursors.
std::vector<uint8_t> Encode(const Map& map);

}  // namespace resmap
