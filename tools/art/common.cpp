// Figures, crates and lorries: the small things several pictures share.
#include <algorithm>

#include "art.h"

namespace art {

namespace {

// A layer drawn apart over a key colour and pasted in with a black outline.
struct Layer {
    Canvas c;
    uint8_t key;
    int x, y;
    Layer(int w, int h, int x_, int y_, uint8_t key_ = MAGENTA) : c(w, h, key_), key(key_), x(x_), y(y_) {
        c.SetDitherOrigin(x_, y_);
    }
    void Paste(Canvas& dst, bool outline = true) {
        if (outline) c.OutlineAround(key, BLACK, 0, 0, c.W(), c.H());
        dst.Blit(c, x, y, key);
    }
};

}  // namespace

void DrawFigure(Canvas& dst, int x, int ground, const Figure& f, int height) {
    // Proportions of a 26-pixel figure, stretched to the height asked for.
    auto s = [&](int v) { return v * height / 26; };
    const int top = ground - height;
    uint8_t key = (f.coat == MAGENTA || f.trousers == MAGENTA) ? PURPLE : MAGENTA;
    Layer L(24, height + 4, x - 12, top - 2, key);
    Canvas& c = L.c;
    const int cx = 12, t = 2;
    // Legs and shoes.
    int hip = t + s(16), feet = t + height - 1;
    if (f.skirt) {
        c.Poly({{cx - 4, hip - 1}, {cx + 4, hip - 1}, {cx + 5, hip + s(6)}, {cx - 5, hip + s(6)}}, f.coat);
        c.Rect(cx - 3, hip + s(6) + 1, 2, feet - hip - s(6) - 1, f.skin);
        c.Rect(cx + 1, hip + s(6) + 1, 2, feet - hip - s(6) - 1, f.skin);
    } else {
        c.Rect(cx - 3, hip, 3, feet - hip, f.trousers);
        c.Rect(cx + 1, hip, 3, feet - hip, f.trousers);
    }
    c.Rect(cx - 4, feet - 1, 4, 2, BLACK);
    c.Rect(cx + 1, feet - 1, 4, 2, BLACK);
    // Body and arms.
    int sh = t + s(8);
    c.Poly({{cx - 5, sh}, {cx + 5, sh}, {cx + 4, hip + 1}, {cx - 4, hip + 1}}, f.coat);
    if (f.arms_up) {
        c.ThickLine(cx - 5, sh + 1, cx - 8, sh - s(5), 2, f.coat);
        c.ThickLine(cx + 5, sh + 1, cx + 8, sh - s(5), 2, f.coat);
        c.Rect(cx - 9, sh - s(5) - 2, 2, 2, f.skin);
        c.Rect(cx + 8, sh - s(5) - 2, 2, 2, f.skin);
    } else {
        c.Rect(cx - 7, sh + 1, 2, s(8), f.coat);
        c.Rect(cx + 6, sh + 1, 2, s(8), f.coat);
        c.Rect(cx - 7, sh + 1 + s(8), 2, 2, f.skin);
        c.Rect(cx + 6, sh + 1 + s(8), 2, 2, f.skin);
    }
    // Buttons and collar.
    c.VLine(cx, sh + 2, hip - 1, f.coat == BLACK ? DGREY : BLACK);
    c.Set(cx - 1, sh, WHITE);
    c.Set(cx + 1, sh, WHITE);
    // Head.
    int hy = t + s(4);
    c.Ellipse(cx, hy, 3, s(3) > 2 ? s(3) : 3, f.skin);
    c.Set(cx - 1, hy, BLACK);
    c.Set(cx + 1, hy, BLACK);
    c.Rect(cx - 3, hy - 3, 7, 2, f.hair);
    if (f.cap) {
        c.Rect(cx - 3, hy - 5, 7, 3, f.hat == 255 ? uint8_t(NAVY) : f.hat);
        c.HLine(cx - 4, cx + 4, hy - 2, BLACK);
        c.Set(cx, hy - 4, YELLOW);
    } else if (f.hat != 255) {
        c.Rect(cx - 3, hy - 6, 7, 4, f.hat);
        c.HLine(cx - 5, cx + 5, hy - 2, f.hat);
    }
    if (f.briefcase) {
        c.Rect(cx + 7, sh + s(8), 6, 5, DRED);
        c.HLine(cx + 8, cx + 11, sh + s(8) - 1, BLACK);
        c.Set(cx + 10, sh + s(8) + 2, YELLOW);
    }
    if (f.baton) c.ThickLine(cx - 6, sh + s(8) + 1, cx - 9, sh + s(8) + 5, 2, BLACK);
    L.Paste(dst);
}

void DrawCrate(Canvas& c, int x, int y, int w, int h) {
    c.Rect(x, y, w, h, Wood());
    c.Frame(x, y, w, h, BLACK);
    c.Frame(x + 1, y + 1, w - 2, h - 2, Paint(DRED, ORANGE, 14));
    for (int j = y + 4; j < y + h - 2; j += 4) c.HLine(x + 2, x + w - 3, j, DRED);
    c.Line(x + 2, y + h - 3, x + w - 3, y + 2, Paint(ORANGE, YELLOW, 4));
    c.Line(x + 2, y + h - 4, x + w - 4, y + 2, DRED);
    c.Frame(x, y, w, h, BLACK);
}

void DrawLorry(Canvas& dst, int x, int ground, int sc, uint8_t cab, uint8_t box) {
    // 72 x 34 at scale 1, drawn at scale sc.
    Canvas L(76, 38, MAGENTA);
    L.SetDitherOrigin(0, 0);
    // Cargo box.
    L.Rect(2, 2, 46, 24, box);
    L.Rect(2, 2, 46, 3, WHITE);
    L.HLine(2, 47, 25, DGREY);
    L.Rect(6, 10, 38, 8, box == WHITE ? LGREY : WHITE);
    L.Rect(8, 12, 34, 4, BLUE);
    // Chassis.
    L.Rect(2, 26, 70, 4, DGREY);
    // Cab.
    L.Poly({{50, 8}, {62, 8}, {70, 18}, {71, 27}, {50, 27}}, cab);
    L.Poly({{53, 10}, {61, 10}, {67, 18}, {53, 18}}, CYAN);
    L.Line(55, 11, 58, 14, WHITE);
    L.Rect(69, 22, 3, 3, YELLOW);  // head lamp
    L.HLine(52, 56, 21, BLACK);    // door handle
    L.VLine(50, 8, 27, BLACK);
    // Wheels.
    for (int wx : {14, 30, 60}) {
        L.Disc(wx, 30, 5, BLACK);
        L.Disc(wx, 30, 2, LGREY);
        L.Set(wx, 30, DGREY);
    }
    L.OutlineAround(MAGENTA, BLACK, 0, 0, L.W(), L.H());
    for (int j = 0; j < L.H(); ++j)
        for (int i = 0; i < L.W(); ++i) {
            uint8_t v = L.Get(i, j);
            if (v == MAGENTA) continue;
            dst.Rect(x + i * sc, ground - 36 * sc + j * sc, sc, sc, v);
        }
}

}  // namespace art
