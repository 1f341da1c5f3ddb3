// The language chosen at the start: /L=EN plays in English from the key list
// on, /L=RU and no key at all in Russian, and a game saved in one language
// loads in the other with its goods named as the language names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/layout.h"
#include "screens/monitor.h"
#include "screens/status.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/saved_game_bytes.h"

namespace {

void ExitMenuIcon(GamePlay& p, ExitCommand c) { p.icon(layout::kExit.origin(), c); }

}  // namespace

TEST(Language, TheKeyChoosesEnglishAndRussianStaysWithoutIt) {
    struct Case {
        std::vector<std::string> keys;
        const char* keyListHead;
        const char* prompt;   // the new player's name box
        const char* month;    // in the status screen's title
        const char* address;  // the sponsor's, in its office
    };
    const char* const english = "Address: 7 Insurance Boulevard";
    const char* const russian = "Адрес: 140703, г. Столицыно";
    const Case cases[] = {
        {{"/L=EN"}, "Torvel's keys", "Your name", "January 1991", english},
        {{"/l=en"}, "Torvel's keys", "Your name", "January 1991", english},
        {{"/L=RU"}, "Ключи \"Торвела\"", "Ваше имя", "январь 1991", russian},
        {{}, "Ключи \"Торвела\"", "Ваше имя", "январь 1991", russian},
        {{"/L=EN", "/L=RU"}, "Ключи \"Торвела\"", "Ваше имя", "январь 1991", russian},  // the last one wins
        {{"/L=DE"}, "Ключи \"Торвела\"", "Ваше имя", "январь 1991", russian},           // no such language
    };
    GameDir dir("language_key");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.empty() ? std::string("no key") : c.keys.back());
        std::vector<std::string> keyList = c.keys;
        keyList.push_back("?");
        const RunResult list = dir.Run(keyList);
        EXPECT_EQ(list.exitCode, 0);
        EXPECT_EQ(list.out.substr(0, list.out.find('\n')), c.keyListHead);

        GamePlay p;
        p.new_game("Ivan").close_window();
        p.main_icon(StreetCommand::Status).close_window();
        p.main_icon(StreetCommand::WalkLeft).main_icon(StreetCommand::WalkLeft);
        p.click(layout::kOfficeHouse.centre()).close_window();
        p.main_icon(StreetCommand::Exit);
        ExitMenuIcon(p, ExitCommand::End);
        p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
        std::vector<std::string> args = c.keys;
        args.insert(args.begin(), "/R=1");
        const RunResult r = dir.Run(args, &p.script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.Saw(c.prompt));
        EXPECT_TRUE(r.Saw(c.month));
        EXPECT_TRUE(r.Saw(c.address));
    }
}

// A game with a lot of grain saved in English holds the model's own name of
// the goods, as a Russian game's save does, and loads in Russian and back:
// English, Russian, English again, each saving the next.
TEST(Language, AGameSavedInEnglishLoadsInRussianAndBack) {
    GameDir dir("language_save");
    SaveBytes b;
    b.Str("default.dat").Int(0).Int(15).Int(15);
    b.Str("Ivan").Real(90000).Real(0).Real(0).Real(0).Real(0).Int(1).Lot(1, "Зерно"_cp, 100, 3000, 180, 1);
    b.Reals(720, 90000).Reals(720, 0).Reals(720, 0);  // the cash, credit and lots' histories
    for (int city = 0; city < 6; ++city) b.PlainCity(2000000);
    dir.Write("SAVE/1.bis", b.str());

    // Loaded: the message, the status screen with its lots window; then
    // saved again as the next game.
    auto play = [](const std::string& next) {
        GamePlay p;
        p.intro().close_window();
        p.status_icon(StatusCommand::Lots).close_window().close_window();
        p.main_icon(StreetCommand::Exit);
        ExitMenuIcon(p, ExitCommand::Save);
        p.type(next).key(play::kEnter).close_window();
        ExitMenuIcon(p, ExitCommand::End);
        p.click(layout::kPastPicture);
        return p;
    };
    struct Step {
        const char* language;
        const char* game;
        const char* next;
        const char* grain;
    };
    for (const Step& s :
         {Step{"/L=EN", "1", "2", "Grain"}, Step{"/L=RU", "2", "3", "Зерно"}, Step{"/L=EN", "3", "4", "Grain"}}) {
        SCOPED_TRACE(std::string(s.language) + " " + s.game);
        const RunResult r = dir.Run({"/R=1", s.language, s.game}, &play(s.next).script());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.Saw(s.grain));
        // Saved under the model's own name, whichever language saved it.
        const std::string saved = dir.Read(std::string("SAVE/") + s.next + ".bis");
        EXPECT_NE(saved.find("\x05"
                             "Зерно"_cp),
                  std::string::npos);
        EXPECT_EQ(saved.find("Grain"), std::string::npos);
    }
}
