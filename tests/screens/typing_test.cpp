// A player who types at once: at every entry box of the game the click that
// opens it is followed by the keys with no pause, and the whole amount (or
// name) arrives; an amount typed while the bank's advert scrolls ends the
// advert and arrives whole too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/bank_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/saved_game_bytes.h"

namespace {

const std::string kNumberBox = "Наберите число на клавиатуре";
const std::string kNameBox = "Наберите на клавиатуре";

void Street(GamePlay& p) { p.new_game("Иван"_cp).close_window(); }
void BankIcon(GamePlay& p, BankCommand c) { p.icon(layout::kBuilding.origin(), c); }
void ExitIcon(GamePlay& p, ExitCommand c) { p.icon(layout::kExit.origin(), c); }

void Bank(GamePlay& p) {
    Street(p);
    p.main_icon(StreetCommand::Bank);
}

// Typed at the normal pace, for what comes before the box under test.
void Amount(GamePlay& p, const std::string& digits) { p.type(digits).key(play::kEnter); }

// The line of the exit menu's summary that shows the currency held.
std::string CurrencyLine(const std::string& units) {
    return "│ В твердой валюту          │ " + units + std::string(18 - units.size(), ' ') + "│";
}

// Ольга with two million in every bank, so that money can go from wherever
// the game puts her.
std::string RichInEveryCity() {
    SaveBytes b;
    b.Str("default.dat").Int(0).Int(15).Int(15);
    b.Str("Ольга"_cp).Real(100000).Real(0).Real(12000000).Real(0).Real(0).Int(0);
    b.Reals(720, 100000).Reals(720, 0).Reals(720, 0);  // the fortune's history says the same
    for (int city = 0; city < 6; ++city) b.PlainCity(50000000, 2000000);
    return b.str();
}

struct Box {
    const char* what;
    void (*reach)(GamePlay&);  // up to the click that opens the box
    void (*open)(GamePlay&);   // that click
    std::string typed;         // CP866
    void (*after)(GamePlay&);  // what the player does to see the outcome
    std::string seen;          // a text the outcome draws (UTF-8)
    std::string file;          // a file the outcome writes, if any
    std::string box = kNumberBox;
    std::vector<std::string> args = {"/R=1"};
};

TEST(Typing, AtEveryEntryBoxKeysTypedWithTheClickArriveWhole) {
    auto none = [](GamePlay&) {};
    const std::vector<Box> boxes = {
        {"the player's name", none, [](GamePlay& p) { p.intro(); }, "Иван"_cp, none, "Поздравляем Вас, Иван", "",
         kNameBox},
        {"a deposit, as the bank's advert comes", Bank, [](GamePlay& p) { BankIcon(p, BankCommand::Deposit); }, "30000",
         none, "Вы положили на счет 30000", ""},
        {"a credit, over the offer", Bank, [](GamePlay& p) { BankIcon(p, BankCommand::Credit); }, "50000", none,
         "Вам предоставлен кредит в 50000 монет", ""},
        {"a withdrawal, over the deposit",
         [](GamePlay& p) {
             Bank(p);
             BankIcon(p, BankCommand::Deposit);
             Amount(p, "30000");
             p.close_window();
         },
         [](GamePlay& p) { BankIcon(p, BankCommand::Withdraw); }, "20000", none, "Вы взяли со счета 20000", ""},
        {"currency bought", Bank, [](GamePlay& p) { BankIcon(p, BankCommand::BuyCurrency); }, "12",
         [](GamePlay& p) { p.close_window().main_icon(StreetCommand::Exit); }, CurrencyLine("12.00"), ""},
        {"currency sold",
         [](GamePlay& p) {
             Bank(p);
             BankIcon(p, BankCommand::BuyCurrency);
             Amount(p, "12");
         },
         [](GamePlay& p) { BankIcon(p, BankCommand::SellCurrency); }, "5",
         [](GamePlay& p) { p.close_window().main_icon(StreetCommand::Exit); }, CurrencyLine("7.00"), ""},
        {"a transfer, over the deposit",
         [](GamePlay& p) {
             // The game read, its status screen, the warning that her riches
             // draw the criminals' eye.
             p.intro().close_window().close_window().close_window();
             p.main_icon(StreetCommand::Bank);
             BankIcon(p, BankCommand::SendMoney);
             p.icon(layout::kTransfer.origin(), 1);
         },
         [](GamePlay& p) { p.quest_yes(layout::kQuestHigh); },
         "1500000",
         none,
         "Взыскан коммисионный сбор 7500 монет.",
         "",
         kNumberBox,
         {"/R=1", "1"}},
        {"a game's number to save",
         [](GamePlay& p) {
             Street(p);
             p.main_icon(StreetCommand::Exit);
         },
         [](GamePlay& p) { ExitIcon(p, ExitCommand::Save); }, "37", none, "Игра записана успешно", "SAVE/37.bis"},
        {"a game's number to load",
         [](GamePlay& p) {
             Street(p);
             p.main_icon(StreetCommand::Exit);
             ExitIcon(p, ExitCommand::Save);
             Amount(p, "37");
             p.close_window();
             ExitIcon(p, ExitCommand::Load);
         },
         [](GamePlay& p) { p.quest_yes(layout::kQuest); }, "37", none, "Игра восстановлена успешно.", ""},
        {"a report's number",
         [](GamePlay& p) {
             Street(p);
             p.main_icon(StreetCommand::Exit);
         },
         [](GamePlay& p) { ExitIcon(p, ExitCommand::Report); }, "48", none, "Отчет записан в файл 48.txt", "48.txt"},
    };
    int n = 0;
    for (const Box& b : boxes) {
        GameDir dir("typing_box_" + std::to_string(++n));
        dir.Write("SAVE/1.bis", RichInEveryCity());
        GamePlay p;
        b.reach(p);
        b.open(p);
        p.type(b.typed).key(play::kEnter);  // no pause after the click
        b.after(p);
        RunResult r = dir.Run(b.args, &p.script());
        ASSERT_EQ(r.exitCode, 3) << b.what << "\n" << r.err;  // the script used up where it ends
        const std::vector<std::string> field = r.TextsIn(b.box);
        ASSERT_FALSE(field.empty()) << b.what;
        EXPECT_EQ(field.back(), cp866::Cp866ToUtf8(b.typed) + "│") << b.what;
        EXPECT_TRUE(r.Saw(b.seen)) << b.what << ": " << b.seen;
        if (!b.file.empty()) {
            EXPECT_TRUE(dir.Exists(b.file)) << b.what;
        }
    }
}

// How often the ticker drew the first bank slogan, once a display frame.
int TickerDrawings(const RunResult& r) { return int(r.Texts("style of our bank.").size()); }

// The keys of an amount as a player types them while the advert scrolls: the
// first a second after the click, the others 200 ms apart. The first ends the
// advert and reaches the box with the rest.
TEST(Typing, AnAmountTypedWhileTheAdvertScrollsArrivesWhole) {
    struct Case {
        BankCommand icon;
        std::string typed, seen;
    };
    for (const Case& c : {Case{BankCommand::Deposit, "30000", "Вы положили на счет 30000"},
                          Case{BankCommand::Credit, "50000", "Вам предоставлен кредит в 50000 монет"}}) {
        GameDir dir("typing_advert_" + std::to_string(static_cast<int>(c.icon)));
        GamePlay p;
        Bank(p);
        BankIcon(p, c.icon);
        p.raw().Key(uint16_t(c.typed[0]), 1000);
        for (size_t i = 1; i < c.typed.size(); ++i) p.raw().Key(uint16_t(c.typed[i]), 200);
        p.key(play::kEnter);
        RunResult r = dir.Run({"/R=1"}, &p.script());
        ASSERT_EQ(r.exitCode, 3) << r.err;
        EXPECT_LE(TickerDrawings(r), 1000 / 16 + 1) << "the advert went on after the first key";
        const std::vector<std::string> field = r.TextsIn(kNumberBox);
        ASSERT_FALSE(field.empty());
        EXPECT_EQ(field.back(), c.typed + "│");
        EXPECT_TRUE(r.Saw(c.seen)) << c.seen;
    }
}

}  // namespace
