#include "core/state.h"

#include "market/agent.h"
#include "market/world.h"

TGameState::TGameState() = default;
TGameState::~TGameState() = default;

namespace {
std::unique_ptr<TGameState> g_game;
}

TGameState& Game() {
    if (!g_game) NewGame();
    return *g_game;
}

void NewGame() {
    // The market is pointed at the new game before the old one goes.
    auto fresh = std::make_unique<TGameState>();
    UseMarket(fresh.get());
    g_game = std::move(fresh);
}

int HistoryIndex(int curYear, int curDay) { return int16_t(int16_t(curYear * 360) / 5 + curDay / 5); }
