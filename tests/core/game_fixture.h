#pragma once
// A fresh game with a small catalogue, a country and a player, built without
// any window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model.h"
#include "core/random.h"
#include "core/state.h"
#include "core/world.h"
#include "market/agent.h"
#include "platform/cp866.h"

inline std::string SmallModel() {
    return "1 600\n"
           "1\nЗерно\n1 1 1 1 1 1 1 1 1 1 1 2\n1 1 1 1 1 1 1 1 1 3\n100 300\n10 20\n180\n1\n"
           "2\nМедикаменты\n1 1 1 1 1 1 1 1 1 1 1 1\n1 2 2 2 2 2 2 2 2 2\n5 50\n1000 5000\n90\n0\n"_cp;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeGame(SmallModel(), 7); }

    void MakeGame(const std::string& model, uint32_t seed) {
        NewGame();
        RandSeed = seed;
        TGameState& g = Game();
        g.Model = "default.dat";
        g.LotIntCol = std::make_unique<TLotIntColl>(15, 2);
        ModelText m = ParseModel(model);
        ASSERT_TRUE(m.ok);
        g.grb = m.grb;
        g.valut = m.valut;
        for (auto& k : m.kinds) g.LotIntCol->Insert(std::move(k));
        g.Country = std::make_unique<TCountry>(6, 0);
        g.CurCity = 0;
        g.Agent = std::make_unique<TAgent>(" ", InitSumMoney, g.Country->At(0));
        g.Lev = 1;
    }

    TAgent& agent() { return *Game().Agent; }
};
