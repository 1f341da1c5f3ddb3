/*
 * Draws dithered shapes into a canvas of colour indices, one byte a pixel, and works one-bit masks
 * up into lettering. The shapes end in Plot, which picks one of a Paint's two indices by the
 * pixel's position and hands it to Set, where anything off the canvas is dropped. Since that
 * choice depends on position alone, a shape may paint a pixel twice without changing it. Blit,
 * Crop and OutlineAround write ready indices straight through Set. Masks are scaled, padded or
 * grown into new masks and reach a canvas only in DrawMask and DrawMaskGradient.
 */
#include "canvas.h"

#include "platform/circle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

// clang-format off
const std::array<Rgb, 16> kEga = {{
    {0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {0, 170, 170},
    {170, 0, 0}, {170, 0, 170}, {255, 170, 0}, {170, 170, 170},
    {85, 85, 85}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};
// clang-format on

int Bayer(int x, int y) {
    // Each value 0..15 stands once in the table, and a paint shows its second colour where its
    // level is above the value: level 5 takes the five cells holding 0..4 of every sixteen.
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The & 3 keeps the index in 0..3 for negative coordinates too, where % would go negative; a
    // layer's dither origin can lie left of or above the picture.
    return m[y & 3][x & 3];
}

Paint Brick() { return Paint(DRED, ORANGE, 5); }
Paint Skin() { return Paint(ORANGE, LGREY, 6); }
Paint Wood() { return Paint(DRED, ORANGE, 8); }
Paint Sand() { return Paint(ORANGE, YELLOW, 6); }
Paint Grass() { return Paint(GREEN, LGREEN, 4); }
Paint Half(uint8_t a, uint8_t b) { return Paint(a, b, 8); }

// The fill is stored as given, without the & 15 of Set, so it must already be 0..15.
Canvas::Canvas(int w, int h, uint8_t fill) : w_(w), h_(h), px_(size_t(w) * h, fill) {}

// Outside the canvas reads as 0, the same as BLACK; Flood and OutlineAround test the bounds
// themselves to tell the two apart.
uint8_t Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[size_t(y) * w_ + x];
}

void Canvas::Set(int x, int y, uint8_t c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[size_t(y) * w_ + x] = c & 15;
}

void Canvas::Fill(const Paint& p) { Rect(0, 0, w_, h_, p); }

// Clipped before the loops, so a large rectangle mostly off the canvas costs little; a width or
// height of zero or less draws nothing.
void Canvas::Rect(int x, int y, int w, int h, const Paint& p) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) Plot(i, j, p);
}

void Canvas::Frame(int x, int y, int w, int h, const Paint& p, int t) {
    Rect(x, y, w, t, p);
    Rect(x, y + h - t, w, t, p);
    Rect(x, y, t, h, p);
    Rect(x + w - t, y, t, h, p);
}

// The dark edges go on after the light ones, so the top right and bottom left corners come out
// dark.
void Canvas::Bevel(int x, int y, int w, int h, const Paint& face, uint8_t light, uint8_t dark, int t) {
    Rect(x, y, w, h, face);
    for (int k = 0; k < t; ++k) {
        HLine(x + k, x + w - 1 - k, y + k, light);
        VLine(x + k, y + k, y + h - 1 - k, light);
        HLine(x + k, x + w - 1 - k, y + h - 1 - k, dark);
        VLine(x + w - 1 - k, y + k, y + h - 1 - k, dark);
    }
}

// Both ends are included, unlike the width of Rect: 2 to 47 is 46 pixels. Ends given in reverse
// are swapped.
void Canvas::HLine(int x0, int x1, int y, const Paint& p) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) Plot(x, y, p);
}

void Canvas::VLine(int x, int y0, int y1, const Paint& p) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) Plot(x, y, p);
}

void Canvas::Line(int x0, int y0, int x1, int y1, const Paint& p) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x0, y0, p);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so x and y can move together. From
        // (0,0) to (3,1) the pixels are (0,0), (1,0), (2,1), (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::ThickLine(int x0, int y0, int x1, int y1, int t, const Paint& p) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // The square brush reaches from a to b around the line, t pixels in all: t = 3 gives -1..1,
    // and t = 2 gives 0..1, the extra pixel going right and down.
    int a = -(t - 1) / 2, b = t / 2;
    for (;;) {
        Rect(x0 + a, y0 + a, b - a + 1, b - a + 1, p);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Poly(const std::vector<Pt>& pts, const Paint& p) {
    if (pts.size() < 3) return;
    int ymin = pts[0].y, ymax = pts[0].y;
    for (auto& q : pts) {
        ymin = std::min(ymin, q.y);
        ymax = std::max(ymax, q.y);
    }
    // Sample each scan line at pixel centres.
    for (int y = ymin; y <= ymax; ++y) {
        std::vector<double> xs;
        double yc = y + 0.5;
        for (size_t i = 0; i < pts.size(); ++i) {
            Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            double ay = a.y + 0.5, by = b.y + 0.5;
            // Half-open, so a corner where two edges meet on the scan line is counted once if the
            // outline passes through it. Level edges never match, which keeps the division below
            // from being by zero.
            if ((ay <= yc && by > yc) || (by <= yc && ay > yc)) {
                double t = (yc - ay) / (by - ay);
                xs.push_back(a.x + 0.5 + t * (b.x - a.x));
            }
        }
        // Sorted crossings are taken in pairs, inside between the first and second, outside up to
        // the third, so a self-crossing shape can have holes.
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes the pixels whose centres lie in the span: crossings at 2.5 and 5.0 give pixels
            // 2 to 4.
            int xa = int(std::ceil(xs[i] - 0.5)), xb = int(std::floor(xs[i + 1] - 0.5));
            for (int x = xa; x <= xb; ++x) Plot(x, y, p);
        }
    }
    // The half-open test finds no crossings on the lowest row, so that row is drawn only here.
    PolyOutline(pts, p);  // edges belong to the shape
}

void Canvas::PolyOutline(const std::vector<Pt>& pts, const Paint& p) {
    for (size_t i = 0; i < pts.size(); ++i) {
        Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        Line(a.x, a.y, b.x, b.y, p);
    }
}

// A round shape is r wide and r * 350 / 480 high on the 4:3 screen.
int Upright(int r) { return gr::UprightRadius(r); }

void Canvas::Disc(int cx, int cy, int r, const Paint& p) {
    if (r <= 0) {
        Plot(cx, cy, p);
        return;
    }
    // Ellipse draws nothing for a zero radius, so at least one row each way is kept.
    int ry = std::max(1, Upright(r));
    Ellipse(cx, cy, r, ry, p);
}

void Canvas::Circle(int cx, int cy, int r, const Paint& p) {
    // Round on the screen, exactly as the game draws its circles.
    gr::EllipseQuadrant(r, Upright(r), [&](int dx, int dy) {
        Plot(cx + dx, cy + dy, p);
        Plot(cx - dx, cy + dy, p);
        Plot(cx + dx, cy - dy, p);
        Plot(cx - dx, cy - dy, p);
    });
}

void Canvas::Ellipse(int cx, int cy, int rx, int ry, const Paint& p) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y) {
        // Dividing by ry * ry + ry rather than ry * ry keeps the end rows from shrinking to a
        // point: with rx 5 and ry 4, row 4 has f = 0.2 and hw = 2, five pixels wide.
        double f = 1.0 - double(y) * y / (double(ry) * ry + ry);
        if (f < 0) continue;
        int hw = int(std::floor(rx * std::sqrt(f) + 0.3));
        for (int x = -hw; x <= hw; ++x) Plot(cx + x, cy + y, p);
    }
}

namespace {
// Must keep the same row formula as Ellipse, or an outline would no longer lie on the edge of the
// filled shape.
bool InEllipse(int x, int y, int rx, int ry) {
    if (y < -ry || y > ry) return false;
    double f = 1.0 - double(y) * y / (double(ry) * ry + ry);
    if (f < 0) return false;
    int hw = int(std::floor(rx * std::sqrt(f) + 0.3));
    return x >= -hw && x <= hw;
}
}  // namespace

void Canvas::EllipseOutline(int cx, int cy, int rx, int ry, const Paint& p) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (InEllipse(x, y, rx, ry) && (!InEllipse(x + 1, y, rx, ry) || !InEllipse(x - 1, y, rx, ry) ||
                                            !InEllipse(x, y + 1, rx, ry) || !InEllipse(x, y - 1, rx, ry)))
                Plot(cx + x, cy + y, p);
}

void Canvas::VGradient(int x, int y, int w, int h, uint8_t a, uint8_t b, int l0, int l1) {
    for (int j = 0; j < h; ++j) {
        // Five rows from level 0 to 16 get 0, 4, 8, 12, 16; a single row takes l0, which avoids
        // dividing by zero.
        int lv = h <= 1 ? l0 : l0 + (l1 - l0) * j / (h - 1);
        Rect(x, y + j, w, 1, Paint(a, b, lv));
    }
}

void Canvas::Flood(int x, int y, const Paint& p) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t from = Get(x, y);
    // The region is found in full before painting, because a dithered paint may itself contain the
    // colour being replaced. The marks also stop a pixel from being expanded twice.
    std::vector<uint8_t> seen(px_.size(), 0);
    std::vector<Pt> st{{x, y}};
    while (!st.empty()) {
        Pt q = st.back();
        st.pop_back();
        if (q.x < 0 || q.y < 0 || q.x >= w_ || q.y >= h_) continue;
        size_t k = size_t(q.y) * w_ + q.x;
        if (seen[k] || px_[k] != from) continue;
        seen[k] = 1;
        st.push_back({q.x + 1, q.y});
        st.push_back({q.x - 1, q.y});
        st.push_back({q.x, q.y + 1});
        st.push_back({q.x, q.y - 1});
    }
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (seen[size_t(j) * w_ + i]) Plot(i, j, p);
}

void Canvas::Recolour(int x, int y, int w, int h, uint8_t from, const Paint& to) {
    for (int j = std::max(y, 0); j < std::min(y + h, h_); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, w_); ++i)
            if (Get(i, j) == from) Plot(i, j, to);
}

// Copies indices as they are, with no new dithering; a pasted piece matches its surroundings only
// if its dither origin was set to (x, y) before it was drawn.
void Canvas::Blit(const Canvas& src, int x, int y, int key, bool mirror) {
    for (int j = 0; j < src.H(); ++j)
        for (int i = 0; i < src.W(); ++i) {
            uint8_t c = src.Get(mirror ? src.W() - 1 - i : i, j);
            if (key >= 0 && c == key) continue;
            Set(x + i, y + j, c);
        }
}

// Parts beyond this canvas come out BLACK, and the piece starts with its own dither origin at (0,
// 0).
Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.Set(i, j, Get(x + i, y + j));
    return out;
}

void Canvas::OutlineAround(uint8_t key, uint8_t c, int x, int y, int w, int h) {
    std::vector<Pt> marks;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (i < 0 || j < 0 || i >= w_ || j >= h_ || Get(i, j) != key) continue;
            auto other = [&](int a, int b) {
                // Pixels already of colour c do not count as the shape, so parts drawn in c get no
                // outline of their own. Neighbours outside the rectangle do not count either; the
                // outline falls on key pixels, so the shape needs a margin.
                return a >= x && b >= y && a < x + w && b < y + h && a >= 0 && b >= 0 && a < w_ && b < h_ &&
                       Get(a, b) != key && Get(a, b) != c;
            };
            if (other(i + 1, j) || other(i - 1, j) || other(i, j + 1) || other(i, j - 1)) marks.push_back({i, j});
        }
    for (auto& q : marks) Set(q.x, q.y, c);
}

Mask Scale2x(const Mask& s) {
    Mask d(s.w * 2, s.h * 2);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            bool p = s.At(x, y);
            bool a = s.At(x, y - 1), b = s.At(x + 1, y), c = s.At(x - 1, y), e = s.At(x, y + 1);
            bool e0 = p, e1 = p, e2 = p, e3 = p;
            // Only a corner changes: an unset pixel with its left and upper neighbours set and the
            // other two unset gets its upper left quarter filled, and a set corner pixel loses its
            // outer quarter in the same way. Straight edges stay as they are.
            if (b != c && a != e) {
                e0 = c == a ? c : p;
                e1 = a == b ? b : p;
                e2 = c == e ? c : p;
                e3 = e == b ? b : p;
            }
            d.Put(2 * x, 2 * y, e0);
            d.Put(2 * x + 1, 2 * y, e1);
            d.Put(2 * x, 2 * y + 1, e2);
            d.Put(2 * x + 1, 2 * y + 1, e3);
        }
    return d;
}

Mask ScaleXY(const Mask& s, int nx, int ny) {
    Mask d(s.w * nx, s.h * ny);
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x) d.Put(x, y, s.At(x / nx, y / ny));
    return d;
}

Mask ScaleN(const Mask& s, int n) { return ScaleXY(s, n, n); }

Mask Pad(const Mask& s, int r) {
    Mask d(s.w + 2 * r, s.h + 2 * r);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) d.Put(x + r, y + r, s.At(x, y));
    return d;
}

// Padding first gives the growth room. The source's (0, 0) ends up at (r, r), so the result is
// drawn r pixels further left and up to stay centred on the original, as Logo does with 2.
Mask Dilate(const Mask& s, int r) {
    Mask p = Pad(s, r), d(p.w, p.h);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            bool on = false;
            for (int j = -r; j <= r && !on; ++j)
                for (int i = -r; i <= r && !on; ++i)
                    if (p.At(x + i, y + j)) on = true;
            d.Put(x, y, on);
        }
    return d;
}

void DrawMask(Canvas& c, const Mask& m, int x, int y, const Paint& p) {
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i)
            if (m.At(i, j)) c.Plot(x + i, y + j, p);
}

void DrawMaskGradient(Canvas& c, const Mask& m, int x, int y, uint8_t a, uint8_t b, int l0, int l1) {
    // The blend runs between the first and last rows with a set pixel, not over the mask's full
    // height, so empty margins use up none of it.
    int top = m.h, bot = -1;
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i)
            if (m.At(i, j)) {
                top = std::min(top, j);
                bot = std::max(bot, j);
            }
    if (bot < 0) return;
    for (int j = top; j <= bot; ++j) {
        int lv = bot == top ? l0 : l0 + (l1 - l0) * (j - top) / (bot - top);
        for (int i = 0; i < m.w; ++i)
            if (m.At(i, j)) c.Plot(x + i, y + j, Paint(a, b, lv));
    }
}

}  // namespace art
