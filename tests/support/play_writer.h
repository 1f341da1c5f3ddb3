#pragma once
// What a player does in the game, written as /PLAY input:
//
//     GamePlay p;
//     p.new_game("Иван"_cp).close_window().main_icon(4).shot();
//
// The click positions follow the geometry of the game's windows.

#include <string>

#include "play_script.h"
#include "screens/layout.h"

namespace play {
// The helpers of play_script.h for a window or box where the game opens it.
inline gr::Point IconPoint(gr::Point w, int k) { return IconPoint(w.x, w.y, k); }
inline gr::Point QuestYes(gr::Point q) { return QuestYes(q.x, q.y); }
inline gr::Point QuestNo(gr::Point q) { return QuestNo(q.x, q.y); }
inline gr::Point WorkOrigin(gr::Point w, bool iconBar) { return WorkOrigin(w.x, w.y, iconBar); }
inline gr::Point CloseButton(gr::Point w, bool iconBar) { return CloseButton(w.x, w.y, iconBar); }
inline gr::Point MenuRow(gr::Point w, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight = 12) {
    return MenuRow(w.x, w.y, UX, UY, Wid, r, iconBar, rowHeight);
}
// Row r of a lot table's menu whose rows stand at top of the work area of a
// window without an icon bar at w (top: layout::kLotRowsBelowText or
// kLotRowsBelowHead), and its first pixel row.
inline gr::Point LotRow(gr::Point w, int top, int r) {
    const gr::Point p = layout::LotRow(w, top, r);
    return {int16_t(p.x), int16_t(p.y)};
}
inline gr::Point LotRowTop(gr::Point w, int top, int r) {
    return MenuRowTop(w.x, w.y, layout::kLotRowsX, top, layout::kLotRowsWidth, r, false);
}
// Row r of the analytics agency's list of goods, the window's top at y.
inline gr::Point AgencyGoodRow(int y, int r) {
    const gr::Point p = layout::AgencyGoodRow({layout::kAgencyX, y}, r);
    return {int16_t(p.x), int16_t(p.y)};
}
}  // namespace play

class GamePlay {
public:
    // Past the intro picture, the name typed in and confirmed.
    GamePlay& new_game(const std::string& cp866Name);
    // Past the intro picture only.
    GamePlay& intro();
    // Icon k of the main window's icon bar (the street).
    GamePlay& main_icon(int k);
    // Icon k of the icon bar of a window at w.
    GamePlay& icon(gr::Point w, int k);
    // The buttons of a question box at q.
    GamePlay& quest_yes(gr::Point q);
    GamePlay& quest_no(gr::Point q);
    // A key press; Esc closes the current window where it may be closed.
    GamePlay& key(uint16_t code);
    GamePlay& close_window() { return key(play::kEsc); }
    GamePlay& click(int x, int y);
    GamePlay& click(gr::Point p) { return click(p.x, p.y); }
    GamePlay& right_click(int x, int y);
    GamePlay& type(const std::string& cp866);
    // A screenshot (screenNNN.png in the game directory).
    GamePlay& shot();

    // From the street: the exit menu's report printed to the file n.txt (no
    // printer under /NOVIDEO), the game ended without saving, and a click
    // past the final picture.
    GamePlay& report_and_end(char fileNumber);

    // The status screen's icons.
    GamePlay& status_icon(int k) { return icon(layout::kStatus.origin(), k); }

    const play::Script& script() const { return s_; }
    play::Script& raw() { return s_; }

private:
    play::Script s_;
};
