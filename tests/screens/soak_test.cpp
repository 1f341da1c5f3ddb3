// The monkey: whole games played in-process from seeded random input (clicks
// anywhere, keys, Esc, digits, Enter), the game's invariants looked over after
// every weekly turn. ./test plays a few seeds briefly; for long runs
//
//     TORV_SOAK_SEEDS=50 TORV_SOAK_EVENTS=100000 build-asan/tests/test_screens --gtest_filter='Soak.*'
//
// (TORV_SOAK_FIRST=N starts at seed N, to replay one that failed; even seeds
// play a rich player, every third with /A, the second and third of every
// four in English, typed on a Latin keyboard). Every text the game draws must
// lie inside its window and on the screen, in either language, and nothing
// of an English game may be drawn in Cyrillic letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/saves.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/lot.h"
#include "market/stock.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/headless.h"
#include "platform/pictures.h"
#include "screens/catalogue.h"
#include "screens/depot_screen.h"
#include "screens/edition.h"
#include "screens/monitor.h"
#include "screens/screen_state.h"
#include "screens/stock_screen.h"
#include "screens/street.h"
#include "screens/turn_screen.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"
#include "toolkit/window_stack.h"

namespace {

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// One random input after another: clicks anywhere, keys that mean
// something to the game and now and then any key at all; and, one step in
// six, a step of a player: an icon of the window bars the game opens, a row
// of a lot table, the "yes" of a question; and now and then a whole
// purchase, sale, storing or taking out, so that lots move between the
// collections, the map opened and closed without a choice, or a few weeks
// skipped from the status screen, so that games reach their last year.
// latin: the keys typed as on a Latin keyboard, no Cyrillic letter among
// them (the same draws, the same game otherwise).
GamePlay MonkeyInput(uint32_t seed, long events, bool latin) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    static const uint16_t kKeys[] = {
        0x011B,                                          // Esc
        0x1C0D, 0x1C0D, 0x1C0D,                          // Enter
        0x0B30, 0x0231, 0x0332, 0x0433, 0x0534, 0x0635,  // digits
        0x0736, 0x0837, 0x0938, 0x0A39, 0x342E, 0x0E08,  // . Backspace
        0x4B00, 0x4D00, 0x4800, 0x5000, 0x4700, 0x4900,  // cursor keys
        0x4F00, 0x5100, 0x4A2D, 0x4E2B, 0x5200, 0x5300,  // Gray -/+, Ins, Del
        0x1E61, 0x1071, 0x3920, 0x0F09, 0x3B00, 0x1615,  // letters, space, Tab, F1, Ctrl+U
    };
    // Where the game's windows with icon bars and lot tables stand.
    using namespace layout;
    using gr::Point;
    static constexpr Point kBars[] = {kMain.origin(),     kBuilding.origin(), kStatus.origin(), kExit.origin(),
                                      kWanted.origin(),   kOffers.origin(),   kMine.origin(),   kMap.origin(),
                                      kTransfer.origin(), kCityInfo.origin()};
    static constexpr Point kTables[] = {kOffers.origin(), kMine.origin(), kStockList.origin()};
    static constexpr Point kQuestions[] = {kQuest, kSaleQuest, kSaveQuest};
    GamePlay p;
    play::Script& s = p.raw();
    for (long i = 0; i < events; ++i) {
        const int kind = pick(128);
        const int row = 1 + pick(6);
        switch (kind) {
            case 120:  // buys an offered lot
                p.main_icon(StreetCommand::Exchange).icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
                s.Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, row));
                p.quest_yes(layout::kQuest).close_window().close_window();
                continue;
            case 121:  // sells one of the player's lots to the buyers
                p.main_icon(StreetCommand::Exchange).icon(layout::kBuilding.origin(), ExchangeCommand::Sell);
                s.Click(play::LotRow(layout::kMine.origin(), layout::kLotRowsBelowHead, row));
                p.quest_yes(layout::kQuest).quest_yes(layout::kSaleQuest).close_window().close_window();
                continue;
            case 122:  // stores one in the warehouse
                p.main_icon(StreetCommand::Depot).icon(layout::kBuilding.origin(), DepotCommand::Store);
                s.Click(play::LotRow(layout::kDepotStore.origin(), layout::kLotRowsBelowText, row));
                p.close_window().close_window();
                continue;
            case 123:  // takes one out
                p.main_icon(StreetCommand::Depot).icon(layout::kBuilding.origin(), DepotCommand::TakeOut);
                s.Click(play::LotRow(layout::kDepotTake.origin(), layout::kLotRowsBelowHead, row));
                p.close_window().close_window();
                continue;
            case 124:  // the map opened and closed: no city chosen
                p.main_icon(StreetCommand::Transport).close_window();
                continue;
            case 125:
            case 126:
            case 127:  // weeks skipped ("Прошла неделя ..." each), unless a debt is counted down
                p.main_icon(StreetCommand::Status);
                for (int k = 0; k < 3 * row; ++k) p.status_icon(StatusCommand::SkipWeek).close_window();
                p.close_window();
                continue;
        }
        if (kind < 55) {
            const int x = pick(640), y = pick(350);
            if (pick(8) == 0)
                s.RightClick(x, y);
            else
                s.Click(x, y);
        } else if (kind < 60) {
            s.Move(pick(700) - 30, pick(400) - 25);
        } else if (kind < 98) {
            s.Key(kKeys[pick(int(std::size(kKeys)))]);
        } else if (kind < 100) {
            uint16_t key = uint16_t(rng());
            const int ch = key & 0xFF;
            if (latin && ((ch >= 0x80 && ch <= 0xAF) || (ch >= 0xE0 && ch <= 0xF7))) key &= 0xFF7F;  // А..п, р..ў
            s.Key(key);
        } else if (kind < 108) {
            const Point bar = kBars[pick(int(std::size(kBars)))];
            p.icon(bar, 1 + pick(bar.x == kMain.left && bar.y == kMain.top ? 13 : 6));
        } else if (kind < 114) {
            const Point t = kTables[pick(int(std::size(kTables)))];
            s.Click(play::LotRow(t, t.y == kOffers.top ? kLotRowsBelowText : kLotRowsBelowHead, 1 + pick(8)));
        } else {
            const Point q = kQuestions[pick(int(std::size(kQuestions)))];
            pick(4) == 0 ? p.quest_no(q) : p.quest_yes(q);
        }
    }
    return p;
}

// What must hold between any two weeks, as one line a fault (empty: none).
std::string BrokenInvariants() {
    std::ostringstream out;
    TGameState& g = Game();
    auto finite = [&](const char* what, double v) {
        if (!std::isfinite(v)) out << what << " is " << v << "\n";
    };

    // Every lot in exactly one collection, none above its capacity.
    std::set<const TLot*> seen;
    auto lots = [&](const std::string& where, const TLotColl* c, int capacity) {
        if (!c) {
            out << where << ": no collection\n";
            return;
        }
        if (c->Count() > capacity) out << where << ": " << c->Count() << " lots, room for " << capacity << "\n";
        for (int i = 0; i < c->Count(); ++i) {
            const TLot* lot = c->At(i);
            if (!lot) {
                out << where << ": lot " << i << " missing\n";
                continue;
            }
            if (!seen.insert(lot).second) out << where << ": lot " << i << " is in another collection too\n";
            finite("a lot's volume", lot->VolumeBatch);
            finite("a lot's cost", lot->CostBatch);
            // A sold-out lot leaves its collection.
            if (lot->VolumeBatch <= 0) out << where << ": lot " << i << " of volume " << lot->VolumeBatch << "\n";
            if (lot->CostBatch < 0) out << where << ": lot " << i << " of cost " << lot->CostBatch << "\n";
        }
    };
    if (!g.Agent || !g.Country || !g.LotIntCol) return "the game's objects are gone\n";
    const TAgent& a = *g.Agent;
    lots("player", a.LotCollHave.get(), kAgentLots);
    if (g.Country->Count() != kolCity) out << g.Country->Count() << " cities\n";
    bool placeFound = false;
    for (int c = 0; c < g.Country->Count(); ++c) {
        const TCity* city = g.Country->At(c);
        placeFound = placeFound || city == a.Place;
        const std::string name = "city " + std::to_string(c);
        const TStock& s = *city->Stock;
        const int places = s.LotCollHave->Limit() + s.LotCollDemand->Limit();
        if (places != 10) out << name << ": the exchange has " << places << " places\n";
        lots(name + " offered", s.LotCollHave.get(), s.LotCollHave->Limit());
        lots(name + " wanted", s.LotCollDemand.get(), s.LotCollDemand->Limit());
        const TDepot& d = *city->Depot;
        lots(name + " warehouse", d.LotColl.get(), kDepotLots);
        if (int(d.TimeKeepDepot.size()) != d.LotColl->Count())
            out << name << ": " << d.TimeKeepDepot.size() << " storage dates for " << d.LotColl->Count() << " lots\n";
        finite("a bank's assets", city->Bank->Aktive);
        finite("a bank's credit", city->Bank->Credit);
        finite("a bank's deposit", city->Bank->Account);
    }
    if (!placeFound) out << "the player is in no city\n";
    // The player's deposits and credit debt are those the banks keep.
    double deposits = 0, credits = 0;
    for (int c = 0; c < g.Country->Count(); ++c) {
        deposits += g.Country->At(c)->Bank->Account;
        const TBank& b = *g.Country->At(c)->Bank;
        credits += b.Credit * b.CredProcent / 100 * TimeCredit + b.Credit;  // with the interest owed
    }
    if (std::fabs(deposits - a.Account) > 0.01 + 1e-9 * std::fabs(deposits))
        out << "deposits " << a.Account << ", the banks hold " << deposits << "\n";
    if (std::fabs(credits - a.Credit) > 0.01 + 1e-9 * std::fabs(credits))
        out << "credit debt " << a.Credit << ", the banks are owed " << credits << "\n";
    if (g.CurCity < 0 || g.CurCity >= kolCity || g.Country->At(g.CurCity) != a.Place)
        out << "the city index " << g.CurCity << " is not the player's city\n";

    // Money.
    finite("cash", a.Fortune);
    finite("credit", a.Credit);
    finite("deposits", a.Account);
    finite("currency", a.Valute);
    finite("Seleng", a.Seleng);
    if (a.Credit < 0 || a.Account < 0 || a.Valute < 0) out << "negative credit, deposit or currency\n";
    for (int i = 0; i < HistorySize; ++i)
        if (!std::isfinite(g.agent_fortune[i] + g.agent_account[i] + g.agent_credit[i] + g.agent_lot[i])) {
            out << "history entry " << i << " is not finite\n";
            break;
        }

    // The calendar.
    if (g.CurYear < 0 || g.CurYear > SumYear) out << "year " << g.CurYear << "\n";
    if (g.CurDay < 0 || g.CurDay >= YearDate || g.CurDay % DeltaDate != 0) out << "day " << g.CurDay << "\n";
    if (g.Lev < 1 || g.Lev > 4) out << "level " << g.Lev << "\n";

    // The window stack: a list without loops, as long as the count says,
    // its first window the current one.
    WindowSystem& ws = WinSys();
    int n = 0;
    for (WinPtr p = ws.WindowList; p && n <= ws.MaxWindow; p = p->NextWindow) ++n;
    if (n != ws.MaxWindow) out << n << " windows listed, " << ws.MaxWindow << " counted\n";
    if (ws.CurrentWindow != (ws.WindowList ? ws.WindowList : &ws.MAIN)) out << "the current window is not on top\n";
    return out.str();
}

// The fields of a saved game that differ from another's, by name, one line
// each (empty: none). rounded: the first game is the running one, whose
// reals the file holds to the 6-byte form's precision.
class SavedFields {
public:
    explicit SavedFields(bool rounded) : rounded_(rounded) {}
    std::string Differences(const SavedGame& a, const SavedGame& b) {
        Field("model", a.Model, b.Model);
        Field("year", a.CurYear, b.CurYear);
        Field("day", a.CurDay, b.CurDay);
        Field("days since the start", a.GlobalTime, b.GlobalTime);
        Field("name", a.Name, b.Name);
        Field("cash", a.Fortune, b.Fortune);
        Field("credit debt", a.Credit, b.Credit);
        Field("deposits", a.Account, b.Account);
        Field("currency", a.Valute, b.Valute);
        Field("Seleng", a.Seleng, b.Seleng);
        Lots("carried", a.Lots, b.Lots);
        Series("cash history", a.agent_fortune, b.agent_fortune);
        Series("credit history", a.agent_credit, b.agent_credit);
        Series("lots' history", a.agent_lot, b.agent_lot);
        for (std::size_t i = 0; i < a.Cities.size(); ++i) {
            const std::string city = "city " + std::to_string(i) + " ";
            const SavedCity &x = a.Cities[i], &y = b.Cities[i];
            Field(city + "insured", x.Strach, y.Strach);
            Lots(city + "stored", x.Lots, y.Lots);
            Series(city + "storage starts", x.Times, y.Times);
            Field(city + "bank's assets", x.Aktive, y.Aktive);
            Field(city + "credit", x.Credit, y.Credit);
            Field(city + "deposit", x.Account, y.Account);
            Field(city + "deposit's day", x.AccTime, y.AccTime);
            Field(city + "credit's day", x.CredTime, y.CredTime);
            Field(city + "credit's year", x.CredYear, y.CredYear);
            Field(city + "deposit rate", x.AccProcent, y.AccProcent);
            Field(city + "credit rate", x.CredProcent, y.CredProcent);
        }
        Field("our block", bool(a.Extra), bool(b.Extra));
        if (!a.Extra || !b.Extra) return out_.str();
        const SavedExtra &x = *a.Extra, &y = *b.Extra;
        Field("player's city", x.CurCity, y.CurCity);
        Field("map's city", x.SelCity, y.SelCity);
        Field("street view", x.StreetView, y.StreetView);
        Field("countdown", x.bankrot, y.bankrot);
        Field("level", x.Lev, y.Lev);
        Field("crime warning", x.mlev, y.mlev);
        Field("payout", x.grab, y.grab);
        Series("deposit history", x.agent_account, y.agent_account);
        Series("late cash history", x.agent_fortune, y.agent_fortune);
        Series("late credit history", x.agent_credit, y.agent_credit);
        Series("late lots' history", x.agent_lot, y.agent_lot);
        return out_.str();
    }

private:
    double Held(double v) const { return rounded_ ? FromReal48(ToReal48(v)) : v; }
    static std::string Shown(const std::string& s) { return "\"" + cp866::Cp866ToUtf8(s) + "\""; }
    template <class T>
    static std::string Shown(const T& v) {
        std::ostringstream o;
        o.precision(17);
        o << +v;
        return o.str();
    }
    template <class T>
    void Field(const std::string& name, const T& a, const T& b) {
        if constexpr (std::is_same_v<T, double>) {
            if (Held(a) != b) out_ << name << ": " << Shown(a) << " saved, " << Shown(b) << " loaded\n";
        } else if (!(a == b)) {
            out_ << name << ": " << Shown(a) << " saved, " << Shown(b) << " loaded\n";
        }
    }
    template <class Seq>
    void Series(const std::string& name, const Seq& a, const Seq& b) {
        Field(name + " length", a.size(), b.size());
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) Field(name + " " + std::to_string(k), a[k], b[k]);
    }
    void Lots(const std::string& name, const std::vector<SavedLot>& a, const std::vector<SavedLot>& b) {
        Field(name + " lots", a.size(), b.size());
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
            const std::string lot = name + " lot " + std::to_string(k) + " ";
            Field(lot + "kind", a[k].Num, b[k].Num);
            Field(lot + "name", a[k].Name, b[k].Name);
            Field(lot + "volume", a[k].VolumeBatch, b[k].VolumeBatch);
            Field(lot + "cost", a[k].CostBatch, b[k].CostBatch);
            Field(lot + "storage fee", a[k].TimeKeep, b[k].TimeKeep);
            Field(lot + "weighing", a[k].CoefWeight, b[k].CoefWeight);
        }
    }
    bool rounded_;
    std::ostringstream out_;
};

// What a file puts into the game: its lots are made as every lot is, their
// volume and cost the integer parts.
SavedGame AsLoaded(SavedGame s) {
    auto made = [](std::vector<SavedLot>& lots) {
        for (SavedLot& l : lots) {
            l.VolumeBatch = std::trunc(l.VolumeBatch);
            l.CostBatch = std::trunc(l.CostBatch);
        }
    };
    made(s.Lots);
    for (SavedCity& c : s.Cities) made(c.Lots);
    return s;
}

// Saves and loads the game as the exit menu does, where the street waits for
// a command: the file must hold the running game and load as it is, and the
// game loaded must be the one saved, field by field. Most saves are loaded
// back at once, some not at all, and now and then a save made earlier is
// loaded instead (the street then shows that game's view). Returns the
// faults, empty when none.
class SaveAndLoad {
public:
    explicit SaveAndLoad(uint32_t seed) : rng_(seed) {}
    int saves = 0, mapClosed = 0, loads = 0, lastYear = 0, countdown = 0;

    std::string Now(Street& street) {
        TGameState& g = Game();
        const int16_t view = Screen().CurPlaceStreet;
        const std::string bytes = StoreGame(g, view);
        ++saves;
        mapClosed += g.SelCity == -1;
        lastYear += g.CurYear == SumYear - 1;
        countdown += g.bankrot > 0;
        const std::string state = "the game of " + std::to_string(g.CurYear) + "/" + std::to_string(g.CurDay) +
                                  " in city " + std::to_string(g.CurCity) + ", the map's city " +
                                  std::to_string(g.SelCity) + ", countdown " + std::to_string(g.bankrot) + ", level " +
                                  std::to_string(g.Lev) + ", view " + std::to_string(view);
        const std::optional<SavedGame> read = ReadGame(bytes);
        if (!read) return "a save of " + state + " cannot be read\n";
        const SavedGame& s = *read;
        if (!Consistent(s) || ModelNameAltered(s, g.Model)) return "a save of " + state + " is refused as altered\n";
        if (!SameModel(s, g.Model)) return "a save of " + state + " is of another model\n";
        const std::string written = SavedFields(true).Differences(CaptureGame(g, view), s);
        if (!written.empty()) return "a save of " + state + " does not hold the game:\n" + written;
        if (earlier_.empty() || rng_() % 8 == 0) earlier_ = bytes;
        const uint32_t r = rng_() % 32;
        if (r >= 20) return "";
        const std::string& file = r == 0 ? earlier_ : bytes;
        const SavedGame loaded = ReadGame(file).value();
        RestoreGame(loaded, g);
        Screen().CurPlaceStreet = loaded.Extra->StreetView;
        street.ShowView();
        ++loads;
        const std::string back =
            SavedFields(false).Differences(AsLoaded(loaded), CaptureGame(g, Screen().CurPlaceStreet));
        return back.empty() ? "" : "a save loaded back differs:\n" + back;
    }

private:
    std::mt19937 rng_;
    std::string earlier_;
};

struct SoakOutcome {
    int exitCode = -1;
    int weeks = 0;
    int mostLots = 0;                                                      // carried and stored at once, at most
    std::string fault;                                                     // the first broken invariant, with its week
    std::set<std::string> offScreen;                                       // windows not wholly on the screen
    std::vector<std::string> unfit;                                        // texts that leave their windows
    std::vector<std::string> russian;                                      // in English: Cyrillic shown
    int saves = 0, mapClosed = 0, loads = 0, lastYear = 0, countdown = 0;  // saves made, of which ...
};

// A text of the Russian edition that already leaves its window, as the
// check writes it (tests/known_overflows.txt): reported, not failed.
bool KnownOverflow(const std::string& line) {
    static const std::string known = ReadWholeFile(std::string(TORV_SOURCE_DIR) + "/tests/known_overflows.txt");
    return known.find(line + "\n") != std::string::npos;
}

// A window that leaves the 640 x 350 screen, as the soak reports it (empty
// when it lies wholly on it).
std::string OffScreen(const WindowRec& w) {
    if (w.X + w.Width <= 640 && w.Y + w.Height <= 350) return "";
    return "\"" + w.Descriptor + "\" " + cp866::Cp866ToUtf8(w.Title) + " (" + std::to_string(w.X) + ", " +
           std::to_string(w.Y) + ") " + std::to_string(w.Width) + " x " + std::to_string(w.Height);
}

// rich: after the first week the player is given a fortune, so that the
// game reaches the higher levels and, unless the money runs out, its end.
SoakOutcome PlayMonkeyGame(uint32_t seed, long events, bool rich, bool english) {
    SoakOutcome result;
    ResetToolkit();
    gr::testing::Reset();
    gr::testing::ThrowOnExit(true);
    gr::testing::CheckTextsFit(true);
    if (english && !UseLanguage("EN")) result.fault = "the English catalogue cannot be read";
    NewGame();
    MonkeyInput(seed, events, english).script().Play();
    WatchNewWindows([&](const WindowRec& w) {
        const std::string where = OffScreen(w);
        if (!where.empty()) result.offScreen.insert(where);
    });
    AfterTurn() = [&] {
        ++result.weeks;
        if (rich && result.weeks == 1) {  // as if the week had brought it
            TGameState& g = Game();
            g.Agent->Fortune += 2e8;
            g.agent_fortune[std::size_t(HistoryIndex(g.CurYear, g.CurDay))] = g.Agent->Fortune;
        }
        int lots = Game().Agent->LotCollHave->Count();
        for (int c = 0; c < Game().Country->Count(); ++c) lots += Game().Country->At(c)->Depot->LotColl->Count();
        result.mostLots = std::max(result.mostLots, lots);
        if (!result.fault.empty()) return;
        std::string broken = BrokenInvariants();
        if (!broken.empty()) result.fault = "after week " + std::to_string(result.weeks) + ":\n" + broken;
    };
    SaveAndLoad saving(seed);
    Monitor().TheStreet().WhenWaiting([&](Street& street) {
        if (WinSys().WindowList) return;  // not the street alone
        std::string fault = saving.Now(street);
        if (!fault.empty() && result.fault.empty())
            result.fault = "in week " + std::to_string(result.weeks) + ": " + fault;
    });
    try {
        std::vector<std::string> args{"/R=" + std::to_string(seed % 30000)};
        if (seed % 3 == 0) args.insert(args.begin(), "/A");  // lots may be lost on journeys
        Monitor().Init(args);
        Monitor().RunMon();
        Monitor().Done();
        result.exitCode = 0;
    } catch (const gr::testing::ProgramExit& e) {
        result.exitCode = e.code;
    }
    AfterTurn() = nullptr;
    Monitor().TheStreet().WhenWaiting(nullptr);
    WatchNewWindows(nullptr);
    result.unfit = gr::testing::TextsThatDidNotFit();
    if (english) {
        Seen seen;
        seen.trace = gr::testing::Trace();
        result.russian = seen.Cyrillic();
    }
    gr::testing::CheckTextsFit(false);
    SetEdition(FullEdition());
    pictures::SetFolder("");
    result.saves = saving.saves;
    result.mapClosed = saving.mapClosed;
    result.loads = saving.loads;
    result.lastYear = saving.lastYear;
    result.countdown = saving.countdown;
    ResetToolkit();
    return result;
}

TEST(Soak, RandomInputKeepsTheGameWhole) {
    const long seeds = EnvNumber("TORV_SOAK_SEEDS", 5);
    const long first = EnvNumber("TORV_SOAK_FIRST", 1);
#ifdef NDEBUG
    const long events = EnvNumber("TORV_SOAK_EVENTS", 3000);
#else
    // Unoptimised and under the sanitizers a week of play costs ten times more.
    const long events = EnvNumber("TORV_SOAK_EVENTS", 400);
#endif
    const std::filesystem::path home = std::filesystem::current_path();
    GameDir dir("soak");  // saved games and reports land here
    std::filesystem::current_path(dir.path());
    long weeks = 0;
    SoakOutcome all;  // the saves of all seeds
    for (long s = first; s < first + seeds; ++s) {
        const bool english = s % 4 == 2 || s % 4 == 3;
        SCOPED_TRACE("seed " + std::to_string(s) + (english ? ", in English" : ""));
        SoakOutcome r = PlayMonkeyGame(uint32_t(s), events, s % 2 == 0, english);
        weeks += r.weeks;
        all.saves += r.saves;
        all.mapClosed += r.mapClosed;
        all.loads += r.loads;
        all.lastYear += r.lastYear;
        all.countdown += r.countdown;
        if (std::getenv("TORV_SOAK_VERBOSE")) {
            std::printf(
                "seed %ld: %d weeks, year %d, exit %d, up to %d lots held; %d saves (%d of the map closed, %d in "
                "the last year, %d in a countdown), %d loaded back\n",
                s, r.weeks, Game().CurYear, r.exitCode, r.mostLots, r.saves, r.mapClosed, r.lastYear, r.countdown,
                r.loads);
            std::fflush(stdout);
        }
        EXPECT_EQ(r.fault, "");
        for (const std::string& w : r.offScreen) ADD_FAILURE() << "window off the screen: " << w;
        for (const std::string& t : r.unfit)
            if (!KnownOverflow(t)) ADD_FAILURE() << "text that does not fit: " << t;
        for (const std::string& t : r.russian) ADD_FAILURE() << "Russian in the English game: " << t;
        // Input used up (3) or an orderly end (0); anything else is a stop
        // the player did not ask for.
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << "exit code " << r.exitCode << " after week " << r.weeks;
    }
    std::filesystem::current_path(home);
    std::printf(
        "soak: %ld seeds from %ld, %ld events each, %ld weeks, %d saves (%d of the map closed, %d in the "
        "last year, %d in a countdown), %d loaded back\n",
        seeds, first, events, weeks, all.saves, all.mapClosed, all.lastYear, all.countdown, all.loads);
}

}  // namespace
