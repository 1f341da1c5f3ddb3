#include <gtest/gtest.h>

#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace {

// Pixel (x, y) lives in bit 7 - x%8 of byte 80y + x/8 of each plane, plane k
// holding bit k of the colour index.
TEST(DisplayMemory, PixelAddressingInThePlanes) {
    gr::testing::Reset();
    struct Case {
        int x, y, colour;
    };
    const Case cases[] = {{0, 0, 15}, {7, 0, 1}, {8, 0, 2}, {639, 349, 4}, {13, 100, 8}, {384, 409, 9}, {639, 818, 6}};
    for (const Case& c : cases) {
        video::Reset();
        video::SetPixel(c.x, c.y, c.colour);
        const int addr = 80 * c.y + c.x / 8;
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(video::Plane(p)[addr], (c.colour >> p & 1) ? 0x80 >> (c.x % 8) : 0)
                << "plane " << p << " at " << c.x << "," << c.y;
            int others = 0;
            for (int a = 0; a < video::kPlaneSize; ++a)
                if (a != addr) others |= video::Plane(p)[a];
            EXPECT_EQ(others, 0);
        }
        EXPECT_EQ(video::GetPixel(c.x, c.y), c.colour);
    }
}

// The second page starts at byte 32768, which is (384, 409) on the surface;
// a row of page 1 runs on into the next surface row.
TEST(DisplayMemory, SecondPageInVisiblePageCoordinates) {
    gr::testing::Reset();
    EXPECT_EQ(80 * video::kPage1Y + video::kPage1X / 8, video::kPageSize);
    video::SetPixel(video::kPage1X, video::kPage1Y, 5);
    EXPECT_EQ(video::Plane(0)[32768], 0x80);
    EXPECT_EQ(video::Plane(2)[32768], 0x80);
    EXPECT_EQ(video::Plane(1)[32768], 0);
    // Byte 80 of page 1 (its row 1, x 0) is surface byte 80 * 410 + 48.
    video::Plane(3)[32768 + 80] = 0x01;
    EXPECT_EQ(video::GetPixel(384 + 7, 410), 8);
    // A screen context draws there too: page 1 is part of the surface.
    gr::Handle dc = gr::CreateDC();
    gr::Handle b = gr::CreateSolidBrush(gr::RGB(255, 255, 255));
    gr::SelectObject(dc, b);
    gr::Bar(dc, 0, 500, 640, 501);
    EXPECT_EQ(video::GetPixel(0, 500), 15);
    EXPECT_EQ(video::GetPixel(639, 500), 15);
    EXPECT_EQ(video::GetPixel(0, 499), 0);
}

TEST(DisplayMemory, OutsideTheSurfaceIsIgnored) {
    gr::testing::Reset();
    video::SetPixel(-1, 0, 15);
    video::SetPixel(640, 0, 15);
    video::SetPixel(0, 819, 15);
    video::SetPixel(0, -1, 15);
    for (int p = 0; p < 4; ++p)
        for (int a = 0; a < video::kPlaneSize; ++a) ASSERT_EQ(video::Plane(p)[a], 0);
    EXPECT_EQ(video::GetPixel(640, 0), 0);
    EXPECT_EQ(video::GetPixel(0, 819), 0);
}

// Register bits: 5 red 1/3, 4 green 1/3, 3 blue 1/3, 2 red 2/3, 1 green 2/3,
// 0 blue 2/3. The power-on palette gives the sixteen EGA colours.
TEST(Palette, RegisterValuesAndTheDefaultColours) {
    const uint32_t expected[16] = {
        gr::RGB(0, 0, 0),    gr::RGB(0, 0, 170),   gr::RGB(0, 170, 0),   gr::RGB(0, 170, 170),
        gr::RGB(170, 0, 0),  gr::RGB(170, 0, 170), gr::RGB(255, 170, 0), gr::RGB(170, 170, 170),
        gr::RGB(85, 85, 85), gr::RGB(0, 0, 255),   gr::RGB(0, 255, 0),   gr::RGB(0, 255, 255),
        gr::RGB(255, 0, 0),  gr::RGB(255, 0, 255), gr::RGB(255, 255, 0), gr::RGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(video::RegisterToRgb(video::kDefaultPalette[size_t(i)]), expected[i]) << i;
    EXPECT_EQ(video::RegisterToRgb(0x20), gr::RGB(85, 0, 0));
    EXPECT_EQ(video::RegisterToRgb(0x10), gr::RGB(0, 85, 0));
    EXPECT_EQ(video::RegisterToRgb(0x08), gr::RGB(0, 0, 85));
}

TEST(Palette, NearestColourOfTheCurrentPalette) {
    gr::testing::Reset();
    struct Case {
        gr::Colour c;
        int index;
    };
    const Case cases[] = {
        {gr::RGB(128, 128, 128), 8},  // the window manager's grey: dark grey
        {gr::RGB(192, 192, 192), 7},  // and its light grey stay apart
        {gr::RGB(85, 85, 85), 8},     // the display's own colours find themselves
        {gr::RGB(170, 170, 170), 7},  {gr::RGB(170, 0, 0), 4},    {gr::RGB(255, 170, 0), 6},
        {gr::RGB(0, 0, 170), 1},      {gr::RGB(4, 0, 0), 0},  // "colour value 4", shown as black
        {gr::RGB(0, 128, 128), 3},                            // the desk top of the colour scheme
        {gr::RGB(0, 64, 128), 1},     {gr::RGB(255, 255, 0), 14}, {gr::RGB(0, 127, 0), 2},
        {gr::RGB(0, 0, 64), 0},  // as far from black as from navy: the lower index
        {gr::RGB(255, 255, 255), 15},
    };
    for (const Case& c : cases) EXPECT_EQ(video::NearestIndex(c.c), c.index) << std::hex << c.c;

    // A changed palette changes what a colour is drawn as.
    video::PaletteRegs regs = video::kDefaultPalette;
    regs[5] = 63;  // register 5 now white
    regs[15] = 0;
    video::SetPalette(regs);
    EXPECT_EQ(video::NearestIndex(gr::RGB(255, 255, 255)), 5);
    EXPECT_EQ(video::GetPalette()[5], 63);
    gr::Handle dc = gr::CreateDC();
    gr::Handle white = gr::CreateSolidBrush(gr::RGB(250, 250, 250));
    gr::SelectObject(dc, white);
    gr::Bar(dc, 0, 0, 1, 1);
    EXPECT_EQ(video::GetPixel(0, 0), 5);
    auto rgb = gr::testing::ScreenRgb(false);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 255);
    EXPECT_EQ(rgb[2], 255);
}

}  // namespace
