// The warehouse screen as a player meets it, driven headless: a lot bought on
// the exchange is stored, weeks pass, it is taken out against the bill; an
// insured lot lost to a disaster is paid out and announced on the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "market/agent.h"
#include "market/depot.h"
#include "market/lot.h"
#include "market/market_state.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/city_screen.h"
#include "screens/depot_screen.h"
#include "screens/edition.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/table_words.h"

namespace {

// The warehouse screen's window, with an icon bar.
void DepotIcon(GamePlay& p, DepotCommand c) { p.icon(layout::kBuilding.origin(), c); }

// Buys offered lot `row` on the exchange; leaving it uses up the week.
void BuyOffer(GamePlay& p, int row) {
    p.main_icon(StreetCommand::Exchange);
    p.icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, row));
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
    BuyOffer(p, 4);                            // with /R=1: cement, 976 units for 30391
    p.main_icon(StreetCommand::Depot).shot();  // 1 the warehouse
    DepotIcon(p, DepotCommand::Store);
    p.shot();  // 2 choosing the lot to store
    p.raw().Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, 1));
    p.close_window();  // nothing left to store
    DepotIcon(p, DepotCommand::Help);
    p.shot().close_window();  // 3 the help window
    p.close_window();
    p.main_icon(StreetCommand::Status);
    for (int week = 0; week < 4; ++week) p.status_icon(StatusCommand::SkipWeek).close_window();
    p.close_window();
    Report(p, "1");
    p.main_icon(StreetCommand::Depot);
    DepotIcon(p, DepotCommand::TakeOut);
    p.shot();  // 4 choosing the lot to take out
    p.raw().Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1));
    p.shot().close_window();                        // 5 the bill
    p.shot().close_window().shot().close_window();  // 6, 7 the emptied list, the warehouse
    Report(p, "2");
    EndGame(p);
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(dir.Exists("1.txt") && dir.Exists("2.txt"));
    std::string stored = dir.Read("1.txt"), taken = dir.Read("2.txt");
    EXPECT_NEAR(Figure(taken, kCash), Figure(stored, kCash) - 10443 - 500 + 30391 / 2.0, 1.0);
    // The fee rate over the lots to store says it is a day's, on its line.
    const auto drawn = [&](auto is) { return *std::find_if(r.trace.begin(), r.trace.end(), is); };
    const gr::TraceEntry rate =
        drawn([](const gr::TraceEntry& e) { return e.text.rfind("Стоимость хранения ", 0) == 0; });
    const gr::TraceEntry perDay = drawn([](const gr::TraceEntry& e) { return e.text == " (в день)"; });
    EXPECT_EQ(perDay.y, rate.y);
    EXPECT_EQ(perDay.x, rate.x + 8 * int(cp866::Utf8ToCp866(rate.text).size())) << rate.text;  // 8 pixels a letter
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
    Report(p, "0");                     // carried at half its cost
    p.main_icon(StreetCommand::Depot);  // the warehouse: stored
    DepotIcon(p, DepotCommand::Store);
    p.raw().Click(play::MenuRow(layout::kDepotStore.origin(), 7, layout::kLotRowsBelowText, 370, 1, false));
    p.close_window();
    DepotIcon(p, DepotCommand::Insurance);  // and insured for 5000
    p.quest_yes(layout::kDepotInsure).close_window();
    p.close_window();
    Report(p, "1");
    p.shot();  // 1 the street
    p.main_icon(StreetCommand::Status);
    for (int week = 0; week < 3; ++week) p.status_icon(StatusCommand::SkipWeek).close_window();
    p.close_window();
    p.shot();                 // 2 the payout notice
    p.close_window().shot();  // 3 the street again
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
    // The insurance question says what it costs.
    const std::vector<std::string> texts = r.Texts();
    const auto asked = std::find(texts.begin(), texts.end(), "Страховать Ваши товары на этом складе ?");
    ASSERT_GT(texts.end() - asked, 3);
    EXPECT_EQ(asked[3], "Взнос 5000 монет.");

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

// Every word of the warehouse comes from its table: with each text of it
// replaced by "#" and the entry's name, its windows show the names and none
// of the full game's words, wherever the player goes in it.
class WarehouseWords : public HeadlessScreen {
protected:
    void TearDown() override {
        SetEdition(FullEdition());
        HeadlessScreen::TearDown();
    }
};

TEST_F(WarehouseWords, EveryWordComesFromTheTable) {
    OpenHeadlessGame(3);
    TEdition named = FullEdition();
    const std::vector<std::string> words = NameTheTexts(named.Depot);
    SetEdition(named);
    TAgent& a = *Game().Agent;
    TDepot& depot = *a.Place->Depot;
    const gr::Point w = layout::kBuilding.origin();
    play::Script s;
    // Nothing to store and nothing stored.
    s.Click(play::IconPoint(w, DepotCommand::Store)).Key(play::kEsc);
    s.Click(play::IconPoint(w, DepotCommand::TakeOut)).Key(play::kEsc).Key(play::kEsc);
    // With two lots: the first too large for the warehouse, the second
    // stored, the first left.
    s.Click(play::IconPoint(w, DepotCommand::Store))
        .Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, 1))
        .Key(play::kEsc)
        .Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, 2))
        .Key(play::kEsc);
    // Taken out against the bill, which leaves the warehouse empty.
    s.Click(play::IconPoint(w, DepotCommand::TakeOut))
        .Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1))
        .Key(play::kEsc);
    // Insured, and asked again.
    const gr::Point insure{named.Depot.InsureX, layout::kDepotInsure.y};
    for (int k = 0; k < 2; ++k)
        s.Click(play::IconPoint(w, DepotCommand::Insurance)).Click(play::QuestYes(insure)).Key(play::kEsc);
    s.Click(play::IconPoint(w, DepotCommand::Help)).Key(play::kEsc).Key(play::kEsc);
    s.Key(play::kEsc);  // the information window
    s.Play();
    gr::testing::ClearTrace();
    Session session;
    Warehouse warehouse(session);
    warehouse.InDepot(a);
    a.LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, depot.Volume + 1, 1000, 0, 1));
    a.LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 10, 100, 0, 1));
    warehouse.InDepot(a);
    warehouse.PutInfo(depot);
    const Seen seen{gr::testing::Trace()};
    EXPECT_EQ(NamesDrawn(seen), (std::vector<std::string>{"#Title",
                                                          "#NothingToStore",
                                                          "#Empty",
                                                          "#StoreTitle",
                                                          "#Fee",
                                                          "#FeeTail",
                                                          "#PerDay",
                                                          "#TooLarge",
                                                          "#VolumeHead",
                                                          "#VolumeTail",
                                                          "#TakeTitle",
                                                          "#BillTitle",
                                                          "#BillVolume",
                                                          "#BillFee",
                                                          "#InsureQuestion",
                                                          "#InsuranceFeeHead",
                                                          "#InsuranceFeeTail",
                                                          "#Insured",
                                                          "#AlreadyInsured",
                                                          "#Help",
                                                          "#InfoTitle",
                                                          "#FreeSpace",
                                                          "#Places",
                                                          "#InfoFee",
                                                          "#NoGoods"}));
    EXPECT_EQ(WordsDrawn(seen, words), std::vector<std::string>{});
}

}  // namespace

namespace {

// The warehouse says why it refused, on the line after its answer: a lot
// larger than it takes, a warehouse full of fifteen lots, a fee the cash does
// not exceed, and a lot taken out into full hands.
class WarehouseRefusals : public HeadlessScreen {
protected:
    // Its answers: the texts of its messages, their titles left out.
    static std::vector<std::string> Told() {
        std::vector<std::string> told = Seen{gr::testing::Trace()}.TextsIn("Информация");
        told.erase(std::remove(told.begin(), told.end(), "Информация"), told.end());
        return told;
    }
};

TEST_F(WarehouseRefusals, EachRefusalSaysWhy) {
    OpenHeadlessGame(3);
    TAgent& a = *Game().Agent;
    TDepot& depot = *a.Place->Depot;
    depot.Volume = 1000;
    const gr::Point w = layout::kBuilding.origin();
    auto store = [&](int rows) {
        play::Script s;
        s.Click(play::IconPoint(w, DepotCommand::Store));
        for (int r = 0; r < rows; ++r)
            s.Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, 1)).Key(play::kEsc);
        s.Key(play::kEsc).Key(play::kEsc).Key(play::kEsc);
        s.Play();
        Session session;
        Warehouse(session).InDepot(a);
    };
    a.LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 1001, 1000, 0, 1));
    store(1);
    EXPECT_EQ(Told(), (std::vector<std::string>{"Объем склада недостаточен для хранения Вашего товара.",
                                                "Склад берет партии не более 1000 единиц."}));
    while (depot.LotColl->Count() < kDepotLots) {
        std::unique_ptr<TLot> lot = std::make_unique<TLot>(1, "Зерно"_cp, 10, 100, 0, 1);
        depot.StoreInDepot(lot);
    }
    gr::testing::ClearTrace();
    store(1);
    EXPECT_EQ(Told(), (std::vector<std::string>{"На складе нет свободных мест.",
                                                "Объем склада недостаточен для хранения Вашего товара.",
                                                "На складе уже 15 партий."}));

    // Stored 20 days ago: 10 units at the rate cost 200 times the rate.
    depot.CostKeep = 0.5;
    depot.TimeKeepDepot.assign(depot.TimeKeepDepot.size(), int16_t(Market().GlobalTime - 20));
    auto takeOut = [&] {
        gr::testing::ClearTrace();
        play::Script s;
        s.Click(play::IconPoint(w, DepotCommand::TakeOut))
            .Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1))
            .Key(play::kEsc)
            .Key(play::kEsc)
            .Key(play::kEsc)
            .Key(play::kEsc);
        s.Play();
        Session session;
        Warehouse(session).InDepot(a);
        return Told();
    };
    a.Fortune = 100;
    EXPECT_EQ(takeOut(), (std::vector<std::string>{"У вас мало наличных денег для оплаты хранения.",
                                                   "Плата 100.00, а у Вас 100.00 монет."}));
    a.Fortune = 1000;
    while (a.LotCollHave->Count() < a.LotCollHave->Limit()) a.LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    EXPECT_EQ(takeOut(), (std::vector<std::string>{"Вы не смогли вывезти зту партию, и положили ее обратно.",
                                                   "У Вас уже 10 лотов."}));
}

}  // namespace
namespace {

// The city information's window of the warehouse says the fee is a day's.
class WarehouseInformation : public HeadlessScreen {};

TEST_F(WarehouseInformation, SaysTheFeeIsADays) {
    OpenHeadlessGame(3);
    TCity& here = *Game().Country->At(Game().CurCity);
    play::Script s;
    s.Click(play::IconPoint(layout::kCityInfo.origin(), CityInfoCommand::Depot)).Key(play::kEsc).Key(play::kEsc);
    s.Play();
    Session session;
    CityInformation(session).PutInfo(here);
    const std::vector<std::string> info = Seen{gr::testing::Trace()}.TextsIn("Информация о складе");
    // Its title and lines, then the word after the fee's line.
    ASSERT_EQ(info.size(), 5u) << ::testing::PrintToString(info);
    EXPECT_EQ(info[2].rfind("Стоимость хранения ", 0), 0u) << info[2];
    EXPECT_EQ(info[4], " (в день)");
}

}  // namespace
