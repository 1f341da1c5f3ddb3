#include "play_writer.h"

GamePlay& GamePlay::intro() {
    s_.Click(320, 175);
    return *this;
}

GamePlay& GamePlay::new_game(const std::string& cp866Name) {
    intro();
    s_.Type(cp866Name).Key(play::kEnter);
    return *this;
}

GamePlay& GamePlay::main_icon(int k) { return icon(0, 0, k); }

GamePlay& GamePlay::icon(int x, int y, int k) {
    s_.Click(play::IconPoint(x, y, k));
    return *this;
}

GamePlay& GamePlay::quest_yes(int x, int y) {
    s_.Click(play::QuestYes(x, y));
    return *this;
}

GamePlay& GamePlay::quest_no(int x, int y) {
    s_.Click(play::QuestNo(x, y));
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
    main_icon(12);
    icon(120, 100, 3);
    type(std::string(1, fileNumber)).key(play::kEnter);
    icon(120, 100, 4).quest_no(170, 170);
    return click(320, 175);
}
