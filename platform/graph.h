#pragma once
// The graphics platform: a GDI-like interface over the emulated display memory
// (platform/video.h). 640 x 350 pixels, 16 colours; drawing contexts, brushes,
// bitmaps, fonts and cursors are 16-bit handles (0 = none).
//
// Conventions
// - Colours are 32-bit values, red in the low byte, then green, then blue; a
//   colour is drawn as the nearest of the 16 current palette colours.
// - Rectangles exclude their right and bottom edges: Bar(dc, 0, 0, 10, 5) fills
//   10 x 5 pixels; PtInRect(R, P) is left <= x < right and top <= y < bottom.
//   Lines include both end points.
// - A context draws on the screen surface (all of display memory, 640 x 819 in
//   visible-page coordinates, so rows 409.. reach the second page) or, once a
//   bitmap is selected into it, on that bitmap. Drawing coordinates are relative
//   to the viewport's origin and clipped to the viewport when it clips, else to
//   the surface. BitBlt source coordinates are absolute on the source surface.
// - Handles are never reused while alive; DeleteObject zeroes the caller's copy.

#include <cstdint>
#include <string>
#include <vector>

namespace gr {

using Handle = uint16_t;
using Colour = uint32_t;  // 0x00BBGGRR

constexpr Colour RGB(int r, int g, int b) {
    return Colour(r & 255) | (Colour(g & 255) << 8) | (Colour(b & 255) << 16);
}

struct TPoint {
    int16_t x = 0, y = 0;
};

struct TRect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};

// An event of the queue. Keys: scan code in the high byte, CP866 character low.
struct TEvent {
    uint16_t What = 0;
    uint16_t Keys = 0;
    TPoint Where;
    uint16_t Times = 0;
};

enum : uint16_t {
    evNothing = 0,
    evMouseMove = 512,
    evLMouseDown = 513,
    evLMouseUp = 514,
    evLMouseDbClk = 515,
    evRMouseDown = 516,
    evRMouseUp = 517,
    evRMouseDbClk = 518,
    evMMouseDown = 519,
    evMMouseUp = 520,
    evMMouseDbClk = 521,
    evKeyDown = 768,
};

// Mouse drivers named on the command line.
enum : int {
    MouseSystemMouse1 = 900,
    MouseSystemMouse2 = 901,
    MicrosoftMouse = 902,
    DefaultMouse = 903,
};

// Raster operations.
enum : uint32_t {
    SrcCopy = 0x00CC0020,    // dest = source
    SrcInvert = 0x00660046,  // dest = dest xor source (colour indices)
    DstInvert = 0x00550009,  // dest = not dest (index xor 15)
    Whiteness = 0x00FF0062,  // dest = index 15 (white)
    Blackness = 0x00000042,  // dest = index 0 (black)
};

enum : int { Transparent = 1, Opaque = 2 };           // SetBkMode
enum : int { LeftText = 0, CenterText = 1, RightText = 2 };  // horizontal justification
enum : int { TopText = 0, /* CenterText = 1 */ BottomText = 2 };  // vertical justification
constexpr int rtFont = 13;                             // LoadObject resource type

// bmType, bmWidth, bmHeight, bmWidthBytes, bmPlanes, bmBitsPixel, bmBits: 14 bytes.
struct TBitmap {
    int16_t bmType = 0;
    int16_t bmWidth = 0;
    int16_t bmHeight = 0;
    int16_t bmWidthBytes = 0;
    uint8_t bmPlanes = 1;
    uint8_t bmBitsPixel = 4;
    uint32_t bmBits = 0;
};

// ---- Start and options ------------------------------------------------------

// Reads the platform's own command-line keys (/NOVIDEO, /PLAY=file,
// /TRACE=file: the record of what was shown, platform/trace.h; /REC=file:
// the live mouse and keys written down in the /PLAY and DEMO.REC format, with
// their pauses, platform/recorder.cpp). Call before
// InitGraph. A file that cannot be read or written ends the program with a
// message and exit code 1; so does an output that is one of the files the run
// reads (the script, the resource map, dosInputs: the game's own files, as
// DOS paths) or the other output, and one that is not a plain file. The
// script is read before any output is created. A write to an output that
// fails later is told on standard output and makes the exit code 1.
void ConfigureFromArgs(int argc, char** argv, const std::vector<std::string>& dosInputs = {});

// True for an argument that is one of those keys (the game's own arguments
// are the others).
bool IsPlatformKey(const std::string& arg);

// True when graphics can be opened: a display is reachable, or /NOVIDEO.
bool DisplayAvailable();

// True under /NOVIDEO (no window, no sound, virtual clock).
bool Headless();

// The resource map's base name; InitGraph opens MapName + ".MAP".
void SetMapName(const std::string& name);

// Reserves paragraphs for the program's own heap (kept for the start-up order).
void setPascalMem(uint16_t paragraphs);

// Opens graphics: the window (or the headless display), the resource map with
// its fonts and cursors, the mouse and the event queue. driver: 3 (EGA).
// Returns the screen context. A missing map ends the program with a message
// naming the file and exit code 1.
Handle InitGraph(int& driver, int mouse, const std::string& path);

// ---- Objects ------------------------------------------------------------------

Handle CreateDC();                                  // a context on the screen, viewport = screen
Handle SelectObject(Handle dc, Handle obj);         // brush, font or bitmap; returns the previous one of that kind
Handle CreateSolidBrush(Colour c);
Handle CreateCompatibleBitmap(Handle dc, int w, int h);  // filled with colour 0
Handle LoadBitmap(Handle dc, const std::string& bmpFile); // 0 when missing or unreadable
int GetObject(Handle bitmap, int size, TBitmap& out);     // bytes filled (14), 0 for a bad handle
Handle LoadCursor(int n);                           // cursor n (0..9) of the resource map
Handle LoadObject(int n, int type);                 // rtFont: font n of the resource map
void DeleteObject(Handle& h);                       // frees h (context, brush, bitmap, font), sets it to 0

// ---- Viewport -----------------------------------------------------------------

void SetViewPort(Handle dc, int x1, int y1, int x2, int y2, bool clip);
void GetViewPort(Handle dc, TRect& r);

// ---- Drawing --------------------------------------------------------------------

void Bar(Handle dc, int x1, int y1, int x2, int y2);     // fill with the selected brush
void BarRect(Handle dc, const TRect& r);
void FrameRect(Handle dc, const TRect& r, int w, int h); // border w wide left/right, h top/bottom, selected brush
// One frame of FrameRects: as FrameRect(dc, r, w, h) with the brush selected.
struct FrameRing {
    TRect r;
    int w = 1, h = 1;
    Handle brush = 0;
};
// The frames drawn one after another, each over those before it, as that
// many FrameRect calls; the rows where only their sides show go to the
// screen in one pass.
void FrameRects(Handle dc, const std::vector<FrameRing>& rings);
void PatBlt(Handle dc, int x, int y, int w, int h, uint32_t rop);  // DstInvert, Whiteness, Blackness
void BitBlt(Handle dst, int x, int y, int w, int h, Handle src, int sx, int sy, uint32_t rop);
void SetLineColor(Handle dc, Colour c);
void Line(Handle dc, int x1, int y1, int x2, int y2);
void Rectangle(Handle dc, int x1, int y1, int x2, int y2);  // outline in the line colour
// Outline in the line colour, round as shown: r pixels across, r * 0.729
// rows up and down (the 350 rows fill a 4:3 screen).
void Circle(Handle dc, int x, int y, int r);
void SetPixelColor(Handle dc, int x, int y, Colour c);

// ---- Text -------------------------------------------------------------------------

void OutTextXY(Handle dc, int x, int y, const std::string& s);  // CP866 text
int TextWidth(Handle dc, const std::string& s);
int TextHeight(Handle dc, const std::string& s);
Colour SetTextColor(Handle dc, Colour c);   // returns the old colour
Colour SetBkColor(Handle dc, Colour c);     // returns the old colour
int SetBkMode(Handle dc, int mode);         // returns the old mode
void SetTextJustify(Handle dc, int h, int v);
void SetTextCharExtra(Handle dc, int extra);

// ---- Rectangles -----------------------------------------------------------------

void SetRect(TRect& r, int left, int top, int right, int bottom);
void SetRectEmpty(TRect& r);
void CopyRect(TRect& dst, const TRect& src);
void OffsetRect(TRect& r, int dx, int dy);
void InflateRect(TRect& r, int dx, int dy);
bool PtInRect(const TRect& r, TPoint p);

// ---- Cursor and mouse -------------------------------------------------------------

void ShowCursor(bool on);           // no counting
void SetCursor(Handle cursor);      // also makes a hidden cursor visible
void ClipCursor(const TRect* r);    // nullptr: the whole screen
void SetCursorPos(int x, int y);    // kept inside the confinement, right and bottom excluded
void GetCursorPos(TPoint& p);

// The mouse position, renewed on every mouse event (and by SetCursorPos).
extern TPoint MousePT;

// ---- Events ---------------------------------------------------------------------------

// Takes the next event: mouse events first, then keys; What = 0 when none.
// Never waits for input; but when nothing is queued it shows the frame (if it
// changed) and sleeps until input arrives or the next display frame, so that
// loops polling it do not spin. When nothing at all was drawn since the last
// call, the window sleeps until input arrives or up to a second.
void GetEvent(TEvent& e);

// Input made while the game runs something the player would otherwise wait
// through (a scrolling text, an animation): MarkInput notes the moment it
// starts; TakeInputSince then takes the events made since that moment (the
// window's events queued since, and the script records that came due after
// the mark and before now), with no effect, and tells whether a key or a
// button press was among them; toFirstPress stops taking script records at
// the first press. Input made before the mark stays queued, in order, so a
// script record due by then holds the records after it back, unless it is a
// release or a plain cursor move, which is taken on the way. Never sleeps
// and never ends a headless run. Screenshot records are still taken as they
// come.
struct InputMark {
    uint64_t us = 0;
    uint32_t mouse = 0, keys = 0;
};
InputMark MarkInput();
bool TakeInputSince(const InputMark& mark, bool toFirstPress);

// Shows the visible page now if it or the cursor changed (normally done by
// GetEvent and Delay).
void Present();

// Shows the frame (if it changed), then sleeps until the next display frame
// (60 a second; under /NOVIDEO the virtual clock moves on instead). Effects
// call it after each step, so that every step stays on screen for at least one
// frame: a push of 15 steps takes about a quarter of a second. Input arriving
// meanwhile is queued.
void WaitFrame();

// Writes the visible page, without the cursor, as screenNNN.png in the current
// directory: the first free number from 001 when the folder is first looked
// at, then on from it; a file is never overwritten. Returns the file name,
// empty when none could be written.
std::string SaveScreenshot();

}  // namespace gr
