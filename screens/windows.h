#pragma once
// Small helpers the game's screens share on top of the toolkit: its dialogs
// at a corner of the layout, the pictures shown over a window, the wait for
// a button, and the key to the cities' coats of arms.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/rect.h"
#include "toolkit/proc.h"

// The toolkit's boxes at a corner of the layout.
inline void MessageStr(gr::Point p, const std::string& text, const std::string& reason = {}) {
    MessageStr(p.x, p.y, text, reason);
}
inline bool Quest(gr::Point p, const std::string& q, const std::string& note = {}) {
    return Quest(&Ocean, p.x, p.y, q, note);
}
// The number entry: the digits typed over the offer (shown selected), or
// nothing when the player gave up with Esc.
std::optional<std::string> SelectNum(gr::Point p, const std::string& prompt, std::string offer = {});
inline void HelpWindow(const std::string& key, gr::Rect r, const std::vector<std::string>& lines,
                       const std::vector<HelpIcon>& icons) {
    HelpWindow(key, r.left, r.top, r.width(), r.height(), lines, icons);
}

// Shows a full-screen or scene picture with the cursor hidden, then shows the
// default cursor again.
void ShowScene(const std::string& file, int x, int y, int page, int setPal);
inline void ShowScene(const std::string& file, gr::Point p) { ShowScene(file, p.x, p.y, 0, 0); }

// A note of a screen's own in a window's icon bar, beside its icons
// (layout::IconBarRoom): the room cleared in the bar's grey, then each text
// in black in the windows' font, its top at at.y, its left at at.x or,
// centred, its middle there.
struct NoteText {
    gr::Point at;
    std::string text;
    bool centred = false;
};
void IconBarNote(gr::Rect room, const std::vector<NoteText>& texts);

// A window placed at placement made as wide as its text lines need between
// its frames, in the windows' font (never narrower, kept on the screen:
// layout::Widened).
gr::Rect FittedTo(gr::Rect placement, const std::vector<std::string>& lines);
// Draws straight on the screen through its context dc, where a picture or a
// window's frame leaves room for words: the area filled with the colour, then
// draw writes there in the windows' own font, on a transparent background,
// the cursor hidden meanwhile.
void PaintOnScreen(gr::Handle dc, gr::Rect area, gr::Colour fill, const std::function<void()>& draw);

// Waits for a button press or its keyboard equivalent.
void WaitButton();

// The key to a row of the six cities' coats of arms: the head (CP866), then
// their names from left to right, wrapped at a name's end into lines of at
// most width characters.
std::vector<std::string> CityKeyLines(std::size_t width, const std::string& head);
