// The economy simulator: plays many seeded games with simple trading
// strategies against the game's own rules (the real catalogue, exchanges,
// pricing, buying and selling, the bank's credit, the warehouse, weekly turn,
// living cost, levels and debt countdown) and prints how the fortunes come
// out.
//
//     economy [--seeds=N] [--first=S] [--model=NAME] [--game-dir=DIR]
//             [--strategy=local|travel|careless] [--trace=SEED] [--list]
//
// Seeds are those of the game's /R=N key. The model is read from TASK of the
// game directory, as the game reads /M=NAME. No window is opened: the rules
// are called as the screens call them, and the sales decide on each offer
// through the exchange's own acceptance hook.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/cmdline.h"
#include "core/report.h"
#include "core/start.h"
#include "core/state.h"
#include "core/turn.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/model.h"
#include "market/stock.h"
#include "market/travel.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "toolkit/format.h"
#include "toolkit/random.h"

namespace {

// ---- The screen-less parts --------------------------------------------------------

// The turn's windows and sounds are noted, not shown.
class QuietTurnUi : public TurnUi {
public:
    int crimeWarnings = 0;
    void Message(TurnMessage, double) override {}
    void Notice(const TNotice&) override {}
    void Increase() override {}
    void Decrease() override {}
    void CrimeWarning() override { ++crimeWarnings; }
    void Congratulation() override {}
    void ShowStatus() override {}
};

int gMissedSales = 0;  // sales that did not go to the buyer meant

// ---- A new game, as the start-up makes it ------------------------------------------

// The model's bytes, read from TASK once for all the games; empty when it
// cannot be read.
const std::string& ModelBytes(const std::string& model) {
    static std::map<std::string, std::string> read;
    auto it = read.find(model);
    if (it == read.end()) {
        std::string bytes;
        dos::ReadDosFile("TASK\\" + model, kMaxModelBytes, bytes);
        it = read.emplace(model, std::move(bytes)).first;
    }
    return it->second;
}

// A fresh game state, then the start-up's own
// window-less steps: the calendar, seeding, catalogue, country, player and
// history, and the level with its first living cost.
bool StartGame(int16_t seed, const std::string& model) {
    NewGame();
    ModelText text = ParseModel(ModelBytes(model));
    const int errorLine = text.errorLine;
    if (!StartNewGame(seed, model, std::move(text))) {
        std::fprintf(stderr, "economy: model TASK/%s cannot be used (line %d)\n", model.c_str(), errorLine);
        return false;
    }
    PrepareFirstTurn();
    return true;
}

// "Общая сумма" of the final report: cash with half the carried lots, the
// currency at the city's rate, deposits less credit.
double FinalTotal() { return FinalTotal(CurrentFigures()); }

// ---- Trading through the exchange -------------------------------------------------

TAgent& Player() { return *Game().Agent; }
TStock& Exchange() { return *Player().Place->Stock; }
double Unit(const TLot& l) { return l.VolumeBatch > 0 ? l.CostBatch / l.VolumeBatch : 0; }

// The exchange takes lots to sell or to clear from a player with 1..8 of
// them; the strategies buy no more than that, so that they can still sell.
bool MayPutLots() { return CanPutLotsOnExchange(Player()) == LotsOnExchange::Allowed; }

// Buys offered lot k as the exchange screen does.
bool Buy(int k) { return BuyOffered(Player(), k) == Purchase::Bought; }

// Sells the player's lot i into wanted lot j as the exchange screen does:
// every buyer of the same kind before j declined, j accepted.
double SellInto(int i, int j) {
    TAgent& a = Player();
    TStock& s = Exchange();
    if (!MayPutLots()) return 0;
    const TLot& lot = *a.LotCollHave->At(i);
    const TLot& buyer = *s.LotCollDemand->At(j);
    const double expected = std::min(lot.VolumeBatch, buyer.VolumeBatch) * Unit(buyer);
    bool offered = false;
    const SaleBill sale = SellOwnLot(a, i, [j, &offered](int k, const TLot&) { return offered = k == j; });
    if (!sale) return 0;
    // The sale went to the buyer meant.
    if (!offered || std::fabs(sale.Cash - expected) > 1e-6 * std::max(1.0, expected)) ++gMissedSales;
    return sale.Cash;
}

// The exchange screen's clearance: the lot goes to nobody for half its cost.
void ClearAtHalf(int i) { ClearOwnLot(Player(), i); }

// Buyers of an exchange as a book a plan can use up.
struct Buyer {
    int16_t num;
    double unit, vol;
};
using Book = std::vector<Buyer>;

// Fills book with the buyers of an exchange, the best paying first and those
// paying the same in the exchange's order. The planners keep their books from
// call to call, so that their room is allocated once.
void BookOf(const TStock& s, Book& book) {
    book.clear();
    for (int k = 0; k < s.LotCollDemand->Count(); ++k) {
        const TLot& d = *s.LotCollDemand->At(k);
        if (d.VolumeBatch > 0) book.push_back({d.Num, Unit(d), d.VolumeBatch});
    }
    // An insertion sort, stable, for the exchange's handful of buyers.
    for (std::size_t i = 1; i < book.size(); ++i) {
        const Buyer b = book[i];
        std::size_t j = i;
        for (; j > 0 && book[j - 1].unit < b.unit; --j) book[j] = book[j - 1];
        book[j] = b;
    }
}

// What selling vol units of kind num bought at unitCost would earn over their
// cost, best buyers first and only those who pay more; the book is used up.
double GainFrom(Book& book, int16_t num, double vol, double unitCost) {
    double gain = 0;
    for (Buyer& b : book) {
        if (vol <= 0) break;
        if (b.num != num || b.vol <= 0 || b.unit <= unitCost) continue;
        double units = std::min(vol, b.vol);
        gain += (b.unit - unitCost) * units;
        b.vol -= units;
        vol -= units;
    }
    return gain;
}

// Sells whatever can be sold above what it cost, the best deal first.
void SellAtProfit() {
    TAgent& a = Player();
    for (;;) {
        if (!MayPutLots()) return;
        TStock& s = Exchange();
        int bi = -1, bj = -1;
        double best = 0;
        for (int i = 0; i < a.LotCollHave->Count(); ++i) {
            const TLot& lot = *a.LotCollHave->At(i);
            for (int j = 0; j < s.LotCollDemand->Count(); ++j) {
                const TLot& d = *s.LotCollDemand->At(j);
                if (d.Num != lot.Num || d.VolumeBatch <= 0 || Unit(d) <= Unit(lot) * 1.0001) continue;
                double gain = (Unit(d) - Unit(lot)) * std::min(lot.VolumeBatch, d.VolumeBatch);
                if (gain > best) best = gain, bi = i, bj = j;
            }
        }
        if (bi < 0 || SellInto(bi, bj) <= 0) return;
    }
}

// A careful trader in debt sells to the best buyer at any price, and clears
// at half price what has no buyer, until the cash is back.
void PayTheDebt() {
    TAgent& a = Player();
    while (a.Fortune < 0 && MayPutLots()) {
        TStock& s = Exchange();
        int bi = -1, bj = -1;
        double best = 0;
        for (int i = 0; i < a.LotCollHave->Count(); ++i)
            for (int j = 0; j < s.LotCollDemand->Count(); ++j) {
                const TLot& d = *s.LotCollDemand->At(j);
                const TLot& l = *a.LotCollHave->At(i);
                double cash = Unit(d) * std::min(l.VolumeBatch, d.VolumeBatch);
                if (d.Num == l.Num && cash > best) best = cash, bi = i, bj = j;
            }
        if (bi >= 0 && best > a.LotCollHave->At(bi)->CostBatch / 2) {
            SellInto(bi, bj);
            continue;
        }
        ClearAtHalf(a.LotCollHave->Count() - 1);
    }
}

// Weeks until the credit of a bank falls due (negative once it has).
int WeeksToDue(const TBank& b) {
    const TGameState& g = Game();
    return ((b.CredYear - g.CurYear) * YearDate + b.CredTime - g.CurDay) / DeltaDate;
}

// The credit due within ten weeks, with its interest, wherever it was taken.
double DueSoon() {
    double due = 0;
    for (int c = 0; c < kolCity; ++c) {
        const TBank& b = *Game().Country->At(c)->Bank;
        if (b.Credit > 0 && WeeksToDue(b) <= 10) due += b.Credit * (1 + b.CredProcent / 100 * TimeCredit);
    }
    return due;
}

// The cash kept back: ten weeks of living at the present level, and a credit
// that falls due soon.
double Reserve() { return 10 * CostLife[Game().Lev] + DueSoon(); }

// Buys the offered lot that earns most against this exchange's buyers and
// sells it at once, while there is one worth buying.
void LocalArbitrage() {
    TAgent& a = Player();
    PayTheDebt();
    for (;;) {
        SellAtProfit();
        if (a.LotCollHave->Count() >= kMaxLotsOnExchange) return;
        TStock& s = Exchange();
        double budget = a.Fortune - Reserve();
        int bk = -1;
        double best = 0;
        static Book book, trial;
        BookOf(s, book);
        for (int k = 0; k < s.LotCollHave->Count(); ++k) {
            const TLot& o = *s.LotCollHave->At(k);
            if (o.CostBatch > budget || o.VolumeBatch <= 0) continue;
            trial = book;
            double gain = GainFrom(trial, o.Num, o.VolumeBatch, Unit(o));
            if (gain > 0.02 * o.CostBatch && gain > best) best = gain, bk = k;
        }
        if (bk < 0 || !Buy(bk)) return;
    }
}

// ---- The bank and the warehouse ---------------------------------------------------------

// A careful trader borrows only at a moderate rate, only while the
// inheritance-sized credit is a large part of its means, and only one credit
// at a time.
constexpr double kHighestCreditRate = 60;

// The best an offer on this exchange, affordable only with the credit, earns
// at once against this exchange's buyers.
double GainOnlyWithCredit(double extra) {
    TStock& s = Exchange();
    const double budget = Player().Fortune - Reserve();
    double best = 0;
    static Book book, trial;
    BookOf(s, book);
    for (int k = 0; k < s.LotCollHave->Count(); ++k) {
        const TLot& o = *s.LotCollHave->At(k);
        if (o.CostBatch <= budget || o.CostBatch > budget + extra || o.VolumeBatch <= 0) continue;
        trial = book;
        best = std::max(best, GainFrom(trial, o.Num, o.VolumeBatch, Unit(o)));
    }
    return best;
}

// Worth a visit to the bank this week: no credit running, a moderate rate,
// cash short of the offers, and an offer out of reach that would pay at once
// a month's interest of the whole credit.
bool CreditHelps() {
    const TAgent& a = Player();
    const TBank& bank = *a.Place->Bank;
    if (a.Credit > 0 || bank.Credit > 0 || bank.CredProcent > kHighestCreditRate || a.Fortune < 0) return false;
    const double limit = CreditLimit(bank);
    if (a.Fortune > 2 * limit) return false;
    const double monthsInterest = limit * bank.CredProcent / 100 / 12;
    return GainOnlyWithCredit(limit) > monthsInterest;
}

// The bank screen's credit: the whole offer taken as it stands in the entry
// (the limit's whole coins), the cash and the debt booked as the screen
// books them.
void TakeTheCredit() {
    TAgent& a = Player();
    TBank& bank = *a.Place->Bank;
    const LoanBill lent = GrantCredit(bank, std::trunc(CreditLimit(bank)));
    if (!lent) return;
    a.Fortune += lent.loan.Cash;
    a.Credit += lent.loan.Debt;
}

TDepot& Warehouse() { return *Player().Place->Depot; }

// What the player's lot would earn on this exchange now, at a unit cost of
// its own plus extra.
double GainOfLot(const TLot& l, double extraUnitCost = 0) {
    static Book book;
    BookOf(Exchange(), book);
    return GainFrom(book, l.Num, l.VolumeBatch, Unit(l) + extraUnitCost);
}

// Hands full: as many lots as the exchange takes, none of them saleable at a
// profit here.
bool HandsFull() {
    const TAgent& a = Player();
    if (a.LotCollHave->Count() < kMaxLotsOnExchange) return false;
    for (int k = 0; k < a.LotCollHave->Count(); ++k)
        if (GainOfLot(*a.LotCollHave->At(k)) > 0) return false;
    return true;
}

// A stored lot that a buyer here would now take above its cost and its fee,
// with room in the hands for it and one more.
int StoredLotWorthFetching() {
    const TAgent& a = Player();
    const TDepot& d = Warehouse();
    if (a.LotCollHave->Count() >= kMaxLotsOnExchange - 1) return -1;
    for (int k = 0; k < d.LotColl->Count(); ++k) {
        const TLot& l = *d.LotColl->At(k);
        const double fee = d.StorageFee(k);
        if (l.VolumeBatch <= 0 || fee >= a.Fortune - Reserve()) continue;
        if (GainOfLot(l, fee / l.VolumeBatch) > 0.05 * l.CostBatch) return k;
    }
    return -1;
}

// Insured once the warehouse holds this much of the player's goods.
constexpr double kInsureFrom = 100000;

struct DepotCounts {
    int stored = 0, fetched = 0;
};

// A week at the warehouse: the lots without a buyer here stored (the dearest
// units first, as the fee goes by units), the warehouse insured once it holds
// enough, then the stored lots worth fetching taken out.
void VisitWarehouse(DepotCounts& n) {
    TAgent& a = Player();
    TDepot& d = Warehouse();
    std::vector<std::pair<double, const TLot*>> idle;
    for (int k = 0; k < a.LotCollHave->Count(); ++k) {
        const TLot* l = a.LotCollHave->At(k);
        if (GainOfLot(*l) <= 0) idle.push_back({-Unit(*l), l});
    }
    std::sort(idle.begin(), idle.end());
    const int keep = kMaxLotsOnExchange / 2;
    for (auto [unit, lot] : idle) {
        if (a.LotCollHave->Count() <= keep) break;
        for (int k = 0; k < a.LotCollHave->Count(); ++k)
            if (a.LotCollHave->At(k) == lot) {
                if (StoreOwnLot(a, d, k) == DepotStore::Stored) ++n.stored;
                break;
            }
    }
    if (!d.Strach && LotsCost(*d.LotColl) >= kInsureFrom && a.Fortune - kInsuranceFee > Reserve()) Insure(a, d);
    for (int k; (k = StoredLotWorthFetching()) >= 0;) {
        if (TakeOutLot(a, d, k).result != TakeOut::Taken) break;
        ++n.fetched;
    }
}

// ---- Journeys --------------------------------------------------------------------

// The distance on the map between two cities, as the tariff takes it.
int Distance(const TCity& from, const TCity& to) { return TripDistance(from.XS, from.YS, to.XS, to.YS); }

// What a trip by train over a distance would cost with units carried: the
// game's tariff, insured (for the planner, which weighs lots not yet bought).
double TrainFare(int distance, double units, bool insure) {
    const Fares f = TripCost(distance, units, Train);
    return f.Pass + (insure ? InsuredBaggage(f.Bag) : f.Bag);
}

struct GameRecord;
TurnEnd PlayTurn(GameRecord& rec, bool quiet);

// The game's journey by train, insured, without its windows: the fare and
// baggage of the lots carried, the weeks on the way, the risks at arrival,
// the weeks after.
TurnEnd TrainJourney(int city, GameRecord& rec) {
    TGameState& g = Game();
    TAgent& a = Player();
    const bool insure = true;
    TCity& to = *g.Country->At(city);
    Fares f = TripFares(a, to.XS, to.YS, Train);
    if (insure) f.Bag = InsuredBaggage(f.Bag);
    if (!PaysForTrip(a, f)) return TurnEnd::GoesOn;
    g.CurCity = g.SelCity = int16_t(city);
    a.Place = &to;
    a.Fortune = a.Fortune - f.Pass - f.Bag;
    for (int k = 0; k < TripHalfWeeks(Train); ++k)
        if (TurnEnd e = PlayTurn(rec, false); e != TurnEnd::GoesOn) return e;
    TripRisks(a, insure, LosesOnEveryTrip(g.Args));
    g.grab = 0;  // the street's announcement of the payout
    for (int k = 0; k < TripHalfWeeks(Train); ++k)
        if (TurnEnd e = PlayTurn(rec, true); e != TurnEnd::GoesOn) return e;
    return TurnEnd::GoesOn;
}

// ---- Strategies ----------------------------------------------------------------------

enum class Strategy { Local, Travel, Careless };
const char* StrategyName(Strategy s) {
    switch (s) {
        case Strategy::Local: return "careful local trader";
        case Strategy::Travel: return "careful travelling trader";
        case Strategy::Careless: return "careless trader";
    }
    return "";
}

struct GameRecord {
    double final = 0;
    bool lost = false;
    int level2Week = -1;  // history index of the first week at level 2 or more
    int level2Year = -1;
    bool level4 = false;
    int maxLevel = 1;
    int lostWeek = -1;
    int trips = 0, lotsBought = 0;
    int credits = 0;
    DepotCounts depot;
    double payouts = 0;  // insurance paid for lots lost in the warehouses
    bool firstAffordable = false;
    double cheapestFirst = 0;
    bool faulty = false;
    std::string fault;
};

TurnEnd PlayTurn(GameRecord& rec, bool quiet) {
    QuietTurnUi ui;
    bool flag = quiet;
    TurnEnd e = RunTurn(ui, flag);
    TGameState& g = Game();
    rec.payouts += g.grab;
    g.grab = 0;  // the street's announcement of the payout
    if (e == TurnEnd::Lost) {
        rec.lost = true;
        rec.lostWeek = HistoryIndex(g.CurYear, g.CurDay);
    }
    if (e != TurnEnd::GoesOn) return e;
    if (g.Lev >= 2 && rec.level2Week < 0) {
        rec.level2Week = HistoryIndex(g.CurYear, g.CurDay);
        rec.level2Year = g.CurYear;
    }
    if (g.Lev == 4) rec.level4 = true;
    rec.maxLevel = std::max<int>(rec.maxLevel, g.Lev);
    // The game's invariants: money is a number, the history has the week.
    TAgent& a = Player();
    int idx = HistoryIndex(g.CurYear, g.CurDay);
    if (!std::isfinite(a.Fortune) || !std::isfinite(a.Account) || !std::isfinite(a.Credit) ||
        (g.bankrot == 0 && g.agent_fortune[idx] != a.Fortune) || (g.bankrot == 5 && g.agent_fortune[idx] != 0) ||
        g.agent_lot[idx] != LotsCost(*a.LotCollHave)) {
        rec.faulty = true;
        rec.fault = "fortune history out of step";
    }
    return e;
}

// A plan for the travelling trader: a city, what it would earn there over cost
// and fare, and the offered lots here to buy for it.
struct TripPlan {
    int city = -1;
    double net = 0;
    std::vector<int> buy;
};

// The buyers of every city's exchange, a book each.
using CityBooks = std::array<Book, kolCity>;
void BooksOfCities(CityBooks& books) {
    for (int c = 0; c < kolCity; ++c) BookOf(*Game().Country->At(c)->Stock, books[c]);
}

// The best trip by the books of the other cities (their exchanges do not
// change while the player stays here).
TripPlan BestTrip(const CityBooks& books, bool withPurchases) {
    TGameState& g = Game();
    TAgent& a = Player();
    TStock& here = Exchange();
    TripPlan best;
    // Nothing the plans weigh changes while they are made.
    const double reserve = Reserve();
    static Book book, trial;
    static std::vector<std::pair<double, int>> offers;
    for (int c = 0; c < kolCity; ++c) {
        if (c == g.CurCity) continue;
        const TCity& city = *g.Country->At(c);
        const int distance = Distance(*a.Place, city);
        book = books[c];
        double gain = 0, units = 0, spend = 0;
        int count = a.LotCollHave->Count();
        for (int k = 0; k < count; ++k) {
            const TLot& l = *a.LotCollHave->At(k);
            gain += GainFrom(book, l.Num, l.VolumeBatch, Unit(l));
            units += l.VolumeBatch;
        }
        TripPlan plan;
        plan.city = c;
        if (withPurchases) {
            // The offers here that earn most there for what they cost, while
            // cash for them, the fare and the reserve lasts.
            offers.clear();
            for (int k = 0; k < here.LotCollHave->Count(); ++k) {
                const TLot& o = *here.LotCollHave->At(k);
                trial = book;
                double gk = GainFrom(trial, o.Num, o.VolumeBatch, Unit(o));
                double carry = CostBaggageUnit * distance * o.VolumeBatch * 1.1;
                if (gk - carry > 0.15 * o.CostBatch) offers.push_back({(gk - carry) / o.CostBatch, k});
            }
            std::sort(offers.rbegin(), offers.rend());
            for (auto [ratio, k] : offers) {
                const TLot& o = *here.LotCollHave->At(k);
                if (count >= kMaxLotsOnExchange) break;
                double fare = TrainFare(distance, units + o.VolumeBatch, true);
                if (spend + o.CostBatch + fare + reserve > a.Fortune) continue;
                gain += GainFrom(book, o.Num, o.VolumeBatch, Unit(o));
                units += o.VolumeBatch;
                spend += o.CostBatch;
                plan.buy.push_back(k);
                ++count;
            }
        }
        if (units == 0) continue;
        double fare = TrainFare(distance, units, true);
        if (spend + fare > a.Fortune) continue;
        plan.net = gain - fare;
        if (plan.net > best.net) best = plan;
    }
    return best;
}

// What the player's lots would earn over cost on this exchange now.
double GainHere() {
    TAgent& a = Player();
    static Book book;
    BookOf(Exchange(), book);
    double gain = 0;
    for (int k = 0; k < a.LotCollHave->Count(); ++k) {
        const TLot& l = *a.LotCollHave->At(k);
        gain += GainFrom(book, l.Num, l.VolumeBatch, Unit(l));
    }
    return gain;
}

// Worth a journey: it earns a twentieth of the cash and at least 20000.
bool WorthTheTrip(const TripPlan& p) {
    return p.city >= 0 && p.net > std::max(20000.0, 0.05 * std::max(0.0, Player().Fortune));
}

struct CarelessMemory {
    std::mt19937 rng;
    std::map<const TLot*, int> boughtAt;
};

// One week's action of a strategy: a visit to the exchange, or a journey.
TurnEnd Act(Strategy s, GameRecord& rec, CarelessMemory& mem) {
    TAgent& a = Player();
    TGameState& g = Game();
    switch (s) {
        case Strategy::Local: {
            // One institution a week: the bank when a credit pays, the
            // warehouse when the hands are full or a stored lot has found a
            // buyer, the exchange otherwise.
            if (CreditHelps()) {
                TakeTheCredit();
                ++rec.credits;
                return TurnEnd::GoesOn;
            }
            if (a.Fortune >= 0 && (HandsFull() || StoredLotWorthFetching() >= 0)) {
                VisitWarehouse(rec.depot);
                return TurnEnd::GoesOn;
            }
            int before = a.LotCollHave->Count();
            LocalArbitrage();
            rec.lotsBought += std::max(0, a.LotCollHave->Count() - before);
            return TurnEnd::GoesOn;
        }
        case Strategy::Travel: {
            // The trades here change this exchange alone, so the other
            // cities' books serve both plans.
            static CityBooks books;
            BooksOfCities(books);
            TripPlan go = BestTrip(books, false);
            if (WorthTheTrip(go) && go.net > GainHere()) {
                ++rec.trips;
                return TrainJourney(go.city, rec);
            }
            LocalArbitrage();
            TripPlan carry = BestTrip(books, true);
            if (WorthTheTrip(carry)) {
                // Highest index first, so the others keep their places.
                std::sort(carry.buy.rbegin(), carry.buy.rend());
                for (int k : carry.buy) Buy(k);
            }
            return TurnEnd::GoesOn;
        }
        case Strategy::Careless: {
            const int week = HistoryIndex(g.CurYear, g.CurDay);
            // Sell every lot to its kind's first buyer, whatever the price;
            // clear what has found no buyer for six weeks, or anything at all
            // when the cash has run out.
            for (int i = a.LotCollHave->Count() - 1; i >= 0; --i) {
                if (!MayPutLots()) break;
                TLot* lot = a.LotCollHave->At(i);
                int j = -1;
                for (int k = 0; k < Exchange().LotCollDemand->Count() && j < 0; ++k)
                    if (Exchange().LotCollDemand->At(k)->Num == lot->Num) j = k;
                if (j >= 0) {
                    SellInto(i, j);  // a rest of the lot stays for next week
                    if (i >= a.LotCollHave->Count() || a.LotCollHave->At(i) != lot) mem.boughtAt.erase(lot);
                } else if (week - mem.boughtAt[lot] >= 6 || a.Fortune < 0) {
                    mem.boughtAt.erase(lot);
                    ClearAtHalf(i);
                }
            }
            // Buy offers at random while any is affordable.
            for (;;) {
                if (a.LotCollHave->Count() >= kMaxLotsOnExchange) break;
                std::vector<int> affordable;
                for (int k = 0; k < Exchange().LotCollHave->Count(); ++k)
                    if (Exchange().LotCollHave->At(k)->CostBatch <= a.Fortune) affordable.push_back(k);
                if (affordable.empty()) break;
                int k = affordable[std::uniform_int_distribution<int>(0, int(affordable.size()) - 1)(mem.rng)];
                if (!Buy(k)) break;
                mem.boughtAt[a.LotCollHave->At(a.LotCollHave->Count() - 1)] = week;
                ++rec.lotsBought;
            }
            return TurnEnd::GoesOn;
        }
    }
    return TurnEnd::GoesOn;
}

// Plays one game to the end of the eleventh year or to bankruptcy.
GameRecord PlayGame(Strategy s, int16_t seed, const std::string& model, bool trace) {
    GameRecord rec;
    if (!StartGame(seed, model)) {
        rec.faulty = true;
        rec.fault = "model";
        return rec;
    }
    CarelessMemory mem{std::mt19937(uint32_t(uint32_t(seed) * 2654435761u)), {}};
    {
        bool first = true;
        for (;;) {
            TurnEnd e = PlayTurn(rec, false);
            if (e != TurnEnd::GoesOn) break;
            if (first) {
                const TLotColl& offers = *Exchange().LotCollHave;
                rec.cheapestFirst = 1e300;
                for (int k = 0; k < offers.Count(); ++k)
                    rec.cheapestFirst = std::min(rec.cheapestFirst, offers.At(k)->CostBatch);
                rec.firstAffordable = rec.cheapestFirst <= Player().Fortune;
                first = false;
            }
            e = Act(s, rec, mem);
            if (e != TurnEnd::GoesOn) break;
            if (trace && Game().CurDay % 90 == 0) {
                TAgent& a = Player();
                std::printf("  %2d.%03d  level %d  cash %12.0f  lots %d (%10.0f)  in %d\n", Game().CurYear + 1991,
                            Game().CurDay, Game().Lev, a.Fortune, a.LotCollHave->Count(), LotsCost(*a.LotCollHave),
                            Game().CurCity);
            }
        }
    }
    if (gMissedSales > 0) {
        rec.faulty = true;
        rec.fault = std::to_string(gMissedSales) + " sales went to another buyer";
        gMissedSales = 0;
    }
    rec.final = FinalTotal();
    return rec;
}

// ---- The table -----------------------------------------------------------------------

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    double pos = q * double(v.size() - 1);
    std::size_t lo = std::size_t(pos);
    std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

std::string Money(double x) {
    char buf[64];
    double ax = std::fabs(x);
    if (ax >= 1e9)
        std::snprintf(buf, sizeof buf, "%.2fG", x / 1e9);
    else if (ax >= 1e6)
        std::snprintf(buf, sizeof buf, "%.2fM", x / 1e6);
    else if (ax >= 1e3)
        std::snprintf(buf, sizeof buf, "%.0fk", x / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.0f", x);
    return buf;
}

std::string WeekDate(double week) {
    if (week < 0) return "never";
    int w = int(std::lround(week));
    int year = w / 72, day = (w % 72) * 5;
    char buf[64];
    std::snprintf(buf, sizeof buf, "week %d (%s %d)", w, cp866::Cp866ToUtf8(Mon_Name()[day / 30]).c_str(), year + 1991);
    return buf;
}

void PrintTable(Strategy s, const std::vector<GameRecord>& games) {
    std::vector<double> finals, weeks, lostWeeks;
    int l2by1993 = 0, l3 = 0, l4 = 0, lost = 0, faulty = 0, affordable = 0, trips = 0;
    std::vector<double> cheapest;
    int credits = 0, stored = 0, fetched = 0, insuredLosses = 0;
    for (const GameRecord& r : games) {
        credits += r.credits;
        stored += r.depot.stored;
        fetched += r.depot.fetched;
        if (r.payouts > 0) ++insuredLosses;
        finals.push_back(r.final);
        if (r.level2Week >= 0) weeks.push_back(r.level2Week);
        if (r.level2Week >= 0 && r.level2Year <= 2) ++l2by1993;
        if (r.maxLevel >= 3) ++l3;
        if (r.level4) ++l4;
        if (r.lost) ++lost, lostWeeks.push_back(r.lostWeek);
        if (r.faulty) ++faulty;
        if (r.firstAffordable) ++affordable;
        cheapest.push_back(r.cheapestFirst);
        trips += r.trips;
    }
    const double n = double(games.size());
    auto pct = [n](int k) { return 100.0 * k / n; };
    std::printf("\n%s: %zu games\n", StrategyName(s), games.size());
    std::printf("  final total    min %s   q1 %s   median %s   q3 %s   max %s\n", Money(Quantile(finals, 0)).c_str(),
                Money(Quantile(finals, 0.25)).c_str(), Money(Quantile(finals, 0.5)).c_str(),
                Money(Quantile(finals, 0.75)).c_str(), Money(Quantile(finals, 1)).c_str());
    std::printf("  level 2 (1000000) by the end of 1993   %5.1f %%\n", pct(l2by1993));
    std::printf("  level 3 (10000000) at some time        %5.1f %%\n", pct(l3));
    std::printf("  level 4 (100000000) by 2002            %5.1f %%\n", pct(l4));
    std::printf("  bankrupt                               %5.1f %%%s%s\n", pct(lost), lost ? ", median " : "",
                lost ? WeekDate(Quantile(lostWeeks, 0.5)).c_str() : "");
    std::printf("  median first week at level 2           %s (%zu games reach it)\n",
                weeks.empty() ? "never" : WeekDate(Quantile(weeks, 0.5)).c_str(), weeks.size());
    std::printf("  first week: an offer within 100000     %5.1f %%  (median cheapest offer %s)\n", pct(affordable),
                Money(Quantile(cheapest, 0.5)).c_str());
    if (s == Strategy::Travel) std::printf("  journeys per game                      %5.1f\n", trips / n);
    if (s == Strategy::Local) {
        std::printf("  credits per game                       %5.2f\n", credits / n);
        std::printf("  lots stored / taken out per game       %5.1f / %.1f (insured losses in %d games)\n", stored / n,
                    fetched / n, insuredLosses);
    }
    if (faulty) {
        std::printf("  FAULTS in %d games:", faulty);
        for (const GameRecord& r : games)
            if (r.faulty) std::printf(" [%s]", r.fault.c_str());
        std::printf("\n");
    }
}

bool Arg(const char* a, const char* key, std::string& value) {
    std::size_t n = std::strlen(key);
    if (std::strncmp(a, key, n) != 0) return false;
    value = a + n;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 200, firstSeed = 1, traceSeed = 0;
    bool list = false;
    std::string model = "default.dat", gameDir = TORV_GAME_DIR, only;
    for (int i = 1; i < argc; ++i) {
        std::string v;
        if (Arg(argv[i], "--seeds=", v))
            seeds = std::atoi(v.c_str());
        else if (Arg(argv[i], "--first=", v))
            firstSeed = std::atoi(v.c_str());
        else if (Arg(argv[i], "--model=", v))
            model = v;
        else if (Arg(argv[i], "--game-dir=", v))
            gameDir = v;
        else if (Arg(argv[i], "--strategy=", v))
            only = v;
        else if (Arg(argv[i], "--trace=", v))
            traceSeed = std::atoi(v.c_str());
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else {
            std::fprintf(stderr,
                         "usage: economy [--seeds=N] [--first=S] [--model=NAME] [--game-dir=DIR]\n"
                         "               [--strategy=local|travel|careless] [--trace=SEED] [--list]\n");
            return 2;
        }
    }
    if (seeds < 1 || firstSeed < 1 || firstSeed + seeds - 1 > 32767) {
        std::fprintf(stderr, "economy: seeds are 1..32767, as /R=N\n");
        return 2;
    }
    if (chdir(gameDir.c_str()) != 0) {
        std::fprintf(stderr, "economy: no game directory %s\n", gameDir.c_str());
        return 2;
    }

    std::printf("Economy of TASK/%s: %d seeds (/R=%d..%d), games to the end of 2001 or bankruptcy.\n", model.c_str(),
                seeds, firstSeed, firstSeed + seeds - 1);
    std::printf(
        "Final total = \"Общая сумма\" of the final report (cash, half the carried lots, deposits - credit).\n");
    std::printf(
        "Journeys follow the game's travel rules (by train, insured, without the windows);\n"
        "each visit to the bank or the warehouse, like one to the exchange, uses up the week.\n");

    const Strategy all[] = {Strategy::Local, Strategy::Travel, Strategy::Careless};
    const char* keys[] = {"local", "travel", "careless"};
    for (int si = 0; si < 3; ++si) {
        if (!only.empty() && only != keys[si]) continue;
        std::vector<GameRecord> games;
        for (int k = 0; k < seeds; ++k) {
            int seed = firstSeed + k;
            bool trace = seed == traceSeed;
            if (trace) std::printf("trace of /R=%d, %s:\n", seed, StrategyName(all[si]));
            games.push_back(PlayGame(all[si], int16_t(seed), model, trace));
            if (list) {
                const GameRecord& r = games.back();
                std::printf("  /R=%-5d %-8s final %10s  level2 %s  max level %d%s\n", seed, keys[si],
                            Money(r.final).c_str(), WeekDate(r.level2Week).c_str(), r.maxLevel,
                            r.lost ? "  BANKRUPT" : "");
            }
            if (games.back().fault == "model") return 1;
        }
        PrintTable(all[si], games);
    }
    return 0;
}
