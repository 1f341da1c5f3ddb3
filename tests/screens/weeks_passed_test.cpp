// Weeks that pass outside the street's loop, in the real program from saved
// games of 2001: a week skipped on the status screen leaves the screen as a
// fresh opening shows it, and the week that ends the last year ends the game
// with the final report whether it passed in the status screen or on a
// journey.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "market/world.h"
#include "platform/cp866.h"
#include "screens/trip_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/saved_game_bytes.h"

namespace {

// Ольга's game of 2001 on the day given, with the cash and, in the bank of
// the first city, a credit of the principal at 50 % falling due on dueDay
// (none for principal 0); with grain, a lot of 100 units of Зерно for 3000
// carried. The history is not checked this late.
std::string Game2001(int day, long long cash, long long principal, int dueDay, bool grain = false) {
    SaveBytes b;
    b.Str("default.dat").Int(10).Int(int16_t(day)).Int(int16_t(3600 + day));
    b.Str("Ольга"_cp).Real(cash).Real(principal * 3 / 2).Real(0).Real(0).Real(0).Int(grain ? 1 : 0);
    if (grain) b.Lot(1, "Зерно"_cp, 100, 3000, 180, 1);
    b.Reals(720, 0).Reals(720, 0).Reals(720, 0);
    b.Bool(false).Int(0).Int(0).Real(2000000).Real(principal).Real(0).Int(0).Int(int16_t(dueDay)).Int(10);
    b.Real(20).Real(50);
    for (int city = 1; city < 6; ++city) b.PlainCity(2000000);
    return b.str();
}

// Past the intro, the message of the game read and the status screen it
// opens; then the first week passes.
GamePlay Loaded() {
    GamePlay p;
    p.intro().close_window().close_window();
    return p;
}

bool IsStatusTitle(const std::string& title) { return title.rfind("Ваше состояние на", 0) == 0; }

// The stretches of the trace while a status window was open, from its
// opening to its closing.
std::vector<std::vector<gr::TraceEntry>> StatusSpans(const Seen& seen) {
    std::vector<std::vector<gr::TraceEntry>> spans;
    bool open = false;
    for (const gr::TraceEntry& e : seen.trace) {
        const bool status = e.kind != gr::TraceEntry::Kind::Text && IsStatusTitle(e.text);
        if (status && e.kind == gr::TraceEntry::Kind::Open) {
            spans.emplace_back();
            open = true;
        } else if (status) {
            open = false;
        } else if (open) {
            spans.back().push_back(e);
        }
    }
    return spans;
}

// The texts drawn after the last window over the status window closed.
std::vector<gr::TraceEntry> LastTexts(const std::vector<gr::TraceEntry>& span) {
    std::vector<gr::TraceEntry> out;
    for (const gr::TraceEntry& e : span) {
        if (e.kind == gr::TraceEntry::Kind::Close) out.clear();
        if (e.kind == gr::TraceEntry::Kind::Text) out.push_back(e);
    }
    return out;
}

std::vector<std::string> Lines(std::vector<gr::TraceEntry> texts) {
    std::sort(texts.begin(), texts.end(),
              [](const gr::TraceEntry& a, const gr::TraceEntry& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const gr::TraceEntry& e : texts) out.push_back(e.Line());
    return out;
}

// The week skipped pays a credit of 60000 out of 20000 in cash: the debt
// line, the credit line and the date all change, not the cash alone.
TEST(SkippedWeek, TheStatusScreenShowsWhatAReopenedOneShows) {
    GameDir dir("skipped_week_status");
    dir.Write("SAVE/7.bis", Game2001(85, 20000, 40000, 95));
    GamePlay p = Loaded();
    p.main_icon(StreetCommand::Status).status_icon(StatusCommand::SkipWeek).close_window();  // "Прошла неделя ..."
    p.close_window().close_window();  // the bank's word, the sum repaid
    p.close_window();                 // "У вас нет наличных! ..."
    p.close_window();
    p.main_icon(StreetCommand::Status).close_window();  // the status screen opened again
    p.main_icon(StreetCommand::Exit)
        .icon(layout::kExit.origin(), ExitCommand::End)
        .quest_no(layout::kSaveQuest)
        .click(layout::kPastPicture);
    RunResult r = dir.Run({"/R=3", "7"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.Saw("Вы погасили задолженность по кредиту в 60000.00"));
    const std::vector<std::vector<gr::TraceEntry>> spans = StatusSpans(r);
    ASSERT_EQ(spans.size(), 3u);  // after reading the game, with the skip, reopened
    const std::vector<std::string> reopened = Lines(LastTexts(spans[2]));
    EXPECT_EQ(Lines(LastTexts(spans[1])), reopened);
    auto shows = [&](const std::string& part) {
        return std::any_of(reopened.begin(), reopened.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(shows("     Долг - 40500"));
    EXPECT_TRUE(shows("     Задолженность по кредиту - 0.00"));
}

// December 2001, day 355 after the first week: the next week ends the game,
// wherever it passes; the report is shown, written and followed by the final
// picture, and the program ends in order. A week skipped on the status screen
// ends it at once; a journey is over first: its first week on the way ends
// the year, and the welcome and the risks still come (started with /A, the
// grain is lost on the way) before the report.
TEST(LastWeek, EndsTheGameWhereverItPasses) {
    struct Case {
        const char* name;
        void (*week)(GamePlay&);
        std::vector<std::string> before;  // windows opened before the report, in order
    };
    const Case cases[] = {
        {"skipped",
         [](GamePlay& p) { p.main_icon(StreetCommand::Status).status_icon(StatusCommand::SkipWeek).close_window(); },
         {}},
        {"journey",
         [](GamePlay& p) {
             // From Тамбург to Пенза by plane, two weeks on the way.
             p.main_icon(StreetCommand::Transport);
             p.click(layout::CityPoint(CoorCity[0].x, CoorCity[0].y))
                 .icon(layout::kMap.origin(), MapCommand::Plane)
                 .quest_yes(layout::kQuest);
             p.close_window();  // the welcome
             p.close_window();  // the chronicle of the lost grain
         },
         {"open Добро пожаловать в г. Пенза", "open Криминальная хроника"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDir dir(std::string("last_week_") + c.name);
        dir.Write("SAVE/8.bis", Game2001(350, 250000, 0, 0, true));
        GamePlay p = Loaded();
        c.week(p);
        p.close_window();               // the final report
        p.click(layout::kPastPicture);  // past the final picture
        RunResult r = dir.Run({"/A", "/R=3", "8"}, &p.script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> opened;
        for (const std::string& w : r.Windows())
            if (w.rfind("open ", 0) == 0) opened.push_back(w);
        std::vector<std::string> expected = c.before;
        expected.push_back("open Прошло 10 лет...");
        const auto at = std::search(opened.begin(), opened.end(), expected.begin(), expected.end());
        std::string list;
        for (const std::string& w : opened) list += "\n  " + w;
        EXPECT_NE(at, opened.end()) << "windows opened:" << list;
        EXPECT_EQ(r.Saw("У Вас утерян не застрахованный товар"), !c.before.empty());
        EXPECT_TRUE(r.Saw("│ Бизнесмен Ольга"));
        EXPECT_TRUE(r.Saw("Принимаются заказы на размещение рекламы."));
        if (!dir.Exists("final.txt")) {
            ADD_FAILURE() << "no final.txt";
            continue;
        }
        EXPECT_NE(dir.Read("final.txt").find(" январь 2002 года"_cp), std::string::npos);
    }
}

// A click on a street icon leaves the bank and acts on the street once the
// week is over: the week's messages and the status screen its debt opens
// come between, and each waits for the player (the click is not taken again
// by them, closing them unseen). The credit of 60000 falls due that week,
// with 20000 in cash.
TEST(HandedOnClick, WaitsBehindTheWeeksMessages) {
    GameDir dir("handed_on_click");
    dir.Write("SAVE/7.bis", Game2001(85, 20000, 40000, 95));
    GamePlay p = Loaded();
    p.main_icon(StreetCommand::Bank).main_icon(StreetCommand::Status);  // the bank, left by the status icon
    p.close_window().close_window().close_window();                     // the bank's word, the sum repaid, the debt
    p.close_window();                                                   // the status screen the debt opens
    RunResult r = dir.Run({"/R=3", "7"}, &p.script());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> windows = r.Windows();
    const auto left = std::find(windows.begin(), windows.end(), "close Банк");
    ASSERT_NE(left, windows.end());
    const std::string status = "Ваше состояние на апрель 2001 года";
    EXPECT_EQ(std::vector<std::string>(left + 1, windows.end()),
              (std::vector<std::string>{"open Информация", "close Информация", "open Информация", "close Информация",
                                        "open Информация", "close Информация", "open " + status, "close " + status,
                                        "open " + status}));
    EXPECT_TRUE(r.Saw("Вам надо внести 60000.00 монет"));
    EXPECT_TRUE(r.Saw("Вы погасили задолженность по кредиту в 60000.00"));
    EXPECT_TRUE(r.Saw("У вас нет наличных! Ваш долг составляет 40500.00 монет."));
}

// The same week in an English game: the bank's notice of the credit due,
// the sum repaid and the debt are the English edition's.
TEST(HandedOnClick, TheWeeksMessagesAreEnglishInAnEnglishGame) {
    GameDir dir("handed_on_click_english");
    dir.Write("SAVE/7.bis", Game2001(85, 20000, 40000, 95));
    GamePlay p = Loaded();
    p.main_icon(StreetCommand::Bank).main_icon(StreetCommand::Status);
    p.close_window().close_window().close_window().close_window();
    RunResult r = dir.Run({"/R=3", "/L=EN", "7"}, &p.script());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_TRUE(r.Saw("You must pay in 60000.00 coins for the credit taken in Penza"));
    EXPECT_TRUE(r.Saw("You have repaid a credit debt of 60000.00 coins."));
    EXPECT_TRUE(r.Saw("You have no cash! Your debt is 40500.00 coins."));
}

// A debt that starts on the way runs out on the way: a car journey of six
// weeks with 100 left after the fare, the countdown from the first week, and
// the game is lost in the sixth, before the journey is over.
TEST(LastWeek, ADebtRunsOutOnAJourney) {
    GameDir dir("debt_on_journey");
    // Тамбург to Пенза by car: a fare of 2 * 3 * 287 = 1722.
    dir.Write("SAVE/9.bis", Game2001(100, 1722 + 100, 0, 0));
    GamePlay p = Loaded();
    p.main_icon(StreetCommand::Transport);
    p.click(layout::CityPoint(CoorCity[0].x, CoorCity[0].y))
        .icon(layout::kMap.origin(), MapCommand::Car)
        .quest_yes(layout::kQuest);
    p.close_window().close_window();  // the debt, and the status screen it opens
    p.close_window().close_window();  // four weeks left, three
    p.close_window();                 // the welcome in Пенза
    p.close_window().close_window();  // two weeks left, one
    p.click(layout::kPastPicture);    // past the end picture
    p.close_window();                 // the status screen once more
    p.click(layout::kPastPicture);    // past the final picture
    RunResult r = dir.Run({"/R=3", "9"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.Saw("Срок выплаты долга истекает через 1 неделю"));
    EXPECT_TRUE(r.Saw("Принимаются заказы на размещение рекламы."));
    EXPECT_FALSE(dir.Exists("final.txt"));
}

}  // namespace
