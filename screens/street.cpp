#include "screens/street.h"

#include "core/report.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "screens/agency_screen.h"
#include "screens/bank_screen.h"
#include "screens/depot_screen.h"
#include "screens/figure_lines.h"
#include "screens/guide.h"
#include "screens/layout.h"
#include "screens/office_screen.h"
#include "screens/saves.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "screens/street_texts.h"
#include "screens/trip_screen.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/efflib.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"
#include "toolkit/window.h"

namespace {

constexpr const char* kIcons = "1";      // the main window's menu11.bmp .. menu113.bmp
constexpr const char* kExitIcons = "e";  // the exit menu's menue1.bmp .. menue5.bmp
constexpr int kCommands = static_cast<int>(StreetCommand::Help);
constexpr int kExitCommands = static_cast<int>(ExitCommand::Help);
// The main window's own colours: frame, inner area, title bar, title text.
constexpr WindowColours kMainColours{0, 0x808000, 0x804000, 0xFFFFFF};

constexpr int kOfficeView = 3;  // the view with the sponsor's office beside the transport agency
// The tone of the sound switched on.
constexpr int kSoundOnPitch = 800, kSoundOnMs = 25;

// The view after walking left (-1) or right (+1) from view n (1..6).
int NextView(int n, int step) {
    n += step;
    if (n < 1) n = layout::kStreetViews;
    if (n > layout::kStreetViews) n = 1;
    return n;
}

// The file name of a street view: "street_3.pcx".
std::string Picture(int n) { return "street_" + std::to_string(n) + ".pcx"; }

// The picture of the main window's icon n where it shows a state: the sound
// switch struck out while the sound is off; empty for every other icon.
std::string IconPicture(bool soundOn, int n) {
    return static_cast<StreetCommand>(n) == StreetCommand::Sound && !soundOn ? "soundoff.bmp" : "";
}

// The report file of the exit menu for a number the player typed: the
// answer cut before its first "." followed by ".txt"; empty when nothing is
// left of it.
std::string ReportFileName(const std::string& answer) {
    std::string name = answer.substr(0, answer.find('.'));
    return name.empty() ? std::string() : name + ".txt";
}

// The help's pages: the icons' lines, the 13th telling the keys; a guide
// page's text, an empty line and its keys; a guide line's characters after
// its indent, and with it, as wide as the keys' line.
constexpr int kIconPageRows = 12;
constexpr int kGuideRows = 20;
constexpr int kGuideColumns = 74;
constexpr int kGuideWidth = kGuideColumns + 2;

}  // namespace

Street::Street(Session& session) : session_(session) {}

const StreetTexts& Street::T() const { return session_.Texts().Street; }

void Street::OpenMainWindow() {
    Window main = session_.Windows().OpenMain({.type = WinSet({EMPTY_SPACE, SYSTEM_MENU}),
                                               .placement = layout::kMain,
                                               .title = T().Title,
                                               .iconSet = kIcons,
                                               .icons = kCommands,
                                               .colours = kMainColours});
    // The main window outlives any street: its sound icon asks the running
    // program's session.
    main.SetIconPicture([](int n) { return IconPicture(Session().SoundOn(), n); });
    main.Draw();
}

void Street::SetHotAreas() {
    struct HotArea {
        gr::Rect area;
        Building building;
    };
    // One building per view; view 3 also has the sponsor's office.
    static constexpr HotArea kViews[layout::kStreetViews] = {
        {layout::kBankHouse, Building::Bank},           {layout::kDepotHouse, Building::Depot},
        {layout::kTransportHouse, Building::Transport}, {layout::kPostHouse, Building::Post},
        {layout::kAgencyHouse, Building::Agency},       {layout::kStockHouse, Building::Stock},
    };
    static constexpr HotArea kOffice = {layout::kOfficeHouse, Building::Office};
    Window main = session_.Windows().Main();
    const auto bind = [&](const HotArea& a) { main.AddClickArea(a.area, [this, b = a.building] { Enter(b); }); };
    main.ClearClickAreas();
    const int view = session_.Screen().CurPlaceStreet;
    bind(kViews[view - 1]);
    if (view == kOfficeView) bind(kOffice);
}

void Street::ShowView() {
    ShowScene(Picture(session_.Screen().CurPlaceStreet), layout::kStreetPicture);
    SetHotAreas();
}

// The line reads "г. Фартовск   январь 1991, неделя 1   Наличные: 100000
// Лоты: 0/10", white on the title bar's blue, in the windows' own font.
void Street::ShowStatusLine() {
    const TGameState& g = session_.Game();
    if (!g.Agent || session_.Windows().Covers(layout::kStreetStatus)) return;
    const StreetTexts& t = T();
    const TAgent& a = *g.Agent;
    const std::string line = t.StatusCity + a.Place->Name + t.StatusGap + DateText(g.CurDay, g.CurYear) + t.StatusWeek +
                             NumText(g.CurDay % DeltaMonth / DeltaDate + 1) + t.StatusGap + t.StatusCash +
                             IntText(a.Fortune) + t.StatusGap + t.StatusLots + NumText(a.LotCollHave->Count()) + "/" +
                             NumText(kAgentLots);
    const gr::Rect r = layout::kStreetStatus;
    gr::Handle dc = session_.Screen().Dscreen;
    PaintOnScreen(dc, r, gr::Colour(kMainColours.titleBar), [&] {
        // A fortune of many digits sets the letters a pixel closer, to keep
        // the line on the bar.
        if (gr::TextWidth(dc, line) > r.width()) gr::SetTextCharExtra(dc, -1);
        gr::SetTextColor(dc, gr::Colour(kMainColours.titleText));
        gr::SetTextJustify(dc, gr::CenterText, gr::CenterText);
        gr::OutTextXY(dc, r.centre().x, r.centre().y, line);
        gr::SetTextCharExtra(dc, 0);
    });
}

// Entering an institution uses up the week; the sponsor's office does not,
// and the journey says whether it does (one refused uses up none).
void Street::Enter(Building b) {
    TAgent& a = *session_.Game().Agent;
    switch (b) {
        case Building::Bank: Bank(session_).InBank(a); break;
        case Building::Depot: Warehouse(session_).InDepot(a); break;
        case Building::Transport:
            if (TravelAgency(session_).MoveInOtherCity()) weekUsed_ = true;
            return;
        case Building::Post: Post(session_).ComputeGraph(); break;
        case Building::Agency: Analytics(session_).AnalizGraph(); break;
        case Building::Stock: Exchange(session_).InStock(a); break;
        case Building::Office: Sponsor(session_).InOMKA(); return;
    }
    weekUsed_ = true;
}

void Street::Walk(int step) {
    TScreenState& s = session_.Screen();
    s.CurPlaceStreet = int16_t(NextView(s.CurPlaceStreet, step));
    gr::ShowCursor(false);
    const gr::Rect r = layout::kStreetScroll;
    // The new view is drawn in the second page and pushed in from there.
    pcxFileDisplay(Picture(s.CurPlaceStreet), layout::kStreetPicture.x, layout::kStreetPicture.y, 1, 0);
    if (step < 0)
        effPushLeft(r.left, r.top, r.width(), r.height(), r.left + SCRX, r.top + SCRY, layout::kStreetScrollStep, 0);
    else
        effPushRight(r.left, r.top, r.width(), r.height(), r.left + SCRX, r.top + SCRY, layout::kStreetScrollStep, 0);
    gr::ShowCursor(true);
    gr::SetCursor(session_.Windows().DefaultCursor());
}

void Street::SwitchSound() {
    session_.SetSound(!session_.SoundOn());
    session_.Windows().Main().DrawIcons();
    if (session_.SoundOn()) {
        dos::Sound(kSoundOnPitch);
        dos::Delay(kSoundOnMs);
        dos::NoSound();
        MessageStr(layout::kMsgSound, T().SoundOn);
    } else {
        MessageStr(layout::kMsgSound, T().SoundOff);
    }
}

// The credits stay open over the street for the player to close.
void Street::Credits() {
    const StreetTexts& t = T();
    std::vector<std::string> lines = t.Credits;
    lines.push_back(t.Phone + kContactPhone);
    lines.insert(lines.end(), t.CreditsEnd.begin(), t.CreditsEnd.end());
    const gr::Point at = layout::kCredits;
    const gr::Rect placement = layout::Place(at.x, at.y, layout::kCreditsWidth, t.CreditsHeight);
    Window credits = session_.Windows().Open({.key = "vikra",
                                              .placement = placement,
                                              .title = t.CreditsTitle,
                                              .lines = lines,
                                              .save = uint8_t(t.CreditsSave)});
    credits.Draw();
    credits.LeaveOpen();
}

// The report of the exit menu. There is no printer device here, so the
// report goes straight to a numbered file.
void Street::PrintReport(const std::vector<std::string>& lines) {
    for (;;) {
        const auto answer = SelectNum(layout::kEntry, T().ReportPrompt);
        if (!answer) return;
        std::string file = ReportFileName(*answer);
        if (file.empty()) continue;
        if (WriteReportFile(file, lines)) {
            MessageStr(layout::kMsgNoReport, T().ReportWritten + file);
            return;
        }
        MessageStr(layout::kMsgNoReport, T().ReportNotWritten + file);
    }
}

// The exit menu; true when the player ended the game.
bool Street::ExitMenu() {
    SavedGames saves(session_);
    bool saved = false;
    std::vector<std::string> lines = SummaryLines(session_.Texts(), CurrentFigures(), SummaryKind::ExitMenu);
    Window menu = session_.Windows().Open({.key = "e",
                                           .type = WinSet({SYSTEM_MENU}),
                                           .placement = layout::kExit,
                                           .title = T().ExitTitle,
                                           .lines = lines,
                                           .iconSet = kExitIcons,
                                           .icons = kExitCommands,
                                           .save = TwoPageSave});
    menu.Draw();
    // Any window closed ends the menu's loop: its own dialogs wait for theirs.
    WindowInput<ExitCommand> in;
    do {
        in = menu.Next<ExitCommand>();
        if (in.event != WindowEvent::Command) continue;
        switch (in.command) {
            case ExitCommand::Save:
                if (saves.Store()) saved = true;
                break;
            case ExitCommand::Load:
                // The menu stays under the loaded game's status: its figures
                // are the loaded game's.
                if (saves.Restore("", [&] {
                        lines = SummaryLines(session_.Texts(), CurrentFigures(), SummaryKind::ExitMenu);
                        menu.SetLines(lines);
                        menu.Draw();
                    })) {
                    menu.Close();
                    ShowView();
                    return false;
                }
                break;
            case ExitCommand::Report: PrintReport(lines); break;
            case ExitCommand::End:
                if (!saved && Quest(layout::kSaveQuest, T().SaveOnEnd)) saves.Store();
                menu.Close();
                return true;
            case ExitCommand::Help:
                // The icons of the four commands beside their lines.
                HelpWindow("info", layout::kHelpExit, T().ExitHelp,
                           HelpColumn(kExitIcons, 1, static_cast<int>(ExitCommand::End)));
                break;
        }
    } while (in.event != WindowEvent::Closed);
    return false;
}

// The street's help: its first page names the icons, in the window the
// street has always had; the pages after it are the guide to the game, in a
// taller window of their own that takes the first one's place. Space, or a
// click on the last line, turns to the next page (from the last back to the
// first), Backspace to the one before; Esc closes the help.
struct Street::HelpBook {
    std::vector<HelpIcon> icons;
    std::vector<GuidePage> guide;
    int count() const { return 1 + int(guide.size()); }

    // The key line of a page.
    std::string Keys(const StreetTexts& t, int page) const {
        if (page == 0) return t.IconsKeys;
        // The last page turns on to the icons' page, and says so.
        std::string keys = page + 1 < count() ? t.GuideKeys : t.LastGuideKeys;
        const std::string number = std::to_string(page + 1) + "/" + std::to_string(count());
        keys.resize(kGuideWidth - number.size(), ' ');
        return keys + number;
    }
};

// Opens the window of `page` and turns its pages; returns the page the
// player turned to in the other window, or -1 once the help is closed.
int Street::HelpWindowAt(const HelpBook& book, int page) {
    const bool icons = page == 0;
    const int rows = icons ? kIconPageRows : kGuideRows + 1;
    Window help = session_.Windows().Open({.key = icons ? "r" : "guide",
                                           .placement = icons ? layout::kHelpIcons : layout::kGuide,
                                           .title = icons ? T().HelpTitle : book.guide[0].title,
                                           .save = TwoPageSave});
    const auto show = [&](int p) {
        std::vector<std::string> lines = icons ? T().Help : book.guide[std::size_t(p - 1)].lines;
        lines.resize(std::size_t(rows), " ");
        lines.push_back(book.Keys(T(), p));
        if (!icons) help.SetTitle(book.guide[std::size_t(p - 1)].title);
        help.SetLines(lines);
        help.Draw();
        if (icons)
            for (const HelpIcon& icon : book.icons) PutBMP(help.Dc(), icon.x, icon.y, icon.file, true);
    };
    show(page);
    int asked = page;
    help.AddClickArea(wm::TextLine(help.WorkArea(), rows), [&] { asked = (page + 1) % book.count(); });
    help.OnKey([&](uint16_t key) {
        if ((key & 0xFF) == ' ') asked = (page + 1) % book.count();
        if ((key & 0xFF) == 8) asked = (page + book.count() - 1) % book.count();
    });
    for (;;) {
        if (help.Next() == WindowEvent::Closed) return -1;
        if (asked == page) continue;
        if ((asked == 0) != icons) {
            help.Close();
            return asked;
        }
        page = asked;
        show(page);
    }
}

void Street::Help() {
    const auto& x = layout::kStreetHelpColumns;
    HelpBook book{HelpColumn(kIcons, 1, 4, x[0]), GuidePages(session_.Texts().Guide, kGuideColumns, kGuideRows)};
    for (const HelpIcon& i : HelpColumn(kIcons, 5, 8, x[1])) book.icons.push_back(i);
    for (const HelpIcon& i : HelpColumn(kIcons, 9, 12, x[2])) book.icons.push_back(i);
    for (int page = 0; page >= 0;) page = HelpWindowAt(book, page);
}

// The insurance payout notice, held as the street's loop holds a window: the
// right button shows the player's status, and a payout the weeks skipped
// there have brought is told at once, over this one.
void Street::HoldPayoutNotice() {
    Window notice = Sponsor(session_).PayoutNotice();
    for (WindowEvent e; (e = notice.Next()) != WindowEvent::Closed;) {
        if (e != WindowEvent::Status) continue;
        TurnScreen(session_).PutInfo();
        if (session_.Market().grab > 0) HoldPayoutNotice();
    }
}

StreetOutcome Street::GetInputUser() {
    const TGameState& g = session_.Game();
    weekUsed_ = false;
    // Before each command an insurance payout is announced; then the game
    // stands as the exit menu would save it.
    const auto ready = [&] {
        if (g.grab > 0) HoldPayoutNotice();
        ShowStatusLine();
        if (waiting_) waiting_(*this);
    };
    ready();
    Window main = session_.Windows().Main();
    for (;;) {
        // The loop runs on whatever the player has left open over the street
        // (the greeting, the credits, a payout): a click on the street's icon
        // closes that and acts.
        const WindowInput<StreetCommand> in = main.Next<StreetCommand>();
        if (in.event == WindowEvent::Status) TurnScreen(session_).PutInfo();
        if (in.event == WindowEvent::Command) {
            switch (in.command) {
                case StreetCommand::Credits: Credits(); break;
                case StreetCommand::WalkLeft: Walk(-1); break;
                case StreetCommand::WalkRight: Walk(+1); break;
                case StreetCommand::Status: TurnScreen(session_).PutInfo(); break;
                case StreetCommand::Sound: SwitchSound(); break;
                case StreetCommand::Bank: Enter(Building::Bank); break;
                case StreetCommand::Depot: Enter(Building::Depot); break;
                case StreetCommand::Transport: Enter(Building::Transport); break;
                case StreetCommand::Post: Enter(Building::Post); break;
                case StreetCommand::Agency: Enter(Building::Agency); break;
                case StreetCommand::Exchange: Enter(Building::Stock); break;
                case StreetCommand::Exit:
                    // The game is over: the street is not set up again.
                    if (ExitMenu()) return StreetOutcome::GameEnded;
                    break;
                case StreetCommand::Help: Help(); break;
            }
        }
        SetHotAreas();
        if (weekUsed_) return StreetOutcome::WeekUsed;
        ready();
    }
}
