#include "core/state.h"

#include "core/model.h"
#include "core/world.h"
#include "market/agent.h"

TGameState::TGameState() = default;
TGameState::~TGameState() = default;

namespace {
std::unique_ptr<TGameState> g_game = std::make_unique<TGameState>();
}

TGameState& Game() { return *g_game; }

void NewGame() { g_game = std::make_unique<TGameState>(); }

int HistoryIndex(int curYear, int curDay) {
    return int16_t(int16_t(curYear * 360) / 5 + curDay / 5);
}
