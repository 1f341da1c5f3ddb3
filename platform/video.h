#pragma once
// Emulated 16-colour planar display memory: four bit planes of 64 KB, two pages
// of 32 KB in each, 80 bytes per row, and 16 palette registers plus the border.
//
// Pixel (x, y) of page p is bit 7 - x%8 of byte 32768*p + 80*y + x/8 in every
// plane; the colour index is the sum of the plane bits (plane k weighs 2^k).
// In visible-page coordinates the second page starts at (384, 409), and rows up
// to 818 address memory (65536 / 80), so the whole memory is one surface of
// 640 x 819 pixels. Only rows 0..349 are shown.
//
// Everything that draws (the platform's drawing, the PCX routines, block copies)
// writes this memory and then calls MarkDirty so the next frame shows it.

#include <array>
#include <cstdint>

namespace video {

constexpr int kWidth = 640;                        // visible width in pixels
constexpr int kHeight = 350;                       // visible height in pixels
constexpr int kPitch = 80;                         // bytes per row (the BIOS word at 0040:004A)
constexpr int kPlaneSize = 65536;                  // bytes per plane
constexpr int kPageSize = 32768;                   // bytes per page in a plane
constexpr int kSurfaceRows = kPlaneSize / kPitch;  // 819 addressable rows
constexpr int kPage1X = 384, kPage1Y = 409;        // page 1 in visible-page coordinates

// Palette register value: bit 5 red 1/3, bit 4 green 1/3, bit 3 blue 1/3,
// bit 2 red 2/3, bit 1 green 2/3, bit 0 blue 2/3.
using PaletteRegs = std::array<uint8_t, 17>;  // 16 registers and the border colour

// The power-on palette.
inline constexpr PaletteRegs kDefaultPalette = {0, 1, 2, 3, 4, 5, 38, 7, 56, 9, 18, 27, 36, 45, 54, 63, 0};

// The display memory: four planes of kPlaneSize bytes.
extern uint8_t gDisplayPlanes[4][kPlaneSize];

// The bytes of a plane; index with 80*y + x/8. Inline: picture decoding and
// copying reach display memory a byte at a time through it.
inline uint8_t* Plane(int plane) { return gDisplayPlanes[plane & 3]; }

// Colour index 0..15 of a pixel in surface coordinates (y may reach 818).
inline int GetPixel(int x, int y) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kSurfaceRows) return 0;
    const int addr = kPitch * y + x / 8;
    const int bit = 7 - x % 8;
    return ((gDisplayPlanes[0][addr] >> bit) & 1) | (((gDisplayPlanes[1][addr] >> bit) & 1) << 1) |
           (((gDisplayPlanes[2][addr] >> bit) & 1) << 2) | (((gDisplayPlanes[3][addr] >> bit) & 1) << 3);
}
inline void SetPixel(int x, int y, int colour) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kSurfaceRows) return;
    const int addr = kPitch * y + x / 8;
    const uint8_t mask = uint8_t(0x80 >> (x % 8));
    for (int p = 0; p < 4; ++p) {
        if (colour & (1 << p))
            gDisplayPlanes[p][addr] |= mask;
        else
            gDisplayPlanes[p][addr] &= uint8_t(~mask);
    }
}

// Palette registers (what the video BIOS sets and reads back).
void SetPalette(const PaletteRegs& regs);
PaletteRegs GetPalette();

// The 24-bit colour a palette register value stands for (levels 0, 85, 170, 255).
uint32_t RegisterToRgb(uint8_t reg);  // 0x00BBGGRR

// The colour index 0..15 whose current palette colour is nearest to rgb
// (0x00BBGGRR), by squared distance with the palette's levels read as 0, 128,
// 192, 255 (the colour convention the program's colours are written in); ties
// go to the lower index.
int NearestIndex(uint32_t rgb);

// Tells the display that memory or the palette changed since the last frame.
void MarkDirty();

// Clears both pages of every plane and restores the default palette.
void Reset();

}  // namespace video
