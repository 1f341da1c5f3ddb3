// The game answering at once, played headless as a player meets it: an
// advert ended by a key, a pre-filled amount replaced by typing, and one Esc
// (or a click on an icon) leaving each list of the institutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/agency_screen.h"
#include "screens/bank_screen.h"
#include "screens/depot_screen.h"
#include "screens/stock_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// How often the ticker drew the first bank slogan (it scrolls by on the
// game's first bank display): once a display frame. Its end is in every
// drawing; its start drops off at the left edge.
int TickerDrawings(const RunResult& r) { return int(r.Texts("style of our bank.").size()); }

// The bank, entered from the street.
void EnterBank(GamePlay& p) { p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Bank); }

// The credit command, which shows the bank's information first.
void Credit(GamePlay& p) { p.icon(layout::kBuilding.origin(), BankCommand::Credit); }

TEST(Answering, AKeyEndsTheBankAdvertWithinAFrameAndTheNextKeysAct) {
    GameDir dir("answering_advert");
    GamePlay p;
    EnterBank(p);
    Credit(p);
    // Esc a second into the advert ends it and nothing else; the prompt that
    // follows takes the digits typed after it.
    p.raw().Key(play::kEsc, 1000).Type("50000").Key(play::kEnter);
    p.shot().close_window();  // 1 the credit granted
    p.shot();                 // 2 the bank, still open
    RunResult r = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(r.exitCode, 3) << r.err;  // the script used up in the bank
    // About 60 frames in a second, and not one more after the key.
    EXPECT_GT(TickerDrawings(r), 40);
    EXPECT_LE(TickerDrawings(r), 1000 / 16 + 1);
    const std::vector<std::string> field = r.TextsIn("Наберите число на клавиатуре");
    ASSERT_FALSE(field.empty());
    EXPECT_EQ(field.back(), "50000│");
    EXPECT_TRUE(r.Saw("50000")) << "the credit granted";
    const std::vector<std::string> windows = r.Windows();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), "close Банк"), 0);
    EXPECT_EQ(r.screenshots.size(), 2u);
}

// Without a key the advert runs to its end (the credit prompt then as before).
TEST(Answering, WithoutAKeyTheAdvertRunsItsCourse) {
    GameDir dir("answering_advert_whole");
    GamePlay p;
    EnterBank(p);
    Credit(p);
    p.key(play::kEnter).close_window();
    RunResult r = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(r.exitCode, 3) << r.err;
    EXPECT_GT(TickerDrawings(r), 1000);
    EXPECT_TRUE(r.Saw("Вам предоставлен кредит в 100000 монет")) << "the offer taken as it stood";
}

// The sponsor's office in view 3: on the second visit slogan 2 would be
// followed by slogan 1; a key during slogan 2 ends both, the company's lines
// show at once and the next Esc closes the office.
TEST(Answering, AKeyEndsTheSponsorsSlogansAndTheNextEscClosesTheOffice) {
    GameDir dir("answering_office");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::WalkLeft).main_icon(StreetCommand::WalkLeft);
    p.click(layout::kOfficeHouse.centre()).close_window();  // the first visit, its slogan run whole
    p.click(layout::kOfficeHouse.centre()).raw().Key(play::kEsc, 500);
    p.close_window();
    RunResult r = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(r.exitCode, 3) << r.err;
    std::vector<std::string> second;  // the texts of the second visit
    int visits = 0;
    for (const gr::TraceEntry& e : r.trace) {
        if (e.kind == gr::TraceEntry::Kind::Open && e.text == "ОМКА") ++visits;
        if (visits == 2 && e.kind == gr::TraceEntry::Kind::Text) second.push_back(e.text);
    }
    ASSERT_EQ(visits, 2);
    auto drawn = [&](const std::string& part) {
        return std::count_if(second.begin(), second.end(),
                             [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    EXPECT_GT(drawn("кроме тех, кто застрахован в ОМКА"), 20);  // slogan 2 began
    EXPECT_LE(drawn("кроме тех, кто застрахован в ОМКА"), 500 / 16 + 1);
    EXPECT_EQ(drawn("улыбается чаще."), 0);  // slogan 1 never came
    EXPECT_EQ(drawn("Акционерная страховая корпорация"), 1);
    const std::vector<std::string> windows = r.Windows();
    EXPECT_EQ(windows.back(), "close ОМКА");
}

}  // namespace

namespace {

// The windows of the screens, where the game opens them.
void ExchangeIcon(GamePlay& p, ExchangeCommand c) { p.icon(layout::kBuilding.origin(), c); }
void DepotIcon(GamePlay& p, DepotCommand c) { p.icon(layout::kBuilding.origin(), c); }
void AgencyIcon(GamePlay& p, AgencyCommand c) { p.icon({layout::kAgencyX, layout::kAgencyTop}, c); }

// Offered lot `row` bought on the exchange (with /R=1 the fourth is cement,
// 976 units for 30391); leaving it uses up the week.
void BuyOffer(GamePlay& p, int row) {
    p.main_icon(StreetCommand::Exchange);
    ExchangeIcon(p, ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, row));
    p.quest_yes(layout::kQuest);
    p.close_window().close_window();
}

// A list of the institutions, the way to it from a new game, and the
// windows that one Esc (or a click on an icon) closes and opens there.
struct ListCase {
    const char* what;
    void (*reach)(GamePlay&);
    void (*act)(GamePlay&);
    std::vector<std::string> after;  // the last windows opened and closed
};

void Esc(GamePlay& p) { p.close_window(); }

// The exchange's offers, opened by its icon (the pointer stays on it).
void Offers(GamePlay& p) {
    p.main_icon(StreetCommand::Exchange);
    ExchangeIcon(p, ExchangeCommand::Buy);
}

// A lot bought, then the exchange's icon k (sale, clearance).
void WithALot(GamePlay& p, ExchangeCommand c) {
    BuyOffer(p, 4);
    p.main_icon(StreetCommand::Exchange);
    ExchangeIcon(p, c);
}

// A lot bought and stored, then the warehouse's lots to take out.
void TakeOut(GamePlay& p) {
    BuyOffer(p, 4);
    p.main_icon(StreetCommand::Depot);
    DepotIcon(p, DepotCommand::Store);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 1));
    p.close_window();
    DepotIcon(p, DepotCommand::TakeOut);
}

// The agency's goods, the first one charted; the menu is open again.
void AgencyGoods(GamePlay& p) {
    p.main_icon(StreetCommand::Agency);
    AgencyIcon(p, AgencyCommand::GoodsPrices);
    p.raw().Click(play::AgencyGoodRow(layout::kAgencyTop, 1));
}

TEST(Answering, OneEscLeavesEachListAndAClickOnAnIconActs) {
    const std::vector<ListCase> cases = {
        {"the exchange's offers, the pointer on the icon", Offers, Esc, {"close Предлагается к продаже лоты"}},
        {"the exchange's buyers and the player's lots",
         [](GamePlay& p) { WithALot(p, ExchangeCommand::Sell); },
         Esc,
         {"close Вы имеете лоты", "close На бирже имеются покупатели на лоты"}},
        {"the clearance",
         [](GamePlay& p) { WithALot(p, ExchangeCommand::Clearance); },
         Esc,
         {"close Распродажа Ваших товаров"}},
        {"the warehouse's lots to take out",
         TakeOut,
         Esc,
         {"open Возьмите товар со склада", "close Возьмите товар со склада"}},
        {"the agency's goods after a good charted", AgencyGoods, Esc, {"close Анализ. 1000 монет за один товар"}},
        {"an icon of the exchange outside its offers",
         Offers,
         [](GamePlay& p) { ExchangeIcon(p, ExchangeCommand::Help); },
         {"close Предлагается к продаже лоты", "open Помощь"}},
        {"an icon of the warehouse outside its lots to take out",
         TakeOut,
         [](GamePlay& p) { DepotIcon(p, DepotCommand::Help); },
         {"close Возьмите товар со склада", "open Помощь"}},
        {"an icon of the agency after a good charted",
         AgencyGoods,
         [](GamePlay& p) { AgencyIcon(p, AgencyCommand::Help); },
         {"open Помощь"}},
    };
    int n = 0;
    for (const ListCase& c : cases) {
        GameDir dir("answering_list_" + std::to_string(++n));
        GamePlay p;
        p.new_game("Иван"_cp).close_window();
        c.reach(p);
        p.shot();
        c.act(p);
        RunResult r = dir.Run({"/R=1"}, &p.script());
        ASSERT_EQ(r.exitCode, 3) << c.what << "\n" << r.err;  // the script used up where it ends
        const std::vector<std::string> windows = r.Windows();
        ASSERT_GE(windows.size(), c.after.size()) << c.what;
        EXPECT_EQ(std::vector<std::string>(windows.end() - long(c.after.size()), windows.end()), c.after) << c.what;
    }
}

}  // namespace
