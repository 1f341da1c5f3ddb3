#pragma once
// A fresh game made the way the start-up makes one (StartNewGame) from a
// small catalogue, without any window.
#include <gtest/gtest.h>

#include <string>

#include "../support/small_model.h"
#include "core/start.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "toolkit/random.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeGame(SmallModel(), 7); }

    // A new game from the model text with /R=seed; the player at level 1
    // with the inheritance (the first living cost not yet advanced).
    void MakeGame(const std::string& model, int16_t seed) {
        NewGame();
        ASSERT_TRUE(StartNewGame(seed, "default.dat", ParseModel(model)));
        Game().Lev = 1;
    }

    TAgent& agent() { return *Game().Agent; }
};
