// The travel map of the country: six cities joined by roads and railways,
// with seas, rivers, forests and hills; and the marker of the player's city.
//
// The map window puts this picture at (8, 91) of the screen. The game marks a
// city at CoorCity (x, y) with a circle of radius 4 centred on (x - 1, y) of the
// picture and puts the marker town.bmp with its top-left corner at (x - 9, y - 7).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art.h"

namespace art {

namespace {

constexpr int kW = 624, kH = 251;

uint32_t Mix(uint32_t a, uint32_t b) {
    uint32_t v = a * 0x9E3779B1U ^ (b + 0x7F4A7C15U) * 0x85EBCA77U;
    v ^= v >> 15;
    v *= 0x2C1B3C6DU;
    v ^= v >> 12;
    return v;
}

// Smooth value noise in [0, 1) on a grid of the given cell size.
double Noise(double x, double y, int cell, uint32_t seed) {
    double fx = x / cell, fy = y / cell;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    auto v = [&](int a, int b) { return (Mix(uint32_t(a) * 7919U + seed, uint32_t(b)) & 0xFFFF) / 65536.0; };
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    double a = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * s(tx);
    double b = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * s(tx);
    return a + (b - a) * s(ty);
}

Pt Place(int city) { return {kCities[city].x - 1, kCities[city].y}; }

// Is (x, y) water? Two seas and a lake, with ragged shores.
bool Water(int x, int y) {
    double n = Noise(x, y, 11, 3) * 0.6 + Noise(x, y, 5, 9) * 0.4;
    auto inside = [&](double cx, double cy, double rx, double ry) {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy < 1.0 + (n - 0.5) * 0.35;
    };
    return inside(318, -22, 170, 34) ||  // the northern sea, Тамбург on its shore
           inside(262, 282, 96, 55) ||   // the southern gulf below Санкт-Брокерск
           inside(206, 104, 22, 12) ||   // a lake
           inside(-30, 250, 60, 40);     // a corner of the western sea
}

void Tree(Canvas& c, int x, int y) {
    c.Poly({{x - 3, y + 2}, {x + 3, y + 2}, {x, y - 5}}, Paint(GREEN, BLACK, 5));
    c.Set(x, y + 3, DRED);
    c.Set(x - 1, y - 2, LGREEN);
}

void Forest(Canvas& c, int cx, int cy, int rx, int ry, uint32_t seed) {
    for (int i = 0; i < rx * ry / 14; ++i) {
        uint32_t h = Mix(seed, uint32_t(i));
        double a = (h & 0xFFFF) / 65536.0 * 6.2832, r = std::sqrt(((h >> 16) & 0xFFFF) / 65536.0);
        int x = cx + int(std::cos(a) * r * rx), y = cy + int(std::sin(a) * r * ry);
        if (!Water(x, y) && !Water(x, y + 3)) Tree(c, x, y);
    }
}

void Hill(Canvas& c, int x, int y, int s) {
    std::vector<Pt> h{{x - s, y}, {x, y - s}, {x + s, y}};
    c.Poly(h, Paint(DRED, ORANGE, 7));
    c.Poly({{x, y - s}, {x + s, y}, {x + s / 3, y}}, Paint(DRED, BLACK, 6));
    c.Poly({{x - s / 3, y - s * 2 / 3}, {x, y - s}, {x + s / 3, y - s * 2 / 3}}, WHITE);
    c.PolyOutline(h, BLACK);
}

// A line through a list of points, drawn with a paint and a width.
void Path(Canvas& c, const std::vector<Pt>& pts, int width, const Paint& p) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) c.ThickLine(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, width, p);
}

// A gently curved route between two points (a bend of `bow` pixels).
std::vector<Pt> Route(Pt a, Pt b, int bow) {
    std::vector<Pt> out;
    double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    double nx = -dy / len, ny = dx / len;
    for (int i = 0; i <= 16; ++i) {
        double t = i / 16.0, k = 4 * t * (1 - t) * bow;
        out.push_back({int(a.x + dx * t + nx * k), int(a.y + dy * t + ny * k)});
    }
    return out;
}

void Road(Canvas& c, Pt a, Pt b, int bow) {
    auto r = Route(a, b, bow);
    Path(c, r, 4, BLACK);
    Path(c, r, 2, Paint(ORANGE, YELLOW, 8));
}

void Railway(Canvas& c, Pt a, Pt b, int bow) {
    auto r = Route(a, b, bow);
    Path(c, r, 3, BLACK);
    // White ties along the line.
    double acc = 0;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        double dx = r[i + 1].x - r[i].x, dy = r[i + 1].y - r[i].y, len = std::sqrt(dx * dx + dy * dy);
        for (double t = 0; t < len; t += 1) {
            acc += 1;
            if (int(acc) % 8 < 4) c.Set(int(r[i].x + dx * t / len), int(r[i].y + dy * t / len), WHITE);
        }
    }
}

void River(Canvas& c, const std::vector<Pt>& pts) {
    std::vector<Pt> wiggly;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        for (int s = 0; s < 8; ++s) {
            double t = s / 8.0;
            int x = int(pts[i].x + (pts[i + 1].x - pts[i].x) * t), y = int(pts[i].y + (pts[i + 1].y - pts[i].y) * t);
            x += int((Noise(x, y, 9, 21) - 0.5) * 8);
            wiggly.push_back({x, y});
        }
    wiggly.push_back(pts.back());
    Path(c, wiggly, 3, NAVY);
    Path(c, wiggly, 1, CYAN);
}

void CityMark(Canvas& c, Pt p) {
    // A white square inside the ring the game redraws when a city is chosen
    // (the same round shape and its covering colour), and a black rim round it.
    c.Disc(p.x, p.y, 6, BLACK);
    c.Disc(p.x, p.y, 5, WHITE);
    c.Circle(p.x, p.y, 4, DRED);
    c.Rect(p.x - 1, p.y - 1, 3, 3, RED);
    c.Set(p.x, p.y, DRED);
}

void Label(Canvas& c, const Kit& k, Pt p, const char* name) {
    int w = TextWidth(k.font, name);
    int x = std::clamp(p.x - w / 2, 4, kW - 5 - w), y = p.y + 9;
    c.Rect(x - 2, y - 2, w + 4, 12, WHITE);
    c.Frame(x - 3, y - 3, w + 6, 14, BLACK);
    c.HLine(x - 2, x + w + 2, y + 11, DGREY);
    Text(c, k.font, x, y, name, BLACK);
}

void Compass(Canvas& c, const Kit& k, int x, int y) {
    c.Disc(x, y, 12, BLACK);
    c.Disc(x, y, 11, Paint(WHITE, CYAN, 4));
    c.Poly({{x, y - 11}, {x + 3, y}, {x - 3, y}}, RED);
    c.Poly({{x, y + 11}, {x + 3, y}, {x - 3, y}}, NAVY);
    c.Poly({{x - 11, y}, {x, y - 2}, {x, y + 2}}, DGREY);
    c.Poly({{x + 11, y}, {x, y - 2}, {x, y + 2}}, DGREY);
    TextCentred(c, k.font, x + 1, y - 23, k.words.north, BLACK, 1, true);
}

}  // namespace

Canvas CountryMap(const Kit& k) {
    Canvas c(kW, kH);
    // Land and water.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (Water(x, y)) {
                bool shore = !Water(x + 3, y) || !Water(x - 3, y) || !Water(x, y + 3) || !Water(x, y - 3);
                c.Plot(x, y, shore ? Paint(BLUE, CYAN, 6) : Paint(NAVY, BLUE, 9));
            } else {
                double n = Noise(x, y, 40, 77);
                bool coast = Water(x + 1, y) || Water(x - 1, y) || Water(x, y + 1) || Water(x, y - 1);
                if (coast)
                    c.Set(x, y, BLACK);
                else if (n > 0.68)
                    c.Plot(x, y, Paint(LGREEN, YELLOW, 3));  // fields
                else
                    c.Plot(x, y, Paint(GREEN, LGREEN, n > 0.4 ? 8 : 5));
            }
        }
    // Waves.
    for (int i = 0; i < 70; ++i) {
        int x = int(Mix(5, uint32_t(i)) % kW), y = int(Mix(6, uint32_t(i)) % kH);
        if (Water(x, y) && Water(x + 5, y) && Water(x, y + 3) && Water(x + 5, y + 3)) {
            c.Set(x, y + 1, CYAN);
            c.Set(x + 1, y, CYAN);
            c.Set(x + 2, y + 1, CYAN);
            c.Set(x + 3, y, CYAN);
        }
    }
    // Rivers run from the hills into the seas.
    River(c, {{560, 4}, {540, 40}, {500, 70}, {486, 112}, {470, 160}, {420, 190}, {360, 210}, {316, 232}});
    River(c, {{206, 104}, {230, 80}, {226, 50}, {248, 20}, {256, 8}});
    River(c, {{60, 120}, {90, 150}, {120, 150}, {160, 140}, {190, 112}});
    // Forests and hills.
    Forest(c, 110, 70, 60, 22, 1);
    Forest(c, 420, 60, 55, 24, 2);
    Forest(c, 560, 180, 50, 30, 3);
    Forest(c, 60, 210, 40, 18, 4);
    Forest(c, 340, 150, 30, 16, 5);
    for (auto h : {std::array<int, 3>{330, 100, 12},
                   {352, 104, 16},
                   {376, 98, 11},
                   {395, 108, 13},
                   std::array<int, 3>{70, 186, 10},
                   {88, 182, 13}})
        Hill(c, h[0], h[1], h[2]);
    // Railways, then roads on top.
    Railway(c, Place(0), Place(1), -20);
    Railway(c, Place(1), Place(5), -26);
    Railway(c, Place(2), Place(3), -16);
    Railway(c, Place(3), Place(4), -22);
    Road(c, Place(0), Place(2), 16);
    Road(c, Place(2), Place(3), 12);
    Road(c, Place(3), Place(4), 16);
    Road(c, Place(4), Place(5), -12);
    Road(c, Place(1), Place(4), 20);
    Road(c, Place(0), Place(1), 22);
    Road(c, Place(1), Place(2), -14);
    // Cities and their names.
    for (int i = 0; i < 6; ++i) CityMark(c, Place(i));
    for (int i = 0; i < 6; ++i) Label(c, k, Place(i), k.words.cities[i]);
    // Title, compass and a frame.
    const int tx = 476, ty = 212;
    c.Rect(tx, ty, 134, 30, Paint(YELLOW, WHITE, 8));
    c.Frame(tx, ty, 134, 30, BLACK);
    c.Frame(tx + 2, ty + 2, 130, 26, DRED);
    TextCentred(c, k.font, tx + 67, ty + 5, k.words.country, DRED, 2, true);
    Compass(c, k, 604, 40);
    c.Frame(0, 0, kW, kH, BLACK);
    c.Frame(1, 1, kW - 2, kH - 2, WHITE);
    c.Frame(2, 2, kW - 4, kH - 4, BLACK);
    return c;
}

Canvas TownMarker(const Kit&) {
    // A red flag on a white badge, centred on the city's circle.
    Canvas c(17, 15, WHITE);
    c.Frame(0, 0, 17, 15, BLACK);
    c.Frame(1, 1, 15, 13, YELLOW);
    c.VLine(6, 2, 12, BLACK);
    c.Rect(7, 3, 7, 5, RED);
    c.Frame(7, 3, 7, 5, BLACK);
    c.Rect(4, 12, 5, 1, BLACK);
    c.Set(8, 7, BLACK);
    return c;
}

}  // namespace art
