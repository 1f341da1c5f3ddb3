#include "play_script.h"

#include <fstream>
#include <stdexcept>

#include "platform/headless.h"

namespace play {

Script& Script::Record(int x, int y, int event, int pauseMs, int key) {
    std::string line = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(event) + " " +
                       std::to_string(pauseMs < 0 ? 0 : pauseMs);
    if (key) line += " " + std::to_string(key);
    lines_.push_back(line);
    return *this;
}

Script& Script::Move(int x, int y, int pauseMs) { return Record(x, y, gr::evMouseMove, pauseMs); }

Script& Script::Press(int x, int y, int pauseMs) { return Record(x, y, gr::evLMouseDown, pauseMs); }

Script& Script::Click(int x, int y, int pauseMs) {
    Record(x, y, gr::evLMouseDown, pauseMs);
    return Record(-1, -1, gr::evLMouseUp, 0);
}

Script& Script::RightClick(int x, int y, int pauseMs) {
    Record(x, y, gr::evRMouseDown, pauseMs);
    return Record(-1, -1, gr::evRMouseUp, 0);
}

Script& Script::Key(uint16_t code, int pauseMs) { return Record(-1, -1, gr::evKeyDown, pauseMs, code); }

Script& Script::Type(const std::string& cp866) {
    for (unsigned char c : cp866) Key(c == '\r' ? kEnter : uint16_t(c));
    return *this;
}

Script& Script::Wait(int ms) { return Record(-1, -1, 0, ms); }

Script& Script::Screenshot(int pauseMs) { return Record(-1, -1, 1000, pauseMs); }

std::string Script::Text() const {
    std::string out = "X Y Event Pause Key\n";
    for (const std::string& l : lines_) out += l + "\n";
    return out;
}

void Script::Save(const std::string& path) const {
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    f << Text();
}

void Script::Play() const { gr::testing::LoadScript(Text()); }

gr::TPoint IconPoint(int X, int Y, int k) {
    return gr::TPoint{int16_t(X + 24 + 43 * (k - 1)), int16_t(Y + 25)};
}

gr::TPoint QuestYes(int X, int Y) { return gr::TPoint{int16_t(X + 83), int16_t(Y + 68)}; }

gr::TPoint QuestNo(int X, int Y) { return gr::TPoint{int16_t(X + 213), int16_t(Y + 68)}; }

gr::TPoint WorkOrigin(int X, int Y, bool iconBar) {
    // A frame of 2 * 3 pixels, a title bar of 17 and an icon bar of 37.
    return gr::TPoint{int16_t(X + 6), int16_t(Y + 6 + 17 + (iconBar ? 37 : 0))};
}

namespace {
// Pixel row dy (0-based) of row r of the menu, at the box's middle; the box's
// frame takes its first pixel row.
gr::TPoint MenuRowPixel(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight, int dy) {
    const gr::TPoint work = WorkOrigin(X, Y, iconBar);
    return gr::TPoint{int16_t(work.x + UX + Wid / 2), int16_t(work.y + UY + 1 + rowHeight * (r - 1) + dy)};
}
}  // namespace

gr::TPoint MenuRow(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight) {
    return MenuRowPixel(X, Y, UX, UY, Wid, r, iconBar, rowHeight, rowHeight / 2);
}

gr::TPoint MenuRowTop(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight) {
    return MenuRowPixel(X, Y, UX, UY, Wid, r, iconBar, rowHeight, 0);
}

gr::TPoint MenuRowBottom(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight) {
    return MenuRowPixel(X, Y, UX, UY, Wid, r, iconBar, rowHeight, rowHeight - 1);
}

gr::TPoint CloseButton(int X, int Y, bool iconBar) {
    return gr::TPoint{int16_t(X + 13), int16_t(Y + (iconBar ? 33 : 0) + 15)};
}

}  // namespace play
