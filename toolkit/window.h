#pragma once
// The window manager as the screens see it: a screen opens a window as a
// Window object that owns it (its placement, text lines, icons, click areas
// and keys), draws it, asks it for the next input and lets it go; the window
// closes with the object unless the player has closed it already. The
// manager keeps the stack of windows over the main window and the rules of
// input inside itself: Esc, or a click outside the top window, closes it
// (unless it stays put, EMPTY_SPACE); a click outside on an icon of the
// window that this uncovers is handed on to that window's loop, so that the
// icon acts too (a window opened before that loop reads input, a message of
// the week, keeps the click aside until it is closed itself); a window of a
// key already open is brought forward instead of opened twice. The screen
// under a window is saved when it opens and put back when it closes.
//
// The stack itself, and the calls the toolkit's own dialogs make on its top
// window, are the manager's (toolkit/window_stack.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "toolkit/geometry.h"
#include "toolkit/rwlib.h"

// How the screen under a window is kept while it is open.
constexpr uint8_t PCXSave = 0;      // its picture in memory, as a compressed picture would hold it
constexpr uint8_t TwoPageSave = 2;  // the whole screen in the second page

// The picture of icon n of an icon set: "menu" + set + n + ".bmp".
std::string IconFile(const std::string& set, int n);

// The window system made ready once graphics are open: its font and cursors,
// the cursor confined to the screen; no window open yet. Reset frees every
// window still open and forgets the system (a fresh start in each test).
void InitWinSystem();
void ResetWindowSystem();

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
    int icons = 0;                     // icons 1..icons in its icon bar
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

struct WindowRec;  // the manager's record of an open window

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
    // Text drawn at once right after text line i as the window draws it, in
    // the lines' font and colour: a word added to a line that must stay as
    // it is. Drawn again by the caller whenever the window is drawn.
    void WriteAfterLine(int i, const std::string& text);
    // Its title, and another in place of its own, drawn with the window next
    // time.
    const std::string& Title() const;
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
    // again.
    void ShowInTitle(const std::string& text);

    // The drawing context of its work area.
    uint16_t Dc() const;
    // The font of its title, which a screen writes its own text in too.
    uint16_t TitleFont() const;
    // The manager's record, for the toolkit's widgets that draw into a window.
    WindowRec& Rec() const { return *rec_; }

    // One round of the window loop, this window on top: what happened, and
    // for a window of icons, the command of the icon chosen.
    WindowEvent Next() { return NextEvent().event; }
    template <typename Command>
    WindowInput<Command> Next() {
        const WindowInput<int> in = NextEvent();
        return {in.event, static_cast<Command>(in.command)};
    }

private:
    friend class WindowManager;
    Window(WindowRec* rec, gr::Rect placement);
    WindowInput<int> NextEvent();

    WindowRec* rec_ = nullptr;
    uint32_t serial_ = 0;
    gr::Rect placement_;
    int exceptions_ = 0;  // passing when it opened
};

// The window manager as the screens see it, over the running window system:
// it opens windows and keeps the stack and the rules of keys inside itself.
class WindowManager {
public:
    // The main window, which the start-up opens once under all the others:
    // made the window the input goes to, not drawn yet. It never closes, and
    // the objects of it (this one and Main's) own nothing: the main window
    // outlives them all.
    Window OpenMain(const WindowSetup& setup);
    Window Main();
    // Whether the main window has been opened: before it there is no window
    // to write a message in (the intro pictures).
    bool MainOpen() const;
    // Whether a window open over the main window covers any of the screen's
    // rectangle r: what the main window draws there would go over it.
    bool Covers(gr::Rect r) const;

    // Opened on top of the others; not drawn yet.
    Window Open(const WindowSetup& setup);
    // The same, unless a window of the setup's key is open: that one is
    // brought forward instead, and there is nothing new.
    std::optional<Window> OpenOnce(const WindowSetup& setup);

    // The window system's default font, every window's title font, and its
    // default cursor; the cursor shown while a file is read or written.
    uint16_t DefaultFont() const;
    uint16_t DefaultCursor() const;
    uint16_t WaitCursor() const;
    // The rectangle the window system keeps the cursor in (its right and
    // bottom edges outside it).
    gr::Rect CursorBounds() const;
};
