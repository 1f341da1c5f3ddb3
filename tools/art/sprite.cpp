/*
 * Reads a text book of pixel sprites and stamps them onto a Canvas. Load fills the mix and sprite
 * tables and checks each pixel with PaintOf, the same lookup DrawScaled uses later, so a mix has
 * to be declared above the first row that uses it. Draw is DrawScaled at scale 1, and both go
 * through Get, which throws for an unknown name.
 */
#include "sprite.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

SpriteBook SpriteBook::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    SpriteBook b;
    std::string line, name;
    int no = 0;
    Sprite* cur = nullptr;
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(path + ":" + std::to_string(no) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++no;
        // A blank line or a # line ends the current sprite, so a clear row inside a figure has to
        // be written with dots.
        if (line.empty() || line[0] == '#') { cur = nullptr; continue; }
        if (line.rfind("mix ", 0) == 0) {
            std::istringstream s(line.substr(4));
            char ch;
            int a, c, lv;
            if (!(s >> ch >> a >> c >> lv) || ch < 'A' || ch > 'Z') fail("mix CHAR A B LEVEL expected");
            b.mixes_[ch] = Paint(uint8_t(a), uint8_t(c), lv);
            continue;
        }
        if (line[0] == '@') {
            name = line.substr(1);
            if (b.sprites_.count(name)) fail("sprite " + name + " twice");
            cur = &b.sprites_[name];
            continue;
        }
        if (!cur) fail("pixel row outside a sprite");
        Paint p;
        for (char ch : line)
            if (ch != '.' && !b.PaintOf(ch, p)) fail(std::string("unknown pixel '") + ch + "' in " + name);
        cur->rows.push_back(line);
        cur->h = int(cur->rows.size());
        // w is the longest row so far: rows "11" and then "1234" make it 4 and turn the first into
        // "11..", so DrawScaled can index up to w - 1 in each row.
        if (int(line.size()) > cur->w) cur->w = int(line.size());
        for (auto& r : cur->rows) r.resize(size_t(cur->w), '.');  // short rows end in clear pixels
    }
    return b;
}

bool SpriteBook::PaintOf(char ch, Paint& p) const {
    if (ch >= '0' && ch <= '9') { p = Paint(uint8_t(ch - '0')); return true; }
    if (ch >= 'a' && ch <= 'f') { p = Paint(uint8_t(ch - 'a' + 10)); return true; }
    auto it = mixes_.find(ch);
    if (it == mixes_.end()) return false;
    p = it->second;
    return true;
}

const Sprite& SpriteBook::Get(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) throw std::runtime_error("no sprite " + name);
    return it->second;
}

void SpriteBook::Draw(Canvas& c, const std::string& name, int x, int y, bool mirror) const {
    DrawScaled(c, name, x, y, 1, mirror);
}

void SpriteBook::DrawScaled(Canvas& c, const std::string& name, int x, int y, int scale, bool mirror) const {
    const Sprite& s = Get(name);
    for (int j = 0; j < s.h; ++j)
        for (int i = 0; i < s.w; ++i) {
            // Mirroring reads the row backwards: with w = 5, i = 0 takes column 4.
            char ch = s.rows[j][mirror ? s.w - 1 - i : i];
            Paint p;
            if (ch == '.' || !PaintOf(ch, p)) continue;
            for (int v = 0; v < scale; ++v)
                for (int u = 0; u < scale; ++u) c.Plot(x + i * scale + u, y + j * scale + v, p);
        }
}

}  // namespace art
