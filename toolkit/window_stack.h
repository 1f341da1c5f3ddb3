#pragma once
// The window manager's own: the records of the open windows, their stack
// over the main window, and the calls that work on the window on top of it
// ("the current window", which input goes to). The toolkit's dialogs and
// widgets (the message box, the question, the entry boxes, the help window,
// a window's text) are drawn through these; the screens never see them,
// they hold Window objects (toolkit/window.h). The toolkit's tests look into
// the stack here, and the window gallery still draws its hand-made windows
// with these calls.
//
// WinMonitor turns input (from EMUL_PROC) into window actions and a command
// code: 0 nothing, 1..14 the icon chosen in the icon bar, 128 the right
// button, 255 the current window has been closed.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "toolkit/arrays.h"
#include "toolkit/efflib.h"
#include "toolkit/geometry.h"
#include "toolkit/rwlib.h"
#include "toolkit/window.h"

constexpr int kolWinProc = 10;  // hot rectangles of a work area

using WinPtr = WindowRec*;

// A handler of a hot rectangle takes the window; an empty handler is skipped.
using MsWindProc = std::function<void(WinPtr)>;
using WindProcArr = OneBased<MsWindProc, kolWinProc>;
using WindRectArr = OneBased<gr::Rect, kolWinProc>;
inline const WindProcArr EmptyProc{};

// How and where the screen under a window is kept.
struct SaveRec {
    uint8_t TypeSave = PCXSave;
    int16_t FonWidth = 0, FonHeight = 0;
    bool saved = false;  // PCXSave: rows hold the background
    PlaneRows rows;      // the bytes under the window, as they go back
};

struct WindowRec {
    uint16_t DCR = 0;  // drawing context; viewport = work area once drawn
    uint16_t X = 0, Y = 0;
    uint16_t Width = 0, Height = 0;
    uint16_t F = wm::kFrameUnit;                                // frame unit; the frame is 2F wide
    uint16_t MarkX = wm::kTextMargin, MarkY = wm::kTextMargin;  // text position in the work area
    WinTypeSet WinTyp = 0;
    gr::Colour BackGrWindow = 0;
    gr::Colour BackGrTitle = 0;
    gr::Colour BackGrFrame = 0;
    gr::Colour TitleColor = 0;
    int16_t TitleFont = 0;
    std::string Title;       // up to 60 characters
    std::string Descriptor;  // its key, up to 40 characters
    gr::Rect ZWinMenu;       // the close button
    gr::Rect ZWork;          // work area, screen coordinates
    gr::Rect ZMain;          // whole window
    gr::Rect ZSysMenu;       // icon bar
    WindRectArr ZUserProc;   // hot rectangles of the work area, screen coordinates
    WindProcArr MsWorkProc;
    // A key the keyboard mouse gives no meaning (not a cursor key, Enter,
    // Ins, Del or Esc), with its code: the window's own keys. WinMonitor
    // returns after it with the code 0.
    std::function<void(WinPtr, uint16_t key)> MsKey;
    WinPtr NextWindow = nullptr;
    SaveRec SaveBmpFon;
    std::vector<std::string> Lines;      // the text shown in the work area, a line each
    OneBased<uint16_t, MaxMenu> UsMenu;  // icon numbers, 0 = empty slot
    // Its icons' pictures: IconFile(IconSet, n).
    std::string IconSet;
    // The picture of icon n where an icon shows a state (the street's sound
    // switch); an empty answer, or no function, takes the icon set's.
    std::function<std::string(int n)> IconPicture;
    // An Esc or a click handed on to the window under this one before this
    // one opened (EmulUnread): given back when this one closes.
    std::optional<uint16_t> HandedOn;
    uint32_t Serial = 0;  // which opening of the window system this is
};

// The window system's state.
struct WindowSystem {
    WinPtr CurrentWindow = nullptr;  // the top window, or the main window under none
    WindowRec MAIN;
    WinPtr WindowList = nullptr;  // the open windows from the top down, the main window not among them
    uint16_t MaxWindow = 0;       // how many there are
    uint16_t hDefaultFont = 0;
    OneBased<uint16_t, 10> CurHnd;  // cursors 0..9 of the platform
    uint16_t hDefaultCursor = 0;
    uint16_t hWCol1 = 0, hWCol3 = 0, hWCol4 = 0, hWhCol = 0, hDGCol = 0, hBlack = 0;
    gr::Rect ClipCur;
    uint32_t Opened = 0;  // windows opened so far: the next one's serial

    WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    ~WindowSystem();  // frees the windows still open
};

WindowSystem& WinSys();

inline WinPtr& CurrentWindow() { return WinSys().CurrentWindow; }
inline WindowRec& MAIN() { return WinSys().MAIN; }
inline uint16_t hDefaultFont() { return WinSys().hDefaultFont; }

// A window's record made at (X, Y), Width x Height, its frame's hot
// rectangles set; the screen under it saved unless it is the main window.
void CreateWindow(WinPtr W, WinTypeSet WinTyp, uint16_t X, uint16_t Y, uint16_t Width, uint16_t Height,
                  const std::string& Title, uint16_t TitleFont, gr::Colour ColFrame, gr::Colour ColWindow,
                  gr::Colour ColTitle, gr::Colour ColTitleText, const std::string& PicName = "",
                  const WindProcArr& Procs = EmptyProc, uint8_t TypeSave = PCXSave);
// A new window of that key on top of the stack, made the current one; not
// drawn yet. Returns the number of windows open.
uint16_t NewWindow(const std::string& Descriptor, WinTypeSet WinTyp, uint16_t X, uint16_t Y, uint16_t Width,
                   uint16_t Height, const std::string& Title, uint16_t TitleFont, gr::Colour ColFrame,
                   gr::Colour ColWindow, gr::Colour ColTitle, gr::Colour ColTitleText, const std::string& PicName = "",
                   const WindProcArr& Procs = EmptyProc, uint8_t TypeSave = PCXSave);
void DrawWindow(WinPtr W);
void DrawCurrentWindow();
// The current window closed (never the main window): the screen under it
// put back, the window under it the current one.
void DeleteWindow();
// Gives the window these text lines in place of its own.
void SetWindowText(WinPtr W, std::initializer_list<std::string> lines);

// Waits for the next input that means something to the current window and
// acts on it; returns its command code.
uint8_t WinMonitor();

// Where the mouse is in the current window; the cursor set to match.
enum CursorStatus : uint8_t { NoCurrent, InMain, InWork, InWinMenu, InSysMenu };
CursorStatus GetCursorStatus();

// Test support: f is called with every window NewWindow opens, once it is
// the current window (an empty f stops it). It outlives the window system's resets.
using WindowWatcher = std::function<void(const WindowRec&)>;
void WatchNewWindows(WindowWatcher f);

// ---- The widgets of the current window (toolkit/rwlib) ----------------------------------

// Writes S at the current window's text position and moves it right.
void WriteG(const std::string& S);

// Line editor at the window's text position: the text on Enter, nothing on
// Esc. Del empties the field, Backspace removes a character. A text the
// field comes with is shown selected: the first character typed replaces
// it, Backspace, Del or a cursor key edits it, Enter takes it.
// A way out of a text entry besides Enter and Esc, when one is given: its
// key, or a left click in its area (screen coordinates), ends the entry with
// nothing and `taken` set.
struct EntryWayOut {
    uint16_t key = 0;
    gr::Rect area;
    bool taken = false;
    std::optional<gr::Point> click;  // where, when it was taken by a click
};
std::optional<std::string> ReadGStr(PalPtr Pal, const std::string& SIn, EntryWayOut* out = nullptr);
// As ReadGStr, but only the digits 0..9 are taken.
std::optional<std::string> ReadGNum(PalPtr Pal, const std::string& SIn);

// Menu and List of rwlib.h drawn into the current window.
uint16_t Menu(PalPtr Pal, int UX, int UY, int Wid, int K, int Step, const strArr* S);
void List(PalPtr Pal, int Ux, int Uy, int Wid, int k, int Step, const strArr* S);
