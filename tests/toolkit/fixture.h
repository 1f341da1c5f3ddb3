#pragma once
// A fresh headless platform and toolkit for each test, with the main window
// made the way the game's start-up makes it.

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "tests/support/play_script.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/proc.h"
#include "toolkit/random.h"
#include "toolkit/rwlib.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"
#include "toolkit/window_stack.h"

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToolkit();
        screen = gr::testing::Reset();
        gr::testing::ThrowOnExit(true);
        SetRandSeed(0);
        INIT_EMUL();
        InitWinSystem();
    }
    void TearDown() override { ResetToolkit(); }

    // The main window: 640 x 288 at (0, 0), optionally with the icon bar.
    void OpenMain(bool iconBar = false) {
        WinTypeSet set = iconBar ? WinSet({EMPTY_SPACE, SYSTEM_MENU}) : WinSet({EMPTY_SPACE});
        CreateWindow(&MAIN(), set, 0, 0, 640, 288, "ИГРА \"ТОРВЕЛ\""_cp, hDefaultFont(), 0, 0x808000, 0x804000,
                     0xFFFFFF, "", EmptyProc, PCXSave);
        MAIN().IconSet = "1";
        CurrentWindow() = &MAIN();
        DrawWindow(&MAIN());
    }

    // A standard window of the game's colours.
    uint16_t Open(const std::string& key, WinTypeSet set, int x, int y, int w, int h, uint8_t save = PCXSave,
                  const std::string& title = "Окно"_cp) {
        uint16_t n = NewWindow(key, set, x, y, w, h, title, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop],
                               Ocean[ActTitle], Ocean[TitleText], "", EmptyProc, save);
        DrawCurrentWindow();
        return n;
    }

    // Colour indices of the visible page.
    static std::vector<uint8_t> Screen() {
        std::vector<uint8_t> s(size_t(video::kWidth) * video::kHeight);
        for (int y = 0; y < video::kHeight; ++y)
            for (int x = 0; x < video::kWidth; ++x) s[size_t(y) * video::kWidth + x] = uint8_t(video::GetPixel(x, y));
        return s;
    }
    static int Pixel(int x, int y) { return video::GetPixel(x, y); }

    // Runs WinMonitor once on the script's input and returns its command.
    static int Monitor() { return WinMonitor(); }

    gr::Handle screen = 0;
};
