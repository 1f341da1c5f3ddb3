// Dialogs, charts, the ticker and the sound cues.

#include "tests/toolkit/fixture.h"

namespace {

using play::Script;

class Dialogs : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        OpenMain(true);
    }
};

TEST_F(Dialogs, MessageBoxClosesOnEscOrAClickOutside) {
    const auto before = Screen();
    for (const Script& s : {Script().Key(play::kEsc), Script().RightClick(200, 160).Click(600, 20),
                            Script().Click(play::CloseButton(100, 150, false))}) {
        Script(s).Play();
        MessageStr(100, 150, "Сообщение"_cp);
        EXPECT_EQ(CurrentWindow(), &MAIN());
        EXPECT_EQ(Screen(), before);
    }
}

TEST_F(Dialogs, QuestionWaitsForOneOfItsButtons) {
    const auto before = Screen();
    Script().Key(play::kEsc).Click(600, 20).Click(150, 140).Key(play::kEnter).Click(play::QuestYes(100, 100)).Play();
    EXPECT_TRUE(Quest(&Ocean, 100, 100, "Вы покупаете эту партию ?"_cp));
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    Script().Click(play::QuestNo(100, 100)).Play();
    EXPECT_FALSE(Quest(&Ocean, 100, 100, "?"));
    // Enter over a button is a press there.
    Script().Move(play::QuestYes(50, 60)).Key(play::kEnter).Play();
    EXPECT_TRUE(Quest(&Ocean, 50, 60, "?"));
}

TEST_F(Dialogs, NameAndNumberEntry) {
    std::string s = "старое"_cp;
    Script().Type("Иван"_cp).Key(play::kEnter).Play();
    EXPECT_TRUE(SelectName(150, 70, "Ваше имя "_cp, s));
    EXPECT_EQ(s, "Иван"_cp);
    Script().Type("abc").Key(play::kEsc).Play();
    EXPECT_FALSE(SelectName(150, 70, "Ваше имя "_cp, s));
    EXPECT_EQ(s, "");
    s = "12";
    Script().Key(play::kBackspace).Type("3x").Key(play::kEnter).Play();
    EXPECT_TRUE(SelectNum(150, 70, "Сумма "_cp, s));
    EXPECT_EQ(s, "13");
    EXPECT_EQ(CurrentWindow(), &MAIN());
}

TEST_F(Dialogs, HelpWindowStaysUntilClosed) {
    const auto before = Screen();
    Script().Click(200, 150).RightClick(200, 150).Key(play::kEsc).Play();
    HelpWindow("info", 100, 70, 270, 150, {" ", " ", "      покупка товаров"_cp}, HelpColumn("s", 1, 3));
    EXPECT_EQ(CurrentWindow(), &MAIN());
    EXPECT_EQ(Screen(), before);
    std::vector<HelpIcon> icons = HelpColumn("1", 5, 8, 200);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0].file, "menu15.bmp");
    EXPECT_EQ(icons[3].y, 10 + 35 * 3);
    EXPECT_EQ(icons[3].x, 200);
}

TEST_F(Dialogs, SoundCuesOnlyWithSoundOn) {
    const uint64_t t0 = gr::testing::NowMs();
    increase();
    decrease();
    EXPECT_EQ(gr::testing::NowMs(), t0);
    sound_flag() = true;
    increase();
    EXPECT_EQ(gr::testing::NowMs(), t0 + 400);
    decrease();
    EXPECT_EQ(gr::testing::NowMs(), t0 + 400 + 800);
}

class Charts : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        OpenMain();
        Open("g", WinSet({}), 10, 10, 600, 250);
        w = CurrentWindow();
    }
    // A pixel of the work area.
    int At(int x, int y) const { return Pixel(w->ZWork.left + x, w->ZWork.top + y); }
    WinPtr w = nullptr;
    arr a;
    static constexpr int X = 20, Y = 48, W = 350, H = 130;
};

TEST_F(Charts, ScaleComputedWithHeadroom) {
    a.fill(50);
    EXPECT_DOUBLE_EQ(Graphics(&a, X, Y, W, H, false, kWhite, kBlack, 0), 60);
    const int y = Y + H - 108;                   // rnd(130 / 1.2)
    const int x1 = X + 4 - 3, x100 = X + W - 3;  // rnd(W k / 100) - W div 100
    for (int x = x1; x <= x100; ++x) ASSERT_EQ(At(x, y), 15) << x;
    EXPECT_NE(At(x1 - 1, y), 15);
    EXPECT_NE(At(x100 + 1, y), 15);
    EXPECT_NE(At(100, y - 1), 15);
    EXPECT_NE(At(100, y + 1), 15);
}

TEST_F(Charts, GivenScaleIsKeptAndZeroDataLieOnTheAxis) {
    a.fill(200);
    EXPECT_EQ(Graphics(&a, X, Y, W, H, false, kYellow, kBlack, 200), 200);
    EXPECT_EQ(At(100, Y), 14);
    a.fill(0);
    EXPECT_DOUBLE_EQ(Graphics(&a, X, Y, W, H, false, kBlue, kBlack, 0), 1E-7 * 1.2);
    EXPECT_EQ(At(100, Y + H), 9);
}

TEST_F(Charts, GridAndAxes) {
    a.fill(0);
    Graphics(&a, X, Y, W, H, true, kWhite, kYellow, 0);
    // Vertical lines every rnd(350 / 25) = 14, horizontal every rnd(130 / 25) = 5.
    EXPECT_EQ(At(X + 14, Y + 2), 14);
    EXPECT_EQ(At(X + 15, Y + 2), 3);
    EXPECT_EQ(At(X + 7, Y + 5), 14);
    EXPECT_EQ(At(X + 7, Y + 6), 3);
    EXPECT_EQ(At(X + 24 * 14 + 1, Y + 125), 14);
    EXPECT_EQ(At(X, Y - 5), 14);  // the y axis reaches 5 above
    EXPECT_EQ(At(X, Y - 6), 3);
    EXPECT_EQ(At(X + W + 10, Y + H + 1), 3);
    EXPECT_EQ(At(X + W + 8, Y + H - 1), 3);
    EXPECT_EQ(At(X + W + 10, Y + H), 14);  // the x axis reaches 10 past the width
    EXPECT_EQ(At(X + W + 11, Y + H), 3);
}

TEST_F(Charts, SignedChartColoursSegmentsByTheirStart) {
    a.fill(10);
    a[50] = -10;
    EXPECT_DOUBLE_EQ(AbsGraphics(&a, X, Y, W, H, false, kGreen, kRed, kBlack, 0), 12);
    const int y = Y + H - 108;
    // x(50) = 20 + rnd(175) - 3 = 192, x(51) = 20 + rnd(178.5) - 3 = 196.
    EXPECT_EQ(At(194, y), 12);  // from -10 to +10: flat and red
    EXPECT_EQ(At(190, y), 10);
    EXPECT_EQ(At(198, y), 10);
}

TEST_F(Charts, BarsOnTheScreen) {
    EXPECT_DOUBLE_EQ(Gisto(&a, 1, 0, 330, 120, 32, 100, 10, gr::RGB(128, 0, 0), kBlack, 0), 1E-10 * 1.2);
    a[4] = 10;
    a[5] = 20;
    a[6] = 30;
    EXPECT_DOUBLE_EQ(Gisto(&a, 4, 3, 330, 120, 32, 100, 10, gr::RGB(170, 0, 0), kBlack, 0), 36);
    // Bars 330..362, 372..404, 414..446 down to 220; tops 220 - rnd(100 v / 36).
    struct Bar {
        int left, right, top;
    };
    for (Bar b : {Bar{330, 362, 220 - 28}, Bar{372, 404, 220 - 56}, Bar{414, 446, 220 - 83}}) {
        EXPECT_EQ(Pixel(b.left + 5, b.top + 5), 4);
        EXPECT_EQ(Pixel(b.left, b.top + 5), 0);  // framed
        EXPECT_EQ(Pixel(b.right - 1, b.top + 5), 0);
        EXPECT_EQ(Pixel(b.left + 5, b.top), 0);
        EXPECT_EQ(Pixel(b.left + 5, 219), 0);
        EXPECT_NE(Pixel(b.left + 5, b.top - 1), 4);
        EXPECT_NE(Pixel(b.right, b.top + 5), 4);
    }
    // A scale of the caller's: both series on it.
    EXPECT_EQ(Gisto(&a, 4, 1, 100, 120, 16, 100, 26, kWhite, kBlack, 60), 60);
    EXPECT_EQ(Pixel(105, 220 - 17 + 2), 15);  // rnd(10 / 60 * 100) = 17
}

class Ticker : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        OpenMain();
    }
    static std::vector<uint8_t> Area(int l, int t, int r, int b) {
        std::vector<uint8_t> out;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) out.push_back(uint8_t(Pixel(x, y)));
        return out;
    }
};

TEST_F(Ticker, EmptyTextOnlyPauses) {
    const auto before = Screen();
    const uint64_t t0 = gr::testing::NowMs();
    ScrollStr("", 1, 30, 70, 610, 95);
    EXPECT_EQ(gr::testing::NowMs(), t0 + 20);
    EXPECT_EQ(Screen(), before);
}

// A press ends the text at once. A key that types stays for what follows,
// with everything made after it; Esc, Enter or a click is taken. What came
// before the text stays queued, and a character typed before it ends it too.
TEST_F(Ticker, APressEndsItAndAKeyThatTypesGoesOn) {
    const std::string text = "Мы заставим Ваши деньги работать на Вас !"_cp;
    struct Case {
        const char* what;
        std::vector<uint16_t> before, during;  // keys queued before the text, and at its 30th frame
        bool click;                            // a click at the 30th frame too
        int frames;                            // the frames the text was drawn
        std::vector<uint16_t> left;            // the keys left for what follows
    };
    const std::vector<Case> cases = {
        {"a digit, then more", {}, {'5', '0', '0'}, false, 30, {'5', '0', '0'}},
        {"Esc, then digits", {}, {play::kEsc, '5', '0'}, false, 30, {'5', '0'}},
        {"a click and a letter", {}, {'x'}, true, 30, {'x'}},
        {"Enter and a click", {}, {play::kEnter}, true, 30, {}},
        {"Enter waiting from before, a digit", {play::kEnter}, {'7'}, false, 30, {play::kEnter, '7'}},
        {"a digit typed ahead", {'4'}, {}, false, 1, {'4'}},
    };
    for (const Case& c : cases) {
        for (uint16_t k : c.before) gr::testing::PushKey(k);
        int steps = 0;
        EffLib().OnStep = [&] {
            if (++steps != 30) return;
            for (uint16_t k : c.during) gr::testing::PushKey(k);
            if (c.click) gr::testing::PushMouse(gr::evLMouseDown, 200, 200);
        };
        EXPECT_FALSE(ScrollStr(text, 1, 110, 300, 460, 325)) << c.what;
        EffLib().OnStep = nullptr;
        EXPECT_EQ(steps, c.frames) << c.what;
        std::vector<uint16_t> left;
        while (gr::testing::QueuedEvents() > 0) left.push_back(dos::ReadKey());
        EXPECT_EQ(left, c.left) << c.what;
    }

    // Scripted: the key made half a second in ends it within a frame; the
    // click after it is the next input.
    Script().Key(play::kEsc, 500).Click(300, 200).Play();
    uint64_t t0 = gr::testing::NowMs();
    EXPECT_FALSE(ScrollStr(text, 1, 110, 300, 460, 325));
    EXPECT_GE(gr::testing::NowMs(), t0 + 500);
    EXPECT_LE(gr::testing::NowMs(), t0 + 500 + 17);
    EXPECT_EQ(EMUL_PROC(), gr::evLMouseDown);
    EXPECT_EQ(gr::MousePT.x, 300);

    // A digit half a second in, or one due as the text begins: the digits
    // come next, all of them.
    for (int pause : {500, 0}) {
        Script().Key('3', pause).Key('0').Key('0', 200).Play();
        t0 = gr::testing::NowMs();
        EXPECT_FALSE(ScrollStr(text, 1, 110, 300, 460, 325)) << pause;
        EXPECT_LE(gr::testing::NowMs(), t0 + pause + 17) << pause;
        std::string typed;
        for (int i = 0; i < 3; ++i) typed += char(dos::ReadKey());
        EXPECT_EQ(typed, "300") << pause;
    }

    // A mouse movement ends nothing.
    Script().Move(100, 100, 200).Play();
    EXPECT_TRUE(ScrollStr("abc", 1, 110, 300, 160, 325));
}

TEST_F(Ticker, TextMovesOnePixelAFrame) {
    const int L = 110, T = 300, R = 300, B = 325;
    const std::string text = "Мы заставим Ваши деньги работать на Вас !"_cp;
    std::vector<std::vector<uint8_t>> frames;
    EffLib().OnStep = [&] { frames.push_back(Area(L, T, R, B)); };
    const uint64_t t0 = gr::testing::NowMs();
    ScrollStr(text, 1, L, T, R, B);
    const uint64_t elapsed = gr::testing::NowMs() - t0;
    EffLib().OnStep = nullptr;
    gr::Handle dc = gr::CreateDC();
    gr::Handle font = gr::LoadObject(1, gr::rtFont);
    gr::SelectObject(dc, font);
    const int width = gr::TextWidth(dc, text);
    gr::DeleteObject(dc);
    gr::DeleteObject(font);
    ASSERT_GT(width, R - L);
    // The whole way, right edge to the text's end leaving the left edge, one
    // display frame (at least 16 ms) a pixel.
    EXPECT_GE(frames.size(), size_t(R - L + width));
    EXPECT_GE(elapsed, uint64_t(R - L + width) * 16);
    // Only magenta on black; while the text fills the area, each drawing is
    // the one before moved one pixel left (or, where a character ends, drawn
    // again in the same place).
    int moved = 0, same = 0;
    const int w = R - L, h = B - T;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        const auto& a = frames[i];
        const auto& b = frames[i + 1];
        for (uint8_t p : a) ASSERT_TRUE(p == 0 || p == 13);
        const size_t mid = frames.size() / 2;
        if (i + 1 < mid - 50 || i > mid + 50) continue;  // text across the whole area
        if (a == b) {
            ++same;
            continue;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + 1 < w; ++x) ASSERT_EQ(b[y * w + x], a[y * w + x + 1]) << i << " " << x << "," << y;
        ++moved;
    }
    EXPECT_GT(moved, 80);
    EXPECT_GT(same, 2);
}

}  // namespace
