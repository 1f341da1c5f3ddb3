// The warehouse screen as a player meets it, driven headless: a lot bought on
// the exchange is stored, weeks pass, it is taken out against the bill.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// The warehouse screen's window is at (0, 45) with an icon bar.
void DepotIcon(GamePlay& p, int k) { p.icon(0, 45, k); }

// Buys offered lot `row` on the exchange; leaving it uses up the week.
void BuyOffer(GamePlay& p, int row) {
    p.main_icon(11);
    p.icon(0, 45, 1);
    p.raw().Click(play::MenuRow(5, 100, 11, 45, 365, row, false));
    p.quest_yes(150, 150);
    p.close_window().close_window();
}

// The exit menu's report to <name>.txt, and back to the street.
void Report(GamePlay& p, const std::string& name) {
    p.main_icon(12);
    p.icon(120, 100, 3);
    p.type(name).key(play::kEnter);
    p.close_window();
}

void EndGame(GamePlay& p) {
    p.main_icon(12);
    p.icon(120, 100, 4);
    p.quest_no(170, 170);
    p.click(320, 175);
}

// The figure of a report's row, found by its label.
double Figure(const std::string& report, const std::string& label) {
    std::size_t at = report.find(label);
    if (at == std::string::npos) return -1e300;
    std::size_t sep = report.find("│"_cp, at + label.size());
    return std::stod(report.substr(sep + std::string("│"_cp).size()));
}

const std::string kCash = "Наличных денег"_cp;

// The exit menu's cash counts the carried lots at half their cost, stored
// ones not at all. With /R=1 the lot is 976 units of cement for 30391, stored
// 25 days in the first city: the bill is 10443; the week after it costs 500.
TEST(Warehouse, ALotStoredForWeeksIsTakenOutAgainstTheBill) {
    GameDir dir("depot_store_take");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    BuyOffer(p, 4);  // with /R=1: cement, 976 units for 30391
    p.main_icon(7).shot();                                          // 1 the warehouse
    DepotIcon(p, 1);
    p.shot();                                                       // 2 choosing the lot to store
    p.raw().Click(play::MenuRow(5, 100, 11, 45, 365, 1, false));
    p.close_window();                                               // nothing left to store
    DepotIcon(p, 4);
    p.shot().close_window();                                        // 3 the help window
    p.close_window();
    p.main_icon(4);
    for (int week = 0; week < 4; ++week) p.status_icon(3).close_window();
    p.close_window();
    Report(p, "1");
    p.main_icon(7);
    DepotIcon(p, 2);
    p.shot();                                                       // 4 choosing the lot to take out
    p.raw().Click(play::MenuRow(5, 100, 11, 33, 365, 1, false));
    p.shot().close_window();                                        // 5 the bill
    p.shot().close_window().shot().close_window();                  // 6, 7 the emptied list, the warehouse
    Report(p, "2");
    EndGame(p);
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(dir.Exists("1.txt") && dir.Exists("2.txt"));
    std::string stored = dir.Read("1.txt"), taken = dir.Read("2.txt");
    EXPECT_NEAR(Figure(taken, kCash), Figure(stored, kCash) - 10443 - 500 + 30391 / 2.0, 1.0);
}

}  // namespace
