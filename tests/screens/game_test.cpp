// The game as a player meets it, driven headless through scripted input:
// start-up and its failures, the first weeks, the status screen, the exit
// menu's report, and a game lost to debt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/stock_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

const char* kSeed = "/R=1";

// The fields of a row of a lot table: name, unit price, volume, total.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> out;
    const std::string bar = "│";
    std::size_t start = 0;
    for (std::size_t at; (at = row.find(bar, start)) != std::string::npos; start = at + bar.size())
        out.push_back(row.substr(start, at - start));
    out.push_back(row.substr(start));
    return out;
}

// The lots listed among texts: the rows of a lot table, not its frame.
std::vector<std::string> LotRows(const std::vector<std::string>& texts) {
    std::vector<std::string> rows;
    for (const std::string& t : texts)
        if (Fields(t).size() == 4 && t.rfind("│", 0) != 0) rows.push_back(t);
    return rows;
}

// The number after "label - " in the one text shown that has it.
long Figure(const RunResult& r, const std::string& label) {
    std::vector<std::string> shown = r.Texts(label + " - ");
    EXPECT_EQ(shown.size(), 1u) << label;
    if (shown.empty()) return -1;
    return std::stol(shown.back().substr(shown.back().find(label) + label.size() + 3));
}

// The exit menu: icon k.
void ExitMenuIcon(GamePlay& p, ExitCommand c) { p.icon(layout::kExit.origin(), c); }

// Ends the game from the street: exit menu, "end the game", no saving, and
// a click past the final picture.
void EndGame(GamePlay& p) {
    p.main_icon(StreetCommand::Exit);
    ExitMenuIcon(p, ExitCommand::End);
    p.quest_no(layout::kSaveQuest);
    p.click(layout::kPastPicture);
}

TEST(Startup, KeyListIsPrintedForAQuestionMarkAlone) {
    GameDir dir("keylist");
    RunResult r = dir.Run({"?"});
    // GameDir::Run puts /TRACE=trace.txt before the arguments: "?" is still
    // the game's first argument.
    EXPECT_EQ(r.exitCode, 0);
    const std::string expected =
        "Ключи \"Торвела\"\n\n"
        " TORV.EXE [/COM1|/COM2|/PS2] [/R=N] [/M=файл_модели] [файл_игры]\n\n"
        " /COM1 - \"мышь\" на COM1:\n"
        " /COM2 - \"мышь\" на COM2:\n"
        " /PS2  - PS/2 \"мышь\"\n"
        " /R=N  - запуск ГСЧ с числа N\n"
        " /M=файл_модели- загрузить модель из файла TASK\\файл_модели\n"
        " /L=RU|EN - язык игры: русский или английский\n"
        " файл_игры - загрузить игру из файла SAVE\\файл_игры\n\n";
    EXPECT_EQ(r.out, expected);
}

TEST(Startup, WithoutAnyDisplayTheAdapterMessageEndsStartUp) {
    // No usable video driver; and no display at all, where the window library
    // would otherwise fall back to an invisible window and wait for ever.
    for (const char* env : {"SDL_VIDEODRIVER=nonexistent", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"}) {
        GameDir dir("no_display");
        dir.SetEnvironment(env);
        RunResult r = dir.Run({}, nullptr, 20);
        EXPECT_EQ(r.exitCode, 1) << env;
        EXPECT_EQ(r.out, "Для работы программы требуется EGA адаптер с 256 Кб памяти...\n") << env;
    }
}

// The list of keys and a headless game load no window library: SDL (and the
// window system's and sound's libraries it brings) comes only with a window.
TEST(Startup, WithoutAWindowNoWindowLibraryIsLoaded) {
    GameDir dir("no_window_library");
    dir.SetEnvironment("LD_DEBUG=files");
    GamePlay p;
    p.intro().shot();
    for (bool help : {true, false}) {
        RunResult r = help ? dir.Run({"?"}) : dir.Run({}, &p.script());
        EXPECT_NE(r.err.find("calling init"), std::string::npos) << "the loader reports nothing";
        EXPECT_EQ(r.err.find("libSDL2"), std::string::npos) << (help ? "?" : "/NOVIDEO");
    }
}

TEST(Startup, AQuestionMarkAfterAnotherArgumentNamesASavedGame) {
    GameDir dir("x_question");
    GamePlay p;
    p.intro().close_window();  // the message that the game cannot be read
    RunResult r = dir.Run({"x", "?"}, &p.script());
    EXPECT_EQ(r.out.find("Ключи"), std::string::npos);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.TextsIn("Информация"), (std::vector<std::string>{"Информация", "Нет доступа к записанной игре.   "}));
}

TEST(Startup, AMissingModelIsNamedAndEndsTheProgramOrderly) {
    GameDir dir("missing_model");
    GamePlay p;
    p.intro().shot().close_window();
    RunResult r = dir.Run({"/M=other.dat"}, &p.script());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.screenshots.size(), 1u);
    EXPECT_EQ(r.TextsIn("Информация"), (std::vector<std::string>{"Информация", "Нет доступа к файлу TASK\\other.dat"}));
    EXPECT_EQ(r.Windows().back(), "close Информация");  // and nothing after it
}

// However long the name, the message stays on the screen, broken into lines
// that together read as the whole text, or cut with "..." when even the room
// below cannot hold it.
TEST(Startup, ALongMissingModelNameStaysOnTheScreen) {
    const struct {
        size_t length;
        bool whole;
    } cases[] = {{40, true}, {100, true}, {308, true}, {600, true}, {5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("a name of " + std::to_string(c.length));
        GameDir dir("long_model_name");
        GamePlay p;
        p.intro().close_window();
        std::string name(c.length, 'm');
        RunResult r = dir.Run({"/M=" + name}, &p.script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        for (const gr::TraceEntry& e : r.trace)
            if (e.kind == gr::TraceEntry::Kind::Text) {
                EXPECT_LE(e.x + 8 * int(cp866::Utf8ToCp866(e.text).size()), 640) << e.text;
                EXPECT_LE(e.y + 14, 350) << e.text;
            }
        std::vector<std::string> texts = r.TextsIn("Информация");
        ASSERT_FALSE(texts.empty());
        std::string shown;
        for (size_t i = 1; i < texts.size(); ++i) shown += texts[i];  // after the title
        const std::string message = "Нет доступа к файлу TASK\\" + name;
        if (c.whole) {
            EXPECT_EQ(shown, message);
        } else {
            EXPECT_EQ(shown.substr(0, 200), message.substr(0, 200));
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        }
    }
}

// A model cut short, and one whose prices cannot be held (the exchange
// would show inf): the game names the line and stops before it starts.
TEST(Startup, AMalformedModelStopsWithExitCodeOne) {
    const struct {
        const char* what;
        std::string model, message;
    } cases[] = {
        {"cut short", "1.2 600\n1\nЗерно\n1 1 1\n"_cp, "Ошибка в файле модели TASK\\bad.dat, строка 4"},
        {"prices beyond",
         "1.2 600\n1\nЗерно\n1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1\n100 300\n1e308 1e308\n180\n1\n"_cp,
         "Ошибка в файле модели TASK\\bad.dat, строка 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDir dir("bad_model");
        dir.Write("TASK/bad.dat", c.model);
        GamePlay p;
        p.intro().shot().close_window();
        RunResult r = dir.Run({"/M=bad.dat"}, &p.script());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.screenshots.size(), 1u);
        EXPECT_TRUE(r.Saw(c.message));
        EXPECT_EQ(r.Windows().back(), "close Информация");
    }
}

TEST(Startup, EscAtTheIntroEndsTheProgram) {
    GameDir dir("intro_esc");
    GamePlay p;
    p.key(play::kEsc);
    RunResult r = dir.Run({}, &p.script());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.Windows().empty());  // not even the main window
    EXPECT_FALSE(r.Saw("Ваше имя"));
}

// A new game: greeting, street, the status screen after the first turn, the
// lot list, the history chart, the exit menu's report to 7.txt, the end.
TEST(NewGame, InheritanceAfterTheFirstTurnAndTheReportFile) {
    GameDir dir("new_game");
    GamePlay p;
    p.new_game("Иван"_cp).shot();                                 // 1 greeting
    p.close_window().shot();                                      // 2 street
    p.main_icon(StreetCommand::Status).shot();                    // 3 status screen
    p.status_icon(StatusCommand::Lots).shot().close_window();     // 4 the lot list
    p.status_icon(StatusCommand::History).shot().close_window();  // 5 the history chart
    p.close_window();
    p.main_icon(StreetCommand::Exit).shot();  // 6 the exit menu
    ExitMenuIcon(p, ExitCommand::Report);
    p.type("7").key(play::kEnter);
    ExitMenuIcon(p, ExitCommand::End);
    p.quest_no(layout::kSaveQuest).shot();  // 7 the final picture
    p.click(layout::kPastPicture);
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.screenshots.size(), 7u);
    EXPECT_EQ(r.TextsIn("Наберите на клавиатуре").back(), "Иван│");  // the name as typed, and the field's cursor
    EXPECT_TRUE(r.Saw("Поздравляем Вас, Иван"));
    EXPECT_TRUE(r.Saw("наследство 100000"));
    const std::vector<std::string> status = r.TextsIn("Ваше состояние на январь 1991 года");
    for (const char* line : {"     Иван,", "     Стоимость жизни - 500", "     Наличных денег - 100000"})
        EXPECT_NE(std::find(status.begin(), status.end(), line), status.end()) << line;
    EXPECT_EQ(r.TextsIn("Ваши лоты"), (std::vector<std::string>{"Ваши лоты", "У вас нет лотов"}));
    EXPECT_TRUE(r.Saw("Наличность       Прибыль"));
    // The final picture's advert is the last thing drawn.
    EXPECT_EQ(r.Texts().back(), "  Принимаются заказы на размещение рекламы. т. 233-71-05 ");
    ASSERT_TRUE(dir.Exists("7.txt"));
    std::vector<std::string> lines = TextLines(dir.Read("7.txt"));
    ASSERT_EQ(lines.size(), 12u);
    // The exit menu showed the report the file holds.
    std::vector<std::string> shown = r.TextsIn("Выход");
    ASSERT_EQ(shown.size(), 12u);
    for (std::size_t k = 1; k < 12; ++k) EXPECT_EQ(shown[k], cp866::Cp866ToUtf8(lines[k])) << k;
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " январь 1991 года, модель - default.dat"_cp);
    EXPECT_EQ(lines[3], "│ Бизнесмен Иван                                │"_cp);
    EXPECT_EQ(lines[5], "│ Наличных денег            │ 100000            │"_cp);
    EXPECT_EQ(lines[8], "│ В твердой валюту          │ 0.00              │"_cp);
    EXPECT_EQ(lines[10], "│ Общая сумма               │ 100000            │"_cp);
    EXPECT_FALSE(dir.Exists("prn"));
    EXPECT_FALSE(dir.Exists("PRN"));
}

TEST(NewGame, AnEmptyNameIsNotTakenAndALongOneIsCut) {
    GameDir dir("long_name");
    GamePlay p;
    p.intro().key(play::kEnter);  // empty: asked again
    p.type("Абвгдежзийклмнопрстуфхцчш"_cp).key(play::kEnter).close_window();
    p.main_icon(StreetCommand::Exit);
    ExitMenuIcon(p, ExitCommand::Report);
    p.type("8").key(play::kEnter);
    ExitMenuIcon(p, ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> lines = TextLines(dir.Read("8.txt"));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "│ Бизнесмен Абвгдежзийклмнопрсту                │"_cp);
    std::vector<std::string> windows = r.Windows();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), "open Наберите на клавиатуре"), 2);  // asked again
    EXPECT_TRUE(r.Saw("Поздравляем Вас, Абвгдежзийклмнопрсту"));
    EXPECT_FALSE(r.Saw("Поздравляем Вас, Абвгдежзийклмнопрстуф"));
}

// A lot bought on the exchange is carried: the lot list shows it, the cash
// has paid for it, and the exit menu counts it at half its cost. The lot is
// the first offer the cash pays for, as a first look at the offers finds it.
TEST(NewGame, ALotBoughtOnTheExchangeIsListed) {
    GameDir dir("exchange_buy");
    auto toOffers = [](GamePlay& p) {
        p.new_game("Иван"_cp).close_window();
        p.main_icon(StreetCommand::Exchange).shot();                      // the exchange
        p.icon(layout::kBuilding.origin(), ExchangeCommand::Buy).shot();  // the offers
    };
    GamePlay look;
    toOffers(look);
    RunResult first = dir.Run({kSeed}, &look.script());  // ends with the input
    const std::vector<std::string> offers = LotRows(first.TextsIn("Предлагается к продаже лоты"));
    const std::string having = "Вы имеете ";
    const std::vector<std::string> cashLine = first.Texts(having);
    ASSERT_EQ(cashLine.size(), 1u);
    const double cash = std::stod(cashLine[0].substr(having.size()));
    EXPECT_DOUBLE_EQ(cash, 100000);  // the inheritance after the first turn
    std::size_t row = 0;
    while (row < offers.size() && std::stod(Fields(offers[row])[3]) > cash) ++row;
    ASSERT_LT(row, offers.size()) << "no offer the cash pays for";

    GamePlay p;
    toOffers(p);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, int(row) + 1));
    p.shot().quest_yes(layout::kQuest);  // the question
    p.shot().close_window();             // after buying
    p.close_window();                    // leaving uses up the week
    p.main_icon(StreetCommand::Status).status_icon(StatusCommand::Lots).shot().close_window();  // the lot list
    p.close_window();
    p.main_icon(StreetCommand::Exit);
    ExitMenuIcon(p, ExitCommand::Report);
    p.type("5").key(play::kEnter);
    ExitMenuIcon(p, ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> lines = TextLines(dir.Read("5.txt"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], " январь 1991 года, модель - default.dat"_cp);
    // The offers, and at once after the purchase the offers without the lot bought.
    std::vector<std::string> listed = offers;
    listed.insert(listed.end(), offers.begin(), offers.end());
    listed.erase(listed.begin() + long(offers.size() + row));
    EXPECT_EQ(LotRows(r.TextsIn("Предлагается к продаже лоты")), listed);
    EXPECT_TRUE(r.Saw("Вы покупаете этот лот?"));
    const std::vector<std::string> carried = LotRows(r.TextsIn("Ваши лоты"));
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0], offers[row]);
    // The cash less the lot, less the week of 500 that leaving the exchange
    // takes. The cash is shown cut to whole coins, the lot's total rounded:
    // the two agree to a coin.
    const double total = std::stod(Fields(carried[0])[3]);
    const long shown = Figure(r, "Наличных денег");
    EXPECT_NEAR(double(shown), cash - total - 500, 1.0) << carried[0];
    const std::string label = "│ Наличных денег            │ "_cp;
    ASSERT_EQ(lines[5].rfind(label, 0), 0u) << cp866::Cp866ToUtf8(lines[5]);
    EXPECT_NEAR(std::stod(lines[5].substr(label.size())), double(shown) + total / 2, 1.0);
}

// Walking along the street wraps from view 1 to 6 and back, and only the
// building of the view shown answers a click: the exchange stands in view 6.
TEST(Street, WalkingAndTheBuildingsOfEachView) {
    GameDir dir("street_walk");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    for (int k = 0; k < 5; ++k) p.main_icon(StreetCommand::WalkLeft);                  // 5 -> 4 -> 3 -> 2 -> 1 -> 6
    p.click(layout::kStockHouse.centre()).shot().close_window();                       // 1 the exchange
    p.main_icon(StreetCommand::WalkRight).click(layout::kStockHouse.centre()).shot();  // 2 view 1: nothing there
    for (int k = 0; k < 5; ++k) p.main_icon(StreetCommand::WalkRight);                 // 1 -> 2 -> ... -> 6
    p.click(layout::kStockHouse.centre()).shot().close_window();                       // 3 the exchange again
    p.right_click(300, 200).shot().close_window();                                     // 4 the status screen
    p.main_icon(StreetCommand::Sound).close_window();                                  // sound on
    p.main_icon(StreetCommand::Sound).close_window();                                  // and off
    p.main_icon(StreetCommand::Credits).shot().close_window();                         // 5 the credits
    p.main_icon(StreetCommand::Help).shot().close_window();                            // 6 the help window
    EndGame(p);
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 6u);
    const std::vector<std::string> windows = r.Windows();
    const std::vector<std::string> fromTheExchange(std::find(windows.begin(), windows.end(), "open Биржа"),
                                                   windows.end());
    EXPECT_EQ(fromTheExchange, (std::vector<std::string>{
                                   "open Биржа",
                                   "close Биржа",  // view 6
                                   "open Биржа",
                                   "close Биржа",  // view 6 again, nothing in view 1
                                   "open Ваше состояние на январь 1991 года",
                                   "close Ваше состояние на январь 1991 года",
                                   "open Информация",
                                   "close Информация",  // sound on
                                   "open Информация",
                                   "close Информация",  // and off
                                   "open \"Торвел\", версия 1.5",
                                   "close \"Торвел\", версия 1.5",
                                   "open Помощь",
                                   "close Помощь",
                                   "open Выход",
                                   "open Вопрос",
                                   "close Вопрос",
                                   "close Выход",
                               }));
    EXPECT_EQ(r.Texts("Звук"), (std::vector<std::string>{"   Звук включен.", "   Звук выключен."}));
    EXPECT_TRUE(r.Saw("Группа программистов \"Фарт-Софт\""));
    Shot exchange = LoadShot(r.screenshots[0]), street = LoadShot(r.screenshots[1]), again = LoadShot(r.screenshots[2]);
    ASSERT_FALSE(exchange.Empty());
    // The exchange window's title bar crosses (320, 96).
    EXPECT_EQ(exchange.At(320, 96), again.At(320, 96));
    EXPECT_NE(street.At(320, 96), exchange.At(320, 96));
}

// Skipping weeks from the status screen until the inheritance is eaten by the
// living cost: the debt message, then weeks on the exchange with the four
// warnings, then the lost game.
TEST(Bankruptcy, CountdownWarningsAndTheLostGame) {
    GameDir dir("bankruptcy");
    GamePlay p;
    p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Status);
    // 100000 after the first turn, 500 a week: the 201st skip leaves a debt.
    for (int week = 0; week < 201; ++week) {
        p.status_icon(StatusCommand::SkipWeek);
        p.close_window();                                                             // "Прошла неделя ..."
        if (week == 20) p.status_icon(StatusCommand::History).shot().close_window();  // 1 the history chart
    }
    p.shot().close_window();                 // 2 the debt message
    p.status_icon(StatusCommand::SkipWeek);  // skipping does nothing while the countdown runs
    p.close_window();                        // the status screen
    for (int w = 0; w < 4; ++w) {
        p.main_icon(StreetCommand::Exchange).close_window();  // a week on the exchange
        p.shot().close_window();                              // 3..6 the warning of the week
    }
    p.main_icon(StreetCommand::Exchange).close_window();
    p.shot().click(layout::kPastPicture);  // 7 the lost game, and past it
    p.shot().close_window();               // 8 the status screen once more
    p.click(layout::kPastPicture);         // past the final picture
    RunResult r = dir.Run({kSeed}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.screenshots.size(), 8u);
    // 201 weeks skipped, none once the debt is there.
    EXPECT_EQ(r.Texts("Прошла неделя").size(), 201u);
    EXPECT_EQ(r.Texts("Ваш долг"), std::vector<std::string>{"У вас нет наличных! Ваш долг составляет 500.00 монет."});
    EXPECT_EQ(r.Texts("Срок выплаты долга"), (std::vector<std::string>{
                                                 "Срок выплаты долга истекает через 4 недели",
                                                 "Срок выплаты долга истекает через 3 недели",
                                                 "Срок выплаты долга истекает через 2 недели",
                                                 "Срок выплаты долга истекает через 1 неделю",
                                             }));
    EXPECT_TRUE(r.Saw("Наличность       Прибыль"));  // the history chart of week 21
    // The lost game's picture, over it the status screen once more, then the
    // final picture.
    const std::vector<std::string> w = r.Windows();
    ASSERT_GE(w.size(), 4u);
    EXPECT_EQ(w[w.size() - 4], "open ");
    EXPECT_EQ(w[w.size() - 3].rfind("open Ваше состояние на ", 0), 0u) << w[w.size() - 3];
    EXPECT_EQ(w[w.size() - 1], "close ");
    EXPECT_EQ(r.Texts().back(), "  Принимаются заказы на размещение рекламы. т. 233-71-05 ");
}

}  // namespace

// A report file that cannot be written (a folder of its name; a full disk is
// the writer's own test) is named in a message; the number prompt comes back
// and another number goes.
// The report's file is named once written; one that cannot be written is
// told and the number asked again.
TEST(ExitMenu, TheReportsFileIsToldAndAskedAgainWhenItCannotBeWritten) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        const char* folder;
        void (*make)(const fs::path&);
    } cases[] = {
        {"a folder", "report_to_folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDir dir(c.folder);
        c.make(fs::path(dir.path()) / "7.txt");
        GamePlay p;
        p.new_game("Иван"_cp).close_window();
        p.main_icon(StreetCommand::Exit).icon(layout::kExit.origin(), ExitCommand::Report);
        p.type("7").key(play::kEnter);
        p.close_window();  // the message
        p.type("8").key(play::kEnter);
        p.close_window();  // the message
        p.icon(layout::kExit.origin(), ExitCommand::End).quest_no(layout::kSaveQuest).click(layout::kPastPicture);
        RunResult r = dir.Run({"/R=1"}, &p.script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.TextsIn("Информация"), (std::vector<std::string>{"Информация", "Отчет не записан в файл 7.txt",
                                                                     "Информация", "Отчет записан в файл 8.txt"}));
        EXPECT_EQ(r.Texts("Номер файла для отчета").size(), 2u);
        EXPECT_NE(dir.Read("8.txt").find("Наличных денег"_cp), std::string::npos);
    }
}
