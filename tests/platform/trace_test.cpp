// The record of what was shown: texts with their place on the screen and
// colour, in UTF-8; texts of bitmaps once they reach the screen; the /TRACE
// file and the platform's keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/start.h"
#include "platform/trace.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/seen.h"

namespace {

using gr::Handle;
using gr::TraceEntry;
using Kind = gr::TraceEntry::Kind;

TraceEntry Text(int x, int y, int colour, const std::string& utf8) { return {Kind::Text, x, y, colour, utf8}; }

TEST(Trace, TextsWithTheirPlaceOnTheScreenColourAndUtf8) {
    Handle dc = gr::testing::Reset();
    gr::SetViewPort(dc, 100, 50, 300, 200, true);
    gr::SetTextColor(dc, gr::RGB(255, 255, 85));  // yellow, index 14
    gr::OutTextXY(dc, 10, 5, "Привет"_cp);
    gr::SetTextJustify(dc, gr::CenterText, gr::BottomText);
    gr::SetTextCharExtra(dc, 2);
    gr::OutTextXY(dc, 50, 40, "abcd");  // 4 cells of 8 + 2 pixels, 12 rows high
    gr::OutTextXY(dc, 0, 0, "");        // draws nothing
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetTextColor(dc, gr::RGB(255, 255, 255));
    gr::OutTextXY(dc, -120, 0, "│\x01 ё№\x1F"_cp);  // even where nothing of it shows
    const std::vector<TraceEntry> expected = {
        Text(110, 55, 14, "Привет"),
        Text(100 + 50 - 20, 50 + 40 - 12, 14, "abcd"),
        Text(-20, 50, 15, "\u2502\u2401 ё№\u241F"),
    };
    EXPECT_EQ(gr::testing::Trace(), expected);

    gr::testing::ClearTrace();
    EXPECT_TRUE(gr::testing::Trace().empty());
    gr::OutTextXY(dc, 0, 0, "x");
    gr::testing::Reset();
    EXPECT_TRUE(gr::testing::Trace().empty());
}

// Menus and lists are drawn on a bitmap and copied to the screen, in steps
// while they unroll: a text counts where it lands, once it is whole there.
TEST(Trace, TextsOfABitmapWhereTheyReachTheScreen) {
    Handle screen = gr::testing::Reset();
    Handle mem = gr::CreateDC();
    Handle bmp = gr::CreateCompatibleBitmap(mem, 100, 40);
    gr::SelectObject(mem, bmp);
    gr::SetTextColor(mem, gr::RGB(255, 255, 255));
    gr::SetBkMode(mem, gr::Transparent);
    const int h = gr::TextHeight(mem, "W");
    gr::OutTextXY(mem, 4, 2, "один"_cp);
    gr::OutTextXY(mem, 4, 2 + h, "два"_cp);
    EXPECT_TRUE(gr::testing::Trace().empty());  // not on the screen yet

    gr::SetViewPort(screen, 200, 100, 640, 350, true);
    gr::BitBlt(screen, 10, 0, 100, 40, mem, 0, 0, gr::SrcCopy);
    EXPECT_EQ(gr::testing::Trace(),
              (std::vector<TraceEntry>{Text(214, 102, 15, "один"), Text(214, 102 + h, 15, "два")}));

    // The lower rows only, copied to the top: the lower line, moved up.
    gr::testing::ClearTrace();
    gr::BitBlt(screen, 0, 0, 100, 40 - (2 + h) + 1, mem, 0, 2 + h - 1, gr::SrcCopy);
    EXPECT_EQ(gr::testing::Trace(), std::vector<TraceEntry>{Text(204, 101, 15, "два")});

    // A text painted over is gone; one drawn over it opaquely replaces it; a
    // copy into another bitmap takes the texts along.
    gr::testing::ClearTrace();
    Handle white = gr::CreateSolidBrush(gr::RGB(255, 255, 255));
    gr::SelectObject(mem, white);
    gr::Bar(mem, 0, 0, 100, 2 + h);
    gr::SetBkMode(mem, gr::Opaque);
    gr::SetTextColor(mem, gr::RGB(0, 0, 0));
    gr::OutTextXY(mem, 4, 2 + h, "три"_cp);
    Handle mem2 = gr::CreateDC();
    Handle bmp2 = gr::CreateCompatibleBitmap(mem2, 200, 100);
    gr::SelectObject(mem2, bmp2);
    gr::BitBlt(mem2, 50, 50, 100, 40, mem, 0, 0, gr::SrcCopy);
    gr::BitBlt(screen, 0, 0, 200, 100, mem2, 0, 0, gr::SrcCopy);
    EXPECT_EQ(gr::testing::Trace(), std::vector<TraceEntry>{Text(254, 152 + h, 0, "три")});
}

TEST(Trace, LinesOfTheFileReadBack) {
    const std::vector<TraceEntry> entries = {
        Text(-3, 400, 7, "  Наличных денег - 100000  "),
        Text(0, 0, 0, ""),
        {Kind::Open, 0, 0, 0, "Информация"},
        {Kind::Close, 0, 0, 0, ""},
    };
    for (const TraceEntry& e : entries) {
        TraceEntry back;
        ASSERT_TRUE(gr::ParseTraceLine(e.Line(), back)) << e.Line();
        EXPECT_EQ(back, e) << e.Line();
    }
    EXPECT_EQ(entries[0].Line(), "text -3 400 7   Наличных денег - 100000  ");
    EXPECT_EQ(entries[2].Line(), "open Информация");
    TraceEntry e;
    for (const char* bad : {"", "text 1 2 x", "text 1 2", "opened x", "text 1 2 3", "close"})
        EXPECT_FALSE(gr::ParseTraceLine(bad, e)) << bad;
}

// The command-line key, in a program that ends without flushing anything
// (as one killed would): every line is already in the file.
TEST(Trace, TheFileOfTheCommandLineKey) {
    const std::filesystem::path dir = std::filesystem::path(TORV_GAME_DIR).parent_path() / "scratch" / "platform-trace";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "trace.txt").string();
    std::ofstream(file) << "open Старое\ntext 1 2 0 Ст";  // an older trace, cut short
    ChildResult r = RunInChild([&file](const ChildOutput&) {
        gr::testing::Reset();
        std::string key = "/trace=" + file;
        char a0[] = "torv", a1[] = "/NOVIDEO";
        char* argv[] = {a0, a1, key.data(), nullptr};
        gr::ConfigureFromArgs(3, argv);
        Handle dc = gr::InitGraph();
        gr::TraceWindowOpened("Окно"_cp);
        gr::OutTextXY(dc, 1, 2, "Ёж"_cp);
        gr::TraceWindowClosed("Окно"_cp);
        ::_exit(5);
        return 0;
    });
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 5);
    EXPECT_EQ(ReadWholeFile(file), "open Окно\ntext 1 2 0 Ёж\nclose Окно\n");

    // A record of what was shown, or of the input (/REC), that cannot be
    // created ends the start with a message.
    for (const char* name : {"/TRACE=", "/REC="}) {
        r = RunInChild([&dir, name](const ChildOutput&) {
            gr::testing::Reset();
            std::string key = name + (dir / "no such folder" / "trace.txt").string();
            char a0[] = "torv";
            char* argv[] = {a0, key.data(), nullptr};
            gr::ConfigureFromArgs(2, argv);
            return 0;
        });
        EXPECT_EQ(r.code, 1) << name;
        EXPECT_NE(r.out.find("no such folder/trace.txt"), std::string::npos) << r.out;
    }
}

TEST(Trace, PlatformKeysOnTheCommandLine) {
    for (const char* key : {"/NOVIDEO", "/novideo", "/PLAY=a.txt", "/Play=a", "/TRACE=t.txt", "/trace=t", "/REC=r.txt"})
        EXPECT_TRUE(gr::IsPlatformKey(key)) << key;
    for (const char* arg : {"/PLAY=", "/TRACE=", "/REC=", "/NOVIDEO=1", "/TRACE", "TRACE=t", "/R=1", "?", ""})
        EXPECT_FALSE(gr::IsPlatformKey(arg)) << arg;
}

}  // namespace
