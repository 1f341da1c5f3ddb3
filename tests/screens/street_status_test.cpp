// The street's status line as a player reads it: under the street view, kept
// off the greeting that covers it, and drawn again after each week with the
// cash and the lots a deal left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/stock_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// With /R=3 the player starts in Тамбург, whose exchange offers as its second
// lot 856 units for 27340.
TEST(StreetStatus, TellsTheCityTheWeekTheCashAndTheLotsAfterEachWeek) {
    GameDir dir("street_status");
    GamePlay p;
    p.new_game("Иван"_cp).shot().close_window().shot();  // 1 the greeting over the street, 2 the street
    p.main_icon(StreetCommand::Exchange);
    p.icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2));
    p.quest_yes(layout::kQuest).close_window().close_window();  // bought; the offers, the exchange closed
    p.shot();                                                   // 3 a week on
    p.report_and_end('1');
    RunResult r = dir.Run({"/R=3"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 3u);

    // Nothing is drawn over the greeting: the line comes once it is closed,
    // and again after the week of the purchase.
    const std::vector<std::string> lines = r.Texts("Лоты: ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "г. Тамбург   январь 1991, неделя 2   Наличные: 100000   Лоты: 0/10");
    EXPECT_EQ(lines[1].rfind("г. Тамбург   январь 1991, неделя 3   Наличные: 72", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("   Лоты: 1/10"), std::string::npos) << lines[1];
}

}  // namespace
