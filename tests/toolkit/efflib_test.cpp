// PCX pictures in display memory, block copies, pushes and palette values.

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "platform/video.h"
#include "toolkit/efflib.h"
#include "toolkit/toolkit.h"

namespace {

using Memory = std::vector<uint8_t>;  // the four planes, 4 * 65536 bytes

Memory Snapshot() {
    Memory m(size_t{4} * video::kPlaneSize);
    for (int p = 0; p < 4; ++p) std::memcpy(&m[size_t(p) * video::kPlaneSize], video::Plane(p), video::kPlaneSize);
    return m;
}

uint8_t& At(Memory& m, int plane, int addr) { return m[plane * video::kPlaneSize + (addr & 0xFFFF)]; }

// Fills display memory with a pattern that differs per plane and byte.
void Pattern(uint32_t seed) {
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < video::kPlaneSize; ++i) {
            seed = seed * 1103515245u + 12345u;
            video::Plane(p)[i] = static_cast<uint8_t>(seed >> 16);
        }
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToolkit();
        gr::testing::Reset();
        gr::testing::ThrowOnExit(true);
    }
};

std::vector<uint8_t> Header(int x2, int y2, int bplin, uint8_t manuf = 10, uint8_t bitpx = 1, uint8_t planes = 4) {
    std::vector<uint8_t> h(128, 0);
    h[0] = manuf;
    h[1] = 5;
    h[2] = 1;
    h[3] = bitpx;
    h[8] = static_cast<uint8_t>(x2);
    h[9] = static_cast<uint8_t>(x2 >> 8);
    h[10] = static_cast<uint8_t>(y2);
    h[11] = static_cast<uint8_t>(y2 >> 8);
    h[65] = planes;
    h[66] = static_cast<uint8_t>(bplin);
    h[67] = static_cast<uint8_t>(bplin >> 8);
    return h;
}

TEST_F(Pictures, ColourRegisterValues) {
    struct Case {
        uint8_t r, g, b, reg;
    };
    for (Case c :
         {Case{0, 0, 0, 0}, Case{255, 255, 255, 63}, Case{255, 170, 0, 38}, Case{85, 85, 85, 56}, Case{0, 0, 170, 1},
          Case{170, 0, 0, 4}, Case{84, 169, 254, 16 + 1}, Case{128, 128, 128, 56}, Case{192, 192, 192, 7}}) {
        EXPECT_EQ(EncodeColor(c.r, c.g, c.b), c.reg) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    for (int reg = 0; reg < 64; ++reg) {
        const std::array<uint8_t, 3> lv = DecodeColor(static_cast<uint8_t>(reg));
        for (uint8_t l : lv) EXPECT_LE(l, 3);
        EXPECT_EQ(EncodeColor(lv[0] * 85, lv[1] * 85, lv[2] * 85), reg);
    }
    // The power-on palette decodes to the colours the pictures are drawn in.
    array16b regs{};
    for (int i = 0; i < 16; ++i) regs[i] = video::kDefaultPalette[i];
    const array48b pal = pcxDecodeColors(regs);
    EXPECT_EQ(pal[6 * 3 + 0], 255);  // orange
    EXPECT_EQ(pal[6 * 3 + 1], 170);
    EXPECT_EQ(pal[6 * 3 + 2], 0);
    EXPECT_EQ(pcxEncodeColors(pal), regs);
}

TEST_F(Pictures, CaptureWritesTheHeaderAndCodesRuns) {
    // One line, captured 16 pixels wide: (0, 0)-(8 - 8 + ..., 0). With X2 = 8
    // the capture reaches X2 + 8 = 16, so bpl = 16 / 8 + 1 = 3 bytes a plane.
    uint8_t* p0 = video::Plane(0);
    uint8_t* p1 = video::Plane(1);
    uint8_t* p2 = video::Plane(2);
    uint8_t* p3 = video::Plane(3);
    p0[0] = 192;
    p0[1] = 191;
    p0[2] = 191;  // a lone 192, then a run of two
    p1[0] = 7;
    p1[1] = 200;
    p1[2] = 7;                  // a lone byte above 192
    p2[0] = p2[1] = p2[2] = 0;  // a run of three
    p3[0] = 5;
    p3[1] = 6;
    p3[2] = 7;
    std::vector<uint8_t> img = pcxDDisplayBuffer(0, 0, 8, 0, 0);
    const std::vector<uint8_t> data = {0xC1, 192, 0xC2, 191, 7, 0xC1, 200, 7, 0xC3, 0, 5, 6, 7};
    ASSERT_EQ(img.size(), 128 + data.size());
    EXPECT_EQ(std::vector<uint8_t>(img.begin() + 128, img.end()), data);
    pcxheader h = pcxheader::Read(img);
    EXPECT_EQ(h.manuf, 10);
    EXPECT_EQ(h.ver, 5);
    EXPECT_EQ(h.encod, 1);
    EXPECT_EQ(h.bitpx, 1);
    EXPECT_EQ(h.x1, 0);
    EXPECT_EQ(h.y1, 0);
    EXPECT_EQ(h.x2, 16);
    EXPECT_EQ(h.y2, 0);
    EXPECT_EQ(h.hres, 640);
    EXPECT_EQ(h.vres, 350);
    EXPECT_EQ(h.vmode, 16);
    EXPECT_EQ(h.nplanes, 4);
    EXPECT_EQ(h.bplin, 3);
    EXPECT_EQ(h.palinfo, 1);
    EXPECT_EQ(img[16 + 15 * 3], 255);  // white
    EXPECT_EQ(img[16 + 8 * 3], 85);    // dark grey
    for (int i = 70; i < 128; ++i) EXPECT_EQ(img[i], 0) << i;
}

TEST_F(Pictures, LongRunsSplitAtSixtyThreeAndStopAtPlaneLines) {
    // 80 equal bytes a plane line: runs of 63 and 17, never joined across
    // planes even though every plane holds the same value.
    for (int p = 0; p < 4; ++p) std::memset(video::Plane(p), 0x11, 80);
    std::vector<uint8_t> img = pcxDDisplayBuffer(0, 0, 624, 0, 0);
    // X2 = 624 + 8 = 632, bpl = 632 / 8 + 1 = 80.
    std::vector<uint8_t> want;
    for (int p = 0; p < 4; ++p)
        for (uint8_t b : {uint8_t(0xFF), uint8_t(0x11), uint8_t(192 + 17), uint8_t(0x11)}) want.push_back(b);
    ASSERT_EQ(img.size(), 128 + want.size());
    EXPECT_TRUE(std::equal(want.begin(), want.end(), img.begin() + 128));
}

TEST_F(Pictures, CaptureAndDisplayRoundTrip) {
    Pattern(1);
    const Memory before = Snapshot();
    // An area whose corners are not on byte boundaries; the capture covers
    // whole bytes from X1 div 8 and reaches 8 pixels further right.
    const int X1 = 101, Y1 = 37, X2 = 330, Y2 = 190;
    std::vector<uint8_t> img = pcxDDisplayBuffer(X1, Y1, X2, Y2, 0);
    ASSERT_FALSE(img.empty());
    const int bpl = (X2 + 8 - X1) / 8 + 1;
    video::Reset();
    ASSERT_EQ(pcxBufferDisplay(img, X1, Y1, 0, 0), 0);
    Memory after = Snapshot();
    Memory want(after.size(), 0);
    for (int p = 0; p < 4; ++p)
        for (int y = Y1; y <= Y2; ++y)
            for (int b = 0; b < bpl; ++b) {
                int a = 80 * y + X1 / 8 + b;
                At(want, p, a) = before[p * video::kPlaneSize + a];
            }
    EXPECT_TRUE(after == want);

    // The same picture shown on the second page lands 32768 bytes further on.
    video::Reset();
    ASSERT_EQ(pcxBufferDisplay(img, X1, Y1, 1, 0), 0);
    for (int p = 0; p < 4; ++p)
        for (int y = Y1; y <= Y2; ++y)
            for (int b = 0; b < bpl; ++b) {
                int a = 80 * y + X1 / 8 + b;
                ASSERT_EQ(video::Plane(p)[a + 32768], before[p * video::kPlaneSize + a]);
                ASSERT_EQ(video::Plane(p)[a], 0);
            }
}

// A capture's bytes kept as they are show back exactly as its PCX image does:
// unaligned areas, the second page, and rows that run past the end of a
// plane and wrap to its start.
TEST_F(Pictures, CapturedRowsShowAsTheCapturedPicture) {
    struct Case {
        int X1, Y1, X2, Y2, page, atX, atY;
    };
    const Case cases[] = {
        {101, 37, 330, 190, 0, 101, 37},  // in place
        {0, 45, 640, 150, 0, 0, 45},      // the whole width
        {13, 5, 90, 60, 0, 203, 100},     // shown elsewhere
        {40, 10, 300, 120, 1, 40, 10},    // the second page
        {0, 400, 640, 420, 1, 600, 402},  // rows wrapping at the end of the planes
    };
    for (const Case& c : cases) {
        Pattern(7);
        std::vector<uint8_t> img = pcxDDisplayBuffer(c.X1, c.Y1, c.X2, c.Y2, c.page);
        ASSERT_FALSE(img.empty());
        const PlaneRows rows = CapturePlaneRows(c.X1, c.Y1, c.X2 + 8, c.Y2, c.page);
        Pattern(8);
        ASSERT_EQ(pcxBufferDisplay(img, c.atX, c.atY, c.page, 0), 0);
        const Memory decoded = Snapshot();
        Pattern(8);
        ShowPlaneRows(rows, c.atX, c.atY, c.page);
        EXPECT_TRUE(Snapshot() == decoded) << c.X1 << "," << c.Y1 << " page " << c.page;
    }
}

TEST_F(Pictures, ReaderTakesPlaneLinesInOrderAndSkipsPadding) {
    // 13 pixels wide (x2 - x1 = 12): 2 bytes shown of 3 stored per plane line;
    // a bare 192 is a literal byte; two picture lines.
    std::vector<uint8_t> f = Header(12, 1, 3);
    for (int y = 0; y < 2; ++y)
        for (int p = 0; p < 4; ++p) {
            f.push_back(192);
            f.push_back(static_cast<uint8_t>(16 * p + y));
            f.push_back(0x55);  // padding, never shown
        }
    for (int p = 0; p < 4; ++p) std::memset(video::Plane(p), 0xEE, 400);
    ASSERT_EQ(pcxBufferDisplay(f, 16, 2, 0, 0), 0);
    for (int y = 0; y < 2; ++y)
        for (int p = 0; p < 4; ++p) {
            const uint8_t* row = video::Plane(p) + 80 * size_t(2 + y) + 2;
            EXPECT_EQ(row[-1], 0xEE);
            EXPECT_EQ(row[0], 192) << "plane " << p;
            // The last byte column is written whole, bits past the width too.
            EXPECT_EQ(row[1], 16 * p + y) << "plane " << p;
            EXPECT_EQ(row[2], 0xEE);
        }
}

// A run goes on from one plane line into the next; a line the data ends
// inside is not shown.
TEST_F(Pictures, RunsCarryAcrossPlaneLinesAndAnUnfinishedLineIsDropped) {
    std::vector<uint8_t> f = Header(12, 0, 3);  // 2 bytes shown of 3 a plane line
    const std::vector<uint8_t> data = {192 + 5, 0x21, 0x07, 0x31, 0x32};
    f.insert(f.end(), data.begin(), data.end());
    struct Want {
        int plane;
        uint8_t first, second;
    };
    for (int shown = 0; shown < 2; ++shown) {  // the second time as the first
        for (int p = 0; p < 4; ++p) std::memset(video::Plane(p), 0xEE, 400);
        ASSERT_EQ(pcxBufferDisplay(f, 8, 1, 0, 0), 0);
        for (const Want& w : {Want{0, 0x21, 0x21}, Want{1, 0x21, 0x21}, Want{2, 0xEE, 0xEE}, Want{3, 0xEE, 0xEE}}) {
            const uint8_t* row = video::Plane(w.plane) + 80 + 1;
            EXPECT_EQ(row[0], w.first) << "plane " << w.plane;
            EXPECT_EQ(row[1], w.second) << "plane " << w.plane;
            EXPECT_EQ(row[2], 0xEE) << "plane " << w.plane;
        }
    }
}

// A picture as wide as the screen whose data ends inside its first row has
// no whole row to keep: shown again, it draws its first plane line again.
TEST_F(Pictures, AWidePictureEndingInItsFirstRowShowsAgainAsFirst) {
    std::vector<uint8_t> f = Header(639, 0, 80);
    const std::vector<uint8_t> data = {192 + 63, 0x21, 192 + 17, 0x21, 192 + 40, 0x07};
    f.insert(f.end(), data.begin(), data.end());
    for (int shown = 0; shown < 2; ++shown) {
        for (int p = 0; p < 4; ++p) std::memset(video::Plane(p), 0xEE, 400);
        ASSERT_EQ(pcxBufferDisplay(f, 0, 1, 0, 0), 0);
        for (int i = 0; i < 80; ++i) ASSERT_EQ(video::Plane(0)[80 + i], 0x21) << "byte " << i;
        for (int p = 1; p < 4; ++p) EXPECT_EQ(video::Plane(p)[80], 0xEE) << "plane " << p;
    }
}

// A picture shown again, over another background, at the same place or
// elsewhere, and one differing from it in a single byte, draw as each does
// the first time it is shown.
TEST_F(Pictures, PicturesShownAgainDrawAsTheFirstTime) {
    Pattern(3);
    const std::vector<uint8_t> img = pcxDDisplayBuffer(40, 20, 200, 90, 0);
    ASSERT_FALSE(img.empty());
    std::vector<uint8_t> other = img;
    other.back() ^= 1;  // a value byte: a single one or a run's
    auto shown = [](const std::vector<uint8_t>& pic, int x, int y, uint32_t background) {
        Pattern(background);
        EXPECT_EQ(pcxBufferDisplay(pic, x, y, 0, 0), 0);
        return Snapshot();
    };
    const Memory otherFirst = shown(other, 40, 20, 8), elsewhereFirst = shown(img, 120, 200, 9);
    ResetToolkit();
    const Memory first = shown(img, 40, 20, 8);
    EXPECT_TRUE(shown(img, 40, 20, 8) == first);
    EXPECT_TRUE(shown(other, 40, 20, 8) == otherFirst);
    EXPECT_TRUE(shown(img, 120, 200, 9) == elsewhereFirst);
    EXPECT_FALSE(first == otherFirst);
}

TEST_F(Pictures, UnusablePicturesDrawNothing) {
    std::vector<uint8_t> data(64, 0xC5);
    struct Case {
        uint8_t manuf, bitpx, planes;
        int result;
    };
    for (Case c : {Case{11, 1, 4, -11}, Case{10, 2, 4, -12}, Case{10, 1, 3, -12}, Case{10, 8, 1, -12}}) {
        std::vector<uint8_t> f = Header(15, 3, 2, c.manuf, c.bitpx, c.planes);
        f.insert(f.end(), data.begin(), data.end());
        EXPECT_EQ(pcxBufferDisplay(f, 0, 0, 0, 0), c.result);
    }
    EXPECT_EQ(pcxFileDisplay("no_such_picture.pcx", 0, 0, 0, 1), -1);
    EXPECT_EQ(pcxFileDisplay("TASK", 0, 0, 0, 1), -1);  // a folder, not a picture
    const Memory m = Snapshot();
    for (uint8_t b : m) ASSERT_EQ(b, 0);
    EXPECT_EQ(video::GetPalette(), video::kDefaultPalette);
}

TEST_F(Pictures, PictureSetsThePaletteOnlyWhenAsked) {
    std::vector<uint8_t> f = Header(7, 0, 1);
    for (int i = 0; i < 16; ++i) {  // colour i = levels (i%4, i/4%4, 3 - i%4)
        f[16 + 3 * i] = static_cast<uint8_t>(85 * (i % 4));
        f[17 + 3 * i] = static_cast<uint8_t>(85 * (i / 4 % 4));
        f[18 + 3 * i] = static_cast<uint8_t>(85 * (3 - i % 4));
    }
    f.insert(f.end(), {1, 2, 3, 4});
    ASSERT_EQ(pcxBufferDisplay(f, 0, 0, 0, 0), 0);
    EXPECT_EQ(video::GetPalette(), video::kDefaultPalette);
    ASSERT_EQ(pcxBufferDisplay(f, 0, 0, 0, 1), 0);
    PalSet p = video::GetPalette();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], EncodeColor(f[16 + 3 * i], f[17 + 3 * i], f[18 + 3 * i]));
    EXPECT_EQ(p[16], 0);
    EXPECT_EQ(EffLib().Pal, p);
    EXPECT_EQ(GetPals(), p);
}

TEST_F(Pictures, CaptureTooLargeForItsBufferFails) {
    Pattern(7);  // noise does not compress
    std::vector<uint8_t> buf(1000, 0);
    EXPECT_EQ(pcxDisplayBuffer(buf.data(), 1000, 0, 0, 639, 100, 0), -13);
    EXPECT_EQ(pcxDisplayBuffer(buf.data(), 100, 0, 0, 7, 0, 0), -13);
    EXPECT_TRUE(pcxDDisplayBuffer(0, 0, 639, 349, 0).empty());  // far over 64 KB
}

// The code of (X1, Y1)-(X2, Y2) of a page as the PCX rules have it: runs of
// at most 63 equal bytes inside a plane line, single bytes below 192 as they
// are.
std::vector<uint8_t> CodeOf(int X1, int Y1, int X2, int Y2, int page) {
    std::vector<uint8_t> out;
    const int bpl = (X2 - X1) / 8 + 1;
    for (int y = Y1; y <= Y2; ++y)
        for (int p = 0; p < 4; ++p) {
            const int line = (page ? 32768 : 0) + 80 * y + X1 / 8;
            for (int i = 0; i < bpl;) {
                const uint8_t v = video::Plane(p)[(line + i) & 0xFFFF];
                int run = 1;
                while (i + run < bpl && run < 63 && video::Plane(p)[(line + i + run) & 0xFFFF] == v) ++run;
                if (run > 1 || v >= 192) out.push_back(static_cast<uint8_t>(192 + run));
                out.push_back(v);
                i += run;
            }
        }
    return out;
}

// Areas captured again after some of their rows changed (the first, the
// last, one wrapping at the end of the planes, single bytes and long runs)
// are coded as if captured for the first time, and a capture that no longer
// fits its buffer still fails.
TEST_F(Pictures, CapturesOfChangedAreasCodeAfresh) {
    struct Case {
        int X1, Y1, X2, Y2, page;
    };
    for (const Case& c : {Case{0, 45, 648, 353, 0}, Case{21, 100, 300, 140, 0}, Case{0, 400, 648, 420, 1}}) {
        uint32_t seed = 99;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < video::kPlaneSize; ++i) {
                seed = seed * 1103515245u + 12345u;
                video::Plane(p)[i] = (seed >> 28) < 3 ? static_cast<uint8_t>(seed >> 16) : 0x33;  // mostly runs
            }
        std::vector<uint8_t> buf(65535, 0);
        for (int round = 0; round < 4; ++round) {
            const int32_t n = pcxDisplayBuffer(buf.data(), 65535, c.X1, c.Y1, c.X2, c.Y2, c.page);
            ASSERT_GT(n, 128);
            EXPECT_EQ(std::vector<uint8_t>(buf.begin() + 128, buf.begin() + n), CodeOf(c.X1, c.Y1, c.X2, c.Y2, c.page))
                << c.X1 << "," << c.Y1 << " round " << round;
            // Changes for the next round.
            const int base = (c.page ? 32768 : 0) + c.X1 / 8;
            for (int y : {c.Y1, c.Y2, (c.Y1 + c.Y2) / 2})
                for (int i = 0; i < 70; i += 1 + round * 5)
                    video::Plane((y + i + round) % 4)[(base + 80 * y + i) & 0xFFFF] ^=
                        static_cast<uint8_t>(0x81 + round);
        }
        const int32_t n = pcxDisplayBuffer(buf.data(), 65535, c.X1, c.Y1, c.X2, c.Y2, c.page);
        EXPECT_EQ(pcxDisplayBuffer(buf.data(), n - 1 - 2, c.X1, c.Y1, c.X2, c.Y2, c.page), -13);
    }
}

// Whether a window's background fits is told by counting its code: the same
// answer as coding it, on both sides of the limit, for areas captured again
// after some of their rows changed, and on the second page.
TEST_F(Pictures, CaptureFitsExactlyWhenItsCodeFits) {
    struct Case {
        int X1, Y1, X2, page;
    };
    for (const Case& c : {Case{0, 0, 632, 0}, Case{13, 20, 500, 0}, Case{40, 0, 600, 1}}) {
        Pattern(11);
        int fits = 0, refused = 0;
        for (int round = 0; round < 3; ++round) {
            for (int Y2 = c.Y1 + 140; Y2 < c.Y1 + 340; Y2 += 3) {
                const bool coded = !pcxDDisplayBuffer(c.X1, c.Y1, c.X2, Y2, c.page).empty();
                const PlaneRows rows = CapturePlaneRows(c.X1, c.Y1, c.X2 + 8, Y2, c.page);
                ASSERT_EQ(PcxCaptureFits(rows, c.X1, c.Y1, c.page), coded)
                    << c.X1 << "," << c.Y1 << "-" << Y2 << " round " << round;
                (coded ? fits : refused) += 1;
            }
            // Runs in some rows for the next round: shorter codes, more rows fit.
            for (int y = c.Y1 + round * 50; y < c.Y1 + 300; y += 2)
                for (int p = 0; p < 4; ++p)
                    std::memset(video::Plane(p) + (c.page ? 32768 : 0) + 80 * size_t(y) + c.X1 / 8, 0x44, 40);
        }
        EXPECT_GT(fits, 0);
        EXPECT_GT(refused, 0);
    }
    // A small area fits without counting, a whole screen of noise never does.
    Pattern(12);
    EXPECT_TRUE(PcxCaptureFits(CapturePlaneRows(0, 0, 100, 60, 0), 0, 0, 0));
    EXPECT_FALSE(PcxCaptureFits(CapturePlaneRows(0, 0, 647, 349, 0), 0, 0, 0));
}

// GCopy against a copy taken from a snapshot of the source.
void CheckCopy(int SX, int SY, int W, int H, int DX, int DY) {
    Pattern(static_cast<uint32_t>(SX * 7 + DY));
    const Memory before = Snapshot();
    Memory want = before;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W / 8; ++c)
            for (int p = 0; p < 4; ++p)
                At(want, p, 80 * (DY + r) + DX / 8 + c) =
                    before[p * video::kPlaneSize + ((80 * (SY + r) + SX / 8 + c) & 0xFFFF)];
    GCopy(SX, SY, W, H, DX, DY);
    EXPECT_TRUE(Snapshot() == want) << SX << "," << SY << " -> " << DX << "," << DY;
}

TEST_F(Pictures, BlockCopiesSurviveEveryOverlap) {
    CheckCopy(80, 40, 160, 50, 64, 35);     // left and up
    CheckCopy(80, 40, 160, 50, 96, 35);     // right and up
    CheckCopy(80, 40, 160, 50, 96, 45);     // right and down
    CheckCopy(80, 40, 160, 50, 64, 45);     // left and down
    CheckCopy(80, 40, 160, 50, 88, 40);     // right on the same rows
    CheckCopy(80, 40, 160, 50, 80, 41);     // straight down
    CheckCopy(0, 0, 640, 350, SCRX, SCRY);  // the whole screen into the second page
}

TEST_F(Pictures, PushTakesFifteenStepsThenTheWholePicture) {
    // Old content on screen, the new picture in page 1.
    const int X = 8, Y = 61, W = 624, H = 200, SX = SCRX + 8, SY = SCRY + 61;
    auto column = [](int page, int x) { return video::Plane(0)[32768 * page + 80 * 100 + x / 8]; };
    for (int x = 0; x < 640; x += 8)
        for (int y = 0; y < 350; ++y) {
            video::Plane(0)[80 * y + x / 8] = static_cast<uint8_t>(x / 8);                // old: its column
            video::Plane(0)[32768 + 80 * y + x / 8] = static_cast<uint8_t>(100 + x / 8);  // new
        }
    for (bool left : {true, false}) {
        Memory start = Snapshot();
        std::vector<Memory> steps;
        EffLib().OnStep = [&] { steps.push_back(Snapshot()); };
        const uint64_t t0 = gr::testing::NowMs();
        if (left)
            effPushLeft(X, Y, W, H, SX, SY, 40, 0);
        else
            effPushRight(X, Y, W, H, SX, SY, 40, 0);
        EffLib().OnStep = nullptr;
        ASSERT_EQ(steps.size(), 16u) << "15 steps and the final copy";
        // Each step stays on screen for a display frame: about a quarter second.
        EXPECT_GE(gr::testing::NowMs() - t0, 15u * 16u);
        EXPECT_LE(gr::testing::NowMs() - t0, 17u * 17u);
        // After step s the strip of the new picture 40 * s wide is in.
        for (int s = 1; s <= 15; ++s) {
            const Memory& m = steps[s - 1];
            const int in = 40 * s;
            for (int x = X; x < X + W; x += 8) {
                uint8_t got = m[80 * 100 + x / 8];
                uint8_t want;
                if (left)
                    want = x < X + in ? static_cast<uint8_t>(100 + (X + W - in + (x - X)) / 8)
                                      : start[80 * 100 + (x - in) / 8];
                else
                    want = x >= X + W - in ? static_cast<uint8_t>(100 + (X + (x - (X + W - in))) / 8)
                                           : start[80 * 100 + (x + in) / 8];
                ASSERT_EQ(got, want) << (left ? "left" : "right") << " step " << s << " x " << x;
            }
        }
        for (int x = X; x < X + W; x += 8) ASSERT_EQ(column(0, x), column(1, x));
        EXPECT_EQ(column(0, 0), 0);  // outside the rectangle nothing moved
        EXPECT_EQ(column(0, 632), 79);
        // Put the old content back for the other direction.
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; x += 8) video::Plane(0)[80 * y + x / 8] = static_cast<uint8_t>(x / 8);
    }
}

// Input made while a push runs is dropped; what came before it is kept.
TEST_F(Pictures, InputMadeWhileAPushRunsIsDropped) {
    gr::testing::PushKey(0x1C0D);
    int steps = 0;
    EffLib().OnStep = [&] {
        if (++steps == 3) {
            gr::testing::PushKey(0x011B);
            gr::testing::PushMouse(gr::evLMouseDown, 100, 100);
        }
    };
    effPushRight(8, 61, 624, 200, SCRX + 8, SCRY + 61, 40, 0);
    EffLib().OnStep = nullptr;
    EXPECT_EQ(steps, 16);  // it runs its course
    EXPECT_EQ(gr::testing::QueuedEvents(), 1u);
    gr::TEvent e;
    gr::GetEvent(e);
    EXPECT_EQ(e.Keys, 0x1C0D);
}

TEST_F(Pictures, PictureFileOnDiskIsShown) {
    Pattern(3);
    std::vector<uint8_t> img = pcxDDisplayBuffer(0, 0, 200, 20, 0);
    const Memory before = Snapshot();
    char name[] = "/tmp/torv_efflib_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    FILE* f = fdopen(fd, "wb");
    std::fwrite(img.data(), 1, img.size(), f);
    std::fclose(f);
    video::Reset();
    EXPECT_EQ(pcxFileDisplay(name, 0, 0, 0, 0), 0);
    std::remove(name);
    for (int y = 0; y <= 20; ++y)
        for (int b = 0; b < 27; ++b) ASSERT_EQ(video::Plane(2)[80 * y + b], before[2 * video::kPlaneSize + 80 * y + b]);
}

}  // namespace
