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
    // Converted before the table: clang 14 crashes on a converted literal
    // inside this braced list.
    const std::string lettersAndDigits = "1a2Я"_cp;
    std::vector<Case> cases = {
        {"letters are ignored", "", Script().Type(lettersAndDigits).Key(play::kEnter), true, "12"},
        {"Backspace on an empty field", "", Script().Key(play::kBackspace).Type("5").Key(play::kEnter), true, "5"},
        {"Backspace removes the last digit", "", Script().Type("123").Key(play::kBackspace).Key(play::kEnter), true,
         "12"},
        {"Del empties the field", "", Script().Type("12").Key(play::kDel).Type("3").Key(play::kEnter), true, "3"},
        {"Esc cancels and empties", "", Script().Type("12").Key(play::kEsc), false, ""},
        {"a start value is taken as it stands", "70", Script().Key(play::kEnter), true, "70"},
        {"the first digit replaces a start value", "100000", Script().Type("50000").Key(play::kEnter), true, "50000"},
        {"a letter leaves a start value selected", "70", Script().Type("a8").Key(play::kEnter), true, "8"},
        {"Backspace edits a start value", "100000", Script().Key(play::kBackspace).Type("1").Key(play::kEnter), true,
         "100001"},
        {"a cursor key ends the selection", "70", Script().Key(play::kRight).Type("5").Key(play::kEnter), true, "705"},
        {"Esc cancels a start value", "70", Script().Key(play::kEsc), false, ""},
        {"mouse events are skipped", "", Script().Click(10, 10).Type("4").RightClick(5, 5).Key(play::kEnter), true,
         "4"},
        {"cursor keys type nothing", "", Script().Key(play::kLeft).Type("9").Key(play::kEnter), true, "9"},
    };
    for (Case& c : cases) {
        Open("nag", WinSet({EMPTY_SPACE}), 100, 100, 300, 50);
        c.keys.Play();
        const std::optional<std::string> typed = ReadGNum(&Ocean, c.start);
        EXPECT_EQ(typed.has_value(), c.result) << c.what;
        EXPECT_EQ(typed.value_or(""), c.text) << c.what;
        EXPECT_EQ(CurrentWindow()->MarkX, 4) << c.what;  // the text position does not move
        DeleteWindow();
    }
}

TEST_F(Widgets, TextEditorTakesEveryCharacterUpTo255) {
    Open("nag", WinSet({EMPTY_SPACE}), 100, 100, 300, 50);
    Script().Key(play::kDel).Type("Иван Петров!"_cp).Key(play::kEnter).Play();
    EXPECT_EQ(ReadGStr(&Ocean, "старое"_cp), "Иван Петров!"_cp);
    Script().Type(std::string(300, 'x')).Key(play::kEnter).Play();
    EXPECT_EQ(ReadGStr(&Ocean, "").value_or("").size(), 255u);
}

TEST_F(Widgets, ErasingLeavesNoTraces) {
    Open("nag", WinSet({EMPTY_SPACE}), 100, 100, 300, 50);
    WinPtr w = CurrentWindow();
    const auto before = Screen();
    Script()
        .Type("WWWW")
        .Key(play::kBackspace)
        .Key(play::kBackspace)
        .Key(play::kBackspace)
        .Key(play::kBackspace)
        .Key(play::kEnter)
        .Play();
    EXPECT_EQ(ReadGStr(&Ocean, ""), "");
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

    void OpenBox(bool iconBar = false) { Open("m", iconBar ? WinSet({SYSTEM_MENU}) : WinSet({}), X, Y, 400, 200); }
    int Choose(const Script& s, int K = 100) {
        s.Play();
        return Menu(&Ocean, UX, UY, Wid, K, 5, &lines);
    }
    gr::Point Row(int r, bool iconBar = false) { return play::MenuRow(X, Y, UX, UY, Wid, r, iconBar); }
    static gr::Point Moved(gr::Point p, int dx, int dy) { return gr::Point{int16_t(p.x + dx), int16_t(p.y + dy)}; }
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

TEST_F(Menus, EveryPixelRowOfADrawnLineChoosesItAndNothingElseDoes) {
    // After the click under test the script clicks line 3: a click that
    // neither chooses nor cancels lets that one choose.
    constexpr int kIgnored = 3;
    for (bool iconBar : {false, true}) {
        OpenBox(iconBar);
        // The box as the window manager places the work area: its frame is one
        // pixel row above and below the lines.
        const gr::Rect work = CurrentWindow()->ZWork;
        DeleteWindow();
        const int left = work.left + UX, top = work.top + UY, bottom = top + 5 * 12 + 2, right = left + Wid;
        const int middle = top + 1 + 12 + 6;  // on line 2
        struct Case {
            std::string what;
            gr::Point p;
            int result;
        };
        std::vector<Case> cases;
        for (int r = 1; r <= 5; ++r) {
            const std::string n = "line " + std::to_string(r);
            cases.push_back({n + " top", play::MenuRowTop(X, Y, UX, UY, Wid, r, iconBar), r});
            cases.push_back({n + " middle", Row(r, iconBar), r});
            cases.push_back({n + " bottom", play::MenuRowBottom(X, Y, UX, UY, Wid, r, iconBar), r});
        }
        auto at = [](int x, int y) { return gr::Point{int16_t(x), int16_t(y)}; };
        cases.push_back({"line 1 top, from the box", at(left + 5, top + 1), 1});
        cases.push_back({"line 5 bottom, from the box", at(left + 5, bottom - 2), 5});
        cases.push_back({"the box's first column", at(left, middle), 2});
        cases.push_back({"the box's last column", at(right - 1, middle), 2});
        cases.push_back({"the frame above the lines", at(left + 5, top), kIgnored});
        cases.push_back({"the frame below the lines", at(left + 5, bottom - 1), kIgnored});
        cases.push_back({"just above the box", at(left + 5, top - 1), 0});
        cases.push_back({"just below the box", at(left + 5, bottom), 0});
        cases.push_back({"just left of the box", at(left - 1, middle), 0});
        cases.push_back({"just right of the box", at(right, middle), 0});
        for (const Case& c : cases) {
            OpenBox(iconBar);
            EXPECT_EQ(Choose(Script().Click(c.p).Wait(500).Click(Row(kIgnored, iconBar))), c.result)
                << c.what << " (" << c.p.x << ", " << c.p.y << ")" << (iconBar ? " under an icon bar" : "");
            DeleteWindow();
        }
    }
}

// A menu left without a choice hands the Esc or the click on to the loop
// that follows; a window the program closes takes it with it.
TEST_F(Menus, EscOrAClickOutsideIsHandedOn) {
    OpenBox();
    EXPECT_EQ(Choose(Script().Key(play::kEsc)), 0);
    EXPECT_EQ(EMUL_PROC(), 27);
    EXPECT_EQ(Choose(Script().Click(30, 300)), 0);
    EXPECT_EQ(EMUL_PROC(), gr::evLMouseDown);
    EXPECT_EQ(gr::MousePT.x, 30);
    EXPECT_EQ(gr::MousePT.y, 300);
    EXPECT_EQ(Choose(Script().Key(play::kEsc).Key(play::kEnter)), 0);
    DeleteWindow();
    EXPECT_EQ(EMUL_PROC(), gr::evLMouseDown) << "the Enter, not the Esc";
}

TEST_F(Menus, WhatTheWorkAreaCutsOffIsOutside) {
    // A work area 31 rows high: line 1 whole, line 2 cut after 8 rows, the
    // rest not shown; a click where line 3 would be lands on the window frame.
    struct Case {
        const char* what;
        int dy;  // below the top of line 2
        int result;
    };
    for (Case c : {Case{"line 2, last row shown", 7, 2}, Case{"line 2, first row hidden", 8, 0},
                   Case{"line 3, hidden", 12 + 6, 0}}) {
        Open("m", WinSet({}), X, Y, 400, 60);
        ASSERT_EQ(CurrentWindow()->ZWork.bottom - CurrentWindow()->ZWork.top, 31);
        EXPECT_EQ(
            Choose(
                Script().Click(Moved(play::MenuRowTop(X, Y, UX, UY, Wid, 2, false), 0, c.dy)).Wait(500).Click(Row(1))),
            c.result)
            << c.what;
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
        {"click outside", Script().Click(Moved(Row(2), Wid / 2 + 5, 0))},
        // Below the last line's bottom pixel: the frame, then outside the box.
        {"click past the last row", Script().Click(Moved(play::MenuRowBottom(X, Y, UX, UY, Wid, 5, false), 0, 2))},
        // The frame above the lines is no line: neither chosen nor cancelled;
        // Esc then ends the menu.
        {"top frame then Esc",
         Script().Click(Moved(play::MenuRowTop(X, Y, UX, UY, Wid, 1, false), 0, -1)).Key(play::kEsc)},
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
