/*
 * Turns a resource map into file bytes and back. Reading goes from Load through ReadFile to
 * Decode, which checks the frame of the file (magic, checksum, version, directory size) before it
 * looks at an entry, and returns either a whole map or an error text. Encode lays the entries out
 * in memory first, because the directory that precedes them needs their sizes. Decode accepts a
 * map with gaps or no entries, so completeness is a separate question, put to Missing. No state is
 * kept between calls.
 */
#include "platform/resmap.h"

#include <sys/stat.h>

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace resmap {
namespace {

void Put16(std::vector<uint8_t>& b, unsigned v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

unsigned Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Get32(const uint8_t* p) {
    // Each byte is widened before its shift: as an int, a top byte of 128 or more would be shifted
    // into the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The resource map holds a few fonts and cursors: some hundred kilobytes.
constexpr std::size_t kMaxMapBytes = 16 << 20;

// Only a regular file of at most kMaxMapBytes is read (the generator links
// this unit without the rest of the platform, so it checks for itself).
bool ReadFile(const std::string& path, std::vector<uint8_t>& data) {
    struct stat st {};
    // Checked before the open, since opening a FIFO for reading could block.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > kMaxMapBytes) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    // The size is tested again here because the file may grow after stat; data passes the limit by
    // at most one buffer before the loop stops.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && data.size() <= kMaxMapBytes)
        data.insert(data.end(), buf, buf + n);
    bool ok = !std::ferror(f) && data.size() <= kMaxMapBytes;
    std::fclose(f);
    return ok;
}

}  // namespace

std::vector<uint8_t> Encode(const Map& map) {
    std::vector<std::vector<uint8_t>> bodies;
    std::vector<std::pair<uint16_t, uint16_t>> ids;
    for (size_t i = 0; i < map.fonts.size(); ++i) {
        const Font& f = map.fonts[i];
        std::vector<uint8_t> b = {uint8_t(f.width), uint8_t(f.height), 0, 0};
        b.insert(b.end(), f.bits.begin(), f.bits.end());
        bodies.push_back(std::move(b));
        ids.push_back({kKindFont, uint16_t(i)});
    }
    for (size_t i = 0; i < map.cursors.size(); ++i) {
        const Cursor& c = map.cursors[i];
        std::vector<uint8_t> b = {uint8_t(c.width), uint8_t(c.height), uint8_t(c.hotX), uint8_t(c.hotY)};
        b.insert(b.end(), c.pixels.begin(), c.pixels.end());
        bodies.push_back(std::move(b));
        ids.push_back({kKindCursor, uint16_t(i)});
    }
    std::vector<uint8_t> out(kMagic, kMagic + 8);
    Put16(out, kVersion);
    Put16(out, unsigned(bodies.size()));
    // The first body follows the header and directory: with 11 entries, at 12 + 132 = 144.
    uint32_t offset = uint32_t(12 + 12 * bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        Put16(out, ids[i].first);
        Put16(out, ids[i].second);
        Put32(out, offset);
        Put32(out, uint32_t(bodies[i].size()));
        offset += uint32_t(bodies[i].size());
    }
    for (auto& b : bodies) out.insert(out.end(), b.begin(), b.end());
    Put32(out, uint32_t(crc32(0L, out.data(), uInt(out.size()))));
    return out;
}

MapFile Load(const std::string& path) {
    std::vector<uint8_t> d;
    if (!ReadFile(path, d)) return {std::nullopt, "cannot read " + path};
    return Decode(d, path);
}

std::string Missing(const Map& map) {
    if (map.fonts.empty() || !Filled(map.fonts[0])) return "font 0";
    for (size_t i = 0; i < 10; ++i)
        if (i >= map.cursors.size() || !Filled(map.cursors[i])) return "cursor " + std::to_string(i);
    return "";
}

MapFile Decode(const std::vector<uint8_t>& d, const std::string& path) {
    // 16 bytes are the 12 of the header and the 4 of the checksum, so the fixed reads below stay
    // inside the data.
    if (d.size() < 16 || std::memcmp(d.data(), kMagic, 8) != 0) {
        return {std::nullopt, path + " is not a resource map"};
    }
    uint32_t stored = Get32(&d[d.size() - 4]);
    if (stored != uint32_t(crc32(0L, d.data(), uInt(d.size() - 4)))) {
        return {std::nullopt, path + " is damaged (checksum)"};
    }
    if (Get16(&d[8]) != kVersion) {
        return {std::nullopt, path + ": unknown format version"};
    }
    size_t n = Get16(&d[10]);
    size_t end = d.size() - 4;
    if (12 + 12 * n > end) {
        return {std::nullopt, path + ": directory past the end"};
    }
    Map m;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* e = &d[12 + 12 * i];
        unsigned kind = Get16(e), num = Get16(e + 2);
        uint32_t off = Get32(e + 4), len = Get32(e + 8);
        // The order matters: once off <= end, end - off cannot wrap. With end 1000 and off 900, a
        // len of 101 is refused. The minimum of 4 covers the header bytes read next, and the cap
        // on num limits the resize to 256 slots.
        if (off > end || len > end - off || len < 4 || num > 255) {
            return {std::nullopt, path + ": bad directory entry"};
        }
        const uint8_t* p = &d[off];
        if (kind == kKindFont) {
            Font f;
            f.width = p[0];
            f.height = p[1];
            // An 8 x 14 font must have 4 + 256 * 14 * 1 = 3588 bytes; FindInkRows indexes bits
            // relying on this.
            if (f.width < 1 || f.width > 16 || f.height < 1 || f.height > 32 ||
                len != 4 + 256u * f.height * f.RowBytes()) {
                return {std::nullopt, path + ": bad font entry"};
            }
            f.bits.assign(p + 4, p + len);
            f.FindInkRows();
            // Entries may come in any order: number 3 first makes slots 0 to 2 empty, and a
            // repeated number replaces the earlier font.
            if (m.fonts.size() <= num) m.fonts.resize(num + 1);
            m.fonts[num] = std::move(f);
        } else if (kind == kKindCursor) {
            Cursor c;
            c.width = p[0];
            c.height = p[1];
            c.hotX = p[2];
            c.hotY = p[3];
            if (c.width < 1 || c.width > 32 || c.height < 1 || c.height > 32 ||
                len != 4u + uint32_t(c.width * c.height)) {
                return {std::nullopt, path + ": bad cursor entry"};
            }
            c.pixels.assign(p + 4, p + len);
            // Keeps every value within CursorPixel: 7 becomes 3.
            for (uint8_t& px : c.pixels) px &= 3;
            if (m.cursors.size() <= num) m.cursors.resize(num + 1);
            m.cursors[num] = std::move(c);
        }
    }
    return {std::move(m), ""};
}

}  // namespace resmap
