#pragma once
// Dialogs, charts, the ticker, the normal random value and the sound cues
// that every screen uses; and the help window of the icon-menu convention.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "toolkit/arrays.h"
#include "toolkit/rwlib.h"
#include "toolkit/window.h"

// Chart data, A[1..100]; the caller owns it.
using arr = OneBased<double, 100>;
using arrPtr = arr*;

// Colours of the dialogs and charts.
inline constexpr gr::Colour kWhite = gr::RGB(255, 255, 255);
inline constexpr gr::Colour kYellow = gr::RGB(255, 255, 0);
inline constexpr gr::Colour kBlue = gr::RGB(0, 0, 255);
inline constexpr gr::Colour kGreen = gr::RGB(0, 255, 0);
inline constexpr gr::Colour kRed = gr::RGB(255, 0, 0);
inline constexpr gr::Colour kMagenta = gr::RGB(255, 0, 255);
inline constexpr gr::Colour kDarkGreen = gr::RGB(0, 127, 0);
inline constexpr gr::Colour kBlack = gr::RGB(0, 0, 0);

// Text entry in a box at screen (X, Y): true on Enter, false on Esc.
bool SelectName(int X, int Y, const std::string& Prompt, std::string& S);
// The same with one more way to end it: the key `key`, or a left click in
// `area` (screen coordinates), ends it as Other, the click's point with it.
enum class EntryEnd { Entered, Cancelled, Other };
struct EntryEnding {
    EntryEnd end = EntryEnd::Cancelled;
    std::optional<gr::Point> click;
};
EntryEnding SelectNameOr(int X, int Y, const std::string& Prompt, std::string& S, uint16_t key, gr::Rect area);
// Number entry; S holds the initial digits and returns the digits typed.
bool SelectNum(int X, int Y, const std::string& Prompt, std::string& S);
// A message box; returns once the player has closed it. A reason, when
// given, stands on the line after the message.
void MessageStr(int X, int Y, const std::string& S, const std::string& Reason = {});
// A yes/no question; true for "Да". It cannot be cancelled. A note, when
// given, stands right of the buttons.
bool Quest(PalPtr Pal, int X, int Y, const std::string& Q, const std::string& Note = {});

// The edition's words and sizes of these dialogs: the entry boxes', the
// message box's, the question's and the help window's titles, the
// question's answers and its box's width. The full game's until others are
// set (once, as the edition is chosen; they must outlive their use).
struct DialogWords {
    std::string NumberEntryTitle;
    std::string TextEntryTitle;
    std::string MessageTitle;
    std::string QuestionTitle;
    std::string Yes, No;
    std::string HelpTitle;
    int QuestWidth = 460;
};
const DialogWords& FullDialogWords();
void SetDialogWords(const DialogWords& words);
// Scrolls S through the screen rectangle from right to left in font FontId;
// returns true when the text has left it, false as soon as the player
// presses a key or a button. A key that types (or one typed before the text
// began and still waiting) goes on to what follows, so that an amount typed
// as the advert scrolls reaches its entry box whole; Esc, Enter or a click
// only ends the text.
bool ScrollStr(const std::string& S, int FontId, int Left, int Top, int Right, int Bottom);

// Line chart in the work area of w (or of the current window, being
// replaced) on the scale Max: a positive Max is used as it is, 0 asks for the
// scale of the data (with 20 % headroom). Returns the scale used, for the
// next chart on the same scale.
double Graphics(const Window& w, arrPtr A, int X, int Y, int W, int H, bool Grid, gr::Colour CurveColor,
                gr::Colour GridColor, double Max);
double Graphics(arrPtr A, int X, int Y, int W, int H, bool Grid, gr::Colour CurveColor, gr::Colour GridColor,
                double Max);
// The same for signed data: plots |A[k]|, a segment in NegColor where it
// starts at a negative value.
double AbsGraphics(const Window& w, arrPtr A, int X, int Y, int W, int H, bool Grid, gr::Colour PosColor,
                   gr::Colour NegColor, gr::Colour GridColor, double Max);
double AbsGraphics(arrPtr A, int X, int Y, int W, int H, bool Grid, gr::Colour PosColor, gr::Colour NegColor,
                   gr::Colour GridColor, double Max);
// Bar chart of A[First .. First + Count - 1] at screen (X, Y), on the scale
// Max as the line chart takes and returns it.
double Gisto(arrPtr A, int First, int Count, int X, int Y, int BarW, int H, int Gap, gr::Colour FillColor,
             gr::Colour FrameColor, double Max);

// Sound cues for money in and money out; silent while sound_flag is false.
void increase();
void decrease();

// The help window of a screen's icon menu: its text lines and the icons
// beside them, open until the player closes it.
struct HelpIcon {
    std::string file;
    int x = 10, y = 10;
};
// Icons first..last of the icon set c (IconFile) in a column at x, from
// y = 10, 35 apart.
std::vector<HelpIcon> HelpColumn(const std::string& c, int first, int last, int x = 10);
void HelpWindow(const std::string& Key, int X, int Y, int Wid, int Hei, const std::vector<std::string>& Lines,
                const std::vector<HelpIcon>& Icons, uint8_t TypeSave = PCXSave);

struct ProcState {
    bool sound_flag = false;
};
ProcState& Proc();
void ResetProc();
inline bool& sound_flag() { return Proc().sound_flag; }
