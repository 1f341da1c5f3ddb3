// The exchange as a player meets it, headless: entered by its building, a
// lot bought from the offers and sold into the buyers' lot of its kind in the
// same visit, the cash on the status screen; entered again by its icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "market/lot.h"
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

// The hall's quotation board, row by row each time it is drawn: the texts
// drawn inside it joined by " | " from left to right.
std::vector<std::vector<std::string>> BoardRows(const RunResult& r) {
    std::vector<std::vector<std::string>> boards;
    int lastY = -1;
    for (const gr::TraceEntry& e : r.trace) {
        if (e.kind != gr::TraceEntry::Kind::Text || !layout::kExchangeBoard.contains({e.x, e.y})) continue;
        if (e.y == layout::kExchangeBoard.top && e.x < layout::kExchangeBoard.left + layout::kBoardNameX + 1)
            boards.emplace_back();
        if (boards.empty()) continue;
        if (e.y != lastY) boards.back().emplace_back();
        std::string& row = boards.back().back();
        row += (row.empty() ? "" : " | ") + e.text;
        lastY = e.y;
    }
    return boards;
}

// The board lists the exchange's own goods at this week's unit prices, the
// lowest offered and the highest wanted, and changes with a deal.
TEST(Exchange, TheHallsBoardTellsThisWeeksPricesOfItsGoods) {
    GameDir dir("exchange_board");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange).shot();
    StockIcon(p, ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2));  // 856 units for 27340
    p.quest_yes(layout::kQuest).close_window().shot();
    p.close_window();
    p.report_and_end('1');
    RunResult r = dir.Run({kSeed}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::vector<std::string>> boards = BoardRows(r);
    ASSERT_GE(boards.size(), 2u);
    const std::vector<std::string>& before = boards.front();
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before[0], "ТОВАР | ПРОДАЮТ | ПОКУПАЮТ");
    // 27340 / 856 and 55321 / 1186 a unit; the lot bought was the only one
    // of its kind on offer.
    EXPECT_NE(std::find(before.begin(), before.end(), "Цемент | 31.94 | 46.65"), before.end());
    EXPECT_NE(std::find(boards.back().begin(), boards.back().end(), "Цемент | нет | 46.65"), boards.back().end());
}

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
    // The buyer's price is asked with the part of the lot he takes.
    const std::vector<std::string> asked = r.TextsIn("Вопрос");
    EXPECT_EQ(
        std::vector<std::string>(asked.end() - std::min<std::ptrdiff_t>(4, asked.size()), asked.end()),
        (std::vector<std::string>{"Вы хотите продать партию по 120.57 за шт.?", "Да", "Нет", "Берут 274 из 295"}));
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
    // Refused the first offer (325151), bought the second (27340 of 100000).
    s.Click(play::IconPoint(stock, ExchangeCommand::Buy))
        .Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 1))
        .Click(play::QuestYes(layout::kQuest))
        .Key(play::kEsc)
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
              (std::vector<std::string>{
                  "#Title",       "#BoardGoods",     "#BoardOffered",   "#BoardWanted",  "#BoardNone", "#OffersTitle",
                  "#CashHead",    "#CashTail",       "#BuyQuestion",    "#NoDeal",       "#PriceHead", "#PriceCash",
                  "#PriceTail",   "#WantedTitle",    "#MineTitle",      "#SellQuestion", "#SaleHead",  "#SaleTail",
                  "#AllDeclined", "#ClearanceTitle", "#ClearQuestion",  "#NoGoods",      "#Help",      "#InfoTitle",
                  "#InfoLines",   "#OfferedTitle",   "#WantedListTitle"}));
    EXPECT_EQ(WordsDrawn(seen, words_), std::vector<std::string>{});
}

}  // namespace

namespace {

// A refused deal says why on the line under the exchange's own words. With
// /R=3 the first offer, Сталь for 325151, is beyond the 100000 of cash;
// nobody here buys Медикаменты (the fourth, 25272); Цемент (the second) has
// a buyer, whom the player turns down.
TEST(Exchange, ARefusedDealSaysWhy) {
    GameDir dir("exchange_refusals");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange);
    StockIcon(p, ExchangeCommand::Buy);
    const gr::Point offers = layout::kOffers.origin(), mine = layout::kMine.origin();
    p.raw().Click(play::LotRow(offers, layout::kLotRowsBelowText, 1));
    p.quest_yes(layout::kQuest).shot().close_window();  // 1 the price and the cash
    p.raw().Click(play::LotRow(offers, layout::kLotRowsBelowText, 4));
    p.quest_yes(layout::kQuest);
    p.raw().Click(play::LotRow(offers, layout::kLotRowsBelowText, 2));
    p.quest_yes(layout::kQuest).close_window();
    StockIcon(p, ExchangeCommand::Sell);
    p.raw().Click(play::LotRow(mine, layout::kLotRowsBelowHead, 1));
    p.quest_yes(layout::kQuest).close_window();
    p.raw().Click(play::LotRow(mine, layout::kLotRowsBelowHead, 2));
    p.quest_yes(layout::kQuest).quest_no(layout::kSaleQuest).shot().close_window();  // 2 declined
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> told = r.TextsIn("Информация");
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Информация", "Сделка не состоялась.", "Лот стоит 325151.00, а у Вас 100000.00 монет.",
                        "Информация", "Сделка не состоялась.", "На бирже нет покупателей на этот товар.", "Информация",
                        "Сделка не состоялась.", "Вы отказались от всех предложений."}));
    ASSERT_EQ(r.screenshots.size(), 2u);
}

}  // namespace

namespace {

// A player carrying ten lots is told why the exchange sells him nothing.
class FullHands : public HeadlessScreen {};

TEST_F(FullHands, TheExchangeSaysTheLotsAreFull) {
    OpenHeadlessGame(3);
    TAgent& a = *Game().Agent;
    while (a.LotCollHave->Count() < a.LotCollHave->Limit()) a.LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    play::Script s;
    s.Click(play::IconPoint(layout::kBuilding.origin(), ExchangeCommand::Buy))
        .Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 2))
        .Click(play::QuestYes(layout::kQuest))
        .Key(play::kEsc)
        .Key(play::kEsc)
        .Key(play::kEsc);
    s.Play();
    Session session;
    Exchange(session).InStock(a);
    EXPECT_EQ(Seen{gr::testing::Trace()}.TextsIn("Информация"),
              (std::vector<std::string>{"Информация", "Сожалеем, но на сегодня торги закончены.",
                                        "У Вас уже 10 лотов - больше не увезти."}));
}

}  // namespace
