// The full-screen pictures (title, sponsor's advert, closing picture) and the
// framed scenes: the sponsor's office, the bank advert and the bankruptcy.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art.h"

namespace art {

namespace {

// Mixes two numbers into a 32-bit value and keeps no state, so the same arguments give the same
// picture on every run. Callers use the first argument as a stream number and the second as the
// item's index. The arithmetic relies on uint32_t wrapping round on overflow.
uint32_t Rnd(uint32_t a, uint32_t b) {
    // The added constant matters for Rnd(0, 0): a zero would pass through the shifts and
    // multiplications below unchanged.
    uint32_t v = a * 0x9E3779B1U + b * 0x85EBCA77U + 0x165667B1U;
    // A multiplication carries changes only towards the higher bits. Shifting down brings them
    // back to the low bits, which the callers read through %.
    v ^= v >> 15;
    v *= 0x2C1B3C6DU;
    v ^= v >> 12;
    v *= 0x297A2D39U;
    v ^= v >> 15;
    return v;
}

// Sky bands from the top down: each entry is (colour, first row); between two
// entries the colours are blended by dithering.
void BandSky(Canvas& c, int x, int w, const std::vector<std::pair<uint8_t, int>>& bands) {
    // The last entry only marks where the blend ends, so its own row is not painted. An empty list
    // or a single entry draws nothing, because the test adds to i instead of subtracting from the
    // unsigned size.
    for (size_t i = 0; i + 1 < bands.size(); ++i) {
        int y0 = bands[i].second, y1 = bands[i + 1].second;
        // Two entries on the same row give no rows at all, so the division by y1 - y0 is not
        // reached with zero. With {NAVY, 0}, {BLUE, 70}, row 35 gets 35 * 16 / 70 = 8, an even
        // mix.
        for (int y = y0; y < y1; ++y)
            c.Rect(x, y, w, 1, Paint(bands[i].first, bands[i + 1].first, (y - y0) * 16 / (y1 - y0)));
    }
}

// Columns come from stream `seed` and rows from `seed + 1`, so the two coordinates of a star are
// unrelated. Both w and h must be above zero, since they are used as divisors.
void Stars(Canvas& c, int x0, int y0, int w, int h, int n, uint32_t seed) {
    for (int i = 0; i < n; ++i) {
        int x = x0 + int(Rnd(seed, uint32_t(i)) % uint32_t(w)), y = y0 + int(Rnd(seed + 1, uint32_t(i)) % uint32_t(h));
        c.Set(x, y, i % 5 ? WHITE : YELLOW);
        // Stars 0, 9, 18 and so on get a grey cross. Its arms can lie one pixel outside the given
        // box, at column -1 for a star in column 0.
        if (i % 9 == 0) {
            c.Set(x - 1, y, LGREY), c.Set(x + 1, y, LGREY), c.Set(x, y - 1, LGREY), c.Set(x, y + 1, LGREY);
        }
    }
}

// A row of city blocks against the sky, with lit windows.
void Skyline(Canvas& c, int x0, int x1, int base, int minH, int maxH, const Paint& body, uint8_t lit, uint32_t seed,
             int litShare) {
    // Blocks are laid from x0 until one passes x1, so the last may stick out on the right. maxH
    // must be greater than minH, because their difference is a divisor below.
    int x = x0;
    uint32_t i = 0;
    while (x < x1) {
        // One random value decides the whole block: the low bits give the width, the bits from 8
        // up the height, from 16 up the roof shape, and the top byte the gap to the next block.
        uint32_t r = Rnd(seed, i++);
        // Widths run from 22 to 51, heights from minH to maxH - 1.
        int w = 22 + int(r % 30), h = minH + int((r >> 8) % uint32_t(maxH - minH));
        int top = base - h;
        c.Rect(x, top, w, h, body);
        if ((r >> 16) % 4 == 0) {  // a spire or a mast
            c.Rect(x + w / 2 - 2, top - 10, 5, 10, body);
            c.VLine(x + w / 2, top - 22, top - 10, body);
        } else if ((r >> 16) % 4 == 1) {
            c.Poly({{x, top}, {x + w / 2, top - 10}, {x + w - 1, top}}, body);
        }
        // Each window spot hashes its own position, and litShare is the percentage that is lit.
        // The factor 977 is larger than the width of the 640-column pictures, so two spots do not
        // share a number. The seed is moved by 7 to keep the lights apart from the block shapes.
        for (int y = top + 5; y < base - 6; y += 7)
            for (int wx = x + 3; wx + 3 < x + w - 2; wx += 6)
                if (int(Rnd(seed + 7, uint32_t(y * 977 + wx)) % 100) < litShare) c.Rect(wx, y, 3, 3, lit);
        x += w + int((r >> 24) % 3);
    }
}

// The disc is built row by row, not with Disc, so that single rows can be left out and the rest
// cut off at the horizon. j is the row's distance from the centre, negative above it.
void Sun(Canvas& c, int x, int y, int r, int horizon) {
    for (int j = -r; j <= r; ++j) {
        int yy = y + j;
        // For the title, with centre 226 and horizon 262, the last row drawn is j = 35, which is
        // row 261.
        if (yy >= horizon) break;
        // The lower half is cut by bands of sky, wider towards the horizon.
        if (j > 0 && ((j / 4) % 2 == 1) && j > r / 4) continue;
        int hw = int(std::sqrt(double(r * r - j * j)));
        // The top third is plain yellow, then orange is mixed in downwards. With r = 44 the blend
        // starts at j = -14 with level 0 and reaches (35 + 14) * 10 / 44 = 11 at the horizon.
        c.HLine(x - hw, x + hw, yy, j < -r / 3 ? YELLOW : Paint(YELLOW, ORANGE, std::min(16, (j + r / 3) * 10 / r)));
    }
}

// (x, y) is the middle of the fuselage. The wings and the fin are painted over it, each fill
// followed by its outline, and the cabin windows come last so that no wing covers them.
void Plane(Canvas& c, int x, int y) {
    // A passenger plane flying right.
    c.Ellipse(x, y, 22, 4, WHITE);
    c.EllipseOutline(x, y, 22, 4, BLACK);
    c.Poly({{x - 4, y}, {x + 6, y}, {x - 8, y + 14}, {x - 14, y + 14}}, LGREY);
    c.PolyOutline({{x - 4, y}, {x + 6, y}, {x - 8, y + 14}, {x - 14, y + 14}}, BLACK);
    c.Poly({{x - 2, y - 2}, {x + 4, y - 2}, {x - 6, y - 10}, {x - 10, y - 10}}, LGREY);
    c.PolyOutline({{x - 2, y - 2}, {x + 4, y - 2}, {x - 6, y - 10}, {x - 10, y - 10}}, BLACK);
    c.Poly({{x - 22, y}, {x - 16, y - 1}, {x - 22, y - 11}, {x - 26, y - 11}}, RED);
    c.PolyOutline({{x - 22, y}, {x - 16, y - 1}, {x - 22, y - 11}, {x - 26, y - 11}}, BLACK);
    for (int i = -12; i < 16; i += 4) c.Set(x + i, y - 1, NAVY);
    c.Rect(x + 16, y - 2, 3, 2, NAVY);
    c.HLine(x - 18, x + 18, y + 2, LGREY);
}

// x is the left end of the last car and `rail` the row the wheels stand on: their centres are at
// rail - 3 with radius 3. Each car takes 46 columns, 42 for the body and 4 for the coupling.
void Train(Canvas& c, int x, int rail, int cars) {
    // Locomotive on the right, cars behind it.
    for (int i = 0; i < cars; ++i) {
        int cx = x + i * 46;
        c.Rect(cx, rail - 20, 42, 16, i % 2 ? GREEN : Paint(GREEN, BLACK, 3));
        c.Frame(cx, rail - 20, 42, 16, BLACK);
        c.Rect(cx + 1, rail - 22, 40, 2, DGREY);
        for (int w = cx + 4; w < cx + 38; w += 9) c.Rect(w, rail - 17, 6, 5, YELLOW);
        c.Disc(cx + 8, rail - 3, 3, BLACK);
        c.Disc(cx + 34, rail - 3, 3, BLACK);
        c.HLine(cx + 42, cx + 45, rail - 8, BLACK);
    }
    // The engine starts where the last coupling ends. On the title, four cars from column 220 put
    // it at 220 + 4 * 46 = 404, with its nose 52 columns further at 456.
    int lx = x + cars * 46;
    c.Rect(lx, rail - 22, 44, 18, RED);
    c.Poly({{lx + 44, rail - 22}, {lx + 52, rail - 12}, {lx + 52, rail - 4}, {lx + 44, rail - 4}}, RED);
    // One outline goes round both the box and the sloping nose, so no line shows where the two red
    // fills meet.
    c.PolyOutline({{lx, rail - 22}, {lx + 44, rail - 22}, {lx + 52, rail - 12}, {lx + 52, rail - 4}, {lx, rail - 4}},
                  BLACK);
    c.Rect(lx + 34, rail - 19, 9, 7, CYAN);
    c.Frame(lx + 34, rail - 19, 9, 7, BLACK);
    c.HLine(lx, lx + 50, rail - 10, YELLOW);
    c.Rect(lx + 49, rail - 10, 3, 3, YELLOW);
    for (int w : {lx + 8, lx + 22, lx + 40}) c.Disc(w, rail - 3, 3, BLACK);
}

}  // namespace

// Painted from back to front, and the order is what hides things: the skylines cover the sun, the
// ground covers their feet, and the lettering goes over everything.
Canvas TitleScreen(const Kit& k) {
    Canvas c(640, 350);
    // Sky, sun, buildings and railway all take their rows from this value. The road at rows 300 to
    // 335 and the centre of the sun are fixed numbers and do not move with it.
    const int horizon = 262;
    // An evening sky over the country of trade.
    BandSky(c, 0, 640,
            {{NAVY, 0}, {BLUE, 70}, {PURPLE, 150}, {MAGENTA, 190}, {RED, 222}, {ORANGE, 246}, {YELLOW, horizon}});
    Stars(c, 0, 0, 640, 60, 50, 11);
    Sun(c, 470, 226, 44, horizon);
    // Two rows of buildings give depth: a taller, bluish one first, then a low black one in front.
    // The second starts at -10 so that its first block is cut by the picture's edge.
    Skyline(c, 0, 640, horizon, 20, 70, Paint(BLACK, NAVY, 4), YELLOW, 5, 18);
    Skyline(c, -10, 640, horizon, 8, 34, BLACK, ORANGE, 9, 10);
    // The plane with its trail.
    for (int x = 444; x < 538; ++x) c.Plot(x, 152 + (538 - x) / 24, Paint(MAGENTA, WHITE, 8));
    // The trail ends at column 537, right behind the fuselage, whose left end is 560 - 22 = 538.
    // Move the two together.
    Plane(c, 560, 150);
    // The ground: railway on an embankment, then the road.
    c.Rect(0, horizon, 640, 350 - horizon, Paint(GREEN, BLACK, 4));
    c.Rect(0, horizon, 640, 20, Paint(DGREY, BLACK, 6));
    c.HLine(0, 639, horizon + 14, LGREY);
    c.HLine(0, 639, horizon + 17, LGREY);
    // The sleepers are drawn after the rails and cross both of them, from one row above the upper
    // rail to one row below the lower.
    for (int x = 0; x < 640; x += 6) c.VLine(x, horizon + 13, horizon + 18, DRED);
    Train(c, 220, horizon + 14, 4);
    c.Rect(0, 300, 640, 36, Paint(DGREY, BLACK, 3));
    c.HLine(0, 639, 300, LGREY);
    c.HLine(0, 639, 335, LGREY);
    for (int x = 0; x < 640; x += 48) c.Rect(x + 10, 317, 24, 2, YELLOW);
    DrawLorry(c, 60, 334, 1, RED, WHITE);
    DrawLorry(c, 500, 334, 1, BLUE, YELLOW);
    // The verge is painted after the lorries, so anything they draw below row 335 is covered.
    c.Rect(0, 336, 640, 14, Paint(GREEN, BLACK, 6));
    // The name of the game.
    TextCentred(c, k.font, 320, 22, k.words.title_over, Paint(CYAN, WHITE, 8), 2, true);
    Logo(c, k.font, k.words.title, 320, 44, 3, YELLOW, ORANGE, DRED, 6);
    TextCentred(c, k.font, 320, 124, k.words.series, WHITE, 2, true);
    TextCentred(c, k.font, 320, 150, k.words.title_under, Paint(CYAN, WHITE, 8), 1, false);
    return c;
}

}  // namespace art

namespace art {

namespace {

// An open umbrella: a canopy of `panels` panels, `rx` wide each side and `ry`
// high above its rim, scalloped along the rim, with its shaft down to `foot`.
void Umbrella(Canvas& c, int cx, int top, int rx, int ry, int panels, int foot, uint8_t colour) {
    // `base` is the row of the rim. The dome lies above it, the scallops hang below it.
    const int base = top + ry;
    // With rx = 136 and 8 panels a panel is 34 columns wide and its scallop 5 rows deep. If 2 * rx
    // is not a multiple of `panels`, the rounding leaves the scallops short of the right end.
    const int sw = 2 * rx / panels, depth = std::max(2, sw / 6);
    const uint8_t rib = colour == MAGENTA ? PURPLE : BLACK;
    // Shaft and hooked handle.
    c.Rect(cx - 1, top - 8, 3, foot - top + 8, BLACK);
    c.VLine(cx, top - 7, foot - 1, DGREY);
    int hr = std::max(3, rx / 16);
    // The handle is a half circle stamped in 3 by 3 squares. Its centre lies hr columns left of
    // the shaft, so the angle 0 falls on the shaft itself, and positive sines go downwards because
    // rows grow downwards.
    for (int a = 0; a <= 180; a += 5) {
        double t = a * 3.14159 / 180;
        c.Rect(cx - hr + int(std::cos(t) * hr) - 1, foot + int(std::sin(t) * hr) - 1, 3, 3, BLACK);
    }
    // Half the width of the dome in row y, from the equation of an ellipse: 0 at the top, rx at
    // the rim. With rx = 136 and ry = 68, a row 34 above the rim gives 136 * sqrt(0.75), cut to
    // 117.
    auto hwAt = [&](int y) {
        double f = 1.0 - double(base - y) * (base - y) / (double(ry) * ry);
        return int(rx * std::sqrt(std::max(0.0, f)));
    };
    // Finds the panel a column belongs to, so canopy and scallops agree on the colours. Odd panels
    // are lightened with white, even ones keep the plain colour, and the right half is three
    // sixteenths darker in both cases. The clamp keeps a stray column in an end panel.
    auto panelPaint = [&](int x) {
        int panel = std::clamp((x - (cx - rx)) * panels / (2 * rx + 1), 0, panels - 1);
        int shade = panel < panels / 2 ? 0 : 3;
        return panel % 2 ? Paint(colour, WHITE, 6 - shade) : Paint(colour, rib, shade);
    };
    // Canopy.
    for (int y = top; y <= base; ++y) {
        int hw = hwAt(y);
        for (int x = cx - hw; x <= cx + hw; ++x) c.Plot(x, y, panelPaint(x));
    }
    // Scallops hanging below the rim, and their black edge.
    for (int i = 0; i < panels; ++i) {
        int sx = cx - rx + i * sw + sw / 2;
        for (int x = sx - sw / 2; x <= sx + sw / 2; ++x) {
            // The extra half pixel keeps u between -1 and 1 at the ends of the scallop. For a
            // panel 34 wide the end is 17 / 17.5, which still leaves a drop of one row.
            double u = double(x - sx) / (sw / 2.0 + 0.5);
            int dy = int(depth * std::sqrt(std::max(0.0, 1 - u * u)));
            for (int y = base + 1; y <= base + dy; ++y) c.Plot(x, y, panelPaint(x));
            c.Set(x, base + dy + 1, BLACK);
        }
    }
    // Ribs from the tip to the points of the rim.
    for (int i = 1; i < panels; ++i) c.Line(cx, top, cx - rx + i * sw, base + 1, rib);
    // Outline of the dome.
    int prev = 0;
    // Near the top the dome widens by many columns per row, so single edge pixels would leave
    // gaps. Each row is therefore blackened from the previous half width to its own: with rx = 136
    // and ry = 68 the second row runs from 0 to 23 on both sides.
    for (int y = top; y <= base; ++y) {
        int hw = hwAt(y);
        c.HLine(cx - hw, cx - std::min(prev, hw), y, BLACK);
        c.HLine(cx + std::min(prev, hw), cx + hw, y, BLACK);
        prev = hw;
    }
    c.HLine(cx - hwAt(top), cx + hwAt(top), top, BLACK);
    c.Rect(cx - 2, top - 12, 5, 5, BLACK);
}

// The box holds the upper ends of the strokes. A drop runs 2 columns left and 6 rows down from
// there, so it may leave the box, and callers choose the height with that in mind.
void Rain(Canvas& c, int x0, int y0, int w, int h, uint32_t seed, int n) {
    for (int i = 0; i < n; ++i) {
        int x = x0 + int(Rnd(seed, uint32_t(i)) % uint32_t(w)), y = y0 + int(Rnd(seed + 3, uint32_t(i)) % uint32_t(h));
        c.Line(x, y, x - 2, y + 6, i % 3 ? LGREY : WHITE);
    }
}

// Draws four lobes in black, then the same four one pixel smaller in grey. Doing all the black
// first leaves an outline round the whole cloud and none between the lobes. s must be above 3, or
// the smallest radius, s - 3, vanishes.
void RainCloud(Canvas& c, int x, int y, int s, bool dark = false) {
    const uint8_t lo = dark ? BLACK : DGREY, hi = dark ? DGREY : LGREY;
    c.Ellipse(x, y, s * 2, s, BLACK);
    c.Ellipse(x - s, y + 2, s + s / 2 + 1, s - 1, BLACK);
    c.Ellipse(x + s, y + 1, s + 3, s - 2, BLACK);
    c.Ellipse(x - s / 2, y - s / 2, s + 1, s - 1, BLACK);
    c.Ellipse(x, y, s * 2 - 1, s - 1, Paint(lo, hi, 6));
    c.Ellipse(x - s, y + 2, s + s / 2, s - 2, Paint(lo, hi, 4));
    c.Ellipse(x + s, y + 1, s + 2, s - 3, Paint(lo, hi, 3));
    c.Ellipse(x - s / 2, y - s / 2, s, s - 2, Paint(lo, hi, 9));
}

}  // namespace

Canvas SponsorAdvert(const Kit& k) {
    Canvas c(640, 350);
    // The game's main window later covers rows 0-287 and leaves the banner below
    // them on the screen for the whole game, so the picture ends at row 287.
    const int ground = 262, banner = 288;
    // Bad weather on the left clearing into sunshine on the right.
    const int ucx = 330, utop = 112, urx = 136, ury = 68;
    // The repeated CYAN gives a plain strip down to the ground, as the last entry only ends the
    // band.
    BandSky(c, 0, 640, {{BLUE, 0}, {CYAN, 220}, {CYAN, ground}});
    for (int y = 0; y < ground; ++y)
        for (int x = 0; x < 300; ++x) {
            // The storm is solid up to column 120 and thins out to nothing at column 300. Column
            // 210 gets 16 - 90 * 16 / 180 = 8, and comparing that with the Bayer pattern drops
            // pixels gradually, without a hard edge.
            int lv = 16 - std::min(16, std::max(0, (x - 120) * 16 / 180));
            if (lv > Bayer(x, y)) c.Plot(x, y, Paint(DGREY, BLUE, std::min(12, y / 22)));
        }
    RainCloud(c, 90, 40, 28);
    RainCloud(c, 190, 30, 20);
    // Two boxes keep the rain off the umbrella. The first ends at column 188, left of the canopy's
    // edge at 194. The second starts there but lets drops begin no lower than row 105, so they end
    // by row 111, just above the tip of the dome.
    Rain(c, 0, 60, ucx - urx - 6, ground - 64, 4, 140);
    Rain(c, ucx - urx - 6, 60, 60, utop - 66, 5, 16);
    c.Disc(565, 70, 34, Paint(YELLOW, ORANGE, 2));
    c.Disc(565, 70, 28, YELLOW);
    for (int a = 0; a < 360; a += 30) {
        double t = a * 3.14159 / 180;
        c.ThickLine(565 + int(std::cos(t) * 40), 70 + int(std::sin(t) * 30), 565 + int(std::cos(t) * 52),
                    70 + int(std::sin(t) * 39), 3, YELLOW);
    }
    // The ground.
    c.Rect(0, ground, 640, banner - ground, Paint(GREEN, LGREEN, 6));
    c.HLine(0, 639, ground, BLACK);
    for (int x = 0; x < 640; x += 7) c.Line(x, ground + 3, x + 2, ground - 1, GREEN);
    // The hook's radius is 136 / 16 = 8, so with the foot at ground - 8 it comes down to the
    // ground. The family is drawn afterwards and stands in front of the shaft.
    Umbrella(c, ucx, utop, urx, ury, 8, ground - 8, MAGENTA);
    // A family, all smiles.
    Figure dad;
    dad.coat = NAVY;
    dad.trousers = DGREY;
    Figure mum;
    mum.coat = RED;
    mum.skirt = true;
    mum.hair = ORANGE;
    Figure kid;
    kid.coat = YELLOW;
    kid.trousers = BLUE;
    kid.cap = true;
    kid.hat = RED;
    DrawFigure(c, 270, ground + 12, dad, 84);
    DrawFigure(c, 386, ground + 12, mum, 78);
    DrawFigure(c, 322, ground + 14, kid, 50);
    // The name and the promise.
    Logo(c, k.font, k.words.sponsor, 330, 18, 3, MAGENTA, PURPLE, WHITE, 5);
    TextCentred(c, k.font, 330, 84, k.words.sponsor_kind, WHITE, 2, true);
    c.Rect(0, banner, 640, 350 - banner, NAVY);
    c.HLine(0, 639, banner, BLACK);
    c.HLine(0, 639, banner + 1, MAGENTA);
    c.HLine(0, 639, banner + 3, MAGENTA);
    TextCentred(c, k.font, 320, banner + 12, k.words.sponsor_slogan, YELLOW, 2, false);
    TextCentred(c, k.font, 320, banner + 36, k.words.sponsor_branches, Paint(CYAN, WHITE, 8));
    return c;
}

Canvas ClosingPicture(const Kit& k) {
    Canvas c(640, 350);
    const int shore = 214, line = 337;
    // Night over the harbour.
    BandSky(c, 0, 640, {{BLACK, 0}, {NAVY, 90}, {BLUE, 190}, {PURPLE, shore}});
    Stars(c, 0, 0, 640, 150, 110, 23);
    c.Disc(520, 70, 26, Paint(YELLOW, WHITE, 8));
    // The crescent is made by covering part of the moon with the colour of the sky. The sky at row
    // 62 is mixed at 62 * 16 / 90 = 11, so level 10 blends in. A change to the sky bands needs a
    // new level here.
    c.Disc(532, 62, 22, Paint(BLACK, NAVY, 10));  // a crescent
    Skyline(c, 0, 640, shore, 14, 60, Paint(BLACK, NAVY, 6), YELLOW, 31, 26);
    // Water with the lights reflected.
    c.Rect(0, shore, 640, line - shore, Paint(NAVY, BLACK, 5));
    // Glints start at a random column from 0 to 8 in each row and follow at steps of 9 to 21.
    // About a third are drawn, yellow in the first 30 rows below the shore and blue further down.
    for (int y = shore + 2; y < line - 4; y += 3)
        for (int x = int(Rnd(1, uint32_t(y)) % 9); x < 640; x += 9 + int(Rnd(2, uint32_t(x + y)) % 13))
            if (Rnd(3, uint32_t(x * 7 + y)) % 3 == 0) c.HLine(x, x + 3, y, (y - shore) < 30 ? YELLOW : BLUE);
    for (int y = shore + 4; y < line - 6; y += 3) {  // the moon's path on the water
        // The moon's path widens towards the viewer: `spread` is 4 just below the shore and 4 +
        // 115 / 5 = 27 in the lowest row. The column 520 below must stay the moon's own.
        int spread = 4 + (y - shore) / 5, off = int(Rnd(9, uint32_t(y)) % 7) - 3;
        int len = 3 + int(Rnd(10, uint32_t(y)) % uint32_t(spread));
        c.HLine(520 + off - len, 520 + off + len, y, (y - shore) < 50 ? Paint(YELLOW) : Paint(BLUE, YELLOW, 8));
    }
    // A yacht going home.
    const int yx = 150, yw = 300;
    c.Poly({{yx - 40, yw}, {yx + 70, yw}, {yx + 56, yw + 14}, {yx - 28, yw + 14}}, WHITE);
    c.PolyOutline({{yx - 40, yw}, {yx + 70, yw}, {yx + 56, yw + 14}, {yx - 28, yw + 14}}, BLACK);
    c.HLine(yx - 36, yx + 66, yw + 5, RED);
    c.Rect(yx, yw - 104, 3, 104, BLACK);
    c.Poly({{yx + 4, yw - 100}, {yx + 4, yw - 6}, {yx + 64, yw - 6}}, Paint(WHITE, LGREY, 3));
    c.PolyOutline({{yx + 4, yw - 100}, {yx + 4, yw - 6}, {yx + 64, yw - 6}}, BLACK);
    c.Poly({{yx - 2, yw - 90}, {yx - 2, yw - 6}, {yx - 40, yw - 6}}, Paint(WHITE, CYAN, 4));
    c.PolyOutline({{yx - 2, yw - 90}, {yx - 2, yw - 6}, {yx - 40, yw - 6}}, BLACK);
    c.Rect(yx + 2, yw - 112, 10, 6, YELLOW);
    c.Frame(yx + 2, yw - 112, 10, 6, BLACK);
    for (int x = yx - 60; x < yx + 90; x += 5) c.HLine(x, x + 2, yw + 17 + (x / 5) % 2, CYAN);
    // Good-bye.
    Logo(c, k.font, k.words.farewell, 320, 26, 2, YELLOW, ORANGE, DRED, 4);
    TextCentred(c, k.font, 320, 70, k.words.closing_name, Paint(CYAN, WHITE, 8), 1, true);
    // The bottom line is left plain: the advertising line is written there.
    c.Rect(0, line, 640, 350 - line, WHITE);
    return c;
}

Canvas Bankruptcy(const Kit& k) {
    const int w = 216, h = 130;
    Canvas c(w, h);
    // A grey wet street and a man in a barrel under his own little cloud.
    BandSky(c, 0, w, {{DGREY, 0}, {LGREY, 100}, {LGREY, 101}});
    c.Rect(0, 100, w, h - 100, Paint(DGREY, BLACK, 4));
    c.HLine(0, w - 1, 100, BLACK);
    for (int x = 4; x < w; x += 26) c.HLine(x, x + 12, 116, Paint(LGREY, DGREY, 8));  // puddles
    RainCloud(c, 150, 34, 11, true);
    Rain(c, 128, 46, 48, 54, 8, 44);
    // The man.
    const int mx = 150;
    // The legs begin at row 110, inside the barrel, which is painted afterwards down to row 113
    // and hides their upper ends.
    c.Rect(mx - 7, 110, 4, 12, Skin());
    c.Rect(mx + 3, 110, 4, 12, Skin());
    c.Rect(mx - 9, 121, 7, 3, BLACK);
    c.Rect(mx + 2, 121, 7, 3, BLACK);
    // The barrel: staves bulging in the middle, two iron hoops.
    const int bt = 70, bb = 113;
    for (int y = bt; y <= bb; ++y) {
        // u runs from -1 at the top of the barrel to 1 at the bottom, which makes the half width
        // 10 at both ends and 16 in the middle.
        double u = (y - (bt + bb) / 2.0) / ((bb - bt) / 2.0);
        int hw = int(10 + 7 * std::sqrt(std::max(0.0, 1 - u * u)));
        c.HLine(mx - hw - 1, mx + hw + 1, y, BLACK);
        c.HLine(mx - hw, mx + hw, y, Paint(DRED, ORANGE, 7));
        // The stave lines are spaced by the row's own width, so they bend with the bulge: at half
        // width 16 they stand at -10, -5, 0, 5 and 10. This k hides the Kit parameter inside the
        // loop.
        for (int k = -2; k <= 2; ++k) c.Set(mx + k * hw / 3, y, DRED);
        c.Set(mx + hw - 1, y, DRED);
        c.Set(mx - hw + 1, y, Paint(ORANGE, YELLOW, 8).At(mx - hw + 1, y));
        if (y == bt + 6 || y == bb - 7) c.HLine(mx - hw, mx + hw, y, BLACK);
        if (y == bt + 7 || y == bb - 6) c.HLine(mx - hw, mx + hw, y, DGREY);
    }
    c.HLine(mx - 13, mx + 13, bt, BLACK);
    c.HLine(mx - 12, mx + 12, bt + 1, Paint(DRED, BLACK, 8));
    c.Ellipse(mx, 60, 9, 10, BLACK);
    c.Ellipse(mx, 60, 8, 9, Skin());
    c.Rect(mx - 5, 57, 3, 2, BLACK);  // sad eyes
    c.Rect(mx + 3, 57, 3, 2, BLACK);
    // The brows rise towards the nose and the corners of the mouth lie two rows below its middle,
    // which makes the face sad.
    c.Line(mx - 6, 55, mx - 3, 54, BLACK);
    c.Line(mx + 6, 55, mx + 3, 54, BLACK);
    c.Line(mx - 3, 65, mx, 63, BLACK);
    c.Line(mx, 63, mx + 3, 65, BLACK);
    c.Rect(mx - 6, 60, 1, 3, CYAN);  // a tear
    c.Ellipse(mx, 52, 8, 3, DRED);   // hair
    // Braces over the shoulders hold the barrel up.
    c.Line(mx - 7, 70, mx - 4, 68, BLACK);
    c.Line(mx + 7, 70, mx + 4, 68, BLACK);
    // An empty wallet on the ground.
    c.Rect(70, 112, 22, 10, Paint(DRED, BLACK, 4));
    c.Frame(70, 112, 22, 10, BLACK);
    c.Line(70, 112, 81, 106, BLACK);
    c.Line(81, 106, 92, 112, BLACK);
    c.Rect(74, 101, 10, 3, LGREY);  // a moth flies out
    c.Set(78, 99, LGREY), c.Set(80, 99, LGREY);
    // The word.
    TextOutlined(c, k.font, 12, 14, k.words.bankrupt, RED, BLACK, 2, true, 2);
    TextOutlined(c, k.font, 14, 36, k.words.bankrupt_under, WHITE, BLACK, 1, false, 1);
    // Drawn last so that neither the sky nor the words can cover the row.
    c.HLine(0, w - 1, 0, BLACK);  // the window's title line runs along the top row
    return c;
}

Canvas SponsorOffice(const Kit& k) {
    const int w = 624, h = 251;
    // Calm navy bands carry the ticker, the company lines and the address.
    const int band1 = 40, band2 = 214;
    Canvas c(w, h, NAVY);
    c.HLine(0, w - 1, band1, MAGENTA);
    c.HLine(0, w - 1, band2, MAGENTA);
    // The sky fills rows 41 to 213 only. The rows of both magenta lines stay untouched, and the
    // navy the canvas was filled with remains above and below for the texts.
    BandSky(c, 0, w, {{BLUE, band1 + 1}, {CYAN, band2 - 30}, {CYAN, band2}});
    Stars(c, 0, band1 + 1, w, 60, 24, 41);
    // The planet under the sponsor's umbrella.
    const int gx = 312, gy = 148, gr = 58;
    Umbrella(c, gx, 52, 116, 44, 8, gy - 10, MAGENTA);
    const char* name = k.words.sponsor;
    // TextOutlined is given a left edge, so the name is centred by hand. The scale and the bold
    // flag must be the same in the measurement and in the drawing.
    TextOutlined(c, k.font, gx - TextWidth(k.font, name, 2, true) / 2, 74, name, WHITE, PURPLE, 2, true);
    const int gry = Upright(gr);  // round on the screen
    c.Disc(gx, gy, gr + 2, BLACK);
    for (int y = -gry; y <= gry; ++y)
        for (int x = -gr; x <= gr; ++x) {
            // lx and ly run from -1 to 1 across the globe, so the continents and the light keep
            // their places if its radius changes.
            double lx = x / double(gr), ly = y / double(gry);
            if (lx * lx + ly * ly > 1.0) continue;
            // Continents from a few overlapping blobs.
            bool land = (lx + 0.3) * (lx + 0.3) * 3 + (ly + 0.2) * (ly + 0.2) * 5 < 0.5 ||
                        (lx - 0.4) * (lx - 0.4) * 6 + (ly - 0.35) * (ly - 0.35) * 4 < 0.45 ||
                        (lx - 0.1) * (lx - 0.1) * 9 + (ly + 0.7) * (ly + 0.7) * 10 < 0.3;
            bool lit = lx + ly < -0.35;
            c.Plot(gx + x, gy + y,
                   land ? (lit ? Paint(LGREEN, GREEN, 6) : Paint(GREEN))
                        : (lit ? Paint(BLUE, CYAN, 6) : Paint(BLUE, NAVY, 6)));
        }
    // Meridians are ellipses of full height and growing width: radii 38, 19 and 1 for gr = 58. The
    // max turns the middle one into a thin upright line instead of a radius of zero.
    for (int a = -2; a <= 2; ++a)
        c.EllipseOutline(gx, gy, std::max(1, gr * std::abs(a) / 3), gry, Paint(CYAN, BLUE, 8));
    // The half width comes from the globe's own outline, so the parallels end at its edge. gry
    // must be above 27, or the root would be taken of a negative number.
    for (int yy : {-27, -9, 9, 27}) {
        int hw = int(gr * std::sqrt(1.0 - double(yy) * yy / (double(gry) * gry)));
        c.HLine(gx - hw, gx + hw, gy + yy, Paint(CYAN, BLUE, 8));
    }
    // Things the sponsor keeps safe, each with its tick.
    auto tick = [&](int x, int y) {
        // (x, y) is the upper left corner of the tick, which spans 9 columns and 7 rows: a short
        // stroke down, then a long one up.
        c.ThickLine(x, y + 4, x + 3, y + 7, 2, LGREEN);
        c.ThickLine(x + 3, y + 7, x + 9, y, 2, LGREEN);
    };
    // A house.
    c.Rect(60, 120, 40, 30, Brick());
    c.Poly({{54, 121}, {80, 98}, {106, 121}}, Paint(DRED, RED, 4));
    c.PolyOutline({{54, 121}, {80, 98}, {106, 121}}, BLACK);
    c.Frame(60, 120, 40, 30, BLACK);
    c.Rect(68, 128, 10, 10, Paint(CYAN, WHITE, 6));
    c.Frame(68, 128, 10, 10, BLACK);
    c.Rect(84, 132, 9, 18, Wood());
    c.Frame(84, 132, 9, 18, BLACK);
    tick(108, 100);
    // A lorry.
    DrawLorry(c, 40, 204, 1, RED, WHITE);
    tick(116, 168);
    // A ship.
    c.Poly({{470, 130}, {560, 130}, {548, 146}, {482, 146}}, RED);
    c.PolyOutline({{470, 130}, {560, 130}, {548, 146}, {482, 146}}, BLACK);
    c.Rect(490, 116, 50, 14, WHITE);
    c.Frame(490, 116, 50, 14, BLACK);
    for (int x = 494; x < 536; x += 8) c.Rect(x, 120, 4, 4, NAVY);
    c.Rect(520, 100, 8, 16, YELLOW);
    c.Frame(520, 100, 8, 16, BLACK);
    c.Rect(520, 100, 8, 3, BLACK);
    tick(568, 110);
    // Crates of goods.
    DrawCrate(c, 480, 170, 26, 24);
    DrawCrate(c, 508, 176, 20, 18);
    // The bottom of this crate is 152 + 18 = 170, the top of the first one, so it stands on it.
    DrawCrate(c, 492, 152, 20, 18);
    tick(540, 168);
    // The promise on the left and right of the umbrella.
    // The left word ends at the same place whatever its length.
    const int leftEnd = 233;
    const char* left = k.words.sponsor_left;
    // A longer word grows to the left, away from the globe, while its gap to the globe stays the
    // same.
    TextOutlined(c, k.font, leftEnd - TextWidth(k.font, left, 2, true), 190, left, YELLOW, BLACK, 2, true, 1);
    TextOutlined(c, k.font, 380, 190, k.words.sponsor_right, YELLOW, BLACK, 2, true, 1);
    return c;
}

Canvas BankAdvert(const Kit& k) {
    const int w = 352, h = 176;
    Canvas c(w, h);
    BandSky(c, 0, w, {{NAVY, 0}, {BLUE, 120}, {NAVY, h}});
    // Gold frame.
    c.Frame(0, 0, w, h, BLACK);
    c.Frame(1, 1, w - 2, h - 2, YELLOW);
    c.Frame(2, 2, w - 4, h - 4, ORANGE);
    c.Frame(3, 3, w - 6, h - 6, BLACK);
    // A bank of gold on the left.
    const int bx = 22, by = 44;
    c.Poly({{bx, by + 20}, {bx + 50, by}, {bx + 100, by + 20}}, Paint(YELLOW, ORANGE, 4));
    c.PolyOutline({{bx, by + 20}, {bx + 50, by}, {bx + 100, by + 20}}, BLACK);
    c.Rect(bx, by + 20, 101, 5, YELLOW);
    c.Frame(bx, by + 20, 101, 5, BLACK);
    for (int x = bx + 8; x < bx + 96; x += 22) {
        c.Rect(x, by + 26, 10, 56, Paint(YELLOW, WHITE, 6));
        c.Rect(x + 7, by + 26, 3, 56, ORANGE);
        c.Frame(x, by + 26, 10, 56, BLACK);
    }
    c.Rect(bx - 4, by + 82, 109, 6, YELLOW);
    c.Frame(bx - 4, by + 82, 109, 6, BLACK);
    c.Rect(bx - 8, by + 88, 117, 6, ORANGE);
    c.Frame(bx - 8, by + 88, 117, 6, BLACK);
    c.Disc(bx + 50, by + 12, 5, BLACK);
    c.Disc(bx + 50, by + 12, 4, WHITE);
    // Stacks of coins growing to the right.
    const int base = 138;
    for (int i = 0; i < 5; ++i) {
        // The stacks hold 3, 6, 9, 12 and 15 coins, with centres from column 156 to 300.
        int x = 156 + i * 36, n = 3 + i * 3;
        for (int j = 0; j < n; ++j) {
            // Coins are laid from the bottom up, 5 rows apart, so each covers the back of the one
            // below and leaves its front edge showing.
            int y = base - j * 5;
            c.Ellipse(x, y, 13, 4, BLACK);
            c.Ellipse(x, y, 12, 3, j % 2 ? YELLOW : Paint(YELLOW, ORANGE, 6));
            c.HLine(x - 12, x + 12, y + 1, ORANGE);
        }
        // This is the row of the topmost coin, base - (n - 1) * 5, painted again in plain yellow
        // as its upper face. For 15 coins that is row 68.
        c.Ellipse(x, base - n * 5 + 5, 12, 3, YELLOW);
        c.Set(x - 4, base - n * 5 + 4, WHITE);
    }
    c.ThickLine(150, 126, 300, 50, 3, LGREEN);
    c.Poly({{304, 44}, {292, 48}, {300, 58}}, LGREEN);
    // The words.
    TextOutlined(c, k.font, 180, 16, k.words.our_bank, YELLOW, BLACK, 2, true, 1);
    TextCentred(c, k.font, w / 2, 154, k.words.bank_slogan, WHITE);
    return c;
}

}  // namespace art
