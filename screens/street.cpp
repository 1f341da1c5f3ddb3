#include "screens/street.h"

#include "toolkit/format.h"
#include "core/report.h"
#include "core/state.h"
#include "screens/windows.h"
#include "market/world.h"
#include "market/agent.h"
#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/sound.h"
#include "toolkit/proc.h"
#include "toolkit/efflib.h"
#include "screens/screen_state.h"
#include "screens/stock_screen.h"
#include "screens/bank_screen.h"
#include "screens/depot_screen.h"
#include "screens/guide.h"
#include "screens/office_screen.h"
#include "screens/agency_screen.h"
#include "screens/saves.h"
#include "screens/session.h"
#include "screens/screen_loop.h"
#include "screens/trip_screen.h"
#include "screens/turn_screen.h"
#include "screens/edition.h"

namespace {

// The buildings of the street. Entering an institution uses up the week; the
// sponsor's office does not.
enum class Building { Bank, Depot, Transport, Office, Post, Agency, Stock };

void Enter(Building b) {
    TGameState& g = Game();
    switch (b) {
        case Building::Bank: InBank(*g.Agent); break;
        case Building::Depot: InDepot(*g.Agent); break;
        case Building::Transport: TransportAgency(); return;  // the journey says whether the week is used
        case Building::Post: PostOffice(); break;
        case Building::Agency: AnalyticsAgency(); break;
        case Building::Stock: InStock(*g.Agent); break;
        case Building::Office: InOMKA(); return;
    }
    g.furt = true;
}

struct HotArea {
    gr::Rect area;
    Building building;
};

// One building per view; view 3 also has the sponsor's office.
const HotArea kViews[layout::kStreetViews] = {
    {layout::kBankHouse, Building::Bank},       {layout::kDepotHouse, Building::Depot},
    {layout::kTransportHouse, Building::Transport}, {layout::kPostHouse, Building::Post},
    {layout::kAgencyHouse, Building::Agency},   {layout::kStockHouse, Building::Stock},
};
const HotArea kOffice = {layout::kOfficeHouse, Building::Office};

void Bind(WindowRec& w, int slot, const HotArea& a) {
    SetHotArea(w.ZUserProc[slot], a.area);
    Building b = a.building;
    w.MsWorkProc[slot] = [b](WinPtr) { Enter(b); };
}

void Walk(int step) {
    TScreenState& g = Screen();
    g.CurPlaceStreet = int16_t(NextStreetView(g.CurPlaceStreet, step));
    gr::ShowCursor(false);
    using layout::kStreetScroll;
    pcxFileDisplay(StreetPicture(g.CurPlaceStreet), layout::kStreetPicture.x, layout::kStreetPicture.y, 1, 0);
    if (step < 0)
        effPushLeft(kStreetScroll.left, kStreetScroll.top, kStreetScroll.width(), kStreetScroll.height(), kStreetScroll.left + SCRX,
                    kStreetScroll.top + SCRY, 40, 0);
    else
        effPushRight(kStreetScroll.left, kStreetScroll.top, kStreetScroll.width(), kStreetScroll.height(), kStreetScroll.left + SCRX,
                     kStreetScroll.top + SCRY, 40, 0);
    gr::ShowCursor(true);
    gr::SetCursor(hDefaultCursor());
}

void SwitchSound() {
    sound_flag() = !sound_flag();
    DrawSystemMenu(MAIN());
    if (sound_flag()) {
        dos::Sound(800);
        dos::Delay(25);
        dos::NoSound();
        MessageStr(layout::kMsgSound, "   Звук включен."_cp);
    } else {
        MessageStr(layout::kMsgSound, "   Звук выключен."_cp);
    }
}

void Credits() {
    const auto& w = Edition().Street;
    OpenWindow("vikra", WinSet({}), layout::Place(layout::kCredits.x, layout::kCredits.y, layout::kCreditsWidth, w.CreditsHeight), "\"Торвел\", "_cp + version(), CreditsLines(),
               w.CreditsSave);
    DrawCurrentWindow();
}

// The report of the exit menu. There is no printer device here, so the
// report goes straight to a numbered file.
void PrintReport(const std::vector<std::string>& lines) {
    for (;;) {
        std::string answer;
        if (!SelectNum(layout::kEntry, "Номер файла для отчета "_cp, answer)) return;
        std::string file = ReportFileName(answer);
        if (file.empty()) continue;
        if (WriteReportFile(file, lines)) {
            MessageStr(layout::kMsgNoReport, "Отчет записан в файл "_cp + file);
            return;
        }
        MessageStr(layout::kMsgNoReport, "Отчет не записан в файл "_cp + file);
    }
}

void ExitMenuHelp() {
    std::vector<HelpIcon> icons = HelpColumn("e", 1, 4);
    HelpWindow("info", layout::kHelpExit, Edition().Street.ExitHelp, icons);
}

// The exit menu; true when the player ended the game.
bool ExitMenu() {
    Session session;
    bool saved = false;
    std::vector<std::string> lines = SummaryLines(CurrentFigures(), SummaryKind::ExitMenu);
    OpenWindow("e", WinSet({SYSTEM_MENU}), layout::kExit, "Выход"_cp, lines, TwoPageSave);
    SetIcons(5);
    DrawCurrentWindow();
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        switch (static_cast<ExitCommand>(cmd)) {
            case ExitCommand::Save:
                if (SavedGames(session).Store()) saved = true;
                break;
            case ExitCommand::Load:
                // The menu stays under the loaded game's status: its figures
                // are the loaded game's.
                if (SavedGames(session).Restore("", [&] {
                        lines = SummaryLines(CurrentFigures(), SummaryKind::ExitMenu);
                        SetWindowLines(lines);
                        DrawCurrentWindow();
                    })) {
                    DeleteWindow();
                    ShowStreetView();
                    return false;
                }
                break;
            case ExitCommand::Report: PrintReport(lines); break;
            case ExitCommand::End:
                if (!saved && Quest(layout::kSaveQuest, "Записать Вашу игру на диск ?"_cp)) SavedGames(session).Store();
                DeleteWindow();
                return true;
            case ExitCommand::Help: ExitMenuHelp(); break;
            default: break;
        }
    } while (cmd != layout::kCmdClosed);
    return false;
}

// The street's help: its first page names the icons, in the window the
// street has always had; the pages after it are the guide to the game, in a
// taller window of their own that takes the first one's place. Space, or a
// click on the last line, turns to the next page (from the last back to the
// first), Backspace to the one before; Esc closes the help.
struct HelpBook {
    std::vector<HelpIcon> icons;
    std::vector<GuidePage> guide;
    int count() const { return 1 + int(guide.size()); }
};

constexpr int kIconPageRows = 12;  // the icons' lines; the 13th tells the keys
constexpr int kGuideRows = 20;     // a guide page's text; an empty line and the keys follow
constexpr int kGuideColumns = 74;  // characters of a guide line after its indent

std::string HelpFooter(int page, int count) {
    if (page == 0) return "      Пробел или щелчок здесь - как играть в \"Торвел\",  Esc - закрыть"_cp;
    // The last page turns on to the icons' page, and says so.
    std::string footer = page + 1 < count ? "  Пробел или щелчок здесь - дальше, Backspace - назад, Esc - закрыть"_cp
                                          : "  Пробел или щелчок здесь - к значкам, Backspace - назад, Esc - закрыть"_cp;
    const std::string number = std::to_string(page + 1) + "/" + std::to_string(count);
    footer.resize(76 - number.size(), ' ');
    return footer + number;
}

// Opens the window of `page` and turns its pages; returns the page the
// player turned to in the other window, or -1 once the help is closed.
int HelpWindowAt(const HelpBook& book, int page) {
    const bool icons = page == 0;
    const int rows = icons ? kIconPageRows : kGuideRows + 1;
    if (icons)
        OpenWindow("r", WinSet({}), layout::kHelpIcons, "Помощь"_cp, {}, TwoPageSave);
    else
        OpenWindow("guide", WinSet({}), layout::kGuide, book.guide[0].title, {}, TwoPageSave);
    WinPtr w = CurrentWindow();
    auto show = [&](int p) {
        std::vector<std::string> lines = icons ? Edition().Street.Help : book.guide[std::size_t(p - 1)].lines;
        lines.resize(std::size_t(rows), " ");
        lines.push_back(HelpFooter(p, book.count()));
        if (!icons) w->Title = book.guide[std::size_t(p - 1)].title;
        w->TextCol = std::make_unique<TStrColl>(int(lines.size()), 1);
        for (const std::string& l : lines) w->TextCol->Insert(l);
        DrawWindow(w);
        if (icons)
            for (const HelpIcon& icon : book.icons) PutPicture(icon.x, icon.y, icon.file);
    };
    show(page);
    int asked = page;
    const int footerTop = w->ZWork.top + w->MarkY + layout::kTextLineHeight * rows;
    gr::SetRect(w->ZUserProc[1], w->ZWork.left, footerTop, w->ZWork.right, footerTop + layout::kTextLineHeight);
    w->MsWorkProc[1] = [&](WinPtr) { asked = (page + 1) % book.count(); };
    w->MsKey = [&](WinPtr, uint16_t key) {
        if ((key & 0xFF) == ' ') asked = (page + 1) % book.count();
        if ((key & 0xFF) == 8) asked = (page + book.count() - 1) % book.count();
    };
    for (;;) {
        uint8_t cmd = 0;
        WinMonitor(cmd);
        if (cmd == layout::kCmdClosed) return -1;
        if (asked == page) continue;
        if ((asked == 0) != icons) {
            DeleteWindow();
            return asked;
        }
        page = asked;
        show(page);
    }
}

void StreetHelp() {
    const auto& x = layout::kStreetHelpColumns;
    HelpBook book{HelpColumn("1", 1, 4, x[0]), GuidePages(kGuideColumns, kGuideRows)};
    for (const HelpIcon& i : HelpColumn("1", 5, 8, x[1])) book.icons.push_back(i);
    for (const HelpIcon& i : HelpColumn("1", 9, 12, x[2])) book.icons.push_back(i);
    for (int page = 0; page >= 0;) page = HelpWindowAt(book, page);
}

}  // namespace

int NextStreetView(int n, int step) {
    n += step;
    if (n < 1) n = layout::kStreetViews;
    if (n > layout::kStreetViews) n = 1;
    return n;
}

std::string StreetIconPicture(int n) {
    return static_cast<StreetCommand>(n) == StreetCommand::Sound && !sound_flag() ? "soundoff.bmp" : "";
}

std::string StreetPicture(int n) { return "street_" + std::to_string(n) + ".pcx"; }

std::string ReportFileName(const std::string& answer) {
    std::string name = answer.substr(0, answer.find('.'));
    return name.empty() ? std::string() : name + ".txt";
}

std::vector<std::string> CreditsLines() {
    return {
        " ",
        "           Группа программистов \"Фарт-Софт\""_cp,
        " ",
        " Идея                - Т. Брокеров"_cp,
        " Программисты        - А. Сметанин, В. Ковригин,"_cp,
        "                       Г. Лотков, Д. Пеньков"_cp,
        " Графика             - Е. Кистенев"_cp,
        " Консультант         - Ж. Оптовиков"_cp,
        " Менеджер            - З. Купюрин"_cp,
        " ",
        " 440031, г. Фартовск, ул. Гостиный ряд, д. 7"_cp,
        " Телефон "_cp + kContactPhone,
        " ",
        // Our own graphics platform is named: crediting a library the game
        // does not use would be false.
        " Программа разработана с использованием библиотеки ФАРТ-ГРАФ"_cp,
        " (графическая платформа группы \"Фарт-Софт\")"_cp,
    };
}

void OpenMainWindow() {
    WindowRec& main = MAIN();
    using layout::kMain;
    CreateWindow(&main, WinSet({EMPTY_SPACE, SYSTEM_MENU}), uint16_t(kMain.left), uint16_t(kMain.top), uint16_t(kMain.width()),
                 uint16_t(kMain.height()),
                 "ИГРА \"ТОРВЕЛ\". Серия \"Фартовия\""_cp, hDefaultFont(), 0, 0x808000, 0x804000, 0xFFFFFF, "",
                 EmptyProc, PCXSave);
    for (int i = 1; i <= 13; ++i) main.UsMenu[i] = WinSys().IcnHnd[i];
    main.UsMenu[14] = 0;
    main.IconPicture = StreetIconPicture;
    CurrentWindow() = &main;
    DrawCurrentWindow();
}

void SetStreetHotAreas() {
    WindowRec& w = MAIN();
    gr::SetRectEmpty(w.ZUserProc[2]);
    w.MsWorkProc[2] = nullptr;
    int view = Screen().CurPlaceStreet;
    Bind(w, 1, kViews[view - 1]);
    if (view == 3) Bind(w, 2, kOffice);
}

void ShowStreetView() {
    ShowScene(StreetPicture(Screen().CurPlaceStreet), layout::kStreetPicture);
    SetStreetHotAreas();
}

std::function<void()>& StreetWaits() {
    static std::function<void()> hook;
    return hook;
}

void StreetInput(bool& Stop) {
    TGameState& g = Game();
    Stop = false;
    g.furt = false;
    // Before each command an insurance payout is announced; then the game
    // stands as the exit menu would save it.
    auto ready = [&] {
        if (g.grab > 0) ShowPayoutNotice();
        if (StreetWaits()) StreetWaits()();
    };
    ready();
    ScreenLoop([&](uint8_t ch) {
        switch (static_cast<StreetCommand>(ch)) {
            case StreetCommand::Credits: Credits(); break;
            case StreetCommand::WalkLeft: Walk(-1); break;
            case StreetCommand::WalkRight: Walk(+1); break;
            case StreetCommand::Status: PlayerStatus(); break;
            case StreetCommand::Sound: SwitchSound(); break;
            case StreetCommand::Bank: Enter(Building::Bank); break;
            case StreetCommand::Depot: Enter(Building::Depot); break;
            case StreetCommand::Transport: Enter(Building::Transport); break;
            case StreetCommand::Post: Enter(Building::Post); break;
            case StreetCommand::Agency: Enter(Building::Agency); break;
            case StreetCommand::Exchange: Enter(Building::Stock); break;
            case StreetCommand::Exit:
                if (ExitMenu()) {
                    Stop = true;  // the game is over: the street is not set up again
                    return false;
                }
                break;
            case StreetCommand::Help: StreetHelp(); break;
            default: break;
        }
        SetStreetHotAreas();
        if (Stop || g.furt) return false;
        ready();
        return true;
    });
}
