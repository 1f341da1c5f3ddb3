// The window manager driven by scripted clicks and keys: command codes,
// closing rules, stacking and the screen under windows.

#include <cstdlib>

#include "tests/support/seen.h"
#include "tests/toolkit/fixture.h"

namespace {

using play::Script;

class Windows : public ToolkitTest {};

enum class Cmd { First = 1, Second, Third };

WindowSetup Plain(const std::string& key, const std::string& title, gr::Rect at, int icons = 0) {
    return {.key = key, .type = WinSet({SYSTEM_MENU}), .placement = at, .title = title, .iconSet = "s", .icons = icons};
}

// A window with an icon bar of three icons at (100, 50), 400 x 200.
WinPtr IconWindow(int icons = 3, WinTypeSet set = WinSet({SYSTEM_MENU})) {
    NewWindow("w", set, 100, 50, 400, 200, "Окно"_cp, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop], Ocean[ActTitle],
              Ocean[TitleText]);
    WinPtr w = CurrentWindow();
    for (int i = 1; i <= icons; ++i) w->UsMenu[i] = uint16_t(i);
    DrawCurrentWindow();
    return w;
}

TEST_F(Windows, CommandCodesFromClicksAndKeys) {
    OpenMain();
    struct Case {
        const char* what;
        Script input;
        int cmd;
        bool stillOpen;
    };
    const gr::Point work{250, 150};
    std::vector<Case> cases = {
        {"icon 1", Script().Click(play::IconPoint(100, 50, 1)), 1, true},
        {"icon 3", Script().Click(play::IconPoint(100, 50, 3)), 3, true},
        {"icon bar beyond the icons", Script().Click(play::IconPoint(100, 50, 6)), 0, true},
        {"work area", Script().Click(work), 0, true},
        {"title bar", Script().Click(250, 50 + 6 + 37 + 8), 0, true},
        {"right button", Script().RightClick(work), 128, true},
        {"Del is the right button", Script().Move(work).Key(play::kDel), 128, true},
        {"Enter over icon 2", Script().Move(play::IconPoint(100, 50, 2)).Key(play::kEnter), 2, true},
        {"Ins over icon 3", Script().Move(play::IconPoint(100, 50, 3)).Key(play::kIns), 3, true},
        {"movements then a right click", Script().Move(200, 100).Move(210, 110).Key(play::kLeft).RightClick(work), 128,
         true},
        {"a letter key means nothing", Script().Move(work).Key('x').RightClick(work), 128, true},
        {"Esc", Script().Key(play::kEsc), 255, false},
        {"click outside", Script().Click(20, 300), 255, false},
        {"Enter outside", Script().Move(20, 300).Key(play::kEnter), 255, false},
        {"window-menu button", Script().Click(play::CloseButton(100, 50, true)), 255, false},
    };
    for (Case& c : cases) {
        WinPtr w = IconWindow();
        c.input.Play();
        EXPECT_EQ(Monitor(), c.cmd) << c.what;
        EXPECT_EQ(CurrentWindow() == w, c.stillOpen) << c.what;
        if (c.stillOpen) {
            DeleteWindow();
        } else {
            EXPECT_EQ(CurrentWindow(), &MAIN()) << c.what;
            EXPECT_EQ(WinSys().MaxWindow, 0) << c.what;
        }
    }
}

TEST_F(Windows, EveryIconSlotOfAFullBarAndEmptySlotsSkipped) {
    OpenMain();
    NewWindow("w", WinSet({SYSTEM_MENU}), 0, 10, 640, 200, "", hDefaultFont(), 0, 0x808000, 0x804000, 0xFFFFFF);
    WinPtr w = CurrentWindow();
    for (int i = 1; i <= 14; ++i) w->UsMenu[i] = uint16_t(i);
    DrawCurrentWindow();
    for (int k = 1; k <= 14; ++k) {
        Script().Click(play::IconPoint(0, 10, k)).Play();
        ASSERT_EQ(Monitor(), k);
    }
    // With slot 2 empty the second icon shown is slot 3's.
    w->UsMenu[2] = 0;
    Script().Click(play::IconPoint(0, 10, 2)).Play();
    EXPECT_EQ(Monitor(), 3);
}

TEST_F(Windows, NarrowWindowsShowFewerIcons) {
    OpenMain();
    // Icon k (from 0) shows only while the width > 2F + 48 + 39k: 132 shows two.
    NewWindow("w", WinSet({SYSTEM_MENU}), 100, 50, 132, 120, "", hDefaultFont(), 0, 0x808000, 0x804000, 0xFFFFFF);
    WinPtr w = CurrentWindow();
    for (int i = 1; i <= 4; ++i) w->UsMenu[i] = uint16_t(i);
    DrawCurrentWindow();
    Script().Click(play::IconPoint(100, 50, 2)).Play();
    EXPECT_EQ(Monitor(), 2);
    // The third icon is not shown: a click there is in the icon bar, on no icon.
    Script().Click(play::IconPoint(100, 50, 3)).Play();
    EXPECT_EQ(Monitor(), 0);
    EXPECT_EQ(CurrentWindow(), w);
}

TEST_F(Windows, EscAndOutsideClicksDoNothingWithEmptySpaceOrOnTheMainWindow) {
    OpenMain(true);
    for (const Script& s :
         {Script().Key(play::kEsc), Script().Click(600, 330), Script().Move(600, 330).Key(play::kEnter)}) {
        Script(s).Play();
        EXPECT_EQ(Monitor(), 0);  // the main window stays
        EXPECT_EQ(CurrentWindow(), &MAIN());
    }
    Open("q", WinSet({EMPTY_SPACE}), 100, 100, 300, 100);
    WinPtr w = CurrentWindow();
    EXPECT_EQ(w->ZWinMenu.right, 0);  // no window-menu button
    for (const Script& s : {Script().Key(play::kEsc), Script().Click(20, 330), Script().Click(107 + 6, 100 + 15)}) {
        Script(s).Play();
        EXPECT_EQ(Monitor(), 0);
        EXPECT_EQ(CurrentWindow(), w);
    }
}

// A click outside the window on an icon of the window under it closes the
// window and chooses the icon; a click elsewhere outside only closes it.
TEST_F(Windows, AClickOnAnIconOutsideClosesTheWindowAndActs) {
    WinPtr under = IconWindow(3);
    Open("list", WinSet({}), 150, 120, 300, 100);
    Script().Click(play::IconPoint(100, 50, 2)).Play();
    EXPECT_EQ(Monitor(), 255);
    EXPECT_EQ(CurrentWindow(), under);
    EXPECT_EQ(Monitor(), 2);
    Open("list", WinSet({}), 150, 120, 300, 100);
    Script().Click(120, 230).Click(play::IconPoint(100, 50, 3)).Play();
    EXPECT_EQ(Monitor(), 255);
    EXPECT_EQ(Monitor(), 3) << "the next click, the first one taken";
    // A window opened before the one under reads its input keeps the click
    // aside: it waits for input of its own (here an Esc), and the click acts
    // under it once it is closed, by the player or by the program.
    for (bool byThePlayer : {true, false}) {
        Open("list", WinSet({}), 150, 120, 300, 100);
        Script().Click(play::IconPoint(100, 50, 2)).Play();
        EXPECT_EQ(Monitor(), 255);
        Open("message", WinSet({}), 150, 120, 300, 60);
        if (byThePlayer) {
            Script().Key(play::kEsc).Play();
            EXPECT_EQ(Monitor(), 255) << "closed by the Esc, not by the click";
        } else {
            DeleteWindow();
        }
        EXPECT_EQ(CurrentWindow(), under);
        EXPECT_EQ(Monitor(), 2);
    }
}

// A click in a hot rectangle of the work area calls its handler; movements
// pass without a word, and a double click or the middle button means
// nothing, but ends the wait.
TEST_F(Windows, WorkAreaHandlersMovementsAndDoubleClicks) {
    OpenMain();
    WinPtr w = IconWindow(0, WinSet({}));
    std::vector<std::string> calls;
    // Hot rectangles are screen rectangles.
    gr::SetRect(w->ZUserProc[3], 150, 100, 200, 140);
    w->MsWorkProc[3] = [&](WinPtr p) { calls.push_back(p == w ? "work3" : "work3?"); };
    Script().Move(160, 110).Press(160, 110).Play();
    EXPECT_EQ(Monitor(), 0);
    Script().Press(199, 139).Press(200, 139).Play();  // right edge excluded
    EXPECT_EQ(Monitor(), 0);
    EXPECT_EQ(Monitor(), 0);
    Script().Record(160, 110, gr::evLMouseDbClk).Record(160, 110, gr::evMMouseDown).Play();
    EXPECT_EQ(Monitor(), 0);
    EXPECT_EQ(Monitor(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"work3", "work3"}));
    EXPECT_EQ(GetCursorStatus(), InWork);
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
}

TEST_F(Windows, GeometryOfAWindowWithEveryPart) {
    OpenMain();
    NewWindow("g", WinSet({SYSTEM_MENU, HORISONTAL_CONTROL, VERTICAL_CONTROL}), 40, 20, 500, 300, "", hDefaultFont(), 0,
              0, 0, 0);
    WinPtr w = CurrentWindow();
    // Before drawing the work area is the whole window.
    EXPECT_EQ(w->ZWork.left, 40);
    EXPECT_EQ(w->ZWork.bottom, 320);
    DrawCurrentWindow();
    auto eq = [](const gr::Rect& r, int l, int t, int rt, int b) {
        return r.left == l && r.top == t && r.right == rt && r.bottom == b;
    };
    EXPECT_TRUE(eq(w->ZWork, 46, 20 + 6 + 17 + 37, 540 - 6 - 19, 320 - 6 - 19));
    EXPECT_TRUE(eq(w->ZSysMenu, 48, 28, 532, 61));
    EXPECT_TRUE(eq(w->ZWinMenu, 46, 20 + 33 + 9, 61, 20 + 33 + 21));
    EXPECT_TRUE(eq(w->ZMain, 40, 20, 540, 320));
    gr::Rect v;
    gr::GetViewPort(w->DCR, v);
    EXPECT_TRUE(eq(v, 46, 80, 515, 295));
    // A window that stays put and has no icon bar has neither rectangle.
    Open("p", WinSet({EMPTY_SPACE}), 10, 10, 200, 100);
    WinPtr p = CurrentWindow();
    EXPECT_TRUE(eq(p->ZWork, 16, 33, 204, 104));
    for (const gr::Rect* r : {&p->ZSysMenu, &p->ZWinMenu}) EXPECT_TRUE(eq(*r, 0, 0, 0, 0));
    EXPECT_EQ(WinSys().MaxWindow, 2);
}

TEST_F(Windows, ClosingPutsBackTheScreenOfEveryStackedWindow) {
    OpenMain(true);
    // Something to cover: stripes over the whole screen.
    gr::Handle dc = gr::CreateDC();
    for (int i = 0; i < 16; ++i) {
        gr::Handle b = gr::CreateSolidBrush(video::RegisterToRgb(video::kDefaultPalette[i]));
        gr::SelectObject(dc, b);
        gr::Bar(dc, i * 40 + 3, 0, i * 40 + 43, 350);
        gr::DeleteObject(b);
    }
    const auto s0 = Screen();
    Open("a", WinSet({}), 37, 45, 300, 200);
    WinPtr a = CurrentWindow();
    const auto s1 = Screen();
    EXPECT_NE(s0, s1);
    Open("b", WinSet({SYSTEM_MENU}), 200, 150, 433, 199);
    const auto s2 = Screen();
    Open("c", WinSet({EMPTY_SPACE}), 0, 0, 640, 350, TwoPageSave);
    EXPECT_EQ(WinSys().MaxWindow, 3);
    DeleteWindow();
    EXPECT_EQ(Screen(), s2);
    DeleteWindow();
    EXPECT_EQ(Screen(), s1);
    EXPECT_EQ(CurrentWindow(), a);
    Script().Key(play::kEsc).Play();
    EXPECT_EQ(Monitor(), 255);
    EXPECT_EQ(Screen(), s0);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    EXPECT_EQ(WinSys().WindowList, nullptr);
    DeleteWindow();  // the main window is never closed
    EXPECT_EQ(CurrentWindow(), &MAIN());
}

// A window brought forward and closed puts back what lay under it when it
// first opened: the main window in its area, the other window's part outside
// it as it stands.
TEST_F(Windows, AWindowBroughtForwardRestoresWhatWasUnderItWhenFirstOpened) {
    OpenMain();
    WindowManager windows;
    const auto s0 = Screen();
    Window a = windows.Open(Plain("a", "", gr::Rect::FromXYWH(50, 50, 300, 150)));
    a.Draw();
    Window b = windows.Open(Plain("b", "", gr::Rect::FromXYWH(150, 100, 300, 150)));
    b.Draw();
    const auto s2 = Screen();
    a.BringForward();
    EXPECT_EQ(CurrentWindow(), &a.Rec());
    EXPECT_EQ(WinSys().WindowList->NextWindow, &b.Rec());
    a.Close();
    const auto s3 = Screen();
    for (int y = 50; y < 200; ++y)
        for (int x = 50; x < 350; ++x) ASSERT_EQ(s3[y * 640 + x], s0[y * 640 + x]) << x << "," << y;
    EXPECT_EQ(s3[220 * 640 + 400], s2[220 * 640 + 400]);
    EXPECT_EQ(CurrentWindow(), &b.Rec());
}

// A message goes into the title bar of a window under another too; drawn
// again in their order, the windows show their own titles as before.
TEST_F(Windows, TitleMessagesAndRedrawing) {
    OpenMain();
    WindowManager windows;
    Window a = windows.Open(Plain("a", "Первое"_cp, gr::Rect::FromXYWH(50, 50, 300, 150)));
    a.Draw();
    Window b = windows.Open(Plain("b", "Второе"_cp, gr::Rect::FromXYWH(100, 120, 300, 150)));
    b.Draw();
    const auto before = Screen();
    a.ShowInTitle("Другое"_cp);
    EXPECT_NE(Screen(), before);
    a.Draw();
    b.Draw();
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(CurrentWindow(), &b.Rec());
}

// The window manager reports its windows to the record of what was shown,
// and each title is drawn centred in its title bar in the title colour.
TEST_F(Windows, OpeningAndClosingAreRecordedWithTheTitles) {
    OpenMain();
    Open("a", WinSet({}), 50, 50, 300, 150, PCXSave, "Первое"_cp);
    Open("b", WinSet({}), 100, 120, 300, 150, PCXSave, "Второе"_cp);
    Script().Key(play::kEsc).Play();
    EXPECT_EQ(Monitor(), 255);
    DeleteWindow();
    DeleteWindow();  // the main window is never closed
    Seen seen{gr::testing::Trace()};
    EXPECT_EQ(seen.Windows(), (std::vector<std::string>{"open ИГРА \"ТОРВЕЛ\"", "open Первое", "open Второе",
                                                        "close Второе", "close Первое"}));
    int titles = 0;
    for (const gr::TraceEntry& e : seen.trace) {
        if (e.kind != gr::TraceEntry::Kind::Text || e.text != "Второе") continue;
        ++titles;
        const int width = gr::TextWidth(screen, "Второе"_cp), height = gr::TextHeight(screen, "W");
        EXPECT_LE(std::abs(e.x + width / 2 - (100 + 300 / 2)), 3) << e.x;  // within the frame's unit
        EXPECT_GE(e.y, 120 + 6);                                           // inside the title bar
        EXPECT_LE(e.y + height, 120 + 6 + 17);
        EXPECT_EQ(e.colour, video::NearestIndex(Ocean[TitleText]));
    }
    EXPECT_EQ(titles, 1);
}

// ---- Window objects ---------------------------------------------------------------

// A window object closes its window when it goes, and only its own: once the
// player has closed it, the window under it is left alone.
TEST_F(Windows, AWindowObjectClosesItsOwnWindowOnce) {
    OpenMain();
    WindowManager windows;
    const auto empty = Screen();
    {
        Window under = windows.Open(Plain("a", "Нижнее"_cp, gr::Rect::FromXYWH(50, 50, 300, 150)));
        under.Draw();
        {
            Window top = windows.Open(Plain("b", "Верхнее"_cp, gr::Rect::FromXYWH(100, 120, 300, 150)));
            top.Draw();
            EXPECT_EQ(top.Width(), 300);
            EXPECT_EQ(top.Height(), 150);
            Script().Key(play::kEsc).Play();
            EXPECT_EQ(top.Next<Cmd>().event, WindowEvent::Closed);
            EXPECT_FALSE(top.IsOpen());
            EXPECT_TRUE(under.IsOpen());
        }
        EXPECT_TRUE(under.IsOpen());
        EXPECT_EQ(CurrentWindow(), &under.Rec());
        // A window opened anew in the freed record is another window.
        Window again = windows.Open(Plain("b", "Верхнее"_cp, gr::Rect::FromXYWH(100, 120, 300, 150)));
        again.Close();
        EXPECT_FALSE(again.IsOpen());
        EXPECT_TRUE(under.IsOpen());
    }
    EXPECT_EQ(Screen(), empty);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    Seen seen{gr::testing::Trace()};
    EXPECT_EQ(seen.Windows(),
              (std::vector<std::string>{"open ИГРА \"ТОРВЕЛ\"", "open Нижнее", "open Верхнее", "close Верхнее",
                                        "open Верхнее", "close Верхнее", "close Нижнее"}));
}

// A window closed from under another is brought forward first and puts back
// what it covered when it opened, as a window selected and closed does; the
// one above stays open and takes the input again.
TEST_F(Windows, AWindowClosedFromUnderAnotherComesForwardFirst) {
    OpenMain();
    WindowManager windows;
    const auto empty = Screen();
    Window a = windows.Open(Plain("a", "Первое"_cp, gr::Rect::FromXYWH(50, 50, 300, 150)));
    a.Draw();
    Window b = windows.Open(Plain("b", "Второе"_cp, gr::Rect::FromXYWH(150, 100, 300, 150)));
    b.Draw();
    gr::testing::ClearTrace();
    a.Close();
    EXPECT_TRUE(b.IsOpen());
    EXPECT_EQ(CurrentWindow(), &b.Rec());
    EXPECT_EQ(Pixel(60, 60), empty[60 * 640 + 60]);
    Seen seen{gr::testing::Trace()};
    EXPECT_TRUE(seen.Saw("Первое"));  // its title drawn as it came forward
    EXPECT_EQ(seen.Windows(), std::vector<std::string>{"close Первое"});
}

// A window of a key already open is brought forward, not opened twice.
TEST_F(Windows, OpenOnceBringsTheOpenWindowForward) {
    OpenMain();
    WindowManager windows;
    Window a = windows.Open(Plain("lotin", "Биржевая информация"_cp, gr::Rect::FromXYWH(50, 50, 300, 150)));
    a.Draw();
    Window b = windows.Open(Plain("other", "Другое"_cp, gr::Rect::FromXYWH(150, 100, 300, 150)));
    b.Draw();
    EXPECT_FALSE(windows.OpenOnce(Plain("lotin", "Биржевая информация"_cp, gr::Rect::FromXYWH(110, 110, 450, 100))));
    EXPECT_EQ(CurrentWindow(), &a.Rec());
    EXPECT_EQ(WinSys().MaxWindow, 2);
    std::optional<Window> c = windows.OpenOnce(Plain("new", "Новое"_cp, gr::Rect::FromXYWH(10, 10, 200, 100)));
    ASSERT_TRUE(c);
    EXPECT_EQ(CurrentWindow(), &c->Rec());
}

// A message goes into the window's own title bar, in the title's font and
// colour and in place of the title, and into nothing once the window is closed.
TEST_F(Windows, AWindowsTitleBarTakesAMessageWhileItIsOpen) {
    OpenMain();
    WindowManager windows;
    Window a = windows.Open(Plain("a", "Первое"_cp, gr::Rect::FromXYWH(50, 50, 300, 150)));
    a.Draw();
    Window other = windows.Open(Plain("b", "Другое"_cp, gr::Rect::FromXYWH(50, 50, 300, 150)));
    other.Draw();
    const auto titled = Screen();
    other.Close();
    gr::testing::ClearTrace();
    a.ShowInTitle("Другое"_cp);
    EXPECT_EQ(Screen(), titled);
    EXPECT_TRUE(Seen{gr::testing::Trace()}.Saw("Другое"));
    EXPECT_EQ(a.Title(), "Первое"_cp);
    EXPECT_EQ(a.TitleFont(), hDefaultFont());
    a.Close();
    gr::testing::ClearTrace();
    a.ShowInTitle("Третье"_cp);
    EXPECT_FALSE(Seen{gr::testing::Trace()}.Saw("Третье"));
}

// The loop names what happened: an icon's command, the right button, the
// window closed; the icons are the window's set, whatever its key.
TEST_F(Windows, AWindowsInputIsItsCommands) {
    OpenMain();
    WindowManager windows;
    const auto setup = [](const std::string& key, const std::string& set) {
        return WindowSetup{.key = key,
                           .type = WinSet({SYSTEM_MENU}),
                           .placement = gr::Rect::FromXYWH(100, 50, 400, 200),
                           .iconSet = set,
                           .icons = 3,
                           .colours = {0, 0, 0, 0}};
    };
    const auto drawn = [&](const std::string& key, const std::string& set) {
        Window w = windows.Open(setup(key, set));
        w.Draw();
        return Screen();
    };
    const auto exchanges = drawn("stock", "s");
    EXPECT_NE(drawn("stock", "e"), exchanges) << "the key's first letter picks no icons";
    Window w = windows.Open(setup("x", "s"));
    w.Draw();
    EXPECT_EQ(Screen(), exchanges);
    EXPECT_EQ(w.IconPoint(2), play::IconPoint(100, 50, 2));

    Script().Click(wm::IconPoint(w.Placement().origin(), Cmd::Third)).Play();
    WindowInput<Cmd> in = w.Next<Cmd>();
    EXPECT_TRUE(in.Is(Cmd::Third));
    Script().Click(w.IconPoint(1)).Play();
    EXPECT_EQ(w.Next<Cmd>().command, Cmd::First);
    Script().Click(250, 150).Play();
    EXPECT_EQ(w.Next<Cmd>().event, WindowEvent::None);
    Script().RightClick(250, 150).Play();
    EXPECT_EQ(w.Next<Cmd>().event, WindowEvent::Status);
    Script().Click(play::CloseButton(100, 50, true)).Play();
    EXPECT_EQ(w.Next<Cmd>().event, WindowEvent::Closed);
    EXPECT_FALSE(w.IsOpen());
}

TEST_F(Windows, AWindowsClickAreasAndKeys) {
    OpenMain();
    WindowManager windows;
    Window w = windows.Open({.placement = gr::Rect::FromXYWH(100, 50, 400, 200), .title = "Окно"_cp});
    w.Draw();
    std::vector<std::string> calls;
    w.AddClickArea({150, 100, 200, 140}, [&] { calls.push_back("first"); });
    w.AddClickArea({300, 100, 350, 140}, [&] { calls.push_back("second"); });
    w.OnKey([&](uint16_t key) { calls.push_back(std::string(1, char(key & 0xFF))); });
    Script().Click(160, 110).Click(340, 139).Click(200, 110).Move(250, 150).Key(' ').Play();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Next<Cmd>().event, WindowEvent::None);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", " "}));
}

// The main window opened as an object is the one the start-up made by hand;
// its objects never close it nor lift it over another window, and its click
// areas, once cleared, answer no more.
TEST_F(Windows, TheMainWindowsObjectsOwnNothing) {
    OpenMain(true);
    for (int i = 1; i <= 13; ++i) MAIN().UsMenu[i] = uint16_t(i);
    DrawWindow(&MAIN());
    const auto byHand = Screen();
    ResetToolkit();
    gr::testing::Reset();
    INIT_EMUL();
    InitWinSystem();
    WindowManager windows;
    std::vector<std::string> calls;
    {
        Window main = windows.OpenMain({.type = WinSet({EMPTY_SPACE, SYSTEM_MENU}),
                                        .placement = gr::Rect::FromXYWH(0, 0, 640, 288),
                                        .title = "ИГРА \"ТОРВЕЛ\""_cp,
                                        .iconSet = "1",
                                        .icons = 13,
                                        .colours = {0, 0x808000, 0x804000, 0xFFFFFF}});
        EXPECT_EQ(CurrentWindow(), &MAIN());
        main.Draw();
        EXPECT_EQ(Screen(), byHand);
        main.AddClickArea({150, 100, 200, 140}, [&] { calls.push_back("main"); });
    }
    Window over = windows.Open(Plain("a", "Окно"_cp, gr::Rect::FromXYWH(300, 100, 300, 150)));
    over.Draw();
    {
        Window main = windows.Main();
        EXPECT_TRUE(main.IsOpen());
        EXPECT_EQ(main.Placement(), gr::Rect::FromXYWH(0, 0, 640, 288));
        main.BringForward();
        main.Close();
    }
    EXPECT_EQ(CurrentWindow(), &over.Rec());
    EXPECT_EQ(WinSys().WindowList, &over.Rec());
    EXPECT_EQ(over.Rec().NextWindow, nullptr);
    over.Close();
    Script().Click(160, 110).Play();
    EXPECT_EQ(windows.Main().Next<Cmd>().event, WindowEvent::None);
    windows.Main().ClearClickAreas();
    Script().Click(160, 110).Play();
    windows.Main().Next<Cmd>();
    EXPECT_EQ(calls, std::vector<std::string>{"main"});
}

// The program's way out (an exception) leaves the windows as they stand.
TEST_F(Windows, AWindowStaysOnTheProgramsWayOut) {
    OpenMain();
    WindowManager windows;
    WinPtr left = nullptr;
    try {
        Window w = windows.Open({.placement = gr::Rect::FromXYWH(100, 50, 400, 200), .title = "Окно"_cp});
        left = &w.Rec();
        Script().Play();
        w.Next<Cmd>();  // no input left: the program ends
        ADD_FAILURE() << "no end";
    } catch (const gr::testing::ProgramExit&) {
    }
    EXPECT_EQ(CurrentWindow(), left);
    EXPECT_EQ(WinSys().MaxWindow, 1);
}

}  // namespace
