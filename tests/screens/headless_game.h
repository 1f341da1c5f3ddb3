#pragma once
// A new game (/R=3, the default model) on the headless platform with the
// main window open, for screens run in process; and a scratch folder of the
// test's own for what they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/start.h"
#include "core/state.h"
#include "platform/headless.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "tests/support/scratch.h"
#include "toolkit/emul.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

class HeadlessGame : public ::testing::Test {
protected:
    void StartHeadless(const std::string& scratchName) {
        ResetToolkit();
        Screen().Dscreen = gr::testing::Reset();
        gr::testing::ThrowOnExit(true);
        INIT_EMUL();
        InitWinSystem();
        OpenMainWindow();
        NewGame();
        NewGameScreen();
        int line = 0;
        ASSERT_EQ(StartNewGame(3, "default.dat", line), TLotIntColl::LoadResult::Loaded);
        scratch_ = FreshScratchDir(scratchName);
    }
    void TearDown() override { ResetToolkit(); }

    std::filesystem::path scratch_;
};
