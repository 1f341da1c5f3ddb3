#pragma once
// Small helpers the game's screens share on top of the window manager. Those
// that open or draw into "the current window" (OpenWindow, SetWindowLines,
// SetIcons, PutPicture, the lot rows' helpers) are being replaced by the
// Window objects (toolkit/window.h) and the lot table (screens/lot_table.h),
// a screen at a time.

#include <string>
#include <vector>

#include "market/lot.h"
#include "platform/cp866.h"
#include "screens/lot_table.h"
#include "screens/layout.h"
#include "toolkit/proc.h"
#include "toolkit/rwlib.h"
#include "toolkit/window.h"

// Calls WinMonitor until it reports layout::kCmdClosed: holds a window the screen has just
// drawn until the player closes it.
void WaitWindowClosed();

// Opens a window with the default font and the standard window colours and
// gives it the text lines; the window is not drawn yet.
void OpenWindow(const std::string& key, WinTypeSet type, int x, int y, int w, int h, const std::string& title,
                const std::vector<std::string>& lines, uint8_t save = PCXSave);

void OpenWindow(const std::string& key, WinTypeSet type, gr::Rect r, const std::string& title,
                const std::vector<std::string>& lines, uint8_t save = PCXSave);

// The same with the four colours given (frame, inner area, title bar, title text).
void OpenColouredWindow(const std::string& key, WinTypeSet type, int x, int y, int w, int h,
                        const std::string& title, const std::vector<std::string>& lines, int32_t frame,
                        int32_t inner, int32_t titleBar, int32_t titleText, uint8_t save = PCXSave);

void OpenColouredWindow(const std::string& key, WinTypeSet type, gr::Rect r, const std::string& title,
                        const std::vector<std::string>& lines, int32_t frame, int32_t inner, int32_t titleBar,
                        int32_t titleText, uint8_t save = PCXSave);

// The toolkit's boxes at a corner of the layout.
inline void MessageStr(gr::Point p, const std::string& text) { MessageStr(p.x, p.y, text); }
inline bool Quest(gr::Point p, const std::string& q) { return Quest(&Ocean, p.x, p.y, q); }
inline bool SelectNum(gr::Point p, const std::string& prompt, std::string& s) {
    return SelectNum(p.x, p.y, prompt, s);
}
inline void HelpWindow(const std::string& key, gr::Rect r, const std::vector<std::string>& lines,
                       const std::vector<HelpIcon>& icons) {
    HelpWindow(key, r.left, r.top, r.width(), r.height(), lines, icons);
}
// Gives the current window these text lines in place of its own; drawn with
// the window next time.
void SetWindowLines(const std::vector<std::string>& lines);

// A hot area of the layout as a window's user rectangle.
inline void SetHotArea(gr::Rect& r, gr::Rect a) { r = a; }

// Icons 1..n in the current window's icon bar.
void SetIcons(int n);

// Draws a picture file inside the current window at (x, y) of its work area.
void PutPicture(int x, int y, const std::string& file);

// Shows a full-screen or scene picture with the cursor hidden, then shows the
// default cursor again.
void ShowScene(const std::string& file, int x, int y, int page, int setPal);
inline void ShowScene(const std::string& file, gr::Point p) { ShowScene(file, p.x, p.y, 0, 0); }

// Waits for a button press or its keyboard equivalent.
void WaitButton();

// The rows of a lot table for Menu and List (1-based); n is their number.
strArr LotRows(const TLotColl& coll, int& n);

// The rows of a lot table shown without a choice at (layout::kLotRowsX, top) of the
// current window, as wide as a lot menu; nothing when there are none.
void ListLotRows(int top, const strArr& rows, int n);
// The same rows to choose from: the row chosen (1-based), or 0.
int ChooseLotRow(int top, const strArr& rows, int n);

// The first lines of a lot window followed by the three header lines of the
// lot table.
std::vector<std::string> WithLotHead(std::vector<std::string> first);

// The key to a row of the six cities' coats of arms: the head (CP866), then
// their names from left to right, wrapped at a name's end into lines of at
// most width characters.
std::vector<std::string> CityKeyLines(std::size_t width, const std::string& head = "Города слева направо:"_cp);
