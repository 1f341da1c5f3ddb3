// The bank as a player meets it, headless: the bank screen from the street,
// its information window, a credit taken, the transfer window, and a year of
// skipped weeks until the credit is collected (here more than the cash
// holds, so the debt countdown starts as well).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/state.h"
#include "market/bank.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/bank_lines.h"
#include "screens/bank_screen.h"
#include "screens/edition.h"
#include "screens/session.h"
#include "tests/core/game_fixture.h"
#include "tests/screens/headless_screen.h"
#include "tests/screens/named_table.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/seen.h"

namespace {

// What the player types into the bank's number entries, as the rules get it.
TEST(BankEntry, DigitsOnlyAndNoLongerThanTheRulesHold) {
    struct Case {
        std::string typed;
        std::optional<double> amount;
    } cases[] = {
        {"0", 0},
        {"50000", 50000},
        {"000000000000000000000000012", 12},  // leading zeros are no digits of the amount
        {"999999999999999", 999999999999999.0},
        {"1000000000000000", std::nullopt},
        {std::string(255, '9'), std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AmountOf(c.typed), c.amount) << c.typed;
}

// The lines a bank's figures make: a bank that holds none of the player's
// money, then one with a deposit of 5000 and a credit of 50000 at 78 %
// taken on day 100 of 1992.
class BankLetters : public GameFixture {};

TEST_F(BankLetters, TheInformationAndTheCreditsLetters) {
    TBank& b = *Game().Country->At(0)->Bank;
    b.CredProcent = 78;
    b.AccProcent = 20;
    b.DollCost = 1234.56;
    const BankLines lines(FullEdition());
    EXPECT_EQ(lines.Info(b),
              (std::vector<std::string>{"Процент за кредит 78.00."_cp, "Вы не пользуетесь кредитом.."_cp, " ", " ",
                                        "Курс валюты - 1234.56"_cp, " ", "Процент по счету 20.00."_cp,
                                        "Вы не имеете счета в нашем банке.."_cp}));
    EXPECT_EQ(lines.CreditGranted(b, "100000")[0], " ");  // no deposit, no welcome

    Game().CurDay = 100;
    Game().CurYear = 1;
    ASSERT_TRUE(Deposit(b, 5000, 5000));
    ASSERT_TRUE(GrantCredit(b, 50000));
    EXPECT_EQ(lines.Info(b),
              (std::vector<std::string>{"Процент за кредит 78.00."_cp, "Был взят кредит в 50000.00 монет."_cp,
                                        "Дата погашения кредита - апрель 1993 года"_cp, " ", "Курс валюты - 1234.56"_cp,
                                        " ", "Процент по счету 20.00."_cp, "На счету 5000.00"_cp}));
    // The amount as the player typed it.
    EXPECT_EQ(lines.CreditGranted(b, "050000"),
              (std::vector<std::string>{"    Мы рады помочь клиенту нашего банка!"_cp,
                                        "  Вам предоставлен кредит в 050000 монет,"_cp,
                                        "  не позднее чем через 12 месяцев Вы должны вернуть"_cp,
                                        "  кредит, и проценты в размере 39000.00 монет."_cp}));
    EXPECT_EQ(lines.CreditDue(b), " кредит взятый до - апрель 1993 года."_cp);
    EXPECT_EQ(FullEdition().Bank.ZeroAmount.size(), 35u);
}

// The value column of the report line that starts with label.
std::string ReportValue(const std::string& report, const std::string& label) {
    std::size_t at = report.find(label);
    if (at == std::string::npos) return "";
    std::size_t from = at + label.size();
    std::size_t end = report.find(' ', from);
    return report.substr(from, end - from);
}

// The report of the exit menu to <n>.txt; the menu is closed again.
void Report(GamePlay& p, const std::string& n) {
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::Report);
    p.type(n).key(play::kEnter);
    p.close_window();
}

TEST(BankGame, ACreditTakenIsCollectedAYearLaterOutOfTheCash) {
    GameDir dir("bank_credit");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.raw().Click(play::IconPoint(layout::kMain.origin(), StreetCommand::Bank));
    p.shot();                                                           // 1 the bank screen
    p.click(layout::kBankCounterClick).shot().close_window();           // 2 the information window from the picture
    p.icon(layout::kBuilding.origin(), BankCommand::Credit).shot();     // 3 the offer of 100000
    p.key(play::kEnter).shot().close_window();                          // 4 the credit granted
    p.icon(layout::kBuilding.origin(), BankCommand::SendMoney).shot();  // 5 the transfer window
    p.icon(layout::kTransfer.origin(), 2).shot().close_window();        // 6 to the second city: no million
    p.close_window();
    p.close_window();  // leaving the bank uses up the week
    Report(p, "1");
    p.main_icon(StreetCommand::Status);
    for (int week = 1; week <= 71; ++week) {
        p.status_icon(StatusCommand::SkipWeek).close_window();  // "Прошла неделя ..."
    }
    p.shot().close_window();  // 7 the bank asks for the rest
    p.shot().close_window();  // 8 the debt repaid
    p.close_window();         // the cash has run out: the debt message
    p.close_window();
    Report(p, "2");
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.screenshots.size(), 8u);
    ASSERT_TRUE(dir.Exists("1.txt"));
    ASSERT_TRUE(dir.Exists("2.txt"));
    const std::string before = dir.Read("1.txt"), after = dir.Read("2.txt");
    const std::string cash = "│ Наличных денег            │ "_cp, credit = "│ Задолженность по кредиту  │ "_cp,
                      total = "│ Общая сумма               │ "_cp;
    const double debt = std::stod(ReportValue(before, credit));
    EXPECT_GT(debt, 100000 * 1.29);
    EXPECT_LT(debt, 100000 * 2.51);
    EXPECT_EQ(std::stod(ReportValue(before, cash)), 100000 + 100000 - 500);
    EXPECT_EQ(std::stod(ReportValue(after, credit)), 0);
    // Collected once, out of the cash: the debt is gone, and the total
    // (the report shows a negative cash as 0) has lost the living cost only.
    EXPECT_EQ(std::stod(ReportValue(after, total)), 100000 + 100000 - 500 - debt - 71 * 500);
}

}  // namespace

namespace {

// Every word of the bank comes from its table: with each text of it replaced
// by "#" and the entry's name, a visit to the bank through every operation,
// each refusal and its help shows every entry's name, and none of the full
// game's words.
class BankWords : public NamedTable<&TEdition::Bank> {};

TEST_F(BankWords, EveryWordComesFromTheTable) {
    TGameState& g = Game();
    TAgent& a = *g.Agent;
    // Cash for a deposit that allows transfers, and a city whose deposit
    // may send to this one.
    a.Fortune = 5000000;
    const int here = g.CurCity, rich = (here + 1) % kolCity, poor = (here + 2) % kolCity;
    g.Country->At(rich)->Bank->Account = 2000000;
    a.Account = 2000000;

    const gr::Point bank = layout::kBuilding.origin(), transfer = layout::kTransfer.origin();
    play::Script s;
    auto dialog = [&](BankCommand c, const std::string& typed) {
        s.Click(play::IconPoint(bank, c)).Type(typed).Key(play::kEnter);
    };
    dialog(BankCommand::Withdraw, "5");  // nothing to take: no deposit here
    s.Key(play::kEsc);
    dialog(BankCommand::Deposit, "2000000");  // the information without a deposit or a credit
    s.Key(play::kEsc);
    for (const char* refused : {"99999999", "x"}) dialog(BankCommand::Deposit, refused), s.Key(play::kEsc);
    for (const char* typed : {"0", "99999999", "10000"}) dialog(BankCommand::Withdraw, typed), s.Key(play::kEsc);
    for (const char* refused : {"999999999", "1234567890123456"})
        dialog(BankCommand::Credit, refused), s.Key(play::kEsc);
    dialog(BankCommand::Credit, "1000");
    s.Key(play::kEsc);
    s.Click(play::IconPoint(bank, BankCommand::Credit)).Click(play::QuestYes(layout::kRepayQuest)).Key(play::kEsc);
    for (const char* typed : {"0", "999999999"}) dialog(BankCommand::BuyCurrency, typed), s.Key(play::kEsc);
    dialog(BankCommand::BuyCurrency, "1");
    for (const char* refused : {"0", "999"}) dialog(BankCommand::SellCurrency, refused), s.Key(play::kEsc);
    dialog(BankCommand::SellCurrency, "1");
    // Sent: to this city, too much to the poor one, then some to the rich.
    s.Click(play::IconPoint(bank, BankCommand::SendMoney));
    s.Click(play::IconPoint(transfer, here + 1)).Key(play::kEsc);
    s.Click(play::IconPoint(transfer, poor + 1)).Click(play::QuestYes(layout::kQuestHigh));
    s.Type("99999999").Key(play::kEnter).Key(play::kEsc);
    s.Click(play::IconPoint(transfer, rich + 1)).Click(play::QuestYes(layout::kQuestHigh));
    s.Type("1000").Key(play::kEnter).Key(play::kEsc).Key(play::kEsc);
    // Fetched: nothing from the poor city's deposit, some from the rich one's.
    s.Click(play::IconPoint(bank, BankCommand::FetchMoney));
    s.Click(play::IconPoint(transfer, poor + 1)).Key(play::kEsc);
    s.Click(play::IconPoint(transfer, rich + 1)).Click(play::QuestYes(layout::kQuestHigh));
    s.Type("1000").Key(play::kEnter).Key(play::kEsc).Key(play::kEsc);
    s.Click(play::IconPoint(bank, BankCommand::Help)).Key(play::kEsc);
    s.Click(layout::kBankCounterClick).Key(play::kEsc).Key(play::kEsc);
    s.Play();
    Session session;
    Bank(session).InBank(a);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);

    const Seen seen{gr::testing::Trace()};
    std::vector<std::string> names = NamesDrawn(seen), all;
    // FullEditionOnly is the demo's word, the full game never shows it.
    named_.Bank.Visit([&all](const char* name, const auto& entry) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(entry)>, int>)
            if (std::string_view(name) != "FullEditionOnly") all.push_back(std::string("#") + name);
    });
    std::sort(names.begin(), names.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(names, all);
    // The texts without the names in them hold no word of the table: but for
    // the toolkit's messages, titled with the word of the bank's letters, and
    // "Банк" in "Б. Банкировка" of the cities' key.
    std::vector<std::string> texts = seen.Texts();
    for (std::string& t : texts)
        for (const std::string& name : all)
            for (std::size_t at; (at = t.find(name)) != std::string::npos;) t.erase(at, name.size());
    for (const std::string& word : words_) {
        const bool inCityName = std::any_of(NameCity().begin(), NameCity().end(),
                                            [&](const std::string& c) { return c.find(word) != std::string::npos; });
        if (word == FullEdition().Bank.Information || inCityName || word.find_first_not_of(".?") == std::string::npos)
            continue;
        const std::string utf8 = cp866::Cp866ToUtf8(word);
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find(utf8) != std::string::npos;
        })) << utf8;
    }
}

}  // namespace

namespace {

// The bank says why it refused, on the line under its own answer: a deposit
// with nothing typed and one above the cash, a withdrawal without a deposit,
// a credit above the limit, currency beyond the cash and beyond what is
// held, and a transfer from an empty deposit.
TEST(BankGame, ARefusalSaysWhy) {
    GameDir dir("bank_refusals");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Bank);
    const gr::Point bank = layout::kBuilding.origin();
    auto dialog = [&](BankCommand c, const std::string& typed) {
        p.icon(bank, c);
        p.raw().Type(typed).Key(play::kEnter);
    };
    dialog(BankCommand::Deposit, "");
    p.close_window();
    dialog(BankCommand::Deposit, "200000");
    p.shot().close_window();  // 1 the cash
    dialog(BankCommand::Withdraw, "5");
    p.close_window();
    dialog(BankCommand::Credit, "200000");
    p.close_window();
    dialog(BankCommand::BuyCurrency, "999999");
    p.close_window();
    dialog(BankCommand::SellCurrency, "3");
    p.close_window();
    p.icon(bank, BankCommand::SendMoney).click(play::IconPoint(layout::kTransfer.origin(), 1)).shot();  // 2
    p.close_window().close_window();
    RunResult r = dir.Run({"/R=3"}, &p.script());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    std::vector<std::string> told = r.TextsIn("Информация");
    told.erase(std::remove(told.begin(), told.end(), "Информация"), told.end());
    ASSERT_EQ(told.size(), 14u) << ::testing::PrintToString(told);
    // What a currency costs is the bank's own rate.
    EXPECT_EQ(told[9].rfind("999999 ед. валюты стоят ", 0), 0u) << told[9];
    told[9] = "999999 ед. валюты стоят …";
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Сожалеем, но такой суммы у Вас нет.", "Вы не набрали сумму.",
                        "Сожалеем, но такой суммы у Вас нет.", "Наличных у Вас 100000.00 монет.",
                        "Сожалеем, но такой суммы у Вас на счету нет.", "В нашем банке у Вас нет счета.",
                        "Сожалеем, но такой суммы банк Вам дать не может.", "Банк дает кредит не более 100000 монет.",
                        "У Вас нет такой суммы.", "999999 ед. валюты стоят …", "У Вас нет такой суммы.",
                        "У Вас 0 ед. валюты.", "У Вас нет 1 млн. на счету.", "На счету 0.00 монет."}));
}

}  // namespace

namespace {

// A currency deal ends without a letter: the bank's title bar says what was
// bought or sold, and for how much.
TEST(BankGame, ACurrencyDealIsToldInTheTitleBar) {
    GameDir dir("bank_currency_deal");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Bank);
    for (BankCommand c : {BankCommand::BuyCurrency, BankCommand::SellCurrency}) {
        p.icon(layout::kBuilding.origin(), c);
        p.raw().Type("3").Key(play::kEnter);
    }
    p.close_window();
    RunResult r = dir.Run({"/R=3"}, &p.script());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    // With /R=3 the bank's rate is 2899.00.
    EXPECT_EQ(r.Texts("ед. валюты за"), (std::vector<std::string>{"Куплено 3 ед. валюты за 8697.00 монет.",
                                                                  "Продано 3 ед. валюты за 8697.00 монет."}));
}

}  // namespace
