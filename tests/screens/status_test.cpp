// The status screen's rules and the windows of the weekly turn, in process
// on the headless platform.
#include <gtest/gtest.h>
#include <unistd.h>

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
#include "screens/turn_screen.h"
#include "screens/screen_state.h"
#include "screens/status.h"
#include "screens/windows.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/file_bytes.h"
#include "tests/support/play_writer.h"
#include "tests/support/scratch.h"
#include "tests/support/seen.h"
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
    EXPECT_EQ(LotWindowText(0), std::vector<std::string>{"У вас нет лотов"_cp});
    EXPECT_EQ(LotWindowText(2), LotTableHead());  // the one header of every lot table
}

// A game on the headless platform with the main window open.
class TurnWindows : public HeadlessGame {
protected:
    void SetUp() override {
        StartHeadless("turn_windows");
        Game().Agent->Name = "Иван"_cp;
    }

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
    WeeklyTurn(false);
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
    WeeklyTurn(false);
    EXPECT_EQ(CurrentWindow(), &MAIN());  // not again
}

TEST_F(TurnWindows, CongratulationIsHeldUntilClosed) {
    Game().Agent->Fortune = 200000000;
    Game().mlev = true;
    play::Script s;
    s.Key(play::kEsc);
    s.Play();
    WeeklyTurn(false);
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
    EXPECT_FALSE(FinalReport());  // not before the eleventh year is over
    g.CurYear = 11;
    g.CurDay = 0;
    g.Agent->Fortune = 1000;
    g.Agent->LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 10, 500, 0, 1));
    play::Script s;
    s.Screenshot().Key(play::kEsc).Click(layout::kPastPicture.x, layout::kPastPicture.y);  // the report is shot inside the scratch folder
    s.Play();
    std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);
    std::filesystem::remove("final.txt");
    std::ofstream("final.txt") << "old report";
    bool ended = FinalReport();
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
    FinalPicture();
    EXPECT_EQ(video::GetPixel(2, 340), 15);  // the advert line's white background
    seen.trace = gr::testing::Trace();
    ASSERT_FALSE(seen.trace.empty());
    EXPECT_EQ(seen.trace.back(), (gr::TraceEntry{gr::TraceEntry::Kind::Text, 0, 337, 0,
                                                 "  Принимаются заказы на размещение рекламы. т. 233-71-05 "}));
    EXPECT_EQ(g.Agent, nullptr);
    EXPECT_EQ(g.Country, nullptr);
    EXPECT_EQ(g.LotIntCol, nullptr);
}

}  // namespace
