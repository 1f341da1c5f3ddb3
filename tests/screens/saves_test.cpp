// Saved games as a player meets them: saved from the exit menu and loaded
// from the command line, a game of the last weeks of 2001 loaded and played
// to its final report, Cyrillic names of models and games, and the files
// refused.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "market/world.h"
#include "platform/cp866.h"
#include "screens/bank_screen.h"
#include "screens/monitor.h"
#include "screens/trip_screen.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/saved_game_bytes.h"

namespace {

void ExitMenuIcon(GamePlay& p, ExitCommand c) { p.icon(layout::kExit.origin(), c); }

// The exit menu's report to the file number.txt.
void Report(GamePlay& p, const std::string& number) {
    ExitMenuIcon(p, ExitCommand::Report);
    p.type(number).key(play::kEnter);
}

// Saves from the open exit menu as game number.
void Save(GamePlay& p, const std::string& number) {
    ExitMenuIcon(p, ExitCommand::Save);
    p.type(number).key(play::kEnter);
    p.close_window();  // " Игра записана успешно." or the error
}

// Ends the game from the open exit menu; saved: no question is asked.
void End(GamePlay& p, bool saved) {
    ExitMenuIcon(p, ExitCommand::End);
    if (!saved) p.quest_no(layout::kSaveQuest);
    p.click(layout::kPastPicture);  // past the final picture
}

// Past the intro, the message of a game read and the status screen shown.
GamePlay Loaded() {
    GamePlay p;
    p.intro().close_window().close_window();
    return p;
}

// A game of Иван two weeks on the exchange in, saved as 12 (report 1.txt).
RunResult SaveGame12(const GameDir& dir) {
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange).close_window();
    p.main_icon(StreetCommand::Exchange).close_window();
    p.main_icon(StreetCommand::Exit);
    Report(p, "1");
    Save(p, "12");
    End(p, true);
    return dir.Run({"/R=1"}, &p.script());
}

TEST(SavedGame, SavedFromTheExitMenuAndLoadedFromTheCommandLine) {
    GameDir dir("save_load");
    RunResult first = SaveGame12(dir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(dir.Exists("SAVE/12.bis"));
    const std::string bytes = dir.Read("SAVE/12.bis");
    EXPECT_EQ(bytes.substr(0, 18), SaveBytes().Str("default.dat").Int(0).Int(15).Int(15).str());
    EXPECT_FALSE(dir.Exists("SAVE/~torv.tmp"));
    const std::vector<std::string> before = TextLines(dir.Read("1.txt"));
    ASSERT_EQ(before.size(), 12u);
    EXPECT_EQ(before[5], "│ Наличных денег            │ 99000             │"_cp);

    // Another seed: only the file can bring back Иван's name and money.
    GamePlay p = Loaded();
    p.main_icon(StreetCommand::Exit);
    Report(p, "2");
    End(p, false);
    RunResult second = dir.Run({"/R=2", "12.bis"}, &p.script());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> after = TextLines(dir.Read("2.txt"));
    ASSERT_EQ(after.size(), 12u);
    EXPECT_EQ(after[1], before[1]);  // January 1991: day 15, a week on
    EXPECT_EQ(after[3], "│ Бизнесмен Иван                                │"_cp);
    EXPECT_EQ(after[5], before[5]);  // the living cost was added in advance
    EXPECT_EQ(after[10], before[10]);
}

// Late in 2001: read, then the first turn ends the eleventh year.
TEST(SavedGame, AGameOfLate2001GoesOnToTheFinalReport) {
    GameDir dir("late_2001");
    SaveBytes b;
    b.Str("default.dat").Int(10).Int(355).Int(3955);
    b.Str("Ольга"_cp).Real(250000).Real(0).Real(40000).Real(0).Real(0).Int(0);
    b.Reals(720, 0).Reals(720, 0).Reals(720, 0);  // index 791 lies beyond the file
    for (int city = 0; city < 6; ++city) b.PlainCity(2000000, city == 2 ? 40000 : 0);
    dir.Write("SAVE/5.bis", b.str());
    GamePlay p = Loaded();
    p.close_window();               // the final report
    p.click(layout::kPastPicture);  // past the final picture
    RunResult r = dir.Run({"5"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(dir.Exists("final.txt"));
    const std::string report = dir.Read("final.txt");
    EXPECT_NE(report.find(" январь 2002 года"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("Ольга"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("250500"), std::string::npos) << report;  // with the living cost in advance
}

// The terminal hands over UTF-8; the game works in CP866 from the start, so
// the model's and the game's names open their files and read rightly in
// every message. The platform's own keys are not the game's.
TEST(CommandLine, ArgumentsArriveInTheGamesCodePage) {
    std::string words[] = {"torv", "/M=модель.dat", "/NOVIDEO", "/PLAY=игра.txt", "игра.bis"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data()};
    EXPECT_EQ(GameArguments(5, argv), (std::vector<std::string>{"/M=модель.dat"_cp, "игра.bis"_cp}));
}

TEST(SavedGame, CyrillicNamesOfModelAndGameOnTheCommandLine) {
    GameDir dir("cyrillic_names");
    dir.Write("TASK/модель.dat", dir.Read("TASK/default.dat"));
    GamePlay p;
    p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Exit);
    Report(p, "3");
    Save(p, "3");
    End(p, true);
    RunResult first = dir.Run({"/R=1", "/M=модель.dat"}, &p.script());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> lines = TextLines(dir.Read("3.txt"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], " январь 1991 года, модель - модель.dat"_cp);
    EXPECT_EQ(dir.Read("SAVE/3.bis").substr(0, 11), SaveBytes().Str("модель.dat"_cp).str());

    std::filesystem::rename(dir.path() + "/SAVE/3.bis", dir.path() + "/SAVE/игра.bis");
    GamePlay q = Loaded();
    q.main_icon(StreetCommand::Exit);
    Report(q, "4");
    End(q, false);
    RunResult second = dir.Run({"/M=модель.dat", "игра"}, &q.script());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> again = TextLines(dir.Read("4.txt"));
    ASSERT_EQ(again.size(), 12u);
    EXPECT_EQ(again[1], lines[1]);
    EXPECT_EQ(again[3], lines[3]);

    // Under the default model the game is refused with the "Ошибка" window.
    GamePlay r;
    r.intro().close_window();
    RunResult refused = dir.Run({"игра"}, &r.script());
    EXPECT_EQ(refused.exitCode, 1);
}

// The map opened and closed before a city was chosen leaves the map's city
// at -1, as the block of the save records it: the game saved so loads, one
// written by an earlier build (Иван of /R=1, kept as it was written) from
// the command line and from the exit menu, and one written now.
TEST(SavedGame, AGameSavedAfterTheMapWasClosedLoads) {
    GameDir dir("map_closed");
    dir.Write("SAVE/7.bis",
              ReadWholeFile(std::filesystem::path(TORV_SOURCE_DIR) / "tests/fuzz/corpus/save/map_closed.bis"));
    // The message of a game read, then the player's status screen.
    auto readBack = [](const RunResult& r, const std::string& player) {
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.Saw("Игра восстановлена успешно."));
        EXPECT_TRUE(r.Saw("     " + player + ","));
    };

    GamePlay cmd = Loaded();
    cmd.main_icon(StreetCommand::Exit);
    End(cmd, false);
    readBack(dir.Run({"7"}, &cmd.script()), "Иван");

    GamePlay menu;
    menu.new_game("Петр"_cp).close_window().main_icon(StreetCommand::Exit);
    ExitMenuIcon(menu, ExitCommand::Load);
    menu.quest_yes(layout::kQuest).type("7").key(play::kEnter);
    menu.close_window().close_window();  // the message, the status screen
    menu.main_icon(StreetCommand::Exit);
    End(menu, false);
    readBack(dir.Run({"/R=3"}, &menu.script()), "Иван");

    GamePlay save;
    save.new_game("Ольга"_cp).close_window();
    save.main_icon(StreetCommand::Transport).close_window();  // the map, closed at once
    save.main_icon(StreetCommand::Exit);
    Save(save, "8");
    End(save, true);
    ASSERT_EQ(dir.Run({"/R=2"}, &save.script()).exitCode, 0);
    GamePlay load = Loaded();
    load.main_icon(StreetCommand::Exit);
    End(load, false);
    readBack(dir.Run({"8"}, &load.script()), "Ольга");
}

// A model in a folder of TASK is played by /M= and written into the save as
// given: the game's own save loads under it, with either separator.
TEST(SavedGame, AGameOfAModelInAFolderOfTaskLoads) {
    GameDir dir("model_in_folder");
    std::filesystem::create_directories(dir.path() + "/TASK/sub");
    dir.Write("TASK/sub/x.dat", dir.Read("TASK/default.dat"));
    for (const std::string model : {"sub\\x.dat", "sub/x.dat"}) {
        SCOPED_TRACE(model);
        GamePlay p;
        p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Exit);
        Save(p, "9");
        End(p, true);
        ASSERT_EQ(dir.Run({"/R=1", "/M=" + model}, &p.script()).exitCode, 0);
        EXPECT_EQ(dir.Read("SAVE/9.bis").substr(0, 10), SaveBytes().Str(model).str());
        GamePlay q = Loaded();
        q.main_icon(StreetCommand::Exit);
        End(q, false);
        RunResult r = dir.Run({"/M=" + model, "9"}, &q.script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.Saw("Игра восстановлена успешно."));
        EXPECT_FALSE(r.Saw("Извините, системные данные"));
    }
}

// A fast typist: the number typed at once after the click that opens its
// box (no pause at all, or a few milliseconds a key) arrives whole, for the
// save and for the load.
TEST(SavedGame, ANumberTypedAtOnceAfterTheClickArrivesWhole) {
    GameDir dir("fast_numbers");
    auto number = [](GamePlay& p, int pause) {
        for (uint16_t key : {uint16_t(0x0635), uint16_t(0x0837), play::kEnter}) p.raw().Key(key, pause);  // 5 7
    };
    for (int pause : {0, 3}) {
        SCOPED_TRACE(pause);
        dir.Remove("SAVE/57.bis");
        GamePlay p;
        p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Exit);
        ExitMenuIcon(p, ExitCommand::Save);
        number(p, pause);
        p.close_window();  // " Игра записана успешно."
        ExitMenuIcon(p, ExitCommand::Load);
        p.quest_yes(layout::kQuest);
        number(p, pause);
        p.close_window().close_window();  // the message, the status screen
        p.main_icon(StreetCommand::Exit);
        End(p, false);  // a new exit menu: not saved there
        RunResult r = dir.Run({"/R=1"}, &p.script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(dir.Exists("SAVE/57.bis"));
        EXPECT_TRUE(r.Saw("Игра восстановлена успешно."));
    }
}

// Under a limit on file sizes a save fails as on a full disk: the game's
// message, the game on disk as it was, no file left behind, and the game
// plays on to its end (which asks again, as nothing was saved).
TEST(SavedGame, ASavePastAFileSizeLimitIsNotSavedAndTheGamePlaysOn) {
    GameDir dir("size_limit");
    dir.Write("SAVE/4.bis", "old game");
    GamePlay p;
    p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Exit);
    Save(p, "4");
    End(p, false);
    ChildResult c = RunInChild([&](const ChildOutput& out) {
        // Above what the trace of this game takes, below a saved game.
        rlimit lim{12000, 12000};
        setrlimit(RLIMIT_FSIZE, &lim);
        RunResult r = dir.Run({"/R=1"}, &p.script());
        out("exit " + std::to_string(r.exitCode) + (r.Saw("Ошибка. Игра не записана.") ? ", not saved" : "") + "\n");
        return 0;
    });
    EXPECT_EQ(c.out, "exit 0, not saved\n");
    EXPECT_EQ(dir.Read("SAVE/4.bis"), "old game");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/SAVE"))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"4.bis"});
}

// Files that cannot be used end a start-up from the command line with exit
// code 1: missing, cut short, of a year after the game (which once loaded and
// ran on for ever), and altered (the cash changed alone, a model name that
// leads out of TASK).
TEST(SavedGame, UnreadableAndAlteredFilesEndTheStartUp) {
    GameDir dir("refused_files");
    ASSERT_EQ(SaveGame12(dir).exitCode, 0);
    const std::string good = dir.Read("SAVE/12.bis");
    std::string altered = good;
    const std::size_t cash = 12 + 6 + 5;  // model, date, "Иван"
    altered[cash + 1] = char(altered[cash + 1] ^ 1);
    dir.Write("SAVE/20.bis", good.substr(0, good.size() - 3));
    dir.Write("SAVE/21.bis", altered);
    dir.Write("SAVE/22.bis",
              good.substr(0, 12) + SaveBytes().Int(12).Int(15).Int(12 * 360 + 15).str() + good.substr(18));
    dir.Write("SAVE/23.bis", SaveBytes().Str("../default.dat").str() + good.substr(12));
    const std::string noAccess = "Нет доступа к записанной игре.";
    const std::string altered_ = "Извините, системные данные в этом файле изменены...";
    struct Case {
        const char* game;
        const std::string& message;
        bool finalPicture;  // the altered game ends through the final picture
    } cases[] = {{"19", noAccess, false},
                 {"20", noAccess, false},
                 {"21", altered_, true},
                 {"22", noAccess, false},
                 {"23", altered_, true}};
    for (const Case& c : cases) {
        GamePlay p;
        p.intro().close_window();  // the message
        if (c.finalPicture) p.click(layout::kPastPicture);
        RunResult r = dir.Run({c.game}, &p.script(), 60);
        EXPECT_EQ(r.exitCode, 1) << c.game;
        EXPECT_TRUE(r.Saw(c.message)) << c.game;
    }
}

// Saved in Тамбург at the street's first view, loaded from the command line
// by a program whose new game starts elsewhere: the player is in Тамбург, and
// the click on the first view's building enters its bank.
TEST(SavedGame, TheCityAndTheStreetComeBackWithTheGame) {
    GameDir dir("city_kept");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Transport);  // Тамбург by train
    p.click(layout::CityPoint(CoorCity[1].x, CoorCity[1].y))
        .icon(layout::kMap.origin(), MapCommand::Train)
        .quest_yes(layout::kQuest)
        .close_window();
    p.main_icon(StreetCommand::WalkRight).main_icon(StreetCommand::WalkRight);  // from view 5 to 6 and on to 1
    p.main_icon(StreetCommand::Exit);
    Save(p, "5");
    End(p, true);
    RunResult first = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(first.Saw("Добро пожаловать в г. Тамбург"));

    GamePlay q = Loaded();
    q.click(layout::kBankHouse.centre()).close_window();  // the bank of view 1
    q.main_icon(StreetCommand::Exit);
    End(q, false);
    RunResult second = dir.Run({"/R=2", "5"}, &q.script());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(second.Saw("     Вы находитесь в городе Тамбург"));
    const std::vector<std::string> windows = second.Windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), "open Банк"), windows.end());
}

// A debt countdown runs out in the same week whether the game was saved and
// read back on the way or not: the whole inheritance deposited, the living
// cost drives the cash below 0, and each week is one visit to the exchange.
TEST(SavedGame, ADebtCountdownRunsOutInTheSameWeekAfterASaveAndLoad) {
    GameDir dir("countdown_kept");
    auto into_debt = [](GamePlay& p) {
        p.new_game("Иван"_cp).close_window();
        p.main_icon(StreetCommand::Bank)
            .icon(layout::kBuilding.origin(), BankCommand::Deposit)
            .type("100000")
            .key(play::kEnter)
            .close_window();
        p.close_window();                 // the bank: the week is used up
        p.close_window().close_window();  // "У вас нет наличных! ...", the status screen
    };
    auto weeks = [](GamePlay& p, int n) {
        for (int k = 0; k < n; ++k)
            p.main_icon(StreetCommand::Exchange).close_window().close_window();  // the exchange, the warning
    };
    auto lost = [](GamePlay& p) {
        p.main_icon(StreetCommand::Exchange).close_window();
        p.click(layout::kPastPicture)
            .close_window()
            .click(layout::kPastPicture);  // the end picture, the status screen, the final picture
    };
    const std::string warning = "Срок выплаты долга истекает через ";

    GamePlay straight;
    into_debt(straight);
    weeks(straight, 4);
    lost(straight);
    RunResult a = dir.Run({"/R=1"}, &straight.script());
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.Texts(warning), (std::vector<std::string>{warning + "4 недели", warning + "3 недели",
                                                          warning + "2 недели", warning + "1 неделю"}));

    GamePlay saving;
    into_debt(saving);
    weeks(saving, 2);
    saving.main_icon(StreetCommand::Exit);
    Save(saving, "6");
    End(saving, true);
    ASSERT_EQ(dir.Run({"/R=1"}, &saving.script()).exitCode, 0);
    // Read back: the first turn is the saved game's next week.
    GamePlay loaded = Loaded();
    loaded.close_window();  // the warning of that week
    weeks(loaded, 1);
    lost(loaded);
    RunResult b = dir.Run({"/R=1", "6"}, &loaded.script());
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(b.Texts(warning), (std::vector<std::string>{warning + "2 недели", warning + "1 неделю"}));
    EXPECT_FALSE(b.Saw("У вас нет наличных!"));  // no countdown started afresh
    // Both games end on the status screen of the same date.
    const std::string lastWeek = "Ваше состояние на февраль 1991 года";
    EXPECT_EQ(a.Texts("Ваше состояние на").back(), lastWeek);
    EXPECT_EQ(b.Texts("Ваше состояние на").back(), lastWeek);
}

// In the exit menu: a file cut short is refused and the running game stays
// as it was; a save that cannot be written leaves the game unsaved (the end
// asks again); a good file replaces the running game.
TEST(SavedGame, LoadingAndSavingFromTheExitMenu) {
    GameDir dir("exit_menu_load");
    ASSERT_EQ(SaveGame12(dir).exitCode, 0);
    const std::string good = dir.Read("SAVE/12.bis");
    dir.Write("SAVE/20.bis", good.substr(0, good.size() - 3));
    std::filesystem::create_directory(dir.path() + "/SAVE/13.bis");

    GamePlay p;
    p.new_game("Петр"_cp).close_window().main_icon(StreetCommand::Exit);
    ExitMenuIcon(p, ExitCommand::Load);
    p.quest_yes(layout::kQuest).type("20").key(play::kEnter);
    p.close_window();  // "Нет доступа к записанной игре."
    Report(p, "5");    // the menu is still open
    Save(p, "13");     // "Ошибка. Игра не записана."
    ExitMenuIcon(p, ExitCommand::Load);
    p.quest_yes(layout::kQuest).type("12").key(play::kEnter);
    p.close_window().close_window();  // the message, the status screen
    p.main_icon(StreetCommand::Exit);
    Report(p, "6");
    ExitMenuIcon(p, ExitCommand::End);
    p.quest_yes(layout::kSaveQuest).type("14").key(play::kEnter).close_window();  // asked: not saved yet
    p.click(layout::kPastPicture);
    RunResult r = dir.Run({"/R=3"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;

    const std::vector<std::string> kept = TextLines(dir.Read("5.txt"));
    ASSERT_EQ(kept.size(), 12u);
    EXPECT_EQ(kept[3], "│ Бизнесмен Петр                                │"_cp);
    EXPECT_EQ(kept[5], "│ Наличных денег            │ 100000            │"_cp);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/SAVE/13.bis"));
    const std::vector<std::string> loaded = TextLines(dir.Read("6.txt"));
    ASSERT_EQ(loaded.size(), 12u);
    EXPECT_EQ(loaded[3], "│ Бизнесмен Иван                                │"_cp);
    EXPECT_EQ(loaded[5], "│ Наличных денег            │ 99000             │"_cp);
    ASSERT_TRUE(dir.Exists("SAVE/14.bis"));

    // Under the loaded game's status the menu shows the loaded game's total
    // (as the menu opened afterwards does), not the running game's.
    std::vector<std::string> totals;
    for (const gr::TraceEntry& e : r.trace) {
        if (e.kind == gr::TraceEntry::Kind::Open && e.text.rfind("Ваше состояние", 0) == 0) totals.push_back("status");
        if (e.text.find("Общая сумма") != std::string::npos) totals.push_back(e.text);
    }
    ASSERT_GE(totals.size(), 4u);
    EXPECT_EQ(totals[totals.size() - 2], "status");
    EXPECT_EQ(totals[totals.size() - 3], totals.back());
    EXPECT_NE(totals.front(), totals.back());
}

// The lines of the saved games' list, each time it was shown after the
// start's.
std::vector<std::string> ListedGames(const RunResult& r) {
    std::vector<std::string> lines;
    for (const std::string& t : r.TextsIn("Записанные игры"))
        if (t != "Записанные игры") lines.push_back(t);
    const auto start =
        std::find(lines.begin(), lines.end(), " F3 или щелчок по этой строке - загрузить одну из записанных игр");
    if (start != lines.end()) {
        const auto next = std::find(start + 2, lines.end(), lines[std::size_t(start - lines.begin()) + 1]);
        lines.erase(start, next);
    }
    return lines;
}

// The save and load prompts list the saved games beside the number box:
// the lowest numbers first, each with its player, date, city and cash, a file
// that does not read as such; loading lists them from its warning on.
TEST(SavedGame, ThePromptsListTheSavedGames) {
    GameDir dir("saves_listed");
    ASSERT_EQ(SaveGame12(dir).exitCode, 0);
    const std::string game12 = dir.Read("SAVE/12.bis");
    dir.Write("SAVE/100.bis", game12);
    dir.Write("SAVE/3.bis", "не игра"_cp);
    dir.Write("SAVE/notes.txt", "12");
    dir.Write("SAVE/игра.bis"_cp, game12);  // no number the box takes
    dir.Write("SAVE/" + std::string(59, '7') + ".bis", game12);

    GamePlay p;
    p.new_game("Петр"_cp).close_window().main_icon(StreetCommand::Exit);
    Save(p, "4");
    ExitMenuIcon(p, ExitCommand::Load);
    p.shot();  // the list under the warning
    p.quest_yes(layout::kQuest).type("12").key(play::kEnter);
    p.close_window().close_window();  // the message, the status screen
    p.main_icon(StreetCommand::Exit);
    End(p, false);
    RunResult r = dir.Run({"/R=2"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.Saw("     Иван,"));  // game 12 loaded

    const std::vector<std::string> listed = ListedGames(r);
    const std::vector<std::string> saving = {
        " Номер Игрок                Дата           Город          Наличные",
        " 3    файл не читается",
        " 12   Иван                 январь 1991    Б. Банкировка  99000",
        " 100  Иван                 январь 1991    Б. Банкировка  99000",
    };
    // The longest number ends the list, its row cut at the window's edge.
    const std::string number(59, '7');
    ASSERT_EQ(listed.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 4), saving);
    EXPECT_EQ(listed[4], " " + number + "Иван" + std::string(12, ' '));
    // Loading: game 4, just saved, among them, before the question.
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 5, listed.begin() + 10),
              (std::vector<std::string>{saving[0], saving[1],
                                        " 4    Петр                 январь 1991    Б. Банкировка  100000", saving[2],
                                        saving[3]}));
}

// More games than the window has rows: the lowest numbers, and a line
// counting the others.
TEST(SavedGame, ManySavedGamesShowWhatFits) {
    GameDir dir("saves_many");
    ASSERT_EQ(SaveGame12(dir).exitCode, 0);
    const std::string game = dir.Read("SAVE/12.bis");
    for (int k = 1; k <= 40; ++k) dir.Write("SAVE/" + std::to_string(k) + ".bis", game);
    GamePlay p;
    p.new_game("Петр"_cp).close_window().main_icon(StreetCommand::Exit);
    ExitMenuIcon(p, ExitCommand::Save);
    p.shot().close_window();
    End(p, false);
    RunResult r = dir.Run({"/R=2"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> listed = ListedGames(r);
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[1].rfind(" 1    Иван", 0), 0u) << listed[1];
    EXPECT_EQ(listed[2].rfind(" 2    Иван", 0), 0u) << listed[2];
    const std::size_t games = listed.size() - 2;  // less the head and the last line
    EXPECT_EQ(listed.back(), " ... и еще записанных игр: " + std::to_string(40 - games));
}

// A saved game loaded at the start instead of naming a new player: F3 at
// the name prompt, or a click on the list's first line; Esc at the number
// goes back to the name, and a name typed with the list standing begins a
// new game as ever.
TEST(SavedGame, LoadedAtTheStartInsteadOfANewPlayer) {
    GameDir dir("load_at_start");
    const RunResult saved = SaveGame12(dir);
    ASSERT_EQ(saved.exitCode, 0);
    ASSERT_FALSE(saved.Texts("Лоты: ").empty());
    constexpr uint16_t kF3 = 0x3D00;
    const gr::Point loadLine = wm::TextLine(wm::WorkArea(layout::kSavedGames, 0), 0).centre();

    GamePlay byKey;
    byKey.intro().key(kF3).close_window();  // the number's box left: the name again
    byKey.key(kF3).shot().type("12").key(play::kEnter);
    byKey.close_window().close_window();  // the message, the status screen
    byKey.main_icon(StreetCommand::Exit);
    End(byKey, false);
    RunResult k = dir.Run({"/R=2"}, &byKey.script());
    ASSERT_EQ(k.exitCode, 0) << k.err;
    EXPECT_TRUE(k.Saw(" F3 или щелчок по этой строке - загрузить одну из записанных игр"));
    EXPECT_TRUE(k.Saw("Игра восстановлена успешно."));
    EXPECT_TRUE(k.Saw("     Иван,"));
    EXPECT_FALSE(k.Saw("Поздравляем Вас"));
    EXPECT_EQ(k.Texts("Ваше имя").size(), 2u);  // asked again after the Esc
    EXPECT_FALSE(k.Texts("Лоты: 0/10").empty());
    // The game goes on from the week it was saved in, with its cash, as
    // one loaded from the exit menu does: no week turned before the move.
    EXPECT_EQ(k.Texts("Лоты: ").back(), saved.Texts("Лоты: ").back());

    GamePlay byClick;
    byClick.intro().click(loadLine).type("12").key(play::kEnter);
    byClick.close_window().close_window();
    byClick.main_icon(StreetCommand::Exit);
    End(byClick, false);
    RunResult c = dir.Run({"/R=2"}, &byClick.script());
    ASSERT_EQ(c.exitCode, 0) << c.err;
    EXPECT_TRUE(c.Saw("     Иван,"));

    // A click on the game's own line loads it at once; one on the list's
    // head asks for the name again.
    const gr::Rect work = wm::WorkArea(layout::kSavedGames, 0);
    GamePlay byRow;
    byRow.intro().click(wm::TextLine(work, 1).centre()).click(wm::TextLine(work, 2).centre());
    byRow.close_window().close_window();
    byRow.main_icon(StreetCommand::Exit);
    End(byRow, false);
    RunResult w = dir.Run({"/R=2"}, &byRow.script());
    ASSERT_EQ(w.exitCode, 0) << w.err;
    EXPECT_EQ(w.Texts("Ваше имя").size(), 2u);
    EXPECT_TRUE(w.Saw("Игра восстановлена успешно."));
    EXPECT_TRUE(w.Saw("     Иван,"));
    EXPECT_FALSE(w.Saw("Номер загружаемой игры"));
    EXPECT_EQ(w.Texts("Лоты: ").back(), saved.Texts("Лоты: ").back());

    // Today's way in: the name typed over the list.
    GamePlay named;
    named.new_game("Петр"_cp).close_window().main_icon(StreetCommand::Exit);
    End(named, false);
    RunResult n = dir.Run({"/R=2"}, &named.script());
    ASSERT_EQ(n.exitCode, 0) << n.err;
    EXPECT_TRUE(n.Saw("    Поздравляем Вас, Петр"));
}

}  // namespace
