#pragma once
// The pop-up menus and lists drawn into a window, and the colour schemes
// every window takes its colours from (the game uses Ocean). The writing and
// line editors at a window's text position, which the toolkit's own dialogs
// use, work on its current window (toolkit/window_stack.h).

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.h"
#include "toolkit/arrays.h"

enum ColorType : uint8_t {
    DeskTop,
    AppWork,
    WinBack,
    WinText,
    MenuBar,
    MenuText,
    ActTitle,
    InActTitle,
    TitleText,
    ActBord,
    InActBord,
    WinFrame,
    ScrollBar,
};

using PaletteType = std::array<gr::Colour, 13>;
using PalPtr = const PaletteType*;

namespace rwlib_detail {
constexpr gr::Colour C(int r, int g, int b) { return gr::RGB(r, g, b); }
// clang-format off
inline constexpr PaletteType kArizona = {C(0,64,128),   C(255,255,255), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(64,128,128),  C(192,192,192), C(255,255,255), C(255,128,64),  C(192,192,192), C(0,0,0),       C(129,129,129)};
inline constexpr PaletteType kBordeaux = {C(128,0,64),   C(192,192,192), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(128,0,128),   C(192,192,192), C(255,255,255), C(128,0,255),   C(192,192,192), C(0,0,0),       C(129,129,129)};
inline constexpr PaletteType kDesigner = {C(63,124,124), C(192,192,192), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(0,128,128),   C(192,192,192), C(255,255,255), C(64,0,64),     C(192,192,192), C(0,0,0),       C(192,192,192)};
inline constexpr PaletteType kFluorescent = {C(0,0,0),      C(255,255,255), C(255,255,255), C(0,0,0), C(0,255,0),     C(0,0,0), C(255,0,255),   C(192,192,192), C(0,0,0),       C(128,255,0),   C(192,192,192), C(0,0,0),       C(192,192,192)};
inline constexpr PaletteType kMonochrome = {C(192,192,192),C(255,255,255), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(0,0,0),       C(192,192,192), C(255,255,255), C(128,128,128), C(192,192,192), C(0,0,0),       C(129,129,129)};
inline constexpr PaletteType kOcean = {C(0,128,128),  C(0,128,64),    C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(0,64,128),    C(193,193,193), C(255,255,255), C(128,128,128), C(255,255,255), C(0,0,0),       C(192,192,192)};
inline constexpr PaletteType kPatchwork = {C(187,68,149), C(250,251,193), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(128,255,255), C(255,255,255), C(0,0,0),       C(78,177,100),  C(255,255,255), C(0,0,0),       C(129,129,129)};
inline constexpr PaletteType kRugby = {C(192,192,192),C(255,255,128), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(0,0,128),     C(255,255,255), C(255,255,255), C(128,0,0),     C(255,255,255), C(0,0,0),       C(129,129,129)};
inline constexpr PaletteType kPastel = {C(130,255,192),C(255,255,128), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(128,255,255), C(255,255,255), C(0,0,0),       C(255,128,192), C(255,255,255), C(128,128,128), C(129,129,129)};
inline constexpr PaletteType kWingTips = {C(128,128,64), C(192,192,192), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(128,128,128), C(255,255,255), C(255,255,255), C(128,64,0),    C(255,255,255), C(0,0,0),       C(129,129,129)};
inline constexpr PaletteType kDefPal = {C(192,192,192),C(255,255,232), C(255,255,255), C(0,0,0), C(255,255,255), C(0,0,0), C(0,64,128),    C(255,255,255), C(255,255,255), C(128,128,128), C(255,255,255), C(0,0,0),       C(224,224,224)};
// clang-format on
}  // namespace rwlib_detail

// The colour schemes, roles in ColorType order.
inline constexpr PaletteType Arizona = rwlib_detail::kArizona;
inline constexpr PaletteType Bordeaux = rwlib_detail::kBordeaux;
inline constexpr PaletteType Designer = rwlib_detail::kDesigner;
inline constexpr PaletteType Fluorescent = rwlib_detail::kFluorescent;
inline constexpr PaletteType Monochrome = rwlib_detail::kMonochrome;
inline constexpr PaletteType Ocean = rwlib_detail::kOcean;
inline constexpr PaletteType Patchwork = rwlib_detail::kPatchwork;
inline constexpr PaletteType Rugby = rwlib_detail::kRugby;
inline constexpr PaletteType Pastel = rwlib_detail::kPastel;
inline constexpr PaletteType WingTips = rwlib_detail::kWingTips;
inline constexpr PaletteType DefPal = rwlib_detail::kDefPal;

// A box of Step lines S[1..Step] at (UX, UY) of window w's work area, Wid wide,
// unrolling K pixel rows per step; the player chooses a line with the mouse.
// A click anywhere on a line as drawn chooses it; a click on the box's frame
// above or below the lines does nothing; a click outside the box (or outside
// the part of it the work area shows) counts as Esc.
// Returns the line chosen (1..Step), 0 for Esc or a click outside; that Esc
// or click is then given back to the input (EmulUnread), for the window loop
// that follows. Input made while the box unrolls is dropped.
class Window;
uint16_t Menu(const Window& w, PalPtr Pal, int UX, int UY, int Wid, int K, int Step, const strArr* S);

// The same box, drawn without interaction (input made while it unrolls is
// dropped).
void List(const Window& w, PalPtr Pal, int Ux, int Uy, int Wid, int k, int Step, const strArr* S);

struct RwLibState {
    uint16_t Wrx = 4, Wry = 4;  // the unit's copy of the text position
};
RwLibState& RwLib();
void ResetRwLib();
