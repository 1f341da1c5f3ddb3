#pragma once
// Drawing: a GDI-like interface over the emulated display memory
// (platform/video.h). 640 x 350 pixels, 16 colours.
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
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/rect.h"

namespace gr {

using Colour = uint32_t;  // 0x00BBGGRR

constexpr Colour RGB(int r, int g, int b) { return Colour(r & 255) | (Colour(g & 255) << 8) | (Colour(b & 255) << 16); }

// Raster operations.
enum : uint32_t {
    SrcCopy = 0x00CC0020,    // dest = source
    SrcInvert = 0x00660046,  // dest = dest xor source (colour indices)
    DstInvert = 0x00550009,  // dest = not dest (index xor 15)
    Whiteness = 0x00FF0062,  // dest = index 15 (white)
    Blackness = 0x00000042,  // dest = index 0 (black)
};

enum : int { Transparent = 1, Opaque = 2 };                       // SetBkMode
enum : int { LeftText = 0, CenterText = 1, RightText = 2 };       // horizontal justification
enum : int { TopText = 0, /* CenterText = 1 */ BottomText = 2 };  // vertical justification
constexpr int rtFont = 13;                                        // LoadObject resource type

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

// ---- Objects ------------------------------------------------------------------

Handle CreateDC();                           // a context on the screen, viewport = screen
Handle SelectObject(Handle dc, Handle obj);  // brush, font or bitmap; returns the previous one of that kind
Handle CreateSolidBrush(Colour c);
Handle CreateCompatibleBitmap(Handle dc, int w, int h);    // filled with colour 0
Handle LoadBitmap(Handle dc, const std::string& bmpFile);  // 0 when missing or unreadable
int GetObject(Handle bitmap, int size, TBitmap& out);      // bytes filled (14), 0 for a bad handle
Handle LoadCursor(int n);                                  // cursor n (0..9) of the resource map
Handle LoadObject(int n, int type);                        // rtFont: font n of the resource map
void DeleteObject(Handle& h);                              // frees h (context, brush, bitmap, font), sets it to 0

// ---- Viewport -----------------------------------------------------------------

void SetViewPort(Handle dc, int x1, int y1, int x2, int y2, bool clip);
void GetViewPort(Handle dc, Rect& r);

// ---- Drawing --------------------------------------------------------------------

void Bar(Handle dc, int x1, int y1, int x2, int y2);  // fill with the selected brush
void BarRect(Handle dc, const Rect& r);
void FrameRect(Handle dc, const Rect& r, int w, int h);  // border w wide left/right, h top/bottom, selected brush
// One frame of FrameRects: as FrameRect(dc, r, w, h) with the brush selected.
struct FrameRing {
    Rect r;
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
Colour SetTextColor(Handle dc, Colour c);  // returns the old colour
Colour SetBkColor(Handle dc, Colour c);    // returns the old colour
int SetBkMode(Handle dc, int mode);        // returns the old mode
void SetTextJustify(Handle dc, int h, int v);
void SetTextCharExtra(Handle dc, int extra);

// ---- Frames ---------------------------------------------------------------------------

// Shows the visible page now if it or the cursor changed (normally done by
// GetEvent and Delay).
void Present();

// Writes the visible page, without the cursor, as screenNNN.png in the current
// directory: the first free number from 001 when the folder is first looked
// at, then on from it; a file is never overwritten. Returns the file name,
// empty when none could be written (the browser's build writes none: the
// browser takes its own).
std::string SaveScreenshot();

// The words the platform shows itself, in the language played: the notice
// of a screenshot written, before the file's name (CP866), the window's
// title, and the messages of a start refused or an output that failed, told
// on the terminal (UTF-8; each message is its head, the file's name and
// its tail, so that no word of a language is ever a format). The Russian
// until others are set (once, as the edition is chosen; they must outlive
// their use).
struct PlatformWords {
    std::string ScreenshotSaved;
    std::string WindowTitle;
    // The run's outputs named in messages: /TRACE's and /REC's file, as a
    // subject ("Файл записи"), as what could not be made or written, and as
    // what a file already there is not.
    std::string TraceFile, TraceFileMade, TraceFileKind;
    std::string RecordingFile, RecordingFileMade, RecordingFileKind;
    std::string IsALink, IsNotAFile, IsTheFile, IsAFileTheGameWrites, IsThereAndNot;
    std::string CannotCreate, CannotWrite;
    // /PLAY's script: "Не удалось открыть файл ввода " name, and the rest.
    std::string ScriptHead, ScriptNotAFile, ScriptTooLarge, ScriptCannotOpen, ScriptFaultHead;
    std::string CannotOpenWindow, CannotReadResources;

    // f(name, text) for every word above, in their order (a language puts
    // its own over them).
    template <typename F>
    void Visit(F&& f) {
        for (auto& [name, text] : std::initializer_list<std::pair<const char*, std::string*>>{
                 {"ScreenshotSaved", &ScreenshotSaved},
                 {"WindowTitle", &WindowTitle},
                 {"TraceFile", &TraceFile},
                 {"TraceFileMade", &TraceFileMade},
                 {"TraceFileKind", &TraceFileKind},
                 {"RecordingFile", &RecordingFile},
                 {"RecordingFileMade", &RecordingFileMade},
                 {"RecordingFileKind", &RecordingFileKind},
                 {"IsALink", &IsALink},
                 {"IsNotAFile", &IsNotAFile},
                 {"IsTheFile", &IsTheFile},
                 {"IsAFileTheGameWrites", &IsAFileTheGameWrites},
                 {"IsThereAndNot", &IsThereAndNot},
                 {"CannotCreate", &CannotCreate},
                 {"CannotWrite", &CannotWrite},
                 {"ScriptHead", &ScriptHead},
                 {"ScriptNotAFile", &ScriptNotAFile},
                 {"ScriptTooLarge", &ScriptTooLarge},
                 {"ScriptCannotOpen", &ScriptCannotOpen},
                 {"ScriptFaultHead", &ScriptFaultHead},
                 {"CannotOpenWindow", &CannotOpenWindow},
                 {"CannotReadResources", &CannotReadResources}})
            f(name, *text);
    }
};
const PlatformWords& FullPlatformWords();
const PlatformWords& Words();
void SetPlatformWords(const PlatformWords& words);

}  // namespace gr
