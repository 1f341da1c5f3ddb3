// The status screen's rules and the windows of the weekly turn, in process
// on the headless platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/start.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/model.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screens/figure_lines.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/status.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/file_bytes.h"
#include "tests/support/play_writer.h"
#include "tests/support/scratch.h"
#include "tests/support/seen.h"
#include "tests/support/table_words.h"
#include "toolkit/emul.h"
#include "toolkit/proc.h"
#include "toolkit/random.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

namespace {

TEST(HistoryChart, SamplesSpreadOverTheTurnsSoFar) {
    NewGame();
    TGameState& g = Game();
    for (int k = 0; k < HistorySize; ++k) {
        g.agent_fortune[k] = 100000 + k;
        g.agent_credit[k] = k == 5 ? -7 : 0;
    }
    // T = 0: every sample is entry 0.
    HistoryChart h = SampleHistory(g);
    for (int i = 1; i <= 100; ++i) EXPECT_DOUBLE_EQ(h.F[i], 100000);
    EXPECT_DOUBLE_EQ(h.P[50], 0);  // no profit over the inheritance

    // T = 10: samples 1..9 read entry 0, 10..19 entry 1, sample 100 entry 10.
    g.CurDay = 50;
    h = SampleHistory(g);
    EXPECT_DOUBLE_EQ(h.F[9], 100000);
    EXPECT_DOUBLE_EQ(h.F[10], 100001);
    EXPECT_DOUBLE_EQ(h.F[19], 100001);
    EXPECT_DOUBLE_EQ(h.F[100], 100010);
    EXPECT_DOUBLE_EQ(h.C[50], 0);  // -7 at entry 5 is shown as 0
    EXPECT_DOUBLE_EQ(h.Max, 100010 * 1.1);

    // The last turn: no sample beyond T.
    g.CurYear = 10;
    g.CurDay = 355;
    h = SampleHistory(g);
    EXPECT_DOUBLE_EQ(h.F[1], 100000 + 7);
    EXPECT_DOUBLE_EQ(h.F[100], 100000 + 791);

    // A loss is a negative profit; the scale takes its size.
    for (int k = 0; k < HistorySize; ++k) g.agent_fortune[k] = 0;
    g.agent_credit.fill(0);
    h = SampleHistory(g);
    EXPECT_DOUBLE_EQ(h.P[1], -100000);
    EXPECT_DOUBLE_EQ(h.Max, 100000 * 1.1);
}

TEST(StatusScreen, LotWindow) {
    EXPECT_EQ(layout::LotWindowHeight(3), 116);
    EXPECT_EQ(layout::LotWindowHeight(0), 50);
    Session session;
    const StatusScreen status(session);
    EXPECT_EQ(status.LotWindowText(0), std::vector<std::string>{"У вас нет лотов"_cp});
    EXPECT_EQ(status.LotWindowText(2), FullEdition().LotTable.Head);  // the one header of every lot table
}

// The status window's title and a line a figure: the cash only when there is
// some, else the debt; whole coins cut, not rounded.
TEST(StatusWindow, TitleAndLines) {
    OpenHeadlessGame(3);
    TAgent& a = *Game().Agent;
    a.Name = "Иван"_cp;
    a.Account = 1000;
    const TEdition& e = FullEdition();
    a.Fortune = 1234.99;
    std::vector<std::string> lines = StatusLines(e, a, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"     Иван,"_cp, "     Вы находитесь в городе "_cp + a.Place->Name,
                                               "     Стоимость жизни - 500"_cp, "     Наличных денег - 1234"_cp,
                                               "     На счетах - 1000.00"_cp, "     Задолженность по кредиту - 0.00"_cp,
                                               " ", "     В твердой валюте - 0"_cp}));
    const struct {
        double fortune;
        const char* line;
    } cash[] = {{-1234.99, "     Долг - 1234"}, {0, "     Долг - 0"}, {0.5, "     Наличных денег - 0"}};
    for (const auto& c : cash) {
        a.Fortune = c.fortune;
        EXPECT_EQ(StatusLines(e, a, 1)[3], cp866::Utf8ToCp866(c.line)) << c.fortune;
    }
    EXPECT_EQ(StatusLines(e, a, 3)[2], "     Стоимость жизни - 50000"_cp);
    EXPECT_EQ(StatusTitle(e, 35, 1), "Ваше состояние на февраль 1992 года"_cp);
    ResetToolkit();
}

// The turn's messages, each written around its figure.
TEST(TurnMessages, EachAroundItsFigure) {
    const struct {
        TurnMessage what;
        double figure;
        const char* text;
    } cases[] = {
        {TurnMessage::Countdown, 4, "Срок выплаты долга истекает через 4 недели"},
        {TurnMessage::Countdown, 1, "Срок выплаты долга истекает через 1 неделю"},
        {TurnMessage::CreditDue, 89000, "Вы погасили задолженность по кредиту в 89000.00 монет.   "},
        {TurnMessage::LivingCost, 500, "Ваши расходы на жизнь составляют 500 монет."},
        {TurnMessage::LivingCost, 50000, "Ваши расходы на жизнь составляют 50000 монет."},
        {TurnMessage::Debt, -0.01, "У вас нет наличных! Ваш долг составляет 0.01 монет."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp866::Cp866ToUtf8(TurnMessageText(FullEdition(), c.what, c.figure)), c.text) << c.figure;
}

// A game on the headless platform with the main window open.
class TurnWindows : public HeadlessGame {
protected:
    void SetUp() override {
        StartHeadless("turn_windows");
        Game().Agent->Name = "Иван"_cp;
    }
    Session session_;

    // A screenshot in the scratch folder, for looking at.
    void Shot(const std::string& name) {
        std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(scratch_);
        std::string file = gr::SaveScreenshot();
        std::filesystem::rename(scratch_ / file, scratch_ / (name + ".png"));
        std::filesystem::current_path(here);
    }
};

TEST_F(TurnWindows, CrimeWarningIsLeftOpenOncePerRun) {
    Game().Agent->Fortune = 2000000;
    TurnScreen(session_).Analysis(false);
    ASSERT_NE(CurrentWindow(), &MAIN());
    EXPECT_EQ(CurrentWindow()->Descriptor, "bad");
    EXPECT_EQ(CurrentWindow()->Title, "Информация к размышлению"_cp);
    EXPECT_EQ(video::GetPixel(200, 70 + 10), 12);  // its title bar is red
    Seen seen{gr::testing::Trace()};
    EXPECT_TRUE(seen.Saw("Ваши коммерческие успехи привлекли"));
    EXPECT_TRUE(seen.Saw("внимание криминальных элементов."));
    EXPECT_TRUE(Game().mlev);
    EXPECT_EQ(Game().Lev, 2);
    Shot("crime_warning");
    DeleteWindow();
    TurnScreen(session_).Analysis(false);
    EXPECT_EQ(CurrentWindow(), &MAIN());  // not again
}

// A week skipped on the status screen that brings the crime warning: the
// warning is held until the player closes it, and only then is the status
// window shown anew, its icons its own again.
TEST_F(TurnWindows, TheCrimeWarningOfASkippedWeekIsClosedBeforeTheStatusComesBack) {
    Game().Agent->Fortune = 2000000;
    GamePlay p;
    p.status_icon(StatusCommand::SkipWeek).close_window();  // "Прошла неделя ..."
    p.close_window();                                       // the crime warning
    p.status_icon(StatusCommand::Lots).close_window().close_window();
    p.script().Play();
    TurnScreen(session_).PutInfo();
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
    Seen seen{gr::testing::Trace()};
    const std::vector<std::string> windows = seen.Windows();
    const std::vector<std::string> closedThenLots{"close Информация к размышлению", "open Ваши лоты"};
    EXPECT_NE(std::search(windows.begin(), windows.end(), closedThenLots.begin(), closedThenLots.end()), windows.end())
        << ::testing::PrintToString(windows);
    for (const std::string& t : seen.TextsIn("Информация к размышлению"))
        EXPECT_EQ(t.find("Наличных денег"), std::string::npos) << t;
    const std::vector<std::string> status = seen.TextsIn("Ваше состояние на январь 1991 года");
    EXPECT_NE(std::find(status.begin(), status.end(), "     Наличных денег - 1995000"), status.end());
}

TEST_F(TurnWindows, CongratulationIsHeldUntilClosed) {
    Game().Agent->Fortune = 200000000;
    Game().mlev = true;
    play::Script s;
    s.Key(play::kEsc);
    s.Play();
    TurnScreen(session_).Analysis(false);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    EXPECT_EQ(Game().Lev, 4);
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
    Seen seen{gr::testing::Trace()};
    const std::vector<std::string> windows = seen.Windows();  // after the main window's
    EXPECT_EQ(std::vector<std::string>(windows.begin() + 1, windows.end()),
              (std::vector<std::string>{"open Информация", "close Информация"}));
    const std::vector<std::string> shown = seen.TextsIn("Информация");
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1], "    Поздравляем Вас, Иван!");
    EXPECT_TRUE(seen.Saw("\"Купцовия\""));
}

TEST_F(TurnWindows, FinalReportWindowFileAndFinalPicture) {
    TGameState& g = Game();
    EXPECT_FALSE(TurnScreen(session_).DefineExit());  // not before the eleventh year is over
    g.CurYear = 11;
    g.CurDay = 0;
    g.Agent->Fortune = 1000;
    g.Agent->LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 10, 500, 0, 1));
    play::Script s;
    s.Screenshot()
        .Key(play::kEsc)
        .Click(layout::kPastPicture.x, layout::kPastPicture.y);  // the report is shot inside the scratch folder
    s.Play();
    std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);
    std::filesystem::remove("final.txt");
    std::ofstream("final.txt") << "old report";
    bool ended = TurnScreen(session_).DefineExit();
    std::filesystem::current_path(here);
    EXPECT_TRUE(ended);
    const std::string report = ReadWholeFile(scratch_ / "final.txt");
    EXPECT_EQ(report.substr(0, 2), "\r\n");  // an empty line first, replacing the old file
    EXPECT_NE(report.find("│ Наличных денег            │ 1250              │\r\n"_cp), std::string::npos);
    EXPECT_NE(report.find(" январь 2002 года, модель - default.dat\r\n"_cp), std::string::npos);
    EXPECT_EQ(report.find("old report"), std::string::npos);

    Seen seen{gr::testing::Trace()};
    EXPECT_TRUE(seen.Saw("│ Наличных денег            │ 1250              │"));  // the report as shown
    gr::testing::ClearTrace();
    TurnScreen(session_).Done();
    EXPECT_EQ(video::GetPixel(2, 340), 15);  // the advert line's white background
    seen.trace = gr::testing::Trace();
    ASSERT_FALSE(seen.trace.empty());
    EXPECT_EQ(seen.trace.back(), (gr::TraceEntry{gr::TraceEntry::Kind::Text, 0, 337, 0,
                                                 "  Принимаются заказы на размещение рекламы. т. 233-71-05 "}));
    EXPECT_EQ(g.Agent, nullptr);
    EXPECT_EQ(g.Country, nullptr);
    EXPECT_EQ(g.LotIntCol, nullptr);
}

// Every word of the player's status and of the turn's windows comes from
// their tables: with each text replaced by its entry's name, the windows show
// the names, and none of the full game's words.
class TableWords : public HeadlessGame {
protected:
    void SetUp() override {
        StartHeadless("table_words");
        named_ = FullEdition();
    }
    void TearDown() override {
        SetEdition(FullEdition());
        HeadlessGame::TearDown();
    }
    void ExpectNamesSeen(std::vector<std::string> expected) {
        const Seen seen{gr::testing::Trace()};
        std::vector<std::string> names = NamesDrawn(seen);
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        for (const std::string& word : words_)
            EXPECT_FALSE(seen.Saw(cp866::Cp866ToUtf8(word))) << cp866::Cp866ToUtf8(word);
    }
    // The table's texts replaced by their names, its words kept to be missed.
    template <typename Table>
    void AddNames(Table& table) {
        const std::vector<std::string> words = NameTheTexts(table);
        words_.insert(words_.end(), words.begin(), words.end());
    }
    TEdition named_;
    std::vector<std::string> words_;  // CP866
    Session session_;
};

TEST_F(TableWords, OfThePlayersStatus) {
    AddNames(named_.Status);
    AddNames(named_.Date);
    SetEdition(named_);
    GamePlay p;
    p.status_icon(StatusCommand::Lots).close_window();
    p.status_icon(StatusCommand::History).close_window();
    p.status_icon(StatusCommand::Help).close_window();
    p.status_icon(StatusCommand::SkipWeek).close_window();  // the week's message
    p.close_window();
    p.script().Play();
    TurnScreen(session_).PutInfo();
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
    ExpectNamesSeen({"#Title",       "#YearWord",    "#NameHead",  "#NameTail",  "#City",   "#LivingCost", "#Cash",
                     "#Accounts",    "#Credit",      "#Currency",  "#LotsTitle", "#NoLots", "#ChartTitle", "#CashCurve",
                     "#ProfitCurve", "#CreditCurve", "#LossCurve", "#LotsCurve", "#Help",   "#WeekPassed"});
}

// Weeks that bring a disaster and the crime warning, a fall in the living
// cost, a debt and its countdown, the congratulation; then the final report
// and the final picture.
TEST_F(TableWords, OfTheTurnsWindowsAndTheEnds) {
    AddNames(named_.Turn);
    AddNames(named_.Summary);
    AddNames(named_.Date);
    // The congratulation's title is the word of the message boxes' title too,
    // which is the toolkit's.
    words_.erase(std::find(words_.begin(), words_.end(), "Информация"_cp));
    SetEdition(named_);
    TGameState& g = Game();
    g.Model = "1.dat";  // no letters to run on from the name before it
    GamePlay p;
    for (int k = 0; k < 6; ++k) p.close_window();  // each week's window, and the report
    p.click(layout::kPastPicture);
    p.script().Play();
    g.Agent->Fortune = 2000000;
    g.Notices.push_back({TNotice::Kind::Disaster, "", 1200});
    TurnScreen(session_).Analysis(false);
    ASSERT_NE(CurrentWindow(), &MAIN());
    DeleteWindow();  // the crime warning, left open
    g.Agent->Fortune = 500000;
    TurnScreen(session_).Analysis(false);
    g.Agent->Fortune = 100;
    TurnScreen(session_).Analysis(true);
    TurnScreen(session_).Analysis(true);  // four weeks left
    g.Agent->Fortune = 200000000;
    g.Lev = 3;
    TurnScreen(session_).Analysis(false);
    g.CurYear = SumYear;
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);  // final.txt is written there
    EXPECT_TRUE(TurnScreen(session_).DefineExit());
    std::filesystem::current_path(here);
    TurnScreen(session_).Done();
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
    ExpectNamesSeen({"#DisasterTitle",
                     "#Disaster",
                     "#DisasterValueHead",
                     "#DisasterValueTail",
                     "#CrimeTitle",
                     "#Crime",
                     "#LivingCostHead",
                     "#LivingCostTail",
                     "#DebtHead",
                     "#DebtTail",
                     "#CountdownHead",
                     "#WeeksLeft",
                     "#CongratulationTitle",
                     "#CongratulationHead",
                     "#CongratulationTail",
                     "#Congratulation",
                     "#YearsOverTitle",
                     "#YearWord",
                     "#ModelHead",
                     "#UnderFinalDate",
                     "#FinalTop",
                     "#Name",
                     "#RowEnd",
                     "#UnderName",
                     "#Cash",
                     "#Accounts",
                     "#Credit",
                     "#FinalCurrency",
                     "#AboveTotal",
                     "#Total",
                     "#Bottom",
                     "#AdvertHead",
                     "#AdvertTail"});
}

}  // namespace
