// A new game's world follows from its seed.
#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/stock.h"

namespace {

// Flattens depot volumes, DollCost values and lot batch costs of six cities into one vector, then
// compares that vector between games rebuilt by MakeGame.
class World : public GameFixture {};

TEST_F(World, SameSeedSameWorld) {
    auto snapshot = [] {
        std::vector<double> v;
        for (int i = 0; i < 6; ++i) {
            const TCity& c = *Game().Country->At(i);
            v.push_back(c.Depot->Volume);
            v.push_back(c.Bank->DollCost);
            for (const TLot* lot : *c.Stock->LotCollHave) v.push_back(lot->CostBatch);
        }
        return v;
    };
    // Taken from the game the fixture made, which must therefore match SmallModel and seed 7.
    std::vector<double> first = snapshot();
    MakeGame(SmallModel(), 7);
    EXPECT_EQ(snapshot(), first);
    MakeGame(SmallModel(), 8);
    EXPECT_NE(snapshot(), first);
}

}  // namespace
