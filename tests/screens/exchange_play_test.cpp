// The exchange as a player meets it, headless: entered by its building, a
// lot bought from the offers and sold into the buyers' lot of its kind in the
// same visit, the cash on the status screen; entered again by its icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "market/world.h"
#include "platform/cp866.h"
#include "screens/edition.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "tests/screens/headless_screen.h"
#include "tests/screens/named_table.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/seen.h"
#include "tests/support/table_words.h"

namespace {

// With /R=3 the player starts in Тамбург, whose exchange offers as its
// second lot 856 units for 27340 and wants, as its first, 1186 units of the
// same kind for 55321: the whole lot sells for 55321 * 856 / 1186 = 39928.14.
const char* kSeed = "/R=3";

// The exchange window and its windows.
void StockIcon(GamePlay& p, ExchangeCommand c) { p.icon(layout::kBuilding.origin(), c); }

TEST(Exchange, ALotBoughtIsSoldIntoTheBuyersLotOfItsKind) {
    GameDir dir("exchange_trade");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::WalkRight)
        .click(layout::kStockHouse.centre())
        .shot();  // 1 the exchange, entered by its building
    StockIcon(p, ExchangeCommand::Buy);
    p.shot();  // 2 the offers
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2));
    p.quest_yes(layout::kQuest).shot();  // 3 bought: the cash line is 72660.00
    p.close_window();
    StockIcon(p, ExchangeCommand::Sell);
    p.shot();  // 4 the buyers and the player's lots
    p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
    p.quest_yes(layout::kQuest).shot();                          // 5 the buyers' price asked
    p.quest_yes(layout::kSaleQuest).shot();                      // 6 sold, before the windows close
    p.click(300, 200);                                           // the selling windows' last look
    p.right_click(300, 200).shot().close_window();               // 7 the status screen
    p.close_window();                                            // the week passes
    p.main_icon(StreetCommand::Exchange).shot().close_window();  // 8 by its icon; another week
    p.report_and_end('6');
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 8u);
    const std::string report = dir.Read("6.txt");
    // 100000 - 27340 + 39928.14, less two weeks' living cost of 500.
    EXPECT_NE(report.find("│ Наличных денег            │ 111588            │"_cp), std::string::npos) << report;
    // The exchange window, entered either way, under the same title bar.
    EXPECT_EQ(LoadShot(r.screenshots[0]).At(320, 96), LoadShot(r.screenshots[7]).At(320, 96));
}

}  // namespace

namespace {

// A lot cleared goes to nobody for half what it cost.
TEST(Exchange, AClearedLotPaysHalfItsCost) {
    GameDir dir("exchange_clearance");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange);
    StockIcon(p, ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2));  // 27340
    p.quest_yes(layout::kQuest).close_window();
    StockIcon(p, ExchangeCommand::Clearance);
    p.shot();  // 1 the clearance window
    p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
    p.quest_yes(layout::kQuest);
    p.click(200, 300);  // its last look; the last lot gone, it closes
    StockIcon(p, ExchangeCommand::Clearance);
    p.close_window();  // "У вас нет товара для продажи !"
    StockIcon(p, ExchangeCommand::Help);
    p.shot().close_window();  // 2 the help
    p.close_window();
    p.report_and_end('6');
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 2u);
    // The help window's title bar is over the exchange's icons.
    const int x = layout::kHelp.left + 135, y = layout::kHelp.top + 10;
    EXPECT_NE(LoadShot(r.screenshots[1]).At(x, y), LoadShot(r.screenshots[0]).At(x, y));
    // 100000 - 27340 + 13670, less the week's 500.
    EXPECT_NE(dir.Read("6.txt").find("│ Наличных денег            │ 85830             │"_cp), std::string::npos)
        << dir.Read("6.txt");
}

// With /R=31 the exchange of the first city wants a single lot, 274 units
// of Сигареты for 33035, and offers as its fourth 295 units of them for
// 18832: sold, the lot serves the last buyer and leaves the player 21 units.
// The exchange says so before both selling windows close.
TEST(Exchange, TheLastBuyerServedIsTold) {
    GameDir dir("exchange_last_buyer");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange);
    StockIcon(p, ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 4));
    p.quest_yes(layout::kQuest).close_window();
    StockIcon(p, ExchangeCommand::Sell);
    p.raw().Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1));
    p.quest_yes(layout::kQuest).quest_yes(layout::kSaleQuest);
    p.close_window();  // the message
    RunResult r = dir.Run({"/R=31"}, &p.script());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> texts = r.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), " На бирже больше нет покупателей."), texts.end());
    EXPECT_TRUE(r.Saw("Сигареты     │      64│      21│"));
    // The message over the selling windows, then they close, the exchange
    // standing again.
    const std::vector<std::string> windows = r.Windows();
    const std::vector<std::string> last(windows.end() - std::min<std::ptrdiff_t>(4, std::ssize(windows)),
                                        windows.end());
    EXPECT_EQ(last, (std::vector<std::string>{"open Информация", "close Информация", "close Вы имеете лоты",
                                              "close На бирже имеются покупатели на лоты"}));
}

}  // namespace

namespace {

TEST(Exchange, TheCashLineShowsNoDebt) {
    Session session;
    const Exchange exchange(session);
    EXPECT_EQ(exchange.CashLine(1234.5), "Вы имеете 1234.50  наличных денег."_cp);
    EXPECT_EQ(exchange.CashLine(0), "Вы имеете 0.00  наличных денег."_cp);
    EXPECT_EQ(exchange.CashLine(-250), "Вы имеете 0.00  наличных денег."_cp);
}

}  // namespace

namespace {

// Every word of the exchange comes from its table: with each text of it
// replaced by "#" and the entry's name, the screens show the names, and none
// of the full game's words, wherever a player goes in the exchange and its
// information window.
class ExchangeWords : public NamedTable<&TEdition::Exchange> {};

TEST_F(ExchangeWords, EveryWordComesFromTheTable) {
    const gr::Point stock = layout::kBuilding.origin();
    play::Script s;
    // Bought: the second offer (27340 of 100000).
    s.Click(play::IconPoint(stock, ExchangeCommand::Buy))
        .Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2))
        .Click(play::QuestYes(layout::kQuest))
        .Key(play::kEsc);
    // Offered to the buyer of its kind, who is refused.
    s.Click(play::IconPoint(stock, ExchangeCommand::Sell))
        .Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1))
        .Click(play::QuestYes(layout::kQuest))
        .Click(play::QuestNo(layout::kSaleQuest))
        .Key(play::kEsc)
        .Key(play::kEsc);
    // Cleared, then nothing left to clear.
    s.Click(play::IconPoint(stock, ExchangeCommand::Clearance))
        .Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, 1))
        .Click(play::QuestYes(layout::kQuest))
        .Key(play::kEsc);
    s.Click(play::IconPoint(stock, ExchangeCommand::Clearance)).Key(play::kEsc);
    s.Click(play::IconPoint(stock, ExchangeCommand::Help)).Key(play::kEsc).Key(play::kEsc);
    // The information window and its two lists.
    s.Click(play::IconPoint(layout::kStockInfo.origin(), StockInfoCommand::Offered))
        .Key(play::kEsc)
        .Click(play::IconPoint(layout::kStockInfo.origin(), StockInfoCommand::Wanted))
        .Key(play::kEsc)
        .Key(play::kEsc);
    s.Play();
    Session session;
    Exchange exchange(session);
    TAgent& a = *Game().Agent;
    exchange.InStock(a);
    exchange.PutInfo(*a.Place->Stock);

    const Seen seen{gr::testing::Trace()};
    EXPECT_EQ(NamesDrawn(seen),
              (std::vector<std::string>{"#Title", "#OffersTitle", "#CashHead", "#CashTail", "#BuyQuestion",
                                        "#WantedTitle", "#MineTitle", "#SellQuestion", "#SaleHead", "#SaleTail",
                                        "#NoDeal", "#ClearanceTitle", "#ClearQuestion", "#NoGoods", "#Help",
                                        "#InfoTitle", "#InfoLines", "#OfferedTitle", "#WantedListTitle"}));
    EXPECT_EQ(WordsDrawn(seen, words_), std::vector<std::string>{});
}

}  // namespace
