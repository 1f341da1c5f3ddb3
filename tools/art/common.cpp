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
    // The dither origin is set to the paste position, so patterns drawn here continue those of a
    // destination whose own origin is (0, 0).
    Layer(int w, int h, int x_, int y_, uint8_t key_ = MAGENTA) : c(w, h, key_), key(key_), x(x_), y(y_) {
        c.SetDitherOrigin(x_, y_);
    }
    void Paste(Canvas& dst, bool outline = true) {
        // The outline must come before the copy: it takes over key pixels, which Blit would leave
        // out. Leave a free pixel round the drawing for it.
        if (outline) c.OutlineAround(key, BLACK, 0, 0, c.W(), c.H());
        dst.Blit(c, x, y, key);
    }
};

}  // namespace

void DrawFigure(Canvas& dst, int x, int ground, const Figure& f, int height) {
    // Drawn on a 26-pixel pattern and stretched evenly to the height asked for.
    const double k = height / 26.0;
    // Rounded by adding a half and cutting toward zero, the left half's
    // negative offsets too: the figures are drawn so.
    auto S = [&](double v) { return int(v * k + 0.5); };  // NOLINT(bugprone-incorrect-roundings)
    const int top = ground - height;
    uint8_t key = (f.coat == MAGENTA || f.trousers == MAGENTA) ? PURPLE : MAGENTA;
    const int lw = S(24) + 4, lh = height + 6;
    Layer L(lw, lh, x - lw / 2, top - 3, key);
    Canvas& c = L.c;
    const int cx = lw / 2, t = 3;
    auto R = [&](double x0, double y0, double w, double h, const Paint& p) {
        c.Rect(cx + S(x0), t + S(y0), std::max(1, S(x0 + w) - S(x0)), std::max(1, S(y0 + h) - S(y0)), p);
    };
    // Legs (or a skirt) and shoes.
    const double hip = 16, feet = 25;
    if (f.skirt) {
        c.Poly({{cx - S(4), t + S(hip - 1)},
                {cx + S(4), t + S(hip - 1)},
                {cx + S(5.5), t + S(hip + 5)},
                {cx - S(5.5), t + S(hip + 5)}},
               f.coat);
        R(-3, hip + 5, 2, feet - hip - 5, f.skin);
        R(1, hip + 5, 2, feet - hip - 5, f.skin);
    } else {
        R(-3.5, hip, 3, feet - hip, f.trousers);
        R(0.5, hip, 3, feet - hip, f.trousers);
    }
    R(-4.5, feet - 1, 4, 2, BLACK);
    R(0.5, feet - 1, 4.5, 2, BLACK);
    // Body and arms.
    const double sh = 8;
    c.Poly({{cx - S(5), t + S(sh)}, {cx + S(5), t + S(sh)}, {cx + S(4), t + S(hip + 1)}, {cx - S(4), t + S(hip + 1)}},
           f.coat);
    if (f.arms_up) {
        int th = std::max(2, S(2));
        c.ThickLine(cx - S(5), t + S(sh + 1), cx - S(8), t + S(sh - 5), th, f.coat);
        c.ThickLine(cx + S(5), t + S(sh + 1), cx + S(8), t + S(sh - 5), th, f.coat);
        R(-9, sh - 7, 2, 2, f.skin);
        R(7.5, sh - 7, 2, 2, f.skin);
    } else {
        R(-7, sh + 0.5, 2, 8, f.coat);
        R(5, sh + 0.5, 2, 8, f.coat);
        R(-7, sh + 8.5, 2, 2, f.skin);
        R(5, sh + 8.5, 2, 2, f.skin);
    }
    // Buttons and collar.
    c.VLine(cx, t + S(sh + 2), t + S(hip) - 1, f.coat == BLACK ? DGREY : BLACK);
    R(-1.5, sh, 1, 1, WHITE);
    R(1, sh, 1, 1, WHITE);
    // Head.
    const double hy = 4;
    c.Ellipse(cx, t + S(hy), S(3), S(2.7), f.skin);
    R(-1.5, hy - 0.3, 1, 1, BLACK);
    R(1, hy - 0.3, 1, 1, BLACK);
    if (height >= 40) {  // a smile, when there is room for one
        R(-1.8, hy + 1.0, 0.7, 0.7, BLACK);
        R(1.3, hy + 1.0, 0.7, 0.7, BLACK);
        R(-1.1, hy + 1.6, 2.4, 0.6, BLACK);
    }
    R(-3, hy - 3.2, 6.5, 1.8, f.hair);
    if (f.cap) {
        R(-3.2, hy - 5.5, 6.8, 3, f.hat == 255 ? uint8_t(NAVY) : f.hat);
        R(-4.5, hy - 2.6, 9, 1, BLACK);
        R(-0.4, hy - 4.6, 1, 1, YELLOW);
    } else if (f.hat != 255) {
        R(-3.2, hy - 6.5, 6.8, 4, f.hat);
        R(-5, hy - 2.8, 10.5, 1, f.hat);
    }
    if (f.briefcase) {
        R(6, sh + 8, 6, 5, DRED);
        R(7, sh + 7, 3.5, 1, BLACK);
        R(9, sh + 10, 1, 1, YELLOW);
    }
    if (f.baton) c.ThickLine(cx - S(6), t + S(sh + 9), cx - S(9), t + S(sh + 13), std::max(2, S(2)), BLACK);
    L.Paste(dst);
}

int Logo(Canvas& c, const Font& f, const char* text, int cx, int y, int doublings, uint8_t top, uint8_t bottom,
         uint8_t side, int depth, int stretchY) {
    // The text is rendered at scale 1, then trimmed, doubled, stretched and painted back to front:
    // depth layers, black border, blended letters, glint. Trimming comes before scaling, so rows
    // counts unscaled rows.
    Mask m = f.Render(text, 1, false);
    // Trim the empty descender rows so the blend covers the letters only.
    int rows = 0;
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i)
            if (m.At(i, j)) rows = j + 1;
    Mask t(m.w, rows);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < m.w; ++i) t.Put(i, j, m.At(i, j));
    // Each pass doubles both sides, so three doublings make the letters eight times as large.
    // stretchY then affects height alone.
    for (int d = 0; d < doublings; ++d) t = Scale2x(t);
    if (stretchY > 1) t = ScaleXY(t, 1, stretchY);
    const int x = cx - t.w / 2;
    // Dilate adds a border of 2, which the -2 in the drawing positions cancels.
    Mask o = Dilate(t, 2);
    // The farthest copy is drawn first. With depth 3 it is black at offset 3, followed by side at
    // offsets 2 and 1.
    for (int d = depth; d >= 1; --d) DrawMask(c, o, x - 2 + d, y - 2 + d, d == depth ? uint8_t(BLACK) : side);
    DrawMask(c, o, x - 2, y - 2, BLACK);
    DrawMaskGradient(c, t, x, y, top, bottom, 0, 16);
    // A glint along the upper edges.
    for (int j = 0; j < t.h; ++j)
        for (int i = 0; i < t.w; ++i)
            if (t.At(i, j) && !t.At(i, j - 1) && !t.At(i, j - 2)) c.Set(x + i, y + j, WHITE);
    // The width is that of the letters alone, without border or depth.
    return t.w;
}

void DrawCrate(Canvas& c, int x, int y, int w, int h) {
    c.Rect(x, y, w, h, Wood());
    c.Frame(x, y, w, h, BLACK);
    c.Frame(x + 1, y + 1, w - 2, h - 2, Paint(DRED, ORANGE, 14));
    // Board joints fall on every fourth row, before the brace so that it runs across them.
    for (int j = y + 4; j < y + h - 2; j += 4) c.HLine(x + 2, x + w - 3, j, DRED);
    c.Line(x + 2, y + h - 3, x + w - 3, y + 2, Paint(ORANGE, YELLOW, 4));
    c.Line(x + 2, y + h - 4, x + w - 4, y + 2, DRED);
    // On a very small crate the brace can reach the edge, and this closes the frame again.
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
    // The panel turns grey on a white box, where white would not show.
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
    // Outlining before the enlargement makes the outline sc pixels thick, like every other detail.
    L.OutlineAround(MAGENTA, BLACK, 0, 0, L.W(), L.H());
    for (int j = 0; j < L.H(); ++j)
        for (int i = 0; i < L.W(); ++i) {
            uint8_t v = L.Get(i, j);
            if (v == MAGENTA) continue;
            // Pattern row 36 would fall on ground. At sc = 2, row 35 fills the two rows just above
            // it.
            dst.Rect(x + i * sc, ground - 36 * sc + j * sc, sc, sc, v);
        }
}

}  // namespace art
