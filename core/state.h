#pragma once
// The state of the one game that runs: the calendar, the player's level and
// debt countdown, the model parameters, the history of the player's wealth and
// the objects the game driver owns. Everything lives in one object reached
// through Game(), so a test can start from a fresh game with NewGame(). What
// the market's rules read (catalogue, date, model parameters, generator) is
// the TMarketState part of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "market/market_state.h"

class TAgent;
class TCountry;

// Entries of each history series: one per weekly turn of the eleven years.
constexpr int HistorySize = 793;

// The start-up keeps this many characters of the name the player types.
constexpr std::size_t PlayerNameLength = 20;

struct TGameState : TMarketState {
    TGameState();
    ~TGameState();
    TGameState(const TGameState&) = delete;
    TGameState& operator=(const TGameState&) = delete;

    // The driver's objects: the model name, the country and the player (with
    // the catalogue of the market part, created at start-up, freed at the end
    // in the order catalogue, player, country).
    std::string Model;
    std::unique_ptr<TCountry> Country;
    std::unique_ptr<TAgent> Agent;

    int16_t CurCity = 0;  // the city the player is in
    int16_t SelCity = 0;  // the city chosen on the travel map
    int16_t Lev = 0;      // wealth level 1..4
    bool mlev = false;    // the crime warning has been shown
    uint8_t bankrot = 0;  // weeks left to pay a cash debt; 0 = no countdown

    // The player's history: cash, deposits, credit owed, value of the lots.
    std::array<double, HistorySize> agent_fortune{};
    std::array<double, HistorySize> agent_account{};
    std::array<double, HistorySize> agent_credit{};
    std::array<double, HistorySize> agent_lot{};

    // The command line as given (program name excluded).
    std::vector<std::string> Args;
};

// The running game.
TGameState& Game();

// Replaces the running game by a fresh one (every field at its start value,
// the generator's state 0) and makes it the market the rules work on.
void NewGame();

// The index of the history entry of a date: one per weekly turn.
int HistoryIndex(int curYear, int curDay);
