#pragma once
// The window manager: a stack of rectangular windows over the main window.
// Each window has a drawing context whose viewport is its work area, a frame,
// a title bar, optionally an icon bar and scroll bars; the screen under a
// window is saved when it opens and put back when it closes. WinMonitor turns
// input (from EMUL_PROC) into window actions and a command code:
//   0 nothing, 1..14 the icon chosen in the icon bar, 128 the right button,
//   255 the current window has been closed.
// Esc, or a click outside the current window, closes it (unless it stays
// put, EMPTY_SPACE); a click outside on an icon of the window that this
// uncovers is handed on to that window's loop, so that the icon acts too
// (a window opened before that loop reads input, a message of the week,
// keeps the click aside until it is closed itself).
//
// A screen opens a window as a Window object (below) that owns it: its
// placement, text lines, icons, click areas and keys; the screen draws it,
// asks it for the next input and lets it go, and the window closes with it
// unless the player has closed it already. The older calls that work on
// "the current window" (NewWindow, SelectWindow by key, DrawCurrentWindow,
// DeleteWindow, CurrentWindow()) are being replaced by it, a screen at a
// time, and stay until the last screen has moved over.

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

constexpr int kolWinProc = 10;   // hot rectangles of a work area

// Background save modes.
constexpr uint8_t PCXSave = 0;      // compressed picture in memory
constexpr uint8_t BMPSave = 1;      // nothing is saved or restored
constexpr uint8_t TwoPageSave = 2;  // the whole screen in the second page

enum CursorStatus : uint8_t {
    InMain, InWork, InUpLeft, InUpRight, InDnLeft, InDnRight, InUp, InDn, InLeft, InRight,
    InWinMenu, InSysMenu, InMaximize, InMinimize, InHLeft, InHRight, InHSlid, InVUp, InVDn,
    InVSlid, NoCurrent, CmNextWind,
};

enum Proc_Selector : uint8_t {
    sWinMenu, sSysMenu, sScrollProc, sWorkProc, sMove, sLeft, sLeftDcl, sRight, sRightDcl,
    sMiddle, sMiddleDcl,
};

struct WindowRec;
using WinPtr = WindowRec*;

// A handler takes the window; an empty handler is skipped.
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
    uint16_t DCR = 0;     // drawing context; viewport = work area once drawn
    uint16_t WinNum = 0;  // open windows at creation + 1
    uint16_t X = 0, Y = 0;
    uint16_t Width = 0, Height = 0;
    uint16_t F = 3;  // frame unit; the frame is 2F wide
    uint16_t MsX = 0, MsY = 0;
    uint16_t Ix = 0, Iy = 0;
    uint16_t MarkX = wm::kTextMargin, MarkY = wm::kTextMargin;  // text position in the work area
    WinTypeSet WinTyp = 0;
    int32_t BackGrWindow = 0;
    int32_t BackGrTitle = 0;
    int32_t BackGrFrame = 0;
    int32_t TitleColor = 0;
    int16_t TitleFont = 0;
    std::string Title;       // up to 60 characters
    std::string Descriptor;  // up to 40 characters
    uint16_t HPos = 0, VPos = 0;
    uint16_t SMSelect = 0;  // icon slot clicked, 0 if none
    gr::Rect ZTmp;
    gr::Rect ZTopLeft, ZTopRight, ZBottomLeft, ZBottomRight, ZUp, ZDn, ZLeft, ZRight, ZWinMenu,
        ZMinimize, ZMaximize, ZHLeft, ZHRight, ZVUp, ZVDn, ZHSlid, ZVSlid;
    gr::Rect ZWork;     // work area, screen coordinates
    gr::Rect ZMain;     // whole window
    gr::Rect ZSysMenu;  // icon bar
    WindRectArr ZUserProc;  // hot rectangles of the work area, screen coordinates
    WindProcArr MsWorkProc;
    MsWindProc MsWinMenu, MsSysMenu, MsScrollProc, MsMove, MsLeft, MsLeftDcl, MsRight,
        MsRightDcl, MsMiddle, MsMiddleDcl;
    // A key the keyboard mouse gives no meaning (not a cursor key, Enter,
    // Ins, Del or Esc), with its code: the window's own keys. WinMonitor
    // returns after it with the code 0.
    std::function<void(WinPtr, uint16_t key)> MsKey;
    WinPtr NextWindow = nullptr;
    bool Closed = false;
    bool Done = false;
    uint16_t WinIcon = 0;
    SaveRec SaveBmpFon;
    std::vector<std::string> Lines;  // the text shown in the work area, a line each
    OneBased<uint16_t, MaxMenu> UsMenu;  // icon numbers, 0 = empty slot
    // The picture of icon n where an icon shows a state (the street's sound
    // switch); an empty answer, or no function, takes the icon set's.
    std::function<std::string(int n)> IconPicture;
    std::string InputStr = " ";
    // An Esc or a click handed on to the window under this one before this
    // one opened (EmulUnread): given back when this one closes.
    std::optional<uint16_t> HandedOn;
    // Its icons' pictures are "menu" + IconSet + n + ".bmp".
    std::string IconSet;
    uint32_t Serial = 0;  // which opening of the window system this is
};

// The window system's globals.
struct WindowSystem {
    WinPtr CurrentWindow = nullptr;
    WindowRec MAIN;
    WinPtr WindowList = nullptr;
    uint16_t MaxWindow = 0;
    uint16_t hDefaultFont = 0;
    OneBased<uint16_t, 10> CurHnd;  // cursors 0..9 of the platform
    uint16_t hDefaultCursor = 0;
    OneBased<uint16_t, MaxMenu> IcnHnd;  // IcnHnd[i] = i
    uint16_t hWCol1 = 0, hWCol3 = 0, hWCol4 = 0, hWhCol = 0, hDGCol = 0, hBlack = 0;
    gr::Rect ClipCur;
    uint32_t Opened = 0;  // windows opened so far: the next one's serial

    WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    ~WindowSystem();  // frees the windows still open
};

WindowSystem& WinSys();
void ResetWindowSystem();

// Short names for the globals, as the screens use them (CurrentWindow() is
// being replaced by the screens' own Window objects).
inline WinPtr& CurrentWindow() { return WinSys().CurrentWindow; }
inline WindowRec& MAIN() { return WinSys().MAIN; }
inline uint16_t hDefaultFont() { return WinSys().hDefaultFont; }
inline uint16_t hDefaultCursor() { return WinSys().hDefaultCursor; }
inline uint16_t CurHnd(int i) { return WinSys().CurHnd[i]; }

void InitWinSystem();
void CreateWindow(WinPtr W, WinTypeSet WinTyp, uint16_t X, uint16_t Y, uint16_t Width, uint16_t Height,
                  const std::string& Title, uint16_t TitleFont, int32_t ColFrame, int32_t ColWindow,
                  int32_t ColTitle, int32_t ColTitleText, const std::string& PicName = "",
                  const WindProcArr& Procs = EmptyProc, uint8_t TypeSave = PCXSave);
uint16_t NewWindow(const std::string& Descriptor, WinTypeSet WinTyp, uint16_t X, uint16_t Y, uint16_t Width,
                   uint16_t Height, const std::string& Title, uint16_t TitleFont, int32_t ColFrame,
                   int32_t ColWindow, int32_t ColTitle, int32_t ColTitleText,
                   const std::string& PicName = "", const WindProcArr& Procs = EmptyProc,
                   uint8_t TypeSave = PCXSave);
void DrawWindow(WinPtr W);
void DrawCurrentWindow();  // being replaced by Window::Draw
void RedrawAllWindow();
// The window of this key brought forward and drawn; false when none is open.
// Being replaced by Window::BringForward and WindowManager::OpenOnce.
bool SelectWindow(const std::string& Descriptor);
void MessageWindow(const std::string& Descriptor, const std::string& Msg);
void MessageFrame(const WindowRec& W, const std::string& S);
void DrawSystemMenu(const WindowRec& W);
void SystemMenu(WinPtr W);
void MySystemChoice(WinPtr W);
void SaveFon(WinPtr W, int X, int Y, int Wid, int Hei);
void RestoreFon(WinPtr W, int X, int Y);
void DeleteWindow();  // the current window closed; being replaced by Window::Close
CursorStatus GetCursorStatus();
bool WinMonitor(uint8_t& Cmd);

// The picture of icon n of an icon set: "menu" + set + n + ".bmp".
std::string IconFile(const std::string& set, int n);

// Test support: f is called with every window NewWindow opens, once it is
// the current window (an empty f stops it). It outlives the window system's resets.
using WindowWatcher = std::function<void(const WindowRec&)>;
void WatchNewWindows(WindowWatcher f);

// Gives the window these text lines in place of its own.
void SetWindowText(WinPtr W, std::initializer_list<std::string> lines);

// ---- Window objects --------------------------------------------------------------------

// A window's colours: frame, inner area, title bar, title text.
struct WindowColours {
    int32_t frame, inner, titleBar, titleText;
};
// Those of the game's windows: the Ocean scheme's.
inline constexpr WindowColours kStandardColours{int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]),
                                                int32_t(Ocean[ActTitle]), int32_t(Ocean[TitleText])};

// What a window opens with. Its key is the rules' name for it: the window
// manager brings a window of a key already open forward instead of opening
// it twice (WindowManager::OpenOnce).
struct WindowSetup {
    std::string key{};
    WinTypeSet type = 0;
    gr::Rect placement{};
    std::string title{};
    std::vector<std::string> lines{};  // its text lines, drawn with it
    std::string iconSet{};             // its icons' pictures: IconFile(iconSet, n)
    int icons = 0;                   // icons 1..icons in its icon bar
    WindowColours colours = kStandardColours;
    uint8_t save = PCXSave;
};

// What one round of the window loop brought: nothing, an icon of the top
// window chosen (its command), the right button (the player's status), or
// the top window closed (by Esc, a click outside it or its close button).
enum class WindowEvent : uint8_t { None, Command, Status, Closed };
template <typename Command>
struct WindowInput {
    WindowEvent event = WindowEvent::None;
    Command command{};  // with WindowEvent::Command: the command of the icon, numbered as the icons stand
    bool Is(Command c) const { return event == WindowEvent::Command && command == c; }
};

// An open window, owned: it closes when the object goes, unless the player
// has closed it already (the window manager knows) or the program is on its
// way out (an exception passing: the window system frees what is left).
class Window {
public:
    Window(Window&& other) noexcept;
    Window& operator=(Window&& other) noexcept;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool IsOpen() const;
    gr::Rect Placement() const { return placement_; }
    int Width() const { return placement_.width(); }
    int Height() const { return placement_.height(); }
    // Where its parts stand on the screen.
    gr::Point IconPoint(int k) const;
    gr::Point WorkOrigin() const;
    gr::Rect WorkArea() const;

    // Frame, title, icons and text lines.
    void Draw();
    // The icon bar alone, for an icon that shows a state which has changed.
    void DrawIcons();
    // To the top of the stack, the window input goes to, and drawn.
    void BringForward();
    // Closed if still open; brought forward first when others lie over it.
    void Close();
    // Let go without closing: the window stays on the screen when the object
    // goes, for the player to close in whatever loop runs then (a notice
    // left open while the game goes on).
    void LeaveOpen() { rec_ = nullptr; }

    // Text line i (0-based) in place of its own, and all the lines anew;
    // drawn with the window next time.
    void SetLine(int i, const std::string& text);
    void SetLines(const std::vector<std::string>& lines);
    // Its title in place of its own; drawn with the window next time.
    void SetTitle(const std::string& title);
    // A click in area (screen coordinates, inside the work area) calls f.
    void AddClickArea(gr::Rect area, std::function<void()> f);
    // None of its click areas answers any more.
    void ClearClickAreas();
    // A key the keyboard mouse gives no meaning to calls f with its code.
    void OnKey(std::function<void(uint16_t key)> f);
    // The picture of icon n where an icon shows a state; "" takes the set's.
    void SetIconPicture(std::function<std::string(int n)> f);
    // A message in its title bar in place of the title, until it is drawn
    // again (MessageWindow).
    void ShowInTitle(const std::string& text);

    // The drawing context of its work area, and the record itself for the
    // toolkit's dialogs that draw into a window.
    uint16_t Dc() const;
    // The font of its title, which a screen writes its own text in too.
    uint16_t TitleFont() const;
    WindowRec& Rec() const { return *rec_; }

    // One round of the window loop, this window on top: what happened, and
    // for a window of icons, the command of the icon chosen.
    WindowEvent Next() {
        int icon = 0;
        return NextEvent(icon);
    }
    template <typename Command>
    WindowInput<Command> Next() {
        int icon = 0;
        const WindowEvent e = NextEvent(icon);
        return {e, static_cast<Command>(icon)};
    }

private:
    friend class WindowManager;
    Window(WinPtr rec, gr::Rect placement);
    WindowEvent NextEvent(int& icon);

    WinPtr rec_ = nullptr;
    uint32_t serial_ = 0;
    gr::Rect placement_;
    int exceptions_ = 0;  // passing when it opened
};

// The window manager as the screens see it, over the running window system
// (WinSys()): it opens windows and keeps the stack and the rules of keys
// inside itself (Esc and a click outside close the top window, a click on an
// icon of the window under it is handed on, a window of a key already open
// is brought forward).
class WindowManager {
public:
    // The main window, which the start-up opens once under all the others:
    // made the window the input goes to, not drawn yet. It never closes, and
    // the objects of it (this one and Main's) own nothing: the main window
    // outlives them all.
    Window OpenMain(const WindowSetup& setup);
    Window Main();
    // The cursor shown while a file is read or written.
    uint16_t WaitCursor() const;

    // Opened on top of the others; not drawn yet.
    Window Open(const WindowSetup& setup);
    // The same, unless a window of the setup's key is open: that one is
    // brought forward instead, and there is nothing new.
    std::optional<Window> OpenOnce(const WindowSetup& setup);

    // The window system's default font, every window's title font, and its
    // default cursor.
    uint16_t DefaultFont() const;
    uint16_t DefaultCursor() const;
};
