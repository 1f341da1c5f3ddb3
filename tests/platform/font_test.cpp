/*
 * Draws a sheet with both fonts on the screen, saves it as a picture for the eye, and then checks
 * the record of the same drawing by program. The record is compared by position, so the order of
 * the text calls and the indices used in the checks must change together.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "tests/support/scratch.h"

namespace {

// All 256 characters of both fonts, a table drawn with box characters and a
// line of Russian text, written as a screenshot to look at; the record of
// what was shown gives the characters back in UTF-8.
TEST(Fonts, SheetOfBothFonts) {
    gr::Handle dc = gr::testing::Reset();
    gr::Handle bg = gr::CreateSolidBrush(gr::RGB(255, 255, 255));
    gr::SelectObject(dc, bg);
    gr::Bar(dc, 0, 0, 640, 350);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, gr::RGB(0, 0, 0));
    // One call a character, 32 to a row in cells of 10 by 13: 'A' (65) is column 1, row 2, at x
    // 18, y 30.
    for (int c = 0; c < 256; ++c) gr::OutTextXY(dc, 8 + (c % 32) * 10, 4 + (c / 32) * 13, std::string(1, char(c)));
    gr::Handle f1 = gr::LoadObject(1, gr::rtFont);
    gr::Handle old = gr::SelectObject(dc, f1);
    for (int c = 0; c < 256; ++c) gr::OutTextXY(dc, 332 + (c % 32) * 9, 4 + (c / 32) * 17, std::string(1, char(c)));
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
    // Made before the screenshot is saved, so that its number starts from 001 in a fresh folder.
    Scratch s("fonts");
    EXPECT_EQ(gr::SaveScreenshot(), "screen001.png");

    // What the sheet shows, read back as text: every character in its cell,
    // the lines as they were written, the last one in magenta.
    const std::vector<gr::TraceEntry>& shown = gr::testing::Trace();
    // One entry for each text call, the bar leaving none: 256 + 256 + 10 lines + 1 = 523.
    ASSERT_EQ(shown.size(), 256u + 256u + std::size(lines) + 1);
    struct Cell {
        // The code is also the entry's index, as the first font's characters were drawn first and
        // in order; a control code such as 0x01 is recorded as its visible Unicode symbol.
        int code;
        const char* utf8;
    } cells[] = {{0x01, "\u2401"}, {'A', "A"},  {0x80, "А"}, {0x9F, "Я"}, {0xA0, "а"}, {0xAF, "п"}, {0xB3, "│"},
                 {0xC5, "┼"},      {0xDB, "█"}, {0xE0, "р"}, {0xEF, "я"}, {0xF0, "Ё"}, {0xF1, "ё"}, {0xFC, "№"}};
    for (const Cell& c : cells) {
        const gr::TraceEntry& e = shown[size_t(c.code)];
        EXPECT_EQ(e.text, c.utf8) << c.code;
        EXPECT_EQ(e.x, 8 + (c.code % 32) * 10) << c.code;
        EXPECT_EQ(e.y, 4 + (c.code / 32) * 13) << c.code;
        EXPECT_EQ(e.colour, 0) << c.code;
        // The second font's entries follow from 256 on, with the same text for the same code.
        EXPECT_EQ(shown[256 + size_t(c.code)].text, c.utf8) << c.code;
    }
    for (size_t k = 0; k < std::size(lines); ++k) {
        // The lines start at 512, after both character sets.
        EXPECT_EQ(shown[512 + k].text, lines[k]);
        EXPECT_EQ(shown[512 + k].y, 150 + 12 * int(k));
    }
    EXPECT_EQ(shown.back().text, "Кто застрахован в ОМКА - тот улыбается чаще.");
    // Colours are recorded as palette indices, not RGB: magenta is 13, as black is 0 above.
    EXPECT_EQ(shown.back().colour, 13);
}

}  // namespace
