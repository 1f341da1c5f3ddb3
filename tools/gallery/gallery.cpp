// The window gallery: plays a new game of the full edition headless, in
// process, and writes a PNG of each kind of window the game shows (the icon
// bar over the street, a message box, a question, name and number entries, a
// menu over a lot table, a list, line and bar charts, tickers, a help
// window), then the buildings' windows with their scenes, and two windows of
// the toolkit that no screen uses (text longer than its window, every part
// of a frame).
//
//   gallery [output folder] [game folder] [/L=EN]
//
// /L=EN shows the windows in English, as `torv /L=EN` does.
//
// Every picture is a screenshot of the real screens at work: the start-up
// and the street take scripted input, as a player's clicks and keys, and
// the screenshots are records of that input. Where a window needs the game
// in a state a new game has not reached (a long history, a warehouse's
// disaster, an insurance payout), the gallery sets that state first and
// lets the screens show it. The clicks land where the screens' layout and
// the toolkit put their windows and icons.
//
// The output folder is used as a scratch game folder: the game folder but
// its programs is copied into it first.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/cmdline.h"
#include "core/state.h"
#include "market/agency.h"
#include "platform/cp866.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "screens/agency_screen.h"
#include "screens/bank_screen.h"
#include "screens/catalogue.h"
#include "screens/city_screen.h"
#include "screens/layout.h"
#include "screens/monitor.h"
#include "screens/session.h"
#include "screens/status.h"
#include "screens/stock_screen.h"
#include "screens/street.h"
#include "toolkit/geometry.h"
#include "toolkit/window.h"

namespace fs = std::filesystem;

namespace {

// The player's input for a stretch of the game, in the /PLAY format, and the
// names of the screenshots it takes, in order.
class Play {
public:
    Play& Click(gr::Point p) { return Rec(p.x, p.y, gr::evLMouseDown).Rec(-1, -1, gr::evLMouseUp); }
    Play& Move(gr::Point p) { return Rec(p.x, p.y, gr::evMouseMove); }
    Play& Key(int code) { return Rec(-1, -1, gr::evKeyDown, 0, code); }
    Play& Esc() { return Key(kEsc); }
    Play& Enter() { return Key(kEnter); }
    Play& Type(const std::string& cp866) {
        for (unsigned char c : cp866) Key(c);
        return *this;
    }
    // Nothing for ms of the game's clock.
    Play& Wait(int ms) { return Rec(-1, -1, 0, ms); }
    // The screen as it stands once the game asks for input again (or, with
    // a pause, that long after the record before), kept as name.png.
    Play& Shot(const std::string& name, int pauseMs = 0) {
        names_.push_back(name);
        return Rec(-1, -1, 1000, pauseMs);
    }
    // The icon of a screen's command in the icon bar of its window.
    template <typename Command>
    Play& Icon(gr::Point window, Command c) {
        return Click(wm::IconPoint(window, c));
    }
    template <typename Command>
    Play& Icon(gr::Rect window, Command c) {
        return Icon(window.origin(), c);
    }
    // The input so far opens a window whose title begins so (CP866): the
    // windows the play names open in its order, or it has lost its way.
    Play& Opens(const std::string& title) {
        opens_.push_back(title);
        return *this;
    }

    void Load() const { gr::testing::LoadScript(text_); }
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<std::string>& Opened() const { return opens_; }

private:
    static constexpr int kEsc = 0x011B, kEnter = 7181;

    Play& Rec(int x, int y, int event, int pauseMs = 0, int key = 0) {
        text_ +=
            std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(event) + " " + std::to_string(pauseMs);
        if (key) text_ += " " + std::to_string(key);
        text_ += "\n";
        return *this;
    }

    std::string text_ = "X Y Event Pause Key\n";
    std::vector<std::string> names_;
    std::vector<std::string> opens_;
};

// The gallery's game: the start-up and the stretches of play on the street,
// the screenshots they take kept under their names, and what went wrong.
class GalleryGame {
public:
    // The start-up of a new game of /R=3, the name typed as the play has it.
    void Start(const Play& play) {
        play.Load();
        game_.Init({"/R=3"});
        Keep(play.Names());
    }

    // A stretch on the street, until the play is over and the street waits
    // for the player. A visit that uses up the week goes straight on to the
    // next one: the gallery plays no weekly turn of its own.
    void OnStreet(const std::string& stretch, const Play& play) {
        play.Load();
        try {
            for (;;) game_.TheStreet().GetInputUser();
        } catch (const gr::testing::ProgramExit& e) {
            if (e.code != kInputOver) Fault("the game ended with code " + std::to_string(e.code) + " in " + stretch);
        }
        Keep(play.Names());
        Check(stretch, play);
    }

    // The screen as it stands now.
    void Shot(const std::string& name) {
        gr::SaveScreenshot();
        Keep({name});
    }

    const std::vector<std::string>& Written() const { return written_; }
    bool Faultless() const { return faults_ == 0; }

private:
    static constexpr int kInputOver = 3;  // the exit code of a game whose headless input is used up

    void Fault(const std::string& what) {
        std::cerr << "gallery: " << what << "\n";
        ++faults_;
    }

    // The screenshots written since the last look (screenNNN.png, in the
    // order taken) become the names given.
    void Keep(const std::vector<std::string>& names) {
        std::vector<fs::path> shots;
        for (const auto& e : fs::directory_iterator("."))
            if (e.path().filename().string().rfind("screen", 0) == 0 && e.path().extension() == ".png")
                shots.push_back(e.path());
        std::sort(shots.begin(), shots.end());
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i >= shots.size()) {
                Fault("no screenshot for " + names[i]);
                continue;
            }
            fs::rename(shots[i], names[i] + ".png");
            written_.push_back(names[i] + ".png");
        }
        for (std::size_t i = names.size(); i < shots.size(); ++i) fs::remove(shots[i]);
    }

    // After a stretch on the street the windows its play names have opened
    // in its order, and only the main window is left open: otherwise the
    // play has lost its way among the screens.
    void Check(const std::string& stretch, const Play& play) {
        const std::vector<gr::TraceEntry>& trace = gr::testing::Trace();
        const std::vector<std::string>& named = play.Opened();
        std::size_t found = 0;
        for (; traceSeen_ < trace.size(); ++traceSeen_) {
            const gr::TraceEntry& e = trace[traceSeen_];
            if (e.kind == gr::TraceEntry::Kind::Close) --open_;
            if (e.kind != gr::TraceEntry::Kind::Open) continue;
            ++open_;
            if (found < named.size() && e.text.rfind(cp866::Cp866ToUtf8(named[found]), 0) == 0) ++found;
        }
        if (found < named.size()) Fault("no window \"" + cp866::Cp866ToUtf8(named[found]) + "\" in " + stretch);
        if (open_ != 1) Fault(std::to_string(open_ - 1) + " window(s) left open after " + stretch);
    }

    TMonitor game_;
    std::vector<std::string> written_;
    int faults_ = 0;
    std::size_t traceSeen_ = 0;  // the trace's entries looked at
    int open_ = 0;               // the windows they leave open
};

// ---- The game's states the gallery arranges ---------------------------------------------

// A hundred weeks of play behind the player: the history the chart draws
// (cash rising in waves, a credit in the middle weeks, lots bought and sold
// in turn), and the calendar at the hundredth week.
void HundredWeeksPlayed(TGameState& g) {
    for (int i = 1; i <= 100; ++i) {
        g.agent_fortune[i] = 100000 + 60000 * std::sin(i / 9.0) + 1500 * i;
        g.agent_credit[i] = i > 30 && i < 70 ? 100000 : 0;
        g.agent_lot[i] = i % 20 < 10 ? 40000 + 500 * i : 0;
        g.agent_account[i] = 0;
    }
    g.CurYear = 1;
    g.CurDay = 140;
    g.GlobalTime = 500;
}

// The warehouse's weekly disaster has struck an uninsured lot: the next
// week tells the player.
void DisasterStruck(TMarketState& m) {
    TNotice n;
    n.kind = TNotice::Kind::Disaster;
    n.value = 1200;
    m.Notices.push_back(n);
}

// An insured lot has been lost: the street tells the player of the payout
// before the next command.
void InsurancePaidOut(TMarketState& m) { m.grab = 1500; }

// ---- The gallery --------------------------------------------------------------------------

void Gallery(GalleryGame& game) {
    using layout::kBuilding, layout::kMain;
    Session session;
    const TEdition& t = session.Texts();

    game.Start(Play().Click(layout::kPastPicture).Type("Иван"_cp).Shot("05_name").Enter());

    // The greeting over the street, then the exchange: its help, the offers
    // with the mouse on the second, the question of buying it, and the
    // first, which the cash left does not pay for.
    const auto offer = [](int r) { return layout::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, r); };
    const gr::Point yes = wm::QuestYes(layout::kQuest);
    game.OnStreet("the exchange", Play()
                                      .Shot("01_main_icons_text")
                                      .Icon(kMain, StreetCommand::Exchange)
                                      .Opens(t.Exchange.Title)
                                      .Shot("20_exchange")
                                      .Icon(kBuilding, ExchangeCommand::Help)
                                      .Shot("08_help")
                                      .Esc()
                                      .Icon(kBuilding, ExchangeCommand::Buy)
                                      .Opens(t.Exchange.OffersTitle)
                                      .Move(offer(2))
                                      .Shot("06_menu_lot_table")
                                      .Click(offer(2))
                                      .Move(yes)
                                      .Shot("03_question")
                                      .Click(yes)
                                      .Click(offer(1))
                                      .Click(yes)
                                      .Shot("02_message")
                                      .Esc()
                                      .Esc()
                                      .Esc()
                                      .Esc());

    // The player's status: the lots carried, the history chart, and a week
    // skipped that brings the warehouse's disaster.
    HundredWeeksPlayed(session.Game());
    DisasterStruck(session.Market());
    const gr::Rect status = layout::kStatus;
    game.OnStreet("the status", Play()
                                    .Icon(kMain, StreetCommand::Status)
                                    .Opens(t.Status.Title)
                                    .Icon(status, StatusCommand::Lots)
                                    .Opens(t.Status.LotsTitle)
                                    .Shot("07_list")
                                    .Esc()
                                    .Icon(status, StatusCommand::History)
                                    .Opens(t.Status.ChartTitle)
                                    .Shot("09_line_chart")
                                    .Esc()
                                    .Icon(status, StatusCommand::SkipWeek)
                                    .Esc()
                                    .Opens(t.Turn.DisasterTitle)
                                    .Shot("30_disaster_and_cities")
                                    .Esc()
                                    .Esc());

    // The bank: its information with the sponsor's advert running, an
    // amount to deposit, the transfer to the cities.
    game.OnStreet("the bank", Play()
                                  .Icon(kMain, StreetCommand::Bank)
                                  .Opens(t.Bank.Title)
                                  .Shot("22_bank")
                                  .Icon(kBuilding, BankCommand::Deposit)
                                  .Opens(t.Bank.InfoTitle)
                                  .Shot("23_bank_advert", 3500)
                                  .Wait(20000)
                                  .Type("150")
                                  .Shot("04_number")
                                  .Enter()
                                  .Esc()
                                  .Icon(kBuilding, BankCommand::SendMoney)
                                  .Opens(t.Bank.TransferTitle)
                                  .Shot("24_bank_transfer_cities")
                                  .Esc()
                                  .Esc());

    game.OnStreet("the warehouse",
                  Play().Icon(kMain, StreetCommand::Depot).Opens(t.Depot.Title).Shot("25_warehouse").Esc());
    game.OnStreet("the map", Play().Icon(kMain, StreetCommand::Transport).Opens(t.Trip.MapTitle).Shot("26_map").Esc());

    // The post office's information on the first city, and its exchange's.
    game.OnStreet("the city information", Play()
                                              .Icon(kMain, StreetCommand::Post)
                                              .Opens(t.Agency.PostTitle)
                                              .Icon(layout::kPostOffice, PostCommand::City1)
                                              .Opens(t.City.Title)
                                              .Shot("28_city_information")
                                              .Icon(layout::kCityInfo, CityInfoCommand::Exchange)
                                              .Opens(t.Exchange.InfoTitle)
                                              .Shot("21_exchange_information")
                                              .Esc()
                                              .Esc()
                                              .Esc());

    // The analytics agency, and its chart of the banks' credit rates.
    const int goods = static_cast<int>(AgencyGoods().size());
    const gr::Point agency{layout::kAgencyX, layout::AgencyWindowY(AgencyListRows(goods))};
    game.OnStreet("the agency", Play()
                                    .Icon(kMain, StreetCommand::Agency)
                                    .Opens(t.Agency.Title)
                                    .Shot("29_agency")
                                    .Icon(agency, AgencyCommand::CreditRates)
                                    .Shot("10_bar_chart")
                                    .Esc());

    // Two views to the left, the sponsor's office, caught in the middle of
    // its slogan; then an insurance payout told on the street.
    game.OnStreet("the sponsor's office", Play()
                                              .Icon(kMain, StreetCommand::WalkLeft)
                                              .Icon(kMain, StreetCommand::WalkLeft)
                                              .Click(layout::kOfficeHouse.centre())
                                              .Opens(t.Office.Title)
                                              .Shot("11_ticker", 4000)
                                              .Wait(20000)
                                              .Esc()
                                              .Icon(kMain, StreetCommand::WalkRight)
                                              .Icon(kMain, StreetCommand::WalkRight));
    InsurancePaidOut(session.Market());
    game.OnStreet("the payout", Play().Opens(t.Office.PayoutHead).Shot("27_sponsor_office").Esc());

    // The exit menu's save prompt over the list of the saved games.
    game.OnStreet("the saved games", Play()
                                         .Icon(kMain, StreetCommand::Exit)
                                         .Opens(t.Street.ExitTitle)
                                         .Icon(layout::kExit, ExitCommand::Save)
                                         .Opens(t.Saves.ListTitle)
                                         .Shot("31_saved_games")
                                         .Esc()
                                         .Esc());

    // The toolkit's own: more lines than a window holds (the text scrolls
    // up), and a window with every part of a frame.
    {
        const std::vector<std::string> lines{"Строка первая"_cp,    "Строка вторая"_cp, "Строка третья"_cp,
                                             "Строка четвертая"_cp, "Строка пятая"_cp,  "Строка шестая"_cp,
                                             "Строка седьмая"_cp,   "Строка восьмая"_cp};
        Window text = session.Windows().Open(
            {.key = "t", .placement = layout::Place(100, 60, 420, 110), .title = "Информация"_cp, .lines = lines});
        text.Draw();
        game.Shot("12_scrolled_text");
    }
    {
        Window parts = session.Windows().Open({.key = "parts",
                                               .type = WinSet({SYSTEM_MENU, HORISONTAL_CONTROL, VERTICAL_CONTROL}),
                                               .placement = layout::Place(60, 40, 520, 260),
                                               .title = "Окно со всеми частями рамки"_cp,
                                               .lines = {"Иконки, заголовок, полосы прокрутки."_cp},
                                               .icons = 6});  // the bar's six slots, of no icon set
        parts.Draw();
        game.Shot("13_frame_parts");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> pos, languageKeys;
    for (int i = 1; i < argc; ++i)
        (std::strncmp(argv[i], "/L=", 3) == 0 || std::strncmp(argv[i], "/l=", 3) == 0 ? languageKeys : pos)
            .push_back(argv[i]);
    const fs::path out = fs::absolute(pos.size() > 0 ? pos[0] : "gallery");
    const fs::path folder = pos.size() > 1 ? fs::path(pos[1]) : fs::path(TORV_GAME_DIR);
    std::error_code ec;
    fs::create_directories(out, ec);
    // The game folder but its programs: the resource map, the pictures, the
    // models and the sponsor's address.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const bool program =
            e.is_regular_file() && (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (!program)
            fs::copy(e.path(), out / e.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    // The pictures of an earlier run go: whatever is missing now is missed.
    for (const auto& e : fs::directory_iterator(out, ec))
        if (e.path().extension() == ".png") fs::remove(e.path(), ec);
    if (chdir(out.c_str()) != 0) {
        std::cerr << "gallery: cannot enter " << out << "\n";
        return 1;
    }
    gr::testing::Reset("TORVEL.MAP");
    gr::testing::ThrowOnExit(true);
    if (!UseLanguage(LanguageKey(languageKeys))) {
        std::cerr << "gallery: the game has no language " << LanguageKey(languageKeys) << " here\n";
        return 1;
    }
    GalleryGame game;
    Gallery(game);
    for (const std::string& f : game.Written()) std::cout << (out / f).string() << "\n";
    return game.Faultless() ? 0 : 1;
}
