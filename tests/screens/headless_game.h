#pragma once
// A new game on the headless platform, as the start-up leaves it: the main
// window open, the catalogue of TASK/default.dat, the player at level 1;
// the end of input throws instead of ending the test program.
#include <gtest/gtest.h>

#include "core/start.h"
#include "core/state.h"
#include "market/agent.h"
#include "platform/headless.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "toolkit/emul.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

inline void OpenHeadlessGame(int16_t seed) {
    ResetToolkit();
    Screen().Dscreen = gr::testing::Reset();
    gr::testing::ThrowOnExit(true);
    INIT_EMUL();
    InitWinSystem();
    OpenMainWindow();
    NewGame();
    int line = 0;
    ASSERT_EQ(StartNewGame(seed, "default.dat", line), TLotIntColl::LoadResult::Loaded);
    Game().Lev = 1;
}
