#pragma once
// An indexed 16-colour canvas and the drawing primitives every picture of the
// game is made with. Colours are the sixteen indices of the standard EGA
// palette; shades between two of them are ordered (Bayer) dithers.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Palette indices, in EGA order.
enum : uint8_t {
    BLACK = 0,
    NAVY = 1,
    GREEN = 2,
    TEAL = 3,
    DRED = 4,
    PURPLE = 5,
    ORANGE = 6,
    LGREY = 7,
    DGREY = 8,
    BLUE = 9,
    LGREEN = 10,
    CYAN = 11,
    RED = 12,
    MAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

struct Rgb {
    uint8_t r, g, b;
};
// The colours the palette registers hold at start-up.
extern const std::array<Rgb, 16> kEga;

// 4x4 ordered-dither threshold, 0..15.
int Bayer(int x, int y);

// How a fill colours a pixel: a mix of two indices, `level` sixteenths of b
// over a (0 = plain a, 16 = plain b), dithered by absolute position.
struct Paint {
    uint8_t a = 0, b = 0;
    int level = 0;
    Paint() = default;
    Paint(uint8_t c) : a(c), b(c), level(0) {}  // NOLINT: plain colours convert
    Paint(uint8_t a_, uint8_t b_, int lv) : a(a_), b(b_), level(lv) {}
    uint8_t At(int x, int y) const { return level > Bayer(x, y) ? b : a; }
};

// Common mixes.
Paint Brick();  // dark red over orange
Paint Skin();   // orange with light grey
Paint Wood();   // dark red and orange, half and half
Paint Sand();   // orange and yellow with a little grey
Paint Grass();  // green and bright green
Paint Half(uint8_t a, uint8_t b);

struct Pt {
    int x, y;
};

// The height in rows of something r pixels wide that looks round on the screen.
int Upright(int r);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, uint8_t fill = BLACK);

    int W() const { return w_; }
    int H() const { return h_; }
    uint8_t Get(int x, int y) const;
    void Set(int x, int y, uint8_t c);
    void Plot(int x, int y, const Paint& p) { Set(x, y, p.At(x + ox_, y + oy_)); }
    const std::vector<uint8_t>& Pixels() const { return px_; }

    // Offset of this canvas inside a larger picture, so dithers line up when a
    // piece is drawn apart and pasted in.
    void SetDitherOrigin(int ox, int oy) {
        ox_ = ox;
        oy_ = oy;
    }

    // Rectangles are (x, y, width, height).
    void Fill(const Paint& p);
    void Rect(int x, int y, int w, int h, const Paint& p);
    void Frame(int x, int y, int w, int h, const Paint& p, int t = 1);
    // A raised (or sunk) box: face, light top-left edge, dark bottom-right edge.
    void Bevel(int x, int y, int w, int h, const Paint& face, uint8_t light, uint8_t dark, int t = 1);
    void HLine(int x0, int x1, int y, const Paint& p);
    void VLine(int x, int y0, int y1, const Paint& p);
    void Line(int x0, int y0, int x1, int y1, const Paint& p);
    void ThickLine(int x0, int y0, int x1, int y1, int t, const Paint& p);
    void Poly(const std::vector<Pt>& pts, const Paint& p);
    void PolyOutline(const std::vector<Pt>& pts, const Paint& p);
    // Round as the screen shows them: r wide, Upright(r) high.
    void Disc(int cx, int cy, int r, const Paint& p);
    void Circle(int cx, int cy, int r, const Paint& p);
    void Ellipse(int cx, int cy, int rx, int ry, const Paint& p);
    void EllipseOutline(int cx, int cy, int rx, int ry, const Paint& p);
    // Vertical blend from paint level l0 at the top to l1 at the bottom.
    void VGradient(int x, int y, int w, int h, uint8_t a, uint8_t b, int l0, int l1);
    // Flood fill of the 4-connected region of the colour at (x, y).
    void Flood(int x, int y, const Paint& p);
    // Replace one index by a paint inside a rectangle.
    void Recolour(int x, int y, int w, int h, uint8_t from, const Paint& to);
    // Copy another canvas in; `key` is an index left out (-1: none).
    void Blit(const Canvas& src, int x, int y, int key = -1, bool mirror = false);
    Canvas Crop(int x, int y, int w, int h) const;
    // Inside the rectangle, paint `c` on every pixel of colour `key` that
    // touches (4-neighbourhood) a pixel of another colour: an outline around
    // whatever was drawn over a plain key background.
    void OutlineAround(uint8_t key, uint8_t c, int x, int y, int w, int h);

private:
    int w_ = 0, h_ = 0;
    int ox_ = 0, oy_ = 0;
    std::vector<uint8_t> px_;
};

// A one-bit picture, for lettering and silhouettes.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> m;
    Mask() = default;
    Mask(int w_, int h_) : w(w_), h(h_), m(size_t(w_) * h_, 0) {}
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && m[size_t(y) * w + x]; }
    void Put(int x, int y, bool v) {
        if (x >= 0 && y >= 0 && x < w && y < h) m[size_t(y) * w + x] = v;
    }
};
Mask Scale2x(const Mask& s);        // edge-smoothing doubling
Mask ScaleN(const Mask& s, int n);  // plain block scaling
Mask ScaleXY(const Mask& s, int nx, int ny);
Mask Dilate(const Mask& s, int r);  // grows by r pixels (square), with a border of r
Mask Pad(const Mask& s, int r);
void DrawMask(Canvas& c, const Mask& m, int x, int y, const Paint& p);
// Paint a mask with a vertical gradient between two colours.
void DrawMaskGradient(Canvas& c, const Mask& m, int x, int y, uint8_t a, uint8_t b, int l0, int l1);

}  // namespace art
