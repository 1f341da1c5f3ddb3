// The text lines of a window: positions and scrolling.

#include "toolkit/textshow.h"
#include "tests/toolkit/fixture.h"

namespace {

class WindowText : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        OpenMain();
    }
    // A window at (100, 50), 300 x 100: its work area is 288 x 71.
    WinPtr Show(std::initializer_list<std::string> lines, int markX = 4, int markY = 4) {
        Open("t", WinSet({}), 100, 50, 300, 100);
        WinPtr w = CurrentWindow();
        w->MarkX = uint16_t(markX);
        w->MarkY = uint16_t(markY);
        SetWindowText(w, lines);
        ShowText(w->Lines);
        return w;
    }
    // Where the text's ink is (the text colour, index 0) in rows y..y+11 of
    // the work area.
    static std::vector<bool> Ink(const WindowRec& w, int y) {
        std::vector<bool> out;
        for (int r = y; r < y + 12; ++r)
            for (int x = w.ZWork.left; x < w.ZWork.right; ++x) out.push_back(Pixel(x, w.ZWork.top + r) == 0);
        return out;
    }
};

TEST_F(WindowText, FirstLineAtTheTextPositionTheRestAtFour) {
    WinPtr w = Show({"Первая"_cp, "Вторая"_cp}, 40, 10);
    EXPECT_EQ(w->MarkX, 4);
    EXPECT_EQ(w->MarkY, 4);
    const auto first = Ink(*w, 10), second = Ink(*w, 22);
    DeleteWindow();
    // The same lines written one at a time where they should stand.
    WinPtr a = Show({"Первая"_cp}, 40, 10);
    EXPECT_EQ(Ink(*a, 10), first);
    DeleteWindow();
    WinPtr b = Show({"Вторая"_cp}, 4, 22);
    EXPECT_EQ(Ink(*b, 22), second);
    EXPECT_EQ(TextShow().Wrx, 4);
    EXPECT_EQ(TextShow().Wry, 4);
}

TEST_F(WindowText, MoreLinesThanFitScrollUpAndLeaveTheLastAtTheBottom) {
    // Five lines fit (4, 16, 28, 40, 52); every further one scrolls the area up
    // by a line and a pixel and is written at 52 again.
    WinPtr w = Show({"Строка 1"_cp, "Строка 2"_cp, "Строка 3"_cp, "Строка 4"_cp, "Строка 5"_cp, "Строка 6"_cp,
                     "Строка 7"_cp, "Строка 8"_cp});
    EXPECT_EQ(w->MarkX, 4);
    EXPECT_EQ(w->MarkY, 4);
    const auto last = Ink(*w, 52), before = Ink(*w, 39), earlier = Ink(*w, 26);
    DeleteWindow();
    for (auto [text, y, ink] : {std::tuple{"Строка 8"_cp, 52, last}, std::tuple{"Строка 7"_cp, 39, before},
                                std::tuple{"Строка 6"_cp, 26, earlier}}) {
        WinPtr r = Show({text}, 4, y);
        EXPECT_EQ(Ink(*r, y), ink) << y;
        DeleteWindow();
    }
}

TEST_F(WindowText, LinesThatFitDoNotScroll) {
    WinPtr w = Show({"1"_cp, "2"_cp, "3"_cp, "4"_cp, "5"_cp});
    const auto top = Ink(*w, 4);
    DeleteWindow();
    WinPtr r = Show({"1"_cp});
    EXPECT_EQ(Ink(*r, 4), top);
}

}  // namespace
