#pragma once
// A game's screens on the headless platform: the toolkit fresh, the main
// window open, input ending in gr::testing::ProgramExit, and a fresh game
// state (OpenHeadlessScreen); with OpenHeadlessGame also a new game of
// TASK/default.dat as the start-up makes it, the player at level 1.
#include <gtest/gtest.h>

#include "core/start.h"
#include "core/state.h"
#include "market/agent.h"
#include "platform/headless.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/street.h"
#include "screens/windows.h"
#include "tests/support/scratch.h"
#include "toolkit/emul.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"
#include "toolkit/window_stack.h"

#include <filesystem>
#include <string>

inline void OpenHeadlessScreen() {
    ResetToolkit();
    Screen().Dscreen = gr::testing::Reset();
    gr::testing::ThrowOnExit(true);
    INIT_EMUL();
    InitWinSystem();
    Session session;
    Street(session).OpenMainWindow();
    NewGame();
    session.NewGameScreen();
}

inline void OpenHeadlessGame(int16_t seed) {
    OpenHeadlessScreen();
    ASSERT_EQ(StartNewGame(seed, "default.dat").model, ModelLoad::Loaded);
    Game().Lev = 1;
}

class HeadlessScreen : public ::testing::Test {
protected:
    void SetUp() override { OpenHeadlessScreen(); }
    void TearDown() override { ResetToolkit(); }
};

// A new game of /R=3 and a scratch folder of the test's own for what it writes.
class HeadlessGame : public HeadlessScreen {
protected:
    void StartHeadless(const std::string& scratchName) {
        OpenHeadlessGame(3);
        scratch_ = FreshScratchDir(scratchName);
    }

    std::filesystem::path scratch_;
};
