/*
 * Keeps a stack of framed windows as a linked list, draws them on the screen and turns mouse and
 * keyboard input into one-byte results. Opening a window saves the screen under it and makes it
 * head of the list and current; closing it puts that picture back and makes the next one current.
 * WinMonitor tests clicks against rectangles stored in the record. Window objects are handles that
 * close their record when destroyed, and WindowManager hands them out. InitWinSystem must run
 * before any window is made, since drawing uses the brushes, font and cursors it loads into the
 * shared state.
 */
#include "toolkit/window.h"

#include <exception>
#include <new>
#include <utility>

#include "platform/fit.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/textshow.h"
#include "toolkit/ubmp.h"
#include "toolkit/window_stack.h"

namespace {

// Made on first use by WinSys. Its destructor frees the records still in the list.
std::unique_ptr<WindowSystem> gWin;
// Called by NewWindow once a window is listed and current, but before Open has given it icons and
// lines and before it is drawn. The main window does not pass through NewWindow, so it is not
// reported. ResetWindowSystem leaves the watcher set.
WindowWatcher gWatcher;

using gr::Handle;

constexpr int kTitle = wm::kTitleHeight;
constexpr int kIconBar = wm::kIconBarHeight;
constexpr int kBar = wm::kScrollBarWidth;

// Leaves the brush selected in dc, so a caller that wants to free it must select another one
// first.
void Fill(Handle dc, Handle brush, int l, int t, int r, int b) {
    gr::SelectObject(dc, brush);
    gr::Bar(dc, l, t, r, b);
}

void FillColour(Handle dc, gr::Colour c, int l, int t, int r, int b) {
    Handle brush = gr::CreateSolidBrush(c);
    Fill(dc, brush, l, t, r, b);
    // Takes the temporary brush out of the context, so that it is not freed while in use.
    gr::SelectObject(dc, WinSys().hBlack);
    gr::DeleteObject(brush);
}

void Frame(Handle dc, Handle brush, const gr::Rect& r, int w, int h) {
    gr::SelectObject(dc, brush);
    gr::FrameRect(dc, r, w, h);
}

int IconBarHeight(const WindowRec& w) { return wm::IconBarHeight(w.WinTyp); }
int HBarHeight(const WindowRec& w) { return wm::HBarHeight(w.WinTyp); }
int VBarWidth(const WindowRec& w) { return wm::VBarWidth(w.WinTyp); }

gr::Rect Placement(const WindowRec& w) { return gr::Rect::FromXYWH(w.X, w.Y, w.Width, w.Height); }

// The work area in screen coordinates.
gr::Rect WorkArea(const WindowRec& w) { return wm::WorkArea(Placement(w), w.WinTyp); }

// The rectangles of the frame a click is tested against, by the window's
// geometry: the close button (none in a window that stays put), the icon
// bar (none without one) and the whole window.
void SetHotRects(WindowRec& w) {
    const int X = w.X, Y = w.Y, W = w.Width, T = w.Height;
    w.ZWinMenu = wm::CloseBox({X, Y}, InSet(w.WinTyp, SYSTEM_MENU));
    w.ZSysMenu = gr::Rect{X + 8, Y + 8, X + W - 8, Y + 41};
    w.ZMain = gr::Rect{X, Y, X + W, Y + T};
    // GetCursorStatus finds no point in an emptied rectangle, so it needs no test of the window
    // type.
    if (InSet(w.WinTyp, EMPTY_SPACE)) gr::SetRectEmpty(w.ZWinMenu);
    if (!InSet(w.WinTyp, SYSTEM_MENU)) gr::SetRectEmpty(w.ZSysMenu);
}

void SetWorkViewport(const WindowRec& w) {
    gr::Rect v = WorkArea(w);
    gr::SetViewPort(w.DCR, v.left, v.top, v.right, v.bottom, true);
}

void DrawFrame(WindowRec& w) {
    WindowSystem& ws = WinSys();
    const Handle dc = w.DCR;
    const int F = w.F, s = IconBarHeight(w), h = HBarHeight(w), v = VBarWidth(w);
    const int W = w.Width, L = w.Height;
    gr::Rect r = gr::Rect{0, 0, W, L};
    // The frame's colour goes where nothing drawn after it covers it: the
    // ring around the window's inside, which is filled whole below.
    // The nested frames go in one call: the screen gets their sides at once.
    Handle frameBrush = gr::CreateSolidBrush(w.BackGrFrame);
    // The first ring is 2F wide, in the frame's colour; the ones after it fall within that width.
    std::vector<gr::FrameRing> rings = {{r, 2 * F, 2 * F, frameBrush}, {r, 1, 1, ws.hBlack}};
    gr::InflateRect(r, -F, -F);
    rings.insert(rings.end(), {{r, 1, 1, ws.hBlack}, {r, F - 1, F - 1, ws.hWCol3}});
    gr::InflateRect(r, -(F - 1), -(F - 1));
    rings.push_back({r, 1, 1, ws.hBlack});
    gr::FrameRects(dc, rings);
    // The rings name frameBrush, so it may be freed only after FrameRects has returned and another
    // brush is selected.
    gr::SelectObject(dc, ws.hBlack);
    gr::DeleteObject(frameBrush);
    // The insets add up to F + (F - 1) + 1 = 2F, the width of the frame; r is now the inside that
    // the bars and the work area share.
    gr::InflateRect(r, -1, -1);
    // The bars filled below cover the inside but for the work area: where
    // the work area is not empty only that gets the window's colour.
    gr::Rect work = gr::Rect{r.left, r.top + s + kTitle, r.right - v, r.bottom - h};
    // A window too small for its bars has no work area left; its whole inside is filled instead,
    // and the bars are then drawn over it.
    if (work.left >= work.right || work.top >= work.bottom) work = r;
    FillColour(dc, w.BackGrWindow, work.left, work.top, work.right, work.bottom);
    if (s) {
        Fill(dc, ws.hDGCol, 2 * F, 2 * F, W - 2 * F, 2 * F + kIconBar);
        Frame(dc, ws.hBlack, gr::Rect{2 * F, 2 * F, W - 2 * F, 2 * F + kIconBar}, 1, 1);
    }
    if (h) {
        gr::Rect b = gr::Rect{2 * F, L - 2 * F - kBar, W - 2 * F, L - 2 * F};
        Fill(dc, ws.hDGCol, b.left, b.top, b.right, b.bottom);
        Frame(dc, ws.hBlack, b, 1, 1);
    }
    if (v) {
        // Starts below the title bar and stops above the horizontal bar, so the two scroll bars do
        // not overlap in the corner.
        gr::Rect b = gr::Rect{W - 2 * F - kBar, 2 * F + s + kTitle, W - 2 * F, L - 2 * F - h};
        Fill(dc, ws.hDGCol, b.left, b.top, b.right, b.bottom);
        Frame(dc, ws.hBlack, b, 1, 1);
    }
    FillColour(dc, w.BackGrTitle, 2 * F, 2 * F + s, W - 2 * F, 2 * F + s + kTitle);
    SetWorkViewport(w);
}

enum class Arrow { Left, Right, Up, Down };

// One 15 x 15 frame button at (x, y) of the frame's inner viewport.
void DrawButton(Handle dc, int x, int y) {
    WindowSystem& ws = WinSys();
    // The order makes the raised look: a grey square one pixel right and down, a white one over
    // it, then the face one pixel in. What remains visible is a white edge and a grey shadow at
    // the right and bottom.
    Fill(dc, ws.hWCol1, x + 1, y + 1, x + SmallButton + 1, y + SmallButton + 1);
    Fill(dc, ws.hWhCol, x, y, x + SmallButton, y + SmallButton);
    Fill(dc, ws.hDGCol, x + 1, y + 1, x + SmallButton - 1, y + SmallButton - 1);
}

// Five bars, each 2 thicker and 2 shorter than the one before, ending on the
// arrow's base line: a triangle pointing the arrow's way.
void DrawArrow(Handle dc, int x, int y, Arrow a) {
    WindowSystem& ws = WinSys();
    gr::SelectObject(dc, ws.hWCol1);
    // For Up, k = 0 is a bar 1 wide and 9 high at the tip, and k = 4 one 9 wide and 1 high at the
    // base; the bars between them fill the steps.
    for (int k = 0; k < 5; ++k) {
        switch (a) {
            case Arrow::Up: gr::Bar(dc, x + 7 - k, y + 3 + 2 * k, x + 8 + k, y + 12); break;
            case Arrow::Down: gr::Bar(dc, x + 7 - k, y + 3, x + 8 + k, y + 12 - 2 * k); break;
            case Arrow::Left: gr::Bar(dc, x + 3 + 2 * k, y + 7 - k, x + 12, y + 8 + k); break;
            case Arrow::Right: gr::Bar(dc, x + 3, y + 7 - k, x + 12 - 2 * k, y + 8 + k); break;
        }
    }
}

// Draws one frame button by its code: 1 is the window menu, 4 to 7 the scroll arrows, 8 and 9 the
// sliders. Positions count from the inside of the frame, 2F in from the window's edge, so the
// viewport is moved there for the drawing and put back after it.
void DrawControl(const WindowRec& w, int code) {
    WindowSystem& ws = WinSys();
    const Handle dc = w.DCR;
    const int F = w.F, s = IconBarHeight(w);
    const int W = w.Width, L = w.Height;
    gr::Rect saved;
    gr::GetViewPort(dc, saved);
    gr::SetViewPort(dc, w.X + 2 * F, w.Y + 2 * F, w.X + W - 2 * F, w.Y + L - 2 * F, true);
    int x = 0, y = 0;
    switch (code) {
        case 1:
            x = 0;
            y = s;
            break;
        case 4:
            x = 1;
            y = L - 28;
            break;
        case 5:
            x = W - 2 * F - 23;
            y = L - 28;
            break;
        case 6:
            x = W - 2 * F - 23;
            y = s + kTitle;
            break;
        case 7:
            x = W - 2 * F - 23;
            y = L - 45;
            break;
        case 8:
            x = 18;
            y = L - 28;
            break;  // the sliders stand at their start
        case 9:
            x = W - 2 * F - 23;
            y = s + 2 * F + 28;
            break;
        default: return;
    }
    DrawButton(dc, x, y);
    switch (code) {
        case 1: {
            // The window-menu button: a white bar with a dark outline.
            Fill(dc, ws.hWhCol, x + 3, y + 6, x + 12, y + 9);
            Frame(dc, ws.hWCol4, gr::Rect{x + 2, y + 5, x + 13, y + 10}, 1, 1);
            break;
        }
        case 4: DrawArrow(dc, x, y, Arrow::Left); break;
        case 5: DrawArrow(dc, x, y, Arrow::Right); break;
        case 6: DrawArrow(dc, x, y, Arrow::Up); break;
        case 7: DrawArrow(dc, x, y, Arrow::Down); break;
        // The sliders, codes 8 and 9, stay plain buttons without a sign.
        default: break;
    }
    gr::SetViewPort(dc, saved.left, saved.top, saved.right, saved.bottom, true);
}

// The main window is known by its address: it is a member of WindowSystem and is not kept in
// WindowList, so walks of the list have to test for it separately.
bool IsMain(const WindowRec& w) { return &w == &WinSys().MAIN; }

// Only compares p with the pointers in the list and does not read through it, so it can be asked
// about a window that a handler has already deleted.
bool IsOpen(WinPtr p) {
    WindowSystem& ws = WinSys();
    if (p == &ws.MAIN) return true;
    for (WinPtr q = ws.WindowList; q; q = q->NextWindow)
        if (q == p) return true;
    return false;
}

// Walks along the addresses of the links, so removing the head needs no case of its own. A window
// that is not in the list only gets its link cleared. CurrentWindow is left to the caller.
void Unlink(WinPtr p) {
    WindowSystem& ws = WinSys();
    WinPtr* link = &ws.WindowList;
    while (*link && *link != p) link = &(*link)->NextWindow;
    if (*link) *link = p->NextWindow;
    p->NextWindow = nullptr;
}

// The title bar with S in it, and the frame's buttons.
void MessageFrame(const WindowRec& W, const std::string& S) {
    WindowSystem& ws = WinSys();
    const Handle dc = W.DCR;
    const int F = W.F;
    gr::Rect v;
    gr::GetViewPort(dc, v);
    const int vw = v.right - v.left;
    // Moves the origin up by kTitle, from the corner of the work area to that of the title bar.
    // The viewport must therefore stand on the work area on entry, as DrawFrame leaves it.
    gr::SetViewPort(dc, v.left, v.top - kTitle, v.right, v.bottom - F, true);
    FillColour(dc, W.BackGrTitle, 0, 0, 2 * F + vw, kTitle);
    Fill(dc, ws.hBlack, 0, 16, 2 * F + vw, kTitle);
    gr::Colour old = gr::SetTextColor(dc, W.TitleColor);
    gr::SelectObject(dc, static_cast<Handle>(W.TitleFont));
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::CenterText, gr::TopText);
    // Centres the text in a height of 19: a font 13 high starts at (19 - 13) / 2 = 3.
    gr::OutTextXY(dc, (vw + 2 * F) / 2, (19 - gr::TextHeight(dc, "M")) / 2, S);
    gr::SetTextColor(dc, old);
    gr::SetViewPort(dc, v.left, v.top, v.right, v.bottom, true);
    // A window that stays put gets no close button, to match the empty rectangle SetHotRects gives
    // it.
    if (!InSet(W.WinTyp, EMPTY_SPACE)) DrawControl(W, 1);
    if (InSet(W.WinTyp, HORISONTAL_CONTROL))
        for (int c : {4, 5, 8}) DrawControl(W, c);
    if (InSet(W.WinTyp, VERTICAL_CONTROL))
        for (int c : {6, 7, 9}) DrawControl(W, c);
}

// The icons of the icon bar, as many as the window's width has room for.
void DrawSystemMenu(const WindowRec& W) {
    const Handle dc = W.DCR;
    gr::Rect saved;
    gr::GetViewPort(dc, saved);
    // The icon positions are screen coordinates, so the viewport is the whole screen while they
    // are drawn.
    gr::SetViewPort(dc, 0, 0, video::kWidth, video::kHeight, true);
    // Here i counts slots and k the places on the bar, so an empty slot leaves no gap: with slots
    // 1 and 3 filled, slot 3 stands in place 2. IconSlotAt has to count in the same way, or a
    // click would act for another icon than the one shown.
    int k = 1;
    for (int i = 1; i <= MaxMenu; ++i) {
        if (W.UsMenu[i] != 0 && wm::IconFits(W.Width, k)) {
            gr::Colour oldText = gr::SetTextColor(dc, gr::RGB(255, 255, 255));
            gr::Colour oldBk = gr::SetBkColor(dc, gr::RGB(255, 255, 255));
            std::string file = W.IconPicture ? W.IconPicture(W.UsMenu[i]) : std::string();
            // A window without an IconPicture, or one whose IconPicture gives an empty name, shows
            // the standard file of its icon set.
            if (file.empty()) file = IconFile(W.IconSet, W.UsMenu[i]);
            const gr::Point at = wm::IconPicture({W.X, W.Y}, k);
            PutBMP(dc, at.x, at.y, file, true);
            gr::SetTextColor(dc, oldText);
            gr::SetBkColor(dc, oldBk);
            ++k;
        }
    }
    gr::SetViewPort(dc, saved.left, saved.top, saved.right, saved.bottom, true);
}

// The slot (1..14) of the icon shown under p, 0 if none.
uint16_t IconSlotAt(const WindowRec& w, gr::Point p) {
    int k = 1;
    for (int i = 1; i <= MaxMenu; ++i) {
        if (w.UsMenu[i] != 0 && wm::IconFits(w.Width, k)) {
            // The slot is returned, not the place, because WinMonitor passes it on as the command
            // number.
            if (wm::IconBox({w.X, w.Y}, k).contains(p)) return static_cast<uint16_t>(i);
            ++k;
        }
    }
    return 0;
}

// ---- Background ------------------------------------------------------------------------

void SaveFon(WinPtr W, int X, int Y, int Wid, int Hei) {
    SaveRec& s = W->SaveBmpFon;
    // Hidden before the capture, so that the cursor does not become part of the saved background.
    gr::ShowCursor(false);
    if (s.TypeSave == PCXSave) {
        s.rows = CapturePlaneRows(X, Y, X + Wid + 8, Y + Hei, 0);
        // The background is kept as its compressed picture would be: one whose
        // code passes 65535 bytes stops the program.
        if (!PcxCaptureFits(s.rows, X, Y, 0)) dos::RuntimeError(203);
        s.saved = true;
    } else if (s.TypeSave == TwoPageSave) {
        // This kind of saving has one fixed place for the whole screen, so two windows open at
        // once must not both use it. With a TypeSave other than these two nothing is saved.
        GCopy(0, 0, video::kWidth, video::kHeight, SCRX, SCRY);
    }
}

void RestoreFon(WinPtr W, int X, int Y) {
    SaveRec& s = W->SaveBmpFon;
    gr::ShowCursor(false);
    if (s.TypeSave == PCXSave) {
        // Rows can be shown once only: saved is cleared below, and a restore without a capture
        // stops the program with the error that also ends a capture too big to keep.
        if (!s.saved) dos::RuntimeError(203);
        ShowPlaneRows(s.rows, X, Y, 0);  // as the compressed picture would show
        s.rows = PlaneRows{};
        s.saved = false;
    } else if (s.TypeSave == TwoPageSave) {
        GCopy(SCRX, SCRY, video::kWidth, video::kHeight, 0, 0);
    }
    gr::ShowCursor(true);
    gr::SetCursor(WinSys().hDefaultCursor);
}

// Returns the topmost match or null. NewWindow stores at most 40 characters of a key, so keys have
// to stay within that length to be found again.
WinPtr FindWindow(const std::string& Descriptor) {
    WinPtr p = WinSys().WindowList;
    while (p && p->Descriptor != Descriptor) p = p->NextWindow;
    return p;
}

// To the top of the stack and current, and drawn.
void Raise(WinPtr p) {
    WindowSystem& ws = WinSys();
    // Taken out before it goes in at the head; a window linked in twice would turn the list into a
    // ring. The main window must not be passed here, since it would enter the list.
    Unlink(p);
    p->NextWindow = ws.WindowList;
    ws.WindowList = p;
    ws.CurrentWindow = p;
    DrawWindow(p);
}

}  // namespace

// ---- State ---------------------------------------------------------------------------

WindowSystem::~WindowSystem() {
    WinPtr p = WindowList;
    while (p) {
        // Read before the delete, because the link is part of the record being freed.
        WinPtr next = p->NextWindow;
        delete p;
        p = next;
    }
}

WindowSystem& WinSys() {
    if (!gWin) gWin = std::make_unique<WindowSystem>();
    return *gWin;
}

void ResetWindowSystem() {
    // The old system and its records are destroyed before the new one is made. Record pointers
    // kept from before must not be used afterwards.
    gWin.reset();
    gWin = std::make_unique<WindowSystem>();
}

// ---- Start ---------------------------------------------------------------------------

void InitWinSystem() {
    WindowSystem& ws = WinSys();
    // The list is dropped here without freeing its records, so no window may be open when this
    // runs.
    ws.WindowList = nullptr;
    ws.CurrentWindow = nullptr;
    ws.MaxWindow = 0;
    ws.hDefaultFont = gr::LoadObject(0, gr::rtFont);
    // CurHnd counts from 1 and the platform's cursors from 0: CurHnd[1], the default, is cursor 0
    // and CurHnd[10] is cursor 9.
    for (int i = 1; i <= 10; ++i) ws.CurHnd[i] = gr::LoadCursor(i - 1);
    ws.hDefaultCursor = ws.CurHnd[1];
    ws.hWCol1 = gr::CreateSolidBrush(gr::RGB(128, 128, 128));
    ws.hWCol3 = gr::CreateSolidBrush(gr::RGB(192, 192, 192));
    ws.hWCol4 = gr::CreateSolidBrush(gr::Colour(4));
    ws.hWhCol = gr::CreateSolidBrush(gr::RGB(255, 255, 255));
    ws.hDGCol = gr::CreateSolidBrush(gr::RGB(192, 192, 192));
    ws.hBlack = gr::CreateSolidBrush(gr::RGB(0, 0, 0));
    gr::SetRect(ws.ClipCur, 1, 1, 638, 350);
    gr::ClipCursor(&ws.ClipCur);
    gr::ShowCursor(true);
}

// ---- Creating ------------------------------------------------------------------------

void CreateWindow(WinPtr W, WinTypeSet WinTyp, uint16_t X, uint16_t Y, uint16_t Width, uint16_t Height,
                  const std::string& Title, uint16_t TitleFont, gr::Colour ColFrame, gr::Colour ColWindow,
                  gr::Colour ColTitle, gr::Colour ColTitleText, const std::string& /*PicName*/,
                  const WindProcArr& Procs, uint8_t TypeSave) {
    // Fills in the record and saves the background, but neither lists nor draws the window.
    // NewWindow does the listing; drawing waits for DrawWindow.
    WindowRec& w = *W;
    w.MsWorkProc = Procs;
    w.MarkX = 4;
    w.MarkY = 4;
    w.NextWindow = nullptr;
    w.Lines.clear();
    w.SaveBmpFon = SaveRec{};
    w.SaveBmpFon.TypeSave = TypeSave;
    w.UsMenu.fill(0);
    // Every slot starts without an area and a handler; AddClickArea takes a slot with an empty
    // handler as free.
    for (int i = 1; i <= kolWinProc; ++i) {
        gr::SetRectEmpty(w.ZUserProc[i]);
        w.MsWorkProc[i] = nullptr;
    }

    w.X = X;
    w.Y = Y;
    w.Width = Width;
    w.Height = Height;
    w.F = wm::kFrameUnit;
    w.Title = Title.substr(0, 60);
    w.BackGrFrame = ColFrame;
    w.BackGrWindow = ColWindow;
    w.BackGrTitle = ColTitle;
    w.TitleColor = ColTitleText;
    w.WinTyp = WinTyp;

    gr::TraceWindowOpened(w.Title);
    w.DCR = gr::CreateDC();
    // Named for the check of texts that do not fit (an untitled window by its key, below).
    gr::NameDC(w.DCR, w.Title.empty() && IsMain(w) ? "[main window]" : w.Title);
    gr::SetViewPort(w.DCR, X, Y, X + Width, Y + Height, true);
    gr::SelectObject(w.DCR, TitleFont);
    w.TitleFont = static_cast<int16_t>(TitleFont);
    gr::SetTextJustify(w.DCR, gr::CenterText, gr::TopText);

    // The main window is never closed, so no background is kept for it.
    if (!IsMain(w)) SaveFon(W, X, Y, Width, Height);

    SetHotRects(w);
    // Until DrawWindow narrows it to the real work area, the whole window counts as one.
    w.ZWork = gr::Rect{X, Y, X + Width, Y + Height};
}

void WatchNewWindows(WindowWatcher f) { gWatcher = std::move(f); }

uint16_t NewWindow(const std::string& Descriptor, WinTypeSet WinTyp, uint16_t X, uint16_t Y, uint16_t Width,
                   uint16_t Height, const std::string& Title, uint16_t TitleFont, gr::Colour ColFrame,
                   gr::Colour ColWindow, gr::Colour ColTitle, gr::Colour ColTitleText, const std::string& PicName,
                   const WindProcArr& Procs, uint8_t TypeSave) {
    WindowSystem& ws = WinSys();
    WinPtr w = new (std::nothrow) WindowRec;
    if (!w) dos::RuntimeError(203);
    // What was handed on to the window under this one waits for it.
    w->HandedOn = EmulTakeUnread();
    CreateWindow(w, WinTyp, X, Y, Width, Height, Title, TitleFont, ColFrame, ColWindow, ColTitle, ColTitleText, PicName,
                 Procs, TypeSave);
    // Linking has to follow CreateWindow, which clears NextWindow; done earlier, the windows below
    // would drop out of the list.
    w->NextWindow = ws.WindowList;
    ws.WindowList = w;
    w->Descriptor = Descriptor.substr(0, 40);
    if (w->Title.empty()) gr::NameDC(w->DCR, "[" + w->Descriptor + "]");
    // Opened only counts up, so a new record that lands on the address of a freed one still
    // differs from it in its serial number. Window::IsOpen relies on this.
    w->Serial = ++ws.Opened;
    // DeleteWindow counts down again, so the result is the number of windows open, the main one
    // not included.
    ws.MaxWindow = static_cast<uint16_t>(ws.MaxWindow + 1);
    ws.CurrentWindow = w;
    if (gWatcher) gWatcher(*w);
    return ws.MaxWindow;
}

void SetWindowText(WinPtr W, std::initializer_list<std::string> lines) { W->Lines = lines; }

// Set "a" and number 3 give "menua3.bmp".
std::string IconFile(const std::string& set, int n) { return "menu" + set + std::to_string(n) + ".bmp"; }

// ---- Drawing ---------------------------------------------------------------------------

void DrawWindow(WinPtr W) {
    WindowRec& w = *W;
    TextShow().Wrx = 4;
    TextShow().Wry = 4;
    // The order of the calls matters: DrawFrame counts from the window's own corner and leaves the
    // viewport on the work area, and MessageFrame and ShowText start from there.
    gr::SetViewPort(w.DCR, w.X, w.Y, w.X + w.Width, w.Y + w.Height, true);
    DrawFrame(w);
    MessageFrame(w, w.Title);
    SetHotRects(w);
    w.ZWork = WorkArea(w);
    if (InSet(w.WinTyp, SYSTEM_MENU)) DrawSystemMenu(w);
    // ShowText writes into the current window, not into W, so a window with lines has to be
    // current when it is drawn. It also sets the text position back to (4, 4).
    if (!w.Lines.empty()) ShowText(w.Lines);
}

void DrawCurrentWindow() {
    if (CurrentWindow()) DrawWindow(CurrentWindow());
}

// ---- Closing ---------------------------------------------------------------------------

void DeleteWindow() {
    WindowSystem& ws = WinSys();
    WinPtr w = ws.CurrentWindow;
    // The main window is never closed.
    if (!w || w == &ws.MAIN) return;
    // Input given back for the closing window is dropped here; what was waiting for the window
    // below is given back at the end, after this call can no longer remove it.
    EmulForgetUnread();
    // Copied out now, because the record is gone by the time it is needed.
    const std::optional<uint16_t> handedOn = w->HandedOn;
    gr::TraceWindowClosed(w->Title);
    // The saved rows belong to the record, so the background has to be put back before the delete.
    RestoreFon(w, w->X, w->Y);
    gr::Handle dc = w->DCR;
    gr::DeleteObject(dc);
    ws.MaxWindow = static_cast<uint16_t>(ws.MaxWindow - 1);
    Unlink(w);
    delete w;
    // The window that is now on top becomes current without being redrawn; with an empty list it
    // is the main window.
    ws.CurrentWindow = ws.WindowList ? ws.WindowList : &ws.MAIN;
    if (handedOn) EmulUnread(*handedOn);
}

// ---- Input -------------------------------------------------------------------------------

CursorStatus GetCursorStatus() {
    WindowSystem& ws = WinSys();
    WinPtr w = ws.CurrentWindow;
    const gr::Point p = gr::MousePT;
    CursorStatus status;
    uint16_t cursor = ws.CurHnd[1];
    // Without a current window, or with the mouse outside it, the answer is NoCurrent. Inside,
    // InMain is what remains for the frame, the title and the scroll bars once the other areas
    // have been ruled out.
    if (!w || !gr::PtInRect(w->ZMain, p)) {
        status = NoCurrent;
    } else {
        status = InMain;
        if (gr::PtInRect(w->ZWork, p)) {
            status = InWork;
        } else if (gr::PtInRect(w->ZWinMenu, p)) {
            status = InWinMenu;
            cursor = ws.CurHnd[10];
        } else if (gr::PtInRect(w->ZSysMenu, p)) {
            status = InSysMenu;
            cursor = ws.CurHnd[10];
        } else {
            cursor = ws.hDefaultCursor;
        }
    }
    // Click areas change only the cursor and not the status; WinMonitor looks for their handlers
    // itself.
    if (w)
        for (int i = 1; i <= kolWinProc; ++i)
            if (gr::PtInRect(w->ZUserProc[i], p)) cursor = ws.CurHnd[10];
    gr::SetCursor(cursor);
    return status;
}

namespace {

// Esc, a click outside and the window-menu button close the current window
// unless it is the main window or stays put (EMPTY_SPACE): 255 then, else 0.
uint8_t CloseByUser() {
    WindowSystem& ws = WinSys();
    WinPtr w = ws.CurrentWindow;
    if (!w || w == &ws.MAIN || InSet(w->WinTyp, EMPTY_SPACE)) return 0;
    DeleteWindow();
    gr::SetCursor(ws.hDefaultCursor);
    return 255;
}

// The slot is tested as well because ZSysMenu spans the whole bar, including the parts without an
// icon.
bool OnIcon(const WindowRec& w, gr::Point p) { return gr::PtInRect(w.ZSysMenu, p) && IconSlotAt(w, p) != 0; }

}  // namespace

// Waits until something concerns the current window, then returns 0 when there is nothing to
// report, 128 for the right button, 255 for a close, or the slot of the icon clicked. Slots run
// from 1 to 14 and so cannot be mistaken for the other values. Mouse moves and keys without a
// handler keep the loop going.
uint8_t WinMonitor() {
    WindowSystem& ws = WinSys();
    if (!ws.CurrentWindow) ws.CurrentWindow = &ws.MAIN;
    for (;;) {
        const uint16_t code = EMUL_PROC();
        WinPtr w = ws.CurrentWindow;
        switch (code) {
            // Called for its side effect alone, the cursor shape that suits the place under the
            // mouse.
            case gr::evMouseMove: GetCursorStatus(); break;
            case 27: return CloseByUser();
            case gr::evLMouseDown:
                switch (GetCursorStatus()) {
                    case NoCurrent: {
                        const uint8_t cmd = CloseByUser();
                        // A click on an icon of the window that this uncovers
                        // acts there as well.
                        if (cmd == 255 && OnIcon(*ws.CurrentWindow, gr::MousePT)) EmulUnread(gr::evLMouseDown);
                        return cmd;
                    }
                    case InWinMenu:
                        // No test for EMPTY_SPACE is needed as in CloseByUser, since such a window
                        // has an empty close button rectangle and never gets here.
                        DeleteWindow();
                        gr::SetCursor(ws.hDefaultCursor);
                        return 255;
                    case InSysMenu: return static_cast<uint8_t>(IconSlotAt(*w, gr::MousePT) & 0xFF);
                    case InWork: {
                        WinPtr clicked = w;
                        // The slots are tried in order and the search does not end at the first
                        // hit, so a click in two overlapping areas can call both handlers.
                        for (int i = 1; i <= kolWinProc; ++i) {
                            // A handler may close the window it was called for.
                            if (!IsOpen(clicked)) break;
                            WinPtr cur = ws.CurrentWindow;
                            if (gr::PtInRect(cur->ZUserProc[i], gr::MousePT) && clicked->MsWorkProc[i])
                                clicked->MsWorkProc[i](cur);
                        }
                        return 0;
                    }
                    case InMain: return 0;
                }
                return 0;
            // Double clicks and the middle button mean nothing to a window.
            case gr::evLMouseDbClk:
            case gr::evRMouseDbClk:
            case gr::evMMouseDown:
            case gr::evMMouseDbClk: return 0;
            case gr::evRMouseDown: return 128;
            // For code 0 the event itself is examined: a key press goes to the window's key
            // handler if it has one, otherwise the wait goes on.
            case 0:
                if (w->MsKey && Emul().EmulEvent.What == gr::evKeyDown) {
                    w->MsKey(w, Emul().EmulEvent.Keys);
                    return 0;
                }
                break;
            default: break;
        }
    }
}

// ---- Window objects ----------------------------------------------------------------------

Window::Window(WinPtr rec, gr::Rect placement)
    : rec_(rec), serial_(rec->Serial), placement_(placement), exceptions_(std::uncaught_exceptions()) {}

// The other object is left without a record, so its destructor closes nothing and the window is
// not closed by the move.
Window::Window(Window&& other) noexcept
    : rec_(std::exchange(other.rec_, nullptr)),
      serial_(other.serial_),
      placement_(other.placement_),
      exceptions_(other.exceptions_) {}

Window& Window::operator=(Window&& other) noexcept {
    // The window held so far is closed before the new one is taken over. Without this test,
    // assigning an object to itself would close its window.
    if (this != &other) {
        Close();
        rec_ = std::exchange(other.rec_, nullptr);
        serial_ = other.serial_;
        placement_ = other.placement_;
        exceptions_ = other.exceptions_;
    }
    return *this;
}

Window::~Window() {
    // On the program's way out the windows stay as they are.
    if (std::uncaught_exceptions() <= exceptions_) Close();
}

// Pointers are compared before a listed record is read, so rec_ may be stale. The serial number
// then tells the window opened here from a later one at the same address.
bool Window::IsOpen() const {
    if (!rec_) return false;
    if (IsMain(*rec_)) return true;
    for (WinPtr p = WinSys().WindowList; p; p = p->NextWindow)
        if (p == rec_ && p->Serial == serial_) return true;
    return false;
}

gr::Point Window::IconPoint(int k) const { return wm::IconPoint(placement_.origin(), k); }

gr::Point Window::WorkOrigin() const { return WorkArea().origin(); }

// Worked out from the placement given at opening, but the type is read from the record, so the
// window must still be open. The same holds for WorkOrigin.
gr::Rect Window::WorkArea() const { return wm::WorkArea(placement_, rec_->WinTyp); }

void Window::Draw() {
    if (IsOpen()) DrawWindow(rec_);
}

void Window::DrawIcons() {
    if (IsOpen()) DrawSystemMenu(*rec_);
}

// The main window stays under the others.
void Window::BringForward() {
    if (IsOpen() && !IsMain(*rec_)) Raise(rec_);
}

void Window::Close() {
    if (!IsOpen() || IsMain(*rec_)) return;
    const WindowSystem& ws = WinSys();
    // DeleteWindow takes no argument and closes the current window, so one that lies lower is
    // first brought to the top.
    if (ws.WindowList != rec_ || ws.CurrentWindow != rec_) Raise(rec_);
    DeleteWindow();
    // Makes a second Close, or the destructor after it, do nothing.
    rec_ = nullptr;
}

// A line that does not exist, a negative number included, throws std::out_of_range. The text is
// only stored and appears at the next Draw.
void Window::SetLine(int i, const std::string& text) { rec_->Lines.at(std::size_t(i)) = text; }

void Window::SetLines(const std::vector<std::string>& lines) { rec_->Lines = lines; }

void Window::WriteAfterLine(int i, const std::string& text) {
    if (!IsOpen() || i < 0 || i >= int(rec_->Lines.size())) return;
    const gr::Handle dc = rec_->DCR;
    // Where ShowText puts the line: the first at the window's mark, the
    // others at the left margin, one text height apart.
    const int x = (i == 0 ? rec_->MarkX : 4) + gr::TextWidth(dc, rec_->Lines[std::size_t(i)]);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::OutTextXY(dc, x, rec_->MarkY + i * gr::TextHeight(dc, "W"), text);
}

const std::string& Window::Title() const { return rec_->Title; }

void Window::SetTitle(const std::string& title) { rec_->Title = title; }

// Takes the first free slot; once all kolWinProc slots are in use, the area is dropped without any
// sign to the caller. The area is in screen coordinates, like the mouse position it is tested
// against.
void Window::AddClickArea(gr::Rect area, std::function<void()> f) {
    for (int i = 1; i <= kolWinProc; ++i) {
        if (rec_->MsWorkProc[i]) continue;
        rec_->ZUserProc[i] = area;
        rec_->MsWorkProc[i] = [f = std::move(f)](WinPtr) { f(); };
        return;
    }
}

void Window::ClearClickAreas() {
    for (int i = 1; i <= kolWinProc; ++i) {
        gr::SetRectEmpty(rec_->ZUserProc[i]);
        rec_->MsWorkProc[i] = nullptr;
    }
}

// Replaces an earlier handler. An empty f must not be passed: wrapped here it would still pass
// WinMonitor's test and throw std::bad_function_call at the first key.
void Window::OnKey(std::function<void(uint16_t key)> f) {
    rec_->MsKey = [f = std::move(f)](WinPtr, uint16_t key) { f(key); };
}

void Window::SetIconPicture(std::function<std::string(int n)> f) { rec_->IconPicture = std::move(f); }

uint16_t Window::Dc() const { return rec_->DCR; }

uint16_t Window::TitleFont() const { return static_cast<uint16_t>(rec_->TitleFont); }

void Window::ShowInTitle(const std::string& text) {
    // The text is not stored, so the next Draw shows the window's own title again.
    if (IsOpen()) MessageFrame(*rec_, text);
}

// Listens to whichever window is current, which need not be the one this object stands for, and
// translates WinMonitor's byte into an event.
WindowInput<int> Window::NextEvent() {
    const uint8_t cmd = WinMonitor();
    switch (cmd) {
        case 0: return {WindowEvent::None};
        case 128: return {WindowEvent::Status};
        case 255: return {WindowEvent::Closed};
        default: return {WindowEvent::Command, cmd};
    }
}

Window WindowManager::OpenMain(const WindowSetup& setup) {
    WindowSystem& ws = WinSys();
    WindowRec& main = ws.MAIN;
    const gr::Rect r = setup.placement;
    // Calls CreateWindow and not NewWindow, because the main record already exists and is neither
    // listed nor counted.
    CreateWindow(&main, setup.type, uint16_t(r.left), uint16_t(r.top), uint16_t(r.width()), uint16_t(r.height()),
                 setup.title, ws.hDefaultFont, setup.colours.frame, setup.colours.inner, setup.colours.titleBar,
                 setup.colours.titleText, "", EmptyProc, setup.save);
    main.IconSet = setup.iconSet;
    // Slots are filled from the front with their own numbers: icons = 3 gives 1, 2, 3 and then
    // zeros, which mark empty slots.
    for (int i = 1; i <= MaxMenu; ++i) main.UsMenu[i] = uint16_t(i <= setup.icons ? i : 0);
    ws.CurrentWindow = &main;
    Window w(&main, r);
    // Set only now, because CreateWindow clears the lines. Nothing is on the screen until the
    // caller draws the window.
    if (!setup.lines.empty()) w.SetLines(setup.lines);
    return w;
}

Window WindowManager::Main() {
    WindowRec& main = WinSys().MAIN;
    // One more handle on the same record; its destructor leaves the window open, since Close does
    // nothing for the main window.
    return Window(&main, gr::Rect::FromXYWH(main.X, main.Y, main.Width, main.Height));
}

// CurrentWindow is null after InitWinSystem; once OpenMain has set it, closing windows falls back
// to the main one and not to null.
bool WindowManager::MainOpen() const { return WinSys().CurrentWindow != nullptr; }

Window WindowManager::Open(const WindowSetup& setup) {
    const gr::Rect r = setup.placement;
    NewWindow(setup.key, setup.type, uint16_t(r.left), uint16_t(r.top), uint16_t(r.width()), uint16_t(r.height()),
              setup.title, WinSys().hDefaultFont, setup.colours.frame, setup.colours.inner, setup.colours.titleBar,
              setup.colours.titleText, "", EmptyProc, setup.save);
    // NewWindow returns a count and not the record, so the new window is picked up as the current
    // one.
    WinPtr rec = WinSys().CurrentWindow;
    rec->IconSet = setup.iconSet;
    for (int i = 1; i <= MaxMenu; ++i) rec->UsMenu[i] = uint16_t(i <= setup.icons ? i : 0);
    Window w(rec, r);
    if (!setup.lines.empty()) w.SetLines(setup.lines);
    return w;
}

// An empty result means that the window was already open and has been raised. No second handle is
// given out, because its destructor would close the window under the object that opened it.
std::optional<Window> WindowManager::OpenOnce(const WindowSetup& setup) {
    if (WinPtr open = FindWindow(setup.key)) {
        Raise(open);
        return std::nullopt;
    }
    return Open(setup);
}

// Looks at whole windows, frames included. The main window is not in the list and so never counts
// as covering anything.
bool WindowManager::Covers(gr::Rect r) const {
    for (WinPtr w = WinSys().WindowList; w; w = w->NextWindow) {
        if (gr::Rect::FromXYWH(w->X, w->Y, w->Width, w->Height).intersects(r)) return true;
    }
    return false;
}

uint16_t WindowManager::DefaultFont() const { return WinSys().hDefaultFont; }

uint16_t WindowManager::DefaultCursor() const { return WinSys().hDefaultCursor; }

uint16_t WindowManager::WaitCursor() const { return WinSys().CurHnd[8]; }

gr::Rect WindowManager::CursorBounds() const { return WinSys().ClipCur; }
