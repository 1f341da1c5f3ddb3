// Builds the resource map TORVEL.MAP (format: platform/resmap.h).
//
//   mapgen OUT FONT0.psf.gz DROP0 FONT1.psf.gz DROP1 CURSOR_DIR
//
// Fonts come from Linux console fonts (PSF 1 or 2, gzip-compressed, with a
// Unicode table). Each font is re-coded to code page 866: every code's glyph is
// found through the font's Unicode table. DROPn rows are cut from the top of
// every glyph (the 8x13 console face becomes the 8x12 cell the windows are
// laid out for). The box-drawing characters and the block elements are drawn
// here instead of taken from the font, so that lines meet the cell edges in
// the exact middle and join across neighbouring cells, single and double
// lines alike.
//
// Cursors are the text files cursor0.txt .. cursor9.txt of CURSOR_DIR:
//   ; comment lines
//   hot X Y          the hot spot
//   rows of pixels:  '.' transparent, '#' black, 'o' white, '~' inverted

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/resmap.h"

namespace {

[[noreturn]] void Fail(const std::string& msg) {
    std::fprintf(stderr, "mapgen: %s\n", msg.c_str());
    std::exit(1);
}

std::vector<uint8_t> ReadGz(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) Fail("cannot open " + path);
    std::vector<uint8_t> data;
    uint8_t buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
    gzclose(f);
    if (n < 0) Fail("cannot read " + path);
    return data;
}

// A console font: glyph bitmaps and the glyph of each code point.
struct ConsoleFont {
    int width = 0, height = 0, rowBytes = 0;
    std::vector<std::vector<uint8_t>> glyphs;
    std::map<char32_t, size_t> byCode;
};

ConsoleFont ReadPsf(const std::string& path) {
    std::vector<uint8_t> d = ReadGz(path);
    ConsoleFont f;
    size_t pos = 0, count = 0;
    bool hasTable = false, psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        f.width = 8;
        f.height = d[3];
        count = (d[2] & 1) ? 512 : 256;
        hasTable = (d[2] & 6) != 0;
        pos = 4;
    } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
        auto u32 = [&](size_t o) { return d[o] | (d[o + 1] << 8) | (d[o + 2] << 16) | (uint32_t(d[o + 3]) << 24); };
        psf2 = true;
        pos = u32(8);
        hasTable = u32(12) & 1;
        count = u32(16);
        f.height = int(u32(24));
        f.width = int(u32(28));
        if (u32(20) != uint32_t((f.width + 7) / 8 * f.height)) Fail(path + ": odd glyph size");
    } else {
        Fail(path + " is not a PSF font");
    }
    if (f.width < 1 || f.width > 16 || f.height < 1 || f.height > 40) Fail(path + ": unsupported cell size");
    f.rowBytes = (f.width + 7) / 8;
    size_t glyphBytes = size_t(f.rowBytes) * f.height;
    if (pos + count * glyphBytes > d.size()) Fail(path + ": truncated");
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* glyph = d.data() + pos + i * glyphBytes;
        f.glyphs.emplace_back(glyph, glyph + glyphBytes);
    }
    pos += count * glyphBytes;
    if (!hasTable) Fail(path + " has no Unicode table");
    size_t g = 0;
    bool inSeq = false;
    if (!psf2) {
        for (; pos + 1 < d.size() && g < count; pos += 2) {
            unsigned v = d[pos] | (d[pos + 1] << 8);
            if (v == 0xFFFF) {
                ++g;
                inSeq = false;
            } else if (v == 0xFFFE) {
                inSeq = true;
            } else if (!inSeq) {
                f.byCode.emplace(char32_t(v), g);
            }
        }
    } else {
        while (pos < d.size() && g < count) {
            uint8_t b = d[pos];
            if (b == 0xFF) {
                ++g;
                ++pos;
                inSeq = false;
            } else if (b == 0xFE) {
                inSeq = true;
                ++pos;
            } else {
                std::string_view s(reinterpret_cast<const char*>(&d[pos]), d.size() - pos);
                size_t i = 0;
                char32_t c = cp866::DecodeUtf8(s, i);
                pos += i;
                if (!inSeq) f.byCode.emplace(c, g);
            }
        }
    }
    return f;
}

// Weights of the four arms of a box-drawing character: 0 none, 1 single, 2 double.
struct Arms {
    char32_t code;
    int up, down, left, right;
};

constexpr Arms kBox[] = {
    {0x2500, 0, 0, 1, 1}, {0x2502, 1, 1, 0, 0}, {0x250C, 0, 1, 0, 1}, {0x2510, 0, 1, 1, 0}, {0x2514, 1, 0, 0, 1},
    {0x2518, 1, 0, 1, 0}, {0x251C, 1, 1, 0, 1}, {0x2524, 1, 1, 1, 0}, {0x252C, 0, 1, 1, 1}, {0x2534, 1, 0, 1, 1},
    {0x253C, 1, 1, 1, 1}, {0x2550, 0, 0, 2, 2}, {0x2551, 2, 2, 0, 0}, {0x2552, 0, 1, 0, 2}, {0x2553, 0, 2, 0, 1},
    {0x2554, 0, 2, 0, 2}, {0x2555, 0, 1, 2, 0}, {0x2556, 0, 2, 1, 0}, {0x2557, 0, 2, 2, 0}, {0x2558, 1, 0, 0, 2},
    {0x2559, 2, 0, 0, 1}, {0x255A, 2, 0, 0, 2}, {0x255B, 1, 0, 2, 0}, {0x255C, 2, 0, 1, 0}, {0x255D, 2, 0, 2, 0},
    {0x255E, 1, 1, 0, 2}, {0x255F, 2, 2, 0, 1}, {0x2560, 2, 2, 0, 2}, {0x2561, 1, 1, 2, 0}, {0x2562, 2, 2, 1, 0},
    {0x2563, 2, 2, 2, 0}, {0x2564, 0, 1, 2, 2}, {0x2565, 0, 2, 1, 1}, {0x2566, 0, 2, 2, 2}, {0x2567, 1, 0, 2, 2},
    {0x2568, 2, 0, 1, 1}, {0x2569, 2, 0, 2, 2}, {0x256A, 1, 1, 2, 2}, {0x256B, 2, 2, 1, 1}, {0x256C, 2, 2, 2, 2},
};

// A glyph being drawn: rows of pixels.
struct Cell {
    int w, h;
    std::vector<uint8_t> px;
    Cell(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_, 0) {}
    void Set(int x, int y) {
        if (x >= 0 && x < w && y >= 0 && y < h) px[size_t(y) * w + x] = 1;
    }
    void HLine(int y, int x0, int x1) {
        if (x0 > x1) std::swap(x0, x1);
        for (int x = x0; x <= x1; ++x) Set(x, y);
    }
    void VLine(int x, int y0, int y1) {
        if (y0 > y1) std::swap(y0, y1);
        for (int y = y0; y <= y1; ++y) Set(x, y);
    }
};

// Draws a box-drawing character. Single lines run through the middle (cx, cy);
// double lines are one pixel either side of it. Where lines meet, the double
// lines form closed corners and the single lines end on the nearer or farther
// double line so that nothing sticks out and nothing is left open.
void DrawBox(Cell& c, const Arms& a) {
    const int cx = (c.w - 1) / 2, cy = c.h / 2 - 1, W = c.w - 1, H = c.h - 1;
    const int U = a.up, D = a.down, L = a.left, R = a.right;
    // Horizontal arms.
    if (L == 1 && R == 1) {
        c.HLine(cy, 0, W);
    } else {
        bool vThrough2 = U == 2 && D == 2, vAny2 = U == 2 || D == 2;
        if (L == 1) c.HLine(cy, 0, vThrough2 ? cx - 1 : vAny2 ? cx + 1 : cx);
        if (R == 1) c.HLine(cy, vThrough2 ? cx + 1 : vAny2 ? cx - 1 : cx, W);
        if (L == 2) {
            c.HLine(cy - 1, 0, U ? (U == 2 ? cx - 1 : cx) : D ? (D == 2 ? cx + 1 : cx) : R ? W : cx);
            c.HLine(cy + 1, 0, D ? (D == 2 ? cx - 1 : cx) : U ? (U == 2 ? cx + 1 : cx) : R ? W : cx);
        }
        if (R == 2) {
            c.HLine(cy - 1, U ? (U == 2 ? cx + 1 : cx) : D ? (D == 2 ? cx - 1 : cx) : L ? 0 : cx, W);
            c.HLine(cy + 1, D ? (D == 2 ? cx + 1 : cx) : U ? (U == 2 ? cx - 1 : cx) : L ? 0 : cx, W);
        }
    }
    // Vertical arms.
    if (U == 1 && D == 1) {
        c.VLine(cx, 0, H);
    } else {
        bool hThrough2 = L == 2 && R == 2, hAny2 = L == 2 || R == 2;
        if (U == 1) c.VLine(cx, 0, hThrough2 ? cy - 1 : hAny2 ? cy + 1 : cy);
        if (D == 1) c.VLine(cx, hThrough2 ? cy + 1 : hAny2 ? cy - 1 : cy, H);
        if (U == 2) {
            c.VLine(cx - 1, 0, L ? (L == 2 ? cy - 1 : cy) : R ? (R == 2 ? cy + 1 : cy) : D ? H : cy);
            c.VLine(cx + 1, 0, R ? (R == 2 ? cy - 1 : cy) : L ? (L == 2 ? cy + 1 : cy) : D ? H : cy);
        }
        if (D == 2) {
            c.VLine(cx - 1, L ? (L == 2 ? cy + 1 : cy) : R ? (R == 2 ? cy - 1 : cy) : U ? 0 : cy, H);
            c.VLine(cx + 1, R ? (R == 2 ? cy + 1 : cy) : L ? (L == 2 ? cy - 1 : cy) : U ? 0 : cy, H);
        }
    }
}

// Block elements and shades; false when the code is none of them.
bool DrawBlock(Cell& c, char32_t code) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            bool on;
            switch (code) {
                case 0x2580: on = y < c.h / 2; break;
                case 0x2584: on = y >= c.h / 2; break;
                case 0x2588: on = true; break;
                case 0x258C: on = x < c.w / 2; break;
                case 0x2590: on = x >= c.w / 2; break;
                case 0x2591: on = (y % 2 == 0 && x % 4 == 0) || (y % 2 == 1 && x % 4 == 2); break;
                case 0x2592: on = (x + y) % 2 == 0; break;
                case 0x2593: on = !((y % 2 == 0 && x % 4 == 0) || (y % 2 == 1 && x % 4 == 2)); break;
                default: return false;
            }
            if (on) c.Set(x, y);
        }
    return true;
}

// The pictures that DOS shows for the control codes 1..31 and 127; they are
// taken from the font where it has them and left blank where it has not.
constexpr char32_t kControlPictures[32] = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

resmap::Font MakeFont(const std::string& path, int drop) {
    ConsoleFont src = ReadPsf(path);
    if (drop < 0 || drop >= src.height) Fail("bad row count to drop for " + path);
    resmap::Font f;
    f.width = src.width;
    f.height = src.height - drop;
    const int rb = f.RowBytes();
    f.bits.assign(size_t{256} * f.height * rb, 0);
    int missing = 0;
    for (int code = 0; code < 256; ++code) {
        char32_t u = code < 32      ? kControlPictures[code]
                     : code == 0x7F ? char32_t(0x2302)
                                    : cp866::ToUnicode(uint8_t(code));
        Cell cell(f.width, f.height);
        bool drawn = false;
        for (const Arms& a : kBox)
            if (a.code == u) {
                DrawBox(cell, a);
                drawn = true;
            }
        if (!drawn) drawn = DrawBlock(cell, u);
        if (!drawn && u != 0) {
            auto it = src.byCode.find(u);
            if (it != src.byCode.end()) {
                const std::vector<uint8_t>& g = src.glyphs[it->second];
                for (int y = 0; y < f.height; ++y)
                    for (int x = 0; x < f.width; ++x)
                        if ((g[size_t(y + drop) * src.rowBytes + x / 8] >> (7 - x % 8)) & 1) cell.Set(x, y);
                drawn = true;
            }
        }
        // Every printable character of the code page must be there.
        if (!drawn && code >= 0x20 && code != 0x7F) {
            std::fprintf(stderr, "mapgen: %s has no glyph for U+%04X (code %d)\n", path.c_str(), unsigned(u), code);
            ++missing;
        }
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                if (cell.px[size_t(y) * f.width + x])
                    f.bits[(size_t(code) * f.height + y) * rb + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    if (missing) Fail(path + " lacks characters of code page 866");
    return f;
}

resmap::Cursor ReadCursor(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot open " + path);
    resmap::Cursor c;
    bool haveHot = false;
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line.rfind("hot ", 0) == 0) {
            std::istringstream ss(line.substr(4));
            if (!(ss >> c.hotX >> c.hotY)) Fail(path + ": bad hot spot line");
            haveHot = true;
            continue;
        }
        rows.push_back(line);
    }
    if (!haveHot) Fail(path + ": no hot spot");
    if (rows.empty() || rows.size() > 32) Fail(path + ": 1 to 32 rows of pixels expected");
    c.height = int(rows.size());
    for (auto& r : rows) c.width = std::max<int>(c.width, int(r.size()));
    if (c.width > 32) Fail(path + ": wider than 32 pixels");
    if (c.hotX < 0 || c.hotX >= c.width || c.hotY < 0 || c.hotY >= c.height) Fail(path + ": hot spot outside");
    c.pixels.assign(size_t(c.width) * c.height, resmap::kClear);
    for (int y = 0; y < c.height; ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            uint8_t v;
            switch (rows[y][x]) {
                case '.': v = resmap::kClear; break;
                case '#': v = resmap::kBlack; break;
                case 'o': v = resmap::kWhite; break;
                case '~': v = resmap::kInvert; break;
                default: Fail(path + ": unknown pixel character '" + std::string(1, rows[y][x]) + "'");
            }
            c.pixels[size_t(y) * c.width + x] = v;
        }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: mapgen OUT FONT0 DROP0 FONT1 DROP1 CURSOR_DIR\n");
        return 2;
    }
    resmap::Map map;
    map.fonts.push_back(MakeFont(argv[2], std::atoi(argv[3])));
    map.fonts.push_back(MakeFont(argv[4], std::atoi(argv[5])));
    for (int i = 0; i < 10; ++i)
        map.cursors.push_back(ReadCursor(std::string(argv[6]) + "/cursor" + std::to_string(i) + ".txt"));
    std::vector<uint8_t> bytes = resmap::Encode(map);
    std::string tmp = std::string(argv[1]) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) Fail("cannot write " + tmp);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), argv[1]) != 0) Fail("cannot write " + std::string(argv[1]));
    return 0;
}
