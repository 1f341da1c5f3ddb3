// torv-demo as a visitor meets it, headless: DEMO.REC played to its end and
// the street handed over with a word, the line that says a recording plays,
// a click handing over at once, Esc ending the playback, keys dropped during it,
// live input at once without a recording, the fixed credit, and the demo's
// saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cp866.h"
#include "screens/bank_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// The demo's game directory; keep = false drops the recorded play.
GameDir DemoDir(const std::string& name, bool keepRecording) {
    GameDir dir(name);
    dir.UseProgram("torv-demo");
    if (!keepRecording) dir.Remove("DEMO.REC");
    return dir;
}

int Count(const std::vector<std::string>& v, const std::string& s) { return int(std::count(v.begin(), v.end(), s)); }

// Whatever seed the command line names, the recording plays in the world it
// was recorded in (its header's /R=1), so that its clicks find its lots.
TEST(DemoRun, TheRecordingPlaysToItsEndAndLeavesTheVisitorOnTheStreet) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"/R=5"}}) {
        SCOPED_TRACE(args.empty() ? "no seed" : args[0]);
        GameDir dir = DemoDir("demo_rec_whole", true);
        // Enter, which live is a press, in the middle of the playback: dropped.
        play::Script s;
        s.Key(play::kEnter, 40000).Key(play::kDel, 30000);
        RunResult r = dir.Run(args, &s);
        // Under /NOVIDEO the end of all input ends the program: the visitor's turn.
        EXPECT_EQ(r.exitCode, 3) << r.err;
        EXPECT_TRUE(r.Saw("Поздравляем Вас, Копилов Р.Д.!"));
        EXPECT_TRUE(r.Saw("Вам предоставлен кредит в 100000 монет,"));
        EXPECT_TRUE(r.Saw("Вы имеете 199500.00 наличных денег "));
        EXPECT_TRUE(r.Saw("Медикаменты  │     337│     82│        27608"));
        EXPECT_TRUE(r.Saw("Мы рады приветствовать Вас в г.Тамбург"));
        EXPECT_TRUE(r.Saw("Вы хотите продать партию по 672.51 за шт. ?"));
        // Every window the play opened is closed again: only the street is left.
        const std::vector<std::string> w = r.Windows();
        const std::pair<const char*, int> visits[] = {{"Банк", 1},
                                                      {"Биржа", 2},
                                                      {"Ваши товары", 1},
                                                      {"Ваше состояние за прошедшее время", 1},
                                                      {"Выберите город и тип транспорта", 1},
                                                      {"Анализ. 1000 монет за один товар", 1}};
        for (const auto& [title, times] : visits) {
            EXPECT_EQ(Count(w, std::string("open ") + title), times) << title;
            EXPECT_EQ(Count(w, std::string("close ") + title), times) << title;
        }
        const int opened =
            int(std::count_if(w.begin(), w.end(), [](const std::string& e) { return e.rfind("open ", 0) == 0; }));
        const int closed =
            int(std::count_if(w.begin(), w.end(), [](const std::string& e) { return e.rfind("close ", 0) == 0; }));
        // The main window, and the message that hands the game over, at the
        // moment the recording has played out.
        EXPECT_EQ(opened, closed + 2);
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[w.size() - 2], "close Анализ. 1000 монет за один товар");
        EXPECT_EQ(w.back(), "open Информация");
        EXPECT_EQ(r.TextsIn("Информация").back(), "  Запись окончена. Дальше играете Вы сами!");
    }
}

// In English the recording plays the same game to its end: the windows
// open and close in the Russian playback's order; its fixed player, the
// bank's letter and the hand-over are English, and no text or window of the
// whole play holds a Cyrillic letter. In both languages every text stays
// inside its window, narrower as the demo's question box is than the full
// game's.
TEST(DemoRun, TheRecordingPlaysToItsEndInEnglish) {
    auto shape = [](const RunResult& r) {
        std::vector<std::string> kinds;
        for (const std::string& w : r.Windows()) kinds.push_back(w.substr(0, w.find(' ')));
        return kinds;
    };
    GameDir dir = DemoDir("demo_rec_english", true);
    dir.SetEnvironment("TORV_OVERFLOWS=overflows.txt");
    const RunResult russian = dir.Run({"/NOVIDEO"});
    const RunResult r = dir.Run({"/NOVIDEO", "/L=EN"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(shape(r), shape(russian));
    EXPECT_TRUE(r.Saw("Congratulations, Kopilov R.D.!"));
    EXPECT_TRUE(r.Saw("You have been granted a credit of 100000 coins;"));
    EXPECT_TRUE(r.Saw("in 12 months you must return this"));
    EXPECT_TRUE(r.Saw("sum and interest of 78000 coins."));
    ASSERT_FALSE(r.Windows().empty());
    EXPECT_EQ(r.Windows().back(), "open Information");
    ASSERT_FALSE(r.TextsIn("Information").empty());
    EXPECT_EQ(r.TextsIn("Information").back(), "  The recording is over. Now you play on your own!");
    EXPECT_EQ(r.Cyrillic(), std::vector<std::string>{});
    EXPECT_EQ(dir.Exists("overflows.txt") ? dir.Read("overflows.txt") : "", "");
}

TEST(DemoRun, EscEndsTheProgramAtOnce) {
    GameDir dir = DemoDir("demo_rec_esc", true);
    play::Script s;
    s.Key(play::kEsc, 20000);
    RunResult r = dir.Run({}, &s);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.Saw("Поздравляем Вас, Копилов Р.Д.!"));
    EXPECT_FALSE(r.Saw("Медикаменты"));  // the exchange never came
}

// The yellow of the line that says the recording plays, in the row of its
// letters on the street's bottom band.
int PlayingLinePixels(const std::string& shot) {
    const Shot s = LoadShot(shot);
    int n = 0;
    for (int x = 0; x < 640; ++x)
        for (int y = 337; y < 349; ++y) n += s.At(x, y) == 0xFFFF00;
    return n;
}

// While the recording plays a line under the street's adverts says so and
// how to leave it; a click hands the game over at once, as the recording's
// end would: the rest of the recording is dropped (its exchange never comes),
// the line goes, the hand-over is announced and the visitor plays on live.
TEST(DemoRun, AClickHandsTheGameOverAtOnce) {
    GameDir dir = DemoDir("demo_rec_click", true);
    play::Script s;
    s.Screenshot(12000).Click(600, 300, 8000).Key(play::kEsc, 500);  // the hand-over's message closed
    s.Screenshot(500);
    s.Click(wm::IconPoint(layout::kMain.origin(), static_cast<int>(StreetCommand::Status)), 500);
    RunResult r = dir.Run({}, &s);
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> playing = r.Texts("Демонстрация - щелчок: играть самому, Esc - выход");
    EXPECT_EQ(playing.size(), 1u);
    ASSERT_FALSE(r.trace.empty());
    EXPECT_EQ(r.trace.front().Line(), "text 124 337 14 Демонстрация - щелчок: играть самому, Esc - выход");
    EXPECT_TRUE(r.Saw("Поздравляем Вас, Копилов Р.Д.!"));
    EXPECT_FALSE(r.Saw("Медикаменты"));
    EXPECT_EQ(r.TextsIn("Информация").back(), "  Запись окончена. Дальше играете Вы сами!");
    EXPECT_EQ(Count(r.Windows(), "open Ваше состояние на январь 1991-го года"), 1);
    ASSERT_EQ(r.screenshots.size(), 2u);
    EXPECT_GT(PlayingLinePixels(r.screenshots[0]), 300);  // on the street, as the recording plays
    EXPECT_EQ(PlayingLinePixels(r.screenshots[1]), 0);    // gone with it
}

// Without a recording, or with only its header, the visitor plays at once.
TEST(DemoRun, NoRecordsMeansLiveInput) {
    for (const char* rec : {"", "Torvel demo /R=1\n"}) {
        GameDir dir = DemoDir("demo_rec_live", false);
        if (*rec) dir.Write("DEMO.REC", rec);
        GamePlay p;
        p.intro().close_window();
        p.main_icon(StreetCommand::Status).close_window();
        RunResult r = dir.Run({}, &p.script());
        EXPECT_EQ(r.exitCode, 3) << rec;
        EXPECT_TRUE(r.Saw("Поздравляем Вас, Копилов Р.Д.!")) << rec;
        EXPECT_EQ(Count(r.Windows(), "close Ваше состояние на январь 1991-го года"), 1) << rec;
    }
}

// torv-demo headless with only the given DEMO.REC for input.
RunResult PlayOnly(const std::string& name, const std::string& recording) {
    GameDir dir = DemoDir(name, false);
    dir.Write("DEMO.REC", recording);
    return dir.Run({"/NOVIDEO"});
}

struct RecordingCase {
    const char* recording;
    bool greeted, bankEntered;
};

// One recorded press passes the intro. A value that is not a number ends the
// playback after its record (which still moves the cursor): the bank recorded
// after it is never entered.
TEST(DemoRun, TheRecordDrivesTheGameUntilABadNumber) {
    const RecordingCase cases[] = {
        {"one press\n100 100 513 500\n", true, false},
        {"h\n320 175 513 0\n133 135 513 0\n239 25 513 0\n", true, true},
        {"h\n320 175 513 0\n133 135 513x 0\n239 25 513 0\n", true, false},
        {"h\n320 175 51.3 0\n", false, false},
    };
    for (const RecordingCase& c : cases) {
        RunResult r = PlayOnly("demo_rec_drives", c.recording);
        EXPECT_EQ(r.exitCode, 3) << c.recording << r.err;
        EXPECT_EQ(r.Saw("Поздравляем Вас, Копилов Р.Д.!"), c.greeted) << c.recording;
        EXPECT_EQ(Count(r.Windows(), "open Банк"), c.bankEntered ? 1 : 0) << c.recording;
    }
}

// Withdrawal, deposit and the currency ask nothing and move nothing; each
// says that the full edition has them.
TEST(DemoBank, TwoCreditsAddTwoHundredThousandAndTheOtherOperationsDoNothing) {
    GameDir dir = DemoDir("demo_credit", false);
    GamePlay p;
    p.intro().close_window();
    p.main_icon(StreetCommand::Bank);
    for (BankCommand c :
         {BankCommand::Withdraw, BankCommand::Deposit, BankCommand::BuyCurrency, BankCommand::SellCurrency})
        p.icon(layout::kBuilding.origin(), c).close_window();
    for (int n = 0; n < 2; ++n) p.icon(layout::kBuilding.origin(), BankCommand::Credit).close_window();
    p.close_window();  // the week passes
    p.report_and_end('5');
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.Windows(), "open Информация"), 7);  // the last names the report's file
    EXPECT_EQ(Count(r.TextsIn("Информация"), "  Счета и валюта есть только в полной версии игры."), 4);
    EXPECT_FALSE(r.Saw("Какую сумму"));
    const std::string report = dir.Read("5.txt");
    // 100000 and two loans, less a week's living cost; each loan owed with its 78000.
    EXPECT_NE(report.find("│ Наличных денег            │ 299500            │"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("│ Задолженность по кредиту  │ 356000            │"_cp), std::string::npos) << report;
}

TEST(DemoSaves, ADemoGameRestoresInTheDemoOnlyAndTheFullGameRefusesIt) {
    GameDir dir = DemoDir("demo_saves", false);
    GamePlay p;
    p.intro().close_window();
    p.main_icon(StreetCommand::Bank)
        .icon(layout::kBuilding.origin(), BankCommand::Credit)
        .close_window()
        .close_window();  // a loan, a week
    p.main_icon(StreetCommand::Exit)
        .icon(layout::kExit.origin(), ExitCommand::Save)
        .type("7")
        .key(play::kEnter)
        .close_window();
    p.close_window().close_window();
    RunResult saved = dir.Run({"/R=1"}, &p.script());
    ASSERT_TRUE(saved.Saw(" Игра записана успешно")) << saved.err;
    EXPECT_FALSE(saved.Saw(" Игра записана успешно."));
    // The records end after the player; our block follows them.
    EXPECT_EQ(dir.Read("SAVE/7.bis").substr(1u + 11 + 6 + 1 + 12 + 5 * 6 + 2 + 3 * 720 * 6, 6), "TORVEL");

    // Restored from the command line: the status screen shows the player's
    // loan and cash, not a new game's.
    GamePlay again;
    again.intro().close_window();
    RunResult restored = dir.Run({"/R=1", "7"}, &again.script());
    EXPECT_TRUE(restored.Saw("  Игра восстановлена успешно"));
    EXPECT_FALSE(restored.Saw("Поздравляем"));
    EXPECT_EQ(
        restored.TextsIn("Ваше состояние на январь 1991-го года"),
        (std::vector<std::string>{"Ваше состояние на январь 1991-го года", "     Копилов Р.Д.,",
                                  "     Вы находитесь в городе Б. Банкировка", "     Стоимость жизни - 500",
                                  "     Наличных денег - 199500", "     На счетах - 0.00",
                                  "     Задолженность по кредиту - 178000.00", " ", "     В твердой валюте - 0"}));

    dir.UseProgram("torv");
    RunResult full = dir.Run({"/R=1", "7"}, &again.script());
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.Saw("Нет доступа к записанной игре."));
}

}  // namespace
