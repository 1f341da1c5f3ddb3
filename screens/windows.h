#pragma once
// Small helpers the game's screens share on top of the toolkit: its dialogs
// at a corner of the layout, the pictures shown over a window, the wait for
// a button, and the key to the cities' coats of arms.

#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/rect.h"
#include "toolkit/proc.h"

// The toolkit's boxes at a corner of the layout.
inline void MessageStr(gr::Point p, const std::string& text) { MessageStr(p.x, p.y, text); }
inline bool Quest(gr::Point p, const std::string& q) { return Quest(&Ocean, p.x, p.y, q); }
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

// Waits for a button press or its keyboard equivalent.
void WaitButton();

// The key to a row of the six cities' coats of arms: the head (CP866), then
// their names from left to right, wrapped at a name's end into lines of at
// most width characters.
std::vector<std::string> CityKeyLines(std::size_t width, const std::string& head);
