// The halls behind the doors: the exchange floor, the bank's counter hall and
// the warehouse, each 624 x 239, shown under the icon bar of a 640 x 305 window.
#include <algorithm>
#include <array>
#include <cstdint>

#include "art.h"

namespace art {

namespace {

// The three halls share this size and paint back to front: a later stroke covers an earlier one,
// so moving a block changes what hides what.
constexpr int kW = 624, kH = 239;

// Rows of boards are 7 pixels high, and the upright joints shift by 24, half a board, in odd rows.
// With top = 170 the first seam is at row 172 with joints at 0, 48, 96, and the next at 179 with
// joints at 24, 72, 120.
void Parquet(Canvas& c, int top) {
    c.Rect(0, top, kW, kH - top, Paint(DRED, ORANGE, 7));
    for (int y = top + 2, row = 0; y < kH; y += 7, ++row) {
        c.HLine(0, kW - 1, y, DRED);
        // The last row of boards may be cut short, so its joints stop at kH - 1: from a seam at
        // 235 they would otherwise run to row 241.
        for (int x = (row % 2) * 24; x < kW; x += 48) c.VLine(x, y + 1, std::min(y + 6, kH - 1), DRED);
    }
    c.Rect(0, top, kW, 2, Paint(DRED, BLACK, 8));
}

// y is the first row of the surface the telephone stands on, not its own top; the body fills the
// four rows above it. The desks therefore pass their own top row, 184.
void Telephone(Canvas& c, int x, int y) {
    c.Rect(x, y - 4, 10, 4, BLACK);
    c.Rect(x + 1, y - 7, 8, 2, BLACK);
    c.Rect(x - 1, y - 8, 3, 2, BLACK);
    c.Rect(x + 8, y - 8, 3, 2, BLACK);
    c.Disc(x + 5, y - 2, 1, LGREY);
}

void WallClock(Canvas& c, int x, int y, int r) {
    c.Disc(x, y, r + 2, BLACK);
    c.Disc(x, y, r + 1, Paint(ORANGE, YELLOW, 6));
    c.Disc(x, y, r - 1, WHITE);
    // Offsets of the twelve hour marks on a circle of radius 10, clockwise from the top. They are
    // multiplied by r - 2 before the division by 10, as dividing first would lose nearly
    // everything: for r = 14 the offsets 10, 9 and 5 become 12, 10 and 6, inside the white face of
    // radius 13.
    static const int dx[12] = {0, 5, 9, 10, 9, 5, 0, -5, -9, -10, -9, -5};
    static const int dy[12] = {-10, -9, -5, 0, 5, 9, 10, 9, 5, 0, -5, -9};
    for (int i = 0; i < 12; ++i) c.Set(x + dx[i] * (r - 2) / 10, y + dy[i] * (r - 2) / 10, BLACK);
    c.Line(x, y, x, y - r + 3, BLACK);
    c.ThickLine(x, y, x + r / 2, y + 1, 2, BLACK);
    c.Set(x, y, RED);
}

// The cord hangs from row 0, so len is also the row where the shade begins; the bulb is centred at
// len + 9.
void HangingLamp(Canvas& c, int x, int len) {
    c.VLine(x, 0, len, BLACK);
    c.Poly({{x - 9, len + 8}, {x + 9, len + 8}, {x + 4, len}, {x - 4, len}}, GREEN);
    c.PolyOutline({{x - 9, len + 8}, {x + 9, len + 8}, {x + 4, len}, {x - 4, len}}, BLACK);
    c.Ellipse(x, len + 9, 4, 2, YELLOW);
}

void TallWindow(Canvas& c, int x, int y, int w, int h) {
    c.Rect(x - 2, y - 2, w + 4, h + 4, BLACK);
    c.Rect(x - 1, y - 1, w + 2, h + 2, WHITE);
    c.VGradient(x, y, w, h, BLUE, CYAN, 4, 14);
    // y is the top of the straight pane, and the arch rises w / 3 above it. A window at y = 34
    // with w = 34 thus reaches up to row 23, which needs to be free. The smaller ellipse on top
    // leaves a black rim.
    c.Ellipse(x + w / 2, y, w / 2 + 1, w / 3, BLACK);
    c.Ellipse(x + w / 2, y, w / 2, w / 3 - 1, Paint(BLUE, CYAN, 4));
    c.VLine(x + w / 2, y - w / 3, y + h - 1, WHITE);
    for (int j = y + 12; j < y + h; j += 14) c.HLine(x, x + w - 1, j, WHITE);
    c.Line(x + 3, y + 4, x + 8, y + 9, WHITE);
}

// The shaft is 12 wide, but head and foot stick out 2 pixels on both sides, so leave columns x - 2
// to x + 13 free. The row bottom itself is not painted.
void Pilaster(Canvas& c, int x, int top, int bottom) {
    c.Rect(x, top, 12, bottom - top, WHITE);
    c.Rect(x + 8, top, 3, bottom - top, LGREY);
    c.Frame(x, top, 12, bottom - top, BLACK);
    c.Rect(x - 2, top, 16, 4, LGREY);
    c.Frame(x - 2, top, 16, 4, BLACK);
    c.Rect(x - 2, bottom - 4, 16, 4, LGREY);
    c.Frame(x - 2, bottom - 4, 16, 4, BLACK);
}

void Papers(Canvas& c, int x, int y, int n) {
    for (int i = 0; i < n; ++i) {
        // The scatter comes from multiplying and taking remainders, not from a random source, so
        // each run gives the same slips: i = 3 lands at x + 21, y + 9. This matters because
        // main.cpp compares the languages' pictures pixel by pixel, and a changing scatter would
        // make equal halls look different.
        int px = x + (i * 37) % 90, py = y + (i * 23) % 30;
        c.Poly({{px, py}, {px + 7, py - 2}, {px + 9, py + 3}, {px + 2, py + 5}}, WHITE);
        c.Line(px + 2, py + 1, px + 6, py, LGREY);
    }
}

}  // namespace

// The only text taken from the language is the board's title; the time under the clock is fixed.
// Figures and furniture are placed by hand against each other, so the coordinates of one block
// often depend on those of another.
Canvas ExchangeHall(const Kit& k) {
    Canvas c(kW, kH);
    const int floor = 170;
    // Walls, ceiling and wainscot.
    c.Rect(0, 0, kW, floor, Paint(CYAN, LGREY, 11));
    c.Rect(0, 0, kW, 9, Paint(TEAL, DGREY, 6));
    c.HLine(0, kW - 1, 9, BLACK);
    c.Rect(0, 10, kW, 3, WHITE);
    c.HLine(0, kW - 1, 13, DGREY);
    c.Rect(0, 128, kW, floor - 128, Paint(DRED, ORANGE, 5));
    c.HLine(0, kW - 1, 128, BLACK);
    c.Rect(0, 129, kW, 2, Paint(ORANGE, YELLOW, 6));
    for (int x = 14; x < kW; x += 40) c.Frame(x, 136, 30, 28, DRED);
    // Windows and pilasters on the left, the clock between them.
    for (int x : {20, 92}) TallWindow(c, x, 34, 34, 88);
    // The fit is tight: the first pilaster's head ends at column 17 and the first window's frame
    // starts at 18.
    for (int x : {4, 70, 142, 214}) Pilaster(c, x, 14, 128);
    WallClock(c, 184, 48, 14);
    Text(c, k.font, 170, 70, "10:30", BLACK);
    // The quotation board: its title over a black field, where the game
    // writes this week's prices of the exchange's own goods.
    const int bl = 238, bt = 20, br = 612, bb = 118;
    // br and bb lie just past the black field, which covers columns 238 to 611 and rows 20 to 117.
    // The wooden surround adds 4 pixels on each side, hence the 8 in width and height.
    c.Rect(bl - 4, bt - 4, br - bl + 8, bb - bt + 8, Paint(DRED, ORANGE, 4));
    c.Frame(bl - 4, bt - 4, br - bl + 8, bb - bt + 8, BLACK);
    c.Rect(bl, bt, br - bl, bb - bt, BLACK);
    c.Frame(bl, bt, br - bl, bb - bt, DGREY);
    TextCentred(c, k.font, (bl + br) / 2, bt + 4, k.words.board_title, YELLOW, 1, false);
    c.HLine(bl + 4, br - 5, bt + 14, DGREY);
    // The hall: floor, trading posts with brokers behind them.
    Parquet(c, floor);
    // The lamps come after the board because they overlap its upper edge: the surround starts at
    // row 16 and the bulb is centred at row 17.
    HangingLamp(c, 330, 8);
    HangingLamp(c, 520, 8);
    // The fields are copied into a fresh Figure for each broker, so anything not listed here keeps
    // the defaults of that type.
    struct Broker {
        int x;
        uint8_t coat;
        bool up;
        bool skirt;
    };
    const Broker brokers[] = {
        {282, NAVY, true, false}, {344, DGREY, false, false}, {486, RED, false, true}, {560, GREEN, true, false}};
    // Brokers are drawn before the trading posts, whose tops and fronts then cover rows 184 to
    // 230. With the two loops swapped they would stand in front of their desks.
    for (const auto& b : brokers) {
        Figure f;
        f.coat = b.coat;
        f.arms_up = b.up;
        f.skirt = b.skirt;
        if (b.skirt) f.hair = DRED;
        DrawFigure(c, b.x, 222, f, 62);
    }
    for (int x : {250, 450}) {
        c.Rect(x, 184, 150, 9, Paint(DRED, ORANGE, 10));
        c.Frame(x, 184, 150, 9, BLACK);
        c.Rect(x + 5, 193, 140, 38, Paint(DRED, ORANGE, 5));
        c.Frame(x + 5, 193, 140, 38, BLACK);
        // Four panels fit, at x + 12, 45, 78 and 111; the last ends at x + 136, inside the front
        // that ends at x + 144.
        for (int px = x + 12; px < x + 140; px += 33) c.Frame(px, 198, 26, 28, DRED);
        Telephone(c, x + 16, 184);
        Telephone(c, x + 120, 184);
        c.Rect(x + 60, 180, 20, 4, WHITE);  // a pile of order slips
        c.Frame(x + 60, 180, 20, 4, BLACK);
        c.Rect(x + 62, 177, 16, 3, WHITE);
        c.Frame(x + 62, 177, 16, 3, BLACK);
    }
    // A messenger runs across with the latest prices.
    Figure runner;
    runner.coat = BLUE;
    runner.trousers = DGREY;
    runner.briefcase = true;
    // The runner is centred in the gap between the posts, columns 400 to 449, and drawn after them
    // so that a swinging limb is not cut off by a desk.
    DrawFigure(c, 425, 238, runner, 58);
    // Paper slips everywhere.
    Papers(c, 250, 232, 7);
    Papers(c, 460, 233, 6);
    return c;
}

Canvas BankHall(const Kit& k) {
    Canvas c(kW, kH);
    const int floor = 176;
    // Marble walls.
    c.Rect(0, 0, kW, floor, Paint(LGREY, WHITE, 7));
    for (int i = 0; i < 60; ++i) {  // veins in the marble
        // Fixed multipliers spread the veins the same way on every run. As 97 and 624 share no
        // factor, all 60 start in different columns; i = 7 gives x = 55, y = 31. The lowest start
        // is row 139, so a vein ends above the blue panelling at 150.
        int x = (i * 97) % kW, y = 20 + (i * 53) % 120;
        c.Line(x, y, x + 9, y + 4, Paint(LGREY, DGREY, 6));
        c.Line(x + 9, y + 4, x + 14, y + 3, Paint(LGREY, DGREY, 6));
    }
    c.Rect(0, 0, kW, 6, Paint(DGREY, NAVY, 8));
    c.Rect(0, 6, kW, 4, Paint(YELLOW, ORANGE, 6));
    c.HLine(0, kW - 1, 10, BLACK);
    c.Rect(0, 150, kW, floor - 150, Paint(NAVY, BLUE, 5));
    c.HLine(0, kW - 1, 150, BLACK);
    c.HLine(0, kW - 1, 151, YELLOW);
    // Floor of black and white tiles.
    for (int y = floor; y < kH; y += 11)
        for (int x = ((y - floor) / 11 % 2) * 22 - 22; x < kW; x += 44) {
            // Each step lays a light and a dark tile. Even rows begin at x = -22, so their first
            // light tile falls off the canvas and a dark one stands at column 0; odd rows begin at
            // 0 with a light one. That makes the chequered pattern, and it relies on Canvas
            // cutting off what lies outside.
            c.Rect(x, y, 22, 11, Paint(WHITE, LGREY, 6));
            c.Rect(x + 22, y, 22, 11, Paint(LGREY, DGREY, 7));
        }
    // This edge has to follow the tiles, which would otherwise paint over it.
    c.HLine(0, kW - 1, floor, BLACK);
    // Columns at both ends.
    for (int x : {6, 296, 604}) Pilaster(c, x, 11, 150);
    // The information window: the counter that opens the bank's figures.
    const int tl = 132, tr = 252;
    c.Rect(tl, 11, tr - tl, 20, NAVY);
    c.Frame(tl, 11, tr - tl, 20, BLACK);
    c.Frame(tl + 1, 12, tr - tl - 2, 18, YELLOW);
    TextCentred(c, k.font, (tl + tr) / 2, 14, k.words.inquiries, YELLOW, 2, false);
    c.Rect(tl, 30, tr - tl, 62, Paint(DRED, ORANGE, 5));  // wooden booth
    c.Frame(tl, 30, tr - tl, 62, BLACK);
    c.Rect(tl + 8, 36, tr - tl - 16, 54, BLACK);
    c.Rect(tl + 9, 37, tr - tl - 18, 52, Paint(CYAN, LGREY, 6));  // the glass
    // The clerk behind the glass, with a tie and a smile.
    const int cx = (tl + tr) / 2;
    c.Rect(cx - 13, 66, 27, 24, NAVY);
    c.Poly({{cx - 4, 66}, {cx + 4, 66}, {cx, 74}}, WHITE);
    c.Poly({{cx - 1, 67}, {cx + 1, 67}, {cx + 2, 78}, {cx, 80}, {cx - 2, 78}}, RED);
    c.Ellipse(cx, 56, 8, 7, Skin());
    c.Ellipse(cx, 49, 8, 3, DRED);
    c.Rect(cx - 4, 55, 2, 2, BLACK);
    c.Rect(cx + 3, 55, 2, 2, BLACK);
    c.HLine(cx - 3, cx + 3, 61, BLACK);
    // The corners of the mouth sit one row above its line, which makes the smile.
    c.Set(cx - 4, 60, BLACK);
    c.Set(cx + 4, 60, BLACK);
    c.Rect(cx - 10, 54, 6, 4, Paint(CYAN, WHITE, 8));  // spectacles
    c.Rect(cx + 4, 54, 6, 4, Paint(CYAN, WHITE, 8));
    c.Frame(cx - 10, 54, 6, 4, BLACK);
    c.Frame(cx + 4, 54, 6, 4, BLACK);
    c.Line(tl + 12, 40, tl + 24, 52, WHITE);
    c.Line(tl + 14, 40, tl + 26, 52, WHITE);
    // The slot and the counter top.
    c.Rect(cx - 16, 84, 32, 6, BLACK);
    c.Rect(tl - 6, 90, tr - tl + 12, 7, Paint(ORANGE, YELLOW, 5));
    c.Frame(tl - 6, 90, tr - tl + 12, 7, BLACK);
    c.Rect(tl - 2, 97, tr - tl + 4, 53, Paint(DRED, ORANGE, 5));
    c.Frame(tl - 2, 97, tr - tl + 4, 53, BLACK);
    for (int x = tl + 4; x < tr - 20; x += 39) c.Frame(x, 103, 33, 40, DRED);
    // Leaflets on the counter.
    c.Rect(tl + 6, 86, 14, 4, WHITE);
    c.Frame(tl + 6, 86, 14, 4, BLACK);
    c.Rect(tr - 24, 86, 14, 4, YELLOW);
    c.Frame(tr - 24, 86, 14, 4, BLACK);
    // The vault door on the right, standing a little open.
    const int vx = 470, vy = 80, vr = 56, vry = Upright(vr);
    // The surround, the door leaf and its edge all take their height from vry, so they follow a
    // change of vr together. The gold uses fixed offsets and would need moving by hand.
    c.Rect(vx - vr - 8, vy - vry - 8, 2 * vr + 16, 2 * vry + 16, Paint(DGREY, LGREY, 5));
    c.Frame(vx - vr - 8, vy - vry - 8, 2 * vr + 16, 2 * vry + 16, BLACK);
    c.Disc(vx, vy, vr + 2, BLACK);
    c.Disc(vx, vy, vr, Paint(BLACK, DGREY, 4));
    // Gold inside.
    for (int row = 0; row < 3; ++row)
        for (int j = 0; j < 4 - row; ++j) {
            // The bars are stacked 4, 3 and 2 high to low, each row 8 pixels up and 7 to the
            // right, about half a bar, so that a bar rests on two below. The fourth bar at the
            // bottom spans columns 475 to 489 and the leaf starts at 480, so the gold must be
            // drawn first.
            int bx = vx - 40 + row * 7 + j * 15, by = vy + 22 - row * 8;
            c.Poly({{bx, by + 7}, {bx + 14, by + 7}, {bx + 12, by}, {bx + 2, by}}, YELLOW);
            c.PolyOutline({{bx, by + 7}, {bx + 14, by + 7}, {bx + 12, by}, {bx + 2, by}}, ORANGE);
        }
    // The door leaf, swung towards us.
    std::vector<Pt> leaf{
        {vx + 10, vy - vry - 2}, {vx + 46, vy - vry + 8}, {vx + 46, vy + vry - 8}, {vx + 10, vy + vry + 2}};
    // The edge at vx + 10 is 20 rows taller than the one at vx + 46, and this slant alone makes
    // the leaf look turned.
    c.Poly(leaf, Paint(LGREY, WHITE, 5));
    c.PolyOutline(leaf, BLACK);
    c.Rect(vx + 40, vy - vry + 10, 8, 2 * vry - 20, DGREY);
    c.Frame(vx + 40, vy - vry + 10, 8, 2 * vry - 20, BLACK);
    c.Disc(vx + 26, vy, 10, BLACK);
    c.Disc(vx + 26, vy, 8, Paint(LGREY, DGREY, 8));
    for (int a = -8; a <= 8; a += 8) {
        // The ends are mirrored about the centre, so the three spokes of the wheel cross at vx +
        // 26, vy, where the yellow hub then covers the crossing.
        c.ThickLine(vx + 26 - 12, vy + a, vx + 26 + 12, vy - a, 2, DGREY);
    }
    c.Disc(vx + 26, vy, 3, YELLOW);
    // The guard who keeps an eye on it.
    Figure guard;
    guard.coat = NAVY;
    guard.trousers = NAVY;
    guard.cap = true;
    guard.hat = NAVY;
    guard.baton = true;
    DrawFigure(c, 566, 224, guard, 72);
    // A customer waiting at the window.
    Figure client;
    client.coat = Paint(DGREY, BLACK, 1).a;
    client.trousers = BLACK;
    client.hat = BLACK;
    client.briefcase = true;
    DrawFigure(c, 100, 226, client, 70);
    // A rope barrier and a plant.
    for (int x : {330, 400}) {
        c.Rect(x, 160, 3, 34, YELLOW);
        c.Frame(x - 1, 159, 5, 36, BLACK);
        c.Disc(x + 1, 158, 3, YELLOW);
        c.Rect(x - 4, 193, 11, 3, BLACK);
    }
    for (int x = 333; x < 400; ++x) c.Set(x, 166 + (x - 366) * (x - 366) / 120, RED);
    for (int x = 333; x < 400; ++x) c.Set(x, 167 + (x - 366) * (x - 366) / 120, DRED);
    const int px = 32;
    c.Rect(px - 10, 178, 20, 18, Paint(DRED, ORANGE, 4));
    c.Frame(px - 10, 178, 20, 18, BLACK);
    for (int i = 0; i < 7; ++i) {
        int ex = px + (i - 3) * 6, ey = 162 + (i % 2) * 6;
        // Each leaf is outlined before the next is filled, so later leaves overlap earlier ones
        // cleanly. The lower ones reach row 180 and hide part of the pot's rim at 178.
        c.Ellipse(ex, ey, 5, 12, GREEN);
        c.EllipseOutline(ex, ey, 5, 12, BLACK);
    }
    c.Ellipse(px, 152, 4, 10, LGREEN);
    c.EllipseOutline(px, 152, 4, 10, BLACK);
    WallClock(c, 340, 60, 16);
    return c;
}

Canvas WarehouseHall(const Kit& k) {
    Canvas c(kW, kH);
    const int floor = 188;
    // Brick back wall and the roof trusses.
    c.Rect(0, 0, kW, floor, Paint(DRED, ORANGE, 3));
    for (int y = 22; y < floor; y += 5) {
        c.HLine(0, kW - 1, y, Paint(DRED, DGREY, 8));
        // y grows by 5, so y / 5 grows by exactly one per course and the joints alternate: row 22
        // gives offset 0, row 27 offset 6, half a brick. The last course, at 187, runs below the
        // wall; the concrete floor painted later covers that.
        for (int x = ((y / 5) % 2) * 6; x < kW; x += 12) c.VLine(x, y + 1, y + 4, Paint(DRED, DGREY, 8));
    }
    c.Rect(0, 0, kW, 22, Paint(DGREY, BLACK, 8));
    for (int x = 0; x < kW; x += 104) {
        // One truss is 104 wide, so exactly six fill the 624 columns. Their feet end at row 22,
        // under the beam drawn next.
        c.ThickLine(x, 22, x + 52, 4, 3, DGREY);
        c.ThickLine(x + 52, 4, x + 104, 22, 3, DGREY);
        c.ThickLine(x + 52, 4, x + 52, 22, 2, DGREY);
    }
    c.Rect(0, 20, kW, 4, LGREY);
    c.Frame(0, 20, kW, 4, BLACK);
    // Concrete floor with a yellow lane.
    c.Rect(0, floor, kW, kH - floor, Paint(LGREY, DGREY, 6));
    c.HLine(0, kW - 1, floor, BLACK);
    c.Rect(0, 214, kW, 3, YELLOW);
    for (int x = 0; x < kW; x += 16) c.Line(x, 214, x + 4, 216, BLACK);
    // Shelving racks full of goods.
    auto rack = [&](int x, int w) {
        for (int y : {58, 102, 146}) {
            // y is the top of a bay and the board lies 40 rows below it, so goods stand on row y +
            // 40.
            c.Rect(x, y + 40, w, 4, ORANGE);
            c.Frame(x, y + 40, w, 4, BLACK);
        }
        // This runs twice, for the left and the right post. The step is w - 4, so w must be
        // greater than 4 or the loop would never end.
        for (int px = x; px <= x + w - 4; px += w - 4) {
            c.Rect(px, 50, 4, floor - 50, BLUE);
            c.Frame(px, 50, 4, floor - 50, BLACK);
        }
        // Seeding with the rack's position gives each rack its own goods, yet the same ones on
        // every run and in every language. Unsigned arithmetic matters here, since the products
        // may wrap around.
        uint32_t seed = uint32_t(x);
        for (int y : {58, 102, 146}) {
            int bx = x + 6;
            while (bx < x + w - 20) {
                // Width stays within 16 to 29 and height within 18 to 37, below the 40 rows of a
                // bay. For x = 10 the first item is 16 by 28; the seed then becomes 317, and 317
                // >> 3 is 39, so kind is 0, a crate.
                int bw = 16 + int((seed * 7) % 14), bh = 18 + int((seed * 5) % 20);
                seed = seed * 31 + 7;
                // The last item is trimmed to stay 6 pixels from the rack's end, clear of the
                // post. The loop condition leaves it at least 15 wide.
                if (bx + bw > x + w - 6) bw = x + w - 6 - bx;
                if (bw < 8) break;
                int kind = int((seed >> 3) % 3);
                if (kind == 0)
                    DrawCrate(c, bx, y + 40 - bh, bw, bh);
                else if (kind == 1) {
                    c.Rect(bx, y + 40 - bh, bw, bh, Paint(ORANGE, YELLOW, 3));  // a carton
                    c.Frame(bx, y + 40 - bh, bw, bh, BLACK);
                    c.HLine(bx + 1, bx + bw - 2, y + 40 - bh + 4, Paint(DRED, ORANGE, 8));
                    c.Rect(bx + bw / 2 - 1, y + 40 - bh, 2, bh, Paint(DRED, ORANGE, 8));
                } else {
                    c.Rect(bx, y + 40 - bh, bw, bh, Paint(LGREY, WHITE, 4));  // a sack
                    c.Frame(bx, y + 40 - bh, bw, bh, BLACK);
                    c.Line(bx + 2, y + 40 - bh + 3, bx + bw - 3, y + 40 - bh + 3, DGREY);
                }
                bx += bw + 2;
            }
        }
    };
    rack(10, 150);
    rack(180, 150);
    // A big crate of fragile goods and the storekeeper with his list.
    DrawCrate(c, 374, 138, 76, 54);
    // The label and both lines of its text are centred on column 412, the middle of the crate;
    // move all of them together.
    c.Rect(379, 152, 66, 22, Paint(ORANGE, YELLOW, 10));
    c.Frame(379, 152, 66, 22, DRED);
    TextCentred(c, k.font, 412, 154, k.words.crate_top, BLACK);
    TextCentred(c, k.font, 412, 164, k.words.crate_bottom, BLACK);
    c.Frame(374, 138, 76, 54, BLACK);
    Figure keeper;
    keeper.coat = Paint(NAVY, BLUE, 8).a;
    keeper.trousers = DGREY;
    keeper.cap = true;
    keeper.hat = DRED;
    DrawFigure(c, 474, 230, keeper, 64);
    c.Rect(489, 180, 12, 15, WHITE);  // clipboard
    c.Frame(489, 180, 12, 15, BLACK);
    c.Rect(492, 178, 6, 3, DGREY);
    for (int y = 184; y < 194; y += 3) c.HLine(491, 498, y, NAVY);
    // The fork-lift.
    const int fx = 520, fy = 214;
    // All parts are placed from fx and fy, so the fork-lift moves as a whole.
    c.Rect(fx, fy - 30, 50, 22, YELLOW);
    c.Frame(fx, fy - 30, 50, 22, BLACK);
    c.Rect(fx + 8, fy - 54, 28, 4, BLACK);
    c.Rect(fx + 8, fy - 54, 3, 26, BLACK);
    c.Rect(fx + 33, fy - 54, 3, 26, BLACK);
    c.Rect(fx + 14, fy - 44, 14, 14, Paint(CYAN, WHITE, 6));
    c.Rect(fx - 6, fy - 62, 4, 56, DGREY);
    c.Frame(fx - 6, fy - 62, 4, 56, BLACK);
    c.Rect(fx - 22, fy - 10, 18, 3, DGREY);
    c.Frame(fx - 22, fy - 10, 18, 3, BLACK);
    // The crate's bottom meets the top of the forks: fy - 28 + 18 is fy - 10.
    DrawCrate(c, fx - 22, fy - 28, 18, 18);
    for (int wx : {fx + 10, fx + 40}) {
        c.Disc(wx, fy - 6, 7, BLACK);
        c.Disc(wx, fy - 6, 3, LGREY);
    }
    // Lamps, and the cat asleep on a sack.
    for (int x : {250, 440}) HangingLamp(c, x, 24);
    c.Rect(588, 170, 30, 18, Paint(LGREY, WHITE, 4));
    c.Frame(588, 170, 30, 18, BLACK);
    // A ginger cat curled up asleep.
    const Paint fur(ORANGE, YELLOW, 4);
    // Each black shape is one pixel larger than the fur laid on it, which leaves the outline. The
    // head follows the body so that it lies in front.
    c.Ellipse(603, 164, 12, 6, BLACK);
    c.Ellipse(603, 164, 11, 5, fur);
    c.Disc(592, 162, 5, BLACK);
    c.Disc(592, 162, 4, fur);
    c.Poly({{588, 158}, {590, 154}, {592, 158}}, BLACK);
    c.Poly({{593, 158}, {595, 154}, {597, 158}}, BLACK);
    c.HLine(589, 591, 162, BLACK);
    c.HLine(593, 595, 162, BLACK);
    for (int x = 598; x < 612; x += 4) c.Line(x, 160, x + 2, 166, DRED);
    c.Ellipse(604, 169, 10, 2, fur);
    c.HLine(595, 613, 171, BLACK);
    for (auto [zx, zy, zs] : {std::array<int, 3>{604, 150, 4}, std::array<int, 3>{611, 141, 6}}) {  // snoring
        // Two bars and a diagonal make a Z of side zs; the second is larger and higher, so the
        // snore seems to rise.
        c.HLine(zx, zx + zs, zy, BLACK);
        c.Line(zx + zs, zy, zx, zy + zs, BLACK);
        c.HLine(zx, zx + zs, zy + zs, BLACK);
    }
    return c;
}

}  // namespace art
