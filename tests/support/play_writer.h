#pragma once
// What a player does in the game, written as /PLAY input:
//
//     GamePlay p;
//     p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Status).shot();
//
// The click positions follow the geometry of the game's windows.

#include <string>
#include <type_traits>

#include "play_script.h"
#include "screens/layout.h"
#include "screens/status.h"
#include "screens/street.h"

namespace play {
// The toolkit's points for a window or box where the game opens it: icon k
// (or a screen's command), a question's buttons, the work area, the close
// button.
using wm::CloseButton;
using wm::IconPoint;
using wm::QuestNo;
using wm::QuestYes;
using wm::WorkOrigin;
inline gr::Point MenuRow(gr::Point w, int UX, int UY, int Wid, int r, bool iconBar) {
    return wm::MenuRow(w, iconBar, {UX, UY}, Wid, r);
}
// Row r of a lot table's menu whose rows stand at top of the work area of a
// window without an icon bar at w (top: layout::kLotRowsBelowText or
// kLotRowsBelowHead), and its first pixel row.
using layout::LotRow;
inline gr::Point LotRowTop(gr::Point w, int top, int r) {
    return MenuRowTop(w.x, w.y, layout::kLotRowsX, top, layout::kLotRowsWidth, r, false);
}
// Row r of the analytics agency's list of goods, the window's top at y.
inline gr::Point AgencyGoodRow(int y, int r) { return layout::AgencyGoodRow({layout::kAgencyX, y}, r); }
}  // namespace play

class GamePlay {
public:
    // Past the intro picture, the name typed in and confirmed.
    GamePlay& new_game(const std::string& cp866Name);
    // Past the intro picture only.
    GamePlay& intro();
    // The icon of a command of the street, in the main window's icon bar.
    GamePlay& main_icon(StreetCommand c);
    // Icon k of the icon bar of a window at w, or the icon of a screen's command.
    GamePlay& icon(gr::Point w, int k);
    template <typename Command>
    requires std::is_enum_v<Command> GamePlay& icon(gr::Point w, Command c) { return icon(w, static_cast<int>(c)); }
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
    GamePlay& status_icon(StatusCommand c) { return icon(layout::kStatus.origin(), c); }

    const play::Script& script() const { return s_; }
    play::Script& raw() { return s_; }

private:
    play::Script s_;
};
