#pragma once
// A new game without any window: what the start-up does after the intro and
// the main window, and what it does after the name prompt or the saved game.

#include <cstdint>
#include <string>

#include "market/model.h"

// The calendar cleared, the generator seeded as /R=seed does, the goods
// catalogue loaded from TASK/model, then the country, the player with
// InitSumMoney in a city drawn from the first five, a clean history and the
// flags of a fresh game. When the model cannot be used, nothing after the
// calendar is made, and the start says why (errorLine: the faulty line of a
// Malformed one).
struct GameStart {
    ModelLoad model = ModelLoad::Loaded;
    int errorLine = 0;
};
GameStart StartNewGame(int16_t seed, const std::string& model);

// The same with the model's text already read (model names it); false when
// the text is not a usable model.
bool StartNewGame(int16_t seed, const std::string& model, ModelText text);

// The wealth level of the player, and its living cost added to the cash in
// advance, since the first weekly turn charges it: a new player still holds
// 100000 when first given control. A game read with its level keeps that
// level (the first turn announces a change from it as the saved game's next
// turn would); the advance is the living cost of the wealth, which the turn
// charges.
void PrepareFirstTurn();
