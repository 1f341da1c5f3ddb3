/*
 * Turns a player's steps into clicks and keys appended to one script, which is only recorded here,
 * not played. The steps return the object so that they chain, and their order matters: a click
 * goes where a window is expected to stand, with no check that it is open.
 */
#include "play_writer.h"

GamePlay& GamePlay::intro() {
    s_.Click(layout::kPastPicture.x, layout::kPastPicture.y);
    return *this;
}

GamePlay& GamePlay::new_game(const std::string& cp866Name) {
    intro();
    s_.Type(cp866Name).Key(play::kEnter);
    return *this;
}

// The enum overload of icon casts the command to its number, so the command's value must be its
// icon's place in the bar, counted from 1.
GamePlay& GamePlay::main_icon(StreetCommand c) { return icon(layout::kMain.origin(), c); }

GamePlay& GamePlay::icon(gr::Point w, int k) {
    s_.Click(play::IconPoint(w, k));
    return *this;
}

GamePlay& GamePlay::quest_yes(gr::Point q) {
    s_.Click(play::QuestYes(q));
    return *this;
}

GamePlay& GamePlay::quest_no(gr::Point q) {
    s_.Click(play::QuestNo(q));
    return *this;
}

GamePlay& GamePlay::key(uint16_t code) {
    s_.Key(code);
    return *this;
}

GamePlay& GamePlay::click(int x, int y) {
    s_.Click(x, y);
    return *this;
}

GamePlay& GamePlay::right_click(int x, int y) {
    s_.RightClick(x, y);
    return *this;
}

GamePlay& GamePlay::type(const std::string& cp866) {
    s_.Type(cp866);
    return *this;
}

GamePlay& GamePlay::shot() {
    s_.Screenshot();
    return *this;
}

GamePlay& GamePlay::report_and_end(char fileNumber) {
    main_icon(StreetCommand::Exit);
    icon(layout::kExit.origin(), ExitCommand::Report);
    type(std::string(1, fileNumber)).key(play::kEnter);
    // The exit window is taken to be still open after the report, so its End icon is clicked
    // without going through the street again.
    icon(layout::kExit.origin(), ExitCommand::End).quest_no(layout::kSaveQuest);
    return click(layout::kPastPicture);
}
