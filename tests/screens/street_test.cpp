// The street screen in process on the headless platform: the player's input
// played into the street's GetInputUser, and the window on show when the
// input runs out read back (its title and lines are what the player reads).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/saves.h"
#include "platform/cp866.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "screens/edition.h"
#include "screens/saves.h"
#include "screens/session.h"
#include "screens/street.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/play_writer.h"
#include "tests/support/seen.h"
#include "tests/support/table_words.h"
#include "toolkit/proc.h"

namespace {

class StreetScreen : public HeadlessGame {
protected:
    void SetUp() override { StartHeadless("street_screen"); }

    // Plays the script into the street, in the scratch folder (or, inScratch
    // false, beside the game's pictures); true when GetInputUser returned (an
    // institution entered or the game ended), false when the input ran out
    // with the street's loop still running.
    bool Run(const play::Script& s, bool inScratch = true) {
        s.Play();
        const std::filesystem::path here = std::filesystem::current_path();
        if (inScratch) std::filesystem::current_path(scratch_);
        bool returned = true;
        try {
            outcome_ = street_.GetInputUser();
        } catch (const gr::testing::ProgramExit&) {
            returned = false;
        }
        std::filesystem::current_path(here);
        return returned;
    }

    static std::vector<std::string> Lines(WinPtr w) { return w->Lines; }

    static gr::Point MainIcon(StreetCommand c) { return play::IconPoint(layout::kMain.origin(), c); }
    static gr::Point ExitIcon(ExitCommand c) { return play::IconPoint(layout::kExit.origin(), c); }

    Session session_;
    Street street_{session_};
    std::optional<StreetOutcome> outcome_;
};

// The 33 x 33 pixels of a picture on the screen at (x, y), as RGB bytes.
std::vector<uint8_t> IconPixels(int x, int y) {
    const std::vector<uint8_t> rgb = gr::testing::ScreenRgb(false);
    std::vector<uint8_t> out;
    for (int row = y; row < y + 33; ++row)
        out.insert(out.end(), rgb.begin() + (row * 640 + x) * std::ptrdiff_t{3},
                   rgb.begin() + (row * 640 + x + 33) * std::ptrdiff_t{3});
    return out;
}

// Each switch turns the sound over and says so in a message box fitted to
// its text; neither uses up the week. The switch's icon shows which way it
// stands: struck out at the start and after switching off, the picture the
// help window puts beside "Вкл/выкл. звук" while the sound is on.
TEST_F(StreetScreen, TheSoundSwitchSaysWhichWayItWent) {
    ASSERT_FALSE(sound_flag());
    const gr::Point icon = wm::IconPicture(layout::kMain.origin(), int(StreetCommand::Sound));
    const int iconX = icon.x, iconY = icon.y;
    const std::vector<uint8_t> silent = IconPixels(iconX, iconY);
    play::Script help;
    help.Click(MainIcon(StreetCommand::Help));
    EXPECT_FALSE(Run(help, false));
    // The switch's picture heads the help's second column.
    const gr::Point work = wm::WorkOrigin(layout::kHelpIcons.origin(), false);
    const HelpIcon beside = HelpColumn("1", 5, 5, layout::kStreetHelpColumns[1]).front();
    const std::vector<uint8_t> helpPicture = IconPixels(work.x + beside.x, work.y + beside.y);
    DeleteWindow();
    EXPECT_NE(silent, helpPicture);

    struct Case {
        bool on;
        std::string text;
    } cases[] = {{true, "   Звук включен."_cp}, {false, "   Звук выключен."_cp}};
    for (const Case& c : cases) {
        play::Script s;
        s.Click(MainIcon(StreetCommand::Sound));
        EXPECT_FALSE(Run(s, false)) << c.text;
        EXPECT_EQ(sound_flag(), c.on);
        WinPtr w = CurrentWindow();
        EXPECT_EQ(w->Descriptor, "msg");
        EXPECT_EQ(w->X, 150);
        EXPECT_EQ(w->Y, 150);
        EXPECT_EQ(w->Width, gr::TextWidth(w->DCR, c.text) + 60) << c.text;
        EXPECT_EQ(IconPixels(iconX, iconY), c.on ? helpPicture : silent) << c.text;
        DeleteWindow();
    }
}

// The credits stay open over the street when the command is done.
TEST_F(StreetScreen, TheCreditsNameTheVersionAndTheGraphicsLibrary) {
    play::Script s;
    s.Click(MainIcon(StreetCommand::Credits));
    EXPECT_FALSE(Run(s));
    WinPtr w = CurrentWindow();
    EXPECT_EQ(w->Descriptor, "vikra");
    EXPECT_EQ(w->Title, "\"Торвел\", версия 1.5"_cp);
    const std::vector<std::string> lines = Lines(w);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], " Программа разработана с использованием библиотеки ФАРТ-ГРАФ"_cp);
}

// The street's help lists the twelve commands beside their icons (its last
// line tells the keys that turn to the guide); the exit
// menu's help its four, and closing it leaves the menu open.
TEST_F(StreetScreen, TheHelpWindowsOfTheStreetAndOfTheExitMenu) {
    play::Script street;
    street.Click(MainIcon(StreetCommand::Help));
    EXPECT_FALSE(Run(street));
    WinPtr w = CurrentWindow();
    EXPECT_EQ(w->Descriptor, "r");
    EXPECT_EQ(w->Title, "Помощь"_cp);
    std::vector<std::string> lines = Lines(w);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[4], "      Пойти влево по         Банк                     Рекламно-аналитическое"_cp);
    EXPECT_EQ(lines[11], "       Вашем состоянии                                 чтение и запись игры"_cp);
    DeleteWindow();

    play::Script menu;
    menu.Click(MainIcon(StreetCommand::Exit)).Click(ExitIcon(ExitCommand::Help));
    EXPECT_FALSE(Run(menu));
    w = CurrentWindow();
    EXPECT_EQ(w->Descriptor, "info");
    EXPECT_EQ(w->Title, "Помощь"_cp);
    EXPECT_EQ(Lines(w),
              (std::vector<std::string>{" ", "      записать игру"_cp, " ", " ", "      загрузить игру"_cp, " ", " ",
                                        "      напечатать отчет"_cp, " ", " ", "      закончить игру"_cp}));
    DeleteWindow();
    DeleteWindow();  // the exit menu the first script left open

    play::Script back;
    back.Click(MainIcon(StreetCommand::Exit)).Click(ExitIcon(ExitCommand::Help)).Key(play::kEsc);
    EXPECT_FALSE(Run(back));
    EXPECT_EQ(CurrentWindow()->Descriptor, "e");
    EXPECT_EQ(CurrentWindow()->Title, "Выход"_cp);
}

// A report whose file number is refused writes nothing and leaves the menu
// open; ending the game then asks about saving, and "Нет" ends it unsaved.
TEST_F(StreetScreen, ACancelledReportWritesNothingAndTheEndAsksOnce) {
    play::Script asked;
    asked.Click(MainIcon(StreetCommand::Exit))
        .Click(ExitIcon(ExitCommand::Report))
        .Key(play::kEsc)
        .Click(ExitIcon(ExitCommand::End));
    EXPECT_FALSE(Run(asked));
    EXPECT_EQ(CurrentWindow()->Descriptor, "quest");
    DeleteWindow();
    DeleteWindow();

    play::Script s;
    s.Click(MainIcon(StreetCommand::Exit)).Click(ExitIcon(ExitCommand::Report)).Key(play::kEsc);
    s.Click(ExitIcon(ExitCommand::End)).Click(play::QuestNo(layout::kSaveQuest));
    EXPECT_TRUE(Run(s));
    EXPECT_EQ(outcome_, StreetOutcome::GameEnded);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    for (const auto& e : std::filesystem::directory_iterator(scratch_))
        EXPECT_NE(e.path().extension(), ".txt") << e.path();
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "SAVE"));
}

// An institution entered, by its icon or its building, uses up the week and
// ends the visit; the transport agency only once a journey is made: its map
// closed at once leaves the player on the street.
TEST_F(StreetScreen, AnInstitutionEnteredUsesUpTheWeek) {
    play::Script exchange;
    exchange.Click(MainIcon(StreetCommand::Exchange)).Key(play::kEsc);
    EXPECT_TRUE(Run(exchange));
    EXPECT_EQ(outcome_, StreetOutcome::WeekUsed);

    outcome_.reset();
    play::Script map;
    map.Click(MainIcon(StreetCommand::Transport)).Key(play::kEsc);
    EXPECT_FALSE(Run(map));
    EXPECT_FALSE(outcome_);
    EXPECT_EQ(CurrentWindow(), &MAIN());

    play::Script bank;
    bank.Click(MainIcon(StreetCommand::WalkRight)).Click(MainIcon(StreetCommand::WalkRight));  // 5 -> 6 -> 1
    bank.Click(layout::kBankHouse.centre()).Key(play::kEsc);
    EXPECT_TRUE(Run(bank));
    EXPECT_EQ(outcome_, StreetOutcome::WeekUsed);
    EXPECT_EQ(Screen().CurPlaceStreet, 1);
}

// In view 3 the sponsor's office answers beside the transport agency and
// costs no week; in view 4 the same spot is bare street.
// The status line stays on its bar whatever the fortune: one of many digits
// sets its letters closer. It is never drawn over a window that covers it.
TEST_F(StreetScreen, TheStatusLineStaysOnItsBarAndUnderTheWindows) {
    street_.OpenMainWindow();
    struct Case {
        double fortune;
        const char* ends;
    };
    for (const Case& c : {Case{100000, "   Наличные: 100000   Лоты: 0/10"},
                          Case{1e18, "   Наличные: 1000000000000000000   Лоты: 0/10"}}) {
        SCOPED_TRACE(c.fortune);
        Game().Agent->Fortune = c.fortune;
        gr::testing::ClearTrace();
        street_.ShowStatusLine();
        const Seen seen{gr::testing::Trace()};
        ASSERT_EQ(seen.trace.size(), 1u);
        const std::string& line = seen.trace[0].text;
        EXPECT_EQ(line.substr(line.size() - std::string(c.ends).size()), c.ends) << line;
        EXPECT_GE(seen.trace[0].x, layout::kStreetStatus.left) << line;
    }
    Window over = session_.Windows().Open({.key = "a", .placement = layout::kGreeting});
    over.Draw();
    gr::testing::ClearTrace();
    street_.ShowStatusLine();
    EXPECT_TRUE(Seen{gr::testing::Trace()}.Texts("Лоты:").empty());
}

TEST_F(StreetScreen, TheOfficeAnswersInViewThreeOnly) {
    const gr::Point office{180, 170};
    play::Script s;
    s.Click(MainIcon(StreetCommand::WalkLeft)).Click(MainIcon(StreetCommand::WalkLeft));  // 5 -> 4 -> 3
    s.Click(office).Key(play::kEsc);                            // the office, and back on the street
    s.Click(MainIcon(StreetCommand::WalkRight)).Click(office);  // view 4
    EXPECT_FALSE(Run(s));
    EXPECT_EQ(Screen().CurPlaceStreet, 4);
    EXPECT_EQ(Screen().omka, 1);
    EXPECT_EQ(CurrentWindow(), &MAIN());
}

// Every word of the street, its exit menu and the saved games comes from
// their tables: with each text of them replaced by "#" and the entry's name,
// a player who goes everywhere in them sees every name, and none of the full
// game's words.
class StreetWords : public StreetScreen {
protected:
    void SetUp() override {
        StartHeadless("street_words");
        named_ = FullEdition();
        words_ = NameTheTexts(named_.Street, &names_);
        for (const std::string& w : NameTheTexts(named_.Saves, &names_)) words_.push_back(w);
        // The toolkit's help windows have the title of the street's.
        std::erase(words_, FullEdition().Street.HelpTitle);
        SetEdition(named_);
        gr::testing::ClearTrace();
        street_.OpenMainWindow();
    }
    void TearDown() override {
        SetEdition(FullEdition());
        StreetScreen::TearDown();
    }
    // A saved game of the running one, as the file it is written to holds it.
    void SaveAs(const std::string& number, const std::string& model, double cashAdded = 0) {
        TGameState& g = Game();
        const std::string own = g.Model;
        g.Model = model;
        g.Agent->Fortune += cashAdded;
        std::ofstream(scratch_ / "SAVE" / (number + ".bis"), std::ios::binary) << StoreGame(g, 5);
        g.Agent->Fortune -= cashAdded;
        g.Model = own;
    }
    TEdition named_;
    std::set<std::string> names_;
    std::vector<std::string> words_;  // CP866
};

TEST_F(StreetWords, EveryWordComesFromTheTables) {
    // The save prompt with no game saved yet; then a file that does not
    // read, and more games than the list has rows for.
    play::Script none;
    none.Click(MainIcon(StreetCommand::Exit)).Click(ExitIcon(ExitCommand::Save)).Key(play::kEsc).Key(play::kEsc);
    EXPECT_FALSE(Run(none));
    std::filesystem::create_directories(scratch_ / "SAVE" / "6.bis");  // no game can be written there
    std::ofstream(scratch_ / "SAVE" / "2.bis", std::ios::binary) << "2";
    for (const char* number : {"10", "11", "12"}) SaveAs(number, "default.dat");
    // The start's name prompt over the list, F3 to a game and Esc back.
    play::Script start;
    start.Key(0x3D00).Key(play::kEsc);
    start.Play();
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);
    std::string name;
    EXPECT_EQ(SavedGames(session_).AskNewPlayer("", name), SavedGames::NewPlayer::Cancelled);
    std::filesystem::current_path(here);
    std::filesystem::create_directories(scratch_ / "8.txt");  // nor a report
    SaveAs("4", "2.dat");                                     // of another model
    SaveAs("3", "default.dat", 1);                            // its cash altered
    const auto load = [](play::Script& s, const char* number) {
        s.Click(ExitIcon(ExitCommand::Load)).Click(play::QuestYes(layout::kQuest)).Type(number).Key(play::kEnter);
    };
    play::Script s;
    s.Click(MainIcon(StreetCommand::Credits)).Key(play::kEsc);
    s.Click(MainIcon(StreetCommand::Sound)).Key(play::kEsc).Click(MainIcon(StreetCommand::Sound)).Key(play::kEsc);
    // The icons' page, the guide's last page and the one before it.
    s.Click(MainIcon(StreetCommand::Help)).Key(play::kBackspace).Key(play::kBackspace).Key(play::kEsc);
    s.Click(MainIcon(StreetCommand::Exit)).Click(ExitIcon(ExitCommand::Help)).Key(play::kEsc);
    s.Click(ExitIcon(ExitCommand::Report)).Type("7").Key(play::kEnter).Key(play::kEsc);
    s.Click(ExitIcon(ExitCommand::Report)).Type("8").Key(play::kEnter).Key(play::kEsc).Key(play::kEsc);
    s.Click(ExitIcon(ExitCommand::Save)).Type("6").Key(play::kEnter).Key(play::kEsc);
    s.Click(ExitIcon(ExitCommand::Save)).Type("5").Key(play::kEnter).Key(play::kEsc);
    load(s, "9");
    s.Key(play::kEsc);  // no such game
    load(s, "4");
    s.Key(play::kEsc);  // the window of another model's game
    load(s, "5");
    s.Key(play::kEsc).Key(play::kEsc);  // loaded, and its status closed: the street again
    s.Click(MainIcon(StreetCommand::Exit)).Click(ExitIcon(ExitCommand::End)).Click(play::QuestNo(layout::kSaveQuest));
    EXPECT_TRUE(Run(s));
    EXPECT_EQ(outcome_, StreetOutcome::GameEnded);
    EXPECT_TRUE(std::filesystem::exists(scratch_ / "7.txt"));

    play::Script altered;
    altered.Click(MainIcon(StreetCommand::Exit));
    load(altered, "3");
    altered.Key(play::kEsc).Click(layout::kPastPicture);  // the message, the final picture
    EXPECT_FALSE(Run(altered));

    const Seen seen{gr::testing::Trace()};
    const std::vector<std::string> shown = NamesIn(seen.Texts());
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), names_);
    for (const std::string& word : words_) EXPECT_FALSE(seen.Saw(cp866::Cp866ToUtf8(word))) << cp866::Cp866ToUtf8(word);
}

}  // namespace
