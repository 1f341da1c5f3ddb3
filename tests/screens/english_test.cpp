// The English edition as a player sees it and as it lands on disk: the
// dialogs' words and the report of the exit menu in English, the report in
// the box the Russian one fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "screens/monitor.h"
#include "screens/stock_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

void ExitMenuIcon(GamePlay& p, ExitCommand c) { p.icon(layout::kExit.origin(), c); }

// A CP866 Cyrillic letter: А..п, р..ё.
bool HasCyrillic(const std::string& s) {
    for (unsigned char c : s)
        if ((c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF1)) return true;
    return false;
}

}  // namespace

// A player named in Latin letters sees no Cyrillic letter from the name
// entry to the last picture: the entry boxes, a building's help, the
// message and the question are titled in English and answered Yes or No.
// The report names the date without a year word and every row of its box
// is as wide as the box, so its bars stand under one another.
TEST(English, TheDialogsAndTheExitMenusReportAreEnglish) {
    GameDir dir("english_report");
    GamePlay p;
    p.new_game("Ivan").close_window();
    p.main_icon(StreetCommand::Exchange);
    p.icon(layout::kBuilding.origin(), ExchangeCommand::Help).close_window().close_window();
    p.main_icon(StreetCommand::Exit);
    ExitMenuIcon(p, ExitCommand::Report);
    p.type("3").key(play::kEnter).close_window();
    ExitMenuIcon(p, ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
    const RunResult r = dir.Run({"/R=1", "/L=EN"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Cyrillic(), std::vector<std::string>{});
    for (const char* seen : {"Type on the keyboard", "Help", "Information", "Question", "Yes", "No"})
        EXPECT_TRUE(r.Saw(seen)) << seen;

    const std::string report = dir.Read("3.txt");
    EXPECT_FALSE(HasCyrillic(report)) << report;
    const std::vector<std::string> lines = TextLines(report);
    ASSERT_EQ(lines.size(), 12u) << report;
    EXPECT_EQ(lines[1], " January 1991, model - default.dat");
    EXPECT_EQ(lines[3], "│ Merchant  Ivan                                │"_cp);
    EXPECT_EQ(lines[5], "│ Cash                      │ 99500             │"_cp);
    EXPECT_EQ(lines[10], "│ Total                     │ 99500             │"_cp);
    for (std::size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k].size(), lines[2].size()) << lines[k];
}
