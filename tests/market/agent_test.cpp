// The player's status lines, the status title and the wealth levels.
#include <gtest/gtest.h>

#include "market/agent.h"
#include "market_fixture.h"

namespace {

// Sets the player's name and money in the fixture's market, compares the status lines by position
// and checks the wealth levels at their limits.
class Player : public MarketFixture {};

TEST_F(Player, StatusLinesAndTitle) {
    TAgent& a = agent();
    a.Name = "Иван"_cp;
    a.Fortune = 1234.99;
    a.Account = 1000;
    std::vector<std::string> lines = StatusLines(a, 1);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "     Иван,"_cp);
    EXPECT_EQ(lines[1], "     Вы находитесь в городе "_cp + a.Place->Name);
    EXPECT_EQ(lines[2], "     Стоимость жизни - 500"_cp);
    EXPECT_EQ(lines[3], "     Наличных денег - 1234"_cp);
    EXPECT_EQ(lines[4], "     На счетах - 1000.00"_cp);
    EXPECT_EQ(lines[5], "     Задолженность по кредиту - 0.00"_cp);
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[7], "     В твердой валюте - 0"_cp);
    a.Fortune = -1234.99;
    EXPECT_EQ(StatusLines(a, 1)[3], "     Долг - 1234"_cp);
    // Exactly 0 is worded as a debt, so the cash wording needs a Fortune above 0. Both wordings
    // drop the fraction.
    a.Fortune = 0;
    EXPECT_EQ(StatusLines(a, 1)[3], "     Долг - 0"_cp);
    EXPECT_EQ(StatusTitle(35, 1), "Ваше состояние на февраль 1992 года"_cp);
    EXPECT_EQ(LevelOf(999999.99), 1);
    // The limit itself belongs to the higher level: 999999.99 is still level 1.
    EXPECT_EQ(LevelOf(1000000), 2);
    EXPECT_EQ(LevelOf(100000000), 4);
    EXPECT_EQ(LevelOf(2000000 - 1500000), 1);
}

}  // namespace
