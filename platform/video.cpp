#include "platform/video.h"

#include <cstring>

#include "platform/internal.h"

namespace video {

uint8_t gDisplayPlanes[4][kPlaneSize];

namespace {

auto& gPlanes = gDisplayPlanes;
PaletteRegs gPalette = kDefaultPalette;
bool gDirty = true;

}  // namespace

void SetPalette(const PaletteRegs& regs) {
    for (size_t i = 0; i < regs.size(); ++i) gPalette[i] = regs[i] & 63;
    gDirty = true;
}

PaletteRegs GetPalette() { return gPalette; }

uint32_t RegisterToRgb(uint8_t reg) {
    auto level = [reg](int twoThirds, int oneThird) {
        return (((reg >> twoThirds) & 1) * 2 + ((reg >> oneThird) & 1)) * 85;
    };
    uint32_t r = level(2, 5), g = level(1, 4), b = level(0, 3);
    return r | (g << 8) | (b << 16);
}

// Colours come from the program in the 16-colour convention of its day, where a
// dark component is 128 and light grey is 192, while the display's levels are 0,
// 85, 170 and 255. Matching against the display's own levels would make grey
// (128, 128, 128) and light grey (192, 192, 192) one colour, which loses every
// button shadow of the window frames; so each palette colour is compared at the
// levels 0, 128, 192, 255 instead. The display's exact colours (as in the
// pictures) still find themselves.
namespace {
int MatchLevel(uint32_t component) {
    static constexpr int kLevels[4] = {0, 128, 192, 255};
    return kLevels[component / 85];
}
}  // namespace

int NearestIndex(uint32_t rgb) {
    const int r = rgb & 255, g = (rgb >> 8) & 255, b = (rgb >> 16) & 255;
    int best = 0;
    long bestDist = -1;
    for (int i = 0; i < 16; ++i) {
        uint32_t c = RegisterToRgb(gPalette[i]);
        long dr = r - MatchLevel(c & 255), dg = g - MatchLevel((c >> 8) & 255),
             db = b - MatchLevel((c >> 16) & 255);
        long d = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void MarkDirty() { gDirty = true; }

void Reset() {
    std::memset(gPlanes, 0, sizeof gPlanes);
    gPalette = kDefaultPalette;
    gDirty = true;
}

}  // namespace video

namespace gr::detail {

bool TakeVideoDirty() {
    bool d = video::gDirty;
    video::gDirty = false;
    return d;
}

void VisibleIndices(uint8_t* out) {
    for (int y = 0; y < video::kHeight; ++y) {
        const int row = video::kPitch * y;
        for (int xb = 0; xb < video::kPitch; ++xb) {
            const uint8_t p0 = video::gPlanes[0][row + xb], p1 = video::gPlanes[1][row + xb];
            const uint8_t p2 = video::gPlanes[2][row + xb], p3 = video::gPlanes[3][row + xb];
            uint8_t* o = out + y * video::kWidth + xb * 8;
            for (int bit = 7; bit >= 0; --bit)
                *o++ = uint8_t(((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) | (((p2 >> bit) & 1) << 2) |
                               (((p3 >> bit) & 1) << 3));
        }
    }
}

void FillSpan(int y, int x0, int x1, int colour) {
    if (y < 0 || y >= video::kSurfaceRows) return;
    if (x0 < 0) x0 = 0;
    if (x1 > video::kWidth) x1 = video::kWidth;
    if (x0 >= x1) return;
    const int row = video::kPitch * y;
    int x = x0;
    while (x < x1) {
        const int xb = x / 8, first = x % 8;
        const int last = (xb * 8 + 8 <= x1) ? 8 : x1 - xb * 8;  // bits first..last-1 of this byte
        const uint8_t mask = uint8_t((0xFF >> first) & (0xFF << (8 - last)));
        for (int p = 0; p < 4; ++p) {
            uint8_t& b = video::gPlanes[p][row + xb];
            b = (colour & (1 << p)) ? uint8_t(b | mask) : uint8_t(b & ~mask);
        }
        x = xb * 8 + last;
    }
}

}  // namespace gr::detail
