// Text output and the line editors, menus and lists of the current window.

#include "tests/toolkit/fixture.h"

namespace {

using play::Script;

class Widgets : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        OpenMain();
    }
};

TEST_F(Widgets, WriteGContinuesOnTheSameLine) {
    Open("t", WinSet({}), 50, 50, 400, 100);
    WinPtr w = CurrentWindow();
    WriteG("Цена "_cp);
    EXPECT_EQ(w->MarkX, 4 + 5 * 8);
    EXPECT_EQ(w->MarkY, 4);
    WriteG("100"_cp);
    EXPECT_EQ(w->MarkX, 4 + 8 * 8);
    EXPECT_EQ(w->MarkY, 4);
}

TEST_F(Widgets, NumberEditorTakesOnlyDigits) {
    struct Case {
        const char* what;
        std::string start;
        Script keys;
        bool result;
        std::string text;
    };
    std::vector<Case> cases = {
        {"letters are ignored", "", Script().Type("1a2Я"_cp).Key(play::kEnter), true, "12"},
        {"Backspace on an empty field", "", Script().Key(play::kBackspace).Type("5").Key(play::kEnter), true, "5"},
        {"Backspace removes the last digit", "", Script().Type("123").Key(play::kBackspace).Key(play::kEnter), true,
         "12"},
        {"Del empties the field", "", Script().Type("12").Key(play::kDel).Type("3").Key(play::kEnter), true, "3"},
        {"Esc cancels and empties", "", Script().Type("12").Key(play::kEsc), false, ""},
        {"the start value is edited", "7", Script().Type("8").Key(play::kEnter), true, "78"},
        {"mouse events are skipped", "", Script().Click(10, 10).Type("4").RightClick(5, 5).Key(play::kEnter), true,
         "4"},
        {"cursor keys type nothing", "", Script().Key(play::kLeft).Type("9").Key(play::kEnter), true, "9"},
    };
    for (Case& c : cases) {
        Open("nag", WinSet({EMPTY_SPACE}), 100, 100, 300, 50);
        std::string s = c.start;
        c.keys.Play();
        EXPECT_EQ(ReadGNum(&Ocean, s), c.result) << c.what;
        EXPECT_EQ(s, c.text) << c.what;
        EXPECT_EQ(CurrentWindow()->MarkX, 4) << c.what;  // the text position does not move
        DeleteWindow();
    }
}

TEST_F(Widgets, TextEditorTakesEveryCharacterUpTo255) {
    Open("nag", WinSet({EMPTY_SPACE}), 100, 100, 300, 50);
    std::string s = "старое"_cp;
    Script().Key(play::kDel).Type("Иван Петров!"_cp).Key(play::kEnter).Play();
    EXPECT_TRUE(ReadGStr(&Ocean, s));
    EXPECT_EQ(s, "Иван Петров!"_cp);
    s.clear();
    Script().Type(std::string(300, 'x')).Key(play::kEnter).Play();
    EXPECT_TRUE(ReadGStr(&Ocean, s));
    EXPECT_EQ(s.size(), 255u);
}

TEST_F(Widgets, ErasingLeavesNoTraces) {
    Open("nag", WinSet({EMPTY_SPACE}), 100, 100, 300, 50);
    WinPtr w = CurrentWindow();
    const auto before = Screen();
    std::string s;
    Script().Type("WWWW").Key(play::kBackspace).Key(play::kBackspace).Key(play::kBackspace).Key(play::kBackspace)
        .Key(play::kEnter).Play();
    EXPECT_TRUE(ReadGStr(&Ocean, s));
    EXPECT_EQ(s, "");
    // The field is left erased in the window's colour.
    const auto after = Screen();
    for (int y = w->ZWork.top; y < w->ZWork.bottom; ++y)
        for (int x = w->ZWork.left; x < w->ZWork.right; ++x)
            ASSERT_EQ(after[y * 640 + x], before[y * 640 + x]) << x << "," << y;
}

class Menus : public Widgets {
protected:
    // A window without an icon bar at (60, 40) and a menu of five lines at
    // (20, 10) of its work area, 200 wide.
    static constexpr int X = 60, Y = 40, UX = 20, UY = 10, Wid = 200;
    strArr lines{"первая"_cp, "вторая"_cp, "третья"_cp, "четвертая"_cp, "пятая"_cp};

    void OpenBox(bool iconBar = false) {
        Open("m", iconBar ? WinSet({SYSTEM_MENU}) : WinSet({}), X, Y, 400, 200);
    }
    int Choose(const Script& s, int K = 100) {
        s.Play();
        return Menu(&Ocean, UX, UY, Wid, K, 5, &lines);
    }
    gr::TPoint Row(int r, bool iconBar = false) { return play::MenuRow(X, Y, UX, UY, Wid, r, iconBar); }
};

TEST_F(Menus, ClickOnARowChoosesIt) {
    for (bool iconBar : {false, true}) {
        for (int r = 1; r <= 5; ++r) {
            OpenBox(iconBar);
            EXPECT_EQ(Choose(Script().Move(Row(r, iconBar)).Click(Row(r, iconBar))), r) << r << " " << iconBar;
            DeleteWindow();
        }
    }
}

TEST_F(Menus, SelectionArithmeticAtTheRowEdges) {
    // Sel = (mouse y - 16 - Y - UY) div 12 - 1: rows start 28 below the box's top.
    struct Case {
        int dy;  // mouse y - (Y + UY)
        int result;
    };
    for (Case c : {Case{28, 1}, Case{39, 1}, Case{40, 2}, Case{75, 4}, Case{76, 5}, Case{16 + 61, 5}}) {
        OpenBox();
        EXPECT_EQ(Choose(Script().Click(X + UX + 5, Y + UY + c.dy)), c.result) << c.dy;
        DeleteWindow();
    }
}

TEST_F(Menus, EscAndClicksOutsideChooseNothing) {
    struct Case {
        const char* what;
        Script input;
    };
    std::vector<Case> cases = {
        {"Esc", Script().Move(Row(2)).Key(play::kEsc)},
        {"click outside", Script().Click(X + UX + Wid + 5, Y + UY + 40)},
        {"click past the last row", Script().Click(X + UX + 5, Y + UY + 16 + 62 + 1)},
        // The top band of the box computes to no line: neither chosen nor
        // cancelled; Esc then ends the menu.
        {"top band then Esc", Script().Click(X + UX + 5, Y + UY + 20).Key(play::kEsc)},
        // Enter is a press at the cursor: outside the box it is Esc, even with
        // the first line highlighted.
        {"Enter outside", Script().Move(600, 300).Key(play::kEnter)},
    };
    for (Case& c : cases) {
        OpenBox();
        EXPECT_EQ(Choose(c.input), 0) << c.what;
        DeleteWindow();
    }
}

TEST_F(Menus, KeyboardDrivenChoiceAndTheHighlightThatStays) {
    OpenBox();
    // Cursor keys move the mouse 2 pixels down at a time; Enter chooses.
    Script s;
    s.Move(Row(2));
    for (int i = 0; i < 6; ++i) s.Key(play::kDown);
    s.Key(play::kEnter);
    EXPECT_EQ(Choose(s), 3);
    WinPtr w = CurrentWindow();
    const int top = w->ZWork.top + UY + 1, left = w->ZWork.left + UX + 3;
    // Line 3's bar stays inverted; line 2's does not.
    const int bg = video::NearestIndex(Ocean[DeskTop]);
    EXPECT_EQ(Pixel(left + 1, top + 2 * 12 + 11), 15 - bg);
    EXPECT_EQ(Pixel(left + 1, top + 1 * 12 + 11), bg);
    // The menu lets the cursor leave the confinement.
    gr::SetCursorPos(639, 349);
    gr::GetCursorPos(gr::MousePT);
    EXPECT_EQ(gr::MousePT.x, 639);
}

TEST_F(Menus, UnrollingStepsAndTheListBox) {
    OpenBox();
    int steps = 0;
    EffLib().OnStep = [&] { ++steps; };
    // The box is 5 * 12 + 2 = 62 rows: K = 12 unrolls in 5 shown steps.
    List(&Ocean, UX, UY, Wid, 12, 5, &lines);
    EXPECT_EQ(steps, 5);
    const auto listed = Screen();
    steps = 0;
    List(&Ocean, UX, UY, Wid, 100, 5, &lines);  // K larger than the box: at once
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Screen(), listed);
    // The menu draws the same box (and inverts a line while it waits).
    EXPECT_EQ(Choose(Script().Key(play::kEsc)), 0);
    EXPECT_EQ(Screen(), listed);
    EffLib().OnStep = nullptr;
}

}  // namespace
