#pragma once
// Small pixel-art figures drawn as text: one character per pixel, '.' clear,
// 0-9 and a-f a palette index, capital letters the mixes declared in the file
// ("mix B 4 6 5": B is index 6 over 4, five sixteenths).

#include <map>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

struct Sprite {
    int w = 0, h = 0;
    std::vector<std::string> rows;
};

class SpriteBook {
public:
    static SpriteBook Load(const std::string& path);
    const Sprite& Get(const std::string& name) const;
    // Draws a sprite with its top-left corner at (x, y).
    void Draw(Canvas& c, const std::string& name, int x, int y, bool mirror = false) const;
    // Draws it scaled by an integer factor.
    void DrawScaled(Canvas& c, const std::string& name, int x, int y, int scale, bool mirror = false) const;

private:
    std::map<std::string, Sprite> sprites_;
    std::map<char, Paint> mixes_;
    bool PaintOf(char ch, Paint& p) const;
};

}  // namespace art
