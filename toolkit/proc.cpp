/*
 * Runs the modal dialogs and help windows, the scrolling text, the charts and the speaker tones. A
 * dialog opens a window on the window stack, draws it, and blocks until it is answered or closed;
 * its titles come from the words chosen with SetDialogWords. Messages and help windows wait in the
 * window manager, while Quest reads EMUL_PROC itself. The charts share one scale rule and return
 * the scale they drew with. Entry boxes, messages and questions with a note measure text with the
 * current window's DC, so they need a current window before they open their own.
 */
#include "toolkit/proc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/fit.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/geometry.h"
#include "toolkit/random.h"
#include "toolkit/ubmp.h"
#include "toolkit/window_stack.h"

namespace {

std::unique_ptr<ProcState> gProc;
const DialogWords* gWords = nullptr;

// Falls back to the full set until SetDialogWords has been called, so the dialogs can be used
// without any setup.
const DialogWords& Words() { return gWords ? *gWords : FullDialogWords(); }

using gr::Handle;

// x rounded to the nearest integer, halves away from zero.
int rnd(double x) { return static_cast<int>(std::lround(x)); }

// The room between the question's "no" and its note.
constexpr int kQuestNoteGap = 16;

// Runs the window manager until the current window has been closed.
void WaitClosed() {
    // The body is empty because WinMonitor does the work of each round; 255 is its sign that the
    // window is gone.
    while (WinMonitor() != 255) {
    }
}

// Shared by the text and number entries. The width is the prompt's plus 200 pixels of room for
// typing, measured before NewWindow makes the box the current window. Through `out` the text entry
// can report that it was left by another key or a click.
bool EntryBox(int X, int Y, const std::string& Prompt, std::string& S, const std::string& Title, bool digits,
              EntryWayOut* out = nullptr) {
    WindowSystem& ws = WinSys();
    const int width = gr::TextWidth(CurrentWindow()->DCR, Prompt) + 200;
    NewWindow("nag", WinSet({EMPTY_SPACE}), X, Y, width, 50, Title, ws.hDefaultFont, Ocean[WinFrame], Ocean[DeskTop],
              kDarkGreen, kYellow, "", EmptyProc, PCXSave);
    DrawCurrentWindow();
    WriteG(Prompt);
    gr::SetCursor(ws.CurHnd[2]);
    const std::optional<std::string> typed = digits ? ReadGNum(&Ocean, S) : ReadGStr(&Ocean, "", out);
    // S is overwritten on a cancel too, so a caller must go by the return value and keep its own
    // copy of the old text if it needs one.
    S = typed.value_or("");
    DeleteWindow();
    gr::SetCursor(ws.hDefaultCursor);
    return typed.has_value();
}

// Chart scale: the largest of 0 and the data, a floor for all-zero data,
// then 20 % headroom; a scale passed in is used as it is.
double AutoScale(double largest, double floor) {
    double m = std::max(0.0, largest);
    // All-zero data would otherwise give a scale of 0, and the charts divide by it. With data up
    // to 50 the result is 60.
    if (m == 0) m = floor;
    return m * 1.2;
}

void Grid(Handle dc, int X, int Y, int W, int H, gr::Colour GridColor) {
    gr::SetLineColor(dc, GridColor);
    // The steps are whole pixels, rounded to the nearest: W = 310 gives 12.4 and so 12, which puts
    // the last vertical line at X + 288, not at the right edge.
    const int sx = static_cast<int>(std::floor(W / 25.0 + 0.5));
    const int sy = static_cast<int>(std::floor(H / 25.0 + 0.5));
    for (int i = 1; i <= 25; ++i) {
        const int x = X + (i - 1) * sx;
        gr::Line(dc, x, Y, x, Y + H);
        const int y = Y + i * sy;
        gr::Line(dc, X, y, X + W, y);
    }
    // The two axes run past the grid, 5 pixels above it and 10 to its right.
    gr::Line(dc, X, Y - 5, X, Y + H);
    gr::Line(dc, X, Y + H, X + W + 10, Y + H);
}

// Subtracting W / 100 puts point 1 on the left axis: with W = 300, k = 1 gives X + 3 - 3 = X and k
// = 100 gives X + 297.
int PointX(int X, int W, int k) { return X + rnd(W * k / 100.0) - W / 100; }
// Screen y grows downward, so 0 lies on the base line Y + H and Max at Y. With H = 120 and Max =
// 60, a value of 50 stands 100 pixels above the base.
int PointY(int Y, int H, double v, double Max) { return Y + H - rnd(v / Max * H); }

}  // namespace

const DialogWords& FullDialogWords() {
    // Built once, on the first call, so the reference returned stays valid for the rest of the
    // run. Designated initializers must keep the order in which DialogWords declares its fields.
    static const DialogWords full{.NumberEntryTitle = "Наберите число на клавиатуре"_cp,
                                  .TextEntryTitle = "Наберите на клавиатуре"_cp,
                                  .MessageTitle = "Информация"_cp,
                                  .QuestionTitle = "Вопрос"_cp,
                                  .Yes = "Да"_cp,
                                  .No = "Нет"_cp,
                                  .HelpTitle = "Помощь"_cp,
                                  .QuestWidth = 460};
    return full;
}

// Stores the address, not a copy: `words` must outlive every later dialog, so never pass a
// temporary.
void SetDialogWords(const DialogWords& words) { gWords = &words; }

ProcState& Proc() {
    if (!gProc) gProc = std::make_unique<ProcState>();
    return *gProc;
}

// Replaces the whole object, so references obtained from Proc() before this dangle.
void ResetProc() { gProc = std::make_unique<ProcState>(); }

// ---- Dialogs ---------------------------------------------------------------------

bool SelectName(int X, int Y, const std::string& Prompt, std::string& S) {
    return EntryBox(X, Y, Prompt, S, Words().TextEntryTitle, false);
}

// Tells three endings apart. EntryBox returning true means text was entered; otherwise `out.taken`
// separates leaving by `key` or a click in `area` from a plain cancel. The click is passed on in
// the last case alone.
EntryEnding SelectNameOr(int X, int Y, const std::string& Prompt, std::string& S, uint16_t key, gr::Rect area) {
    EntryWayOut out{.key = key, .area = area, .taken = false, .click = {}};
    if (EntryBox(X, Y, Prompt, S, Words().TextEntryTitle, false, &out)) return {.end = EntryEnd::Entered, .click = {}};
    if (!out.taken) return {.end = EntryEnd::Cancelled, .click = {}};
    return {.end = EntryEnd::Other, .click = out.click};
}

bool SelectNum(int X, int Y, const std::string& Prompt, std::string& S) {
    return EntryBox(X, Y, Prompt, S, Words().NumberEntryTitle, true);
}

namespace {

// The lines of a message too long for one line of the screen: each at most
// maxWidth pixels wide, broken after a space where there is one, at most
// maxLines of them; a text that does not fit ends in "...".
std::vector<std::string> MessageLines(Handle dc, const std::string& S, int maxWidth, int maxLines) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < S.size() && int(lines.size()) < maxLines) {
        // Starting at one character makes each round advance, even when maxWidth is narrower than
        // a single letter; otherwise the loop would not end.
        size_t n = 1;
        while (from + n < S.size() && gr::TextWidth(dc, S.substr(from, n + 1)) <= maxWidth) ++n;
        if (from + n < S.size()) {
            // Looks back from the last character that fits. If 9 characters of "one two three"
            // fit, the space at index 7 gives n = 8: the line is "one two " and the next starts at
            // "three". A word with no space before it on the line is cut where the width ends.
            const size_t space = S.rfind(' ', from + n - 1);
            if (space != std::string::npos && space > from) n = space + 1 - from;
        }
        lines.push_back(S.substr(from, n));
        from += n;
    }
    // Text is left over when maxLines ran out. Characters are taken off the last line until the
    // dots fit in maxWidth too.
    if (from < S.size() && !lines.empty()) {
        std::string& last = lines.back();
        while (!last.empty() && gr::TextWidth(dc, last + "...") > maxWidth) last.pop_back();
        last += "...";
    }
    return lines;
}

}  // namespace

void MessageStr(int X, int Y, const std::string& S, const std::string& Reason) {
    WindowSystem& ws = WinSys();
    const Handle dc = CurrentWindow()->DCR;
    std::vector<std::string> texts{S};
    if (!Reason.empty()) texts.push_back(Reason);
    int width = 0;
    for (const std::string& t : texts) width = std::max(width, gr::TextWidth(dc, t) + 60);
    int height = 50;
    std::vector<std::string> lines = texts;
    // At least 1, because the line count below divides by it.
    const int lineHeight = std::max(1, gr::TextHeight(dc, "W") + 2);
    // A message wider than the screen's room right of X is broken into lines
    // under one another, as many as the room below Y holds; the reason starts
    // a line of its own.
    if (X + width > video::kWidth && X + 60 < video::kWidth) {
        const int maxLines = std::max(1, (video::kHeight - Y - height) / lineHeight + 1);
        lines.clear();
        for (const std::string& t : texts) {
            // S is broken first and may use up all the lines; the lower limit of 1 still leaves
            // the reason a line.
            const int room = std::max(1, maxLines - int(lines.size()));
            for (std::string& l : MessageLines(dc, t, video::kWidth - X - 60, room)) lines.push_back(std::move(l));
        }
        // The box shrinks to its longest broken line plus the same 60 pixels of margin.
        width = 60;
        for (const std::string& line : lines) width = std::max(width, gr::TextWidth(dc, line) + 60);
    }
    height += lineHeight * (int(lines.size()) - 1);
    NewWindow("msg", WinSet({}), X, Y, width, height, Words().MessageTitle, ws.hDefaultFont, Ocean[WinFrame],
              Ocean[DeskTop], Ocean[ActTitle], Ocean[TitleText], "", EmptyProc, PCXSave);
    DrawCurrentWindow();
    WinPtr w = CurrentWindow();
    // Remembered before the first WriteG, so that each further line can start at the same left
    // edge.
    const uint16_t left = w->MarkX;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            w->MarkX = left;
            w->MarkY = static_cast<uint16_t>(w->MarkY + gr::TextHeight(w->DCR, "W") + 2);
        }
        WriteG(lines[i]);
    }
    gr::SetCursor(ws.hDefaultCursor);
    WaitClosed();
}

// Blocks until one of the two buttons is pressed and returns true for "yes". Esc arrives as code
// 27 and does not answer the question. Enter and Ins do when the cursor is on a button, since
// EMUL_PROC reports them as a left press.
bool Quest(PalPtr Pal, int X, int Y, const std::string& Q, const std::string& Note) {
    WindowSystem& ws = WinSys();
    const PaletteType& P = *Pal;
    // A note wider than the room right of the buttons widens the box to the
    // right, as far as the screen allows; the buttons stay where they are.
    int width = Words().QuestWidth;
    if (!Note.empty()) {
        const int noteRight =
            wm::QuestButton(false).right + kQuestNoteGap + gr::TextWidth(CurrentWindow()->DCR, Note) + kQuestNoteGap;
        // Never narrower than the usual width. A note 200 pixels wide needs 268 + 16 + 200 + 16 =
        // 500, so a 460-pixel box grows to 500 if the screen has the room.
        width = std::max(width, std::min(noteRight, video::kWidth - X));
    }
    NewWindow("quest", WinSet({EMPTY_SPACE}), X, Y, width, 100, Words().QuestionTitle, ws.hDefaultFont, P[WinFrame],
              P[DeskTop], P[ActTitle], P[TitleText], "", EmptyProc, PCXSave);
    DrawCurrentWindow();
    WinPtr w = CurrentWindow();

    Handle face = gr::CreateSolidBrush(P[ScrollBar]);
    Handle shadow = gr::CreateSolidBrush(P[WinFrame]);
    Handle edge = gr::CreateSolidBrush(P[MenuBar]);
    Handle dc = gr::CreateDC();
    // The viewport starts at the box's corner, so the rectangles from QuestButton are drawn
    // without adding X and Y.
    gr::SetViewPort(dc, X, Y, X + 500, Y + 100, true);
    gr::SelectObject(dc, static_cast<Handle>(w->TitleFont));
    gr::SetTextColor(dc, P[WinText]);
    gr::SetBkColor(dc, P[DeskTop]);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::OutTextXY(dc, 20, 40, Q);

    const gr::Rect yes = wm::QuestButton(true), no = wm::QuestButton(false);
    // The order matters: the shadow goes down first, the face covers the part under it, and the
    // edge is drawn last on top of the face.
    for (const gr::Rect& b : {yes, no}) {
        gr::SelectObject(dc, shadow);
        gr::FrameRect(dc, b.offset(2, 2), 2, 2);
        gr::SelectObject(dc, face);
        gr::BarRect(dc, b);
        gr::SelectObject(dc, edge);
        gr::FrameRect(dc, b, 1, 1);
    }
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, P[WinText]);
    gr::OutTextXY(dc, 74, 62, Words().Yes);
    gr::OutTextXY(dc, 199, 62, Words().No);
    // A word on what the answer means, right of the buttons.
    if (!Note.empty()) gr::OutTextXY(dc, no.right + kQuestNoteGap, 62, Note);

    bool result = false;
    for (;;) {
        const uint16_t code = EMUL_PROC();
        if (code == 0) continue;
        // MousePT is in screen coordinates; the buttons are measured from the box's corner.
        const gr::Point p{gr::MousePT.x - X, gr::MousePT.y - Y};
        const bool onYes = yes.contains(p), onNo = no.contains(p);
        gr::SetCursor(onYes || onNo ? ws.CurHnd[10] : ws.CurHnd[1]);
        if (code == gr::evLMouseDown && (onYes || onNo)) {
            result = onYes;
            break;
        }
    }
    // The DC goes before the brushes, as the last one selected is still in use by it.
    gr::DeleteObject(dc);
    gr::DeleteObject(face);
    gr::DeleteObject(shadow);
    gr::DeleteObject(edge);
    DeleteWindow();
    gr::SetCursor(ws.hDefaultCursor);
    return result;
}

// ---- Ticker ----------------------------------------------------------------------------

bool ScrollStr(const std::string& S, int FontId, int Left, int Top, int Right, int Bottom) {
    // Taken before any setup, so a press made while the font loads counts as well.
    const InputHold hold = HoldInput();
    Handle dc = gr::CreateDC();
    Handle font = gr::LoadObject(FontId, gr::rtFont);
    gr::SelectObject(dc, font);
    gr::SetViewPort(dc, Left, Top, Right, Bottom, true);
    gr::LetTextsScroll(dc);
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetBkColor(dc, kBlack);
    gr::SetTextColor(dc, kMagenta);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    int pos = Right - Left;
    std::string buf = S;
    // Every drawing stays on screen for a frame; a key or a click ends the
    // text at the next look.
    bool ended = false;
    while (!buf.empty() && !ended) {
        const int w = gr::TextWidth(dc, buf.substr(0, 1));
        // Moves the text left by the width of its first character, checking for a press after each
        // step so that the text stops at once.
        for (int k = 0; k <= w && !ended; ++k) {
            gr::OutTextXY(dc, pos - k, 0, buf);
            effShowStep();
            ended = HeldInputEnds(hold);
        }
        if (ended) break;
        dos::Delay(5);
        ended = HeldInputEnds(hold);
        // Until the text reaches the left edge its start moves on by w. After that the first
        // character is dropped instead: it has just slid w pixels, so the rest already stands at
        // pos and pos stays the same. In an area 100 wide with letters 8 wide, pos runs 100, 92,
        // down to 4 and -4, then stays at -4.
        if (pos > 0)
            pos -= w;
        else
            buf.erase(0, 1);
    }
    if (!ended) {
        // A press during this last pause still makes the result false, though the text has already
        // gone by.
        dos::Delay(20);
        ended = HeldInputEnds(hold);
    } else {
        // The area left as a text that has gone by leaves it: black where
        // the text ran.
        gr::SelectObject(dc, WinSys().hBlack);
        gr::Bar(dc, 0, 0, Right - Left, gr::TextHeight(dc, S));
    }
    gr::DeleteObject(dc);
    gr::DeleteObject(font);
    return !ended;
}

// ---- Charts --------------------------------------------------------------------------------

namespace {

// Joins a[1] to a[100] with 99 lines, so A must be valid for those indices. A Max of 0 asks for an
// automatic scale; any other value is used unchanged, so passing the returned scale to a second
// call draws both curves to the same measure.
double GraphicsIn(Handle dc, arrPtr A, int X, int Y, int W, int H, bool Grid_, gr::Colour CurveColor,
                  gr::Colour GridColor, double Max) {
    const arr& a = *A;
    if (Max == 0) Max = AutoScale(*std::max_element(a.begin(), a.end()), 1E-7);
    if (Grid_) Grid(dc, X, Y, W, H, GridColor);
    gr::SetLineColor(dc, CurveColor);
    for (int k = 2; k <= 100; ++k)
        gr::Line(dc, PointX(X, W, k - 1), PointY(Y, H, a[k - 1], Max), PointX(X, W, k), PointY(Y, H, a[k], Max));
    return Max;
}

double AbsGraphicsIn(Handle dc, arrPtr A, int X, int Y, int W, int H, bool Grid_, gr::Colour PosColor,
                     gr::Colour NegColor, gr::Colour GridColor, double Max) {
    const arr& a = *A;
    if (Max == 0) {
        double largest = 0;
        // Scaled by size without sign, since negative values are drawn upward too.
        for (double v : a) largest = std::max(largest, std::fabs(v));
        Max = AutoScale(largest, 1E-7);
    }
    if (Grid_) Grid(dc, X, Y, W, H, GridColor);
    for (int k = 2; k <= 100; ++k) {
        // A segment takes the colour of its starting point: one from -3 to 5 is drawn whole in
        // NegColor. Zero counts as positive.
        gr::SetLineColor(dc, a[k - 1] < 0 ? NegColor : PosColor);
        gr::Line(dc, PointX(X, W, k - 1), PointY(Y, H, std::fabs(a[k - 1]), Max), PointX(X, W, k),
                 PointY(Y, H, std::fabs(a[k]), Max));
    }
    return Max;
}

}  // namespace

double Graphics(arrPtr A, int X, int Y, int W, int H, bool Grid_, gr::Colour CurveColor, gr::Colour GridColor,
                double Max) {
    return GraphicsIn(CurrentWindow()->DCR, A, X, Y, W, H, Grid_, CurveColor, GridColor, Max);
}

double Graphics(const Window& w, arrPtr A, int X, int Y, int W, int H, bool Grid_, gr::Colour CurveColor,
                gr::Colour GridColor, double Max) {
    return GraphicsIn(w.Dc(), A, X, Y, W, H, Grid_, CurveColor, GridColor, Max);
}

double AbsGraphics(arrPtr A, int X, int Y, int W, int H, bool Grid_, gr::Colour PosColor, gr::Colour NegColor,
                   gr::Colour GridColor, double Max) {
    return AbsGraphicsIn(CurrentWindow()->DCR, A, X, Y, W, H, Grid_, PosColor, NegColor, GridColor, Max);
}

double AbsGraphics(const Window& w, arrPtr A, int X, int Y, int W, int H, bool Grid_, gr::Colour PosColor,
                   gr::Colour NegColor, gr::Colour GridColor, double Max) {
    return AbsGraphicsIn(w.Dc(), A, X, Y, W, H, Grid_, PosColor, NegColor, GridColor, Max);
}

// Draws Count bars for A[First] to A[First + Count - 1], on a DC of its own and not the window's.
// The scale is taken from these bars alone, not from the rest of A. A Count of 0 draws nothing but
// still returns a scale.
double Gisto(arrPtr A, int First, int Count, int X, int Y, int BarW, int H, int Gap, gr::Colour FillColor,
             gr::Colour FrameColor, double Max) {
    const arr& a = *A;
    if (Max == 0) {
        double largest = 0;
        for (int i = First; i < First + Count; ++i) largest = std::max(largest, a[i]);
        Max = AutoScale(largest, 1E-10);
    }
    Handle dc = gr::CreateDC();
    Handle fill = gr::CreateSolidBrush(FillColor);
    Handle frame = gr::CreateSolidBrush(FrameColor);
    for (int k = 1; k <= Count; ++k) {
        gr::Rect r;
        // Bar k starts BarW + Gap after the one before it and is BarW wide: with BarW = 10 and Gap
        // = 2 the second bar spans X + 12 to X + 22.
        gr::SetRect(r, X + (k - 1) * (BarW + Gap), Y + H - rnd(a[First + k - 1] / Max * H),
                    X + k * BarW + (k - 1) * Gap, Y + H);
        gr::SelectObject(dc, fill);
        gr::BarRect(dc, r);
        gr::SelectObject(dc, frame);
        gr::FrameRect(dc, r, 1, 1);
    }
    gr::DeleteObject(dc);
    gr::DeleteObject(fill);
    gr::DeleteObject(frame);
    return Max;
}

// ---- Sound -----------------------------------------------------------------------------------

namespace {
// Holds up the program for the whole tone; without NoSound at the end the speaker would go on
// sounding.
void Tone(int hz, int ms) {
    dos::Sound(hz);
    dos::Delay(ms);
    dos::NoSound();
}
}  // namespace

// With sound on, the call blocks for 800 ms: six tones of 100 and a last one of 200.
void decrease() {
    if (!Proc().sound_flag) return;
    for (int hz : {40, 42, 44, 46, 48, 50}) Tone(hz, 100);
    Tone(40, 200);
}

void increase() {
    if (!Proc().sound_flag) return;
    for (int hz : {3400, 2300, 1200, 300}) Tone(hz, 100);
}

// ---- Help windows ------------------------------------------------------------------------------

std::vector<HelpIcon> HelpColumn(const std::string& c, int first, int last, int x) {
    std::vector<HelpIcon> out;
    for (int n = first; n <= last; ++n) out.push_back({IconFile(c, n), x, 10 + 35 * (n - first)});
    return out;
}

void HelpWindow(const std::string& Key, int X, int Y, int Wid, int Hei, const std::vector<std::string>& Lines,
                const std::vector<HelpIcon>& Icons, uint8_t TypeSave) {
    NewWindow(Key, WinSet({}), X, Y, Wid, Hei, Words().HelpTitle, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop],
              Ocean[ActTitle], Ocean[TitleText], "", EmptyProc, TypeSave);
    WinPtr w = CurrentWindow();
    // The lines are set before the window is drawn and the icons are painted after it, so that
    // drawing the window does not cover them.
    w->Lines = Lines;
    DrawCurrentWindow();
    for (const HelpIcon& icon : Icons) PutBMP(w->DCR, icon.x, icon.y, icon.file, true);
    // Returns once the help window has been closed, so Lines and Icons need to last no longer than
    // the call.
    WaitClosed();
}
