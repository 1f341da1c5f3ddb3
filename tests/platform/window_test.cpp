// The real window, under a display (run the tests under xvfb-run to include
// them; without a display they are skipped).

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/start.h"
#include "tests/support/child_process.h"

namespace {

double CpuSeconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Runs body in a child process with an open game window; returns what the
// child wrote to its pipe, or "" when no display could be opened.
template <class Body>
std::string InWindow(Body body) {
    ChildResult r = RunInChild([&body](const ChildOutput& out) {
        char arg0[] = "torv";
        char* argv[] = {arg0, nullptr};
        gr::ConfigureFromArgs(1, argv);
        if (!gr::DisplayAvailable()) return 77;
        gr::Handle dc = gr::InitGraph();
        out(body(dc));
        return 0;
    });
    if (r.exited && r.code == 77) return "";
    EXPECT_TRUE(r.exited && r.code == 0) << "exit code " << r.code;
    return r.out;
}

// A game waiting for input in its loop must sleep, not spin.
TEST(Window, WaitingForInputCostsLittleCpu) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    std::string out = InWindow([](gr::Handle dc) {
        gr::Handle b = gr::CreateSolidBrush(gr::RGB(0, 128, 128));
        gr::SelectObject(dc, b);
        gr::Bar(dc, 0, 0, 640, 350);
        gr::SetCursor(gr::LoadCursor(0));
        gr::TEvent e;
        for (uint32_t t = dos::Milliseconds(); dos::Milliseconds() - t < 500;) gr::GetEvent(e);
        double cpu0 = CpuSeconds();
        uint32_t t0 = dos::Milliseconds();
        long calls = 0;
        while (dos::Milliseconds() - t0 < 4000) {
            gr::GetEvent(e);
            ++calls;
        }
        double share = (CpuSeconds() - cpu0) / ((dos::Milliseconds() - t0) / 1000.0);
        return std::to_string(share) + " " + std::to_string(calls);
    });
    if (out.empty()) GTEST_SKIP() << "no display";
    double share = std::stod(out);
    long calls = std::stol(out.substr(out.find(' ') + 1));
    RecordProperty("idle_cpu_percent", std::to_string(share * 100));
    std::printf("idle CPU %.2f %% of a core, %ld GetEvent calls in 4 s\n", share * 100, calls);
    EXPECT_LT(share, 0.02);
    // About one call a display frame: the loop sleeps between them.
    EXPECT_LT(calls, 4 * 80);
}

}  // namespace

namespace {

// A machine whose sound device cannot be opened: the tone is not heard, and
// nothing of the sound library's complaints reaches the player's terminal.
TEST(Window, AToneWithoutASoundDeviceLeavesTheTerminalQuiet) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ChildResult r = RunInChild([](const ChildOutput&) {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "no-such-device", 1);
        char arg0[] = "torv";
        char* argv[] = {arg0, nullptr};
        gr::ConfigureFromArgs(1, argv);
        if (!gr::DisplayAvailable()) return 77;
        gr::InitGraph();
        dos::Sound(800);
        dos::Delay(25);
        dos::NoSound();
        dos::Sound(400);
        dos::NoSound();
        return 0;
    });
    if (r.exited && r.code == 77) GTEST_SKIP() << "no display";
    EXPECT_TRUE(r.exited && r.code == 0) << "exit code " << r.code;
    EXPECT_EQ(r.err, "");
}

}  // namespace
