// The check of texts that do not fit: a text whose letters leave the window
// its context is named after, or the screen, is told once with the window,
// the text and by how much; blanks at either end and the ticker's scrolling
// text are not letters that leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/fit.h"
#include "platform/headless.h"
#include "platform/screen.h"

namespace {

using gr::Handle;

struct FitCase {
    const char* what;
    bool named, scrolls;
    int x, y;  // inside the window at (100, 50)..(300, 200), or on the screen when it is not named
    std::string text;
    std::string told;  // the line, "" when the text fits
};

TEST(Fit, ATextThatLeavesItsWindowOrTheScreenIsToldWithTheWindowAndThePixels) {
    Handle probe = gr::testing::Reset();
    const int h = gr::TextHeight(probe, "W"), w = gr::TextWidth(probe, "W");
    ASSERT_EQ(w, 8);
    const FitCase cases[] = {
        {"inside", true, false, 10, 5, "abcd", ""},
        {"right", true, false, 180, 5, "abcdefgh", "\"Банк\": \"abcdefgh\" leaves it by 44 px on the right"},
        {"left and below", true, false, -3, 150 - h + 2, "Зерно"_cp,
         "\"Банк\": \"Зерно\" leaves it by 3 px on the left, 2 px below"},
        {"blanks past the edges", true, false, -16, 5, "  ab" + std::string(30, ' '), ""},
        {"off the screen", false, false, 600, 350 - h + 1, "abcdefgh",
         "the screen: \"abcdefgh\" leaves it by 24 px on the right, 1 px below"},
        {"the ticker", true, true, 180, 5, "abcdefgh", ""},
    };
    gr::testing::CheckTextsFit(true);
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Handle dc = gr::CreateDC();
        if (c.named) {
            gr::SetViewPort(dc, 100, 50, 300, 200, true);
            gr::NameDC(dc, "Банк"_cp);
        }
        if (c.scrolls) gr::LetTextsScroll(dc);
        gr::OutTextXY(dc, c.x, c.y, c.text);
        gr::OutTextXY(dc, c.x, c.y, c.text);  // drawn again: told once
        const std::vector<std::string> told = gr::testing::TextsThatDidNotFit();
        EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        gr::DeleteObject(dc);
    }
    // Unchecked, nothing is kept.
    gr::testing::CheckTextsFit(false);
    Handle dc = gr::CreateDC();
    gr::OutTextXY(dc, 630, 0, "abcdefgh");
    EXPECT_TRUE(gr::testing::TextsThatDidNotFit().empty());
}

}  // namespace
