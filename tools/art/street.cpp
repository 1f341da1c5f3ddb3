// The city street: one panorama of six views that wraps round, so walking
// right from the last view comes back to the first. Every institution stands
// on its click area; the houses between them have no signs.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "art.h"

namespace art {

namespace {

// The paving and lane marks repeat every 24 or 48 columns, and 3744 / 48 = 78 exactly, so they run
// on across the seam. A new pattern whose period does not divide this width would break between
// the last view and the first.
constexpr int kW = kViewW * kViews;  // 3744, a multiple of every pattern period
constexpr int kKerb = 176;           // first kerb row
constexpr int kRoad = 180;           // first road row

// World x of a view's picture x.
constexpr int Wx(int view, int x) { return (view - 1) * kViewW + x; }

// Scrambles a number into 32 bits without any state, so the street comes out the same each time it
// is drawn. Hash(0) is 0, since a zero passes through every step unchanged.
uint32_t Hash(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

// ---- Background: sky, distant roofs, pavement and road (periodic in x) ----

void Sky(Canvas& c) {
    // Deep blue at the top, thinning into cyan near the roofs.
    for (int y = 0; y < kGround; ++y) {
        // Plain blue for the first 12 rows, then a steady change: row 67 gets 55 * 16 / 110 = 8,
        // an even mix, and from row 122 on it is pure cyan.
        int lv = y < 12 ? 0 : std::min(16, (y - 12) * 16 / 110);
        c.Rect(0, y, c.W(), 1, Paint(BLUE, CYAN, lv));
    }
}

// Four white lobes are laid over each other, then the lower half is shaded by repainting pixels
// that are still white. This test recognises the cloud only while nothing else white is near, so
// clouds must be drawn straight after the sky. With size 7 the grey grows from level 5 just under
// the middle to 12 at the bottom.
void Cloud(Canvas& c, int x, int y, int size) {
    int r = size;
    c.Ellipse(x, y, r * 2, r, WHITE);
    c.Ellipse(x - r, y + 2, r + r / 2, r - 2, WHITE);
    c.Ellipse(x + r + 2, y + 1, r + 2, r - 3, WHITE);
    c.Ellipse(x - r / 2, y - r / 2, r, r - 1, WHITE);
    // Grey belly.
    for (int j = y + 1; j <= y + r; ++j)
        for (int i = x - 4 * r; i <= x + 4 * r; ++i)
            if (c.Get(i, j) == WHITE) c.Plot(i, j, Paint(WHITE, LGREY, 4 + (j - y) * 8 / r));
}

void DistantRoofs(Canvas& c) {
    // A hazy skyline: blocks of random height behind the street.
    const Paint haze(CYAN, LGREY, 9);
    // Blocks stand side by side from column 0, without gaps, until the whole width is filled.
    int x = 0;
    // Counting starts at 1 because Hash(0) is 0, which would give the first block the smallest
    // value of every property at once.
    uint32_t k = 1;
    while (x < kW) {
        // One hash decides a whole block: low bits for the width (24 to 63), bits from 8 up for
        // the top row (96 to 129), bits from 16 up for a mast on about one in five, and from 20 up
        // for a tower on about one in seven. A block may have both.
        uint32_t h = Hash(k++);
        int w = 24 + int(h % 40);
        // The last block is cut to end exactly at the seam, where the first one begins again.
        if (x + w > kW) w = kW - x;
        int top = 96 + int((h >> 8) % 34);
        c.Rect(x, top, w, kGround - top, haze);
        if ((h >> 16) % 5 == 0) c.Rect(x + w / 3, top - 10, 3, 10, haze);  // a chimney or mast
        if ((h >> 20) % 7 == 0) {
            c.Rect(x + w / 2 - 4, top - 14, 8, 14, haze);  // a tower
            c.Rect(x + w / 2 - 1, top - 20, 2, 6, haze);
        }
        // Faint window rows.
        for (int j = top + 6; j < kGround - 4; j += 8)
            for (int i = x + 3; i < x + w - 3; i += 6) c.Rect(i, j, 2, 2, Paint(LGREY, CYAN, 8));
        x += w;
    }
}

// Covers everything from the foot of the walls to the bottom of the picture, so whatever the
// distant roofs left there is gone. It must come before houses, people and traffic, which stand on
// it.
void Pavement(Canvas& c) {
    c.Rect(0, kGround, kW, kKerb - kGround, LGREY);
    c.HLine(0, kW - 1, kGround, DGREY);  // the foot of the walls
    c.HLine(0, kW - 1, kGround + 8, Paint(LGREY, DGREY, 8));
    // The joints of the second row of slabs are moved by half a slab, 12 columns, against the
    // first.
    for (int x = 0; x < kW; x += 24) {
        c.VLine(x, kGround + 1, kGround + 7, DGREY);
        c.VLine(x + 12, kGround + 9, kKerb - 1, DGREY);
    }
    // Kerb stone.
    c.HLine(0, kW - 1, kKerb, WHITE);
    c.HLine(0, kW - 1, kKerb + 1, LGREY);
    // The kerb takes four rows: white at 176, light grey at 177 and dark grey at 178 and 179. The
    // road follows directly at 180.
    c.Rect(0, kKerb + 2, kW, 2, DGREY);
    for (int x = 6; x < kW; x += 48) c.VLine(x, kKerb, kKerb + 3, DGREY);
    // Asphalt with its lane marks.
    c.Rect(0, kRoad, kW, kViewH - kRoad, Paint(DGREY, BLACK, 3));
    c.HLine(0, kW - 1, kRoad, BLACK);
    for (int x = 0; x < kW; x += 48) c.Rect(x + 8, 191, 24, 2, WHITE);
}

// ---- Street furniture ----

void Lamp(Canvas& c, int x) {
    // x is the middle of the post. The lantern hangs at fixed rows, while the foot stands in the
    // pavement at kGround + 11, so the lamp looks closer than the walls behind it.
    c.Rect(x - 1, 112, 3, kGround + 12 - 112, BLACK);
    c.VLine(x, 114, kGround + 10, DGREY);
    c.Rect(x - 3, kGround + 8, 7, 4, BLACK);
    c.Rect(x - 4, 104, 9, 3, BLACK);
    c.Rect(x - 3, 107, 7, 5, YELLOW);
    c.Frame(x - 3, 107, 7, 5, BLACK);
    c.Set(x, 103, BLACK);
}

// x is the middle of the trunk and `size` the half width of the largest part of the crown. The
// trunk is 34 rows high whatever the size, and the crown moves up with size / 2 so that it still
// rests on the trunk.
void Tree(Canvas& c, int x, int size = 20) {
    int base = kGround + 6;
    c.Rect(x - 2, base - 34, 5, 34, Wood());
    c.Frame(x - 2, base - 34, 5, 34, BLACK);
    int cy = base - 34 - size / 2;
    const Paint leaf(GREEN, LGREEN, 4), dark(GREEN, BLACK, 4);
    // Rows get three quarters of the radius plus one, so size 16 gives a blob 16 by 13.
    auto blob = [&](int bx, int by, int r, const Paint& p) { c.Ellipse(bx, by, r, r * 3 / 4 + 1, p); };
    // Four black blobs first, then the same four one pixel smaller in leaf colours. Drawing them
    // in this order leaves a dark outline round the whole crown and none inside it.
    blob(x, cy + 4, size + 1, BLACK);
    blob(x - size / 2, cy + 2, size / 2 + 3, BLACK);
    blob(x + size / 2, cy + 3, size / 2 + 3, BLACK);
    blob(x, cy - size / 2, size / 2 + 4, BLACK);
    blob(x, cy + 4, size, dark);
    // The left and upper blobs are light, the right and lower ones dark, which puts the light at
    // the upper left.
    blob(x - size / 2, cy + 2, size / 2 + 2, leaf);
    blob(x + size / 2, cy + 3, size / 2 + 2, dark);
    blob(x, cy - size / 2, size / 2 + 3, leaf);
    blob(x - 3, cy - size / 2 - 2, size / 4 + 1, Paint(LGREEN, YELLOW, 3));
    // A little iron ring round the trunk.
    c.Rect(x - 6, kGround + 4, 13, 2, BLACK);
}

// The back board is 6 rows above the seat, and the legs reach 4 rows below the foot of the walls,
// on to the pavement.
void Bench(Canvas& c, int x) {
    c.Rect(x, kGround - 8, 24, 3, Wood());
    c.Frame(x, kGround - 8, 24, 3, BLACK);
    c.Rect(x, kGround - 14, 24, 3, Wood());
    c.Frame(x, kGround - 14, 24, 3, BLACK);
    c.Rect(x + 2, kGround - 5, 2, 9, BLACK);
    c.Rect(x + 20, kGround - 5, 2, 9, BLACK);
}

// y is the row the cat sits on: the body is above it and the tail hangs 6 rows below, so it needs
// free wall or roof there.
void Cat(Canvas& c, int x, int y) {
    // Sitting on a roof, seen from the side, tail hanging down.
    c.Rect(x, y - 5, 6, 5, BLACK);
    c.Rect(x + 5, y - 8, 4, 4, BLACK);
    c.Set(x + 5, y - 9, BLACK);
    c.Set(x + 8, y - 9, BLACK);
    c.Set(x + 7, y - 7, YELLOW);
    c.VLine(x, y, y + 6, BLACK);
    c.Set(x + 1, y + 6, BLACK);
}

// y is the row the bird stands on. With the tail it covers columns x - 1 to x + 5, and its middle
// is about x + 2.
void Pigeon(Canvas& c, int x, int y) {
    c.Rect(x, y - 2, 4, 2, DGREY);
    c.Set(x + 4, y - 3, DGREY);
    c.Set(x + 5, y - 3, ORANGE);
    c.Set(x - 1, y - 2, DGREY);
}

// ---- Houses between the institutions ----

enum class Roof { Flat, Pitched, Mansard };

// x and w give the wall, and `top` is its first row; the roof is added above that. `seed` chooses
// the door's column and the window details, so two houses with equal seed and width look alike
// apart from colour and height.
struct House {
    int x, w, top;
    Paint wall;
    Roof roof;
    int seed;
};

// x, y, w and h describe the white frame. The black edge lies one pixel outside, and the sill
// reaches two columns further on both sides and down to row y + h + 2, so neighbours need that
// room. Kind 1 has curtains, 2 a flower pot, 3 is lit from inside, and other values are plain.
void Window(Canvas& c, int x, int y, int w, int h, int kind) {
    c.Rect(x - 1, y - 1, w + 2, h + 2, BLACK);
    c.Rect(x, y, w, h, WHITE);
    const Paint glass = kind == 3 ? Paint(YELLOW, ORANGE, 4) : Paint(CYAN, BLUE, 5);
    c.Rect(x + 1, y + 1, w - 2, h - 2, glass);
    c.VLine(x + w / 2, y + 1, y + h - 2, WHITE);
    c.HLine(x + 1, x + w - 2, y + h / 3, WHITE);
    // A lit window gets no reflection of the sky.
    if (kind != 3) {
        c.Set(x + 2, y + 2, WHITE);
        c.Set(x + 3, y + 3, WHITE);
    }
    if (kind == 1) {  // curtains
        c.Rect(x + 1, y + 1, 2, h - 2, Paint(RED, WHITE, 6));
        c.Rect(x + w - 3, y + 1, 2, h - 2, Paint(RED, WHITE, 6));
    }
    c.Rect(x - 2, y + h + 1, w + 4, 2, LGREY);  // sill
    c.HLine(x - 2, x + w + 1, y + h + 2, DGREY);
    if (kind == 2) {  // a flower pot
        // Pot and flowers sit at fixed offsets up to x + 6, so they do not adapt to narrow
        // windows; the frames used here are at least 10 wide.
        c.Rect(x + 1, y + h - 3, w - 2, 3, DRED);
        c.Set(x + 2, y + h - 4, RED);
        c.Set(x + 4, y + h - 5, RED);
        c.Set(x + 6, y + h - 4, YELLOW);
        c.Set(x + 3, y + h - 4, LGREEN);
        c.Set(x + 5, y + h - 4, LGREEN);
    }
}

// Paints wall, roof, openings and drain pipe in that order, each over the last. Besides the wall
// itself it needs space at the sides for the eaves, up to 4 columns, and above for chimney or
// aerial, up to 25 rows over `top`.
void DrawHouse(Canvas& c, const House& h) {
    const int x = h.x, w = h.w, top = h.top;
    // Wall with a dark outline and a plinth.
    c.Rect(x, top, w, kGround - top, h.wall);
    c.Rect(x, kGround - 6, w, 6, Paint(DGREY, LGREY, 5));
    c.HLine(x, x + w - 1, kGround - 7, BLACK);
    // Shade on the right edge.
    c.Rect(x + w - 3, top, 2, kGround - 7 - top, Paint(h.wall.a, DGREY, 6));
    // Roof.
    switch (h.roof) {
        case Roof::Flat:
            c.Rect(x - 2, top - 4, w + 4, 5, LGREY);
            c.HLine(x - 2, x + w + 1, top - 4, WHITE);
            c.HLine(x - 2, x + w + 1, top, DGREY);
            c.Frame(x - 2, top - 4, w + 4, 5, BLACK);
            c.Rect(x + w / 4, top - 12, 6, 8, Brick());
            c.Frame(x + w / 4, top - 12, 6, 8, BLACK);
            // The aerial is the highest part of a flat roof, 20 rows above the wall.
            c.VLine(x + w * 3 / 4, top - 20, top - 5, BLACK);  // aerial
            c.HLine(x + w * 3 / 4 - 4, x + w * 3 / 4 + 4, top - 17, BLACK);
            c.HLine(x + w * 3 / 4 - 3, x + w * 3 / 4 + 3, top - 14, BLACK);
            break;
        case Roof::Pitched: {
            std::vector<Pt> r{{x - 4, top + 1}, {x + 10, top - 16}, {x + w - 11, top - 16}, {x + w + 3, top + 1}};
            c.Poly(r, Paint(DRED, RED, 3));
            for (int i = x + 2; i < x + w - 2; i += 5) c.VLine(i, top - 14, top, DRED);
            c.PolyOutline(r, BLACK);
            // The chimney covers rows top - 24 to top - 15, so its foot overlaps the ridge at top
            // - 16 and no sky shows between them.
            c.Rect(x + w - 26, top - 24, 7, 10, Brick());
            c.Frame(x + w - 26, top - 24, 7, 10, BLACK);
            c.Rect(x + w - 27, top - 25, 9, 2, DGREY);
            break;
        }
        case Roof::Mansard: {
            std::vector<Pt> r{{x - 3, top + 1}, {x + 5, top - 18}, {x + w - 6, top - 18}, {x + w + 2, top + 1}};
            c.Poly(r, Paint(TEAL, DGREY, 6));
            c.PolyOutline(r, BLACK);
            // Dormers are 8 wide and stand every 22 columns, as many as fit before the right
            // slope. A house 78 wide gets three, at x + 12, x + 34 and x + 56.
            for (int i = x + 12; i + 8 < x + w - 6; i += 22) {
                c.Rect(i, top - 14, 8, 11, LGREY);
                c.Frame(i, top - 14, 8, 11, BLACK);
                c.Rect(i + 2, top - 11, 4, 7, Paint(CYAN, BLUE, 5));
                c.HLine(i - 1, i + 8, top - 15, BLACK);
            }
            break;
        }
    }
    c.VLine(x, top, kGround - 1, BLACK);
    c.VLine(x + w - 1, top, kGround - 1, BLACK);
    // A cornice band.
    c.HLine(x + 1, x + w - 2, top + 3, Paint(h.wall.a, WHITE, 8));
    // Windows in a grid, door at the bottom.
    const int ww = 10, wh = 14, pitch = 20;
    // Even a very narrow house keeps one column; without that, the % cols below would divide by
    // zero.
    int cols = std::max(1, (w - 10) / 20);
    // Centres the grid on the wall. For w = 104 there are 4 columns, the grid is 4 * 20 - 10 = 70
    // wide, and it starts at x + 17. From a width of 30 upwards at least 10 columns stay free on
    // both sides, which keeps the windows clear of the drain pipe.
    int gx = x + (w - (cols * pitch - (pitch - ww))) / 2;
    // The door takes one of the window columns, so it lines up with the windows above. Seed 13 in
    // a house 110 wide gives 13 / 3 = 4 of 5 columns, the last one.
    int doorCol = (h.seed / 3) % cols;
    int rowTop = top + 10;
    int row = 0;
    // Storeys are added while the window's lower edge stays above kGround - 34, the row of the
    // ledge over the door. A higher wall therefore gets more storeys without a count being stored.
    for (int y = rowTop; y + wh < kGround - 34; y += 22, ++row)
        for (int i = 0; i < cols; ++i) {
            // The number is made of house, row and column. The widest house has (126 - 10) / 20 =
            // 5 columns, well under the factor 17, so windows in different rows do not share one.
            uint32_t r = Hash(uint32_t(h.seed * 131 + row * 17 + i));
            int kind = int(r % 9);
            // Of the nine values, 0 gives curtains, 1 a flower pot and 2 a lit window; the other
            // six are plain.
            Window(c, gx + i * pitch, y, ww, wh, kind < 1 ? 1 : kind < 2 ? 2 : kind < 3 ? 3 : 0);
        }
    // Ground floor: a plain door and wide windows.
    for (int i = 0; i < cols; ++i) {
        int wx = gx + i * pitch;
        if (i == doorCol) {
            // The door ends at kGround - 8, right on the black line of the plinth, and so needs no
            // step.
            c.Rect(wx - 1, kGround - 31, 12, 24, BLACK);
            c.Rect(wx, kGround - 30, 10, 23, Paint(DRED, ORANGE, 4));
            c.Rect(wx + 2, kGround - 27, 6, 6, Paint(CYAN, BLUE, 5));
            c.Set(wx + 7, kGround - 17, YELLOW);
            c.Rect(wx - 3, kGround - 34, 16, 2, DGREY);
        } else {
            // Downstairs about one window in four has a flower pot; there are no curtains and no
            // lit rooms. Its height of 16 keeps the sill above the plinth.
            Window(c, wx, kGround - 28, ww, 16, (Hash(uint32_t(h.seed + i)) % 4) == 0 ? 2 : 0);
        }
    }
    // A drain pipe.
    int px = x + w - 6;
    c.VLine(px, top + 1, kGround - 1, DGREY);
    c.VLine(px + 1, top + 1, kGround - 1, BLACK);
}

// ---- The institutions ----

void Steps(Canvas& c, int x0, int x1, int y, int n) {
    // n steps up to row y, each 3 rows high and 4 pixels narrower per side.
    for (int k = 0; k < n; ++k) {
        // Steps are laid from the pavement up, 3 rows each, so n steps end at kGround - 3 * n.
        // Callers put their columns and doors on that row: kGround - 9 for three steps, kGround -
        // 6 for two.
        int top = kGround - 3 * (k + 1);
        int a = x0 + 4 * k, b = x1 - 4 * k;
        c.Rect(a, top, b - a, 3, LGREY);
        c.HLine(a, b - 1, top, WHITE);
        c.HLine(a, b - 1, top + 2, DGREY);
        c.VLine(a, top, top + 2, BLACK);
        c.VLine(b - 1, top, top + 2, BLACK);
    }
    (void)y;
}

// `top` is the first row of the capital and `bottom` the row just below the base. With capital and
// base the column covers x - 2 to x + w + 1, while the shaft has its black edges at x and x + w.
void Column(Canvas& c, int x, int top, int bottom, int w = 8) {
    c.Rect(x - 1, top + 3, w + 2, 3, LGREY);  // capital
    c.Frame(x - 2, top, w + 4, 4, BLACK);
    c.Rect(x - 1, top + 1, w + 2, 2, WHITE);
    c.Rect(x, top + 4, w, bottom - top - 7, WHITE);
    c.Rect(x + w - 3, top + 4, 2, bottom - top - 7, LGREY);
    c.VLine(x + w - 1, top + 4, bottom - 4, DGREY);
    c.VLine(x + 2, top + 5, bottom - 5, Paint(WHITE, LGREY, 8));
    c.VLine(x, top + 4, bottom - 4, BLACK);
    c.VLine(x + w, top + 4, bottom - 4, BLACK);
    c.Rect(x - 2, bottom - 3, w + 4, 3, LGREY);  // base
    c.Frame(x - 2, bottom - 3, w + 4, 3, BLACK);
}

// The board takes its size from the text and is centred on cx, with y as its upper edge. A longer
// word makes it wider to both sides without any limit, so the building behind has to leave room.
void Plaque(Canvas& c, const Kit& k, int cx, int y, const char* text, int scale, const Paint& board, uint8_t ink,
            uint8_t rim, int padX = 4, int padY = 3, bool bold = true) {
    // The width must be measured with the same scale and bold flag that Text gets below, or the
    // word sits off centre.
    int tw = TextWidth(k.font, text, scale, bold);
    int th = k.font.Height() * scale;
    int x = cx - tw / 2 - padX, w = tw + 2 * padX, h = th + 2 * padY;
    c.Rect(x, y, w, h, board);
    c.Frame(x, y, w, h, BLACK);
    c.Frame(x + 1, y + 1, w - 2, h - 2, rim);
    c.HLine(x + 1, x + w - 2, y + h, DGREY);  // drop shadow
    Text(c, k.font, cx - tw / 2, y + padY, text, ink, scale, bold);
}

// `ox` is the left column of the view. Since every column is counted from it, the building can be
// drawn again a full turn to the left or right. L is the first column and R the one after the
// last.
void Bank(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 160, R = ox + 272, cx = ox + 216;
    const Paint stone(LGREY, WHITE, 3);
    // Body.
    c.Rect(L + 6, 54, R - L - 12, kGround - 54, stone);
    // Joint lines every 8 rows make the wall look like cut stone. They start below the name board,
    // and the columns are painted over them.
    for (int y = 78; y < kGround - 9; y += 8) c.HLine(L + 7, R - 8, y, Paint(LGREY, DGREY, 6));
    c.VLine(L + 6, 54, kGround - 1, BLACK);
    c.VLine(R - 7, 54, kGround - 1, BLACK);
    // Pediment and cornice.
    std::vector<Pt> ped{{L + 1, 50}, {cx, 28}, {R - 2, 50}};
    c.Poly(ped, stone);
    c.PolyOutline(ped, BLACK);
    std::vector<Pt> inner{{L + 14, 47}, {cx, 34}, {R - 15, 47}};
    c.PolyOutline(inner, DGREY);
    c.Disc(cx, 42, 5, BLACK);
    c.Disc(cx, 42, 4, YELLOW);
    c.Disc(cx, 42, 2, ORANGE);
    c.Set(cx - 1, 40, WHITE);
    c.Rect(L, 50, R - L, 5, WHITE);
    c.Frame(L, 50, R - L, 5, BLACK);
    c.HLine(L + 1, R - 2, 53, LGREY);
    // The name board.
    c.Rect(L + 8, 56, R - L - 16, 17, NAVY);
    c.Frame(L + 8, 56, R - L - 16, 17, BLACK);
    c.Frame(L + 9, 57, R - L - 18, 15, Paint(NAVY, YELLOW, 6));
    TextCentred(c, k.font, cx, 58, k.words.bank_sign, YELLOW, 2, true);
    c.Rect(L + 6, 73, R - L - 12, 3, Paint(LGREY, DGREY, 8));
    c.HLine(L + 6, R - 7, 76, BLACK);
    // Columns and tall windows between them.
    const int colTop = 77, colBot = kGround - 9;
    // These are left edges. A column of width 8 has its right edge at x + 8, so R - 20 mirrors L +
    // 12 and R - 45 mirrors L + 37.
    int xs[4] = {L + 12, L + 37, R - 45, R - 20};
    for (int i = 0; i < 4; ++i) Column(c, xs[i], colTop, colBot, 8);
    for (int wx : {L + 24, R - 32}) {
        c.Rect(wx - 1, 88, 10, 36, BLACK);
        c.Rect(wx, 89, 8, 34, Paint(CYAN, BLUE, 6));
        for (int i = wx + 2; i < wx + 8; i += 3) c.VLine(i, 89, 122, DGREY);  // bars
        c.HLine(wx, wx + 7, 105, DGREY);
        c.Rect(wx - 2, 124, 12, 2, WHITE);
    }
    // Door with a fanlight.
    const int dl = cx - 12, dr = cx + 12, dt = 108;
    c.Rect(dl - 2, dt - 10, dr - dl + 4, colBot - dt + 10, BLACK);
    // The fanlight is drawn as full ellipses. The door leaf is painted afterwards from row dt down
    // and hides the lower half, so this order has to stay.
    c.Ellipse(cx, dt - 1, 12, 10, BLACK);
    c.Ellipse(cx, dt - 1, 10, 8, Paint(CYAN, WHITE, 6));
    for (int a = -8; a <= 8; a += 4) c.Line(cx, dt - 1, cx + a, dt - 8, WHITE);
    c.Rect(dl, dt, dr - dl, colBot - dt, Paint(DRED, ORANGE, 5));
    c.VLine(cx, dt, colBot - 1, BLACK);
    c.Frame(dl + 2, dt + 3, 8, 14, DRED);
    c.Frame(dr - 10, dt + 3, 8, 14, DRED);
    c.Frame(dl + 2, dt + 20, 8, 14, DRED);
    c.Frame(dr - 10, dt + 20, 8, 14, DRED);
    c.Rect(cx - 3, dt + 19, 2, 3, YELLOW);
    c.Rect(cx + 2, dt + 19, 2, 3, YELLOW);
    c.HLine(dl - 2, dr + 1, dt - 1, BLACK);
    // Steps, then the guard beside the door.
    Steps(c, L + 2, R - 2, kGround, 3);
    Figure guard;
    guard.coat = NAVY;
    guard.trousers = NAVY;
    guard.cap = true;
    guard.hat = NAVY;
    guard.baton = true;
    // The guard is placed at kGround - 9, the top of the three steps, and drawn after them so that
    // they do not cover his feet.
    DrawFigure(c, dr + 12, kGround - 9, guard, 28);
    // Brass lamps beside the door.
    for (int lx : {dl - 6, dr + 4}) {
        c.Rect(lx, 100, 3, 6, YELLOW);
        c.Frame(lx - 1, 99, 5, 8, BLACK);
    }
}

// Painted from the wall outwards: bricks, roof, gable, sign, then the gate with the goods behind
// it and those outside. Several parts depend on being covered by a later one.
void Warehouse(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 225, R = ox + 358, cx = ox + 291;
    // Brick body.
    c.Rect(L + 2, 66, R - L - 4, kGround - 66, Brick());
    for (int y = 70; y < kGround; y += 4) {
        c.HLine(L + 3, R - 4, y, Paint(DRED, DGREY, 4));
        // Upright joints are 8 columns apart and move by 4 from one course to the next. As y goes
        // up in fours, y / 4 is odd and even in turn: 17 for row 70, 18 for row 74.
        for (int x = L + 3 + ((y / 4) % 2) * 4; x < R - 4; x += 8) c.Set(x, y + 1, DRED), c.Set(x, y + 2, DRED);
    }
    c.VLine(L + 2, 66, kGround - 1, BLACK);
    c.VLine(R - 3, 66, kGround - 1, BLACK);
    // Corrugated gable roof.
    std::vector<Pt> roof{{L - 3, 69}, {cx, 41}, {R + 2, 69}};
    c.Poly(roof, LGREY);
    for (int x = L; x < R; x += 3) {
        int d = std::abs(x - cx);
        // Each groove starts just under the slope, which falls 28 rows, from 41 to 69, over cx - L
        // + 3 = 69 columns. At x = L that gives 41 + 66 * 28 / 69 + 1 = 68, the last row of the
        // roof.
        c.VLine(x, 41 + d * 28 / (cx - L + 3) + 1, 68, Paint(LGREY, DGREY, 10));
    }
    // The brick gable is painted over the grooves, leaving the sheet metal visible as a band along
    // both slopes.
    c.Poly({{L + 10, 66}, {cx, 50}, {R - 11, 66}}, Brick());
    c.PolyOutline(roof, BLACK);
    c.HLine(L - 3, R + 2, 69, BLACK);
    c.HLine(L - 2, R + 1, 70, DGREY);
    // A round vent in the gable with pigeons on the ridge.
    c.Disc(cx, 58, 6, BLACK);
    c.Disc(cx, 58, 5, DGREY);
    for (int a = -4; a <= 4; a += 2) c.VLine(cx + a, 54, 62, BLACK);
    // The birds stand on the roof by the same slope formula, taken at their middle, px + 2. The
    // one at cx - 34 lands on row 41 + 32 * 28 / 69 = 53. A change to the roof must be made in
    // both places.
    for (int px : {cx - 34, cx - 27, cx + 22}) Pigeon(c, px, 41 + std::abs(px + 2 - cx) * 28 / (cx - L + 3));
    // Sign.
    Plaque(c, k, cx, 73, k.words.warehouse_sign, 2, WHITE, NAVY, LGREY, 5, 3);
    // The gate: half slid open, crates inside.
    const int gl = cx - 30, gr = cx + 30, gt = 96;
    c.Rect(gl - 3, gt - 3, gr - gl + 6, kGround - gt + 3, BLACK);
    c.Rect(gl, gt, gr - gl, kGround - gt, Paint(BLACK, DGREY, 5));
    DrawCrate(c, gl + 3, kGround - 20, 18, 14);
    // Its bottom is kGround - 33 + 13 = kGround - 20, the top of the crate below.
    DrawCrate(c, gl + 7, kGround - 33, 14, 13);
    c.Rect(gl + 23, kGround - 16, 10, 10, Paint(DGREY, LGREY, 6));  // a sack
    c.Frame(gl + 23, kGround - 16, 10, 10, BLACK);
    // The leaf covers the opening from here to the right. It is drawn after the goods, so it hides
    // part of the sack and leaves 26 columns of the dark inside open.
    const int slide = cx - 4;
    c.Rect(slide, gt, gr - slide + 4, kGround - gt - 1, Paint(TEAL, GREEN, 5));
    for (int x = slide + 4; x < gr + 2; x += 5) c.VLine(x, gt + 1, kGround - 3, Paint(TEAL, BLACK, 8));
    c.Line(slide + 1, gt + 2, gr + 2, kGround - 4, WHITE);
    c.Line(slide + 1, kGround - 4, gr + 2, gt + 2, WHITE);
    c.Frame(slide, gt, gr - slide + 4, kGround - gt - 1, BLACK);
    c.Rect(slide + 3, gt + 30, 3, 6, YELLOW);
    c.Rect(gl - 4, gt - 6, gr - gl + 9, 3, DGREY);  // the rail
    c.Frame(gl - 4, gt - 6, gr - gl + 9, 3, BLACK);
    // Lamp over the gate.
    c.Rect(cx - 3, 88, 7, 3, BLACK);
    c.Rect(cx - 2, 91, 5, 2, YELLOW);
    // Ramp.
    c.Rect(gl - 6, kGround - 5, gr - gl + 12, 5, Paint(LGREY, DGREY, 4));
    c.Frame(gl - 6, kGround - 5, gr - gl + 12, 5, BLACK);
    // Crates and barrels outside.
    DrawCrate(c, L + 6, kGround - 18, 18, 18);
    DrawCrate(c, L + 25, kGround - 16, 16, 16);
    // Stands on the first crate: kGround - 33 + 15 = kGround - 18.
    DrawCrate(c, L + 10, kGround - 33, 16, 15);
    for (int bx : {R - 26, R - 14}) {
        c.Rect(bx, kGround - 16, 10, 16, BLUE);
        c.Rect(bx + 6, kGround - 15, 2, 14, NAVY);
        c.HLine(bx, bx + 9, kGround - 12, LGREY);
        c.HLine(bx, bx + 9, kGround - 5, LGREY);
        c.Frame(bx, kGround - 16, 10, 16, BLACK);
    }
    // The third barrel rests on the two others: it ends at kGround - 16, where they begin, and
    // reaches from one across the gap to the other.
    c.Rect(R - 22, kGround - 30, 10, 14, BLUE);
    c.Rect(R - 16, kGround - 29, 2, 12, NAVY);
    c.HLine(R - 22, R - 13, kGround - 26, LGREY);
    c.Frame(R - 22, kGround - 30, 10, 14, BLACK);
}

// Draws the sponsor's office, 68 columns wide, in the third view. The board over the front has a
// fixed width and does not grow with the name, unlike the boards made by Plaque.
void Omka(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 140, R = ox + 208, cx = ox + 174;
    // A neat white office with a magenta board.
    c.Rect(L + 2, 76, R - L - 4, kGround - 76, Paint(WHITE, LGREY, 4));
    c.Frame(L + 2, 76, R - L - 4, kGround - 76, BLACK);
    c.Rect(L, 60, R - L, 17, MAGENTA);
    c.Frame(L, 60, R - L, 17, BLACK);
    c.Frame(L + 1, 61, R - L - 2, 15, Paint(MAGENTA, WHITE, 6));
    TextCentred(c, k.font, cx, 62, k.words.sponsor, WHITE, 2, true);
    // An umbrella over the door: the sponsor's sign of safety.
    const int uy = 92;
    c.Ellipse(cx, uy, 13, 8, BLACK);
    c.Ellipse(cx, uy, 12, 7, MAGENTA);
    // Covers the lower half of the two ellipses to leave a dome. The paint must be the same mix as
    // the wall, or the patch would show.
    c.Rect(cx - 14, uy, 29, 9, Paint(WHITE, LGREY, 4));
    for (int a : {-12, -4, 4, 12}) c.Line(cx, uy - 7, cx + a, uy, Paint(PURPLE, MAGENTA, 4));
    // The patch above also removed the lower edge of the dome, so the rim is drawn again here.
    c.HLine(cx - 13, cx + 13, uy, BLACK);
    c.VLine(cx, uy, uy + 9, BLACK);
    c.Set(cx + 1, uy + 9, BLACK);
    c.Set(cx + 2, uy + 8, BLACK);
    // Display windows with a smiling poster.
    for (int wx : {L + 6, R - 22}) {
        c.Rect(wx - 1, 106, 18, 32, BLACK);
        c.Rect(wx, 107, 16, 30, Paint(CYAN, BLUE, 5));
        c.Line(wx + 2, 109, wx + 6, 113, WHITE);
        c.Rect(wx - 2, 138, 20, 2, LGREY);
    }
    // The poster hangs in the left window only: the window starts at L + 6, the face 3 columns
    // further in.
    int px = L + 9;
    c.Disc(px + 5, 121, 5, BLACK);
    c.Disc(px + 5, 121, 4, YELLOW);
    c.Set(px + 3, 120, BLACK);
    c.Set(px + 7, 120, BLACK);
    c.HLine(px + 3, px + 7, 123, BLACK);
    c.Set(px + 2, 122, BLACK);
    c.Set(px + 8, 122, BLACK);
    // Glass door up two steps.
    const int dl = cx - 9, dr = cx + 9;
    c.Rect(dl - 1, 108, dr - dl + 2, 43, BLACK);
    c.Rect(dl, 109, dr - dl, 41, Paint(CYAN, BLUE, 6));
    c.VLine(cx, 109, 149, NAVY);
    c.Line(dl + 2, 112, dl + 6, 118, WHITE);
    c.Rect(cx - 3, 128, 2, 5, LGREY);
    c.Rect(cx + 2, 128, 2, 5, LGREY);
    c.Rect(dl - 3, 104, dr - dl + 6, 3, MAGENTA);
    c.Frame(dl - 3, 104, dr - dl + 6, 3, BLACK);
    Steps(c, cx - 20, cx + 20, kGround, 2);
    // A landing between the door, which ends at row 150, and the two steps below it.
    c.Rect(cx - 16, 151, 32, 3, LGREY);
    c.Frame(cx - 16, 151, 32, 3, BLACK);
}

// Draws the transport agency in the same view as the sponsor's office, further right, from column
// 372 to 481. An office door is on the left and an open garage on the right.
void Transport(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 372, R = ox + 482, cx = ox + 427;
    const Paint wall(TEAL, CYAN, 5);
    c.Rect(L + 2, 72, R - L - 4, kGround - 72, wall);
    c.Frame(L + 2, 72, R - L - 4, kGround - 72, BLACK);
    c.Rect(L + 3, 72, R - L - 6, 2, Paint(TEAL, WHITE, 8));
    // Sign board along the roof.
    Plaque(c, k, cx, 55, k.words.transport_sign, 1, YELLOW, BLACK, ORANGE, 6, 4);
    // Pictures of what it sells: car, train, plane.
    c.Rect(L + 8, 78, R - L - 16, 14, WHITE);
    c.Frame(L + 8, 78, R - L - 16, 14, BLACK);
    // px is the left edge of the picture being drawn and is set again for the train and the plane,
    // so the offsets below belong to whichever came last.
    int px = L + 16;
    c.Rect(px, 84, 14, 4, RED);  // car
    c.Rect(px + 3, 81, 7, 3, RED);
    c.Set(px + 2, 88, BLACK), c.Set(px + 11, 88, BLACK);
    c.Rect(px + 1, 88, 3, 2, BLACK), c.Rect(px + 10, 88, 3, 2, BLACK);
    px = cx - 9;
    c.Rect(px, 82, 18, 6, GREEN);  // train
    c.Rect(px + 12, 80, 4, 2, BLACK);
    c.Rect(px + 2, 83, 3, 2, CYAN), c.Rect(px + 7, 83, 3, 2, CYAN);
    c.HLine(px - 1, px + 19, 89, BLACK);
    c.Set(px + 3, 88, BLACK), c.Set(px + 9, 88, BLACK), c.Set(px + 15, 88, BLACK);
    px = R - 34;
    c.Rect(px, 84, 16, 3, BLUE);  // plane
    c.Poly({{px + 5, 84}, {px + 9, 84}, {px + 5, 80}}, BLUE);
    c.Poly({{px + 5, 86}, {px + 9, 86}, {px + 4, 90}}, BLUE);
    c.Rect(px, 82, 2, 2, BLUE);
    c.Set(px + 15, 85, CYAN);
    // Office door with glass.
    const int dl = L + 12, dr = L + 32;
    c.Rect(dl - 1, 110, dr - dl + 2, kGround - 110, BLACK);
    c.Rect(dl, 111, dr - dl, kGround - 112, Paint(NAVY, BLUE, 6));
    c.Rect(dl + 3, 114, dr - dl - 6, 20, Paint(CYAN, WHITE, 4));
    c.Rect(dr - 5, 138, 2, 4, YELLOW);
    c.Rect(dl - 3, 106, dr - dl + 6, 3, DGREY);
    // A timetable in the window beside it.
    c.Rect(dr + 4, 108, 16, 24, BLACK);
    c.Rect(dr + 5, 109, 14, 22, WHITE);
    // The lines of the timetable are 3 rows apart, an odd step, so y % 2 changes every time and
    // the colours alternate.
    for (int y = 111; y < 130; y += 3) c.HLine(dr + 7, dr + 16, y, y % 2 ? NAVY : RED);
    // Garage with its roller shutter half up.
    const int gl = L + 56, gr = R - 6, gt = 98;
    c.Rect(gl - 2, gt - 2, gr - gl + 4, kGround - gt + 2, BLACK);
    c.Rect(gl, gt, gr - gl, kGround - gt, Paint(BLACK, DGREY, 4));
    // Ten slats of 3 rows each fill rows 98 to 127, and the black edge at 128 closes the shutter.
    // Below it the dark inside stays visible.
    for (int y = gt; y < 128; y += 3) {
        c.HLine(gl, gr - 1, y, LGREY);
        c.HLine(gl, gr - 1, y + 1, Paint(LGREY, WHITE, 6));
        c.HLine(gl, gr - 1, y + 2, DGREY);
    }
    c.HLine(gl, gr - 1, 128, BLACK);
    // Tyres stacked in the garage.
    for (int ty = kGround - 6; ty > kGround - 24; ty -= 6) {
        // Three tyres are stacked from the floor up, each drawn over the upper part of the one
        // beneath.
        c.Ellipse(gr - 12, ty, 8, 3, BLACK);
        c.Ellipse(gr - 12, ty, 3, 1, DGREY);
    }
    c.Rect(gl + 4, 140, 12, 20, Paint(RED, DRED, 6));  // a fuel can
    c.Frame(gl + 4, 140, 12, 20, BLACK);
    c.Rect(gl + 6, 136, 4, 4, BLACK);
}

void PostOffice(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 242, R = ox + 342, cx = ox + 292;
    const Paint wall(ORANGE, YELLOW, 7);
    c.Rect(L + 2, 64, R - L - 4, kGround - 64, wall);
    c.Frame(L + 2, 64, R - L - 4, kGround - 64, BLACK);
    // Little clock gable.
    std::vector<Pt> g{{cx - 18, 66}, {cx, 54}, {cx + 18, 66}};
    c.Poly(g, Paint(DRED, RED, 4));
    c.PolyOutline(g, BLACK);
    // The cornice is painted over the foot of the gable, and the clock afterwards over both, so it
    // looks mounted in front.
    c.Rect(L, 64, R - L, 4, WHITE);
    c.Frame(L, 64, R - L, 4, BLACK);
    c.Disc(cx, 62, 6, BLACK);
    c.Disc(cx, 62, 5, WHITE);
    // The long hand points up and the short one to the right: three o'clock.
    c.VLine(cx, 58, 62, BLACK);
    c.HLine(cx, cx + 3, 62, BLACK);
    // Sign with an envelope on each side.
    Plaque(c, k, cx, 71, k.words.post_sign, 2, BLUE, WHITE, NAVY, 5, 3);
    {
        const int ex = R - 28, ey = 110;  // an envelope over the parcel window
        c.Rect(ex, ey, 16, 11, WHITE);
        c.Frame(ex, ey, 16, 11, BLACK);
        c.Line(ex, ey, ex + 8, ey + 6, BLACK);
        c.Line(ex + 15, ey, ex + 8, ey + 6, BLACK);
        c.Rect(ex + 11, ey + 2, 3, 3, RED);
    }
    // Upper windows.
    for (int wx : {L + 12, L + 34, R - 44, R - 22}) Window(c, wx, 96, 10, 14, 0);
    // Door.
    const int dl = cx - 11, dr = cx + 11;
    c.Rect(dl - 2, 118, dr - dl + 4, kGround - 118, BLACK);
    c.Rect(dl, 120, dr - dl, kGround - 120, BLUE);
    c.VLine(cx, 120, kGround - 1, NAVY);
    c.Rect(dl + 2, 123, 8, 12, Paint(CYAN, WHITE, 4));
    c.Rect(dr - 10, 123, 8, 12, Paint(CYAN, WHITE, 4));
    c.Set(cx - 2, 142, YELLOW);
    c.Set(cx + 2, 142, YELLOW);
    c.Rect(dl - 4, 114, dr - dl + 8, 3, NAVY);
    c.Frame(dl - 4, 114, dr - dl + 8, 3, BLACK);
    // Post box on the wall and a window for parcels.
    const int bx = L + 10;
    c.Rect(bx, 122, 16, 20, BLUE);
    c.Rect(bx, 120, 16, 4, NAVY);
    // The frame starts at the lid and is 22 rows high, so it joins the lid and the box into one
    // shape.
    c.Frame(bx, 120, 16, 22, BLACK);
    c.Rect(bx + 3, 126, 10, 2, BLACK);
    c.Disc(bx + 8, 134, 3, YELLOW);
    c.Disc(bx + 8, 134, 1, BLUE);
    Window(c, R - 30, 124, 18, 16, 0);
}

// The front is first filled with a regular grid of panes. The door and the posters are then
// painted over it, so the grid needs no exceptions for them.
void Agency(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 252, R = ox + 362, cx = ox + 307;
    // Glass front in a purple frame.
    c.Rect(L + 2, 84, R - L - 4, kGround - 84, Paint(PURPLE, NAVY, 5));
    c.Frame(L + 2, 84, R - L - 4, kGround - 84, BLACK);
    for (int y = 104; y < 146; y += 20)
        for (int x = L + 8; x + 18 < R - 6; x += 25) {
            // Panes are 18 wide at steps of 25, which gives four in a row on this front of 110
            // columns, in three rows.
            c.Rect(x - 1, y - 1, 20, 16, BLACK);
            c.Rect(x, y, 18, 14, Paint(CYAN, BLUE, 6));
            c.Line(x + 2, y + 2, x + 6, y + 6, WHITE);
        }
    // The name.
    c.Rect(L, 86, R - L, 16, NAVY);
    c.Frame(L, 86, R - L, 16, BLACK);
    TextCentred(c, k.font, cx, 88, k.words.agency_sign, WHITE, 2, false);
    // Billboard on the roof: prices going up.
    const int bl = L + 10, br = R - 10, bt = 55, bb = 80;
    c.Rect(bl + 8, bb, 3, 5, BLACK);
    c.Rect(br - 11, bb, 3, 5, BLACK);
    c.Rect(bl, bt, br - bl, bb - bt, WHITE);
    c.Frame(bl, bt, br - bl, bb - bt, BLACK);
    c.Frame(bl + 1, bt + 1, br - bl - 2, bb - bt - 2, LGREY);
    for (int i = 0; i < 6; ++i) {
        // The bars grow from 4 to 19 rows in steps of 3 and all stand on row bb - 3.
        int h = 4 + i * 3;
        c.Rect(bl + 6 + i * 8, bb - 3 - h, 6, h, i % 2 ? BLUE : NAVY);
    }
    int prevx = bl + 56, prevy = bb - 6;
    // Rows of the price curve, where a smaller number is higher: 70, 72, 65, 67, 59. The two small
    // setbacks make it look like real prices while it still climbs.
    int ys[5] = {bb - 10, bb - 8, bb - 15, bb - 13, bt + 4};
    for (int i = 0; i < 5; ++i) {
        int nx = bl + 60 + i * 6, ny = ys[i];
        c.ThickLine(prevx, prevy, nx, ny, 2, RED);
        prevx = nx, prevy = ny;
    }
    // After the loop prevx and prevy hold the last point, so the arrowhead sits on the end of the
    // curve.
    c.Poly({{prevx - 3, prevy + 1}, {prevx + 3, prevy - 2}, {prevx + 1, prevy + 4}}, RED);
    // Revolving door.
    const int dl = cx - 12, dr = cx + 12;
    // The black surround hides the panes behind the door before the glass is painted.
    c.Rect(dl - 2, 112, dr - dl + 4, kGround - 112, BLACK);
    c.Rect(dl, 114, dr - dl, kGround - 114, Paint(CYAN, WHITE, 5));
    c.VLine(cx, 114, kGround - 1, BLACK);
    c.VLine(cx - 6, 114, kGround - 1, LGREY);
    c.VLine(cx + 6, 114, kGround - 1, LGREY);
    c.Rect(cx - 4, 134, 2, 6, DGREY);
    c.Rect(cx + 3, 134, 2, 6, DGREY);
    c.Rect(dl - 4, 108, dr - dl + 8, 4, MAGENTA);
    c.Frame(dl - 4, 108, dr - dl + 8, 4, BLACK);
    // Posters by the door.
    c.Rect(L + 7, 128, 14, 20, YELLOW);
    c.Frame(L + 7, 128, 14, 20, BLACK);
    c.Rect(L + 9, 132, 10, 2, RED);
    c.Rect(L + 9, 136, 7, 2, BLACK);
    c.Rect(L + 9, 140, 9, 2, BLACK);
    c.Rect(R - 21, 128, 14, 20, WHITE);
    c.Frame(R - 21, 128, 14, 20, BLACK);
    c.Disc(R - 14, 136, 4, RED);
    c.Rect(R - 14, 132, 4, 4, BLUE);
}

void Exchange(Canvas& c, const Kit& k, int ox) {
    const int L = ox + 282, R = ox + 393, cx = ox + 337;
    const Paint stone(LGREY, WHITE, 4);
    // Attic with the name, flag on top.
    c.VLine(cx, 30, 56, BLACK);
    c.Rect(cx + 1, 31, 16, 10, YELLOW);  // the exchange's own flag: a coin on gold
    c.Rect(cx + 1, 38, 16, 3, GREEN);
    c.Disc(cx + 8, 35, 2, ORANGE);
    c.Frame(cx + 1, 31, 16, 10, BLACK);
    // A longer name gets a wider board, the attic round it as wide as the cornice at most.
    const int board = std::min(10, (R - L - TextWidth(k.font, k.words.exchange_sign, 2, false) - 8) / 2);
    // Both values are distances in from the walls, which are 111 apart. A name 80 wide would give
    // min(10, 23 / 2) = 10 and an attic of 4. At 95 the board is at 4 and the attic stops at 0,
    // since it must not stick out over the cornice.
    const int attic = std::max(0, board - 6);
    c.Rect(L + attic, 56, R - L - 2 * attic, 18, stone);
    c.Frame(L + attic, 56, R - L - 2 * attic, 18, BLACK);
    c.Rect(L + board, 58, R - L - 2 * board, 14, NAVY);
    c.Frame(L + board, 58, R - L - 2 * board, 14, BLACK);
    TextCentred(c, k.font, cx, 59, k.words.exchange_sign, YELLOW, 2, false);
    c.Rect(L, 74, R - L, 5, WHITE);
    c.Frame(L, 74, R - L, 5, BLACK);
    c.HLine(L + 1, R - 2, 77, LGREY);
    // Body.
    c.Rect(L + 4, 79, R - L - 8, kGround - 79, stone);
    c.VLine(L + 4, 79, kGround - 1, BLACK);
    c.VLine(R - 5, 79, kGround - 1, BLACK);
    // The ticker board.
    const int tl = L + 12, tr = R - 12, tt = 83, tb = 101;
    c.Rect(tl, tt, tr - tl, tb - tt, BLACK);
    c.Frame(tl - 1, tt - 1, tr - tl + 2, tb - tt + 2, DGREY);
    Text(c, k.font, tl + 3, tt + 2, "+12", LGREEN);
    Text(c, k.font, tl + 25, tt + 2, "-3", RED);
    Text(c, k.font, tl + 42, tt + 2, "+7", LGREEN);
    Text(c, k.font, tl + 60, tt + 2, "-15", RED);
    c.HLine(tl + 1, tr - 2, tt + 10, DGREY);
    // With x going up in fours, x / 4 grows by one each time, so the dots run down three rows and
    // start again, like a moving line of prices.
    for (int x = tl + 3; x < tr - 3; x += 4) c.Set(x, tt + 13 + (x / 4) % 3, YELLOW);
    // Columns, windows and the door.
    const int colTop = 104, colBot = kGround - 6;
    // The right pair mirrors the left: R - 18 and R - 36 are left edges of columns 8 wide,
    // matching L + 10 and L + 28.
    for (int x : {L + 10, L + 28, R - 36, R - 18}) Column(c, x, colTop, colBot, 8);
    const int dl = cx - 12, dr = cx + 12, dt = 116;
    c.Rect(dl - 2, dt - 2, dr - dl + 4, colBot - dt + 2, BLACK);
    c.Ellipse(cx, dt, 13, 9, BLACK);
    c.Rect(dl, dt, dr - dl, colBot - dt, Paint(DRED, ORANGE, 6));
    c.Ellipse(cx, dt, 11, 7, Paint(CYAN, WHITE, 6));
    c.Rect(dl, dt + 1, dr - dl, 2, BLACK);
    c.VLine(cx, dt + 1, colBot - 1, BLACK);
    c.Frame(dl + 3, dt + 6, 7, 12, DRED);
    c.Frame(dr - 10, dt + 6, 7, 12, DRED);
    c.Rect(cx - 3, dt + 20, 2, 3, YELLOW);
    c.Rect(cx + 2, dt + 20, 2, 3, YELLOW);
    // Two steps rise to kGround - 6, the row where columns and door end. Change the number of
    // steps and colBot together.
    Steps(c, L + 6, R - 6, kGround, 2);
}

// Places the seven buildings by the left edge of their view; the offset inside the view is in each
// function. `shift` is zero or a full turn either way.
void Institutions(Canvas& c, const Kit& k, int shift) {
    Bank(c, k, Wx(1, 0) + shift);
    Warehouse(c, k, Wx(2, 0) + shift);
    Omka(c, k, Wx(3, 0) + shift);
    Transport(c, k, Wx(3, 0) + shift);
    PostOffice(c, k, Wx(4, 0) + shift);
    Agency(c, k, Wx(5, 0) + shift);
    Exchange(c, k, Wx(6, 0) + shift);
}

// Houses and furniture, in world x (before the wrap).
const House kHouses[] = {
    {296, 100, 70, Sand(), Roof::Pitched, 1},
    {412, 108, 58, Brick(), Roof::Flat, 2},
    {596, 104, 76, Paint(LGREEN, LGREY, 9), Roof::Mansard, 3},
    {704, 126, 64, Paint(WHITE, RED, 4), Roof::Flat, 4},
    {1066, 104, 66, Paint(LGREY, WHITE, 6), Roof::Flat, 5},
    {1176, 114, 52, Paint(WHITE, RED, 4), Roof::Pitched, 6},
    {1316, 64, 84, Sand(), Roof::Pitched, 7},
    {1462, 78, 72, Brick(), Roof::Mansard, 8},
    {1748, 102, 60, Paint(LGREEN, LGREY, 9), Roof::Flat, 9},
    {1856, 104, 74, Sand(), Roof::Pitched, 10},
    {1988, 112, 56, Paint(LGREY, WHITE, 6), Roof::Mansard, 11},
    {2244, 96, 68, Paint(WHITE, RED, 4), Roof::Flat, 12},
    {2360, 110, 58, Brick(), Roof::Pitched, 13},
    {2476, 104, 80, Sand(), Roof::Flat, 14},
    {2660, 80, 70, Paint(LGREY, WHITE, 6), Roof::Pitched, 15},
    {2878, 112, 62, Paint(LGREEN, LGREY, 9), Roof::Mansard, 16},
    {3020, 90, 74, Brick(), Roof::Flat, 17},
    {3116, 114, 56, Sand(), Roof::Pitched, 18},
    {3284, 110, 66, Paint(WHITE, RED, 4), Roof::Flat, 19},
    {3530, 110, 70, Paint(LGREY, WHITE, 6), Roof::Pitched, 20},
    {3670, 120, 60, Brick(), Roof::Mansard, 21},
    {3796, 104, 76, Sand(), Roof::Flat, 22},
};
// Places are world columns of a single turn. Furniture adds the shift for the copies.
const int kTrees[] = {282, 575, 1012, 1046, 1300, 1554, 1972, 2228, 2600, 2640, 3002, 3244, 3652};
const int kLamps[] = {404, 838, 992, 1580, 1740, 2350, 2868, 3270, 3522};

// The table of houses runs past the seam at 3744. The last house, at 3796, becomes visible through
// the copy shifted by -kW, at 3796 - 3744 = 52, and fills the left of the first view up to the
// bank.
void Furniture(Canvas& c, int shift) {
    for (const auto& h : kHouses) {
        // The table is constant and used for three passes, so a copy is moved. Its seed stays the
        // same, which makes a house cut by the seam match on both sides.
        House m = h;
        m.x += shift;
        DrawHouse(c, m);
    }
    // The size, 16 to 21, comes from the tree's place without the shift, so all three copies are
    // equal. The tree at 282 gets 16 + 40 % 6 = 20.
    for (int t : kTrees) Tree(c, t + shift, 16 + (t / 7) % 6);
    for (int l : kLamps) Lamp(c, l + shift);
    Bench(c, 1594 + shift);
    Bench(c, 2608 + shift);
    // Row 36 is the ridge of the pitched house at 1176, whose wall starts at 52: 52 - 16 = 36. If
    // that house changes its height or place, the cat must follow.
    Cat(c, 1202 + shift, 36);
}

void Passers(Canvas& c, int shift) {
    // People on the pavement, none in front of a door.
    Figure a;
    a.coat = DGREY;
    a.trousers = BLACK;
    a.hat = BLACK;
    a.briefcase = true;
    DrawFigure(c, 480 + shift, kGround + 10, a);
    Figure b;
    b.coat = RED;
    b.skirt = true;
    b.hair = Paint(DRED, ORANGE, 6).b;
    DrawFigure(c, 1160 + shift, kGround + 12, b);
    Figure d;
    d.coat = GREEN;
    d.trousers = NAVY;
    d.hat = DRED;
    DrawFigure(c, 2070 + shift, kGround + 11, d);
    Figure e;
    e.coat = PURPLE;
    e.skirt = true;
    // Column 2620 is the middle of the bench at 2608, which is 24 wide, and the row is close to
    // the wall where the bench stands.
    DrawFigure(c, 2620 + shift, kGround + 2, e);
    Figure f;
    f.coat = BLACK;
    f.trousers = BLACK;
    f.arms_up = true;  // a broker who has just heard the news
    f.briefcase = false;
    // Just left of the exchange, whose front begins at column 282 of the same view.
    DrawFigure(c, Wx(6, 268) + shift, kGround + 12, f);
    Figure g;
    g.coat = ORANGE;
    g.trousers = BLUE;
    g.cap = true;
    g.hat = RED;
    DrawFigure(c, 3600 + shift, kGround + 10, g);
}

// Drawn after the people, so vehicles are nearest to the viewer.
void Traffic(Canvas& c, int shift) {
    DrawLorry(c, Wx(3, 414) + shift, 198);  // the agency's own lorry at the kerb
    // A little car further along.
    int x = 2940 + shift, g = 197;
    c.Rect(x, g - 10, 34, 7, BLUE);
    c.Poly({{x + 7, g - 10}, {x + 11, g - 16}, {x + 24, g - 16}, {x + 28, g - 10}}, BLUE);
    c.Poly({{x + 10, g - 10}, {x + 12, g - 14}, {x + 17, g - 14}, {x + 17, g - 10}}, CYAN);
    c.Poly({{x + 19, g - 10}, {x + 19, g - 14}, {x + 23, g - 14}, {x + 26, g - 10}}, CYAN);
    // The outline follows body and cabin as one shape, so no line separates them. The wheels come
    // after it and cover the lower edge.
    c.PolyOutline({{x, g - 10},
                   {x + 7, g - 10},
                   {x + 11, g - 16},
                   {x + 24, g - 16},
                   {x + 28, g - 10},
                   {x + 33, g - 10},
                   {x + 33, g - 3},
                   {x, g - 3}},
                  BLACK);
    for (int wx : {x + 7, x + 26}) {
        c.Disc(wx, g - 3, 3, BLACK);
        c.Set(wx, g - 3, LGREY);
    }
    c.Rect(x + 31, g - 9, 2, 2, YELLOW);
}

}  // namespace

// Paints in layers from the sky forward, and a later layer covers an earlier one. Everything that
// can cross the seam is drawn three times, a full turn to the left, in place, and a full turn to
// the right, so a part cut off at one end appears at the other. This depends on the canvas
// ignoring pixels outside it.
Canvas StreetPanorama(const Kit& k) {
    Canvas c(kW, kViewH);
    Sky(c);
    // Each entry is the column and row of the middle, and the size.
    const int clouds[][3] = {{90, 22, 7},   {420, 12, 6},  {760, 30, 8},  {1110, 16, 6}, {1500, 26, 9},
                             {1900, 14, 7}, {2300, 32, 6}, {2700, 18, 8}, {3050, 28, 7}, {3420, 12, 6}};
    for (auto& cl : clouds)
        for (int s : {-kW, 0, kW}) Cloud(c, cl[0] + s, cl[1], cl[2]);
    DistantRoofs(c);
    Pavement(c);
    // All three copies of one layer are finished before the next layer begins. Looping over the
    // shifts outside instead would let a shifted house cover a building or a person already drawn
    // near the seam.
    for (int s : {-kW, 0, kW}) Furniture(c, s);
    for (int s : {-kW, 0, kW}) Institutions(c, k, s);
    for (int s : {-kW, 0, kW}) Passers(c, s);
    for (int s : {-kW, 0, kW}) Traffic(c, s);
    return c;
}

// Draws the panorama once and cuts it into views, so neighbouring pictures fit together to the
// pixel, including the last and the first.
Pictures StreetViews(const Kit& k) {
    Canvas pano = StreetPanorama(k);
    Pictures out;
    // Views are counted from 1, as in Wx, and the number goes into the file name: street_1.pcx
    // holds the columns from 0 to kViewW - 1.
    for (int v = 1; v <= kViews; ++v)
        out.push_back({"street_" + std::to_string(v) + ".pcx", pano.Crop((v - 1) * kViewW, 0, kViewW, kViewH)});
    return out;
}

}  // namespace art
