#pragma once
// A game's screens on the headless platform: the toolkit fresh, the main
// window open, input ending in gr::testing::ProgramExit, and a fresh game
// state for the test to start.
#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/headless.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "toolkit/emul.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

class HeadlessScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToolkit();
        Screen().Dscreen = gr::testing::Reset();
        gr::testing::ThrowOnExit(true);
        INIT_EMUL();
        InitWinSystem();
        OpenMainWindow();
        NewGame();
    }
    void TearDown() override { ResetToolkit(); }
};
