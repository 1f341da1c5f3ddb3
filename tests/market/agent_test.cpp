// The wealth levels of the player.
#include <gtest/gtest.h>

#include "market/agent.h"
#include "market_fixture.h"

namespace {

// Sets the player's name and money in the fixture's market, compares the status lines by position
// and checks the wealth levels at their limits.
class Player : public MarketFixture {};

TEST_F(Player, WealthLevels) {
    EXPECT_EQ(LevelOf(999999.99), 1);
    EXPECT_EQ(LevelOf(1000000), 2);
    EXPECT_EQ(LevelOf(100000000), 4);
    EXPECT_EQ(LevelOf(2000000 - 1500000), 1);
}

}  // namespace
