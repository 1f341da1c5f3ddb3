#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "tests/support/scratch.h"

namespace {

// All 256 characters of both fonts, a table drawn with box characters and a
// line of Russian text, written as a screenshot to look at.
TEST(Fonts, SheetOfBothFonts) {
    gr::Handle dc = gr::testing::Reset();
    gr::Handle bg = gr::CreateSolidBrush(gr::RGB(255, 255, 255));
    gr::SelectObject(dc, bg);
    gr::Bar(dc, 0, 0, 640, 350);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, gr::RGB(0, 0, 0));
    for (int c = 0; c < 256; ++c)
        gr::OutTextXY(dc, 8 + (c % 32) * 10, 4 + (c / 32) * 13, std::string(1, char(c)));
    gr::Handle f1 = gr::LoadObject(1, gr::rtFont);
    gr::Handle old = gr::SelectObject(dc, f1);
    for (int c = 0; c < 256; ++c)
        gr::OutTextXY(dc, 332 + (c % 32) * 9, 4 + (c / 32) * 17, std::string(1, char(c)));
    gr::SelectObject(dc, old);
    const char* lines[] = {"┌──────────────┬────────┬───────┬─────────────┐",
                           "│ Наименование │Цена ед │Кол-во │ Общая сумма │",
                           "├──────────────┼────────┼───────┼─────────────┤",
                           "│ Сахар        │  123.50│     10│      1235.00│",
                           "└──────────────┴────────┴───────┴─────────────┘",
                           "╔══╦══╗ ╓──╥──╖ ╒══╤══╕ ░░▒▒▓▓██▀▀▄▄▌▐",
                           "║  ║  ║ ║  ║  ║ │  │  │",
                           "╠══╬══╣ ╟──╫──╢ ╞══╪══╡",
                           "╚══╩══╝ ╙──╨──╜ ╘══╧══╛",
                           "Ваше имя: Иван Петрович. ЁЖЗЙЩЪЫЬЭЮЯ ёжзйщъыьэюя №"};
    int y = 150;
    for (const char* l : lines) {
        gr::OutTextXY(dc, 8, y, cp866::Utf8ToCp866(l));
        y += 12;
    }
    gr::SelectObject(dc, f1);
    gr::SetTextColor(dc, gr::RGB(255, 0, 255));
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetBkColor(dc, gr::RGB(0, 0, 0));
    gr::OutTextXY(dc, 8, 300, "Кто застрахован в ОМКА - тот улыбается чаще."_cp);
    Scratch s("fonts");
    EXPECT_EQ(gr::SaveScreenshot(), "screen001.png");
}

}  // namespace
