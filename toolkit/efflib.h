#pragma once
// Pictures and effects on display memory: PCX pictures drawn into and captured
// from display memory, the palette registers, block copies inside display
// memory and the "push" transition between two pictures.
//
// Page 0 is the visible page, any other page number the second page. X is
// rounded down to a multiple of 8 wherever display memory is addressed.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/video.h"

// Page 1 in visible-page coordinates (80 * 409 + 384 / 8 = 32768).
constexpr int SCRX = 384;
constexpr int SCRY = 409;
constexpr uint16_t VIDEO = 40960;  // segment of display memory
constexpr int ScrBufSize = 150;    // line buffer of the PCX reader

using array16b = std::array<uint8_t, 16>;
using array48b = std::array<uint8_t, 48>;
using PalSet = video::PaletteRegs;  // 16 registers and the border colour

// The 128-byte PCX header.
struct pcxheader {
    uint8_t manuf = 10;
    uint8_t ver = 5;
    uint8_t encod = 1;
    uint8_t bitpx = 1;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t hres = 640, vres = 350;
    array48b palette{};
    uint8_t vmode = 16;
    uint8_t nplanes = 4;
    int16_t bplin = 0;
    int16_t palinfo = 1;
    int16_t shres = 0, svres = 0;
    std::array<uint8_t, 54> xtra{};

    static constexpr int kSize = 128;
    // Reads the header from the first 128 bytes (zeros past the end of b).
    static pcxheader Read(std::span<const uint8_t> b);
    // Writes the 128 bytes of the header.
    void Write(uint8_t* out) const;
};

// The largest PCX file read: a full screen of four planes run-length coded at
// its worst is well below this.
constexpr std::size_t kMaxPcxBytes = 1 << 20;

// Shows a PCX file at (X, Y) of the page. 0 shown; -1 the file is missing,
// cannot be read, is not a regular file or is larger than kMaxPcxBytes; -11
// or -12 not a usable picture.
int pcxFileDisplay(const std::string& FileName, int X, int Y, int Page, int SetPal);

// Shows a PCX image held in memory. 0, -11 or -12.
int pcxBufferDisplay(std::span<const uint8_t> Buf, int X, int Y, int Page, int SetPal);

// Captures (X1, Y1)-(X2 + 8, Y2) of the page as a new PCX image. Empty when
// memory is short or the image does not fit 65535 bytes.
std::vector<uint8_t> pcxDDisplayBuffer(int X1, int Y1, int X2, int Y2, int Page);

// Writes the header and the coded picture of (X1, Y1)-(X2, Y2) into Buf.
// Returns the length written, or -13 when BufSize is too small.
int32_t pcxDisplayBuffer(uint8_t* Buf, int32_t BufSize, int X1, int Y1, int X2, int Y2, int Page);

// Run-length codes (X1, Y1)-(X2, Y2) of the page into Buf (Size bytes).
// Returns the running length, the 128 header bytes included, or -13.
int32_t DisplayBuffer(uint8_t* Buf, int32_t Size, int X1, int Y1, int X2, int Y2, int Page);

// The bytes a capture of (X1, Y1)-(X2, Y2) codes, as they are: each plane's
// lines of (X2 - X1) / 8 + 1 bytes from byte X1 / 8 of each row. Shown back at
// (X, Y) they leave display memory as showing the capture's PCX image there
// does. Each plane is kept as the stretch of display memory from the first
// line's first byte to the last line's last, so a capture is one copy a
// plane; the bytes between the lines are kept too but never shown.
struct PlaneRows {
    int bpl = 0, lines = 0;
    std::vector<uint8_t> bytes;  // plane p's stretch from Span() * p

    std::size_t Span() const;
    const uint8_t* Plane(int p) const { return bytes.data() + Span() * static_cast<std::size_t>(p); }
    const uint8_t* Line(int y, int p) const;  // bpl bytes
};
PlaneRows CapturePlaneRows(int X1, int Y1, int X2, int Y2, int Page);
void ShowPlaneRows(const PlaneRows& rows, int X, int Y, int Page);

// Whether pcxDDisplayBuffer(X1, Y1, X2, Y2, Page) would make an image of
// these rows, captured as CapturePlaneRows(X1, Y1, X2 + 8, Y2, Page): its
// code fits 65535 bytes. Counted, not coded.
bool PcxCaptureFits(const PlaneRows& rows, int X1, int Y1, int Page);

// Copies a W x H block of display memory, all planes at once, from (SX, SY)
// to (DX, DY) in visible-page coordinates; x and W in whole bytes. The order
// of the copy never overwrites source bytes still to be copied.
void GCopy(int SX, int SY, int W, int H, int DX, int DY);

// The new picture, drawn in page 1 at (SX, SY), slides into (X, Y, W, H) from
// the left (effPushLeft) or the right (effPushRight), pushing the old content
// out. Each step stays on screen for at least one display frame; input made
// meanwhile is dropped.
void effPushLeft(int X, int Y, int W, int H, int SX, int SY, int Step, int Pause);
void effPushRight(int X, int Y, int W, int H, int SX, int SY, int Step, int Pause);

// Palette registers.
void SetPals(const PalSet& P);
PalSet GetPals();

// Register value of an RGB colour (levels c div 85) and back (levels 0..3).
uint8_t EncodeColor(uint8_t R, uint8_t G, uint8_t B);
std::array<uint8_t, 3> DecodeColor(uint8_t C);
// The registers of a PCX palette's 16 colours, and the palette of 16 registers.
array16b pcxEncodeColors(const array48b& Pal48);
array48b pcxDecodeColors(const array16b& Regs);

// Shows the screen as it is now for one display frame: the pace of every
// step-by-step effect (pushes, unrolling menus, tickers).
void effShowStep();

// The unit's state: the palette last set by SetPals; and whoever wants to see
// each step of an effect as it is shown (a recorder, a test).
struct PictureMemory;  // pictures decoded and areas captured lately (efflib.cpp)
struct EffLibState {
    PalSet Pal = video::kDefaultPalette;
    std::function<void()> OnStep;
    std::shared_ptr<PictureMemory> Memory;
};
EffLibState& EffLib();
void ResetEffLib();
