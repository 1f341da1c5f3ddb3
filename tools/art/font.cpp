/*
 * Reads a text face into a map from code points to pixel rows, then builds strings into one-bit
 * masks and paints these on a canvas. Load fills the map line by line, keeping a pointer to the
 * glyph whose rows are being read. Measuring and rendering both decode the UTF-8 text and look
 * letters up with Find, so they agree on positions. The drawing helpers get their shape from
 * TextMask, which scales first and thickens last, and hand it to DrawMask.
 */
#include "font.h"

#include <fstream>
#include <stdexcept>

#include "platform/cp866.h"

namespace art {

// The loop has no step of its own: DecodeUtf8 takes i and has to move it past the character it
// read.
std::u32string Utf32(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) out.push_back(cp866::DecodeUtf8(utf8, i));
    return out;
}

Font Font::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Font f;
    std::string line;
    int no = 0;
    Glyph* cur = nullptr;
    auto fail = [&](const std::string& why) { throw std::runtime_error(path + ":" + std::to_string(no) + ": " + why); };
    while (std::getline(in, line)) {
        ++no;
        // Blank lines and "# " comments; a glyph row holds only '#' and '.'.
        if (line.empty() || line.rfind("# ", 0) == 0) continue;
        if (line.rfind("height ", 0) == 0) {
            f.height_ = std::stoi(line.substr(7));
            continue;
        }
        if (line.rfind("line ", 0) == 0) {
            f.line_ = std::stoi(line.substr(5));
            continue;
        }
        if (line[0] == '=') {
            std::string name = line.substr(1);
            // A space has no ink, so its width is written out: "=space 3" stores a glyph 3 wide
            // without rows. Clearing cur makes a pixel row after it an error.
            if (name.rfind("space ", 0) == 0) {
                Glyph g;
                g.w = std::stoi(name.substr(6));
                f.glyphs_[U' '] = g;
                cur = nullptr;
                continue;
            }
            std::u32string u = Utf32(name);
            // "=X like Y": X takes the shape of the letter Y given before it.
            if (u.size() == 8 && u.substr(1, 6) == U" like ") {
                auto twin = f.glyphs_.find(u[7]);
                if (twin == f.glyphs_.end()) fail("a letter drawn like one not given before it");
                f.glyphs_[u[0]] = twin->second;
                cur = nullptr;
                continue;
            }
            if (u.size() != 1) fail("one character expected after '='");
            // Pointers into a std::map survive later insertions, so cur stays valid while glyphs
            // are added.
            cur = &f.glyphs_[u[0]];
            continue;
        }
        if (cur == nullptr) fail("pixel row outside a glyph");
        for (char ch : line)
            if (ch != '#' && ch != '.') fail("only '#' and '.' in a glyph row");
        if (cur->rows.empty())
            cur->w = int(line.size());
        else if (int(line.size()) != cur->w)
            fail("rows of one glyph must have one width");
        cur->rows.push_back(line);
    }
    return f;
}

const Glyph* Font::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return &it->second;
    return nullptr;
}

// Gaps fall between letters, not after the last: widths 5, 3 and 5 with gap 1 give 15. Empty text
// measures 0.
int Font::Width(std::string_view text, int gap) const {
    int w = 0;
    bool first = true;
    for (char32_t c : Utf32(text)) {
        const Glyph* g = Find(c);
        if (!g) throw std::runtime_error("the lettering face has no glyph for a character of: " + std::string(text));
        if (!first) w += gap;
        w += g->w;
        first = false;
    }
    return w;
}

Mask Font::Render(std::string_view text, int gap, bool bold) const {
    // Width throws on an unknown letter, which is why the loop below uses Find's result without a
    // null test. Empty text still gets a mask one column wide.
    int w = Width(text, gap) + (bold ? 1 : 0);
    Mask m(std::max(w, 1), line_);
    int x = 0;
    for (char32_t c : Utf32(text)) {
        const Glyph* g = Find(c);
        for (size_t r = 0; r < g->rows.size() && int(r) < line_; ++r)
            for (int i = 0; i < g->w; ++i)
                if (g->rows[r][i] == '#') {
                    m.Put(x + i, int(r), true);
                    if (bold) m.Put(x + i + 1, int(r), true);
                }
        x += g->w + gap;
    }
    return m;
}

int TextWidth(const Font& f, std::string_view s, int scale, bool bold, int gap) {
    return f.Width(s, gap) * scale + (bold ? 1 : 0);
}

// Bold strokes are one pixel wider to the right, at the drawn size.
Mask TextMask(const Font& f, std::string_view s, int scale, bool bold, int gap) {
    // Bold stays off in Render, or its extra column would be multiplied by scale too.
    Mask m = ScaleN(f.Render(s, gap, false), scale);
    if (!bold) return m;
    Mask b(m.w + 1, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.At(x, y)) {
                b.Put(x, y, true);
                b.Put(x + 1, y, true);
            }
    return b;
}

void Text(Canvas& c, const Font& f, int x, int y, std::string_view s, const Paint& p, int scale, bool bold, int gap) {
    DrawMask(c, TextMask(f, s, scale, bold, gap), x, y, p);
}

void TextCentred(Canvas& c, const Font& f, int cx, int y, std::string_view s, const Paint& p, int scale, bool bold,
                 int gap) {
    // A width of 31 around cx 50 starts at 35 and ends at 65.
    Text(c, f, cx - TextWidth(f, s, scale, bold, gap) / 2, y, s, p, scale, bold, gap);
}

void TextOutlined(Canvas& c, const Font& f, int x, int y, std::string_view s, const Paint& p, uint8_t outline,
                  int scale, bool bold, int shadow, int gap) {
    Mask m = TextMask(f, s, scale, bold, gap);
    Mask o = Dilate(m, 1);
    // The order is shadow, outline, letters, as later layers cover earlier ones. The dilated mask
    // starts one pixel up and left of the text, so shadow 2 lands at x + 1, y + 1.
    if (shadow) DrawMask(c, o, x - 1 + shadow, y - 1 + shadow, outline);
    DrawMask(c, o, x - 1, y - 1, outline);
    DrawMask(c, m, x, y, p);
}

}  // namespace art
