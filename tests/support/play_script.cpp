/*
 * Gathers mouse, key, pause and screenshot records as lines of text and passes them on as one
 * script, saved to a file or loaded into the platform. Each input method comes down to Record,
 * which appends one line, so the records stand in the order of the calls. The point helpers below
 * only repack plain coordinates for the window manager's geometry.
 */
#include "play_script.h"

#include <fstream>
#include <stdexcept>

#include "platform/headless.h"
#include "toolkit/geometry.h"

namespace play {

Script& Script::Record(int x, int y, int event, int pauseMs, int key) {
    // A negative pause is written as 0. Move(10, 20, 5) gives "10 20 512 5"; the fifth field is
    // added only for a nonzero key.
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
    // The release carries -1, -1, so the cursor stays where the press put it; the pause belongs to
    // the press alone.
    return Record(-1, -1, gr::evLMouseUp, 0);
}

Script& Script::RightClick(int x, int y, int pauseMs) {
    Record(x, y, gr::evRMouseDown, pauseMs);
    return Record(-1, -1, gr::evRMouseUp, 0);
}

Script& Script::Key(uint16_t code, int pauseMs) { return Record(-1, -1, gr::evKeyDown, pauseMs, code); }

Script& Script::Type(const std::string& cp866) {
    // The bytes are taken as unsigned: where char is signed, the letter 0x80 would otherwise widen
    // to 0xFF80 and look like a key with a scan code.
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
    // Binary mode keeps the line ends as they are in Text().
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    f << Text();
}

void Script::Play() const { gr::testing::LoadScript(Text()); }

// The toolkit's own geometry: where it draws and hit-tests.
gr::Point IconPoint(int X, int Y, int k) { return wm::IconPoint({X, Y}, k); }
gr::Point QuestYes(int X, int Y) { return wm::QuestYes({X, Y}); }
gr::Point QuestNo(int X, int Y) { return wm::QuestNo({X, Y}); }
gr::Point WorkOrigin(int X, int Y, bool iconBar) { return wm::WorkOrigin({X, Y}, iconBar); }
gr::Point MenuRow(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight) {
    return wm::MenuRow({X, Y}, iconBar, {UX, UY}, Wid, r, rowHeight);
}
gr::Point MenuRowTop(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight) {
    return {MenuRow(X, Y, UX, UY, Wid, r, iconBar, rowHeight).x,
            wm::MenuRowBox({X, Y}, iconBar, {UX, UY}, Wid, r, rowHeight).top};
}
gr::Point MenuRowBottom(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight) {
    // The box's bottom is exclusive: a row with top 40 and bottom 52 has its last pixels at 51.
    return {MenuRow(X, Y, UX, UY, Wid, r, iconBar, rowHeight).x,
            wm::MenuRowBox({X, Y}, iconBar, {UX, UY}, Wid, r, rowHeight).bottom - 1};
}
gr::Point CloseButton(int X, int Y, bool iconBar) { return wm::CloseButton({X, Y}, iconBar); }

}  // namespace play
