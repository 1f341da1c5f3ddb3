// Journeys as a player makes them: the map, the tariffs, the trip by each
// transport with and without insurance, the weeks it takes and what it costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/world.h"
#include "platform/cp866.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

// A city on the map (its mark, where a click chooses it).
void ClickCity(GamePlay& p, int i) { p.click(CoorCity[size_t(i)].x + 7, CoorCity[size_t(i)].y + 91); }
void MapIcon(GamePlay& p, int k) { p.icon(0, 30, k); }

TEST(Trip, Look) {
    GameDir dir("trip_look");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(8).shot();
    ClickCity(p, 1);
    p.shot();
    MapIcon(p, 2);
    p.shot();
    p.quest_no(150, 150).shot();
    MapIcon(p, 4);
    p.shot().close_window();
    MapIcon(p, 6);
    p.shot().close_window();
    MapIcon(p, 5);
    p.shot().quest_yes(50, 150);
    p.shot().quest_yes(150, 150);
    p.shot().close_window();
    p.shot();
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
