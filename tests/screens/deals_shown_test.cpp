// A deal shows at once: each script below ends on the click that closes a
// deal, so what the trace holds was drawn before the game waited for the next
// event (exit code 3, the input used up). The window's last drawing must
// already carry the new state: the lists without the lot that left, the cash
// line and the bank's lines with the new figures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "market/lot.h"
#include "platform/cp866.h"
#include "screens/bank_screen.h"
#include "screens/depot_screen.h"
#include "screens/stock_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// With /R=3 the player starts in Тамбург, whose exchange offers as its second
// lot 856 units of Цемент for 27340 and as its fourth (once the Цемент is
// gone) 86 units of Медикаменты for 28577, and wants as its first 1186 units
// of Цемент for 55321.
const char* kSeed = "/R=3";
const std::string kCement = "Цемент";
const std::string kMedicine = "Медикаменты";

// The exchange, and its buy window.
void BuyOffer(GamePlay& p, int row) {
    p.icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, row));
    p.quest_yes(layout::kQuest);
}

// A new game that has bought the Цемент and the Медикаменты and left the
// exchange: a week on.
GamePlay WithLots() {
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange);
    BuyOffer(p, 2);
    p.close_window();
    BuyOffer(p, 4);
    p.close_window().close_window();
    return p;
}

// The warehouse from the street; row 1 of its store window.
void StoreFirst(GamePlay& p) {
    p.icon(layout::kBuilding.origin(), DepotCommand::Store);
    p.raw().Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, 1));
}

// The texts drawn since the window with this title was last drawn; none if
// it never was.
std::vector<std::string> LastDrawing(const Seen& seen, const std::string& title) {
    std::vector<std::string> out;
    bool found = false;
    for (const std::string& t : seen.Texts()) {
        if (t == title) {
            out.clear();
            found = true;
        }
        if (found) out.push_back(t);
    }
    return out;
}

bool AnyHas(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

struct DealCase {
    const char* name;
    std::function<GamePlay()> play;  // ends on the deal's last click
    std::string window;              // the title of the window that must show it
    std::vector<std::string> shown;  // in its last drawing
    std::vector<std::string> gone;   // not in it
};

TEST(DealsShown, TheWindowShowsTheNewStateBeforeTheNextEvent) {
    const std::vector<DealCase> cases = {
        {"buy",
         [] {
             GamePlay p;
             p.new_game("Иван"_cp).close_window();
             p.main_icon(StreetCommand::Exchange);
             BuyOffer(p, 2);
             return p;
         },
         "Предлагается к продаже лоты",
         {"Вы имеете 72660.00  наличных денег.", "Телевизоры", "Бензин"},
         {kCement, "100000.00"}},
        {"sale",
         [] {
             // Sold in the same visit, before the week changes the buyers.
             GamePlay p;
             p.new_game("Иван"_cp).close_window();
             p.main_icon(StreetCommand::Exchange);
             BuyOffer(p, 2);
             p.close_window().icon(layout::kBuilding.origin(), ExchangeCommand::Sell);
             p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
             p.quest_yes(layout::kQuest).quest_yes(layout::kSaleQuest);
             return p;
         },
         // The buyers' window, then the player's lots below it.
         "На бирже имеются покупатели на лоты",
         {"│     330│"},  // 1186 - 856 units still wanted
         {"│    1186│", "│     856│"}},
        {"clearance",
         [] {
             GamePlay p = WithLots();
             p.main_icon(StreetCommand::Exchange).icon(layout::kBuilding.origin(), ExchangeCommand::Clearance);
             p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
             p.quest_yes(layout::kQuest);
             return p;
         },
         "Распродажа Ваших товаров",
         {kMedicine},
         {kCement}},
        {"store",
         [] {
             GamePlay p = WithLots();
             p.main_icon(StreetCommand::Depot);
             StoreFirst(p);
             return p;
         },
         "Укажите товар для хранения",
         {kMedicine},
         {kCement}},
        {"take out",
         [] {
             GamePlay p = WithLots();
             p.main_icon(StreetCommand::Depot);
             StoreFirst(p);
             p.close_window();
             StoreFirst(p);  // the Медикаменты, row 1 now
             p.close_window();
             p.icon(layout::kBuilding.origin(), DepotCommand::TakeOut);
             p.raw().Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1));
             p.close_window();  // the bill
             return p;
         },
         "Возьмите товар со склада",
         {kMedicine},
         {kCement}},
        {"deposit",
         [] {
             GamePlay p;
             p.new_game("Иван"_cp).close_window();
             p.main_icon(StreetCommand::Bank).icon(layout::kBuilding.origin(), BankCommand::Deposit);
             p.type("50000").key(play::kEnter);  // the message "Вы положили на счет 50000" then waits
             return p;
         },
         "Информация о банке",
         {"На счету 50000.00"},
         {"Вы не имеете счета в нашем банке.."}},
        {"credit",
         [] {
             GamePlay p;
             p.new_game("Иван"_cp).close_window();
             p.main_icon(StreetCommand::Bank).icon(layout::kBuilding.origin(), BankCommand::Credit);
             p.key(play::kEnter);  // the offer of 100000 taken; the grant's window then waits
             return p;
         },
         "Информация о банке",
         {"Был взят кредит в 100000.00 монет."},
         {"Вы не пользуетесь кредитом.."}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDir dir(std::string("deal_shown_") + c.name);
        const GamePlay p = c.play();
        RunResult r = dir.Run({kSeed}, &p.script());
        EXPECT_EQ(r.exitCode, 3) << r.err;
        const std::vector<std::string> last = LastDrawing(r, c.window);
        ASSERT_FALSE(last.empty());
        for (const std::string& s : c.shown) EXPECT_TRUE(AnyHas(last, s)) << s;
        for (const std::string& s : c.gone) EXPECT_FALSE(AnyHas(last, s)) << s;
    }
}

// A new game on the exchange of its first week.
GamePlay AtTheExchange() {
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange);
    return p;
}

// After a deal the table is chosen from again at once: the one click each
// script below ends on, on a row of the table the deal left, acts (it asks,
// or for the warehouse it stores or takes out) as the first click did.
TEST(DealsShown, TheFirstClickAfterADealActsOnTheRow) {
    struct NextClickCase {
        const char* name;
        std::function<GamePlay()> play;  // ends on that click
        std::string lastWindow;          // the last window opened or closed
        std::string gone = {};           // not in that window's last drawing
    };
    const std::vector<NextClickCase> cases = {
        {"buy",
         [] {
             GamePlay p = AtTheExchange();
             BuyOffer(p, 2);
             p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 1));
             return p;
         },
         "open Вопрос"},
        {"buy refused",
         [] {
             GamePlay p = AtTheExchange();
             p.icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
             p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2));
             p.quest_no(layout::kQuest);
             p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 1));
             return p;
         },
         "open Вопрос"},
        {"sale",
         [] {
             // Both lots bought and the Цемент sold in the same week.
             GamePlay p = AtTheExchange();
             BuyOffer(p, 2);
             p.close_window();
             BuyOffer(p, 4);
             p.close_window().icon(layout::kBuilding.origin(), ExchangeCommand::Sell);
             p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
             p.quest_yes(layout::kQuest).quest_yes(layout::kSaleQuest);
             p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
             return p;
         },
         "open Вопрос"},
        {"clearance",
         [] {
             GamePlay p = WithLots();
             p.main_icon(StreetCommand::Exchange).icon(layout::kBuilding.origin(), ExchangeCommand::Clearance);
             p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
             p.quest_yes(layout::kQuest);
             p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
             return p;
         },
         "open Вопрос"},
        {"store",
         [] {
             // The Медикаменты stored as well: the table is left empty.
             GamePlay p = WithLots();
             p.main_icon(StreetCommand::Depot);
             StoreFirst(p);
             p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 1));
             return p;
         },
         "open Укажите товар для хранения", kMedicine},
        {"take out",
         [] {
             GamePlay p = WithLots();
             p.main_icon(StreetCommand::Depot);
             StoreFirst(p);
             p.close_window();
             StoreFirst(p);
             p.close_window();
             p.icon(layout::kBuilding.origin(), DepotCommand::TakeOut);
             p.raw().Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1));
             p.close_window();  // the bill
             p.raw().Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, 1));
             return p;
         },
         "open Счет за хранение товара"},
    };
    for (const NextClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDir dir(std::string("deal_next_click_") + c.name);
        const GamePlay p = c.play();
        RunResult r = dir.Run({kSeed}, &p.script());
        EXPECT_EQ(r.exitCode, 3) << r.err;
        const std::vector<std::string> windows = r.Windows();
        ASSERT_FALSE(windows.empty());
        EXPECT_EQ(windows.back(), c.lastWindow);
        if (!c.gone.empty()) {
            EXPECT_FALSE(AnyHas(LastDrawing(r, c.lastWindow.substr(5)), c.gone));
        }
    }
}

}  // namespace
