#pragma once
// What a player does in the game, written as /PLAY input:
//
//     GamePlay p;
//     p.new_game("Иван"_cp).close_window().main_icon(4).shot();
//
// The click positions follow the geometry of the game's windows.

#include <string>

#include "play_script.h"

class GamePlay {
public:
    // Past the intro picture, the name typed in and confirmed.
    GamePlay& new_game(const std::string& cp866Name);
    // Past the intro picture only.
    GamePlay& intro();
    // Icon k of the main window's icon bar (the street).
    GamePlay& main_icon(int k);
    // Icon k of the icon bar of a window at w.
    GamePlay& icon(layout::Point w, int k);
    // The buttons of a question box at q.
    GamePlay& quest_yes(layout::Point q);
    GamePlay& quest_no(layout::Point q);
    // A key press; Esc closes the current window where it may be closed.
    GamePlay& key(uint16_t code);
    GamePlay& close_window() { return key(play::kEsc); }
    GamePlay& click(int x, int y);
    GamePlay& click(layout::Point p) { return click(p.x, p.y); }
    GamePlay& right_click(int x, int y);
    GamePlay& type(const std::string& cp866);
    // A screenshot (screenNNN.png in the game directory).
    GamePlay& shot();

    // From the street: the exit menu's report printed to the file n.txt (no
    // printer under /NOVIDEO), the game ended without saving, and a click
    // past the final picture.
    GamePlay& report_and_end(char fileNumber);

    // The status screen's icons.
    GamePlay& status_icon(int k) { return icon(layout::kStatus.at(), k); }

    const play::Script& script() const { return s_; }
    play::Script& raw() { return s_; }

private:
    play::Script s_;
};
