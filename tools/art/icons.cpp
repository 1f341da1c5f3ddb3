// The icons of every icon bar (33 x 33, so each fits its 35-pixel square),
// the city emblems and the small pictures of the message windows.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "art.h"

namespace art {

namespace {

// Side of a bar icon in pixels. Button's edges take the outer two pixels on each side, which
// leaves 2 to 30 in both directions for a symbol; anything painted outside that is overwritten.
constexpr int kI = 33;
using Draw = std::function<void(Canvas&)>;

// A raised light-grey button with the symbol on it. The symbol is drawn over a
// key colour it does not use, outlined in black, and the key becomes the face.
Canvas Button(const Draw& symbol, uint8_t key = MAGENTA) {
    // Whatever the symbol leaves untouched keeps the key colour, and that is how the later steps
    // tell background from picture. A symbol that needs MAGENTA itself has to come with another
    // key, as Insure does.
    Canvas c(kI, kI, key);
    symbol(c);
    // Outlining must come before the recolouring: symbols use LGREY too, and once the face is
    // LGREY the border between the two can't be found. The area starts at 2 and is 29 wide, so it
    // ends at 30 and stays clear of the edges.
    c.OutlineAround(key, BLACK, 2, 2, kI - 4, kI - 4);
    c.Recolour(0, 0, kI, kI, key, LGREY);
    c.Frame(0, 0, kI, kI, BLACK);
    c.HLine(1, kI - 2, 1, WHITE);
    c.VLine(1, 1, kI - 2, WHITE);
    // The dark edges are drawn after the white ones, so the two corners they share, (31, 1) and
    // (1, 31), come out dark and the button looks lit from the upper left.
    c.HLine(1, kI - 2, kI - 2, DGREY);
    c.VLine(kI - 2, 1, kI - 2, DGREY);
    return c;
}

// ---- Pieces of symbols ----

void BoldArrow(Canvas& c, int x0, int y0, int x1, int y1, const Paint& p, int shaft = 5, int head = 7) {
    // A straight arrow from (x0, y0) to its tip (x1, y1), horizontal or vertical.
    if (y0 == y1) {
        // neck is where the head meets the shaft, and head is both its length and half its height.
        // Walk(true) goes from 5 to 28 with head 9, so neck is 19: the shaft fills columns 5 to 19
        // and the triangle runs from there to the tip. For a leftward arrow min and abs still give
        // the rectangle a left corner and a positive width.
        int dir = x1 > x0 ? 1 : -1;
        int neck = x1 - dir * head;
        c.Rect(std::min(x0, neck), y0 - shaft / 2, std::abs(neck - x0) + 1, shaft, p);
        c.Poly({{neck, y0 - head}, {x1, y0}, {neck, y0 + head}}, p);
    } else {
        // Reached whenever y0 and y1 differ; x1 is not used here, so a slanting pair would come
        // out as a vertical arrow at x0.
        int dir = y1 > y0 ? 1 : -1;
        int neck = y1 - dir * head;
        c.Rect(x0 - shaft / 2, std::min(y0, neck), shaft, std::abs(neck - y0) + 1, p);
        c.Poly({{x0 - head, neck}, {x0, y1}, {x0 + head, neck}}, p);
    }
}

void Coin(Canvas& c, int x, int y, int r = 4) {
    c.Disc(x, y, r, ORANGE);
    c.Disc(x - 1, y - 1, r - 1, YELLOW);
    c.Set(x - r / 2, y - r / 2, WHITE);
}

// base is the middle row of the lowest coin. Coins go up by 3 rows and are painted from the
// bottom, so an upper coin covers the back of the one beneath. With base 26 and n 5 the middles
// are 26, 23, 20, 17 and 14, and the bright top face lies at 13.
void CoinStack(Canvas& c, int x, int base, int n) {
    for (int i = 0; i < n; ++i) {
        int y = base - i * 3;
        c.Ellipse(x, y, 6, 2, i % 2 ? YELLOW : Paint(YELLOW, ORANGE, 6));
        c.HLine(x - 6, x + 6, y + 1, ORANGE);
    }
    c.Ellipse(x, base - (n - 1) * 3 - 1, 5, 1, YELLOW);
}

void Banknote(Canvas& c, int x, int y, int w = 18, int h = 10) {
    c.Rect(x, y, w, h, Paint(LGREEN, GREEN, 6));
    c.Frame(x + 1, y + 1, w - 2, h - 2, GREEN);
    c.Disc(x + w / 2, y + h / 2, h / 2 - 2, Paint(LGREEN, WHITE, 6));
    c.Set(x + w / 2, y + h / 2, GREEN);
}

// s is half the belly's width and also lifts the neck, while the neck's own width stays fixed. The
// frill's top is at y - s - 5: Sell's sack at y 15 with s 6 reaches up to row 4. The coin's inner
// disc has radius s / 2 - 2, so s needs to be at least 4.
void MoneyBag(Canvas& c, int x, int y, int s = 10) {
    // Centre (x, y) of the sack's belly.
    c.Ellipse(x, y + 2, s, s - 1, Paint(ORANGE, DRED, 5));
    c.Poly({{x - 4, y - s + 2}, {x + 4, y - s + 2}, {x + 2, y - s - 2}, {x - 2, y - s - 2}}, Paint(ORANGE, DRED, 5));
    c.Poly({{x - 5, y - s - 5}, {x + 5, y - s - 5}, {x + 2, y - s - 1}, {x - 2, y - s - 1}}, Paint(ORANGE, DRED, 5));
    c.HLine(x - 4, x + 4, y - s + 1, DRED);
    // A coin mark on the sack.
    c.Disc(x, y + 3, s / 2, YELLOW);
    c.Disc(x, y + 3, s / 2 - 2, ORANGE);
    c.Set(x - 2, y, WHITE);
}

void Crate(Canvas& c, int x, int y, int w, int h) {
    c.Rect(x, y, w, h, Paint(ORANGE, DRED, 5));
    c.Frame(x, y, w, h, DRED);
    c.Line(x + 1, y + h - 2, x + w - 2, y + 1, Paint(ORANGE, YELLOW, 8));
    c.Line(x + 1, y + 1, x + w - 2, y + h - 2, Paint(ORANGE, YELLOW, 8));
    c.Frame(x, y, w, h, BLACK);
}

void Classical(Canvas& c, int x, int y, int w, int h) {
    // A small bank front: pediment, columns, steps. Top-left (x, y).
    c.Poly({{x, y + 7}, {x + w / 2, y}, {x + w - 1, y + 7}}, WHITE);
    c.PolyOutline({{x, y + 7}, {x + w / 2, y}, {x + w - 1, y + 7}}, BLACK);
    c.Rect(x, y + 8, w, 2, WHITE);
    c.HLine(x, x + w - 1, y + 10, BLACK);
    for (int i = 0; i < 4; ++i) {
        // Multiplying before dividing spreads the rounding over the columns: for w 23 the offsets
        // are 2, 7, 13 and 19, and the last column ends at 21, one pixel inside the right side.
        int cx = x + 2 + i * (w - 6) / 3;
        c.Rect(cx, y + 11, 3, h - 15, WHITE);
        c.VLine(cx + 2, y + 11, y + h - 5, LGREY);
    }
    c.Rect(x - 1, y + h - 4, w + 2, 2, WHITE);
    c.Rect(x - 2, y + h - 2, w + 4, 2, WHITE);
    c.HLine(x - 2, x + w + 1, y + h - 3, BLACK);
    c.Disc(x + w / 2, y + 5, 1, YELLOW);
}

void Envelope(Canvas& c, int x, int y, int w, int h) {
    c.Rect(x, y, w, h, WHITE);
    c.Line(x, y, x + w / 2, y + h / 2 + 1, BLACK);
    c.Line(x + w - 1, y, x + w / 2, y + h / 2 + 1, BLACK);
    c.Line(x, y + h - 1, x + w / 2 - 3, y + h / 2, LGREY);
    c.Line(x + w - 1, y + h - 1, x + w / 2 + 3, y + h / 2, LGREY);
    c.Rect(x + w - 6, y + 2, 4, 4, RED);
}

void Diskette(Canvas& c, int x, int y) {
    // 20 x 20.
    c.Rect(x, y, 20, 20, NAVY);
    c.Rect(x + 4, y, 11, 7, LGREY);
    c.Rect(x + 11, y + 1, 3, 5, NAVY);
    c.Rect(x + 3, y + 10, 14, 10, WHITE);
    c.HLine(x + 5, x + 14, y + 13, BLUE);
    c.HLine(x + 5, x + 14, y + 16, BLUE);
    c.Set(x + 1, y + 18, BLACK);
}

void Door(Canvas& c, int x, int y, bool open) {
    // A door frame 12 x 22 at (x, y), the leaf swung out if open.
    c.Rect(x, y, 12, 22, BLACK);
    c.Rect(x + 1, y + 1, 10, 21, open ? Paint(YELLOW, WHITE, 6) : Paint(DRED, ORANGE, 5));
    // The open leaf hangs outside the 12 x 22 frame, to x + 17 and y + 25, and callers must allow
    // for it.
    if (open) {
        c.Poly({{x + 11, y + 1}, {x + 17, y + 4}, {x + 17, y + 25}, {x + 11, y + 21}}, Paint(DRED, ORANGE, 5));
        c.PolyOutline({{x + 11, y + 1}, {x + 17, y + 4}, {x + 17, y + 25}, {x + 11, y + 21}}, BLACK);
        c.Set(x + 15, y + 13, YELLOW);
    } else {
        c.Set(x + 9, y + 12, YELLOW);
    }
}

void Umbrella(Canvas& c, int cx, int top, int r, uint8_t colour) {
    // Canopy r wide each side, handle below.
    c.VLine(cx, top - 2, top + r + 2, BLACK);
    c.Rect(cx - 3, top + r + 2, 4, 1, BLACK);
    c.Set(cx - 3, top + r + 1, BLACK);
    const int rows = r * 2 / 3;  // whole rows
    for (int y = 0; y <= rows; ++y) {
        // Half the width of an ellipse that is widest on the last row, r to each side and 2r/3
        // high. For r 13 rows is 8: at y 4 the result is 13 * sqrt(1 - 16 / 75.1), cut to 11, and
        // at y 8 it is the full 13. The clamp keeps rounding from putting a negative number under
        // the root. As hw can't exceed r, x + r in the stripe test below stays at zero or more.
        int hw = int(r * std::sqrt(std::max(0.0, 1.0 - double(rows - y) * (rows - y) / (r * 4.0 / 9 * r))));
        for (int x = -hw; x <= hw; ++x)
            c.Plot(cx + x, top + y, ((x + r) / std::max(1, r / 2)) % 2 ? Paint(colour, WHITE, 6) : Paint(colour));
    }
    for (int i = -r; i <= r; i += 2) c.Set(cx + i, top + r * 2 / 3 + 1, (i / 2) % 2 ? Paint(colour).a : uint8_t(BLACK));
}

void Lorry(Canvas& c, int x, int y) {
    // 27 x 14, facing right; top-left (x, y).
    c.Rect(x, y, 17, 10, WHITE);
    c.Rect(x + 2, y + 3, 13, 3, BLUE);
    c.Poly({{x + 18, y + 3}, {x + 23, y + 3}, {x + 26, y + 7}, {x + 26, y + 11}, {x + 18, y + 11}}, RED);
    c.Rect(x + 19, y + 4, 4, 3, CYAN);
    c.Rect(x, y + 10, 27, 2, DGREY);
    for (int wx : {x + 5, x + 21}) {
        c.Disc(wx, y + 12, 2, BLACK);
        c.Set(wx, y + 12, LGREY);
    }
}

void Car(Canvas& c, int x, int y) {
    // 27 x 13, facing right.
    c.Rect(x, y + 5, 27, 6, RED);
    c.Poly({{x + 6, y + 5}, {x + 9, y}, {x + 19, y}, {x + 23, y + 5}}, RED);
    c.Poly({{x + 8, y + 5}, {x + 10, y + 1}, {x + 14, y + 1}, {x + 14, y + 5}}, CYAN);
    c.Poly({{x + 16, y + 5}, {x + 16, y + 1}, {x + 19, y + 1}, {x + 21, y + 5}}, CYAN);
    c.Rect(x + 25, y + 6, 2, 2, YELLOW);
    for (int wx : {x + 6, x + 21}) {
        c.Disc(wx, y + 11, 3, BLACK);
        c.Set(wx, y + 11, LGREY);
    }
}

void Train(Canvas& c, int x, int y) {
    // 27 x 16: a locomotive facing right on a rail.
    c.Rect(x, y + 3, 20, 9, GREEN);
    c.Rect(x + 2, y, 9, 4, GREEN);
    c.Rect(x + 3, y + 1, 7, 2, CYAN);
    // From here on parts rise above y: the chimney to y - 3 and the smoke to y - 9. TrainIcon's y
    // of 12 puts the highest puff at row 3, and its x of 3 stretches the rail from column 2 to 30,
    // the full face.
    c.Rect(x + 14, y - 2, 4, 5, DGREY);
    c.Rect(x + 13, y - 3, 6, 2, BLACK);
    c.Poly({{x + 20, y + 5}, {x + 26, y + 9}, {x + 26, y + 12}, {x + 20, y + 12}}, RED);
    c.HLine(x, x + 19, y + 7, YELLOW);
    c.HLine(x - 1, x + 27, y + 15, BLACK);
    for (int wx : {x + 4, x + 10, x + 17}) {
        c.Disc(wx, y + 12, 2, BLACK);
        c.Set(wx, y + 12, LGREY);
    }
    c.Ellipse(x + 17, y - 6, 3, 2, WHITE);
    c.Ellipse(x + 12, y - 8, 2, 1, WHITE);
}

void Aeroplane(Canvas& c, int cx, int cy) {
    // Seen from above, nose up and to the right.
    c.ThickLine(cx - 10, cy + 10, cx + 9, cy - 9, 4, WHITE);
    c.Poly({{cx - 1, cy - 1}, {cx - 14, cy - 6}, {cx - 14, cy - 3}, {cx - 3, cy + 4}}, LGREY);
    c.Poly({{cx + 1, cy + 1}, {cx + 6, cy + 14}, {cx + 3, cy + 14}, {cx - 4, cy + 3}}, LGREY);
    c.Poly({{cx - 8, cy + 7}, {cx - 13, cy + 6}, {cx - 12, cy + 9}}, RED);
    c.Poly({{cx - 7, cy + 8}, {cx - 6, cy + 13}, {cx - 9, cy + 12}}, RED);
    c.Set(cx + 8, cy - 8, CYAN);
    c.Set(cx + 7, cy - 7, CYAN);
}

void Shield(Canvas& c, int x, int y, int w, int h, const Paint& field) {
    // The sides run straight for three fifths of the height and then close to a point: for 27 x 29
    // they bend at row 17 and meet at (13, 28).
    std::vector<Pt> s{{x, y}, {x + w - 1, y}, {x + w - 1, y + h * 3 / 5}, {x + w / 2, y + h - 1}, {x, y + h * 3 / 5}};
    c.Poly(s, field);
    c.PolyOutline(s, BLACK);
}

void Question(Canvas& c) {
    // The help icon: a yellow question mark on a blue disc.
    c.Disc(16, 16, 13, BLUE);
    c.Disc(15, 15, 11, Paint(BLUE, CYAN, 3));
    const Paint q(YELLOW);
    c.Rect(11, 8, 11, 3, q);
    c.Rect(9, 10, 4, 4, q);
    c.Rect(20, 10, 4, 6, q);
    c.Rect(17, 15, 5, 3, q);
    c.Rect(15, 17, 4, 4, q);
    c.Rect(15, 23, 4, 4, q);
    c.Set(12, 9, WHITE);
    c.Set(13, 9, WHITE);
}

void Chart(Canvas& c, int x, int y, int w, int h, bool bars) {
    c.Rect(x, y, w, h, WHITE);
    c.VLine(x + 2, y + 2, y + h - 3, BLACK);
    c.HLine(x + 2, x + w - 3, y + h - 3, BLACK);
    if (bars) {
        for (int i = 0; i < 4; ++i) {
            // Bars grow to the right, and the multiplication comes before the division: h 21 gives
            // 3, 6, 9 and 12. Their spacing is fixed at 5, so the fourth ends at x + 22 and the
            // chart must be at least 25 wide to hold it within the axis.
            int bh = 3 + i * (h - 8) / 4;
            c.Rect(x + 5 + i * 5, y + h - 4 - bh, 3, bh, i % 2 ? BLUE : NAVY);
        }
    }
    const int n = 6;
    int px = x + 3, py = y + h - 6;
    static const int ys[n] = {4, 7, 5, 9, 8, 12};
    for (int i = 0; i < n; ++i) {
        // The values in ys are scaled so that 12, the largest, lands on y + 4 whatever the height.
        // With h 25 the first value, 4, becomes 4 * 17 / 12 = 5 rows above y + 21. A segment
        // starts where the last one ended, which is why px and py are moved at the end.
        int nx = x + 3 + (i + 1) * (w - 7) / n, ny = y + h - 4 - ys[i] * (h - 8) / 12;
        c.ThickLine(px, py, nx, ny, 2, RED);
        px = nx, py = ny;
    }
}

void Ticker(Canvas& c, int x, int y, int w, int h) {
    // w and h size the board and the row of dots at its foot, while the two quotes keep fixed
    // places reaching x + 20 and y + 17; a smaller board would not hold them.
    c.Rect(x, y, w, h, BLACK);
    c.Poly({{x + 3, y + 8}, {x + 9, y + 8}, {x + 6, y + 3}}, LGREEN);
    c.Rect(x + 11, y + 4, 2, 5, LGREEN);
    c.Rect(x + 14, y + 4, 3, 5, LGREEN);
    c.Rect(x + 18, y + 4, 3, 5, LGREEN);
    c.Poly({{x + 3, y + 12}, {x + 9, y + 12}, {x + 6, y + 17}}, RED);
    c.Rect(x + 11, y + 12, 3, 5, RED);
    c.Rect(x + 15, y + 12, 2, 5, RED);
    c.Rect(x + 18, y + 12, 3, 5, RED);
    for (int i = x + 2; i < x + w - 2; i += 3) c.Set(i, y + h - 2, YELLOW);
}

void PriceTag(Canvas& c, int x, int y, const Paint& p) {
    // 16 x 10 tag with a hole, pointing left.
    c.Poly({{x, y + 5}, {x + 5, y}, {x + 15, y}, {x + 15, y + 10}, {x + 5, y + 10}}, p);
    c.Disc(x + 5, y + 5, 1, BLACK);
}

void Percent(Canvas& c, int x, int y, uint8_t col) {
    // About 14 x 16.
    c.Disc(x + 3, y + 3, 3, col);
    // The rings are closed with LGREY, the colour the face will get, instead of being left in the
    // key; the outline pass then sees no gap inside them and adds no black there.
    c.Disc(x + 3, y + 3, 1, LGREY);
    c.Disc(x + 11, y + 13, 3, col);
    c.Disc(x + 11, y + 13, 1, LGREY);
    c.ThickLine(x + 12, y, x + 2, y + 16, 3, col);
}

void City(Canvas& c, int x, int y) {
    // A small cluster of houses, 14 x 12, bottom at y + 12.
    c.Rect(x, y + 4, 6, 8, Paint(WHITE, LGREY, 4));
    c.Poly({{x - 1, y + 4}, {x + 3, y}, {x + 6, y + 4}}, RED);
    c.Rect(x + 7, y + 1, 7, 11, Paint(ORANGE, YELLOW, 6));
    for (int j = y + 3; j < y + 11; j += 3) c.HLine(x + 8, x + 12, j, NAVY);
    c.Set(x + 2, y + 7, NAVY);
    c.Set(x + 3, y + 7, NAVY);
}

void Calendar(Canvas& c, int x, int y) {
    c.Rect(x, y, 20, 20, WHITE);
    c.Rect(x, y, 20, 5, RED);
    c.Set(x + 5, y - 1, BLACK), c.Set(x + 14, y - 1, BLACK);
    // Three rows of five days, 4 pixels apart. The red day is painted afterwards because it has to
    // cover the fourth square of the last row.
    for (int j = y + 7; j < y + 19; j += 4)
        for (int i = x + 2; i < x + 19; i += 4) c.Rect(i, j, 2, 2, DGREY);
    c.Rect(x + 14, y + 15, 3, 3, RED);
}

void Printer(Canvas& c, int x, int y) {
    c.Rect(x + 5, y, 14, 9, WHITE);
    c.HLine(x + 7, x + 16, y + 3, DGREY);
    c.HLine(x + 7, x + 14, y + 6, DGREY);
    c.Rect(x, y + 9, 24, 10, Paint(LGREY, WHITE, 6));
    c.Rect(x + 1, y + 10, 22, 2, DGREY);
    c.Rect(x + 18, y + 14, 3, 2, LGREEN);
    c.Rect(x + 3, y + 19, 18, 3, DGREY);
    c.Rect(x + 5, y + 16, 14, 9, WHITE);
    c.HLine(x + 7, x + 16, y + 19, NAVY);
    c.HLine(x + 7, x + 13, y + 22, NAVY);
}

void Person(Canvas& c, int cx, int y, uint8_t coat) {
    // A head and shoulders, 16 wide, from row y.
    c.Ellipse(cx, y + 5, 4, 5, Skin());
    c.HLine(cx - 3, cx + 3, y, DRED);
    c.HLine(cx - 4, cx + 4, y + 1, DRED);
    c.Set(cx - 2, y + 5, BLACK), c.Set(cx + 2, y + 5, BLACK);
    c.HLine(cx - 1, cx + 1, y + 8, DRED);
    // The coat overlaps the chin, so it is painted after the face; the shirt and then the tie lie
    // on top of the coat. Shoulders reach 8 pixels either side of cx, and Status lets its coins
    // cover one of them.
    c.Poly({{cx - 8, y + 18}, {cx - 7, y + 12}, {cx - 3, y + 10}, {cx + 3, y + 10}, {cx + 7, y + 12}, {cx + 8, y + 18}},
           coat);
    c.Poly({{cx - 2, y + 10}, {cx + 2, y + 10}, {cx, y + 13}}, WHITE);
    c.VLine(cx, y + 12, y + 17, RED);
}

// ---- The icons ----

Canvas Help() { return Button(Question); }

Canvas AboutAuthors() {
    return Button([](Canvas& c) {
        // A computer with a smile on its screen, and a keyboard.
        c.Rect(5, 4, 23, 18, Paint(LGREY, WHITE, 8));
        c.Rect(8, 6, 17, 12, NAVY);
        c.Rect(12, 9, 2, 2, YELLOW), c.Rect(19, 9, 2, 2, YELLOW);
        c.HLine(12, 20, 14, YELLOW), c.Set(11, 13, YELLOW), c.Set(21, 13, YELLOW);
        c.Rect(12, 22, 9, 2, DGREY);
        c.Rect(3, 25, 27, 5, Paint(LGREY, WHITE, 8));
        for (int x = 5; x < 28; x += 3) c.Set(x, 27, DGREY);
    });
}

Canvas Walk(bool right) {
    return Button([right](Canvas& c) {
        // The two arrows mirror each other about column 16: 5 becomes 27 and 28 becomes 4.
        if (right)
            BoldArrow(c, 5, 16, 28, 16, YELLOW, 7, 9);
        else
            BoldArrow(c, 27, 16, 4, 16, YELLOW, 7, 9);
    });
}

Canvas Status() {
    return Button([](Canvas& c) {
        Person(c, 12, 6, NAVY);
        CoinStack(c, 24, 26, 5);
    });
}

// The sound switch as it stands: the speaker with its waves while the sound
// is on, struck out by a red cross while it is off.
Canvas Sound(bool on) {
    return Button([on](Canvas& c) {
        c.Rect(4, 12, 6, 9, DGREY);
        c.Poly({{9, 12}, {16, 5}, {16, 27}, {9, 20}}, DGREY);
        c.Rect(5, 13, 2, 7, LGREY);
        if (on) {
            for (int r : {5, 9, 13}) {
                for (int a = -50; a <= 50; a += 3) {
                    // Waves are arcs of 50 degrees above and below the axis, with the angle turned
                    // into radians. At r 13 a step of 3 degrees moves about 0.7 pixels, so the 2 x
                    // 2 dots join without holes. Whole steps from -50 miss 0 degrees, so the
                    // largest x offset is cut to 12 and the outermost dot ends at column 30.
                    double t = a * 3.14159 / 180;
                    int x = 17 + int(std::cos(t) * r), y = 16 + int(std::sin(t) * r);
                    c.Rect(x, y, 2, 2, GREEN);
                }
            }
        } else {
            c.ThickLine(18, 9, 29, 23, 3, RED);
            c.ThickLine(18, 23, 29, 9, 3, RED);
        }
    });
}

Canvas BankIcon() {
    return Button([](Canvas& c) { Classical(c, 5, 4, 23, 26); });
}

Canvas WarehouseIcon() {
    return Button([](Canvas& c) {
        Crate(c, 4, 17, 12, 12);
        Crate(c, 17, 17, 12, 12);
        Crate(c, 10, 5, 12, 12);
    });
}

Canvas TransportIcon() {
    return Button([](Canvas& c) { Lorry(c, 3, 10); });
}

Canvas PostIcon() {
    return Button([](Canvas& c) { Envelope(c, 4, 8, 25, 17); });
}

Canvas AgencyIcon() {
    return Button([](Canvas& c) {
        // The legs start at row 24, which the chart then covers, so they seem to stand behind it.
        c.Line(9, 24, 5, 30, BLACK);  // an easel
        c.Line(23, 24, 27, 30, BLACK);
        Chart(c, 4, 4, 25, 21, true);
    });
}

Canvas ExchangeIcon() {
    return Button([](Canvas& c) { Ticker(c, 4, 6, 25, 21); });
}

Canvas ExitMenuIcon() {
    return Button([](Canvas& c) {
        Door(c, 4, 4, true);
        c.Rect(20, 20, 10, 10, NAVY);  // a little diskette
        c.Rect(22, 20, 5, 3, LGREY);
        c.Rect(21, 25, 8, 5, WHITE);
        BoldArrow(c, 17, 11, 29, 11, YELLOW, 3, 4);
    });
}

Canvas Buy() {
    return Button([](Canvas& c) {
        // A cart with a crate in it.
        c.Line(2, 7, 6, 7, BLACK);
        c.Poly({{6, 8}, {29, 8}, {26, 21}, {9, 21}}, Paint(LGREY, WHITE, 6));
        for (int x = 11; x < 27; x += 4) c.Line(x, 9, x - 1, 20, DGREY);
        c.HLine(8, 28, 14, DGREY);
        c.Line(9, 21, 7, 25, BLACK);
        c.HLine(7, 26, 25, BLACK);
        c.Disc(10, 28, 2, BLACK);
        c.Disc(24, 28, 2, BLACK);
        // The crate reaches down to row 11 over a basket that begins at row 8, so it must be
        // painted after it.
        Crate(c, 12, 2, 11, 10);
        c.Rect(24, 1, 6, 2, LGREEN);
        c.Rect(26, 0, 2, 6, LGREEN);
    });
}

Canvas Sell() {
    return Button([](Canvas& c) {
        Crate(c, 3, 6, 12, 12);
        BoldArrow(c, 9, 22, 22, 22, LGREEN, 3, 4);
        MoneyBag(c, 23, 15, 6);
    });
}

Canvas Clearance() {
    return Button([](Canvas& c) {
        // A big price tag marked down.
        c.Poly({{2, 15}, {9, 6}, {23, 6}, {23, 24}, {9, 24}}, YELLOW);
        c.Disc(8, 15, 1, BLACK);
        Percent(c, 11, 7, RED);
        BoldArrow(c, 27, 4, 27, 28, RED, 3, 4);
    });
}

Canvas Safe(int dir) {
    // dir 1: money out of the safe, -1: money in.
    return Button([dir](Canvas& c) {
        c.Rect(3, 6, 17, 21, DGREY);
        c.Rect(5, 8, 13, 17, Paint(LGREY, DGREY, 6));
        c.Disc(11, 16, 4, BLACK);
        c.Disc(11, 16, 3, LGREY);
        c.Line(11, 16, 13, 14, BLACK);
        c.Rect(4, 27, 3, 2, BLACK), c.Rect(16, 27, 3, 2, BLACK);
        CoinStack(c, 25, 27, 4);
        // A dir above zero counts as out, anything else as in. The arrow turns round and changes
        // colour, while safe and coins stay where they are.
        if (dir > 0)
            BoldArrow(c, 16, 6, 29, 6, LGREEN, 3, 4);
        else
            BoldArrow(c, 29, 6, 16, 6, RED, 3, 4);
    });
}

Canvas Credit() {
    return Button([](Canvas& c) {
        // A contract with a seal and a pen.
        c.Rect(5, 3, 17, 24, WHITE);
        for (int y = 7; y < 20; y += 3) c.HLine(7, 19, y, DGREY);
        c.Disc(16, 22, 3, RED);
        c.Set(16, 22, DRED);
        c.ThickLine(26, 5, 19, 23, 2, BLUE);
        c.Set(19, 24, BLACK);
        Coin(c, 8, 26, 3);
    });
}

Canvas Currency(bool buy) {
    return Button([buy](Canvas& c) {
        // The left side is what is given and the right what is received, so the coins and the note
        // change places and the arrow keeps its direction.
        if (buy) {
            CoinStack(c, 8, 25, 4);
            BoldArrow(c, 12, 9, 22, 9, LGREEN, 3, 4);
            Banknote(c, 13, 16, 17, 10);
        } else {
            Banknote(c, 3, 16, 17, 10);
            BoldArrow(c, 12, 9, 22, 9, LGREEN, 3, 4);
            CoinStack(c, 25, 25, 4);
        }
    });
}

Canvas Transfer(bool out) {
    return Button([out](Canvas& c) {
        if (out) {
            MoneyBag(c, 9, 19, 6);
            BoldArrow(c, 13, 8, 27, 8, LGREEN, 3, 4);
            City(c, 16, 16);
        } else {
            City(c, 3, 16);
            BoldArrow(c, 20, 8, 6, 8, LGREEN, 3, 4);
            MoneyBag(c, 24, 19, 6);
        }
    });
}

Canvas Store(bool in) {
    return Button([in](Canvas& c) {
        // The warehouse's open gate with a crate going in or out.
        c.Poly({{3, 12}, {16, 4}, {29, 12}}, Paint(LGREY, WHITE, 6));
        c.Rect(4, 12, 25, 18, Brick());
        c.Rect(9, 16, 15, 14, BLACK);
        Crate(c, 11, 20, 11, 10);
        if (in)
            BoldArrow(c, 16, 2, 16, 17, LGREEN, 3, 5);
        else
            BoldArrow(c, 16, 17, 16, 1, YELLOW, 3, 5);
    });
}

Canvas Insure(bool trip) {
    // TEAL is the key here because the canopy is MAGENTA. Under the default key the canopy would
    // count as background, get no outline and turn grey with the face. The suitcase or crate
    // follows the umbrella and hides the end of its handle.
    return Button(
        [trip](Canvas& c) {
            Umbrella(c, 16, 4, 13, MAGENTA);
            if (trip) {
                c.Rect(8, 18, 16, 11, Paint(DRED, ORANGE, 6));  // a suitcase
                c.Rect(13, 16, 6, 2, BLACK);
                c.HLine(8, 23, 22, DRED);
            } else {
                Crate(c, 9, 18, 13, 11);
            }
        },
        TEAL);
}

Canvas CarIcon() {
    return Button([](Canvas& c) { Car(c, 3, 11); });
}

Canvas TrainIcon() {
    return Button([](Canvas& c) { Train(c, 3, 12); });
}

Canvas PlaneIcon() {
    return Button([](Canvas& c) { Aeroplane(c, 16, 16); });
}

Canvas Fares() {
    return Button([](Canvas& c) {
        // A ticket with its stub and a coin.
        c.Rect(3, 8, 25, 14, Paint(ORANGE, YELLOW, 8));
        for (int y = 9; y < 22; y += 2) c.Set(20, y, DRED);
        c.HLine(6, 17, 12, DRED);
        c.HLine(6, 14, 15, DRED);
        c.HLine(6, 16, 18, DRED);
        Coin(c, 25, 24, 5);
    });
}

Canvas YourLots() {
    return Button([](Canvas& c) {
        c.Rect(4, 4, 17, 24, Paint(DRED, ORANGE, 5));  // clipboard
        c.Rect(6, 7, 13, 19, WHITE);
        c.Rect(9, 3, 7, 3, DGREY);
        for (int y = 10; y < 25; y += 4) {
            c.Rect(7, y, 2, 2, BLACK);
            c.HLine(10, 17, y, NAVY);
        }
        Crate(c, 19, 18, 11, 11);
    });
}

Canvas HistoryChart() {
    return Button([](Canvas& c) { Chart(c, 3, 4, 27, 25, false); });
}

Canvas SkipWeek() {
    return Button([](Canvas& c) {
        Calendar(c, 3, 5);
        c.Poly({{18, 14}, {24, 19}, {18, 24}}, LGREEN);
        c.Poly({{23, 14}, {29, 19}, {23, 24}}, LGREEN);
    });
}

Canvas SaveLoad(bool save) {
    return Button([save](Canvas& c) {
        Diskette(c, 6, 10);
        // Saving points the arrow down into the diskette, whose top is at row 10; loading runs the
        // same path the other way.
        if (save)
            BoldArrow(c, 24, 1, 24, 14, LGREEN, 3, 4);
        else
            BoldArrow(c, 24, 14, 24, 1, YELLOW, 3, 4);
    });
}

Canvas PrintIcon() {
    return Button([](Canvas& c) { Printer(c, 4, 3); });
}

Canvas EndGame() {
    return Button([](Canvas& c) {
        Door(c, 5, 5, true);
        BoldArrow(c, 16, 16, 30, 16, RED, 3, 5);
    });
}

Canvas CreditRates() {
    return Button([](Canvas& c) {
        Percent(c, 4, 6, RED);
        CoinStack(c, 23, 27, 6);
    });
}

Canvas CurrencyRate() {
    return Button([](Canvas& c) {
        Banknote(c, 3, 11, 18, 11);
        c.Poly({{23, 12}, {29, 12}, {26, 5}}, LGREEN);
        c.Poly({{23, 19}, {29, 19}, {26, 26}}, RED);
    });
}

Canvas GoodsPrices() {
    return Button([](Canvas& c) {
        Crate(c, 4, 10, 17, 17);
        PriceTag(c, 14, 4, YELLOW);
        c.HLine(20, 26, 8, BLACK);
        c.HLine(20, 24, 10, BLACK);
    });
}

Canvas LotsOffered() {
    return Button([](Canvas& c) {
        Crate(c, 3, 9, 16, 16);
        PriceTag(c, 15, 4, YELLOW);
        BoldArrow(c, 18, 25, 30, 25, LGREEN, 3, 4);
    });
}

Canvas LotsWanted() {
    return Button([](Canvas& c) {
        // A crate drawn in dashes (not there yet) and money waiting for it.
        for (int i = 0; i < 16; i += 3) {
            // A step of 3 divides the side of 15, so the last dots fall on the corner at (29, 20)
            // and the square closes. Six dots mark each side, from 14 to 29 across and from 5 to
            // 20 down.
            c.Set(14 + i, 5, BLACK), c.Set(14 + i, 20, BLACK);
            c.Set(14, 5 + i, BLACK), c.Set(29, 5 + i, BLACK);
        }
        CoinStack(c, 8, 27, 5);
        BoldArrow(c, 13, 25, 22, 25, YELLOW, 3, 4);
    });
}

}  // namespace

// ---- City emblems ----

Canvas CityEmblem(const Kit&, int city, int w, int h) {
    // LGREY serves as both face and key, so there is no recolouring afterwards, and a design that
    // used LGREY would be taken for background.
    Canvas c(w, h, LGREY);
    const int sx = (w - 27) / 2, sy = (h - 29) / 2;
    // Designs are laid out in the shield's own 27 x 29 grid and this shifts them to its place,
    // which lets one drawing serve two sizes. A 33 x 33 canvas puts the shield at (3, 2), one of
    // 36 x 33 at (4, 2).
    auto at = [&](int x, int y) { return Pt{sx + x, sy + y}; };
    Paint field;
    // City 5, like a number out of range, falls to the default in this switch and in the one
    // below, so a new city needs a case in both. The field is chosen apart from the design because
    // the shield has to be painted first.
    switch (city) {
        case 0: field = Paint(GREEN, LGREEN, 3); break;
        case 1: field = Paint(BLUE, NAVY, 4); break;
        case 2: field = Paint(RED, DRED, 4); break;
        case 3: field = Paint(NAVY, BLUE, 3); break;
        case 4: field = Paint(PURPLE, MAGENTA, 3); break;
        default: field = Paint(RED, DRED, 2); break;
    }
    Shield(c, sx, sy, 27, 29, field);
    const Paint gold(YELLOW, ORANGE, 4);
    switch (city) {
        case 0: {  // Пенза: a sheaf of wheat
            Pt b = at(13, 23);
            for (int dx : {-6, -3, 0, 3, 6}) {
                // dx / 3 turns the spread of -6 to 6 into -2 to 2 at the foot, so the stalks fan
                // out from a narrow bundle. The red band comes after them to lie across the front.
                c.Line(b.x + dx / 3, b.y, b.x + dx, b.y - 12, Paint(YELLOW, ORANGE, 8));
                c.Ellipse(b.x + dx, b.y - 15, 1, 3, YELLOW);
                c.Set(b.x + dx, b.y - 19, ORANGE);
            }
            for (int dx : {-3, 3}) c.Line(b.x, b.y, b.x + dx, b.y + 1, Paint(YELLOW, ORANGE, 8));
            c.HLine(b.x - 3, b.x + 3, b.y - 6, RED);
            c.HLine(b.x - 3, b.x + 3, b.y - 5, DRED);
            break;
        }
        case 1: {  // Тамбург: an anchor over the waves
            Pt a = at(13, 4);
            c.Disc(a.x, a.y + 2, 2, WHITE);
            c.Set(a.x, a.y + 2, Paint(BLUE).a);
            c.Rect(a.x - 1, a.y + 4, 3, 14, WHITE);
            c.Rect(a.x - 5, a.y + 7, 11, 2, WHITE);
            for (int x = -7; x <= 7; ++x) {
                int y = a.y + 18 - int(std::sqrt(std::max(0, 49 - x * x)) * 0.6);
                c.Set(a.x + x, y, WHITE);
                c.Set(a.x + x, y + 1, WHITE);
            }
            c.Poly({{a.x - 9, a.y + 14}, {a.x - 6, a.y + 13}, {a.x - 7, a.y + 16}}, WHITE);
            c.Poly({{a.x + 9, a.y + 14}, {a.x + 6, a.y + 13}, {a.x + 7, a.y + 16}}, WHITE);
            for (int x = 3; x < 24; ++x) c.Set(sx + x, sy + 21 + (x / 2) % 2, CYAN);
            break;
        }
        case 2: {  // Б. Банкировка: a golden key and coins
            Pt k = at(8, 8);
            c.Disc(k.x, k.y, 4, gold);
            c.Disc(k.x, k.y, 1, Paint(RED).a);
            c.ThickLine(k.x + 3, k.y + 3, k.x + 13, k.y + 13, 2, gold);
            c.Rect(k.x + 9, k.y + 12, 2, 3, YELLOW);
            c.Rect(k.x + 12, k.y + 9, 3, 2, YELLOW);
            Coin(c, sx + 20, sy + 8, 3);
            Coin(c, sx + 7, sy + 19, 3);
            break;
        }
        case 3: {  // Санкт-Брокерск: the broker's golden bull
            Pt b = at(13, 12);
            c.Ellipse(b.x, b.y + 2, 6, 6, gold);
            // Horns, nostrils, eyes and ears lie at equal distances left and right of b.x; move
            // one and its partner has to follow. The right ear starts at 7, not 8, because a
            // rectangle is given by its left side.
            c.Poly({{b.x - 6, b.y - 1}, {b.x - 11, b.y - 6}, {b.x - 8, b.y + 1}}, WHITE);
            c.Poly({{b.x + 6, b.y - 1}, {b.x + 11, b.y - 6}, {b.x + 8, b.y + 1}}, WHITE);
            c.Ellipse(b.x, b.y + 7, 4, 2, ORANGE);
            c.Set(b.x - 2, b.y + 7, BLACK), c.Set(b.x + 2, b.y + 7, BLACK);
            c.Set(b.x - 3, b.y + 1, BLACK), c.Set(b.x + 3, b.y + 1, BLACK);
            c.Rect(b.x - 8, b.y + 1, 2, 2, YELLOW);
            c.Rect(b.x + 7, b.y + 1, 2, 2, YELLOW);
            break;
        }
        case 4: {  // Имперск: a crown
            Pt k = at(4, 8);
            // Three points, at columns 0, 9 and 18, the middle one two rows higher. The white
            // pearls painted last sit one row above them, so moving a point means moving its
            // pearl.
            c.Poly({{k.x, k.y + 12},
                    {k.x, k.y},
                    {k.x + 5, k.y + 6},
                    {k.x + 9, k.y - 2},
                    {k.x + 13, k.y + 6},
                    {k.x + 18, k.y},
                    {k.x + 18, k.y + 12}},
                   gold);
            c.Rect(k.x, k.y + 12, 19, 3, YELLOW);
            c.Disc(k.x + 9, k.y + 8, 1, RED);
            c.Disc(k.x + 4, k.y + 9, 1, CYAN);
            c.Disc(k.x + 14, k.y + 9, 1, CYAN);
            c.Set(k.x, k.y - 1, WHITE), c.Set(k.x + 9, k.y - 3, WHITE), c.Set(k.x + 18, k.y - 1, WHITE);
            break;
        }
        default: {  // Столицыно: the tower with a star
            Pt t = at(13, 4);
            c.Rect(t.x - 4, t.y + 8, 9, 14, WHITE);
            c.Poly({{t.x - 4, t.y + 8}, {t.x, t.y + 1}, {t.x + 4, t.y + 8}}, Paint(GREEN, LGREEN, 4));
            c.Rect(t.x - 6, t.y + 14, 13, 8, WHITE);
            for (int x = t.x - 6; x <= t.x + 6; x += 3) c.Rect(x, t.y + 12, 2, 2, WHITE);
            // Gate and window follow the white walls and roof, which would otherwise paint over
            // them.
            c.Rect(t.x - 1, t.y + 17, 3, 5, DRED);
            c.Rect(t.x - 1, t.y + 10, 3, 3, NAVY);
            c.Set(t.x, t.y - 2, YELLOW);
            c.HLine(t.x - 2, t.x + 2, t.y - 1, YELLOW);
            c.Set(t.x - 1, t.y, YELLOW), c.Set(t.x + 1, t.y, YELLOW);
            break;
        }
    }
    // Outline everything drawn on the face, then the button edges.
    c.OutlineAround(LGREY, BLACK, 1, 1, w - 2, h - 2);
    c.Frame(0, 0, w, h, BLACK);
    c.HLine(1, w - 2, 1, WHITE);
    c.VLine(1, 1, h - 2, WHITE);
    c.HLine(1, w - 2, h - 2, DGREY);
    c.VLine(w - 2, 1, h - 2, DGREY);
    return c;
}

Pictures Icons(const Kit& k) {
    Pictures out;
    // add appends the extension, so names below go without it. Canvases are moved into the list,
    // and a picture used in several bars, such as Help, is drawn again for each.
    auto add = [&](const std::string& name, Canvas c) { out.push_back({name + ".bmp", std::move(c)}); };
    // The street.
    add("menu11", AboutAuthors());
    add("menu12", Walk(false));
    add("menu13", Walk(true));
    add("menu14", Status());
    add("menu15", Sound(true));
    // The switch needs two pictures, and this one stands outside the menu numbering, which goes on
    // with menu16.
    add("soundoff", Sound(false));
    add("menu16", BankIcon());
    add("menu17", WarehouseIcon());
    add("menu18", TransportIcon());
    add("menu19", PostIcon());
    add("menu110", AgencyIcon());
    add("menu111", ExchangeIcon());
    add("menu112", ExitMenuIcon());
    add("menu113", Help());
    // The exchange.
    add("menus1", Buy());
    add("menus2", Sell());
    add("menus3", Clearance());
    add("menus4", Help());
    // The bank.
    add("menub1", Safe(1));
    add("menub2", Safe(-1));
    add("menub3", Credit());
    add("menub4", Currency(true));
    add("menub5", Currency(false));
    add("menub6", Transfer(true));
    add("menub7", Transfer(false));
    add("menub8", Help());
    // The warehouse.
    add("menud1", Store(true));
    add("menud2", Store(false));
    add("menud3", Insure(false));
    add("menud4", Help());
    // The travel map.
    add("menum1", CarIcon());
    add("menum2", TrainIcon());
    add("menum3", PlaneIcon());
    add("menum4", Fares());
    add("menum5", Insure(true));
    add("menum6", Help());
    // The player's status.
    add("menua1", YourLots());
    add("menua2", HistoryChart());
    add("menua3", SkipWeek());
    add("menua4", Help());
    // The exit menu.
    add("menue1", SaveLoad(true));
    add("menue2", SaveLoad(false));
    add("menue3", PrintIcon());
    add("menue4", EndGame());
    add("menue5", Help());
    // City information.
    add("menuv1", WarehouseIcon());
    add("menuv2", BankIcon());
    add("menuv3", ExchangeIcon());
    add("menuv4", Help());
    // The cities.
    for (int i = 0; i < 6; ++i) add("menui" + std::to_string(i + 1), CityEmblem(k, i, kI, kI));
    // The analytics agency.
    add("menuc1", CreditRates());
    add("menuc2", CurrencyRate());
    add("menuc3", GoodsPrices());
    add("menuc4", Help());
    // Exchange information.
    add("menul1", LotsOffered());
    add("menul2", LotsWanted());
    return out;
}

}  // namespace art

namespace art {

namespace {

// Draws the same raised edge as Button but takes the size from the canvas, so it fits the 36 x 35
// and 52 x 68 pictures alike. It belongs at the end, since it overwrites the outer two pixels on
// each side.
void Plate(Canvas& c) {
    const int w = c.W(), h = c.H();
    c.Frame(0, 0, w, h, BLACK);
    c.HLine(1, w - 2, 1, WHITE);
    c.VLine(1, 1, h - 2, WHITE);
    c.HLine(1, w - 2, h - 2, DGREY);
    c.VLine(w - 2, 1, h - 2, DGREY);
}

Canvas Fortune() {
    // Same method as Button at another size: key, symbol, outline, recolour, edge. The outline
    // area of 32 x 31 from (2, 2) ends at (33, 32), next to the dark edges at column 34 and row
    // 33.
    Canvas c(36, 35, MAGENTA);
    // A fat money bag with coins spilling out.
    c.Ellipse(16, 21, 11, 10, Paint(ORANGE, DRED, 5));
    c.Poly({{11, 11}, {21, 11}, {19, 7}, {13, 7}}, Paint(ORANGE, DRED, 5));
    c.Poly({{10, 3}, {22, 3}, {19, 7}, {13, 7}}, Paint(ORANGE, DRED, 4));
    c.HLine(12, 20, 8, RED);
    c.HLine(12, 20, 9, DRED);
    c.Disc(16, 21, 5, YELLOW);
    c.Disc(16, 21, 3, ORANGE);
    c.Set(14, 19, WHITE);
    c.Set(9, 16, Paint(ORANGE, YELLOW, 8).At(9, 16));
    for (auto [x, y] : {std::pair{28, 28}, {31, 25}, {26, 24}}) {
        c.Disc(x, y, 3, ORANGE);
        c.Disc(x - 1, y - 1, 2, YELLOW);
    }
    c.OutlineAround(MAGENTA, BLACK, 2, 2, 32, 31);
    c.Recolour(0, 0, 36, 35, MAGENTA, LGREY);
    Plate(c);
    return c;
}

Canvas Dollars() {
    Canvas c(36, 35, MAGENTA);
    // A wad of hard-currency notes with a band round it.
    for (int i = 0; i < 4; ++i) {
        // Notes are stacked upwards: y goes 22, 18, 14, 10 while x moves right by one. A later
        // note leaves the last four rows of the one before in view, and the black line on row y +
        // 9 keeps those strips apart.
        int y = 22 - i * 4, x = 4 + i;
        c.Rect(x, y, 26, 10, Paint(LGREEN, GREEN, 6));
        c.Frame(x, y, 26, 10, GREEN);
        c.Frame(x + 2, y + 2, 22, 6, Paint(GREEN, LGREEN, 4));
        c.Disc(x + 13, y + 5, 2, Paint(LGREEN, WHITE, 8));
        c.HLine(x, x + 25, y + 9, BLACK);
    }
    // The band has to wait until the four notes are down, as it crosses the whole pile.
    c.Rect(15, 8, 6, 24, WHITE);
    c.VLine(15, 8, 31, LGREY);
    c.OutlineAround(MAGENTA, BLACK, 2, 2, 32, 31);
    c.Recolour(0, 0, 36, 35, MAGENTA, LGREY);
    Plate(c);
    return c;
}

Canvas Crime() {
    const int w = 52, h = 68;
    Canvas c(w, h);
    // A robber slinking off under a street lamp at night.
    c.VGradient(0, 0, w, h - 12, BLACK, NAVY, 4, 16);
    c.Rect(0, h - 12, w, 12, Paint(DGREY, BLACK, 6));
    c.HLine(0, w - 1, h - 12, LGREY);
    // The star places come from a formula, not from chance, so the picture is the same on each
    // run. i 4 gives 68 % 52 = 16 and 44 % 30 + 2 = 16. Rows stay within 2 to 31, above the
    // pavement that starts at 56.
    for (int i = 0; i < 9; ++i) c.Set((i * 17) % w, (i * 11) % 30 + 2, WHITE);
    c.Rect(42, 10, 2, h - 18, BLACK);
    c.Rect(38, 8, 10, 3, DGREY);
    c.Rect(39, 11, 8, 3, YELLOW);
    c.Poly({{39, 14}, {47, 14}, {52, 56}, {33, 56}}, Paint(NAVY, YELLOW, 2));
    // The robber gets a layer of his own because the street has no single background colour to
    // outline against. On this layer MAGENTA means empty: the outline follows the figure alone,
    // and Blit is given the same colour to leave the street showing.
    Canvas f(w, h, MAGENTA);
    // Legs in a stride.
    f.ThickLine(20, 42, 14, 57, 4, BLACK);
    f.ThickLine(23, 42, 29, 57, 4, BLACK);
    f.Rect(10, 56, 7, 3, DGREY);
    f.Rect(28, 56, 7, 3, DGREY);
    // Striped jumper.
    f.Poly({{14, 24}, {28, 24}, {27, 43}, {15, 43}}, WHITE);
    // Stripes come before the arms, which therefore stay plain white over the jumper.
    for (int y = 26; y < 43; y += 3) f.HLine(14, 28, y, BLACK);
    f.ThickLine(15, 26, 8, 36, 3, WHITE);
    f.ThickLine(27, 26, 33, 34, 3, WHITE);
    // Head with the mask and the cap.
    f.Disc(21, 17, 6, Skin());
    f.Rect(15, 14, 13, 4, BLACK);
    f.Rect(17, 15, 2, 2, WHITE);
    f.Rect(23, 15, 2, 2, WHITE);
    f.Rect(15, 9, 13, 4, DGREY);
    f.Rect(21, 12, 9, 2, DGREY);
    f.HLine(19, 23, 21, DRED);
    // The loot.
    f.Ellipse(7, 38, 7, 8, Paint(LGREY, WHITE, 4));
    f.Rect(5, 29, 4, 3, LGREY);
    f.Disc(7, 39, 3, YELLOW);
    f.Set(7, 39, ORANGE);
    f.Rect(32, 32, 3, 3, Skin());
    f.OutlineAround(MAGENTA, BLACK, 0, 0, w, h);
    c.Blit(f, 0, 0, MAGENTA);
    Plate(c);
    return c;
}

Canvas Tornado() {
    const int w = 52, h = 68;
    // There is no key and no outline pass here: the sky is a gradient, so the rings, the roof and
    // the crates get a black rim of their own as they are painted.
    Canvas c(w, h);
    // A twister tearing the roof off a warehouse.
    c.VGradient(0, 0, w, h, DGREY, LGREY, 2, 12);
    c.Ellipse(26, 6, 30, 8, Paint(DGREY, BLACK, 6));
    // The funnel: rings of wind, narrowing and swaying towards the ground.
    for (int y = 52; y >= 8; y -= 4) {
        // t is 1 at the ground ring (y 52) and 0 at the top one (y 8). Half the width goes from 3
        // to 24, so the funnel opens upwards, and the limit of the sway grows from 2.5 to 5
        // pixels. At y 52 the centre is 26 + 2 - 3 = 25. Working from the ground up lets a wider
        // ring cover the one beneath.
        double t = (y - 8) / 44.0;
        int hw = int(21 * (1 - t) + 3);
        int cx = 26 + int(std::sin(y * 0.16) * 5 * (1 - t * 0.5)) - int(t * 3);
        int ry = std::max(2, hw / 5);
        c.Ellipse(cx, y, hw + 1, ry + 1, BLACK);
        c.Ellipse(cx, y, hw, ry, Paint(LGREY, DGREY, 5));
        // A highlight along the upper left of the ring, shaped as a parabola. For hw 24 and ry 4
        // it runs from y - 1 at x -23 to y - 4 at x -1.
        for (int x = -hw + 1; x < 0; ++x) c.Set(cx + x, y - ry + (x * x * ry) / (hw * hw + 1), WHITE);
    }
    // The warehouse with its roof flying.
    c.Rect(4, 52, 44, 14, Brick());
    c.Frame(4, 52, 44, 14, BLACK);
    c.Rect(20, 56, 10, 10, BLACK);
    c.Poly({{30, 36}, {46, 30}, {49, 34}, {33, 40}}, LGREY);
    c.PolyOutline({{30, 36}, {46, 30}, {49, 34}, {33, 40}}, BLACK);
    // Goods in the air.
    for (auto [x, y, s] : {std::array<int, 3>{6, 20, 6}, {40, 16, 5}, {10, 38, 5}, {42, 44, 4}}) {
        c.Rect(x, y, s, s, Paint(ORANGE, DRED, 6));
        c.Frame(x, y, s, s, BLACK);
    }
    // A flash of lightning.
    c.Line(44, 4, 38, 12, YELLOW);
    c.Line(38, 12, 42, 12, YELLOW);
    c.Line(42, 12, 36, 22, YELLOW);
    Plate(c);
    return c;
}

}  // namespace

Pictures SmallPictures(const Kit& k) {
    Pictures out;
    // City numbers start at 0 and file names at 1, so city 0 becomes 1.bmp. The emblem is the one
    // from the bar, redrawn on a 36 x 33 canvas instead of being scaled.
    for (int i = 0; i < 6; ++i) out.push_back({std::to_string(i + 1) + ".bmp", CityEmblem(k, i, 36, 33)});
    out.push_back({"fortune.bmp", Fortune()});
    out.push_back({"dollars.bmp", Dollars()});
    out.push_back({"crime.bmp", Crime()});
    out.push_back({"tornado.bmp", Tornado()});
    return out;
}

}  // namespace art
