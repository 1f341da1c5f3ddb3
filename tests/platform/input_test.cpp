#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/rect.h"
#include "platform/start.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

namespace {

using gr::TEvent;

// Takes events until one is not empty; gives up after a minute of game time.
TEvent NextEvent() {
    TEvent e;
    for (int i = 0; i < 3600; ++i) {
        gr::GetEvent(e);
        if (e.What) return e;
    }
    ADD_FAILURE() << "no event";
    return e;
}

void Start() {
    gr::testing::Reset();
    gr::testing::ThrowOnExit(true);
}

TEST(Script, RecordsArriveAfterTheirPauses) {
    Start();
    gr::testing::LoadScript(
        "any header line\n"
        "100 50 513 200\n"
        "-1 -1 514 100 trailing words are skipped\n"
        "\n"
        "200 60 768 100 7181\n");
    TEvent e = NextEvent();
    EXPECT_EQ(e.What, gr::evLMouseDown);
    EXPECT_EQ(gr::testing::NowMs(), 200u);  // not a frame later
    EXPECT_EQ(e.Where.x, 100);
    EXPECT_EQ(e.Where.y, 50);
    EXPECT_EQ(gr::MousePT.x, 100);
    // The program is busy for half a second: the next record, due at 300,
    // waits for its next request, and the one after counts from then.
    dos::Delay(500);
    e = NextEvent();
    EXPECT_EQ(e.What, gr::evLMouseUp);
    EXPECT_EQ(gr::testing::NowMs(), 700u);
    EXPECT_EQ(e.Where.x, 100);  // -1 -1 leaves the cursor where it is
    e = NextEvent();
    EXPECT_EQ(e.What, gr::evKeyDown);
    EXPECT_EQ(e.Keys, 7181);
    EXPECT_EQ(gr::testing::NowMs(), 800u);
    EXPECT_EQ(e.Where.x, 200);
}

// A loop that only asks whether a key is waiting sees the key when its time
// has come, and not before; a mouse record it meets stays for GetEvent.
TEST(Script, PeekingDoesNotSwallowRecords) {
    Start();
    gr::testing::LoadScript("h\n10 10 512 50\n-1 -1 768 100 283\n");
    int falses = 0;
    while (!dos::KeyPressed()) ++falses;
    EXPECT_GT(falses, 5);
    EXPECT_EQ(gr::testing::NowMs(), 150u);
    TEvent e;
    gr::GetEvent(e);
    EXPECT_EQ(e.What, gr::evMouseMove);
    EXPECT_EQ(e.Where.x, 10);
    EXPECT_EQ(dos::ReadKey(), 283);
}

// A pause too long for an int waits the longest pause instead of wrapping
// round to none; the virtual clock passes it in a step or two, not a frame
// at a time (which took seconds).
TEST(Script, AHugePauseIsHeldNotWrappedAndPassedAtOnce) {
    Start();
    gr::testing::LoadScript("h\n10 10 512 2147483648\n");
    TEvent e;
    int empty = 0;
    for (gr::GetEvent(e); e.What == 0 && empty < 1000; gr::GetEvent(e)) ++empty;
    EXPECT_EQ(e.What, gr::evMouseMove);
    EXPECT_EQ(gr::testing::NowMs(), 2147483647u);
    EXPECT_LE(empty, 2);
}

// One request takes one event, so the cursor stands where that event put it
// while the program handles it.
TEST(Script, OneEventPerRequest) {
    Start();
    gr::testing::LoadScript("h\n10 10 513 0\n20 20 513 0\n-1 25 512 0\n");
    TEvent e;
    gr::GetEvent(e);
    EXPECT_EQ(e.What, gr::evLMouseDown);
    EXPECT_EQ(gr::MousePT.x, 10);
    gr::GetEvent(e);
    EXPECT_EQ(e.Where.x, 20);
    EXPECT_EQ(gr::MousePT.y, 20);
    gr::GetEvent(e);
    EXPECT_EQ(e.What, gr::evMouseMove);
    EXPECT_EQ(e.Where.x, 20);  // a negative X keeps x, the Y still applies
    EXPECT_EQ(e.Where.y, 25);
}

TEST(Script, PositionsAreKeptInsideTheConfinement) {
    Start();
    gr::Rect clip;
    gr::SetRect(clip, 1, 1, 638, 350);
    gr::ClipCursor(&clip);
    gr::testing::LoadScript("h\n0 0 513 0\n900 900 513 0\n");
    TEvent e = NextEvent();
    EXPECT_EQ(e.Where.x, 1);
    EXPECT_EQ(e.Where.y, 1);
    e = NextEvent();
    EXPECT_EQ(e.Where.x, 637);
    EXPECT_EQ(e.Where.y, 349);
}

// Record 1000 writes a screenshot and is delivered to nobody; when the script
// is used up, the next request for input ends the program with code 3.
TEST(Script, ScreenshotsAndTheEnd) {
    Start();
    Scratch s("script-shots");
    gr::testing::LoadScript("h\n-1 -1 1000 0\n5 5 516 10\n-1 -1 1000 0\n");
    TEvent e = NextEvent();
    EXPECT_EQ(e.What, gr::evRMouseDown);
    EXPECT_TRUE(std::filesystem::exists("screen001.png"));
    EXPECT_FALSE(std::filesystem::exists("screen002.png"));
    try {
        gr::GetEvent(e);
        FAIL() << "the program goes on without input";
    } catch (const gr::testing::ProgramExit& x) {
        EXPECT_EQ(x.code, 3);
    }
    EXPECT_TRUE(std::filesystem::exists("screen002.png"));
    EXPECT_EQ(std::filesystem::file_size("screen001.png") > 100, true);
}

TEST(Script, MalformedLinesAreRefused) {
    Start();
    EXPECT_THROW(gr::testing::LoadScript("h\n1 2 513\n"), std::invalid_argument);
    EXPECT_THROW(gr::testing::LoadScript("h\n1 2 x 4\n"), std::invalid_argument);
    EXPECT_NO_THROW(gr::testing::LoadScript("only a header\n"));
    EXPECT_NO_THROW(gr::testing::LoadScript("h\r\n-3 -4 0 5\r\n\r\n"));
}

// The whole path of the command line, in a separate process: /NOVIDEO
// /PLAY=file, events through the queue, exit code 3 at the end.
TEST(Script, CommandLineRunEndsWithCodeThree) {
    std::string script = (FreshScratchDir("platform-play") / "play.txt").string();
    std::ofstream(script) << "header\n30 40 513 1000\n-1 -1 768 0 3592\n";
    ChildResult r = RunInChild([&script](const ChildOutput& out) {
        gr::testing::Reset();  // exits for real again
        std::string play = "/PLAY=" + script;
        char a0[] = "torv", a1[] = "/novideo";
        char* argv[] = {a0, a1, play.data(), nullptr};
        gr::ConfigureFromArgs(3, argv);
        gr::InitGraph();
        for (;;) {
            TEvent e;
            gr::GetEvent(e);
            if (e.What)
                out(std::to_string(e.What) + " " + std::to_string(e.Where.x) + " " + std::to_string(e.Keys) + " " +
                    std::to_string(dos::Milliseconds()) + "\n");
        }
        return 0;
    });
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "513 30 0 1000\n768 30 3592 1000\n");
}

// The end of a script ends only a headless run: there no player can take
// over. Chosen without /NOVIDEO, the window's backend waits on for the
// player (no window is opened here; its clock is the real one).
TEST(Script, OnlyTheHeadlessBackendEndsWithTheScript) {
    std::string script = (FreshScratchDir("platform-backends") / "play.txt").string();
    std::ofstream(script) << "header\n30 40 513 10\n-1 -1 768 0 3592\n";
    for (const bool headless : {true, false}) {
        ChildResult r = RunInChild([&script, headless](const ChildOutput& out) {
            gr::testing::Reset();  // exits for real again
            std::string play = "/PLAY=" + script;
            char a0[] = "torv", a1[] = "/NOVIDEO";
            char* argv[] = {a0, play.data(), headless ? a1 : nullptr, nullptr};
            gr::ConfigureFromArgs(headless ? 3 : 2, argv);
            out(gr::Headless() ? "headless\n" : "window\n");
            for (int idle = 0; idle < 5;) {
                TEvent e;
                gr::GetEvent(e);
                if (e.What)
                    out(std::to_string(e.What) + " " + std::to_string(e.Keys) + "\n");
                else
                    ++idle;
            }
            return 0;
        });
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.code, headless ? 3 : 0);
        EXPECT_EQ(r.out, std::string(headless ? "headless" : "window") + "\n513 0\n768 3592\n");
    }
}

TEST(Queue, MouseEventsComeBeforeKeys) {
    Start();
    gr::testing::PushKey(0x011B);
    gr::testing::PushMouse(gr::evMouseMove, 7, 8);
    EXPECT_EQ(gr::testing::QueuedEvents(), 2u);
    TEvent e;
    gr::GetEvent(e);
    EXPECT_EQ(e.What, gr::evMouseMove);
    gr::GetEvent(e);
    EXPECT_EQ(e.Keys, 0x011B);
    // FlushKeys drops keys only.
    gr::testing::PushText("ab"_cp);
    gr::testing::PushMouse(gr::evLMouseDown, 1, 1);
    dos::FlushKeys();
    EXPECT_FALSE(dos::KeyPressed());
    gr::GetEvent(e);
    EXPECT_EQ(e.What, gr::evLMouseDown);
}

TEST(Queue, TextBecomesKeysWithScanCodes) {
    Start();
    gr::testing::PushText("aЖ1\r"_cp);
    EXPECT_EQ(dos::ReadKey(), 0x1E61);
    EXPECT_EQ(dos::ReadKey(), 0x2786);  // Ж on the key of ;
    EXPECT_EQ(dos::ReadKey(), 0x0231);
    EXPECT_EQ(dos::ReadKey(), 7181);
    // Nothing more can come: ReadKey ends the program.
    EXPECT_THROW(dos::ReadKey(), gr::testing::ProgramExit);
}

// A second press within 400 ms and 4 pixels of the first is a double click;
// the press after a double click starts over.
TEST(Mouse, DoubleClicks) {
    Start();
    auto what = [] {
        TEvent e;
        gr::GetEvent(e);
        return e.What;
    };
    gr::testing::MouseButton(0, true);
    gr::testing::MouseButton(0, false);
    gr::testing::AdvanceClock(400);
    gr::testing::MouseButton(0, true);
    gr::testing::MouseButton(0, false);
    gr::testing::AdvanceClock(100);
    gr::testing::MouseButton(0, true);
    gr::testing::AdvanceClock(401);
    gr::testing::MouseButton(0, true);
    gr::testing::MouseButton(1, true);
    gr::testing::MouseButton(1, true);
    gr::testing::MouseButton(2, true);
    const uint16_t expected[] = {513, 514, 515, 514, 513, 513, 516, 518, 519};
    for (uint16_t w : expected) EXPECT_EQ(what(), w);

    // Soon after, but more than four pixels away: a click of its own; within
    // four pixels of that one: a double click.
    gr::testing::AdvanceClock(1000);
    const std::tuple<int, int, uint16_t> presses[] = {{100, 100, 513}, {105, 100, 513}, {101, 96, 515}};
    for (const auto& [x, y, w] : presses) {
        gr::SetCursorPos(x, y);
        gr::testing::MouseButton(0, true);
        gr::testing::AdvanceClock(100);
        EXPECT_EQ(what(), w) << x << "," << y;
    }
}

TEST(Clock, FramesDelaysAndIdleWaits) {
    Start();
    gr::testing::IdleWhenExhausted(true);
    EXPECT_EQ(dos::Milliseconds(), 0u);
    gr::WaitFrame();
    EXPECT_EQ(gr::testing::NowMs(), 16u);
    gr::WaitFrame();
    EXPECT_EQ(gr::testing::NowMs(), 33u);
    dos::Delay(5);
    EXPECT_EQ(gr::testing::NowMs(), 38u);
    TEvent e;
    gr::GetEvent(e);  // nothing: sleeps to the next frame
    EXPECT_EQ(e.What, 0);
    EXPECT_EQ(gr::testing::NowMs(), 50u);
    // Fifteen steps of an effect take a quarter of a second.
    for (int i = 0; i < 15; ++i) gr::WaitFrame();
    EXPECT_EQ(gr::testing::NowMs(), 300u);
    gr::testing::AdvanceClock(3723450 - 300);
    dos::TimeOfDay t = dos::GetTime();
    EXPECT_EQ(t.hour, 1);
    EXPECT_EQ(t.minute, 2);
    EXPECT_EQ(t.second, 3);
    EXPECT_EQ(t.hundredths, 45);
}

// The window's keys: one press is one key event, scan code and the character
// its text produced, in any keyboard layout.
TEST(Keyboard, KeyPressesPairWithTheirText) {
    using namespace gr::detail;
    Start();
    KeyTyping(0x21, 0);
    TextTyped("а");  // Russian layout: the F key types а
    KeyStruck(0x1C, 13);
    TextTyped("\r");     // text of a key already reported is dropped
    KeyTyping(0x48, 0);  // keypad 8 without Num Lock: no text comes
    gr::testing::AdvanceClock(30);
    TypingTimeout();
    EXPECT_EQ(gr::testing::QueuedEvents(), 2u);
    gr::testing::AdvanceClock(10);
    TypingTimeout();
    KeyTyping(0x12, 0);
    TextTyped("€");  // no such character in the code page: the key without one
    TextTyped("ж");  // text without a key: an input method
    KeyTyping(0x4A, '-');
    TextTyped("-");  // gray minus
    const uint16_t expected[] = {0x21A0, 7181, 0x4800, 0x1200, 0x00A6, 18989};
    for (uint16_t k : expected) EXPECT_EQ(dos::ReadKey(), k);
}

}  // namespace
