// The right mouse button opens the player's status screen over the street,
// the exchange, the bank, the warehouse and the transport agency's map, and
// the screen under it goes on once the status is closed; over the post
// office, the analytics agency and the exit menu it opens nothing. Played
// through the real program headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

struct Case {
    const char* screen;                 // the title of the window entered (UTF-8); "" for the street itself
    std::optional<StreetCommand> icon;  // the street's command that enters it; none for the street
    bool status;                        // whether its right button opens the status screen
};

TEST(ScreenLoop, TheRightButtonOpensTheStatusWhereTheScreensAlwaysHadIt) {
    const Case cases[] = {
        {"", std::nullopt, true},
        {"Биржа", StreetCommand::Exchange, true},
        {"Банк", StreetCommand::Bank, true},
        {"Склад", StreetCommand::Depot, true},
        {"Выберите город и тип транспорта", StreetCommand::Transport, true},
        {"Информация о городах страны", StreetCommand::Post, false},
        {"Анализ. 1000 монет за один товар", StreetCommand::Agency, false},
        {"Выход", StreetCommand::Exit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon ? c.screen : std::string("street"));
        GameDir dir("screen_loop_" + std::to_string(c.icon ? int(*c.icon) : 0));
        GamePlay p;
        p.new_game("Иван"_cp).close_window();
        p.main_icon(StreetCommand::Status).close_window();  // the status screen by its icon: its title is the date's
        if (c.icon) p.main_icon(*c.icon);
        p.right_click(600, 280);  // in the work area of the street and of every screen, on nothing of it
        if (c.status)
            p.status_icon(StatusCommand::Lots).close_window();  // the status still answers its icons: the lots
        p.close_window();                                       // the status, or where none opened, the screen itself
        if (c.status && c.icon) p.close_window();
        p.report_and_end('9');
        RunResult r = dir.Run({"/R=7"}, &p.script());
        ASSERT_EQ(r.exitCode, 0);

        const std::vector<std::string> w = r.Windows();
        // The window after the greeting (untitled) is the status screen.
        const auto greeted = std::find(w.begin(), w.end(), "close ");
        ASSERT_LT(greeted + 1, w.end());
        const std::string status = *(greeted + 1);
        ASSERT_EQ(status.rfind("open ", 0), 0u) << status;
        const auto opened = [&](const std::string& what) { return std::count(w.begin(), w.end(), what); };
        EXPECT_EQ(opened(status), c.status ? 2 : 1);
        if (!c.icon) continue;
        // The status opened over the screen entered and closed before it.
        const auto in = std::find(w.begin(), w.end(), "open " + std::string(c.screen));
        const auto out = std::find(in, w.end(), "close " + std::string(c.screen));
        ASSERT_NE(out, w.end());
        EXPECT_EQ(std::count(in, out, status), c.status ? 1 : 0);
        if (c.status) {
            EXPECT_NE(std::find(in, out, "open Ваши лоты"), out);
        }
    }
}

}  // namespace
