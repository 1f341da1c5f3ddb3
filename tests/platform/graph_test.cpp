#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <thread>
#include <vector>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "tests/support/scratch.h"

namespace {

using gr::Handle;

Handle Brush(Handle dc, gr::Colour c) {
    Handle b = gr::CreateSolidBrush(c);
    gr::SelectObject(dc, b);
    return b;
}

// The set pixels of colour c in a screen area, as a string of rows.
std::string Picture(int x0, int y0, int x1, int y1) {
    std::string s;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) s += video::GetPixel(x, y) ? "#" : ".";
        s += "\n";
    }
    return s;
}

// The colour indices of a screen area, one hex digit a pixel.
std::string Indices(int x0, int y0, int x1, int y1) {
    std::string s;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) s += "0123456789abcdef"[video::GetPixel(x, y)];
    return s;
}

int CountColour(int colour, int x0 = 0, int y0 = 0, int x1 = 640, int y1 = 819) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += video::GetPixel(x, y) == colour;
    return n;
}

TEST(Drawing, BarAndFrameExcludeRightAndBottom) {
    Handle dc = gr::testing::Reset();
    Brush(dc, gr::RGB(255, 255, 255));
    gr::Bar(dc, 2, 1, 6, 3);
    EXPECT_EQ(CountColour(15), 8);
    EXPECT_EQ(video::GetPixel(2, 1), 15);
    EXPECT_EQ(video::GetPixel(5, 2), 15);
    EXPECT_EQ(video::GetPixel(6, 2), 0);
    EXPECT_EQ(video::GetPixel(5, 3), 0);

    video::Reset();
    gr::Rect r;
    gr::SetRect(r, 0, 0, 8, 6);
    gr::FrameRect(dc, r, 2, 1);
    EXPECT_EQ(Picture(0, 0, 9, 7),
              "########.\n"
              "##....##.\n"
              "##....##.\n"
              "##....##.\n"
              "##....##.\n"
              "########.\n"
              ".........\n");
}

// A bar, and an inversion, over a speckled screen change exactly their own
// pixels: at every alignment of both ends, for widths about the sizes that
// the screen's rows are written in, up to the right edge and across whole rows.
TEST(Drawing, BarsAndInversionsChangeExactlyTheirPixels) {
    Handle dc = gr::testing::Reset();
    constexpr int kY0 = 3, kY1 = 7;  // the block's rows; one more above and below is checked
    std::vector<int> x0s(18);
    std::iota(x0s.begin(), x0s.end(), 0);
    x0s.insert(x0s.end(), {61, 127, 383, 505, 511, 512, 513, 519, 600, 623, 624, 625, 632, 639});
    const int widths[] = {1,   2,   7,   8,   9,   15,  16,  17,  120, 121, 127, 128,
                          129, 135, 136, 137, 248, 255, 256, 257, 263, 271, 300, 640};
    // Colours that set and clear every plane in turn.
    const gr::Colour colours[] = {
        gr::RGB(255, 255, 255), 0, gr::RGB(128, 0, 128), gr::RGB(0, 255, 0), gr::RGB(255, 0, 0), gr::RGB(0, 128, 128)};
    uint32_t seed = 12345;
    int cases = 0;
    Handle brush = 0;
    for (int x0 : x0s)
        for (int w : widths)
            for (bool invert : {false, true}) {
                const int x1 = std::min(x0 + w, 640);
                const gr::Colour rgb = colours[cases % 6];
                const int colour = video::NearestIndex(rgb);
                std::vector<int> want;
                for (int y = kY0 - 1; y <= kY1; ++y)
                    for (int x = 0; x < 640; ++x) {
                        seed = seed * 1103515245u + 12345u;
                        const int c = int(seed >> 20) & 15;
                        video::SetPixel(x, y, c);
                        const bool inside = y >= kY0 && y < kY1 && x >= x0 && x < x1;
                        want.push_back(!inside ? c : invert ? c ^ 15 : colour);
                    }
                if (invert) {
                    gr::PatBlt(dc, x0, kY0, x1 - x0, kY1 - kY0, gr::DstInvert);
                } else {
                    gr::DeleteObject(brush);
                    brush = Brush(dc, rgb);
                    gr::Bar(dc, x0, kY0, x1, kY1);
                }
                std::vector<int> got;
                for (int y = kY0 - 1; y <= kY1; ++y)
                    for (int x = 0; x < 640; ++x) got.push_back(video::GetPixel(x, y));
                ASSERT_EQ(got, want) << (invert ? "inversion" : "bar") << " of " << x0 << ".." << x1;
                ++cases;
            }
}

// Nested frames in one call come out as the same frames drawn one by one:
// at every alignment, with sides wider than a byte, clipped by the viewport,
// on the screen and in a bitmap.
TEST(Drawing, NestedFramesInOneCallMatchFramesOneByOne) {
    auto colours = [](int x0, int y0, int x1, int y1) {
        std::vector<int> v;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) v.push_back(video::GetPixel(x, y));
        return v;
    };
    for (bool toBitmap : {false, true})
        for (int x = 0; x < 8; ++x)
            for (int f : {1, 3, 9}) {
                Handle screen = gr::testing::Reset();
                const Handle brushes[] = {gr::CreateSolidBrush(gr::RGB(0, 0, 128)), gr::CreateSolidBrush(0),
                                          gr::CreateSolidBrush(gr::RGB(192, 192, 192)),
                                          gr::CreateSolidBrush(gr::RGB(255, 255, 0))};
                std::vector<gr::FrameRing> rings;
                gr::Rect r;
                gr::SetRect(r, x, 5, x + 90, 70);
                rings.push_back({r, 2 * f, 2 * f, brushes[0]});
                rings.push_back({r, 1, 1, brushes[1]});
                gr::InflateRect(r, -f, -f);
                rings.push_back({r, 1, 1, brushes[1]});
                rings.push_back({r, f, f + 1, brushes[2]});
                gr::InflateRect(r, -2, -2);
                rings.push_back({r, 20, 1, brushes[3]});  // sides wider than a byte
                Handle mem = gr::CreateDC();
                gr::SelectObject(mem, gr::CreateCompatibleBitmap(mem, 120, 80));
                Handle dc = toBitmap ? mem : screen;
                for (int pass = 0; pass < 2; ++pass) {
                    const int oy = pass ? 200 : 0, vy = toBitmap ? 0 : oy;
                    gr::SetViewPort(dc, 0, vy, 100, vy + 60, true);  // cuts the frames' bottoms
                    if (pass == 0) {
                        gr::FrameRects(dc, rings);
                    } else {
                        for (const gr::FrameRing& g : rings) {
                            gr::SelectObject(dc, g.brush);
                            gr::FrameRect(dc, g.r, g.w, g.h);
                        }
                    }
                    if (toBitmap) {
                        gr::BitBlt(screen, 0, 400 + oy, 120, 80, mem, 0, 0, gr::SrcCopy);
                        gr::PatBlt(mem, 0, 0, 120, 80, gr::Blackness);
                    }
                }
                const int at = toBitmap ? 400 : 0;
                EXPECT_GT(CountColour(14, 0, at, 120, at + 80), 100);
                EXPECT_EQ(colours(0, at, 120, at + 80), colours(0, at + 200, 120, at + 280))
                    << "bitmap " << toBitmap << " x " << x << " f " << f;
            }
}

TEST(Drawing, LinesIncludeBothEndsAndRectanglesDoNot) {
    Handle dc = gr::testing::Reset();
    gr::SetLineColor(dc, gr::RGB(255, 255, 255));
    gr::Line(dc, 0, 0, 5, 2);
    EXPECT_EQ(Picture(0, 0, 7, 3),
              "##.....\n"
              "..##...\n"
              "....##.\n");
    video::Reset();
    gr::Line(dc, 3, 2, 3, 0);
    EXPECT_EQ(Picture(0, 0, 5, 4),
              "...#.\n"
              "...#.\n"
              "...#.\n"
              ".....\n");
    video::Reset();
    gr::Rectangle(dc, 1, 1, 5, 4);
    EXPECT_EQ(Picture(0, 0, 6, 5),
              "......\n"
              ".####.\n"
              ".#..#.\n"
              ".####.\n"
              "......\n");
}

// A circle is as wide as it is tall on the screen: r pixels across, about
// 0.73 r rows up and down, and its outline has no gaps.
TEST(Drawing, CircleIsRoundAsShown) {
    Handle dc = gr::testing::Reset();
    gr::SetLineColor(dc, gr::RGB(255, 255, 0));
    gr::Circle(dc, 100, 100, 40);
    EXPECT_EQ(video::GetPixel(140, 100), 14);
    EXPECT_EQ(video::GetPixel(60, 100), 14);
    EXPECT_EQ(video::GetPixel(100, 71), 14);
    EXPECT_EQ(video::GetPixel(100, 129), 14);
    EXPECT_EQ(video::GetPixel(100, 100), 0);
    EXPECT_EQ(CountColour(14, 0, 0, 640, 70), 0);
    // Every set pixel touches another set pixel (8-connected outline).
    for (int y = 60; y < 140; ++y)
        for (int x = 50; x < 150; ++x) {
            if (video::GetPixel(x, y) != 14) continue;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && video::GetPixel(x + dx, y + dy) == 14;
            EXPECT_GE(neighbours, 2) << x << "," << y;
        }
}

// Coordinates are relative to the viewport's origin; a clipping viewport
// keeps everything inside it, right and bottom excluded.
TEST(Drawing, ViewportOriginAndClipping) {
    Handle dc = gr::testing::Reset();
    Brush(dc, gr::RGB(255, 255, 255));
    gr::SetViewPort(dc, 100, 50, 110, 60, true);
    gr::Bar(dc, -20, -20, 200, 200);
    EXPECT_EQ(CountColour(15), 100);
    EXPECT_EQ(video::GetPixel(100, 50), 15);
    EXPECT_EQ(video::GetPixel(109, 59), 15);
    EXPECT_EQ(video::GetPixel(110, 55), 0);
    gr::Rect v;
    gr::GetViewPort(dc, v);
    EXPECT_EQ(v.left, 100);
    EXPECT_EQ(v.bottom, 60);

    // Lines, text and pixels clip the same way.
    video::Reset();
    gr::SetLineColor(dc, gr::RGB(255, 255, 255));
    gr::Line(dc, -50, 5, 50, 5);
    gr::SetTextColor(dc, gr::RGB(255, 255, 255));
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetBkColor(dc, gr::RGB(255, 255, 255));
    gr::OutTextXY(dc, 5, -6, "WWWW");
    gr::SetPixelColor(dc, 10, 0, gr::RGB(255, 255, 255));
    EXPECT_EQ(CountColour(15, 0, 0, 100, 819) + CountColour(15, 110, 0, 640, 819), 0);
    EXPECT_EQ(CountColour(15, 100, 0, 110, 50) + CountColour(15, 100, 60, 110, 819), 0);
    EXPECT_EQ(CountColour(15, 100, 55, 110, 56), 10);

    // Without clipping only the origin moves.
    video::Reset();
    gr::SetViewPort(dc, 100, 50, 110, 60, false);
    gr::Bar(dc, 0, 0, 20, 1);
    EXPECT_EQ(CountColour(15, 100, 50, 120, 51), 20);
}

TEST(Bitmaps, DrawingGoesToTheSelectedBitmap) {
    Handle screen = gr::testing::Reset();
    Handle mem = gr::CreateDC();
    Handle bmp = gr::CreateCompatibleBitmap(mem, 30, 20);
    ASSERT_NE(bmp, 0);
    gr::TBitmap info;
    EXPECT_EQ(gr::GetObject(bmp, 14, info), 14);
    EXPECT_EQ(info.bmWidth, 30);
    EXPECT_EQ(info.bmHeight, 20);
    EXPECT_EQ(gr::SelectObject(mem, bmp), 0);
    Brush(mem, gr::RGB(255, 0, 0));
    gr::Bar(mem, -5, -5, 100, 100);  // clipped to the bitmap
    EXPECT_EQ(CountColour(12), 0);   // nothing on the screen
    gr::BitBlt(screen, 200, 100, 30, 20, mem, 0, 0, gr::SrcCopy);
    EXPECT_EQ(CountColour(12), 600);
    EXPECT_EQ(video::GetPixel(200, 100), 12);
    EXPECT_EQ(video::GetPixel(229, 119), 12);

    // Source rows past the bitmap's end are not copied (how a menu unrolls).
    video::Reset();
    gr::BitBlt(screen, 0, 0, 30, 20, mem, 0, 15, gr::SrcCopy);
    EXPECT_EQ(CountColour(12), 150);
    EXPECT_EQ(video::GetPixel(0, 4), 12);
    EXPECT_EQ(video::GetPixel(0, 5), 0);
}

// SrcInvert combines colour indices by exclusive or: twice restores.
TEST(Bitmaps, SrcInvertIsXorOfIndices) {
    Handle screen = gr::testing::Reset();
    Brush(screen, gr::RGB(0, 170, 170));  // index 3
    gr::Bar(screen, 0, 0, 16, 8);
    Handle mem = gr::CreateDC();
    Handle bmp = gr::CreateCompatibleBitmap(mem, 16, 8);
    gr::SelectObject(mem, bmp);
    Brush(mem, gr::RGB(170, 0, 170));  // index 5
    gr::Bar(mem, 0, 0, 8, 8);
    gr::BitBlt(screen, 0, 0, 16, 8, mem, 0, 0, gr::SrcInvert);
    EXPECT_EQ(video::GetPixel(0, 0), 3 ^ 5);
    EXPECT_EQ(video::GetPixel(8, 0), 3);
    gr::BitBlt(screen, 0, 0, 16, 8, mem, 0, 0, gr::SrcInvert);
    EXPECT_EQ(CountColour(3, 0, 0, 16, 8), 128);

    gr::PatBlt(screen, 0, 0, 4, 1, gr::DstInvert);
    EXPECT_EQ(video::GetPixel(0, 0), 12);
    EXPECT_EQ(video::GetPixel(4, 0), 3);
    gr::PatBlt(screen, 0, 0, 4, 1, gr::DstInvert);
    EXPECT_EQ(video::GetPixel(0, 0), 3);
    gr::PatBlt(screen, 0, 0, 2, 1, gr::Whiteness);
    EXPECT_EQ(video::GetPixel(1, 0), 15);
}

// Blocks move between the screen and bitmaps in every direction, and an
// overlapping copy on the screen reads its source before writing.
TEST(Bitmaps, BlitsBetweenScreenAndBitmaps) {
    Handle screen = gr::testing::Reset();
    for (int x = 0; x < 40; ++x) video::SetPixel(x, 10, x % 16);
    Handle a = gr::CreateDC(), b = gr::CreateDC();
    gr::SelectObject(a, gr::CreateCompatibleBitmap(a, 40, 1));
    gr::SelectObject(b, gr::CreateCompatibleBitmap(b, 40, 1));
    gr::BitBlt(a, 0, 0, 40, 1, screen, 0, 10, gr::SrcCopy);  // screen -> bitmap
    gr::BitBlt(b, 0, 0, 40, 1, a, 0, 0, gr::SrcCopy);        // bitmap -> bitmap
    gr::BitBlt(screen, 0, 20, 40, 1, b, 0, 0, gr::SrcCopy);  // bitmap -> screen
    for (int x = 0; x < 40; ++x) EXPECT_EQ(video::GetPixel(x, 20), x % 16);
    gr::BitBlt(screen, 5, 10, 40, 1, screen, 0, 10, gr::SrcCopy);  // overlapping, to the right
    for (int x = 5; x < 45; ++x) EXPECT_EQ(video::GetPixel(x, 10), (x - 5) % 16) << x;
    // Source coordinates are absolute, destination ones relative to the viewport.
    gr::SetViewPort(screen, 300, 300, 400, 320, true);
    gr::BitBlt(screen, 0, 0, 40, 1, screen, 0, 20, gr::SrcCopy);
    EXPECT_EQ(video::GetPixel(303, 300), 3);
    // Into the second page, beyond the visible rows.
    gr::SetViewPort(screen, 0, 0, 640, 819, false);
    gr::BitBlt(screen, video::kPage1X, video::kPage1Y, 40, 1, screen, 0, 20, gr::SrcCopy);
    EXPECT_EQ(video::Plane(0)[32768], 0x55);  // indices 0..7: the lowest bit alternates
}

// Block copies at every alignment of source and destination within a plane
// byte, each raster operation, screen and bitmap either side, clipped by a
// viewport: every pixel as a pixel-by-pixel copy would leave it.
TEST(Bitmaps, EveryAlignmentAndOperationMatchesPixelByPixel) {
    struct Case {
        bool fromScreen, toScreen;
        uint32_t rop;
    };
    const Case cases[] = {
        {true, true, gr::SrcCopy},    {false, true, gr::SrcCopy},   {true, false, gr::SrcCopy},
        {true, true, gr::SrcInvert},  {false, true, gr::SrcInvert}, {true, true, gr::DstInvert},
        {false, true, gr::Whiteness}, {true, true, gr::Blackness},
    };
    uint32_t seed = 12345;
    auto noise = [&seed] { return int((seed = seed * 1103515245u + 12345u) >> 16) & 15; };
    for (const Case& c : cases) {
        for (int sx = 0; sx < 8; ++sx)
            for (int dx = 0; dx < 8; ++dx)
                for (int w : {1, 7, 9, 23, 64}) {
                    Handle screen = gr::testing::Reset();
                    for (int y : {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                  32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47})
                        for (int x = 0; x < 180; ++x) video::SetPixel(x, y, noise());
                    Handle mem = gr::CreateDC();
                    gr::SelectObject(mem, gr::CreateCompatibleBitmap(mem, 120, 30));
                    // The bitmap's pixels, from a noisy screen area.
                    gr::BitBlt(mem, 0, 0, 120, 30, screen, 0, 30, gr::SrcCopy);
                    auto bitmapPixel = [&](int x, int y) {
                        gr::BitBlt(screen, 300, 300, 1, 1, mem, x, y, gr::SrcCopy);
                        return video::GetPixel(300, 300);
                    };
                    std::vector<int> src(size_t(w) * 8), dst(size_t(w) * 8);
                    for (int j = 0; j < 8; ++j)
                        for (int i = 0; i < w; ++i) {
                            src[size_t(j) * w + i] =
                                c.fromScreen ? video::GetPixel(sx + i, 2 + j) : bitmapPixel(sx + i, 2 + j);
                            dst[size_t(j) * w + i] =
                                c.toScreen ? video::GetPixel(100 + dx + i, 10 + j) : bitmapPixel(40 + dx + i, 10 + j);
                        }
                    // The viewport cuts the destination's first column and last row.
                    const int ox = c.toScreen ? 100 : 40;
                    Handle to = c.toScreen ? screen : mem;
                    gr::SetViewPort(to, ox + dx + 1, 10, ox + dx + w, 17, true);
                    gr::BitBlt(to, -1, 0, w, 8, c.fromScreen ? screen : mem, sx, 2, c.rop);
                    gr::SetViewPort(to, 0, 0, c.toScreen ? 640 : 120, c.toScreen ? 819 : 30, false);
                    for (int j = 0; j < 8; ++j)
                        for (int i = 0; i < w; ++i) {
                            int want = dst[size_t(j) * w + i];
                            if (i > 0 && j < 7) {
                                const int v = src[size_t(j) * w + i];
                                want = c.rop == gr::SrcCopy     ? v
                                       : c.rop == gr::SrcInvert ? v ^ want
                                       : c.rop == gr::DstInvert ? want ^ 15
                                       : c.rop == gr::Whiteness ? 15
                                                                : 0;
                            }
                            const int got =
                                c.toScreen ? video::GetPixel(ox + dx + i, 10 + j) : bitmapPixel(ox + dx + i, 10 + j);
                            ASSERT_EQ(got, want)
                                << "rop " << c.rop << " screen " << c.fromScreen << c.toScreen << " sx " << sx << " dx "
                                << dx << " w " << w << " at " << i << "," << j;
                        }
                }
    }
}

// Text looks the same drawn on the screen and drawn into a bitmap copied to
// the screen, at every alignment, clipped, and with glyphs closer than their
// width.
TEST(Text, ScreenAndBitmapGlyphsAgreeAtEveryAlignment) {
    for (int extra : {0, 2, -3})
        for (int x = 0; x < 8; ++x) {
            Handle screen = gr::testing::Reset();
            Handle mem = gr::CreateDC();
            gr::SelectObject(mem, gr::CreateCompatibleBitmap(mem, 200, 20));
            for (Handle dc : {screen, mem}) {
                gr::SetTextColor(dc, gr::RGB(255, 255, 0));
                gr::SetBkMode(dc, gr::Transparent);
                gr::SetTextCharExtra(dc, extra);
                gr::SetViewPort(dc, 3, 2, 150, 11, true);  // cuts the first glyph and the lower rows
            }
            gr::OutTextXY(screen, x, 0, "Wq%#@mN");
            gr::OutTextXY(mem, x, 0, "Wq%#@mN");
            gr::SetViewPort(screen, 0, 0, 640, 819, false);
            gr::BitBlt(screen, 0, 100, 200, 20, mem, 0, 0, gr::SrcCopy);
            EXPECT_GT(CountColour(14, 0, 0, 200, 20), 40);
            EXPECT_EQ(Picture(0, 0, 200, 20), Picture(0, 100, 200, 120)) << "extra " << extra << " x " << x;
        }
}

// Text drawn onto the screen again looks as the same text drawn into a
// bitmap wherever it lands: moved by whole plane bytes or not, clipped,
// spaced, coloured or in a font of its own otherwise than before; short or
// as long as a line of a table.
TEST(Text, DrawnAgainLooksAsDrawnFirst) {
    Handle screen = gr::testing::Reset();
    Handle mem = gr::CreateDC();
    gr::SelectObject(mem, gr::CreateCompatibleBitmap(mem, 200, 20));
    Handle big = gr::LoadObject(1, gr::rtFont), small = gr::LoadObject(0, gr::rtFont);
    Handle black = gr::CreateSolidBrush(gr::RGB(0, 0, 0));
    struct Draw {
        int x, y, extra, clipRight;
        gr::Colour ink;
        Handle font;
        const char* text = "Wq%#@mN";
    };
    const gr::Colour yellow = gr::RGB(255, 255, 0), red = gr::RGB(255, 0, 0);
    const char* line = "  Wq%#@mN  W . q = % |";  // more than sixteen plane bytes wide
    const Draw draws[] = {
        {5, 2, 0, 200, yellow, small},   {5, 2, 0, 200, yellow, small},    {13, 2, 0, 200, yellow, small},
        {21, 5, 0, 200, red, small},     {6, 2, 0, 200, yellow, small},    {13, 2, 0, 41, yellow, small},
        {13, 2, 0, 200, yellow, small},  {13, 2, 2, 200, yellow, small},   {13, 2, 0, 200, yellow, big},
        {-3, -4, 0, 200, yellow, small}, {3, 2, 0, 200, red, small, line}, {3, 2, 0, 195, red, small, line},
    };
    for (const Draw& d : draws) {
        video::Reset();
        gr::SelectObject(mem, black);
        gr::Bar(mem, 0, 0, 200, 20);
        for (Handle dc : {screen, mem}) {
            gr::SelectObject(dc, d.font);
            gr::SetTextColor(dc, d.ink);
            gr::SetBkMode(dc, gr::Transparent);
            gr::SetTextCharExtra(dc, d.extra);
            gr::SetViewPort(dc, 0, 0, d.clipRight, 20, true);
            gr::OutTextXY(dc, d.x, d.y, d.text);
        }
        gr::SetViewPort(screen, 0, 0, 640, 819, false);
        gr::BitBlt(screen, 0, 100, 200, 20, mem, 0, 0, gr::SrcCopy);
        EXPECT_EQ(Indices(0, 0, 200, 20), Indices(0, 100, 200, 120))
            << "at " << d.x << "," << d.y << " extra " << d.extra << " clip " << d.clipRight;
    }
}

TEST(Text, MetricsOfBothFonts) {
    Handle dc = gr::testing::Reset();
    EXPECT_EQ(gr::TextHeight(dc, "W"), 12);
    EXPECT_EQ(gr::TextWidth(dc, "Ваше имя "_cp), 72);
    EXPECT_EQ(gr::TextWidth(dc, ""), 0);
    gr::SetTextCharExtra(dc, 2);
    EXPECT_EQ(gr::TextWidth(dc, "abc"), 30);
    gr::SetTextCharExtra(dc, 0);
    Handle f1 = gr::LoadObject(1, gr::rtFont);
    ASSERT_NE(f1, 0);
    gr::SelectObject(dc, f1);
    EXPECT_EQ(gr::TextHeight(dc, "W"), 16);
    EXPECT_EQ(gr::TextWidth(dc, "abc"), 24);
    // The context keeps a font whose handle is freed.
    gr::DeleteObject(f1);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(gr::TextHeight(dc, "W"), 16);
    EXPECT_EQ(gr::LoadObject(2, gr::rtFont), 0);
}

TEST(Text, GlyphsJustificationAndBackground) {
    Handle dc = gr::testing::Reset();
    gr::SetTextColor(dc, gr::RGB(255, 255, 255));
    gr::SetBkMode(dc, gr::Transparent);
    gr::OutTextXY(dc, 0, 0, "W");
    // The console face's W, without its empty top row.
    EXPECT_EQ(Picture(0, 0, 8, 12),
              "........\n"
              "#.....#.\n"
              "#.....#.\n"
              "#.....#.\n"
              "#.....#.\n"
              "#..#..#.\n"
              "#..#..#.\n"
              "#..#..#.\n"
              "#.#.#.#.\n"
              ".#...#..\n"
              "........\n"
              "........\n");
    // Opaque: the whole text cell takes the background colour.
    video::Reset();
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetBkColor(dc, gr::RGB(0, 0, 170));
    gr::OutTextXY(dc, 10, 10, "ab");
    EXPECT_EQ(CountColour(1) + CountColour(15), 16 * 12);
    EXPECT_EQ(video::GetPixel(9, 10), 0);
    EXPECT_EQ(video::GetPixel(26, 10), 0);
    // Centred and right-justified text, and a centred/bottom vertical position.
    video::Reset();
    gr::SetTextJustify(dc, gr::CenterText, gr::TopText);
    gr::OutTextXY(dc, 100, 0, "abcd");
    EXPECT_EQ(video::GetPixel(83, 0), 0);
    EXPECT_EQ(video::GetPixel(84, 0), 1);
    EXPECT_EQ(video::GetPixel(115, 0), 1);
    EXPECT_EQ(video::GetPixel(116, 0), 0);
    EXPECT_EQ(CountColour(1) + CountColour(15), 32 * 12);
    video::Reset();
    gr::SetTextJustify(dc, gr::RightText, gr::BottomText);
    gr::OutTextXY(dc, 100, 100, "ab");
    EXPECT_EQ(CountColour(1, 84, 88, 100, 100) + CountColour(15, 84, 88, 100, 100), 16 * 12);
    EXPECT_EQ(CountColour(1) + CountColour(15), 16 * 12);
}

// Box-drawing characters reach the edges of their cells where they have an
// arm, exactly in the middle (single) or one pixel either side (double), so
// that table borders join; they have no ink at an edge without an arm.
TEST(Text, BoxDrawingJoinsAcrossCells) {
    Handle dc = gr::testing::Reset();
    gr::SetTextColor(dc, gr::RGB(255, 255, 255));
    gr::SetBkMode(dc, gr::Transparent);
    struct Box {
        const char* ch;
        int up, down, left, right;
    };
    const Box boxes[] = {
        {"─", 0, 0, 1, 1}, {"│", 1, 1, 0, 0}, {"┌", 0, 1, 0, 1}, {"┐", 0, 1, 1, 0}, {"└", 1, 0, 0, 1},
        {"┘", 1, 0, 1, 0}, {"├", 1, 1, 0, 1}, {"┤", 1, 1, 1, 0}, {"┬", 0, 1, 1, 1}, {"┴", 1, 0, 1, 1},
        {"┼", 1, 1, 1, 1}, {"═", 0, 0, 2, 2}, {"║", 2, 2, 0, 0}, {"╒", 0, 1, 0, 2}, {"╓", 0, 2, 0, 1},
        {"╔", 0, 2, 0, 2}, {"╕", 0, 1, 2, 0}, {"╖", 0, 2, 1, 0}, {"╗", 0, 2, 2, 0}, {"╘", 1, 0, 0, 2},
        {"╙", 2, 0, 0, 1}, {"╚", 2, 0, 0, 2}, {"╛", 1, 0, 2, 0}, {"╜", 2, 0, 1, 0}, {"╝", 2, 0, 2, 0},
        {"╞", 1, 1, 0, 2}, {"╟", 2, 2, 0, 1}, {"╠", 2, 2, 0, 2}, {"╡", 1, 1, 2, 0}, {"╢", 2, 2, 1, 0},
        {"╣", 2, 2, 2, 0}, {"╤", 0, 1, 2, 2}, {"╥", 0, 2, 1, 1}, {"╦", 0, 2, 2, 2}, {"╧", 1, 0, 2, 2},
        {"╨", 2, 0, 1, 1}, {"╩", 2, 0, 2, 2}, {"╪", 1, 1, 2, 2}, {"╫", 2, 2, 1, 1}, {"╬", 2, 2, 2, 2},
    };
    auto edge = [](int weight, int middle) {
        std::vector<int> at;
        if (weight == 1) at = {middle};
        if (weight == 2) at = {middle - 1, middle + 1};
        return at;
    };
    for (const Box& b : boxes) {
        video::Reset();
        gr::OutTextXY(dc, 0, 0, cp866::Utf8ToCp866(b.ch));
        std::vector<int> top, bottom, left, right;
        for (int x = 0; x < 8; ++x) {
            if (video::GetPixel(x, 0)) top.push_back(x);
            if (video::GetPixel(x, 11)) bottom.push_back(x);
        }
        for (int y = 0; y < 12; ++y) {
            if (video::GetPixel(0, y)) left.push_back(y);
            if (video::GetPixel(7, y)) right.push_back(y);
        }
        EXPECT_EQ(top, edge(b.up, 3)) << b.ch;
        EXPECT_EQ(bottom, edge(b.down, 3)) << b.ch;
        EXPECT_EQ(left, edge(b.left, 5)) << b.ch;
        EXPECT_EQ(right, edge(b.right, 5)) << b.ch;
    }
    // A corner drawn beside its line leaves no gap: "┌─" is one line at row 5.
    video::Reset();
    gr::OutTextXY(dc, 0, 0, "┌──┐"_cp);
    for (int x = 3; x <= 27; ++x) EXPECT_EQ(video::GetPixel(x, 5), 15) << x;
}

// ---- BMP files --------------------------------------------------------------------------

void Put(std::vector<uint8_t>& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A BMP file of w x h pixels, rows given top row first (each pixel a palette
// index, or an 0xBBGGRR colour for 24 bits).
std::vector<uint8_t> MakeBmp(int w, int h, int bits, const std::vector<uint32_t>& palette,
                             const std::vector<uint32_t>& pixels, bool topDown) {
    const size_t stride = (size_t(w) * bits + 31) / 32 * 4;
    std::vector<uint8_t> data(stride * h, 0);
    for (int row = 0; row < h; ++row) {
        const int y = topDown ? row : h - 1 - row;
        uint8_t* line = &data[stride * row];
        for (int x = 0; x < w; ++x) {
            uint32_t p = pixels[size_t(y) * w + x];
            if (bits == 4) line[x / 2] |= uint8_t(x % 2 ? p : p << 4);
            if (bits == 8) line[x] = uint8_t(p);
            if (bits == 24) {
                line[3 * size_t(x)] = uint8_t(p >> 16);
                line[3 * size_t(x) + 1] = uint8_t(p >> 8);
                line[3 * size_t(x) + 2] = uint8_t(p);
            }
        }
    }
    std::vector<uint8_t> f = {'B', 'M'};
    const uint32_t offset = uint32_t(14 + 40 + 4 * palette.size());
    Put(f, uint32_t(offset + data.size()), 4);
    Put(f, 0, 4);
    Put(f, offset, 4);
    Put(f, 40, 4);
    Put(f, uint32_t(w), 4);
    Put(f, uint32_t(topDown ? -h : h), 4);
    Put(f, 1, 2);
    Put(f, uint32_t(bits), 2);
    Put(f, 0, 4);
    Put(f, uint32_t(data.size()), 4);
    Put(f, 2835, 4);
    Put(f, 2835, 4);
    Put(f, uint32_t(palette.size()), 4);
    Put(f, 0, 4);
    for (uint32_t c : palette) {  // blue, green, red, 0
        f.push_back(uint8_t(c >> 16));
        f.push_back(uint8_t(c >> 8));
        f.push_back(uint8_t(c));
        f.push_back(0);
    }
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Loads a file and copies it to the screen at (0, 0).
bool Show(Handle screen, const std::string& name) {
    Handle mem = gr::CreateDC();
    Handle bmp = gr::LoadBitmap(mem, name);
    if (!bmp) return false;
    gr::TBitmap info;
    gr::GetObject(bmp, 14, info);
    gr::SelectObject(mem, bmp);
    gr::BitBlt(screen, 0, 0, info.bmWidth, info.bmHeight, mem, 0, 0, gr::SrcCopy);
    gr::DeleteObject(bmp);
    gr::DeleteObject(mem);
    return true;
}

TEST(Bmp, FourEightAndTwentyFourBitFilesBothWaysUp) {
    Handle screen = gr::testing::Reset();
    Scratch s("bmp");
    // 3 x 2 pixels: top row red, yellow, white; bottom row black, navy, a grey
    // that is nearest to light grey.
    const std::vector<uint32_t> palette = {0x000000, 0x0000FF, 0x00FFFF, 0xFFFFFF, 0xAA0000, 0xB4B4B4};
    const std::vector<uint32_t> indices = {1, 2, 3, 0, 4, 5};
    std::vector<uint32_t> colours;
    colours.reserve(indices.size());
    for (uint32_t i : indices) colours.push_back(palette[i]);
    const int expected[6] = {12, 14, 15, 0, 1, 7};
    struct Case {
        const char* name;
        int bits;
        bool topDown;
    };
    const Case cases[] = {{"four.bmp", 4, false},  {"eight.bmp", 8, false},  {"true.bmp", 24, false},
                          {"fourtd.bmp", 4, true}, {"eighttd.bmp", 8, true}, {"truetd.bmp", 24, true}};
    for (const Case& c : cases) {
        WriteFile(c.name, MakeBmp(3, 2, c.bits, c.bits == 24 ? std::vector<uint32_t>{} : palette,
                                  c.bits == 24 ? colours : indices, c.topDown));
        video::Reset();
        ASSERT_TRUE(Show(screen, c.name)) << c.name;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(video::GetPixel(i % 3, i / 3), expected[i]) << c.name << " pixel " << i;
        EXPECT_EQ(video::GetPixel(3, 0), 0);
    }
    // Looked up without regard to case.
    EXPECT_TRUE(Show(screen, "FOUR.BMP"));
    // Missing, truncated or not a picture: no bitmap.
    EXPECT_EQ(gr::LoadBitmap(screen, "none.bmp"), 0);
    std::vector<uint8_t> cut = MakeBmp(3, 2, 8, palette, indices, false);
    cut.resize(cut.size() - 3);
    WriteFile("cut.bmp", cut);
    EXPECT_EQ(gr::LoadBitmap(screen, "cut.bmp"), 0);
    WriteFile("text.bmp", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(gr::LoadBitmap(screen, "text.bmp"), 0);
    // A height of -2^31 has no positive counterpart: refused, not negated.
    std::vector<uint8_t> tall = MakeBmp(3, 2, 8, palette, indices, false);
    tall[22] = tall[23] = tall[24] = 0;
    tall[25] = 0x80;
    WriteFile("tall.bmp", tall);
    EXPECT_EQ(gr::LoadBitmap(screen, "tall.bmp"), 0);
    // A device or a pipe is never read: it would run on or block for ever.
    EXPECT_EQ(gr::LoadBitmap(screen, "/dev/zero"), 0);
    std::remove("pipe.bmp");
    ASSERT_EQ(mkfifo("pipe.bmp", 0600), 0);
    EXPECT_EQ(gr::LoadBitmap(screen, "pipe.bmp"), 0);
    std::remove("pipe.bmp");
}

// A picture loaded again matches its colours against the palette of the
// moment, and a file written anew is read anew.
TEST(Bmp, LoadedAgainAfterThePaletteOrTheFileChanged) {
    Handle screen = gr::testing::Reset();
    Scratch s("bmp_again");
    const std::vector<uint32_t> red = {0x0000FF}, green = {0x00FF00};
    WriteFile("again.bmp", MakeBmp(1, 1, 24, {}, red, false));
    ASSERT_TRUE(Show(screen, "again.bmp"));
    EXPECT_EQ(video::GetPixel(0, 0), 12);
    // Register 12 shows green now: red is nearest to another register.
    video::PaletteRegs regs = video::kDefaultPalette;
    regs[12] = 18;
    regs[4] = 36;  // light red
    video::SetPalette(regs);
    ASSERT_TRUE(Show(screen, "again.bmp"));
    EXPECT_EQ(video::GetPixel(0, 0), 4);
    video::SetPalette(video::kDefaultPalette);
    WriteFile("again.bmp", MakeBmp(1, 1, 24, {}, green, false));
    // The file is looked at again once the short while since the last look is over.
    std::this_thread::sleep_for(std::chrono::milliseconds(pictures::kLookAgainMs + 10));
    ASSERT_TRUE(Show(screen, "again.bmp"));
    EXPECT_EQ(video::GetPixel(0, 0), 10);
    // Replaced under the same name (a new inode), it is read anew too.
    const std::string replaced = "again.new";
    WriteFile(replaced, MakeBmp(1, 1, 24, {}, red, false));
    ASSERT_EQ(std::rename(replaced.c_str(), "again.bmp"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(pictures::kLookAgainMs + 10));
    ASSERT_TRUE(Show(screen, "again.bmp"));
    EXPECT_EQ(video::GetPixel(0, 0), 12);
}

// A bitmap copied to the screen again shows whatever was drawn into it since
// its earlier copies, each way of drawing at two alignments; and a loaded
// picture drawn into leaves the next load of its file as the file has it.
TEST(Bmp, CopiedAgainAfterDrawingShowsTheDrawing) {
    struct Case {
        const char* what;
        void (*draw)(Handle mem, Handle screen);
    };
    const Case cases[] = {
        {"bar",
         [](Handle m, Handle) {
             Brush(m, gr::RGB(255, 0, 0));
             gr::Bar(m, 3, 2, 29, 5);
         }},
        {"frame",
         [](Handle m, Handle) {
             Brush(m, gr::RGB(0, 255, 0));
             gr::Rect r;
             gr::SetRect(r, 1, 1, 30, 9);
             gr::FrameRect(m, r, 2, 1);
         }},
        {"opaque text",
         [](Handle m, Handle) {
             gr::SetBkMode(m, gr::Opaque);
             gr::OutTextXY(m, 2, 0, "Ab");
         }},
        {"text",
         [](Handle m, Handle) {
             gr::SetBkMode(m, gr::Transparent);
             gr::SetTextColor(m, gr::RGB(255, 255, 0));
             gr::OutTextXY(m, 5, 1, "W");
         }},
        {"pixel", [](Handle m, Handle) { gr::SetPixelColor(m, 17, 3, gr::RGB(255, 255, 255)); }},
        {"line",
         [](Handle m, Handle) {
             gr::SetLineColor(m, gr::RGB(255, 0, 255));
             gr::Line(m, 0, 0, 39, 11);
         }},
        {"inverted", [](Handle m, Handle) { gr::PatBlt(m, 4, 4, 20, 3, gr::DstInvert); }},
        {"copied from the screen",
         [](Handle m, Handle screen) { gr::BitBlt(m, 6, 2, 9, 5, screen, 0, 0, gr::SrcCopy); }},
        {"copied within", [](Handle m, Handle) { gr::BitBlt(m, 3, 1, 20, 6, m, 9, 3, gr::SrcCopy); }},
    };
    for (const Case& c : cases)
        for (int shift : {0, 3}) {
            Handle screen = gr::testing::Reset();
            for (int x = 0; x < 16; ++x) video::SetPixel(x, 0, x);
            Handle fresh = gr::CreateDC(), used = gr::CreateDC();
            for (Handle m : {fresh, used}) {
                gr::SelectObject(m, gr::CreateCompatibleBitmap(m, 40, 12));
                Brush(m, gr::RGB(0, 0, 170));
                gr::Bar(m, 0, 0, 20, 12);
                gr::SetPixelColor(m, 30, 6, gr::RGB(170, 0, 0));
            }
            for (int k = 0; k < 3; ++k) gr::BitBlt(screen, 100 + shift, 50, 40, 12, used, 0, 0, gr::SrcCopy);
            c.draw(used, screen);
            c.draw(fresh, screen);
            gr::BitBlt(screen, 100 + shift, 50, 40, 12, used, 0, 0, gr::SrcCopy);
            gr::BitBlt(screen, 100 + shift, 100, 40, 12, fresh, 0, 0, gr::SrcCopy);
            EXPECT_EQ(Indices(100 + shift, 50, 140 + shift, 62), Indices(100 + shift, 100, 140 + shift, 112))
                << c.what << " shift " << shift;
        }

    Handle screen = gr::testing::Reset();
    Scratch s("bmp_drawn");
    WriteFile("drawn.bmp", MakeBmp(2, 1, 24, {}, {0x0000FF, 0x00FF00}, false));
    Handle mem = gr::CreateDC();
    Handle bmp = gr::LoadBitmap(mem, "drawn.bmp");
    ASSERT_TRUE(Show(screen, "drawn.bmp"));  // loaded before: its copies are quick
    gr::SelectObject(mem, bmp);
    for (int x : {8, 11}) gr::BitBlt(screen, x, 0, 2, 1, mem, 0, 0, gr::SrcCopy);
    gr::SetPixelColor(mem, 0, 0, gr::RGB(255, 255, 255));
    gr::BitBlt(screen, 8, 0, 2, 1, mem, 0, 0, gr::SrcCopy);
    EXPECT_EQ(video::GetPixel(8, 0), 15);
    video::Reset();
    ASSERT_TRUE(Show(screen, "drawn.bmp"));
    EXPECT_EQ(video::GetPixel(0, 0), 12);
    EXPECT_EQ(video::GetPixel(1, 0), 10);
}

TEST(Objects, HandlesAreFreedAndNotReused) {
    Handle dc = gr::testing::Reset();
    Handle b1 = gr::CreateSolidBrush(gr::RGB(255, 0, 0));
    Handle b2 = gr::CreateSolidBrush(gr::RGB(0, 255, 0));
    EXPECT_NE(b1, b2);
    EXPECT_EQ(gr::SelectObject(dc, b1), 0);
    EXPECT_EQ(gr::SelectObject(dc, b2), b1);
    Handle old = b1;
    gr::DeleteObject(b1);
    EXPECT_EQ(b1, 0);
    Handle b3 = gr::CreateSolidBrush(gr::RGB(0, 0, 255));
    EXPECT_NE(b3, old);
    EXPECT_EQ(gr::SelectObject(dc, old), 0);  // a freed handle selects nothing
    // Cursors keep their handles for the whole run.
    EXPECT_EQ(gr::LoadCursor(3), gr::LoadCursor(3));
    EXPECT_NE(gr::LoadCursor(0), gr::LoadCursor(9));
    EXPECT_EQ(gr::LoadCursor(10), 0);
}

// The cursor is shown over the visible page but never drawn into display
// memory, and screenshots leave it out.
TEST(Cursor, ComposedOverThePictureOnly) {
    Handle dc = gr::testing::Reset();
    Brush(dc, gr::RGB(0, 128, 128));
    gr::Bar(dc, 0, 0, 640, 350);
    gr::SetCursor(gr::LoadCursor(0));
    gr::SetCursorPos(100, 100);
    auto with = gr::testing::ScreenRgb(true), without = gr::testing::ScreenRgb(false);
    const size_t tip = (100 * 640 + 100) * size_t{3}, inside = (104 * 640 + 101) * size_t{3};
    EXPECT_EQ(with[tip], 0);           // the arrow's black outline at its hot spot
    EXPECT_EQ(with[inside], 255);      // its white inside
    EXPECT_EQ(without[tip + 1], 170);  // the picture under it
    EXPECT_EQ(CountColour(3, 0, 0, 640, 350), 640 * 350);
    gr::ShowCursor(false);
    EXPECT_EQ(gr::testing::ScreenRgb(true), without);
    // Confined: right and bottom excluded.
    gr::Rect clip;
    gr::SetRect(clip, 1, 1, 638, 350);
    gr::ClipCursor(&clip);
    gr::SetCursorPos(700, 400);
    gr::Point p;
    gr::GetCursorPos(p);
    EXPECT_EQ(p.x, 637);
    EXPECT_EQ(p.y, 349);
    EXPECT_EQ(gr::MousePT.x, 637);
    gr::SetCursorPos(0, 0);
    EXPECT_EQ(gr::MousePT.x, 1);
    EXPECT_EQ(gr::MousePT.y, 1);
    gr::ClipCursor(nullptr);
    gr::SetCursorPos(0, 0);
    EXPECT_EQ(gr::MousePT.x, 0);
}

}  // namespace
