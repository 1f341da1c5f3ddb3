// The guide to the game: the street's help turned page by page in the real
// game, the pages as they fit the window in both editions, and the copies the
// README and the manual page carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/catalogue.h"
#include "screens/edition.h"
#include "screens/guide.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

constexpr uint16_t kSpace = 0x3920;
const std::string kGuideTitle = "Как играть в \"Торвел\"";

// The page numbers "k/n" of the guide's key lines, in the order drawn.
std::vector<std::string> PageNumbers(const RunResult& r) {
    std::vector<std::string> out;
    for (const std::string& t : r.Texts("Backspace - назад")) out.push_back(t.substr(t.find_last_of(' ') + 1));
    return out;
}

GamePlay OnTheStreet() {
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    return p;
}

// From the icons' page a click on its last line opens the guide; the space
// bar turns every page in turn, from the last back to the icons; one Esc
// closes the help, and no week has passed.
TEST(Guide, TheHelpTurnsIntoTheGuideAndBackAndOneEscClosesIt) {
    GameDir dir("guide_turned");
    GamePlay p = OnTheStreet();
    p.main_icon(StreetCommand::Help).click(320, 266);
    for (int k = 0; k < 16; ++k) p.key(kSpace);
    p.close_window().right_click(320, 200);
    RunResult r = dir.Run({"/R=1"}, &p.script());

    EXPECT_TRUE(r.Saw("      Пробел или щелчок здесь - как играть в \"Торвел\",  Esc - закрыть"));
    const std::vector<std::string> numbers = PageNumbers(r);
    ASSERT_GE(numbers.size(), 3u);
    const std::string n = numbers[0].substr(numbers[0].find('/') + 1);
    for (std::size_t k = 0; k + 1 < std::stoul(n); ++k) EXPECT_EQ(numbers[k], std::to_string(k + 2) + "/" + n) << k;

    // The guide's window takes the icons' place, and the icons' comes back
    // after the last page.
    const std::vector<std::string> all = r.Windows();
    const auto help = std::find(all.begin(), all.end(), "open Помощь");
    ASSERT_LE(help + 5, all.end());
    EXPECT_EQ(std::vector<std::string>(help, help + 5),
              (std::vector<std::string>{"open Помощь", "close Помощь", "open " + kGuideTitle, "close " + kGuideTitle,
                                        "open Помощь"}));
    const std::vector<std::string> w(help, all.end());

    for (const char* heading : {"── Цель игры", "── Неделя и расходы на жизнь", "── Где найти покупателя",
                                "── Переезд в другой город", "── Улица", "── Клавиатура"})
        EXPECT_FALSE(r.Texts(heading).empty()) << heading;
    EXPECT_TRUE(r.Saw("11 лет: игра начинается в январе 1991 года и кончается в январе"));
    EXPECT_TRUE(r.Saw("Распродажа - продажа лота без покупателя, за половину его стоимости."));
    EXPECT_TRUE(r.Saw("- Enter (или Ins) - левая кнопка мыши"));

    // One Esc, and the status screen opens on the street of the first week.
    const std::vector<std::string> tail(w.end() - 2, w.end());
    EXPECT_EQ(tail[0].rfind("close ", 0), 0u) << tail[0];
    EXPECT_EQ(tail[1], "open Ваше состояние на январь 1991 года");
    EXPECT_TRUE(r.Saw("     Наличных денег - 100000"));
}

// Backspace turns back: from the icons' page to the guide's last.
TEST(Guide, BackspaceTurnsBackFromTheIconsToTheLastPage) {
    GameDir dir("guide_back");
    GamePlay p = OnTheStreet();
    p.main_icon(StreetCommand::Help).key(play::kBackspace).key(play::kBackspace).close_window();
    RunResult r = dir.Run({"/R=1"}, &p.script());
    const std::vector<std::string> numbers = PageNumbers(r);
    ASSERT_EQ(numbers.size(), 2u);
    const std::string n = numbers[0].substr(numbers[0].find('/') + 1);
    EXPECT_EQ(numbers[0], n + "/" + n);
    EXPECT_EQ(numbers[1], std::to_string(std::stoi(n) - 1) + "/" + n);
    EXPECT_TRUE(r.Saw("── Клавиатура"));
    // The last page's key line says where the space bar goes: back to the
    // icons; the page before it goes on.
    const std::vector<std::string> keys = r.Texts("Backspace - назад");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].rfind("  Пробел или щелчок здесь - к значкам, Backspace - назад, Esc - закрыть", 0), 0u)
        << keys[0];
    EXPECT_EQ(keys[1].rfind("  Пробел или щелчок здесь - дальше, Backspace - назад, Esc - закрыть", 0), 0u) << keys[1];
}

// What the guide says of time and money is what the game does: a visit to
// the transport agency without a journey costs no week, and the exit menu's
// and the final report's "Наличных денег" hold half the goods carried.
TEST(Guide, TellsTheAgencysWeekAndTheSummarysCashAsTheGameCountsThem) {
    const std::string guide = GuideMarkdown(FullEdition().Guide, 3);
    EXPECT_EQ(guide.find("Каждый вход в биржу, банк, склад, трансагентство"), std::string::npos);
    EXPECT_NE(guide.find("без поездки он времени не занимает"), std::string::npos);
    EXPECT_NE(guide.find("Строка \"Наличных денег\" в этом итоге и в меню выхода - это наличные вместе с половиной"),
              std::string::npos);
}

// The README's copies are the guide as the game tells it in Russian and in
// English (its catalogue over the tables); the manual page built beside the
// game carries both in its own form.
TEST(Guide, TheReadmeCarriesTheGuide) {
    const std::string readme = ReadWholeFile(std::filesystem::path(TORV_SOURCE_DIR) / "README.md");
    const std::string man = ReadWholeFile(std::filesystem::path(TORV_GAME_DIR).parent_path() / "torv.6");
    const std::optional<Catalogue> english =
        Catalogue::FromMo(ReadWholeFile(std::filesystem::path(TORV_GAME_DIR) / "EN" / "torvel.mo"));
    ASSERT_TRUE(english);
    TEdition translated = FullEdition();
    Translate(translated, *english);
    struct Copy {
        const char* begin;
        const char* end;
        const TEdition& edition;
    };
    for (const Copy& c :
         {Copy{"<!-- the guide: build/torv_guide --markdown -->\n", "<!-- end of the guide -->", FullEdition()},
          Copy{"<!-- the English guide: build/torv_guide --markdown --catalogue=build/game/EN/torvel.mo -->\n",
               "<!-- end of the English guide -->", translated}}) {
        SCOPED_TRACE(c.begin);
        const std::string begin = c.begin;
        const std::size_t from = readme.find(begin), to = readme.find(c.end);
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()) + "\n",
                  GuideMarkdown(c.edition.Guide, 3))
            << "print the guide with build/torv_guide --markdown into README.md";
        EXPECT_NE(man.find(GuideRoff(c.edition.Guide)), std::string::npos);
    }
    EXPECT_NE(GuideMarkdown(translated.Guide, 3), GuideMarkdown(FullEdition().Guide, 3));
    EXPECT_EQ(man.find(".\\\" GUIDE"), std::string::npos);
}

}  // namespace
