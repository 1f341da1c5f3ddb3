#pragma once
// The lettering face, read from its text file, and text drawing.

#include <map>
#include <string>
#include <string_view>

#include "canvas.h"

namespace art {

struct Glyph {
    int w = 0;
    std::vector<std::string> rows;  // '#' ink
};

class Font {
public:
    // Reads the face; throws std::runtime_error with the line on a bad file.
    static Font Load(const std::string& path);

    int Height() const { return height_; }  // capital height
    int Line() const { return line_; }      // line pitch
    // Width of a UTF-8 string at scale 1 with `gap` pixels between letters.
    int Width(std::string_view text, int gap = 1) const;
    // The text as a one-bit picture (Line() rows high, descenders included).
    Mask Render(std::string_view text, int gap = 1, bool bold = false) const;

private:
    const Glyph* Find(char32_t c) const;
    std::map<char32_t, Glyph> glyphs_;
    int height_ = 7, line_ = 10;
};

std::u32string Utf32(std::string_view utf8);

// Text helpers on a canvas; scale multiplies every pixel, `bold` doubles each
// stroke to the right.
void Text(Canvas& c, const Font& f, int x, int y, std::string_view s, const Paint& p, int scale = 1, bool bold = false,
          int gap = 1);
Mask TextMask(const Font& f, std::string_view s, int scale = 1, bool bold = false, int gap = 1);
int TextWidth(const Font& f, std::string_view s, int scale = 1, bool bold = false, int gap = 1);
void TextCentred(Canvas& c, const Font& f, int cx, int y, std::string_view s, const Paint& p, int scale = 1,
                 bool bold = false, int gap = 1);
// Text with a one-pixel outline (drawn first) and an optional shadow offset.
void TextOutlined(Canvas& c, const Font& f, int x, int y, std::string_view s, const Paint& p, uint8_t outline,
                  int scale = 1, bool bold = false, int shadow = 0, int gap = 1);

}  // namespace art
