// The warehouse screen as a player meets it, driven headless: a lot bought on
// the exchange is stored, weeks pass, it is taken out against the bill; an
// insured lot lost to a disaster is paid out and announced on the street.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// The warehouse screen's window, with an icon bar.
void DepotIcon(GamePlay& p, int k) { p.icon(layout::kBuilding.origin(), k); }

// Buys offered lot `row` on the exchange; leaving it uses up the week.
void BuyOffer(GamePlay& p, int row) {
    p.main_icon(StreetCommand::Exchange);
    p.icon(layout::kBuilding.origin(), 1);
    p.raw().Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, row));
    p.quest_yes(layout::kQuest);
    p.close_window().close_window();
}

// The exit menu's report to <name>.txt, and back to the street.
void Report(GamePlay& p, const std::string& name) {
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::Report);
    p.type(name).key(play::kEnter);
    p.close_window();
}

void EndGame(GamePlay& p) {
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::End);
    p.quest_no(layout::kSaveQuest);
    p.click(layout::kPastPicture);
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
    p.main_icon(StreetCommand::Depot).shot();                                          // 1 the warehouse
    DepotIcon(p, 1);
    p.shot();                                                       // 2 choosing the lot to store
    p.raw().Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, 1));
    p.close_window();                                               // nothing left to store
    DepotIcon(p, 4);
    p.shot().close_window();                                        // 3 the help window
    p.close_window();
    p.main_icon(StreetCommand::Status);
    for (int week = 0; week < 4; ++week) p.status_icon(3).close_window();
    p.close_window();
    Report(p, "1");
    p.main_icon(StreetCommand::Depot);
    DepotIcon(p, 2);
    p.shot();                                                       // 4 choosing the lot to take out
    p.raw().Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1));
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

// With /R=20 the first offer is bought, stored in the first city's insured
// warehouse, and lost there within the three weeks skipped after: back on
// the street the notice announces the payout, titled "Ваш товар утерян! По
// страховке выплачено 26153 монет.", over the sponsor's picture, once.
TEST(Warehouse, AnInsuredLotLostToADisasterIsPaidOutAndAnnounced) {
    GameDir dir("depot_payout");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    BuyOffer(p, 1);
    Report(p, "0");                                                // carried at half its cost
    p.main_icon(StreetCommand::Depot);                                                // the warehouse: stored
    DepotIcon(p, 1);
    p.raw().Click(play::MenuRow(layout::kDepotStore.origin(), 7, layout::kLotRowsBelowText, 370, 1, false));
    p.close_window();
    DepotIcon(p, 3);                                               // and insured for 5000
    p.quest_yes(layout::kDepotInsure).close_window();
    p.close_window();
    Report(p, "1");
    p.shot();                                                      // 1 the street
    p.main_icon(StreetCommand::Status);
    for (int week = 0; week < 3; ++week) p.status_icon(3).close_window();
    p.close_window();
    p.shot();                                                      // 2 the payout notice
    p.close_window().shot();                                       // 3 the street again
    Report(p, "2");
    EndGame(p);
    RunResult r = dir.Run({"/R=20"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(dir.Exists("0.txt") && dir.Exists("1.txt") && dir.Exists("2.txt"));
    const double carried = Figure(dir.Read("0.txt"), kCash), stored = Figure(dir.Read("1.txt"), kCash),
                 paid = Figure(dir.Read("2.txt"), kCash);
    // Storing takes the half counted and a week's 500; insuring 5000.
    const double cost = 2 * (carried - stored - 500 - 5000);
    EXPECT_NEAR(cost, 26153, 2);
    // Three weeks' living, and the lot's whole cost paid back in cash.
    EXPECT_NEAR(paid, stored - 3 * 500 + 26153, 1);

    ASSERT_EQ(r.screenshots.size(), 3u);
    const Shot street = LoadShot(r.screenshots[0]), notice = LoadShot(r.screenshots[1]),
               after = LoadShot(r.screenshots[2]);
    ASSERT_FALSE(notice.Empty());
    // The notice's title bar crosses (320, 60), the sponsor's picture (320, 150).
    EXPECT_NE(notice.At(320, 60), street.At(320, 60));
    EXPECT_NE(notice.At(320, 150), street.At(320, 150));
    EXPECT_EQ(after.At(320, 60), street.At(320, 60));
    EXPECT_EQ(after.At(320, 150), street.At(320, 150));
}

}  // namespace
