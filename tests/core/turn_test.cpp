// The weekly turn: calendar, living cost by level, the messages, the debt
// countdown, the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/turn.h"
#include "game_fixture.h"
#include "market/bank.h"
#include "toolkit/format.h"

namespace {

// Writes down what the turn shows, in order.
class RecordingUi : public TurnUi {
public:
    std::vector<std::string> shown;
    void Message(TurnMessage what, double figure) override {
        const char* const names[] = {"countdown", "credit due", "living cost", "debt"};
        shown.push_back(std::string(names[int(what)]) + ": " + Fix2(figure));
    }
    void Notice(const TNotice& n) override {
        switch (n.kind) {
            case TNotice::Kind::CreditRepaid: shown.push_back("credit repaid: " + cp866::Cp866ToUtf8(n.text)); break;
            case TNotice::Kind::CreditToPay: shown.push_back("credit to pay: " + cp866::Cp866ToUtf8(n.text)); break;
            case TNotice::Kind::Disaster: shown.push_back("disaster " + std::to_string(n.value)); break;
        }
    }
    void Increase() override { shown.push_back("increase"); }
    void Decrease() override { shown.push_back("decrease"); }
    void CrimeWarning() override { shown.push_back("crime"); }
    void Congratulation() override { shown.push_back("congratulation"); }
    void ShowStatus() override { shown.push_back("status"); }
};

class Turn : public GameFixture {
protected:
    TurnEnd Run(bool flag = false) {
        ui.shown.clear();
        return RunTurn(ui, flag);
    }
    RecordingUi ui;
};

TEST_F(Turn, FirstWeekOfANewGameShowsTheInheritance) {
    agent().Fortune = InitSumMoney + CostLife[1];  // start-up adds the first week's cost
    EXPECT_EQ(Run(), TurnEnd::GoesOn);
    EXPECT_EQ(Game().CurDay, 5);
    EXPECT_EQ(Game().GlobalTime, 5);
    EXPECT_DOUBLE_EQ(agent().Fortune, 100000);
    EXPECT_DOUBLE_EQ(Game().agent_fortune[1], 100000);
    EXPECT_DOUBLE_EQ(Game().agent_lot[1], 0);
    EXPECT_TRUE(ui.shown.empty());  // no due credit, no interest: silence
}

TEST_F(Turn, YearEndsAndTheEleventhYearStopsTheGame) {
    Game().CurDay = 355;
    Game().CurYear = 3;
    Run();
    EXPECT_EQ(Game().CurDay, 0);
    EXPECT_EQ(Game().CurYear, 4);

    Game().CurDay = 355;
    Game().CurYear = 10;
    agent().Fortune = 1234;
    bool flag = false;
    uint32_t seedBefore = RandSeed();
    EXPECT_EQ(RunTurn(ui, flag), TurnEnd::YearsOver);
    EXPECT_EQ(Game().CurYear, 11);
    EXPECT_DOUBLE_EQ(agent().Fortune, 1234);  // no living cost
    EXPECT_EQ(RandSeed(), seedBefore);        // no city work
    EXPECT_DOUBLE_EQ(Game().agent_fortune[792], 0);
}

// Once the eleventh year is over, further turns (weeks skipped in the status
// screen before the report comes) change nothing: the calendar stays in the
// year that ends the game and no history entry past the last is written.
TEST_F(Turn, WeeksAfterTheLastYearChangeNothing) {
    Game().CurDay = 0;
    Game().CurYear = 11;
    Game().GlobalTime = 3960;
    agent().Fortune = -50;
    Game().bankrot = 1;
    for (int week = 0; week < 80; ++week) {
        bool flag = true;
        EXPECT_EQ(RunTurn(ui, flag), TurnEnd::YearsOver);
    }
    EXPECT_EQ(Game().CurYear, 11);
    EXPECT_EQ(Game().CurDay, 0);
    EXPECT_EQ(Game().GlobalTime, 3960);
    EXPECT_EQ(Game().bankrot, 1);  // the game is over: it cannot be lost any more
    EXPECT_DOUBLE_EQ(agent().Fortune, -50);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Turn, ZeroCashStartsNoCountdownButAnyDebtDoes) {
    agent().Fortune = 500;
    Run();
    EXPECT_DOUBLE_EQ(agent().Fortune, 0);
    EXPECT_EQ(Game().bankrot, 0);

    agent().Fortune = 499.99;
    Run();
    EXPECT_EQ(Game().bankrot, 5);
    int idx = HistoryIndex(Game().CurYear, Game().CurDay);
    EXPECT_DOUBLE_EQ(Game().agent_fortune[idx], 0);  // the week the debt starts shows 0
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0], "debt: -0.01");
    EXPECT_EQ(ui.shown[1], "status");
}

TEST_F(Turn, QuietFlagKeepsTheStatusScreenClosed) {
    agent().Fortune = 100;
    Run(true);
    EXPECT_EQ(Game().bankrot, 5);
    EXPECT_EQ(ui.shown, std::vector<std::string>{"debt: -400.00"});
}

TEST_F(Turn, CountdownWarnsFourTimesThenTheGameIsLost) {
    agent().Fortune = 100;
    Run();
    std::vector<std::string> warnings;
    TurnEnd end = TurnEnd::GoesOn;
    for (int week = 0; week < 5 && end == TurnEnd::GoesOn; ++week) {
        end = Run();
        for (const std::string& s : ui.shown)
            if (s.rfind("countdown: ", 0) == 0) warnings.push_back(s.substr(11));
    }
    EXPECT_EQ(end, TurnEnd::Lost);
    EXPECT_TRUE(ui.shown.empty());  // the turn shows nothing of its own: the game's driver ends the game
    EXPECT_EQ(warnings, (std::vector<std::string>{"4.00", "3.00", "2.00", "1.00"}));  // the weeks left
}

TEST_F(Turn, PayingTheDebtInTimeStopsTheCountdown) {
    Game().bankrot = 3;
    agent().Fortune = 10000;
    Run();
    EXPECT_EQ(Game().bankrot, 0);
    EXPECT_TRUE(ui.shown.empty());
    // A later debt starts again at 5.
    agent().Fortune = -1;
    Run();
    EXPECT_EQ(Game().bankrot, 5);
}

TEST_F(Turn, LevelIsDecidedBeforeTheWeeksCharges) {
    agent().Fortune = 1000000;
    Run();
    EXPECT_EQ(Game().Lev, 2);
    EXPECT_DOUBLE_EQ(agent().Fortune, 1000000 - 5000);
    EXPECT_EQ(ui.shown, std::vector<std::string>{"crime"});
    // Rising to level 4 congratulates; the cost of that week is already 500000.
    agent().Fortune = 100000000;
    Run();
    EXPECT_EQ(Game().Lev, 4);
    EXPECT_DOUBLE_EQ(agent().Fortune, 100000000 - 500000);
    EXPECT_EQ(ui.shown, std::vector<std::string>{"congratulation"});
    // Falling back to level 3 names the new weekly cost.
    agent().Fortune = 20000000;
    Run();
    EXPECT_EQ(ui.shown, std::vector<std::string>{"living cost: 50000.00"});
}

// A credit of 50000 at 78 % falls due in the player's bank: the deposit there
// pays as far as it reaches, the cash the rest; the credit debt falls by the
// whole amount, and the turn names the whole amount repaid.
TEST_F(Turn, DueCreditIsPaidFromTheDepositThenFromTheCash) {
    struct Case {
        double account, fortune;
        const char* notice;
    } cases[] = {
        {100000, 200000 - 500, "credit repaid: Вы выплатили кредит взятый в банке г. Пенза"},
        {30000, 200000 - 500 - 59000, "credit to pay: Вам надо внести 59000.00 монет за кредит взятый в г. Пенза"},
        {0, 200000 - 500 - 89000, "credit to pay: Вам надо внести 89000.00 монет за кредит взятый в г. Пенза"},
    };
    for (const Case& c : cases) {
        TBank& b = *Game().Country->At(0)->Bank;
        b.CredProcent = 78;
        b.Account = c.account;
        b.AccTime = 300;
        Game().CurDay = 50;
        Game().CurYear = 0;
        const LoanBill lent = GrantCredit(b, 50000);
        ASSERT_TRUE(lent);
        agent().Fortune = 200000;
        agent().Account = c.account + 7;  // 7 in another bank
        agent().Credit = lent.loan.Debt;
        Game().CurDay = 45;
        Game().CurYear = 1;
        Run();
        EXPECT_DOUBLE_EQ(agent().Fortune, c.fortune) << c.account;
        EXPECT_DOUBLE_EQ(agent().Account, c.account + 7 - std::min(c.account, 89000.0)) << c.account;
        EXPECT_DOUBLE_EQ(agent().Credit, 0) << c.account;
        EXPECT_EQ(ui.shown, (std::vector<std::string>{c.notice, "decrease", "credit due: 89000.00"}));
    }
}

TEST(TurnLevel, MessagesOfTheLevelTable) {
    struct Case {
        int16_t lev;
        bool mlev;
        double total;
        LevelNews news;
        int16_t newLev;
        bool newMlev;
    } cases[] = {
        {1, false, 999999.99, LevelNews::None, 1, false},
        {1, false, 1000000, LevelNews::Crime, 2, true},
        {2, true, 1500000, LevelNews::None, 2, true},          // the warning comes once a run
        {2, true, 500000, LevelNews::Cost500, 1, true},        // falling back says so once
        {1, true, 2000000, LevelNews::None, 2, true},          // and rising again says nothing
        {1, false, 20000000, LevelNews::Cost50000, 3, false},  // straight to 3: no crime warning
        {3, false, 20000000, LevelNews::None, 3, false},
        {3, true, 99999999, LevelNews::None, 3, true},
        {3, true, 100000000, LevelNews::Congratulation, 4, true},
        {4, true, 500000000, LevelNews::None, 4, true},
        {4, true, 50000000, LevelNews::Cost50000, 3, true},
        {0, false, 100, LevelNews::Cost500, 1, false},
    };
    for (const Case& c : cases) {
        const LevelStep step = NextLevel(c.total, c.lev, c.mlev);
        EXPECT_EQ(step.news, c.news) << c.total << " from " << c.lev;
        EXPECT_EQ(step.Lev, c.newLev) << c.total;
        EXPECT_EQ(step.mlev, c.newMlev) << c.total;
    }
}

TEST(History, IndexIsOneEntryPerWeek) {
    EXPECT_EQ(HistoryIndex(0, 0), 0);
    EXPECT_EQ(HistoryIndex(0, 5), 1);
    EXPECT_EQ(HistoryIndex(0, 355), 71);
    EXPECT_EQ(HistoryIndex(1, 0), 72);
    EXPECT_EQ(HistoryIndex(10, 355), 791);
}

}  // namespace
